// Fields of RegPatC (page C),
// by offset from the start of the block.
// One line per field, in offset order; each section adds here the fields it reads or writes.
#pragma once

#include "ximardol/Acceso.h"

namespace ximardol::PatC {

// Two lists of values, C1 and C2, each with its total, and the total of both.
inline constexpr Filas<RegPatC> FilasC1{0, 72, 13};
inline constexpr auto EpigrafeC1 = FilasC1.Columna<Texto<6>>(0);  // the row's heading code
inline constexpr auto ValoresC1 = FilasC1.Columna<double>(64);
inline constexpr CampoDouble<RegPatC> TotalC1{1008};
inline constexpr Filas<RegPatC> FilasC2{1016, 72, 12};
inline constexpr auto ValoresC2 = FilasC2.Columna<double>(64);
inline constexpr CampoDouble<RegPatC> TotalC2{1952};
inline constexpr CampoDouble<RegPatC> TotalC{1960};

}  // namespace ximardol::PatC
