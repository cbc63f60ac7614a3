// The rules of printing without a device: copies, printer checks, resolution, range, the carrying of box positions
// into printer dots, the progress texts, the text services of the bar-code records and the print dialog's rules.
#include <gtest/gtest.h>

#include <memory>

#include "framework/ControlesPagina.h"
#include "output/DlgImprimirReglas.h"
#include "output/ImpreVista.h"
#include "output/ImpresionReglas.h"

namespace prueba_impresion_reglas {

using namespace salida;

namespace {

// Each row pairs a form and page with the copy types EjemplaresDePagina must return. When the
// extra copy is asked for, the same list is expected with kEjemplarInteresado in front. For
// example, D100 page 19 gives {2} alone and {kEjemplarInteresado, 2} with the extra copy.
TEST(CopiasDePagina, CadaFormularioTieneSusEjemplares) {
  struct Caso {
    int formulario;
    int pagina;
    std::vector<int> tipos;
  };
  const std::vector<Caso> casos = {
      {kFormularioD100, 1, {0, 1}},  {kFormularioD100, 17, {0, 1}}, {kFormularioD100, 18, {0, 3}},
      {kFormularioD100, 19, {2}},    {kFormularioD101, 8, {0, 1}},  {kFormularioD101, 9, {0, 3}},
      {kFormularioD101, 10, {2}},    {kFormularioD714, 1, {0, 1, 1}}, {kFormularioD714, 10, {0, 1, 1}},
      {kFormularioD714, 11, {4, 3}}, {kFormularioD714, 12, {2}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.formulario << "/" << c.pagina);
    EXPECT_EQ(EjemplaresDePagina(c.formulario, c.pagina, false), c.tipos);
    std::vector<int> conCopia = c.tipos;
    // Inserting at the front, not at the end, is what pins the extra copy ahead of the form's own
    // copies.
    conCopia.insert(conCopia.begin(), kEjemplarInteresado);
    EXPECT_EQ(EjemplaresDePagina(c.formulario, c.pagina, true), conCopia);
  }
}

// Only codes 0 to 4 have labels; codes outside that span on either side, here 5 and -1, give an
// empty text.
TEST(CopiasDePagina, EtiquetasDeLosEjemplares) {
  EXPECT_EQ(TextoEjemplar(0), "Ejemplar para el interesado.");
  EXPECT_EQ(TextoEjemplar(1), "Ejemplar para la Administraci\xF3n.");
  EXPECT_EQ(TextoEjemplar(2), "Ejemplar para la Entidad colaboradora.");
  EXPECT_EQ(TextoEjemplar(3), "Ejemplar para el sobre anual");
  EXPECT_EQ(TextoEjemplar(4), "Ejemplar para el sujeto pasivo");
  EXPECT_EQ(TextoEjemplar(5), "");
  EXPECT_EQ(TextoEjemplar(-1), "");
}

TEST(Impresora, ComprobacionesEnOrden) {
  struct Caso {
    SConfiguracionImpresora c;
    std::string_view codigo;
  };
  // An empty code means the printer passes; the rows show the paper is checked first, then the
  // second field, then the third, then the resolution. Both resolutions below 300 fail, but a y of
  // 300 passes even with x at 200.
  const std::vector<Caso> casos = {
      {{kPapelA4, 1, 1, 600, 600}, ""},
      {{1, 1, 1, 600, 600}, "WIN026"},       // Letter
      {{1, 2, 3, 100, 100}, "WIN026"},       // the paper is checked first
      {{kPapelA4, 2, 1, 600, 600}, "WIN038"},
      {{kPapelA4, 1, 2, 600, 600}, "WIN039"},
      {{kPapelA4, 1, 3, 600, 600}, "WIN039"},
      {{kPapelA4, 1, 1, 240, 240}, "WIN027"},  // a resolution quality of 240 dots
      {{kPapelA4, 1, 1, 0, 299}, "WIN027"},
      {{kPapelA4, 1, 1, 200, 300}, ""},        // quality low, but the y resolution is enough
      {{kPapelA4, 1, 1, -4, 72}, ""},          // a quality code: the page height decides later
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(ComprobarImpresora(c.c), c.codigo);
  }
}

TEST(Impresora, ResolucionPorCalidadOAltoDePagina) {
  // A negative quality with y at 0 leaves the choice to the page height: 3150 to 3505 give 300,
  // 3780 and 4205 give 360, 6300 gives 600, 7560 and 8410 give 720, 12600 and 14016 give 1200, and
  // anything below 3150 gives 0. Both 7008 and 7016 are pinned, so any change to the height bands
  // must keep them.
  const SConfiguracionImpresora codigo{kPapelA4, 1, 1, -4, 0};
  const std::vector<std::pair<int, int>> alturas = {
      {3150, 300}, {3504, 300}, {3505, 300}, {3780, 360}, {4205, 360}, {6300, 600}, {7016, 300},
      {7008, 600}, {7560, 720}, {8410, 720}, {12600, 1200}, {14016, 1200}, {3149, 0}, {3000, 0}, {0, 0},
  };
  for (const auto& [alto, ppp] : alturas) {
    SCOPED_TRACE(alto);
    EXPECT_EQ(PuntosPorPulgada(codigo, alto), ppp);
  }
  // A positive y resolution is used even when the height alone would give 0, and with y at 0 a
  // positive x of 600 is taken over the height bands.
  EXPECT_EQ(PuntosPorPulgada({kPapelA4, 1, 1, 200, 360}, 3000), 360);
  EXPECT_EQ(PuntosPorPulgada({kPapelA4, 1, 1, 600, 0}, 7000), 600);
}

// The first two fields are the chosen ends and the last two the allowed bounds. A reversed range
// is walked downwards, ends outside the bounds are clamped (0 to 40 within 1 to 10 gives 1 to 10),
// and bounds with first above last give no pages.
TEST(Rango, PaginasEnOrdenYRecortadas) {
  EXPECT_EQ(PaginasDelRango({1, 3, 1, 19}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(PaginasDelRango({5, 3, 1, 19}), (std::vector<int>{5, 4, 3}));
  EXPECT_EQ(PaginasDelRango({0, 40, 1, 10}), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(PaginasDelRango({7, 7, 1, 10}), (std::vector<int>{7}));
  EXPECT_TRUE(PaginasDelRango({1, 1, 5, 4}).empty());
}

TEST(Escalas, UnidadesDePaginaAPuntos) {
  // An A4 picture (2100 x 2971 tenths of a millimetre) on an A4 sheet at 300 dots.
  const SEscalasImpresion e = EscalasImpresion({2480, 3508}, {2100, 2971});
  // The picture's width is laid over 1004 units across the 2480 device dots, so x is 1004/2480,
  // about 0.405. Y scales 1004 by the picture's height-to-width ratio and spreads it over 3508
  // dots.
  EXPECT_DOUBLE_EQ(e.x, 1004.0 / 2480);
  EXPECT_DOUBLE_EQ(e.y, 1004.0 * 2971 / 2100 / 3508);
  // Without a picture the default page's proportion.
  const SEscalasImpresion d = EscalasImpresion({2480, 3508}, {0, 0});
  // A zero-size picture falls back to a 1100 by 790 proportion, while a zero-size device page
  // gives zero factors.
  EXPECT_DOUBLE_EQ(d.y, 1004.0 * 1100 / 790 / 3508);
  const SEscalasImpresion nada = EscalasImpresion({0, 0}, {2100, 2971});
  EXPECT_EQ(nada.x, 0.0);
  EXPECT_EQ(nada.y, 0.0);
}

TEST(Escalas, CamposLlevadosAPuntosUnaVez) {
  marco::CControlesPagina campos;
  auto c = std::make_unique<marco::CCampo>();
  c->IndNumero = 1;
  c->Coor_1 = 100;
  c->Coor_2 = 200;
  c->Coor_3 = 502;
  c->Coor_4 = 220;
  c->EscalaX = 0.5;
  campos.Anadir(std::move(c));
  const plataforma::CTamano pagina{2480, 3508};
  const SEscalasImpresion e{1004.0 / 2480, 1420.0 / 3508};
  // ColocarCampos divides each coordinate by its axis factor, pulls the left and right edges in by
  // 8 dots, and resets EscalaX to 1.0. For example, 100 / (1004/2480) is about 247.0, so Coor_1
  // becomes 255, and 502 gives exactly 1240, so Coor_3 becomes 1232.
  ColocarCampos(campos, e, pagina);
  const marco::CCampo& campo = *campos.Campo(0);
  EXPECT_EQ(campo.Coor_1, static_cast<int>(100 / e.x) + 8);
  EXPECT_EQ(campo.Coor_2, static_cast<int>(200 / e.y));
  EXPECT_EQ(campo.Coor_3, static_cast<int>(502 / e.x) - 8);
  EXPECT_EQ(campo.Coor_4, static_cast<int>(220 / e.y));
  EXPECT_EQ(campo.EscalaX, 1.0);
  // Zero factors change nothing.
  ColocarCampos(campos, {}, pagina);
  // A second call with zero factors leaves the converted box as it is, so nothing is divided by
  // zero.
  EXPECT_EQ(campos.Campo(0)->Coor_1, campo.Coor_1);
}

TEST(TextosProgreso, PaginaYDocumento) {
  EXPECT_EQ(TextoPaginaImprimiendo(3, 19), "Imprimiendo p\xE1g: 3 de 19");
  // Trailing blanks of the name are dropped and the text ends in two spaces. A sheet with a copy
  // label shows that label, and an empty label falls back to the sheet number.
  EXPECT_EQ(TextoDocumentoImprimiendo("GARCIA 1999     ", "Laser", "LPT1"),
            "Imprimiendo GARCIA 1999 sobre Laser en el puerto LPT1  ");
  EXPECT_EQ(TextoHojaImpresa(2, 1, "Ejemplar para el interesado."),
            "P\xE1gina 2 \xB7 Ejemplar para el interesado.");
  EXPECT_EQ(TextoHojaImpresa(3, 2, ""), "P\xE1gina 3 (hoja 2)");
}

TEST(ServiciosTexto, CompactarUnirYQuitarPrefijo) {
  struct Caso {
    std::string entrada;
    std::string salida;
  };
  // CompactarBlancos trims the text and collapses inner runs of blanks to one, then pads with
  // blanks back to the original size. An all-blank text stays as it is.
  const std::vector<Caso> compactar = {
      {"", ""},
      {"     ", "     "},
      {"ABC", "ABC"},
      {"  JUAN   PEREZ  ", "JUAN PEREZ      "},
      {"A B", "A B"},
  };
  for (Caso c : compactar) {
    std::string texto = c.entrada;
    CompactarBlancos(texto);
    EXPECT_EQ(texto, c.salida) << "[" << c.entrada << "]";
    EXPECT_EQ(texto.size(), c.entrada.size());
  }
  EXPECT_EQ(UnirTextos("GARCIA   ", "  LUIS", 40), "GARCIA LUIS     ");
  // UnirTextos joins the two parts with one space and cuts at the limit, so "GARCIA" and "LUIS" at
  // 8 give "GARCIA L".
  EXPECT_EQ(UnirTextos("GARCIA", "LUIS", 8), "GARCIA L");
  // The leading prefix and every dot are dropped; "12345" has nothing after the prefix, so it
  // gives an empty text.
  EXPECT_EQ(QuitarPrefijoYPuntos("ES0001A.B.C.D"), "ABCD");
  EXPECT_EQ(QuitarPrefijoYPuntos("12345"), "");
  EXPECT_TRUE(EsTextoEnBlanco(""));
  EXPECT_TRUE(EsTextoEnBlanco("   "));
  EXPECT_FALSE(EsTextoEnBlanco("  x "));
}

// ---- the print dialog's rules ----

CInfoImpresion Info(bool impresaAntes) {
  // Range and bounds both span pages 1 to 19; impresaAntes decides whether the dialog offers a
  // page range.
  CInfoImpresion info;
  info.rango = {1, 19, 1, 19};
  info.impresaAntes = impresaAntes;
  return info;
}

// Without an earlier print the range stays off: choosing pages does not take, a start page is
// accepted but ignored, and Aplicar writes back the whole 1 to 19 span.
TEST(ReglasDlgImprimir, SinImprimirAntesSeImprimeEntera) {
  CReglasDlgImprimir reglas(Info(false));
  EXPECT_FALSE(reglas.RangoHabilitado());
  reglas.ElegirPaginas(true);
  EXPECT_FALSE(reglas.SoloPaginas());
  EXPECT_TRUE(reglas.PonerDesde("3"));
  CInfoImpresion info = Info(false);
  reglas.Aplicar(info);
  EXPECT_EQ(info.rango.desde, 1);
  EXPECT_EQ(info.rango.hasta, 19);
}

TEST(ReglasDlgImprimir, ImpresaAntesEligeRangoValido) {
  CReglasDlgImprimir reglas(Info(true));
  EXPECT_TRUE(reglas.RangoHabilitado());
  reglas.ElegirPaginas(true);
  EXPECT_TRUE(reglas.PonerDesde(" 3"));
  EXPECT_TRUE(reglas.PonerHasta("4 "));
  // Surrounding blanks are tolerated, but empty, out-of-bounds, negative, non-numeric, fractional
  // and overflowing values are refused. A refused value leaves the last accepted end, 4, in place.
  for (const char* malo : {"", "0", "20", "-1", "3a", "1.5", "9999999"}) {
    EXPECT_FALSE(reglas.PonerHasta(malo)) << malo;
  }
  CInfoImpresion info = Info(true);
  reglas.Aplicar(info);
  EXPECT_EQ(info.rango.desde, 3);
  EXPECT_EQ(info.rango.hasta, 4);
}

TEST(ReglasDlgImprimir, CopiaAdicionalYFichero) {
  CReglasDlgImprimir reglas(Info(false));
  EXPECT_FALSE(reglas.CopiaAdicional());
  // The extra-copy flag flips on each call, so four calls leave it off.
  reglas.OnCopiaAdicional();
  EXPECT_TRUE(reglas.CopiaAdicional());
  reglas.OnCopiaAdicional();
  reglas.OnCopiaAdicional();
  reglas.OnCopiaAdicional();
  EXPECT_TRUE(reglas.CopiaAdicional() == false);

  // Choosing a file blocks acceptance until a path is given. The path is trimmed and gets ".pdf"
  // unless it already ends so, in any case.
  reglas.ElegirFichero(true);
  EXPECT_FALSE(reglas.PuedeAceptar());
  reglas.PonerRutaFichero("  /tmp/renta  ");
  EXPECT_EQ(reglas.RutaFichero(), "/tmp/renta.pdf");
  reglas.PonerRutaFichero("/tmp/RENTA.PDF");
  EXPECT_EQ(reglas.RutaFichero(), "/tmp/RENTA.PDF");
  EXPECT_TRUE(reglas.PuedeAceptar());
  CInfoImpresion info = Info(false);
  reglas.Aplicar(info);
  EXPECT_TRUE(info.aFichero);
  EXPECT_EQ(info.rutaFichero, "/tmp/RENTA.PDF");
}

}  // namespace

}  // namespace prueba_impresion_reglas
