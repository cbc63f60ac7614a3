// The road of a deduction of page 16 of the D-100: a D-100 of a declarant alone with a salary, stored in an earlier
// session, opens from the index; on page 16 the returns of goods produced in the Canary Islands are entered through
// the window of box 654 (the first proportional deduction, which the calculation computes from them); the box shows
// the deduction, Ctrl+G stores the entry where the calculation reads it, and after closing and opening again from the
// index the box shows the same deduction; printed, the results page shows it, the sum of the deductions (box 657)
// that holds it and the result that follows from them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "framework/DocumentoServicios.h"
#include "ximardol.h"

namespace prueba_camino_deduccion_proporcional {

namespace {

using e2e::Digitos;

constexpr const char* kClave = "ORDINARIA CANARIAS";
constexpr double kSalario = 1500000.0;
constexpr double kRetencion = 100000.0;
// What is entered: the declarant's returns of goods produced in the Canary Islands.
constexpr double kRendimientos = 1000000.0;
// The caption of box 654's window (its TITULOVENTANA in data/paginas/ORD016.txt).
constexpr const char* kTituloVentana = "Rendimientos de bienes producidos en Canarias";

// The results block: the two holder entries behind box 654 (holder byte, then the amount 8 bytes after it), the
// first proportional deduction, the sum of the deductions (box 657) and the result of the declaration, the
// declarant's slot of each.
constexpr std::size_t kRS = offsetof(DatosRenta, Resultados);
constexpr std::size_t kDeclarante = sizeof(double) * (marco::kSujetoDeclarante - 1);
constexpr std::size_t kTitularEntrada = kRS + 240;
constexpr std::size_t kImporteEntrada = kRS + 248;
constexpr std::size_t kDeduccion = kRS + 200 + kDeclarante;
constexpr std::size_t kSumaDeducciones = kRS + 560 + kDeclarante;
constexpr std::size_t kResultado = kRS + 6384 + kDeclarante;

e2e::SDeclaracionGuardada Declaracion() {
  auto d = e2e::SDeclaracionGuardada::Nueva(kClave, marco::kTipoDecOrdinaria, sizeof(DatosRenta));
  e2e::declaracion::PonerDeclarante(d);
  e2e::declaracion::PonerDatosComprobados(d);
  e2e::declaracion::PonerOficinas(d, "28MADRID", "618HORTALEZA");
  e2e::declaracion::PonerSalario(d, kSalario, kRetencion);
  return d;
}

class CaminoDeduccionProporcional : public e2e::CPasoDe<CaminoDeduccionProporcional> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() { return e2e::ConAlmacen({Declaracion()}); }

 protected:
  // What the step that stored it read: the deduction, its sum and the result.
  static inline double s_deduccion = 0.0;
  static inline double s_suma = 0.0;
  static inline double s_resultado = 0.0;
};

TEST_F(CaminoDeduccionProporcional, LaDeclaracionSeAbreDesdeElIndice) {
  ASSERT_TRUE(C().AbrirDesdeIndice(kClave));
  C().Alcanzado("abierta");
}

// Page 16 opens on box 654, its first box that takes input: the first digit typed opens its window and goes on into
// the declarant's amount there, the rest follow it; "&Aceptar" closes it, and the box shows the deduction the
// calculation gives for the amount.
TEST_F(CaminoDeduccionProporcional, LaCasilla654TomaLosRendimientosEnSuVentana) {
  REQUIERE_PASO(C(), "abierta");
  ASSERT_TRUE(C().IrAPagina(16));
  const std::string cifra = "1000000";
  ASSERT_TRUE(E().Escribir(cifra.substr(0, 1)));
  ASSERT_TRUE(C().VentanaDelante(kTituloVentana, "the window of box 654"));
  ASSERT_TRUE(E().Escribir(cifra.substr(1)));
  ASSERT_TRUE(E().Tecla("alt+a"));
  ASSERT_TRUE(E().EsperarSinVentana(kTituloVentana)) << "the window of box 654 did not close on Aceptar";
  const auto texto = C().TextoCasillaActiva();
  ASSERT_TRUE(texto) << "the box's text cannot be read";
  ASSERT_FALSE(Digitos(*texto).empty()) << "box 654 shows no deduction for the returns entered";
  s_deduccion = std::stod(Digitos(*texto));
  EXPECT_GT(s_deduccion, 0.0);
  C().Alcanzado("deduccion");
}

// Ctrl+G stores the entry where the calculation reads it (the declarant's, at the entries of the first proportional
// deduction), the deduction the box showed, a sum of deductions that holds it and a result after it.
TEST_F(CaminoDeduccionProporcional, CtrlGGuardaLaEntradaDondeLaLeeElCalculo) {
  REQUIERE_PASO(C(), "deduccion");
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave, [](const e2e::SDeclaracionGuardada& f) { return f.Importe(kImporteEntrada) == kRendimientos; }, motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->datos.at(kTitularEntrada), static_cast<std::uint8_t>(marco::kSujetoDeclarante))
      << "the entry is the declarant's";
  EXPECT_EQ(fila->Importe(kDeduccion), s_deduccion) << "the stored deduction is the one the box showed";
  s_suma = fila->Importe(kSumaDeducciones).value_or(0.0);
  EXPECT_GE(s_suma, s_deduccion) << "the sum of the deductions does not hold it";
  s_resultado = fila->Importe(kResultado).value_or(0.0);
  C().Alcanzado("guardada");
}

// Closed and opened again from the index (Ctrl+O), page 16 opens on box 654, which shows the same deduction.
TEST_F(CaminoDeduccionProporcional, CerradaYAbiertaDeNuevoLaCasillaMuestraLaDeduccion) {
  REQUIERE_PASO(C(), "guardada");
  ASSERT_TRUE(E().Tecla("ctrl+o"));
  ASSERT_TRUE(C().AbrirDesdeIndice(kClave));
  ASSERT_TRUE(C().IrAPagina(16));
  ASSERT_TRUE(C().CasillaActivaMuestra(std::to_string(static_cast<long long>(s_deduccion)), "box 654", Digitos));
  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->Importe(kImporteEntrada), kRendimientos);
  EXPECT_EQ(fila->Importe(kDeduccion), s_deduccion);
  C().Alcanzado("reabierta");
}

// Printed, the results page shows the deduction, the sum of the deductions (box 657, which takes no focus) and the
// result of the declaration as the store holds them.
TEST_F(CaminoDeduccionProporcional, LaPaginaImpresaMuestraLaDeduccionSuSumaYElResultado) {
  REQUIERE_PASO(C(), "reabierta");
  const std::filesystem::path pdf = C().Carpeta() / "declaracion.pdf";
  // The declaration holds nothing that only the ordinary form has: printing says, in a notice without a title, that
  // the simplified form is printed (its page 7 is page 16's twin); Enter goes on to the print dialog.
  ASSERT_TRUE(e2e::ImprimirSimplificadaEnPdf(C(), pdf));
  const auto paginas = e2e::PaginasPdf(pdf);
  ASSERT_TRUE(paginas) << "pdfinfo cannot read " << pdf;
  bool vista = false;
  for (int p = 1; p <= *paginas && !vista; ++p) {
    const auto texto = e2e::TextoPaginaPdf(pdf, p);
    if (!texto || !e2e::MuestraImporte(*texto, e2e::ImporteComoSeVe(s_deduccion)) ||
        texto->find("657") == std::string::npos) {
      continue;
    }
    vista = true;
    EXPECT_TRUE(e2e::MuestraImporte(*texto, e2e::ImporteComoSeVe(s_suma)))
        << "the printed page does not show the sum of the deductions " << e2e::ImporteComoSeVe(s_suma) << ":\n"
        << *texto;
    EXPECT_TRUE(e2e::MuestraImporte(*texto, e2e::ImporteComoSeVe(s_resultado)))
        << "the printed page does not show the result " << e2e::ImporteComoSeVe(s_resultado) << ":\n" << *texto;
  }
  EXPECT_TRUE(vista) << "no printed page shows the deduction " << e2e::ImporteComoSeVe(s_deduccion);
}

}  // namespace

}  // namespace prueba_camino_deduccion_proporcional
