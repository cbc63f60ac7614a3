// The declarations the benchmarks store are what the program stores: each opened by the program's income-tax
// document as the index opens it and closed untouched asks nothing, and its row is left as it was. A declaration
// whose figures only the library computed (no payment ways, no reference numbers) asks: the check sees the
// difference.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AlmacenBanco.h"
#include "framework/BaseDatos.h"
#include "framework/MensajeGuion.h"
#include "recalculo/Recalculo.h"
#include "shell/AlmacenDeclaraciones.h"

namespace banco::prueba_almacen_banco {
namespace {

namespace fs = std::filesystem;

// An empty store of the program's tables in a folder of its own, removed at the end.
class AlmacenBanco : public ::testing::Test {
 protected:
  void SetUp() override {
    m_red = fs::temp_directory_path() / "almacen_banco";
    fs::remove_all(m_red);
    fs::create_directories(m_red);
    for (const char* tabla : {"DatosDec.DBF", "Corregix.DBF"}) {
      ASSERT_TRUE(fs::copy_file(CarpetaDatosPrograma() / "red" / tabla, m_red / tabla)) << tabla;
    }
  }
  void TearDown() override {
    marco::CerrarBasesDatos();
    std::error_code ec;
    fs::remove_all(m_red, ec);
  }

  // Rows written as an exchange file's import writes them (nothing of the program's save).
  void Escribir(const std::vector<shell::SDeclaracionAlmacen>& declaraciones) {
    marco::CBaseDatos base;
    ASSERT_NE(base.Abrir(m_red.string(), true, 1, "DBF"), 0);
    ASSERT_EQ(shell::CAlmacenDeclaraciones(&base).Guardar(declaraciones, {}), shell::EResultadoAlmacen::Hecho);
  }

  struct SApertura {
    bool cambiada = true;               // the document took it for changed once opened
    std::vector<std::string> preguntas;  // what closing it asked
    bool filaIgual = false;             // its row after closing is the row before opening
  };

  // The declaration opened by the program's document and closed untouched.
  SApertura AbrirYCerrar(const std::string& clave) {
    SApertura a;
    const shell::CAlmacenDeclaraciones almacen(marco::DameBaseDatosRed());
    shell::SDeclaracionAlmacen antes, despues;
    EXPECT_EQ(almacen.Cargar(clave, antes), shell::EResultadoAlmacen::Hecho) << clave;
    CDocumentoSinPaginas documento;
    EXPECT_EQ(documento.NuevaDeclaracion(clave, 0, 0), 1) << clave;
    a.cambiada = documento.IsModified();
    documento.OnCerrar();
    a.preguntas = documento.preguntas;
    EXPECT_EQ(almacen.Cargar(clave, despues), shell::EResultadoAlmacen::Hecho) << clave;
    a.filaIgual = antes.datos == despues.datos && antes.tipodec == despues.tipodec;
    return a;
  }

  void AbrirBases() {
    ASSERT_EQ(marco::AbrirBasesDatos(m_red.string(), (CarpetaDatosPrograma() / "local").string()), 1);
  }

  fs::path m_red;
};

// Every benchmark's stored declaration, in each way a benchmark stores it: the full store filled by LlenarAlmacen
// (the start, the opening from the index, the busy store), and the rows ComoLasGuardaElPrograma gives written as an
// import writes them (the opening in this process, the import and export of 50).
TEST_F(AlmacenBanco, CadaDeclaracionAbiertaYCerradaSinTocarNoPreguntaNiCambia) {
  std::vector<shell::SDeclaracionAlmacen> llenas = DeclaracionesAlmacenLleno();
  ASSERT_EQ(llenas.size(), static_cast<std::size_t>(kDeclaracionesAlmacenLleno));
  const std::vector<shell::SDeclaracionAlmacen> familia =
      ComoLasGuardaElPrograma({DeclaracionFamiliaD100(llenas.back().clave)});
  ASSERT_EQ(familia.size(), 1u);
  llenas.back() = familia.front();
  Escribir(llenas);
  AbrirBases();
  marco::CGuionMensajes guion;
  for (const shell::SDeclaracionAlmacen& d : llenas) {
    SCOPED_TRACE(d.clave);
    const SApertura a = AbrirYCerrar(d.clave);
    EXPECT_FALSE(a.cambiada);
    EXPECT_TRUE(a.preguntas.empty());
    EXPECT_TRUE(a.filaIgual);
  }
  EXPECT_TRUE(guion.Codigos().empty());
  marco::CerrarBasesDatos();

  // The store of the benchmarks that start the program, its last row the family's as its entries leave it.
  ASSERT_TRUE(fs::remove(m_red / "DatosDec.DBF"));
  ASSERT_TRUE(fs::copy_file(CarpetaDatosPrograma() / "red" / "DatosDec.DBF", m_red / "DatosDec.DBF"));
  llenas.back() = DeclaracionFamiliaD100(llenas.back().clave);
  ASSERT_TRUE(LlenarAlmacen(m_red, llenas));
  AbrirBases();
  for (const shell::SDeclaracionAlmacen& d : llenas) {
    SCOPED_TRACE(d.clave);
    const SApertura a = AbrirYCerrar(d.clave);
    EXPECT_FALSE(a.cambiada);
    EXPECT_TRUE(a.preguntas.empty());
    EXPECT_TRUE(a.filaIgual);
  }
  EXPECT_TRUE(guion.Codigos().empty());
}

// The family's declaration with the library's figures alone, as the benchmarks once stored it: the program's
// opening finds it changed (the payment page's ways) and closing it asks whether to save; "No" leaves the row.
TEST_F(AlmacenBanco, LaFamiliaConLasCifrasDeLaBibliotecaSolaPregunta) {
  shell::SDeclaracionAlmacen familia = DeclaracionFamiliaD100("FAMILIA");
  auto area = std::make_unique<DatosRenta>();
  std::memcpy(area.get(), familia.datos.data(), sizeof(DatosRenta));
  std::array<double, 5> importesPersona{};
  recalculo::RecalcularRenta(*area, importesPersona);
  familia.datos.assign(reinterpret_cast<const char*>(area.get()),
                       reinterpret_cast<const char*>(area.get()) + sizeof(DatosRenta));
  Escribir({familia});
  AbrirBases();
  marco::CGuionMensajes guion;
  const SApertura a = AbrirYCerrar(familia.clave);
  EXPECT_TRUE(a.cambiada);
  EXPECT_EQ(a.preguntas.size(), 1u);
  EXPECT_TRUE(a.filaIgual);
  EXPECT_TRUE(guion.Codigos().empty());
}

}  // namespace
}  // namespace banco::prueba_almacen_banco
