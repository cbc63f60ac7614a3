// What the reading checks of the dialogs and of the pages share: the program's declarations registered, its tables
// (the lists some dialogs and boxes show) over an empty store of the test's own, and the interface's language.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PartesPrograma.h"
#include "framework/BaseDatos.h"
#include "framework/ServiciosAplicacion.h"
#include "shell/Idiomas.h"
#include "shell/Plantillas.h"

namespace lectura {

class CLecturaConTablas : public ::testing::Test {
 protected:
  // `carpeta`: the name of the store's folder under the test's temporary folder.
  explicit CLecturaConTablas(std::string carpeta) : m_red(std::filesystem::temp_directory_path() / carpeta) {}

  void SetUp() override {
    shell::RegistroDeclaraciones().Vaciar();
    shell::RegistrarDeclaracionesPrograma(shell::RegistroDeclaraciones());
    std::filesystem::remove_all(m_red);
    std::filesystem::copy(KORVELIX_DATOS "/red", m_red, std::filesystem::copy_options::recursive);
    ASSERT_EQ(marco::AbrirBasesDatos(m_red.string() + "/", KORVELIX_DATOS "/local/"), 1);
  }
  void TearDown() override {
    marco::CerrarBasesDatos();
    std::filesystem::remove_all(m_red);
    shell::QuitarCatalogoIdioma();
    marco::PonerIdiomaV("e");
    marco::PonerIdiomaI("e");
  }
  // The interface in the language of letter `letra`, its catalog loaded.
  static void Idioma(char letra) {
    ASSERT_TRUE(shell::CargarCatalogoIdioma(letra, KORVELIX_CATALOGOS)) << letra;
    const std::string l(1, letra);
    marco::PonerIdiomaV(l);
    marco::PonerIdiomaI(l);
  }

  std::filesystem::path m_red;
};

}  // namespace lectura
