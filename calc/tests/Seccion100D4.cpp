// Section D, block D4 (activities by modules): the scales, the units, the reduction for employment, the indices,
// the limit at 110 % of the reference yield, the general reduction and the rows with a percentage.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "AreaPrueba.h"
#include "ximardol/bloques/RegApartadoD4.h"
#include "secciones/Seccion100D4.h"
#include "ximardol.h"

namespace ximardol::prueba_seccion100_d4 {
namespace {

using namespace pruebas;
using namespace EstimacionObjetiva;

// Row k of D4 starts at 1560 k; module entry j of row k at 1560 k + 120 + 176 j.
constexpr std::size_t Fila(std::size_t k) { return 1560 * k; }
// Rows are 1560 bytes and module entries 176 bytes starting 120 bytes into the row, so seven
// entries (j from 0 to 6) end exactly at row offset 1352, where the computed totals begin; e.g.
// Entrada(1, 2) = 1560 + 120 + 352 = 2032.
constexpr std::size_t Entrada(std::size_t k, std::size_t j) { return Fila(k) + 120 + 176 * j; }

// Writes the 32-bit value one byte at a time, lowest byte first, so the stored layout does not
// depend on the host's byte order; 500 becomes F4 01 00 00.
void PonEntero32(RegApartadoD4& bloque, std::size_t desplazamiento, std::int32_t valor) {
  // Converting to unsigned first makes the shifts well defined for negative codes too.
  const auto bits = static_cast<std::uint32_t>(valor);
  for (std::size_t i = 0; i < 4; ++i) PonByte(bloque, desplazamiento + i, static_cast<std::uint8_t>(bits >> (8 * i)));
}

// Runs the whole section calculation over the area's D blocks with a final argument of 4; results
// land in ApartadoD4 and in the member totals of BaseImponible.
void CalculaD4(CAreaRenta& area) {
  Calculos100D(&area->ApartadoD1, &area->ApartadoD2, &area->ApartadoD3, &area->BaseImponible, &area->ApartadoD4,
               &area->ApartadoD5, 4);
}

// Reads a double at an offset counted from the start of row `fila`.
double DobleFila(const CAreaRenta& area, std::size_t fila, std::size_t desplazamiento) {
  return DameDouble(area->ApartadoD4, Fila(fila) + desplazamiento);
}

// A plain row: activity `codigo`, the first two entries unused, the third of type 5 with 10 units of 10,000 (yield
// 100,000) and a reference of 100,000 a unit, thresholds out of reach. Nothing reduces it.
void PonFilaSencilla(CAreaRenta& area, std::size_t k, std::int32_t codigo, std::uint8_t miembro = 2) {
  // Traced through the steps: entry result 10 x 10,000 = 100,000, no staff so no employment
  // reduction, and only the general reduction of 7 % applies, giving the 93,000 expected later.
  RegApartadoD4& b = area->ApartadoD4;
  // The activity code sits at row offset 8 as a 32-bit integer; the special indices and the staff
  // rules key on it.
  PonEntero32(b, Fila(k) + 8, codigo);
  // Member code byte at row offset 24; it chooses which slot of the member totals the row's yield
  // joins.
  PonByte(b, Fila(k) + 24, miembro);
  // An entry's first byte is its type; type 5 is neither staff (1) nor non-salaried (2), so its
  // units are taken as stored at +40.
  PonByte(b, Entrada(k, 2), 5);
  PonDouble(b, Entrada(k, 2) + 40, 10.0);
  // +152 is the amount per unit; the entry's result at +168 is units times this.
  PonDouble(b, Entrada(k, 2) + 152, 10000.0);
  // +160 is the reference amount per unit read by RendimientoReferencia.
  PonDouble(b, Entrada(k, 2) + 160, 100000.0);
  // Offsets 1424 and 1432 are thresholds (for the excess index and for the reference excess); 1e12
  // keeps both out of play.
  PonDouble(b, Fila(k) + 1424, 1e12);
  PonDouble(b, Fila(k) + 1432, 1e12);
}

// ---- Scales and helpers -----------------------------------------------------------------------------------------

TEST(Seccion100D4, CoeficienteEmpleoPorTramos) {
  struct Caso {
    double unidades;
    double coeficiente;
  };
  // The cases trace a piecewise scale: 0.1 per unit up to 1, 0.15 up to 3 (1.5 gives 0.1 + 0.5 x
  // 0.15 = 0.175), 0.2 up to 5, 0.25 up to 8 (8 gives 0.8 + 3 x 0.25 = 1.55) and 0.3 beyond (9
  // gives 1.85).
  for (const Caso& caso : std::vector<Caso>{{0.0, 0.0},
                                            {0.5, 0.05},
                                            {1.0, 0.1},
                                            {1.5, 0.175},
                                            {3.0, 0.4},
                                            {4.0, 0.6},
                                            {5.0, 0.8},
                                            {6.0, 1.05},
                                            {8.0, 1.55},
                                            {9.0, 1.85}}) {
    // DOUBLE_EQ allows a few ulps, since sums such as 0.1 + 0.5 x 0.15 are not exact in binary.
    EXPECT_DOUBLE_EQ(CoeficienteEmpleo(caso.unidades), caso.coeficiente) << caso.unidades;
  }
}

TEST(Seccion100D4, EscalaPersonalDejaLoQueExcedeDelUltimoLimite) {
  struct Caso {
    double unidades;
    double valor;
    double resto;
  };
  for (const Caso& caso : std::vector<Caso>{
           {0.5, 0.45, 0.5}, {1.0, 0.9, 1.0}, {2.0, 1.75, 1.0}, {4.0, 3.4, 1.0}, {6.0, 4.95, 1.0}, {10.0, 7.85, 2.0}}) {
    // A copy, because EscalaPersonal takes its argument by reference and changes it.
    double unidades = caso.unidades;
    EXPECT_DOUBLE_EQ(EscalaPersonal(unidades), caso.valor) << caso.unidades;
    EXPECT_DOUBLE_EQ(unidades, caso.resto) << caso.unidades;
  }
}

TEST(Seccion100D4, HorasAnualesYUnidadesNoAsalariado) {
  // Zero annual hours fall back to 1800; any other value is used as given.
  EXPECT_EQ(HorasAnuales(0.0), 1800.0);
  EXPECT_EQ(HorasAnuales(1700.0), 1700.0);

  struct Caso {
    double h1, h2, h3, porcentaje;
    int cuenta;
    double unidades;
  };
  // With a count of 1 the first hours are capped at 1800 and the rest halved: 1800 + (900 + 900) /
  // 2 = 2700, / 1800 = 1.5. With a count of 2 the rest count in full: 3600 / 1800 = 2.0. With a
  // percentage nothing is capped: 3800 / 1800 = 2.111, cut to 2.11.
  for (const Caso& caso : std::vector<Caso>{
           {2000.0, 900.0, 900.0, 0.0, 1, 1.5},    // 1800 + half of 1800
           {2000.0, 900.0, 900.0, 0.0, 2, 2.0},    // more than one: the three in full
           {2000.0, 900.0, 900.0, 50.0, 1, 2.11},  // with a percentage the hours are not capped
           {1000.0, 900.0, 900.0, 0.0, 0, 1.55},   // below 1800: in full
           {1800.0, 2000.0, 0.0, 0.0, 1, 1.5},     // the second capped too
           {1800.0, 0.0, 2000.0, 0.0, 1, 1.55},    // never the third
       }) {
    // Starts at -1 so the check below shows that the output argument is written.
    double unidades = -1.0;
    // The same value comes back both as the return and through the last argument.
    EXPECT_EQ(UnidadesNoAsalariado(caso.h1, caso.h2, caso.h3, caso.porcentaje, caso.cuenta, unidades), caso.unidades)
        << caso.h1 << " " << caso.h2 << " " << caso.h3 << " " << caso.cuenta;
    EXPECT_EQ(unidades, caso.unidades);
  }
}

// The factor is the double just above 0.3, so excess amounts multiply by 0.30000000000000004
// rather than 0.3; the exact comparisons pin that bit pattern, since a plain 0.3 can round
// products differently.
TEST(Seccion100D4, ElFactorDelExcesoDeReferenciaEsElDobleSiguienteA03) {
  EXPECT_NE(FactorExcesoReferencia(), 0.3);
  EXPECT_GT(FactorExcesoReferencia(), 0.3);
  EXPECT_EQ(FactorExcesoReferencia(), std::nextafter(0.3, 1.0));
  EXPECT_EQ(FactorExcesoReferencia(), 0.30000000000000004);
}

// Fields read by name through Lee must land on the same bytes as the raw offsets: row 3 starts at
// 4680, the member code is at row offset 24, and the net attributed yield is 1520 after it, at
// 1544.
TEST(Seccion100D4, LosCamposDeLaFilaCuentanDesdeSuPrincipio) {
  CAreaRenta area;
  PonByte(area->ApartadoD4, 3 * 1560 + 24, 3);
  PonDouble(area->ApartadoD4, 3 * 1560 + 24 + 1520, 8.0);  // offset 1520 counted from the member code
  EXPECT_EQ(Lee(&area->ApartadoD4, ApartadoD4::CodigoMiembro, 3), 3);
  EXPECT_EQ(Lee(&area->ApartadoD4, ApartadoD4::RendimientoNetoAtribuido, 3), 8.0);
  EXPECT_EQ(ApartadoD4::RendimientoNetoAtribuido.Desplazamiento(3),
            ApartadoD4::CodigoMiembro.Desplazamiento(3) + 1520);
  // DesdeCodigoMiembro is therefore 24, the member code's row offset.
  EXPECT_EQ(ApartadoD4::DesdeCodigoMiembro + 1520, 1544u);
}

// ---- Rows ---------------------------------------------------------------------------------------------------------

// A full row: staff of 1 unit, one non-salaried person, a third module; the yield is cut at 110 % of the reference.
void PonFilaCompleta(CAreaRenta& area, std::size_t k, std::uint8_t miembro, double porcentaje) {
  // Offsets written: activity text at 0 (5 bytes), code 500 at 8, member at 24, percentage at 32,
  // a 9-byte identifier at 40, and 1990 at 64, a year early enough that no starting index applies.
  RegApartadoD4& b = area->ApartadoD4;
  PonTexto(b, Fila(k), "659.4", 5);
  PonEntero32(b, Fila(k) + 8, 500);
  PonByte(b, Fila(k) + 24, miembro);
  PonDouble(b, Fila(k) + 32, porcentaje);
  PonTexto(b, Fila(k) + 40, "B12345678", 9);
  PonDouble(b, Fila(k) + 64, 1990.0);
  PonDouble(b, Fila(k) + 1424, 1e12);
  PonDouble(b, Fila(k) + 1432, 1e12);
  // Salaried staff: 1800 hours of full count = 1 unit.
  PonByte(b, Entrada(k, 0), 1);
  // Staff hours at +48 become units at +40 (1800 / 1800 = 1); +152 is the amount per unit and +160
  // the reference per unit.
  PonDouble(b, Entrada(k, 0) + 48, 1800.0);
  PonDouble(b, Entrada(k, 0) + 152, 100000.0);
  PonDouble(b, Entrada(k, 0) + 160, 90000.0);
  // Non-salaried: 1800 hours = 1 unit.
  PonByte(b, Entrada(k, 1), 2);
  PonDouble(b, Entrada(k, 1) + 48, 1800.0);
  PonDouble(b, Entrada(k, 1) + 152, 200000.0);
  PonDouble(b, Entrada(k, 1) + 160, 180000.0);
  // Another module: 2.5 units.
  PonByte(b, Entrada(k, 2), 5);
  // Type 5 keeps the units written at +40, giving 2.5 x 20,000 = 50,000.
  PonDouble(b, Entrada(k, 2) + 40, 2.5);
  PonDouble(b, Entrada(k, 2) + 152, 20000.0);
  PonDouble(b, Entrada(k, 2) + 160, 18000.0);
}

TEST(Seccion100D4, UnaFilaCompletaHastaElRendimientoFinal) {
  CAreaRenta area;
  PonFilaCompleta(area, 0, 2, 0.0);
  // Pre-filled row offsets: 1488 (an amount added after the reduction), 1504 (an amount
  // subtracted), 1520 and 1544 (copies used by percentage rows), and 6240, the block total just
  // past the four rows (Fila(4)).
  PonDouble(area->ApartadoD4, 1488, 100.0);
  PonDouble(area->ApartadoD4, 1504, 38.0);
  PonTexto(area->ApartadoD4, 1520, "OLD", 15);  // stale copies are cleared
  PonDouble(area->ApartadoD4, 1544, 5.0);
  PonDouble(area->ApartadoD4, 6240, 777.0);
  // The member totals start at ones so the last check shows they are rewritten, not added to.
  PonMiembro(area->BaseImponible, 760, {1.0, 1.0, 1.0, 1.0, 1.0});
  CalculaD4(area);

  EXPECT_EQ(DameDouble(area->ApartadoD4, Entrada(0, 0) + 40), 1.0);
  EXPECT_EQ(DameDouble(area->ApartadoD4, Entrada(0, 1) + 40), 1.0);
  EXPECT_EQ(DameDouble(area->ApartadoD4, Entrada(0, 0) + 168), 100000.0);
  EXPECT_EQ(DameDouble(area->ApartadoD4, Entrada(0, 1) + 168), 200000.0);
  EXPECT_EQ(DameDouble(area->ApartadoD4, Entrada(0, 2) + 168), 50000.0);
  // Sum of the three entry results: 100,000 + 200,000 + 50,000.
  EXPECT_EQ(DobleFila(area, 0, 1352), 350000.0);
  EXPECT_EQ(DobleFila(area, 0, 1360), 10000.0);  // coefficient 0.1 of the first entry's 100,000
  // 1376 is 1352 less the employment reduction and less 1368, which is zero here.
  EXPECT_EQ(DobleFila(area, 0, 1376), 340000.0);
  for (std::size_t d = 1384; d <= 1416; d += 8) EXPECT_EQ(DobleFila(area, 0, d), 0.0) << d;
  // No index applies, so 1440 equals 1376.
  EXPECT_EQ(DobleFila(area, 0, 1440), 340000.0);
  // Reference: 0.9 x 90,000 + 1 x 180,000 + 2.5 x 18,000 = 306,000; 110 % = 336,600.
  EXPECT_EQ(RendimientoReferencia(&area->ApartadoD4, 0), 306000.0);
  // The 340,000 - 336,600 above the limit is given up at 1448, and 1456 keeps the 110 % limit.
  EXPECT_EQ(DobleFila(area, 0, 1448), 3400.0);
  EXPECT_EQ(DobleFila(area, 0, 1456), 336600.0);
  // 1472 is 1456 less 1464, which is zero here.
  EXPECT_EQ(DobleFila(area, 0, 1472), 336600.0);
  // General reduction of 7 % on 336,600.
  EXPECT_EQ(DobleFila(area, 0, 1480), 23562.0);
  // 336,600 - 23,562 + the 100 at 1488.
  EXPECT_EQ(DobleFila(area, 0, 1496), 313138.0);
  // Less the 38 at 1504; this 313,100 goes to the block total and the member totals.
  EXPECT_EQ(DobleFila(area, 0, 1512), 313100.0);
  EXPECT_EQ(DameTexto(area->ApartadoD4, 1520, 15), "");
  for (std::size_t d : {1536, 1544, 1552}) EXPECT_EQ(DobleFila(area, 0, d), 0.0) << d;
  EXPECT_EQ(DameDouble(area->ApartadoD4, 6240), 313100.0);
  // Member 2 puts the yield in the total slot and the second slot.
  EXPECT_EQ(DameMiembro(area->BaseImponible, 760), (Miembros{313100.0, 313100.0, 0.0, 0.0, 0.0}));
}

// A row with nothing entered: its stale computed fields come out +0 and its copies empty, and the one byte between
// the copied code and the copied percentage, which no step writes, keeps what it had. A row whose only entry is an
// amount after the module entries is still calculated.
TEST(Seccion100D4, UnaFilaSinDatosQuedaACeroYUnImporteFinalBastaParaCalcular) {
  // Every computed row field; each is seeded with -3.5 in rows 0 and 1, so any field left
  // unwritten would show.
  CAreaRenta area;
  RegApartadoD4& b = area->ApartadoD4;
  const std::vector<std::size_t> calculados{1352, 1360, 1376, 1384, 1392, 1400, 1408, 1416, 1440, 1448,
                                            1456, 1472, 1480, 1496, 1512, 1536, 1544, 1552};
  for (std::size_t k : {0, 1}) {
    for (std::size_t d : calculados) PonDouble(b, Fila(k) + d, -3.5);
    PonTexto(b, Fila(k) + 1520, "STALE", 15);
    // Byte 1535 lies between the 5-byte code copy ending at 1534 and the percentage copy at 1536.
    PonByte(b, Fila(k) + 1535, 0xAB);
  }
  PonDouble(b, Fila(1) + 1488, 100.0);  // row 1: only the amount to add, and results of -0
  // Entry results of -0.0 would add up to -0.0; the signbit checks require +0 in every computed
  // field.
  for (std::size_t j = 0; j < 7; ++j) PonDouble(b, Entrada(1, j) + 168, -0.0);
  CalculaD4(area);

  for (std::size_t k : {0, 1}) {
    for (std::size_t d : calculados) {
      // Only row 1's fields after the addition carry the 100; everything else is 0.
      const double esperado = k == 1 && (d == 1496 || d == 1512) ? 100.0 : 0.0;
      EXPECT_EQ(DobleFila(area, k, d), esperado) << k << " " << d;
      EXPECT_FALSE(std::signbit(DobleFila(area, k, d))) << k << " " << d;
    }
    for (std::size_t j = 0; j < 7; ++j) EXPECT_FALSE(std::signbit(DameDouble(b, Entrada(k, j) + 168))) << k << j;
    EXPECT_EQ(DameTexto(b, Fila(k) + 1520, 15), "") << k;
    EXPECT_EQ(DameByte(b, Fila(k) + 1535), 0xAB) << k;
  }
  // Block total: 0 from row 0 plus 100 from row 1.
  EXPECT_EQ(DameDouble(b, 6240), 100.0);
}

TEST(Seccion100D4, UnaFilaConPorcentajeSoloAportaLoAtribuido) {
  CAreaRenta area;
  PonFilaCompleta(area, 1, 3, 25.0);
  PonDouble(area->ApartadoD4, Fila(1) + 1496, 55.0);  // stale values
  PonDouble(area->ApartadoD4, Fila(1) + 1512, 66.0);
  // The 1,000 at 1504 comes off before the percentage is applied, as 1552 shows.
  PonDouble(area->ApartadoD4, Fila(1) + 1504, 1000.0);
  CalculaD4(area);

  EXPECT_EQ(DobleFila(area, 1, 1472), 336600.0);
  EXPECT_EQ(DobleFila(area, 1, 1480), 23562.0);
  // A row with a percentage overwrites 1496 and 1512 with zero and carries its yield in the copies
  // instead.
  EXPECT_EQ(DobleFila(area, 1, 1496), 0.0);
  EXPECT_EQ(DobleFila(area, 1, 1512), 0.0);
  // Copy layout: identifier of 9 bytes at 1520, activity text of 5 bytes at 1529, member byte at
  // 1534, percentage at 1536.
  EXPECT_EQ(DameTexto(area->ApartadoD4, Fila(1) + 1520, 9), "B12345678");
  EXPECT_EQ(DameTexto(area->ApartadoD4, Fila(1) + 1529, 5), "659.4");
  EXPECT_EQ(DameByte(area->ApartadoD4, Fila(1) + 1534), 3);
  EXPECT_EQ(DobleFila(area, 1, 1536), 25.0);
  EXPECT_EQ(DobleFila(area, 1, 1544), 78260.0);  // 313,038 x 25 %: 78,259.5 rounded
  EXPECT_EQ(DobleFila(area, 1, 1552), 78010.0);  // (313,038 - 1,000) x 25 %
  // The block total takes the attributed 78,010, and member 3 puts it in the third slot.
  EXPECT_EQ(DameDouble(area->ApartadoD4, 6240), 78010.0);
  EXPECT_EQ(DameMiembro(area->BaseImponible, 760), (Miembros{78010.0, 0.0, 78010.0, 0.0, 0.0}));
}

TEST(Seccion100D4, LosMiembrosDeLaBaseYElTotalDelBloque) {
  CAreaRenta area;
  const std::vector<std::uint8_t> miembros{2, 3, 1, 2};
  // Rows of code 500 with members 2, 3, 1 and 2.
  for (std::size_t k = 0; k < 4; ++k) PonFilaSencilla(area, k, 500, miembros[k]);
  // Row 0 gives 100,000 - 7 % = 93,000; row 1 also subtracts 1,000 after the reduction; row 2 has 40 % of it.
  PonDouble(area->ApartadoD4, Fila(1) + 1504, 1000.0);
  // Row 2 is held at 40 %: 93,000 x 40 % = 37,200 at 1552.
  PonDouble(area->ApartadoD4, Fila(2) + 32, 40.0);
  // Byte 73 of row 3 selects the 12 % reduction: 100,000 - 12,000 = 88,000.
  PonByte(area->ApartadoD4, Fila(3) + 73, 1);  // 12 %
  PonMiembro(area->BaseImponible, 760, {5.0, 5.0, 5.0, 5.0, 5.0});
  CalculaD4(area);
  EXPECT_EQ(DobleFila(area, 0, 1512), 93000.0);
  EXPECT_EQ(DobleFila(area, 1, 1512), 92000.0);
  EXPECT_EQ(DobleFila(area, 2, 1552), 37200.0);
  EXPECT_EQ(DobleFila(area, 3, 1512), 88000.0);
  EXPECT_EQ(DameDouble(area->ApartadoD4, 6240), 93000.0 + 92000 + 37200 + 88000);
  // The total is 310,200. The second slot takes the member-2 rows (93,000 + 88,000) and the third
  // slot the member-3 row (92,000); the member-1 row counts only in the total.
  EXPECT_EQ(DameMiembro(area->BaseImponible, 760), (Miembros{310200.0, 181000.0, 92000.0, 0.0, 0.0}));
}

TEST(Seccion100D4, LaReduccionGeneralSegunElSelector) {
  struct Caso {
    std::uint8_t selector;
    double reduccion;
  };
  // Byte 73 at 0 or 255 gives 7 % of the 100,000 yield; 1, 2 and 254 give 12 %.
  for (const Caso& caso : std::vector<Caso>{{0, 7000.0}, {255, 7000.0}, {1, 12000.0}, {2, 12000.0}, {254, 12000.0}}) {
    CAreaRenta area;
    PonFilaSencilla(area, 0, 500);
    PonByte(area->ApartadoD4, 73, caso.selector);
    CalculaD4(area);
    EXPECT_EQ(DobleFila(area, 0, 1480), caso.reduccion) << int{caso.selector};
  }
}

TEST(Seccion100D4, UnRendimientoNegativoNoTieneIndicesNiLimiteNiReduccion) {
  CAreaRenta area;
  // Code 143 with N = 2 and 50 seasonal days would otherwise earn the indices 0.95 and 1.5.
  PonFilaSencilla(area, 0, 143, 3);
  PonDouble(area->ApartadoD4, 56, 50.0);     // seasonal days
  PonDouble(area->ApartadoD4, 96, 2.0);      // N = 2
  // 1368 is subtracted: 100,000 - 100,000.5 = -0.5, so the yield is negative before the indices.
  PonDouble(area->ApartadoD4, 1368, 100000.5);
  PonDouble(area->ApartadoD4, 1384, 9.0);    // stale index
  PonDouble(area->ApartadoD4, 1448, 9.0);
  PonDouble(area->ApartadoD4, 1464, 10.0);
  CalculaD4(area);
  EXPECT_EQ(DobleFila(area, 0, 1376), -0.5);
  for (std::size_t d = 1384; d <= 1416; d += 8) EXPECT_EQ(DobleFila(area, 0, d), 0.0) << d;
  // A negative yield is not rounded and gets no index, so the stale 9 at 1384 becomes 0.
  EXPECT_EQ(DobleFila(area, 0, 1440), -0.5);
  EXPECT_EQ(DobleFila(area, 0, 1448), 0.0);
  EXPECT_EQ(DobleFila(area, 0, 1456), -0.5);
  // 1464 is subtracted after the limit: -0.5 - 10 = -10.5.
  EXPECT_EQ(DobleFila(area, 0, 1472), -10.5);
  // No general reduction on a negative yield.
  EXPECT_EQ(DobleFila(area, 0, 1480), 0.0);
  EXPECT_EQ(DobleFila(area, 0, 1512), -10.5);
  EXPECT_EQ(DameMiembro(area->BaseImponible, 760), (Miembros{-10.5, 0.0, -10.5, 0.0, 0.0}));
}

TEST(Seccion100D4, IndiceDeTemporadaEIndiceDeInicio) {
  struct Caso {
    double dias;
    double anio;
    double temporada;
    double inicio;
    double rendimiento;  // 1440 from 99,999.6
  };
  // Seasonal days at 56 give 1.5 up to 60, 1.35 up to 120, 1.25 up to 180 and nothing beyond. The
  // year at 64 gives 0.8 for 1999 and 0.9 for 1998. Each case starts from 100,000 - 0.4 =
  // 99,999.6; e.g. x 1.5 = 149,999.4, rounded to 149,999.
  for (const Caso& caso : std::vector<Caso>{
           {50.0, 0.0, 1.5, 0.0, 149999.0},
           {60.0, 1999.0, 1.5, 0.0, 149999.0},  // with seasonal days there is no starting index
           {61.0, 0.0, 1.35, 0.0, 134999.0},
           {120.0, 0.0, 1.35, 0.0, 134999.0},
           {121.0, 0.0, 1.25, 0.0, 125000.0},  // 124,999.5 goes up
           {180.0, 0.0, 1.25, 0.0, 125000.0},
           {181.0, 0.0, 0.0, 0.0, 100000.0},  // none, but rounded
           {0.0, 1999.0, 0.0, 0.8, 80000.0},
           {0.0, 1998.0, 0.0, 0.9, 90000.0},
           {0.0, 1997.0, 0.0, 0.0, 99999.6},  // keeps its decimals
       }) {
    CAreaRenta area;
    PonFilaSencilla(area, 0, 500);
    PonDouble(area->ApartadoD4, 56, caso.dias);
    PonDouble(area->ApartadoD4, 64, caso.anio);
    // 1368 is subtracted so that the results show when rounding takes place.
    PonDouble(area->ApartadoD4, 1368, 0.4);
    CalculaD4(area);
    EXPECT_EQ(DobleFila(area, 0, 1400), caso.temporada) << caso.dias;
    EXPECT_EQ(DobleFila(area, 0, 1416), caso.inicio) << caso.anio;
    EXPECT_EQ(DobleFila(area, 0, 1440), caso.rendimiento) << caso.dias << " " << caso.anio;
    // The reference of 10 x 100,000 keeps the 110 % limit far above the yield, so nothing is given
    // up.
    EXPECT_EQ(DobleFila(area, 0, 1448), 0.0);
  }
}

TEST(Seccion100D4, IndicesEspecialesYDePequenaEmpresa) {
  struct Caso {
    std::string descripcion;
    std::int32_t codigo;
    double p, n, r;
    std::uint8_t marcaP;
    std::uint8_t pequena;
    double porcentaje;
    double horasPrimera;   // hours of full count of the first entry
    double horasSegunda;   // the same of the second entry
    double especial;
    double indicePequena;
  };
  // Code 143 takes its index from N at 96 (2 gives 0.95, 5 gives 0.8, 1 and 6 give 1.0), and 174
  // does likewise (3 gives 0.85). Codes 173 and 175 need P = 1 at 80 for 0.8. The small-business
  // index at 1392 needs the flag at 74 and follows N (0.7, 0.75, 0.8), rising to 0.9 with staff
  // hours. It is refused by R = 3, by P = 1 with mark 1, by P = 2, by a percentage and by code
  // 174.
  for (const Caso& caso : std::vector<Caso>{
           {"143 N=1", 143, 0, 1, 0, 0, 0, 0, 0, 0, 1.0, 0.0},
           {"143 N=2", 143, 0, 2, 0, 0, 0, 0, 0, 0, 0.95, 0.0},
           {"143 N=5", 143, 0, 5, 0, 0, 0, 0, 0, 0, 0.8, 0.0},
           {"143 N=6", 143, 0, 6, 0, 0, 0, 0, 0, 0, 1.0, 0.0},
           {"173 P=1", 173, 1, 0, 0, 0, 1, 0, 0, 0, 0.8, 0.0},
           {"173 P=0", 173, 0, 0, 0, 0, 1, 0, 0, 0, 0.0, 0.0},
           {"174 N=3", 174, 0, 3, 0, 0, 0, 0, 0, 0, 0.85, 0.0},
           {"174 N=2", 174, 0, 2, 0, 0, 0, 0, 0, 0, 0.9, 0.0},
           {"174 N=1", 174, 0, 1, 0, 0, 0, 0, 0, 0, 1.0, 0.0},
           {"175 P=1 sin horas", 175, 1, 0, 0, 0, 0, 0, 0, 0, 0.8, 0.0},
           {"178 P=1 con horas", 178, 1, 0, 0, 0, 0, 0, 100, 0, 0.0, 0.0},
           {"otra, sin marca", 500, 0, 1, 0, 0, 0, 0, 0, 0, 0.0, 0.0},
           {"otra N=1", 500, 0, 1, 0, 0, 1, 0, 0, 0, 0.0, 0.7},
           {"otra N=2", 500, 0, 2, 0, 0, 1, 0, 0, 0, 0.0, 0.75},
           {"otra N=3", 500, 0, 3, 0, 0, 1, 0, 0, 0, 0.0, 0.8},
           {"otra con asalariados", 500, 0, 1, 0, 0, 1, 0, 100, 0, 0.0, 0.9},
           {"otra, asalariados en la segunda", 500, 0, 1, 0, 0, 1, 0, 0, 100, 0.0, 0.7},
           {"119, asalariados en la segunda", 119, 0, 1, 0, 0, 1, 0, 0, 100, 0.0, 0.9},
           {"143 N=5 pequena", 143, 0, 5, 0, 0, 1, 0, 0, 0, 0.8, 0.7},
           {"143 N=4 pequena", 143, 0, 4, 0, 0, 1, 0, 0, 0, 0.8, 0.75},
           {"143 N=1 pequena", 143, 0, 1, 0, 0, 1, 0, 0, 0, 1.0, 0.8},
           {"R=2", 500, 0, 1, 2, 0, 1, 0, 0, 0, 0.0, 0.7},
           {"R=3", 500, 0, 1, 3, 0, 1, 0, 0, 0, 0.0, 0.0},
           {"P=1 sin marca", 500, 1, 1, 0, 0, 1, 0, 0, 0, 0.0, 0.7},
           {"P=1 con marca", 500, 1, 1, 0, 1, 1, 0, 0, 0, 0.0, 0.0},
           {"P=2", 500, 2, 1, 0, 0, 1, 0, 0, 0, 0.0, 0.0},
           {"con porcentaje", 500, 0, 1, 0, 0, 1, 50, 0, 0, 0.0, 0.0},
           {"174 pequena", 174, 0, 1, 0, 0, 1, 0, 0, 0, 1.0, 0.0},
       }) {
    CAreaRenta area;
    PonFilaSencilla(area, 0, caso.codigo);
    RegApartadoD4& b = area->ApartadoD4;
    PonDouble(b, 32, caso.porcentaje);
    PonByte(b, 74, caso.pequena);
    PonDouble(b, 80, caso.p);
    PonByte(b, 88, caso.marcaP);
    PonDouble(b, 96, caso.n);
    PonDouble(b, 104, caso.r);
    PonDouble(b, Entrada(0, 0) + 48, caso.horasPrimera);
    PonDouble(b, Entrada(0, 1) + 48, caso.horasSegunda);
    CalculaD4(area);
    EXPECT_EQ(DobleFila(area, 0, 1384), caso.especial) << caso.descripcion;
    EXPECT_EQ(DobleFila(area, 0, 1392), caso.indicePequena) << caso.descripcion;
    // The expected 1440 multiplies 100,000 by each nonzero index; e.g. 143 with N = 5 and small
    // business gives 0.8 x 0.7 = 0.56, or 56,000.
    const double factor = (caso.especial != 0.0 ? caso.especial : 1.0) *
                          (caso.indicePequena != 0.0 ? caso.indicePequena : 1.0);
    EXPECT_DOUBLE_EQ(DobleFila(area, 0, 1440), 100000.0 * factor) << caso.descripcion;
  }
}

// The excess index at 1408 applies to the part of the yield above the threshold at 1424.
TEST(Seccion100D4, IndiceDeExcesoSobreElUmbral) {
  struct Caso {
    std::int32_t codigo;
    std::uint8_t pequena;
    double indice;
    double rendimiento;
  };
  for (const Caso& caso : std::vector<Caso>{
           {500, 0, 1.3, 106000.0},  // (100,000 - 80,000) x 1.3 + 80,000
           {174, 0, 0.0, 100000.0},  // never for 174
           {500, 1, 0.0, 70000.0},   // not after a small-business index
       }) {
    CAreaRenta area;
    PonFilaSencilla(area, 0, caso.codigo);
    PonDouble(area->ApartadoD4, 1424, 80000.0);
    PonByte(area->ApartadoD4, 74, caso.pequena);
    // N = 1, so the small-business case gets 0.7: 100,000 x 0.7 = 70,000.
    PonDouble(area->ApartadoD4, 96, 1.0);
    CalculaD4(area);
    EXPECT_EQ(DobleFila(area, 0, 1408), caso.indice) << caso.codigo;
    EXPECT_EQ(DobleFila(area, 0, 1440), caso.rendimiento) << caso.codigo;
  }
  // At the threshold itself there is no excess.
  CAreaRenta area;
  PonFilaSencilla(area, 0, 500);
  // A threshold equal to the yield.
  PonDouble(area->ApartadoD4, 1424, 100000.0);
  CalculaD4(area);
  EXPECT_EQ(DobleFila(area, 0, 1408), 0.0);
}

TEST(Seccion100D4, ReduccionPorEmpleo) {
  struct Caso {
    std::string descripcion;
    std::int32_t codigo;
    std::uint8_t incremento;
    double horas1, anterior1;  // hours of full count of the first entry, this year and the previous one
    double horas2, anterior2;  // the same of the second entry
    double reduccion;
  };
  // 1.5 units give the coefficient 0.175, or 17,500. With the growth flag and last year's 1 unit,
  // the first unit keeps 0.1 and the 0.5 units of growth take 0.4.
  for (const Caso& caso : std::vector<Caso>{
           {"1,5 unidades", 500, 0, 2700, 0, 0, 0, 17500.0},
           {"crece la plantilla", 500, 1, 2700, 1800, 0, 0, 30000.0},  // (0.1 + 0.5 x 0.4) x 100,000
           {"no crece", 500, 1, 2700, 3600, 0, 0, 17500.0},
           {"119 sin incremento", 119, 0, 1800, 0, 3600, 0, 26667.0},  // 0.4 x (1/3 x 100,000 + 2/3 x 50,000)
           {"119 crece", 119, 1, 1800, 1800, 3600, 0, 60000.0},        // (0.1 + 2 x 0.4) x ...
           {"119 no crece", 119, 1, 1800, 3600, 3600, 1800, 26667.0},
           {"119 sin personal", 119, 1, 0, 1800, 0, 0, 0.0},
       }) {
    CAreaRenta area;
    PonFilaSencilla(area, 0, caso.codigo);
    RegApartadoD4& b = area->ApartadoD4;
    // Byte 72 is the growth flag; it changes nothing when last year's units are not below this
    // year's.
    PonByte(b, 72, caso.incremento);
    PonByte(b, Entrada(0, 0), 1);
    PonDouble(b, Entrada(0, 0) + 48, caso.horas1);
    PonDouble(b, Entrada(0, 0) + 72, caso.anterior1);
    PonDouble(b, Entrada(0, 0) + 152, 100000.0);
    // The second entry is staff only for 119 to 122 (the row's staff units are those of its last staff entry).
    PonByte(b, Entrada(0, 1), caso.codigo == 119 ? 1 : 0);
    PonDouble(b, Entrada(0, 1) + 48, caso.horas2);
    PonDouble(b, Entrada(0, 1) + 72, caso.anterior2);
    PonDouble(b, Entrada(0, 1) + 152, 50000.0);
    CalculaD4(area);
    EXPECT_EQ(DobleFila(area, 0, 1360), caso.reduccion) << caso.descripcion;
    // Staff units are hours over 1800; e.g. 2700 / 1800 = 1.5.
    EXPECT_EQ(DameDouble(b, Entrada(0, 0) + 40), caso.horas1 / 1800.0) << caso.descripcion;
    EXPECT_EQ(DameDouble(b, Entrada(0, 1) + 40), caso.horas2 / 1800.0) << caso.descripcion;
  }
}

TEST(Seccion100D4, LasUnidadesDePersonalUsanLasHorasParcialesYLasAnuales) {
  CAreaRenta area;
  PonFilaSencilla(area, 0, 500);
  RegApartadoD4& b = area->ApartadoD4;
  // Type 15 counts as staff here, with hours at +48, partial hours at +56 and annual hours at +64.
  PonByte(b, Entrada(0, 0), 15);
  PonDouble(b, Entrada(0, 0) + 48, 1000.0);
  PonDouble(b, Entrada(0, 0) + 56, 1000.0);  // counted at 60 %
  // The 1700 annual hours replace the 1800 default: (1000 + 600) / 1700 = 0.941.
  PonDouble(b, Entrada(0, 0) + 64, 1700.0);
  PonDouble(b, Entrada(0, 0) + 152, 3.0);
  PonByte(b, Entrada(0, 3), 16);             // the last staff entry gives the row's staff units
  // 900 / 1800 = 0.5 at the default annual hours.
  PonDouble(b, Entrada(0, 3) + 48, 900.0);
  PonByte(b, Entrada(0, 5), 7);              // any other type keeps its stored units
  PonDouble(b, Entrada(0, 5) + 40, 1.239);
  PonDouble(b, Entrada(0, 5) + 152, 1000.0);
  CalculaD4(area);
  EXPECT_EQ(DameDouble(b, Entrada(0, 0) + 40), 0.94);     // 1600 / 1700 cut
  EXPECT_EQ(DameDouble(b, Entrada(0, 0) + 168), 3.0);     // round(0.94 x 3 = 2.82)
  EXPECT_EQ(DameDouble(b, Entrada(0, 3) + 40), 0.5);
  EXPECT_EQ(DameDouble(b, Entrada(0, 5) + 40), 1.239);    // kept as stored
  EXPECT_EQ(DameDouble(b, Entrada(0, 5) + 168), 1230.0);  // its units cut to 1.23
  // Sum of the three entry results.
  EXPECT_EQ(DobleFila(area, 0, 1352), 100000.0 + 3 + 1230);
}

TEST(Seccion100D4, LasUnidadesDeNoAsalariadosUsanLaCuentaR) {
  struct Caso {
    double r;
    double porcentaje;
    double unidades;
  };
  // R at 104 of 2 or more counts the hours as a count of 2 does: 1800 + 900 = 2700, / 1800 = 1.5.
  // Below 2, negative or NaN counts as a count of 1: (1800 + 450) / 1800 = 1.25. A percentage
  // removes the cap: 2900 / 1800 = 1.61.
  for (const Caso& caso : std::vector<Caso>{{1.9, 0.0, 1.25}, {2.0, 0.0, 1.5}, {-5.0, 0.0, 1.25}, {1e300, 0.0, 1.5},
                                            {std::nan(""), 0.0, 1.25}, {0.0, 10.0, 1.61}}) {
    CAreaRenta area;
    PonFilaSencilla(area, 0, 500);
    RegApartadoD4& b = area->ApartadoD4;
    PonDouble(b, 32, caso.porcentaje);
    PonDouble(b, 104, caso.r);
    PonByte(b, Entrada(0, 1), 2);
    PonDouble(b, Entrada(0, 1) + 48, 2000.0);
    PonDouble(b, Entrada(0, 1) + 56, 900.0);
    CalculaD4(area);
    EXPECT_EQ(DameDouble(b, Entrada(0, 1) + 40), caso.unidades) << caso.r;
    // The units go to +40, and the hours entered at +48 stay untouched.
    EXPECT_EQ(DameDouble(b, Entrada(0, 1) + 48), 2000.0);  // the hours entered are kept
  }
}

// ---- Reference yield ----------------------------------------------------------------------------------------------

TEST(Seccion100D4, RendimientoDeReferenciaRepartePersonalEntreDosEntradas) {
  struct Caso {
    std::uint8_t incremento;
    double referencia;
  };
  // U1 = 1, U2 = 2: G = 2.6, shares 0.86 and 1.73. With growth from 1 unit: G = 0.9 + 2 x 0.6 = 2.1, shares 0.7, 1.4.
  for (const Caso& caso : std::vector<Caso>{{0, 8600.0 + 17300.0}, {1, 7000.0 + 14000.0}}) {
    CAreaRenta area;
    RegApartadoD4& b = area->ApartadoD4;
    // With code 120 both entries' hours enter the staff reference, although their type bytes stay
    // 0; RendimientoReferencia reads only the block, so no full calculation is run.
    PonEntero32(b, 8, 120);
    PonByte(b, 72, caso.incremento);
    PonDouble(b, Entrada(0, 0) + 48, 1800.0);
    // Last year's 1800 hours give 1 unit, the base for the growth case.
    PonDouble(b, Entrada(0, 0) + 72, 1800.0);
    PonDouble(b, Entrada(0, 0) + 160, 10000.0);
    PonDouble(b, Entrada(0, 1) + 48, 3600.0);
    PonDouble(b, Entrada(0, 1) + 160, 10000.0);
    PonDouble(b, 1432, 1e12);
    // The shares are cut, not rounded: 2.6 x 1/3 = 0.866 gives 0.86, and x 10,000 gives 8,600.
    EXPECT_EQ(RendimientoReferencia(&b, 0), caso.referencia) << int{caso.incremento};
  }
}

TEST(Seccion100D4, RendimientoDeReferenciaNoAsalariadosYPequenaEmpresa) {
  struct Caso {
    std::string descripcion;
    double porcentaje;
    double horasAsalariadas;
    std::uint8_t pequena;
    double p;
    std::uint8_t marcaP;
    double referencia;
  };
  // With a count of 1 the non-salaried hours give 1800 + 900 / 2, or 1.25 units x 100,000.
  // Salaried hours remove the halving (1.5 units) and add 0.9 x 10,000. The small-business 0.7
  // turns 125,000 into 87,500.
  for (const Caso& caso : std::vector<Caso>{
           {"tope y mitad", 0.0, 0.0, 0, 0, 0, 125000.0},  // 1 + 0.5 x 0.5 units
           {"con asalariados no hay mitad", 0.0, 1800.0, 0, 0, 0, 150000.0 + 9000.0},
           {"con porcentaje sin tope", 10.0, 0.0, 0, 0, 0, 161000.0},  // 2000/1800 + 900/1800 = 1.61
           {"pequena empresa", 0.0, 0.0, 1, 0, 0, 87500.0},            // N = 1: 0.7
           {"P=1 sin marca", 0.0, 0.0, 1, 1, 0, 87500.0},
           {"P=1 con marca", 0.0, 0.0, 1, 1, 1, 125000.0},
           {"P=1, marca 255", 0.0, 0.0, 1, 1, 255, 87500.0},  // only a marca of 1 refuses it here
           {"P=2", 0.0, 0.0, 1, 2, 0, 125000.0},
       }) {
    CAreaRenta area;
    RegApartadoD4& b = area->ApartadoD4;
    PonEntero32(b, 8, 500);
    PonDouble(b, 32, caso.porcentaje);
    PonByte(b, 74, caso.pequena);
    PonDouble(b, 80, caso.p);
    PonByte(b, 88, caso.marcaP);
    PonDouble(b, 96, 1.0);
    PonDouble(b, 1432, 1e12);
    PonDouble(b, Entrada(0, 0) + 48, caso.horasAsalariadas);
    // The salaried reference counts only through the units that come from the hours at +48.
    PonDouble(b, Entrada(0, 0) + 160, 10000.0);
    PonDouble(b, Entrada(0, 1) + 48, 2000.0);
    PonDouble(b, Entrada(0, 1) + 56, 900.0);
    PonDouble(b, Entrada(0, 1) + 160, 100000.0);
    EXPECT_EQ(RendimientoReferencia(&b, 0), caso.referencia) << caso.descripcion;
  }
}

TEST(Seccion100D4, RendimientoDeReferenciaPorDiasYExceso) {
  CAreaRenta area;
  RegApartadoD4& b = area->ApartadoD4;
  // Code 173, for which P = 1 gives 0.8.
  PonEntero32(b, 8, 173);
  // Third entry: (2, 1, days 0 = the default of 365) and (1, 0, 73 days): 2.2 and 1.0 units.
  PonDouble(b, Entrada(0, 2) + 48, 2.0);
  PonDouble(b, Entrada(0, 2) + 56, 1.0);
  PonDouble(b, Entrada(0, 2) + 72, 1.0);
  PonDouble(b, Entrada(0, 2) + 88, 73.0);
  PonDouble(b, Entrada(0, 2) + 144, 365.0);
  PonDouble(b, Entrada(0, 2) + 160, 1000.0);
  // Together the entries give 2.2 x 1,000 + 1.0 x 500 = 2,700; the 99 stored at +40 plays no part.
  PonDouble(b, Entrada(0, 3) + 160, 500.0);
  PonDouble(b, Entrada(0, 3) + 40, 99.0);  // not its stored units
  PonDouble(b, 1432, 1e12);
  EXPECT_EQ(RendimientoReferencia(&b, 0), 2700.0);
  // Over the threshold, the excess counts 0.3 more.
  PonDouble(b, 1432, 2000.0);
  EXPECT_EQ(RendimientoReferencia(&b, 0), 2910.0);
  // P = 1 for 173: 0.8, and the excess still applies.
  PonDouble(b, 80, 1.0);
  // 2,700 x 0.8 = 2,160; the excess over 2,000 is 160, and x 0.3 gives 48.
  EXPECT_EQ(RendimientoReferencia(&b, 0), 2160.0 + 48.0);
}

TEST(Seccion100D4, ElLimiteDelCientoDiezPorCientoRestaSobreLoRedondeado) {
  CAreaRenta area;
  PonFilaCompleta(area, 0, 2, 0.0);
  // Reference 306,005 (the third module 2.5 x 18,002): 110 % = 336,605.5, rounded 336,606.
  PonDouble(area->ApartadoD4, Entrada(0, 2) + 160, 18002.0);
  CalculaD4(area);
  // 0.9 x 90,000 + 180,000 + 2.5 x 18,002 = 306,005.
  EXPECT_EQ(RendimientoReferencia(&area->ApartadoD4, 0), 306005.0);
  // The limit is rounded before the subtraction: 340,000 - 336,606 = 3,394.
  EXPECT_EQ(DobleFila(area, 0, 1448), 340000.0 - 336606.0);
  EXPECT_EQ(DobleFila(area, 0, 1456), 336606.0);

  // Up to the limit nothing is given up.
  PonDouble(area->ApartadoD4, Entrada(0, 2) + 160, 30000.0);
  // A second run on the same area rewrites 1448 and 1456 instead of keeping the first run's
  // values.
  CalculaD4(area);
  EXPECT_EQ(DobleFila(area, 0, 1448), 0.0);
  EXPECT_EQ(DobleFila(area, 0, 1456), 340000.0);
}

}  // namespace
}  // namespace ximardol::prueba_seccion100_d4
