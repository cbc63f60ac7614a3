// The full store the benchmarks share: 50 income-tax declarations (the store's limit), each with its own name and a
// data area of its own bytes, as the program's exchange files and store keep them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/BaseDatos.h"
#include "shell/AlmacenDeclaraciones.h"

namespace banco {

constexpr int kDeclaracionesAlmacenLleno = 50;

inline std::vector<shell::SDeclaracionAlmacen> DeclaracionesAlmacenLleno() {
  std::vector<shell::SDeclaracionAlmacen> v;
  for (int i = 0; i < kDeclaracionesAlmacenLleno; ++i) {
    shell::SDeclaracionAlmacen d;
    d.clave = shell::NombreAlmacen("DECLARACION " + std::to_string(1000 + i));
    d.tipodec = 2;
    d.moneda = "0";
    d.liqui311 = {'1', '2', '3', '4'};
    d.datos.assign(shell::LongitudDatosDeTipo(d.tipodec), '\0');
    for (std::size_t j = 0; j < d.datos.size(); j += 97) d.datos[j] = static_cast<char>('A' + (i + j) % 26);
    v.push_back(std::move(d));
  }
  return v;
}

// Writes the declarations into the store of the folder `red` (a store the program made) through the program's own
// functions (shell::CAlmacenDeclaraciones::Guardar); false when they were not all written.
inline bool LlenarAlmacen(const std::filesystem::path& red,
                          const std::vector<shell::SDeclaracionAlmacen>& declaraciones) {
  marco::CBaseDatos base;
  if (base.Abrir(red.string(), true, 1, "DBF") == 0) return false;
  shell::CAlmacenDeclaraciones almacen(&base);
  return almacen.Guardar(declaraciones, {}) == shell::EResultadoAlmacen::Hecho &&
         almacen.Contar() == static_cast<long>(declaraciones.size());
}

}  // namespace banco
