/*
 * Compares and searches names without regard to ASCII case. Only a–z are folded to upper case;
 * every other byte, non-ASCII included, is compared as it is. The three-way comparison orders
 * folded bytes as unsigned values. The file search tries the exact name before listing the folder.
 */
#include "platform/Nombres.h"

#include <system_error>

namespace plataforma {
namespace {
char Mayuscula(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
}  // namespace

bool IgualesSinCaso(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Mayuscula(a[i]) != Mayuscula(b[i])) return false;
  }
  return true;
}

// A string that is the start of the other comes first: "ab" before "ABC".
int ComparaSinCaso(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(Mayuscula(a[i]));
    const auto y = static_cast<unsigned char>(Mayuscula(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string MayusculasAscii(std::string_view texto) {
  std::string s(texto);
  for (char& c : s) c = Mayuscula(c);
  return s;
}

std::optional<std::filesystem::path> BuscaFicheroSinCaso(const std::filesystem::path& carpeta,
                                                         std::string_view nombre) {
  std::error_code ec;
  const auto exacto = carpeta / std::string(nombre);
  // The folder is listed only when the exact name is missing. When several entries differ only in
  // case, the first one the listing gives wins.
  if (std::filesystem::exists(exacto, ec)) return exacto;
  std::filesystem::directory_iterator it(carpeta, ec);
  if (ec) return std::nullopt;
  for (const auto& entrada : it) {
    if (IgualesSinCaso(entrada.path().filename().string(), nombre)) return entrada.path();
  }
  return std::nullopt;
}

}  // namespace plataforma
