/*
 * Reads bar codes from a PNG file for the tests. cairo decodes the file, and its pixel memory is
 * handed to zxing-cpp, which looks only for PDF417 and Code128. Each symbol found is kept with its
 * bytes, its Macro PDF417 sequence data and the box around it. The result can go to UnirSecuencia,
 * which joins a sequence's parts.
 */
#include "CodigoBarrasLector.h"

#include <cairo.h>

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <memory>

namespace pruebas {

std::vector<CCodigoLeido> LeerCodigosPng(const std::string& ruta) {
  // The owning pointer destroys the surface on every return below. A missing or unreadable file
  // gives a surface in error status, and the result is then empty.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> imagen(
      cairo_image_surface_create_from_png(ruta.c_str()), &cairo_surface_destroy);
  std::vector<CCodigoLeido> leidos;
  if (cairo_surface_status(imagen.get()) != CAIRO_STATUS_SUCCESS) return leidos;
  // Pending drawing must be flushed before the pixel memory is read directly.
  cairo_surface_flush(imagen.get());
  const cairo_format_t formato = cairo_image_surface_get_format(imagen.get());
  // Only these 32-bit formats match the 4-byte BGRX layout the view assumes.
  if (formato != CAIRO_FORMAT_ARGB32 && formato != CAIRO_FORMAT_RGB24) return leidos;
  // cairo keeps each pixel as a native 32-bit word: blue, green, red, alpha in memory on this machine.
  const ZXing::ImageView vista(cairo_image_surface_get_data(imagen.get()), cairo_image_surface_get_width(imagen.get()),
                               cairo_image_surface_get_height(imagen.get()), ZXing::ImageFormat::BGRX,
                               cairo_image_surface_get_stride(imagen.get()));
  ZXing::DecodeHints pistas;
  pistas.setFormats(ZXing::BarcodeFormat::PDF417 | ZXing::BarcodeFormat::Code128);
  // The reader works harder, but finds only upright symbols at their full size.
  pistas.setTryHarder(true);
  pistas.setTryRotate(false);
  pistas.setTryDownscale(false);
  for (const ZXing::Result& r : ZXing::ReadBarcodes(vista, pistas)) {
    if (!r.isValid()) continue;
    CCodigoLeido c;
    c.formato = ZXing::ToString(r.format());
    c.bytes.assign(r.bytes().begin(), r.bytes().end());
    c.simbologia = r.symbologyIdentifier();
    c.indice = r.sequenceIndex();
    c.cuenta = r.sequenceSize();
    c.idSecuencia = r.sequenceId();
    const auto& p = r.position();
    // A skewed symbol's corners give its enclosing box: corner x values 10, 12, 50 and 52 give
    // izquierda 10 and derecha 52.
    c.izquierda = std::min({p.topLeft().x, p.bottomLeft().x, p.topRight().x, p.bottomRight().x});
    c.arriba = std::min({p.topLeft().y, p.bottomLeft().y, p.topRight().y, p.bottomRight().y});
    c.derecha = std::max({p.topLeft().x, p.bottomLeft().x, p.topRight().x, p.bottomRight().x});
    c.abajo = std::max({p.topLeft().y, p.bottomLeft().y, p.topRight().y, p.bottomRight().y});
    leidos.push_back(std::move(c));
  }
  return leidos;
}

std::vector<std::uint8_t> UnirSecuencia(const std::vector<CCodigoLeido>& codigos) {
  if (codigos.size() == 1 && codigos.front().indice < 0) return codigos.front().bytes;
  std::vector<const CCodigoLeido*> orden;
  for (const CCodigoLeido& c : codigos) {
    // Every symbol must have an index, count exactly as many symbols as given, and share the first
    // one's id. An empty list skips the loop and returns empty.
    if (c.indice < 0 || c.cuenta != static_cast<int>(codigos.size()) || c.idSecuencia != codigos.front().idSecuencia) {
      return {};
    }
    orden.push_back(&c);
  }
  std::sort(orden.begin(), orden.end(), [](const CCodigoLeido* a, const CCodigoLeido* b) { return a->indice < b->indice; });
  std::vector<std::uint8_t> unidos;
  for (std::size_t i = 0; i < orden.size(); ++i) {
    // Sorted indices must be 0 to n-1: {2,0,1} passes, while {0,0,2} fails at i=1.
    if (orden[i]->indice != static_cast<int>(i)) return {};
    unidos.insert(unidos.end(), orden[i]->bytes.begin(), orden[i]->bytes.end());
  }
  return unidos;
}

}  // namespace pruebas
