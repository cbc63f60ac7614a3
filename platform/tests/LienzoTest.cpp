/*
 * Tests the CLienzo canvas by drawing on it and checking the result. Most tests use image canvases
 * and read the pixels back through Pixel. Others decompress and search the text of the PDF file a
 * PDF canvas writes, or inspect a cairo context lent to the canvas, either directly or from a
 * wxWidgets memory DC. CajaOscura and PixelesOscuros measure where and how much ink fell, both
 * through Oscuro. CDibujoGrabado is checked for drawing once per key and canvas geometry and
 * replaying its recording elsewhere.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "PruebasWx.h"
#include "platform/Compresion.h"
#include "platform/Lienzo.h"

namespace prueba_lienzo {

using namespace plataforma;

namespace {

constexpr CColor kRojo = Rgb(255, 0, 0);
constexpr CColor kAzul = Rgb(0, 0, 255);
constexpr CColor kVerde = Rgb(0, 255, 0);

// A pixel counts as dark only when Pixel gives a value and all three channels are below 128. An
// empty result is never dark; Pixel gives one outside the image (as at x = 30 on a 30-wide image)
// and on a PDF canvas.
bool Oscuro(std::optional<CColor> c) { return c && c->r < 128 && c->g < 128 && c->b < 128; }

// The process id in the name keeps test processes running at the same time from sharing a
// temporary file.
std::string Temporal(const std::string& nombre) {
  return (std::filesystem::temp_directory_path() /
          ("korvelix-lienzo-" + std::to_string(::getpid()) + "-" + nombre))
      .string();
}

// The bounds of the dark pixels of an image canvas; none when there are none.
std::optional<CRectangulo> CajaOscura(CLienzo& l) {
  // Right and bottom are exclusive, so a single dark pixel at (3, 4) gives {3, 4, 4, 5}. The box
  // stays empty until the first dark pixel seeds it.
  std::optional<CRectangulo> caja;
  for (int y = 0; y < l.AltoDispositivo(); ++y) {
    for (int x = 0; x < l.AnchoDispositivo(); ++x) {
      if (!Oscuro(l.Pixel(x, y))) continue;
      if (!caja) {
        caja = CRectangulo{x, y, x + 1, y + 1};
      } else {
        caja->left = std::min(caja->left, x);
        caja->top = std::min(caja->top, y);
        caja->right = std::max(caja->right, x + 1);
        caja->bottom = std::max(caja->bottom, y + 1);
      }
    }
  }
  return caja;
}

// Used where the amount of ink matters rather than its place, such as a 20x10 fill giving 200.
int PixelesOscuros(CLienzo& l) {
  int n = 0;
  for (int y = 0; y < l.AltoDispositivo(); ++y) {
    for (int x = 0; x < l.AnchoDispositivo(); ++x) n += Oscuro(l.Pixel(x, y)) ? 1 : 0;
  }
  return n;
}

}  // namespace

TEST(Lienzo, MapeoDeLogicoADispositivoYVuelta) {
  struct Caso {
    const char* nombre;
    ModoMapeo modo;
    CPunto origenVentana;
    CTamano extVentana;
    CPunto origenVista;
    CTamano extVista;
    int ppp;
    CPunto logico;
    CPunto dispositivo;
  };
  // Worked example for "anisotropico con origenes": x = (600 - 100) * 100 / 1000 + 10 = 60 and y =
  // (300 - 100) * 100 / 1000 + 10 = 30. In the isotropic case the scales are 0.2 and 0.1; taking
  // 0.1 maps 1000 to 100 on both axes. At 254 dpi a tenth of a millimetre is one dot, and at 144
  // dpi 1440 twips are 144 dots. In both of these modes logical y grows upward, so -50 becomes 50.
  const Caso casos[] = {
      {"texto con origen de vista", ModoMapeo::Texto, {0, 0}, {1, 1}, {10, 20}, {1, 1}, 96, {5, 7}, {15, 27}},
      {"texto ignora extensiones", ModoMapeo::Texto, {0, 0}, {10, 10}, {0, 0}, {1, 1}, 96, {5, 7}, {5, 7}},
      {"anisotropico", ModoMapeo::Anisotropico, {0, 0}, {1000, 2000}, {0, 0}, {100, 100}, 96, {500, 1000}, {50, 50}},
      {"anisotropico con origenes", ModoMapeo::Anisotropico, {100, 100}, {1000, 1000}, {10, 10}, {100, 100}, 96,
       {600, 300}, {60, 30}},
      {"anisotropico invertido", ModoMapeo::Anisotropico, {0, 0}, {1000, 2000}, {0, 100}, {100, -100}, 96,
       {1000, 2000}, {100, 0}},
      {"isotropico toma la escala menor", ModoMapeo::Isotropico, {0, 0}, {1000, 1000}, {0, 0}, {200, 100}, 96,
       {1000, 1000}, {100, 100}},
      {"decimas de milimetro, y hacia arriba", ModoMapeo::MetricoBajo, {0, 0}, {1, 1}, {0, 0}, {1, 1}, 254,
       {100, -50}, {100, 50}},
      {"twips", ModoMapeo::Twips, {0, 0}, {1, 1}, {0, 0}, {1, 1}, 144, {1440, -1440}, {144, 144}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Expected device points such as (15, 27) lie outside the 10x10 image, so mapping is not
    // limited to the image's size.
    CLienzo l = CLienzo::Imagen(10, 10, c.ppp);
    l.PonModoMapeo(c.modo);
    l.PonOrigenVentana(c.origenVentana);
    ASSERT_TRUE(l.PonExtensionVentana(c.extVentana));
    l.PonOrigenVista(c.origenVista);
    ASSERT_TRUE(l.PonExtensionVista(c.extVista));
    EXPECT_EQ(l.LogicoADispositivo(c.logico), c.dispositivo);
    // The reverse mapping must give back the exact logical point, so each case is chosen to divide
    // evenly.
    EXPECT_EQ(l.DispositivoALogico(c.dispositivo), c.logico);
  }
}

TEST(Lienzo, ExtensionCeroSeRechaza) {
  CLienzo l = CLienzo::Imagen(10, 10);
  l.PonModoMapeo(ModoMapeo::Anisotropico);
  ASSERT_TRUE(l.PonExtensionVentana({100, 200}));
  // A zero in either axis fails the call and leaves the earlier extent in place, as the last check
  // shows.
  EXPECT_FALSE(l.PonExtensionVentana({0, 5}));
  EXPECT_FALSE(l.PonExtensionVista({5, 0}));
  EXPECT_EQ(l.DameExtensionVentana(), (CTamano{100, 200}));
}

// The same rectangle drawn 1:1 and through a scaled mapping lands on the same pixels: the outline inside the
// rectangle, right and bottom edges excluded, the brush inside.
TEST(Lienzo, RectanguloConMarcoDentroYRelleno) {
  struct Caso {
    const char* nombre;
    bool escalado;
    CRectangulo rect;
  };
  // The scaled case maps window 50x40 onto view 100x80, doubling {5, 5, 25, 15} into {10, 10, 50,
  // 30}, the same pixels as the 1:1 case.
  for (const Caso& c : {Caso{"uno a uno", false, {10, 10, 50, 30}}, Caso{"escalado x2", true, {5, 5, 25, 15}}}) {
    SCOPED_TRACE(c.nombre);
    CLienzo l = CLienzo::Imagen(100, 80);
    if (c.escalado) {
      l.PonModoMapeo(ModoMapeo::Anisotropico);
      l.PonExtensionVentana({50, 40});
      l.PonExtensionVista({100, 80});
    }
    l.PonPincel(CPincel{EstiloPincel::Solido, kRojo});
    l.Rectangulo(c.rect);
    // No pen is set, so the default pen draws a black one-pixel outline. Its corners lie at
    // columns 10 and 49 and rows 10 and 29.
    for (CPunto p : {CPunto{10, 10}, CPunto{49, 10}, CPunto{10, 29}, CPunto{49, 29}, CPunto{30, 10}}) {
      EXPECT_EQ(l.Pixel(p.x, p.y), kNegro) << p.x << "," << p.y;
    }
    EXPECT_EQ(l.Pixel(50, 10), kBlanco);
    EXPECT_EQ(l.Pixel(10, 30), kBlanco);
    EXPECT_EQ(l.Pixel(9, 9), kBlanco);
    // The image starts white, and the brush begins one pixel in, right after the outline.
    EXPECT_EQ(l.Pixel(11, 11), kRojo);
    EXPECT_EQ(l.Pixel(30, 20), kRojo);
    EXPECT_TRUE(l.Correcto());
  }
}

TEST(Lienzo, PlumaYPincelNulos) {
  CLienzo l = CLienzo::Imagen(100, 80);
  l.PonPluma(CPluma{EstiloPluma::Nula, 0, kNegro});
  l.PonPincel(CPincel{EstiloPincel::Solido, kAzul});
  l.Rectangulo({10, 10, 50, 30});
  // With a null pen the brush reaches the rectangle's very corner.
  EXPECT_EQ(l.Pixel(10, 10), kAzul);
  // A default-built pen draws black again, while the null brush leaves the interior white.
  l.PonPluma(CPluma{});
  l.PonPincel(CPincel{EstiloPincel::Nulo, kAzul});
  l.Rectangulo({60, 10, 90, 30});
  EXPECT_EQ(l.Pixel(60, 10), kNegro);
  EXPECT_EQ(l.Pixel(75, 20), kBlanco);
}

TEST(Lienzo, LineasGruesasYDiscontinuas) {
  CLienzo l = CLienzo::Imagen(100, 80);
  l.PonPluma(CPluma{EstiloPluma::Solida, 3, kNegro});
  l.Linea({10, 20}, {90, 20});
  EXPECT_EQ(l.Pixel(50, 19), kNegro);
  // A 3-wide pen is centred on y = 20 and covers rows 19 to 21, no more.
  EXPECT_EQ(l.Pixel(50, 20), kNegro);
  EXPECT_EQ(l.Pixel(50, 21), kNegro);
  EXPECT_EQ(l.Pixel(50, 18), kBlanco);
  EXPECT_EQ(l.Pixel(50, 22), kBlanco);
  // Linea leaves the current position at its end point.
  EXPECT_EQ(l.DamePosicion(), (CPunto{90, 20}));

  l.PonPluma(CPluma{EstiloPluma::Guiones, 0, kNegro});
  l.Linea({0, 50}, {100, 50});
  int negros = 0;
  for (int x = 0; x < 100; ++x) negros += l.Pixel(x, 50) == kNegro ? 1 : 0;
  // Dashes must leave gaps, yet still cover a good part of the 100 pixels of the row.
  EXPECT_GT(negros, 40);
  EXPECT_LT(negros, 95);
}

TEST(Lienzo, PoligonoRellenoYPolilineaAbierta) {
  CLienzo l = CLienzo::Imagen(100, 100);
  l.PonPluma(CPluma{EstiloPluma::Nula, 0, kNegro});
  l.PonPincel(CPincel{EstiloPincel::Solido, kRojo});
  const CPunto triangulo[] = {{10, 10}, {50, 10}, {10, 50}};
  l.Poligono(triangulo);
  EXPECT_EQ(l.Pixel(20, 20), kRojo);
  // The point (45, 45) lies beyond the hypotenuse x + y = 60, so it stays white.
  EXPECT_EQ(l.Pixel(45, 45), kBlanco);

  l.PonPluma(CPluma{EstiloPluma::Solida, 0, kAzul});
  const CPunto ele[] = {{60, 60}, {90, 60}, {90, 90}};
  l.Polilinea(ele);
  EXPECT_EQ(l.Pixel(75, 60), kAzul);
  EXPECT_EQ(l.Pixel(90, 75), kAzul);
  EXPECT_EQ(l.Pixel(75, 75), kBlanco);  // the closing diagonal is not drawn

  const CPunto nada[] = {{1, 1}};
  // One-point polylines and polygons must draw nothing and leave the canvas working.
  l.Polilinea(nada);
  l.Poligono(nada);
  EXPECT_TRUE(l.Correcto());
}

TEST(Lienzo, GuardarYRestaurarDevuelvenHerramientasYRecorte) {
  CLienzo l = CLienzo::Imagen(100, 40);
  // With nothing saved, Restaurar fails. The first Guardar returns 1, and after Restaurar,
  // Profundidad is back to 0.
  EXPECT_FALSE(l.Restaurar());
  EXPECT_EQ(l.Guardar(), 1);
  l.PonPincel(CPincel{EstiloPincel::Solido, kAzul});
  l.PonModoMapeo(ModoMapeo::Anisotropico);
  l.PonExtensionVentana({50, 20});
  l.PonExtensionVista({100, 40});
  l.RecortarRect({0, 0, 25, 20});  // device (0, 0) to (50, 40)
  // Unclipped, this would cover device columns 0 to 100; the clip limits it to the left half.
  l.Rectangulo({0, 0, 50, 20});
  EXPECT_EQ(l.Pixel(25, 20), kAzul);
  EXPECT_EQ(l.Pixel(75, 20), kBlanco);
  // Restoring brings back the default brush, Texto mapping and no clip, so the full-width
  // rectangle turns pixel 75 green.
  ASSERT_TRUE(l.Restaurar());
  EXPECT_EQ(l.Profundidad(), 0);
  EXPECT_EQ(l.DamePincel(), CPincel{});
  EXPECT_EQ(l.DameModoMapeo(), ModoMapeo::Texto);
  l.PonPincel(CPincel{EstiloPincel::Solido, kVerde});
  l.Rectangulo({0, 0, 100, 40});
  EXPECT_EQ(l.Pixel(75, 20), kVerde);
}

TEST(Lienzo, ModoInvertirDeshaceLoDibujado) {
  CLienzo l = CLienzo::Imagen(40, 40);
  // Invert mode with a null brush: only the outline is touched. Black over white turns to black,
  // and a second pass turns it back to white.
  l.PonModoDibujo(ModoDibujo::Invertir);
  l.PonPincel(CPincel{EstiloPincel::Nulo, kBlanco});
  l.Rectangulo({5, 5, 35, 35});
  EXPECT_EQ(l.Pixel(5, 5), kNegro);
  l.Rectangulo({5, 5, 35, 35});
  EXPECT_EQ(l.Pixel(5, 5), kBlanco);
}

TEST(Lienzo, TextoSeColocaPorLaAlineacion) {
  CLienzo l = CLienzo::Imagen(200, 100);
  l.PonFuente(CFuente{"Arial", -20, 700});
  l.PonModoFondo(ModoFondo::Transparente);
  // The measured size bounds the ink drawn from the same point, give or take one pixel.
  const CTamano medida = l.MedirTexto("HOLA");
  EXPECT_GT(medida.cx, 30);
  EXPECT_GE(medida.cy, 20);

  l.Texto({10, 10}, "HOLA");
  const auto caja = CajaOscura(l);
  ASSERT_TRUE(caja);
  EXPECT_GE(caja->left, 10);
  EXPECT_GE(caja->top, 10);
  EXPECT_LE(caja->right, 10 + medida.cx + 1);
  EXPECT_LE(caja->bottom, 10 + medida.cy + 1);

  CLienzo d = CLienzo::Imagen(200, 100);
  d.PonFuente(CFuente{"Arial", -20, 700});
  // The point (150, 60) becomes the right end of the baseline. Ink must end within 5 pixels left
  // of x = 150, with its bottom within 5 pixels above y = 60.
  d.PonAlineacionTexto(kAlineaDerecha | kAlineaBase);
  d.Texto({150, 60}, "HOLA");
  const auto cajaD = CajaOscura(d);
  ASSERT_TRUE(cajaD);
  EXPECT_LE(cajaD->right, 151);
  EXPECT_GE(cajaD->right, 145);
  EXPECT_LE(cajaD->bottom, 61);
  EXPECT_GE(cajaD->bottom, 56);
}

TEST(Lienzo, TextoEnRectCentradoYFondoOpaco) {
  CLienzo l = CLienzo::Imagen(200, 100);
  l.PonFuente(CFuente{"Arial", -16, 400});
  l.PonModoFondo(ModoFondo::Transparente);
  // Centring in the whole 200x100 canvas puts the middle of the ink within 3 pixels of x = 100 and
  // 4 pixels of y = 50.
  l.TextoEnRect({0, 0, 200, 100}, "12.345", kTextoCentro | kTextoCentroVertical);
  const auto caja = CajaOscura(l);
  ASSERT_TRUE(caja);
  EXPECT_NEAR((caja->left + caja->right) / 2.0, 100.0, 3.0);
  EXPECT_NEAR((caja->top + caja->bottom) / 2.0, 50.0, 4.0);

  // An opaque background fills the text's cell, whatever the face that stands for "Arial" covers of it: no pixel
  // of the cell is left white, most of them are the background's colour, and around the cell the image is white.
  CLienzo o = CLienzo::Imagen(200, 60);
  o.PonFuente(CFuente{"Arial", -16, 400});
  o.PonColorFondo(kVerde);
  o.PonModoFondo(ModoFondo::Opaco);
  const CTamano celda = o.MedirTexto("I I");
  ASSERT_GT(celda.cx, 4);
  ASSERT_GT(celda.cy, 4);
  o.Texto({10, 10}, "I I");
  int verdes = 0;
  int blancos = 0;
  // The last column and row of the cell may be shared with the white around it.
  for (int y = 10; y < 10 + celda.cy - 1; ++y) {
    for (int x = 10; x < 10 + celda.cx - 1; ++x) {
      verdes += o.Pixel(x, y) == kVerde ? 1 : 0;
      blancos += o.Pixel(x, y) == kBlanco ? 1 : 0;
    }
  }
  EXPECT_EQ(blancos, 0);
  // More than half of the cell must show the background colour, while PixelesOscuros shows the
  // glyphs still left ink.
  EXPECT_GT(verdes, (celda.cx - 1) * (celda.cy - 1) / 2);
  EXPECT_GT(PixelesOscuros(o), 0);
  // Just outside the cell on the top left, right and bottom, the image must stay white.
  EXPECT_EQ(o.Pixel(5, 5), kBlanco);
  EXPECT_EQ(o.Pixel(10 + celda.cx + 2, 10 + celda.cy / 2), kBlanco);
  EXPECT_EQ(o.Pixel(10 + celda.cx / 2, 10 + celda.cy + 2), kBlanco);
}

TEST(Lienzo, TextoWindows1252YGirado) {
  // Draws the text at baseline point (40, 80) with the given escapement. It returns the dark pixel
  // count and the dark box.
  const auto oscuros = [](std::string_view texto, int escapamiento) {
    CLienzo l = CLienzo::Imagen(120, 120);
    CFuente f{"Arial", -30, 400};
    f.escapamiento = escapamiento;
    l.PonFuente(f);
    l.PonAlineacionTexto(kAlineaBase);
    l.Texto({40, 80}, texto);
    EXPECT_TRUE(l.Correcto());
    return std::make_pair(PixelesOscuros(l), CajaOscura(l));
  };
  // 0xD1 is "Ñ": the tilde adds ink over an "N".
  EXPECT_GT(oscuros("\xD1", 0).first, oscuros("N", 0).first);
  const auto horizontal = oscuros("HHHH", 0).second;
  // Escapement 900 turns the line upright: the box of the ink becomes taller than it is wide.
  const auto vertical = oscuros("HHHH", 900).second;
  ASSERT_TRUE(horizontal && vertical);
  EXPECT_GT(horizontal->Ancho(), horizontal->Alto());
  EXPECT_GT(vertical->Alto(), vertical->Ancho());
  EXPECT_LE(vertical->bottom, 81);  // turned counterclockwise, the line goes up from its start
}

TEST(Lienzo, ImagenSeGuardaComoPng) {
  CLienzo l = CLienzo::Imagen(30, 20);
  l.PonPincel(CPincel{EstiloPincel::Solido, kRojo});
  l.Rectangulo({0, 0, 30, 20});
  const std::string ruta = Temporal("imagen.png");
  ASSERT_TRUE(l.GuardarPng(ruta));
  cairo_surface_t* leida = cairo_image_surface_create_from_png(ruta.c_str());
  ASSERT_EQ(cairo_surface_status(leida), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(leida), 30);
  EXPECT_EQ(cairo_image_surface_get_height(leida), 20);
  cairo_surface_flush(leida);
  // Rows are addressed by cairo's stride rather than by width times four. Cairo keeps each pixel
  // as a native 32-bit word with red in bits 16 to 23, and the mask drops the alpha byte.
  const auto* px = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(leida) +
                                                          5 * cairo_image_surface_get_stride(leida));
  EXPECT_EQ(px[5] & 0xFFFFFF, 0xFF0000u);
  cairo_surface_destroy(leida);
  std::filesystem::remove(ruta);
  EXPECT_FALSE(l.Pixel(30, 0));
}

TEST(Lienzo, PdfConDosPaginasEnPuntosDeImpresora) {
  const std::string ruta = Temporal("paginas.pdf");
  {
    // A page of 595.28x841.89 points at 300 dpi is 595.28 / 72 * 300 = 2480.3 and 841.89 / 72 *
    // 300 = 3507.9 dots wide and high. The canvas rounds these to 2480 and 3508.
    CLienzo l = CLienzo::Pdf(ruta, 595.28, 841.89, 300);
    ASSERT_TRUE(l.Correcto());
    EXPECT_EQ(l.AnchoDispositivo(), 2480);
    EXPECT_EQ(l.AltoDispositivo(), 3508);
    l.Rectangulo({300, 300, 2180, 600});
    l.PonFuente(CFuente{"Arial", -60, 700});
    l.Texto({320, 320}, "P\xE1gina 1");
    l.NuevaPagina();
    l.Texto({320, 320}, "P\xE1gina 2");
    // A PDF canvas has no pixels to read back.
    EXPECT_FALSE(l.Pixel(0, 0));
    // Terminar must succeed. The block then ends the canvas before the file is read.
    EXPECT_TRUE(l.Terminar());
  }
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream contenido;
  contenido << f.rdbuf();
  const std::string pdf = contenido.str();
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  std::size_t paginas = 0;
  // Counts page objects. The 12 characters of "/Type /Pages" mark the page tree, which also
  // matches the search and is skipped.
  for (std::size_t i = pdf.find("/Type /Page"); i != std::string::npos; i = pdf.find("/Type /Page", i + 1)) {
    if (pdf.compare(i, 12, "/Type /Pages") != 0) ++paginas;
  }
  EXPECT_EQ(paginas, 2u);
  std::filesystem::remove(ruta);
}

// A borrowed context is drawn in its own user space and given back as it was lent.
TEST(Lienzo, ContextoAjenoQuedaComoEstaba) {
  // Before lending, the surface is painted white, the context is moved 10 units right and the
  // source is set to blue. All three must survive the canvas.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 60, 40);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_translate(cr, 10, 0);
  cairo_set_source_rgb(cr, 0, 0, 1);
  {
    // The canvas draws in the lent context's user space, so its x = 0 falls on surface column 10.
    CLienzo l(cr, 50, 40);
    l.PonPincel(CPincel{EstiloPincel::Solido, kRojo});
    l.Guardar();  // left open on purpose
    l.Rectangulo({0, 0, 20, 20});
  }
  double r = 0, g = 0, b = 0, a = 0;
  ASSERT_EQ(cairo_pattern_get_rgba(cairo_get_source(cr), &r, &g, &b, &a), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(b, 1.0);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  EXPECT_EQ(m.x0, 10.0);
  cairo_surface_flush(s);
  const auto* fila = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                            10 * cairo_image_surface_get_stride(s));
  // Column 5 lies left of the moved origin and stays white. Column 20 is canvas x = 10, inside the
  // red fill.
  EXPECT_EQ(fila[5] & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(fila[20] & 0xFFFFFF, 0xFF0000u);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

// What a window does: the cairo context of a wxWidgets drawing surface is lent to a canvas.
TEST(Lienzo, DibujaEnElContextoDeUnaVentana) {
  REQUIERE_PANTALLA();
  wxBitmap mapa(60, 40, 24);
  {
    wxMemoryDC dc(mapa);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The native context of the wx graphics context is taken as a cairo context by the cast below.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    ASSERT_TRUE(gc);
    auto* cr = static_cast<cairo_t*>(gc->GetNativeContext());
    ASSERT_NE(cr, nullptr);
    CLienzo l(cr, 60, 40);
    l.PonPincel(CPincel{EstiloPincel::Solido, kRojo});
    l.Rectangulo({10, 10, 30, 20});
    EXPECT_TRUE(l.Correcto());
  }
  // The DC, the graphics context and the canvas have all ended with the block, so the bitmap is
  // read only after drawing is over.
  const wxImage imagen = mapa.ConvertToImage();
  EXPECT_EQ(imagen.GetRed(20, 15), 255);
  EXPECT_EQ(imagen.GetGreen(20, 15), 0);
  EXPECT_EQ(imagen.GetRed(10, 10), 0);    // the outline
  EXPECT_EQ(imagen.GetGreen(40, 30), 255);  // untouched
}

// A drawing put alike on several canvases is drawn once for one key and geometry and painted from its recording on
// the others; another key, another geometry or a drawing that failed is drawn anew (what failed is still painted
// as far as it went).
TEST(Lienzo, DibujoGrabadoSeDibujaUnaVezPorClaveYGeometria) {
  CDibujoGrabado grabado;
  int llamadas = 0;
  // Builds a drawing that counts its calls, fills a 20x10 black block and reports bien as its
  // success.
  const auto cuadro = [&](bool bien) {
    return [&llamadas, bien](CLienzo& l) {
      ++llamadas;
      l.RellenarRectangulo({10, 10, 30, 20}, kNegro);
      return bien;
    };
  };
  std::vector<CLienzo> hojas;
  for (int i = 0; i < 3; ++i) hojas.push_back(CLienzo::Imagen(60, 40, 300));
  // The three sheets share key and size, so only the first runs the drawing; the other two are
  // painted from its recording.
  for (CLienzo& hoja : hojas) EXPECT_TRUE(grabado.Dibujar(hoja, "A", cuadro(true)));
  EXPECT_EQ(llamadas, 1);
  for (CLienzo& hoja : hojas) {
    EXPECT_EQ(CajaOscura(hoja), (CRectangulo{10, 10, 30, 20}));
    EXPECT_EQ(PixelesOscuros(hoja), 200);
  }
  CLienzo otra = CLienzo::Imagen(60, 40, 300);
  EXPECT_TRUE(grabado.Dibujar(otra, "B", cuadro(true)));
  EXPECT_EQ(llamadas, 2);
  CLienzo mayor = CLienzo::Imagen(80, 40, 300);
  EXPECT_TRUE(grabado.Dibujar(mayor, "B", cuadro(true)));
  EXPECT_EQ(llamadas, 3);
  // The three kept recordings are A at 60x40, B at 60x40 and B at 80x40.
  EXPECT_EQ(grabado.Dibujos(), 3);
  // A drawing that failed is painted and not kept.
  for (int i = 0; i < 2; ++i) {
    CLienzo fallida = CLienzo::Imagen(60, 40, 300);
    // A failing drawing runs on each call: calls go from 3 to 5. It is still painted, but it is
    // never kept.
    EXPECT_FALSE(grabado.Dibujar(fallida, "C", cuadro(false)));
    EXPECT_EQ(PixelesOscuros(fallida), 200);
  }
  EXPECT_EQ(llamadas, 5);
  // Vaciar drops all recordings, so A is drawn anew.
  grabado.Vaciar();
  EXPECT_EQ(grabado.Dibujos(), 0);
  CLienzo despues = CLienzo::Imagen(60, 40, 300);
  EXPECT_TRUE(grabado.Dibujar(despues, "A", cuadro(true)));
  EXPECT_EQ(llamadas, 6);
}

// The lines of a PDF are drawn in its points with the pen of the dots it was given: each stroke is written
// straight, without a transformation of its own round it ("q 1 0 0 1 0 0 cm ... S Q"), at the same place and width.
TEST(Lienzo, PdfTrazaLasLineasSinTransformacionPropia) {
  const std::string ruta = Temporal("trazos.pdf");
  {
    CLienzo l = CLienzo::Pdf(ruta, 595.28, 841.89, 300);
    ASSERT_TRUE(l.Correcto());
    l.PonPluma(CPluma{EstiloPluma::Solida, 2, kNegro});
    l.Rectangulo({100, 100, 600, 300});
    l.Linea({100, 400}, {600, 400});
    l.PonPluma(CPluma{EstiloPluma::Guiones, 1, kNegro});
    l.Linea({100, 500}, {600, 500});
    EXPECT_TRUE(l.Terminar());
  }
  std::ifstream f(ruta, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::filesystem::remove(ruta);
  std::string contenido;
  // Each stream is decompressed with a 1 MiB cap. The first stream holding a rectangle operator "
  // re" is taken as the page content.
  for (std::size_t i = pdf.find("stream\n"); i != std::string::npos && contenido.empty();
       i = pdf.find("stream\n", i + 1)) {
    const std::size_t fin = pdf.find("\nendstream", i);
    if (fin == std::string::npos) break;
    // Skips the 7 characters of "stream\n" to reach the compressed bytes.
    const auto* datos = reinterpret_cast<const std::uint8_t*>(pdf.data() + i + 7);
    const std::optional<std::string> texto = Descomprimir(std::span(datos, fin - i - 7), 1 << 20);
    if (texto && texto->find(" re") != std::string::npos) contenido = *texto;
  }
  ASSERT_FALSE(contenido.empty());
  std::size_t transformaciones = 0;
  for (std::size_t i = contenido.find(" cm"); i != std::string::npos; i = contenido.find(" cm", i + 1)) {
    ++transformaciones;
  }
  EXPECT_EQ(transformaciones, 1u) << contenido;  // the page's own, turning it upside down
  // Two dots are 0.48 points; the rectangle's outline lies inside it, one dot in; the dashes are in points too.
  EXPECT_NE(contenido.find("0.48 w"), std::string::npos) << contenido;
  // At 0.24 points per dot, 119.52 and 47.52 are 498 and 198 dots. That is the 500x200 rectangle
  // less one dot on each side.
  EXPECT_NE(contenido.find("24.238 24.238 119.52 47.52 re S"), std::string::npos) << contenido;
  // 12.96 and 4.32 points are 54 and 18 dots.
  EXPECT_NE(contenido.find("[ 12.96 4.32] 0 d"), std::string::npos) << contenido;
}

}  // namespace prueba_lienzo
