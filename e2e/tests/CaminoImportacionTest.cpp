// The road of an exchange file nobody should trust: a "*.ren" file written by hand with five D-100 declarations of a
// declarant filing alone, each with its entries and with figures the program would never have stored, is imported
// into an empty store as it stands, and each declaration is opened, checked and sent to print as a person would:
//   - an entity of page 7 imputing 1e300 (the file's box 048 says 500,000): the check's error IMPT05 leads to the
//     entity's amount, printing on official paper does not go ahead; the amount typed anew there, it prints;
//   - an entity imputing its base to the spouse (option 3) the declarant does not have: OPCE001, no paper;
//   - a compensation of box 311 (its entry of 500,000) above the balances of earlier years (100,000): SALDO01, no
//     paper;
//   - an entity kept as earlier builds kept it, its person apart from its option (a child, 4, at byte 10): OPCE005,
//     whose text says the page no longer takes that person, no paper;
//   - an entity of 300,000 whose file says 500,000 for box 048 and 900,000 for box 311 (no entry behind it): it opens
//     with the library's figures and counts as changed (the question comes when another is opened, "No" keeps the
//     row as the file had it), prints the library's figures, and once saved (printing saves first) opens unchanged.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "ImpresoOficial.h"
#include "framework/DocumentoServicios.h"
#include "ximardol.h"
#include "ximardol/Bloques.h"

namespace prueba_camino_importacion {
namespace {

using e2e::kNif;
namespace declaracion = e2e::declaracion;
namespace titulos = e2e::titulos;

constexpr const char* kEnorme = "IMPORTE ENORME E2E";
constexpr const char* kConyuge = "OPCION DEL CONYUGE E2E";
constexpr const char* kSaldos = "COMPENSACION E2E";
constexpr const char* kHijo = "ENTIDAD DEL HIJO E2E";
constexpr const char* kAjenos = "CIFRAS AJENAS E2E";

// The exchange file's layout (docs/INTERCAMBIO.md): the version (11 bytes), the count (5), then each declaration as a
// 68-byte header (its name, 50 characters blank-padded, and two zeros; its type, little-endian, at 52; its currency
// letter at 62; liqui311 at 64) followed by its data area.
constexpr std::size_t kCabeceraDeclaracion = 68;
constexpr std::size_t kTipoCabecera = 52;
constexpr std::size_t kMonedaCabecera = 62;
constexpr std::size_t kLiqui311Cabecera = 64;

// Where the outcomes lie: the first entity row (kind at +9, option a 4-byte number at +10, amount at +16), box 048
// (the imputed income of the section: the total, then the declarant), box 311 (the compensation of the special base as
// the calculation applies it, and its two entries: holder and amount), the gains of the special part of section F1's
// first row, the balances of earlier years of page 10 (holder, then the balances).
using declaracion::kBaseImputadaE2;
using declaracion::kFilaEntidad;
constexpr std::size_t kClaseEntidad = kFilaEntidad + 9;
constexpr std::size_t kImporteEntidad = kFilaEntidad + 16;
constexpr std::size_t kCompensacion = ximardol::EnArea(ximardol::BaseImponible::DeduccionBaseEspecial);
constexpr std::size_t kTitularCompensacion = ximardol::EnArea(ximardol::BaseImponible::CodigoDeduccionBaseEspecial, 0);
constexpr std::size_t kImporteCompensacion = ximardol::EnArea(ximardol::BaseImponible::ImporteDeduccionBaseEspecial, 0);
constexpr std::size_t kMiembroF1 = ximardol::EnArea(ximardol::ApartadoF1::FilaMiembro, 0);
constexpr std::size_t kGananciaEspecialF1 = ximardol::EnArea(ximardol::ApartadoF1::FilaGananciaGrupo2, 0);
constexpr std::size_t kTitularSaldos = ximardol::EnArea(ximardol::ApartadoF4::CodigoMiembroSaldos);
constexpr std::size_t kSaldoAnterior = ximardol::EnArea(ximardol::ApartadoF4::SaldosAnteriores, 0);

// A D-100 in pesetas of the roads' declarant, ready to file but for what each case puts in: offices, the data the
// check asks for, a salary and its withholding.
e2e::SDeclaracionGuardada Ordinaria(const char* clave) {
  auto d = e2e::SDeclaracionGuardada::Nueva(clave, marco::kTipoDecOrdinaria, sizeof(DatosRenta));
  declaracion::PonerOficinas(d, "28MADRID", "280MADRID CENTRO");
  declaracion::PonerDeclarante(d, kNif);
  declaracion::PonerDatosComprobados(d);
  declaracion::PonerSalario(d, 3000000.0, 450000.0);
  return d;
}

// The first entity of page 7: its tax number, kind 1, the option (4 bytes at +10) and the amount it imputes.
void Entidad(e2e::SDeclaracionGuardada& d, std::int32_t opcion, double importe) {
  d.PonerTexto(kFilaEntidad, "A12345674");
  d.datos[kClaseEntidad] = '1';
  std::memcpy(d.datos.data() + declaracion::kOpcionEntidad, &opcion, sizeof opcion);
  d.PonerImporte(kImporteEntidad, importe);
}

// An amount of the family unit's and the declarant's slots of a per-person figure.
void DosPlazas(e2e::SDeclaracionGuardada& d, std::size_t lugar, double importe) {
  d.PonerImporte(lugar, importe);
  d.PonerImporte(lugar + sizeof(double), importe);
}

std::vector<e2e::SDeclaracionGuardada> Declaraciones() {
  std::vector<e2e::SDeclaracionGuardada> r;
  auto enorme = Ordinaria(kEnorme);
  Entidad(enorme, marco::kSujetoDeclarante, 1e300);
  DosPlazas(enorme, kBaseImputadaE2, 500000.0);
  r.push_back(enorme);
  auto conyuge = Ordinaria(kConyuge);
  Entidad(conyuge, marco::kSujetoConyuge, 5000.0);
  r.push_back(conyuge);
  auto saldos = Ordinaria(kSaldos);
  saldos.datos[kMiembroF1] = static_cast<std::uint8_t>(marco::kSujetoDeclarante);
  saldos.PonerImporte(kGananciaEspecialF1, 2000000.0);
  saldos.datos[kTitularSaldos] = static_cast<std::uint8_t>(marco::kSujetoDeclarante);
  saldos.PonerImporte(kSaldoAnterior, 100000.0);
  saldos.datos[kTitularCompensacion] = static_cast<std::uint8_t>(marco::kSujetoDeclarante);
  saldos.PonerImporte(kImporteCompensacion, 500000.0);
  r.push_back(saldos);
  // Kept as earlier builds kept it: the person at byte 10 (the first child), the option typed at 12 (the declarant).
  auto hijo = Ordinaria(kHijo);
  Entidad(hijo, 0, 5000.0);
  hijo.datos[declaracion::kOpcionEntidad] = static_cast<std::uint8_t>(marco::kSujetoHijo1);
  const std::int32_t apartada = marco::kSujetoDeclarante;
  std::memcpy(hijo.datos.data() + declaracion::kOpcionEntidad + 2, &apartada, sizeof apartada);
  r.push_back(hijo);
  auto ajenos = Ordinaria(kAjenos);
  Entidad(ajenos, marco::kSujetoDeclarante, 300000.0);
  DosPlazas(ajenos, kBaseImputadaE2, 500000.0);
  DosPlazas(ajenos, kCompensacion, 900000.0);
  r.push_back(ajenos);
  return r;
}

// The exchange file of `declaraciones`, byte by byte as docs/INTERCAMBIO.md lays it out, in pesetas.
std::string FicheroIntercambio(const std::vector<e2e::SDeclaracionGuardada>& declaraciones) {
  std::string fichero = "1999.1.0   ";
  std::string cuenta = std::to_string(declaraciones.size());
  cuenta += '\0';
  cuenta.resize(5, ' ');
  fichero += cuenta;
  for (const e2e::SDeclaracionGuardada& d : declaraciones) {
    std::string cabecera(kCabeceraDeclaracion, '\0');
    std::string nombre = d.clave;
    nombre.resize(50, ' ');
    cabecera.replace(0, nombre.size(), nombre);
    const auto tipo = static_cast<std::uint32_t>(d.tipodec);
    for (std::size_t i = 0; i < 4; ++i) cabecera[kTipoCabecera + i] = static_cast<char>((tipo >> (8 * i)) & 0xFF);
    cabecera[kMonedaCabecera] = 'P';
    cabecera.replace(kLiqui311Cabecera, 4, "    ");
    fichero += cabecera;
    fichero.append(reinterpret_cast<const char*>(d.datos.data()), d.datos.size());
  }
  return fichero;
}

// A declaration's name as a file name of the road's captures.
std::string Captura(const std::string& clave, const std::string& que) {
  std::string nombre = que + "_" + clave;
  for (char& c : nombre) {
    if (c == ' ') c = '_';
  }
  return nombre + ".png";
}

class CaminoImportacion : public e2e::CPasoDe<CaminoImportacion> {
 protected:
  // Opens declaration `clave` from the index (Ctrl+O). With `pregunta`, the open declaration counts as changed: the
  // question about saving it comes first (captured), and is answered "No"; without, the index comes at once.
  ::testing::AssertionResult Abrir(const std::string& clave, bool pregunta) {
    C().TraerPrincipal();
    const auto principal = E().VentanaActiva();
    E().Tecla("ctrl+o");
    if (pregunta) {
      const bool vino = e2e::EsperarHasta(
          [&] {
            const auto activa = E().VentanaActiva();
            return activa && principal && activa->id != principal->id &&
                   !std::regex_search(activa->titulo, std::regex(titulos::kIndice));
          },
          std::chrono::seconds(10));
      if (!vino) return ::testing::AssertionFailure() << "no question about the changed declaration";
      E().Capturar(C().Carpeta() / Captura(clave, "pregunta"));
      E().Tecla("alt+n");
    }
    if (auto abierta = C().AbrirDesdeIndice(clave); !abierta) return abierta << " (" << clave << ")";
    return ::testing::AssertionSuccess();
  }

  // "&Declaración", "&Estado de la Declaración": the errors the check stores for `clave` (as e2e::Errores gives them,
  // waited for until they are `esperado`); a notice the check brings first is closed with Enter; the list closed with
  // Escape.
  std::string ErroresDelEstado(const std::string& clave, const std::string& esperado) {
    C().TraerPrincipal();
    const auto principal = E().VentanaActiva();
    C().OrdenDelMenu("d", "e");
    const bool lista = e2e::EsperarHasta(
        [&] {
          const auto activa = E().VentanaActiva();
          if (!activa || !principal || activa->id == principal->id) return false;
          if (std::regex_search(activa->titulo, std::regex(titulos::kHallazgos))) return true;
          E().Capturar(C().Carpeta() / Captura(clave, "aviso_del_estado"));
          E().Tecla("Return");
          return false;
        },
        std::chrono::seconds(20), std::chrono::milliseconds(300));
    if (!lista) return "(no findings list)";
    std::string motivo;
    const auto hallazgos = C().EsperarHallazgos(
        clave, [&](const auto& h) { return e2e::Errores(h) == esperado; }, motivo);
    E().Capturar(C().Carpeta() / Captura(clave, "hallazgos"));
    E().Tecla("Escape");
    E().EsperarSinVentana(titulos::kHallazgos);
    if (!motivo.empty()) return "(" + motivo + ")";
    return e2e::Errores(hallazgos);
  }

  // Ctrl+P: the error keeps the print dialog closed, and no PDF is written.
  ::testing::AssertionResult NoSeImprime(const std::string& nombrePdf) {
    bool cerradaPorErrores = false;
    C().TraerPrincipal();
    const std::filesystem::path pdf = C().Carpeta() / nombrePdf;
    if (C().ImprimirDeclaracionEnPdf(pdf, &cerradaPorErrores)) {
      return ::testing::AssertionFailure() << "printed on official paper";
    }
    if (!cerradaPorErrores) return ::testing::AssertionFailure() << "the print failed, but not for the error";
    if (std::filesystem::exists(pdf)) return ::testing::AssertionFailure() << "a PDF was written";
    return ::testing::AssertionSuccess();
  }

  // Every printed sheet's text of the PDF `pdf` of the roads' declarant (its copies, name line and bar code checked).
  std::vector<std::string> Hojas(const std::filesystem::path& pdf) {
    const auto hojas = e2e::RevisarHojasRenta(pdf, kNif, e2e::LineaNombre("PEREZ", "", "JUAN"),
                                              C().Carpeta() / (pdf.stem().string() + "_pagina1.png"));
    return hojas.textos;
  }
};

TEST_F(CaminoImportacion, ElFicheroSeImportaComoVieneEnUnAlmacenVacio) {
  ASSERT_TRUE(C().VentanaDelante(titulos::kIndice, "the declaration index"));
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kIndice));
  const std::vector<e2e::SDeclaracionGuardada> declaraciones = Declaraciones();
  const std::filesystem::path fichero = C().Carpeta() / "desconfiado.ren";
  {
    std::ofstream f(fichero, std::ios::binary);
    f << FicheroIntercambio(declaraciones);
  }
  ASSERT_TRUE(C().Importar(fichero));
  for (const e2e::SDeclaracionGuardada& d : declaraciones) {
    SCOPED_TRACE(d.clave);
    std::string motivo;
    const auto fila = C().EsperarGuardada(d.clave, [](const auto&) { return true; }, motivo);
    ASSERT_TRUE(fila) << motivo;
    EXPECT_EQ(fila->tipodec, marco::kTipoDecOrdinaria);
    EXPECT_TRUE(fila->datos == d.datos) << "the import changed the data area";
  }
  C().Alcanzado("importadas");
}

TEST_F(CaminoImportacion, UnImporteQueNoCabeEsUnErrorEnSuCasillaYNoLlegaAlPapel) {
  REQUIERE_PASO(C(), "importadas");
  ASSERT_TRUE(Abrir(kEnorme, false));
  C().CerrarAviso();
  EXPECT_EQ(ErroresDelEstado(kEnorme, " IMPT05 (7, 11)"), " IMPT05 (7, 11)") << "the entity's amount";
  EXPECT_TRUE(NoSeImprime("enorme.pdf"));
  // The list leads to the entity's amount: typed anew there, the declaration prints.
  ASSERT_TRUE(C().EstadoDeLaDeclaracion());
  ASSERT_TRUE(C().IrAlPrimerHallazgo());
  C().CerrarAviso();
  E().Teclas({"Home", "shift+End"});
  E().Escribir("5000");
  E().Tecla("Tab");
  C().CerrarAviso();
  EXPECT_TRUE(C().EstadoSinErrores(kEnorme));
  const std::filesystem::path pdf = C().Carpeta() / "enorme_corregido.pdf";
  C().TraerPrincipal();
  ASSERT_TRUE(C().ImprimirDeclaracionEnPdf(pdf));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kEnorme, [](const auto& f) { return f.Importe(kImporteEntidad).value_or(0.0) == 5000.0; }, motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->Importe(kBaseImputadaE2 + sizeof(double)), 5000.0) << "box 048";
  bool vistaEntidad = false;
  for (const std::string& texto : Hojas(pdf)) {
    EXPECT_EQ(texto.find("###"), std::string::npos) << "a sheet prints ###:\n" << texto;
    if (texto.find("A12345674") != std::string::npos) {
      vistaEntidad = true;
      EXPECT_TRUE(e2e::MuestraImporte(texto, e2e::ImporteComoSeVe(5000.0))) << texto;
    }
  }
  EXPECT_TRUE(vistaEntidad) << "no sheet prints the entity";
  C().Alcanzado("enorme");
}

// Ctrl+P saves the declaration before its check: each declaration left after a print refused is stored as the program
// stores it, and the next opens with no question.
TEST_F(CaminoImportacion, UnaOpcionDelConyugeQueNoHayNoLlegaAlPapel) {
  REQUIERE_PASO(C(), "enorme");
  ASSERT_TRUE(Abrir(kConyuge, false));
  EXPECT_EQ(ErroresDelEstado(kConyuge, " OPCE001 (7, 10)"), " OPCE001 (7, 10)");
  EXPECT_TRUE(NoSeImprime("conyuge.pdf"));
  C().Alcanzado("conyuge");
}

TEST_F(CaminoImportacion, UnaCompensacionPorEncimaDeLosSaldosNoLlegaAlPapel) {
  REQUIERE_PASO(C(), "conyuge");
  ASSERT_TRUE(Abrir(kSaldos, false));
  EXPECT_EQ(ErroresDelEstado(kSaldos, " SALDO01 (10, 14)"), " SALDO01 (10, 14)");
  EXPECT_TRUE(NoSeImprime("saldos.pdf"));
  C().Alcanzado("saldos");
}

TEST_F(CaminoImportacion, UnaEntidadDeUnHijoDiceQueLaPaginaYaNoLoAdmite) {
  REQUIERE_PASO(C(), "saldos");
  ASSERT_TRUE(Abrir(kHijo, false));
  EXPECT_EQ(ErroresDelEstado(kHijo, " OPCE005 (7, 10)"), " OPCE005 (7, 10)");
  EXPECT_TRUE(NoSeImprime("hijo.pdf"));
  C().Alcanzado("hijo");
}

TEST_F(CaminoImportacion, LasCifrasQueNoSiguenDeLasEntradasSeRecalculanAlAbrirYSeImprimen) {
  REQUIERE_PASO(C(), "hijo");
  ASSERT_TRUE(Abrir(kAjenos, false));
  // Recalculated as it opened, it counts as changed: opening it again the question comes, and "No" keeps the row as
  // the file had it.
  ASSERT_TRUE(Abrir(kAjenos, true));
  std::string motivo;
  const auto comoVino = C().Programa().Declaracion(kAjenos, &motivo);
  ASSERT_TRUE(comoVino) << motivo;
  EXPECT_EQ(comoVino->Importe(kBaseImputadaE2 + sizeof(double)), 500000.0) << "\"No\" saved the declaration";
  EXPECT_EQ(comoVino->Importe(kCompensacion + sizeof(double)), 900000.0) << "\"No\" saved the declaration";
  EXPECT_TRUE(C().EstadoSinErrores(kAjenos));
  const std::filesystem::path pdf = C().Carpeta() / "ajenos.pdf";
  C().TraerPrincipal();
  ASSERT_TRUE(C().ImprimirDeclaracionEnPdf(pdf));
  bool vistaEntidad = false;
  for (const std::string& texto : Hojas(pdf)) {
    EXPECT_FALSE(e2e::MuestraImporte(texto, e2e::ImporteComoSeVe(500000.0))) << "the file's box 048 printed:\n" << texto;
    EXPECT_FALSE(e2e::MuestraImporte(texto, e2e::ImporteComoSeVe(900000.0))) << "the file's box 311 printed:\n" << texto;
    if (texto.find("A12345674") != std::string::npos) {
      vistaEntidad = true;
      EXPECT_TRUE(e2e::MuestraImporte(texto, e2e::ImporteComoSeVe(300000.0))) << texto;
    }
  }
  EXPECT_TRUE(vistaEntidad) << "no sheet prints the entity";
  // Printing saved it with the library's figures; opened again it is unchanged: no question when the next opens.
  const auto guardada = C().EsperarGuardada(
      kAjenos, [](const auto& f) { return f.Importe(kBaseImputadaE2 + sizeof(double)).value_or(0.0) == 300000.0; },
      motivo);
  ASSERT_TRUE(guardada) << motivo;
  EXPECT_TRUE(declaracion::CifrasDeLaBiblioteca(*guardada, {kBaseImputadaE2, kBaseImputadaE2 + sizeof(double),
                                                            kCompensacion, kCompensacion + sizeof(double)}));
  EXPECT_EQ(guardada->Importe(kCompensacion + sizeof(double)), 0.0) << "box 311 without an entry";
  ASSERT_TRUE(Abrir(kAjenos, false));
  ASSERT_TRUE(Abrir(kConyuge, false)) << "the declaration saved and opened again counted as changed";
  // A declaration the check stopped was saved as Ctrl+P saves first: it opens unchanged too (Ctrl+Q asks nothing).
  C().Alcanzado("ajenos");
}

TEST_F(CaminoImportacion, CtrlQTerminaElProcesoEnCincoSegundos) {
  ASSERT_TRUE(C().Programa().Vivo()) << "the program is not running any more";
  EXPECT_TRUE(C().SalirConCtrlQ());
}

}  // namespace

}  // namespace prueba_camino_importacion
