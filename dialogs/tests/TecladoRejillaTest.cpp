// A row-table dialog driven in a real window with real keys (the X test extension), as a person fills it: the work
// income of box 001, whose payers are the columns of the layout. Tab goes along a payer's own fields, then to the
// next payer's first open field, so that the figure typed after a Tab lands in the payer being typed, never in
// another payer's cell; an amount shown with its thousands points and more digits typed after it is refused with
// its message and the cell keeps its value; an amount past the cell's room gets its own message; a character that
// finds the cell full is refused with the program's signal for it, the beep, never dropped in silence.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PruebasWx.h"
#include "dialogs/DlgRendimientosTrabajo.h"
#include "framework/DialogoBase.h"
#include "framework/DialogoVentana.h"
#include "framework/EditEx.h"
#include "framework/MensajeGuion.h"
#include "framework/TemplateDlgReglas.h"

namespace dialogos::prueba_teclado_rejilla {
namespace {

// Holder of the first three payers, money pay and withholding of the first two (the layout's ids).
constexpr int kIdTitular[] = {1175, 1176, 1177};
constexpr int kIdIntegro[] = {1020, 1823};
constexpr int kIdRetencion[] = {1794, 1253};

bool EsperarA(const std::function<bool()>& listo) {
  for (int i = 0; i < 300 && !listo(); ++i) {
    wxTheApp->Yield(true);
    wxMilliSleep(10);
  }
  return listo();
}

int IdDelFoco() {
  const wxWindow* foco = wxWindow::FindFocus();
  return foco != nullptr ? foco->GetId() : 0;
}

wxDialog* DialogoModal() {
  for (wxWindow* w : wxTopLevelWindows) {
    auto* dlg = dynamic_cast<wxDialog*>(w);
    if (dlg != nullptr && dlg->IsModal()) return dlg;
  }
  return nullptr;
}

TEST(TecladoRejillaVentana, DosPagadoresPorTecladoCadaCifraEnSuPagadorYNadaSeCambiaEnSilencio) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion;
  int pitidos = 0;
  marco::SServiciosEdit servicios;
  servicios.pitido = [&pitidos] { ++pitidos; };
  marco::PonerServiciosEdit(servicios);

  // A declarant alone, without disability: each payer's first field after its holder is its money pay.
  CDlgRendimientosTrabajo dlg(nullptr, 0);
  dlg.FijarEntorno({1, false, false, false});
  dlg.PonerCodigoSujeto(1);

  bool sinFoco = false;
  std::vector<int> recorrido;
  std::string mostradoTrasPuntos;
  int pitidosAlLlenar = -1;
  BloqueTrabajo copiaTecleada{};
  std::string llena;
  wxTheApp->CallAfter([&] {
    wxDialog* ventana = nullptr;
    EsperarA([&] { return (ventana = DialogoModal()) != nullptr; });
    if (ventana == nullptr) return;
    wxUIActionSimulator teclado;
    const auto escribir = [&](const char* texto) {
      teclado.Text(texto);
      ::pruebas::Esperar(10);  // a moment for the keys to arrive
    };
    const auto tab = [&] {
      const int antes = IdDelFoco();
      teclado.Char(WXK_TAB);
      EsperarA([&] { return IdDelFoco() != antes; });
    };
    auto* titular = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(kIdTitular[0], ventana));
    if (titular == nullptr) return;
    ventana->Raise();
    titular->SetFocus();
    if (!EsperarA([&] { return IdDelFoco() == kIdTitular[0]; })) {
      sinFoco = true;
    } else {
      // The first payer: holder, money pay, Tab, withholding.
      escribir("D");
      EsperarA([&] { return IdDelFoco() == kIdIntegro[0]; });
      escribir("620000");
      tab();
      escribir("80000");
      // Tab along the first payer's fields until the second payer's holder, which is where the row ends.
      for (int i = 0; i < 14 && IdDelFoco() != kIdTitular[1]; ++i) {
        tab();
        recorrido.push_back(IdDelFoco());
      }
      // The second payer: holder, money pay, Tab, withholding.
      escribir("D");
      EsperarA([&] { return IdDelFoco() == kIdIntegro[1]; });
      escribir("1000000");
      tab();
      escribir("150000");
      tab();
      copiaTecleada = dlg.Copia();
      // The first payer's pay, shown with its points: End and more digits make no amount.
      auto* integro = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(kIdIntegro[0], ventana));
      integro->SetFocus();
      EsperarA([&] { return IdDelFoco() == kIdIntegro[0]; });
      teclado.Char(WXK_END);
      escribir("0000000");
      tab();
      mostradoTrasPuntos = integro->GetValue().ToStdString();
      // Past the room of ten digits: the cell's own message.
      auto* retencion = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(kIdRetencion[1], ventana));
      retencion->SetFocus();
      EsperarA([&] { return IdDelFoco() == kIdRetencion[1]; });
      escribir("99999999999");
      tab();
      // A cell full to its thirteen characters ("1.000.000.000"): one more digit is refused with the beep.
      retencion->SetFocus();
      EsperarA([&] { return IdDelFoco() == kIdRetencion[1]; });
      teclado.Char(WXK_END);
      for (int i = 0; i < 7; ++i) teclado.Char(WXK_BACK);
      escribir("1.000.000.000");
      pitidosAlLlenar = pitidos;
      escribir("4");
      llena = retencion->GetValue().ToStdString();
      teclado.Char(WXK_ESCAPE);
      EsperarA([&] { return DialogoModal() == nullptr; });
    }
    if (DialogoModal() == ventana) ventana->EndModal(wxID_CANCEL);
  });
  dlg.DoModal();
  marco::PonerServiciosEdit({});
  if (sinFoco) GTEST_SKIP() << "the display gives no keyboard focus";

  // Tab went down the first payer's own fields and ended on the second payer's holder.
  ASSERT_FALSE(recorrido.empty());
  EXPECT_EQ(recorrido.back(), kIdTitular[1]);
  EXPECT_EQ(std::count(recorrido.begin(), recorrido.end(), kIdRetencion[0]), 0);
  EXPECT_EQ(std::count(recorrido.begin(), recorrido.end(), kIdIntegro[1]), 0);
  // Every figure in its own payer's cell (read from the dialog's working copy once both payers were typed).
  const BloqueTrabajo& copia = copiaTecleada;
  EXPECT_EQ(copia[0].titular, marco::kSujetoDeclarante);
  EXPECT_EQ(copia[1].titular, marco::kSujetoDeclarante);
  EXPECT_DOUBLE_EQ(copia[0].importes[kIntegro], 620000.0);
  EXPECT_DOUBLE_EQ(copia[0].importes[kRetencion], 80000.0);
  EXPECT_DOUBLE_EQ(copia[1].importes[kIntegro], 1000000.0);
  EXPECT_DOUBLE_EQ(copia[1].importes[kRetencion], 150000.0);
  // "620.000" then End and seven zeros: refused with IMPT02, and the cell shows and keeps what it held.
  EXPECT_EQ(mostradoTrasPuntos, "620.000");
  EXPECT_DOUBLE_EQ(dlg.Copia()[0].importes[kIntegro], 620000.0);
  EXPECT_EQ(guion.Veces(std::string(marco::kMensajeImporteNoValido)), 1);
  // Eleven digits: IMPT01, the withholding kept.
  EXPECT_EQ(guion.Veces(std::string(marco::kMensajeImporteSinSitio)), 1);
  // Thirteen characters fill the cell; the fourteenth is refused with the beep.
  EXPECT_EQ(llena, "1.000.000.000");
  EXPECT_EQ(pitidos, pitidosAlLlenar + 1);
}

// A couple's payers typed as people type them, each key waited for as a person's keys are: into the column after
// the declarant's payer, the spouse's letter, Tab, the pay, Tab, the withholding; into the next one the declarant's
// letter, Enter, the pay, Enter, the withholding. The Tab or Enter after the letter finds the keyboard on the
// payer's money pay (where the letter took it) and leaves it there, so each figure lands where the person put it:
// the spouse's salary never becomes withholding, the withholding never pay in kind.
TEST(TecladoRejillaVentana, LaLetraDelTitularYTabLlevanAlImporteIntegroDeSuPagador) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion;
  CDlgRendimientosTrabajo dlg(nullptr, 0);
  dlg.FijarEntorno({1, true, false, false});
  dlg.PonerCodigoSujeto(1);
  dlg.m_recibido[0].titular = marco::kSujetoDeclarante;
  dlg.m_recibido[0].importes[kIntegro] = 3000000.0;
  dlg.m_recibido[0].importes[kRetencion] = 450000.0;

  bool sinFoco = false;
  BloqueTrabajo copiaTecleada{};
  wxTheApp->CallAfter([&] {
    wxDialog* ventana = nullptr;
    EsperarA([&] { return (ventana = DialogoModal()) != nullptr; });
    if (ventana == nullptr) return;
    wxUIActionSimulator teclado;
    // Each key taken, with what it left for later, before the next one.
    const auto tecla = [&](int codigo) {
      teclado.Char(codigo);
      ::pruebas::Esperar(10);
    };
    const auto escribir = [&](const char* texto) {
      for (const char* c = texto; *c != '\0'; ++c) tecla(*c);
    };
    auto* titular = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(kIdTitular[1], ventana));
    if (titular == nullptr) return;
    ventana->Raise();
    titular->SetFocus();
    if (!EsperarA([&] { return IdDelFoco() == kIdTitular[1]; })) {
      sinFoco = true;
    } else {
      tecla('C');
      tecla(WXK_TAB);
      escribir("1800000");
      tecla(WXK_TAB);
      escribir("240000");
      tecla(WXK_TAB);
      wxWindow::FindWindowById(kIdTitular[2], ventana)->SetFocus();
      EsperarA([&] { return IdDelFoco() == kIdTitular[2]; });
      tecla('D');
      tecla(WXK_RETURN);
      escribir("1000000");
      tecla(WXK_RETURN);
      escribir("100000");
      tecla(WXK_RETURN);
      marco::ActualizarDatosHijos(ventana, 1);
      copiaTecleada = dlg.Copia();
    }
    teclado.Char(WXK_ESCAPE);
    EsperarA([&] { return DialogoModal() == nullptr; });
    if (DialogoModal() == ventana) ventana->EndModal(wxID_CANCEL);
  });
  dlg.DoModal();
  if (sinFoco) GTEST_SKIP() << "the display gives no keyboard focus";

  const BloqueTrabajo& copia = copiaTecleada;
  EXPECT_EQ(copia[0].titular, marco::kSujetoDeclarante);
  EXPECT_DOUBLE_EQ(copia[0].importes[kIntegro], 3000000.0);
  EXPECT_DOUBLE_EQ(copia[0].importes[kRetencion], 450000.0);
  EXPECT_EQ(copia[1].titular, marco::kSujetoConyuge);
  EXPECT_DOUBLE_EQ(copia[1].importes[kIntegro], 1800000.0);
  EXPECT_DOUBLE_EQ(copia[1].importes[kRetencion], 240000.0);
  EXPECT_DOUBLE_EQ(copia[1].importes[kValoracion], 0.0);
  EXPECT_EQ(copia[2].titular, marco::kSujetoDeclarante);
  EXPECT_DOUBLE_EQ(copia[2].importes[kIntegro], 1000000.0);
  EXPECT_DOUBLE_EQ(copia[2].importes[kRetencion], 100000.0);
  EXPECT_DOUBLE_EQ(copia[2].importes[kValoracion], 0.0);
}

}  // namespace
}  // namespace dialogos::prueba_teclado_rejilla
