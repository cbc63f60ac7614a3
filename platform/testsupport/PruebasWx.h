// Window tests: the test binary's main starts one wxWidgets application object for the whole run.
#pragma once

#include <string>

class wxWindow;

namespace pruebas {

// True when a display is reachable (tests that need windows run under xvfb-run).
bool HayPantalla();

// For a window test's first line: true when windows can be made; otherwise the test should return (skipped on a
// developer's machine without a display, failed in CI).
bool ExigirPantalla();

// Lets the windows handle what is pending: `vueltas` rounds of the event loop, 10 ms apart.
void Esperar(int vueltas = 30);

// Lets the windows handle what is pending until `ventana` is on the screen as a person sees it: mapped (under a
// window manager, once the manager has framed and shown it) and laid out, it and every child shown with a size, the
// same sizes over three rounds. A window shown is not there at once: a manager maps it a while later, and only then
// does the toolkit give its children their room. False after 10 s.
bool EsperarEnPantalla(wxWindow* ventana);

// A key (an X keysym: 'a', 0xFF0D Return) pressed and released on the display's keyboard, as a person presses it,
// with no event handled meanwhile: it waits for the program like a key pressed while the program was busy. False
// where the display is not X with its test extension (the test should skip).
bool PulsarTeclaX(unsigned long keysym);
// The same with a modifier key (an X keysym: 0xFFE3 Control) held down around it.
bool PulsarTeclaX(unsigned long keysym, unsigned long modificador);

// Once the event loop runs again (the loop of a modal dialog about to be shown), every modal dialog then up is
// closed as its close box closes it: `visto` is set when one was there, and `titulo`, when given, takes its title.
void CerrarModalAlVolver(bool& visto, std::string* titulo = nullptr);

// A key (WXK_RETURN, 'A'...) handed to `ventana` as the toolkit hands the control with the focus a key pressed
// (wxEVT_KEY_DOWN), processed at once by the window's handlers.
void EnviarTecla(wxWindow* ventana, int codigo);
// The same as a dialog first sees a key (wxEVT_CHAR_HOOK): Escape, Return before the control does.
void EnviarTeclaDialogo(wxWindow* ventana, int codigo);

}  // namespace pruebas

// Leaves the current test when there is no display: skipped outside CI, failed in CI.
#define REQUIERE_PANTALLA()                   \
  do {                                        \
    if (!::pruebas::ExigirPantalla()) {       \
      GTEST_SKIP() << "no display";           \
    }                                         \
  } while (0)
