#include "AvisosToolkit.h"

#include <glib.h>

#include <mutex>
#include <string_view>
#include <utility>

#include "Toolkit.h"

namespace recorrido {

namespace {

std::mutex& Cerrojo() {
  static std::mutex cerrojo;
  return cerrojo;
}

std::vector<std::string>& Avisos() {
  static std::vector<std::string> avisos;
  return avisos;
}

void Guardar(const gchar* dominio, GLogLevelFlags nivel, const gchar* texto, gpointer /*datos*/) {
  const std::string_view d = dominio != nullptr ? dominio : "";
  const std::string_view t = texto != nullptr ? texto : "";
  if (!e2e::AvisoDelEntorno(d, t)) {
    const char* clase = (nivel & G_LOG_LEVEL_CRITICAL) != 0 ? "CRITICAL" : "WARNING";
    std::lock_guard<std::mutex> bloqueo(Cerrojo());
    Avisos().push_back(std::string(d) + "-" + clase + ": " + std::string(t));
  }
  g_log_default_handler(dominio, nivel, texto, nullptr);
}

}  // namespace

void VigilarAvisosToolkit() {
  static std::once_flag una;
  std::call_once(una, [] {
    const auto niveles = static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL);
    for (const char* dominio : e2e::kDominiosToolkit) g_log_set_handler(dominio, niveles, Guardar, nullptr);
  });
}

std::vector<std::string> AvisosToolkit() {
  std::lock_guard<std::mutex> bloqueo(Cerrojo());
  return std::exchange(Avisos(), {});
}

}  // namespace recorrido
