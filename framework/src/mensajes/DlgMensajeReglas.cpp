/*
 * Holds the rules of the message window that do not depend on the toolkit. FlagsDeBotones turns a
 * message's button words into flag bits through the button table. AjustarTexto sizes the text box
 * from the widths of its written lines. ColocarBotones then lays the flagged buttons out in one
 * centred row, so it must run after AjustarTexto, whose client width and shrinkage it takes.
 * BotonPorDefecto chooses the focused button from that row, preferring a button that keeps data
 * when the message is one that deletes it.
 */
#include "framework/DlgMensajeReglas.h"

#include <algorithm>

#include "framework/Mensajes.h"
#include "platform/Texto.h"

namespace marco {

// The order of these rows matters: ColocarBotones walks the first kBotonesColocables rows, and the
// index it stores in each placed button is the row's index here. It also decides which button
// comes first and so gets the focus by default.
const std::array<SFilaBotonMensaje, 6>& TablaBotonesMensaje() {
  static const std::array<SFilaBotonMensaje, 6> tabla = {{
      {kFlagAceptar, 101, "Aceptar", "&Aceptar", kBotonAceptar, 141},
      {kFlagCancelar, 103, "Cancelar", "&Cancelar", kBotonCancelar, 142},
      {kFlagContinuar, 105, "Continuar", "Con&tinuar", kBotonContinuar, 141},
      {kFlagCorregir, 108, "Corregir", "C&orregir", kBotonCorregir, 141},
      {kFlagConfirmar, 110, "Confirmar", "Con&firmar", kBotonConfirmar, 141},
      {kFlagBorrar, 111, "Borrar", "&Borrar", kBotonBorrar, 142},
  }};
  return tabla;
}

std::string PrimeraPalabra(std::string_view texto) {
  // When there is no blank, find gives npos and min turns it into the whole size. For example,
  // "ACEPTAR CANCELAR" gives "ACEPTAR" and "ACEPTAR" gives itself.
  return std::string(texto.substr(0, std::min(texto.find(' '), texto.size())));
}

unsigned FlagDePalabra(std::string_view palabra) {
  // Each legend is uppercased before the comparison but the word is not, so the word must already
  // be in capitals. "VERIFICAR" is looked up as "CORREGIR", and a word matching no row gives 0.
  const std::string buscada = palabra == "VERIFICAR" ? std::string("CORREGIR") : std::string(palabra);
  for (const auto& fila : TablaBotonesMensaje()) {
    if (plataforma::Mayusculas1252(fila.leyenda) == buscada) return fila.flag;
  }
  return 0;
}

unsigned FlagsDeBotones(std::string_view palabras, int numBotones) {
  // With two buttons the words are split at the first '@'. For example, "ACEPTAR@CANCELAR" gives
  // the Aceptar flag ORed with the Cancelar flag. Without an '@', the whole text is taken as one
  // word.
  if (numBotones == 2) {
    const std::size_t arroba = palabras.find('@');
    if (arroba == std::string_view::npos) return FlagDePalabra(palabras);
    return FlagDePalabra(palabras.substr(0, arroba)) | FlagDePalabra(palabras.substr(arroba + 1));
  }
  // This guard is needed because on an empty text size() - 1 would wrap around. With any other
  // count, everything but the last character is looked up as a single word.
  if (palabras.empty()) return 0;
  return FlagDePalabra(palabras.substr(0, palabras.size() - 1));
}

// Only the first "%s" is replaced. For example, "Falta %s" with "X" gives "Falta X", and a text
// with no marker gets " X" appended. An empty extra leaves the text untouched, even when it
// contains "%s".
std::string ComponerTexto(std::string_view texto, std::string_view extra) {
  std::string r(texto);
  if (extra.empty()) return r;
  const std::size_t marca = r.find("%s");
  if (marca != std::string::npos) {
    r.replace(marca, 2, extra);
  } else {
    r += ' ';
    r += extra;
  }
  return r;
}

// Drops each backslash together with the character after it, so "a\b" gives "a". A backslash at
// the very end is dropped alone, because the skip moves i past the end and the loop stops.
std::string QuitarBarras(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\\') {
      ++i;  // the backslash and the character after it
      continue;
    }
    r += texto[i];
  }
  return r;
}

SAjusteTexto AjustarTexto(const std::vector<int>& anchos, int altoLinea, SRectBoton texto, int anchoCliente,
                          int altoCliente) {
  SAjusteTexto r;
  // A width of at least 1 keeps the divisions below from dividing by zero.
  const int anchoEstatico = std::max(texto.ancho, 1);
  int lineas = 0;
  int nuevoAncho = 0;
  for (int w : anchos) {
    w = std::max(w, 0);
    int n = w / anchoEstatico + (w > anchoEstatico ? 1 : 0);
    n = std::max(n, 1);
    lineas += n;
    // The new width is the largest per-line share, so the box can narrow. For example, 450 pixels
    // over 3 lines needs only 150.
    nuevoAncho = std::max(nuevoAncho, w / n);
  }
  lineas = std::max(lineas, 1);
  r.lineas = lineas;
  // The height allows one line more than counted: 3 lines of 16 pixels give (3 + 1) * 16 = 64.
  r.texto = {texto.x, texto.y, nuevoAncho, (lineas + 1) * altoLinea};
  // A positive value means the text box got shorter. The client area loses that height and gains
  // or loses the change in the box's width.
  r.encogimiento = texto.alto - r.texto.alto;
  r.anchoCliente = anchoCliente + (r.texto.ancho - texto.ancho);
  r.altoCliente = altoCliente - r.encogimiento;
  return r;
}

SColocacionBotones ColocarBotones(unsigned flags, const std::array<SRectBoton, kBotonesColocables>& rects,
                                  int anchoCliente, int encogimiento, int margen) {
  SColocacionBotones r;
  r.anchoCliente = anchoCliente;
  const auto& tabla = TablaBotonesMensaje();
  for (std::size_t i = 0; i < kBotonesColocables; ++i) {
    // Each button takes its rectangle from rects at the same index as its table row.
    if ((flags & tabla[i].flag) != 0) r.botones.push_back({i, tabla[i].control, rects[i]});
  }
  // With no flagged button, the result keeps the client width unchanged and has an empty row.
  if (r.botones.empty()) return r;
  const int ancho = r.botones.front().rect.ancho;
  const int arriba = r.botones.front().rect.y - encogimiento;
  const int n = static_cast<int>(r.botones.size());
  // Every button is assumed to be as wide as the first, with 10 pixels between them. Two buttons
  // 80 wide give a row of 2 * 90 - 10 = 170.
  const int anchoFila = n * (ancho + 10) - 10;
  // A short text makes the window narrow; it never becomes narrower than its buttons.
  r.anchoCliente = std::max(anchoCliente, anchoFila + 2 * margen);
  // Continuing the example, a client width of 300 gives a left edge of (300 - 170) / 2 = 65, so
  // the buttons sit at x = 65 and x = 155. Their top moves up by the text's shrinkage.
  const int izquierda = (r.anchoCliente - anchoFila) / 2;
  for (int i = 0; i < n; ++i) {
    SRectBoton& rect = r.botones[static_cast<std::size_t>(i)].rect;
    rect.x = izquierda + i * (ancho + 10);
    rect.y = arriba;
  }
  return r;
}

namespace {

// Messages whose acceptance deletes data; for these BotonPorDefecto does not focus the first
// button blindly.
constexpr std::string_view kMensajesQueBorran[] = {
    "WIN011",                                                 // a declaration deleted from the store
    "390E013", "100M005", "100M006",                         // a module's units, or its staff data, deleted
    "100V201", "100V170",                                     // the amounts of an element or a row deleted
    "FILA011",                                                // a row's holder taken away with the row's data
    "100V153", "100V154", "100V155", "100V156",               // a date deleted with the amounts that follow it
};

}  // namespace

bool MensajeQueBorra(std::string_view codigo) {
  // An exact, case-sensitive match against each listed code.
  for (std::string_view c : kMensajesQueBorran) {
    if (c == codigo) return true;
  }
  return false;
}

int BotonPorDefecto(std::string_view codigo, const SColocacionBotones& colocacion) {
  // 0 means there is no button to focus.
  if (colocacion.botones.empty()) return 0;
  if (MensajeQueBorra(codigo)) {
    // Cancelar is tried first and Corregir second, and each only if it was laid out. If neither
    // was, the first button in table order is focused.
    for (int conserva : {kBotonCancelar, kBotonCorregir}) {
      for (const SBotonColocado& b : colocacion.botones) {
        if (b.control == conserva) return b.control;
      }
    }
  }
  return colocacion.botones.front().control;
}

}  // namespace marco
