// The pieces of the roads that read data, checked without a desktop: the dump of the store and the Tab walk of the
// page sources, the lines and fields of the Internet file, the result on the printed sheets, the library's figures
// in a stored declaration, the toolkit's lines of a program's output, and the name line the roads expect.
#include <gtest/gtest.h>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "ImpresoOficial.h"
#include "Korvelix.h"
#include "Paginas.h"
#include "TablaHallazgos.h"
#include "Toolkit.h"

namespace prueba_soporte {

namespace {

TEST(SoporteE2E, ElVolcadoDelAlmacenDaLasFilasVivasConSuAreaDeDatos) {
  const std::string volcado =
      "TABLA DatosDec\n"
      "CAMPO clave    C 50\n"
      "CAMPO tipodec  N 3 0\n"
      "CAMPO idioma   C 1\n"
      "CAMPO moneda   C 1\n"
      "CAMPO liqui311 C 4\n"
      "CAMPO datos    B\n"
      "ETIQUETA CLAVE clave\n"
      "FILAS\n"
      "A\\|B\\xF1|2|e|||00ff10\n"
      "*BORRADA|1|e|||00\n"
      "C|3|e|||\n";
  std::vector<e2e::SDeclaracionGuardada> filas;
  std::string error;
  ASSERT_TRUE(e2e::LeerVolcadoDatosDec(volcado, filas, error)) << error;
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0].clave, "A|B\xF1");
  EXPECT_EQ(filas[0].tipodec, 2);
  EXPECT_EQ(filas[0].datos, (std::vector<std::uint8_t>{0x00, 0xff, 0x10}));
  EXPECT_EQ(filas[0].Texto(1, 9), "\xff\x10");
  EXPECT_FALSE(filas[0].Importe(0).has_value());
  EXPECT_EQ(filas[1].clave, "C");
  EXPECT_TRUE(filas[1].datos.empty());
}

TEST(SoporteE2E, UnVolcadoQueNoEsDelAlmacenSeRechaza) {
  std::vector<e2e::SDeclaracionGuardada> filas;
  std::string error;
  EXPECT_FALSE(e2e::LeerVolcadoDatosDec("CAMPO clave C 50\nCAMPO datos B\nFILAS\nA|0g\n", filas, error));
  EXPECT_FALSE(e2e::LeerVolcadoDatosDec("CAMPO clave C 50\nFILAS\nA|B\n", filas, error));
  EXPECT_FALSE(e2e::LeerVolcadoDatosDec("nada\n", filas, error));
}

TEST(SoporteE2E, ElVolcadoDeLosHallazgosDaSusCodigosYCasillas) {
  const std::string volcado = ::pruebas::FuenteTablaHallazgos(
      "ANA   |104R002|4|   1| 1|   4\n"
      "*ANA|100V203|4|17|0|21\n"
      "LUIS|100V203|4|17||21\n");
  std::vector<e2e::SHallazgoGuardado> filas;
  std::string error;
  ASSERT_TRUE(e2e::LeerVolcadoHallazgos(volcado, filas, error)) << error;
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0].clave, "ANA");
  EXPECT_EQ(filas[0].codigo, "104R002");
  EXPECT_EQ(filas[0].vista, 1);
  EXPECT_EQ(filas[0].numcontr, 4);
  EXPECT_EQ(filas[0].severidad, 1);
  EXPECT_EQ(filas[1].severidad, 0);
  // Another table, or a number field that holds no number, is refused.
  EXPECT_FALSE(e2e::LeerVolcadoHallazgos("CAMPO clave C 50\nCAMPO datos B\nFILAS\nA|00\n", filas, error));
  EXPECT_FALSE(e2e::LeerVolcadoHallazgos(
      "CAMPO clave C 50\nCAMPO coderror C 7\nCAMPO vista N 4 0\nCAMPO severidad N 2 0\nCAMPO numcontr N 4 0\n"
      "FILAS\nA|X|1a|1|4\n",
      filas, error));
}

TEST(SoporteE2E, ElTabuladorRecorreLasCasillasEditablesPorNumero) {
  // Page 1 of D-101 opens on box 1; the NIF is box 5, four presses away (boxes 2, 3, 4 take input).
  const auto identificacion = e2e::CPaginaFuente::Leer(KORVELIX_FUENTES_PAGINAS, 101);
  ASSERT_TRUE(identificacion);
  EXPECT_EQ(identificacion->PrimeraEditable(), 1);
  EXPECT_EQ(identificacion->NumeroDe("ZDNID"), 5);
  EXPECT_EQ(identificacion->Tabulaciones(1, 5), 4);
  // Page 2 of D-101 is written like page 2 of D-100: its boxes 1 and 2 are read-only, box 3 opens the dialog.
  const auto trabajo = e2e::CPaginaFuente::Leer(KORVELIX_FUENTES_PAGINAS, 102);
  ASSERT_TRUE(trabajo);
  EXPECT_EQ(trabajo->PrimeraEditable(), 3);
  EXPECT_EQ(trabajo->Tabulaciones(3, 1), std::nullopt) << "a read-only box takes no focus";
  EXPECT_FALSE(e2e::CPaginaFuente::Leer(KORVELIX_FUENTES_PAGINAS, 999).has_value());
}

TEST(SoporteE2E, LasCasillasDeUnaPaginaTienenSuSitioEnSuLineaDeInternet) {
  // Page 1 of D-714 files the delegation code (3), its name (18), the administration code (4) and name (18), the
  // NIF (9), the name (47), two marks (1 each) and the region code (3), in that order, after six characters.
  const auto pagina = e2e::CPaginaFuente::Leer(KORVELIX_FUENTES_PAGINAS, 301);
  ASSERT_TRUE(pagina);
  struct SCaso {
    int numero;
    std::size_t inicio;
    std::size_t ancho;
  };
  for (const SCaso& c : {SCaso{3, 6, 3}, SCaso{1, 9, 18}, SCaso{4, 27, 4}, SCaso{2, 31, 18}, SCaso{6, 49, 9},
                         SCaso{7, 58, 47}, SCaso{5, 105, 1}, SCaso{34, 106, 1}, SCaso{33, 107, 3}}) {
    const auto campo = pagina->CampoInternet(c.numero);
    ASSERT_TRUE(campo) << c.numero;
    EXPECT_EQ(campo->inicio, c.inicio) << c.numero;
    EXPECT_EQ(campo->ancho, c.ancho) << c.numero;
  }
  // The fiscal year is not filed, and a page has no box 99.
  EXPECT_FALSE(pagina->CampoInternet(40).has_value());
  EXPECT_FALSE(pagina->CampoInternet(99).has_value());
}

// A line of the Internet file is found by its beginning (the model, the page and the sheet mark), the first line
// too, without its CR LF; a line not ended by CR LF is not whole. A box's field is cut from a line at its place, and
// a box not filed or a line too short gives no field.
TEST(SoporteE2E, UnaLineaDelFicheroDeInternetYElCampoDeUnaCasilla) {
  const std::string texto = "71401 28MADRID\r\n10007 A12345674\r\n10009 SIN FIN";
  EXPECT_EQ(e2e::LineaInternet(texto, "71401 "), "71401 28MADRID");
  EXPECT_EQ(e2e::LineaInternet(texto, "10007 "), "10007 A12345674");
  EXPECT_FALSE(e2e::LineaInternet(texto, "10009 ").has_value()) << "a line without its CR LF";
  EXPECT_FALSE(e2e::LineaInternet(texto, "10002 ").has_value());
  EXPECT_FALSE(e2e::LineaInternet(texto, "28MADRID").has_value()) << "only a line's beginning counts";
  const auto pagina = e2e::CPaginaFuente::Leer(KORVELIX_FUENTES_PAGINAS, 301);
  ASSERT_TRUE(pagina);
  // Page 1 of D-714: the delegation code (box 3) first, three characters wide, then its name (box 1).
  const std::string linea = "71401 28 MADRID            ";
  EXPECT_EQ(pagina->CampoEnLinea(3, linea), "28 ");
  EXPECT_EQ(pagina->CampoEnLinea(1, linea), "MADRID            ");
  EXPECT_EQ(pagina->CampoEnLinea(4, linea), "(no field)") << "the line ends before the administration's code";
  EXPECT_EQ(pagina->CampoEnLinea(40, linea), "(no field)") << "the fiscal year is not filed";
}

// The result a road expects on paper stands whole on every printed sheet of the result, and there is one.
TEST(SoporteE2E, LasHojasDelResultadoMuestranElResultado) {
  const std::string resultado = "Resultado de la declaraci\xC3\xB3n   24.600";
  EXPECT_TRUE(e2e::HojasMuestranElResultado({"Ejemplar para el interesado", resultado, resultado}, 24600.0));
  EXPECT_FALSE(e2e::HojasMuestranElResultado({"Ejemplar para el interesado", "24.600"}, 24600.0))
      << "no sheet of the result";
  EXPECT_FALSE(e2e::HojasMuestranElResultado({resultado, "Resultado de la declaraci\xC3\xB3n   124.600"}, 24600.0))
      << "a result sheet that shows another figure";
  EXPECT_FALSE(e2e::HojasMuestranElResultado({resultado}, -24600.0));
}

// The figures a road finds stored are the library's when its whole recalculation, run on the stored declaration,
// leaves the same at each place asked; a stored figure of its own, or an area that is no income-tax declaration's,
// is not.
TEST(SoporteE2E, LasCifrasGuardadasSonLasDeLaBibliotecaSoloSiSuRecalculoLasDeja) {
  namespace declaracion = e2e::declaracion;
  auto fila = e2e::SDeclaracionGuardada::Nueva("CIFRAS", 1, sizeof(DatosRenta));
  declaracion::PonerDeclarante(fila);
  declaracion::PonerSalario(fila, 3000000.0, 450000.0);
  EXPECT_FALSE(declaracion::CifrasDeLaBiblioteca(fila, {declaracion::kCuotaTrasDeducciones, declaracion::kResultado}))
      << "nothing was computed into the stored row";
  auto recalculada = declaracion::Area(fila);
  ASSERT_TRUE(recalculada);
  std::array<double, 5> importes{};
  recalculo::RecalcularRenta(*recalculada, importes);
  for (const std::size_t lugar : {declaracion::kCuotaTrasDeducciones, declaracion::kResultado}) {
    fila.PonerImporte(lugar, declaracion::ImporteDe(*recalculada, lugar));
  }
  EXPECT_NE(fila.Importe(declaracion::kResultado).value_or(0.0), 0.0);
  EXPECT_TRUE(declaracion::CifrasDeLaBiblioteca(fila, {declaracion::kCuotaTrasDeducciones, declaracion::kResultado}));
  fila.PonerImporte(declaracion::kResultado, fila.Importe(declaracion::kResultado).value_or(0.0) + 1.0);
  EXPECT_FALSE(declaracion::CifrasDeLaBiblioteca(fila, {declaracion::kResultado}));
  fila.datos.pop_back();
  EXPECT_FALSE(declaracion::CifrasDeLaBiblioteca(fila, {declaracion::kResultado})) << "an area of another size";
}

// The toolkit's warnings and criticals about the program's windows are found among the program's output; its other
// messages, the machine's set-up and the program's own lines are not.
TEST(SoporteE2E, LaSalidaDelProgramaDaLosAvisosDelToolkitSobreSusVentanas) {
  const std::string salida =
      "\n(korvelix:25080): Gtk-WARNING **: 12:06:23.170: Negative content width -5 (allocation 2, extents 4x3) while "
      "allocating gadget (node toolbar, owner GtkToolbar)\n"
      "\n(korvelix:25080): Gtk-CRITICAL **: 12:06:23.170: gtk_distribute_natural_allocation: assertion "
      "'extra_space >= 0' failed\n"
      "(korvelix:25080): dconf-WARNING **: 12:06:23.794: failed to commit changes to dconf: no bus\n"
      "(korvelix:25080): Gtk-WARNING **: 12:06:24.000: Unable to acquire the address of the accessibility bus\n"
      "(korvelix:25080): Gtk-Message: 12:06:24.100: Failed to load module \"canberra-gtk-module\"\n"
      "(korvelix:25080): GLib-GObject-CRITICAL **: 12:06:25.000: g_object_unref: assertion 'G_IS_OBJECT (object)' "
      "failed\n"
      "(korvelix:25080): Pango-WARNING **: 12:06:25.500: Invalid UTF-8 string passed to pango_layout_set_text()\n"
      "12:06:28: Debug: window wxTextCtrl@0x55f9 (\"text\") lost focus even though it didn't have it\n"
      "korvelix: Opción desconocida: --perfl=/tmp/x\n";
  const std::vector<std::string> avisos = e2e::AvisosToolkitEnSalida(salida);
  ASSERT_EQ(avisos.size(), 4u);
  EXPECT_EQ(avisos[0], "Gtk-WARNING: Negative content width -5 (allocation 2, extents 4x3) while allocating gadget "
                       "(node toolbar, owner GtkToolbar)");
  EXPECT_EQ(avisos[1], "Gtk-CRITICAL: gtk_distribute_natural_allocation: assertion 'extra_space >= 0' failed");
  EXPECT_EQ(avisos[2], "GLib-GObject-CRITICAL: g_object_unref: assertion 'G_IS_OBJECT (object)' failed");
  EXPECT_EQ(avisos[3], "Pango-WARNING: Invalid UTF-8 string passed to pango_layout_set_text()");
}

// The name line a road expects of a person: surnames first, then a comma and the name; a page's layout may split it
// with blanks and still show it.
TEST(SoporteE2E, LaLineaDelNombreVaConLosApellidosDelante) {
  EXPECT_EQ(e2e::LineaNombre("FERNANDEZ", "LOPEZ", "XOAN"), "FERNANDEZ LOPEZ, XOAN");
  EXPECT_EQ(e2e::LineaNombre("DIAZ ", "RUIZ", " ANA"), "DIAZ RUIZ, ANA");
  EXPECT_EQ(e2e::LineaNombre("GARCIA LOPEZ", "", "MARIA"), "GARCIA LOPEZ, MARIA");
  EXPECT_TRUE(e2e::MuestraLineaNombre("NIF 12345678Z  FERNANDEZ  LOPEZ,\n XOAN   1999", "FERNANDEZ LOPEZ, XOAN"));
  EXPECT_FALSE(e2e::MuestraLineaNombre("XOAN FERNANDEZ LOPEZ", "FERNANDEZ LOPEZ, XOAN"));
}

}  // namespace

}  // namespace prueba_soporte
