/*
 * CPlantillaDialogo describes a dialog as an ordered list of controls placed in dialog units. Each
 * builder call appends one SControlDialogo and returns the template, so calls can be chained.
 * Control looks a description up by id, and OrdenLectura derives the Tab order from the controls'
 * positions and radio groups. Controls of the custom kind carry a function that creates their
 * window from the parent, the id and the rect; CampoEdit supplies one that builds a CEditEx.
 * LineasTextoDialogo estimates how many lines a text needs in a given width.
 */
#include "framework/DialogoPlantilla.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <wx/window.h>

#include "framework/EditEx.h"
#include "framework/EditExVentana.h"
#include "framework/TextosVentana.h"

namespace marco {

// Each '\n' starts a line and words split at blanks. Every character and each blank between words
// counts 4.8 units, and a word that would pass `ancho` starts a new line. For "uno dos tres
// cuatro" the widths add up to 91.2, one line at width 100 and two at 80. A word wider than the
// line still takes just one line.
int LineasTextoDialogo(std::string_view texto1252, int ancho) {
  // An average character is four dialog units across; a fifth more leaves room for capitals and wide letters.
  constexpr double kUnidadesPorCaracter = 4.0 * 1.2;
  const std::string texto = TextoFijo1252(texto1252);
  int lineas = 0;
  std::size_t inicio = 0;
  // `<=` counts an empty line after a final '\n': "a\n" gives 2, and an empty text gives 1.
  while (inicio <= texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    ++lineas;
    double enLinea = -1.0;
    std::size_t palabra = inicio;
    while (palabra < fin) {
      std::size_t hasta = texto.find(' ', palabra);
      if (hasta == std::string::npos || hasta > fin) hasta = fin;
      const double largo = static_cast<double>(hasta - palabra) * kUnidadesPorCaracter;
      if (enLinea >= 0.0 && enLinea + kUnidadesPorCaracter + largo > ancho) {
        ++lineas;
        enLinea = largo;
      } else {
        enLinea = enLinea < 0.0 ? largo : enLinea + kUnidadesPorCaracter + largo;
      }
      palabra = hasta + 1;
    }
    inicio = fin + 1;
  }
  return std::max(lineas, 1);
}

CPlantillaDialogo::CPlantillaDialogo(int ancho, int alto, std::string_view titulo)
    : m_nAncho(ancho), m_nAlto(alto), m_strTitulo(titulo) {}

CPlantillaDialogo& CPlantillaDialogo::Tamano(int ancho, int alto) {
  m_nAncho = ancho;
  m_nAlto = alto;
  return *this;
}

CPlantillaDialogo& CPlantillaDialogo::Titulo(std::string_view titulo) {
  m_strTitulo = std::string(titulo);
  return *this;
}

// Insertion order matters: OrdenLectura uses it to group radio buttons.
CPlantillaDialogo& CPlantillaDialogo::Anadir(SControlDialogo control) {
  m_controles.push_back(std::move(control));
  return *this;
}

CPlantillaDialogo& CPlantillaDialogo::Estatico(int id, std::string_view texto, SRectDialogo rect) {
  SControlDialogo c;
  c.tipo = ETipoControlDialogo::Estatico;
  c.id = id;
  c.texto = std::string(texto);
  c.rect = rect;
  return Anadir(std::move(c));
}

CPlantillaDialogo& CPlantillaDialogo::Edicion(int id, SRectDialogo rect, unsigned opciones, int longitud) {
  SControlDialogo c;
  c.tipo = ETipoControlDialogo::Edicion;
  c.id = id;
  c.rect = rect;
  c.opciones = opciones;
  c.longitud = longitud;
  return Anadir(std::move(c));
}

// Marked as an amount, so CDialogoBase filters its keys and treats it as an amount when storing.
CPlantillaDialogo& CPlantillaDialogo::Importe(int id, SRectDialogo rect, int longitud) {
  return Edicion(id, rect, kEdicionDerecha | kEdicionImporte, longitud);
}

CPlantillaDialogo& CPlantillaDialogo::Boton(int id, std::string_view texto, SRectDialogo rect) {
  SControlDialogo c;
  c.tipo = ETipoControlDialogo::Boton;
  c.id = id;
  c.texto = std::string(texto);
  c.rect = rect;
  return Anadir(std::move(c));
}

CPlantillaDialogo& CPlantillaDialogo::Aceptar(SRectDialogo rect, std::string_view texto) {
  return Boton(kIdAceptar, texto, rect);
}

CPlantillaDialogo& CPlantillaDialogo::Cancelar(SRectDialogo rect, std::string_view texto) {
  return Boton(kIdCancelar, texto, rect);
}

CPlantillaDialogo& CPlantillaDialogo::Ayuda(SRectDialogo rect, std::string_view texto) {
  return Boton(kIdBotonAyuda, texto, rect);
}

CPlantillaDialogo& CPlantillaDialogo::Casilla(int id, std::string_view texto, SRectDialogo rect) {
  SControlDialogo c;
  c.tipo = ETipoControlDialogo::Casilla;
  c.id = id;
  c.texto = std::string(texto);
  c.rect = rect;
  return Anadir(std::move(c));
}

CPlantillaDialogo& CPlantillaDialogo::Opcion(int id, std::string_view texto, SRectDialogo rect, bool primeroDeGrupo) {
  SControlDialogo c;
  c.tipo = ETipoControlDialogo::Opcion;
  c.id = id;
  c.texto = std::string(texto);
  c.rect = rect;
  c.primeroDeGrupo = primeroDeGrupo;
  return Anadir(std::move(c));
}

// A frame takes no id and never takes the keyboard.
CPlantillaDialogo& CPlantillaDialogo::Marco(std::string_view texto, SRectDialogo rect) {
  SControlDialogo c;
  c.tipo = ETipoControlDialogo::Marco;
  c.texto = std::string(texto);
  c.rect = rect;
  return Anadir(std::move(c));
}

CPlantillaDialogo& CPlantillaDialogo::Lista(int id, std::vector<std::string> elementos, SRectDialogo rect) {
  SControlDialogo c;
  c.tipo = ETipoControlDialogo::Lista;
  c.id = id;
  c.rect = rect;
  c.elementos = std::move(elementos);
  return Anadir(std::move(c));
}

CPlantillaDialogo& CPlantillaDialogo::Propio(int id, SRectDialogo rect,
                                             std::function<wxWindow*(wxWindow*, int, const SRectDialogo&)> crear) {
  SControlDialogo c;
  c.tipo = ETipoControlDialogo::Propio;
  c.id = id;
  c.rect = rect;
  c.crear = std::move(crear);
  return Anadir(std::move(c));
}

// `edit` is held by reference and must outlive any window built from the template. The create
// function gives nullptr when CrearEnDialogo returns 0.
CPlantillaDialogo& CPlantillaDialogo::CampoEdit(int id, SRectDialogo rect, CEditEx& edit) {
  SControlDialogo c;
  c.tipo = ETipoControlDialogo::Propio;
  c.id = id;
  c.rect = rect;
  c.edicion = true;
  c.crear = [&edit](wxWindow* padre, int idControl, const SRectDialogo& r) -> wxWindow* {
    const wxFont fuente = padre->GetFont();
    // One pixel inside its place: the window frames the field there.
    if (edit.CrearEnDialogo(padre, idControl, r.x + 1, r.y + 1, r.ancho - 2, r.alto - 2, &fuente) == 0) return nullptr;
    return edit.DameVentana();
  };
  return Anadir(std::move(c));
}

// Ids are taken row by row, `entradas` to a row: with 3 to a row, ids[4] sits at (x + ancho, y +
// alto). Row 0 gets `opcionesFila0` and the rest get `opciones`, and the grid stops early when the
// ids run out.
CPlantillaDialogo& CPlantillaDialogo::Rejilla(const std::vector<int>& ids, int entradas, int filas, int x, int y,
                                              int ancho, int alto, unsigned opcionesFila0, unsigned opciones) {
  for (int f = 0; f < filas; ++f) {
    for (int e = 0; e < entradas; ++e) {
      const std::size_t i = static_cast<std::size_t>(f) * static_cast<std::size_t>(entradas) +
                            static_cast<std::size_t>(e);
      if (i >= ids.size()) return *this;
      Edicion(ids[i], {x + e * ancho, y + f * alto, ancho, alto}, f == 0 ? opcionesFila0 : opciones);
    }
  }
  return *this;
}

// The first control with the id is returned; -1 is never found.
const SControlDialogo* CPlantillaDialogo::Control(int id) const {
  for (const SControlDialogo& c : m_controles) {
    if (c.id == id && id != -1) return &c;
  }
  return nullptr;
}

namespace {

// A place in the Tab order: one control, or the radio buttons of a group, standing where its first control stands.
struct SPuestoTabulador {
  SRectDialogo rect;
  std::vector<std::size_t> controles;
};

// Static texts and frames are left out of the Tab order.
bool TomaTeclado(const SControlDialogo& c) {
  return c.tipo != ETipoControlDialogo::Estatico && c.tipo != ETipoControlDialogo::Marco;
}

// A place shares the row of the row's first place when their heights overlap by more than half of the shorter height.
bool MismaFila(const SRectDialogo& a, const SRectDialogo& b) {
  // With a at y 10 and b at y 14, both 12 tall, the overlap is 22 - 14 = 8, and 16 > 12, so they
  // share a row.
  const int solape = std::min(a.y + a.alto, b.y + b.alto) - std::max(a.y, b.y);
  return solape * 2 > std::min(a.alto, b.alto);
}

}  // namespace

// Returns indexes into the control list, reading rows top to bottom and left to right within a
// row. The members of a radio group follow its first member in insertion order.
std::vector<std::size_t> CPlantillaDialogo::OrdenLectura() const {
  std::vector<SPuestoTabulador> puestos;
  bool enGrupo = false;
  for (std::size_t i = 0; i < m_controles.size(); ++i) {
    const SControlDialogo& c = m_controles[i];
    const bool opcion = c.tipo == ETipoControlDialogo::Opcion;
    // Any other control after a radio button ends its group, as it does for the window's radio buttons.
    if (opcion && enGrupo && !c.primeroDeGrupo) {
      puestos.back().controles.push_back(i);
      continue;
    }
    enGrupo = opcion;
    if (TomaTeclado(c)) puestos.push_back(SPuestoTabulador{c.rect, {i}});
  }
  // From the top; of two starting at the same height the shorter one first, so that a tall control beside a column of
  // rows does not draw the rows below into the first.
  std::stable_sort(puestos.begin(), puestos.end(), [](const SPuestoTabulador& a, const SPuestoTabulador& b) {
    return a.rect.y != b.rect.y ? a.rect.y < b.rect.y : a.rect.alto < b.rect.alto;
  });
  std::vector<std::size_t> orden;
  for (auto fila = puestos.begin(); fila != puestos.end();) {
    // A row runs from its first place up to the first place that does not overlap that place.
    auto fin = std::find_if(std::next(fila), puestos.end(),
                            [&](const SPuestoTabulador& p) { return !MismaFila(fila->rect, p.rect); });
    std::stable_sort(fila, fin,
                     [](const SPuestoTabulador& a, const SPuestoTabulador& b) { return a.rect.x < b.rect.x; });
    for (auto p = fila; p != fin; ++p) orden.insert(orden.end(), p->controles.begin(), p->controles.end());
    fila = fin;
  }
  return orden;
}

}  // namespace marco
