// The profile file (KORVELIX.INI, which the user may edit by hand): any content is read; the settings the program
// reads are looked up, one is written, the file saved and read again, and the value written is the one read back,
// with every other line kept.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Comprobar.h"
#include "FicheroTemporal.h"
#include "platform/Perfil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  static fuzz::CFicheroTemporal fichero("KORVELIX.INI");
  plataforma::CPerfil perfil(fichero.Escribir(datos, tamano));
  for (const char* seccion : {"Idioma", "Aspecto", "Directorios", "Parametros", "CALCULADORA", "Inicio"}) {
    for (const char* clave : {"IdiomaV", "IdiomaI", "Zoom", "DirBDRed", "Memoria", "Introduccion"}) {
      perfil.LeerCadena(seccion, clave, "x");
      perfil.LeerEntero(seccion, clave, 7);
      perfil.Existe(seccion, clave);
    }
  }
  FUZZ_COMPROBAR(perfil.EscribirCadena("Idioma", "IdiomaV", "c"));
  FUZZ_COMPROBAR(perfil.EscribirEntero("CALCULADORA", "Memoria", -42));
  const std::string antes = perfil.LeerCadena("Aspecto", "Zoom", "");
  FUZZ_COMPROBAR(perfil.Guardar());
  plataforma::CPerfil leido(fichero.Ruta());
  FUZZ_COMPROBAR(leido.LeerCadena("Idioma", "IdiomaV", "") == "c");
  FUZZ_COMPROBAR(leido.LeerEntero("CALCULADORA", "Memoria", 0) == -42);
  FUZZ_COMPROBAR(leido.LeerCadena("Aspecto", "Zoom", "") == antes);
  return 0;
}
