// What a person reads in every dialog is whole, in each of the four languages: every detail dialog a box of the
// pages opens (with the numbers its box gives it), every registered detail dialog besides, every selection dialog,
// and the program's own dialogs (index, search, go to page, calculator, introduction, about, print, Internet file,
// printing notices and progress, export, the lists of declarations of an export and an import, findings list, the
// findings list holding every message of the table, summary of results), opened in a real window over an open
// declaration and looked over as the toolkit laid it out (pruebas::RevisarVentana: no text cut by its control, no
// control over another, none past its window; no grid cell whose text passes its column or whose lines pass its
// row; no text a control paints itself, as the introduction's logo does, cut by the part of it that shows it; no
// OK, Cancel, Yes, No or Close button with the toolkit's stock label instead of the program's own text). A failure
// lists every offender, by language and dialog.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/stattext.h>
#include <wx/stockitem.h>
#include <wx/dialog.h>
#include <wx/cmndata.h>
#include <wx/toplevel.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DeclaracionAbierta.h"
#include "FuentePagina.h"
#include "LecturaComun.h"
#include "PartesPrograma.h"
#include "PruebasWx.h"
#include "RevisionVentanas.h"
#include "framework/BaseDatos.h"
#include "framework/DlgErrores.h"
#include "framework/DlgErroresReglas.h"
#include "framework/DlgMensaje.h"
#include "framework/DlgMensajeVentana.h"
#include "framework/EditDetalle.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/EditSeleccion.h"
#include "framework/GridCtrl.h"
#include "framework/MensajeGuion.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/Tabla.h"
#include "framework/TextosPintados.h"
#include "framework/TextosVentana.h"
#include "income/Asistente.h"
#include "income/DatosFamilia.h"
#include "income/ResumenResultados.h"
#include "platform/Registros.h"
#include "platform/Texto.h"
#include "output/DlgImprimir.h"
#include "output/ImpreVista.h"
#include "output/DlgInternet.h"
#include "output/ImpresionAvisos.h"
#include "output/ProgresoImpresion.h"
#include "platform/Perfil.h"
#include "shell/AlmacenDeclaraciones.h"
#include "shell/ArbolApartados.h"
#include "shell/BuscarDecl.h"
#include "shell/CalculadoraVentana.h"
#include "shell/DlgIndiceDeclaraciones.h"
#include "shell/DlgIntercambio.h"
#include "shell/DlgIrPagina.h"
#include "shell/Idiomas.h"
#include "shell/IndiceDeclaraciones.h"
#include "shell/IntroduccionVentana.h"
#include "shell/Plantillas.h"

namespace prueba_lectura_dialogos {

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
// edge hides its texts). A cell's text is measured as the grid draws it (its own font and text engine, a heading in
// bold, in the interface language), beside what the cell keeps around it as drawn: the margins, a picture before
// the text, the grid line and frames (CGridModelo::AnchoJuntoAlTexto).
void RevisarRejillas(wxWindow& ventana, const std::string& donde, std::vector<std::string>& fallos) {
  for (wxWindow* hijo : ventana.GetChildren()) {
    if (hijo->IsTopLevel()) continue;
    RevisarRejillas(*hijo, donde, fallos);
    auto* rejilla = dynamic_cast<marco::CGridCtrl*>(hijo);
    if (rejilla == nullptr || !rejilla->IsShown()) continue;
    const marco::CGridModelo& modelo = rejilla->Modelo();
    marco::CMedidorLienzo medidor;
    int total = 0;
    for (int c = 0; c < rejilla->DameNumeroColumnas(); ++c) {
      const int ancho = rejilla->DameAnchoColumna(c);
      total += ancho;
      if (ancho <= 0) continue;
      for (int f = 0; f < rejilla->DameNumeroFilas(); ++f) {
        const marco::CGridCelda* celda = modelo.Celda(f, c);
        if (celda == nullptr) continue;
        const std::string texto = modelo.TextoMostradoCelda(f, c);
        plataforma::CFuente fuente = celda->fuente;
        if (modelo.EsCeldaFija(f, c)) fuente.peso = 600;
        // The cell draws each of its lines (between the message table's markers backslash-n; a heading that
        // breaks between words, each word) and needs a default row's height for each.
        std::vector<std::string> lineas;
        for (std::size_t desde = 0;;) {
          const std::size_t marca = texto.find("\\n", desde);
          lineas.push_back(texto.substr(desde, marca == std::string::npos ? std::string::npos : marca - desde));
          if (marca == std::string::npos) break;
          desde = marca + 2;
        }
        const int cuantas = static_cast<int>(lineas.size());
        if ((celda->nFormato & marco::kDtSaltoPalabra) != 0) {
          std::vector<std::string> palabras;
          for (const std::string& linea : lineas) {
            std::istringstream partes(linea);
            for (std::string palabra; partes >> palabra;) palabras.push_back(palabra);
          }
          lineas = std::move(palabras);
        }
        int necesita = 0;
        for (const std::string& linea : lineas) necesita = std::max(necesita, medidor.Medir(linea, fuente).cx);
        necesita += modelo.AnchoJuntoAlTexto(f, c);
        if (!texto.empty() && necesita > ancho) {
          fallos.push_back(donde + ": grid " + std::to_string(rejilla->GetId()) + " cuts cell (" + std::to_string(f) +
                           "," + std::to_string(c) + ") \"" + plataforma::Cp1252AUtf8(texto) + "\" (needs " +
                           std::to_string(necesita) + ", has " + std::to_string(ancho) + ")");
        }
        if (cuantas > 1 && modelo.DameAltoFila(f) < cuantas * modelo.DameAltoDefecto()) {
          fallos.push_back(donde + ": grid " + std::to_string(rejilla->GetId()) + " row " + std::to_string(f) +
                           " is lower than its " + std::to_string(cuantas) + " lines");
        }
      }
    }
    if (total > rejilla->GetClientSize().GetWidth() + 1) {
      fallos.push_back(donde + ": grid " + std::to_string(rejilla->GetId()) + " runs its columns past its edge (" +
                       std::to_string(total) + " in " + std::to_string(rejilla->GetClientSize().GetWidth()) + ")");
    }
  }
}

// The texts a control of the window paints itself (the introduction's logo): the ink of each line lies in the part
// of the control that shows it, so that no letter loses its top, its tail below the line or its ends.
void RevisarTextosPintados(wxWindow& ventana, const std::string& donde, std::vector<std::string>& fallos) {
  for (wxWindow* hijo : ventana.GetChildren()) {
    if (hijo->IsTopLevel() || !hijo->IsShown()) continue;
    RevisarTextosPintados(*hijo, donde, fallos);
    auto* pintor = dynamic_cast<marco::ITextosPintados*>(hijo);
    if (pintor == nullptr) continue;
    const wxRect cliente(wxPoint(0, 0), hijo->GetClientSize());
    for (const marco::STextoPintado& t : pintor->TextosPintados()) {
      wxRect tinta = pruebas::CajaTinta(t.fuente, t.texto);
      if (tinta.IsEmpty()) continue;
      tinta.Offset(t.origen);
      const wxRect visible = t.visible.Intersect(cliente);
      const auto cortado = [&](const std::string& que, int px) {
        fallos.push_back(donde + ": " + std::string(hijo->GetName().utf8_str()) + " cuts " + que +
                         " of \"" + std::string(t.texto.utf8_str()) + "\" (" + std::to_string(px) + " px)");
      };
      if (tinta.GetBottom() > visible.GetBottom()) cortado("the bottom", tinta.GetBottom() - visible.GetBottom());
      if (tinta.GetTop() < visible.GetTop()) cortado("the top", visible.GetTop() - tinta.GetTop());
      if (tinta.GetLeft() < visible.GetLeft()) cortado("the start", visible.GetLeft() - tinta.GetLeft());
      if (tinta.GetRight() > visible.GetRight()) cortado("the end", tinta.GetRight() - visible.GetRight());
    }
  }
}

// The findings list's source with one finding for each code of the message table of a language (warnings, so that
// every text shows), their texts read from that table as the program reads them.
class CFuenteTodosLosMensajes final : public marco::CFuenteAvisos {
 public:
  explicit CFuenteTodosLosMensajes(char letra) : m_letra(letra) {}
  bool LeerHallazgos(std::string_view, std::vector<marco::SHallazgo>& hallazgos) override {
    const std::string tabla =
        std::string(KORVELIX_DATOS "/local/ERRORES") + static_cast<char>(std::toupper(m_letra)) + ".DBF";
    auto filas = plataforma::CTablaRegistros::Abrir(tabla);
    if (!filas) return false;
    for (bool hay = filas->Primero(); hay && !filas->FinDeFichero(); hay = filas->Saltar(1)) {
      const std::string codigo(plataforma::RecortaDerecha(filas->LeerTexto("Coderror")));
      if (!codigo.empty()) hallazgos.push_back({codigo, 0, 0, 0});
    }
    return !hallazgos.empty();
  }
  std::vector<std::optional<std::string>> TextosMensajes(const std::vector<std::string>& codigos) override {
    return m_tablas.TextosMensajes(codigos);
  }
  int BuscarHallazgo(std::string_view, std::string_view, marco::SHallazgo&) override { return 0; }

 private:
  char m_letra;
  marco::CFuenteAvisosTablas m_tablas;
};

// A picture of the dialog as it shows, in the folder KORVELIX_LECTURA_GUARDAR names (nothing without one).
void GuardarDialogo(wxWindow& dlg, const std::string& donde) {
  if (lectura::CarpetaGuardar().empty()) return;
  dlg.Raise();
  dlg.Refresh();
  dlg.Update();
  pruebas::Esperar(8);
  const wxRect r = dlg.GetScreenRect();
  lectura::GuardarPantalla(r.x, r.y, r.width, r.height, "dialogo " + donde);
}

// The buttons of a standard id (OK, Cancel, Yes, No, Close) carry the program's own texts, as its dialogs write them
// ("Acceptar", "Cancel·lar" in Catalan), never the toolkit's stock label of the id, which reads otherwise in some
// languages ("D'acord", "Cancel·la"): one dialog would not speak as the others.
void RevisarBotonesDeSerie(wxWindow& ventana, const std::string& donde, std::vector<std::string>& fallos) {
  static const std::map<int, std::vector<const char*>> kPropios{
      {wxID_OK, {"&Aceptar", "Aceptar"}},    {wxID_CANCEL, {"&Cancelar", "Cancelar"}},
      {wxID_YES, {"&S\u00ed", "S\u00ed"}}, {wxID_NO, {"&No", "No"}},
      {wxID_CLOSE, {"&Cerrar", "Cerrar"}},
  };
  for (wxWindow* hijo : ventana.GetChildren()) {
    if (hijo->IsTopLevel()) continue;
    RevisarBotonesDeSerie(*hijo, donde, fallos);
    auto* boton = dynamic_cast<wxButton*>(hijo);
    if (boton == nullptr) continue;
    const auto propios = kPropios.find(boton->GetId());
    if (propios == kPropios.end()) continue;
    const wxString texto = wxStripMenuCodes(boton->GetLabel());
    if (texto != wxStripMenuCodes(wxGetStockLabel(boton->GetId()))) continue;
    bool propio = false;
    for (const char* p : propios->second) propio = propio || texto == wxStripMenuCodes(shell::Traduce(p));
    if (!propio) {
      fallos.push_back(donde + ": button " + std::to_string(boton->GetId()) + " shows the toolkit's \"" +
                       std::string(texto.utf8_str()) + "\", not the program's \"" +
                       std::string(wxStripMenuCodes(shell::Traduce(propios->second.front())).utf8_str()) + "\"");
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
      RevisarTextosPintados(*dlg, donde, fallos);
      RevisarBotonesDeSerie(*dlg, donde, fallos);
      GuardarDialogo(*dlg, donde);
      dlg->EndModal(wxID_CANCEL);
    }
  });
}

// The program's tables (the lists some dialogs show) over an empty store of this test's own.
class LecturaDialogos : public lectura::CLecturaConTablas {
 protected:
  LecturaDialogos() : CLecturaConTablas("lectura-red") {}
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
        GuardarDialogo(*hoja, donde);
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

// The program's own dialogs, each opened as the program opens it, in each language.
TEST_F(LecturaDialogos, LosDialogosDelProgramaNoCortanUnTextoNiMontanUnControlSobreOtro) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion({}, marco::kBotonContinuar);
  const std::filesystem::path carpeta = std::filesystem::temp_directory_path() / "lectura-programa";
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  plataforma::CPerfil perfil(carpeta / "KORVELIX.INI");
  std::vector<std::string> fallos;
  std::vector<std::string> sinAbrir;
  for (const char letra : {'e', 'c', 'g', 'v'}) {
    Idioma(letra);
    renta::pruebas::CDeclaracionAbierta declaracion;
    declaracion.Doc().PonerTipoDec(2);
    // Looks over the dialog `nombre` that `abrir` runs modal.
    const auto revisar = [&](const std::string& nombre, const std::function<void()>& abrir) {
      const std::string donde = std::string("[") + letra + "] " + nombre;
      bool visto = false;
      RevisarAlAbrirse(donde, fallos, visto);
      abrir();
      pruebas::Esperar(2);
      if (!visto) sinAbrir.push_back(donde);
    };
    revisar("index", [] {
      shell::CIndiceDeclaraciones indice(marco::DameBaseDatosRed(), marco::DameBaseDatosLocal());
      shell::CDlgIndiceDeclaraciones dialogo(nullptr, indice);
      dialogo.ShowModal();
    });
    revisar("search", [] {
      const shell::CAlmacenDeclaraciones almacen(marco::DameBaseDatosRed());
      shell::CBuscarDecl reglas(almacen, false, false);
      shell::CDlgBuscarDecl dialogo(nullptr, reglas);
      dialogo.ShowModal();
    });
    revisar("go to page", [&] {
      shell::CIrPagina reglas(shell::LeerApartados(marco::DameBaseDatosLocal(), letra), 2,
                              static_cast<int>(declaracion.Doc().ListaPaginas().size()), 1);
      shell::CDlgIrPagina dialogo(nullptr, declaracion.Doc(), std::move(reglas));
      dialogo.ShowModal();
    });
    for (const bool conCasilla : {false, true}) {
      revisar(conCasilla ? "calculator of a box" : "calculator", [&] {
        shell::CCalculadora calculadora(nullptr, perfil, conCasilla);
        calculadora.ShowModal();
      });
    }
    revisar("introduction", [&] {
      shell::CDlgIntroduccion introduccion(nullptr, perfil, 0);
      introduccion.ShowModal();
    });
    revisar("about", [] {
      shell::CDlgAcercaDe acerca(nullptr);
      acerca.ShowModal();
    });
    for (const bool antes : {false, true}) {
      revisar(antes ? "print, printed before" : "print", [antes] {
        wxPrintData datos;
        salida::CInfoImpresion info;
        info.rango = {1, 10, 1, 10};
        info.impresaAntes = antes;
        salida::CDlgImprimir dialogo(nullptr, info, datos);
        dialogo.ShowModal();
      });
    }
    revisar("Internet file", [&] {
      salida::CDlgInternet dialogo(nullptr, carpeta / "KVXINET");
      dialogo.ShowModal();
    });
    revisar("notice on the income tax print", [] { salida::CDlgAvisoSobreRenta().DoModal(); });
    revisar("notice on the wealth tax print", [] { salida::CDlgAvisoSobrePatrimonio().DoModal(); });
    revisar("printing", [] {
      salida::CDlgImprimiendo progreso(nullptr);
      progreso.MostrarDocumento("Modelo D-100");
      progreso.MostrarPagina("1");
      progreso.ShowModal();
    });
    revisar("export", [] { shell::OnExportar(nullptr); });
    for (const bool fichero : {false, true}) {
      revisar(fichero ? "findings list for the Internet file" : "findings list", [&] {
        marco::CDlgErrores lista(nullptr);
        lista.PonerDocumento(&declaracion.Doc());
        lista.PonerClave("LECTURA");
        lista.PonerModoFichero(fichero);
        lista.DoModal();
      });
    }
    // Every message the list may show, each a finding: no text of the message table is cut in it.
    revisar("findings list of every message", [&] {
      CFuenteTodosLosMensajes fuente(letra);
      marco::CDlgErrores lista(nullptr);
      lista.PonerFuente(&fuente);
      lista.PonerDocumento(&declaracion.Doc());
      lista.PonerClave("LECTURA");
      lista.DoModal();
    });
    for (const bool importacion : {false, true}) {
      revisar(importacion ? "import's list of declarations" : "export's list of declarations", [importacion] {
        std::vector<wxString> nombres;
        std::vector<int> marcadas;
        for (int i = 0; i < 50; ++i) {
          nombres.push_back(wxString::Format("DECLARACION DE PRUEBA CON UN NOMBRE LARGO %02d", i));
          marcadas.push_back(i);
        }
        const wxString titulo = shell::Traduce(importacion ? "Importaci\u00f3n de declaraciones"
                                                           : "Exportaci\u00f3n de declaraciones");
        shell::CrearListaDeclaraciones(nullptr, titulo, nombres, marcadas)->ShowModal();
      });
    }
    revisar("summary of results", [] {
      // A joint declaration of a couple with a refund for one of them: every row and sentence of the summary.
      renta::SResumenDeclaraciones resumen;
      resumen.individuales = {{2, {1234567.0, 1500000.0, -265433.0}}, {3, {845000.0, 600000.0, 245000.0}}};
      resumen.sumaIndividuales = {2079567.0, 2100000.0, -20433.0};
      resumen.conjunta = {2250000.0, 2100000.0, 150000.0};
      resumen.masBarata = renta::EOpcionMasBarata::Individuales;
      resumen.diferencia = 170433.0;
      renta::MostrarResumenDeclaraciones(
          nullptr, renta::LineasResumen(resumen, 0, false, [](std::string_view t) { return marco::TextoFijo1252(t); }));
    });
  }
  std::filesystem::remove_all(carpeta);
  std::string lista;
  for (const std::string& f : fallos) lista += "\n  " + f;
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << lista;
  for (const std::string& d : sinAbrir) ADD_FAILURE() << d << " did not open";
}

// Every coded message of a language's message table, shown as the program shows it (looked up, its extra text put
// in, in its window) and looked over in place of being answered: its window cuts no text and sets no control over
// another, its text is the whole text of the table (the lines broken at blanks only), and the window fits the
// smallest screen the program is for (800 x 600).
class CRevisorMensajes final : public marco::CContestadorMensajes {
 public:
  explicit CRevisorMensajes(std::vector<std::string>& fallos)
      : m_fallos(fallos), m_pAnterior(marco::PonerContestadorMensajes(this)) {}
  ~CRevisorMensajes() override { marco::PonerContestadorMensajes(m_pAnterior); }
  CRevisorMensajes(const CRevisorMensajes&) = delete;
  CRevisorMensajes& operator=(const CRevisorMensajes&) = delete;

  void PonerDonde(std::string donde) { m_donde = std::move(donde); }
  int Vistos() const { return m_nVistos; }

  int Contestar(const marco::SMensaje& mensaje) override {
    ++m_nVistos;
    marco::CVentanaMensaje ventana(nullptr, mensaje);
    ventana.Show();
    pruebas::Esperar(2);
    for (std::string& f : pruebas::RevisarVentana(ventana, m_donde)) m_fallos.push_back(std::move(f));
    const auto sinBlancos = [](const wxString& texto) {
      std::string r;
      for (const char c : texto.utf8_string()) {
        if (c != ' ' && c != '\n' && c != '\r') r += c;
      }
      return r;
    };
    const auto* texto = dynamic_cast<wxStaticText*>(ventana.FindWindow(1002));
    if (texto == nullptr) {
      m_fallos.push_back(m_donde + ": no text");
    } else if (sinBlancos(texto->GetLabelText()) != sinBlancos(wxString::FromUTF8(plataforma::Cp1252AUtf8(mensaje.texto)))) {
      m_fallos.push_back(m_donde + ": shows \"" + texto->GetLabelText().utf8_string() + "\", not the whole text");
    }
    const wxRect marco = ventana.GetScreenRect();
    if (marco.width > 800 || marco.height > 600) {
      m_fallos.push_back(m_donde + ": " + std::to_string(marco.width) + " x " + std::to_string(marco.height) +
                         " pixels, past a screen of 800 x 600");
    }
    GuardarDialogo(ventana, m_donde);
    ventana.Hide();
    return marco::kBotonCancelar;
  }

 private:
  std::vector<std::string>& m_fallos;
  marco::CContestadorMensajes* m_pAnterior;
  std::string m_donde;
  int m_nVistos = 0;
};

TEST_F(LecturaDialogos, CadaMensajeSeVeEnteroEnSuVentanaEnLosCuatroIdiomas) {
  REQUIERE_PANTALLA();
  std::vector<std::string> fallos;
  CRevisorMensajes revisor(fallos);
  // The longest extra text a message is given: a folder of the store (ALM010), in place of its "%s".
  const std::string extra = "/home/contribuyente/.local/share/korvelix/red/";
  for (const char letra : {'e', 'c', 'g', 'v'}) {
    Idioma(letra);
    const std::string tabla =
        std::string(KORVELIX_DATOS "/local/ERRORES") + static_cast<char>(std::toupper(letra)) + ".DBF";
    auto filas = plataforma::CTablaRegistros::Abrir(tabla);
    ASSERT_TRUE(filas) << tabla;
    std::vector<std::string> codigos;
    for (bool hay = filas->Primero(); hay && !filas->FinDeFichero(); hay = filas->Saltar(1)) {
      const std::string codigo(plataforma::RecortaDerecha(filas->LeerTexto("Coderror")));
      if (!codigo.empty()) codigos.push_back(codigo);
    }
    filas.reset();
    ASSERT_GT(codigos.size(), 100u) << letra;
    const int antes = revisor.Vistos();
    for (const std::string& codigo : codigos) {
      revisor.PonerDonde(std::string("[") + letra + "] message " + codigo);
      marco::CDlgMensaje mensaje(nullptr, marco::DameBaseDatosLocal());
      const bool conExtra = mensaje.BuscarMensaje(codigo) == 1 && mensaje.DameTexto().find("%s") != std::string::npos;
      mensaje.MostrarMensaje(codigo, marco::IconoExclamacion, conExtra ? extra : std::string());
    }
    EXPECT_EQ(revisor.Vistos() - antes, static_cast<int>(codigos.size())) << letra;
  }
  std::string lista;
  for (const std::string& f : fallos) lista += "\n  " + f;
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << lista;
}

// A store of its own, filled and then made read-only.
class LecturaIndiceSinAlta : public lectura::CLecturaConTablas {
 protected:
  LecturaIndiceSinAlta() : CLecturaConTablas("lectura-red-sin-alta") {}
  void TearDown() override {
    // The store's files are taken as sound again for whoever opens that folder next.
    if (marco::CBaseDatos* red = marco::DameBaseDatosRed(); red != nullptr) {
      for (std::string_view tabla : marco::kTablasAlmacen) marco::MotorRegistros().MarcarRescate(red->RutaTabla(tabla), false);
    }
    CLecturaConTablas::TearDown();
  }
};

// The index says, under the name, why it offers no "Alta": a store of 51 declarations (past the 50 it makes a new one
// on), and a store that is only read. The text is whole in the four languages.
TEST_F(LecturaIndiceSinAlta, ElIndiceDiceEnteroPorQueNoOfreceAlta) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion({}, marco::kBotonAceptar);
  shell::CAlmacenDeclaraciones almacen(marco::DameBaseDatosRed());
  for (int i = 0; i <= shell::kMaximoDeclaraciones; ++i) {
    ASSERT_EQ(almacen.Anadir(shell::NombreAlmacen("LECTURA " + std::to_string(i)), 0), shell::EResultadoAlmacen::Hecho);
  }
  std::vector<std::string> fallos;
  std::vector<std::string> sinAbrir;
  for (const bool soloConsulta : {false, true}) {
    if (soloConsulta) marco::DeclararAlmacenSoloLectura(*marco::DameBaseDatosRed());
    for (const char letra : {'e', 'c', 'g', 'v'}) {
      Idioma(letra);
      const std::string donde =
          std::string("[") + letra + "] index of a store " + (soloConsulta ? "only read" : "of 51 declarations");
      bool visto = false;
      std::string nota;
      wxTheApp->CallAfter([&] {
        for (wxWindow* w : wxTopLevelWindows) {
          auto* dlg = dynamic_cast<shell::CDlgIndiceDeclaraciones*>(w);
          if (dlg == nullptr || !dlg->IsModal()) continue;
          visto = true;
          if (const wxWindow* texto = dlg->FindWindow(shell::kIdSinAlta); texto != nullptr && texto->IsShown()) {
            // Its lines as written: broken to the width of the list at blanks.
            wxString lineas = texto->GetLabel();
            lineas.Replace("\n", " ");
            nota = lineas.utf8_string();
          }
          for (std::string& f : pruebas::RevisarVentana(*dlg, donde)) fallos.push_back(std::move(f));
          GuardarDialogo(*dlg, donde);
          dlg->EndModal(wxID_CANCEL);
        }
      });
      {
        shell::CIndiceDeclaraciones indice(marco::DameBaseDatosRed(), marco::DameBaseDatosLocal());
        shell::CDlgIndiceDeclaraciones dialogo(nullptr, indice);
        dialogo.ShowModal();
        EXPECT_FALSE(indice.Habilitado(shell::kIdAlta)) << donde;
        EXPECT_EQ(wxString::FromUTF8(nota), shell::TextoSinAlta(indice)) << donde;
      }
      pruebas::Esperar(2);
      if (!visto) sinAbrir.push_back(donde);
      EXPECT_FALSE(nota.empty()) << donde << ": says nothing of why \"Alta\" is not offered";
      if (!soloConsulta) {
        EXPECT_NE(nota.find("51"), std::string::npos) << donde << ": " << nota;
        EXPECT_NE(nota.find("50"), std::string::npos) << donde << ": " << nota;
      }
    }
  }
  std::string lista;
  for (const std::string& f : fallos) lista += "\n  " + f;
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << lista;
  for (const std::string& d : sinAbrir) ADD_FAILURE() << d << " did not open";
}

}  // namespace

}  // namespace prueba_lectura_dialogos
