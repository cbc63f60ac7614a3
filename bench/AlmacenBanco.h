// The full store the benchmarks share: 50 income-tax declarations (the store's limit), each with its own name and
// figures, stored as the program stores them: each saved by the program's own income-tax document, so that one opened
// and closed untouched asks nothing and changes nothing (ComoLasGuardaElPrograma).
#pragma once

#include <unistd.h>
#include <wx/defs.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DeclaracionFamilia.h"
#include "framework/BaseDatos.h"
#include "framework/MensajeGuion.h"
#include "framework/Prog32DocReglas.h"
#include "framework/ServiciosAplicacion.h"
#include "income/RentaDoc.h"
#include "shell/AlmacenDeclaraciones.h"
#include "ximardol/Bloques.h"

namespace banco {

constexpr int kDeclaracionesAlmacenLleno = 50;

// The program's data in the build tree (its folders red/, the empty store's tables, and local/): KORVELIX_DATOS, or
// else datos/ beside the benchmark's build folder.
inline std::filesystem::path CarpetaDatosPrograma() {
  if (const char* carpeta = std::getenv("KORVELIX_DATOS"); carpeta != nullptr && *carpeta != '\0') return carpeta;
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "datos";
}

// The program's income-tax document opening a stored declaration as the index opens it, without its pages (nothing
// is shown); a question it asks is noted and answered No.
class CDocumentoSinPaginas : public renta::CRentaDoc {
 public:
  int MostrarPagina(wxClassInfo*, int, int) override { return 1; }
  int PreguntarUsuario(const std::string& texto, long) override {
    preguntas.push_back(texto);
    return wxNO;
  }
  std::vector<std::string> preguntas;
};

// The notice a save gives when the reference number of a declaration marked as printed changes: the family's
// declaration says its persons' copies were printed, and its first save composes their reference numbers.
inline constexpr const char* kAvisoReimprimir = "WIN060";

// Each income-tax declaration of `declaraciones`, stored in the store of the program's open databases, opened and
// saved by the program's own document as a person saves it (Ctrl+G): its row then holds what the program stores
// (the figures computed, the payment page's ways, the reference numbers and printed marks, the language). False
// when one did not open or save, or a message other than kAvisoReimprimir (answered as a person answers it) came.
inline bool GuardarConElPrograma(const std::vector<shell::SDeclaracionAlmacen>& declaraciones) {
  marco::CGuionMensajes guion;
  for (const shell::SDeclaracionAlmacen& d : declaraciones) {
    if (d.tipodec != marco::kTipoDecOrdinaria && d.tipodec != marco::kTipoDecSimplificada) continue;
    CDocumentoSinPaginas documento;
    if (documento.NuevaDeclaracion(d.clave, 0, 0) != 1 || documento.Guardar() != 1) return false;
  }
  const std::vector<std::string> codigos = guion.Codigos();
  return std::all_of(codigos.begin(), codigos.end(), [](const std::string& c) { return c == kAvisoReimprimir; });
}

// Writes the declarations into the store of the folder `red` (a store the program made) through the program's own
// functions (shell::CAlmacenDeclaraciones::Guardar), then saves each with the program (GuardarConElPrograma), the
// program's local tables (CarpetaDatosPrograma) beside it; false when they were not all written.
inline bool LlenarAlmacen(const std::filesystem::path& red,
                          const std::vector<shell::SDeclaracionAlmacen>& declaraciones) {
  if (declaraciones.empty()) return false;
  {
    marco::CBaseDatos base;
    if (base.Abrir(red.string(), true, 1, "DBF") == 0) return false;
    shell::CAlmacenDeclaraciones almacen(&base);
    if (almacen.Guardar(declaraciones, {}) != shell::EResultadoAlmacen::Hecho ||
        almacen.Contar() != static_cast<long>(declaraciones.size())) {
      return false;
    }
  }
  if (marco::AbrirBasesDatos(red.string(), (CarpetaDatosPrograma() / "local").string()) != 1) return false;
  const bool guardadas = GuardarConElPrograma(declaraciones);
  marco::CerrarBasesDatos();
  return guardadas;
}

// The declarations as the program stores them: written into an empty store of their own (the program's empty
// tables copied into a temporary folder), saved there by the program (LlenarAlmacen) and read back. Empty when that
// failed.
inline std::vector<shell::SDeclaracionAlmacen> ComoLasGuardaElPrograma(
    const std::vector<shell::SDeclaracionAlmacen>& declaraciones) {
  namespace fs = std::filesystem;
  const fs::path carpeta = fs::temp_directory_path() / ("korvelix_bench_guardadas_" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(carpeta, ec);
  fs::create_directories(carpeta, ec);
  for (const char* tabla : {"DatosDec.DBF", "Corregix.DBF"}) {
    fs::copy_file(CarpetaDatosPrograma() / "red" / tabla, carpeta / tabla, ec);
  }
  std::vector<shell::SDeclaracionAlmacen> guardadas;
  if (LlenarAlmacen(carpeta, declaraciones)) {
    marco::CBaseDatos base;
    base.Abrir(carpeta.string(), true, 1, "DBF");
    const shell::CAlmacenDeclaraciones almacen(&base);
    for (const shell::SDeclaracionAlmacen& d : declaraciones) {
      shell::SDeclaracionAlmacen leida;
      if (almacen.Cargar(d.clave, leida) != shell::EResultadoAlmacen::Hecho) {
        guardadas.clear();
        break;
      }
      guardadas.push_back(std::move(leida));
    }
  }
  fs::remove_all(carpeta, ec);
  return guardadas;
}

// A D-100 named `nombre` with the data area `area`, as a row to store.
inline shell::SDeclaracionAlmacen DeclaracionD100(const std::string& nombre, const DatosRenta& area) {
  shell::SDeclaracionAlmacen d;
  d.clave = shell::NombreAlmacen(nombre);
  d.tipodec = marco::kTipoDecOrdinaria;
  d.datos.assign(reinterpret_cast<const char*>(&area), reinterpret_cast<const char*>(&area) + sizeof area);
  return d;
}

// The family's declaration (DeclaracionFamilia.h) as a D-100 named `nombre`, as its entries leave it (not yet
// computed: ComoLasGuardaElPrograma or LlenarAlmacen store it as the program does).
inline shell::SDeclaracionAlmacen DeclaracionFamiliaD100(const std::string& nombre) {
  auto area = std::make_unique<DatosRenta>();
  RellenarDeclaracionFamilia(*area);
  return DeclaracionD100(nombre, *area);
}

// The 50 of the full store, named "DECLARACION 1000" to "DECLARACION 1049": each the family's D-100
// (DeclaracionFamilia.h) with a declarant's tax number and a first payer's pay of its own, as the program stores it.
// Empty when the program did not store them.
inline std::vector<shell::SDeclaracionAlmacen> DeclaracionesAlmacenLleno() {
  namespace trabajo = ximardol::RendTrabajo;
  std::vector<shell::SDeclaracionAlmacen> v;
  auto area = std::make_unique<DatosRenta>();
  for (int i = 0; i < kDeclaracionesAlmacenLleno; ++i) {
    *area = DatosRenta{};
    RellenarDeclaracionFamilia(*area);
    const std::string nif = std::to_string(10000000 + i) + "A";
    std::memcpy(area->Identificacion.octetos + renta::kDespNif + renta::kAnchoNif, nif.data(), renta::kAnchoNif);
    ximardol::Escribe(&area->RendTrabajo, trabajo::Importe1, 0,
                      ximardol::Lee(&area->RendTrabajo, trabajo::Importe1, 0) + 1000.0 * i);
    v.push_back(DeclaracionD100("DECLARACION " + std::to_string(1000 + i), *area));
  }
  return ComoLasGuardaElPrograma(v);
}

}  // namespace banco
