// The general base to liquidate: the general base after the minimum, less the pension-plan reductions and a third
// limited reduction. Reads RegApartadoI; writes RegApartadoK, RegBaseImponible, RegLiquidacion and RegApartadoL.
#include <array>
#include <cstddef>

#include "Ayudas.h"
#include "ximardol/bloques/RegApartadoI.h"
#include "ximardol/bloques/RegApartadoK.h"
#include "ximardol/bloques/RegApartadoL.h"
#include "ximardol/bloques/RegBaseImponible.h"
#include "ximardol/bloques/RegLiquidacion.h"

// Returns 0 whether it computes or skips, so a caller cannot tell from the result whether anything
// was written.
extern "C" int Calculos100K(RegApartadoK* apartadoK, RegBaseImponible* baseImponible, RegLiquidacion* liquidacion,
                            RegApartadoL* apartadoL, RegApartadoI* apartadoI, int /*instancia*/) {
  using namespace ximardol;
  namespace BI = BaseImponible;
  // All five blocks are needed, and a single null pointer skips every write of this step.
  if (apartadoK == nullptr || baseImponible == nullptr || liquidacion == nullptr || apartadoL == nullptr ||
      apartadoI == nullptr) {
    return 0;
  }
  const ImportesMiembro planes = Lee(baseImponible, BI::PlanesPensionesPrimeraClase) +
                                 Lee(baseImponible, BI::PlanesPensionesSegundaClase) +
                                 Lee(baseImponible, BI::PlanesPensionesTerceraClase);
  Escribe(apartadoK, ApartadoK::ReduccionesPlanesPensiones, planes);
  // This value is not floored. For example, a base of 1,000,000 with plans of 1,200,000 leaves
  // -200,000.
  const ImportesMiembro general = Lee(baseImponible, BI::BaseGeneralTrasMinimo) - planes;
  Escribe(apartadoK, ApartadoK::BaseGeneralTrasPlanes, general);

  // At most the general base left, and never negative.
  ImportesMiembro tercera = RepartirImportes(
      {{Lee(baseImponible, BI::CodigoTerceraReduccion, 0), Lee(baseImponible, BI::ImporteTerceraReduccion, 0)},
       {Lee(baseImponible, BI::CodigoTerceraReduccion, 1), Lee(baseImponible, BI::ImporteTerceraReduccion, 1)}});
  std::array<Cota, 5> techo{};
  std::array<Cota, 5> suelo{};
  for (std::size_t i = 0; i < techo.size(); ++i) {
    techo[i] = {general[i], CotaSuperior};
    suelo[i] = {0.0, CotaInferior};
  }
  // The ceiling is applied before the floor. Where the general base is negative, the floor then
  // wins and the reduction ends at 0 rather than at the negative ceiling.
  AcotaImportes(tercera, techo);
  AcotaImportes(tercera, suelo);
  Escribe(baseImponible, BI::TerceraReduccion, tercera);

  // The result is negative only where the general base is already negative, because the third
  // reduction is then 0. A base of -200,000 gives -200,000 here and 200,000 in the negative field.
  const ImportesMiembro liquidable = general - tercera;
  Escribe(liquidacion, Liquidacion::BaseLiquidableGeneral, liquidable);
  ImportesMiembro negativa{};
  for (std::size_t i = 0; i < negativa.size(); ++i) {
    if (liquidable[i] < 0.0) negativa[i] = -liquidable[i];
  }
  Escribe(apartadoL, ApartadoL::BaseLiquidableNegativa, negativa);

  // The special base is copied unchanged, and the total below adds it even to a negative general
  // base.
  const ImportesMiembro especial = Lee(apartadoI, ApartadoI::BaseEspecialTrasMinimo);
  Escribe(baseImponible, BI::BaseEspecialLiquidable, especial);
  Escribe(apartadoK, ApartadoK::SumaBasesLiquidables, liquidable + especial);
  return 0;
}
