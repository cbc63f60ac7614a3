// For the parsers that read a file by its path: the input written to a file of the process's own under the
// temporary folder (TMPDIR), rewritten for each input and removed when the process ends.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzz {

class CFicheroTemporal {
 public:
  explicit CFicheroTemporal(const std::string& nombre) {
    const char* tmp = std::getenv("TMPDIR");
    m_carpeta = std::filesystem::path(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") /
                ("korvelix-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_carpeta);
    m_ruta = m_carpeta / nombre;
  }
  ~CFicheroTemporal() {
    std::error_code ec;
    std::filesystem::remove_all(m_carpeta, ec);
  }
  CFicheroTemporal(const CFicheroTemporal&) = delete;
  CFicheroTemporal& operator=(const CFicheroTemporal&) = delete;

  // The file now holds exactly these bytes.
  const std::filesystem::path& Escribir(const std::uint8_t* datos, std::size_t tamano) {
    std::ofstream f(m_ruta, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(tamano));
    return m_ruta;
  }
  const std::filesystem::path& Carpeta() const { return m_carpeta; }
  const std::filesystem::path& Ruta() const { return m_ruta; }

 private:
  std::filesystem::path m_carpeta;
  std::filesystem::path m_ruta;
};

}  // namespace fuzz
