// The roads of the self-employed of the ordinary form D-100, each a declarant alone (JUAN PEREZ, born in 1960, his
// identification, offices and way of paying stored in an earlier session) whose activity is entered by keys:
//
// CaminoProfesional: a lawyer under simplified direct estimation (page 4). In the third group, his holder "D", the
// heading 731 ("Abogados", the professionals' group) found by the heading search that a "7" typed into the heading
// box opens, fees of 6,500,000 and social security of 500,000; on page 16 the payments on account through the
// windows of boxes 682 and 683 ("Pagos a cuenta (A)" and "(B)").
// CaminoComerciante: a shopkeeper under normal direct estimation (page 3). In the first group, his holder "D", the
// heading 651.1 (retail of textiles, the business group), sales of 12,000,000 and purchases of 8,000,000.
//
// Each then: "Estado de la Declaración" stores no error; printed to a PDF on official paper, the sheets show the
// activity's figures, the liquidation and the result, name their copy and the declarant, and the first sheet's
// PDF417 symbol gives back the declaration's record with the heading and the figures; the Internet file carries the
// heading and the income on the page's line; Ctrl+G, closed and opened again, the page shows the heading and the
// store holds what it held; Ctrl+Q ends the program.
//
// Every expected figure is the library's, read from the store, and checked here against the figure worked out from
// the law of 1999 (Ley 40/1998 and its regulation, Real Decreto 214/1999):
// - the net income of simplified direct estimation is the difference less 5 % of it for provisions and expenses
//   hard to justify (the regulation, art. 28); normal direct estimation takes the difference whole;
// - the personal minimum of a declarant under 65 is 550,000 (the law, art. 40.1), taken from the general part of the
//   taxable base to give the general liquidable base;
// - the quota is the state scale's (art. 50.1: 15 % up to 600,000; 90,000 at 600,000 and 20.17 % up to 2,100,000;
//   392,550 and 23.57 % up to 4,100,000; 863,950 and 31.48 % up to 6,600,000; 1,650,950 and 38.07 % up to
//   11,000,000; 3,326,030 and 39.6 % beyond) plus the regional scale's (art. 61: 3 %; 18,000 and 3.83 %; 75,450
//   and 4.73 %; 170,050 and 5.72 %; 313,050 and 6.93 %; 617,970 and 8.4 %, at the same bounds).
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "framework/DocumentoServicios.h"
#include "output/CodigoBarrasDatos.h"
#include "output/RegistroRenta.h"
#include "ximardol.h"

namespace {

using e2e::Digitos;
using e2e::Recortado;

constexpr const char* kTituloBusqueda = "^EP.{1,2}GRAFES$";

// The declarant's slot of a member array (total, declarant, spouse, children).
constexpr std::size_t kDeclarante = sizeof(double) * (marco::kSujetoDeclarante - 1);
// The taxable base's group of each block of activities, the general liquidable base and the quota total of the
// liquidation, the total of withholdings and payments on account and the result of the declaration.
constexpr std::size_t kBI = offsetof(DatosRenta, BaseImponible);
constexpr std::size_t kLQ = offsetof(DatosRenta, Liquidacion);
constexpr std::size_t kRS = offsetof(DatosRenta, Resultados);
constexpr std::size_t kBaseLiquidable = kLQ + 0 + kDeclarante;
constexpr std::size_t kCuotaIntegra = kLQ + 1200 + kDeclarante;
constexpr std::size_t kPagosACuenta = kRS + 6344 + kDeclarante;
constexpr std::size_t kResultado = kRS + 6384 + kDeclarante;
// The activity rows of the two blocks (184 bytes): holder at 0, the heading from 1, amounts from 8.
constexpr std::size_t kFilaComerciante = offsetof(DatosRenta, ApartadoD1) + 16;    // group 1, first row
constexpr std::size_t kFilaProfesional = offsetof(DatosRenta, ApartadoD2) + 752;   // group 3, first row
constexpr std::size_t kIngresos = 8;
constexpr std::size_t kPrimerGasto = 40;  // purchases; social security is the fourth expense (64)
constexpr std::size_t kNeto = 176;
// The two entries behind box 682 and those behind box 683 (holder byte, the amount 8 bytes after it).
constexpr std::size_t kEntradaPagosA = kRS + 6008;
constexpr std::size_t kEntradaPagosB = kRS + 6080;

// The page ids of the pages the roads walk.
constexpr int kPaginaDirecta = 203;
constexpr int kPaginaSimplificada = 204;
constexpr int kPaginaLiquidacion = 216;

e2e::SDeclaracionGuardada Declaracion(const char* clave) {
  auto d = e2e::SDeclaracionGuardada::Nueva(clave, marco::kTipoDecOrdinaria, sizeof(DatosRenta));
  e2e::declaracion::PonerDeclarante(d);
  e2e::declaracion::PonerDatosComprobados(d);
  e2e::declaracion::PonerOficinas(d, "28MADRID", "618HORTALEZA");
  return d;
}

// What a road enters and expects.
struct SActividad {
  const char* clave;
  int pagina;            // 3 or 4
  int casillaTitular;    // the row's holder box; the heading box follows it
  std::size_t fila;      // the row in the data area
  const char* tecleado;  // the heading as typed into the search ("731": its first digit opens it)
  const char* epigrafe;  // as the box shows it and the row keeps it
  const char* teclaGrupo;  // the group chosen in the search before "&Buscar" ("" when it opens on the right one)
  std::uint8_t grupo;    // the group the search leaves in the row (0xFF: not kept in the row)
  double ingresos;
  int casillaGasto;
  std::size_t despGasto;
  double gasto;
  // The library's figures, each checked in the road against the law's.
  double neto;
  double baseLiquidable;
  double cuota;
  double pagos;
  double resultado;
};

// The lawyer: 6,500,000 of fees less 500,000 of social security leave a difference of 6,000,000; 5 % of it,
// 300,000, goes for provisions and hard-to-justify expenses: net 5,700,000. Less the minimum of 550,000 the
// liquidable base is 5,150,000, in the fourth row of both scales: 863,950 + 1,050,000 x 31.48 % = 1,194,490 and
// 170,050 + 1,050,000 x 5.72 % = 230,110, a quota of 1,424,600. What was withheld from him and paid on account,
// 1,300,000 and 100,000, is entered in two payment boxes of page 16
// (682 and 683, "Pagos a cuenta (A)" and "(B)"): 1,400,000 in all, leaving 24,600 to pay.
constexpr SActividad kAbogado{"ABOGADO E2E", 4,       55,        kFilaProfesional, "731",     "731",   "alt+p", 1,
                              6500000.0,     64,      64,        500000.0,         5700000.0, 5150000.0, 1424600.0,
                              1400000.0,     24600.0};
// The shopkeeper: 12,000,000 of sales less 8,000,000 of purchases, net 4,000,000 (normal direct estimation takes
// no allowance). Less the minimum the liquidable base is 3,450,000, in the third row: 392,550 + 1,350,000 x
// 23.57 % = 710,745 and 75,450 + 1,350,000 x 4.73 % = 139,305, a quota of 850,050, all of it to pay.
constexpr SActividad kComerciante{"COMERCIANTE E2E", 3,         6,          kFilaComerciante, "651.1",  "651.1",
                                  "",                0xFF,              12000000.0, 12,        kPrimerGasto,     8000000.0, 4000000.0,
                                  3450000.0,         850050.0,   0.0,       850050.0};

// The steps both roads take, over the road's own CCamino.
class CRoadActividad {
 public:
  CRoadActividad(e2e::CCamino& camino, const SActividad& a) : m_c(camino), m_a(a) {}

  e2e::CEscritorio& E() { return m_c.Escritorio(); }
  int PaginaId() const { return m_a.pagina == 4 ? kPaginaSimplificada : kPaginaDirecta; }

  // From the box the page opens on to box `hasta`, with Tab, past the boxes the page keeps closed until their
  // group has a holder (the groups before the row's).
  ::testing::AssertionResult IrA(int hasta, const std::function<bool(int)>& cerrada) {
    const auto p = m_c.Pagina(PaginaId());
    if (!p) return ::testing::AssertionFailure() << "no page source of page " << PaginaId();
    auto tabs = p->Tabulaciones(p->PrimeraEditable(), hasta);
    if (!tabs) return ::testing::AssertionFailure() << "box " << hasta << " takes no focus";
    for (const auto& c : p->Casillas()) {
      if (c.numero > p->PrimeraEditable() && c.numero < hasta && !c.lectura && c.enPantalla && cerrada(c.numero)) {
        --*tabs;
      }
    }
    if (!m_c.Tabular(*tabs)) return ::testing::AssertionFailure() << "the Tab keys could not be sent";
    return ::testing::AssertionSuccess();
  }
  // The boxes of groups 1 and 2 wait for a holder: while their rows are empty Tab passes them by.
  static bool CerradaSinTitular(int numero) { return (numero >= 7 && numero <= 28) || (numero >= 31 && numero <= 53); }

  // The row entered by keys: the holder "D", the heading through the search that its first character opens, the
  // income and one expense; the row is stored when its box is left.
  void EntrarActividad() {
    ASSERT_TRUE(m_c.IrAPagina(m_a.pagina));
    ASSERT_TRUE(IrA(m_a.casillaTitular, CerradaSinTitular));
    // The holder box hands the focus on to the heading box once it took the holder.
    ASSERT_TRUE(E().Escribir("D"));
    // Its first character opens the search with it in the search text (a character that comes before the heading
    // box has the focus is refused by the holder box: it is typed again until the search is up).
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
    // The whole heading in the search text (over the first character, whatever reached it), the group when the
    // search does not open on the heading's, and "&Buscar".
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
    ASSERT_TRUE(m_c.TabularEntre(PaginaId(), ingresos, m_a.casillaGasto));
    ASSERT_TRUE(E().Escribir(Cifras(m_a.gasto)));
    ASSERT_TRUE(E().Tecla("Tab"));
    E().Capturar(m_c.Carpeta() / "actividad.png");
  }

  static std::string Cifras(double importe) { return std::to_string(static_cast<long long>(importe)); }

  // Ctrl+G, and the stored row and figures are the road's.
  void ComprobarGuardada(const std::string& cuando) {
    SCOPED_TRACE(cuando);
    std::string motivo;
    const auto f = m_c.EsperarGuardada(
        m_a.clave, [&](const e2e::SDeclaracionGuardada& g) { return g.Importe(kResultado) == m_a.resultado; }, motivo);
    ASSERT_TRUE(f) << motivo;
    EXPECT_EQ(f->datos.at(m_a.fila), static_cast<std::uint8_t>(marco::kSujetoDeclarante)) << "the row's holder";
    const std::string epigrafe = m_a.epigrafe;
    EXPECT_EQ(f->Texto(m_a.fila + 1, epigrafe.size()), epigrafe) << "the row's heading";
    if (m_a.grupo != 0xFF) {
      EXPECT_EQ(f->datos.at(m_a.fila + 1 + epigrafe.size()), m_a.grupo) << "the heading's group";
    }
    EXPECT_EQ(f->Importe(m_a.fila + kIngresos), m_a.ingresos);
    EXPECT_EQ(f->Importe(m_a.fila + m_a.despGasto), m_a.gasto);
    EXPECT_EQ(f->Importe(m_a.fila + kNeto), m_a.neto) << "the net income";
    const std::size_t grupoBase = kBI + (m_a.pagina == 4 ? 680 : 640) + kDeclarante;
    EXPECT_EQ(f->Importe(grupoBase), m_a.neto) << "the net income in the taxable base";
    EXPECT_EQ(f->Importe(kBaseLiquidable), m_a.baseLiquidable) << "the general liquidable base";
    EXPECT_EQ(f->Importe(kCuotaIntegra), m_a.cuota) << "the quota of both scales";
    EXPECT_EQ(f->Importe(kPagosACuenta), m_a.pagos) << "the withholdings and payments on account";
    EXPECT_EQ(f->Importe(kResultado), m_a.resultado) << "the result";
    m_guardada = f;
  }

  // "Estado de la Declaración": the findings list comes up and no error is stored.
  void SinErrores() {
    ASSERT_TRUE(m_c.EstadoDeLaDeclaracion()) << "\"Estado de la Declaracion\" did not show the findings list";
    std::string motivo;
    const auto h = m_c.EsperarHallazgos(
        m_a.clave, [](const auto& hallazgos) { return e2e::Errores(hallazgos).empty(); }, motivo);
    EXPECT_TRUE(motivo.empty()) << motivo;
    EXPECT_EQ(e2e::Errores(h), "") << "errors left";
    E().Tecla("Escape");
    EXPECT_TRUE(E().EsperarSinVentana(e2e::titulos::kHallazgos));
  }

  // Printed on official paper: no error closes the print dialog, and the sheets show what the store holds.
  void Imprimir() {
    const std::filesystem::path pdf = m_c.Carpeta() / "declaracion.pdf";
    m_c.TraerPrincipal();
    bool cerrada = false;
    ASSERT_TRUE(m_c.ImprimirDeclaracionEnPdf(pdf, &cerrada));
    ASSERT_FALSE(cerrada) << "an error among the findings kept printing on official paper closed";
    const auto paginas = e2e::PaginasPdf(pdf);
    ASSERT_TRUE(paginas) << "pdfinfo cannot read " << pdf;
    bool vistaActividad = false;
    bool vistaResultado = false;
    for (int p = 1; p <= *paginas; ++p) {
      const auto texto = e2e::TextoPaginaPdf(pdf, p);
      ASSERT_TRUE(texto) << "pdftotext cannot read sheet " << p;
      // Every sheet names its copy and the declarant.
      EXPECT_NE(texto->find("Ejemplar para"), std::string::npos) << "sheet " << p << " names no copy";
      EXPECT_TRUE(texto->find("PEREZ") != std::string::npos && texto->find("JUAN") != std::string::npos)
          << "sheet " << p << " does not name the declarant:\n" << *texto;
      if (e2e::MuestraImporte(*texto, e2e::ImporteComoSeVe(m_a.ingresos))) {
        vistaActividad = true;
        EXPECT_NE(texto->find(m_a.epigrafe), std::string::npos) << "the activity's sheet lacks its heading";
        EXPECT_TRUE(e2e::MuestraImporte(*texto, e2e::ImporteComoSeVe(m_a.neto)))
            << "the activity's sheet does not show the net income:\n" << *texto;
      }
      if (texto->find("Resultado de la declaraci") != std::string::npos) {
        vistaResultado = true;
        EXPECT_TRUE(e2e::MuestraImporte(*texto, e2e::ImporteComoSeVe(m_a.resultado)))
            << "the result sheet does not show the result " << e2e::ImporteComoSeVe(m_a.resultado) << ":\n" << *texto;
      }
    }
    EXPECT_TRUE(vistaActividad) << "no sheet shows the activity's income " << e2e::ImporteComoSeVe(m_a.ingresos);
    EXPECT_TRUE(vistaResultado) << "no sheet shows the result";
    // The first sheet's copies: the interested party's first.
    const auto primera = e2e::TextoPaginaPdf(pdf, 1);
    ASSERT_TRUE(primera);
    EXPECT_NE(primera->find("Ejemplar para el interesado."), std::string::npos);
    // The PDF417 symbol gives back the declaration's record: the NIF, the heading as the record writes it (its
    // four characters without the point) and the income.
    const std::vector<std::uint8_t> trama = e2e::SimbolosPdf417(pdf, 1, m_c.Carpeta() / "pagina1.png");
    ASSERT_FALSE(trama.empty()) << "no whole sequence of PDF417 symbols on page 1";
    const auto leida = salida::LeerTrama(trama);
    ASSERT_TRUE(leida.has_value()) << "the symbols do not hold a frame";
    EXPECT_EQ(leida->identificador, e2e::kNif);
    const auto registro = salida::RecuperarRegistro(trama);
    ASSERT_TRUE(registro.has_value()) << "the frame does not give back a record";
    std::string enRegistro = m_a.epigrafe;
    std::erase(enRegistro, '.');
    enRegistro.resize(4, ' ');
    EXPECT_NE(registro->find(enRegistro), std::string::npos) << "the record lacks the heading \"" << enRegistro << '"';
    EXPECT_NE(registro->find(Cifras(m_a.ingresos)), std::string::npos) << "the record lacks the income";
  }

  // The Internet file: the page's line carries the heading in its place and the income.
  void FicheroInternet() {
    const std::filesystem::path fichero = m_c.Carpeta() / "internet.txt";
    m_c.TraerPrincipal();
    ASSERT_TRUE(m_c.GenerarFicheroInternet(fichero));
    const std::string texto = e2e::LeerFichero(fichero);
    ASSERT_FALSE(texto.empty());
    const std::string inicio = std::string("\r\n100") + (m_a.pagina == 4 ? "04" : "03");
    const std::size_t linea = texto.find(inicio);
    ASSERT_NE(linea, std::string::npos) << "no line of page " << m_a.pagina;
    const std::string pagina = texto.substr(linea + 2, texto.find("\r\n", linea + 2) - linea - 2);
    const auto p = m_c.Pagina(PaginaId());
    ASSERT_TRUE(p);
    const auto campo = p->CampoInternet(m_a.casillaTitular + 1);
    ASSERT_TRUE(campo);
    ASSERT_LE(campo->inicio + campo->ancho, pagina.size());
    std::string enFichero = m_a.epigrafe;
    std::erase(enFichero, '.');
    enFichero.resize(4, ' ');
    EXPECT_EQ(pagina.substr(campo->inicio, campo->ancho), enFichero) << pagina.substr(0, 80);
    EXPECT_NE(pagina.find(Cifras(m_a.ingresos)), std::string::npos) << "the page's line lacks the income";
  }

  // Closed and opened again: the page shows the heading, the store holds the same area.
  void Reabrir() {
    ASSERT_TRUE(m_guardada) << "nothing stored before";
    ASSERT_TRUE(E().Tecla("ctrl+o"));
    ASSERT_TRUE(m_c.AbrirDesdeIndice(m_a.clave));
    ASSERT_TRUE(m_c.IrAPagina(m_a.pagina));
    ASSERT_TRUE(IrA(m_a.casillaTitular + 1, [this](int n) {
      return m_a.casillaTitular > 6 ? CerradaSinTitular(n) : (n >= 31 && n <= 53);
    }));
    ASSERT_TRUE(m_c.CasillaActivaMuestra(m_a.epigrafe, "the heading box", Recortado));
    std::string motivo;
    const auto f = m_c.Programa().Declaracion(m_a.clave, &motivo);
    ASSERT_TRUE(f) << motivo;
    EXPECT_TRUE(f->datos == m_guardada->datos) << "the stored area changed by closing and opening";
  }

 private:
  e2e::CCamino& m_c;
  const SActividad& m_a;
  std::optional<e2e::SDeclaracionGuardada> m_guardada;
};

// ---- the lawyer ----

class CaminoProfesional : public e2e::CPasoDe<CaminoProfesional> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() {
    return e2e::ConAlmacen({Declaracion(kAbogado.clave)});
  }

 protected:
  CRoadActividad& R() {
    static std::unique_ptr<CRoadActividad> r;
    if (!r || s_camino != &C()) {
      r = std::make_unique<CRoadActividad>(C(), kAbogado);
      s_camino = &C();
    }
    return *r;
  }
  static inline const e2e::CCamino* s_camino = nullptr;
};

TEST_F(CaminoProfesional, LaDeclaracionSeAbreDesdeElIndice) {
  ASSERT_TRUE(C().AbrirDesdeIndice(kAbogado.clave));
  C().Alcanzado("abierta");
}

TEST_F(CaminoProfesional, LaFilaDelAbogadoTomaSuEpigrafeYSusImportes) {
  REQUIERE_PASO(C(), "abierta");
  R().EntrarActividad();
  if (!HasFailure()) C().Alcanzado("actividad");
}

// Page 16: the payments on account, each typed into its box's window (the declarant's amount, which the first digit
// typed opens the window on).
TEST_F(CaminoProfesional, LosPagosACuentaEntranPorSusVentanas) {
  REQUIERE_PASO(C(), "actividad");
  ASSERT_TRUE(C().IrAPagina(16));
  const std::pair<int, double> pagos[] = {{35, 1300000.0}, {36, 100000.0}};
  int desde = 0;
  for (const auto& [casilla, importe] : pagos) {
    SCOPED_TRACE(casilla);
    const auto p = C().Pagina(kPaginaLiquidacion);
    ASSERT_TRUE(p);
    ASSERT_TRUE(C().TabularEntre(kPaginaLiquidacion, desde == 0 ? p->PrimeraEditable() : desde, casilla));
    const std::string cifras = CRoadActividad::Cifras(importe);
    ASSERT_TRUE(E().Escribir(cifras.substr(0, 1)));
    const auto ventana = E().EsperarVentana("^Pagos a cuenta");
    ASSERT_TRUE(ventana) << "the first digit did not open the box's window";
    ASSERT_TRUE(C().VentanaDelante("^Pagos a cuenta", "the box's window"));
    ASSERT_TRUE(E().Escribir(cifras.substr(1)));
    E().Capturar(C().Carpeta() / ("pagos" + std::to_string(casilla) + ".png"));
    ASSERT_TRUE(E().Tecla("alt+a"));
    ASSERT_TRUE(E().EsperarCerrada(ventana->id)) << "the window did not close on \"&Aceptar\"";
    ASSERT_TRUE(C().CasillaActivaMuestra(cifras, "the payments box", Digitos));
    desde = casilla;
  }
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto f = C().EsperarGuardada(
      kAbogado.clave, [](const auto& g) { return g.Importe(kEntradaPagosB + 8) == 100000.0; }, motivo);
  ASSERT_TRUE(f) << motivo;
  EXPECT_EQ(f->datos.at(kEntradaPagosA), static_cast<std::uint8_t>(marco::kSujetoDeclarante));
  EXPECT_EQ(f->Importe(kEntradaPagosA + 8), 1300000.0);
  EXPECT_EQ(f->datos.at(kEntradaPagosB), static_cast<std::uint8_t>(marco::kSujetoDeclarante));
  C().Alcanzado("pagos");
}

TEST_F(CaminoProfesional, CtrlGGuardaLasCifrasDeLaLey) {
  REQUIERE_PASO(C(), "pagos");
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  R().ComprobarGuardada("after Ctrl+G");
  if (!HasFailure()) C().Alcanzado("guardada");
}

TEST_F(CaminoProfesional, ElEstadoDeLaDeclaracionNoTieneErrores) {
  REQUIERE_PASO(C(), "guardada");
  R().SinErrores();
  if (!HasFailure()) C().Alcanzado("sin errores");
}

TEST_F(CaminoProfesional, SeImprimeEnPapelOficial) {
  REQUIERE_PASO(C(), "sin errores");
  R().Imprimir();
}

TEST_F(CaminoProfesional, ElFicheroParaInternetLlevaElEpigrafe) {
  REQUIERE_PASO(C(), "sin errores");
  R().FicheroInternet();
}

TEST_F(CaminoProfesional, CerradaYAbiertaDeNuevoConservaLoGuardado) {
  REQUIERE_PASO(C(), "guardada");
  R().Reabrir();
  R().ComprobarGuardada("after closing and opening");
}

TEST_F(CaminoProfesional, CtrlQTerminaElProceso) { EXPECT_TRUE(C().SalirConCtrlQ()); }

// ---- the shopkeeper ----

class CaminoComerciante : public e2e::CPasoDe<CaminoComerciante> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() {
    return e2e::ConAlmacen({Declaracion(kComerciante.clave)});
  }

 protected:
  CRoadActividad& R() {
    static std::unique_ptr<CRoadActividad> r;
    if (!r || s_camino != &C()) {
      r = std::make_unique<CRoadActividad>(C(), kComerciante);
      s_camino = &C();
    }
    return *r;
  }
  static inline const e2e::CCamino* s_camino = nullptr;
};

TEST_F(CaminoComerciante, LaDeclaracionSeAbreDesdeElIndice) {
  ASSERT_TRUE(C().AbrirDesdeIndice(kComerciante.clave));
  C().Alcanzado("abierta");
}

TEST_F(CaminoComerciante, LaFilaDelComercianteTomaSuEpigrafeYSusImportes) {
  REQUIERE_PASO(C(), "abierta");
  R().EntrarActividad();
  if (!HasFailure()) C().Alcanzado("actividad");
}

TEST_F(CaminoComerciante, CtrlGGuardaLasCifrasDeLaLey) {
  REQUIERE_PASO(C(), "actividad");
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  R().ComprobarGuardada("after Ctrl+G");
  if (!HasFailure()) C().Alcanzado("guardada");
}

TEST_F(CaminoComerciante, ElEstadoDeLaDeclaracionNoTieneErrores) {
  REQUIERE_PASO(C(), "guardada");
  R().SinErrores();
  if (!HasFailure()) C().Alcanzado("sin errores");
}

TEST_F(CaminoComerciante, SeImprimeEnPapelOficial) {
  REQUIERE_PASO(C(), "sin errores");
  R().Imprimir();
}

TEST_F(CaminoComerciante, ElFicheroParaInternetLlevaElEpigrafe) {
  REQUIERE_PASO(C(), "sin errores");
  R().FicheroInternet();
}

TEST_F(CaminoComerciante, CerradaYAbiertaDeNuevoConservaLoGuardado) {
  REQUIERE_PASO(C(), "guardada");
  R().Reabrir();
  R().ComprobarGuardada("after closing and opening");
}

TEST_F(CaminoComerciante, CtrlQTerminaElProceso) { EXPECT_TRUE(C().SalirConCtrlQ()); }

}  // namespace
