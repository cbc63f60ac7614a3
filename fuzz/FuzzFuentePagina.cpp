// The page sources (data/paginas, read by the page generator): any text is read as a page; a page that reads is
// laid out as the generator lays out its set of pages. Neither may crash, whatever the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Comprobar.h"
#include "FuentePagina.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
  paginas::CPagina pagina;
  std::string error;
  if (!paginas::LeePagina(texto, "fuzz.txt", pagina, error)) {
    FUZZ_COMPROBAR(!error.empty());
    return 0;
  }
  std::vector<paginas::CPagina> conjunto{pagina};
  if (!paginas::PreparaPaginas(conjunto, error)) FUZZ_COMPROBAR(!error.empty());
  return 0;
}
