/*
 * Drives the activity selection dialog: a list of activities that can be ordered by sector or by
 * description, the epigraphs of the highlighted activity and its long description. Iniciar loads
 * the catalogue and picks the starting row. ElegirFila and ElegirEpigrafe follow the user,
 * reloading the list in the new order when focus has moved to the other list, and MostrarActividad
 * refreshes description and epigraphs after each row change. When a key selection finds no
 * catalogue activities, the program's own agricultural sectors fill the list and Aceptar builds
 * the result from them. The module rows below format amounts in fixed widths with dots between
 * thousands and a comma before decimals.
 */
#include "activities/SeleccionarActividadReglas.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "activities/SectoresAgrarios.h"
#include "framework/DlgMensaje.h"

namespace actividades {

CSeleccionarActividadReglas::CSeleccionarActividadReglas(CCargaModulos& carga, std::int32_t idInicial)
    : m_carga(carga), m_nIdInicial(idInicial) {}

// Linear search by activity number; -1 when absent.
int CSeleccionarActividadReglas::FilaDeActividad(std::int32_t id) const {
  for (std::size_t i = 0; i < m_actividades.size(); ++i) {
    if (m_actividades[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

void CSeleccionarActividadReglas::Iniciar() {
  m_nOrdenPendiente = 0;
  m_nEnfocada = kIdListaSector;
  std::int32_t porCodigo = 0;
  // With no initial number but an initial code, activities are loaded by code, which also reports
  // the matching number in porCodigo; otherwise they are loaded by sector.
  if (m_nIdInicial <= 0 && !m_carga.EpigrafeInicial().empty()) {
    m_actividades = m_carga.CargarActividadesPorCodigo(porCodigo);
  } else {
    m_actividades = m_carga.CargarActividades("cod_sector");
  }
  m_nFila = -1;
  m_bSectoresPrograma = false;
  if (m_actividades.empty() && EsSeleccionDeClave()) {
    // The catalogue has no agricultural activity: the keys the program has, named by what they open, the row's key
    // chosen (it is the preset epigraph of this kind).
    m_bSectoresPrograma = true;
    for (const SSectorAgrario& s : kSectoresAgrarios) {
      m_actividades.push_back({std::string(1, s.clave), NombreSectorAgrario(s), 0});
      if (!m_carga.EpigrafeInicial().empty() && m_carga.EpigrafeInicial()[0] == s.clave) {
        m_nFila = static_cast<int>(m_actividades.size()) - 1;
      }
    }
  }
  // The starting row is the initial number's, then the one found by code, then the first; program
  // sectors keep the row matched by key.
  if (m_nIdInicial > 0 && !m_bSectoresPrograma) m_nFila = FilaDeActividad(m_nIdInicial);
  if (m_nFila < 0 && porCodigo > 0) m_nFila = FilaDeActividad(porCodigo);
  if (m_nFila < 0 && !m_actividades.empty()) m_nFila = 0;
  MostrarActividad();
  if (m_actividades.empty()) {
    // An empty catalogue is said, not silent: the module figures are not shipped (docs/MODULOS.md).
    marco::CDlgMensaje mensaje;
    // The message text is shown when the lookup succeeds with a non-empty text; otherwise the
    // message key itself is shown.
    m_descripcion = mensaje.BuscarMensaje(kMensajeSinActividades) != 0 && !mensaje.DameTexto().empty()
                        ? mensaje.DameTexto()
                        : std::string(kMensajeSinActividades);
  }
}

void CSeleccionarActividadReglas::MostrarActividad() {
  if (m_nFila < 0) return;
  if (m_bSectoresPrograma) {
    // Program-sector rows are built with a one-character sector string, so clave[0] always exists.
    const std::string& clave = m_actividades[static_cast<std::size_t>(m_nFila)].sector;
    const SSectorAgrario* s = SectorAgrario(static_cast<unsigned char>(clave[0]));
    m_descripcion = s != nullptr ? DescripcionSectorAgrario(*s) : std::string();
    m_epigrafes.clear();
    m_nEpigrafe = -1;
    return;
  }
  const std::int32_t id = m_actividades[static_cast<std::size_t>(m_nFila)].id;
  // An activity without a long description or without epigraphs shows none (not the previous activity's).
  m_descripcion = m_carga.DescripcionLarga(id).value_or(std::string());
  // The loader returns the epigraph codes together with the index to select.
  if (auto e = m_carga.CargarEpigrafes(id, m_epigrafePendiente)) {
    m_epigrafes = std::move(e->codigos);
    m_nEpigrafe = e->seleccion;
  } else {
    m_epigrafes.clear();
    m_nEpigrafe = -1;
  }
}

void CSeleccionarActividadReglas::EnfocarLista(int idLista) {
  if (idLista != kIdListaSector && idLista != kIdListaActividad) return;
  // Moving focus to the other list marks that list to be reordered on its next row choice; Iniciar
  // starts on the sector list with nothing pending.
  if (m_nEnfocada != idLista) m_nOrdenPendiente = idLista;
  m_nEnfocada = idLista;
}

void CSeleccionarActividadReglas::ElegirFila(int idLista, int fila) {
  if (fila < 0 || static_cast<std::size_t>(fila) >= m_actividades.size()) return;
  m_nFila = fila;
  // The program's keys stand in their order: there is no catalogue to sort again.
  if (m_nOrdenPendiente == idLista && !m_bSectoresPrograma) {
    const std::int32_t id = m_actividades[static_cast<std::size_t>(fila)].id;
    m_actividades = m_carga.CargarActividades(idLista == kIdListaSector ? "cod_sector" : "descripcio");
    m_nFila = FilaDeActividad(id);
    if (m_nFila < 0 && !m_actividades.empty()) m_nFila = 0;
    m_nOrdenPendiente = 0;
  }
  MostrarActividad();
}

void CSeleccionarActividadReglas::ElegirEpigrafe(int fila) {
  // Out-of-range rows are ignored.
  if (fila >= 0 && static_cast<std::size_t>(fila) < m_epigrafes.size()) m_nEpigrafe = fila;
}

void CSeleccionarActividadReglas::Aceptar(CDatosMod& datos) {
  if (m_nFila < 0) return;
  if (m_bSectoresPrograma) {
    // A key of the program: no activity of the catalogue (number 0), the key as its sector code.
    const SEntradaActividad& e = m_actividades[static_cast<std::size_t>(m_nFila)];
    datos.Vaciar();
    datos.iae = std::make_unique<CDatosIae>();
    // At most size minus one bytes are copied, leaving room for a terminator.
    e.sector.copy(datos.iae->cod_sector, sizeof datos.iae->cod_sector - 1);
    e.descripcion.copy(datos.iae->descripcio, sizeof datos.iae->descripcio - 1);
    return;
  }
  // With no epigraph selected, an empty code is passed.
  const std::string epigrafe = m_nEpigrafe >= 0 ? m_epigrafes[static_cast<std::size_t>(m_nEpigrafe)] : std::string();
  m_carga.CargarDatosModulos(m_actividades[static_cast<std::size_t>(m_nFila)].id, epigrafe, datos);
}

EConsulta CSeleccionarActividadReglas::Consultar(CDatosMod& datos) {
  if (m_nFila < 0) return EConsulta::Ninguna;
  // The current choice is loaded into datos first, so the consultation shows what Aceptar would
  // give.
  Aceptar(datos);
  switch (m_carga.Clase()) {
    case 3: return EConsulta::Irpf;
    case 1: return EConsulta::Iva;
    case 2: return EConsulta::Actividad;
    default: return EConsulta::Ninguna;
  }
}

bool CSeleccionarActividadReglas::ConsultaHabilitada() const {
  const int c = m_carga.Clase();
  return c == 1 || c == 2 || c == 3;
}

int CSeleccionarActividadReglas::TemaAyuda() const {
  switch (m_carga.Clase()) {
    case 3: return 583;
    case 5: return 621;
    default: return 2;
  }
}

// ---- module list rows ----

std::string TextoImporteModulo(double& valor, bool* desbordado) {
  // Zero gives an empty text; above 999999999999 the value itself is zeroed and flagged, and 0 is
  // shown.
  if (valor == 0.0) return {};
  if (valor > 999999999999.0) {
    valor = 0.0;
    if (desbordado != nullptr) *desbordado = true;
    return "0";
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", valor);
  std::string texto = buffer;
  const bool negativo = !texto.empty() && texto.front() == '-';
  if (negativo) texto.erase(0, 1);
  const std::size_t punto = texto.find('.');
  std::string entera = texto.substr(0, punto);
  std::string decimales = punto == std::string::npos ? std::string() : texto.substr(punto + 1);
  while (!decimales.empty() && decimales.back() == '0') decimales.pop_back();
  std::string conPuntos;
  for (std::size_t i = 0; i < entera.size(); ++i) {
    // A dot goes before each digit that starts a group of three counted from the right.
    if (i > 0 && (entera.size() - i) % 3 == 0) conPuntos += '.';
    conPuntos += entera[i];
  }
  std::string r = (negativo ? "-" : "") + conPuntos;
  if (!decimales.empty()) r += "," + decimales;
  return r;
}

std::string AlinearImporteModulo(const std::string& texto) {
  // Texts are fitted to 15 characters: with decimals they are right-aligned in all 15; without
  // them, right-aligned in 12 with three blanks after, unless already 12 or longer.
  if (texto.size() >= 15) return texto.substr(0, 15);
  if (texto.find(',') != std::string::npos) return std::string(15 - texto.size(), ' ') + texto;
  if (texto.size() >= 12) return texto + std::string(15 - texto.size(), ' ');
  return std::string(12 - texto.size(), ' ') + texto + "   ";
}

std::string FilaModulo(int numero, const CModulo& modulo, bool* desbordado) {
  // Number, description and unit cut or right-aligned to their widths.
  auto ajustar = [](const char* texto, std::size_t ancho) {
    std::string t(texto);
    if (t.size() > ancho) t.resize(ancho);
    return std::string(ancho - t.size(), ' ') + t;
  };
  char numeroTexto[8];
  // The number is taken modulo 100 to fit two columns.
  std::snprintf(numeroTexto, sizeof numeroTexto, "%2d", numero % 100);
  double importe = modulo.importe;
  // Layout: two-digit number, blank, 25 of description, blank, 10 of unit, blank, 15 of amount.
  return std::string(numeroTexto) + " " + ajustar(modulo.des_corta, 25) + " " + ajustar(modulo.uni_corta, 10) + " " +
         AlinearImporteModulo(TextoImporteModulo(importe, desbordado));
}

std::vector<std::string> FilasModulos(const CDatosMod& datos, int tipo, bool* desbordado) {
  std::vector<std::string> filas;
  // desbordado is shared by all rows and only ever set, so it tells whether any amount overflowed.
  for (int i = 0; i < datos.DameNumeroModulos(tipo); ++i) {
    filas.push_back(FilaModulo(i + 1, *datos.DameModulo(tipo, i), desbordado));
  }
  return filas;
}

bool PonerSeparadoresMiles(std::string& texto, int grupos) {
  std::size_t inicio = 0;
  while (inicio < texto.size() && texto[inicio] == ' ') ++inicio;
  // An all-blank text, or one longer than 80, is left unchanged and reported as done.
  if (inicio == texto.size() || texto.size() > 80) return true;
  std::size_t fin = inicio;
  while (fin < texto.size() && texto[fin] != ' ') ++fin;
  std::string numero = texto.substr(inicio, fin - inicio);
  bool negativo = false;
  if (numero.front() == '-') {
    negativo = true;
    numero.erase(0, 1);
  }
  // A lone minus, or any non-digit, gives false and leaves the text unchanged.
  if (numero.empty()) return false;
  for (const char c : numero) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  std::string r;
  for (std::size_t i = 0; i < numero.size(); ++i) {
    const std::size_t desdeDerecha = numero.size() - i;
    r += numero[i];
    // At most grupos separators are placed, counting from the right: 1234567 with grupos 1 gives
    // 1234.567.
    if (desdeDerecha > 1 && (desdeDerecha - 1) % 3 == 0 &&
        static_cast<int>((desdeDerecha - 1) / 3) <= grupos) {
      r += '.';
    }
  }
  if (negativo) r.insert(0, "-");
  // The text keeps its length: a number that no longer fits is left as it was.
  if (r.size() > texto.size()) return false;
  // Right-aligned in the original width, e.g. "  1234567" (9 characters) with grupos 2 becomes
  // 1.234.567.
  texto = std::string(texto.size() - r.size(), ' ') + r;
  return true;
}

}  // namespace actividades
