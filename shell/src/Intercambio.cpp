/*
 * Moves declarations between a store and exchange files. A file holds a version field and a count
 * field, then, for each declaration, a fixed record header (name, 32-bit type, currency letter,
 * liqui311 bytes) followed by the declaration's data, whose length its type sets.
 * EscribirIntercambio writes to a temporary file and renames it over the target.
 * AnalizarIntercambio checks the whole layout and records where each data block begins, and
 * LeerDeclaracionesIntercambio later reads chosen entries from those offsets.
 * ExportarDeclaraciones loads named declarations and writes them; ImportarDeclaraciones settles
 * every name through the caller's decision function, checks the limit and the amounts, then saves
 * with a single Guardar call.
 */
#include "shell/Intercambio.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <span>
#include <system_error>

#include "framework/BaseDatos.h"
#include "framework/Imagen.h"
#include "framework/ImportesArea.h"
#include "platform/Numeros.h"
#include "platform/Texto.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

// The version of the program's exchange files: the fiscal year, then the release.
constexpr std::string_view kVersionPrograma = "1999.1.0";

// Stores the value as four bytes, least significant first, whatever the host's byte order, so -1
// becomes FF FF FF FF and LeeEntero32 reads it back as -1.
void PonEntero32(char* destino, std::int32_t valor) {
  const auto u = static_cast<std::uint32_t>(valor);
  for (int i = 0; i < 4; ++i) destino[i] = static_cast<char>((u >> (8 * i)) & 0xFFu);
}

std::int32_t LeeEntero32(const char* origen) {
  std::uint32_t u = 0;
  // Each byte is widened through unsigned char first, so a byte of 0x80 or more does not
  // sign-extend into the upper bits.
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(origen[i])) << (8 * i);
  return static_cast<std::int32_t>(u);
}

// Deleter for PFichero: the stream is closed when its owner goes out of scope, so every early
// return in EscribirIntercambio still closes the temporary file.
struct CCerrarFichero {
  void operator()(std::FILE* f) const {
    if (f != nullptr) std::fclose(f);
  }
};
using PFichero = std::unique_ptr<std::FILE, CCerrarFichero>;

// A zero-length write counts as done without calling fwrite; otherwise it succeeds only when every
// byte was written.
bool Escribir(std::FILE* f, const char* datos, std::size_t n) { return n == 0 || std::fwrite(datos, 1, n, f) == n; }

// The header of a record read from the file: its name (cut at a NUL, blank-padded), type, currency and liqui311.
// False when the header is not sound for `clase`; `codigo` then says why.
bool AnalizarCabecera(const char* cabecera, EClaseIntercambio clase, SEntradaIntercambio& entrada,
                      std::string& codigo) {
  std::string_view nombre(cabecera, kAnchoNombreDeclaracion);
  // When the field has no NUL, find gives npos and min keeps the whole field.
  nombre = nombre.substr(0, std::min(nombre.find('\0'), nombre.size()));
  entrada.clave = NombreAlmacen(nombre);
  // The offsets here must match those CabeceraRegistro writes: type right after the name field,
  // currency letter at byte 62, four liqui311 bytes from byte 64.
  entrada.tipodec = LeeEntero32(cabecera + kLongitudNombreRegistro);
  entrada.moneda = cabecera[62];
  std::copy_n(cabecera + 64, 4, entrada.liqui311.begin());
  const std::optional<EClaseIntercambio> suya = ClaseDeTipo(entrada.tipodec);
  // The checks run in order, and the first failure decides the code: damage first (a type with no
  // class, a blank name, a currency other than E or P), then a record of the other class, then a
  // name the index would refuse.
  if (!suya.has_value() || NombreEnBlanco(entrada.clave) || (entrada.moneda != 'E' && entrada.moneda != 'P')) {
    codigo = kMsgDanado;
    return false;
  }
  if (*suya != clase) {
    codigo = kMsgOtraClase;
    return false;
  }
  // A name is stored only when the index would take it typed: the whole file is refused otherwise.
  if (!NombreAdmisible(entrada.clave)) {
    codigo = kMsgNombreNoValido;
    return false;
  }
  return true;
}

}  // namespace

// Types 1 and 2 travel as income tax and 3 as wealth tax. Any other type, including the 0 a new
// income-tax declaration is stored with, has no class, so it is never exported and makes a read
// file damaged.
std::optional<EClaseIntercambio> ClaseDeTipo(std::int32_t tipodec) {
  if (tipodec == 1 || tipodec == 2) return EClaseIntercambio::Renta;
  if (tipodec == 3) return EClaseIntercambio::Patrimonio;
  return std::nullopt;
}

std::string_view ExtensionDeClase(EClaseIntercambio clase) {
  return clase == EClaseIntercambio::Patrimonio ? "pat" : "ren";
}

// The extension decides, case ignored: "x.PAT" gives Patrimonio and "x.ren" gives Renta. substr(1)
// skips the dot, and any other extension, or none, falls back to `filtro`.
EClaseIntercambio ClaseDeFichero(const fs::path& fichero, EClaseIntercambio filtro) {
  std::string extension = fichero.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const EClaseIntercambio clase : {EClaseIntercambio::Renta, EClaseIntercambio::Patrimonio}) {
    if (extension.size() > 1 && extension.substr(1) == ExtensionDeClase(clase)) return clase;
  }
  return filtro;
}

std::string VersionPrograma() { return std::string(kVersionPrograma); }

// Cuts at the first NUL, trims, and keeps what comes before the first dot, so "1999.1.0" gives
// "1999" and files from every release of the same year match.
std::string_view FamiliaVersion(std::string_view version) {
  version = plataforma::Recorta(version.substr(0, std::min(version.find('\0'), version.size())));
  return version.substr(0, std::min(version.find('.'), version.size()));
}

// Blank-padded to the field width; a version longer than the field is cut, not refused.
std::array<char, kLongitudVersion> CampoVersion(std::string_view version) {
  std::array<char, kLongitudVersion> campo;
  campo.fill(' ');
  std::copy_n(version.begin(), std::min(version.size(), campo.size()), campo.begin());
  return campo;
}

// The count is clamped into 0..kMaximoCuenta and written as decimal digits followed by a NUL, with
// blanks after. The last byte is kept out of to_chars's range so the NUL always fits; for example,
// 3 gives "3", a NUL, then blanks.
std::array<char, kLongitudCuenta> CampoCuenta(int n) {
  std::array<char, kLongitudCuenta> campo;
  campo.fill(' ');
  n = std::clamp(n, 0, kMaximoCuenta);
  const auto r = std::to_chars(campo.data(), campo.data() + campo.size() - 1, n);
  *r.ptr = '\0';
  return campo;
}

// Accepts only digits at the start of the field followed by nothing but NULs and blanks, which is
// what CampoCuenta writes. A leading blank, a minus sign or a stray character after the digits
// makes the file count as damaged.
std::optional<int> LeerCampoCuenta(const char* campo) {
  int n = 0;
  const auto r = std::from_chars(campo, campo + kLongitudCuenta, n);
  if (r.ec != std::errc() || r.ptr == campo || n < 0) return std::nullopt;
  if (!std::all_of(r.ptr, campo + kLongitudCuenta, [](char c) { return c == '\0' || c == ' '; })) {
    return std::nullopt;
  }
  return n;
}

std::array<char, kLongitudCabeceraRegistro> CabeceraRegistro(const SDeclaracionAlmacen& declaracion) {
  // Zero-initialised, so every byte no field fills is a NUL.
  std::array<char, kLongitudCabeceraRegistro> cabecera{};
  const std::string nombre = NombreAlmacen(declaracion.clave);
  std::copy(nombre.begin(), nombre.end(), cabecera.begin());
  PonEntero32(cabecera.data() + kLongitudNombreRegistro, declaracion.tipodec);
  // The currency the documents show the declaration in: euros only for a stored "0"; a blank code (a declaration
  // the program made) is pesetas.
  cabecera[62] = marco::LetraMoneda(declaracion.moneda) == marco::kMonedaEuros ? 'E' : 'P';
  // liqui311 goes at byte 64, where AnalizarCabecera reads its four bytes back.
  std::copy(declaracion.liqui311.begin(), declaracion.liqui311.end(), cabecera.begin() + 64);
  return cabecera;
}

bool EscribirIntercambio(const fs::path& fichero, std::string_view version,
                         const std::vector<SDeclaracionAlmacen>& declaraciones) {
  // Refuses before any file is created: too many declarations for the count field, or any
  // declaration whose data length does not match its type.
  if (declaraciones.size() > static_cast<std::size_t>(kMaximoCuenta)) return false;
  for (const SDeclaracionAlmacen& d : declaraciones) {
    const std::size_t longitud = LongitudDatosDeTipo(d.tipodec);
    if (longitud == 0 || d.datos.size() != longitud) return false;
  }
  fs::path temporal = fichero;
  // The process id keeps two processes writing the same target off one temporary file. The target
  // is replaced only by the rename after everything is written, flushed and synced.
  temporal += ".kvx-" + std::to_string(::getpid()) + ".tmp";
  std::error_code ec;
  bool bien = false;
  {
    PFichero f(std::fopen(temporal.c_str(), "wb"));
    if (!f) return false;
    const auto campoVersion = CampoVersion(version);
    const auto campoCuenta = CampoCuenta(static_cast<int>(declaraciones.size()));
    bien = Escribir(f.get(), campoVersion.data(), campoVersion.size()) &&
           Escribir(f.get(), campoCuenta.data(), campoCuenta.size());
    for (const SDeclaracionAlmacen& d : declaraciones) {
      if (!bien) break;
      const auto cabecera = CabeceraRegistro(d);
      bien = Escribir(f.get(), cabecera.data(), cabecera.size()) && Escribir(f.get(), d.datos.data(), d.datos.size());
    }
    bien = bien && std::fflush(f.get()) == 0 && ::fsync(::fileno(f.get())) == 0;
    // release hands the stream to fclose so it is closed exactly once. A failed close also fails
    // the write, and the close runs even when bien is already false.
    bien = (std::fclose(f.release()) == 0) && bien;
  }
  if (bien) {
    fs::rename(temporal, fichero, ec);
    bien = !ec;
  }
  // On any failure the temporary file is removed, and an earlier file at the target is left as it
  // was.
  if (!bien) fs::remove(temporal, ec);
  return bien;
}

std::string AnalizarIntercambio(const fs::path& fichero, EClaseIntercambio clase, SFicheroIntercambio& resultado) {
  // Reset first, so a refused file leaves nothing usable. An empty return means success; any other
  // return is a message code.
  resultado = SFicheroIntercambio{};
  std::error_code ec;
  if (!fs::is_regular_file(fichero, ec)) return std::string(kMsgFicheroNoEncontrado);
  const std::uintmax_t tamano = fs::file_size(fichero, ec);
  std::ifstream f(fichero, std::ios::binary);
  if (ec || !f) return std::string(kMsgFicheroNoEncontrado);

  char cabecera[kLongitudCabeceraFichero];
  if (tamano < kLongitudCabeceraFichero || !f.read(cabecera, sizeof cabecera)) return std::string(kMsgDanado);
  const std::optional<int> cuenta = LeerCampoCuenta(cabecera + kLongitudVersion);
  if (!cuenta.has_value()) return std::string(kMsgDanado);
  const std::string version(cabecera, kLongitudVersion);
  // Only the family must match, so a file from another year is refused before any record is read.
  if (FamiliaVersion(version) != FamiliaVersion(VersionPrograma())) return std::string(kMsgOtraVersion);
  if (*cuenta == 0) return std::string(kMsgSinDeclaraciones);

  SFicheroIntercambio leido;
  leido.ruta = fichero;
  leido.tamano = tamano;
  leido.version = version;
  std::uint64_t posicion = kLongitudCabeceraFichero;
  for (int i = 0; i < *cuenta; ++i) {
    // The remaining bytes are compared, tamano - posicion, which cannot wrap: posicion only grows
    // after such a check, so it never passes tamano.
    if (tamano - posicion < kLongitudCabeceraRegistro) return std::string(kMsgDanado);
    char registro[kLongitudCabeceraRegistro];
    f.seekg(static_cast<std::streamoff>(posicion));
    if (!f.read(registro, sizeof registro)) return std::string(kMsgDanado);
    SEntradaIntercambio entrada;
    std::string codigo;
    if (!AnalizarCabecera(registro, clase, entrada, codigo)) return codigo;
    posicion += kLongitudCabeceraRegistro;
    const std::size_t longitud = LongitudDatosDeTipo(entrada.tipodec);
    if (tamano - posicion < longitud) return std::string(kMsgDanado);
    // The offset kept is where the data begins. LeerDeclaracionesIntercambio steps back one record
    // header from it to read the header again.
    entrada.desplazamientoDatos = posicion;
    posicion += longitud;
    leido.entradas.push_back(std::move(entrada));
  }
  // Anything after the last declaration means the count or a length is not what was written.
  if (posicion != tamano) return std::string(kMsgDanado);
  resultado = std::move(leido);
  return {};
}

// All or nothing: `declaraciones` is cleared at once and filled only after every index has been
// read. A file whose size changed since it was analysed is refused.
bool LeerDeclaracionesIntercambio(const SFicheroIntercambio& fichero, const std::vector<std::size_t>& indices,
                                  std::vector<SDeclaracionAlmacen>& declaraciones) {
  declaraciones.clear();
  std::error_code ec;
  if (fs::file_size(fichero.ruta, ec) != fichero.tamano || ec) return false;
  std::ifstream f(fichero.ruta, std::ios::binary);
  if (!f) return false;
  std::vector<SDeclaracionAlmacen> leidas;
  for (std::size_t indice : indices) {
    if (indice >= fichero.entradas.size()) return false;
    const SEntradaIntercambio& e = fichero.entradas[indice];
    // The header again: the file must still hold what was analysed.
    char registro[kLongitudCabeceraRegistro];
    f.seekg(static_cast<std::streamoff>(e.desplazamientoDatos - kLongitudCabeceraRegistro));
    if (!f.read(registro, sizeof registro)) return false;
    // Only the type is checked against the earlier analysis; the name and currency are taken from
    // the entry.
    if (LeeEntero32(registro + kLongitudNombreRegistro) != e.tipodec) return false;
    SDeclaracionAlmacen d;
    d.clave = e.clave;
    d.tipodec = e.tipodec;
    // Pesetas as a declaration the program makes stores them (blank), euros as "0".
    d.moneda = e.moneda == 'P' ? std::string() : std::string("0");
    d.liqui311 = e.liqui311;
    d.datos.assign(LongitudDatosDeTipo(e.tipodec), '\0');
    if (!f.read(d.datos.data(), static_cast<std::streamsize>(d.datos.size()))) return false;
    leidas.push_back(std::move(d));
  }
  declaraciones = std::move(leidas);
  return true;
}

// Lists both taxes, then keeps only the undamaged rows of the class asked for. Rows whose type has
// no class drop out as well.
std::vector<SFilaAlmacen> DeclaracionesExportables(const CAlmacenDeclaraciones& almacen, EClaseIntercambio clase) {
  std::vector<SFilaAlmacen> filas;
  almacen.Listar(true, true, filas);
  // A damaged row of a store being rescued cannot be read whole: it is not offered.
  std::erase_if(filas, [clase](const SFilaAlmacen& f) { return f.danada || ClaseDeTipo(f.tipodec) != clase; });
  return filas;
}

std::string ExportarDeclaraciones(const CAlmacenDeclaraciones& almacen, const fs::path& fichero,
                                  const std::vector<std::string>& nombres, std::string_view version) {
  // Every named declaration is loaded before anything is written, so the first that fails stops
  // the export with its code and no file is made.
  if (nombres.empty()) return std::string(kMsgSinDeclaraciones);
  std::vector<SDeclaracionAlmacen> declaraciones;
  for (const std::string& nombre : nombres) {
    SDeclaracionAlmacen d;
    switch (almacen.Cargar(nombre, d)) {
      case EResultadoAlmacen::Hecho:
        break;
      case EResultadoAlmacen::NoExiste:
        return "MUES008";
      case EResultadoAlmacen::Danado:
        return std::string(kMsgAlmacenDanado);
      default:
        return std::string(kMsgNoGuardado);
    }
    declaraciones.push_back(std::move(d));
  }
  return EscribirIntercambio(fichero, version, declaraciones) ? std::string(kMsgExportadas)
                                                              : std::string(kMsgNoSeEscribe);
}

// Only the two success codes take a count. With 1 they switch to the singular message with "1"; 3
// imports give kMsgImportadas with "3". Any other code passes through with no argument.
SMensajeFinal MensajeFinalIntercambio(std::string_view codigo, std::size_t cuenta) {
  const bool exportadas = codigo == kMsgExportadas;
  if (!exportadas && codigo != kMsgImportadas) return {std::string(codigo), {}};
  if (cuenta == 1) return {std::string(exportadas ? kMsgExportadaUna : kMsgImportadaUna), "1"};
  return {std::string(codigo), std::to_string(cuenta)};
}

// An empty result with no code means nothing was done: nothing chosen, nothing left after the
// questions, or the questions cancelled.
SResultadoImportacion ImportarDeclaraciones(const CAlmacenDeclaraciones& almacen, const SFicheroIntercambio& fichero,
                                            const std::vector<std::size_t>& elegidas,
                                            const FuncionDecisionNombre& decidir) {
  if (elegidas.empty()) return {};
  std::set<std::string> nombresElegidos;
  for (std::size_t indice : elegidas) {
    if (indice >= fichero.entradas.size()) return {std::string(kMsgDanado), 0};
    // The same entry chosen twice, or two chosen entries with the same name, refuses the whole
    // import.
    if (!nombresElegidos.insert(fichero.entradas[indice].clave).second) return {std::string(kMsgNombreRepetido), 0};
  }

  // Every name is settled before anything is read or written.
  std::set<std::string> planeados;
  std::set<std::string> sobrescribir;
  std::vector<std::size_t> aImportar;
  std::vector<std::string> nombresFinales;
  bool todas = false;
  constexpr int kMaximoPreguntas = 100;
  for (std::size_t indice : elegidas) {
    std::string nombre = fichero.entradas[indice].clave;
    bool importar = false;
    for (int pregunta = 0;; ++pregunta) {
      const int existe = almacen.Existe(nombre);
      if (existe < 0) return {std::string(kMsgNoGuardado), 0};
      const bool enEstaImportacion = planeados.count(nombre) != 0;
      // A name neither stored nor planned by an earlier entry of this import goes in as it is,
      // without asking.
      if (existe == 0 && !enEstaImportacion) {
        importar = true;
        break;
      }
      // After "overwrite all", stored names are overwritten without asking. Names already planned
      // in this same import are still asked about.
      if (!enEstaImportacion && todas) {
        sobrescribir.insert(nombre);
        importar = true;
        break;
      }
      // Over 100 questions for one entry, or no decision function at all, ends the import with
      // nothing done, as Cancelar does.
      if (pregunta >= kMaximoPreguntas || !decidir) return {};
      const SDecisionNombre d = decidir(nombre, !enEstaImportacion);
      if (d.decision == EDecisionNombre::Cancelar) return {};
      if (d.decision == EDecisionNombre::Omitir) break;
      if (d.decision == EDecisionNombre::Renombrar) {
        // A new name the index would refuse leaves the old name, so the loop asks again.
        if (NombreAdmisible(d.nombreNuevo)) nombre = NombreAlmacen(d.nombreNuevo);
        continue;
      }
      if (enEstaImportacion) continue;  // a name of this same import cannot be overwritten: asked again
      if (d.decision == EDecisionNombre::SobrescribirTodas) todas = true;
      sobrescribir.insert(nombre);
      importar = true;
      break;
    }
    if (!importar) continue;
    planeados.insert(nombre);
    aImportar.push_back(indice);
    nombresFinales.push_back(nombre);
  }
  if (aImportar.empty()) return {};

  const long almacenadas = almacen.Contar();
  if (almacenadas < 0) return {std::string(kMsgNoGuardado), 0};
  // Overwritten names add nothing: five imported with two overwriting count three against
  // kMaximoDeclaraciones.
  const long nuevas = static_cast<long>(aImportar.size() - sobrescribir.size());
  // Only new names count against the limit: an import that overwrites adds nothing, whatever the store holds.
  if (nuevas > 0 && almacenadas + nuevas > kMaximoDeclaraciones) return {std::string(kMsgLimite), 0};

  std::vector<SDeclaracionAlmacen> declaraciones;
  if (!LeerDeclaracionesIntercambio(fichero, aImportar, declaraciones)) return {std::string(kMsgDanado), 0};
  // Declarations come back in aImportar order, the order of nombresFinales, so each takes the name
  // its questions settled.
  for (std::size_t i = 0; i < declaraciones.size(); ++i) declaraciones[i].clave = nombresFinales[i];
  // An amount that is not a number (NaN, infinity) would run through every result of the calculation.
  for (const SDeclaracionAlmacen& d : declaraciones) {
    // Every amount is checked before the store is touched, so one bad amount refuses the whole
    // import.
    if (marco::PrimerImporteNoFinito(std::span<const char>(d.datos)).has_value()) {
      return {std::string(kMsgImporteNoValido), 0};
    }
  }

  // One call saves everything along with the names it may overwrite. Only Hecho reports a count;
  // every other result maps to its message with 0.
  switch (almacen.Guardar(declaraciones, sobrescribir)) {
    case EResultadoAlmacen::Hecho:
      return {std::string(kMsgImportadas), static_cast<int>(declaraciones.size())};
    case EResultadoAlmacen::Lleno:
      return {std::string(kMsgLimite), 0};
    case EResultadoAlmacen::Existe:
      return {std::string(kMsgAlmacenCambiado), 0};
    case EResultadoAlmacen::Bloqueo:
    case EResultadoAlmacen::Ocupado:
      return {std::string(kMsgBloqueado), 0};
    case EResultadoAlmacen::SinBloqueos:
      return {std::string(kMsgSinBloqueos), 0};
    case EResultadoAlmacen::SinEspacio:
      return {std::string(kMsgSinEspacio), 0};
    case EResultadoAlmacen::SoloLectura:
      return {std::string(marco::CodigoAlmacenSoloLectura(almacen.DameBaseDatos())), 0};
    case EResultadoAlmacen::AlmacenDanado:
      return {std::string(kMsgAlmacenDanadoAlGuardar), 0};
    case EResultadoAlmacen::Danado:
      return {std::string(kMsgDanado), 0};
    default:
      return {std::string(kMsgNoGuardado), 0};
  }
}

}  // namespace shell
