// One running program per user and profile: the first instance holds a lock and listens on a local socket; a later
// one finds the lock, asks the first to bring its window forward and ends. The question and its answer are one line
// and one character on the socket, answered from the running program's loop (a GLib source, so also while a menu or
// a dialog runs a loop of its own); a running program that does not answer within a bound (stopped, or hung) is
// told as such, never waited for without end. The lock is one the system holds for the
// open file (flock), so it goes with the process however that ends (a crash, a kill): what the lock file says (the
// process id of the instance that made it, for a person to read) never decides whether a program runs, as a
// process id that a killed program left may belong to any other process later.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace shell {

class CServidorInstancia;

// What a start learns when it asks the running instance to come forward: it came, it answered that it could not, it
// does not listen (not yet, as a program that is just starting, or no more), or it listens and gave no answer within
// kPlazoRespuestaInstancia (a program stopped or hung).
enum class ERespuestaInstancia { Vino, NoPudo, NoEscucha, NoResponde };
inline constexpr int kPlazoRespuestaInstanciaMs = 2000;

// Where the local socket of the instance of `carpeta` lives: in the folder itself when the path fits in a local
// socket's address, else in the user's runtime folder (the temporary folder without one) under a name made from
// the folder, so that a profile in a deep folder never leaves the running program unable to come forward.
std::filesystem::path RutaSocketInstancia(const std::filesystem::path& carpeta);

class CInstanciaUnica {
 public:
  // `carpeta`: where the lock and the socket live (the profile's folder, so each profile is one instance).
  explicit CInstanciaUnica(const std::filesystem::path& carpeta);
  ~CInstanciaUnica();
  CInstanciaUnica(const CInstanciaUnica&) = delete;
  CInstanciaUnica& operator=(const CInstanciaUnica&) = delete;

  // True when another instance held the lock when this one last tried it (at construction, or TomarBloqueo).
  bool HayOtraInstancia() const { return m_bOtra; }
  // Tries the lock again (the other instance may have ended meanwhile): true when this one holds it now.
  bool TomarBloqueo();
  // Asks the other instance to come forward.
  ERespuestaInstancia ActivarOtraInstancia() const;
  // As the first instance: answers later instances by running `activar` (bring the main window forward; false
  // when there is no window to bring).
  void Escuchar(std::function<bool()> activar);

 private:
  std::filesystem::path m_socket;
  std::filesystem::path m_fichero;
  // The open lock file, locked by this instance when it is the first; -1 when it could not be opened.
  int m_fdBloqueo = -1;
  bool m_bOtra = false;
  std::unique_ptr<CServidorInstancia> m_pServidor;
};

}  // namespace shell
