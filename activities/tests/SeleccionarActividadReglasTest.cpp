#include <gtest/gtest.h>

#include <array>

#include "ModulosPrueba.h"
#include "activities/SeleccionActividad.h"
#include "activities/SeleccionarActividadReglas.h"

namespace actividades::pruebas::prueba_seleccionar_actividad_reglas {
namespace {

std::vector<std::string> Sectores(const CSeleccionarActividadReglas& r) {
  std::vector<std::string> s;
  for (const SEntradaActividad& e : r.Actividades()) s.push_back(e.sector);
  return s;
}

using SeleccionarActividadReglas = CPruebaModulos;

TEST_F(SeleccionarActividadReglas, EpigrafeInicialEligeLaActividadYSuEpigrafe) {
  CCargaModulos& carga = Carga(3);
  carga.PonerEpigrafeInicial("659.4");
  CSeleccionarActividadReglas r(carga, 0);
  r.Iniciar();
  EXPECT_EQ(Sectores(r), (std::vector<std::string>{"659.1", "659.4"}));
  ASSERT_EQ(r.Fila(), 1);
  EXPECT_EQ(r.Epigrafes(), (std::vector<std::string>{"659.2", "659.4"}));
  EXPECT_EQ(r.FilaEpigrafe(), 1);
  EXPECT_TRUE(r.ConsultaHabilitada());
  EXPECT_EQ(r.TemaAyuda(), 583);

  CDatosMod d;
  r.Aceptar(d);
  ASSERT_NE(d.iae, nullptr);
  EXPECT_STREQ(d.iae->epigrafe, "659.4");
  EXPECT_EQ(d.DameNumeroModulos(kTipoIrpf), 2);
}

TEST_F(SeleccionarActividadReglas, ActividadInicialOPrimeraFila) {
  CSeleccionarActividadReglas conId(Carga(0), 10);
  conId.Iniciar();
  EXPECT_EQ(conId.Actividades()[static_cast<std::size_t>(conId.Fila())].id, 10);
  EXPECT_EQ(conId.Descripcion(), "Descripci\xF3n larga de la actividad uno");

  CCargaModulos& carga = Carga(0);
  carga.PonerEpigrafeInicial("999.9");  // matches nothing: the first row
  CSeleccionarActividadReglas sinCoincidencia(carga, 0);
  sinCoincidencia.Iniciar();
  EXPECT_EQ(sinCoincidencia.Fila(), 0);
  // An activity without epigraphs or long description shows none.
  EXPECT_TRUE(sinCoincidencia.Epigrafes().empty());
  EXPECT_EQ(sinCoincidencia.Descripcion(), "");
}

TEST_F(SeleccionarActividadReglas, LaListaQueTomaElFocoReordenaAmbasYConservaLaActividad) {
  CSeleccionarActividadReglas r(Carga(0), 0);
  r.Iniciar();
  EXPECT_EQ(Sectores(r), (std::vector<std::string>{"011.1", "501.3", "659.1", "659.4"}));
  r.ElegirFila(kIdListaSector, 2);  // the Sector list has the focus: no re-sorting
  EXPECT_EQ(r.Fila(), 2);
  r.EnfocarLista(kIdListaActividad);
  r.ElegirFila(kIdListaActividad, 2);  // "COMERCIO DE PRUEBA UNO" in sector order
  // Now by description: AGRARIA, ALBAÑILERIA, COMERCIO ... DOS, COMERCIO ... UNO.
  EXPECT_EQ(Sectores(r), (std::vector<std::string>{"011.1", "501.3", "659.4", "659.1"}));
  EXPECT_EQ(r.Actividades()[static_cast<std::size_t>(r.Fila())].id, 10);
  r.ElegirFila(kIdListaActividad, 2);  // a second choice in the same list keeps the order
  EXPECT_EQ(r.Actividades()[static_cast<std::size_t>(r.Fila())].id, 20);
}

TEST_F(SeleccionarActividadReglas, ConsultaSegunLaClase) {
  struct SCaso {
    int clase;
    EConsulta consulta;
  };
  for (const SCaso c : {SCaso{3, EConsulta::Irpf}, SCaso{1, EConsulta::Iva}, SCaso{2, EConsulta::Actividad},
                        SCaso{5, EConsulta::Ninguna}}) {
    CSeleccionarActividadReglas r(Carga(c.clase), 0);
    r.Iniciar();
    CDatosMod d;
    EXPECT_EQ(r.Consultar(d), c.consulta) << c.clase;
    EXPECT_EQ(r.ConsultaHabilitada(), c.consulta != EConsulta::Ninguna) << c.clase;
  }
  CSeleccionarActividadReglas clave(Carga(5), 0);
  EXPECT_TRUE(clave.EsSeleccionDeClave());
  EXPECT_EQ(clave.TemaAyuda(), 621);
}

TEST_F(SeleccionarActividadReglas, SinActividadesAceptarNoTocaLosDatos) {
  CSeleccionarActividadReglas r(Carga(7), 0);
  r.Iniciar();
  EXPECT_EQ(r.Fila(), -1);
  CDatosMod d;
  d.iae = std::make_unique<CDatosIae>();
  r.Aceptar(d);
  EXPECT_NE(d.iae, nullptr);
  // The window says why the list is empty instead of showing nothing.
  EXPECT_EQ(r.Aviso(), kMensajeSinActividades);
  EXPECT_FALSE(r.Descripcion().empty());
  CSeleccionarActividadReglas conActividades(Carga(3), 0);
  conActividades.Iniciar();
  EXPECT_EQ(conActividades.Aviso(), "");
}

// The module tables ship without activities (docs/MODULOS.md), yet every figure of an agricultural activity comes
// with the program: the sector selection offers the seven keys the program has, each named by the product groups
// it opens on the page and described by what each group holds, on the row's key; the choice gives that key, with no
// activity number, and the row takes it. Another kind keeps saying why its list is empty (MODU001), and a catalogue
// that offers agricultural activities is listed as it stands.
TEST_F(SeleccionarActividadReglas, SinActividadesAgrariasOfreceLasClavesDelPrograma) {
  // The Catalan twins of the catalogue, as the build ships them: no row.
  CrearTabla("IAEMOD_C", FuenteModulos("IAEMOD"));
  CrearTabla("EPIMOD_C", FuenteModulos("EPIMOD"));
  CCargaModulos& carga = Carga(5);
  carga.PonerTablas(TablasIdioma('c'));
  carga.PonerEpigrafeInicial("6");
  CSeleccionarActividadReglas r(carga, 0);
  r.Iniciar();
  EXPECT_TRUE(r.SectoresDelPrograma());
  EXPECT_EQ(Sectores(r), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(r.Aviso(), "") << "the keys are offered: nothing to explain";
  ASSERT_EQ(r.Fila(), 5) << "the row's key is the one chosen";
  EXPECT_EQ(r.Actividades()[0].descripcion, "Grupos de productos: 1, 3, 4, 6, 7, 8, 9, 10, 12, 13");
  EXPECT_EQ(r.Actividades()[5].descripcion, "Grupos de productos: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12");
  EXPECT_EQ(r.Actividades()[6].descripcion, "Grupos de productos: 2, 5");
  EXPECT_TRUE(r.Descripcion().starts_with("1. Ganado porcino de carne y avicultura.\n2. Actividades forestales "))
      << r.Descripcion();
  EXPECT_TRUE(r.Epigrafes().empty());
  // The other list taking the focus sorts nothing: there is no catalogue to read again.
  r.EnfocarLista(kIdListaActividad);
  r.ElegirFila(kIdListaActividad, 2);
  EXPECT_EQ(Sectores(r), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
  ASSERT_EQ(r.Fila(), 2);
  EXPECT_EQ(r.Descripcion(),
            "12. Ganado bovino de leche, ovino de carne y caprino de carne y servicios de cr\xED" "a, guarde y engorde "
            "de aves.\n13. Otros trabajos y servicios accesorios realizados por agricultores y ganaderos y servicios de "
            "cr\xED" "a, guarda y engorde de ganado, excepto aves.");
  CDatosMod d;
  r.Aceptar(d);
  ASSERT_NE(d.iae, nullptr);
  EXPECT_STREQ(d.iae->cod_sector, "3");
  EXPECT_EQ(d.iae->id_iae, 0);
  EXPECT_FALSE(d.TieneModulos(kTipoIrpf));
  std::array<unsigned char, kLargoFilaAgraria> fila{};
  fila[500] = 9;
  ASSERT_EQ(EscribirSectorElegido(fila, d), kSeleccionEscrita);
  EXPECT_EQ(fila[0], '3');
  EXPECT_EQ(fila[500], 9) << "a row without a key keeps what it holds";

  // No key yet: the first one.
  carga.PonerEpigrafeInicial("");
  CSeleccionarActividadReglas sinClave(carga, 0);
  sinClave.Iniciar();
  EXPECT_EQ(sinClave.Fila(), 0);

  // The heading selection of page 5 has nothing of the program to offer: it says why.
  CCargaModulos& epigrafes = Carga(3);
  epigrafes.PonerTablas(TablasIdioma('c'));
  CSeleccionarActividadReglas modulos(epigrafes, 0);
  modulos.Iniciar();
  EXPECT_FALSE(modulos.SectoresDelPrograma());
  EXPECT_TRUE(modulos.Actividades().empty());
  EXPECT_EQ(modulos.Aviso(), kMensajeSinActividades);

  // A catalogue with an agricultural activity lists it, not the program's keys.
  CCargaModulos& catalogo = Carga(5);
  catalogo.PonerTablas(TablasIdioma('e'));
  CSeleccionarActividadReglas conCatalogo(catalogo, 0);
  conCatalogo.Iniciar();
  EXPECT_FALSE(conCatalogo.SectoresDelPrograma());
  EXPECT_EQ(Sectores(conCatalogo), (std::vector<std::string>{"011.1"}));
}

TEST(FilasModulos, ImportesDeLaLista) {
  struct SCaso {
    double valor;
    const char* texto;
    const char* alineado;
  };
  const SCaso casos[] = {
      {1500, "1.500", "        1.500   "},
      {1234.56, "1.234,56", "       1.234,56"},
      {1234.5, "1.234,5", "        1.234,5"},
      {0, "", "               "},
      {-2500000, "-2.500.000", "  -2.500.000   "},
      {0.5, "0,5", "            0,5"},
  };
  for (const SCaso& c : casos) {
    double v = c.valor;
    const std::string texto = TextoImporteModulo(v);
    EXPECT_EQ(texto, c.texto) << c.valor;
    EXPECT_EQ(AlinearImporteModulo(texto), std::string(c.alineado).substr(std::string(c.alineado).size() - 15))
        << c.valor;
  }
  double grande = 1e13;
  bool desbordado = false;
  EXPECT_EQ(TextoImporteModulo(grande, &desbordado), "0");
  EXPECT_EQ(grande, 0.0);
  EXPECT_TRUE(desbordado);
}

TEST(FilasModulos, FilaDeCincuentaYCincoColumnas) {
  CModulo m;
  m.importe = 1500;
  std::snprintf(m.des_corta, sizeof m.des_corta, "%s", "PERSONAL ASALARIADO");
  std::snprintf(m.uni_corta, sizeof m.uni_corta, "%s", "PERSONA");
  const std::string fila = FilaModulo(1, m);
  ASSERT_EQ(fila.size(), 55u);
  EXPECT_EQ(fila.substr(0, 3), " 1 ");
  EXPECT_EQ(fila.substr(3, 25), "      PERSONAL ASALARIADO");
  EXPECT_EQ(fila.substr(29, 10), "   PERSONA");
  EXPECT_EQ(fila.substr(40), "       1.500   ");
  m.importe = 0;
  EXPECT_EQ(FilaModulo(2, m).substr(40), std::string(15, ' '));
}

TEST(FilasModulos, SeparadoresDeMiles) {
  struct SCaso {
    const char* antes;
    int grupos;
    bool bien;
    const char* despues;
  };
  const SCaso casos[] = {
      {"1500000   ", 3, true, " 1.500.000"},
      {"   1500000", 3, true, " 1.500.000"},
      {"1500000   ", 1, true, "  1500.000"},
      {"-2000     ", 3, true, "    -2.000"},
      {"999       ", 3, true, "       999"},
      {"          ", 3, true, "          "},
      {"12a4      ", 3, false, "12a4      "},
      {"1500000", 3, false, "1500000"},  // no room for the points
  };
  for (const SCaso& c : casos) {
    std::string t = c.antes;
    EXPECT_EQ(PonerSeparadoresMiles(t, c.grupos), c.bien) << c.antes;
    EXPECT_EQ(t, c.despues) << c.antes;
  }
}

}  // namespace
}  // namespace actividades::pruebas::prueba_seleccionar_actividad_reglas
