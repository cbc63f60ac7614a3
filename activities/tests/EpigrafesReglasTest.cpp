#include <gtest/gtest.h>

#include <map>
#include <string>

#include "activities/EpigrafesReglas.h"

namespace actividades::prueba_epigrafes_reglas {
namespace {

// Two sections of a hand-made heading list.
std::string Buscar(std::string_view seccion, std::string_view clave) {
  static const std::map<std::string, std::string> kEpigrafes = {
      {"1|6594 ", "COMERCIO MENOR DE PRENSA (EJEMPLO)"},
      {"2|841 ", "PROFESION DE EJEMPLO"},
      {"2|731 ", "731 Abogados"},
      {"3|051 ", "051 Matadores de toros"},
      {"1|6441 ",
       "644.1 Comercio al por menor de pan, pasteler\xED" "a, confiter\xED" "a y similares y de leche y productos l\xE1" "cteos"},
  };
  const auto it = kEpigrafes.find(std::string(seccion) + "|" + std::string(clave));
  return it != kEpigrafes.end() ? it->second : std::string(47, ' ');
}

TEST(Epigrafes, ElTipoDecideLosGruposYDondeSeAbre) {
  struct SCaso {
    int tipo;
    std::uint8_t guardado;
    int grupo;
    const char* seccion;
    bool artistas, profesionales, mercantil;
  };
  // Without a heading the search opens on the box's own group, whatever byte the row holds (a row never given a
  // group holds 0, which reads as the artists').
  for (const SCaso c : {SCaso{1, 0, kGrupoMercantil, "1", false, false, true},
                        SCaso{1, 1, kGrupoMercantil, "1", false, false, true},
                        SCaso{2, 0, kGrupoProfesionales, "2", true, true, false},
                        SCaso{2, 1, kGrupoProfesionales, "2", true, true, false},
                        SCaso{3, 0, kGrupoMercantil, "1", true, false, true},
                        SCaso{3, 2, kGrupoMercantil, "1", true, false, true}}) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + std::to_string(c.guardado));
    CEpigrafesReglas r(c.tipo, "", c.guardado, Buscar);
    ASSERT_TRUE(r.Iniciar());
    EXPECT_EQ(r.Grupo(), c.grupo);
    EXPECT_EQ(r.Seccion(), c.seccion);
    EXPECT_EQ(r.GrupoHabilitado(kGrupoArtistas), c.artistas);
    EXPECT_EQ(r.GrupoHabilitado(kGrupoProfesionales), c.profesionales);
    EXPECT_EQ(r.GrupoHabilitado(kGrupoMercantil), c.mercantil);
  }
  CEpigrafesReglas otro(4, "", 0, Buscar);
  EXPECT_FALSE(otro.Iniciar());
  EXPECT_EQ(otro.Seccion(), "");
}

// With a heading the search opens on the group that lists it: the one it was chosen in, or, when the row's group
// byte names another (a byte never written reads as the artists'), the kind's other group.
TEST(Epigrafes, ConEpigrafeSeAbreEnElGrupoQueLoTiene) {
  struct SCaso {
    int tipo;
    const char* codigo;
    std::uint8_t guardado;
    int grupo;
  };
  for (const SCaso c : {SCaso{2, "731", 1, kGrupoProfesionales}, SCaso{2, "731", 0, kGrupoProfesionales},
                        SCaso{2, "051", 0, kGrupoArtistas}, SCaso{2, "051", 1, kGrupoArtistas},
                        SCaso{3, "051", 0, kGrupoArtistas}, SCaso{3, "659.4", 0, kGrupoMercantil},
                        SCaso{3, "659.4", 2, kGrupoMercantil}, SCaso{2, "999", 0, kGrupoArtistas},
                        SCaso{3, "999", 7, kGrupoMercantil}}) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + c.codigo + " " + std::to_string(c.guardado));
    CEpigrafesReglas r(c.tipo, c.codigo, c.guardado, Buscar);
    ASSERT_TRUE(r.Iniciar());
    EXPECT_EQ(r.Grupo(), c.grupo);
  }
  // The professional's heading found in the professionals' group the search opens on, and taken.
  CEpigrafesReglas abogado(2, "", 0, Buscar);
  ASSERT_TRUE(abogado.Iniciar());
  EXPECT_EQ(abogado.Buscar("731"), "");
  EXPECT_EQ(abogado.CodigoDevuelto(), "731");
  EXPECT_EQ(abogado.GrupoDevuelto(), kGrupoProfesionales);
}

// A heading's description is whole, however long: the one the search finds, the one taken from the list and the
// one the box's heading shows when the search opens.
TEST(Epigrafes, LaDescripcionEsEntera) {
  const std::string entera =
      "644.1 Comercio al por menor de pan, pasteler\xED" "a, confiter\xED" "a y similares y de leche y productos l\xE1" "cteos";
  CEpigrafesReglas r(1, "", 2, Buscar);
  ASSERT_TRUE(r.Iniciar());
  EXPECT_EQ(r.Buscar("644.1"), "");
  EXPECT_EQ(r.Descripcion(), entera);
  r.ElegirDeLista("6441", entera);
  EXPECT_EQ(r.Descripcion(), entera);
  CEpigrafesReglas guardado(1, "644.1", 2, Buscar);
  ASSERT_TRUE(guardado.Iniciar());
  EXPECT_EQ(guardado.Descripcion(), entera);
}

TEST(Epigrafes, BuscarSinPuntoYDevolverConPunto) {
  CEpigrafesReglas r(1, "659.4", 2, Buscar);
  ASSERT_TRUE(r.Iniciar());
  EXPECT_EQ(r.Codigo(), "6594");
  EXPECT_EQ(r.Descripcion(), "COMERCIO MENOR DE PRENSA (EJEMPLO)");
  EXPECT_EQ(CEpigrafesReglas::FiltrarBusqueda("6a5x9.4"), "659.4");
  EXPECT_FALSE(CEpigrafesReglas::BusquedaHabilitada(CEpigrafesReglas::FiltrarBusqueda("abc")));
  // Not in the group's section: the message, and the choice stays.
  EXPECT_EQ(r.Buscar("841"), kMensajeEpigrafeNoEncontrado);
  EXPECT_EQ(r.Codigo(), "6594");
  EXPECT_EQ(r.Buscar(""), "");
  EXPECT_EQ(r.Buscar("659.4"), "");
  EXPECT_EQ(r.CodigoDevuelto(), std::string("659.4", 5));
  EXPECT_EQ(r.GrupoDevuelto(), kGrupoMercantil);
  EXPECT_EQ(CEpigrafesReglas::PonerPunto("841"), "841");
  EXPECT_EQ(CEpigrafesReglas::QuitarPunto("841"), "841");
}

TEST(Epigrafes, OtroGrupoVaciaElEpigrafeYElMismoLoConserva) {
  CEpigrafesReglas r(2, "841", 1, Buscar);
  ASSERT_TRUE(r.Iniciar());
  EXPECT_EQ(r.Descripcion(), "PROFESION DE EJEMPLO");
  r.CambiarGrupo(kGrupoProfesionales);
  EXPECT_EQ(r.Codigo(), "841");
  r.CambiarGrupo(kGrupoMercantil);  // not offered to kind 2
  EXPECT_EQ(r.Codigo(), "841");
  r.CambiarGrupo(kGrupoArtistas);
  EXPECT_EQ(r.Codigo(), "");
  EXPECT_EQ(r.Descripcion(), "");
  EXPECT_EQ(r.Seccion(), "3");
  EXPECT_EQ(r.CodigoDevuelto(), std::string(3, '\0'));
  EXPECT_EQ(r.GrupoDevuelto(), kGrupoArtistas);
}

}  // namespace
}  // namespace actividades::prueba_epigrafes_reglas
