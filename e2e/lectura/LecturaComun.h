// What the reading checks of the dialogs and of the pages share: the program's declarations registered, its tables
// (the lists some dialogs and boxes show) over an empty store of the test's own, and the interface's language.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PartesPrograma.h"
#include "framework/BaseDatos.h"
#include "framework/ServiciosAplicacion.h"
#include "shell/Idiomas.h"
#include "shell/Plantillas.h"

namespace lectura {

// The folder KORVELIX_LECTURA_GUARDAR names, where the reading checks leave what they looked at for a person to look
// at too (a picture of each dialog and page as it opened, each printed PDF); empty when it names none.
inline std::filesystem::path CarpetaGuardar() {
  const char* carpeta = std::getenv("KORVELIX_LECTURA_GUARDAR");
  if (carpeta == nullptr || *carpeta == '\0') return {};
  std::filesystem::create_directories(carpeta);
  return carpeta;
}

// A file name of `texto`: its letters and digits, anything else as '_'.
inline std::string NombreFichero(const std::string& texto) {
  std::string nombre;
  for (const char c : texto) {
    const bool letra = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    nombre += letra ? c : '_';
  }
  return nombre;
}

// The screen's rectangle (x, y, width, height) saved as `nombre`.png in CarpetaGuardar(), taken from the display
// the test runs on; nothing when no folder is named.
inline void GuardarPantalla(int x, int y, int ancho, int alto, const std::string& nombre) {
  const std::filesystem::path carpeta = CarpetaGuardar();
  if (carpeta.empty() || ancho <= 0 || alto <= 0) return;
  const std::string orden = "import -window root -crop " + std::to_string(ancho) + "x" + std::to_string(alto) + "+" +
                            std::to_string(x) + "+" + std::to_string(y) + " +repage '" +
                            (carpeta / (NombreFichero(nombre) + ".png")).string() + "' 2>/dev/null";
  if (std::system(orden.c_str()) != 0) std::fprintf(stderr, "lectura: no picture %s\n", nombre.c_str());
}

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
