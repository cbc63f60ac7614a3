// Typed access to the fields of the data-area blocks by offset.
//
// The blocks of ximardol.h are plain bytes. A field is named once, in the header of its block (bloques/), as a
// `Campo` (one value at an offset) or a `Columna` (the same value repeated at a fixed distance, one per row); the
// offset is checked against the block's size at compile time. Every read and write copies the field's bytes with
// memcpy, so nothing depends on alignment or on casting the area to structs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "ximardol/ImportesMiembro.h"
#include "ximardol.h"

namespace ximardol {

// The length of the text in a fixed field of N bytes: up to its first NUL, never past N. The fields are a few bytes
// wide and read many times per recalculation, so a plain loop (inlined) rather than a call to memchr.
template <std::size_t N>
constexpr std::size_t LargoHastaNul(const char* caracteres) {
  std::size_t largo = 0;
  while (largo < N && caracteres[largo] != '\0') ++largo;
  return largo;
}

// A fixed-width text field of N bytes (Windows-1252, NUL- or blank-padded as its writer left it).
template <std::size_t N>
struct Texto {
  char caracteres[N];

  // The text up to its first NUL, never past its N bytes.
  std::string_view Vista() const { return {caracteres, LargoHastaNul<N>(caracteres)}; }
};

template <typename T>
concept ValorDeCampo = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

// Never defined: reached only when a field description does not fit its block, which stops the compile.
void CampoFueraDelBloque();

// One value of type T at a fixed offset of a block.
template <typename Bloque, ValorDeCampo T>
struct Campo {
  std::size_t desplazamiento;

  consteval Campo(std::size_t desplazamientoCampo) : desplazamiento(desplazamientoCampo) {
    if (desplazamientoCampo > sizeof(Bloque) || sizeof(T) > sizeof(Bloque) - desplazamientoCampo) {
      CampoFueraDelBloque();
    }
  }
};

template <typename Bloque>
using CampoDouble = Campo<Bloque, double>;
template <typename Bloque>
using CampoByte = Campo<Bloque, std::uint8_t>;
template <typename Bloque>
using CampoMiembro = Campo<Bloque, ImportesMiembro>;
template <typename Bloque, std::size_t N>
using CampoTexto = Campo<Bloque, Texto<N>>;

// The same field in `cuantos` rows: element i is at primero + i * paso.
template <typename Bloque, ValorDeCampo T>
struct Columna {
  std::size_t primero;
  std::size_t paso;
  std::size_t cuantos;

  consteval Columna(std::size_t primeroColumna, std::size_t pasoColumna, std::size_t cuantosColumna)
      : primero(primeroColumna), paso(pasoColumna), cuantos(cuantosColumna) {
    if (cuantos == 0 || (cuantos > 1 && paso < sizeof(T)) || primero > sizeof(Bloque) ||
        (cuantos - 1) * paso > sizeof(Bloque) - primero ||
        sizeof(T) > sizeof(Bloque) - primero - (cuantos - 1) * paso) {
      CampoFueraDelBloque();
    }
  }

  constexpr std::size_t Desplazamiento(std::size_t i) const { return primero + i * paso; }
};

// Equal rows of a block: `cuantas` rows of `paso` bytes from `inicio`. Its columns are named by their offset inside
// the row: `inline constexpr auto Importe = FilasModulos.Columna<double>(8);`.
template <typename Bloque>
struct Filas {
  std::size_t inicio;
  std::size_t paso;
  std::size_t cuantas;

  consteval Filas(std::size_t inicioFilas, std::size_t pasoFilas, std::size_t cuantasFilas)
      : inicio(inicioFilas), paso(pasoFilas), cuantas(cuantasFilas) {
    if (cuantas == 0 || paso == 0 || inicio > sizeof(Bloque) || cuantas * paso > sizeof(Bloque) - inicio) {
      CampoFueraDelBloque();
    }
  }

  template <ValorDeCampo T>
  consteval ximardol::Columna<Bloque, T> Columna(std::size_t enFila) const {
    if (sizeof(T) > paso || enFila > paso - sizeof(T)) CampoFueraDelBloque();
    return ximardol::Columna<Bloque, T>(inicio + enFila, paso, cuantas);
  }

  constexpr std::size_t Desplazamiento(std::size_t fila) const { return inicio + fila * paso; }
};

// A second name for some of a text field's bytes: `N` characters from character `desde` of `campo` (a bank account
// and its office, check digits and number, which a page binds apart). The only way a block's header names a place
// inside another field's bytes (calc/tests/Nombres.cpp); the part must lie inside the field.
template <std::size_t N, typename Bloque, std::size_t M>
consteval Campo<Bloque, Texto<N>> Parte(Campo<Bloque, Texto<M>> campo, std::size_t desde) {
  if (desde > M || N > M - desde) CampoFueraDelBloque();
  return Campo<Bloque, Texto<N>>(campo.desplazamiento + desde);
}

// ---- Reading and writing ------------------------------------------------------------------------------------

template <typename Bloque, typename T>
T Lee(const Bloque* bloque, Campo<Bloque, T> campo) {
  T valor;
  std::memcpy(&valor, bloque->octetos + campo.desplazamiento, sizeof(T));
  return valor;
}

template <typename Bloque, typename T>
void Escribe(Bloque* bloque, Campo<Bloque, T> campo, const std::type_identity_t<T>& valor) {
  std::memcpy(bloque->octetos + campo.desplazamiento, &valor, sizeof(T));
}

// Element i of a column; a row past the column reads as zero.
template <typename Bloque, typename T>
T Lee(const Bloque* bloque, Columna<Bloque, T> columna, std::size_t i) {
  T valor{};
  if (i < columna.cuantos) std::memcpy(&valor, bloque->octetos + columna.Desplazamiento(i), sizeof(T));
  return valor;
}

// Writing a row past the column does nothing.
template <typename Bloque, typename T>
void Escribe(Bloque* bloque, Columna<Bloque, T> columna, std::size_t i, const std::type_identity_t<T>& valor) {
  if (i < columna.cuantos) std::memcpy(bloque->octetos + columna.Desplazamiento(i), &valor, sizeof(T));
}

// A text field as the characters up to its first NUL, never past its width. The view points into the block.
template <typename Bloque, std::size_t N>
std::string_view LeeTexto(const Bloque* bloque, Campo<Bloque, Texto<N>> campo) {
  const char* inicio = reinterpret_cast<const char*>(bloque->octetos + campo.desplazamiento);
  return {inicio, LargoHastaNul<N>(inicio)};
}

// Copies at most N bytes of the text and fills the rest of the field with `relleno`.
template <typename Bloque, std::size_t N>
void EscribeTexto(Bloque* bloque, Campo<Bloque, Texto<N>> campo, std::string_view texto, char relleno = '\0') {
  unsigned char* destino = bloque->octetos + campo.desplazamiento;
  const std::size_t copiados = texto.size() < N ? texto.size() : N;
  if (copiados > 0) std::memcpy(destino, texto.data(), copiados);
  std::memset(destino + copiados, static_cast<unsigned char>(relleno), N - copiados);
}

// A value at an offset worked out at run time (nested rows and the like): an offset whose value would not fit in
// the block reads as zero and is not written. Prefer `Campo` and `Columna`, checked when the code compiles.
template <ValorDeCampo T, typename Bloque>
T LeeEn(const Bloque* bloque, std::size_t desplazamiento) {
  T valor{};
  if (desplazamiento <= sizeof(Bloque) && sizeof(T) <= sizeof(Bloque) - desplazamiento) {
    std::memcpy(&valor, bloque->octetos + desplazamiento, sizeof(T));
  }
  return valor;
}

template <ValorDeCampo T, typename Bloque>
void EscribeEn(Bloque* bloque, std::size_t desplazamiento, const std::type_identity_t<T>& valor) {
  if (desplazamiento <= sizeof(Bloque) && sizeof(T) <= sizeof(Bloque) - desplazamiento) {
    std::memcpy(bloque->octetos + desplazamiento, &valor, sizeof(T));
  }
}

// ---- A field's place in its whole area ----------------------------------------------------------------------

// The area a block belongs to (DatosRenta or DatosPatrimonio) and the block's offset in it. Only the blocks of the
// two areas have one.
template <typename Bloque>
struct BloqueEnArea;

#define XIMARDOL_BLOQUE_EN_AREA(area, tipo, miembro)           \
  template <>                                                 \
  struct BloqueEnArea<tipo> {                                 \
    using Area = area;                                        \
    static constexpr std::size_t inicio = offsetof(area, miembro); \
  }
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegDatosFamilia, DatosFamilia);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegIdentificacion, Identificacion);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegRendTrabajo, RendTrabajo);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegRendCapInmobiliario, RendCapInmobiliario);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegRendCapMobiliario, RendCapMobiliario);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoD1, ApartadoD1);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoD2, ApartadoD2);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoD3, ApartadoD3);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoD4, ApartadoD4);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoD5, ApartadoD5);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoE1, ApartadoE1);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoE2, ApartadoE2);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoE3, ApartadoE3);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoE4, ApartadoE4);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoE5, ApartadoE5);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoF1, ApartadoF1);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoF2, ApartadoF2);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoF3, ApartadoF3);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoF4, ApartadoF4);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoG, ApartadoG);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoH, ApartadoH);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoI, ApartadoI);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoJ, ApartadoJ);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoK, ApartadoK);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoL, ApartadoL);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoM, ApartadoM);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoM4, ApartadoM4);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegApartadoN, ApartadoN);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegBaseImponible, BaseImponible);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegLiquidacion, Liquidacion);
XIMARDOL_BLOQUE_EN_AREA(DatosRenta, RegResultados, Resultados);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatA, PatA);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatB, PatB);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatC, PatC);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatD, PatD);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatDatosPersonales, PatDatosPersonales);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatDI, PatDI);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatE, PatE);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatF1, PatF1);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatF2, PatF2);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatG1, PatG1);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatG2, PatG2);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatG3, PatG3);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatG4, PatG4);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatH1, PatH1);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatH2, PatH2);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatI, PatI);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatJ, PatJ);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatK, PatK);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatL, PatL);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatM, PatM);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatN, PatN);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatO, PatO);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatP, PatP);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatQ, PatQ);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatDeudas, PatDeudas);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatResumen, PatResumen);
XIMARDOL_BLOQUE_EN_AREA(DatosPatrimonio, RegPatAjuste, PatAjuste);
#undef XIMARDOL_BLOQUE_EN_AREA

// A field's offset in its block: a value, the first element of a column (or element i), the first row of equal rows
// (or row i). The program's pages bind boxes by these offsets; the block comes with the field, so a field of one
// block never passes for another's.
template <typename Bloque, typename T>
constexpr std::size_t Desp(Campo<Bloque, T> campo) {
  return campo.desplazamiento;
}
template <typename Bloque, typename T>
constexpr std::size_t Desp(Columna<Bloque, T> columna, std::size_t i = 0) {
  return columna.Desplazamiento(i);
}
template <typename Bloque>
constexpr std::size_t Desp(Filas<Bloque> filas, std::size_t fila = 0) {
  return filas.Desplazamiento(fila);
}

// Where a column of a block's rows lies inside its row, for code that reads a row it holds apart from the block (a
// shown row's working copy, a dialog's copy of it, a pointer to the row) or a row table that numbers its fields by
// their place in the row. A column of other rows, or one past the row's end, stops the compile.
template <typename Bloque, typename T>
consteval std::size_t EnFila(Filas<Bloque> filas, Columna<Bloque, T> columna) {
  if (columna.primero < filas.inicio || columna.primero - filas.inicio > filas.paso - sizeof(T) ||
      (columna.cuantos > 1 && columna.paso != filas.paso)) {
    CampoFueraDelBloque();
  }
  return columna.primero - filas.inicio;
}

// The same offset from the start of the whole area.
template <typename Bloque, typename T>
constexpr std::size_t EnArea(Campo<Bloque, T> campo) {
  return BloqueEnArea<Bloque>::inicio + Desp(campo);
}
template <typename Bloque, typename T>
constexpr std::size_t EnArea(Columna<Bloque, T> columna, std::size_t i = 0) {
  return BloqueEnArea<Bloque>::inicio + Desp(columna, i);
}
template <typename Bloque>
constexpr std::size_t EnArea(Filas<Bloque> filas, std::size_t fila = 0) {
  return BloqueEnArea<Bloque>::inicio + Desp(filas, fila);
}

}  // namespace ximardol
