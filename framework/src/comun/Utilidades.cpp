/*
 * Small helpers for text kept in fixed char buffers and for numbers read from it. Most of them
 * first cut the text at its first NUL with HastaNul, then trim, test, copy or convert what is
 * left. The rest round values, join surname and name, replace accented bytes with plain capitals
 * and check a provincial postal code.
 */
#include "framework/Utilidades.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/NombrePersona.h"
#include "platform/Numeros.h"

namespace marco {

// With no NUL, the whole text is returned.
std::string_view HastaNul(std::string_view texto) {
  const auto fin = texto.find('\0');
  return fin == std::string_view::npos ? texto : texto.substr(0, fin);
}

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

bool EsCaracterDigito(unsigned caracter) { return caracter >= '0' && caracter <= '9'; }

// Rounds half up using the fraction from modf, which is negative for negative values and then
// never reaches 0.5: 2.5 gives 3, -2.5 and -2.7 give -2. Infinities and NaN are returned
// unchanged.
double Redondear(double valor) {
  if (!std::isfinite(valor)) return valor;
  double entero = 0;
  const double fraccion = std::modf(valor, &entero);
  if (fraccion >= 0.5) entero += 1;
  return entero + 0.0;  // -0.0 + 0.0 is +0.0
}

// Reads at most `n` characters and stops at a NUL; the result is clamped to the int range, and an
// `n` of zero or less gives 0 without reading.
int NumeroDeCadena(std::string_view texto, int n) {
  if (n <= 0) return 0;
  texto = texto.substr(0, std::min(texto.size(), static_cast<std::size_t>(n)));
  const long valor = plataforma::LeeEntero(HastaNul(texto));
  return static_cast<int>(std::clamp<long>(valor, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void QuitarPuntos(std::string& texto) { std::erase(texto, '.'); }

// Drops the first six characters, then removes every '.': "ABCDEF1.234.5" gives "12345", and six
// characters or fewer give an empty string.
std::string CadenaSinPuntos(std::string_view texto) {
  texto = HastaNul(texto);
  if (texto.size() <= 6) return {};
  std::string resto(texto.substr(6));
  QuitarPuntos(resto);
  return resto;
}

void AnadirCaracteres(std::string_view texto, int n, std::string& destino) {
  if (n <= 0) return;
  texto = HastaNul(texto);
  destino.append(texto.substr(0, std::min(texto.size(), static_cast<std::size_t>(n))));
}

// An all-blank text becomes empty, because npos makes the erase start at 0.
void QuitarBlancosDerecha(std::string& texto) {
  const auto ultimo = texto.find_last_not_of(' ');
  texto.erase(ultimo == std::string::npos ? 0 : ultimo + 1);
}

// Each part is cut at a NUL and stripped of trailing blanks. ", " goes between them only when both
// are left, so a lone surname or a lone name is returned without it.
std::string ComponerApellidosNombre(std::string_view apellidos, std::string_view nombre) {
  auto limpio = [](std::string_view t) {
    // min with npos keeps the whole text when it has no NUL.
    t = t.substr(0, std::min(t.size(), t.find('\0')));
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
  };
  const std::string_view a = limpio(apellidos);
  const std::string_view n = limpio(nombre);
  std::string texto(a);
  if (!a.empty() && !n.empty()) texto += ", ";
  texto += n;
  return texto;
}

// Works byte by byte on a copy and replaces the listed single-byte values with plain A, E, I, O or
// U. Every other byte is kept, so the length never changes.
std::string QuitarAcentos(std::string_view texto) {
  std::string copia(texto);
  for (char& c : copia) {
    switch (static_cast<unsigned char>(c)) {
      case 0xC0:
      case 0xC1:
      case 0xC2:
      case 0xC4:
        c = 'A';
        break;
      case 0xC8:
      case 0xC9:
      case 0xCA:
      case 0xCB:
        c = 'E';
        break;
      case 0xCC:
      case 0xCD:
      case 0xCE:
      case 0xCF:
        c = 'I';
        break;
      case 0xD2:
      case 0xD3:
      case 0xD4:
      case 0xD6:
        c = 'O';
        break;
      case 0xD9:
      case 0xDA:
      case 0xDB:
      case 0xDC:
        c = 'U';
        break;
      default:
        break;
    }
  }
  return copia;
}

// A NUL counts as a blank, so buffers padded with either one test the same.
bool EsBlanco(char c) { return c == '\0' || c == ' '; }

bool NoEsBlanco(char c) { return !EsBlanco(c); }

// A negative `n` tests everything before the first NUL, and an empty text counts as blank.
bool EsCadenaEnBlanco(std::string_view texto, int n) {
  texto = HastaNul(texto);
  if (n >= 0) texto = texto.substr(0, std::min(texto.size(), static_cast<std::size_t>(n)));
  return texto.find_first_not_of(' ') == std::string_view::npos;
}

bool EsCadenaNumerica(std::string_view texto) {
  texto = HastaNul(texto);
  // Only blanks and digits are allowed; an empty text passes.
  return std::all_of(texto.begin(), texto.end(), [](char c) { return c == ' ' || EsDigito(c); });
}

// A blank code is accepted. Otherwise every character must be a digit, with at least two, and the
// first two must form 01 to 52: "08001" passes, while "00123" and "53000" fail.
bool EsCodigoPostal(std::string_view texto) {
  texto = HastaNul(texto);
  if (EsCadenaEnBlanco(texto)) return true;
  if (texto.size() < 2 || !std::all_of(texto.begin(), texto.end(), EsDigito)) return false;
  const int provincia = (texto[0] - '0') * 10 + (texto[1] - '0');
  return provincia >= 1 && provincia <= 52;
}

bool EsLetraNombre(char c) {
  if (c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  switch (static_cast<unsigned char>(c)) {
    case 0xC7:  // Ç
    case 0xD1:  // Ñ
    case 0xF1:  // ñ
    case 0xA5:  // Ñ in code page 850
    case 0xA4:  // ñ in code page 850
      return true;
    default:
      return false;
  }
}

}  // namespace marco
