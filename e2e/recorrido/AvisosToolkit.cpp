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

// Every message of the process passes here, the toolkit's own warnings among them: it writes them with GLib's
// structured log, which the handlers of a log domain never see.
GLogWriterOutput EscribirAviso(GLogLevelFlags nivel, const GLogField* campos, gsize numero, gpointer datos) {
  if ((nivel & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL)) != 0) {
    std::string_view d;
    std::string_view t;
    for (gsize i = 0; i < numero; ++i) {
      const std::string_view clave = campos[i].key != nullptr ? campos[i].key : "";
      if (campos[i].value == nullptr || campos[i].length > 0) continue;  // text fields end in a zero
      const char* valor = static_cast<const char*>(campos[i].value);
      if (clave == "GLIB_DOMAIN") d = valor;
      if (clave == "MESSAGE") t = valor;
    }
    bool delToolkit = false;
    for (const char* dominio : e2e::kDominiosToolkit) delToolkit = delToolkit || d == dominio;
    if (delToolkit && !e2e::AvisoDelEntorno(d, t)) {
      const char* clase = (nivel & G_LOG_LEVEL_CRITICAL) != 0 ? "CRITICAL" : "WARNING";
      std::lock_guard<std::mutex> bloqueo(Cerrojo());
      Avisos().push_back(std::string(d) + "-" + clase + ": " + std::string(t));
    }
  }
  return g_log_writer_default(nivel, campos, numero, datos);
}

}  // namespace

void VigilarAvisosToolkit() {
  static std::once_flag una;
  std::call_once(una, [] { g_log_set_writer_func(EscribirAviso, nullptr, nullptr); });
}

std::vector<std::string> AvisosToolkit() {
  std::lock_guard<std::mutex> bloqueo(Cerrojo());
  return std::exchange(Avisos(), {});
}

}  // namespace recorrido
