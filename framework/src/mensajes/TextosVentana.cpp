/*
 * Converts CP1252 text into wx strings, passing fixed texts through the translation catalogue. It
 * reads a message's text from the message table and falls back to a given text. It also shows
 * question dialogs whose buttons carry the stock labels, mapping the answer back to the style
 * flags.
 */
#include "framework/TextosVentana.h"

#include <wx/msgdlg.h>
#include <wx/stockitem.h>
#include <wx/translation.h>

#include "framework/DlgMensaje.h"
#include "platform/Texto.h"

namespace marco {

wxString Texto1252AWx(std::string_view cp1252) { return wxString::FromUTF8(plataforma::Cp1252AUtf8(cp1252)); }

wxString TextoFijoWx(std::string_view cp1252) {
  const wxString original = wxString::FromUTF8(plataforma::Cp1252AUtf8(cp1252));
  // An empty text is returned as it is and never looked up in the catalogue.
  if (original.empty()) return original;
  return wxGetTranslation(original);
}

std::string TextoFijo1252(std::string_view cp1252) {
  return plataforma::Utf8ACp1252(TextoFijoWx(cp1252).utf8_string());
}

std::string TextoDeTabla(std::string_view codigo, std::string_view porDefecto) {
  CDlgMensaje mensaje;
  // The table's text is used only when the lookup returns 1 and the text is not empty; otherwise
  // the default is returned.
  if (mensaje.BuscarMensaje(codigo) == 1 && !mensaje.DameTexto().empty()) return mensaje.DameTexto();
  return std::string(porDefecto);
}

int PreguntaVentana(const wxString& texto, const wxString& titulo, long estilo, wxWindow* padre) {
  // wxMessageBox's own default: OK when no button is asked for.
  if ((estilo & (wxYES_NO | wxOK | wxCANCEL)) == 0) estilo |= wxOK;
  wxMessageDialog dialogo(padre, texto, titulo, estilo);
  PonerBotonesPregunta(dialogo, estilo);
  switch (dialogo.ShowModal()) {
    case wxID_YES: return wxYES;
    case wxID_NO: return wxNO;
    case wxID_OK: return wxOK;
    // Any other result, such as closing the dialog, counts as wxCANCEL.
    default: return wxCANCEL;
  }
}

void PonerBotonesPregunta(wxMessageDialog& dialogo, long estilo) {
  const wxString si = wxGetStockLabel(wxID_YES);
  const wxString no = wxGetStockLabel(wxID_NO);
  const wxString aceptar = wxGetStockLabel(wxID_OK);
  const wxString cancelar = wxGetStockLabel(wxID_CANCEL);
  // Both yes and no bits must be set to get yes/no labels; otherwise the OK or OK/Cancel labels
  // are set.
  if ((estilo & wxYES_NO) == wxYES_NO) {
    if ((estilo & wxCANCEL) != 0) {
      dialogo.SetYesNoCancelLabels(si, no, cancelar);
    } else {
      dialogo.SetYesNoLabels(si, no);
    }
  } else if ((estilo & wxCANCEL) != 0) {
    dialogo.SetOKCancelLabels(aceptar, cancelar);
  } else {
    dialogo.SetOKLabel(aceptar);
  }
}

}  // namespace marco
