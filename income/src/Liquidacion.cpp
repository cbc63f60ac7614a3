/*
 * Binds the boxes of the liquidation, results and regional deductions pages to byte ranges of
 * DatosRenta through constant tables, and runs the calculation library when a computed box is
 * committed. Each table row gives a box number, the place of its amount and an optional detail
 * range. CControlesFijos does the binding in Enlazar: it unbinds every box, takes the header from
 * the document, then binds the header boxes and the table rows. Each page's controls add which
 * boxes are editable and which boxes start a calculation. The views call CalcularCasilla from
 * Recalcular or ComprobarCampo and, when it returns nonzero, calculate the whole declaration,
 * refresh and mark the document modified.
 */
#include "income/Liquidacion.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "framework/Campo.h"
#include "framework/DocumentoServicios.h"
#include "framework/Utilidades.h"
#include "income/RentaDoc.h"
#include "income/RentaReglas.h"
#include "ximardol/bloques/RegApartadoN.h"
#include "ximardol/bloques/RegLiquidacion.h"
#include "ximardol/bloques/RegResultados.h"

namespace renta {

namespace {

// Block offsets within DatosRenta: every place in the tables is an absolute offset from the start
// of DatosRenta, so block offset plus field offset.
constexpr std::uint32_t kN = offsetof(DatosRenta, ApartadoN);
constexpr std::uint32_t kLQ = offsetof(DatosRenta, Liquidacion);
constexpr std::uint32_t kRS = offsetof(DatosRenta, Resultados);
// The five doubles of a per-person amount.
constexpr std::uint32_t kMiembro = 5 * sizeof(double);

// The place of an amount spans all five doubles of the member, 40 bytes when a double is 8 bytes.
constexpr SLugarDatos Importe(std::uint32_t bloque, std::uint32_t desp) { return {bloque + desp, kMiembro}; }
// A detail range of an explicit size, for example 3 * 16 gives 48 bytes from the field's offset.
constexpr SLugarDatos Bytes(std::uint32_t bloque, std::uint32_t desp, std::uint32_t tamano) {
  return {bloque + desp, tamano};
}

// Page 15 (and 6 of D-101). Boxes 4 and 6 show one value, so do 13 and 17, and 12, 15 and 19. The amounts that count
// for the rate only (box 3) and the part taxed apart (box 11) carry their coded entries as detail.
constexpr SCasillaDatos kCasillasLiquidacion[] = {
    {3, Importe(kLQ, Desp(ximardol::Liquidacion::ImporteSoloTipo)), Bytes(kLQ, Desp(ximardol::Liquidacion::CodigoFuenteSoloTipo), 3 * 16)},
    {4, Importe(kLQ, Desp(ximardol::Liquidacion::BaseUnaPieza)), {}},
    {5, Importe(kLQ, Desp(ximardol::Liquidacion::Cuota1UnaPieza)), {}},
    {6, Importe(kLQ, Desp(ximardol::Liquidacion::BaseUnaPieza)), {}},
    {7, Importe(kLQ, Desp(ximardol::Liquidacion::Cuota2UnaPieza)), {}},
    {8, Importe(kLQ, Desp(ximardol::Liquidacion::TipoMedio1UnaPieza)), {}},
    {9, Importe(kLQ, Desp(ximardol::Liquidacion::TipoMedio2UnaPieza)), {}},
    {10, Importe(kLQ, Desp(ximardol::Liquidacion::BaseDosPiezas)), {}},
    {11, Importe(kLQ, Desp(ximardol::Liquidacion::ParteSeparada)), Bytes(kLQ, Desp(ximardol::Liquidacion::CodigoFuenteParteSeparada), 2 * 16)},
    {12, Importe(kLQ, Desp(ximardol::Liquidacion::RestoBase)), {}},
    {13, Importe(kLQ, Desp(ximardol::Liquidacion::ParteSeparada)), {}},
    {14, Importe(kLQ, Desp(ximardol::Liquidacion::Cuota1ParteSeparada)), {}},
    {15, Importe(kLQ, Desp(ximardol::Liquidacion::RestoBase)), {}},
    {16, Importe(kLQ, Desp(ximardol::Liquidacion::Cuota1Resto)), {}},
    {17, Importe(kLQ, Desp(ximardol::Liquidacion::ParteSeparada)), {}},
    {18, Importe(kLQ, Desp(ximardol::Liquidacion::Cuota2ParteSeparada)), {}},
    {19, Importe(kLQ, Desp(ximardol::Liquidacion::RestoBase)), {}},
    {20, Importe(kLQ, Desp(ximardol::Liquidacion::Cuota2Resto)), {}},
    {21, Importe(kLQ, Desp(ximardol::Liquidacion::Cuota1DosPiezas)), {}},
    {22, Importe(kLQ, Desp(ximardol::Liquidacion::Cuota2DosPiezas)), {}},
    {23, Importe(kLQ, Desp(ximardol::Liquidacion::TipoMedio1DosPiezas)), {}},
    {24, Importe(kLQ, Desp(ximardol::Liquidacion::TipoMedio2DosPiezas)), {}},
    {25, Importe(kLQ, Desp(ximardol::Liquidacion::CuotaBaseEspecial17)), {}},
    {26, Importe(kLQ, Desp(ximardol::Liquidacion::CuotaBaseEspecial3)), {}},
    {27, Importe(kLQ, Desp(ximardol::Liquidacion::CuotaBaseEspecial20)), {}},
    {28, Importe(kLQ, Desp(ximardol::Liquidacion::CuotaTotal1)), {}},
    {29, Importe(kLQ, Desp(ximardol::Liquidacion::CuotaTotal2)), {}},
    {30, Importe(kLQ, Desp(ximardol::Liquidacion::CuotaTotal)), {}},
    {31, Importe(kLQ, Desp(ximardol::Liquidacion::DeduccionGrupo1M)), {}},
    {32, Importe(kLQ, Desp(ximardol::Liquidacion::DeduccionClasesABCM)), {}},
    {33, Importe(kLQ, Desp(ximardol::Liquidacion::DeduccionImportes12M3)), {}},
    {34, Importe(kLQ, Desp(ximardol::Liquidacion::DeduccionImportes3M3)), {}},
    {35, Importe(kLQ, Desp(ximardol::Liquidacion::DeduccionImportes4M3)), {}},
    {36, Importe(kLQ, Desp(ximardol::Liquidacion::DeduccionImportes12M4)), {}},
    {37, Importe(kLQ, Desp(ximardol::Liquidacion::DeduccionImportes3M4)), {}},
    {38, Importe(kRS, Desp(ximardol::Resultados::DeduccionM3Quintos)), {}},
    {39, kLugarIdentificacionImpresa, {}},
};

// Page 16 (and 7 of D-101). An amount computed from coded entries or rows carries them as detail; the proportional
// deduction of box 9 and the deduction taken as entered (box 27) carry the joint declaration's amounts behind their
// entries too. The amounts the final difference subtracts and adds (boxes 44 and 45) are the sums of the four
// holder entries behind each (the last eight bytes of a block: the joint declaration's amount of the one the final
// difference adds, unused in the other), which the calculation does not read: the page sums them.
constexpr std::uint32_t kDespResta = Desp(ximardol::Resultados::RestaDiferenciaFinal);
constexpr std::uint32_t kDespSuma = Desp(ximardol::Resultados::SumaDiferenciaFinal);
// Every row that has a detail range is a box that InstanciaDeCasilla maps to a nonzero instance,
// so committing it recalculates.
constexpr SCasillaDatos kCasillasResultados[] = {
    {3, Importe(kRS, Desp(ximardol::Resultados::AdmitidosM4Bloque1)), {}},
    {4, Importe(kRS, Desp(ximardol::Resultados::AdmitidosM4Bloque2)), {}},
    {5, Importe(kRS, Desp(ximardol::Resultados::AdmitidosM4Bloque3)), {}},
    {6, Importe(kRS, Desp(ximardol::Resultados::AdmitidosM4Grupos)), {}},
    {7, Importe(kRS, Desp(ximardol::Resultados::DeduccionProporcional1)), Bytes(kRS, Desp(ximardol::Resultados::CodigoDeduccionProporcional1), 2 * 16)},
    {8, Importe(kRS, Desp(ximardol::Resultados::DeduccionProporcional2)), Bytes(kRS, Desp(ximardol::Resultados::CodigoDeduccionProporcional2), 2 * 24)},
    {9, Importe(kRS, Desp(ximardol::Resultados::DeduccionProporcional3)), Bytes(kRS, Desp(ximardol::Resultados::CodigoDeduccionProporcional3), 6 * 24 + 2 * 8)},
    {10, Importe(kRS, Desp(ximardol::Resultados::SumaDeducciones)), {}},
    {11, Importe(kRS, Desp(ximardol::Resultados::DeduccionesSegundaCuotaA)), {}},
    {12, Importe(kRS, Desp(ximardol::Resultados::DeduccionesSegundaCuotaB)), {}},
    {13, Importe(kRS, Desp(ximardol::Resultados::CuotaLiquida1)), {}},
    {14, Importe(kRS, Desp(ximardol::Resultados::CuotaLiquida2)), {}},
    {15, Importe(kRS, Desp(ximardol::Resultados::CuotaLiquida)), {}},
    {16, Importe(kRS, Desp(ximardol::Resultados::IncrementosCuota1)), Bytes(kRS, Desp(ximardol::Resultados::CodigoIncrementosCuota1), 3 * 16)},
    {17, Importe(kRS, Desp(ximardol::Resultados::IncrementosFilasCuota1)), Bytes(kRS, Desp(ximardol::Resultados::FilasIncrementosCuota1), 3 * 416)},
    {18, Importe(kRS, Desp(ximardol::Resultados::IncrementosAmbasCuotas)), Bytes(kRS, Desp(ximardol::Resultados::CodigoIncrementosAmbasCuotas), 3 * 16)},
    {19, Importe(kRS, Desp(ximardol::Resultados::IncrementosFilasAmbasCuotas)), Bytes(kRS, Desp(ximardol::Resultados::FilasIncrementosAmbasCuotas), 3 * 416)},
    {20, Importe(kRS, Desp(ximardol::Resultados::IncrementosCuota2)), Bytes(kRS, Desp(ximardol::Resultados::CodigoIncrementosCuota2), 3 * 16)},
    {21, Importe(kRS, Desp(ximardol::Resultados::IncrementosFilasCuota2)), Bytes(kRS, Desp(ximardol::Resultados::FilasIncrementosCuota2), 3 * 416)},
    {22, Importe(kRS, Desp(ximardol::Resultados::ResultadoCuota1)), {}},
    {23, Importe(kRS, Desp(ximardol::Resultados::ResultadoCuota2)), {}},
    {24, Importe(kRS, Desp(ximardol::Resultados::ResultadoCuota)), {}},
    {25, Importe(kRS, Desp(ximardol::Resultados::AdmitidosM5)), {}},
    {26, Importe(kRS, Desp(ximardol::Resultados::DeduccionFilasTipo)), Bytes(kRS, Desp(ximardol::Resultados::FilasTipo), 3 * 32)},
    {27, Importe(kRS, Desp(ximardol::Resultados::DeduccionComoEntrada)), Bytes(kRS, Desp(ximardol::Resultados::CodigoDeduccionComoEntrada), 2 * 16 + 8)},
    {28, Importe(kRS, Desp(ximardol::Resultados::DeduccionApartadoE4)), {}},
    {29, Importe(kRS, Desp(ximardol::Resultados::Deduccion10PorCiento)), Bytes(kRS, Desp(ximardol::Resultados::CodigoDeduccion10PorCiento), 3 * 16)},
    {30, Importe(kRS, Desp(ximardol::Resultados::DeduccionFilas72)), Bytes(kRS, Desp(ximardol::Resultados::Filas72), 3 * 72)},
    {31, Importe(kRS, Desp(ximardol::Resultados::TotalTrasDeducciones)), {}},
    {32, Importe(kRS, Desp(ximardol::Resultados::ImportesTrabajo)), {}},
    {33, Importe(kRS, Desp(ximardol::Resultados::ImportesCapitalMobiliario)), {}},
    {34, Importe(kRS, Desp(ximardol::Resultados::ImportesEntradas)), Bytes(kRS, Desp(ximardol::Resultados::CodigoPagosVarios), 5 * 24)},
    {35, Importe(kRS, Desp(ximardol::Resultados::PagosA)), Bytes(kRS, Desp(ximardol::Resultados::CodigoPagosA), 2 * 16)},
    {36, Importe(kRS, Desp(ximardol::Resultados::PagosB)), Bytes(kRS, Desp(ximardol::Resultados::CodigoPagosB), 2 * 16)},
    {37, Importe(kRS, Desp(ximardol::Resultados::RetencionesF1)), {}},
    {38, Importe(kRS, Desp(ximardol::Resultados::LimitesApartadoE2)), {}},
    {39, Importe(kRS, Desp(ximardol::Resultados::ExcesosApartadoE2)), {}},
    {40, Importe(kRS, Desp(ximardol::Resultados::PagosApartadoE4)), {}},
    {41, Importe(kRS, Desp(ximardol::Resultados::PagosC)), Bytes(kRS, Desp(ximardol::Resultados::CodigoPagosC), 2 * 16)},
    {42, Importe(kRS, Desp(ximardol::Resultados::TotalPagos)), {}},
    {43, Importe(kRS, Desp(ximardol::Resultados::ResultadoTrasPagos)), {}},
    // Typed amounts of the person shown: no detail behind them.
    {44, Importe(kRS, kDespResta), {}},
    {45, Importe(kRS, kDespSuma), {}},
    {46, Importe(kRS, Desp(ximardol::Resultados::DiferenciaFinal)), {}},
    {47, kLugarIdentificacionImpresa, {}},
};

// Page 13 of D-100 and 5 of D-101: section N, as the calculation library lays it out. A deduction carries the
// entries it is computed from as detail (docs/DETALLES_CASILLAS.md says which dialog opens on each).
constexpr SCasillaDatos kCasillasORD013[] = {
    {3, Importe(kN, Desp(ximardol::ApartadoN::Comunidad4Mayores)), {}},
    {4, Importe(kN, Desp(ximardol::ApartadoN::Comunidad4DeduccionEdad)), {}},
    {5, Importe(kN, Desp(ximardol::ApartadoN::Comunidad4Descendientes)), {}},
    {6, Importe(kN, Desp(ximardol::ApartadoN::Comunidad4DeduccionDescendientes)), {EnArea(ximardol::ApartadoN::Comunidad4DescendientesComunes), 48}},
    {7, Importe(kN, Desp(ximardol::ApartadoN::Comunidad4DeduccionImportes)), {EnArea(ximardol::ApartadoN::Comunidad4ImporteA), 24}},
    {8, Importe(kN, Desp(ximardol::ApartadoN::Comunidad4DeduccionEntradas)), {EnArea(ximardol::ApartadoN::Comunidad4CodigoEntrada), 5 * 16}},
    {9, Importe(kN, Desp(ximardol::ApartadoN::Comunidad4Deduccion25)), {EnArea(ximardol::ApartadoN::Comunidad4CodigoBase), 2 * 32}},
    {10, Importe(kN, Desp(ximardol::ApartadoN::Comunidad4Total)), {}},
    {11, Importe(kN, Desp(ximardol::ApartadoN::Comunidad8ImporteFijo)), {EnArea(ximardol::ApartadoN::Comunidad8Aplica), 16}},
    {12, Importe(kN, Desp(ximardol::ApartadoN::Comunidad8Unidades)), {}},
    {13, Importe(kN, Desp(ximardol::ApartadoN::Comunidad8ImporteUnidades)), {EnArea(ximardol::ApartadoN::Comunidad8Aplica), 16}},
    {14, Importe(kN, Desp(ximardol::ApartadoN::Comunidad8Descendientes)), {}},
    {15, Importe(kN, Desp(ximardol::ApartadoN::Comunidad8DeduccionDescendientes)), {EnArea(ximardol::ApartadoN::Comunidad8ClasesComunes), 3 * 40}},
    {16, Importe(kN, Desp(ximardol::ApartadoN::Comunidad8Total1)), {}},
    {17, Importe(kN, Desp(ximardol::ApartadoN::Comunidad8DeduccionA)), {EnArea(ximardol::ApartadoN::Comunidad8CodigoEntradaA), 3 * 16}},
    {18, Importe(kN, Desp(ximardol::ApartadoN::Comunidad8DeduccionB)), {EnArea(ximardol::ApartadoN::Comunidad8CodigoEntradaB), 3 * 16}},
    {19, Importe(kN, Desp(ximardol::ApartadoN::Comunidad8Total2)), {}},
    {20, Importe(kN, Desp(ximardol::ApartadoN::Comunidad9Descendientes)), {}},
    {21, Importe(kN, Desp(ximardol::ApartadoN::Comunidad9DeduccionDescendientes)), {EnArea(ximardol::ApartadoN::Comunidad9DescendientesComunes), 24}},
    {22, Importe(kN, Desp(ximardol::ApartadoN::Comunidad11Descendientes)), {}},
    {23, Importe(kN, Desp(ximardol::ApartadoN::Comunidad11DeduccionDescendientes)), {EnArea(ximardol::ApartadoN::Comunidad11ClasesComunes), 3 * 40}},
    {24, Importe(kN, Desp(ximardol::ApartadoN::Comunidad12Descendientes1)), {}},
    {25, Importe(kN, Desp(ximardol::ApartadoN::Comunidad12Deduccion1)), {EnArea(ximardol::ApartadoN::Comunidad12Comunes1), 24}},
    {26, Importe(kN, Desp(ximardol::ApartadoN::Comunidad12Descendientes2)), {}},
    {27, Importe(kN, Desp(ximardol::ApartadoN::Comunidad12Deduccion2)), {EnArea(ximardol::ApartadoN::Comunidad12Comunes2), 24}},
    {28, Importe(kN, Desp(ximardol::ApartadoN::Comunidad12Total)), {}},
    {29, Importe(kN, Desp(ximardol::ApartadoN::Comunidad12DeduccionEntradas)), {EnArea(ximardol::ApartadoN::Comunidad12CodigoEntrada), 3 * 16}},
    {30, Importe(kN, Desp(ximardol::ApartadoN::Comunidad16DeduccionY)), {EnArea(ximardol::ApartadoN::Comunidad16CodigoEntradaY), 3 * 16}},
    {31, Importe(kN, Desp(ximardol::ApartadoN::Comunidad16DeduccionW)), {EnArea(ximardol::ApartadoN::Comunidad16CodigoEntradaW), 3 * 16}},
    {32, Importe(kN, Desp(ximardol::ApartadoN::Comunidad16Total)), {}},
    {33, Importe(kN, Desp(ximardol::ApartadoN::Comunidad13DeduccionT)), {EnArea(ximardol::ApartadoN::Comunidad13CodigoEntradaT), 3 * 16}},
    {34, Importe(kN, Desp(ximardol::ApartadoN::Comunidad13DeduccionS)), {EnArea(ximardol::ApartadoN::Comunidad13CodigoEntradaS), 3 * 16}},
    {35, Importe(kN, Desp(ximardol::ApartadoN::Comunidad13Total)), {}},
    {36, Importe(kN, Desp(ximardol::ApartadoN::Comunidad13DeduccionV)), {EnArea(ximardol::ApartadoN::Comunidad13CodigoEntradaV), 3 * 16}},
    {37, Importe(kN, Desp(ximardol::ApartadoN::Comunidad17Descendientes)), {}},
    {38, Importe(kN, Desp(ximardol::ApartadoN::Comunidad17DeduccionDescendientes)), {EnArea(ximardol::ApartadoN::Comunidad17DescendientesComunes), 24}},
    {39, Importe(kN, Desp(ximardol::ApartadoN::Comunidad17Mayores)), {}},
    {40, Importe(kN, Desp(ximardol::ApartadoN::Comunidad17DeduccionMayores)), {EnArea(ximardol::ApartadoN::Comunidad17PideMayoresDeclarante), 2}},
    {41, Importe(kN, Desp(ximardol::ApartadoN::Comunidad17DeduccionJovenes)), {EnArea(ximardol::ApartadoN::Comunidad17CodigoEntradaJovenes), 3 * 16}},
    {42, Importe(kN, Desp(ximardol::ApartadoN::Comunidad17DeduccionFija)), {EnArea(ximardol::ApartadoN::Comunidad17PideFijaDeclarante), 2}},
    {43, Importe(kN, Desp(ximardol::ApartadoN::Comunidad17Deduccion20)), {EnArea(ximardol::ApartadoN::Comunidad17CodigoEntrada20), 3 * 16}},
    {44, Importe(kN, Desp(ximardol::ApartadoN::Comunidad17Deduccion10)), {EnArea(ximardol::ApartadoN::Comunidad17CodigoEntrada10), 3 * 16}},
    {45, Importe(kN, Desp(ximardol::ApartadoN::Comunidad17Deduccion5)), {EnArea(ximardol::ApartadoN::Comunidad17CodigoEntrada5), 3 * 16}},
    {46, Importe(kN, Desp(ximardol::ApartadoN::Comunidad17Total)), {}},
    {47, Importe(kN, Desp(ximardol::ApartadoN::Comunidad17DeduccionBases)), {EnArea(ximardol::ApartadoN::Comunidad17CodigoEntradaBases), 3 * 16}},
    {48, kLugarIdentificacionImpresa, {}},
};

// The groups of page 13 by code.
struct SGrupoCodigo {
  // Compared byte for byte with two-byte codes in the family data, so it must have exactly two
  // characters.
  std::string_view codigo;
  // Unused slots are zero-initialised; every loop over them skips 0, and group "17" fills all
  // eight.
  int casillas[8];
};
// Each box is listed in at most one group. Boxes that are in no group, such as 3, 5, 10 or 12,
// keep the read-only state the base binding gives them.
constexpr SGrupoCodigo kGruposN[] = {
    {"04", {6, 7, 8, 9}},
    {"08", {11, 13, 15, 17, 18}},
    {"09", {21}},
    {"11", {23}},
    {"12", {25, 27, 29}},
    {"16", {30, 31}},
    {"13", {33, 34, 36}},
    {"17", {38, 40, 41, 42, 43, 44, 45, 47}},
};

// The boxes of the results page that hold the amounts the final difference subtracts and adds.
constexpr int kCasillaResta = 44;
constexpr int kCasillaSuma = 45;

}  // namespace

bool TieneMarcaDiferencia(const DatosRenta& datos, int sujeto) {
  // Subjects outside 1..kNumeroSujetos, including the family unit, never carry a mark.
  if (sujeto < 1 || sujeto > kNumeroSujetos) return false;
  const auto p = static_cast<std::size_t>(sujeto - 1);
  // A mark is a byte of exactly 1 in either array; subject 2, for example, reads the bytes at
  // kDespMarcaDiferenciaA + 1 and kDespMarcaDiferenciaB + 1.
  return datos.Identificacion.octetos[kDespMarcaDiferenciaA + p] == 1 ||
         datos.Identificacion.octetos[kDespMarcaDiferenciaB + p] == 1;
}

// ---- the box array bound by a table ----

void CControlesFijos::PonerDatos(DatosRenta* datos, SCabeceraPagina cabecera) {
  // Only stores the pointer and header; nothing is bound until Enlazar runs.
  m_pDatos = datos;
  m_cabecera = cabecera;
}

void CControlesFijos::TomarDocumento() { TomarDocumentoRenta(*this, m_pDatos, m_cabecera); }

int CControlesFijos::Sujeto() {
  // Any subject outside 1..kNumeroSujetos is treated as the family unit.
  const std::int32_t sujeto = marco::DameSujetoActual();
  return sujeto >= 1 && sujeto <= kNumeroSujetos ? sujeto : marco::kSujetoUnidadFamiliar;
}

void CControlesFijos::Enlazar(int liberarAntes) {
  if (liberarAntes != 0) LiberarEnlaces();
  TomarDocumento();
  // Every box is unbound here whatever liberarAntes says, so boxes that are not in the table end
  // up with no binding.
  for (int i = 0; i < NumeroCampos(); ++i) EnlazarCasilla(Campo(i), nullptr, 0);
  // Without data, the boxes stay unbound after the loop above.
  if (m_pDatos != nullptr) {
    EnlazarCasilla(CampoDeNumero(m_diseno.casillaNif), m_cabecera.nif, kAnchoCabeceraNif);
    EnlazarCasilla(CampoDeNumero(m_diseno.casillaNombre), m_cabecera.nombre, kAnchoCabeceraTexto);
    // A design with casillaEjemplar 0 has no copy box to bind.
    if (m_diseno.casillaEjemplar != 0) {
      EnlazarCasilla(CampoDeNumero(m_diseno.casillaEjemplar), m_cabecera.ejemplar, kAnchoCabeceraTexto);
    }
    EnlazarCasillasDatos(*this, m_diseno.casillas, *m_pDatos);
  }
  // Called after binding so that derived controls can update their per-box state; the results
  // controls use it to open or close boxes 44 and 45.
  AvisoCampo(0);
}

void CControlesFijos::LiberarEnlaces() {
  for (int i = 0; i < NumeroCampos(); ++i) EnlazarCasilla(Campo(i), nullptr, 0);
}

// Rebinding is the refresh: the boxes reread the current bytes of the bound places.
void CControlesFijos::Refrescar() { Enlazar(0); }

int CControlesFijos::CalcularLiquidacion(int instancia) {
  // Without data nothing runs and 0 is returned; otherwise 1 is returned whatever the library did.
  if (m_pDatos == nullptr) return 0;
  DatosRenta& d = *m_pDatos;
  m_pFunciones->LI3(&d.Resultados, &d.ApartadoF1, &d.Liquidacion, &d.BaseImponible, &d.ApartadoG, &d.RendTrabajo,
                    &d.RendCapInmobiliario, &d.RendCapMobiliario, &d.ApartadoD1, &d.ApartadoD2, &d.ApartadoD4,
                    &d.ApartadoD5, &d.Identificacion, instancia);
  return 1;
}

// ---- liquidation ----

CControlesLiquidacion::CControlesLiquidacion() : CControlesFijos({kCasillasLiquidacion, 1, 2, kCasillas}) {}

void CControlesLiquidacion::Enlazar(int liberarAntes) {
  CControlesFijos::Enlazar(liberarAntes);
  // The average rates of the state and the regional scale (605, 606; 620, 621 for the base taxed in two parts):
  // the law states them with two decimals, and the library keeps two.
  for (const int numero : {8, 9, 23, 24}) {
    // Applied after every binding, because the base Enlazar rebinds these boxes each time.
    if (marco::CCampo* campo = CampoDeNumero(numero)) campo->Opcion = campo->Decimales;
  }
}

int CControlesLiquidacion::CalcularCasilla(int numero) {
  // Only boxes 3 and 11, the two with detail behind them, start a calculation; the boxes are
  // rebound only when it ran.
  if (numero != 3 && numero != 11) return 0;
  const int calculado = CalcularLiquidacion(6);
  if (calculado != 0) Refrescar();
  return calculado;
}

// ---- results ----

CControlesResultados::CControlesResultados() : CControlesFijos({kCasillasResultados, 1, 2, kCasillas}) {}

// Returns the instance passed to the library for a box, 0 for boxes that do not calculate: exactly
// the rows of kCasillasResultados that carry detail get a nonzero value.
int CControlesResultados::InstanciaDeCasilla(int numero) {
  switch (numero) {
    case 7: case 8: case 9:
      return 2;
    case 16: case 17: case 18: case 19: case 20: case 21: case 26: case 27: case 29: case 30:
      return 4;
    case 34: case 35: case 36: case 41:
      return 5;
    default:
      return 0;
  }
}

int CControlesResultados::CalcularCasilla(int numero) {
  const int instancia = InstanciaDeCasilla(numero);
  if (instancia == 0) return 0;
  const int calculado = CalcularLiquidacion(instancia);
  if (calculado != 0) Refrescar();
  return calculado;
}

void CControlesResultados::AvisoCampo(int /*numero*/) {
  // Without data, or without a difference mark for the current subject, both boxes are read-only
  // and unmarked; with a mark they become editable and get Marca 1.
  const bool abiertas = Datos() != nullptr && TieneMarcaDiferencia(*Datos(), Sujeto());
  for (const int numero : {kCasillaResta, kCasillaSuma}) {
    marco::CCampo* campo = CampoDeNumero(numero);
    if (campo == nullptr) continue;
    PonerSoloLectura(campo, !abiertas);
    campo->Marca = abiertas ? 1 : 0;
  }
}

// ---- regional deductions ----

CControlesORD013::CControlesORD013() : CControlesFijos({kCasillasORD013, 1, 2, kCasillas}) {}

bool CControlesORD013::HayCodigo(std::string_view codigo) const {
  // No data, or a code that is not exactly two characters, counts as absent.
  if (Datos() == nullptr || codigo.size() != 2) return false;
  const unsigned char* familia = Datos()->DatosFamilia.octetos;
  // The code is present when it matches the two bytes at any of the family data's code offsets.
  for (const std::size_t desp : kDespCodigosComunidad) {
    if (std::memcmp(familia + desp, codigo.data(), 2) == 0) return true;
  }
  return false;
}

std::string_view CControlesORD013::CodigoDeCasilla(int numero) {
  for (const SGrupoCodigo& g : kGruposN) {
    for (const int n : g.casillas) {
      // Skipping zero slots keeps box number 0 from matching the padding of a group; the first
      // group that lists the box gives its code.
      if (n != 0 && n == numero) return g.codigo;
    }
  }
  return {};
}

void CControlesORD013::Enlazar(int liberarAntes) {
  CControlesFijos::Enlazar(liberarAntes);
  // After the base binding, each group's boxes are made read-only unless the family data carries
  // its code.
  for (const SGrupoCodigo& g : kGruposN) {
    const bool abierto = HayCodigo(g.codigo);
    for (const int n : g.casillas) {
      if (n != 0) PonerSoloLectura(CampoDeNumero(n), !abierto);
    }
  }
}

int CControlesORD013::CalcularCasilla(int numero) {
  // Only box 4 and boxes of a code group run section N; the library is called with 0 and the
  // method reports 1 whatever it did.
  if (Datos() == nullptr || (numero != 4 && CodigoDeCasilla(numero).empty())) return 0;
  DatosRenta& d = *Datos();
  Funciones().N(&d.ApartadoN, &d.DatosFamilia, &d.BaseImponible, &d.Liquidacion, &d.ApartadoG, &d.ApartadoM,
                &d.ApartadoD1, &d.ApartadoD2, &d.ApartadoD4, &d.ApartadoD5, &d.ApartadoK, &d.ApartadoI, &d.ApartadoH,
                &d.Resultados, 0);
  return 1;
}

// ---- views ----

wxIMPLEMENT_ABSTRACT_CLASS(CVistaLiquidacion, CRentaVista);
wxIMPLEMENT_ABSTRACT_CLASS(CVistaResultados, CRentaVista);
wxIMPLEMENT_ABSTRACT_CLASS(CVistaDeduccionesAutonomicas, CRentaVista);
// The three concrete page classes are dynamic, so wxWidgets can create them from their class info;
// each derives from one of the abstract views above.
wxIMPLEMENT_DYNAMIC_CLASS(SIM005, CVistaDeduccionesAutonomicas);
wxIMPLEMENT_DYNAMIC_CLASS(SIM006, CVistaLiquidacion);
wxIMPLEMENT_DYNAMIC_CLASS(SIM007, CVistaResultados);

namespace {

// After a committed box that calculated: the whole recalculation (every view gets hint 1).
void RecalcularDeclaracion(CRentaVista& vista) {
  // With no document the call does nothing.
  if (CRentaDoc* documento = vista.DameDocumentoRenta()) documento->Calcular();
}

}  // namespace

CVistaLiquidacion::CVistaLiquidacion() { PonerControles(std::make_unique<CControlesLiquidacion>()); }

CControlesLiquidacion* CVistaLiquidacion::Controles() const {
  // The static cast holds because the constructor installs CControlesLiquidacion.
  return static_cast<CControlesLiquidacion*>(DameControles());
}

int CVistaLiquidacion::Recalcular(int numero) {
  // When the box calculated, the whole declaration is calculated before the boxes are rebound,
  // then the document is marked modified; otherwise nothing changes.
  if (Controles()->CalcularCasilla(numero) != 0) {
    RecalcularDeclaracion(*this);
    RefrescarControles();
    MarcarDocumentoModificado();
  }
  return 0;
}

int CVistaLiquidacion::ComprobarCampo(int /*numero*/) {
  // Every box is accepted: the page only rebinds and tells the value views.
  RefrescarControles();
  ActualizarVistasValores();
  return 1;
}

void CVistaLiquidacion::RefrescarControles() {
  // The controls rebind first, then the base refresh runs on the new bindings.
  Controles()->Refrescar();
  CRentaVista::RefrescarControles();
}

CVistaResultados::CVistaResultados() { PonerControles(std::make_unique<CControlesResultados>()); }

CControlesResultados* CVistaResultados::Controles() const {
  // The static cast holds because the constructor installs CControlesResultados.
  return static_cast<CControlesResultados*>(DameControles());
}

int CVistaResultados::Recalcular(int numero) {
  if (Controles()->CalcularCasilla(numero) != 0) {
    RecalcularDeclaracion(*this);
    RefrescarControles();
    MarcarDocumentoModificado();
  }
  return 0;
}

int CVistaResultados::ComprobarCampo(int numero) {
  // Boxes 44 and 45 are typed amounts that no box calculation covers, so committing them
  // calculates the whole declaration.
  if (numero == kCasillaResta || numero == kCasillaSuma) RecalcularDeclaracion(*this);
  RefrescarControles();
  ActualizarVistasValores();
  return 1;
}

void CVistaResultados::RefrescarControles() {
  // Sets the open state of boxes 44 and 45 before rebinding; Refrescar's Enlazar calls
  // AvisoCampo(0) again after binding.
  Controles()->AvisoCampo(0);
  Controles()->Refrescar();
  CRentaVista::RefrescarControles();
}

CVistaDeduccionesAutonomicas::CVistaDeduccionesAutonomicas() { PonerControles(std::make_unique<CControlesORD013>()); }

CControlesORD013* CVistaDeduccionesAutonomicas::Controles() const {
  // The static cast holds because the constructor installs CControlesORD013.
  return static_cast<CControlesORD013*>(DameControles());
}

int CVistaDeduccionesAutonomicas::Recalcular(int numero) {
  // Box 4 runs the section only when its value is checked.
  const int calculado = numero != 4 ? Controles()->CalcularCasilla(numero) : 0;
  // Unlike the other two views, the refresh and the modified mark happen even when no box
  // calculated.
  if (calculado != 0) RecalcularDeclaracion(*this);
  RefrescarControles();
  MarcarDocumentoModificado();
  return calculado;
}

int CVistaDeduccionesAutonomicas::ComprobarCampo(int numero) {
  // Box 4 calculates here, on its check, not in Recalcular.
  if (numero == 4 && Controles()->CalcularCasilla(numero) != 0) RecalcularDeclaracion(*this);
  RefrescarControles();
  MarcarDocumentoModificado();
  return 1;
}

void CVistaDeduccionesAutonomicas::ConfirmarCampoActivo() {
  CRentaVista::ConfirmarCampoActivo();
  // Rebinds after the commit so the boxes and their read-only states follow the stored data.
  RefrescarControles();
}

void CVistaDeduccionesAutonomicas::RefrescarControles() {
  Controles()->Refrescar();
  CRentaVista::RefrescarControles();
}

}  // namespace renta
