// Fields of RegApartadoF4 (section F totals),
// by offset from the start of the block.
// One line per field, in offset order; each section adds here the fields it reads or writes.
#pragma once

#include "ximardol/Acceso.h"

namespace ximardol::ApartadoF4 {

// Member arrays.
inline constexpr CampoMiembro<RegApartadoF4> GananciasGrupo1{0};
inline constexpr CampoMiembro<RegApartadoF4> PerdidasGrupo1{40};
inline constexpr CampoMiembro<RegApartadoF4> PerdidaNetaGrupo1{80};
inline constexpr CampoMiembro<RegApartadoF4> GananciasGrupo2{120};
inline constexpr CampoMiembro<RegApartadoF4> PerdidasGrupo2{160};
inline constexpr CampoMiembro<RegApartadoF4> PerdidaNetaGrupo2{200};
// The row of the balances of earlier years (one row of 48 bytes): member code, then five amounts.
inline constexpr Filas<RegApartadoF4> FilaSaldos{240, 48, 1};
inline constexpr auto CodigoMiembroSaldos = FilaSaldos.Columna<std::uint8_t>(0);
inline constexpr Columna<RegApartadoF4, double> SaldosAnteriores{248, 8, 5};

}  // namespace ximardol::ApartadoF4
