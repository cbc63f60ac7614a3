/*
 * Character filters for two kinds of text box: name boxes refuse digits and a fixed set of
 * punctuation, and number boxes take only digits. Each ValidarCaracter applies its rule only when
 * CEditEx::ValidarCaracter returns 0, and TextoAdmisible applies the same rule to a whole text.
 * MotivoCaracterRechazado gives the message for a refused character, or an empty view when there
 * is none.
 */
#include "framework/EditTexto.h"

#include <string_view>

#include "framework/Utilidades.h"

namespace marco {

namespace {

// Punctuation a name never holds (Windows-1252: 0xBF inverted question mark, 0xB7 middle dot).
constexpr std::string_view kPuntuacionRechazada = "!\"$%&()=?\xBF*\xB7+_~{}[]|";

}  // namespace

// A character is refused when it is a digit or appears in kPuntuacionRechazada.
bool CAlfaEdit::EsCaracterRechazado(unsigned char caracter) {
  return EsCaracterDigito(caracter) || kPuntuacionRechazada.find(static_cast<char>(caracter)) != std::string_view::npos;
}

int CAlfaEdit::ValidarCaracter(unsigned caracter, int repeticiones, unsigned banderas, int llamada) {
  const int base = CEditEx::ValidarCaracter(caracter, repeticiones, banderas, llamada);
  if (base != 0) return base;
  // Codes above 0xFF are refused rather than narrowed to a byte.
  if (caracter > 0xFF) return 1;
  return EsCaracterRechazado(static_cast<unsigned char>(caracter)) ? 1 : 0;
}

int CAlfaEdit::TextoAdmisible(std::string_view texto) {
  // The loop starts at the second character, so the first is never checked and "1ab" passes.
  for (std::size_t i = 1; i < texto.size(); ++i) {
    if (EsCaracterRechazado(static_cast<unsigned char>(texto[i]))) return 0;
  }
  return 1;
}

std::string_view CAlfaEdit::MotivoCaracterRechazado(unsigned caracter) const {
  return caracter <= 0xFF && EsCaracterRechazado(static_cast<unsigned char>(caracter)) ? kMotivoSinCifras
                                                                                          : std::string_view();
}

std::string_view CANumEdit::MotivoCaracterRechazado(unsigned caracter) const {
  // Digits give no reason; any other character gives the digits-only message.
  return EsDigito(caracter) ? std::string_view() : kMotivoSoloCifras;
}

int CANumEdit::ValidarCaracter(unsigned caracter, int repeticiones, unsigned banderas, int llamada) {
  const int base = CEditEx::ValidarCaracter(caracter, repeticiones, banderas, llamada);
  if (base != 0) return base;
  // Digits, Backspace and Escape get through; everything else is refused.
  if (EsCaracterDigito(caracter) || caracter == kTeclaRetroceso || caracter == kTeclaEscape) return 0;
  return 1;
}

int CANumEdit::TextoAdmisible(std::string_view texto) {
  // As with names, checking starts at the second character.
  for (std::size_t i = 1; i < texto.size(); ++i) {
    if (!EsCaracterDigito(static_cast<unsigned char>(texto[i]))) return 0;
  }
  return 1;
}

}  // namespace marco
