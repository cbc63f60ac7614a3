// The road of the keys typed ahead: a person who types on without waiting for the program, or a busy machine that
// hands the program a whole row's keys at once, on a joint D-100 of a married couple (stored in an earlier session:
// both identified, a salary each, and page 9's rows of other gains, the declarant's 100,000 and the spouse's 200,000).
// Every key must land where it lands typed slowly.
//
// - Page 10, the two rows of pension plans of the general regime sent as one burst of the display's events, no wait
//   anywhere: a click on "Participe (1)", D, Tab, 50000 (its first digit opens the row's detail window), Tab, 300000;
//   a click on "Participe (2)", C, Return, 40000, Return, 200000, Return, Return, Return. The declarant's row holds
//   50,000 / 300,000 and the spouse's 40,000 / 200,000. KORVELIX_E2E_RETRASO (milliseconds, default 0) puts that
//   wait between the keys inside each part, with none between the parts (scripts/tecleo-bajo-carga sends the burst
//   many times, at several waits, with every processor busy).
// - Page 3, a new activity row: the declarant's, 9000000 in "Ventas e ingresos", Tab, and at once a click on
//   "Compras" and 6500000: the purchases hold 6,500,000, the other income nothing.
// - Page 9: the first row of other gains, the declarant's 100,000, removed (its holder clicked, Delete, "Aceptar" on
//   the question); Ctrl+G at once stores the removal; then D, Tab, 100000, Tab, 100000: the keyboard was left on the
//   first empty row's holder, so the declarant's row is typed anew and the spouse's 200,000, moved up, stays hers.
// - A holder letter typed and not left (page 9's new row made the spouse's), Ctrl+G at once: stored, and the page's
//   title shows the change before it and none after it.
// - Saved, closed and opened again, each row shows its holder and figures; printed on official paper with each spouse
//   shown, that person's sheets print that person's figures.
// Outcomes are read from the boxes' texts (clipboard), the stored declaration (the table tool) and the PDF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Camino.h"
#include "CasillaEnPantalla.h"
#include "DeclaracionRenta.h"
#include "Rafaga.h"
#include "ximardol.h"
#include "ximardol/bloques/RegApartadoD1.h"
#include "ximardol/bloques/RegApartadoF2.h"
#include "ximardol/bloques/RegApartadoJ.h"

namespace prueba_camino_tecleo_adelantado {
namespace {

using e2e::Digitos;
using e2e::Recortado;
namespace declaracion = e2e::declaracion;
namespace titulos = e2e::titulos;
namespace planes = ximardol::ApartadoJ;
namespace ganancias = ximardol::ApartadoF2;
using declaracion::kCasillaParticipe;
using declaracion::kConyuge;
using declaracion::kDeclarante;
using declaracion::SCifraImpresa;
using declaracion::SPlan;

constexpr const char* kClave = "TECLEO ADELANTADO E2E";
// The same couple's joint D-101, with no payer yet.
constexpr const char* kClaveSimplificada = "TECLEO SIMPLIFICADA E2E";

// The page ids of pages 3, 9 and 10 of D-100.
constexpr int kPagina3 = 203;
constexpr int kPagina9 = 209;
constexpr int kPagina10 = 210;

constexpr SPlan kPlanes[] = {{marco::kSujetoDeclarante, "D", "DECLARANTE", 50000.0, 300000.0},
                             {marco::kSujetoConyuge, "C", "C\xC3\x93NYUGE", 40000.0, 200000.0}};

// Page 9's rows of other gains of the general part as stored: the declarant's first, the spouse's second.
using declaracion::SGanancia;
using declaracion::GananciaGuardada;
constexpr SGanancia kGananciaDeclarante{marco::kSujetoDeclarante, "DECLARANTE", 100000.0};
constexpr SGanancia kGananciaConyuge{marco::kSujetoConyuge, "C\xC3\x93NYUGE", 200000.0};
// The holders of page 9's first three rows of other gains.
constexpr int kCasillaTitularGanancia[] = {4, 9, 14};

// Page 3's first activity: its holder, its sales and income, its other income and its purchases.
constexpr int kCasillaTitularActividad = 6;
constexpr int kCasillaOtrosIngresos = 9;
constexpr int kCasillaCompras = 12;
constexpr double kVentas = 9000000.0;
constexpr double kCompras = 6500000.0;

constexpr const char* kHoja9 = "Ganancias y p\xC3\xA9rdidas patrimoniales";
constexpr const char* kHoja10 = "Base imponible y reducciones";

e2e::SDeclaracionGuardada Pareja() {
  auto d = declaracion::ParejaConjunta(kClave);
  d.datos[declaracion::kPagador] = static_cast<unsigned char>(marco::kSujetoDeclarante);
  d.PonerImporte(declaracion::kPagador + declaracion::kPaga, 2000000.0);
  d.datos[declaracion::kPagador + declaracion::kAnchoPagador] = static_cast<unsigned char>(marco::kSujetoConyuge);
  d.PonerImporte(declaracion::kPagador + declaracion::kAnchoPagador + declaracion::kPaga, 1500000.0);
  std::size_t r = 0;
  for (const SGanancia& g : {kGananciaDeclarante, kGananciaConyuge}) {
    d.datos[ximardol::EnArea(ganancias::FilaInstancia3Miembro, r)] = static_cast<unsigned char>(g.titular);
    d.PonerImporte(ximardol::EnArea(ganancias::FilaInstancia3ImporteTotal, r), g.importe);
    d.PonerImporte(ximardol::EnArea(ganancias::FilaInstancia3Importe, r), g.importe);
    ++r;
  }
  return d;
}


// Page 9's rows of other gains as stored: the holders of the first `filas` rows are those of `esperadas`, in order,
// and the rows after them are empty.
::testing::AssertionResult GananciasGuardadas(const e2e::SDeclaracionGuardada& d,
                                              const std::vector<SGanancia>& esperadas) {
  for (std::size_t r = 0; r < esperadas.size(); ++r) {
    if (auto a = GananciaGuardada(d, r, esperadas[r]); !a) return a;
  }
  const int siguiente = d.datos[ximardol::EnArea(ganancias::FilaInstancia3Miembro, esperadas.size())];
  if (siguiente != 0) {
    return ::testing::AssertionFailure() << "page 9's row " << esperadas.size() + 1 << " stored holder " << siguiente
                                         << "; it should be empty";
  }
  return ::testing::AssertionSuccess();
}

// Sent while the program is held still, as a machine too busy to run it hands it every event of the burst at once,
// when it runs again, with KORVELIX_E2E_RETRASO between the keys inside each part.
bool EnviarRetenido(const e2e::CRafaga& rafaga, e2e::CCamino& camino) {
  const pid_t programa = camino.Programa().Pid();
  return programa > 0 && rafaga.Enviar(camino.Escritorio().Entorno(), programa);
}

class CaminoTecleoAdelantado : public e2e::CPasoDe<CaminoTecleoAdelantado> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() {
    auto simplificada = declaracion::ParejaConjunta(kClaveSimplificada);
    simplificada.tipodec = marco::kTipoDecSimplificada;
    return e2e::ConAlmacen({Pareja(), simplificada});
  }

 protected:
  // Ctrl+G in the main window, and the stored row once `condicion` holds of it.
  std::optional<e2e::SDeclaracionGuardada> GuardarCuando(
      const std::function<bool(const e2e::SDeclaracionGuardada&)>& condicion, std::string& motivo) {
    E().Tecla("ctrl+g");
    return C().EsperarGuardada(kClave, condicion, motivo);
  }

  // Delete on the active holder of a row with figures: the question on the removal comes up ("TITULAR", `que`
  // names it), a picture of it is taken when `captura` is named, and "&Aceptar" answers it.
  ::testing::AssertionResult QuitarConLaPregunta(const std::string& que, const std::string& captura = {}) {
    E().Tecla("Delete");
    const auto pregunta = C().VentanaDelante("^TITULAR$", que);
    if (!pregunta) return ::testing::AssertionFailure() << "Delete on a holder with figures asked nothing";
    if (!captura.empty()) E().Capturar(C().Carpeta() / captura);
    E().Tecla("alt+a");
    if (!E().EsperarCerrada(pregunta->id)) {
      return ::testing::AssertionFailure() << "\"&Aceptar\" did not close the question";
    }
    return ::testing::AssertionSuccess();
  }

  // "&Aceptar" in the work-income dialog: it closes (a picture `captura` taken after).
  ::testing::AssertionResult AceptarElTrabajo(const std::string& captura) {
    E().Tecla("alt+a");
    const bool cerrado = E().EsperarSinVentana(titulos::kTrabajo);
    E().Capturar(C().Carpeta() / captura);
    if (!cerrado) return ::testing::AssertionFailure() << "the work-income dialog did not close with \"&Aceptar\"";
    return ::testing::AssertionSuccess();
  }

  // Page 10's row `r` (its holder clicked, then Tab) shows the holder and the excess of `plan`.
  ::testing::AssertionResult PlanEnPantalla(std::size_t r, const SPlan& plan) {
    if (auto a = C().IrAPagina(10); !a) return a;
    if (auto a = e2e::PulsarEnCasilla(C(), kPagina10, kCasillaParticipe[r], "reabierta_plan" + std::to_string(r + 1)); !a) {
      return a;
    }
    if (auto a = C().CasillaActivaMuestra(plan.nombre, "plan row " + std::to_string(r + 1) + "'s holder", Recortado);
        !a) {
      return a;
    }
    E().Tecla("Tab");
    return C().CasillaActivaMuestra(std::to_string(static_cast<long>(plan.exceso)), "the row's excess of 1998",
                                    Digitos);
  }
};

TEST_F(CaminoTecleoAdelantado, LaDeclaracionConjuntaSeAbreDesdeElIndice) {
  ASSERT_TRUE(C().AbrirDesdeIndice(kClave));
  C().Alcanzado("abierta");
}

TEST_F(CaminoTecleoAdelantado, LasDosFilasDePlanesEnUnaRafagaQuedanComoTecleadasDespacio) {
  REQUIERE_PASO(C(), "abierta");
  ASSERT_TRUE(C().IrAPagina(10));
  std::string motivo;
  const auto fila1 = e2e::PuntoDeCasilla(C(), kPagina10, kCasillaParticipe[0], "pagina10_fila1", motivo);
  ASSERT_TRUE(fila1) << motivo;
  const auto fila2 = e2e::PuntoDeCasilla(C(), kPagina10, kCasillaParticipe[1], "pagina10_fila2", motivo);
  ASSERT_TRUE(fila2) << motivo;
  e2e::CRafaga rafaga(e2e::RetrasoDeRafaga());
  rafaga.Clic(*fila1).Texto("D").Teclas({"Tab"}).Texto("50000").Teclas({"Tab"}).Texto("300000");
  rafaga.Clic(*fila2).Texto("C").Teclas({"Return"}).Texto("40000").Teclas({"Return"}).Texto("200000");
  rafaga.Teclas({"Return", "Return", "Return"});
  ASSERT_TRUE(EnviarRetenido(rafaga, C())) << "the burst could not be sent";
  // Ctrl+G comes after the burst: the program takes it once the burst's keys are done.
  const auto fila = GuardarCuando(
      [](const e2e::SDeclaracionGuardada& f) {
        return declaracion::PlanGuardado(f, 0, kPlanes[0]) && declaracion::PlanGuardado(f, 1, kPlanes[1]);
      },
      motivo);
  E().Capturar(C().Carpeta() / "pagina10_rafaga.png");
  ASSERT_TRUE(fila) << motivo;
  for (std::size_t r = 0; r < 2; ++r) EXPECT_TRUE(declaracion::PlanGuardado(*fila, r, kPlanes[r]));
  EXPECT_TRUE(E().EsperarSinVentana("^Planes de pensiones")) << "a detail window of page 10 is still up";
  if (!HasFailure()) C().Alcanzado("planes");
}

// Page 3: a new activity row's sales, Tab, and at once a click on its purchases: the next figure goes to the box
// clicked, not to the one Tab had reached.
TEST_F(CaminoTecleoAdelantado, UnClicJustoTrasTabLlevaLaCifraALaCasillaPulsada) {
  REQUIERE_PASO(C(), "abierta");
  C().TraerPrincipal();
  ASSERT_TRUE(C().IrAPagina(3));
  std::string motivo;
  const auto titular = e2e::PuntoDeCasilla(C(), kPagina3, kCasillaTitularActividad, "pagina3_titular", motivo);
  ASSERT_TRUE(titular) << motivo;
  const auto compras = e2e::PuntoDeCasilla(C(), kPagina3, kCasillaCompras, "pagina3_compras", motivo);
  ASSERT_TRUE(compras) << motivo;
  e2e::CRafaga rafaga(e2e::RetrasoDeRafaga());
  rafaga.Clic(*titular).Texto("D").Teclas({"Tab", "Tab"}).Texto("9000000").Teclas({"Tab"});
  rafaga.Clic(*compras).Texto("6500000").Teclas({"Tab"});
  ASSERT_TRUE(EnviarRetenido(rafaga, C())) << "the burst could not be sent";
  namespace actividades = ximardol::ApartadoD1;
  const std::size_t ingresos = ximardol::EnArea(actividades::Ingresos, 0);
  const std::size_t gastos = ximardol::EnArea(actividades::Gastos, 0);
  const auto fila = GuardarCuando(
      [&](const e2e::SDeclaracionGuardada& f) { return f.Importe(gastos).value_or(0.0) != 0.0; }, motivo);
  E().Capturar(C().Carpeta() / "pagina3_rafaga.png");
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->datos[ximardol::EnArea(actividades::CodigoMiembro, 0)], marco::kSujetoDeclarante);
  EXPECT_EQ(fila->Importe(ingresos), kVentas) << "sales and income";
  EXPECT_EQ(fila->Importe(ingresos + sizeof(double)).value_or(0.0), 0.0) << "other income";
  EXPECT_EQ(fila->Importe(gastos), kCompras) << "purchases";
  if (!HasFailure()) C().Alcanzado("actividad");
}

// Page 9: a holder letter typed and not left is what the page shows: Ctrl+G stores it.
TEST_F(CaminoTecleoAdelantado, CtrlGGuardaLaLetraDeTitularSinDejarLaCasilla) {
  REQUIERE_PASO(C(), "abierta");
  C().TraerPrincipal();
  ASSERT_TRUE(C().IrAPagina(9));
  ASSERT_TRUE(e2e::PulsarEnCasilla(C(), kPagina9, kCasillaTitularGanancia[0], "pagina9_letra"));
  ASSERT_TRUE(C().CasillaActivaMuestra(kGananciaDeclarante.nombre, "row 1's holder", Recortado));
  E().Escribir("C");
  constexpr SGanancia kDelConyuge{marco::kSujetoConyuge, "C\xC3\x93NYUGE", kGananciaDeclarante.importe};
  std::string motivo;
  auto fila = GuardarCuando(
      [&](const e2e::SDeclaracionGuardada& f) { return GananciasGuardadas(f, {kDelConyuge, kGananciaConyuge}); },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_TRUE(GananciasGuardadas(*fila, {kDelConyuge, kGananciaConyuge})) << "Ctrl+G did not store the letter";
  EXPECT_TRUE(C().CasillaActivaMuestra(kGananciaConyuge.nombre, "row 1's holder after Ctrl+G", Recortado));
  // Back to the declarant's, the box left with Tab.
  E().Escribir("D");
  E().Tecla("Tab");
  fila = GuardarCuando(
      [](const e2e::SDeclaracionGuardada& f) {
        return GananciasGuardadas(f, {kGananciaDeclarante, kGananciaConyuge});
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_TRUE(GananciasGuardadas(*fila, {kGananciaDeclarante, kGananciaConyuge}));
  if (!HasFailure()) C().Alcanzado("letra");
}

// Page 9: the declarant's first row removed, Ctrl+G at once, then the declarant's row typed anew where the keyboard
// was left.
TEST_F(CaminoTecleoAdelantado, LaFilaQuitadaDejaElTecladoDondeUnaTeclaNoCambiaCifras) {
  REQUIERE_PASO(C(), "letra");
  C().TraerPrincipal();
  ASSERT_TRUE(C().IrAPagina(9));
  ASSERT_TRUE(e2e::PulsarEnCasilla(C(), kPagina9, kCasillaTitularGanancia[0], "pagina9_fila1"));
  ASSERT_TRUE(C().CasillaActivaMuestra(kGananciaDeclarante.nombre, "row 1's holder", Recortado));
  ASSERT_TRUE(QuitarConLaPregunta("the question on the row's removal", "pagina9_pregunta.png"));
  std::string motivo;
  auto fila = GuardarCuando(
      [](const e2e::SDeclaracionGuardada& f) { return GananciasGuardadas(f, {kGananciaConyuge}); }, motivo);
  ASSERT_TRUE(fila) << motivo;
  ASSERT_TRUE(GananciasGuardadas(*fila, {kGananciaConyuge})) << "Ctrl+G did not store the removal";
  // The declarant's row again, typed where the keyboard is.
  E().Escribir("D");
  E().Tecla("Tab");
  E().Escribir("100000");
  E().Tecla("Tab");
  E().Escribir("100000");
  E().Tecla("Tab");
  fila = GuardarCuando(
      [](const e2e::SDeclaracionGuardada& f) {
        return GananciasGuardadas(f, {kGananciaConyuge, kGananciaDeclarante});
      },
      motivo);
  E().Capturar(C().Carpeta() / "pagina9_filas.png");
  ASSERT_TRUE(fila) << motivo;
  EXPECT_TRUE(GananciasGuardadas(*fila, {kGananciaConyuge, kGananciaDeclarante}));
  if (!HasFailure()) C().Alcanzado("ganancias");
}


// Page 9: a holder letter typed into an empty row and not left makes a new row: Ctrl+G stores it; its holder taken
// away again with Delete (the row holds nothing else, nothing is asked) and Ctrl+G at once: the row is gone.
TEST_F(CaminoTecleoAdelantado, CtrlGGuardaLaFilaNuevaDeUnaLetraYSuBorrado) {
  REQUIERE_PASO(C(), "ganancias");
  C().TraerPrincipal();
  ASSERT_TRUE(e2e::PulsarEnCasilla(C(), kPagina9, kCasillaTitularGanancia[2], "pagina9_fila3"));
  E().Escribir("C");
  constexpr SGanancia kNueva{marco::kSujetoConyuge, "C\xC3\x93NYUGE", 0.0};
  std::string motivo;
  auto fila = GuardarCuando(
      [&](const e2e::SDeclaracionGuardada& f) {
        return GananciasGuardadas(f, {kGananciaConyuge, kGananciaDeclarante, kNueva});
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_TRUE(GananciasGuardadas(*fila, {kGananciaConyuge, kGananciaDeclarante, kNueva}))
      << "Ctrl+G did not store the new row";
  E().Tecla("Delete");
  fila = GuardarCuando(
      [](const e2e::SDeclaracionGuardada& f) {
        return GananciasGuardadas(f, {kGananciaConyuge, kGananciaDeclarante});
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_TRUE(GananciasGuardadas(*fila, {kGananciaConyuge, kGananciaDeclarante})) << "Ctrl+G did not store the removal";
}

// Page 10: the declarant's row of plans removed (Delete, "Aceptar"), Ctrl+G at once; the spouse's row moved up stays
// hers, and a letter typed at once goes to the empty row.
TEST_F(CaminoTecleoAdelantado, LaFilaDePlanesQuitadaSeGuardaYLaLetraVaALaFilaVacia) {
  REQUIERE_PASO(C(), "planes");
  C().TraerPrincipal();
  ASSERT_TRUE(C().IrAPagina(10));
  ASSERT_TRUE(e2e::PulsarEnCasilla(C(), kPagina10, kCasillaParticipe[0], "pagina10_quitar"));
  ASSERT_TRUE(C().CasillaActivaMuestra(kPlanes[0].nombre, "plan row 1's holder", Recortado));
  ASSERT_TRUE(QuitarConLaPregunta("the question on the row's removal"));
  namespace planesJ = ximardol::ApartadoJ;
  const std::size_t titular2 = ximardol::EnArea(planesJ::CodigoMiembroPrimeraClase, 1);
  std::string motivo;
  auto fila = GuardarCuando(
      [&](const e2e::SDeclaracionGuardada& f) {
        return declaracion::PlanGuardado(f, 0, kPlanes[1]) && f.datos[titular2] == 0;
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_TRUE(declaracion::PlanGuardado(*fila, 0, kPlanes[1])) << "the spouse's row moved up";
  EXPECT_EQ(fila->datos[titular2], 0) << "Ctrl+G did not store the removal";
  // The declarant's row typed anew where the keyboard is, through the detail window its first digit opens.
  E().Escribir("D");
  E().Tecla("Return");
  E().Escribir("50000");
  E().Tecla("Return");
  E().Escribir("300000");
  E().Teclas({"Return", "Return", "Return"});
  fila = GuardarCuando(
      [&](const e2e::SDeclaracionGuardada& f) { return declaracion::PlanGuardado(f, 1, kPlanes[0]); }, motivo);
  E().Capturar(C().Carpeta() / "pagina10_reescrita.png");
  ASSERT_TRUE(fila) << motivo;
  EXPECT_TRUE(declaracion::PlanGuardado(*fila, 0, kPlanes[1])) << "the letter reached the spouse's row";
  EXPECT_TRUE(declaracion::PlanGuardado(*fila, 1, kPlanes[0])) << "the declarant's row typed anew";
  if (!HasFailure()) C().Alcanzado("reescrita");
}

// Saved, closed and opened again from the index: every row keeps its holder and figures, stored and on the screen.
TEST_F(CaminoTecleoAdelantado, ReabiertaCadaFilaConservaSuTitularYSusCifras) {
  REQUIERE_PASO(C(), "reescrita");
  std::string motivo;
  const auto fila = C().GuardarCerrarYAbrir(kClave, motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_TRUE(declaracion::PlanGuardado(*fila, 0, kPlanes[1]));
  EXPECT_TRUE(declaracion::PlanGuardado(*fila, 1, kPlanes[0]));
  EXPECT_TRUE(GananciasGuardadas(*fila, {kGananciaConyuge, kGananciaDeclarante}));
  namespace actividades = ximardol::ApartadoD1;
  EXPECT_EQ(fila->Importe(ximardol::EnArea(actividades::Ingresos, 0)), kVentas);
  EXPECT_EQ(fila->Importe(ximardol::EnArea(actividades::Gastos, 0)), kCompras);
  EXPECT_TRUE(PlanEnPantalla(0, kPlanes[1]));
  EXPECT_TRUE(PlanEnPantalla(1, kPlanes[0]));
  if (!HasFailure()) C().Alcanzado("reabierta");
}

// Printed on official paper with the declarant shown, then with the spouse shown: each person's sheets of pages 9
// and 10 print that person's figures, and none of the other's.
TEST_F(CaminoTecleoAdelantado, ImpresaCadaPersonaLlevaSusCifras) {
  REQUIERE_PASO(C(), "reabierta");
  C().TraerPrincipal();
  // Page 3's activity was typed without its heading (a box that opens the list of headings): a declaration with it
  // is not checked free of errors, so it goes first (its holder emptied, the question answered "Aceptar").
  ASSERT_TRUE(C().IrAPagina(3));
  ASSERT_TRUE(e2e::PulsarEnCasilla(C(), kPagina3, kCasillaTitularActividad, "pagina3_quitar"));
  ASSERT_TRUE(QuitarConLaPregunta("the question on the activity's removal"));
  namespace actividades = ximardol::ApartadoD1;
  std::string motivo;
  const auto fila = GuardarCuando(
      [](const e2e::SDeclaracionGuardada& f) {
        return f.datos[ximardol::EnArea(actividades::CodigoMiembro, 0)] == 0;
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  C().TraerPrincipal();
  C().ElegirPersona("d");
  EXPECT_TRUE(declaracion::ImpresaConCifras(
      C(), kClave, "impresa_declarante", kDeclarante,
      {{kPagina10, kHoja10, kPlanes[0].exceso, "Exceso de 1998"},
       {kPagina10, kHoja10, kPlanes[0].aportaciones, "Aportaciones del a\xC3\xB1o"},
       {kPagina9, kHoja9, kGananciaDeclarante.importe, "Importe"},
       {kPagina10, kHoja10, kPlanes[1].aportaciones, "Aportaciones del a\xC3\xB1o", true},
       {kPagina9, kHoja9, kGananciaConyuge.importe, "Importe", true}}));
  C().TraerPrincipal();
  C().ElegirPersona("c");
  EXPECT_TRUE(declaracion::ImpresaConCifras(
      C(), kClave, "impresa_conyuge", kConyuge,
      {{kPagina10, kHoja10, kPlanes[1].exceso, "Exceso de 1998"},
       {kPagina10, kHoja10, kPlanes[1].aportaciones, "Aportaciones del a\xC3\xB1o"},
       {kPagina9, kHoja9, kGananciaConyuge.importe, "Importe"},
       {kPagina10, kHoja10, kPlanes[0].aportaciones, "Aportaciones del a\xC3\xB1o", true},
       {kPagina9, kHoja9, kGananciaDeclarante.importe, "Importe", true}}));
  C().TraerPrincipal();
  C().ElegirPersona("u");
}

// D-101 page 2: the work-income dialog opened by a digit on its box, then the first payer's keys as one burst, as
// they are typed slowly (all of its text selected, D, which takes the keyboard on to the pay, the pay, Tab, the
// withholding): each figure in its cell, "Aceptar" takes them and Ctrl+G stores them.
TEST_F(CaminoTecleoAdelantado, ElDialogoDelTrabajoTomaUnPagadorEnUnaRafaga) {
  REQUIERE_PASO(C(), "abierta");
  C().TraerPrincipal();
  E().Tecla("ctrl+g");
  E().Tecla("ctrl+o");
  ASSERT_TRUE(C().AbrirDesdeIndice(kClaveSimplificada));
  ASSERT_TRUE(C().IrAPagina(2));
  E().Escribir("6");
  ASSERT_TRUE(C().VentanaDelante(titulos::kTrabajo, "the work-income dialog"));
  e2e::CRafaga rafaga(e2e::RetrasoDeRafaga());
  rafaga.Teclas({"ctrl+a"}).Texto("D").Texto("3000000").Teclas({"Tab"}).Texto("450000");
  rafaga.Teclas({"Tab"});
  ASSERT_TRUE(EnviarRetenido(rafaga, C())) << "the burst could not be sent";
  ASSERT_TRUE(AceptarElTrabajo("d101_trabajo_rafaga.png"));
  using declaracion::kPaga;
  using declaracion::kPagador;
  using declaracion::kRetencion;
  E().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClaveSimplificada,
      [](const e2e::SDeclaracionGuardada& f) { return f.Importe(kPagador + kPaga).value_or(0.0) != 0.0; }, motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->datos[kPagador], marco::kSujetoDeclarante);
  EXPECT_EQ(fila->Importe(kPagador + kPaga), 3000000.0);
  EXPECT_EQ(fila->Importe(kPagador + kRetencion), 450000.0);
  if (!HasFailure()) C().Alcanzado("d101_trabajo");
}

// The family unit shown, the spouse's letter typed into the same box opens the dialog with her as the new payer's
// holder, and her pay and withholding sent on in the same burst are hers: stored, and after closing and opening.
TEST_F(CaminoTecleoAdelantado, LaLetraDelConyugeEnLaCasillaDaSuPagador) {
  REQUIERE_PASO(C(), "d101_trabajo");
  C().TraerPrincipal();
  ASSERT_TRUE(C().IrAPagina(2));
  e2e::CRafaga rafaga(e2e::RetrasoDeRafaga());
  rafaga.Texto("C").Texto("2000000").Teclas({"Tab"}).Texto("300000").Teclas({"Tab"});
  ASSERT_TRUE(EnviarRetenido(rafaga, C())) << "the burst could not be sent";
  ASSERT_TRUE(C().VentanaDelante(titulos::kTrabajo, "the work-income dialog"));
  ASSERT_TRUE(AceptarElTrabajo("d101_trabajo_conyuge.png"));
  using declaracion::kAnchoPagador;
  using declaracion::kPaga;
  using declaracion::kPagador;
  using declaracion::kRetencion;
  const auto comprobar = [](const e2e::SDeclaracionGuardada& f) {
    EXPECT_EQ(f.datos[kPagador], marco::kSujetoDeclarante);
    EXPECT_EQ(f.Importe(kPagador + kPaga), 3000000.0);
    EXPECT_EQ(f.datos[kPagador + kAnchoPagador], marco::kSujetoConyuge) << "the second payer's holder";
    EXPECT_EQ(f.Importe(kPagador + kAnchoPagador + kPaga), 2000000.0);
    EXPECT_EQ(f.Importe(kPagador + kAnchoPagador + kRetencion), 300000.0);
  };
  E().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClaveSimplificada,
      [](const e2e::SDeclaracionGuardada& f) {
        return f.Importe(kPagador + kAnchoPagador + kPaga).value_or(0.0) != 0.0;
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  comprobar(*fila);
  const auto reabierta = C().GuardarCerrarYAbrir(kClaveSimplificada, motivo);
  ASSERT_TRUE(reabierta) << motivo;
  comprobar(*reabierta);
}

TEST_F(CaminoTecleoAdelantado, CtrlQTermina) { EXPECT_TRUE(C().SalirConCtrlQ()); }

}  // namespace

}  // namespace prueba_camino_tecleo_adelantado
