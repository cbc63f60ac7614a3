// Every holder grid of the detail dialogs, as a kind: where the keyboard stands when the dialog opens and after a
// holder is emptied. A couple's entries (the declarant's and the spouse's, a figure in every amount), then the
// person's keys: Backspace on an entry's holder, Tab, and a digit at once. The entry goes, the others move up with
// their figures, and the digit lands where it changes nothing stored (a free entry's holder, where it is no holder),
// never on another entry's amount, whose text the focus selects. The dialog opens there too: on the first free
// entry's holder, never on the last entry's amount.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "DialogoPrueba.h"
#include "dialogs/DlgCapitalInmobiliario.h"
#include "dialogs/DlgDeduccionesTitulares.h"
#include "dialogs/DlgDetallesTitular.h"
#include "dialogs/DlgDividendos.h"
#include "dialogs/DlgImportesConjuntos.h"
#include "dialogs/DlgImputaciones.h"
#include "dialogs/DlgIngresosRetenciones.h"
#include "dialogs/DlgInteresesDemora.h"
#include "dialogs/DlgPremios.h"
#include "dialogs/DlgReduccionesTransitorias.h"
#include "dialogs/DlgRendimientosTrabajo.h"
#include "dialogs/DlgRentasImputadas.h"
#include "dialogs/DlgReservaCanarias.h"
#include "dialogs/DlgSaldosPendientes.h"
#include "framework/MensajeGuion.h"

namespace dialogos::prueba_rejillas_titulares {
namespace {

// The entries given: up to four, the declarant's and the spouse's by turns.
constexpr int kMaxEntradasPrueba = 4;

// Fills the first `n` entries the dialog receives, each with a figure in every amount.
template <typename TDialogo>
void Llenar(TDialogo& dlg, int n) {
  for (int e = 0; e < n; ++e) {
    const std::uint8_t titular = e % 2 == 0 ? marco::kSujetoDeclarante : marco::kSujetoConyuge;
    auto& entrada = dlg.m_recibido[static_cast<std::size_t>(e)];
    entrada.titular = titular;
    if constexpr (std::is_base_of_v<CDlgImportesTitulares, TDialogo>) {
      for (int i = 0; i < dlg.Importes(); ++i) entrada.importes[static_cast<std::size_t>(i)] = 1000.0 * (e + 1) + i;
    } else {
      entrada.importes[kIntegro] = 1000000.0 * (e + 1);
      entrada.importes[kRetencion] = 100000.0 * (e + 1);
    }
  }
}

// What the grid shows of an entry: its cells' texts, field by field.
std::vector<std::string> Celdas(const marco::CTemplateDlgTitulares& dlg, const marco::CControlesSimulados& v, int e) {
  std::vector<std::string> textos;
  for (int campo = 0; campo < dlg.Campos(); ++campo) textos.push_back(v.Texto(dlg.IdControl(campo, e)));
  return textos;
}

// Where a digit typed changes nothing: a free entry's holder field, or a control that is no field.
::testing::AssertionResult DondeUnDigitoNoCambiaNada(const marco::CTemplateDlgTitulares& dlg,
                                                    const marco::CControlesSimulados& v) {
  const std::optional<int> foco = v.FocoActual();
  if (!foco) return ::testing::AssertionFailure() << "no control has the keyboard";
  const int entrada = dlg.EntradaDeControl(*foco);
  if (entrada < 0) {
    if (v.EsEdicion(*foco)) return ::testing::AssertionFailure() << "the keyboard is on field " << *foco;
    return ::testing::AssertionSuccess();
  }
  if (dlg.FilaDeControl(*foco) != 0 || dlg.TitularDeEntrada(entrada) != 0) {
    return ::testing::AssertionFailure() << "the keyboard is on field " << dlg.FilaDeControl(*foco) << " of entry "
                                         << entrada << ", which shows \"" << v.Texto(*foco) << "\"";
  }
  return ::testing::AssertionSuccess();
}

template <typename TDialogo>
void ComprobarRejilla(const char* nombre) {
  SCOPED_TRACE(nombre);
  // The dialog opens where a digit changes nothing.
  {
    marco::CGuionMensajes guion({}, marco::kBotonContinuar);
    pruebas::SDialogoSimulado<TDialogo> d({1, true, false, false});
    const int n = std::min(kMaxEntradasPrueba, d.dlg.Entradas() - 1);
    Llenar(d.dlg, n);
    d.Abrir();
    EXPECT_TRUE(DondeUnDigitoNoCambiaNada(d.dlg, d.v)) << "as it opens";
    // A grid whose holders are typed opens on the first free one.
    if (d.dlg.CampoAbierto(d.dlg.IdControl(0, n))) {
      EXPECT_EQ(d.v.FocoActual(), std::optional<int>(d.dlg.IdControl(0, n))) << "as it opens";
    }
  }
  // The last entry's holder emptied, and a middle one's.
  const int n = std::min(kMaxEntradasPrueba, TDialogo(nullptr).Entradas());
  for (const int vaciada : {n - 1, std::max(n - 3, 0)}) {
    SCOPED_TRACE("entry " + std::to_string(vaciada) + " of " + std::to_string(n) + " emptied");
    marco::CGuionMensajes guion({}, marco::kBotonContinuar);
    pruebas::SDialogoSimulado<TDialogo> d({1, true, false, false});
    Llenar(d.dlg, n);
    d.Abrir();
    const int titular = d.dlg.IdControl(0, vaciada);
    // A grid whose holders come from another dialog (the housing accounts) has none to empty.
    if (!d.dlg.CampoAbierto(titular)) continue;
    // The person goes through a figure (a field left computes what the dialog computes from the figures), then
    // clicks the holder.
    d.v.Enfocar(d.dlg.IdControl(1, 0));
    d.v.Enfocar(titular);
    ASSERT_EQ(d.v.FocoActual(), std::optional<int>(titular));
    std::vector<std::vector<std::string>> quedan;
    for (int e = 0; e < n; ++e) {
      if (e != vaciada) quedan.push_back(Celdas(d.dlg, d.v, e));
    }
    d.v.Teclear(titular, "\b");
    d.v.Notificar(titular, marco::kAvisoTabulador);
    d.v.Caracter(marco::kCaracterTab);
    EXPECT_TRUE(DondeUnDigitoNoCambiaNada(d.dlg, d.v)) << "after Backspace and Tab";
    const auto comprobar = [&](const char* cuando) {
      for (std::size_t e = 0; e < quedan.size(); ++e) {
        EXPECT_EQ(Celdas(d.dlg, d.v, static_cast<int>(e)), quedan[e]) << cuando << ", entry " << e;
      }
      EXPECT_EQ(d.dlg.TitularDeEntrada(n - 1), 0) << cuando;
    };
    comprobar("after Backspace and Tab");
    if (const std::optional<int> foco = d.v.FocoActual(); foco && d.v.EsEdicion(*foco)) {
      d.v.Teclear(*foco, "5");
      d.v.Notificar(*foco, marco::kAvisoTabulador);
      d.v.Caracter(marco::kCaracterTab);
      comprobar("after the digit");
    }
  }
}

TEST(RejillasTitulares, TrasVaciarUnTitularYAlAbrirUnDigitoNoCambiaNingunaCifra) {
  ComprobarRejilla<CDlgRendimientosTrabajo>("work income");
  ComprobarRejilla<CDlgCapitalInmobiliario>("real-estate capital");
  ComprobarRejilla<CDlgDividendos>("dividends");
  ComprobarRejilla<CDlgSegurosVida>("life insurance");
  ComprobarRejilla<CDlgCesionCapitales>("interest: capital lent to others");
  ComprobarRejilla<CDlgRentasImputadas>("imputed real-estate income");
  ComprobarRejilla<CDlgPagosArrendamiento>("rental payments on account");
  ComprobarRejilla<CDlgPremiosEspecie>("prizes in kind");
  ComprobarRejilla<CDlgPremiosMetalico>("prizes in cash");
  ComprobarRejilla<CDlgInteresesDemora>("late-payment interest");
  ComprobarRejilla<CDlgReservaCanariasRendimientos>("Canary reserve, returns");
  ComprobarRejilla<CDlgDotacionCanarias>("Canary reserve, allocation");
  ComprobarRejilla<CDlgReservaCanariasMaterializada>("Canary reserve, invested");
  ComprobarRejilla<CDlgSaldos1994>("balances of 1994");
  ComprobarRejilla<CDlgSaldosCartuja>("balances of the Cartuja");
  ComprobarRejilla<CDlgSaldos9798>("balances of 1997 and 1998");
  ComprobarRejilla<CDlgSaldosPendientes>("pending balances");
  ComprobarRejilla<CDlgInvestigacionDesarrollo>("research and development");
  ComprobarRejilla<CDlgFormacionProfesional>("professional training");
  ComprobarRejilla<CDlgInversionProduccion>("investment in film production");
  ComprobarRejilla<CDlgInversionTitular>("investment by holder");
  ComprobarRejilla<CDlgSueloRustico>("rustic land");
  ComprobarRejilla<CDlgFundaciones>("foundations");
  ComprobarRejilla<CDlgEstudiosUniversitarios>("university studies");
  ComprobarRejilla<CDlgCuentasVivienda>("housing accounts");
  ComprobarRejilla<CDlgInversionVivienda>("housing investment");
  ComprobarRejilla<CDlgCompensacionVivienda>("housing compensation");
  ComprobarRejilla<CDlgModalidadID>("research modality");
  ComprobarRejilla<CDlgObrasMinusvalidos>("works for the disabled");
  ComprobarRejilla<CDlgImportesTitular>("amounts by holder");
  ComprobarRejilla<CDlgTransparenciaFiscal>("international fiscal transparency");
  ComprobarRejilla<CDlgConservacionPatrimonio>("heritage conservation");
  ComprobarRejilla<CDlgCantidadesTitular>("quantities by holder");
  ComprobarRejilla<CDlgTransparenciaFiscal2>("fiscal transparency");
  ComprobarRejilla<CDlgDeduccionDobleImposicion>("double taxation");
  ComprobarRejilla<CDlgDevolucionesAcordadas>("agreed refunds");
  ComprobarRejilla<CDlgCeutaMelilla>("Ceuta and Melilla");
  ComprobarRejilla<CDlgRentasExtranjero>("foreign income");
  ComprobarRejilla<CDlgReduccionesTransitorias>("transitional reductions");
}

}  // namespace
}  // namespace dialogos::prueba_rejillas_titulares
