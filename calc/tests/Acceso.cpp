// Field access by offset: named fields land on the offsets of the block map, reads and writes never leave the
// block, text fields stop at their width.
#include <gtest/gtest.h>

#include "AreaPrueba.h"
#include "ximardol/bloques/RegBaseImponible.h"
#include "ximardol/bloques/RegDatosFamilia.h"
#include "ximardol/bloques/RegIdentificacion.h"
#include "ximardol/bloques/RegPatC.h"
#include "ximardol/bloques/RegPatDatosPersonales.h"
#include "ximardol/bloques/RegPatJ.h"
#include "ximardol/bloques/RegPatResumen.h"

namespace ximardol::prueba_acceso {
namespace {

using namespace pruebas;

// The raw helpers write straight at byte offsets, and each named field must read those bytes back.
// A wrong offset in the block map fails here.
TEST(Acceso, LosCamposConNombreLeenYEscribenEnSuDesplazamiento) {
  CAreaRenta area;
  PonMiembro(area->BaseImponible, 240, {10.0, 4.0, 6.0, 0.0, 0.0});
  PonDouble(area->DatosFamilia, 520, 75000.0);
  PonByte(area->Identificacion, 2, 1);

  EXPECT_EQ(Lee(&area->BaseImponible, BaseImponible::TrabajoNeto), (ImportesMiembro{10.0, 4.0, 6.0, 0.0, 0.0}));
  EXPECT_EQ(Lee(&area->DatosFamilia, DatosFamilia::OtrasRentasReduccionTrabajo, 1), 75000.0);
  // MarcaSujeto is read by index: index 2 lands on the byte set to 1 at offset 2, while index 1
  // reads a byte still at zero.
  EXPECT_EQ(Lee(&area->Identificacion, Identificacion::MarcaSujeto, 2), 1);
  EXPECT_EQ(Lee(&area->Identificacion, Identificacion::MarcaSujeto, 1), 0);

  // The five member amounts written through GananciasNetasGrupo2 must appear, read raw, at offset
  // 1544.
  Escribe(&area->BaseImponible, BaseImponible::GananciasNetasGrupo2, ImportesMiembro{1.0, 2.0, 3.0, 4.0, 5.0});
  EXPECT_EQ(DameMiembro(area->BaseImponible, 1544), (Miembros{1.0, 2.0, 3.0, 4.0, 5.0}));
}

// Page J's five values sit 64 bytes apart from offset 56, so row 4 is at 56 + 256 = 312. Its total
// sits at 384.
TEST(Acceso, LasPaginasDelPatrimonioTienenSusFilasYTotales) {
  CAreaPatrimonio area;
  // Page J keeps its values at 56 + 64 i, page C two lists with their totals.
  PonDouble(area->PatJ, 56 + 64 * 4, 7.0);
  EXPECT_EQ(Lee(&area->PatJ, PatJ::Valores, 4), 7.0);
  Escribe(&area->PatJ, PatJ::Total, 9.0);
  EXPECT_EQ(DameDouble(area->PatJ, 384), 9.0);

  // Page C's second list starts at 1080 with a 72-byte stride, so row 11 is at 1080 + 792 = 1872.
  // The page total sits at 1960, the slot where Calculos714C2 keeps C1 + C2.
  PonDouble(area->PatC, 1080 + 72 * 11, 3.0);
  EXPECT_EQ(Lee(&area->PatC, PatC::ValoresC2, 11), 3.0);
  Escribe(&area->PatC, PatC::TotalC, 5.0);
  EXPECT_EQ(DameDouble(area->PatC, 1960), 5.0);

  // The summary slot for the debts page is at offset 160. Byte 486 of the personal data is the
  // CalculoDI flag.
  Escribe(&area->PatResumen, PatResumen::TotalPaginaDeudas, 11.0);
  EXPECT_EQ(DameDouble(area->PatResumen, 160), 11.0);
  PonByte(area->PatDatosPersonales, 486, 1);
  EXPECT_EQ(Lee(&area->PatDatosPersonales, PatDatosPersonales::CalculoDI), 1);
}

// Page J has five rows, so index 5 and an index wrapped to SIZE_MAX lie outside the column. Writes
// there change no byte, and reads give 0.0 even when bytes sit where the row would be.
TEST(Acceso, UnaFilaFueraDeLaColumnaSeLeeComoCeroYNoSeEscribe) {
  CAreaPatrimonio area;
  const CAreaPatrimonio antes = area;
  Escribe(&area->PatJ, PatJ::Valores, 5, 1.0);
  Escribe(&area->PatJ, PatJ::Valores, static_cast<std::size_t>(-1), 1.0);
  EXPECT_TRUE(area == antes);

  PonDouble(area->PatJ, 56 + 64 * 5, 8.0);  // where a sixth row would be
  EXPECT_EQ(Lee(&area->PatJ, PatJ::Valores, 5), 0.0);
}

// A double at a runtime offset of the 80-byte ApartadoE4 needs offset + 8 <= 80. At 73 nothing is
// written, and the read gives 0.0 instead of spilling into the 4.0 at the start of ApartadoE5.
TEST(Acceso, UnDesplazamientoDeTiempoDeEjecucionNoSaleDelBloque) {
  CAreaRenta area;
  const CAreaRenta antes = area;
  EscribeEn<double>(&area->ApartadoE4, 73, 1.0);   // 73 + 8 > 80
  EscribeEn<double>(&area->ApartadoE4, 1000, 1.0);
  EXPECT_TRUE(area == antes);
  PonDouble(area->ApartadoE5, 0, 4.0);             // the next block
  EXPECT_EQ(LeeEn<double>(&area->ApartadoE4, 73), 0.0);

  // 72 + 8 = 80, so this double ends exactly at the block's end and is accepted.
  EscribeEn<double>(&area->ApartadoE4, 72, 2.5);   // the last double of the block
  EXPECT_EQ(DameDouble(area->ApartadoE4, 72), 2.5);
  EXPECT_EQ(LeeEn<double>(&area->ApartadoE4, 72), 2.5);
}

// A 32-byte block with an 8-byte text at offset 4, followed directly at offset 12 by a double. Any
// spill of the text reaches the double.
struct BloqueDePrueba {
  unsigned char octetos[32];
};
inline constexpr CampoTexto<BloqueDePrueba, 8> Fecha{4};
inline constexpr CampoDouble<BloqueDePrueba> Siguiente{12};

TEST(Acceso, UnTextoSeLeeHastaSuAnchoOHastaElPrimerNul) {
  BloqueDePrueba bloque{};
  // All eight characters are filled with no NUL, so the reader must stop at the width rather than
  // run into the double's nonzero bytes.
  PonTexto(bloque, 4, "15061990");
  PonDouble(bloque, 12, 1.0);  // the bytes that follow the field are not NUL
  EXPECT_EQ(LeeTexto(&bloque, Fecha), "15061990");
  EXPECT_EQ(Lee(&bloque, Fecha).Vista(), "15061990");

  // Written with width 8, the shorter text leaves NULs after it in the field, and the read stops
  // at the first of them.
  PonTexto(bloque, 4, "1506", 8);
  EXPECT_EQ(LeeTexto(&bloque, Fecha), "1506");
}

TEST(Acceso, EscribirUnTextoLoCortaASuAnchoYRellenaElResto) {
  BloqueDePrueba bloque{};
  Escribe(&bloque, Siguiente, 2.0);
  // A 13-character text is cut to the field's 8 bytes, and the double at 12 is left as it was.
  EscribeTexto(&bloque, Fecha, "0101199912345");
  EXPECT_EQ(DameTexto(bloque, 4, 8), "01011999");
  EXPECT_EQ(DameDouble(bloque, 12), 2.0);

  // With a fill character the rest of the field is padded with it. An empty text zeroes the field,
  // checked at bytes 4 and 11, its first and last.
  EscribeTexto(&bloque, Fecha, "AB", ' ');
  EXPECT_EQ(DameTexto(bloque, 4, 8), "AB      ");
  EscribeTexto(&bloque, Fecha, "");
  EXPECT_EQ(DameByte(bloque, 4), 0);
  EXPECT_EQ(DameByte(bloque, 11), 0);
}

// Rows start at 8 with a 12-byte stride and count 2. A column 4 bytes into the row lands at 8 + 4
// = 12 for row 0 and 12 + 12 = 24 for row 1.
TEST(Acceso, LasFilasDanColumnasPorSuDesplazamientoEnLaFila) {
  static constexpr Filas<BloqueDePrueba> filas{8, 12, 2};
  static constexpr auto importe = filas.Columna<double>(4);
  EXPECT_EQ(importe.Desplazamiento(0), 12u);
  EXPECT_EQ(importe.Desplazamiento(1), 24u);
  BloqueDePrueba bloque{};
  Escribe(&bloque, importe, 1, 6.5);
  EXPECT_EQ(DameDouble(bloque, 24), 6.5);
}

}  // namespace
}  // namespace ximardol::prueba_acceso
