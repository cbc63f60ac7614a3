// Page 4 of the simplified form: its 63 boxes from the built tables bound where the form puts them, the three row
// tables of section J with their read-only marks and stores, and the section M calculations of a committed box.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CapturasPrueba.h"
#include "PruebasWx.h"
#include "SIM003Prueba.h"
#include "framework/Campo.h"
#include "framework/EditEx.h"
#include "framework/MensajeGuion.h"
#include "framework/FabricaEdit.h"
#include "framework/Validador.h"
#include "income/RentaDoc.h"
#include "income/SIM004.h"

namespace prueba_sim004 {

using namespace renta;
using pruebassim::EscribirDoble;
using pruebassim::LeerDoble;
using pruebassim::Llamadas;
using pruebassim::Octeto;

namespace {

using namespace pruebassim::bloques;

// One box's expected binding: its number, the offset of its value from the start of the data area
// and the offset of its link, where 0 means the box must have no link.
struct SEsperado {
  int casilla;
  std::size_t valor;
  std::size_t enlace;
};

// Boxes bound straight into the blocks, as block start plus byte offset. Boxes 53, 55, 58 and 60
// all link to the same entry at kM + 544, and boxes 7 and 36 share one value.
const std::vector<SEsperado>& Esperados() {
  static const std::vector<SEsperado> tabla = {
      {3, kG + 72, 0},      {4, kG + 144, 0},     {5, kBI + 1272, 0},   {6, kBI + 1696, 0},
      {7, kBI + 1312, 0},   {8, kI + 0, 0},       {9, kI + 40, 0},      {16, kBI + 1352, 0},
      {17, kJ + 96, 0},     {26, kBI + 1392, 0},  {35, kBI + 1432, 0},  {36, kBI + 1312, 0},
      {37, kI + 0, 0},      {38, kK + 0, 0},      {39, kLQ + 0, 0},     {40, kBI + 1736, 0},
      {41, kK + 80, 0},     {42, kL + 0, 0},      {43, kL + 40, 0},     {44, kL + 80, 0},
      {45, kM + 0, kM + 40}, {46, kM + 88, 0},    {47, kLQ + 1240, 0},  {48, kM + 128, kM + 168},
      {49, kM + 264, 0},    {50, kLQ + 1280, 0},  {51, kM + 304, 0},    {52, kM + 344, 0},
      {53, kM + 504, kM + 544}, {54, kM + 1256, 0}, {55, kM + 784, kM + 544}, {56, kM + 1296, 0},
      {57, kLQ + 1320, 0},  {58, kM + 824, kM + 544}, {59, kLQ + 1360, 0}, {60, kM + 864, kM + 544},
      {61, kLQ + 1400, 0},  {62, kId + 105, 0},
  };
  return tabla;
}

class SIM004Test : public pruebassim::PaginaRentaTest {
 protected:
  // The validator gets the data before the controls are given the data, the header and that
  // validator. The page is loaded only after the annotated functions are in place, and loading
  // must give 1.
  void Cargar() {
    m_validador.PonerDatosRenta(m_datos.get());
    m_controles.PonerDatos(m_datos.get(), Cabecera(), &m_validador);
    m_controles.PonerFunciones(pruebassim::FuncionesAnotadas());
    ASSERT_EQ(m_controles.Cargar(kIdPaginaSIM004, 1.0, marco::DameBaseDatosLocal()), 1);
  }
  // Dereferences without checking, so `n` must be a box of the page (1 to kCasillasSIM004).
  marco::CCampo& Casilla(int n) { return *m_controles.CampoDeNumero(n); }
  bool SoloLectura(int n) { return Casilla(n).SoloLectur != 0; }

  marco::CValidador m_validador;
  CControlesSIM004 m_controles;
};

TEST_F(SIM004Test, CargaLasCasillasYLasEnlazaDondeDiceElFormulario) {
  Cargar();
  ASSERT_EQ(m_controles.NumeroCampos(), kCasillasSIM004);
  // Byte pointer, so the table's offsets add as bytes.
  auto* base = reinterpret_cast<unsigned char*>(m_datos.get());
  for (const SEsperado& e : Esperados()) {
    marco::CCampo& c = Casilla(e.casilla);
    EXPECT_EQ(c.Dato, base + e.valor) << "box " << e.casilla;
    // A zero link offset in the table expects a null link.
    EXPECT_EQ(c.Enlace, e.enlace == 0 ? nullptr : base + e.enlace) << "box " << e.casilla;
    // The housing boxes after the first show the entries' second to fourth fields.
    const int campo = e.casilla == 55 ? 2 : e.casilla == 58 ? 3 : e.casilla == 60 ? 4 : 0;
    EXPECT_EQ(c.CampoDetalle, campo) << "box " << e.casilla;
    // Only boxes of letter 'F' get the per-person check below.
    if (c.Letra() != 'F') continue;
    // A different value for each box, for example box 5 gives 35.0.
    const double v = 7.0 * e.casilla;
    std::memcpy(c.EntradaSujeto(marco::kSujetoHijo2), &v, sizeof v);
    // Writing the entry of kSujetoHijo2 must land on the fifth double of the box's value, at
    // `valor` + 32.
    EXPECT_EQ(LeerDoble(*m_datos, e.valor + 4 * sizeof(double)), v) << "box " << e.casilla;
  }
  // Boxes 1, 2 and 63 are bound to the fixture's header fields rather than to a block.
  EXPECT_EQ(Casilla(1).Dato, m_nif);
  EXPECT_EQ(Casilla(2).Dato, m_nombre);
  EXPECT_EQ(Casilla(63).Dato, m_ejemplar);
  for (int n = 1; n <= kCasillasSIM004; ++n) EXPECT_NE(Casilla(n).Dato, nullptr) << "box " << n;
}

TEST_F(SIM004Test, TablasDeLaSeccionJ) {
  // Each table's shown rows, by box: the field's offset in section J.
  struct SCampo {
    int casilla;
    std::size_t desp;
  };
  // Row widths follow from the offsets: the first table's rows start at 0 and 48, the second's at
  // 136 and 208, the third's at 280 and 320.
  const std::vector<SCampo> campos = {
      {10, 0},        {11, 16},       {12, 24},       {13, 48},       {14, 64},       {15, 72},
      {18, 136},      {19, 168},      {20, 176},      {21, 184},      {22, 208},      {23, 240},
      {24, 248},      {25, 256},      {27, 280},      {28, 301},      {29, 281},      {30, 312},
      {31, 320},      {32, 341},      {33, 321},      {34, 352},
  };
  // Puts a nonzero holder mark in the first byte of the first two rows of each table before
  // loading.
  for (int fila = 0; fila < 2; ++fila) {
    *Octeto(*m_datos, kJ + 48 * fila) = 2;
    *Octeto(*m_datos, kJ + 136 + 72 * fila) = 3;
    *Octeto(*m_datos, kJ + 280 + 40 * fila) = 2;
  }
  Cargar();
  for (const SCampo& c : campos) {
    // Bound to the table's working row, which holds what the store holds.
    ASSERT_NE(Casilla(c.casilla).Dato, nullptr) << "box " << c.casilla;
    // Boxes 28 and 32 get 9 bytes, 29 and 33 get 15, the rest 1. Only the first byte is compared.
    const std::size_t n = c.casilla == 28 || c.casilla == 32 ? 9 : (c.casilla == 29 || c.casilla == 33 ? 15 : 1);
    // Box 28 is filled with 0x41 + 8 = 0x49, box 10 with 0x41 + 10 = 0x4B.
    std::memset(Casilla(c.casilla).Dato, 0x41 + c.casilla % 20, n);
    // Calculating the box must copy the working row into the store at kJ + `desp`.
    m_controles.CalcularCasilla(c.casilla);
    EXPECT_EQ(*Octeto(*m_datos, kJ + c.desp), 0x41 + c.casilla % 20) << "box " << c.casilla;
  }
}

TEST_F(SIM004Test, ImportesDeUnaFilaSoloConTitularYFilaSinTitularSeBorra) {
  *Octeto(*m_datos, kJ + 136 + 72) = 2;  // second row of the second kind
  // Amount 900 at offset 32 of that second row.
  EscribirDoble(*m_datos, kJ + 136 + 72 + 32, 900);
  Cargar();
  // The first row of the second table has no holder, so its amounts start read-only. The second
  // row's amounts are editable, and so is the holder box 18.
  for (int n : {19, 20, 21}) EXPECT_TRUE(SoloLectura(n)) << n;
  for (int n : {23, 24, 25}) EXPECT_FALSE(SoloLectura(n)) << n;
  EXPECT_FALSE(SoloLectura(18));
  // The first row gets a holder: its amounts open.
  *static_cast<unsigned char*>(Casilla(18).Dato) = 3;
  // Applying the rules returns 1 and stores holder 3 at the row's start.
  EXPECT_EQ(m_controles.AplicarReglas(18), 1);
  EXPECT_EQ(*Octeto(*m_datos, kJ + 136), 3);
  for (int n : {19, 20, 21}) EXPECT_FALSE(SoloLectura(n)) << n;
  // It loses its holder again: as it has no key, it goes and the second row moves up.
  *static_cast<unsigned char*>(Casilla(18).Dato) = 0;
  m_controles.AplicarReglas(18);
  // The second row's holder and its 900 now sit in the first row, and the second row's slot is
  // cleared.
  EXPECT_EQ(*Octeto(*m_datos, kJ + 136), 2);
  EXPECT_EQ(LeerDoble(*m_datos, kJ + 136 + 32), 900);
  EXPECT_EQ(*Octeto(*m_datos, kJ + 136 + 72), 0);
}

// A row that holds an amount asks before its holder goes with it (FILA011): Cancelar keeps the row and puts the
// holder back, nothing calculated; Aceptar lets it go as before.
TEST_F(SIM004Test, QuitarElTitularDeUnaFilaConImportePreguntaAntes) {
  *Octeto(*m_datos, kJ + 136) = 2;
  EscribirDoble(*m_datos, kJ + 136 + 32, 900);
  Cargar();
  {
    // Scripts Cancelar as the answer to the question this block raises.
    marco::CGuionMensajes respuestas({marco::kBotonCancelar});
    *static_cast<unsigned char*>(Casilla(18).Dato) = 0;
    // Refusing gives 0, and exactly one message, FILA011, is asked.
    EXPECT_EQ(m_controles.AplicarReglas(18), 0);
    EXPECT_EQ(respuestas.Codigos(), std::vector<std::string>{"FILA011"});
  }
  // The box gets its holder 2 back, and the store keeps the row with its amount.
  EXPECT_EQ(*static_cast<unsigned char*>(Casilla(18).Dato), 2);
  EXPECT_EQ(*Octeto(*m_datos, kJ + 136), 2);
  EXPECT_EQ(LeerDoble(*m_datos, kJ + 136 + 32), 900);
  {
    marco::CGuionMensajes respuestas({marco::kBotonAceptar});
    *static_cast<unsigned char*>(Casilla(18).Dato) = 0;
    m_controles.AplicarReglas(18);
  }
  // With Aceptar the row goes, and no later row moves up, so both holder and amount read 0.
  EXPECT_EQ(*Octeto(*m_datos, kJ + 136), 0);
  EXPECT_EQ(LeerDoble(*m_datos, kJ + 136 + 32), 0);
}

TEST_F(SIM004Test, CalculosDeLaSeccionM) {
  Cargar();
  struct SCaso {
    int casilla;
    int resultado;
    std::vector<std::string> llamadas;
  };
  // Boxes 45 and 48 return 1 and record "M 1", and boxes 53 to 60 record "M 3". Boxes 46, 61, 16
  // and 5 return 0 and record nothing.
  const std::vector<SCaso> casos = {
      {45, 1, {"M 1"}}, {48, 1, {"M 1"}}, {53, 1, {"M 3"}}, {55, 1, {"M 3"}}, {58, 1, {"M 3"}},
      {60, 1, {"M 3"}}, {46, 0, {}},      {61, 0, {}},      {16, 0, {}},      {5, 0, {}},
  };
  for (const SCaso& c : casos) {
    // Cleared each time, so every case is compared only with its own calls.
    Llamadas().clear();
    EXPECT_EQ(m_controles.CalcularCasilla(c.casilla), c.resultado) << "box " << c.casilla;
    EXPECT_EQ(Llamadas(), c.llamadas) << "box " << c.casilla;
  }
}

TEST_F(SIM004Test, LaCasilla11RepartelasDeduccionesYGuardaSuFila) {
  // A deduction entry of the family unit in section M: check 206 gives each person its slot.
  std::memset(Octeto(*m_datos, kM + 544), 0, 240);
  *Octeto(*m_datos, kM + 544) = 1;
  // Amount 600 at offset 40 of the entry that boxes 53, 55, 58 and 60 link to.
  EscribirDoble(*m_datos, kM + 544 + 40, 600);
  *Octeto(*m_datos, kJ) = 2;
  Cargar();
  // Copy of the whole section M block, to tell afterwards that the calculation changed it.
  std::vector<unsigned char> antes(Octeto(*m_datos, kM), Octeto(*m_datos, kM) + sizeof(RegApartadoM));
  *static_cast<double*>(Casilla(11).Dato) = 150000;
  Llamadas().clear();
  // Box 11 must store 150000 at kJ + 16 and change section M without recording any call.
  EXPECT_EQ(m_controles.CalcularCasilla(11), 1);
  EXPECT_EQ(LeerDoble(*m_datos, kJ + 16), 150000);
  EXPECT_TRUE(Llamadas().empty());
  EXPECT_NE(std::memcmp(antes.data(), Octeto(*m_datos, kM), antes.size()), 0);
}

TEST_F(SIM004Test, NifDelBeneficiarioSeComprueba) {
  *Octeto(*m_datos, kJ + 280) = 2;
  Cargar();
  marco::CGuionMensajes guion;
  // "12345678Z" is accepted and "12345678A" is rejected. Box 30 passes its check with 1.
  std::memcpy(Casilla(28).Dato, "12345678Z", 9);
  EXPECT_EQ(m_controles.ComprobarValor(28), 1);
  std::memcpy(Casilla(28).Dato, "12345678A", 9);
  EXPECT_EQ(m_controles.ComprobarValor(28), 0);
  EXPECT_EQ(m_controles.ComprobarValor(30), 1);
}

TEST_F(SIM004Test, NifDelBeneficiarioYDeLaCabeceraTomanCifrasYLetras) {
  *Octeto(*m_datos, kJ + 280) = 2;
  Cargar();
  struct SCaso {
    int casilla;
    std::string tecleado;
  };
  // Box 1 is the header's NIF, boxes 28 and 32 the beneficiaries'. "X1234567L" begins with a
  // letter, so these edits must accept letters as well as digits.
  const SCaso casos[] = {{1, "12345678Z"}, {28, "X1234567L"}, {32, "12345678Z"}};
  for (const SCaso& c : casos) {
    SCOPED_TRACE("box " + std::to_string(c.casilla));
    std::unique_ptr<marco::CEditEx> edit = marco::FabricaEdit().Crear(Casilla(c.casilla), nullptr);
    for (const char letra : c.tecleado) edit->AlCaracter(static_cast<unsigned char>(letra));
    EXPECT_EQ(edit->Texto(), c.tecleado);
    // Leaving the edit writes its text into the box's data, compared over the typed length.
    edit->AlPerderFoco();
    EXPECT_EQ(std::string(static_cast<const char*>(Casilla(c.casilla).Dato), c.tecleado.size()), c.tecleado);
  }
}

TEST_F(SIM004Test, ParaUnHijoLasFilasNoSeMuestranNiSeEditan) {
  // The fifth person is marked absent.
  m_presentes = {1, 1, 1, 1, 0};
  *Octeto(*m_datos, kJ) = 2;
  EscribirDoble(*m_datos, kJ + 16, 800);
  m_sujeto = marco::kSujetoHijo1;
  Cargar();
  // For child 1, box 10 shows 0 although the store holds mark 2.
  EXPECT_EQ(*static_cast<unsigned char*>(Casilla(10).Dato), 0);
  // Boxes 16, 17 and 26 are skipped because they are bound to blocks, not to the tables' rows.
  for (int n = 10; n <= 34; ++n) {
    if (n == 16 || n == 17 || n == 26) continue;
    EXPECT_TRUE(SoloLectura(n)) << n;
  }
  // Calculating box 10 from that hidden row must leave the store's mark 2 and amount 800 as they
  // were.
  m_controles.CalcularCasilla(10);
  EXPECT_EQ(*Octeto(*m_datos, kJ), 2);
  EXPECT_EQ(LeerDoble(*m_datos, kJ + 16), 800);
}

using ::pruebas::Esperar;

TEST_F(SIM004Test, PaginaEnVentanaConUnaAportacionTecleada) {
  REQUIERE_PANTALLA();
  // The base folder and text zoom are set here and reset to "" at the end.
  marco::PonerDirBase(KORVELIX_DATOS_LOCAL);
  marco::PonerZoomTexto("1.0");
  marco::CGuionMensajes guion;
  CRentaDoc doc;
  doc.PonerTipoDec(1);
  // The declarant's mark in the first byte of section J gives the first row a holder, so its
  // contribution box can be edited.
  doc.Datos().ApartadoJ.octetos[0] = marco::kSujetoDeclarante;
  ASSERT_EQ(wxClassInfo::FindClass("SIM004"), ClasePaginaSIM004());
  ASSERT_EQ(doc.MostrarPagina(ClasePaginaSIM004(), 0, 0), 1);
  auto* vista = dynamic_cast<SIM004*>(doc.BuscarVista(ClasePaginaSIM004()));
  ASSERT_NE(vista, nullptr);
  auto* marco = dynamic_cast<wxFrame*>(vista->GetFrame());
  ASSERT_NE(marco, nullptr);
  marco->SetClientSize(1100, 1500);
  marco->Move(0, 0);
  Esperar();
  EXPECT_EQ(vista->NumeroCampos(), kCasillasSIM004);

  // The participant's contribution of the first row of the first kind, typed and left with Tab.
  vista->IrACampo(11 - 1);
  Esperar();
  ASSERT_EQ(vista->DameCampoActivo(), 11 - 1);
  marco::CEditEx* edit = vista->DameEditActivo();
  ASSERT_NE(edit, nullptr);
  for (char c : std::string("40000")) edit->AlCaracter(static_cast<unsigned char>(c));
  // Tab leaves the field and commits the typed text.
  edit->AlCaracter(marco::kTeclaTabulador);
  Esperar();
  double guardado = 0;
  // Offset 16 of section J is box 11's store, as in TablasDeLaSeccionJ.
  std::memcpy(&guardado, doc.Datos().ApartadoJ.octetos + 16, sizeof guardado);
  EXPECT_EQ(guardado, 40000.0);
  EXPECT_TRUE(doc.IsModified());
  // `front()` is read only when the expectation fails, that is when a code exists.
  EXPECT_TRUE(guion.Codigos().empty()) << guion.Codigos().front();

  ::pruebas::Guardar(::pruebas::Dibujo(*vista), "pagina104.png");
  // Deleting the view and then waiting lets pending events run before the settings are reset.
  delete vista;
  Esperar(5);
  marco::PonerDirBase("");
  marco::PonerZoomTexto("");
}

}  // namespace

}  // namespace prueba_sim004
