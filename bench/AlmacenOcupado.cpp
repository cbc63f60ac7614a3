// A store another user keeps busy, as a person meets it: another process (this benchmark) holds a write of the
// store that keeps everyone from reading it while the program starts, as a person starts it, on a private desktop
// (Xvfb and openbox). The program's start checks the store and its index reads it; both wait for the other user
// (each try of the store as long as CBaseDatos::kEsperaOcupadoMs) and the busy-store message (ALM001) comes once
// the tries are over. Timed from outside, by what the screen shows:
// - aviso_ms: from the start to the notice that the store is awaited drawn on the screen (a window black until its
//   program draws it; its title "Esperando al almacén");
// - respuesta_ms: during the wait, Escape (stop waiting) to the busy-store message drawn: how soon the program
//   answers a key while it waits; the floor, suelo_ms, is the toolkit's own least for the same: a dialog on the
//   screen, Escape, and a second dialog drawn, in a process started the same way by this same executable;
//   proporcion is respuesta_ms over suelo_ms;
// - espera_s: from the start to the busy-store message drawn when nobody stops the wait (what a person who waits
//   sits through: the start's check and the index's tries).
// Medians of 5 runs for the first two (each alternated with the floor) and of 3 for the last.
// KORVELIX_BANCO_PANTALLA=<n> puts the desktop on display :n; KORVELIX_BANCO_PROGRAMA=<path> times another build's
// program with this same benchmark.
// Bibliotecas: korvelix_e2e_soporte korvelix_wx korvelix_shell korvelix_income ximardol_declaracion_ejemplo
// Bibliotecas: -lX11 -lXtst -lsqlite3
#include <X11/keysym.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "AlmacenBanco.h"
#include "Escritorio.h"
#include "MedidasBanco.h"
#include "Proceso.h"
#include "VigiaVentanas.h"
#include "shell/DlgIndiceDeclaraciones.h"

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;
using banco::CVigiaVentanas;

constexpr const char* kVariableSuelo = "KORVELIX_BANCO_SUELO_OCUPADO";
constexpr const char* kTituloAvisoSuelo = "Aviso del banco";
constexpr const char* kTituloMensajeSuelo = "MENSAJE DEL BANCO";
constexpr const char* kTituloAviso = "Esperando al almac";
constexpr const char* kTituloMensaje = "ALMAC";
constexpr const char* kTituloIndice = "ndice de Declaraciones";
constexpr int kRespuestas = 5;
constexpr int kEsperasEnteras = 3;

// The floor: a dialog on the screen; Escape ends it and a second one, modal, comes up.
class CAplicacionSuelo : public wxApp {
 public:
  bool OnInit() override {
    auto* aviso = new wxDialog(nullptr, wxID_ANY, kTituloAvisoSuelo, wxDefaultPosition, wxSize(380, 120));
    new wxButton(aviso, wxID_CANCEL, "Dejar de esperar", wxPoint(220, 60));
    aviso->Bind(wxEVT_BUTTON, [aviso](wxCommandEvent&) {
      aviso->Hide();
      wxDialog mensaje(nullptr, wxID_ANY, kTituloMensajeSuelo, wxDefaultPosition, wxSize(360, 160));
      new wxButton(&mensaje, wxID_OK, "Aceptar", wxPoint(140, 100));
      mensaje.ShowModal();
    });
    aviso->Show();
    return true;
  }
};

// Another user's write of the store, held through the database: nobody else may read or write it until it ends.
class CEscrituraRetenida {
 public:
  explicit CEscrituraRetenida(const fs::path& fichero) {
    if (sqlite3_open(fichero.c_str(), &m_pBd) == SQLITE_OK &&
        sqlite3_exec(m_pBd, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK) {
      m_bTomada = true;
    }
  }
  ~CEscrituraRetenida() {
    if (m_pBd == nullptr) return;
    sqlite3_exec(m_pBd, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_pBd);
  }
  CEscrituraRetenida(const CEscrituraRetenida&) = delete;
  CEscrituraRetenida& operator=(const CEscrituraRetenida&) = delete;
  bool Tomada() const { return m_bTomada; }

 private:
  sqlite3* m_pBd = nullptr;
  bool m_bTomada = false;
};

struct SMedida {
  double avisoMs = 0.0;      // from the start to the notice drawn
  double respuestaMs = 0.0;  // from Escape to the message drawn (when Escape was pressed)
  double totalMs = 0.0;      // from the start to the message drawn
};

// Starts a process on the desktop and watches it: its notice drawn, then (when `detener`) Escape pressed and its
// message drawn. None when something did not come within the time (the reason in `problema`).
std::optional<SMedida> Vigilar(banco::SEscritorioDelBanco& puesto, const std::vector<std::string>& argumentos,
                               const std::map<std::string, std::string>& entorno, const std::string& aviso,
                               const std::string& mensaje, bool detener, const fs::path& registro,
                               std::string& problema) {
  const e2e::CEscritorio& escritorio = puesto.escritorio;
  CVigiaVentanas& vigia = puesto.vigia;
  const e2e::SArranque arranque = banco::ArranqueEnEscritorio(escritorio, argumentos, entorno, registro);
  const auto inicio = Reloj::now();
  e2e::CProceso proceso(arranque);
  std::optional<SMedida> medida;
  const auto ms = [](Reloj::time_point desde) {
    return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
  };
  const Window ventanaAviso =
      vigia.Esperar(aviso, CVigiaVentanas::kCualquierColor, std::chrono::seconds(20), 0.5);
  if (ventanaAviso == 0) {
    problema = "the notice that the store is awaited was not drawn within 20 s of the start";
  } else {
    SMedida m;
    m.avisoMs = ms(inicio);
    Reloj::time_point tecla = Reloj::now();
    if (detener) {
      // The person reads the notice, then stops waiting.
      e2e::Dormir(std::chrono::milliseconds(300));
      if (!vigia.EsperarActiva(ventanaAviso, std::chrono::seconds(5))) {
        problema = "the notice did not take the keyboard";
      } else {
        tecla = Reloj::now();
        vigia.Tecla(XK_Escape);
      }
    }
    if (problema.empty()) {
      if (vigia.Esperar(mensaje, CVigiaVentanas::kCualquierColor, std::chrono::seconds(40), 0.5) == 0) {
        problema = "the busy-store message was not drawn";
      } else {
        m.respuestaMs = detener ? ms(tecla) : 0.0;
        m.totalMs = ms(inicio);
        medida = m;
      }
    }
  }
  if (!medida && escritorio.Capturar(registro.parent_path() / "fallo.png")) {
    problema += " (the screen: " + (registro.parent_path() / "fallo.png").string() + ")";
  }
  banco::TerminarEnEscritorio(proceso);
  return medida;
}

void BM_AlmacenOcupadoAlArrancar(benchmark::State& state) {
  const fs::path carpeta = banco::CarpetaDelBanco("korvelix_bench_ocupado");
  {
    banco::SEscritorioDelBanco puesto(carpeta, kVariableSuelo);
    if (!puesto.escritorio.Listo()) {
      state.SkipWithError(puesto.escritorio.Error().c_str());
      return;
    }
    const fs::path red = carpeta / "datos" / "korvelix" / "red";
    // A first start makes the user's store, which is filled with the 50 declarations of a full store.
    if (!banco::PrimerArranque(puesto, kTituloIndice, banco::PixelDeColor(shell::kFondoCeldasIndice),
                               carpeta / "korvelix.log") ||
        !banco::LlenarAlmacen(red, banco::DeclaracionesAlmacenLleno())) {
      state.SkipWithError("the user's store was not made and filled (see the logs in the temporary folder)");
      return;
    }
    std::string problema;
    const auto ocupado = [&](bool detener) -> std::optional<SMedida> {
      CEscrituraRetenida retenida(red / "DatosDec.DBF");
      if (!retenida.Tomada()) {
        problema = "the store could not be held";
        return std::nullopt;
      }
      return Vigilar(puesto, {puesto.programa.string()}, puesto.entorno, kTituloAviso, kTituloMensaje, detener,
                     carpeta / "korvelix.log", problema);
    };
    const auto suelo = [&] {
      return Vigilar(puesto, {puesto.yo.string()}, puesto.entornoSuelo, kTituloAvisoSuelo, kTituloMensajeSuelo, true,
                     carpeta / "suelo.log", problema);
    };
    std::vector<double> aviso, respuesta, sueloMs, total;
    for (auto _ : state) {
      for (int i = 0; i < banco::Vueltas(kRespuestas) && problema.empty(); ++i) {
        const auto s = suelo();
        const auto p = s ? ocupado(true) : std::nullopt;
        if (!s || !p) break;
        sueloMs.push_back(s->respuestaMs);
        aviso.push_back(p->avisoMs);
        respuesta.push_back(p->respuestaMs);
      }
      for (int i = 0; i < banco::Vueltas(kEsperasEnteras) && problema.empty(); ++i) {
        const auto p = ocupado(false);
        if (!p) break;
        total.push_back(p->totalMs);
      }
      state.SetIterationTime(banco::Mediana(respuesta) / 1000.0);
    }
    if (!problema.empty()) {
      state.SkipWithError(problema.c_str());
      return;
    }
    const double s = banco::Mediana(sueloMs);
    state.counters["aviso_ms"] = banco::Mediana(aviso);
    state.counters["respuesta_ms"] = banco::Mediana(respuesta);
    state.counters["suelo_ms"] = s;
    state.counters["proporcion"] = s > 0.0 ? banco::Mediana(respuesta) / s : 0.0;
    state.counters["espera_s"] = banco::Mediana(total) / 1000.0;
  }
  std::error_code ec;
  if (!fs::exists(carpeta / "fallo.png", ec)) fs::remove_all(carpeta, ec);
}
BENCHMARK(BM_AlmacenOcupadoAlArrancar)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // The benchmarks; or, started by them, their floor until it is asked to end.
  return banco::MainConSuelo<CAplicacionSuelo>(argc, argv, kVariableSuelo);
}
