// Fields of RegDatosFamilia (personal and family data),
// by offset from the start of the block.
// One line per field, in offset order; each section adds here the fields it reads or writes.
#pragma once

#include "ximardol/Acceso.h"

namespace ximardol::DatosFamilia {

// Family-unit bytes: the value 1 in either marks the joint computation of the minimum.
// Byte 0 is the marital status (0 single, 1 married, 2 widowed or divorced, 3 separated); byte 3 the spouse who died
// in the year (joint filing).
inline constexpr CampoByte<RegDatosFamilia> IndicadorUnidadFamiliar{0};
inline constexpr CampoByte<RegDatosFamilia> IndicadorHijos{1};  // 1: the family unit has children
inline constexpr CampoByte<RegDatosFamilia> IndicadorConjunta{3};
inline constexpr CampoTexto<RegDatosFamilia, 4> AnioNacimientoDeclarante{4};  // four characters
inline constexpr CampoTexto<RegDatosFamilia, 4> AnioNacimientoConyuge{8};
// Disability degree in percent: 0 declarant, 1 spouse, 2 first child, 3 second child.
inline constexpr Columna<RegDatosFamilia, double> GradoMinusvalia{16, 8, 4};
// Region code, two characters, per member slot (0 the family unit, 1 declarant ... 4 second child).
inline constexpr Columna<RegDatosFamilia, Texto<2>> CodigoComunidad{48, 32, 5};
inline constexpr Columna<RegDatosFamilia, Texto<30>> NombreComunidad{50, 32, 5};  // the region's name after its code
// The counts the family-data wizard keeps.
inline constexpr Columna<RegDatosFamilia, double> Contadores{208, 8, 38};
// Per person, declarant first (0 declarant, 1 spouse, 2 first child, 3 second child): the amount that counts as
// other income in the reduction for work income.
inline constexpr Columna<RegDatosFamilia, double> OtrasRentasReduccionTrabajo{512, 8, 4};

}  // namespace ximardol::DatosFamilia
