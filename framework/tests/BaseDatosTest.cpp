// The databases: extension and attempts, and the two global databases that start-up opens.
#include "framework/BaseDatos.h"

#include <gtest/gtest.h>

#include "framework/ServiciosAplicacion.h"

namespace marco::prueba_base_datos {
namespace {

TEST(BaseDatos, Extension) {
  const std::pair<const char*, const char*> casos[] = {
      {".dbf", "dbf"}, {"DBFX", "DBF"}, {"", "DBF"}, {".", "DBF"}, {".abcd", "abc"}, {"ab", "ab"},
  };
  // Each case runs a fresh database through Abrir with the given extension. The expected results
  // show three rules: a leading dot is dropped, at most three characters are kept (".abcd" gives
  // "abc"), and an empty or dot-only extension falls back to "DBF". Abrir returns 1 in every case.
  for (const auto& [dada, esperada] : casos) {
    CBaseDatos bd;
    EXPECT_EQ(bd.Abrir("/datos/", false, 1, dada), 1);
    EXPECT_EQ(bd.DameExtension(), esperada) << dada;
  }
}

TEST(BaseDatos, IntentosYCarpeta) {
  CBaseDatos bd;
  EXPECT_FALSE(bd.EsCompartida());
  EXPECT_EQ(bd.DameIntentos(), 1);
  // Five attempts are asked for here, but a database that is not shared keeps one. The folder
  // "/red" comes back with a trailing slash added.
  bd.Abrir("/red", false, 5, "DBF");
  EXPECT_EQ(bd.DameIntentos(), 1);  // a database that is not shared gets one attempt
  EXPECT_EQ(bd.DameDirectorio(), "/red/");
  bd.Abrir("/red/", true, 3, "DBF");
  EXPECT_TRUE(bd.EsCompartida());
  EXPECT_EQ(bd.DameIntentos(), 3);
  EXPECT_EQ(bd.DameDirectorio(), "/red/");
  // A shared database asked for zero attempts still gets one. An empty folder stays empty and gets
  // no slash.
  bd.Abrir("", true, 0, "DBF");
  EXPECT_EQ(bd.DameIntentos(), 1);
  EXPECT_EQ(bd.DameDirectorio(), "");
}

TEST(BaseDatos, LasDosDelProgramaSeDanCuandoEstanAbiertas) {
  // Closing first means the test starts with both globals null, whatever an earlier test opened.
  CerrarBasesDatos();
  EXPECT_EQ(DameBaseDatosRed(), nullptr);
  EXPECT_EQ(DameBaseDatosLocal(), nullptr);
  EXPECT_EQ(AbrirBasesDatos("/usuario/declaraciones", "/programa/datos/"), 1);
  ASSERT_NE(DameBaseDatosRed(), nullptr);
  ASSERT_NE(DameBaseDatosLocal(), nullptr);
  // The network database handed out is the same object that BaseDatosRedPrograma returns. It is
  // shared with three attempts, and its folder gains a slash. The local one is not shared, has one
  // attempt and uses "DBF".
  EXPECT_EQ(DameBaseDatosRed(), &BaseDatosRedPrograma());
  EXPECT_TRUE(DameBaseDatosRed()->EsCompartida());
  EXPECT_EQ(DameBaseDatosRed()->DameIntentos(), 3);
  EXPECT_EQ(DameBaseDatosRed()->DameDirectorio(), "/usuario/declaraciones/");
  EXPECT_FALSE(DameBaseDatosLocal()->EsCompartida());
  EXPECT_EQ(DameBaseDatosLocal()->DameIntentos(), 1);
  EXPECT_EQ(DameBaseDatosLocal()->DameExtension(), "DBF");
  CerrarBasesDatos();
  EXPECT_EQ(DameBaseDatosLocal(), nullptr);
}

TEST(ServiciosAplicacion, IdiomaV) {
  // This expects the default "e", so it assumes no earlier test in the process has set the
  // language. Setting an empty string returns it to "e".
  EXPECT_EQ(IdiomaV(), "e");
  PonerIdiomaV("c");
  EXPECT_EQ(LetraIdiomaV(), 'c');
  PonerIdiomaV("");
  EXPECT_EQ(IdiomaV(), "e");
}

}  // namespace
}  // namespace marco::prueba_base_datos
