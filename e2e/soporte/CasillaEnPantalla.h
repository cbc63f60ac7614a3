// Where a box of the page shown in the main window is on the screen, and a click on it, as a person clicks a box
// they see: the box's place in the page's layout (the page sources, PaginaDispuesta), found on the screen as the
// page is drawn there (PuntoDeLaPagina).
//
// Only the roads include this header (it reads the page sources with the build's page tool).
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "Camino.h"
#include "ImpresoOficial.h"
#include "PuntoDeLaPagina.h"

namespace e2e {

// Where the middle of box `numero` of the page of id `pagina`, shown in the main window, is on the screen (the picture
// of the screen left in `nombre`.png of the road's folder). None, and why in `motivo`, when the box or the page's
// frame is not found.
inline std::optional<std::pair<int, int>> PuntoDeCasilla(CCamino& camino, int pagina, int numero,
                                                         const std::string& nombre, std::string& motivo) {
  const auto principal = camino.Escritorio().EsperarVentana(titulos::kPrincipal);
  if (!principal) {
    motivo = "no main window";
    return std::nullopt;
  }
  const auto dispuesta = PaginaDispuesta(pagina);
  if (!dispuesta) {
    motivo = "page " + std::to_string(pagina) + " is not laid out";
    return std::nullopt;
  }
  const auto casilla = std::find_if(dispuesta->casillas.begin(), dispuesta->casillas.end(),
                                    [numero](const auto& c) { return c.numero == numero; });
  if (casilla == dispuesta->casillas.end()) {
    motivo = "page " + std::to_string(pagina) + " lays out no box " + std::to_string(numero);
    return std::nullopt;
  }
  const auto& r = casilla->rect;
  const auto punto = PuntoDeLaPagina(camino.Escritorio(), principal->id, camino.Carpeta() / (nombre + ".png"),
                                     (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  if (!punto) motivo = "the page's frame was not found on the screen (" + nombre + ")";
  return punto;
}

// A click in the middle of that box; the pointer goes back to the screen's corner.
inline ::testing::AssertionResult PulsarEnCasilla(CCamino& camino, int pagina, int numero, const std::string& nombre) {
  std::string motivo;
  const auto punto = PuntoDeCasilla(camino, pagina, numero, nombre, motivo);
  if (!punto) return ::testing::AssertionFailure() << motivo;
  if (!camino.Escritorio()
           .Herramienta({"xdotool", "mousemove", "--sync", std::to_string(punto->first), std::to_string(punto->second),
                         "click", "1", "mousemove", "0", "0"})
           .Bien()) {
    return ::testing::AssertionFailure() << "the click could not be sent";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace e2e
