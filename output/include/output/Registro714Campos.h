// Where the wealth-tax bar-code record reads the declaration: offsets inside the blocks of DatosPatrimonio.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ximardol.h"
#include "ximardol/bloques/RegPatDI.h"
#include "ximardol/bloques/RegPatDatosPersonales.h"
#include "ximardol/bloques/RegPatResumen.h"

namespace salida::registro_714 {

inline constexpr std::size_t kDatosPersonales = offsetof(DatosPatrimonio, PatDatosPersonales);
inline constexpr std::size_t kDI = offsetof(DatosPatrimonio, PatDI);
// offsetof gives where each block starts inside DatosPatrimonio. The field constants below count
// from the start of their own block, so a field's place in the whole declaration is its block's
// constant plus its own, for example kResumen + kTipoMedio.
inline constexpr std::size_t kResumen = offsetof(DatosPatrimonio, PatResumen);

// RegPatDatosPersonales.
inline constexpr std::size_t kReferencia = Desp(ximardol::PatDatosPersonales::NumeroReferencia), kAnchoReferencia = 20;
// The widths beside these offsets are literals and are not taken from the fields. If a field
// changes size in its block, the record keeps the old width until the literal is changed too. The
// printed identification takes 60 characters.
inline constexpr std::size_t kIdentificacionImpresa = Desp(ximardol::PatDatosPersonales::Identificacion),
                             kAnchoIdentificacionImpresa = 60;
// The codes of the delegation (box 0 of page PAT011; the record takes 2 characters) and of the office (box 1; 3).
inline constexpr std::size_t kCodigo51 = Desp(ximardol::PatDatosPersonales::CodigoDelegacion);
// These are offsets only. The number of characters the record takes from each code (2 and 3) is
// set by the record's format, not by the size of the source field.
inline constexpr std::size_t kCodigo67 = Desp(ximardol::PatDatosPersonales::CodigoAdministracion);
inline constexpr std::size_t kSinMinimoExento = Desp(ximardol::PatDatosPersonales::SinMinimoExento);
// The NIF, surnames and name give the record 9 + 30 + 15 = 54 characters in all. Like the widths
// above, these counts are fixed here.
inline constexpr std::size_t kNif = Desp(ximardol::PatDatosPersonales::Nif), kAnchoNif = 9;
inline constexpr std::size_t kApellidos = Desp(ximardol::PatDatosPersonales::Apellidos), kAnchoApellidos = 30;
inline constexpr std::size_t kNombre = Desp(ximardol::PatDatosPersonales::Nombre), kAnchoNombre = 15;
// The declarant kind: three one-byte choices, written "3", "4" and "5"; the first set one counts.
inline constexpr std::array<std::size_t, 3> kClaseDeclarante = {
    Desp(ximardol::PatDatosPersonales::ClaseSujetoPasivo, 0), Desp(ximardol::PatDatosPersonales::ClaseSujetoPasivo, 1),
    Desp(ximardol::PatDatosPersonales::ClaseSujetoPasivo, 2)};
// 3 characters, the record takes 2.
inline constexpr std::size_t kCodigoPagina1 = Desp(ximardol::PatDatosPersonales::ComunidadResidencia);
// This is read from the personal-data block, so its place is added to kDatosPersonales. The result
// it goes with, kDatoDI, lies in RegPatDI and is added to kDI instead.
inline constexpr std::size_t kCalculoDI = Desp(ximardol::PatDatosPersonales::CalculoDI);

// RegPatDI: the result that decides pages 11 and 12.
inline constexpr std::size_t kDatoDI = Desp(ximardol::PatDI::Diferencia);

// RegPatResumen: the 40 summary amounts in record order (the order is part of the format), and the average rate
// written times 100.
inline constexpr std::array<std::uint16_t, 40> kImportesResumen = {
    Desp(ximardol::PatResumen::TotalPaginaA),     Desp(ximardol::PatResumen::TotalPaginaB),
    Desp(ximardol::PatResumen::TotalPaginaC),     Desp(ximardol::PatResumen::TotalPaginaD),
    Desp(ximardol::PatResumen::TotalPaginaE),     Desp(ximardol::PatResumen::TotalPaginaF1),
    Desp(ximardol::PatResumen::TotalPaginaF2),    Desp(ximardol::PatResumen::TotalPaginaG1),
    Desp(ximardol::PatResumen::TotalPaginaG2),    Desp(ximardol::PatResumen::TotalPaginaG3),
    Desp(ximardol::PatResumen::TotalPaginaG4),    Desp(ximardol::PatResumen::TotalPaginaH1),
    Desp(ximardol::PatResumen::TotalPaginaH2),    Desp(ximardol::PatResumen::TotalPaginaI),
    Desp(ximardol::PatResumen::TotalPaginaJ),     Desp(ximardol::PatResumen::TotalPaginaK),
    Desp(ximardol::PatResumen::TotalPaginaL),     Desp(ximardol::PatResumen::TotalPaginaM),
    Desp(ximardol::PatResumen::TotalPaginaN),     Desp(ximardol::PatResumen::TotalPaginaO),
    Desp(ximardol::PatResumen::TotalPaginaP),     Desp(ximardol::PatResumen::TotalPaginaQ),
    Desp(ximardol::PatResumen::ActivoBruto),      Desp(ximardol::PatResumen::TotalPaginaDeudas),
    Desp(ximardol::PatResumen::PatrimonioNeto),   Desp(ximardol::PatResumen::MinimoExento),
    Desp(ximardol::PatResumen::BaseImponible),    Desp(ximardol::PatResumen::CuotaIntegraLimite),
    Desp(ximardol::PatResumen::CuotaRentaLimite), Desp(ximardol::PatResumen::CuotaPatrimonioLimite),
    Desp(ximardol::PatResumen::SumaCuotasLimite), Desp(ximardol::PatResumen::Limite),
    Desp(ximardol::PatResumen::Exceso),           Desp(ximardol::PatResumen::ReduccionMaxima),
    Desp(ximardol::PatResumen::CuotaTrasLimite),  Desp(ximardol::PatResumen::DeduccionExtranjero),
    Desp(ximardol::PatResumen::ValorBonificado),  Desp(ximardol::PatResumen::CuotaBonificable),
    Desp(ximardol::PatResumen::Bonificacion),     Desp(ximardol::PatResumen::CuotaResultante)};
// Kept out of kImportesResumen, whose 40 offsets are 16-bit and follow the record's order. The
// rate is written times 100, so an average rate of 1.25 becomes 125.
inline constexpr std::size_t kTipoMedio = Desp(ximardol::PatResumen::TipoMedio);

}  // namespace salida::registro_714
