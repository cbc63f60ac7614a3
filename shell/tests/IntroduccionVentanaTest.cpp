// The introduction screen as a window (under Xvfb): the logo runs with the emblem, the screen closes by itself,
// and the box "No volver a mostrar" reaches the profile however the screen is closed.
#include "shell/IntroduccionVentana.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/statbmp.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <filesystem>

#include "PruebasWx.h"
#include "framework/BotonImagenes.h"
#include "framework/LogoStatic.h"
#include "platform/Perfil.h"
#include "shell/Intercambio.h"

namespace prueba_introduccion_ventana {

namespace {

namespace fs = std::filesystem;

// The logo as both screens run it: 10 ms a tick (mode 2), light grey behind the lines, the pictures' light grey
// letting it through.
void ComprobarLogo(const marco::CLogoStatic& logo) {
  EXPECT_EQ(logo.Reglas().Modo(), 2);
  EXPECT_EQ(logo.Reglas().Intervalo(2), 10u);
  EXPECT_EQ(logo.Reglas().Color(0), 0xC0C0C0u);
  EXPECT_EQ(logo.Reglas().Transparente(), 1);
}

// The emblem stands still and whole above the lines that roll: the program's picture at its own size, shown, and
// inside the part of the panel that shows it.
void ComprobarEmblema(wxStaticBitmap* emblema) {
  ASSERT_NE(emblema, nullptr);
  const wxImage imagen =
      marco::CargarDibujoLogo(marco::CImagenesBoton::DelPrograma().Carpeta(), shell::kEmblemaPrograma);
  ASSERT_TRUE(imagen.IsOk());
  EXPECT_EQ(emblema->GetBitmap().GetSize(), imagen.GetSize());
  EXPECT_TRUE(emblema->IsShown());
  const wxRect panel(wxPoint(0, 0), emblema->GetParent()->GetClientSize());
  EXPECT_TRUE(panel.Contains(emblema->GetRect())) << "the emblem runs past the panel";
  EXPECT_GE(emblema->GetSize().GetWidth(), imagen.GetWidth());
  EXPECT_GE(emblema->GetSize().GetHeight(), imagen.GetHeight());
}

// What the running logo shows at its top left corner, where no line has reached yet: its background.
wxColour FondoMostrado(const marco::CLogoStatic& logo) {
  if (!logo.Imagen().IsOk()) return wxNullColour;
  const wxImage imagen = logo.Imagen().ConvertToImage();
  return wxColour(imagen.GetRed(1, 1), imagen.GetGreen(1, 1), imagen.GetBlue(1, 1));
}

TEST(IntroduccionVentanaTest, SeCierraSolaOConContinuarYGuardaNoVolverAMostrar) {
  REQUIERE_PANTALLA();
  const fs::path carpeta = fs::temp_directory_path() / ("korvelix-introv-" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  const fs::path ruta = carpeta / "KORVELIX.INI";

  {
    // Left alone, the screen closes by itself; the box unchecked leaves the profile unwritten.
    plataforma::CPerfil perfil(ruta);
    shell::CDlgIntroduccion dialogo(nullptr, perfil, 300);
    EXPECT_EQ(dialogo.GetTitle(), wxString::FromUTF8("INTRODUCCIÓN"));
    EXPECT_EQ(dialogo.DameNoVolverAMostrar()->GetLabel(),
              wxString::FromUTF8("No volver a mostrar la pantalla de introducción"));
    bool corria = false;
    wxTheApp->CallAfter([&] { corria = dialogo.DameLogo()->Reglas().IdTemporizador() != 0; });
    EXPECT_EQ(dialogo.ShowModal(), wxID_OK);
    EXPECT_TRUE(corria);
    EXPECT_TRUE(dialogo.Terminada());
    EXPECT_EQ(dialogo.DameLogo()->Reglas().Lineas().front(), "Korvelix\n");
    ComprobarEmblema(dialogo.DameEmblema());
    EXPECT_FALSE(fs::exists(ruta));
    ComprobarLogo(*dialogo.DameLogo());
  }
  {
    // The emblem is there to be drawn.
    EXPECT_TRUE(marco::CargarDibujoLogo(marco::CImagenesBoton::DelPrograma().Carpeta(), "logo-korvelix").IsOk());
  }
  {
    // Checked, then Continuar: the profile turns the screen off, at once.
    plataforma::CPerfil perfil(ruta);
    shell::CDlgIntroduccion dialogo(nullptr, perfil, 0);
    wxTheApp->CallAfter([&] {
      dialogo.DameNoVolverAMostrar()->SetValue(true);
      wxCommandEvent pulsar(wxEVT_BUTTON, wxID_OK);
      pulsar.SetEventObject(dialogo.FindWindow(wxID_OK));
      dialogo.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(pulsar);
    });
    EXPECT_EQ(dialogo.ShowModal(), wxID_OK);
    EXPECT_EQ(plataforma::CPerfil(ruta).LeerCadena("Inicio", "Introduccion", ""), "FALSE");
  }
  {
    // Checked, and the window closed from its frame: the same answer reaches the profile.
    fs::remove(ruta);
    plataforma::CPerfil perfil(ruta);
    shell::CDlgIntroduccion dialogo(nullptr, perfil, 0);
    wxTheApp->CallAfter([&] {
      dialogo.DameNoVolverAMostrar()->SetValue(true);
      dialogo.Close();
    });
    EXPECT_EQ(dialogo.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(plataforma::CPerfil(ruta).LeerCadena("Inicio", "Introduccion", ""), "FALSE");
  }
  wxTheApp->ProcessIdle();
  fs::remove_all(carpeta);
}

// "Acerca de Korvelix": the same logo, running, light grey behind its lines; the name, what the program prepares
// and its version; Escape closes it.
TEST(IntroduccionVentanaTest, AcercaDeMuestraElLogoYLaVersion) {
  REQUIERE_PANTALLA();
  shell::CDlgAcercaDe dialogo(nullptr);
  EXPECT_EQ(dialogo.GetTitle(), "Acerca de Korvelix");
  ComprobarLogo(*dialogo.DameLogo());
  ComprobarEmblema(dialogo.DameEmblema());
  bool conVersion = false;
  for (wxWindow* hijo : dialogo.GetChildren()) {
    if (auto* texto = dynamic_cast<wxStaticText*>(hijo)) {
      conVersion = texto->GetLabel().Contains(wxString::FromUTF8("Versi\u00f3n " + shell::VersionPrograma())) &&
                   texto->GetLabel().Contains("ejercicio 1999");
    }
  }
  EXPECT_TRUE(conVersion);
  bool corria = false;
  wxColour fondo;
  wxTimer espera;
  espera.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    corria = dialogo.DameLogo()->Reglas().IdTemporizador() != 0;
    fondo = FondoMostrado(*dialogo.DameLogo());
    // Escape, as the dialog hears it before any of its controls.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(&dialogo);
    dialogo.GetEventHandler()->ProcessEvent(escape);
  });
  espera.StartOnce(300);
  EXPECT_EQ(dialogo.ShowModal(), wxID_OK);
  EXPECT_TRUE(corria);
  EXPECT_EQ(fondo, wxColour(192, 192, 192));
}

}  // namespace

}  // namespace prueba_introduccion_ventana
