// List, holder and selection edits in real windows (under Xvfb): the button beside the edit, type-ahead typed into
// the list box edit, an entry chosen in the drop-down, an entry erased, a page that answers a holder change, and
// the scripted selection dialog opened from the button.
#include "framework/EditListaVentana.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "GestorVentanas.h"
#include "PruebasWx.h"
#include "TablasConsultaPrueba.h"
#include "framework/EditExVentana.h"
#include "framework/EditLista.h"
#include "framework/EditSeleccion.h"
#include "framework/SelectorTitular.h"

namespace marco::prueba_edit_lista_ventana {
namespace {

using pruebas_edit::Caja;

class EditListaVentana : public pruebas_edit::CFixtureTablasConsulta {
 protected:
  void SetUp() override {
    CFixtureTablasConsulta::SetUp();
    CrearTabla("PRUEBASE",
               "TABLA PRUEBASE\nCAMPO clave C 2\nCAMPO descripc C 20\nETIQUETA CLAVE clave\nFILAS\n"
               "01|MADRID\n02|MURCIA\n03|\n04|SORIA\n");
    CrearCatalogo("PRUEBASE|CLAVE|clave|descripc||clave||T|F\n");
    if (!::pruebas::HayPantalla()) return;
    marco_ = new wxFrame(nullptr, wxID_ANY, "listas", wxDefaultPosition, wxSize(500, 300));
    panel_ = new wxPanel(marco_);
    panel_->Bind(EVT_AVISO_CAMPO, [this](wxCommandEvent& e) {
      avisos_.push_back(e.GetInt());
      if (alAviso_) alAviso_(e.GetInt());
    });
    marco_->Show();
    // The boxes are placed on the screen from where the frame is: under a window manager, a while after Show.
    ASSERT_TRUE(::pruebas::EsperarEnPantalla(marco_)) << "the frame never came up";
  }
  void TearDown() override {
    if (marco_ != nullptr) marco_->Destroy();
    if (wxTheApp != nullptr) wxTheApp->ProcessIdle();
    CFixtureTablasConsulta::TearDown();
  }

  // A key as the system delivers it: the key-down, and the character when the key-down was left to the control.
  static void Pulsar(wxWindow* ventana, int codigo, wxChar unicode = WXK_NONE) {
    wxKeyEvent abajo(wxEVT_KEY_DOWN);
    abajo.m_keyCode = codigo;
    abajo.SetEventObject(ventana);
    if (ventana->GetEventHandler()->ProcessEvent(abajo) || unicode == WXK_NONE) return;
    wxKeyEvent caracter(wxEVT_CHAR);
    caracter.m_keyCode = static_cast<int>(unicode);
    caracter.m_uniChar = unicode;
    caracter.SetEventObject(ventana);
    ventana->GetEventHandler()->ProcessEvent(caracter);
  }
  static void Lanzar(wxWindow* ventana, wxEventType tipo) {
    wxCommandEvent evento(tipo, ventana->GetId());
    evento.SetEventObject(ventana);
    ventana->GetEventHandler()->ProcessEvent(evento);
  }

  // A list box of the test's table on the page (the frame's panel), over `valor` (blanked), with the frame raised.
  std::unique_ptr<CListaEdit> ListaEnPagina(std::array<char, 20>& valor) {
    std::memset(valor.data(), ' ', valor.size());
    campo_ = Caja("L20", valor.data(), 5);
    campo_.FicheroTab = "PRUEBASE.TAB";
    campo_.Coor_3 = 220;
    campo_.Coor_4 = 30;
    auto edit = std::make_unique<CListaEdit>(campo_, &base_);
    if (edit->CrearEnVista(panel_, 0, 0, nullptr) != 1) return nullptr;
    marco_->Raise();
    for (int i = 0; i < 50 && !marco_->IsActive(); ++i) ::pruebas::Esperar(1);
    return edit;
  }

  CCampo campo_;
  wxFrame* marco_ = nullptr;
  wxPanel* panel_ = nullptr;
  std::vector<int> avisos_;
  std::function<void(int)> alAviso_;
};

TEST_F(EditListaVentana, BusquedaPorInicialEleccionYBorrado) {
  REQUIERE_PANTALLA();
  std::array<char, 20> valor{};
  std::memset(valor.data(), ' ', valor.size());
  CCampo campo = Caja("L20", valor.data(), 5);
  campo.FicheroTab = "PRUEBASE.TAB";
  CListaEdit edit(campo, &base_);
  ASSERT_EQ(edit.CrearEnDialogo(panel_, 5, 10, 10, 200, 24, nullptr), 1);
  CVentanaEdit* ventana = edit.DameVentana();
  ASSERT_NE(edit.Ventanas(), nullptr);
  wxButton* boton = edit.Ventanas()->Boton();
  ASSERT_NE(boton, nullptr);
  // The edit gave up a square of its height to the button, at its right end.
  EXPECT_EQ(ventana->GetSize().x, 200 - 24);
  EXPECT_EQ(boton->GetPosition().x, ventana->GetRect().GetRight() + 1);
  EXPECT_EQ(boton->GetId(), kIdBotonLista);

  // Type-ahead: letters typed into the box pick the entries; nothing is typed.
  Pulsar(ventana, 'M', 'm');
  EXPECT_EQ(ventana->GetValue(), "MADRID");
  Pulsar(ventana, 'M', 'M');
  EXPECT_EQ(ventana->GetValue(), "MURCIA");
  EXPECT_EQ(std::string(valor.data(), 6), "MURCIA");
  EXPECT_NE(std::find(avisos_.begin(), avisos_.end(), kAvisoValorCambiado), avisos_.end());

  // The button drops the list down; a double-click takes an entry.
  Lanzar(boton, wxEVT_BUTTON);
  ASSERT_TRUE(edit.DesplegableAbierto());
  wxListBox* lista = edit.Ventanas()->Lista();
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->GetCount(), 4u);
  EXPECT_EQ(lista->GetString(2), "< BORRAR >");
  EXPECT_EQ(lista->GetSelection(), 1);  // the box's value
  EXPECT_EQ(lista->GetId(), kIdListaDesplegable);
  // Under the edit, at least as wide as it.
  EXPECT_GE(edit.Ventanas()->Marco()->GetScreenRect().y, ventana->GetScreenRect().GetBottom());
  lista->SetSelection(3);
  Lanzar(lista, wxEVT_LISTBOX_DCLICK);
  EXPECT_FALSE(edit.DesplegableAbierto());
  EXPECT_EQ(edit.Ventanas()->Marco(), nullptr);
  EXPECT_EQ(ventana->GetValue(), "SORIA");
  EXPECT_EQ(std::string(valor.data(), 5), "SORIA");
  wxTheApp->ProcessIdle();

  // Erasing: Delete picks the entry with an empty description.
  Pulsar(ventana, WXK_DELETE);
  EXPECT_EQ(std::string(valor.data(), valor.size()), std::string(20, ' '));
  EXPECT_EQ(ventana->GetValue(), "");

  // Escape in the list closes it.
  Lanzar(boton, wxEVT_BUTTON);
  ASSERT_NE(edit.Ventanas()->Lista(), nullptr);
  ::pruebas::EnviarTeclaDialogo(edit.Ventanas()->Lista(), WXK_ESCAPE);
  EXPECT_FALSE(edit.DesplegableAbierto());
  EXPECT_TRUE(guion_.Codigos().empty());
}

// The drop-down of a box on a page is a window of its own: it comes up as the active window, so that the keys
// typed next (Down, Enter) go to its list and not on through the page's boxes.
TEST_F(EditListaVentana, ElDesplegableDeUnaPaginaTomaElTeclado) {
  REQUIERE_PANTALLA();
  // A window manager decides who gets the keyboard, as on a person's desktop.
  ::pruebas::CGestorVentanas gestor;
  if (!gestor.Listo()) GTEST_SKIP() << "no window manager (openbox) for the display";
  std::array<char, 20> valor{};
  auto editado = ListaEnPagina(valor);
  ASSERT_TRUE(editado);
  CListaEdit& edit = *editado;
  if (!marco_->IsActive()) GTEST_SKIP() << "the display gives no keyboard focus";
  Lanzar(edit.Ventanas()->Boton(), wxEVT_BUTTON);
  ASSERT_TRUE(edit.DesplegableAbierto());
  wxFrame* desplegable = edit.Ventanas()->Marco();
  ASSERT_NE(desplegable, nullptr);
  for (int i = 0; i < 50 && !desplegable->IsActive(); ++i) ::pruebas::Esperar(1);
  EXPECT_TRUE(desplegable->IsActive());
  EXPECT_EQ(wxWindow::FindFocus(), edit.Ventanas()->Lista());
  edit.CerrarDesplegable();
}

// The mouse of the display on a page's drop-down (the D-714 region list is one): one click on an entry takes it
// and the list goes; a double click takes its entry too, and its second click still lands on the list.
TEST_F(EditListaVentana, UnClicEnUnaEntradaLaToma) {
  REQUIERE_PANTALLA();
  ::pruebas::CGestorVentanas gestor;
  if (!gestor.Listo()) GTEST_SKIP() << "no window manager (openbox) for the display";
  std::array<char, 20> valor{};
  auto editado = ListaEnPagina(valor);
  ASSERT_TRUE(editado);
  CListaEdit& edit = *editado;
  const auto clicEn = [&](int fila, bool doble) {
    Lanzar(edit.Ventanas()->Boton(), wxEVT_BUTTON);
    wxListBox* lista = edit.Ventanas()->Lista();
    if (lista == nullptr) return false;
    for (int i = 0; i < 50 && !lista->IsShownOnScreen(); ++i) ::pruebas::Esperar(1);
    ::pruebas::Esperar(10);
    // The middle of the row, as the list itself finds its rows.
    int desde = -1;
    int hasta = -1;
    for (int y = 0; y < lista->GetClientSize().y; ++y) {
      if (lista->HitTest(wxPoint(5, y)) != fila) continue;
      if (desde < 0) desde = y;
      hasta = y;
    }
    if (desde < 0) return false;
    wxUIActionSimulator raton;
    raton.MouseMove(lista->ClientToScreen(wxPoint(lista->GetClientSize().x / 3, (desde + hasta) / 2)));
    ::pruebas::Esperar(5);
    if (doble) {
      raton.MouseDblClick();
    } else {
      raton.MouseClick();
    }
    for (int i = 0; i < 200 && edit.DesplegableAbierto(); ++i) ::pruebas::Esperar(1);
    return !edit.DesplegableAbierto();
  };
  ASSERT_TRUE(clicEn(1, false)) << "one click did not take the entry";
  EXPECT_EQ(std::string(valor.data(), 6), "MURCIA");
  avisos_.clear();
  ASSERT_TRUE(clicEn(3, true)) << "a double click did not take the entry";
  EXPECT_EQ(std::string(valor.data(), 5), "SORIA");
  // Taken once: the second click did not take it again, nor reach the page under the list.
  EXPECT_EQ(std::count(avisos_.begin(), avisos_.end(), kAvisoValorCambiado), 1);
  EXPECT_TRUE(guion_.Codigos().empty());
}

TEST_F(EditListaVentana, CasillaDeSoloLecturaSinBoton) {
  REQUIERE_PANTALLA();
  std::array<char, 20> valor{};
  CCampo campo = Caja("L20", valor.data(), 6);
  campo.FicheroTab = "PRUEBASE.TAB";
  CListaEdit edit(campo, &base_);
  edit.PonerSoloLectura(true);
  ASSERT_EQ(edit.CrearEnDialogo(panel_, 6, 10, 10, 200, 24, nullptr), 1);
  EXPECT_EQ(edit.Ventanas()->Boton(), nullptr);
  Pulsar(edit.DameVentana(), WXK_DOWN);
  EXPECT_FALSE(edit.DesplegableAbierto());

  // The button goes with the edit.
  CCampo otra = Caja("L20", valor.data(), 7);
  auto editado = std::make_unique<CListaEdit>(otra, &base_);
  ASSERT_EQ(editado->CrearEnDialogo(panel_, 7, 10, 50, 200, 24, nullptr), 1);
  wxWeakRef<wxButton> boton(editado->Ventanas()->Boton());
  ASSERT_TRUE(boton);
  editado.reset();
  wxTheApp->ProcessIdle();
  EXPECT_FALSE(boton);
}

TEST_F(EditListaVentana, LaPaginaQueCambiaElTitularGana) {
  REQUIERE_PANTALLA();
  presentes_ = {1, 1, 1, 0, 0};
  std::uint8_t byte = 0;
  CCampo campo = Caja("T1", &byte, 8);
  CTitularEdit edit(campo, nullptr);
  ASSERT_EQ(edit.CrearEnDialogo(panel_, 8, 10, 10, 150, 24, nullptr), 1);
  // The page answers the change by making the spouse the holder.
  alAviso_ = [&byte](int codigo) {
    if (codigo == kAvisoValorCambiado) byte = kSujetoConyuge;
  };
  Pulsar(edit.DameVentana(), 'D', 'd');
  EXPECT_EQ(byte, kSujetoConyuge);
  EXPECT_EQ(edit.DameVentana()->GetValue(), wxString::FromUTF8("CÓNYUGE"));
  EXPECT_FALSE(edit.EstaModificado());
}

TEST_F(EditListaVentana, SeleccionAbreElDialogoRegistradoDesdeElBoton) {
  REQUIERE_PANTALLA();
  char texto[21] = {};
  char bloque[4] = {};
  CRegistroSelecciones registro;
  int abiertos = 0;
  registro.Registrar("IDD_NOMAPE", [&abiertos](const SContextoSeleccion& c) {
    ++abiertos;
    EXPECT_NE(c.padre, nullptr);
    return 1;
  });
  CCampo campo = Caja("S20", texto, 9);
  campo.NombreVent = "IDD_NOMAPE";
  campo.Enlace = bloque;
  CSelStrEdit edit;
  edit.Inicializar(campo);
  edit.PonerRegistro(&registro);
  ASSERT_EQ(edit.CrearEnDialogo(panel_, 9, 10, 10, 200, 24, nullptr), 1);
  ASSERT_NE(edit.Boton(), nullptr);
  EXPECT_EQ(edit.DameVentana()->GetSize().x, 200 - 24 - 1);
  Lanzar(edit.Boton(), wxEVT_BUTTON);
  EXPECT_EQ(abiertos, 1);
  // The value's notices, in order. (With its frame active, as under a window manager, the box also says that it
  // took the keyboard back: that notice is the focus's, not the value's.)
  std::vector<int> delValor = avisos_;
  std::erase_if(delValor, [](int aviso) { return aviso == kAvisoFocoGanado || aviso == kAvisoFocoPerdido; });
  EXPECT_EQ(delValor, (std::vector<int>{kAvisoCampoBorrado, kAvisoValorFijado, kAvisoValorCambiado}));
  // Alt+Down opens it too, and nothing else: the key-down is the edit's, so the toolkit does not also take the Down
  // for moving the keyboard to another window (the page then gave it to another box).
  wxKeyEvent abajo(wxEVT_KEY_DOWN);
  abajo.m_keyCode = WXK_DOWN;
  abajo.m_altDown = true;
  abajo.SetEventObject(edit.DameVentana());
  edit.DameVentana()->GetEventHandler()->ProcessEvent(abajo);
  EXPECT_EQ(abiertos, 2);
  EXPECT_FALSE(abajo.GetSkipped()) << "Alt+Down went on to the toolkit after the selection";

  // A read-only selection box has no button.
  CCampo soloLectura = campo;
  CSelStrEdit otra;
  otra.Inicializar(soloLectura);
  otra.PonerSoloLectura(true);
  ASSERT_EQ(otra.CrearEnDialogo(panel_, 10, 10, 50, 200, 24, nullptr), 1);
  EXPECT_EQ(otra.Boton(), nullptr);
}

// A box too narrow to keep a square for its text beside a button (the one-character activity key of a page) keeps
// its whole width and gets no button: the edit was laid out 1 pixel wide and the toolkit complained about its
// negative width. Its selection still opens with a double click, its list with the keys.
TEST_F(EditListaVentana, UnaCasillaEstrechaNoCedeSuAnchoAUnBoton) {
  REQUIERE_PANTALLA();
  char texto[2] = {};
  char bloque[4] = {};
  CRegistroSelecciones registro;
  int abiertos = 0;
  registro.Registrar("IDD_NOMAPE", [&abiertos](const SContextoSeleccion&) {
    ++abiertos;
    return 1;
  });
  CCampo campo = Caja("S1", texto, 9);
  campo.NombreVent = "IDD_NOMAPE";
  campo.Enlace = bloque;
  CSelStrEdit seleccion;
  seleccion.Inicializar(campo);
  seleccion.PonerRegistro(&registro);
  ASSERT_EQ(seleccion.CrearEnDialogo(panel_, 9, 10, 10, 30, 24, nullptr), 1);
  EXPECT_EQ(seleccion.Boton(), nullptr);
  EXPECT_EQ(seleccion.DameVentana()->GetSize().x, 30);
  wxMouseEvent doble(wxEVT_LEFT_DCLICK);
  doble.SetEventObject(seleccion.DameVentana());
  seleccion.DameVentana()->GetEventHandler()->ProcessEvent(doble);
  EXPECT_EQ(abiertos, 1);

  std::array<char, 20> valor{};
  std::memset(valor.data(), ' ', valor.size());
  CCampo lista = Caja("L20", valor.data(), 5);
  lista.FicheroTab = "PRUEBASE.TAB";
  CListaEdit edit(lista, &base_);
  ASSERT_EQ(edit.CrearEnDialogo(panel_, 5, 10, 50, 40, 24, nullptr), 1);
  ASSERT_NE(edit.Ventanas(), nullptr);
  EXPECT_EQ(edit.Ventanas()->Boton(), nullptr);
  EXPECT_EQ(edit.DameVentana()->GetSize().x, 40);
  // Wide enough for both: the button takes its square.
  CListaEdit ancha(lista, &base_);
  ASSERT_EQ(ancha.CrearEnDialogo(panel_, 6, 10, 90, 48, 24, nullptr), 1);
  ASSERT_NE(ancha.Ventanas()->Boton(), nullptr);
  EXPECT_EQ(ancha.DameVentana()->GetSize().x, 24);
}

}  // namespace
}  // namespace marco::prueba_edit_lista_ventana
