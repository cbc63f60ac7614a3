// The roads of the self-employed of the ordinary form D-100, each a declarant alone started as a person does: a new
// declaration from the index, the personal data wizard, the identification typed on the first page, the declaration
// passed to the ordinary form, the activity entered by keys on its page:
//
// CaminoProfesional: a lawyer under simplified direct estimation (page 4). In the third group his holder "D", the
// heading 731 ("Abogados", the professionals' group) found by the heading search that a "7" typed into the heading
// box opens on the professionals' group, fees of 6,500,000 and social security of 500,000; on page 16 what was
// withheld from his fees and what he paid on account, through the windows of boxes 682 and 683.
// CaminoComerciante: a shopkeeper under normal direct estimation (page 3). In the first group his holder "D", the
// heading 651.1 (retail of textiles, the business group), sales of 12,000,000 and purchases of 8,000,000. Before the
// row, the block's two marks ("Indicador 1", "Indicador 2") marked with a typed "x": the store keeps their flags and
// the marks the calculation writes from them (the family unit's and the declarant's), the sheet and the Internet
// line show "X", and the first sheet's record gives the block the digit of both marks (1).
//
// CaminoAgricultor: a farmer under the module regime (page 6). A key typed by mistake taken back with BackSpace, the
// sector selection (Alt+Down) offering the program's keys with the product groups each opens, left with Escape; the
// sector key 1 typed into the key box, his holder "D", and a volume of income of 30,000,000 typed into the window of
// the first product group.
//
// Each then: "Estado de la Declaración" stores no error; printed to a PDF on official paper, the sheets show the
// activity's figures and the result, name their copy and the declarant, and the first sheet's PDF417 symbol gives
// back the declaration's record with the heading and the income; the Internet file carries the heading and the
// income on the page's line; Ctrl+G, closed and opened again, the page shows the heading, the store holds what it
// held and the check still finds no error; Ctrl+Q ends the program.
//
// Every expected figure is the library's: the store's, and the library run again here on the stored declaration.
// Each is checked against the figure worked out from the law of 1999:
// - the state scale of the Ley 40/1998, art. 50 (read in a public copy of the law's text, Title III, chapter I): 15 %
//   up to 600,000; 90,000 at 600,000 and 20.17 % up to 2,100,000; 392,550 and 23.57 % up to 4,100,000; 863,950 and
//   31.48 % up to 6,600,000; 1,650,950 and 38.07 % up to 11,000,000; 3,326,030 and 39.60 % beyond;
// - the regional scale (art. 61) as the library applies it (calc/src/Escalas.cpp; its text was not read here), at the
//   same bounds: 3 %; 18,000 and 3.83 %; 75,450 and 4.73 %; 170,050 and 5.72 %; 313,050 and 6.93 %; 617,970 and 8.4 %
//   (each band's two rates make its whole rate: 15 + 3 = 18, 20.17 + 3.83 = 24, 23.57 + 4.73 = 28.3, ...);
// - the personal minimum of a declarant under 65, 550,000 (art. 40, as the salaried filer's road takes it), taken
//   from the general part of the taxable base;
// - the net income of simplified direct estimation is the difference of income and expenses less 5 % of it for
//   provisions and expenses hard to justify (the 1999 regulation of the tax, Real Decreto 214/1999, as public
//   guides of the simplified method state it: 5 % of the positive net income); normal direct estimation takes the
//   difference whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "ImpresoOficial.h"
#include "framework/DocumentoServicios.h"
#include "framework/Prog32DocReglas.h"
#include "ximardol.h"

namespace prueba_camino_actividades {

namespace {

using e2e::Digitos;
using e2e::Recortado;

constexpr const char* kTituloBusqueda = "^EP.{1,2}GRAFES$";
constexpr const char* kTituloSeleccion = "^Seleccionar Actividad$";

// The declarant's slot of a member array (total, declarant, spouse, children).
constexpr std::size_t kDeclarante = sizeof(double) * (marco::kSujetoDeclarante - 1);
// The general liquidable base and the quota of both scales of the liquidation, the withholdings and payments on
// account and the result of the declaration, the declarant's.
constexpr std::size_t kLQ = offsetof(DatosRenta, Liquidacion);
constexpr std::size_t kRS = offsetof(DatosRenta, Resultados);
constexpr std::size_t kBaseLiquidable = kLQ + 0 + kDeclarante;
constexpr std::size_t kCuotaIntegra = kLQ + 1200 + kDeclarante;
constexpr std::size_t kPagosACuenta = e2e::declaracion::kRetencionesYPagos;
constexpr std::size_t kResultado = e2e::declaracion::kResultado;
// The activity rows of the two blocks (184 bytes): holder at 0, the heading from 1, amounts from 8 (the income),
// the net income at 176.
constexpr std::size_t kFilaComerciante = offsetof(DatosRenta, ApartadoD1) + 0x10;   // group 1, first row
constexpr std::size_t kFilaProfesional = offsetof(DatosRenta, ApartadoD2) + 0x2f0;  // group 3, first row
// The block's two marks: boxes 4 and 5 of pages 3 and 4 keep their choice in the flags at bytes 10 and 11 of the
// block, from which the calculation writes each mark ("X") for the family unit and the declarant: the first at
// bytes 0 and 1, the second at bytes 5 and 6 (byte person - 1 of each mark's five).
constexpr int kCasillaIndicador1 = 4;
constexpr int kCasillaIndicador2 = 5;
constexpr std::size_t kBanderaIndicador1 = 10;
constexpr std::size_t kBanderaIndicador2 = 11;
constexpr std::size_t kMarcaIndicador1 = 0;
constexpr std::size_t kMarcaIndicador2 = 5;
constexpr std::size_t kCompras = 40;           // the first expense
constexpr std::size_t kSeguridadSocial = 64;   // the fourth
// The two entries behind box 682 and those behind box 683 (holder byte, the amount 8 bytes after it).
constexpr std::size_t kEntradaPagosA = kRS + 6008;
constexpr std::size_t kEntradaPagosB = kRS + 6080;

// The page ids of the pages the roads walk.
constexpr int kPaginaDirecta = 203;
constexpr int kPaginaSimplificada = 204;
constexpr int kPaginaAgricola = 206;
constexpr int kPaginaLiquidacion = 216;

// What a road enters and expects.
struct SActividad {
  const char* clave;
  const char* apellido1;
  const char* apellido2;
  const char* nombre;
  int pagina;              // 3 or 4
  int casillaTitular;      // the row's holder box; the heading box follows it
  std::size_t fila;        // the row in the data area
  const char* tecleado;    // the heading as typed into the search (its first character opens it)
  const char* epigrafe;    // as the box shows it and the row keeps it
  const char* teclaGrupo;  // the group chosen in the search before "&Buscar" ("" when it opens on the right one)
  double ingresos;
  int casillaGasto;
  std::size_t despGasto;
  double gasto;
  // The library's figures, each checked below against the law's.
  double neto;
  double baseLiquidable;
  double cuota;
  double pagos;
  double resultado;
  // Where the row keeps its holder, its key and its figures (those of pages 3 and 4 unless said).
  std::size_t despTitular = 0;
  std::size_t despClave = 1;
  std::size_t despIngresos = 8;
  std::size_t despNeto = 176;
};

// The lawyer: 6,500,000 of fees less 500,000 of social security leave a difference of 6,000,000; 5 % of it,
// 300,000, goes for provisions and hard-to-justify expenses: net 5,700,000. Less the minimum of 550,000 the
// liquidable base is 5,150,000, in the fourth band of both scales: 863,950 + 1,050,000 x 31.48 % = 1,194,490 and
// 170,050 + 1,050,000 x 5.72 % = 230,110, a quota of 1,424,600. What was withheld from his fees, 1,300,000, and what
// he paid on account, 100,000, are entered in boxes 682 and 683 of page 16: 1,400,000 in all, leaving 24,600 to pay.
constexpr SActividad kAbogado{"ABOGADO E2E", "MARTIN",  "SANZ",    "LUIS",    4,         55,
                              kFilaProfesional, "731", "731",     "",        6500000.0, 64,
                              kSeguridadSocial, 500000.0, 5700000.0, 5150000.0, 1424600.0, 1400000.0,
                              24600.0};
constexpr double kRetenidoAbogado = 1300000.0;
constexpr double kPagadoAbogado = 100000.0;
// The shopkeeper: 12,000,000 of sales less 8,000,000 of purchases, net 4,000,000 (normal direct estimation takes
// no allowance). Less the minimum the liquidable base is 3,450,000, in the third band: 392,550 + 1,350,000 x
// 23.57 % = 710,745 and 75,450 + 1,350,000 x 4.73 % = 139,305, a quota of 850,050, all of it to pay.
constexpr SActividad kComerciante{"COMERCIANTE E2E", "ROMERO",  "GIL",      "PEDRO",  3,         6,
                                  kFilaComerciante,  "651.1",   "651.1",    "",       12000000.0, 12,
                                  kCompras,          8000000.0, 4000000.0, 3450000.0, 850050.0,   0.0,
                                  850050.0};

// The farmer: a pig farmer (sector key 1, the first product of group 1) with a volume of income of 30,000,000. His
// net income is the library's: the product's net-yield index that the product window presets (0.05, the reduced
// index of 1999 it names), the calculation's corrective indexes (0.9 and the general 0.98) and its reduction of 7 %
// (docs/MODULOS.md): 30,000,000 x 0.05 = 1,500,000; x 0.9 x 0.98 = 1,323,000; less 7 %, 92,610: 1,230,390. Those
// figures come from the ministerial orders of the module regime, whose text could not be read here, so they are not
// checked against the law; the tax on that income is: less the minimum the liquidable base is 680,390, in the second
// band: 90,000 + 80,390 x 20.17 % = 106,215 and 18,000 + 80,390 x 3.83 % = 21,079, a quota of 127,294, all of it to
// pay.
constexpr std::size_t kFilaAgricultor = offsetof(DatosRenta, ApartadoD5) + 16;  // the first row
constexpr SActividad kAgricultor{"AGRICULTOR E2E", "CASTRO",   "VIDAL",   "ROSA",    6,         6,
                                 kFilaAgricultor,  "1",        "1",       "",        30000000.0, 0,
                                 0,                0.0,        1230390.0, 680390.0,  127294.0,   0.0,
                                 127294.0,         8,          0,         56,        2000};

// The law's figures for each road, worked out from the scales above.
double CuotaDeLaLey(double base) {
  struct STramo {
    double desde, estatal, autonomica, tipoEstatal, tipoAutonomico;
  };
  constexpr std::array<STramo, 6> kTramos{{{0, 0, 0, 15.00, 3.00},
                                          {600000, 90000, 18000, 20.17, 3.83},
                                          {2100000, 392550, 75450, 23.57, 4.73},
                                          {4100000, 863950, 170050, 31.48, 5.72},
                                          {6600000, 1650950, 313050, 38.07, 6.93},
                                          {11000000, 3326030, 617970, 39.60, 8.40}}};
  const STramo* t = &kTramos[0];
  for (const auto& tramo : kTramos) {
    if (base >= tramo.desde) t = &tramo;
  }
  const double resto = base - t->desde;
  // Each quota in whole pesetas.
  const auto entera = [](double x) { return static_cast<double>(static_cast<long long>(x + 0.5)); };
  return entera(t->estatal + resto * t->tipoEstatal / 100.0) + entera(t->autonomica + resto * t->tipoAutonomico / 100.0);
}

TEST(SoporteE2E, LasCifrasDeLosCaminosDeActividadesSonLasDeLaLey) {
  constexpr double kMinimoPersonal = 550000.0;
  // The lawyer: 5 % of the difference for provisions and hard-to-justify expenses.
  const double diferencia = kAbogado.ingresos - kAbogado.gasto;
  EXPECT_EQ(kAbogado.neto, diferencia - diferencia * 0.05);
  EXPECT_EQ(kAbogado.baseLiquidable, kAbogado.neto - kMinimoPersonal);
  EXPECT_EQ(kAbogado.cuota, CuotaDeLaLey(kAbogado.baseLiquidable));
  EXPECT_EQ(kAbogado.pagos, kRetenidoAbogado + kPagadoAbogado);
  EXPECT_EQ(kAbogado.resultado, kAbogado.cuota - kAbogado.pagos);
  // The shopkeeper: the difference whole.
  EXPECT_EQ(kComerciante.neto, kComerciante.ingresos - kComerciante.gasto);
  EXPECT_EQ(kComerciante.baseLiquidable, kComerciante.neto - kMinimoPersonal);
  EXPECT_EQ(kComerciante.cuota, CuotaDeLaLey(kComerciante.baseLiquidable));
  EXPECT_EQ(kComerciante.resultado, kComerciante.cuota);
  // The farmer: the tax on the library's net income.
  EXPECT_EQ(kAgricultor.baseLiquidable, kAgricultor.neto - kMinimoPersonal);
  EXPECT_EQ(kAgricultor.cuota, CuotaDeLaLey(kAgricultor.baseLiquidable));
  EXPECT_EQ(kAgricultor.resultado, kAgricultor.cuota);
}

std::string Cifras(double importe) { return std::to_string(static_cast<long long>(importe)); }

// The steps the two roads share, over the road's own CCamino.
class CRoadActividad {
 public:
  CRoadActividad(e2e::CCamino& camino, const SActividad& a) : m_c(camino), m_a(a) {}

  e2e::CEscritorio& E() { return m_c.Escritorio(); }
  int PaginaId() const {
    return m_a.pagina == 4 ? kPaginaSimplificada : m_a.pagina == 6 ? kPaginaAgricola : kPaginaDirecta;
  }
  // The box of the row's heading or key, and that of its (first) income.
  int CasillaClave() const { return m_a.pagina == 6 ? 7 : m_a.casillaTitular + 1; }
  int CasillaIngresos() const { return m_a.pagina == 6 ? 8 : m_a.casillaTitular + 2; }
  e2e::SIdentificacion Persona() const { return {"28", "618", e2e::kNif, m_a.apellido1, m_a.apellido2, m_a.nombre}; }

  // A new declaration from the index, the wizard for a declarant alone, the identification typed on the first
  // page and stored, and the declaration passed to the ordinary form.
  void EmpezarComoPersona() {
    ASSERT_TRUE(m_c.AltaDeclaranteSolo(m_a.clave, "12"));
    ASSERT_TRUE(m_c.TeclearIdentificacion(m_a.clave, e2e::kPagina1Simplificada, Persona()));
    std::string motivo;
    m_c.PasarAOrdinaria();
    ASSERT_TRUE(m_c.PrincipalActiva());
    // Only the ordinary form has the activity's page under its number with the groups of rows.
    ASSERT_TRUE(m_c.IrAPagina(m_a.pagina));
    const auto g = m_c.EsperarGuardada(
        m_a.clave, [](const e2e::SDeclaracionGuardada& h) { return h.tipodec == marco::kTipoDecOrdinaria; }, motivo);
    ASSERT_TRUE(g) << "the declaration did not pass to the ordinary form: " << motivo;
  }

  // From the box the page opens on to box `hasta`, with Tab, past the boxes the page keeps closed until their
  // group has a holder (those of groups 1 and 2 while their rows are empty).
  ::testing::AssertionResult IrA(int hasta) {
    const auto p = m_c.Pagina(PaginaId());
    if (!p) return ::testing::AssertionFailure() << "no page source of page " << PaginaId();
    auto tabs = p->Tabulaciones(p->PrimeraEditable(), hasta);
    if (!tabs) return ::testing::AssertionFailure() << "box " << hasta << " takes no focus";
    for (const auto& c : p->Casillas()) {
      if (c.numero > p->PrimeraEditable() && c.numero < hasta && !c.lectura && c.enPantalla &&
          CerradaSinTitular(c.numero)) {
        --*tabs;
      }
    }
    if (!m_c.Tabular(*tabs)) return ::testing::AssertionFailure() << "the Tab keys could not be sent";
    return ::testing::AssertionSuccess();
  }
  // The boxes of groups 1 and 2 after their holder's.
  static bool CerradaSinTitular(int numero) { return (numero >= 7 && numero <= 29) || (numero >= 31 && numero <= 54); }

  // The row entered by keys: the holder "D", the heading through the search that its first character opens, the
  // income and one expense; the row is stored when its box is left.
  void EntrarActividad() {
    ASSERT_TRUE(m_c.IrAPagina(m_a.pagina));
    ASSERT_TRUE(IrA(m_a.casillaTitular));
    // The holder, and Tab on to the heading box.
    ASSERT_TRUE(E().Escribir("D"));
    ASSERT_TRUE(E().Tecla("Tab"));
    // A character typed into the heading box opens the search with it in the search text (one that comes before
    // the heading box has the focus is lost: it is typed again until the search is up).
    const std::string tecleado = m_a.tecleado;
    ASSERT_TRUE(e2e::EsperarHasta(
        [&] {
          E().Escribir(tecleado.substr(0, 1));
          return E().EsperarVentana(kTituloBusqueda, std::chrono::seconds(2)).has_value();
        },
        std::chrono::seconds(10), std::chrono::milliseconds(100)))
        << "a character typed into the heading box did not open the heading search";
    const auto busqueda = m_c.VentanaDelante(kTituloBusqueda, "the heading search");
    ASSERT_TRUE(busqueda);
    // The whole heading in the search text (over what reached it), the group when the search does not open on the
    // heading's, and "&Buscar".
    ASSERT_TRUE(E().Teclas({"End", "shift+Home"}));
    ASSERT_TRUE(E().Escribir(tecleado));
    if (*m_a.teclaGrupo != '\0') {
      ASSERT_TRUE(E().Tecla(m_a.teclaGrupo));
    }
    ASSERT_TRUE(E().Tecla("alt+b"));
    E().Capturar(m_c.Carpeta() / "busqueda.png");
    ASSERT_TRUE(E().Tecla("alt+a"));
    ASSERT_TRUE(E().EsperarCerrada(busqueda->id)) << "\"&Aceptar\" did not close the heading search";
    ASSERT_TRUE(m_c.CasillaActivaMuestra(m_a.epigrafe, "the heading box", Recortado));
    // The income, then the expense a few boxes on (the page's totals take no focus).
    const int ingresos = m_a.casillaTitular + 2;
    ASSERT_TRUE(m_c.TabularEntre(PaginaId(), m_a.casillaTitular + 1, ingresos));
    ASSERT_TRUE(E().Escribir(Cifras(m_a.ingresos)));
    ASSERT_TRUE(m_c.CasillaActivaMuestra(Cifras(m_a.ingresos), "the income box", Digitos));
    ASSERT_TRUE(m_c.TabularEntre(PaginaId(), ingresos, m_a.casillaGasto));
    ASSERT_TRUE(E().Escribir(Cifras(m_a.gasto)));
    ASSERT_TRUE(E().Tecla("Tab"));
    E().Capturar(m_c.Carpeta() / "actividad.png");
  }

  // The agricultural row entered by keys: the sector key typed into the key box the page opens on, the holder "D"
  // in the box it opens, back to the key and on to the volume of the first product group, whose first digit opens
  // the group's window on its first product; the rest of the volume there and "&Aceptar".
  void EntrarActividadAgricola() {
    ASSERT_TRUE(m_c.IrAPagina(m_a.pagina));
    // A key typed by mistake is taken back with BackSpace, as in any box.
    ASSERT_TRUE(E().Escribir("3"));
    ASSERT_TRUE(m_c.CasillaActivaMuestra("3", "the key box", Recortado));
    ASSERT_TRUE(E().Tecla("BackSpace"));
    // The sector selection offers the keys the program has: the first, chosen for a row without a key, described by
    // the product groups it opens. Escape leaves it with nothing chosen.
    ASSERT_TRUE(E().Tecla("alt+Down"));
    const auto seleccion = m_c.VentanaDelante(kTituloSeleccion, "the sector selection");
    ASSERT_TRUE(seleccion) << "Alt+Down did not open the sector selection";
    E().Capturar(m_c.Carpeta() / "seleccion_sector.png");
    const auto descripcion = m_c.TextoDescripcionSeleccion(*seleccion);
    ASSERT_TRUE(descripcion) << "the description box gave nothing to the clipboard";
    EXPECT_NE(descripcion->find("1. Ganado porcino de carne y avicultura."), std::string::npos) << *descripcion;
    EXPECT_EQ(descripcion->find("No hay actividades"), std::string::npos) << *descripcion;
    ASSERT_TRUE(E().Tecla("Escape"));
    ASSERT_TRUE(E().EsperarCerrada(seleccion->id)) << "Escape did not close the sector selection";
    ASSERT_TRUE(m_c.PrincipalActiva());
    ASSERT_TRUE(E().Escribir(m_a.tecleado));
    ASSERT_TRUE(m_c.CasillaActivaMuestra(m_a.epigrafe, "the key box", Recortado));
    ASSERT_TRUE(E().Tecla("Tab"));
    ASSERT_TRUE(E().Escribir("D"));
    ASSERT_TRUE(m_c.CasillaActivaMuestra("DECLARANTE", "the holder box", Recortado));
    // The holder taken, Tab goes on to the row's first product group open, where the volume is typed.
    ASSERT_TRUE(E().Tecla("Tab"));
    const std::string cifras = Cifras(m_a.ingresos);
    ASSERT_TRUE(E().Escribir(cifras.substr(0, 1)));
    const auto ventana = m_c.VentanaDelante("^PRODUCTO 1$", "the window of the first product group");
    ASSERT_TRUE(ventana) << "the first digit did not open the product group's window";
    ASSERT_TRUE(E().Escribir(cifras.substr(1)));
    E().Capturar(m_c.Carpeta() / "producto.png");
    ASSERT_TRUE(E().Tecla("alt+a"));
    ASSERT_TRUE(E().EsperarCerrada(ventana->id)) << "\"&Aceptar\" did not close the product group's window";
    ASSERT_TRUE(m_c.CasillaActivaMuestra(cifras, "the volume box", Digitos));
    E().Capturar(m_c.Carpeta() / "actividad.png");
  }

  // The block's first mark ("Indicador 1", the box the page opens on) and its second ("Indicador 2", the next)
  // each marked with a typed "x" and left with Tab, which commits it; Shift+Tab brings the focus back to each, where
  // it shows "X", and to the first, where the row's entry starts.
  void MarcarIndicador() {
    ASSERT_TRUE(m_c.IrAPagina(m_a.pagina));
    ASSERT_TRUE(IrA(kCasillaIndicador1));
    ASSERT_TRUE(E().Escribir("x"));
    ASSERT_TRUE(E().Tecla("Tab"));
    ASSERT_TRUE(E().Escribir("x"));
    ASSERT_TRUE(E().Tecla("Tab"));
    ASSERT_TRUE(E().Tecla("shift+Tab"));
    ASSERT_TRUE(m_c.CasillaActivaMuestra("X", "the block's second mark", Recortado));
    ASSERT_TRUE(E().Tecla("shift+Tab"));
    ASSERT_TRUE(m_c.CasillaActivaMuestra("X", "the block's first mark", Recortado));
    E().Capturar(m_c.Carpeta() / "indicador.png");
    m_bIndicador = true;
  }
  // The block of the road's page: section D's first on page 3, its second on page 4.
  std::size_t Bloque() const {
    return m_a.pagina == 4 ? offsetof(DatosRenta, ApartadoD2) : offsetof(DatosRenta, ApartadoD1);
  }

  // The stored row and figures are the road's, the library's and the law's.
  void ComprobarGuardada(const std::string& cuando) {
    SCOPED_TRACE(cuando);
    std::string motivo;
    const auto f = m_c.EsperarGuardada(
        m_a.clave, [&](const e2e::SDeclaracionGuardada& g) { return g.Importe(kResultado) == m_a.resultado; }, motivo);
    ASSERT_TRUE(f) << motivo;
    EXPECT_EQ(f->datos.at(m_a.fila + m_a.despTitular), static_cast<std::uint8_t>(marco::kSujetoDeclarante))
        << "the row's holder";
    const std::string epigrafe = m_a.epigrafe;
    EXPECT_EQ(f->Texto(m_a.fila + m_a.despClave, epigrafe.size()), epigrafe) << "the row's heading or key";
    EXPECT_EQ(f->Importe(m_a.fila + m_a.despIngresos), m_a.ingresos);
    if (m_a.gasto != 0.0) {
      EXPECT_EQ(f->Importe(m_a.fila + m_a.despGasto), m_a.gasto);
    }
    EXPECT_EQ(f->Importe(m_a.fila + m_a.despNeto), m_a.neto) << "the net income";
    EXPECT_EQ(f->Importe(kBaseLiquidable), m_a.baseLiquidable) << "the general liquidable base";
    EXPECT_EQ(f->Importe(kCuotaIntegra), m_a.cuota) << "the quota of both scales";
    EXPECT_EQ(f->Importe(kPagosACuenta), m_a.pagos) << "the withholdings and payments on account";
    EXPECT_EQ(f->Importe(kResultado), m_a.resultado) << "the result";
    if (m_bIndicador) {
      EXPECT_EQ(f->datos.at(Bloque() + kBanderaIndicador1), 1) << "the flag of the block's first mark";
      EXPECT_EQ(f->datos.at(Bloque() + kBanderaIndicador2), 1) << "the flag of the block's second mark";
      for (std::size_t persona = 0; persona < 2; ++persona) {
        EXPECT_EQ(f->datos.at(Bloque() + kMarcaIndicador1 + persona), 'X')
            << "the block's first mark as the calculation writes it, person " << persona + 1;
        EXPECT_EQ(f->datos.at(Bloque() + kMarcaIndicador2 + persona), 'X')
            << "the block's second mark as the calculation writes it, person " << persona + 1;
      }
    }
    // The library run again on the stored declaration, in the program's order, leaves the same figures: the net
    // income, the quota and the result.
    EXPECT_TRUE(e2e::declaracion::CifrasDeLaBiblioteca(*f, {m_a.fila + m_a.despNeto, kCuotaIntegra, kResultado}));
    // The payment page is never opened: the way of paying and the amount paid (box 702) are stored all the same.
    EXPECT_TRUE(e2e::declaracion::IngresoDeLaTotalidadGuardado(*f));
    m_guardada = f;
  }

  // Printed on official paper: no error closes the print dialog, and the sheets show what the store holds.
  void Imprimir() {
    const std::filesystem::path pdf = m_c.Carpeta() / "declaracion.pdf";
    m_c.TraerPrincipal();
    bool cerrada = false;
    ASSERT_TRUE(m_c.ImprimirDeclaracionEnPdf(pdf, &cerrada));
    ASSERT_FALSE(cerrada) << "an error among the findings kept printing on official paper closed";
    const auto hojas = e2e::RevisarHojasRenta(pdf, e2e::kNif, Persona().Linea(), m_c.Carpeta() / "pagina1.png");
    bool vistaActividad = false;
    for (const std::string& texto : hojas.textos) {
      if (e2e::MuestraImporte(texto, e2e::ImporteComoSeVe(m_a.ingresos))) {
        vistaActividad = true;
        EXPECT_NE(texto.find(m_a.epigrafe), std::string::npos) << "the activity's sheet lacks its heading";
        EXPECT_TRUE(e2e::MuestraImporte(texto, e2e::ImporteComoSeVe(m_a.neto)))
            << "the activity's sheet does not show the net income:\n" << texto;
        if (m_bIndicador) {
          EXPECT_TRUE(std::regex_search(texto, std::regex("Indicador 1\\s+X\\s")))
              << "the activity's sheet does not show the block's first mark:\n" << texto;
          EXPECT_TRUE(std::regex_search(texto, std::regex("Indicador 2\\s+X\\s")))
              << "the activity's sheet does not show the block's second mark:\n" << texto;
        }
      }
    }
    EXPECT_TRUE(vistaActividad) << "no sheet shows the activity's income " << e2e::ImporteComoSeVe(m_a.ingresos);
    EXPECT_TRUE(e2e::HojasMuestranElResultado(hojas.textos, m_a.resultado));
    EXPECT_TRUE(e2e::HojasDePagoMuestranElIngreso(hojas.textos, m_a.resultado));
    // The record carries the heading as it files it (its characters without the point) and the income.
    ASSERT_TRUE(hojas.registro);
    std::string enRegistro = m_a.epigrafe;
    std::erase(enRegistro, '.');
    EXPECT_NE(hojas.registro->find(enRegistro), std::string::npos)
        << "the record lacks the heading \"" << enRegistro << '"';
    EXPECT_NE(hojas.registro->find(Cifras(m_a.ingresos)), std::string::npos) << "the record lacks the income";
    if (m_bIndicador) {
      // The block's digit, just before its first activity row (holder 2, the heading, the income in 13 digits):
      // 1 for both marks.
      const std::string ingresos = Cifras(m_a.ingresos);
      const std::size_t fila = hojas.registro->find("2" + enRegistro + std::string(13 - ingresos.size(), '0') + ingresos);
      ASSERT_NE(fila, std::string::npos) << "the record lacks the activity's row";
      ASSERT_GT(fila, 0u);
      EXPECT_EQ(hojas.registro->at(fila - 1), '1') << "the record's digit of the block's marks";
    }
  }

  // The Internet file: the page's line carries the heading in its place and the income.
  void FicheroInternet() {
    m_c.TraerPrincipal();
    // The first line is page 1 of model 100.
    std::string texto;
    ASSERT_TRUE(m_c.GenerarFicheroInternet("KVXINET", "10001 ", texto));
    const auto pagina = e2e::LineaInternet(texto, std::string("1000") + std::to_string(m_a.pagina) + " ");
    ASSERT_TRUE(pagina) << "no line of page " << m_a.pagina;
    const auto p = m_c.Pagina(PaginaId());
    ASSERT_TRUE(p);
    std::string enFichero = m_a.epigrafe;
    std::erase(enFichero, '.');
    EXPECT_EQ(Recortado(p->CampoEnLinea(CasillaClave(), *pagina)), enFichero) << pagina->substr(0, 80);
    const std::string ingresos = p->CampoEnLinea(CasillaIngresos(), *pagina);
    EXPECT_NE(ingresos.find(Cifras(m_a.ingresos)), std::string::npos) << "the page's line lacks the income: " << ingresos;
    if (m_bIndicador) {
      EXPECT_EQ(p->CampoEnLinea(kCasillaIndicador1, *pagina), "X") << "the block's first mark: " << pagina->substr(0, 80);
      EXPECT_EQ(p->CampoEnLinea(kCasillaIndicador2, *pagina), "X") << "the block's second mark: " << pagina->substr(0, 80);
    }
  }

  // Saved, closed and opened again: the page shows the heading, the store holds the same area.
  void Reabrir() {
    ASSERT_TRUE(m_guardada) << "nothing stored before";
    std::string motivo;
    const auto antes = m_c.GuardarCerrarYAbrir(m_a.clave, motivo);
    ASSERT_TRUE(antes) << motivo;
    ASSERT_TRUE(m_c.IrAPagina(m_a.pagina));
    // With the row's holder given, no box before it waits for one any more: the heading box is reached by the
    // page's own order, less the boxes of the groups before the row's, which are still empty.
    const auto p = m_c.Pagina(PaginaId());
    ASSERT_TRUE(p);
    if (m_a.pagina == 6) {
      // With its key given the agricultural row's holder box takes input too: the page opens on it; the key box,
      // drawn before it, is reached with Shift+Tab (Tab goes on along the row, to its first product group).
      ASSERT_TRUE(m_c.CasillaActivaMuestra("DECLARANTE", "the holder box", Recortado));
      ASSERT_TRUE(E().Tecla("shift+Tab"));
    } else {
      auto tabs = p->Tabulaciones(p->PrimeraEditable(), CasillaClave());
      ASSERT_TRUE(tabs);
      for (const auto& c : p->Casillas()) {
        if (c.numero > p->PrimeraEditable() && c.numero < m_a.casillaTitular && !c.lectura && c.enPantalla &&
            CerradaSinTitular(c.numero)) {
          --*tabs;
        }
      }
      ASSERT_TRUE(m_c.Tabular(*tabs));
    }
    ASSERT_TRUE(m_c.CasillaActivaMuestra(m_a.epigrafe, "the heading box", Recortado));
    EXPECT_TRUE(m_c.GuardadaComoAntes(m_a.clave, *antes));
  }

 private:
  e2e::CCamino& m_c;
  const SActividad& m_a;
  std::optional<e2e::SDeclaracionGuardada> m_guardada;
  bool m_bIndicador = false;  // the block's two marks were marked
};

// The steps of a road of activity `kActividad` (the suite's own class derives from this one): its CRoadActividad,
// over the road's CCamino, made again whenever the road's CCamino is another.
template <typename Camino, const SActividad& kActividad>
class CPasoActividad : public e2e::CPasoDe<Camino> {
 protected:
  CRoadActividad& R() {
    static std::unique_ptr<CRoadActividad> r;
    static const e2e::CCamino* camino = nullptr;
    if (!r || camino != &this->C()) {
      r = std::make_unique<CRoadActividad>(this->C(), kActividad);
      camino = &this->C();
    }
    return *r;
  }
};

// ---- the lawyer ----

class CaminoProfesional : public CPasoActividad<CaminoProfesional, kAbogado> {};

TEST_F(CaminoProfesional, UnaDeclaracionNuevaTomaLaIdentificacionYPasaAlFormularioOrdinario) {
  R().EmpezarComoPersona();
  if (!HasFailure()) C().Alcanzado("ordinaria");
}

TEST_F(CaminoProfesional, LaFilaDelAbogadoTomaSuEpigrafeYSusImportes) {
  REQUIERE_PASO(C(), "ordinaria");
  R().EntrarActividad();
  if (!HasFailure()) C().Alcanzado("actividad");
}

// Page 16: what was withheld and what was paid on account, each typed into its box's window (the first digit typed
// into the box opens it on the declarant's amount).
TEST_F(CaminoProfesional, LasRetencionesYLosPagosACuentaEntranPorSusVentanas) {
  REQUIERE_PASO(C(), "actividad");
  ASSERT_TRUE(C().IrAPagina(16));
  const auto p = C().Pagina(kPaginaLiquidacion);
  ASSERT_TRUE(p);
  // Each window is titled as its box is labelled: what it holds, and the form's letter.
  struct SPago {
    const char* impreso;
    const char* titulo;
    double importe;
  };
  const SPago pagos[] = {{"682", "^Retenciones y pagos a cuenta \\(A\\)$", kRetenidoAbogado},
                         {"683", "^Retenciones y pagos a cuenta \\(B\\)$", kPagadoAbogado}};
  int desde = p->PrimeraEditable();
  for (const auto& [impreso, titulo, importe] : pagos) {
    SCOPED_TRACE(impreso);
    const auto casilla = std::find_if(p->Casillas().begin(), p->Casillas().end(),
                                      [&](const e2e::SCasillaPagina& c) { return c.impreso == impreso; });
    ASSERT_NE(casilla, p->Casillas().end()) << "page 16 has no box " << impreso;
    ASSERT_TRUE(C().TabularEntre(kPaginaLiquidacion, desde, casilla->numero));
    const std::string cifras = Cifras(importe);
    ASSERT_TRUE(E().Escribir(cifras.substr(0, 1)));
    const auto ventana = C().VentanaDelante(titulo, "the window of box " + std::string(impreso));
    ASSERT_TRUE(ventana) << "the first digit did not open the box's window";
    ASSERT_TRUE(E().Escribir(cifras.substr(1)));
    E().Capturar(C().Carpeta() / ("pagos" + std::string(impreso) + ".png"));
    ASSERT_TRUE(E().Tecla("alt+a"));
    ASSERT_TRUE(E().EsperarCerrada(ventana->id)) << "the window did not close on \"&Aceptar\"";
    ASSERT_TRUE(C().CasillaActivaMuestra(cifras, "the box", Digitos));
    desde = casilla->numero;
  }
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto f = C().EsperarGuardada(
      kAbogado.clave, [](const auto& g) { return g.Importe(kEntradaPagosB + 8) == kPagadoAbogado; }, motivo);
  ASSERT_TRUE(f) << motivo;
  EXPECT_EQ(f->datos.at(kEntradaPagosA), static_cast<std::uint8_t>(marco::kSujetoDeclarante));
  EXPECT_EQ(f->Importe(kEntradaPagosA + 8), kRetenidoAbogado);
  EXPECT_EQ(f->datos.at(kEntradaPagosB), static_cast<std::uint8_t>(marco::kSujetoDeclarante));
  C().Alcanzado("pagos");
}

TEST_F(CaminoProfesional, CtrlGGuardaLasCifrasDeLaLibreriaYDeLaLey) {
  REQUIERE_PASO(C(), "pagos");
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  R().ComprobarGuardada("after Ctrl+G");
  if (!HasFailure()) C().Alcanzado("guardada");
}

TEST_F(CaminoProfesional, ElEstadoDeLaDeclaracionNoDaNingunError) {
  REQUIERE_PASO(C(), "guardada");
  ASSERT_TRUE(C().EstadoSinErrores(kAbogado.clave));
  C().Alcanzado("sin errores");
}

TEST_F(CaminoProfesional, SeImprimeEnPapelOficial) {
  REQUIERE_PASO(C(), "sin errores");
  R().Imprimir();
}

TEST_F(CaminoProfesional, ElFicheroParaInternetLlevaElEpigrafeYLosIngresos) {
  REQUIERE_PASO(C(), "sin errores");
  R().FicheroInternet();
}

TEST_F(CaminoProfesional, GuardadaCerradaYAbiertaDeNuevoSeLeeIgual) {
  REQUIERE_PASO(C(), "guardada");
  R().Reabrir();
  R().ComprobarGuardada("after closing and opening");
  EXPECT_TRUE(C().EstadoSinErrores(kAbogado.clave));
}

TEST_F(CaminoProfesional, CtrlQTerminaElProceso) { EXPECT_TRUE(C().SalirConCtrlQ()); }

// ---- the shopkeeper ----

class CaminoComerciante : public CPasoActividad<CaminoComerciante, kComerciante> {};

TEST_F(CaminoComerciante, UnaDeclaracionNuevaTomaLaIdentificacionYPasaAlFormularioOrdinario) {
  R().EmpezarComoPersona();
  if (!HasFailure()) C().Alcanzado("ordinaria");
}

TEST_F(CaminoComerciante, LosDosIndicadoresDelBloqueSeMarcanConUnaX) {
  REQUIERE_PASO(C(), "ordinaria");
  R().MarcarIndicador();
}

TEST_F(CaminoComerciante, LaFilaDelComercianteTomaSuEpigrafeYSusImportes) {
  REQUIERE_PASO(C(), "ordinaria");
  R().EntrarActividad();
  if (!HasFailure()) C().Alcanzado("actividad");
}

TEST_F(CaminoComerciante, CtrlGGuardaLasCifrasDeLaLibreriaYDeLaLey) {
  REQUIERE_PASO(C(), "actividad");
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  R().ComprobarGuardada("after Ctrl+G");
  if (!HasFailure()) C().Alcanzado("guardada");
}

TEST_F(CaminoComerciante, ElEstadoDeLaDeclaracionNoDaNingunError) {
  REQUIERE_PASO(C(), "guardada");
  ASSERT_TRUE(C().EstadoSinErrores(kComerciante.clave));
  C().Alcanzado("sin errores");
}

TEST_F(CaminoComerciante, SeImprimeEnPapelOficial) {
  REQUIERE_PASO(C(), "sin errores");
  R().Imprimir();
}

TEST_F(CaminoComerciante, ElFicheroParaInternetLlevaElEpigrafeYLosIngresos) {
  REQUIERE_PASO(C(), "sin errores");
  R().FicheroInternet();
}

TEST_F(CaminoComerciante, GuardadaCerradaYAbiertaDeNuevoSeLeeIgual) {
  REQUIERE_PASO(C(), "guardada");
  R().Reabrir();
  R().ComprobarGuardada("after closing and opening");
  EXPECT_TRUE(C().EstadoSinErrores(kComerciante.clave));
}

TEST_F(CaminoComerciante, CtrlQTerminaElProceso) { EXPECT_TRUE(C().SalirConCtrlQ()); }

// ---- the farmer ----

class CaminoAgricultor : public CPasoActividad<CaminoAgricultor, kAgricultor> {};

TEST_F(CaminoAgricultor, UnaDeclaracionNuevaTomaLaIdentificacionYPasaAlFormularioOrdinario) {
  R().EmpezarComoPersona();
  if (!HasFailure()) C().Alcanzado("ordinaria");
}

TEST_F(CaminoAgricultor, LaFilaAgricolaTomaLaClaveTecleadaYElVolumenDeIngresos) {
  REQUIERE_PASO(C(), "ordinaria");
  R().EntrarActividadAgricola();
  if (!HasFailure()) C().Alcanzado("actividad");
}

TEST_F(CaminoAgricultor, CtrlGGuardaLasCifrasDeLaLibreriaYDeLaLey) {
  REQUIERE_PASO(C(), "actividad");
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  R().ComprobarGuardada("after Ctrl+G");
  if (!HasFailure()) C().Alcanzado("guardada");
}

TEST_F(CaminoAgricultor, ElEstadoDeLaDeclaracionNoDaNingunError) {
  REQUIERE_PASO(C(), "guardada");
  ASSERT_TRUE(C().EstadoSinErrores(kAgricultor.clave));
  C().Alcanzado("sin errores");
}

TEST_F(CaminoAgricultor, SeImprimeEnPapelOficial) {
  REQUIERE_PASO(C(), "sin errores");
  R().Imprimir();
}

TEST_F(CaminoAgricultor, ElFicheroParaInternetLlevaLaClaveYElVolumen) {
  REQUIERE_PASO(C(), "sin errores");
  R().FicheroInternet();
}

TEST_F(CaminoAgricultor, GuardadaCerradaYAbiertaDeNuevoSeLeeIgual) {
  REQUIERE_PASO(C(), "guardada");
  R().Reabrir();
  R().ComprobarGuardada("after closing and opening");
  EXPECT_TRUE(C().EstadoSinErrores(kAgricultor.clave));
}

TEST_F(CaminoAgricultor, CtrlQTerminaElProceso) { EXPECT_TRUE(C().SalirConCtrlQ()); }

}  // namespace

}  // namespace prueba_camino_actividades
