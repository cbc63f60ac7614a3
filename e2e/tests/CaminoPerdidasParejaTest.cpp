// The road of a couple's losses of earlier years, as the couple states them. A joint D-100 of a married couple
// (stored in an earlier session: both identified, each with a salary and with gains of the special part of page 8,
// 1,000,000 the declarant's and 500,000 the spouse's) opens from the index. On page 10, the family unit shown, the
// row of balances of earlier years takes the holder COMÚN ("O") and 400,000 of losses of 1998, and box 311's detail
// window the compensation as the couple states it: 300,000 the declarant's ("D"), 100,000 the spouse's ("C"). Ctrl+G
// stores the row, the two entries and the library's 311 of each person; "Estado de la Declaración" finds no error and
// the declaration prints on official paper: the family unit's sheet of page 10 shows 311 as 400.000. Each spouse's own
// declaration holds half of the common row: the spouse's, printed with the spouse shown, shows 100.000; the
// declarant's 300,000 is more than his 200,000, and his own declaration stops with SALDO06 on 311. The holder changed
// to DECLARANTE, then to CÓNYUGE: the family unit's declaration, no error, printed. Then the spouse's compensation
// raised to 200,000 (500,000 in all, above the row's 400,000): SALDO01, an error on page 10's box 311, the print
// dialog stays closed, and "Revisar" leads to box 311. Outcomes are read from the boxes' texts (through the clipboard), the stored declaration and findings (the table
// tool) and the PDF (pdftotext and the bar-code reader).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "ImpresoOficial.h"
#include "framework/DocumentoServicios.h"
#include "ximardol.h"
#include "ximardol/bloques/RegApartadoF4.h"
#include "ximardol/bloques/RegBaseImponible.h"

namespace prueba_camino_perdidas_pareja {

namespace {

using e2e::Digitos;
using e2e::Recortado;
namespace declaracion = e2e::declaracion;
namespace titulos = e2e::titulos;
using declaracion::kConyuge;
using declaracion::kDeclarante;
using declaracion::Linea;
using declaracion::SPersona;

constexpr const char* kClave = "PERDIDAS PAREJA E2E";
constexpr int kPagina10 = 210;

// Page 10's row of balances of earlier years (its holder; the balance of 1998, box 303), box 311 as the calculation
// applies it (an amount per person, the family unit first) and the two entries of its detail (holder, amount).
constexpr std::size_t kTitularSaldos = ximardol::EnArea(ximardol::ApartadoF4::CodigoMiembroSaldos);
constexpr std::size_t kSaldo1998 = ximardol::EnArea(ximardol::ApartadoF4::SaldosAnteriores, 3);
constexpr std::size_t kCompensacion = ximardol::EnArea(ximardol::BaseImponible::DeduccionBaseEspecial);
constexpr std::size_t kTitularEntrada(std::size_t e) {
  return ximardol::EnArea(ximardol::BaseImponible::CodigoDeduccionBaseEspecial, e);
}
constexpr std::size_t kImporteEntrada(std::size_t e) {
  return ximardol::EnArea(ximardol::BaseImponible::ImporteDeduccionBaseEspecial, e);
}
constexpr std::size_t kSlot = sizeof(double);
// The gains of the special part of section F1 (page 8's first group: rows of 56 bytes, the holder first, the gain of
// the second group at +40).
constexpr std::size_t kFilasF1 = offsetof(DatosRenta, ApartadoF1);
constexpr std::size_t kAnchoFilaF1 = 56;
constexpr std::size_t kGananciaGrupo2 = 40;

constexpr double kSaldos = 400000.0;
constexpr double kCompensacionDeclarante = 300000.0;
constexpr double kCompensacionConyuge = 100000.0;

// The title of box 311's detail window.
constexpr const char* kTituloCompensacion = "^\\(G\\) Deducci";
// The middle of the findings list's "Revisar" button, in the list's own coordinates.
constexpr int kXRevisar = 8 + 73;
constexpr int kYRevisar = 398 + 36;

// The joint D-100 of the couple, as an earlier session left it.
e2e::SDeclaracionGuardada Pareja() {
  auto d = declaracion::ParejaConjunta(kClave);
  // Each spouse's salary (the declarant's in the first payer row, the spouse's in the second).
  declaracion::PonerSalario(d, 4000000.0, 600000.0);
  d.datos[declaracion::kPagador + declaracion::kAnchoPagador] = static_cast<unsigned char>(marco::kSujetoConyuge);
  d.PonerImporte(declaracion::kPagador + declaracion::kAnchoPagador + declaracion::kPaga, 2500000.0);
  d.PonerImporte(declaracion::kPagador + declaracion::kAnchoPagador + declaracion::kRetencion, 300000.0);
  // Each spouse's gains of the special part.
  d.datos[kFilasF1] = static_cast<unsigned char>(marco::kSujetoDeclarante);
  d.PonerImporte(kFilasF1 + kGananciaGrupo2, 1000000.0);
  d.datos[kFilasF1 + kAnchoFilaF1] = static_cast<unsigned char>(marco::kSujetoConyuge);
  d.PonerImporte(kFilasF1 + kAnchoFilaF1 + kGananciaGrupo2, 500000.0);
  return d;
}

class CaminoPerdidasPareja : public e2e::CPasoDe<CaminoPerdidasPareja> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() { return e2e::ConAlmacen({Pareja()}); }

 protected:
  // "Estado de la Declaración" finds no error for the person shown, and the declaration prints on official paper
  // into `nombre`.pdf: its sheets are those of every income-tax declaration, for `persona` (RevisarHojasRenta), and
  // every sheet of page 10 ("Base imponible y reducciones") prints `compensacion` in box 311, "Deducción de la base
  // especial".
  ::testing::AssertionResult Impresa(const std::string& nombre, const SPersona& persona, double compensacion) {
    if (auto r = C().EstadoSinErrores(kClave); !r) return r;
    const std::filesystem::path pdf = C().Carpeta() / (nombre + ".pdf");
    C().TraerPrincipal();
    if (auto r = C().ImprimirDeclaracionEnPdf(pdf); !r) return r;
    const auto hojas = e2e::RevisarHojasRenta(pdf, persona.nif, Linea(persona), C().Carpeta() / (nombre + ".png"));
    if (!hojas.registro) return ::testing::AssertionFailure() << nombre << ": page 1's symbols carry no record";
    const std::string visto = e2e::ImporteComoSeVe(compensacion);
    int hojasPagina10 = 0;
    for (std::size_t h = 0; h < hojas.textos.size(); ++h) {
      if (hojas.textos[h].find("Base imponible y reducciones") == std::string::npos) continue;
      ++hojasPagina10;
      const auto etiquetas = e2e::EtiquetasDondeSeImprime(pdf, static_cast<int>(h) + 1, kPagina10, visto);
      if (!etiquetas) return ::testing::AssertionFailure() << nombre << ": sheet " << h + 1 << " cannot be read";
      if (std::find(etiquetas->begin(), etiquetas->end(), "Deducci\xC3\xB3n de la base especial") ==
          etiquetas->end()) {
        return ::testing::AssertionFailure() << nombre << ": sheet " << h + 1 << " does not print " << visto
                                             << " in box 311";
      }
    }
    if (hojasPagina10 == 0) return ::testing::AssertionFailure() << nombre << ": no sheet of page 10";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(CaminoPerdidasPareja, LaDeclaracionConjuntaSeAbreDesdeElIndice) {
  ASSERT_TRUE(C().AbrirDesdeIndice(kClave));
  C().Alcanzado("abierta");
}

TEST_F(CaminoPerdidasPareja, LaPagina10TomaLosSaldosComunesYLaCompensacionDeCadaConyuge) {
  REQUIERE_PASO(C(), "abierta");
  ASSERT_TRUE(C().IrAPagina(10));
  // The page opens on the balances' holder: the common holder, then the 1998 balance three boxes on.
  E().Escribir("O");
  ASSERT_TRUE(C().CasillaActivaMuestra("COM\xC3\x9aN", "the balances' holder", Recortado));
  E().Tecla("Tab");
  ASSERT_TRUE(C().Tabular(3));
  E().Escribir("400000");
  ASSERT_TRUE(C().CasillaActivaMuestra("400000", "the balance of 1998", Digitos));
  E().Tecla("Tab");
  // Past the second reduction (box 306) to the compensation (box 311): a digit opens its detail window on the first
  // entry's amount, the digit typed in; the whole amount typed over it, the second entry's holder and amount.
  ASSERT_TRUE(C().Tabular(1));
  E().Escribir("3");
  const auto dialogo = C().VentanaDelante(kTituloCompensacion, "the compensation's detail window");
  ASSERT_TRUE(dialogo) << "a key in box 311 did not open its detail window";
  E().Capturar(C().Carpeta() / "compensacion_abierta.png");
  E().Teclas({"Home", "shift+End", "BackSpace"});
  E().Escribir("300000");
  ASSERT_TRUE(C().CasillaActivaMuestra("300000", "the declarant's compensation", Digitos));
  E().Tecla("shift+Tab");
  ASSERT_TRUE(C().CasillaActivaMuestra("D", "the first entry's holder", Recortado));
  E().Tecla("Tab");
  E().Tecla("Tab");
  E().Escribir("C");
  E().Tecla("Tab");
  E().Escribir("100000");
  ASSERT_TRUE(C().CasillaActivaMuestra("100000", "the spouse's compensation", Digitos));
  E().Tecla("Tab");
  E().Capturar(C().Carpeta() / "compensacion_llena.png");
  E().Tecla("alt+a");
  ASSERT_TRUE(E().EsperarCerrada(dialogo->id)) << "the window did not close on Aceptar";
  // Box 311 of the family unit shows the couple's compensation.
  ASSERT_TRUE(C().CasillaActivaMuestra("400000", "box 311 of the family unit", Digitos));
  E().Capturar(C().Carpeta() / "pagina10_comun.png");
  C().Alcanzado("compensacion");
}

TEST_F(CaminoPerdidasPareja, CtrlGGuardaLaFilaLasEntradasYLa311DeCadaPersona) {
  REQUIERE_PASO(C(), "compensacion");
  E().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave,
      [](const e2e::SDeclaracionGuardada& f) { return f.Importe(kCompensacion).value_or(0.0) == kSaldos; }, motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->datos[kTitularSaldos], marco::kSujetoUnidadFamiliar);
  EXPECT_EQ(fila->Importe(kSaldo1998), kSaldos);
  EXPECT_EQ(fila->datos[kTitularEntrada(0)], marco::kSujetoDeclarante);
  EXPECT_EQ(fila->Importe(kImporteEntrada(0)), kCompensacionDeclarante);
  EXPECT_EQ(fila->datos[kTitularEntrada(1)], marco::kSujetoConyuge);
  EXPECT_EQ(fila->Importe(kImporteEntrada(1)), kCompensacionConyuge);
  EXPECT_EQ(fila->Importe(kCompensacion + kSlot * 1), kCompensacionDeclarante);
  EXPECT_EQ(fila->Importe(kCompensacion + kSlot * 2), kCompensacionConyuge);
  EXPECT_TRUE(declaracion::CifrasDeLaBiblioteca(
      *fila, {kCompensacion, kCompensacion + kSlot, kCompensacion + 2 * kSlot}));
  if (!HasFailure()) C().Alcanzado("guardada");
}

// With the family unit shown, and with the spouse shown: no error, and the declaration prints on official paper, each
// printing's page 10 with that person's 311. With the declarant shown: his 300,000 is more than the half of the
// common row his own declaration holds, an error on 311 that keeps the print dialog closed.
TEST_F(CaminoPerdidasPareja, ConLosSaldosComunesSeImprimenLaUnidadYLaConyugeYElDeclaranteSeDetiene) {
  REQUIERE_PASO(C(), "guardada");
  ASSERT_TRUE(Impresa("comun_unidad", kDeclarante, kSaldos));
  C().ElegirPersona("d");
  ASSERT_TRUE(C().EstadoDeLaDeclaracion()) << "\"Estado de la Declaracion\" did not show the findings list";
  std::string motivo;
  const auto hallazgos = C().EsperarHallazgos(
      kClave, [](const auto& h) { return e2e::Errores(h).find("SALDO06") != std::string::npos; }, motivo);
  ASSERT_TRUE(motivo.empty()) << motivo;
  E().Capturar(C().Carpeta() / "hallazgos_comun_declarante.png");
  EXPECT_EQ(e2e::Errores(hallazgos), " SALDO06 (10, 14)") << "the declarant's 300,000 above his half of the row";
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kHallazgos));
  bool cerradaPorErrores = false;
  C().TraerPrincipal();
  const auto pdf = C().Carpeta() / "comun_declarante.pdf";
  EXPECT_FALSE(C().ImprimirDeclaracionEnPdf(pdf, &cerradaPorErrores));
  EXPECT_TRUE(cerradaPorErrores) << "the error did not keep the print dialog closed";
  EXPECT_FALSE(std::filesystem::exists(pdf));
  C().ElegirPersona("c");
  ASSERT_TRUE(Impresa("comun_conyuge", kConyuge, kCompensacionConyuge));
  C().ElegirPersona("u");
  C().Alcanzado("comun");
}

// The row's holder is the declarant, then the spouse: the couple's own compensation is no error either way. Page 10
// is where it was left, on box 311; Shift+Tab back to the balances' holder, the letter typed over it, Ctrl+G.
TEST_F(CaminoPerdidasPareja, ConLosSaldosDelDeclaranteODelConyugeTambienSeImprime) {
  REQUIERE_PASO(C(), "comun");
  C().TraerPrincipal();
  ASSERT_TRUE(C().IrAPagina(10));
  ASSERT_TRUE(C().CasillaActivaMuestra("400000", "box 311, where page 10 was left", Digitos));
  for (int i = 0; i < 6; ++i) E().Tecla("shift+Tab");
  ASSERT_TRUE(C().CasillaActivaMuestra("COM\xC3\x9aN", "the balances' holder", Recortado));
  for (const auto& [letra, titular, nombre] : {std::tuple{"D", marco::kSujetoDeclarante, "DECLARANTE"},
                                               std::tuple{"C", marco::kSujetoConyuge, "C\xC3\x93NYUGE"}}) {
    SCOPED_TRACE(nombre);
    E().Escribir(letra);
    ASSERT_TRUE(C().CasillaActivaMuestra(nombre, "the balances' holder", Recortado));
    E().Tecla("ctrl+g");
    std::string motivo;
    const auto fila = C().EsperarGuardada(
        kClave, [titular = titular](const e2e::SDeclaracionGuardada& f) { return f.datos[kTitularSaldos] == titular; },
        motivo);
    ASSERT_TRUE(fila) << motivo;
    EXPECT_EQ(fila->Importe(kSaldo1998), kSaldos) << "the balances went with the holder";
    EXPECT_EQ(fila->Importe(kCompensacion), kSaldos);
    ASSERT_TRUE(Impresa(std::string("titular_") + (titular == marco::kSujetoDeclarante ? "declarante" : "conyuge"),
                        kDeclarante, kSaldos));
    C().TraerPrincipal();
  }
  ASSERT_TRUE(C().CasillaActivaMuestra("C\xC3\x93NYUGE", "the balances' holder, where the page was left", Recortado));
  C().Alcanzado("titulares");
}

// 200,000 for the spouse: 500,000 in all, above the row's 400,000. SALDO01 on box 311, for the family unit and for
// the spouse, whose own 200,000 is within the row: the error is the declaration's; printing does not go ahead, and
// "Revisar" leads to box 311.
TEST_F(CaminoPerdidasPareja, UnaCompensacionDeLaParejaPorEncimaDeLosSaldosEsUnError) {
  REQUIERE_PASO(C(), "titulares");
  C().TraerPrincipal();
  // From the balances' holder, where page 10 was left, to box 311, past the four balances and the second reduction.
  ASSERT_TRUE(C().Tabular(6));
  ASSERT_TRUE(C().CasillaActivaMuestra("400000", "box 311", Digitos));
  E().Escribir("2");
  const auto dialogo = C().VentanaDelante(kTituloCompensacion, "the compensation's detail window");
  ASSERT_TRUE(dialogo) << "a key in box 311 did not open its detail window";
  // The first entry's amount took the key: it is put back, and the second entry's amount raised.
  E().Teclas({"Home", "shift+End", "BackSpace"});
  E().Escribir("300000");
  E().Tecla("Tab");
  ASSERT_TRUE(C().CasillaActivaMuestra("C", "the second entry's holder", Recortado));
  E().Tecla("Tab");
  E().Teclas({"Home", "shift+End", "BackSpace"});
  E().Escribir("200000");
  ASSERT_TRUE(C().CasillaActivaMuestra("200000", "the spouse's compensation", Digitos));
  E().Tecla("Tab");
  E().Capturar(C().Carpeta() / "compensacion_500000.png");
  E().Tecla("alt+a");
  ASSERT_TRUE(E().EsperarCerrada(dialogo->id)) << "the window did not close on Aceptar";
  E().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave, [](const e2e::SDeclaracionGuardada& f) { return f.Importe(kCompensacion).value_or(0.0) == 500000.0; },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->Importe(kCompensacion + kSlot * 2), 200000.0);

  for (const char* persona : {"u", "c"}) {
    SCOPED_TRACE(persona);
    C().TraerPrincipal();
    C().ElegirPersona(persona);
    ASSERT_TRUE(C().EstadoDeLaDeclaracion()) << "\"Estado de la Declaracion\" did not show the findings list";
    const auto hallazgos = C().EsperarHallazgos(
        kClave, [](const auto& h) { return e2e::Errores(h).find("SALDO01") != std::string::npos; }, motivo);
    ASSERT_TRUE(motivo.empty()) << motivo;
    E().Capturar(C().Carpeta() / (std::string("hallazgos_500000_") + persona + ".png"));
    EXPECT_EQ(e2e::Errores(hallazgos), " SALDO01 (10, 14)") << "the couple's compensation above the balances";
    E().Tecla("Escape");
    ASSERT_TRUE(E().EsperarSinVentana(titulos::kHallazgos));
    bool cerradaPorErrores = false;
    C().TraerPrincipal();
    const auto pdf = C().Carpeta() / (std::string("compensacion_500000_") + persona + ".pdf");
    EXPECT_FALSE(C().ImprimirDeclaracionEnPdf(pdf, &cerradaPorErrores));
    EXPECT_TRUE(cerradaPorErrores) << "the error did not keep the print dialog closed";
    EXPECT_FALSE(std::filesystem::exists(pdf));
  }
  // The list opens on the error, chosen; "Revisar" leads to the spouse's box 311.
  const auto lista = C().EstadoDeLaDeclaracion();
  ASSERT_TRUE(lista) << "\"Estado de la Declaracion\" did not show the findings list again";
  ASSERT_TRUE(E().Clic(lista->id, kXRevisar, kYRevisar));
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kHallazgos));
  ASSERT_TRUE(C().PrincipalActiva());
  EXPECT_TRUE(C().CasillaActivaMuestra("200000", "box 311 of the spouse, where the finding leads", Digitos));
  E().Capturar(C().Carpeta() / "revisar_311.png");
  if (!HasFailure()) C().Alcanzado("saldo01");
}

// The 1998 balance raised to 1,000,000 and the spouse's compensation to 600,000: the row covers the couple's 900,000,
// but the spouse's special part is 500,000, so the calculation applies 500,000 of the 600,000 typed. The check says so
// with a warning (SALDO05, box 311) and no error, and the declaration prints past it.
TEST_F(CaminoPerdidasPareja, UnaCompensacionQueNoCabeEnLaBaseEspecialSeAvisa) {
  REQUIERE_PASO(C(), "saldo01");
  C().TraerPrincipal();
  C().ElegirPersona("u");
  ASSERT_TRUE(C().CasillaActivaMuestra("500000", "box 311 of the family unit", Digitos));
  E().Tecla("shift+Tab");
  E().Tecla("shift+Tab");
  ASSERT_TRUE(C().CasillaActivaMuestra("400000", "the balance of 1998", Digitos));
  E().Teclas({"Home", "shift+End", "BackSpace"});
  E().Escribir("1000000");
  E().Tecla("Tab");
  ASSERT_TRUE(C().Tabular(1));
  E().Escribir("3");
  const auto dialogo = C().VentanaDelante(kTituloCompensacion, "the compensation's detail window");
  ASSERT_TRUE(dialogo) << "a key in box 311 did not open its detail window";
  E().Teclas({"Home", "shift+End", "BackSpace"});
  E().Escribir("300000");
  E().Tecla("Tab");
  E().Tecla("Tab");
  E().Teclas({"Home", "shift+End", "BackSpace"});
  E().Escribir("600000");
  ASSERT_TRUE(C().CasillaActivaMuestra("600000", "the spouse's compensation", Digitos));
  E().Tecla("Tab");
  E().Tecla("alt+a");
  ASSERT_TRUE(E().EsperarCerrada(dialogo->id)) << "the window did not close on Aceptar";
  E().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave, [](const e2e::SDeclaracionGuardada& f) { return f.Importe(kCompensacion).value_or(0.0) == 900000.0; },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->Importe(kImporteEntrada(1)), 600000.0) << "the spouse's entry as typed";
  EXPECT_EQ(fila->Importe(kCompensacion + kSlot * 2), 500000.0) << "the spouse's 311 as applied";
  EXPECT_TRUE(declaracion::CifrasDeLaBiblioteca(*fila, {kCompensacion, kCompensacion + 2 * kSlot}));

  ASSERT_TRUE(C().EstadoDeLaDeclaracion()) << "\"Estado de la Declaracion\" did not show the findings list";
  const auto hallazgos = C().EsperarHallazgos(
      kClave,
      [](const auto& h) {
        return std::any_of(h.begin(), h.end(), [](const e2e::SHallazgoGuardado& x) { return x.codigo == "SALDO05"; });
      },
      motivo);
  ASSERT_TRUE(motivo.empty()) << motivo;
  E().Capturar(C().Carpeta() / "hallazgos_sin_aplicar.png");
  EXPECT_EQ(e2e::Errores(hallazgos), "") << "a compensation the calculation applies in part is no error";
  const auto aviso = std::find_if(hallazgos.begin(), hallazgos.end(),
                                  [](const e2e::SHallazgoGuardado& x) { return x.codigo == "SALDO05"; });
  ASSERT_NE(aviso, hallazgos.end());
  EXPECT_EQ(aviso->vista, 10);
  EXPECT_EQ(aviso->numcontr, 14);
  EXPECT_EQ(aviso->severidad, 0);
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kHallazgos));
  C().TraerPrincipal();
  EXPECT_TRUE(C().ImprimirDeclaracionEnPdf(C().Carpeta() / "sin_aplicar.pdf"));
}

TEST_F(CaminoPerdidasPareja, CtrlQTermina) {
  EXPECT_TRUE(C().SalirConCtrlQ());
}

}  // namespace

}  // namespace prueba_camino_perdidas_pareja
