// From starting the program to the declaration index on the screen, as a person starts it (its introduction turned
// off in the profile, as after "No volver a mostrar"), on a private desktop (Xvfb and openbox); the floor is the
// toolkit's own empty window, started the same way by this same executable. Each start is timed from the fork to
// the moment the window (index or empty window) is drawn on the screen: the window manager has it mapped, watched
// through the X server's own notices, and its first paint is on the screen, seen in its pixels (the index's list
// shows the light yellow of its cells; the empty window is given the same colour as its background). A window is
// mapped some time before the toolkit paints it, and a person waits for what is drawn. Starts of the program and
// of the floor alternate, so both meet the same load.
// Counters: ms (median start of the program), suelo_ms (median start of the empty window), proporcion (ms over
// suelo_ms; the goal is at most 2); cpu_ms, suelo_cpu_ms and proporcion_cpu, the same in the processor time of the
// process's main thread until its window was on the screen (less disturbed by a loaded machine). A start that is
// now and then much longer hides behind a median: min_ms and max_ms are the program's fastest and slowest of the 20
// starts, max_sobre_min their ratio (the goal: at most 1.5), suelo_max_ms the empty window's slowest.
// BM_ArranqueHastaIndice starts with the store the first start makes (empty); BM_ArranqueHastaIndiceAlmacenLleno
// with a full store: after the first start, 50 declarations are written into the user's store through the program's
// own functions (shell::CAlmacenDeclaraciones::Guardar), and the index lists the 50.
// KORVELIX_BANCO_DETALLE=1 writes each start's times to the standard error. KORVELIX_BANCO_PANTALLA=<n> puts the
// desktop on display :n (else any free one); KORVELIX_BANCO_PROGRAMA=<path> times another build's program with this
// same benchmark.
// Bibliotecas: korvelix_e2e_soporte korvelix_wx korvelix_shell korvelix_income ximardol_declaracion_ejemplo
// Bibliotecas: -lX11 -lXtst
#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AlmacenBanco.h"
#include "Escritorio.h"
#include "MedidasBanco.h"
#include "Proceso.h"
#include "VigiaVentanas.h"
#include "framework/BaseDatos.h"
#include "shell/AlmacenDeclaraciones.h"
#include "shell/DlgIndiceDeclaraciones.h"

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

constexpr const char* kVariableVentanaVacia = "KORVELIX_BANCO_VENTANA_VACIA";
constexpr const char* kTituloVentanaVacia = "Ventana vacia del banco";
constexpr const char* kTituloIndice = "ndice de Declaraciones";
constexpr int kArranques = 20;
// The light yellow of the index's cells (as the X server gives a pixel: 0xRRGGBB), which the empty window takes as
// its background.
constexpr unsigned long kAmarilloCeldas = banco::PixelDeColor(shell::kFondoCeldasIndice);

// The floor: the toolkit's own empty frame, shown at once.
class CAplicacionVacia : public wxApp {
 public:
  bool OnInit() override {
    auto* marco = new wxFrame(nullptr, wxID_ANY, kTituloVentanaVacia);
    marco->SetBackgroundColour(wxColour((kAmarilloCeldas >> 16) & 0xFF, (kAmarilloCeldas >> 8) & 0xFF,
                                        kAmarilloCeldas & 0xFF));
    marco->Show();
    return true;
  }
};

using banco::CVigiaVentanas;
using banco::MilisegundosProcesador;

struct SArranque {
  double ms = 0.0;          // from the fork to the window on the screen
  double procesadorMs = 0.0;  // of it, the process's own processor time
};

// Starts a process on the desktop and times it until its window is on the screen; it is then ended as a person
// ends it (SIGTERM closes the program's windows) and, if it does not end, killed. None when the window never came.
std::optional<SArranque> Arrancar(banco::SEscritorioDelBanco& puesto, const std::vector<std::string>& argumentos,
                                  const std::map<std::string, std::string>& entorno, const std::string& titulo,
                                  const fs::path& registro) {
  const e2e::SArranque arranque = banco::ArranqueEnEscritorio(puesto.escritorio, argumentos, entorno, registro);
  const auto inicio = Reloj::now();
  e2e::CProceso proceso(arranque);
  const bool visto = puesto.vigia.Esperar(titulo, kAmarilloCeldas, std::chrono::seconds(20)) != 0;
  SArranque medida;
  medida.ms = std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
  medida.procesadorMs = MilisegundosProcesador(proceso.Pid());
  banco::TerminarEnEscritorio(proceso);
  if (!visto) return std::nullopt;
  return medida;
}

void ArranqueHastaIndice(benchmark::State& state, bool almacenLleno) {
  const fs::path carpeta = banco::CarpetaDelBanco("korvelix_bench_arranque");
  {
    banco::SEscritorioDelBanco puesto(carpeta, kVariableVentanaVacia);
    if (!puesto.escritorio.Listo()) {
      state.SkipWithError(puesto.escritorio.Error().c_str());
      return;
    }
    const auto arrancarPrograma = [&] {
      return Arrancar(puesto, {puesto.programa.string()}, puesto.entorno, kTituloIndice, carpeta / "korvelix.log");
    };
    const auto arrancarVacia = [&] {
      return Arrancar(puesto, {puesto.yo.string()}, puesto.entornoSuelo, kTituloVentanaVacia, carpeta / "vacia.log");
    };
    // The first start makes the user's store; neither first start is timed (the files come into the cache).
    if (!puesto.vigia.Listo() || !arrancarPrograma() || !arrancarVacia()) {
      state.SkipWithError("the index or the empty window did not come up (see the logs in the temporary folder)");
      return;
    }
    if (almacenLleno) {
      if (!banco::LlenarAlmacen(carpeta / "datos" / "korvelix" / "red", banco::DeclaracionesAlmacenLleno())) {
        state.SkipWithError("the user's store was not filled with 50 declarations");
        return;
      }
      // The full store's files come into the cache, as the empty store's did.
      if (!arrancarPrograma()) {
        state.SkipWithError("the index did not come up over the full store");
        return;
      }
    }
    banco::CTiemposConSuelo tiempos;
    const bool detalle = std::getenv("KORVELIX_BANCO_DETALLE") != nullptr;
    int arranque = 0;
    for (auto _ : state) {
      const auto vacia = arrancarVacia();
      const auto indice = arrancarPrograma();
      if (!vacia || !indice) {
        state.SkipWithError("a start did not show its window within 20 s");
        break;
      }
      tiempos.Anotar(*indice, *vacia);
      if (detalle) {
        std::fprintf(stderr, "start %2d: %7.1f ms (%6.1f ms processor); empty window %7.1f ms (%6.1f)\n", ++arranque,
                     indice->ms, indice->procesadorMs, vacia->ms, vacia->procesadorMs);
      }
      state.SetIterationTime(indice->ms / 1000.0);
    }
    tiempos.Contadores(state);
  }
  std::error_code ec;
  fs::remove_all(carpeta, ec);
}
void BM_ArranqueHastaIndice(benchmark::State& state) { ArranqueHastaIndice(state, false); }
void BM_ArranqueHastaIndiceAlmacenLleno(benchmark::State& state) { ArranqueHastaIndice(state, true); }
BENCHMARK(BM_ArranqueHastaIndice)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(banco::Vueltas(kArranques));
BENCHMARK(BM_ArranqueHastaIndiceAlmacenLleno)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(banco::Vueltas(kArranques));

}  // namespace

int main(int argc, char** argv) {
  // The benchmarks; or, started by them, their floor (the toolkit's empty window) until it is asked to end.
  return banco::MainConSuelo<CAplicacionVacia>(argc, argv, kVariableVentanaVacia);
}
