// Page 6 in its window, over an income-tax document: a product box of an agricultural row opens its product's dialog
// with the digit typed into it, and once the dialog is accepted the box shows the product's income as the page's
// calculation left it; a row's key erased (BackSpace or Delete, after the question) takes its row with it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "PaginasPrueba.h"
#include "PruebasWx.h"
#include "activities/DlgProductos.h"
#include "activities/EditsActividad.h"
#include "activities/EditsModulos.h"
#include "d100/ORD006.h"
#include "framework/BaseDatos.h"
#include "framework/Campo.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditEx.h"
#include "framework/EditLista.h"
#include "framework/FabricaEdit.h"
#include "framework/MensajeGuion.h"
#include "framework/Mensajes.h"
#include "framework/Prog32View.h"
#include "framework/ServiciosAplicacion.h"
#include "income/RentaDoc.h"

namespace prueba_ord006_ventana {

namespace {

using ordinaria::Doble;
using ::pruebas::Esperar;

std::string Digitos(const std::string& t) {
  std::string d;
  for (const char c : t) {
    if (c >= '0' && c <= '9') d += c;
  }
  return d;
}

class ORD006Ventana : public ordinaria::pruebas::CPaginaEnVentana {
 protected:
  void SetUp() override {
    CPaginaEnVentana::SetUp();
    // The program's edits of the 'M' boxes, as the program registers them (taken out again afterwards).
    m_bHabiaProducto = marco::FabricaEdit().EstaRegistrada(marco::EClaseEdit::ModsProductoEdit);
    m_bHabiaEmpre = marco::FabricaEdit().EstaRegistrada(marco::EClaseEdit::ModsEmpreEdit);
    m_bHabiaClave = marco::FabricaEdit().EstaRegistrada(marco::EClaseEdit::SelClaveEdit);
    m_bHabiaIae = marco::FabricaEdit().EstaRegistrada(marco::EClaseEdit::SelIAEEdit);
    actividades::RegistrarEditsModulos(marco::FabricaEdit());
    actividades::RegistrarEditsActividad(marco::FabricaEdit());
  }
  void TearDown() override {
    if (!m_bHabiaProducto) marco::FabricaEdit().Registrar(marco::EClaseEdit::ModsProductoEdit, {});
    if (!m_bHabiaEmpre) marco::FabricaEdit().Registrar(marco::EClaseEdit::ModsEmpreEdit, {});
    if (!m_bHabiaClave) marco::FabricaEdit().Registrar(marco::EClaseEdit::SelClaveEdit, {});
    if (!m_bHabiaIae) marco::FabricaEdit().Registrar(marco::EClaseEdit::SelIAEEdit, {});
    CPaginaEnVentana::TearDown();
  }
  bool m_bHabiaProducto = false;
  bool m_bHabiaEmpre = false;
  bool m_bHabiaClave = false;
  bool m_bHabiaIae = false;
};

TEST_F(ORD006Ventana, LaCajaDeProductoMuestraLoQueSuDialogoDejoTrasElCalculo) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion;
  renta::CRentaDoc doc;
  doc.PonerTipoDec(marco::kTipoDecOrdinaria);
  // The declarant's first agricultural activity, of sector 1 (product group 1 open).
  unsigned char* fila = doc.Datos().ApartadoD5.octetos + 16;
  fila[0] = '1';
  fila[8] = static_cast<unsigned char>(marco::kSujetoDeclarante);
  ASSERT_EQ(doc.MostrarPagina(ordinaria::ClasePaginaORD006(), 0, 0), 1);
  auto* vista = dynamic_cast<marco::CProg32View*>(doc.BuscarVista(ordinaria::ClasePaginaORD006()));
  ASSERT_NE(vista, nullptr);
  Esperar();
  // Box 8: the volume of product group 1 of the first row.
  vista->IrACampo(7);
  Esperar();
  ASSERT_EQ(vista->DameCampoActivo(), 7);
  auto* edit = dynamic_cast<actividades::CModsProductoEdit*>(vista->DameEditActivo());
  ASSERT_NE(edit, nullptr);
  unsigned caracter = 0;
  edit->PonerEjecutor([&caracter](marco::CTemplateDlg& dlg) {
    caracter = dlg.CaracterInicial();
    auto* producto = dynamic_cast<actividades::CDlgProducto*>(&dlg);
    if (producto == nullptr) return marco::kIdCancelar;
    producto->m_valores[0] = 1000000.0;  // the first line's income
    return marco::kIdAceptar;
  });
  edit->AlCaracter('1');
  Esperar();
  EXPECT_EQ(caracter, static_cast<unsigned>('1')) << "the digit typed goes on into the dialog";
  EXPECT_EQ(Doble(fila + 64), 1000000.0) << "the line is the row's, stored";
  EXPECT_EQ(Doble(fila + 56), 1000000.0) << "the section's calculation adds up the product's volume";
  // The box, still active, shows the volume as the calculation left it.
  ASSERT_EQ(vista->DameCampoActivo(), 7);
  ASSERT_NE(vista->DameEditActivo(), nullptr);
  EXPECT_EQ(Digitos(vista->DameEditActivo()->Texto()), "1000000");
  EXPECT_TRUE(guion.Codigos().empty()) << guion.Codigos().front();
  delete vista;
  Esperar(5);
}

// The key is drawn before the holder but numbered after it: "key, Tab, holder letter, Tab" goes on to the row's first
// product group open (key 2: group 1, box 8), where the figure typed next is kept, never back to the key, where it
// would be refused; Shift+Tab from the holder goes back to the key.
TEST_F(ORD006Ventana, TrasElTitularElTabuladorLlevaAlPrimerGrupoAbierto) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion;
  const ordinaria::pruebas::CTitularesDelPrograma titulares;
  renta::CRentaDoc doc;
  doc.PonerTipoDec(marco::kTipoDecOrdinaria);
  // A declarant alone: the persons present as the document derives them.
  doc.ActualizarSujetos();
  unsigned char* fila = doc.Datos().ApartadoD5.octetos + 16;
  fila[0] = '2';
  ASSERT_EQ(doc.MostrarPagina(ordinaria::ClasePaginaORD006(), 0, 0), 1);
  auto* vista = dynamic_cast<marco::CProg32View*>(doc.BuscarVista(ordinaria::ClasePaginaORD006()));
  ASSERT_NE(vista, nullptr);
  Esperar();
  // Box 6: the first row's holder.
  vista->IrACampo(5);
  Esperar();
  ASSERT_EQ(vista->DameCampoActivo(), 5);
  ASSERT_NE(vista->DameEditActivo(), nullptr);
  vista->DameEditActivo()->AlCaracter('D');
  Esperar();
  ASSERT_EQ(fila[8], marco::kSujetoDeclarante);
  vista->SaltarCampo(1);
  Esperar();
  EXPECT_EQ(vista->DameCampoActivo(), 7) << "Tab after the holder goes to group 1's income (box 8)";
  vista->IrACampo(5);
  Esperar();
  vista->SaltarCampo(0);
  Esperar();
  EXPECT_EQ(vista->DameCampoActivo(), 6) << "Shift+Tab from the holder goes back to the key (box 7)";
  delete vista;
  Esperar(5);
}

// The question before a key is erased says that the activity's units and holder go: erased with BackSpace (or
// Delete) and answered Aceptar, the row goes whole, as a key emptied does (the next row moves up, and keeps its key
// when the keyboard leaves the box), and its volume leaves the page's total; Cancelar keeps all.
TEST_F(ORD006Ventana, LaClaveBorradaSeLlevaSuFila) {
  REQUIERE_PANTALLA();
  renta::CRentaDoc doc;
  doc.PonerTipoDec(marco::kTipoDecOrdinaria);
  // Two activities of the declarant: sector 1 with 1,000,000 in product group 1, then sector 3.
  unsigned char* fila = doc.Datos().ApartadoD5.octetos + 16;
  unsigned char* segunda = fila + 2064;
  fila[0] = '1';
  fila[8] = static_cast<unsigned char>(marco::kSujetoDeclarante);
  const double volumen = 1000000.0;
  std::memcpy(fila + 56, &volumen, sizeof volumen);
  std::memcpy(fila + 64, &volumen, sizeof volumen);
  segunda[0] = '3';
  segunda[8] = static_cast<unsigned char>(marco::kSujetoDeclarante);
  doc.Calcular(1);
  const unsigned char* totalVolumen = reinterpret_cast<const unsigned char*>(&doc.Datos().BaseImponible) + 800;
  ASSERT_EQ(Doble(totalVolumen), volumen);
  ASSERT_EQ(doc.MostrarPagina(ordinaria::ClasePaginaORD006(), 0, 0), 1);
  auto* vista = dynamic_cast<marco::CProg32View*>(doc.BuscarVista(ordinaria::ClasePaginaORD006()));
  ASSERT_NE(vista, nullptr);
  Esperar();
  // Box 7: the first row's key.
  vista->IrACampo(6);
  Esperar();
  ASSERT_EQ(vista->DameCampoActivo(), 6);
  ASSERT_NE(dynamic_cast<actividades::CSelClaveEdit*>(vista->DameEditActivo()), nullptr);
  {
    marco::CGuionMensajes guion({marco::kBotonCancelar});
    vista->DameEditActivo()->AlCaracter(marco::kTeclaRetroceso);
    Esperar();
    EXPECT_EQ(guion.Codigos(), std::vector<std::string>{"390E013"});
  }
  EXPECT_EQ(fila[0], '1') << "Cancelar keeps the key";
  EXPECT_EQ(fila[8], marco::kSujetoDeclarante);
  {
    marco::CGuionMensajes guion({marco::kBotonAceptar});
    ASSERT_NE(vista->DameEditActivo(), nullptr);
    vista->DameEditActivo()->AlCaracter(marco::kTeclaRetroceso);
    Esperar();
    EXPECT_EQ(guion.Codigos(), std::vector<std::string>{"390E013"});
  }
  // The second activity is the first now; the last row is free.
  EXPECT_EQ(fila[0], '3') << "the erased key's row did not go";
  EXPECT_EQ(fila[8], marco::kSujetoDeclarante);
  EXPECT_EQ(Doble(fila + 64), 0.0) << "the erased row's income stayed";
  EXPECT_EQ(segunda[0], 0);
  EXPECT_EQ(segunda[8], 0);
  EXPECT_EQ(Doble(totalVolumen), 0.0) << "the page's total still counts the erased row";
  // The keyboard left the key that now shows the row moved up (without writing the erased key over it) for the
  // first empty row, where a key changes no figure: its key (box 67; its holder waits for the key).
  EXPECT_EQ(vista->DameCampoActivo(), 66);
  delete vista;
  Esperar(5);
}

}  // namespace

}  // namespace prueba_ord006_ventana
