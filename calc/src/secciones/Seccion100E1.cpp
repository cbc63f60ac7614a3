// Calculos100E1: section E. Instance 1 block E1, instance 2 block E2 (deductions limited by the average tax rate,
// run once more after the liquidation because it reads its results), instance 3 block E3, instance 5 blocks E4
// and E5.
//
// Writes the section's own blocks, RegBaseImponible and RegResultados; reads RegLiquidacion.
#include <array>
#include <cstddef>
#include <cstdint>

#include "Ayudas.h"
#include "ximardol/bloques/RegApartadoE1.h"
#include "ximardol/bloques/RegApartadoE2.h"
#include "ximardol/bloques/RegApartadoE3.h"
#include "ximardol/bloques/RegApartadoE4.h"
#include "ximardol/bloques/RegApartadoE5.h"
#include "ximardol/bloques/RegBaseImponible.h"
#include "ximardol/bloques/RegLiquidacion.h"
#include "ximardol/bloques/RegResultados.h"
#include "RepartoFilas.h"

namespace ximardol {
namespace {

// Instance 1 groups the fixed rows of E1 by their member code and writes the grouped amounts into
// the base's E1 field. E1 itself is only read.
void CalculaE1(const RegApartadoE1* e1, RegBaseImponible* baseImponible) {
  Escribe(baseImponible, BaseImponible::ApartadoE1,
          RepartirFilasFijas<ApartadoE1::CodigoMiembro, ApartadoE1::Importe>(e1));
}

void CalculaE3(RegApartadoE3* e3, RegBaseImponible* baseImponible) {
  // Each row's difference is stored in the block first, because the grouping below reads the
  // Diferencia column. Swapping the two steps would group stale values. Example: Importe1 500 and
  // Importe2 120 give Diferencia 380.
  for (std::size_t fila = 0; fila < ApartadoE3::CodigoMiembro.cuantos; ++fila) {
    Escribe(e3, ApartadoE3::Diferencia, fila,
            Lee(e3, ApartadoE3::Importe1, fila) - Lee(e3, ApartadoE3::Importe2, fila));
  }
  Escribe(baseImponible, BaseImponible::ApartadoE3,
          RepartirFilasFijas<ApartadoE3::CodigoMiembro, ApartadoE3::Diferencia>(e3));
}

void CalculaE4E5(const RegApartadoE4* e4, RegApartadoE5* e5, RegBaseImponible* baseImponible,
                 RegResultados* resultados) {
  // E4 is one member-coded entry, so each of its three amounts goes to RepartirImportes as a
  // one-pair list under the same code.
  const int codigo = Lee(e4, ApartadoE4::CodigoMiembro);
  Escribe(baseImponible, BaseImponible::ApartadoE4, RepartirImportes({{codigo, Lee(e4, ApartadoE4::Rendimiento)}}));
  Escribe(resultados, Resultados::DeduccionApartadoE4, RepartirImportes({{codigo, Lee(e4, ApartadoE4::Deduccion)}}));
  Escribe(resultados, Resultados::PagosApartadoE4, RepartirImportes({{codigo, Lee(e4, ApartadoE4::Pagos)}}));

  for (std::size_t fila = 0; fila < ApartadoE5::CodigoMiembro.cuantos; ++fila) {
    Escribe(e5, ApartadoE5::CopiaImporte1, fila, Lee(e5, ApartadoE5::Importe1, fila));
    Escribe(e5, ApartadoE5::CopiaImporte2, fila, Lee(e5, ApartadoE5::Importe2, fila));
    Escribe(e5, ApartadoE5::CopiaImporte3, fila, Lee(e5, ApartadoE5::Importe3, fila));
  }
  Escribe(baseImponible, BaseImponible::ApartadoE5,
          RepartirFilasFijas<ApartadoE5::CodigoMiembro, ApartadoE5::CopiaImporte3>(e5));
}

std::uint8_t MarcaDe(const RegApartadoE2* e2, std::size_t indicador) {
  // An indicator byte equal to 1 gives the mark 'X'; any other value gives a blank.
  return Lee(e2, ApartadoE2::Indicadores, indicador) == 1 ? 'X' : ' ';
}

// Slot k of a member array: only its double is read, not the whole array.
template <typename Bloque>
double Slot(const Bloque* bloque, CampoMiembro<Bloque> campo, std::size_t k) {
  // The slot's byte offset is the field's start plus k doubles. With 8-byte doubles, k = 2 reads
  // 16 bytes past the start.
  return LeeEn<double>(bloque, campo.desplazamiento + k * sizeof(double));
}

// Block E2: the limits of the rows' deductions by the average tax rate of the family total and of the row's member.
class CLimitesE2 {
 public:
  // The object only holds pointers and reads through them on every query. The three blocks must
  // outlive it, and their values are taken as they stand at each call.
  CLimitesE2(const RegBaseImponible* baseImponible, const RegResultados* resultados,
             const RegLiquidacion* liquidacion)
      : baseImponible_(baseImponible), resultados_(resultados), liquidacion_(liquidacion) {}

  // The average rate of slot k, cut to four decimals; 0 when the slot has no base or quota to take it from.
  double Tipo(std::size_t k) const {
    const double base = Slot(liquidacion_, Liquidacion::BaseLiquidableGeneral, k);
    // The negated test sends a NaN base to 0 too, not only a zero or negative one.
    if (!(base > 0.0)) return 0.0;
    const double d = Slot(resultados_, Resultados::CuotaLiquida, k) - Slot(resultados_, Resultados::AdmitidosM5, k) -
                     Slot(resultados_, Resultados::Deduccion10PorCiento, k) -
                     Slot(resultados_, Resultados::DeduccionFilas72, k);
    const double cuotaTotal = Slot(liquidacion_, Liquidacion::CuotaTotal, k);
    const double general = Slot(baseImponible_, BaseImponible::GananciasNetasGrupo1, k) +
                           Slot(baseImponible_, BaseImponible::SumaPartesGenerales, k);
    if (!(d >= 0.0) || cuotaTotal == 0.0 || general == 0.0) return 0.0;
    // Without a special base, the rate is d over the general liquidable base. Example: d 1500 and
    // base 10000 give 0.15.
    if (Slot(baseImponible_, BaseImponible::BaseEspecialLiquidable, k) == 0.0) return TruncEnLinea(d / base, 4);
    const double cuotasEscala = Slot(liquidacion_, Liquidacion::Cuota2DosPiezas, k) +
                                Slot(liquidacion_, Liquidacion::Cuota2UnaPieza, k) +
                                Slot(liquidacion_, Liquidacion::Cuota1DosPiezas, k) +
                                Slot(liquidacion_, Liquidacion::Cuota1UnaPieza, k);
    // With a special base, d is scaled by the scale quotas' share of the total quota. Example:
    // quotas 3000, total 4000, d 1500 and base 10000 give 3000*1500/(10000*4000) = 0.1125.
    return TruncEnLinea(cuotasEscala * d / (base * cuotaTotal), 4);
  }

  // The part of the general base to liquidate that the row's income stands for in slot k, at most that base.
  double Parte(std::size_t k, double renta) const {
    double base = Slot(baseImponible_, BaseImponible::GananciasNetasGrupo1, k) +
                  Slot(baseImponible_, BaseImponible::ApartadoE5, k) +
                  Slot(baseImponible_, BaseImponible::ApartadoE4, k) +
                  Slot(baseImponible_, BaseImponible::ApartadoE3, k) +
                  Slot(baseImponible_, BaseImponible::ApartadoE1, k);
    // The incomes of the base, each raised to 0, as they stand before this call (the E2 income too): the rows write
    // nothing of the base, so each is read here, only in the slot wanted.
    for (const CampoMiembro<RegBaseImponible>& grupo : GruposRenta) {
      base += ElevadoACero(Slot(baseImponible_, grupo, k));
    }
    // ActividadD3 is taken off as read, with no raising to 0.
    base -= Slot(baseImponible_, BaseImponible::ActividadD3, k);
    const double liquidable = Slot(liquidacion_, Liquidacion::BaseLiquidableGeneral, k);
    // Example: renta 2000, liquidable 12000 and base 24000 give 1000. A base of 0 or less gives 0
    // rather than dividing by it.
    const double parte = base > 0.0 ? Redondea(renta * liquidable / base) : 0.0;
    // The cap matters when the row's income exceeds the computed base. Example: renta 30000
    // against a base of 24000 would give 15000, which is cut to 12000.
    return parte > liquidable ? liquidable : parte;
  }

 private:
  const RegBaseImponible* baseImponible_;
  const RegResultados* resultados_;
  const RegLiquidacion* liquidacion_;

  static constexpr std::array<CampoMiembro<RegBaseImponible>, 8> GruposRenta{
      BaseImponible::TrabajoNeto, BaseImponible::InmobiliarioNeto, BaseImponible::MobiliarioNeto,
      BaseImponible::ActividadD1, BaseImponible::ActividadD2,      BaseImponible::ActividadD4,
      BaseImponible::AgrariaRendimientoFinal, BaseImponible::ApartadoE2Ingresos};
};

bool CuentaFila(const RegApartadoE2* e2, std::size_t fila) {
  const char clase = Lee(e2, ApartadoE2::Clase, fila);
  const std::uint8_t marca = Lee(e2, ApartadoE2::Marca, fila);
  const std::uint8_t codigo = Lee(e2, ApartadoE2::CodigoMiembro, fila);
  // A row counts when its class is '1', or when its class is '2' or '3' with a mark of 0 or a
  // blank. So class '2' marked 'X' is left out.
  const bool cuentaClase = clase == '1' || ((marca == 0 || marca == ' ') && (clase == '2' || clase == '3'));
  // A code past the last person has no slot of its own: the row does not count.
  return cuentaClase && codigo >= Sujeto::UnidadFamiliar && codigo <= Sujeto::SegundoHijo;
}

void CalculaE2(RegApartadoE2* e2, RegBaseImponible* baseImponible, RegResultados* resultados,
               const RegLiquidacion* liquidacion) {
  // Each indicator 0 to 3 sets both its A and B mark fields from the same byte.
  Escribe(e2, ApartadoE2::MarcaIndicador1A, MarcaDe(e2, 0));
  Escribe(e2, ApartadoE2::MarcaIndicador1B, MarcaDe(e2, 0));
  Escribe(e2, ApartadoE2::MarcaIndicador2A, MarcaDe(e2, 1));
  Escribe(e2, ApartadoE2::MarcaIndicador2B, MarcaDe(e2, 1));
  Escribe(e2, ApartadoE2::MarcaIndicador3A, MarcaDe(e2, 2));
  Escribe(e2, ApartadoE2::MarcaIndicador3B, MarcaDe(e2, 2));
  Escribe(e2, ApartadoE2::MarcaIndicador4A, MarcaDe(e2, 3));
  Escribe(e2, ApartadoE2::MarcaIndicador4B, MarcaDe(e2, 3));

  const CLimitesE2 limites(baseImponible, resultados, liquidacion);
  // These are per-slot sums of the deductions of rows whose limit was lowered. Slot 0 gathers the
  // family-total cuts and slot s the member's cuts.
  ImportesMiembro excesos{};
  for (std::size_t fila = 0; fila < ApartadoE2::Deducciones.cuantas; ++fila) {
    // Copies and starting limits are written for every row before the CuentaFila test. Rows that
    // do not count therefore keep Importe112 plus Importe120 as both limits.
    Escribe(e2, ApartadoE2::CopiaImporte48, fila, Lee(e2, ApartadoE2::Importe48, fila));
    Escribe(e2, ApartadoE2::CopiaImporte112, fila, Lee(e2, ApartadoE2::Importe112, fila));
    Escribe(e2, ApartadoE2::CopiaImporte120, fila, Lee(e2, ApartadoE2::Importe120, fila));
    const double inicial = Lee(e2, ApartadoE2::Importe112, fila) + Lee(e2, ApartadoE2::Importe120, fila);
    Escribe(e2, ApartadoE2::LimiteMiembro, fila, inicial);
    Escribe(e2, ApartadoE2::LimiteTotal, fila, inicial);
    if (!CuentaFila(e2, fila)) continue;

    const std::size_t s = Lee(e2, ApartadoE2::CodigoMiembro, fila) - 1u;
    const double renta = Lee(e2, ApartadoE2::Renta, fila);
    // A limit is the row's part of the liquidable base times the average rate. Example: a part of
    // 1000 at rate 0.15 gives 150.
    const double limiteMiembro = limites.Parte(s, renta) * limites.Tipo(s);
    const double limiteTotal = limites.Parte(0, renta) * limites.Tipo(0);
    const double limiteFila = Lee(e2, ApartadoE2::Limite, fila);
    const double deduccion = ElevadoACero(Lee(e2, ApartadoE2::Deduccion, fila));
    // A new limit replaces the stored one only when it is below both the row's declared limit and
    // the stored value. Only then is the row's deduction, raised to 0, added to the excess.
    // Example: limit 150, declared 400 and stored 500 store 150.
    if (limiteMiembro < limiteFila && limiteMiembro < Lee(e2, ApartadoE2::LimiteMiembro, fila)) {
      Escribe(e2, ApartadoE2::LimiteMiembro, fila, limiteMiembro);
      excesos[s] += deduccion;
    }
    if (limiteTotal < limiteFila && limiteTotal < Lee(e2, ApartadoE2::LimiteTotal, fila)) {
      Escribe(e2, ApartadoE2::LimiteTotal, fila, limiteTotal);
      excesos[0] += deduccion;
    }
  }
  Escribe(resultados, Resultados::ExcesosApartadoE2, excesos);

  // One pass groups the rows by member: grupos[0] sums Renta and grupos[1] sums LimiteMiembro.
  const auto grupos = RepartirFilasJuntas<ApartadoE2::CodigoMiembro, ApartadoE2::Renta, ApartadoE2::LimiteMiembro>(e2);
  Escribe(baseImponible, BaseImponible::ApartadoE2Ingresos, grupos[0]);
  ImportesMiembro limitesFilas = grupos[1];
  // Slot 0 is rebuilt as the sum of LimiteTotal over all rows, counted or not, in place of the
  // grouped member limits.
  limitesFilas[0] = 0.0;
  for (std::size_t fila = 0; fila < ApartadoE2::Deducciones.cuantas; ++fila) {
    limitesFilas[0] += Lee(e2, ApartadoE2::LimiteTotal, fila);
  }
  Escribe(resultados, Resultados::LimitesApartadoE2, limitesFilas);
}

}  // namespace
}  // namespace ximardol

extern "C" int Calculos100E1(RegApartadoE1* apartadoE1, RegApartadoE2* apartadoE2, RegApartadoE3* apartadoE3,
    RegApartadoE4* apartadoE4, RegApartadoE5* apartadoE5, RegBaseImponible* baseImponible, RegResultados* resultados,
    RegLiquidacion* liquidacion, int instancia) {
  using namespace ximardol;
  // Without the base block nothing runs. Each instance also needs its own blocks non-null,
  // instances other than 1, 2, 3 and 5 write nothing, and the result is 0 in every case.
  if (baseImponible == nullptr) return 0;
  switch (instancia) {
    case 1:
      if (apartadoE1 != nullptr) CalculaE1(apartadoE1, baseImponible);
      break;
    case 2:
      if (apartadoE2 != nullptr && resultados != nullptr && liquidacion != nullptr) {
        CalculaE2(apartadoE2, baseImponible, resultados, liquidacion);
      }
      break;
    case 3:
      if (apartadoE3 != nullptr) CalculaE3(apartadoE3, baseImponible);
      break;
    case 5:
      if (apartadoE4 != nullptr && apartadoE5 != nullptr && resultados != nullptr) {
        CalculaE4E5(apartadoE4, apartadoE5, baseImponible, resultados);
      }
      break;
    default:
      break;
  }
  return 0;
}
