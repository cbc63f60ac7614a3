// From Return on a row of the declaration index to the declaration's first page drawn, as a person does it: the
// program started as a person starts it (introduction turned off), on a private desktop (Xvfb and openbox), its
// store holding 50 declarations (the full store of AlmacenBanco.h, the first of them the family's D-100 of
// DeclaracionFamilia.h, computed whole as the program stores it), the index drawn and with the keyboard; Return
// pressed through the X server; timed until the first page is on the screen (the grey the page window shows around
// the page, read in the main window's pixels). What the program does in between is all of it: the index's own
// check that the row is still there, the index closed, the store checked, the row found, locked and read, the
// persons and the page list, the page's window made and its boxes and picture read and drawn.
// The floor: the toolkit's own least for the same path, started the same way by this same executable: a main
// window and over it a modal dialog of the index's light yellow, whose default button Return presses; the dialog
// ends and a window of the main window's size, painted the same grey, is made and drawn in the main window.
// Openings of the program and of the floor alternate (each in a process of its own, started anew), so both meet
// the same load; 15 of each, median. Counters: ms, suelo_ms, proporcion (ms over suelo_ms); cpu_ms, suelo_cpu_ms
// and proporcion_cpu, the same in the processor time of the process's main thread from the key to the drawing.
// KORVELIX_BANCO_PANTALLA=<n> puts the desktop on display :n (else any free one); KORVELIX_BANCO_PROGRAMA=<path>
// times another build's program (its tables and pictures beside it, as in a build tree) with this same benchmark.
// Bibliotecas: korvelix_e2e_soporte korvelix_wx korvelix_shell ximardol_recalculo ximardol_declaracion_ejemplo
// Bibliotecas: korvelix_income -lX11 -lXtst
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

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AlmacenBanco.h"
#include "DeclaracionFamilia.h"
#include "Escritorio.h"
#include "MedidasBanco.h"
#include "Proceso.h"
#include "VigiaVentanas.h"
#include "framework/BaseDatos.h"
#include "framework/Prog32DocReglas.h"
#include "recalculo/Recalculo.h"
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
// The index's light yellow (drawn: the index is up) and the grey the page window shows around the page.
constexpr unsigned long kAmarilloCeldas = banco::PixelDeColor(shell::kFondoCeldasIndice);
constexpr unsigned long kGrisFueraDePagina = 0xC0C0C0;
// Where the grey is looked for in the main window: right of the page, which is narrower than the window.
constexpr double kColumnaGris = 0.97;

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
  double ms = 0.0;            // from Return to the page on the screen
  double procesadorMs = 0.0;  // of it, the process's own processor time
};

// Starts a process on the desktop, waits for its index drawn and with the keyboard, presses Return and times it
// until its main window shows the page's grey; the process is then ended as a person ends it (SIGTERM) and, if it
// does not end, killed. None when something did not come within 20 s (the reason in `problema`).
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
    // A person looks at the index before pressing the key: whatever the program still does after drawing it
    // (the rest of the start) is over.
    e2e::Dormir(std::chrono::milliseconds(500));
    const Window ventanaPrincipal = vigia.Mostrada(principal);
    if (ventanaPrincipal == 0) {
      problema = "the main window is not on the screen";
    } else {
      const double procesadorAntes = banco::MilisegundosProcesador(proceso.Pid());
      const auto inicio = Reloj::now();
      vigia.Tecla(XK_Return);
      if (vigia.EsperarColor(ventanaPrincipal, kGrisFueraDePagina, std::chrono::seconds(20), kColumnaGris)) {
        medida = SApertura{std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count(),
                           banco::MilisegundosProcesador(proceso.Pid()) - procesadorAntes};
      } else {
        problema = "the first page was not drawn within 20 s of Return";
      }
    }
  }
  // What the screen showed is kept beside the logs, and the folder with them.
  if (!medida && escritorio.Capturar(registro.parent_path() / "fallo.png")) {
    problema += " (the screen: " + (registro.parent_path() / "fallo.png").string() + ")";
  }
  banco::TerminarEnEscritorio(proceso);
  return medida;
}

// The full store of the benchmarks, its first declaration the family's, computed whole.
std::vector<shell::SDeclaracionAlmacen> DeclaracionesConFamilia() {
  std::vector<shell::SDeclaracionAlmacen> declaraciones = banco::DeclaracionesAlmacenLleno();
  DatosRenta area{};
  banco::RellenarDeclaracionFamilia(area);
  std::array<double, 5> importesPersona{};
  recalculo::RecalcularRenta(area, importesPersona);
  shell::SDeclaracionAlmacen& primera = declaraciones.front();
  primera.tipodec = marco::kTipoDecOrdinaria;
  primera.datos.assign(reinterpret_cast<const char*>(&area), reinterpret_cast<const char*>(&area) + sizeof area);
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
    for (auto _ : state) {
      const auto suelo = abrirSuelo();
      const auto abierta = suelo ? abrirPrograma() : std::nullopt;
      if (!suelo || !abierta) {
        state.SkipWithError(problema.c_str());
        break;
      }
      tiempos.Anotar(*abierta, *suelo);
      state.SetIterationTime(abierta->ms / 1000.0);
    }
    if (!tiempos.Vacio()) tiempos.Contadores(state);
  }
  std::error_code ec;
  if (!fs::exists(carpeta / "fallo.png", ec)) fs::remove_all(carpeta, ec);
}
BENCHMARK(BM_AbrirDesdeIndiceAlmacenLleno)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kAperturas);

}  // namespace

int main(int argc, char** argv) {
  // The benchmarks; or, started by them, their floor until it is asked to end.
  return banco::MainConSuelo<CAplicacionSuelo>(argc, argv, kVariableSuelo);
}
