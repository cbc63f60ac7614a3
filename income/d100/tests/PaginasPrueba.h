// What the page tests of the ordinary form share: the local tables the build makes, an empty income-tax data area,
// the person shown (the family unit) and the persons present published, and a page's box array loaded over them
// with a fixed header; for a page shown in its window over a document, the program's databases (a store of the
// test's own) and the settings a page reads.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "CarpetaNueva.h"
#include "d100/PaginasD100.h"
#include "d100/ValoresFila.h"
#include "framework/BaseDatos.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditLista.h"
#include "framework/FabricaEdit.h"
#include "framework/ServiciosAplicacion.h"
#include "income/RentaVista.h"
#include "ximardol.h"

namespace ordinaria::pruebas {

// Where the blocks of the income-tax data area start (offsets in DatosRenta), by the short names the page tests use.
namespace bloques {
constexpr std::size_t kFam = offsetof(DatosRenta, DatosFamilia);
constexpr std::size_t kId = offsetof(DatosRenta, Identificacion);
constexpr std::size_t kD3 = offsetof(DatosRenta, ApartadoD3);
constexpr std::size_t kE2 = offsetof(DatosRenta, ApartadoE2);
constexpr std::size_t kE5 = offsetof(DatosRenta, ApartadoE5);
constexpr std::size_t kF4 = offsetof(DatosRenta, ApartadoF4);
constexpr std::size_t kG = offsetof(DatosRenta, ApartadoG);
constexpr std::size_t kH = offsetof(DatosRenta, ApartadoH);
constexpr std::size_t kI = offsetof(DatosRenta, ApartadoI);
constexpr std::size_t kJ = offsetof(DatosRenta, ApartadoJ);
constexpr std::size_t kK = offsetof(DatosRenta, ApartadoK);
constexpr std::size_t kL = offsetof(DatosRenta, ApartadoL);
constexpr std::size_t kM = offsetof(DatosRenta, ApartadoM);
constexpr std::size_t kM4 = offsetof(DatosRenta, ApartadoM4);
constexpr std::size_t kN = offsetof(DatosRenta, ApartadoN);
constexpr std::size_t kBI = offsetof(DatosRenta, BaseImponible);
constexpr std::size_t kLQ = offsetof(DatosRenta, Liquidacion);
constexpr std::size_t kRS = offsetof(DatosRenta, Resultados);
}  // namespace bloques

class CPaginasPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(local.Abrir(KORVELIX_DATOS_LOCAL "/", false, 1, "DBF"), 0);
    marco::PonerIdiomaV("e");
    datos = std::make_unique<DatosRenta>();
    std::memset(datos.get(), 0, sizeof(DatosRenta));
    marco::PublicarSujetoActual(&sujeto);
    marco::PublicarSujetosPresentes(presentes.data());
  }
  void TearDown() override {
    marco::PublicarSujetoActual(nullptr);
    marco::PublicarSujetosPresentes(nullptr);
  }
  template <typename Controles>
  std::unique_ptr<Controles> Cargar(int idPagina) {
    auto c = std::make_unique<Controles>();
    c->PonerDatos(datos.get(), {nif, nombre, ejemplar});
    EXPECT_EQ(c->Cargar(idPagina, 1.0, &local), 1) << "build the target datos_paginas first";
    return c;
  }
  unsigned char* Base() { return reinterpret_cast<unsigned char*>(datos.get()); }

  marco::CBaseDatos local;
  std::unique_ptr<DatosRenta> datos;
  std::int32_t sujeto = marco::kSujetoUnidadFamiliar;
  std::array<std::int32_t, 5> presentes{1, 1, 1, 0, 0};
  char nif[10] = "12345678Z";
  char nombre[41] = "GARCIA LOPEZ, ANA";
  char ejemplar[41] = "EJEMPLAR PARA EL INTERESADO";
};

// A page in its window over an income-tax document: the program's databases open (the local tables the build makes,
// a store in a folder of the test's own), the Castilian texts, the page pictures and zoom 1.
class CPaginaEnVentana : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = ::pruebas::CarpetaNueva("korvelix-pagina");
    ASSERT_EQ(marco::AbrirBasesDatos(m_dir.string(), KORVELIX_DATOS_LOCAL), 1);
    marco::PonerIdiomaV("e");
    marco::PonerDirBase(KORVELIX_DATOS_LOCAL);
    marco::PonerZoomTexto("1.0");
  }
  void TearDown() override {
    marco::CerrarBasesDatos();
    marco::PonerDirBase("");
    marco::PonerZoomTexto("");
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  std::filesystem::path m_dir;
};

// The program's holder boxes (and the other boxes of the lookup tables) for as long as it lives, as the program
// registers them; taken out again afterwards when the test binary had none.
class CTitularesDelPrograma {
 public:
  CTitularesDelPrograma() : m_bHabia(marco::FabricaEdit().EstaRegistrada(marco::EClaseEdit::TitularEdit)) {
    marco::RegistrarEditsTablas(marco::FabricaEdit());
  }
  ~CTitularesDelPrograma() {
    if (!m_bHabia) marco::FabricaEdit().Registrar(marco::EClaseEdit::TitularEdit, {});
  }
  CTitularesDelPrograma(const CTitularesDelPrograma&) = delete;
  CTitularesDelPrograma& operator=(const CTitularesDelPrograma&) = delete;

 private:
  bool m_bHabia;
};

// The page `nombre` as the form's page list finds it by its name: its class is one of the list's and makes a page
// view of page `id`. The view made; none (the failure said) when the class is not there or makes no page view.
inline std::unique_ptr<renta::CRentaVista> PaginaPorSuNombre(const char* nombre, int id) {
  const auto clases = ClasesPaginasD100();
  wxClassInfo* clase = wxClassInfo::FindClass(nombre);
  if (clase == nullptr) {
    ADD_FAILURE() << nombre << " is not a class";
    return nullptr;
  }
  EXPECT_NE(std::find(clases.begin(), clases.end(), clase), clases.end()) << nombre;
  std::unique_ptr<wxObject> objeto(clase->CreateObject());
  auto* vista = dynamic_cast<renta::CRentaVista*>(objeto.get());
  if (vista == nullptr) {
    ADD_FAILURE() << nombre << " makes no page view";
    return nullptr;
  }
  objeto.release();
  EXPECT_EQ(vista->DameNumeroPagina(), id) << nombre;
  return std::unique_ptr<renta::CRentaVista>(vista);
}

}  // namespace ordinaria::pruebas
