/*
 * Keeps the rules of the find-a-declaration dialog apart from its window. CBuscarDecl holds the
 * typed key and decides when Search and Accept are enabled and which answer shows; CDlgBuscarDecl
 * forwards edits, keys and clicks to it and repaints from its state after each. An edit re-arms
 * the search and disarms Accept, a search that finds the key arms Accept, and Accept copies the
 * key out. BuscarDeclaracionVentana builds both, runs the dialog modally and returns the accepted
 * key, or nothing when the dialog ends any other way.
 */
#include "shell/BuscarDecl.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/Texto.h"
#include "shell/Idiomas.h"

namespace shell {

namespace {

constexpr std::int32_t kTipoDeclaracionPatrimonio = 3;

}  // namespace

CBuscarDecl::CBuscarDecl(const CAlmacenDeclaraciones& almacen, bool soloPatrimonio, bool soloRenta)
    : m_almacen(almacen), m_bSoloPatrimonio(soloPatrimonio), m_bSoloRenta(soloRenta) {}

// Any edit, blank or not, disables Accept until a new search; a blank key also disables Search and
// leaves the last answer shown, while a non-blank one clears it.
void CBuscarDecl::OnCambioClave(std::string_view texto) {
  m_clave = std::string(texto.substr(0, std::min(texto.size(), kLongitudClaveBuscada)));
  m_bAceptar = false;
  m_bBuscar = !NombreEnBlanco(m_clave);
  if (m_bBuscar) m_respuesta = ERespuesta::Ninguna;
}

void CBuscarDecl::Buscar() {
  if (!m_bBuscar) return;
  SFilaAlmacen fila;
  // The store takes the key as the start of a stored name; a store that does not open returns -1,
  // which counts as not found just as 0 does.
  bool hallada = m_almacen.Buscar(m_clave, fila) == 1;
  if (hallada) {
    m_nPatrimonio = fila.tipodec == kTipoDeclaracionPatrimonio ? 1 : 0;
    // A declaration of a tax the index does not list counts as not there.
    if (!(m_bSoloPatrimonio && m_bSoloRenta)) {
      // With both flags set, or neither, every kind passes; under m_bSoloPatrimonio alone a row of
      // tipodec 1 or 2 counts as not found, under m_bSoloRenta alone a row of tipodec 3 does.
      if ((m_bSoloPatrimonio && fila.tipodec < kTipoDeclaracionPatrimonio) ||
          (m_bSoloRenta && fila.tipodec == kTipoDeclaracionPatrimonio)) {
        hallada = false;
      }
    }
  }
  m_respuesta = hallada ? ERespuesta::Existe : ERespuesta::NoExiste;
  m_bAceptar = hallada;
  // Search stays disabled until the key is edited again, so the same text is not sought twice.
  m_bBuscar = false;
}

bool CBuscarDecl::Aceptar() {
  if (!m_bAceptar) return false;
  // The chosen key is the text as typed, not the full name of the row the search found.
  m_claveElegida = m_clave;
  return true;
}

CDlgBuscarDecl::CDlgBuscarDecl(wxWindow* padre, CBuscarDecl& reglas)
    : wxDialog(padre, kIdDlgBuscarDecl, Traduce("Buscar Declaración"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      m_reglas(reglas) {
  auto* principal = new wxBoxSizer(wxVERTICAL);
  auto* grupo = new wxStaticBoxSizer(wxVERTICAL, this, Traduce("&Declaración a buscar: "));
  m_pClave = new wxTextCtrl(grupo->GetStaticBox(), kIdClaveBuscada, wxString(), wxDefaultPosition, wxSize(320, -1),
                            wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB);
  m_pClave->SetMaxLength(static_cast<unsigned long>(kLongitudClaveBuscada));
  grupo->Add(m_pClave, 0, wxEXPAND | wxALL, 6);
  m_pRespuesta = new wxStaticText(grupo->GetStaticBox(), kIdRespuestaBuscada, wxString());
  grupo->Add(m_pRespuesta, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
  principal->Add(grupo, 0, wxEXPAND | wxALL, 8);

  auto* botones = new wxBoxSizer(wxHORIZONTAL);
  m_pBuscar = new wxButton(this, kIdBotonBuscar, Traduce("&Buscar"));
  m_pAceptar = new wxButton(this, wxID_OK, Traduce("&Aceptar"));
  auto* cancelar = new wxButton(this, wxID_CANCEL, Traduce("&Cancelar"));
  botones->Add(m_pBuscar, 0, wxRIGHT, 6);
  botones->AddStretchSpacer();
  botones->Add(m_pAceptar, 0, wxRIGHT, 6);
  botones->Add(cancelar, 0);
  principal->Add(botones, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(principal);

  m_pClave->Bind(wxEVT_TEXT, &CDlgBuscarDecl::AlCambiarClave, this);
  m_pClave->Bind(wxEVT_KEY_DOWN, &CDlgBuscarDecl::AlTecla, this);
  // Enter seeks the key; once it was found, Enter takes it, as the default button would.
  m_pClave->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
    if (m_reglas.AceptarHabilitado()) {
      if (m_reglas.Aceptar()) EndModal(wxID_OK);
      return;
    }
    m_reglas.Buscar();
    Pintar();
  });
  m_pBuscar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    m_reglas.Buscar();
    Pintar();
    m_pClave->SetFocus();
  });
  m_pAceptar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (m_reglas.Aceptar()) EndModal(wxID_OK);
  });
  Pintar();
  m_pClave->SetFocus();
  if (padre != nullptr) CentreOnParent();
}

void CDlgBuscarDecl::Pintar() {
  m_pBuscar->Enable(m_reglas.BuscarHabilitado());
  m_pAceptar->Enable(m_reglas.AceptarHabilitado());
  switch (m_reglas.Respuesta()) {
    case CBuscarDecl::ERespuesta::Ninguna:
      m_pRespuesta->SetLabel(wxString());
      break;
    case CBuscarDecl::ERespuesta::NoExiste:
      m_pRespuesta->SetLabel(Traduce("Esa declaración no existe"));
      break;
    case CBuscarDecl::ERespuesta::Existe:
      m_pRespuesta->SetLabel(Traduce("Declaración existente"));
      break;
  }
  // Accept becomes the default button once a search has found the key.
  if (m_reglas.AceptarHabilitado()) m_pAceptar->SetDefault();
}

void CDlgBuscarDecl::AlCambiarClave(wxCommandEvent& /*evento*/) {
  // The control's UTF-8 text is converted to code page 1252 before the rules see it.
  m_reglas.OnCambioClave(plataforma::Utf8ACp1252(m_pClave->GetValue().utf8_string()));
  Pintar();
}

void CDlgBuscarDecl::AlTecla(wxKeyEvent& evento) {
  // Tab seeks the key as Enter does; after a search the focus goes on.
  if (evento.GetKeyCode() == WXK_TAB && !evento.ShiftDown() && m_reglas.BuscarHabilitado()) {
    m_reglas.Buscar();
    Pintar();
  }
  evento.Skip();
}

std::optional<std::string> BuscarDeclaracionVentana(wxWindow* padre, const CAlmacenDeclaraciones& almacen, bool renta,
                                                    bool patrimonio) {
  // Both taxes, or neither, give no filter; only one of them limits the search to that tax.
  CBuscarDecl reglas(almacen, patrimonio && !renta, renta && !patrimonio);
  CDlgBuscarDecl dialogo(padre, reglas);
  if (dialogo.ShowModal() != wxID_OK) return std::nullopt;
  return reglas.ClaveElegida();
}

}  // namespace shell
