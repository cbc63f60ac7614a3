// The module entries of an activity under the module regime and the link its 'M' boxes carry.
//
// An activity row of RegApartadoD4 (1560 bytes) holds seven module entries of 176 bytes from row byte 120; each
// entry keeps the module number, its texts, the module quantity (the value of the 'M' box), the twelve detail
// doubles the module dialog was given (hours, units, days, tables, seats) and the activity's days copied at each
// opening. An activity row of RegApartadoD5 (2064 bytes) holds the product entries of the agricultural products:
// arrays of doubles of 80, 144 or 168 bytes.
//
// The page binds each 'M' box's value and gives it a link (SEnlaceModulo) to its entry and to the activity row
// the entry belongs to.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/Campo.h"
#include "ximardol/bloques/RegApartadoD4.h"
#include "ximardol/bloques/RegApartadoD5.h"

namespace actividades {

// The places of an activity row of RegApartadoD4 that the module dialogs read.
namespace RegistroModulos {
namespace D4 = ximardol::ApartadoD4;
inline constexpr std::size_t ClaveActividad = ximardol::EnFila(D4::Actividades, D4::CodigoActividad);  // dword
// double: percentage through an entity; 0 none
inline constexpr std::size_t Participacion = ximardol::EnFila(D4::Actividades, D4::Porcentaje);
// double: days exercised in 1999; 0 not given
inline constexpr std::size_t DiasActividad = ximardol::EnFila(D4::Actividades, D4::DiasTemporada);
// byte: 1 the salaried staff rose in 1999 against 1998
inline constexpr std::size_t AumentoPlantilla = ximardol::EnFila(D4::Actividades, D4::IncrementoPlantilla);
// double: most employees at the same time
inline constexpr std::size_t MaximoEmpleados = ximardol::EnFila(D4::Actividades, D4::CuentaR);
}  // namespace RegistroModulos

// The places of an activity row of RegApartadoD5 that the product boxes read.
namespace RegistroAgrario {
// the activity kind, '1' to '7'; '6' chooses the one-part form
inline constexpr std::size_t Clase =
    ximardol::EnFila(ximardol::ApartadoD5::Actividades, ximardol::ApartadoD5::TipoActividad);
// dword: the activity code that chooses the yield indexes
inline constexpr std::size_t CodigoActividad =
    ximardol::EnFila(ximardol::ApartadoD5::Actividades, ximardol::ApartadoD5::CodigoActividad);
}  // namespace RegistroAgrario

inline constexpr std::size_t kLargoEntradaModulo = 176;
inline constexpr std::size_t kDetallesModulo = 12;

// One module entry as the dialogs work on it (the stored 176 bytes, field by field).
struct SEntradaModulo {
  std::array<unsigned char, 40> cabecera{};  // +0 module number, +1 data shown on the page, +25 short name (15)
  double cantidad = 0.0;                     // +40 the module quantity
  std::array<double, kDetallesModulo> detalle{};  // +48 what the module dialog was given
  double dias = 0.0;                         // +144 the activity's days, copied at each opening
  double valor152 = 0.0;                     // +152, +160, +168 values of other boxes of the page
  double valor160 = 0.0;
  double valor168 = 0.0;

  int Modulo() const { return static_cast<signed char>(cabecera[ximardol::ApartadoD4::Modulo::Tipo]); }
};
static_assert(sizeof(SEntradaModulo) == kLargoEntradaModulo, "a module entry is 176 bytes");

// The entry stored at `octetos` (176 bytes); a double that is not a number reads as 0.
SEntradaModulo LeerEntradaModulo(const unsigned char* octetos);
void EscribirEntradaModulo(const SEntradaModulo& entrada, unsigned char* octetos);

// The link of an 'M' box: its entry, the activity's index, the product number (1..13; 0 for a business module) and
// the activity's row (the box model's own record, which the page binds).
using SEnlaceModulo = marco::SEnlaceModulo;

// A product entry: up to 21 doubles (168 bytes); the dialogs use the first 10, 18 or 21.
inline constexpr std::size_t kMaxValoresProducto = 21;
using ValoresProducto = std::array<double, kMaxValoresProducto>;

}  // namespace actividades
