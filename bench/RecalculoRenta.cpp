// One whole income-tax recalculation (the 69 calls of the library, through libximardol.so) on a filled declaration,
// next to a copy of the 61,624-byte data area measured in the same run (the floor). The counter copias_del_area is
// the cost of one recalculation in copies of the area; no goal is set for it (a few microseconds nobody notices;
// figures in docs/CALC.md and docs/BUILDING.md). copias_alternadas is the same ratio from alternate batches of recalculations and copies (the
// fastest tenth of each), steadier on a loaded machine. BM_RecalcularRenta works on the sample declaration, BM_RecalcularRentaFamilia on the family's
// (DeclaracionFamilia.h, the declaration of the other benchmarks).
//
// Times and the copy move from machine to machine and with the load; the instructions a recalculation executes do
// not. BM_InstruccionesRecalculo and BM_InstruccionesRecalculoFamilia run this program again under callgrind (the
// instruction counter of valgrind) and report the instructions of one recalculation (instrucciones), those of the
// floor measured the same way, one scalar pass over the area that reads and adds each of its 7,703 eight-byte words
// one at a time (instrucciones_suelo), and their ratio (proporcion_instrucciones); BM_PasadaEscalar times that pass
// in copies of the area (pasada_en_copias). The instruction benchmarks are skipped when valgrind is
// not installed.
// Bibliotecas: ximardol_recalculo ximardol_declaracion_ejemplo korvelix_income
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KORVELIX_CON_CALLGRIND 1
#endif

#include "DeclaracionEjemplo.h"
#include "DeclaracionFamilia.h"
#include "MedidasBanco.h"
#include "recalculo/Recalculo.h"
#include "ximardol.h"

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

// Nanoseconds of one copy of the area, measured over many copies.
double NanosegundosPorCopia(DatosRenta& destino, const DatosRenta& origen) {
  constexpr int copias = 20000;
  const auto inicio = Reloj::now();
  for (int i = 0; i < copias; ++i) {
    std::memcpy(&destino, &origen, sizeof(DatosRenta));
    benchmark::DoNotOptimize(&destino);
    benchmark::ClobberMemory();
  }
  const std::chrono::duration<double, std::nano> transcurrido = Reloj::now() - inicio;
  return transcurrido.count() / copias;
}

void BM_CopiaArea(benchmark::State& state) {
  auto origen = std::make_unique<DatosRenta>();
  auto destino = std::make_unique<DatosRenta>();
  recalculo::ejemplo::RellenaDeclaracion(*origen);
  for (auto _ : state) {
    std::memcpy(destino.get(), origen.get(), sizeof(DatosRenta));
    benchmark::DoNotOptimize(destino.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sizeof(DatosRenta)));
}
BENCHMARK(BM_CopiaArea);

// The same ratio with the recalculations and the copies taken in alternate batches, the fastest tenth of each: on a
// loaded machine the load changes within a run, and a copy measured once before the loop may meet another load than
// the recalculations after it (copias_del_area moved from 3.8 to 8 with the machine's load, this one far less).
double CopiasEnLotesAlternados(DatosRenta& area, DatosRenta& copia, std::span<double, 5> importesPersona) {
  constexpr int kLotes = 200;
  constexpr int kPorLote = 50;
  std::vector<double> recalculos;
  std::vector<double> copias;
  recalculos.reserve(kLotes);
  copias.reserve(kLotes);
  for (int lote = 0; lote < kLotes; ++lote) {
    auto inicio = Reloj::now();
    for (int i = 0; i < kPorLote; ++i) {
      recalculo::RecalcularRenta(area, importesPersona);
      benchmark::DoNotOptimize(&area);
      benchmark::ClobberMemory();
    }
    recalculos.push_back(std::chrono::duration<double, std::nano>(Reloj::now() - inicio).count());
    inicio = Reloj::now();
    for (int i = 0; i < kPorLote; ++i) {
      std::memcpy(&copia, &area, sizeof(DatosRenta));
      benchmark::DoNotOptimize(&copia);
      benchmark::ClobberMemory();
    }
    copias.push_back(std::chrono::duration<double, std::nano>(Reloj::now() - inicio).count());
  }
  const auto decimoMasRapido = [](std::vector<double>& tiempos) {
    std::sort(tiempos.begin(), tiempos.end());
    const std::size_t cuantos = tiempos.size() / 10;
    return std::accumulate(tiempos.begin(), tiempos.begin() + static_cast<std::ptrdiff_t>(cuantos), 0.0);
  };
  const double enCopias = decimoMasRapido(copias);
  return enCopias > 0.0 ? decimoMasRapido(recalculos) / enCopias : 0.0;
}

void Recalcular(benchmark::State& state, void (*rellenar)(DatosRenta&)) {
  auto area = std::make_unique<DatosRenta>();
  auto copia = std::make_unique<DatosRenta>();
  rellenar(*area);
  std::array<double, 5> importesPersona{};
  recalculo::RecalcularRenta(*area, importesPersona);  // the declaration as the program keeps it: calculated

  const double porCopia = NanosegundosPorCopia(*copia, *area);
  const auto inicio = Reloj::now();
  for (auto _ : state) {
    recalculo::RecalcularRenta(*area, importesPersona);
    benchmark::DoNotOptimize(area.get());
    benchmark::ClobberMemory();
  }
  const std::chrono::duration<double, std::nano> transcurrido = Reloj::now() - inicio;
  const double porRecalculo = transcurrido.count() / static_cast<double>(state.iterations());
  state.counters["copias_del_area"] = porCopia > 0.0 ? porRecalculo / porCopia : 0.0;
  state.counters["copias_alternadas"] = CopiasEnLotesAlternados(*area, *copia, importesPersona);
}

void BM_RecalcularRenta(benchmark::State& state) { Recalcular(state, recalculo::ejemplo::RellenaDeclaracion); }
BENCHMARK(BM_RecalcularRenta);

void BM_RecalcularRentaFamilia(benchmark::State& state) { Recalcular(state, banco::RellenarDeclaracionFamilia); }
BENCHMARK(BM_RecalcularRentaFamilia);

std::uint64_t PasadaEscalar(const DatosRenta& area);

// The instruction floor timed: one scalar pass over the area in copies of it (pasada_en_copias), measured as
// copias_alternadas is. Its additions form one chain, each waiting for the one before: it times the adder's delay,
// not the reading of the area, and is no lower bound of a recalculation's time (docs/CALC.md).
void BM_PasadaEscalar(benchmark::State& state) {
  auto area = std::make_unique<DatosRenta>();
  auto copia = std::make_unique<DatosRenta>();
  banco::RellenarDeclaracionFamilia(*area);
  std::uint64_t suma = 0;
  for (auto _ : state) {
    suma += PasadaEscalar(*area);
    benchmark::DoNotOptimize(suma);
  }
  constexpr int kLotes = 200;
  constexpr int kPorLote = 50;
  std::vector<double> pasadas;
  std::vector<double> copias;
  for (int lote = 0; lote < kLotes; ++lote) {
    auto inicio = Reloj::now();
    for (int i = 0; i < kPorLote; ++i) {
      suma += PasadaEscalar(*area);
      benchmark::DoNotOptimize(suma);
    }
    pasadas.push_back(std::chrono::duration<double, std::nano>(Reloj::now() - inicio).count());
    inicio = Reloj::now();
    for (int i = 0; i < kPorLote; ++i) {
      std::memcpy(copia.get(), area.get(), sizeof(DatosRenta));
      benchmark::DoNotOptimize(copia.get());
      benchmark::ClobberMemory();
    }
    copias.push_back(std::chrono::duration<double, std::nano>(Reloj::now() - inicio).count());
  }
  std::sort(pasadas.begin(), pasadas.end());
  std::sort(copias.begin(), copias.end());
  const double enCopias = std::accumulate(copias.begin(), copias.begin() + kLotes / 10, 0.0);
  state.counters["pasada_en_copias"] =
      enCopias > 0.0 ? std::accumulate(pasadas.begin(), pasadas.begin() + kLotes / 10, 0.0) / enCopias : 0.0;
}
BENCHMARK(BM_PasadaEscalar);

// ---- instructions ----

// The floor: one scalar pass over the area, each eight-byte word read and added one at a time (the empty asm keeps
// the compiler from joining words into vector reads).
std::uint64_t PasadaEscalar(const DatosRenta& area) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&area);
  std::uint64_t suma = 0;
  for (std::size_t i = 0; i + sizeof(std::uint64_t) <= sizeof(DatosRenta); i += sizeof(std::uint64_t)) {
    std::uint64_t palabra = 0;
    std::memcpy(&palabra, bytes + i, sizeof palabra);
    suma += palabra;
    asm volatile("" : "+r"(suma));
  }
  return suma;
}

// Recalculations (and passes) counted in one run under callgrind: the count is divided by it.
constexpr int kVueltasContadas = 20;
constexpr std::string_view kOpcionHijo = "--korvelix-instrucciones=";

void (*Relleno(std::string_view declaracion))(DatosRenta&) {
  return declaracion == "familia" ? banco::RellenarDeclaracionFamilia : recalculo::ejemplo::RellenaDeclaracion;
}

// The run under callgrind: counting is off but around the recalculations, then around the passes, each part dumped
// on its own (the parent reads the two dumps).
int ContarBajoCallgrind(std::string_view declaracion) {
#ifdef KORVELIX_CON_CALLGRIND
  auto area = std::make_unique<DatosRenta>();
  Relleno(declaracion)(*area);
  std::array<double, 5> importesPersona{};
  recalculo::RecalcularRenta(*area, importesPersona);
  std::uint64_t suma = PasadaEscalar(*area);
  CALLGRIND_ZERO_STATS;
  CALLGRIND_TOGGLE_COLLECT;
  for (int i = 0; i < kVueltasContadas; ++i) {
    recalculo::RecalcularRenta(*area, importesPersona);
    benchmark::DoNotOptimize(area.get());
  }
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT("recalculo");
  CALLGRIND_TOGGLE_COLLECT;
  for (int i = 0; i < kVueltasContadas; ++i) {
    suma += PasadaEscalar(*area);
    benchmark::DoNotOptimize(suma);
  }
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT("pasada");
  return 0;
#else
  (void)declaracion;
  return 1;
#endif
}

// The instructions of a callgrind dump ("summary:" or "totals:" line).
std::optional<double> InstruccionesDeVolcado(const fs::path& fichero) {
  std::ifstream f(fichero);
  std::string linea;
  while (std::getline(f, linea)) {
    for (std::string_view clave : {"summary:", "totals:"}) {
      if (linea.rfind(clave, 0) == 0) return std::strtod(linea.c_str() + clave.size(), nullptr);
    }
  }
  return std::nullopt;
}

bool HayValgrind() { return std::system("valgrind --version > /dev/null 2>&1") == 0; }

void Instrucciones(benchmark::State& state, std::string_view declaracion) {
#ifndef KORVELIX_CON_CALLGRIND
  for (auto _ : state) {
  }
  state.SkipWithError("built without valgrind's headers");
  return;
#else
  if (RUNNING_ON_VALGRIND || !HayValgrind()) {
    for (auto _ : state) {
    }
    state.SkipWithError("valgrind is not installed (or this run is under it)");
    return;
  }
  const fs::path carpeta = fs::temp_directory_path() / ("korvelix_bench_cg_" + std::to_string(::getpid()));
  std::optional<double> recalculo;
  std::optional<double> pasada;
  for (auto _ : state) {
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    std::error_code ec;
    const std::string programa = fs::read_symlink("/proc/self/exe", ec).string();
    const std::string orden = "valgrind --tool=callgrind --collect-atstart=no --dump-instr=no --callgrind-out-file=" +
                              (carpeta / "cg.out").string() + " '" + programa + "' " + std::string(kOpcionHijo) +
                              std::string(declaracion) + " > " + (carpeta / "salida.txt").string() + " 2>&1";
    if (std::system(orden.c_str()) != 0) break;
    for (const fs::directory_entry& e : fs::directory_iterator(carpeta, ec)) {
      std::ifstream f(e.path());
      std::string linea;
      while (std::getline(f, linea)) {
        if (linea.rfind("desc: Trigger: Client Request: ", 0) != 0) continue;
        const std::string parte = linea.substr(std::strlen("desc: Trigger: Client Request: "));
        if (parte == "recalculo") recalculo = InstruccionesDeVolcado(e.path());
        if (parte == "pasada") pasada = InstruccionesDeVolcado(e.path());
      }
    }
  }
  fs::remove_all(carpeta);
  if (!recalculo || !pasada || *pasada <= 0.0) {
    state.SkipWithError("callgrind gave no counts");
    return;
  }
  state.counters["instrucciones"] = *recalculo / kVueltasContadas;
  state.counters["instrucciones_suelo"] = *pasada / kVueltasContadas;
  state.counters["proporcion_instrucciones"] = *recalculo / *pasada;
#endif
}

void BM_InstruccionesRecalculo(benchmark::State& state) { Instrucciones(state, "ejemplo"); }
BENCHMARK(BM_InstruccionesRecalculo)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_InstruccionesRecalculoFamilia(benchmark::State& state) { Instrucciones(state, "familia"); }
BENCHMARK(BM_InstruccionesRecalculoFamilia)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]).rfind(kOpcionHijo, 0) == 0) {
    return ContarBajoCallgrind(std::string_view(argv[1]).substr(kOpcionHijo.size()));
  }
  return banco::EjecutarBancos(argc, argv);
}
