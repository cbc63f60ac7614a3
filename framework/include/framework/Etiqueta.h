// A label of a dialog whose letters show whole: the toolkit draws a label's first line at the label's top edge and
// cuts what is drawn above it, and with some fonts (the dialogs' Arial where the system has only a lighter stand-in
// for it) the accent over a capital ("RETRIBUCIÓNS", "ÍNDICE") lies above the line's top. The label then takes the
// room that ink needs above its text, and its text goes down by as much.
#pragma once

#include <wx/stattext.h>

namespace marco {

// How many pixels the letters of the first line of `texto` reach above the line's top, drawn in `fuente` (0 when
// they stay within the line).
int TintaSobreLaLinea(const wxFont& fuente, const wxString& texto);

class CEtiqueta : public wxStaticText {
 public:
  CEtiqueta() = default;
  CEtiqueta(wxWindow* padre, wxWindowID id, const wxString& texto, const wxPoint& posicion = wxDefaultPosition,
            const wxSize& tamano = wxDefaultSize, long estilo = 0);
  void SetLabel(const wxString& texto) override;
  bool SetFont(const wxFont& fuente) override;

 private:
  void DarSitio();
  int m_nMargen = 0;

  wxDECLARE_DYNAMIC_CLASS(CEtiqueta);
};

}  // namespace marco
