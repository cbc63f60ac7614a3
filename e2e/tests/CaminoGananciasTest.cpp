// The road of a capital gain on the ordinary form: a D-100 declaration is opened, page 9 is reached with Ctrl+I, a
// gain of the general part is typed in the page's first group, an element transferred in 1999 is declared with its
// holder and dates, Ctrl+G stores them, and the gain is in the taxable base of the declarant. Every outcome is read
// from the stored declaration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "Camino.h"
#include "PuntoDeLaPagina.h"
#include "framework/DocumentoServicios.h"
#include "output/RegistroRentaCampos.h"
#include "ximardol.h"

namespace prueba_camino_ganancias {

namespace {

using namespace std::chrono_literals;
using e2e::CCamino;
using e2e::kNif;
using e2e::Digitos;
namespace titulos = e2e::titulos;

constexpr const char* kClave = "GANANCIAS E2E";
constexpr int kFormularioOrdinario = 2;

// The first dated element of section F3 (rows of 640 bytes): holder at +20, the two dates at +40 and +48.
constexpr std::size_t kElemento = offsetof(DatosRenta, ApartadoF3);
// The first row of the gains of the general part on page 9 (RegApartadoF2 +3584, rows of 32 bytes): holder, the
// amount at +8, the part that counts at +16.
constexpr std::size_t kGanancia = offsetof(DatosRenta, ApartadoF2) + 3584;
// Per-person amounts (the total, then the declarant, ...): the group's total and the net gains of the general part
// in the taxable base.
constexpr std::size_t kDeclarante = sizeof(double) * (marco::kSujetoDeclarante - 1);
constexpr std::size_t kTotalGrupo = offsetof(DatosRenta, ApartadoF2) + 3872;
constexpr std::size_t kBaseGeneral = offsetof(DatosRenta, BaseImponible) + 1232;
constexpr double kImporte = 100000.0;
// A point of the tree of sections of the main window below its entries (the window's own coordinates), where a click
// takes the focus from the page and opens nothing.
using e2e::kXArbolLibre;
using e2e::kYArbolLibre;
using e2e::PuntoDeLaPagina;
// The transfer date of the first element of section F3 on page 9 of D-100 (box 24), in page units as the page's
// source lays it out: a click there puts the keyboard back in it.
constexpr int kXTransmision = (404 + 494) / 2;
constexpr int kYTransmision = (360 + 382) / 2;
// The date message's window: its title is the first word of the message's title.
constexpr const char* kTituloFecha = "^FECHA$";
// The type of the element (byte at +24) and its yearly reduction rate (the double at +32, the list's "valor").
constexpr std::size_t kTipoElemento = kElemento + 24;

e2e::SDeclaracionGuardada Declaracion() {
  auto d = e2e::SDeclaracionGuardada::Nueva(kClave, kFormularioOrdinario, sizeof(DatosRenta));
  const std::size_t nif =
      salida::registro_renta::kNif + salida::registro_renta::kPasoNif * (marco::kSujetoDeclarante - 1);
  d.PonerTexto(nif, kNif);
  return d;
}

class CaminoGanancias : public e2e::CPasoDe<CaminoGanancias> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() {
    return e2e::ConAlmacen({Declaracion()});
  }
};

TEST_F(CaminoGanancias, LaDeclaracionOrdinariaSeAbreDesdeElIndice) {
  // The only stored declaration is selected: "&Seleccionar" opens it.
  ASSERT_TRUE(C().AbrirDesdeIndice());
  C().Alcanzado("abierta");
}

TEST_F(CaminoGanancias, UnaGananciaEnElPrimerGrupoDeLaPagina9) {
  REQUIERE_PASO(C(), "abierta");
  ASSERT_TRUE(C().IrAPagina(9));
  // The page opens on the holder of the first row of its first group; the holder opens the row's amounts.
  E().Escribir("D");
  E().Tecla("Tab");
  E().Escribir("100000");
  E().Tecla("Tab");
  E().Escribir("100000");
  ASSERT_TRUE(C().CasillaActivaMuestra("100000", "the amount box", Digitos));
  E().Tecla("Tab");
  C().Alcanzado("ganancia");
}

TEST_F(CaminoGanancias, UnElementoConSusFechasEnLaPagina9) {
  REQUIERE_PASO(C(), "ganancia");
  // From the row's first mark: its second mark, the holder of the next row (open now), then the first element of
  // section F3 (the rest of the first group waits for holders).
  C().Tabular(3);
  E().Escribir("PISO CENTRO");
  ASSERT_TRUE(C().CasillaActivaMuestra("PISO CENTRO", "the element's box"));
  E().Tecla("Tab");
  E().Escribir("D");
  // Leaving a new holder opens the element-type list (its four kinds ship in the lookup table "elempate"); a double
  // click on the first kind marks it and takes it.
  E().Tecla("Tab");
  ASSERT_TRUE(e2e::ElegirTipoDeElemento(C(), 1)) << "leaving the new holder did not give the element-type list";
  C().Alcanzado("tipo");
  C().Tabular(2);  // the focus is back on the holder: past the mark, to the acquisition date
  E().Escribir("01011990");
  E().Tecla("Tab");
  C().Alcanzado("adquisicion");
}

// Half a date left with a click elsewhere: the transfer date with only its day typed, and a click on the tree of
// sections (below its entries). The box is left, FECHAM says so as Tab would, the declaration keeps no date; clicked
// again, the box takes the whole date.
TEST_F(CaminoGanancias, UnaFechaAMediasDejadaConUnClicDiceFECHAM) {
  REQUIERE_PASO(C(), "adquisicion");
  E().Escribir("15");
  const auto principal = E().VentanaActiva();
  ASSERT_TRUE(principal) << "no window has the focus";
  ASSERT_TRUE(E().Clic(principal->id, kXArbolLibre, kYArbolLibre));
  const auto aviso = C().VentanaDelante(kTituloFecha, "the message that the date is not whole (FECHAM)");
  ASSERT_TRUE(aviso);
  E().Tecla("Return");
  ASSERT_TRUE(E().EsperarCerrada(aviso->id)) << "the message did not close with Enter";
  // Back in the transfer date with a click on it (the tree kept the keyboard): it shows the date the declaration
  // kept, none.
  const auto transmision =
      PuntoDeLaPagina(E(), principal->id, C().Carpeta() / "pagina9.png", kXTransmision, kYTransmision);
  ASSERT_TRUE(transmision) << "the page's frame was not found on the screen (pagina9.png)";
  ASSERT_TRUE(E().Herramienta({"xdotool", "mousemove", "--sync", std::to_string(transmision->first),
                               std::to_string(transmision->second), "click", "1"})
                  .Bien());
  E().MoverRaton(0, 0);
  ASSERT_TRUE(C().CasillaActivaMuestra("/  /", "the transfer date", e2e::Recortado));
  E().Tecla("Home");
  E().Escribir("15061999");
  // Leaving the date commits it (the focus goes on to the element's value, which is not typed here).
  E().Tecla("Tab");
  C().Alcanzado("elemento");
}

TEST_F(CaminoGanancias, CtrlGGuardaLaGananciaEnLaBaseDelDeclarante) {
  REQUIERE_PASO(C(), "abierta");
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  auto fila = C().EsperarGuardada(
      kClave, [&](const e2e::SDeclaracionGuardada& f) { return f.Importe(kGanancia + 16).value_or(0.0) == kImporte; },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->tipodec, kFormularioOrdinario);
  if (C().HaAlcanzado("elemento")) {
    EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(fila->Texto(kElemento + 20, 1)[0])), marco::kSujetoDeclarante)
        << "the element's holder";
    EXPECT_EQ(fila->Texto(kElemento, 11), "PISO CENTRO");
    EXPECT_EQ(fila->Texto(kElemento + 40, 8), "01011990") << "the acquisition date";
    EXPECT_EQ(fila->Texto(kElemento + 48, 8), "15061999") << "the transfer date";
  }
  if (C().HaAlcanzado("tipo")) {
    EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(fila->Texto(kTipoElemento, 1)[0])), 1)
        << "the element's type: the list's first kind";
  }
  ASSERT_TRUE(C().HaAlcanzado("ganancia"));
  EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(fila->Texto(kGanancia, 1)[0])), marco::kSujetoDeclarante);
  EXPECT_EQ(fila->Importe(kGanancia + 8), kImporte);
  EXPECT_EQ(fila->Importe(kGanancia + 16), kImporte);
  // The calculation carried it into the group's total and the general part of the taxable base.
  EXPECT_EQ(fila->Importe(kTotalGrupo + kDeclarante), kImporte);
  EXPECT_EQ(fila->Importe(kBaseGeneral + kDeclarante), kImporte);
}

TEST_F(CaminoGanancias, LasPaginasDeActividadesPorModulosSeAbrenSinAviso) {
  REQUIERE_PASO(C(), "abierta");
  for (const int pagina : {5, 6}) {
    SCOPED_TRACE(pagina);
    ASSERT_TRUE(C().IrAPagina(pagina));
    // A page the program lacked answered with a message ("PAG001") and stayed where it was.
    EXPECT_FALSE(E().EsperarVentana(titulos::kAviso, 2s)) << "a message came instead of page " << pagina;
    const auto principal = E().VentanaActiva();
    ASSERT_TRUE(principal);
    EXPECT_NE(principal->titulo.find("Korvelix"), std::string::npos) << principal->titulo;
    E().Capturar(C().Carpeta() / ("pagina" + std::to_string(pagina) + ".png"));
  }
}

}  // namespace

}  // namespace prueba_camino_ganancias
