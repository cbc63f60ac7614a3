// Fields of RegPatJ (page J),
// by offset from the start of the block.
// One line per field, in offset order; each section adds here the fields it reads or writes.
#pragma once

#include "ximardol/Acceso.h"

namespace ximardol::PatJ {

inline constexpr CampoTexto<RegPatJ, 42> Descripcion{0};  // the text of the section's first box
// Five rows of 64 bytes: a text of 6 characters, then three amounts; the second is the row's value, which the page
// total adds up.
inline constexpr Filas<RegPatJ> FilasJ{42, 64, 5};
inline constexpr auto TextoFila = FilasJ.Columna<Texto<6>>(0);
inline constexpr auto PrimerImporte = FilasJ.Columna<double>(6);
inline constexpr auto Valores = FilasJ.Columna<double>(14);
inline constexpr auto TercerImporte = FilasJ.Columna<double>(22);
inline constexpr CampoDouble<RegPatJ> Total{384};

}  // namespace ximardol::PatJ
