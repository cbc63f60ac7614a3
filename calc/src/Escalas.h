// The two progressive scales of the 1999 liquidation, as the income-tax law gives them (Ley 40/1998, de 9 de
// diciembre, BOE-A-1998-28472): each row is the law's own line, "base liquidable hasta" (the band's lower bound),
// "cuota íntegra" (the quota at that bound) and "tipo aplicable" (the marginal rate in percent). The quotas are the
// law's too, and the compiler checks each against the bands below it (EscalaContinua): a bound or a rate changed
// alone stops the build instead of leaving a scale with a step in it.
#pragma once

#include <array>
#include <cstddef>

namespace ximardol {

struct TramoEscala {
  double limiteInferior;  // pesetas
  double cuotaEnLimite;   // pesetas
  double tipoMarginal;    // percent
};

// Lowest band first, as the law writes them; a base falls in the last band whose lower bound is at or below it.
using Escala = std::array<TramoEscala, 6>;

// The state's general scale: article 50.1 of the law ("Escala general del Impuesto").
inline constexpr Escala kEscalaGeneralEstatal{{
    {0.0, 0.0, 15.00},
    {600000.0, 90000.0, 20.17},
    {2100000.0, 392550.0, 23.57},
    {4100000.0, 863950.0, 31.48},
    {6600000.0, 1650950.0, 38.07},
    {11000000.0, 3326030.0, 39.60},
}};

// The regional or complementary scale: article 61.1 of the law ("Escala autonómica o complementaria"), applied to
// the same base for the regional part of the quota.
inline constexpr Escala kEscalaAutonomica{{
    {0.0, 0.0, 3.00},
    {600000.0, 18000.0, 3.83},
    {2100000.0, 75450.0, 4.73},
    {4100000.0, 170050.0, 5.72},
    {6600000.0, 313050.0, 6.93},
    {11000000.0, 617970.0, 8.40},
}};

// The quota of a band's whole width, worked out in whole pesetas and hundredths of a percent so that the check is
// exact: every band of both scales ends on a whole peseta.
constexpr double CuotaDelTramo(const TramoEscala& tramo, double limiteSuperior) {
  const long long ancho = static_cast<long long>(limiteSuperior - tramo.limiteInferior);
  const long long centesimas = static_cast<long long>(tramo.tipoMarginal * 100.0 + 0.5);
  return static_cast<double>(ancho * centesimas) / 10000.0;
}

// A scale starts at 0 with a quota of 0; its bounds and rates rise; and the quota the law states at each bound is
// the quota at the bound below plus that band's whole width at its rate.
constexpr bool EscalaContinua(const Escala& escala) {
  if (escala[0].limiteInferior != 0.0 || escala[0].cuotaEnLimite != 0.0 || escala[0].tipoMarginal <= 0.0) return false;
  for (std::size_t k = 1; k < escala.size(); ++k) {
    const TramoEscala& abajo = escala[k - 1];
    const TramoEscala& tramo = escala[k];
    if (tramo.limiteInferior <= abajo.limiteInferior || tramo.tipoMarginal <= abajo.tipoMarginal) return false;
    if (abajo.cuotaEnLimite + CuotaDelTramo(abajo, tramo.limiteInferior) != tramo.cuotaEnLimite) return false;
  }
  return true;
}

static_assert(EscalaContinua(kEscalaGeneralEstatal), "the state scale's quotas do not follow from its bands");
static_assert(EscalaContinua(kEscalaAutonomica), "the regional scale's quotas do not follow from its bands");

// The quota of a base by a scale; a negative base gives 0.
double AplicaEscala(const Escala& escala, double base);

}  // namespace ximardol
