// The road of the second rows, typed as people type them, on a joint D-100 of a married couple (stored in an earlier
// session: both identified, four payers of work income, the declarant's, the spouse's, the declarant's 3,000,000 and
// the spouse's 1,000,000).
//
// - Page 10, the pension plans of the general regime: a click on "Participe (1)", "D", Tab, 50000 (its first digit
//   opens the row's detail window, the rest goes on into it), Tab, 300000; then a click on "Participe (2)" (it takes
//   the open window's figures as "Aceptar" and reaches the box), "C", Return, 40000, Return, 200000, Return, Return,
//   Return. Each row keeps its own holder and figures: the declarant's 50,000 / 300,000 and the spouse's
//   40,000 / 200,000.
// - The work-income dialog: payer 4's holder emptied (End, BackSpace), Tab and 5 at once: the payer goes, and payer
//   3's 3,000,000 stays (the keyboard went where a digit changes nothing stored).
// - Ctrl+G stores both, and the declaration closed and opened again shows each row's holder and figures.
// Outcomes are read from the boxes' texts (clipboard) and the stored declaration (the table tool).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "PuntoDeLaPagina.h"
#include "framework/DocumentoServicios.h"
#include "ximardol.h"
#include "ximardol/bloques/RegApartadoJ.h"
#include "ximardol/bloques/RegIdentificacion.h"

namespace prueba_camino_segundas_filas {
namespace {

using e2e::Digitos;
using e2e::Recortado;
namespace declaracion = e2e::declaracion;
namespace titulos = e2e::titulos;
namespace ident = ximardol::Identificacion;
namespace planes = ximardol::ApartadoJ;

constexpr const char* kClave = "SEGUNDAS FILAS E2E";
constexpr int kFormularioOrdinario = 2;

struct SPersona {
  const char* nif;
  const char* apellido1;
  const char* apellido2;
  const char* nombre;
};
constexpr SPersona kDeclarante{e2e::kNif, "PEREZ", "GOMEZ", "JUAN"};
constexpr SPersona kConyuge{"87654321X", "RUIZ", "SANZ", "ANA"};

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

// Page 10's two rows of pension plans of the general regime, in page units as the page source lays them out
// (ORD010, boxes 28 and 31: "Partícipe (1)" from 200 to 330 across, 702 to 724 down; "Partícipe (2)" 732 to 754).
constexpr int kXParticipe = (200 + 330) / 2;
constexpr int kYParticipe1 = (702 + 724) / 2;
constexpr int kYParticipe2 = (732 + 754) / 2;
// Each row's figures as typed: the excess of 1998 (box 324/326) and the contributions of the year (325/327).
struct SPlan {
  int titular;
  const char* letra;
  const char* nombre;
  double exceso;
  double aportaciones;
};
constexpr SPlan kPlanes[] = {{marco::kSujetoDeclarante, "D", "DECLARANTE", 50000.0, 300000.0},
                             {marco::kSujetoConyuge, "C", "C\xC3\x93NYUGE", 40000.0, 200000.0}};

void PonerPersona(e2e::SDeclaracionGuardada& d, int sujeto, const SPersona& p, const SPersona& otro) {
  const auto q = static_cast<std::size_t>(sujeto - 1);
  d.PonerTexto(ximardol::EnArea(ident::Nif, q), p.nif);
  d.PonerTexto(ximardol::EnArea(ident::Nombre, q), p.nombre);
  d.PonerTexto(ximardol::EnArea(ident::Apellido1, q), p.apellido1);
  d.PonerTexto(ximardol::EnArea(ident::Apellido2, q), p.apellido2);
  d.PonerTexto(ximardol::EnArea(ident::NombreVia, q), "CALLE MAYOR 1");
  d.PonerTexto(ximardol::EnArea(ident::Telefono, q), "1");
  d.datos[ximardol::EnArea(ident::AsignacionIglesia, q)] = 1;
  d.PonerTexto(ximardol::EnArea(ident::NifConyuge, q), otro.nif);
  d.PonerTexto(ximardol::EnArea(ident::NombreConyuge, q), otro.nombre);
  d.PonerTexto(ximardol::EnArea(ident::Apellido1Conyuge, q), otro.apellido1);
}

e2e::SDeclaracionGuardada Pareja() {
  auto d = e2e::SDeclaracionGuardada::Nueva(kClave, kFormularioOrdinario, sizeof(DatosRenta));
  d.datos[declaracion::kFamilia] = 1;  // married, filing jointly
  d.PonerTexto(declaracion::kFamilia + 4, "19601962");
  d.PonerTexto(declaracion::AnioDe(marco::kSujetoDeclarante), "1960");
  d.PonerTexto(declaracion::AnioDe(marco::kSujetoConyuge), "1962");
  declaracion::PonerOficinas(d, "28MADRID", "618HORTALEZA");
  PonerPersona(d, marco::kSujetoUnidadFamiliar, kDeclarante, kConyuge);
  PonerPersona(d, marco::kSujetoDeclarante, kDeclarante, kConyuge);
  PonerPersona(d, marco::kSujetoConyuge, kConyuge, kDeclarante);
  for (std::size_t i = 0; i < std::size(kPagadores); ++i) {
    const std::size_t fila = declaracion::kPagador + i * declaracion::kAnchoPagador;
    d.datos[fila] = static_cast<unsigned char>(kPagadores[i].titular);
    d.PonerImporte(fila + declaracion::kPaga, kPagadores[i].paga);
  }
  return d;
}

// The row of plans `r` stored as `plan` gives it: its holder, the excess and the contributions among its figures.
::testing::AssertionResult PlanGuardado(const e2e::SDeclaracionGuardada& d, std::size_t r, const SPlan& plan) {
  const std::size_t titular = ximardol::EnArea(planes::CodigoMiembroPrimeraClase, r);
  if (d.datos[titular] != plan.titular) {
    return ::testing::AssertionFailure() << "row " << r + 1 << " stored holder " << int(d.datos[titular]) << ", not "
                                         << plan.nombre;
  }
  std::vector<double> cifras;
  for (const std::size_t c : {ximardol::EnArea(planes::Aportacion1, r), ximardol::EnArea(planes::Aportacion2, r),
                              ximardol::EnArea(planes::Aportacion3, r),
                              ximardol::EnArea(planes::SumaAportaciones2y3, r)}) {
    cifras.push_back(d.Importe(c).value_or(-1.0));
  }
  const auto tiene = [&](double v) { return std::find(cifras.begin(), cifras.end(), v) != cifras.end(); };
  if (!tiene(plan.exceso) || !tiene(plan.aportaciones)) {
    auto f = ::testing::AssertionFailure() << "row " << r + 1 << " (" << plan.nombre << ") stored";
    for (double v : cifras) f << " " << v;
    return f << "; not " << plan.exceso << " and " << plan.aportaciones;
  }
  return ::testing::AssertionSuccess();
}

class CaminoSegundasFilas : public e2e::CPasoDe<CaminoSegundasFilas> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() { return e2e::ConAlmacen({Pareja()}); }

 protected:
  // A click on page 10's box at (kXParticipe, y), as the screen draws the page.
  ::testing::AssertionResult PulsarEnPagina10(int y, const std::string& nombre) {
    // The main window, as the page had the focus the first time (a detail window may have it now).
    if (m_principal.empty()) {
      const auto activa = E().VentanaActiva();
      if (!activa) return ::testing::AssertionFailure() << "no window has the focus";
      m_principal = activa->id;
    }
    const auto punto = e2e::PuntoDeLaPagina(E(), m_principal,
                                            C().Carpeta() / (nombre + ".png"), kXParticipe, y);
    if (!punto) return ::testing::AssertionFailure() << "page 10's frame was not found on the screen (" << nombre << ")";
    if (!E().Herramienta({"xdotool", "mousemove", "--sync", std::to_string(punto->first),
                          std::to_string(punto->second), "click", "1", "mousemove", "0", "0"})
             .Bien()) {
      return ::testing::AssertionFailure() << "the click could not be sent";
    }
    return ::testing::AssertionSuccess();
  }

  static inline std::string m_principal;

  // Page 10's row `r` (its holder clicked, then Tab) shows the holder and the excess of `plan`.
  ::testing::AssertionResult FilasEnPantalla(std::size_t r, const SPlan& plan) {
    if (auto a = C().IrAPagina(10); !a) return a;
    if (auto a = PulsarEnPagina10(r == 0 ? kYParticipe1 : kYParticipe2, "reabierta_fila" + std::to_string(r + 1));
        !a) {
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
};

TEST_F(CaminoSegundasFilas, LaDeclaracionConjuntaSeAbreDesdeElIndice) {
  ASSERT_TRUE(C().AbrirDesdeIndice(kClave));
  C().Alcanzado("abierta");
}

TEST_F(CaminoSegundasFilas, LaPagina10TomaCadaFilaDePlanesConSuTitularYSusCifras) {
  REQUIERE_PASO(C(), "abierta");
  ASSERT_TRUE(C().IrAPagina(10));
  ASSERT_TRUE(PulsarEnPagina10(kYParticipe1, "pagina10_fila1"));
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
  ASSERT_TRUE(PulsarEnPagina10(kYParticipe2, "pagina10_fila2"));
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

TEST_F(CaminoSegundasFilas, CtrlGGuardaCadaFilaYLosPagadores) {
  REQUIERE_PASO(C(), "planes");
  REQUIERE_PASO(C(), "pagadores");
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
  if (!HasFailure()) C().Alcanzado("guardada");
}

TEST_F(CaminoSegundasFilas, ReabiertaCadaPersonaVeSuFila) {
  REQUIERE_PASO(C(), "guardada");
  std::string motivo;
  const auto fila = C().GuardarCerrarYAbrir(kClave, motivo);
  ASSERT_TRUE(fila) << motivo;
  for (std::size_t r = 0; r < 2; ++r) EXPECT_TRUE(PlanGuardado(*fila, r, kPlanes[r]));
  for (std::size_t r = 0; r < 2; ++r) EXPECT_TRUE(FilasEnPantalla(r, kPlanes[r]));
  if (!HasFailure()) C().Alcanzado("reabierta");
}

}  // namespace

}  // namespace prueba_camino_segundas_filas
