/*
 * Holds the state of an epigraph code box of one of three kinds and decides which group's section
 * the lookup callback searches. The constructor cuts and trims the code. Iniciar must run before
 * Seccion or CambiarGrupo do anything: it strips the dot, picks the opening group and fills the
 * description. Every lookup passes a section and the code plus a trailing blank to m_buscar, and a
 * result that is empty or starts with a blank counts as not listed. Buscar and ElegirDeLista
 * replace code and description, and CodigoDevuelto puts the dot back and pads to the kind's width.
 */
#include "activities/EpigrafesReglas.h"

namespace actividades {

namespace {

// Any other group yields an empty view, which is also what Seccion returns before Iniciar.
std::string_view SeccionDeGrupo(int grupo) {
  switch (grupo) {
    case kGrupoArtistas: return "3";
    case kGrupoProfesionales: return "2";
    case kGrupoMercantil: return "1";
    default: return {};
  }
}

// The code up to its first NUL, without trailing blanks.
std::string RecortadoEpigrafesReglas(std::string_view codigo) {
  // find gives npos when there is no NUL, and substr then keeps the whole view.
  std::string c(codigo.substr(0, codigo.find('\0')));
  while (!c.empty() && c.back() == ' ') c.pop_back();
  return c;
}

}  // namespace

// The code is cut to 3 characters for kind 2 and to 5 otherwise before trimming, so bytes beyond
// that width are ignored.
CEpigrafesReglas::CEpigrafesReglas(int tipo, std::string_view codigo, std::uint8_t grupo, FBuscarEpigrafe buscar)
    : m_nTipo(tipo), m_codigo(RecortadoEpigrafesReglas(codigo.substr(0, tipo == 2 ? 3 : 5))), m_nGrupoRecibido(grupo),
      m_buscar(std::move(buscar)) {}

bool CEpigrafesReglas::Iniciar() {
  // Only kinds 1 to 3 are valid; any other leaves the box uninitialised, so Seccion stays empty
  // and CambiarGrupo does nothing.
  if (m_nTipo < 1 || m_nTipo > 3) return false;
  // The dot is stripped before the group is chosen so that the lookups in GrupoDeApertura use the
  // undotted form, e.g. 123.4 becomes 1234.
  m_codigo = QuitarPunto(m_codigo);
  m_nGrupo = GrupoDeApertura();
  m_bIniciado = true;
  m_descripcion.clear();
  if (!m_codigo.empty() && m_buscar) {
    const std::string d = m_buscar(Seccion(), m_codigo + " ");
    if (!d.empty() && d[0] != ' ') m_descripcion = d;
  }
  return true;
}

int CEpigrafesReglas::GrupoDeApertura() const {
  // The box's own group first: kind 1 is a business heading's, kind 2 a professional's (or an artist's), kind 3 a
  // business (or an artistic) activity's.
  const int propio = m_nTipo == 2 ? kGrupoProfesionales : kGrupoMercantil;
  if (m_nTipo == 1 || m_codigo.empty()) return propio;
  // A heading chosen: the group it was chosen in, or the other one of the kind when that one lists it (a group byte
  // never written reads as the artists').
  const int otro = kGrupoArtistas;
  const int guardado = GrupoHabilitado(m_nGrupoRecibido) ? m_nGrupoRecibido : propio;
  const auto lista = [&](int grupo) {
    if (!m_buscar) return false;
    const std::string d = m_buscar(SeccionDeGrupo(grupo), m_codigo + " ");
    return !d.empty() && d[0] != ' ';
  };
  if (lista(guardado)) return guardado;
  // Example: kind 3 with the artists' group received, where that section does not list the code,
  // tries the mercantile group next; if neither lists it, the artists' group stands.
  const int alternativo = guardado == propio ? otro : propio;
  if (lista(alternativo)) return alternativo;
  return guardado;
}

// Kind 1 allows only the mercantile group; kinds 2 and 3 each allow the artists' group plus their
// own.
bool CEpigrafesReglas::GrupoHabilitado(int grupo) const {
  switch (m_nTipo) {
    case 1: return grupo == kGrupoMercantil;
    case 2: return grupo == kGrupoArtistas || grupo == kGrupoProfesionales;
    case 3: return grupo == kGrupoArtistas || grupo == kGrupoMercantil;
    default: return false;
  }
}

std::string_view CEpigrafesReglas::Seccion() const { return m_bIniciado ? SeccionDeGrupo(m_nGrupo) : std::string_view(); }

void CEpigrafesReglas::CambiarGrupo(int grupo) {
  // Changing group clears code and description, because a code listed in one section need not be
  // listed in the other; the current group or a disallowed one keeps them.
  if (!m_bIniciado || grupo == m_nGrupo || !GrupoHabilitado(grupo)) return;
  m_nGrupo = grupo;
  m_codigo.clear();
  m_descripcion.clear();
}

void CEpigrafesReglas::ElegirDeLista(std::string_view codigo, std::string_view descripcion) {
  // A list entry is trimmed and undotted like a typed code, but its description is taken as given,
  // without a lookup.
  m_codigo = QuitarPunto(RecortadoEpigrafesReglas(codigo));
  m_descripcion = std::string(descripcion);
}

// Keeps only digits and dots, e.g. a12.3b gives 12.3.
std::string CEpigrafesReglas::FiltrarBusqueda(std::string_view texto) {
  std::string r;
  for (const char c : texto) {
    if ((c >= '0' && c <= '9') || c == '.') r.push_back(c);
  }
  return r;
}

std::string CEpigrafesReglas::Buscar(std::string_view texto) {
  std::string clave;
  for (const char c : texto) {
    if (c != '.') clave.push_back(c);
  }
  // An empty key, an uninitialised box or no callback returns an empty string and leaves code and
  // description untouched, the same result as a successful search.
  if (clave.empty() || !m_bIniciado || !m_buscar) return {};
  const std::string d = m_buscar(Seccion(), clave + " ");
  // On a miss the not-found message is returned and the previous code and description stay.
  if (d.empty() || d[0] == ' ') return std::string(kMensajeEpigrafeNoEncontrado);
  m_codigo = clave;
  m_descripcion = d;
  return {};
}

std::string CEpigrafesReglas::CodigoDevuelto() const {
  std::string c = PonerPunto(m_codigo);
  // Pads with NULs or cuts to 3 or 5 bytes, e.g. 1234 becomes 123.4, five bytes.
  c.resize(m_nTipo == 2 ? 3 : 5, '\0');
  return c;
}

std::string CEpigrafesReglas::QuitarPunto(std::string_view codigo) {
  std::string c(codigo);
  // Only a dot at index 3 of a code of five or more characters is removed, and only the one
  // character after it is kept: 123.45 becomes 1234.
  if (c.size() >= 5 && c[3] == '.') {
    c[3] = c[4];
    c.resize(4);
  }
  return c;
}

std::string CEpigrafesReglas::PonerPunto(std::string_view codigo) {
  std::string c(codigo);
  // A four-character code whose last character is not a blank gets a dot after the third; any
  // other code comes back unchanged.
  if (c.size() == 4 && c[3] != ' ') c = c.substr(0, 3) + "." + c.substr(3);
  return c;
}

}  // namespace actividades
