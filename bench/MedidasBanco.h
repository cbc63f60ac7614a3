// What every benchmark shares: how many times it measures (KORVELIX_BANCO_UNA_VEZ), how it runs and ends, the
// display the benchmarks of what a person waits for put their private desktop on, and the median and percentiles of
// a run's times.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace banco {

// KORVELIX_BANCO_UNA_VEZ=1 runs every benchmark once, with the fewest repetitions it allows (those that choose
// their own count are given the shortest --benchmark_min_time): a check that each ends and raises nothing, which
// ctest runs (label `banco`). Its figures then say little.
inline bool UnaVez() {
  const char* valor = std::getenv("KORVELIX_BANCO_UNA_VEZ");
  return valor != nullptr && *valor != '\0' && *valor != '0';
}

// How many times a benchmark repeats what it times: `veces`, or the fewest it allows (`minimo`) under UnaVez().
inline int Vueltas(int veces, int minimo = 1) { return UnaVez() ? minimo : veces; }

// KORVELIX_BANCO_PANTALLA=<n> puts a benchmark's private desktop on display :n; else the server takes a free one.
inline std::optional<int> PantallaPedida() {
  if (const char* n = std::getenv("KORVELIX_BANCO_PANTALLA"); n != nullptr && *n != '\0') return std::atoi(n);
  return std::nullopt;
}

// The value below which `fraccion` of the times lie (0.5: the median), nearest rank.
inline double Percentil(std::vector<double> tiempos, double fraccion) {
  if (tiempos.empty()) return 0.0;
  std::sort(tiempos.begin(), tiempos.end());
  const auto rango = static_cast<std::size_t>(fraccion * static_cast<double>(tiempos.size()));
  return tiempos[std::min(rango, tiempos.size() - 1)];
}

inline double Mediana(std::vector<double> tiempos) { return Percentil(std::move(tiempos), 0.5); }

// The display of the runs (the format --benchmark_format asks for), noting whether one of them failed: skipped with
// an error (something did not come, a coded message was raised).
class CInformeConFallos : public benchmark::BenchmarkReporter {
 public:
  CInformeConFallos() : m_pInforme(benchmark::CreateDefaultDisplayReporter()) {}
  bool ReportContext(const Context& contexto) override { return m_pInforme->ReportContext(contexto); }
  void ReportRuns(const std::vector<Run>& vueltas) override {
    for (const Run& vuelta : vueltas) m_bFallo = m_bFallo || vuelta.error_occurred;
    m_pInforme->ReportRuns(vueltas);
  }
  void Finalize() override { m_pInforme->Finalize(); }
  bool Fallo() const { return m_bFallo; }

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> m_pInforme;
  bool m_bFallo = false;
};

// Reads the benchmarks' options from the command line (under UnaVez(), the shortest --benchmark_min_time unless one
// is given); false when an argument is not known.
inline bool LeerOpcionesBancos(int argc, char** argv) {
  std::vector<char*> argumentos(argv, argv + argc);
  std::string minimo = "--benchmark_min_time=0.000000001";
  if (UnaVez() && std::none_of(argumentos.begin(), argumentos.end(), [](const char* a) {
        return std::string_view(a).starts_with("--benchmark_min_time");
      })) {
    argumentos.push_back(minimo.data());
  }
  int cuantos = static_cast<int>(argumentos.size());
  argumentos.push_back(nullptr);
  benchmark::Initialize(&cuantos, argumentos.data());
  return !benchmark::ReportUnrecognizedArguments(cuantos, argumentos.data());
}

// Runs the benchmarks the options ask for; false when one of them failed.
inline bool CorrerBancos() {
  CInformeConFallos informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  return !informe.Fallo();
}

// The main of a benchmark program: 1 when an argument is not known or a benchmark failed, else 0.
inline int EjecutarBancos(int argc, char** argv) {
  if (!LeerOpcionesBancos(argc, argv)) return 1;
  const bool bien = CorrerBancos();
  benchmark::Shutdown();
  return bien ? 0 : 1;
}

}  // namespace banco
