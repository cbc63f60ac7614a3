// Fields of RegPatDatosPersonales (personal data of the wealth-tax declaration),
// by offset from the start of the block.
// One line per field, in offset order; each section adds here the fields it reads or writes.
#pragma once

#include "ximardol/Acceso.h"

namespace ximardol::PatDatosPersonales {

inline constexpr CampoByte<RegPatDatosPersonales> MarcaSujeto{0};            // 1 once a print run went through
inline constexpr CampoTexto<RegPatDatosPersonales, 20> NumeroReferencia{1};  // reference number of the declaration
inline constexpr CampoTexto<RegPatDatosPersonales, 60> Identificacion{21};   // identification text of the form
// The tax office the declaration goes to: the delegation (code and name) and the office within it (code and name).
inline constexpr CampoTexto<RegPatDatosPersonales, 3> CodigoDelegacion{81};
inline constexpr CampoTexto<RegPatDatosPersonales, 18> NombreDelegacion{84};
inline constexpr CampoTexto<RegPatDatosPersonales, 4> CodigoAdministracion{103};
inline constexpr CampoTexto<RegPatDatosPersonales, 18> NombreAdministracion{107};
inline constexpr CampoByte<RegPatDatosPersonales> SinMinimoExento{126};  // no exempt amount
// The declarant: tax number, surnames, first name and address.
inline constexpr CampoTexto<RegPatDatosPersonales, 9> Nif{127};
inline constexpr CampoTexto<RegPatDatosPersonales, 30> Apellidos{137};
inline constexpr CampoTexto<RegPatDatosPersonales, 15> Nombre{168};
inline constexpr CampoTexto<RegPatDatosPersonales, 3> TipoVia{184};
inline constexpr CampoTexto<RegPatDatosPersonales, 28> NombreVia{187};
inline constexpr CampoTexto<RegPatDatosPersonales, 5> NumeroVia{215};
inline constexpr CampoTexto<RegPatDatosPersonales, 3> Escalera{220};
inline constexpr CampoTexto<RegPatDatosPersonales, 3> Piso{223};
inline constexpr CampoTexto<RegPatDatosPersonales, 3> Puerta{226};
inline constexpr CampoTexto<RegPatDatosPersonales, 10> Telefono{229};
inline constexpr CampoTexto<RegPatDatosPersonales, 15> Municipio{239};
inline constexpr CampoTexto<RegPatDatosPersonales, 15> Provincia{273};
inline constexpr CampoTexto<RegPatDatosPersonales, 5> CodigoPostal{293};
// The representative: tax number (a person's or an entity's), name and address.
inline constexpr CampoTexto<RegPatDatosPersonales, 10> NifRepresentante{299};
inline constexpr CampoTexto<RegPatDatosPersonales, 37> NombreRepresentante{309};
inline constexpr CampoTexto<RegPatDatosPersonales, 3> TipoViaRepresentante{346};
inline constexpr CampoTexto<RegPatDatosPersonales, 28> NombreViaRepresentante{349};
inline constexpr CampoTexto<RegPatDatosPersonales, 5> NumeroViaRepresentante{377};
inline constexpr CampoTexto<RegPatDatosPersonales, 3> EscaleraRepresentante{382};
inline constexpr CampoTexto<RegPatDatosPersonales, 3> PisoRepresentante{385};
inline constexpr CampoTexto<RegPatDatosPersonales, 3> PuertaRepresentante{388};
inline constexpr CampoTexto<RegPatDatosPersonales, 10> TelefonoRepresentante{391};
inline constexpr CampoTexto<RegPatDatosPersonales, 15> MunicipioRepresentante{401};
inline constexpr CampoTexto<RegPatDatosPersonales, 15> ProvinciaRepresentante{435};
inline constexpr CampoTexto<RegPatDatosPersonales, 5> CodigoPostalRepresentante{455};
// The kind of taxpayer, one mark of three: personal obligation, real obligation, real obligation with a
// representative.
inline constexpr Columna<RegPatDatosPersonales, std::uint8_t> ClaseSujetoPasivo{461, 1, 3};
inline constexpr CampoTexto<RegPatDatosPersonales, 3> ComunidadResidencia{464};  // code of the region of residence
inline constexpr CampoByte<RegPatDatosPersonales> CalculoDI{486};        // the DI result is asked for
// Place and date of signing: place, day, month and year.
inline constexpr CampoTexto<RegPatDatosPersonales, 20> LugarFirma{487};
inline constexpr CampoTexto<RegPatDatosPersonales, 2> DiaFirma{507};
inline constexpr CampoTexto<RegPatDatosPersonales, 10> MesFirma{509};
inline constexpr CampoTexto<RegPatDatosPersonales, 4> AnioFirma{519};

}  // namespace ximardol::PatDatosPersonales
