// The walk over every box that takes input on every page of forms D-101, D-100 and D-714 (Recorrido.h), each page in
// a test of its own: the program's own application runs in this process on folders of its own, a declaration of the
// form is stored and opened, the page is shown, and the walk types into its boxes with real keys through the
// display. A page fails on anything the walk saw that the box edits' rules do not allow, unless docs/RECORRIDO.md
// lists it as a known failure; a box it could not cover must be listed there with its reason.
//
// Each page writes what it covered into the walk's folder; the summary (RecorridoResumen, run by ctest after the
// pages) adds them up against the page sources.
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/docview.h>
#include <wx/frame.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AvisosToolkit.h"
#include "GestorVentanas.h"
#include "Listas.h"
#include "Paginas.h"
#include "PartesPrograma.h"
#include "Proceso.h"
#include "PruebasWx.h"
#include "Recorrido.h"
#include "Teclado.h"
#include "framework/BaseDatos.h"
#include "framework/MensajeGuion.h"
#include "framework/Prog32Doc.h"
#include "framework/Prog32DocReglas.h"
#include "framework/Prog32View.h"
#include "framework/DocumentoServicios.h"
#include "income/DatosFamiliaReglas.h"
#include "income/Liquidacion.h"
#include "income/Pago.h"
#include "income/RentaReglas.h"
#include "recalculo/Recalculo.h"
#include "wealth/C714Reglas.h"
#include "shell/AlmacenDeclaraciones.h"
#include "shell/MainFrm.h"
#include "shell/Plantillas.h"
#include "shell/Prog32App.h"

namespace prueba_recorrido {

namespace {

namespace fs = std::filesystem;

// One page of a form as the walk takes it: the form's page list (the page-view base's lists) and the page's source.
struct SPaginaRecorrido {
  std::string formulario;  // "D101", "D100", "D714"
  int tipodec = 0;
  int numero = 0;    // its place in the form's page list, 1 first
  int idPagina = 0;  // its source's page id
  std::string nombre;
};

std::ostream& operator<<(std::ostream& s, const SPaginaRecorrido& p) { return s << p.formulario << " " << p.nombre; }

// The pages of the three forms, in the program's own page lists (D-101 and D-100 by form, D-714's screen pages);
// each page's id is its source's.
std::vector<SPaginaRecorrido> PaginasRecorrido() {
  std::vector<SPaginaRecorrido> paginas;
  const auto fuentes = e2e::CPaginaFuente::Listar(KORVELIX_FUENTES_PAGINAS);
  const auto id = [&](std::string_view nombre) {
    for (const auto& f : fuentes) {
      if (f.nombre == nombre) return f.pagina;
    }
    return 0;
  };
  const auto anadir = [&](const char* formulario, int tipodec, auto&& nombres) {
    int numero = 0;
    for (std::string_view nombre : nombres) {
      paginas.push_back({formulario, tipodec, ++numero, id(nombre), std::string(nombre)});
    }
  };
  anadir("D101", marco::kTipoDecSimplificada, renta::PaginasFormulario(marco::kTipoDecSimplificada));
  anadir("D100", marco::kTipoDecOrdinaria, renta::PaginasFormulario(marco::kTipoDecOrdinaria));
  anadir("D714", marco::kTipoDecPatrimonio, patrimonio::kPaginasPatrimonio);
  return paginas;
}

fs::path CarpetaResultados() {
  if (const char* d = std::getenv("KORVELIX_RECORRIDO_SALIDA")) return d;
  return KORVELIX_RECORRIDO_SALIDA_DEFECTO;
}

// What one page leaves for the summary: its counts (the failures, and of them the known ones).
void EscribirResultado(const SPaginaRecorrido& p, const recorrido::SResultadoPagina& r, int conocidos,
                       double segundos) {
  fs::create_directories(CarpetaResultados());
  std::ofstream s(CarpetaResultados() / (p.formulario + "_" + p.nombre + ".txt"));
  s << p.formulario << ' ' << p.nombre << ' ' << r.casillasFuente << ' ' << r.casillasCubiertas << ' '
    << r.dialogosFuente << ' ' << r.dialogosCubiertos << ' ' << r.fallos.size() << ' ' << r.sinCubrir.size() << ' '
    << segundos << ' ' << conocidos << '\n';
}

std::string Casilla(const std::string& pagina, int numero, const std::string& impreso) {
  std::string s = pagina + " box " + std::to_string(numero);
  if (!impreso.empty()) s += " (" + impreso + ")";
  return s;
}

// The toolkit said nothing about the program's windows from the program's start to the page opened and walked
// (AvisosToolkit.h).
void ComprobarAvisosToolkit(const std::string& pagina) {
  const std::vector<std::string> avisos = recorrido::AvisosToolkit();
  std::string lista;
  for (const std::string& a : avisos) lista += "\n  " + a;
  EXPECT_TRUE(avisos.empty()) << pagina << ": the toolkit wrote " << avisos.size() << " lines on the error output:"
                              << lista;
}

class Recorrido : public ::testing::TestWithParam<SPaginaRecorrido> {
 protected:
  void SetUp() override {
    m_carpeta = fs::temp_directory_path() / ("korvelix-recorrido-" + std::to_string(::getpid()) + "-" +
                                             GetParam().formulario + GetParam().nombre);
    fs::remove_all(m_carpeta);
    fs::create_directories(m_carpeta);
    shell::RegistroDeclaraciones().Vaciar();
    shell::RegistrarDeclaracionesPrograma(shell::RegistroDeclaraciones());
    m_opciones.ejecutable = KORVELIX_PROGRAMA;
    m_opciones.perfil = m_carpeta / "config" / "KORVELIX.INI";
    m_opciones.datosUsuario = m_carpeta / "usuario";
    m_opciones.datosPrograma = KORVELIX_DATOS;
    m_opciones.catalogos = KORVELIX_CATALOGOS;
    m_opciones.instanciaUnica = false;
    m_opciones.abrirAlArrancar = false;
    m_opciones.mostrarIntroduccion = false;
    recorrido::VigilarAvisosToolkit();
    recorrido::AvisosToolkit();
  }
  void TearDown() override {
    if (m_app) {
      marco::CGuionMensajes guion({}, marco::kBotonCancelar);
      if (marco::CProg32Doc* doc = m_app->DameDocumentoActivo()) doc->Modify(false);
      m_app->CerrarDeclaraciones();
      m_app->ExitInstance();
      shell::PonerAplicacionPrograma(nullptr);
      m_app.reset();
      recorrido::Asentar();
    }
    shell::RegistroDeclaraciones().Vaciar();
    std::error_code e;
    fs::remove_all(m_carpeta, e);
  }

  // The program started as a person starts it: its main window at the size it opens with for a person (maximized,
  // without a stored position), which the window manager has made it before the pages are judged.
  void Arrancar() {
    marco::CGuionMensajes arranque;
    m_app = std::make_unique<shell::CProg32App>(m_opciones);
    shell::PonerAplicacionPrograma(m_app.get());
    ASSERT_EQ(m_app->InitInstance(), 1);
    recorrido::EsperarHasta([&] {
      return m_app->DameMarcoPrincipal() != nullptr && m_app->DameMarcoPrincipal()->IsMaximized();
    }, 8000);
    recorrido::Asentar();
    ASSERT_TRUE(arranque.Mensajes().empty()) << arranque.Codigos().front();
  }
  // A declaration of the form with the data area `datos`, stored under `clave` (the one declaration of the store, so
  // that the index opens it as the one it lists) and opened as a person opens one from the index; the declaration
  // open before is closed and taken out of the store first.
  void AbrirGuardada(const std::string& clave, int tipodec, std::vector<char> datos) {
    marco::CGuionMensajes apertura;
    if (marco::CProg32Doc* abierto = m_app->DameDocumentoActivo()) {
      abierto->Modify(false);
      m_app->CerrarDeclaraciones();
      recorrido::Asentar();
      ASSERT_EQ(shell::CAlmacenDeclaraciones(marco::DameBaseDatosRed()).Borrar(shell::NombreAlmacen(clave)),
                shell::EResultadoAlmacen::Hecho);
    }
    shell::SDeclaracionAlmacen d;
    d.clave = shell::NombreAlmacen(clave);
    d.tipodec = tipodec;
    d.datos = std::move(datos);
    ASSERT_EQ(shell::CAlmacenDeclaraciones(marco::DameBaseDatosRed()).Guardar({d}, {}),
              shell::EResultadoAlmacen::Hecho);
    m_app->AbrirDeclaracion(clave, tipodec == 3 ? 3 : 0, "", 0);
    recorrido::Asentar();
    ASSERT_TRUE(apertura.Mensajes().empty()) << apertura.Codigos().front();
  }

  fs::path m_carpeta;
  shell::SOpcionesArranque m_opciones;
  std::unique_ptr<shell::CProg32App> m_app;
};

constexpr const char* kClave = "RECORRIDO";

// The declaration the walk types into: an income-tax one of a declarant alone (single, no children, born in 1960,
// community 04 unless another is given) with a salary of 1,500,000 from one payer, so that the deductions have a
// quota to come from; a wealth-tax one empty. With `pareja`, a married couple's joint one instead: the spouse, born
// in 1962, of the same community, with a salary of 1,200,000 from a payer of her own.
std::vector<char> DatosDeclaracion(int tipodec, const std::string& comunidad = "04", bool pareja = false) {
  std::vector<char> datos(shell::LongitudDatosDeTipo(tipodec), 0);
  if (tipodec == marco::kTipoDecPatrimonio) return datos;
  DatosRenta renta{};
  RegDatosFamilia& familia = renta.DatosFamilia;
  familia.octetos[renta::kDespEstadoCivil] = pareja ? renta::kEstadoCasado : renta::kEstadoSoltero;
  std::memcpy(familia.octetos + renta::kDespAnioDeclarante, "1960", renta::kAnchoAnio);
  const std::string_view nombreComunidad = comunidad == "04" ? "ILLES BALEARS" : "";
  renta::PonerComunidad(familia, renta::kMiembroDeclarante, comunidad, nombreComunidad);
  unsigned char* pagador = renta.RendTrabajo.octetos + renta::kDespFilasPlanes;
  pagador[0] = static_cast<unsigned char>(marco::kSujetoDeclarante);
  const double salario = 1500000.0;
  std::memcpy(pagador + 8, &salario, sizeof salario);
  if (pareja) {
    std::memcpy(familia.octetos + renta::kDespAnioConyuge, "1962", renta::kAnchoAnio);
    renta::PonerComunidad(familia, renta::kMiembroConyuge, comunidad, nombreComunidad);
    unsigned char* suyo = pagador + ximardol::RendTrabajo::Pagadores.paso;
    suyo[0] = static_cast<unsigned char>(marco::kSujetoConyuge);
    const double salarioConyuge = 1200000.0;
    std::memcpy(suyo + 8, &salarioConyuge, sizeof salarioConyuge);
  }
  // Stored as the program stores it: computed whole, so that the pages that follow the result (payment or refund)
  // show it, with the way of paying its result that every recalculation stores.
  std::array<double, 5> importesPersona{};
  recalculo::RecalcularRenta(renta, importesPersona);
  renta::AplicarReglasPagoPresentes(renta);
  std::memcpy(datos.data(), &renta, std::min(datos.size(), sizeof renta));
  return datos;
}

// The communities whose regional deductions a page holds (the groups its rule opens by the community code of the
// declaration's persons), in order; none for a page of another kind.
std::vector<std::string> ComunidadesDeLaPagina(const SPaginaRecorrido& p, const e2e::CPaginaFuente& fuente) {
  wxClassInfo* clase = wxClassInfo::FindClass(wxString::FromUTF8(p.nombre));
  if (clase == nullptr || !clase->IsKindOf(wxCLASSINFO(renta::CVistaDeduccionesAutonomicas))) return {};
  std::vector<std::string> comunidades;
  for (const auto& c : fuente.Casillas()) {
    const std::string codigo(renta::CControlesORD013::CodigoDeCasilla(c.numero));
    if (!codigo.empty() && std::find(comunidades.begin(), comunidades.end(), codigo) == comunidades.end()) {
      comunidades.push_back(codigo);
    }
  }
  return comunidades;
}

TEST_P(Recorrido, CadaCasillaDeLaPagina) {
  REQUIERE_PANTALLA();
  const SPaginaRecorrido& p = GetParam();
  const auto fuente = e2e::CPaginaFuente::Leer(KORVELIX_FUENTES_PAGINAS, p.idPagina);
  ASSERT_TRUE(fuente) << "no page source for page " << p.idPagina;
  const recorrido::SListasRecorrido listas = recorrido::LeerListas(KORVELIX_DOC_RECORRIDO);
  ASSERT_TRUE(listas.leida) << KORVELIX_DOC_RECORRIDO << " holds neither list";

  // The desktop a person has: a window manager gives the keyboard to the window that comes up (a dialog a key
  // opened takes the keys typed after it).
  pruebas::CGestorVentanas gestor;
  ASSERT_TRUE(gestor.Listo()) << "openbox did not start (scripts/install-deps installs it)";
  const auto inicio = std::chrono::steady_clock::now();
  ASSERT_NO_FATAL_FAILURE(Arrancar());
  // A declaration of the form, stored before it is opened as a person opens one from the index. A page of regional
  // deductions is walked over one declaration for each community whose deductions it holds; a page whose rows open
  // for a key typed (an agricultural row's sector key) once for each key it takes, from '1' up to one it refuses.
  struct SPasada {
    std::string comunidad;
    char tecla = '1';
  };
  std::vector<SPasada> pasadas;
  for (const std::string& comunidad : ComunidadesDeLaPagina(p, *fuente)) pasadas.push_back({comunidad});
  if (pasadas.empty()) pasadas.push_back({"04"});
  std::set<std::string> dialogos;
  recorrido::SResultadoPagina r;
  for (std::size_t i = 0; i < pasadas.size(); ++i) {
    const SPasada pasada = pasadas[i];
    // One declaration in the store at a time, so that the index opens it as the one it lists.
    const std::string clave = kClave;
    ASSERT_NO_FATAL_FAILURE(AbrirGuardada(clave, p.tipodec, DatosDeclaracion(p.tipodec, pasada.comunidad)));
    marco::CProg32Doc* doc = m_app->DameDocumentoActivo();
    ASSERT_NE(doc, nullptr);
    ASSERT_GE(static_cast<int>(doc->ListaPaginas().size()), p.numero);
    const recorrido::SResultadoPagina resultado =
        recorrido::RecorrerPagina(p.numero, p.idPagina, *fuente, p.nombre, clave, pasada.tecla, dialogos);
    std::string cual;
    if (pasadas.size() > 1 || resultado.claveTomada) {
      cual = pasada.tecla != '1' || resultado.claveTomada ? "key " + std::string(1, pasada.tecla)
                                                          : "community " + pasada.comunidad;
      if (ComunidadesDeLaPagina(p, *fuente).size() > 1) cual = "community " + pasada.comunidad;
    }
    recorrido::JuntarResultados(r, resultado, cual);
    if (resultado.claveTomada && i + 1 == pasadas.size() && pasada.tecla < '9') {
      pasadas.push_back({pasada.comunidad, static_cast<char>(pasada.tecla + 1)});
    }
  }
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  ComprobarAvisosToolkit(p.nombre);

  // The report: the counts against the page source, then every failure and every box not covered.
  std::ostringstream informe;
  informe << p.formulario << " " << p.nombre << ": " << r.casillasCubiertas << " of " << r.casillasFuente
          << " input boxes of the page source covered, " << r.sinCubrir.size() << " not covered; "
          << r.dialogosCubiertos << " dialogs walked (the source's boxes name " << r.dialogosFuente << " windows); "
          << r.fallos.size() << " failures; " << segundos << " s\n";
  const auto listada = [&](const std::vector<recorrido::SEntradaLista>& lista, int casilla) -> const recorrido::SEntradaLista* {
    for (const auto& e : lista) {
      if (e.pagina == p.nombre && e.casilla == casilla) return &e;
    }
    return nullptr;
  };
  std::set<int> conFallo;
  int desconocidos = 0;
  for (const auto& f : r.fallos) {
    conFallo.insert(f.casilla);
    const auto* conocido = listada(listas.conocidos, f.casilla);
    informe << "  " << (conocido != nullptr ? "known (fault " + conocido->texto + ")" : std::string("FAILURE")) << ": "
            << Casilla(p.nombre, f.casilla, f.impreso) << ": " << f.visto << "\n";
    if (conocido == nullptr) ++desconocidos;
  }
  // A box not covered is listed with the reason the walk found for it this time: a listed reason the walk does not
  // find again is wrong.
  std::set<int> sinCubrir;
  int sinListar = 0;
  for (const auto& s : r.sinCubrir) {
    sinCubrir.insert(s.casilla);
    const auto* entrada = listada(listas.sinCubrir, s.casilla);
    if (entrada != nullptr && entrada->texto == s.motivo) {
      informe << "  not covered (listed): " << Casilla(p.nombre, s.casilla, "") << ": " << s.motivo << "\n";
      continue;
    }
    ++sinListar;
    if (entrada == nullptr) {
      informe << "  NOT COVERED AND NOT LISTED: " << Casilla(p.nombre, s.casilla, "") << ": " << s.motivo << "\n";
    } else {
      informe << "  NOT COVERED, LISTED FOR ANOTHER REASON: " << Casilla(p.nombre, s.casilla, "") << ": listed \""
              << entrada->texto << "\", the walk finds \"" << s.motivo << "\"\n";
    }
  }
  for (const auto& e : listas.conocidos) {
    if (e.pagina == p.nombre && conFallo.count(e.casilla) == 0) {
      informe << "  no longer fails (take it out of the known failures): " << Casilla(p.nombre, e.casilla, "")
              << " (fault " << e.texto << ")\n";
    }
  }
  // A box listed as not covered that the walk covers is listed for a wrong reason too.
  int cubiertasListadas = 0;
  for (const auto& e : listas.sinCubrir) {
    if (e.pagina == p.nombre && sinCubrir.count(e.casilla) == 0) {
      informe << "  COVERED BUT LISTED AS NOT COVERED (take it out of the list): " << Casilla(p.nombre, e.casilla, "")
              << "\n";
      ++cubiertasListadas;
    }
  }
  EscribirResultado(p, r, static_cast<int>(r.fallos.size()) - desconocidos, segundos);
  std::cout << informe.str() << std::flush;
  EXPECT_EQ(desconocidos, 0) << "failures not among the known ones (above)";
  EXPECT_EQ(sinListar, 0) << "boxes the walk did not cover and docs/RECORRIDO.md does not list with the reason "
                             "the walk finds (above)";
  EXPECT_EQ(cubiertasListadas, 0) << "boxes docs/RECORRIDO.md lists as not covered that the walk covers (above)";
  EXPECT_EQ(r.casillasCubiertas + static_cast<int>(r.sinCubrir.size()), r.casillasFuente)
      << "every input box of the source is either covered or listed";
}

INSTANTIATE_TEST_SUITE_P(Formularios, Recorrido, ::testing::ValuesIn(PaginasRecorrido()),
                         [](const ::testing::TestParamInfo<SPaginaRecorrido>& i) {
                           return i.param.formulario + "_" + i.param.nombre;
                         });

// The rows the pages show themselves, typed as people type them (recorrido::RecorrerFilas): the pages of D-100 whose
// rows stand on the page (activities under modules and agricultural ones, the elements of section F3, the
// reductions' and pension plans' rows, the deductions of pages 11 to 13) over a married couple's joint declaration,
// so that a row of each person can be typed, and the D-714 pages of rows of goods and debts over an empty one. A page
// fails on any failure of the rows.
std::vector<SPaginaRecorrido> PaginasConFilas() {
  std::vector<SPaginaRecorrido> paginas;
  for (const SPaginaRecorrido& p : PaginasRecorrido()) {
    static const std::set<std::string> kConFilas = {"ORD005", "ORD006", "ORD009", "ORD010", "ORD011", "ORD012",
                                                    "ORD013", "PAT002", "PAT003", "PAT004", "PAT005", "PAT006",
                                                    "PAT007", "PAT008"};
    if (p.formulario != "D101" && kConFilas.count(p.nombre) != 0) paginas.push_back(p);
  }
  return paginas;
}

class FilasDePagina : public Recorrido {};

TEST_P(FilasDePagina, CadaFilaTecleadaSeQuedaDondeSeTecleo) {
  REQUIERE_PANTALLA();
  const SPaginaRecorrido& p = GetParam();
  const auto fuente = e2e::CPaginaFuente::Leer(KORVELIX_FUENTES_PAGINAS, p.idPagina);
  ASSERT_TRUE(fuente) << "no page source for page " << p.idPagina;
  pruebas::CGestorVentanas gestor;
  ASSERT_TRUE(gestor.Listo()) << "openbox did not start (scripts/install-deps installs it)";
  const auto inicio = std::chrono::steady_clock::now();
  ASSERT_NO_FATAL_FAILURE(Arrancar());
  ASSERT_NO_FATAL_FAILURE(AbrirGuardada(kClave, p.tipodec, DatosDeclaracion(p.tipodec, "04", true)));
  ASSERT_NE(m_app->DameDocumentoActivo(), nullptr);
  const recorrido::SResultadoPagina r = recorrido::RecorrerFilas(p.numero, p.idPagina, *fuente, p.nombre, kClave);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  ComprobarAvisosToolkit(p.nombre);
  std::ostringstream informe;
  informe << p.formulario << " " << p.nombre << ": rows typed from boxes";
  for (const int c : r.cubiertas) informe << " " << c;
  informe << "; " << r.fallos.size() << " failures; " << segundos << " s\n";
  for (const auto& f : r.fallos) informe << "  FAILURE: " << Casilla(p.nombre, f.casilla, f.impreso) << ": " << f.visto << "\n";
  std::cout << informe.str() << std::flush;
  EXPECT_TRUE(r.fallos.empty()) << "failures of the rows (above)";
}

INSTANTIATE_TEST_SUITE_P(Formularios, FilasDePagina, ::testing::ValuesIn(PaginasConFilas()),
                         [](const ::testing::TestParamInfo<SPaginaRecorrido>& i) {
                           return i.param.formulario + "_" + i.param.nombre;
                         });

// The same rows, each sent as one burst of the display's events (recorrido::EnviarFilasEnRafaga), as a fast typist or
// a busy machine hands them over: typed slowly first over the couple's declaration, which is then stored again as it
// was and opened; the rows sent in bursts must store what slow typing stored, byte for byte.
class FilasEnRafaga : public Recorrido {};

TEST_P(FilasEnRafaga, CadaFilaEnUnaRafagaGuardaLoQueGuardaTecleadaDespacio) {
  REQUIERE_PANTALLA();
  const SPaginaRecorrido& p = GetParam();
  const auto fuente = e2e::CPaginaFuente::Leer(KORVELIX_FUENTES_PAGINAS, p.idPagina);
  ASSERT_TRUE(fuente) << "no page source for page " << p.idPagina;
  ASSERT_TRUE(e2e::HayPrograma("xdotool")) << "xdotool sends the bursts (scripts/install-deps installs it)";
  pruebas::CGestorVentanas gestor;
  ASSERT_TRUE(gestor.Listo()) << "openbox did not start (scripts/install-deps installs it)";
  const auto inicio = std::chrono::steady_clock::now();
  ASSERT_NO_FATAL_FAILURE(Arrancar());
  const std::vector<char> datos = DatosDeclaracion(p.tipodec, "04", true);
  // The moment a save writes into the declaration's identification, the same for both: the seconds between the two
  // saves are no difference of the keys.
  const auto abrir = [&] {
    AbrirGuardada(kClave, p.tipodec, datos);
    if (marco::CProg32Doc* doc = m_app->DameDocumentoActivo()) {
      doc->PonerReloj([] { return marco::SMomento{15, 6, 2000, 10, 30, 0}; });
    }
  };
  ASSERT_NO_FATAL_FAILURE(abrir());
  std::vector<recorrido::SFilaTecleada> filas;
  const recorrido::SResultadoPagina despacio =
      recorrido::RecorrerFilas(p.numero, p.idPagina, *fuente, p.nombre, kClave, &filas);
  std::ostringstream informe;
  for (const auto& f : despacio.fallos) {
    informe << "  FAILURE typed slowly: " << Casilla(p.nombre, f.casilla, f.impreso) << ": " << f.visto << "\n";
  }
  shell::SDeclaracionAlmacen guardada;
  ASSERT_EQ(shell::CAlmacenDeclaraciones(marco::DameBaseDatosRed()).Cargar(shell::NombreAlmacen(kClave), guardada),
            shell::EResultadoAlmacen::Hecho) << informe.str();
  ASSERT_NO_FATAL_FAILURE(abrir());
  const recorrido::SResultadoPagina r =
      recorrido::EnviarFilasEnRafaga(p.numero, p.idPagina, *fuente, p.nombre, kClave, filas, guardada.datos);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  ComprobarAvisosToolkit(p.nombre);
  std::ostringstream cabecera;
  cabecera << p.formulario << " " << p.nombre << ": " << filas.size() << " rows sent in bursts, from boxes";
  for (const auto& f : filas) cabecera << " " << f.indice + 1 << " (" << f.teclas.size() << " keys)";
  cabecera << "; " << r.fallos.size() << " failures; " << segundos << " s\n";
  for (const auto& f : r.fallos) informe << "  FAILURE: " << Casilla(p.nombre, f.casilla, f.impreso) << ": " << f.visto << "\n";
  std::cout << cabecera.str() << informe.str() << std::flush;
  EXPECT_TRUE(despacio.fallos.empty()) << "failures of the rows typed slowly, whose stored data are the reference";
  EXPECT_FALSE(filas.empty()) << "no row was typed";
  EXPECT_TRUE(r.fallos.empty()) << "the rows sent in bursts stored what slow typing did not (above)";
}

INSTANTIATE_TEST_SUITE_P(Formularios, FilasEnRafaga, ::testing::ValuesIn(PaginasConFilas()),
                         [](const ::testing::TestParamInfo<SPaginaRecorrido>& i) {
                           return i.param.formulario + "_" + i.param.nombre;
                         });

// The walk's totals over the pages the tests above left in the walk's folder, against the page sources. ctest runs
// it after the pages (recorrido.Resumen); a run of the whole binary leaves it out unless asked.
TEST(RecorridoResumen, TodasLasPaginas) {
  if (std::getenv("KORVELIX_RECORRIDO_RESUMEN") == nullptr) GTEST_SKIP() << "run by ctest after the pages";
  int fuente = 0, cubiertas = 0, dialogosFuente = 0, dialogos = 0, fallos = 0, sinCubrir = 0, conocidos = 0;
  double segundos = 0.0;
  std::vector<std::string> faltan;
  for (const SPaginaRecorrido& p : PaginasRecorrido()) {
    std::ifstream s(CarpetaResultados() / (p.formulario + "_" + p.nombre + ".txt"));
    std::string formulario, nombre;
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
    double t = 0.0;
    if (!(s >> formulario >> nombre >> a >> b >> c >> d >> e >> f >> t >> g)) {
      faltan.push_back(p.formulario + " " + p.nombre);
      continue;
    }
    fuente += a;
    cubiertas += b;
    dialogosFuente += c;
    dialogos += d;
    fallos += e;
    conocidos += g;
    sinCubrir += f;
    segundos += t;
  }
  std::cout << "The walk over " << PaginasRecorrido().size() << " pages: " << cubiertas << " of " << fuente
            << " input boxes of the page sources covered, " << sinCubrir << " not covered (listed in "
            << "docs/RECORRIDO.md); " << dialogos << " dialogs walked (the sources' boxes name " << dialogosFuente
            << " windows, page by page); " << fallos - conocidos << " failures, and " << conocidos
            << " failures of faults still open (listed in docs/RECORRIDO.md); " << segundos << " s of walking\n";
  EXPECT_TRUE(faltan.empty()) << "pages without a result: " << faltan.front();
  EXPECT_EQ(cubiertas + sinCubrir, fuente);
}

}  // namespace

}  // namespace prueba_recorrido
