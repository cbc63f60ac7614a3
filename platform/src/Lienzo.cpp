/*
 * Implements a drawing canvas over cairo that takes integer logical coordinates and maps them to
 * device pixels through a mapping mode, window and viewport origins and extents. It draws lines,
 * shapes, text and hatched fills with the current pen, brush and font held in `estado_`. Factories
 * build image, PDF and recording canvases, or a canvas borrows an existing cairo context, and the
 * destructor unwinds any saves left on it. Each shape converts its corners with `Escala` and
 * `DispositivoX`/`DispositivoY` and builds a cairo path, which `PreparaPincel` fills and
 * `PreparaPluma` with `Trazo` strokes. `Guardar`/`Restaurar` keep the logical state and cairo's
 * gstate in step, and `CDibujoGrabado` caches a drawing as a recording that is replayed while its
 * key and geometry stay the same.
 */
#include "platform/Lienzo.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "platform/Texto.h"

namespace plataforma {
namespace {

// Device coordinates are kept inside what cairo's fixed-point paths hold, whatever a picture asks for.
constexpr double kLimiteDispositivo = 4194304.0;
// The largest glyph drawn, in device units: bigger texts are drawn at this size rather than rasterised huge.
constexpr double kFuenteMaxima = 2048.0;
constexpr double kPi = std::numbers::pi;

// NaN is the only value unequal to itself and becomes zero. Everything else is clamped, so
// infinities become the limit; e.g. 5e6 becomes 4194304.
double Acota(double v) {
  if (!(v == v)) return 0.0;  // NaN
  return std::clamp(v, -kLimiteDispositivo, kLimiteDispositivo);
}

int Entero(double v) { return static_cast<int>(std::lround(Acota(v))); }

// Channels run 0–255 and cairo takes 0.0–1.0, so 255 maps to 1.0.
void PonColor(cairo_t* cr, CColor c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

// A rectangle in device units, with l <= r and t <= b once built by Normaliza.
struct CRectD {
  double l, t, r, b;
};

// Swaps edges as needed, so a rectangle given right-to-left or bottom-to-top still has a positive
// width and height. Mapping modes with a negative y scale produce the second kind.
CRectD Normaliza(const CRectangulo& d) {
  return CRectD{static_cast<double>(std::min(d.left, d.right)), static_cast<double>(std::min(d.top, d.bottom)),
                static_cast<double>(std::max(d.left, d.right)), static_cast<double>(std::max(d.top, d.bottom))};
}

// Half a unit for odd widths puts a line on the centres of whole pixels.
double Desplazamiento(double ancho) { return (static_cast<long>(ancho) % 2 == 1) ? 0.5 : 0.0; }

// Strokes the current path, keeping it when `conservar`. Under a uniform scale (a PDF's dots to its points) the pen
// is given in the surface's units and the line stroked without the scale: the same line, but a PDF then writes it
// without a transformation of its own around it (a "q 1 0 0 1 0 0 cm ... Q" round every line).
void Trazo(cairo_t* cr, bool conservar) {
  // Longer patterns take the plain stroke, because the scaled copy lives in fixed arrays of this
  // size.
  constexpr int kGuionesMaximos = 8;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  const int guiones = cairo_get_dash_count(cr);
  // The rescaled path needs a uniform positive scale other than one, with no rotation or skew.
  // Anything else, the identity included, is stroked under the current matrix.
  if (m.xy != 0.0 || m.yx != 0.0 || m.xx != m.yy || !(m.xx > 0.0) || m.xx == 1.0 || guiones > kGuionesMaximos) {
    if (conservar) {
      cairo_stroke_preserve(cr);
    } else {
      cairo_stroke(cr);
    }
    return;
  }
  // Example: a PDF at 300 dots per inch has xx = 72/300 = 0.24, so a 5-dot pen becomes a 1.2-point
  // line and every dash length is multiplied the same way.
  const double escala = m.xx;
  const double ancho = cairo_get_line_width(cr);
  double patron[kGuionesMaximos] = {};
  double escalado[kGuionesMaximos] = {};
  double desfase = 0.0;
  if (guiones > 0) cairo_get_dash(cr, patron, &desfase);
  for (int i = 0; i < guiones; ++i) escalado[i] = patron[i] * escala;
  // Dropping the matrix only changes how the pen is measured. cairo keeps paths in device space,
  // so the path already built stays where it is.
  cairo_identity_matrix(cr);
  cairo_set_line_width(cr, ancho * escala);
  if (guiones > 0) cairo_set_dash(cr, escalado, guiones, desfase * escala);
  if (conservar) {
    cairo_stroke_preserve(cr);
  } else {
    cairo_stroke(cr);
  }
  // Matrix, width and dash are put back, so callers find the context as it was before.
  cairo_set_matrix(cr, &m);
  cairo_set_line_width(cr, ancho);
  if (guiones > 0) cairo_set_dash(cr, patron, guiones, desfase);
}

// The name is read through LeeFija and trimmed only for the emptiness test. A blank result falls
// back to Arial; otherwise the untrimmed view goes through Cp1252AUtf8.
std::string NombreFuenteUtf8(const std::string& nombre1252) {
  const std::string_view nombre = LeeFija(nombre1252.data(), nombre1252.size());
  if (Recorta(nombre).empty()) return "Arial";
  return Cp1252AUtf8(nombre);
}

}  // namespace

// Owns the surface, which Liberar destroys, and creates its own context on it. A surface scale
// other than one lets callers draw in dots on a surface measured in other units. A dots-per-inch
// of zero or less is raised to 1.
CLienzo::CLienzo(cairo_surface_t* superficie, int ancho, int alto, int ppp, double escalaSuperficie)
    : superficie_(superficie), cr_(cairo_create(superficie)), ancho_(ancho), alto_(alto), ppp_(std::max(ppp, 1)) {
  if (escalaSuperficie != 1.0) cairo_scale(cr_, escalaSuperficie, escalaSuperficie);
}

// Sizes are clamped to 0..32767. The RGB24 surface starts black, so it is painted white; the
// save/restore keeps that white source from leaking into later drawing.
CLienzo CLienzo::Imagen(int ancho, int alto, int puntosPorPulgada) {
  ancho = std::clamp(ancho, 0, 32767);
  alto = std::clamp(alto, 0, 32767);
  CLienzo lienzo(cairo_image_surface_create(CAIRO_FORMAT_RGB24, ancho, alto), ancho, alto, puntosPorPulgada, 1.0);
  cairo_save(lienzo.cr_);
  cairo_set_source_rgb(lienzo.cr_, 1.0, 1.0, 1.0);
  cairo_paint(lienzo.cr_);
  cairo_restore(lienzo.cr_);
  return lienzo;
}

// The PDF page is sized in points while drawing happens in dots. For example, 595 x 842 points at
// 300 dpi gives a sheet of 2479 x 3508 dots, and the context is scaled by 72/300 so one unit is
// one dot.
CLienzo CLienzo::Pdf(const std::string& ruta, double anchoPuntos, double altoPuntos, int puntosPorPulgada) {
  puntosPorPulgada = std::max(puntosPorPulgada, 1);
  const int ancho = Entero(anchoPuntos * puntosPorPulgada / 72.0);
  const int alto = Entero(altoPuntos * puntosPorPulgada / 72.0);
  return CLienzo(cairo_pdf_surface_create(ruta.c_str(), anchoPuntos, altoPuntos), ancho, alto, puntosPorPulgada,
                 72.0 / puntosPorPulgada);
}

// Builds a recording canvas whose content, replayed with PintarGrabacion onto the model, lands
// where it would have been drawn on the model. A model without a context gives the identity
// matrix.
CLienzo CLienzo::Grabacion(const CLienzo& modelo) {
  cairo_matrix_t escala;
  cairo_matrix_init_identity(&escala);
  if (modelo.cr_ != nullptr) cairo_get_matrix(modelo.cr_, &escala);
  // The recording covers the model's sheet in the units of its surface.
  double x[4] = {0, static_cast<double>(modelo.ancho_), 0, static_cast<double>(modelo.ancho_)};
  double y[4] = {0, 0, static_cast<double>(modelo.alto_), static_cast<double>(modelo.alto_)};
  // The four sheet corners are mapped through the model's matrix, and their bounding box becomes
  // the recording extent. At a PDF scale of 0.24, a 2479 x 3508 sheet records an area of about 595
  // x 842.
  for (int i = 0; i < 4; ++i) cairo_matrix_transform_point(&escala, &x[i], &y[i]);
  const double izquierda = std::min({x[0], x[1], x[2], x[3]});
  const double arriba = std::min({y[0], y[1], y[2], y[3]});
  const cairo_rectangle_t extension{izquierda, arriba, std::max({x[0], x[1], x[2], x[3]}) - izquierda,
                                    std::max({y[0], y[1], y[2], y[3]}) - arriba};
  // A scale of 1.0 leaves the new context at identity. The model's matrix is then set directly, so
  // drawing in dots lands in the same surface units as on the model.
  CLienzo lienzo(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extension), modelo.ancho_, modelo.alto_,
                 modelo.ppp_, 1.0);
  cairo_set_matrix(lienzo.cr_, &escala);
  // Texts are laid out with the model's font options (a PDF's metrics are not hinted, a recording's would be).
  if (modelo.cr_ != nullptr) {
    cairo_font_options_t* opciones = cairo_font_options_create();
    cairo_font_options_t* delContexto = cairo_font_options_create();
    cairo_surface_get_font_options(cairo_get_target(modelo.cr_), opciones);
    cairo_get_font_options(modelo.cr_, delContexto);
    // The surface options are the base, and the model context's own settings override them.
    cairo_font_options_merge(opciones, delContexto);
    cairo_set_font_options(lienzo.cr_, opciones);
    cairo_font_options_destroy(delContexto);
    cairo_font_options_destroy(opciones);
  }
  // Only the mapping is copied. Tools, modes and the position start as in a freshly built estado_,
  // so the drawing callback sets its own.
  lienzo.estado_.modo = modelo.estado_.modo;
  lienzo.estado_.origenVentana = modelo.estado_.origenVentana;
  lienzo.estado_.extVentana = modelo.estado_.extVentana;
  lienzo.estado_.origenVista = modelo.estado_.origenVista;
  lienzo.estado_.extVista = modelo.estado_.extVista;
  return lienzo;
}

// Borrows a context by referencing it instead of creating one. The save made here is matched by
// the extra restore in Liberar, so the caller gets its context back as it was. superficie_ stays
// null, so Pixel, GuardarPng and Terminar leave the target alone.
CLienzo::CLienzo(cairo_t* contexto, int anchoDispositivo, int altoDispositivo, int puntosPorPulgada)
    : cr_(cairo_reference(contexto)),
      adoptado_(true),
      ancho_(anchoDispositivo),
      alto_(altoDispositivo),
      ppp_(std::max(puntosPorPulgada, 1)) {
  cairo_save(cr_);
}

// The moved-from canvas is left with null pointers, so its destructor releases nothing.
CLienzo::CLienzo(CLienzo&& otro) noexcept
    : superficie_(std::exchange(otro.superficie_, nullptr)),
      cr_(std::exchange(otro.cr_, nullptr)),
      adoptado_(otro.adoptado_),
      ancho_(otro.ancho_),
      alto_(otro.alto_),
      ppp_(otro.ppp_),
      estado_(otro.estado_),
      pila_(std::move(otro.pila_)) {
  // Leaves the source with an empty stack to match its null context.
  otro.pila_.clear();
}

CLienzo& CLienzo::operator=(CLienzo&& otro) noexcept {
  if (this != &otro) {
    // The canvas's own context and surface are released first, pending restores included, before
    // the other's are taken.
    Liberar();
    superficie_ = std::exchange(otro.superficie_, nullptr);
    cr_ = std::exchange(otro.cr_, nullptr);
    adoptado_ = otro.adoptado_;
    ancho_ = otro.ancho_;
    alto_ = otro.alto_;
    ppp_ = otro.ppp_;
    estado_ = otro.estado_;
    pila_ = std::move(otro.pila_);
    otro.pila_.clear();
  }
  return *this;
}

CLienzo::~CLienzo() { Liberar(); }

// Restores once for each pending Guardar, then once more for an adopted context, so a borrowed
// context ends at the depth it had before construction. Only after that is the reference dropped.
void CLienzo::Liberar() {
  if (cr_ != nullptr) {
    for (std::size_t i = 0; i < pila_.size(); ++i) cairo_restore(cr_);
    pila_.clear();
    if (adoptado_) cairo_restore(cr_);
    cairo_destroy(cr_);
    cr_ = nullptr;
  }
  if (superficie_ != nullptr) {
    cairo_surface_destroy(superficie_);
    superficie_ = nullptr;
  }
}

// Requires a context with no error. A borrowed canvas has no surface, so only its context is
// checked.
bool CLienzo::Correcto() const {
  if (cr_ == nullptr || cairo_status(cr_) != CAIRO_STATUS_SUCCESS) return false;
  return superficie_ == nullptr || cairo_surface_status(superficie_) == CAIRO_STATUS_SUCCESS;
}

// ---- mapping

void CLienzo::PonModoMapeo(ModoMapeo modo) {
  // Values outside 1..8 leave the mode unchanged.
  const int valor = static_cast<int>(modo);
  if (valor < 1 || valor > 8) return;
  estado_.modo = modo;
}

// A zero extent in either axis is refused and the previous one kept, because Escala divides by the
// window extent.
bool CLienzo::PonExtensionVentana(CTamano extension) {
  if (extension.cx == 0 || extension.cy == 0) return false;
  estado_.extVentana = extension;
  return true;
}

bool CLienzo::PonExtensionVista(CTamano extension) {
  if (extension.cx == 0 || extension.cy == 0) return false;
  estado_.extVista = extension;
  return true;
}

// Returns device pixels per logical unit on each axis. Fixed modes derive it from ppp_: at 300 dpi
// MetricoBajo gives 300/254 ≈ 1.18, with y negated so logical y grows upward. The extent modes use
// viewport over window, and Isotropico keeps each sign but uses the smaller magnitude on both
// axes, e.g. 2.0 and -0.5 become 0.5 and -0.5.
CLienzo::CEscala CLienzo::Escala() const {
  const double p = ppp_;
  switch (estado_.modo) {
    case ModoMapeo::Texto: return {1.0, 1.0};
    case ModoMapeo::MetricoBajo: return {p / 254.0, -p / 254.0};
    case ModoMapeo::MetricoAlto: return {p / 2540.0, -p / 2540.0};
    case ModoMapeo::InglesBajo: return {p / 100.0, -p / 100.0};
    case ModoMapeo::InglesAlto: return {p / 1000.0, -p / 1000.0};
    case ModoMapeo::Twips: return {p / 1440.0, -p / 1440.0};
    case ModoMapeo::Isotropico:
    case ModoMapeo::Anisotropico: {
      double sx = static_cast<double>(estado_.extVista.cx) / estado_.extVentana.cx;
      double sy = static_cast<double>(estado_.extVista.cy) / estado_.extVentana.cy;
      if (estado_.modo == ModoMapeo::Isotropico) {
        const double m = std::min(std::fabs(sx), std::fabs(sy));
        sx = std::copysign(m, sx);
        sy = std::copysign(m, sy);
      }
      return {sx, sy};
    }
  }
  // Reached only for a mode value not listed above, and it falls back to one-to-one.
  return {1.0, 1.0};
}

// Subtracts the window origin, scales, adds the viewport origin, then clamps and rounds to a whole
// pixel. Example: x = 100, window origin 0, sx 1.18 and viewport origin 10 give 128.
double CLienzo::DispositivoX(int x, const CEscala& e) const {
  return std::round(Acota((static_cast<double>(x) - estado_.origenVentana.x) * e.sx + estado_.origenVista.x));
}

double CLienzo::DispositivoY(int y, const CEscala& e) const {
  return std::round(Acota((static_cast<double>(y) - estado_.origenVentana.y) * e.sy + estado_.origenVista.y));
}

// Decides whether a recording can be replayed onto another canvas: the sheet, resolution, cairo
// matrix and mapping must all match. Tools and the current position are not compared, and a canvas
// without a context never matches.
bool CLienzo::MismaGeometria(const CLienzo& otro) const {
  if (cr_ == nullptr || otro.cr_ == nullptr) return false;
  cairo_matrix_t a;
  cairo_matrix_t b;
  cairo_get_matrix(cr_, &a);
  cairo_get_matrix(otro.cr_, &b);
  return ancho_ == otro.ancho_ && alto_ == otro.alto_ && ppp_ == otro.ppp_ && a.xx == b.xx && a.yx == b.yx &&
         a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0 && estado_.modo == otro.estado_.modo &&
         estado_.origenVentana == otro.estado_.origenVentana && estado_.extVentana == otro.estado_.extVentana &&
         estado_.origenVista == otro.estado_.origenVista && estado_.extVista == otro.estado_.extVista;
}

CPunto CLienzo::LogicoADispositivo(CPunto p) const {
  const CEscala e = Escala();
  return CPunto{static_cast<int>(DispositivoX(p.x, e)), static_cast<int>(DispositivoY(p.y, e))};
}

// The inverse of LogicoADispositivo. Both directions round, so a round trip can be off by a unit
// when the scale is not whole.
CPunto CLienzo::DispositivoALogico(CPunto p) const {
  const CEscala e = Escala();
  return CPunto{Entero((static_cast<double>(p.x) - estado_.origenVista.x) / e.sx + estado_.origenVentana.x),
                Entero((static_cast<double>(p.y) - estado_.origenVista.y) / e.sy + estado_.origenVentana.y)};
}

// Corners are converted as given, not normalised, so with a negative y scale top can end up below
// bottom. The shape code normalises afterwards.
CRectangulo CLienzo::LogicoADispositivo(const CRectangulo& r) const {
  const CPunto a = LogicoADispositivo(CPunto{r.left, r.top});
  const CPunto b = LogicoADispositivo(CPunto{r.right, r.bottom});
  return CRectangulo{a.x, a.y, b.x, b.y};
}

CRectangulo CLienzo::DispositivoALogico(const CRectangulo& r) const {
  const CPunto a = DispositivoALogico(CPunto{r.left, r.top});
  const CPunto b = DispositivoALogico(CPunto{r.right, r.bottom});
  return CRectangulo{a.x, a.y, b.x, b.y};
}

// ---- state

int CLienzo::Guardar() {
  // The logical state and cairo's gstate are pushed together, so Restaurar brings back both the
  // tools and any clip set since.
  pila_.push_back(estado_);
  cairo_save(cr_);
  return Profundidad();
}

bool CLienzo::Restaurar() {
  // Does nothing without a matching Guardar, so the save made when a context is borrowed can never
  // be popped here.
  if (pila_.empty()) return false;
  estado_ = pila_.back();
  pila_.pop_back();
  cairo_restore(cr_);
  return true;
}

void CLienzo::RestablecerHerramientas() {
  // Resets tools and modes to their defaults but leaves the mapping, the position and the cairo
  // clip untouched.
  estado_.pluma = CPluma{};
  estado_.pincel = CPincel{};
  estado_.fuente = CFuente{};
  estado_.colorTexto = kNegro;
  estado_.colorFondo = kBlanco;
  estado_.modoFondo = ModoFondo::Opaco;
  estado_.alineacion = 0;
  estado_.modoDibujo = ModoDibujo::Copiar;
  estado_.relleno = ModoRelleno::Alterno;
}

// ---- pens and brushes

double CLienzo::AnchoPlumaDispositivo() const {
  // A zero or negative width means the thinnest pen, one pixel. Otherwise the logical width is
  // scaled by sx, rounded and clamped between 1 and twice the larger sheet side plus 2; e.g. width
  // 10 at sx 1.18 gives 12.
  if (estado_.pluma.ancho <= 0) return 1.0;
  const double limite = 2.0 * std::max({ancho_, alto_, 1}) + 2.0;
  const double w = std::round(std::fabs(estado_.pluma.ancho * Escala().sx));
  return std::clamp(w, 1.0, limite);
}

// Invertir uses DIFFERENCE against white, which turns each colour into its complement. Diferencia
// takes the difference with the given colour, and every other mode draws plainly with OVER.
void CLienzo::PreparaOperador(CColor color) {
  switch (estado_.modoDibujo) {
    case ModoDibujo::Invertir:
      cairo_set_operator(cr_, CAIRO_OPERATOR_DIFFERENCE);
      PonColor(cr_, kBlanco);
      break;
    case ModoDibujo::Diferencia:
      cairo_set_operator(cr_, CAIRO_OPERATOR_DIFFERENCE);
      PonColor(cr_, color);
      break;
    default:
      cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
      PonColor(cr_, color);
      break;
  }
}

// Returns false for a null pen so callers skip the stroke. Pens wider than one pixel get round
// caps and joins, and one-pixel pens get butt caps and mitre joins.
bool CLienzo::PreparaPluma() {
  const CPluma& pluma = estado_.pluma;
  if (pluma.estilo == EstiloPluma::Nula) return false;
  const double w = AnchoPlumaDispositivo();
  cairo_set_line_width(cr_, w);
  if (w > 1.0) {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  } else {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
  }
  // Dashes and dots only for thin pens, as a display draws them; wider styled pens are solid.
  const double k = std::max(1.0, std::round(ppp_ / 96.0));
  static constexpr double kGuiones[] = {18, 6};
  static constexpr double kPuntos[] = {3, 3};
  static constexpr double kGuionPunto[] = {9, 6, 3, 6};
  static constexpr double kGuionPuntoPunto[] = {9, 3, 3, 3, 3, 3};
  std::span<const double> patron;
  if (w <= 1.0) {
    switch (pluma.estilo) {
      case EstiloPluma::Guiones: patron = kGuiones; break;
      case EstiloPluma::Puntos: patron = kPuntos; break;
      case EstiloPluma::GuionPunto: patron = kGuionPunto; break;
      case EstiloPluma::GuionPuntoPunto: patron = kGuionPuntoPunto; break;
      default: break;
    }
  }
  // An empty span (solid pens and every pen wider than a pixel) passes a count of zero, which
  // turns dashing off. The buffer is sized for the longest pattern, which has six entries.
  double escalado[6] = {};
  for (std::size_t i = 0; i < patron.size(); ++i) escalado[i] = patron[i] * k;
  cairo_set_dash(cr_, escalado, static_cast<int>(patron.size()), 0.0);
  PreparaOperador(pluma.color);
  return true;
}

bool CLienzo::PreparaPincel() {
  const CPincel& pincel = estado_.pincel;
  if (pincel.estilo == EstiloPincel::Nulo) return false;
  // Solid brushes, and hatches under any drawing mode other than Copiar, become a plain colour
  // source through PreparaOperador.
  if (pincel.estilo != EstiloPincel::Rayado || estado_.modoDibujo != ModoDibujo::Copiar) {
    PreparaOperador(pincel.color);
    return true;
  }
  // A hatch: an n x n tile repeated over the shape, on the background colour when the background is opaque.
  const int n = 8 * static_cast<int>(std::max(1.0, std::round(ppp_ / 96.0)));
  cairo_surface_t* tesela = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, n, n);
  cairo_t* t = cairo_create(tesela);
  if (estado_.modoFondo == ModoFondo::Opaco) {
    PonColor(t, estado_.colorFondo);
    cairo_paint(t);
  }
  PonColor(t, pincel.color);
  cairo_set_line_width(t, n / 8.0);
  const double m = n / 2.0;
  const auto raya = [&](double x0, double y0, double x1, double y1) {
    cairo_move_to(t, x0, y0);
    cairo_line_to(t, x1, y1);
  };
  switch (pincel.rayado) {
    case Rayado::Horizontal: raya(0, m, n, m); break;
    case Rayado::Vertical: raya(m, 0, m, n); break;
    case Rayado::DiagonalAbajo: raya(0, 0, n, n); break;
    case Rayado::DiagonalArriba: raya(0, n, n, 0); break;
    case Rayado::Cruz: raya(0, m, n, m); raya(m, 0, m, n); break;
    case Rayado::CruzDiagonal: raya(0, 0, n, n); raya(0, n, n, 0); break;
  }
  cairo_stroke(t);
  cairo_destroy(t);
  // The pattern holds its own reference to the tile and the context holds one to the pattern, so
  // both local references can be dropped here.
  cairo_pattern_t* patron = cairo_pattern_create_for_surface(tesela);
  cairo_pattern_set_extend(patron, CAIRO_EXTEND_REPEAT);
  cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
  cairo_set_source(cr_, patron);
  cairo_pattern_destroy(patron);
  cairo_surface_destroy(tesela);
  return true;
}

void CLienzo::RellenarYTrazar() {
  // Alterno maps to even-odd, anything else to winding. The path is filled and kept, then stroked,
  // so the outline lies over the fill. The path is cleared whether or not either step ran.
  cairo_set_fill_rule(cr_, estado_.relleno == ModoRelleno::Alterno ? CAIRO_FILL_RULE_EVEN_ODD
                                                                   : CAIRO_FILL_RULE_WINDING);
  if (PreparaPincel()) cairo_fill_preserve(cr_);
  if (PreparaPluma()) Trazo(cr_, true);
  cairo_new_path(cr_);
}

void CLienzo::Trazar(bool cerrado) {
  // Closing is optional; an open path is stroked without a segment back to its start.
  if (cerrado) cairo_close_path(cr_);
  if (PreparaPluma()) Trazo(cr_, true);
  cairo_new_path(cr_);
}

// ---- shapes

void CLienzo::LineaA(CPunto p) {
  // For odd widths both ends shift by half a pixel, so a one-pixel line covers one pixel column
  // instead of blurring across two. The position moves to the end point even when the pen is null.
  const CEscala e = Escala();
  const double o = Desplazamiento(AnchoPlumaDispositivo());
  cairo_new_path(cr_);
  cairo_move_to(cr_, DispositivoX(estado_.posicion.x, e) + o, DispositivoY(estado_.posicion.y, e) + o);
  cairo_line_to(cr_, DispositivoX(p.x, e) + o, DispositivoY(p.y, e) + o);
  Trazar(false);
  estado_.posicion = p;
}

void CLienzo::Linea(CPunto desde, CPunto hasta) {
  MoverA(desde);
  LineaA(hasta);
}

void CLienzo::Rectangulo(const CRectangulo& r) {
  // Corners are mapped and normalised, and a rectangle that is empty in either direction draws
  // nothing.
  const CRectD d = Normaliza(LogicoADispositivo(r));
  const double ancho = d.r - d.l;
  const double alto = d.b - d.t;
  if (ancho <= 0 || alto <= 0) return;
  cairo_new_path(cr_);
  if (PreparaPincel()) {
    cairo_rectangle(cr_, d.l, d.t, ancho, alto);
    cairo_fill(cr_);
  }
  if (PreparaPluma()) {
    const double w = AnchoPlumaDispositivo();
    // Example: a 3 x 20 rectangle with a 4-pixel pen is filled with the pen colour instead. An
    // inset of w/2 on each side would leave a width of -1.
    if (ancho <= w || alto <= w) {
      // The outline covers the whole rectangle.
      cairo_rectangle(cr_, d.l, d.t, ancho, alto);
      cairo_fill(cr_);
    } else {
      cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
      // The path is inset by half the pen so the stroke stays inside the mapped rectangle. Mitred
      // joins keep the corners square whatever PreparaPluma chose.
      cairo_rectangle(cr_, d.l + w / 2, d.t + w / 2, ancho - w, alto - w);
      Trazo(cr_, false);
    }
  }
  cairo_new_path(cr_);
}

void CLienzo::RectanguloRedondeado(const CRectangulo& r, CTamano esquina) {
  const CRectD d = Normaliza(LogicoADispositivo(r));
  // The shape is inset by half the pen width, or by zero for a null pen, so the outline stays
  // inside the rectangle as in Rectangulo.
  const double w = estado_.pluma.estilo == EstiloPluma::Nula ? 0.0 : AnchoPlumaDispositivo();
  const double l = d.l + w / 2, t = d.t + w / 2, ri = d.r - w / 2, b = d.b - w / 2;
  if (ri - l <= 0 || b - t <= 0) return;
  const CEscala e = Escala();
  // The corner size is the full width and height of the corner ellipse, so it is halved to get
  // radii and limited to half the inset box. Radii under half a pixel give a plain rectangle.
  const double rx = std::min(std::fabs(esquina.cx * e.sx) / 2, (ri - l) / 2);
  const double ry = std::min(std::fabs(esquina.cy * e.sy) / 2, (b - t) / 2);
  cairo_new_path(cr_);
  if (rx < 0.5 || ry < 0.5) {
    cairo_rectangle(cr_, l, t, ri - l, b - t);
  } else {
    // Each corner is a quarter of a unit circle under a scale of rx by ry. The save/restore only
    // wraps the transformation, because the arc segments stay in the path. The four arcs run
    // clockwise on screen from the top right, and cairo joins them with straight edges.
    const auto esquinaArco = [&](double cx, double cy, double a0, double a1) {
      cairo_save(cr_);
      cairo_translate(cr_, cx, cy);
      cairo_scale(cr_, rx, ry);
      cairo_arc(cr_, 0, 0, 1, a0, a1);
      cairo_restore(cr_);
    };
    esquinaArco(ri - rx, t + ry, -kPi / 2, 0);
    esquinaArco(ri - rx, b - ry, 0, kPi / 2);
    esquinaArco(l + rx, b - ry, kPi / 2, kPi);
    esquinaArco(l + rx, t + ry, kPi, 3 * kPi / 2);
    cairo_close_path(cr_);
  }
  RellenarYTrazar();
}

void CLienzo::Elipse(const CRectangulo& r) {
  const CRectD d = Normaliza(LogicoADispositivo(r));
  // The radii are half the box less half the pen. Below half a pixel nothing is drawn at all,
  // neither fill nor outline.
  const double w = estado_.pluma.estilo == EstiloPluma::Nula ? 0.0 : AnchoPlumaDispositivo();
  const double rx = (d.r - d.l - w) / 2;
  const double ry = (d.b - d.t - w) / 2;
  if (rx < 0.5 || ry < 0.5) return;
  cairo_new_path(cr_);
  // Translating and scaling turns the unit circle into the ellipse. Restoring before the stroke
  // keeps the pen width even instead of stretched.
  cairo_save(cr_);
  cairo_translate(cr_, (d.l + d.r) / 2, (d.t + d.b) / 2);
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr_);
  cairo_close_path(cr_);
  RellenarYTrazar();
}

// Fills with the given colour whatever the brush, pen and drawing mode, always using OVER.
void CLienzo::RellenarRectangulo(const CRectangulo& r, CColor color) {
  const CRectD d = Normaliza(LogicoADispositivo(r));
  if (d.r - d.l <= 0 || d.b - d.t <= 0) return;
  cairo_new_path(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
  PonColor(cr_, color);
  cairo_rectangle(cr_, d.l, d.t, d.r - d.l, d.b - d.t);
  cairo_fill(cr_);
}

// Fewer than two points draw nothing. With no current point, cairo treats the first line_to as a
// move, so the first point starts the line. The current position is not changed.
void CLienzo::Polilinea(std::span<const CPunto> puntos) {
  if (puntos.size() < 2) return;
  const CEscala e = Escala();
  const double o = Desplazamiento(AnchoPlumaDispositivo());
  cairo_new_path(cr_);
  for (const CPunto& p : puntos) cairo_line_to(cr_, DispositivoX(p.x, e) + o, DispositivoY(p.y, e) + o);
  Trazar(false);
}

void CLienzo::Poligono(std::span<const CPunto> puntos) {
  // The count is capped at the largest int so the whole span goes through as one polygon.
  const int cuenta = static_cast<int>(std::min<std::size_t>(puntos.size(), 0x7FFFFFFF));
  PoliPoligono(puntos, std::span<const int>(&cuenta, 1));
}

// cuentas splits puntos into consecutive polygons. A negative count, or one that runs past the
// points, ends the walk; counts of 0 or 1 use up their points but draw nothing. Example: counts
// {3, 1, 4} over 8 points draw two closed shapes, from points 0–2 and 4–7.
void CLienzo::PoliPoligono(std::span<const CPunto> puntos, std::span<const int> cuentas) {
  const CEscala e = Escala();
  // A null pen gets no offset, so fills then land on whole device coordinates.
  const double o = estado_.pluma.estilo == EstiloPluma::Nula ? 0.0 : Desplazamiento(AnchoPlumaDispositivo());
  cairo_new_path(cr_);
  std::size_t i = 0;
  bool alguno = false;
  for (const int cuenta : cuentas) {
    if (cuenta < 0 || static_cast<std::size_t>(cuenta) > puntos.size() - i) break;
    if (cuenta >= 2) {
      // Each polygon is its own sub-path, so its first line_to starts fresh instead of joining the
      // previous one. Under even-odd filling, overlapping polygons leave holes.
      cairo_new_sub_path(cr_);
      for (int k = 0; k < cuenta; ++k) {
        const CPunto& p = puntos[i + static_cast<std::size_t>(k)];
        cairo_line_to(cr_, DispositivoX(p.x, e) + o, DispositivoY(p.y, e) + o);
      }
      cairo_close_path(cr_);
      alguno = true;
    }
    i += static_cast<std::size_t>(cuenta);
  }
  // With nothing valid to draw, the path is cleared and neither fill nor stroke runs.
  if (!alguno) {
    cairo_new_path(cr_);
    return;
  }
  RellenarYTrazar();
}

// ---- text

bool CLienzo::PreparaFuente() {
  // Weights of 600 and up are bold. A zero height means 12 points at the canvas resolution, e.g.
  // 50 pixels at 300 dpi. A negative height is the character size itself, mapped by |sy|.
  const CFuente& f = estado_.fuente;
  const std::string nombre = NombreFuenteUtf8(f.nombre);
  cairo_select_font_face(cr_, nombre.c_str(), f.cursiva ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         f.peso >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  double em = 0;
  if (f.alto == 0) {
    em = 12.0 * ppp_ / 72.0;
  } else {
    const double dispositivo = std::fabs(f.alto * Escala().sy);
    if (f.alto < 0) {
      em = dispositivo;
    } else {
      // A positive height is the whole cell (ascent and descent): the character size is a part of it.
      cairo_set_font_size(cr_, 100.0);
      cairo_font_extents_t fe;
      cairo_font_extents(cr_, &fe);
      const double celda = fe.ascent + fe.descent;
      em = celda > 0 ? dispositivo * 100.0 / celda : dispositivo;
    }
  }
  // Sizes below 0.05 pixels, and NaN, fail, and callers then draw nothing. Other sizes are capped
  // at kFuenteMaxima.
  if (!(em >= 0.05)) return false;
  cairo_set_font_size(cr_, std::min(em, kFuenteMaxima));
  return cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

// Uses the font last chosen by PreparaFuente. The width is the advance, which counts trailing
// spaces, not the ink extent.
CLienzo::CMetricas CLienzo::Medir(const std::string& utf8) {
  cairo_font_extents_t fe;
  cairo_font_extents(cr_, &fe);
  cairo_text_extents_t te;
  cairo_text_extents(cr_, utf8.c_str(), &te);
  return CMetricas{fe.ascent, fe.descent, te.x_advance};
}

// Draws at device x, y. With alinear, alignment bits pick the reference point. Both bits of 6
// centre the text on x, and bit 2 alone puts x at the right end. Both bits of 24 put y on the
// baseline, bit 8 alone at the bottom of the cell, and otherwise y is the top of the cell.
void CLienzo::TextoDispositivo(double x, double y, const std::string& utf8, bool alinear) {
  const CMetricas m = Medir(utf8);
  double ox = 0;
  double oy = 0;
  if (alinear) {
    const int a = estado_.alineacion;
    if ((a & 6) == 6) {
      ox = -m.ancho / 2;
    } else if ((a & 6) == 2) {
      ox = -m.ancho;
    }
    if ((a & 24) == 24) {
      oy = 0;
    } else if ((a & 8) != 0) {
      oy = -m.descenso;
    } else {
      oy = m.ascenso;
    }
  }
  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_translate(cr_, x, y);
  // The angle is in tenths of a degree and negated for y-down device space, so 900 turns the text
  // 90 degrees upward on screen. The modulo drops whole turns.
  const int esc = estado_.fuente.escapamiento % 3600;
  if (esc != 0) cairo_rotate(cr_, -esc * kPi / 1800.0);
  cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
  // An opaque background fills the text's cell before the glyphs are drawn: the advance width
  // across, from ascent above the baseline to descent below.
  if (estado_.modoFondo == ModoFondo::Opaco && m.ancho > 0) {
    PonColor(cr_, estado_.colorFondo);
    cairo_rectangle(cr_, ox, oy - m.ascenso, m.ancho, m.ascenso + m.descenso);
    cairo_fill(cr_);
  }
  PonColor(cr_, estado_.colorTexto);
  cairo_move_to(cr_, ox, oy);
  cairo_show_text(cr_, utf8.c_str());
  cairo_new_path(cr_);
  if ((estado_.fuente.subrayada || estado_.fuente.tachada) && m.ancho > 0) {
    // Underline and strike lines are a sixteenth of the cell high, at least one pixel, and drawn
    // solid in the text colour still set from the glyphs. The underline sits half the descent
    // below the baseline and the strike a third of the ascent above it.
    const double grosor = std::max(1.0, (m.ascenso + m.descenso) / 16.0);
    cairo_set_line_width(cr_, grosor);
    cairo_set_dash(cr_, nullptr, 0, 0.0);
    if (estado_.fuente.subrayada) {
      cairo_move_to(cr_, ox, oy + m.descenso / 2);
      cairo_line_to(cr_, ox + m.ancho, oy + m.descenso / 2);
    }
    if (estado_.fuente.tachada) {
      cairo_move_to(cr_, ox, oy - m.ascenso / 3);
      cairo_line_to(cr_, ox + m.ancho, oy - m.ascenso / 3);
    }
    Trazo(cr_, false);
  }
  // Undoes the translation, rotation, width and dash set here.
  cairo_restore(cr_);
}

void CLienzo::Texto(CPunto p, std::string_view texto1252) {
  // With the update flag, the given point is ignored and the text starts at the current position.
  // That position then moves by the text's width in logical units: right for left-aligned text,
  // left for right-aligned, and not at all for other alignments.
  const bool actualiza = (estado_.alineacion & kAlineaActualiza) != 0;
  if (actualiza) p = estado_.posicion;
  if (!PreparaFuente()) return;
  const std::string utf8 = Cp1252AUtf8(LeeFija(texto1252.data(), texto1252.size()));
  const CEscala e = Escala();
  TextoDispositivo(DispositivoX(p.x, e), DispositivoY(p.y, e), utf8, true);
  if (actualiza) {
    // Example: an advance of 118 pixels at sx 1.18 moves the position by 100 logical units.
    const int ancho = Entero(Medir(utf8).ancho / std::fabs(e.sx));
    const int a = estado_.alineacion & 6;
    if (a == 0) {
      estado_.posicion.x = p.x + ancho;
    } else if (a == 2) {
      estado_.posicion.x = p.x - ancho;
    }
  }
}

// Lays out one line inside the rectangle using only the formato flags, not the font alignment.
// Horizontally it takes the right flag, else the centre flag, else the left edge. Vertically it
// takes bottom, else the digits' ink centre, else the cell centre, else the top.
void CLienzo::TextoEnRect(const CRectangulo& r, std::string_view texto1252, unsigned formato) {
  if (!PreparaFuente()) return;
  const std::string utf8 = Cp1252AUtf8(LeeFija(texto1252.data(), texto1252.size()));
  const CRectD d = Normaliza(LogicoADispositivo(r));
  const CMetricas m = Medir(utf8);
  double x = d.l;
  if ((formato & kTextoDerecha) != 0) {
    x = d.r - m.ancho;
  } else if ((formato & kTextoCentro) != 0) {
    x = d.l + (d.r - d.l - m.ancho) / 2;
  }
  double y = d.t + m.ascenso;
  if ((formato & kTextoAbajo) != 0) {
    y = d.b - m.descenso;
  } else if ((formato & kTextoCentroCifras) != 0) {
    // Centres the ink of the digits and ignores the font's ascent and descent, so the visible
    // height of figures sits in the middle. y_bearing is negative above the baseline.
    cairo_text_extents_t cifras;
    cairo_text_extents(cr_, "0123456789", &cifras);
    y = (d.t + d.b) / 2 - (cifras.y_bearing + cifras.height / 2);
  } else if ((formato & kTextoCentroVertical) != 0) {
    y = d.t + (d.b - d.t - (m.ascenso + m.descenso)) / 2 + m.ascenso;
  }
  // Unless told otherwise, text is clipped to the rectangle inside its own save/restore, so the
  // clip ends with the call.
  const bool recortar = (formato & kTextoSinRecorte) == 0;
  if (recortar) {
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, d.l, d.t, d.r - d.l, d.b - d.t);
    cairo_clip(cr_);
  }
  TextoDispositivo(x, y, utf8, false);
  if (recortar) cairo_restore(cr_);
}

// Returns the advance width and cell height in logical units, or a zero size when no font can be
// chosen.
CTamano CLienzo::MedirTexto(std::string_view texto1252) {
  if (!PreparaFuente()) return CTamano{};
  const CMetricas m = Medir(Cp1252AUtf8(LeeFija(texto1252.data(), texto1252.size())));
  const CEscala e = Escala();
  return CTamano{Entero(m.ancho / std::fabs(e.sx)), Entero((m.ascenso + m.descenso) / std::fabs(e.sy))};
}

// ---- clipping and surfaces

void CLienzo::RecortarRect(const CRectangulo& r) {
  // Intersects cairo's clip with the rectangle. Nothing here saves a gstate, so the clip lasts
  // until a Restaurar pops one saved before it.
  const CRectD d = Normaliza(LogicoADispositivo(r));
  cairo_new_path(cr_);
  cairo_rectangle(cr_, d.l, d.t, d.r - d.l, d.b - d.t);
  cairo_clip(cr_);
}

// Only image canvases can be read, and points off the surface give nothing. The flush lands
// pending drawing in memory first. In RGB24 each pixel is a native 32-bit word with red in bits
// 16–23, green in 8–15 and blue in 0–7, which the shifts take apart.
std::optional<CColor> CLienzo::Pixel(int x, int y) {
  if (superficie_ == nullptr || cairo_surface_get_type(superficie_) != CAIRO_SURFACE_TYPE_IMAGE) return std::nullopt;
  if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(superficie_) ||
      y >= cairo_image_surface_get_height(superficie_)) {
    return std::nullopt;
  }
  cairo_surface_flush(superficie_);
  const unsigned char* datos = cairo_image_surface_get_data(superficie_);
  if (datos == nullptr) return std::nullopt;
  const int paso = cairo_image_surface_get_stride(superficie_);
  std::uint32_t valor = 0;
  std::memcpy(&valor, datos + static_cast<std::ptrdiff_t>(y) * paso + static_cast<std::ptrdiff_t>(x) * 4, 4);
  return CColor{static_cast<std::uint8_t>((valor >> 16) & 0xFF), static_cast<std::uint8_t>((valor >> 8) & 0xFF),
                static_cast<std::uint8_t>(valor & 0xFF)};
}

// Only image surfaces are written, and the result is whether cairo reports success.
bool CLienzo::GuardarPng(const std::string& ruta) {
  if (superficie_ == nullptr || cairo_surface_get_type(superficie_) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  cairo_surface_flush(superficie_);
  return cairo_surface_write_to_png(superficie_, ruta.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Replays a recording at the device origin under the identity matrix, because the recording
// already holds its content in the target's surface units. Only recording surfaces are accepted.
bool CLienzo::PintarGrabacion(const CLienzo& grabacion) {
  if (cr_ == nullptr || grabacion.superficie_ == nullptr ||
      cairo_surface_get_type(grabacion.superficie_) != CAIRO_SURFACE_TYPE_RECORDING) {
    return false;
  }
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
  cairo_set_source_surface(cr_, grabacion.superficie_, 0, 0);
  cairo_paint(cr_);
  cairo_restore(cr_);
  return cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

// Replays the cached recording when the key matches and the canvas has the same geometry.
// Otherwise it drops the cache, counts a new drawing in dibujos_, records the callback onto a
// fresh recording of the canvas and paints that. If no recording can be made, the callback draws
// straight onto the canvas. The recording is kept only when the callback succeeded and the
// recording has no error; a failed paint returns false without caching.
bool CDibujoGrabado::Dibujar(CLienzo& lienzo, std::string_view clave, const std::function<bool(CLienzo&)>& dibujar) {
  if (grabacion_ && clave_ == clave && grabacion_->MismaGeometria(lienzo)) return lienzo.PintarGrabacion(*grabacion_);
  grabacion_.reset();
  clave_.clear();
  ++dibujos_;
  auto grabacion = std::make_unique<CLienzo>(CLienzo::Grabacion(lienzo));
  if (!grabacion->Correcto()) return dibujar(lienzo);
  const bool bien = dibujar(*grabacion);
  if (!lienzo.PintarGrabacion(*grabacion)) return false;
  if (bien && grabacion->Correcto()) {
    grabacion_ = std::move(grabacion);
    clave_ = std::string(clave);
  }
  return bien;
}

// Clears the cache and the drawing count, so the next Dibujar always records again.
void CDibujoGrabado::Vaciar() {
  grabacion_.reset();
  clave_.clear();
  dibujos_ = 0;
}

// Ends the current page, so on a PDF the next drawing starts a new page.
void CLienzo::NuevaPagina() { cairo_show_page(cr_); }

// Flushes and finishes an owned surface, which writes out a PDF. The result combines the canvas
// state before finishing with the surface status after. A borrowed context's surface is left
// alone.
bool CLienzo::Terminar() {
  const bool bien = Correcto();
  if (superficie_ != nullptr) {
    cairo_surface_flush(superficie_);
    cairo_surface_finish(superficie_);
    return bien && cairo_surface_status(superficie_) == CAIRO_STATUS_SUCCESS;
  }
  return bien;
}

}  // namespace plataforma
