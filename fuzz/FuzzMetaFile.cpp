// The page pictures (metafiles the program reads from its data folder, or any file put there): any bytes are
// loaded; a picture that loads is played onto a canvas with each way of fitting it, and written to its archive form
// and read back to the same size. Nothing may crash, read out of bounds or leave the canvas broken.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "Comprobar.h"
#include "platform/Lienzo.h"
#include "platform/MetaFile.h"

using namespace plataforma;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  CMetaFile m;
  std::istringstream flujo(std::string(reinterpret_cast<const char*>(datos), tamano));
  const int cargado = m.LeerFichero(flujo);
  FUZZ_COMPROBAR((cargado == 0) == m.EstaVacio());
  if (cargado == 0) return 0;
  CLienzo lienzo = CLienzo::Imagen(40, 56);
  FUZZ_COMPROBAR(m.Dibujar(lienzo, {0, 0, 40, 56}, static_cast<int>(tamano % 13)) == 1);
  FUZZ_COMPROBAR(lienzo.Correcto());
  FUZZ_COMPROBAR(lienzo.Profundidad() == 0);
  std::stringstream archivo;
  FUZZ_COMPROBAR(m.Serialize(static_cast<std::ostream&>(archivo)) == 1);
  CMetaFile copia;
  FUZZ_COMPROBAR(copia.Serialize(static_cast<std::istream&>(archivo)) == 1);
  FUZZ_COMPROBAR(copia.DameTamano() == m.DameTamano());
  return 0;
}
