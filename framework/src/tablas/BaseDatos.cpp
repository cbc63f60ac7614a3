/*
 * Keeps one database's folder, file extension, shared flag and retry count, and answers questions
 * about its tables: where each file lies, whether it exists, and whether it is damaged or can be
 * written. Values worked out from tables can be remembered against a signature of each table file,
 * and are handed back only while the files still match. The store is checked in order: write
 * access to the folder, then to each store table and its lock file, then, while still writable,
 * each table's integrity. A failure marks the store read-only or the table damaged and shows one
 * message. Paths come from the directory and extension that Abrir sets.
 */
#include "framework/BaseDatos.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/DlgMensaje.h"
#include "framework/EsperaAlmacen.h"
#include "framework/Tabla.h"
#include "platform/Nombres.h"
#include "platform/Registros.h"
#include "platform/Texto.h"

namespace marco {

namespace {
// Until PublicarBasesDatos(true), DameBaseDatosRed and DameBaseDatosLocal return null even though
// both objects exist.
bool gPublicadas = false;
}  // namespace

CBaseDatos::CBaseDatos() { PonerOpcionesMotor(); }

void CBaseDatos::PonerOpcionesMotor() {
  plataforma::COpcionesMotor opciones = MotorRegistros().Opciones();
  // Deleted rows stay hidden, and searches are exact by default; CTabla::Buscar puts this default
  // back after each search.
  opciones.ocultarBorrados = true;
  opciones.busquedaCercana = false;
  opciones.esperaOcupadoMs = kEsperaOcupadoMs;
  // While a table waits for another user the program's windows draw themselves and say so (EsperaAlmacen.h).
  opciones.alEsperar = &AtenderEsperaAlmacen;
  MotorRegistros().PonerOpciones(opciones);
}

std::string CBaseDatos::RutaTabla(std::string_view tabla) const {
  // With directory "/datos/", table "CLIENTES" and extension "DBF" this gives
  // "/datos/CLIENTES.DBF"; it relies on Abrir ending the directory with '/'.
  return m_directorio + std::string(tabla) + "." + m_extension;
}

bool CBaseDatos::TablaDanada(std::string_view tabla) const { return MotorRegistros().EnRescate(RutaTabla(tabla)); }

void CBaseDatos::MarcarTablaDanada(std::string_view tabla) const { MotorRegistros().MarcarRescate(RutaTabla(tabla)); }

// Only damage makes it false: an absent table, a busy one or any other failure counts as sound,
// and *problema gets the engine's error text only for damage.
bool CBaseDatos::ComprobarTabla(std::string_view tabla, std::string* problema) const {
  if (!ExisteTabla(tabla)) return true;  // a missing table is said where it is opened
  std::string error;
  plataforma::EFallo fallo = plataforma::EFallo::Ninguno;
  auto t = plataforma::CTablaRegistros::Abrir(RutaTabla(tabla), tabla, 1, &error, &fallo, kEsperaOcupadoMs,
                                              plataforma::EApertura::Normal, MotorRegistros().Opciones().alEsperar);
  bool sana = true;
  if (!t) {
    sana = fallo != plataforma::EFallo::Danado;
  } else if (!t->Comprobar(&error)) {
    sana = t->UltimoFallo() != plataforma::EFallo::Danado;
  }
  if (problema != nullptr) *problema = sana ? std::string() : error;
  return sana;
}

bool CBaseDatos::ExisteTabla(std::string_view tabla) const {
  if (tabla.empty()) return false;
  const std::filesystem::path carpeta = std::filesystem::path(m_directorio.empty() ? "." : m_directorio);
  // The name is looked up without regard to case, so "clientes" finds "CLIENTES.DBF"; an empty
  // directory means the working one.
  const auto real = plataforma::BuscaFicheroSinCaso(carpeta, std::string(tabla) + "." + m_extension);
  std::error_code ec;
  return real && std::filesystem::is_regular_file(*real, ec);
}

// For example, ".dbf" becomes "dbf", "" or "." becomes "DBF", and "datos" becomes "dat", keeping
// at most three characters.
std::string NormalizarExtension(std::string_view extension) {
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  if (extension.empty()) return "DBF";
  return std::string(extension.substr(0, 3));
}

// Missing files and anything that is not a regular file fail. The signature holds the device,
// inode, size, both times to the nanosecond, and the engine's count of confirmed writes.
bool CBaseDatos::Firmar(const std::string& ruta, SFirmaFichero& firma) {
  struct stat datos {};
  if (::stat(ruta.c_str(), &datos) != 0 || !S_ISREG(datos.st_mode)) return false;
  firma.ruta = ruta;
  firma.dispositivo = datos.st_dev;
  firma.nodo = datos.st_ino;
  firma.tamano = datos.st_size;
  firma.cambioS = datos.st_mtim.tv_sec;
  firma.cambioNs = datos.st_mtim.tv_nsec;
  firma.estadoS = datos.st_ctim.tv_sec;
  firma.estadoNs = datos.st_ctim.tv_nsec;
  firma.escrituras = plataforma::CTablaRegistros::EscriturasConfirmadas(firma.dispositivo, firma.nodo);
  return true;
}

// Nothing is stored for a shared database or a null value. If one table's file is missing, the
// call stops without storing, and any earlier entry under clave stays.
void CBaseDatos::Recordar(const std::string& clave, std::initializer_list<std::string_view> tablas,
                          std::shared_ptr<const void> valor) const {
  if (m_bCompartida || !valor) return;
  SRecuerdo recuerdo;
  const std::filesystem::path carpeta = std::filesystem::path(m_directorio.empty() ? "." : m_directorio);
  for (std::string_view tabla : tablas) {
    const auto real = plataforma::BuscaFicheroSinCaso(carpeta, std::string(tabla) + "." + m_extension);
    SFirmaFichero firma;
    if (!real || !Firmar(real->string(), firma)) return;
    recuerdo.firmas.push_back(std::move(firma));
  }
  recuerdo.valor = std::move(valor);
  m_recuerdos[clave] = std::move(recuerdo);
}

// The value comes back only if every file signed by Recordar still signs identically. The first
// difference erases the entry, so later calls return null until Recordar stores it again.
std::shared_ptr<const void> CBaseDatos::RecuerdoValido(const std::string& clave) const {
  if (m_bCompartida) return nullptr;
  const auto it = m_recuerdos.find(clave);
  if (it == m_recuerdos.end()) return nullptr;
  for (const SFirmaFichero& firma : it->second.firmas) {
    SFirmaFichero ahora;
    if (!Firmar(firma.ruta, ahora) || !(ahora == firma)) {
      m_recuerdos.erase(it);
      return nullptr;
    }
  }
  return it->second.valor;
}

int CBaseDatos::Abrir(std::string_view directorio, bool compartida, int intentos, std::string_view extension) {
  // Remembered values belong to the previous directory.
  m_recuerdos.clear();
  m_directorio = std::string(directorio);
  // A file's path is directory + name, so the directory ends with its separator.
  if (!m_directorio.empty() && m_directorio.back() != '/') m_directorio.push_back('/');
  m_bCompartida = compartida;
  m_bSoloLectura = false;
  // For example, a shared database asked for 0 tries gets 1 and one asked for 5 gets 5; one that
  // is not shared always gets 1.
  m_nIntentos = compartida ? std::max(intentos, 1) : 1;
  m_extension = NormalizarExtension(extension);
  return 1;
}

CBaseDatos& BaseDatosRedPrograma() {
  static CBaseDatos red;
  return red;
}

CBaseDatos& BaseDatosLocalPrograma() {
  static CBaseDatos local;
  return local;
}

CBaseDatos* DameBaseDatosRed() { return gPublicadas ? &BaseDatosRedPrograma() : nullptr; }
CBaseDatos* DameBaseDatosLocal() { return gPublicadas ? &BaseDatosLocalPrograma() : nullptr; }

void PublicarBasesDatos(bool abiertas) { gPublicadas = abiertas; }

void DeclararTablaDanada(CBaseDatos& base, std::string_view tabla) {
  // Said once: a table already marked damaged shows no second message.
  if (base.TablaDanada(tabla)) return;
  base.MarcarTablaDanada(tabla);
  const std::string ruta = plataforma::Utf8ACp1252(base.RutaTabla(tabla));
  // The findings are made again by every check: without their table the declarations are still written, and the
  // message says what is lost (the printing and filing, which wait for a check whose findings are stored).
  if (plataforma::IgualesSinCaso(tabla, kTablaHallazgosAlmacen)) {
    CDlgMensaje().MostrarMensaje("ALM009", IconoExclamacion, ruta);
  } else {
    CDlgMensaje().MostrarMensaje("ALM006", IconoMano, ruta);
  }
}

namespace {

// The user who owns a file, by name (its number when the system knows no name), and whether it is this process's.
void PropietarioDeFichero(const std::string& ruta, SEscrituraAlmacen& r) {
  struct stat estado {};
  if (::stat(ruta.c_str(), &estado) != 0) return;
  r.propio = estado.st_uid == ::geteuid();
  r.propietario = std::to_string(estado.st_uid);
  // Room for getpwuid_r's strings; if the lookup fails, the owner stays as the uid number.
  std::vector<char> memoria(16384);
  struct passwd usuario {};
  struct passwd* hallado = nullptr;
  if (::getpwuid_r(estado.st_uid, &usuario, memoria.data(), memoria.size(), &hallado) == 0 && hallado != nullptr &&
      hallado->pw_name != nullptr && *hallado->pw_name != '\0') {
    r.propietario = hallado->pw_name;
  }
}

}  // namespace

// A uniquely named file is first made and removed in the folder. Then each existing store table
// and its lock file is opened read-write, and the first one refused is reported with its owner.
SEscrituraAlmacen ComprobarEscrituraAlmacen(const CBaseDatos& red) {
  using E = SEscrituraAlmacen::EImpide;
  const auto negado = [](int error) { return error == EACCES || error == EPERM || error == EROFS; };
  SEscrituraAlmacen r;
  const std::string carpeta = red.DameDirectorio();
  // With no directory nothing is checked and the result says nothing prevents writing.
  if (carpeta.empty()) return r;
  std::string prueba = carpeta + ".korvelix-escritura-XXXXXX";
  const int fd = ::mkstemp(prueba.data());
  if (fd < 0) {
    // Only a refusal (EACCES, EPERM, EROFS) counts; any other error leaves impide as Nada.
    if (negado(errno)) r.impide = E::Carpeta;
    return r;
  }
  ::close(fd);
  ::unlink(prueba.c_str());
  for (std::string_view tabla : kTablasAlmacen) {
    if (!red.ExisteTabla(tabla)) continue;
    // The table's file, and the file beside it that holds the locks of its writes.
    const std::string ruta = red.RutaTabla(tabla);
    for (const std::string& fichero : {ruta, ruta + ".lck"}) {
      const int f = ::open(fichero.c_str(), O_RDWR | O_CLOEXEC);
      if (f >= 0) {
        ::close(f);
        continue;
      }
      // Other errors, such as a missing lock file, are not a refusal.
      if (!negado(errno)) continue;
      r.impide = E::Fichero;
      r.fichero = fichero;
      PropietarioDeFichero(fichero, r);
      return r;
    }
  }
  return r;
}

bool AlmacenAdmiteEscritura(const CBaseDatos& red) {
  return ComprobarEscrituraAlmacen(red).impide == SEscrituraAlmacen::EImpide::Nada;
}

void DeclararAlmacenSoloLectura(CBaseDatos& red, const SEscrituraAlmacen& motivo) {
  // Acts once per database.
  if (red.SoloLectura()) return;
  red.MarcarSoloLectura();
  // Every store table is marked damaged, so nothing more is written. The message is ALM010 for a
  // refused folder, ALM012 with the owner's name for another user's file, and ALM013 for this
  // user's own file.
  for (std::string_view tabla : kTablasAlmacen) red.MarcarTablaDanada(tabla);
  const std::string carpeta = plataforma::Utf8ACp1252(red.DameDirectorio());
  if (motivo.impide != SEscrituraAlmacen::EImpide::Fichero) {
    CDlgMensaje().MostrarMensaje("ALM010", IconoExclamacion, carpeta);
  } else if (!motivo.propio) {
    CDlgMensaje().MostrarMensaje("ALM012", IconoExclamacion, plataforma::Utf8ACp1252(motivo.propietario));
  } else {
    CDlgMensaje().MostrarMensaje("ALM013", IconoExclamacion, carpeta);
  }
}

std::string_view CodigoAlmacenSoloLectura(const CBaseDatos* red) {
  // A null database gets ALM008.
  return red != nullptr && red->SoloLectura() ? "ALM011" : "ALM008";
}

// Returns 1 for null or when every store table is sound, and 0 when the store is read-only or any
// table is damaged. Tables already marked are not checked again. The loop goes on after a failure,
// so every newly damaged table is declared.
int ComprobarAlmacen(CBaseDatos* red) {
  if (red == nullptr) return 1;
  if (!red->SoloLectura()) {
    if (const SEscrituraAlmacen escritura = ComprobarEscrituraAlmacen(*red);
        escritura.impide != SEscrituraAlmacen::EImpide::Nada) {
      DeclararAlmacenSoloLectura(*red, escritura);
    }
  }
  if (red->SoloLectura()) return 0;
  int sano = 1;
  for (std::string_view tabla : kTablasAlmacen) {
    if (red->TablaDanada(tabla)) {
      sano = 0;
      continue;
    }
    if (!red->ComprobarTabla(tabla)) {
      DeclararTablaDanada(*red, tabla);
      sano = 0;
    }
  }
  return sano;
}

// Only the first store table's mark decides, and a null database counts as writable.
bool AlmacenEscribible(const CBaseDatos* red) { return red == nullptr || !red->TablaDanada(kTablasAlmacen[0]); }

}  // namespace marco
