// An amount no box can show never reaches official paper: a declaration whose page 7 entity holds 1e300 (a row of an
// exchange file, which a box never takes typed) is stopped by its whole check with an error, IMPT05, on the box of the
// row's amount, where the person corrects it; the totals the calculation makes of it (box 048 and the results, which
// show ### too) come after that box. The same row with an amount that fits passes that part of the check. The check
// leaves the data area as it was, shows no message, and the simplified form of the same declaration (no page 7)
// stops on a box of its own that shows ###. The pages are the form's own classes, loaded from the built tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "CarpetaNueva.h"
#include "FicherosPrueba.h"
#include "d100/PaginasD100.h"
#include "framework/BaseDatos.h"
#include "framework/Campo.h"
#include "framework/CasillasSinCabida.h"
#include "framework/ControlesPagina.h"
#include "framework/DocumentoServicios.h"
#include "framework/Hallazgos.h"
#include "framework/ImportesArea.h"
#include "framework/MensajeGuion.h"
#include "framework/ServiciosAplicacion.h"
#include "income/FilasSecciones.h"
#include "income/Pago.h"
#include "income/RentaDoc.h"
#include "income/RentaImpre.h"
#include "income/RentaReglas.h"
#include "income/SIM001.h"
#include "income/SIM002.h"
#include "income/SIM003.h"
#include "income/SIM004.h"
#include "platform/TablaTexto.h"
#include "ximardol.h"

namespace prueba_importe_sin_cabida {
namespace {

using namespace renta;
namespace fs = std::filesystem;

// Page 7 (its place in the D-100 page list) and the box of the first entity row's amount (group A, row 0: box 8 is
// the row's tax number, 11 its amount).
constexpr int kPagina7 = 7;
constexpr int kCasillaImporteFila0 = 11;

class ImporteSinCabida : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = ::pruebas::CarpetaNueva("korvelix-sincabida");
    const std::string esquema = ::pruebas::LeerFichero(fs::path(KORVELIX_FUENTES_RED) / "Corregix.txt");
    ASSERT_FALSE(esquema.empty());
    plataforma::CFuenteTabla fuente;
    std::string error;
    ASSERT_TRUE(plataforma::LeeFuenteTabla(esquema, fuente, error)) << error;
    ASSERT_TRUE(plataforma::CreaTablaDeFuente(fuente, m_dir / "Corregix.DBF", error)) << error;
    ASSERT_EQ(marco::AbrirBasesDatos(m_dir.string(), KORVELIX_DATOS_LOCAL), 1);
    marco::PonerIdiomaV("e");
    ordinaria::ClasesPaginasD100();
    ClasesPaginasFinales();
    for (wxClassInfo* clase : {ClasePaginaSIM001(), ClasePaginaSIM002(), ClasePaginaSIM003(), ClasePaginaSIM004()}) {
      ASSERT_NE(clase, nullptr);
    }
  }
  void TearDown() override {
    marco::CerrarBasesDatos();
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }

  // A declarant filing alone whose first entity of page 7 (kind 1, option 2: the declarant) imputes `base`,
  // recalculated as a declaration is when it opens.
  static std::unique_ptr<CRentaDoc> Declaracion(int tipoDec, double base) {
    auto doc = std::make_unique<CRentaDoc>();
    doc->PonerTipoDec(static_cast<std::uint8_t>(tipoDec));
    DatosRenta& d = doc->Datos();
    std::memcpy(d.DatosFamilia.octetos + 4, "1960", 4);
    unsigned char* fila = d.ApartadoE2.octetos + kDespORD007A;
    std::memcpy(fila, "A12345674", 9);
    fila[kE2Clase] = '1';
    PonerOpcionFilaE2(fila, kE2OpcionDeclarante);
    std::memcpy(fila + 16, &base, sizeof base);
    doc->ActualizarSujetos();
    doc->Validador().PonerClave("ANA");
    doc->Calcular();
    return doc;
  }

  static std::vector<marco::SHallazgo> DeImportes(const std::vector<marco::SHallazgo>& hallazgos) {
    std::vector<marco::SHallazgo> r;
    std::copy_if(hallazgos.begin(), hallazgos.end(), std::back_inserter(r),
                 [](const marco::SHallazgo& h) { return h.codigo == marco::kMensajeImporteSinCabida; });
    return r;
  }

  fs::path m_dir;
  marco::CGuionMensajes m_guion;
};

TEST_F(ImporteSinCabida, UnImporteQueNoCabeEsUnErrorEnSuCasillaYNoCambiaNada) {
  auto doc = Declaracion(marco::kTipoDecOrdinaria, 1e300);
  // Every figure the calculation makes of it is a number, so the declaration saved so (printing saves it before its
  // check) opens again.
  EXPECT_FALSE(marco::PrimerImporteNoFinito(std::span<const unsigned char>(
                   reinterpret_cast<const unsigned char*>(&doc->Datos()), sizeof(DatosRenta)))
                   .has_value());
  const auto antes = std::make_unique<DatosRenta>(doc->Datos());
  EXPECT_EQ(doc->Validar(0), 0);
  const auto hallazgos = DeImportes(marco::LeerHallazgos(marco::DameBaseDatosRed(), "ANA"));
  ASSERT_EQ(hallazgos.size(), 1u);
  EXPECT_EQ(hallazgos.front().vista, kPagina7);
  EXPECT_EQ(hallazgos.front().numcontr, kCasillaImporteFila0);
  EXPECT_EQ(hallazgos.front().severidad, 1);
  EXPECT_TRUE(std::memcmp(antes.get(), &doc->Datos(), sizeof(DatosRenta)) == 0) << "the check changed the area";

  // The box it names is the row's amount, and shows ###.
  const int id = IdPaginaDeNombre(PaginasFormulario(marco::kTipoDecOrdinaria)[kPagina7 - 1]);
  auto campos = CrearControlesPaginaRenta(*doc, id);
  ASSERT_TRUE(campos && campos->Cargar(id, 1.0, nullptr) == 1);
  campos->Refrescar();
  const marco::CCampo* campo = campos->Campo(kCasillaImporteFila0);
  ASSERT_NE(campo, nullptr);
  EXPECT_EQ(campo->SoloLectur, 0);
  EXPECT_TRUE(marco::ValorNoCabe(*campo, marco::SEntornoCampo{marco::kSujetoDeclarante, 'e'}));
  campos.reset();

  // An amount that fits: no such finding.
  auto cabe = Declaracion(marco::kTipoDecOrdinaria, 500000.0);
  cabe->Validar(0);
  EXPECT_TRUE(DeImportes(marco::LeerHallazgos(marco::DameBaseDatosRed(), "ANA")).empty());
  EXPECT_TRUE(m_guion.Codigos().empty());
}

// The simplified form has no page 7: the amount reaches it through the totals, and the check stops on one of them.
TEST_F(ImporteSinCabida, LaSimplificadaSeDetieneEnUnaCasillaSuya) {
  auto doc = Declaracion(marco::kTipoDecSimplificada, 1e300);
  EXPECT_EQ(doc->Validar(0), 0);
  const auto hallazgos = DeImportes(marco::LeerHallazgos(marco::DameBaseDatosRed(), "ANA"));
  ASSERT_EQ(hallazgos.size(), 1u);
  const marco::SHallazgo& h = hallazgos.front();
  const auto paginas = PaginasFormulario(marco::kTipoDecSimplificada);
  ASSERT_GE(h.vista, 1);
  ASSERT_LE(h.vista, static_cast<int>(paginas.size()));
  const int id = IdPaginaDeNombre(paginas[static_cast<std::size_t>(h.vista - 1)]);
  auto campos = CrearControlesPaginaRenta(*doc, id);
  ASSERT_TRUE(campos && campos->Cargar(id, 1.0, nullptr) == 1);
  campos->Refrescar();
  const marco::CCampo* campo = campos->Campo(h.numcontr);
  ASSERT_NE(campo, nullptr);
  EXPECT_TRUE(marco::ValorNoCabe(*campo, marco::SEntornoCampo{marco::kSujetoDeclarante, 'e'}))
      << "page " << h.vista << " box " << h.numcontr + 1;
  EXPECT_TRUE(m_guion.Codigos().empty());
}

}  // namespace

}  // namespace prueba_importe_sin_cabida
