// Page 9 in its window, over an income-tax document with the gain of a flat sold in 1999: every box of the page that
// shows the gain (the row's reduced gain and what follows from it, the gains of section F3, of the special part and of
// the base) says it is a gain, and none says it is a loss.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "PaginasPrueba.h"
#include "PruebasWx.h"
#include "d100/ORD009.h"
#include "framework/Campo.h"
#include "framework/DocumentoServicios.h"
#include "framework/MensajeGuion.h"
#include "framework/Prog32View.h"
#include "income/RentaDoc.h"
#include "platform/Texto.h"
#include "ximardol.h"
#include "ximardol/bloques/RegApartadoF2.h"

namespace prueba_ord009_ventana {

namespace {

using ordinaria::Doble;
using ordinaria::PonerDoble;
using ::pruebas::Esperar;

std::string Minusculas(const std::string& texto1252) {
  std::string t = plataforma::Cp1252AUtf8(texto1252);
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t;
}

class ORD009Ventana : public ordinaria::pruebas::CPaginaEnVentana {};

TEST_F(ORD009Ventana, LaGananciaDeUnPisoSeVeBajoEtiquetasDeGanancias) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion;
  renta::CRentaDoc doc;
  doc.PonerTipoDec(marco::kTipoDecOrdinaria);
  // The flat of the investor's road: the declarant's, bought on 10-2-1990 for 8,000,000 (updated, kind 1), sold on
  // 20-6-1999 for 15,000,000, 11.11 % a year held beyond two up to 1996.
  unsigned char* fila = doc.Datos().ApartadoF3.octetos;
  std::memcpy(fila, "PISO CENTRO", 11);
  fila[20] = static_cast<unsigned char>(marco::kSujetoDeclarante);
  const std::int32_t clase = 1;
  std::memcpy(fila + 24, &clase, sizeof clase);
  PonerDoble(fila + 32, 0.1111);
  std::memcpy(fila + 40, "10021990", 8);
  std::memcpy(fila + 48, "20061999", 8);
  PonerDoble(fila + 80, 15000000.0);
  PonerDoble(fila + 136, 8000000.0);
  doc.Calcular();
  const double ganancia = Doble(fila + 576);
  ASSERT_EQ(ganancia, 2976372.0) << "the reduced gain of the flat";
  ASSERT_EQ(doc.MostrarPagina(ordinaria::ClasePaginaORD009(), 0, 0), 1);
  auto* vista = dynamic_cast<marco::CProg32View*>(doc.BuscarVista(ordinaria::ClasePaginaORD009()));
  ASSERT_NE(vista, nullptr);
  Esperar();
  // What each box shows on the page, as the page paints it, and what it says (its label, or its status-bar text).
  const std::string importe = marco::FormatearImporte(ganancia, 0);
  std::vector<std::string> conLaGanancia;
  for (int i = 0; i < vista->NumeroCampos(); ++i) {
    marco::CCampo* campo = vista->DameCampo(i);
    if (campo == nullptr) continue;
    campo->ActualizarTexto();
    const std::string texto = marco::RecortarBlancosIniciales(campo->Texto, campo->Texto.size());
    const std::string dice = Minusculas(campo->TextoDibuj);
    if (texto.find(importe) == std::string::npos) continue;
    conLaGanancia.push_back(dice);
    EXPECT_NE(dice.find("ganancia"), std::string::npos)
        << "box " << i + 1 << " shows the gain " << importe << " and reads \"" << plataforma::Cp1252AUtf8(campo->TextoDibuj)
        << "\"";
    EXPECT_EQ(dice.find("pérdida"), std::string::npos)
        << "box " << i + 1 << " shows the gain " << importe << " and reads \"" << plataforma::Cp1252AUtf8(campo->TextoDibuj)
        << "\"";
  }
  // The row's reduced gain, the gain after the reinvestment and the gain of 1999, the gains of F3, of the special
  // part and of the base.
  EXPECT_EQ(conLaGanancia.size(), 6u);
  EXPECT_TRUE(guion.Codigos().empty());
  delete vista;
  Esperar(5);
}

// Page 9's rows of other gains of a couple: the declarant's 100,000 and the spouse's 200,000, each its whole amount
// integrated.
void PonerGananciasPareja(renta::CRentaDoc& doc) {
  namespace F2 = ximardol::ApartadoF2;
  std::memcpy(doc.Datos().DatosFamilia.octetos + 4, "19601962", 8);
  doc.Datos().DatosFamilia.octetos[0] = 1;
  const std::pair<int, double> filas[] = {{marco::kSujetoDeclarante, 100000.0}, {marco::kSujetoConyuge, 200000.0}};
  for (std::size_t r = 0; r < std::size(filas); ++r) {
    doc.Datos().ApartadoF2.octetos[ximardol::Desp(F2::FilaInstancia3Miembro, r)] =
        static_cast<unsigned char>(filas[r].first);
    PonerDoble(doc.Datos().ApartadoF2.octetos + ximardol::Desp(F2::FilaInstancia3ImporteTotal, r), filas[r].second);
    PonerDoble(doc.Datos().ApartadoF2.octetos + ximardol::Desp(F2::FilaInstancia3Importe, r), filas[r].second);
  }
  doc.ActualizarSujetos();
  doc.Calcular();
  doc.Modify(false);
}

std::uint8_t TitularGanancia(renta::CRentaDoc& doc, std::size_t r) {
  return doc.Datos().ApartadoF2.octetos[ximardol::Desp(ximardol::ApartadoF2::FilaInstancia3Miembro, r)];
}

// A letter typed into the holder of an empty row makes a new row on the screen at once: the declaration is changed
// (its page's title says so) and the save's commit of the box the keyboard is in stores the row, before the box is
// left.
TEST_F(ORD009Ventana, LaLetraDeTitularDeUnaFilaNuevaCambiaLaDeclaracionYSeConfirmaSinDejarLaCasilla) {
  REQUIERE_PANTALLA();
  marco::CGuionMensajes guion;
  const ordinaria::pruebas::CTitularesDelPrograma titulares;
  renta::CRentaDoc doc;
  doc.PonerTipoDec(marco::kTipoDecOrdinaria);
  PonerGananciasPareja(doc);
  ASSERT_EQ(doc.MostrarPagina(ordinaria::ClasePaginaORD009(), 0, 0), 1);
  auto* vista = dynamic_cast<marco::CProg32View*>(doc.BuscarVista(ordinaria::ClasePaginaORD009()));
  ASSERT_NE(vista, nullptr);
  Esperar();
  constexpr int kTitularFila3 = 14;
  vista->IrACampo(kTitularFila3 - 1);
  Esperar();
  ASSERT_EQ(vista->DameCampoActivo(), kTitularFila3 - 1);
  marco::CEditEx* edit = vista->DameEditActivo();
  ASSERT_NE(edit, nullptr);
  edit->AlCaracter('C');
  Esperar();
  EXPECT_TRUE(doc.IsModified()) << "the page shows a new row the store does not hold";
  doc.ConfirmarCampoActivo();
  Esperar();
  EXPECT_EQ(TitularGanancia(doc, 2), marco::kSujetoConyuge) << "the new row's holder";
  EXPECT_EQ(TitularGanancia(doc, 0), marco::kSujetoDeclarante);
  EXPECT_EQ(TitularGanancia(doc, 1), marco::kSujetoConyuge);
  EXPECT_TRUE(guion.Codigos().empty());
  delete vista;
  Esperar(5);
}

}  // namespace

}  // namespace prueba_ord009_ventana
