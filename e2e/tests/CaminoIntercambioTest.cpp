// The exchange road: declarations of one installation are exported to exchange files ("*.ren" for a D-101 and a
// D-100, "*.pat" for a D-714) and imported into another installation's empty store, where each arrives as the same
// declaration: every field of its row that the file carries equal (name, type, currency, liqui311, the data area),
// the interface language blank (docs/INTERCAMBIO.md), and what it shows the same (page 1's NIF, the work-income box,
// the whole summary of the married couple's declaration, its currency line first). The D-101 is a married couple's in
// pesetas (its currency field blank, as the program makes a declaration), the D-100 one in euros ("0"); their
// salaries are typed in the work-income dialog and saved before the export, so that the rows are as the program
// keeps them. The declarations are put in the first store with the table tool; the files are read as bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "framework/DocumentoServicios.h"
#include "income/IdentificacionComun.h"
#include "wealth/CamposPatrimonio.h"
#include "ximardol.h"

namespace prueba_camino_intercambio {

namespace {

using e2e::CCamino;
using e2e::kNif;
using e2e::LeerFichero;
using e2e::Recortado;
namespace titulos = e2e::titulos;

constexpr const char* kSimplificada = "INTERCAMBIO RENTA E2E";
constexpr const char* kOrdinaria = "INTERCAMBIO ORDINARIA E2E";
constexpr const char* kPatrimonio = "INTERCAMBIO PATRIMONIO E2E";
constexpr const char* kNifOrdinaria = "00000000T";
constexpr const char* kNifPatrimonio = "00000001R";
constexpr std::size_t kCabeceraFichero = 16;  // version (11) and count (5)
constexpr std::size_t kCabeceraDeclaracion = 68;
constexpr std::size_t kMonedaCabecera = 62;
constexpr const char* kResumen = "^RESUMEN DE DECLARACIONES";

using e2e::declaracion::AnioDe;
using e2e::declaracion::kFamilia;
constexpr std::size_t kNifPatrimonioArea =
    offsetof(DatosPatrimonio, PatDatosPersonales) + patrimonio::personales::Nif.desplazamiento;

// A married couple's D-101 in pesetas (their salaries typed on the road), with four characters of liqui311.
e2e::SDeclaracionGuardada Simplificada() {
  auto d = e2e::SDeclaracionGuardada::Nueva(kSimplificada, 1, sizeof(DatosRenta));
  e2e::declaracion::PonerDeclarante(d);
  d.datos[kFamilia] = 1;  // married
  d.PonerTexto(kFamilia + 4, "19601962");
  d.PonerTexto(AnioDe(marco::kSujetoDeclarante), "1960");
  d.PonerTexto(AnioDe(marco::kSujetoConyuge), "1962");
  d.liqui311 = "0311";
  return d;
}

// A D-100 in euros (its declarant's salary typed on the road).
e2e::SDeclaracionGuardada Ordinaria() {
  auto d = e2e::SDeclaracionGuardada::Nueva(kOrdinaria, 2, sizeof(DatosRenta));
  e2e::declaracion::PonerDeclarante(d, kNifOrdinaria);
  d.moneda = "0";
  return d;
}

// A D-714 with its declarant's NIF.
e2e::SDeclaracionGuardada Patrimonio() {
  auto d = e2e::SDeclaracionGuardada::Nueva(kPatrimonio, 3, sizeof(DatosPatrimonio));
  d.PonerTexto(kNifPatrimonioArea, kNifPatrimonio);
  return d;
}

// What a declaration shows, read in the program.
struct SLoQueSeVe {
  std::string nif;           // page 1's NIF box
  std::string trabajo;       // the work-income box (income tax)
  std::string resumen;       // the summary's text (a married couple's D-101), its first line the currency
};

class CaminoIntercambio : public e2e::CPasoDe<CaminoIntercambio> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() {
    return e2e::ConAlmacen({Simplificada(), Ordinaria(), Patrimonio()});
  }

 protected:
  std::filesystem::path FicheroRenta() { return C().Carpeta() / "declaraciones.ren"; }
  std::filesystem::path FicheroPatrimonio() { return C().Carpeta() / "declaraciones.pat"; }
  // The rows of the first installation.
  static std::map<std::string, e2e::SDeclaracionGuardada>& Filas() {
    static std::map<std::string, e2e::SDeclaracionGuardada> filas;
    return filas;
  }
  // What each declaration showed in the first installation.
  static std::map<std::string, SLoQueSeVe>& Vistas() {
    static std::map<std::string, SLoQueSeVe> vistas;
    return vistas;
  }
  // The index comes up at start; Esc leaves the program with no declaration open.
  ::testing::AssertionResult SinDeclaracionAbierta() {
    if (!C().VentanaDelante(titulos::kIndice, "the declaration index")) {
      return ::testing::AssertionFailure() << "no declaration index at start";
    }
    E().Tecla("Escape");
    if (!E().EsperarSinVentana(titulos::kIndice)) return ::testing::AssertionFailure() << "Esc left the index open";
    return C().PrincipalActiva();
  }

  // Opens declaration `clave` from the index (Ctrl+O, "Abrir declaración": its row chosen with the arrows, the rows
  // by name, and "&Seleccionar").
  ::testing::AssertionResult Abrir(const std::string& clave) {
    C().TraerPrincipal();
    E().Tecla("ctrl+o");
    if (!C().VentanaDelante(titulos::kIndice, "the declaration index")) {
      return ::testing::AssertionFailure() << "no index";
    }
    const int fila = clave == kOrdinaria ? 0 : (clave == kPatrimonio ? 1 : 2);
    E().Teclas({"Up", "Up", "Up"});
    for (int i = 0; i < fila; ++i) E().Tecla("Down");
    return C().AbrirDesdeIndice();
  }

  // The work-income dialog from page 2 of the open declaration (a digit typed into its box): each payer's holder, pay
  // and withholding; "&Aceptar"; Ctrl+G; the stored row holds the last payer's pay.
  ::testing::AssertionResult SalariosYGuardar(const std::string& clave,
                                               const std::vector<std::array<const char*, 3>>& pagadores) {
    if (auto en = C().IrAPagina(2); !en) return en;
    E().Escribir("3");
    if (!C().VentanaDelante(titulos::kTrabajo, "the work-income dialog")) {
      return ::testing::AssertionFailure() << "no dialog";
    }
    for (std::size_t i = 0; i < pagadores.size(); ++i) {
      if (i > 0 && !C().SiguientePagador()) return ::testing::AssertionFailure() << "no next payer";
      if (auto p = C().TeclearPagador(pagadores[i][0], pagadores[i][1], pagadores[i][2]); !p) return p;
    }
    E().Tecla("Tab");
    E().Tecla("alt+a");
    if (!E().EsperarSinVentana(titulos::kTrabajo)) return ::testing::AssertionFailure() << "the dialog stayed up";
    E().Tecla("ctrl+g");
    const double ultima = std::stod(pagadores.back()[1]);
    namespace d = e2e::declaracion;
    const std::size_t donde = d::kPagador + d::kAnchoPagador * (pagadores.size() - 1) + d::kPaga;
    std::string motivo;
    const auto fila = C().EsperarGuardada(
        clave, [&](const e2e::SDeclaracionGuardada& f) { return f.Importe(donde).value_or(0.0) == ultima; }, motivo);
    if (!fila) return ::testing::AssertionFailure() << "not saved: " << motivo;
    return ::testing::AssertionSuccess();
  }

  // Opens declaration `clave` and reads what it shows.
  ::testing::AssertionResult LeerLoQueSeVe(const std::string& clave, SLoQueSeVe& visto) {
    if (auto abierta = Abrir(clave); !abierta) return abierta;
    const bool patrimonio = clave == kPatrimonio;
    if (!patrimonio) {
      // The declarant shown ("&Declaración", "&Persona", "&Declarante"), on page 1.
      E().Teclas({"alt+d", "p", "d"});
      if (auto en = C().IrAPagina(1); !en) return en;
    }
    const int pagina1 = patrimonio ? 301 : (clave == kSimplificada ? 101 : 201);
    const auto fuente = C().Pagina(pagina1);
    if (!fuente) return ::testing::AssertionFailure() << "no page source " << pagina1;
    if (auto en = C().IrACasilla(pagina1, patrimonio ? fuente->NumeroDe("NIF") : fuente->NumeroDe("ZDNID")); !en) {
      return en << " (page 1's NIF)";
    }
    visto.nif = Recortado(C().TextoCasillaActiva().value_or("(nothing copied)"));
    if (patrimonio) return ::testing::AssertionSuccess();
    // The work-income box, where page 2 opens.
    if (auto en = C().IrAPagina(2); !en) return en;
    visto.trabajo = Recortado(C().TextoCasillaActiva().value_or("(nothing copied)"));
    if (clave != kSimplificada) return ::testing::AssertionSuccess();
    // "&Declaración", "&Resumen de resultados": the summary's text, its first line the currency.
    C().OrdenDelMenu("d", "r");
    if (!C().VentanaDelante(kResumen, "the summary of individual and joint filing")) {
      return ::testing::AssertionFailure() << "no summary";
    }
    const auto texto = C().TextoCompleto();
    E().Tecla("Escape");
    if (!E().EsperarSinVentana(kResumen)) return ::testing::AssertionFailure() << "the summary did not close";
    if (!texto) return ::testing::AssertionFailure() << "the summary gave nothing to the clipboard";
    visto.resumen = *texto;
    return ::testing::AssertionSuccess();
  }
};

TEST_F(CaminoIntercambio, LosSalariosSeTecleanYSeGuardan) {
  ASSERT_TRUE(SinDeclaracionAbierta());
  // The married couple's: the family unit shown ("&Declaración", "&Persona", "&Unidad familiar"), whose entries of
  // work income they are; a payer each.
  ASSERT_TRUE(Abrir(kSimplificada));
  E().Teclas({"alt+d", "p", "u"});
  ASSERT_TRUE(SalariosYGuardar(kSimplificada, {{"D", "3000000", "300000"}, {"C", "2000000", "150000"}}));
  ASSERT_TRUE(Abrir(kOrdinaria));
  ASSERT_TRUE(SalariosYGuardar(kOrdinaria, {{"D", "25000", "2500"}}));
  C().Alcanzado("salarios");
}

TEST_F(CaminoIntercambio, CadaDeclaracionMuestraLoSuyoAntesDeExportarse) {
  REQUIERE_PASO(C(), "salarios");
  for (const char* clave : {kSimplificada, kOrdinaria, kPatrimonio}) {
    SLoQueSeVe visto;
    ASSERT_TRUE(LeerLoQueSeVe(clave, visto)) << clave;
    Vistas()[clave] = visto;
  }
  // What the declarations hold, as they show it for the declarant (the active box in its editing form).
  EXPECT_EQ(Vistas()[kSimplificada].nif, kNif);
  EXPECT_EQ(Vistas()[kSimplificada].trabajo, "3000000");
  const std::string& resumen = Vistas()[kSimplificada].resumen;
  EXPECT_EQ(resumen.substr(0, resumen.find('\n')), "Importes en pesetas");
  EXPECT_EQ(Vistas()[kOrdinaria].nif, kNifOrdinaria);
  EXPECT_EQ(Vistas()[kOrdinaria].trabajo, "25000");
  EXPECT_EQ(Vistas()[kPatrimonio].nif, kNifPatrimonio);
  // Closed ("&Archivo", "&Cerrar"), so that the export offers its list as it is.
  C().OrdenDelMenu("a", "c");
  if (!HasFailure()) C().Alcanzado("vistas");
}

TEST_F(CaminoIntercambio, ExportarEscribeCadaDeclaracionConSuMoneda) {
  REQUIERE_PASO(C(), "vistas");
  std::string motivo;
  for (const char* clave : {kSimplificada, kOrdinaria, kPatrimonio}) {
    const auto fila = C().Programa().Declaracion(clave, &motivo);
    ASSERT_TRUE(fila) << motivo;
    Filas()[clave] = *fila;
  }
  // "&Archivo", "&Exportar...": income tax, both of its declarations ticked; then wealth tax, its only one.
  ASSERT_TRUE(C().Exportar(false, FicheroRenta(), 2));
  ASSERT_TRUE(C().Exportar(true, FicheroPatrimonio(), 1));

  // Each record: its name, its currency letter ('P' for the blank field of a declaration in pesetas, 'E' for
  // euros) and its data area, as stored.
  const auto registros = [&](const std::string& fichero, std::vector<const char*> claves) {
    std::size_t posicion = kCabeceraFichero;
    for (const char* clave : claves) {
      SCOPED_TRACE(clave);
      const e2e::SDeclaracionGuardada& fila = Filas()[clave];
      ASSERT_LE(posicion + kCabeceraDeclaracion + fila.datos.size(), fichero.size());
      EXPECT_EQ(fichero.substr(posicion, std::strlen(clave)), clave) << "the record's name";
      EXPECT_EQ(fichero[posicion + kMonedaCabecera], fila.moneda == "0" ? 'E' : 'P') << "the record's currency";
      EXPECT_TRUE(std::memcmp(fichero.data() + posicion + kCabeceraDeclaracion, fila.datos.data(), fila.datos.size()) ==
                  0)
          << "the data area in the file differs from the stored one";
      posicion += kCabeceraDeclaracion + fila.datos.size();
    }
    EXPECT_EQ(posicion, fichero.size());
  };
  // The list offers the declarations by name.
  registros(LeerFichero(FicheroRenta()), {kOrdinaria, kSimplificada});
  registros(LeerFichero(FicheroPatrimonio()), {kPatrimonio});
  if (!HasFailure()) C().Alcanzado("exportadas");
}

TEST_F(CaminoIntercambio, ImportarEnUnAlmacenVacioTraeCadaDeclaracionIgual) {
  REQUIERE_PASO(C(), "exportadas");
  ASSERT_TRUE(C().ArrancarOtraInstalacion("otra")) << "the second installation did not start";
  ASSERT_TRUE(SinDeclaracionAbierta());
  ASSERT_TRUE(C().Importar(FicheroRenta()));
  ASSERT_TRUE(C().Importar(FicheroPatrimonio()));
  for (const char* clave : {kSimplificada, kOrdinaria, kPatrimonio}) {
    SCOPED_TRACE(clave);
    std::string motivo;
    const auto fila = C().EsperarGuardada(clave, [](const e2e::SDeclaracionGuardada&) { return true; }, motivo);
    ASSERT_TRUE(fila) << motivo;
    const e2e::SDeclaracionGuardada& antes = Filas()[clave];
    EXPECT_EQ(fila->clave, antes.clave);
    EXPECT_EQ(fila->tipodec, antes.tipodec);
    EXPECT_EQ(fila->moneda, antes.moneda) << "the currency";
    EXPECT_EQ(fila->liqui311, antes.liqui311);
    EXPECT_TRUE(fila->datos == antes.datos) << "the imported data area differs from the exported one";
    // Not in the file: the language the declaration was last saved in, blank until it is saved again.
    EXPECT_EQ(fila->idioma, "");
  }
  if (!HasFailure()) C().Alcanzado("importadas");
}

TEST_F(CaminoIntercambio, CadaDeclaracionImportadaMuestraLoMismo) {
  REQUIERE_PASO(C(), "importadas");
  for (const char* clave : {kSimplificada, kOrdinaria, kPatrimonio}) {
    SCOPED_TRACE(clave);
    SLoQueSeVe visto;
    ASSERT_TRUE(LeerLoQueSeVe(clave, visto));
    EXPECT_EQ(visto.nif, Vistas()[clave].nif);
    EXPECT_EQ(visto.trabajo, Vistas()[clave].trabajo);
    EXPECT_EQ(visto.resumen, Vistas()[clave].resumen);
  }
}

}  // namespace

}  // namespace prueba_camino_intercambio
