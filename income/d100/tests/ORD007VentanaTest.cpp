// Page 7 in its window, over a declarant filing alone whose first entity (kind 1) imputes its base to the declarant
// (option 2): option 3, the spouse the declaration does not have, typed into the row's option box and left is refused
// (OPCE001) and the row keeps option 2, so nothing of the declaration changed and it does not count as changed, nor
// when option 2 is typed over it and the box left (no question on closing follows). A value that stands, the
// entity's amount typed anew, does count.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "PaginasPrueba.h"
#include "PruebasWx.h"
#include "d100/ORD007.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/EditEx.h"
#include "framework/MensajeGuion.h"
#include "framework/Prog32View.h"
#include "income/FilasSecciones.h"
#include "income/RentaDoc.h"

namespace prueba_ord007_ventana {
namespace {

using ordinaria::PonerDoble;
using ::pruebas::Esperar;

// The option box and the amount box of the first entity row, as the page's box list orders them.
constexpr int kCasillaOpcion = 10;
constexpr int kCasillaImporte = 11;

class ORD007Ventana : public ordinaria::pruebas::CPaginaEnVentana {
 protected:
  // A declarant filing alone, born in 1960, whose first entity row (kind `clase`, option `opcion`) imputes 5,000;
  // calculated and stored (nothing changed), page 7 shown in its window. Its first row's bytes in `fila`.
  marco::CProg32View* Pagina7(renta::CRentaDoc& doc, char clase, int opcion, unsigned char*& fila) {
    doc.PonerTipoDec(marco::kTipoDecOrdinaria);
    std::memcpy(doc.Datos().DatosFamilia.octetos + 4, "1960", 4);
    fila = doc.Datos().ApartadoE2.octetos + renta::kDespORD007A;
    std::memcpy(fila, "A12345674", 9);
    fila[renta::kE2Clase] = static_cast<unsigned char>(clase);
    renta::PonerOpcionFilaE2(fila, opcion);
    PonerDoble(fila + 16, 5000.0);
    doc.ActualizarSujetos();
    doc.Calcular();
    doc.Modify(false);
    if (doc.MostrarPagina(ordinaria::ClasePaginaORD007(), 0, 0) != 1) return nullptr;
    auto* vista = dynamic_cast<marco::CProg32View*>(doc.BuscarVista(ordinaria::ClasePaginaORD007()));
    Esperar();
    return vista;
  }
};

TEST_F(ORD007Ventana, UnaOpcionRehusadaNoCambiaLaDeclaracion) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion;
  renta::CRentaDoc doc;
  unsigned char* fila = nullptr;
  marco::CProg32View* vista = Pagina7(doc, '1', renta::kE2OpcionDeclarante, fila);
  ASSERT_NE(vista, nullptr);
  ASSERT_FALSE(doc.IsModified()) << "shown, nothing typed";

  // Option 3 typed and left with Tab: refused, the box keeps the focus and the row its option.
  vista->IrACampo(kCasillaOpcion);
  Esperar();
  ASSERT_EQ(vista->DameCampoActivo(), kCasillaOpcion);
  marco::CEditEx* edit = vista->DameEditActivo();
  ASSERT_NE(edit, nullptr);
  edit->PonerTexto("3");
  edit->PonerModificado(true);
  edit->AlCaracter(marco::kTeclaTabulador);
  Esperar();
  EXPECT_EQ(guion.Codigos(), std::vector<std::string>{renta::kMensajeOpcionE2SinPersona});
  EXPECT_EQ(renta::OpcionFilaE2(fila), renta::kE2OpcionDeclarante);
  EXPECT_EQ(vista->DameCampoActivo(), kCasillaOpcion);
  EXPECT_FALSE(doc.IsModified()) << "a refused option changed the declaration";

  // The box keeps what was typed; the option the row kept typed over it and left: still nothing changed.
  edit = vista->DameEditActivo();
  ASSERT_NE(edit, nullptr);
  edit->PonerTexto("2");
  edit->PonerModificado(true);
  edit->AlCaracter(marco::kTeclaTabulador);
  Esperar();
  EXPECT_EQ(renta::OpcionFilaE2(fila), renta::kE2OpcionDeclarante);
  EXPECT_NE(vista->DameCampoActivo(), kCasillaOpcion) << "the option it had was refused";
  EXPECT_FALSE(doc.IsModified()) << "the option the row had, typed again, changed the declaration";
  EXPECT_EQ(guion.Codigos().size(), 1u);

  // The entity's amount typed anew stands: the declaration changed.
  vista->IrACampo(kCasillaImporte);
  Esperar();
  ASSERT_EQ(vista->DameCampoActivo(), kCasillaImporte);
  edit = vista->DameEditActivo();
  ASSERT_NE(edit, nullptr);
  edit->PonerTexto("6000");
  edit->PonerModificado(true);
  edit->AlCaracter(marco::kTeclaTabulador);
  Esperar();
  EXPECT_EQ(ordinaria::Doble(fila + 16), 6000.0);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(guion.Codigos().size(), 1u);
  delete vista;
  Esperar(5);
}

// The option box of a row of the second kind: the question whether the holder works through the entity (the detail
// dialog, here answered with OK by a stand-in) comes when the option becomes 2, once; the box entered and left again
// with nothing typed asks nothing, nor does option 2 typed over itself. On an empty row, 4 names nobody: refused
// (OPCE001), and nothing changed.
TEST_F(ORD007Ventana, LaPreguntaDeLaSociedadSeHaceCuandoLaOpcionPasaASer2) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion;
  int preguntas = 0;
  marco::RegistrarDialogoDetalle(ordinaria::kVentanaActividadSociedad7, 1, [&](marco::SPeticionDetalle& p) {
    ++preguntas;
    p.bloque[0] = 1;
    return marco::kDialogoAceptado;
  });
  renta::CRentaDoc doc;
  unsigned char* fila = nullptr;
  marco::CProg32View* vista = Pagina7(doc, '2', 0, fila);
  ASSERT_NE(vista, nullptr);
  const auto teclear = [&](int casilla, const char* texto) {
    vista->IrACampo(casilla);
    Esperar();
    ASSERT_EQ(vista->DameCampoActivo(), casilla);
    marco::CEditEx* edit = vista->DameEditActivo();
    ASSERT_NE(edit, nullptr);
    if (texto != nullptr) {
      edit->PonerTexto(texto);
      edit->PonerModificado(true);
    }
    edit->AlCaracter(marco::kTeclaTabulador);
    Esperar();
  };
  teclear(kCasillaOpcion, "2");
  EXPECT_EQ(renta::OpcionFilaE2(fila), renta::kE2OpcionDeclarante);
  EXPECT_EQ(preguntas, 1) << "option 2 typed on a row of the second kind";
  teclear(kCasillaOpcion, nullptr);
  EXPECT_EQ(preguntas, 1) << "the box entered and left, nothing typed";
  teclear(kCasillaOpcion, "2");
  EXPECT_EQ(preguntas, 1) << "option 2 typed over itself";
  EXPECT_TRUE(doc.IsModified());

  // An empty row: 4 names nobody, and the row stays empty.
  doc.Modify(false);
  teclear(kCasillaOpcion + 12, "4");
  const unsigned char* segunda = fila + renta::kAnchoORD007A;
  EXPECT_EQ(renta::OpcionFilaE2(segunda), 0);
  EXPECT_FALSE(doc.IsModified()) << "a key taken for nothing changed the declaration";
  EXPECT_EQ(preguntas, 1);
  EXPECT_EQ(guion.Codigos(), std::vector<std::string>{renta::kMensajeOpcionE2SinPersona});
  marco::QuitarDialogoDetalle(ordinaria::kVentanaActividadSociedad7);
  delete vista;
  Esperar(5);
}

}  // namespace

}  // namespace prueba_ord007_ventana
