#include "shell/InstanciaUnica.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <glib-unix.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

namespace shell {

namespace {

// The one question a later start asks, and the running instance's answers: it came forward, or it could not.
constexpr std::string_view kPreguntaActivar = "korvelix activar\n";
constexpr char kRespuestaSi = '1';
constexpr char kRespuestaNo = '0';

// What a local socket's address holds of its path, its end included.
constexpr std::size_t kLargoDireccionLocal = sizeof(sockaddr_un::sun_path);

bool DireccionLocal(const std::filesystem::path& ruta, sockaddr_un& direccion) {
  std::memset(&direccion, 0, sizeof direccion);
  direccion.sun_family = AF_UNIX;
  if (ruta.native().size() >= kLargoDireccionLocal) return false;
  std::memcpy(direccion.sun_path, ruta.c_str(), ruta.native().size());
  return true;
}

// Waits until `fd` is ready for `eventos`, at most until `limite`: false on the time running out or a failure.
bool EsperarSocket(int fd, short eventos, std::chrono::steady_clock::time_point limite) {
  for (;;) {
    const auto resto =
        std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now()).count();
    if (resto <= 0) return false;
    pollfd p{fd, eventos, 0};
    const int r = ::poll(&p, 1, static_cast<int>(resto));
    if (r < 0 && errno == EINTR) continue;
    return r > 0 && (p.revents & (eventos | POLLHUP | POLLERR)) != 0;
  }
}

}  // namespace

std::filesystem::path RutaSocketInstancia(const std::filesystem::path& carpeta) {
  std::filesystem::path propia = carpeta / ".korvelix-instancia";
  if (propia.native().size() < kLargoDireccionLocal) return propia;
  // The same folder always gives the same name (FNV-1a over its path), so every start finds the running one.
  std::uint64_t huella = 14695981039346656037ull;
  for (const unsigned char c : carpeta.native()) {
    huella ^= c;
    huella *= 1099511628211ull;
  }
  char nombre[48];
  std::snprintf(nombre, sizeof nombre, "korvelix-%u-%016llx", static_cast<unsigned>(::getuid()),
                static_cast<unsigned long long>(huella));
  const char* ejecucion = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  const std::filesystem::path base = ejecucion != nullptr && *ejecucion != '\0' &&
                                             std::filesystem::is_directory(ejecucion, ec)
                                         ? std::filesystem::path(ejecucion)
                                         : std::filesystem::temp_directory_path(ec);
  return base / nombre;
}

// The running instance's side: a listening socket watched from the program's loop. Each start that connects asks
// its question, which is answered at once; one that asks nothing within the bound is let go, so a start never
// holds the running program.
class CServidorInstancia {
 public:
  CServidorInstancia(int fd, std::function<bool()> activar) : m_fd(fd), m_activar(std::move(activar)) {
    m_fuente = g_unix_fd_add(m_fd, G_IO_IN, &CServidorInstancia::AlConectar, this);
  }
  ~CServidorInstancia() {
    if (m_fuente != 0) g_source_remove(m_fuente);
    ::close(m_fd);
  }
  CServidorInstancia(const CServidorInstancia&) = delete;
  CServidorInstancia& operator=(const CServidorInstancia&) = delete;

 private:
  static gboolean AlConectar(gint fd, GIOCondition /*condicion*/, gpointer datos) {
    auto* yo = static_cast<CServidorInstancia*>(datos);
    const int conexion = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (conexion < 0) return G_SOURCE_CONTINUE;
    yo->Responder(conexion);
    ::close(conexion);
    return G_SOURCE_CONTINUE;
  }

  void Responder(int conexion) {
    const auto limite =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kPlazoRespuestaInstanciaMs);
    std::string pregunta;
    while (pregunta.size() < kPreguntaActivar.size() && pregunta.find('\n') == std::string::npos) {
      if (!EsperarSocket(conexion, POLLIN, limite)) return;
      char bloque[64];
      const ssize_t n = ::read(conexion, bloque, std::min(sizeof bloque, kPreguntaActivar.size() - pregunta.size()));
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) return;
      pregunta.append(bloque, static_cast<std::size_t>(n));
    }
    if (pregunta != kPreguntaActivar) return;
    // A start that gave up waiting (this program answers late) is gone: nothing comes forward for it.
    pollfd cerrada{conexion, POLLRDHUP, 0};
    if (::poll(&cerrada, 1, 0) > 0 && (cerrada.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) return;
    const char respuesta = m_activar && m_activar() ? kRespuestaSi : kRespuestaNo;
    if (::send(conexion, &respuesta, 1, MSG_NOSIGNAL) < 0) {
      // The start gave up waiting: nothing more to tell it.
    }
  }

  int m_fd;
  guint m_fuente = 0;
  std::function<bool()> m_activar;
};

CInstanciaUnica::CInstanciaUnica(const std::filesystem::path& carpeta)
    : m_socket(RutaSocketInstancia(carpeta)), m_fichero(carpeta / ".korvelix-instancia.lock") {
  std::error_code ec;
  std::filesystem::create_directories(carpeta, ec);
  TomarBloqueo();
}

bool CInstanciaUnica::TomarBloqueo() {
  if (m_fdBloqueo >= 0) return true;
  m_bOtra = false;
  m_fdBloqueo = ::open(m_fichero.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A folder where the lock cannot be made (read-only) keeps no other instance out: this one runs.
  if (m_fdBloqueo < 0) return true;
  int r = 0;
  while ((r = ::flock(m_fdBloqueo, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (r != 0) {
    m_bOtra = errno == EWOULDBLOCK;
    ::close(m_fdBloqueo);
    m_fdBloqueo = -1;
    return !m_bOtra;
  }
  // The process id, for a person who looks; nothing reads it back.
  char pid[32];
  const int largo = std::snprintf(pid, sizeof pid, "%ld\n", static_cast<long>(::getpid()));
  if (::ftruncate(m_fdBloqueo, 0) == 0 && ::pwrite(m_fdBloqueo, pid, static_cast<std::size_t>(largo), 0) < 0) {
    // Only informative: the lock is what counts.
  }
  return true;
}

CInstanciaUnica::~CInstanciaUnica() {
  if (m_pServidor) {
    m_pServidor.reset();
    std::error_code ec;
    std::filesystem::remove(m_socket, ec);
  }
  // The file stays: removing it would let a start that opened it just before lock a file nobody else finds.
  if (m_fdBloqueo >= 0) ::close(m_fdBloqueo);
}

ERespuestaInstancia CInstanciaUnica::ActivarOtraInstancia() const {
  sockaddr_un direccion{};
  if (!DireccionLocal(m_socket, direccion)) return ERespuestaInstancia::NoEscucha;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return ERespuestaInstancia::NoEscucha;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPlazoRespuestaInstanciaMs);
  const auto respuesta = [&]() -> ERespuestaInstancia {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion) != 0) {
      // No socket, or nobody behind it: not listening (yet, or any more). A queue of starts it does not take:
      // listening, and not answering.
      if (errno != EAGAIN && errno != EINPROGRESS) return ERespuestaInstancia::NoEscucha;
      if (!EsperarSocket(fd, POLLOUT, limite)) return ERespuestaInstancia::NoResponde;
      int error = 0;
      socklen_t largo = sizeof error;
      if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &largo) != 0 || error != 0) {
        return ERespuestaInstancia::NoEscucha;
      }
    }
    if (::send(fd, kPreguntaActivar.data(), kPreguntaActivar.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(kPreguntaActivar.size())) {
      return ERespuestaInstancia::NoEscucha;
    }
    for (;;) {
      if (!EsperarSocket(fd, POLLIN, limite)) return ERespuestaInstancia::NoResponde;
      char c = 0;
      const ssize_t n = ::read(fd, &c, 1);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      // Closed without an answer: the running program is going.
      if (n <= 0) return ERespuestaInstancia::NoEscucha;
      return c == kRespuestaSi ? ERespuestaInstancia::Vino : ERespuestaInstancia::NoPudo;
    }
  }();
  ::close(fd);
  return respuesta;
}

void CInstanciaUnica::Escuchar(std::function<bool()> activar) {
  // A socket left by an instance that ended without cleaning up would refuse the new one.
  std::error_code ec;
  std::filesystem::remove(m_socket, ec);
  sockaddr_un direccion{};
  if (!DireccionLocal(m_socket, direccion)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return;
  }
  m_pServidor = std::make_unique<CServidorInstancia>(fd, std::move(activar));
}

}  // namespace shell
