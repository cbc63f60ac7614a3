// Page 6 in its window, over an income-tax document: a product box of an agricultural row opens its product's dialog
// with the digit typed into it, and once the dialog is accepted the box shows the product's income as the page's
// calculation left it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "PaginasPrueba.h"
#include "PruebasWx.h"
#include "activities/DlgProductos.h"
#include "activities/EditsModulos.h"
#include "d100/ORD006.h"
#include "framework/BaseDatos.h"
#include "framework/Campo.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditEx.h"
#include "framework/FabricaEdit.h"
#include "framework/MensajeGuion.h"
#include "framework/Prog32View.h"
#include "framework/ServiciosAplicacion.h"
#include "income/RentaDoc.h"

namespace {

using ::pruebas::Esperar;

double DobleEn(const unsigned char* p) {
  double v = 0.0;
  std::memcpy(&v, p, sizeof v);
  return v;
}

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
    actividades::RegistrarEditsModulos(marco::FabricaEdit());
  }
  void TearDown() override {
    if (!m_bHabiaProducto) marco::FabricaEdit().Registrar(marco::EClaseEdit::ModsProductoEdit, {});
    if (!m_bHabiaEmpre) marco::FabricaEdit().Registrar(marco::EClaseEdit::ModsEmpreEdit, {});
    CPaginaEnVentana::TearDown();
  }
  bool m_bHabiaProducto = false;
  bool m_bHabiaEmpre = false;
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
  EXPECT_EQ(DobleEn(fila + 64), 1000000.0) << "the line is the row's, stored";
  EXPECT_EQ(DobleEn(fila + 56), 1000000.0) << "the section's calculation adds up the product's volume";
  // The box, still active, shows the volume as the calculation left it.
  ASSERT_EQ(vista->DameCampoActivo(), 7);
  ASSERT_NE(vista->DameEditActivo(), nullptr);
  EXPECT_EQ(Digitos(vista->DameEditActivo()->Texto()), "1000000");
  EXPECT_TRUE(guion.Codigos().empty()) << guion.Codigos().front();
  delete vista;
  Esperar(5);
}

}  // namespace
