/*
 * Tests the shell's profile handling. It checks how window placement is read from and written to
 * the profile's state number and position text, the rectangle used on a first start, and the
 * program settings and folders that LeerPerfil reads and GuardarPerfil writes back. It also checks
 * that unknown language letters are rejected and rewritten, that the program folders are found
 * beside the executable, and how the help path, the language menu commands and the wxWidgets
 * command ids are worked out. The fixture gives each test a fresh folder and puts back the
 * process-wide language, zoom and base folder that reading a profile changes.
 */
#include "shell/PerfilPrograma.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <unistd.h>

#include "framework/DocumentoServicios.h"
#include "framework/ServiciosAplicacion.h"
#include "platform/Perfil.h"
#include "shell/Comandos.h"
#include "shell/Idiomas.h"

namespace prueba_perfil_programa {

namespace {

namespace fs = std::filesystem;
using shell::EMostrarVentana;
using shell::SRectangulo;

// States 0, 1 and 7 all expect Maximizada, 2 expects Minimizada with restarurarMaximizada true,
// and only 3 gives Normal. The rejected positions show the four numbers are left, top, right,
// bottom: a right edge not past the left one is refused.
TEST(ColocacionVentana, EstadoYPosicionComoLosLeeLaVentanaPrincipal) {
  struct Caso {
    long estado;
    const char* posicion;
    EMostrarVentana mostrar;
    bool restaurarMaximizada;
    SRectangulo normal;
  };
  // The default is 490 x 390 from 10,10: 500 - 10 = 490 and 400 - 10 = 390.
  const SRectangulo defecto{10, 10, 500, 400};
  const Caso casos[] = {
      {0, "", EMostrarVentana::Maximizada, true, defecto},
      {3, "0100 0050 0900 0650", EMostrarVentana::Normal, false, {100, 50, 900, 650}},
      {2, "0100 0050 0900 0650", EMostrarVentana::Minimizada, true, {100, 50, 900, 650}},
      {1, "-010 -005 0790 0595", EMostrarVentana::Maximizada, true, {-10, -5, 790, 595}},
      {7, "1 2 300 400", EMostrarVentana::Maximizada, true, {1, 2, 300, 400}},
      // What cannot be read as a rectangle with an area gives the default one, never numbers from past its end.
      {3, "0100 0050", EMostrarVentana::Normal, false, defecto},
      {3, "abcd efgh ijkl mnop", EMostrarVentana::Normal, false, defecto},
      {3, "0900 0050 0100 0650", EMostrarVentana::Normal, false, defecto},
      {3, "0100 0050 0100 0650", EMostrarVentana::Normal, false, defecto},
  };
  for (const Caso& c : casos) {
    // Each expectation's message carries the case's state or position, so a failing row of the
    // table can be told apart.
    const shell::SColocacionVentana colocacion = shell::ColocacionDesdePerfil(c.estado, c.posicion);
    EXPECT_EQ(colocacion.mostrar, c.mostrar) << c.estado << " " << c.posicion;
    EXPECT_EQ(colocacion.restaurarMaximizada, c.restaurarMaximizada) << c.estado;
    EXPECT_EQ(colocacion.normal, c.normal) << c.posicion;
  }
}

// A first start (no position kept) opens its normal window at three quarters of the screen, centred, not at the
// profile's 490 x 390.
TEST(ColocacionVentana, ElPrimerArranqueTomaTresCuartosDeLaPantallaCentrados) {
  // Worked numbers: 1280 x 1024 gives 960 x 768, so the left edge is (1280 - 960) / 2 = 160 and
  // the top is (1024 - 768) / 2 = 128. Below, 1050 high from y 30 gives 787 (787.5 cut) and a top
  // of 30 + 263 / 2 = 161. A zero-sized screen gives the default.
  EXPECT_EQ(shell::RectanguloPrimerArranque({0, 0, 1280, 1024}), (shell::SRectangulo{160, 128, 1120, 896}));
  EXPECT_EQ(shell::RectanguloPrimerArranque({0, 30, 1920, 1080}), (shell::SRectangulo{240, 161, 1680, 948}));
  EXPECT_EQ(shell::RectanguloPrimerArranque({0, 0, 0, 0}), (shell::SRectangulo{10, 10, 500, 400}));
}

TEST(ColocacionVentana, LaPosicionSeEscribeConCuatroCifrasYSeVuelveALeer) {
  // Numbers are zero-padded to four characters, a minus sign taking one of them; a longer number
  // such as 12345 is written whole and still read back, as the -1200 round trip shows.
  EXPECT_EQ(shell::TextoPosicion({10, 10, 500, 400}), "0010 0010 0500 0400");
  EXPECT_EQ(shell::TextoPosicion({-10, 5, 12345, 400}), "-010 0005 12345 0400");
  const SRectangulo r{-1200, 3, 1920, 1080};
  EXPECT_EQ(shell::ColocacionDesdePerfil(3, shell::TextoPosicion(r)).normal, r);
  EXPECT_EQ(shell::EstadoParaPerfil(EMostrarVentana::Normal), 3);
  EXPECT_EQ(shell::EstadoParaPerfil(EMostrarVentana::Minimizada), 2);
  EXPECT_NE(shell::ColocacionDesdePerfil(shell::EstadoParaPerfil(EMostrarVentana::Maximizada), "").mostrar,
            EMostrarVentana::Normal);
}

class PerfilProgramaTest : public ::testing::Test {
 protected:
  // The folder is named by pid so that test processes running side by side never share it; it is
  // emptied first in case an earlier process with the same pid left it. The two data folders are
  // named here but not created.
  void SetUp() override {
    carpeta_ = fs::temp_directory_path() / ("perfil-programa-" + std::to_string(::getpid()));
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
    carpetas_.datosPrograma = carpeta_ / "programa" / "datos";
    carpetas_.datosUsuario = carpeta_ / "usuario";
  }
  // LeerPerfil sets process-wide language, zoom and base-folder values. These are put back to the
  // defaults so that a later test in the same binary does not start from this test's profile.
  void TearDown() override {
    fs::remove_all(carpeta_);
    marco::PonerIdiomaV("e");
    marco::PonerIdiomaI("e");
    marco::PonerZoomTexto("1.0");
    marco::PonerDirBase("");
  }
  // The file is written in binary so the text reaches disk byte for byte. It always has the same
  // name, so each call replaces the previous profile.
  fs::path Escribe(const std::string& texto) {
    const fs::path ruta = carpeta_ / "KORVELIX.INI";
    std::ofstream(ruta, std::ios::binary) << texto;
    return ruta;
  }

  fs::path carpeta_;
  shell::SCarpetasPrograma carpetas_;
};

TEST_F(PerfilProgramaTest, UnPerfilVacioDaLosValoresPorDefectoYLasCarpetasDelPrograma) {
  // The profile file is never written here, so every value comes from the defaults.
  plataforma::CPerfil perfil(carpeta_ / "KORVELIX.INI");
  shell::LeerPerfil(perfil, carpetas_);
  const shell::SAjustesPrograma& a = shell::AjustesPrograma();
  EXPECT_EQ(a.idioDisp, "1111");
  EXPECT_EQ(marco::IdiomaV(), "e");
  EXPECT_EQ(marco::IdiomaI(), "e");
  EXPECT_EQ(marco::ZoomTexto(), "1.0");
  // Folders are given with a trailing slash, and the base folder is the local store under the
  // program data.
  EXPECT_EQ(marco::DirBase(), (carpetas_.datosPrograma / "local").string() + "/");
  EXPECT_EQ(a.dirBDLocal, (carpetas_.datosPrograma / "local").string() + "/");
  EXPECT_EQ(a.dirBDRed, (carpetas_.datosUsuario / "red").string() + "/");
  EXPECT_TRUE(a.dirBDRedPorDefecto);
  EXPECT_EQ(a.barApartados, 2);
  EXPECT_EQ(a.barApartadosX, 50);
  EXPECT_EQ(a.barApartadosY, 425);
  EXPECT_EQ(a.maxDeclar, 50);
  EXPECT_EQ(a.barTool, 1);
  EXPECT_EQ(a.barStat, 1);
  // Reading resets the calculator memory in the profile held in memory, even though none was
  // stored.
  EXPECT_EQ(perfil.LeerCadena("CALCULADORA", "Memoria", ""), "0.0");
}

// The file holds MaxDeclar=99, yet the value read is 50 and 50 is saved. Only DirBDLocal was in
// the file, so it alone is written back, with a slash added.
TEST_F(PerfilProgramaTest, LeeLoGuardadoPoneLaMemoriaACeroYSoloEscribeLasCarpetasQueNombraba) {
  const fs::path ruta = Escribe(
      "[Idioma]\nIdioDisp=1111\nIdiomaV=c\nIdiomaI=g\n[Aspecto]\nZoom=1.50\nEstado=3\nPosicion=0100 0050 0900 0650\n"
      "BarApartados=0\nBarApartadosX=220\nBarTool=0\n[Directorios]\nDirBDLocal=/opt/korvelix/local\n"
      "[CALCULADORA]\nMemoria=1234.5\n[Parametros]\nMaxDeclar=99\n");
  plataforma::CPerfil perfil(ruta);
  shell::LeerPerfil(perfil, carpetas_);
  shell::SAjustesPrograma& a = shell::AjustesPrograma();
  EXPECT_EQ(a.idioDisp, "1111");
  EXPECT_EQ(marco::LetraIdiomaV(), 'c');
  EXPECT_EQ(marco::LetraIdiomaI(), 'g');
  EXPECT_DOUBLE_EQ(marco::ZoomConfigurado(), 1.5);
  EXPECT_EQ(a.dirBDLocal, "/opt/korvelix/local/");
  EXPECT_EQ(a.estado, 3);
  EXPECT_EQ(a.barApartadosX, 220);
  EXPECT_EQ(a.barTool, 0);
  EXPECT_EQ(a.maxDeclar, 50);
  EXPECT_EQ(perfil.LeerCadena("CALCULADORA", "Memoria", ""), "0.0");

  // GuardarPerfil copies the settings into the profile object, and Guardar writes that object to
  // disk. The profile is then read again from the file to check what was really saved.
  a.posicion = shell::TextoPosicion({1, 2, 301, 402});
  shell::GuardarPerfil(perfil);
  ASSERT_TRUE(perfil.Guardar());
  plataforma::CPerfil releido(ruta);
  EXPECT_EQ(releido.LeerCadena("Aspecto", "Posicion", ""), "0001 0002 0301 0402");
  EXPECT_EQ(releido.LeerCadena("Idioma", "IdiomaV", ""), "c");
  // The zoom keeps its stored text, two decimals included, rather than being reformatted from 1.5.
  EXPECT_EQ(releido.LeerCadena("Aspecto", "Zoom", ""), "1.50");
  EXPECT_EQ(releido.LeerEntero("Parametros", "MaxDeclar", 0), 50);
  EXPECT_EQ(releido.LeerCadena("Directorios", "DirBDLocal", ""), "/opt/korvelix/local/");
  EXPECT_FALSE(releido.Existe("Directorios", "DirBDRed"));
  EXPECT_FALSE(releido.Existe("Directorios", "DirBase"));
}

// The profile's language letters: one of the four is taken as it is; anything else (a letter of no language of the
// program, a word, an empty value, a capital) is bad input, Castilian takes its place, and the profile file says
// "e" from then on, its other lines kept. A profile that names none is Castilian and is not written.
TEST_F(PerfilProgramaTest, UnIdiomaQueElProgramaNoTieneSeVuelveCastellanoYSeEscribe) {
  struct SCaso {
    std::string idiomas;
    std::string v, i;
    // Holds the value that was rejected, or none when nothing was. An empty IdiomaV= is rejected
    // as "", which is not the same as a profile naming no language.
    std::optional<std::string> rechazado;
  };
  for (const SCaso& c : {SCaso{"IdiomaV=c\nIdiomaI=g\n", "c", "g", std::nullopt},
                         SCaso{"IdiomaV=v\nIdiomaI=v\n", "v", "v", std::nullopt},
                         SCaso{"", "e", "e", std::nullopt},
                         SCaso{"IdiomaV=z\n", "e", "e", "z"},
                         SCaso{"IdiomaV=c\nIdiomaI=x\n", "c", "e", "x"},
                         SCaso{"IdiomaV=ca\nIdiomaI=ca\n", "e", "e", "ca"},
                         SCaso{"IdiomaV=\n", "e", "e", ""},
                         SCaso{"IdiomaV=E\n", "e", "e", "E"}}) {
    // The leading comment line and the [Aspecto] section after the languages check that a rewrite
    // keeps the lines it does not change.
    const std::string texto = "; kept\n[Idioma]\nIdioDisp=1111\n" + c.idiomas + "[Aspecto]\nZoom=1.50\n";
    const fs::path ruta = Escribe(texto);
    // The modification time taken before reading shows whether a sound profile was left unwritten.
    const auto antes = fs::last_write_time(ruta);
    plataforma::CPerfil perfil(ruta);
    EXPECT_EQ(shell::LeerIdiomasPerfil(perfil), c.rechazado) << c.idiomas;
    EXPECT_EQ(marco::IdiomaV(), c.v) << c.idiomas;
    EXPECT_EQ(marco::IdiomaI(), c.i) << c.idiomas;
    const plataforma::CPerfil escrito(ruta);
    if (c.rechazado) {
      EXPECT_EQ(escrito.LeerCadena("Idioma", "IdiomaV", "-"), c.v) << c.idiomas;
      EXPECT_EQ(escrito.LeerCadena("Idioma", "IdiomaI", "e"), c.i) << c.idiomas;  // missing: Castilian
      EXPECT_EQ(escrito.LeerCadena("Aspecto", "Zoom", ""), "1.50") << c.idiomas;
      std::ifstream f(ruta);
      std::string primera;
      std::getline(f, primera);
      EXPECT_EQ(primera, "; kept") << c.idiomas;
    } else {
      EXPECT_EQ(fs::last_write_time(ruta), antes) << c.idiomas << ": a sound profile was written";
    }
  }
}

TEST_F(PerfilProgramaTest, LasCarpetasDelProgramaSeBuscanJuntoAlEjecutable) {
  // The build tree: <bin>/shell/korvelix beside <bin>/datos.
  fs::create_directories(carpeta_ / "bin" / "datos" / "local");
  fs::create_directories(carpeta_ / "bin" / "shell");
  // In the build tree, datos is looked for beside the executable's folder. The catalogue folder is
  // derived even though it does not exist, and the user folder given is kept as it stands.
  shell::SCarpetasPrograma arbol = shell::CarpetasJuntoAlPrograma(carpeta_ / "bin" / "shell" / "korvelix", "/u");
  EXPECT_EQ(arbol.datosPrograma, carpeta_ / "bin" / "datos");
  EXPECT_EQ(arbol.catalogos, carpeta_ / "bin" / "share" / "locale");
  EXPECT_EQ(arbol.datosUsuario, fs::path("/u"));
  // An installation: <prefix>/bin/korvelix with <prefix>/share/korvelix/datos.
  fs::create_directories(carpeta_ / "prefijo" / "share" / "korvelix" / "datos" / "local");
  // With no user folder given, one whose last part is korvelix is used. The installed layout is
  // recognised by share/korvelix/datos/local under the prefix.
  shell::SCarpetasPrograma instalada = shell::CarpetasJuntoAlPrograma(carpeta_ / "prefijo" / "bin" / "korvelix");
  EXPECT_EQ(instalada.datosPrograma, carpeta_ / "prefijo" / "share" / "korvelix" / "datos");
  EXPECT_EQ(instalada.catalogos, carpeta_ / "prefijo" / "share" / "locale");
  EXPECT_EQ(instalada.datosUsuario.filename(), "korvelix");
}

TEST(RutaAyuda, LlevaLaLetraDelIdiomaEnElOctavoCaracterDelNombre) {
  // The result is the same whether or not the folder ends in a slash: one slash always separates
  // it from the name.
  EXPECT_EQ(shell::RutaAyuda("/opt/k/", 'c'), "/opt/k/mideravc.hlp");
  EXPECT_EQ(shell::RutaAyuda("/opt/k", 'e'), "/opt/k/miderave.hlp");
}

TEST(ComandosIdioma, SeHabilitanPorIdioDispYSeMarcaElIdiomaDeLaInterfaz) {
  struct Caso {
    int comando;
    const char* idioDisp;
    char idiomaV;
    bool habilitado;
    bool marcado;
  };
  // The cases show that commands 32816 to 32819 stand for e, c, g and v, each enabled by its own
  // digit of idioDisp. A value too short to reach a command's digit leaves it disabled, and a
  // command outside the range is neither enabled nor marked.
  const Caso casos[] = {
      {32816, "1000", 'e', true, true},   {32817, "1000", 'e', false, false}, {32818, "1000", 'e', false, false},
      {32819, "1000", 'e', false, false}, {32817, "1111", 'c', true, true},   {32816, "1111", 'c', true, false},
      {32819, "0001", 'v', true, true},   {32819, "10", 'e', false, false},   {40000, "1111", 'e', false, false},
  };
  for (const Caso& c : casos) {
    const shell::SEstadoComandoIdioma estado = shell::EstadoComandoIdioma(c.comando, c.idioDisp, c.idiomaV);
    EXPECT_EQ(estado.habilitado, c.habilitado) << c.comando << " " << c.idioDisp;
    EXPECT_EQ(estado.marcado, c.marcado) << c.comando << " " << c.idiomaV;
  }
  ASSERT_NE(shell::IdiomaDeComando(32817), nullptr);
  EXPECT_EQ(shell::IdiomaDeComando(32817)->letra, 'c');
  EXPECT_EQ(shell::IdiomaDeLetra('g')->comando, 32818);
  EXPECT_EQ(shell::IdiomaDeLetra('x'), nullptr);
}

}  // namespace

namespace {

TEST(ComandosVentana, CadaComandoTieneUnIdQueWxWidgetsAceptaYSeDeshace) {
  for (int comando : {shell::kComandoNuevo, shell::kComandoAbrir, shell::kComandoAcercaDe, shell::kComandoSalir,
                      shell::kComandoBarraHerramientas, shell::kComandoBarraEstado, shell::kComandoApartados, 32816,
                      32817, 32818, 32819}) {
    // Every command must map to an id strictly between 0 and 0x7FFF, and that id must map back to
    // the same command.
    const int id = shell::IdWxComando(comando);
    EXPECT_GT(id, 0) << comando;
    EXPECT_LT(id, 0x7FFF) << comando;
    EXPECT_EQ(shell::ComandoDeIdWx(id), comando);
  }
}

}  // namespace

}  // namespace prueba_perfil_programa
