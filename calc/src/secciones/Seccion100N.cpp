// Section N: the regional deductions. Every member slot belongs to a region (a two-digit code of the family data);
// eight regions have deductions of their own. For each slot the rules of its region run; the results of every other
// region are cleared in that slot, and a region that no slot belongs to is cleared whole, entries included. The
// region totals go into the two arrays of RegResultados taken only from the second quota. Nothing is rounded here.
//
// Reads RegDatosFamilia, RegBaseImponible, RegLiquidacion, RegApartadoG, RegApartadoM, RegApartadoD1, RegApartadoD2,
// RegApartadoD4, RegApartadoD5, RegApartadoK, RegApartadoI and RegApartadoH; writes RegApartadoN and the arrays 600
// and 640 of RegResultados.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "Ayudas.h"
#include "EnteroDeTexto.h"
#include "ximardol/bloques/RegApartadoD1.h"
#include "ximardol/bloques/RegApartadoD2.h"
#include "ximardol/bloques/RegApartadoD4.h"
#include "ximardol/bloques/RegApartadoD5.h"
#include "ximardol/bloques/RegApartadoG.h"
#include "ximardol/bloques/RegApartadoH.h"
#include "ximardol/bloques/RegApartadoI.h"
#include "ximardol/bloques/RegApartadoK.h"
#include "ximardol/bloques/RegApartadoM.h"
#include "ximardol/bloques/RegApartadoN.h"
#include "ximardol/bloques/RegBaseImponible.h"
#include "ximardol/bloques/RegDatosFamilia.h"
#include "ximardol/bloques/RegLiquidacion.h"
#include "ximardol/bloques/RegResultados.h"

namespace ximardol {
namespace {

namespace N = ApartadoN;
namespace DF = DatosFamilia;
namespace BI = BaseImponible;

// Member slots of every ImportesMiembro array. As the rules read them, slot 0 takes the whole
// unit's figures, slot 1 the declarant's and slot 2 the spouse's; several rules write nothing in
// slots 3 and 4.
constexpr std::size_t Slots = 5;
using Codigos = std::array<int, Slots>;
using ArrayN = CampoMiembro<RegApartadoN>;

// ---- The regions and what clearing them zeroes ----------------------------------------------------------------

// Bytes [desde, hasta) of the block.
struct Tramo {
  // Inclusive start offset; every entry stretch must have desde < hasta, which
  // TablaDentroDelBloque checks.
  std::size_t desde;
  // Exclusive end offset, at most sizeof(RegApartadoN) for every stretch of the table.
  std::size_t hasta;
};

// What a region cleared whole zeroes: its result arrays and its entries, sorted and joined where they touch (the
// regions lie one after another in the block, and most are one unbroken stretch).
constexpr std::size_t MaximoTramosRegion = 4;
// Holds the joined stretches of one region in ascending order; only the first `cuantos` are
// meaningful, the rest stay {0, 0}.
struct TramosRegion {
  std::array<Tramo, MaximoTramosRegion> tramos{};
  std::size_t cuantos = 0;
};

// Runs only at compile time. Each result array becomes the stretch [offset, offset +
// sizeof(ImportesMiembro)) and the entries are appended. All are insertion-sorted by start, then
// joined whenever a stretch starts at or before the end of the last one kept. For example [100,
// 140) followed by [140, 180) becomes [100, 180), while [100, 140) and [150, 190) stay two. More
// than 32 inputs, or more than four stretches left after joining, stop the table from compiling.
consteval TramosRegion UneTramos(std::span<const ArrayN> resultados, std::span<const Tramo> entradas) {
  std::array<Tramo, 32> todos{};
  std::size_t n = 0;
  for (const ArrayN& campo : resultados) {
    todos[n++] = {campo.desplazamiento, campo.desplazamiento + sizeof(ImportesMiembro)};
  }
  for (const Tramo& t : entradas) todos[n++] = t;
  // Insertion sort: the lists are short and it works in a consteval function; stretches with equal
  // starts keep their input order.
  for (std::size_t i = 1; i < n; ++i) {
    for (std::size_t j = i; j > 0 && todos[j].desde < todos[j - 1].desde; --j) std::swap(todos[j], todos[j - 1]);
  }
  TramosRegion unidos;
  for (std::size_t i = 0; i < n; ++i) {
    // `<=` joins stretches that merely touch as well as those that overlap; the larger end wins,
    // so a stretch lying inside the last one adds nothing.
    if (unidos.cuantos > 0 && todos[i].desde <= unidos.tramos[unidos.cuantos - 1].hasta) {
      Tramo& ultimo = unidos.tramos[unidos.cuantos - 1];
      if (todos[i].hasta > ultimo.hasta) ultimo.hasta = todos[i].hasta;
    } else {
      unidos.tramos.at(unidos.cuantos++) = todos[i];  // past the array: not a constant expression
    }
  }
  return unidos;
}

// One region with deductions. It holds the code matched against the slots' codes, the arrays
// written per slot, the entries it owns and the joined stretches built from both.
struct Region {
  int codigo;
  std::span<const ArrayN> resultados;  // zeroed slot by slot for a member of another region
  std::span<const Tramo> entradas;     // also zeroed when no member belongs to the region
  TramosRegion entera;                 // both, as they are zeroed when no member belongs to the region

  // consteval, so every Region, and Regiones with it, must be built in a constant expression;
  // `entera` is fixed when the code compiles.
  consteval Region(int codigoRegion, std::span<const ArrayN> resultadosRegion, std::span<const Tramo> entradasRegion)
      : codigo(codigoRegion),
        resultados(resultadosRegion),
        entradas(entradasRegion),
        entera(UneTramos(resultadosRegion, entradasRegion)) {}
};

// Every array a region-4 rule or its total writes; each is zeroed per slot for members of other
// regions.
constexpr ArrayN Resultados4[] = {N::Comunidad4Mayores,           N::Comunidad4DeduccionEdad,
                                  N::Comunidad4Descendientes,     N::Comunidad4DeduccionDescendientes,
                                  N::Comunidad4DeduccionImportes, N::Comunidad4DeduccionEntradas,
                                  N::Comunidad4Deduccion25,       N::Comunidad4Total};
// Input bytes of region 4, the entries and amounts its rules read; they are zeroed only when the
// region is cleared whole.
constexpr Tramo Entradas4[] = {{160, 208}, {248, 272}, {312, 392}, {432, 496}};

// The count of descendants at 632 is a result like the others, and the six coded entries are cleared whole, so that
// nothing of an earlier calculation comes back when a member returns to the region.
constexpr ArrayN Resultados8[] = {N::Comunidad8Unidades,      N::Comunidad8ImporteFijo,
                                  N::Comunidad8Descendientes, N::Comunidad8ImporteUnidades,
                                  N::Comunidad8DeduccionDescendientes, N::Comunidad8Total1,
                                  N::Comunidad8DeduccionA,    N::Comunidad8DeduccionB,
                                  N::Comunidad8Total2};
constexpr Tramo Entradas8[] = {{616, 632}, {752, 872}, {952, 1000}, {1040, 1088}};

constexpr ArrayN Resultados9[] = {N::Comunidad9Descendientes, N::Comunidad9DeduccionDescendientes};
constexpr Tramo Entradas9[] = {{1208, 1232}};

constexpr ArrayN Resultados11[] = {N::Comunidad11Descendientes, N::Comunidad11DeduccionDescendientes};
constexpr Tramo Entradas11[] = {{1312, 1432}};

constexpr ArrayN Resultados12[] = {N::Comunidad12Descendientes1, N::Comunidad12Deduccion1,
                                   N::Comunidad12Descendientes2, N::Comunidad12Deduccion2,
                                   N::Comunidad12Total,          N::Comunidad12DeduccionEntradas};
constexpr Tramo Entradas12[] = {{1512, 1536}, {1616, 1640}, {1720, 1768}};

constexpr ArrayN Resultados13[] = {N::Comunidad13DeduccionT, N::Comunidad13DeduccionS, N::Comunidad13Total,
                                   N::Comunidad13DeduccionV};
constexpr Tramo Entradas13[] = {{1808, 1856}, {1896, 1944}, {2024, 2072}};

constexpr ArrayN Resultados16[] = {N::Comunidad16DeduccionY, N::Comunidad16DeduccionW, N::Comunidad16Total};
constexpr Tramo Entradas16[] = {{2112, 2160}, {2200, 2248}};

// The two claim bytes at 2472 are entries like those at 2608 and are cleared with them.
constexpr ArrayN Resultados17[] = {N::Comunidad17Descendientes,   N::Comunidad17DeduccionDescendientes,
                                   N::Comunidad17Mayores,         N::Comunidad17DeduccionMayores,
                                   N::Comunidad17DeduccionJovenes, N::Comunidad17DeduccionFija,
                                   N::Comunidad17Deduccion20,     N::Comunidad17Deduccion10,
                                   N::Comunidad17Deduccion5,      N::Comunidad17Total,
                                   N::Comunidad17DeduccionBases};
// Eight entry stretches and eleven result arrays, the most inputs of any region but still under
// the 32 UneTramos can take; together they must join into at most four stretches.
constexpr Tramo Entradas17[] = {{2368, 2392}, {2472, 2474}, {2520, 2568}, {2608, 2610},
                                {2656, 2704}, {2744, 2792}, {2832, 2880}, {2960, 3008}};

// In the order the clearing passes take them.
constexpr std::array<Region, 8> Regiones{{
    {4, Resultados4, Entradas4},
    {8, Resultados8, Entradas8},
    {9, Resultados9, Entradas9},
    {11, Resultados11, Entradas11},
    {12, Resultados12, Entradas12},
    {13, Resultados13, Entradas13},
    {16, Resultados16, Entradas16},
    {17, Resultados17, Entradas17},
}};

// Compile-time check over the table: each entry stretch must be non-empty and end inside the
// block, and so must each joined stretch, which also covers the result arrays.
consteval bool TablaDentroDelBloque() {
  for (const Region& r : Regiones) {
    for (const Tramo& t : r.entradas) {
      if (t.desde >= t.hasta || t.hasta > sizeof(RegApartadoN)) return false;
    }
    for (std::size_t i = 0; i < r.entera.cuantos; ++i) {
      if (r.entera.tramos[i].hasta > sizeof(RegApartadoN)) return false;
    }
  }
  return true;
}
// A stretch past the block fails the build here instead of being zeroed at run time.
static_assert(TablaDentroDelBloque());

// Counts slots with exactly this code, once per slot when a code repeats; PasadaBorrado adds these
// counts to know when all five slots have been seen.
int CuentaRegion(const Codigos& codigos, int codigo) {
  int n = 0;
  for (int c : codigos) {
    if (c == codigo) ++n;
  }
  return n;
}

// Every member either has no region (0) or belongs to this one.
bool SoloRegion(const Codigos& codigos, int codigo) {
  // With all five codes 0 this returns true.
  for (int c : codigos) {
    if (c != 0 && c != codigo) return false;
  }
  return true;
}

// The slot's double of each result array (slot < 5, so it lies inside the array).
void BorraDeduccionesRegionMiembro(RegApartadoN* n, const Region& region, std::size_t slot) {
  // Example: for slot 2 of an array at offset 600, bytes 616 to 623 are zeroed; the other slots
  // keep their values.
  for (const ArrayN& campo : region.resultados) {
    EscribeEn<double>(n, campo.desplazamiento + slot * sizeof(double), 0.0);
  }
}

// Zeroes stretches of the block, each one joined to the one before when they touch, so that regions cleared whole
// one after another take one memset. A joined stretch stays under 2 KiB, where the C library still zeroes with
// vector stores (from there on it switches to a string instruction with a start-up cost). The stretches are inside
// the block (checked above when the code compiles); `Vacia` zeroes what is still pending.
class CBorrador {
 public:
  // Starts with no pending stretch and zeroes nothing until Borra hands it one; it has no
  // destructor of its own that flushes, so Vacia must end each use.
  explicit CBorrador(RegApartadoN* n) : n_(n) {}

  // A stretch joins the pending one only when that one is non-empty, ends exactly where the new
  // one starts, and the joined length stays under MaximoJunto. Example: pending [160, 208) and a
  // new [208, 272) become [160, 272). A new [248, 272) instead flushes [160, 208) and becomes the
  // pending one.
  void Borra(const Tramo& t) {
    constexpr std::size_t MaximoJunto = 2048;
    if (pendiente_.hasta > pendiente_.desde && pendiente_.hasta == t.desde &&
        t.hasta - pendiente_.desde < MaximoJunto) {
      pendiente_.hasta = t.hasta;
      return;
    }
    Vacia();
    pendiente_ = t;
  }

  // A stretch is empty when hasta <= desde, as after construction; resetting to {0, 0} keeps a
  // later Borra from joining onto bytes already zeroed.
  void Vacia() {
    if (pendiente_.hasta > pendiente_.desde) {
      std::memset(n_->octetos + pendiente_.desde, 0, pendiente_.hasta - pendiente_.desde);
    }
    pendiente_ = {0, 0};
  }

 private:
  RegApartadoN* n_;
  Tramo pendiente_{0, 0};
};

// The joined stretches are fed in ascending order, so the last stretch of one region can join the
// first of the next region cleared whole when they touch.
void BorraDeduccionesRegion(CBorrador& borrador, const Region& region) {
  for (std::size_t i = 0; i < region.entera.cuantos; ++i) borrador.Borra(region.entera.tramos[i]);
}

// A region no member belongs to is cleared whole; in the others, the slots of members of other regions. The first
// pass may stop once every slot's region has been seen. Returns the regions cleared whole (bit i: Regiones[i]);
// those of `yaBorradas` are skipped: no rule writes a region no member belongs to, and its totals are left as they
// were cleared (TotalesRegiones), so between the two passes its bytes stay as the first pass left them.
unsigned PasadaBorrado(RegApartadoN* n, const Codigos& codigos, bool pararAlCompletar, unsigned yaBorradas = 0) {
  CBorrador borrador(n);
  unsigned borradas = 0;
  int vistos = 0;
  for (std::size_t r = 0; r < Regiones.size(); ++r) {
    const Region& region = Regiones[r];
    // A region already cleared whole stays in the returned mask, so the second pass returns at
    // least the regions the first one did.
    if ((yaBorradas & (1u << r)) != 0) {
      borradas |= 1u << r;
      continue;
    }
    const int cuantos = CuentaRegion(codigos, region.codigo);
    // No slot carries the code, so its result arrays and entries are zeroed in full.
    if (cuantos < 1) {
      BorraDeduccionesRegion(borrador, region);
      borradas |= 1u << r;
    } else {
      vistos += cuantos;
      // Every slot whose code differs, slots with code 0 included, loses its value in each result
      // array; the region's entries are kept, since its rules read them.
      for (std::size_t j = 0; j < Slots; ++j) {
        if (codigos[j] != region.codigo) BorraDeduccionesRegionMiembro(n, region, j);
      }
    }
    // vistos counts slots whose code is in the table; once it reaches five, every later region has
    // no member. The first pass leaves those regions untouched and unmarked, and the second pass,
    // which never stops early, clears them whole.
    if (pararAlCompletar && vistos >= static_cast<int>(Slots)) break;
  }
  // Flushes the last pending stretch; without it the final region cleared whole would keep its
  // bytes.
  borrador.Vacia();
  return borradas;
}

// ---- What the rules read -----------------------------------------------------------------------------------------

struct Entorno {
  // The only block written; every other pointer is read only.
  RegApartadoN* n;
  const RegDatosFamilia* familia;
  const RegBaseImponible* bi;
  const RegLiquidacion* liquidacion;
  const RegApartadoG* g;
  const RegApartadoM* m;
  const RegApartadoD1* d1;
  const RegApartadoD2* d2;
  const RegApartadoD4* d4;
  const RegApartadoD5* d5;
  const RegApartadoK* k;
  const RegApartadoI* i;
  const RegApartadoH* h;
  // Region code of each slot, filled before the first clearing pass; 0 means the slot has no
  // region.
  Codigos codigos;

  // Read each time a rule needs them: a blank year reads as 0.
  int AnioDeclarante() const { return EnteroDeTexto(LeeTexto(familia, DF::AnioNacimientoDeclarante)); }
  int AnioConyuge() const { return EnteroDeTexto(LeeTexto(familia, DF::AnioNacimientoConyuge)); }
  // True if either indicator is exactly 1; any other value reads as an individual declaration.
  bool Conjunta() const {
    return Lee(familia, DF::IndicadorUnidadFamiliar) == 1 || Lee(familia, DF::IndicadorConjunta) == 1;
  }

  // Bases after the minimum.
  double B(std::size_t s) const {
    return Lee(bi, BI::BaseGeneralTrasMinimo)[s] + Lee(bi, BI::BaseEspecialLiquidable)[s];
  }
  // Bases before the minimum.
  double G(std::size_t s) const {
    return Lee(g, ApartadoG::BaseGeneralAntesMinimo)[s] + Lee(g, ApartadoG::BaseEspecialAntesMinimo)[s];
  }
  // Bases to liquidate.
  double L(std::size_t s) const {
    // Mixes the general base of RegLiquidacion with the special base of RegBaseImponible, the same
    // special base that B adds.
    return Lee(liquidacion, Liquidacion::BaseLiquidableGeneral)[s] + Lee(bi, BI::BaseEspecialLiquidable)[s];
  }
  // What section M admitted in its third instance, with its fourth, and in its first two.
  double M3(std::size_t s) const {
    return Lee(m, ApartadoM::PrimerosImportes3)[s] + Lee(m, ApartadoM::SegundosImportes3)[s] +
           Lee(m, ApartadoM::TercerosImportes3)[s] + Lee(m, ApartadoM::CuartosImportes3)[s] +
           Lee(m, ApartadoM::QuintosImportes3)[s];
  }
  double M34(std::size_t s) const {
    // M3 plus the three amounts of the fourth instance; region 13 uses this sum, region 16 uses M3
    // alone.
    return M3(s) + Lee(m, ApartadoM::PrimerosImportes4)[s] + Lee(m, ApartadoM::SegundosImportes4)[s] +
           Lee(m, ApartadoM::TercerosImportes4)[s];
  }
  double MG(std::size_t s) const {
    // The two admitted amounts that regions 12 and 13 subtract from 10 % of L.
    return Lee(m, ApartadoM::PrimerGrupoAdmitido)[s] + Lee(m, ApartadoM::ClasesAdmitidas)[s];
  }

  double Doble(CampoDouble<RegApartadoN> campo) const { return Lee(n, campo); }

  // Writes one slot of an array of the block.
  void Pon(ArrayN campo, std::size_t s, double valor) const {
    // Reads the whole array, changes one slot and writes it back, so a rule run for slot s never
    // alters another slot; s is always below Slots here.
    ImportesMiembro valores = Lee(n, campo);
    valores[s] = valor;
    Escribe(n, campo, valores);
  }
};

// The three coded entries of a group, each amount times the factor.
ImportesMiembro RepartirEntradas(const RegApartadoN* n, Columna<RegApartadoN, std::uint8_t> codigos,
                                 Columna<RegApartadoN, double> importes, double factor = 1.0) {
  // Three entries per group. Each pair is the entry's member code and its amount already times the
  // factor; RepartirImportes turns the pairs into one amount per slot.
  std::array<ParMiembro, 3> pares{};
  for (std::size_t e = 0; e < pares.size(); ++e) {
    pares[e] = {Lee(n, codigos, e), Lee(n, importes, e) * factor};
  }
  return RepartirImportes(pares);
}

// Applies `limite` as an upper bound to slot s alone, through a one-element span of the array; the
// other slots keep their values.
void Techo(ImportesMiembro& importes, std::size_t s, double limite) {
  AcotaImportes(std::span<double>(importes).subspan(s, 1), {{limite, CotaSuperior}});
}
void TechoTodos(ImportesMiembro& importes, double limite) {
  for (std::size_t s = 0; s < Slots; ++s) Techo(importes, s, limite);
}

// ---- Region 4 ------------------------------------------------------------------------------------------------

constexpr double LimiteBase4Unidad = 2000000.0;
constexpr double LimiteBase4Persona = 1500000.0;

// Example: a declarant born 1930, a spouse born 1940 and B(0) at 1,800,000 give slot 0 one person
// and 4,000. Slot 2 gets 0, as the spouse was born after 1934. Slots 3 and 4 are left unwritten.
void Region4Edad(const Entorno& e, std::size_t s) {
  const int declarante = e.AnioDeclarante();
  const int conyuge = e.AnioConyuge();
  double personas = 0.0;
  if (s == 0) {
    // A spouse year of 0 is blank and is not counted.
    const int n = (declarante < 1935 ? 1 : 0) + (conyuge < 1935 && conyuge > 0 ? 1 : 0);
    if (n != 0 && !(e.B(0) > LimiteBase4Unidad)) personas = n;
  } else if (s == 1) {
    if (!(declarante > 1934 || e.B(1) > LimiteBase4Persona)) personas = 1.0;
  } else if (s == 2) {
    // The spouse slot needs a year from 1 to 1934.
    if (!(conyuge > 1934 || conyuge < 1 || e.B(2) > LimiteBase4Persona)) personas = 1.0;
  } else {
    return;
  }
  e.Pon(N::Comunidad4Mayores, s, personas);
  e.Pon(N::Comunidad4DeduccionEdad, s, personas * 4000.0);
}

// Over the slot's limit, count and amount are both written as 0. A person counts common
// descendants whole but is paid half of each: comunes 2 and declarante 1 give slot 1 a count of 3
// and (1 + 1) × 10,000 = 20,000.
void Region4Descendientes(const Entorno& e, std::size_t s) {
  const double comunes = e.Doble(N::Comunidad4DescendientesComunes);
  const double declarante = e.Doble(N::Comunidad4DescendientesDeclarante);
  const double conyuge = e.Doble(N::Comunidad4DescendientesConyuge);
  double cuenta = 0.0;
  double importe = 0.0;
  if (!(e.B(s) > (s == 0 ? LimiteBase4Unidad : LimiteBase4Persona))) {
    switch (s) {
      case 0:
        cuenta = e.Doble(N::Comunidad4DescendientesTotal);
        importe = cuenta * 10000.0;
        break;
      case 1:
        cuenta = comunes + declarante;
        importe = (comunes * 0.5 + declarante) * 10000.0;
        break;
      case 2:
        cuenta = conyuge + comunes;
        importe = (conyuge + comunes * 0.5) * 10000.0;
        break;
      case 3:
        cuenta = e.Doble(N::Comunidad4DescendientesHijo1);
        importe = cuenta * 10000.0;
        break;
      default:
        cuenta = e.Doble(N::Comunidad4DescendientesHijo2);
        importe = cuenta * 10000.0;
        break;
    }
  }
  e.Pon(N::Comunidad4Descendientes, s, cuenta);
  e.Pon(N::Comunidad4DeduccionDescendientes, s, importe);
}

// Only slots 0 to 2. The 7.5 % share of amount A goes through RebajadoA with 12,500. It is added
// to each person's own 15 % of B, and the sum goes through RebajadoA with 25,000. In a joint
// declaration slot 0 takes 15 % of all three amounts together, without the 12,500 step; otherwise
// it repeats the declarant's formula. Example: amount A of 100,000 gives 7,500 before RebajadoA.
void Region4Importes(const Entorno& e, std::size_t s) {
  if (s > 2) return;
  const double a = RebajadoA(e.Doble(N::Comunidad4ImporteA) * 0.075, 12500.0);
  const double bDeclarante = e.Doble(N::Comunidad4ImporteBDeclarante);
  const double bConyuge = e.Doble(N::Comunidad4ImporteBConyuge);
  double importe = 0.0;
  if (s == 1) {
    if (!(e.B(1) > LimiteBase4Persona)) importe = RebajadoA(a + RebajadoA(bDeclarante * 0.15, 25000.0), 25000.0);
  } else if (s == 2) {
    // The spouse slot gets nothing outside a joint declaration.
    if (!(e.B(2) > LimiteBase4Persona) && e.Conjunta()) {
      importe = RebajadoA(a + RebajadoA(bConyuge * 0.15, 25000.0), 25000.0);
    }
  } else if (!(e.B(0) > LimiteBase4Unidad)) {
    importe = e.Conjunta() ? (bConyuge + bDeclarante + e.Doble(N::Comunidad4ImporteA)) * 0.15
                           : a + RebajadoA(bDeclarante * 0.15, 25000.0);
    importe = RebajadoA(importe, 25000.0);
  }
  e.Pon(N::Comunidad4DeduccionImportes, s, importe);
}

// Only slots 0 to 2. Each entry gives a 10 % part and a 5 % part, through RebajadoA with 10,000
// and 5,000; an entry of 40,000 gives 4,000 and 2,000. In a joint declaration slot 0 takes the 10
// % part of every entry; otherwise it takes 10 % of declarant entries and 5 % of unit entries.
// Slots 1 and 2 get anything only when every member with a region is in region 4.
void Region4Entradas(const Entorno& e, std::size_t s) {
  if (s > 2) return;
  const bool conjunta = e.Conjunta();
  const bool soloRegion = SoloRegion(e.codigos, 4);
  double importe = 0.0;
  for (std::size_t k = 0; k < N::Comunidad4CodigoEntrada.cuantos; ++k) {
    const int codigo = Lee(e.n, N::Comunidad4CodigoEntrada, k);
    const double cantidad = Lee(e.n, N::Comunidad4ImporteEntrada, k);
    const double parte10 = RebajadoA(cantidad * 0.1, 10000.0);
    const double parte5 = RebajadoA(cantidad * 0.05, 5000.0);
    if (s == 0) {
      if (conjunta) {
        importe += parte10;
      } else if (codigo == Sujeto::Declarante) {
        importe += parte10;
      } else if (codigo == Sujeto::UnidadFamiliar) {
        importe += parte5;
      }
    } else if (soloRegion) {
      const int propio = s == 1 ? Sujeto::Declarante : Sujeto::Conyuge;
      if (codigo == propio) {
        importe += parte10;
      } else if (codigo == Sujeto::UnidadFamiliar && (s == 1 || conjunta)) {
        importe += parte5;
      }
    }
  }
  e.Pon(N::Comunidad4DeduccionEntradas, s, importe);
}

// Computes every slot from the two base entries and writes slot s only. Each slot's 25 % is capped
// at the larger of its two limits, the thousands one times 1,000. Example: a base of 80,000 gives
// 20,000, and limits of 15 thousands and 12,000 cap it at 15,000.
void Region4Deduccion25(const Entorno& e, std::size_t s) {
  const RegApartadoN* n = e.n;
  const int codigo0 = Lee(n, N::Comunidad4CodigoBase, 0);
  const int codigo1 = Lee(n, N::Comunidad4CodigoBase, 1);
  const ImportesMiembro c1 = RepartirImportes({{codigo0, Lee(n, N::Comunidad4MilesTope, 0) * 1000.0},
                                               {codigo1, Lee(n, N::Comunidad4MilesTope, 1) * 1000.0}});
  const ImportesMiembro c2 = RepartirImportes(
      {{codigo0, Lee(n, N::Comunidad4ImporteTope, 0)}, {codigo1, Lee(n, N::Comunidad4ImporteTope, 1)}});
  ImportesMiembro deduccion =
      0.25 * RepartirImportes({{codigo0, Lee(n, N::Comunidad4Base, 0)}, {codigo1, Lee(n, N::Comunidad4Base, 1)}});
  for (std::size_t k = 0; k < Slots; ++k) Techo(deduccion, k, c1[k] > c2[k] ? c1[k] : c2[k]);
  // Slot 0 drops its own capped value: the unit's deduction is what the declarant and spouse got,
  // before ElevadoACero runs over all slots.
  deduccion[0] = deduccion[1] + deduccion[2];
  deduccion = ElevadoACero(deduccion);
  e.Pon(N::Comunidad4Deduccion25, s, deduccion[s]);
}

// None of the five parts reads what another writes, so their order does not change the results.
void Region4(const Entorno& e, std::size_t s) {
  Region4Edad(e, s);
  Region4Descendientes(e, s);
  Region4Importes(e, s);
  Region4Entradas(e, s);
  Region4Deduccion25(e, s);
}

// ---- Regions 8 and 11: descendants by classes -------------------------------------------------------------------

struct Clases {
  // Three rows of five classes, read per class as counts of descendants; `unidades` is the amount
  // per descendant of each class.
  Columna<RegApartadoN, double> comunes;
  Columna<RegApartadoN, double> declarante;
  Columna<RegApartadoN, double> conyuge;
  std::array<double, 5> unidades;
};

// The count and the amount of slots 0 to 2: the whole unit counts every row whole; a person its own row whole and
// the common row at one half.
void DescendientesPorClases(const Entorno& e, const Clases& clases, std::size_t s, ArrayN cuenta, ArrayN importe) {
  // Slots 3 and 4 are not written.
  if (s > 2) return;
  const auto propia = s == 1 ? clases.declarante : clases.conyuge;
  double numero = 0.0;
  double deduccion = 0.0;
  // Example with region 8's amounts: one common descendant in class 1 and one of the declarant in
  // class 0 give slot 0 a count of 2 and 30,000. They give slot 1 a count of 2 and 10,000 + 0.5 ×
  // 20,000 = 20,000, and slot 2 a count of 1 and 10,000.
  if (s == 0) {
    for (auto fila : {clases.comunes, clases.declarante, clases.conyuge}) {
      for (std::size_t c = 0; c < 5; ++c) numero += Lee(e.n, fila, c);
    }
    for (std::size_t c = 0; c < 5; ++c) {
      deduccion += (Lee(e.n, clases.comunes, c) + Lee(e.n, clases.declarante, c) + Lee(e.n, clases.conyuge, c)) *
                   clases.unidades[c];
    }
  } else {
    for (auto fila : {clases.comunes, propia}) {
      for (std::size_t c = 0; c < 5; ++c) numero += Lee(e.n, fila, c);
    }
    for (std::size_t c = 0; c < 5; ++c) {
      deduccion += (Lee(e.n, propia, c) + Lee(e.n, clases.comunes, c) * 0.5) * clases.unidades[c];
    }
  }
  e.Pon(cuenta, s, numero);
  e.Pon(importe, s, deduccion);
}

void Region8(const Entorno& e, std::size_t s) {
  const double unidades = e.Doble(N::Comunidad8NumeroUnidades);
  // The number of units is written to every slot, 3 and 4 included.
  e.Pon(N::Comunidad8Unidades, s, unidades);

  if (s <= 2) {
    double fijo = 0.0;
    double porUnidades = 0.0;
    // Amounts apply only when the flag is exactly 1. The unit and a declarant outside a joint
    // declaration take 35,000 plus 15,000 per unit; anyone else takes half. Example: two units for
    // the declarant of a joint declaration give 17,500 and 15,000.
    if (Lee(e.n, N::Comunidad8Aplica) == 1) {
      const bool entero = s == 0 || (s == 1 && !e.Conjunta());
      fijo = entero ? 35000.0 : 17500.0;
      porUnidades = unidades * (entero ? 15000.0 : 7500.0);
    }
    e.Pon(N::Comunidad8ImporteFijo, s, fijo);
    e.Pon(N::Comunidad8ImporteUnidades, s, porUnidades);
  }

  DescendientesPorClases(e,
                         {N::Comunidad8ClasesComunes, N::Comunidad8ClasesDeclarante, N::Comunidad8ClasesConyuge,
                          {10000.0, 20000.0, 30000.0, 40000.0, 50000.0}},
                         s, N::Comunidad8Descendientes, N::Comunidad8DeduccionDescendientes);

  // Entry A is capped per slot at 5 % of L, and 15 % of what remains is the deduction.
  ImportesMiembro p = RepartirEntradas(e.n, N::Comunidad8CodigoEntradaA, N::Comunidad8ImporteEntradaA);
  for (std::size_t k = 0; k < Slots; ++k) Techo(p, k, e.L(k) * 0.05);
  p = ElevadoACero(p);
  e.Pon(N::Comunidad8DeduccionA, s, p[s] * 0.15);

  ImportesMiembro q = RepartirEntradas(e.n, N::Comunidad8CodigoEntradaB, N::Comunidad8ImporteEntradaB);
  // Entry B shares the same 5 % cap with what A kept. Example: L of 200,000 gives 10,000, and A of
  // 6,000 leaves 4,000. B of 7,000 then counts as 4,000, and the deductions are 900 and 600.
  for (std::size_t k = 0; k < Slots; ++k) Techo(q, k, e.L(k) * 0.05 - p[k]);
  q = ElevadoACero(q);
  e.Pon(N::Comunidad8DeduccionB, s, q[s] * 0.15);
}

// ---- Region 9 ------------------------------------------------------------------------------------------------

void Region9(const Entorno& e, std::size_t s) {
  const double comunes = e.Doble(N::Comunidad9DescendientesComunes);
  const double declarante = e.Doble(N::Comunidad9DescendientesDeclarante);
  const double conyuge = e.Doble(N::Comunidad9DescendientesConyuge);
  double cuenta = 0.0;
  double importe = 0.0;
  switch (s) {
    case 0:
      cuenta = comunes + declarante + conyuge;
      importe = e.Conjunta() ? (declarante + conyuge) * 12500.0 + comunes * 25000.0
                             : (declarante + comunes) * 12500.0;
      break;
    case 1:
      cuenta = declarante + comunes;
      importe = cuenta * 12500.0;
      break;
    case 2:
      cuenta = conyuge + comunes;
      importe = cuenta * 12500.0;
      break;
    default:
      return;
  }
  e.Pon(N::Comunidad9Descendientes, s, cuenta);
  e.Pon(N::Comunidad9DeduccionDescendientes, s, importe);
}

// ---- Region 11 -----------------------------------------------------------------------------------------------

void Region11(const Entorno& e, std::size_t s) {
  // Same class rule as region 8, with 20,000 for each of the first two classes.
  DescendientesPorClases(e,
                         {N::Comunidad11ClasesComunes, N::Comunidad11ClasesDeclarante, N::Comunidad11ClasesConyuge,
                          {20000.0, 20000.0, 30000.0, 40000.0, 50000.0}},
                         s, N::Comunidad11Descendientes, N::Comunidad11DeduccionDescendientes);
}

// ---- Region 12 -----------------------------------------------------------------------------------------------

void Region12(const Entorno& e, std::size_t s) {
  // Both kinds are computed only for slots 0 to 2; the entry deduction below is written for every
  // slot.
  if (s <= 2) {
    // First kind: over the limit on the bases before the minimum, count and amount are both 0.
    const double comunes1 = e.Doble(N::Comunidad12Comunes1);
    const double declarante1 = e.Doble(N::Comunidad12Declarante1);
    const double conyuge1 = e.Doble(N::Comunidad12Conyuge1);
    double cuenta1 = 0.0;
    double importe1 = 0.0;
    // Limit on G: 5,000,000 for the unit, 3,500,000 for a person. Example for slot 1: one own
    // descendant and two common give a count of 3 and (1 + 1) × 25,450 = 50,900.
    if (!(e.G(s) > (s == 0 ? 5000000.0 : 3500000.0))) {
      if (s == 0) {
        cuenta1 = comunes1 + declarante1 + conyuge1;
        importe1 = cuenta1 * 25450.0;
      } else {
        const double propios1 = s == 1 ? declarante1 : conyuge1;
        cuenta1 = propios1 + comunes1;
        importe1 = (propios1 + comunes1 * 0.5) * 25450.0;
      }
    }
    e.Pon(N::Comunidad12Descendientes1, s, cuenta1);
    e.Pon(N::Comunidad12Deduccion1, s, importe1);

    // The second kind has no base limit.
    const double comunes2 = e.Doble(N::Comunidad12Comunes2);
    const double declarante2 = e.Doble(N::Comunidad12Declarante2);
    const double conyuge2 = e.Doble(N::Comunidad12Conyuge2);
    double cuenta2 = 0.0;
    double importe2 = 0.0;
    if (s == 0) {
      cuenta2 = comunes2 + declarante2 + conyuge2;
      importe2 = cuenta2 * 50000.0;
    } else {
      const double propios2 = s == 1 ? declarante2 : conyuge2;
      cuenta2 = propios2 + comunes2;
      importe2 = (propios2 + comunes2 * 0.5) * 50000.0;
    }
    e.Pon(N::Comunidad12Descendientes2, s, cuenta2);
    e.Pon(N::Comunidad12Deduccion2, s, importe2);
  }

  ImportesMiembro r = RepartirEntradas(e.n, N::Comunidad12CodigoEntrada, N::Comunidad12ImporteEntrada);
  // Capped per slot at 10 % of L less MG, then 10 % of what remains is the deduction.
  for (std::size_t k = 0; k < Slots; ++k) Techo(r, k, e.L(k) * 0.1 - e.MG(k));
  r = ElevadoACero(r);
  e.Pon(N::Comunidad12DeduccionEntradas, s, r[s] * 0.1);
}

// ---- Region 13 -----------------------------------------------------------------------------------------------

void Region13(const Entorno& e, std::size_t s) {
  // S is capped at 1,500,000 less M34, and its 10 % at 40,000.
  ImportesMiembro sS = RepartirEntradas(e.n, N::Comunidad13CodigoEntradaS, N::Comunidad13ImporteEntradaS);
  for (std::size_t k = 0; k < Slots; ++k) Techo(sS, k, 1500000.0 - e.M34(k));
  sS = ElevadoACero(sS);
  ImportesMiembro deduccionS = 0.1 * sS;
  TechoTodos(deduccionS, 40000.0);
  deduccionS = ElevadoACero(deduccionS);

  ImportesMiembro t = RepartirEntradas(e.n, N::Comunidad13CodigoEntradaT, N::Comunidad13ImporteEntradaT);
  // T only gets the room S left under 1,500,000.
  for (std::size_t k = 0; k < Slots; ++k) Techo(t, k, 1500000.0 - e.M34(k) - sS[k]);
  t = ElevadoACero(t);
  const ImportesMiembro baseGeneral = Lee(e.liquidacion, Liquidacion::BaseLiquidableGeneral);
  const ImportesMiembro baseEspecial = Lee(e.bi, BI::BaseEspecialLiquidable);
  ImportesMiembro deduccionT;
  for (std::size_t k = 0; k < Slots; ++k) {
    // The rate is 2 % when the general base reaches 2,500,000 or the special base exceeds 250,000,
    // else 3 %. The cap of 40,000 less S's deduction keeps S and T together within 40,000.
    // Example: S of 300,000 gives 30,000, so T of 500,000 at 3 % is 15,000 but counts as 10,000.
    const bool tipoReducido = baseGeneral[k] >= 2500000.0 || baseEspecial[k] > 250000.0;
    deduccionT[k] = t[k] * (tipoReducido ? 0.02 : 0.03);
    Techo(deduccionT, k, 40000.0 - deduccionS[k]);
  }
  deduccionT = ElevadoACero(deduccionT);

  ImportesMiembro v = RepartirEntradas(e.n, N::Comunidad13CodigoEntradaV, N::Comunidad13ImporteEntradaV);
  // V has the same cap as region 12's entries and pays 20 %; it goes to the second results array,
  // not into the region total.
  for (std::size_t k = 0; k < Slots; ++k) Techo(v, k, e.L(k) * 0.1 - e.MG(k));
  v = ElevadoACero(v);

  e.Pon(N::Comunidad13DeduccionS, s, deduccionS[s]);
  e.Pon(N::Comunidad13DeduccionT, s, deduccionT[s]);
  e.Pon(N::Comunidad13DeduccionV, s, v[s] * 0.2);
}

// ---- Region 16 -----------------------------------------------------------------------------------------------

void Region16(const Entorno& e, std::size_t s) {
  // W is capped at 1,500,000 less M3 and at 1,071,428, and its 7 % is then capped at 75,000.
  ImportesMiembro w = RepartirEntradas(e.n, N::Comunidad16CodigoEntradaW, N::Comunidad16ImporteEntradaW);
  for (std::size_t k = 0; k < Slots; ++k) Techo(w, k, 1500000.0 - e.M3(k));
  TechoTodos(w, 1071428.0);
  w = ElevadoACero(w);
  ImportesMiembro deduccionW = 0.07 * w;
  TechoTodos(deduccionW, 75000.0);
  deduccionW = ElevadoACero(deduccionW);

  ImportesMiembro y = RepartirEntradas(e.n, N::Comunidad16CodigoEntradaY, N::Comunidad16ImporteEntradaY);
  // Y only gets the room W left.
  for (std::size_t k = 0; k < Slots; ++k) Techo(y, k, 1500000.0 - e.M3(k) - w[k]);
  y = ElevadoACero(y);
  // The unit's slot takes the young members' own amounts before their own limits are applied.
  const int declarante = e.AnioDeclarante();
  const int conyuge = e.AnioConyuge();
  y[0] = 0.0;
  if (!(e.G(0) > 5000000.0)) y[0] = (declarante > 1967 ? y[1] : 0.0) + (conyuge > 1967 ? y[2] : 0.0);
  if (declarante < 1968 || e.G(1) > 3000000.0) y[1] = 0.0;
  if (conyuge < 1968 || e.G(2) > 3000000.0) y[2] = 0.0;
  // The caps run again because the rebuilt slot 0 can exceed its own room.
  for (std::size_t k = 0; k < Slots; ++k) Techo(y, k, 1500000.0 - e.M3(k) - w[k]);

  e.Pon(N::Comunidad16DeduccionW, s, deduccionW[s]);
  e.Pon(N::Comunidad16DeduccionY, s, y[s] * 0.03);
}

// ---- Region 17 -----------------------------------------------------------------------------------------------

// The share of a row held through an entity: its percentage over 100, or the whole row without one.
double Fraccion(double porcentaje) { return porcentaje > 0.0 ? porcentaje * 0.01 : 1.0; }

// The income measure of each member: the activity yields and reductions, the bases after the minimum, the minimum
// and some work and capital amounts.
ImportesMiembro MedidaRenta(const Entorno& e) {
  namespace D1 = ApartadoD1;
  namespace D2 = ApartadoD2;
  namespace D4 = ApartadoD4;
  namespace D5 = ApartadoD5;
  // The row counts of D4 and D5 fix the sizes of both pair arrays at compile time.
  constexpr std::size_t FilasD4 = D4::Actividades.cuantas;
  constexpr std::size_t FilasD5 = D5::Actividades.cuantas;
  // The loops below hard-code 6 rows for D1 and D2; this keeps the block layout and the loops in
  // step.
  static_assert(D1::Actividades.cuantas == 6 && D1::OtrasFilas.cuantas == 6 && D2::Actividades.cuantas == 6 &&
                D2::OtrasFilas.cuantas == 6);

  // 24 pairs from D1 and D2, plus three per D4 row and three per D5 row, exactly what the loops
  // fill.
  std::array<ParMiembro, 24 + 3 * FilasD4 + 3 * FilasD5> pares{};
  std::size_t p = 0;
  for (std::size_t f = 0; f < 6; ++f) pares[p++] = {Lee(e.d1, D1::CodigoMiembro, f), Lee(e.d1, D1::ImporteRestar, f)};
  for (std::size_t f = 0; f < 6; ++f) {
    pares[p++] = {Lee(e.d1, D1::CodigoMiembroOtraFila, f), Lee(e.d1, D1::ImporteOtraFilaPrevio, f)};
  }
  for (std::size_t f = 0; f < 6; ++f) pares[p++] = {Lee(e.d2, D2::CodigoMiembro, f), Lee(e.d2, D2::ImporteRestar, f)};
  for (std::size_t f = 0; f < 6; ++f) {
    pares[p++] = {Lee(e.d2, D2::CodigoMiembroOtraFila, f), Lee(e.d2, D2::ImporteOtraFilaPrevio, f)};
  }
  for (std::size_t f = 0; f < FilasD4; ++f) {
    pares[p++] = {Lee(e.d4, D4::CodigoMiembro, f), Lee(e.d4, D4::RendimientoNetoAtribuido, f)};
  }
  for (std::size_t f = 0; f < FilasD5; ++f) {
    pares[p++] = {Lee(e.d5, D5::CodigoMiembro, f), Lee(e.d5, D5::ImporteRestarNeto, f)};
  }
  for (std::size_t f = 0; f < FilasD4; ++f) {
    pares[p++] = {Lee(e.d4, D4::CodigoMiembro, f), Lee(e.d4, D4::ImporteRestarNeto, f)};
  }
  // Reductions are scaled by the entity share: a percentage of 25 takes a quarter, 0 takes the
  // whole row.
  for (std::size_t f = 0; f < FilasD4; ++f) {
    pares[p++] = {Lee(e.d4, D4::CodigoMiembro, f),
                  Fraccion(Lee(e.d4, D4::Porcentaje, f)) * Lee(e.d4, D4::ReduccionGeneral, f)};
  }
  for (std::size_t f = 0; f < FilasD5; ++f) {
    pares[p++] = {Lee(e.d5, D5::CodigoMiembro, f), Lee(e.d5, D5::RendimientoNetoAtribuido, f)};
  }
  for (std::size_t f = 0; f < FilasD5; ++f) {
    pares[p++] = {Lee(e.d5, D5::CodigoMiembro, f),
                  Fraccion(Lee(e.d5, D5::CopiaPorcentaje, f)) *
                      (Lee(e.d5, D5::ReduccionGeneral, f) + Lee(e.d5, D5::Reduccion25, f))};
  }
  const ImportesMiembro suma = RepartirImportes(std::span<const ParMiembro>(pares.data(), p));

  // The amounts subtracted are the other-row amounts of D1 and D2 and the final yields of D4 and
  // D5.
  std::array<ParMiembro, 12 + FilasD4 + FilasD5> restar{};
  std::size_t r = 0;
  for (std::size_t f = 0; f < 6; ++f) {
    restar[r++] = {Lee(e.d1, D1::CodigoMiembroOtraFila, f), Lee(e.d1, D1::ImporteOtraFila, f)};
  }
  for (std::size_t f = 0; f < 6; ++f) {
    restar[r++] = {Lee(e.d2, D2::CodigoMiembroOtraFila, f), Lee(e.d2, D2::ImporteOtraFila, f)};
  }
  for (std::size_t f = 0; f < FilasD4; ++f) {
    restar[r++] = {Lee(e.d4, D4::CodigoMiembro, f), Lee(e.d4, D4::RendimientoFinalAtribuido, f)};
  }
  for (std::size_t f = 0; f < FilasD5; ++f) {
    restar[r++] = {Lee(e.d5, D5::CodigoMiembro, f), Lee(e.d5, D5::RendimientoFinalAtribuido, f)};
  }
  const ImportesMiembro z = RepartirImportes(std::span<const ParMiembro>(restar.data(), r));

  const ImportesMiembro bases = Lee(e.i, ApartadoI::BasesTrasMinimo);
  const ImportesMiembro minimo = Lee(e.h, ApartadoH::MinimoTotal);
  const ImportesMiembro importe8 = Lee(e.bi, BI::TrabajoImporte8);
  const ImportesMiembro reduccion = Lee(e.bi, BI::TrabajoReduccion);
  const ImportesMiembro inmobiliario7 = Lee(e.bi, BI::InmobiliarioImporte7);
  const ImportesMiembro mobiliario6 = Lee(e.bi, BI::MobiliarioSubapartado6);
  const ImportesMiembro mobiliario7 = Lee(e.bi, BI::MobiliarioSubapartado7);
  ImportesMiembro x;
  // Slot by slot, the added amounts plus bases, minimum and the five base-block amounts, minus the
  // subtracted ones.
  for (std::size_t k = 0; k < Slots; ++k) {
    x[k] = suma[k] + bases[k] + minimo[k] + importe8[k] + reduccion[k] + inmobiliario7[k] + mobiliario6[k] +
           mobiliario7[k] - z[k];
  }
  return x;
}

void Region17(const Entorno& e, std::size_t s) {
  const RegApartadoN* n = e.n;
  const int declarante = e.AnioDeclarante();
  const int conyuge = e.AnioConyuge();

  // Descendants, no limit on the bases.
  if (s <= 2) {
    const double comunes = e.Doble(N::Comunidad17DescendientesComunes);
    const double propiosDeclarante = e.Doble(N::Comunidad17DescendientesDeclarante);
    const double propiosConyuge = e.Doble(N::Comunidad17DescendientesConyuge);
    double cuenta = 0.0;
    double importe = 0.0;
    // Slot 0 pays 50,000 per common descendant and 25,000 per own one; a person gets 25,000 for
    // each own or common one. Example: one common descendant and one of the declarant give slot 0
    // a count of 2 and 75,000, and slot 1 a count of 2 and 50,000.
    if (s == 0) {
      cuenta = comunes + propiosDeclarante + propiosConyuge;
      importe = comunes * 50000.0 + (propiosDeclarante + propiosConyuge) * 25000.0;
    } else {
      cuenta = (s == 1 ? propiosDeclarante : propiosConyuge) + comunes;
      importe = cuenta * 25000.0;
    }
    e.Pon(N::Comunidad17Descendientes, s, cuenta);
    e.Pon(N::Comunidad17DeduccionDescendientes, s, importe);

    // Members born before 1935 with a disability of 33 % or more who claim it.
    const bool mayorDeclarante = declarante < 1935 && Lee(e.familia, DF::GradoMinusvalia, 0) >= 33.0 &&
                                 Lee(n, N::Comunidad17PideMayoresDeclarante) == 1;
    // Index 0 of GradoMinusvalia is read for the declarant and 1 for the spouse; a blank spouse
    // year keeps the spouse out.
    const bool mayorConyuge = conyuge < 1935 && conyuge > 0 && Lee(e.familia, DF::GradoMinusvalia, 1) >= 33.0 &&
                              Lee(n, N::Comunidad17PideMayoresConyuge) == 1;
    const double mayores = s == 0   ? (mayorDeclarante ? 1.0 : 0.0) + (mayorConyuge ? 1.0 : 0.0)
                           : s == 1 ? (mayorDeclarante ? 1.0 : 0.0)
                                    : (mayorConyuge ? 1.0 : 0.0);
    e.Pon(N::Comunidad17Mayores, s, mayores);
    e.Pon(N::Comunidad17DeduccionMayores, s, mayores * 25000.0);

    // Members born in 1964 or later whose income measure is not above the limit; the fixed amount goes to those
    // who claim it and get nothing here.
    ImportesMiembro f = RepartirEntradas(n, N::Comunidad17CodigoEntradaJovenes, N::Comunidad17ImporteEntradaJovenes);
    // The measure is computed for every slot, but only the declarant's and spouse's are compared
    // with 1,939,560.
    const ImportesMiembro x = MedidaRenta(e);
    const bool jovenDeclarante = declarante >= 1964 && !(x[1] > 1939560.0);
    const bool jovenConyuge = conyuge >= 1964 && !(x[2] > 1939560.0);
    const bool pideDeclarante = Lee(n, N::Comunidad17PideFijaDeclarante) == 1;
    const bool pideConyuge = Lee(n, N::Comunidad17PideFijaConyuge) == 1;
    double jovenes = 0.0;
    double fija = 0.0;
    if (s == 0) {
      double parteDeclarante = 0.0;
      if (jovenDeclarante) {
        parteDeclarante = f[1] * 0.03;
      } else {
        // Zeroing a non-qualifying member's amount lets the fixed amount below go to claiming
        // members who are not young, as well as to young members whose own amount is 0.
        f[1] = 0.0;
      }
      double parteConyuge = 0.0;
      if (jovenConyuge) {
        parteConyuge = f[2] * 0.03;
      } else {
        f[2] = 0.0;
      }
      jovenes = parteDeclarante + parteConyuge;
      // Example: a young declarant with 100,000 gets 3,000 and no fixed amount. A spouse who is
      // not young but claims it gets 15,000, in slot 0 and in slot 2.
      fija = 0.0 + (pideDeclarante && f[1] == 0.0 ? 15000.0 : 0.0) + (pideConyuge && f[2] == 0.0 ? 15000.0 : 0.0);
    } else {
      const bool joven = s == 1 ? jovenDeclarante : jovenConyuge;
      const bool pide = s == 1 ? pideDeclarante : pideConyuge;
      jovenes = joven ? f[s] * 0.03 : 0.0;
      fija = pide && jovenes == 0.0 ? 15000.0 : 0.0;
    }
    e.Pon(N::Comunidad17DeduccionJovenes, s, jovenes);
    e.Pon(N::Comunidad17DeduccionFija, s, fija);
  }

  // Each group's factor is applied to every entry before RepartirImportes, so the slot value is
  // already the deduction.
  e.Pon(N::Comunidad17Deduccion20, s,
        RepartirEntradas(n, N::Comunidad17CodigoEntrada20, N::Comunidad17ImporteEntrada20, 0.2)[s]);
  e.Pon(N::Comunidad17Deduccion10, s,
        RepartirEntradas(n, N::Comunidad17CodigoEntrada10, N::Comunidad17ImporteEntrada10, 0.1)[s]);
  e.Pon(N::Comunidad17Deduccion5, s,
        RepartirEntradas(n, N::Comunidad17CodigoEntrada5, N::Comunidad17ImporteEntrada5, 0.05)[s]);

  // On the bases to liquidate of each member; the unit's on the declarant's and spouse's, when positive.
  ImportesMiembro h = RepartirEntradas(n, N::Comunidad17CodigoEntradaBases, N::Comunidad17ImporteEntradaBases);
  const ImportesMiembro bases = Lee(e.k, ApartadoK::SumaBasesLiquidables);
  // Only the positive parts of the declarant's and spouse's bases count: bases of 100,000 and
  // -20,000 give slot 0 a cap of 20,000.
  const double limite0 = ((bases[1] > 0.0 ? bases[1] : 0.0) + (bases[2] > 0.0 ? bases[2] : 0.0)) * 0.2;
  Techo(h, 0, limite0);
  for (std::size_t k = 1; k < Slots; ++k) Techo(h, k, bases[k] * 0.2);
  h = ElevadoACero(h);
  // Slot 0 is then replaced by the declarant's and spouse's capped amounts together, taken through
  // RebajadoA with the same cap.
  h[0] = RebajadoA(h[1] + h[2], limite0);
  e.Pon(N::Comunidad17DeduccionBases, s, h[s] * 0.05);
}

// ---- Totals ----------------------------------------------------------------------------------------------------

// The bit of a region in the masks of the clearing passes.
consteval unsigned BitRegion(int codigo) {
  for (std::size_t r = 0; r < Regiones.size(); ++r) {
    if (Regiones[r].codigo == codigo) return 1u << r;
  }
  throw "not a region with deductions";
}

// The totals of the regions cleared whole are skipped: they would add the zeros of their arrays to +0.0, the bytes
// the clearing left.
void TotalesRegiones(RegApartadoN* n, unsigned borradas) {
  auto l = [n](ArrayN campo) { return Lee(n, campo); };
  const auto calcula = [borradas](unsigned bit) { return (borradas & bit) == 0; };
  // Regions 9 and 11 have no total here; their descendant deductions go straight into the results.
  if (calcula(BitRegion(4))) {
    Escribe(n, N::Comunidad4Total,
            SumaPonderada({{l(N::Comunidad4DeduccionEdad), 1.0},
                           {l(N::Comunidad4DeduccionDescendientes), 1.0},
                           {l(N::Comunidad4DeduccionImportes), 1.0},
                           {l(N::Comunidad4DeduccionEntradas), 1.0},
                           {l(N::Comunidad4Deduccion25), 1.0}}));
  }
  // Region 8 keeps two totals: the first goes into results array A, the second into B.
  if (calcula(BitRegion(8))) {
    Escribe(n, N::Comunidad8Total1,
            SumaPonderada({{l(N::Comunidad8ImporteFijo), 1.0},
                           {l(N::Comunidad8ImporteUnidades), 1.0},
                           {l(N::Comunidad8DeduccionDescendientes), 1.0}}));
    Escribe(n, N::Comunidad8Total2,
            SumaPonderada({{l(N::Comunidad8DeduccionA), 1.0}, {l(N::Comunidad8DeduccionB), 1.0}}));
  }
  // Region 12's entry deduction is left out of its total and goes to array B.
  if (calcula(BitRegion(12))) {
    Escribe(n, N::Comunidad12Total,
            SumaPonderada({{l(N::Comunidad12Deduccion1), 1.0}, {l(N::Comunidad12Deduccion2), 1.0}}));
  }
  if (calcula(BitRegion(13))) {
    Escribe(n, N::Comunidad13Total,
            SumaPonderada({{l(N::Comunidad13DeduccionT), 1.0}, {l(N::Comunidad13DeduccionS), 1.0}}));
  }
  if (calcula(BitRegion(16))) {
    Escribe(n, N::Comunidad16Total,
            SumaPonderada({{l(N::Comunidad16DeduccionY), 1.0}, {l(N::Comunidad16DeduccionW), 1.0}}));
  }
  // Region 17's DeduccionBases is also left out of its total and goes to array B.
  if (calcula(BitRegion(17))) {
    Escribe(n, N::Comunidad17Total,
            SumaPonderada({{l(N::Comunidad17DeduccionDescendientes), 1.0},
                           {l(N::Comunidad17DeduccionMayores), 1.0},
                           {l(N::Comunidad17DeduccionJovenes), 1.0},
                           {l(N::Comunidad17DeduccionFija), 1.0},
                           {l(N::Comunidad17Deduccion20), 1.0},
                           {l(N::Comunidad17Deduccion10), 1.0},
                           {l(N::Comunidad17Deduccion5), 1.0}}));
  }
}

// Runs after the second clearing pass, so the totals of every region with no member are zero by
// then. Every term has weight 1 and nothing is rounded.
void TotalesResultados(const RegApartadoN* n, RegResultados* resultados) {
  auto l = [n](ArrayN campo) { return Lee(n, campo); };
  Escribe(resultados, Resultados::DeduccionesSegundaCuotaA,
          SumaPonderada({{l(N::Comunidad9DeduccionDescendientes), 1.0},
                         {l(N::Comunidad8Total1), 1.0},
                         {l(N::Comunidad11DeduccionDescendientes), 1.0},
                         {l(N::Comunidad4Total), 1.0},
                         {l(N::Comunidad12Total), 1.0},
                         {l(N::Comunidad13Total), 1.0},
                         {l(N::Comunidad16Total), 1.0},
                         {l(N::Comunidad17Total), 1.0}}));
  // Array B gathers the entry-based deductions kept out of the region totals.
  Escribe(resultados, Resultados::DeduccionesSegundaCuotaB,
          SumaPonderada({{l(N::Comunidad8Total2), 1.0},
                         {l(N::Comunidad12DeduccionEntradas), 1.0},
                         {l(N::Comunidad13DeduccionV), 1.0},
                         {l(N::Comunidad17DeduccionBases), 1.0}}));
}

// Only the rules of slot s's own region run; codes outside the table, 0 included, write nothing.
void ReglasRegion(const Entorno& e, std::size_t s) {
  switch (e.codigos[s]) {
    case 4: Region4(e, s); break;
    case 8: Region8(e, s); break;
    case 9: Region9(e, s); break;
    case 11: Region11(e, s); break;
    case 12: Region12(e, s); break;
    case 13: Region13(e, s); break;
    case 16: Region16(e, s); break;
    case 17: Region17(e, s); break;
    default: break;  // no deductions of its own
  }
}

}  // namespace
}  // namespace ximardol

// The instance is not read (callers pass 0).
extern "C" int Calculos100N(RegApartadoN* apartadoN, RegDatosFamilia* datosFamilia, RegBaseImponible* baseImponible,
                            RegLiquidacion* liquidacion, RegApartadoG* apartadoG, RegApartadoM* apartadoM,
                            RegApartadoD1* apartadoD1, RegApartadoD2* apartadoD2, RegApartadoD4* apartadoD4,
                            RegApartadoD5* apartadoD5, RegApartadoK* apartadoK, RegApartadoI* apartadoI,
                            RegApartadoH* apartadoH, RegResultados* resultados, int /*instancia*/) {
  using namespace ximardol;
  // Any null block returns 0 before anything is read or written; a return of 1 means the whole
  // section ran.
  if (apartadoN == nullptr || datosFamilia == nullptr || baseImponible == nullptr || liquidacion == nullptr ||
      apartadoG == nullptr || apartadoM == nullptr || apartadoD1 == nullptr || apartadoD2 == nullptr ||
      apartadoD4 == nullptr || apartadoD5 == nullptr || apartadoK == nullptr || apartadoI == nullptr ||
      apartadoH == nullptr || resultados == nullptr) {
    return 0;
  }
  // The codes start as zeros and are filled slot by slot before any clearing.
  Entorno e{apartadoN, datosFamilia, baseImponible, liquidacion, apartadoG, apartadoM, apartadoD1,
            apartadoD2, apartadoD4,   apartadoD5,    apartadoK,   apartadoI, apartadoH, {}};
  for (std::size_t s = 0; s < Slots; ++s) {
    // Parsed with the same function as the years, so a blank code reads as 0, a slot with no
    // region.
    e.codigos[s] = EnteroDeTexto(Lee(datosFamilia, DatosFamilia::CodigoComunidad, s).Vista());
  }

  // Before any rule runs, the first pass zeroes the slots each region's rules will not write,
  // along with the regions that have no member. It may stop once all five slots are placed.
  const unsigned borradas = PasadaBorrado(apartadoN, e.codigos, true);
  // No rule reads a region total, so the totals are summed once, after the rules of every slot.
  for (std::size_t s = 0; s < Slots; ++s) ReglasRegion(e, s);
  // Passing the first pass's mask skips the totals of the regions it already zeroed.
  TotalesRegiones(apartadoN, borradas);
  // Clears whole the regions the first pass did not reach. In each region with members it zeroes
  // again the slots of members of other regions, totals included.
  PasadaBorrado(apartadoN, e.codigos, false, borradas);
  TotalesResultados(apartadoN, resultados);
  return 1;
}
