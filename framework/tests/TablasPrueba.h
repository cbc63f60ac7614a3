// What the table and message tests share: a folder of their own with tables made from source text and a second
// process that holds locks.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "CarpetaTablas.h"
#include "ProcesoAyudante.h"

namespace marco::pruebas {

using ::pruebas::CAyudante;
using ::pruebas::CCarpetaTablas;

// The source of the Castilian message table (ERRORESE, the program's schema) with the rows given, one
// "code|buttons|button texts|title|text" a line.
inline std::string FuenteTablaMensajes(std::string_view filas) {
  return std::string("TABLA ERRORESE\n"
                     "CAMPO Coderror   C 7\n"
                     "CAMPO numbotones N 1 0\n"
                     "CAMPO TextBotone C 20\n"
                     "CAMPO TituError  C 40\n"
                     "CAMPO TextError  C 254\n"
                     "ETIQUETA CLAVE Coderror\n"
                     "FILAS\n") +
         std::string(filas);
}

#ifdef KORVELIX_DATOS_LOCAL
// Copies the message tables the build made (ERRORES and its language twins) into `carpeta`, so that coded messages
// are looked up there as in the program.
inline void CopiarTablasMensajes(const std::filesystem::path& carpeta) {
  std::error_code ec;
  for (const auto& entrada : std::filesystem::directory_iterator(KORVELIX_DATOS_LOCAL, ec)) {
    if (entrada.path().filename().string().rfind("ERRORES", 0) == 0) {
      std::filesystem::copy_file(entrada.path(), carpeta / entrada.path().filename(), ec);
    }
  }
}
#endif

}  // namespace marco::pruebas
