#include "framework/TeclasEnOrden.h"

#include <dlfcn.h>
#include <glib-object.h>
#include <glib.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace marco {

namespace {

// The kinds of the display's events held (the toolkit's own numbers for them).
constexpr int kNativoPulsacion = 4;         // a button pressed
constexpr int kNativoDoblePulsacion = 5;    // its second press, quickly after the first
constexpr int kNativoTriplePulsacion = 6;   // its third
constexpr int kNativoSuelta = 7;            // a button let go
constexpr int kNativoTecla = 8;             // a key pressed
constexpr int kNativoSueltaTecla = 9;       // a key let go

// The toolkit's functions the filter uses, reached through its libraries, loaded (nothing on another display system).
struct SFuncionesPantalla {
  void* (*eventoActual)() = nullptr;                                // gtk_get_current_event
  void (*liberar)(void*) = nullptr;                                 // gdk_event_free
  int (*tipo)(const void*) = nullptr;                               // gdk_event_get_event_type
  std::uint32_t (*tiempo)(const void*) = nullptr;                   // gdk_event_get_time
  int (*tecla)(const void*, unsigned*) = nullptr;                   // gdk_event_get_keyval
  int (*codigo)(const void*, std::uint16_t*) = nullptr;             // gdk_event_get_keycode
  int (*boton)(const void*, unsigned*) = nullptr;                   // gdk_event_get_button
  int (*estado)(const void*, unsigned*) = nullptr;                  // gdk_event_get_state
  int (*coordenadas)(const void*, double*, double*) = nullptr;      // gdk_event_get_coords
  void* (*ventanaEvento)(const void*) = nullptr;                    // gdk_event_get_window
  void (*despachar)(void*) = nullptr;                               // gtk_main_do_event
  void* (*ventanaWidget)(void*) = nullptr;                          // gtk_widget_get_window
  int (*destruida)(void*) = nullptr;                                // gdk_window_is_destroyed
  int (*activa)(void*) = nullptr;                                   // gtk_window_is_active
  bool completas = false;
};

template <typename F>
void Cargar(F& funcion, const char* nombre) {
  funcion = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, nombre));
}

const SFuncionesPantalla& Pantalla() {
  static const SFuncionesPantalla f = [] {
    SFuncionesPantalla r;
    Cargar(r.eventoActual, "gtk_get_current_event");
    Cargar(r.liberar, "gdk_event_free");
    Cargar(r.tipo, "gdk_event_get_event_type");
    Cargar(r.tiempo, "gdk_event_get_time");
    Cargar(r.tecla, "gdk_event_get_keyval");
    Cargar(r.codigo, "gdk_event_get_keycode");
    Cargar(r.boton, "gdk_event_get_button");
    Cargar(r.estado, "gdk_event_get_state");
    Cargar(r.coordenadas, "gdk_event_get_coords");
    Cargar(r.ventanaEvento, "gdk_event_get_window");
    Cargar(r.despachar, "gtk_main_do_event");
    Cargar(r.ventanaWidget, "gtk_widget_get_window");
    Cargar(r.destruida, "gdk_window_is_destroyed");
    Cargar(r.activa, "gtk_window_is_active");
    r.completas = r.eventoActual != nullptr && r.liberar != nullptr && r.tipo != nullptr && r.tiempo != nullptr &&
                  r.tecla != nullptr && r.codigo != nullptr && r.boton != nullptr && r.estado != nullptr &&
                  r.coordenadas != nullptr && r.ventanaEvento != nullptr && r.despachar != nullptr &&
                  r.ventanaWidget != nullptr && r.destruida != nullptr && r.activa != nullptr;
    return r;
  }();
  return f;
}

// The head every event of the display starts with: its kind and the window it was sent to (which the toolkit's
// events keep as their second member, and give no way to change).
struct SCabeceraNativa {
  int tipo;
  void* ventana;
};

// The kind of the display's event whose first event of the toolkit's is `tipo`; -1 for the events not held.
int NativoDe(wxEventType tipo) {
  // A key press makes its hook event first, then its key-down and its character.
  if (tipo == wxEVT_CHAR_HOOK || tipo == wxEVT_KEY_DOWN || tipo == wxEVT_CHAR) return kNativoTecla;
  if (tipo == wxEVT_KEY_UP) return kNativoSueltaTecla;
  if (tipo == wxEVT_LEFT_DOWN || tipo == wxEVT_RIGHT_DOWN || tipo == wxEVT_MIDDLE_DOWN || tipo == wxEVT_AUX1_DOWN ||
      tipo == wxEVT_AUX2_DOWN) {
    return kNativoPulsacion;
  }
  if (tipo == wxEVT_LEFT_DCLICK || tipo == wxEVT_RIGHT_DCLICK || tipo == wxEVT_MIDDLE_DCLICK ||
      tipo == wxEVT_AUX1_DCLICK || tipo == wxEVT_AUX2_DCLICK) {
    return kNativoDoblePulsacion;
  }
  if (tipo == wxEVT_LEFT_UP || tipo == wxEVT_RIGHT_UP || tipo == wxEVT_MIDDLE_UP || tipo == wxEVT_AUX1_UP ||
      tipo == wxEVT_AUX2_UP) {
    return kNativoSuelta;
  }
  return -1;
}

bool Corresponde(int esperado, int nativo) {
  if (esperado == kNativoDoblePulsacion) return nativo == kNativoDoblePulsacion || nativo == kNativoTriplePulsacion;
  return esperado == nativo;
}

// The window of the display the keyboard is in now: that of the frame or dialog of the window with the focus.
void* VentanaDelTeclado() {
  wxWindow* foco = wxWindow::FindFocus();
  wxWindow* marco = foco != nullptr ? wxGetTopLevelParent(foco) : nullptr;
  if (marco == nullptr || marco->GetHandle() == nullptr) return nullptr;
  return Pantalla().ventanaWidget(marco->GetHandle());
}

// The frame or dialog that is to hold the keyboard: the newest dialog running its own loop, else the frame of the
// window with the focus, else the program's main window.
wxTopLevelWindow* VentanaQueDebeTenerElTeclado() {
  for (wxWindowList::compatibility_iterator nodo = wxTopLevelWindows.GetLast(); nodo; nodo = nodo->GetPrevious()) {
    auto* dialogo = dynamic_cast<wxDialog*>(nodo->GetData());
    if (dialogo != nullptr && dialogo->IsShown() && dialogo->IsModal()) return dialogo;
  }
  wxWindow* foco = wxWindow::FindFocus();
  if (auto* marco = dynamic_cast<wxTopLevelWindow*>(foco != nullptr ? wxGetTopLevelParent(foco) : nullptr)) {
    return marco;
  }
  return wxTheApp != nullptr ? dynamic_cast<wxTopLevelWindow*>(wxTheApp->GetTopWindow()) : nullptr;
}

}  // namespace

void CTeclasEnOrden::SSoltarEvento::operator()(void* evento) const {
  if (evento != nullptr) Pantalla().liberar(evento);
}

CTeclasEnOrden::CTeclasEnOrden() { wxEvtHandler::AddFilter(this); }

CTeclasEnOrden::~CTeclasEnOrden() {
  wxEvtHandler::RemoveFilter(this);
  if (m_nFuente != 0) g_source_remove(m_nFuente);
}

CTeclasEnOrden::SFirma CTeclasEnOrden::FirmaDe(const void* evento) {
  const SFuncionesPantalla& f = Pantalla();
  SFirma firma;
  firma.tipo = f.tipo(evento);
  firma.tiempo = f.tiempo(evento);
  std::uint16_t codigo = 0;
  if (f.codigo(evento, &codigo) != 0) firma.codigo = codigo;
  f.tecla(evento, &firma.tecla);
  f.boton(evento, &firma.boton);
  f.estado(evento, &firma.estado);
  f.coordenadas(evento, &firma.x, &firma.y);
  return firma;
}

int CTeclasEnOrden::FilterEvent(wxEvent& evento) {
  const int esperado = NativoDe(evento.GetEventType());
  if (esperado < 0) return Event_Skip;
  const SFuncionesPantalla& f = Pantalla();
  if (!f.completas) return Event_Skip;
  // The display's event being handled: none for an event the program made itself outside one.
  PEventoNativo actual(f.eventoActual());
  if (!actual || !Corresponde(esperado, f.tipo(actual.get()))) return Event_Skip;
  // The toolkit's other events of one already judged, and those the program makes while handling it, go their way.
  const SFirma firma = FirmaDe(actual.get());
  if (firma == m_ultima) return Event_Skip;
  m_ultima = firma;
  if (m_cola.empty() && (wxTheApp == nullptr || !wxTheApp->HasPendingEvents())) return Event_Skip;
  m_cola.push_back(std::move(actual));
  ++m_nRetenidasEnTotal;
  PedirEntrega();
  return Event_Processed;
}

void CTeclasEnOrden::PedirEntrega(int milisegundos) {
  if (m_nFuente != 0 && milisegundos == 0) return;
  if (m_nFuente != 0) g_source_remove(m_nFuente);
  // At the idle time the toolkit runs what was left for later at, after every event of the display waiting.
  m_nFuente = milisegundos > 0 ? g_timeout_add_full(G_PRIORITY_LOW, static_cast<unsigned>(milisegundos),
                                                    reinterpret_cast<GSourceFunc>(&CTeclasEnOrden::Entregar), this,
                                                    nullptr)
                               : g_idle_add_full(G_PRIORITY_LOW, reinterpret_cast<GSourceFunc>(&CTeclasEnOrden::Entregar),
                                                 this, nullptr);
}

bool CTeclasEnOrden::EsperarVentanaActiva() {
  wxTopLevelWindow* ventana = VentanaQueDebeTenerElTeclado();
  if (ventana == nullptr || ventana->GetHandle() == nullptr || Pantalla().activa(ventana->GetHandle()) != 0) {
    m_esperada = nullptr;
    return false;
  }
  // A window that never gets the keyboard (a display with no window manager may give it none) is waited for once.
  if (ventana == m_sinTeclado.get()) return false;
  const auto ahora = std::chrono::steady_clock::now();
  if (ventana != m_esperada.get()) {
    m_esperada = ventana;
    m_esperaDesde = ahora;
  }
  if (ahora - m_esperaDesde < kEsperaVentanaActiva) return true;
  m_sinTeclado = ventana;
  m_esperada = nullptr;
  return false;
}

int CTeclasEnOrden::Entregar(void* yo) {
  auto* teclas = static_cast<CTeclasEnOrden*>(yo);
  teclas->m_nFuente = 0;
  teclas->EntregarSiguiente();
  return G_SOURCE_REMOVE;
}

void CTeclasEnOrden::EntregarSiguiente() {
  if (m_cola.empty()) return;
  // The next turn is asked for first: a dialog that what runs now opens takes the held events in the loop it runs,
  // and once that loop ends, the rest go on from here.
  PedirEntrega();
  // What was left for later runs first, as it would have run before an event sent after it; the held event waits
  // for the next turn (what ran may have left more for later).
  if (wxTheApp != nullptr && wxTheApp->HasPendingEvents()) {
    wxTheApp->ProcessPendingEvents();
    return;
  }
  // A dialog just opened, or the frame a dialog just gave the keyboard back to, is not yet the window that has it:
  // what its windows do on taking the keyboard (a field's text selected, the page's box given the focus again) is
  // still to come from the display, and would come after keys handed on now. The held input waits for it.
  if (EsperarVentanaActiva()) {
    PedirEntrega(kPasoEsperaVentana);
    return;
  }
  PEventoNativo evento = std::move(m_cola.front());
  m_cola.pop_front();
  Reenviar(std::move(evento));
}

void CTeclasEnOrden::Reenviar(PEventoNativo evento) {
  const SFuncionesPantalla& f = Pantalla();
  const int tipo = f.tipo(evento.get());
  if (tipo == kNativoTecla || tipo == kNativoSueltaTecla) {
    // A key goes to the window the keyboard is in now (the dialog a key before it opened, the frame a key before it
    // went back to), never to a window gone since it was typed.
    void* destino = VentanaDelTeclado();
    auto* cabecera = static_cast<SCabeceraNativa*>(evento.get());
    if (destino != nullptr && destino != cabecera->ventana && f.destruida(destino) == 0) {
      g_object_ref(destino);
      if (cabecera->ventana != nullptr) g_object_unref(cabecera->ventana);
      cabecera->ventana = destino;
    }
  }
  m_ultima = FirmaDe(evento.get());
  f.despachar(evento.get());
}

}  // namespace marco
