// Section D, blocks D1 to D3: marks, activity rows, the D2 allowance, the D3 lines and their member groups; the
// instances the export answers.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "AreaPrueba.h"
#include "ximardol.h"

namespace ximardol::prueba_seccion100_d {
namespace {

using namespace pruebas;

// Activity row k of D1 or D2 starts at 16 + 184 k, further row k at 1120 + 40 k.
constexpr std::size_t Actividad(std::size_t k) { return 16 + 184 * k; }
// Further rows are 40 bytes wide from 1120. Only their code byte and the amount at offset 32 are
// shown to count.
constexpr std::size_t OtraFila(std::size_t k) { return 1120 + 40 * k; }

// Runs Calculos100D over all six blocks of one CAreaRenta and returns its result, which is 1 in
// every case these tests cover.
int Calcula(CAreaRenta& area, int instancia) {
  return Calculos100D(&area->ApartadoD1, &area->ApartadoD2, &area->ApartadoD3, &area->BaseImponible,
                      &area->ApartadoD4, &area->ApartadoD5, instancia);
}

TEST(Seccion100D1, LaFilaSumaIngresosYGastosYRestaLoIndicado) {
  CAreaRenta area;
  const std::size_t f = Actividad(2);
  // Code 2 sends the net amount to the second value of BaseImponible 640.
  PonByte(area->ApartadoD1, f, 2);
  PonDouble(area->ApartadoD1, f + 8, 100.0);
  PonDouble(area->ApartadoD1, f + 16, 200.0);
  // Offsets 8, 16 and 24 hold the three incomes, summed at offset 32: 100 + 200 + 300.5 = 600.5.
  PonDouble(area->ApartadoD1, f + 24, 300.5);
  // The fourteen expenses at offsets 40 to 144 are set to 1 to 14 and sum to 105 at offset 152.
  for (std::size_t g = 0; g < 14; ++g) PonDouble(area->ApartadoD1, f + 40 + 8 * g, static_cast<double>(g + 1));
  PonDouble(area->ApartadoD1, f + 152, 999.0);  // stale totals are replaced
  PonDouble(area->ApartadoD1, f + 168, 95.5);

  EXPECT_EQ(Calcula(area, 1), 1);
  EXPECT_EQ(DameDouble(area->ApartadoD1, f + 32), 600.5);
  EXPECT_EQ(DameDouble(area->ApartadoD1, f + 152), 105.0);
  // Traced: offset 160 is incomes minus expenses (600.5 - 105 = 495.5), and offset 176 subtracts
  // the amount at 168 (495.5 - 95.5 = 400).
  EXPECT_EQ(DameDouble(area->ApartadoD1, f + 160), 495.5);
  EXPECT_EQ(DameDouble(area->ApartadoD1, f + 176), 400.0);
  EXPECT_EQ(DameMiembro(area->BaseImponible, 640), (Miembros{400.0, 400.0, 0.0, 0.0, 0.0}));
}

TEST(Seccion100D1, LasDocePorMiembroVanALaBaseComunPartidaPorMitades) {
  CAreaRenta area;
  // Activity rows: net income = the first income (no expenses, nothing subtracted).
  struct Fila {
    std::uint8_t miembro;
    double neto;
  };
  // The row with code 0 adds nothing, even though its amount is set.
  const std::vector<Fila> actividades{{1, 1001.0}, {2, 50.0}, {3, 70.0}, {4, 11.0}, {5, 13.0}, {0, 999.0}};
  for (std::size_t k = 0; k < actividades.size(); ++k) {
    PonByte(area->ApartadoD1, Actividad(k), actividades[k].miembro);
    PonDouble(area->ApartadoD1, Actividad(k) + 8, actividades[k].neto);
  }
  // Further rows: the amount at +32 counts, the one at +24 does not.
  const std::vector<Fila> otras{{2, 1000.0}, {3, 2000.0}, {1, 3.0}, {9, 5000.0}, {255, 6000.0}, {5, 7.0}};
  for (std::size_t k = 0; k < otras.size(); ++k) {
    PonByte(area->ApartadoD1, OtraFila(k), otras[k].miembro);
    // The 100000 at offset 24 of every further row checks that only offset 32 is read.
    PonDouble(area->ApartadoD1, OtraFila(k) + 24, 100000.0);
    PonDouble(area->ApartadoD1, OtraFila(k) + 32, otras[k].neto);
  }
  // The stale 9s show that the group is replaced, not added to.
  PonMiembro(area->BaseImponible, 640, {9.0, 9.0, 9.0, 9.0, 9.0});

  Calcula(area, 1);
  // Code 1: 1001 gives 501 + 501; 3 gives 2 + 2. Codes 0, 9 and 255 add nothing.
  EXPECT_EQ(DameMiembro(area->BaseImponible, 640),
            (Miembros{1001.0 + 50 + 70 + 11 + 13 + 1000 + 2000 + 3 + 7, 501.0 + 50 + 1000 + 2, 501.0 + 70 + 2000 + 2,
                      11.0, 13.0 + 7}));
  // Instance 1 writes only group 640 of BaseImponible.
  EXPECT_EQ(DameMiembro(area->BaseImponible, 680), (Miembros{}));  // the other groups are not touched
}

TEST(Seccion100D1, UnaFilaDeCodigoUnoConNeto1001) {
  CAreaRenta area;
  PonByte(area->ApartadoD1, Actividad(0), 1);
  PonDouble(area->ApartadoD1, Actividad(0) + 8, 1101.0);
  // The fourteenth expense counts in D1: 1101 - 100 = 1001, which splits into halves of 500.5,
  // each rounded to 501.
  PonDouble(area->ApartadoD1, Actividad(0) + 40 + 8 * 13, 100.0);  // the fourteenth expense
  Calcula(area, 1);
  EXPECT_EQ(DameDouble(area->ApartadoD1, Actividad(0) + 176), 1001.0);
  EXPECT_EQ(DameMiembro(area->BaseImponible, 640), (Miembros{1001.0, 501.0, 501.0, 0.0, 0.0}));
}

TEST(Seccion100D1, LasMarcasSiguenALosIndicadoresEnCadaBloque) {
  struct Caso {
    std::uint8_t indicador10;
    std::uint8_t indicador11;
    char marca01;
    char marca56;
  };
  // Each mark is written for the family unit and the declarant (bytes 0, 1 and 5, 6: byte code - 1 of each mark's
  // row of five); byte 2, where earlier builds wrote the second mark, is cleared to a blank (a stale "X" there would
  // be the spouse's first mark); the other persons' bytes are left as they are.
  for (const Caso& caso : std::vector<Caso>{{1, 0, 'X', ' '}, {0, 1, ' ', 'X'}, {1, 1, 'X', 'X'}, {2, 255, ' ', ' '}}) {
    for (int instancia : {1, 2}) {
      CAreaRenta area;
      auto pon = [&](auto& bloque) {
        PonByte(bloque, 10, caso.indicador10);
        PonByte(bloque, 11, caso.indicador11);
        for (std::size_t d : {0, 1, 5, 6}) PonByte(bloque, d, 'Q');
        // Byte 2 is preset to 'X' so the test can check that it becomes a blank.
        PonByte(bloque, 2, 'X');
      };
      pon(area->ApartadoD1);
      pon(area->ApartadoD2);
      Calcula(area, instancia);
      auto marcado = [&](const auto& bloque) {
        EXPECT_EQ(DameByte(bloque, 0), caso.marca01) << instancia;
        EXPECT_EQ(DameByte(bloque, 1), caso.marca01) << instancia;
        EXPECT_EQ(DameByte(bloque, 5), caso.marca56) << instancia;
        EXPECT_EQ(DameByte(bloque, 6), caso.marca56) << instancia;
        EXPECT_EQ(DameByte(bloque, 2), ' ') << instancia;
        // Bytes 3, 4, 7, 8 and 9 start at zero and must stay zero.
        for (std::size_t d : {3, 4, 7, 8, 9}) EXPECT_EQ(DameByte(bloque, d), 0) << instancia << " byte " << d;
      };
      // The other block keeps its bytes.
      auto intacto = [&](const auto& bloque) {
        for (std::size_t d : {0, 1, 5, 6}) EXPECT_EQ(DameByte(bloque, d), 'Q') << instancia;
        EXPECT_EQ(DameByte(bloque, 2), 'X') << instancia;
      };
      // Instance 1 writes marks only into D1, and instance 2 only into D2.
      if (instancia == 1) {
        marcado(area->ApartadoD1);
        intacto(area->ApartadoD2);
      } else {
        marcado(area->ApartadoD2);
        intacto(area->ApartadoD1);
      }
    }
  }
}

TEST(Seccion100D2, LaReduccionDelCincoPorCientoSeRedondeaYNuncaEsNegativa) {
  struct Caso {
    double diferencia;
    double reduccion;
  };
  // The reduction is 5 % of incomes minus expenses, rounded half up and never below zero. So
  // 1000001 gives 50000.05 and becomes 50000, 1000010 gives 50000.5 and becomes 50001, and 30
  // gives 1.5 and becomes 2. A difference of zero or less gives 0.
  for (const Caso& caso : std::vector<Caso>{{1000001.0, 50000.0},
                                            {1000010.0, 50001.0},  // 50000.5 goes up
                                            {30.0, 2.0},
                                            {0.0, 0.0},
                                            {-10.0, 0.0},
                                            {-1000001.0, 0.0}}) {
    CAreaRenta area;
    const std::size_t f = Actividad(4);
    PonByte(area->ApartadoD2, f, 3);
    // The single income at offset 16 is the difference plus 500. After the one 500 expense, offset
    // 144 then equals caso.diferencia.
    PonDouble(area->ApartadoD2, f + 16, caso.diferencia + 500.0);
    PonDouble(area->ApartadoD2, f + 40 + 8 * 11, 500.0);  // the twelfth expense
    PonDouble(area->ApartadoD2, f + 168, 7.0);
    Calcula(area, 2);
    const double resto = caso.diferencia - caso.reduccion;
    EXPECT_EQ(DameDouble(area->ApartadoD2, f + 32), caso.diferencia + 500.0);
    EXPECT_EQ(DameDouble(area->ApartadoD2, f + 136), 500.0);
    EXPECT_EQ(DameDouble(area->ApartadoD2, f + 144), caso.diferencia);
    EXPECT_EQ(DameDouble(area->ApartadoD2, f + 152), caso.reduccion) << caso.diferencia;
    // Offset 160 is the difference minus the reduction, and offset 176 also subtracts the amount
    // at 168.
    EXPECT_EQ(DameDouble(area->ApartadoD2, f + 160), resto);
    EXPECT_EQ(DameDouble(area->ApartadoD2, f + 176), resto - 7.0);
    // Code 3 sends the D2 net to the third value of group 680, and instance 2 leaves the D1 group
    // 640 at zero.
    EXPECT_EQ(DameMiembro(area->BaseImponible, 680), (Miembros{resto - 7.0, 0.0, resto - 7.0, 0.0, 0.0}));
    EXPECT_EQ(DameMiembro(area->BaseImponible, 640), (Miembros{}));
  }
}

TEST(Seccion100D2, SoloDoceGastosYLasFilasDeCuarentaBytes) {
  CAreaRenta area;
  const std::size_t f = Actividad(5);
  PonByte(area->ApartadoD2, f, 2);
  PonDouble(area->ApartadoD2, f + 8, 10000.0);
  for (std::size_t g = 0; g < 12; ++g) PonDouble(area->ApartadoD2, f + 40 + 8 * g, 100.0);
  // In D2, offset 136 holds the expense total and is overwritten: twelve expenses of 100 give
  // 1200. So D2 has no thirteenth expense.
  PonDouble(area->ApartadoD2, f + 136, 5000.0);  // where D1 keeps expense 13: here the total, recomputed
  PonByte(area->ApartadoD2, OtraFila(5), 1);
  PonDouble(area->ApartadoD2, OtraFila(5) + 32, 301.0);
  Calcula(area, 2);
  EXPECT_EQ(DameDouble(area->ApartadoD2, f + 136), 1200.0);
  // Traced: 10000 - 1200 = 8800, 5 % of that is 440, and 8800 - 440 = 8360 at offset 176.
  EXPECT_EQ(DameDouble(area->ApartadoD2, f + 144), 8800.0);
  EXPECT_EQ(DameDouble(area->ApartadoD2, f + 152), 440.0);
  EXPECT_EQ(DameDouble(area->ApartadoD2, f + 176), 8360.0);
  // The further row's 301 at offset 32 has code 1. It splits into halves of 150.5, each rounded to
  // 151 for the second and third values, and is added to the activity row's 8360.
  EXPECT_EQ(DameMiembro(area->BaseImponible, 680), (Miembros{8661.0, 8360.0 + 151, 151.0, 0.0, 0.0}));
}

TEST(Seccion100D3, CadaLineaSumaDeclaranteYConyugeYLaBaseSumaLasTres) {
  CAreaRenta area;
  PonMiembro(area->ApartadoD3, 0, {1.0, 1.0, 1.0, 4.0, 0.0});
  // Each line is 56 bytes: its five-value group at +0, the declarant's amount at +40 and the
  // spouse's at +48. The first value is declarant plus spouse and leaves out the fourth and fifth
  // values.
  PonDouble(area->ApartadoD3, 40, 100.0);
  PonDouble(area->ApartadoD3, 48, 50.0);
  PonDouble(area->ApartadoD3, 56 + 40, -30.0);
  PonMiembro(area->ApartadoD3, 112, {0.0, 0.0, 0.0, 0.0, 6.0});
  PonDouble(area->ApartadoD3, 112 + 48, 7.5);

  // Instance 3 computes the D3 lines and their sum at BaseImponible 720: 150 - 30 + 7.5 = 127.5.
  EXPECT_EQ(Calcula(area, 3), 1);
  EXPECT_EQ(DameMiembro(area->ApartadoD3, 0), (Miembros{150.0, 100.0, 50.0, 4.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->ApartadoD3, 56), (Miembros{-30.0, -30.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->ApartadoD3, 112), (Miembros{7.5, 0.0, 7.5, 0.0, 6.0}));
  // The child slots of the lines stay as they are and count in the group.
  EXPECT_EQ(DameMiembro(area->BaseImponible, 720), (Miembros{127.5, 70.0, 57.5, 4.0, 6.0}));
}

TEST(Seccion100D, OtrasInstanciasYBloquesQueFaltanNoCambianNada) {
  CAreaRenta area;
  // The D1 and D3 data would be written under instances 1 and 3, and D4 also holds values. Any
  // write would therefore show up in the equality checks.
  PonByte(area->ApartadoD1, 10, 1);
  PonByte(area->ApartadoD1, Actividad(0), 2);
  PonDouble(area->ApartadoD1, Actividad(0) + 8, 10.0);
  PonDouble(area->ApartadoD3, 40, 10.0);
  PonByte(area->ApartadoD4, 24, 2);
  PonDouble(area->ApartadoD4, 1368, -10.0);
  const CAreaRenta antes = area;
  // Instances outside 1 to 4 still return 1 but write nothing.
  for (int instancia : {0, 5, 6, -1, 100}) {
    EXPECT_EQ(Calcula(area, instancia), 1);
    EXPECT_TRUE(area == antes) << instancia;
  }
  for (int instancia : {1, 2, 3, 4}) {
    // With BaseImponible and D5 null, instances 1 to 4 return 1 and write nothing, although byte
    // 10 of D1 would otherwise set marks.
    EXPECT_EQ(Calculos100D(&area->ApartadoD1, &area->ApartadoD2, &area->ApartadoD3, nullptr, &area->ApartadoD4,
                           nullptr, instancia),
              1);
  }
  // Passing only BaseImponible also returns 1 and writes nothing.
  EXPECT_EQ(Calculos100D(nullptr, nullptr, nullptr, &area->BaseImponible, nullptr, nullptr, 1), 1);
  EXPECT_EQ(Calculos100D(nullptr, nullptr, nullptr, &area->BaseImponible, nullptr, nullptr, 4), 1);
  EXPECT_TRUE(area == antes);
}

}  // namespace
}  // namespace ximardol::prueba_seccion100_d
