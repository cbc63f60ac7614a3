// Pages ORD007, ORD008 and ORD009 from the tables the build makes: every box bound to its place (a box of a group
// through its row table), the supplementary sheets of nine rows, the date checks of the transferred elements, the
// amount checks of single rows (100R171, 100R172, 100R174), and the page classes found by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PaginasPrueba.h"
#include "d100/ORD007.h"
#include "d100/ORD008.h"
#include "d100/ORD009.h"
#include "d100/PaginasD100.h"
#include "framework/BaseDatos.h"
#include "framework/Campo.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/MensajeGuion.h"
#include "framework/Mensajes.h"
#include "framework/ReferenciaReglas.h"
#include "framework/ServiciosAplicacion.h"
#include "income/FilasSecciones.h"
#include "income/RentaVista.h"

namespace prueba_ord007a009 {
namespace {

using ordinaria::Doble;
using ordinaria::PonerDoble;

using ordinaria::CControlesGrupos;

std::string Texto(const unsigned char* p, std::size_t n) { return std::string(reinterpret_cast<const char*>(p), n); }

class PaginasF : public ordinaria::pruebas::CPaginasPrueba {
 protected:
  marco::CGuionMensajes guion;
};

// A box bound to a fixed place of the data area: its number and the offset from the start of the area.
struct SFija {
  int numero;
  std::size_t desp;
};
// A box of a group: typed through its place and stored with the group's store action, it lands at `desp` from the
// start of the area.
struct SDeGrupo {
  int numero;
  int grupo;
  int fila;
  std::size_t desp;
};

constexpr std::size_t kBI = offsetof(DatosRenta, BaseImponible);
constexpr std::size_t kRes = offsetof(DatosRenta, Resultados);
constexpr std::size_t kId = offsetof(DatosRenta, Identificacion) + 105;
constexpr std::size_t kE2 = offsetof(DatosRenta, ApartadoE2);
constexpr std::size_t kE3 = offsetof(DatosRenta, ApartadoE3);
constexpr std::size_t kE4 = offsetof(DatosRenta, ApartadoE4);
constexpr std::size_t kE5 = offsetof(DatosRenta, ApartadoE5);
constexpr std::size_t kF1 = offsetof(DatosRenta, ApartadoF1);
constexpr std::size_t kF2 = offsetof(DatosRenta, ApartadoF2);
constexpr std::size_t kF3 = offsetof(DatosRenta, ApartadoF3);
constexpr std::size_t kF4 = offsetof(DatosRenta, ApartadoF4);

// Checks the fixed boxes and, box by box, that a value typed into a group box reaches its place once stored.
void ComprobarEnlaces(CControlesGrupos& c, unsigned char* base, const std::vector<SFija>& fijas,
                      const std::vector<SDeGrupo>& deGrupo, int accionGuardar,
                      const std::vector<std::pair<int, int>>& accionPorGrupo = {}) {
  for (const SFija& f : fijas) {
    ASSERT_NE(c.CampoDeNumero(f.numero), nullptr) << f.numero;
    EXPECT_EQ(c.CampoDeNumero(f.numero)->Dato, base + f.desp) << f.numero;
  }
  // Amounts typed in decreasing order, so that no later amount of a row exceeds an earlier one (the rows check it).
  unsigned char marca = 1;
  for (const SDeGrupo& g : deGrupo) {
    marco::CCampo* campo = c.CampoDeNumero(g.numero);
    ASSERT_NE(campo, nullptr) << g.numero;
    ASSERT_NE(campo->Dato, nullptr) << g.numero;
    EXPECT_EQ(c.GrupoDeCasilla(g.numero), g.grupo) << g.numero;
    EXPECT_EQ(c.FilaDeCasilla(g.numero), g.fila) << g.numero;
    ++marca;
    auto* p = static_cast<unsigned char*>(campo->Dato);
    if (campo->Letra() == 'F') {
      PonerDoble(p, 1000.0 - marca);
    } else {
      *p = marca;
    }
    int accion = accionGuardar;
    for (const auto& [grupo, a] : accionPorGrupo) {
      if (grupo == g.grupo) accion = a;
    }
    c.NavegarGrupo(g.grupo, g.fila, accion, 0);
    if (campo->Letra() == 'F') {
      EXPECT_EQ(Doble(base + g.desp), 1000.0 - marca) << g.numero;
    } else {
      EXPECT_EQ(base[g.desp], marca) << g.numero;
    }
  }
}

// ---- binding ----

TEST_F(PaginasF, ORD007CadaCasillaLlegaASuSitio) {
  auto c = Cargar<ordinaria::CControlesORD007>(207);
  ASSERT_EQ(c->NumeroCampos(), ordinaria::kCasillasORD007);
  EXPECT_TRUE(guion.Codigos().empty());
  EXPECT_EQ(c->CampoDeNumero(4)->Dato, nullptr);  // not used this year
  EXPECT_EQ(c->CampoDeNumero(3)->NombreVent, "IDD_IMPURENTAS");
  EXPECT_EQ(c->CampoDeNumero(3)->Enlace, Base() + offsetof(DatosRenta, ApartadoE1));
  EXPECT_EQ(c->CampoDeNumero(92)->Dato, static_cast<void*>(ejemplar));
  const std::vector<SFija> fijas = {{3, kBI + 880}, {5, kE2 + 0},   {6, kE2 + 9},   {7, kE2 + 14},
                                    {8, kE2 + 19},  {45, kBI + 920}, {46, kRes + 6152}, {68, kBI + 960},
                                    {90, kBI + 1040}, {91, kId}};
  std::vector<SDeGrupo> deGrupo;
  constexpr std::size_t kDespA[] = {0, 9, 10, 16, 32, 40, 64, 72, 80, 88, 96, 144};
  for (int r = 0; r < 3; ++r) {
    for (int d = 0; d < 12; ++d) {
      deGrupo.push_back({9 + 12 * r + d, ordinaria::kGrupoORD007A, r, kE2 + 24 + 160 * r + kDespA[d]});
    }
    constexpr std::size_t kDespB[] = {0, 24, 25, 26, 32, 40, 48};
    for (int d = 0; d < 7; ++d) deGrupo.push_back({47 + 7 * r + d, ordinaria::kGrupoORD007B, r, kE3 + 56 * r + kDespB[d]});
    constexpr std::size_t kDespD[] = {0, 24, 32, 64, 72};
    for (int d = 0; d < 5; ++d) deGrupo.push_back({75 + 5 * r + d, ordinaria::kGrupoORD007D, r, kE5 + 80 * r + kDespD[d]});
  }
  constexpr std::size_t kDespC[] = {0, 1, 26, 56, 64, 72};
  for (int d = 0; d < 6; ++d) deGrupo.push_back({69 + d, ordinaria::kGrupoORD007C, 0, kE4 + kDespC[d]});
  // Two boxes of a row open one dialog, each showing one of its amounts: what is typed into a box goes to its own.
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(c->CampoDeNumero(9 + 12 * r + 9)->CampoDetalle, 1);
    EXPECT_EQ(c->CampoDeNumero(9 + 12 * r + 10)->CampoDetalle, 2);
    EXPECT_EQ(c->CampoDeNumero(75 + 5 * r + 2)->CampoDetalle, 1);
    EXPECT_EQ(c->CampoDeNumero(75 + 5 * r + 3)->CampoDetalle, 2);
  }
  ComprobarEnlaces(*c, Base(), fijas, deGrupo, ordinaria::kAccionGuardarA7,
                   {{ordinaria::kGrupoORD007B, ordinaria::kAccionGuardarB7},
                    {ordinaria::kGrupoORD007C, ordinaria::kAccionGuardarC7},
                    {ordinaria::kGrupoORD007D, ordinaria::kAccionGuardarD7}});
}

// The last amount of each row of groups B and D is the calculation's (E3: the first amount less the second; E5: a copy
// of the imputed income the detail gives): the boxes only show it, with the row's holder or key set or not, and
// show what the calculation left there.
TEST_F(PaginasF, ORD007LasCasillasQueLlenaElCalculoSoloSeMuestran) {
  for (int r = 0; r < 3; ++r) {
    unsigned char* b = datos->ApartadoE3.octetos + 56 * r;
    b[24] = marco::kSujetoDeclarante;
    PonerDoble(b + 32, 1000.0 + r);
    PonerDoble(b + 40, 400.0);
    unsigned char* d = datos->ApartadoE5.octetos + 80 * r;
    d[24] = marco::kSujetoDeclarante;
    PonerDoble(d + 56, 700.0 + r);
  }
  for (int instancia : {3, 5}) {
    Calculos100E1(&datos->ApartadoE1, &datos->ApartadoE2, &datos->ApartadoE3, &datos->ApartadoE4,
                  &datos->ApartadoE5, &datos->BaseImponible, &datos->Resultados, &datos->Liquidacion, instancia);
  }
  auto c = Cargar<ordinaria::CControlesORD007>(207);
  struct SCaso {
    int numero;
    double calculado;
  };
  const SCaso casos[] = {{53, 600.0}, {60, 601.0}, {67, 602.0}, {79, 700.0}, {84, 701.0}, {89, 702.0}};
  for (const SCaso& k : casos) {
    const marco::CCampo* campo = c->CampoDeNumero(k.numero);
    ASSERT_NE(campo, nullptr) << k.numero;
    EXPECT_NE(campo->SoloLectur, 0) << k.numero;
    ASSERT_NE(campo->Dato, nullptr) << k.numero;
    EXPECT_EQ(Doble(static_cast<const unsigned char*>(campo->Dato)), k.calculado) << k.numero;
  }
  // The amounts the rows take stay open.
  for (int n : {51, 52, 58, 59, 65, 66}) EXPECT_EQ(c->CampoDeNumero(n)->SoloLectur, 0) << n;
}

TEST_F(PaginasF, ORD007LaParteDeLaEntidadEsLaDeLaPersonaQueSeMuestra) {
  sujeto = marco::kSujetoConyuge;
  auto c = Cargar<ordinaria::CControlesORD007>(207);
  EXPECT_EQ(c->CampoDeNumero(20)->Dato, c->FilaMostrada(ordinaria::kGrupoORD007A, 0) + 152);
  sujeto = marco::kSujetoUnidadFamiliar;
  c->Enlazar(1);
  EXPECT_EQ(c->CampoDeNumero(20)->Dato, c->FilaMostrada(ordinaria::kGrupoORD007A, 0) + 144);
}

TEST_F(PaginasF, ORD008CadaCasillaLlegaASuSitio) {
  auto c = Cargar<ordinaria::CControlesORD008>(208);
  ASSERT_EQ(c->NumeroCampos(), ordinaria::kCasillasORD008);
  EXPECT_TRUE(guion.Codigos().empty());
  EXPECT_EQ(c->CampoDeNumero(35)->Dato, nullptr);
  EXPECT_EQ(c->CampoDeNumero(111)->Dato, nullptr);  // the title of a further sheet only
  EXPECT_EQ(c->CampoDeNumero(112)->Dato, static_cast<void*>(ejemplar));
  EXPECT_EQ(std::string(static_cast<const char*>(c->CampoDeNumero(29)->Dato)), "Retenci\xF3n ==>");
  const std::vector<SFija> fijas = {{25, kF1 + 504}, {26, kF1 + 544}, {27, kF1 + 584}, {28, kF1 + 624},
                                    {30, kF1 + 664}, {31, kF1 + 752}, {32, kF1 + 856}, {33, kF1 + 896},
                                    {34, kF1 + 936}, {87, kF2 + 2952}, {88, kF2 + 2992}, {89, kF2 + 3032},
                                    {99, kF2 + 3288}, {109, kF2 + 3544}, {110, kId}};
  EXPECT_EQ(c->CampoDeNumero(30)->Enlace, Base() + kF1 + 704);
  EXPECT_EQ(c->CampoDeNumero(33)->Enlace, Base() + kF1 + 792);
  // The prizes in kind: the valuation, the payment on account and the part passed on, each its field of the entries.
  EXPECT_EQ(c->CampoDeNumero(31)->CampoDetalle, 0);
  EXPECT_EQ(c->CampoDeNumero(32)->CampoDetalle, 2);
  EXPECT_EQ(c->CampoDeNumero(33)->CampoDetalle, 3);
  std::vector<SDeGrupo> deGrupo;
  for (int r = 0; r < 3; ++r) {
    constexpr std::size_t kDespA[] = {1, 0, 24, 32, 40, 48, 16};
    for (int d = 0; d < 7; ++d) deGrupo.push_back({4 + 7 * r + d, ordinaria::kGrupoORD008A, r, kF1 + 56 * r + kDespA[d]});
    std::vector<std::size_t> despB = {0, 20, 21, 22, 30, 40, 104};
    for (std::size_t d = 248; d <= 320; d += 8) despB.push_back(d);
    for (std::size_t d = 0; d < despB.size(); ++d) {
      deGrupo.push_back({36 + 17 * r + static_cast<int>(d), ordinaria::kGrupoORD008B, r, kF2 + 328 * r + despB[d]});
    }
    for (int d = 0; d < 3; ++d) {
      deGrupo.push_back({90 + 3 * r + d, ordinaria::kGrupoORD008C, r, kF2 + 3072 + 24 * r + 8 * d});
      deGrupo.push_back({100 + 3 * r + d, ordinaria::kGrupoORD008D, r, kF2 + 3328 + 24 * r + 8 * d});
    }
  }
  ComprobarEnlaces(*c, Base(), fijas, deGrupo, ordinaria::kAccionGuardar8);
  // The two detail boxes of a dated row work on the whole row.
  EXPECT_EQ(c->CampoDeNumero(41)->NombreVent, "IDD_VALTRANSEA");
  EXPECT_NE(c->CampoDeNumero(41)->Enlace, nullptr);
}

TEST_F(PaginasF, ORD009CadaCasillaLlegaASuSitio) {
  auto c = Cargar<ordinaria::CControlesORD009>(209);
  ASSERT_EQ(c->NumeroCampos(), ordinaria::kCasillasORD009);
  EXPECT_TRUE(guion.Codigos().empty());
  EXPECT_EQ(c->CampoDeNumero(109)->Dato, nullptr);
  EXPECT_EQ(c->CampoDeNumero(110)->Dato, static_cast<void*>(ejemplar));
  const std::vector<SFija> fijas = {{19, kF2 + 3872}, {77, kF3 + 5760}, {78, kF3 + 5800}, {79, kF3 + 5840},
                                    {89, kF3 + 6096}, {99, kF3 + 6352}, {100, kF4 + 0},   {101, kF4 + 40},
                                    {102, kBI + 1232}, {103, kF4 + 80}, {104, kF4 + 120}, {105, kF4 + 160},
                                    {106, kBI + 1544}, {107, kF4 + 200}, {108, kId}};
  std::vector<SDeGrupo> deGrupo;
  for (int r = 0; r < 3; ++r) {
    constexpr std::size_t kDespA[] = {0, 8, 16, 24, 25};
    for (int d = 0; d < 5; ++d) deGrupo.push_back({4 + 5 * r + d, ordinaria::kGrupoORD009A, r, kF2 + 3584 + 32 * r + kDespA[d]});
    std::vector<std::size_t> despB = {0, 20, 21, 40, 48, 56, 120};
    for (std::size_t d = 544; d <= 632; d += 8) despB.push_back(d);
    for (std::size_t d = 0; d < despB.size(); ++d) {
      deGrupo.push_back({20 + 19 * r + static_cast<int>(d), ordinaria::kGrupoORD009B, r, kF3 + 640 * r + despB[d]});
    }
    for (int d = 0; d < 3; ++d) {
      deGrupo.push_back({80 + 3 * r + d, ordinaria::kGrupoORD009C, r, kF3 + 5880 + 24 * r + 8 * d});
      deGrupo.push_back({90 + 3 * r + d, ordinaria::kGrupoORD009D, r, kF3 + 6136 + 24 * r + 8 * d});
    }
  }
  ComprobarEnlaces(*c, Base(), fijas, deGrupo, ordinaria::kAccionGuardar9);
  guion.Responder(marco::kBotonAceptar);
}

// ---- supplementary sheets ----

TEST_F(PaginasF, NueveFilasDeLaPersonaSeImprimenEnTresHojas) {
  // Nine dated rows of group B of page 9: six of the declarant, three of the family unit, which count for her too.
  for (int i = 0; i < 9; ++i) {
    unsigned char* fila = datos->ApartadoF3.octetos + 640 * i;
    fila[20] = i < 6 ? marco::kSujetoDeclarante : marco::kSujetoUnidadFamiliar;
    const std::string texto = "ELEMENTO " + std::to_string(i + 1);
    std::memcpy(fila, texto.data(), texto.size());
  }
  for (std::int32_t mostrado : {marco::kSujetoUnidadFamiliar, marco::kSujetoDeclarante}) {
    SCOPED_TRACE(mostrado);
    sujeto = mostrado;
    auto c = Cargar<ordinaria::CControlesORD009>(209);
    ASSERT_EQ(c->AvisoGrupo(1, 0), 1);
    EXPECT_EQ(c->DameHojasExtra(), 2);
    c->CamposDerivados(1);
    EXPECT_EQ(c->CampoDeNumero(3)->Texto, "2");
    EXPECT_NE(c->CampoDeNumero(77)->Dato, nullptr);
    EXPECT_EQ(c->CampoDeNumero(109)->Dato, nullptr);
    const auto textoFila = [&](int fila) { return Texto(static_cast<const unsigned char*>(c->CampoDeNumero(20 + 19 * fila)->Dato), 11); };
    EXPECT_EQ(textoFila(0).substr(0, 10), "ELEMENTO 1");
    // Sheet 2: rows 4 to 6, no totals, the title.
    ASSERT_EQ(c->AvisoGrupo(2, 0), 1);
    c->CamposDerivados(2);
    EXPECT_EQ(c->CampoDeNumero(3)->Texto, "0");
    EXPECT_EQ(textoFila(0).substr(0, 10), "ELEMENTO 4");
    EXPECT_EQ(textoFila(2).substr(0, 10), "ELEMENTO 6");
    for (int total : {19, 77, 78, 79, 89, 99, 100, 107}) EXPECT_EQ(c->CampoDeNumero(total)->Dato, nullptr) << total;
    ASSERT_NE(c->CampoDeNumero(109)->Dato, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(c->CampoDeNumero(109)->Dato)), "HOJA COMPLEMENTARIA");
    // Sheet 3: rows 7 to 9.
    ASSERT_EQ(c->AvisoGrupo(3, 0), 1);
    EXPECT_EQ(textoFila(0).substr(0, 10), "ELEMENTO 7");
    EXPECT_EQ(textoFila(2).substr(0, 10), "ELEMENTO 9");
    // No fourth sheet: the title goes.
    EXPECT_EQ(c->AvisoGrupo(4, 0), 0);
    EXPECT_EQ(c->CampoDeNumero(109)->Dato, nullptr);
    // A new box array for sheet 3 alone (the draft) moves two pages at once.
    auto borrador = Cargar<ordinaria::CControlesORD009>(209);
    borrador->AvisoGrupo(1, 1);
    ASSERT_EQ(borrador->AvisoGrupo(3, 1), 1);
    EXPECT_EQ(Texto(static_cast<const unsigned char*>(borrador->CampoDeNumero(20)->Dato), 10), "ELEMENTO 7");
  }
  // The spouse sees only the three family-unit rows, halved: no further sheet.
  sujeto = marco::kSujetoConyuge;
  auto c = Cargar<ordinaria::CControlesORD009>(209);
  c->AvisoGrupo(1, 0);
  EXPECT_EQ(c->DameHojasExtra(), 0);
  c->CamposDerivados(1);
  EXPECT_EQ(c->CampoDeNumero(3)->Texto, "0");
}

TEST_F(PaginasF, ORD008CuentaSusHojasPorElGrupoMasLargo) {
  struct SCaso {
    int filas;
    int hojas;
    const char* marca;
  };
  for (const SCaso& caso : {SCaso{3, 0, "0"}, SCaso{4, 1, "1"}, SCaso{7, 2, "2"}, SCaso{9, 2, "2"}}) {
    SCOPED_TRACE(caso.filas);
    std::memset(datos.get(), 0, sizeof(DatosRenta));
    for (int i = 0; i < caso.filas; ++i) {
      unsigned char* fila = datos->ApartadoF2.octetos + 3072 + 24 * i;
      fila[0] = marco::kSujetoConyuge;
      PonerDoble(fila + 8, 100.0 * (i + 1));
    }
    auto c = Cargar<ordinaria::CControlesORD008>(208);
    ASSERT_EQ(c->AvisoGrupo(1, 0), 1);
    EXPECT_EQ(c->DameHojasExtra(), caso.hojas);
    c->CamposDerivados(1);
    EXPECT_EQ(c->CampoDeNumero(3)->Texto, caso.marca);
    if (caso.hojas > 0) {
      ASSERT_EQ(c->AvisoGrupo(2, 0), 1);
      EXPECT_EQ(Doble(static_cast<const unsigned char*>(c->CampoDeNumero(91)->Dato)), 400.0);
      EXPECT_EQ(c->CampoDeNumero(99)->Dato, nullptr);
      EXPECT_EQ(std::string(static_cast<const char*>(c->CampoDeNumero(111)->Dato)), "HOJA COMPLEMENTARIA");
    }
    EXPECT_EQ(c->AvisoGrupo(caso.hojas + 2, 0), 0);
  }
}

// ---- the dates of the transferred elements ----

struct SCasoFecha {
  const char* nombre;
  bool transmision;       // the date typed is the transfer's (else the acquisition's)
  const char* adquisicion;  // 8 characters or "" for none
  const char* transmite;
  const char* copia;      // the kept copy of the typed date ("" none)
  int respuesta;          // the answer to a question
  const char* mensaje;    // the message shown ("" none)
  const char* queda;      // the typed date afterwards ("" cleared)
};

void PonerFecha(unsigned char* p, const char* fecha) {
  std::memset(p, 0, 8);
  std::memcpy(p, fecha, std::strlen(fecha));
}

TEST_F(PaginasF, LasFechasDeLosElementosDeF3SeCompruebanComoDiceSuPlazo) {
  const SCasoFecha casos[] = {
      {"exactamente dos anos", true, "15031997", "15031999", "", 0, "100R176", ""},
      {"exactamente dos anos, con copia, corregir", true, "15031997", "15031999", "14031999", marco::kBotonCorregir,
       "100V156", "14031999"},
      {"exactamente dos anos, con copia, aceptar", true, "15031997", "15031999", "14031999", marco::kBotonAceptar,
       "100V156", ""},
      {"mas de dos anos", true, "14031997", "15031999", "", 0, "", "15031999"},
      {"transmision de otro ano", true, "01011990", "31121998", "", 0, "100R166", ""},
      {"transmision de otro ano, con copia", true, "01011990", "31121998", "01021999", marco::kBotonCorregir,
       "100V153", "01021999"},
      {"transmision anterior", false, "01061999", "01011999", "", 0, "100R168", ""},
      {"adquisicion sola despues de 1997", false, "01011998", "", "", 0, "100V150", ""},
      {"adquisicion sola en 1997", false, "31121997", "", "", 0, "", "31121997"},
  };
  for (const SCasoFecha& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    std::memset(datos.get(), 0, sizeof(DatosRenta));
    unsigned char* fila = datos->ApartadoF3.octetos;
    fila[20] = marco::kSujetoDeclarante;
    PonerFecha(fila + 40, caso.adquisicion);
    PonerFecha(fila + 48, caso.transmite);
    PonerFecha(fila + (caso.transmision ? 66 : 128), caso.copia);
    PonerDoble(fila + 560, 77.0);  // an amount the dates decide on
    auto c = Cargar<ordinaria::CControlesORD009>(209);
    marco::CGuionMensajes respuestas({caso.respuesta == 0 ? marco::kBotonAceptar : caso.respuesta});
    EXPECT_EQ(c->ComprobarCasilla(caso.transmision ? 24 : 23), 1);
    EXPECT_EQ(respuestas.Codigos(), caso.mensaje[0] ? std::vector<std::string>{caso.mensaje} : std::vector<std::string>{});
    const unsigned char* fecha = fila + (caso.transmision ? 48 : 40);
    if (caso.queda[0] == '\0') {
      EXPECT_EQ(fecha[0], 0);
    } else {
      EXPECT_EQ(Texto(fecha, 8), caso.queda);
    }
    // A question not answered Corregir takes the amounts with the date.
    const bool vacia = std::string_view(caso.mensaje).substr(0, 4) == "100V" && caso.respuesta != marco::kBotonCorregir &&
                       std::string_view(caso.mensaje) != "100V150";
    EXPECT_EQ(Doble(fila + 560), vacia ? 0.0 : 77.0);
  }
}

TEST_F(PaginasF, LasFechasDeLosElementosDeF2SeCompruebanComoDiceSuPlazo) {
  const SCasoFecha casos[] = {
      {"exactamente dos anos", true, "15031997", "15031999", "", 0, "", "15031999"},
      {"un dia mas de dos anos", true, "15031997", "16031999", "", 0, "100R173", ""},
      {"mas de dos anos, con copia, corregir", true, "15031997", "16031999", "15031999", marco::kBotonCorregir,
       "100V155", "15031999"},
      {"transmision de otro ano", true, "01011998", "31121998", "", 0, "100R166", ""},
      {"transmision anterior, con copia", false, "01061999", "01011999", "01011998", marco::kBotonAceptar, "100V154", ""},
      {"adquisicion sola en 1996", false, "31121996", "", "", 0, "100V150", ""},
      {"adquisicion sola en 1997", false, "01011997", "", "", 0, "", "01011997"},
  };
  for (const SCasoFecha& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    std::memset(datos.get(), 0, sizeof(DatosRenta));
    unsigned char* fila = datos->ApartadoF2.octetos;
    fila[20] = marco::kSujetoDeclarante;
    PonerFecha(fila + 22, caso.adquisicion);
    PonerFecha(fila + 30, caso.transmite);
    PonerFecha(fila + (caso.transmision ? 49 : 113), caso.copia);
    PonerDoble(fila + 104, 55.0);
    auto c = Cargar<ordinaria::CControlesORD008>(208);
    marco::CGuionMensajes respuestas({caso.respuesta == 0 ? marco::kBotonAceptar : caso.respuesta});
    EXPECT_EQ(c->ComprobarCasilla(caso.transmision ? 40 : 39), 1);
    EXPECT_EQ(respuestas.Codigos(), caso.mensaje[0] ? std::vector<std::string>{caso.mensaje} : std::vector<std::string>{});
    const unsigned char* fecha = fila + (caso.transmision ? 30 : 22);
    if (caso.queda[0] == '\0') {
      EXPECT_EQ(fecha[0], 0);
    } else {
      EXPECT_EQ(Texto(fecha, 8), caso.queda);
    }
    const bool vacia = caso.copia[0] != '\0' && caso.respuesta != marco::kBotonCorregir;
    EXPECT_EQ(Doble(fila + 104), vacia ? 0.0 : 55.0);
  }
}

// Page 8: what a person types into a new row before its holder (the payer's tax number of F1, the element of F2)
// stays in the row when the box is left; a row left with nothing in it still goes.
TEST_F(PaginasF, ORD008LoTecleadoEnUnaFilaAntesDeSuTitularSeQueda) {
  struct SCaso {
    const char* nombre;
    int casilla;
    std::size_t ancho;        // the box's text
    const char* texto;        // typed into it
    std::size_t despEnArea;   // where the row's text is stored
  };
  const SCaso casos[] = {
      {"NIF del pagador de F1", 4, 9, "B12345674", kF1 + 1},
      {"NIF del pagador de F1, segunda fila", 11, 9, "B12345674", kF1 + 56 + 1},
      {"elemento de F2", 36, 20, "PISO EN MADRID", kF2},
      {"elemento de F2, tercera fila", 70, 20, "ACCIONES", kF2 + 2 * 328},
  };
  for (const SCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    std::memset(datos.get(), 0, sizeof(DatosRenta));
    auto c = Cargar<ordinaria::CControlesORD008>(208);
    marco::CCampo* campo = c->CampoDeNumero(caso.casilla);
    ASSERT_NE(campo, nullptr);
    ASSERT_NE(campo->Dato, nullptr);
    std::string texto(caso.texto);
    texto.resize(caso.ancho, ' ');
    std::memcpy(campo->Dato, texto.data(), caso.ancho);
    const int antes = static_cast<int>(guion.Codigos().size());
    EXPECT_EQ(c->ComprobarCasilla(caso.casilla), 1);
    EXPECT_EQ(static_cast<int>(guion.Codigos().size()), antes) << "no message for a value the page takes";
    const auto* area = reinterpret_cast<const unsigned char*>(datos.get());
    EXPECT_EQ(Texto(area + caso.despEnArea, caso.ancho), texto);
    EXPECT_EQ(Texto(static_cast<const unsigned char*>(campo->Dato), caso.ancho), texto);
  }
  // A row whose holder is taken away with nothing typed into its text goes, as before.
  std::memset(datos.get(), 0, sizeof(DatosRenta));
  unsigned char* fila = datos->ApartadoF2.octetos;
  fila[20] = marco::kSujetoDeclarante;
  PonerDoble(fila + 40, 100.0);
  auto c = Cargar<ordinaria::CControlesORD008>(208);
  static_cast<unsigned char*>(c->CampoDeNumero(37)->Dato)[0] = 0;
  c->CasillaCambiada(37);
  EXPECT_EQ(Doble(fila + 40), 0.0);
  EXPECT_EQ(fila[20], 0);
}

TEST_F(PaginasF, UnaAdquisicionDe1990BorraLosImportesDeLosAnosAnteriores) {
  unsigned char* fila = datos->ApartadoF3.octetos;
  fila[20] = marco::kSujetoDeclarante;
  PonerFecha(fila + 48, "15031999");
  for (int k = 0; k < 11; ++k) PonerDoble(fila + 216 + 16 * k, 10.0 + k);  // 1983 to 1993
  PonerDoble(fila + 408, 94.0);
  PonerDoble(fila + 424, 95.0);
  std::memcpy(fila + 440, "1988", 4);
  PonerDoble(fila + 448, 88.0);
  std::memcpy(fila + 464, "1991", 4);
  PonerDoble(fila + 472, 91.0);
  auto c = Cargar<ordinaria::CControlesORD009>(209);
  PonerFecha(static_cast<unsigned char*>(c->CampoDeNumero(23)->Dato), "01061990");
  EXPECT_EQ(c->ComprobarCasilla(23), 1);
  EXPECT_TRUE(guion.Codigos().empty());
  for (int k = 0; k < 11; ++k) EXPECT_EQ(Doble(fila + 216 + 16 * k), 1983 + k < 1990 ? 0.0 : 10.0 + k) << 1983 + k;
  EXPECT_EQ(Doble(fila + 408), 94.0);
  EXPECT_EQ(Doble(fila + 424), 95.0);
  EXPECT_EQ(fila[440], 0);
  EXPECT_EQ(Doble(fila + 448), 0.0);
  EXPECT_EQ(Texto(fila + 464, 4), "1991");
  EXPECT_EQ(Doble(fila + 472), 91.0);
}

// ---- the element-type list of group B ----

// Stands in for the list: remembers what it was given and answers with a chosen type and value (or Cancel).
struct SListaTipos {
  SListaTipos() {
    marco::RegistrarDialogoDetalle(renta::kVentanaTipoElemento, renta::kTamanoTipoElementoB,
                                   [this](marco::SPeticionDetalle& p) {
                                     ++veces;
                                     std::memcpy(&recibido, p.bloque.data(), sizeof recibido);
                                     std::memcpy(&valorRecibido, p.bloque.data() + 8, sizeof valorRecibido);
                                     if (!aceptar) return marco::kDialogoCancelado;
                                     std::memcpy(p.bloque.data(), &tipo, sizeof tipo);
                                     std::memcpy(p.bloque.data() + 8, &valor, sizeof valor);
                                     return marco::kDialogoAceptado;
                                   });
  }
  ~SListaTipos() { marco::QuitarDialogoDetalle(renta::kVentanaTipoElemento); }
  int veces = 0;
  std::int32_t recibido = -1;
  double valorRecibido = -1.0;
  bool aceptar = true;
  std::int32_t tipo = 3;
  double valor = 14.28;
};

TEST_F(PaginasF, LosBotonesDeTipoAbrenLaListaYEscribenLaEleccionEnLaFila) {
  SListaTipos lista;
  marco::PonerRecomponerIdentificacion(false);
  unsigned char* fila = datos->ApartadoF3.octetos + 640;  // stored row 1, shown row 1
  fila[20] = marco::kSujetoDeclarante;
  const std::int32_t antes = 2;
  std::memcpy(fila + 24, &antes, sizeof antes);
  PonerDoble(fila + 32, 7.5);
  fila[64] = 1;
  fila[65] = 1;
  auto c = Cargar<ordinaria::CControlesORD009>(209);
  EXPECT_EQ(c->BotonTipoElemento(0), 0);  // a row without holder opens nothing
  EXPECT_EQ(lista.veces, 0);
  EXPECT_EQ(c->BotonTipoElemento(1), 1);
  EXPECT_EQ(lista.recibido, 2);
  EXPECT_EQ(lista.valorRecibido, 7.5);
  std::int32_t tipo = 0;
  std::memcpy(&tipo, fila + 24, sizeof tipo);
  EXPECT_EQ(tipo, 3);
  EXPECT_EQ(Doble(fila + 32), 14.28);
  EXPECT_EQ(fila[64], 0);
  EXPECT_EQ(fila[65], 0);
  EXPECT_TRUE(marco::RecomponerIdentificacion());
  // The shown row follows the stored one.
  EXPECT_EQ(std::memcmp(c->FilaMostrada(ordinaria::kGrupoORD009B, 1) + 24, fila + 24, 16), 0);
  // Type 1 clears only the first flag; Cancel changes nothing.
  fila[64] = 1;
  fila[65] = 1;
  lista.tipo = 1;
  EXPECT_EQ(c->BotonTipoElemento(1), 1);
  EXPECT_EQ(fila[64], 0);
  EXPECT_EQ(fila[65], 1);
  lista.aceptar = false;
  fila[64] = 1;
  EXPECT_EQ(c->BotonTipoElemento(1), 0);
  EXPECT_EQ(fila[64], 1);
  EXPECT_TRUE(guion.Codigos().empty());
  marco::PonerRecomponerIdentificacion(false);
}

TEST_F(PaginasF, ElBotonDeTipoSeNiegaEnLaVistaDeUnMiembroYUnTitularNuevoSoloPideLaListaSiExiste) {
  SListaTipos lista;
  datos->ApartadoF3.octetos[20] = marco::kSujetoDeclarante;
  sujeto = marco::kSujetoDeclarante;  // the spouse is present
  {
    auto c = Cargar<ordinaria::CControlesORD009>(209);
    EXPECT_EQ(c->BotonTipoElemento(0), 0);
    EXPECT_EQ(guion.Codigos(), std::vector<std::string>{"WINR007"});
    EXPECT_EQ(lista.veces, 0);
  }
  sujeto = marco::kSujetoUnidadFamiliar;
  auto c = Cargar<ordinaria::CControlesORD009>(209);
  EXPECT_EQ(c->BotonTipoElemento(0), 1);
  EXPECT_EQ(lista.veces, 1);
  // A holder typed into the next row asks for its kind of element only when the list of kinds is there; this
  // test's database has no such table (the program ships it), so the typing goes on and the row keeps no kind. A
  // child's row never asks.
  ASSERT_FALSE(renta::HayTablaTiposElemento(marco::DameBaseDatosLocal(), marco::LetraIdiomaV()));
  *static_cast<unsigned char*>(c->CampoDeNumero(40)->Dato) = marco::kSujetoConyuge;
  c->CasillaCambiada(40);
  EXPECT_EQ(lista.veces, 1);
  std::int32_t tipo = 0;
  std::memcpy(&tipo, datos->ApartadoF3.octetos + 640 + 24, sizeof tipo);
  EXPECT_EQ(tipo, 0);
  *static_cast<unsigned char*>(c->CampoDeNumero(59)->Dato) = marco::kSujetoHijo1;
  c->CasillaCambiada(59);
  EXPECT_EQ(lista.veces, 1);
  marco::PonerRecomponerIdentificacion(false);
}

// ---- the amount checks of single rows ----

TEST(ComprobarGrupoORD007, LasDosPartesNoPasanDeLaRentaImputada) {
  struct SCaso {
    double renta, impuesto, dividendos;
    std::vector<std::string> mensajes;
    double quedaImpuesto, quedaDividendos;
  };
  const SCaso casos[] = {
      {1000, 1500, 500, {"100R171"}, 0, 500},
      {1000, 500, 2000, {"100R172"}, 500, 0},
      {1000, 1001, 1001, {"100R171", "100R172"}, 0, 0},
      {1000, 1000, 1000, {}, 1000, 1000},
  };
  for (const SCaso& caso : casos) {
    RegApartadoE4 fila{};
    fila.octetos[0] = marco::kSujetoDeclarante;
    PonerDoble(fila.octetos + 56, caso.renta);
    PonerDoble(fila.octetos + 64, caso.impuesto);
    PonerDoble(fila.octetos + 72, caso.dividendos);
    marco::CGuionMensajes guion;
    const int a = renta::ComprobarGrupoORD007A(fila);
    const int b = renta::ComprobarGrupoORD007B(fila);
    EXPECT_EQ(guion.Codigos(), caso.mensajes);
    EXPECT_EQ(a, caso.impuesto > caso.renta ? 0 : 1);
    EXPECT_EQ(b, caso.dividendos > caso.renta ? 0 : 1);
    EXPECT_EQ(Doble(fila.octetos + 64), caso.quedaImpuesto);
    EXPECT_EQ(Doble(fila.octetos + 72), caso.quedaDividendos);
  }
}

TEST_F(PaginasF, ORD007GuardarLaFilaDeE4LaComprueba) {
  datos->ApartadoE4.octetos[0] = marco::kSujetoDeclarante;
  auto c = Cargar<ordinaria::CControlesORD007>(207);
  PonerDoble(static_cast<unsigned char*>(c->CampoDeNumero(72)->Dato), 1000.0);
  PonerDoble(static_cast<unsigned char*>(c->CampoDeNumero(73)->Dato), 1200.0);
  c->ComprobarCasilla(73);
  EXPECT_EQ(guion.Codigos(), std::vector<std::string>{"100R171"});
  EXPECT_EQ(Doble(datos->ApartadoE4.octetos + 64), 0.0);
  EXPECT_EQ(Doble(static_cast<unsigned char*>(c->CampoDeNumero(73)->Dato)), 0.0);
}

// Page 9's gains of group C (box 066 among them), as the pages of groups take a holder away: with figures in the row
// the question comes first (FILA011), and Cancelar keeps the row, holder and figures, as stored; Aceptar lets it
// go, the next row moving up.
TEST_F(PaginasF, QuitarElTitularDeUnaFilaConImportesPreguntaAntes) {
  unsigned char* filas = datos->ApartadoF3.octetos + 5880;
  filas[0] = marco::kSujetoDeclarante;
  PonerDoble(filas + 8, 600000.0);
  filas[24] = marco::kSujetoConyuge;
  PonerDoble(filas + 24 + 8, 400000.0);
  auto c9 = Cargar<ordinaria::CControlesORD009>(209);
  const int caja = c9->CasillaDeCampo(ordinaria::kGrupoORD009C, 0, 30);
  ASSERT_NE(caja, 0);
  auto& titular = *static_cast<unsigned char*>(c9->CampoDeNumero(caja)->Dato);
  {
    marco::CGuionMensajes respuestas({marco::kBotonCancelar});
    titular = 0;
    c9->CasillaCambiada(caja);
    EXPECT_EQ(respuestas.Codigos(), std::vector<std::string>{"FILA011"});
  }
  EXPECT_EQ(titular, marco::kSujetoDeclarante);
  EXPECT_EQ(filas[0], marco::kSujetoDeclarante);
  EXPECT_EQ(Doble(filas + 8), 600000.0);
  {
    marco::CGuionMensajes respuestas({marco::kBotonAceptar});
    titular = 0;
    c9->CasillaCambiada(caja);
    EXPECT_EQ(respuestas.Codigos(), std::vector<std::string>{"FILA011"});
  }
  EXPECT_EQ(filas[0], marco::kSujetoConyuge) << "Aceptar: the row went, the next one moved up";
  EXPECT_EQ(Doble(filas + 8), 400000.0);
}

TEST_F(PaginasF, ElSegundoImporteDeUnaFilaNoPasaDelPrimero) {
  // Page 9, group A: stored with the row check; the second amount goes and the focus is asked for on it.
  datos->ApartadoF2.octetos[3584] = marco::kSujetoDeclarante;
  auto c9 = Cargar<ordinaria::CControlesORD009>(209);
  PonerDoble(static_cast<unsigned char*>(c9->CampoDeNumero(5)->Dato), 100.0);
  PonerDoble(static_cast<unsigned char*>(c9->CampoDeNumero(6)->Dato), 200.0);
  c9->ComprobarCasilla(6);
  EXPECT_EQ(guion.Codigos(), std::vector<std::string>{"100R174"});
  EXPECT_EQ(Doble(datos->ApartadoF2.octetos + 3584 + 16), 0.0);
  EXPECT_EQ(Doble(datos->ApartadoF2.octetos + 3584 + 8), 100.0);
  EXPECT_EQ(c9->TomarCasillaAEnfocar(), 6);
  EXPECT_EQ(c9->TomarCasillaAEnfocar(), 0);
  // Page 8, group D: the amount just typed goes.
  unsigned char* fila = datos->ApartadoF2.octetos + 3328 + 24;
  fila[0] = marco::kSujetoConyuge;
  PonerDoble(fila + 8, 300.0);
  auto c8 = Cargar<ordinaria::CControlesORD008>(208);
  PonerDoble(static_cast<unsigned char*>(c8->CampoDeNumero(105)->Dato), 301.0);
  c8->ComprobarCasilla(105);
  EXPECT_EQ(guion.Veces("100R174"), 2);
  EXPECT_EQ(Doble(fila + 16), 0.0);
  EXPECT_EQ(Doble(fila + 8), 300.0);
  // Equal amounts pass.
  PonerDoble(static_cast<unsigned char*>(c8->CampoDeNumero(105)->Dato), 300.0);
  c8->ComprobarCasilla(105);
  EXPECT_EQ(guion.Veces("100R174"), 2);
  EXPECT_EQ(Doble(fila + 16), 300.0);
}

TEST_F(PaginasF, UnaFilaDejadaConUnSoloImporteDelParAvisaAlSalir) {
  // Page 8, group D: the second row holds its first amount only; entering another row's box gives the notice once.
  unsigned char* fila = datos->ApartadoF2.octetos + 3328 + 24;
  fila[0] = marco::kSujetoConyuge;
  PonerDoble(fila + 8, 300.0);
  auto c8 = Cargar<ordinaria::CControlesORD008>(208);
  c8->FocoEnCasilla(104);
  c8->FocoEnCasilla(105);
  EXPECT_TRUE(guion.Codigos().empty()) << "a box of the same row";
  c8->FocoEnCasilla(90);
  EXPECT_EQ(guion.Codigos(), std::vector<std::string>{"100R177"});
  c8->FocoEnCasilla(100);  // the first row of group C was left empty: no notice
  EXPECT_EQ(guion.Veces("100R177"), 1);
  // Page 9, group A: the same for its rows.
  datos->ApartadoF2.octetos[3584] = marco::kSujetoDeclarante;
  PonerDoble(datos->ApartadoF2.octetos + 3584 + 16, 50.0);
  auto c9 = Cargar<ordinaria::CControlesORD009>(209);
  c9->FocoEnCasilla(c9->CasillaDeCampo(ordinaria::kGrupoORD009A, 0, 1));
  c9->FocoEnCasilla(c9->CasillaDeCampo(ordinaria::kGrupoORD009A, 1, 0));
  EXPECT_EQ(guion.Veces("100R177"), 2);
}

// ---- the page classes ----

TEST(PaginasF7a9, CadaPaginaSeHallaPorSuNombreConSuNumero) {
  struct SCaso {
    const char* nombre;
    int id;
  };
  for (const SCaso& c : {SCaso{"ORD007", 207}, SCaso{"ORD008", 208}, SCaso{"ORD009", 209}}) {
    const auto vista = ordinaria::pruebas::PaginaPorSuNombre(c.nombre, c.id);
    ASSERT_NE(vista, nullptr) << c.nombre;
    EXPECT_NE(dynamic_cast<CControlesGrupos*>(vista->DameControles()), nullptr) << c.nombre;
  }
}

// Dialog 1601 as the registry runs it, replaced by a function that answers with a tick and a given button.
class DialogoSociedadFalso {
 public:
  explicit DialogoSociedadFalso(int respuesta) : m_nRespuesta(respuesta) {
    marco::RegistrarDialogoDetalle(ordinaria::kVentanaActividadSociedad7, 1, [this](marco::SPeticionDetalle& p) {
      ++veces;
      recibido = p.bloque[0];
      p.bloque[0] = 1;
      return m_nRespuesta;
    });
  }
  ~DialogoSociedadFalso() { marco::QuitarDialogoDetalle(ordinaria::kVentanaActividadSociedad7); }
  int veces = 0;
  unsigned char recibido = 0xEE;

 private:
  int m_nRespuesta;
};

// A row of group A asks through dialog 1601 whether the holder works through the entity: the answer goes to the
// byte the calculation reads for the person the option names (24 the declarant's for option 2, 25 the spouse's for
// option 3), only on OK; rows of other kinds or options open nothing.
TEST_F(PaginasF, ORD007LaRespuestaDeLaSociedadVaAlByteDeSuOpcion) {
  struct SCaso {
    char clase;
    int opcion;
    int respuesta;
    bool abre;
    bool conBoton;   // the row's button opens it
    bool alTeclear;  // typing the option opens it
    std::size_t byte;
  };
  for (const SCaso c : {SCaso{'2', 2, marco::kDialogoAceptado, true, true, true, 24},
                        SCaso{'3', 3, marco::kDialogoAceptado, true, true, true, 25},
                        SCaso{'5', 2, marco::kDialogoAceptado, true, true, false, 24},
                        SCaso{'2', 3, marco::kDialogoCancelado, true, true, true, 25},
                        SCaso{'1', 1, marco::kDialogoAceptado, false, false, false, 24},
                        SCaso{'4', 0, marco::kDialogoAceptado, false, false, false, 24}}) {
    SCOPED_TRACE(std::string(1, c.clase) + " " + std::to_string(c.opcion));
    std::memset(datos.get(), 0, sizeof(DatosRenta));
    unsigned char* fila = Base() + kE2 + 24;
    std::memcpy(fila, "A12345678", 9);
    fila[9] = static_cast<unsigned char>(c.clase);
    renta::PonerOpcionFilaE2(fila, c.opcion);
    fila[c.byte] = 'X';  // ticked before: the dialog is given 1
    auto controles = Cargar<ordinaria::CControlesORD007>(207);
    EXPECT_EQ(controles->ConSociedad(0, false), c.conBoton);
    EXPECT_EQ(controles->ConSociedad(0, true), c.alTeclear);
    DialogoSociedadFalso falso(c.respuesta);
    const int r = controles->AbrirActividadSociedad(0);
    EXPECT_EQ(falso.veces, c.abre ? 1 : 0);
    if (!c.abre) {
      EXPECT_EQ(r, 0);
      continue;
    }
    EXPECT_EQ(falso.recibido, 1);
    EXPECT_EQ(r, c.respuesta);
    const unsigned char* guardada = Base() + kE2 + 24;
    EXPECT_EQ(guardada[c.byte], c.respuesta == marco::kDialogoAceptado ? 1 : 'X');
    EXPECT_EQ(guardada[c.byte == 24 ? 25 : 24], 0) << "the other option's answer is not touched";
  }
  EXPECT_TRUE(guion.Codigos().empty());
}

// The option of an entity is the person its base goes to (1 both spouses, half each; 2 the declarant; 3 the
// spouse), whoever is shown as it is typed: a couple gives an entity's 5,000 to the spouse who owns the shares with
// option 3 (the spouse's imputed income, box 048, and nothing for the declarant); an option past 3 names nobody
// and is refused with OPCE001. A declarant filing alone has no spouse: options 1 and 3 are refused with OPCE001 and the row keeps what it had (here nothing: its tax number and
// kind stay, the row is not taken for empty and dropped), so no base goes to nobody; option 2 then takes it all.
TEST_F(PaginasF, ORD007LaOpcionEsLaPersonaALaQueVaLaBase) {
  struct SCaso {
    const char* nombre;
    std::array<std::int32_t, 5> presentes;
    std::int32_t persona;  // shown as the option is typed
    int opcion;
    bool rechazada;
    double declarante, conyuge;
  };
  const SCaso casos[] = {
      {"couple, both", {1, 1, 1, 0, 0}, marco::kSujetoUnidadFamiliar, 1, false, 2500.0, 2500.0},
      {"couple, the declarant", {1, 1, 1, 0, 0}, marco::kSujetoUnidadFamiliar, 2, false, 5000.0, 0.0},
      {"couple, the spouse", {1, 1, 1, 0, 0}, marco::kSujetoUnidadFamiliar, 3, false, 0.0, 5000.0},
      {"couple with a child, the spouse", {1, 1, 1, 1, 1}, marco::kSujetoUnidadFamiliar, 3, false, 0.0, 5000.0},
      {"alone, the declarant", {0, 1, 0, 0, 0}, marco::kSujetoDeclarante, 2, false, 5000.0, 0.0},
      {"alone, both", {0, 1, 0, 0, 0}, marco::kSujetoDeclarante, 1, true, 0.0, 0.0},
      {"alone, the spouse", {0, 1, 0, 0, 0}, marco::kSujetoDeclarante, 3, true, 0.0, 0.0},
      {"with children and no spouse, the spouse", {1, 1, 0, 1, 1}, marco::kSujetoUnidadFamiliar, 3, true, 0.0, 0.0},
      {"couple with children, a fifth", {1, 1, 1, 1, 1}, marco::kSujetoUnidadFamiliar, 5, true, 0.0, 0.0},
  };
  const auto presentesAntes = presentes;
  for (const SCaso& k : casos) {
    SCOPED_TRACE(k.nombre);
    auto mensajes = std::make_unique<marco::CGuionMensajes>();
    std::memset(datos.get(), 0, sizeof(DatosRenta));
    presentes = k.presentes;
    sujeto = k.persona;
    auto c = Cargar<ordinaria::CControlesORD007>(207);
    const auto teclear = [&](int numero, auto valor) {
      marco::CCampo* campo = c->CampoDeNumero(numero);
      ASSERT_NE(campo, nullptr);
      ASSERT_NE(campo->Dato, nullptr);
      std::memcpy(campo->Dato, &valor, sizeof valor);
      c->CasillaCambiada(numero);
      c->ComprobarCasilla(numero);
    };
    std::memcpy(c->CampoDeNumero(9)->Dato, "A12345678", 9);
    c->CasillaCambiada(9);
    teclear(10, k.opcion == 1 ? '1' : '2');
    // The option box stores its value as it is left, and the page checks it then (no change event before).
    c->FocoEnCasilla(11);
    {
      marco::CCampo* opcion = c->CampoDeNumero(11);
      ASSERT_NE(opcion, nullptr);
      const std::int32_t valor = k.opcion;
      std::memcpy(opcion->Dato, &valor, sizeof valor);
      EXPECT_EQ(c->ComprobarCasilla(11), k.rechazada ? 0 : 1);
    }
    const unsigned char* fila = Base() + kE2 + 24;
    if (k.rechazada) {
      EXPECT_EQ(mensajes->Codigos(), std::vector<std::string>{renta::kMensajeOpcionE2SinPersona});
      EXPECT_EQ(renta::OpcionFilaE2(fila), 0) << "the option it had";
      EXPECT_EQ(Texto(fila, 9), "A12345678") << "the row was dropped";
      EXPECT_EQ(fila[9], k.opcion == 1 ? '1' : '2');
      EXPECT_NE(c->CampoDeNumero(12)->SoloLectur, 0) << "a row without its option takes no base";
    } else {
      EXPECT_TRUE(mensajes->Codigos().empty());
      ASSERT_EQ(renta::OpcionFilaE2(fila), k.opcion);
      teclear(12, 5000.0);
    }
    Calculos100E1(&datos->ApartadoE1, &datos->ApartadoE2, &datos->ApartadoE3, &datos->ApartadoE4,
                  &datos->ApartadoE5, &datos->BaseImponible, &datos->Resultados, &datos->Liquidacion, 2);
    EXPECT_EQ(Doble(Base() + kBI + 920 + 8 * marco::kSujetoDeclarante - 8), k.declarante);
    EXPECT_EQ(Doble(Base() + kBI + 920 + 8 * marco::kSujetoConyuge - 8), k.conyuge);
    if (k.rechazada) {
      // Option 2 typed after the refusal: the declarant's, the whole base.
      mensajes.reset();
      mensajes = std::make_unique<marco::CGuionMensajes>();
      c->FocoEnCasilla(12);
      c->FocoEnCasilla(11);
      const std::int32_t dos = 2;
      std::memcpy(c->CampoDeNumero(11)->Dato, &dos, sizeof dos);
      EXPECT_EQ(c->ComprobarCasilla(11), 1);
      EXPECT_TRUE(mensajes->Codigos().empty());
      teclear(12, 5000.0);
      Calculos100E1(&datos->ApartadoE1, &datos->ApartadoE2, &datos->ApartadoE3, &datos->ApartadoE4,
                    &datos->ApartadoE5, &datos->BaseImponible, &datos->Resultados, &datos->Liquidacion, 2);
      EXPECT_EQ(Doble(Base() + kBI + 920 + 8 * marco::kSujetoDeclarante - 8), 5000.0);
      if (k.presentes[marco::kSujetoConyuge - 1] != 0) continue;
      // Without a spouse, a stored option 2 changed to 3 is refused too, and stays 2: the base stays the
      // declarant's.
      c->FocoEnCasilla(12);
      c->FocoEnCasilla(11);
      const std::int32_t tres = 3;
      std::memcpy(c->CampoDeNumero(11)->Dato, &tres, sizeof tres);
      EXPECT_EQ(c->ComprobarCasilla(11), 0);
      EXPECT_EQ(renta::OpcionFilaE2(fila), 2);
      EXPECT_EQ(Doble(fila + 16), 5000.0);
      EXPECT_EQ(mensajes->Codigos(), std::vector<std::string>{renta::kMensajeOpcionE2SinPersona});
    }
  }
  presentes = presentesAntes;
  sujeto = marco::kSujetoUnidadFamiliar;
  EXPECT_TRUE(guion.Codigos().empty());
}

}  // namespace
}  // namespace prueba_ord007a009
