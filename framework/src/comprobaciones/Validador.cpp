/*
 * Checks typed values by a numeric type code and, for some codes, sums fixed-layout detail rows
 * into the declaration record. ValidarCampo records the value pointer, then dispatches on the type
 * to one family of checks: identification numbers, dates, bank accounts, years, amounts, or the
 * summations into section J, the results block and section M. Most failing checks show a coded
 * message through AvisarError and then blank, zero or reset the caller's buffer in place, so the
 * value passed must be writable and as wide as the field read. The date and identification helpers
 * are also callable directly with explicit bounds and lengths.
 */
#include "framework/Validador.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include "framework/BaseDatos.h"
#include "framework/CuentaBancaria.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentosIdentidad.h"
#include "framework/Fechas.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/Utilidades.h"
#include "platform/Texto.h"
#include "ximardol/bloques/RegApartadoJ.h"
#include "ximardol/bloques/RegApartadoM.h"
#include "ximardol/bloques/RegRendCapInmobiliario.h"
#include "ximardol/bloques/RegRendTrabajo.h"
#include "ximardol/bloques/RegResultados.h"

namespace marco {

namespace {

// Widths in bytes of the fixed buffers read. Dates are day, month and four-digit year in 8 bytes,
// as the bounds "31121993" and "01012000" show.
constexpr std::size_t kAnchoNIF = 9;
constexpr std::size_t kAnchoFecha = 8;
constexpr std::size_t kAnchoFechaVisible = 16;
constexpr std::size_t kAnchoCodigoPostal = 5;
constexpr std::size_t kAnchoCuenta = 20;
constexpr std::size_t kAnchoAno = 4;

// The text of a fixed field of the value, blank-padded to its width (a NUL ends the text early).
std::string Campo(const char* valor, std::size_t ancho) {
  // The resize pads with blanks, so callers can index every position below ancho even when a NUL
  // cut the text short.
  std::string t(plataforma::LeeFija(valor, ancho));
  t.resize(ancho, ' ');
  return t;
}

// memcpy reads a double at any byte offset of a packed record, whatever its alignment.
double LeerDouble(const unsigned char* p) {
  double v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void GrabarDouble(unsigned char* p, double v) { std::memcpy(p, &v, sizeof v); }

// Every character a digit, '.' or ','; an empty text is not a number text.
bool EsTextoNumerico(std::string_view t) {
  // For example "1.234,5" passes, but "-5" or " 5" does not. The date checks treat a non-numeric
  // text as nothing to compare.
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return EsDigito(c) || c == '.' || c == ','; });
}

// "No date": nothing typed, or every digit a zero.
bool EsSinFecha(std::string_view t) {
  // Recorta runs first, so zeros with padding around them still count as no date, and every date
  // check lets them pass.
  t = plataforma::Recorta(t);
  return t.empty() || std::all_of(t.begin(), t.end(), [](char c) { return c == '0'; });
}

// The first `n` characters of a text, up to a NUL.
std::string_view Cortar(std::string_view texto, std::size_t n) {
  // The clamp keeps find from looking past n. For example, n = 4 on "12\0345" gives "12".
  texto = texto.substr(0, std::min(texto.size(), n));
  const std::size_t nul = texto.find('\0');
  return nul == std::string_view::npos ? texto : texto.substr(0, nul);
}

// -1 earlier, 0 same day, 1 later; false when either cannot be split.
bool CompararFechas(std::string_view fecha, std::string_view limite, int& orden) {
  // Years are compared first, then months, then days. For example, "31121993" against "01012000"
  // gives years 1993 < 2000, so orden is -1.
  int d1 = 0, m1 = 0, a1 = 0, d2 = 0, m2 = 0, a2 = 0;
  if (!CFechas::DescomponerFecha(fecha, d1, m1, a1) || !CFechas::DescomponerFecha(limite, d2, m2, a2)) return false;
  if (a1 != a2) {
    orden = a1 < a2 ? -1 : 1;
  } else if (m1 != m2) {
    orden = m1 < m2 ? -1 : 1;
  } else {
    orden = d1 == d2 ? 0 : (d1 < d2 ? -1 : 1);
  }
  return true;
}

// The bounds of the date checks 11-15 (strictly later than the first, strictly earlier than 1 January 2000).
struct SLimiteFecha {
  int tipo;
  const char* inferior;
  const char* codigo;
};
// Looked up by tipo in ValidarFechaTipo. ValidarCampo sends only 11 to 15 there, so the search
// always finds an entry.
constexpr std::array<SLimiteFecha, 5> kLimitesFecha{{
    {11, "31121993", "FECHAM"},
    {12, "31121997", "FECHAM"},
    {13, "31121996", "FECHAM"},
    {14, "31121995", "FECHAM"},
    {15, "31121998", "100R166"},
}};

// The year checks: the century put in front of what was typed, and the years accepted besides 0.
struct SRangoAnos {
  int tipo;
  char decadaUnDigito;  // put before a single digit
  const char* siglo;    // put before two digits
  char milenio;         // put before three digits
  int desde;
  int hasta;
};
// Tipo 16, "7   ": the single digit gets '0', giving "07", then "20", giving "2007", which is
// within 2000..2008. Tipo 101, "85  " gives "1985", and "999 " gives "1999".
constexpr std::array<SRangoAnos, 3> kRangosAnos{{
    {16, '0', "20", '2', 2000, 2008},
    {17, '9', "19", '1', 1996, 1999},
    {101, '0', "19", '1', 1881, 1999},
}};

namespace RT = ximardol::RendTrabajo;
namespace RI = ximardol::RendCapInmobiliario;
namespace AJ = ximardol::ApartadoJ;
namespace AM = ximardol::ApartadoM;
namespace RS = ximardol::Resultados;

// Detail rows of the sums: the work-income payers' and the real-estate rows, the holder code in the first byte.
constexpr int kFilasDetalle = static_cast<int>(RT::Pagadores.cuantas);
// Both summation loops run kFilasDetalle rows, so the two detail tables must have the same row
// count.
static_assert(RT::Pagadores.cuantas == RI::Inmuebles.cuantas);
constexpr std::size_t kFilaTrabajo = RT::Pagadores.paso;
// Byte offsets within a single detail row; each row's start is f times its table's step.
constexpr std::size_t kTitularTrabajo = ximardol::EnFila(RT::Pagadores, RT::CodigoMiembro);
constexpr std::size_t kFilaInmobiliario = RI::Inmuebles.paso;
constexpr std::size_t kTitularInmobiliario = ximardol::EnFila(RI::Inmuebles, RI::CodigoMiembro);
constexpr std::size_t kImporteInmobiliario = ximardol::EnFila(RI::Inmuebles, RI::Importe8);

// Section J entries that the work-income sums go to: the two rows of each kind.
struct SEntradasJ {
  std::size_t importeFila;  // the amount of a detail row
  std::array<std::size_t, 2> entradas;
  std::size_t codigo;  // the entry's holder code
  std::size_t suma;
  std::array<std::size_t, 2> otros;  // the entry's other amounts; both zero: the entry is free
};
// SumarRendimientosTrabajo takes this set for tipo 203 and kEntradas204 for any other tipo.
constexpr SEntradasJ kEntradas203{ximardol::EnFila(RT::Pagadores, RT::Importe6),
                                  {ximardol::Desp(AJ::FilasPrimeraClase, 0), ximardol::Desp(AJ::FilasPrimeraClase, 1)},
                                  ximardol::EnFila(AJ::FilasPrimeraClase, AJ::CodigoMiembroPrimeraClase),
                                  ximardol::EnFila(AJ::FilasPrimeraClase, AJ::Aportacion2),
                                  {ximardol::EnFila(AJ::FilasPrimeraClase, AJ::Aportacion1),
                                   ximardol::EnFila(AJ::FilasPrimeraClase, AJ::Aportacion3)}};
constexpr SEntradasJ kEntradas204{ximardol::EnFila(RT::Pagadores, RT::Importe7),
                                  {ximardol::Desp(AJ::FilasSegundaClase, 0), ximardol::Desp(AJ::FilasSegundaClase, 1)},
                                  ximardol::EnFila(AJ::FilasSegundaClase, AJ::CodigoMiembroSegundaClase),
                                  ximardol::EnFila(AJ::FilasSegundaClase, AJ::ImporteGrupo1A),
                                  {ximardol::EnFila(AJ::FilasSegundaClase, AJ::ImporteGrupo1B),
                                   ximardol::EnFila(AJ::FilasSegundaClase, AJ::ImporteGrupo2)}};

// The per-holder entries of the results block that the real-estate sums go to: holder, row sum, kept amount.
constexpr int kEntradasTitular = static_cast<int>(RS::CodigoPagosVarios.cuantos);

// The deductions block: three rows and per-person slots of the two largest.
constexpr int kNumFilasDeduccion = static_cast<int>(AM::Entradas3.cuantas);
// Base offsets of six per-person arrays in section M. The element strides LimpiarHueco and
// LlenarHueco apply are 1 for codigo, 4 for cuatroA and cuatroB, 2 for dos, 10 for diez and 8 for
// ocho.
struct SHueco {
  std::size_t codigo, cuatroA, cuatroB, dos, diez, ocho;
};
constexpr SHueco kPrimerHueco{ximardol::Desp(AM::MarcaEntidad1),     ximardol::Desp(AM::NombreEntidad1),
                              ximardol::Desp(AM::LocalidadEntidad1), ximardol::Desp(AM::CodigoEntidad1),
                              ximardol::Desp(AM::DomicilioEntidad1), ximardol::Desp(AM::NifEntidad1)};
constexpr SHueco kSegundoHueco{ximardol::Desp(AM::MarcaEntidad2),     ximardol::Desp(AM::NombreEntidad2),
                               ximardol::Desp(AM::LocalidadEntidad2), ximardol::Desp(AM::CodigoEntidad2),
                               ximardol::Desp(AM::DomicilioEntidad2), ximardol::Desp(AM::NifEntidad2)};

// Zeroes person i's element in each of the six arrays.
void LimpiarHueco(unsigned char* a, const SHueco& h, std::size_t i) {
  a[h.codigo + i] = 0;
  std::memset(a + h.cuatroA + 4 * i, 0, 4);
  std::memset(a + h.cuatroB + 4 * i, 0, 4);
  std::memset(a + h.dos + 2 * i, 0, 2);
  std::memset(a + h.diez + 10 * i, 0, 10);
  std::memset(a + h.ocho + 8 * i, 0, 8);
}

// Copies row fila's fields of Entradas3 into person i's elements. memmove is used because source
// and destination lie in the same buffer a.
void LlenarHueco(unsigned char* a, const SHueco& h, std::size_t i, int fila, unsigned char codigo) {
  const unsigned char* f = a + ximardol::Desp(AM::Entradas3, static_cast<std::size_t>(fila));
  a[h.codigo + i] = codigo;
  std::memmove(a + h.ocho + 8 * i, f + ximardol::EnFila(AM::Entradas3, AM::NifEntidadEntrada3), 8);
  std::memmove(a + h.cuatroA + 4 * i, f + ximardol::EnFila(AM::Entradas3, AM::NombreEntidadEntrada3), 4);
  std::memmove(a + h.cuatroB + 4 * i, f + ximardol::EnFila(AM::Entradas3, AM::LocalidadEntidadEntrada3), 4);
  std::memmove(a + h.dos + 2 * i, f + ximardol::EnFila(AM::Entradas3, AM::CodigoEntidadEntrada3), 2);
  std::memmove(a + h.diez + 10 * i, f + ximardol::EnFila(AM::Entradas3, AM::DomicilioEntidadEntrada3), 10);
}

}  // namespace

// Returns the dialog's result. Only tipo 202 in ValidarCampo uses it, comparing it with
// kBotonContinuar.
int AvisarError(std::string_view codigo, int icono, std::string_view extra) {
  return CDlgMensaje(nullptr, DameBaseDatosLocal()).MostrarMensaje(codigo, icono, extra);
}

CValidador::CValidador(std::string_view clave) { PonerClave(clave); }

// The key is cut at 50 characters or a NUL, with trailing blanks dropped. The per-run severities
// AnadirHallazgo keeps belong to the previous key, so they are cleared.
void CValidador::PonerClave(std::string_view clave) {
  m_clave = std::string(plataforma::RecortaDerecha(Cortar(clave, 50)));
  m_severidadesRonda.clear();
}

// The pointer is recorded even when null. Returns 1 when accepted, and 0 when refused or for an
// unknown tipo.
int CValidador::ValidarCampo(int tipo, void* valor) {
  m_pValorActual = valor;
  if (valor == nullptr) return 0;
  char* texto = static_cast<char*>(valor);
  switch (tipo) {
    case 1: case 2: case 21: case 22: case 23:
      return ValidarNIFTipo(texto, tipo);
    case 3: {
      double d[2];
      std::memcpy(d, valor, sizeof d);
      // Tipo 3 reads two doubles. For example, 60 + 50 = 110 is over 100, so both are written back
      // as 0.
      if (d[0] + d[1] <= 100) return 1;
      AvisarError("PRU001", IconoExclamacion);
      d[0] = d[1] = 0;
      std::memcpy(valor, d, sizeof d);
      return 0;
    }
    // Tipo 4 is always accepted.
    case 4:
      return 1;
    case 5: case 11: case 12: case 13: case 14: case 15:
      return ValidarFechaTipo(texto, tipo);
    case 6:
      return ValidarFechaVisible(texto);
    case 8:
      // Reads 5 bytes. A refused postal code is zeroed.
      if (EsCodigoPostal(plataforma::LeeFija(texto, kAnchoCodigoPostal))) return 1;
      AvisarError("CODE001", IconoExclamacion);
      std::memset(texto, 0, kAnchoCodigoPostal);
      return 0;
    case 9: case 10:
      return ValidarCuenta(texto, tipo);
    case 16: case 17: case 101:
      return ValidarAno(texto, tipo);
    case 18: case 19:
      return ValidarFechaEntre(texto, tipo);
    case 20: case 102: case 103: case 104:
      return ValidarImporte(static_cast<double*>(valor), tipo);
    case 201: {
      double d[5];
      std::memcpy(d, valor, sizeof d);
      // Five doubles, of which only d[3] and d[4] are read. The value is refused when d[3] is
      // nonzero while d[4] is zero, and nothing is reset.
      if (!(d[3] != 0 && d[4] == 0)) return 1;
      AvisarError("100R012", IconoMano);
      return 0;
    }
    case 202: {
      double d[4];
      std::memcpy(d, valor, sizeof d);
      // For example, d[3] = 1000 gives 250 + 100 = 350. Then d[1] = 400 asks the user, and
      // choosing kBotonContinuar accepts it anyway.
      if (d[1] <= Redondear(d[3] * 0.25) + 100) return 1;
      return AvisarError("100V019", IconoExclamacion) == kBotonContinuar ? 1 : 0;
    }
    // These types always return 1; their work is writing into m_pDatosRenta or into the buffer.
    case 203: case 204:
      SumarRendimientosTrabajo(static_cast<const unsigned char*>(valor), tipo);
      return 1;
    case 205:
      SumarCapitalInmobiliario(static_cast<const unsigned char*>(valor));
      return 1;
    case 206:
      RepartirDeducciones(static_cast<unsigned char*>(valor));
      return 1;
    default:
      return 0;
  }
}

// ---- identification numbers ----

int CValidador::ComprobarNIF(const char* origen, std::string& destino) {
  // A null origin returns kNIFSinTexto without touching destino. Otherwise 9 bytes are read.
  if (origen == nullptr) return kNIFSinTexto;
  destino = NormalizarNIF(plataforma::LeeFija(origen, kAnchoNIF));
  return ClasificarNIF(destino);
}

namespace {

// A blank field is accepted unchanged. Personal numbers are always accepted, digits-only ones only
// with soloDigitos, and entity ones only when entidades is 1. When accepted, the normalized form
// is written back. A refusal leaves the buffer as it was; the caller clears it.
int ValidarNumero(char* valor, int longitud, int entidades, bool soloDigitos) {
  if (valor == nullptr || longitud <= 0) return 0;
  const auto ancho = static_cast<std::size_t>(longitud);
  if (EsCadenaEnBlanco(plataforma::LeeFija(valor, ancho))) return 1;
  std::string normalizado;
  const int tipo = CValidador::ComprobarNIF(valor, normalizado);
  const bool aceptado = EsNIFPersonal(tipo) || (soloDigitos && tipo == TipoNIF::kSoloDigitos) ||
                        (entidades == 1 && EsNIFEntidad(tipo));
  if (!aceptado) return 0;
  plataforma::CopiaFija(valor, ancho, normalizado);
  return 1;
}

}  // namespace

// Differs from ValidarDNI only in refusing digits-only numbers.
int CValidador::ValidarNIF(char* valor, int longitud, int entidades) {
  return ValidarNumero(valor, longitud, entidades, false);
}

int CValidador::ValidarDNI(char* valor, int longitud, int entidades) {
  return ValidarNumero(valor, longitud, entidades, true);
}

// Maps tipo to the entity flag and the message code. On refusal the 9 bytes are cleared.
int CValidador::ValidarNIFTipo(char* valor, int tipo) {
  const int n = static_cast<int>(kAnchoNIF);
  int bueno = 0;
  const char* codigo = "NIFE001";
  switch (tipo) {
    case 1: bueno = ValidarNIF(valor, n, 1); break;
    case 21: bueno = ValidarNIF(valor, n, 0); break;
    case 2: bueno = ValidarDNI(valor, n, 0); codigo = "DNIE001"; break;
    case 22: bueno = ValidarDNI(valor, n, 1); codigo = "DNIE001"; break;
    default:  // 23: an entity of the kinds whose number starts with E, G or H
      codigo = "CIF001";
      bueno = ValidarDNI(valor, n, 1);
      // A blank field passes ValidarDNI, and the first-letter test skips it, so blank stays
      // accepted.
      if (bueno != 0 && !EsCadenaEnBlanco(plataforma::LeeFija(valor, kAnchoNIF)) && valor[0] != 'E' &&
          valor[0] != 'G' && valor[0] != 'H') {
        bueno = 0;
      }
      break;
  }
  if (bueno != 0) return 1;
  AvisarError(codigo, IconoExclamacion);
  plataforma::CopiaFija(valor, kAnchoNIF, {});
  return 0;
}

// Returns 1 only for a name of more than two characters paired with an entity number, with
// "Z00000000", or with a personal number whose name passes the rules below.
int CValidador::ValidarIdentificacion(std::string_view nif, std::string_view nombre, int desplazamiento,
                                      char* registro, int ancho) {
  nif = Cortar(nif, nif.size());
  nombre = Cortar(nombre, nombre.size());
  // The name is copied into the record before any check, so a refused name is stored all the same.
  if (desplazamiento != 0 && registro != nullptr && ancho > 0) {
    plataforma::CopiaFija(registro + desplazamiento, static_cast<std::size_t>(ancho), nombre);
  }
  const std::string_view n = plataforma::RecortaDerecha(nombre);
  if (EsCadenaEnBlanco(n) || n.size() <= 2) return 0;

  const std::string origen(nif);
  std::string normalizado;
  const int tipo = ComprobarNIF(origen.c_str(), normalizado);
  if (EsNIFEntidad(tipo)) return 1;
  // The special number is an exact text match after the cut at a NUL.
  if (!EsNIFPersonal(tipo)) return nif == "Z00000000" ? 1 : 0;

  // ñ and Ñ (either code page) are letters, never digits.
  if (std::any_of(n.begin(), n.end(), EsDigito)) return 0;
  auto letra = [](char c) { return c == '\'' || (EsLetraNombre(c) && c != ' '); };
  if (!letra(n[0]) || !letra(n[1])) return 0;
  if (!(EsLetraNombre(n[2]) || n[2] == '\'')) return 0;
  // Three equal leading characters are refused, for example "AAA PEREZ".
  if (n[0] == n[1] && n[1] == n[2]) return 0;
  // At least two words: a blank from the third character on, followed by something that is not a blank.
  for (std::size_t i = 2; i + 1 < n.size(); ++i) {
    if (n[i] == ' ' && n[i + 1] != ' ') return 1;
  }
  return 0;
}

// ---- dates ----

int CValidador::FechaNoAnterior(std::string_view fecha, std::string_view limite, int estricto) {
  fecha = Cortar(fecha, fecha.size());
  limite = Cortar(limite, limite.size());
  // Text that is not numeric, an empty or all-zero date, or a date DescomponerFecha cannot split
  // all pass. Only a comparable date before limite, or equal to it when estricto is nonzero,
  // returns 0.
  if (!EsTextoNumerico(fecha) || !EsTextoNumerico(limite) || EsSinFecha(fecha)) return 1;
  int orden = 0;
  if (!CompararFechas(fecha, limite, orden)) return 1;
  // For example, fecha "31121993" against the same limite gives orden 0, which passes with
  // estricto 0 and fails with 1.
  return orden > 0 || (orden == 0 && estricto == 0) ? 1 : 0;
}

int CValidador::FechaNoPosterior(std::string_view fecha, std::string_view limite, int estricto) {
  fecha = Cortar(fecha, fecha.size());
  limite = Cortar(limite, limite.size());
  if (!EsTextoNumerico(fecha) || !EsTextoNumerico(limite) || EsSinFecha(fecha)) return 1;
  int orden = 0;
  if (!CompararFechas(fecha, limite, orden)) return 1;
  // Mirror of FechaNoAnterior: a date after limite fails, and so does an equal one under estricto.
  return orden < 0 || (orden == 0 && estricto == 0) ? 1 : 0;
}

int CValidador::FechaEnIntervalo(std::string_view fecha, std::string_view inferior, std::string_view superior,
                                 int estricto) {
  // Both bounds use the same strictness, and an unreadable bound lets its side pass.
  return FechaNoAnterior(fecha, inferior, estricto) != 0 && FechaNoPosterior(fecha, superior, estricto) != 0 ? 1 : 0;
}

int CValidador::ValidarFechaCampo(std::string_view valor, std::string_view inferior, std::string_view superior,
                                  int anoCuatroCifras, int estricto) {
  // With anoCuatroCifras equal to 1 the date is 8 characters; otherwise it is 6, with a two-digit
  // year.
  const std::size_t largo = anoCuatroCifras == 1 ? 8 : 6;
  const std::string_view fecha = Cortar(valor, largo);
  const bool hayInferior = !EsCadenaEnBlanco(Cortar(inferior, inferior.size()));
  const bool haySuperior = !EsCadenaEnBlanco(Cortar(superior, superior.size()));

  if (!hayInferior && !haySuperior) {
    const std::string_view t = plataforma::RecortaDerecha(fecha);
    // Without bounds, a non-numeric or zero date passes. A real date must have a valid day for its
    // month and a year from 1900 to 1999.
    if (!EsTextoNumerico(t) || EsSinFecha(t)) return 1;
    int dia = 0, mes = 0, ano = 0;
    if (!CFechas::DescomponerFecha(t, dia, mes, ano)) return 0;
    CFechas fechas;
    fechas.AjustarFebrero(ano);
    return mes >= 1 && mes <= 12 && dia >= 1 && dia <= fechas.DiasMes(mes - 1) && ano >= 1900 && ano <= 1999 ? 1
                                                                                                             : 0;
  }

  // With bounds, what was typed must first be a date at all.
  if (EsCadenaEnBlanco(fecha) || EsSinFecha(fecha)) return 1;
  // With bounds, the date must be exactly the expected length in digits. For example, "1503" with
  // four-digit years is refused.
  if (fecha.size() != largo || !std::all_of(fecha.begin(), fecha.end(), EsDigito)) return 0;
  const std::string completa =
      largo == 8 ? std::string(fecha) : std::string(fecha.substr(0, 4)) + "19" + std::string(fecha.substr(4));
  if (!EsFechaValida(completa)) return 0;
  if (!hayInferior) return FechaNoPosterior(fecha, superior, estricto);
  if (!haySuperior) return FechaNoAnterior(fecha, inferior, estricto);
  return FechaEnIntervalo(fecha, inferior, superior, estricto);
}

// Any invalid date is cleared with message FECHAM. Tipo 5 stops there; tipos 11 to 15 also go
// through their bound table.
int CValidador::ValidarFechaTipo(char* valor, int tipo) {
  if (!EsFechaValida(plataforma::LeeFija(valor, kAnchoFecha))) {
    AvisarError("FECHAM", IconoExclamacion);
    plataforma::CopiaFija(valor, kAnchoFecha, {});
    return 0;
  }
  if (tipo == 5) return 1;
  const auto limite = std::find_if(kLimitesFecha.begin(), kLimitesFecha.end(),
                                   [tipo](const SLimiteFecha& l) { return l.tipo == tipo; });
  // The comparison is strict. For tipo 12, "31121997" fails, "01011998" passes and "01012000"
  // fails.
  if (FechaEnIntervalo(plataforma::LeeFija(valor, kAnchoFecha), limite->inferior, "01012000", 1) != 0) return 1;
  AvisarError(limite->codigo, IconoExclamacion);
  plataforma::CopiaFija(valor, kAnchoFecha, {});
  return 0;
}

// Tipo 18 starts at 01052000, and any other tipo (19) at 02052000; both end at 31122000,
// inclusive. For example, tipo 19 with "01052000" is refused and zeroed.
int CValidador::ValidarFechaEntre(char* valor, int tipo) {
  const char* inferior = tipo == 18 ? "01052000" : "02052000";
  if (ValidarFechaCampo(plataforma::LeeFija(valor, kAnchoFecha), inferior, "31122000", 1, 0) != 0) return 1;
  AvisarError("FECHAM", IconoMano);
  std::memset(valor, 0, kAnchoFecha);
  return 0;
}

// Reads 16 characters: the day at 0 to 1, a month name at 2 to 4 and the year at 12 to 15. A blank
// first character passes. A refused date keeps what was typed.
int CValidador::ValidarFechaVisible(const char* valor) {
  const std::string t = Campo(valor, kAnchoFechaVisible);
  if (EsBlanco(t[0])) return 1;
  const std::string_view nombreMes = std::string_view(t).substr(2, 3);
  const std::string_view textoAno = std::string_view(t).substr(12, 4);
  std::string mes = "01";
  // With no month name the month is "01", and with no year it is "2000".
  if (!EsCadenaEnBlanco(nombreMes)) {
    const int numero = NumeroMes(nombreMes, LetraIdiomaV());
    // Two digits built from the number: 5 gives "05", and 12 gives "12".
    mes = std::string(1, static_cast<char>('0' + numero / 10)) + static_cast<char>('0' + numero % 10);
  }
  const std::string fecha = t.substr(0, 2) + mes + (EsCadenaEnBlanco(textoAno) ? "2000" : std::string(textoAno));
  if (EsFechaValida(fecha)) return 1;
  AvisarError("FECHAM", IconoExclamacion);
  return 0;
}

// ---- bank accounts ----

int CValidador::ValidarCuenta(char* valor, int tipo) {
  // Tipo 10 accepts an account still being typed. Any other tipo (9) needs all 20 characters.
  const std::string cuenta = Campo(valor, kAnchoCuenta);
  if (tipo == 10) {
    // Entity, office, check digits or account not begun: nothing to check yet.
    for (std::size_t i : {0u, 4u, 8u, 10u}) {
      if (EsBlanco(cuenta[i])) return 1;
    }
    if (DigitosCuenta(cuenta) == kCuentaCorrecta) return 1;
    AvisarError("CUEN007", IconoMano);
    return 0;
  }
  // A complete account is required: a missing character is refused too, but the user keeps what was typed.
  if (std::any_of(cuenta.begin(), cuenta.end(), EsBlanco)) {
    AvisarError("CUEN007", IconoMano);
    return 0;
  }
  // Wrong check digits on a complete account clear all 20 bytes, whereas an incomplete one keeps
  // what was typed.
  if (DigitosCuenta(cuenta) == kCuentaCorrecta) return 1;
  AvisarError("CUEN007", IconoMano);
  std::memset(valor, 0, kAnchoCuenta);
  return 0;
}

// ---- years ----

int CValidador::ValidarAno(char* valor, int tipo) {
  // ValidarCampo sends only 16, 17 and 101 here, so the search finds a range.
  const auto rango = *std::find_if(kRangosAnos.begin(), kRangosAnos.end(),
                                   [tipo](const SRangoAnos& r) { return r.tipo == tipo; });
  std::string ano = Campo(valor, kAnchoAno);
  if (EsBlanco(ano[0])) return 1;
  if (EsBlanco(ano[2])) {
    std::string dos = EsBlanco(ano[1]) ? std::string{rango.decadaUnDigito, ano[0]} : ano.substr(0, 2);
    ano = rango.siglo + dos;
  } else if (EsBlanco(ano[3])) {
    ano = rango.milenio + ano.substr(0, 3);
  }
  // The expanded year is written back before the range test, so an accepted short year is stored
  // in four digits.
  std::memcpy(valor, ano.data(), kAnchoAno);
  if (std::all_of(ano.begin(), ano.end(), EsDigito)) {
    const int numero = NumeroDeCadena(ano, 4);
    // Only "0000" gives 0. A single "0" is expanded first, for example to "2000" for tipo 16.
    if (numero == 0 || (numero >= rango.desde && numero <= rango.hasta)) return 1;
  }
  AvisarError("CVANO1", IconoMano);
  std::memset(valor, 0, kAnchoAno);
  return 0;
}

// ---- amounts ----

int CValidador::ValidarImporte(double* valor, int tipo) {
  double v;
  std::memcpy(&v, valor, sizeof v);
  bool bueno = false;
  const char* codigo = "";
  double reparado = 0;
  switch (tipo) {
    // Tipo 20 accepts 0 or at least 33, tipo 102 accepts 0 up to but excluding 100, and tipo 103
    // accepts 0 to 100.
    case 20: bueno = v >= 33 || v == 0; codigo = "100R158"; break;
    case 102: bueno = v >= 0 && v < 100; codigo = "100R130"; break;
    case 103: bueno = v >= 0 && v <= 100; codigo = "100R164"; break;
    // A refused tipo 104 value is set to 365, for example 400 becomes 365. The other types are set
    // to 0.
    default: bueno = v <= 365; codigo = "WIN1001"; reparado = 365; break;  // 104
  }
  if (bueno) return 1;
  AvisarError(codigo, IconoMano);
  std::memcpy(valor, &reparado, sizeof reparado);
  return 0;
}

// ---- sums into the declaration ----

void CValidador::SumarRendimientosTrabajo(const unsigned char* detalle, int tipo) {
  // Does nothing without m_pDatosRenta.
  if (m_pDatosRenta == nullptr) return;
  const SEntradasJ& j = tipo == 203 ? kEntradas203 : kEntradas204;
  double sumas[2] = {0, 0};  // declarant, spouse
  for (int f = 0; f < kFilasDetalle; ++f) {
    const unsigned char* fila = detalle + kFilaTrabajo * static_cast<std::size_t>(f);
    const double importe = LeerDouble(fila + j.importeFila);
    const unsigned char titular = fila[kTitularTrabajo];
    // Only holder codes 2 and 3 are summed, into sumas[0] and sumas[1].
    if ((titular == 2 || titular == 3) && importe != 0) sumas[titular - 2] += importe;
  }

  unsigned char* apartado = m_pDatosRenta->ApartadoJ.octetos;
  unsigned char* e[2] = {apartado + j.entradas[0], apartado + j.entradas[1]};
  for (unsigned char* entrada : e) {
    // An entry whose two other amounts are zero loses its holder code and becomes free. Every sum
    // is cleared, so this run's totals replace earlier ones.
    if (LeerDouble(entrada + j.otros[0]) == 0 && LeerDouble(entrada + j.otros[1]) == 0) entrada[j.codigo] = 0;
    GrabarDouble(entrada + j.suma, 0);
  }
  // A holder's sum goes to the entry that already is that holder's, else to a free one; the declarant first.
  auto destino = [&](unsigned char codigo, int ocupada) {
    for (int i = 0; i < 2; ++i) {
      if (e[i][j.codigo] == codigo) return i;
    }
    for (int i = 0; i < 2; ++i) {
      if (i != ocupada && e[i][j.codigo] == 0) return i;
    }
    return -1;
  };
  int declarante = -1;
  if (sumas[0] != 0) {
    declarante = destino(2, -1);
    // When no entry is holder 2's or free, entry 0 is taken, unless it belongs to holder 3; then
    // entry 1 is taken. For example, codes 3 and 5 give entry 1.
    if (declarante < 0) declarante = e[0][j.codigo] == 3 ? 1 : 0;
    e[declarante][j.codigo] = 2;
    GrabarDouble(e[declarante] + j.suma, sumas[0]);
  }
  if (sumas[1] != 0) {
    int conyuge = destino(3, declarante);
    // When no entry fits, holder 3 takes the entry holder 2 did not take. With no holder-2 sum, it
    // takes entry 0 if that is free, else entry 1.
    if (conyuge < 0) conyuge = declarante >= 0 ? 1 - declarante : (e[0][j.codigo] == 0 ? 0 : 1);
    e[conyuge][j.codigo] = 3;
    GrabarDouble(e[conyuge] + j.suma, sumas[1]);
  }
}

void CValidador::SumarCapitalInmobiliario(const unsigned char* detalle) {
  if (m_pDatosRenta == nullptr) return;
  double sumas[6] = {};
  for (int f = 0; f < kFilasDetalle; ++f) {
    const unsigned char* fila = detalle + kFilaInmobiliario * static_cast<std::size_t>(f);
    const double importe = LeerDouble(fila + kImporteInmobiliario);
    const unsigned char titular = fila[kTitularInmobiliario];
    // Codes 1 to 5 index sums directly, so sumas[0] stays unused.
    if (titular >= 1 && titular <= 5 && importe != 0) sumas[titular] += importe;
  }

  RegResultados* r = &m_pDatosRenta->Resultados;
  double guardados[6] = {};
  // First pass: an entry with no kept amount is cleared. Otherwise its kept amount is gathered
  // under its holder, whatever its position.
  for (std::size_t k = 0; k < static_cast<std::size_t>(kEntradasTitular); ++k) {
    const double guardado = ximardol::Lee(r, RS::PagosVariosImporte2, k);
    const std::uint8_t titular = ximardol::Lee(r, RS::CodigoPagosVarios, k);
    if (guardado == 0) {
      ximardol::Escribe(r, RS::CodigoPagosVarios, k, 0);
      ximardol::Escribe(r, RS::PagosVariosImporte1, k, 0.0);
    } else if (titular >= 1 && titular <= 5) {
      guardados[titular] += guardado;
    }
  }
  std::size_t siguiente = 0;
  // Rewrites one entry per holder with anything to show, in holder order. For example, holder 1
  // kept 200 and holder 3 summed 500 give entry 0 = (1, 0, 200) and entry 1 = (3, 500, 0).
  for (unsigned char p = 1; p <= 5; ++p) {
    if (sumas[p] == 0 && guardados[p] == 0) continue;
    const std::size_t k = siguiente++;
    ximardol::Escribe(r, RS::CodigoPagosVarios, k, p);
    ximardol::Escribe(r, RS::PagosVariosImporte1, k, sumas[p]);
    ximardol::Escribe(r, RS::PagosVariosImporte2, k, guardados[p]);
  }
  // The entries left over were gathered into the ones written: kept, they would count a holder twice.
  for (std::size_t k = siguiente; k < static_cast<std::size_t>(kEntradasTitular); ++k) {
    ximardol::Escribe(r, RS::CodigoPagosVarios, k, 0);
    ximardol::Escribe(r, RS::PagosVariosImporte1, k, 0.0);
    ximardol::Escribe(r, RS::PagosVariosImporte2, k, 0.0);
  }
}

// For each person 1 to 5, rows are weighted, and the two rows with weight go to that person's
// first and second slots. Person 1 takes every row in full. Persons 2 and 3 take half of code-1
// rows and all of their own code's rows. Persons 4 and 5 get nothing, so their slots are cleared.
void CValidador::RepartirDeducciones(unsigned char* a) {
  unsigned char codigos[kNumFilasDeduccion];
  double importes[kNumFilasDeduccion];
  for (int f = 0; f < kNumFilasDeduccion; ++f) {
    const unsigned char* fila = a + ximardol::Desp(AM::Entradas3, static_cast<std::size_t>(f));
    codigos[f] = fila[ximardol::EnFila(AM::Entradas3, AM::CodigoEntrada3)];
    importes[f] = LeerDouble(fila + ximardol::EnFila(AM::Entradas3, AM::Importe5Entrada3));
  }
  for (int p = 1; p <= 5; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    double propio[kNumFilasDeduccion];
    int filas[kNumFilasDeduccion];
    int n = 0;
    for (int f = 0; f < kNumFilasDeduccion; ++f) {
      propio[f] = 0;
      if (p == 1) {
        propio[f] = importes[f];
      } else if (p == 2 || p == 3) {
        if (codigos[f] == 1) propio[f] = importes[f] / 2;
        if (codigos[f] == p) propio[f] = importes[f];
      }
      if (propio[f] != 0) filas[n++] = f;
    }
    int primera = -1;
    int segunda = -1;
    if (n == 1) {
      primera = filas[0];
    } else if (n == 2) {
      // With a tie the rows keep their order.
      const bool invertir = propio[filas[1]] > propio[filas[0]];
      primera = invertir ? filas[1] : filas[0];
      segunda = invertir ? filas[0] : filas[1];
    } else if (n == 3) {
      // With three rows the strictly smallest is dropped, or row 2 when there is no strict
      // minimum. For example, 300, 100, 200 drops row 1, giving slots from rows 0 and 2.
      int quitar = 2;
      if (propio[0] < propio[1] && propio[0] < propio[2]) {
        quitar = 0;
      } else if (propio[1] < propio[0] && propio[1] < propio[2]) {
        quitar = 1;
      }
      primera = quitar == 0 ? 1 : 0;
      segunda = quitar == 2 ? 1 : 2;
    }
    // Person 1's slots keep each row's code, while the others' are always written as 2.
    auto codigo = [&](int fila) { return p == 1 ? codigos[fila] : static_cast<unsigned char>(2); };
    if (primera >= 0) {
      LlenarHueco(a, kPrimerHueco, i, primera, codigo(primera));
    } else {
      LimpiarHueco(a, kPrimerHueco, i);
    }
    if (segunda >= 0) {
      LlenarHueco(a, kSegundoHueco, i, segunda, codigo(segunda));
    } else {
      LimpiarHueco(a, kSegundoHueco, i);
    }
  }
}

// Uses the shared network store when no store was set on this object.
CBaseDatos* CValidador::BaseDatos() const { return m_pBaseDatos != nullptr ? m_pBaseDatos : DameBaseDatosRed(); }

}  // namespace marco
