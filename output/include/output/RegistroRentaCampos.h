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
inline constexpr std::size_t kIdentificacion = offsetof(DatosRenta, Identificacion);
inline constexpr std::size_t kApartadoD1 = offsetof(DatosRenta, ApartadoD1);
inline constexpr std::size_t kApartadoD2 = offsetof(DatosRenta, ApartadoD2);
inline constexpr std::size_t kApartadoD3 = offsetof(DatosRenta, ApartadoD3);
inline constexpr std::size_t kApartadoD4 = offsetof(DatosRenta, ApartadoD4);
inline constexpr std::size_t kApartadoD5 = offsetof(DatosRenta, ApartadoD5);
inline constexpr std::size_t kApartadoM4 = offsetof(DatosRenta, ApartadoM4);
inline constexpr std::size_t kApartadoN = offsetof(DatosRenta, ApartadoN);
inline constexpr std::size_t kBaseImponible = offsetof(DatosRenta, BaseImponible);
inline constexpr std::size_t kLiquidacion = offsetof(DatosRenta, Liquidacion);
inline constexpr std::size_t kResultados = offsetof(DatosRenta, Resultados);

inline constexpr std::size_t kSlot = 8;  // one double of a per-member array

// ---- header and identification (data-area offsets; width, then the per-person stride) ----

inline constexpr std::size_t kCabecera1002 = 1002;  // 2 characters
inline constexpr std::size_t kCabecera1022 = 1022;  // 3 characters
inline constexpr std::size_t kIdentificacionImpresa = 657, kPasoIdentificacionImpresa = 60;
inline constexpr std::size_t kReferencia = 557, kPasoReferencia = 20;
inline constexpr std::size_t kNif = EnArea(ximardol::Identificacion::Nif),
                             kPasoNif = ximardol::Identificacion::Nif.paso;
inline constexpr std::size_t kApellido = 1183, kPasoApellido = 15;
// Four one-byte choices of the person (value 1), written as "1" to "4".
inline constexpr std::array<std::size_t, 4> kOpciones = {1043, 1048, 1053, 1058};
inline constexpr std::size_t kCodigo1693 = 1693, kPasoCodigo1693 = 4;
inline constexpr std::size_t kTexto1760 = 1760, kPasoTexto1760 = 9;  // blanks and NULs written as "0"
inline constexpr std::size_t kTexto1815 = 1815, kPasoTexto1815 = 9;
inline constexpr std::size_t kApellidoSegundo = 1935, kPasoApellidoSegundo = 15;
inline constexpr std::size_t kNumero2430 = 2430, kPasoNumero2430 = 4;
// Two mark texts of the person ("x"), written as "1" and "2".
inline constexpr std::size_t kMarcaX1 = 1805, kMarcaX2 = 1810;
// Disability degrees (doubles) in RegDatosFamilia: declarant, spouse, first child, second child.
inline constexpr std::array<std::size_t, 4> kGrados = {
    Desp(ximardol::DatosFamilia::GradoMinusvalia, 0), Desp(ximardol::DatosFamilia::GradoMinusvalia, 1),
    Desp(ximardol::DatosFamilia::GradoMinusvalia, 2), Desp(ximardol::DatosFamilia::GradoMinusvalia, 3)};

// ---- family rows ----

inline constexpr std::size_t kFamilia1 = EnArea(ximardol::Identificacion::Descendientes);
inline constexpr std::size_t kFilasFamilia1 = ximardol::Identificacion::Descendientes.cuantas;
inline constexpr std::size_t kBytesFamilia1 = ximardol::Identificacion::Descendientes.paso;
inline constexpr std::size_t kFamilia2 = EnArea(ximardol::Identificacion::Ascendientes);
inline constexpr std::size_t kFilasFamilia2 = ximardol::Identificacion::Ascendientes.cuantas;
inline constexpr std::size_t kBytesFamilia2 = ximardol::Identificacion::Ascendientes.paso;
inline constexpr std::size_t kFilaNif = 0;          // 9 characters
inline constexpr std::size_t kFilaNombre = 9;       // 33 characters
inline constexpr std::size_t kFilaAnio = 42;        // 4 characters, a year
inline constexpr std::size_t kFilaGrado = 48;       // double
inline constexpr std::size_t kFilaMarcas = 57;      // five person markers, one per person code
inline constexpr std::size_t kFilaClase = 62;       // first table
inline constexpr std::size_t kFilaExclusion1 = 63;  // first table
inline constexpr std::size_t kFilaExclusion2 = 64;  // first table
inline constexpr std::size_t kFilaPersonas = 64;    // second table, double
inline constexpr long kAnioLimiteFamilia = 1982;

// ---- codes and flags ----

inline constexpr std::size_t kCodigoComunidad = Desp(ximardol::DatosFamilia::CodigoComunidad);  // in RegDatosFamilia
inline constexpr std::size_t kPasoCodigoComunidad = ximardol::DatosFamilia::CodigoComunidad.paso;
// The tax allocation and the two marks of the final difference, one byte per person.
inline constexpr std::array<std::size_t, 4> kMarcas3026 = {
    EnArea(ximardol::Identificacion::AsignacionIglesia), EnArea(ximardol::Identificacion::AsignacionFinesSociales),
    EnArea(ximardol::Identificacion::MarcaDiferenciaA), EnArea(ximardol::Identificacion::MarcaDiferenciaB)};
inline constexpr std::size_t kMarcaResultados = 0x1b58;  // in RegResultados, one byte per person
// Fields 40-43: two alternative sources chosen by a byte each, the last text shared.
inline constexpr std::size_t kEleccionA = 0x1b5d, kEleccionB = 0x1a2f;
inline constexpr std::array<std::size_t, 3> kTextosA = {0x1b62, 0x1b76, 0x1b8a};
inline constexpr std::array<std::size_t, 3> kTextosB = {0x1a34, 0x1a48, 0x1a5c};
inline constexpr std::array<int, 3> kAnchosTextos = {4, 4, 2};
inline constexpr std::size_t kTextoComun = 0x1b94;  // 10 characters
inline constexpr std::size_t kAnchoTextoComun = 10;

// ---- amounts ----

enum class EClaseTramo : std::uint8_t {
  Slots,        // slot p of each listed array
  Cero,         // one amount of 0
  Sumas,        // slot p of two arrays added, for each pair
  SumasPor100,  // the same, times 100
};

struct STramoImportes {
  EClaseTramo clase;
  std::size_t bloque;  // data-area offset of the block
  bool soloD100;       // written as 0 for D-101
  std::uint8_t cuenta;
  std::array<std::uint16_t, 16> desplazamientos;  // in the block; pairs for the sums
};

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
  int codigo;
  std::array<std::uint16_t, 7> desplazamientos;
};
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
inline constexpr std::array<std::size_t, 3> kTablasDCortas = {Desp(ximardol::ApartadoD1::OtrasFilas, 0),
                                                              Desp(ximardol::ApartadoD1::OtrasFilas, 2),
                                                              Desp(ximardol::ApartadoD1::OtrasFilas, 4)};
inline constexpr std::size_t kFilasD = 2;
inline constexpr std::size_t kBytesDLarga = ximardol::ApartadoD1::Actividades.paso;
inline constexpr std::size_t kBytesDCorta = ximardol::ApartadoD1::OtrasFilas.paso;
inline constexpr std::size_t kImportesDLarga = 22;  // doubles from row byte 8
// The section's two marks ("X"): byte p − 1 and byte 5 + (p − 1) of the block.
inline constexpr std::size_t kMarcaD1 = 0, kMarcaD2 = 5;
// The text of the short rows: 9 characters at these bytes of tables d, e and f.
inline constexpr std::array<std::size_t, 3> kTextoDCorta = {6, 2, 7};

inline constexpr std::array<std::size_t, 3> kApartadoD3Importes = {Desp(ximardol::ApartadoD3::ImportesLinea, 0),
                                                                   Desp(ximardol::ApartadoD3::ImportesLinea, 1),
                                                                   Desp(ximardol::ApartadoD3::ImportesLinea, 2)};

inline constexpr std::size_t kFilasD4 = ximardol::ApartadoD4::Actividades.cuantas;
inline constexpr std::size_t kBytesD4 = ximardol::ApartadoD4::Actividades.paso;
inline constexpr std::size_t kD4Titular = 24, kD4Titular2 = 1534, kD4Condicion = 1536;
inline constexpr std::array<std::size_t, 4> kD4Importes = {1352, 1360, 1368, 1376};
inline constexpr std::size_t kD4Por100 = 1384, kD4Importes10 = 1440;  // five doubles times 100, ten amounts
inline constexpr std::size_t kD4Texto = 1520, kD4Clave = 1529;        // 9 and 5 characters
inline constexpr std::array<std::size_t, 2> kD4Finales = {1544, 1552};

inline constexpr std::size_t kFilasD5 = ximardol::ApartadoD5::Actividades.cuantas;
inline constexpr std::size_t kBytesD5 = ximardol::ApartadoD5::Actividades.paso;
inline constexpr std::size_t kD5Origen = Desp(ximardol::ApartadoD5::Actividades);
inline constexpr std::size_t kD5Titular = 8, kD5Titular2 = 2033, kD5Condicion = 2040;
inline constexpr std::array<std::size_t, 4> kD5Importes = {1824, 1832, 1840, 1896};
inline constexpr std::size_t kD5Por100 = 1904, kD5Importes10 = 1944;
inline constexpr std::size_t kD5Texto = 2024;  // 9 characters
inline constexpr std::array<std::size_t, 2> kD5Finales = {2056, 2048};

// RegApartadoM4: 40 amounts from 0xfc0, 0x28 apart, then one more.
inline constexpr std::size_t kM4Inicio = 0xfc0, kM4Paso = 0x28, kM4Cuenta = 40;
inline constexpr std::size_t kM4Ultimo = Desp(ximardol::ApartadoM4::SegundosImportesB);

}  // namespace salida::registro_renta
