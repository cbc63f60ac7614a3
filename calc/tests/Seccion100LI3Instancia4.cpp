// The result totals (Calculos100LI3 instance 4): the quota results, the typed-row proportional deduction, the
// deduction taken as entered, the 10 % deduction, the deduction of the 72-byte rows and the total after them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "AreaPrueba.h"
#include "ximardol.h"

namespace ximardol::prueba_seccion100_li3_instancia4 {
namespace {

using namespace pruebas;

// Passes every block of the area and instance 4 to Calculos100LI3, so each test only has to fill a
// fresh CAreaRenta, call this once and read the outputs back from Resultados.
void Ejecuta(CAreaRenta& area) {
  Calculos100LI3(&area->Resultados, &area->ApartadoF1, &area->Liquidacion, &area->BaseImponible, &area->ApartadoG,
                 &area->RendTrabajo, &area->RendCapInmobiliario, &area->RendCapMobiliario, &area->ApartadoD1,
                 &area->ApartadoD2, &area->ApartadoD4, &area->ApartadoD5, &area->Identificacion, 4);
}

// Compares slot by slot with EXPECT_DOUBLE_EQ, which allows a few units in the last place, because
// sums of fractional values such as 12850.85 need not come out exact; the slot index is printed on
// failure.
void EsperaCasi(const Miembros& real, const Miembros& esperado) {
  for (std::size_t k = 0; k < real.size(); ++k) EXPECT_DOUBLE_EQ(real[k], esperado[k]) << "slot " << k;
}

// Member codes pick the slots: 2 the declarant, 3 the spouse, 4 and 5 the next two persons, and 1
// the unit, split in halves that are rounded, so 2001 gives 1001 to each spouse while the total
// keeps 2001.
TEST(Seccion100LI3Instancia4, LosResultadosDeCuotaSumanLasEntradasConSuReparto) {
  CAreaRenta area;
  PonMiembro(area->Resultados, 680, {10000.0, 6000.0, 4000.0, 0.0, 0.0});
  PonMiembro(area->Resultados, 720, {2000.0, 1000.0, 1000.0, 0.0, 0.0});
  PonByte(area->Resultados, 872, 2);  // third entry, first quota
  PonDouble(area->Resultados, 880, 100.0);
  PonByte(area->Resultados, 1344, 3);  // second row, first quota
  PonDouble(area->Resultados, 1352, 200.0);
  PonByte(area->Resultados, 2216, 2);  // both quotas
  PonDouble(area->Resultados, 2224, 1000.0);
  PonByte(area->Resultados, 3136, 1);  // third row, both quotas: the unit
  PonDouble(area->Resultados, 3144, 2001.0);
  PonByte(area->Resultados, 3592, 4);  // second quota
  PonDouble(area->Resultados, 3600, 300.0);
  PonByte(area->Resultados, 3680, 5);
  PonDouble(area->Resultados, 3688, 400.0);
  PonDouble(area->Resultados, 3696, 9999.0);  // another amount of the row: not read
  Ejecuta(area);

  EXPECT_EQ(DameMiembro(area->Resultados, 800), (Miembros{100.0, 100.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->Resultados, 888), (Miembros{200.0, 0.0, 200.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->Resultados, 2176), (Miembros{1000.0, 1000.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->Resultados, 2264), (Miembros{2001.0, 1001.0, 1001.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->Resultados, 3552), (Miembros{300.0, 0.0, 0.0, 300.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->Resultados, 3640), (Miembros{400.0, 0.0, 0.0, 0.0, 400.0}));
  const Miembros primera{12850.85, 7800.85, 5050.85, 0.0, 0.0};
  const Miembros segunda{3150.15, 1300.15, 1150.15, 300.0, 400.0};
  EsperaCasi(DameMiembro(area->Resultados, 4928), primera);
  EsperaCasi(DameMiembro(area->Resultados, 4968), segunda);
  // The sum is 680 + 720 + the six results, slot by slot: for the declarant 6000 + 1000 + 100 +
  // 1000 + 1001 = 9101; primera and segunda add up to it, e.g. 7800.85 + 1300.15.
  EsperaCasi(DameMiembro(area->Resultados, 5008), {16001.0, 9101.0, 6201.0, 300.0, 400.0});
  // Nothing is deducted: the total is the quota result.
  EsperaCasi(DameMiembro(area->Resultados, 5688), {16001.0, 9101.0, 6201.0, 300.0, 400.0});
}

// The as-entered deduction puts the typed 25,000 at 5296 in the total slot instead of the 31,001
// entered by persons. The unit's 1001 is halved and rounded to 501 for each spouse, giving the
// declarant 30,000 + 501. The total after deductions at 5688 is 720 minus 5224, e.g. 100,000 −
// 30,501 = 69,499.
TEST(Seccion100LI3Instancia4, LaDeduccionComoEntradaTomaElTotalTecleado) {
  CAreaRenta area;
  PonByte(area->Resultados, 5264, 2);
  PonDouble(area->Resultados, 5272, 30000.0);
  PonByte(area->Resultados, 5280, 1);
  PonDouble(area->Resultados, 5288, 1001.0);
  PonDouble(area->Resultados, 5296, 25000.0);
  PonMiembro(area->Resultados, 720, Todos(100000.0));
  Ejecuta(area);
  EXPECT_EQ(DameMiembro(area->Resultados, 5224), (Miembros{25000.0, 30501.0, 501.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->Resultados, 5688), (Miembros{75000.0, 69499.0, 99499.0, 100000.0, 100000.0}));
}

// One case of the 10 % deduction. Every amount fills only slots 0 and 1, so the expected result
// must leave the other slots at 0.
struct Caso10 {
  const char* nombre;
  double g72;      // income before the minimum, general part (total and declarant)
  double g144;     // special part
  double pagos;    // the declarant's entry
  double renta;    // net work income (total and declarant)
  double esperado; // expected deduction of total and declarant
};

TEST(Seccion100LI3Instancia4, LaDeduccionDelDiezPorCientoYSusUmbrales) {
  const Caso10 casos[] = {
      {"dentro", 3000000.0, 0.0, 600000.0, 1000000.0, 60000.0},
      {"nunca pasa de 100000", 0.0, 0.0, 2000000.0, 0.0, 100000.0},
      {"diez por ciento de la renta igual a los pagos", 0.0, 0.0, 100000.0, 1000000.0, 0.0},
      {"apenas por encima", 0.0, 0.0, 100001.0, 1000000.0, 10000.0},
      {"renta negativa cuenta como 0", 0.0, 0.0, 50000.0, -5000000.0, 5000.0},
      {"sin pagos", 0.0, 0.0, 0.0, 0.0, 0.0},
  };
  for (const Caso10& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CAreaRenta area;
    PonMiembro(area->ApartadoG, 72, {caso.g72, caso.g72, 0.0, 0.0, 0.0});
    PonMiembro(area->ApartadoG, 144, {caso.g144, caso.g144, 0.0, 0.0, 0.0});
    // Payment entries are 16 bytes apart from 5384: a code byte, then the amount 8 bytes further
    // on.
    PonByte(area->Resultados, 5416, 2);  // third entry
    PonDouble(area->Resultados, 5424, caso.pagos);
    PonMiembro(area->RendTrabajo, 944, {caso.renta, caso.renta, 0.0, 0.0, 0.0});
    Ejecuta(area);
    EXPECT_EQ(DameMiembro(area->Resultados, 5344), (Miembros{caso.esperado, caso.esperado, 0.0, 0.0, 0.0}));
  }
}

// Both bases go into every slot, so the total and each person are measured against the same sum
// g72 + g144.
struct CasoUmbral {
  double g72, g144;        // for every slot
  double total, persona;   // expected for the total and for each person with payments
};

// A sum equal to a threshold still gets the deduction; one unit above it gets 0. At 3,500,001 the
// persons drop to 0 while the total keeps 100,000, and only above 5,000,000 does the total drop as
// well.
TEST(Seccion100LI3Instancia4, LosUmbralesSon5000000ParaElTotalY3500000ParaCadaPersona) {
  const CasoUmbral casos[] = {
      {3500000.0, 0.0, 100000.0, 50000.0},
      {3000000.0, 500001.0, 100000.0, 0.0},  // 3,500,001
      {5000000.0, 0.0, 100000.0, 0.0},
      {4000000.0, 1000001.0, 0.0, 0.0},      // 5,000,001
  };
  for (const CasoUmbral& caso : casos) {
    SCOPED_TRACE(caso.g72 + caso.g144);
    CAreaRenta area;
    PonMiembro(area->ApartadoG, 72, Todos(caso.g72));
    PonMiembro(area->ApartadoG, 144, Todos(caso.g144));
    for (std::size_t e = 0; e < 3; ++e) {  // declarant, spouse and first child
      // Codes 2, 3 and 4 put 500,000 in slots 1, 2 and 3; slot 4 has no payments and stays 0. With
      // no income, each person gets 10 % of 500,000 = 50,000.
      PonByte(area->Resultados, 5384 + 16 * e, static_cast<std::uint8_t>(2 + e));
      PonDouble(area->Resultados, 5392 + 16 * e, 500000.0);
    }
    Ejecuta(area);
    // The total sees 1,500,000 of payments: 150,000, at most 100,000.
    EXPECT_EQ(DameMiembro(area->Resultados, 5344),
              (Miembros{caso.total, caso.persona, caso.persona, caso.persona, 0.0}));
  }
}

// The income is 800,000 from the four D blocks + 100,000 of work + 100,000 of real estate capital
// + 200,000 from RendCapMobiliario 1240 and 1512, less the 50,000 at RendCapMobiliario 1552 and
// the 50,000 at BaseImponible 720, which makes 1,100,000. Payments of 110,000 are not above 10 %
// of it and give 0; 110,001 gives 11,000.1 → 11,000.
TEST(Seccion100LI3Instancia4, LaRentaDelDiezPorCientoSumaActividadesYCapitalYRestaD3) {
  for (const auto& [pagos, esperado] : std::vector<std::pair<double, double>>{{110000.0, 0.0}, {110001.0, 11000.0}}) {
    SCOPED_TRACE(pagos);
    CAreaRenta area;
    // Fills one row for the declarant: code 2 at codigo and 100,000 at importe, whose offset
    // differs from block to block.
    const auto entrada = [](auto& bloque, std::size_t codigo, std::size_t importe) {
      PonByte(bloque, codigo, 2);
      PonDouble(bloque, importe, 100000.0);
    };
    entrada(area->ApartadoD1, 16, 176);    // first activity row
    entrada(area->ApartadoD1, 1120, 1144);  // first other row
    entrada(area->ApartadoD2, 936, 1096);   // sixth activity row
    entrada(area->ApartadoD2, 1320, 1344);  // sixth other row
    entrada(area->ApartadoD4, 4704, 6176);  // fourth module row, both amounts
    PonDouble(area->ApartadoD4, 6224, 100000.0);
    entrada(area->ApartadoD5, 6216, 8208);  // fourth agricultural row, both amounts
    PonDouble(area->ApartadoD5, 8264, 100000.0);
    PonMiembro(area->RendTrabajo, 944, {100000.0, 100000.0, 0.0, 0.0, 0.0});
    PonMiembro(area->RendCapInmobiliario, 672, {100000.0, 100000.0, 0.0, 0.0, 0.0});
    PonMiembro(area->RendCapMobiliario, 1240, {100000.0, 100000.0, 0.0, 0.0, 0.0});
    PonMiembro(area->RendCapMobiliario, 1512, {100000.0, 100000.0, 0.0, 0.0, 0.0});
    PonMiembro(area->RendCapMobiliario, 1552, {50000.0, 50000.0, 0.0, 0.0, 0.0});
    PonMiembro(area->BaseImponible, 720, {50000.0, 50000.0, 0.0, 0.0, 0.0});
    PonByte(area->Resultados, 5384, 2);
    PonDouble(area->Resultados, 5392, pagos);
    Ejecuta(area);
    // Income 1,100,000: the deduction needs more than 110,000 of payments.
    EXPECT_EQ(DameMiembro(area->Resultados, 5344), (Miembros{esperado, esperado, 0.0, 0.0, 0.0}));
  }
}

// One case of the 72-byte row deduction. fila64 goes into the row's +64, which is read only for
// the declarant's slot, so it changes declarante and never total.
struct Caso72 {
  const char* nombre;
  double importe16;      // +16 of the declarant's row
  double m1320, m1360;   // section M instance 3 deductions, total and declarant
  double fila64;         // +64 of the second row (the declarant's slot)
  double total, declarante;
};

TEST(Seccion100LI3Instancia4, LaDeduccionDeLasFilasDe72) {
  // Average rates 20 + 5; declarant's row: +8 900,000 (800,000 for the declarant, 1,000,000 for the total),
  // 1,000 and 1,000 of day-weighted amounts, +56 10,000. a = 809,969 (909,969 for the total), V = 25 % of it.
  const Caso72 casos[] = {
      {"base", 100000.0, 100000.0, 20000.0, 0.0, 122492.0, 97492.0},
      {"el importe de la fila por debajo de las deducciones", 100000.0, 100000.0, 20000.0, 50000.0, 122492.0,
       167492.0},
      {"el importe de la fila igual a las deducciones", 100000.0, 100000.0, 20000.0, 120000.0, 122492.0, 97492.0},
      {"+16 al 30 % de las bases", 500000.0, 100000.0, 20000.0, 0.0, 152492.0, 127492.0},
      {"+16 negativo", -500000.0, 100000.0, 20000.0, 0.0, 107492.0, 82492.0},
      {"nunca negativa", 100000.0, 300000.0, 20000.0, 0.0, 0.0, 0.0},
      {"sin deducciones de la instancia 3", 100000.0, 0.0, 0.0, 0.0, 0.0, 0.0},
  };
  for (const Caso72& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CAreaRenta area;
    PonMiembro(area->Liquidacion, 0, Todos(1000000.0));  // 30 % of it caps +16
    PonMiembro(area->Liquidacion, 120, Todos(20.0));
    PonMiembro(area->Liquidacion, 240, Todos(5.0));
    PonMiembro(area->Liquidacion, 1320, {caso.m1320, caso.m1320, 0.0, 0.0, 0.0});
    PonMiembro(area->Liquidacion, 1360, {caso.m1360, caso.m1360, 0.0, 0.0, 0.0});
    PonByte(area->Resultados, 5544, 2);  // second row
    PonDouble(area->Resultados, 5552, 900000.0);
    PonDouble(area->Resultados, 5560, caso.importe16);
    PonDouble(area->Resultados, 5568, 365.0);
    PonDouble(area->Resultados, 5576, 1000.0);
    PonDouble(area->Resultados, 5584, 730.0);
    PonDouble(area->Resultados, 5592, 500.0);
    PonDouble(area->Resultados, 5600, 10000.0);
    PonDouble(area->Resultados, 5608, caso.fila64);
    Ejecuta(area);
    EXPECT_EQ(DameMiembro(area->Resultados, 5432), (Miembros{caso.total, caso.declarante, 0.0, 0.0, 0.0}));
  }
}

// Quotas and bases that give both rates 0.2 when nothing is deducted: Q / T = 0.8 on a general base of 4,000,000,
// S / T = 0.2 on a special base of 1,000,000, a quota left of 1,000,000.
void PonTipos(CAreaRenta& area) {
  PonMiembro(area->Liquidacion, 840, Todos(800000.0));
  PonMiembro(area->Liquidacion, 1000, Todos(200000.0));
  PonMiembro(area->Liquidacion, 1200, Todos(1000000.0));
  PonMiembro(area->Liquidacion, 0, Todos(4000000.0));
  PonMiembro(area->BaseImponible, 1736, Todos(1000000.0));
  PonMiembro(area->BaseImponible, 1080, Todos(3000000.0));
  PonMiembro(area->BaseImponible, 1232, Todos(2000000.0));  // general base 5,000,000
  PonMiembro(area->BaseImponible, 1584, Todos(600000.0));
  PonMiembro(area->ApartadoG, 144, Todos(400000.0));  // special base 1,000,000
  PonMiembro(area->Resultados, 760, Todos(1000000.0));
}

// One typed row of 32 bytes: the type byte, then the general income, the special income and the
// row's cap at +8, +16 and +24.
struct FilaTipo {
  std::uint8_t tipo;
  double general, especial, tope;
};

struct CasoFilas {
  const char* nombre;
  std::vector<FilaTipo> filas;
  Miembros esperado;
};

// Type 1 splits the deduction and its cap in halves between the spouses, type 0 ends the list, and
// any other type the row does not count (both 4 and 9) is skipped. The general income is capped at
// the liquidable base of 4,000,000, so 10,000,000 gives 0.2 × 4,000,000 = 800,000. The sum of the
// rows never goes past the 1,000,000 quota left.
TEST(Seccion100LI3Instancia4, LaDeduccionProporcionalDeLasFilasTecleadas) {
  // A row of type 2 with 500,000 and 100,000: j = 400,000, k = 100,000, 0.2 of each: 100,000.
  const CasoFilas casos[] = {
      {"tipo 2", {{2, 500000.0, 100000.0, 1000000.0}}, {100000.0, 100000.0, 0.0, 0.0, 0.0}},
      {"tipo 1, la mitad a cada conyuge", {{1, 500000.0, 100000.0, 1000000.0}}, {100000.0, 50000.0, 50000.0, 0.0, 0.0}},
      {"tipo 3", {{3, 500000.0, 100000.0, 1000000.0}}, {100000.0, 0.0, 100000.0, 0.0, 0.0}},
      {"un tipo 0 acaba la lista", {{0, 500000.0, 100000.0, 1000000.0}, {2, 500000.0, 100000.0, 1000000.0}}, {}},
      {"un tipo 4 no cuenta pero sigue la lista",
       {{4, 500000.0, 100000.0, 1000000.0}, {9, 1.0, 1.0, 1.0}, {2, 500000.0, 100000.0, 1000000.0}},
       {100000.0, 100000.0, 0.0, 0.0, 0.0}},
      {"el tope de la fila", {{2, 500000.0, 100000.0, 30000.0}}, {30000.0, 30000.0, 0.0, 0.0, 0.0}},
      {"tope de la fila por la mitad en el tipo 1", {{1, 500000.0, 100000.0, 60000.0}},
       {60000.0, 30000.0, 30000.0, 0.0, 0.0}},
      {"la renta general no pasa de la base liquidable", {{2, 10000000.0, 0.0, 1000000.0}},
       {800000.0, 800000.0, 0.0, 0.0, 0.0}},
      {"dos filas", {{2, 500000.0, 100000.0, 1000000.0}, {3, 500000.0, 100000.0, 1000000.0}},
       {200000.0, 100000.0, 100000.0, 0.0, 0.0}},
      {"nunca mas que la cuota que queda",
       {{2, 10000000.0, 10000000.0, 9000000.0}, {2, 10000000.0, 10000000.0, 9000000.0}},
       {1000000.0, 1000000.0, 0.0, 0.0, 0.0}},
  };
  for (const CasoFilas& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CAreaRenta area;
    PonTipos(area);
    // Rows are 32 bytes apart from 5128: the second row's type is at 5160.
    for (std::size_t f = 0; f < caso.filas.size(); ++f) {
      PonByte(area->Resultados, 5128 + 32 * f, caso.filas[f].tipo);
      PonDouble(area->Resultados, 5136 + 32 * f, caso.filas[f].general);
      PonDouble(area->Resultados, 5144 + 32 * f, caso.filas[f].especial);
      PonDouble(area->Resultados, 5152 + 32 * f, caso.filas[f].tope);
    }
    Ejecuta(area);
    EXPECT_EQ(DameMiembro(area->Resultados, 5088), caso.esperado);
  }
}

// The spouse's slot of Liquidacion 1200 is 0, so both of the spouse's rates are 0: of the type-1
// row's 100,000, the declarant keeps the half of 50,000 and the spouse gets nothing instead of a
// division by zero.
TEST(Seccion100LI3Instancia4, UnaCuotaTotalCeroDaTiposCero) {
  CAreaRenta area;
  PonTipos(area);
  PonMiembro(area->Liquidacion, 1200, {1000000.0, 1000000.0, 0.0, 1000000.0, 1000000.0});
  PonByte(area->Resultados, 5128, 1);
  PonDouble(area->Resultados, 5136, 500000.0);
  PonDouble(area->Resultados, 5144, 100000.0);
  PonDouble(area->Resultados, 5152, 1000000.0);
  Ejecuta(area);
  EXPECT_EQ(DameMiembro(area->Resultados, 5088), (Miembros{100000.0, 50000.0, 0.0, 0.0, 0.0}));
}

// Every deduction at once, on fresh data: the rates take the 10 % and 72-byte row deductions of the same call.
void PonTodo(CAreaRenta& area) {
  PonTipos(area);
  PonMiembro(area->Resultados, 680, Todos(700000.0));
  PonMiembro(area->Resultados, 720, Todos(300000.0));
  PonMiembro(area->Resultados, 5048, Todos(100000.0));
  PonByte(area->Resultados, 5384, 2);  // 10 %: 50,000 for the declarant
  PonDouble(area->Resultados, 5392, 500000.0);
  PonMiembro(area->Liquidacion, 120, Todos(20.0));  // 72-byte rows: 25 % of 800,000 less 100,000
  PonMiembro(area->Liquidacion, 240, Todos(5.0));
  PonMiembro(area->Liquidacion, 1320, Todos(100000.0));
  PonByte(area->Resultados, 5472, 2);
  PonDouble(area->Resultados, 5480, 800000.0);
  PonByte(area->Resultados, 5128, 2);  // typed row: at 0.15 both, 75,000
  PonDouble(area->Resultados, 5136, 500000.0);
  PonDouble(area->Resultados, 5144, 100000.0);
  PonDouble(area->Resultados, 5152, 1000000.0);
  PonByte(area->Resultados, 5264, 2);  // as entered
  PonDouble(area->Resultados, 5272, 30000.0);
  PonDouble(area->Resultados, 5296, 25000.0);
  PonMiembro(area->Resultados, 5304, Todos(10000.0));
}

// The typed row takes the rates after the 10 % and 72-byte row deductions computed in the same
// call, so their order inside Calculos100LI3 matters.
TEST(Seccion100LI3Instancia4, UnaLlamadaBastaParaElTotal) {
  CAreaRenta area;
  PonTodo(area);
  Ejecuta(area);
  EXPECT_EQ(DameMiembro(area->Resultados, 5344), (Miembros{50000.0, 50000.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->Resultados, 5432), (Miembros{100000.0, 100000.0, 0.0, 0.0, 0.0}));
  // Quota left 1,000,000 - 100,000 - 50,000 - 100,000 = 750,000: both rates 0.15.
  EXPECT_EQ(DameMiembro(area->Resultados, 5088), (Miembros{75000.0, 75000.0, 0.0, 0.0, 0.0}));
  // 5688 is 680 + 720 = 1,000,000 less 5048, 5304 and the four deductions. Total: 100,000 + 10,000
  // + 50,000 + 100,000 + 75,000 + 25,000 = 360,000 → 640,000. The declarant has the 30,000 entered
  // instead of 25,000, and the spouse only loses 110,000.
  EXPECT_EQ(DameMiembro(area->Resultados, 5688), (Miembros{640000.0, 635000.0, 890000.0, 890000.0, 890000.0}));

  // A second call on its own outputs must leave every byte as it was, so the outputs are
  // recomputed from the inputs and never added to what a previous call wrote.
  const CAreaRenta primera = area;
  Ejecuta(area);
  EXPECT_TRUE(area == primera);
}

// With ApartadoD5 or Liquidacion null the call writes nothing, not even the outputs that do not
// read that block.
TEST(Seccion100LI3Instancia4, SinUnBloqueQueNecesitaNoCambiaNada) {
  CAreaRenta area;
  PonTodo(area);
  const CAreaRenta antes = area;
  Calculos100LI3(&area->Resultados, &area->ApartadoF1, &area->Liquidacion, &area->BaseImponible, &area->ApartadoG,
                 &area->RendTrabajo, &area->RendCapInmobiliario, &area->RendCapMobiliario, &area->ApartadoD1,
                 &area->ApartadoD2, &area->ApartadoD4, nullptr, &area->Identificacion, 4);
  Calculos100LI3(&area->Resultados, &area->ApartadoF1, nullptr, &area->BaseImponible, &area->ApartadoG,
                 &area->RendTrabajo, &area->RendCapInmobiliario, &area->RendCapMobiliario, &area->ApartadoD1,
                 &area->ApartadoD2, &area->ApartadoD4, &area->ApartadoD5, &area->Identificacion, 4);
  EXPECT_TRUE(area == antes);
  // The withholdings and identification blocks are not needed.
  Calculos100LI3(&area->Resultados, nullptr, &area->Liquidacion, &area->BaseImponible, &area->ApartadoG,
                 &area->RendTrabajo, &area->RendCapInmobiliario, &area->RendCapMobiliario, &area->ApartadoD1,
                 &area->ApartadoD2, &area->ApartadoD4, &area->ApartadoD5, nullptr, 4);
  // With ApartadoF1 and Identificacion null the call still gives the same total as the full call
  // in UnaLlamadaBastaParaElTotal.
  EXPECT_EQ(DameMiembro(area->Resultados, 5688), (Miembros{640000.0, 635000.0, 890000.0, 890000.0, 890000.0}));
}

}  // namespace
}  // namespace ximardol::prueba_seccion100_li3_instancia4
