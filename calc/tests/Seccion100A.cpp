// Section A, work income.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "AreaPrueba.h"
#include "ximardol.h"

namespace ximardol::pruebas::prueba_seccion100_a {
namespace {

void CalculaA(CAreaRenta& area) {
  // The blocks in the export's argument order, instance -1.
  Calculos100A(&area->RendTrabajo, &area->BaseImponible, &area->RendCapInmobiliario, &area->RendCapMobiliario,
               &area->ApartadoD1, &area->ApartadoD2, &area->ApartadoD4, &area->ApartadoD5, &area->ApartadoF4,
               &area->Resultados, &area->DatosFamilia, -1);
}

// A payer row (0 to 5): member code, disability degree byte and (amount number 1..12, value) pairs.
void PonPagador(CAreaRenta& area, std::size_t fila, std::uint8_t codigo, std::uint8_t grado,
                std::initializer_list<std::pair<int, double>> importes) {
  // Rows are 104 bytes apart from offset 40: code at the row start, degree byte next, amounts from
  // +8, each 8 bytes. Twelve amounts fill the 96 bytes left, so row 1's amount 12 sits at 144 + 8
  // + 88 = 240.
  const std::size_t inicio = 40 + 104 * fila;
  PonByte(area->RendTrabajo, inicio, codigo);
  PonByte(area->RendTrabajo, inicio + 1, grado);
  for (const auto& [numero, valor] : importes) {
    PonDouble(area->RendTrabajo, inicio + 8 + 8 * static_cast<std::size_t>(numero - 1), valor);
  }
}

// The member array at offset 200 of BaseImponible; as the cases below use it, slot 0 is the total
// and member codes 2 to 5 fill slots 1 to 4.
Miembros Reduccion(const CAreaRenta& area) { return DameMiembro(area->BaseImponible, 200); }

TEST(Calculos100A, ReduccionSegunRendimientoNetoYOtrasRentas) {
  struct Caso {
    double neto;
    double otrasRentas;
    double reduccion;
  };
  // Each case puts the net income in amount 1 of a declarant row (code 2) and the other income in
  // the family data at offset 512.
  for (const Caso& caso : std::vector<Caso>{{1000000.0, 0.0, 500000.0},
                                            {300000.0, 0.0, 300000.0},  // capped at the income
                                            {1350000.0, 0.0, 500000.0},
                                            {1350001.0, 0.0, 500000.0},
                                            // 500,000 - 2 x 0.1923 rounds up; with 1,350,000 it would round down
                                            {1350003.0, 0.0, 500000.0},
                                            {1500000.0, 1000000.0, 471155.0},  // 500,000 - 149,999 x 0.1923
                                            {2000000.0, 0.0, 375005.0},        // 500,000 - 649,999 x 0.1923
                                            // Above the band, or with other income above 1,000,000: the
                                            // 375,000 where the band ends (never less than at 2,000,000 less one)
                                            {2000001.0, 0.0, 375000.0},
                                            {4200000.0, 0.0, 375000.0},
                                            {1000000.0, 1000001.0, 375000.0},
                                            {1500000.0, 1000001.0, 375000.0},
                                            {350000.0, 1000001.0, 350000.0},  // capped at the income
                                            {200000.0, 1000001.0, 200000.0},
                                            {0.0, 0.0, 0.0},
                                            {-50000.0, 0.0, 0.0}}) {
    CAreaRenta area;
    PonPagador(area, 0, 2, 0, {{1, caso.neto}});
    PonDouble(area->DatosFamilia, 512, caso.otrasRentas);
    CalculaA(area);
    const std::string traza = std::to_string(caso.neto) + " / " + std::to_string(caso.otrasRentas);
    EXPECT_EQ(Reduccion(area), (Miembros{caso.reduccion, caso.reduccion, 0.0, 0.0, 0.0})) << traza;
    // What stays after the reduction, checked at offset 240: 1,500,000 - 471,155 = 1,028,845, and
    // -50,000 with no reduction stays -50,000.
    const double despues = caso.neto - caso.reduccion;
    EXPECT_EQ(DameMiembro(area->BaseImponible, 240), (Miembros{despues, despues, 0.0, 0.0, 0.0})) << traza;
  }
}

// Each place the other-income test reads, given more than 1,000,000 for the declarant (negated where it is
// subtracted), takes the declarant's reduction down to 375,000; 1,000,000 exactly does not.
TEST(Calculos100A, CadaFuenteDeOtrasRentasCuentaParaElDeclarante) {
  // Which block of the area the source lives in, so one loop can fill any of them.
  enum Bloque { Familia, D1, D2, D4, D5, Inmobiliario, Mobiliario, Base, F4 };
  struct Fuente {
    const char* nombre;
    Bloque bloque;
    std::size_t importe;  // offset of the declarant's amount
    int codigo;           // offset of the row's member code, or -1 for a member array or a per-person double
    double signo;
  };
  // Offsets are within each block: a row's start plus the amount's place; the sign makes the
  // source count +1,000,001 or +1,000,000 after its subtraction.
  const std::vector<Fuente> fuentes{
      {"family data", Familia, 512, -1, 1.0},
      {"D1 activity row 1", D1, 16 + 160, 16, 1.0},
      {"D1 further row 1", D1, 1120 + 24, 1120, 1.0},
      {"D2 activity row 3", D2, 384 + 160, 384, 1.0},
      {"D2 further row 6", D2, 1320 + 24, 1320, 1.0},
      {"D4 row 2, net yield", D4, 1560 + 1496, 1560 + 24, 1.0},
      {"D4 row 2, attributed yield", D4, 1560 + 1544, 1560 + 24, 1.0},
      {"D5 row 4, net yield", D5, 6208 + 2000, 6208 + 8, 1.0},
      {"D5 row 4, attributed yield", D5, 6208 + 2056, 6208 + 8, 1.0},
      {"real-estate net income", Inmobiliario, 672 + 8, -1, 1.0},
      {"movable capital net income", Mobiliario, 1240 + 8, -1, 1.0},
      {"D3 income", Base, 720 + 8, -1, -1.0},
      {"E1", Base, 880 + 8, -1, 1.0},
      {"E2", Base, 920 + 8, -1, 1.0},
      {"E3", Base, 960 + 8, -1, 1.0},
      {"E4", Base, 1000 + 8, -1, 1.0},
      {"E5", Base, 1040 + 8, -1, 1.0},
      {"F gains, first group", F4, 0 + 8, -1, 1.0},
      {"F losses, first group", F4, 40 + 8, -1, -1.0},
      {"F gains, second group", F4, 120 + 8, -1, 1.0},
      {"F losses, second group", F4, 160 + 8, -1, -1.0},
  };
  for (const Fuente& fuente : fuentes) {
    // Net income is 1,000,000, below the band, so only the other-income test can move the
    // declarant's 500,000.
    for (const auto& [valor, esperada] : {std::pair{1000001.0, 375000.0}, std::pair{1000000.0, 500000.0}}) {
      CAreaRenta area;
      PonPagador(area, 0, 2, 0, {{1, 1000000.0}});
      // Generic so it accepts each block's type; for row-based sources, code 2 marks the row as
      // the declarant's.
      auto pon = [&](auto& bloque) {
        PonDouble(bloque, fuente.importe, fuente.signo * valor);
        if (fuente.codigo >= 0) PonByte(bloque, static_cast<std::size_t>(fuente.codigo), 2);
      };
      switch (fuente.bloque) {
        case Familia: pon(area->DatosFamilia); break;
        case D1: pon(area->ApartadoD1); break;
        case D2: pon(area->ApartadoD2); break;
        case D4: pon(area->ApartadoD4); break;
        case D5: pon(area->ApartadoD5); break;
        case Inmobiliario: pon(area->RendCapInmobiliario); break;
        case Mobiliario: pon(area->RendCapMobiliario); break;
        case Base: pon(area->BaseImponible); break;
        case F4: pon(area->ApartadoF4); break;
      }
      CalculaA(area);
      // Slot 1 is the declarant's.
      EXPECT_EQ(Reduccion(area)[1], esperada) << fuente.nombre << " " << valor;
    }
  }
}

TEST(Calculos100A, LaReduccionTotalSeCalculaSobreLosTotalesDeLaFamilia) {
  CAreaRenta area;
  PonPagador(area, 0, 2, 0, {{1, 1000000.0}});
  PonPagador(area, 1, 3, 0, {{1, 1000000.0}});
  PonDouble(area->DatosFamilia, 520, 1000001.0);  // the spouse's other income
  CalculaA(area);
  // Total: net 2,000,000 and other income 1,000,001 give 375,000, not 500,000 + 375,000.
  EXPECT_EQ(Reduccion(area), (Miembros{375000.0, 500000.0, 375000.0, 0.0, 0.0}));
  // Net minus reduction: total 2,000,000 - 375,000 = 1,625,000, spouse 1,000,000 - 375,000 =
  // 625,000.
  EXPECT_EQ(DameMiembro(area->BaseImponible, 240), (Miembros{1625000.0, 500000.0, 625000.0, 0.0, 0.0}));

  // The family data of the four persons add up into the total's other income.
  CAreaRenta otra;
  PonPagador(otra, 0, 2, 0, {{1, 1000000.0}});
  // Four persons at 250,001 each sum to 1,000,004, over the limit for the total, yet the
  // declarant's own 250,001 keeps the declarant's 500,000.
  for (std::size_t persona = 0; persona < 4; ++persona) PonDouble(otra->DatosFamilia, 512 + 8 * persona, 250001.0);
  CalculaA(otra);
  EXPECT_EQ(Reduccion(otra), (Miembros{375000.0, 500000.0, 0.0, 0.0, 0.0}));
}

TEST(Calculos100A, RepartoDeLasFilasYGruposDelRendimientoNeto) {
  CAreaRenta area;
  PonPagador(area, 0, 2, 0,
             {{1, 1000000.0}, {2, 200.0}, {3, 30000.0}, {4, 4000.0}, {5, 500.0}, {6, 60.0}, {7, 7.0},
              {8, 8000.0}, {9, 900.0}, {10, 1000.0}, {11, 11000.0}, {12, 12000.0}});
  PonPagador(area, 5, 1, 0, {{1, 1001.0}, {2, 3.0}, {4, 5.0}});  // the sixth row, common to the couple
  CalculaA(area);

  // The common 1,001 splits into halves of 500.5, each rounded to 501, yet the total stays
  // 1,001,001 and not the 1,001,002 those halves add up to.
  EXPECT_EQ(DameMiembro(area->BaseImponible, 0), (Miembros{1001001.0, 1000501.0, 501.0, 0.0, 0.0}));
  // Amounts 2 and 4, each half of a common amount rounded on its own: 3 gives 2 + 2, 5 gives 3 + 3.
  EXPECT_EQ(DameMiembro(area->Resultados, 5728), (Miembros{4208.0, 4205.0, 5.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->RendTrabajo, 664), (Miembros{30000.0, 30000.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->RendTrabajo, 704), (Miembros{4005.0, 4003.0, 3.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->RendTrabajo, 744), (Miembros{500.0, 500.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->BaseImponible, 40), (Miembros{33505.0, 33503.0, 3.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->BaseImponible, 80), (Miembros{67.0, 67.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->BaseImponible, 120), (Miembros{8000.0, 8000.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->RendTrabajo, 784), (Miembros{900.0, 900.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->RendTrabajo, 824), (Miembros{1000.0, 1000.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->RendTrabajo, 864), (Miembros{11000.0, 11000.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->RendTrabajo, 904), (Miembros{12000.0, 12000.0, 0.0, 0.0, 0.0}));
  // 900 + 1,000 + 11,000 + 12,000, amounts 9 to 12 of the declarant's row.
  EXPECT_EQ(DameMiembro(area->BaseImponible, 160), (Miembros{24900.0, 24900.0, 0.0, 0.0, 0.0}));
  // 1,000,501 + 33,503 + 67 - 8,000 - 24,900 for the declarant.
  EXPECT_EQ(DameMiembro(area->RendTrabajo, 944), (Miembros{1001673.0, 1001171.0, 504.0, 0.0, 0.0}));
  // The spouse's reduction is capped at the spouse's net of 504.
  EXPECT_EQ(Reduccion(area), (Miembros{500000.0, 500000.0, 504.0, 0.0, 0.0}));
  // Net minus reduction: declarant 1,001,171 - 500,000 = 501,171, spouse 504 - 504 = 0.
  EXPECT_EQ(DameMiembro(area->BaseImponible, 240), (Miembros{501673.0, 501171.0, 0.0, 0.0, 0.0}));
}

TEST(Calculos100A, LosImportes11Y12CuentanComoMaximo50000PorCasilla) {
  CAreaRenta area;
  PonPagador(area, 0, 2, 0, {{1, 1000000.0}, {11, 70000.0}, {12, 30000.0}});
  PonPagador(area, 1, 4, 0, {{1, 100000.0}, {11, 20000.0}, {12, 80000.0}});
  CalculaA(area);
  // Every slot is capped, the total too.
  EXPECT_EQ(DameMiembro(area->RendTrabajo, 864), (Miembros{50000.0, 50000.0, 0.0, 20000.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->RendTrabajo, 904), (Miembros{50000.0, 30000.0, 0.0, 50000.0, 0.0}));
  // Amounts 11 and 12 capped per slot: 50,000 + 30,000 for the declarant and 20,000 + 50,000 for
  // slot 3, with a total of 100,000.
  EXPECT_EQ(DameMiembro(area->BaseImponible, 160), (Miembros{100000.0, 80000.0, 0.0, 70000.0, 0.0}));
  // Net less the capped amounts: 1,000,000 - 80,000 = 920,000 and 100,000 - 70,000 = 30,000.
  EXPECT_EQ(DameMiembro(area->RendTrabajo, 944), (Miembros{1000000.0, 920000.0, 0.0, 30000.0, 0.0}));
}

TEST(Calculos100A, IncrementoPorMinusvaliaDelTrabajador) {
  struct Fila {
    std::size_t fila;
    std::uint8_t codigo;
    std::uint8_t grado;
    double neto;
  };
  struct Caso {
    const char* nombre;
    std::vector<Fila> filas;
    Miembros reduccion;
  };
  // Degree bytes are characters. '1' raises 500,000 to 875,000 (x 1.75) and '2' to 1,125,000,
  // capped at the 1,000,000 income. '3' on 2,000,000 gives 500,000 - 649,999 x 0.1923 =
  // 375,005.19, x 2.75 = 1,031,264.28, rounded to 1,031,264.
  const std::vector<Caso> casos{
      {"degree 1 adds 75 %", {{0, 2, '1', 1000000.0}}, {875000.0, 875000.0, 0.0, 0.0, 0.0}},
      {"degree 2 adds 125 %, capped at the income", {{0, 2, '2', 1000000.0}}, {1000000.0, 1000000.0, 0.0, 0.0, 0.0}},
      {"degree 3 on the spouse, sliding reduction rounded after the increase",
       {{0, 3, '3', 2000000.0}},
       {1031264.0, 0.0, 1031264.0, 0.0, 0.0}},
      {"the total follows the highest degree of the family",
       {{0, 2, '1', 1000000.0}, {1, 3, '3', 1000000.0}},
       {1031264.0, 875000.0, 1000000.0, 0.0, 0.0}},
      {"degree of the second child", {{2, 5, '2', 200000.0}}, {200000.0, 0.0, 0.0, 0.0, 200000.0}},
      {"the sixth row's degree is not read", {{5, 2, '3', 1000000.0}}, {500000.0, 500000.0, 0.0, 0.0, 0.0}},
      {"a later row of the same person overrides the degree",
       {{0, 2, '3', 600000.0}, {1, 2, ' ', 400000.0}},
       {500000.0, 500000.0, 0.0, 0.0, 0.0}},
      {"a degree on a common row raises nobody", {{0, 1, '3', 1000000.0}}, {500000.0, 500000.0, 500000.0, 0.0, 0.0}},
      {"a row without member code is ignored",
       {{0, 2, 0, 1000000.0}, {1, 0, '3', 0.0}},
       {500000.0, 500000.0, 0.0, 0.0, 0.0}},
      {"a degree byte that is no degree adds nothing", {{0, 2, '7', 1000000.0}}, {500000.0, 500000.0, 0.0, 0.0, 0.0}},
      // Above the band: 375,000 x 1.75 in the member's slot and in the total, both below the income.
      {"degree 1 above 2,000,000", {{0, 2, '1', 2500000.0}}, {656250.0, 656250.0, 0.0, 0.0, 0.0}},
      {"degree 1 above 2,000,000, on the total only where it stays below the income",
       {{0, 3, '1', 2100000.0}, {1, 2, ' ', 500000.0}},
       {656250.0, 500000.0, 656250.0, 0.0, 0.0}},
      {"a member code outside 1..5 belongs to nobody",
       {{0, 2, 0, 1000000.0}, {1, 200, '3', 0.0}},
       {500000.0, 500000.0, 0.0, 0.0, 0.0}},
  };
  for (const Caso& caso : casos) {
    CAreaRenta area;
    // Every listed row gets its code, its degree and its net income as amount 1.
    for (const Fila& fila : caso.filas) PonPagador(area, fila.fila, fila.codigo, fila.grado, {{1, fila.neto}});
    CalculaA(area);
    EXPECT_EQ(Reduccion(area), caso.reduccion) << caso.nombre;
  }
}

TEST(Calculos100A, RecalculaSinArrastrarLoQueHabia) {
  CAreaRenta limpia;
  // Common row with degree '2', income above 1,500,000, and amounts 3 and 11 set, so several
  // outputs are nonzero.
  PonPagador(limpia, 0, 1, '2', {{1, 1500001.0}, {3, 7.0}, {11, 60000.0}});
  CAreaRenta sucia = limpia;
  // Garbage in every output range the export writes: amounts 664 to 983 of RendTrabajo, 0 to 279
  // of BaseImponible, and the member array at 5728 of Resultados.
  for (std::size_t d = 664; d < 984; d += 8) PonDouble(sucia->RendTrabajo, d, 123.0);
  for (std::size_t d = 0; d < 280; d += 8) PonDouble(sucia->BaseImponible, d, -77.0);
  PonMiembro(sucia->Resultados, 5728, {9.0, 9.0, 9.0, 9.0, 9.0});
  CalculaA(limpia);
  CalculaA(sucia);
  // Equal to the clean run, so those outputs are overwritten, not added to.
  EXPECT_TRUE(sucia == limpia);
  CalculaA(sucia);
  // A second run over its own results changes nothing.
  EXPECT_TRUE(sucia == limpia);
}

TEST(Calculos100A, SinUnBloqueNoHaceNada) {
  CAreaRenta area;
  PonPagador(area, 0, 2, 0, {{1, 1000000.0}});
  const CAreaRenta antes = area;
  // A null family block or a null work-income block leaves the area untouched, checked just below;
  // no other null block is tried here.
  Calculos100A(&area->RendTrabajo, &area->BaseImponible, &area->RendCapInmobiliario, &area->RendCapMobiliario,
               &area->ApartadoD1, &area->ApartadoD2, &area->ApartadoD4, &area->ApartadoD5, &area->ApartadoF4,
               &area->Resultados, nullptr, -1);
  Calculos100A(nullptr, &area->BaseImponible, &area->RendCapInmobiliario, &area->RendCapMobiliario,
               &area->ApartadoD1, &area->ApartadoD2, &area->ApartadoD4, &area->ApartadoD5, &area->ApartadoF4,
               &area->Resultados, &area->DatosFamilia, -1);
  EXPECT_TRUE(area == antes);
}

}  // namespace
}  // namespace ximardol::pruebas::prueba_seccion100_a
