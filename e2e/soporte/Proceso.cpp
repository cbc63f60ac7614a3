#include "Proceso.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <thread>

#include "SinPermisoDeEscritura.h"

namespace e2e {

namespace {

// Each folder of a PATH-like list, in its order (an empty entry is the current folder).
std::vector<std::string> CarpetasDe(std::string_view lista) {
  std::vector<std::string> carpetas;
  while (true) {
    const auto dos = lista.find(':');
    const std::string_view carpeta = lista.substr(0, dos);
    carpetas.push_back(carpeta.empty() ? std::string(".") : std::string(carpeta));
    if (dos == std::string_view::npos) break;
    lista.remove_prefix(dos + 1);
  }
  return carpetas;
}

// What the child needs, all made before it is started: after vfork() the child shares the parent's memory until it
// execs, so it only makes system calls with what is ready here (no allocation, no change of the environment).
struct SPreparado {
  std::vector<std::string> textos;  // the command line, then the environment's "NAME=value"
  std::vector<char*> argv;
  std::vector<char*> envp;
  std::vector<std::string> rutas;  // where the program may be, in PATH's order
};

SPreparado Preparar(const SArranque& a) {
  SPreparado p;
  std::map<std::string, std::string> entorno;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    const std::string_view v = *e;
    const auto igual = v.find('=');
    if (igual != std::string_view::npos) entorno[std::string(v.substr(0, igual))] = std::string(v.substr(igual + 1));
  }
  for (const auto& [nombre, valor] : a.entorno) entorno[nombre] = valor;
  p.textos = a.argumentos;
  for (const auto& [nombre, valor] : entorno) p.textos.push_back(nombre + "=" + valor);
  const std::size_t n = a.argumentos.size();
  for (std::size_t i = 0; i < p.textos.size(); ++i) (i < n ? p.argv : p.envp).push_back(p.textos[i].data());
  p.argv.push_back(nullptr);
  p.envp.push_back(nullptr);
  // The program as execvp finds it, along the PATH the child gets.
  const std::string& programa = a.argumentos.front();
  if (programa.find('/') != std::string::npos) {
    p.rutas.push_back(programa);
  } else {
    const auto ruta = entorno.find("PATH");
    for (const std::string& carpeta : CarpetasDe(ruta != entorno.end() ? ruta->second : "/bin:/usr/bin")) {
      p.rutas.push_back(carpeta + "/" + programa);
    }
  }
  return p;
}

// In the child, before exec: its own process group, death with the test process, the output files.
[[noreturn]] void Hijo(const SArranque& a, pid_t padre, const SPreparado& p) {
  ::setpgid(0, 0);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != padre) ::_exit(127);
  auto redirigir = [](const std::filesystem::path& ruta, int fd) {
    if (ruta.empty()) return;
    const int f = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (f >= 0) {
      ::dup2(f, fd);
      ::close(f);
    }
  };
  const int nulo = ::open("/dev/null", O_RDONLY);
  if (nulo >= 0) {
    ::dup2(nulo, 0);
    ::close(nulo);
  }
  redirigir(a.salida, 1);
  redirigir(a.errores, 2);
  if (a.fdExtra >= 0) {
    // The descriptor goes through exec under its own number.
    const int flags = ::fcntl(a.fdExtra, F_GETFD);
    if (flags >= 0) ::fcntl(a.fdExtra, F_SETFD, flags & ~FD_CLOEXEC);
  }
  if (!a.carpeta.empty() && ::chdir(a.carpeta.c_str()) != 0) ::_exit(127);
  if (a.sinPasarPermisos && ::geteuid() == 0) {
    // Out of the bounding set too, or exec would give them back to a program run as root.
    for (const int capacidad : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      if (::prctl(PR_CAPBSET_DROP, capacidad, 0, 0, 0) != 0) ::_exit(127);
    }
    if (!pruebas::RenunciarAPasarPorEncimaDePermisos()) ::_exit(127);
  }
  for (const std::string& ruta : p.rutas) ::execve(ruta.c_str(), p.argv.data(), p.envp.data());
  ::_exit(127);
}

}  // namespace

void Dormir(std::chrono::milliseconds tiempo) { std::this_thread::sleep_for(tiempo); }

CProceso::CProceso(const SArranque& arranque) {
  if (arranque.argumentos.empty()) return;
  const SPreparado preparado = Preparar(arranque);
  const pid_t padre = ::getpid();
  // vfork: the test process is large, and copying its page tables for a child that execs at once was most of what
  // starting a small tool cost (a road starts some hundred). A child that gives up capabilities does more than
  // system calls (the library's own), and gets a copy of its own.
  const pid_t pid = arranque.sinPasarPermisos ? ::fork() : ::vfork();
  if (pid == 0) Hijo(arranque, padre, preparado);
  if (pid < 0) return;
  // Both sides set the group, so that a kill of the group right after the fork reaches the child.
  ::setpgid(pid, pid);
  m_pid = pid;
}

CProceso::~CProceso() { Matar(); }

bool CProceso::Vivo() {
  if (m_pid <= 0 || m_estado) return false;
  int estado = 0;
  const pid_t r = ::waitpid(m_pid, &estado, WNOHANG);
  if (r == m_pid) {
    m_estado = estado;
    // What the process left in its group (children of its own) goes with it.
    ::kill(-m_pid, SIGKILL);
    return false;
  }
  return r == 0;
}

std::optional<int> CProceso::Esperar(std::chrono::milliseconds plazo) {
  EsperarHasta([this] { return !Vivo(); }, plazo, std::chrono::milliseconds(20));
  return m_estado;
}

void CProceso::Senal(int senal) {
  if (Vivo()) ::kill(m_pid, senal);
}

void CProceso::Matar() {
  if (m_pid <= 0) return;
  if (!m_estado) {
    ::kill(-m_pid, SIGKILL);
    ::kill(m_pid, SIGKILL);
    int estado = 0;
    while (::waitpid(m_pid, &estado, 0) < 0 && errno == EINTR) {
    }
    m_estado = estado;
  } else {
    ::kill(-m_pid, SIGKILL);
  }
}

SResultado Ejecutar(const std::vector<std::string>& argumentos, const std::map<std::string, std::string>& entorno,
                    std::chrono::milliseconds plazo) {
  SResultado r;
  char plantillaSalida[] = "/tmp/korvelix-e2e-salida-XXXXXX";
  char plantillaErrores[] = "/tmp/korvelix-e2e-errores-XXXXXX";
  const int fs = ::mkstemp(plantillaSalida);
  const int fe = ::mkstemp(plantillaErrores);
  if (fs >= 0) ::close(fs);
  if (fe >= 0) ::close(fe);
  SArranque a;
  a.argumentos = argumentos;
  a.entorno = entorno;
  if (fs >= 0) a.salida = plantillaSalida;
  if (fe >= 0) a.errores = plantillaErrores;
  {
    CProceso p(a);
    if (p.Pid() > 0) {
      const std::optional<int> estado = p.Esperar(plazo);
      if (estado && WIFEXITED(*estado)) r.estado = WEXITSTATUS(*estado);
    }
  }
  auto leer = [](const char* ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  };
  if (fs >= 0) {
    r.salida = leer(plantillaSalida);
    ::unlink(plantillaSalida);
  }
  if (fe >= 0) {
    r.errores = leer(plantillaErrores);
    ::unlink(plantillaErrores);
  }
  return r;
}

bool HayPrograma(const std::string& nombre) {
  const char* ruta = std::getenv("PATH");
  if (ruta == nullptr) return false;
  for (const std::string& carpeta : CarpetasDe(ruta)) {
    if (::access((carpeta + "/" + nombre).c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace e2e
