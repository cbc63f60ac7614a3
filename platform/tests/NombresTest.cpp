/*
 * Checks the name helpers that ignore ASCII case: equality, three-way ordering that returns -1, 0
 * or 1, uppercasing, and finding a file in a folder whatever the case of its name.
 */
#include "platform/Nombres.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace prueba_nombres {

using namespace plataforma;

TEST(Nombres, ComparacionSinCaso) {
  EXPECT_TRUE(IgualesSinCaso("ControlX", "CONTROLX"));
  EXPECT_FALSE(IgualesSinCaso("ControlX", "ControlXY"));
  EXPECT_EQ(ComparaSinCaso("abc", "ABD"), -1);
  EXPECT_EQ(ComparaSinCaso("ABC", "abc"), 0);
  EXPECT_EQ(ComparaSinCaso("ab", "a"), 1);
  EXPECT_EQ(MayusculasAscii("datosDec.dbf"), "DATOSDEC.DBF");
}

TEST(Nombres, BuscaFicheroSinCaso) {
  // The process id keeps this folder apart from other runs of the test going on at the same time.
  const auto carpeta = std::filesystem::temp_directory_path() / ("nombres-" + std::to_string(::getpid()));
  std::filesystem::create_directories(carpeta);
  std::ofstream(carpeta / "DatosDec.DBF") << "x";
  const auto encontrado = BuscaFicheroSinCaso(carpeta, "DATOSDEC.dbf");
  ASSERT_TRUE(encontrado.has_value());
  EXPECT_EQ(encontrado->filename(), "DatosDec.DBF");
  EXPECT_FALSE(BuscaFicheroSinCaso(carpeta, "otro.dbf").has_value());
  // A folder that does not exist gives no result rather than an error.
  EXPECT_FALSE(BuscaFicheroSinCaso(carpeta / "no-existe", "x").has_value());
  std::filesystem::remove_all(carpeta);
}

}  // namespace prueba_nombres
