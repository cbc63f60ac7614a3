/*
 * Reads the birth years of declarant and spouse and the disability grades from a declaration's
 * family block into SDatosPersonas, whose accessors answer by holder code. DatosPersonasActuales
 * takes that block from the active income-tax document through DatosRentaAbierta, or gives default
 * data when none is open.
 */
#include "dialogs/DatosPersonas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "framework/DocumentoServicios.h"
#include "framework/Utilidades.h"
#include "income/RentaDoc.h"
#include "ximardol/bloques/RegDatosFamilia.h"

namespace dialogos {

namespace {

// The year is the four characters stored at the offset, read as a number of at most four digits.
int LeerAnio(const RegDatosFamilia& familia, std::size_t desplazamiento) {
  const std::string_view texto(reinterpret_cast<const char*>(familia.octetos + desplazamiento), 4);
  return marco::NumeroDeCadena(texto, 4);
}

}  // namespace

double SDatosPersonas::Grado(std::uint8_t titular) const {
  // Holder codes 2 to 5 map to grados[0] to grados[3]; any other code, or a stored grade that is
  // NaN or infinite, reads as 0.
  if (titular < 2 || titular > 5) return 0.0;
  const double grado = grados[static_cast<std::size_t>(titular - 2)];
  return std::isfinite(grado) ? grado : 0.0;
}

int SDatosPersonas::GradoEntero(std::uint8_t titular) const {
  // Truncated, then held within 0 to 100: a grade of 65.7 gives 65, one of 150 gives 100.
  return static_cast<int>(std::clamp(std::trunc(Grado(titular)), 0.0, 100.0));
}

int SDatosPersonas::Anio(std::uint8_t titular) const {
  if (titular == 2) return anioDeclarante;
  if (titular == 3) return anioConyuge;
  return 0;
}

SDatosPersonas LeerDatosPersonas(const RegDatosFamilia& familia) {
  SDatosPersonas datos;
  datos.anioDeclarante = LeerAnio(familia, ximardol::Desp(ximardol::DatosFamilia::AnioNacimientoDeclarante));
  datos.anioConyuge = LeerAnio(familia, ximardol::Desp(ximardol::DatosFamilia::AnioNacimientoConyuge));
  for (std::size_t i = 0; i < datos.grados.size(); ++i) {
    datos.grados[i] = ximardol::Lee(&familia, ximardol::DatosFamilia::GradoMinusvalia, i);
  }
  return datos;
}

const DatosRenta* DatosRentaAbierta() {
  // Null when no document is active or the active one is not an income-tax document.
  const auto* documento = dynamic_cast<const renta::CRentaDoc*>(marco::DameDocumentoActivo());
  return documento != nullptr ? &documento->Datos() : nullptr;
}

SDatosPersonas DatosPersonasActuales() {
  const DatosRenta* datos = DatosRentaAbierta();
  return datos != nullptr ? LeerDatosPersonas(datos->DatosFamilia) : SDatosPersonas{};
}

double CuantiaMaximaPlanPensiones(int anioNacimiento) { return DameCuantiaMaximaPlanPensiones(anioNacimiento); }

}  // namespace dialogos
