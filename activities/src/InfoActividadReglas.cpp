/*
 * Converts the information part of a module activity row, and of an agricultural row, between raw
 * bytes and their data structs, and applies the entry rules of their dialogs. Field offsets are
 * computed at compile time from the column tables, relative to where each information part starts
 * in its row. Numbers are copied byte by byte with memcpy, so a double at any offset is read
 * without casts. CInfoActividadReglas chooses its rules by a variant derived from the activity
 * number: AlSalir checks, and may reset, one box as focus leaves it, and ComprobarDatos checks the
 * whole record. CInfoAgrariaReglas only ties the identification text to the percentage.
 */
#include "activities/InfoActividadReglas.h"

#include <cstring>

namespace actividades {

namespace {

namespace D4 = ximardol::ApartadoD4;
namespace D5 = ximardol::ApartadoD5;

// A field's place in the information part of a module activity row, and of an agricultural one.
template <typename T>
consteval std::size_t EnInfo(ximardol::Columna<RegApartadoD4, T> columna) {
  // The offset is the column's position in the whole row minus where the information part begins,
  // so the span given to the readers and writers must start at that point.
  return ximardol::EnFila(D4::Actividades, columna) - kInicioInfoActividad;
}
template <typename T>
consteval std::size_t EnInfoAgraria(ximardol::Columna<RegApartadoD5, T> columna) {
  return ximardol::EnFila(D5::Actividades, columna) - kInicioInfoAgraria;
}

template <typename T>
T Leer(const unsigned char* p) {
  // memcpy reads a double at any byte offset without alignment or aliasing concerns.
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <typename T>
void Escribir(unsigned char* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

}  // namespace

SDatosInfoActividad LeerInfoActividad(std::span<const unsigned char, kLargoInfoActividad> b) {
  SDatosInfoActividad d;
  const unsigned char* p = b.data();
  d.porcentaje = Leer<double>(p + EnInfo(D4::Porcentaje));
  std::memcpy(d.nif, p + EnInfo(D4::TextoIdentificacion), sizeof d.nif);
  // The last byte is forced to NUL so the identification read here is always terminated.
  d.nif[sizeof d.nif - 1] = '\0';
  d.dias = Leer<double>(p + EnInfo(D4::DiasTemporada));
  d.anio = Leer<double>(p + EnInfo(D4::AnioInicio));
  d.incremento = p[EnInfo(D4::IncrementoPlantilla)];
  d.incremento075 = p[EnInfo(D4::SelectorReduccion)];
  d.local = p[EnInfo(D4::PequenaEmpresa)];
  d.vehiculos = Leer<double>(p + EnInfo(D4::CuentaP));
  d.carga = p[EnInfo(D4::MarcaCuentaP)];
  d.municipio = Leer<double>(p + EnInfo(D4::CuentaN));
  d.empleados = Leer<double>(p + EnInfo(D4::CuentaR));
  d.marca1 = p[EnInfo(D4::MarcaInformacion1)];
  d.marca2 = p[EnInfo(D4::MarcaInformacion2)];
  return d;
}

void EscribirInfoActividad(const SDatosInfoActividad& d, std::span<unsigned char, kLargoInfoActividad> b) {
  unsigned char* p = b.data();
  Escribir(p + EnInfo(D4::Porcentaje), d.porcentaje);
  // The whole array is written back, terminator included.
  std::memcpy(p + EnInfo(D4::TextoIdentificacion), d.nif, sizeof d.nif);
  Escribir(p + EnInfo(D4::DiasTemporada), d.dias);
  Escribir(p + EnInfo(D4::AnioInicio), d.anio);
  p[EnInfo(D4::IncrementoPlantilla)] = d.incremento;
  p[EnInfo(D4::SelectorReduccion)] = d.incremento075;
  p[EnInfo(D4::PequenaEmpresa)] = d.local;
  Escribir(p + EnInfo(D4::CuentaP), d.vehiculos);
  p[EnInfo(D4::MarcaCuentaP)] = d.carga;
  Escribir(p + EnInfo(D4::CuentaN), d.municipio);
  Escribir(p + EnInfo(D4::CuentaR), d.empleados);
  p[EnInfo(D4::MarcaInformacion1)] = d.marca1;
  p[EnInfo(D4::MarcaInformacion2)] = d.marca2;
}

// Activity numbers not listed use variant A.
EVarianteInfo VarianteInfoActividad(std::int32_t idIae) {
  switch (idIae) {
    case 173: case 175: case 178: return EVarianteInfo::B;
    case 143: return EVarianteInfo::D;
    case 174: return EVarianteInfo::C;
    default: return EVarianteInfo::A;
  }
}

bool CInfoActividadReglas::CargaHabilitada() {
  // Only variants A and D have the load question. It is enabled when the vehicle count is exactly
  // 1; otherwise its answer is reset to 255, the unanswered mark that ComprobarDatos tests.
  if (m_variante != EVarianteInfo::A && m_variante != EVarianteInfo::D) return false;
  if (m_datos.vehiculos == 1.0) return true;
  m_datos.carga = 255;
  return false;
}

// Variants A and C allow up to 3, D up to 5; B returns 0, which AlSalir treats as no limit.
int CInfoActividadReglas::MunicipiosMaximo() const {
  switch (m_variante) {
    case EVarianteInfo::A:
    case EVarianteInfo::C: return 3;
    case EVarianteInfo::D: return 5;
    default: return 0;
  }
}

double CInfoActividadReglas::AnioCompleto(std::string_view texto) {
  // Two-digit 98 and 99 are widened to full years; any other text is read as its leading digits,
  // e.g. 2001x gives 2001, and an empty or non-numeric text gives 0.
  if (texto == "99") return 1999.0;
  if (texto == "98") return 1998.0;
  double v = 0.0;
  for (const char c : texto) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
  }
  return v;
}

void CInfoActividadReglas::AlCambiarPorcentaje() {
  // With no percentage there is no identification to keep, so the field is cleared.
  if (m_datos.porcentaje == 0.0) std::memset(m_datos.nif, 0, sizeof m_datos.nif);
}

SAvisoInfo CInfoActividadReglas::AlSalir(int idCaja) {
  switch (idCaja) {
    case kIdPorcentaje:
      if (m_datos.porcentaje >= 100.0) return {"100R072", kIdPorcentaje};
      return {};
    case kIdDias:
      // More than 180 days is rejected and cleared first; then days given together with a start
      // year is rejected, also clearing the days.
      if (m_datos.dias > 180.0) {
        m_datos.dias = 0.0;
        return {"100M002", kIdDias};
      }
      if (m_datos.anio > 0.0 && m_datos.dias > 0.0) {
        m_datos.dias = 0.0;
        return {"100M003", kIdDias};
      }
      return {};
    case kIdAnio:
      // Only 0, 1998 and 1999 are accepted. A wrong year is reported but kept, while a valid year
      // given together with days is cleared.
      if (m_datos.anio != 0.0 && m_datos.anio != 1998.0 && m_datos.anio != 1999.0) return {"CVANO1", kIdAnio};
      if (m_datos.anio != 0.0 && m_datos.dias != 0.0) {
        m_datos.anio = 0.0;
        return {"100M003", kIdAnio};
      }
      return {};
    case kIdMunicipio: {
      const int maximo = MunicipiosMaximo();
      // Example: variant D with 6 municipalities resets to 0 and gives the message for a limit of
      // 5; variant A with 4 gives the other message.
      if (maximo > 0 && m_datos.municipio > maximo) {
        m_datos.municipio = 0.0;
        return {maximo == 5 ? "100R021" : "100R020", kIdMunicipio};
      }
      return {};
    }
    default:
      return {};
  }
}

SAvisoInfo CInfoActividadReglas::ComprobarDatos() const {
  // A percentage requires an identification, and a leading NUL or blank counts as empty. This
  // check comes before the variant rules, so it is reported first.
  if (m_datos.porcentaje != 0.0 && (m_datos.nif[0] == '\0' || m_datos.nif[0] == ' ')) return {"100M009", kIdNif};
  switch (m_variante) {
    case EVarianteInfo::A:
    case EVarianteInfo::D:
      // For A and D, an unanswered local, an unanswered load when exactly one vehicle is declared,
      // or no municipality all give the same message, focused on the local box.
      if (m_datos.local == 255 || (m_datos.vehiculos == 1.0 && m_datos.carga == 255) || m_datos.municipio == 0.0) {
        return {"100M001", kIdLocal};
      }
      break;
    case EVarianteInfo::B:
      if (m_datos.vehiculos == 0.0) return {"100M008", kIdVehiculos};
      break;
    case EVarianteInfo::C:
      if (m_datos.municipio == 0.0) return {"100M001", kIdMunicipio};
      break;
  }
  return {};
}

SDatosInfoActividadAgraria LeerInfoAgraria(std::span<const unsigned char, kLargoInfoAgraria> b) {
  SDatosInfoActividadAgraria d;
  const unsigned char* p = b.data();
  d.porcentaje = Leer<double>(p + EnInfoAgraria(D5::Porcentaje));
  std::memcpy(d.nif, p + EnInfoAgraria(D5::TextoIdentificacion), sizeof d.nif);
  d.incremento075 = p[EnInfoAgraria(D5::SelectorReduccion)];
  d.mediosAjenos = p[EnInfoAgraria(D5::IndicadorMediosAjenos)];
  d.piensos = p[EnInfoAgraria(D5::IndicadorPiensos)];
  d.costePersonal = Leer<double>(p + EnInfoAgraria(D5::CostePersonal));
  d.primeraInstalacion = p[EnInfoAgraria(D5::IndicadorReduccion25)];
  return d;
}

void EscribirInfoAgraria(const SDatosInfoActividadAgraria& d, std::span<unsigned char, kLargoInfoAgraria> b) {
  unsigned char* p = b.data();
  Escribir(p + EnInfoAgraria(D5::Porcentaje), d.porcentaje);
  std::memcpy(p + EnInfoAgraria(D5::TextoIdentificacion), d.nif, sizeof d.nif);
  p[EnInfoAgraria(D5::SelectorReduccion)] = d.incremento075;
  p[EnInfoAgraria(D5::IndicadorMediosAjenos)] = d.mediosAjenos;
  p[EnInfoAgraria(D5::IndicadorPiensos)] = d.piensos;
  Escribir(p + EnInfoAgraria(D5::CostePersonal), d.costePersonal);
  p[EnInfoAgraria(D5::IndicadorReduccion25)] = d.primeraInstalacion;
}

bool CInfoAgrariaReglas::ActualizarNif() {
  // Returns true when there is a percentage; otherwise clears the identification and returns
  // false.
  if (m_datos.porcentaje != 0.0) return true;
  std::memset(m_datos.nif, 0, sizeof m_datos.nif);
  return false;
}

SAvisoInfo CInfoAgrariaReglas::ComprobarDatos() const {
  if (m_datos.porcentaje != 0.0 && (m_datos.nif[0] == '\0' || m_datos.nif[0] == ' ')) return {"100M009", kIdNif};
  return {};
}

}  // namespace actividades
