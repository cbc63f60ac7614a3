// The main road of the income tax, as a person takes it: a new declaration, the personal data wizard, the NIF typed
// on the first page, a salary entered through the work-income dialog, Ctrl+G, close and reopen, print to a PDF file,
// quit. Every outcome is read from data: the box's own text through the clipboard, the stored declaration through
// the table tool, the PDF through pdfinfo and the bar-code reader, the process list.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "ImpresoOficial.h"
#include "framework/DocumentoServicios.h"
#include "output/RegistroRenta.h"
#include "output/RegistroRentaCampos.h"
#include "ximardol.h"

namespace prueba_camino_renta {

namespace {

using namespace std::chrono_literals;
using e2e::CCamino;
using e2e::kNif;
using e2e::Digitos;
using e2e::Recortado;
namespace titulos = e2e::titulos;
namespace declaracion = e2e::declaracion;
using declaracion::kCuotaTrasDeducciones;
using declaracion::kResultado;
using declaracion::kRetencionesYPagos;

// Where the road's outcomes lie in the stored data area of the income tax.
// The NIF of each person (1 family unit, 2 declarant, ...): 9 characters, one slot per person.
constexpr std::size_t kNifDeclarante =
    salida::registro_renta::kNif + salida::registro_renta::kPasoNif * (marco::kSujetoDeclarante - 1);
// The six payer rows of work income: 104 bytes each, 40 bytes into section A.
constexpr std::size_t kPagadoresTrabajo = offsetof(DatosRenta, RendTrabajo) + 40;
constexpr std::size_t kTitularPagador = 0;         // byte: 2 the declarant
constexpr std::size_t kImporteIntegroPagador = 8;  // double
constexpr std::size_t kRetencionPagador = 16;      // double

// The delegation and administration of page 1: codes typed into their code boxes, names found in their tables.
constexpr int kCasillaCodigoDelegacion = 3;
constexpr int kCasillaCodigoAdministracion = 4;
constexpr std::size_t kCodigoDelegacion = offsetof(DatosRenta, Identificacion) + 450;
constexpr std::size_t kNombreDelegacion = offsetof(DatosRenta, Identificacion) + 452;
constexpr std::size_t kCodigoAdministracion = offsetof(DatosRenta, Identificacion) + 470;
constexpr std::size_t kNombreAdministracion = offsetof(DatosRenta, Identificacion) + 473;

// The declarant's first surname and name: 15 characters each, one slot per person.
constexpr std::size_t kApellido1Declarante =
    offsetof(DatosRenta, Identificacion) + 631 + 15 * (marco::kSujetoDeclarante - 1);
constexpr std::size_t kNombreDeclarante =
    offsetof(DatosRenta, Identificacion) + 556 + 15 * (marco::kSujetoDeclarante - 1);
constexpr const char* kApellido1 = "GARCIA";
constexpr const char* kApellido2 = "LOPEZ";
constexpr const char* kNombre = "ANA";

constexpr const char* kClave = "RENTA E2E";
constexpr double kSalario = 3000000.0;
constexpr double kRetencion = 450000.0;

// What the 1999 law gives this single filer, worked out by hand from its scales (Ley 40/1998, in force for 1999):
//   work income 3,000,000, no expenses typed; the reduction for net work income above 2,000,000 (art. 18.2) is
//   375,000 (docs/CALC.md), so the net work income and the general taxable base are 2,625,000;
//   the personal minimum of a person under 65 (art. 40) is 550,000: general taxable base after it 2,075,000;
//   the general scale (art. 50: 90,000 at 600,000, then 20.17 %): 90,000 + 1,475,000 x 20.17 % = 387,507.5, and
//   the regional one (the library's: 18,000 at 600,000, then 3.83 %, so that both make the 24 % of that band):
//   18,000 + 1,475,000 x 3.83 % = 74,492.5; each quota in whole pesetas, 387,508 + 74,493 = 462,001 of quota, no
//   deduction typed; less the 450,000 withheld: 12,001 to pay.
constexpr double kCuotaLey = 387508.0 + 74493.0;
constexpr double kResultadoLey = kCuotaLey - kRetencion;

// Page ids of the simplified form, where a new declaration starts.
constexpr int kPaginaIdentificacion = e2e::kPagina1Simplificada;
constexpr int kPaginaTrabajo = 102;

// The printed name line of the declarant: surnames, a comma, the name.
std::string LineaDelDeclarante() { return e2e::LineaNombre(kApellido1, kApellido2, kNombre); }

class CaminoRenta : public e2e::CPasoDe<CaminoRenta> {};

TEST_F(CaminoRenta, ElProgramaArrancaConElIndiceDeDeclaracionesDelante) {
  ASSERT_TRUE(C().VentanaDelante(titulos::kIndice, "the declaration index"));
  EXPECT_FALSE(E().Ventanas(titulos::kPrincipal).empty()) << "no main window";
  C().Alcanzado("indice");
}

TEST_F(CaminoRenta, UnaDeclaracionNuevaSeGuardaYAbreElAsistente) {
  REQUIERE_PASO(C(), "indice");
  // The name goes into "Declaración:", which has the focus; "&Alta" creates it.
  ASSERT_TRUE(C().AltaDesdeIndice(kClave));
  C().Alcanzado("asistente");
  // A new declaration is stored at once, before the wizard asks anything.
  std::string motivo;
  EXPECT_TRUE(C().Programa().Declaracion(kClave, &motivo).has_value()) << motivo;
}

TEST_F(CaminoRenta, ElAsistenteTomaLosDatosPersonalesConElTeclado) {
  REQUIERE_PASO(C(), "asistente");
  // "Soltero/a", "No" children, born in 1960, community 12; "Aplicar".
  ASSERT_TRUE(C().AsistenteDeclaranteSolo("12"));
  // The first page of the simplified form shows in the main window, which has the focus again.
  EXPECT_TRUE(C().PrincipalActiva());
  C().Alcanzado("pagina1");
}

TEST_F(CaminoRenta, ElNifQuedaComoSeEscribe) {
  REQUIERE_PASO(C(), "pagina1");
  ASSERT_TRUE(C().IrACasilla(kPaginaIdentificacion, "ZDNID"));
  ASSERT_TRUE(E().Escribir(kNif));
  ASSERT_TRUE(C().CasillaActivaMuestra(kNif, "the NIF box")) << "the NIF box does not hold what was typed";
  // Leaving the box takes its value into the declaration.
  E().Tecla("Tab");
  C().Alcanzado("nif");
}

TEST_F(CaminoRenta, LaDelegacionYLaAdministracionSeTomanPorSuCodigo) {
  REQUIERE_PASO(C(), "nif");
  const auto p = C().Pagina(kPaginaIdentificacion);
  ASSERT_TRUE(p);
  // The NIF step's Tab left the NIF box for the next one; the delegation code box is three boxes back (the
  // administration code and the NIF lie between), so Shift+Tab walks back to it.
  const int nif = p->NumeroDe("ZDNID");
  ASSERT_EQ(p->Tabulaciones(kCasillaCodigoDelegacion, nif), 2) << "the boxes between delegation and NIF changed";
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(E().Tecla("shift+Tab"));
  ASSERT_TRUE(E().Escribir("28"));
  // Leaving the code box looks the code up; the administration's code is sought after the delegation's.
  ASSERT_TRUE(C().TabularEntre(kPaginaIdentificacion, kCasillaCodigoDelegacion, kCasillaCodigoAdministracion));
  ASSERT_TRUE(E().Escribir("618"));
  ASSERT_TRUE(E().Tecla("Tab"));
  // On through the NIF to the surnames and the name, which the declaration check also asks for before printing.
  ASSERT_EQ(p->Tabulaciones(kCasillaCodigoAdministracion, p->NumeroDe("ZAPED1")), 2);
  ASSERT_TRUE(E().Tecla("Tab"));
  for (const char* parte : {kApellido1, kApellido2, kNombre}) {
    ASSERT_TRUE(E().Escribir(parte));
    ASSERT_TRUE(E().Tecla("Tab"));
  }
  // The names found are in the declaration once it is saved.
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave,
      [&](const e2e::SDeclaracionGuardada& f) { return Recortado(f.Texto(kNombreAdministracion, 18)) == "HORTALEZA"; },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->Texto(kCodigoDelegacion, 2), "28");
  EXPECT_EQ(Recortado(fila->Texto(kNombreDelegacion, 18)), "MADRID");
  EXPECT_EQ(fila->Texto(kCodigoAdministracion, 3), "618");
  EXPECT_EQ(Recortado(fila->Texto(kNombreAdministracion, 18)), "HORTALEZA");
  EXPECT_EQ(Recortado(fila->Texto(kApellido1Declarante, 15)), kApellido1);
  EXPECT_EQ(Recortado(fila->Texto(kNombreDeclarante, 15)), kNombre);
  if (!HasFailure()) C().Alcanzado("delegacion");
}

TEST_F(CaminoRenta, ElSalarioDelDialogoLlegaALaCasillaDeLaPagina) {
  REQUIERE_PASO(C(), "pagina1");
  ASSERT_TRUE(C().IrAPagina(2));
  // The page opens on its first box that takes input: money pay, whose value comes from the work-income dialog.
  // Any character typed there opens the dialog.
  const auto p = C().Pagina(kPaginaTrabajo);
  ASSERT_TRUE(p);
  ASSERT_FALSE(p->Casillas().empty());
  const auto& primera = *std::find_if(p->Casillas().begin(), p->Casillas().end(),
                                      [&](const auto& c) { return c.numero == p->PrimeraEditable(); });
  ASSERT_EQ(primera.ventana, "IDD_RDTO_TRABAJO") << "the first box of page 2 is no longer the work-income box";
  // First payer: holder "D" (declarant), which takes the focus on to its money pay; then the withholding.
  ASSERT_TRUE(C().TeclearTrabajoDelDeclarante("3000000", "450000"));
  C().Alcanzado("salario");
}

TEST_F(CaminoRenta, IrAUnaPaginaYaAbiertaLaTraeDelante) {
  REQUIERE_PASO(C(), "salario");
  // Pages stay open side by side: going back to one brings it to the front with its box, not just in name.
  ASSERT_TRUE(C().IrAPagina(1));
  ASSERT_TRUE(C().IrAPagina(2));
  ASSERT_TRUE(C().CasillaActivaMuestra("3000000", "the box with the focus", Digitos)) << "not page 2's salary";
}

TEST_F(CaminoRenta, CtrlGGuardaConLaDeclaracionAbierta) {
  REQUIERE_PASO(C(), "pagina1");
  // What the earlier steps entered: the NIF, and the salary when its step got through.
  const bool conSalario = C().HaAlcanzado("salario");
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave,
      [&](const e2e::SDeclaracionGuardada& f) {
        return f.Texto(kNifDeclarante, 9) == kNif &&
               (!conSalario || f.Importe(kPagadoresTrabajo + kImporteIntegroPagador).value_or(0.0) == kSalario);
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->tipodec, 1) << "a new declaration starts as D-101";
  EXPECT_EQ(fila->Texto(offsetof(DatosRenta, DatosFamilia) + 4, 4), "1960") << "the year of birth of the wizard";
  EXPECT_EQ(fila->Texto(kNifDeclarante, 9), kNif) << "the stored NIF";
  if (conSalario) {
    ASSERT_GE(fila->datos.size(), kPagadoresTrabajo + 104);
    EXPECT_EQ(fila->datos[kPagadoresTrabajo + kTitularPagador], 2) << "the payer's holder is not the declarant";
    EXPECT_EQ(fila->Importe(kPagadoresTrabajo + kImporteIntegroPagador), kSalario) << "the stored money pay";
    EXPECT_EQ(fila->Importe(kPagadoresTrabajo + kRetencionPagador), kRetencion) << "the stored withholding";
  }
  // Saving leaves the declaration open: no index, the program goes on.
  EXPECT_TRUE(C().Programa().Vivo());
  EXPECT_TRUE(E().Ventanas(titulos::kIndice).empty()) << "saving closed the declaration";
  if (!HasFailure()) C().Alcanzado("guardada");
}

TEST_F(CaminoRenta, ElResultadoDeLaDeclaracionQuedaEnSuPagina) {
  REQUIERE_PASO(C(), "guardada");
  if (!C().HaAlcanzado("salario")) GTEST_SKIP() << "no salary was entered";
  // The result page of the D-101 (page 7) opens; what it shows is what the declaration holds after the whole
  // recalculation, read back from the store.
  ASSERT_TRUE(C().IrAPagina(7));
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave,
      [&](const e2e::SDeclaracionGuardada& f) { return f.Importe(kRetencionesYPagos).value_or(0.0) == kRetencion; },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  const double cuota = fila->Importe(kCuotaTrasDeducciones).value_or(-1.0);
  EXPECT_GT(cuota, 0.0) << "a salary of 3,000,000 leaves no quota";
  EXPECT_EQ(fila->Importe(kRetencionesYPagos), kRetencion) << "the withholding does not reach the result";
  EXPECT_EQ(fila->Importe(kResultado), cuota - kRetencion) << "the result is not the quota less the withholding";
  // The stored figures are the library's, recomputed here from the stored declaration in the program's order, and
  // the law's, worked out above from its scales.
  EXPECT_TRUE(declaracion::CifrasDeLaBiblioteca(*fila, {kCuotaTrasDeducciones, kResultado}));
  // The payment page was never opened: the declaration holds its way of paying all the same, the whole amount at
  // once, and the amount paid (box 702), the result.
  EXPECT_TRUE(declaracion::IngresoDeLaTotalidadGuardado(*fila));
  if (!HasFailure()) C().Alcanzado("resultado");
  EXPECT_EQ(cuota, kCuotaLey) << "not the quota of the law's scales";
  EXPECT_EQ(fila->Importe(kResultado), kResultadoLey) << "not the result of the law's scales";
}

TEST_F(CaminoRenta, ElEstadoDeLaDeclaracionNoDaNingunError) {
  REQUIERE_PASO(C(), "delegacion");
  REQUIERE_PASO(C(), "resultado");
  // "&Declaración", "&Estado de la Declaración": the check runs and its findings list comes up; it stores them.
  ASSERT_TRUE(C().EstadoSinErrores(kClave)) << "errors left in a whole declaration";
  C().Alcanzado("sin errores");
}

TEST_F(CaminoRenta, CerrarYVolverAAbrirConservaNifYSalario) {
  REQUIERE_PASO(C(), "guardada");
  // "Abrir declaración" (Ctrl+O) closes the open declaration and shows the index; the name typed there and
  // "&Seleccionar" open it again.
  ASSERT_TRUE(E().Tecla("ctrl+o"));
  ASSERT_TRUE(C().AbrirDesdeIndice(kClave));
  // A stored declaration opens without the wizard.
  EXPECT_TRUE(E().Ventanas(titulos::kAsistente).empty()) << "the wizard opened for a stored declaration";

  ASSERT_TRUE(C().IrACasilla(kPaginaIdentificacion, "ZDNID"));
  ASSERT_TRUE(C().CasillaActivaMuestra(kNif, "the NIF box", Recortado));

  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->Texto(kNifDeclarante, 9), kNif);

  // The salary, when its step got through.
  if (C().HaAlcanzado("salario")) {
    ASSERT_TRUE(C().IrAPagina(2));
    ASSERT_TRUE(C().CasillaActivaMuestra("3000000", "the work-income box", Digitos));
    EXPECT_EQ(fila->Importe(kPagadoresTrabajo + kImporteIntegroPagador), kSalario);
    EXPECT_EQ(fila->Importe(kPagadoresTrabajo + kRetencionPagador), kRetencion);
  }
  if (!HasFailure()) C().Alcanzado("reabierta");
}

TEST_F(CaminoRenta, ElPdfImpresoTieneLasPaginasDelFormularioYSuCodigoDeBarras) {
  REQUIERE_PASO(C(), "guardada");
  REQUIERE_PASO(C(), "sin errores");
  const std::filesystem::path pdf = C().Carpeta() / "declaracion.pdf";
  // Print (Ctrl+P). A declaration with findings first shows them ("Avisos y errores"); when there are only
  // warnings, "&Imprimir" there goes on. An error among them keeps printing closed: with the delegation and
  // administration entered the road's declaration has none.
  bool cerrada = false;
  const auto impresa = C().ImprimirDeclaracionEnPdf(pdf, &cerrada);
  if (cerrada) {
    C().Alcanzado("impresion-cerrada");
    if (!C().HaAlcanzado("delegacion")) {
      GTEST_SKIP() << "printing is closed by errors of the findings list: the delegation and administration "
                      "step did not get through";
    }
  }
  ASSERT_TRUE(impresa);

  // The form's pages: D-101 prints page 1 and the result (8) always, the identification (2), the work income (3)
  // and the liquidation (7) since they hold values, in two copies each, and the payment pages.
  const auto paginas = e2e::PaginasPdf(pdf);
  ASSERT_TRUE(paginas) << "pdfinfo cannot read " << pdf;
  EXPECT_GE(*paginas, 10) << "the PDF has " << *paginas << " pages";

  // Every sheet names its copy; the first sheets (page 1, for the Administration and the interested party) carry the
  // declarant's name line, surnames first; the first page carries the declaration's record in PDF417 symbols.
  const auto hojas = e2e::RevisarHojasRenta(pdf, kNif, LineaDelDeclarante(), C().Carpeta() / "pagina1.png");

  // The printed result page shows the result as a person reads it: the quota less the withholding, in the result
  // box (the store's figure is the library's; the page must show that one, not the quota alone).
  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  const double resultado = fila->Importe(kResultado).value_or(0.0);
  EXPECT_EQ(resultado, fila->Importe(kCuotaTrasDeducciones).value_or(0.0) - kRetencion);
  EXPECT_TRUE(e2e::HojasMuestranElResultado(hojas.textos, resultado));
  // Every payment sheet, the bank's copy among them, carries the amount to pay and its way, though the payment page
  // was never opened.
  EXPECT_TRUE(e2e::HojasDePagoMuestranElIngreso(hojas.textos, resultado));

  ASSERT_TRUE(hojas.registro);
  // The record's length counts one character for each choice and mark of the person that is set.
  EXPECT_GE(hojas.registro->size(), salida::CRegistroRenta::kLongitudRegistro - 2);
  EXPECT_LE(hojas.registro->size(), salida::CRegistroRenta::kLongitudMaxima);
  C().Alcanzado("impresa");
}

TEST_F(CaminoRenta, ElMenuGeneraElFicheroParaInternet) {
  REQUIERE_PASO(C(), "sin errores");
  // The first line is page 1 of model 101; its fields where the page's filing order puts them.
  std::string texto;
  ASSERT_TRUE(C().GenerarFicheroInternet("KVXINET", "10101 ", texto));
  const std::string linea = e2e::LineaInternet(texto, "10101 ").value_or("");
  const auto pagina = C().Pagina(kPaginaIdentificacion);
  ASSERT_TRUE(pagina);
  const auto campo = [&](int numero) { return pagina->CampoEnLinea(numero, linea); };
  EXPECT_EQ(campo(kCasillaCodigoDelegacion), "28");
  EXPECT_EQ(campo(kCasillaCodigoAdministracion), "618");
  EXPECT_EQ(campo(pagina->NumeroDe("ZDNID")), kNif);
  const int apellido1 = pagina->NumeroDe("ZAPED1");
  EXPECT_EQ(Recortado(campo(apellido1)), kApellido1);
  EXPECT_EQ(Recortado(campo(apellido1 + 1)), kApellido2);
  EXPECT_EQ(Recortado(campo(apellido1 + 2)), kNombre);
  // Page 2's line carries the salary, page 7's the result.
  EXPECT_TRUE(e2e::LineaInternet(texto, "10102 ")) << "no line of page 2";
  EXPECT_TRUE(e2e::LineaInternet(texto, "10107 ")) << "no line of page 7";
  C().CerrarAviso();
  C().Alcanzado("internet");
}

// After printing and filing, the declaration is saved, closed and opened again: what it shows and holds is what was
// printed.
TEST_F(CaminoRenta, TrasImprimirSeGuardaSeCierraYSeLeeIgual) {
  REQUIERE_PASO(C(), "impresa");
  std::string motivo;
  const auto antes = C().GuardarCerrarYAbrir(kClave, motivo);
  ASSERT_TRUE(antes) << motivo;
  ASSERT_TRUE(C().IrACasilla(kPaginaIdentificacion, "ZDNID"));
  ASSERT_TRUE(C().CasillaActivaMuestra(kNif, "the NIF box", Recortado));
  ASSERT_TRUE(C().TabularEntre(kPaginaIdentificacion, C().Pagina(kPaginaIdentificacion)->NumeroDe("ZDNID"),
                               C().Pagina(kPaginaIdentificacion)->NumeroDe("ZAPED1")));
  EXPECT_TRUE(C().CasillaActivaMuestra(kApellido1, "the first surname", Recortado));
  ASSERT_TRUE(C().IrAPagina(2));
  EXPECT_TRUE(C().CasillaActivaMuestra("3000000", "the work-income box", Digitos));
  EXPECT_TRUE(C().GuardadaComoAntes(kClave, *antes));
  EXPECT_EQ(antes->Importe(kResultado), kResultadoLey);
  // "Estado de la Declaración" still finds no error.
  EXPECT_TRUE(C().EstadoSinErrores(kClave));
}

TEST_F(CaminoRenta, CtrlQTerminaElProcesoEnCincoSegundos) {
  ASSERT_TRUE(C().Programa().Vivo()) << "the program is not running any more";
  // The road began as a person's start does, with the introduction screen passed with Return.
  const ::testing::AssertionResult salida = C().SalirConCtrlQ();
  EXPECT_TRUE(salida);
  if (!salida) {
    std::string ventanas;
    for (const auto& v : E().Ventanas(".")) ventanas += " \"" + v.titulo + "\"";
    ADD_FAILURE() << "windows still open:" << ventanas;
  }
}

}  // namespace

}  // namespace prueba_camino_renta
