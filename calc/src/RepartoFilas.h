// Member-coded rows read over columns fixed when the code compiles, as most declarations leave them: empty.
// `RepartirFilas` (Ayudas.h) takes its columns at run time and loops over them in a function of its own; with the
// columns as template arguments the rows unroll in place, a row whose code is not a person costs one test (its amounts
// are not read), and several amount columns of the same rows are read in one pass. The additions are those of
// `RepartirFilas`, in the same order, so the arrays are the same doubles. Also the test of a row whose bytes are all
// zero.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ximardol/Acceso.h"
#include "Ayudas.h"

namespace ximardol {

// Calls `cadaFila(codigo, fila)` for each row whose code is a person code (1 to 5), in row order. A row with any
// other code adds nothing in `SumaImporteMiembro`, so it is skipped.
template <auto Codigos, typename Bloque, typename Funcion>
inline void ParaCadaFilaConMiembro(const Bloque* bloque, Funcion&& cadaFila) {
  for (std::size_t fila = 0; fila < Codigos.cuantos; ++fila) {
    const std::uint8_t codigo = Lee(bloque, Codigos, fila);
    if (codigo >= Sujeto::UnidadFamiliar && codigo <= Sujeto::SegundoHijo) cadaFila(static_cast<int>(codigo), fila);
  }
}

// The member arrays of several amount columns of the same member-coded rows, as `RepartirFilas` gives each one, in
// one pass that reads each code once.
template <auto Codigos, auto... Importes, typename Bloque>
std::array<ImportesMiembro, sizeof...(Importes)> RepartirFilasJuntas(const Bloque* bloque) {
  static_assert(std::is_same_v<std::remove_cv_t<decltype(Codigos)>, Columna<Bloque, std::uint8_t>>);
  static_assert(((Importes.cuantos == Codigos.cuantos) && ...));
  std::array<ImportesMiembro, sizeof...(Importes)> grupos{};
  ParaCadaFilaConMiembro<Codigos>(bloque, [&](int codigo, std::size_t fila) {
    std::size_t k = 0;
    (SumaImporteMiembro(grupos[k++], codigo, Lee(bloque, Importes, fila)), ...);
  });
  return grupos;
}

// One column: `RepartirFilas` over fixed columns.
template <auto Codigos, auto Importes, typename Bloque>
inline ImportesMiembro RepartirFilasFijas(const Bloque* bloque) {
  ImportesMiembro importes{};
  ParaCadaFilaConMiembro<Codigos>(bloque, [&](int codigo, std::size_t fila) {
    SumaImporteMiembro(importes, codigo, Lee(bloque, Importes, fila));
  });
  return importes;
}

// True when the `Palabras` 8-byte words from `inicio` are all zero. The empty rows of a recalculation are some
// 25 KB of the area, read from the second-level cache: the bytes are or-ed 16 at a time into four independent
// registers, with no early stop, which reads them about twice as fast as a word at a time (the compiler does not
// widen the word loop by itself). Each load is unaligned (memcpy), as the rows lie at any multiple of 8.
template <std::size_t Palabras>
bool PalabrasACero(const unsigned char* inicio) {
  using Bloque16 = std::uint64_t __attribute__((vector_size(16)));
  constexpr std::size_t Bloques = Palabras / 2;
  const auto lee = [inicio](std::size_t bloque) {
    Bloque16 dieciseis;
    std::memcpy(&dieciseis, inicio + bloque * sizeof dieciseis, sizeof dieciseis);
    return dieciseis;
  };
  Bloque16 a{};
  Bloque16 b{};
  Bloque16 c{};
  Bloque16 d{};
  for (std::size_t i = 0; i < Bloques / 4; ++i) {
    a |= lee(4 * i);
    b |= lee(4 * i + 1);
    c |= lee(4 * i + 2);
    d |= lee(4 * i + 3);
  }
  constexpr std::size_t Leidos = Bloques / 4 * 4;
  if constexpr (Bloques % 4 > 0) a |= lee(Leidos);
  if constexpr (Bloques % 4 > 1) b |= lee(Leidos + 1);
  if constexpr (Bloques % 4 > 2) c |= lee(Leidos + 2);
  std::uint64_t resto = 0;
  if constexpr (Palabras % 2 != 0) std::memcpy(&resto, inicio + Bloques * sizeof(Bloque16), sizeof resto);
  const Bloque16 todos = (a | b) | (c | d);
  return (todos[0] | todos[1] | resto) == 0;
}

// True when every byte of row `fila` of `filas` is zero.
template <auto filas, typename Bloque>
bool FilaACero(const Bloque* bloque, std::size_t fila) {
  static_assert(filas.paso % sizeof(std::uint64_t) == 0);
  return PalabrasACero<filas.paso / sizeof(std::uint64_t)>(bloque->octetos + filas.Desplazamiento(fila));
}

}  // namespace ximardol
