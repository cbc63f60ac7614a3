// The road of a pensioner with a rent and dividends who pays by domiciliation, as a person takes it: a new
// declaration switched to the ordinary form, the declarant typed on page 1, the pension entered in the work-income
// dialog, the rent in the real-estate dialog and the dividends in theirs (page 2); Ctrl+G stores the way of paying a
// result with none chosen, the whole amount at once, in cash; page 17, opened then, shows on each box what the
// declaration stores, and "Ingreso con adeudo en cuenta" and the account chosen there are stored and shown; the check with no error, the print on official paper and the
// Internet file (both of the simplified form, since the declaration holds nothing only the ordinary form has),
// Ctrl+G, close and reopen, and Ctrl+Q. Every
// outcome is read from data: the boxes' texts through the clipboard, the stored declaration and findings through the
// table tool, the PDF through pdftotext and the bar-code reader, the Internet file as written.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "ImpresoOficial.h"
#include "framework/DocumentoServicios.h"
#include "income/Pago.h"
#include "ximardol.h"

namespace prueba_camino_pensionista {

namespace {

using namespace std::chrono_literals;
using e2e::Digitos;
using e2e::kNif;
using e2e::Recortado;
namespace declaracion = e2e::declaracion;
using declaracion::kCuotaTrasDeducciones;
using declaracion::kResultado;
using M = renta::SMarcasPago;

constexpr const char* kClave = "PENSIONISTA E2E";
const e2e::SIdentificacion kDeclarante{"28", "618", kNif, "DIAZ", "RUIZ", "ANA"};

// What the person types. The pension (work income, Ley 40/1998 art. 16.2.a) and its withholding; the rent of a flat
// and its expenses (section B: the income and "Otros gastos deducibles"); the dividends of listed shares: the gross
// amount, the amount to include (140 % of it), the 25 % withheld and the deduction in the quota (40 % of the gross).
constexpr double kPension = 2400000.0;
constexpr double kRetencionPension = 150000.0;
constexpr double kAlquiler = 600000.0;
constexpr double kGastosAlquiler = 100000.0;
constexpr double kDividendo = 200000.0;
constexpr double kDividendoComputable = 280000.0;
constexpr double kRetencionDividendo = 50000.0;
constexpr double kDeduccionDividendo = 80000.0;

// What the 1999 law gives this single filer under 65, worked out by hand (Ley 40/1998; the texts read: the general
// scale of art. 50 as irpf.es gives it, art. 65 on the differential quota at noticias.juridicas.com, and the rule of
// the dividends as their payers' guides state it, 140 % to include and 40 % deducted):
//   net work income 2,400,000, above 2,000,000: reduced by 375,000 (art. 18.2, docs/CALC.md) to 2,025,000;
//   real-estate capital income 600,000 less 100,000 of expenses: 500,000;
//   movable capital income: the dividends' 280,000 (no expenses);
//   general taxable base 2,025,000 + 500,000 + 280,000 = 2,805,000; less the personal minimum of 550,000
//   (art. 40): 2,255,000;
//   the state scale (art. 50): 392,550 at 2,100,000, then 23.57 %: 392,550 + 155,000 x 23.57 % = 429,083.5;
//   the regional one (the library's: 75,450 at 2,100,000, then 4.73 %, so that both make the 28.3 % of that band):
//   75,450 + 155,000 x 4.73 % = 82,781.5; in whole pesetas 429,084 + 82,782 = 511,866 of quota;
//   less the deduction for dividends (art. 65.a, 66): 80,000, which the library takes from the quota it stores
//   (431,866), and the withholdings (art. 65.b): 150,000 + 50,000: 231,866 to pay.
constexpr double kCuotaLey = 429084.0 + 82782.0 - kDeduccionDividendo;
constexpr double kResultadoLey = kCuotaLey - kRetencionPension - kRetencionDividendo;

constexpr int kPagina2 = 202;
constexpr int kPagina17 = 217;
constexpr int kCasillaTrabajo = 3;
constexpr int kCasillaAlquiler = 18;
constexpr int kCasillaDividendos = 29;
// Page 17's boxes: the two ways of paying the whole or in two instalments, the first amount's two ways (in cash,
// charged to an account) and that account's four parts.
constexpr int kCasillaTotalidad = 22;
constexpr int kCasillaFraccionado = 23;
constexpr int kCasillaEfectivo = 25;
constexpr int kCasillaAdeudo = 26;
constexpr int kCasillaEntidad = 27;
// A bank account whose check digits are right (the page checks them).
constexpr std::array<const char*, 4> kCuenta{"2100", "0418", "45", "0200051332"};

// The detail dialogs take the title of the box's window.
constexpr const char* kTituloInmobiliario = "^\\(B\\) Rendimientos del capital inmobiliario";
constexpr const char* kTituloDividendos = "^\\(C\\) Dividendos";

// Where the outcomes lie in the stored data area.
constexpr std::size_t kPersona = marco::kSujetoDeclarante - 1;
constexpr std::size_t Marca(std::size_t m) { return declaracion::kResultados + m + kPersona; }
constexpr std::size_t kPrimerImporte = declaracion::kResultados + M::kPrimerImporte + declaracion::kSlotDeclarante;
// The first account's parts (bank 4, branch 4, check digits 2, number 10; each part's slot its width times the
// person).
constexpr std::size_t kCuentaParte[4] = {declaracion::kResultados + M::kCuentas[0] + 4 * kPersona,
                                         declaracion::kResultados + M::kCuentas[0] + 20 + 4 * kPersona,
                                         declaracion::kResultados + M::kCuentas[0] + 40 + 2 * kPersona,
                                         declaracion::kResultados + M::kCuentas[0] + 50 + 10 * kPersona};
// The first entry of the real-estate block (from byte 40 of its section, 72 bytes: the holder, then eight amounts:
// the income first, the other expenses sixth) and of the dividends (from byte 40 of section C, 48 bytes: the holder,
// gross, to include, withheld, expenses, deduction).
constexpr std::size_t kEntradaInmobiliario = offsetof(DatosRenta, RendCapInmobiliario) + 40;
constexpr std::size_t kEntradaDividendos = offsetof(DatosRenta, RendCapMobiliario) + 40;
constexpr std::size_t Importe(std::size_t entrada, int campo) { return entrada + 8 * static_cast<std::size_t>(campo); }

class CaminoPensionista : public e2e::CPasoDe<CaminoPensionista> {
 protected:
  // A holder-grid dialog opened by the first digit of an amount typed into its page box: the dialog shows the
  // person shown (the declarant) as its first entry's holder and takes that digit into the entry's first amount, so
  // the amount's other digits follow it; then each further amount typed into the cell `tabs` Tab presses after the
  // one before (1 for the next), as its layout walks, and Tab to leave the last.
  void TeclearEntrada(const std::string& primerImporte, const std::vector<std::pair<int, std::string>>& importes) {
    E().Escribir(primerImporte.substr(1));
    for (const auto& [tabs, cifras] : importes) {
      C().Tabular(tabs);
      E().Escribir(cifras);
    }
    E().Tecla("Tab");
  }
  // From page 2's box `desde`, which has the focus, to box `casilla`, where the first digit of `primerImporte` opens
  // the dialog titled `titulo` (`queEs`); the entry typed there (TeclearEntrada; the screen kept before and after
  // as `captura`_abierto.png and _lleno.png), "&Aceptar", and the page box shows `muestra`.
  void EntradaPorSuDialogo(int desde, int casilla, const char* titulo, const std::string& queEs,
                           const std::string& captura, const std::string& primerImporte,
                           const std::vector<std::pair<int, std::string>>& importes, const std::string& muestra) {
    ASSERT_TRUE(C().TabularEntre(kPagina2, desde, casilla));
    E().Escribir(primerImporte.substr(0, 1));
    const auto dialogo = C().VentanaDelante(titulo, queEs);
    ASSERT_TRUE(dialogo);
    E().Capturar(C().Carpeta() / (captura + "_abierto.png"));
    TeclearEntrada(primerImporte, importes);
    E().Capturar(C().Carpeta() / (captura + "_lleno.png"));
    E().Tecla("alt+a");
    ASSERT_TRUE(E().EsperarCerrada(dialogo->id)) << queEs << " did not close with \"&Aceptar\"";
    ASSERT_TRUE(C().CasillaActivaMuestra(muestra, "the box of " + queEs, Digitos));
  }
  // The text of page 17's box `numero`, walked to with Tab from box `desde`, which has the focus; an empty box
  // copies nothing.
  std::string Casilla17(int desde, int numero) {
    if (desde != numero && !C().TabularEntre(kPagina17, desde, numero)) return "(no walk)";
    return Recortado(C().TextoCasillaActiva().value_or(""));
  }
  // From box `desde`, which has the focus, back with Shift+Tab to "Ingreso de la totalidad" (a page brought forward
  // again keeps the box it had).
  void VolverALaTotalidad(int desde) {
    const auto p = C().Pagina(kPagina17);
    const auto tabs = p ? p->Tabulaciones(kCasillaTotalidad, desde) : std::nullopt;
    ASSERT_TRUE(tabs) << "no walk back from box " << desde;
    for (int i = 0; i < *tabs; ++i) E().Tecla("shift+Tab");
  }
  // From "Ingreso de la totalidad", which has the focus, page 17 shows what the stored row holds: each mark's box "X"
  // when its stored mark is 1, empty when 0, and (`conCuenta`) the account's four parts; the focus goes back to
  // "Ingreso de la totalidad".
  void Pagina17MuestraLoGuardado(const e2e::SDeclaracionGuardada& fila, bool conCuenta) {
    struct SMarca {
      int casilla;
      std::size_t marca;
    };
    int desde = kCasillaTotalidad;
    for (const SMarca m : {SMarca{kCasillaTotalidad, M::kA1}, SMarca{kCasillaFraccionado, M::kA2},
                           SMarca{kCasillaEfectivo, M::kB1}, SMarca{kCasillaAdeudo, M::kB2}}) {
      SCOPED_TRACE("page 17, box " + std::to_string(m.casilla));
      const std::string visto = Casilla17(desde, m.casilla);
      desde = m.casilla;
      EXPECT_EQ(visto, fila.datos[Marca(m.marca)] == 1 ? "X" : "") << "the box does not show the stored mark";
    }
    if (conCuenta) {
      for (int i = 0; i < 4; ++i) {
        const int casilla = kCasillaEntidad + i;
        const std::size_t ancho = std::strlen(kCuenta[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Casilla17(desde, casilla), fila.Texto(kCuentaParte[i], ancho)) << "account part " << i;
        desde = casilla;
      }
    }
    VolverALaTotalidad(desde);
  }
};

TEST_F(CaminoPensionista, UnaDeclaracionNuevaPasaAlFormularioOrdinario) {
  ASSERT_TRUE(e2e::NuevaOrdinariaDeclaranteSolo(C(), kClave, "12"));
  C().Alcanzado("ordinaria");
}

TEST_F(CaminoPensionista, ElDeclaranteSeTecleaEnLaPagina1) {
  REQUIERE_PASO(C(), "ordinaria");
  ASSERT_TRUE(C().TeclearIdentificacion(kClave, e2e::kPagina1Ordinaria, kDeclarante));
  C().Alcanzado("declarante");
}

TEST_F(CaminoPensionista, LaPensionEntraPorElDialogoDelTrabajo) {
  REQUIERE_PASO(C(), "declarante");
  ASSERT_TRUE(C().IrAPagina(2));
  // The page opens on the money pay, whose value comes from the work-income dialog; a digit opens it.
  ASSERT_TRUE(C().TeclearTrabajoDelDeclarante("2400000", "150000"));
  C().Alcanzado("pension");
}

TEST_F(CaminoPensionista, ElAlquilerEntraPorElDialogoDelCapitalInmobiliario) {
  REQUIERE_PASO(C(), "pension");
  // The first entry's column: the income, and five cells further down the other deductible expenses.
  EntradaPorSuDialogo(kCasillaTrabajo, kCasillaAlquiler, kTituloInmobiliario, "the real-estate capital dialog",
                      "inmobiliario", "600000", {{5, "100000"}}, "600000");
  if (!HasFailure()) C().Alcanzado("alquiler");
}

TEST_F(CaminoPensionista, LosDividendosEntranPorSuDialogo) {
  REQUIERE_PASO(C(), "alquiler");
  // The first line: gross, to include, withheld, expenses (none), deduction; the page box shows the amount to
  // include.
  EntradaPorSuDialogo(kCasillaAlquiler, kCasillaDividendos, kTituloDividendos, "the dividends dialog", "dividendos",
                      "200000", {{1, "280000"}, {1, "50000"}, {2, "80000"}}, "280000");
  if (!HasFailure()) C().Alcanzado("dividendos");
}

TEST_F(CaminoPensionista, CtrlGGuardaLasRentasYElResultadoDeLaBiblioteca) {
  REQUIERE_PASO(C(), "dividendos");
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave,
      [](const e2e::SDeclaracionGuardada& f) {
        return f.Importe(Importe(kEntradaDividendos, 5)).value_or(0.0) == kDeduccionDividendo &&
               f.Importe(kResultado).value_or(0.0) != 0.0;
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->datos[declaracion::kPagador], marco::kSujetoDeclarante);
  EXPECT_EQ(fila->Importe(declaracion::kPagador + declaracion::kPaga), kPension);
  EXPECT_EQ(fila->Importe(declaracion::kPagador + declaracion::kRetencion), kRetencionPension);
  EXPECT_EQ(fila->datos[kEntradaInmobiliario], marco::kSujetoDeclarante);
  EXPECT_EQ(fila->Importe(Importe(kEntradaInmobiliario, 1)), kAlquiler);
  EXPECT_EQ(fila->Importe(Importe(kEntradaInmobiliario, 6)), kGastosAlquiler);
  EXPECT_EQ(fila->datos[kEntradaDividendos], marco::kSujetoDeclarante);
  EXPECT_EQ(fila->Importe(Importe(kEntradaDividendos, 1)), kDividendo);
  EXPECT_EQ(fila->Importe(Importe(kEntradaDividendos, 2)), kDividendoComputable);
  EXPECT_EQ(fila->Importe(Importe(kEntradaDividendos, 3)), kRetencionDividendo);
  EXPECT_EQ(fila->Importe(Importe(kEntradaDividendos, 5)), kDeduccionDividendo);
  // The stored figures are the library's, recomputed here from the stored declaration, and the law's.
  EXPECT_TRUE(declaracion::CifrasDeLaBiblioteca(*fila, {kCuotaTrasDeducciones, kResultado}));
  // No way of paying chosen, the payment page never opened: the declaration holds the whole amount at once, in
  // cash, and the amount paid (box 702), the result.
  EXPECT_TRUE(declaracion::IngresoDeLaTotalidadGuardado(*fila));
  EXPECT_EQ(fila->datos[Marca(M::kB1)], 1) << "\"Ingreso en efectivo\"";
  if (!HasFailure()) C().Alcanzado("resultado");
  EXPECT_EQ(fila->Importe(kCuotaTrasDeducciones), kCuotaLey) << "not the quota of the law's scales";
  EXPECT_EQ(fila->Importe(kResultado), kResultadoLey) << "not the result of the law's scales";
}

// Opened for the first time, page 17 shows on each way-of-paying box what the declaration stored before it was
// opened ("Ingreso de la totalidad" and "Ingreso en efectivo" ticked), and opening it changes nothing of it.
TEST_F(CaminoPensionista, LaPagina17MuestraLaFormaDePagoGuardada) {
  REQUIERE_PASO(C(), "resultado");
  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  ASSERT_TRUE(C().IrAPagina(17));
  E().Capturar(C().Carpeta() / "pagina17.png");
  EXPECT_EQ(fila->datos[Marca(M::kA1)], 1);
  EXPECT_EQ(fila->datos[Marca(M::kA2)], 0);
  Pagina17MuestraLoGuardado(*fila, false);
  if (!HasFailure()) C().Alcanzado("pagina17");
}

// "Ingreso de la totalidad" stays ticked; "Ingreso con adeudo en cuenta" ticked (x) and the account's four parts;
// Ctrl+G stores them, the whole result as the amount paid, and page 17 shows what is stored.
TEST_F(CaminoPensionista, ElPagoDomiciliadoSeGuardaComoSeVe) {
  REQUIERE_PASO(C(), "pagina17");
  ASSERT_TRUE(C().TabularEntre(kPagina17, kCasillaTotalidad, kCasillaAdeudo));
  E().Escribir("x");
  ASSERT_TRUE(C().TabularEntre(kPagina17, kCasillaAdeudo, kCasillaEntidad));
  for (std::size_t i = 0; i < kCuenta.size(); ++i) {
    E().Escribir(kCuenta[i]);
    C().Tabular(1);
  }
  // The focus is on the next box after the account's number, the second instalment's first way.
  VolverALaTotalidad(kCasillaEntidad + 4);
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave, [](const e2e::SDeclaracionGuardada& f) { return f.Texto(kCuentaParte[3], 10) == kCuenta[3]; }, motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->datos[Marca(M::kA1)], 1) << "\"Ingreso de la totalidad\"";
  EXPECT_EQ(fila->datos[Marca(M::kA2)], 0);
  EXPECT_EQ(fila->datos[Marca(M::kB1)], 0) << "\"Ingreso en efectivo\"";
  EXPECT_EQ(fila->datos[Marca(M::kB2)], 1) << "\"Ingreso con adeudo en cuenta\"";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(fila->Texto(kCuentaParte[i], std::strlen(kCuenta[i])), kCuenta[i]);
  EXPECT_EQ(fila->Importe(kPrimerImporte), fila->Importe(kResultado)) << "the amount paid is not the result";
  E().Capturar(C().Carpeta() / "pagina17_pagada.png");
  Pagina17MuestraLoGuardado(*fila, true);
  if (!HasFailure()) C().Alcanzado("pagada");
}

TEST_F(CaminoPensionista, ElEstadoDeLaDeclaracionNoDaNingunError) {
  REQUIERE_PASO(C(), "pagada");
  std::vector<e2e::SHallazgoGuardado> hallazgos;
  EXPECT_TRUE(C().EstadoSinErrores(kClave, &hallazgos)) << "errors left in a whole declaration";
  for (const auto& h : hallazgos) EXPECT_NE(h.codigo, "100V203") << "the way of paying is still asked for";
  if (!HasFailure()) C().Alcanzado("sin errores");
}

TEST_F(CaminoPensionista, ElPdfImpresoMuestraElPagoElNombreYSuCodigoDeBarras) {
  REQUIERE_PASO(C(), "sin errores");
  const std::filesystem::path pdf = C().Carpeta() / "pensionista.pdf";
  // The declaration holds nothing only the ordinary form has: the simplified form is printed, as its notice says.
  ASSERT_TRUE(e2e::ImprimirSimplificadaEnPdf(C(), pdf));
  const auto hojas = e2e::RevisarHojasRenta(pdf, kNif, kDeclarante.Linea(), C().Carpeta() / "pagina1.png");
  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  bool vistaCuenta = false;
  bool vistaPension = false;
  for (const std::string& texto : hojas.textos) {
    vistaCuenta = vistaCuenta || texto.find(kCuenta[3]) != std::string::npos;
    vistaPension = vistaPension || e2e::MuestraImporte(texto, e2e::ImporteComoSeVe(kPension));
  }
  EXPECT_TRUE(e2e::HojasMuestranElResultado(hojas.textos, fila->Importe(kResultado).value_or(0.0)));
  EXPECT_TRUE(e2e::HojasDePagoMuestranElIngreso(hojas.textos, fila->Importe(kResultado).value_or(0.0)));
  EXPECT_TRUE(vistaCuenta) << "no printed sheet shows the account " << kCuenta[3];
  EXPECT_TRUE(vistaPension) << "no printed sheet shows the pension";
  // The first page carries the declaration's record in PDF417 symbols.
  ASSERT_TRUE(hojas.registro);
  C().Alcanzado("impresa");
}

TEST_F(CaminoPensionista, ElMenuGeneraElFicheroParaInternet) {
  REQUIERE_PASO(C(), "sin errores");
  // The declaration holds nothing only the ordinary form has: it is filed as the simplified form, model 101.
  std::string texto;
  ASSERT_TRUE(C().GenerarFicheroInternet("KVXINET", "10101 ", texto));
  EXPECT_NE(e2e::LineaInternet(texto, "10101 ").value_or("").find(kNif), std::string::npos)
      << "the first line does not carry the NIF";
  // Page 2's line carries the pension, the payment page's line (the eighth) the account.
  const std::string pagina2 = e2e::LineaInternet(texto, "10102 ").value_or("");
  EXPECT_NE(pagina2.find("000002400000"), std::string::npos) << "page 2's line: " << pagina2;
  const std::string pago = e2e::LineaInternet(texto, "10108 ").value_or("");
  EXPECT_NE(pago.find(kCuenta[3]), std::string::npos) << "the payment line does not carry the account: " << pago;
  EXPECT_NE(pago.find(kNif), std::string::npos) << "the payment line does not carry the NIF: " << pago;
}

// After printing and filing, the declaration is saved, closed and opened again: what it shows and holds is what was
// printed.
TEST_F(CaminoPensionista, TrasImprimirSeGuardaSeCierraYSeLeeIgual) {
  REQUIERE_PASO(C(), "impresa");
  std::string motivo;
  const auto antes = C().GuardarCerrarYAbrir(kClave, motivo);
  ASSERT_TRUE(antes) << motivo;
  ASSERT_TRUE(C().IrAPagina(2));
  EXPECT_TRUE(C().CasillaActivaMuestra("2400000", "the work-income box", Digitos));
  ASSERT_TRUE(C().TabularEntre(kPagina2, kCasillaTrabajo, kCasillaAlquiler));
  EXPECT_TRUE(C().CasillaActivaMuestra("600000", "the real-estate income box", Digitos));
  ASSERT_TRUE(C().IrAPagina(17));
  Pagina17MuestraLoGuardado(*antes, true);
  EXPECT_TRUE(C().GuardadaComoAntes(kClave, *antes));
  EXPECT_EQ(antes->Importe(kResultado), kResultadoLey);
  EXPECT_TRUE(C().EstadoSinErrores(kClave));
}

TEST_F(CaminoPensionista, CtrlQTerminaElProcesoEnCincoSegundos) {
  ASSERT_TRUE(C().Programa().Vivo()) << "the program is not running any more";
  EXPECT_TRUE(C().SalirConCtrlQ());
}

}  // namespace

}  // namespace prueba_camino_pensionista
