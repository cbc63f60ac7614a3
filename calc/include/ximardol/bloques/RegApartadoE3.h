// Fields of RegApartadoE3 (section E, block 3),
// by offset from the start of the block.
// One line per field, in offset order; each section adds here the fields it reads or writes.
#pragma once

#include "ximardol/Acceso.h"

namespace ximardol::ApartadoE3 {
// Three rows of 56 bytes from the block's start, each opening with the grouping's tax number (the page's rows). The
// fields below were described from the member code at 24 on; they are the rows' columns all the same.
inline constexpr Filas<RegApartadoE3> Agrupaciones{0, 56, 3};
inline constexpr Columna<RegApartadoE3, std::uint8_t> CodigoMiembro{24, 56, 3};
inline constexpr auto MarcaClave1 = Agrupaciones.Columna<std::uint8_t>(25);  // the two marks exclude each other
inline constexpr auto MarcaClave2 = Agrupaciones.Columna<std::uint8_t>(26);
inline constexpr Columna<RegApartadoE3, double> Importe1{32, 56, 3};
inline constexpr Columna<RegApartadoE3, double> Importe2{40, 56, 3};
inline constexpr Columna<RegApartadoE3, double> Diferencia{48, 56, 3};   // Importe1 - Importe2, computed

}  // namespace ximardol::ApartadoE3
