// The road of a married couple's own papers beside their joint one. A new declaration from the index, the personal
// data wizard answered for a married couple without children filing jointly, passed to the ordinary form (D-100).
//
// - Page 1, typed once in the family unit's view (the view a joint declaration opens on): the offices, the
//   declarant's N.I.F., surnames and name, the spouse's N.I.F., surnames and name. Each member's own page 1 then
//   shows the offices, which the declaration keeps once, and none of the rest, which each person keeps on a page 1 of
//   their own: the check of each member's own declaration names the N.I.F. and the names (104R002 to 104R005), and
//   its first finding leads to the N.I.F. box of that member's page 1, where the road types what it asks.
// - Page 9: the gains of the special part without transmission, 1,000,000 the declarant's ("D") and 1,000,000 the
//   spouse's ("C"). Page 10: the balances of earlier years held common ("O"), 400,000 of 1998, and box 311's detail as
//   the couple states it: 300,000 the declarant's, 100,000 the spouse's.
// - The family unit: no error, a warning that names the declarant (SALDO07), printed on official paper: its sheets of
//   page 10 print 400.000 as the balance of 1998 and as box 311.
// - The declarant's own declaration holds half of the common row, 200,000: 311 of 300,000 is an error on box 311
//   (SALDO06), and the print dialog stays closed.
// - The spouse's own declaration, printed: her sheets of page 10 print 200.000 as the balance of 1998 and 100.000 as
//   box 311.
// - The couple's 311 split 200,000 and 200,000 in the family unit's view: the declarant's own declaration prints,
//   200.000 as its balance and as its 311.
// Outcomes are read from the boxes' texts (through the clipboard), the stored declaration and findings (the table
// tool) and the PDFs (pdftotext and the bar-code reader).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "ImpresoOficial.h"
#include "framework/DocumentoServicios.h"
#include "ximardol.h"
#include "ximardol/bloques/RegApartadoF3.h"
#include "ximardol/bloques/RegApartadoF4.h"
#include "ximardol/bloques/RegBaseImponible.h"
#include "ximardol/bloques/RegIdentificacion.h"

namespace prueba_camino_papel_de_cada_miembro {

namespace {

using e2e::Digitos;
using e2e::Recortado;
namespace declaracion = e2e::declaracion;
namespace titulos = e2e::titulos;
namespace ident = ximardol::Identificacion;
using declaracion::kConyuge;
using declaracion::kDeclarante;
using declaracion::Linea;
using declaracion::SPersona;

constexpr const char* kClave = "PAPEL DE CADA MIEMBRO E2E";
constexpr int kPagina1 = e2e::kPagina1Ordinaria;
constexpr int kPagina10 = 210;
constexpr const char* kHoja10 = "Base imponible y reducciones";
constexpr const char* kEtiqueta303 = "Saldo de 1998";
constexpr const char* kEtiqueta311 = "Deducci\xC3\xB3n de la base especial";

// Page 1's boxes: the spouse's N.I.F., and the box after the person's name, where Tab leaves the name.
constexpr int kCasillaNifConyuge = 25;
constexpr int kCasillaTrasNombre = 9;
// Where each person's page 1 keeps a field: element person - 1 of its array.
template <typename Campo>
constexpr std::size_t De(Campo campo, int sujeto) {
  return ximardol::EnArea(campo, static_cast<std::size_t>(sujeto - 1));
}
constexpr std::size_t kCodigoDelegacion = ximardol::EnArea(ident::CodigoDelegacion);

// Page 9's gains of the special part without transmission (rows of holder, amount and part integrated).
namespace f3 = ximardol::ApartadoF3;
constexpr double kGanancia = 1000000.0;
// Page 10's row of balances (its holder; the balance of 1998), box 311 as applied (an amount per person, the family
// unit first) and the two entries of its detail (holder, amount).
constexpr std::size_t kTitularSaldos = ximardol::EnArea(ximardol::ApartadoF4::CodigoMiembroSaldos);
constexpr std::size_t kSaldo1998 = ximardol::EnArea(ximardol::ApartadoF4::SaldosAnteriores, 3);
constexpr std::size_t kCompensacion = ximardol::EnArea(ximardol::BaseImponible::DeduccionBaseEspecial);
constexpr std::size_t kSlot = sizeof(double);
constexpr std::size_t kTitularEntrada(std::size_t e) {
  return ximardol::EnArea(ximardol::BaseImponible::CodigoDeduccionBaseEspecial, e);
}
constexpr std::size_t kImporteEntrada(std::size_t e) {
  return ximardol::EnArea(ximardol::BaseImponible::ImporteDeduccionBaseEspecial, e);
}
constexpr double kSaldos = 400000.0;
// The middle of the findings list's "Revisar" button, in the list's own coordinates: it leads to the finding
// chosen, the first error when the list opens.
constexpr int kXRevisar = 8 + 73;
constexpr int kYRevisar = 398 + 36;
// The title of box 311's detail window.
constexpr const char* kTituloCompensacion = "^\\(G\\) Deducci";

// The identification of a person on page 1: the person's own, then the spouse's as this page 1 names them.
e2e::SIdentificacion Identificacion(const SPersona& p) {
  return {"28", "618", p.nif, p.apellido1, p.apellido2, p.nombre};
}

class CaminoPapelDeCadaMiembro : public e2e::CPasoDe<CaminoPapelDeCadaMiembro> {
 protected:
  // On page 1, from the box after the person's name (where Tab leaves it), the spouse's N.I.F., first surname, second
  // surname and name of this person's page 1 typed from box 25 on, each left with Tab; then Ctrl+G.
  ::testing::AssertionResult TeclearConyuge(const SPersona& otro) {
    if (auto r = C().TabularEntre(kPagina1, kCasillaTrasNombre, kCasillaNifConyuge); !r) return r;
    E().Escribir(otro.nif);
    if (auto r = C().CasillaActivaMuestra(otro.nif, "the spouse's N.I.F. box"); !r) return r;
    for (const char* parte : {otro.apellido1, otro.apellido2, otro.nombre}) {
      E().Tecla("Tab");
      E().Escribir(parte);
    }
    E().Tecla("Tab");
    E().Tecla("ctrl+g");
    return ::testing::AssertionSuccess();
  }

  // The findings list of the person shown ("Estado de la Declaración"), read once its errors are `errores`
  // (e2e::Errores: " code (page, box)" each, in code order); the list left open.
  std::vector<e2e::SHallazgoGuardado> Hallazgos(const std::string& errores, const std::string& captura) {
    if (!C().EstadoDeLaDeclaracion()) {
      ADD_FAILURE() << "\"Estado de la Declaracion\" did not show the findings list";
      return {};
    }
    std::string motivo;
    const auto hallazgos =
        C().EsperarHallazgos(kClave, [&](const auto& h) { return e2e::Errores(h) == errores; }, motivo);
    E().Capturar(C().Carpeta() / (captura + ".png"));
    EXPECT_TRUE(motivo.empty()) << motivo;
    EXPECT_EQ(e2e::Errores(hallazgos), errores);
    return hallazgos;
  }

  // The findings list closed with Escape; Ctrl+P then stops at the error: the print dialog stays closed and no PDF is
  // written.
  ::testing::AssertionResult NoSeImprime(const std::string& nombre) {
    E().Tecla("Escape");
    if (!E().EsperarSinVentana(titulos::kHallazgos)) return ::testing::AssertionFailure() << "the list stayed up";
    bool cerradaPorErrores = false;
    C().TraerPrincipal();
    const auto pdf = C().Carpeta() / (nombre + ".pdf");
    if (C().ImprimirDeclaracionEnPdf(pdf, &cerradaPorErrores)) {
      return ::testing::AssertionFailure() << "printed on official paper";
    }
    if (!cerradaPorErrores) return ::testing::AssertionFailure() << "the print failed, but not for the error";
    if (std::filesystem::exists(pdf)) return ::testing::AssertionFailure() << "a PDF was written";
    return ::testing::AssertionSuccess();
  }

  // No error for the person shown, and the declaration printed on official paper into `nombre`.pdf: its sheets are
  // those of every income-tax declaration, for `persona`; every sheet of page 10 prints `saldo` as the balance of
  // 1998 (printed 303) and `compensacion` as printed 311, each in its own box.
  ::testing::AssertionResult Impresa(const std::string& nombre, const SPersona& persona, double saldo,
                                     double compensacion) {
    if (auto r = C().EstadoSinErrores(kClave); !r) return r;
    const std::filesystem::path pdf = C().Carpeta() / (nombre + ".pdf");
    C().TraerPrincipal();
    if (auto r = C().ImprimirDeclaracionEnPdf(pdf); !r) return r;
    const auto hojas = e2e::RevisarHojasRenta(pdf, persona.nif, Linea(persona), C().Carpeta() / (nombre + ".png"));
    if (!hojas.registro) return ::testing::AssertionFailure() << nombre << ": page 1's symbols carry no record";
    int hojasPagina10 = 0;
    for (std::size_t h = 0; h < hojas.textos.size(); ++h) {
      if (hojas.textos[h].find(kHoja10) == std::string::npos) continue;
      ++hojasPagina10;
      for (const auto& [importe, etiqueta] : {std::pair{saldo, kEtiqueta303}, std::pair{compensacion, kEtiqueta311}}) {
        const std::string visto = e2e::ImporteComoSeVe(importe);
        const auto etiquetas = e2e::EtiquetasDondeSeImprime(pdf, static_cast<int>(h) + 1, kPagina10, visto);
        if (!etiquetas) return ::testing::AssertionFailure() << nombre << ": sheet " << h + 1 << " cannot be read";
        if (std::find(etiquetas->begin(), etiquetas->end(), etiqueta) == etiquetas->end()) {
          return ::testing::AssertionFailure() << nombre << ": sheet " << h + 1 << " does not print " << visto
                                               << " in the box \"" << etiqueta << "\":\n" << hojas.textos[h];
        }
      }
    }
    if (hojasPagina10 == 0) return ::testing::AssertionFailure() << nombre << ": no sheet of page 10";
    return ::testing::AssertionSuccess();
  }

  // From box 311 of page 10, which has the focus: its detail window opened by the first digit of the declarant's
  // amount; the two entries as the couple states them, the holders typed ("D", "C") or already there; "Aceptar".
  ::testing::AssertionResult TeclearCompensacion(const std::string& declarante, const std::string& conyuge,
                                                 bool titulares, const std::string& captura) {
    E().Escribir(declarante.substr(0, 1));
    const auto dialogo = C().VentanaDelante(kTituloCompensacion, "the compensation's detail window");
    if (!dialogo) return ::testing::AssertionFailure() << "a key in box 311 did not open its detail window";
    E().Teclas({"Home", "shift+End", "BackSpace"});
    E().Escribir(declarante);
    if (auto r = C().CasillaActivaMuestra(declarante, "the declarant's compensation", Digitos); !r) return r;
    if (titulares) {
      E().Tecla("shift+Tab");
      if (auto r = C().CasillaActivaMuestra("D", "the first entry's holder", Recortado); !r) return r;
      E().Tecla("Tab");
    }
    E().Tecla("Tab");
    if (titulares) {
      E().Escribir("C");
    } else if (auto r = C().CasillaActivaMuestra("C", "the second entry's holder", Recortado); !r) {
      return r;
    }
    E().Tecla("Tab");
    E().Teclas({"Home", "shift+End", "BackSpace"});
    E().Escribir(conyuge);
    if (auto r = C().CasillaActivaMuestra(conyuge, "the spouse's compensation", Digitos); !r) return r;
    E().Tecla("Tab");
    E().Capturar(C().Carpeta() / (captura + ".png"));
    E().Tecla("alt+a");
    if (!E().EsperarCerrada(dialogo->id)) return ::testing::AssertionFailure() << "the window did not close";
    return ::testing::AssertionSuccess();
  }
};

// The wizard: "Casado/a" (Tab from "Soltero/a", Space), no children, the joint declaration's community, each spouse's
// year of birth and community, "Aplicar". The declaration passes to D-100 and Ctrl+G stores it so.
TEST_F(CaminoPapelDeCadaMiembro, UnMatrimonioSinHijosDeclaraConjuntamenteEnLaOrdinaria) {
  ASSERT_TRUE(C().AltaDesdeIndice(kClave));
  E().Tecla("Tab");
  E().Tecla("space");
  C().Tabular(5);  // past "Viudo/a", "Separado/a" and the children's "No" and "Si" to the joint community
  E().Escribir("12");
  for (const char* anio : {"1960", "1962"}) {
    C().Tabular(2);  // past the community's name to the member's year
    E().Escribir(anio);
    C().Tabular(2);  // past the disability degree to the member's community
    E().Escribir("12");
  }
  E().Capturar(C().Carpeta() / "asistente.png");
  C().Tabular(2);  // past the spouse's community name to "Aplicar"
  E().Tecla("space");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kAsistente)) << "the wizard did not take the answers";
  ASSERT_TRUE(C().PrincipalActiva());
  C().PasarAOrdinaria();
  E().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave, [](const e2e::SDeclaracionGuardada& f) { return f.tipodec == marco::kTipoDecOrdinaria; }, motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->datos[declaracion::kFamilia], 1) << "married, filing jointly";
  C().Alcanzado("pareja");
}

// Page 1 in the family unit's view: the offices, the declarant, the spouse; stored in the family unit's elements.
TEST_F(CaminoPapelDeCadaMiembro, LaPagina1DeLaUnidadTomaLaIdentificacionDeLaPareja) {
  REQUIERE_PASO(C(), "pareja");
  ASSERT_TRUE(C().TeclearIdentificacion(kClave, kPagina1, Identificacion(kDeclarante)));
  ASSERT_TRUE(TeclearConyuge(kConyuge));
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave,
      [](const e2e::SDeclaracionGuardada& f) {
        return Recortado(f.Texto(De(ident::NifConyuge, marco::kSujetoUnidadFamiliar), 9)) == kConyuge.nif;
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  E().Capturar(C().Carpeta() / "pagina1_unidad.png");
  const int u = marco::kSujetoUnidadFamiliar;
  EXPECT_EQ(fila->Texto(kCodigoDelegacion, 2), "28");
  EXPECT_EQ(Recortado(fila->Texto(De(ident::Nif, u), 9)), kDeclarante.nif);
  EXPECT_EQ(Recortado(fila->Texto(De(ident::Nombre, u), 15)), kDeclarante.nombre);
  EXPECT_EQ(Recortado(fila->Texto(De(ident::NombreConyuge, u), 15)), kConyuge.nombre);
  // Each member's own page 1 is still to be typed.
  for (int s : {marco::kSujetoDeclarante, marco::kSujetoConyuge}) {
    EXPECT_EQ(Recortado(fila->Texto(De(ident::Nif, s), 9)), "") << "person " << s;
  }
  if (!HasFailure()) C().Alcanzado("identificada");
}

// Each member's own page 1: the offices the declaration keeps once, the N.I.F. and names empty. The check of each
// one's own declaration names what that page lacks, and "Revisar" on its first error leads to the N.I.F. box of that
// page (the administration's code, kept once, just before it), where it is typed, then the spouse's part of that
// page 1 (for the spouse, the declarant).
TEST_F(CaminoPapelDeCadaMiembro, CadaMiembroVeLasOficinasYTecleaEnSuPagina1LoQueLeFalta) {
  REQUIERE_PASO(C(), "identificada");
  for (const auto& [letra, sujeto, persona, otro] :
       {std::tuple{"d", marco::kSujetoDeclarante, kDeclarante, kConyuge},
        std::tuple{"c", marco::kSujetoConyuge, kConyuge, kDeclarante}}) {
    SCOPED_TRACE(letra);
    C().TraerPrincipal();
    C().ElegirPersona(letra);
    ASSERT_TRUE(C().IrAPagina(1));
    E().Capturar(C().Carpeta() / (std::string("pagina1_") + letra + ".png"));
    // The member's own N.I.F., names and spouse's are still to type (the boxes show nothing): the member's own
    // declaration names them, on page 1.
    const auto hallazgos = Hallazgos(" 104R002 (1, 4) 104R004 (1, 5) 104R003 (1, 24) 104R005 (1, 25)",
                                     std::string("hallazgos_pagina1_") + letra);
    ASSERT_FALSE(hallazgos.empty());
    const auto lista = E().EsperarVentana(titulos::kHallazgos);
    ASSERT_TRUE(lista);
    ASSERT_TRUE(E().Clic(lista->id, kXRevisar, kYRevisar));
    ASSERT_TRUE(E().EsperarSinVentana(titulos::kHallazgos)) << "\"Revisar\" did not close the list";
    ASSERT_TRUE(C().PrincipalActiva());
    // The box before it, the administration's code, shows the family unit's: the offices are one for the declaration.
    E().Tecla("shift+Tab");
    EXPECT_TRUE(C().CasillaActivaMuestra("618", "the administration, kept once for the declaration", Recortado));
    E().Tecla("Tab");
    E().Escribir(persona.nif);
    ASSERT_TRUE(C().CasillaActivaMuestra(persona.nif, "the N.I.F. box the first finding led to"));
    for (const char* parte : {persona.apellido1, persona.apellido2, persona.nombre}) {
      E().Tecla("Tab");
      E().Escribir(parte);
    }
    E().Tecla("Tab");
    ASSERT_TRUE(TeclearConyuge(otro));
    std::string motivo;
    const auto fila = C().EsperarGuardada(
        kClave,
        [s = sujeto, o = otro](const e2e::SDeclaracionGuardada& f) {
          return Recortado(f.Texto(De(ident::NifConyuge, s), 9)) == o.nif;
        },
        motivo);
    ASSERT_TRUE(fila) << motivo;
    EXPECT_EQ(Recortado(fila->Texto(De(ident::Nif, sujeto), 9)), persona.nif);
    EXPECT_EQ(Recortado(fila->Texto(De(ident::Apellido1, sujeto), 15)), persona.apellido1);
    EXPECT_EQ(Recortado(fila->Texto(De(ident::Nombre, sujeto), 15)), persona.nombre);
  }
  C().TraerPrincipal();
  C().ElegirPersona("u");
  if (!HasFailure()) C().Alcanzado("miembros");
}

// Page 9 in the family unit's view, from its bottom (Ctrl+End) back past the first holder of the other losses of the
// special part to the first holder of its gains (the rows' amounts wait for their holder, and each row for the one
// before it): the declarant's row, then the spouse's.
TEST_F(CaminoPapelDeCadaMiembro, LaPagina9TomaLasGananciasDeLaParteEspecialDeCadaConyuge) {
  REQUIERE_PASO(C(), "miembros");
  C().TraerPrincipal();
  ASSERT_TRUE(C().IrAPagina(9));
  E().Tecla("ctrl+End");
  E().Tecla("shift+Tab");
  E().Tecla("shift+Tab");
  const std::string cifras = std::to_string(static_cast<long>(kGanancia));
  for (const auto& [letra, nombre] : {std::pair{"D", "DECLARANTE"}, std::pair{"C", "C\xC3\x93NYUGE"}}) {
    E().Escribir(letra);
    ASSERT_TRUE(C().CasillaActivaMuestra(nombre, "the row's holder", Recortado));
    E().Tecla("Tab");
    ASSERT_TRUE(C().TeclearImporteTrasTitular(cifras));
    E().Tecla("Tab");
    E().Escribir(cifras);
    ASSERT_TRUE(C().CasillaActivaMuestra(cifras, "the part integrated", Digitos));
    E().Tecla("Tab");
  }
  E().Capturar(C().Carpeta() / "pagina9.png");
  E().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave,
      [](const e2e::SDeclaracionGuardada& f) {
        return f.datos[ximardol::EnArea(f3::FilaGananciaMiembro, 1)] == marco::kSujetoConyuge;
      },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  for (std::size_t r = 0; r < 2; ++r) {
    EXPECT_EQ(fila->datos[ximardol::EnArea(f3::FilaGananciaMiembro, r)],
              r == 0 ? marco::kSujetoDeclarante : marco::kSujetoConyuge);
    EXPECT_EQ(fila->Importe(ximardol::EnArea(f3::FilaGananciaImporteTotal, r)), kGanancia) << "row " << r + 1;
    EXPECT_EQ(fila->Importe(ximardol::EnArea(f3::FilaGananciaImporte, r)), kGanancia) << "row " << r + 1;
  }
  if (!HasFailure()) C().Alcanzado("ganancias");
}

// Page 10 in the family unit's view: the common holder ("O") and the 1998 balance; box 311's detail as the couple
// states it. Ctrl+G stores the row, the entries and each person's 311 as the library applies it.
TEST_F(CaminoPapelDeCadaMiembro, LaPagina10TomaLosSaldosComunesYLa311DeCadaConyuge) {
  REQUIERE_PASO(C(), "ganancias");
  C().TraerPrincipal();
  ASSERT_TRUE(C().IrAPagina(10));
  E().Escribir("O");
  ASSERT_TRUE(C().CasillaActivaMuestra("COM\xC3\x9aN", "the balances' holder", Recortado));
  E().Tecla("Tab");
  ASSERT_TRUE(C().Tabular(3));
  E().Escribir("400000");
  ASSERT_TRUE(C().CasillaActivaMuestra("400000", "the balance of 1998", Digitos));
  E().Tecla("Tab");
  ASSERT_TRUE(C().Tabular(1));  // past the second reduction (box 306) to box 311
  ASSERT_TRUE(TeclearCompensacion("300000", "100000", true, "compensacion_300000_100000"));
  ASSERT_TRUE(C().CasillaActivaMuestra("400000", "box 311 of the family unit", Digitos));
  E().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave, [](const e2e::SDeclaracionGuardada& f) { return f.Importe(kCompensacion).value_or(0.0) == kSaldos; },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->datos[kTitularSaldos], marco::kSujetoUnidadFamiliar);
  EXPECT_EQ(fila->Importe(kSaldo1998), kSaldos);
  EXPECT_EQ(fila->datos[kTitularEntrada(0)], marco::kSujetoDeclarante);
  EXPECT_EQ(fila->Importe(kImporteEntrada(0)), 300000.0);
  EXPECT_EQ(fila->datos[kTitularEntrada(1)], marco::kSujetoConyuge);
  EXPECT_EQ(fila->Importe(kImporteEntrada(1)), 100000.0);
  EXPECT_EQ(fila->Importe(kCompensacion + kSlot), 300000.0);
  EXPECT_EQ(fila->Importe(kCompensacion + 2 * kSlot), 100000.0);
  EXPECT_TRUE(
      declaracion::CifrasDeLaBiblioteca(*fila, {kCompensacion, kCompensacion + kSlot, kCompensacion + 2 * kSlot}));
  if (!HasFailure()) C().Alcanzado("compensacion");
}

// The family unit holds the couple's 400,000: no error, a warning naming the declarant, whose own declaration could
// deduct half of the row; printed, its sheets of page 10 as they were.
TEST_F(CaminoPapelDeCadaMiembro, LaUnidadSeImprimeEnPapelOficialYAvisaDelDeclarante) {
  REQUIERE_PASO(C(), "compensacion");
  C().TraerPrincipal();
  std::vector<e2e::SHallazgoGuardado> hallazgos;
  ASSERT_TRUE(C().EstadoSinErrores(kClave, &hallazgos));
  const auto aviso = std::find_if(hallazgos.begin(), hallazgos.end(),
                                  [](const e2e::SHallazgoGuardado& h) { return h.codigo == "SALDO07"; });
  ASSERT_NE(aviso, hallazgos.end()) << "no warning names the declarant";
  EXPECT_EQ(aviso->severidad, 0);
  EXPECT_EQ(aviso->vista, 10);
  EXPECT_EQ(aviso->numcontr, 14);
  EXPECT_TRUE(std::none_of(hallazgos.begin(), hallazgos.end(),
                           [](const e2e::SHallazgoGuardado& h) { return h.codigo == "SALDO08"; }))
      << "the spouse's 100,000 is within her half";
  EXPECT_TRUE(Impresa("unidad", kDeclarante, kSaldos, kSaldos));
  C().Alcanzado("unidad");
}

// The declarant's own declaration: 311 of 300,000 beside his half of the common row, an error on box 311, and no
// official paper.
TEST_F(CaminoPapelDeCadaMiembro, ElDeclaranteNoCompensaLoQueNoTieneYNoSeImprime) {
  REQUIERE_PASO(C(), "unidad");
  C().TraerPrincipal();
  C().ElegirPersona("d");
  Hallazgos(" SALDO06 (10, 14)", "hallazgos_declarante");
  EXPECT_TRUE(NoSeImprime("declarante_300000"));
  C().Alcanzado("declarante_detenido");
}

// The spouse's own declaration: 311 of 100,000 within her half of the common row, printed.
TEST_F(CaminoPapelDeCadaMiembro, LaConyugeSeImprimeConSuMitadDeLosSaldos) {
  REQUIERE_PASO(C(), "unidad");
  C().TraerPrincipal();
  C().ElegirPersona("c");
  EXPECT_TRUE(Impresa("conyuge", kConyuge, kSaldos / 2, 100000.0));
  C().TraerPrincipal();
  C().ElegirPersona("u");
}

// The couple splits 311 by halves in the family unit's view: the declarant's own declaration prints, 200.000 as its
// balance and its 311.
TEST_F(CaminoPapelDeCadaMiembro, RepartidaPorMitadesElDeclaranteTambienSeImprime) {
  REQUIERE_PASO(C(), "declarante_detenido");
  C().TraerPrincipal();
  C().ElegirPersona("u");
  ASSERT_TRUE(C().IrAPagina(10));
  ASSERT_TRUE(C().CasillaActivaMuestra("400000", "box 311 of the family unit, where page 10 was left", Digitos));
  ASSERT_TRUE(TeclearCompensacion("200000", "200000", false, "compensacion_por_mitades"));
  E().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave,
      [](const e2e::SDeclaracionGuardada& f) { return f.Importe(kCompensacion + kSlot).value_or(0.0) == 200000.0; },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->Importe(kCompensacion), kSaldos);
  C().TraerPrincipal();
  C().ElegirPersona("d");
  EXPECT_TRUE(Impresa("declarante_200000", kDeclarante, kSaldos / 2, 200000.0));
  C().TraerPrincipal();
  C().ElegirPersona("u");
}

TEST_F(CaminoPapelDeCadaMiembro, CtrlQTermina) { EXPECT_TRUE(C().SalirConCtrlQ()); }

}  // namespace

}  // namespace prueba_camino_papel_de_cada_miembro
