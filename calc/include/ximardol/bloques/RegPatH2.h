// Fields of RegPatH2 (page H2),
// by offset from the start of the block.
// One line per field, in offset order; each section adds here the fields it reads or writes.
#pragma once

#include "ximardol/Acceso.h"

namespace ximardol::PatH2 {

// The value of each row of the page and the page total.
inline constexpr Columna<RegPatH2, double> Valores{64, 72, 5};
inline constexpr CampoDouble<RegPatH2> Total{432};

}  // namespace ximardol::PatH2
