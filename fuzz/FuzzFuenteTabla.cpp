// The text sources of the tables (data/ and `tabla crear`): any text is read; a text that reads as a source is
// written back and read again, and gives the same source (comments aside), as the tool's dump promises.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Comprobar.h"
#include "platform/TablaTexto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
  plataforma::CFuenteTabla fuente;
  std::string error;
  if (!plataforma::LeeFuenteTabla(texto, fuente, error)) {
    FUZZ_COMPROBAR(!error.empty());
    return 0;
  }
  const std::string escrita = plataforma::EscribeFuenteTabla(fuente);
  plataforma::CFuenteTabla otra;
  FUZZ_COMPROBAR(plataforma::LeeFuenteTabla(escrita, otra, error));
  FUZZ_COMPROBAR(plataforma::EscribeFuenteTabla(otra) == escrita);
  return 0;
}
