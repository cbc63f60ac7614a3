// The declaration index as a real window under a display: it paints the rules, and a name typed and Alta
// pressed create the declaration and end the dialog.
#include "shell/DlgIndiceDeclaraciones.h"

#include <sqlite3.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>

#include "AlmacenPrueba.h"
#include "PruebasWx.h"
#include "framework/GridCtrl.h"

namespace prueba_dlg_indice_ventana {

namespace {

using pruebasalmacen::AlmacenTest;

class DlgIndiceVentanaTest : public AlmacenTest {};

// Lets the window handle events until `hecho` holds (at most about 4 s).
bool EsperarA(const std::function<bool()>& hecho) {
  for (int i = 0; i < 400 && !hecho(); ++i) {
    wxTheApp->Yield();
    wxMilliSleep(10);
  }
  return hecho();
}

// Keys as a person types them (the X test extension), to the window that has the keyboard.
void Teclear(const std::string& texto) {
  wxUIActionSimulator teclado;
  for (char c : texto) {
    teclado.Char(c, std::isupper(static_cast<unsigned char>(c)) != 0 ? wxMOD_SHIFT : wxMOD_NONE);
    wxTheApp->Yield();
  }
}

TEST_F(DlgIndiceVentanaTest, PintaLaListaYAltaCreaYTermina) {
  REQUIERE_PANTALLA();
  Guardar({Declaracion("ANA", 1), Declaracion("BIENES", 3)});
  marco::CGuionMensajes guion;
  shell::CIndiceDeclaraciones indice(&m_red, &m_local);
  indice.EsNueva = 1;
  shell::CDlgIndiceDeclaraciones dialogo(nullptr, indice);

  std::vector<std::string> vistos;
  wxTheApp->CallAfter([&] {
    marco::CGridCtrl* rejilla = dialogo.Rejilla();
    vistos.push_back(rejilla->DameTextoCelda(0, 1));
    vistos.push_back(rejilla->DameTextoCelda(1, 0));
    vistos.push_back(std::string(plataforma::RecortaDerecha(rejilla->DameTextoCelda(2, 1))));
    vistos.push_back(rejilla->DameTextoCelda(2, 2));
    vistos.push_back(static_cast<wxStaticText*>(dialogo.FindWindow(shell::kIdTotal))->GetLabel().utf8_string());
    vistos.push_back(dialogo.FindWindow(shell::kIdAlta)->IsEnabled() ? "alta" : "sin alta");
    auto* nombre = static_cast<wxTextCtrl*>(dialogo.FindWindow(shell::kIdNombre));
    nombre->SetValue("NUEVA");  // as if typed: the change reaches the rules
    vistos.push_back(dialogo.FindWindow(shell::kIdAlta)->IsEnabled() ? "alta" : "sin alta");
    wxCommandEvent pulsar(wxEVT_BUTTON, shell::kIdAlta);
    pulsar.SetEventObject(dialogo.FindWindow(shell::kIdAlta));
    dialogo.FindWindow(shell::kIdAlta)->GetEventHandler()->ProcessEvent(pulsar);
    // Should the dialog still be up, it is closed so the test ends.
    if (dialogo.IsModal()) dialogo.EndModal(99);
  });
  const int resultado = dialogo.ShowModal();

  EXPECT_EQ(vistos, (std::vector<std::string>{"Declaraciones", "    1", "BIENES", "714", "2", "sin alta", "alta"}));
  EXPECT_EQ(resultado, shell::kIdSeleccionar);
  EXPECT_EQ(indice.EsNueva, 1);
  EXPECT_EQ(indice.NombreDeclaracion, shell::NombreAlmacen("NUEVA"));
  EXPECT_EQ(Filas().back(), "NUEVA|0||61624");
  EXPECT_TRUE(guion.Codigos().empty());
}

// Opened on a store of several declarations, the index lists them with the first chosen and the list holding the
// keyboard. A name typed there is not lost: it goes to the name edit, which takes the keyboard, chooses the row of
// that name, and "Seleccionar" (Alt+S) opens that declaration, not the first one. A name that is stored nowhere is
// offered for "Alta", and Alt+S opens nothing in its place.
TEST_F(DlgIndiceVentanaTest, UnNombreTecleadoEnLaListaEsElQueSeAbre) {
  REQUIERE_PANTALLA();
  Guardar({Declaracion("DOS", 1), Declaracion("TRES", 3), Declaracion("UNO", 1)});
  marco::CGuionMensajes guion;
  struct SCaso {
    std::string tecleado;
    int resultado;
    std::string abierta;
    int tipo;
  };
  for (const SCaso& c : {SCaso{"UNO", shell::kIdSeleccionar, "UNO", 0}, SCaso{"TRES", shell::kIdSeleccionar, "TRES", 1},
                         SCaso{"CUATRO", 99, "", -1}}) {
    shell::CIndiceDeclaraciones indice(&m_red, &m_local);
    shell::CDlgIndiceDeclaraciones dialogo(nullptr, indice);
    auto* nombre = static_cast<wxTextCtrl*>(dialogo.FindWindow(shell::kIdNombre));
    std::string enfocadaAlAbrir;
    std::string nombreVisto;
    std::string filaVista;
    bool altaOfrecida = false;
    wxTheApp->CallAfter([&] {
      dialogo.Raise();
      if (!EsperarA([&] { return wxWindow::FindFocus() == dialogo.Rejilla(); })) {
        enfocadaAlAbrir = "the list does not have the keyboard";
      }
      Teclear(c.tecleado);
      EsperarA([&] { return nombre->GetValue().utf8_string() == c.tecleado; });
      nombreVisto = nombre->GetValue().utf8_string();
      filaVista = std::to_string(indice.FilaSeleccionada());
      altaOfrecida = dialogo.FindWindow(shell::kIdAlta)->IsEnabled();
      wxUIActionSimulator().Char('s', wxMOD_ALT);
      EsperarA([&] { return !dialogo.IsModal(); });
      if (dialogo.IsModal()) dialogo.EndModal(99);
    });
    const int resultado = dialogo.ShowModal();
    EXPECT_EQ(enfocadaAlAbrir, "") << c.tecleado;
    EXPECT_EQ(nombreVisto, c.tecleado) << "the name edit does not show the name typed";
    EXPECT_EQ(resultado, c.resultado) << c.tecleado;
    if (!c.abierta.empty()) {
      EXPECT_EQ(indice.NombreDeclaracion, shell::NombreAlmacen(c.abierta)) << "Alt+S opened another declaration";
      EXPECT_EQ(indice.TipoDeclaracion, c.tipo) << c.tecleado;
      EXPECT_NE(filaVista, "0") << "the list shows no row for the name typed";
      EXPECT_FALSE(altaOfrecida) << c.tecleado;
    } else {
      EXPECT_EQ(filaVista, "0") << "a row stays chosen beside a name that is not stored";
      EXPECT_TRUE(altaOfrecida) << "a new name is not offered for \"Alta\"";
    }
  }
  EXPECT_TRUE(guion.Codigos().empty());
}

// "Patrimonio" clicked first, as the index opens (Open, the first row chosen, an income-tax one), then the name
// typed and "Alta" (Alt+A) pressed: a wealth-tax declaration is made. The click reached nothing while the pair was
// greyed until a name was typed, and "Alta" then made an income-tax one.
TEST_F(DlgIndiceVentanaTest, PatrimonioElegidoAntesDelNombreHaceUnaPatrimonio) {
  REQUIERE_PANTALLA();
  Guardar({Declaracion("ANA", 1)});
  marco::CGuionMensajes guion;
  shell::CIndiceDeclaraciones indice(&m_red, &m_local);
  shell::CDlgIndiceDeclaraciones dialogo(nullptr, indice);
  auto* nombre = static_cast<wxTextCtrl*>(dialogo.FindWindow(shell::kIdNombre));
  wxWindow* patrimonio = dialogo.FindWindow(shell::kIdPatrimonio);
  bool ofrecidoAntes = false;
  wxTheApp->CallAfter([&] {
    dialogo.Raise();
    EsperarA([&] { return wxWindow::FindFocus() == dialogo.Rejilla(); });
    ofrecidoAntes = patrimonio->IsEnabled();
    wxUIActionSimulator raton;
    raton.MouseMove(patrimonio->GetScreenRect().GetLeftTop() + wxPoint(8, patrimonio->GetSize().y / 2));
    wxTheApp->Yield();
    raton.MouseClick();
    EsperarA([&] { return indice.TipoNueva() == 1; });
    nombre->SetFocus();
    EsperarA([&] { return wxWindow::FindFocus() == nombre; });
    nombre->SelectAll();
    Teclear("CASA");
    EsperarA([&] { return nombre->GetValue() == "CASA"; });
    wxUIActionSimulator().Char('a', wxMOD_ALT);
    EsperarA([&] { return !dialogo.IsModal(); });
    if (dialogo.IsModal()) dialogo.EndModal(99);
  });
  const int resultado = dialogo.ShowModal();
  EXPECT_TRUE(ofrecidoAntes) << "\"Patrimonio\" is greyed before a name is typed";
  EXPECT_EQ(resultado, shell::kIdSeleccionar);
  EXPECT_EQ(indice.EsNueva, 1);
  EXPECT_EQ(indice.TipoDeclaracion, 1);
  EXPECT_EQ(Filas().back(), "CASA|3||22536");
  EXPECT_TRUE(guion.Codigos().empty());
}

// The name edit shows the chosen row's name as it reads, without the blanks that pad it in the store: a click at its
// right end puts the caret at the end of the text, and what is typed there goes on with the name (an edit filled
// with blanks to its 50 characters dropped it).
TEST_F(DlgIndiceVentanaTest, TrasElNombreElegidoSeSigueTecleando) {
  REQUIERE_PANTALLA();
  Guardar({Declaracion("DOS", 1), Declaracion("UNO", 1)});
  marco::CGuionMensajes guion;
  shell::CIndiceDeclaraciones indice(&m_red, &m_local);
  shell::CDlgIndiceDeclaraciones dialogo(nullptr, indice);
  auto* nombre = static_cast<wxTextCtrl*>(dialogo.FindWindow(shell::kIdNombre));
  std::string alAbrir;
  std::string tecleado;
  wxTheApp->CallAfter([&] {
    dialogo.Raise();
    EsperarA([&] { return wxWindow::FindFocus() == dialogo.Rejilla(); });
    alAbrir = nombre->GetValue().utf8_string();
    // Where a click at the edit's right end puts the keyboard and the caret.
    nombre->SetFocus();
    EsperarA([&] { return wxWindow::FindFocus() == nombre; });
    nombre->SetInsertionPointEnd();
    Teclear("S2");
    EsperarA([&] { return nombre->GetValue().length() >= 5; });
    tecleado = nombre->GetValue().utf8_string();
    dialogo.EndModal(99);
  });
  dialogo.ShowModal();
  EXPECT_EQ(alAbrir, "DOS");
  EXPECT_EQ(tecleado, "DOSS2");
  EXPECT_EQ(indice.FilaSeleccionada(), 0);
  EXPECT_TRUE(dialogo.FindWindow(shell::kIdAlta)->IsEnabled());
  EXPECT_TRUE(guion.Codigos().empty());
}

// A search that finds a declaration leaves the keyboard on the list, its row chosen: Enter then opens it. (The
// keyboard stayed on "Buscar...", where Enter only searched again.) "Buscar..." is pressed with Enter, as after a
// click on it; the search finds "TRES", the second of three.
TEST_F(DlgIndiceVentanaTest, IntroTrasUnaBusquedaAbreLoHallado) {
  REQUIERE_PANTALLA();
  Guardar({Declaracion("DOS", 1), Declaracion("TRES", 3), Declaracion("UNO", 1)});
  marco::CGuionMensajes guion;
  shell::CIndiceDeclaraciones indice(&m_red, &m_local);
  shell::CDlgIndiceDeclaraciones dialogo(nullptr, indice);
  int busquedas = 0;
  indice.PonerBuscador([&busquedas](const shell::CAlmacenDeclaraciones&, bool, bool) -> std::optional<std::string> {
    ++busquedas;
    return std::string("TRES");
  });
  wxWindow* foco = nullptr;
  wxTheApp->CallAfter([&] {
    dialogo.Raise();
    EsperarA([&] { return wxWindow::FindFocus() == dialogo.Rejilla(); });
    wxWindow* buscar = dialogo.FindWindow(shell::kIdBuscar);
    buscar->SetFocus();
    EsperarA([&] { return wxWindow::FindFocus() == buscar; });
    wxUIActionSimulator().Char(WXK_RETURN);
    EsperarA([&] { return busquedas == 1; });
    EsperarA([&] { return wxWindow::FindFocus() != buscar; });
    foco = wxWindow::FindFocus();
    wxUIActionSimulator().Char(WXK_RETURN);
    EsperarA([&] { return !dialogo.IsModal() || busquedas > 1; });
    if (dialogo.IsModal()) dialogo.EndModal(99);
  });
  const int resultado = dialogo.ShowModal();
  EXPECT_EQ(busquedas, 1) << "Enter after the search searched again";
  EXPECT_EQ(foco, dialogo.Rejilla()) << "the list does not have the keyboard after the search";
  EXPECT_EQ(resultado, shell::kIdSeleccionar);
  EXPECT_EQ(indice.NombreDeclaracion, shell::NombreAlmacen("TRES"));
  EXPECT_EQ(indice.TipoDeclaracion, 1);
  EXPECT_TRUE(guion.Codigos().empty());
}

// With 50 declarations stored the window says nothing under the name, and a new name typed is offered "Alta"; with
// 51 "Alta" is greyed whatever is typed, and the window says why under the name (the store's limit, and how to make
// room).
TEST_F(DlgIndiceVentanaTest, SinAltaDiceQueElAlmacenEstaLleno) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion;
  for (const int almacenadas : {50, 51}) {
    if (almacenadas == 50) {
      std::vector<shell::SDeclaracionAlmacen> declaraciones;
      for (int i = 0; i < almacenadas; ++i) declaraciones.push_back(Declaracion("D" + std::to_string(100 + i), 1));
      Guardar(declaraciones);
    } else {
      // The 51st as "Alta" makes it (an import never goes past 50).
      ASSERT_EQ(Almacen().Anadir("D150", 0), shell::EResultadoAlmacen::Hecho);
    }
    shell::CIndiceDeclaraciones indice(&m_red, &m_local);
    shell::CDlgIndiceDeclaraciones dialogo(nullptr, indice);
    bool alta = false;
    bool nota = false;
    wxString texto;
    wxTheApp->CallAfter([&] {
      const wxWindow* sinAlta = dialogo.FindWindow(shell::kIdSinAlta);
      nota = sinAlta != nullptr && sinAlta->IsShown() && !sinAlta->GetLabel().empty();
      if (nota) texto = sinAlta->GetLabel();
      static_cast<wxTextCtrl*>(dialogo.FindWindow(shell::kIdNombre))->SetValue("NUEVA");  // as if typed
      alta = dialogo.FindWindow(shell::kIdAlta)->IsEnabled();
      dialogo.EndModal(99);
    });
    dialogo.ShowModal();
    texto.Replace("\n", " ");
    if (almacenadas == 50) {
      EXPECT_TRUE(alta) << "a new name is not offered \"Alta\" on a store of 50";
      EXPECT_FALSE(nota) << texto;
    } else {
      EXPECT_FALSE(alta) << almacenadas;
      EXPECT_TRUE(nota) << "\"Alta\" is greyed without a word of why";
      EXPECT_NE(texto.Find("tiene 51 y solo se da de alta una nueva mientras tiene 50 o menos"), wxNOT_FOUND) << texto;
      EXPECT_NE(texto.Find("de baja"), wxNOT_FOUND) << texto;
    }
  }
  EXPECT_TRUE(guion.Codigos().empty());
}

// Another user keeps the store busy when the index opens. Behind the busy-store message, and once it is answered
// "Cancelar", the index shows no empty list in place of the one it could not read: its count says that the store
// has not been read (not "0"), the list has no rows, not the list's colour and takes no click, and no "Alta" is
// offered.
// Once the other user lets go, the index's next try reads the store and shows its list and count.
TEST_F(DlgIndiceVentanaTest, UnAlmacenOcupadoNoSeMuestraComoUnaListaVacia) {
  REQUIERE_PANTALLA();
  Guardar({Declaracion("ANA", 1), Declaracion("BEA", 2)});
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open(DatosDec().c_str(), &otro), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  marco::CGuionMensajes guion({marco::kBotonCancelar}, marco::kBotonCancelar);
  shell::CIndiceDeclaraciones indice(&m_red, &m_local);
  shell::CDlgIndiceDeclaraciones dialogo(nullptr, indice);
  struct SVisto {
    std::string total;
    int filas = 0;
    bool lista = false;
    std::uint32_t fondo = 0;
    bool alta = false;
  };
  const auto ver = [&] {
    SVisto v;
    v.total = static_cast<wxStaticText*>(dialogo.FindWindow(shell::kIdTotal))->GetLabel().utf8_string();
    v.filas = dialogo.Rejilla()->DameNumeroFilas();
    v.lista = dialogo.Rejilla()->IsEnabled();
    v.fondo = dialogo.Rejilla()->Modelo().DameColorFondoDefecto();
    v.alta = dialogo.FindWindow(shell::kIdAlta)->IsEnabled();
    return v;
  };
  SVisto detras;
  SVisto cancelado;
  SVisto leido;
  guion.AlMostrar([&](const marco::SMensaje&) { detras = ver(); });
  wxTheApp->CallAfter([&] {
    cancelado = ver();
    sqlite3_exec(otro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(otro);
    otro = nullptr;
    EsperarA([&] { return indice.AlmacenAbierto(); });
    wxTheApp->Yield();
    leido = ver();
    dialogo.EndModal(99);
  });
  dialogo.ShowModal();
  if (otro != nullptr) sqlite3_close(otro);

  EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{"ALM001"}));
  for (const auto& [cuando, v] : {std::pair{"behind the busy-store message", detras}, std::pair{"after it", cancelado}}) {
    EXPECT_EQ(v.total, "sin leer") << cuando;
    EXPECT_EQ(v.filas, 1) << cuando << ": rows of a list not read";
    EXPECT_FALSE(v.lista) << cuando << ": the list takes clicks";
    EXPECT_NE(v.fondo, shell::kFondoCeldasIndice) << cuando << ": an empty list is shown";
    EXPECT_FALSE(v.alta) << cuando;
  }
  EXPECT_EQ(leido.total, "2");
  EXPECT_EQ(leido.filas, 1 + shell::kFilasIndice);
  EXPECT_TRUE(leido.lista);
  EXPECT_EQ(leido.fondo, shell::kFondoCeldasIndice);
}

// Return on the list opens the chosen row as "Seleccionar" does, within the key's own event. Left to the toolkit, the
// default button pressed from the list showed itself pressed for a quarter of a second before it acted, and the
// person waited for it on every declaration opened. With a name typed for a new declaration, Return is "Alta", the
// button then offered.
TEST_F(DlgIndiceVentanaTest, IntroEnLaListaActuaEnElMismoEvento) {
  REQUIERE_PANTALLA();
  Guardar({Declaracion("DOS", 1), Declaracion("TRES", 3), Declaracion("UNO", 1)});
  marco::CGuionMensajes guion;
  struct SCaso {
    int fila;             // the row chosen before Return (0: a new name typed instead)
    int resultado;        // how the dialog ended
    std::string abierta;  // the declaration it hands over
    int nueva;
  };
  for (const SCaso& c : {SCaso{1, shell::kIdSeleccionar, "DOS", 0}, SCaso{2, shell::kIdSeleccionar, "TRES", 0},
                         SCaso{0, shell::kIdSeleccionar, "NUEVA", 1}}) {
    shell::CIndiceDeclaraciones indice(&m_red, &m_local);
    shell::CDlgIndiceDeclaraciones dialogo(nullptr, indice);
    bool terminadoEnElEvento = false;
    wxTheApp->CallAfter([&] {
      if (c.fila > 0) {
        indice.OnSeleccionFila(c.fila);
      } else {
        static_cast<wxTextCtrl*>(dialogo.FindWindow(shell::kIdNombre))->SetValue("NUEVA");
      }
      wxKeyEvent intro(wxEVT_CHAR);
      intro.m_keyCode = WXK_RETURN;
      intro.m_uniChar = WXK_RETURN;
      intro.SetEventObject(dialogo.Rejilla());
      dialogo.Rejilla()->GetEventHandler()->ProcessEvent(intro);
      terminadoEnElEvento = !dialogo.IsModal();
      if (dialogo.IsModal()) dialogo.EndModal(99);
    });
    const int resultado = dialogo.ShowModal();
    EXPECT_TRUE(terminadoEnElEvento) << "Return was left to the toolkit (row " << c.fila << ")";
    EXPECT_EQ(resultado, c.resultado) << c.fila;
    EXPECT_EQ(indice.NombreDeclaracion, shell::NombreAlmacen(c.abierta)) << c.fila;
    EXPECT_EQ(indice.EsNueva, c.nueva) << c.fila;
  }
  EXPECT_TRUE(guion.Codigos().empty());
}

}  // namespace

}  // namespace prueba_dlg_indice_ventana
