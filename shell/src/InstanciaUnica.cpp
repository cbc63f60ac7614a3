#include "shell/InstanciaUnica.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <wx/ipc.h>

namespace shell {

namespace {

constexpr const char* kTema = "korvelix";
constexpr const char* kOrdenActivar = "activar";
// What the running instance answers: it came forward, or it could not.
constexpr char kRespuestaSi[] = "1";
constexpr char kRespuestaNo[] = "0";

class CConexionInstancia : public wxConnection {
 public:
  explicit CConexionInstancia(const std::function<bool()>* activar) : m_pActivar(activar) {}
  // The answer goes back to the instance that asked (a request, not an order whose result the toolkit does not
  // carry back), so that it tells its user when this one could not come forward.
  const void* OnRequest(const wxString& /*tema*/, const wxString& orden, size_t* tamano,
                        wxIPCFormat /*formato*/) override {
    const bool hecho = orden == kOrdenActivar && m_pActivar != nullptr && *m_pActivar && (*m_pActivar)();
    *tamano = sizeof kRespuestaSi;
    return hecho ? kRespuestaSi : kRespuestaNo;
  }

 private:
  const std::function<bool()>* m_pActivar;
};

// What a local socket's address holds of its path, its end included.
constexpr std::size_t kLargoDireccionLocal = sizeof(sockaddr_un::sun_path);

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

class CServidorInstancia : public wxServer {
 public:
  explicit CServidorInstancia(std::function<bool()> activar) : m_activar(std::move(activar)) {}
  wxConnectionBase* OnAcceptConnection(const wxString& tema) override {
    if (tema != kTema) return nullptr;
    return new CConexionInstancia(&m_activar);  // wxWidgets owns a connection it accepted
  }

 private:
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

std::optional<bool> CInstanciaUnica::ActivarOtraInstancia() const {
  wxClient cliente;
  std::unique_ptr<wxConnectionBase> conexion(
      cliente.MakeConnection(wxS("localhost"), wxString::FromUTF8(m_socket.string()), kTema));
  if (!conexion) return std::nullopt;
  size_t tamano = 0;
  const void* respuesta = conexion->Request(kOrdenActivar, &tamano, wxIPC_TEXT);
  conexion->Disconnect();
  if (respuesta == nullptr || tamano < 1) return std::nullopt;
  return *static_cast<const char*>(respuesta) == kRespuestaSi[0];
}

void CInstanciaUnica::Escuchar(std::function<bool()> activar) {
  // A socket left by an instance that ended without cleaning up would refuse the new server.
  std::error_code ec;
  std::filesystem::remove(m_socket, ec);
  auto servidor = std::make_unique<CServidorInstancia>(std::move(activar));
  if (servidor->Create(wxString::FromUTF8(m_socket.string()))) m_pServidor = std::move(servidor);
}

}  // namespace shell
