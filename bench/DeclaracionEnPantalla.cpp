// What a person waits for once the program is up, with the program's own application in this process on a private
// desktop (Xvfb and openbox), the declaration of a family (DeclaracionFamilia.h) stored as a D-100 as the program
// stores it (AlmacenBanco.h: opened and closed untouched, it asks nothing):
// - BM_AbrirDeclaracion: the declaration chosen in the index, from the index's hand-over (CProg32App::
//   AbrirDeclaracion) to its first page drawn in its window. Floor: a window of the page's size made in the main
//   window and drawn for the first time.
// - BM_TeclaHastaPaginaRepintada: a value committed in box 001 of page 2 (the work-income box): the character the box
//   takes opens its detail dialog, which here accepts a new salary of the first payer at once (the dialog's own
//   window is not timed), then the page's rules, the whole recalculation and every box refreshed, to the page
//   repainted in its window; 1,000 commits, median and 95th percentile. Floor: the same window repainted at once,
//   nothing changed (what drawing the page costs).
// A time ends when the window's paint has run (its paint event handled). Counters: ms or mediana_ms and p95_ms,
// suelo_ms, proporcion (the figure, or the 95th percentile, over the floor); trabajo_ms, the median of the commit's
// own work until the page is left to be repainted. Any coded message raised fails the benchmark.
// KORVELIX_BANCO_PANTALLA=<n> puts the desktop on display :n (else any free one).
// Bibliotecas: korvelix_partes korvelix_e2e_soporte ximardol_recalculo ximardol_declaracion_ejemplo
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <array>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AlmacenBanco.h"
#include "Escritorio.h"
#include "MedidasBanco.h"
#include "PartesPrograma.h"
#include "dialogs/DialogosDetalle.h"
#include "framework/BaseDatos.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/EditEx.h"
#include "framework/Mensajes.h"
#include "framework/MensajeGuion.h"
#include "framework/Prog32Doc.h"
#include "framework/Prog32DocReglas.h"
#include "framework/Prog32View.h"
#include "income/RentaDoc.h"
#include "shell/AlmacenDeclaraciones.h"
#include "shell/MainFrm.h"
#include "shell/Plantillas.h"
#include "shell/Prog32App.h"

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

constexpr const char* kClave = "FAMILIA";
constexpr int kAperturas = 20;
constexpr int kPulsaciones = 1000;
// The work-income dialog's block: six payer rows of 104 bytes; the first payer's gross pay at 8.
constexpr std::size_t kBloqueTrabajo = 6 * 104;
constexpr std::size_t kSalarioPrimerPagador = 8;

bool gFallo = false;

class CAplicacionBanco : public wxApp {
 public:
  bool OnInit() override { return true; }
};

// Notes the windows whose paint event the toolkit handles.
class CVigiaPintado : public wxEventFilter {
 public:
  CVigiaPintado() { wxEvtHandler::AddFilter(this); }
  ~CVigiaPintado() override { wxEvtHandler::RemoveFilter(this); }
  CVigiaPintado(const CVigiaPintado&) = delete;
  CVigiaPintado& operator=(const CVigiaPintado&) = delete;

  int FilterEvent(wxEvent& evento) override {
    if (evento.GetEventType() == wxEVT_PAINT) m_pintadas.insert(evento.GetEventObject());
    return Event_Skip;
  }
  void Olvidar() { m_pintadas.clear(); }
  bool Pintada(const wxWindow* ventana) const { return m_pintadas.count(const_cast<wxWindow*>(ventana)) != 0; }

 private:
  std::set<wxObject*> m_pintadas;
};

// Runs the toolkit's events until `hecho`, at most `plazo`; false when it did not come.
bool Atender(const std::function<bool()>& hecho, std::chrono::milliseconds plazo = std::chrono::seconds(10)) {
  const auto fin = Reloj::now() + plazo;
  while (!hecho()) {
    if (Reloj::now() >= fin) return false;
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
  }
  return true;
}

// Lets what the last step queued run (idle work, later calls), for a while.
void Asentar(int milisegundos = 100) {
  const auto fin = Reloj::now() + std::chrono::milliseconds(milisegundos);
  while (Reloj::now() < fin) {
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    wxMilliSleep(2);
  }
}

// The program up in this process, the family's declaration in its store.
class CSesion {
 public:
  CSesion() : m_carpeta(fs::temp_directory_path() / ("korvelix_bench_pantalla_" + std::to_string(::getpid()))) {
    // The family's declaration as the program stores it (saved by its own document before the program is up here).
    const std::vector<shell::SDeclaracionAlmacen> familia =
        banco::ComoLasGuardaElPrograma({banco::DeclaracionFamiliaD100(kClave)});
    fs::remove_all(m_carpeta);
    fs::create_directories(m_carpeta);
    shell::RegistroDeclaraciones().Vaciar();
    shell::RegistrarDeclaracionesPrograma(shell::RegistroDeclaraciones());
    std::error_code ec;
    const fs::path yo = fs::read_symlink("/proc/self/exe", ec);
    shell::SOpcionesArranque opciones;
    // The program's data beside the program in the build tree.
    opciones.ejecutable = (yo.parent_path().parent_path() / "shell" / "korvelix").string();
    opciones.perfil = m_carpeta / "config" / "KORVELIX.INI";
    opciones.datosUsuario = m_carpeta / "usuario";
    opciones.instanciaUnica = false;
    opciones.abrirAlArrancar = false;
    opciones.mostrarIntroduccion = false;
    m_app = std::make_unique<shell::CProg32App>(opciones);
    shell::PonerAplicacionPrograma(m_app.get());
    if (m_app->InitInstance() != 1) {
      m_error = "the program did not start";
      return;
    }
    // The main window as a person has it: maximized by the window manager.
    Atender([this] { return m_app->DameMarcoPrincipal() != nullptr && m_app->DameMarcoPrincipal()->IsMaximized(); });
    Asentar();
    const shell::CAlmacenDeclaraciones almacen(marco::DameBaseDatosRed());
    if (familia.empty() || almacen.Guardar(familia, {}) != shell::EResultadoAlmacen::Hecho) {
      m_error = "the declaration could not be stored";
      return;
    }
    m_bListo = true;
  }
  ~CSesion() {
    if (m_app) {
      marco::CGuionMensajes guion({}, marco::kBotonCancelar);
      if (marco::CProg32Doc* doc = m_app->DameDocumentoActivo()) doc->Modify(false);
      m_app->CerrarDeclaraciones();
      m_app->ExitInstance();
      shell::PonerAplicacionPrograma(nullptr);
      m_app.reset();
      Asentar();
    }
    shell::RegistroDeclaraciones().Vaciar();
    std::error_code ec;
    fs::remove_all(m_carpeta, ec);
  }
  CSesion(const CSesion&) = delete;
  CSesion& operator=(const CSesion&) = delete;

  bool Listo() const { return m_bListo; }
  const std::string& Error() const { return m_error; }
  shell::CProg32App& App() { return *m_app; }

  // The declaration opened as the index opens it; its first page view.
  marco::CProg32View* Abrir() {
    m_app->AbrirDeclaracion(kClave, 0, "", 0);
    marco::CProg32Doc* doc = m_app->DameDocumentoActivo();
    return doc != nullptr ? dynamic_cast<marco::CProg32View*>(doc->GetFirstView()) : nullptr;
  }
  void Cerrar() {
    if (m_app->DameDocumentoActivo() != nullptr) m_app->CerrarDeclaraciones();
  }

 private:
  fs::path m_carpeta;
  std::unique_ptr<shell::CProg32App> m_app;
  std::string m_error;
  bool m_bListo = false;
};

CSesion* gSesion = nullptr;

bool Preparada(benchmark::State& state) {
  if (gSesion != nullptr && gSesion->Listo()) return true;
  state.SkipWithError(gSesion != nullptr ? gSesion->Error().c_str() : "no display");
  gFallo = true;
  return false;
}

void Fallar(benchmark::State& state, const std::string& motivo) {
  state.SkipWithError(motivo.c_str());
  gFallo = true;
}

bool SinMensajes(benchmark::State& state, const marco::CGuionMensajes& guion) {
  if (guion.Codigos().empty()) return true;
  std::string codigos;
  for (const std::string& c : guion.Codigos()) {
    if (codigos.find(c) == std::string::npos) codigos += (codigos.empty() ? "" : " ") + c;
  }
  Fallar(state, "the run raised messages: " + codigos);
  return false;
}

// A window of `tamano` made in the main window and drawn once: the toolkit's least for a page shown.
double MostrarVentanaVacia(CSesion& sesion, CVigiaPintado& vigia, wxSize tamano) {
  wxWindow* principal = sesion.App().DameMarcoPrincipal();
  vigia.Olvidar();
  const auto inicio = Reloj::now();
  auto* ventana = new wxWindow(principal, wxID_ANY, wxDefaultPosition, tamano);
  ventana->Bind(wxEVT_PAINT, [ventana](wxPaintEvent&) { wxPaintDC dc(ventana); dc.Clear(); });
  ventana->Show();
  const bool pintada = Atender([&] { return vigia.Pintada(ventana); });
  const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
  ventana->Destroy();
  Asentar(20);
  return pintada ? ms : -1.0;
}

void BM_AbrirDeclaracion(benchmark::State& state) {
  if (!Preparada(state)) return;
  CSesion& sesion = *gSesion;
  marco::CGuionMensajes guion;
  CVigiaPintado vigia;
  sesion.Cerrar();
  Asentar();
  std::vector<double> abrir, suelo;
  for (auto _ : state) {
    vigia.Olvidar();
    const auto inicio = Reloj::now();
    marco::CProg32View* vista = sesion.Abrir();
    wxWindow* ventana = vista != nullptr ? vista->DameVentana() : nullptr;
    if (ventana == nullptr || !Atender([&] { return vigia.Pintada(ventana); })) {
      Fallar(state, "the declaration's first page was not drawn");
      return;
    }
    const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
    state.SetIterationTime(ms / 1000.0);
    abrir.push_back(ms);
    const wxSize tamano = ventana->GetSize();
    Asentar();
    sesion.Cerrar();
    Asentar();
    suelo.push_back(MostrarVentanaVacia(sesion, vigia, tamano));
  }
  if (!SinMensajes(state, guion)) return;
  const double s = banco::Mediana(suelo);
  state.counters["ms"] = banco::Mediana(abrir);
  state.counters["suelo_ms"] = s;
  state.counters["proporcion"] = s > 0.0 ? banco::Mediana(abrir) / s : 0.0;
}
BENCHMARK(BM_AbrirDeclaracion)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(banco::Vueltas(kAperturas));

void BM_TeclaHastaPaginaRepintada(benchmark::State& state) {
  if (!Preparada(state)) return;
  CSesion& sesion = *gSesion;
  marco::CGuionMensajes guion;
  CVigiaPintado vigia;
  if (sesion.App().DameDocumentoActivo() == nullptr) sesion.Abrir();
  auto* doc = dynamic_cast<renta::CRentaDoc*>(sesion.App().DameDocumentoActivo());
  if (doc == nullptr) {
    Fallar(state, "the declaration did not open");
    return;
  }
  // The family unit's page: its work-income entries are the family's (a member's page leaves them to it).
  doc->SeleccionarSujeto(marco::kSujetoUnidadFamiliar);
  doc->OnPaginaElegida(2);
  Asentar(300);
  auto* vista = dynamic_cast<marco::CProg32View*>(doc->BuscarVista(doc->ListaPaginas().at(1)));
  wxWindow* ventana = vista != nullptr ? vista->DameVentana() : nullptr;
  if (ventana == nullptr || vista->DameCampoActivo() != 2 || vista->DameEditActivo() == nullptr) {
    Fallar(state, "page 2 did not open on box 001");
    return;
  }
  // The detail dialog accepts at once a salary of its own for every commit.
  double salario = 4200000.0;
  marco::RegistrarDialogoDetalle("IDD_RDTO_TRABAJO", kBloqueTrabajo, [&salario](marco::SPeticionDetalle& p) {
    salario += 1.0;
    std::memcpy(p.bloque.data() + kSalarioPrimerPagador, &salario, sizeof salario);
    return marco::kDialogoAceptado;
  });
  std::vector<double> tecla, trabajo, suelo;
  for (auto _ : state) {
    marco::CEditEx* edit = vista->DameEditActivo();
    if (edit == nullptr || vista->DameCampoActivo() != 2) {
      Fallar(state, "box 001 lost its edit");
      break;
    }
    vigia.Olvidar();
    const auto inicio = Reloj::now();
    edit->AlCaracter('1');
    trabajo.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
    if (!Atender([&] { return vigia.Pintada(ventana); })) {
      Fallar(state, "the page was not repainted");
      break;
    }
    const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
    state.SetIterationTime(ms / 1000.0);
    tecla.push_back(ms);
    // The floor: the same window repainted at once, nothing changed.
    vigia.Olvidar();
    const auto inicioSuelo = Reloj::now();
    ventana->Refresh();
    ventana->Update();
    if (!Atender([&] { return vigia.Pintada(ventana); })) {
      Fallar(state, "the page was not repainted");
      break;
    }
    suelo.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicioSuelo).count());
  }
  // What the box still holds is committed while the benchmark's dialog answers (else closing the declaration would
  // commit it, and ask whether to save, with the program's own windows), then the program's own dialogs are back.
  doc->ConfirmarCampoActivo();
  Asentar();
  dialogos::RegistrarDialogosDetalle();
  doc->Modify(false);
  if (!SinMensajes(state, guion) || tecla.empty()) return;
  const double s = banco::Mediana(suelo);
  state.counters["mediana_ms"] = banco::Mediana(tecla);
  state.counters["p95_ms"] = banco::Percentil(tecla, 0.95);
  // Of it, the program's own work until the page is left to repaint.
  state.counters["trabajo_ms"] = banco::Mediana(trabajo);
  state.counters["suelo_ms"] = s;
  state.counters["proporcion"] = s > 0.0 ? banco::Percentil(tecla, 0.95) / s : 0.0;
}
BENCHMARK(BM_TeclaHastaPaginaRepintada)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(banco::Vueltas(kPulsaciones));

}  // namespace

int main(int argc, char** argv) {
  if (!banco::LeerOpcionesBancos(argc, argv)) return 1;
  const fs::path carpeta = fs::temp_directory_path() / ("korvelix_bench_escritorio_" + std::to_string(::getpid()));
  int resultado = 0;
  {
    e2e::CEscritorio escritorio(carpeta, banco::PantallaPedida());
    if (escritorio.Listo()) {
      for (const auto& [nombre, valor] : escritorio.Entorno()) ::setenv(nombre.c_str(), valor.c_str(), 1);
      int wxArgc = 1;
      char* wxArgv[] = {argv[0], nullptr};
      wxApp::SetInstance(new CAplicacionBanco());
      if (wxEntryStart(wxArgc, wxArgv) && wxTheApp->CallOnInit()) {
        // Numbers never follow the process locale.
        std::setlocale(LC_NUMERIC, "C");
        auto sesion = std::make_unique<CSesion>();
        gSesion = sesion.get();
        if (!banco::CorrerBancos()) gFallo = true;
        gSesion = nullptr;
        sesion.reset();
        wxTheApp->OnExit();
      } else {
        std::fprintf(stderr, "the toolkit did not start on %s\n", escritorio.Pantalla().c_str());
        resultado = 1;
      }
      wxEntryCleanup();
    } else {
      std::fprintf(stderr, "%s\n", escritorio.Error().c_str());
      resultado = 1;
    }
  }
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(carpeta, ec);
  return resultado != 0 || gFallo ? 1 : resultado;
}
