#include "framework/Etiqueta.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <string>

namespace marco {

int TintaSobreLaLinea(const wxFont& fuente, const wxString& texto) {
  const wxString linea = texto.BeforeFirst('\n');
  if (linea.empty() || !fuente.IsOk()) return 0;
  wxMemoryDC dc;
  dc.SetFont(fuente);
  const wxSize medida = dc.GetTextExtent(linea);
  if (medida.GetWidth() <= 0 || medida.GetHeight() <= 0) return 0;
  // The line drawn a line's height below the top of a white picture: its first dark row says how far up it reaches.
  wxBitmap dibujo(medida.GetWidth() + 8, 3 * medida.GetHeight(), 24);
  dc.SelectObject(dibujo);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetTextForeground(*wxBLACK);
  dc.DrawText(linea, 4, medida.GetHeight());
  dc.SelectObject(wxNullBitmap);
  const wxImage imagen = dibujo.ConvertToImage();
  for (int y = 0; y < medida.GetHeight(); ++y) {
    for (int x = 0; x < imagen.GetWidth(); ++x) {
      if (imagen.GetRed(x, y) < 160) return medida.GetHeight() - y;
    }
  }
  return 0;
}

wxIMPLEMENT_DYNAMIC_CLASS(CEtiqueta, wxStaticText);

CEtiqueta::CEtiqueta(wxWindow* padre, wxWindowID id, const wxString& texto, const wxPoint& posicion,
                     const wxSize& tamano, long estilo)
    : wxStaticText(padre, id, texto, posicion, tamano, estilo) {
  DarSitio();
}

void CEtiqueta::SetLabel(const wxString& texto) {
  wxStaticText::SetLabel(texto);
  DarSitio();
}

bool CEtiqueta::SetFont(const wxFont& fuente) {
  const bool cambiada = wxStaticText::SetFont(fuente);
  DarSitio();
  return cambiada;
}

void CEtiqueta::DarSitio() {
  const int margen = TintaSobreLaLinea(GetFont(), GetLabelText());
  if (margen == m_nMargen) return;
  m_nMargen = margen;
#ifdef __WXGTK3__
  // The label's own style: room above its text (the toolkit lays a label's text out inside its padding).
  GTKApplyCssStyle(("label { padding-top: " + std::to_string(margen) + "px; }").c_str());
#endif
}

}  // namespace marco
