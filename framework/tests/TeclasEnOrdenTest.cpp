// Keys pressed while the program was busy, all waiting at once as a fast typist or a loaded machine hands them over,
// reach the windows as they would typed one by one: a call left for later by a key runs before the next key is
// handled, the keys after a dialog that call opens go into the dialog, a menu's shortcut still works.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <memory>
#include <string>

#include "GestorVentanas.h"
#include "PruebasWx.h"
#include "framework/TeclasEnOrden.h"

namespace marco::prueba_teclas_en_orden {
namespace {

constexpr unsigned long kXReturn = 0xFF0D;
constexpr unsigned long kXControl = 0xFFE3;

// A frame in front with the keyboard, two text fields (the first one focused) and a menu whose entry answers Ctrl+G.
class TeclasEnOrden : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!::pruebas::ExigirPantalla()) GTEST_SKIP() << "no display";
    m_pGestor = std::make_unique<::pruebas::CGestorVentanas>();
    if (!m_pGestor->Listo()) GTEST_SKIP() << "no window manager (openbox) for the display";
    m_pMarco = new wxFrame(nullptr, wxID_ANY, "Teclas en orden");
    auto* menu = new wxMenu;
    menu->Append(wxID_SAVE, "&Guardar\tCtrl+G");
    auto* barra = new wxMenuBar;
    barra->Append(menu, "&Archivo");
    m_pMarco->SetMenuBar(barra);
    m_pMarco->Bind(wxEVT_MENU, [this](wxCommandEvent&) { ++m_nGuardados; }, wxID_SAVE);
    m_pUno = new wxTextCtrl(m_pMarco, wxID_ANY);
    m_pDos = new wxTextCtrl(m_pMarco, wxID_ANY);
    auto* columna = new wxBoxSizer(wxVERTICAL);
    columna->Add(m_pUno);
    columna->Add(m_pDos);
    m_pMarco->SetSizer(columna);
    m_pMarco->Show();
    for (int i = 0; i < 200 && !m_pMarco->IsActive(); ++i) {
      if (i % 20 == 0) m_pMarco->Raise();
      wxTheApp->Yield(true);
      wxMilliSleep(10);
    }
    ASSERT_TRUE(m_pMarco->IsActive());
    m_pUno->SetFocus();
    ::pruebas::Esperar();
    ASSERT_EQ(wxWindow::FindFocus(), m_pUno);
  }
  void TearDown() override {
    if (m_pMarco != nullptr) m_pMarco->Destroy();
    ::pruebas::Esperar(5);
  }

  // Keys pressed one after the other on the display's keyboard with nothing handled meanwhile; false when the
  // display has no test extension.
  static bool Pulsar(const std::string& teclas) {
    for (const char c : teclas) {
      if (!::pruebas::PulsarTeclaX(static_cast<unsigned char>(c))) return false;
    }
    return true;
  }

  std::unique_ptr<::pruebas::CGestorVentanas> m_pGestor;
  wxFrame* m_pMarco = nullptr;
  wxTextCtrl* m_pUno = nullptr;
  wxTextCtrl* m_pDos = nullptr;
  int m_nGuardados = 0;
};

TEST_F(TeclasEnOrden, LaTeclaQueEsperabaVaDondeLaLlevaLaLlamadaQueDejoLaAnterior) {
  // "x" moves the keyboard to the second field once its own handling is over.
  m_pUno->Bind(wxEVT_CHAR, [this](wxKeyEvent& e) {
    if (e.GetKeyCode() == 'x') m_pUno->CallAfter([this] { m_pDos->SetFocus(); });
    e.Skip();
  });
  const CTeclasEnOrden orden;
  if (!Pulsar("xyz")) GTEST_SKIP() << "not an X display with its test extension";
  ::pruebas::Esperar();
  EXPECT_EQ(m_pUno->GetValue(), "x");
  EXPECT_EQ(m_pDos->GetValue(), "yz");
  EXPECT_EQ(orden.Retenidas(), 0u);
  EXPECT_GT(orden.RetenidasEnTotal(), 0u);
}

TEST_F(TeclasEnOrden, UnDialogoQueAbreUnaLlamadaPendienteTomaLasTeclasQueSiguen) {
  std::string enDialogo;
  m_pUno->Bind(wxEVT_CHAR, [this, &enDialogo](wxKeyEvent& e) {
    if (e.GetKeyCode() == 'x') {
      m_pUno->CallAfter([this, &enDialogo] {
        wxDialog dialogo(m_pMarco, wxID_ANY, "Detalle");
        auto* campo = new wxTextCtrl(&dialogo, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                     wxTE_PROCESS_ENTER);
        campo->Bind(wxEVT_TEXT_ENTER, [&dialogo](wxCommandEvent&) { dialogo.EndModal(wxID_OK); });
        campo->SetFocus();
        // A dialog the keys never reach closes by itself: the test fails instead of waiting for ever.
        wxTimer plazo;
        plazo.Bind(wxEVT_TIMER, [&dialogo](wxTimerEvent&) {
          if (dialogo.IsModal()) dialogo.EndModal(wxID_CANCEL);
        });
        plazo.StartOnce(5000);
        dialogo.ShowModal();
        enDialogo = campo->GetValue().utf8_string();
      });
    }
    e.Skip();
  });
  const CTeclasEnOrden orden;
  if (!Pulsar("xab") || !::pruebas::PulsarTeclaX(kXReturn) || !Pulsar("z")) {
    GTEST_SKIP() << "not an X display with its test extension";
  }
  for (int i = 0; i < 800 && (enDialogo.empty() || m_pUno->GetValue() != "xz"); ++i) ::pruebas::Esperar(1);
  EXPECT_EQ(enDialogo, "ab");
  EXPECT_EQ(m_pUno->GetValue(), "xz");
  EXPECT_EQ(m_pDos->GetValue(), "");
}

TEST_F(TeclasEnOrden, UnAtajoDelMenuRetenidoTrasUnaTeclaFuncionaUnaVez) {
  // "x" leaves a call for later: the Ctrl+G typed after it is held until that call has run.
  m_pUno->Bind(wxEVT_CHAR, [this](wxKeyEvent& e) {
    if (e.GetKeyCode() == 'x') m_pUno->CallAfter([] {});
    e.Skip();
  });
  const CTeclasEnOrden orden;
  if (!Pulsar("x") || !::pruebas::PulsarTeclaX('g', kXControl)) {
    GTEST_SKIP() << "not an X display with its test extension";
  }
  ::pruebas::Esperar();
  EXPECT_EQ(m_nGuardados, 1);
  EXPECT_EQ(m_pUno->GetValue(), "x");
}

}  // namespace
}  // namespace marco::prueba_teclas_en_orden
