// One program, one name: what a person reads after printing (the notices of both taxes) names the program as its
// title bar does, in each of the four languages.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "PruebasWx.h"
#include "framework/TextosVentana.h"
#include "output/ImpresionAvisos.h"
#include "shell/Idiomas.h"

namespace prueba_nombre_programa_idiomas {

namespace {

// The toolkit's catalogs need its application, which a binary run without a display does not start: the tests
// skip there, as every window test does.
class NombreProgramaIdiomasTest : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override {
    REQUIERE_PANTALLA();
    ASSERT_TRUE(GetParam() == 'e' || shell::CargarCatalogoIdioma(GetParam(), KORVELIX_LOCALE));
  }
  void TearDown() override {
    if (::pruebas::HayPantalla()) shell::QuitarCatalogoIdioma();
  }
};

TEST_P(NombreProgramaIdiomasTest, LosAvisosDeImpresionNombranElProgramaComoSuBarraDeTitulo) {
  // The title bar's name as the main window shows it in this language.
  const wxString nombre = shell::Traduce("Korvelix");
  ASSERT_FALSE(nombre.empty());
  for (const std::vector<std::string_view>& textos :
       {salida::TextosAvisoSobreRenta(), salida::TextosAvisoSobrePatrimonio()}) {
    ASSERT_FALSE(textos.empty());
    // The first text says where the return envelope comes from: the program, by its one name.
    const wxString envoltorio = marco::TextoFijoWx(textos.front());
    EXPECT_NE(envoltorio.Find(" " + nombre + " "), wxNOT_FOUND) << GetParam() << ": " << envoltorio.utf8_string();
    for (const std::string_view texto : textos) {
      const wxString visto = marco::TextoFijoWx(texto).Upper();
      EXPECT_EQ(visto.Find("LUSKA"), wxNOT_FOUND) << GetParam() << ": " << visto.utf8_string();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, NombreProgramaIdiomasTest, ::testing::Values('e', 'c', 'g', 'v'));

}  // namespace

}  // namespace prueba_nombre_programa_idiomas
