/*
 * Builds one xdotool command line from a chain of clicks and key presses and runs it as a single
 * process. Clic and Teclas append subcommands to m_argumentos and return the object, so that calls
 * chain. Orden puts the program name in front and a final pointer move to 0,0 at the end. Enviar
 * runs the result and can keep another process stopped while it runs.
 */
#include "Rafaga.h"

#include <signal.h>

#include <cstdlib>

#include "Proceso.h"

namespace e2e {

CRafaga& CRafaga::Clic(std::pair<int, int> punto) {
  // --sync makes xdotool wait until the pointer has arrived before clicking button 1.
  m_argumentos.insert(m_argumentos.end(), {"mousemove", "--sync", std::to_string(punto.first),
                                           std::to_string(punto.second), "click", "1"});
  return *this;
}

CRafaga& CRafaga::Texto(const std::string& texto) {
  std::vector<std::string> teclas;
  // Each character becomes its own one-character key name.
  for (const char c : texto) teclas.emplace_back(1, c);
  return Teclas(teclas);
}

CRafaga& CRafaga::Teclas(const std::vector<std::string>& teclas) {
  if (teclas.empty()) return *this;
  m_argumentos.insert(m_argumentos.end(), {"key", "--delay", m_sRetraso});
  m_argumentos.insert(m_argumentos.end(), teclas.begin(), teclas.end());
  return *this;
}

std::vector<std::string> CRafaga::Orden() const {
  std::vector<std::string> orden{"xdotool"};
  orden.insert(orden.end(), m_argumentos.begin(), m_argumentos.end());
  // Every burst leaves the pointer at 0,0.
  orden.insert(orden.end(), {"mousemove", "0", "0"});
  return orden;
}

bool CRafaga::Enviar(const std::map<std::string, std::string>& entorno, pid_t retenido) const {
  // If the process cannot be stopped, nothing is sent; once stopped, it is continued whether or
  // not the command succeeded.
  if (retenido > 0 && kill(retenido, SIGSTOP) != 0) return false;
  const bool enviada = Ejecutar(Orden(), entorno, std::chrono::seconds(20)).Bien();
  if (retenido > 0) kill(retenido, SIGCONT);
  return enviada;
}

std::string RetrasoDeRafaga() {
  const char* retraso = std::getenv("KORVELIX_E2E_RETRASO");
  // Unset or empty gives "0".
  return retraso != nullptr && *retraso != '\0' ? retraso : "0";
}

}  // namespace e2e
