// What a person reads on a form page is not hidden by the page's own controls: every page of the three forms
// (D-101, D-100, D-714), in each of the four languages, opened in a real window at two widths, and every button the
// page places beside its boxes (the rows' "..." and "i" buttons, the groups' "<" and ">") looked at against the texts
// the page's picture draws (measured as the picture draws them, paginas::RectanguloTexto) and against the page's
// boxes; and each page opens on what a person fills or reads: its first box in the window's upper third, never a
// window half blank (the band a printed sheet keeps for its bar code). A failure lists every offender, by form,
// language, width and page.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/translation.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DibujoPagina.h"
#include "FuentePagina.h"
#include "LecturaComun.h"
#include "PartesPrograma.h"
#include "PruebasWx.h"
#include "framework/BaseDatos.h"
#include "framework/Campo.h"
#include "framework/EditDetalle.h"
#include "framework/EditLista.h"
#include "framework/FabricaEdit.h"
#include "framework/MensajeGuion.h"
#include "framework/Prog32Doc.h"
#include "framework/Prog32View.h"
#include "framework/Prog32ViewReglas.h"
#include "framework/ServiciosAplicacion.h"
#include "income/RentaDoc.h"
#include "platform/Texto.h"
#include "shell/Idiomas.h"
#include "shell/Plantillas.h"
#include "wealth/C714Doc.h"

namespace prueba_lectura_paginas {

namespace {

using plataforma::CRectangulo;

// The page sources by page id, laid out as the build lays them out.
std::map<int, paginas::CPagina> PaginasPorId() {
  std::vector<paginas::CPagina> lista;
  for (const auto& f : std::filesystem::directory_iterator(KORVELIX_FUENTES_PAGINAS)) {
    if (f.path().extension() != ".txt" || f.path().filename() == "CMakeLists.txt") continue;
    std::ifstream entrada(f.path());
    std::stringstream texto;
    texto << entrada.rdbuf();
    paginas::CPagina p;
    std::string error;
    EXPECT_TRUE(paginas::LeePagina(texto.str(), f.path().filename().string(), p, error)) << error;
    lista.push_back(std::move(p));
  }
  std::string error;
  EXPECT_TRUE(paginas::PreparaPaginas(lista, error)) << error;
  std::map<int, paginas::CPagina> porId;
  for (paginas::CPagina& p : lista) porId.emplace(p.id, std::move(p));
  return porId;
}

bool Cruzan(const CRectangulo& a, const CRectangulo& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

CRectangulo Rect(const wxRect& r) { return CRectangulo{r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1}; }

std::string Texto(const CRectangulo& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// The offenders of the page shown in `vista`: a button of the page over a text of its picture (`dibujado`, in the
// picture's units), across the page's frame, or over one of its boxes. The active box's edit and what it puts over its box are the box's own.
std::vector<std::string> RevisarPagina(marco::CProg32View& vista, const paginas::CDibujado& dibujado,
                                       plataforma::CLienzo& lienzo, const std::string& donde) {
  std::vector<std::string> fallos;
  wxWindow* ventana = vista.DameVentana();
  if (ventana == nullptr) return fallos;
  const plataforma::CPunto desplazamiento = vista.Desplazamiento();
  const marco::SGeometriaPagina& g = vista.Geometria();
  if (g.escalaCampos <= 0) return fallos;
  // The picture's units (tenths of a page unit) to the window's pixels, as the view plays the picture over the page
  // and places its boxes.
  const auto enVentana = [&](const CRectangulo& r) {
    const auto a = [&](int v) { return static_cast<int>(v * g.escalaCampos / paginas::kEscalaDibujo); };
    return CRectangulo{a(r.left) - desplazamiento.x, a(r.top) - desplazamiento.y, a(r.right) - desplazamiento.x,
                       a(r.bottom) - desplazamiento.y};
  };
  // The page's frame, the largest the picture draws, in the window.
  std::vector<CRectangulo> marcos;
  const auto area = [](const CRectangulo& r) {
    return static_cast<long long>(r.right - r.left) * static_cast<long long>(r.bottom - r.top);
  };
  const auto mayor = std::max_element(dibujado.cajas.begin(), dibujado.cajas.end(),
                                      [&](const CRectangulo& a, const CRectangulo& b) { return area(a) < area(b); });
  if (mayor != dibujado.cajas.end()) marcos.push_back(enVentana(*mayor));
  // The letters, not the line's leading: a pixel less on every side.
  std::vector<CRectangulo> textos;
  for (const paginas::CTextoDibujado& t : dibujado.textos) {
    CRectangulo r = enVentana(paginas::RectanguloTexto(t, lienzo));
    textos.push_back(CRectangulo{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
  }
  const int activo = vista.DameCampoActivo();
  const CRectangulo cajaActiva = activo >= 0 && vista.DameCampo(activo) != nullptr
                                     ? marco::RectanguloCampoEnVentana(*vista.DameCampo(activo), desplazamiento)
                                     : CRectangulo{};
  for (wxWindow* hijo : ventana->GetChildren()) {
    auto* boton = dynamic_cast<wxButton*>(hijo);
    if (boton == nullptr || !boton->IsShown()) continue;
    const CRectangulo b = Rect(boton->GetRect());
    if (b.left >= cajaActiva.left && b.right <= cajaActiva.right && b.top >= cajaActiva.top &&
        b.bottom <= cajaActiva.bottom) {
      continue;
    }
    const std::string nombre = "button \"" + std::string(boton->GetLabel().utf8_str()) + "\" " + Texto(b);
    for (std::size_t i = 0; i < textos.size(); ++i) {
      if (Cruzan(b, textos[i])) {
        fallos.push_back(donde + nombre + " covers \"" + plataforma::Cp1252AUtf8(dibujado.textos[i].texto) + "\" " +
                         Texto(textos[i]));
      }
    }
    // A button stands wholly inside the page's frame, never across its line.
    for (const CRectangulo& m : marcos) {
      const bool dentro = b.left > m.left && b.right < m.right && b.top > m.top && b.bottom < m.bottom;
      const bool loContiene = m.left >= b.left && m.right <= b.right && m.top >= b.top && m.bottom <= b.bottom;
      if (Cruzan(b, m) && !dentro && !loContiene) {
        fallos.push_back(donde + nombre + " crosses the line of the frame " + Texto(m));
      }
    }
    for (int c = 0; c < vista.NumeroCampos(); ++c) {
      const marco::CCampo* campo = vista.DameCampo(c);
      if (campo == nullptr) continue;
      const CRectangulo r = marco::RectanguloCampoEnVentana(*campo, desplazamiento);
      if (r.right <= r.left || r.bottom <= r.top) continue;
      if (Cruzan(b, CRectangulo{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1})) {
        fallos.push_back(donde + nombre + " covers box " + std::to_string(c + 1) + " " + Texto(r));
      }
    }
  }
  return fallos;
}

// What the page shows as it opens (`vista` just opened in its window): its first box in the window's upper third,
// not under a blank band the window opens on; and no stretch of the window, down to the page's end, without a
// text of the picture or a box for half the window's height.
std::vector<std::string> RevisarApertura(marco::CProg32View& vista, const paginas::CDibujado& dibujado,
                                         plataforma::CLienzo& lienzo, const std::string& donde) {
  std::vector<std::string> fallos;
  wxWindow* ventana = vista.DameVentana();
  const marco::SGeometriaPagina& g = vista.Geometria();
  if (ventana == nullptr || g.escalaCampos <= 0) return fallos;
  const plataforma::CPunto d = vista.Desplazamiento();
  const int alto = ventana->GetClientSize().GetHeight();
  const int limite = std::min(alto, g.vista.cy - d.y);
  if (limite <= 0) return fallos;
  std::vector<bool> ocupada(static_cast<std::size_t>(limite), false);
  const auto ocupar = [&](int arriba, int abajo) {
    for (int y = std::max(0, arriba); y < std::min(limite, abajo); ++y) ocupada[static_cast<std::size_t>(y)] = true;
  };
  const auto a = [&](int v) { return static_cast<int>(v * g.escalaCampos / paginas::kEscalaDibujo); };
  for (const paginas::CTextoDibujado& t : dibujado.textos) {
    const CRectangulo r = paginas::RectanguloTexto(t, lienzo);
    ocupar(a(r.top) - d.y, a(r.bottom) - d.y);
  }
  int primera = -1;
  for (int c = 0; c < vista.NumeroCampos(); ++c) {
    const marco::CCampo* campo = vista.DameCampo(c);
    if (campo == nullptr) continue;
    const CRectangulo r = marco::RectanguloCampoEnVentana(*campo, d);
    if (r.bottom <= r.top) continue;
    ocupar(r.top, r.bottom);
    if (r.bottom > 0 && r.top < limite && (primera < 0 || r.top < primera)) primera = std::max(0, r.top);
  }
  if (primera > alto / 3) {
    fallos.push_back(donde + "opens with its first box " + std::to_string(primera) + " px down a window " +
                     std::to_string(alto) + " px high");
  }
  int vacias = 0;
  int peor = 0;
  for (const bool o : ocupada) {
    vacias = o ? 0 : vacias + 1;
    peor = std::max(peor, vacias);
  }
  if (peor > alto / 2) {
    fallos.push_back(donde + "opens on a blank " + std::to_string(peor) + " px high in a window " +
                     std::to_string(alto) + " px high");
  }
  return fallos;
}

class LecturaPaginas : public lectura::CLecturaConTablas {
 protected:
  LecturaPaginas() : CLecturaConTablas("lectura-paginas-red") {}
  void SetUp() override {
    CLecturaConTablas::SetUp();
    if (HasFatalFailure()) return;
    marco::PonerDirBase(KORVELIX_DATOS "/local/");
    marco::PonerZoomTexto("1.0");
    marco::RegistrarEditsFechaCasillaDetalle(marco::FabricaEdit());
    marco::RegistrarEditsTablas(marco::FabricaEdit());
  }
  void TearDown() override {
    marco::PonerDirBase("");
    marco::PonerZoomTexto("");
    CLecturaConTablas::TearDown();
  }
};

// A picture of the whole page shown in `vista` (its window made as high as the page, on a display that high) in the
// folder KORVELIX_LECTURA_GUARDAR names, at the wide width only; nothing without one.
void GuardarPagina(marco::CProg32View& vista, bool ancha, const std::string& donde) {
  if (lectura::CarpetaGuardar().empty() || !ancha) return;
  wxWindow* ventana = vista.DameVentana();
  if (ventana == nullptr || vista.GetFrame() == nullptr) return;
  const wxSize antes = vista.GetFrame()->GetClientSize();
  vista.GetFrame()->SetClientSize(antes.GetWidth(), std::min(vista.Geometria().vista.cy + 40, 2300));
  pruebas::Esperar(10);
  ventana->Refresh();
  ventana->Update();
  pruebas::Esperar(5);
  const wxRect r = ventana->GetScreenRect();
  lectura::GuardarPantalla(r.x, r.y, r.width, r.height, "pagina " + donde);
  vista.GetFrame()->SetClientSize(antes);
  pruebas::Esperar(5);
}

// Every page of the three forms in the four languages, opened in a real window at a wide width and at the narrowest
// width a page is laid out for, 900 px high: `revisar` looks at each as it opened. Gives how many pages were looked at.
using FRevisarPagina = std::function<void(marco::CProg32View& vista, const paginas::CDibujado& dibujado,
                                          plataforma::CLienzo& lienzo, const std::string& donde)>;

int RecorrerPaginas(const FRevisarPagina& revisar, const std::function<void(char)>& ponerIdioma) {
  const std::map<int, paginas::CPagina> fuentes = PaginasPorId();
  plataforma::CLienzo lienzo = paginas::LienzoMedida();
  EXPECT_TRUE(lienzo.Correcto());
  if (!lienzo.Correcto()) return 0;
  int paginasVistas = 0;
  for (std::size_t idioma = 0; idioma < paginas::kIdiomas.size(); ++idioma) {
    const char letra = paginas::kIdiomas[idioma];
    ponerIdioma(letra);
    // The page laid out for a wide window and for the narrowest width a page is laid out for.
    for (const int ancho : {1150, marco::kAnchoUtilMinimo + 40}) {
      for (const int tipo : {marco::kTipoDecSimplificada, marco::kTipoDecOrdinaria, marco::kTipoDecPatrimonio}) {
        std::unique_ptr<marco::CProg32Doc> doc;
        if (tipo == marco::kTipoDecPatrimonio) {
          auto patrimonio = std::make_unique<patrimonio::C714Doc>();
          patrimonio->InicializarDatos();
          doc = std::move(patrimonio);
        } else {
          auto renta = std::make_unique<renta::CRentaDoc>();
          renta->PonerTipoDec(static_cast<std::uint8_t>(tipo));
          doc = std::move(renta);
        }
        doc->CrearListaPaginas(0);
        const std::string formulario = tipo == marco::kTipoDecSimplificada ? "D-101"
                                       : tipo == marco::kTipoDecOrdinaria  ? "D-100"
                                                                           : "D-714";
        const std::vector<wxClassInfo*> clases = doc->ListaPaginas();
        for (std::size_t n = 0; n < clases.size(); ++n) {
          if (clases[n] == nullptr) continue;
          if (doc->MostrarPagina(clases[n], 0, 0) != 1) {
            ADD_FAILURE() << formulario << " page " << n + 1 << " did not open";
            continue;
          }
          auto* vista = dynamic_cast<marco::CProg32View*>(doc->BuscarVista(clases[n]));
          if (vista == nullptr || vista->GetFrame() == nullptr) continue;
          vista->GetFrame()->SetClientSize(ancho, 900);
          pruebas::Esperar(5);
          const std::string donde = formulario + " [" + letra + "] " + std::to_string(ancho) + " px, page " +
                                    std::to_string(n + 1) + ": ";
          const auto fuente = fuentes.find(vista->Pagina().idPagina);
          if (fuente == fuentes.end()) {
            ADD_FAILURE() << donde << "no page source for page id " << vista->Pagina().idPagina;
          } else {
            paginas::CDibujado dibujado;
            std::string error;
            EXPECT_FALSE(paginas::DibujaPagina(fuente->second, static_cast<int>(idioma), error, &dibujado).empty())
                << error;
            ++paginasVistas;
            revisar(*vista, dibujado, lienzo, donde);
            GuardarPagina(*vista, ancho == 1150, donde);
          }
          delete vista;
          pruebas::Esperar(2);
        }
      }
    }
  }
  return paginasVistas;
}

TEST_F(LecturaPaginas, NingunBotonDeUnaPaginaTapaUnTextoNiUnaCasilla) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion({}, marco::kBotonContinuar);
  std::vector<std::string> fallos;
  int botones = 0;
  const int paginasVistas = RecorrerPaginas(
      [&](marco::CProg32View& vista, const paginas::CDibujado& dibujado, plataforma::CLienzo& lienzo,
          const std::string& donde) {
        for (wxWindow* h : vista.DameVentana()->GetChildren()) {
          if (dynamic_cast<wxButton*>(h) != nullptr && h->IsShown()) ++botones;
        }
        for (std::string& f : RevisarPagina(vista, dibujado, lienzo, donde)) fallos.push_back(std::move(f));
      },
      [this](char letra) { Idioma(letra); });
  // The three forms' pages at both widths in the four languages, and the pages' buttons among them.
  EXPECT_GT(paginasVistas, 8 * 35);
  EXPECT_GT(botones, 8 * 10);
  std::string lista;
  for (const std::string& f : fallos) lista += "\n  " + f;
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << lista;
}

// Whether the catalog of the interface's language has the Castilian `texto` (Windows-1252) and keeps it as it is (a
// word the language shares, Galician "Retención").
bool TraduccionIgual(const std::string& texto) {
  const wxString original = wxString::FromUTF8(plataforma::Cp1252AUtf8(texto));
  const wxString* traducido =
      wxTranslations::Get() == nullptr ? nullptr : wxTranslations::Get()->GetTranslatedString(original);
  return traducido != nullptr && *traducido == original;
}

// What the program writes itself into a page's boxes (a note under a heading) speaks the page's language: no box of
// a page in Catalan, Galician or Valencian shows a sentence the same box shows in Castilian.
TEST_F(LecturaPaginas, LoQueLaPaginaEscribeEnSusCasillasHablaSuIdioma) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion({}, marco::kBotonContinuar);
  std::map<std::string, std::string> enCastellano;
  std::vector<std::string> fallos;
  char idioma = 'e';
  RecorrerPaginas(
      [&](marco::CProg32View& vista, const paginas::CDibujado&, plataforma::CLienzo&, const std::string& donde) {
        // The same page and width in Castilian: the place without its language.
        std::string lugar = donde;
        lugar.replace(lugar.find('[') + 1, 1, "e");
        for (int c = 0; c < vista.NumeroCampos(); ++c) {
          const marco::CCampo* campo = vista.DameCampo(c);
          if (campo == nullptr) continue;
          const std::string texto(plataforma::RecortaDerecha(campo->Texto));
          // A sentence: two words of letters at least.
          if (texto.find(' ') == std::string::npos || texto.find_first_of("abcdefghijklmnopqrstuvwxyz") ==
                                                           std::string::npos) {
            continue;
          }
          const std::string clave = lugar + "box " + std::to_string(c + 1);
          if (idioma == 'e') {
            enCastellano[clave] = texto;
          } else if (const auto e = enCastellano.find(clave);
                     e != enCastellano.end() && e->second == texto && !TraduccionIgual(texto)) {
            fallos.push_back(donde + "box " + std::to_string(c + 1) + " shows in Castilian \"" +
                             plataforma::Cp1252AUtf8(texto) + "\"");
          }
        }
      },
      [&](char letra) {
        idioma = letra;
        Idioma(letra);
      });
  EXPECT_FALSE(enCastellano.empty());
  std::string lista;
  for (const std::string& f : fallos) lista += "\n  " + f;
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << lista;
}

// A page opens on what a person fills or reads, never on the blank its printed sheet keeps for a bar code.
TEST_F(LecturaPaginas, NingunaPaginaAbreSobreUnBlanco) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion({}, marco::kBotonContinuar);
  std::vector<std::string> fallos;
  const int paginasVistas = RecorrerPaginas(
      [&](marco::CProg32View& vista, const paginas::CDibujado& dibujado, plataforma::CLienzo& lienzo,
          const std::string& donde) {
        for (std::string& f : RevisarApertura(vista, dibujado, lienzo, donde)) fallos.push_back(std::move(f));
      },
      [this](char letra) { Idioma(letra); });
  EXPECT_GT(paginasVistas, 8 * 35);
  std::string lista;
  for (const std::string& f : fallos) lista += "\n  " + f;
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << lista;
}

}  // namespace

}  // namespace prueba_lectura_paginas
