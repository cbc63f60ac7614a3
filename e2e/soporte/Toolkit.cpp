/*
 * Picks out of a program's captured output the toolkit's warnings and criticals about its windows.
 * Each line is cut at its first "): " and the " **: " after it, and the head between them is split
 * into domain and level. A line is kept only for a domain of kDominiosToolkit at WARNING or
 * CRITICAL that AvisoDelEntorno does not match by substring.
 */
#include "Toolkit.h"

#include <sstream>

namespace e2e {

bool AvisoDelEntorno(std::string_view dominio, std::string_view texto) {
  for (const std::string_view ajeno : {"dconf", "AT-SPI", "accessibility bus", "GSettings", "gvfs"}) {
    if (dominio.find(ajeno) != std::string_view::npos || texto.find(ajeno) != std::string_view::npos) return true;
  }
  return false;
}

std::vector<std::string> AvisosToolkitEnSalida(std::string_view salida) {
  std::vector<std::string> avisos;
  std::istringstream lineas{std::string(salida)};
  std::string linea;
  while (std::getline(lineas, linea)) {
    // "(program:pid): Domain-LEVEL **: time: text"
    const auto cierre = linea.find("): ");
    if (linea.empty() || linea.front() != '(' || cierre == std::string::npos) continue;
    const auto marca = linea.find(" **: ", cierre);
    if (marca == std::string::npos) continue;
    const std::string_view cabeza = std::string_view(linea).substr(cierre + 3, marca - cierre - 3);
    // The last dash is used because a domain can hold one: "GLib-GObject-WARNING" gives domain
    // "GLib-GObject" and level "WARNING".
    const auto guion = cabeza.rfind('-');
    if (guion == std::string_view::npos) continue;
    const std::string_view dominio = cabeza.substr(0, guion);
    const std::string_view nivel = cabeza.substr(guion + 1);
    if (nivel != "WARNING" && nivel != "CRITICAL") continue;
    bool delToolkit = false;
    for (const char* d : kDominiosToolkit) delToolkit = delToolkit || dominio == d;
    // The text after the time the message was written at.
    std::string_view texto = std::string_view(linea).substr(marca + 5);
    // The time is cut only when ": " comes within the first 16 characters, as at 12 in
    // "10:20:30.405: text", so a text's own later colon stays.
    if (const auto hora = texto.find(": "); hora != std::string_view::npos && hora < 16) texto = texto.substr(hora + 2);
    if (!delToolkit || AvisoDelEntorno(dominio, texto)) continue;
    avisos.push_back(std::string(cabeza) + ": " + std::string(texto));
  }
  return avisos;
}

}  // namespace e2e
