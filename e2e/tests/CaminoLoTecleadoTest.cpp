// The road of what a person types and what the program keeps of it, where no box may change a value without a word:
// a joint D-101 of a married couple whose two children were given in the personal data wizard only (stored in an
// earlier session), and a new D-714.
//
// - The check of the declaration stores a warning that the wizard's children are not in the list of descendants of
//   page 1, whose rows make the minimum for descendants (FAM004, on the list's first box).
// - The menu of the box that has the keyboard (Shift+F10) chooses a person, as the "Declaración" menu does.
// - Two payers entered in the work-income dialog by keyboard only: each figure lands in its own payer's cell (the
//   keyboard walks one payer's fields before the next payer's), and every cell reads back what was typed; the pay
//   shown with its points and more digits typed after it ("620.000" and "0000000") is refused with IMPT02 and the
//   cell keeps 620,000; eleven digits are refused with IMPT01; OK and Ctrl+G store both payers as typed.
// - D-101 page 1: the declarant's and the spouse's streets typed with figures ("2 de Mayo"); Ctrl+G stores them
//   whole, and after the declaration is closed and opened again both boxes show them.
// - D-714 page 1: the province typed, its two digits go ahead in the postal code; with the caret after them (where a
//   click at the box's right puts it) a whole code typed is that code, and after Tab its last three digits give the
//   province's digits and them; Ctrl+G stores both codes.
// Outcomes are read from the boxes' texts (clipboard), the windows in front, and the stored rows.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "framework/DocumentoServicios.h"
#include "income/IdentificacionComun.h"
#include "income/RentaValidacion.h"
#include "wealth/CamposPatrimonio.h"
#include "ximardol.h"

namespace prueba_camino_lo_tecleado {

namespace {

using e2e::CCamino;
using e2e::Digitos;
using e2e::Recortado;
namespace titulos = e2e::titulos;

constexpr const char* kRenta = "TECLEO RENTA E2E";
constexpr const char* kPatrimonio = "TECLEO PATRIMONIO E2E";
constexpr int kFormularioSimplificado = 1;
constexpr int kPaginaIdentificacion = 101;
constexpr int kPaginaPatrimonio1 = 301;

// The wizard's answers and the years of birth; the payer rows of work income.
using e2e::declaracion::AnioDe;
using e2e::declaracion::kAnchoPagador;
using e2e::declaracion::kFamilia;
using e2e::declaracion::kRetencion;
constexpr std::size_t kPagadores = e2e::declaracion::kPagador;
constexpr std::size_t kIntegro = e2e::declaracion::kPaga;
// The cells the keyboard stops at in a payer of the declarant or the spouse without disability: its twelve amounts
// (its key closed), from its pay to its legal defence.
constexpr int kImportesAbiertosPagador = 12;
// The two postal codes of D-714 page 1 (the declarant's and the representative's), after their provinces.
constexpr std::size_t kPostal = offsetof(DatosPatrimonio, PatDatosPersonales) + 293;
constexpr std::size_t kPostalRepresentante = offsetof(DatosPatrimonio, PatDatosPersonales) + 455;

// Two streets named with figures, typed into the declarant's and the spouse's street boxes of page 1.
constexpr const char* kCalleDeclarante = "C 2 DE MAYO";
constexpr const char* kCalleConyuge = "AV 1 DE MAYO";

// The coded messages' windows: their title is the first word of the message's title.
constexpr const char* kTituloImporte = "^IMPORTE$";

// A joint D-101 of a married couple with two children, as the wizard leaves it: the answers and the four years of
// birth, and an empty list of descendants.
e2e::SDeclaracionGuardada Renta() {
  auto d = e2e::SDeclaracionGuardada::Nueva(kRenta, kFormularioSimplificado, sizeof(DatosRenta));
  d.datos[kFamilia] = 1;      // married
  d.datos[kFamilia + 1] = 1;  // children
  d.PonerTexto(kFamilia + 4, "19601962");
  d.PonerTexto(AnioDe(marco::kSujetoDeclarante), "1960");
  d.PonerTexto(AnioDe(marco::kSujetoConyuge), "1962");
  d.PonerTexto(AnioDe(marco::kSujetoHijo1), "1990");
  d.PonerTexto(AnioDe(marco::kSujetoHijo2), "1992");
  return d;
}

class CaminoLoTecleado : public e2e::CPasoDe<CaminoLoTecleado> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() { return e2e::ConAlmacen({Renta()}); }

 protected:
  // The year of birth page 1 shows for the person shown, read in its box (page 1 brought forward; the focus goes
  // back to the box the page opens on).
  std::string AnioEnLaPagina1() {
    if (!C().IrAPagina(1) || !C().IrACasilla(kPaginaIdentificacion, "ZANOD")) return "(no box)";
    const auto texto = C().TextoCasillaActiva();
    const auto p = C().Pagina(kPaginaIdentificacion);
    if (p) {
      const auto tabs = p->Tabulaciones(p->PrimeraEditable(), p->NumeroDe("ZANOD"));
      for (int i = 0; tabs && i < *tabs; ++i) E().Tecla("shift+Tab");
    }
    return texto ? Recortado(*texto) : "(nothing copied)";
  }

  // A coded message in front (its title `patron`) closed with Enter.
  ::testing::AssertionResult MensajeDelante(const char* patron, const std::string& queEs) {
    const auto ventana = C().VentanaDelante(patron, queEs);
    if (!ventana) return ::testing::AssertionFailure() << "no " << queEs;
    E().Tecla("Return");
    if (!E().EsperarCerrada(ventana->id)) return ::testing::AssertionFailure() << queEs << " did not close with Enter";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(CaminoLoTecleado, LaDeclaracionConjuntaSeAbreDesdeElIndice) {
  ASSERT_TRUE(C().AbrirDesdeIndice(kRenta));
  C().Alcanzado("abierta");
}

TEST_F(CaminoLoTecleado, LosHijosDelAsistenteQueNoEstanEnLaListaDanUnAviso) {
  REQUIERE_PASO(C(), "abierta");
  const auto lista = C().EstadoDeLaDeclaracion();
  ASSERT_TRUE(lista) << "the findings list did not come";
  std::string motivo;
  const auto hallazgos = C().EsperarHallazgos(
      kRenta,
      [](const std::vector<e2e::SHallazgoGuardado>& h) {
        for (const auto& x : h) {
          if (x.codigo == renta::kHallazgoHijosFueraDeLista) return true;
        }
        return false;
      },
      motivo);
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarCerrada(lista->id)) << "the findings list did not close";
  bool visto = false;
  for (const auto& h : hallazgos) {
    if (h.codigo != renta::kHallazgoHijosFueraDeLista) continue;
    visto = true;
    EXPECT_EQ(h.severidad, 0) << "a warning, never an error";
    EXPECT_EQ(h.vista, 1) << "page 1";
    EXPECT_EQ(h.numcontr, 40) << "the list's first box";
  }
  EXPECT_TRUE(visto) << "no warning that the children are not in the list" << motivo;
  C().TraerPrincipal();
}

TEST_F(CaminoLoTecleado, ElMenuDeLaCasillaActivaEligeUnaPersona) {
  REQUIERE_PASO(C(), "abierta");
  ASSERT_TRUE(C().PrincipalActiva());
  // Shift+F10 opens the menu of the box that has the keyboard; "Hijo &2" (its mnemonic, unique in that menu) shows
  // the second child, whose page 1 shows its own year of birth.
  E().Tecla("shift+F10");
  E().Tecla("2");
  EXPECT_EQ(AnioEnLaPagina1(), "1992") << "the second child's page 1";
  // Back to the family unit, from the "Declaración" menu.
  E().Tecla("alt+d");
  E().Tecla("p");
  E().Tecla("u");
}

TEST_F(CaminoLoTecleado, DosPagadoresPorTecladoCadaCifraEnSuCelda) {
  REQUIERE_PASO(C(), "abierta");
  ASSERT_TRUE(C().IrAPagina(2));
  // The work-income box, where page 2 opens: a digit opens its dialog on the declarant's entry.
  E().Escribir("6");
  ASSERT_TRUE(C().VentanaDelante(titulos::kTrabajo, "the work-income dialog"));
  ASSERT_TRUE(C().TeclearPagador("D", "620000", "80000"));
  // On down the first payer's own fields to the second payer's holder, then its pay and withholding.
  ASSERT_TRUE(C().SiguientePagador());
  ASSERT_TRUE(C().TeclearPagador("C", "1000000", "150000"));
  // Every cell read back, walking back with Shift+Tab: the second payer's, then (past the first payer's fields
  // below its withholding) the first payer's.
  EXPECT_TRUE(C().CasillaActivaMuestra("150000", "the second payer's withholding", Digitos));
  E().Tecla("shift+Tab");
  EXPECT_TRUE(C().CasillaActivaMuestra("1000000", "the second payer's pay", Digitos));
  E().Tecla("shift+Tab");
  EXPECT_TRUE(C().CasillaActivaMuestra("C", "the second payer's holder", Recortado));
  for (int i = 0; i < 11; ++i) E().Tecla("shift+Tab");
  EXPECT_TRUE(C().CasillaActivaMuestra("80000", "the first payer's withholding", Digitos));
  E().Tecla("shift+Tab");
  EXPECT_TRUE(C().CasillaActivaMuestra("620000", "the first payer's pay", Digitos));
  E().Tecla("shift+Tab");
  EXPECT_TRUE(C().CasillaActivaMuestra("D", "the first payer's holder", Recortado));
  if (!HasFailure()) C().Alcanzado("pagadores");
}

TEST_F(CaminoLoTecleado, UnImporteQueNoEsLoQueSeVeONoCabeSeRechazaConSuMensaje) {
  REQUIERE_PASO(C(), "pagadores");
  // From the first payer's holder, Tab to its pay, shown as "620.000": End, and seven zeros typed after it.
  E().Tecla("Tab");
  E().Tecla("End");
  E().Escribir("0000000");
  E().Tecla("Tab");
  ASSERT_TRUE(MensajeDelante(kTituloImporte, "the message that the text is no amount of the cell (IMPT02)"));
  // The message answered, the keyboard is back on the pay refused, to type it again.
  EXPECT_TRUE(C().CasillaActivaMuestra("620000", "the first payer's pay, kept", Digitos));
  // Eleven digits: past the cell's room.
  E().Escribir("99999999999");
  E().Tecla("Tab");
  ASSERT_TRUE(MensajeDelante(kTituloImporte, "the message that the amount does not fit the cell (IMPT01)"));
  EXPECT_TRUE(C().CasillaActivaMuestra("620000", "the first payer's pay, kept", Digitos));
  if (!HasFailure()) C().Alcanzado("rechazos");
}

TEST_F(CaminoLoTecleado, AceptarYCtrlGGuardanLosDosPagadoresComoSeTeclearon) {
  REQUIERE_PASO(C(), "pagadores");
  E().Tecla("alt+a");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kTrabajo)) << "the work-income dialog did not close with \"&Aceptar\"";
  ASSERT_TRUE(C().CasillaActivaMuestra("1620000", "the work-income box", Digitos));
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kRenta,
      [](const e2e::SDeclaracionGuardada& f) {
        return f.Importe(kPagadores + kAnchoPagador + kIntegro).value_or(0.0) == 1000000.0;
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->datos[kPagadores], marco::kSujetoDeclarante);
  EXPECT_EQ(fila->Importe(kPagadores + kIntegro), 620000.0);
  EXPECT_EQ(fila->Importe(kPagadores + kRetencion), 80000.0);
  EXPECT_EQ(fila->datos[kPagadores + kAnchoPagador], marco::kSujetoConyuge);
  EXPECT_EQ(fila->Importe(kPagadores + kAnchoPagador + kIntegro), 1000000.0);
  EXPECT_EQ(fila->Importe(kPagadores + kAnchoPagador + kRetencion), 150000.0);
  if (!HasFailure()) C().Alcanzado("guardados");
}

// The second payer's holder changed as a person does it: BackSpace on its "C", then "D". Its pay and withholding
// stay as they were, in the dialog and after "&Aceptar" and Ctrl+G; closed and opened again, the dialog shows them.
TEST_F(CaminoLoTecleado, RetrocesoYOtraLetraEnElPerceptorConservanSusImportes) {
  REQUIERE_PASO(C(), "guardados");
  ASSERT_TRUE(C().PrincipalActiva());
  // BackSpace in the work-income box opens its dialog without typing; it opens on the first free payer's holder,
  // where a digit replaces no payer's figure (it changes nothing: the keys stored are checked below).
  E().Tecla("BackSpace");
  ASSERT_TRUE(C().VentanaDelante(titulos::kTrabajo, "the work-income dialog"));
  E().Escribir("5");
  // Back along the second payer's twelve amounts to its holder.
  for (int i = 0; i < kImportesAbiertosPagador + 1; ++i) E().Tecla("shift+Tab");
  ASSERT_TRUE(C().CasillaActivaMuestra("C", "the second payer's holder", Recortado));
  E().Tecla("End");
  E().Tecla("BackSpace");
  E().Escribir("D");
  // The letter took the focus on to the payer's pay, which still holds it.
  EXPECT_TRUE(C().CasillaActivaMuestra("1000000", "the second payer's pay after its holder changed", Digitos));
  E().Tecla("Tab");
  EXPECT_TRUE(C().CasillaActivaMuestra("150000", "the second payer's withholding after its holder changed", Digitos));
  E().Tecla("alt+a");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kTrabajo)) << "the work-income dialog did not close with \"&Aceptar\"";
  EXPECT_TRUE(C().CasillaActivaMuestra("1620000", "the work-income box", Digitos));
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kRenta,
      [](const e2e::SDeclaracionGuardada& f) { return f.datos[kPagadores + kAnchoPagador] == marco::kSujetoDeclarante; },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->Importe(kPagadores + kAnchoPagador + kIntegro), 1000000.0);
  EXPECT_EQ(fila->Importe(kPagadores + kAnchoPagador + kRetencion), 150000.0);
  EXPECT_EQ(fila->datos[kPagadores], marco::kSujetoDeclarante);
  EXPECT_EQ(fila->Importe(kPagadores + kIntegro), 620000.0);
  EXPECT_EQ(fila->Importe(kPagadores + kRetencion), 80000.0);

  // Closed and opened again: the dialog shows the second payer's pay and withholding under the declarant.
  ASSERT_TRUE(E().Tecla("ctrl+o"));
  ASSERT_TRUE(C().AbrirDesdeIndice(kRenta));
  ASSERT_TRUE(C().IrAPagina(2));
  EXPECT_TRUE(C().CasillaActivaMuestra("1620000", "the work-income box, opened again", Digitos));
  E().Tecla("BackSpace");
  ASSERT_TRUE(C().VentanaDelante(titulos::kTrabajo, "the work-income dialog"));
  for (int i = 0; i < kImportesAbiertosPagador; ++i) E().Tecla("shift+Tab");
  EXPECT_TRUE(C().CasillaActivaMuestra("1000000", "the second payer's pay, opened again", Digitos));
  E().Tecla("Tab");
  EXPECT_TRUE(C().CasillaActivaMuestra("150000", "the second payer's withholding, opened again", Digitos));
  E().Tecla("shift+Tab");
  E().Tecla("shift+Tab");
  EXPECT_TRUE(C().CasillaActivaMuestra("D", "the second payer's holder, opened again", Recortado));
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kTrabajo));
}

TEST_F(CaminoLoTecleado, LasCallesDelDeclaranteYDelConyugeGuardanSusCifras) {
  REQUIERE_PASO(C(), "abierta");
  C().TraerPrincipal();
  const auto p = C().Pagina(kPaginaIdentificacion);
  ASSERT_TRUE(p);
  const int declarante = p->NumeroDe("ZVIAPD");
  const int conyuge = p->NumeroDe("ZVIAPC");
  // Page 1 opens on its first box; to the declarant's street, then on to the spouse's.
  ASSERT_TRUE(C().IrAPagina(1));
  ASSERT_TRUE(C().IrACasilla(kPaginaIdentificacion, "ZVIAPD"));
  E().Escribir(kCalleDeclarante);
  EXPECT_TRUE(C().CasillaActivaMuestra(kCalleDeclarante, "the declarant's street", Recortado));
  ASSERT_TRUE(C().TabularEntre(kPaginaIdentificacion, declarante, conyuge));
  E().Escribir(kCalleConyuge);
  EXPECT_TRUE(C().CasillaActivaMuestra(kCalleConyuge, "the spouse's street", Recortado));
  E().Tecla("Tab");
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kRenta, [](const e2e::SDeclaracionGuardada& f) { return f.Contiene(kCalleConyuge); }, motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_TRUE(fila->Contiene(kCalleDeclarante)) << "the declarant's street is not stored whole";

  // Closed and opened again from the index: both boxes show what was kept.
  ASSERT_TRUE(E().Tecla("ctrl+o"));
  ASSERT_TRUE(C().AbrirDesdeIndice(kRenta));
  ASSERT_TRUE(C().IrAPagina(1));
  ASSERT_TRUE(C().IrACasilla(kPaginaIdentificacion, "ZVIAPD"));
  EXPECT_TRUE(C().CasillaActivaMuestra(kCalleDeclarante, "the declarant's street, opened again", Recortado));
  ASSERT_TRUE(C().TabularEntre(kPaginaIdentificacion, declarante, conyuge));
  EXPECT_TRUE(C().CasillaActivaMuestra(kCalleConyuge, "the spouse's street, opened again", Recortado));
}

TEST_F(CaminoLoTecleado, UnaDeclaracionDePatrimonioNueva) {
  REQUIERE_PASO(C(), "abierta");
  ASSERT_TRUE(E().Tecla("ctrl+n"));
  ASSERT_TRUE(C().AltaPatrimonioDesdeIndice(kPatrimonio));
  C().Alcanzado("patrimonio");
}

TEST_F(CaminoLoTecleado, ElCodigoPostalTecleadoTrasLosDigitosDeLaProvinciaEsElTecleado) {
  REQUIERE_PASO(C(), "patrimonio");
  // The declarant's province: its two digits go ahead in the postal code, which takes the focus.
  ASSERT_TRUE(C().IrACasilla(kPaginaPatrimonio1, 16));
  E().Escribir("MADRID");
  E().Tecla("Tab");
  // The caret after the digits, where a click at the box's right puts it; a whole code typed.
  E().Tecla("End");
  E().Escribir("28001");
  EXPECT_TRUE(C().CasillaActivaMuestra("28001", "the declarant's postal code", Recortado));
  // The representative's province, then only the last three digits of its postal code.
  ASSERT_TRUE(C().TabularEntre(kPaginaPatrimonio1, 17, 28));
  E().Escribir("BARCELONA");
  E().Tecla("Tab");
  E().Escribir("001");
  EXPECT_TRUE(C().CasillaActivaMuestra("08001", "the representative's postal code", Recortado));
  E().Tecla("Tab");
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kPatrimonio,
      [](const e2e::SDeclaracionGuardada& f) { return f.Texto(kPostalRepresentante, 5) == "08001"; }, motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->Texto(kPostal, 5), "28001");
  EXPECT_EQ(fila->Texto(kPostalRepresentante, 5), "08001");
}

}  // namespace

}  // namespace prueba_camino_lo_tecleado
