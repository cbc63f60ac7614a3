// The pages that close both forms, from the built tables: the liquidation (ORD015/SIM006), the results
// (ORD016/SIM007), the regional deductions (ORD013/SIM005), the payment page (ORD017) with its rules and its
// printed twin (ORD018), the printed first page (PAGPDF); a filled declaration's result shown on the results page
// and in the draft presentation, which binds the pages as printing does.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "SIM003Prueba.h"
#include "framework/Campo.h"
#include "framework/MensajeGuion.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/Validador.h"
#include "d100/PaginasD100.h"
#include "income/Liquidacion.h"
#include "income/Pago.h"
#include "income/RentaBorrador.h"
#include "income/RentaDoc.h"
#include "income/RentaImpre.h"

namespace prueba_paginas_finales {

using namespace renta;
using pruebassim::EscribirDoble;
using pruebassim::LeerDoble;
using pruebassim::Octeto;

namespace {

using namespace pruebassim::bloques;

class PaginasFinalesTest : public pruebassim::PaginaRentaTest {
 protected:
  // Where box n of an array is bound, as an offset in the data area; -1 unbound, -2 bound outside it.
  std::ptrdiff_t Lugar(marco::CControlesPagina& c, int n) {
    const marco::CCampo* campo = c.CampoDeNumero(n);
    if (campo == nullptr || campo->Dato == nullptr) return -1;
    const auto* base = reinterpret_cast<const unsigned char*>(m_datos.get());
    const auto* dato = static_cast<const unsigned char*>(campo->Dato);
    if (dato < base || dato >= base + sizeof(DatosRenta)) return -2;
    return dato - base;
  }
  static bool TodasEnlazadas(marco::CControlesPagina& c) {
    for (int i = 0; i < c.NumeroCampos(); ++i) {
      if (c.Campo(i) == nullptr || c.Campo(i)->Dato == nullptr) return false;
    }
    return c.NumeroCampos() > 0;
  }
};

TEST_F(PaginasFinalesTest, LaLiquidacionEnlazaSusCuarentaCasillasEnLasDosFormas) {
  for (const int id : {kIdPaginaORD015, kIdPaginaSIM006}) {
    CControlesLiquidacion c;
    c.PonerDatos(m_datos.get(), Cabecera());
    ASSERT_EQ(c.Cargar(id, 1.0, marco::DameBaseDatosLocal()), 1) << id;
    ASSERT_EQ(c.NumeroCampos(), CControlesLiquidacion::kCasillas) << id;
    EXPECT_TRUE(TodasEnlazadas(c)) << id;
    const struct {
      int casilla;
      std::ptrdiff_t lugar;
    } esperados[] = {{3, kLQ + 320},  {4, kLQ + 40},   {6, kLQ + 40},   {5, kLQ + 840},   {11, kLQ + 408},
                     {12, kLQ + 480}, {15, kLQ + 480}, {19, kLQ + 480}, {13, kLQ + 408},  {17, kLQ + 408},
                     {25, kLQ + 1000}, {37, kLQ + 1480}, {38, kRS + 0}, {39, kId + 105}};
    for (const auto& e : esperados) EXPECT_EQ(Lugar(c, e.casilla), e.lugar) << id << " box " << e.casilla;
    EXPECT_EQ(c.CampoDeNumero(3)->Enlace, Octeto(*m_datos, kLQ + 360));
    EXPECT_EQ(c.CampoDeNumero(1)->Dato, m_nif);
    EXPECT_EQ(c.CampoDeNumero(40)->Dato, m_ejemplar);
    EXPECT_EQ(c.CampoDeNumero(40)->Identifica, "EJEMPLAR");
    // Only the boxes with a calculation step can be typed.
    for (int n = 3; n <= 38; ++n) {
      EXPECT_EQ(c.CampoDeNumero(n)->SoloLectur == 0, n == 3 || n == 11) << id << " box " << n;
    }
  }
}

// The average rates (605, 606; 620, 621) are stated by the law with two decimals: the page's box array, which
// the screen, the printed sheet and the Internet file all read, shows both, "18,20" and never "18,2".
TEST_F(PaginasFinalesTest, LosTiposMediosMuestranSusDosDecimales) {
  const struct {
    int casilla;
    std::size_t lugar;
    double valor;
    const char* texto;
    const char* fichero;
  } casos[] = {{8, kLQ + 120, 18.2, "18,20", "00001820"},
               {9, kLQ + 240, 3.51, "3,51", "00000351"},
               {23, kLQ + 160, 20.0, "20,00", "00002000"},
               {24, kLQ + 280, 4.5, "4,50", "00000450"}};
  for (const auto& c : casos) {
    for (int p = 0; p < 5; ++p) EscribirDoble(*m_datos, c.lugar + 8 * static_cast<std::size_t>(p), c.valor);
  }
  const auto revisar = [&](marco::CControlesPagina& controles, const std::string& donde) {
    for (const auto& c : casos) {
      marco::CCampo* campo = controles.CampoDeNumero(c.casilla);
      ASSERT_NE(campo, nullptr) << donde << " box " << c.casilla;
      campo->ActualizarTexto({2, 'e'});
      EXPECT_EQ(campo->Texto, c.texto) << donde << " box " << c.casilla;
      EXPECT_EQ(campo->FormatearParaFichero(campo->fminternet, {2, 'e'}), c.fichero) << donde << " box " << c.casilla;
    }
    // An amount of the same page keeps no decimals it does not have.
    EscribirDoble(*m_datos, kLQ + 40 + 8, 1500000.0);
    marco::CCampo* cuota = controles.CampoDeNumero(4);
    cuota->ActualizarTexto({2, 'e'});
    EXPECT_EQ(cuota->Texto, "1.500.000") << donde;
  };
  for (const int id : {kIdPaginaORD015, kIdPaginaSIM006}) {
    CControlesLiquidacion c;
    c.PonerDatos(m_datos.get(), Cabecera());
    ASSERT_EQ(c.Cargar(id, 1.0, marco::DameBaseDatosLocal()), 1) << id;
    revisar(c, "page " + std::to_string(id));
  }
}

TEST_F(PaginasFinalesTest, LosResultadosEnlazanSusCuarentaYOchoCasillas) {
  for (const int id : {kIdPaginaORD016, kIdPaginaSIM007}) {
    CControlesResultados c;
    c.PonerDatos(m_datos.get(), Cabecera());
    ASSERT_EQ(c.Cargar(id, 1.0, marco::DameBaseDatosLocal()), 1) << id;
    ASSERT_EQ(c.NumeroCampos(), CControlesResultados::kCasillas) << id;
    EXPECT_TRUE(TodasEnlazadas(c)) << id;
    const struct {
      int casilla;
      std::ptrdiff_t lugar;
    } esperados[] = {{3, kRS + 40},     {7, kRS + 200},   {9, kRS + 360},   {10, kRS + 560},  {17, kRS + 888},
                     {21, kRS + 3640},  {22, kRS + 4928}, {28, kRS + 5304}, {31, kRS + 5688}, {36, kRS + 6040},
                     {41, kRS + 6272},  {42, kRS + 6344}, {43, kRS + 6384}, {44, kRS + 6424}, {45, kRS + 6536},
                     {46, kRS + 6648},  {47, kId + 105}};
    for (const auto& e : esperados) EXPECT_EQ(Lugar(c, e.casilla), e.lugar) << id << " box " << e.casilla;
    EXPECT_EQ(c.CampoDeNumero(17)->Enlace, Octeto(*m_datos, kRS + 928));
    EXPECT_EQ(c.CampoDeNumero(48)->Dato, m_ejemplar);
  }
}

// The liquidation is where an activity's instalment payments go (the activities' windows send the person there): the
// status text of the withholdings and payments on account that no other box names, (A), (B) and (C), says that they
// take them, on both forms and in the four languages.
TEST_F(PaginasFinalesTest, LasRetencionesYPagosACuentaDicenQueTomanLosPagosFraccionados) {
  const struct {
    char letra;
    const char* fraccionados;
  } idiomas[] = {{'e', "pagos fraccionados"}, {'c', "pagaments fraccionats"}, {'g', "fraccionados"},
                 {'v', "pagaments fraccionats"}};
  for (const auto& idioma : idiomas) {
    marco::PonerIdiomaV(std::string(1, idioma.letra));
    for (const int id : {kIdPaginaORD016, kIdPaginaSIM007}) {
      CControlesResultados c;
      c.PonerDatos(m_datos.get(), Cabecera());
      ASSERT_EQ(c.Cargar(id, 1.0, marco::DameBaseDatosLocal()), 1) << id;
      for (const int n : {35, 36, 41}) {
        EXPECT_NE(c.CampoDeNumero(n)->TextoDibuj.find(idioma.fraccionados), std::string::npos)
            << idioma.letra << " " << id << " box " << n << ": " << c.CampoDeNumero(n)->TextoDibuj;
      }
    }
  }
  marco::PonerIdiomaV("e");
}

TEST_F(PaginasFinalesTest, CadaCasillaDeResultadosLanzaSuPasoDeLiquidacion) {
  const struct {
    int casilla, instancia;
  } casos[] = {{7, 2},  {9, 2},  {16, 4}, {21, 4}, {26, 4}, {27, 4}, {29, 4}, {30, 4}, {34, 5},
               {36, 5}, {41, 5}, {10, 0}, {28, 0}, {44, 0}, {45, 0}, {1, 0},  {48, 0}};
  for (const auto& c : casos) {
    EXPECT_EQ(CControlesResultados::InstanciaDeCasilla(c.casilla), c.instancia) << c.casilla;
  }
  CControlesResultados r;
  r.PonerDatos(m_datos.get(), Cabecera());
  EXPECT_EQ(r.CalcularCasilla(10), 0);
  EXPECT_EQ(r.CalcularCasilla(7), 1);
  CControlesLiquidacion l;
  l.PonerDatos(m_datos.get(), Cabecera());
  EXPECT_EQ(l.CalcularCasilla(3), 1);
  EXPECT_EQ(l.CalcularCasilla(4), 0);
}

TEST_F(PaginasFinalesTest, LasCasillasQueRestanYSumanSoloSeAbrenConUnaMarcaDeLaPersona) {
  CControlesResultados c;
  c.PonerDatos(m_datos.get(), Cabecera());
  m_sujeto = 2;
  ASSERT_EQ(c.Cargar(kIdPaginaORD016, 1.0, marco::DameBaseDatosLocal()), 1);
  for (const int n : {44, 45}) {
    EXPECT_NE(c.CampoDeNumero(n)->SoloLectur, 0) << n;
    EXPECT_EQ(c.CampoDeNumero(n)->Marca, 0) << n;
  }
  *Octeto(*m_datos, kId + kDespMarcaDiferenciaB + 1) = 1;
  c.Refrescar();
  for (const int n : {44, 45}) {
    EXPECT_EQ(c.CampoDeNumero(n)->SoloLectur, 0) << n;
    EXPECT_EQ(c.CampoDeNumero(n)->Marca, 1) << n;
  }
  // Another person's mark does not open them.
  m_sujeto = 3;
  c.Refrescar();
  EXPECT_NE(c.CampoDeNumero(44)->SoloLectur, 0);
}

// The regional deductions are the same page on both forms: every region's total the calculation leaves (872, 1168
// and 1272 too), and every deduction's entries as its detail.
TEST_F(PaginasFinalesTest, LasDeduccionesAutonomicasSonLaMismaPaginaEnLasDosFormas) {
  for (const int id : {kIdPaginaORD013, kIdPaginaSIM005}) {
    CControlesORD013 c;
    c.PonerDatos(m_datos.get(), Cabecera());
    ASSERT_EQ(c.Cargar(id, 1.0, marco::DameBaseDatosLocal()), 1) << id;
    ASSERT_EQ(c.NumeroCampos(), CControlesORD013::kCasillas) << id;
    const struct {
      int casilla;
      std::ptrdiff_t lugar;
    } totales[] = {{10, kN + 496},  {16, kN + 872},  {19, kN + 1088}, {21, kN + 1168}, {23, kN + 1272},
                   {28, kN + 1640}, {32, kN + 2248}, {35, kN + 1944}, {46, kN + 2880}};
    for (const auto& t : totales) EXPECT_EQ(Lugar(c, t.casilla), t.lugar) << id << " box " << t.casilla;
    EXPECT_EQ(c.CampoDeNumero(6)->Enlace, Octeto(*m_datos, kN + 160)) << id;
    EXPECT_EQ(c.CampoDeNumero(38)->Enlace, Octeto(*m_datos, kN + 2368)) << id;
    EXPECT_EQ(c.CampoDeNumero(38)->NombreVent, "IDD_NACHIJOS*3") << id;
  }
}

// Boxes 44 and 45 are amounts typed for the person shown, with no detail behind them: a value stored there stays
// when the box is committed (no sum of empty entries takes its place), and the final difference reads it.
TEST_F(PaginasFinalesTest, LoQueRestaYSumaLaDiferenciaFinalEsLoTecleadoYNoSePierde) {
  m_sujeto = 2;
  *Octeto(*m_datos, kId + kDespMarcaDiferenciaA + 1) = 1;
  EscribirDoble(*m_datos, kRS + 6424 + 8, 5000.0);
  EscribirDoble(*m_datos, kRS + 6536 + 8, 700.0);
  CControlesResultados c;
  c.PonerDatos(m_datos.get(), Cabecera());
  ASSERT_EQ(c.Cargar(kIdPaginaORD016, 1.0, marco::DameBaseDatosLocal()), 1);
  for (const int n : {44, 45}) {
    const marco::CCampo* campo = c.CampoDeNumero(n);
    EXPECT_EQ(campo->Enlace, nullptr) << n;
    EXPECT_TRUE(campo->NombreVent.empty()) << n;
    EXPECT_EQ(campo->SoloLectur, 0) << n;
    EXPECT_EQ(c.CalcularCasilla(n), 0) << n;
  }
  EXPECT_EQ(LeerDoble(*m_datos, kRS + 6424 + 8), 5000.0);
  EXPECT_EQ(LeerDoble(*m_datos, kRS + 6536 + 8), 700.0);
  EscribirDoble(*m_datos, kRS + 6384 + 8, 20000.0);
  c.CalcularLiquidacion(5);
  EXPECT_EQ(LeerDoble(*m_datos, kRS + 6648 + 8), LeerDoble(*m_datos, kRS + 6384 + 8) - 5000.0 + 700.0);
  EXPECT_EQ(LeerDoble(*m_datos, kRS + 6424 + 8), 5000.0);
}

// ---- the payment page ----

class PagoTest : public PaginasFinalesTest {
 protected:
  void Cargar() {
    m_sujeto = 2;
    m_validador.PonerDatosRenta(m_datos.get());
    m_controles.PonerDatos(m_datos.get(), Cabecera(), &m_validador);
    ASSERT_EQ(m_controles.Cargar(kIdPaginaORD017, 1.0, marco::DameBaseDatosLocal()), 1);
  }
  // The person's slot (the declarant's) of a byte or a double of RegResultados.
  unsigned char& Marca(std::size_t d) { return *Octeto(*m_datos, kRS + d + 1); }
  double Importe(std::size_t d) { return LeerDoble(*m_datos, kRS + d + 8); }
  void PonerResultado(double r) {
    EscribirDoble(*m_datos, kRS + 6384 + 8, r);
    m_controles.Refrescar();
  }
  bool Bloqueada(int n) { return m_controles.CampoDeNumero(n)->SoloLectur != 0; }

  marco::CValidador m_validador;
  CControlesORD017 m_controles;
};

using P = SMarcasPago;

TEST_F(PagoTest, CargaSusCincuentaCasillas) {
  Cargar();
  ASSERT_EQ(m_controles.NumeroCampos(), kCasillasORD017);
  EXPECT_TRUE(TodasEnlazadas(m_controles));
  EXPECT_EQ(Lugar(m_controles, 20), static_cast<std::ptrdiff_t>(kRS + 6384));
  EXPECT_EQ(Lugar(m_controles, 23), static_cast<std::ptrdiff_t>(kRS + 6693));
  EXPECT_EQ(Lugar(m_controles, 44), static_cast<std::ptrdiff_t>(kRS + 7060));
  EXPECT_EQ(Lugar(m_controles, 49), static_cast<std::ptrdiff_t>(kId + 105));
  // Box 21 shows the page's own copy of the final differences.
  EXPECT_EQ(Lugar(m_controles, 21), -2);
}

// A result to pay with no way of paying chosen is paid at once, in cash: the page sets those ways and the first
// amount (box 702) to the whole result, in the declaration itself. The person may then choose otherwise, and what
// they chose stays when the page is bound again (shown again, or printed).
TEST_F(PagoTest, UnResultadoPositivoSinEleccionSePagaDeUnaVezEnEfectivo) {
  Cargar();
  PonerResultado(1000.0);
  EXPECT_EQ(Marca(P::kA1), 1);
  EXPECT_EQ(Marca(P::kA2), 0);
  EXPECT_EQ(Marca(P::kB1), 1);
  EXPECT_EQ(Marca(P::kB2), 0);
  EXPECT_EQ(Importe(P::kPrimerImporte), 1000.0);
  EXPECT_EQ(Importe(P::kSegundoImporte), 0.0);
  for (const int n : {31, 32, 34, 35, 36, 37, 27, 28, 29, 30, 38, 39, 41}) EXPECT_TRUE(Bloqueada(n)) << n;
  for (const int n : {22, 23, 25, 26}) EXPECT_FALSE(Bloqueada(n)) << n;
  // Charged to account 1 (domiciliation): its account opens, and the choice stays as held.
  Marca(P::kB2) = 1;
  ASSERT_EQ(m_controles.AplicarDependencia(26), 1);
  m_controles.AvisoCampo(0);
  EXPECT_EQ(Marca(P::kB1), 0);
  EXPECT_EQ(Marca(P::kA1), 1);
  for (const int n : {27, 28, 29, 30}) EXPECT_FALSE(Bloqueada(n)) << n;
  // Bound again (the page shown again, or printed): nothing changes.
  m_controles.Refrescar();
  EXPECT_EQ(Marca(P::kA1), 1);
  EXPECT_EQ(Marca(P::kB2), 1);
  EXPECT_EQ(Marca(P::kB1), 0);
  EXPECT_EQ(Importe(P::kPrimerImporte), 1000.0);
}

TEST_F(PagoTest, EnDosPlazosElPrimeroEsElSesentaPorCiento) {
  Cargar();
  Marca(P::kA2) = 1;
  PonerResultado(1000.0);
  EXPECT_EQ(Marca(P::kA1), 0);
  EXPECT_EQ(Importe(P::kPrimerImporte), 600.0);
  // The second instalment not charged to an account (the default) shows no amount.
  EXPECT_EQ(Marca(P::kC1), 1);
  EXPECT_EQ(Importe(P::kSegundoImporte), 0.0);
  EXPECT_TRUE(Bloqueada(34));
  // Charged to account 2: its amount and its account open; account 1 is copied into an empty account 2.
  std::memcpy(Octeto(*m_datos, kRS + P::kCuentas[0] + 4), "2100", 4);
  Marca(P::kC2) = 1;
  ASSERT_EQ(m_controles.AplicarDependencia(32), 1);
  m_controles.AvisoCampo(0);
  EXPECT_EQ(Marca(P::kC1), 0);
  EXPECT_EQ(Importe(P::kSegundoImporte), 400.0);
  EXPECT_FALSE(Bloqueada(34));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(Octeto(*m_datos, kRS + P::kCuentas[1] + 4)), 4), "2100");
}

TEST_F(PagoTest, UnResultadoCeroLoBorraTodoYUnoNegativoSeDevuelve) {
  Cargar();
  Marca(P::kA1) = 1;
  Marca(P::kB2) = 1;
  std::memcpy(Octeto(*m_datos, kRS + P::kCuentas[0] + 4), "2100", 4);
  PonerResultado(0.0);
  for (const std::size_t m : {P::kA1, P::kA2, P::kB1, P::kB2, P::kC1, P::kC2, P::kD1, P::kD2}) {
    EXPECT_EQ(Marca(m), 0) << m;
  }
  EXPECT_EQ(Importe(P::kPrimerImporte), 0.0);
  EXPECT_EQ(*Octeto(*m_datos, kRS + P::kCuentas[0] + 4), 0) << "account 1 cleared";
  for (const int n : {22, 23, 25, 26, 27, 30, 31, 32, 34, 37}) EXPECT_TRUE(Bloqueada(n)) << n;

  PonerResultado(-250.0);
  EXPECT_EQ(Importe(P::kDevolucion), 250.0);
  EXPECT_EQ(Marca(P::kD2), 1);
  for (const int n : {38, 39, 41, 44}) EXPECT_FALSE(Bloqueada(n)) << n;
  // A refund without an account locks account 3 and clears it.
  std::memcpy(Octeto(*m_datos, kRS + P::kCuentas[2] + 4), "0049", 4);
  Marca(P::kD1) = 1;
  ASSERT_EQ(m_controles.AplicarDependencia(38), 1);
  m_controles.AvisoCampo(0);
  EXPECT_EQ(Marca(P::kD2), 0);
  EXPECT_TRUE(Bloqueada(41));
  EXPECT_EQ(*Octeto(*m_datos, kRS + P::kCuentas[2] + 4), 0);
}

TEST_F(PagoTest, ConUnaMarcaDeLaPersonaNoSeFracciona) {
  marco::CGuionMensajes guion;
  Cargar();
  *Octeto(*m_datos, kId + kDespMarcaDiferenciaA + 1) = 1;
  EscribirDoble(*m_datos, kRS + P::kDiferencia + 8, 700.0);
  PonerResultado(700.0);
  EXPECT_EQ(Marca(P::kA1), 1);
  EXPECT_EQ(Importe(P::kPrimerImporte), 700.0);
  Marca(P::kA2) = 1;
  EXPECT_EQ(m_controles.AplicarDependencia(23), 1);
  EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{std::string(kMensajeSinFraccionar)}));
  EXPECT_EQ(Marca(P::kA1), 1) << "nothing changed";
  m_controles.AvisoCampo(0);
  EXPECT_EQ(Marca(P::kA2), 0);
  EXPECT_TRUE(Bloqueada(23));
}

// The second instalment's account (boxes 34 to 37) belongs to an instalment a marked person cannot take: it is closed
// with the instalment's marks (31, 32), whatever state the page left it in before the mark, and never takes a digit
// it would not keep. Without the mark it opens again when the second instalment is charged to it.
TEST_F(PagoTest, ConUnaMarcaDeLaPersonaLaCuentaDelSegundoPlazoSeCierra) {
  Cargar();
  EscribirDoble(*m_datos, kRS + P::kDiferencia + 8, 700.0);
  // Two instalments, the second charged to account 2: its boxes open.
  Marca(P::kA2) = 1;
  Marca(P::kC2) = 1;
  PonerResultado(700.0);
  for (int n = 34; n <= 37; ++n) ASSERT_FALSE(Bloqueada(n)) << n;
  // The person's final difference marked (a complementary declaration): one payment, no second instalment.
  *Octeto(*m_datos, kId + kDespMarcaDiferenciaA + 1) = 1;
  m_controles.Refrescar();
  for (const int n : {31, 32, 34, 35, 36, 37}) EXPECT_TRUE(Bloqueada(n)) << n;
  EXPECT_EQ(*Octeto(*m_datos, kRS + P::kCuentas[1] + 4), 0) << "account 2 cleared";
  // The page loaded afresh on a marked person (shown again later): closed from the start.
  CControlesORD017 otra;
  otra.PonerDatos(m_datos.get(), Cabecera(), &m_validador);
  ASSERT_EQ(otra.Cargar(kIdPaginaORD017, 1.0, marco::DameBaseDatosLocal()), 1);
  for (int n = 34; n <= 37; ++n) EXPECT_NE(otra.CampoDeNumero(n)->SoloLectur, 0) << n;
  // The mark taken away: the choice of instalments is the person's again.
  *Octeto(*m_datos, kId + kDespMarcaDiferenciaA + 1) = 0;
  Marca(P::kA1) = 0;
  Marca(P::kA2) = 1;
  Marca(P::kC1) = 0;
  Marca(P::kC2) = 1;
  m_controles.Refrescar();
  for (int n = 34; n <= 37; ++n) EXPECT_FALSE(Bloqueada(n)) << n;
}

// A complementary declaration (a person's final difference marked) pays in one go: the instalment marks are
// closed, and a click on either says why (100R187) instead of handing the keys to the next box (the cash box,
// whose tick would clear the account of the domiciliation); a click on another closed box says nothing more.
TEST_F(PagoTest, UnClicEnLosPlazosCerradosPorLaMarcaDiceElMotivo) {
  marco::CGuionMensajes guion;
  ORD017 vista;
  CControlesORD017& c = *vista.Controles();
  m_sujeto = 2;
  m_validador.PonerDatosRenta(m_datos.get());
  c.PonerDatos(m_datos.get(), Cabecera(), &m_validador);
  ASSERT_EQ(c.Cargar(kIdPaginaORD017, 1.0, marco::DameBaseDatosLocal()), 1);
  const auto pulsar = [&](int numero) { return vista.PulsarCampo(marco::CControlesPagina::PosicionDeNumero(numero)); };
  // Without the mark, nothing to pay: the marks are closed for another reason, and the page says nothing of its own.
  EXPECT_EQ(pulsar(23), 0);
  EXPECT_TRUE(guion.Codigos().empty());
  *Octeto(*m_datos, kId + kDespMarcaDiferenciaA + 1) = 1;
  EscribirDoble(*m_datos, kRS + P::kDiferencia + 8, 700.0);
  EscribirDoble(*m_datos, kRS + 6384 + 8, 700.0);
  c.Refrescar();
  EXPECT_TRUE(c.SinFraccionarPorMarca());
  ASSERT_NE(c.CampoDeNumero(23)->SoloLectur, 0);
  EXPECT_EQ(pulsar(23), 0);
  EXPECT_EQ(vista.DameCampoActivo(), -1) << "no box takes the keys";
  EXPECT_EQ(pulsar(22), 0);
  EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{std::string(kMensajeSinFraccionar),
                                                        std::string(kMensajeSinFraccionar)}));
  EXPECT_EQ(pulsar(24), 0);
  EXPECT_EQ(guion.Codigos().size(), 2u);
  EXPECT_EQ(Marca(P::kA1), 1) << "nothing changed";
  EXPECT_EQ(Marca(P::kA2), 0);
}

TEST_F(PagoTest, UnaMarcaBorradaDaPasoASuPareja) {
  Cargar();
  const struct {
    int casilla;
    std::size_t pareja;
  } casos[] = {{23, P::kA1}, {25, P::kB2}, {26, P::kB1}, {31, P::kC2}, {32, P::kC1}, {38, P::kD2}, {39, P::kD1}};
  for (const auto& c : casos) {
    Marca(c.pareja) = 0;
    EXPECT_EQ(m_controles.MarcaBorrada(c.casilla), 1) << c.casilla;
    EXPECT_EQ(Marca(c.pareja), 1) << c.casilla;
  }
  EXPECT_EQ(m_controles.MarcaBorrada(20), 0);
}

TEST_F(PagoTest, UnaCuentaQueNoPasaLaComprobacionBorraSoloLaParteEscrita) {
  marco::CGuionMensajes guion;
  Cargar();
  Marca(P::kA1) = 1;
  PonerResultado(1000.0);
  Marca(P::kB1) = 0;
  Marca(P::kB2) = 1;
  m_controles.AvisoCampo(0);
  std::memcpy(Octeto(*m_datos, kRS + P::kCuentas[0] + 4), "1234", 4);
  std::memcpy(Octeto(*m_datos, kRS + P::kCuentas[0] + 20 + 4), "5678", 4);
  std::memcpy(Octeto(*m_datos, kRS + P::kCuentas[0] + 40 + 2), "99", 2);
  std::memcpy(Octeto(*m_datos, kRS + P::kCuentas[0] + 50 + 10), "0000000001", 10);
  EXPECT_EQ(m_controles.ComprobarCuenta(28), 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(Octeto(*m_datos, kRS + P::kCuentas[0] + 20 + 4)), 4), "    ");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(Octeto(*m_datos, kRS + P::kCuentas[0] + 4)), 4), "1234");
  EXPECT_EQ(m_controles.ComprobarCuenta(20), 1) << "not an account box";
}

// What the payment page shows for a person is what the declaration holds, whether or not the page was ever
// opened: each kind of declaration, recalculated as its save recalculates it (CRentaDoc::Calcular), keeps its
// stored area unchanged when the page is then bound for each of its persons, as opening it shows them. A choice the
// page makes by itself (the whole amount at once, in cash, for a result to pay; the refund without an account) is
// already stored, so the printed payment sheets carry it (box 702, the result).
TEST_F(PaginasFinalesTest, LaPagina17MuestraLoQueLaDeclaracionGuarda) {
  constexpr std::size_t kPagador = offsetof(DatosRenta, RendTrabajo) + 40;
  constexpr std::size_t kAnchoPagador = 104;
  constexpr std::size_t kFam = offsetof(DatosRenta, DatosFamilia);
  struct SPagador {
    int titular;
    double paga, retencion;
  };
  struct SCaso {
    const char* nombre;
    bool casados;
    std::vector<SPagador> pagadores;
    int marcada = 0;                            // a person with a marked final difference
    std::function<void(DatosRenta&)> elegido;  // ways the person chose before
  };
  const auto dosPlazosDomiciliado = [](DatosRenta& d) {
    *Octeto(d, kRS + SMarcasPago::kA2 + 1) = 1;
    *Octeto(d, kRS + SMarcasPago::kB2 + 1) = 1;
    std::memcpy(Octeto(d, kRS + SMarcasPago::kCuentas[0] + 4), "2100", 4);
  };
  const SCaso casos[] = {
      {"to pay", false, {{2, 3000000.0, 150000.0}}, 0, {}},
      {"to be refunded", false, {{2, 1000000.0, 400000.0}}, 0, {}},
      {"nothing", false, {}, 0, {}},
      {"a couple", true, {{2, 3000000.0, 450000.0}, {3, 2000000.0, 200000.0}}, 0, {}},
      {"a couple, the spouse to be refunded", true, {{2, 3000000.0, 450000.0}, {3, 800000.0, 300000.0}}, 0, {}},
      {"a marked final difference", false, {{2, 3000000.0, 150000.0}}, 2, {}},
      {"two instalments chosen", false, {{2, 3000000.0, 150000.0}}, 0, dosPlazosDomiciliado},
  };
  for (const SCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    DatosRenta entrada{};
    std::memcpy(Octeto(entrada, kFam + 4), "1960", 4);
    if (caso.casados) {
      *Octeto(entrada, kFam) = 1;
      std::memcpy(Octeto(entrada, kFam + 8), "1962", 4);
    }
    for (std::size_t k = 0; k < caso.pagadores.size(); ++k) {
      const std::size_t fila = kPagador + kAnchoPagador * k;
      *Octeto(entrada, fila) = static_cast<unsigned char>(caso.pagadores[k].titular);
      EscribirDoble(entrada, fila + 8, caso.pagadores[k].paga);
      EscribirDoble(entrada, fila + 16, caso.pagadores[k].retencion);
    }
    if (caso.marcada != 0) *Octeto(entrada, kId + kDespMarcaDiferenciaA + caso.marcada - 1) = 1;
    if (caso.elegido) caso.elegido(entrada);

    // Saved: the save recalculates. The document publishes its persons while it lives; the fixture's come back.
    auto guardada = std::make_unique<DatosRenta>();
    {
      CRentaDoc doc;
      doc.Datos() = entrada;
      doc.ActualizarSujetos();
      doc.Calcular(1);
      *guardada = doc.Datos();
    }
    marco::PublicarSujetoActual(&m_sujeto);
    marco::PublicarSujetosPresentes(m_presentes.data());

    const SSujetos sujetos = DerivarSujetos(guardada->DatosFamilia);
    for (int persona = 1; persona <= kNumeroSujetos; ++persona) {
      if (sujetos.presentes[static_cast<std::size_t>(persona - 1)] == 0) continue;
      SCOPED_TRACE("person " + std::to_string(persona));
      const std::size_t q = static_cast<std::size_t>(persona - 1);
      const double r = LeerDoble(*guardada, kRS + 6384 + 8 * q);
      if (r > 0 && !caso.elegido) {
        // Stored before the page was ever shown: paid at once, in cash, the first amount the whole result.
        EXPECT_EQ(*Octeto(*guardada, kRS + SMarcasPago::kA1 + q), 1);
        // A person with a marked final difference has no way of the first amount chosen for them.
        if (caso.marcada != persona) {
          EXPECT_EQ(*Octeto(*guardada, kRS + SMarcasPago::kB1 + q), 1);
        }
        EXPECT_EQ(LeerDoble(*guardada, kRS + SMarcasPago::kPrimerImporte + 8 * q), r);
      }
      if (r < 0) {
        EXPECT_EQ(LeerDoble(*guardada, kRS + SMarcasPago::kDevolucion + 8 * q), -r);
      }

      // Opened: the page shown for that person.
      auto abierta = std::make_unique<DatosRenta>(*guardada);
      m_sujeto = persona;
      marco::CValidador validador;
      validador.PonerDatosRenta(abierta.get());
      CControlesORD017 pagina;
      pagina.PonerDatos(abierta.get(), Cabecera(), &validador);
      ASSERT_EQ(pagina.Cargar(kIdPaginaORD017, 1.0, marco::DameBaseDatosLocal()), 1);
      for (std::size_t b = 0; b < sizeof(RegResultados); ++b) {
        const std::size_t lugar = kRS + b;
        ASSERT_EQ(*Octeto(*abierta, lugar), *Octeto(*guardada, lugar))
            << "RegResultados +" << b << ": the page shows what was not stored";
      }
      EXPECT_EQ(std::memcmp(abierta.get(), guardada.get(), sizeof(DatosRenta)), 0);
    }
  }
  m_sujeto = marco::kSujetoUnidadFamiliar;
}

TEST_F(PaginasFinalesTest, LaCopiaImpresaDelPagoNoTieneLaMarcaDelSegundoPlazo) {
  m_sujeto = 2;
  CControlesORD018 c;
  c.PonerDatos(m_datos.get(), Cabecera());
  ASSERT_EQ(c.Cargar(kIdPaginaORD018, 1.0, marco::DameBaseDatosLocal()), 1);
  ASSERT_EQ(c.NumeroCampos(), kCasillasORD018);
  EXPECT_TRUE(TodasEnlazadas(c));
  EXPECT_EQ(Lugar(c, 21), static_cast<std::ptrdiff_t>(kRS + 6648));
  EXPECT_EQ(Lugar(c, 22), static_cast<std::ptrdiff_t>(kRS + 6688));
  EXPECT_EQ(Lugar(c, 23), static_cast<std::ptrdiff_t>(kRS + 6808));
  EXPECT_EQ(Lugar(c, 48), static_cast<std::ptrdiff_t>(kId + 105));
  EXPECT_EQ(c.CampoDeNumero(49)->Dato, m_ejemplar);
}

// ---- a filled declaration ----

// The text an amount box shows for a whole amount: thousands split with ".", no decimals.
std::string ConMiles(double importe) {
  std::string digitos = std::to_string(static_cast<long long>(std::llround(std::fabs(importe))));
  std::string texto;
  for (std::size_t i = 0; i < digitos.size(); ++i) {
    if (i > 0 && (digitos.size() - i) % 3 == 0) texto += '.';
    texto += digitos[i];
  }
  return texto;
}

TEST_F(PaginasFinalesTest, UnaDeclaracionLlenaMuestraSuResultadoEnLaPaginaYEnElBorrador) {
  ClasesPaginasFinales();
  ordinaria::ClasesPaginasD100();
  CRentaDoc doc;
  std::int32_t sujeto = 2;
  doc.PonerSujetoActual(sujeto);
  marco::PublicarSujetoActual(&sujeto);
  DatosRenta& d = doc.Datos();
  // 3,000,000 of salary from one payer, 450,000 withheld; the declarant present, region code 01.
  d.Identificacion.octetos[1] = 1;
  std::memcpy(d.DatosFamilia.octetos + 48, "01", 2);
  std::memcpy(d.DatosFamilia.octetos + 80, "01", 2);
  d.RendTrabajo.octetos[40] = 2;
  EscribirDoble(d, kRT + 40 + 8, 3000000.0);
  EscribirDoble(d, kRT + 40 + 16, 450000.0);
  doc.Calcular();
  // The result of the declaration for the declarant (the payment page reads it).
  const double resultado = LeerDoble(d, kRS + 6384 + 8);
  const double retenciones = LeerDoble(d, kRS + 5728 + 8);
  EXPECT_EQ(retenciones, 450000.0);
  EXPECT_NE(resultado, 0.0);
  std::cout << "result " << resultado << ", quota after deductions " << LeerDoble(d, kRS + 5688 + 8) << "\n";

  // The results page of D-101 (page 7) and of D-100 (page 16), as the draft makes them, show it.
  CFuenteBorradorRenta fuente(doc);
  for (const int id : {kIdPaginaSIM007, kIdPaginaORD016}) {
    const auto campos = fuente.CrearCampos(id);
    ASSERT_NE(campos, nullptr) << id;
    marco::CCampo* caja = campos->CampoDeNumero(43);
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(caja->Dato, d.Resultados.octetos + 6384);
    caja->ActualizarTexto({2, 'e'});
    EXPECT_NE(caja->Texto.find(ConMiles(resultado)), std::string::npos) << caja->Texto;
    marco::CCampo* retenidas = campos->CampoDeNumero(32);
    retenidas->ActualizarTexto({2, 'e'});
    EXPECT_NE(retenidas->Texto.find("450.000"), std::string::npos) << retenidas->Texto;
  }
  // The payment page takes the result: a refund, or an amount to pay.
  const auto pago = fuente.CrearCampos(kIdPaginaORD017);
  ASSERT_NE(pago, nullptr);
  const double devolucion = LeerDoble(d, kRS + SMarcasPago::kDevolucion + 8);
  const double primero = LeerDoble(d, kRS + SMarcasPago::kPrimerImporte + 8);
  const double r = LeerDoble(d, kRS + 6384 + 8);
  if (r < 0) {
    EXPECT_EQ(devolucion, -r);
  } else {
    EXPECT_EQ(primero, r);
  }
  // The draft's pages are bound: page 2 of D-101 shows the salary.
  const auto pagina2 = fuente.CrearCampos(102);
  ASSERT_NE(pagina2, nullptr);
  int enlazadas = 0;
  for (int i = 0; i < pagina2->NumeroCampos(); ++i) {
    if (pagina2->Campo(i) != nullptr && pagina2->Campo(i)->Dato != nullptr) ++enlazadas;
  }
  EXPECT_GT(enlazadas, pagina2->NumeroCampos() / 2);
  // A page no form has: none, and no message.
  marco::CGuionMensajes guion;
  EXPECT_EQ(fuente.CrearCampos(219), nullptr);
  marco::PaginaInfo info;
  EXPECT_EQ(fuente.LeerPagina(299, info), 0);
  EXPECT_TRUE(guion.Codigos().empty());
  marco::PublicarSujetoActual(&m_sujeto);
}

TEST_F(PaginasFinalesTest, LaPrimeraPaginaImpresaSeCargaDeLasTablasYEnlazaSusVeintiunaCasillas) {
  CRentaDoc doc;
  CControlesPAGPDF campos;
  campos.PonerDocumento(&doc);
  ASSERT_EQ(campos.Cargar(kIdPaginaPdf, 1.0, marco::DameBaseDatosLocal()), 1);
  // Its boxes, and the copy label of the sheet after them.
  ASSERT_EQ(campos.NumeroCampos(), CControlesPAGPDF::kCasillas + 1);
  campos.Refrescar();
  EXPECT_TRUE(TodasEnlazadas(campos));
  EXPECT_EQ(campos.CampoDeNumero(CControlesPAGPDF::kCasillas + 1)->Identifica, "EJEMPLAR");
  EXPECT_EQ(campos.CampoDeNumero(CControlesPAGPDF::kCasillas + 1)->Dato, doc.TextoEjemplar());
}

}  // namespace

}  // namespace prueba_paginas_finales
