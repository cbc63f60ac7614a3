// The exchange road: declarations stored in one installation are exported to exchange files ("*.ren" for a D-101 and
// a D-100, "*.pat" for a D-714) and imported into another installation's empty store, where each arrives as the
// same declaration: every field of its row that the file carries equal (name, type, currency, liqui311, the data
// area), the interface language blank (docs/INTERCAMBIO.md). The D-101 is a married couple's in pesetas (its
// currency field blank, as the program makes a declaration), the D-100 one in euros ("0"). The declarations are put
// in the first store with the table tool, so that this road stands on its own; the files are read as bytes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <string>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "framework/DocumentoServicios.h"
#include "income/IdentificacionComun.h"
#include "wealth/CamposPatrimonio.h"
#include "ximardol.h"

namespace {

using e2e::CCamino;
using e2e::kNif;
using e2e::LeerFichero;
namespace titulos = e2e::titulos;

constexpr const char* kSimplificada = "INTERCAMBIO RENTA E2E";
constexpr const char* kOrdinaria = "INTERCAMBIO ORDINARIA E2E";
constexpr const char* kPatrimonio = "INTERCAMBIO PATRIMONIO E2E";
constexpr const char* kNifOrdinaria = "00000000T";
constexpr const char* kNifPatrimonio = "00000001R";
constexpr std::size_t kCabeceraFichero = 16;  // version (11) and count (5)
constexpr std::size_t kCabeceraDeclaracion = 68;
constexpr std::size_t kMonedaCabecera = 62;
constexpr const char* kTituloImportacion = "^Importaci.{1,2}n de declaraciones";
constexpr const char* kTituloFicheroImportar = "^Importar$";

// The family block (married) and the years of birth of each person; the second payer row of work income.
constexpr std::size_t kFamilia = offsetof(DatosRenta, DatosFamilia);
constexpr std::size_t kAnios = offsetof(DatosRenta, Identificacion) + renta::kDespAnoNacimiento;
constexpr std::size_t AnioDe(int sujeto) { return kAnios + 4 * static_cast<std::size_t>(sujeto - 1); }
constexpr std::size_t kSegundoPagador = e2e::declaracion::kPagador + 104;
constexpr std::size_t kNifPatrimonioArea =
    offsetof(DatosPatrimonio, PatDatosPersonales) + patrimonio::personales::Nif.desplazamiento;

// A married couple's D-101 in pesetas: each spouse a salary (the declarant's in the first payer row, the spouse's in
// the second), and four characters of liqui311.
e2e::SDeclaracionGuardada Simplificada() {
  auto d = e2e::SDeclaracionGuardada::Nueva(kSimplificada, 1, sizeof(DatosRenta));
  e2e::declaracion::PonerDeclarante(d);
  e2e::declaracion::PonerSalario(d, 3000000.0, 300000.0);
  d.datos[kSegundoPagador] = static_cast<unsigned char>(marco::kSujetoConyuge);
  d.PonerImporte(kSegundoPagador + 8, 2000000.0);
  d.datos[kFamilia] = 1;  // married
  d.PonerTexto(kFamilia + 4, "19601962");
  d.PonerTexto(AnioDe(marco::kSujetoDeclarante), "1960");
  d.PonerTexto(AnioDe(marco::kSujetoConyuge), "1962");
  d.liqui311 = "0311";
  return d;
}

// A D-100 in euros: its declarant a salary.
e2e::SDeclaracionGuardada Ordinaria() {
  auto d = e2e::SDeclaracionGuardada::Nueva(kOrdinaria, 2, sizeof(DatosRenta));
  e2e::declaracion::PonerDeclarante(d, kNifOrdinaria);
  e2e::declaracion::PonerSalario(d, 25000.0);
  d.moneda = "0";
  return d;
}

// A D-714 with its declarant's NIF.
e2e::SDeclaracionGuardada Patrimonio() {
  auto d = e2e::SDeclaracionGuardada::Nueva(kPatrimonio, 3, sizeof(DatosPatrimonio));
  d.PonerTexto(kNifPatrimonioArea, kNifPatrimonio);
  return d;
}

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
  // The index comes up at start; Esc leaves the program with no declaration open.
  ::testing::AssertionResult SinDeclaracionAbierta() {
    if (!C().VentanaDelante(titulos::kIndice, "the declaration index")) {
      return ::testing::AssertionFailure() << "no declaration index at start";
    }
    E().Tecla("Escape");
    if (!E().EsperarSinVentana(titulos::kIndice)) return ::testing::AssertionFailure() << "Esc left the index open";
    return C().PrincipalActiva();
  }

  // "&Archivo", "I&mportar...": the file, then the declarations in it (every one comes ticked), Enter; the notice
  // after it closed.
  ::testing::AssertionResult Importar(const std::filesystem::path& fichero) {
    C().OrdenDelMenu("a", "m");
    if (auto elegido = C().ElegirFichero(kTituloFicheroImportar, fichero, "the open dialog \"Importar\""); !elegido) {
      return elegido;
    }
    if (!C().VentanaDelante(kTituloImportacion, "the choice of declarations to import")) {
      return ::testing::AssertionFailure() << "no choice of declarations to import from " << fichero;
    }
    E().Tecla("Return");
    if (!E().EsperarSinVentana(kTituloImportacion)) return ::testing::AssertionFailure() << "the choice stayed up";
    C().CerrarAviso();
    return ::testing::AssertionSuccess();
  }
};

TEST_F(CaminoIntercambio, ExportarEscribeCadaDeclaracionConSuMoneda) {
  ASSERT_TRUE(SinDeclaracionAbierta());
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
  ASSERT_TRUE(Importar(FicheroRenta()));
  ASSERT_TRUE(Importar(FicheroPatrimonio()));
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

}  // namespace
