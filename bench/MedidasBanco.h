// What the benchmarks of what a person waits for share: the display they put their private desktop on, and the
// median and percentiles of a run's times.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace banco {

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

}  // namespace banco
