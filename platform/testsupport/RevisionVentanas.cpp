#include "RevisionVentanas.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/window.h>

#include <algorithm>

namespace pruebas {

namespace {

// What the toolkit may round away: a pixel on either side.
constexpr int kTolerancia = 1;

std::string Texto(const wxString& s) { return std::string(s.utf8_str()); }

// The text shown, without the mnemonic marks.
wxString Visible(const wxWindow& w) { return wxStripMenuCodes(w.GetLabel(), wxStrip_Mnemonics); }

std::string Nombre(const wxWindow& w) {
  std::string r = Texto(w.GetClassInfo() != nullptr ? wxString(w.GetClassInfo()->GetClassName()) : wxString("?"));
  r += " " + std::to_string(w.GetId());
  const wxString texto = Visible(w);
  if (!texto.empty()) r += " \"" + Texto(texto) + "\"";
  return r;
}

// Where the ink of a line of text drawn in `fuente` lies beside the line's own box (its ascent and descent, as the
// toolkit lays lines out): how far it reaches above the box's top and below its bottom, in pixels.
struct STinta {
  int arriba = 0;
  int abajo = 0;
};

STinta Tinta(const wxFont& fuente, const wxString& linea);

}  // namespace

wxRect CajaTinta(const wxFont& fuente, const wxString& linea) {
  if (linea.empty()) return {};
  wxMemoryDC dc;
  dc.SetFont(fuente);
  const wxSize medida = dc.GetTextExtent(linea);
  if (medida.GetWidth() <= 0 || medida.GetHeight() <= 0) return {};
  // The line drawn a line's height and width inside a white picture three lines high and three lines wide.
  wxBitmap dibujo(3 * medida.GetWidth(), 3 * medida.GetHeight(), 24);
  dc.SelectObject(dibujo);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetTextForeground(*wxBLACK);
  dc.DrawText(linea, medida.GetWidth(), medida.GetHeight());
  dc.SelectObject(wxNullBitmap);
  const wxImage imagen = dibujo.ConvertToImage();
  int izquierda = imagen.GetWidth();
  int derecha = -1;
  int arriba = imagen.GetHeight();
  int abajo = -1;
  for (int y = 0; y < imagen.GetHeight(); ++y) {
    for (int x = 0; x < imagen.GetWidth(); ++x) {
      if (imagen.GetRed(x, y) >= 160) continue;
      izquierda = std::min(izquierda, x);
      derecha = std::max(derecha, x);
      arriba = std::min(arriba, y);
      abajo = std::max(abajo, y);
    }
  }
  if (derecha < 0) return {};
  return {izquierda - medida.GetWidth(), arriba - medida.GetHeight(), derecha - izquierda + 1, abajo - arriba + 1};
}

namespace {

STinta Tinta(const wxFont& fuente, const wxString& linea) {
  STinta tinta;
  const wxRect caja = CajaTinta(fuente, linea);
  if (caja.IsEmpty()) return tinta;
  wxMemoryDC dc;
  dc.SetFont(fuente);
  const int alto = dc.GetTextExtent(linea).GetHeight();
  tinta.arriba = std::max(0, -caja.GetTop());
  tinta.abajo = std::max(0, caja.GetBottom() + 1 - alto);
  return tinta;
}

// The letters that reach farthest from a line: capitals with their accents above, the letters that hang below.
const wxString& LetrasExtremas() {
  static const wxString letras =
      wxString::FromUTF8("\u00C1\u00C9\u00CD\u00D3\u00DA\u00D1\u00C7\u00C0\u00C8\u00D2\u00CFgjpqy");
  return letras;
}

// The labels that keep room above their text for the ink of their first line (the program's dialog labels, whose
// padding is that ink): the toolkit draws any other label's first line at its top edge and cuts what lies above.
bool GuardaSitioArriba(const wxWindow& w) {
  return w.GetClassInfo() != nullptr && wxString(w.GetClassInfo()->GetClassName()) == "CEtiqueta";
}

bool EsMarco(const wxWindow* w) { return dynamic_cast<const wxStaticBox*>(w) != nullptr; }

// The size the text of a control needs at the control's font. A label breaks its lines between words to its width,
// as the toolkit lays a label out, so it needs its widest word across and its broken lines down; a button or a mark
// keeps each line whole and needs what the toolkit adds around it (its own preferred width, which holds the text).
wxSize TamanoTexto(const wxWindow& w) {
  const wxString texto = Visible(w);
  if (texto.empty()) return {0, 0};
  const bool etiqueta = dynamic_cast<const wxStaticText*>(&w) != nullptr;
  const int disponible = w.GetClientSize().GetWidth();
  const int espacio = w.GetTextExtent(" ").GetWidth();
  int ancho = 0;
  int lineas = 0;
  for (const wxString& linea : wxSplit(texto, '\n', '\0')) {
    if (!etiqueta) {
      ancho = std::max(ancho, w.GetTextExtent(linea).GetWidth());
      ++lineas;
      continue;
    }
    int enLinea = -1;
    ++lineas;
    for (const wxString& palabra : wxSplit(linea, ' ', '\0')) {
      const int p = w.GetTextExtent(palabra).GetWidth();
      ancho = std::max(ancho, p);
      if (enLinea >= 0 && enLinea + espacio + p > disponible) {
        ++lineas;
        enLinea = p;
      } else {
        enLinea = enLinea < 0 ? p : enLinea + espacio + p;
      }
    }
  }
  // A line of text is as high as the font's letters with their ascent and descent; a label that keeps room above
  // its text for the ink of its first line needs that room too, and the last line the ink of the letters that hang
  // below the line.
  int alto = lineas * w.GetTextExtent("Ag").GetHeight() + Tinta(w.GetFont(), LetrasExtremas()).abajo;
  if (etiqueta && GuardaSitioArriba(w)) alto += Tinta(w.GetFont(), texto.BeforeFirst('\n')).arriba;
  if (etiqueta) return {ancho, alto};
  return {std::max(ancho, w.GetBestSize().GetWidth()), alto};
}

bool ConTexto(const wxWindow& w) {
  return dynamic_cast<const wxStaticText*>(&w) != nullptr || dynamic_cast<const wxButton*>(&w) != nullptr ||
         dynamic_cast<const wxCheckBox*>(&w) != nullptr || dynamic_cast<const wxRadioButton*>(&w) != nullptr ||
         dynamic_cast<const wxToggleButton*>(&w) != nullptr;
}

void Revisar(const wxWindow& padre, const std::string& donde, std::vector<std::string>& fallos) {
  std::vector<const wxWindow*> hijos;
  for (const wxWindow* h : padre.GetChildren()) {
    if (h->IsTopLevel() || !h->IsShown()) continue;
    hijos.push_back(h);
  }
  const wxSize area = padre.GetClientSize();
  for (const wxWindow* h : hijos) {
    const wxRect r = h->GetRect();
    if (r.GetWidth() <= 0 || r.GetHeight() <= 0) {
      fallos.push_back(donde + ": " + Nombre(*h) + " has no room (" + std::to_string(r.GetWidth()) + "x" +
                       std::to_string(r.GetHeight()) + ")");
      continue;
    }
    if (r.GetLeft() < -kTolerancia || r.GetTop() < -kTolerancia || r.GetRight() >= area.GetWidth() + kTolerancia ||
        r.GetBottom() >= area.GetHeight() + kTolerancia) {
      fallos.push_back(donde + ": " + Nombre(*h) + " runs past its window (" + std::to_string(r.GetLeft()) + "," +
                       std::to_string(r.GetTop()) + " " + std::to_string(r.GetWidth()) + "x" +
                       std::to_string(r.GetHeight()) + " in " + std::to_string(area.GetWidth()) + "x" +
                       std::to_string(area.GetHeight()) + ")");
    }
    if (dynamic_cast<const wxStaticText*>(h) != nullptr && !GuardaSitioArriba(*h)) {
      // Drawn at the label's top edge, its first line loses what its letters have above the line (a capital's
      // accent).
      const int arriba = Tinta(h->GetFont(), Visible(*h).BeforeFirst('\n')).arriba;
      if (arriba > 0) {
        fallos.push_back(donde + ": " + Nombre(*h) + " cuts the top of its letters (" + std::to_string(arriba) +
                         " px above its first line)");
      }
    }
    if (ConTexto(*h)) {
      const wxSize hace = TamanoTexto(*h);
      const wxSize tiene = h->GetClientSize();
      if (hace.GetWidth() > tiene.GetWidth() + kTolerancia || hace.GetHeight() > tiene.GetHeight() + kTolerancia) {
        fallos.push_back(donde + ": " + Nombre(*h) + " cuts its text (needs " + std::to_string(hace.GetWidth()) + "x" +
                         std::to_string(hace.GetHeight()) + ", has " + std::to_string(tiene.GetWidth()) + "x" +
                         std::to_string(tiene.GetHeight()) + ")");
      }
    }
    if (!h->GetChildren().empty()) Revisar(*h, donde + " > " + Nombre(*h), fallos);
  }
  // Two controls of the same window over each other; a group frame holds what stands inside it.
  for (std::size_t i = 0; i < hijos.size(); ++i) {
    for (std::size_t j = i + 1; j < hijos.size(); ++j) {
      if (EsMarco(hijos[i]) || EsMarco(hijos[j])) continue;
      wxRect comun = hijos[i]->GetRect();
      comun.Intersect(hijos[j]->GetRect());
      if (comun.GetWidth() > kTolerancia && comun.GetHeight() > kTolerancia) {
        fallos.push_back(donde + ": " + Nombre(*hijos[i]) + " and " + Nombre(*hijos[j]) + " are over each other (" +
                         std::to_string(comun.GetWidth()) + "x" + std::to_string(comun.GetHeight()) + ")");
      }
    }
  }
}

}  // namespace

std::vector<std::string> RevisarVentana(wxWindow& ventana, std::string_view donde) {
  std::vector<std::string> fallos;
  Revisar(ventana, std::string(donde), fallos);
  return fallos;
}

}  // namespace pruebas
