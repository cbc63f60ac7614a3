// Section M4: the thirty-nine deduction groups limited by shares of the quota left after section M,
// the running remainder they share, the block totals, the keys and the caller's per-person sums.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "AreaPrueba.h"
#include "ximardol/bloques/RegApartadoM4.h"
#include "ximardol.h"

namespace ximardol::prueba_seccion100_m4 {
namespace {

using namespace pruebas;

using Personas = std::array<double, 8>;  // the caller's block: five doubles are written, the rest is a sentinel

// Hands the area's blocks to Calculos100M4 in the order it takes them, with the caller's buffer of
// per-person sums last; instancia defaults to 1, the only value with which these tests see
// anything computed.
void Calcula(CAreaRenta& area, double* personas, int instancia = 1) {
  Calculos100M4(&area->ApartadoM4, &area->ApartadoK, &area->Liquidacion, &area->Resultados, &area->RendCapMobiliario,
                &area->ApartadoE2, personas, instancia);
}

// For tests that do not check the per-person sums: they go into a zeroed local buffer of eight
// doubles that is then dropped.
void Calcula(CAreaRenta& area) {
  Personas personas{};
  Calcula(area, personas.data());
}

// A member with the same amount in the total slot and in the declarant's slot and nothing
// elsewhere, which is what a block holding only entries with member code 2 gives.
Miembros Declarante(double valor) { return {valor, valor, 0.0, 0.0, 0.0}; }

// The quota total of the liquidation; with nothing deducted by section M, the quota base of this section.
void PonCuota(CAreaRenta& area, const Miembros& cuota) { PonMiembro(area->Liquidacion, 1200, cuota); }

// An entry of the block: its member code and amounts at their distances from the code.
struct Importe {
  // Offset from the entry's member-code byte to where the amount is written.
  std::size_t distancia;
  double valor;
};

// Writes the member-code byte at codigo and then each amount at codigo plus its distance; the
// tests use codes 1 to 5, and 0 or 6 for entries that must not be distributed.
void PonEntrada(CAreaRenta& area, std::size_t codigo, std::uint8_t miembro, std::initializer_list<Importe> importes) {
  PonByte(area->ApartadoM4, codigo, miembro);
  for (const Importe& importe : importes) PonDouble(area->ApartadoM4, codigo + importe.distancia, importe.valor);
}

// Compares only the first esperado.size() slots, with the tolerance of EXPECT_DOUBLE_EQ, and names
// the slot that fails.
void Espera(const Miembros& obtenido, const Miembros& esperado) {
  for (std::size_t k = 0; k < esperado.size(); ++k) EXPECT_DOUBLE_EQ(obtenido[k], esperado[k]) << "slot " << k;
}

// The trace names the offset so that a failure inside a loop over groups points at the record that
// differs.
void EsperaM4(const CAreaRenta& area, std::size_t desplazamiento, const Miembros& esperado) {
  SCOPED_TRACE("RegApartadoM4 " + std::to_string(desplazamiento));
  Espera(DameMiembro(area->ApartadoM4, desplazamiento), esperado);
}

void EsperaResultados(const CAreaRenta& area, std::size_t desplazamiento, const Miembros& esperado) {
  SCOPED_TRACE("RegResultados " + std::to_string(desplazamiento));
  Espera(DameMiembro(area->Resultados, desplazamiento), esperado);
}

// ---- The groups, transcribed here once more from the block map ------------------------------------------------

struct ImporteGrupo {
  // Distance of one amount from the entry's code; tipo is the rate that amount carries when it is
  // added to what the group asks, 1.0 meaning the whole amount.
  std::size_t distancia;
  double tipo = 1.0;
};

// One row per group: the offset of its asked total, the offsets of its two entries' code bytes,
// its amounts, the offsets of its admitted and excess records, and its block from 1 to 4.
struct CasoGrupo {
  std::size_t pedido;
  std::size_t codigo1;
  std::size_t codigo2;
  std::vector<ImporteGrupo> importes;
  std::size_t admitido;
  // A group without an excess record is never checked for one.
  std::size_t exceso;  // 0: none
  int bloque;
  // Both rates stay 0 for ordinary groups; a nonzero bajo marks a group whose +24 amount is
  // computed from +8 and the threshold at +16.
  double bajo = 0.0;  // computed groups: low and high rate
  double alto = 0.0;
};

const std::vector<CasoGrupo>& CasosGrupos() {
  // Built once on the first call and shared by every test; the rows run in the order of their
  // asked-total offsets, which the block tests below depend on when they pick groups.
  static const std::vector<CasoGrupo> casos{
      {0, 40, 72, {{8}, {16}, {24}}, 4032, 0, 1},
      {104, 144, 176, {{8}, {16}, {24}}, 4072, 5688, 1},
      {208, 248, 264, {{8}}, 4112, 5728, 1},
      {280, 320, 336, {{8}}, 4152, 5768, 1},
      {352, 392, 416, {{8}, {16}}, 4192, 5808, 1},
      {440, 480, 504, {{8, 0.1}}, 4232, 5848, 1},
      {528, 568, 592, {{8, 0.05}}, 4272, 5888, 1},
      {616, 656, 696, {{32}}, 4312, 5928, 1},
      {736, 776, 808, {{24}}, 4352, 5968, 1, 0.2, 0.4},
      {840, 880, 904, {{8, 0.1}}, 4392, 6008, 1},
      {928, 968, 992, {{8, 0.25}}, 4432, 6048, 1},
      {1016, 1056, 1088, {{24}}, 4472, 6088, 1, 0.05, 0.1},
      {1120, 1160, 1176, {{8}}, 4512, 6128, 1},
      {1192, 1232, 1256, {{8, 0.15}}, 4552, 6168, 1},
      {1280, 1320, 1344, {{8, 0.15}}, 4592, 6208, 1},
      {1408, 1448, 1504, {{8}, {16}, {24}, {32}, {40}, {48}}, 4632, 0, 2},
      {1560, 1600, 1632, {{8}, {16}, {24}}, 4672, 6288, 2},
      {1664, 1704, 1720, {{8}}, 4712, 6328, 2},
      {1736, 1776, 1800, {{8}, {16}}, 4752, 6368, 2},
      {1824, 1864, 1880, {{8}}, 4792, 6408, 2},
      {1896, 1936, 1960, {{8}, {16}}, 4832, 6448, 2},
      {1984, 2024, 2048, {{8, 0.3}}, 4872, 6488, 2},
      {2072, 2112, 2136, {{8, 0.25}}, 4912, 6528, 2},
      {2160, 2200, 2240, {{32}}, 4952, 6568, 2},
      {2280, 2320, 2352, {{24}}, 4992, 6608, 2, 0.4, 0.72},
      {2384, 2424, 2448, {{8, 0.3}}, 5032, 6648, 2},
      {2472, 2512, 2536, {{8, 0.45}}, 5072, 6688, 2},
      {2560, 2600, 2632, {{24}}, 5112, 6728, 2, 0.25, 0.3},
      {2664, 2704, 2728, {{8, 0.25}}, 5152, 6768, 2},
      {2792, 2832, 2848, {{8}}, 5192, 0, 3},
      {2864, 2904, 2944, {{8}, {16}, {24}, {32}}, 5232, 6848, 3},
      {2984, 3024, 3056, {{8, 0.3}, {16, 0.45}}, 5272, 6888, 3},
      {3088, 3128, 3144, {{8}}, 5312, 0, 3},
      {3160, 3200, 3240, {{8}, {16}, {24}, {32}}, 5352, 6928, 3},
      {3280, 3320, 3344, {{8, 0.075}}, 5392, 6968, 3},
      {3368, 3408, 3432, {{8, 0.05}}, 5432, 7008, 3},
      {3456, 3496, 3520, {{16}}, 5472, 7048, 3},
      {3584, 3624, 3640, {{8}}, 5512, 0, 4},
      {3656, 3696, 3712, {{8}}, 5552, 7128, 4},
  };
  return casos;
}

// Per block, by index bloque - 1: the asked total and excess total in ApartadoM4 and the admitted
// total in Resultados.
constexpr std::array<std::size_t, 4> PedidoBloque{1368, 2752, 3544, 3728};
constexpr std::array<std::size_t, 4> AdmitidoBloque{40, 80, 120, 160};  // RegResultados
constexpr std::array<std::size_t, 4> ExcesoBloque{6248, 6808, 7088, 7168};

// Fills the group's two entries, the first for the declarant and the second for the spouse, and gives what each
// asks: different amounts at every distance (a computed group gets an amount above its threshold in the first entry
// and below it in the second).
std::array<double, 2> LlenaGrupo(CAreaRenta& area, const CasoGrupo& caso) {
  // Computed group: the first entry has 1000 against a threshold of 600, so 400 is taken at the
  // high rate and 600 at the low one; the second has 10 under a threshold of 100, all at the low
  // rate. For group 736 (0.2, 0.4) that is 280 and 2. The 99 at +24 is there to be overwritten.
  if (caso.bajo != 0.0) {
    PonEntrada(area, caso.codigo1, 2, {{8, 1000.0}, {16, 600.0}, {24, 99.0}});
    PonEntrada(area, caso.codigo2, 3, {{8, 10.0}, {16, 100.0}, {24, 99.0}});
    return {400.0 * caso.alto + 600.0 * caso.bajo, 10.0 * caso.bajo};
  }
  // Codes 2 and 3 send the entries to the declarant's and the spouse's slots, slots 1 and 2 of a
  // member.
  PonByte(area->ApartadoM4, caso.codigo1, 2);
  PonByte(area->ApartadoM4, caso.codigo2, 3);
  std::array<double, 2> pedido{};
  for (std::size_t k = 0; k < caso.importes.size(); ++k) {
    // Amounts grow with k so that no two distances hold the same value and reading a wrong one
    // changes the sum: with three distances the first entry asks 1000 + 2000 + 3000 = 6000 and the
    // second 60.
    const double importe1 = 1000.0 * static_cast<double>(k + 1);
    const double importe2 = 10.0 * static_cast<double>(k + 1);
    PonDouble(area->ApartadoM4, caso.codigo1 + caso.importes[k].distancia, importe1);
    PonDouble(area->ApartadoM4, caso.codigo2 + caso.importes[k].distancia, importe2);
    // Each amount counts at its rate: group 440 at 0.1 asks 100 for the first entry and 1 for the
    // second.
    pedido[0] += importe1 * caso.importes[k].tipo;
    pedido[1] += importe2 * caso.importes[k].tipo;
  }
  return pedido;
}

// Each group is checked alone in a fresh area under a quota so large that everything asked is
// admitted and nothing is excess, and its amounts must show only in the totals of its own block.
TEST(Seccion100M4, CadaGrupoLeeSusEntradasYSuTipoYCaeEnSuBloque) {
  for (const CasoGrupo& caso : CasosGrupos()) {
    SCOPED_TRACE("group " + std::to_string(caso.pedido));
    CAreaRenta area;
    PonCuota(area, Todos(1e12));  // no limit bites
    const std::array<double, 2> pedido = LlenaGrupo(area, caso);
    // Member slots: 0 the total, 1 the code-2 person, 2 the code-3 person.
    const Miembros esperado{pedido[0] + pedido[1], pedido[0], pedido[1], 0.0, 0.0};
    Personas personas{};
    Calcula(area, personas.data());

    EsperaM4(area, caso.pedido, esperado);
    EsperaM4(area, caso.admitido, esperado);
    if (caso.exceso != 0) EsperaM4(area, caso.exceso, Todos(0.0));
    // bloque is 1-based in the table; the arrays of block offsets are indexed from 0.
    const std::size_t bloque = static_cast<std::size_t>(caso.bloque - 1);
    for (std::size_t b = 0; b < 4; ++b) {
      EsperaM4(area, PedidoBloque[b], b == bloque ? esperado : Todos(0.0));
      EsperaResultados(area, AdmitidoBloque[b], b == bloque ? esperado : Todos(0.0));
    }
    // With nothing limited, the first five per-person sums match the asked member slot by slot.
    Espera({personas[0], personas[1], personas[2], personas[3], personas[4]}, esperado);
  }
}

// Every group is filled in one area with no quota left, so each must put its whole request into
// excess and admit nothing.
TEST(Seccion100M4, SinCuotaNadaSeAdmiteYTodoEsExceso) {
  CAreaRenta area;
  // Section M's deductions use up the quota.
  PonMiembro(area->Liquidacion, 1200, Todos(500000.0));
  // With the 300,000 here and the 200,000 in Resultados both taken off the 500,000 quota, the base
  // of this section is 0 in every slot.
  PonMiembro(area->Liquidacion, 1240, Todos(300000.0));
  PonMiembro(area->Resultados, 0, Todos(200000.0));
  std::array<Miembros, 4> excesos{};
  for (const CasoGrupo& caso : CasosGrupos()) {
    const std::array<double, 2> pedido = LlenaGrupo(area, caso);
    const Miembros esperado{pedido[0] + pedido[1], pedido[0], pedido[1], 0.0, 0.0};
    // Groups without an excess record have nothing to check and do not enter the expected excess
    // total of their block.
    if (caso.exceso == 0) continue;
    Miembros& total = excesos[static_cast<std::size_t>(caso.bloque - 1)];
    for (std::size_t k = 0; k < 5; ++k) total[k] += esperado[k];
  }
  Calcula(area);

  for (const CasoGrupo& caso : CasosGrupos()) {
    SCOPED_TRACE("group " + std::to_string(caso.pedido));
    EsperaM4(area, caso.admitido, Todos(0.0));
    if (caso.exceso != 0) {
      // Exact comparison: the excess must be the asked amount as written, not a value recomputed
      // from it.
      EXPECT_EQ(DameMiembro(area->ApartadoM4, caso.exceso), DameMiembro(area->ApartadoM4, caso.pedido));
    }
  }
  for (std::size_t b = 0; b < 4; ++b) {
    EsperaResultados(area, AdmitidoBloque[b], Todos(0.0));
    EsperaM4(area, ExcesoBloque[b], excesos[b]);
  }
}

// Each case puts 100,000 at one offset of Liquidacion or at the start of Resultados; every one but
// 1280 lowers the base of the 1,000,000 quota to 900,000, which is then what group 3584's
// oversized request admits.
TEST(Seccion100M4, LaCuotaBaseDescuentaLasDeduccionesDeMSalvoLaDe1280) {
  struct Caso {
    bool enResultados;
    std::size_t desplazamiento;
    double admitido;
  };
  const Caso casos[] = {
      {false, 1240, 900000.0}, {false, 1280, 1000000.0}, {false, 1320, 900000.0}, {false, 1360, 900000.0},
      {false, 1400, 900000.0}, {false, 1440, 900000.0},  {false, 1480, 900000.0}, {true, 0, 900000.0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.desplazamiento);
    CAreaRenta area;
    PonCuota(area, Declarante(1000000.0));
    if (caso.enResultados) {
      PonMiembro(area->Resultados, caso.desplazamiento, Declarante(100000.0));
    } else {
      PonMiembro(area->Liquidacion, caso.desplazamiento, Declarante(100000.0));
    }
    // The entry asks 5,000,000, far above any quota, so what is admitted shows the base itself.
    PonEntrada(area, 3624, 2, {{8, 5000000.0}});  // group 3584: limited only by what is left of the quota
    Calcula(area);
    EXPECT_EQ(DameMiembro(area->ApartadoM4, 5512), Declarante(caso.admitido));
  }
}

// Each member slot is limited by its own quota base while the total slot is limited by the total
// quota. The spouse's base is 400,000 - 700,000, kept at 0, so the spouse admits nothing. The unit
// entry of 1,000,001 gives 500,001 to each half although the total stays 1,000,001. The total
// admits 1,000,000 of the 1,100,001 asked and the declarant 500,001 of a base of 600,000.
TEST(Seccion100M4, CadaPersonaTieneSuCuotaYLaUnidadSeReparteEnMitades) {
  CAreaRenta area;
  PonCuota(area, {1000000.0, 600000.0, 400000.0, 0.0, 0.0});
  PonMiembro(area->Liquidacion, 1240, {0.0, 0.0, 700000.0, 0.0, 0.0});  // more than the spouse's quota: base 0
  PonEntrada(area, 3696, 1, {{8, 1000001.0}});                            // group 3656, the unit: halves rounded
  PonEntrada(area, 3712, 4, {{8, 100000.0}});
  Calcula(area);
  EXPECT_EQ(DameMiembro(area->ApartadoM4, 3656), (Miembros{1100001.0, 500001.0, 500001.0, 100000.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->ApartadoM4, 5552), (Miembros{1000000.0, 500001.0, 0.0, 0.0, 0.0}));
  // Excess of the group and of block 4: 1,100,001 - 1,000,000 in the total, the spouse's whole
  // half, and the 100,000 of the code-4 person, whose slot has no quota.
  EXPECT_EQ(DameMiembro(area->ApartadoM4, 7128), (Miembros{100001.0, 0.0, 500001.0, 100000.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->ApartadoM4, 7168), (Miembros{100001.0, 0.0, 500001.0, 100000.0, 0.0}));
  EXPECT_EQ(DameMiembro(area->Resultados, 160), (Miembros{1000000.0, 500001.0, 0.0, 0.0, 0.0}));
}

// A request exactly at its limit is admitted whole with zero excess, both for a group with its own
// share and for one limited only by what is left of the quota.
TEST(Seccion100M4, UnPedidoIgualASuLimiteSeAdmiteEntero) {
  CAreaRenta area;
  PonCuota(area, Declarante(2000000.0));
  PonEntrada(area, 2704, 2, {{8, 4000000.0}});  // group 2664: 0.25 of it, exactly half the quota
  Calcula(area);
  EXPECT_EQ(DameMiembro(area->ApartadoM4, 5152), Declarante(1000000.0));
  EXPECT_EQ(DameMiembro(area->ApartadoM4, 6768), Declarante(0.0));

  CAreaRenta resto;
  PonCuota(resto, Declarante(2000000.0));
  PonEntrada(resto, 3696, 2, {{8, 2000000.0}});  // group 3656: exactly what is left
  Calcula(resto);
  EXPECT_EQ(DameMiembro(resto->ApartadoM4, 5552), Declarante(2000000.0));
  EXPECT_EQ(DameMiembro(resto->ApartadoM4, 7128), Declarante(0.0));
}

// ---- Computed entries -----------------------------------------------------------------------------------------

TEST(Seccion100M4, LasEntradasCalculadasAplicanElTipoAltoSobreElUmbral) {
  // Each case writes an amount at +8, the threshold at +16 and a dummy at +24; the computed
  // deduction must replace the dummy and be the group's whole request.
  struct Caso {
    std::size_t pedido, codigo;
    double x, umbral, deduccion;
  };
  // The rates come from the table: for group 1016 at 0.05 and 0.1, 1,000,000 against 600,000 gives
  // 400,000 x 0.1 + 600,000 x 0.05 = 70,000; 2280 at 0.4 and 0.72 gives 288,000 + 240,000 =
  // 528,000.
  const Caso casos[] = {
      {736, 776, 1000000.0, 600000.0, 280000.0},  // 400,000 x 0.4 + 600,000 x 0.2
      {736, 776, 600000.0, 600000.0, 120000.0},   // at the threshold: all at the low rate
      {736, 808, 500000.0, 600000.0, 100000.0},   // second entry, below the threshold
      {1016, 1056, 1000000.0, 600000.0, 70000.0},
      {1016, 1088, 600000.0, 600000.0, 30000.0},
      {2280, 2320, 1000000.0, 600000.0, 528000.0},
      {2280, 2352, 500000.0, 600000.0, 200000.0},
      {2560, 2600, 1000000.0, 600000.0, 270000.0},
      {2560, 2632, 500000.0, 600000.0, 125000.0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.codigo);
    CAreaRenta area;
    PonCuota(area, Todos(1e9));
    PonEntrada(area, caso.codigo, 2, {{8, caso.x}, {16, caso.umbral}, {24, 123.0}});
    Calcula(area);
    EXPECT_DOUBLE_EQ(DameDouble(area->ApartadoM4, caso.codigo + 24), caso.deduccion);
    EsperaM4(area, caso.pedido, Declarante(caso.deduccion));
  }
}

// Entry 808 has code 0 yet its +24 is still recomputed, 1000 above a zero threshold all at group
// 736's high rate of 0.4, while the group asks nothing because the entry has no member.
TEST(Seccion100M4, UnaEntradaCalculadaSinCodigoTambienSeReescribe) {
  CAreaRenta area;
  PonEntrada(area, 808, 0, {{8, 1000.0}, {16, 0.0}, {24, 5.0}});
  Calcula(area);
  EXPECT_DOUBLE_EQ(DameDouble(area->ApartadoM4, 808 + 24), 400.0);
  EXPECT_EQ(DameMiembro(area->ApartadoM4, 736), Todos(0.0));
}

// ---- Shared limits and their order ----------------------------------------------------------------------------

struct CasoImportes {
  // Amounts start at +8 and go up in steps of 8; the vector's length sets how many distances are
  // written.
  std::vector<double> importes;  // the declarant's amounts at +8, +16, ...
  double admitido;
};

// Each case puts a code-2 entry in a fresh area with a quota of 1,000,000 and checks only what the
// group admits, so every cap below is a share of 1,000,000.
void PruebaImportesPropios(std::size_t codigo, std::size_t admitido, const std::vector<CasoImportes>& casos) {
  for (const CasoImportes& caso : casos) {
    SCOPED_TRACE(testing::PrintToString(caso.importes));
    CAreaRenta area;
    PonCuota(area, Declarante(1000000.0));
    PonByte(area->ApartadoM4, codigo, 2);
    for (std::size_t k = 0; k < caso.importes.size(); ++k) {
      PonDouble(area->ApartadoM4, codigo + 8 * (k + 1), caso.importes[k]);
    }
    Calcula(area);
    EsperaM4(area, admitido, Declarante(caso.admitido));
  }
}

// Group 0 caps each of its first two amounts at 250,000 and the whole group at 350,000: 200,000 +
// 200,000 passes both amount caps and is cut to 350,000 by the group's.
TEST(Seccion100M4, LosImportesDelGrupo0TienenSuPropioLimite) {
  PruebaImportesPropios(40, 4032,
                        {
                            {{300000.0, 0.0, 0.0}, 250000.0},           // first amount: 0.25 of the quota
                            {{0.0, 300000.0, 0.0}, 250000.0},           // second amount: the same
                            {{200000.0, 200000.0, 0.0}, 350000.0},      // the group: 0.35
                            {{0.0, 0.0, 400000.0}, 350000.0},           // third amount: only the group's limit
                            {{100000.0, 100000.0, 100000.0}, 300000.0},
                        });
}

// The last case asks 800,000 across b1 and b2, each under its own cap, and the group's 0.7 cuts it
// to 700,000.
TEST(Seccion100M4, LosImportesDelGrupo1408TienenSusPropiosLimites) {
  PruebaImportesPropios(1448, 4632,
                        {
                            {{600000.0}, 550000.0},                                 // b1: 0.55
                            {{600000.0, 0.0, 0.0, 100000.0}, 600000.0},            // b4: 0.6 - b1
                            {{0.0, 560000.0, 0.0, 0.0, 100000.0}, 600000.0},       // b5: 0.6 - b2
                            {{300000.0, 0.0, 0.0, 400000.0}, 600000.0},            // b4 after a lowered b1
                            {{0.0, 0.0, 700000.0}, 650000.0},                      // b3: 0.65
                            {{0.0, 0.0, 0.0, 0.0, 0.0, 800000.0}, 700000.0},       // b6: the group's 0.7
                            {{400000.0, 400000.0}, 700000.0},
                        });
}

// In group 1560 the first two amounts are each cut to 600,000 while the third is admitted whole at
// 650,000; the first two together, 800,000, stop at 700,000.
TEST(Seccion100M4, LosImportesDelGrupo1560TienenSuPropioLimite) {
  PruebaImportesPropios(1600, 4672,
                        {
                            {{650000.0}, 600000.0},
                            {{0.0, 650000.0}, 600000.0},
                            {{0.0, 0.0, 650000.0}, 650000.0},
                            {{500000.0, 300000.0}, 700000.0},
                        });
}

// Groups 0 to 208 share one 350,000 and group 280 opens a second one. Group 0 admits 250,000 +
// 20,000, group 104 the 80,000 left, group 208 nothing. Then 280 takes 100,000 and 352 takes
// 250,000, using up the second share before 440. Block totals follow: asked 890,000, admitted
// 700,000, excess 30,000 + 50,000 + 50,000 + 10,000 = 140,000.
TEST(Seccion100M4, LaPrimeraParteDel35PorCientoSeReparteEnOrden) {
  CAreaRenta area;
  PonCuota(area, Declarante(1000000.0));
  PonEntrada(area, 40, 2, {{8, 300000.0}, {24, 20000.0}});   // group 0: 250,000 + 20,000
  PonEntrada(area, 144, 2, {{8, 10000.0}, {24, 100000.0}});  // group 104: 80,000 of the share left
  PonEntrada(area, 248, 2, {{8, 50000.0}});                   // group 208: nothing left
  PonEntrada(area, 320, 2, {{8, 100000.0}});                  // group 280 opens the second share
  PonEntrada(area, 392, 2, {{8, 200000.0}, {16, 100000.0}});  // group 352: 200,000 + 50,000
  PonEntrada(area, 480, 2, {{8, 100000.0}});                  // group 440: nothing left of the second share
  Calcula(area);
  EsperaM4(area, 0, Declarante(320000.0));
  EsperaM4(area, 4032, Declarante(270000.0));
  EsperaM4(area, 104, Declarante(110000.0));
  EsperaM4(area, 4072, Declarante(80000.0));
  EsperaM4(area, 5688, Declarante(30000.0));
  EsperaM4(area, 4112, Declarante(0.0));
  EsperaM4(area, 5728, Declarante(50000.0));
  EsperaM4(area, 4152, Declarante(100000.0));
  EsperaM4(area, 352, Declarante(300000.0));
  EsperaM4(area, 4192, Declarante(250000.0));
  EsperaM4(area, 5808, Declarante(50000.0));
  EsperaM4(area, 4232, Declarante(0.0));
  EsperaM4(area, 5848, Declarante(10000.0));
  EsperaM4(area, 1368, Declarante(890000.0));
  EsperaResultados(area, 40, Declarante(700000.0));
  EsperaM4(area, 6248, Declarante(140000.0));
}

// Groups 280 to 736 spend the second 350,000 in order: 100,000, then 200,000 (0.1 of 2,000,000),
// then 50,000 of the 100,000 asked by 528, leaving nothing for 616 or 736. Group 736 still
// computes 100,000 below its threshold at 0.2, asking 20,000 that all goes to excess.
TEST(Seccion100M4, LaPrimeraCadenaGastaLoQueQuedaDelLimite) {
  CAreaRenta area;
  PonCuota(area, Declarante(1000000.0));
  PonEntrada(area, 320, 2, {{8, 100000.0}});                     // group 280: 100,000 of the 0.35 share
  PonEntrada(area, 480, 2, {{8, 2000000.0}});                    // group 440: 200,000 asked and admitted
  PonEntrada(area, 568, 2, {{8, 2000000.0}});                    // group 528: 100,000 asked, 50,000 left
  PonEntrada(area, 656, 2, {{32, 10000.0}});                     // group 616: nothing left
  PonEntrada(area, 776, 2, {{8, 100000.0}, {16, 600000.0}});     // group 736: computed even when not admitted
  Calcula(area);
  EsperaM4(area, 4232, Declarante(200000.0));
  EsperaM4(area, 4272, Declarante(50000.0));
  EsperaM4(area, 5888, Declarante(50000.0));
  EsperaM4(area, 616, Declarante(10000.0));
  EsperaM4(area, 4312, Declarante(0.0));
  EsperaM4(area, 5928, Declarante(10000.0));
  EsperaM4(area, 736, Declarante(20000.0));
  EsperaM4(area, 5968, Declarante(20000.0));
  EsperaResultados(area, 40, Declarante(350000.0));
}

// Block 2's chain from 1824 to 2160 stops at 700,000: 300,000 + 100,000 + 150,000 + 150,000. Group
// 2664 asks 600,000 and gets the 300,000 left of the 1,000,000 quota. That puts the block's
// admitted total at the whole quota and its excess at 50,000 + 10,000 + 300,000.
TEST(Seccion100M4, LaSegundaCadenaGastaLoQueQuedaDel70PorCiento) {
  CAreaRenta area;
  PonCuota(area, Declarante(1000000.0));
  PonEntrada(area, 1864, 2, {{8, 300000.0}});   // group 1824
  PonEntrada(area, 1936, 2, {{8, 100000.0}});   // group 1896: 300,000 of the share left for the chain
  PonEntrada(area, 2024, 2, {{8, 500000.0}});   // group 1984: 150,000
  PonEntrada(area, 2112, 2, {{8, 800000.0}});   // group 2072: 200,000 asked, 150,000 left
  PonEntrada(area, 2200, 2, {{32, 10000.0}});   // group 2160: nothing left
  PonEntrada(area, 2704, 2, {{8, 2400000.0}});  // group 2664: its own half, lowered to the 300,000 left
  Calcula(area);
  EsperaM4(area, 4792, Declarante(300000.0));
  EsperaM4(area, 4832, Declarante(100000.0));
  EsperaM4(area, 4872, Declarante(150000.0));
  EsperaM4(area, 4912, Declarante(150000.0));
  EsperaM4(area, 6528, Declarante(50000.0));
  EsperaM4(area, 4952, Declarante(0.0));
  EsperaM4(area, 6568, Declarante(10000.0));
  EsperaM4(area, 5152, Declarante(300000.0));
  EsperaM4(area, 6768, Declarante(300000.0));
  EsperaM4(area, 2752, Declarante(1360000.0));
  EsperaResultados(area, 80, Declarante(1000000.0));
  EsperaM4(area, 6808, Declarante(360000.0));
}

// The figures fit two shares of 250,000: 100,000 from 2792 and 150,000 from 2864 use up the first
// before 2984. The second holds 50,000 from 3088, 100,000 from 3160, 75,000 from 3280 and 25,000
// from 3368, leaving 3456 nothing. Admitted 500,000 in all, excess 50,000 + 75,000 + 25,000 +
// 10,000 = 160,000.
TEST(Seccion100M4, LasDosPartesDel25PorCiento) {
  CAreaRenta area;
  PonCuota(area, Declarante(1000000.0));
  PonEntrada(area, 2832, 2, {{8, 100000.0}});                    // group 2792
  PonEntrada(area, 3128, 2, {{8, 50000.0}});                     // group 3088
  PonEntrada(area, 2904, 2, {{8, 100000.0}, {16, 100000.0}});    // group 2864: 100,000 + 50,000
  PonEntrada(area, 3024, 2, {{8, 100000.0}, {16, 100000.0}});    // group 2984: 30,000 + 45,000, nothing left
  PonEntrada(area, 3200, 2, {{8, 100000.0}});                    // group 3160
  PonEntrada(area, 3320, 2, {{8, 1000000.0}});                   // group 3280: 75,000 of the 100,000 left
  PonEntrada(area, 3408, 2, {{8, 1000000.0}});                   // group 3368: 50,000 asked, 25,000 left
  PonEntrada(area, 3496, 2, {{16, 10000.0}});                    // group 3456: nothing left
  Calcula(area);
  EsperaM4(area, 5192, Declarante(100000.0));
  EsperaM4(area, 5312, Declarante(50000.0));
  EsperaM4(area, 5232, Declarante(150000.0));
  EsperaM4(area, 6848, Declarante(50000.0));
  EsperaM4(area, 2984, Declarante(75000.0));
  EsperaM4(area, 5272, Declarante(0.0));
  EsperaM4(area, 6888, Declarante(75000.0));
  EsperaM4(area, 5352, Declarante(100000.0));
  EsperaM4(area, 5392, Declarante(75000.0));
  EsperaM4(area, 5432, Declarante(25000.0));
  EsperaM4(area, 7008, Declarante(25000.0));
  EsperaM4(area, 5472, Declarante(0.0));
  EsperaM4(area, 7048, Declarante(10000.0));
  EsperaM4(area, 3544, Declarante(660000.0));
  EsperaResultados(area, 120, Declarante(500000.0));
  EsperaM4(area, 7088, Declarante(160000.0));
}

// Groups 0 and 1408 use up the whole 1,000,000 before 280, 2792, 3584 and 3656 are reached, so
// later groups get nothing and go wholly to excess. What the earlier groups admitted is not
// lowered to make room.
TEST(Seccion100M4, UnGrupoAnteriorConservaLoAdmitidoCuandoSeAcabaLoQueQueda) {
  CAreaRenta area;
  PonCuota(area, Declarante(1000000.0));
  PonEntrada(area, 40, 2, {{24, 350000.0}});     // group 0 first: 350,000
  PonEntrada(area, 1448, 2, {{48, 700000.0}});   // group 1408: its 0.7 lowered to the 650,000 left
  PonEntrada(area, 2832, 2, {{8, 100000.0}});    // group 2792: nothing left
  PonEntrada(area, 3624, 2, {{8, 100000.0}});    // group 3584: nothing left
  PonEntrada(area, 320, 2, {{8, 100000.0}});     // group 280: nothing left
  PonEntrada(area, 3696, 2, {{8, 100000.0}});    // group 3656: nothing left
  Calcula(area);
  EsperaM4(area, 4032, Declarante(350000.0));
  EsperaM4(area, 4632, Declarante(650000.0));
  EsperaM4(area, 5192, Declarante(0.0));
  EsperaM4(area, 5512, Declarante(0.0));
  EsperaM4(area, 4152, Declarante(0.0));
  EsperaM4(area, 5768, Declarante(100000.0));
  EsperaM4(area, 7128, Declarante(100000.0));
  EsperaResultados(area, 40, Declarante(350000.0));
  EsperaResultados(area, 80, Declarante(650000.0));
  EsperaResultados(area, 120, Declarante(0.0));
  EsperaResultados(area, 160, Declarante(0.0));
}

// The remainder is spent amount by amount rather than group by group. After 950,000 for groups 0
// and 1408, 2864's first two amounts take 40,000, 352's first takes the last 10,000 and 2864's
// third finds nothing. Each of the two groups then shows part of its request as excess.
TEST(Seccion100M4, LosImportesSueltosSeAdmitenIntercaladosConLosGrupos) {
  CAreaRenta area;
  PonCuota(area, Declarante(1000000.0));
  PonEntrada(area, 40, 2, {{24, 350000.0}});     // group 0
  PonEntrada(area, 1448, 2, {{48, 600000.0}});   // group 1408: 50,000 left
  PonEntrada(area, 2904, 2, {{8, 20000.0}, {16, 20000.0}, {24, 20000.0}});  // group 2864
  PonEntrada(area, 392, 2, {{8, 20000.0}});      // group 352
  Calcula(area);
  // The first and second amounts of 2864 come before the first of 352, which takes the last 10,000; its third
  // amount then finds nothing.
  EsperaM4(area, 5232, Declarante(40000.0));
  EsperaM4(area, 6848, Declarante(20000.0));
  EsperaM4(area, 4192, Declarante(10000.0));
  EsperaM4(area, 5808, Declarante(10000.0));
}

// ---- Keys -----------------------------------------------------------------------------------------------------

TEST(Seccion100M4, LasClavesDeLasEntradas) {
  // Each entry carries a key byte at +24 next to its member code; the three bytes at the key
  // offset come from both entries' keys and codes, as the cases below fix.
  struct Caso {
    std::uint8_t codigo1;
    char clave1;
    std::uint8_t codigo2;
    char clave2;
    std::array<char, 3> esperado;
  };
  // Read from the cases: the second byte takes the key of the first code-2 entry and the third
  // that of the code-3 entry, blank when there is none. The first byte is the shared key when only
  // one is set or both are equal, the listed '5' when two set keys differ, and the common value
  // when both are blank or zero.
  const Caso casos[] = {
      {2, 'A', 3, 'B', {'5', 'A', 'B'}},
      {2, 'A', 3, ' ', {'A', 'A', ' '}},
      {2, ' ', 3, 'B', {'B', ' ', 'B'}},
      {2, '\0', 3, 'B', {'B', '\0', 'B'}},
      {2, 'A', 2, 'B', {'5', 'A', ' '}},  // the same code: the first entry's key stays
      {3, 'A', 3, 'A', {'A', ' ', 'A'}},  // equal keys
      {3, 'A', 2, 'B', {'5', 'B', 'A'}},
      {1, 'A', 4, 'B', {'5', ' ', ' '}},  // other codes place nothing
      {2, ' ', 3, ' ', {' ', ' ', ' '}},
      {0, '\0', 0, '\0', {'\0', ' ', ' '}},
  };
  // Entries of 32 bytes at 3808 and 3840, keys at 5632; entries of 40 bytes at 3912 and 3952, keys at 5680.
  const std::array<std::array<std::size_t, 3>, 2> sitios{{{3808, 3840, 5632}, {3912, 3952, 5680}}};
  // The same cases run at both places; the key is read at +24 in the 32-byte entries and in the
  // 40-byte ones alike.
  for (const auto& sitio : sitios) {
    for (const Caso& caso : casos) {
      SCOPED_TRACE(std::to_string(sitio[2]) + ": " + std::to_string(caso.codigo1) + caso.clave1 + "/" +
                   std::to_string(caso.codigo2) + caso.clave2);
      CAreaRenta area;
      PonByte(area->ApartadoM4, sitio[0], caso.codigo1);
      PonByte(area->ApartadoM4, sitio[0] + 24, static_cast<std::uint8_t>(caso.clave1));
      PonByte(area->ApartadoM4, sitio[1], caso.codigo2);
      PonByte(area->ApartadoM4, sitio[1] + 24, static_cast<std::uint8_t>(caso.clave2));
      Calcula(area);
      for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(DameByte(area->ApartadoM4, sitio[2] + i), static_cast<std::uint8_t>(caso.esperado[i])) << i;
      }
    }
  }
}

// ---- Entries without a limit and the caller's sums ------------------------------------------------------------

TEST(Seccion100M4, LasSumasPorPersonaSonLoPedido) {
  // Quota of 100,000, so the groups' requests go mostly unadmitted, yet the per-person sums must
  // carry what was asked. The fill of -7 checks that only the first five doubles are written.
  CAreaRenta area;
  PonCuota(area, Todos(100000.0));
  PonEntrada(area, 480, 2, {{8, 1000000.0}});                         // group 440: 100,000 asked (block 1)
  PonEntrada(area, 1448, 3, {{8, 2000000.0}});                        // group 1408 (block 2)
  PonEntrada(area, 2832, 4, {{8, 300000.0}});                         // group 2792 (block 3)
  PonEntrada(area, 3696, 5, {{8, 40000.0}});                          // group 3656 (block 4)
  PonEntrada(area, 3808, 2, {{8, 5000.0}, {16, 111.0}});              // entries A
  PonEntrada(area, 3840, 3, {{8, 600.0}, {16, 222.0}});
  // Code 1 splits the amounts in halves: 70 into 35 and 35, 333 into 167 each with the total kept
  // at 333, 444 into 222 each.
  PonEntrada(area, 3912, 1, {{8, 70.0}, {16, 333.0}, {32, 444.0}});   // entries B
  PonEntrada(area, 3952, 5, {{8, 8.0}, {16, 555.0}, {32, 666.0}});
  PonByte(area->Resultados, 312, 2);
  PonDouble(area->Resultados, 320, 9000.0);
  PonDouble(area->Resultados, 328, 777.0);  // the income figure is not asked
  // The second entry of Resultados has code 4, so its 3 lands in slot 3 beside the declarant's
  // 9000.
  PonByte(area->Resultados, 336, 4);
  PonDouble(area->Resultados, 344, 3.0);
  Personas personas{};
  personas.fill(-7.0);
  Calcula(area, personas.data());

  EsperaM4(area, 3768, {5600.0, 5000.0, 600.0, 0.0, 0.0});
  EsperaM4(area, 5592, {333.0, 111.0, 222.0, 0.0, 0.0});
  EsperaM4(area, 3872, {78.0, 35.0, 35.0, 0.0, 8.0});
  EsperaM4(area, 5640, {888.0, 167.0, 167.0, 0.0, 555.0});
  EsperaM4(area, 7208, {1110.0, 222.0, 222.0, 0.0, 666.0});
  EsperaM4(area, 3992, {9003.0, 9000.0, 0.0, 3.0, 0.0});
  // Each slot adds what the groups asked (440 asks 0.1 of 1,000,000) to the +8 sums of both entry
  // kinds and to the Resultados entry. The +16 and +32 sums do not count, and the last three
  // doubles keep the sentinel.
  const Personas esperado{100000.0 + 2000000.0 + 300000.0 + 40000.0 + 5600.0 + 78.0 + 9003.0,
                          5000.0 + 35.0 + 9000.0 + 100000.0,
                          2000000.0 + 600.0 + 35.0,
                          300000.0 + 3.0,
                          40000.0 + 8.0,
                          -7.0,
                          -7.0,
                          -7.0};
  for (std::size_t i = 0; i < personas.size(); ++i) EXPECT_DOUBLE_EQ(personas[i], esperado[i]) << i;
}

TEST(Seccion100M4, OtraInstanciaSoloBorraLasSumasPorPersona) {
  // Any instance but 1, including zero and negatives, must leave the whole area as it was, stale
  // results included, and only zero the first five per-person sums.
  for (int instancia : {2, 0, -1, 3}) {
    SCOPED_TRACE(instancia);
    CAreaRenta area;
    PonCuota(area, Todos(100000.0));
    PonEntrada(area, 3624, 2, {{8, 5000.0}});
    PonMiembro(area->ApartadoM4, 3584, Todos(1.0));  // left from an earlier calculation
    PonMiembro(area->Resultados, 160, Todos(2.0));
    // The copy lets operator== check that no byte of any block changed.
    const CAreaRenta antes = area;
    Personas personas{};
    personas.fill(7.0);
    Calcula(area, personas.data(), instancia);
    EXPECT_TRUE(area == antes);
    EXPECT_EQ(personas, (Personas{0.0, 0.0, 0.0, 0.0, 0.0, 7.0, 7.0, 7.0}));
  }
}

// When ApartadoM4, Liquidacion or Resultados is null, nothing is written and only the five
// per-person sums are zeroed.
TEST(Seccion100M4, SinUnBloqueNoCalculaNada) {
  CAreaRenta area;
  PonCuota(area, Todos(100000.0));
  PonEntrada(area, 3624, 2, {{8, 5000.0}});
  const CAreaRenta antes = area;
  Personas personas{};
  personas.fill(7.0);
  Calculos100M4(nullptr, &area->ApartadoK, &area->Liquidacion, &area->Resultados, nullptr, nullptr, personas.data(),
                1);
  Calculos100M4(&area->ApartadoM4, &area->ApartadoK, nullptr, &area->Resultados, nullptr, nullptr, personas.data(),
                1);
  Calculos100M4(&area->ApartadoM4, &area->ApartadoK, &area->Liquidacion, nullptr, nullptr, nullptr, personas.data(),
                1);
  EXPECT_TRUE(area == antes);
  EXPECT_EQ(personas, (Personas{0.0, 0.0, 0.0, 0.0, 0.0, 7.0, 7.0, 7.0}));

  // The blocks that are not read may be missing, and so may the caller's sums.
  Calculos100M4(&area->ApartadoM4, nullptr, &area->Liquidacion, &area->Resultados, nullptr, nullptr, nullptr, 1);
  EXPECT_EQ(DameMiembro(area->ApartadoM4, 5512), Declarante(5000.0));
}

// A section whose entries have no member code is written without the group steps; it must come out byte for byte as
// the steps leave it. A code that is not a member code (6) takes the steps and distributes nothing, so the same block
// with one such code is the reference. Every other byte is left over from anywhere: amounts, sums, excesses, quota.
TEST(Seccion100M4, SinCodigosDeMiembroQuedaComoTrasLosPasos) {
  // Forty fixed seeds make every run fill the blocks the same way, so a failure repeats with the
  // traced seed.
  for (unsigned semilla = 1; semilla <= 40; ++semilla) {
    SCOPED_TRACE(semilla);
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> clase(0, 9);
    std::uniform_real_distribution<double> importe(-2000000.0, 2000000.0);
    CAreaRenta area;
    // Every 8-byte slot gets negative zero, plain zero, a whole amount or a fractional one, in
    // ratios 1:3:2:4, so signed zeros and fractions reach every computed field.
    auto rellena = [&](auto& bloque) {
      for (std::size_t d = 0; d + 8 <= sizeof(bloque); d += 8) {
        const int c = clase(azar);
        PonDouble(bloque, d, c == 0 ? -0.0 : c <= 3 ? 0.0 : c <= 5 ? std::trunc(importe(azar)) : importe(azar));
      }
    };
    rellena(area->ApartadoM4);
    rellena(area->Liquidacion);
    rellena(area->Resultados);
    // Clearing every member-code byte named by ApartadoM4::Grupos leaves no entry with a member,
    // whatever the fill wrote there.
    for (const ApartadoM4::GrupoDeduccion& g : ApartadoM4::Grupos) {
      for (std::size_t codigo : g.codigos) PonByte(area->ApartadoM4, codigo, 0);
    }
    CAreaRenta conPasos = area;
    // The seed picks which group and which of its two entries gets the non-member code 6 in the
    // reference copy.
    const std::size_t codigoAjeno = ApartadoM4::Grupos[semilla % ApartadoM4::Grupos.size()].codigos[semilla % 2];
    PonByte(conPasos->ApartadoM4, codigoAjeno, 6);

    Personas personas{};
    Personas personasConPasos{};
    Calcula(area, personas.data());
    Calcula(conPasos, personasConPasos.data());
    // The code byte is put back to 0 so that only bytes the calculation wrote can differ between
    // the two areas.
    PonByte(conPasos->ApartadoM4, codigoAjeno, 0);
    // memcmp compares raw bytes, so a -0.0 where the steps write +0.0, which == would accept,
    // counts as a difference.
    EXPECT_EQ(std::memcmp(&area->ApartadoM4, &conPasos->ApartadoM4, sizeof(RegApartadoM4)), 0);
    EXPECT_EQ(std::memcmp(&area->Resultados, &conPasos->Resultados, sizeof(RegResultados)), 0);
    EXPECT_EQ(std::memcmp(personas.data(), personasConPasos.data(), sizeof personas), 0);
    for (const ApartadoM4::GrupoDeduccion& g : ApartadoM4::Grupos) {
      for (double admitido : DameMiembro(area->ApartadoM4, g.admitido)) {
        EXPECT_EQ(admitido, 0.0);
        // A negative zero left from the fill would equal 0.0, so signbit checks that every
        // admitted slot was rewritten as +0.0.
        EXPECT_FALSE(std::signbit(admitido));
      }
    }
  }
}

}  // namespace
}  // namespace ximardol::prueba_seccion100_m4
