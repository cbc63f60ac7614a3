// Fields of RegApartadoD2 (section D, block 2),
// by offset from the start of the block.
// One line per field, in offset order; each section adds here the fields it reads or writes.
#pragma once

#include <array>
#include <cstdint>

#include "ximardol/Acceso.h"

namespace ximardol::ApartadoD2 {

// Marks and flags of the head. Each mark has a byte per person code (byte code - 1 for the first, 5 + code - 1
// for the second), as the bar-code record reads them; the calculation writes those of the family unit and the
// declarant.
inline constexpr CampoByte<RegApartadoD2> MarcaIndicador1A{0};  // "X" when IndicadorPrimero is 1, else blank
inline constexpr CampoByte<RegApartadoD2> MarcaIndicador1B{1};  // the same mark again
inline constexpr CampoByte<RegApartadoD2> MarcaIndicador2A{5};  // "X" when IndicadorSegundo is 1, else blank
inline constexpr CampoByte<RegApartadoD2> MarcaIndicador2B{6};  // the same mark again
// Where earlier builds wrote the second mark (the first mark of person code 3 to the bar-code record): written
// blank, so that a declaration they kept carries no stale mark into the spouse's record.
inline constexpr CampoByte<RegApartadoD2> MarcaIndicador2Anterior{2};
inline constexpr CampoByte<RegApartadoD2> IndicadorPrimero{10};  // 1 = set
inline constexpr CampoByte<RegApartadoD2> IndicadorSegundo{11};  // 1 = set
// Six activity rows of 184 bytes.
inline constexpr Filas<RegApartadoD2> Actividades{16, 184, 6};
inline constexpr auto CodigoMiembro = Actividades.Columna<std::uint8_t>(0);
// The row's key: the heading (rows 0-1), the class byte first (rows 2-3) or three characters (rows 4-5).
inline constexpr auto ClaveActividad = Actividades.Columna<Texto<5>>(1);
inline constexpr auto Ingresos = Actividades.Columna<std::array<double, 3>>(8);
inline constexpr auto TotalIngresos = Actividades.Columna<double>(32);
inline constexpr auto Gastos = Actividades.Columna<std::array<double, 12>>(40);
inline constexpr auto TotalGastos = Actividades.Columna<double>(136);
inline constexpr auto Diferencia = Actividades.Columna<double>(144);             // income - expenses
inline constexpr auto GastosDificilJustificacion = Actividades.Columna<double>(152);  // 5 % of the difference
inline constexpr auto DiferenciaMenosGastos = Actividades.Columna<double>(160);
inline constexpr auto ImporteRestar = Actividades.Columna<double>(168);        // entered
inline constexpr auto RendimientoNeto = Actividades.Columna<double>(176);
// Six further rows of 40 bytes: a member code and an amount.
inline constexpr Filas<RegApartadoD2> OtrasFilas{1120, 40, 6};
inline constexpr auto CodigoMiembroOtraFila = OtrasFilas.Columna<std::uint8_t>(0);
// The three tables of two rows each, by their own layout of the first bytes: a key of 5 characters and a text of 9
// (a tax number) after it, or a class byte and the text right after it, or the key and the text a byte further.
inline constexpr Columna<RegApartadoD2, Texto<5>> ClaveTablaD{1121, 40, 2};
inline constexpr Columna<RegApartadoD2, Texto<9>> TextoTablaD{1126, 40, 2};
inline constexpr Columna<RegApartadoD2, std::uint8_t> ClaseTablaE{1201, 40, 2};
inline constexpr Columna<RegApartadoD2, Texto<9>> TextoTablaE{1202, 40, 2};
inline constexpr Columna<RegApartadoD2, Texto<5>> ClaveTablaF{1281, 40, 2};
inline constexpr Columna<RegApartadoD2, Texto<9>> TextoTablaF{1287, 40, 2};
inline constexpr auto TipoOtraFila = OtrasFilas.Columna<double>(16);  // a rate, written times 100 by the record
inline constexpr auto ImporteOtraFilaPrevio = OtrasFilas.Columna<double>(24);  // read by the work-income test
inline constexpr auto ImporteOtraFila = OtrasFilas.Columna<double>(32);

}  // namespace ximardol::ApartadoD2
