// What the tests of the income-tax document's checks against a findings table share: the store's findings table
// (its real schema, Corregix.txt) in a folder of the test's own, opened as the store, and documents of declaration
// "ANA" whose findings go to it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "CarpetaNueva.h"
#include "FicherosPrueba.h"
#include "framework/BaseDatos.h"
#include "framework/Hallazgos.h"
#include "framework/MensajeGuion.h"
#include "income/RentaDoc.h"
#include "platform/TablaTexto.h"

namespace pruebasvalidacion {

class CDocumentoConHallazgos : public ::testing::Test {
 protected:
  // The folder is named after `carpeta`; the table starts with the rows `filas`.
  CDocumentoConHallazgos(std::string carpeta, std::string filas)
      : m_carpeta(std::move(carpeta)), m_filas(std::move(filas)) {}

  void SetUp() override {
    m_dir = ::pruebas::CarpetaNueva(m_carpeta);
    const std::string esquema = ::pruebas::LeerFichero(std::filesystem::path(KORVELIX_FUENTES_RED) / "Corregix.txt");
    ASSERT_FALSE(esquema.empty());
    plataforma::CFuenteTabla fuente;
    std::string error;
    ASSERT_TRUE(plataforma::LeeFuenteTabla(esquema + m_filas, fuente, error)) << error;
    ASSERT_TRUE(plataforma::CreaTablaDeFuente(fuente, m_dir / "Corregix.DBF", error)) << error;
    ASSERT_NE(m_red.Abrir(m_dir.string() + "/", true, 3, "DBF"), 0);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }

  // A document of declaration "ANA" whose findings go to this folder's table.
  void Preparar(renta::CRentaDoc& doc, const DatosRenta& datos) {
    doc.Datos() = datos;
    doc.ActualizarSujetos();
    doc.Validador().PonerClave("ANA");
    doc.Validador().PonerBaseDatos(&m_red);
  }

  std::vector<marco::SHallazgo> De(const std::string& clave) { return marco::LeerHallazgos(&m_red, clave); }

  std::filesystem::path m_dir;
  marco::CBaseDatos m_red;
  marco::CGuionMensajes m_guion;

 private:
  std::string m_carpeta;
  std::string m_filas;
};

}  // namespace pruebasvalidacion
