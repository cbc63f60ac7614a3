// The page view under Xvfb: page 202 from the built tables, its picture and box frames where "ControlX" puts them
// at zoom 1 and 1.5, a click that puts the box's edit over it, a typed value stored in the bound value, and the
// box notifications routed to the page's operations.
#include "framework/Prog32View.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/docmdi.h>
#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CapturasPrueba.h"
#include "CarpetaNueva.h"
#include "PruebasWx.h"
#include "framework/BaseDatos.h"
#include "framework/Campo.h"
#include "framework/ComandosDocumento.h"
#include "framework/ControlesPagina.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditEx.h"
#include "framework/EditExVentana.h"
#include "framework/MensajeGuion.h"
#include "framework/ServiciosAplicacion.h"

namespace fs = std::filesystem;

namespace pruebasvista {

using namespace marco;

// Page 202's boxes bound to a block of their own: five amounts per amount box, five persons' characters per text
// box (at least fifty).
class CControles202 : public CControlesPagina {
 public:
  void Enlazar(int) override {
    importes.assign(static_cast<std::size_t>(NumeroCampos()), {});
    textos.assign(static_cast<std::size_t>(NumeroCampos()), {});
    for (int i = 0; i < NumeroCampos(); ++i) {
      CCampo* campo = Campo(i);
      textos[static_cast<std::size_t>(i)].assign(std::max<std::size_t>(50, 5 * static_cast<std::size_t>(std::max(
                                                                                    campo->Longitud, 0))),
                                                 ' ');
      campo->Dato = campo->Letra() == 'A' ? static_cast<void*>(textos[static_cast<std::size_t>(i)].data())
                                          : static_cast<void*>(importes[static_cast<std::size_t>(i)].data());
    }
  }
  std::vector<std::array<double, 5>> importes;
  std::vector<std::string> textos;
};

// The page view of page 202, as the page classes make theirs; it records the box events it receives.
class CVista202 : public CProg32View {
 public:
  using CProg32View::AnchoUtilVentanaActual;
  int DameNumeroPagina() override { return 202; }
  int PrepararCampos() override {
    m_controles.PonerVista(this);
    m_controles.PonerDocumento(DameDocumento());
    return m_controles.Cargar(202, Geometria().escalaCampos, DameBaseDatosLocal());
  }
  CCampo* DameCampo(int i) override { return m_controles.Campo(i); }
  int NumeroCampos() override { return m_controles.NumeroCampos(); }
  void RecargarCoordenadas(double escala) override {
    m_controles.LeerCoordenadasPagina(202, escala, DameBaseDatosLocal());
  }
  void DibujarCampos(plataforma::CLienzo& lienzo, int x, int y) override {
    if (ZonaDePintado() == nullptr) ++pintadasEnteras;
    for (int i = 0; i < NumeroCampos(); ++i) {
      // The box's fill and text first, so that its frame stays on top; as the page classes do, the boxes outside
      // the paint's zone are left alone.
      CCampo* campo = DameCampo(i);
      if (!CampoEnZona(*campo, {x, y}, ZonaDePintado())) continue;
      dibujadas.push_back(i);
      campo->ActualizarTexto();
      campo->Dibujar(lienzo, x, y, kDibujoPantalla);
      campo->DibujarMarco(i == DameCampoActivo() ? kMarcoResaltado : kMarcoSimple, lienzo, x, y);
      textosDibujados[i] = campo->Texto;
    }
  }
  int CampoRecibeFoco(int n) override { return Anotar(kAvisoFocoGanado, n, 0); }
  int CampoPierdeFoco(int n) override { return Anotar(kAvisoFocoPerdido, n, 1); }
  int CampoActualizandose(int n) override { return Anotar(kAvisoTextoCambiara, n, 0); }
  int ComprobarCampo(int n) override {
    comprobados.push_back(n);
    return 1;
  }

  int Anotar(int codigo, int numero, int resultado) {
    avisos.emplace_back(codigo, numero);
    return resultado;
  }

  CControles202 m_controles;
  // The boxes the window's paints drew, and how many paints drew the whole page.
  std::vector<int> dibujadas;
  int pintadasEnteras = 0;
  // The text each box was last drawn with.
  std::map<int, std::string> textosDibujados;
  std::vector<std::pair<int, int>> avisos;
  std::vector<int> comprobados;
  wxDECLARE_DYNAMIC_CLASS(CVista202);
};
wxIMPLEMENT_DYNAMIC_CLASS(CVista202, CProg32View);

// Page 202 with every box read-only: a page without a box to type in.
class CVista202SinEntrada : public CVista202 {
 public:
  int PrepararCampos() override {
    const int hecho = CVista202::PrepararCampos();
    for (int i = 0; i < NumeroCampos(); ++i) DameCampo(i)->SoloLectur = 1;
    return hecho;
  }
  wxDECLARE_DYNAMIC_CLASS(CVista202SinEntrada);
};
wxIMPLEMENT_DYNAMIC_CLASS(CVista202SinEntrada, CVista202);
// Page 202 with a calculation: a value fixed in the box at `origen` (as a detail dialog fixes it, the edit staying
// on its box) is stored and sets the box at `total` to twice it, as a page's total follows its amounts.
class CVista202Total : public CVista202 {
 public:
  int Recalcular(int n) override {
    if (origen < 0 || total < 0 || n != DameCampo(origen)->IndNumero) return 0;
    GuardarEditActivo();
    m_controles.importes[static_cast<std::size_t>(total)][0] = 2 * m_controles.importes[static_cast<std::size_t>(origen)][0];
    return 1;
  }
  int origen = -1;
  int total = -1;
  wxDECLARE_DYNAMIC_CLASS(CVista202Total);
};
wxIMPLEMENT_DYNAMIC_CLASS(CVista202Total, CVista202);
// A second page of the same declaration (another view class, so another frame).
class CVista202Otra : public CVista202 {
  wxDECLARE_DYNAMIC_CLASS(CVista202Otra);
};
wxIMPLEMENT_DYNAMIC_CLASS(CVista202Otra, CVista202);

}  // namespace pruebasvista

namespace marco::prueba_prog32_view {
namespace {

using pruebasvista::CVista202;
using pruebasvista::CVista202SinEntrada;
using pruebasvista::CVista202Otra;
using pruebasvista::CVista202Total;

using ::pruebas::Captura;
using ::pruebas::Dibujo;
using ::pruebas::Esperar;
using ::pruebas::EsperarEnPantalla;
using ::pruebas::Guardar;

bool Oscuro(const wxImage& img, int x, int y) {
  if (x < 0 || y < 0 || x >= img.GetWidth() || y >= img.GetHeight()) return false;
  return img.GetRed(x, y) < 100 && img.GetGreen(x, y) < 100 && img.GetBlue(x, y) < 100;
}

bool Claro(const wxImage& img, int x, int y) {
  return img.GetRed(x, y) > 200 && img.GetGreen(x, y) > 200 && img.GetBlue(x, y) > 150;
}

// Every box wholly in the screenshot has its frame on its rectangle's edges (one pixel either way for the
// picture's own rounding) and a light inside; with `margenClaro`, nothing dark two pixels outside it either (on a
// page drawn smaller the printed number beside a box comes that close).
int ComprobarMarcos(CVista202& vista, const wxImage& img, bool margenClaro = true) {
  const plataforma::CPunto d = vista.Desplazamiento();
  int vistas = 0;
  for (int i = 0; i < vista.NumeroCampos(); ++i) {
    const CCampo& campo = *vista.DameCampo(i);
    const plataforma::CRectangulo r = RectanguloCampoEnVentana(campo, d);
    if (r.left < 2 || r.top < 2 || r.right + 2 > img.GetWidth() || r.bottom + 2 > img.GetHeight()) continue;
    if (i == vista.DameCampoActivo()) continue;  // the edit covers it
    ++vistas;
    const int y = (r.top + r.bottom) / 2;
    const int x = (r.left + r.right) / 2;
    const auto cerca = [&](int px, int py) { return Oscuro(img, px - 1, py) || Oscuro(img, px, py) || Oscuro(img, px + 1, py); };
    const auto cercaV = [&](int px, int py) { return Oscuro(img, px, py - 1) || Oscuro(img, px, py) || Oscuro(img, px, py + 1); };
    EXPECT_TRUE(cerca(r.left, y)) << "box " << campo.IndNumero << " left " << r.left;
    EXPECT_TRUE(cerca(r.right - 1, y)) << "box " << campo.IndNumero << " right " << r.right;
    EXPECT_TRUE(cercaV(r.left + 3, r.top)) << "box " << campo.IndNumero << " top " << r.top;
    EXPECT_TRUE(cercaV(r.left + 3, r.bottom - 1)) << "box " << campo.IndNumero << " bottom " << r.bottom;
    // Two pixels outside the box is the page, not a frame line.
    EXPECT_FALSE(margenClaro && Oscuro(img, r.left - 3, r.top + 1) && Oscuro(img, r.left - 3, r.bottom - 2))
        << "box " << campo.IndNumero;
    EXPECT_TRUE(Claro(img, x, r.top + 3) || Claro(img, r.left + 3, r.top + 3)) << "box " << campo.IndNumero;
  }
  return vistas;
}

class VistaPagina : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = ::pruebas::CarpetaNueva("korvelix-vista");
    ASSERT_EQ(AbrirBasesDatos(m_dir.string(), KORVELIX_DATOS_LOCAL), 1);
    PonerIdiomaV("e");
    PonerDirBase(KORVELIX_DATOS_LOCAL);
    PonerZoomTexto("1.0");
  }
  void TearDown() override {
    CerrarBasesDatos();
    PonerDirBase("");
    PonerZoomTexto("");
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }
  // Page 202 shown by a D-100 document, in its frame.
  static CVista202* Pagina202(CProg32Doc& doc) {
    doc.PonerTipoDec(kTipoDecOrdinaria);
    EXPECT_EQ(doc.MostrarPagina(CLASSINFO(CVista202), 0, 0), 1);
    auto* vista = dynamic_cast<CVista202*>(doc.BuscarVista(CLASSINFO(CVista202)));
    EXPECT_NE(vista, nullptr);
    EXPECT_NE(vista == nullptr ? nullptr : dynamic_cast<wxFrame*>(vista->GetFrame()), nullptr);
    return vista;
  }
  fs::path m_dir;
};

TEST_F(VistaPagina, Pagina202DibujadaZoomYCasillaEditada) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  CProg32Doc doc;
  CVista202* vista = Pagina202(doc);
  ASSERT_NE(vista, nullptr);
  EXPECT_TRUE(guion.Codigos().empty()) << guion.Codigos().front();
  wxFrame* marco = dynamic_cast<wxFrame*>(vista->GetFrame());
  ASSERT_NE(marco, nullptr);
  marco->SetClientSize(1100, 760);
  marco->Move(0, 0);
  Esperar();

  // The catalogue entry, the picture and the geometry of the screen.
  EXPECT_EQ(vista->Pagina().idPagina, 202);
  EXPECT_EQ(marco->GetTitle(), wxString::FromUTF8("Rendimientos del trabajo y del capital"));
  EXPECT_FALSE(vista->Imagen().EstaVacio());
  EXPECT_EQ(vista->Geometria().pagina, (plataforma::CTamano{2100, 2971}));
  const int ancho = vista->DameAnchoUtil();
  EXPECT_DOUBLE_EQ(vista->Geometria().escalaCampos, ancho / 1004.0);
  ASSERT_GT(vista->NumeroCampos(), 10);
  // Opening the page put the edit over the first editable box (boxes 1 and 2 are read-only).
  Esperar();
  EXPECT_EQ(vista->DameCampoActivo(), 2);

  // What the screen shows is kept for a look; the checks are made on the window's painting.
  Guardar(Captura(vista->DameVentana()), "pagina202-pantalla.png");
  wxImage zoom1 = Dibujo(*vista);
  Guardar(zoom1, "pagina202-zoom1.png");
  EXPECT_GE(ComprobarMarcos(*vista, zoom1), 6);

  // Zoom 1.5 through the view's command, as the menu sends it.
  const CCampo& campo5 = *vista->DameCampo(4);
  const int coor1 = campo5.Coor_1;
  for (int i = 0; i < 2; ++i) {
    wxCommandEvent acercar(wxEVT_MENU, ComandoAWx(kComandoZoomAcercar));
    vista->ProcessEvent(acercar);
  }
  Esperar();
  EXPECT_EQ(doc.DameZoom(), 1.5);
  EXPECT_EQ(ZoomTexto(), "1.50");
  EXPECT_DOUBLE_EQ(vista->Geometria().escalaCampos, ancho * 1.5 / 1004.0);
  EXPECT_NEAR(campo5.Coor_1, coor1 * 1.5, 2.0);
  wxUpdateUIEvent puede(ComandoAWx(kComandoZoomAcercar));
  vista->ProcessEvent(puede);
  EXPECT_FALSE(puede.GetEnabled());
  wxImage zoom15 = Dibujo(*vista);
  Guardar(zoom15, "pagina202-zoom15.png");
  EXPECT_GE(ComprobarMarcos(*vista, zoom15), 4);

  // Back to 1, then a click on box 5 puts its edit over it.
  for (int i = 0; i < 2; ++i) {
    wxCommandEvent alejar(wxEVT_MENU, ComandoAWx(kComandoZoomAlejar));
    vista->ProcessEvent(alejar);
  }
  Esperar();
  EXPECT_EQ(vista->Desplazamiento(), (plataforma::CPunto{0, 0}));
  const plataforma::CRectangulo caja = RectanguloCampoEnVentana(campo5, vista->Desplazamiento());
  wxMouseEvent pulsar(wxEVT_LEFT_DOWN);
  pulsar.SetPosition(wxPoint(caja.left + 5, caja.top + 5));
  vista->DameVentana()->GetEventHandler()->ProcessEvent(pulsar);
  Esperar();
  ASSERT_EQ(vista->DameCampoActivo(), 4);
  CEditEx* edit = vista->DameEditActivo();
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(edit->DameVentana(), nullptr);
  const plataforma::CRectangulo donde = RectanguloEditCampo(campo5, vista->Desplazamiento());
  EXPECT_EQ(edit->DameVentana()->GetRect(), wxRect(donde.left, donde.top, donde.Ancho(), donde.Alto()));
  EXPECT_EQ(edit->DameVentana()->GetId(), campo5.IndNumero);

  // A typed value and Tab: stored in the box's bound value, the box checked, the next box active.
  vista->avisos.clear();
  for (char c : std::string("1234")) edit->AlCaracter(static_cast<unsigned char>(c));
  Esperar(5);
  const std::pair<int, int> actualizandose{kAvisoTextoCambiara, campo5.IndNumero};
  EXPECT_NE(std::find(vista->avisos.begin(), vista->avisos.end(), actualizandose), vista->avisos.end());
  edit->AlCaracter(kTeclaTabulador);
  Esperar();
  EXPECT_EQ(vista->m_controles.importes[4][0], 1234.0);
  EXPECT_EQ(vista->comprobados, (std::vector<int>{campo5.IndNumero}));
  EXPECT_EQ(vista->DameCampoActivo(), 5);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(campo5.Texto, "1.234");

  wxImage tecleado = Dibujo(*vista);
  Guardar(tecleado, "pagina202-tecleado.png");
  // The value is drawn in its box, right-aligned: dark pixels in the right half of box 5.
  int oscuros = 0;
  const plataforma::CRectangulo r5 = RectanguloCampoEnVentana(campo5, vista->Desplazamiento());
  for (int x = (r5.left + r5.right) / 2; x < r5.right - 4; ++x) {
    for (int y = r5.top + 3; y < r5.bottom - 3; ++y) oscuros += Oscuro(tecleado, x, y) ? 1 : 0;
  }
  EXPECT_GT(oscuros, 10);

  EXPECT_TRUE(guion.Codigos().empty());
  delete vista;
  Esperar(5);
}

// A value fixed in a box (its edit staying there, as after a detail dialog) draws again, in the window's own
// paints, that box and the total the calculation changed, and no other box but those touching them; the page is not
// drawn whole. Nothing is left stale: every box was last drawn with the text its value gives now. (The screen's
// pixels are not read: under the virtual display the screen may still show another test's window.) (A Tab that moves the edit to the next box draws the whole page anyway:
// the toolkit draws a window again whole when a child window in it is shown or hidden.)
TEST_F(VistaPagina, UnValorConfirmadoRepintaSoloLasCasillasCambiadas) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  CProg32Doc doc;
  doc.PonerTipoDec(kTipoDecOrdinaria);
  ASSERT_EQ(doc.MostrarPagina(CLASSINFO(CVista202Total), 0, 0), 1);
  auto* vista = dynamic_cast<CVista202Total*>(doc.BuscarVista(CLASSINFO(CVista202Total)));
  ASSERT_NE(vista, nullptr);
  wxFrame* marco = dynamic_cast<wxFrame*>(vista->GetFrame());
  ASSERT_NE(marco, nullptr);
  marco->SetClientSize(1100, 760);
  marco->Move(0, 0);
  Esperar();
  // The amount box typed in (index 4, as above) and a total: an amount box far below it, in the window.
  const plataforma::CPunto d = vista->Desplazamiento();
  const wxSize cliente = vista->DameVentana()->GetClientSize();
  vista->origen = 4;
  for (int i = vista->NumeroCampos() - 1; i > 6; --i) {
    const CCampo& c = *vista->DameCampo(i);
    const plataforma::CRectangulo r = RectanguloCampoEnVentana(c, d);
    if (c.Letra() != 'A' && r.top > 0 && r.bottom < cliente.y && r.right < cliente.x) {
      vista->total = i;
      break;
    }
  }
  ASSERT_GT(vista->total, 6);
  const CCampo& campo5 = *vista->DameCampo(4);
  const CCampo& total = *vista->DameCampo(vista->total);
  const plataforma::CRectangulo caja = RectanguloCampoEnVentana(campo5, d);
  wxMouseEvent pulsar(wxEVT_LEFT_DOWN);
  pulsar.SetPosition(wxPoint(caja.left + 5, caja.top + 5));
  vista->DameVentana()->GetEventHandler()->ProcessEvent(pulsar);
  Esperar();
  ASSERT_EQ(vista->DameCampoActivo(), 4);
  CEditEx* edit = vista->DameEditActivo();
  ASSERT_NE(edit, nullptr);

  for (char c : std::string("1234")) edit->AlCaracter(static_cast<unsigned char>(c));
  Esperar();
  // The page drawn whole first: what the screen shows of every box is known (the edit's own drawing, as the person
  // types, draws its box again in part).
  vista->DameVentana()->Refresh();
  vista->DameVentana()->Update();
  Esperar();
  vista->dibujadas.clear();
  vista->pintadasEnteras = 0;
  EXPECT_EQ(vista->DespacharAvisoCampo((static_cast<std::uint32_t>(kAvisoValorFijado) << 16) |
                                           static_cast<std::uint32_t>(campo5.IndNumero),
                                       edit->DameVentana()),
            1);
  Esperar();
  ASSERT_EQ(vista->m_controles.importes[4][0], 1234.0);
  ASSERT_EQ(vista->m_controles.importes[static_cast<std::size_t>(vista->total)][0], 2468.0);
  EXPECT_EQ(campo5.Texto, "1.234");
  EXPECT_EQ(total.Texto, "2.468");
  EXPECT_EQ(vista->DameCampoActivo(), 4);

  std::vector<int> dibujadas = vista->dibujadas;
  std::sort(dibujadas.begin(), dibujadas.end());
  dibujadas.erase(std::unique(dibujadas.begin(), dibujadas.end()), dibujadas.end());
  EXPECT_EQ(vista->pintadasEnteras, 0);
  for (const int i : {4, vista->total}) {
    EXPECT_TRUE(std::binary_search(dibujadas.begin(), dibujadas.end(), i)) << "box " << i << " not drawn again";
  }
  // Any other box drawn touches one of those (a frame's pixel shared).
  const auto toca = [&](int i) {
    const plataforma::CRectangulo r = ZonaDibujoCampo(*vista->DameCampo(i), d);
    for (const int j : {4, vista->total}) {
      const plataforma::CRectangulo o = ZonaDibujoCampo(*vista->DameCampo(j), d);
      if (r.left < o.right && o.left < r.right && r.top < o.bottom && o.top < r.bottom) return true;
    }
    return false;
  };
  for (const int i : dibujadas) EXPECT_TRUE(toca(i)) << "box " << i << " drawn again though nothing of it changed";
  EXPECT_LT(dibujadas.size(), static_cast<std::size_t>(vista->NumeroCampos()) / 2);

  // Nothing stale: each box was last drawn, by the window's own paints, with the text its value gives now.
  for (int i = 0; i < vista->NumeroCampos(); ++i) {
    CCampo& c = *vista->DameCampo(i);
    c.ActualizarTexto();
    EXPECT_EQ(vista->textosDibujados[i], c.Texto) << "box " << i;
  }
  EXPECT_TRUE(guion.Codigos().empty());
  delete vista;
  Esperar(5);
}

// The caption of each page's window (its tab) is the page's title, whatever happens to the declaration: a value
// typed with real keys and committed marks every open page's caption with " *", a save takes the mark away from
// every one, and the declaration's name given to the document never takes a page's caption.
TEST_F(VistaPagina, ElTituloDeCadaPaginaEsElSuyoConLaMarcaDeCambios) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  CProg32Doc doc;
  doc.SetTitle("DOS ");
  CVista202* vista = Pagina202(doc);
  ASSERT_NE(vista, nullptr);
  ASSERT_EQ(doc.MostrarPagina(CLASSINFO(CVista202Otra), 0, 0), 1);
  auto* otra = dynamic_cast<CVista202Otra*>(doc.BuscarVista(CLASSINFO(CVista202Otra)));
  ASSERT_NE(otra, nullptr);
  auto* marco = dynamic_cast<wxFrame*>(vista->GetFrame());
  auto* marcoOtra = dynamic_cast<wxFrame*>(otra->GetFrame());
  ASSERT_NE(marco, nullptr);
  ASSERT_NE(marcoOtra, nullptr);
  const std::string titulo = "Rendimientos del trabajo y del capital";
  const auto titulos = [&] {
    return std::vector<std::string>{marco->GetTitle().utf8_string(), marcoOtra->GetTitle().utf8_string()};
  };
  EXPECT_EQ(titulos(), (std::vector<std::string>{titulo, titulo}));

  // A value typed in box 5 of the first page, as a person types it, and Tab.
  marco->SetClientSize(1100, 760);
  marco->Raise();
  vista->IrACampo(4);
  Esperar();
  CEditEx* edit = vista->DameEditActivo();
  ASSERT_NE(edit, nullptr);
  wxWindow* ventana = edit->DameVentana();
  ASSERT_NE(ventana, nullptr);
  ventana->SetFocus();
  for (int i = 0; i < 100 && wxWindow::FindFocus() != ventana; ++i) {
    wxTheApp->Yield();
    wxMilliSleep(10);
  }
  if (wxWindow::FindFocus() != ventana) GTEST_SKIP() << "the display gives no keyboard focus";
  wxUIActionSimulator teclado;
  teclado.Text("1234");
  teclado.Char(WXK_TAB);
  for (int i = 0; i < 100 && !doc.IsModified(); ++i) {
    wxTheApp->Yield();
    wxMilliSleep(10);
  }
  Esperar();
  ASSERT_TRUE(doc.IsModified());
  EXPECT_EQ(vista->m_controles.importes[4][0], 1234.0);
  const std::string marcado = titulo + " *";
  EXPECT_EQ(titulos(), (std::vector<std::string>{marcado, marcado}));

  // The name of the declaration set again (as opening it does) leaves the captions as they are.
  doc.OnChangeFilename(true);
  EXPECT_EQ(titulos(), (std::vector<std::string>{marcado, marcado}));
  // Stored: no mark on any page.
  doc.Modify(false);
  EXPECT_EQ(titulos(), (std::vector<std::string>{titulo, titulo}));
  doc.OnChangeFilename(true);
  EXPECT_EQ(titulos(), (std::vector<std::string>{titulo, titulo}));
  EXPECT_TRUE(guion.Codigos().empty());
  delete otra;
  delete vista;
  Esperar(5);
}

// A page that took the focus while its window was small keeps no more scroll than its box needs once the window has
// its size: neither its left margin nor its head is left out of the window.
TEST_F(VistaPagina, AlCrecerLaVentanaLaPaginaVuelveAlMargenYALaCabeza) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  CProg32Doc doc;
  CVista202* vista = Pagina202(doc);
  ASSERT_NE(vista, nullptr);
  wxFrame* marco = dynamic_cast<wxFrame*>(vista->GetFrame());
  ASSERT_NE(marco, nullptr);
  marco->SetClientSize(300, 300);
  marco->Move(0, 0);
  Esperar();
  // The editable box furthest to the right and down, made active in the small window, scrolls the page both ways.
  int derecha = -1;
  for (int i = 0; i < vista->NumeroCampos(); ++i) {
    const CCampo& c = *vista->DameCampo(i);
    if (c.SoloLectur != 0) continue;
    if (derecha < 0 || c.Coor_3 + c.Coor_4 > vista->DameCampo(derecha)->Coor_3 + vista->DameCampo(derecha)->Coor_4) {
      derecha = i;
    }
  }
  ASSERT_GE(derecha, 0);
  vista->PonerCampoRaton(derecha);
  vista->ActivarCampo();
  Esperar();
  ASSERT_EQ(vista->DameCampoActivo(), derecha);
  ASSERT_GT(vista->Desplazamiento().x, 0);
  ASSERT_GT(vista->Desplazamiento().y, 0);

  marco->SetClientSize(1900, 3000);
  Esperar(10);
  const wxSize cliente = vista->DameVentana()->GetClientSize();
  const CCampo& campo = *vista->DameCampo(derecha);
  EXPECT_EQ(vista->Desplazamiento().x, std::max(0, campo.Coor_3 - cliente.x));
  EXPECT_EQ(vista->Desplazamiento().y, std::max(0, campo.Coor_4 - cliente.y));
  // The box's edit went back over it with the page.
  ASSERT_NE(vista->DameEditActivo(), nullptr);
  ASSERT_NE(vista->DameEditActivo()->DameVentana(), nullptr);
  const plataforma::CRectangulo donde = RectanguloEditCampo(campo, vista->Desplazamiento());
  EXPECT_EQ(vista->DameEditActivo()->DameVentana()->GetPosition(), wxPoint(donde.left, donde.top));
  delete vista;
  Esperar(5);
}

// Ctrl+End and Ctrl+Home typed in a box, as a person types them, take the page to its bottom and back to its top
// (as Page Down and Page Up take it a page), the box keeping the keyboard.
TEST_F(VistaPagina, CtrlFinYCtrlInicioDesdeUnaCasillaLlevanLaPaginaASusExtremos) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  CProg32Doc doc;
  CVista202* vista = Pagina202(doc);
  ASSERT_NE(vista, nullptr);
  wxFrame* marco = dynamic_cast<wxFrame*>(vista->GetFrame());
  ASSERT_NE(marco, nullptr);
  marco->SetClientSize(1100, 500);
  marco->Move(0, 0);
  marco->Raise();
  Esperar();
  vista->IrACampo(4);
  Esperar();
  CEditEx* edit = vista->DameEditActivo();
  ASSERT_NE(edit, nullptr);
  wxWindow* ventana = edit->DameVentana();
  ASSERT_NE(ventana, nullptr);
  ventana->SetFocus();
  for (int i = 0; i < 100 && wxWindow::FindFocus() != ventana; ++i) {
    wxTheApp->Yield();
    wxMilliSleep(10);
  }
  if (wxWindow::FindFocus() != ventana) GTEST_SKIP() << "the display gives no keyboard focus";
  ASSERT_EQ(vista->Desplazamiento().y, 0);
  wxUIActionSimulator teclado;
  teclado.Char(WXK_END, wxMOD_CONTROL);
  Esperar(5);
  const int abajo = vista->Desplazamiento().y;
  EXPECT_GT(abajo, 0);
  // The foot of the page in sight: its bottom at the window's bottom.
  EXPECT_EQ(abajo + vista->DameVentana()->GetClientSize().y, vista->Geometria().vista.cy);
  EXPECT_EQ(vista->DameCampoActivo(), 4);
  teclado.Char(WXK_HOME, wxMOD_CONTROL);
  Esperar(5);
  EXPECT_EQ(vista->Desplazamiento().y, 0);
  EXPECT_EQ(vista->DameCampoActivo(), 4);
  EXPECT_EQ(wxWindow::FindFocus(), ventana);
  delete vista;
  Esperar(5);
}

// The page is laid out for the width of its window: whatever room the main window leaves it (the section tree
// beside it or not), its whole width is in view at zoom 1, the active box and its edit with it; the boxes are
// painted, hit by a click and covered by their edit at the same place.
TEST_F(VistaPagina, LaPaginaCabeEnElAnchoDeSuVentana) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  CProg32Doc doc;
  CVista202* vista = Pagina202(doc);
  ASSERT_NE(vista, nullptr);
  wxFrame* marco = dynamic_cast<wxFrame*>(vista->GetFrame());
  ASSERT_NE(marco, nullptr);
  marco->Move(0, 0);
  Esperar();
  // The editable box furthest to the right, and another one to click on.
  int derecha = -1;
  for (int i = 0; i < vista->NumeroCampos(); ++i) {
    const CCampo& c = *vista->DameCampo(i);
    if (c.SoloLectur == 0 && (derecha < 0 || c.Coor_3 > vista->DameCampo(derecha)->Coor_3)) derecha = i;
  }
  ASSERT_GE(derecha, 0);
  ASSERT_NE(derecha, 4);
  ASSERT_EQ(vista->DameCampo(4)->SoloLectur, 0);
  // The room the page has beside the section tree on a screen 1280 pixels wide, and narrower ones.
  for (const int ancho : {1044, 900, 760}) {
    SCOPED_TRACE(ancho);
    vista->PonerCampoRaton(derecha);
    vista->ActivarCampo();
    marco->SetClientSize(ancho, 700);
    Esperar(10);
    ASSERT_EQ(vista->DameCampoActivo(), derecha);
    const wxSize cliente = vista->DameVentana()->GetClientSize();
    EXPECT_LE(vista->Geometria().vista.cx, cliente.x);
    EXPECT_EQ(vista->Geometria().vista.cx, vista->DameAnchoUtil());
    EXPECT_DOUBLE_EQ(vista->Geometria().escalaCampos, vista->DameAnchoUtil() / 1004.0);
    EXPECT_EQ(vista->Desplazamiento().x, 0);
    for (int i = 0; i < vista->NumeroCampos(); ++i) {
      EXPECT_LE(vista->DameCampo(i)->Coor_3, cliente.x) << "box " << i + 1;
    }
    // The active box in view, its edit over it.
    const CCampo& activo = *vista->DameCampo(derecha);
    const plataforma::CRectangulo r = RectanguloCampoEnVentana(activo, vista->Desplazamiento());
    EXPECT_TRUE(DentroDe(r, {0, 0, cliente.x, cliente.y})) << r.left << "," << r.top << " " << r.right << ","
                                                            << r.bottom;
    ASSERT_NE(vista->DameEditActivo(), nullptr);
    ASSERT_NE(vista->DameEditActivo()->DameVentana(), nullptr);
    const wxRect edit = vista->DameEditActivo()->DameVentana()->GetRect();
    const plataforma::CRectangulo donde = RectanguloEditCampo(activo, vista->Desplazamiento());
    EXPECT_EQ(edit.GetLeft(), donde.left);
    EXPECT_EQ(edit.GetTop(), donde.top);
    EXPECT_EQ(edit.GetHeight(), donde.Alto());
    EXPECT_LE(edit.GetRight() + 1, donde.right);
    // The boxes are painted where they are.
    const wxImage dibujo = Dibujo(*vista);
    Guardar(dibujo, "pagina202-ancho" + std::to_string(ancho) + ".png");
    EXPECT_GE(ComprobarMarcos(*vista, dibujo, false), 6);
    // A click in the middle of box 5 makes it active.
    const plataforma::CRectangulo caja = RectanguloCampoEnVentana(*vista->DameCampo(4), vista->Desplazamiento());
    wxMouseEvent pulsar(wxEVT_LEFT_DOWN);
    pulsar.SetPosition(wxPoint((caja.left + caja.right) / 2, (caja.top + caja.bottom) / 2));
    vista->DameVentana()->GetEventHandler()->ProcessEvent(pulsar);
    Esperar();
    EXPECT_EQ(vista->DameCampoActivo(), 4);
  }
  EXPECT_TRUE(guion.Codigos().empty());
  delete vista;
  Esperar(5);
}

// The keys a person types on at once after a box was sent for (a page opened, a finding chosen) start from that
// box: a Tab that reaches the page before the box is active goes on from it, not from the box before.
TEST_F(VistaPagina, UnTabuladorQueLlegaAntesDeActivarseLaCasillaSigueDesdeElla) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  CProg32Doc doc;
  CVista202* vista = Pagina202(doc);
  ASSERT_NE(vista, nullptr);
  vista->GetFrame()->SetClientSize(1100, 760);
  Esperar();
  ASSERT_EQ(vista->DameCampoActivo(), 2);
  ASSERT_EQ(vista->DameCampo(4)->SoloLectur, 0);
  ASSERT_EQ(vista->DameCampo(5)->SoloLectur, 0);
  // Box 5 is sent for; before it is active, a Tab reaches the page.
  vista->IrACampo(4);
  wxKeyEvent tab(wxEVT_CHAR);
  tab.m_keyCode = WXK_TAB;
  tab.SetEventObject(vista->DameVentana());
  vista->DameVentana()->GetEventHandler()->ProcessEvent(tab);
  Esperar();
  EXPECT_EQ(vista->DameCampoActivo(), 5);
  EXPECT_TRUE(guion.Codigos().empty());
  delete vista;
  Esperar(5);
}

// The page window taking the keyboard focus while a box is active (its frame coming forward after a dialog)
// hands it on to the box's edit: the characters typed next are the box's.
TEST_F(VistaPagina, ElFocoQueLlegaALaPaginaPasaALaCasillaActiva) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  CProg32Doc doc;
  CVista202* vista = Pagina202(doc);
  ASSERT_NE(vista, nullptr);
  Esperar();
  ASSERT_NE(vista->DameEditActivo(), nullptr);
  wxWindow* edit = vista->DameEditActivo()->DameVentana();
  ASSERT_NE(edit, nullptr);
  vista->DameVentana()->SetFocus();
  Esperar();
  EXPECT_EQ(wxWindow::FindFocus(), edit);
  EXPECT_TRUE(guion.Codigos().empty());
  delete vista;
  Esperar(5);
}

TEST_F(VistaPagina, PaginaSinImagenAvisaYFunciona) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  PonerDirBase(m_dir.string());  // no pictures here
  CProg32Doc doc;
  doc.PonerTipoDec(kTipoDecOrdinaria);
  ASSERT_EQ(doc.MostrarPagina(CLASSINFO(CVista202), 0, 0), 1);
  auto* vista = dynamic_cast<CVista202*>(doc.BuscarVista(CLASSINFO(CVista202)));
  ASSERT_NE(vista, nullptr);
  EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{"WIN025"}));
  EXPECT_TRUE(vista->Imagen().EstaVacio());
  EXPECT_EQ(vista->Geometria().pagina, kTamanoPaginaDefecto);
  EXPECT_GT(vista->Geometria().vista.cy, 0);
  Esperar();
  EXPECT_EQ(vista->DameCampoActivo(), 2);
  delete vista;
  Esperar(5);
}

// A document deleted while its page is open takes the view with it: the view's frame is on its way out, and the
// commands that still reach the frame before it goes find neither the view nor the document.
TEST_F(VistaPagina, LaVistaSeVaConSuDocumento) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  auto doc = std::make_unique<CProg32Doc>();
  doc->PonerTipoDec(kTipoDecOrdinaria);
  ASSERT_EQ(doc->MostrarPagina(CLASSINFO(CVista202), 0, 0), 1);
  wxView* vista = doc->BuscarVista(CLASSINFO(CVista202));
  ASSERT_NE(vista, nullptr);
  wxWindow* marco = vista->GetFrame();
  ASSERT_NE(marco, nullptr);
  Esperar();

  doc.reset();
  ASSERT_TRUE(wxTheApp->IsScheduledForDestruction(marco));
  wxCommandEvent acercar(wxEVT_MENU, ComandoAWx(kComandoZoomAcercar));
  acercar.SetEventObject(marco);
  EXPECT_FALSE(marco->GetEventHandler()->ProcessEvent(acercar));
  // A window of the frame taking the focus tells the frame so (a command event that goes up to it).
  wxChildFocusEvent foco(marco);
  marco->GetEventHandler()->ProcessEvent(foco);
  Esperar(5);
  EXPECT_TRUE(guion.Codigos().empty());
}

// Taking the views away leaves the document as it was, with none: it does not close with its emptied list.
TEST_F(VistaPagina, EliminarVistasDejaElDocumento) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  CProg32Doc doc;
  doc.PonerTipoDec(kTipoDecOrdinaria);
  ASSERT_EQ(doc.MostrarPagina(CLASSINFO(CVista202), 0, 0), 1);
  wxWindow* marco = doc.BuscarVista(CLASSINFO(CVista202))->GetFrame();
  doc.EliminarVistas();
  EXPECT_EQ(doc.BuscarVista(CLASSINFO(CVista202)), nullptr);
  EXPECT_TRUE(doc.GetViews().empty());
  EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(marco));
  Esperar(5);
  // The page opens again on the same document.
  ASSERT_EQ(doc.MostrarPagina(CLASSINFO(CVista202), 0, 0), 1);
  EXPECT_NE(doc.BuscarVista(CLASSINFO(CVista202)), nullptr);
  Esperar(5);
}

// A page opened in the main window is on the screen at once, not when the program is next idle: a key that reaches
// it at once (the release of the Enter that opened it from "Ir a página") finds a window the toolkit has made (else
// the toolkit complains on the error output and the key is lost). A page without a box to type in, opened after a
// page with one, leaves nothing of the other page's box in the status bar.
TEST_F(VistaPagina, UnaPaginaDeLaVentanaPrincipalEstaEnPantallaNadaMasAbrirse) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  wxDocManager gestor;
  auto* principal = new wxDocMDIParentFrame(&gestor, nullptr, wxID_ANY, "Korvelix", wxDefaultPosition, wxSize(1000, 700));
  principal->CreateStatusBar();
  wxWindow* antes = wxTheApp->GetTopWindow();
  wxTheApp->SetTopWindow(principal);
  principal->Show();
  // As the program opens a page: its main window on the screen and laid out (under a window manager, a while after
  // Show).
  EXPECT_TRUE(EsperarEnPantalla(principal)) << "the main window never came up";
  {
    CProg32Doc doc;
    doc.PonerTipoDec(kTipoDecOrdinaria);
    ASSERT_EQ(doc.MostrarPagina(CLASSINFO(CVista202), 0, 0), 1);
    auto* vista = dynamic_cast<CVista202*>(doc.BuscarVista(CLASSINFO(CVista202)));
    ASSERT_NE(vista, nullptr);
    ASSERT_NE(dynamic_cast<wxMDIChildFrameBase*>(vista->GetFrame()), nullptr);
#ifdef __WXGTK__
    // Before the program is idle again.
    EXPECT_NE(vista->DameVentana()->GTKGetDrawingWindow(), nullptr) << "the page is not on the screen yet";
#endif
    Esperar(5);
    ASSERT_NE(vista->DameEditActivo(), nullptr);
    EXPECT_FALSE(principal->GetStatusBar()->GetStatusText(0).empty()) << "the active box speaks in the status bar";

    ASSERT_EQ(doc.MostrarPagina(CLASSINFO(CVista202SinEntrada), 0, 0), 1);
    auto* sinEntrada = dynamic_cast<CVista202SinEntrada*>(doc.BuscarVista(CLASSINFO(CVista202SinEntrada)));
    ASSERT_NE(sinEntrada, nullptr);
#ifdef __WXGTK__
    EXPECT_NE(sinEntrada->DameVentana()->GTKGetDrawingWindow(), nullptr) << "the page is not on the screen yet";
#endif
    Esperar(5);
    EXPECT_EQ(sinEntrada->DameEditActivo(), nullptr);
    EXPECT_EQ(principal->GetStatusBar()->GetStatusText(0), wxString());
    EXPECT_TRUE(guion.Codigos().empty());
    doc.EliminarVistas();
    Esperar(5);
  }
  wxTheApp->SetTopWindow(antes);
  principal->Destroy();
  Esperar(5);
}

// A page opened in the main window is laid out for the room the main window gives it before anything is drawn:
// made at a smaller size, it was drawn first at that width and a frame later at the whole width (it jumped
// sideways). What the view has laid out when it is made (nothing drawn yet) is what it keeps once the program has
// been idle and the page drawn, and it is the width of the room it was given.
TEST_F(VistaPagina, UnaPaginaDeLaVentanaPrincipalSeDisponeUnaVezParaSuSitio) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  wxDocManager gestor;
  auto* principal =
      new wxDocMDIParentFrame(&gestor, nullptr, wxID_ANY, "Korvelix", wxDefaultPosition, wxSize(1150, 700));
  wxWindow* antes = wxTheApp->GetTopWindow();
  wxTheApp->SetTopWindow(principal);
  principal->Show();
  // As the program opens a page: its main window on the screen and laid out (under a window manager, a while after
  // Show).
  EXPECT_TRUE(EsperarEnPantalla(principal)) << "the main window never came up";
  {
    CProg32Doc doc;
    doc.PonerTipoDec(kTipoDecOrdinaria);
    ASSERT_EQ(doc.MostrarPagina(CLASSINFO(CVista202), 0, 0), 1);
    auto* vista = dynamic_cast<CVista202*>(doc.BuscarVista(CLASSINFO(CVista202)));
    ASSERT_NE(vista, nullptr);
    const int alAbrir = vista->DameAnchoUtil();
    const int ventanaAlAbrir = vista->DameVentana()->GetSize().x;
    Esperar(10);
    const int ventana = vista->DameVentana()->GetSize().x;
    // The room is the main window's, wider than the size the page's window is made at.
    EXPECT_GT(ventana, 900);
    EXPECT_EQ(ventanaAlAbrir, ventana) << "the page's window had not its room when the page was laid out";
    EXPECT_EQ(alAbrir, vista->DameAnchoUtil()) << "the page was laid out again after it was shown";
    EXPECT_EQ(vista->DameAnchoUtil(), vista->AnchoUtilVentanaActual());
    EXPECT_TRUE(guion.Codigos().empty());
    doc.EliminarVistas();
    Esperar(5);
  }
  wxTheApp->SetTopWindow(antes);
  principal->Destroy();
  Esperar(5);
}

}  // namespace
}  // namespace marco::prueba_prog32_view
