/*
 * Checks the rules for activity information without any window: which variant an activity code
 * gets, reading and writing the activity and agrarian records while leaving padding alone, the
 * checks run when focus leaves a box, and the checks run on OK. Each rules object is built over a
 * struct the caller keeps, so the calls change fields directly between checks and see the rules'
 * corrections, such as a field reset to 0, in that same struct. Each check's result is read
 * through its message code, the box to refocus (foco) and Hay(), which is false when there is
 * nothing to report.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "activities/InfoActividadReglas.h"

namespace actividades::prueba_info_actividad_reglas {
namespace {

// Codes 173 and 178 give B, 143 gives D, 174 gives C, and 20 falls to A.
TEST(InfoActividad, VariantePorActividad) {
  EXPECT_EQ(VarianteInfoActividad(173), EVarianteInfo::B);
  EXPECT_EQ(VarianteInfoActividad(178), EVarianteInfo::B);
  EXPECT_EQ(VarianteInfoActividad(143), EVarianteInfo::D);
  EXPECT_EQ(VarianteInfoActividad(174), EVarianteInfo::C);
  EXPECT_EQ(VarianteInfoActividad(20), EVarianteInfo::A);
}

TEST(InfoActividad, LeerYEscribirConservanLosOchentaYOchoBytes) {
  std::array<unsigned char, kLargoInfoActividad> bytes{};
  // Each byte holds i*7 modulo 256, so every field reads a known value; marca1 must read byte 80,
  // which holds 560 mod 256 = 48.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7);
  const double pct = 25.5;
  std::memcpy(bytes.data(), &pct, sizeof pct);
  // The NIF is 16 bytes at offset 8, padded with NULs, so it reads back as "B12345678".
  std::memcpy(bytes.data() + 8, "B12345678\0\0\0\0\0\0", 16);
  const SDatosInfoActividad d = LeerInfoActividad(bytes);
  EXPECT_EQ(d.porcentaje, 25.5);
  EXPECT_STREQ(d.nif, "B12345678");
  EXPECT_EQ(d.marca1, static_cast<unsigned char>(80 * 7));
  std::array<unsigned char, kLargoInfoActividad> vuelta = bytes;
  EscribirInfoActividad(d, vuelta);
  // Padding aside, every field goes back as it came.
  for (const std::size_t i : {0u, 8u, 24u, 32u, 40u, 41u, 42u, 48u, 56u, 64u, 72u, 80u, 81u}) {
    EXPECT_EQ(vuelta[i], bytes[i]) << i;
  }
}

TEST(InfoActividad, ChequeosAlSalirDeUnaCaja) {
  SDatosInfoActividad d;
  CInfoActividadReglas r(EVarianteInfo::A, d);
  d.porcentaje = 100;
  // 100 is refused with 100R072 while 99.99 passes; 181 days gives 100M002 and resets days to 0,
  // but 180 passes.
  EXPECT_EQ(r.AlSalir(kIdPorcentaje).codigo, "100R072");
  d.porcentaje = 99.99;
  EXPECT_FALSE(r.AlSalir(kIdPorcentaje).Hay());
  d.dias = 180;
  EXPECT_FALSE(r.AlSalir(kIdDias).Hay());
  d.dias = 181;
  EXPECT_EQ(r.AlSalir(kIdDias).codigo, "100M002");
  EXPECT_EQ(d.dias, 0.0);
  d.anio = 2000;
  // Year 2000 gives CVANO1 and is kept; AnioCompleto turns "99" into 1999, and 1998 with 30 days
  // gives 100M003 and clears the year.
  EXPECT_EQ(r.AlSalir(kIdAnio).codigo, "CVANO1");
  EXPECT_EQ(d.anio, 2000.0);  // kept, the focus goes back
  EXPECT_EQ(CInfoActividadReglas::AnioCompleto("99"), 1999.0);
  d.anio = 1998;
  d.dias = 30;
  EXPECT_EQ(r.AlSalir(kIdAnio).codigo, "100M003");
  EXPECT_EQ(d.anio, 0.0);
  d.municipio = 4;
  EXPECT_EQ(r.AlSalir(kIdMunicipio).codigo, "100R020");
  EXPECT_EQ(d.municipio, 0.0);

  SDatosInfoActividad e;
  CInfoActividadReglas variD(EVarianteInfo::D, e);
  e.municipio = 4;
  // Variant A refuses municipality 4 with 100R020 and clears it, while D accepts 4 and refuses 6
  // with 100R021.
  EXPECT_FALSE(variD.AlSalir(kIdMunicipio).Hay());
  e.municipio = 6;
  EXPECT_EQ(variD.AlSalir(kIdMunicipio).codigo, "100R021");
}

TEST(InfoActividad, CargaSoloConUnVehiculoYOkExigeLosDatos) {
  SDatosInfoActividad d;
  CInfoActividadReglas r(EVarianteInfo::A, d);
  d.local = 1;
  d.municipio = 2;
  d.vehiculos = 2;
  d.carga = 1;
  // Two vehicles disable the load box and set load to 255; with one vehicle it is enabled, and OK
  // asks for the load with 100M001 until it is 0.
  EXPECT_FALSE(r.CargaHabilitada());
  EXPECT_EQ(d.carga, 255);
  d.vehiculos = 1;
  EXPECT_TRUE(r.CargaHabilitada());
  EXPECT_EQ(r.ComprobarDatos().codigo, "100M001");  // one vehicle, load not answered
  d.carga = 0;
  EXPECT_FALSE(r.ComprobarDatos().Hay());
  d.porcentaje = 50;
  // A 50 percentage without a NIF gives 100M009 and sends focus to the NIF box; after the
  // percentage drops to 0, AlCambiarPorcentaje clears the NIF.
  EXPECT_EQ(r.ComprobarDatos().codigo, "100M009");
  EXPECT_EQ(r.ComprobarDatos().foco, kIdNif);
  d.porcentaje = 0;
  std::memcpy(d.nif, "B1", 3);
  r.AlCambiarPorcentaje();
  EXPECT_STREQ(d.nif, "");

  SDatosInfoActividad b;
  // Empty data give 100M008 in variant B, and in C focus goes to the municipality box.
  EXPECT_EQ(CInfoActividadReglas(EVarianteInfo::B, b).ComprobarDatos().codigo, "100M008");
  SDatosInfoActividad c;
  EXPECT_EQ(CInfoActividadReglas(EVarianteInfo::C, c).ComprobarDatos().foco, kIdMunicipio);
}

TEST(InfoActividadAgraria, CajasPorTipoNifYPiensos) {
  struct SCaso {
    char tipo;
    bool medios, piensos, pregunta;
  };
  // Only type '1' enables the outside-means box; '1', '2' and '5' enable the feed box, and only
  // '1' and '5' ask about it.
  for (const SCaso c : {SCaso{'1', true, true, true}, SCaso{'2', false, true, false}, SCaso{'5', false, true, true},
                        SCaso{'3', false, false, false}, SCaso{'4', false, false, false},
                        SCaso{'6', false, false, false}, SCaso{'7', false, false, false}}) {
    SCOPED_TRACE(c.tipo);
    SDatosInfoActividadAgraria d;
    d.piensos = 1;
    CInfoAgrariaReglas r(c.tipo, d);
    EXPECT_EQ(r.MediosAjenosHabilitado(), c.medios);
    EXPECT_EQ(r.PiensosHabilitado(), c.piensos);
    EXPECT_EQ(r.PreguntarPiensos(), c.pregunta);
  }
  SDatosInfoActividadAgraria d;
  CInfoAgrariaReglas r('1', d);
  std::memcpy(d.nif, "B12345678", 9);
  // Without a percentage there is no entity, so ActualizarNif returns false and clears the NIF; a
  // NIF starting with a space still gives 100M009.
  EXPECT_FALSE(r.ActualizarNif());  // no percentage: no entity
  EXPECT_EQ(d.nif[0], '\0');
  d.porcentaje = 10;
  EXPECT_TRUE(r.ActualizarNif());
  EXPECT_EQ(r.ComprobarDatos().codigo, "100M009");
  d.nif[0] = ' ';
  EXPECT_EQ(r.ComprobarDatos().codigo, "100M009");
  std::memcpy(d.nif, "B12345678", 9);
  EXPECT_FALSE(r.ComprobarDatos().Hay());
}

TEST(InfoActividadAgraria, LeerYEscribirLosCuarentaBytes) {
  std::array<unsigned char, kLargoInfoAgraria> bytes{};
  // Each byte holds i*5+1, so nif[8] reads byte 16 (81) and piensos reads byte 19 (96).
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 5 + 1);
  const double pct = 12.5;
  std::memcpy(bytes.data(), &pct, sizeof pct);
  const SDatosInfoActividadAgraria d = LeerInfoAgraria(bytes);
  EXPECT_EQ(d.porcentaje, 12.5);
  EXPECT_EQ(d.nif[8], static_cast<char>(16 * 5 + 1));
  EXPECT_EQ(d.piensos, 19 * 5 + 1);
  std::array<unsigned char, kLargoInfoAgraria> vuelta{};
  // Filled with 0xEE so bytes the writer skips stay visible; bytes 20 to 23 are padding and must
  // not be written.
  vuelta.fill(0xEE);
  EscribirInfoAgraria(d, vuelta);
  for (std::size_t i = 0; i < 33; ++i) {
    if (i >= 20 && i < 24) continue;  // padding
    EXPECT_EQ(vuelta[i], bytes[i]) << i;
  }
  EXPECT_EQ(vuelta[21], 0xEE);  // padding left alone
}

}  // namespace
}  // namespace actividades::prueba_info_actividad_reglas
