// The wealth-tax road, from a new D-714 to its printed form, its Internet file and its draft: the office by its
// codes, the NIF, the name through the name dialog (typed at once, as a person types), the region box that the
// declaration check asks for, a home, a deposit and a debt on their pages; "Estado de la Declaración" without
// errors; the home's situation, the deposit's account and the debt's creditor typed with their figures, and the
// values; printing to a PDF file; the Internet file from the menu; the draft opened and closed; saved, closed and
// opened again. Every outcome is read from data: the boxes' own texts through the clipboard, the stored declaration
// and findings through the table tool, the PDF through pdfinfo, pdftotext and the bar-code reader, the file's bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Camino.h"
#include "ImpresoOficial.h"
#include "framework/ReferenciaReglas.h"
#include "output/CodigoBarrasDatos.h"
#include "output/ImpresionReglas.h"
#include "output/Registro714.h"
#include "recalculo/Recalculo.h"
#include "wealth/C714Impre.h"
#include "wealth/C714Reglas.h"
#include "wealth/CamposPatrimonio.h"
#include "wealth/Enlace714.h"
#include "ximardol.h"

namespace prueba_camino_patrimonio {

namespace {

using namespace std::chrono_literals;
using e2e::CCamino;
using e2e::kNif;
using e2e::Digitos;
using e2e::Recortado;
namespace titulos = e2e::titulos;
namespace personales = patrimonio::personales;

// Where the road's outcomes lie in the stored data area, from the program's headers.
constexpr std::size_t kPersonales = offsetof(DatosPatrimonio, PatDatosPersonales);
constexpr std::size_t kNifDeclarante = kPersonales + personales::Nif.desplazamiento;
constexpr std::size_t kApellidos = kPersonales + personales::Apellidos.desplazamiento;
constexpr std::size_t kNombre = kPersonales + personales::Nombre.desplazamiento;
constexpr std::size_t kDelegacion = kPersonales + personales::Identificacion1.desplazamiento;
constexpr std::size_t kAdministracion = kPersonales + personales::Identificacion2.desplazamiento;
constexpr std::size_t kComunidad = kPersonales + personales::CodigoPagina1.desplazamiento;
constexpr std::size_t kResultado = offsetof(DatosPatrimonio, PatResumen) + patrimonio::resumen::Resultado;
// The value of the first row of sections A (urban real estate), E (deposits) and of the debts: 72-byte rows, the
// value a double at 64 (the pages' row groups, Enlace714.h).
constexpr std::size_t kValorFila = 64;
constexpr std::size_t kVivienda = offsetof(DatosPatrimonio, PatA) + kValorFila;
constexpr std::size_t kDeposito = offsetof(DatosPatrimonio, PatE) + kValorFila;
constexpr std::size_t kDeuda = offsetof(DatosPatrimonio, PatDeudas) + kValorFila;

constexpr const char* kClave = "PATRIMONIO E2E";
constexpr const char* kApellidosTecleados = "GARCIA LOPEZ";
constexpr const char* kNombreTecleado = "MARIA";
constexpr const char* kCodigoDelegacion = "28";
constexpr const char* kCodigoAdministracion = "618";
constexpr const char* kCodigoComunidad = "12";
constexpr double kImporteVivienda = 20000000.0;
constexpr double kImporteDeposito = 5000000.0;
constexpr double kImporteDeuda = 2000000.0;
constexpr int kTipoPatrimonio = 3;
// What the wealth-tax law gives for these figures, worked out by hand (Ley 19/1991 as in force for 1999):
//   assets 20,000,000 + 5,000,000, less the debt of 2,000,000: net wealth 23,000,000;
//   less the exempt amount of 17,300,000 (the library's figure; no public text of it was found here): taxable base
//   5,700,000, inside the scale's first band, taxed at 0.20 % (art. 30.2, whose first band the tax agency's manuals
//   quote at 0.20 %): 11,400;
//   no income-tax base typed, so the joint limit of the two quotas does not apply: 11,400 to pay.
constexpr double kCuotaLey = 11400.0;

// The first rows the road fills: a text with figures (box numbers of the page sources: the home's situation, the
// deposit's account, the debt's creditor and purpose), then the row's value.
struct SFilaTecleada {
  int pagina;
  std::size_t bloque;
  int casillaTexto;
  const char* texto;
  double importe;
};
constexpr SFilaTecleada kFilas[] = {
    {2, offsetof(DatosPatrimonio, PatA), 5, "C MAYOR 12 3 B", kImporteVivienda},
    {4, offsetof(DatosPatrimonio, PatE), 4, "21000418401234567890", kImporteDeposito},
    {8, offsetof(DatosPatrimonio, PatDeudas), 51, "PRESTAMO HIPOTECARIO 1995", kImporteDeuda}};

// Where a box of a page keeps its value in the data area.
std::size_t LugarDe(int pagina, int casilla) {
  return patrimonio::MapaCasillas714(pagina).at(static_cast<std::size_t>(casilla - 1)).desplazamiento;
}

constexpr const char* kTituloNombre = "^Nombre y apellidos$";
constexpr const char* kTituloBorrador = "^Presentaci.{1,2}n borrador$";

// The pages of the form by id, and the boxes the road fills on them (box numbers of the page sources).
constexpr int kPaginaDatosPersonales = patrimonio::IdPagina714(1);
constexpr int kCasillaCodigoDelegacion = 3;
constexpr int kCasillaCodigoAdministracion = 4;
constexpr int kCasillaNombre = 7;

// The box number of a place of the first page, as the page's binding puts it.
int CasillaDe(std::size_t desplazamiento) {
  const auto& mapa = patrimonio::MapaCasillas714(1);
  for (std::size_t i = 0; i < mapa.size(); ++i) {
    if (mapa[i].origen == patrimonio::EOrigen714::Datos && mapa[i].desplazamiento == desplazamiento) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

// The box of a page bound to a place of the data area, by the page's row groups: the value of a group's first row.
int CasillaValorPrimeraFila(int pagina, std::size_t bloque) {
  for (const patrimonio::SGrupoFilas714& g : patrimonio::GruposFilas714(pagina)) {
    if (g.bloque != bloque) continue;
    const auto campo = std::find(g.campos.begin(), g.campos.end(), g.valor);
    if (campo != g.campos.end()) return g.primeraCasilla + static_cast<int>(campo - g.campos.begin()) + 1;
  }
  return 0;
}

DatosPatrimonio Area(const e2e::SDeclaracionGuardada& fila) {
  DatosPatrimonio d{};
  if (fila.datos.size() == sizeof d) std::memcpy(&d, fila.datos.data(), sizeof d);
  return d;
}

// The pages a print run gives: every page of the form that prints, in as many copies as printing gives that page (no
// extra copy asked for). `conDatos` says which section pages hold data by the printing's rule.
int HojasImpresas714(const DatosPatrimonio& datos, const std::function<bool(int)>& conDatos) {
  int hojas = 0;
  for (int pagina = 1; pagina <= patrimonio::kPaginasImpresas714; ++pagina) {
    bool imprime = false;
    switch (patrimonio::CuandoImprimir714(pagina)) {
      case patrimonio::ECuandoImprimir714::Siempre: imprime = true; break;
      case patrimonio::ECuandoImprimir714::ConDatos0:
      case patrimonio::ECuandoImprimir714::ConDatos3: imprime = conDatos(pagina); break;
      case patrimonio::ECuandoImprimir714::ResultadoNoNegativo: imprime = patrimonio::DatoDI(datos) >= 0.0; break;
      case patrimonio::ECuandoImprimir714::Nunca: break;
    }
    if (imprime) hojas += static_cast<int>(salida::EjemplaresDePagina(salida::kFormularioD714, pagina, false).size());
  }
  return hojas;
}

// An amount as the boxes show it: thousands split with ".", no decimals.
std::string ConMiles(double importe) {
  const std::string digitos = std::to_string(static_cast<long long>(importe));
  std::string texto;
  for (std::size_t i = 0; i < digitos.size(); ++i) {
    if (i > 0 && (digitos.size() - i) % 3 == 0) texto += '.';
    texto += digitos[i];
  }
  return texto;
}

class CaminoPatrimonio : public e2e::CPasoDe<CaminoPatrimonio> {
 protected:
  // The stored declaration once `condicion` holds; a failure names why.
  std::optional<e2e::SDeclaracionGuardada> Guardada(const std::function<bool(const e2e::SDeclaracionGuardada&)>& condicion) {
    std::string motivo;
    auto fila = C().EsperarGuardada(kClave, condicion, motivo);
    if (!fila) ADD_FAILURE() << motivo;
    return fila;
  }
};

TEST_F(CaminoPatrimonio, UnaDeclaracionNuevaDePatrimonioAbreSuPrimeraPagina) {
  // The name, "&Patrimonio", "&Alta".
  ASSERT_TRUE(C().AltaPatrimonioDesdeIndice(kClave));
  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->tipodec, kTipoPatrimonio);
  C().Alcanzado("pagina1");
}

// A new declaration is the person's from the start: closed at once by "Abrir declaración" (nothing typed, so no
// question comes between), it stays in the store as a D-714, and its name and "&Seleccionar" open it again.
TEST_F(CaminoPatrimonio, LaDeclaracionNuevaCerradaSinGuardarSigueEnElIndice) {
  REQUIERE_PASO(C(), "pagina1");
  ASSERT_TRUE(E().Tecla("ctrl+o"));
  ASSERT_TRUE(C().AbrirDesdeIndice(kClave)) << "no index in front after Ctrl+O, or the name did not open";
  EXPECT_TRUE(E().Ventanas(titulos::kAviso).empty());
  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->tipodec, kTipoPatrimonio);
  EXPECT_EQ(fila->datos.size(), sizeof(DatosPatrimonio));
}

TEST_F(CaminoPatrimonio, LaDelegacionYLaAdministracionSeTomanPorSuCodigo) {
  REQUIERE_PASO(C(), "pagina1");
  // Leaving a code box looks the code up and writes the office's name beside it.
  ASSERT_TRUE(C().TeclearOficina(kPaginaDatosPersonales, kCasillaCodigoDelegacion, kCodigoDelegacion,
                                 kCasillaCodigoAdministracion, kCodigoAdministracion));
  E().Tecla("ctrl+g");
  const auto fila = Guardada([](const auto& f) { return Recortado(f.Texto(kAdministracion, 18)) == "HORTALEZA"; });
  ASSERT_TRUE(fila);
  EXPECT_EQ(Recortado(fila->Texto(kDelegacion, 18)), "MADRID");
  EXPECT_EQ(Recortado(fila->Texto(kDelegacion - 3, 3)), kCodigoDelegacion);
  C().Alcanzado("oficina");
}

TEST_F(CaminoPatrimonio, ElNifYElNombreTecleadoDeUnaVezSeGuardan) {
  REQUIERE_PASO(C(), "oficina");
  const auto pagina = C().Pagina(kPaginaDatosPersonales);
  ASSERT_TRUE(pagina);
  // The previous step left the administration code for the box after it.
  const int nif = pagina->NumeroDe("NIF");
  const auto tabs = pagina->Tabulaciones(kCasillaCodigoAdministracion, nif);
  ASSERT_TRUE(tabs);
  C().Tabular(*tabs - 1);
  E().Escribir(kNif);
  ASSERT_TRUE(C().CasillaActivaMuestra(kNif, "the NIF box"));
  ASSERT_EQ(pagina->Tabulaciones(nif, kCasillaNombre), 1);
  E().Tecla("Tab");
  // Into the name box the surnames are typed at once: the first key opens the name dialog, which asks the
  // surnames first, as the page's label reads, and takes every key from the first.
  E().Escribir(kApellidosTecleados);
  ASSERT_TRUE(C().VentanaDelante(kTituloNombre, "the name dialog"));
  ASSERT_TRUE(C().CasillaActivaMuestra(kApellidosTecleados, "the surnames field")) << "the name dialog lost keys";
  E().Tecla("Tab");
  E().Escribir(kNombreTecleado);
  E().Tecla("alt+a");
  ASSERT_TRUE(E().EsperarSinVentana(kTituloNombre)) << "the name dialog did not close with \"&Aceptar\"";
  // The name box shows them, surnames first.
  ASSERT_TRUE(C().CasillaActivaMuestra(e2e::LineaNombre(kApellidosTecleados, "", kNombreTecleado), "the name box",
                                       Recortado));

  E().Tecla("ctrl+g");
  const auto fila = Guardada([](const auto& f) { return f.Texto(kNifDeclarante, 9) == kNif; });
  ASSERT_TRUE(fila);
  EXPECT_EQ(fila->tipodec, kTipoPatrimonio);
  EXPECT_EQ(Recortado(fila->Texto(kApellidos, personales::Apellidos.ancho)), kApellidosTecleados);
  EXPECT_EQ(Recortado(fila->Texto(kNombre, personales::Nombre.ancho)), kNombreTecleado);
  if (!HasFailure()) C().Alcanzado("declarante");
}

TEST_F(CaminoPatrimonio, LaComunidadQuePideElEstadoSeTecleaYElErrorSeVa) {
  REQUIERE_PASO(C(), "declarante");
  // The check finds one error left: the region box, named by its page and box.
  ASSERT_TRUE(C().EstadoDeLaDeclaracion()) << "\"Estado de la Declaracion\" did not show the findings list";
  std::string motivo;
  const auto hallazgos =
      C().EsperarHallazgos(kClave, [](const auto& h) { return !e2e::Errores(h).empty(); }, motivo);
  const int comunidad = CasillaDe(kComunidad);
  ASSERT_GT(comunidad, 0);
  ASSERT_EQ(e2e::Errores(hallazgos), " 100R129 (1, " + std::to_string(comunidad - 1) + ")") << motivo;
  // A double click on the finding takes the person to that box, which keeps the code typed.
  ASSERT_TRUE(C().IrAlPrimerHallazgo());
  ASSERT_TRUE(C().PrincipalActiva());
  E().Escribir(kCodigoComunidad);
  ASSERT_TRUE(C().CasillaActivaMuestra(kCodigoComunidad, "the region box"))
      << "the box \"Revisar\" led to does not keep the region typed";
  E().Tecla("Tab");

  ASSERT_TRUE(C().EstadoDeLaDeclaracion()) << "\"Estado de la Declaracion\" did not show the findings list again";
  const auto despues =
      C().EsperarHallazgos(kClave, [](const auto& h) { return e2e::Errores(h).empty(); }, motivo);
  EXPECT_EQ(e2e::Errores(despues), "") << "errors left with the region typed " << motivo;
  E().Tecla("Escape");
  EXPECT_TRUE(E().EsperarSinVentana(titulos::kHallazgos));
  E().Tecla("ctrl+g");
  const auto fila = Guardada([](const auto& f) { return Recortado(f.Texto(kComunidad, 3)) == kCodigoComunidad; });
  ASSERT_TRUE(fila);
  if (!HasFailure()) C().Alcanzado("sin errores");
}

TEST_F(CaminoPatrimonio, LaViviendaElDepositoYLaDeudaDanLaCuotaDeLaBiblioteca) {
  REQUIERE_PASO(C(), "pagina1");
  for (const SFilaTecleada& f : kFilas) {
    SCOPED_TRACE("page " + std::to_string(f.pagina));
    const int pagina = patrimonio::IdPagina714(f.pagina);
    const int valor = CasillaValorPrimeraFila(f.pagina, f.bloque);
    ASSERT_GT(valor, 0);
    // From the box the page opens on: the row's text, with its figures, then on to the row's value.
    ASSERT_TRUE(C().IrAPagina(f.pagina));
    ASSERT_TRUE(C().IrACasilla(pagina, f.casillaTexto));
    E().Escribir(f.texto);
    EXPECT_TRUE(C().CasillaActivaMuestra(f.texto, "the row's text", Recortado));
    ASSERT_TRUE(C().TabularEntre(pagina, f.casillaTexto, valor));
    E().Escribir(std::to_string(static_cast<long long>(f.importe)));
    const auto texto = C().TextoCasillaActiva();
    E().Tecla("Tab");
    ASSERT_TRUE(texto) << "the value box gave nothing to the clipboard";
    EXPECT_EQ(Digitos(*texto), std::to_string(static_cast<long long>(f.importe)));
  }
  E().Tecla("ctrl+g");
  const auto fila = Guardada([](const auto& f) { return f.Importe(kDeuda).value_or(0.0) == kImporteDeuda; });
  ASSERT_TRUE(fila);
  EXPECT_EQ(fila->Importe(kVivienda), kImporteVivienda);
  EXPECT_EQ(fila->Importe(kDeposito), kImporteDeposito);
  // Each text whole, in its own box's place.
  for (const SFilaTecleada& f : kFilas) {
    const std::string texto = f.texto;
    EXPECT_EQ(fila->Texto(LugarDe(f.pagina, f.casillaTexto), texto.size()), texto) << "page " << f.pagina;
  }
  // The stored tax is the library's, recomputed here from the stored declaration in the program's order.
  DatosPatrimonio recalculada = Area(*fila);
  recalculo::RecalcularPatrimonio(recalculada, true);
  const double cuota = fila->Importe(kResultado).value_or(-1.0);
  EXPECT_GT(cuota, 0.0) << "a net wealth of 23,000,000 leaves no tax";
  EXPECT_EQ(cuota, patrimonio::LeeDouble(recalculada.PatResumen, patrimonio::resumen::Resultado));
  EXPECT_EQ(cuota, kCuotaLey) << "not the tax of the law's scale";
  if (!HasFailure()) C().Alcanzado("patrimonio");
}

TEST_F(CaminoPatrimonio, ElPdfImpresoTieneLasPaginasDelFormularioYSuCodigoDeBarras) {
  REQUIERE_PASO(C(), "sin errores");
  REQUIERE_PASO(C(), "patrimonio");
  const std::filesystem::path pdf = C().Carpeta() / "patrimonio.pdf";
  // No error is left: Ctrl+P opens the print dialog at once.
  C().TraerPrincipal();
  ASSERT_TRUE(E().Tecla("ctrl+p"));
  ASSERT_TRUE(C().ImprimirEnPdf(pdf));
  std::string motivo;
  const auto fila = C().Programa().Declaracion(kClave, &motivo);
  ASSERT_TRUE(fila) << motivo;
  const DatosPatrimonio datos = Area(*fila);

  // The form's pages in their copies. The road fills section pages 2, 4 and 8: those print, the empty section
  // pages (3, 5, 6 and 7) do not.
  const auto paginas = e2e::PaginasPdf(pdf);
  ASSERT_TRUE(paginas) << "pdfinfo cannot read " << pdf;
  EXPECT_EQ(*paginas, HojasImpresas714(datos, [](int pagina) { return pagina == 2 || pagina == 4 || pagina == 8; }));

  // Each copy says which it is: page 1 prints three, the interested party's and the Administration's twice, and
  // every sheet of the form carries its copy's label.
  const char* const kCopiasPagina1[] = {"Ejemplar para el interesado.", "Ejemplar para la Administraci\u00f3n.",
                                        "Ejemplar para la Administraci\u00f3n."};
  // Each copy of page 1 carries the declarant's name line, surnames first.
  const std::string linea = e2e::LineaNombre(kApellidosTecleados, "", kNombreTecleado);
  for (int p = 1; p <= 3; ++p) {
    const auto texto = e2e::TextoPaginaPdf(pdf, p);
    ASSERT_TRUE(texto) << "pdftotext cannot read sheet " << p;
    EXPECT_NE(texto->find(kCopiasPagina1[p - 1]), std::string::npos)
        << "sheet " << p << " does not say \"" << kCopiasPagina1[p - 1] << "\"";
    EXPECT_TRUE(e2e::MuestraLineaNombre(*texto, linea)) << "sheet " << p << " does not show \"" << linea << "\"";
  }
  for (int p = 4; p <= *paginas; ++p) {
    const auto texto = e2e::TextoPaginaPdf(pdf, p);
    EXPECT_TRUE(texto && texto->find("Ejemplar para") != std::string::npos) << "sheet " << p << " names no copy";
  }

  // The first page carries the whole declaration in a PDF417 symbol.
  const auto registro = e2e::RegistroPdf417(pdf, salida::kPrefijoTrama714, kNif, C().Carpeta() / "pagina1.png");
  ASSERT_TRUE(registro);
  salida::SVistaRegistro714 vista;
  vista.ejercicioFiscal = "1999";
  vista.letraWindows = marco::DameLetraWindows();
  vista.letraIdioma = 'e';
  EXPECT_EQ(*registro, salida::DatosCodigoBarras714(datos, vista)) << "the symbol is not the declaration's record";

  // The result page as printed shows the tax as the boxes show it.
  const std::string cuota = ConMiles(patrimonio::LeeDouble(datos.PatResumen, patrimonio::resumen::Resultado));
  bool vista11 = false;
  for (int p = 1; p <= *paginas && !vista11; ++p) {
    const auto texto = e2e::TextoPaginaPdf(pdf, p);
    if (!texto || texto->find("Resultado e ingreso") == std::string::npos) continue;
    vista11 = true;
    EXPECT_NE(texto->find(cuota), std::string::npos) << "the printed result page does not show " << cuota;
  }
  EXPECT_TRUE(vista11) << "no printed page of the result";

  // The texts typed with figures print whole.
  for (const SFilaTecleada& f : kFilas) {
    bool impreso = false;
    for (int p = 1; p <= *paginas && !impreso; ++p) {
      const auto texto = e2e::TextoPaginaPdf(pdf, p);
      impreso = texto && texto->find(f.texto) != std::string::npos;
    }
    EXPECT_TRUE(impreso) << "no printed sheet shows \"" << f.texto << "\"";
  }
  C().Alcanzado("impresa");
}

TEST_F(CaminoPatrimonio, ElMenuGeneraElFicheroParaInternet) {
  REQUIERE_PASO(C(), "sin errores");
  // "&Archivo", "Generar &fichero para Internet...": the notice, the file dialog offering "TVXINET", the path
  // typed over it, and the notice that says where the file was written.
  // The first line is page 1 of model 714, first sheet; its fields at the places the page's filing order gives.
  std::string texto;
  ASSERT_TRUE(C().GenerarFicheroInternet("TVXINET", "71401 ", texto));
  const std::string linea = e2e::LineaInternet(texto, "71401 ").value_or("");
  const auto pagina = C().Pagina(kPaginaDatosPersonales);
  ASSERT_TRUE(pagina);
  const auto campo = [&](int numero) { return pagina->CampoEnLinea(numero, linea); };
  EXPECT_EQ(Recortado(campo(kCasillaCodigoDelegacion)), kCodigoDelegacion);
  EXPECT_EQ(Recortado(campo(1)), "MADRID");
  EXPECT_EQ(Recortado(campo(kCasillaCodigoAdministracion)), kCodigoAdministracion);
  EXPECT_EQ(Recortado(campo(2)), "HORTALEZA");
  EXPECT_EQ(campo(pagina->NumeroDe("NIF")), kNif);
  EXPECT_EQ(Recortado(campo(kCasillaNombre)), e2e::LineaNombre(kApellidosTecleados, "", kNombreTecleado));
  EXPECT_EQ(Recortado(campo(CasillaDe(kComunidad))), kCodigoComunidad);
  C().Alcanzado("internet");
}

TEST_F(CaminoPatrimonio, ElBorradorSeAbreYSeCierra) {
  REQUIERE_PASO(C(), "declarante");
  // "&Archivo", "&Presentación borrador": the preview of the form's pages; Escape closes it.
  C().OrdenDelMenu("a", "p");
  ASSERT_TRUE(C().VentanaDelante(kTituloBorrador, "the draft"));
  E().Tecla("Escape");
  EXPECT_TRUE(E().EsperarSinVentana(kTituloBorrador)) << "the draft did not close";
  EXPECT_TRUE(C().PrincipalActiva());
  EXPECT_TRUE(C().Programa().Vivo());
}

TEST_F(CaminoPatrimonio, GuardarCerrarYVolverAAbrirLoConservaTodo) {
  REQUIERE_PASO(C(), "patrimonio");
  // Saved; "Abrir declaración" closes it and shows the index; its name and "&Seleccionar" open it again, as a D-714.
  std::string motivo;
  const auto antes = C().GuardarCerrarYAbrir(kClave, motivo);
  ASSERT_TRUE(antes) << motivo;
  EXPECT_TRUE(E().Ventanas(titulos::kAviso).empty());
  const auto pagina = C().Pagina(kPaginaDatosPersonales);
  ASSERT_TRUE(pagina);
  const int nif = pagina->NumeroDe("NIF");
  ASSERT_TRUE(C().IrACasilla(kPaginaDatosPersonales, nif));
  ASSERT_TRUE(C().CasillaActivaMuestra(kNif, "the NIF box")) << "did the declaration open?";
  if (C().HaAlcanzado("sin errores")) {
    ASSERT_TRUE(C().TabularEntre(kPaginaDatosPersonales, nif, CasillaDe(kComunidad)));
    ASSERT_TRUE(C().CasillaActivaMuestra(kCodigoComunidad, "the region box"));
  }
  // Each filled row, from the box its page opens on: its text, then its value.
  for (const SFilaTecleada& f : kFilas) {
    SCOPED_TRACE("page " + std::to_string(f.pagina));
    const int pagina = patrimonio::IdPagina714(f.pagina);
    ASSERT_TRUE(C().IrAPagina(f.pagina));
    ASSERT_TRUE(C().IrACasilla(pagina, f.casillaTexto));
    EXPECT_TRUE(C().CasillaActivaMuestra(f.texto, "the row's text", Recortado));
    ASSERT_TRUE(C().TabularEntre(pagina, f.casillaTexto, CasillaValorPrimeraFila(f.pagina, f.bloque)));
    EXPECT_TRUE(C().CasillaActivaMuestra(std::to_string(static_cast<long long>(f.importe)), "the row's value",
                                         Digitos));
  }
  // Nothing of the stored declaration changed by closing and opening it.
  EXPECT_EQ(antes->tipodec, kTipoPatrimonio);
  EXPECT_TRUE(C().GuardadaComoAntes(kClave, *antes));
}

TEST_F(CaminoPatrimonio, CtrlQTerminaElProcesoEnCincoSegundos) {
  ASSERT_TRUE(C().Programa().Vivo()) << "the program is not running any more";
  EXPECT_TRUE(C().SalirConCtrlQ());
}

}  // namespace

}  // namespace prueba_camino_patrimonio
