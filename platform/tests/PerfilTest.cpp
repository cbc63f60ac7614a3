/*
 * Exercises the INI profile class against a real file in its own temporary folder for each test.
 * The tests cover reading with defaults, sections and keys that ignore case, trimmed and unquoted
 * values, writing that keeps lines the program does not know, refusing malformed names, and
 * keeping values from adding lines. They also cover saving that creates missing folders and leaves
 * the old file whole on failure, and finding the user configuration folder. Escribe and Lee use
 * binary mode, so line endings reach and leave the file exactly as given.
 */
#include "platform/Perfil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace prueba_perfil {

namespace {

namespace fs = std::filesystem;
using plataforma::CPerfil;

class PerfilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name keeps each test's folder apart, and removing it first clears anything a
    // crashed run left behind.
    carpeta_ = fs::temp_directory_path() /
               ("perfil-prueba-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
    ruta_ = carpeta_ / "KORVELIX.INI";
  }
  void TearDown() override { fs::remove_all(carpeta_); }

  void Escribe(const std::string& texto) {
    std::ofstream salida(ruta_, std::ios::binary);
    salida << texto;
  }
  std::string Lee() const {
    std::ifstream entrada(ruta_, std::ios::binary);
    std::stringstream s;
    s << entrada.rdbuf();
    return s.str();
  }

  fs::path carpeta_;
  fs::path ruta_;
};

TEST_F(PerfilTest, UnFicheroQueNoExisteEsUnPerfilVacioConLosValoresPorDefecto) {
  CPerfil perfil(ruta_);
  EXPECT_EQ(perfil.LeerCadena("Idioma", "IdiomaV", "e"), "e");
  EXPECT_EQ(perfil.LeerEntero("Aspecto", "BarApartadosX", 50), 50);
  EXPECT_FALSE(perfil.Existe("Idioma", "IdiomaV"));
  // Reading alone never creates the file.
  EXPECT_FALSE(fs::exists(ruta_));
}

TEST_F(PerfilTest, LeeSeccionesYClavesSinMirarMayusculasYRecortaLosValores) {
  // Mixes CRLF and LF endings, blanks around keys and values, a quoted value and an empty one. The
  // empty value comes back as empty, not as the default.
  Escribe("; comentario\r\n[idioma]\r\n  IDIOMAV =  c  \r\nIdiomaI=\"g\"\r\n[Aspecto]\nZoom=1.25\nEstado=3\n"
          "BarTool=12ab\nBarStat=abc\nVacia=\n");
  CPerfil perfil(ruta_);
  EXPECT_EQ(perfil.LeerCadena("Idioma", "IdiomaV", "e"), "c");
  EXPECT_EQ(perfil.LeerCadena("IDIOMA", "idiomai", "e"), "g");
  EXPECT_EQ(perfil.LeerCadena("Aspecto", "Zoom", "1.0"), "1.25");
  EXPECT_EQ(perfil.LeerCadena("Aspecto", "Vacia", "x"), "");
  struct Caso {
    const char* clave;
    long esperado;
  };
  // Integer reading takes the leading digits: "12ab" gives 12, "abc" gives 0, and only a missing
  // key falls back to the default 7.
  for (const Caso& c : {Caso{"Estado", 3}, Caso{"BarTool", 12}, Caso{"BarStat", 0}, Caso{"Falta", 7}}) {
    EXPECT_EQ(perfil.LeerEntero("Aspecto", c.clave, 7), c.esperado) << c.clave;
  }
  // A key of another section is not found in this one.
  EXPECT_EQ(perfil.LeerCadena("Aspecto", "IdiomaV", "e"), "e");
}

TEST_F(PerfilTest, EscribirConservaLoQueElProgramaNoConoceYAnadeDondeToca) {
  Escribe("; mis ajustes\n[Idioma]\nIdiomaV=e\n\n[Otra]\nNada=1\n");
  CPerfil perfil(ruta_);
  ASSERT_TRUE(perfil.EscribirCadena("idioma", "IdiomaV", "c"));
  ASSERT_TRUE(perfil.EscribirCadena("Idioma", "IdiomaI", "v"));
  ASSERT_TRUE(perfil.EscribirEntero("Aspecto", "BarApartadosX", -50));
  ASSERT_TRUE(perfil.Guardar());
  // A changed key stays in place, and a new key goes at the end of its own section, before the
  // blank line. A section that did not exist is appended at the end of the file, and the comment
  // line survives.
  EXPECT_EQ(Lee(), "; mis ajustes\n[Idioma]\nIdiomaV=c\nIdiomaI=v\n\n[Otra]\nNada=1\n[Aspecto]\nBarApartadosX=-50\n");

  CPerfil releido(ruta_);
  EXPECT_EQ(releido.LeerEntero("Aspecto", "BarApartadosX", 0), -50);
  releido.Borrar("Idioma", "IdiomaI");
  EXPECT_FALSE(releido.Existe("Idioma", "IdiomaI"));
}

TEST_F(PerfilTest, UnValorNoPuedeFabricarLineasNiUnNombreMalFormadoEntra) {
  CPerfil perfil(ruta_);
  // Line breaks inside a value become spaces, so the value cannot open a section of its own; the
  // reread below checks this.
  ASSERT_TRUE(perfil.EscribirCadena("Directorios", "DirBase", "/tmp/a\n[Idioma]\nIdiomaV=x"));
  // Empty or blank names, and names holding '=', a bracket, ';' or a line break, are refused both
  // as sections and as keys.
  for (const char* malo : {"", "  ", "a=b", "[x", "x]", "a;b", "a\nb"}) {
    EXPECT_FALSE(perfil.EscribirCadena(malo, "Clave", "1")) << malo;
    EXPECT_FALSE(perfil.EscribirCadena("Seccion", malo, "1")) << malo;
  }
  ASSERT_TRUE(perfil.Guardar());
  CPerfil releido(ruta_);
  EXPECT_EQ(releido.LeerCadena("Directorios", "DirBase", ""), "/tmp/a [Idioma] IdiomaV=x");
  EXPECT_FALSE(releido.Existe("Idioma", "IdiomaV"));
  EXPECT_FALSE(releido.Existe("Seccion", "Clave"));
}

TEST_F(PerfilTest, GuardarCreaLaCarpetaYUnFalloDejaElFicheroAnteriorEntero) {
  // The korvelix subfolder does not exist yet; saving creates it.
  CPerfil nuevo(carpeta_ / "korvelix" / "KORVELIX.INI");
  nuevo.EscribirCadena("Inicio", "Introduccion", "FALSE");
  ASSERT_TRUE(nuevo.Guardar());
  EXPECT_EQ(CPerfil(carpeta_ / "korvelix" / "KORVELIX.INI").LeerCadena("Inicio", "Introduccion", ""), "FALSE");

  // The path is a folder: it cannot be read, nor replaced, and what is there stays.
  fs::create_directories(carpeta_ / "carpeta.ini" / "dentro");
  CPerfil carpeta(carpeta_ / "carpeta.ini");
  // A directory at the profile path makes both loading and saving fail, and what is inside it is
  // left untouched.
  EXPECT_FALSE(carpeta.Cargar());
  carpeta.EscribirCadena("A", "B", "C");
  EXPECT_FALSE(carpeta.Guardar());
  EXPECT_TRUE(fs::is_directory(carpeta_ / "carpeta.ini" / "dentro"));
  // No temporary file is left behind.
  int ficheros = 0;
  // The iteration is not recursive and counts regular files only, so the korvelix and carpeta.ini
  // folders do not count. Zero means no temporary file stayed behind.
  for (const auto& entrada : fs::directory_iterator(carpeta_)) ficheros += entrada.is_regular_file() ? 1 : 0;
  EXPECT_EQ(ficheros, 0);
}

// Changes the process environment, then puts XDG_CONFIG_HOME back as it was, or unsets it if it
// was unset before. An absolute value is used as the folder itself.
TEST_F(PerfilTest, LasCarpetasDelUsuarioSiguenXdgYSoloAceptanRutasAbsolutas) {
  const char* antes = std::getenv("XDG_CONFIG_HOME");
  const std::string guardado = antes != nullptr ? antes : "";
  ::setenv("XDG_CONFIG_HOME", "/xdg/config", 1);
  EXPECT_EQ(plataforma::CarpetaConfiguracionUsuario(), fs::path("/xdg/config"));
  ::setenv("XDG_CONFIG_HOME", "relativa", 1);
  const char* home = std::getenv("HOME");
  // A relative XDG_CONFIG_HOME is ignored and the folder falls back to .config under HOME. This is
  // checked only when HOME is set and not empty.
  if (home != nullptr && home[0] != '\0') {
    EXPECT_EQ(plataforma::CarpetaConfiguracionUsuario(), fs::path(home) / ".config");
  }
  if (antes != nullptr) {
    ::setenv("XDG_CONFIG_HOME", guardado.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

}  // namespace

}  // namespace prueba_perfil
