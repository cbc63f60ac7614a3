// The fields of the wealth-tax data area that the document reads and writes itself, by block and offset, and the
// typed access to them. Everything else in the blocks is the calculation library's and the pages'.
//
// Fields are read and written with memcpy at their offsets; a field is never reached past the end of its block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/Texto.h"
#include "ximardol.h"
#include "ximardol/bloques/RegPatAjuste.h"
#include "ximardol/bloques/RegPatDI.h"
#include "ximardol/bloques/RegPatDatosPersonales.h"
#include "ximardol/bloques/RegPatResumen.h"

namespace patrimonio {

// The whole data area as it is stored.
inline constexpr std::size_t kTamanoDatosPatrimonio = sizeof(DatosPatrimonio);
static_assert(kTamanoDatosPatrimonio == 22536);

// A field: its offset inside its block and its width in bytes.
struct SCampo {
  std::size_t desplazamiento;
  std::size_t ancho;
};

// A text field or a byte of a block's header as this room's SCampo.
template <typename Bloque, std::size_t N>
consteval SCampo CampoDe(ximardol::Campo<Bloque, ximardol::Texto<N>> campo) {
  return {campo.desplazamiento, N};
}
template <typename Bloque>
consteval SCampo CampoDe(ximardol::Campo<Bloque, std::uint8_t> campo) {
  return {campo.desplazamiento, 1};
}

// RegPatDatosPersonales: personal and filing data.
namespace personales {
namespace P = ximardol::PatDatosPersonales;
inline constexpr SCampo MarcaSujeto = CampoDe(P::MarcaSujeto);  // 1 once a print run of the declaration went through
inline constexpr SCampo NumeroReferencia = CampoDe(P::NumeroReferencia);
inline constexpr SCampo Identificacion = CampoDe(P::Identificacion);     // the identification text of the printed form
inline constexpr SCampo Identificacion1 = CampoDe(P::NombreDelegacion);  // first identification field, first page
inline constexpr SCampo Identificacion2 = CampoDe(P::NombreAdministracion);  // the second one
inline constexpr SCampo SinMinimoExento = CampoDe(P::SinMinimoExento);       // the no-exempt-amount mark
inline constexpr SCampo Nif = CampoDe(P::Nif);                               // tax number of the declarant
// What the document keeps as the declarant's number: the number and the byte after it.
inline constexpr SCampo NifCopia{Nif.desplazamiento, Nif.ancho + 1};
inline constexpr SCampo Apellidos = CampoDe(P::Apellidos);
inline constexpr SCampo Nombre = CampoDe(P::Nombre);
inline constexpr SCampo CodigoPagina1 = CampoDe(P::ComunidadResidencia);
inline constexpr SCampo CalculoCuota = CampoDe(P::CalculoDI);  // the quota-computation mark
}  // namespace personales

// RegPatDI: the quota computation and the payment data.
namespace di {
inline constexpr std::size_t Cuota = Desp(ximardol::PatDI::Cuota);                      // double
inline constexpr std::size_t ImporteDeducido = Desp(ximardol::PatDI::ImporteDeducido);  // double, entered
inline constexpr std::size_t Diferencia = Desp(ximardol::PatDI::Diferencia);            // double
inline constexpr std::size_t Marca1 = Desp(ximardol::PatDI::Marca1);                    // byte 0 or 1
inline constexpr std::size_t Domiciliacion = Desp(ximardol::PatDI::Marca2);             // byte: the direct-debit mark
inline constexpr SCampo Cuenta = CampoDe(ximardol::PatDI::TextoResultado);              // bank account code
}  // namespace di

// RegPatResumen: the page totals and the liquidation.
namespace resumen {
namespace R = ximardol::PatResumen;
inline constexpr std::size_t Total168 = Desp(R::PatrimonioNeto);  // the summary amount of box 23 of the ninth page
inline constexpr std::size_t ClaseLimite = Desp(R::ClaseDeclaracionRenta);  // byte: the quota-limit choice
inline constexpr std::size_t Limite320 = Desp(R::PatrimonioImproductivo);
inline constexpr std::size_t Limite328 = Desp(R::PatrimonioNetoConyuge);
inline constexpr std::size_t Limite336 = Desp(R::ImproductivoConyuge);
inline constexpr std::size_t Limite344 = Desp(R::CuotaIntegraConyuge);
inline constexpr std::size_t Extranjero424 = Desp(R::ImpuestoExtranjero, 0);
inline constexpr std::size_t Extranjero440 = Desp(R::ImpuestoExtranjero, 1);
inline constexpr std::size_t Extranjero456 = Desp(R::ImpuestoExtranjero, 2);
inline constexpr std::size_t Resultado = Desp(R::CuotaResultante);  // the liquidation result
}  // namespace resumen

// RegPatAjuste: the result sign (1 when the liquidation result is 0 or negative).
namespace ajuste {
inline constexpr std::size_t SignoResultado = Desp(ximardol::PatAjuste::SignoResultado);
}  // namespace ajuste

template <typename Bloque>
double LeeDouble(const Bloque& bloque, std::size_t desplazamiento) {
  double valor = 0.0;
  if (desplazamiento <= sizeof(Bloque) - sizeof valor) std::memcpy(&valor, bloque.octetos + desplazamiento, sizeof valor);
  return valor;
}

template <typename Bloque>
void EscribeDouble(Bloque& bloque, std::size_t desplazamiento, double valor) {
  if (desplazamiento <= sizeof(Bloque) - sizeof valor) std::memcpy(bloque.octetos + desplazamiento, &valor, sizeof valor);
}

template <typename Bloque>
std::uint8_t LeeByte(const Bloque& bloque, std::size_t desplazamiento) {
  return desplazamiento < sizeof(Bloque) ? bloque.octetos[desplazamiento] : std::uint8_t{0};
}

template <typename Bloque>
void EscribeByte(Bloque& bloque, std::size_t desplazamiento, std::uint8_t valor) {
  if (desplazamiento < sizeof(Bloque)) bloque.octetos[desplazamiento] = valor;
}

// The bytes of a field, up to its width or its first NUL.
template <typename Bloque>
std::string_view LeeTexto(const Bloque& bloque, SCampo campo) {
  static_assert(sizeof(Bloque) > 0);
  if (campo.desplazamiento > sizeof(Bloque) || campo.ancho > sizeof(Bloque) - campo.desplazamiento) return {};
  return plataforma::LeeFija(reinterpret_cast<const char*>(bloque.octetos + campo.desplazamiento), campo.ancho);
}

// The field takes at most its width of `texto`, blank-padded.
template <typename Bloque>
void EscribeTexto(Bloque& bloque, SCampo campo, std::string_view texto) {
  if (campo.desplazamiento > sizeof(Bloque) || campo.ancho > sizeof(Bloque) - campo.desplazamiento) return;
  plataforma::CopiaFija(reinterpret_cast<char*>(bloque.octetos + campo.desplazamiento), campo.ancho, texto);
}

// The first character of a field is NUL or a blank: nothing has been entered.
template <typename Bloque>
bool CampoVacio(const Bloque& bloque, SCampo campo) {
  const std::uint8_t primero = LeeByte(bloque, campo.desplazamiento);
  return primero == 0 || primero == ' ';
}

// A tick mark of the declaration (the no-exempt-amount and the quota-computation marks): set when it holds 1, 'x'
// or 'X', as the calculation library reads it.
inline bool MarcaActiva(std::uint8_t marca) { return marca == 1 || marca == 'x' || marca == 'X'; }

}  // namespace patrimonio
