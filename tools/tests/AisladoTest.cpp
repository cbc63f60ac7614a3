// The launcher every test process runs through, as ctest runs it: the setting it gives the command, the command's
// exit status, and the private folder gone afterwards.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "CarpetaTablas.h"

namespace fs = std::filesystem;
namespace prueba_aislado {
namespace {

class Aislado : public pruebas::CCarpetaTablas {
 protected:
  // Runs `aislado` with a shell command under it, the folder of this test as TMPDIR; what the command wrote to
  // stdout and the launcher's exit status as a shell gives it.
  int Correr(const std::string& entorno, const std::string& orden, std::string& salida,
             const std::string& opcion = "") {
    const fs::path fichero = carpeta_ / "salida.txt";
    const std::string linea = "env " + entorno + " TMPDIR='" + carpeta_.string() + "' '" + KORVELIX_AISLADO + "' " +
                              opcion + " sh -c '" + orden + "' >'" + fichero.string() + "' 2>/dev/null";
    const int estado = std::system(linea.c_str());
    std::ifstream f(fichero);
    salida.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  }
};

// The command gets a private folder of its own under TMPDIR, with the configuration and data folders in it, and
// the folder is gone when the command ends, with what the command left there.
TEST_F(Aislado, UnaCarpetaPropiaQueNoQuedaDetras) {
  std::string salida;
  ASSERT_EQ(Correr("", "echo \"$TMPDIR\"; echo \"$TEST_TMPDIR\"; echo \"$XDG_CONFIG_HOME\"; echo \"$XDG_DATA_HOME\"; "
                       "test -d \"$XDG_CONFIG_HOME\" && test -d \"$XDG_DATA_HOME\" && echo hay; "
                       "touch \"$TMPDIR/dejado\"",
                   salida),
            0);
  std::istringstream lineas(salida);
  std::string tmp, test, config, datos, hay;
  std::getline(lineas, tmp);
  std::getline(lineas, test);
  std::getline(lineas, config);
  std::getline(lineas, datos);
  std::getline(lineas, hay);
  EXPECT_EQ(fs::path(tmp).parent_path(), carpeta_);
  EXPECT_EQ(test, tmp);
  EXPECT_EQ(config, tmp + "/config");
  EXPECT_EQ(datos, tmp + "/datos");
  EXPECT_EQ(hay, "hay");
  EXPECT_FALSE(fs::exists(tmp)) << "the private folder stays behind";
}

// The command's status comes back as a shell gives it: its exit code, or 128 + the signal that ended it; a command
// that cannot be started gives 127.
TEST_F(Aislado, ElEstadoDeLaOrdenEsElSuyo) {
  std::string salida;
  EXPECT_EQ(Correr("", "exit 0", salida), 0);
  EXPECT_EQ(Correr("", "exit 3", salida), 3);
  EXPECT_EQ(Correr("", "kill -9 $$", salida), 128 + 9);
  const std::string linea = std::string("'") + KORVELIX_AISLADO + "' /no/existe 2>/dev/null";
  const int estado = std::system(linea.c_str());
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 127);
}

// Our options for the sanitizers come first and the caller's after them (the last one wins); the toolkit's OpenGL
// and malloc's large pages are set unless the caller set them, even to nothing.
TEST_F(Aislado, LasOpcionesDelEntornoGanan) {
  std::string salida;
  ASSERT_EQ(Correr("-u GDK_GL -u GLIBC_TUNABLES -u LSAN_OPTIONS -u UBSAN_OPTIONS",
                   "echo \"$GDK_GL|$GLIBC_TUNABLES|$UBSAN_OPTIONS\"; echo \"$LSAN_OPTIONS\"", salida),
            0);
  EXPECT_EQ(salida.substr(0, salida.find('\n')), "disable|glibc.malloc.hugetlb=1|print_stacktrace=1:halt_on_error=1");
  EXPECT_NE(salida.find("suppressions="), std::string::npos);
  EXPECT_NE(salida.find("FugasSistema.supp:print_suppressions=0\n"), std::string::npos);

  ASSERT_EQ(Correr("GDK_GL= GLIBC_TUNABLES=x LSAN_OPTIONS=a=1 UBSAN_OPTIONS=b=2",
                   "echo \"$GDK_GL|$GLIBC_TUNABLES|$UBSAN_OPTIONS\"; echo \"$LSAN_OPTIONS\"", salida),
            0);
  EXPECT_EQ(salida.substr(0, salida.find('\n')), "|x|print_stacktrace=1:halt_on_error=1:b=2");
  EXPECT_NE(salida.find(":print_suppressions=0:a=1\n"), std::string::npos);
}

// With --gestor-ventanas the command's display has a window manager by the time the command starts (its mark on
// the root window names a window that names itself), and none is left running after it; with --pantalla alone, and
// KORVELIX_GESTOR_VENTANAS unset, there is none.
TEST_F(Aislado, UnGestorDeVentanasSoloCuandoSePide) {
  if (std::system("command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xprop >/dev/null") != 0) {
    GTEST_SKIP() << "Xvfb, openbox and xprop are needed (scripts/install-deps installs them)";
  }
  const std::string marca =
      "w=$(xprop -root _NET_SUPPORTING_WM_CHECK | sed -n \"s/.*# //p\"); "
      "test -n \"$w\" && xprop -id \"$w\" _NET_SUPPORTING_WM_CHECK | grep -q \"# $w\" && echo gestor || echo ninguno";
  std::string salida;
  ASSERT_EQ(Correr("-u KORVELIX_PANTALLAS", marca, salida, "--gestor-ventanas"), 0);
  EXPECT_EQ(salida, "gestor\n");
  ASSERT_EQ(Correr("-u KORVELIX_PANTALLAS -u KORVELIX_GESTOR_VENTANAS", marca, salida, "--pantalla"), 0);
  EXPECT_EQ(salida, "ninguno\n");
  ASSERT_EQ(Correr("-u KORVELIX_PANTALLAS KORVELIX_GESTOR_VENTANAS=1", marca, salida, "--pantalla"), 0);
  EXPECT_EQ(salida, "gestor\n");
}

}  // namespace
}  // namespace prueba_aislado
