// A folder of a test's own under the temporary folder, made empty: for the fixtures that open the program's data
// bases or stores in it.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace pruebas {

// `<temporary folder>/<nombre>-<this process's id>-<a number that grows with each call>`, made anew (whatever an
// earlier run left there is removed) with the subfolders `subcarpetas` in it; each test of a binary run whole gets
// a folder of its own.
inline std::filesystem::path CarpetaNueva(const std::string& nombre,
                                          std::initializer_list<const char*> subcarpetas = {}) {
  static std::atomic<int> contador{0};
  const std::filesystem::path carpeta = std::filesystem::temp_directory_path() /
                                        (nombre + "-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  for (const char* subcarpeta : subcarpetas) std::filesystem::create_directories(carpeta / subcarpeta);
  return carpeta;
}

}  // namespace pruebas
