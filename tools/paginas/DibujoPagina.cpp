/*
 * Turns one laid-out page into the bytes of a metafile. DibujaPagina builds a CDibujante, whose
 * constructor creates the pens and brushes once. Dibuja then draws the heading, each element in
 * order and each box, and on request copies every frame and text line into a CDibujado. Drawing
 * code works in page units and scales through D only when it hands coordinates to the writer.
 * LienzoMedida and RectanguloTexto measure those recorded texts again on a canvas mapped to the
 * same picture units.
 */
#include "DibujoPagina.h"

#include <map>
#include <tuple>

#include "platform/MetaFileEscritor.h"

namespace paginas {
namespace {

using plataforma::CEscritorMetaFile;
using plataforma::CFuente;
using plataforma::CPincel;
using plataforma::CPluma;
using plataforma::CPunto;
using plataforma::CRectangulo;

// Side margins of the drawing, 30 page units from each edge; ZonasDibujo repeats the same 30, so
// its zones line up with this drawing only while both agree.
constexpr int kIzquierda = 30;
constexpr int kDerecha = kAnchoPagina - 30;
constexpr plataforma::CColor kGris = plataforma::Rgb(228, 228, 228);

// Page units to picture units.
constexpr int D(int u) { return u * kEscalaDibujo; }
// Point and rectangle forms of D, scaled coordinate by coordinate, so every shape reaches the
// writer in picture units.
CPunto D(int x, int y) { return CPunto{D(x), D(y)}; }
CRectangulo D(const CRectangulo& r) { return CRectangulo{D(r.left), D(r.top), D(r.right), D(r.bottom)}; }

class CDibujante {
 public:
  // Pens and brushes are created once here, and the writer's handles are kept as ints that each
  // drawing step selects again; before this body runs, each handle field holds -1.
  CDibujante(const CPagina& pagina, int idioma, CDibujado* dibujado)
      : p_(pagina), idioma_(idioma), dibujado_(dibujado), w_(CajaDibujo(), kUnidadesPorPulgada) {
    fina_ = w_.CrearPluma(CPluma{plataforma::EstiloPluma::Solida, D(1), plataforma::kNegro});
    gruesa_ = w_.CrearPluma(CPluma{plataforma::EstiloPluma::Solida, D(2), plataforma::kNegro});
    blanco_ = w_.CrearPincel(CPincel{plataforma::EstiloPincel::Solido, plataforma::kBlanco, {}});
    gris_ = w_.CrearPincel(CPincel{plataforma::EstiloPincel::Solido, kGris, {}});
    hueco_ = w_.CrearPincel(CPincel{plataforma::EstiloPincel::Nulo, plataforma::kBlanco, {}});
    // A transparent background leaves the grey of a section band showing around the letters drawn
    // on it.
    w_.PonModoFondo(plataforma::ModoFondo::Transparente);
    w_.PonColorTexto(plataforma::kNegro);
  }

  // Boxes come after the elements, so their white fill lies over anything drawn earlier at the
  // same place. The writer's state is checked once at the end, so a value that overflowed anywhere
  // yields an empty result and a message naming the page.
  std::vector<std::uint8_t> Dibuja(std::string& error) {
    Cabecera();
    for (const CElemento& e : p_.elementos) Elemento(e);
    for (const CCasilla& c : p_.casillas) Casilla(c);
    if (!w_.Correcto()) {
      error = "el dibujo de la página " + std::to_string(p_.id) + " no cabe en el formato del metafile";
      return {};
    }
    return w_.Bytes();
  }

 private:
  // Falls back through TextoEn: first the Spanish text, then an empty string.
  const std::string& T(const CTextos& t) const { return TextoEn(t, idioma_); }

  // Fonts are cached by (height, bold, italic), so each combination is created only once. The key
  // is kept in fuente_ so that Texto can record the font it drew with, which means Fuente must be
  // called before Texto.
  void Fuente(int alto, bool negrita, bool cursiva = false) {
    const auto clave = std::make_tuple(alto, negrita, cursiva);
    auto it = fuentes_.find(clave);
    if (it == fuentes_.end()) {
      CFuente f;
      f.nombre = "Arial";
      f.alto = -D(alto);
      f.peso = negrita ? 700 : 400;
      f.cursiva = cursiva;
      it = fuentes_.emplace(clave, w_.CrearFuente(f)).first;
    }
    w_.Seleccionar(it->second);
    fuente_ = clave;
  }

  // A line of text centred between `arriba` and `abajo` (page units), aligned at `x`.
  void Texto(int x, int arriba, int abajo, int alto, int alineacion, const std::string& texto) {
    if (texto.empty()) return;
    // Texto always anchors at the top of the letters, and the caller picks the horizontal
    // alignment.
    w_.PonAlineacionTexto(alineacion | plataforma::kAlineaArriba);
    // The cell's top a little above half its height: the eye centres on the small letters, not on the cell.
    const CPunto punto{D(x), (D(arriba) + D(abajo)) / 2 - D(alto) * 65 / 100};
    w_.Texto(punto, texto);
    // The record keeps the picture-unit point and height, plus the current donde_, so a check can
    // tell paper-only text from screen-only text.
    if (dibujado_ != nullptr) {
      dibujado_->textos.push_back(CTextoDibujado{punto, alineacion, D(std::get<0>(fuente_)), std::get<1>(fuente_),
                                                 std::get<2>(fuente_), texto, donde_});
    }
  }

  void Caja(const CRectangulo& r, int pincel) {
    // The fine pen is selected every time, because Cabecera and the rule elements may have left
    // another pen selected.
    w_.Seleccionar(fina_);
    w_.Seleccionar(pincel);
    w_.Rectangulo(D(r));
    if (dibujado_ != nullptr) dibujado_->cajas.push_back(D(r));
  }

  void Cabecera() {
    // Outer frame, 20 units in from the sides and 14 from the top and bottom; the null brush
    // outlines it without filling.
    Caja(CRectangulo{20, 14, kAnchoPagina - 20, kAltoPagina - 14}, hueco_);
    Fuente(11, true);
    Texto(kIzquierda, 22, 36, 11, plataforma::kAlineaIzquierda, T(p_.impreso));
    Texto(kDerecha, 22, 36, 11, plataforma::kAlineaDerecha, T(p_.hoja));
    Fuente(18, true);
    Texto(kIzquierda, 40, 64, 18, plataforma::kAlineaIzquierda, T(p_.titulo));
    w_.Seleccionar(gruesa_);
    // Thick rule at 70 that closes the heading.
    w_.Linea(D(kIzquierda, 70), D(kDerecha, 70));
  }

  // What follows is drawn for the printed sheet only, for the screen only, or for both again.
  void Donde(EDondeSeVe donde) {
    // Any open paper-only or screen-only span is closed before the next one opens. Going from
    // Siempre to Siempre therefore emits nothing.
    if (donde_ == EDondeSeVe::SoloPapel) w_.TerminarSoloPapel();
    if (donde_ == EDondeSeVe::SoloPantalla) w_.TerminarSoloPantalla();
    donde_ = donde;
    if (donde_ == EDondeSeVe::SoloPapel) w_.EmpezarSoloPapel();
    if (donde_ == EDondeSeVe::SoloPantalla) w_.EmpezarSoloPantalla();
  }

  // The text of a heading or a note. One with words for the screen ("(una fila a la vista de dos)") is written
  // twice at the same place: alone for the sheet, which the words would not describe, and with them for the screen.
  void TextoElemento(const CElemento& e, int arriba, int abajo, int alto) {
    // Section text is indented 8 units inside its grey band; a note starts at the margin.
    const int x = e.tipo == CElemento::Tipo::Seccion ? kIzquierda + 8 : kIzquierda;
    if (T(e.pantalla).empty()) {
      Texto(x, arriba, abajo, alto, plataforma::kAlineaIzquierda, T(e.texto));
      return;
    }
    Donde(EDondeSeVe::SoloPapel);
    Texto(x, arriba, abajo, alto, plataforma::kAlineaIzquierda, T(e.texto));
    Donde(EDondeSeVe::SoloPantalla);
    Texto(x, arriba, abajo, alto, plataforma::kAlineaIzquierda, TextoEnPantalla(e, idioma_));
    Donde(EDondeSeVe::Siempre);
  }

  void Elemento(const CElemento& e) {
    switch (e.tipo) {
      case CElemento::Tipo::Seccion:
        // The band spans e.y+5 to e.y+27, inside the 32 units that Maqueta advances for a section.
        Caja(CRectangulo{kIzquierda, e.y + 5, kDerecha, e.y + 27}, gris_);
        Fuente(13, true);
        TextoElemento(e, e.y + 5, e.y + 27, 13);
        break;
      case CElemento::Tipo::Nota:
        Fuente(10, false, true);
        TextoElemento(e, e.y + 2, e.y + 16, 10);
        break;
      case CElemento::Tipo::Raya:
        w_.Seleccionar(fina_);
        // Drawn at e.y+4, inside the 8 units Maqueta gives a rule.
        w_.Linea(D(kIzquierda, e.y + 4), D(kDerecha, e.y + 4));
        break;
      case CElemento::Tipo::Fila:
      // Rows and spaces draw nothing themselves; a row's boxes are drawn from p_.casillas with the
      // rectangles Maqueta gave them.
      case CElemento::Tipo::Espacio: break;
    }
  }

  void Casilla(const CCasilla& c) {
    // On the screen it would be an empty box that takes nothing; printed, its text stands alone.
    if (c.TextoImpreso()) return;
    // A box the program fills on paper alone (the reference, the identification of the printed declaration):
    // the sheet shows its frame and label, the screen neither (an empty box there reads as one to fill).
    const bool soloPapel = c.pintarEn == kPintarSoloPapel;
    // The paper-only span wraps the frame, the number cell and the label alike.
    if (soloPapel) Donde(EDondeSeVe::SoloPapel);
    CasillaDibujada(c);
    if (soloPapel) Donde(EDondeSeVe::Siempre);
  }

  void CasillaDibujada(const CCasilla& c) {
    Caja(c.rect, blanco_);
    if (!c.numeroImpreso.empty()) {
      // Number cell to the left of the box, kHuecoNumero away from it and kAnchoNumero wide,
      // sharing the box's top and bottom.
      const CRectangulo celda{c.rect.left - kHuecoNumero - kAnchoNumero, c.rect.top, c.rect.left - kHuecoNumero,
                              c.rect.bottom};
      Caja(celda, gris_);
      Fuente(10, true);
      Texto((celda.left + celda.right) / 2, celda.top, celda.bottom, 10, plataforma::kAlineaCentro,
            c.numeroImpreso);
    }
    const std::string& etiqueta = T(c.etiqueta);
    if (etiqueta.empty()) return;
    const CSitioEtiqueta sitio = SitioEtiqueta(p_, c);
    // Uses the same place and line limit that Maqueta checked in every language, so these are the
    // lines it accepted.
    const auto lineas = PartirEtiqueta(etiqueta, sitio.derecha - sitio.izquierda, kAltoEtiqueta, sitio.lineas);
    if (!lineas) return;  // laying out refused it already
    Fuente(kAltoEtiqueta, false);
    const int paso = kAltoEtiqueta + 2;
    const int centro = (c.rect.top + c.rect.bottom) / 2;
    // Lines are stepped kAltoEtiqueta+2 apart, and the block is centred on the box: with two lines
    // it starts one step above the centre, with one line half a step above.
    int arriba = centro - static_cast<int>(lineas->size()) * paso / 2;
    for (const std::string& linea : *lineas) {
      // A box placed with EN has its label set flush right against the label place; a column box
      // has its label start at the column's left edge.
      if (c.libre) {
        Texto(sitio.derecha, arriba, arriba + paso, kAltoEtiqueta, plataforma::kAlineaDerecha, linea);
      } else {
        Texto(sitio.izquierda, arriba, arriba + paso, kAltoEtiqueta, plataforma::kAlineaIzquierda, linea);
      }
      arriba += paso;
    }
  }

  const CPagina& p_;
  int idioma_;
  CDibujado* dibujado_;
  CEscritorMetaFile w_;
  std::tuple<int, bool, bool> fuente_{};
  EDondeSeVe donde_ = EDondeSeVe::Siempre;
  int fina_ = -1;
  int gruesa_ = -1;
  int blanco_ = -1;
  int gris_ = -1;
  int hueco_ = -1;
  std::map<std::tuple<int, bool, bool>, int> fuentes_;
};

}  // namespace

// Same aspect as the page: the page's width and height scaled by D.
CRectangulo CajaDibujo() { return CRectangulo{0, 0, D(kAnchoPagina), D(kAltoPagina)}; }

std::vector<std::uint8_t> DibujaPagina(const CPagina& pagina, int idioma, std::string& error, CDibujado* dibujado) {
  // A fresh drawer for each call, so fonts and the donde_ state never carry from one page to the
  // next.
  return CDibujante(pagina, idioma, dibujado).Dibuja(error);
}

plataforma::CLienzo LienzoMedida() {
  plataforma::CLienzo lienzo = plataforma::CLienzo::Imagen(kAnchoPagina, kAltoPagina);
  // Anisotropic mapping lets each axis scale on its own: the window is the picture's box and the
  // viewport is the page in pixels, so one page unit is one pixel.
  lienzo.PonModoMapeo(plataforma::ModoMapeo::Anisotropico);
  const CRectangulo caja = CajaDibujo();
  lienzo.PonExtensionVentana({caja.right, caja.bottom});
  lienzo.PonExtensionVista({kAnchoPagina, kAltoPagina});
  return lienzo;
}

// Rebuilds the font just as Fuente built it, from the recorded height, weight and slant, and
// measures the line with it.
CRectangulo RectanguloTexto(const CTextoDibujado& texto, plataforma::CLienzo& lienzo) {
  CFuente fuente;
  fuente.nombre = "Arial";
  fuente.alto = -texto.alto;
  fuente.peso = texto.negrita ? 700 : 400;
  fuente.cursiva = texto.cursiva;
  lienzo.PonFuente(fuente);
  const plataforma::CTamano medida = lienzo.MedirTexto(texto.texto);
  int izquierda = texto.punto.x;
  // The centre mask is tested whole, and before right, so a centred text is not also read as
  // right-aligned when the two masks share bits.
  if ((texto.alineacion & plataforma::kAlineaCentro) == plataforma::kAlineaCentro) {
    izquierda -= medida.cx / 2;
  } else if ((texto.alineacion & plataforma::kAlineaDerecha) != 0) {
    izquierda -= medida.cx;
  }
  return CRectangulo{izquierda, texto.punto.y, izquierda + medida.cx, texto.punto.y + medida.cy};
}

}  // namespace paginas
