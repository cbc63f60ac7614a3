// The metafile player: draws the records of a Windows metafile onto a drawing canvas.
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "MetaFileInterno.h"
#include "platform/MetaFileRegistros.h"

namespace plataforma::wmf {

// The reader starts at the first record after the header. The header's size sits at byte 2,
// counted in 16-bit words and doubled here into bytes. A buffer shorter than a header, or a header
// size that ends before the header itself or past the buffer, puts the position at the end, so
// Siguiente finds nothing. Example: a count of 9 words starts reading at byte 18.
CLectorRegistros::CLectorRegistros(std::span<const std::uint8_t> bits) : bits_(bits) {
  if (bits_.size() >= kBytesCabecera) posicion_ = static_cast<std::size_t>(Lee16(bits_, 2)) * 2;
  if (posicion_ < kBytesCabecera || posicion_ > bits_.size()) posicion_ = bits_.size();
}

// Hands out the record at the current position and steps past it. Each record starts with its size
// in 16-bit words (32 bits) and a 16-bit function; the parameters are the bytes after those six.
// Returns false at the end of the data, at the end record, and on a size that cannot be right.
// Only the last case also marks the reader damaged. Example: a record of 5 words is 10 bytes, with
// 10 − 6 = 4 bytes of parameters.
bool CLectorRegistros::Siguiente(CRegistro& registro) {
  const std::size_t resto = bits_.size() - posicion_;
  if (resto < kBytesRegistroMinimo) return false;  // the end (a few stray bytes are no record)
  // The size is widened to 64 bits before doubling, so a huge word count cannot wrap round and
  // slip past the check below.
  const std::uint64_t bytes = static_cast<std::uint64_t>(Lee32(bits_, posicion_)) * 2;
  // A size below the minimum would leave the position where it is and repeat the same record for
  // ever. A size past the remaining bytes would reach outside the buffer. Either one marks the
  // file damaged.
  if (bytes < kBytesRegistroMinimo || bytes > resto) {
    danado_ = true;
    return false;
  }
  registro.funcion = Lee16(bits_, posicion_ + 4);
  // The end record stops the walk without being handed out; bytes after it are never read.
  if (registro.funcion == kFinal) return false;
  registro.parametros = bits_.subspan(posicion_ + kBytesRegistroMinimo, static_cast<std::size_t>(bytes) - 6);
  posicion_ += static_cast<std::size_t>(bytes);
  return true;
}

// Takes a buffer as a metafile only when its header agrees with itself and with the buffer, and
// its records walk cleanly to the end. The type word at byte 0 must be 1 or 2. The header word
// count at byte 2 must be at least kPalabrasCabecera and lie within the buffer. The total at byte
// 6, in words, must match the buffer's size exactly: a 100-byte buffer must say 50.
bool MetaFileSano(std::span<const std::uint8_t> bits) {
  if (bits.size() < kBytesCabecera || bits.size() > kBytesMaximos) return false;
  const std::uint16_t tipo = Lee16(bits, 0);
  const std::uint16_t palabrasCabecera = Lee16(bits, 2);
  const std::uint64_t total = static_cast<std::uint64_t>(Lee32(bits, 6)) * 2;
  if (tipo != 1 && tipo != 2) return false;
  if (palabrasCabecera < kPalabrasCabecera || static_cast<std::size_t>(palabrasCabecera) * 2 > bits.size()) {
    return false;
  }
  if (total != bits.size()) return false;
  CLectorRegistros lector(bits);
  CRegistro r;
  // The walk itself is the check. Siguiente stops at the end record, at the end of the data, or at
  // the first impossible size, and only that last case sets Danado.
  while (lector.Siguiente(r)) {
  }
  return !lector.Danado();
}

namespace {

// The bounds of the points a picture draws.
struct CLimites {
  // Whether any point was added yet; until then r holds nothing meaningful.
  bool hay = false;
  CRectangulo r{};
  // The first point makes a rectangle of zero size at itself, and later points only widen it. So
  // left ≤ right and top ≤ bottom hold from the first point on.
  void Anade(CPunto p) {
    if (!hay) {
      r = CRectangulo{p.x, p.y, p.x, p.y};
      hay = true;
      return;
    }
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
};

// Rectangle records hold bottom, right, top, left from word `i` on.
CRectangulo RectanguloDe(const CRegistro& r, std::size_t i) {
  return CRectangulo{r.S(i + 3), r.S(i + 2), r.S(i + 1), r.S(i)};
}

// The text of a text record: `cuenta` bytes from byte `desde`; false when the record is too short for them.
bool TextoDe(const CRegistro& r, std::size_t desde, std::size_t cuenta, std::string& texto) {
  // The second test subtracts only after the first has shown desde fits, so the unsigned
  // difference cannot wrap.
  if (desde > r.parametros.size() || cuenta > r.parametros.size() - desde) return false;
  const auto b = r.parametros.subspan(desde, cuenta);
  texto.assign(b.begin(), b.end());
  return true;
}

// Points of a polyline or polygon record, after checking that the record holds them.
bool PuntosDe(const CRegistro& r, std::size_t desde, std::size_t cuenta, std::vector<CPunto>& puntos) {
  // Each point takes two words, so the count is checked against half the words left after desde;
  // this also keeps 2 * cuenta from overflowing. Example: 9 words from word 1 leave 8, room for 4
  // points.
  if (desde > r.Palabras() || cuenta > (r.Palabras() - desde) / 2) return false;
  puntos.resize(cuenta);
  for (std::size_t k = 0; k < cuenta; ++k) puntos[k] = r.Punto(desde + 2 * k);
  return true;
}

// The parts of an extended text record: its position, its option bits, the rectangle used when the
// options ask for opaque filling or clipping, and the text bytes.
struct CTextoExt {
  CPunto p;
  std::uint16_t opciones = 0;
  CRectangulo rect{};
  std::string texto;
};

// Word 0 is y, word 1 is x, word 2 the byte count and word 3 the options. When either option bit
// is set, the rectangle takes words 4 to 7 and the text moves from byte 8 to byte 16; otherwise
// rect is left untouched. A record too short for what its options name is refused.
bool TextoExtDe(const CRegistro& r, CTextoExt& t) {
  if (r.Palabras() < 4) return false;
  t.p = CPunto{r.S(1), r.S(0)};
  const std::size_t cuenta = r.U(2);
  t.opciones = r.U(3);
  std::size_t desde = 8;
  if ((t.opciones & (kTextoExtOpaco | kTextoExtRecortado)) != 0) {
    if (r.Palabras() < 8) return false;
    t.rect = CRectangulo{r.S(4), r.S(5), r.S(6), r.S(7)};
    desde = 16;
  }
  return TextoDe(r, desde, cuenta, t.texto);
}

// Text record: byte count, the bytes padded to a whole word, then y and x.
bool TextoSimpleDe(const CRegistro& r, CPunto& p, std::string& texto) {
  // The byte count is rounded up to whole words. Example: 5 bytes take 3 words, so the record
  // needs 1 + 3 + 2 = 6 words, with y at word 4 and x at word 5.
  const std::size_t cuenta = r.U(0);
  const std::size_t palabras = (cuenta + 1) / 2;
  if (r.Palabras() < 1 + palabras + 2) return false;
  p = CPunto{r.S(1 + palabras + 1), r.S(1 + palabras)};
  return TextoDe(r, 2, cuenta, texto);
}

}  // namespace

// Works out the rectangle a picture claims for itself, without drawing it. The first window
// extension that is nonzero both ways wins, together with the last window origin seen before it.
// Later origin and extension records are then ignored. Without such an extension, the bounds of
// the points the drawing records name are used. Example: origin (10, 20), then extension 100 × 50,
// gives (10, 20)–(110, 70).
std::optional<CRectangulo> MarcoPropio(std::span<const std::uint8_t> bits) {
  CLectorRegistros lector(bits);
  CRegistro r;
  CPunto origen{};
  std::optional<CTamano> extension;
  CLimites limites;
  std::vector<CPunto> puntos;
  std::string texto;
  while (lector.Siguiente(r)) {
    switch (r.funcion) {
      case kPonOrigenVentana:
        if (!extension) origen = CPunto{r.S(1), r.S(0)};
        break;
      case kPonExtensionVentana:
        if (!extension && r.S(0) != 0 && r.S(1) != 0) extension = CTamano{r.S(1), r.S(0)};
        break;
      case kMoverA:
      case kLineaA: limites.Anade(CPunto{r.S(1), r.S(0)}); break;
      case kRectangulo:
      case kElipse:
      case kRectanguloRedondeado: {
        // Rounded rectangles carry their corner size in words 0 and 1, so their rectangle starts
        // at word 2.
        const CRectangulo q = RectanguloDe(r, r.funcion == kRectanguloRedondeado ? 2 : 0);
        limites.Anade(CPunto{q.left, q.top});
        limites.Anade(CPunto{q.right, q.bottom});
        break;
      }
      case kPolilinea:
      case kPoligono:
        if (PuntosDe(r, 1, r.U(0), puntos)) {
          for (const CPunto& p : puntos) limites.Anade(p);
        }
        break;
      case kTexto: {
        CPunto p;
        if (TextoSimpleDe(r, p, texto)) limites.Anade(p);
        break;
      }
      case kTextoExt: limites.Anade(CPunto{r.S(1), r.S(0)}); break;
      default: break;
    }
  }
  // A stated window extension is kept even when the points drawn fall outside it.
  if (extension) {
    return CRectangulo{origen.x, origen.y, origen.x + extension->cx, origen.y + extension->cy};
  }
  // Bounds of zero width or height, such as a single point or one horizontal line, give no frame
  // at all.
  if (limites.hay && limites.r.right > limites.r.left && limites.r.bottom > limites.r.top) return limites.r;
  return std::nullopt;
}

namespace {

// Saved states a picture may hold at once; a picture asking for more is not worth the memory.
constexpr int kEstadosMaximos = 256;

// One slot of the object table; the kind says which of the three tool members means anything.
// Palettes, regions and pattern brushes still take slots, so the slot numbers later records use
// line up.
struct CObjeto {
  enum class Tipo { Pluma, Pincel, Fuente, Otro };
  Tipo tipo = Tipo::Otro;
  CPluma pluma;
  CPincel pincel;
  CFuente fuente;
};

// Reads only the low four bits of the style, and any style past 6 becomes solid. The width is word
// 1, with negatives taken as 0; the colour is the 32-bit value from word 3.
CObjeto PlumaDe(const CRegistro& r) {
  CObjeto o;
  o.tipo = CObjeto::Tipo::Pluma;
  const int estilo = r.U(0) & 0x0F;
  o.pluma.estilo = estilo <= 6 ? static_cast<EstiloPluma>(estilo) : EstiloPluma::Solida;
  o.pluma.ancho = std::max<int>(0, r.S(1));
  o.pluma.color = CColor::DeColorRef(r.U32(3));
  return o;
}

// Style 0 gives a solid brush, 2 a hatched one, and anything else a null brush. The colour is read
// from word 1 on, the hatch from word 3, and a hatch past 5 becomes horizontal.
CObjeto PincelDe(const CRegistro& r) {
  CObjeto o;
  o.tipo = CObjeto::Tipo::Pincel;
  switch (r.U(0)) {
    case 0: o.pincel.estilo = EstiloPincel::Solido; break;
    case 2: o.pincel.estilo = EstiloPincel::Rayado; break;
    default: o.pincel.estilo = EstiloPincel::Nulo; break;  // null, and the patterns we do not draw
  }
  o.pincel.color = CColor::DeColorRef(r.U32(1));
  const int rayado = r.U(3);
  o.pincel.rayado = rayado <= 5 ? static_cast<Rayado>(rayado) : Rayado::Horizontal;
  return o;
}

// Height, escapement and weight come from words 0, 2 and 4. The italic, underline and strike-out
// flags are single bytes at 10, 11 and 12; a record too short for them leaves them off. The face
// name starts at byte 18 and stops at a zero byte, at the record's end or after kBytesNombreFuente
// bytes. An empty name falls back to Arial.
CObjeto FuenteDe(const CRegistro& r) {
  CObjeto o;
  o.tipo = CObjeto::Tipo::Fuente;
  CFuente& f = o.fuente;
  f.alto = r.S(0);
  f.escapamiento = r.S(2);
  f.peso = r.S(4);
  const auto& p = r.parametros;
  f.cursiva = p.size() > 10 && p[10] != 0;
  f.subrayada = p.size() > 11 && p[11] != 0;
  f.tachada = p.size() > 12 && p[12] != 0;
  f.nombre.clear();
  for (std::size_t i = 18; i < p.size() && i < 18 + kBytesNombreFuente && p[i] != 0; ++i) {
    f.nombre.push_back(static_cast<char>(p[i]));
  }
  if (f.nombre.empty()) f.nombre = "Arial";
  return o;
}

// Plays one picture's records onto the canvas in file order. It keeps the object table that
// records create, select and delete, and the canvas depth the picture started at, so the picture's
// own saves can be undone at the end.
class CReproductor {
 public:
  // Reproducir below builds this only after checking that the buffer holds a whole header. So the
  // header word at byte 10, which sizes the slot table, is there to read.
  CReproductor(std::span<const std::uint8_t> bits, CLienzo& lienzo, EDestinoDibujo uso)
      : bits_(bits), lienzo_(lienzo), huecos_(Lee16(bits, 10)), pantalla_(uso == EDestinoDibujo::Pantalla) {}

  // Takes the canvas depth before the first record. After the last record it restores every state
  // the picture saved and left open, so the depth comes back as it was.
  void Reproducir() {
    base_ = lienzo_.Profundidad();
    CLectorRegistros lector(bits_);
    CRegistro r;
    while (lector.Siguiente(r)) Registro(r);
    while (lienzo_.Profundidad() > base_) lienzo_.Restaurar();
  }

 private:
  void Crear(CObjeto objeto) {
    // A negative value from Ocupar means no free slot. The vector grows on demand so that slot
    // numbers index it directly.
    const int i = huecos_.Ocupar();
    if (i < 0) return;  // the table is full: the object is lost, as the format has it
    if (static_cast<std::size_t>(i) >= objetos_.size()) objetos_.resize(static_cast<std::size_t>(i) + 1);
    objetos_[static_cast<std::size_t>(i)] = std::move(objeto);
  }

  void Seleccionar(int i) {
    // A record naming a slot the table does not hold as occupied changes nothing.
    if (!huecos_.Ocupado(i)) return;
    const CObjeto& o = objetos_[static_cast<std::size_t>(i)];
    switch (o.tipo) {
      case CObjeto::Tipo::Pluma: lienzo_.PonPluma(o.pluma); break;
      case CObjeto::Tipo::Pincel: lienzo_.PonPincel(o.pincel); break;
      case CObjeto::Tipo::Fuente: lienzo_.PonFuente(o.fuente); break;
      case CObjeto::Tipo::Otro: break;
    }
  }

  void RestaurarDC(int n) {
    // Only states the picture saved itself are restored; the caller's stay.
    int objetivo = n < 0 ? lienzo_.Profundidad() + n : base_ + n - 1;
    if (n == 0) return;
    // The clamp keeps a large negative n from restoring states the caller saved. Example: base 3
    // and depth 6 give 4 for both n = −2 and n = 2.
    objetivo = std::max(objetivo, base_);
    while (lienzo_.Profundidad() > objetivo) lienzo_.Restaurar();
  }

  void TextoExt(const CRegistro& r) {
    CTextoExt t;
    if (!TextoExtDe(r, t)) return;
    // The opaque fill comes first, in the current background colour, so the text is drawn over it.
    if ((t.opciones & kTextoExtOpaco) != 0) lienzo_.RellenarRectangulo(t.rect, lienzo_.DameColorFondo());
    const bool recortar = (t.opciones & kTextoExtRecortado) != 0;
    // The clip lives in a saved state of its own, so the narrower clip ends with this record.
    if (recortar) {
      lienzo_.Guardar();
      lienzo_.RecortarRect(t.rect);
    }
    lienzo_.Texto(t.p, t.texto);
    if (recortar) lienzo_.Restaurar();
  }

  // A comment of our own that opens or closes the records drawn for the printed sheet only, or for the screen only.
  void Comentario(const CRegistro& r) {
    // Only escapes whose word 0 is kEscapeComentario count. Word 1 is the text's byte count; the
    // text starts at byte 4 and must lie within the record.
    if (r.U(0) != kEscapeComentario) return;
    const std::size_t bytes = r.U(1);
    if (4 + bytes > r.parametros.size()) return;
    const std::string_view texto(reinterpret_cast<const char*>(r.parametros.data()) + 4, bytes);
    // Each marker sets or clears its own flag, and any other text leaves both alone. A section
    // never closed stays open to the picture's end.
    if (texto == kComentarioSoloPapel) soloPapel_ = true;
    if (texto == kComentarioFinSoloPapel) soloPapel_ = false;
    if (texto == kComentarioSoloPantalla) soloPantalla_ = true;
    if (texto == kComentarioFinSoloPantalla) soloPantalla_ = false;
  }

  // A record that puts marks on the canvas (the rest only sets what later marks look like).
  static bool Dibuja(std::uint16_t funcion) {
    switch (funcion) {
      case kLineaA: case kRectangulo: case kElipse: case kRectanguloRedondeado: case kPolilinea: case kPoligono:
      case kPoliPoligono: case kTexto: case kTextoExt:
        return true;
      default:
        return false;
    }
  }

  void Registro(const CRegistro& r) {
    if (r.funcion == kEscape) Comentario(r);
    // Inside a section meant for the other destination, only records that make marks are skipped;
    // records that set state still run, so colours, tools and saved states follow the picture. A
    // screen skips paper-only marks, and any other destination skips screen-only ones.
    if ((pantalla_ ? soloPapel_ : soloPantalla_) && Dibuja(r.funcion)) return;
    switch (r.funcion) {
      case kPonColorFondo: lienzo_.PonColorFondo(CColor::DeColorRef(r.U32(0))); break;
      case kPonColorTexto: lienzo_.PonColorTexto(CColor::DeColorRef(r.U32(0))); break;
      case kPonModoFondo:
        // Only background modes 1 and 2 are passed on; any other value leaves the mode as it was.
        if (r.U(0) == 1 || r.U(0) == 2) lienzo_.PonModoFondo(static_cast<ModoFondo>(r.U(0)));
        break;
      case kPonAlineacionTexto: lienzo_.PonAlineacionTexto(r.U(0)); break;
      case kPonModoDibujo: {
        // Mode 6 maps to Invertir and 7 to Diferencia; every other value copies.
        const int modo = r.U(0);
        lienzo_.PonModoDibujo(modo == 6 ? ModoDibujo::Invertir
                                        : modo == 7 ? ModoDibujo::Diferencia : ModoDibujo::Copiar);
        break;
      }
      case kPonModoRelleno:
        lienzo_.PonModoRelleno(r.U(0) == 2 ? ModoRelleno::Envolvente : ModoRelleno::Alterno);
        break;
      case kPonOrigenVentana: lienzo_.PonOrigenVentana(CPunto{r.S(1), r.S(0)}); break;
      case kPonExtensionVentana: lienzo_.PonExtensionVentana(CTamano{r.S(1), r.S(0)}); break;
      // The picture is played into the caller's rectangle: its own mapping mode and viewport do not count.
      case kPonModoMapeo:
      case kPonOrigenVista:
      case kPonExtensionVista: break;
      case kGuardarDC:
        // A save past kEstadosMaximos levels above the base is ignored.
        if (lienzo_.Profundidad() - base_ < kEstadosMaximos) lienzo_.Guardar();
        break;
      case kRestaurarDC: RestaurarDC(r.S(0)); break;
      case kCrearPluma: Crear(PlumaDe(r)); break;
      case kCrearPincel: Crear(PincelDe(r)); break;
      case kCrearFuente: Crear(FuenteDe(r)); break;
      // Pattern brushes are not drawn, but still take a slot, as null brushes, so the slots that
      // follow keep their numbers.
      case kCrearPincelPatron:
      case kCrearPincelPatronDib: {
        CObjeto o;
        o.tipo = CObjeto::Tipo::Pincel;
        o.pincel.estilo = EstiloPincel::Nulo;
        Crear(o);
        break;
      }
      case kCrearPaleta:
      case kCrearRegion: Crear(CObjeto{}); break;
      case kSeleccionarObjeto: Seleccionar(r.U(0)); break;
      // Liberar frees the slot number; the object in objetos_ stays until Crear writes over it.
      case kBorrarObjeto: huecos_.Liberar(r.U(0)); break;
      case kMoverA: lienzo_.MoverA(CPunto{r.S(1), r.S(0)}); break;
      case kLineaA: lienzo_.LineaA(CPunto{r.S(1), r.S(0)}); break;
      case kRectangulo: lienzo_.Rectangulo(RectanguloDe(r, 0)); break;
      case kElipse: lienzo_.Elipse(RectanguloDe(r, 0)); break;
      case kRectanguloRedondeado: lienzo_.RectanguloRedondeado(RectanguloDe(r, 2), CTamano{r.S(1), r.S(0)}); break;
      case kRecortarRect: lienzo_.RecortarRect(RectanguloDe(r, 0)); break;
      case kPolilinea:
        if (PuntosDe(r, 1, r.U(0), puntos_)) lienzo_.Polilinea(puntos_);
        break;
      case kPoligono:
        if (PuntosDe(r, 1, r.U(0), puntos_)) lienzo_.Poligono(puntos_);
        break;
      case kPoliPoligono: {
        // Word 0 is the polygon count, then one point count per polygon, then the points of all of
        // them in a row. Example: 2 polygons of 3 and 4 points put their counts in words 1 and 2,
        // and the 7 points start at word 3.
        const std::size_t n = r.U(0);
        // Checks only that the counts themselves fit; PuntosDe checks the points against total.
        if (n + 1 > r.Palabras()) break;
        cuentas_.resize(n);
        std::size_t total = 0;
        for (std::size_t i = 0; i < n; ++i) {
          cuentas_[i] = r.U(1 + i);
          total += static_cast<std::size_t>(cuentas_[i]);
        }
        if (PuntosDe(r, 1 + n, total, puntos_)) lienzo_.PoliPoligono(puntos_, cuentas_);
        break;
      }
      case kTexto: {
        CPunto p;
        if (TextoSimpleDe(r, p, texto_)) lienzo_.Texto(p, texto_);
        break;
      }
      case kTextoExt: TextoExt(r); break;
      default: break;  // records that draw nothing we show
    }
  }

  std::span<const std::uint8_t> bits_;
  CLienzo& lienzo_;
  CHuecosObjetos huecos_;
  std::vector<CObjeto> objetos_;
  std::vector<CPunto> puntos_;
  std::vector<int> cuentas_;
  std::string texto_;
  int base_ = 0;
  bool pantalla_ = false;
  bool soloPapel_ = false;
  bool soloPantalla_ = false;
};

}  // namespace

// Maps the picture's own frame onto the destination, taken into device units, with an anisotropic
// mapping, so the picture stretches to fill it. Example: a frame 100 units wide into 200 pixels
// draws each unit 2 pixels wide. All of it happens inside a saved state, and every state above the
// starting depth is restored afterwards. The result is 0 only for a buffer shorter than a header.
int Reproducir(std::span<const std::uint8_t> bits, CLienzo& lienzo, const CRectangulo& marco,
               const CRectangulo& destino, EDestinoDibujo uso) {
  if (bits.size() < kBytesCabecera) return 0;
  const CRectangulo d = lienzo.LogicoADispositivo(destino);
  const CTamano vista{d.right - d.left, d.bottom - d.top};
  const CTamano ventana{marco.right - marco.left, marco.bottom - marco.top};
  // An empty destination or frame draws nothing but still counts as played.
  if (vista.cx == 0 || vista.cy == 0 || ventana.cx == 0 || ventana.cy == 0) return 1;  // nothing to show
  const int profundidad = lienzo.Profundidad();
  lienzo.Guardar();
  lienzo.PonModoMapeo(ModoMapeo::Anisotropico);
  lienzo.PonOrigenVista(CPunto{d.left, d.top});
  lienzo.PonExtensionVista(vista);
  lienzo.PonOrigenVentana(CPunto{marco.left, marco.top});
  lienzo.PonExtensionVentana(ventana);
  // The picture stays inside its rectangle, whatever its records draw.
  lienzo.RecortarRect(marco);
  // Tools are reset and the position moved to (0, 0) before the first record, whatever the caller
  // had set.
  lienzo.RestablecerHerramientas();
  lienzo.MoverA(CPunto{});
  CReproductor(bits, lienzo, uso).Reproducir();
  while (lienzo.Profundidad() > profundidad) lienzo.Restaurar();
  return 1;
}

}  // namespace plataforma::wmf
