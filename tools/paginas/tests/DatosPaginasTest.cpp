// The tables and pictures the build makes from data/paginas: what the program reads of page 202 (ORD002) and
// page 102 (SIM002), the dump of the table tool, and the picture rendered to PNG with a frame at every box (but
// the copy label, printed only, which the pictures leave out).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FuentePagina.h"
#include "platform/Lienzo.h"
#include "platform/MetaFile.h"
#include "platform/Registros.h"
#include "platform/Texto.h"

namespace fs = std::filesystem;
namespace prueba_datos_paginas {

using namespace plataforma;

namespace {

const fs::path kDatos = KORVELIX_DATOS_LOCAL;

struct CCaja {
  int numero = 0;
  CRectangulo rect{};
  std::string mascara;
  bool soloLectura = false;
  std::string identifica;
  int pintarEn = 0;
};

// The boxes of a page as the program loads them: order CLAVE, seek the "%4d" page id, read while it matches.
std::vector<CCaja> CajasDePagina(const std::string& clave) {
  std::vector<CCaja> cajas;
  std::string error;
  auto t = CTablaRegistros::Abrir(RutaTabla(kDatos, "ControlX"), "ControlX", 1, &error);
  EXPECT_TRUE(t) << error;
  if (!t) return cajas;
  EXPECT_TRUE(t->PonerOrden(t->NumeroOrden("CLAVE")));
  if (!t->Buscar(clave)) return cajas;
  while (!t->FinDeFichero() && t->LeerTexto("IndiceFich") == clave) {
    CCaja c;
    c.numero = static_cast<int>(t->LeerEntero("IndNumero"));
    c.rect = CRectangulo{static_cast<int>(t->LeerEntero("Coor_1")), static_cast<int>(t->LeerEntero("Coor_2")),
                         static_cast<int>(t->LeerEntero("Coor_3")), static_cast<int>(t->LeerEntero("Coor_4"))};
    c.mascara = t->LeerTexto("StrValidac");
    c.soloLectura = t->LeerLogico("SoloLectur");
    c.identifica = std::string(RecortaDerecha(t->LeerTexto("Identifica")));
    c.pintarEn = static_cast<int>(t->LeerEntero("PintarEn"));
    cajas.push_back(c);
    t->Saltar(1);
  }
  return cajas;
}

std::string Lee(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

fs::path CarpetaPrueba() {
  const fs::path c = fs::path(::testing::TempDir()) /
                     ("paginas-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(c);
  fs::create_directories(c);
  return c;
}

int Ejecuta(const std::string& orden) {
  const int estado = std::system(orden.c_str());
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

TEST(DatosPaginas, ControlXTieneLas45CasillasDeORD002EnOrden) {
  const std::vector<CCaja> cajas = CajasDePagina(" 202");
  ASSERT_EQ(cajas.size(), 45u);
  for (std::size_t i = 0; i < cajas.size(); ++i) {
    const CCaja& c = cajas[i];
    EXPECT_EQ(c.numero, static_cast<int>(i) + 1);
    EXPECT_GT(c.rect.right, c.rect.left);
    EXPECT_GT(c.rect.bottom, c.rect.top);
    EXPECT_LE(c.rect.right, paginas::kAnchoPagina);
    EXPECT_LE(c.rect.bottom, paginas::kAltoPagina);
  }
  // What the page binds: the header N.I.F. (a plain text: it takes digits), a header text, forty-one amounts of five
  // elements, the persons' 60-character reference texts, a header text.
  EXPECT_EQ(cajas[0].mascara.substr(0, 2), "P9");
  for (int n = 3; n <= 43; ++n) EXPECT_EQ(cajas[n - 1].mascara.substr(0, 5), "F12*5") << n;
  EXPECT_EQ(cajas[43].mascara.substr(0, 5), "A60*5");
  EXPECT_TRUE(cajas[0].soloLectura);
  EXPECT_FALSE(cajas[2].soloLectura);  // box 3 opens the work-income detail
  EXPECT_TRUE(cajas[19].soloLectura);  // box 20 is a total

  // SIM002 has the very same boxes.
  const std::vector<CCaja> simplificada = CajasDePagina(" 102");
  ASSERT_EQ(simplificada.size(), cajas.size());
  for (std::size_t i = 0; i < cajas.size(); ++i) {
    EXPECT_EQ(simplificada[i].rect, cajas[i].rect);
    EXPECT_EQ(simplificada[i].mascara, cajas[i].mascara);
  }
}

TEST(DatosPaginas, GemelasYCatalogoEnLosCuatroIdiomas) {
  std::string error;
  for (const char letra : paginas::kIdiomas) {
    const std::string gemela = std::string("Control") + letra;
    auto t = CTablaRegistros::Abrir(RutaTabla(kDatos, gemela), gemela, 1, &error);
    ASSERT_TRUE(t) << gemela << ": " << error;
    ASSERT_TRUE(t->PonerOrden(t->NumeroOrden("CLAVE")));
    ASSERT_TRUE(t->Buscar(" 202   3")) << gemela;
    EXPECT_FALSE(RecortaDerecha(t->LeerTexto("TextoDibuj")).empty());
    EXPECT_FALSE(RecortaDerecha(t->LeerTexto("TituloVent")).empty());  // box 3 opens a detail window
    ASSERT_TRUE(t->Buscar(" 202  45")) << gemela;

    const std::string paginasIdioma = std::string("Paginas") + letra;
    auto p = CTablaRegistros::Abrir(RutaTabla(kDatos, paginasIdioma), paginasIdioma, 1, &error);
    ASSERT_TRUE(p) << error;
    ASSERT_TRUE(p->PonerOrden(p->NumeroOrden("CLAVE")));
    ASSERT_TRUE(p->Buscar(" 202"));
    // Each twin has the page title of its language (data/idiomas/paginas).
    const char* titulo = letra == 'e' ? "Rendimientos del trabajo y del capital"
                         : letra == 'g' ? "Rendementos do traballo e do capital"
                                        : "Rendiments del treball i del capital";
    EXPECT_EQ(std::string(RecortaDerecha(p->LeerTexto("TituloPagi"))), titulo) << paginasIdioma;

    for (const char* fichero : {"PAGD202", "PAGD102"}) {
      EXPECT_TRUE(fs::exists(kDatos / (std::string(fichero) + letra + ".WMF"))) << fichero << letra;
    }
  }
  auto p = CTablaRegistros::Abrir(RutaTabla(kDatos, "Paginasx"), "Paginasx", 1, &error);
  ASSERT_TRUE(p) << error;
  ASSERT_TRUE(p->PonerOrden(p->NumeroOrden("CLAVE")));
  ASSERT_TRUE(p->Buscar(" 202"));
  EXPECT_EQ(p->LeerEntero("TipoDec"), 2);
  EXPECT_EQ(p->LeerEntero("NumCuadros"), 45);
  EXPECT_EQ(std::string(RecortaDerecha(p->LeerTexto("FicheroWMF"))), "PAGD202x.WMF");
  ASSERT_TRUE(p->Buscar(" 102"));
  EXPECT_EQ(p->LeerEntero("TipoDec"), 1);
  EXPECT_EQ(p->LeerEntero("NumCuadros"), 45);
}

TEST(DatosPaginas, LaHerramientaDeTablasVuelcaLasCasillasDe202EnOrden) {
  const fs::path carpeta = CarpetaPrueba();
  const fs::path volcado = carpeta / "ControlX.txt";
  ASSERT_EQ(Ejecuta(std::string("'") + KORVELIX_PROGRAMA_TABLA + "' volcar '" + (kDatos / "ControlX.DBF").string() +
                    "' '" + volcado.string() + "'"),
            0);
  std::istringstream lineas(Lee(volcado));
  std::string linea;
  int siguiente = 1;
  while (std::getline(lineas, linea)) {
    if (linea.rfind(" 202|", 0) != 0) continue;
    char esperado[16];
    std::snprintf(esperado, sizeof esperado, " 202|%4d|", siguiente);
    EXPECT_EQ(linea.substr(0, 10), esperado);
    ++siguiente;
  }
  EXPECT_EQ(siguiente, 46);
  fs::remove_all(carpeta);
}

bool Oscuro(CLienzo& l, int x, int y) {
  const auto c = l.Pixel(x, y);
  return c && c->r + c->g + c->b < 3 * 100;
}

bool Blanco(CLienzo& l, int x, int y) {
  const auto c = l.Pixel(x, y);
  return c && c->r + c->g + c->b > 3 * 200;
}

// The picture played at one pixel per page unit puts each frame on the box's outermost pixels: dark on the edges,
// light just outside and just inside, in every language. The PNG images stay in the build's datos/pruebas folder
// for a look.
TEST(DatosPaginas, ElDibujoEnmarcaCadaCasillaDondeDiceControlX) {
  const std::vector<CCaja> cajas = CajasDePagina(" 202");
  ASSERT_EQ(cajas.size(), 45u);
  const fs::path carpeta = kDatos.parent_path() / "pruebas";
  fs::create_directories(carpeta);
  for (const char letra : paginas::kIdiomas) {
    CMetaFile mf;
    ASSERT_EQ(mf.Cargar((kDatos / (std::string("PAGD202") + letra + ".WMF")).string()), 1);
    const CTamano tamano = mf.DameTamano();
    EXPECT_EQ(tamano, (CTamano{2100, 2971}));
    const int ancho = paginas::kAnchoPagina;
    const int alto = tamano.cy * ancho / tamano.cx;  // as the page view sizes its viewport
    ASSERT_EQ(alto, paginas::kAltoPagina);
    CLienzo lienzo = CLienzo::Imagen(ancho, alto);
    ASSERT_TRUE(lienzo.Correcto());
    ASSERT_EQ(mf.Dibujar(lienzo, CRectangulo{0, 0, ancho, alto}, 0), 1);
    const fs::path png = carpeta / (std::string("pagina-202") + letra + ".png");
    ASSERT_TRUE(lienzo.GuardarPng(png.string()));
    EXPECT_GT(fs::file_size(png), 1000u);

    for (const CCaja& c : cajas) {
      if (c.identifica == "EJEMPLAR") continue;  // printed only, not drawn (the next test)
      const CRectangulo& r = c.rect;
      const int xm = (r.left + r.right) / 2;
      const int ym = (r.top + r.bottom) / 2;
      for (int y = r.top + 2; y < r.bottom - 2; y += 3) {
        EXPECT_TRUE(Oscuro(lienzo, r.left, y)) << "box " << c.numero << " left edge, y " << y;
        EXPECT_TRUE(Oscuro(lienzo, r.right - 1, y)) << "box " << c.numero << " right edge, y " << y;
      }
      for (int x = r.left + 2; x < r.right - 2; x += 5) {
        EXPECT_TRUE(Oscuro(lienzo, x, r.top)) << "box " << c.numero << " top edge, x " << x;
        EXPECT_TRUE(Oscuro(lienzo, x, r.bottom - 1)) << "box " << c.numero << " bottom edge, x " << x;
      }
      EXPECT_TRUE(Blanco(lienzo, r.left - 1, ym)) << "box " << c.numero;
      EXPECT_TRUE(Blanco(lienzo, r.right, ym)) << "box " << c.numero;
      EXPECT_TRUE(Blanco(lienzo, xm, r.top - 1)) << "box " << c.numero;
      EXPECT_TRUE(Blanco(lienzo, xm, r.bottom)) << "box " << c.numero;
      EXPECT_TRUE(Blanco(lienzo, r.left + 2, ym)) << "box " << c.numero;
      EXPECT_TRUE(Blanco(lienzo, r.right - 3, ym)) << "box " << c.numero;
    }
  }
}

// Boxes 135 and 136 of the D-100's first page are the two marks of a complementary declaration: either makes the
// calculation work out the final difference (the result less what earlier self-assessments paid, plus the refunds
// agreed, page 16), which page 17 then takes as the amount to pay at once, refusing two instalments (100R187). Their
// labels, and the status-bar texts the program reads, say so and do not offer a payment in instalments (they did:
// "Fraccionamiento del pago en dos plazos", "Domiciliación del segundo plazo").
TEST(DatosPaginas, LasMarcasDeComplementariaDeLaPagina1SeLlamanAsi) {
  std::ifstream f(fs::path(KORVELIX_FUENTES_PAGINAS) / "ORD001.txt", std::ios::binary);
  std::ostringstream texto;
  texto << f.rdbuf();
  paginas::CPagina pagina;
  std::string error;
  ASSERT_TRUE(paginas::LeePagina(texto.str(), "ORD001.txt", pagina, error)) << error;
  for (const int numero : {135, 136}) {
    const auto c = std::find_if(pagina.casillas.begin(), pagina.casillas.end(),
                                [numero](const paginas::CCasilla& k) { return k.numero == numero; });
    ASSERT_NE(c, pagina.casillas.end()) << numero;
    EXPECT_EQ(paginas::TextoEn(c->etiqueta, 0).find("plazo"), std::string::npos) << numero;
    for (int idioma = 0; idioma < paginas::kNumIdiomas; ++idioma) {
      const std::string& etiqueta = paginas::TextoEn(c->etiqueta, idioma);
      EXPECT_NE(etiqueta.find("omplement"), std::string::npos) << numero << ": " << etiqueta;
      // What the status bar shows for the box, as the program reads it in that language.
      const std::string gemela = std::string("Control") + paginas::kIdiomas[static_cast<std::size_t>(idioma)];
      auto t = CTablaRegistros::Abrir(RutaTabla(kDatos, gemela), gemela, 1, &error);
      ASSERT_TRUE(t) << gemela << ": " << error;
      ASSERT_TRUE(t->PonerOrden(t->NumeroOrden("CLAVE")));
      ASSERT_TRUE(t->Buscar(" 201 " + std::to_string(numero))) << gemela << " " << numero;
      const std::string descripcion(RecortaDerecha(t->LeerTexto("TextoDibuj")));
      EXPECT_NE(descripcion.find("omplement"), std::string::npos) << gemela << " " << numero << ": " << descripcion;
    }
  }
}

// The copy label of the printed sheet is printed only: the page's picture, which the screen shows too, draws
// nothing where it goes (no empty white box, no "Ejemplar" beside it), on every page that has one, in every
// language. The pages print its text there alone.
TEST(DatosPaginas, ElEjemplarNoSeDibujaEnLaPantalla) {
  std::vector<std::pair<std::string, std::string>> paginas;  // key, picture
  for (int id : {101, 103, 104}) paginas.emplace_back(" " + std::to_string(id), "PAGD" + std::to_string(id));
  for (int id = 201; id <= 218; ++id) paginas.emplace_back(" " + std::to_string(id), "PAGD" + std::to_string(id));
  for (int id = 301; id <= 312; ++id) paginas.emplace_back(" " + std::to_string(id), "PAGD" + std::to_string(id));
  paginas.emplace_back(" 222", "PAGD1PD");  // the draft's page
  int vistas = 0;
  for (const auto& [clave, pagina] : paginas) {
    const std::vector<CCaja> cajas = CajasDePagina(clave);
    const auto ejemplar = std::find_if(cajas.begin(), cajas.end(), [](const CCaja& c) { return c.identifica == "EJEMPLAR"; });
    ASSERT_NE(ejemplar, cajas.end()) << pagina;
    ASSERT_EQ(ejemplar->pintarEn, 2) << pagina;
    for (const char letra : paginas::kIdiomas) {
      CMetaFile mf;
      ASSERT_EQ(mf.Cargar((kDatos / (pagina + letra + ".WMF")).string()), 1) << pagina << letra;
      CLienzo lienzo = CLienzo::Imagen(paginas::kAnchoPagina, paginas::kAltoPagina);
      ASSERT_EQ(mf.Dibujar(lienzo, CRectangulo{0, 0, paginas::kAnchoPagina, paginas::kAltoPagina}, 0), 1);
      // The box and the room of its label, just left of it.
      const CRectangulo& r = ejemplar->rect;
      int oscuros = 0;
      for (int y = r.top - 1; y <= r.bottom; ++y) {
        for (int x = r.left - 60; x <= r.right; ++x) oscuros += Oscuro(lienzo, x, y) ? 1 : 0;
      }
      EXPECT_EQ(oscuros, 0) << pagina << letra << ": the copy label's place is drawn on";
      ++vistas;
    }
  }
  EXPECT_EQ(vistas, 34 * 4);
}

// A box the program fills on paper alone (the declaration's reference at the foot of the income-tax pages, the
// title of a further sheet, the identification and year at the foot of the D-714 pages) shows on the screen neither
// its frame nor its label: an empty white box there reads as one to fill. The printed sheet, which plays the whole
// picture, still frames it where the values go. Every screen page, every language.
TEST(DatosPaginas, LasCasillasSoloDePapelNoSeVenEnLaPantalla) {
  std::vector<std::pair<std::string, std::string>> paginas;  // key, picture
  for (int id : {101, 103, 104}) paginas.emplace_back(" " + std::to_string(id), "PAGD" + std::to_string(id));
  for (int id = 201; id <= 218; ++id) paginas.emplace_back(" " + std::to_string(id), "PAGD" + std::to_string(id));
  for (int id = 301; id <= 312; ++id) paginas.emplace_back(" " + std::to_string(id), "PAGD" + std::to_string(id));
  const CRectangulo toda{0, 0, paginas::kAnchoPagina, paginas::kAltoPagina};
  int vistas = 0;
  for (const auto& [clave, pagina] : paginas) {
    const std::vector<CCaja> cajas = CajasDePagina(clave);
    for (const char letra : paginas::kIdiomas) {
      CMetaFile mf;
      ASSERT_EQ(mf.Cargar((kDatos / (pagina + letra + ".WMF")).string()), 1) << pagina << letra;
      CLienzo pantalla = CLienzo::Imagen(paginas::kAnchoPagina, paginas::kAltoPagina);
      ASSERT_EQ(mf.Dibujar(pantalla, toda, 0, EDestinoDibujo::Pantalla), 1);
      CLienzo papel = CLienzo::Imagen(paginas::kAnchoPagina, paginas::kAltoPagina);
      ASSERT_EQ(mf.Dibujar(papel, toda, 0), 1);
      for (const CCaja& c : cajas) {
        if (c.pintarEn != 2 || c.identifica == "EJEMPLAR") continue;
        const CRectangulo& r = c.rect;
        // The box and its label, which runs from the end of the nearest box on its left that the screen shows
        // (or from inside the page's frame, at 20 page units) up to it.
        int izquierda = 25;
        for (const CCaja& otra : cajas) {
          if (otra.pintarEn != 2 && otra.rect.right <= r.left && otra.rect.bottom > r.top && otra.rect.top < r.bottom) {
            izquierda = std::max(izquierda, otra.rect.right + 2);
          }
        }
        int oscuros = 0;
        for (int y = r.top - 1; y <= r.bottom; ++y) {
          for (int x = izquierda; x <= r.right; ++x) oscuros += Oscuro(pantalla, x, y) ? 1 : 0;
        }
        EXPECT_EQ(oscuros, 0) << pagina << letra << " box " << c.numero << ": drawn on the screen";
        const int ym = (r.top + r.bottom) / 2;
        EXPECT_TRUE(Oscuro(papel, r.left, ym) && Oscuro(papel, r.right - 1, ym))
            << pagina << letra << " box " << c.numero << ": not framed on paper";
        ++vistas;
      }
    }
  }
  // The reference of the fifteen income-tax pages that carry one and the two boxes of every D-714 page at least.
  EXPECT_GE(vistas, (15 + 2 * 12) * 4);
}

TEST(DatosPaginas, ElGeneradorRehaceLoMismoYRechazaNombresCortos) {
  const fs::path carpeta = CarpetaPrueba();
  const std::string programa = std::string("'") + KORVELIX_PROGRAMA_PAGINAS + "'";
  const std::string fuentes = std::string("'") + KORVELIX_FUENTES_PAGINAS + "/ORD002.txt' '" +
                              KORVELIX_FUENTES_PAGINAS + "/SIM002.txt'";
  const std::string traducciones = std::string("'") + KORVELIX_FUENTES_PAGINAS + "/../idiomas/paginas'";
  ASSERT_EQ(Ejecuta(programa + " construir --traducciones " + traducciones + " '" + carpeta.string() + "' " + fuentes), 0);
  for (const char* dibujo : {"PAGD202e.WMF", "PAGD102v.WMF"}) {
    EXPECT_EQ(Lee(carpeta / dibujo), Lee(kDatos / dibujo)) << dibujo;
  }

  // A picture name the program cannot rewrite stops the build, with the line at fault.
  const fs::path corto = carpeta / "Corto.txt";
  {
    std::ofstream f(corto, std::ios::binary);
    f << "PAGINA 950\nTIPODEC 2\nFICHERO PAG.WMF\nTITULO e Corto\n";
  }
  const fs::path errores = carpeta / "errores.txt";
  const fs::path salida = carpeta / "salida";
  EXPECT_NE(Ejecuta(programa + " construir '" + salida.string() + "' '" + corto.string() + "' 2>'" +
                    errores.string() + "'"),
            0);
  EXPECT_NE(Lee(errores).find("Corto.txt: línea 3: el nombre del dibujo \"PAG.WMF\" tiene menos de 8 caracteres"),
            std::string::npos)
      << Lee(errores);
  EXPECT_FALSE(fs::exists(salida / "ControlX.DBF"));
  fs::remove_all(carpeta);
}

}  // namespace

}  // namespace prueba_datos_paginas
