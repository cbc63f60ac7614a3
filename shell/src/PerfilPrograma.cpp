/*
 * Turns the program's profile into in-memory settings and back again. LeerPerfil fills the one
 * SAjustesPrograma returned by AjustesPrograma and passes the language, zoom and base folder to
 * the marco services. GuardarPerfil writes those same values back, so it relies on LeerPerfil
 * having run first. Window placement is kept as a state number plus a text of four numbers, and
 * the helpers convert both directions. Folder helpers find the data folders from where the
 * executable sits and normalise paths so they end in '/'.
 */
#include "shell/PerfilPrograma.h"

#include <charconv>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "framework/DocumentoServicios.h"
#include "framework/ServiciosAplicacion.h"
#include "platform/Perfil.h"
#include "shell/Idiomas.h"
#include "platform/Texto.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIdioma = "Idioma";
constexpr std::string_view kAspecto = "Aspecto";
constexpr std::string_view kDirectorios = "Directorios";

// An integer in at least four characters, zeros after the sign: the "%04d" of the profile.
std::string CuatroCifras(int valor) {
  // Sixteen characters are more than enough for the digits of any int's magnitude.
  char cifras[16];
  // The value is widened to long before negating, so the most negative int does not overflow.
  const long absoluto = valor < 0 ? -static_cast<long>(valor) : valor;
  char* fin = std::to_chars(cifras, cifras + sizeof cifras, absoluto).ptr;
  std::string texto(static_cast<const char*>(cifras), static_cast<const char*>(fin));
  // A negative value gets one zero fewer, so the sign counts toward the four characters: -5 gives
  // "-005", 5 gives "0005", and 12345 stays "12345".
  const std::size_t ancho = valor < 0 ? 3 : 4;
  if (texto.size() < ancho) texto.insert(0, ancho - texto.size(), '0');
  return valor < 0 ? "-" + texto : texto;
}

// The whole numbers of a text separated by blanks; stops at the first piece that is not a number.
std::vector<int> NumerosSeparados(std::string_view texto) {
  std::vector<int> numeros;
  while (true) {
    texto = plataforma::RecortaIzquierda(texto);
    if (texto.empty()) break;
    std::size_t fin = texto.find(' ');
    if (fin == std::string_view::npos) fin = texto.size();
    std::string_view pieza = texto.substr(0, fin);
    // from_chars does not accept a leading '+', so it is dropped here: "+12" reads as 12.
    if (!pieza.empty() && pieza.front() == '+') pieza.remove_prefix(1);
    int valor = 0;
    const auto [ptr, error] = std::from_chars(pieza.data(), pieza.data() + pieza.size(), valor);
    // A piece with trailing non-digits, such as "12px", or one out of int range ends the list;
    // numbers already read are kept.
    if (error != std::errc() || ptr != pieza.data() + pieza.size()) break;
    numeros.push_back(valor);
    texto.remove_prefix(fin);
  }
  return numeros;
}

}  // namespace

SColocacionVentana ColocacionDesdePerfil(long estado, std::string_view posicion) {
  SColocacionVentana colocacion;
  // State 3 means normal and 2 means minimised; any other value, including the 1 written for
  // maximised, keeps the defaults of SColocacionVentana.
  if (estado == 3) {
    colocacion.mostrar = EMostrarVentana::Normal;
    colocacion.restaurarMaximizada = false;
  } else if (estado == 2) {
    colocacion.mostrar = EMostrarVentana::Minimizada;
  }
  const std::vector<int> numeros = NumerosSeparados(posicion);
  // With fewer than four numbers, or an empty or inverted rectangle, the default stays: "0010 0020
  // 0500 0400" gives left 10, top 20, right 500, bottom 400.
  if (numeros.size() >= 4) {
    const SRectangulo leido{numeros[0], numeros[1], numeros[2], numeros[3]};
    if (leido.derecha > leido.izquierda && leido.abajo > leido.arriba) colocacion.normal = leido;
  }
  return colocacion;
}

SRectangulo RectanguloPrimerArranque(const SRectangulo& area) {
  const int ancho = area.derecha - area.izquierda;
  const int alto = area.abajo - area.arriba;
  // An empty or inverted work area gives an all-zero rectangle.
  if (ancho <= 0 || alto <= 0) return SRectangulo{};
  // The window is three quarters of the area and centred: a 1920x1080 area at the origin gives
  // (240,135) to (1680,945).
  const int anchoVentana = ancho * 3 / 4;
  const int altoVentana = alto * 3 / 4;
  const int izquierda = area.izquierda + (ancho - anchoVentana) / 2;
  const int arriba = area.arriba + (alto - altoVentana) / 2;
  return SRectangulo{izquierda, arriba, izquierda + anchoVentana, arriba + altoVentana};
}

// Produces the text that ColocacionDesdePerfil reads back, with the numbers separated by single
// spaces.
std::string TextoPosicion(const SRectangulo& r) {
  return CuatroCifras(r.izquierda) + " " + CuatroCifras(r.arriba) + " " + CuatroCifras(r.derecha) + " " +
         CuatroCifras(r.abajo);
}

// This is the reverse of the reading in ColocacionDesdePerfil; maximised writes 1, which reads
// back as the default.
long EstadoParaPerfil(EMostrarVentana mostrar) {
  switch (mostrar) {
    case EMostrarVentana::Normal: return 3;
    case EMostrarVentana::Minimizada: return 2;
    case EMostrarVentana::Maximizada: break;
  }
  return 1;
}

SCarpetasPrograma CarpetasJuntoAlPrograma(const fs::path& ejecutable, const fs::path& datosUsuario) {
  std::error_code ec;
  fs::path programa = fs::weakly_canonical(ejecutable, ec);
  // If the path cannot be resolved, the executable path is used as given.
  if (ec) programa = ejecutable;
  // The root is two levels above the executable, one above its own folder.
  const fs::path raiz = programa.parent_path().parent_path();
  SCarpetasPrograma carpetas;
  carpetas.datosPrograma = raiz / "datos";
  carpetas.catalogos = raiz / "share" / "locale";
  const fs::path instalada = raiz / "share" / "korvelix" / "datos";
  // The installed layout under share is used only when the folder beside the program lacks "local"
  // and the installed one has it; a filesystem error counts as missing.
  if (!fs::is_directory(carpetas.datosPrograma / "local", ec) && fs::is_directory(instalada / "local", ec)) {
    carpetas.datosPrograma = instalada;
  }
  // An empty user folder falls back to korvelix under the platform's user data folder.
  carpetas.datosUsuario = datosUsuario.empty() ? plataforma::CarpetaDatosUsuario() / "korvelix" : datosUsuario;
  return carpetas;
}

SAjustesPrograma& AjustesPrograma() {
  // A function-local static: one shared instance, created on the first call.
  static SAjustesPrograma ajustes;
  return ajustes;
}

std::string NormalizarCarpeta(std::string_view carpeta) {
  std::string texto(plataforma::Recorta(carpeta));
  // Only a leading "~/" is expanded, and only when HOME is set.
  if (texto.starts_with("~/")) {
    const char* home = std::getenv("HOME");
    if (home != nullptr) texto = std::string(home) + texto.substr(1);
  }
  // Empty text stays empty; any other text ends in exactly one '/'.
  if (!texto.empty() && texto.back() != '/') texto.push_back('/');
  return texto;
}

std::optional<std::string> LeerIdiomasPerfil(plataforma::CPerfil& perfil) {
  std::optional<std::string> rechazado;
  const auto leer = [&](std::string_view clave) {
    const std::string valor = perfil.LeerCadena(kIdioma, clave, "e");
    // A value counts as valid only if it is one letter known to IdiomaDeLetra; otherwise the first
    // rejected value is kept for the caller, the key is rewritten to "e", and "e" is used.
    if (valor.size() == 1 && IdiomaDeLetra(valor.front()) != nullptr) return valor;
    if (!rechazado) rechazado = valor;
    perfil.EscribirCadena(kIdioma, clave, "e");
    return std::string("e");
  };
  marco::PonerIdiomaV(leer("IdiomaV"));
  marco::PonerIdiomaI(leer("IdiomaI"));
  // The profile is saved only when a key was rewritten.
  if (rechazado) perfil.Guardar();
  return rechazado;
}

void LeerPerfil(plataforma::CPerfil& perfil, const SCarpetasPrograma& carpetas) {
  SAjustesPrograma& a = AjustesPrograma();
  // The four languages the program ships are available unless the profile says otherwise.
  a.idioDisp = perfil.LeerCadena(kIdioma, "IdioDisp", "1111");
  LeerIdiomasPerfil(perfil);
  marco::PonerZoomTexto(perfil.LeerCadena(kAspecto, "Zoom", "1.0"));

  const std::string local = NormalizarCarpeta((carpetas.datosPrograma / "local").string());
  const std::string red = NormalizarCarpeta((carpetas.datosUsuario / "red").string());
  // Presence is recorded before reading, so GuardarPerfil writes a folder back only if the profile
  // already had it, and derived defaults stay unwritten.
  a.dirBaseEnPerfil = perfil.Existe(kDirectorios, "DirBase");
  a.dirBDRedEnPerfil = perfil.Existe(kDirectorios, "DirBDRed");
  a.dirBDLocalEnPerfil = perfil.Existe(kDirectorios, "DirBDLocal");
  marco::PonerDirBase(NormalizarCarpeta(perfil.LeerCadena(kDirectorios, "DirBase", local)));
  a.dirBDRed = NormalizarCarpeta(perfil.LeerCadena(kDirectorios, "DirBDRed", red));
  a.dirBDLocal = NormalizarCarpeta(perfil.LeerCadena(kDirectorios, "DirBDLocal", local));
  // The network folder counts as default when the key is absent or, once normalised, equals the
  // derived folder.
  a.dirBDRedPorDefecto = !a.dirBDRedEnPerfil || a.dirBDRed == red;

  a.barApartados = perfil.LeerEntero(kAspecto, "BarApartados", 2);
  a.barApartadosX = perfil.LeerEntero(kAspecto, "BarApartadosX", 50);
  a.barApartadosY = perfil.LeerEntero(kAspecto, "BarApartadosY", 425);
  a.asistente = perfil.LeerEntero(kAspecto, "Asistente", 0);
  // This value is not read from the profile: it is always the constant, and GuardarPerfil writes
  // it under Parametros.
  a.maxDeclar = kMaxDeclaraciones;
  a.estado = perfil.LeerEntero(kAspecto, "Estado", 0);
  a.posicion = perfil.LeerCadena(kAspecto, "Posicion", "");
  a.barTool = perfil.LeerEntero(kAspecto, "BarTool", 1);
  a.barStat = perfil.LeerEntero(kAspecto, "BarStat", 1);

  // Calculator memory is reset to zero each time the profile is read.
  perfil.EscribirCadena("CALCULADORA", "Memoria", "0.0");
}

void GuardarPerfil(plataforma::CPerfil& perfil) {
  const SAjustesPrograma& a = AjustesPrograma();
  perfil.EscribirCadena(kIdioma, "IdioDisp", a.idioDisp);
  perfil.EscribirCadena(kIdioma, "IdiomaV", marco::IdiomaV());
  perfil.EscribirCadena(kIdioma, "IdiomaI", marco::IdiomaI());
  if (a.dirBaseEnPerfil) perfil.EscribirCadena(kDirectorios, "DirBase", marco::DirBase());
  if (a.dirBDRedEnPerfil) perfil.EscribirCadena(kDirectorios, "DirBDRed", a.dirBDRed);
  if (a.dirBDLocalEnPerfil) perfil.EscribirCadena(kDirectorios, "DirBDLocal", a.dirBDLocal);
  perfil.EscribirCadena(kAspecto, "Zoom", marco::ZoomTexto());
  perfil.EscribirEntero(kAspecto, "BarApartados", a.barApartados);
  perfil.EscribirEntero(kAspecto, "BarApartadosX", a.barApartadosX);
  perfil.EscribirEntero(kAspecto, "BarApartadosY", a.barApartadosY);
  perfil.EscribirEntero(kAspecto, "Asistente", a.asistente);
  perfil.EscribirEntero(kAspecto, "Estado", a.estado);
  perfil.EscribirCadena(kAspecto, "Posicion", a.posicion);
  perfil.EscribirEntero(kAspecto, "BarTool", a.barTool);
  perfil.EscribirEntero(kAspecto, "BarStat", a.barStat);
  perfil.EscribirEntero("Parametros", "MaxDeclar", a.maxDeclar);
}

std::string RutaAyuda(std::string_view dirBase, char letra) {
  std::string nombre = "mideravo.hlp";
  // Index 7 is the character just before ".hlp", and it is replaced by the language letter: 'e'
  // gives "midérave.hlp".
  nombre[7] = letra;
  std::string ruta(dirBase);
  if (!ruta.empty() && ruta.back() != '/') ruta.push_back('/');
  return ruta + nombre;
}

}  // namespace shell
