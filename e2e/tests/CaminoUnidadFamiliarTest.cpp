// The road of a family: a joint D-101 of a married couple with two children made through the personal data
// wizard; each person chosen from the "Declaración" menu by keyboard and shown on the pages (each one's year of
// birth on page 1, each one's salary on page 2); both salaries stored in their holders' rows and slots; the
// summary "RESUMEN DE DECLARACIONES" showing the individual results and the joint one the calculation stored;
// the wizard opened again from the menu changing the first child's year of birth, and "Ir a página" 100 opening it
// too with "Cancelar" leaving the declaration as it was. The wizard's children are common ones: the list offers them
// so and each spouse's own declaration counts half of each, as the summary shows. Last, the declaration passes to
// the ordinary form and an entity of page 7 gives its base to the spouse (option 3), which her own declaration and
// the summary carry. Outcomes are read from the boxes' and the summary's texts (through the clipboard) and from the
// stored declaration.
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "framework/DocumentoServicios.h"
#include "income/ResumenResultados.h"
#include "ximardol.h"

namespace prueba_camino_unidad_familiar {

namespace {

using e2e::CCamino;
using e2e::Digitos;
using e2e::Recortado;
namespace titulos = e2e::titulos;

constexpr const char* kClave = "UNIDAD FAMILIAR E2E";
constexpr const char* kResumen = "^RESUMEN DE DECLARACIONES";

// Page ids of the simplified form.
constexpr int kPaginaIdentificacion = 101;

// The payer rows of work income (the holder's member code first, the money pay and the withholding), the years of
// birth, the family block and the list of descendants, where the program's headers put them.
using e2e::declaracion::AnioDe;
using e2e::declaracion::kAnchoDescendiente;
using e2e::declaracion::kAnchoPagador;
using e2e::declaracion::kAnioDescendiente;
using e2e::declaracion::kDescendientes;
using e2e::declaracion::kFamilia;
using e2e::declaracion::kMinimoDescendientes;
using e2e::declaracion::kNombreDescendiente;
using e2e::declaracion::kRetencion;
constexpr std::size_t kPagadores = e2e::declaracion::kPagador;
constexpr std::size_t kTitular = 0;
constexpr std::size_t kIntegro = e2e::declaracion::kPaga;
// The withholdings of the work-income rows by member (slot 1 declarant, 2 spouse) of the results block.
constexpr std::size_t kRetencionesTrabajo = offsetof(DatosRenta, Resultados) + 5728;
constexpr std::size_t kSlot = sizeof(double);
using e2e::declaracion::kResultados;
constexpr const char* kNombresHijos[] = {"RUIZ PEREZ ANA", "RUIZ PEREZ LUIS"};
constexpr const char* kMensajeHijos = "^DESCENDIENTES$";

// The kinship of a descendant row, its three marks (family unit, declarant, spouse), and each person's minimum for
// descendants (section H, a double per person, the family unit first).
constexpr std::size_t kVinculoDescendiente = 56;
constexpr std::size_t kMarcasDescendiente = 57;
// Each child born 1984-1996 counts 225,000 (Ley 40/1998, art. 40.2: 200,000 and 25,000 for the age): whole for the
// family unit's declaration, by half in each spouse's own when the child is common to both.
constexpr double kMinimoDosHijos = 450000.0;

constexpr double kSalarioDeclarante = 3000000.0;
constexpr double kRetencionDeclarante = 450000.0;
constexpr double kSalarioConyuge = 2000000.0;
constexpr double kRetencionConyuge = 200000.0;
// The entity of page 7 whose shares the spouse owns, and the base it imputes.
constexpr const char* kNifEntidad = "A12345674";
constexpr double kBaseEntidad = 500000.0;

class CaminoUnidadFamiliar : public e2e::CPasoDe<CaminoUnidadFamiliar> {
 protected:
  // The year of birth page 1 shows for the person shown (page 1 brought forward on the box it opens on).
  std::string AnioEnLaPagina1() {
    if (!C().IrAPagina(1) || !C().IrACasilla(kPaginaIdentificacion, "ZANOD")) return "(no box)";
    const auto texto = C().TextoCasillaActiva();
    // Back to the box the page opens on, for the next walk.
    const auto p = C().Pagina(kPaginaIdentificacion);
    if (p) {
      const auto tabs = p->Tabulaciones(p->PrimeraEditable(), p->NumeroDe("ZANOD"));
      for (int i = 0; tabs && i < *tabs; ++i) E().Tecla("shift+Tab");
    }
    return texto ? Recortado(*texto) : "(nothing copied)";
  }

  // The amounts of a line of the summary that begins with `nombre` (UTF-8), as numbers.
  static std::vector<double> Importes(const std::string& texto, const std::string& nombre) {
    std::istringstream lineas(texto);
    std::string linea;
    while (std::getline(lineas, linea)) {
      if (linea.rfind(nombre, 0) != 0) continue;
      std::vector<double> importes;
      const std::regex numero("-?[0-9][0-9.]*");
      for (auto it = std::sregex_iterator(linea.begin() + static_cast<long>(nombre.size()), linea.end(), numero);
           it != std::sregex_iterator(); ++it) {
        const std::string m = it->str();
        importes.push_back((m[0] == '-' ? -1.0 : 1.0) * std::stod(Digitos(m)));
      }
      return importes;
    }
    return {};
  }
};

TEST_F(CaminoUnidadFamiliar, UnMatrimonioConDosHijosPasaPorElAsistente) {
  ASSERT_TRUE(C().AltaDesdeIndice(kClave));
  // "Soltero/a" has the focus: "Casado/a", then "Si" to children (past "Viudo/a", "Separado/a" and "No"; the
  // spouse-deceased box is only for a widowed person), then each member's year of birth and community.
  E().Tecla("Tab");
  E().Tecla("space");
  C().Tabular(4);
  E().Tecla("space");
  C().Tabular(1);
  E().Escribir("12");  // the joint declaration's community
  for (const char* anio : {"1960", "1962", "1990", "1992"}) {
    C().Tabular(2);  // past the community's name to the member's year
    E().Escribir(anio);
    C().Tabular(2);  // past the disability degree to the member's community
    E().Escribir("12");
  }
  C().Tabular(2);  // past the second child's community name to "Aplicar"
  E().Tecla("space");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kAsistente)) << "the wizard did not take the answers";
  C().Alcanzado("asistente");
}

// The children the wizard gave are not in page 1's list of descendants, whose rows make the minimum for
// descendants: the person is told at once (FAM005, naming their years), and the list opens with a row for each,
// its year and kinship filled; the names typed and "&Aceptar" put them in the list, whose first box on page 1
// then shows the first child. Nothing goes into the minimum before that "Aceptar".
TEST_F(CaminoUnidadFamiliar, LosHijosDelAsistenteSeConfirmanEnLaListaDeDescendientes) {
  REQUIERE_PASO(C(), "asistente");
  ASSERT_TRUE(C().VentanaDelante(kMensajeHijos, "the message that the wizard's children are not in the list"));
  const auto aviso = C().TextoCompleto();
  E().Tecla("Return");
  ASSERT_TRUE(C().VentanaDelante(titulos::kDescendientes, "the list of descendants with the wizard's children"));
  // Each row: its N.I.F. box has the focus; the name after it, then past the year (filled), the degree and the
  // kinship (filled, "D") and the other boxes to the next row.
  for (const char* nombre : kNombresHijos) {
    C().Tabular(1);
    E().Escribir(nombre);
    C().Tabular(7);
  }
  E().Tecla("alt+a");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kDescendientes))
      << "the list of descendants did not close with \"&Aceptar\" (a check refused a row?)";
  ASSERT_TRUE(C().PrincipalActiva());
  if (aviso) {
    EXPECT_NE(aviso->find("1990, 1992"), std::string::npos) << "the message does not name the children's years: " << *aviso;
  }
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave,
      [](const e2e::SDeclaracionGuardada& f) {
        return Recortado(f.Texto(kDescendientes + kAnchoDescendiente + kNombreDescendiente, 33)) == kNombresHijos[1];
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  for (std::size_t r = 0; r < 2; ++r) {
    const std::size_t base = kDescendientes + r * kAnchoDescendiente;
    EXPECT_EQ(Recortado(fila->Texto(base + kNombreDescendiente, 33)), kNombresHijos[r]) << "row " << r + 1;
    EXPECT_EQ(fila->Texto(base + kAnioDescendiente, 4), r == 0 ? "1990" : "1992") << "row " << r + 1;
  }
  // The wizard's children of a married couple are common ones ("O"): no spouse's mark says the child is only the
  // other's, so each spouse's own declaration counts half of each.
  for (std::size_t r = 0; r < 2; ++r) {
    const std::size_t base = kDescendientes + r * kAnchoDescendiente;
    EXPECT_EQ(fila->datos[base + kVinculoDescendiente], 'O') << "row " << r + 1 << " is not a common child";
    EXPECT_EQ(fila->Texto(base + kMarcasDescendiente, 3), "   ") << "row " << r + 1;
  }
  // Two descendants aged 3 to 16 in 1999 (born 1990 and 1992): 200,000 each for the first and the second
  // descendant, and 25,000 each for the age (Ley 40/1998, art. 40.2): 450,000 for the family unit, half of it in
  // each spouse's own declaration. The figures are the library's, as stored.
  EXPECT_EQ(fila->Importe(kMinimoDescendientes), kMinimoDosHijos) << "the family unit's minimum for descendants";
  EXPECT_EQ(fila->Importe(kMinimoDescendientes + kSlot), kMinimoDosHijos / 2) << "the declarant's minimum";
  EXPECT_EQ(fila->Importe(kMinimoDescendientes + 2 * kSlot), kMinimoDosHijos / 2) << "the spouse's minimum";
  C().Alcanzado("familia");
}

TEST_F(CaminoUnidadFamiliar, CadaPersonaElegidaEnElMenuMuestraSuAnioEnLaPagina1) {
  REQUIERE_PASO(C(), "familia");
  C().ElegirPersona("c");
  EXPECT_EQ(AnioEnLaPagina1(), "1962") << "the spouse's page 1";
  C().ElegirPersona("d");
  EXPECT_EQ(AnioEnLaPagina1(), "1960") << "the declarant's page 1";
  C().ElegirPersona("1");
  EXPECT_EQ(AnioEnLaPagina1(), "1990") << "the first child's page 1";
  if (!HasFailure()) C().Alcanzado("personas");
}

TEST_F(CaminoUnidadFamiliar, CadaSalarioSeVeEnLaPaginaDeSuPersona) {
  REQUIERE_PASO(C(), "personas");
  // The entries of work income are the family unit's (a member's page shows them and leaves them to the family
  // unit): each payer carries its holder, D the declarant and C the spouse.
  C().ElegirPersona("u");
  ASSERT_TRUE(C().IrAPagina(2));
  E().Escribir("3");
  ASSERT_TRUE(C().VentanaDelante(titulos::kTrabajo, "the work-income dialog"));
  // The keyboard goes payer by payer: the first payer's holder takes the focus on to its money pay, Tab to its
  // withholding, and on down its own fields to the second payer's holder, whose pay and withholding follow.
  ASSERT_TRUE(C().TeclearPagador("D", "3000000", "450000"));
  ASSERT_TRUE(C().SiguientePagador());
  ASSERT_TRUE(C().TeclearPagador("C", "2000000", "200000"));
  E().Tecla("Tab");
  E().Tecla("alt+a");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kTrabajo)) << "the work-income dialog did not close with \"&Aceptar\"";
  ASSERT_TRUE(C().CasillaActivaMuestra("5000000", "the work-income box", Digitos)) << "the family unit's page";
  C().ElegirPersona("d");
  ASSERT_TRUE(C().CasillaActivaMuestra("3000000", "the work-income box", Digitos)) << "the declarant's page";
  C().ElegirPersona("c");
  ASSERT_TRUE(C().CasillaActivaMuestra("2000000", "the work-income box", Digitos)) << "the spouse's page";
  if (!HasFailure()) C().Alcanzado("salarios");
}

TEST_F(CaminoUnidadFamiliar, CtrlGGuardaCadaSalarioConSuPersona) {
  REQUIERE_PASO(C(), "salarios");
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave,
      [](const e2e::SDeclaracionGuardada& f) {
        return f.Importe(kPagadores + kAnchoPagador + kIntegro).value_or(0.0) == kSalarioConyuge;
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  ASSERT_GE(fila->datos.size(), sizeof(DatosRenta));
  EXPECT_EQ(fila->datos[kPagadores + kTitular], marco::kSujetoDeclarante);
  EXPECT_EQ(fila->Importe(kPagadores + kIntegro), kSalarioDeclarante);
  EXPECT_EQ(fila->Importe(kPagadores + kRetencion), kRetencionDeclarante);
  EXPECT_EQ(fila->datos[kPagadores + kAnchoPagador + kTitular], marco::kSujetoConyuge);
  EXPECT_EQ(fila->Importe(kPagadores + kAnchoPagador + kRetencion), kRetencionConyuge);
  // Each one's withholding in each one's slot; the family unit's slot holds both.
  EXPECT_EQ(fila->Importe(kRetencionesTrabajo + kSlot * 1), kRetencionDeclarante);
  EXPECT_EQ(fila->Importe(kRetencionesTrabajo + kSlot * 2), kRetencionConyuge);
  EXPECT_EQ(fila->Importe(kRetencionesTrabajo), kRetencionDeclarante + kRetencionConyuge);
  // The wizard's answers: married, children, the years of birth.
  EXPECT_EQ(fila->datos[kFamilia], 1);
  EXPECT_EQ(fila->datos[kFamilia + 1], 1);
  EXPECT_EQ(fila->Texto(kFamilia + 4, 8), "19601962");
  EXPECT_EQ(fila->Texto(AnioDe(marco::kSujetoHijo1), 8), "19901992");
  if (!HasFailure()) C().Alcanzado("guardada");
}

// With the spouse shown, the work-income box is the family unit's: every digit typed into it, the first and the
// second alike, brings the message that says so ("AVISO") to the front; the dialog it then opens shows the spouse's
// part with every cell closed, and Escape leaves it. Two digits typed at once give one message and one dialog. The
// stored declaration is unchanged.
TEST_F(CaminoUnidadFamiliar, CadaCifraEnUnaCasillaDeLaUnidadFamiliarDaElMismoAviso) {
  REQUIERE_PASO(C(), "guardada");
  std::string motivo;
  const auto antes = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(antes) << motivo;
  // The spouse's page 2, its work-income box with the focus (the step before left it so).
  for (const char* cifras : {"1", "2", "34"}) {
    SCOPED_TRACE(std::string("typed: ") + cifras);
    E().Escribir(cifras);
    const auto aviso = C().VentanaDelante("^AVISO$", "the message that the box is the family unit's");
    ASSERT_TRUE(aviso);
    E().Tecla("Return");
    ASSERT_TRUE(E().EsperarCerrada(aviso->id));
    const auto dialogo = C().VentanaDelante(titulos::kTrabajo, "the work-income dialog, closed");
    ASSERT_TRUE(dialogo);
    E().Tecla("Escape");
    ASSERT_TRUE(E().EsperarCerrada(dialogo->id));
    // Nothing else comes after it: no second dialog, no second message.
    EXPECT_FALSE(E().EsperarVentana("^AVISO$|" + std::string(titulos::kTrabajo), std::chrono::seconds(2)))
        << "a second window came for the digits typed";
    ASSERT_TRUE(C().PrincipalActiva());
  }
  const auto despues = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(despues) << motivo;
  EXPECT_TRUE(despues->datos == antes->datos) << "a digit typed on the spouse's page changed the declaration";
}

TEST_F(CaminoUnidadFamiliar, ElResumenMuestraLasDeclaracionesIndividualesYLaConjunta) {
  REQUIERE_PASO(C(), "guardada");
  E().Tecla("alt+d");
  E().Tecla("r");
  ASSERT_TRUE(C().VentanaDelante(kResumen, "the summary of individual and joint filing"));
  // Its figures are a text the user can select and copy.
  const auto texto = C().TextoCompleto();
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarSinVentana(kResumen)) << "the summary did not close";
  ASSERT_TRUE(texto) << "the summary gave nothing to the clipboard";
  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  // The library's figures of a slot as the store holds them: quota, payments, result.
  const auto cifras = [&](int slot) {
    std::vector<double> v;
    for (std::size_t campo : {5688, 6344, 6384}) {
      v.push_back(fila->Importe(kResultados + campo + kSlot * static_cast<std::size_t>(slot)).value_or(-1.0));
    }
    return v;
  };
  const std::vector<double> declarante = Importes(*texto, "Declarante");
  const std::vector<double> conyuge = Importes(*texto, "C\u00f3nyuge");
  const std::vector<double> conjunta = Importes(*texto, "Declaraci\u00f3n conjunta");
  EXPECT_EQ(declarante, cifras(1)) << *texto;
  EXPECT_EQ(conyuge, cifras(2)) << *texto;
  EXPECT_EQ(conjunta, cifras(0)) << *texto;
  // The stored figures, which the summary shows, are the library's for this couple with both children common (the
  // rows' kinship and marks, read in the step of the list, count half of each child in each spouse's declaration).
  EXPECT_TRUE(e2e::declaracion::CifrasDeLaBiblioteca(
      *fila, {kResultados + 6384, kResultados + 6384 + kSlot,
              kResultados + 6384 + 2 * kSlot}));
  EXPECT_EQ(fila->Importe(kMinimoDescendientes + kSlot), kMinimoDosHijos / 2) << "the declarant's minimum";
  EXPECT_EQ(fila->Importe(kMinimoDescendientes + 2 * kSlot), kMinimoDosHijos / 2) << "the spouse's minimum";
  // The individual results are not all zero: each spouse pays or gets back something of their own.
  EXPECT_NE(cifras(1)[2], 0.0);
  EXPECT_NE(cifras(2)[2], 0.0);
  // The sentence names the cheaper choice and by how much.
  const double individuales = cifras(1)[2] + cifras(2)[2];
  const double diferencia = cifras(0)[2] - individuales;
  const std::string frase = diferencia > 0 ? "Las declaraciones individuales cuestan"
                                           : "La declaraci\u00f3n conjunta cuesta";
  EXPECT_NE(texto->find(frase), std::string::npos) << *texto;
}

TEST_F(CaminoUnidadFamiliar, IrALaPagina100AbreElAsistenteYCancelarNoCambiaNada) {
  REQUIERE_PASO(C(), "guardada");
  ASSERT_TRUE(E().Tecla("ctrl+i"));
  ASSERT_TRUE(C().VentanaDelante(titulos::kIrAPagina, "the go-to-page dialog"));
  E().Escribir("100");
  E().Tecla("Return");
  ASSERT_TRUE(C().VentanaDelante(titulos::kAsistente, "the personal data wizard (page 100)"));
  // A change, then "Cancelar" (Escape): the declaration keeps its answers.
  C().Tabular(16);
  E().Teclas({"Home", "shift+End"});
  E().Escribir("1985");
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kAsistente)) << "the wizard did not close on \"Cancelar\"";
  ASSERT_TRUE(C().PrincipalActiva());
  C().ElegirPersona("1");
  EXPECT_EQ(AnioEnLaPagina1(), "1990") << "a cancelled wizard changed the first child's year";
}

TEST_F(CaminoUnidadFamiliar, ElAsistenteOtraVezDesdeElMenuCambiaElAnioDelPrimerHijo) {
  REQUIERE_PASO(C(), "guardada");
  E().Tecla("alt+d");
  E().Tecla("d");
  ASSERT_TRUE(C().VentanaDelante(titulos::kAsistente, "the personal data wizard"));
  // From "Soltero/a": the statuses, the children's answer, the joint community, the declarant's and the spouse's
  // rows (year, degree, community code and name) to the first child's year.
  C().Tabular(16);
  E().Teclas({"Home", "shift+End"});
  E().Escribir("1991");
  C().Tabular(8);  // the rest of the children's rows, to "Aplicar"
  E().Tecla("space");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kAsistente)) << "the wizard did not take the change";
  // 1991 is in no row of the list: the message and the list again; "Cancelar" leaves the list as it was.
  ASSERT_TRUE(C().VentanaDelante(kMensajeHijos, "the message that the first child is not in the list"));
  E().Tecla("Return");
  ASSERT_TRUE(C().VentanaDelante(titulos::kDescendientes, "the list of descendants"));
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kDescendientes)) << "the list did not close with \"Cancelar\"";
  ASSERT_TRUE(C().PrincipalActiva());
  C().ElegirPersona("1");
  EXPECT_EQ(AnioEnLaPagina1(), "1991") << "the first child's page 1";
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave, [](const e2e::SDeclaracionGuardada& f) { return f.Texto(AnioDe(marco::kSujetoHijo1), 4) == "1991"; },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->Texto(AnioDe(marco::kSujetoHijo2), 4), "1992");
  EXPECT_EQ(fila->Texto(kFamilia + 4, 8), "19601962") << "the other answers stay";
  EXPECT_EQ(fila->datos[kFamilia], 1);
  EXPECT_EQ(fila->datos[kFamilia + 1], 1);
  // The salaries stay with their persons.
  EXPECT_EQ(fila->datos[kPagadores + kAnchoPagador + kTitular], marco::kSujetoConyuge);
  // The cancelled list kept its rows: the 1990 row stays, no 1991 row came in.
  EXPECT_EQ(fila->Texto(kDescendientes + kAnioDescendiente, 4), "1990");
  EXPECT_EQ(Recortado(fila->Texto(kDescendientes + 2 * kAnchoDescendiente + kNombreDescendiente, 33)), "");
  if (!HasFailure()) C().Alcanzado("asistente otra vez");
}

// The couple's declaration passed to the ordinary form; with the family unit shown, page 7's first entity (kind 2,
// option 3: the spouse, who owns the shares; her answer to the question of the activities) and its base of 500,000.
// Ctrl+G stores option 3 and the whole base as the spouse's imputed income (box 048) and none of it as the
// declarant's; her own result grows by it and is the library's, the joint one too.
TEST_F(CaminoUnidadFamiliar, LaEntidadDeLaConyugeVaASuDeclaracionIndividual) {
  REQUIERE_PASO(C(), "asistente otra vez");
  std::string motivo;
  const auto antes = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(antes) << motivo;
  C().ElegirPersona("u");
  C().PasarAOrdinaria();
  ASSERT_TRUE(e2e::TeclearEntidadImputada(C(), kNifEntidad, "3", "500000"));
  E().Tecla("ctrl+g");
  const auto fila = C().EsperarGuardada(
      kClave,
      [](const e2e::SDeclaracionGuardada& f) {
        return f.Importe(e2e::declaracion::kBaseImputadaE2 + 2 * kSlot).value_or(0.0) == kBaseEntidad;
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  using e2e::declaracion::kBaseImputadaE2;
  EXPECT_EQ(fila->datos[e2e::declaracion::kOpcionEntidad], marco::kSujetoConyuge) << "option 3, the spouse";
  EXPECT_EQ(fila->datos[e2e::declaracion::kRespuestaEntidadConyuge], 1) << "the spouse's answer";
  EXPECT_EQ(fila->Importe(kBaseImputadaE2 + 2 * kSlot), kBaseEntidad) << "the spouse's imputed income (box 048)";
  EXPECT_EQ(fila->Importe(kBaseImputadaE2 + kSlot), 0.0) << "the declarant's imputed income";
  const std::size_t resultado = kResultados + 6384;
  EXPECT_TRUE(e2e::declaracion::CifrasDeLaBiblioteca(*fila, {resultado, resultado + kSlot, resultado + 2 * kSlot}));
  EXPECT_GT(fila->Importe(resultado + 2 * kSlot).value_or(0.0), antes->Importe(resultado + 2 * kSlot).value_or(0.0))
      << "the spouse's own result does not carry the entity's base";
  EXPECT_EQ(fila->Importe(resultado + kSlot), antes->Importe(resultado + kSlot)) << "the declarant's own result";
  if (!HasFailure()) C().Alcanzado("entidad");
}

// The summary of separate returns shows the spouse's own result with the entity's base in it, as stored.
TEST_F(CaminoUnidadFamiliar, ElResumenMuestraLaEntidadEnLaDeclaracionDeLaConyuge) {
  REQUIERE_PASO(C(), "entidad");
  E().Tecla("alt+d");
  E().Tecla("r");
  ASSERT_TRUE(C().VentanaDelante(kResumen, "the summary of individual and joint filing"));
  const auto texto = C().TextoCompleto();
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarSinVentana(kResumen)) << "the summary did not close";
  ASSERT_TRUE(texto) << "the summary gave nothing to the clipboard";
  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  const std::size_t resultado = kResultados + 6384;
  const std::vector<double> conyuge = Importes(*texto, "C\u00f3nyuge");
  ASSERT_EQ(conyuge.size(), 3u) << *texto;
  EXPECT_EQ(conyuge[2], fila->Importe(resultado + 2 * kSlot).value_or(-1.0)) << *texto;
  const std::vector<double> declarante = Importes(*texto, "Declarante");
  ASSERT_EQ(declarante.size(), 3u) << *texto;
  EXPECT_EQ(declarante[2], fila->Importe(resultado + kSlot).value_or(-1.0)) << *texto;
}

}  // namespace

}  // namespace prueba_camino_unidad_familiar
