// The road of an installation: the built program installed with `cmake --install` into a prefix of the road's own,
// as a Linux desktop program (the program, its calculation library, its tables and pictures, its translations, a
// desktop entry and an icon), and then started from there as a person starts it, on folders of its own: the
// introduction passed, the index in front, a new wealth-tax declaration made, its NIF typed and stored in the
// user's store (so the installed tables were found and the user's store is writable), Ctrl+Q ends it; nothing was
// written into the prefix. The installed program and library carry no debug information.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <cstddef>

#include "Camino.h"
#include "wealth/CamposPatrimonio.h"

namespace prueba_camino_instalacion {

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace titulos = e2e::titulos;

constexpr const char* kClave = "INSTALADA E2E";
// D-714 page 1, and where the declarant's NIF is stored.
constexpr int kPaginaPersonales = 301;
constexpr std::size_t kNifDeclarante =
    offsetof(DatosPatrimonio, PatDatosPersonales) + patrimonio::personales::Nif.desplazamiento;

class CaminoInstalacion : public e2e::CPasoDe<CaminoInstalacion> {
 protected:
  static fs::path Prefijo() { return e2e::CarpetaSalida() / "CaminoInstalacion" / "prefijo"; }
  // Every file under the prefix with its size and time (folders aside): what the installed program must not change. The empty
  // side files of the record engine's locks, which it makes beside a table it opens in a folder it may write, are
  // left out (where the program is installed for every user it cannot write them, and does without).
  using SHuella = std::map<std::string, std::string>;
  static SHuella Huella() {
    SHuella h;
    for (const auto& e : fs::recursive_directory_iterator(Prefijo())) {
      if (!e.is_regular_file() || e.path().extension() == ".lck") continue;
      h[e.path().string()] = std::to_string(e.file_size()) + " " +
                             std::to_string(fs::last_write_time(e.path()).time_since_epoch().count());
    }
    return h;
  }
  static SHuella& HuellaInstalada() {
    static SHuella h;
    return h;
  }
  // The files that differ between two prints, a few of them.
  static std::string Cambios(const SHuella& antes, const SHuella& despues) {
    std::string cambios;
    int n = 0;
    for (const auto& [ruta, dato] : despues) {
      const auto it = antes.find(ruta);
      if ((it == antes.end() || it->second != dato) && n++ < 5) cambios += "\n  " + ruta;
    }
    for (const auto& [ruta, dato] : antes) {
      if (despues.count(ruta) == 0 && n++ < 5) cambios += "\n  gone: " + ruta;
    }
    return cambios;
  }
};

TEST_F(CaminoInstalacion, SeInstalaEnUnPrefijo) {
  const e2e::SResultado r =
      e2e::Ejecutar({KORVELIX_CMAKE, "--install", KORVELIX_CARPETA_BUILD, "--prefix", Prefijo().string()}, {}, 120s);
  ASSERT_TRUE(r.Bien()) << r.salida << r.errores;
  for (const char* fichero :
       {"bin/korvelix", "lib/libximardol.so", "share/korvelix/datos/local/ControlX.DBF",
        "share/korvelix/datos/local/ERRORESE.DBF", "share/korvelix/datos/red/DatosDec.DBF",
        "share/korvelix/botones/logo-korvelix.png", "share/locale/ca/LC_MESSAGES/korvelix.mo",
        "share/locale/gl/LC_MESSAGES/korvelix-wxstd.mo", "share/applications/korvelix.desktop",
        "share/icons/hicolor/64x64/apps/korvelix.png"}) {
    EXPECT_TRUE(fs::is_regular_file(Prefijo() / fichero)) << fichero << " was not installed";
  }
  // The program and its library are installed without debug information: a person gets the program, not the
  // build's debugging aids, which are most of its size.
  for (const char* binario : {"bin/korvelix", "lib/libximardol.so"}) {
    const e2e::SResultado secciones = e2e::Ejecutar({"readelf", "-S", "-W", (Prefijo() / binario).string()});
    ASSERT_TRUE(secciones.Bien()) << secciones.errores;
    EXPECT_EQ(secciones.salida.find(".debug_info"), std::string::npos) << binario << " keeps its debug information";
    EXPECT_EQ(secciones.salida.find(".symtab"), std::string::npos) << binario << " keeps its symbol table";
  }
  // The desktop's menu starts the installed program, with its icon.
  const std::string entrada = e2e::LeerFichero(Prefijo() / "share/applications/korvelix.desktop");
  EXPECT_NE(entrada.find("\nExec=" + (Prefijo() / "bin/korvelix").string() + "\n"), std::string::npos) << entrada;
  EXPECT_NE(entrada.find("\nIcon=korvelix\n"), std::string::npos) << entrada;
  if (e2e::HayPrograma("desktop-file-validate")) {
    const e2e::SResultado valida =
        e2e::Ejecutar({"desktop-file-validate", (Prefijo() / "share/applications/korvelix.desktop").string()});
    EXPECT_TRUE(valida.Bien() && valida.salida.empty()) << valida.salida << valida.errores;
  }
  // Nothing of a run in the build tree comes along.
  for (const auto& e : fs::recursive_directory_iterator(Prefijo())) {
    EXPECT_NE(e.path().extension(), ".lck") << e.path();
  }
  HuellaInstalada() = Huella();
  C().Alcanzado("instalado");
}

TEST_F(CaminoInstalacion, ElProgramaInstaladoArrancaYEncuentraSusTablas) {
  REQUIERE_PASO(C(), "instalado");
  // As a person starts it: its introduction passed with Return.
  ASSERT_TRUE(C().ArrancarOtraInstalacion("usuario", true, {}, Prefijo() / "bin" / "korvelix"));
  ASSERT_TRUE(C().AltaPatrimonioDesdeIndice(kClave));
  const auto pagina = C().Pagina(kPaginaPersonales);
  ASSERT_TRUE(pagina);
  ASSERT_TRUE(C().IrACasilla(kPaginaPersonales, pagina->NumeroDe("NIF")));
  E().Escribir(e2e::kNif);
  E().Tecla("Tab");
  E().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = C().EsperarGuardada(
      kClave, [](const e2e::SDeclaracionGuardada& d) { return d.Texto(kNifDeclarante, 9) == e2e::kNif; },
      motivo);
  ASSERT_TRUE(fila) << motivo;
  EXPECT_EQ(fila->Texto(kNifDeclarante, 9), e2e::kNif);
  EXPECT_EQ(fila->tipodec, 3);
  C().Alcanzado("usado");
}

TEST_F(CaminoInstalacion, CtrlQTerminaYElPrefijoQuedaComoSeInstalo) {
  REQUIERE_PASO(C(), "usado");
  EXPECT_TRUE(C().SalirConCtrlQ());
  const SHuella ahora = Huella();
  EXPECT_TRUE(ahora == HuellaInstalada()) << "the installed program wrote into its prefix:"
                                           << Cambios(HuellaInstalada(), ahora);
  // The prefix is large (every page's picture): it goes once the road has passed.
  if (!HasFailure()) {
    std::error_code ec;
    fs::remove_all(Prefijo(), ec);
  }
}

}  // namespace

}  // namespace prueba_camino_instalacion
