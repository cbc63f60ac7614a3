// Fields of RegPatI (page I),
// by offset from the start of the block.
// One line per field, in offset order; each section adds here the fields it reads or writes.
#pragma once

#include "ximardol/Acceso.h"

namespace ximardol::PatI {

// The value of each row of the page and the page total.
inline constexpr Columna<RegPatI, double> Valores{64, 72, 5};
inline constexpr CampoDouble<RegPatI> Total{432};

}  // namespace ximardol::PatI
