// The questions of an import under a display: the answer Return gives (the button with the keyboard, and the
// dialog's default one) is the one that keeps what is stored.
#include "shell/DlgIntercambio.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choicdlg.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <memory>
#include <string>
#include <vector>

#include "GestorVentanas.h"
#include "PruebasWx.h"

namespace prueba_dlg_intercambio_ventana {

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

// The export's list opens as the import's, every declaration ticked, unless a declaration is open: that one
// alone. Both lists carry "Marcar todas" and "Desmarcar todas", which tick or untick every entry at once.
TEST(DlgIntercambioVentana, LaListaDeDeclaracionesSeMarcaYDesmarcaEntera) {
  const std::vector<shell::SFilaAlmacen> filas{{"ANA", 1, false}, {"LUIS", 2, false}, {"PEPE", 1, false}};
  EXPECT_EQ(shell::MarcadasAlExportar(filas, nullptr), (std::vector<int>{0, 1, 2}));
  const shell::SSeleccionExportacion abierta{shell::EClaseIntercambio::Renta, "LUIS" + std::string(46, ' ')};
  EXPECT_EQ(shell::MarcadasAlExportar(filas, &abierta), (std::vector<int>{1}));
  EXPECT_TRUE(shell::MarcadasAlExportar({}, nullptr).empty());

  REQUIERE_PANTALLA();
  std::vector<wxString> nombres;
  for (const auto& f : filas) nombres.push_back(f.clave);
  // The import's title, the longer of the two: the window is never narrower than its title needs.
  const wxString titulo = wxString::FromUTF8("Importación de declaraciones");
  const std::unique_ptr<wxMultiChoiceDialog> creado = shell::CrearListaDeclaraciones(nullptr, titulo, nombres, {});
  wxMultiChoiceDialog& dialogo = *creado;
  EXPECT_GT(dialogo.GetSize().GetWidth(), dialogo.GetTextExtent(titulo).GetWidth());
  wxCheckListBox* lista = nullptr;
  for (wxWindow* hijo : dialogo.GetChildren()) {
    if (auto* l = dynamic_cast<wxCheckListBox*>(hijo)) lista = l;
  }
  ASSERT_NE(lista, nullptr);
  const auto marcadas = [&] {
    int n = 0;
    for (unsigned i = 0; i < lista->GetCount(); ++i) n += lista->IsChecked(i) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(marcadas(), 0);
  for (const auto& [id, esperadas] : {std::pair{shell::kIdMarcarTodas, 3}, std::pair{shell::kIdDesmarcarTodas, 0},
                                      std::pair{shell::kIdMarcarTodas, 3}}) {
    auto* boton = dynamic_cast<wxButton*>(dialogo.FindWindow(id));
    ASSERT_NE(boton, nullptr) << id;
    EXPECT_TRUE(boton->IsShown());
    wxCommandEvent evento(wxEVT_BUTTON, id);
    evento.SetEventObject(boton);
    boton->GetEventHandler()->ProcessEvent(evento);
    EXPECT_EQ(marcadas(), esperadas) << boton->GetLabel();
  }
  // The buttons sit between the list and the dialog's own buttons, inside the dialog.
  auto* marcar = dialogo.FindWindow(shell::kIdMarcarTodas);
  const wxRect cliente(wxPoint(0, 0), dialogo.GetClientSize());
  EXPECT_TRUE(cliente.Contains(marcar->GetRect())) << marcar->GetRect().y << " in " << cliente.height;
  EXPECT_GE(marcar->GetPosition().y, lista->GetRect().GetBottom());
  auto* aceptar = dialogo.FindWindow(wxID_OK);
  ASSERT_NE(aceptar, nullptr);
  EXPECT_LT(marcar->GetRect().GetBottom(), aceptar->GetPosition().y);
}

}  // namespace

}  // namespace prueba_dlg_intercambio_ventana
