// What a box says is what it holds: each box is found by the text a person reads for it (its status-bar text,
// which is its printed label unless the page writes one apart) and its value after the whole recalculation is
// compared with the figure the calculation gives for that name. The pages come from the tables the build makes.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PaginasPrueba.h"
#include "d100/ORD002.h"
#include "d100/ORD009.h"
#include "framework/Campo.h"
#include "framework/EditDetalle.h"
#include "framework/MensajeGuion.h"
#include "income/Liquidacion.h"
#include "income/RentaDoc.h"
#include "income/SIM002.h"
#include "platform/Texto.h"
#include "recalculo/Recalculo.h"

namespace prueba_etiquetas_casillas {

namespace {

constexpr std::size_t kFam = offsetof(DatosRenta, DatosFamilia);
constexpr std::size_t kN = offsetof(DatosRenta, ApartadoN);
constexpr std::size_t kF3 = offsetof(DatosRenta, ApartadoF3);
constexpr std::size_t kInm = offsetof(DatosRenta, RendCapInmobiliario);

std::string Minusculas(std::string_view texto) {
  std::string r(texto);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

class EtiquetasCasillas : public ordinaria::pruebas::CPaginasPrueba {
 protected:
  void Poner(std::size_t desp, double v) { std::memcpy(Base() + desp, &v, sizeof v); }
  void Poner(std::size_t desp, std::string_view texto) { std::memcpy(Base() + desp, texto.data(), texto.size()); }
  double Leer(const void* lugar) const {
    double v = 0;
    std::memcpy(&v, lugar, sizeof v);
    return v;
  }
  void Recalcular() {
    std::array<double, 5> importes{};
    recalculo::RecalcularRenta(*datos, importes);
  }
  // Every member of the declaration in one community.
  void Comunidad(std::string_view codigo) {
    for (std::size_t desp = 48; desp <= 176; desp += 32) Poner(kFam + desp, codigo);
  }
  // The box whose text is exactly `texto`; null when none is (the failure names the page and the text).
  static const marco::CCampo* Casilla(marco::CControlesPagina& c, std::string_view texto) {
    const marco::CCampo* hallada = nullptr;
    for (int i = 0; i < c.NumeroCampos(); ++i) {
      const marco::CCampo* campo = c.Campo(i);
      if (campo != nullptr && campo->TextoDibuj == plataforma::Utf8ACp1252(texto)) {
        EXPECT_EQ(hallada, nullptr) << "two boxes read \"" << texto << "\"";
        hallada = campo;
      }
    }
    EXPECT_NE(hallada, nullptr) << "no box reads \"" << texto << "\"";
    return hallada;
  }
  // The person's value (the family unit's slot) of the box that reads `texto`.
  double Valor(marco::CControlesPagina& c, std::string_view texto) {
    const marco::CCampo* campo = Casilla(c, texto);
    return campo != nullptr && campo->Dato != nullptr ? Leer(campo->Dato) : -1.0;
  }
  marco::CGuionMensajes guion;
};

// Page 13 (and page 5 of D-101, the same boxes): the box that opens a deduction's dialog names what that dialog
// takes, so a person finds where to declare university expenses or a birth; the window keeps its dialog's own
// caption (or one that names the same thing), never a caption that names only the community.
TEST_F(EtiquetasCasillas, CadaDeduccionAutonomicaNombraLoQueDeclara) {
  const std::map<std::string, std::vector<std::string>> kNombres = {
      {"IDD_MINUSAU1", {"minusv"}},
      {"IDD_GCUSTODIA", {"custodia de hijos"}},
      {"IDD_GESTUDUNIV", {"estudios universitarios"}},
      {"IDD_GASSUERUS", {"suelo r"}},
      {"IDD_FAMNUME", {"familia numerosa"}},
      {"IDD_NACHIJOSPLUS", {"nacimiento de hijos"}},
      {"IDD_NACHIJOS", {"nacimiento"}},
      {"IDD_ACOGMAY", {"acogimiento", "mayores de 65"}},
      {"IDD_DECCONSN", {"minusv", "mayores de 65"}},
      {"IDD_APLAYAV", {"ayudas p"}},
      {"IDD_CEUTAMEL", {"ceuta y melilla"}},
      {"IDD_RENOBGA", {"extranjero"}},
      {"IDD_TRANFISINT", {"transparencia fiscal internacional"}},
      {"IDD_COMPADQ", {"vivienda habitual"}},
  };
  for (const int id : {213, 216, 105, 107}) {
    std::unique_ptr<marco::CControlesPagina> c;
    if (id == 213 || id == 105) {
      c = Cargar<renta::CControlesORD013>(id);
    } else {
      c = Cargar<renta::CControlesResultados>(id);
    }
    int vistas = 0;
    for (int i = 0; i < c->NumeroCampos(); ++i) {
      const marco::CCampo* campo = c->Campo(i);
      if (campo == nullptr || campo->NombreVent.empty()) continue;
      const std::string ventana = marco::AnalizarVentanaDetalle(campo->NombreVent).nombre;
      const std::string texto = Minusculas(campo->TextoDibuj);
      EXPECT_EQ(Minusculas(campo->TituloVent).find("deducciones de la comunidad"), std::string::npos)
          << "page " << id << " box " << i + 1 << " titles its window \"" << campo->TituloVent << "\"";
      const auto nombres = kNombres.find(ventana);
      if (nombres == kNombres.end()) continue;
      ++vistas;
      for (const std::string& nombre : nombres->second) {
        EXPECT_NE(texto.find(nombre), std::string::npos)
            << "page " << id << " box " << i + 1 << " opens " << ventana << " and reads \"" << campo->TextoDibuj
            << "\"";
      }
      // The dialog's own caption (the box leaves its window's title empty), or a title that names the same.
      if (!campo->TituloVent.empty()) {
        EXPECT_NE(Minusculas(campo->TituloVent).find(nombres->second.front()), std::string::npos)
            << "page " << id << " box " << i + 1 << " titles its window \"" << campo->TituloVent << "\"";
      }
    }
    EXPECT_GE(vistas, 4) << id;
  }
}

// A box that says it is a community's total holds all that the community deducts: what the regional deductions
// give the results (RegResultados +600 and +640) from that community's own arrays.
TEST_F(EtiquetasCasillas, ElTotalDeUnaComunidadEsTodoLoQueDeduce) {
  // The arrays of each community that the results take (slot 0, the family unit, is what the page shows).
  const std::map<std::string, std::vector<std::size_t>> kTotales = {
      {"04", {496}}, {"08", {872, 1088}}, {"09", {1168}}, {"11", {1272}},
      {"12", {1640, 1680}}, {"13", {1944, 1984}}, {"16", {2248}}, {"17", {2880, 2920}},
  };
  for (const auto& [codigo, arrays] : kTotales) {
    SCOPED_TRACE("community " + codigo);
    std::memset(datos.get(), 0, sizeof(DatosRenta));
    Comunidad(codigo);
    // A large family (community 08's fixed amount): a deduction outside the second total.
    Base()[kN + 616] = 1;
    Recalcular();
    double total = 0;
    for (const std::size_t a : arrays) total += Leer(Base() + kN + a);
    auto c = Cargar<renta::CControlesORD013>(213);
    c->Refrescar();
    for (int i = 0; i < c->NumeroCampos(); ++i) {
      const marco::CCampo* campo = c->Campo(i);
      if (campo == nullptr || campo->TextoDibuj.rfind("Total de la comunidad " + codigo, 0) != 0) continue;
      EXPECT_EQ(Leer(campo->Dato), total) << "box " << i + 1 << " reads \"" << campo->TextoDibuj << "\"";
    }
  }
  // Community 08's large family is deducted: no box of the page may read as its total while showing nothing.
  std::memset(datos.get(), 0, sizeof(DatosRenta));
  Comunidad("08");
  Base()[kN + 616] = 1;
  Recalcular();
  ASSERT_EQ(Leer(Base() + kN + 872), 35000.0);
  auto c = Cargar<renta::CControlesORD013>(213);
  c->Refrescar();
  EXPECT_EQ(Valor(*c, "Total de familia numerosa y nacimientos (comunidad 08)"), 35000.0);
  EXPECT_EQ(Valor(*c, "Total de patrimonio histórico (comunidad 08)"), 0.0);
}

// Page 9, a sale of shares bought on 1 January 1990 for 1,000,000 and sold in 1999 for 2,500,000 (the plain rule,
// 11.11 % a year beyond two): the row shows the gain under "Ganancia", the seven years held under the years, the
// gain reduced by them under "Ganancia reducida", and nothing under "Pérdida".
TEST_F(EtiquetasCasillas, LaFilaDeUnaGananciaMuestraCadaImporteBajoSuNombre) {
  unsigned char* fila = Base() + kF3;
  fila[20] = 2;  // the declarant
  fila[21] = 0;  // the plain rule (not affected to an activity)
  const std::int32_t clase = 2;
  std::memcpy(fila + 24, &clase, sizeof clase);
  Poner(kF3 + 32, 0.1111);
  Poner(kF3 + 40, "01011990");
  Poner(kF3 + 48, "15061999");
  Poner(kF3 + 80, 2500000.0);
  Poner(kF3 + 136, 1000000.0);
  Recalcular();
  ASSERT_EQ(Leer(fila + 560), 1500000.0);
  auto c = Cargar<ordinaria::CControlesORD009>(209);
  c->Refrescar();
  EXPECT_EQ(Valor(*c, "Ganancia (primera fila)"), 1500000.0);
  EXPECT_EQ(Valor(*c, "Pérdida (primera fila)"), 0.0);
  EXPECT_EQ(Valor(*c, "Años de permanencia hasta el 31-12-1996 (primera fila)"), 7.0);
  EXPECT_EQ(Valor(*c, "Ganancia reducida por los años de permanencia (primera fila)"),
            1500000.0 - 5 * 1500000.0 * 0.1111);
  EXPECT_EQ(Valor(*c, "Ganancia imputable a 1999 (primera fila)"), 1500000.0 - 5 * 1500000.0 * 0.1111);
}

// Page 2, section B: each expense typed in a row of the real-estate dialog shows in the box that bears the row's
// name ("Otros gastos deducibles" in the box of other deductible expenses, not in the depreciation's).
TEST_F(EtiquetasCasillas, CadaGastoDelCapitalInmobiliarioLlegaALaCasillaDeSuNombre) {
  unsigned char* entrada = Base() + kInm + 40;
  entrada[0] = 1;
  Poner(kInm + 40 + 8, 1000000.0);   // income
  Poner(kInm + 40 + 24, 10000.0);    // interest
  Poner(kInm + 40 + 32, 20000.0);    // depreciation
  Poner(kInm + 40 + 40, 30000.0);    // tax compensation
  Poner(kInm + 40 + 48, 200000.0);   // other deductible expenses
  Recalcular();
  renta::CRentaDoc doc;
  std::memcpy(&doc.Datos(), datos.get(), sizeof(DatosRenta));
  for (const int id : {202, 102}) {
    SCOPED_TRACE(id);
    std::unique_ptr<marco::CControlesPagina> c;
    if (id == 202) {
      c = std::make_unique<ordinaria::CControlesORD002>();
    } else {
      c = std::make_unique<renta::CControlesSIM002>();
    }
    c->PonerDocumento(&doc);
    ASSERT_EQ(c->Cargar(id, 1.0, &local), 1);
    EXPECT_EQ(Valor(*c, "Intereses y demás gastos de financiación"), 10000.0);
    EXPECT_EQ(Valor(*c, "Amortización del inmueble y de los bienes cedidos con él"), 20000.0);
    EXPECT_EQ(Valor(*c, "Compensación fiscal (contratos anteriores al 9-5-1985)"), 30000.0);
    EXPECT_EQ(Valor(*c, "Otros gastos deducibles (conservación, reparación, tributos...)"), 200000.0);
  }
}

}  // namespace

}  // namespace prueba_etiquetas_casillas
