// The ordinary build's main of a fuzz harness: every file named on the command line, and every file of every
// folder named there (in name order), is fed once to the harness, as the fuzzer would feed it. A crash, a failed
// check or a sanitizer report ends the process as it would end the fuzzer, so a corpus that once found a fault stays
// a test. Gives 0 when every input ran; 1 when an argument could not be read or named no file at all.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::vector<fs::path> entradas;
  for (int i = 1; i < argc; ++i) {
    const fs::path ruta = argv[i];
    std::error_code ec;
    if (fs::is_directory(ruta, ec)) {
      std::vector<fs::path> ficheros;
      for (const auto& e : fs::directory_iterator(ruta, ec)) {
        if (e.is_regular_file(ec) && e.path().filename().string().front() != '.') ficheros.push_back(e.path());
      }
      std::sort(ficheros.begin(), ficheros.end());
      entradas.insert(entradas.end(), ficheros.begin(), ficheros.end());
    } else if (fs::is_regular_file(ruta, ec)) {
      entradas.push_back(ruta);
    } else {
      std::fprintf(stderr, "%s: no such file or folder\n", ruta.c_str());
      return 1;
    }
  }
  if (entradas.empty()) {
    std::fprintf(stderr, "no input to replay\n");
    return 1;
  }
  for (const fs::path& ruta : entradas) {
    std::ifstream f(ruta, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (!f && !f.eof()) {
      std::fprintf(stderr, "%s: cannot be read\n", ruta.c_str());
      return 1;
    }
    std::printf("%s\n", ruta.c_str());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("%zu inputs replayed\n", entradas.size());
  return 0;
}
