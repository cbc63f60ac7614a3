// The road of the second rows, typed as people type them, on a joint D-100 of a married couple (stored in an earlier
// session: both identified, four payers of work income, the declarant's, the spouse's, the declarant's 3,000,000 and
// the spouse's 1,000,000; and page 9's first row of other gains, the declarant's 600,000, which makes the
// declaration one the ordinary form alone holds, D-100 on paper too).
//
// - Page 10, the pension plans of the general regime: a click on "Participe (1)", "D", Tab, 50000 (its first digit
//   opens the row's detail window, the rest goes on into it), Tab, 300000; then a click on "Participe (2)" (it takes
//   the open window's figures as "Aceptar" and reaches the box), "C", Return, 40000, Return, 200000, Return, Return,
//   Return. Each row keeps its own holder and figures: the declarant's 50,000 / 300,000 and the spouse's
//   40,000 / 200,000.
// - The work-income dialog: payer 4's holder emptied (End, BackSpace), Tab and 5 at once: the payer goes, and payer
//   3's 3,000,000 stays (the keyboard went where a digit changes nothing stored).
// - Page 9: a click on the second row's holder of other gains, "C", Tab, 400000, Tab, 400000, Tab: the spouse's row,
//   the declarant's first row as it was.
// - Page 6: the key box of activity 1, "2", Tab, "D", Tab, 1000000 (its first digit opens group 1's window, the rest
//   goes on into it), Tab, "Aceptar": the declarant's farming activity with its volume of income.
// - Ctrl+G stores all, the declaration closed and opened again shows each row's holder and figures, and printed on
//   official paper with each spouse shown, that person's sheets print that person's figures.
// Outcomes are read from the boxes' texts (clipboard), the stored declaration (the table tool) and the PDF
// (pdftotext, the box each figure is printed in).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Camino.h"
#include "CasillaEnPantalla.h"
#include "DeclaracionRenta.h"
#include "ImpresoOficial.h"
#include "framework/DocumentoServicios.h"
#include "ximardol.h"
#include "ximardol/bloques/RegApartadoD5.h"
#include "ximardol/bloques/RegApartadoF2.h"
#include "ximardol/bloques/RegApartadoJ.h"

namespace prueba_camino_segundas_filas {
namespace {

using e2e::Digitos;
using e2e::Recortado;
namespace declaracion = e2e::declaracion;
namespace titulos = e2e::titulos;
namespace planes = ximardol::ApartadoJ;
namespace ganancias = ximardol::ApartadoF2;
namespace agrarias = ximardol::ApartadoD5;
using declaracion::kConyuge;
using declaracion::kDeclarante;
using declaracion::SPersona;

constexpr const char* kClave = "SEGUNDAS FILAS E2E";
// The four payers (holder, pay): the third is the declarant's 3,000,000 the emptied fourth must leave as it is.
struct SPagador {
  int titular;
  double paga;
};
constexpr SPagador kPagadores[] = {{marco::kSujetoDeclarante, 2000000.0},
                                   {marco::kSujetoConyuge, 1500000.0},
                                   {marco::kSujetoDeclarante, 3000000.0},
                                   {marco::kSujetoConyuge, 1000000.0}};
// The cells the keyboard stops at in a payer of the declarant or the spouse without disability: its twelve amounts.
constexpr int kImportesAbiertosPagador = 12;

// The page ids of pages 6, 9 and 10 of D-100.
constexpr int kPagina6 = 206;
constexpr int kPagina9 = 209;
constexpr int kPagina10 = 210;
using declaracion::kCasillaParticipe;
using declaracion::SPlan;
constexpr SPlan kPlanes[] = {{marco::kSujetoDeclarante, "D", "DECLARANTE", 50000.0, 300000.0},
                             {marco::kSujetoConyuge, "C", "C\xC3\x93NYUGE", 40000.0, 200000.0}};

// Page 9's rows of other gains of the general part: the declarant's first row, stored, and the spouse's second, typed
// after a click on its holder (box 9); each the amount and the part integrated, the same here.
using declaracion::SGanancia;
using declaracion::GananciaGuardada;
constexpr SGanancia kGanancias[] = {{marco::kSujetoDeclarante, "DECLARANTE", 600000.0},
                                    {marco::kSujetoConyuge, "C\xC3\x93NYUGE", 400000.0}};
constexpr int kCasillaTitularGanancia2 = 9;
// The group's total (box 066), an amount per person, the family unit first.
constexpr std::size_t kTotalGanancias = ximardol::EnArea(ganancias::GrupoInstancia3);
constexpr std::size_t TotalGananciasDe(int sujeto) {
  return kTotalGanancias + sizeof(double) * static_cast<std::size_t>(sujeto - 1);
}
// Page 6's holder of activity 1.
constexpr int kCasillaTitularActividad = 6;
// Page 6's first farming activity: the sector key typed, its holder and group 1's volume of income.
constexpr const char* kClaveSector = "2";
constexpr double kVolumen = 1000000.0;
constexpr std::size_t kFilaAgraria = ximardol::EnArea(agrarias::Actividades);
constexpr std::size_t kVolumenGrupo1 = kFilaAgraria + agrarias::GruposProductos[0].volumen;

using declaracion::SCifraImpresa;
constexpr const char* kHoja6 = "Actividades agr\xC3\xAD" "colas en estimaci\xC3\xB3n objetiva";
constexpr const char* kHoja9 = "Ganancias y p\xC3\xA9rdidas patrimoniales";
constexpr const char* kHoja10 = "Base imponible y reducciones";

e2e::SDeclaracionGuardada Pareja() {
  auto d = declaracion::ParejaConjunta(kClave);
  for (std::size_t i = 0; i < std::size(kPagadores); ++i) {
    const std::size_t fila = declaracion::kPagador + i * declaracion::kAnchoPagador;
    d.datos[fila] = static_cast<unsigned char>(kPagadores[i].titular);
    d.PonerImporte(fila + declaracion::kPaga, kPagadores[i].paga);
  }
  d.datos[ximardol::EnArea(ganancias::FilaInstancia3Miembro, 0)] = static_cast<unsigned char>(kGanancias[0].titular);
  d.PonerImporte(ximardol::EnArea(ganancias::FilaInstancia3ImporteTotal, 0), kGanancias[0].importe);
  d.PonerImporte(ximardol::EnArea(ganancias::FilaInstancia3Importe, 0), kGanancias[0].importe);
  return d;
}


// Page 6's first farming activity stored as typed: key 2, the declarant's, group 1's volume and the row's.
::testing::AssertionResult ActividadGuardada(const e2e::SDeclaracionGuardada& d) {
  const char clave = static_cast<char>(d.datos[ximardol::EnArea(agrarias::TipoActividad, 0)]);
  const int titular = d.datos[ximardol::EnArea(agrarias::CodigoMiembro, 0)];
  const double grupo = d.Importe(kVolumenGrupo1).value_or(-1.0);
  const double volumen = d.Importe(ximardol::EnArea(agrarias::VolumenIngresos, 0)).value_or(-1.0);
  if (clave != kClaveSector[0] || titular != marco::kSujetoDeclarante || grupo != kVolumen || volumen != kVolumen) {
    return ::testing::AssertionFailure() << "page 6's activity stored key '" << clave << "', holder " << titular
                                         << ", group 1's volume " << grupo << ", the row's " << volumen
                                         << "; not key 2, DECLARANTE, " << kVolumen;
  }
  return ::testing::AssertionSuccess();
}

using declaracion::PlanGuardado;

class CaminoSegundasFilas : public e2e::CPasoDe<CaminoSegundasFilas> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() { return e2e::ConAlmacen({Pareja()}); }

 protected:
  // Page 10's row `r` (its holder clicked, then Tab) shows the holder and the excess of `plan`.
  ::testing::AssertionResult FilasEnPantalla(std::size_t r, const SPlan& plan) {
    if (auto a = C().IrAPagina(10); !a) return a;
    if (auto a = e2e::PulsarEnCasilla(C(), kPagina10, kCasillaParticipe[r], "reabierta_fila" + std::to_string(r + 1)); !a) {
      return a;
    }
    if (auto a = C().CasillaActivaMuestra(plan.nombre, "row " + std::to_string(r + 1) + "'s holder", Recortado); !a) {
      return a;
    }
    E().Tecla("Tab");
    if (auto a = C().CasillaActivaMuestra(std::to_string(static_cast<long>(plan.exceso)), "the row's excess of 1998",
                                          Digitos);
        !a) {
      return a;
    }
    return ::testing::AssertionSuccess();
  }

  // Page 9's second row of gains (its holder clicked, then Tab) shows the spouse and the amount.
  ::testing::AssertionResult GananciaEnPantalla() {
    if (auto a = C().IrAPagina(9); !a) return a;
    if (auto a = e2e::PulsarEnCasilla(C(), kPagina9, kCasillaTitularGanancia2, "reabierta_pagina9"); !a) return a;
    if (auto a = C().CasillaActivaMuestra(kGanancias[1].nombre, "page 9's second holder", Recortado); !a) return a;
    E().Tecla("Tab");
    return C().CasillaActivaMuestra(std::to_string(static_cast<long>(kGanancias[1].importe)),
                                    "page 9's second amount", Digitos);
  }

  // Page 6's first activity (its holder clicked, then Tab) shows the declarant and group 1's volume.
  ::testing::AssertionResult ActividadEnPantalla() {
    if (auto a = C().IrAPagina(6); !a) return a;
    if (auto a = e2e::PulsarEnCasilla(C(), kPagina6, kCasillaTitularActividad, "reabierta_pagina6"); !a) return a;
    if (auto a = C().CasillaActivaMuestra("DECLARANTE", "activity 1's holder", Recortado); !a) return a;
    E().Tecla("Tab");
    return C().CasillaActivaMuestra(std::to_string(static_cast<long>(kVolumen)), "group 1's volume", Digitos);
  }

  // The declaration printed on official paper with `persona` shown, into `nombre`.pdf (ImpresaConCifras).
  ::testing::AssertionResult ImpresaCon(const std::string& nombre, const SPersona& persona,
                                        const std::vector<SCifraImpresa>& cifras) {
    return declaracion::ImpresaConCifras(C(), kClave, nombre, persona, cifras);
  }
};

TEST_F(CaminoSegundasFilas, LaDeclaracionConjuntaSeAbreDesdeElIndice) {
  ASSERT_TRUE(C().AbrirDesdeIndice(kClave));
  C().Alcanzado("abierta");
}

TEST_F(CaminoSegundasFilas, LaPagina10TomaCadaFilaDePlanesConSuTitularYSusCifras) {
  REQUIERE_PASO(C(), "abierta");
  ASSERT_TRUE(C().IrAPagina(10));
  ASSERT_TRUE(e2e::PulsarEnCasilla(C(), kPagina10, kCasillaParticipe[0], "pagina10_fila1"));
  E().Escribir("D");
  ASSERT_TRUE(C().CasillaActivaMuestra("DECLARANTE", "row 1's holder", Recortado));
  E().Tecla("Tab");
  // The first digit in 324 opens the row's detail window, the rest goes on into it.
  E().Escribir("5");
  const auto dialogo = C().VentanaDelante("^Planes de pensiones", "the row's detail window");
  ASSERT_TRUE(dialogo) << "a digit in box 324 did not open its detail window";
  E().Escribir("0000");
  ASSERT_TRUE(C().CasillaActivaMuestra("50000", "row 1's excess of 1998", Digitos));
  E().Tecla("Tab");
  E().Escribir("300000");
  ASSERT_TRUE(C().CasillaActivaMuestra("300000", "row 1's contributions", Digitos));
  E().Capturar(C().Carpeta() / "fila1_detalle.png");
  // The click on row 2's holder, the window still open.
  ASSERT_TRUE(e2e::PulsarEnCasilla(C(), kPagina10, kCasillaParticipe[1], "pagina10_fila2"));
  ASSERT_TRUE(E().EsperarCerrada(dialogo->id)) << "the click outside the detail window did not close it";
  E().Escribir("C");
  ASSERT_TRUE(C().CasillaActivaMuestra("C\xC3\x93NYUGE", "row 2's holder", Recortado));
  E().Tecla("Return");
  E().Escribir("4");
  const auto dialogo2 = C().VentanaDelante("^Planes de pensiones", "row 2's detail window");
  ASSERT_TRUE(dialogo2) << "a digit in box 326 did not open its detail window";
  E().Escribir("0000");
  ASSERT_TRUE(C().CasillaActivaMuestra("40000", "row 2's excess of 1998", Digitos));
  E().Tecla("Return");
  E().Escribir("200000");
  ASSERT_TRUE(C().CasillaActivaMuestra("200000", "row 2's contributions", Digitos));
  E().Tecla("Return");
  E().Tecla("Return");
  E().Tecla("Return");
  ASSERT_TRUE(E().EsperarCerrada(dialogo2->id)) << "Return did not close row 2's detail window";
  E().Capturar(C().Carpeta() / "pagina10_filas.png");
  C().Alcanzado("planes");
}

TEST_F(CaminoSegundasFilas, ElPerceptorVaciadoDelUltimoPagadorYUnaCifraNoTocanAlTercero) {
  REQUIERE_PASO(C(), "abierta");
  ASSERT_TRUE(C().IrAPagina(2));
  E().Tecla("BackSpace");
  ASSERT_TRUE(C().VentanaDelante(titulos::kTrabajo, "the work-income dialog"));
  // The dialog opens on the first free payer's holder: back along payer 4's twelve amounts to its holder.
  for (int i = 0; i < kImportesAbiertosPagador + 1; ++i) E().Tecla("shift+Tab");
  ASSERT_TRUE(C().CasillaActivaMuestra("C", "payer 4's holder", Recortado));
  E().Teclas({"End", "BackSpace", "Tab"});
  E().Escribir("5");
  E().Capturar(C().Carpeta() / "pagador4_vaciado.png");
  // Back from where the keyboard went to payer 3's pay: 3,000,000 as it was (the emptied payer 4 is gone, payer 3's
  // withholding and pay are the cells before the first free holder).
  E().Tecla("shift+Tab");
  for (int i = 0; i < kImportesAbiertosPagador - 1; ++i) E().Tecla("shift+Tab");
  EXPECT_TRUE(C().CasillaActivaMuestra("3000000", "payer 3's pay", Digitos));
  E().Capturar(C().Carpeta() / "pagador3.png");
  E().Tecla("alt+a");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kTrabajo)) << "the work-income dialog did not close with \"&Aceptar\"";
  C().Alcanzado("pagadores");
}

// Page 9's second row of other gains, typed after a click on its holder: the spouse's, beside the declarant's first.
TEST_F(CaminoSegundasFilas, LaSegundaFilaDeGananciasDeLaPagina9TomaElTitularYSusImportes) {
  REQUIERE_PASO(C(), "abierta");
  C().TraerPrincipal();
  ASSERT_TRUE(C().IrAPagina(9));
  ASSERT_TRUE(e2e::PulsarEnCasilla(C(), kPagina9, kCasillaTitularGanancia2, "pagina9_fila2"));
  E().Escribir("C");
  ASSERT_TRUE(C().CasillaActivaMuestra(kGanancias[1].nombre, "page 9's second holder", Recortado));
  const std::string cifras = std::to_string(static_cast<long>(kGanancias[1].importe));
  E().Tecla("Tab");
  E().Escribir(cifras);
  ASSERT_TRUE(C().CasillaActivaMuestra(cifras, "the second row's amount", Digitos));
  E().Tecla("Tab");
  E().Escribir(cifras);
  ASSERT_TRUE(C().CasillaActivaMuestra(cifras, "the second row's part integrated", Digitos));
  E().Tecla("Tab");
  E().Capturar(C().Carpeta() / "pagina9_filas.png");
  C().Alcanzado("ganancias");
}

// Page 6: "key, Tab, holder letter, Tab, amount": the amount goes to group 1 of the row, through the window its first
// digit opens.
TEST_F(CaminoSegundasFilas, LaPagina6TomaClaveTitularEImporteSeguidos) {
  REQUIERE_PASO(C(), "abierta");
  C().TraerPrincipal();
  ASSERT_TRUE(C().IrAPagina(6));
  // The page opens on activity 1's key (its holder waits for it).
  E().Escribir(kClaveSector);
  ASSERT_TRUE(C().CasillaActivaMuestra(kClaveSector, "activity 1's key", Recortado));
  E().Tecla("Tab");
  E().Escribir("D");
  ASSERT_TRUE(C().CasillaActivaMuestra("DECLARANTE", "activity 1's holder", Recortado));
  E().Tecla("Tab");
  const std::string cifras = std::to_string(static_cast<long>(kVolumen));
  E().Escribir(cifras.substr(0, 1));
  const auto ventana = C().VentanaDelante("^PRODUCTO 1$", "the window of group 1");
  ASSERT_TRUE(ventana) << "the first digit after the holder did not open group 1's window";
  E().Escribir(cifras.substr(1));
  ASSERT_TRUE(C().CasillaActivaMuestra(cifras, "group 1's first volume", Digitos));
  E().Tecla("Tab");
  E().Capturar(C().Carpeta() / "pagina6_producto.png");
  E().Tecla("alt+a");
  ASSERT_TRUE(E().EsperarCerrada(ventana->id)) << "\"&Aceptar\" did not close group 1's window";
  ASSERT_TRUE(C().CasillaActivaMuestra(cifras, "group 1's volume on page 6", Digitos));
  E().Capturar(C().Carpeta() / "pagina6.png");
  C().Alcanzado("actividad");
}

TEST_F(CaminoSegundasFilas, CtrlGGuardaCadaFilaYLosPagadores) {
  REQUIERE_PASO(C(), "planes");
  REQUIERE_PASO(C(), "pagadores");
  REQUIERE_PASO(C(), "ganancias");
  REQUIERE_PASO(C(), "actividad");
  C().TraerPrincipal();
  E().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave, [](const e2e::SDeclaracionGuardada& f) { return f.datos[ximardol::EnArea(planes::CodigoMiembroPrimeraClase, 1)] != 0; }, motivo);
  ASSERT_TRUE(fila) << motivo;
  for (std::size_t r = 0; r < 2; ++r) EXPECT_TRUE(PlanGuardado(*fila, r, kPlanes[r]));
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t p = declaracion::kPagador + i * declaracion::kAnchoPagador;
    EXPECT_EQ(fila->datos[p], kPagadores[i].titular) << "payer " << i + 1;
    EXPECT_EQ(fila->Importe(p + declaracion::kPaga), kPagadores[i].paga) << "payer " << i + 1;
  }
  // The emptied payer 4 is gone.
  EXPECT_EQ(fila->datos[declaracion::kPagador + 3 * declaracion::kAnchoPagador], 0);
  for (std::size_t r = 0; r < 2; ++r) EXPECT_TRUE(GananciaGuardada(*fila, r, kGanancias[r]));
  EXPECT_TRUE(ActividadGuardada(*fila));
  // Box 066 of each person holds that person's row, of the family unit both.
  EXPECT_EQ(fila->Importe(TotalGananciasDe(marco::kSujetoUnidadFamiliar)),
            kGanancias[0].importe + kGanancias[1].importe);
  for (const SGanancia& g : kGanancias) EXPECT_EQ(fila->Importe(TotalGananciasDe(g.titular)), g.importe) << g.nombre;
  EXPECT_TRUE(declaracion::CifrasDeLaBiblioteca(
      *fila, {TotalGananciasDe(marco::kSujetoUnidadFamiliar), TotalGananciasDe(marco::kSujetoDeclarante),
              TotalGananciasDe(marco::kSujetoConyuge), ximardol::EnArea(agrarias::VolumenIngresos, 0)}));
  if (!HasFailure()) C().Alcanzado("guardada");
}

TEST_F(CaminoSegundasFilas, ReabiertaCadaPersonaVeSuFila) {
  REQUIERE_PASO(C(), "guardada");
  std::string motivo;
  const auto fila = C().GuardarCerrarYAbrir(kClave, motivo);
  ASSERT_TRUE(fila) << motivo;
  for (std::size_t r = 0; r < 2; ++r) EXPECT_TRUE(PlanGuardado(*fila, r, kPlanes[r]));
  for (std::size_t r = 0; r < 2; ++r) EXPECT_TRUE(GananciaGuardada(*fila, r, kGanancias[r]));
  EXPECT_TRUE(ActividadGuardada(*fila));
  for (std::size_t r = 0; r < 2; ++r) EXPECT_TRUE(FilasEnPantalla(r, kPlanes[r]));
  EXPECT_TRUE(GananciaEnPantalla());
  EXPECT_TRUE(ActividadEnPantalla());
  if (!HasFailure()) C().Alcanzado("reabierta");
}

// Printed with the declarant shown, then with the spouse shown: a D-100 each, that person's sheets of pages 6, 9 and
// 10 print that person's figures in their boxes.
TEST_F(CaminoSegundasFilas, ImpresaCadaPersonaLlevaSusCifrasASusHojas) {
  REQUIERE_PASO(C(), "reabierta");
  C().TraerPrincipal();
  C().ElegirPersona("d");
  EXPECT_TRUE(ImpresaCon("impresa_declarante", kDeclarante,
                         {{kPagina10, kHoja10, kPlanes[0].exceso, "Exceso de 1998"},
                          {kPagina10, kHoja10, kPlanes[0].aportaciones, "Aportaciones del a\xC3\xB1o"},
                          {kPagina9, kHoja9, kGanancias[0].importe, "Importe"},
                          {kPagina9, kHoja9, kGanancias[0].importe, "Parte integrada"},
                          {kPagina6, kHoja6, kVolumen, "Ingresos grupo 1"},
                          {kPagina10, kHoja10, kPlanes[1].exceso, "Exceso de 1998", true},
                          {kPagina10, kHoja10, kPlanes[1].aportaciones, "Aportaciones del a\xC3\xB1o", true},
                          {kPagina9, kHoja9, kGanancias[1].importe, "Importe", true}}));
  C().TraerPrincipal();
  C().ElegirPersona("c");
  EXPECT_TRUE(ImpresaCon("impresa_conyuge", kConyuge,
                         {{kPagina10, kHoja10, kPlanes[1].exceso, "Exceso de 1998"},
                          {kPagina10, kHoja10, kPlanes[1].aportaciones, "Aportaciones del a\xC3\xB1o"},
                          {kPagina9, kHoja9, kGanancias[1].importe, "Importe"},
                          {kPagina9, kHoja9, kGanancias[1].importe, "Parte integrada"},
                          {kPagina10, kHoja10, kPlanes[0].exceso, "Exceso de 1998", true},
                          {kPagina10, kHoja10, kPlanes[0].aportaciones, "Aportaciones del a\xC3\xB1o", true},
                          {kPagina9, kHoja9, kGanancias[0].importe, "Importe", true},
                          {kPagina6, kHoja6, kVolumen, "Ingresos grupo 1", true}}));
  C().TraerPrincipal();
  C().ElegirPersona("u");
}

TEST_F(CaminoSegundasFilas, CtrlQTermina) { EXPECT_TRUE(C().SalirConCtrlQ()); }

}  // namespace

}  // namespace prueba_camino_segundas_filas
