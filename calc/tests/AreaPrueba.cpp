// The test fixture itself: zeroed areas, deep copies, offsets checked against the block.
#include <gtest/gtest.h>

#include <stdexcept>

#include "AreaPrueba.h"

namespace ximardol::pruebas::prueba_area_prueba {
namespace {

// A default area is all zeros and equals another default one. A copy owns its own bytes, so
// writing into the copy leaves the original at zero.
TEST(AreaPrueba, EmpiezaEnCerosYSusCopiasSonIndependientes) {
  CAreaRenta area;
  const CAreaRenta ceros;
  EXPECT_TRUE(area == ceros);
  EXPECT_EQ(DameDouble(*area, 61616), 0.0);

  CAreaRenta copia = area;
  // Offset 7144 of Resultados is offset 61616 of the whole area, so the value shows through
  // DameDouble on *copia.
  PonDouble(copia->Resultados, 7144, 3.5);
  EXPECT_TRUE(area == ceros);
  EXPECT_FALSE(copia == ceros);
  EXPECT_EQ(DameDouble(*copia, 61616), 3.5);  // the last double of the area, through the area itself
}

TEST(AreaPrueba, ValoresEnBloqueYDesplazamiento) {
  CAreaPatrimonio area;
  // The raw helpers read back what they wrote. DameTexto with width 3 returns only the first three
  // characters.
  PonByte(area->PatDatosPersonales, 126, 200);
  PonTexto(area->PatA, 0, "FINCA", 8);
  PonMiembro(area->PatResumen, 488, {1.0, 2.0, 3.0, 4.0, 5.0});
  EXPECT_EQ(DameByte(area->PatDatosPersonales, 126), 200);
  EXPECT_EQ(DameTexto(area->PatA, 0, 8), "FINCA");
  EXPECT_EQ(DameTexto(area->PatA, 0, 3), "FIN");
  EXPECT_EQ(DameMiembro(area->PatResumen, 488), (Miembros{1.0, 2.0, 3.0, 4.0, 5.0}));
}

// Each helper throws std::out_of_range when its bytes would pass the block's end: a double at 73
// or five characters at 76 of the 80-byte ApartadoE4, or a byte at 80. Five members at 1736 (40
// bytes) still fit in BaseImponible, while at 1740 they do not.
TEST(AreaPrueba, UnDesplazamientoFueraDelBloqueFallaLaPrueba) {
  CAreaRenta area;
  EXPECT_THROW(PonDouble(area->ApartadoE4, 73, 1.0), std::out_of_range);
  EXPECT_THROW(DameMiembro(area->BaseImponible, 1740), std::out_of_range);
  EXPECT_THROW(PonTexto(area->ApartadoE4, 76, "12345"), std::out_of_range);
  EXPECT_THROW(DameByte(area->ApartadoE4, 80), std::out_of_range);
  EXPECT_NO_THROW(PonMiembro(area->BaseImponible, 1736, {}));
}

}  // namespace
}  // namespace ximardol::pruebas::prueba_area_prueba
