// From Return on row 38 of the declaration index's 50 to the main window ready for a key, as a person does it: the
// program started as a person starts it (introduction turned off), on a private desktop (Xvfb and openbox), its
// store holding 50 declarations (the full store of AlmacenBanco.h, the 38th of them the family's D-100 of
// DeclaracionFamilia.h, stored as the program stores them), the index drawn and with the keyboard, the row chosen
// with the arrow key Down as a person goes down the list; Return pressed through the X server; timed until the
// window is as it stays: the page, the tool bar, the section tree, the active box's edit and the status text
// drawn. The main window's pixels are read whole again and again (banco::CFotoVentana) and the window is ready at
// their last change once they have not changed for half a second, a caret's blink aside (`ms`).
// The page's place is read in the same pictures: where the grey the page window shows around the page lies along
// five rows and three columns right of the section bar (a stretch of at least 4 pixels: not a letter's smoothed
// edge). The first picture that shows that grey on every row is the page first drawn (`primera_ms`), its last change
// the page settled (`pagina_ms`). A page drawn at one place and then moved (laid out at one width and drawn again at
// another) is a fault: the benchmark fails, naming the opening and how many times the page moved.
// What the program does in between is all of it: the index's own check that the row is still there, the index
// closed, the store checked, the row found, locked and read, the persons and the page list, the page's window made
// and its boxes and picture read and drawn, the tools, sections, edit and status bar brought up to date.
// The floor: the toolkit's own least for the same path, started the same way by this same executable: a main
// window and over it a modal dialog of the index's light yellow, whose default button Return presses (the arrow keys
// reach it too); the dialog ends and a window of the main window's size, painted the same grey, is made and drawn in
// the main window, timed the same way.
// Openings of the program and of the floor alternate (each in a process of its own, started anew), so both meet
// the same load; 15 of each, median. Counters: ms (ready for a key), pagina_ms, primera_ms, suelo_ms, proporcion
// (ms over suelo_ms), min_ms, max_ms, max_sobre_min, suelo_max_ms; cpu_ms, suelo_cpu_ms and proporcion_cpu, the
// same in the processor time of the process's main thread from the key to the window ready. The goal: ms at most
// 150. KORVELIX_BANCO_DETALLE=1 writes each change of the window (its time and rectangle) to the standard error.
// KORVELIX_BANCO_PANTALLA=<n> puts the desktop on display :n (else any free one); KORVELIX_BANCO_PROGRAMA=<path>
// times another build's program (its tables and pictures beside it, as in a build tree) with this same benchmark.
// Bibliotecas: korvelix_e2e_soporte korvelix_wx korvelix_shell ximardol_recalculo ximardol_declaracion_ejemplo
// Bibliotecas: korvelix_income -lX11 -lXtst -lXext
#include <X11/keysym.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AlmacenBanco.h"
#include "Escritorio.h"
#include "MedidasBanco.h"
#include "Proceso.h"
#include "VigiaVentanas.h"
#include "framework/BaseDatos.h"
#include "framework/Prog32DocReglas.h"
#include "shell/AlmacenDeclaraciones.h"
#include "shell/DlgIndiceDeclaraciones.h"

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;
using banco::CVigiaVentanas;

constexpr const char* kVariableSuelo = "KORVELIX_BANCO_SUELO_ABRIR";
constexpr const char* kTituloPrincipalSuelo = "Ventana principal del banco";
constexpr const char* kTituloIndiceSuelo = "Indice del banco";
constexpr const char* kTituloPrincipal = "Korvelix";
constexpr const char* kTituloIndice = "ndice de Declaraciones";
constexpr int kAperturas = 15;
// The row Return is pressed on, of the store's 50 (the family's declaration is stored there).
constexpr int kFilaElegida = 38;
// The index's light yellow (drawn: the index is up) and the grey the page window shows around the page.
constexpr unsigned long kAmarilloCeldas = banco::PixelDeColor(shell::kFondoCeldasIndice);
constexpr unsigned long kGrisFueraDePagina = 0xC0C0C0;
// Where the page's place is read in the main window: rows (fractions of its height) from kDesdeX of its width (the
// section bar at the left is no part of the page), and columns (fractions of its width) from kDesdeY of its height
// (below the tool bar); stretches of the grey of at least kTramoMinimo pixels.
constexpr double kFilasLugar[] = {0.35, 0.5, 0.65, 0.8, 0.9};
constexpr double kColumnasLugar[] = {0.6, 0.8, 0.99};
constexpr double kDesdeX = 0.4;
constexpr double kDesdeY = 0.15;
constexpr int kTramoMinimo = 4;
// The window (and the page in it) is settled once its pixels have not changed for this long, but for a change no
// wider than kAnchoCursor and no taller than kAltoCursor pixels: the active box's caret blinking.
constexpr auto kQuieta = std::chrono::milliseconds(500);
constexpr int kAnchoCursor = 3;
constexpr int kAltoCursor = 40;

wxColour ColorWx(unsigned long pixel) { return wxColour((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF); }

// The floor: a main window, a modal dialog of the index's yellow over it that Return ends, then a window of the
// page's grey made in the main window.
class CAplicacionSuelo : public wxApp {
 public:
  bool OnInit() override {
    m_pPrincipal = new wxFrame(nullptr, wxID_ANY, kTituloPrincipalSuelo);
    m_pPrincipal->Maximize();
    m_pPrincipal->Show();
    CallAfter([this] {
      {
        wxDialog dialogo(m_pPrincipal, wxID_ANY, kTituloIndiceSuelo, wxDefaultPosition, wxSize(560, 420));
        // The dialog's only child fills it: the yellow ground, which holds the button.
        auto* fondo = new wxPanel(&dialogo);
        fondo->SetBackgroundColour(ColorWx(kAmarilloCeldas));
        auto* boton = new wxButton(fondo, wxID_OK, "Seleccionar", wxPoint(440, 360));
        boton->SetDefault();
        boton->SetFocus();
        dialogo.CentreOnParent();
        dialogo.ShowModal();
      }
      auto* pagina = new wxWindow(m_pPrincipal, wxID_ANY, wxPoint(0, 0), m_pPrincipal->GetClientSize());
      pagina->SetBackgroundColour(ColorWx(kGrisFueraDePagina));
      pagina->Bind(wxEVT_PAINT, [pagina](wxPaintEvent&) {
        wxPaintDC dc(pagina);
        dc.Clear();
      });
      pagina->Show();
    });
    return true;
  }

 private:
  wxFrame* m_pPrincipal = nullptr;
};

struct SApertura {
  double ms = 0.0;            // from Return to the window ready for a key: its pixels as they stay
  double procesadorMs = 0.0;  // of it, the process's own processor time
  double paginaMs = 0.0;      // from Return to the page settled (its place in the window as it stays)
  double primeraMs = 0.0;     // from Return to the page first drawn
  int movida = 0;             // how many times the page's place changed after it was first drawn
  std::string cambio;         // the first change, as the lines read show it
};

// The page's place in the main window as its pixels show it: the grey's stretches along each row and column.
using LugarPagina = std::vector<std::vector<std::pair<int, int>>>;

LugarPagina LeerLugar(const banco::CFotoVentana& foto) {
  LugarPagina lugar;
  for (const double fila : kFilasLugar) {
    lugar.push_back(foto.Tramos(kGrisFueraDePagina, true, fila, kDesdeX, kTramoMinimo));
  }
  for (const double columna : kColumnasLugar) {
    lugar.push_back(foto.Tramos(kGrisFueraDePagina, false, columna, kDesdeY, kTramoMinimo));
  }
  return lugar;
}

// The lines whose grey changed from `antes` to `despues`: which line, and its stretches before and after.
std::string DescribirCambio(const LugarPagina& antes, const LugarPagina& despues) {
  const auto tramos = [](const std::vector<std::pair<int, int>>& linea) {
    std::string texto;
    for (const auto& [inicio, fin] : linea) texto += " " + std::to_string(inicio) + "-" + std::to_string(fin);
    return texto.empty() ? std::string(" none") : texto;
  };
  std::string texto;
  for (std::size_t i = 0; i < antes.size() && i < despues.size(); ++i) {
    if (antes[i] == despues[i]) continue;
    const bool fila = i < std::size(kFilasLugar);
    texto += std::string(fila ? " row " : " column ") + std::to_string(i % std::size(kFilasLugar) + 1) + ":" +
             tramos(antes[i]) + " ->" + tramos(despues[i]) + ";";
  }
  return texto;
}

// The page is drawn when every row shows its grey: a window is put on the screen a part at a time, and a picture
// taken meanwhile has the grey in its upper rows and not yet in the lower ones.
bool HayPagina(const LugarPagina& lugar) {
  return std::all_of(lugar.begin(), lugar.begin() + std::size(kFilasLugar),
                     [](const auto& tramos) { return !tramos.empty(); });
}

// A change no wider than a caret and no taller than a line of text: the active box's caret blinking.
bool EsCursor(const banco::CFotoVentana::SZona& zona) {
  return zona.Ancho() <= kAnchoCursor && zona.Alto() <= kAltoCursor;
}

// From Return (at `inicio`, the picture `foto` taken just before it) until the page is drawn and the window's pixels
// have not changed for kQuieta but for the caret's blink: the opening, or none after `plazo`. The window is ready for
// a key at its last change, the page settled at the last change of its place; the process's processor time is read
// at each change. KORVELIX_BANCO_DETALLE=1 writes every change (its time and rectangle) to the standard error.
std::optional<SApertura> EsperarVentanaLista(banco::CFotoVentana& foto, pid_t pid, Reloj::time_point inicio,
                                             double procesadorAntes, std::chrono::milliseconds plazo) {
  const auto desde = [&](Reloj::time_point t) { return std::chrono::duration<double, std::milli>(t - inicio).count(); };
  const bool contar = std::getenv("KORVELIX_BANCO_DETALLE") != nullptr;
  std::optional<SApertura> apertura;
  LugarPagina ultimo;
  Reloj::time_point cambioPagina;
  Reloj::time_point cambioVentana = inicio;
  double listaMs = 0.0;
  double procesadorLista = 0.0;
  while (true) {
    const bool tomada = foto.Tomar();
    const auto ahora = Reloj::now();
    if (tomada && !foto.Cambio().Vacia() && !EsCursor(foto.Cambio())) {
      cambioVentana = ahora;
      listaMs = desde(ahora);
      procesadorLista = banco::MilisegundosProcesador(pid) - procesadorAntes;
      if (contar) {
        const auto& z = foto.Cambio();
        std::fprintf(stderr, "%8.1f ms  %dx%d at %d,%d\n", listaMs, z.Ancho(), z.Alto(), z.x0, z.y0);
      }
    }
    LugarPagina lugar = tomada ? LeerLugar(foto) : LugarPagina{};
    if (!apertura) {
      if (HayPagina(lugar)) {
        apertura = SApertura{};
        apertura->primeraMs = apertura->paginaMs = desde(ahora);
        ultimo = std::move(lugar);
        cambioPagina = ahora;
      }
    } else if (lugar != ultimo) {
      if (apertura->movida == 0) apertura->cambio = DescribirCambio(ultimo, lugar);
      apertura->paginaMs = desde(ahora);
      ++apertura->movida;
      ultimo = std::move(lugar);
      cambioPagina = ahora;
    }
    if (apertura && ahora - cambioPagina >= kQuieta && ahora - cambioVentana >= kQuieta) {
      apertura->ms = listaMs;
      apertura->procesadorMs = procesadorLista;
      return apertura;
    }
    if (ahora - inicio >= plazo) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  }
}

// Starts a process on the desktop, waits for its index drawn and with the keyboard, goes down to row kFilaElegida,
// presses Return and times it until its main window is ready for a key (EsperarVentanaLista); the process is
// then ended as a person ends it (SIGTERM) and, if it does not end, killed. None when something did not come within
// 20 s (the reason in `problema`).
std::optional<SApertura> Abrir(banco::SEscritorioDelBanco& puesto, const std::vector<std::string>& argumentos,
                               const std::map<std::string, std::string>& entorno, const std::string& indice,
                               const std::string& principal, const fs::path& registro, std::string& problema) {
  const e2e::CEscritorio& escritorio = puesto.escritorio;
  CVigiaVentanas& vigia = puesto.vigia;
  e2e::CProceso proceso(banco::ArranqueEnEscritorio(escritorio, argumentos, entorno, registro));
  std::optional<SApertura> medida;
  const Window ventanaIndice = vigia.Esperar(indice, kAmarilloCeldas, std::chrono::seconds(20));
  if (ventanaIndice == 0 || !vigia.EsperarActiva(ventanaIndice, std::chrono::seconds(20))) {
    problema = "the index did not come up with the keyboard";
  } else {
    // A person looks at the index, goes down the list to the row and looks again before pressing the key:
    // whatever the program still does after drawing the index (the rest of the start) and the row is over.
    e2e::Dormir(std::chrono::milliseconds(500));
    for (int fila = 1; fila < kFilaElegida; ++fila) {
      vigia.Tecla(XK_Down);
      e2e::Dormir(std::chrono::milliseconds(10));
    }
    e2e::Dormir(std::chrono::milliseconds(500));
    const Window ventanaPrincipal = vigia.Mostrada(principal);
    if (ventanaPrincipal == 0) {
      problema = "the main window is not on the screen";
    } else {
      banco::CFotoVentana foto(vigia.Conexion(), ventanaPrincipal);
      foto.Tomar();
      const double procesadorAntes = banco::MilisegundosProcesador(proceso.Pid());
      const auto inicio = Reloj::now();
      vigia.Tecla(XK_Return);
      medida = EsperarVentanaLista(foto, proceso.Pid(), inicio, procesadorAntes, std::chrono::seconds(20));
      if (!medida) problema = "the first page was not drawn and the window settled within 20 s of Return";
    }
  }
  // What the screen showed is kept beside the logs, and the folder with them.
  if (!medida && escritorio.Capturar(registro.parent_path() / "fallo.png")) {
    problema += " (the screen: " + (registro.parent_path() / "fallo.png").string() + ")";
  }
  banco::TerminarEnEscritorio(proceso);
  return medida;
}

// The full store of the benchmarks, its declaration of row kFilaElegida the family's (the index lists them in the
// order of their names); LlenarAlmacen stores them as the program does.
std::vector<shell::SDeclaracionAlmacen> DeclaracionesConFamilia() {
  std::vector<shell::SDeclaracionAlmacen> declaraciones = banco::DeclaracionesAlmacenLleno();
  if (declaraciones.size() < kFilaElegida) return {};
  shell::SDeclaracionAlmacen& fila = declaraciones[kFilaElegida - 1];
  fila = banco::DeclaracionFamiliaD100(fila.clave);
  return declaraciones;
}

void BM_AbrirDesdeIndiceAlmacenLleno(benchmark::State& state) {
  const fs::path carpeta = banco::CarpetaDelBanco("korvelix_bench_abrir");
  {
    banco::SEscritorioDelBanco puesto(carpeta, kVariableSuelo);
    if (!puesto.escritorio.Listo()) {
      state.SkipWithError(puesto.escritorio.Error().c_str());
      return;
    }
    std::string problema;
    const auto abrirPrograma = [&] {
      return Abrir(puesto, {puesto.programa.string()}, puesto.entorno, kTituloIndice, kTituloPrincipal,
                   carpeta / "korvelix.log", problema);
    };
    const auto abrirSuelo = [&] {
      return Abrir(puesto, {puesto.yo.string()}, puesto.entornoSuelo, kTituloIndiceSuelo, kTituloPrincipalSuelo,
                   carpeta / "suelo.log", problema);
    };
    // A first start makes the user's store (the empty index is left at once); then it is filled.
    if (!banco::PrimerArranque(puesto, kTituloIndice, kAmarilloCeldas, carpeta / "korvelix.log")) {
      state.SkipWithError("the index did not come up at the first start (see the logs in the temporary folder)");
      return;
    }
    if (!banco::LlenarAlmacen(carpeta / "datos" / "korvelix" / "red", DeclaracionesConFamilia())) {
      state.SkipWithError("the user's store was not filled with 50 declarations");
      return;
    }
    // Neither first opening is timed (the files come into the cache).
    if (!abrirPrograma() || !abrirSuelo()) {
      state.SkipWithError(problema.c_str());
      return;
    }
    banco::CTiemposConSuelo tiempos;
    std::vector<double> primeras, paginas;
    std::string movidas;
    int apertura = 0;
    for (auto _ : state) {
      ++apertura;
      const auto suelo = abrirSuelo();
      const auto abierta = suelo ? abrirPrograma() : std::nullopt;
      if (!suelo || !abierta) {
        state.SkipWithError(problema.c_str());
        break;
      }
      tiempos.Anotar(*abierta, *suelo);
      primeras.push_back(abierta->primeraMs);
      paginas.push_back(abierta->paginaMs);
      if (abierta->movida > 0) {
        movidas += " opening " + std::to_string(apertura) + ": moved " + std::to_string(abierta->movida) +
                   " time(s), first drawn at " + std::to_string(abierta->primeraMs) + " ms, settled at " +
                   std::to_string(abierta->paginaMs) + " ms, first the grey's stretches" + abierta->cambio;
      }
      state.SetIterationTime(abierta->ms / 1000.0);
    }
    if (!tiempos.Vacio()) {
      tiempos.Contadores(state);
      state.counters["primera_ms"] = banco::Mediana(primeras);
      state.counters["pagina_ms"] = banco::Mediana(paginas);
    }
    if (!movidas.empty()) {
      problema = "the page was drawn at one place and then moved:" + movidas;
      state.SkipWithError(problema.c_str());
    }
  }
  std::error_code ec;
  if (!fs::exists(carpeta / "fallo.png", ec)) fs::remove_all(carpeta, ec);
}
BENCHMARK(BM_AbrirDesdeIndiceAlmacenLleno)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(banco::Vueltas(kAperturas));

}  // namespace

int main(int argc, char** argv) {
  // The benchmarks; or, started by them, their floor until it is asked to end.
  return banco::MainConSuelo<CAplicacionSuelo>(argc, argv, kVariableSuelo);
}
