/*
 * Starts a private X desktop (Xvfb, then openbox) and drives it. Windows are found by walking the
 * server's window tree on one connection kept for the desktop's life; keys, clicks, the clipboard
 * and screenshots go through external X tools run with this desktop's environment. The constructor
 * stops at the first step that fails, leaving m_error set and m_bListo false, and calls that need
 * the connection then return empty or false. Each waiting method polls through EsperarHasta, every
 * 50 or 100 ms. The destructor closes the connection, then stops the manager, then the server.
 */
#include "Escritorio.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <regex.h>
#include <unistd.h>

namespace e2e {

namespace {

// While the windows are looked for, a window that goes meanwhile (a message closing) is no error: it is simply not
// found. Xlib's own handler would end the test process on it.
int SinErrorX(Display*, XErrorEvent*) { return 0; }

// Silences X errors for its scope and puts the previous handler back on destruction; not copyable,
// so that handler is restored exactly once.
class CSinErroresX {
 public:
  explicit CSinErroresX(Display* pantalla) : m_pantalla(pantalla), m_anterior(XSetErrorHandler(SinErrorX)) {}
  ~CSinErroresX() {
    // The sync comes first so that errors from requests still in flight arrive while the silent
    // handler is installed, not after it is gone.
    XSync(m_pantalla, False);
    XSetErrorHandler(m_anterior);
  }
  CSinErroresX(const CSinErroresX&) = delete;
  CSinErroresX& operator=(const CSinErroresX&) = delete;

 private:
  Display* m_pantalla;
  int (*m_anterior)(Display*, XErrorEvent*);
};

// A window property's bytes (8-bit items), or the first item of a 32-bit one; none when the window has no such
// property, or went.
std::optional<std::string> Propiedad(Display* pantalla, Window w, Atom atomo) {
  Atom tipo = None;
  int formato = 0;
  unsigned long elementos = 0;
  unsigned long resto = 0;
  unsigned char* datos = nullptr;
  // Asks for up to 65536 four-byte units from the start of the property, of any type, without
  // deleting it; a longer property comes back cut.
  const int estado = XGetWindowProperty(pantalla, w, atomo, 0, 1 << 16, False, AnyPropertyType, &tipo, &formato,
                                        &elementos, &resto, &datos);
  std::optional<std::string> valor;
  if (estado == Success && datos != nullptr && tipo != None && elementos > 0) {
    if (formato == 8) {
      valor = std::string(reinterpret_cast<const char*>(datos), elementos);
    } else if (formato == 32) {
      // Xlib hands 32-bit items back as longs in memory, so a window id in _NET_ACTIVE_WINDOW
      // comes back as its decimal string.
      valor = std::to_string(*reinterpret_cast<const unsigned long*>(datos));
    }
  }
  if (datos != nullptr) XFree(datos);
  return valor;
}

}  // namespace

// One connection to the desktop's server, and the names of the properties asked for.
struct SConsultaVentanas {
  Display* pantalla = nullptr;
  Atom nombreNet = None;
  Atom nombreWm = None;
  Atom activa = None;

  // The window's title as xdotool gives it: its _NET_WM_NAME (UTF-8), else its WM_NAME.
  std::string Nombre(Window w) const {
    // With neither property, the title is empty.
    if (auto nombre = Propiedad(pantalla, w, nombreNet)) return *nombre;
    return Propiedad(pantalla, w, nombreWm).value_or(std::string());
  }

  bool Visible(Window w) const {
    XWindowAttributes atributos{};
    // IsViewable needs the window and all its ancestors mapped, so a mapped child of an unmapped
    // parent is not visible.
    return XGetWindowAttributes(pantalla, w, &atributos) != 0 && atributos.map_state == IsViewable;
  }

  // As `xdotool search --onlyvisible --name` walks the tree: a window's children are looked at first, in the
  // server's order, then each one's own children.
  void Buscar(Window w, const regex_t& patron, std::vector<SVentana>& halladas) const {
    Window raiz = None;
    Window padre = None;
    Window* hijos = nullptr;
    unsigned int n = 0;
    // A window that went meanwhile makes XQueryTree fail (the error is silenced), and that branch
    // is simply dropped.
    if (XQueryTree(pantalla, w, &raiz, &padre, &hijos, &n) == 0) return;
    // The ids are copied before the Xlib list is freed, so no Xlib memory is held across the
    // recursion.
    const std::vector<Window> lista(hijos, hijos + n);
    if (hijos != nullptr) XFree(hijos);
    for (const Window hijo : lista) {
      if (!Visible(hijo)) continue;
      const std::string nombre = Nombre(hijo);
      // No match positions are asked for; a result of 0 means the pattern matched somewhere in the
      // title, since it is not anchored. The id is the window number in decimal.
      if (regexec(&patron, nombre.c_str(), 0, nullptr, 0) == 0) halladas.push_back({std::to_string(hijo), nombre});
    }
    // The walk goes down into every child, hidden ones too, so a visible window under a hidden
    // parent is still visited, though it fails Visible.
    for (const Window hijo : lista) Buscar(hijo, patron, halladas);
  }
};

// The display is closed before the structure holding it is freed.
void SCerrarConsulta::operator()(SConsultaVentanas* c) const {
  if (c != nullptr && c->pantalla != nullptr) XCloseDisplay(c->pantalla);
  delete c;
}

CEscritorio::CEscritorio(const std::filesystem::path& carpeta, std::optional<int> numeroPedido) : m_carpeta(carpeta) {
  std::filesystem::create_directories(m_carpeta);
  // Returns before any process is started.
  if (!HayPrograma("Xvfb") || !HayPrograma("openbox") || !HayPrograma("xdotool")) {
    m_error = "Xvfb, openbox and xdotool are needed (scripts/install-deps installs them)";
    return;
  }
  // The server writes the display number it chose on this pipe once it accepts connections.
  int tubo[2];
  if (::pipe(tubo) != 0) {
    m_error = "no pipe for the display number";
    return;
  }
  SArranque servidor;
  // Screen 0 is 1280x1024 at 24 bits, and no TCP port is opened.
  servidor.argumentos = {"Xvfb", "-displayfd", std::to_string(tubo[1]), "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp"};
  // Given a display, the server writes that number on the pipe once it accepts connections.
  if (numeroPedido) servidor.argumentos.insert(servidor.argumentos.begin() + 1, ":" + std::to_string(*numeroPedido));
  servidor.errores = m_carpeta / "xvfb.log";
  servidor.salida = m_carpeta / "xvfb.log";
  servidor.fdExtra = tubo[1];
  m_pServidor = std::make_unique<CProceso>(servidor);
  ::close(tubo[1]);
  std::string numero;
  const auto fin = std::chrono::steady_clock::now() + kPlazoEscritorio;
  // Reads one byte at a time until a newline, end of file, an error, the deadline, or a quiet 100
  // ms with the server dead. For example, "12\n" gives numero "12" and the display ":12".
  while (std::chrono::steady_clock::now() < fin) {
    pollfd p{tubo[0], POLLIN, 0};
    if (::poll(&p, 1, 100) > 0) {
      char c = 0;
      const ssize_t n = ::read(tubo[0], &c, 1);
      if (n <= 0 || c == '\n') break;
      numero += c;
    } else if (!m_pServidor->Vivo()) {
      break;
    }
  }
  ::close(tubo[0]);
  if (numero.empty()) {
    m_error = "Xvfb did not start (see " + (m_carpeta / "xvfb.log").string() + ")";
    return;
  }
  m_pantalla = ":" + numero;

  SArranque gestor;
  gestor.argumentos = {"openbox"};
  // openbox gets this desktop's DISPLAY, so it manages this server and no other.
  gestor.entorno = Entorno();
  gestor.salida = m_carpeta / "openbox.log";
  gestor.errores = m_carpeta / "openbox.log";
  m_pGestor = std::make_unique<CProceso>(gestor);
  // The window manager is there once it has put its mark on the root window.
  const bool gestorListo = EsperarHasta(
      [this] {
        // Each attempt gives xprop 5 s; "window id" appears in its output only once the property
        // is set.
        const SResultado r = Herramienta({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, std::chrono::seconds(5));
        return r.Bien() && r.salida.find("window id") != std::string::npos;
      },
      kPlazoEscritorio, std::chrono::milliseconds(100));
  if (!gestorListo) {
    m_error = "openbox did not start (see " + (m_carpeta / "openbox.log").string() + ")";
    return;
  }
  // The connection is opened only once the manager is up.
  m_pConsulta.reset(new SConsultaVentanas);
  m_pConsulta->pantalla = XOpenDisplay(m_pantalla.c_str());
  if (m_pConsulta->pantalla != nullptr) {
    m_pConsulta->nombreNet = XInternAtom(m_pConsulta->pantalla, "_NET_WM_NAME", False);
    m_pConsulta->nombreWm = XInternAtom(m_pConsulta->pantalla, "WM_NAME", False);
    m_pConsulta->activa = XInternAtom(m_pConsulta->pantalla, "_NET_ACTIVE_WINDOW", False);
  }
  if (m_pConsulta->pantalla == nullptr) {
    m_error = "no connection to the display " + m_pantalla + " to look for windows on";
    return;
  }
  // The pointer rests in a corner, over no box of any page.
  MoverRaton(0, 0);
  m_bListo = true;
}

// Connection first, while the server it talks to still runs; then the manager; then the server.
CEscritorio::~CEscritorio() {
  m_pConsulta.reset();
  m_pGestor.reset();
  m_pServidor.reset();
}

std::map<std::string, std::string> CEscritorio::Entorno() const {
  // An empty WAYLAND_DISPLAY and GDK_BACKEND=x11 keep GTK programs on this X display.
  return {{"DISPLAY", m_pantalla},
          {"WAYLAND_DISPLAY", ""},
          {"GDK_BACKEND", "x11"},
          // No accessibility bus to look for: nothing would answer on a private desktop.
          {"NO_AT_BRIDGE", "1"}};
}

SResultado CEscritorio::Herramienta(const std::vector<std::string>& argumentos,
                                    std::chrono::milliseconds plazo) const {
  return Ejecutar(argumentos, Entorno(), plazo);
}

std::vector<SVentana> CEscritorio::Ventanas(const std::string& patronTitulo) const {
  std::vector<SVentana> ventanas;
  if (!m_pConsulta || m_pConsulta->pantalla == nullptr) return ventanas;
  // The pattern as xdotool reads it: extended, letters of either case.
  regex_t patron;
  // A pattern that does not compile gives the same empty list as one that matches nothing.
  if (regcomp(&patron, patronTitulo.c_str(), REG_EXTENDED | REG_ICASE) != 0) return ventanas;
  {
    // The braces end the silence, with its sync and the handler restored, before the pattern is
    // freed.
    CSinErroresX sinErrores(m_pConsulta->pantalla);
    for (int s = 0; s < ScreenCount(m_pConsulta->pantalla); ++s) {
      m_pConsulta->Buscar(RootWindow(m_pConsulta->pantalla, s), patron, ventanas);
    }
  }
  regfree(&patron);
  return ventanas;
}

std::optional<SVentana> CEscritorio::EsperarVentana(const std::string& patronTitulo,
                                                    std::chrono::milliseconds plazo) const {
  std::optional<SVentana> hallada;
  EsperarHasta(
      [&] {
        const auto v = Ventanas(patronTitulo);
        // The first match in the walk's order is the one kept.
        if (!v.empty()) hallada = v.front();
        return hallada.has_value();
      },
      plazo, std::chrono::milliseconds(100));
  return hallada;
}

bool CEscritorio::EsperarSinVentana(const std::string& patronTitulo, std::chrono::milliseconds plazo) const {
  return EsperarHasta([&] { return Ventanas(patronTitulo).empty(); }, plazo, std::chrono::milliseconds(100));
}

bool CEscritorio::EsperarCerrada(const std::string& id, std::chrono::milliseconds plazo) const {
  return EsperarHasta(
      [&] {
        // "." needs at least one character, so only windows with a non-empty title are listed
        // here.
        for (const SVentana& visible : Ventanas(".")) {
          if (visible.id == id) return false;
        }
        return true;
      },
      plazo, std::chrono::milliseconds(100));
}

std::optional<SVentana> CEscritorio::VentanaActiva() const {
  if (!m_pConsulta || m_pConsulta->pantalla == nullptr) return std::nullopt;
  Display* pantalla = m_pConsulta->pantalla;
  CSinErroresX sinErrores(pantalla);
  // The window manager's word on the root window, as `xdotool getactivewindow` reads it.
  const std::optional<std::string> id = Propiedad(pantalla, DefaultRootWindow(pantalla), m_pConsulta->activa);
  // No property, or the id 0, means no window has the focus.
  if (!id || *id == "0") return std::nullopt;
  // The id has the same decimal form Ventanas gives, so EsperarActiva can compare the two as
  // strings.
  return SVentana{*id, m_pConsulta->Nombre(static_cast<Window>(std::stoul(*id)))};
}

bool CEscritorio::EsperarActiva(const std::string& id, std::chrono::milliseconds plazo) const {
  return EsperarHasta(
      [&] {
        const auto activa = VentanaActiva();
        return activa && activa->id == id;
      },
      plazo, std::chrono::milliseconds(50));
}

bool CEscritorio::Activar(const std::string& id) const {
  // xdotool's own result is not looked at; the answer is whether the focus arrives within
  // EsperarActiva's default 5 s.
  Herramienta({"xdotool", "windowactivate", id}, std::chrono::seconds(5));
  return EsperarActiva(id);
}

bool CEscritorio::Teclas(const std::vector<std::string>& teclas) const {
  // 40 ms between keys.
  std::vector<std::string> argumentos = {"xdotool", "key", "--delay", "40"};
  argumentos.insert(argumentos.end(), teclas.begin(), teclas.end());
  return Herramienta(argumentos).Bien();
}

bool CEscritorio::TeclaSostenida(const std::string& tecla, std::chrono::milliseconds sostenida) const {
  // For example, 1500 ms becomes "1.500000"; press, wait and release all run in one xdotool call.
  const std::string segundos = std::to_string(static_cast<double>(sostenida.count()) / 1000.0);
  return Herramienta({"xdotool", "keydown", tecla, "sleep", segundos, "keyup", tecla}).Bien();
}

bool CEscritorio::DobleClic(const std::string& id, int x, int y) const {
  // --sync waits until the pointer has reached the point; then two presses of button 1, 80 ms
  // apart.
  return Herramienta({"xdotool", "mousemove", "--window", id, "--sync", std::to_string(x), std::to_string(y), "click",
                      "--repeat", "2", "--delay", "80", "1"})
      .Bien();
}

bool CEscritorio::Clic(const std::string& id, int x, int y) const {
  const bool hecho = Herramienta({"xdotool", "mousemove", "--window", id, "--sync", std::to_string(x),
                                  std::to_string(y), "click", "1"})
                         .Bien();
  // The pointer goes back to the corner whether or not the click worked.
  MoverRaton(0, 0);
  return hecho;
}

bool CEscritorio::Escribir(const std::string& texto) const {
  // "--" keeps a text that starts with '-' from being read as an option.
  return Herramienta({"xdotool", "type", "--delay", "40", "--", texto}).Bien();
}

bool CEscritorio::MoverRaton(int x, int y) const {
  return Herramienta({"xdotool", "mousemove", std::to_string(x), std::to_string(y)}).Bien();
}

std::optional<std::string> CEscritorio::Portapapeles() const {
  const SResultado r = Herramienta({"xclip", "-o", "-selection", "clipboard"}, std::chrono::seconds(5));
  // When xclip fails (for example, nobody holds the clipboard) there is no text.
  if (!r.Bien()) return std::nullopt;
  return r.salida;
}

bool CEscritorio::VaciarPortapapeles() const {
  if (!m_pConsulta || m_pConsulta->pantalla == nullptr) return false;
  Display* x = m_pConsulta->pantalla;
  // XSync makes the server handle the change before this returns, so the next copy is checked
  // against an empty clipboard.
  XSetSelectionOwner(x, XInternAtom(x, "CLIPBOARD", False), None, CurrentTime);
  XSync(x, False);
  return true;
}

bool CEscritorio::Capturar(const std::filesystem::path& png) const {
  // ImageMagick's import saves the root window, that is, the whole screen.
  return Herramienta({"import", "-window", "root", png.string()}).Bien();
}

}  // namespace e2e
