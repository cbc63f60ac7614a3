// Fields of RegIdentificacion (identification of the persons; begins with the five MarcaSujeto bytes),
// by offset from the start of the block.
// One line per field, in offset order; each section adds here the fields it reads or writes.
#pragma once

#include "ximardol/Acceso.h"

namespace ximardol::Identificacion {

// One byte per person code 1 to 5 (index = code - 1): the person is present.
inline constexpr Columna<RegIdentificacion, std::uint8_t> MarcaSujeto{0, 1, 5};
// Per person (total and four persons) unless said otherwise: texts of the given width, one after the other.
inline constexpr Columna<RegIdentificacion, Texto<20>> Referencia{5, 20, 5};               // reference number
inline constexpr Columna<RegIdentificacion, Texto<60>> IdentificacionImpresa{105, 60, 5};  // composed before a save
inline constexpr Columna<RegIdentificacion, Texto<9>> CodigoPersona{405, 9, 5};
inline constexpr CampoTexto<RegIdentificacion, 2> CodigoDelegacion{450};  // one for the declaration
inline constexpr CampoTexto<RegIdentificacion, 18> NombreDelegacion{452};
inline constexpr CampoTexto<RegIdentificacion, 3> CodigoAdministracion{470};
inline constexpr CampoTexto<RegIdentificacion, 18> NombreAdministracion{473};
// Marital status, one mark byte per person each (1 ticked).
inline constexpr Columna<RegIdentificacion, std::uint8_t> EstadoCivilSoltero{491, 1, 5};
inline constexpr Columna<RegIdentificacion, std::uint8_t> EstadoCivilViudo{496, 1, 5};
inline constexpr Columna<RegIdentificacion, std::uint8_t> EstadoCivilCasado{501, 1, 5};
inline constexpr Columna<RegIdentificacion, std::uint8_t> EstadoCivilDivorciado{506, 1, 5};  // or separated
inline constexpr Columna<RegIdentificacion, Texto<9>> Nif{511, 9, 5};
inline constexpr Columna<RegIdentificacion, Texto<15>> Nombre{556, 15, 5};
inline constexpr Columna<RegIdentificacion, Texto<15>> Apellido1{631, 15, 5};
inline constexpr Columna<RegIdentificacion, Texto<15>> Apellido2{706, 15, 5};
// The address: street type, street, number, stair, floor, door, town, province, postcode.
inline constexpr Columna<RegIdentificacion, Texto<3>> TipoVia{781, 3, 5};
inline constexpr Columna<RegIdentificacion, Texto<26>> NombreVia{796, 26, 5};
inline constexpr Columna<RegIdentificacion, Texto<4>> NumeroVia{926, 4, 5};
inline constexpr Columna<RegIdentificacion, Texto<2>> Escalera{946, 2, 5};
inline constexpr Columna<RegIdentificacion, Texto<2>> Piso{956, 2, 5};
inline constexpr Columna<RegIdentificacion, Texto<2>> Puerta{966, 2, 5};
inline constexpr Columna<RegIdentificacion, Texto<15>> Municipio{976, 15, 5};
inline constexpr Columna<RegIdentificacion, Texto<13>> Provincia{1051, 13, 5};
inline constexpr Columna<RegIdentificacion, Texto<5>> CodigoPostal{1116, 5, 5};
inline constexpr Columna<RegIdentificacion, Texto<4>> AnioNacimiento{1141, 4, 5};
inline constexpr Columna<RegIdentificacion, double> GradoMinusvalia{1168, 8, 5};
inline constexpr Columna<RegIdentificacion, Texto<9>> Telefono{1208, 9, 5};
// Kind of taxation, one mark byte per person each.
inline constexpr Columna<RegIdentificacion, std::uint8_t> TributacionIndividual{1253, 1, 5};
inline constexpr Columna<RegIdentificacion, std::uint8_t> TributacionConjunta{1258, 1, 5};
// The spouse of each person.
inline constexpr Columna<RegIdentificacion, Texto<9>> NifConyuge{1263, 9, 5};
inline constexpr Columna<RegIdentificacion, Texto<15>> NombreConyuge{1308, 15, 5};
inline constexpr Columna<RegIdentificacion, Texto<15>> Apellido1Conyuge{1383, 15, 5};
inline constexpr Columna<RegIdentificacion, Texto<15>> Apellido2Conyuge{1458, 15, 5};
inline constexpr Columna<RegIdentificacion, Texto<26>> NombreViaConyuge{1533, 26, 5};
inline constexpr Columna<RegIdentificacion, Texto<4>> NumeroViaConyuge{1663, 4, 5};
inline constexpr Columna<RegIdentificacion, Texto<2>> EscaleraConyuge{1683, 2, 5};
inline constexpr Columna<RegIdentificacion, Texto<2>> PisoConyuge{1693, 2, 5};
inline constexpr Columna<RegIdentificacion, Texto<2>> PuertaConyuge{1703, 2, 5};
inline constexpr Columna<RegIdentificacion, Texto<15>> MunicipioConyuge{1713, 15, 5};
inline constexpr Columna<RegIdentificacion, Texto<13>> ProvinciaConyuge{1788, 13, 5};
inline constexpr Columna<RegIdentificacion, Texto<5>> CodigoPostalConyuge{1853, 5, 5};
inline constexpr Columna<RegIdentificacion, Texto<4>> AnioNacimientoConyuge{1878, 4, 5};
inline constexpr Columna<RegIdentificacion, double> GradoMinusvaliaConyuge{1904, 8, 5};
// The representative of each person.
inline constexpr Columna<RegIdentificacion, Texto<2>> CodigoRepresentacion{1944, 2, 5};
inline constexpr Columna<RegIdentificacion, Texto<9>> NifRepresentante{1954, 9, 5};
inline constexpr Columna<RegIdentificacion, Texto<32>> NombreRepresentante{1999, 32, 5};
inline constexpr Columna<RegIdentificacion, Texto<26>> NombreViaRepresentante{2159, 26, 5};
inline constexpr Columna<RegIdentificacion, Texto<4>> NumeroViaRepresentante{2289, 4, 5};
inline constexpr Columna<RegIdentificacion, Texto<15>> MunicipioRepresentante{2309, 15, 5};
inline constexpr Columna<RegIdentificacion, Texto<13>> ProvinciaRepresentante{2384, 13, 5};
inline constexpr Columna<RegIdentificacion, Texto<5>> CodigoPostalRepresentante{2449, 5, 5};
// Tax allocation, one mark byte per person each.
inline constexpr Columna<RegIdentificacion, std::uint8_t> AsignacionIglesia{2474, 1, 5};  // to the Catholic Church
inline constexpr Columna<RegIdentificacion, std::uint8_t> AsignacionFinesSociales{2479, 1, 5};  // to social ends
// One byte per slot (total and four persons): either set makes the final difference count for that slot.
inline constexpr Columna<RegIdentificacion, std::uint8_t> MarcaDiferenciaA{2484, 1, 5};
inline constexpr Columna<RegIdentificacion, std::uint8_t> MarcaDiferenciaB{2489, 1, 5};
// Descendants: ten rows of 72 bytes. Link and exclusion bytes: link set when "1"; exclusion when not 0.
inline constexpr Filas<RegIdentificacion> Descendientes{2496, 72, 10};
inline constexpr auto DescendienteNif = Descendientes.Columna<Texto<9>>(0);
inline constexpr auto DescendienteNombre = Descendientes.Columna<Texto<33>>(9);  // surnames and name
inline constexpr auto DescendienteAnioNacimiento = Descendientes.Columna<Texto<4>>(42);
inline constexpr auto DescendienteGrado = Descendientes.Columna<double>(48);
inline constexpr auto DescendienteVinculo = Descendientes.Columna<std::uint8_t>(56);  // the kinship typed in the list
inline constexpr auto DescendienteVinculoUnidad = Descendientes.Columna<std::uint8_t>(57);
inline constexpr auto DescendienteVinculoDeclarante = Descendientes.Columna<std::uint8_t>(58);
inline constexpr auto DescendienteVinculoConyuge = Descendientes.Columna<std::uint8_t>(59);
inline constexpr auto DescendienteClase = Descendientes.Columna<std::uint8_t>(62);
inline constexpr auto DescendienteExclusion1 = Descendientes.Columna<std::uint8_t>(63);
inline constexpr auto DescendienteExclusion2 = Descendientes.Columna<std::uint8_t>(64);
// Ascendants: four rows of 80 bytes.
inline constexpr Filas<RegIdentificacion> Ascendientes{3216, 80, 4};
inline constexpr auto AscendienteNif = Ascendientes.Columna<Texto<9>>(0);
inline constexpr auto AscendienteNombre = Ascendientes.Columna<Texto<33>>(9);  // surnames and name
inline constexpr auto AscendienteVinculoUnidad = Ascendientes.Columna<std::uint8_t>(57);
inline constexpr auto AscendienteAnioNacimiento = Ascendientes.Columna<Texto<4>>(42);
inline constexpr auto AscendienteGrado = Ascendientes.Columna<double>(48);
inline constexpr auto AscendienteVinculo = Ascendientes.Columna<std::uint8_t>(56);  // the kinship typed in the list
inline constexpr auto AscendienteVinculoDeclarante = Ascendientes.Columna<std::uint8_t>(58);
inline constexpr auto AscendienteVinculoConyuge = Ascendientes.Columna<std::uint8_t>(59);
inline constexpr auto AscendientePersonas = Ascendientes.Columna<double>(64);  // persons who share the ascendant
inline constexpr auto AscendienteExclusion = Ascendientes.Columna<std::uint8_t>(72);
// One for the declaration: the account, and the date (day, month name, year).
inline constexpr CampoTexto<RegIdentificacion, 20> Cuenta{3536};
inline constexpr CampoTexto<RegIdentificacion, 2> DiaFecha{3556};
inline constexpr CampoTexto<RegIdentificacion, 10> MesFecha{3558};
inline constexpr CampoTexto<RegIdentificacion, 4> AnioFecha{3568};

}  // namespace ximardol::Identificacion
