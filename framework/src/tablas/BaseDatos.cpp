#include "framework/BaseDatos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "framework/DlgMensaje.h"
#include "framework/EsperaAlmacen.h"
#include "framework/Tabla.h"
#include "platform/Nombres.h"
#include "platform/Registros.h"
#include "platform/Texto.h"

namespace marco {

namespace {
bool gPublicadas = false;
}  // namespace

CBaseDatos::CBaseDatos() { PonerOpcionesMotor(); }

void CBaseDatos::PonerOpcionesMotor() {
  plataforma::COpcionesMotor opciones = MotorRegistros().Opciones();
  opciones.ocultarBorrados = true;
  opciones.busquedaCercana = false;
  opciones.esperaOcupadoMs = kEsperaOcupadoMs;
  // While a table waits for another user the program's windows draw themselves and say so (EsperaAlmacen.h).
  opciones.alEsperar = &AtenderEsperaAlmacen;
  MotorRegistros().PonerOpciones(opciones);
}

std::string CBaseDatos::RutaTabla(std::string_view tabla) const {
  return m_directorio + std::string(tabla) + "." + m_extension;
}

bool CBaseDatos::TablaDanada(std::string_view tabla) const { return MotorRegistros().EnRescate(RutaTabla(tabla)); }

void CBaseDatos::MarcarTablaDanada(std::string_view tabla) const { MotorRegistros().MarcarRescate(RutaTabla(tabla)); }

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
  const auto real = plataforma::BuscaFicheroSinCaso(carpeta, std::string(tabla) + "." + m_extension);
  std::error_code ec;
  return real && std::filesystem::is_regular_file(*real, ec);
}

std::string NormalizarExtension(std::string_view extension) {
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  if (extension.empty()) return "DBF";
  return std::string(extension.substr(0, 3));
}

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
  m_recuerdos.clear();
  m_directorio = std::string(directorio);
  // A file's path is directory + name, so the directory ends with its separator.
  if (!m_directorio.empty() && m_directorio.back() != '/') m_directorio.push_back('/');
  m_bCompartida = compartida;
  m_bSoloLectura = false;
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

bool AlmacenAdmiteEscritura(const CBaseDatos& red) {
  const auto negado = [](int error) { return error == EACCES || error == EPERM || error == EROFS; };
  const std::string carpeta = red.DameDirectorio();
  if (carpeta.empty()) return true;
  std::string prueba = carpeta + ".korvelix-escritura-XXXXXX";
  const int fd = ::mkstemp(prueba.data());
  if (fd < 0) return !negado(errno);
  ::close(fd);
  ::unlink(prueba.c_str());
  for (std::string_view tabla : kTablasAlmacen) {
    if (!red.ExisteTabla(tabla)) continue;
    const int f = ::open(red.RutaTabla(tabla).c_str(), O_RDWR | O_CLOEXEC);
    if (f < 0) {
      if (negado(errno)) return false;
      continue;
    }
    ::close(f);
  }
  return true;
}

void DeclararAlmacenSoloLectura(CBaseDatos& red) {
  if (red.SoloLectura()) return;
  red.MarcarSoloLectura();
  for (std::string_view tabla : kTablasAlmacen) red.MarcarTablaDanada(tabla);
  CDlgMensaje().MostrarMensaje("ALM010", IconoExclamacion, plataforma::Utf8ACp1252(red.DameDirectorio()));
}

std::string_view CodigoAlmacenSoloLectura(const CBaseDatos* red) {
  return red != nullptr && red->SoloLectura() ? "ALM011" : "ALM008";
}

int ComprobarAlmacen(CBaseDatos* red) {
  if (red == nullptr) return 1;
  if (!red->SoloLectura() && !AlmacenAdmiteEscritura(*red)) DeclararAlmacenSoloLectura(*red);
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

bool AlmacenEscribible(const CBaseDatos* red) { return red == nullptr || !red->TablaDanada(kTablasAlmacen[0]); }

}  // namespace marco
