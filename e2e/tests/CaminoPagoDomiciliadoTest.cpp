// The road of a pensioner who pays by domiciliation: a D-100 of a declarant alone with a pension and nothing
// withheld, stored in an earlier session with no way of paying chosen, opens from the index and is saved (Ctrl+G
// recalculates it: a result to pay). "Estado de la
// Declaración" warns that the result is to pay and no way was chosen (100V203) and finds no error; page 17 shows no
// way chosen (what the declaration holds); "Ingreso de la totalidad" and "Ingreso con adeudo en cuenta" ticked and
// the account typed, Ctrl+G stores them, the check warns no more; printed, the payment page shows the account; closed
// and opened again, page 17 shows the same choices and the store holds them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "framework/DocumentoServicios.h"
#include "income/Pago.h"
#include "ximardol.h"

namespace {

using namespace std::chrono_literals;
using e2e::Recortado;
namespace titulos = e2e::titulos;
namespace declaracion = e2e::declaracion;
using M = renta::SMarcasPago;

constexpr const char* kClave = "PENSIONISTA E2E";
// A pension of 2,400,000 with nothing withheld: the result is to pay.
constexpr double kPension = 2400000.0;
constexpr int kPagina17 = 217;

// The declarant's slot of a payment mark, of the result and of the first account's parts (bank 4, branch 4, check
// digits 2, number 10, one text per person each: the bank at +0, the branch at +20, the digits at +40, the number at
// +50, each part's slot its width times the person).
constexpr std::size_t kPersona = marco::kSujetoDeclarante - 1;
constexpr std::size_t Marca(std::size_t m) { return declaracion::kResultados + m + kPersona; }
constexpr std::size_t kResultado = declaracion::kResultados + M::kResultado + 8 * kPersona;
constexpr std::size_t kPrimerImporte = declaracion::kResultados + M::kPrimerImporte + 8 * kPersona;
constexpr std::size_t kBanco = declaracion::kResultados + M::kCuentas[0] + 4 * kPersona;
constexpr std::size_t kNumeroCuenta = declaracion::kResultados + M::kCuentas[0] + 50 + 10 * kPersona;
// A bank account whose check digits are right (the page checks them).
constexpr const char* kCuenta[] = {"2100", "0418", "45", "0200051332"};

e2e::SDeclaracionGuardada Declaracion() {
  auto d = e2e::SDeclaracionGuardada::Nueva(kClave, marco::kTipoDecOrdinaria, sizeof(DatosRenta));
  declaracion::PonerDeclarante(d);
  declaracion::PonerOficinas(d, "28MADRID", "618HORTALEZA");
  declaracion::PonerSalario(d, kPension, 0.0);
  // What the check asks besides, and no way of paying (the person chooses it on page 17).
  d.PonerTexto(declaracion::kDatoPersonal, "1");
  d.PonerTexto(declaracion::kDomicilio, "CALLE MAYOR 1");
  d.datos[declaracion::kAsignacion] = 1;
  return d;
}

std::string Codigos(const std::vector<e2e::SHallazgoGuardado>& hallazgos) {
  std::string texto;
  for (const auto& h : hallazgos) texto += " " + h.codigo + "(" + std::to_string(h.severidad) + ")";
  return texto;
}

class CaminoPagoDomiciliado : public e2e::CPasoDe<CaminoPagoDomiciliado> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() { return e2e::ConAlmacen({Declaracion()}); }

 protected:
  // "Estado de la Declaración": the findings stored once the list is up (waited for until `listas` holds), the
  // list closed.
  std::vector<e2e::SHallazgoGuardado> Estado(const std::function<bool(const std::vector<e2e::SHallazgoGuardado>&)>& listas) {
    std::vector<e2e::SHallazgoGuardado> hallazgos;
    if (!C().EstadoDeLaDeclaracion()) {
      ADD_FAILURE() << "\"Estado de la Declaración\" did not show the findings list";
      return hallazgos;
    }
    std::string motivo;
    hallazgos = C().EsperarHallazgos(kClave, listas, motivo);
    E().Tecla("Escape");
    E().EsperarSinVentana(titulos::kHallazgos);
    return hallazgos;
  }
  static bool Tiene(const std::vector<e2e::SHallazgoGuardado>& h, const std::string& codigo) {
    for (const auto& x : h) {
      if (x.codigo == codigo) return true;
    }
    return false;
  }
  static bool SinErrores(const std::vector<e2e::SHallazgoGuardado>& h) {
    for (const auto& x : h) {
      if (x.severidad >= 1) return false;
    }
    return true;
  }
  // From the box page 17 opens on ("Ingreso de la totalidad") to box `numero`.
  ::testing::AssertionResult IrACasilla17(int numero) { return C().TabularEntre(kPagina17, 22, numero); }
};

// Opened and saved at once (Ctrl+G recalculates it): the result to pay is the library's.
TEST_F(CaminoPagoDomiciliado, LaDeclaracionSeAbreDesdeElIndice) {
  ASSERT_TRUE(C().AbrirDesdeIndice(kClave));
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave, [](const e2e::SDeclaracionGuardada& f) { return f.Importe(kResultado).value_or(0.0) > 0.0; }, motivo);
  ASSERT_TRUE(fila) << motivo << ": the road's declaration has nothing to pay";
  C().Alcanzado("abierta");
}

TEST_F(CaminoPagoDomiciliado, ElEstadoAvisaDeQueNoSeEligioLaFormaDePago) {
  REQUIERE_PASO(C(), "abierta");
  const auto h = Estado([](const auto& l) { return Tiene(l, "100V203"); });
  EXPECT_TRUE(Tiene(h, "100V203")) << "the findings:" << Codigos(h);
  EXPECT_TRUE(SinErrores(h)) << "the findings:" << Codigos(h);
  C().Alcanzado("avisada");
}

// Page 17 shows what the declaration holds: no way of paying; the store still holds none.
TEST_F(CaminoPagoDomiciliado, LaPagina17NoMuestraUnaEleccionQueNoSeHizo) {
  REQUIERE_PASO(C(), "avisada");
  ASSERT_TRUE(C().IrAPagina(17));
  // An empty box gives nothing to the clipboard.
  const auto marca = C().TextoCasillaActiva();
  EXPECT_TRUE(!marca || Recortado(*marca).empty()) << "\"Ingreso de la totalidad\" shows \"" << *marca << "\"";
  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->datos[Marca(M::kA1)], 0);
  EXPECT_EQ(fila->datos[Marca(M::kA2)], 0);
  EXPECT_GT(fila->Importe(kResultado).value_or(0.0), 0.0) << "the road's declaration has nothing to pay";
  C().Alcanzado("pagina17");
}

// "Ingreso de la totalidad" ticked (x), then "Ingreso con adeudo en cuenta" and the account's four parts; Ctrl+G
// stores them, and the check warns no more of the way of paying.
TEST_F(CaminoPagoDomiciliado, ElPagoDomiciliadoSeGuardaComoSeVe) {
  REQUIERE_PASO(C(), "pagina17");
  E().Escribir("x");
  ASSERT_TRUE(IrACasilla17(26));
  E().Escribir("x");
  ASSERT_TRUE(C().TabularEntre(kPagina17, 26, 27));
  for (int i = 0; i < 4; ++i) {
    E().Escribir(kCuenta[i]);
    if (i < 3) C().Tabular(1);
  }
  C().Tabular(1);
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave, [](const e2e::SDeclaracionGuardada& f) { return f.Texto(kNumeroCuenta, 10) == kCuenta[3]; }, motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->datos[Marca(M::kA1)], 1) << "\"Ingreso de la totalidad\"";
  EXPECT_EQ(fila->datos[Marca(M::kA2)], 0);
  EXPECT_EQ(fila->datos[Marca(M::kB1)], 0) << "\"Ingreso en efectivo\"";
  EXPECT_EQ(fila->datos[Marca(M::kB2)], 1) << "\"Ingreso con adeudo en cuenta\"";
  EXPECT_EQ(fila->Texto(kBanco, 4), kCuenta[0]);
  // The whole result is the amount paid at once: the library's result, as stored.
  EXPECT_EQ(fila->Importe(kPrimerImporte), fila->Importe(kResultado));
  const auto h = Estado([](const auto& l) { return !Tiene(l, "100V203"); });
  EXPECT_FALSE(Tiene(h, "100V203")) << "the findings:" << Codigos(h);
  EXPECT_TRUE(SinErrores(h)) << "the findings:" << Codigos(h);
  C().Alcanzado("pagada");
}

TEST_F(CaminoPagoDomiciliado, ElPdfMuestraLaCuentaDelPago) {
  REQUIERE_PASO(C(), "pagada");
  const std::filesystem::path pdf = C().Carpeta() / "pension.pdf";
  ASSERT_TRUE(C().ImprimirDeclaracionEnPdf(pdf));
  const auto paginas = e2e::PaginasPdf(pdf);
  ASSERT_TRUE(paginas) << "pdfinfo cannot read " << pdf;
  bool vista = false;
  for (int p = 1; p <= *paginas && !vista; ++p) {
    const auto texto = e2e::TextoPaginaPdf(pdf, p);
    vista = texto && texto->find(kCuenta[3]) != std::string::npos;
  }
  EXPECT_TRUE(vista) << "no printed page shows the account " << kCuenta[3];
  const auto texto = e2e::TextoPaginaPdf(pdf, 1);
  ASSERT_TRUE(texto);
  EXPECT_NE(texto->find("PEREZ, JUAN"), std::string::npos) << "the first sheet's name line:\n" << *texto;
}

TEST_F(CaminoPagoDomiciliado, CerrarYVolverAAbrirMuestraLoGuardado) {
  REQUIERE_PASO(C(), "pagada");
  ASSERT_TRUE(E().Tecla("ctrl+o"));
  ASSERT_TRUE(C().AbrirDesdeIndice(kClave));
  ASSERT_TRUE(C().IrAPagina(17));
  EXPECT_TRUE(C().CasillaActivaMuestra("X", "\"Ingreso de la totalidad\"", Recortado));
  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->datos[Marca(M::kA1)], 1);
  EXPECT_EQ(fila->datos[Marca(M::kB2)], 1);
  EXPECT_EQ(fila->Texto(kNumeroCuenta, 10), kCuenta[3]);
}

TEST_F(CaminoPagoDomiciliado, CtrlQTerminaElProceso) {
  ASSERT_TRUE(C().Programa().Vivo());
  EXPECT_TRUE(C().SalirConCtrlQ());
}

}  // namespace
