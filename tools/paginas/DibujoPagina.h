// The page picture: a placeable Windows metafile drawn from the same layout as the box rectangles, in the sober
// style of a paper tax form: the form's line and the page title at the top, section headings, labels, printed
// box numbers and a frame at the very rectangle of every box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FuentePagina.h"
#include "platform/Lienzo.h"

namespace paginas {

// Where a drawn text shows: on the screen and on paper, or on one of them only (the picture's comment records).
enum class EDondeSeVe { Siempre, SoloPapel, SoloPantalla };

// A line of text the picture draws, in the picture's units: its font (character height, weight, slant), its
// reference point and its alignment (plataforma::kAlinea...; the point is the text's top).
struct CTextoDibujado {
  plataforma::CPunto punto{};
  int alineacion = 0;
  int alto = 0;
  bool negrita = false;
  bool cursiva = false;
  std::string texto;  // Windows-1252
  EDondeSeVe donde = EDondeSeVe::Siempre;
  bool EnPapel() const { return donde != EDondeSeVe::SoloPantalla; }
  bool EnPantalla() const { return donde != EDondeSeVe::SoloPapel; }
};

// What a picture draws, for checks that measure its texts with the fonts the program draws them in: every framed
// rectangle and every line of text, in the picture's units.
struct CDibujado {
  std::vector<plataforma::CRectangulo> cajas;
  std::vector<CTextoDibujado> textos;
};

// The picture of a prepared page in one language (index into kIdiomas). Empty with the reason in `error` when a
// value does not fit the format. `dibujado`, when given, gets what it draws.
std::vector<std::uint8_t> DibujaPagina(const CPagina& pagina, int idioma, std::string& error,
                                       CDibujado* dibujado = nullptr);

// The picture's rectangle in its own units: the page in tenths of a page unit.
plataforma::CRectangulo CajaDibujo();

// The canvas the texts of a picture are measured on: a page unit a pixel, as the page view shows a page unzoomed,
// in the picture's units.
plataforma::CLienzo LienzoMedida();
// Where the letters of a drawn text lie, in the picture's units: its line measured on `lienzo` (LienzoMedida) in
// the font the picture draws it in, placed by its reference point and alignment.
plataforma::CRectangulo RectanguloTexto(const CTextoDibujado& texto, plataforma::CLienzo& lienzo);

}  // namespace paginas
