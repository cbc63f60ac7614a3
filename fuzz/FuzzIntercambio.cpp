// The exchange files of declarations ("*.ren", "*.pat": any file a person chooses to import): any bytes are
// analysed as a file of each kind; a file found sound has every declaration read whole, of the length its type
// gives, under the name and type the analysis found.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Comprobar.h"
#include "FicheroTemporal.h"
#include "shell/Intercambio.h"

using namespace shell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  static fuzz::CFicheroTemporal fichero("importar.ren");
  const auto& ruta = fichero.Escribir(datos, tamano);
  for (const EClaseIntercambio clase : {EClaseIntercambio::Renta, EClaseIntercambio::Patrimonio}) {
    SFicheroIntercambio analizado;
    const std::string codigo = AnalizarIntercambio(ruta, clase, analizado);
    if (!codigo.empty()) {
      FUZZ_COMPROBAR(analizado.entradas.empty());
      continue;
    }
    FUZZ_COMPROBAR(!analizado.entradas.empty());
    std::vector<std::size_t> todas;
    for (std::size_t i = 0; i < analizado.entradas.size(); ++i) todas.push_back(i);
    std::vector<SDeclaracionAlmacen> leidas;
    FUZZ_COMPROBAR(LeerDeclaracionesIntercambio(analizado, todas, leidas));
    FUZZ_COMPROBAR(leidas.size() == todas.size());
    for (std::size_t i = 0; i < leidas.size(); ++i) {
      FUZZ_COMPROBAR(ClaseDeTipo(leidas[i].tipodec) == clase);
      FUZZ_COMPROBAR(leidas[i].clave == analizado.entradas[i].clave);
      FUZZ_COMPROBAR(leidas[i].datos.size() == LongitudDatosDeTipo(leidas[i].tipodec));
    }
  }
  return 0;
}
