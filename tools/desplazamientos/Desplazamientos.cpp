// desplazamientos_literales: the places of the data areas that the rooms write as numbers, per file, against a
// baseline that holds each file's count exactly (test `ximardol.DesplazamientosLiterales`).
//
//   desplazamientos_literales <source tree> <baseline file> [--escribir]
//
// A place of DatosRenta or DatosPatrimonio is named once, in calc/include/ximardol/bloques/, and the rooms write it
// through that name (`EnArea(ximardol::Resultados::ResultadoTrasPagos)`, `Desp(ApartadoJ::Aportacion1, fila)`).
// Counted in each source of the rooms (tests and their support left out: they write offsets as plain numbers on
// purpose, so that the test and the block header check each other):
// - literal offsets, in every form by which a number reaches a byte of an area (Escaner.h lists them);
// - named constants defined by a plain number that are offsets: every one whose name begins with kDesp, and every
//   other one written in one of those forms in place of the number. A constant counts once, in the file that
//   defines it; one a header defines, also for a use in a file that includes it.
// The baseline: `# original <n>` (the places written as numbers the day the check first saw every form), then
// `<count> <path>` per file. A file holds exactly as many places as its line says, and a file not listed none: more
// fails (a number written for a place), and fewer fails too until the line is lowered with the change that named
// them, so that the baseline never leaves room for a number to come back unseen.
// With --escribir the baseline is written again from the tree as it is (only ever to lower it).
// The report also says how many places the block headers name, and how many times the rooms write them by name.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Escaner.h"

namespace fs = std::filesystem;
using namespace desplazamientos;

namespace {

// The rooms that address the data areas (the library names its own fields and is not read).
const std::vector<std::string> kCarpetas = {"framework", "income",     "wealth", "output",
                                            "dialogs",   "activities", "shell"};

// Sources whose byte pointers are a picture's pixels (red, green, blue at 0, 1, 2), never an area's bytes: they are
// not read. Each must stay without the library's headers; one that includes them is read again.
const std::set<std::string> kPixeles = {"framework/src/botones/BotonMapa.cpp", "framework/src/rejilla/GridDibujo.cpp",
                                        "output/src/ImpresionImpresora.cpp"};

std::string Leer(const fs::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

struct SFichero {
  std::vector<SPieza> piezas;
  SDeclaraciones declaradas;
  std::vector<std::string> incluidos;  // the rooms' files it includes
  SRecuento recuento;
  std::set<std::string> constantes;  // its own constants that are offsets
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: desplazamientos_literales <source tree> <baseline file> [--escribir]\n";
    return 2;
  }
  const fs::path raiz = fs::absolute(argv[1]);
  const fs::path lineaBase = argv[2];
  const bool escribir = argc > 3 && std::string(argv[3]) == "--escribir";

  std::map<std::string, SFichero> ficheros;
  for (const std::string& carpeta : kCarpetas) {
    if (!fs::is_directory(raiz / carpeta)) continue;
    for (const auto& e : fs::recursive_directory_iterator(raiz / carpeta)) {
      if (!e.is_regular_file()) continue;
      const std::string extension = e.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      const std::string relativa = fs::relative(e.path(), raiz).generic_string();
      if (relativa.find("/tests/") != std::string::npos || relativa.find("/testsupport/") != std::string::npos) {
        continue;
      }
      const std::string texto = Leer(e.path());
      if (kPixeles.contains(relativa) && texto.find("#include \"ximardol") == std::string::npos) continue;
      ficheros[relativa].piezas = Trocear(texto);
    }
  }
  if (ficheros.empty()) {
    std::cerr << raiz.string() << ": no source of the rooms found; is it the source tree?\n";
    return 2;
  }

  // What every room sees: the library's accessors by offset (LeeEn, EscribeEn).
  SDeclaraciones comunes = Declaraciones(Trocear(Leer(raiz / "calc/include/ximardol/Acceso.h")));
  comunes.inclusiones.clear();
  if (!comunes.accesores.contains("LeeEn")) {
    std::cerr << "calc/include/ximardol/Acceso.h: LeeEn not found\n";
    return 2;
  }

  // A file by the ways an include may name it: `RegistroRentaCampos.h`, `output/RegistroRentaCampos.h`, ...
  std::map<std::string, std::string> porNombre;
  for (auto& [ruta, f] : ficheros) {
    f.declaradas = Declaraciones(f.piezas);
    for (std::size_t barra = 0; barra != std::string::npos; barra = ruta.find('/', barra + 1)) {
      porNombre[ruta.substr(barra == 0 ? 0 : barra + 1)] = ruta;
    }
  }
  for (auto& [ruta, f] : ficheros) {
    for (const std::string& inclusion : f.declaradas.inclusiones) {
      auto i = porNombre.find(inclusion);
      if (i != porNombre.end()) f.incluidos.push_back(i->second);
    }
  }
  // The headers a file includes, directly or through other headers of the rooms.
  auto cerradura = [&](const std::string& ruta) {
    std::vector<std::string> pendientes = ficheros[ruta].incluidos;
    std::set<std::string> vistos;
    while (!pendientes.empty()) {
      const std::string cabecera = pendientes.back();
      pendientes.pop_back();
      if (!vistos.insert(cabecera).second) continue;
      for (const std::string& otra : ficheros[cabecera].incluidos) pendientes.push_back(otra);
    }
    return vistos;
  };

  std::map<std::string, std::set<std::string>> incluidoPor;  // header -> the files that include it
  for (auto& [ruta, f] : ficheros) {
    SDeclaraciones visibles = comunes;
    for (const std::string& cabecera : cerradura(ruta)) {
      visibles.Anadir(ficheros[cabecera].declaradas);
      incluidoPor[cabecera].insert(ruta);
    }
    f.recuento = Contar(f.piezas, visibles);
  }
  // The named constants: kDesp..., or used in a form in the file that defines them or in one that includes it.
  for (auto& [ruta, f] : ficheros) {
    std::set<std::string> usados = f.recuento.nombresUsados;
    for (const std::string& otro : incluidoPor[ruta]) {
      usados.insert(ficheros[otro].recuento.nombresUsados.begin(), ficheros[otro].recuento.nombresUsados.end());
    }
    for (const auto& [nombre, linea] : f.declaradas.constantes) {
      if (nombre.rfind("kDesp", 0) == 0 || usados.contains(nombre)) f.constantes.insert(nombre);
    }
  }

  // The names of the block headers and how often the rooms write them.
  std::map<std::string, std::set<std::string>> nombres;
  std::size_t cabeceras = 0;
  for (const auto& e : fs::directory_iterator(raiz / "calc/include/ximardol/bloques")) {
    if (e.path().extension() != ".h") continue;
    ++cabeceras;
    for (auto& [espacio, n] : NombresDeCabecera(Trocear(Leer(e.path())))) {
      nombres[espacio].insert(n.begin(), n.end());
    }
  }
  std::size_t nombrados = 0;
  for (const auto& [espacio, n] : nombres) nombrados += n.size();
  std::size_t usos = 0;
  for (const auto& [ruta, f] : ficheros) usos += UsosPorNombre(f.piezas, nombres);

  // The count of each file.
  std::map<std::string, std::size_t> cuentas;
  std::size_t literales = 0;
  std::size_t constantes = 0;
  for (const auto& [ruta, f] : ficheros) {
    const std::size_t cuenta = f.recuento.literales.size() + f.constantes.size();
    if (cuenta == 0) continue;
    cuentas[ruta] = cuenta;
    literales += f.recuento.literales.size();
    constantes += f.constantes.size();
  }

  // The baseline.
  std::ifstream base(lineaBase);
  if (!base) {
    std::cerr << lineaBase.string() << ": cannot be read\n";
    return 2;
  }
  std::string original;
  std::map<std::string, std::size_t> permitidas;
  for (std::string linea; std::getline(base, linea);) {
    if (linea.rfind("# original ", 0) == 0) {
      original = linea.substr(11);
    } else if (!linea.empty() && linea[0] != '#') {
      std::istringstream campos(linea);
      std::size_t n = 0;
      std::string ruta;
      if (campos >> n >> ruta) permitidas[ruta] = n;
    }
  }
  if (original.empty()) {
    std::cerr << lineaBase.string() << ": no '# original <n>' line\n";
    return 2;
  }

  if (escribir) {
    std::ofstream salida(lineaBase, std::ios::trunc);
    salida << "# Places of the data areas written as numbers, per file (tools/desplazamientos/Escaner.h lists the "
              "forms). Exact: lowered with the change that names places.\n";
    salida << "# original " << original << "\n";
    for (const auto& [ruta, n] : cuentas) salida << n << " " << ruta << "\n";
    std::cout << lineaBase.string() << " written: " << literales << " literal offsets and " << constantes
              << " named constants in " << cuentas.size() << " files\n";
    return 0;
  }

  int fallos = 0;
  // A file the baseline lists that holds fewer places (none at all, or is gone): the change that named them lowers
  // its line, so that a number that comes back, or takes another's place, is seen.
  for (const auto& [ruta, permitida] : permitidas) {
    const auto cuenta = cuentas.find(ruta);
    const std::size_t n = cuenta == cuentas.end() ? 0 : cuenta->second;
    if (n >= permitida) continue;
    ++fallos;
    std::cerr << ruta << ": " << n << " places of the data areas written as numbers, fewer than the " << permitida
              << " of " << lineaBase.string() << ": lower its line to " << n
              << (n == 0 ? " (remove it)" : "") << " in the change that named them\n";
  }
  for (const auto& [ruta, n] : cuentas) {
    const SFichero& f = ficheros[ruta];
    auto permitida = permitidas.find(ruta);
    if (permitida != permitidas.end() && n <= permitida->second) continue;
    ++fallos;
    std::cerr << ruta << ": " << n << " places of the data areas written as numbers";
    if (permitida == permitidas.end()) {
      std::cerr << " (none allowed in a file the baseline does not list)";
    } else {
      std::cerr << ", more than the " << permitida->second << " of " << lineaBase.string();
    }
    std::cerr << ": name them with the fields of calc/include/ximardol/bloques/\n";
    for (const SLugarNumerico& l : f.recuento.literales) {
      std::cerr << "  " << ruta << ":" << l.linea << ": " << l.texto << " in `" << l.forma << "`\n";
    }
    for (const std::string& c : f.constantes) {
      std::cerr << "  " << ruta << ":" << f.declaradas.constantes.at(c) << ": the constant " << c
                << ", defined by a number\n";
    }
  }
  std::cout << "Places of the data areas written as numbers: " << literales << " literal offsets and " << constantes
            << " named constants in " << cuentas.size() << " files (" << original
            << " when every form was first counted)\n";
  std::cout << "Places named through the block headers: " << nombrados << " names in " << cabeceras
            << " headers; the rooms write them " << usos << " times\n";
  if (fallos > 0) {
    std::cerr << fallos << " files hold another count of places written as numbers than the baseline says\n";
    return 1;
  }
  return 0;
}
