// What a person reads in every dialog is whole, in each of the four languages: every detail dialog a box of the
// pages opens (with the numbers its box gives it), every registered detail dialog besides, and every selection
// dialog, opened in a real window over an open declaration and looked over as the toolkit laid it out
// (pruebas::RevisarVentana: no text cut by its control, no control over another, none past its window; no grid
// cell whose text passes its column). A failure lists every offender, by language and dialog.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DeclaracionAbierta.h"
#include "FuentePagina.h"
#include "PartesPrograma.h"
#include "PruebasWx.h"
#include "RevisionVentanas.h"
#include "framework/EditDetalle.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/EditSeleccion.h"
#include "framework/GridCtrl.h"
#include "framework/MensajeGuion.h"
#include "framework/ServiciosAplicacion.h"
#include "income/Asistente.h"
#include "income/DatosFamilia.h"
#include "platform/Texto.h"
#include "shell/Idiomas.h"
#include "shell/Plantillas.h"

namespace {

// The window texts of the boxes of every page ("IDD_TIT3DAT1*7"), read from the page sources.
std::set<std::string> VentanasDeLasPaginas() {
  std::set<std::string> ventanas;
  for (const auto& fichero : std::filesystem::directory_iterator(KORVELIX_FUENTES_PAGINAS)) {
    if (fichero.path().extension() != ".txt" || fichero.path().filename() == "CMakeLists.txt") continue;
    std::ifstream entrada(fichero.path());
    std::stringstream texto;
    texto << entrada.rdbuf();
    paginas::CPagina pagina;
    std::string error;
    EXPECT_TRUE(paginas::LeePagina(texto.str(), fichero.path().filename().string(), pagina, error)) << error;
    for (const paginas::CCasilla& c : pagina.casillas) {
      if (!c.nombreVentana.empty()) ventanas.insert(c.nombreVentana);
    }
  }
  return ventanas;
}

// The grids of a window: every cell's text fits its column, and the columns fit the grid (a column past its right
// edge hides its texts).
void RevisarRejillas(wxWindow& ventana, const std::string& donde, std::vector<std::string>& fallos) {
  for (wxWindow* hijo : ventana.GetChildren()) {
    if (hijo->IsTopLevel()) continue;
    RevisarRejillas(*hijo, donde, fallos);
    auto* rejilla = dynamic_cast<marco::CGridCtrl*>(hijo);
    if (rejilla == nullptr || !rejilla->IsShown()) continue;
    int total = 0;
    for (int c = 0; c < rejilla->DameNumeroColumnas(); ++c) {
      const int ancho = rejilla->DameAnchoColumna(c);
      total += ancho;
      if (ancho <= 0) continue;
      for (int f = 0; f < rejilla->DameNumeroFilas(); ++f) {
        const wxString texto = wxString::FromUTF8(plataforma::Cp1252AUtf8(rejilla->DameTextoCelda(f, c)));
        // The cell draws its text a few pixels inside its edges.
        const int necesita = rejilla->GetTextExtent(texto).GetWidth() + 4;
        if (necesita > ancho) {
          fallos.push_back(donde + ": grid " + std::to_string(rejilla->GetId()) + " cuts cell (" + std::to_string(f) +
                           "," + std::to_string(c) + ") \"" + std::string(texto.utf8_str()) + "\" (needs " +
                           std::to_string(necesita) + ", has " + std::to_string(ancho) + ")");
        }
      }
    }
    if (total > rejilla->GetClientSize().GetWidth() + 1) {
      fallos.push_back(donde + ": grid " + std::to_string(rejilla->GetId()) + " runs its columns past its edge (" +
                       std::to_string(total) + " in " + std::to_string(rejilla->GetClientSize().GetWidth()) + ")");
    }
  }
}

// Looks over the modal dialog in front once it is up, then closes it.
void RevisarAlAbrirse(const std::string& donde, std::vector<std::string>& fallos, bool& visto) {
  wxTheApp->CallAfter([donde, &fallos, &visto] {
    for (wxWindow* w : wxTopLevelWindows) {
      auto* dlg = dynamic_cast<wxDialog*>(w);
      if (dlg == nullptr || !dlg->IsModal() || !dlg->IsShown()) continue;
      visto = true;
      for (std::string& f : pruebas::RevisarVentana(*dlg, donde)) fallos.push_back(std::move(f));
      RevisarRejillas(*dlg, donde, fallos);
      dlg->EndModal(wxID_CANCEL);
    }
  });
}

class LecturaDialogos : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::RegistroDeclaraciones().Vaciar();
    shell::RegistrarDeclaracionesPrograma(shell::RegistroDeclaraciones());
    // The program's tables (the lists some dialogs show) over an empty store of this test's own.
    m_red = std::filesystem::temp_directory_path() / "lectura-red";
    std::filesystem::remove_all(m_red);
    std::filesystem::copy(KORVELIX_DATOS "/red", m_red, std::filesystem::copy_options::recursive);
    ASSERT_EQ(marco::AbrirBasesDatos(m_red.string() + "/", KORVELIX_DATOS "/local/"), 1);
  }
  void TearDown() override {
    marco::CerrarBasesDatos();
    std::filesystem::remove_all(m_red);
    shell::QuitarCatalogoIdioma();
    marco::PonerIdiomaV("e");
    marco::PonerIdiomaI("e");
  }
  static void Idioma(char letra) {
    ASSERT_TRUE(shell::CargarCatalogoIdioma(letra, KORVELIX_CATALOGOS)) << letra;
    const std::string l(1, letra);
    marco::PonerIdiomaV(l);
    marco::PonerIdiomaI(l);
  }
  std::filesystem::path m_red;
};

TEST_F(LecturaDialogos, NingunDialogoCortaUnTextoNiMontaUnControlSobreOtro) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion({}, marco::kBotonContinuar);
  std::set<std::string> ventanas = VentanasDeLasPaginas();
  // The registered dialogs no box names (opened by a button or another dialog), with no numbers.
  for (const std::string& nombre : marco::NombresDialogosDetalle()) {
    bool nombrado = false;
    for (const std::string& v : ventanas) nombrado = nombrado || marco::AnalizarVentanaDetalle(v).nombre == nombre;
    if (!nombrado) ventanas.insert(nombre);
  }
  for (const std::string& nombre : marco::RegistroSelecciones().Nombres()) {
    bool nombrado = false;
    for (const std::string& v : ventanas) nombrado = nombrado || marco::AnalizarNombreSeleccion(v).nombre == nombre;
    if (!nombrado) ventanas.insert(nombre);
  }
  ASSERT_GT(ventanas.size(), 80u);

  std::vector<std::string> fallos;
  std::vector<std::string> sinAbrir;
  for (const char letra : {'e', 'c', 'g', 'v'}) {
    Idioma(letra);
    renta::pruebas::CDeclaracionAbierta declaracion;
    declaracion.Doc().PonerTipoDec(2);
    for (const std::string& v : ventanas) {
      const std::string donde = std::string("[") + letra + "] " + v;
      bool visto = false;
      if (const marco::SDialogoDetalle* dialogo =
              marco::BuscarDialogoDetalle(marco::AnalizarVentanaDetalle(v).nombre)) {
        const marco::SVentanaDetalle ventana = marco::AnalizarVentanaDetalle(v);
        std::vector<unsigned char> bloque(dialogo->tamanoBloque, 0);
        marco::SPeticionDetalle p;
        p.primerParametro = ventana.primerParametro;
        p.segundoParametro = ventana.segundoParametro;
        p.sujeto = 1;
        p.bloque = bloque;
        RevisarAlAbrirse(donde, fallos, visto);
        dialogo->abrir(p);
      } else if (const marco::FDialogoSeleccion* seleccion =
                     marco::RegistroSelecciones().Buscar(marco::AnalizarNombreSeleccion(v).nombre)) {
        const marco::SNombreSeleccion nombre = marco::AnalizarNombreSeleccion(v);
        std::vector<unsigned char> datos(4096, 0);
        // The heading search works on a heading's code and group, any other on the box's bytes.
        char codigo[6] = {};
        std::uint8_t grupo = 0;
        marco::SEnlaceEpigrafe epigrafe{codigo, &grupo};
        marco::SContextoSeleccion contexto;
        contexto.enlace = nombre.nombre == "IDD_EPIGRAFE" ? static_cast<void*>(&epigrafe) : datos.data();
        contexto.nombre = nombre.nombre;
        contexto.numero1 = nombre.numero1;
        contexto.numero2 = nombre.numero2;
        RevisarAlAbrirse(donde, fallos, visto);
        (*seleccion)(contexto);
      } else {
        continue;
      }
      pruebas::Esperar(2);
      if (!visto && letra == 'e') sinAbrir.push_back(v);
    }
  }
  // The personal and family data wizard, both its sheets, in each language.
  for (const char letra : {'e', 'c', 'g', 'v'}) {
    Idioma(letra);
    renta::CDatosFam asistente(renta::kTituloDatosFamilia, nullptr);
    wxTheApp->CallAfter([letra, &fallos] {
      wxDialog* hoja = nullptr;
      for (wxWindow* w : wxTopLevelWindows) {
        if (auto* d = dynamic_cast<wxDialog*>(w); d != nullptr && d->IsModal()) hoja = d;
      }
      if (hoja == nullptr) return;
      for (int paso = 1; paso <= 2; ++paso) {
        const std::string donde = std::string("[") + letra + "] " + std::string(renta::kTituloDatosFamilia) +
                                  ", sheet " + std::to_string(paso);
        for (std::string& f : pruebas::RevisarVentana(*hoja, donde)) fallos.push_back(std::move(f));
        if (wxWindow* siguiente = hoja->FindWindow(renta::kBotonSiguiente); siguiente != nullptr && paso == 1) {
          wxCommandEvent clic(wxEVT_BUTTON, renta::kBotonSiguiente);
          clic.SetEventObject(siguiente);
          siguiente->GetEventHandler()->ProcessEvent(clic);
          pruebas::Esperar(3);
        }
      }
      hoja->EndModal(wxID_CANCEL);
    });
    asistente.DoModal();
  }

  std::string lista;
  for (const std::string& f : fallos) lista += "\n  " + f;
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << lista;
  // The dialogs that show nothing without a declaration of the other tax; any other left unopened is a fault.
  const std::set<std::string> kSoloPatrimonio = {"IDD_PCUOTINT", "IDD_PIMPEXTR"};
  for (const std::string& v : sinAbrir) {
    EXPECT_EQ(kSoloPatrimonio.count(marco::AnalizarVentanaDetalle(v).nombre), 1u) << v << " did not open";
  }
}

}  // namespace
