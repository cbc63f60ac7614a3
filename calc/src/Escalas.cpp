// The two progressive scales of the liquidation (their rows: Escalas.h) and the maximum pension-plan reduction by
// year of birth.
#include "Escalas.h"

#include <array>

#include "Ayudas.h"

namespace ximardol {

double AplicaEscala(const Escala& escala, double base) {
  for (auto tramo = escala.rbegin(); tramo != escala.rend(); ++tramo) {
    if (tramo->limiteInferior <= base) {
      return (base - tramo->limiteInferior) * tramo->tipoMarginal * 0.01 + tramo->cuotaEnLimite;
    }
  }
  return 0.0;
}

namespace {

// From 1934 to 1947: 2,200,000 falling to 1,100,000 in 13 equal steps, each rounded to a whole unit.
constexpr int PrimerAnioPlanPensiones = 1934;
constexpr int UltimoAnioPlanPensiones = 1947;
constexpr std::array<double, 14> CuantiaMaximaPlanPensiones{
    2200000.0, 2115385.0, 2030769.0, 1946154.0, 1861538.0, 1776923.0, 1692308.0,
    1607692.0, 1523077.0, 1438462.0, 1353846.0, 1269231.0, 1184615.0, 1100000.0,
};

}  // namespace

double AplicaEscala1(double base) { return AplicaEscala(kEscalaGeneralEstatal, base); }

double AplicaEscala2(double base) { return AplicaEscala(kEscalaAutonomica, base); }

}  // namespace ximardol

extern "C" double DameCuantiaMaximaPlanPensiones(int anioNacimiento) {
  using namespace ximardol;
  int anio = anioNacimiento;
  if (anio < PrimerAnioPlanPensiones) anio = PrimerAnioPlanPensiones;
  if (anio > UltimoAnioPlanPensiones) anio = UltimoAnioPlanPensiones;
  return CuantiaMaximaPlanPensiones[static_cast<std::size_t>(anio - PrimerAnioPlanPensiones)];
}
