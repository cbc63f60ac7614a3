/*
 * Maps a point given in page units to screen coordinates by finding the page frame's black lines
 * in a PNG screen capture. It reads the window's position and width through xdotool, captures the
 * screen, and scans one row of the section tree for the frame's left and right lines. It then
 * climbs the right line to the frame's top. The found frame width divided by the frame width in
 * page units scales the point. A failure at any step gives none.
 */
#include "PuntoDeLaPagina.h"

#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace e2e {

namespace {
// The page's frame in page units.
constexpr int kIzquierdaMarcoPunto = 20;
// The frame is 964 units wide, so a frame found 723 pixels wide gives a scale of 0.75.
constexpr int kDerechaMarcoPunto = 984;
constexpr int kArribaMarcoPunto = 14;
}  // namespace

std::optional<std::pair<int, int>> PuntoDeLaPagina(const CEscritorio& escritorio, const std::string& ventana,
                                                   const std::filesystem::path& png, int x, int y) {
  const auto geometria = escritorio.Herramienta({"xdotool", "getwindowgeometry", "--shell", ventana});
  if (!geometria.Bien()) return std::nullopt;
  // Reads the integer after a key in xdotool's shell-style output, or -1 when the key is absent,
  // which the check below rejects.
  const auto valor = [&](const char* clave) {
    const std::size_t i = geometria.salida.find(clave);
    return i == std::string::npos ? -1 : std::stoi(geometria.salida.substr(i + std::strlen(clave)));
  };
  const int xVentana = valor("X=");
  const int yVentana = valor("Y=");
  const int anchoVentana = valor("WIDTH=");
  // A negative position, a window reaching past the screen's top or left, is rejected as well.
  if (xVentana < 0 || yVentana < 0 || anchoVentana <= 0 || !escritorio.Capturar(png)) return std::nullopt;
  cairo_surface_t* captura = cairo_image_surface_create_from_png(png.string().c_str());
  std::optional<std::pair<int, int>> punto;
  // The tree's row must lie on the screen (a window too small, a dialog's, has none).
  if (cairo_surface_status(captura) == CAIRO_STATUS_SUCCESS && yVentana + kYArbolLibre < cairo_image_surface_get_height(captura)) {
    cairo_surface_flush(captura);
    const int ancho = cairo_image_surface_get_width(captura);
    const int alto = cairo_image_surface_get_height(captura);
    const int paso = cairo_image_surface_get_stride(captura);
    const unsigned char* datos = cairo_image_surface_get_data(captura);
    // Reads the 32-bit pixel at row py, column px; in cairo's image formats red sits at bits 16,
    // green at 8 and blue at 0.
    const auto pixel = [&](int px, int py) {
      std::uint32_t p = 0;
      std::memcpy(&p, datos + static_cast<std::ptrdiff_t>(py) * paso + 4 * px, sizeof p);
      return p;
    };
    const auto canal = [](std::uint32_t p, int desplazamiento) { return static_cast<int>((p >> desplazamiento) & 0xFF); };
    // Loose thresholds, so lightly shaded line pixels still count as black.
    const auto negro = [&](int px, int py) {
      const std::uint32_t p = pixel(px, py);
      return canal(p, 16) < 80 && canal(p, 8) < 80 && canal(p, 0) < 80;
    };
    const auto blanco = [&](int px, int py) {
      const std::uint32_t p = pixel(px, py);
      return canal(p, 16) > 200 && canal(p, 8) > 200 && canal(p, 0) > 200;
    };
    const int fila = yVentana + kYArbolLibre;
    // The scan stops at the capture's right edge when the window reaches past it.
    const int derecha = std::min(ancho, xVentana + anchoVentana) - 1;
    int izquierdaMarco = xVentana + kXArbolLibre;
    int derechaMarco = derecha;
    // When the row is off the image or the window too narrow, both edges keep their starting
    // values and the checks below decide.
    if (fila < alto && izquierdaMarco < derecha) {
      // Past the tree's white, then on to the frame.
      while (izquierdaMarco < derecha && blanco(izquierdaMarco, fila)) ++izquierdaMarco;
      while (izquierdaMarco < derecha && !negro(izquierdaMarco, fila)) ++izquierdaMarco;
      while (derechaMarco > izquierdaMarco && !negro(derechaMarco, fila)) --derechaMarco;
    }
    // Up the frame's right line to its corner, where its top line runs left (above it lies the page's margin).
    int arribaMarco = fila;
    while (arribaMarco > yVentana && negro(derechaMarco, arribaMarco - 1)) --arribaMarco;
    // Accepted only for a frame over 100 pixels wide whose top lies strictly between the window's
    // top and the row, with a black pixel 20 to the left of the corner, where a top line must run.
    if (derechaMarco - izquierdaMarco > 100 && arribaMarco > yVentana && arribaMarco < fila &&
        negro(derechaMarco - 20, arribaMarco)) {
      const double escala =
          static_cast<double>(derechaMarco - izquierdaMarco) / (kDerechaMarcoPunto - kIzquierdaMarcoPunto);
      // Example: left 300, top 150, scale 0.75, point (100, 54) gives 300+80*0.75 = 360 and
      // 150+40*0.75 = 180; the casts truncate.
      punto = std::pair<int, int>{static_cast<int>(izquierdaMarco + (x - kIzquierdaMarcoPunto) * escala),
                                  static_cast<int>(arribaMarco + (y - kArribaMarcoPunto) * escala)};
    }
  }
  // Destroyed on every path once created, including the error surface of a failed PNG read.
  cairo_surface_destroy(captura);
  return punto;
}

}  // namespace e2e
