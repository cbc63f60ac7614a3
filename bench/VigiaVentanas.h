// What the benchmarks that watch a program from outside share: the windows the window manager keeps, found by
// their titles, mapped on the screen and drawn (a colour read in their pixels), the window with the focus, a key
// pressed as a person presses it (the X test extension), and the processor time of a process.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/types.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Escritorio.h"
#include "MedidasBanco.h"
#include "Proceso.h"

namespace banco {

inline int IgnorarErrorX(Display*, XErrorEvent*) { return 0; }

// A colour as the X server gives a pixel (0xRRGGBB) from one kept as 0x00BBGGRR (the program's colours).
constexpr unsigned long PixelDeColor(unsigned long bgr) {
  return ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

class CVigiaVentanas {
 public:
  using Reloj = std::chrono::steady_clock;

  // `pantalla` (":N"); none when it is empty (no desktop came up): the watcher is then not Listo().
  explicit CVigiaVentanas(const std::string& pantalla)
      : m_pantalla(pantalla.empty() ? nullptr : XOpenDisplay(pantalla.c_str())) {
    if (m_pantalla == nullptr) return;
    XSetErrorHandler(IgnorarErrorX);
    m_raiz = DefaultRootWindow(m_pantalla);
    m_lista = XInternAtom(m_pantalla, "_NET_CLIENT_LIST", False);
    m_activa = XInternAtom(m_pantalla, "_NET_ACTIVE_WINDOW", False);
    m_nombre = XInternAtom(m_pantalla, "_NET_WM_NAME", False);
    m_utf8 = XInternAtom(m_pantalla, "UTF8_STRING", False);
    XSelectInput(m_pantalla, m_raiz, PropertyChangeMask | SubstructureNotifyMask);
  }
  ~CVigiaVentanas() {
    if (m_pantalla != nullptr) XCloseDisplay(m_pantalla);
  }
  CVigiaVentanas(const CVigiaVentanas&) = delete;
  CVigiaVentanas& operator=(const CVigiaVentanas&) = delete;

  bool Listo() const { return m_pantalla != nullptr; }
  // The watcher's connection to the X server.
  Display* Conexion() const { return m_pantalla; }

  // Waits until a window whose title holds `titulo` is mapped and a column of its pixels (at `fraccionX` of its
  // width from the left) shows `color` (0xRRGGBB); the window, or 0 after `plazo`. The pixels are looked at again
  // every quarter of a millisecond, with no notice to wait for.
  Window Esperar(const std::string& titulo, unsigned long color, std::chrono::milliseconds plazo,
                 double fraccionX = 1.0 / 3.0) {
    const auto fin = Reloj::now() + plazo;
    while (true) {
      if (const Window w = Mostrada(titulo); w != 0) {
        while (!Muestra(w, color, fraccionX)) {
          if (Reloj::now() >= fin) return 0;
          std::this_thread::sleep_for(std::chrono::microseconds(250));
        }
        return w;
      }
      const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fin - Reloj::now()).count();
      if (resta <= 0) return 0;
      if (XPending(m_pantalla) == 0) {
        pollfd p{ConnectionNumber(m_pantalla), POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(std::min<long long>(resta, 50)));
      }
      Vaciar();
    }
  }

  // Any colour but black: a window the X server shows before its program has drawn it is black.
  static constexpr unsigned long kCualquierColor = 0xFFFFFFFFul;

  // Waits until `w` is mapped and shows `color` in the column at `fraccionX`; false after `plazo`.
  bool EsperarColor(Window w, unsigned long color, std::chrono::milliseconds plazo, double fraccionX) {
    const auto fin = Reloj::now() + plazo;
    while (!Muestra(w, color, fraccionX)) {
      if (Reloj::now() >= fin) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    return true;
  }

  // Waits until the window manager gives `w` the focus; false after `plazo`.
  bool EsperarActiva(Window w, std::chrono::milliseconds plazo) {
    const auto fin = Reloj::now() + plazo;
    while (Activa() != w) {
      if (Reloj::now() >= fin) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Vaciar();
    }
    return true;
  }

  // A key pressed and let go as a person does it, through the X server (to the window with the focus).
  void Tecla(KeySym tecla) {
    const KeyCode codigo = XKeysymToKeycode(m_pantalla, tecla);
    XTestFakeKeyEvent(m_pantalla, codigo, True, CurrentTime);
    XTestFakeKeyEvent(m_pantalla, codigo, False, CurrentTime);
    XFlush(m_pantalla);
  }

  // The mapped window whose title holds `titulo`, or 0.
  Window Mostrada(const std::string& titulo) {
    for (Window w : Clientes()) {
      if (m_vigiladas.insert(w).second) XSelectInput(m_pantalla, w, StructureNotifyMask | PropertyChangeMask);
      XWindowAttributes atributos;
      if (XGetWindowAttributes(m_pantalla, w, &atributos) == 0 || atributos.map_state != IsViewable) continue;
      if (Titulo(w).find(titulo) != std::string::npos) return w;
    }
    return 0;
  }

  // Whether a column of the window's pixels, at `fraccionX` of its width from the left, shows the colour
  // (kCualquierColor: anything but black).
  bool Muestra(Window w, unsigned long color, double fraccionX) {
    XWindowAttributes atributos;
    if (XGetWindowAttributes(m_pantalla, w, &atributos) == 0 || atributos.width < 3 || atributos.height < 1) {
      return false;
    }
    const int x = std::clamp(static_cast<int>(atributos.width * fraccionX), 0, atributos.width - 1);
    XImage* imagen = XGetImage(m_pantalla, w, x, 0, 1, static_cast<unsigned>(atributos.height), AllPlanes, ZPixmap);
    if (imagen == nullptr) return false;
    bool visto = false;
    for (int y = 0; y < atributos.height && !visto; ++y) {
      const unsigned long pixel = XGetPixel(imagen, 0, y) & 0xFFFFFF;
      visto = color == kCualquierColor ? pixel != 0 : pixel == color;
    }
    XDestroyImage(imagen);
    return visto;
  }

  // The window with the focus, as the window manager says.
  Window Activa() {
    Window w = 0;
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    if (XGetWindowProperty(m_pantalla, m_raiz, m_activa, 0, 1, False, XA_WINDOW, &tipo, &formato, &n, &resto,
                           &datos) == Success &&
        datos != nullptr && n == 1) {
      w = *reinterpret_cast<const Window*>(datos);
    }
    if (datos != nullptr) XFree(datos);
    return w;
  }

 private:
  void Vaciar() {
    while (XPending(m_pantalla) > 0) {
      XEvent evento;
      XNextEvent(m_pantalla, &evento);
    }
  }

  std::vector<Window> Clientes() {
    std::vector<Window> ventanas;
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    if (XGetWindowProperty(m_pantalla, m_raiz, m_lista, 0, 4096, False, XA_WINDOW, &tipo, &formato, &n, &resto,
                           &datos) == Success &&
        datos != nullptr) {
      const auto* w = reinterpret_cast<const Window*>(datos);
      ventanas.assign(w, w + n);
    }
    if (datos != nullptr) XFree(datos);
    return ventanas;
  }

  std::string Titulo(Window w) {
    std::string texto;
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    if (XGetWindowProperty(m_pantalla, w, m_nombre, 0, 1024, False, m_utf8, &tipo, &formato, &n, &resto, &datos) ==
            Success &&
        datos != nullptr) {
      texto.assign(reinterpret_cast<const char*>(datos), n);
    }
    if (datos != nullptr) XFree(datos);
    return texto;
  }

  Display* m_pantalla = nullptr;
  Window m_raiz = 0;
  Atom m_lista = None;
  Atom m_activa = None;
  Atom m_nombre = None;
  Atom m_utf8 = None;
  std::set<Window> m_vigiladas;
};

// Pictures of a window's pixels taken one after another (through memory the X server shares with this process when
// it offers it, else over the connection), each compared with the one before: what changed between them, and where a
// line of the last picture shows a colour. Reading the whole window at once sees every part of it, the parts a
// program draws last (its tool bar, an edit, a status text) as well as the rest.
class CFotoVentana {
 public:
  // A rectangle of the window's pixels [x0, x1) x [y0, y1); empty when x1 <= x0.
  struct SZona {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Vacia() const { return x1 <= x0 || y1 <= y0; }
    int Ancho() const { return x1 - x0; }
    int Alto() const { return y1 - y0; }
  };

  CFotoVentana(Display* pantalla, Window ventana) : m_pantalla(pantalla), m_ventana(ventana) {}
  ~CFotoVentana() { Soltar(); }
  CFotoVentana(const CFotoVentana&) = delete;
  CFotoVentana& operator=(const CFotoVentana&) = delete;

  // Takes the picture anew; false when the window cannot be read (not mapped, gone). Cambio() then says where it
  // differs from the picture before (the whole window for the first, or when the window's size changed).
  bool Tomar() {
    XWindowAttributes atributos;
    if (XGetWindowAttributes(m_pantalla, m_ventana, &atributos) == 0 || atributos.map_state != IsViewable ||
        atributos.width < 1 || atributos.height < 1) {
      return false;
    }
    if (atributos.width != m_ancho || atributos.height != m_alto) {
      Soltar();
      m_ancho = atributos.width;
      m_alto = atributos.height;
      Preparar(atributos);
      m_anterior.clear();
    }
    XImage* imagen = m_compartida != nullptr ? m_compartida : nullptr;
    if (imagen != nullptr) {
      if (!XShmGetImage(m_pantalla, m_ventana, imagen, 0, 0, AllPlanes)) return false;
    } else {
      if (m_copia != nullptr) XDestroyImage(m_copia);
      m_copia = XGetImage(m_pantalla, m_ventana, 0, 0, static_cast<unsigned>(m_ancho), static_cast<unsigned>(m_alto),
                          AllPlanes, ZPixmap);
      if (m_copia == nullptr) return false;
      imagen = m_copia;
    }
    m_imagen = imagen;
    Comparar();
    return true;
  }

  // Where the last picture differs from the one before it (empty when nothing changed).
  const SZona& Cambio() const { return m_cambio; }
  int Ancho() const { return m_ancho; }
  int Alto() const { return m_alto; }

  // The stretches [inicio, fin) of at least `minimo` pixels in a row of `color` (0xRRGGBB) of the last picture,
  // along the row at `fraccion` of the window's height (`horizontal`) or the column at `fraccion` of its width, from
  // `desde` (a fraction of the line's length) to its end. A stretch shorter than `minimo` (a letter's smoothed edge
  // of that colour) is not counted.
  std::vector<std::pair<int, int>> Tramos(unsigned long color, bool horizontal, double fraccion, double desde,
                                          int minimo) const {
    std::vector<std::pair<int, int>> tramos;
    if (m_imagen == nullptr || m_ancho < 3 || m_alto < 3) return tramos;
    const int largo = horizontal ? m_ancho : m_alto;
    const int otro = horizontal ? m_alto : m_ancho;
    const int donde = std::clamp(static_cast<int>(otro * fraccion), 0, otro - 1);
    const int inicio = std::clamp(static_cast<int>(largo * desde), 0, largo - 1);
    int abierto = -1;
    const auto cerrar = [&](int fin) {
      if (abierto >= 0 && fin - abierto >= minimo) tramos.emplace_back(abierto, fin);
      abierto = -1;
    };
    for (int i = inicio; i < largo; ++i) {
      if (Pixel(horizontal ? i : donde, horizontal ? donde : i) == color) {
        if (abierto < 0) abierto = i;
      } else {
        cerrar(i);
      }
    }
    cerrar(largo);
    return tramos;
  }

  // The pixel at (x, y) of the last picture, 0xRRGGBB.
  unsigned long Pixel(int x, int y) const { return XGetPixel(m_imagen, x, y) & 0xFFFFFF; }

 private:
  void Preparar(const XWindowAttributes& atributos) {
    if (!XShmQueryExtension(m_pantalla)) return;
    m_compartida = XShmCreateImage(m_pantalla, atributos.visual, static_cast<unsigned>(atributos.depth), ZPixmap,
                                   nullptr, &m_segmento, static_cast<unsigned>(m_ancho),
                                   static_cast<unsigned>(m_alto));
    if (m_compartida == nullptr) return;
    m_segmento.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(m_compartida->bytes_per_line) *
                                               static_cast<std::size_t>(m_compartida->height),
                              IPC_CREAT | 0600);
    void* memoria = m_segmento.shmid >= 0 ? shmat(m_segmento.shmid, nullptr, 0) : reinterpret_cast<void*>(-1);
    if (memoria == reinterpret_cast<void*>(-1)) {
      if (m_segmento.shmid >= 0) shmctl(m_segmento.shmid, IPC_RMID, nullptr);
      XDestroyImage(m_compartida);
      m_compartida = nullptr;
      return;
    }
    m_segmento.shmaddr = m_compartida->data = static_cast<char*>(memoria);
    m_segmento.readOnly = False;
    const bool unida = XShmAttach(m_pantalla, &m_segmento) != 0;
    XSync(m_pantalla, False);
    // Removed once both ends hold it: it goes with the last of them.
    shmctl(m_segmento.shmid, IPC_RMID, nullptr);
    if (!unida) {
      shmdt(m_segmento.shmaddr);
      m_compartida->data = nullptr;
      XDestroyImage(m_compartida);
      m_compartida = nullptr;
    }
  }

  void Soltar() {
    if (m_compartida != nullptr) {
      XShmDetach(m_pantalla, &m_segmento);
      XSync(m_pantalla, False);
      shmdt(m_segmento.shmaddr);
      m_compartida->data = nullptr;
      XDestroyImage(m_compartida);
      m_compartida = nullptr;
    }
    if (m_copia != nullptr) XDestroyImage(m_copia);
    m_copia = nullptr;
    m_imagen = nullptr;
  }

  // m_cambio: the rows and columns where this picture differs from the one kept before it, which it replaces.
  void Comparar() {
    const auto linea = static_cast<std::size_t>(m_imagen->bytes_per_line);
    const std::size_t total = linea * static_cast<std::size_t>(m_alto);
    const auto* ahora = reinterpret_cast<const unsigned char*>(m_imagen->data);
    m_cambio = SZona{};
    if (m_anterior.size() != total) {
      m_cambio = SZona{0, 0, m_ancho, m_alto};
      m_anterior.assign(ahora, ahora + total);
      return;
    }
    const int octetos = m_imagen->bits_per_pixel / 8;
    SZona z{m_ancho, m_alto, 0, 0};
    for (int y = 0; y < m_alto; ++y) {
      const unsigned char* a = ahora + static_cast<std::size_t>(y) * linea;
      unsigned char* b = m_anterior.data() + static_cast<std::size_t>(y) * linea;
      const std::size_t usados = static_cast<std::size_t>(m_ancho) * static_cast<std::size_t>(octetos);
      if (std::memcmp(a, b, usados) == 0) continue;
      std::size_t primero = 0;
      while (a[primero] == b[primero]) ++primero;
      std::size_t ultimo = usados - 1;
      while (a[ultimo] == b[ultimo]) --ultimo;
      z.x0 = std::min(z.x0, static_cast<int>(primero) / octetos);
      z.x1 = std::max(z.x1, static_cast<int>(ultimo) / octetos + 1);
      z.y0 = std::min(z.y0, y);
      z.y1 = y + 1;
      std::memcpy(b, a, usados);
    }
    if (z.y1 > z.y0) m_cambio = z;
  }

  Display* m_pantalla;
  Window m_ventana;
  int m_ancho = 0;
  int m_alto = 0;
  XImage* m_compartida = nullptr;
  XShmSegmentInfo m_segmento{};
  XImage* m_copia = nullptr;
  XImage* m_imagen = nullptr;
  std::vector<unsigned char> m_anterior;
  SZona m_cambio;
};

// The processor time the process has had so far (its main thread, in milliseconds): what a step costs whatever
// else the machine is doing.
inline double MilisegundosProcesador(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/schedstat");
  double nanosegundos = 0.0;
  f >> nanosegundos;
  return nanosegundos / 1e6;
}

// ---- the program started as a person starts it ----
// The program to time: KORVELIX_BANCO_PROGRAMA, or the one built beside the benchmark.
inline std::filesystem::path ProgramaDelBanco() {
  if (const char* p = std::getenv("KORVELIX_BANCO_PROGRAMA"); p != nullptr && *p != '\0') return p;
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "shell" / "korvelix";
}
// A home of its own for the program a benchmark starts, made anew under the temporary folder (`nombre` and this
// process's id): the profile of a person who asked not to see the introduction again, and an empty data folder.
inline std::filesystem::path CarpetaDelBanco(const std::string& nombre) {
  namespace fs = std::filesystem;
  const fs::path carpeta = fs::temp_directory_path() / (nombre + "_" + std::to_string(::getpid()));
  fs::remove_all(carpeta);
  fs::create_directories(carpeta / "config" / "korvelix");
  fs::create_directories(carpeta / "datos");
  std::ofstream(carpeta / "config" / "korvelix" / "KORVELIX.INI") << "[Inicio]\nIntroduccion=FALSE\n";
  return carpeta;
}
// The program's environment: its profile and its data in the home `carpeta` (CarpetaDelBanco).
inline std::map<std::string, std::string> EntornoDelBanco(const std::filesystem::path& carpeta) {
  return {{"XDG_CONFIG_HOME", (carpeta / "config").string()}, {"XDG_DATA_HOME", (carpeta / "datos").string()}};
}

// ---- a program on the benchmark's private desktop ----
// The desktop, the watcher of its windows and what a benchmark starts on it: the program timed and this same
// executable as its floor, each with its environment (the home `carpeta`, CarpetaDelBanco; the floor's with
// `variableSuelo` set, MainConSuelo). KORVELIX_BANCO_PANTALLA=<n> puts the desktop on display :n.
struct SEscritorioDelBanco {
  SEscritorioDelBanco(const std::filesystem::path& carpeta, const char* variableSuelo)
      : escritorio(carpeta / "escritorio", PantallaPedida()),
        vigia(escritorio.Listo() ? escritorio.Pantalla() : std::string()),
        programa(ProgramaDelBanco()),
        entorno(EntornoDelBanco(carpeta)),
        entornoSuelo(entorno) {
    std::error_code ec;
    yo = std::filesystem::read_symlink("/proc/self/exe", ec);
    entornoSuelo[variableSuelo] = "1";
  }

  e2e::CEscritorio escritorio;
  CVigiaVentanas vigia;
  std::filesystem::path yo;
  std::filesystem::path programa;
  std::map<std::string, std::string> entorno;
  std::map<std::string, std::string> entornoSuelo;
};

// How a process is started on the desktop: `argumentos`, the environment `entorno` with the desktop's own, its
// output and errors into `registro`.
inline e2e::SArranque ArranqueEnEscritorio(const e2e::CEscritorio& escritorio, std::vector<std::string> argumentos,
                                           std::map<std::string, std::string> entorno,
                                           const std::filesystem::path& registro) {
  for (const auto& [nombre, valor] : escritorio.Entorno()) entorno[nombre] = valor;
  e2e::SArranque arranque;
  arranque.argumentos = std::move(argumentos);
  arranque.entorno = std::move(entorno);
  arranque.salida = registro;
  arranque.errores = registro;
  return arranque;
}

// Ends a process as a person ends it (SIGTERM closes its windows) and kills it if it did not end within 5 s; the
// window manager is then given the time to forget its windows before the next start is timed.
inline void TerminarEnEscritorio(e2e::CProceso& proceso) {
  proceso.Senal(SIGTERM);
  if (!proceso.Esperar(std::chrono::seconds(5))) proceso.Matar();
  e2e::Dormir(std::chrono::milliseconds(100));
}

// The program's first start in its home, which makes the user's store: true when its window `titulo` came up
// showing `color` within 20 s; the program is ended at once (its log in `registro`).
inline bool PrimerArranque(SEscritorioDelBanco& banco, const std::string& titulo, unsigned long color,
                           const std::filesystem::path& registro) {
  e2e::CProceso proceso(ArranqueEnEscritorio(banco.escritorio, {banco.programa.string()}, banco.entorno, registro));
  const bool visto = banco.vigia.Esperar(titulo, color, std::chrono::seconds(20)) != 0;
  TerminarEnEscritorio(proceso);
  return visto;
}

// The times of a benchmark timed against its floor, a run of each at a time, and the counters of their medians:
// ms, suelo_ms and proporcion (ms over suelo_ms); cpu_ms, suelo_cpu_ms and proporcion_cpu, the same in processor
// time (which a loaded machine disturbs less). A median hides a run that is now and then much longer: min_ms and
// max_ms are the program's fastest and slowest runs, max_sobre_min their ratio, suelo_max_ms the floor's slowest.
class CTiemposConSuelo {
 public:
  // A run of the program and one of its floor, each measured with its `ms` and its `procesadorMs`.
  template <class TMedida>
  void Anotar(const TMedida& programa, const TMedida& suelo) {
    m_programaMs.push_back(programa.ms);
    m_sueloMs.push_back(suelo.ms);
    m_programaCpu.push_back(programa.procesadorMs);
    m_sueloCpu.push_back(suelo.procesadorMs);
  }
  bool Vacio() const { return m_programaMs.empty(); }

  void Contadores(benchmark::State& state) const {
    if (Vacio()) return;
    const double suelo = Mediana(m_sueloMs);
    state.counters["ms"] = Mediana(m_programaMs);
    state.counters["suelo_ms"] = suelo;
    state.counters["proporcion"] = suelo > 0.0 ? Mediana(m_programaMs) / suelo : 0.0;
    const double sueloCpu = Mediana(m_sueloCpu);
    state.counters["cpu_ms"] = Mediana(m_programaCpu);
    state.counters["suelo_cpu_ms"] = sueloCpu;
    state.counters["proporcion_cpu"] = sueloCpu > 0.0 ? Mediana(m_programaCpu) / sueloCpu : 0.0;
    const double minimo = *std::min_element(m_programaMs.begin(), m_programaMs.end());
    const double maximo = *std::max_element(m_programaMs.begin(), m_programaMs.end());
    state.counters["min_ms"] = minimo;
    state.counters["max_ms"] = maximo;
    state.counters["max_sobre_min"] = minimo > 0.0 ? maximo / minimo : 0.0;
    state.counters["suelo_max_ms"] = *std::max_element(m_sueloMs.begin(), m_sueloMs.end());
  }

 private:
  std::vector<double> m_programaMs, m_sueloMs, m_programaCpu, m_sueloCpu;
};

// The main of a benchmark that starts its floor as a process of its own from the same executable: started with
// `variableSuelo` set, the process is the floor's program (`TAplicacion`) until it is asked to end; else it runs
// the benchmarks (EjecutarBancos: 1 when one failed).
template <class TAplicacion>
int MainConSuelo(int argc, char** argv, const char* variableSuelo) {
  if (std::getenv(variableSuelo) != nullptr) {
    wxApp::SetInstance(new TAplicacion());
    return wxEntry(argc, argv);
  }
  return EjecutarBancos(argc, argv);
}

}  // namespace banco
