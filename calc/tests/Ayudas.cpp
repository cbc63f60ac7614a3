// The helpers every section shares.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Ayudas.h"
#include "Escalas.h"
#include "AreaPrueba.h"
#include "RepartoFilas.h"

namespace ximardol::prueba_ayudas {
namespace {

using namespace std::string_view_literals;

TEST(Redondea, SubeLasMitadesPositivasYCortaLasNegativasHaciaCero) {
  struct Caso {
    double valor;
    double esperado;
  };
  for (const Caso& caso : std::vector<Caso>{{0.5, 1.0},
                                            {2.5, 3.0},
                                            {2.4999, 2.0},
                                            {0.0, 0.0},
                                            {-0.5, 0.0},
                                            {-1.5, -1.0},
                                            {-2.7, -2.0},
                                            {1234567.5, 1234568.0}}) {
    EXPECT_EQ(Redondea(caso.valor), caso.esperado) << caso.valor;
  }
  // EXPECT_EQ treats -0.0 as equal to 0.0, so the sign bit is checked apart: -0.5 must round to
  // +0.0.
  EXPECT_FALSE(std::signbit(Redondea(-0.5)));
  // The ImportesMiembro overload rounds element by element with the same rule.
  EXPECT_EQ(Redondea(ImportesMiembro{0.5, -0.5, 1.49, 2.5, -2.7}), (ImportesMiembro{1.0, 0.0, 1.0, 3.0, -2.0}));
}

TEST(Trunc, CortaHaciaCeroSalvoUnaFraccionQueRozaLaUnidad) {
  struct Caso {
    double valor;
    int decimales;
    double esperado;
  };
  for (const Caso& caso : std::vector<Caso>{{2.675, 2, 2.67},
                                            {-1.239, 2, -1.23},
                                            {0.29, 2, 0.29},
                                            {0.57, 2, 0.57},
                                            {-0.29, 2, -0.29},
                                            {-0.57, 2, -0.57},
                                            {123.4567, 3, 123.456},
                                            {1.0, 2, 1.0},
                                            {7.9, 0, 7.0},
                                            {7.9, -3, 7.0},
                                            {-7.9, 0, -7.0},
                                            {0.99999999, 0, 1.0},
                                            {-0.99999999, 0, -1.0},
                                            {0.9999999, 0, 0.0}}) {
    EXPECT_EQ(Trunc(caso.valor, caso.decimales), caso.esperado) << caso.valor << " to " << caso.decimales;
  }
}

// Decimals too many to scale by (400, INT_MAX), or a scaling that would overflow (1e300 by 1e20),
// return the value unchanged.
TEST(Trunc, MasDecimalesDeLosQueCabenDejanElValor) {
  EXPECT_EQ(Trunc(1.5, 400), 1.5);
  EXPECT_EQ(Trunc(1.5, INT_MAX), 1.5);
  EXPECT_EQ(Trunc(1e300, 20), 1e300);
}

// Slot 0 is the total and every amount goes into it. The family unit's 3.0 also gives each of
// slots 1 and 2 a half, 1.5, rounded up to 2. For -3.0 the halves -1.5 round toward zero to -1,
// which leaves 1 in each.
TEST(SumaImporteMiembro, ReparteLaUnidadFamiliarYSumaCadaPersonaEnSuCasilla) {
  ImportesMiembro importes{};
  SumaImporteMiembro(importes, Sujeto::UnidadFamiliar, 3.0);
  EXPECT_EQ(importes, (ImportesMiembro{3.0, 2.0, 2.0, 0.0, 0.0}));
  SumaImporteMiembro(importes, Sujeto::UnidadFamiliar, -3.0);
  EXPECT_EQ(importes, (ImportesMiembro{0.0, 1.0, 1.0, 0.0, 0.0}));
  // A person adds to the total and to its own slot: the spouse to slot 2, the second child to slot
  // 4.
  SumaImporteMiembro(importes, Sujeto::Conyuge, 10.0);
  SumaImporteMiembro(importes, Sujeto::SegundoHijo, 4.0);
  EXPECT_EQ(importes, (ImportesMiembro{14.0, 1.0, 11.0, 0.0, 4.0}));
}

// Only codes 1 to 5 add anything. Zero, above five, negative and INT_MIN leave every slot at zero.
TEST(SumaImporteMiembro, UnCodigoFueraDeUnoACincoNoSumaNada) {
  for (int miembro : {0, 6, 255, -1, INT_MIN}) {
    ImportesMiembro importes{};
    SumaImporteMiembro(importes, miembro, 7.0);
    EXPECT_EQ(importes, ImportesMiembro{}) << miembro;
  }
}

TEST(SumaImporteMiembro, ConMenosCasillasLosHijosSoloSumanAlTotal) {
  // With three slots the children's slots are missing, so the first child's 5.0 reaches only the
  // total. The spouse's 2.0 reaches both the total and slot 2.
  double tres[3] = {0.0, 0.0, 0.0};
  SumaImporteMiembro(tres, Sujeto::PrimerHijo, 5.0);
  SumaImporteMiembro(tres, Sujeto::Conyuge, 2.0);
  EXPECT_EQ(tres[0], 7.0);
  EXPECT_EQ(tres[1], 0.0);
  EXPECT_EQ(tres[2], 2.0);

  double dos[2] = {0.0, 0.0};
  SumaImporteMiembro(dos, Sujeto::Declarante, 5.0);
  EXPECT_EQ(dos[0], 0.0);
}

// Several amounts of one row at once add what one call per amount adds, in the same order (an array twice, the
// family unit's halves rounded amount by amount, a code out of range adding nothing).
TEST(SumaImportesMiembro, SumaLoQueSumaUnaLlamadaPorImporte) {
  // The amounts include a fraction and a large 1e17, so the family unit's rounded halves differ
  // amount by amount.
  const std::array<double, 4> importes{3.0, -7.5, 0.1, 1e17};
  for (int miembro : {0, 1, 2, 3, 4, 5, 6, -1}) {
    ImportesMiembro a{1.0, 2.0, 3.0, 4.0, 5.0};
    // b starts with -0.0 so that a change of zero sign shows, which EXPECT_EQ alone would miss.
    ImportesMiembro b{-0.0, 0.5, 0.0, 0.0, 0.0};
    ImportesMiembro c{};
    ImportesMiembro esperadoA = a;
    ImportesMiembro esperadoB = b;
    ImportesMiembro esperadoC = c;
    // The expected values come from one call per amount in list order. a is the target of the
    // first and third amounts, so the batch call must apply them in that order.
    SumaImporteMiembro(esperadoA, miembro, importes[0]);
    SumaImporteMiembro(esperadoB, miembro, importes[1]);
    SumaImporteMiembro(esperadoA, miembro, importes[2]);
    SumaImporteMiembro(esperadoC, miembro, importes[3]);
    SumaImportesMiembro<4>({&a, &b, &a, &c}, miembro, importes);
    for (std::size_t k = 0; k < a.size(); ++k) {
      EXPECT_EQ(std::signbit(a[k]), std::signbit(esperadoA[k])) << miembro << " " << k;
      EXPECT_EQ(std::signbit(b[k]), std::signbit(esperadoB[k])) << miembro << " " << k;
    }
    EXPECT_EQ(a, esperadoA) << miembro;
    EXPECT_EQ(b, esperadoB) << miembro;
    EXPECT_EQ(c, esperadoC) << miembro;
  }
}

// The test of a zero stretch reads 16 bytes at a time: every byte of it counts, whatever the stretch's length (odd
// word counts, and the blocks past the last group of four), and nothing past it.
template <std::size_t Palabras>
void CompruebaPalabrasACero() {
  // The stretch starts one byte in, so it is unaligned. A 0xFF byte just past it must not count,
  // and the 16 extra bytes keep any 16-byte read inside the array.
  SCOPED_TRACE(Palabras);
  std::array<unsigned char, Palabras * 8 + 1 + 16> octetos{};
  unsigned char* inicio = octetos.data() + 1;  // not aligned, as the rows of a block
  inicio[Palabras * 8] = 0xFF;                  // past the end
  EXPECT_TRUE(PalabrasACero<Palabras>(inicio));
  for (std::size_t i = 0; i < Palabras * 8; ++i) {
    inicio[i] = 0x01;
    EXPECT_FALSE(PalabrasACero<Palabras>(inicio)) << i;
    inicio[i] = 0;
  }
}

// The counts cover one word, odd counts, remainders past whole groups (11, 13, 15) and a long
// stretch of 258 words.
TEST(PalabrasACero, CadaOctetoCuentaYNadaMasAlla) {
  CompruebaPalabrasACero<1>();
  CompruebaPalabrasACero<2>();
  CompruebaPalabrasACero<3>();
  CompruebaPalabrasACero<8>();
  CompruebaPalabrasACero<11>();
  CompruebaPalabrasACero<13>();
  CompruebaPalabrasACero<15>();
  CompruebaPalabrasACero<258>();
}

// Pairs are summed from zero until a negative code, so the later {2, 7.0} is ignored. The family
// unit's 11 gives halves of 5.5 rounded to 6: slot 1 gets 100 + 6 = 106, slot 2 gets 50 + 6 = 56,
// and the total is 161.
TEST(RepartirImportes, EmpiezaEnCeroYSumaLosParesHastaUnCodigoNegativo) {
  EXPECT_EQ(RepartirImportes({{2, 100.0}, {3, 50.0}, {1, 11.0}, {-1, 999.0}, {2, 7.0}}),
            (ImportesMiembro{161.0, 106.0, 56.0, 0.0, 0.0}));
  EXPECT_EQ(RepartirImportes({}), ImportesMiembro{});

  // The array is cleared before the pairs are applied, so its earlier 1 to 5 disappear. Code 4
  // goes to slot 3, and code 0, not negative, adds nothing without ending the list.
  ImportesMiembro usado{1.0, 2.0, 3.0, 4.0, 5.0};
  const std::vector<ParMiembro> pares{{4, 8.0}, {0, 9.0}};
  RepartirImportes(usado, pares);
  EXPECT_EQ(usado, (ImportesMiembro{8.0, 0.0, 0.0, 8.0, 0.0}));
}

// Each row is multiplied by its weight and summed: a + b - c gives {10 + 3 - 1, 6 + 1 - 1, 4 + 1,
// 1, 0} = {12, 6, 5, 1, 0}.
TEST(SumaPonderada, SumaCadaFilaPorSuPesoYParaEnUnPesoCero) {
  const ImportesMiembro a{10.0, 6.0, 4.0, 0.0, 0.0};
  const ImportesMiembro b{3.0, 1.0, 1.0, 1.0, 0.0};
  const ImportesMiembro c{1.0, 1.0, 0.0, 0.0, 0.0};
  EXPECT_EQ(SumaPonderada({{a, 1.0}, {b, 1.0}, {c, -1.0}}), (ImportesMiembro{12.0, 6.0, 5.0, 1.0, 0.0}));
  EXPECT_EQ(SumaPonderada({{a, 0.5}}), (ImportesMiembro{5.0, 3.0, 2.0, 0.0, 0.0}));
  // A zero weight ends the list: c is not added.
  EXPECT_EQ(SumaPonderada({{a, 1.0}, {b, 0.0}, {c, 1.0}}), a);
  EXPECT_EQ(SumaPonderada({}), ImportesMiembro{});
}

// Pairs apply in element order, each with its own limit. The floor lifts -3.0 to 0.0 and the
// ceiling of 8.0 cuts 10.0. The list has four pairs, so the fifth element is not touched.
TEST(AcotaImportes, CadaElementoConSuSueloOSuTecho) {
  ImportesMiembro importes{5.0, -3.0, 10.0, 7.0, 1.0};
  AcotaImportes(importes, {{0.0, CotaInferior}, {0.0, -4}, {8.0, CotaSuperior}, {8.0, 2}});
  EXPECT_EQ(importes, (ImportesMiembro{5.0, 0.0, 8.0, 7.0, 1.0}));  // the fifth has no limit
}

TEST(Escalas, CadaTramoEmpiezaEnSuPropioLimite) {
  struct Caso {
    double base;
    double escala1;
    double escala2;
  };
  // At 600000 the first scale's quota is 90000; one peseta more adds 20.17 %, giving 90000.2017.
  // Bases of zero and below pay nothing.
  for (const Caso& caso : std::vector<Caso>{{-1.0, 0.0, 0.0},
                                            {0.0, 0.0, 0.0},
                                            {100000.0, 15000.0, 3000.0},
                                            {599999.0, 89999.85, 17999.97},
                                            {600000.0, 90000.0, 18000.0},
                                            {600001.0, 90000.2017, 18000.0383},
                                            {1000000.0, 170680.0, 33320.0},
                                            {2100000.0, 392550.0, 75450.0},
                                            {4100000.0, 863950.0, 170050.0},
                                            {6600000.0, 1650950.0, 313050.0},
                                            {10999999.0, 3326029.6193, 617969.9307},
                                            {11000000.0, 3326030.0, 617970.0},
                                            {11000001.0, 3326030.396, 617970.084},
                                            {20000000.0, 6890030.0, 1373970.0}}) {
    // EXPECT_DOUBLE_EQ allows a few ulps, as the quotas come from products with fractional rates.
    EXPECT_DOUBLE_EQ(AplicaEscala1(caso.base), caso.escala1) << caso.base;
    EXPECT_DOUBLE_EQ(AplicaEscala2(caso.base), caso.escala2) << caso.base;
  }
}

// Both scales are continuous and rising at every bound: one peseta below a bound costs exactly the lower band's rate,
// and the quota at the bound is the law's. A scale with one figure changed alone is refused by the same check that
// stops the build (EscalaContinua), whichever figure it is.
TEST(Escalas, SonContinuasYCrecientesEnCadaLimite) {
  for (const Escala* escala : {&kEscalaGeneralEstatal, &kEscalaAutonomica}) {
    EXPECT_TRUE(EscalaContinua(*escala));
    for (std::size_t k = 1; k < escala->size(); ++k) {
      const TramoEscala& abajo = (*escala)[k - 1];
      const TramoEscala& tramo = (*escala)[k];
      // At every bound the computed quota must equal the stored cuotaEnLimite. The marginal rate
      // is in percent, so one peseta costs tipoMarginal * 0.01.
      const double enLimite = AplicaEscala(*escala, tramo.limiteInferior);
      EXPECT_EQ(enLimite, tramo.cuotaEnLimite) << tramo.limiteInferior;
      EXPECT_NEAR(enLimite - AplicaEscala(*escala, tramo.limiteInferior - 1.0), abajo.tipoMarginal * 0.01, 1e-6)
          << tramo.limiteInferior;
      EXPECT_NEAR(AplicaEscala(*escala, tramo.limiteInferior + 1.0) - enLimite, tramo.tipoMarginal * 0.01, 1e-6)
          << tramo.limiteInferior;
    }
  }
  // The two named scales must be the generic evaluator applied to their tables.
  EXPECT_EQ(AplicaEscala1(2100000.0), AplicaEscala(kEscalaGeneralEstatal, 2100000.0));
  EXPECT_EQ(AplicaEscala2(2100000.0), AplicaEscala(kEscalaAutonomica, 2100000.0));

  for (std::size_t fila = 0; fila < kEscalaGeneralEstatal.size(); ++fila) {
    Escala otroTipo = kEscalaGeneralEstatal;
    otroTipo[fila].tipoMarginal += 0.01;  // 20.17 % made 20.18 %, and so on
    Escala otraCuota = kEscalaGeneralEstatal;
    otraCuota[fila].cuotaEnLimite += 1.0;
    // Moving one bound by 1000 pesetas makes its stored quota disagree with the quota the band
    // below reaches there.
    Escala otroLimite = kEscalaAutonomica;
    otroLimite[fila].limiteInferior += 1000.0;
    // The top band's rate has no quota above it to check: its change still keeps the scale rising.
    if (fila + 1 < kEscalaGeneralEstatal.size()) {
      EXPECT_FALSE(EscalaContinua(otroTipo)) << fila;
    }
    EXPECT_FALSE(EscalaContinua(otraCuota)) << fila;
    EXPECT_FALSE(EscalaContinua(otroLimite)) << fila;
  }
}

// Years up to 1933 give 2200000 and years from 1947 give 1100000. In between, each year lowers the
// figure by 1100000 / 13, rounded. For 1940, step 6 gives 2200000 - 507692.31 = 1692307.69, which
// rounds to 1692308.
TEST(DameCuantiaMaximaPlanPensiones, BajaEnTreceEscalonesYSeAcotaFueraDe1934A1947) {
  EXPECT_EQ(DameCuantiaMaximaPlanPensiones(1920), 2200000.0);
  EXPECT_EQ(DameCuantiaMaximaPlanPensiones(INT_MIN), 2200000.0);
  EXPECT_EQ(DameCuantiaMaximaPlanPensiones(1933), 2200000.0);
  EXPECT_EQ(DameCuantiaMaximaPlanPensiones(1940), 1692308.0);
  EXPECT_EQ(DameCuantiaMaximaPlanPensiones(1948), 1100000.0);
  EXPECT_EQ(DameCuantiaMaximaPlanPensiones(1960), 1100000.0);
  EXPECT_EQ(DameCuantiaMaximaPlanPensiones(INT_MAX), 1100000.0);
  for (int escalon = 0; escalon <= 13; ++escalon) {
    EXPECT_EQ(DameCuantiaMaximaPlanPensiones(1934 + escalon), std::round(2200000.0 - escalon * 1100000.0 / 13.0))
        << 1934 + escalon;
  }
}

TEST(Fechas, ValidaFecha) {
  struct Caso {
    std::string_view texto;
    bool valida;
  };
  // Dates are DDMMYYYY in exactly eight characters. 2000 and 1996 have a 29 February; 1900 and
  // 1999 do not.
  for (const Caso& caso : std::vector<Caso>{{"29022000", true},
                                            {"29021996", true},
                                            {"01011999", true},
                                            {"31121999", true},
                                            {"29021900", false},
                                            {"29021999", false},
                                            {"31041999", false},
                                            {"32011999", false},
                                            {"00011999", false},
                                            {"01001999", false},
                                            {"01131999", false},
                                            {"0101-001", false},
                                            {"00000000", false},
                                            {"        ", false},
                                            {"2902199", false},
                                            {"290219990", false},
                                            {"", false},
                                            {"0101\0" "999"sv, false}}) {
    EXPECT_EQ(ValidaFecha(caso.texto), caso.valida) << std::string(caso.texto);
  }
}

TEST(Fechas, DescomponeFechaSoloConOchoCaracteres) {
  int dia = -1, mes = -1, anio = -1;
  // The blank before the 3 still parses as month 3, as this call only needs eight characters. With
  // seven characters it returns false and writes nothing.
  EXPECT_TRUE(DescomponeFecha("05 31999", dia, mes, anio));
  EXPECT_EQ(dia, 5);
  EXPECT_EQ(mes, 3);
  EXPECT_EQ(anio, 1999);
  EXPECT_FALSE(DescomponeFecha("0503199", dia, mes, anio));
  EXPECT_EQ(dia, 5);  // nothing written
}

TEST(Fechas, UnaFechaEnUnCampoNoLeeMasAllaDeSuAncho) {
  struct Bloque {
    unsigned char octetos[16];
  };
  static constexpr CampoTexto<Bloque, 8> fecha{0};
  Bloque bloque{};
  // The field's seven characters end at a NUL. The read must stop there and not take the next
  // field's "0" as an eighth character.
  pruebas::PonTexto(bloque, 0, "2902200");  // seven characters, then the NUL
  pruebas::PonTexto(bloque, 8, "0");        // the next field starts right after
  EXPECT_FALSE(ValidaFecha(LeeTexto(&bloque, fecha)));
  pruebas::PonTexto(bloque, 0, "29022000");
  EXPECT_TRUE(ValidaFecha(LeeTexto(&bloque, fecha)));
}

TEST(Fechas, ComparaFechas) {
  // Dates compare by year, then month, then day, so 31121998 comes before 01011999. An invalid
  // date (31 April) or an empty text gives -2.
  EXPECT_EQ(ComparaFechas("01011999", "02011999"), -1);
  EXPECT_EQ(ComparaFechas("01021999", "31011999"), 1);
  EXPECT_EQ(ComparaFechas("31121998", "01011999"), -1);
  EXPECT_EQ(ComparaFechas("15061990", "15061990"), 0);
  EXPECT_EQ(ComparaFechas("31041999", "01011999"), -2);
  EXPECT_EQ(ComparaFechas("01011999", ""), -2);
}

TEST(Fechas, AniosEntreFechas) {
  struct Caso {
    std::string_view desde;
    std::string_view hasta;
    int resultado;
    int anios;
    int noExacto;
  };
  // The 29 February of a leap year reaches its anniversary on the 28th of a common year, so 1996
  // to 1999 counts 3 exact years.
  for (const Caso& caso : std::vector<Caso>{
           {"29021996", "28021999", 1, 3, 0},  // the 29th of a leap year to the 28th: exact
           {"15061990", "14061999", 1, 8, 1},
           {"15061990", "15061999", 1, 9, 0},
           {"15061990", "16061999", 1, 9, 1},
           {"15061990", "15071999", 1, 9, 1},
           {"15061990", "15051999", 1, 8, 1},
           {"28021997", "28021999", 1, 2, 1},  // end of February, neither year leap
           {"28021996", "28021999", 1, 3, 1},
           {"29021996", "29022000", 1, 4, 0},  // to a leap year: the days compare
           {"28021999", "29022000", 1, 1, 1},
           {"01011999", "31121999", 0, 0, 0},
       }) {
    // The outputs start as -7 and 1 so that each case proves both are written. A span under a year
    // returns 0 and sets both to 0.
    int anios = -7;
    int noExacto = 1;
    EXPECT_EQ(AniosEntreFechas(caso.desde, caso.hasta, anios, noExacto), caso.resultado)
        << std::string(caso.desde) << " " << std::string(caso.hasta);
    EXPECT_EQ(anios, caso.anios) << std::string(caso.desde) << " " << std::string(caso.hasta);
    EXPECT_EQ(noExacto, caso.noExacto) << std::string(caso.desde) << " " << std::string(caso.hasta);
  }
}

// A later start, a seven-character date or an empty end returns -1 and leaves anios as it was.
TEST(Fechas, AniosEntreFechasRehusaUnOrdenInversoOUnTextoQueNoEsFecha) {
  for (const auto& [desde, hasta] : std::vector<std::pair<std::string_view, std::string_view>>{
           {"01012000", "01011999"}, {"0101200", "01011999"}, {"01011990", ""}}) {
    int anios = -7;
    int noExacto = 0;
    EXPECT_EQ(AniosEntreFechas(desde, hasta, anios, noExacto), -1) << std::string(desde);
    EXPECT_EQ(anios, -7);
  }
}

// All eight bytes are compared, NULs included, so the padding after the text is checked too.
std::string Bytes(const Texto<8>& texto) { return std::string(texto.caracteres, 8); }

TEST(FormateaValorComun, ElValorComunConComaDecimal) {
  // Zeros are skipped and a negative value ends the list, so the 3.0 after -1.0 is never seen.
  // Figures use six significant digits with a decimal comma, so 12345.678 gives 12345,7.
  EXPECT_EQ(Bytes(FormateaValorComun({1.25, 1.25, 1.25, -1.0})), std::string("1,25\0\0\0\0", 8));
  EXPECT_EQ(Bytes(FormateaValorComun({0.0, 0.0, 2.5, 2.5, -1.0})), std::string("2,5\0\0\0\0\0", 8));
  EXPECT_EQ(Bytes(FormateaValorComun({1.25, 0.0, 1.25, -1.0, 3.0})), std::string("1,25\0\0\0\0", 8));
  EXPECT_EQ(Bytes(FormateaValorComun({12345.678, -1.0})), std::string("12345,7\0", 8));
  EXPECT_EQ(Bytes(FormateaValorComun({100000.0})), std::string("100000\0\0", 8));
}

TEST(FormateaValorComun, ValoresDistintosDanVarios) {
  // Two different positive values give VARIOS, and zeros between them do not count.
  EXPECT_EQ(Bytes(FormateaValorComun({1.25, 1.5, -1.0})), std::string("VARIOS\0\0", 8));
  EXPECT_EQ(Bytes(FormateaValorComun({0.0, 2.0, 0.0, 3.0, -1.0})), std::string("VARIOS\0\0", 8));
}

TEST(FormateaValorComun, SinValorPositivoElCampoQuedaVacio) {
  // With no positive value before the end, or a negative value first, the field is eight NULs.
  EXPECT_EQ(Bytes(FormateaValorComun({0.0, 0.0, -1.0})), std::string(8, '\0'));
  EXPECT_EQ(Bytes(FormateaValorComun({})), std::string(8, '\0'));
  EXPECT_EQ(Bytes(FormateaValorComun({-3.0})), std::string(8, '\0'));
}

TEST(FormateaValorComun, UnValorGrandeNoPasaDeLosOchoBytes) {
  struct Bloque {
    unsigned char octetos[16];
  };
  static constexpr CampoTexto<Bloque, 8> indice{0};
  Bloque bloque{};
  pruebas::PonDouble(bloque, 8, 42.0);
  // 1234567 takes the exponent form, cut to its first eight bytes. The double right after the
  // field keeps its 42.0.
  Escribe(&bloque, indice, FormateaValorComun({1234567.0, -1.0}));
  EXPECT_EQ(pruebas::DameTexto(bloque, 0, 8), "1,23457e");
  EXPECT_EQ(pruebas::DameDouble(bloque, 8), 42.0);
}

}  // namespace
}  // namespace ximardol::prueba_ayudas
