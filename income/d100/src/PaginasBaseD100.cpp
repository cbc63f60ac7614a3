// The D-100 pages of the taxable bases and the deductions: section K, L and M (ORD011), the fourth part of section
// M (ORD012) and the totals of the taxable base (ORD014); section N (ORD013) is the page of D-101's twin
// (income/Liquidacion.h). Every box is bound to a fixed place of
// DatosRenta (docs/PAGINAS_BASE.md gives them box by box), besides the page header (tax number and name of the
// person shown), the declaration's reference and the copy label.
#include <array>
#include <cstddef>
#include <memory>

#include "d100/ORD011.h"
#include "d100/ORD012.h"
#include "d100/ORD014.h"
#include "framework/Campo.h"
#include "income/RentaDoc.h"
#include "income/RentaReglas.h"
#include "ximardol/bloques/RegApartadoI.h"
#include "ximardol/bloques/RegApartadoK.h"
#include "ximardol/bloques/RegApartadoL.h"
#include "ximardol/bloques/RegApartadoM.h"
#include "ximardol/bloques/RegApartadoM4.h"
#include "ximardol/bloques/RegBaseImponible.h"
#include "ximardol/bloques/RegLiquidacion.h"
#include "ximardol/bloques/RegResultados.h"

namespace ordinaria {

namespace {

using renta::SCasillaDatos;
using renta::SLugarDatos;

// Byte offsets of each block inside DatosRenta; every place below is one of these plus a member's
// offset within its block, so the boxes address the raw bytes of the declaration.
constexpr std::uint32_t kBIPaginasBaseD100 = offsetof(DatosRenta, BaseImponible);
constexpr std::uint32_t kIPaginasBaseD100 = offsetof(DatosRenta, ApartadoI);
constexpr std::uint32_t kK = offsetof(DatosRenta, ApartadoK);
constexpr std::uint32_t kL = offsetof(DatosRenta, ApartadoL);
constexpr std::uint32_t kMPaginasBaseD100 = offsetof(DatosRenta, ApartadoM);
constexpr std::uint32_t kM4 = offsetof(DatosRenta, ApartadoM4);
constexpr std::uint32_t kLQ = offsetof(DatosRenta, Liquidacion);
constexpr std::uint32_t kRS = offsetof(DatosRenta, Resultados);
// An amount box spans five doubles, 40 bytes: the whole member array of a block member, not a
// single figure.
constexpr std::uint32_t kMiembroPaginasBaseD100 = 5 * sizeof(double);

// Adds the member's offset to its block's offset and gives the place the full 40-byte width; a
// member 16 bytes into a block that starts at 1000 yields the place {1016, 40}.
constexpr SLugarDatos ImportePaginasBaseD100(std::uint32_t bloque, std::uint32_t desp) {
  return {bloque + desp, kMiembroPaginasBaseD100};
}

// A text field of the area, all its bytes.
template <typename Bloque, std::size_t N>
constexpr SLugarDatos LugarTexto(ximardol::CampoTexto<Bloque, N> campo) {
  // The width is the field's declared length N, so the box covers every byte of the text, padding
  // included.
  return {static_cast<std::uint32_t>(EnArea(campo)), static_cast<std::uint32_t>(N)};
}

// ---- page 11 ----
// The entries behind the deductions: the first group (three of 16 bytes), the classes a, b and c (three of 32), the
// housing rows (three of 80), the second capped group (six of 32), the deductions limited by the quota (six of 16).
constexpr SLugarDatos kEntradasPrimerGrupo{EnArea(ximardol::ApartadoM::CodigoPrimerGrupo), 3 * 16};
constexpr SLugarDatos kEntradasClases{EnArea(ximardol::ApartadoM::EntradasClases), 3 * 32};
constexpr SLugarDatos kEntradasVivienda{EnArea(ximardol::ApartadoM::Entradas3), 3 * 80};
constexpr SLugarDatos kEntradasTope{EnArea(ximardol::ApartadoM::Entradas4), 6 * 32};
constexpr SLugarDatos kEntradasCuota{EnArea(ximardol::ApartadoM::CodigoEntrada5), 6 * 16};

// Each row gives the box number, the place of its amount and, for boxes with a detail, the place
// of the entries behind it. Some rows carry a fourth value (2 to 5). Boxes 44, 45, 50 and 51 are
// absent here because Enlazar binds them per person from kCasillasPersona. Box 59 shows the
// printed identification.
constexpr SCasillaDatos kCasillasORD011[] = {
    {3, ImportePaginasBaseD100(kBIPaginasBaseD100, Desp(ximardol::BaseImponible::BaseGeneralTrasMinimo)), {}},
    {4, ImportePaginasBaseD100(kIPaginasBaseD100, Desp(ximardol::ApartadoI::BaseEspecialTrasMinimo)), {}},
    {5, ImportePaginasBaseD100(kK, Desp(ximardol::ApartadoK::ReduccionesPlanesPensiones)), {}},
    {6, ImportePaginasBaseD100(kK, Desp(ximardol::ApartadoK::BaseGeneralTrasPlanes)), {}},
    {7,
     ImportePaginasBaseD100(kBIPaginasBaseD100, Desp(ximardol::BaseImponible::TerceraReduccion)),
     {EnArea(ximardol::BaseImponible::CodigoTerceraReduccion), 2 * 16}},
    {8, ImportePaginasBaseD100(kLQ, Desp(ximardol::Liquidacion::BaseLiquidableGeneral)), {}},
    {9, ImportePaginasBaseD100(kBIPaginasBaseD100, Desp(ximardol::BaseImponible::BaseEspecialLiquidable)), {}},
    {10, ImportePaginasBaseD100(kK, Desp(ximardol::ApartadoK::SumaBasesLiquidables)), {}},
    {11, ImportePaginasBaseD100(kL, Desp(ximardol::ApartadoL::ExcesoPrimeraReduccion)), {}},
    {12, ImportePaginasBaseD100(kL, Desp(ximardol::ApartadoL::PerdidaNetaGrupo2)), {}},
    {13, ImportePaginasBaseD100(kL, Desp(ximardol::ApartadoL::BaseLiquidableNegativa)), {}},
    {14, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::PrimerGrupo)), kEntradasPrimerGrupo},
    {15, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::PrimerGrupoAdmitido)), {}},
    {16, ImportePaginasBaseD100(kLQ, Desp(ximardol::Liquidacion::DeduccionGrupo1M)), {}},
    {17, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::ClasesABC)), kEntradasClases},
    {18, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::ClasesAdmitidas)), {}},
    {19, ImportePaginasBaseD100(kLQ, Desp(ximardol::Liquidacion::DeduccionClasesABCM)), {}},
    {20, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::SumaGrupoYClases)), {}},
    {21, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::Limite)), {}},
    {22, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::PrimerosImportes3)), kEntradasVivienda},
    {23, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::DeduccionPrimeros3)), {}},
    {24, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::SegundosImportes3)), kEntradasVivienda, 2},
    {25, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::DeduccionSegundos3)), {}},
    {26, ImportePaginasBaseD100(kLQ, Desp(ximardol::Liquidacion::DeduccionImportes12M3)), {}},
    {27, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::TercerosImportes3)), kEntradasVivienda, 3},
    {28, ImportePaginasBaseD100(kLQ, Desp(ximardol::Liquidacion::DeduccionImportes3M3)), {}},
    {29, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::CuartosImportes3)), kEntradasVivienda, 4},
    {30, ImportePaginasBaseD100(kLQ, Desp(ximardol::Liquidacion::DeduccionImportes4M3)), {}},
    {31, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::PrimerosImportes4)), kEntradasTope},
    {32, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::DeduccionPrimeros4)), {}},
    {33, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::SegundosImportes4)), kEntradasTope, 2},
    {34, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::DeduccionSegundos4)), {}},
    {35, ImportePaginasBaseD100(kLQ, Desp(ximardol::Liquidacion::DeduccionImportes12M4)), {}},
    {36, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::TercerosImportes4)), kEntradasTope, 3},
    {37, ImportePaginasBaseD100(kLQ, Desp(ximardol::Liquidacion::DeduccionImportes3M4)), {}},
    {38, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::QuintosImportes3)), kEntradasVivienda, 5},
    {39, ImportePaginasBaseD100(kRS, Desp(ximardol::Resultados::DeduccionM3Quintos)), {}},
    {40, LugarTexto(ximardol::ApartadoM::NombreEntidad1), {}},
    {41, LugarTexto(ximardol::ApartadoM::LocalidadEntidad1), {}},
    {42, LugarTexto(ximardol::ApartadoM::CodigoEntidad1), {}},
    {43, LugarTexto(ximardol::ApartadoM::DomicilioEntidad1), {}},
    {46, LugarTexto(ximardol::ApartadoM::NombreEntidad2), {}},
    {47, LugarTexto(ximardol::ApartadoM::LocalidadEntidad2), {}},
    {48, LugarTexto(ximardol::ApartadoM::CodigoEntidad2), {}},
    {49, LugarTexto(ximardol::ApartadoM::DomicilioEntidad2), {}},
    {52, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::Entradas5)), kEntradasCuota},
    {53, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::Entradas5Admitido)), {}},
    {54, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::Entradas5Resto)), {}},
    {55, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::Capital5)), {}},
    {56, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::Capital5Admitido)), {}},
    {57, ImportePaginasBaseD100(kMPaginasBaseD100, Desp(ximardol::ApartadoM::Capital5Resto)), {}},
    {58, ImportePaginasBaseD100(kRS, Desp(ximardol::Resultados::AdmitidosM5)), {}},
    {59, renta::kLugarIdentificacionImpresa, {}},
};

// The per-person boxes: a mark byte and a tax number per person of each of the two entities (RegApartadoM). A person
// past the column's rows has no slot.
struct SCasillaPersona {
  // The box number on the page, as CampoDeNumero looks it up.
  int numero;
  // Offset of the column's first row within ApartadoM's bytes.
  std::uint32_t desp;
  // Bytes from one person's row to the next.
  std::uint32_t paso;
  // Rows the column holds; a person index at or past this has no slot.
  std::uint32_t cuantos;
};
// Flattens a library column into the plain offset, step and count that Enlazar uses when it binds
// each person's slot.
template <typename T>
constexpr SCasillaPersona Persona(int numero, ximardol::Columna<RegApartadoM, T> columna) {
  return {numero, static_cast<std::uint32_t>(Desp(columna)), static_cast<std::uint32_t>(columna.paso),
          static_cast<std::uint32_t>(columna.cuantos)};
}
// Two columns per entity, a mark byte and a tax number, for the first entity (44, 45) and the
// second (50, 51).
constexpr SCasillaPersona kCasillasPersona[] = {
    Persona(44, ximardol::ApartadoM::MarcaEntidad1),
    Persona(45, ximardol::ApartadoM::NifEntidad1),
    Persona(50, ximardol::ApartadoM::MarcaEntidad2),
    Persona(51, ximardol::ApartadoM::NifEntidad2),
};

// ---- page 12 ----
// The totals of the four blocks of deduction groups: what is asked, what is admitted (the calculation's results)
// and the excess.
constexpr std::array<std::array<SLugarDatos, 3>, 4> kTotalesBloquesM4{{
    {ImportePaginasBaseD100(kM4, Desp(ximardol::ApartadoM4::PedidoBloque1)),
     ImportePaginasBaseD100(kRS, Desp(ximardol::Resultados::AdmitidosM4Bloque1)),
     ImportePaginasBaseD100(kM4, Desp(ximardol::ApartadoM4::ExcesoBloque1))},
    {ImportePaginasBaseD100(kM4, Desp(ximardol::ApartadoM4::PedidoBloque2)),
     ImportePaginasBaseD100(kRS, Desp(ximardol::Resultados::AdmitidosM4Bloque2)),
     ImportePaginasBaseD100(kM4, Desp(ximardol::ApartadoM4::ExcesoBloque2))},
    {ImportePaginasBaseD100(kM4, Desp(ximardol::ApartadoM4::PedidoBloque3)),
     ImportePaginasBaseD100(kRS, Desp(ximardol::Resultados::AdmitidosM4Bloque3)),
     ImportePaginasBaseD100(kM4, Desp(ximardol::ApartadoM4::ExcesoBloque3))},
    {ImportePaginasBaseD100(kM4, Desp(ximardol::ApartadoM4::PedidoBloque4)),
     ImportePaginasBaseD100(kRS, Desp(ximardol::Resultados::AdmitidosM4Grupos)),
     ImportePaginasBaseD100(kM4, Desp(ximardol::ApartadoM4::ExcesoBloque4))},
}};

// The boxes after the groups: the entries A and B and the proportional deduction.
constexpr SCasillaDatos kCasillasFinalesORD012[] = {
    {127,
     ImportePaginasBaseD100(kM4, Desp(ximardol::ApartadoM4::PrimerosImportesA)),
     {EnArea(ximardol::ApartadoM4::CodigoEntradaA), 64}},
    {128, ImportePaginasBaseD100(kM4, Desp(ximardol::ApartadoM4::SegundosImportesA)), {}},
    {129, {EnArea(ximardol::ApartadoM4::ClavesA), 3}, {}},
    {130,
     ImportePaginasBaseD100(kM4, Desp(ximardol::ApartadoM4::PrimerosImportesB)),
     {EnArea(ximardol::ApartadoM4::CodigoEntradaB), 80}},
    {131, ImportePaginasBaseD100(kM4, Desp(ximardol::ApartadoM4::SegundosImportesB)), {}},
    {132, {EnArea(ximardol::ApartadoM4::ClavesB), 3}, {}},
    {133, ImportePaginasBaseD100(kM4, Desp(ximardol::ApartadoM4::TercerosImportesB)), {}},
    {134,
     ImportePaginasBaseD100(kM4, Desp(ximardol::ApartadoM4::ImportesResultados)),
     {EnArea(ximardol::Resultados::CodigoDeduccionProporcional2), 2 * 24}},
    {135, renta::kLugarIdentificacionImpresa, {}},
};

// Must equal the number of rows the kCasillasORD012 lambda writes, because that count fixes the
// array's size. It allows two rows per group, a third when the group keeps an excess, and three
// totals per block.
constexpr std::size_t CuantasCasillasGruposM4() {
  // Three totals for each of the four blocks gives 12. This assumes each block ends at least one
  // group, since the totals are only written after a block's last group.
  std::size_t n = 3 * kTotalesBloquesM4.size();
  for (const ximardol::ApartadoM4::GrupoDeduccion& g : ximardol::ApartadoM4::Grupos) {
    n += g.exceso == ximardol::ApartadoM4::SinExceso ? 2 : 3;
  }
  return n;
}

// Box by box, the library's table of deduction groups: each group's asked amounts (the detail: its two entries),
// what is admitted and, when the group keeps one, the excess; after the last group of a block, the block's totals.
constexpr auto kCasillasORD012 = [] {
  // Box numbers start at 3 and rise by one for each row written, so a group's numbers depend on
  // every group before it and on whether those groups keep an excess.
  constexpr auto& grupos = ximardol::ApartadoM4::Grupos;
  std::array<SCasillaDatos, CuantasCasillasGruposM4() + std::size(kCasillasFinalesORD012)> t{};
  std::size_t i = 0;
  int numero = 3;
  for (std::size_t k = 0; k < grupos.size(); ++k) {
    const ximardol::ApartadoM4::GrupoDeduccion& g = grupos[k];
    // The detail covers the entry codes from codigos[0] up to codigos[1], counted twice. For
    // example, codigos {100, 116} give the place {kM4 + 100, 32}.
    const SLugarDatos entradas{static_cast<std::uint32_t>(kM4 + g.codigos[0]),
                               static_cast<std::uint32_t>(2 * (g.codigos[1] - g.codigos[0]))};
    t[i++] = {numero++, ImportePaginasBaseD100(kM4, static_cast<std::uint32_t>(g.pedido)), entradas};
    t[i++] = {numero++, ImportePaginasBaseD100(kM4, static_cast<std::uint32_t>(g.admitido)), {}};
    if (g.exceso != ximardol::ApartadoM4::SinExceso) {
      t[i++] = {numero++, ImportePaginasBaseD100(kM4, static_cast<std::uint32_t>(g.exceso)), {}};
    }
    // The block's totals follow its last group: either the table ends or the next group belongs to
    // another block. Groups of one block must therefore be contiguous, and bloque must run from 1
    // to 4 to index kTotalesBloquesM4.
    if (k + 1 == grupos.size() || grupos[k + 1].bloque != g.bloque) {
      // In each block the totals come in the order asked, admitted, excess, as laid out in
      // kTotalesBloquesM4.
      for (const SLugarDatos& total : kTotalesBloquesM4[static_cast<std::size_t>(g.bloque - 1)]) {
        t[i++] = {numero++, total, {}};
      }
    }
  }
  // The closing boxes keep their own fixed numbers (127 to 135); they do not continue the running
  // count.
  for (const SCasillaDatos& c : kCasillasFinalesORD012) t[i++] = c;
  return t;
}();

// ---- page 14 ----
// Boxes 3 to 39: the member amounts of the taxable base, in box order.
constexpr ximardol::CampoMiembro<RegBaseImponible> kImportesORD014[] = {
    ximardol::BaseImponible::TrabajoIntegro,
    ximardol::BaseImponible::TrabajoImportes3Mas4Menos5,
    ximardol::BaseImponible::TrabajoImportes6Mas7,
    ximardol::BaseImponible::TrabajoImporte8,
    ximardol::BaseImponible::TrabajoGastosDeducibles,
    ximardol::BaseImponible::TrabajoReduccion,
    ximardol::BaseImponible::TrabajoNeto,
    ximardol::BaseImponible::InmobiliarioIngresos,
    ximardol::BaseImponible::InmobiliarioGastos,
    ximardol::BaseImponible::InmobiliarioImporte7,
    ximardol::BaseImponible::InmobiliarioNeto,
    ximardol::BaseImponible::MobiliarioIntegro,
    ximardol::BaseImponible::MobiliarioGastos,
    ximardol::BaseImponible::MobiliarioSubapartado6,
    ximardol::BaseImponible::MobiliarioSubapartado7,
    ximardol::BaseImponible::MobiliarioNeto,
    ximardol::BaseImponible::ActividadD1,
    ximardol::BaseImponible::ActividadD2,
    ximardol::BaseImponible::ActividadD3,
    ximardol::BaseImponible::ActividadD4,
    ximardol::BaseImponible::AgrariaVolumenIngresos,
    ximardol::BaseImponible::AgrariaRendimientoFinal,
    ximardol::BaseImponible::ApartadoE1,
    ximardol::BaseImponible::ApartadoE2Ingresos,
    ximardol::BaseImponible::ApartadoE3,
    ximardol::BaseImponible::ApartadoE4,
    ximardol::BaseImponible::ApartadoE5,
    ximardol::BaseImponible::SumaPartesGenerales,
    ximardol::BaseImponible::PrimeraReduccion,
    ximardol::BaseImponible::SegundaReduccion,
    ximardol::BaseImponible::GananciasNetasGrupo1,
    ximardol::BaseImponible::MinimoBaseGeneral,
    ximardol::BaseImponible::BaseGeneralTrasMinimo,
    ximardol::BaseImponible::PlanesPensionesPrimeraClase,
    ximardol::BaseImponible::PlanesPensionesSegundaClase,
    ximardol::BaseImponible::PlanesPensionesTerceraClase,
    ximardol::BaseImponible::TerceraReduccion,
};

// The 37 listed members, plus six fixed boxes, fill the array exactly. If a member is added to
// kImportesORD014, it shifts the numbers of every later listed box, and box 40 onward must stay
// clear of the new numbers.
constexpr auto kCasillasORD014 = [] {
  std::array<SCasillaDatos, std::size(kImportesORD014) + 6> t{};
  std::size_t i = 0;
  for (const ximardol::CampoMiembro<RegBaseImponible>& campo : kImportesORD014) {
    // Numbers follow list position: TrabajoIntegro, the first member, is box 3, and
    // TerceraReduccion, the 37th, is box 39.
    t[i] = {static_cast<int>(3 + i),
            ImportePaginasBaseD100(kBIPaginasBaseD100, static_cast<std::uint32_t>(Desp(campo))),
            {}};
    ++i;
  }
  // Box 40 reads the general liquidable base from the liquidation block, not from the taxable
  // base.
  t[i++] = {40, ImportePaginasBaseD100(kLQ, Desp(ximardol::Liquidacion::BaseLiquidableGeneral)), {}};
  t[i++] = {41, ImportePaginasBaseD100(kBIPaginasBaseD100, Desp(ximardol::BaseImponible::GananciasNetasGrupo2)), {}};
  t[i++] = {42, ImportePaginasBaseD100(kBIPaginasBaseD100, Desp(ximardol::BaseImponible::DeduccionBaseEspecial)), {}};
  t[i++] = {43, ImportePaginasBaseD100(kBIPaginasBaseD100, Desp(ximardol::BaseImponible::MinimoBaseEspecial)), {}};
  t[i++] = {44, ImportePaginasBaseD100(kBIPaginasBaseD100, Desp(ximardol::BaseImponible::BaseEspecialLiquidable)), {}};
  t[i++] = {45, renta::kLugarIdentificacionImpresa, {}};
  return t;
}();

// After a committed box that calculated: the whole recalculation (every view gets hint 1).
void RecalcularDeclaracion(renta::CRentaVista& vista) {
  // With no tax document attached to the view, nothing is recalculated.
  if (renta::CRentaDoc* documento = vista.DameDocumentoRenta()) documento->Calcular(1);
}

}  // namespace

// ---- page 11 ----

CControlesORD011::CControlesORD011() : renta::CControlesFijos({kCasillasORD011, 1, 2, kCasillas}) {}

// Binds the table's boxes through the base class, then binds the per-person boxes to the slot of
// the current person.
void CControlesORD011::Enlazar(int liberarAntes) {
  renta::CControlesFijos::Enlazar(liberarAntes);
  // Without declaration data the per-person boxes are left as the base binding set them.
  if (Datos() == nullptr) return;
  // Sujeto() is one-based, so the first person is index 0. A Sujeto() of 0 wraps to the largest
  // uint32, which is never below cuantos, so every per-person box ends up unbound and read-only.
  const auto p = static_cast<std::uint32_t>(Sujeto() - 1);
  unsigned char* m = Datos()->ApartadoM.octetos;
  for (const SCasillaPersona& c : kCasillasPersona) {
    // For example, with a step of 16, the third person (p = 2) lands 32 bytes past the column's
    // start. The sum is only used when that person has a row.
    const std::uint32_t desp = c.desp + c.paso * p;
    marco::CCampo* campo = CampoDeNumero(c.numero);
    const bool cabe = p < c.cuantos;
    // A person without a row gets no storage, and is locked against typing so nothing is written
    // through a null binding.
    renta::EnlazarCasilla(campo, cabe ? m + desp : nullptr, c.paso);
    renta::PonerSoloLectura(campo, !cabe);
  }
}

// Maps each box that opens a detail to the instance passed to the M calculation: the first group
// and classes use 1, the housing rows 3, the capped group 4 and the quota-limited entries 5. Every
// other box gets 0 and triggers no calculation.
int CControlesORD011::CasoDeCasilla(int numero) {
  switch (numero) {
    case 14: case 17:
      return 1;
    case 22: case 24: case 27: case 29: case 38:
      return 3;
    case 31: case 33: case 36:
      return 4;
    case 52:
      return 5;
    default:
      return 0;
  }
}

// Returns 1 when the box calls for a calculation, which lets ORD011::Recalcular follow with the
// whole recalculation, and 0 otherwise.
int CControlesORD011::CalcularCasilla(int numero) {
  if (Datos() == nullptr) return 0;
  // Box 7 runs no M instance here; returning 1 still makes the caller recalculate the whole
  // declaration.
  if (numero == 7) return 1;
  const int caso = CasoDeCasilla(numero);
  if (caso == 0) return 0;
  DatosRenta& d = *Datos();
  // Every instance of M works on the same set of blocks; only the instance number changes.
  const auto m = [&](int instancia) {
    m_pFunciones->M(&d.ApartadoM, &d.ApartadoK, &d.Liquidacion, &d.Resultados, &d.RendCapMobiliario,
                    &d.ApartadoE2, instancia);
  };
  m(caso);
  // The housing rows also run instance 6 and then check field 206 of section M. That check only
  // happens when a validator has been set, which ORD011::Recalcular does before calling.
  if (caso == 3) {
    m(6);
    if (m_pValidador != nullptr) m_pValidador->ValidarCampo(206, &d.ApartadoM);
  }
  return 1;
}

// Registers ORD011 with the wx runtime type system as a CRentaVista, so wxCLASSINFO can name it
// and the page can be created by its class.
wxIMPLEMENT_DYNAMIC_CLASS(ORD011, renta::CRentaVista);

ORD011::ORD011() { PonerControles(std::make_unique<CControlesORD011>()); }

// The cast relies on the constructor having installed a CControlesORD011 as this view's controls.
CControlesORD011* ORD011::Controles() const { return static_cast<CControlesORD011*>(DameControles()); }

// The validator has to be set before CalcularCasilla, because the housing rows validate inside it.
// The page is refreshed and the document marked modified even when no calculation ran.
int ORD011::Recalcular(int numero) {
  if (renta::CRentaDoc* documento = DameDocumentoRenta()) Controles()->PonerValidador(&documento->Validador());
  const int calculado = Controles()->CalcularCasilla(numero);
  if (calculado != 0) RecalcularDeclaracion(*this);
  RefrescarControles();
  MarcarDocumentoModificado();
  return calculado;
}

// The box number is ignored: any change refreshes this page and pushes the values to the other
// views, and 0 is returned.
int ORD011::AplicarDependencias(int /*numero*/) {
  RefrescarControles();
  ActualizarVistasValores();
  return 0;
}

// Accepts every box (returns 1), after showing the current values and marking the document
// changed.
int ORD011::ComprobarCampo(int /*numero*/) {
  RefrescarControles();
  MarcarDocumentoModificado();
  return 1;
}

// The base class commits the edit first; the refresh then shows the value as stored.
void ORD011::ConfirmarCampoActivo() {
  renta::CRentaVista::ConfirmarCampoActivo();
  RefrescarControles();
}

// The page's own controls are refreshed before the base class refreshes the view.
void ORD011::RefrescarControles() {
  Controles()->Refrescar();
  renta::CRentaVista::RefrescarControles();
}

// Gives the page's class info to code that creates pages by type.
wxClassInfo* ClasePaginaORD011() { return wxCLASSINFO(ORD011); }

// ---- page 12 ----

CControlesORD012::CControlesORD012() : renta::CControlesFijos({kCasillasORD012, 1, 2, kCasillas}) {}

wxIMPLEMENT_DYNAMIC_CLASS(ORD012, renta::CRentaVista);

ORD012::ORD012() { PonerControles(std::make_unique<CControlesORD012>()); }

// Every box of this page triggers the whole recalculation, because the admitted amounts come from
// the results block; it always returns 1.
int ORD012::Recalcular(int /*numero*/) {
  RecalcularDeclaracion(*this);
  RefrescarControles();
  MarcarDocumentoModificado();
  return 1;
}

// Accepts every box, shows the current values and passes them to the other views, without marking
// the document modified.
int ORD012::ComprobarCampo(int /*numero*/) {
  RefrescarControles();
  ActualizarVistasValores();
  return 1;
}

void ORD012::ConfirmarCampoActivo() {
  renta::CRentaVista::ConfirmarCampoActivo();
  RefrescarControles();
}

void ORD012::RefrescarControles() {
  // Unlike ORD011, this checks that controls are installed before refreshing them.
  if (DameControles() != nullptr) DameControles()->Refrescar();
  renta::CRentaVista::RefrescarControles();
}

wxClassInfo* ClasePaginaORD012() { return wxCLASSINFO(ORD012); }

// ---- page 14 ----

CControlesORD014::CControlesORD014() : renta::CControlesFijos({kCasillasORD014, 1, 2, kCasillas}) {}

wxIMPLEMENT_DYNAMIC_CLASS(ORD014, renta::CRentaVista);

ORD014::ORD014() { PonerControles(std::make_unique<CControlesORD014>()); }

// No box here calculates anything: an edit only marks the document modified, and returning 0
// reports that nothing was calculated.
int ORD014::Recalcular(int /*numero*/) {
  MarcarDocumentoModificado();
  return 0;
}

// Accepts every box without refreshing or notifying other views.
int ORD014::ComprobarCampo(int /*numero*/) { return 1; }

// The base class commits the edit first; the refresh then shows the stored value.
void ORD014::ConfirmarCampoActivo() {
  renta::CRentaVista::ConfirmarCampoActivo();
  RefrescarControles();
}

void ORD014::RefrescarControles() {
  if (DameControles() != nullptr) DameControles()->Refrescar();
  renta::CRentaVista::RefrescarControles();
}

// Gives the page's class info to code that creates pages by type.
wxClassInfo* ClasePaginaORD014() { return wxCLASSINFO(ORD014); }

}  // namespace ordinaria
