#include "AvisosToolkit.h"

#include <glib.h>

#include <array>
#include <mutex>
#include <string_view>
#include <utility>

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

// The machine's own set-up, not the program's windows.
bool DelEntorno(std::string_view dominio, std::string_view texto) {
  for (const std::string_view ajeno : {"dconf", "AT-SPI", "accessibility bus", "GSettings", "gvfs"}) {
    if (dominio.find(ajeno) != std::string_view::npos || texto.find(ajeno) != std::string_view::npos) return true;
  }
  return false;
}

void Guardar(const gchar* dominio, GLogLevelFlags nivel, const gchar* texto, gpointer /*datos*/) {
  const std::string_view d = dominio != nullptr ? dominio : "";
  const std::string_view t = texto != nullptr ? texto : "";
  if (!DelEntorno(d, t)) {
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
    constexpr std::array<const char*, 5> kDominios = {"Gtk", "Gdk", "GLib-GObject", "GLib", "Pango"};
    const auto niveles = static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL);
    for (const char* dominio : kDominios) g_log_set_handler(dominio, niveles, Guardar, nullptr);
  });
}

std::vector<std::string> AvisosToolkit() {
  std::lock_guard<std::mutex> bloqueo(Cerrojo());
  return std::exchange(Avisos(), {});
}

}  // namespace recorrido
