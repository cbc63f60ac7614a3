#include "Teclado.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <wx/app.h>
#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace recorrido {

namespace {

// The program's own connection to the display: the keys go through it, so a round trip on it answers only after
// the display made their events and queued them for the program.
Display* Pantalla() { return wxGetX11Display(); }

void Sincronizar() {
  if (Display* d = Pantalla()) XSync(d, False);
}

bool HayPendiente() { return wxTheApp->Pending() || wxTheApp->HasPendingEvents(); }

// The key symbol of a wxWidgets key code or a typed character.
KeySym Simbolo(int tecla) {
  switch (tecla) {
    case WXK_TAB: return XK_Tab;
    case WXK_RETURN: return XK_Return;
    case WXK_ESCAPE: return XK_Escape;
    case WXK_BACK: return XK_BackSpace;
    case WXK_DELETE: return XK_Delete;
    case WXK_HOME: return XK_Home;
    case WXK_END: return XK_End;
    case WXK_UP: return XK_Up;
    case WXK_DOWN: return XK_Down;
    case WXK_LEFT: return XK_Left;
    case WXK_RIGHT: return XK_Right;
    case ' ': return XK_space;
    case ',': return XK_comma;
    case '.': return XK_period;
    case '-': return XK_minus;
    default: break;
  }
  if (tecla >= 'A' && tecla <= 'Z') return XK_a + (tecla - 'A');
  if (tecla >= 'a' && tecla <= 'z') return XK_a + (tecla - 'a');
  if (tecla >= '0' && tecla <= '9') return XK_0 + (tecla - '0');
  return NoSymbol;
}

void Tecla(KeySym simbolo, bool abajo) {
  Display* d = Pantalla();
  if (d == nullptr || simbolo == NoSymbol) return;
  const KeyCode codigo = XKeysymToKeycode(d, simbolo);
  if (codigo != 0) XTestFakeKeyEvent(d, codigo, abajo ? True : False, CurrentTime);
}

// A capital letter is typed with Shift, as a person types it (its key gives the small letter).
int Mayuscula(char c) { return c >= 'A' && c <= 'Z' ? wxMOD_SHIFT : 0; }

// Presses and releases a key with its modifiers, without waiting.
void Enviar(int tecla, int modificadores) {
  if ((modificadores & wxMOD_SHIFT) != 0) Tecla(XK_Shift_L, true);
  if ((modificadores & wxMOD_ALT) != 0) Tecla(XK_Alt_L, true);
  if ((modificadores & wxMOD_CONTROL) != 0) Tecla(XK_Control_L, true);
  Tecla(Simbolo(tecla), true);
  Tecla(Simbolo(tecla), false);
  if ((modificadores & wxMOD_CONTROL) != 0) Tecla(XK_Control_L, false);
  if ((modificadores & wxMOD_ALT) != 0) Tecla(XK_Alt_L, false);
  if ((modificadores & wxMOD_SHIFT) != 0) Tecla(XK_Shift_L, false);
  if (Display* d = Pantalla()) XFlush(d);
}

void MoverA(int x, int y) {
  if (Display* d = Pantalla()) {
    XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
    XFlush(d);
  }
}

// Whether a window of the program holds the keyboard: the window manager gives it back to the window under a
// window that went (a message, a list's drop-down) in its own time, and a key sent before goes nowhere.
bool TecladoEnElPrograma() {
  wxWindow* foco = wxWindow::FindFocus();
  if (foco == nullptr) return false;
  auto* superior = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(foco));
  return superior != nullptr && superior->IsActive();
}

// The presses the program has taken of the first button and of the keys (modifiers aside), wherever they fell.
// A click or a key is judged once its press is counted here: a round trip to the display does not wait for the
// input it was sent, and on a loaded machine the program was seen getting a click after the key sent behind it (the
// key went to the box the keyboard was in, then the click took the keyboard back to the box clicked), or the
// digits that open a box's dialog after the walk had looked for the dialog.
class CPulsacionesVistas : public wxEventFilter {
 public:
  CPulsacionesVistas() { wxEvtHandler::AddFilter(this); }
  int FilterEvent(wxEvent& evento) override {
    const wxEventType tipo = evento.GetEventType();
    if (tipo == wxEVT_LEFT_DOWN || tipo == wxEVT_LEFT_DCLICK) ++m_boton;
    if (tipo == wxEVT_KEY_DOWN) {
      const int tecla = static_cast<wxKeyEvent&>(evento).GetKeyCode();
      if (tecla != WXK_SHIFT && tecla != WXK_CONTROL && tecla != WXK_ALT && tecla != WXK_RAW_CONTROL) ++m_teclas;
    }
    return Event_Skip;
  }
  long Boton() const { return m_boton; }
  long Teclas() const { return m_teclas; }

 private:
  long m_boton = 0;
  long m_teclas = 0;
};

// Made at the first key or click and kept for the whole run: the toolkit holds on to its filters while it runs.
CPulsacionesVistas& Pulsaciones() {
  static CPulsacionesVistas* const pulsaciones = new CPulsacionesVistas;
  return *pulsaciones;
}

// How long a press may take to reach the program before the walk goes on all the same (a key that reaches no
// window of the toolkit's, which nobody counts).
constexpr int kPlazoPulsacion = 1500;

bool HayDialogoModal() {
  for (wxWindow* w : wxTopLevelWindows) {
    if (const auto* d = dynamic_cast<const wxDialog*>(w); d != nullptr && d->IsModal()) return true;
  }
  return false;
}

// Keys sent into a modal dialog are only settled: its controls are not all the toolkit's own windows, whose presses
// are counted, and what went wrong was the page's.
void EsperarTeclas(bool modal, long antes, std::size_t enviadas) {
  if (modal) return;
  const long objetivo = antes + static_cast<long>(enviadas);
  if (!EsperarHasta([objetivo] { return Pulsaciones().Teclas() >= objetivo; }, kPlazoPulsacion) && HayTraza()) {
    std::cerr << "      " << objetivo - Pulsaciones().Teclas() << " key press(es) did not reach the program\n";
  }
}

}  // namespace

bool HayTraza() {
  static const bool traza = std::getenv("KORVELIX_RECORRIDO_TRAZA") != nullptr;
  return traza;
}

void Asentar() {
  Sincronizar();
  // Two quiet rounds in a row: what one round queued (a later activation, a window destroyed at idle) runs too.
  int quietas = 0;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (quietas < 2 && std::chrono::steady_clock::now() < limite) {
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    Sincronizar();
    if (HayPendiente()) {
      quietas = 0;
    } else {
      ++quietas;
    }
  }
}

bool EsperarHasta(const std::function<bool()>& hecho, int milisegundos) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(milisegundos);
  while (!hecho()) {
    if (std::chrono::steady_clock::now() >= limite) return false;
    Asentar();
    wxMilliSleep(2);
  }
  return true;
}

void Pulsar(int tecla, int modificadores) {
  if (!TecladoEnElPrograma()) EsperarHasta(TecladoEnElPrograma, 1000);
  const bool modal = HayDialogoModal();
  const long antes = Pulsaciones().Teclas();
  Enviar(tecla, modificadores);
  EsperarTeclas(modal, antes, 1);
  Asentar();
  if (HayTraza()) {
    wxWindow* foco = wxWindow::FindFocus();
    std::cerr << "      key " << tecla << (modificadores != 0 ? "+mod" : "") << " -> focus "
              << (foco != nullptr ? wxString(foco->GetClassInfo()->GetClassName()).utf8_string() : std::string("none"))
              << " " << (foco != nullptr ? foco->GetId() : 0) << "\n";
  }
}

void Escribir(std::string_view texto) {
  for (char c : texto) Pulsar(static_cast<unsigned char>(c), Mayuscula(c));
}

void EscribirSeguido(std::string_view texto) {
  if (!TecladoEnElPrograma()) EsperarHasta(TecladoEnElPrograma, 1000);
  const bool modal = HayDialogoModal();
  const long antes = Pulsaciones().Teclas();
  for (char c : texto) Enviar(static_cast<unsigned char>(c), Mayuscula(c));
  EsperarTeclas(modal, antes, texto.size());
  Asentar();
}

void SeleccionarTodo() {
  Pulsar(WXK_HOME);
  Pulsar(WXK_END, wxMOD_SHIFT);
}

void Clic(wxWindow* ventana) {
  if (ventana == nullptr) return;
  const wxRect r = ventana->GetScreenRect();
  ClicEn({r.x + r.width / 2, r.y + r.height / 2});
}

void ClicEn(const wxPoint& pantalla) {
  MoverA(pantalla.x, pantalla.y);
  Asentar();
  // A click beside a modal dialog reaches it through the dialog's own hold on the pointer, never as a press of a
  // window: only the settling is waited for then.
  const bool modal = HayDialogoModal();
  const long antes = Pulsaciones().Boton();
  if (Display* d = Pantalla()) {
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
  }
  // A person sees the click take effect before pressing the next key.
  if (!modal && !EsperarHasta([antes] { return Pulsaciones().Boton() > antes; }, kPlazoPulsacion) && HayTraza()) {
    std::cerr << "      the click did not reach the program\n";
  }
  Asentar();
}

void RatonAlRincon() {
  MoverA(0, 0);
  Asentar();
}

std::string NombreDeTecla(int tecla, int modificadores) {
  const KeySym simbolo = Simbolo(tecla);
  const char* nombre = simbolo != NoSymbol ? XKeysymToString(simbolo) : nullptr;
  if (nombre == nullptr) return {};
  std::string teclas;
  if ((modificadores & wxMOD_SHIFT) != 0) teclas += "shift+";
  if ((modificadores & wxMOD_ALT) != 0) teclas += "alt+";
  if ((modificadores & wxMOD_CONTROL) != 0) teclas += "ctrl+";
  return teclas + nombre;
}

std::vector<std::string> NombresDeTexto(std::string_view texto) {
  std::vector<std::string> nombres;
  for (const char c : texto) {
    if (std::string n = NombreDeTecla(static_cast<unsigned char>(c), Mayuscula(c)); !n.empty()) {
      nombres.push_back(std::move(n));
    }
  }
  return nombres;
}

}  // namespace recorrido
