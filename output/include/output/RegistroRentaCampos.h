// Where the income-tax bar-code record reads the declaration: offsets counted from the start of DatosRenta, and
// the layouts of the rows its filters copy. Per-person sources move with the person p (1 family unit ... 5 second
// child) by the stride given beside them; slot p of a per-member array of five doubles lies 8 × (p − 1) further.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ximardol.h"
#include "ximardol/bloques/RegApartadoD1.h"
#include "ximardol/bloques/RegApartadoD2.h"
#include "ximardol/bloques/RegApartadoD3.h"
#include "ximardol/bloques/RegApartadoD4.h"
#include "ximardol/bloques/RegApartadoD5.h"
#include "ximardol/bloques/RegApartadoM4.h"
#include "ximardol/bloques/RegApartadoN.h"
#include "ximardol/bloques/RegBaseImponible.h"
#include "ximardol/bloques/RegDatosFamilia.h"
#include "ximardol/bloques/RegIdentificacion.h"
#include "ximardol/bloques/RegLiquidacion.h"
#include "ximardol/bloques/RegResultados.h"

namespace salida::registro_renta {

// ---- the blocks the record reads ----

inline constexpr std::size_t kDatosFamilia = offsetof(DatosRenta, DatosFamilia);
// Each block's start inside DatosRenta. Constants built with Desp count from the start of their
// own block and need that block's constant added. Constants built with EnArea are already
// data-area offsets.
inline constexpr std::size_t kIdentificacion = offsetof(DatosRenta, Identificacion);
inline constexpr std::size_t kApartadoD1 = offsetof(DatosRenta, ApartadoD1);
inline constexpr std::size_t kApartadoD2 = offsetof(DatosRenta, ApartadoD2);
inline constexpr std::size_t kApartadoD3 = offsetof(DatosRenta, ApartadoD3);
inline constexpr std::size_t kApartadoD4 = offsetof(DatosRenta, ApartadoD4);
inline constexpr std::size_t kApartadoD5 = offsetof(DatosRenta, ApartadoD5);
inline constexpr std::size_t kApartadoM4 = offsetof(DatosRenta, ApartadoM4);
inline constexpr std::size_t kApartadoN = offsetof(DatosRenta, ApartadoN);
// kBaseImponible, kLiquidacion and kResultados are the block starts that kTramos names, run by
// run, as STramoImportes::bloque.
inline constexpr std::size_t kBaseImponible = offsetof(DatosRenta, BaseImponible);
inline constexpr std::size_t kLiquidacion = offsetof(DatosRenta, Liquidacion);
inline constexpr std::size_t kResultados = offsetof(DatosRenta, Resultados);

// A double is 8 bytes, so slot p of a per-member array lies kSlot × (p − 1) bytes further. Person
// 1 reads slot 0, and the second child (p = 5) reads bytes 32 to 39, the last of the array's 40.
inline constexpr std::size_t kSlot = 8;  // one double of a per-member array

// ---- header and identification (data-area offsets; width, then the per-person stride) ----

namespace ident = ximardol::Identificacion;
// Unlike the fields below, these two header codes have no stride beside them, so they are read
// from one place whatever the person.
inline constexpr std::size_t kCabecera1002 = EnArea(ident::CodigoDelegacion);      // 2 characters
inline constexpr std::size_t kCabecera1022 = EnArea(ident::CodigoAdministracion);  // 3 characters
// A per-person field pairs a data-area offset with its stride, and person p reads at offset +
// stride × (p − 1). For p = 3 the printed identification lies at kIdentificacionImpresa + 2 ×
// kPasoIdentificacionImpresa. The stride comes from the field's own descriptor, so it follows the
// block's layout.
inline constexpr std::size_t kIdentificacionImpresa = EnArea(ident::IdentificacionImpresa),
                             kPasoIdentificacionImpresa = ident::IdentificacionImpresa.paso;
inline constexpr std::size_t kReferencia = EnArea(ident::Referencia), kPasoReferencia = ident::Referencia.paso;
inline constexpr std::size_t kNif = EnArea(ident::Nif), kPasoNif = ident::Nif.paso;
// Reference, NIF and first surname follow the same offset-plus-stride rule.
inline constexpr std::size_t kApellido = EnArea(ident::Apellido1), kPasoApellido = ident::Apellido1.paso;
// Four one-byte choices of the person (value 1), written as "1" to "4": the marital status.
inline constexpr std::array<std::size_t, 4> kOpciones = {
    EnArea(ident::EstadoCivilSoltero), EnArea(ident::EstadoCivilViudo), EnArea(ident::EstadoCivilCasado),
    EnArea(ident::EstadoCivilDivorciado)};
// The source is the person's birth year in the identification block, moved per person by
// kPasoCodigo1693.
inline constexpr std::size_t kCodigo1693 = EnArea(ident::AnioNacimiento), kPasoCodigo1693 = ident::AnioNacimiento.paso;
// blanks and NULs written as "0"
inline constexpr std::size_t kTexto1760 = EnArea(ident::Telefono), kPasoTexto1760 = ident::Telefono.paso;
// The spouse's NIF and first surname, and the spouse's birth year below, are per-person sources
// like the declarant's. Each moves by its own stride.
inline constexpr std::size_t kTexto1815 = EnArea(ident::NifConyuge), kPasoTexto1815 = ident::NifConyuge.paso;
inline constexpr std::size_t kApellidoSegundo = EnArea(ident::Apellido1Conyuge),
                             kPasoApellidoSegundo = ident::Apellido1Conyuge.paso;
inline constexpr std::size_t kNumero2430 = EnArea(ident::AnioNacimientoConyuge),
                             kPasoNumero2430 = ident::AnioNacimientoConyuge.paso;
// Two mark texts of the person ("x"), written as "1" and "2": the kind of taxation.
inline constexpr std::size_t kMarcaX1 = EnArea(ident::TributacionIndividual),
                             kMarcaX2 = EnArea(ident::TributacionConjunta);
// Disability degrees (doubles) in RegDatosFamilia: declarant, spouse, first child, second child.
inline constexpr std::array<std::size_t, 4> kGrados = {
    Desp(ximardol::DatosFamilia::GradoMinusvalia, 0), Desp(ximardol::DatosFamilia::GradoMinusvalia, 1),
    Desp(ximardol::DatosFamilia::GradoMinusvalia, 2), Desp(ximardol::DatosFamilia::GradoMinusvalia, 3)};

// ---- family rows ----

inline constexpr std::size_t kFamilia1 = EnArea(ximardol::Identificacion::Descendientes);
// The descendants table starts at kFamilia1 in the data area and holds kFilasFamilia1 rows of
// kBytesFamilia1 bytes. Row r therefore starts at kFamilia1 + r × kBytesFamilia1, so row 2 lies
// two row widths in.
inline constexpr std::size_t kFilasFamilia1 = ximardol::Identificacion::Descendientes.cuantas;
inline constexpr std::size_t kBytesFamilia1 = ximardol::Identificacion::Descendientes.paso;
// The ascendants table is walked the same way, with its own start, row count and row width. Its
// rows are reached with the kFila offsets below.
inline constexpr std::size_t kFamilia2 = EnArea(ximardol::Identificacion::Ascendientes);
inline constexpr std::size_t kFilasFamilia2 = ximardol::Identificacion::Ascendientes.cuantas;
inline constexpr std::size_t kBytesFamilia2 = ximardol::Identificacion::Ascendientes.paso;
// Both tables lay out the first fields alike.
inline constexpr std::size_t kFilaNif = ximardol::EnFila(ident::Descendientes, ident::DescendienteNif);  // 9 characters
// The kFila constants count from the start of a row, so a field of row r lies at the table's start
// + r × row width + the kFila offset.
inline constexpr std::size_t kFilaNombre = ximardol::EnFila(ident::Descendientes, ident::DescendienteNombre);  // 33
inline constexpr std::size_t kFilaAnio =
    ximardol::EnFila(ident::Descendientes, ident::DescendienteAnioNacimiento);  // 4 characters, a year
// The grade here is a double inside each family row. The declarant's and spouse's grades come from
// RegDatosFamilia through kGrados.
inline constexpr std::size_t kFilaGrado = ximardol::EnFila(ident::Descendientes, ident::DescendienteGrado);  // double
// five person markers, one per person code
inline constexpr std::size_t kFilaMarcas = ximardol::EnFila(ident::Descendientes, ident::DescendienteVinculoUnidad);
// One set of row offsets serves both family tables. The build stops if any shared field moves in
// only one of them, which keeps readers that take rows from either table correct.
static_assert(kFilaNif == ximardol::EnFila(ident::Ascendientes, ident::AscendienteNif) &&
              kFilaNombre == ximardol::EnFila(ident::Ascendientes, ident::AscendienteNombre) &&
              kFilaAnio == ximardol::EnFila(ident::Ascendientes, ident::AscendienteAnioNacimiento) &&
              kFilaGrado == ximardol::EnFila(ident::Ascendientes, ident::AscendienteGrado) &&
              kFilaMarcas == ximardol::EnFila(ident::Ascendientes, ident::AscendienteVinculoUnidad));
// This offset and the two exclusions below are taken from the descendants table only and are not
// checked against the ascendants layout, so they must be used on kFamilia1 rows only.
inline constexpr std::size_t kFilaClase = ximardol::EnFila(ident::Descendientes, ident::DescendienteClase);  // first
inline constexpr std::size_t kFilaExclusion1 =
    ximardol::EnFila(ident::Descendientes, ident::DescendienteExclusion1);  // first table
inline constexpr std::size_t kFilaExclusion2 =
    ximardol::EnFila(ident::Descendientes, ident::DescendienteExclusion2);  // first table
// second table, double
inline constexpr std::size_t kFilaPersonas = ximardol::EnFila(ident::Ascendientes, ident::AscendientePersonas);
inline constexpr long kAnioLimiteFamilia = 1982;

// ---- codes and flags ----

inline constexpr std::size_t kCodigoComunidad = Desp(ximardol::DatosFamilia::CodigoComunidad);  // in RegDatosFamilia
// The community code lies in RegDatosFamilia, so person p reads at kDatosFamilia +
// kCodigoComunidad + kPasoCodigoComunidad × (p − 1).
inline constexpr std::size_t kPasoCodigoComunidad = ximardol::DatosFamilia::CodigoComunidad.paso;
// The tax allocation and the two marks of the final difference, one byte per person.
inline constexpr std::array<std::size_t, 4> kMarcas3026 = {
    EnArea(ximardol::Identificacion::AsignacionIglesia), EnArea(ximardol::Identificacion::AsignacionFinesSociales),
    EnArea(ximardol::Identificacion::MarcaDiferenciaA), EnArea(ximardol::Identificacion::MarcaDiferenciaB)};
// In RegResultados, one byte per person: a refund without an account.
inline constexpr std::size_t kMarcaResultados = Desp(ximardol::Resultados::MarcaDevolucionSinCuenta);
// Fields 40-43: two alternative sources chosen by a byte each (the refund's account, the payment's account), the
// last text shared (the refund account's number).
inline constexpr std::size_t kEleccionA = Desp(ximardol::Resultados::MarcaDevolucionCuenta),
                             kEleccionB = Desp(ximardol::Resultados::MarcaPrimerImporteDomiciliado);
// Index i of kTextosA pairs with kAnchosTextos[i]: bank, branch and control digits of the refund
// account. The byte at kEleccionA decides whether these texts are the source.
inline constexpr std::array<std::size_t, 3> kTextosA = {Desp(ximardol::Resultados::BancoCuentaDevolucion),
                                                        Desp(ximardol::Resultados::SucursalCuentaDevolucion),
                                                        Desp(ximardol::Resultados::ControlCuentaDevolucion)};
// This array is in the same order as kTextosA, so the byte at kEleccionB only swaps which array
// supplies the three texts, and the widths stay the same.
inline constexpr std::array<std::size_t, 3> kTextosB = {Desp(ximardol::Resultados::BancoCuentaIngreso),
                                                        Desp(ximardol::Resultados::SucursalCuentaIngreso),
                                                        Desp(ximardol::Resultados::ControlCuentaIngreso)};
// 4 + 4 + 2 = 10 characters. With the 10 of kTextoComun, fields 40-43 take 20 characters of the
// record.
inline constexpr std::array<int, 3> kAnchosTextos = {4, 4, 2};
inline constexpr std::size_t kTextoComun = Desp(ximardol::Resultados::NumeroCuentaDevolucion);  // 10 characters
// This width is a literal, like kAnchosTextos, and is not taken from the refund account field.
inline constexpr std::size_t kAnchoTextoComun = 10;

// ---- amounts ----

enum class EClaseTramo : std::uint8_t {
  // The run writes cuenta amounts, one per listed offset. Each amount is slot p of the double
  // array at bloque + offset.
  Slots,        // slot p of each listed array
  // This kind has no source: the run's bloque and offsets are never read, which is why its entry
  // in kTramos has block 0 and no offsets.
  Cero,         // one amount of 0
  // The offsets come in pairs and cuenta counts the pairs. Amount k is slot p of offsets[2k] plus
  // slot p of offsets[2k + 1], so the Sumas run, with cuenta 2, uses four offsets.
  Sumas,        // slot p of two arrays added, for each pair
  // Each sum is multiplied by 100 before it is written, so 12.5 + 3.25 = 15.75 is written as 1575.
  SumasPor100,  // the same, times 100
};

// A run of consecutive amounts of the record, all taken from one block by one rule.
struct STramoImportes {
  EClaseTramo clase;
  std::size_t bloque;  // data-area offset of the block
  // When this is set and the declaration is a D-101, every amount of the run is written as 0. For
  // example, the second run writes six zeros in place of its activity amounts.
  bool soloD100;       // written as 0 for D-101
  // The number of amounts the run writes: offsets for Slots, pairs for the sums, and 1 for Cero.
  // The sums therefore use 2 × cuenta offsets, and that must stay at 16 or below.
  std::uint8_t cuenta;
  // The offsets are 16-bit, so a field must start below 65536 bytes into its block. Entries past
  // the ones the run uses are left at zero.
  std::array<std::uint16_t, 16> desplazamientos;  // in the block; pairs for the sums
};

// The 27 runs are in record order and give 16 + 6 + 1 + … + 3 + 2 = 112 amounts for a person p.
// Their blocks interleave, for example run 9 reads kLiquidacion between runs of kBaseImponible,
// which is why each run carries its own block. Runs flagged for D-101 sit between unflagged ones,
// so those zeros land in their places in the record.
inline constexpr std::array<STramoImportes, 27> kTramos{{
    {EClaseTramo::Slots,
     kBaseImponible,
     false,
     16,
     {Desp(ximardol::BaseImponible::TrabajoIntegro), Desp(ximardol::BaseImponible::TrabajoImportes3Mas4Menos5),
      Desp(ximardol::BaseImponible::TrabajoImportes6Mas7), Desp(ximardol::BaseImponible::TrabajoImporte8),
      Desp(ximardol::BaseImponible::TrabajoGastosDeducibles), Desp(ximardol::BaseImponible::TrabajoReduccion),
      Desp(ximardol::BaseImponible::TrabajoNeto), Desp(ximardol::BaseImponible::InmobiliarioIngresos),
      Desp(ximardol::BaseImponible::InmobiliarioGastos), Desp(ximardol::BaseImponible::InmobiliarioImporte7),
      Desp(ximardol::BaseImponible::InmobiliarioNeto), Desp(ximardol::BaseImponible::MobiliarioIntegro),
      Desp(ximardol::BaseImponible::MobiliarioGastos), Desp(ximardol::BaseImponible::MobiliarioSubapartado6),
      Desp(ximardol::BaseImponible::MobiliarioSubapartado7), Desp(ximardol::BaseImponible::MobiliarioNeto)}},
    {EClaseTramo::Slots,
     kBaseImponible,
     true,
     6,
     {Desp(ximardol::BaseImponible::ActividadD1), Desp(ximardol::BaseImponible::ActividadD2),
      Desp(ximardol::BaseImponible::ActividadD3), Desp(ximardol::BaseImponible::ActividadD4),
      Desp(ximardol::BaseImponible::AgrariaVolumenIngresos), Desp(ximardol::BaseImponible::AgrariaRendimientoFinal)}},
    {EClaseTramo::Slots, kBaseImponible, false, 1, {Desp(ximardol::BaseImponible::ApartadoE1)}},
    {EClaseTramo::Slots,
     kBaseImponible,
     true,
     4,
     {Desp(ximardol::BaseImponible::ApartadoE2Ingresos), Desp(ximardol::BaseImponible::ApartadoE3),
      Desp(ximardol::BaseImponible::ApartadoE4), Desp(ximardol::BaseImponible::ApartadoE5)}},
    {EClaseTramo::Slots,
     kBaseImponible,
     false,
     2,
     {Desp(ximardol::BaseImponible::SumaPartesGenerales), Desp(ximardol::BaseImponible::PrimeraReduccion)}},
    {EClaseTramo::Slots, kBaseImponible, true, 1, {Desp(ximardol::BaseImponible::SegundaReduccion)}},
    {EClaseTramo::Slots,
     kBaseImponible,
     false,
     6,
     {Desp(ximardol::BaseImponible::GananciasNetasGrupo1), Desp(ximardol::BaseImponible::MinimoBaseGeneral),
      Desp(ximardol::BaseImponible::BaseGeneralTrasMinimo), Desp(ximardol::BaseImponible::PlanesPensionesPrimeraClase),
      Desp(ximardol::BaseImponible::PlanesPensionesSegundaClase),
      Desp(ximardol::BaseImponible::PlanesPensionesTerceraClase)}},
    {EClaseTramo::Slots, kBaseImponible, true, 1, {Desp(ximardol::BaseImponible::TerceraReduccion)}},
    {EClaseTramo::Slots, kLiquidacion, false, 1, {Desp(ximardol::Liquidacion::BaseLiquidableGeneral)}},
    {EClaseTramo::Slots, kBaseImponible, false, 1, {Desp(ximardol::BaseImponible::GananciasNetasGrupo2)}},
    {EClaseTramo::Slots, kBaseImponible, true, 1, {Desp(ximardol::BaseImponible::DeduccionBaseEspecial)}},
    {EClaseTramo::Cero, 0, false, 1, {}},
    {EClaseTramo::Slots,
     kBaseImponible,
     false,
     2,
     {Desp(ximardol::BaseImponible::MinimoBaseEspecial), Desp(ximardol::BaseImponible::BaseEspecialLiquidable)}},
    {EClaseTramo::Slots,
     kLiquidacion,
     true,
     7,
     {Desp(ximardol::Liquidacion::ImporteSoloTipo), Desp(ximardol::Liquidacion::ParteSeparada),
      Desp(ximardol::Liquidacion::RestoBase), Desp(ximardol::Liquidacion::Cuota1ParteSeparada),
      Desp(ximardol::Liquidacion::Cuota1Resto), Desp(ximardol::Liquidacion::Cuota2ParteSeparada),
      Desp(ximardol::Liquidacion::Cuota2Resto)}},
    {EClaseTramo::Sumas,
     kLiquidacion,
     false,
     2,
     {Desp(ximardol::Liquidacion::Cuota1UnaPieza), Desp(ximardol::Liquidacion::Cuota1DosPiezas),
      Desp(ximardol::Liquidacion::Cuota2UnaPieza), Desp(ximardol::Liquidacion::Cuota2DosPiezas)}},
    {EClaseTramo::Slots,
     kLiquidacion,
     false,
     13,
     {Desp(ximardol::Liquidacion::CuotaBaseEspecial17), Desp(ximardol::Liquidacion::CuotaBaseEspecial3),
      Desp(ximardol::Liquidacion::CuotaBaseEspecial20), Desp(ximardol::Liquidacion::CuotaTotal1),
      Desp(ximardol::Liquidacion::CuotaTotal2), Desp(ximardol::Liquidacion::CuotaTotal),
      Desp(ximardol::Liquidacion::DeduccionGrupo1M), Desp(ximardol::Liquidacion::DeduccionClasesABCM),
      Desp(ximardol::Liquidacion::DeduccionImportes12M3), Desp(ximardol::Liquidacion::DeduccionImportes3M3),
      Desp(ximardol::Liquidacion::DeduccionImportes4M3), Desp(ximardol::Liquidacion::DeduccionImportes12M4),
      Desp(ximardol::Liquidacion::DeduccionImportes3M4)}},
    {EClaseTramo::Slots, kResultados, false, 1, {Desp(ximardol::Resultados::DeduccionM3Quintos)}},
    {EClaseTramo::Slots,
     kResultados,
     true,
     6,
     {Desp(ximardol::Resultados::AdmitidosM4Bloque1), Desp(ximardol::Resultados::AdmitidosM4Bloque2),
      Desp(ximardol::Resultados::AdmitidosM4Bloque3), Desp(ximardol::Resultados::AdmitidosM4Grupos),
      Desp(ximardol::Resultados::DeduccionProporcional1), Desp(ximardol::Resultados::DeduccionProporcional2)}},
    {EClaseTramo::Slots,
     kResultados,
     false,
     7,
     {Desp(ximardol::Resultados::DeduccionProporcional3), Desp(ximardol::Resultados::SumaDeducciones),
      Desp(ximardol::Resultados::DeduccionesSegundaCuotaA), Desp(ximardol::Resultados::DeduccionesSegundaCuotaB),
      Desp(ximardol::Resultados::CuotaLiquida1), Desp(ximardol::Resultados::CuotaLiquida2),
      Desp(ximardol::Resultados::CuotaLiquida)}},
    {EClaseTramo::Slots,
     kResultados,
     true,
     9,
     {Desp(ximardol::Resultados::IncrementosCuota1), Desp(ximardol::Resultados::IncrementosFilasCuota1),
      Desp(ximardol::Resultados::IncrementosAmbasCuotas), Desp(ximardol::Resultados::IncrementosFilasAmbasCuotas),
      Desp(ximardol::Resultados::IncrementosCuota2), Desp(ximardol::Resultados::IncrementosFilasCuota2),
      Desp(ximardol::Resultados::ResultadoCuota1), Desp(ximardol::Resultados::ResultadoCuota2),
      Desp(ximardol::Resultados::ResultadoCuota)}},
    {EClaseTramo::Slots,
     kResultados,
     false,
     2,
     {Desp(ximardol::Resultados::AdmitidosM5), Desp(ximardol::Resultados::DeduccionFilasTipo)}},
    {EClaseTramo::Slots,
     kResultados,
     true,
     2,
     {Desp(ximardol::Resultados::DeduccionComoEntrada), Desp(ximardol::Resultados::DeduccionApartadoE4)}},
    {EClaseTramo::Slots,
     kResultados,
     false,
     6,
     {Desp(ximardol::Resultados::Deduccion10PorCiento), Desp(ximardol::Resultados::DeduccionFilas72),
      Desp(ximardol::Resultados::TotalTrasDeducciones), Desp(ximardol::Resultados::ImportesTrabajo),
      Desp(ximardol::Resultados::ImportesCapitalMobiliario), Desp(ximardol::Resultados::ImportesEntradas)}},
    {EClaseTramo::Slots,
     kResultados,
     true,
     2,
     {Desp(ximardol::Resultados::PagosA), Desp(ximardol::Resultados::PagosB)}},
    {EClaseTramo::Slots,
     kResultados,
     false,
     7,
     {Desp(ximardol::Resultados::RetencionesF1), Desp(ximardol::Resultados::LimitesApartadoE2),
      Desp(ximardol::Resultados::ExcesosApartadoE2), Desp(ximardol::Resultados::PagosApartadoE4),
      Desp(ximardol::Resultados::PagosC), Desp(ximardol::Resultados::TotalPagos),
      Desp(ximardol::Resultados::ResultadoTrasPagos)}},
    {EClaseTramo::Slots,
     kResultados,
     true,
     3,
     {Desp(ximardol::Resultados::RestaDiferenciaFinal), Desp(ximardol::Resultados::SumaDiferenciaFinal),
      Desp(ximardol::Resultados::DiferenciaFinal)}},
    {EClaseTramo::SumasPor100,
     kLiquidacion,
     false,
     2,
     {Desp(ximardol::Liquidacion::TipoMedio1UnaPieza), Desp(ximardol::Liquidacion::TipoMedio1DosPiezas),
      Desp(ximardol::Liquidacion::TipoMedio2UnaPieza), Desp(ximardol::Liquidacion::TipoMedio2DosPiezas)}},
}};

// The reduction block: seven amounts of RegApartadoN chosen by the person's region code (0: an amount of 0).
struct SVarianteReduccion {
  // Compared with the person's region code; the variant whose codigo matches supplies the seven
  // amounts.
  int codigo;
  // Offsets count from the start of RegApartadoN, so each is added to kApartadoN. An entry of 0
  // writes an amount of 0 instead of reading the block.
  std::array<std::uint16_t, 7> desplazamientos;
};
// Codes 4 and 8 give five amounts and then two zeros. Codes 12, 13 and 16 give two and then five
// zeros, and code 17 gives all seven. With code 13 the record gets T, S, 0, 0, 0, 0, 0.
inline constexpr std::array<SVarianteReduccion, 6> kReducciones{{
    {4,
     {Desp(ximardol::ApartadoN::Comunidad4DeduccionEdad), Desp(ximardol::ApartadoN::Comunidad4DeduccionDescendientes),
      Desp(ximardol::ApartadoN::Comunidad4DeduccionImportes), Desp(ximardol::ApartadoN::Comunidad4DeduccionEntradas),
      Desp(ximardol::ApartadoN::Comunidad4Deduccion25), 0, 0}},
    {8,
     {Desp(ximardol::ApartadoN::Comunidad8ImporteFijo), Desp(ximardol::ApartadoN::Comunidad8ImporteUnidades),
      Desp(ximardol::ApartadoN::Comunidad8DeduccionDescendientes), Desp(ximardol::ApartadoN::Comunidad8DeduccionA),
      Desp(ximardol::ApartadoN::Comunidad8DeduccionB), 0, 0}},
    {12,
     {Desp(ximardol::ApartadoN::Comunidad12Deduccion1), Desp(ximardol::ApartadoN::Comunidad12Deduccion2), 0, 0, 0, 0,
      0}},
    {13,
     {Desp(ximardol::ApartadoN::Comunidad13DeduccionT), Desp(ximardol::ApartadoN::Comunidad13DeduccionS), 0, 0, 0, 0,
      0}},
    {16,
     {Desp(ximardol::ApartadoN::Comunidad16DeduccionY), Desp(ximardol::ApartadoN::Comunidad16DeduccionW), 0, 0, 0, 0,
      0}},
    {17,
     {Desp(ximardol::ApartadoN::Comunidad17DeduccionDescendientes),
      Desp(ximardol::ApartadoN::Comunidad17DeduccionMayores), Desp(ximardol::ApartadoN::Comunidad17DeduccionJovenes),
      Desp(ximardol::ApartadoN::Comunidad17DeduccionFija), Desp(ximardol::ApartadoN::Comunidad17Deduccion20),
      Desp(ximardol::ApartadoN::Comunidad17Deduccion10), Desp(ximardol::ApartadoN::Comunidad17Deduccion5)}},
}};

// ---- section D ----

// The six tables of RegApartadoD1 and RegApartadoD2 (two rows each): three of 184 bytes, three of 40.
// RegApartadoD2 lays its rows out as RegApartadoD1 does.
inline constexpr std::array<std::size_t, 3> kTablasDLargas = {Desp(ximardol::ApartadoD1::Actividades, 0),
                                                              Desp(ximardol::ApartadoD1::Actividades, 2),
                                                              Desp(ximardol::ApartadoD1::Actividades, 4)};
// Table t of each kind starts at row 2t of its row array, since each table has kFilasD rows: rows
// 0, 2 and 4 for the long tables and for tables d, e and f.
inline constexpr std::array<std::size_t, 3> kTablasDCortas = {Desp(ximardol::ApartadoD1::OtrasFilas, 0),
                                                              Desp(ximardol::ApartadoD1::OtrasFilas, 2),
                                                              Desp(ximardol::ApartadoD1::OtrasFilas, 4)};
// Because each table has two rows, the row index steps by 2 from one table to the next in the
// arrays above.
inline constexpr std::size_t kFilasD = 2;
// The row widths, 184 and 40 bytes, come from the row descriptors' strides, so they follow the
// block's layout.
inline constexpr std::size_t kBytesDLarga = ximardol::ApartadoD1::Actividades.paso;
inline constexpr std::size_t kBytesDCorta = ximardol::ApartadoD1::OtrasFilas.paso;
namespace D1 = ximardol::ApartadoD1;
// The 22 doubles take 176 of a long row's 184 bytes, counted from kPrimerImporteDLarga.
inline constexpr std::size_t kImportesDLarga = 22;  // doubles from the row's first amount
inline constexpr std::size_t kPrimerImporteDLarga = ximardol::EnFila(D1::Actividades, D1::Ingresos);
// These offsets count from the start of a long row and are added to the row's start in
// RegApartadoD1 or RegApartadoD2.
inline constexpr std::size_t kTitularD = ximardol::EnFila(D1::Actividades, D1::CodigoMiembro);
inline constexpr std::size_t kClaveDLarga = ximardol::EnFila(D1::Actividades, D1::ClaveActividad);
// The holder's code lies at the same place in short rows as in long ones, so kTitularD reads both
// kinds. The build stops if the two ever differ.
static_assert(kTitularD == ximardol::EnFila(D1::OtrasFilas, D1::CodigoMiembroOtraFila));
// The section's two marks ("X"): byte p − 1 and byte 5 + (p − 1) of the block.
inline constexpr std::size_t kMarcaD1 = Desp(D1::MarcaIndicador1A), kMarcaD2 = Desp(D1::MarcaIndicador2A);
// One pair of mark offsets serves RegApartadoD1, RegApartadoD2 and RegApartadoD5. The build checks
// that all three blocks agree.
static_assert(kMarcaD1 == Desp(ximardol::ApartadoD2::MarcaIndicador1A) &&
              kMarcaD2 == Desp(ximardol::ApartadoD2::MarcaIndicador2A) &&
              kMarcaD1 == Desp(ximardol::ApartadoD5::MarcaIndicador1A) &&
              kMarcaD2 == Desp(ximardol::ApartadoD5::MarcaIndicador2A));
// The key (a class byte for table e) and the text of the short rows, 9 characters, in tables d, e and f.
inline constexpr std::array<std::size_t, 3> kClaveDCorta = {Desp(D1::ClaveTablaD) - Desp(D1::OtrasFilas, 0),
                                                            Desp(D1::ClaseTablaE) - Desp(D1::OtrasFilas, 2),
                                                            Desp(D1::ClaveTablaF) - Desp(D1::OtrasFilas, 4)};
// Each entry is the table's text offset minus the start of the table's first row, so it counts
// from the table's start. Adding kTablasDCortas[i] gives back the field's place in the block; the
// keys in kClaveDCorta are made the same way.
inline constexpr std::array<std::size_t, 3> kTextoDCorta = {Desp(D1::TextoTablaD) - Desp(D1::OtrasFilas, 0),
                                                            Desp(D1::TextoTablaE) - Desp(D1::OtrasFilas, 2),
                                                            Desp(D1::TextoTablaF) - Desp(D1::OtrasFilas, 4)};
// The type and the two amounts of a short row count from the start of that row.
inline constexpr std::size_t kTipoDCorta = ximardol::EnFila(D1::OtrasFilas, D1::TipoOtraFila);
inline constexpr std::size_t kImporteDCortaPrevio = ximardol::EnFila(D1::OtrasFilas, D1::ImporteOtraFilaPrevio);
inline constexpr std::size_t kImporteDCorta = ximardol::EnFila(D1::OtrasFilas, D1::ImporteOtraFila);

// The three lines' amount arrays count from the start of RegApartadoD3, so each is added to
// kApartadoD3.
inline constexpr std::array<std::size_t, 3> kApartadoD3Importes = {Desp(ximardol::ApartadoD3::ImportesLinea, 0),
                                                                   Desp(ximardol::ApartadoD3::ImportesLinea, 1),
                                                                   Desp(ximardol::ApartadoD3::ImportesLinea, 2)};

// The D4 table has kFilasD4 rows of kBytesD4 bytes. The offsets below count from the start of a
// row.
inline constexpr std::size_t kFilasD4 = ximardol::ApartadoD4::Actividades.cuantas;
inline constexpr std::size_t kBytesD4 = ximardol::ApartadoD4::Actividades.paso;
namespace D4 = ximardol::ApartadoD4;
// The holder, its copy and kD4Condicion are three fields of the same row, at offsets taken from
// the row descriptor.
inline constexpr std::size_t kD4Titular = ximardol::EnFila(D4::Actividades, D4::CodigoMiembro),
                             kD4Titular2 = ximardol::EnFila(D4::Actividades, D4::CopiaCodigoMiembro),
                             kD4Condicion = ximardol::EnFila(D4::Actividades, D4::CopiaPorcentaje);
// The four amounts are listed in the order the record takes them.
inline constexpr std::array<std::size_t, 4> kD4Importes = {ximardol::EnFila(D4::Actividades, D4::SumaModulos),
                                                           ximardol::EnFila(D4::Actividades, D4::ReduccionEmpleo),
                                                           ximardol::EnFila(D4::Actividades, D4::ImporteRestarModulos),
                                                           ximardol::EnFila(D4::Actividades, D4::RendimientoPrevio)};
// five doubles times 100 (the indices), ten amounts
inline constexpr std::size_t kD4Por100 = ximardol::EnFila(D4::Actividades, D4::IndiceEspecial),
                             kD4Importes10 = ximardol::EnFila(D4::Actividades, D4::RendimientoIndices);
// 9 and 5 characters
inline constexpr std::size_t kD4Texto = ximardol::EnFila(D4::Actividades, D4::CopiaIdentificacion),
                             kD4Clave = ximardol::EnFila(D4::Actividades, D4::CopiaActividad);
// The row's two final amounts, listed in record order.
inline constexpr std::array<std::size_t, 2> kD4Finales = {
    ximardol::EnFila(D4::Actividades, D4::RendimientoNetoAtribuido),
    ximardol::EnFila(D4::Actividades, D4::RendimientoFinalAtribuido)};
// kD4Codigo is read from the row's TextoActividad field, which is a different field from the key
// at kD4Clave.
inline constexpr std::size_t kD4Codigo = ximardol::EnFila(D4::Actividades, D4::TextoActividad);  // 5 characters

// The D5 table has kFilasD5 rows of kBytesD5 bytes, described by the same kinds of constants as
// D4.
inline constexpr std::size_t kFilasD5 = ximardol::ApartadoD5::Actividades.cuantas;
inline constexpr std::size_t kBytesD5 = ximardol::ApartadoD5::Actividades.paso;
// This is the table's start inside RegApartadoD5, so row r begins at kApartadoD5 + kD5Origen + r ×
// kBytesD5 in the data area. Row 1 begins one row width after row 0.
inline constexpr std::size_t kD5Origen = Desp(ximardol::ApartadoD5::Actividades);
namespace D5 = ximardol::ApartadoD5;
// These mirror kD4Titular, kD4Titular2 and kD4Condicion, at the D5 row's own offsets.
inline constexpr std::size_t kD5Titular = ximardol::EnFila(D5::Actividades, D5::CodigoMiembro),
                             kD5Titular2 = ximardol::EnFila(D5::Actividades, D5::CopiaCodigoMiembro),
                             kD5Condicion = ximardol::EnFila(D5::Actividades, D5::CopiaPorcentaje);
// The four D5 amounts, listed in record order like kD4Importes.
inline constexpr std::array<std::size_t, 4> kD5Importes = {
    ximardol::EnFila(D5::Actividades, D5::VolumenIngresos), ximardol::EnFila(D5::Actividades, D5::RendimientoTotal),
    ximardol::EnFila(D5::Actividades, D5::TotalDeducciones),
    ximardol::EnFila(D5::Actividades, D5::RendimientoMenosDeducciones)};
// These are laid out like kD4Por100 and kD4Importes10: the indices are written times 100, and the
// ten amounts follow.
inline constexpr std::size_t kD5Por100 = ximardol::EnFila(D5::Actividades, D5::IndiceMediosAjenos),
                             kD5Importes10 = ximardol::EnFila(D5::Actividades, D5::RendimientoTrasIndices);
// Only 9 characters are described here, and unlike D4 there is no second text.
inline constexpr std::size_t kD5Texto = ximardol::EnFila(D5::Actividades, D5::IdentificacionEntidad);  // 9 characters
// The D5 row's two final amounts, listed in record order.
inline constexpr std::array<std::size_t, 2> kD5Finales = {
    ximardol::EnFila(D5::Actividades, D5::RendimientoNetoAtribuido),
    ximardol::EnFila(D5::Actividades, D5::RendimientoFinalAtribuido)};
// The D5 key is read from the row's activity type field.
inline constexpr std::size_t kD5Clave = ximardol::EnFila(D5::Actividades, D5::TipoActividad);

// RegApartadoM4: the 39 groups' admitted amounts, 40 bytes apart, then the entries A's and the entries B's second
// amounts.
inline constexpr std::size_t kM4Inicio = ximardol::ApartadoM4::Grupos[0].admitido,
                             kM4Paso = sizeof(ximardol::ImportesMiembro),
                             kM4Cuenta = ximardol::ApartadoM4::Grupos.size() + 1;
// The last M4 amount, the entries B's second amount. It is named by its own offset because it is
// not part of the run of 40 that kM4Inicio, kM4Paso and kM4Cuenta describe.
inline constexpr std::size_t kM4Ultimo = Desp(ximardol::ApartadoM4::SegundosImportesB);
// The 40 amounts follow each other: each group's admitted amount, then the entries A's (the fortieth).
consteval bool AdmitidosM4Seguidos() {
  // Group k's admitted amount must sit at kM4Inicio + kM4Paso × k. For k = 2 that is kM4Inicio +
  // 80 when the step is 40 bytes.
  for (std::size_t k = 0; k < ximardol::ApartadoM4::Grupos.size(); ++k) {
    if (ximardol::ApartadoM4::Grupos[k].admitido != kM4Inicio + kM4Paso * k) return false;
  }
  // After the 39 groups, the entries A's amount must come next, at kM4Inicio + 40 × 39 = kM4Inicio
  // + 1560. That makes it the fortieth step, which is why kM4Cuenta is the number of groups plus
  // one.
  return Desp(ximardol::ApartadoM4::SegundosImportesA) == kM4Inicio + kM4Paso * ximardol::ApartadoM4::Grupos.size();
}
// The build stops if the M4 layout breaks this run. A reader can then step kM4Paso from kM4Inicio
// kM4Cuenta times without naming each group.
static_assert(AdmitidosM4Seguidos());

}  // namespace salida::registro_renta
