// Every text of every page picture of the three forms, in the four languages, measured with the fonts the program
// draws the pictures in (the generator lays the pages out with fixed font metrics): no text runs past the page's
// frame, across a box's frame or over another text. A failure lists every offender, by page and language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "DibujoPagina.h"
#include "FuentePagina.h"
#include "TraduccionesPagina.h"
#include "platform/Lienzo.h"
#include "platform/Texto.h"

namespace fs = std::filesystem;
namespace prueba_textos_paginas {

using plataforma::CRectangulo;

namespace {

// The pages of the three forms, read, translated and laid out as the build does.
std::vector<paginas::CPagina> PaginasDelPrograma() {
  std::vector<paginas::CPagina> lista;
  std::vector<fs::path> fuentes;
  for (const auto& f : fs::directory_iterator(KORVELIX_FUENTES_PAGINAS)) {
    if (f.path().extension() == ".txt" && f.path().filename() != "CMakeLists.txt") fuentes.push_back(f.path());
  }
  std::sort(fuentes.begin(), fuentes.end());
  for (const fs::path& ruta : fuentes) {
    std::ifstream entrada(ruta);
    std::stringstream texto;
    texto << entrada.rdbuf();
    paginas::CPagina p;
    std::string error;
    EXPECT_TRUE(paginas::LeePagina(texto.str(), ruta.filename().string(), p, error)) << error;
    lista.push_back(std::move(p));
  }
  // Each language's texts from its catalog, as the build gives them to the pictures.
  for (int k = 1; k < paginas::kNumIdiomas; ++k) {
    const fs::path ruta = fs::path(KORVELIX_TRADUCCIONES_PAGINAS) /
                          paginas::FicheroCatalogo(paginas::kIdiomas[static_cast<std::size_t>(k)]);
    std::ifstream entrada(ruta);
    std::stringstream texto;
    texto << entrada.rdbuf();
    paginas::CCatalogo catalogo;
    std::string error;
    EXPECT_TRUE(paginas::LeeCatalogo(texto.str(), ruta.string(), catalogo, error)) << error;
    EXPECT_TRUE(paginas::AplicaCatalogo(lista, k, catalogo, error)) << error;
  }
  std::string error;
  EXPECT_TRUE(paginas::PreparaPaginas(lista, error)) << error;
  return lista;
}

bool Dentro(const CRectangulo& dentro, const CRectangulo& fuera) {
  return dentro.left >= fuera.left && dentro.right <= fuera.right && dentro.top >= fuera.top &&
         dentro.bottom <= fuera.bottom;
}

bool Cruzan(const CRectangulo& a, const CRectangulo& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Describe(const paginas::CTextoDibujado& t) { return "\"" + plataforma::Cp1252AUtf8(t.texto) + "\""; }

// The offenders of a drawn page (its first frame is the page's own), each named after `donde`.
std::vector<std::string> Revisar(const paginas::CDibujado& dibujado, plataforma::CLienzo& lienzo,
                                 const std::string& donde) {
  std::vector<std::string> fallos;
  if (dibujado.cajas.empty()) return fallos;
  // What the toolkit may round away: a pixel on every side.
  const int tolerancia = paginas::kEscalaDibujo;
  const CRectangulo marco = dibujado.cajas.front();
  std::vector<CRectangulo> rects;
  for (const paginas::CTextoDibujado& t : dibujado.textos) {
    const CRectangulo r = paginas::RectanguloTexto(t, lienzo);
    // The letters, not the cell's leading: a pixel less on every side.
    rects.push_back(CRectangulo{r.left + tolerancia, r.top + tolerancia, r.right - tolerancia, r.bottom - tolerancia});
  }
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const paginas::CTextoDibujado& t = dibujado.textos[i];
    if (!Dentro(rects[i], marco)) fallos.push_back(donde + Describe(t) + " runs past the page's frame");
    for (std::size_t c = 1; c < dibujado.cajas.size(); ++c) {
      const CRectangulo& r = dibujado.cajas[c];
      if (Cruzan(rects[i], r) && !Dentro(rects[i], r)) {
        fallos.push_back(donde + Describe(t) + " runs into the frame at (" + std::to_string(r.left / 10) + "," +
                         std::to_string(r.top / 10) + ")-(" + std::to_string(r.right / 10) + "," +
                         std::to_string(r.bottom / 10) + ")");
      }
    }
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      // A text for the sheet only and its twin for the screen only are never seen together.
      const paginas::CTextoDibujado& otro = dibujado.textos[j];
      if (!(t.EnPapel() && otro.EnPapel()) && !(t.EnPantalla() && otro.EnPantalla())) continue;
      if (Cruzan(rects[i], rects[j])) {
        fallos.push_back(donde + Describe(t) + " overlaps " + Describe(dibujado.textos[j]));
      }
    }
  }
  return fallos;
}

TEST(TextosPaginas, NingunTextoSaleDeLaPaginaNiCruzaUnaCasillaNiOtroTexto) {
  const std::vector<paginas::CPagina> lista = PaginasDelPrograma();
  ASSERT_GT(lista.size(), 30u);
  plataforma::CLienzo lienzo = paginas::LienzoMedida();
  ASSERT_TRUE(lienzo.Correcto());
  std::vector<std::string> fallos;
  std::size_t textos = 0;
  for (const paginas::CPagina& pagina : lista) {
    for (int idioma = 0; idioma < paginas::kNumIdiomas; ++idioma) {
      paginas::CDibujado dibujado;
      std::string error;
      EXPECT_FALSE(paginas::DibujaPagina(pagina, idioma, error, &dibujado).empty()) << error;
      textos += dibujado.textos.size();
      const std::string donde = pagina.origen + " [" + paginas::kIdiomas[static_cast<std::size_t>(idioma)] + "]: ";
      for (std::string& f : Revisar(dibujado, lienzo, donde)) fallos.push_back(std::move(f));
    }
  }
  EXPECT_GT(textos, 4000u);
  std::string texto;
  for (const std::string& f : fallos) texto += "\n  " + f;
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << texto;
}

// The pictures are printed as they are shown: no text of them that the sheet prints tells the reader to press a key
// or a box, what a box opens on the screen ("pulse para detallar", "la primera casilla abre la lista"), or what the
// screen shows of a list of rows ("una fila a la vista de dos"), which on a printed sheet means nothing. What a box
// does on the screen is its status-bar text's to say (DESCRIPCION), which never prints; what the screen shows of a
// list is said by words drawn for the screen only (PANTALLA).
TEST(TextosPaginas, NingunTextoDelDibujoDaIndicacionesDePantalla) {
  // Per language (the order of paginas::kIdiomas: e, c, g, v), what such an indication says, in lower case.
  const std::vector<std::vector<std::string>> indicaciones{
      {"pulse", "pulsar", "clic", "abre la lista", "abre el detalle", "fila a la vista", "filas a la vista"},
      {"premeu", "polseu", "clic", "obre la llista", "obre el detall", "fila a la vista", "files a la vista"},
      {"prema", "pulse", "clic", "abre a lista", "abre o detalle", "fila á vista", "filas á vista"},
      {"premeu", "polseu", "clic", "obri la llista", "obre la llista", "obri el detall", "obre el detall",
       "fila a la vista", "files a la vista"},
  };
  ASSERT_EQ(indicaciones.size(), static_cast<std::size_t>(paginas::kNumIdiomas));
  std::vector<std::string> fallos;
  for (const paginas::CPagina& pagina : PaginasDelPrograma()) {
    for (int idioma = 0; idioma < paginas::kNumIdiomas; ++idioma) {
      paginas::CDibujado dibujado;
      std::string error;
      EXPECT_FALSE(paginas::DibujaPagina(pagina, idioma, error, &dibujado).empty()) << error;
      for (const paginas::CTextoDibujado& t : dibujado.textos) {
        if (!t.EnPapel()) continue;
        std::string texto = plataforma::Cp1252AUtf8(t.texto);
        std::transform(texto.begin(), texto.end(), texto.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const std::string& i : indicaciones[static_cast<std::size_t>(idioma)]) {
          if (texto.find(i) == std::string::npos) continue;
          fallos.push_back(pagina.origen + " [" + paginas::kIdiomas[static_cast<std::size_t>(idioma)] + "]: " +
                           Describe(t) + " says \"" + i + "\"");
        }
      }
    }
  }
  std::string texto;
  for (const std::string& f : fallos) texto += "\n  " + f;
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << texto;
}

// The screen still tells what it shows of the lists of rows of pages 3 and 4 of both income-tax forms: each of those
// headings shows on the screen with its words, in every language, and prints without them.
TEST(TextosPaginas, LaPantallaDiceCuantasFilasMuestraYElPapelNo) {
  // Per language, the words: one row of two (D-100), two or three rows (D-101).
  const std::vector<std::vector<std::string>> palabras{
      {"(una fila a la vista de dos)", "(dos filas a la vista)", "(tres filas a la vista)"},
      {"(una fila a la vista de dues)", "(dues files a la vista)", "(tres files a la vista)"},
      {"(unha fila á vista de dúas)", "(dúas filas á vista)", "(tres filas á vista)"},
      {"(una fila a la vista de dues)", "(dues files a la vista)", "(tres files a la vista)"},
  };
  // Per page source, how many of its headings carry them.
  const std::map<std::string, int> esperados{{"ORD003.txt", 6}, {"ORD004.txt", 6}, {"SIM003.txt", 1}, {"SIM004.txt", 3}};
  for (const paginas::CPagina& pagina : PaginasDelPrograma()) {
    const auto esperado = esperados.find(pagina.origen);
    if (esperado == esperados.end()) continue;
    for (int idioma = 0; idioma < paginas::kNumIdiomas; ++idioma) {
      SCOPED_TRACE(pagina.origen + " [" + paginas::kIdiomas[static_cast<std::size_t>(idioma)] + "]");
      paginas::CDibujado dibujado;
      std::string error;
      ASSERT_FALSE(paginas::DibujaPagina(pagina, idioma, error, &dibujado).empty()) << error;
      std::vector<std::string> enPantalla;
      std::vector<std::string> enPapel;
      for (const paginas::CTextoDibujado& t : dibujado.textos) {
        const std::string texto = plataforma::Cp1252AUtf8(t.texto);
        if (t.EnPantalla()) enPantalla.push_back(texto);
        if (t.EnPapel()) enPapel.push_back(texto);
      }
      int conPalabras = 0;
      for (const std::string& texto : enPantalla) {
        for (const std::string& p : palabras[static_cast<std::size_t>(idioma)]) {
          if (texto.size() <= p.size() || texto.compare(texto.size() - p.size(), p.size(), p) != 0) continue;
          ++conPalabras;
          // The sheet prints the same heading, without them.
          const std::string solo = texto.substr(0, texto.size() - p.size() - 1);
          EXPECT_NE(std::find(enPapel.begin(), enPapel.end(), solo), enPapel.end()) << "\"" << solo << "\" not printed";
        }
      }
      EXPECT_EQ(conPalabras, esperado->second);
    }
  }
}

// A box's status-bar text that names its row of a list ("C1. Actividades empresariales y profesionales, fila 1:
// epígrafe") names the list by its heading on the page, whole, in every language: never a heading cut short
// ("... y profesionale", "... o de aho", "... o ind.").
TEST(TextosPaginas, LaDescripcionDeUnaFilaNombraSuSeccionEntera) {
  constexpr std::string_view kFila = ", fila ";
  std::vector<std::string> fallos;
  int nombradas = 0;
  for (const paginas::CPagina& pagina : PaginasDelPrograma()) {
    for (int idioma = 0; idioma < paginas::kNumIdiomas; ++idioma) {
      std::vector<std::string> secciones;
      for (const paginas::CElemento& e : pagina.elementos) {
        if (e.tipo == paginas::CElemento::Tipo::Seccion) secciones.push_back(paginas::TextoEn(e.texto, idioma));
      }
      for (const paginas::CCasilla& c : pagina.casillas) {
        const std::size_t enCastellano = paginas::TextoEn(c.descripcion, 0).find(kFila);
        if (enCastellano == std::string::npos) continue;
        const std::string& texto = paginas::TextoEn(c.descripcion, idioma);
        const std::size_t fila = texto.find(kFila);
        const std::string nombre = texto.substr(0, fila);
        ++nombradas;
        if (fila != std::string::npos && std::find(secciones.begin(), secciones.end(), nombre) != secciones.end()) {
          continue;
        }
        fallos.push_back(pagina.origen + " [" + paginas::kIdiomas[static_cast<std::size_t>(idioma)] + "] casilla " +
                         std::to_string(c.numero) + ": \"" + plataforma::Cp1252AUtf8(texto) + "\"");
      }
    }
  }
  EXPECT_GT(nombradas, 0);
  std::string texto;
  for (const std::string& f : fallos) texto += "\n  " + f;
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << texto;
}

// The check finds what it looks for: a label across a box's frame, a text over another, one past the page's frame.
TEST(TextosPaginas, LaRevisionNombraCadaTextoQueSeSale) {
  plataforma::CLienzo lienzo = paginas::LienzoMedida();
  ASSERT_TRUE(lienzo.Correcto());
  paginas::CDibujado dibujado;
  dibujado.cajas = {paginas::CajaDibujo(), CRectangulo{3000, 1000, 4000, 1200}, CRectangulo{3000, 1400, 4000, 1600}};
  const auto texto = [](int x, int y, int alineacion, std::string t) {
    return paginas::CTextoDibujado{{x, y}, alineacion, 110, false, false, std::move(t)};
  };
  dibujado.textos = {
      texto(2500, 1040, plataforma::kAlineaIzquierda, "Una etiqueta demasiado larga"),  // into the box
      texto(500, 2000, plataforma::kAlineaIzquierda, "Primera"),
      texto(600, 2020, plataforma::kAlineaIzquierda, "Segunda"),                          // over the first
      texto(9900, 3000, plataforma::kAlineaIzquierda, "Fuera"),                           // past the page
      texto(2900, 1440, plataforma::kAlineaDerecha, "Cabe"),                              // before its box: fine
      texto(3500, 1440, plataforma::kAlineaCentro, "Dentro"),                             // inside its box: fine
  };
  const std::vector<std::string> fallos = Revisar(dibujado, lienzo, "P: ");
  ASSERT_EQ(fallos.size(), 3u) << ::testing::PrintToString(fallos);
  EXPECT_EQ(fallos[0], "P: \"Una etiqueta demasiado larga\" runs into the frame at (300,100)-(400,120)");
  EXPECT_EQ(fallos[1], "P: \"Primera\" overlaps \"Segunda\"");
  EXPECT_EQ(fallos[2], "P: \"Fuera\" runs past the page's frame");
}

}  // namespace

}  // namespace prueba_textos_paginas
