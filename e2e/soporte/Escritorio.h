// A private desktop for one road: its own X server (Xvfb, which picks a free display number itself) and an ordinary
// window manager (openbox), and the person in front of it: windows found by their titles, keys and text typed and
// clicks made through the X test extension (xdotool), the clipboard read back (xclip) and the screen kept as a
// picture when something goes wrong. Nothing here reads pixels to decide an outcome.
// The windows are looked for on one connection to the server kept for the desktop's life, as xdotool looks for them:
// a road asks some hundred times, a few tenths of a second apart, and a program started for each question (and the
// test process copied to start it) was a third of a road's processor time.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Proceso.h"

namespace e2e {

using namespace std::chrono_literals;

// How long a road waits for something a person would see at once. Generous: a loaded machine is slow, and waiting
// ends as soon as the thing is there.
inline constexpr std::chrono::milliseconds kPlazoVentana = 20s;
// How long the private desktop (Xvfb, then openbox's mark on the root window) may take to start. On a machine of two
// cores running the whole suite beside other work, openbox was seen taking more than 20 s; nothing of the program
// runs yet, so waiting longer hides no fault of it.
inline constexpr std::chrono::milliseconds kPlazoEscritorio = 90s;

// The connection the windows are looked for on, closed before the server goes.
struct SConsultaVentanas;
struct SCerrarConsulta {
  void operator()(SConsultaVentanas* c) const;
};

struct SVentana {
  std::string id;      // the X window id as xdotool gives it
  std::string titulo;  // UTF-8
};

class CEscritorio {
 public:
  // Starts the server and the window manager; Listo() tells whether both are up. Their messages go to files in
  // `carpeta`. The server takes display `numero` when one is given (a range kept for the caller), else any free one.
  explicit CEscritorio(const std::filesystem::path& carpeta, std::optional<int> numero = std::nullopt);
  ~CEscritorio();
  CEscritorio(const CEscritorio&) = delete;
  CEscritorio& operator=(const CEscritorio&) = delete;

  bool Listo() const { return m_bListo; }
  const std::string& Error() const { return m_error; }
  // ":N"
  const std::string& Pantalla() const { return m_pantalla; }
  // The environment every process on this desktop gets.
  std::map<std::string, std::string> Entorno() const;

  // The visible windows whose title matches the extended regular expression (as xdotool matches it).
  std::vector<SVentana> Ventanas(const std::string& patronTitulo) const;
  // Waits for a visible window whose title matches; none when it did not come within `plazo`.
  std::optional<SVentana> EsperarVentana(const std::string& patronTitulo,
                                         std::chrono::milliseconds plazo = kPlazoVentana) const;
  // Waits until no visible window's title matches; false when one is still there after `plazo`.
  bool EsperarSinVentana(const std::string& patronTitulo, std::chrono::milliseconds plazo = kPlazoVentana) const;
  // Waits until the window with this id is not visible any more.
  bool EsperarCerrada(const std::string& id, std::chrono::milliseconds plazo = kPlazoVentana) const;
  // The window that has the focus (as the window manager says).
  std::optional<SVentana> VentanaActiva() const;
  // Waits until the window with this id has the focus.
  bool EsperarActiva(const std::string& id, std::chrono::milliseconds plazo = 5s) const;
  // Asks the window manager to bring the window forward and give it the focus, as a click on it would.
  bool Activar(const std::string& id) const;

  // Keys as xdotool names them ("Tab", "ctrl+g", "alt+a", "Return"), one after the other, to the focused window.
  bool Teclas(const std::vector<std::string>& teclas) const;
  bool Tecla(const std::string& tecla) const { return Teclas({tecla}); }
  // One key held down for `sostenida` before it is let go, as a person who keeps it down (past the keyboard's repeat
  // delay, the X server repeats it into the focused window).
  bool TeclaSostenida(const std::string& tecla, std::chrono::milliseconds sostenida) const;
  // Types a text (UTF-8) character by character to the focused window.
  bool Escribir(const std::string& texto) const;
  // Moves the pointer (it rests there: a page activates the box under it).
  bool MoverRaton(int x, int y) const;
  // A double click of the first button at the point (x, y) of the window with this id (the window's own
  // coordinates); the pointer stays there.
  bool DobleClic(const std::string& id, int x, int y) const;
  // One click of the first button there; the pointer goes back to the screen's corner.
  bool Clic(const std::string& id, int x, int y) const;

  // The text of the clipboard (UTF-8); none when nobody holds it.
  std::optional<std::string> Portapapeles() const;
  // Leaves the clipboard with no owner, so that what a copy puts there next is not mistaken for what was there
  // before it (a program slow to take the copy would otherwise show the last copy's text). False without a
  // connection to the server.
  bool VaciarPortapapeles() const;
  // The whole screen as a PNG file.
  bool Capturar(const std::filesystem::path& png) const;

  // Runs an X tool on this desktop.
  SResultado Herramienta(const std::vector<std::string>& argumentos,
                         std::chrono::milliseconds plazo = std::chrono::seconds(20)) const;

 private:
  std::filesystem::path m_carpeta;
  std::unique_ptr<CProceso> m_pServidor;
  std::unique_ptr<CProceso> m_pGestor;
  // Declared after the server and the manager: destroyed before them.
  std::unique_ptr<SConsultaVentanas, SCerrarConsulta> m_pConsulta;
  std::string m_pantalla;
  std::string m_error;
  bool m_bListo = false;
};

}  // namespace e2e
