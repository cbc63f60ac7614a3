// The program's start-up, main window, language switch and shutdown, under a display (xvfb-run).
#include "shell/Prog32App.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/docview.h>
#include <wx/timer.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "PruebasWx.h"
#include "framework/BaseDatos.h"
#include "framework/ComandosDocumento.h"
#include "framework/EditEx.h"
#include "framework/MensajeGuion.h"
#include "framework/Prog32Doc.h"
#include "framework/ServiciosAplicacion.h"
#include "platform/Perfil.h"
#include "platform/Texto.h"
#include "shell/ArbolApartados.h"
#include "shell/CalculadoraVentana.h"
#include "shell/Idiomas.h"
#include "shell/IntroduccionVentana.h"
#include "shell/IrAApartado.h"
#include "shell/MainFrm.h"
#include "shell/Plantillas.h"

namespace prueba_aplicacion {

namespace {

namespace fs = std::filesystem;

// A page view that draws nothing: enough for a declaration document to live in a template.
class CVistaPrueba : public wxView {
 public:
  void OnDraw(wxDC*) override {}
  wxDECLARE_DYNAMIC_CLASS(CVistaPrueba);
};
wxIMPLEMENT_DYNAMIC_CLASS(CVistaPrueba, wxView);

class AplicacionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ = fs::temp_directory_path() /
               ("korvelix-app-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
    opciones_.ejecutable = KORVELIX_PROGRAMA;
    opciones_.perfil = carpeta_ / "config" / "KORVELIX.INI";
    opciones_.datosUsuario = carpeta_ / "usuario";
    opciones_.datosPrograma = KORVELIX_DATOS;
    opciones_.catalogos = KORVELIX_CATALOGOS;
    opciones_.instanciaUnica = false;
    // No modal introduction screen in the way of a test.
    opciones_.mostrarIntroduccion = false;
  }
  void TearDown() override {
    app_.reset();
    shell::RegistroDeclaraciones().Vaciar();
    marco::PonerIdiomaV("e");
    marco::PonerIdiomaI("e");
    fs::remove_all(carpeta_);
  }

  void Perfil(const std::string& texto) {
    fs::create_directories(opciones_.perfil.parent_path());
    std::ofstream(opciones_.perfil, std::ios::binary) << texto;
  }
  shell::CProg32App& Arrancar() {
    app_ = std::make_unique<shell::CProg32App>(opciones_);
    resultado_ = app_->InitInstance();
    return *app_;
  }
  // Lets the program be idle once: windows that were destroyed are deleted, queued events handled.
  static void Reposo() {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
  }
  static wxString Menu(shell::CMainFrame* marco, int posicion) {
    return marco->GetMenuBar()->GetMenuLabel(static_cast<size_t>(posicion));
  }
  static std::string Cp(std::string_view utf8) { return plataforma::Utf8ACp1252(utf8); }
  // An income-tax template whose declarations have a page view that draws nothing.
  static void PlantillaDePrueba() {
    shell::RegistroDeclaraciones().AnadirPlantilla([](wxDocManager& gestor) {
      return new shell::CDeclarTemplate(&gestor, shell::kRecursoRenta, shell::kTipoRenta, "Renta",
                                        CLASSINFO(marco::CProg32Doc), CLASSINFO(CVistaPrueba));
    });
  }

  fs::path carpeta_;
  shell::SOpcionesArranque opciones_;
  std::unique_ptr<shell::CProg32App> app_;
  int resultado_ = -1;
};

TEST_F(AplicacionTest, ArrancaConSuVentanaBarrasYArbolYAlTerminarGuardaElPerfil) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion;
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  shell::CMainFrame* marco = app.DameMarcoPrincipal();
  ASSERT_NE(marco, nullptr);
  EXPECT_TRUE(marco->IsShown());
  EXPECT_EQ(wxTheApp->GetTopWindow(), marco);
  EXPECT_EQ(Menu(marco, 0), "&Archivo");
  EXPECT_EQ(Menu(marco, 2), wxString::FromUTF8("&Declaraci\u00f3n"));
  EXPECT_EQ(Menu(marco, 3), "&Idioma");
  // File Open runs from the message loop, once the main window is up; not inside start-up.
  EXPECT_TRUE(guion.Mensajes().empty());
  // The loop runs: File Open comes first in it, ahead of the main window's first paint.
  wxTheApp->Yield(true);
  Reposo();
  ASSERT_NE(marco->GetToolBar(), nullptr);
  ASSERT_NE(marco->GetStatusBar(), nullptr);
  EXPECT_EQ(shell::ComandoDeIdWx(marco->GetStatusBar()->GetId()), shell::kIdBarraEstado);
  EXPECT_TRUE(marco->BarraApartadosVisible());
  // The tree lists the pages of the catalogue, grouped by form.
  ASSERT_NE(marco->DameArbol(), nullptr);
  EXPECT_GT(marco->DameArbol()->GetCount(), 1u);
  // Both databases are handed out; the user's store was made from the program's empty tables.
  EXPECT_NE(marco::DameBaseDatosRed(), nullptr);
  EXPECT_NE(marco::DameBaseDatosLocal(), nullptr);
  EXPECT_TRUE(fs::exists(opciones_.datosUsuario / "red" / "DatosDec.DBF"));
  EXPECT_TRUE(fs::exists(opciones_.datosUsuario / "red" / "Corregix.DBF"));
  EXPECT_EQ(app.DameRutaAyuda(), std::string(KORVELIX_DATOS) + "/local/miderave.hlp");
  // No declaration types are built into this program yet: File Open says so once, and nothing is open.
  EXPECT_EQ(guion.Mensajes().size(), 1u);
  EXPECT_EQ(guion.Mensajes().at(0).texto, Cp(shell::kTextoSinDeclaraciones));
  EXPECT_EQ(app.DameDocumentoActivo(), nullptr);
  EXPECT_EQ(app.CerrarDeclaraciones(), 1);
  // Going to a page with no declaration open does nothing, and says it is done.
  EXPECT_EQ(marco->OnIrAApartado(3, 7), 1);
  shell::PedirIrAApartado(marco, 2, 1);
  Reposo();

  EXPECT_EQ(app.ExitInstance(), 0);
  EXPECT_EQ(app.DameMarcoPrincipal(), nullptr);
  EXPECT_EQ(marco::DameBaseDatosRed(), nullptr);
  plataforma::CPerfil perfil(opciones_.perfil);
  EXPECT_EQ(perfil.LeerCadena("CALCULADORA", "Memoria", ""), "0.0");
  EXPECT_EQ(perfil.LeerEntero("Parametros", "MaxDeclar", 0), 50);
  EXPECT_EQ(perfil.LeerCadena("Idioma", "IdiomaV", ""), "e");
  EXPECT_EQ(perfil.LeerCadena("Aspecto", "Posicion", "").size(), 19u);
  // Folders the profile did not name keep following the program's own.
  EXPECT_FALSE(perfil.Existe("Directorios", "DirBDRed"));
}

// Started as a person starts it, with the introduction screen, the program's own loop ends when its main window is
// closed (Ctrl+Q), as it does without the screen: the screen, shown before that loop runs, leaves the program's
// end to its main window. The loop is the program's (OnRun), run here once; a timer ends it after 10 s if the close
// did not.
TEST_F(AplicacionTest, TrasLaIntroduccionCerrarLaVentanaTerminaElPrograma) {
  REQUIERE_PANTALLA();
  opciones_.mostrarIntroduccion = true;
  opciones_.abrirAlArrancar = false;
  bool introduccion = false;
  wxTheApp->CallAfter([&introduccion] {
    for (wxWindow* ventana : wxTopLevelWindows) {
      auto* dialogo = dynamic_cast<shell::CDlgIntroduccion*>(ventana);
      if (dialogo == nullptr || !dialogo->IsModal()) continue;
      introduccion = true;
      // "Continuar", as Return presses it.
      wxCommandEvent pulsar(wxEVT_BUTTON, wxID_OK);
      pulsar.SetEventObject(dialogo->FindWindow(wxID_OK));
      dialogo->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(pulsar);
    }
  });
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  EXPECT_TRUE(introduccion) << "the introduction screen was not shown";
  ASSERT_NE(app.DameMarcoPrincipal(), nullptr);
  // Nothing the screen made is left: the main window is the only top-level window.
  for (wxWindow* ventana : wxTopLevelWindows) EXPECT_EQ(ventana, app.DameMarcoPrincipal()) << ventana->GetLabel();

  bool cerrado = true;
  wxTimer plazo;
  plazo.Bind(wxEVT_TIMER, [&cerrado](wxTimerEvent&) {
    cerrado = false;
    wxTheApp->ExitMainLoop();
  });
  plazo.StartOnce(10000);
  wxTheApp->CallAfter([&app] { app.DameMarcoPrincipal()->Close(); });
  wxTheApp->OnRun();
  plazo.Stop();
  // The other tests never run the program's loop: the toolkit does not end anything when their windows go.
  wxTheApp->SetExitOnFrameDelete(false);
  EXPECT_TRUE(cerrado) << "the program's loop still ran 10 s after its main window was closed";
}

// Installed for every user, the program's empty store tables are read-only; the copy a first start makes in the
// user's data folder is the user's to write.
TEST_F(AplicacionTest, ElAlmacenDelUsuarioSeCopiaEscribible) {
  REQUIERE_PANTALLA();
  const fs::path instalados = carpeta_ / "instalados";
  fs::create_directories(instalados);
  fs::copy(KORVELIX_DATOS, instalados, fs::copy_options::recursive);
  for (const char* tabla : {"DatosDec.DBF", "Corregix.DBF"}) {
    fs::permissions(instalados / "red" / tabla, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
  }
  opciones_.datosPrograma = instalados;
  opciones_.abrirAlArrancar = false;
  Arrancar();
  ASSERT_EQ(resultado_, 1);
  for (const char* tabla : {"DatosDec.DBF", "Corregix.DBF"}) {
    const fs::perms modo = fs::status(opciones_.datosUsuario / "red" / tabla).permissions();
    EXPECT_NE(modo & fs::perms::owner_write, fs::perms::none) << tabla << " was copied read-only";
  }
}

// Every command of a declaration is in a menu with the text and accelerator users and the end-to-end suite
// know; with no declaration open they are disabled, and the export stays available.
TEST_F(AplicacionTest, LasOrdenesDeLaDeclaracionEstanEnLosMenusYSinDeclaracionSeDeshabilitan) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  shell::CMainFrame* marco = app.DameMarcoPrincipal();
  ASSERT_NE(marco, nullptr);
  marco->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  const struct {
    int comando;
    const char* texto;
    bool habilitado;
  } casos[] = {
      {marco::kComandoGuardar, "&Guardar\tCtrl+G", false},
      {marco::kComandoCerrar, "&Cerrar", false},
      {marco::kComandoIrAPaginaMenu, "&Ir a página... \tCtrl+I", false},
      {marco::kComandoPrimeraPagina, "Página &1", false},
      {marco::kComandoPaginaAnterior, "&Anterior", false},
      {marco::kComandoPaginaSiguiente, "&Siguiente", false},
      {marco::kComandoUltimaPagina, "&Ultima Página", false},
      {marco::kComandoEstadoDeclaracion, "&Estado de la Declaración", false},
      {marco::kComandoSimplificada, "Si&mplificada (D-101)", false},
      {marco::kComandoOrdinaria, "&Ordinaria (D-100)", false},
      {marco::kComandoBorrador, "&Presentación borrador", false},
      {marco::kComandoImprimir, "&Imprimir...\tCtrl+P", false},
      {marco::kComandoImportar, "I&mportar", true},
      {marco::kComandoExportar, "&Exportar", true},
  };
  for (const auto& c : casos) {
    wxMenuItem* opcion = marco->GetMenuBar()->FindItem(shell::IdWxComando(c.comando));
    ASSERT_NE(opcion, nullptr) << c.texto;
    EXPECT_EQ(opcion->GetItemLabel(), wxString::FromUTF8(c.texto));
    EXPECT_EQ(opcion->IsEnabled(), c.habilitado) << c.texto;
  }
  // The tool bar carries the page and print commands too, disabled alike.
  wxToolBar* herramientas = marco->GetToolBar();
  ASSERT_NE(herramientas, nullptr);
  for (int comando : {marco::kComandoGuardar, marco::kComandoImprimir, marco::kComandoPaginaSiguiente}) {
    ASSERT_NE(herramientas->FindById(shell::IdWxComando(comando)), nullptr) << comando;
    EXPECT_FALSE(herramientas->GetToolEnabled(shell::IdWxComando(comando))) << comando;
  }
  app.ExitInstance();
}

TEST_F(AplicacionTest, SinPosicionLaVentanaSeMaximizaYConEstado3SeAbreNormalDondeEstaba) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  {
    shell::CProg32App& app = Arrancar();
    ASSERT_EQ(resultado_, 1);
    const shell::SColocacionVentana& c = app.DameMarcoPrincipal()->DameColocacion();
    EXPECT_EQ(c.mostrar, shell::EMostrarVentana::Maximizada);
    // The normal window of a first start: three quarters of the screen, centred.
    const wxRect area = wxDisplay(0u).GetClientArea();
    EXPECT_EQ(c.normal, shell::RectanguloPrimerArranque({area.GetLeft(), area.GetTop(), area.GetRight() + 1,
                                                         area.GetBottom() + 1}));
    EXPECT_GT(c.normal.derecha - c.normal.izquierda, 490);
    app_.reset();
  }
  Perfil("[Aspecto]\nEstado=3\nPosicion=0040 0030 0840 0630\n");
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  shell::CMainFrame* marco = app.DameMarcoPrincipal();
  EXPECT_EQ(marco->DameColocacion().mostrar, shell::EMostrarVentana::Normal);
  EXPECT_FALSE(marco->IsMaximized());
  EXPECT_EQ(marco->GetSize(), wxSize(800, 600));
  app.ExitInstance();
  EXPECT_EQ(plataforma::CPerfil(opciones_.perfil).LeerEntero("Aspecto", "Estado", 0), 3);
}

TEST_F(AplicacionTest, SiFaltaUnaBaseDeDatosLoDiceYTermina) {
  REQUIERE_PANTALLA();
  struct Caso {
    std::string perfil;
    std::string_view texto;
  };
  const std::string local = std::string(KORVELIX_DATOS) + "/local";
  const std::string vacia = (carpeta_ / "vacia").string();
  fs::create_directories(vacia);
  const Caso casos[] = {
      {"[Directorios]\nDirBDRed=" + (carpeta_ / "no-existe").string() + "\n", shell::kTextoFalloRed},
      {"[Directorios]\nDirBDRed=" + vacia + "\n", shell::kTextoFalloRed},
      {"[Directorios]\nDirBDLocal=" + (carpeta_ / "no-existe").string() + "\n", shell::kTextoFalloLocal},
      {"[Directorios]\nDirBDLocal=" + vacia + "\n", shell::kTextoFalloLocal},
  };
  for (const Caso& c : casos) {
    Perfil(c.perfil);
    marco::CGuionMensajes guion;
    shell::CProg32App& app = Arrancar();
    EXPECT_EQ(resultado_, 0) << c.perfil;
    ASSERT_EQ(guion.Mensajes().size(), 1u) << c.perfil;
    EXPECT_EQ(guion.Mensajes()[0].texto, Cp(c.texto));
    EXPECT_EQ(guion.Mensajes()[0].icono, marco::IconoMano);
    EXPECT_EQ(app.DameMarcoPrincipal(), nullptr);
    EXPECT_EQ(marco::DameBaseDatosRed(), nullptr);
    EXPECT_EQ(marco::DameBaseDatosLocal(), nullptr);
    // A folder the profile named is never made into an empty store.
    EXPECT_FALSE(fs::exists(carpeta_ / "no-existe"));
    app_.reset();
    Reposo();
  }
}

// An option of the command line the program does not know (a mistyped --perfil=) is said, naming it, and start-up
// ends before anything is read or made: no profile, no main window, no database.
TEST_F(AplicacionTest, UnaOpcionDesconocidaLoDiceYTermina) {
  REQUIERE_PANTALLA();
  const shell::SOpcionesArranque leidas =
      shell::LeerOpciones({"korvelix", "--perfl=/tmp/x.ini", "--sin-introduccion", "-z"});
  EXPECT_EQ(leidas.desconocidas, (std::vector<std::string>{"--perfl=/tmp/x.ini", "-z"}));
  EXPECT_FALSE(leidas.mostrarIntroduccion);
  EXPECT_TRUE(shell::LeerOpciones({"korvelix", "--sin-abrir"}).desconocidas.empty());

  opciones_.desconocidas = leidas.desconocidas;
  marco::CGuionMensajes guion;
  shell::CProg32App& app = Arrancar();
  EXPECT_EQ(resultado_, 0);
  EXPECT_TRUE(app.DameOpcionDesconocida());
  ASSERT_EQ(guion.Mensajes().size(), 1u);
  EXPECT_EQ(guion.Mensajes()[0].texto, Cp(shell::TextoOpcionDesconocida(leidas.desconocidas)));
  EXPECT_NE(guion.Mensajes()[0].texto.find("--perfl=/tmp/x.ini, -z"), std::string::npos);
  EXPECT_EQ(guion.Mensajes()[0].icono, marco::IconoMano);
  EXPECT_EQ(app.DameMarcoPrincipal(), nullptr);
  EXPECT_EQ(marco::DameBaseDatosRed(), nullptr);
  EXPECT_FALSE(fs::exists(opciones_.perfil));
  EXPECT_NE(shell::kSalidaOpcionDesconocida, 0);
}

// In every language, each menu of the main window as built (and its submenus, and the bar itself) gives each of its
// entries a letter of its own: the letter typed in an open menu chooses that entry at once, never one of two (the
// toolkit only moves between entries that share a letter).
TEST_F(AplicacionTest, CadaEntradaDeUnMenuTieneSuLetraEnCadaIdioma) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  Perfil("[Idioma]\nIdioDisp=1111\n");
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  const auto letra = [](const wxString& texto) {
    const int amp = texto.Find('&');
    return amp == wxNOT_FOUND || static_cast<std::size_t>(amp) + 1 >= texto.length()
               ? wxString()
               : texto.Mid(static_cast<std::size_t>(amp) + 1, 1).Upper();
  };
  std::function<void(wxMenu*, const std::string&)> revisar = [&](wxMenu* menu, const std::string& donde) {
    std::map<wxString, wxString> vistas;
    for (wxMenuItem* item : menu->GetMenuItems()) {
      if (item->IsSeparator()) continue;
      const wxString l = letra(item->GetItemLabel());
      EXPECT_FALSE(l.empty()) << donde << ": " << item->GetItemLabel() << " has no letter";
      const auto [posicion, nueva] = vistas.emplace(l, item->GetItemLabel());
      EXPECT_TRUE(nueva) << donde << ": \"" << item->GetItemLabel() << "\" and \"" << posicion->second
                         << "\" share the letter " << l;
      if (item->GetSubMenu() != nullptr) revisar(item->GetSubMenu(), donde + " > " + item->GetItemLabelText().utf8_string());
    }
  };
  for (const char idioma : {'e', 'c', 'g', 'v'}) {
    app.CambiarIdioma(idioma);
    Reposo();
    wxMenuBar* barra = app.DameMarcoPrincipal()->GetMenuBar();
    std::map<wxString, wxString> titulos;
    for (std::size_t m = 0; m < barra->GetMenuCount(); ++m) {
      const std::string donde = std::string(1, idioma) + ": " + barra->GetMenuLabelText(m).utf8_string();
      EXPECT_TRUE(titulos.emplace(letra(barra->GetMenuLabel(m)), barra->GetMenuLabel(m)).second) << donde;
      revisar(barra->GetMenu(m), donde);
    }
  }
}

// The main window's first paint comes before the program is first idle. The tree of sections paints each row at
// the row height it knows then, one row under the other: it must know it already, or the rows it paints before
// measuring them overlap (the first two did, for one frame, at a start). Read before any event is handled, each
// form's row holds its text's height and starts below the row before it.
TEST_F(AplicacionTest, AntesDeSuPrimeraPinturaElArbolYaSabeElAltoDeSusFilas) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  marco::CGuionMensajes guion;
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  shell::CMainFrame* marco = app.DameMarcoPrincipal();
  ASSERT_NE(marco, nullptr);
  ASSERT_TRUE(marco->IsShown());
  wxTreeCtrl* arbol = marco->DameArbol();
  ASSERT_NE(arbol, nullptr);
  int filas = 0;
  int debajoDe = 0;  // the bottom of the row before
  wxTreeItemIdValue galleta;
  for (wxTreeItemId hijo = arbol->GetFirstChild(arbol->GetRootItem(), galleta); hijo.IsOk();
       hijo = arbol->GetNextChild(arbol->GetRootItem(), galleta)) {
    wxRect fila;
    ASSERT_TRUE(arbol->GetBoundingRect(hijo, fila));
    const wxString texto = arbol->GetItemText(hijo);
    EXPECT_GE(fila.GetHeight(), arbol->GetTextExtent(texto).GetHeight()) << "the row of \"" << texto << "\"";
    EXPECT_GE(fila.GetTop(), debajoDe) << "the row of \"" << texto << "\" is over the row before it";
    debajoDe = fila.GetBottom() + 1;
    ++filas;
  }
  EXPECT_EQ(filas, 3);
}

// At the section bar's width as the program opens it with a new profile, every entry of its tree shows whole in
// each language: the forms' titles and, opened, their pages.
TEST_F(AplicacionTest, CadaEntradaDelArbolSeLeeEnteraEnCadaIdioma) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  Perfil("[Idioma]\nIdioDisp=1111\n");
  marco::CGuionMensajes guion;
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  for (const char idioma : {'e', 'c', 'g', 'v'}) {
    app.CambiarIdioma(idioma);
    Reposo();
    shell::CMainFrame* marco = app.DameMarcoPrincipal();
    ASSERT_NE(marco, nullptr);
    wxTreeCtrl* arbol = marco->DameArbol();
    ASSERT_NE(arbol, nullptr);
    arbol->ExpandAll();
    Reposo();
    int vistas = 0;
    std::function<void(const wxTreeItemId&)> revisar = [&](const wxTreeItemId& padre) {
      wxTreeItemIdValue galleta;
      for (wxTreeItemId hijo = arbol->GetFirstChild(padre, galleta); hijo.IsOk();
           hijo = arbol->GetNextChild(padre, galleta)) {
        wxRect r;
        if (arbol->GetBoundingRect(hijo, r, true)) {
          ++vistas;
          EXPECT_LE(r.GetRight(), arbol->GetClientSize().GetWidth())
              << idioma << ": the entry \"" << arbol->GetItemText(hijo) << "\" is cut by the bar";
        }
        revisar(hijo);
      }
    };
    revisar(arbol->GetRootItem());
    // The three forms and their pages.
    EXPECT_GT(vistas, 30) << idioma;
  }
  // The width the entries took is not written to the profile as the person's.
  EXPECT_LE(plataforma::CPerfil(opciones_.perfil).LeerEntero("Aspecto", "BarApartadosX", 0), 220);
}

TEST_F(AplicacionTest, CambiarDeIdiomaRehaceLosMenusYGuardaLaLetra) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  Perfil("[Idioma]\nIdioDisp=1111\n");
  marco::CGuionMensajes guion;
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  shell::CMainFrame* primero = app.DameMarcoPrincipal();
  // The language in use: nothing happens, not even a new window.
  app.CambiarIdioma('e');
  EXPECT_EQ(app.DameMarcoPrincipal(), primero);

  struct Caso {
    char letra;
    const char* archivo;
    const char* salir;
    const char* valenciano;  // the language menu's entry of Valencian
  };
  for (const Caso& c : {Caso{'c', "&Arxiu", "&Sortir", "&Valencià"}, Caso{'v', "&Arxiu", "Ei&xir", "&Valencià"},
                        Caso{'g', "&Arquivo", "&Saír", "&Valenciano"},
                        Caso{'e', "&Archivo", "&Salir", "&Valenciano"}}) {
    shell::CMainFrame* anterior = app.DameMarcoPrincipal();
    app.CambiarIdioma(c.letra);
    Reposo();
    shell::CMainFrame* marco = app.DameMarcoPrincipal();
    ASSERT_NE(marco, nullptr) << c.letra;
    EXPECT_NE(marco, anterior);
    EXPECT_EQ(wxTheApp->GetTopWindow(), marco);
    EXPECT_EQ(Menu(marco, 0), wxString::FromUTF8(c.archivo)) << c.letra;
    wxMenuItem* salir = marco->GetMenuBar()->FindItem(shell::IdWxComando(shell::kComandoSalir));
    ASSERT_NE(salir, nullptr);
    EXPECT_EQ(salir->GetItemLabel(), wxString::FromUTF8(c.salir)) << c.letra;
    wxMenuItem* valenciano = marco->GetMenuBar()->FindItem(shell::IdWxComando(shell::kIdiomasInterfaz[3].comando));
    ASSERT_NE(valenciano, nullptr);
    EXPECT_EQ(valenciano->GetItemLabel(), wxString::FromUTF8(c.valenciano)) << c.letra;
    EXPECT_EQ(marco::LetraIdiomaV(), c.letra);
    EXPECT_EQ(marco::LetraIdiomaI(), c.letra);
    EXPECT_EQ(plataforma::CPerfil(opciones_.perfil).LeerCadena("Idioma", "IdiomaV", ""), std::string(1, c.letra));
    EXPECT_EQ(app.DameRutaAyuda().back() == 'p', true);
    EXPECT_EQ(app.DameRutaAyuda().substr(app.DameRutaAyuda().size() - 12, 8), std::string("miderav") + c.letra);
  }
  // Numbers never follow a locale of the interface.
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  EXPECT_TRUE(guion.Mensajes().empty());
}

TEST_F(AplicacionTest, SinElCatalogoDelIdiomaLoDiceYSigueEnCastellano) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  opciones_.catalogos = carpeta_ / "sin-catalogos";
  Perfil("[Idioma]\nIdiomaV=c\n");
  marco::CGuionMensajes guion;
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  ASSERT_EQ(guion.Mensajes().size(), 1u);
  EXPECT_EQ(guion.Mensajes()[0].texto.rfind(Cp(shell::kTextoFalloIdioma), 0), 0u);
  EXPECT_EQ(Menu(app.DameMarcoPrincipal(), 0), "&Archivo");
  EXPECT_EQ(marco::LetraIdiomaV(), 'c');
}

// A profile that asks for a language the program does not have (IdiomaV=z, edited by hand): the program starts in
// Castilian and says so once, in a titled coded message that names the value; the profile says "e" at once, so the
// next start is clean and says nothing.
TEST_F(AplicacionTest, UnIdiomaDesconocidoEnElPerfilArrancaEnCastellanoYLoDiceUnaVez) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  Perfil("[Idioma]\nIdioDisp=1111\nIdiomaV=z\nIdiomaI=z\n");
  {
    marco::CGuionMensajes guion;
    shell::CProg32App& app = Arrancar();
    ASSERT_EQ(resultado_, 1);
    ASSERT_EQ(guion.Codigos(), (std::vector<std::string>{"WIN133"}));
    EXPECT_TRUE(guion.Mensajes()[0].encontrado);
    EXPECT_FALSE(guion.Mensajes()[0].titulo.empty());
    EXPECT_EQ(guion.Mensajes()[0].extra, "z");
    EXPECT_EQ(marco::LetraIdiomaV(), 'e');
    EXPECT_EQ(marco::LetraIdiomaI(), 'e');
    EXPECT_EQ(Menu(app.DameMarcoPrincipal(), 0), "&Archivo");
    // Written at once, not only when the program ends (a program killed meanwhile leaves it clean too).
    EXPECT_EQ(plataforma::CPerfil(opciones_.perfil).LeerCadena("Idioma", "IdiomaV", ""), "e");
    EXPECT_EQ(plataforma::CPerfil(opciones_.perfil).LeerCadena("Idioma", "IdiomaI", ""), "e");
    app_->ExitInstance();
    app_.reset();
    Reposo();
  }
  marco::CGuionMensajes guion;
  Arrancar();
  ASSERT_EQ(resultado_, 1);
  EXPECT_TRUE(guion.Codigos().empty());
  EXPECT_EQ(marco::LetraIdiomaV(), 'e');
}

// The tree of sections as the person left it. Shown, it goes with a declaration that closes and comes back with the
// next one, and the profile keeps it shown (BarApartados 2) when the program ends with or without a declaration
// open, so the next start shows it too. Hidden by the person ("Apartados de la Declaración"), it stays hidden for
// the next declaration and the next start; shown again by the person, it is 2 again.
TEST_F(AplicacionTest, ElArbolDeApartadosQuedaComoLoDejoLaPersona) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  PlantillaDePrueba();
  auto abrir = [this](const char* clave) {
    app_->AbrirDeclaracion(clave, 0, "", 0);
    ASSERT_NE(app_->DameDocumentoActivo(), nullptr);
    app_->DameDocumentoActivo()->PonerClave(clave);
  };
  auto apartados = [this] {
    wxCommandEvent orden(wxEVT_MENU, shell::IdWxComando(shell::kComandoApartados));
    app_->DameMarcoPrincipal()->GetEventHandler()->ProcessEvent(orden);
  };
  auto guardado = [this] { return plataforma::CPerfil(opciones_.perfil).LeerEntero("Aspecto", "BarApartados", -1); };

  // Shown: a declaration closed, another opened, the program ended with it open.
  Arrancar();
  ASSERT_EQ(resultado_, 1);
  EXPECT_TRUE(app_->DameMarcoPrincipal()->BarraApartadosVisible());
  abrir("UNA");
  EXPECT_TRUE(app_->DameMarcoPrincipal()->BarraApartadosVisible());
  ASSERT_EQ(app_->CerrarDeclaraciones(), 1);
  abrir("OTRA");
  EXPECT_TRUE(app_->DameMarcoPrincipal()->BarraApartadosVisible()) << "the next declaration opened without the tree";
  app_->DameMarcoPrincipal()->Close();
  Reposo();
  app_.reset();
  EXPECT_EQ(guardado(), 2);

  // The next start shows it; ended after a declaration was closed, the profile still keeps it shown.
  Arrancar();
  EXPECT_TRUE(app_->DameMarcoPrincipal()->BarraApartadosVisible());
  abrir("UNA");
  ASSERT_EQ(app_->CerrarDeclaraciones(), 1);
  app_.reset();
  EXPECT_EQ(guardado(), 2);

  // Hidden by the person: the next declaration opens without it, and so does the next start.
  Arrancar();
  abrir("UNA");
  apartados();
  EXPECT_FALSE(app_->DameMarcoPrincipal()->BarraApartadosVisible());
  ASSERT_EQ(app_->CerrarDeclaraciones(), 1);
  abrir("OTRA");
  EXPECT_FALSE(app_->DameMarcoPrincipal()->BarraApartadosVisible());
  app_.reset();
  EXPECT_EQ(guardado(), 0);
  Arrancar();
  abrir("UNA");
  EXPECT_FALSE(app_->DameMarcoPrincipal()->BarraApartadosVisible());
  // Shown again by the person.
  apartados();
  EXPECT_TRUE(app_->DameMarcoPrincipal()->BarraApartadosVisible());
  ASSERT_EQ(app_->CerrarDeclaraciones(), 1);
  app_.reset();
  EXPECT_EQ(guardado(), 2);
}

// "&Archivo", "&Reorganizar Datos" from the main window: with a declaration open it asks to close it first
// (REORG01); with none it rebuilds the store's indexes and says so with the count (REORG03).
TEST_F(AplicacionTest, ReorganizarDatosDesdeElMenu) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  PlantillaDePrueba();
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  auto reorganizar = [&app] {
    wxCommandEvent orden(wxEVT_MENU, shell::IdWxComando(shell::kComandoReorganizar));
    app.DameMarcoPrincipal()->GetEventHandler()->ProcessEvent(orden);
  };
  app.AbrirDeclaracion("PEPE", 0, "", 0);
  ASSERT_NE(app.DameDocumentoActivo(), nullptr);
  {
    marco::CGuionMensajes guion;
    reorganizar();
    EXPECT_EQ(guion.Codigos(), std::vector<std::string>{"REORG01"});
  }
  ASSERT_EQ(app.CerrarDeclaraciones(), 1);
  {
    marco::CGuionMensajes guion;
    reorganizar();
    ASSERT_EQ(guion.Codigos(), std::vector<std::string>{"REORG03"});
    EXPECT_EQ(guion.Mensajes()[0].icono, marco::IconoAsterisco);
  }
}

TEST_F(AplicacionTest, ElCambioDeIdiomaCierraLaDeclaracionYLaVuelveAAbrir) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  Perfil("[Idioma]\nIdioDisp=1111\n");
  marco::CGuionMensajes guion;
  PlantillaDePrueba();
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  app.AbrirDeclaracion("PEPE", 0, "", 0);
  marco::CProg32Doc* documento = app.DameDocumentoActivo();
  ASSERT_NE(documento, nullptr);
  documento->PonerClave("PEPE");

  app.CambiarIdioma('c');
  Reposo();
  marco::CProg32Doc* reabierto = app.DameDocumentoActivo();
  ASSERT_NE(reabierto, nullptr);
  EXPECT_EQ(reabierto->GetTitle(), "PEPE");
  EXPECT_EQ(Menu(app.DameMarcoPrincipal(), 0), "&Arxiu");
  EXPECT_EQ(app.DameGestorDocumentos()->GetDocumentsVector().size(), 1u);

  EXPECT_EQ(app.CerrarDeclaraciones(), 1);
  EXPECT_EQ(app.DameDocumentoActivo(), nullptr);
}

// With no declaration open the main window shows what it shows at start: a declaration that closed leaves neither
// the help of its last box nor its person and form in the status bar, nor its name in the caption.
TEST_F(AplicacionTest, AlCerrarLaDeclaracionLaBarraDeEstadoVuelveAlInicio) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  marco::CGuionMensajes guion;
  PlantillaDePrueba();
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  shell::CMainFrame* marco = app.DameMarcoPrincipal();
  ASSERT_NE(marco, nullptr);
  wxStatusBar* estado = marco->GetStatusBar();
  ASSERT_NE(estado, nullptr);
  const auto textos = [&] {
    std::vector<std::string> t;
    for (int panel = 0; panel < estado->GetFieldsCount(); ++panel) t.push_back(estado->GetStatusText(panel).utf8_string());
    t.push_back(marco->GetTitle().utf8_string());
    return t;
  };
  const std::vector<std::string> alInicio = textos();
  EXPECT_EQ(alInicio, (std::vector<std::string>{"Preparado", "", "", "Korvelix"}));

  for (int vez = 0; vez < 2; ++vez) {
    app.AbrirDeclaracion("PEPE", 0, "", 0);
    ASSERT_NE(app.DameDocumentoActivo(), nullptr);
    // What the open declaration shows there: the help of the box that has the keyboard, the person and the form.
    estado->SetStatusText(wxString::FromUTF8("Delegación de la Agencia Tributaria: elija de la lista"), 0);
    estado->SetStatusText("Declarante", 1);
    estado->SetStatusText("D-101", 2);
    marco->SetTitle("Korvelix - PEPE");
    EXPECT_EQ(app.CerrarDeclaraciones(), 1);
    Reposo();
    EXPECT_EQ(app.DameDocumentoActivo(), nullptr);
    EXPECT_EQ(textos(), alInicio) << vez;
  }
  EXPECT_TRUE(guion.Codigos().empty());
}

// A declaration that shows its declarant: its document presses the person's tool and ticks the form, as the
// income-tax document does.
class CDocPersona : public marco::CProg32Doc {
 public:
  CDocPersona() {
    for (const int comando : {marco::kComandoDeclarante, marco::kComandoSimplificada}) {
      Bind(
          wxEVT_UPDATE_UI,
          [](wxUpdateUIEvent& evento) {
            evento.Enable(true);
            if (evento.IsCheckable()) evento.Check(true);
          },
          shell::IdWxComando(comando));
    }
  }
  wxDECLARE_DYNAMIC_CLASS(CDocPersona);
};
wxIMPLEMENT_DYNAMIC_CLASS(CDocPersona, marco::CProg32Doc);

// Closed with Ctrl+W, the declaration leaves the person's tool up and the form's entry unticked, as at start: a
// tool left pressed would say that a person is shown when no declaration is open.
TEST_F(AplicacionTest, AlCerrarLaDeclaracionNingunaPersonaQuedaPulsada) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  marco::CGuionMensajes guion;
  shell::RegistroDeclaraciones().AnadirPlantilla([](wxDocManager& gestorDocumentos) {
    return new shell::CDeclarTemplate(&gestorDocumentos, shell::kRecursoRenta, shell::kTipoRenta, "Renta",
                                      CLASSINFO(CDocPersona), CLASSINFO(CVistaPrueba));
  });
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  shell::CMainFrame* marco = app.DameMarcoPrincipal();
  ASSERT_NE(marco, nullptr);
  wxToolBar* herramientas = marco->GetToolBar();
  ASSERT_NE(herramientas, nullptr);
  const int declarante = shell::IdWxComando(marco::kComandoDeclarante);
  ASSERT_NE(herramientas->FindById(declarante), nullptr);
  wxMenuItem* simplificada = marco->GetMenuBar()->FindItem(shell::IdWxComando(marco::kComandoSimplificada));
  ASSERT_NE(simplificada, nullptr);
  // The "Persona" submenu's own entry in the "Declaración" menu.
  wxMenu* personas = nullptr;
  ASSERT_NE(marco->GetMenuBar()->FindItem(declarante, &personas), nullptr);
  ASSERT_NE(personas, nullptr);
  ASSERT_NE(personas->GetParent(), nullptr);
  wxMenuItem* persona = nullptr;
  for (wxMenuItem* entrada : personas->GetParent()->GetMenuItems()) {
    if (entrada->GetSubMenu() == personas) persona = entrada;
  }
  ASSERT_NE(persona, nullptr);
  const auto estado = [&] {
    marco->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    marco->GetMenuBar()->UpdateMenus();
    return std::vector<bool>{herramientas->GetToolState(declarante), herramientas->GetToolEnabled(declarante),
                             simplificada->IsChecked(), persona->IsEnabled()};
  };
  // With no declaration every person is disabled, and so is the submenu that holds them.
  const std::vector<bool> alInicio{false, false, false, false};
  EXPECT_EQ(estado(), alInicio);

  app.AbrirDeclaracion("PEPE", 0, "", 0);
  marco::CProg32Doc* documento = app.DameDocumentoActivo();
  ASSERT_NE(documento, nullptr);
  // Its page: the commands reach the document through it.
  ASSERT_EQ(documento->MostrarPagina(CLASSINFO(CVistaPrueba), 0, 0), 1);
  EXPECT_EQ(estado(), (std::vector<bool>{true, true, true, true}));

  marco->Raise();
  marco->SetFocus();
  pruebas::Esperar();
  wxUIActionSimulator().Char('w', wxMOD_CONTROL);
  for (int i = 0; i < 400 && app.DameDocumentoActivo() != nullptr; ++i) {
    wxTheApp->Yield();
    wxMilliSleep(10);
  }
  ASSERT_EQ(app.DameDocumentoActivo(), nullptr) << "Ctrl+W did not close the declaration";
  Reposo();
  EXPECT_EQ(estado(), alInicio);
  EXPECT_TRUE(guion.Codigos().empty());
}

// A declaration whose save question is counted and answered "Cancelar" (the answer that keeps the program).
class CDocPregunta : public marco::CProg32Doc {
 public:
  static int preguntas;
  int PreguntarUsuario(const std::string& /*texto*/, long /*estilo*/) override {
    ++preguntas;
    return wxCANCEL;
  }
  wxDECLARE_DYNAMIC_CLASS(CDocPregunta);
};
int CDocPregunta::preguntas = 0;
wxIMPLEMENT_DYNAMIC_CLASS(CDocPregunta, marco::CProg32Doc);

// Asked from outside to end (SIGTERM reaches TerminarAPeticion once no menu or dialog runs a loop of its own) while
// the open declaration has changes: the program ends without the save question, and writes nothing. (It stayed up
// with the question, holding the one instance's lock, and the next start could not begin.)
TEST_F(AplicacionTest, PedidoElFinDesdeFueraTerminaSinPreguntarNiGuardar) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  marco::CGuionMensajes guion;
  shell::RegistroDeclaraciones().AnadirPlantilla([](wxDocManager& gestorDocumentos) {
    return new shell::CDeclarTemplate(&gestorDocumentos, shell::kRecursoRenta, shell::kTipoRenta, "Renta",
                                      CLASSINFO(CDocPregunta), CLASSINFO(CVistaPrueba));
  });
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  app.AbrirDeclaracion("PEPE", 0, "", 0);
  marco::CProg32Doc* documento = app.DameDocumentoActivo();
  ASSERT_NE(documento, nullptr);
  documento->Modify(true);
  CDocPregunta::preguntas = 0;

  bool terminado = true;
  wxTimer plazo;
  plazo.Bind(wxEVT_TIMER, [&terminado](wxTimerEvent&) {
    terminado = false;
    wxTheApp->ExitMainLoop();
  });
  plazo.StartOnce(10000);
  wxTheApp->CallAfter([&app] { app.TerminarAPeticion(); });
  wxTheApp->OnRun();
  plazo.Stop();
  wxTheApp->SetExitOnFrameDelete(false);
  EXPECT_EQ(CDocPregunta::preguntas, 0) << "the save question was asked";
  EXPECT_TRUE(terminado) << "the program's loop still ran 10 s after the request to end";
  app_->ExitInstance();
  EXPECT_EQ(CDocPregunta::preguntas, 0) << "the save question was asked at the end";
  EXPECT_TRUE(guion.Codigos().empty());
}

TEST_F(AplicacionTest, CapturaDeLaVentanaPrincipal) {
  REQUIERE_PANTALLA();
  opciones_.abrirAlArrancar = false;
  Perfil("[Aspecto]\nEstado=3\nPosicion=0000 0000 0800 0600\n");
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  shell::CMainFrame* marco = app.DameMarcoPrincipal();
  marco->MostrarApartados(200);
  marco->Raise();
  marco->Update();
  for (int i = 0; i < 20; ++i) {
    wxTheApp->Yield(true);
    wxMilliSleep(20);
  }
  // The whole window as the screen shows it: menus, tool bar, the tree of sections, the status bar.
  const wxRect zona = marco->GetScreenRect();
  wxBitmap captura(zona.GetSize());
  {
    wxScreenDC pantalla;
    wxMemoryDC memoria(captura);
    memoria.Blit(0, 0, zona.width, zona.height, &pantalla, zona.x, zona.y);
  }
  const char* destino = std::getenv("KORVELIX_CAPTURA");
  const fs::path ruta = destino != nullptr ? fs::path(destino) : carpeta_ / "principal.png";
  ASSERT_TRUE(captura.SaveFile(wxString::FromUTF8(ruta.string()), wxBITMAP_TYPE_PNG));
  EXPECT_GT(fs::file_size(ruta), 0u);
}

// Help and the calculator as the program lends them: the help entry of the menu, "Ayuda" of a box's menu and a
// box's F1 say with AYUDA01 that no help file ships; the menu's calculator opens alone and its memory reaches the
// profile; a box that takes numbers gets the figure of "Aceptar". Both services go with the program.
TEST_F(AplicacionTest, LaAyudaLoDiceYLaCalculadoraSeAbreDesdeElMenuYDesdeUnaCasilla) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion;
  shell::CProg32App& app = Arrancar();
  ASSERT_EQ(resultado_, 1);
  Reposo();
  shell::CMainFrame* marco = app.DameMarcoPrincipal();
  ASSERT_NE(marco, nullptr);
  const int antes = guion.Veces("AYUDA01");
  for (int comando : {shell::kComandoTemasAyuda, marco::kComandoAyuda}) {
    wxCommandEvent orden(wxEVT_MENU, shell::IdWxComando(comando));
    marco->GetEventHandler()->ProcessEvent(orden);
  }
  ASSERT_TRUE(marco::ServiciosEdit().ayuda);
  marco::ServiciosEdit().ayuda(12);
  EXPECT_EQ(guion.Veces("AYUDA01") - antes, 3);

  // The calculator's window, once it is up: `accion` runs on it.
  const auto conCalculadora = [](std::function<void(shell::CCalculadora&)> accion) {
    wxTheApp->CallAfter([accion] {
      for (wxWindow* ventana : wxTopLevelWindows) {
        auto* calculadora = dynamic_cast<shell::CCalculadora*>(ventana);
        if (calculadora != nullptr && calculadora->IsModal()) accion(*calculadora);
      }
    });
  };
  bool sola = false;
  conCalculadora([&](shell::CCalculadora& calculadora) {
    sola = !calculadora.ConCasilla();
    calculadora.Pulsar(shell::EOrdenCalculadora::Cinco);
    calculadora.Pulsar(shell::EOrdenCalculadora::MemoriaSumar);
    calculadora.EndModal(wxID_OK);
  });
  wxCommandEvent calcular(wxEVT_MENU, shell::IdWxComando(marco::kComandoCalculadora));
  marco->GetEventHandler()->ProcessEvent(calcular);
  EXPECT_TRUE(sola);
  EXPECT_EQ(app.Perfil().LeerCadena("CALCULADORA", "Memoria", ""), "5.0");

  conCalculadora([](shell::CCalculadora& calculadora) {
    calculadora.Pulsar(shell::EOrdenCalculadora::MemoriaRecuperar);
    calculadora.Pulsar(shell::EOrdenCalculadora::Multiplicar);
    calculadora.Pulsar(shell::EOrdenCalculadora::Tres);
    wxCommandEvent aceptar(wxEVT_BUTTON, wxID_OK);
    calculadora.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(aceptar);
  });
  ASSERT_TRUE(marco::ServiciosEdit().calculadora);
  EXPECT_EQ(marco::ServiciosEdit().calculadora(marco, true), std::optional<std::string>("3"));
  ASSERT_TRUE(marco::ServiciosComandos().calculadora);

  EXPECT_EQ(app.ExitInstance(), 0);
  EXPECT_FALSE(marco::ServiciosEdit().calculadora);
  EXPECT_FALSE(marco::ServiciosEdit().ayuda);
  EXPECT_FALSE(marco::ServiciosComandos().calculadora);
}

}  // namespace

// The section tree lists the screen pages of each form only: the printed pages stay out of it.
TEST(ArbolApartados, SoloLasPaginasDePantalla) {
  const struct {
    int id;
    bool pantalla;
  } casos[] = {{101, true},  {107, true},  {110, false}, {201, true},  {217, true},  {218, false},
               {220, false}, {222, false}, {301, true},  {312, true},  {313, false}, {100, false}, {0, false}};
  for (const auto& c : casos) EXPECT_EQ(shell::EsPaginaDePantalla(c.id), c.pantalla) << c.id;
}

// An entry of the tree opens a page only of its own form: D-100's entries in a D-101 (or any income-tax entry in a
// D-714) would open the page of that number of the declaration shown, another page than the one chosen.
TEST(ArbolApartados, SoloLasEntradasDelModeloDeLaDeclaracionAbrenSuPagina) {
  const struct {
    int grupo;
    int tipoDec;
    bool abre;
  } casos[] = {{100, 1, true},  {200, 1, false}, {300, 1, false}, {200, 2, true}, {100, 2, false},
               {300, 3, true},  {100, 3, false}, {200, 3, false}};
  for (const auto& c : casos) {
    EXPECT_EQ(shell::ApartadoDeLaDeclaracion(c.grupo, c.tipoDec), c.abre) << c.grupo << " " << c.tipoDec;
  }
}

}  // namespace prueba_aplicacion
