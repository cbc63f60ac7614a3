/*
 * Keeps this process's record, table and adders' locks and its write turn for one table, and
 * mirrors them as fcntl byte-range locks on a side file so other processes see them. De hands out
 * one shared object per side file, found by device and inode, so the whole process goes through
 * one descriptor. Each lock kind keeps a set of holders: only the first holder takes the fcntl
 * lock and only the last gives it back. Waits retry F_SETLK every millisecond until the deadline
 * or the callback ends them, and TomarEnCola adds a queue byte so that waiters go before
 * newcomers.
 */
#include "RegistrosBloqueos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <thread>
#include <utility>

namespace plataforma {
namespace {

struct CRegistroFicheros {
  std::mutex cerrojo;
  // Weak pointers keep no object alive; an expired entry is overwritten by the next De of the same
  // file.
  std::map<std::pair<dev_t, ino_t>, std::weak_ptr<CFicheroBloqueos>> abiertos;
};

// The one registry of the process: fcntl locks are per process, so their bookkeeping must be too.
CRegistroFicheros& Registro() {
  static CRegistroFicheros registro;
  return registro;
}

// How long a waiter sleeps between two looks at a lock another process holds.
void Pausa() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

bool Antes(CFicheroBloqueos::Instante hasta) { return std::chrono::steady_clock::now() < hasta; }

// Whether a wait begun at `inicio` goes on: its time has not run out and whoever waits has not ended it.
bool Seguir(CFicheroBloqueos::Instante hasta, const CFicheroBloqueos::AlEsperar* alEsperar,
            CFicheroBloqueos::Instante inicio) {
  // A null pointer or an empty function means no callback; the callback runs only while time
  // remains, because && stops at the first false.
  return Antes(hasta) && (alEsperar == nullptr || !*alEsperar || (*alEsperar)(inicio));
}

}  // namespace

std::shared_ptr<CFicheroBloqueos> CFicheroBloqueos::De(const std::filesystem::path& lateral) {
  auto& r = Registro();
  std::lock_guard<std::mutex> guarda(r.cerrojo);
  struct stat st {};
  // Looking up by device and inode finds an open object even under another path, so no second
  // descriptor is opened whose close would drop the process's locks.
  if (::stat(lateral.c_str(), &st) == 0) {
    auto it = r.abiertos.find({st.st_dev, st.st_ino});
    if (it != r.abiertos.end()) {
      if (auto vivo = it->second.lock()) return vivo;
    }
  }
  std::shared_ptr<CFicheroBloqueos> nuevo(new CFicheroBloqueos());
  nuevo->fd_ = ::open(lateral.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  nuevo->escribible_ = nuevo->fd_ >= 0;
  // Read-only, the side file still shows the locks of others (a table on a folder this user cannot write).
  if (nuevo->fd_ < 0) nuevo->fd_ = ::open(lateral.c_str(), O_RDONLY | O_CLOEXEC);
  // The key comes from fstat, since the stat above fails when open has just created the file; an
  // object whose open failed is returned unregistered, and each of its Fcntl calls answers -1.
  if (nuevo->fd_ >= 0 && ::fstat(nuevo->fd_, &st) == 0) {
    if (!S_ISREG(st.st_mode)) nuevo->escribible_ = false;
    r.abiertos[{st.st_dev, st.st_ino}] = nuevo;
  }
  return nuevo;
}

CFicheroBloqueos::~CFicheroBloqueos() {
  if (fd_ >= 0) ::close(fd_);
}

int CFicheroBloqueos::Fcntl(short tipo, long long desde, long long largo) const {
  // F_WRLCK needs a descriptor open for writing, so a read-only one is refused here as Imposible.
  if (fd_ < 0 || !escribible_) return -1;
  struct flock fl {};
  fl.l_type = tipo;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(desde);
  fl.l_len = static_cast<off_t>(largo);
  if (::fcntl(fd_, F_SETLK, &fl) == 0) return 0;
  // EACCES and EAGAIN are what F_SETLK gives for a conflicting lock; any other error means the
  // file takes no locks.
  return errno == EACCES || errno == EAGAIN ? 1 : -1;
}

EBloqueo CFicheroBloqueos::TomarEnCola(long long desde, long long largo, long long cola, Instante hasta,
                                       const AlEsperar* alEsperar) {
  const Instante inicio = std::chrono::steady_clock::now();
  // A process already queued for it goes first: it takes the resource and leaves the queue.
  while (BloqueadoFuera(cola) && Seguir(hasta, alEsperar, inicio)) Pausa();
  bool enCola = false;
  EBloqueo resultado = EBloqueo::Ajeno;
  for (;;) {
    const int r = Fcntl(F_WRLCK, desde, largo);
    if (r == 0) {
      resultado = EBloqueo::Hecho;
      break;
    }
    if (r < 0) {
      resultado = EBloqueo::Imposible;
      break;
    }
    // Checked only after a failed try, so a deadline already past still gets one attempt.
    if (!Seguir(hasta, alEsperar, inicio)) break;
    // Shared, so many waiters can queue at once; if queueing fails, the wait goes on unqueued.
    if (!enCola) enCola = Fcntl(F_RDLCK, cola, 1) == 0;
    Pausa();
  }
  // Released on every way out, so other processes stop giving way.
  if (enCola) Fcntl(F_UNLCK, cola, 1);
  return resultado;
}

EBloqueo CFicheroBloqueos::BloquearRegistro(std::uintptr_t quien, long numero, Instante hasta,
                                            const AlEsperar* alEsperar) {
  auto it = registros_.find(numero);
  // Held already for this record or through the table range: only the holder is added, with no
  // fcntl call.
  if ((it != registros_.end() && !it->second.empty()) || !fichero_.empty()) {
    registros_[numero].insert(quien);
    return EBloqueo::Hecho;
  }
  const Instante inicio = std::chrono::steady_clock::now();
  for (;;) {
    // Records have no queue byte, so a waiting process may be overtaken.
    const int r = Fcntl(F_WRLCK, numero, 1);
    if (r < 0) return EBloqueo::Imposible;
    if (r == 0) break;
    if (!Seguir(hasta, alEsperar, inicio)) return EBloqueo::Ajeno;
    Pausa();
  }
  registros_[numero].insert(quien);
  return EBloqueo::Hecho;
}

void CFicheroBloqueos::DesbloquearRegistro(std::uintptr_t quien, long numero) {
  auto it = registros_.find(numero);
  if (it == registros_.end()) return;
  it->second.erase(quien);
  if (!it->second.empty()) return;
  registros_.erase(it);
  // Under the table lock this byte stays covered until the table's Devolver.
  if (fichero_.empty()) Fcntl(F_UNLCK, numero, 1);
}

EBloqueo CFicheroBloqueos::BloquearFichero(std::uintptr_t quien, Instante hasta, const AlEsperar* alEsperar) {
  if (fichero_.empty()) {
    // This process's own record locks never conflict with this range; fcntl merges them into it.
    const EBloqueo r = TomarEnCola(0, kFinRegistros, kColaFichero, hasta, alEsperar);
    if (r != EBloqueo::Hecho) return r;
  }
  fichero_.insert(quien);
  return EBloqueo::Hecho;
}

void CFicheroBloqueos::DesbloquearFichero(std::uintptr_t quien) {
  if (fichero_.erase(quien) == 0 || !fichero_.empty()) return;
  Devolver(0, kFinRegistros);
}

void CFicheroBloqueos::Devolver(long long desde, long long fin) {
  // Every byte but those of the records the process still holds, and the adders' byte while it holds that.
  for (const auto& [numero, quienes] : registros_) {
    if (numero < desde) continue;
    if (numero > desde) Fcntl(F_UNLCK, desde, numero - desde);
    desde = static_cast<long long>(numero) + 1;
  }
  long long hasta = fin;
  // While adders remain, the range stops short of kByteAltas, which stays locked.
  if (!altas_.empty() && hasta > kByteAltas) hasta = kByteAltas;
  if (hasta > desde) Fcntl(F_UNLCK, desde, hasta - desde);
}

EBloqueo CFicheroBloqueos::BloquearAltas(std::uintptr_t quien, Instante hasta, const AlEsperar* alEsperar) {
  // A table holder already covers the adders' byte.
  if (altas_.empty() && fichero_.empty()) {
    const EBloqueo r = TomarEnCola(kByteAltas, 1, kColaAltas, hasta, alEsperar);
    if (r != EBloqueo::Hecho) return r;
  }
  altas_.insert(quien);
  return EBloqueo::Hecho;
}

void CFicheroBloqueos::DesbloquearAltas(std::uintptr_t quien) {
  if (altas_.erase(quien) == 0 || !altas_.empty()) return;
  if (fichero_.empty()) Fcntl(F_UNLCK, kByteAltas, 1);
}

EBloqueo CFicheroBloqueos::TomarTurno(Instante hasta, const AlEsperar* alEsperar) {
  if (turnos_ > 0) {
    ++turnos_;
    return EBloqueo::Hecho;
  }
  EBloqueo r = TomarEnCola(kByteTurno, 1, kColaTurno, hasta, alEsperar);
  // Without locks to take there is no turn: the database's own locking still keeps every write whole.
  if (r == EBloqueo::Imposible) return EBloqueo::Hecho;
  if (r == EBloqueo::Hecho) turnos_ = 1;
  return r;
}

void CFicheroBloqueos::SoltarTurno() {
  if (turnos_ == 0) return;
  if (--turnos_ == 0) Fcntl(F_UNLCK, kByteTurno, 1);
}

void CFicheroBloqueos::SoltarTodo(std::uintptr_t quien) {
  // Collected first, because DesbloquearRegistro erases map entries while they are being walked.
  std::set<long> mios;
  for (const auto& [numero, quienes] : registros_) {
    if (quienes.count(quien) != 0) mios.insert(numero);
  }
  for (long n : mios) DesbloquearRegistro(quien, n);
  // Adders go before the table, so the table's Devolver finds altas_ empty and releases the
  // adders' byte too.
  DesbloquearAltas(quien);
  DesbloquearFichero(quien);
}

bool CFicheroBloqueos::TieneRegistro(std::uintptr_t quien, long numero) const {
  auto it = registros_.find(numero);
  return it != registros_.end() && it->second.count(quien) != 0;
}

bool CFicheroBloqueos::BloqueadoFuera(long long byte) const {
  // F_GETLK reports only other processes' locks; a failing call reads as free.
  if (fd_ < 0) return false;
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(byte);
  fl.l_len = 1;
  if (::fcntl(fd_, F_GETLK, &fl) != 0) return false;
  return fl.l_type != F_UNLCK;
}

}  // namespace plataforma
