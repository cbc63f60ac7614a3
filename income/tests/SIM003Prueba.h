// What the tests of pages 3 and 4 share: the local database the build makes (box tables, pictures, messages), a
// data area with its header texts, and a table of the library's exports that records the section calls.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "CarpetaNueva.h"
#include "framework/BaseDatos.h"
#include "framework/DocumentoServicios.h"
#include "framework/ServiciosAplicacion.h"
#include "income/SIM003.h"
#include "recalculo/Recalculo.h"
#include "ximardol.h"

namespace pruebassim {

// Where the blocks of the income-tax data area start (offsets in DatosRenta), by the short names the page tests use.
namespace bloques {
constexpr std::size_t kId = offsetof(DatosRenta, Identificacion);
constexpr std::size_t kE1 = offsetof(DatosRenta, ApartadoE1);
constexpr std::size_t kF1 = offsetof(DatosRenta, ApartadoF1);
constexpr std::size_t kF4 = offsetof(DatosRenta, ApartadoF4);
constexpr std::size_t kG = offsetof(DatosRenta, ApartadoG);
constexpr std::size_t kH = offsetof(DatosRenta, ApartadoH);
constexpr std::size_t kI = offsetof(DatosRenta, ApartadoI);
constexpr std::size_t kJ = offsetof(DatosRenta, ApartadoJ);
constexpr std::size_t kK = offsetof(DatosRenta, ApartadoK);
constexpr std::size_t kL = offsetof(DatosRenta, ApartadoL);
constexpr std::size_t kM = offsetof(DatosRenta, ApartadoM);
constexpr std::size_t kN = offsetof(DatosRenta, ApartadoN);
constexpr std::size_t kBI = offsetof(DatosRenta, BaseImponible);
constexpr std::size_t kLQ = offsetof(DatosRenta, Liquidacion);
constexpr std::size_t kRS = offsetof(DatosRenta, Resultados);
constexpr std::size_t kRT = offsetof(DatosRenta, RendTrabajo);
}  // namespace bloques

// The section calls made through the recording table: "E1 1", "F1 -1", "M 3"...
inline std::vector<std::string>& Llamadas() {
  static std::vector<std::string> llamadas;
  return llamadas;
}

inline const recalculo::FuncionesRenta& FuncionesAnotadas() {
  static const recalculo::FuncionesRenta tabla = [] {
    recalculo::FuncionesRenta f = recalculo::FuncionesRentaBiblioteca();
    f.E1 = [](RegApartadoE1*, RegApartadoE2*, RegApartadoE3*, RegApartadoE4*, RegApartadoE5*, RegBaseImponible*,
              RegResultados*, RegLiquidacion*, int n) {
      Llamadas().push_back("E1 " + std::to_string(n));
      return 0;
    };
    f.F1 = [](RegApartadoF1*, int n) {
      Llamadas().push_back("F1 " + std::to_string(n));
      return 0;
    };
    f.F4 = [](RegApartadoF4*, RegApartadoF1*, RegApartadoF2*, RegApartadoL*, RegBaseImponible*,
              RegRendCapMobiliario*, RegApartadoF3*, int n) {
      Llamadas().push_back("F4 " + std::to_string(n));
      return 0;
    };
    f.M = [](RegApartadoM*, RegApartadoK*, RegLiquidacion*, RegResultados*, RegRendCapMobiliario*, RegApartadoE2*,
             int n) {
      Llamadas().push_back("M " + std::to_string(n));
      return 0;
    };
    return f;
  }();
  return tabla;
}

inline double LeerDoble(const DatosRenta& d, std::size_t desp) {
  double v = 0;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&d) + desp, sizeof v);
  return v;
}

inline void EscribirDoble(DatosRenta& d, std::size_t desp, double v) {
  std::memcpy(reinterpret_cast<unsigned char*>(&d) + desp, &v, sizeof v);
}

inline unsigned char* Octeto(DatosRenta& d, std::size_t desp) { return reinterpret_cast<unsigned char*>(&d) + desp; }

// The local database of the build (the page tables and the messages), the person shown published.
class PaginaRentaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = ::pruebas::CarpetaNueva("korvelix-sim");
    ASSERT_EQ(marco::AbrirBasesDatos(m_dir.string(), KORVELIX_DATOS_LOCAL), 1);
    marco::PonerIdiomaV("e");
    m_datos = std::make_unique<DatosRenta>();
    std::memset(m_datos.get(), 0, sizeof(DatosRenta));
    m_sujeto = marco::kSujetoUnidadFamiliar;
    m_presentes = {1, 1, 0, 0, 0};
    marco::PublicarSujetoActual(&m_sujeto);
    marco::PublicarSujetosPresentes(m_presentes.data());
    Llamadas().clear();
  }
  void TearDown() override {
    marco::PublicarSujetoActual(nullptr);
    marco::PublicarSujetosPresentes(nullptr);
    marco::CerrarBasesDatos();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  renta::SCabeceraPagina Cabecera() { return {m_nif, m_nombre, m_ejemplar}; }

  std::filesystem::path m_dir;
  std::unique_ptr<DatosRenta> m_datos;
  std::int32_t m_sujeto = 1;
  std::array<std::int32_t, 5> m_presentes{};
  char m_nif[10] = "12345678Z";
  char m_nombre[41] = "PRUEBA PRUEBA, ANA";
  char m_ejemplar[41] = "EJEMPLAR PARA EL INTERESADO";
};

}  // namespace pruebassim
