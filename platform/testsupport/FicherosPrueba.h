// What tests read and make of files: a whole file read, a table made from its source text, a text filled to the
// width of its field.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/TablaTexto.h"

namespace pruebas {

// The whole file, byte for byte (empty when it cannot be read).
inline std::string LeerFichero(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The table of the source text `texto` made as `fichero`; the test fails when the source is not read or the table
// not made.
inline void CrearTablaDeFuente(const std::string& texto, const std::filesystem::path& fichero) {
  plataforma::CFuenteTabla fuente;
  std::string error;
  ASSERT_TRUE(plataforma::LeeFuenteTabla(texto, fuente, error)) << error;
  ASSERT_TRUE(plataforma::CreaTablaDeFuente(fuente, fichero, error)) << error;
}

// `texto` filled with blanks to `ancho` characters (cut to them when longer), as a text field stores it.
inline std::string Rellena(std::string texto, std::size_t ancho) {
  texto.resize(ancho, ' ');
  return texto;
}

}  // namespace pruebas
