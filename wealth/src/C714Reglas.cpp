/*
 * Holds the D-714 rules that need no window: the key of a declaration, the adjustment of the
 * result after the library's recalculation, the bank-account check, the findings of the
 * declaration check and the name text. RecalcularDeclaracion714 runs the library recalculation and
 * then AjustaResultado, so the sign mark, the DI marks, the quota and the difference follow the
 * summary result. ComprobarDeclaracion714 only reads the data and returns findings with page and
 * box for the document's validator.
 */
#include "wealth/C714Reglas.h"

#include <algorithm>

#include "framework/CuentaBancaria.h"
#include "platform/Texto.h"
#include "recalculo/Recalculo.h"
#include "wealth/CamposPatrimonio.h"

namespace patrimonio {

// Cut at the first null or at kAnchoClave, then padded with blanks to exactly kAnchoClave: with a
// width of 8, "ANA\0X" gives "ANA" and five blanks.
std::string ClaveDeclaracion714(std::string_view nombre) {
  nombre = nombre.substr(0, std::min(nombre.find('\0'), kAnchoClave));
  std::string clave(nombre);
  clave.resize(kAnchoClave, ' ');
  return clave;
}

void RecalcularDeclaracion714(DatosPatrimonio& datos, bool completo) {
  recalculo::RecalcularPatrimonio(datos, completo);
  AjustaResultado(datos.PatAjuste, datos.PatResumen, datos.PatDI, datos.PatDatosPersonales);
}

// A result of 0 or less sets the sign mark to 1, and a DI mark above 1 is reset to 0. Only with
// the quota-calculation mark active: result 1000 and 300 deducted give quota 1000 and difference
// 700; 1200 deducted gives difference 0. Without the mark both are written as 0.
void AjustaResultado(RegPatAjuste& ajuste, const RegPatResumen& resumen, RegPatDI& bloqueDi,
                     const RegPatDatosPersonales& personales) {
  const double resultado = LeeDouble(resumen, resumen::Resultado);
  EscribeByte(ajuste, ajuste::SignoResultado, resultado <= 0.0 ? 1 : 0);
  for (std::size_t marca : {di::Marca1, di::Domiciliacion}) {
    if (LeeByte(bloqueDi, marca) > 1) EscribeByte(bloqueDi, marca, 0);
  }
  double cuota = 0.0;
  double diferencia = 0.0;
  if (MarcaActiva(LeeByte(personales, personales::CalculoCuota.desplazamiento))) {
    cuota = resultado;
    diferencia = std::max(cuota - LeeDouble(bloqueDi, di::ImporteDeducido), 0.0);
  }
  EscribeDouble(bloqueDi, di::Cuota, cuota);
  EscribeDouble(bloqueDi, di::Diferencia, diferencia);
}

// At least 20 characters, of which only the first 20 are checked: all must be digits and their
// control digits must come out correct, so 20 digits followed by blanks pass.
bool CuentaValida(std::string_view cuenta) {
  if (cuenta.size() < 20) return false;
  cuenta = cuenta.substr(0, 20);
  if (!std::all_of(cuenta.begin(), cuenta.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  return marco::DigitosCuenta(cuenta) == marco::kCuentaCorrecta;
}

std::vector<SHallazgo714> ComprobarDeclaracion714(const DatosPatrimonio& d) {
  namespace P = personales;
  namespace R = resumen;
  const RegPatDatosPersonales& dp = d.PatDatosPersonales;
  const RegPatResumen& s = d.PatResumen;
  const auto S = [&s](std::size_t desplazamiento) { return LeeDouble(s, desplazamiento); };

  // The quota-limit amounts are entered through the dialog of box 10 of the tenth page, the foreign taxes through
  // the dialog of box 18.
  constexpr int kPaginaLiquidacion = 10;
  constexpr int kCasillaLimite = 10;
  constexpr int kCasillaExtranjero = 18;

  std::vector<SHallazgo714> hallazgos;
  if (CampoVacio(dp, P::Identificacion1)) hallazgos.push_back({"WIN001", 1, 0});
  if (CampoVacio(dp, P::Identificacion2)) hallazgos.push_back({"WIN002", 1, 1});
  if (CampoVacio(dp, P::Nif)) hallazgos.push_back({"WIN003", 1, 5});
  if (CampoVacio(dp, P::Apellidos)) hallazgos.push_back({"NOAPE1", 1, 6});
  if (CampoVacio(dp, P::CodigoPagina1) && !MarcaActiva(LeeByte(dp, P::SinMinimoExento.desplazamiento))) {
    hallazgos.push_back({"100R129", 1, 32});
  }
  if (LeeByte(d.PatDI, di::Domiciliacion) != 0 && !CuentaValida(LeeTexto(d.PatDI, di::Cuenta))) {
    hallazgos.push_back({"100I002", 11, 25});
  }
  // The two limit checks apply only to class 'C': Limite336 of 500 over Limite328 of 400 gives
  // 100P003.
  const bool limiteConjunto = LeeByte(s, R::ClaseLimite) == 'C';
  if (limiteConjunto && S(R::Limite336) != 0.0 && S(R::Limite336) > S(R::Limite328)) {
    hallazgos.push_back({"100P003", kPaginaLiquidacion, kCasillaLimite});
  }
  if (limiteConjunto && S(R::Limite344) > 0.0 && S(R::Limite344) > S(R::Limite328)) {
    hallazgos.push_back({"100P015", kPaginaLiquidacion, kCasillaLimite});
  }
  // This check applies whatever the class: Limite320 above Total168 while Limite336 is not zero.
  if (S(R::Limite320) > S(R::Total168) && S(R::Limite336) != 0.0) {
    hallazgos.push_back({"100P103", kPaginaLiquidacion, kCasillaLimite});
  }
  // E.g. 100, 0 and 50 sum to 150; over a Total168 of 120 that gives 100P001; a sum of zero never
  // does.
  const double extranjero = S(R::Extranjero424) + S(R::Extranjero440) + S(R::Extranjero456);
  if (extranjero > 0.0 && extranjero > S(R::Total168)) {
    hallazgos.push_back({"100P001", kPaginaLiquidacion, kCasillaExtranjero});
  }
  return hallazgos;
}

std::string ComponerTextoNombre(const RegPatDatosPersonales& dp) {
  // The D-714's own rule: the separator follows any surnames, even when no name comes after them (the income-tax
  // header writes it only before a name).
  std::string texto(plataforma::RecortaDerecha(LeeTexto(dp, personales::Apellidos)));
  if (!texto.empty()) texto += ", ";
  texto += plataforma::RecortaDerecha(LeeTexto(dp, personales::Nombre));
  // Surnames "GARCIA" with no name give "GARCIA, "; the text is cut to kAnchoTextoNombre
  // characters.
  if (texto.size() > kAnchoTextoNombre) texto.resize(kAnchoTextoNombre);
  return texto;
}

}  // namespace patrimonio
