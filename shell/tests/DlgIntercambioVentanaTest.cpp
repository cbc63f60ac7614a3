// The questions of an import under a display: the answer Return gives (the button with the keyboard, and the
// dialog's default one) is the one that keeps what is stored.
#include "shell/DlgIntercambio.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <string>

#include "GestorVentanas.h"
#include "PruebasWx.h"

namespace {

struct SVisto {
  std::string conTeclado;  // the label of the button with the keyboard
  std::string porDefecto;  // the label of the dialog's default button
};

// Once the dialog is up: what has the keyboard and what is its default, then the button with the keyboard pressed
// (what Return does).
void PulsarElDeTeclado(SVisto& visto) {
  wxTheApp->CallAfter([&visto] {
    for (int i = 0; i < 400; ++i) {
      for (wxWindow* ventana : wxTopLevelWindows) {
        auto* dialogo = dynamic_cast<wxDialog*>(ventana);
        if (dialogo == nullptr || !dialogo->IsModal()) continue;
        auto* boton = dynamic_cast<wxButton*>(wxWindow::FindFocus());
        if (boton == nullptr) continue;
        visto.conTeclado = boton->GetLabel().utf8_string();
        if (auto* defecto = dynamic_cast<wxButton*>(dialogo->GetDefaultItem())) {
          visto.porDefecto = defecto->GetLabel().utf8_string();
        }
        wxCommandEvent evento(wxEVT_BUTTON, boton->GetId());
        evento.SetEventObject(boton);
        boton->GetEventHandler()->ProcessEvent(evento);
        return;
      }
      wxTheApp->Yield();
      wxMilliSleep(10);
    }
  });
}

TEST(DlgIntercambioVentana, IntroEnDeclaracionYaExistenteNoSobrescribe) {
  REQUIERE_PANTALLA();
  // A window manager decides who gets the keyboard, as on a person's desktop.
  pruebas::CGestorVentanas gestor;
  if (!gestor.Listo()) GTEST_SKIP() << "no window manager (openbox) for the display";
  for (const bool sePuede : {true, false}) {
    SCOPED_TRACE(sePuede ? "a stored declaration" : "a name of this same import");
    SVisto visto;
    PulsarElDeTeclado(visto);
    const shell::SDecisionNombre decision = shell::PreguntarNombreExistente(nullptr, "ANA GARCIA", sePuede);
    EXPECT_EQ(visto.conTeclado, "&Omitir");
    EXPECT_EQ(visto.porDefecto, "&Omitir");
    EXPECT_EQ(decision.decision, shell::EDecisionNombre::Omitir) << "Return did not keep the stored declaration";
  }
}

}  // namespace
