// One running program per profile: a second start of the built program on the folders of a running one (this test
// process, as the first instance) asks it to come forward and learns whether it did. When it did, the second start
// ends at once and says nothing; when the running one could not (its window not up yet, or going), the second start
// says that the program is already running, never ends in silence.
#include "shell/InstanciaUnica.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include <wx/app.h>

#include "ProcesoAyudante.h"
#include "PruebasWx.h"
#include "shell/Prog32App.h"

namespace prueba_instancia_unica {

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

// A child process that, with nothing but system calls, locks the lock file as a running program does, says so on
// `aviso` and waits to be killed; or (`bloquear` false) a process that only lives.
pid_t Hijo(const fs::path& fichero, bool bloquear) {
  int aviso[2];
  if (::pipe(aviso) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(aviso[0]);
    if (bloquear) {
      const int fd = ::open(fichero.c_str(), O_RDWR | O_CREAT, 0600);
      if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
    }
    if (::write(aviso[1], "1", 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(aviso[1]);
  char c = 0;
  const bool listo = pid > 0 && ::read(aviso[0], &c, 1) == 1;
  ::close(aviso[0]);
  return listo ? pid : -1;
}

// How many processes of this machine were started with `texto` in their command line.
int ProcesosCon(const std::string& texto) {
  int n = 0;
  for (const fs::directory_entry& e : fs::directory_iterator("/proc")) {
    const std::string nombre = e.path().filename().string();
    if (nombre.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream f(e.path() / "cmdline");
    const std::string linea((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (linea.find(texto) != std::string::npos) ++n;
  }
  return n;
}

void Matar(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGKILL);
  int estado = 0;
  ::waitpid(pid, &estado, 0);
}

// Whether another program runs is told by the lock the system holds for it, which goes with the process however it
// ends: never by the process id the lock file holds, which a killed program leaves behind and which any other
// process may have later (ids are reused).
TEST(InstanciaUnica, ElQueCorreSeReconocePorSuBloqueoNoPorUnNumero) {
  const fs::path carpeta = fs::temp_directory_path() / ("korvelix-bloqueo-" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  const fs::path fichero = carpeta / ".korvelix-instancia.lock";
  const auto escribirId = [&](pid_t pid) { std::ofstream(fichero, std::ios::trunc) << pid << "\n"; };

  // A program that holds the lock runs, whatever the file says.
  const pid_t corriendo = Hijo(fichero, true);
  ASSERT_GT(corriendo, 0);
  escribirId(corriendo);
  EXPECT_TRUE(shell::CInstanciaUnica(carpeta).HayOtraInstancia()) << "the running program was not seen";

  // Killed (SIGKILL: nothing of its own ran), its id in the file given to a live process: no program runs.
  Matar(corriendo);
  const pid_t ajeno = Hijo(fichero, false);
  ASSERT_GT(ajeno, 0);
  escribirId(ajeno);
  {
    shell::CInstanciaUnica nueva(carpeta);
    EXPECT_FALSE(nueva.HayOtraInstancia()) << "a live process holding the killed program's id kept a start out";
    // The new one is now the running one: a start after it finds it, and none once it ended.
    EXPECT_TRUE(shell::CInstanciaUnica(carpeta).HayOtraInstancia());
  }
  escribirId(ajeno);
  EXPECT_FALSE(shell::CInstanciaUnica(carpeta).HayOtraInstancia()) << "an ended program was still seen";
  // Its own id, or a garbage line, in the file changes nothing either.
  escribirId(::getpid());
  EXPECT_FALSE(shell::CInstanciaUnica(carpeta).HayOtraInstancia());
  std::ofstream(fichero, std::ios::trunc) << "x\n\x01";
  EXPECT_FALSE(shell::CInstanciaUnica(carpeta).HayOtraInstancia());
  Matar(ajeno);
  fs::remove_all(carpeta);
}

TEST(InstanciaUnica, ElSegundoArranqueSabeSiElPrimeroVinoDelante) {
  REQUIERE_PANTALLA();
  const fs::path carpeta = fs::temp_directory_path() / ("korvelix-instancia-" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  const std::string usuario = (carpeta / "usuario").string();
  // A profile in a folder as deep as a person's may be: its path is longer than a local socket's address.
  const fs::path honda = carpeta / std::string(60, 'h') / std::string(60, 'o');
  ASSERT_GT(honda.native().size(), 110u);
  EXPECT_LT(shell::RutaSocketInstancia(honda).native().size(), 108u);
  EXPECT_EQ(shell::RutaSocketInstancia(honda), shell::RutaSocketInstancia(honda));
  EXPECT_NE(shell::RutaSocketInstancia(honda), shell::RutaSocketInstancia(honda / "otra"));
  EXPECT_EQ(shell::RutaSocketInstancia(carpeta), carpeta / ".korvelix-instancia");

  // Beside it, the running program of another profile in a deep folder, which no start here must reach (it goes
  // before its folder does).
  const fs::path otraHonda = carpeta / std::string(60, 'h') / std::string(60, 'x');
  fs::create_directories(otraHonda);
  auto otra = std::make_unique<shell::CInstanciaUnica>(otraHonda);
  int ajenas = 0;
  otra->Escuchar([&ajenas] {
    ++ajenas;
    return true;
  });

  const struct {
    fs::path perfil;
    bool puede;
    const char* que;
  } casos[] = {{carpeta / "perfil", true, "the running one comes forward"},
               {carpeta / "perfil", false, "the running one cannot come forward"},
               {honda, true, "the running one, of a profile in a deep folder, comes forward"}};
  for (const auto& [carpetaPerfil, puede, que] : casos) {
    SCOPED_TRACE(que);
    fs::create_directories(carpetaPerfil);
    const std::string perfil = (carpetaPerfil / "KORVELIX.INI").string();
    // This process is the running program of that profile.
    shell::CInstanciaUnica primera(carpetaPerfil);
    ASSERT_FALSE(primera.HayOtraInstancia());
    int pedidas = 0;
    primera.Escuchar([&pedidas, puede = puede] {
      ++pedidas;
      return puede;
    });
    // The program started again on the same profile, its messages on its output.
    pruebas::CAyudante segundo("/bin/sh", {"-c", "exec \"$0\" --perfil=\"$1\" --datos-usuario=\"$2\" 2>&1",
                                           KORVELIX_PROGRAMA, perfil, usuario});
    ASSERT_TRUE(segundo.Vivo());
    // The running one answers from its loop: it runs while the second start waits.
    std::optional<int> estado;
    std::optional<Reloj::time_point> respondida;
    const Reloj::time_point limite = Reloj::now() + std::chrono::seconds(20);
    while (!estado && Reloj::now() < limite) {
      wxTheApp->Yield(true);
      ::usleep(10000);
      estado = segundo.Terminado();
      if (pedidas > 0 && !respondida) respondida = Reloj::now();
      // Told that the running one could not come forward, the second start shows its message and waits for the
      // person: it is still there a while after the answer.
      if (!puede && respondida && Reloj::now() - *respondida > std::chrono::seconds(2)) break;
    }
    EXPECT_EQ(pedidas, 1);
    EXPECT_EQ(ajenas, 0) << "the start reached the program of another profile";
    if (puede) {
      ASSERT_TRUE(estado.has_value()) << "the second start did not end";
      EXPECT_TRUE(WIFEXITED(*estado) && WEXITSTATUS(*estado) == 0) << *estado;
      EXPECT_EQ(segundo.Resto().find(std::string(shell::kTextoYaEnMarcha)), std::string::npos);
    } else {
      EXPECT_FALSE(estado.has_value()) << "the second start ended in silence, wait status " << *estado;
      segundo.Matar();
      EXPECT_NE(segundo.Resto().find(std::string(shell::kTextoYaEnMarcha)), std::string::npos)
          << "the second start did not say that the program is already running";
    }
  }
  otra.reset();
  fs::remove_all(carpeta);
}

// A running program that holds the lock and listens but does not answer (stopped, or hung in something that runs
// no loop): a second start is not kept waiting without end (it waited for the socket's own time limit, ten minutes,
// with no window at all). It says at once that the program is already running.
TEST(InstanciaUnica, UnoQueNoRespondeNoHaceEsperarAlSiguiente) {
  REQUIERE_PANTALLA();
  const fs::path carpeta = fs::temp_directory_path() / ("korvelix-sin-respuesta-" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta / "perfil");
  shell::CInstanciaUnica primera(carpeta / "perfil");
  ASSERT_FALSE(primera.HayOtraInstancia());
  int pedidas = 0;
  primera.Escuchar([&pedidas] {
    ++pedidas;
    return true;
  });
  const Reloj::time_point inicio = Reloj::now();
  // Ended after 20 s whatever it does, so that its first line is read in any case.
  pruebas::CAyudante segundo("/bin/sh", {"-c", "exec timeout 20 \"$0\" --perfil=\"$1\" --datos-usuario=\"$2\" 2>&1",
                                         KORVELIX_PROGRAMA, (carpeta / "perfil" / "KORVELIX.INI").string(),
                                         (carpeta / "usuario").string()});
  ASSERT_TRUE(segundo.Vivo());
  // This process runs no loop meanwhile: the question reaches nobody. The second start's first line is what it
  // says on its output.
  const std::string dicho = segundo.Linea();
  const auto espera = std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now() - inicio).count();
  segundo.Matar();
  EXPECT_EQ(ProcesosCon(carpeta.string()), 0) << "the second start is still running, waiting for nobody";
  EXPECT_NE(dicho.find(std::string(shell::kTextoYaEnMarcha)), std::string::npos)
      << "the second start did not say that the program is already running: " << dicho;
  EXPECT_LT(espera, 2 * shell::kPlazoRespuestaInstanciaMs + 3000) << "the second start waited " << espera << " ms";
  // The question the second start left is let go unanswered once this loop runs again: nothing is brought forward.
  wxTheApp->Yield(true);
  EXPECT_EQ(pedidas, 0);
  fs::remove_all(carpeta);
}

}  // namespace

}  // namespace prueba_instancia_unica
