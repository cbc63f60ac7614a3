/*
 * Shows lines of text and PNG pictures, still or animated. The rules object m_reglas decides the
 * lines, their styles, the colours and each animation step. This control measures texts, loads
 * pictures from a folder into a cache, and keeps an off-screen bitmap the size of the client.
 * Timer ticks make the rules return steps, which scroll part of that bitmap, fill what was
 * uncovered and draw a new piece. Each paint copies the bitmap whole or fills the background.
 * Whenever the rules report no image the bitmap is dropped, and a change of size discards it so
 * the next paint rebuilds it.
 */
#include "framework/LogoStatic.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <system_error>

#include "framework/BotonImagenes.h"
#include "platform/Texto.h"

namespace marco {

namespace {

// Texts are held in Windows-1252 and reach wx through UTF-8.
wxString ATextoVentana(std::string_view texto) { return wxString::FromUTF8(plataforma::Cp1252AUtf8(texto)); }

wxRect ARect(SRectBoton r) { return {r.x, r.y, r.ancho, r.alto}; }

// A picture as plain opaque pixels: transparent parts (alpha or mask) are laid over the background colour.
wxImage Opaca(const wxImage& origen, const wxColour& fondo) {
  wxImage imagen = origen.Copy();
  // A mask is turned into alpha, so both kinds of transparency go through the same blend below.
  if (imagen.HasMask()) imagen.InitAlpha();
  // A picture with neither mask nor alpha is returned as an unchanged copy.
  if (!imagen.HasAlpha()) return imagen;
  const int ancho = imagen.GetWidth();
  const int alto = imagen.GetHeight();
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) {
      const int a = imagen.GetAlpha(x, y);
      // Blends with rounding. At alpha 128 a channel of 255 over 0 gives (32640 + 0 + 127) / 255 =
      // 128.
      auto mezcla = [a](int c, int f) { return static_cast<unsigned char>((c * a + f * (255 - a) + 127) / 255); };
      imagen.SetRGB(x, y, mezcla(imagen.GetRed(x, y), fondo.Red()), mezcla(imagen.GetGreen(x, y), fondo.Green()),
                    mezcla(imagen.GetBlue(x, y), fondo.Blue()));
    }
  }
  // Alpha is cleared so the result is plain opaque pixels.
  imagen.ClearAlpha();
  return imagen;
}

}  // namespace

wxImage CargarDibujoLogo(const std::filesystem::path& carpeta, std::string_view nombre) {
  const std::optional<std::filesystem::path> ruta = RutaDibujoLogo(carpeta, nombre);
  // No path for the name means an empty image. Callers test IsOk, never an error.
  if (!ruta) return {};
  std::error_code error;
  // The error_code form makes a missing or unreadable path give false instead of throwing.
  if (!std::filesystem::is_regular_file(*ruta, error)) return {};
  // The PNG handler is added only when none is registered yet.
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  wxLogNull sinAvisos;  // a damaged file gives an invalid image, not an error box
  wxImage imagen;
  // The native path goes through the file-name converter, so names outside ASCII still load.
  if (!imagen.LoadFile(wxString(ruta->native().c_str(), *wxConvFileName), wxBITMAP_TYPE_PNG)) return {};
  // A picture of zero width or height counts as missing.
  if (!imagen.IsOk() || imagen.GetWidth() <= 0 || imagen.GetHeight() <= 0) return {};
  return imagen;
}

CLogoStatic::CLogoStatic() { Iniciar(); }

CLogoStatic::CLogoStatic(wxWindow* padre, wxWindowID id, const wxPoint& posicion, const wxSize& tamano,
                         long estilo) {
  Iniciar();
  Create(padre, id, posicion, tamano, estilo);
}

// Stopping the timer keeps a tick from arriving for a destroyed control.
CLogoStatic::~CLogoStatic() { m_temporizador.Stop(); }

void CLogoStatic::Iniciar() {
  // The timer first belongs to the default id. IniciarTemporizador may re-own it with another id,
  // and only the default id triggers the size check on a tick.
  m_temporizador.SetOwner(this, kIdTemporizadorLogo);
  m_carpeta = CImagenesBoton::DelPrograma().Carpeta();
}

bool CLogoStatic::Create(wxWindow* padre, wxWindowID id, const wxPoint& posicion, const wxSize& tamano,
                         long estilo) {
  // Everything is drawn from the off-screen image: the background is never erased, so the control never
  // flickers.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  if (!wxControl::Create(padre, id, posicion, tamano, estilo, wxDefaultValidator, "korvelixLogo")) return false;
  Bind(wxEVT_TIMER, &CLogoStatic::OnTemporizador, this);
  Bind(wxEVT_PAINT, &CLogoStatic::OnPintar, this);
  // The erase event is swallowed, matching the paint background style set above.
  Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
  Bind(wxEVT_SIZE, &CLogoStatic::OnTamano, this);
  Bind(wxEVT_DESTROY, &CLogoStatic::OnDestruir, this);
  return true;
}

void CLogoStatic::PonerTexto(std::string_view texto, char separador) {
  m_reglas.PonerTexto(texto, separador);
  SincronizarImagen();
  // Refresh(false) repaints without erasing; the paint covers the whole client.
  Refresh(false);
}

bool CLogoStatic::PonerModo(int modo, unsigned intervaloMs) { return m_reglas.PonerModo(modo, intervaloMs); }

bool CLogoStatic::PonerColor(int indice, ColorLogo color) { return m_reglas.PonerColor(indice, color); }

int CLogoStatic::IniciarAnimacion() {
  const int resultado = m_reglas.IniciarAnimacion(*this);
  SincronizarImagen();
  Refresh(false);
  return resultado;
}

void CLogoStatic::PonerCarpetaDibujos(std::filesystem::path carpeta) {
  m_carpeta = std::move(carpeta);
  // Clearing the cache makes every picture reload from the new folder.
  m_dibujos.clear();
}

unsigned CLogoStatic::IniciarTemporizador(unsigned id, unsigned intervaloMs) {
  m_temporizador.SetOwner(this, static_cast<int>(id));
  // wxTimer takes an int, so the interval is clamped to INT_MAX. The id is returned when the timer
  // starts, and 0 when it does not.
  const int intervalo = static_cast<int>(std::min<unsigned>(intervaloMs, INT_MAX));
  return m_temporizador.Start(intervalo) ? id : 0;
}

wxFont CLogoStatic::FuenteDe(SFuenteLogo fuente) const {
  // A height of 0 or less means the control's own font. Otherwise the font is Arial with that
  // height in pixels.
  if (fuente.alto <= 0) return GetFont();
  return wxFont(wxFontInfo(wxSize(0, fuente.alto)).FaceName("Arial").Weight(fuente.peso));
}

std::vector<STextoPintado> CLogoStatic::TextosPintados() {
  const SRectBoton cliente = Cliente();
  struct SLinea {
    wxString texto;
    wxFont fuente;
    int ancho = 0;
    int filas = 0;
  };
  std::vector<SLinea> lineas;
  // The column grows to the widest line or picture of the first pass, never past the client.
  int columna = 0;
  for (const std::string& texto : m_reglas.Lineas()) {
    const SLineaLogo linea = m_reglas.Estilo(texto);
    if (linea.estilo == EEstiloLineaLogo::Dibujo) {
      if (const std::optional<STamanoLogo> tamano = TamanoDibujo(linea.texto)) {
        columna = std::max(columna, tamano->ancho);
      }
      continue;
    }
    if (linea.estilo == EEstiloLineaLogo::Vacia || linea.texto.empty()) continue;
    const STamanoLogo medida = MedirTexto(linea.texto, linea.fuente);
    columna = std::max(columna, medida.ancho);
    lineas.push_back({ATextoVentana(linea.texto), FuenteDe(linea.fuente), medida.ancho,
                      CLogoStaticReglas::FilasDeLinea(linea)});
  }
  // The column never exceeds the client, so a line wider than the client reports a visible part
  // narrower than its text, which marks it as cut.
  columna = std::min(columna, cliente.ancho);
  // The column is centred in the client and each text is centred in the column. With a client 200
  // wide, a column of 120 and a line of 80, izquierda is 40 and the text starts at 60. Each
  // rectangle ends at the client's bottom edge.
  const int izquierda = cliente.x + (cliente.ancho - columna) / 2;
  const int abajo = cliente.y + cliente.alto;
  std::vector<STextoPintado> textos;
  for (const SLinea& l : lineas) {
    textos.push_back({l.texto, l.fuente, wxPoint(izquierda + (columna - l.ancho) / 2, abajo - l.filas),
                      wxRect(izquierda, abajo - l.filas, columna, l.filas)});
  }
  return textos;
}

STamanoLogo CLogoStatic::MedirTexto(std::string_view texto, SFuenteLogo fuente) {
  const wxFont letra = FuenteDe(fuente);
  int ancho = 0;
  int alto = 0;
  // An empty text still has a line's height, taken from "W", with zero width.
  if (texto.empty()) {
    GetTextExtent("W", &ancho, &alto, nullptr, nullptr, &letra);
    return {0, alto};
  }
  GetTextExtent(ATextoVentana(texto), &ancho, &alto, nullptr, nullptr, &letra);
  return {ancho, alto};
}

const wxImage& CLogoStatic::Dibujo(std::string_view nombre) {
  auto it = m_dibujos.find(nombre);
  // Failed loads are cached too, as invalid images, so a missing file is not retried until the
  // folder changes.
  if (it == m_dibujos.end()) it = m_dibujos.emplace(std::string(nombre), CargarDibujoLogo(m_carpeta, nombre)).first;
  return it->second;
}

std::optional<STamanoLogo> CLogoStatic::TamanoDibujo(std::string_view nombre) {
  const wxImage& imagen = Dibujo(nombre);
  if (!imagen.IsOk()) return std::nullopt;
  return STamanoLogo{imagen.GetWidth(), imagen.GetHeight()};
}

SRectBoton CLogoStatic::Cliente() const {
  const wxSize tamano = GetClientSize();
  return {0, 0, tamano.x, tamano.y};
}

wxColour CLogoStatic::ColorDe(int indice) const {
  // An index outside the rules' colours gives the foreground colour.
  if (indice < 0 || indice >= CLogoStaticReglas::kColores) return GetForegroundColour();
  const ColorLogo c = m_reglas.Color(indice);
  // The low byte is red, the next green, the next blue: 0x0000FF is pure red.
  return {static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>((c >> 8) & 0xFF),
          static_cast<unsigned char>((c >> 16) & 0xFF)};
}

void CLogoStatic::SincronizarImagen() {
  // The bitmap is dropped when the rules no longer hold an image, so the two never disagree.
  if (!m_reglas.HayImagen() && m_imagen.IsOk()) m_imagen = wxBitmap();
}

void CLogoStatic::ComprobarTamano() {
  // The image is the client's size: after a change of size a new one is built.
  if (m_reglas.HayImagen() && (!m_imagen.IsOk() || m_imagen.GetSize() != GetClientSize())) {
    m_reglas.DescartarImagen();
    m_imagen = wxBitmap();
  }
}

void CLogoStatic::CrearImagen(STamanoLogo tamano) {
  m_imagen = wxBitmap();
  // Leaves m_imagen invalid, and EjecutarPaso and Construir then draw nothing.
  if (tamano.ancho <= 0 || tamano.alto <= 0) return;  // no client area: nothing to draw into
  // 24 bits without alpha, filled at once with colour 0 as the background.
  m_imagen.Create(tamano.ancho, tamano.alto, 24);
  if (!m_imagen.IsOk()) return;
  wxMemoryDC dc(m_imagen);
  Rellenar(dc, {0, 0, tamano.ancho, tamano.alto});
}

void CLogoStatic::Rellenar(wxDC& dc, SRectBoton rect) const {
  if (rect.ancho <= 0 || rect.alto <= 0) return;
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(ColorDe(0)));
  dc.DrawRectangle(ARect(rect));
}

void CLogoStatic::EjecutarPaso(const SPasoLogo& paso) {
  SincronizarImagen();
  // The new image takes the client's current size.
  if (paso.crearImagen) CrearImagen({GetClientSize().x, GetClientSize().y});
  if (!m_imagen.IsOk()) return;
  const wxRect todo(0, 0, m_imagen.GetWidth(), m_imagen.GetHeight());

  // The column's content moves by the step; what moves out at the edge is lost.
  wxBitmap desplazado;
  wxPoint destino;
  if (paso.desplazar && paso.desplazamiento != 0) {
    const wxRect columna = ARect(*paso.desplazar).Intersect(todo);
    const int d = paso.desplazamiento;
    // A negative step moves content up. With column y 10 and height 100, d -3 copies rows 13..109
    // to 10, while d +3 copies rows 10..106 to 13. The rows left uncovered are filled below.
    const wxRect origen(columna.x, d < 0 ? columna.y - d : columna.y, columna.width, columna.height - std::abs(d));
    // A step as large as the column copies nothing; only the fill and the piece are drawn.
    if (!columna.IsEmpty() && origen.height > 0) {
      desplazado = m_imagen.GetSubBitmap(origen);
      destino = {columna.x, d < 0 ? columna.y : columna.y + d};
    }
  }

  wxMemoryDC dc(m_imagen);
  // Drawn without a mask, so the copied rows replace what was there.
  if (desplazado.IsOk()) dc.DrawBitmap(desplazado, destino, false);
  // The uncovered part is filled before the piece, so the piece lies on a clean background.
  Rellenar(dc, paso.descubierto);
  if (paso.pieza) DibujarPieza(dc, *paso.pieza);
}

void CLogoStatic::Construir(const SImagenCompletaLogo& imagen) {
  CrearImagen(imagen.tamano);
  if (!m_imagen.IsOk()) return;
  wxMemoryDC dc(m_imagen);
  for (const SPiezaLogo& pieza : imagen.piezas) DibujarPieza(dc, pieza);
}

void CLogoStatic::DibujarPieza(wxDC& dc, const SPiezaLogo& pieza) {
  if (const auto* texto = std::get_if<STextoLogo>(&pieza)) {
    // An empty text or rectangle draws nothing.
    if (texto->texto.empty() || texto->rect.ancho <= 0 || texto->rect.alto <= 0) return;
    const wxString linea = ATextoVentana(texto->texto);
    dc.SetFont(FuenteDe(texto->fuente));
    dc.SetTextForeground(ColorDe(texto->color));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxCoord ancho = 0;
    wxCoord alto = 0;
    dc.GetTextExtent(linea, &ancho, &alto);
    // The text is clipped to its rectangle, centred across it and aligned to its top.
    wxDCClipper recorte(dc, ARect(texto->rect));
    dc.DrawText(linea, texto->rect.x + (texto->rect.ancho - ancho) / 2, texto->rect.y);
    return;
  }
  const auto& dibujo = std::get<SDibujoLogo>(pieza);
  const wxImage& imagen = Dibujo(dibujo.nombre);
  if (!imagen.IsOk()) return;
  // Only the picture's first filas rows and first ancho columns are drawn, each limited by the
  // picture's own size.
  const int filas = std::min(dibujo.filas, imagen.GetHeight());
  const int ancho = std::min(dibujo.destino.ancho, imagen.GetWidth());
  if (filas <= 0 || ancho <= 0) return;
  // The picture's transparency is first flattened over the background colour 0.
  wxImage parte = Opaca(imagen.GetSubImage(wxRect(0, 0, ancho, filas)), ColorDe(0));
  const bool transparente = m_reglas.Transparente() != 0;
  // With transparency on, pixels of exactly 192,192,192 are masked, and the destination shows
  // through them.
  if (transparente) parte.SetMaskColour(192, 192, 192);
  dc.DrawBitmap(wxBitmap(parte, 24), dibujo.destino.x, dibujo.destino.y, transparente);
}

void CLogoStatic::DibujarEn(wxDC& dc) {
  SincronizarImagen();
  ComprobarTamano();
  const SPinturaLogo pintura = m_reglas.AlPintar(Cliente(), *this);
  // The rules decide whether the whole image is built now and whether it is copied. Otherwise the
  // client is only filled with the background.
  if (pintura.construir) Construir(*pintura.construir);
  if (pintura.copiarImagen && m_imagen.IsOk()) {
    dc.DrawBitmap(m_imagen, 0, 0, false);
  } else {
    Rellenar(dc, Cliente());
  }
}

void CLogoStatic::OnTemporizador(wxTimerEvent& evento) {
  // Only the default timer id checks the size before the step.
  if (static_cast<unsigned>(evento.GetId()) == kIdTemporizadorLogo) ComprobarTamano();
  const std::optional<SPasoLogo> paso = m_reglas.Tic(static_cast<unsigned>(evento.GetId()), Cliente(), *this);
  // Skip is called before the step, so other handlers still receive the tick.
  evento.Skip();
  if (!paso) return;
  EjecutarPaso(*paso);
  // Refresh(false) repaints without erasing, and the paint copies the whole image.
  Refresh(false);  // the paint copies the whole image
}

void CLogoStatic::OnPintar(wxPaintEvent&) {
  wxPaintDC dc(this);
  DibujarEn(dc);
}

void CLogoStatic::OnTamano(wxSizeEvent& evento) {
  ComprobarTamano();
  Refresh(false);
  evento.Skip();
}

void CLogoStatic::OnDestruir(wxWindowDestroyEvent& evento) {
  evento.Skip();
  // Only this control's own destruction stops the timer and tells the rules.
  if (evento.GetEventObject() != this) return;
  m_temporizador.Stop();
  m_reglas.AlDestruir();
}

}  // namespace marco
