// The reading behind `ximardol.DesplazamientosLiterales`: where the rooms' sources write a place of the data areas as
// a number instead of naming it through the library's block headers (calc/include/ximardol/bloques/).
//
// A source is cut into C++ tokens (comments gone, strings and characters whole), and every way a number can reach a
// byte of an area is looked for:
//   - a block's bytes indexed or moved: `b.octetos[104]`, `b.octetos + 104`;
//   - a block's offset in its area moved, or handed to a call beside the place: `kBI + 1080`,
//     `offsetof(DatosRenta, Resultados) + 8`, `Importe(kRS, 6384)`;
//   - a named place moved: `Desp(campo) + 8`, `EnArea(campo) - 16`, `EnFila(filas, columna) + 1`;
//   - the offset argument of an accessor: a function declared with an offset parameter (`std::size_t desp...` or
//     `std::size_t desplazamiento...`: the library's `LeeEn` and `EscribeEn`, and the rooms' own `Doble(bloque,
//     desp)`, `CAreaBytes::Byte(desplazamiento)`, ...), called with a number there: `Doble(b, 104)`;
//   - a byte pointer, span, array or vector (`unsigned char`, `std::uint8_t`) indexed, moved or cut: `fila[0]`,
//     `p + 8`, `copia.data() + 5`, `bytes.subspan(8, 9)`, and so a byte function's result (`Fila(g)[1]`);
//   - a cast pointer moved: `reinterpret_cast<const char*>(bloque) + 24`.
//   - a byte pointer moved by the standard library: `std::next(fila, 8)`.
// In those places a number counts when it is a term of the offset (`p + 8`, `p + (c ? 8 : 16)`, `b[0]`), cast or not
// (`static_cast<std::size_t>(104)`, `std::size_t{104}`), and so does a term worked out from numbers alone (`52 * 2`,
// `sizeof(double) * 13`: one place); not a number that multiplies something else (`p + 8 * i`: a row's width), is
// compared, or is an argument of a call (`Desp(columna, 2)`: a row of a named column). `- 1` counts nothing: it turns
// a person or row counted from 1 into an index.
// A name used there in place of the number is a named constant when it is defined by numbers (`kDespNif = 40`,
// `kFilas{0x28}`, `kColumnas[] = {0, 8, 16}`, `constexpr std::size_t Clave = 0x08`, `kDoble = 52 * 2`); every
// constant whose name begins with kDesp is one too.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace desplazamientos {

enum class ETipoPieza { Identificador, Numero, Texto, Signo };

// One token of a source: its kind, its characters and the line it starts on (from 1).
struct SPieza {
  ETipoPieza tipo;
  std::string texto;
  int linea;
};

// The tokens of a C++ source; comments are dropped, strings (raw ones too) and characters are one token each.
std::vector<SPieza> Trocear(std::string_view fuente);

// A function with an offset parameter: the number of arguments it takes and the place of that parameter.
struct SAccesor {
  std::size_t minimo = 0;
  std::size_t maximo = 0;
  std::size_t posicion = 0;
  bool operator<(const SAccesor& o) const {
    return std::tie(minimo, maximo, posicion) < std::tie(o.minimo, o.maximo, o.posicion);
  }
};

// What a source declares that the forms look at; a header's declarations hold for every source that includes it.
struct SDeclaraciones {
  std::set<std::string> bloques;                        // a block's offset in its area (`kBI = offsetof(...)`)
  std::set<std::string> octetos;                        // byte pointers, spans, arrays and vectors
  std::set<std::string> funcionesOctetos;               // functions that give a byte pointer
  std::map<std::string, std::set<SAccesor>> accesores;  // functions with an offset parameter
  std::map<std::string, int> constantes;                // constants defined by plain numbers, and their line
  std::vector<std::string> inclusiones;                 // the sources named by `#include "..."`

  void Anadir(const SDeclaraciones& otras);
};

SDeclaraciones Declaraciones(const std::vector<SPieza>& piezas);

// A place written as a number: its line, the form it was found in and the offset as written.
struct SLugarNumerico {
  int linea;
  std::string forma;
  std::string texto;
};

struct SRecuento {
  std::vector<SLugarNumerico> literales;
  std::set<std::string> nombresUsados;  // the names written in the forms in place of a number
};

// The places of one source written as numbers, with the declarations it sees (its own and its headers').
SRecuento Contar(const std::vector<SPieza>& piezas, const SDeclaraciones& visibles);

// The names the block headers give (`inline constexpr ... Nombre`), by the header's namespace (`ApartadoJ`).
std::map<std::string, std::set<std::string>> NombresDeCabecera(const std::vector<SPieza>& piezas);

// How many times a source names a place through the block headers: `ximardol::ApartadoJ::Aportacion1`,
// `AJ::Aportacion1` after `namespace AJ = ximardol::ApartadoJ;`, and a bare name after `using namespace`.
std::size_t UsosPorNombre(const std::vector<SPieza>& piezas,
                          const std::map<std::string, std::set<std::string>>& nombres);

}  // namespace desplazamientos
