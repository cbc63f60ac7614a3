// What the tests of the whole-declaration check write into an income-tax data area: a text or an amount at a place
// of a block, a person's element of a five-amount array, the blocks by short names, and the rows of section D
// (pages 3 and 4). Places are written as numbers here on purpose, as in the tests, so that a test and the block
// headers check each other.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "income/FilasSecciones.h"
#include "ximardol.h"

namespace pruebasdeclaracion {

inline void Texto(unsigned char* bloque, std::size_t desp, std::string_view texto) {
  std::memcpy(bloque + desp, texto.data(), texto.size());
}
inline void Doble(unsigned char* bloque, std::size_t desp, double valor) {
  std::memcpy(bloque + desp, &valor, sizeof valor);
}
// The element of person `sujeto` (from 1) of a five-amount array at `base`.
inline void Persona(unsigned char* bloque, std::size_t base, int sujeto, double valor) {
  Doble(bloque, base + 8 * static_cast<std::size_t>(sujeto - 1), valor);
}

inline unsigned char* Fam(DatosRenta& d) { return d.DatosFamilia.octetos; }
inline unsigned char* Id(DatosRenta& d) { return d.Identificacion.octetos; }
inline unsigned char* Res(DatosRenta& d) { return d.Resultados.octetos; }
inline unsigned char* Base(DatosRenta& d) { return d.BaseImponible.octetos; }

// The payment and refund amounts of the five persons, in Resultados.
inline constexpr std::size_t kResultado = 6384;
// The mark of person `sujeto` (from 1) of a five-mark array at `base` of Resultados, set.
inline void Marca(DatosRenta& d, std::size_t base, int sujeto) {
  Res(d)[base + static_cast<std::size_t>(sujeto - 1)] = 1;
}

// Row `f` (from 0) of group `g` (0-5) of section D, on page 3 or 4.
inline unsigned char* FilaD(DatosRenta& d, int pagina, int g, int f) {
  unsigned char* bloque = pagina == 3 ? d.ApartadoD1.octetos : d.ApartadoD2.octetos;
  return bloque + renta::kDespGruposD[g] + renta::kAnchoGruposD[g] * static_cast<std::size_t>(f);
}
// A row of groups 4 to 6 (g 3-5): holder, tax number, percentage, income, computed amount.
inline void FilaAtribucion(DatosRenta& d, int pagina, int g, int f, unsigned char titular, std::string_view nif,
                           double porcentaje, double rendimiento, double computado) {
  static constexpr std::size_t kNif[6] = {0, 0, 0, 6, 2, 7};
  unsigned char* fila = FilaD(d, pagina, g, f);
  fila[0] = titular;
  Texto(fila, kNif[g], nif);
  Doble(fila, 16, porcentaje);
  Doble(fila, 24, rendimiento);
  Doble(fila, 32, computado);
}

}  // namespace pruebasdeclaracion
