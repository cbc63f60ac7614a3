#include "shell/IntroduccionVentana.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <chrono>

#include "framework/BotonImagenes.h"
#include "framework/LogoStatic.h"
#include "shell/Idiomas.h"
#include "shell/Intercambio.h"
#include "shell/Prog32App.h"

namespace shell {

namespace {

// The logo's size on the screen: the rolling part has room for the longest line of small text; the emblem above it
// keeps a margin around it.
constexpr int kAnchoLogo = 360;
constexpr int kAltoLogo = 170;
constexpr int kMargenEmblema = 8;

}  // namespace

wxWindow* CrearLogoPrograma(wxWindow* padre, marco::CLogoStatic*& logo, wxStaticBitmap*& emblema) {
  // The panel's light grey is the logo's (0x00BBGGRR) and the emblem's own background, so the three read as one.
  const wxColour gris(kFondoLogoIntroduccion & 0xFF, (kFondoLogoIntroduccion >> 8) & 0xFF,
                      (kFondoLogoIntroduccion >> 16) & 0xFF);
  auto* panel = new wxPanel(padre, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN);
  panel->SetBackgroundColour(gris);
  auto* columna = new wxBoxSizer(wxVERTICAL);
  const wxImage imagen = marco::CargarDibujoLogo(marco::CImagenesBoton::DelPrograma().Carpeta(), kEmblemaPrograma);
  emblema = new wxStaticBitmap(panel, wxID_ANY, imagen.IsOk() ? wxBitmap(imagen) : wxBitmap());
  columna->Add(emblema, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, kMargenEmblema);
  logo = new marco::CLogoStatic(panel, wxID_ANY, wxDefaultPosition, wxSize(kAnchoLogo, kAltoLogo), wxBORDER_NONE);
  logo->SetMinSize(wxSize(kAnchoLogo, kAltoLogo));
  logo->PonerTexto(TextoLogoIntroduccion([](std::string_view texto) { return Traduce(texto).utf8_string(); }),
                   kSeparadorLogoIntroduccion);
  logo->PonerModo(kModoLogoIntroduccion, kIntervaloLogoIntroduccion);
  logo->PonerColor(0, kFondoLogoIntroduccion);
  logo->PonerOpcion(kDibujosTransparentesLogo);
  columna->Add(logo, 0, wxEXPAND | wxTOP, kMargenEmblema);
  panel->SetSizer(columna);
  return panel;
}

CDlgIntroduccion::CDlgIntroduccion(wxWindow* padre, plataforma::CPerfil& perfil, int milisegundos)
    : wxDialog(padre, wxID_ANY, Traduce(kTituloIntroduccion), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      m_perfil(perfil),
      m_temporizador(this),
      m_nMilisegundos(milisegundos) {
  auto* columna = new wxBoxSizer(wxVERTICAL);
  columna->Add(CrearLogoPrograma(this, m_pLogo, m_pEmblema), 0, wxALL | wxEXPAND, 10);

  auto* pie = new wxBoxSizer(wxHORIZONTAL);
  m_pNoVolver = new wxCheckBox(this, wxID_ANY, Traduce(kTextoNoVolverAMostrar));
  pie->Add(m_pNoVolver, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
  auto* continuar = new wxButton(this, wxID_OK, Traduce(kTextoContinuar));
  continuar->SetDefault();
  pie->Add(continuar, 0, wxALIGN_CENTER_VERTICAL);
  columna->Add(pie, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 10);
  SetSizerAndFit(columna);
  CentreOnScreen();

  // Escape, the button, the time running out and the window's own close all end the same way.
  SetEscapeId(wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Terminar(wxID_OK); }, wxID_OK);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Terminar(wxID_CANCEL); });
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
    m_bPorSiMisma = !m_bTerminada;
    Terminar(wxID_OK);
  }, m_temporizador.GetId());
  continuar->SetFocus();
}

CDlgIntroduccion::~CDlgIntroduccion() { m_temporizador.Stop(); }

int CDlgIntroduccion::ShowModal() {
  m_bTerminada = false;
  m_pLogo->IniciarAnimacion();
  if (m_nMilisegundos > 0) m_temporizador.StartOnce(m_nMilisegundos);
  return wxDialog::ShowModal();
}

void CDlgIntroduccion::Terminar(int codigo) {
  m_temporizador.Stop();
  if (!m_bTerminada) {
    m_bTerminada = true;
    // A profile that cannot be written only means the screen shows again next time: nothing to tell the user.
    CerrarIntroduccion(m_perfil, m_pNoVolver->GetValue());
  }
  if (IsModal()) {
    EndModal(codigo);
  } else {
    Hide();
  }
}

void MostrarPantallaIntroduccion(plataforma::CPerfil& perfil) {
  bool porSiMisma = false;
  {
    // The screen comes before the main window: its going must not look like the program's last window going.
    CSinFinAlCerrarVentana sinFin;
    CDlgIntroduccion dialogo(nullptr, perfil);
    dialogo.ShowModal();
    porSiMisma = dialogo.CerradaPorSiMisma();
  }
  // A key meant for the screen must not answer what the start shows next (the store's notice at start, ALM010 or
  // ALM006, or the index) before anyone has seen it: Return held down past the keyboard's repeat delay repeats into
  // the next window, and Return pressed just as the screen closes by itself lands on it. So the start goes on once
  // the keys that answer a window are let go and, after a screen that closed by itself, none has been pressed for a
  // moment; a few seconds at most. Meanwhile no window of the program takes keys: they go nowhere.
  const auto pulsada = [] {
    for (const wxKeyCode tecla : {WXK_RETURN, WXK_NUMPAD_ENTER, WXK_SPACE, WXK_ESCAPE}) {
      if (wxGetKeyState(tecla)) return true;
    }
    return false;
  };
  auto ahora = std::chrono::steady_clock::now();
  const auto limite = ahora + kEsperaTeclasIntroduccion;
  auto calma = porSiMisma ? ahora + kCalmaTrasIntroduccion : ahora;
  while (ahora < limite) {
    if (pulsada()) {
      calma = ahora + (porSiMisma ? kCalmaTrasIntroduccion : std::chrono::milliseconds(0));
    } else if (ahora >= calma) {
      break;
    }
    wxMilliSleep(20);
    ahora = std::chrono::steady_clock::now();
  }
}

}  // namespace shell

namespace shell {

CDlgAcercaDe::CDlgAcercaDe(wxWindow* padre)
    : wxDialog(padre, wxID_ANY, Traduce(kTituloAcercaDe), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE) {
  auto* columna = new wxBoxSizer(wxVERTICAL);
  columna->Add(CrearLogoPrograma(this, m_pLogo, m_pEmblema), 0, wxALL | wxEXPAND, 10);
  wxString version = Traduce(kTextoVersion);
  version.Replace("%s", wxString::FromUTF8(VersionPrograma()));
  auto* texto = new wxStaticText(this, wxID_ANY, Traduce(kTextoAcercaDe) + "\n" + version, wxDefaultPosition,
                                 wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
  columna->Add(texto, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
  auto* aceptar = new wxButton(this, wxID_OK, Traduce("&Aceptar"));
  aceptar->SetDefault();
  columna->Add(aceptar, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 10);
  SetSizerAndFit(columna);
  CentreOnParent();
  SetEscapeId(wxID_OK);
  aceptar->SetFocus();
}

int CDlgAcercaDe::ShowModal() {
  m_pLogo->IniciarAnimacion();
  return wxDialog::ShowModal();
}

}  // namespace shell
