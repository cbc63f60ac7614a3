// A burst of the display's events: clicks at points of the screen and keys, sent by one command of xdotool with no
// wait between them (or a fixed wait between the keys of each part), as a fast typist or a machine too busy to run
// the program hands it a whole row's keys at once. The roads and the walk's rows send their bursts through it.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

class CRafaga {
 public:
  // `retraso`: the milliseconds xdotool waits between the keys of each part (none between the parts).
  explicit CRafaga(std::string retraso = "0") : m_sRetraso(std::move(retraso)) {}

  // A click of the first button at a point of the screen.
  CRafaga& Clic(std::pair<int, int> punto);
  // Letters and digits, each as its own key (xdotool's `type` would take every word after it for its text; `key`
  // ends where the next command begins).
  CRafaga& Texto(const std::string& texto);
  // Keys as xdotool names them ("Tab", "Return", "shift+d").
  CRafaga& Teclas(const std::vector<std::string>& teclas);

  bool Vacia() const { return m_argumentos.empty(); }
  // The whole command, xdotool first; the pointer then rests in the screen's corner.
  std::vector<std::string> Orden() const;
  // Runs the command with the environment changes `entorno`. With `retenido` (a process id), that process is held
  // still while the command runs, so that it finds every event of the burst waiting when it runs again. A program
  // that runs in the caller's own process is held still by the call itself: it takes nothing until the command
  // has ended.
  bool Enviar(const std::map<std::string, std::string>& entorno, pid_t retenido = 0) const;

 private:
  std::string m_sRetraso;
  std::vector<std::string> m_argumentos;
};

// The milliseconds of KORVELIX_E2E_RETRASO (default 0): the wait a road puts between the keys of a burst's parts.
std::string RetrasoDeRafaga();

}  // namespace e2e
