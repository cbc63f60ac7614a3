// The road of a single filer with income imputed by an entity, as a person takes it: a new declaration switched to
// the ordinary form, the declarant typed on page 1, a salary entered in the work-income dialog (page 2), and on page
// 7 an entity under the fiscal transparency regime with its option and the base it imputes; Ctrl+G stores the whole
// base as the declarant's imputed income (box 048); the check with no error, the print on official paper, the
// Internet file, Ctrl+G, close and reopen, and Ctrl+Q. Every outcome is read from data: the boxes' texts through the
// clipboard, the stored declaration and findings through the table tool, the PDF through pdftotext and the bar-code
// reader, the Internet file as written.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "ImpresoOficial.h"
#include "framework/DocumentoServicios.h"
#include "ximardol.h"

namespace prueba_camino_imputacion {

namespace {

using e2e::Digitos;
using e2e::kNif;
using e2e::Recortado;
namespace declaracion = e2e::declaracion;
using declaracion::kCuotaTrasDeducciones;
using declaracion::kResultado;

constexpr const char* kClave = "IMPUTACION E2E";
const e2e::SIdentificacion kDeclarante{"28", "618", kNif, "GOMEZ", "SANZ", "LUIS"};

constexpr double kSalario = 3000000.0;
constexpr double kRetencion = 450000.0;
// The entity: its tax number, option 2 (the declarant: option 1, both spouses, is refused), the base it imputes to
// the declarant.
constexpr const char* kNifEntidad = "A12345674";
constexpr double kBaseEntidad = 5000.0;

// What the 1999 law gives this single filer under 65, worked out by hand (Ley 40/1998; the general scale of art. 50
// as irpf.es gives it):
//   net work income 3,000,000 reduced by 375,000 (art. 18.2, docs/CALC.md): 2,625,000;
//   the base the entity imputes goes whole into the general taxable base of its member (the fiscal transparency
//   regime): 2,625,000 + 5,000 = 2,630,000; less the personal minimum of 550,000 (art. 40): 2,080,000;
//   the state scale (art. 50): 90,000 + 1,480,000 x 20.17 % = 388,516; the regional one (the library's: 18,000 at
//   600,000, then 3.83 %): 18,000 + 1,480,000 x 3.83 % = 74,684; 463,200 of quota; less the 450,000 withheld:
//   13,200 to pay.
constexpr double kCuotaLey = 388516.0 + 74684.0;
constexpr double kResultadoLey = kCuotaLey - kRetencion;

constexpr int kPagina7 = 207;
constexpr int kCasillaNifEntidad = 9;
constexpr int kCasillaBaseEntidad = 12;

// Where the outcomes lie: the first entity row of section E2 (its tax number, its option) and the imputed income of
// the section by member (box 048: the total, the declarant, ...).
using declaracion::kBaseImputadaE2;
using declaracion::kFilaEntidad;
using declaracion::kOpcionEntidad;

class CaminoImputacion : public e2e::CPasoDe<CaminoImputacion> {};

TEST_F(CaminoImputacion, UnaDeclaracionNuevaPasaAlFormularioOrdinario) {
  ASSERT_TRUE(e2e::NuevaOrdinariaDeclaranteSolo(C(), kClave, "12"));
  C().Alcanzado("ordinaria");
}

TEST_F(CaminoImputacion, ElDeclaranteSeTecleaEnLaPagina1) {
  REQUIERE_PASO(C(), "ordinaria");
  ASSERT_TRUE(C().TeclearIdentificacion(kClave, e2e::kPagina1Ordinaria, kDeclarante));
  C().Alcanzado("declarante");
}

TEST_F(CaminoImputacion, ElSalarioEntraPorElDialogoDelTrabajo) {
  REQUIERE_PASO(C(), "declarante");
  ASSERT_TRUE(C().IrAPagina(2));
  ASSERT_TRUE(C().TeclearTrabajoDelDeclarante("3000000", "450000"));
  C().Alcanzado("salario");
}

// The entity's row on page 7 (kind 2; option 1, both spouses, refused with OPCE001 for a single filer; option 2, its
// question answered), its base typed; Ctrl+G stores the row with the declarant's option and the whole base as the
// declarant's imputed income (box 048), and the result is the library's.
TEST_F(CaminoImputacion, LaEntidadDeLaPagina7ImputaSuBaseAlDeclarante) {
  REQUIERE_PASO(C(), "salario");
  ASSERT_TRUE(e2e::TeclearEntidadImputada(C(), kNifEntidad, "2", "5000", "1"));
  E().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave,
      [](const e2e::SDeclaracionGuardada& f) { return f.Importe(kBaseImputadaE2 + 8).value_or(0.0) == kBaseEntidad; },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->Texto(kFilaEntidad, 9), kNifEntidad);
  EXPECT_EQ(fila->datos[kOpcionEntidad], marco::kSujetoDeclarante) << "the option typed was not stored";
  EXPECT_EQ(fila->Importe(kBaseImputadaE2 + 8), kBaseEntidad) << "the declarant's imputed income (box 048)";
  EXPECT_EQ(fila->Importe(kBaseImputadaE2), kBaseEntidad) << "the family unit's imputed income";
  EXPECT_TRUE(declaracion::CifrasDeLaBiblioteca(*fila, {kCuotaTrasDeducciones, kResultado}));
  // The payment page was never opened: the way of paying and the amount paid (box 702) are stored all the same.
  EXPECT_TRUE(declaracion::IngresoDeLaTotalidadGuardado(*fila));
  if (!HasFailure()) C().Alcanzado("imputada");
  EXPECT_EQ(fila->Importe(kCuotaTrasDeducciones), kCuotaLey) << "not the quota of the law's scales";
  EXPECT_EQ(fila->Importe(kResultado), kResultadoLey) << "not the result of the law's scales";
}

TEST_F(CaminoImputacion, ElEstadoDeLaDeclaracionNoDaNingunError) {
  REQUIERE_PASO(C(), "imputada");
  ASSERT_TRUE(C().EstadoSinErrores(kClave));
  C().Alcanzado("sin errores");
}

TEST_F(CaminoImputacion, ElPdfImpresoMuestraLaImputacionElNombreYSuCodigoDeBarras) {
  REQUIERE_PASO(C(), "sin errores");
  const std::filesystem::path pdf = C().Carpeta() / "imputacion.pdf";
  C().TraerPrincipal();
  ASSERT_TRUE(C().ImprimirDeclaracionEnPdf(pdf));
  const auto hojas = e2e::RevisarHojasRenta(pdf, kNif, kDeclarante.Linea(), C().Carpeta() / "pagina1.png");
  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  bool vistaEntidad = false;
  for (const std::string& texto : hojas.textos) {
    if (texto.find(kNifEntidad) != std::string::npos) {
      vistaEntidad = true;
      EXPECT_TRUE(e2e::MuestraImporte(texto, e2e::ImporteComoSeVe(kBaseEntidad)))
          << "the sheet of the entity does not show its base:\n" << texto;
    }
  }
  EXPECT_TRUE(vistaEntidad) << "no printed sheet shows the entity " << kNifEntidad;
  EXPECT_TRUE(e2e::HojasMuestranElResultado(hojas.textos, fila->Importe(kResultado).value_or(0.0)));
  EXPECT_TRUE(e2e::HojasDePagoMuestranElIngreso(hojas.textos, fila->Importe(kResultado).value_or(0.0)));
  ASSERT_TRUE(hojas.registro);
  C().Alcanzado("impresa");
}

TEST_F(CaminoImputacion, ElMenuGeneraElFicheroParaInternet) {
  REQUIERE_PASO(C(), "sin errores");
  std::string texto;
  ASSERT_TRUE(C().GenerarFicheroInternet("KVXINET", "10001 ", texto));
  // Page 7's line carries the entity, its tax number and its base at their places.
  const auto linea = e2e::LineaInternet(texto, "10007 ");
  ASSERT_TRUE(linea) << "no line of page 7";
  const auto pagina = C().Pagina(kPagina7);
  ASSERT_TRUE(pagina);
  EXPECT_EQ(pagina->CampoEnLinea(kCasillaNifEntidad, *linea), kNifEntidad) << *linea;
  const std::string base = Digitos(pagina->CampoEnLinea(kCasillaBaseEntidad, *linea));
  EXPECT_EQ(base.empty() ? -1.0 : std::stod(base), kBaseEntidad)
      << "the base's field: " << pagina->CampoEnLinea(kCasillaBaseEntidad, *linea);
}

TEST_F(CaminoImputacion, TrasImprimirSeGuardaSeCierraYSeLeeIgual) {
  REQUIERE_PASO(C(), "impresa");
  std::string motivo;
  const auto antes = C().GuardarCerrarYAbrir(kClave, motivo);
  ASSERT_TRUE(antes) << motivo;
  ASSERT_TRUE(C().IrAPagina(7));
  ASSERT_TRUE(C().IrACasilla(kPagina7, kCasillaNifEntidad));
  EXPECT_TRUE(C().CasillaActivaMuestra(kNifEntidad, "the entity's tax number", Recortado));
  ASSERT_TRUE(C().TabularEntre(kPagina7, kCasillaNifEntidad, kCasillaBaseEntidad));
  EXPECT_TRUE(C().CasillaActivaMuestra("5000", "the entity's base", Digitos));
  EXPECT_TRUE(C().GuardadaComoAntes(kClave, *antes));
  EXPECT_EQ(antes->Importe(kBaseImputadaE2 + 8), kBaseEntidad);
  EXPECT_EQ(antes->Importe(kResultado), kResultadoLey);
  EXPECT_TRUE(C().EstadoSinErrores(kClave));
}

TEST_F(CaminoImputacion, CtrlQTerminaElProcesoEnCincoSegundos) {
  ASSERT_TRUE(C().Programa().Vivo()) << "the program is not running any more";
  EXPECT_TRUE(C().SalirConCtrlQ());
}

}  // namespace

}  // namespace prueba_camino_imputacion
