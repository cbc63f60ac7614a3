// The road of a couple's payers typed as people type them: a joint D-100 of a married couple (stored in an earlier
// session) opens from the index; on page 2 Backspace in the work-income box opens its dialog, where the first payer
// is the spouse's ("C", Tab, 1800000, Tab, 240000) and the second the declarant's ("D", Tab, 3000000, Tab, 450000):
// the Tab after a holder's letter leads to the payer's money pay, the next one to its withholding, and every cell
// reads back what was typed there. "&Aceptar", Ctrl+G: each payer stored with its holder, its pay and its
// withholding (nothing as pay in kind), each person's withholding in its slot, the library's figures. Saved, closed
// and opened again: each person's page 2 shows that person's salary and the stored row is the same.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "framework/DocumentoServicios.h"
#include "ximardol.h"

namespace prueba_camino_pagadores_pareja {

namespace {

using e2e::Digitos;
using e2e::Recortado;
namespace titulos = e2e::titulos;

constexpr const char* kClave = "PAGADORES PAREJA E2E";
constexpr int kFormularioOrdinario = 2;

using e2e::declaracion::AnioDe;
using e2e::declaracion::kAnchoPagador;
using e2e::declaracion::kFamilia;
using e2e::declaracion::kRetencion;
constexpr std::size_t kPagadores = e2e::declaracion::kPagador;
constexpr std::size_t kIntegro = e2e::declaracion::kPaga;
// After the withholding in a payer row: the valuation of pay in kind (a double).
constexpr std::size_t kValoracion = kRetencion + sizeof(double);
// The withholdings of the work-income rows by member (slot 1 declarant, 2 spouse) of the results block.
constexpr std::size_t kRetencionesTrabajo = offsetof(DatosRenta, Resultados) + 5728;
constexpr std::size_t kSlot = sizeof(double);

constexpr double kSalarioConyuge = 1800000.0;
constexpr double kRetencionConyuge = 240000.0;
constexpr double kSalarioDeclarante = 3000000.0;
constexpr double kRetencionDeclarante = 450000.0;

// A joint D-100 of a married couple without children, as the wizard leaves it.
e2e::SDeclaracionGuardada Pareja() {
  auto d = e2e::SDeclaracionGuardada::Nueva(kClave, kFormularioOrdinario, sizeof(DatosRenta));
  d.datos[kFamilia] = 1;  // married
  d.PonerTexto(kFamilia + 4, "19601962");
  d.PonerTexto(AnioDe(marco::kSujetoDeclarante), "1960");
  d.PonerTexto(AnioDe(marco::kSujetoConyuge), "1962");
  return d;
}

class CaminoPagadoresPareja : public e2e::CPasoDe<CaminoPagadoresPareja> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() { return e2e::ConAlmacen({Pareja()}); }

 protected:
  // A payer typed as people type it into the row that has the focus on its holder: the letter, Tab, the pay, Tab,
  // the withholding; each cell then reads back what was typed into it (the focus ends on the withholding).
  ::testing::AssertionResult Pagador(const std::string& letra, const std::string& paga, const std::string& retencion) {
    E().Escribir(letra);
    E().Tecla("Tab");
    E().Escribir(paga);
    E().Tecla("Tab");
    E().Escribir(retencion);
    if (auto r = C().CasillaActivaMuestra(retencion, "the cell the second Tab led to", Digitos); !r) return r;
    E().Tecla("shift+Tab");
    if (auto r = C().CasillaActivaMuestra(paga, "the cell before it, the one the first Tab led to", Digitos); !r) {
      return r;
    }
    // (Before the money pay, the disability key is closed: the holder.)
    E().Tecla("shift+Tab");
    if (auto r = C().CasillaActivaMuestra(letra, "the cell before that one, where the letter was typed", Recortado);
        !r) {
      return r;
    }
    C().Tabular(2);
    return ::testing::AssertionSuccess();
  }
};

TEST_F(CaminoPagadoresPareja, LaDeclaracionConjuntaSeAbreDesdeElIndice) {
  ASSERT_TRUE(C().AbrirDesdeIndice(kClave));
  C().Alcanzado("abierta");
}

TEST_F(CaminoPagadoresPareja, CadaCifraTecladaTrasElTitularYTabEstaEnSuCelda) {
  REQUIERE_PASO(C(), "abierta");
  ASSERT_TRUE(C().IrAPagina(2));
  // The work-income box, where page 2 opens: Backspace opens its dialog without typing into it, on the first
  // payer's holder.
  E().Tecla("BackSpace");
  ASSERT_TRUE(C().VentanaDelante(titulos::kTrabajo, "the work-income dialog"));
  ASSERT_TRUE(Pagador("C", "1800000", "240000")) << "the spouse's payer";
  ASSERT_TRUE(C().SiguientePagador());
  ASSERT_TRUE(Pagador("D", "3000000", "450000")) << "the declarant's payer";
  E().Tecla("Tab");
  E().Tecla("alt+a");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kTrabajo)) << "the work-income dialog did not close with \"&Aceptar\"";
  ASSERT_TRUE(C().CasillaActivaMuestra("4800000", "the work-income box of the family unit", Digitos));
  C().Alcanzado("pagadores");
}

TEST_F(CaminoPagadoresPareja, CtrlGGuardaCadaPagadorConSuPersona) {
  REQUIERE_PASO(C(), "pagadores");
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave,
      [](const e2e::SDeclaracionGuardada& f) {
        return f.Importe(kPagadores + kAnchoPagador + kIntegro).value_or(0.0) == kSalarioDeclarante;
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  ASSERT_GE(fila->datos.size(), sizeof(DatosRenta));
  // The first payer the spouse's, the second the declarant's: each pay a pay, each withholding a withholding.
  EXPECT_EQ(fila->datos[kPagadores], marco::kSujetoConyuge);
  EXPECT_EQ(fila->Importe(kPagadores + kIntegro), kSalarioConyuge);
  EXPECT_EQ(fila->Importe(kPagadores + kRetencion), kRetencionConyuge);
  EXPECT_EQ(fila->Importe(kPagadores + kValoracion), 0.0) << "the spouse's payer has pay in kind";
  EXPECT_EQ(fila->datos[kPagadores + kAnchoPagador], marco::kSujetoDeclarante);
  EXPECT_EQ(fila->Importe(kPagadores + kAnchoPagador + kIntegro), kSalarioDeclarante);
  EXPECT_EQ(fila->Importe(kPagadores + kAnchoPagador + kRetencion), kRetencionDeclarante);
  EXPECT_EQ(fila->Importe(kPagadores + kAnchoPagador + kValoracion), 0.0) << "the declarant's payer has pay in kind";
  // Each one's withholding in each one's slot; the family unit's holds both.
  EXPECT_EQ(fila->Importe(kRetencionesTrabajo + kSlot * 1), kRetencionDeclarante);
  EXPECT_EQ(fila->Importe(kRetencionesTrabajo + kSlot * 2), kRetencionConyuge);
  EXPECT_EQ(fila->Importe(kRetencionesTrabajo), kRetencionDeclarante + kRetencionConyuge);
  EXPECT_TRUE(e2e::declaracion::CifrasDeLaBiblioteca(
      *fila, {kRetencionesTrabajo, kRetencionesTrabajo + kSlot, kRetencionesTrabajo + 2 * kSlot}));
  if (!HasFailure()) C().Alcanzado("guardada");
}

TEST_F(CaminoPagadoresPareja, CerradaYAbiertaCadaPersonaTieneSuSalarioYSuRetencion) {
  REQUIERE_PASO(C(), "guardada");
  std::string motivo;
  const auto fila = C().GuardarCerrarYAbrir(kClave, motivo);
  ASSERT_TRUE(fila) << motivo;
  ASSERT_TRUE(C().IrAPagina(2));
  C().ElegirPersona("d");
  EXPECT_TRUE(C().CasillaActivaMuestra("3000000", "the declarant's work-income box", Digitos));
  C().ElegirPersona("c");
  EXPECT_TRUE(C().CasillaActivaMuestra("1800000", "the spouse's work-income box", Digitos));
  C().ElegirPersona("u");
  EXPECT_TRUE(C().GuardadaComoAntes(kClave, *fila));
  EXPECT_EQ(fila->datos[kPagadores], marco::kSujetoConyuge);
  EXPECT_EQ(fila->Importe(kPagadores + kIntegro), kSalarioConyuge);
  EXPECT_EQ(fila->Importe(kPagadores + kRetencion), kRetencionConyuge);
  EXPECT_EQ(fila->datos[kPagadores + kAnchoPagador], marco::kSujetoDeclarante);
  EXPECT_EQ(fila->Importe(kPagadores + kAnchoPagador + kIntegro), kSalarioDeclarante);
  EXPECT_EQ(fila->Importe(kPagadores + kAnchoPagador + kRetencion), kRetencionDeclarante);
  EXPECT_EQ(fila->Importe(kRetencionesTrabajo + kSlot * 1), kRetencionDeclarante);
  EXPECT_EQ(fila->Importe(kRetencionesTrabajo + kSlot * 2), kRetencionConyuge);
  if (!HasFailure()) C().Alcanzado("reabierta");
}

TEST_F(CaminoPagadoresPareja, CtrlQTermina) {
  EXPECT_TRUE(C().SalirConCtrlQ());
}

}  // namespace

}  // namespace prueba_camino_pagadores_pareja
