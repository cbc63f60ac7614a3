/*
 * Shows the dividends dialog: six entries, each with a holder and five amounts, whose control ids
 * are listed field by field. ComprobarEntradas checks every entry against a table of tests, each
 * naming a message code and the field it concerns, and leaves the evaluation to
 * ComprobarPorEntrada.
 */
#include "dialogs/DlgDividendos.h"

#include <vector>

#include "framework/Utilidades.h"

namespace dialogos {

namespace {

// Control ids, field by field (holder, then the five amounts), entries 1 to 6 top to bottom.
const std::vector<int> kIdsDividendos = {
    1273, 1284, 1295, 1309, 1319, 1325,  // holder
    1383, 1385, 1387, 1388, 1389, 1390,  // gross
    1391, 1392, 1393, 1394, 1395, 1416,  // to include
    1342, 1345, 1348, 1352, 1355, 1378,  // withheld
    1397, 1401, 1404, 1408, 1412, 1420,  // expenses
    1396, 1400, 1403, 1407, 1411, 1419,  // deduction
};

// Field 0 is the holder, so amount field n is read from importes[n - 1].
double ImpDividendos(const SEntradaTitular& e, int campo) { return e.importes[static_cast<std::size_t>(campo - 1)]; }

}  // namespace

CDlgDividendos::CDlgDividendos(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(kRecursoDividendos, padre, segundoParametro, kImportesDividendos, kIdsDividendos,
                            kIdAyudaTitularLineas, kAyudaDividendos) {
  Plantilla() = PlantillaLineasTitulares("(C1) DIVIDENDOS Y SIMILARES", kIdsDividendos,
                                         {"Titular", "\xCDntegro percibido", "Importe a computar", "Retenciones",
                                          "Gastos Adm\xF3n. \ny Dep\xF3sito", "Deducci\xF3n en cuota"},
                                         {}, true);
}

int CDlgDividendos::ComprobarEntradas() {
  static constexpr SPrueba kPruebas[] = {
      {[](const SEntradaTitular& e) {
         return ImpDividendos(e, kDivIntegro) == 0.0 && ImpDividendos(e, kDivComputar) != 0.0;
       },
       "100R144", true, kDivComputar},
      {[](const SEntradaTitular& e) { return ImpDividendos(e, kDivComputar) < ImpDividendos(e, kDivIntegro); },
       "100R145", true, kDivComputar},
      {[](const SEntradaTitular& e) {
         // The amount to include may exceed 1.4 times the gross amount by at most 100: a gross of
         // 1000 allows up to 1500.
         return ImpDividendos(e, kDivComputar) > 1.4 * ImpDividendos(e, kDivIntegro) + 100.0;
       },
       "100R146", true, kDivComputar},
      {[](const SEntradaTitular& e) {
         // The deduction may reach 40% of the gross amount plus 100: a gross of 1000 allows up to
         // 500.
         return ImpDividendos(e, kDivDeduccion) > 0.4 * ImpDividendos(e, kDivIntegro) + 100.0;
       },
       "100V144", true, kDivDeduccion},
      // The deduction goes with the excess of the amount to include over the gross amount.
      {[](const SEntradaTitular& e) {
         const double g = ImpDividendos(e, kDivIntegro);
         const double a = ImpDividendos(e, kDivComputar);
         const double d = ImpDividendos(e, kDivDeduccion);
         // This flags a deduction above the excess plus 10, or an excess with no deduction at all.
         // With a gross of 1000 and 1400 to include, a deduction of 410 passes and 411 fails.
         return a - g + 10.0 < d || (a > g && d == 0.0);
       },
       "100V128", false, kDivDeduccion},
      {[](const SEntradaTitular& e) {
         // This flags a gross amount with no withholding.
         return ImpDividendos(e, kDivIntegro) != 0.0 && ImpDividendos(e, kDivRetenciones) == 0.0;
       },
       "100V129", false, kDivRetenciones},
      {[](const SEntradaTitular& e) {
         // The withholding limit is rounded before the comparison: a gross of 1000 gives 350.
         return ImpDividendos(e, kDivRetenciones) > marco::Redondear(0.25 * ImpDividendos(e, kDivIntegro) + 100.0);
       },
       "100V130", false, kDivRetenciones},
  };
  return ComprobarPorEntrada(kPruebas);
}

}  // namespace dialogos
