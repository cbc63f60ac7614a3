// A full store: 50 income-tax declarations (the store's limit) imported from an exchange file into an empty store,
// and the same 50 exported to a file, as the program's commands do (every name checked against the store, the
// limit, the file read and checked, all rows written in one transaction; the export reads each from the store).
// The floor, measured in the same run: the same 50 rows written straight into the same empty table in one
// transaction (key, type, currency, result and data area), with nothing checked (the median of five). Each benchmark reports its
// milliseconds (ms), the floor's (suelo_ms) and their ratio (proporcion); the goal of the import is at most 5.
// The program's empty tables are taken from KORVELIX_DATOS (its folders red/ and local/), or else from datos/
// beside the benchmark's build folder.
// Bibliotecas: korvelix_shell korvelix_income ximardol_declaracion_ejemplo
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AlmacenBanco.h"
#include "MedidasBanco.h"
#include "framework/BaseDatos.h"
#include "platform/Registros.h"
#include "shell/AlmacenDeclaraciones.h"
#include "shell/Intercambio.h"

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

constexpr int kDeclaraciones = banco::kDeclaracionesAlmacenLleno;

// An empty store of its own (the program's empty tables copied into a temporary folder), opened as the program
// opens it.
class CAlmacenVacio {
 public:
  explicit CAlmacenVacio(const fs::path& carpeta) : m_dir(carpeta) {
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "red");
    for (const char* tabla : {"DatosDec.DBF", "Corregix.DBF"}) {
      fs::copy_file(banco::CarpetaDatosPrograma() / "red" / tabla, m_dir / "red" / tabla);
    }
    m_red.Abrir((m_dir / "red").string(), true, 1, "DBF");
  }
  ~CAlmacenVacio() {
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }
  shell::CAlmacenDeclaraciones Almacen() { return shell::CAlmacenDeclaraciones(&m_red); }
  fs::path DatosDec() const { return m_dir / "red" / "DatosDec.DBF"; }

 private:
  fs::path m_dir;
  marco::CBaseDatos m_red;
};

fs::path Carpeta(const std::string& nombre) {
  return fs::temp_directory_path() / ("korvelix_bench_alm_" + std::to_string(::getpid()) + "_" + nombre);
}

// The floor: the same rows written straight into an empty table, one transaction.
double MilisegundosInsercion(const std::vector<shell::SDeclaracionAlmacen>& declaraciones) {
  CAlmacenVacio vacio(Carpeta("suelo"));
  const auto inicio = Reloj::now();
  auto t = plataforma::CTablaRegistros::Abrir(vacio.DatosDec(), {}, 0);
  bool bien = t && t->EmpezarLote();
  for (const shell::SDeclaracionAlmacen& d : declaraciones) {
    if (!bien) break;
    bien = t->Anadir() == plataforma::kAnadido && t->PonerTexto("clave", d.clave) &&
           t->PonerEntero("tipodec", d.tipodec) && t->PonerTexto("moneda", d.moneda) &&
           t->PonerTexto("liqui311", std::string_view(d.liqui311.data(), d.liqui311.size())) &&
           t->EscribirBinario("datos", d.datos) == static_cast<long>(d.datos.size());
  }
  if (t) bien = t->TerminarLote(bien) && bien;
  const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
  return bien ? ms : 0.0;
}

double SueloInsercion(const std::vector<shell::SDeclaracionAlmacen>& declaraciones) {
  std::vector<double> veces;
  for (int i = 0; i < banco::Vueltas(5); ++i) veces.push_back(MilisegundosInsercion(declaraciones));
  return banco::Mediana(veces);
}

void Informar(benchmark::State& state, double ms, double suelo, int veces) {
  state.counters["ms"] = ms / veces;
  state.counters["suelo_ms"] = suelo;
  state.counters["proporcion"] = suelo > 0.0 ? ms / veces / suelo : 0.0;
}

void BM_Importar50(benchmark::State& state) {
  const std::vector<shell::SDeclaracionAlmacen> declaraciones = banco::DeclaracionesAlmacenLleno();
  if (declaraciones.empty()) {
    state.SkipWithError("the program did not store the 50 declarations");
    return;
  }
  const double suelo = SueloInsercion(declaraciones);
  const fs::path carpeta = Carpeta("fichero");
  fs::create_directories(carpeta);
  const fs::path fichero = carpeta / "cincuenta.ren";
  if (!shell::EscribirIntercambio(fichero, shell::VersionPrograma(), declaraciones)) {
    state.SkipWithError("the exchange file was not written");
    return;
  }
  double ms = 0.0;
  int veces = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto vacio = std::make_unique<CAlmacenVacio>(Carpeta("almacen"));
    state.ResumeTiming();
    const auto inicio = Reloj::now();
    shell::SFicheroIntercambio leido;
    const std::string fallo = shell::AnalizarIntercambio(fichero, shell::EClaseIntercambio::Renta, leido);
    std::vector<std::size_t> todas;
    for (std::size_t i = 0; i < leido.entradas.size(); ++i) todas.push_back(i);
    const shell::SResultadoImportacion r = shell::ImportarDeclaraciones(vacio->Almacen(), leido, todas, {});
    ms += std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
    ++veces;
    if (!fallo.empty() || r.importadas != kDeclaraciones) {
      state.SkipWithError(("import failed: " + fallo + r.codigo).c_str());
      break;
    }
    state.PauseTiming();
    vacio.reset();
    state.ResumeTiming();
  }
  fs::remove_all(carpeta);
  if (veces > 0) Informar(state, ms, suelo, veces);
}
BENCHMARK(BM_Importar50)->Unit(benchmark::kMillisecond)->Iterations(banco::Vueltas(5));

void BM_Exportar50(benchmark::State& state) {
  const std::vector<shell::SDeclaracionAlmacen> declaraciones = banco::DeclaracionesAlmacenLleno();
  if (declaraciones.empty()) {
    state.SkipWithError("the program did not store the 50 declarations");
    return;
  }
  const double suelo = SueloInsercion(declaraciones);
  CAlmacenVacio almacen(Carpeta("lleno"));
  if (almacen.Almacen().Guardar(declaraciones, {}) != shell::EResultadoAlmacen::Hecho) {
    state.SkipWithError("the store was not filled");
    return;
  }
  std::vector<std::string> nombres;
  for (const shell::SDeclaracionAlmacen& d : declaraciones) nombres.push_back(d.clave);
  const fs::path carpeta = Carpeta("exportado");
  fs::create_directories(carpeta);
  double ms = 0.0;
  int veces = 0;
  for (auto _ : state) {
    const auto inicio = Reloj::now();
    const std::string codigo = shell::ExportarDeclaraciones(almacen.Almacen(), carpeta / "cincuenta.ren", nombres);
    ms += std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
    ++veces;
    benchmark::DoNotOptimize(codigo);
  }
  fs::remove_all(carpeta);
  Informar(state, ms, suelo, veces);
}
BENCHMARK(BM_Exportar50)->Unit(benchmark::kMillisecond)->Iterations(banco::Vueltas(5));

}  // namespace

int main(int argc, char** argv) { return banco::EjecutarBancos(argc, argv); }
