// Section F totals: the two groups of gains and losses, netted per member.
#include <gtest/gtest.h>

#include <vector>

#include "AreaPrueba.h"
#include "ximardol.h"

namespace ximardol::prueba_seccion100_f4 {
namespace {

using namespace pruebas;

// Gathers every block from the one area and passes -1 as the last argument; the first test checks
// that it returns 0.
int CalculaF4(CAreaRenta& area) {
  return Calculos100F4(&area->ApartadoF4, &area->ApartadoF1, &area->ApartadoF2, &area->ApartadoL,
                       &area->BaseImponible, &area->RendCapMobiliario, &area->ApartadoF3, -1);
}

TEST(Calculos100F4, SumaCadaGrupoDeSusApartados) {
  CAreaRenta area;
  // Each source adds a different power of two, so a source added twice or missed shows in the total.
  PonMiembro(area->ApartadoF1, 504, {1, 1, 0, 0, 0});
  PonMiembro(area->ApartadoF1, 664, {2, 0, 2, 0, 0});
  PonMiembro(area->ApartadoF1, 936, {4, 0, 0, 4, 0});
  PonMiembro(area->ApartadoF2, 2992, {8, 0, 0, 0, 8});
  PonMiembro(area->ApartadoF2, 3032, {16, 16, 0, 0, 0});
  PonMiembro(area->ApartadoF2, 3288, {32, 0, 32, 0, 0});
  PonMiembro(area->ApartadoF2, 3872, {64, 0, 0, 64, 0});
  // The first group's losses come from 544 of F1 and from 2952 and 3544 of F2, and are summed into
  // slot 40 of F4.
  PonMiembro(area->ApartadoF1, 544, {1000, 1000, 0, 0, 0});
  PonMiembro(area->ApartadoF2, 2952, {2000, 0, 2000, 0, 0});
  PonMiembro(area->ApartadoF2, 3544, {4000, 0, 0, 0, 4000});

  // The second group's gains draw on F1, F3 and RendCapMobiliario, and are summed into slot 120 of
  // F4.
  PonMiembro(area->ApartadoF1, 584, {1, 1, 0, 0, 0});
  PonMiembro(area->ApartadoF3, 5800, {2, 0, 2, 0, 0});
  PonMiembro(area->ApartadoF3, 5840, {4, 0, 0, 4, 0});
  PonMiembro(area->ApartadoF3, 6096, {8, 0, 0, 0, 8});
  PonMiembro(area->RendCapMobiliario, 1512, {16, 16, 0, 0, 0});
  PonMiembro(area->ApartadoF1, 624, {100, 0, 100, 0, 0});
  PonMiembro(area->ApartadoF3, 5760, {200, 0, 0, 200, 0});
  PonMiembro(area->ApartadoF3, 6352, {400, 400, 0, 0, 0});
  PonMiembro(area->RendCapMobiliario, 1552, {800, 0, 0, 0, 800});
  // Groups that the totals do not take.
  PonMiembro(area->ApartadoF1, 752, {1e6, 1e6, 0, 0, 0});
  PonMiembro(area->ApartadoF3, 5880, {1e6, 1e6, 0, 0, 0});

  EXPECT_EQ(CalculaF4(area), 0);
  // Member by member: 1 + 16 = 17, 2 + 32 = 34, 4 + 64 = 68 and 8, with the total slot at 127.
  EXPECT_EQ(DameMiembro(area->ApartadoF4, 0), (Miembros{127, 17, 34, 68, 8}));
  EXPECT_EQ(DameMiembro(area->ApartadoF4, 40), (Miembros{7000, 1000, 2000, 0, 4000}));
  // Only member 3 has more gains than losses (68 against 0), so only it keeps a net gain; the
  // total slot nets the totals, 127 − 7000, and stays 0.
  EXPECT_EQ(DameMiembro(area->BaseImponible, 1232), (Miembros{0, 0, 0, 68, 0}));
  // Losses minus gains per member: 1000 − 17 = 983, 2000 − 34 = 1966, 4000 − 8 = 3992; the total
  // 6873 is 7000 − 127, not the sum of these members.
  EXPECT_EQ(DameMiembro(area->ApartadoF4, 80), (Miembros{6873, 983, 1966, 0, 3992}));

  EXPECT_EQ(DameMiembro(area->ApartadoF4, 120), (Miembros{31, 17, 2, 4, 8}));
  EXPECT_EQ(DameMiembro(area->ApartadoF4, 160), (Miembros{1500, 400, 100, 200, 800}));
  EXPECT_EQ(DameMiembro(area->BaseImponible, 1544), (Miembros{}));
  // Every member of the second group has more losses than gains, so its net gain is empty and its
  // net loss is 1500 − 31 = 1469, 400 − 17 = 383, and so on.
  EXPECT_EQ(DameMiembro(area->ApartadoF4, 200), (Miembros{1469, 383, 98, 196, 792}));
  EXPECT_EQ(DameMiembro(area->ApartadoL, 40), (Miembros{1469, 383, 98, 196, 792}));
}

TEST(Calculos100F4, NeteaCadaMiembroPorSeparado) {
  struct Caso {
    Miembros ganancias;
    Miembros perdidas;
    Miembros neta;         // RegBaseImponible
    Miembros perdidaNeta;  // F4 (and RegApartadoL for the second group)
  };
  // Case one: member 1 nets 300 − 100 = 200 as gain, member 3 nets only a loss of 200, and the
  // totals cancel at 500 − 500; case three: a negative gain with no loss becomes a net loss of 5.
  for (const Caso& caso : std::vector<Caso>{
           {{500, 300, 200, 0, 0}, {500, 100, 200, 200, 0}, {0, 200, 0, 0, 0}, {0, 0, 0, 200, 0}},
           {{7, 7, 0, 0, 0}, {7, 7, 0, 0, 0}, {}, {}},  // equal gains and losses: nothing either way
           {{-5, 0, 0, 0, 0}, {}, {}, {5, 0, 0, 0, 0}}}) {
    CAreaRenta area;
    PonMiembro(area->ApartadoF1, 504, caso.ganancias);
    PonMiembro(area->ApartadoF1, 544, caso.perdidas);
    PonMiembro(area->ApartadoF1, 584, caso.ganancias);
    PonMiembro(area->ApartadoF1, 624, caso.perdidas);
    PonMiembro(area->BaseImponible, 1232, {9, 9, 9, 9, 9});  // left by a former calculation
    PonMiembro(area->ApartadoL, 40, {9, 9, 9, 9, 9});
    // Every output is overwritten, so the 9s written above must not survive or be added to.
    CalculaF4(area);
    EXPECT_EQ(DameMiembro(area->BaseImponible, 1232), caso.neta);
    EXPECT_EQ(DameMiembro(area->ApartadoF4, 80), caso.perdidaNeta);
    EXPECT_EQ(DameMiembro(area->BaseImponible, 1544), caso.neta);
    EXPECT_EQ(DameMiembro(area->ApartadoF4, 200), caso.perdidaNeta);
    EXPECT_EQ(DameMiembro(area->ApartadoL, 40), caso.perdidaNeta);
  }
}

TEST(Calculos100F4, SinUnoDeSusBloquesNoHaceNada) {
  CAreaRenta area;
  PonMiembro(area->ApartadoF1, 504, {5, 5, 0, 0, 0});
  // A copy of the whole area, compared after both calls so that a write to any block fails the
  // test.
  const CAreaRenta antes = area;
  // Called first without ApartadoL and then without ApartadoF3; neither call may change F4 or any
  // other block.
  Calculos100F4(&area->ApartadoF4, &area->ApartadoF1, &area->ApartadoF2, nullptr, &area->BaseImponible,
                &area->RendCapMobiliario, &area->ApartadoF3, -1);
  Calculos100F4(&area->ApartadoF4, &area->ApartadoF1, &area->ApartadoF2, &area->ApartadoL, &area->BaseImponible,
                &area->RendCapMobiliario, nullptr, -1);
  EXPECT_TRUE(area == antes);
}

}  // namespace
}  // namespace ximardol::prueba_seccion100_f4
