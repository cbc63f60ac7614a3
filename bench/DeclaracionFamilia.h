// The declaration the benchmarks of opening, typing, printing and recalculating work on: a joint D-100 of the size a
// family files. The family of the sample declaration (declarant, spouse and a child; recalculo::ejemplo) with its
// rows multiplied up to 40 filled rows: six payers of work income, four lets, nine rows of movable capital, two
// activities, two deductions of section E, six rows of gains and losses and one element sold, four pension-plan
// rows, six entries of section M and two descendants; the declarant's and the spouse's tax numbers and names.
// Rows are copies of the sample's first row of their table, each with a member and amounts of its own, as the
// pages and dialogs leave them.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "DeclaracionEjemplo.h"
#include "income/RentaReglas.h"
#include "ximardol.h"

namespace banco {

// How many rows the declaration has filled (the sum of the tables below and the sample's own).
inline constexpr int kFilasFamilia = 40;

// Row `fila` of the rows of `ancho` bytes from `inicio` becomes a copy of the first, with `miembro` at its member
// byte (`codigo` within the row) and each amount (at `importes` within the row) times `factor`, in whole units.
template <typename Bloque>
void CopiarFila(Bloque& bloque, std::size_t inicio, std::size_t ancho, int fila, std::uint8_t miembro,
                std::initializer_list<std::size_t> importes, double factor, std::size_t codigo = 0) {
  unsigned char* origen = bloque.octetos + inicio;
  unsigned char* destino = origen + static_cast<std::size_t>(fila) * ancho;
  if (inicio + (static_cast<std::size_t>(fila) + 1) * ancho > sizeof(Bloque)) return;
  std::memcpy(destino, origen, ancho);
  destino[codigo] = miembro;
  for (std::size_t desplazamiento : importes) {
    double valor = 0.0;
    std::memcpy(&valor, destino + desplazamiento, sizeof valor);
    valor = std::round(valor * factor);
    std::memcpy(destino + desplazamiento, &valor, sizeof valor);
  }
}

inline void RellenarDeclaracionFamilia(DatosRenta& d) {
  recalculo::ejemplo::RellenaDeclaracion(d);
  unsigned char* id = d.Identificacion.octetos;
  // The declarant's and the spouse's tax numbers and names (slots 1 and 2).
  std::memcpy(id + renta::kDespNif + renta::kAnchoNif, "12345678Z", renta::kAnchoNif);
  std::memcpy(id + renta::kDespNif + 2 * renta::kAnchoNif, "87654321X", renta::kAnchoNif);
  std::memcpy(id + renta::kDespApellido1 + renta::kAnchoNombre, "GARCIA PEREZ   ", renta::kAnchoNombre);
  std::memcpy(id + renta::kDespNombre + renta::kAnchoNombre, "MARIA          ", renta::kAnchoNombre);
  std::memcpy(id + renta::kDespApellido1 + 2 * renta::kAnchoNombre, "LOPEZ RUIZ     ", renta::kAnchoNombre);
  std::memcpy(id + renta::kDespNombre + 2 * renta::kAnchoNombre, "JUAN           ", renta::kAnchoNombre);

  // Section A: payers 3 to 6 (the sample has two).
  for (int fila = 2; fila < 6; ++fila) {
    CopiarFila(d.RendTrabajo, 40, 104, fila, static_cast<std::uint8_t>(2 + fila % 2), {8, 16, 24, 64},
               0.2 + 0.1 * fila);
  }
  // Section B: lets 2 to 4.
  for (int fila = 1; fila < 4; ++fila) {
    CopiarFila(d.RendCapInmobiliario, 40, 72, fila, static_cast<std::uint8_t>(1 + fila % 3), {8, 24, 32, 64},
               0.5 + 0.2 * fila);
  }
  // Section C: subsection 1 rows 2 to 4, subsection 2 rows 2 and 3, subsection 3 row 2.
  for (int fila = 1; fila < 4; ++fila) {
    CopiarFila(d.RendCapMobiliario, 40, 48, fila, static_cast<std::uint8_t>(2 + fila % 2), {16, 24, 32},
               0.3 * fila);
  }
  for (int fila = 1; fila < 3; ++fila) {
    CopiarFila(d.RendCapMobiliario, 368, 24, fila, static_cast<std::uint8_t>(1 + fila), {8, 16}, 0.4 * fila);
  }
  CopiarFila(d.RendCapMobiliario, 552, 32, 1, 2, {8, 16}, 0.75);
  // Section D: the declarant's activity beside the spouse's.
  CopiarFila(d.ApartadoD1, 16, 184, 1, 2, {8, 40, 48, 168}, 0.6);
  // Section E: the spouse's deduction beside the declarant's.
  CopiarFila(d.ApartadoE2, 24, 160, 1, 3, {16, 48}, 0.5, 10);
  // Section F: gains and losses rows 3 to 6.
  for (int fila = 2; fila < 6; ++fila) {
    CopiarFila(d.ApartadoF1, 0, 56, fila, static_cast<std::uint8_t>(2 + fila % 2), {24, 32}, 0.25 * fila);
  }
  // Section M: the third entry of kinds a, b, c and the second of the third group.
  CopiarFila(d.ApartadoM, 168, 32, 1, 3, {8, 16, 24}, 0.5);
  CopiarFila(d.ApartadoM, 168, 32, 2, 2, {8, 16, 24}, 0.25);
  CopiarFila(d.ApartadoM, 544, 80, 1, 3, {8, 16}, 0.8);
  // A second child, born in 1993.
  CopiarFila(d.Identificacion, 2496, 72, 1, d.Identificacion.octetos[2496], {}, 1.0);
  std::memcpy(d.Identificacion.octetos + 2496 + 72 + 42, "1993", 4);
}

}  // namespace banco
