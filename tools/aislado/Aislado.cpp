// aislado [--pantalla | --gestor-ventanas] COMMAND [ARGS...]: runs one test process in a setting of its own, so that
// processes running side by side (a whole test binary beside the same binary's tests one by one) never meet:
// - a private temporary folder (TMPDIR, and TEST_TMPDIR for GoogleTest), removed when the command ends, with the
//   user's configuration and data folders (XDG) inside it;
// - the toolkit kept from opening OpenGL, and malloc asked for large pages (see PonerEntorno below);
// - for a sanitizer build, the leak suppressions of the system libraries (cmake/FugasSistema.supp), and undefined
//   behaviour reported with its stack and stopping the process. Options already in the environment come after
//   ours and win.
//
// With --pantalla the command also gets a virtual display that no other running test shares, so that window tests
// running side by side never share the screen, the keyboard focus or the clipboard. Without Xvfb the command runs
// on the display there is.
// With --gestor-ventanas (or --pantalla with KORVELIX_GESTOR_VENTANAS=1 in the environment, which reaches every
// window test ctest runs) the display also gets a window manager, openbox, as a person's desktop has one: started
// once the display answers, waited for until its mark is on the root window, and ended with the command. A test
// that passes only where no manager moves or sizes its windows is then seen. Nothing of it runs by default.
//
// With KORVELIX_PANTALLAS naming a folder (ctest sets it to the build's own), the displays come from a pool kept
// there: the command takes the first free place of the pool (a lock held for as long as it runs, by a descriptor
// the command inherits), and the place's Xvfb, started by the first command that takes it, serves every command
// that takes the place after it. A server left without clients ends by itself 20 s later (-terminate), and the next
// command to take its place starts a new one. So a test run starts about as many servers as it runs tests side by
// side, not one per test; each test still has its display to itself while it runs, and its windows, selections and
// grabs end with its process. Without KORVELIX_PANTALLAS (a binary run by hand) the command gets a private server.
//
// It runs once for every test, some two thousand times in one test run, so it is a program of its own rather than
// a shell script: a shell, with the mkdir, rm and flock it starts, cost about 50 ms of processor time a test on
// the virtual machines we test on, this some 5 ms (docs/BUILDING.md). It starts no other program but the command,
// Xvfb when a place has none, and xdpyinfo to ask a server left a while ago whether it still answers.
//
// The exit status is the command's, or 128 + the signal that ended it; 1 when the setting could not be made.
// SIGTERM, SIGINT and SIGHUP are passed on to the command, and the folder is still removed after it.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#ifndef KORVELIX_FUGAS
#error "KORVELIX_FUGAS names the leak suppressions file"
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kPlazas = 64;
constexpr int kSegundosSinClientes = 20;
// A place left less than this many seconds ago still has its server for 10 s more: no need to ask it.
constexpr long kSegundosRecienDejada = 10;

[[noreturn]] void Fallar(const std::string& que) {
  std::cerr << "aislado: " << que << '\n';
  std::exit(1);
}

std::string Entorno(const char* nombre) {
  const char* v = std::getenv(nombre);
  return v != nullptr ? v : "";
}

bool HayEnEntorno(const char* nombre) { return std::getenv(nombre) != nullptr; }

long SegundosAhora() {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// The first line of a file; none when it cannot be read or is empty.
std::optional<std::string> Leer(const fs::path& ruta) {
  std::ifstream f(ruta);
  std::string linea;
  if (!f || !std::getline(f, linea) || linea.empty()) return std::nullopt;
  return linea;
}

bool Escribir(const fs::path& ruta, const std::string& texto) {
  std::ofstream f(ruta, std::ios::trunc);
  f << texto << '\n';
  return static_cast<bool>(f);
}

std::optional<long> Numero(const std::optional<std::string>& texto) {
  if (!texto || texto->empty() || texto->size() > 18) return std::nullopt;
  for (const char c : *texto) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return std::stol(*texto);
}

// Whether a program can be found on PATH, as the shell would look for it.
bool EnRuta(const std::string& programa) {
  const std::string ruta = Entorno("PATH");
  std::size_t inicio = 0;
  while (inicio <= ruta.size()) {
    const std::size_t fin = std::min(ruta.find(':', inicio), ruta.size());
    const std::string carpeta = fin > inicio ? ruta.substr(inicio, fin - inicio) : ".";
    const std::string candidato = carpeta + "/" + programa;
    if (access(candidato.c_str(), X_OK) == 0) return true;
    inicio = fin + 1;
  }
  return false;
}

// The signals passed on to the command are held back from this process (and read with sigtimedwait), so that no
// handler and no state shared with one is needed.
sigset_t SenalesAtendidas() {
  sigset_t s;
  sigemptyset(&s);
  for (const int n : {SIGTERM, SIGINT, SIGHUP, SIGCHLD}) sigaddset(&s, n);
  return s;
}

// Starts `argumentos` in a child; `preparar` runs in the child before it becomes the program. Gives the child's
// pid, or -1.
template <class FPreparar>
pid_t Arrancar(const std::vector<std::string>& argumentos, const sigset_t& mascaraOriginal, FPreparar preparar) {
  std::vector<char*> argv;
  for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t hijo = fork();
  if (hijo != 0) return hijo;
  sigprocmask(SIG_SETMASK, &mascaraOriginal, nullptr);
  preparar();
  execvp(argv[0], argv.data());
  const int error = errno;
  std::fprintf(stderr, "aislado: %s could not be started: %s\n", argv[0], std::strerror(error));
  _exit(error == ENOENT ? 127 : 126);
}

// Waits for `hijo` to end, passing on to it the signals this process is asked to end with. Gives its exit status
// as a shell would (128 + signal when a signal ended it).
int Esperar(pid_t hijo, const sigset_t& atendidas) {
  for (;;) {
    int estado = 0;
    const pid_t r = waitpid(hijo, &estado, WNOHANG);
    if (r == hijo) {
      if (WIFEXITED(estado)) return WEXITSTATUS(estado);
      if (WIFSIGNALED(estado)) return 128 + WTERMSIG(estado);
      continue;
    }
    if (r < 0 && errno != EINTR) return 1;
    siginfo_t info{};
    const timespec plazo{0, 200'000'000};
    const int senal = sigtimedwait(&atendidas, &info, &plazo);
    if (senal == SIGTERM || senal == SIGINT || senal == SIGHUP) kill(hijo, senal);
  }
}

// Runs a program to its end with its output thrown away; whether it ended well.
bool Correr(const std::vector<std::string>& argumentos, const sigset_t& mascaraOriginal, const sigset_t& atendidas) {
  const pid_t hijo = Arrancar(argumentos, mascaraOriginal, [] {
    const int nulo = open("/dev/null", O_RDWR);
    if (nulo >= 0) {
      dup2(nulo, 0);
      dup2(nulo, 1);
      dup2(nulo, 2);
    }
  });
  return hijo > 0 && Esperar(hijo, atendidas) == 0;
}

// What a program writes to its standard output (up to 4 KB), run to its end; none when it did not end well.
std::optional<std::string> Salida(const std::vector<std::string>& argumentos, const sigset_t& mascaraOriginal,
                                  const sigset_t& atendidas) {
  int tubo[2];
  if (pipe(tubo) != 0) return std::nullopt;
  const pid_t hijo = Arrancar(argumentos, mascaraOriginal, [&] {
    const int nulo = open("/dev/null", O_RDWR);
    if (nulo >= 0) {
      dup2(nulo, 0);
      dup2(nulo, 2);
    }
    dup2(tubo[1], 1);
    close(tubo[0]);
    close(tubo[1]);
  });
  close(tubo[1]);
  std::string texto;
  char trozo[512];
  for (ssize_t n; texto.size() < 4096 && (n = read(tubo[0], trozo, sizeof trozo)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    texto.append(trozo, static_cast<std::size_t>(n));
  }
  close(tubo[0]);
  if (hijo < 0 || Esperar(hijo, atendidas) != 0) return std::nullopt;
  return texto;
}

// The window a window manager names in its mark `_NET_SUPPORTING_WM_CHECK` on `ventana` ("-root" or a window id),
// as xprop prints it ("_NET_SUPPORTING_WM_CHECK: window id # 0x200003"); none without a mark.
std::optional<std::string> MarcaDeGestor(const std::string& ventana, const sigset_t& mascaraOriginal,
                                         const sigset_t& atendidas) {
  std::vector<std::string> argumentos{"xprop"};
  if (ventana == "-root") {
    argumentos.push_back("-root");
  } else {
    argumentos.insert(argumentos.end(), {"-id", ventana});
  }
  argumentos.push_back("_NET_SUPPORTING_WM_CHECK");
  const auto texto = Salida(argumentos, mascaraOriginal, atendidas);
  if (!texto) return std::nullopt;
  const std::size_t almohadilla = texto->find("# ");
  if (almohadilla == std::string::npos) return std::nullopt;
  std::string id = texto->substr(almohadilla + 2);
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  if (id.empty() || id.find_first_of(" ,") != std::string::npos) return std::nullopt;
  return id;
}

// Whether a window manager runs on the display: its mark on the root window names a window whose own mark names
// itself (a manager that ended leaves the root's mark behind, naming a window that is gone).
bool HayGestor(const sigset_t& mascaraOriginal, const sigset_t& atendidas) {
  const auto ventana = MarcaDeGestor("-root", mascaraOriginal, atendidas);
  return ventana && MarcaDeGestor(*ventana, mascaraOriginal, atendidas) == ventana;
}

// How long openbox may take to put its mark on the display: on two busy cores it was seen taking more than 20 s.
constexpr int kSegundosGestor = 60;

// A window manager on the display of $DISPLAY for as long as the object lives: openbox, started unless one runs
// there already, and ended (with SIGTERM, then SIGKILL) when the object goes.
class CGestorVentanas {
 public:
  CGestorVentanas(const sigset_t& mascaraOriginal, const sigset_t& atendidas) {
    if (HayGestor(mascaraOriginal, atendidas)) {
      m_listo = true;
      return;
    }
    if (!EnRuta("openbox") || !EnRuta("xprop")) return;
    // One that ends before putting its mark (seen once on a loaded machine) is started again, three times at most.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(kSegundosGestor);
    for (int intento = 0; intento < 3 && std::chrono::steady_clock::now() < limite; ++intento) {
      m_pid = Arrancar({"openbox", "--sm-disable"}, mascaraOriginal, [] {
        const int nulo = open("/dev/null", O_RDWR);
        if (nulo >= 0) {
          dup2(nulo, 0);
          dup2(nulo, 1);
          dup2(nulo, 2);
        }
      });
      while (m_pid > 0 && std::chrono::steady_clock::now() < limite) {
        if (HayGestor(mascaraOriginal, atendidas)) {
          m_listo = true;
          return;
        }
        int estado = 0;
        if (waitpid(m_pid, &estado, WNOHANG) == m_pid) {
          m_pid = -1;
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
  }
  CGestorVentanas(const CGestorVentanas&) = delete;
  CGestorVentanas& operator=(const CGestorVentanas&) = delete;
  ~CGestorVentanas() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
      int estado = 0;
      if (waitpid(m_pid, &estado, WNOHANG) == m_pid) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
  bool Listo() const { return m_listo; }

 private:
  pid_t m_pid = -1;
  bool m_listo = false;
};

// A folder of this process, removed with everything in it when the object goes.
class CCarpetaPropia {
 public:
  explicit CCarpetaPropia(fs::path ruta) : m_ruta(std::move(ruta)) {}
  CCarpetaPropia(const CCarpetaPropia&) = delete;
  CCarpetaPropia& operator=(const CCarpetaPropia&) = delete;
  ~CCarpetaPropia() {
    std::error_code error;
    fs::remove_all(m_ruta, error);
  }
  const fs::path& Ruta() const { return m_ruta; }

 private:
  fs::path m_ruta;
};

// A new folder under `padre` named `prefijo` and a random part, mode 700, with the given subfolders.
std::optional<fs::path> CarpetaNueva(const fs::path& padre, const std::string& prefijo,
                                     const std::vector<std::string>& subcarpetas) {
  std::random_device azar;
  for (int intento = 0; intento < 20; ++intento) {
    const fs::path ruta = padre / (prefijo + std::to_string(getpid()) + "." + std::to_string(azar()));
    if (mkdir(ruta.c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    for (const auto& s : subcarpetas) {
      if (mkdir((ruta / s).c_str(), 0700) != 0) {
        std::error_code error;
        fs::remove_all(ruta, error);
        return std::nullopt;
      }
    }
    return ruta;
  }
  return std::nullopt;
}

fs::path CarpetaTemporal() {
  const std::string t = Entorno("TMPDIR");
  return t.empty() ? fs::path("/tmp") : fs::path(t);
}

// The setting of every test process, in this process's environment (which the command inherits).
void PonerEntorno(const fs::path& carpeta) {
  setenv("TMPDIR", carpeta.c_str(), 1);
  setenv("TEST_TMPDIR", carpeta.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (carpeta / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (carpeta / "datos").c_str(), 1);
  const std::string lsan = Entorno("LSAN_OPTIONS");
  setenv("LSAN_OPTIONS",
         (std::string("suppressions=") + KORVELIX_FUGAS + ":print_suppressions=0" + (lsan.empty() ? "" : ":" + lsan))
             .c_str(),
         1);
  const std::string ubsan = Entorno("UBSAN_OPTIONS");
  setenv("UBSAN_OPTIONS", ("print_stacktrace=1:halt_on_error=1" + (ubsan.empty() ? "" : ":" + ubsan)).c_str(), 1);
  // The toolkit opens OpenGL on every display it connects to, only to learn which of the display's visuals OpenGL
  // could draw on; nothing here draws with OpenGL. On a virtual display that loads the software renderer and its
  // compiler (libLLVM): a window test binary running no test took 0.28 CPU-seconds with it and 0.15 without; over
  // the tests run one per process the gain was about 5 % (docs/BUILDING.md). A value already set wins.
  if (!HayEnEntorno("GDK_GL")) setenv("GDK_GL", "disable", 1);
  // Printing and page tests draw A4 sheets at 300 dots (some 35 MB each), thirteen of them in one print job. On the
  // virtual machines we test on, every first touch of a 4 KB page of memory is a costly fault: a test printing one
  // declaration twice spent four fifths of its 5 s in the kernel. The C library's own setting below asks for large
  // (2 MB) pages for what malloc takes from the system: that test then took 0.6-1.2 s (docs/BUILDING.md). It
  // changes how memory is handed out, not what is computed or drawn; without large pages on the machine it does
  // nothing. A value already set wins.
  if (!HayEnEntorno("GLIBC_TUNABLES")) setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1);
}

// Runs the command in its setting, with a window manager on its display when `conGestor`; its exit status.
int CorrerAislado(const std::vector<std::string>& orden, const sigset_t& mascaraOriginal, const sigset_t& atendidas,
                  bool conGestor) {
  const auto ruta = CarpetaNueva(CarpetaTemporal(), "korvelix-prueba.", {"config", "datos"});
  if (!ruta) Fallar("no private folder could be made in " + CarpetaTemporal().string());
  const CCarpetaPropia carpeta(*ruta);
  PonerEntorno(carpeta.Ruta());
  // The manager in the command's setting (its configuration folders are the command's), ended before the folder.
  std::optional<CGestorVentanas> gestor;
  if (conGestor && HayEnEntorno("DISPLAY")) {
    gestor.emplace(mascaraOriginal, atendidas);
    if (!gestor->Listo()) {
      std::cerr << "aislado: no window manager could be started on the display (openbox and xprop are needed)\n";
      return 1;
    }
  }
  const pid_t hijo = Arrancar(orden, mascaraOriginal, [] {});
  if (hijo < 0) return 1;
  return Esperar(hijo, atendidas);
}

// ---- virtual displays ----

// Starts an Xvfb that picks a free display number itself, in a session of its own (a pooled server outlives the
// command that started it), writing its pid to FOLDER/pid and its number to FOLDER/pantalla once it accepts
// connections. Gives the pid, or none when it did not come up (its errors then shown).
std::optional<pid_t> ArrancarXvfb(const fs::path& carpeta, const std::vector<std::string>& opciones,
                                  const sigset_t& mascaraOriginal, int cerrojo) {
  std::error_code error;
  fs::remove(carpeta / "pantalla", error);
  fs::remove(carpeta / "pid", error);
  std::vector<std::string> argumentos{"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
  argumentos.insert(argumentos.end(), opciones.begin(), opciones.end());
  const std::string pantalla = (carpeta / "pantalla").string();
  const std::string errores = (carpeta / "errores").string();
  const pid_t servidor = Arrancar(argumentos, mascaraOriginal, [&] {
    setsid();
    const int nulo = open("/dev/null", O_RDWR);
    const int fd3 = open(pantalla.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (nulo < 0 || fd3 < 0 || err < 0) _exit(126);
    dup2(nulo, 0);
    dup2(nulo, 1);
    dup2(err, 2);
    dup2(fd3, 3);
    // The server keeps only its standard descriptors and the one it writes its number to: not the place's lock.
    for (const int fd : {nulo, fd3, err, cerrojo}) {
      if (fd > 3) close(fd);
    }
  });
  if (servidor < 0) Fallar("Xvfb could not be started");
  Escribir(carpeta / "pid", std::to_string(servidor));
  for (int intento = 0; intento < 250; ++intento) {
    std::error_code e;
    if (fs::file_size(carpeta / "pantalla", e) > 0 && !e) return servidor;
    int estado = 0;
    if (waitpid(servidor, &estado, WNOHANG) == servidor) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::cerr << "aislado: Xvfb did not start\n";
  std::ifstream f(errores);
  std::cerr << f.rdbuf();
  kill(servidor, SIGTERM);
  return std::nullopt;
}

// Whether the Xvfb recorded in FOLDER still runs and still accepts connections on its display; its number.
std::optional<std::string> Vivo(const fs::path& carpeta) {
  const auto pid = Numero(Leer(carpeta / "pid"));
  const auto numero = Leer(carpeta / "pantalla");
  if (!pid || !numero || !Numero(numero)) return std::nullopt;
  if (kill(static_cast<pid_t>(*pid), 0) != 0) return std::nullopt;
  struct stat st{};
  if (stat(("/tmp/.X11-unix/X" + *numero).c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return std::nullopt;
  return numero;
}

// Whether the display answers a client. A pooled server left without clients ends 20 s later unless a client
// comes: this check is such a client, so a server that answers it stays 20 s more, time enough for the command to
// connect; and a server just started has had its first client, so it ends in time even if the command never
// connects.
bool Responde(const std::string& numero, const sigset_t& mascaraOriginal, const sigset_t& atendidas) {
  return Correr({"xdpyinfo", "-display", ":" + numero}, mascaraOriginal, atendidas);
}

// Whether the place's last command left it less than 10 s ago. Its server, which ends 20 s after its last client
// leaves, then still has 10 s for the next command to connect, and needs no check by a client.
bool RecienDejada(const fs::path& carpeta) {
  const auto dejada = Numero(Leer(carpeta / "dejada"));
  return dejada && SegundosAhora() - *dejada < kSegundosRecienDejada;
}

// A place of the pool taken: the command runs on its display. None when every place is taken or the pool's folder
// cannot be used (the command then gets a private server).
std::optional<int> CorrerEnElFondo(const fs::path& fondo, const std::vector<std::string>& orden,
                                   const sigset_t& mascaraOriginal, const sigset_t& atendidas, bool conGestor) {
  std::error_code error;
  fs::create_directories(fondo, error);
  if (error) return std::nullopt;
  for (int plaza = 0; plaza < kPlazas; ++plaza) {
    const fs::path carpeta = fondo / std::to_string(plaza);
    fs::create_directories(carpeta, error);
    if (error) return std::nullopt;
    // Inherited by the command (no close-on-exec): the place stays taken while the command runs.
    const int cerrojo = open((carpeta / "cerrojo").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (cerrojo < 0) return std::nullopt;
    if (flock(cerrojo, LOCK_EX | LOCK_NB) != 0) {
      close(cerrojo);
      continue;
    }
    auto numero = Vivo(carpeta);
    if (!numero || (!RecienDejada(carpeta) && !Responde(*numero, mascaraOriginal, atendidas))) {
      if (!ArrancarXvfb(carpeta, {"-terminate", std::to_string(kSegundosSinClientes)}, mascaraOriginal, cerrojo)) {
        std::exit(1);
      }
      numero = Leer(carpeta / "pantalla");
      if (!numero || !Responde(*numero, mascaraOriginal, atendidas)) std::exit(1);
    }
    setenv("DISPLAY", (":" + *numero).c_str(), 1);
    const int resultado = CorrerAislado(orden, mascaraOriginal, atendidas, conGestor);
    // When the place was left (the command's clients gone): the server ends 20 s after, not sooner.
    Escribir(carpeta / "dejada", std::to_string(SegundosAhora()));
    close(cerrojo);
    return resultado;
  }
  return std::nullopt;
}

int CorrerConServidorPropio(const std::vector<std::string>& orden, const sigset_t& mascaraOriginal,
                            const sigset_t& atendidas, bool conGestor) {
  const auto ruta = CarpetaNueva(CarpetaTemporal(), "korvelix-pantalla.", {});
  if (!ruta) Fallar("no folder for the display could be made in " + CarpetaTemporal().string());
  const CCarpetaPropia carpeta(*ruta);
  const auto servidor = ArrancarXvfb(carpeta.Ruta(), {}, mascaraOriginal, -1);
  if (!servidor) return 1;
  const auto numero = Leer(carpeta.Ruta() / "pantalla");
  if (!numero) return 1;
  setenv("DISPLAY", (":" + *numero).c_str(), 1);
  const int resultado = CorrerAislado(orden, mascaraOriginal, atendidas, conGestor);
  kill(*servidor, SIGTERM);
  int estado = 0;
  waitpid(*servidor, &estado, 0);
  return resultado;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> orden(argv + 1, argv + argc);
  bool conPantalla = false;
  bool conGestor = false;
  if (!orden.empty() && (orden.front() == "--pantalla" || orden.front() == "--gestor-ventanas")) {
    conPantalla = true;
    conGestor = orden.front() == "--gestor-ventanas" || Entorno("KORVELIX_GESTOR_VENTANAS") == "1";
    orden.erase(orden.begin());
  }
  if (orden.empty()) {
    std::cerr << "usage: aislado [--pantalla | --gestor-ventanas] COMMAND [ARGS...]\n";
    return 2;
  }
  const sigset_t atendidas = SenalesAtendidas();
  sigset_t mascaraOriginal;
  sigprocmask(SIG_BLOCK, &atendidas, &mascaraOriginal);

  if (!conPantalla || !EnRuta("Xvfb")) return CorrerAislado(orden, mascaraOriginal, atendidas, conGestor);
  const std::string fondo = Entorno("KORVELIX_PANTALLAS");
  if (!fondo.empty() && EnRuta("xdpyinfo")) {
    if (const auto resultado = CorrerEnElFondo(fondo, orden, mascaraOriginal, atendidas, conGestor)) {
      return *resultado;
    }
  }
  return CorrerConServidorPropio(orden, mascaraOriginal, atendidas, conGestor);
}
