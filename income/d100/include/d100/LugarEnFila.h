// Where a column of a block's rows lies inside its row, for the pages that read a row they hold apart from the
// block (the shown row's working copy, a dialog's copy of it) or a row table that numbers its fields by their place
// in the row.
#pragma once

#include <cstddef>

#include "ximardol/Acceso.h"

namespace ordinaria {

// The distance of `columna` from the start of its row. A column of other rows, or one past the row's end, stops
// the compile.
template <typename Bloque, typename T>
consteval std::size_t EnFila(ximardol::Filas<Bloque> filas, ximardol::Columna<Bloque, T> columna) {
  if (columna.primero < filas.inicio || columna.primero - filas.inicio > filas.paso - sizeof(T) ||
      (columna.cuantos > 1 && columna.paso != filas.paso)) {
    ximardol::CampoFueraDelBloque();
  }
  return columna.primero - filas.inicio;
}

}  // namespace ordinaria
