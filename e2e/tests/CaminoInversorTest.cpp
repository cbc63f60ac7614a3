// The investor's road, as a person takes it: a new declaration switched to the ordinary form, the declarant typed on
// page 1, and on page 9 two elements held since before 1995 and sold in 1999, a flat (updated, 11.11 % a year) and
// listed shares (25 % a year), each with its dates and its two values typed in their detail dialogs; then
// "Estado de la Declaración" with no error, the print on official paper (page 9's gains printed beside gains labels),
// the Internet file, Ctrl+G, close and reopen; on page 10 a compensation of earlier balances above them, an error
// that stops the print, brought down to them; and Ctrl+Q. Every outcome is read from data: the boxes' texts through
// the clipboard, the stored declaration and findings through the table tool, the PDF through pdftotext (its words
// placed on the page's layout) and the bar-code reader.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "ImpresoOficial.h"
#include "framework/DocumentoServicios.h"
#include "ximardol.h"

namespace prueba_camino_inversor {

namespace {

using namespace std::chrono_literals;
using e2e::Digitos;
using e2e::kNif;
using e2e::Recortado;
namespace declaracion = e2e::declaracion;
using declaracion::kCuotaTrasDeducciones;
using declaracion::kResultado;

constexpr const char* kClave = "INVERSOR E2E";
const e2e::SIdentificacion kDeclarante{"28", "618", kNif, "FERNANDEZ", "LOPEZ", "XOAN"};

// The dated elements of section F3 (640-byte rows): holder at +20, kind at +24, the two dates at +40 and +48, the
// transmission amount at +80 (the transmission value dialog's record) and the acquisition amount where the
// acquisition value dialog keeps it.
constexpr std::size_t kElementos = offsetof(DatosRenta, ApartadoF3);
constexpr std::size_t kAnchoElemento = 640;
constexpr std::size_t kTitular = 20;
constexpr std::size_t kTipo = 24;
constexpr std::size_t kFechaAdquisicion = 40;
constexpr std::size_t kFechaTransmision = 48;
constexpr std::size_t kImporteTransmision = 80;
constexpr std::size_t kImporteAdquisicion = 136;
constexpr std::size_t kAdquisicionActualizada = 144;
// The computed results of the row: the gain, the years held up to the end of 1996 and the gain after the yearly
// reduction.
constexpr std::size_t kGanancia = 560;
constexpr std::size_t kAniosHasta1996 = 568;
constexpr std::size_t kGananciaReducida = 576;

// One element as the person types it.
struct SElemento {
  const char* texto;
  int tipo;  // its row of the element-type list (1 to 4)
  const char* adquisicion;
  const char* transmision;
  const char* valorTransmision;
  const char* valorAdquisicion;
};
constexpr SElemento kPiso{"PISO CENTRO", 1, "10021990", "20061999", "15000000", "8000000"};
constexpr SElemento kAcciones{"ACCIONES BOLSA", 3, "15031993", "10051999", "3000000", "1000000"};

// What the 1999 law gives these two sales, worked out by hand (the texts read: Ley 49/1998, art. 58, the update
// coefficients of 1999, "1994 y anteriores 1,038", for immovable property only (Ley 40/1998, art. 33.2); the
// transitional reduction of gains of elements bought before 31-12-1994, Ley 40/1998's transitional provisions at
// irpf.es, with the rates of Ley 18/1991: 11.11 % for each year held beyond two up to 31-12-1996 for immovable
// property, 25 % for listed shares, the years rounded up; the quota of art. 49, the special part of the base taxed
// at the library's 20 %, 15.3 % of the State and 4.7 % of the region):
//   the flat: bought for 8,000,000, updated by 1.038 to 8,304,000, sold for 15,000,000: a gain of 6,696,000; held
//   from 10-2-1990 to 31-12-1996, 6.9 years, 7 rounded up, 5 beyond two: 55.55 % off, 6,696,000 x 44.45 % =
//   2,976,372;
//   the shares: bought for 1,000,000 (no update), sold for 3,000,000: 2,000,000; held from 15-3-1993, 3.8 years, 4
//   rounded up, 2 beyond two: 50 % off, 1,000,000;
//   both held over two years: the special part of the base, 3,976,372; no general base, so the personal minimum of
//   550,000 (art. 40) comes off the special part: 3,426,372; 20 % of it, in whole pesetas 685,274 (524,235 +
//   161,039); nothing withheld: 685,274 to pay.
constexpr double kAdquisicionPisoLey = 8304000.0;
constexpr double kGananciaPisoLey = 2976372.0;
constexpr double kGananciaAccionesLey = 1000000.0;
constexpr double kCuotaLey = 685274.0;

// Page 9 (id 209), and the gains of the special part the calculation totals there (RegApartadoF4 +120, the total's
// element first).
constexpr int kPagina9 = 209;
constexpr std::size_t kGananciasParteEspecial = offsetof(DatosRenta, ApartadoF4) + 120;

// Page 10's row of balances of earlier years (RegApartadoF4 +240: the holder, the balance of 1998 at +272) and the
// compensation of box 311 as the calculation applies it (RegBaseImponible +1584, the total's element first); the
// title of that box's detail window.
constexpr std::size_t kSaldos = offsetof(DatosRenta, ApartadoF4) + 240;
constexpr std::size_t kSaldo1998 = kSaldos + 32;
constexpr std::size_t kCompensacion = offsetof(DatosRenta, BaseImponible) + 1584;
constexpr const char* kTituloCompensacion = "^\\(G\\) Deducci";
// The middle of the findings list's "Revisar" button, in the list's own coordinates (its place in the list's layout:
// 8, 398, 146 by 72).
constexpr int kXRevisar = 8 + 73;
constexpr int kYRevisar = 398 + 36;

// The detail dialogs take the title of the box's window.
constexpr const char* kTituloTransmision = "^\\(F3\\) Valor de transmisi";
constexpr const char* kTituloAdquisicion = "^\\(F3\\) Valor de adquisici";

class CaminoInversor : public e2e::CPasoDe<CaminoInversor> {
 protected:
  // From box 311 of page 10 with the focus: a digit opens the compensation's detail window on the declarant's entry
  // with the digit typed in; `importe` typed over it, "&Aceptar".
  ::testing::AssertionResult Compensacion(const char* importe) {
    E().Escribir("9");
    const auto dialogo = C().VentanaDelante(kTituloCompensacion, "the compensation's detail window");
    if (!dialogo) return ::testing::AssertionFailure() << "a key in box 311 did not open its detail window";
    E().Capturar(C().Carpeta() / "compensacion_abierta.png");
    E().Teclas({"Home", "shift+End", "BackSpace"});
    E().Escribir(importe);
    if (auto r = C().CasillaActivaMuestra(importe, "the compensation's amount", Digitos); !r) return r;
    E().Tecla("Tab");
    E().Tecla("alt+a");
    if (!E().EsperarCerrada(dialogo->id)) return ::testing::AssertionFailure() << "the window did not close";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(CaminoInversor, UnaDeclaracionNuevaPasaAlFormularioOrdinario) {
  ASSERT_TRUE(e2e::NuevaOrdinariaDeclaranteSolo(C(), kClave, "12"));
  C().Alcanzado("ordinaria");
}

TEST_F(CaminoInversor, ElDeclaranteSeTecleaEnLaPagina1) {
  REQUIERE_PASO(C(), "ordinaria");
  ASSERT_TRUE(C().TeclearIdentificacion(kClave, e2e::kPagina1Ordinaria, kDeclarante));
  C().Alcanzado("declarante");
}

// Page 9, one dated element of section F3 in the row whose text box has the focus: its text, its holder (leaving it
// opens the element-type list, where a double click takes the kind), its two dates, then its two values typed in
// their detail dialogs.
class CElementoTecleado {
 public:
  CElementoTecleado(e2e::CCamino& c, const SElemento& e) : m_c(c), m_e(e) {}
  ::testing::AssertionResult operator()() {
    auto& E = m_c.Escritorio();
    E.Escribir(m_e.texto);
    if (auto r = m_c.CasillaActivaMuestra(m_e.texto, "the element's box"); !r) return r;
    E.Tecla("Tab");
    E.Escribir("D");
    E.Tecla("Tab");
    if (auto r = e2e::ElegirTipoDeElemento(m_c, m_e.tipo); !r) return r;
    // The focus is back on the holder: past the mark, to the acquisition date.
    m_c.Tabular(2);
    E.Escribir(m_e.adquisicion);
    E.Tecla("Tab");
    E.Escribir(m_e.transmision);
    E.Tecla("Tab");
    // The transmission value: a key typed into its box opens its detail dialog on its amount; the amount,
    // "&Aceptar".
    if (auto r = Detalle(kTituloTransmision, m_e.transmision, m_e.valorTransmision, "transmision"); !r) return r;
    // On to the acquisition value, whose dialog opens the same way.
    E.Tecla("Tab");
    if (auto r = Detalle(kTituloAdquisicion, m_e.adquisicion, m_e.valorAdquisicion, "adquisicion"); !r) return r;
    return ::testing::AssertionSuccess();
  }

 private:
  ::testing::AssertionResult Detalle(const char* titulo, const char* fecha, const char* importe, const char* nombre) {
    auto& E = m_c.Escritorio();
    E.Escribir("1");
    const auto dialogo = m_c.VentanaDelante(titulo, std::string("the dialog of the ") + nombre + " value");
    if (!dialogo) return ::testing::AssertionFailure() << "a key in the value box did not open its dialog";
    E.Capturar(m_c.Carpeta() / (std::string(nombre) + "_abierto.png"));
    // The dialog opens on its amount, with the row's date above it and the key that opened it typed in: the whole
    // amount typed over it.
    (void)fecha;
    E.Teclas({"Home", "shift+End", "BackSpace"});
    E.Escribir(importe);
    if (auto r = m_c.CasillaActivaMuestra(importe, std::string("the ") + nombre + " amount", Digitos); !r) return r;
    E.Tecla("Tab");
    E.Capturar(m_c.Carpeta() / (std::string(nombre) + "_lleno.png"));
    E.Tecla("alt+a");
    if (!E.EsperarCerrada(dialogo->id)) return ::testing::AssertionFailure() << "the dialog did not close on Aceptar";
    return ::testing::AssertionSuccess();
  }

  e2e::CCamino& m_c;
  const SElemento& m_e;
};

TEST_F(CaminoInversor, ElPisoSeTecleaEnLaPagina9) {
  REQUIERE_PASO(C(), "declarante");
  ASSERT_TRUE(C().IrAPagina(9));
  // The page opens on the holder of group A's first row; the rows of that group wait for it, so one Tab reaches
  // the first element of section F3.
  E().Tecla("Tab");
  ASSERT_TRUE(CElementoTecleado(C(), kPiso)());
  E().Capturar(C().Carpeta() / "piso_fechas.png");
  C().Alcanzado("piso");
}

TEST_F(CaminoInversor, LasAccionesSeTecleanEnLaFilaSiguiente) {
  REQUIERE_PASO(C(), "piso");
  // From the acquisition value of the flat: its computed boxes take no focus; the next row's text is next.
  E().Tecla("Tab");
  ASSERT_TRUE(CElementoTecleado(C(), kAcciones)());
  C().Alcanzado("acciones");
}

TEST_F(CaminoInversor, CtrlGGuardaLosElementosYLaGananciaDeLaBiblioteca) {
  REQUIERE_PASO(C(), "acciones");
  E().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave,
      [](const e2e::SDeclaracionGuardada& f) {
        return f.Importe(kElementos + kAnchoElemento + kImporteAdquisicion).value_or(0.0) == 1000000.0;
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  int n = 0;
  for (const SElemento* e : {&kPiso, &kAcciones}) {
    SCOPED_TRACE(e->texto);
    const std::size_t base = kElementos + kAnchoElemento * static_cast<std::size_t>(n++);
    EXPECT_EQ(Recortado(fila->Texto(base, 20)), e->texto);
    EXPECT_EQ(fila->datos[base + kTitular], marco::kSujetoDeclarante);
    EXPECT_EQ(fila->datos[base + kTipo], e->tipo);
    EXPECT_EQ(fila->Texto(base + kFechaAdquisicion, 8), e->adquisicion);
    EXPECT_EQ(fila->Texto(base + kFechaTransmision, 8), e->transmision);
    EXPECT_EQ(fila->Importe(base + kImporteTransmision), std::stod(e->valorTransmision));
    EXPECT_EQ(fila->Importe(base + kImporteAdquisicion), std::stod(e->valorAdquisicion));
  }
  // The library's figures, recomputed from the stored declaration, and the law's.
  ASSERT_TRUE(declaracion::CifrasDeLaBiblioteca(*fila, {kCuotaTrasDeducciones, kResultado}));
  // The payment page was never opened: the way of paying and the amount paid (box 702) are stored all the same.
  EXPECT_TRUE(declaracion::IngresoDeLaTotalidadGuardado(*fila));
  if (!HasFailure()) C().Alcanzado("guardada");
  // The law's figures, worked out by hand for this single filer under 65 with no other income:
  EXPECT_EQ(fila->Importe(kElementos + kAdquisicionActualizada), kAdquisicionPisoLey) << "the flat's updated value";
  EXPECT_EQ(fila->Importe(kElementos + kGananciaReducida), kGananciaPisoLey) << "the flat's reduced gain";
  EXPECT_EQ(fila->Importe(kElementos + kAnchoElemento + kGananciaReducida), kGananciaAccionesLey)
      << "the shares' reduced gain";
  EXPECT_EQ(fila->Importe(kCuotaTrasDeducciones), kCuotaLey) << "not the quota of the law";
  EXPECT_EQ(fila->Importe(kResultado), kCuotaLey) << "not the result of the law (nothing withheld)";
}

TEST_F(CaminoInversor, ElEstadoDeLaDeclaracionNoDaNingunError) {
  REQUIERE_PASO(C(), "guardada");
  ASSERT_TRUE(C().EstadoSinErrores(kClave));
  C().Alcanzado("sin errores");
}

TEST_F(CaminoInversor, ElPdfImpresoMuestraLasGananciasElNombreYSuCodigoDeBarras) {
  REQUIERE_PASO(C(), "sin errores");
  const std::filesystem::path pdf = C().Carpeta() / "inversor.pdf";
  C().TraerPrincipal();
  ASSERT_TRUE(C().ImprimirDeclaracionEnPdf(pdf));
  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  const auto hojas = e2e::RevisarHojasRenta(pdf, kNif, kDeclarante.Linea(), C().Carpeta() / "pagina1.png");
  bool vistaPagina9 = false;
  for (const std::string& texto : hojas.textos) {
    if (texto.find("PISO CENTRO") != std::string::npos) {
      vistaPagina9 = true;
      for (const std::size_t desp : {kElementos + kGananciaReducida, kElementos + kAnchoElemento + kGananciaReducida}) {
        const std::string importe = e2e::ImporteComoSeVe(fila->Importe(desp).value_or(0.0));
        EXPECT_TRUE(e2e::MuestraImporte(texto, importe)) << "page 9 does not show the reduced gain " << importe;
      }
    }
  }
  EXPECT_TRUE(vistaPagina9) << "no printed sheet of page 9";
  EXPECT_TRUE(e2e::HojasMuestranElResultado(hojas.textos, fila->Importe(kResultado).value_or(0.0)));
  EXPECT_TRUE(e2e::HojasDePagoMuestranElIngreso(hojas.textos, fila->Importe(kResultado).value_or(0.0)));
  ASSERT_TRUE(hojas.registro);
  C().Alcanzado("impresa");
}

// Page 9 as printed: every time the sheet prints the gains of the special part (the two sales' reduced gains
// together: F3's gains, the special part's gains and its net gain in the base), it prints them in a box whose label
// speaks of a gain. Page 10 says where the balances of earlier years are compensated.
TEST_F(CaminoInversor, LasGananciasSeImprimenBajoEtiquetasDeGanancias) {
  REQUIERE_PASO(C(), "impresa");
  const std::filesystem::path pdf = C().Carpeta() / "inversor.pdf";
  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  const double especial = fila->Importe(kGananciasParteEspecial).value_or(0.0);
  ASSERT_EQ(especial, kGananciaPisoLey + kGananciaAccionesLey) << "the gains of the special part";
  const auto hojas = e2e::PaginasPdf(pdf);
  ASSERT_TRUE(hojas);
  int hojasPagina9 = 0;
  bool nota311 = false;
  for (int hoja = 1; hoja <= *hojas; ++hoja) {
    const auto texto = e2e::TextoPaginaPdf(pdf, hoja);
    ASSERT_TRUE(texto);
    if (texto->find("se consigna en la casilla 311") != std::string::npos) nota311 = true;
    if (texto->find("PISO CENTRO") == std::string::npos) continue;
    ++hojasPagina9;
    const std::string visto = e2e::ImporteComoSeVe(especial);
    const auto etiquetas = e2e::EtiquetasDondeSeImprime(pdf, hoja, kPagina9, visto);
    ASSERT_TRUE(etiquetas) << "sheet " << hoja << " cannot be read";
    // F3's gains of the elements not affected to an activity, the gains of the special part, its net gain.
    EXPECT_EQ(etiquetas->size(), 3u) << "sheet " << hoja << " prints " << visto << " " << etiquetas->size()
                                     << " times";
    for (const std::string& etiqueta : *etiquetas) {
      EXPECT_TRUE(etiqueta.find("Ganancia") != std::string::npos && etiqueta.find("rdida") == std::string::npos)
          << "sheet " << hoja << " prints the gain " << visto << " beside \"" << etiqueta << "\"";
    }
  }
  EXPECT_GT(hojasPagina9, 0) << "no printed sheet of page 9";
  // The same totals on the screen, at the foot of page 9 (for a person to look at).
  ASSERT_TRUE(C().IrAPagina(9));
  E().Tecla("ctrl+End");
  E().Capturar(C().Carpeta() / "pagina9_totales.png");
  EXPECT_TRUE(nota311) << "no printed sheet says where the balances of earlier years are compensated";
}

TEST_F(CaminoInversor, ElMenuGeneraElFicheroParaInternet) {
  REQUIERE_PASO(C(), "sin errores");
  std::string texto;
  ASSERT_TRUE(C().GenerarFicheroInternet("KVXINET", "10001 ", texto));
  EXPECT_TRUE(e2e::LineaInternet(texto, "10009 ")) << "no line of page 9";
  C().CerrarAviso();
}

TEST_F(CaminoInversor, GuardarCerrarYVolverAAbrirLoConserva) {
  REQUIERE_PASO(C(), "guardada");
  std::string motivo;
  const auto antes = C().GuardarCerrarYAbrir(kClave, motivo);
  ASSERT_TRUE(antes) << motivo;
  ASSERT_TRUE(C().IrAPagina(9));
  E().Tecla("Tab");
  EXPECT_TRUE(C().CasillaActivaMuestra(kPiso.texto, "the first element's box", Recortado));
  EXPECT_TRUE(C().GuardadaComoAntes(kClave, *antes));
}

// Page 10: 300,000 of negative balances of 1998 (box 303, after the balances' holder) and a compensation of 900,000
// typed in box 311 (a digit opens its detail window on the declarant's entry, the key typed in; the whole amount
// typed over it, "&Aceptar"). The calculation takes it within the special base, so the check finds a compensation
// above the balances: SALDO01, an error on page 10's box 311, and printing on official paper does not go ahead. The
// compensation brought down to the balances leaves no error.
TEST_F(CaminoInversor, UnaCompensacionPorEncimaDeLosSaldosEsUnErrorQueNoSeImprime) {
  REQUIERE_PASO(C(), "guardada");
  ASSERT_TRUE(C().IrAPagina(10));
  // The page opens on the balances' holder; the declarant, then the 1998 balance three boxes on.
  E().Escribir("D");
  E().Tecla("Tab");
  ASSERT_TRUE(C().Tabular(3));
  E().Escribir("300000");
  ASSERT_TRUE(C().CasillaActivaMuestra("300000", "the balance of 1998", Digitos));
  E().Tecla("Tab");
  // Past the second reduction (box 306) to the compensation (box 311).
  ASSERT_TRUE(C().Tabular(1));
  ASSERT_TRUE(Compensacion("900000"));
  E().Capturar(C().Carpeta() / "pagina10_compensacion.png");
  E().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave, [](const e2e::SDeclaracionGuardada& f) { return f.Importe(kCompensacion).value_or(0.0) == 900000.0; },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->Importe(kSaldo1998), 300000.0) << "the balance of 1998";
  EXPECT_EQ(fila->datos[kSaldos], marco::kSujetoDeclarante) << "the balances' holder";
  // The calculation applies it whole: the special base, 3,976,372, is larger.
  EXPECT_EQ(fila->Importe(kCompensacion), 900000.0);

  ASSERT_TRUE(C().EstadoDeLaDeclaracion()) << "\"Estado de la Declaracion\" did not show the findings list";
  const auto hallazgos = C().EsperarHallazgos(
      kClave, [](const auto& h) { return e2e::Errores(h).find("SALDO01") != std::string::npos; }, motivo);
  ASSERT_TRUE(motivo.empty()) << motivo;
  E().Capturar(C().Carpeta() / "hallazgos_compensacion.png");
  EXPECT_EQ(e2e::Errores(hallazgos), " SALDO01 (10, 14)") << "the compensation above the balances";
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarSinVentana(e2e::titulos::kHallazgos));
  bool cerradaPorErrores = false;
  C().TraerPrincipal();
  EXPECT_FALSE(C().ImprimirDeclaracionEnPdf(C().Carpeta() / "compensacion.pdf", &cerradaPorErrores));
  EXPECT_TRUE(cerradaPorErrores) << "the error did not keep the print dialog closed";
  EXPECT_FALSE(std::filesystem::exists(C().Carpeta() / "compensacion.pdf"));

  // The list opens on the error, chosen, and a click on "Revisar" leads to box 311; the compensation brought down to
  // the balances there leaves no error.
  const auto lista = C().EstadoDeLaDeclaracion();
  ASSERT_TRUE(lista) << "\"Estado de la Declaracion\" did not show the findings list again";
  ASSERT_TRUE(E().Clic(lista->id, kXRevisar, kYRevisar));
  ASSERT_TRUE(E().EsperarSinVentana(e2e::titulos::kHallazgos));
  ASSERT_TRUE(C().PrincipalActiva());
  ASSERT_TRUE(C().CasillaActivaMuestra("900000", "box 311, where the finding leads", Digitos));
  ASSERT_TRUE(Compensacion("300000"));
  EXPECT_TRUE(C().EstadoSinErrores(kClave));
  E().Tecla("ctrl+g");
  EXPECT_TRUE(C().EsperarGuardada(
      kClave, [](const e2e::SDeclaracionGuardada& f) { return f.Importe(kCompensacion).value_or(0.0) == 300000.0; },
      motivo))
      << motivo;
}

TEST_F(CaminoInversor, CtrlQTerminaElProcesoEnCincoSegundos) {
  ASSERT_TRUE(C().Programa().Vivo()) << "the program is not running any more";
  EXPECT_TRUE(C().SalirConCtrlQ());
}

}  // namespace

}  // namespace prueba_camino_inversor
