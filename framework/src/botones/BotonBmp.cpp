/*
 * Draws a button from one or two icons and its label. The look is decided by the rules object
 * m_reglas: flat or raised, alignment, whether text is shown, border, focus ring and mouse state.
 * This code loads and scales the pictures and keeps optional colour overrides that fall back to
 * the system's button colours. Mouse and focus events go to the rules, and the button repaints
 * only when the rules report a change. Dibujar paints the face the rules compute from the item's
 * rectangle and state. CargarImagen must succeed before any icon is drawn.
 */
#include "framework/BotonBmp.h"

#include <wx/settings.h>

#include <algorithm>

namespace marco {

namespace {

// The picture at the size the layout uses.
wxBitmap ATamano(const wxImage& imagen, int ancho, int alto) {
  // Scales only when both sizes are given and the picture differs. A 32x32 picture with 16x16
  // asked becomes 16x16, while ancho or alto 0 keeps the picture's own size.
  if (ancho > 0 && alto > 0 && (imagen.GetWidth() != ancho || imagen.GetHeight() != alto))
    return wxBitmap(imagen.Scale(ancho, alto, wxIMAGE_QUALITY_HIGH));
  return wxBitmap(imagen);
}

}  // namespace

bool CBotonBmp::CargarImagen(int idIcono1, int idIcono2, std::uint8_t ancho, std::uint8_t alto) {
  // Takes the pictures from the program's own picture set.
  return CargarImagen(CImagenesBoton::DelPrograma(), idIcono1, idIcono2, ancho, alto);
}

bool CBotonBmp::CargarImagen(const CImagenesBoton& imagenes, int idIcono1, int idIcono2, std::uint8_t ancho,
                             std::uint8_t alto) {
  const wxImage imagen1 = imagenes.Cargar(ETipoImagenBoton::Icono, idIcono1);
  // A failed first icon returns before anything is stored, so the button keeps its earlier icons
  // and sizes.
  if (!imagen1.IsOk()) return false;
  // With idIcono2 0 both states show the first picture. A failing second icon still returns before
  // m_icono1 is touched.
  wxImage imagen2 = imagen1;
  if (idIcono2 != 0) {
    imagen2 = imagenes.Cargar(ETipoImagenBoton::Icono, idIcono2);
    if (!imagen2.IsOk()) return false;
  }
  m_icono1 = ATamano(imagen1, ancho, alto);
  m_icono2 = ATamano(imagen2, ancho, alto);
  // The rules keep icon sizes as bytes, so a picture's own size is clamped to 0..255: a
  // 300-pixel-wide picture records 255.
  auto byte = [](int n) { return static_cast<std::uint8_t>(std::clamp(n, 0, 255)); };
  m_reglas.PonerTamanoIcono(ancho != 0 ? ancho : byte(m_icono1.GetWidth()),
                            alto != 0 ? alto : byte(m_icono1.GetHeight()));
  // Update after Refresh paints the new icon at once rather than at the next idle paint.
  Refresh();
  Update();
  return true;
}

void CBotonBmp::CambiarEstado(bool plano) {
  m_reglas.PonerPlano(plano);
  Refresh();
}

void CBotonBmp::PonerAlineacion(int alineacion) {
  m_reglas.PonerAlineacion(alineacion);
  Refresh();
}

void CBotonBmp::PonerMostrarTexto(bool mostrar) {
  m_reglas.PonerMostrarTexto(mostrar);
  Refresh();
}

void CBotonBmp::PonerDibujarBorde(bool dibujar) {
  m_reglas.PonerDibujarBorde(dibujar);
  Refresh();
}

void CBotonBmp::PonerFocoPlano(bool foco) {
  m_reglas.PonerFocoPlano(foco);
  Refresh();
}

// Passing false lets several colour changes be made with a single repaint at the end.
void CBotonBmp::Repintar(bool repintar) {
  if (repintar) Refresh();
}

void CBotonBmp::PonerColorFondoFuera(const wxColour& color, bool repintar) {
  m_colorFondoFuera = color;
  Repintar(repintar);
}

void CBotonBmp::PonerColoresSistema(bool repintar) {
  // With every override reset, the four colour getters fall back to the system colours.
  m_colorFondoFuera.reset();
  m_colorTextoFuera.reset();
  m_colorFondoDentro.reset();
  m_colorTextoDentro.reset();
  Repintar(repintar);
}

wxColour CBotonBmp::DameColorFondoFuera() const {
  // The fallback is read on each call, so an unset colour follows a change of the system theme.
  return m_colorFondoFuera.value_or(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

wxColour CBotonBmp::DameColorTextoFuera() const {
  return m_colorTextoFuera.value_or(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
}

wxColour CBotonBmp::DameColorFondoDentro() const {
  return m_colorFondoDentro.value_or(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

wxColour CBotonBmp::DameColorTextoDentro() const {
  return m_colorTextoDentro.value_or(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
}

void CBotonBmp::AlMoverRaton(bool dentro, bool botonIzquierdo) {
  // Repaints only when the rules say the mouse change altered the face.
  if (m_reglas.MoverRaton(dentro, botonIzquierdo)) Refresh();
}

void CBotonBmp::AlPerderFoco() {
  if (m_reglas.PerderFoco()) Refresh();
}

void CBotonBmp::AlPerderCaptura() {
  if (m_reglas.PerderCaptura()) Refresh();
}

wxSize CBotonBmp::DoGetBestSize() const {
  // Mnemonics are removed before measuring, so "&Aceptar" is measured as "Aceptar".
  const wxString texto = m_reglas.MostrarTexto() ? wxControl::RemoveMnemonics(GetLabel()) : wxString();
  wxSize tam = texto.empty() ? wxSize(0, 0) : GetTextExtent(texto);
  // The icon's size comes from the rules, as set by CargarImagen, and counts only when an icon is
  // loaded.
  const int anchoIcono = m_icono1.IsOk() ? m_reglas.AnchoIcono() : 0;
  const int altoIcono = m_icono1.IsOk() ? m_reglas.AltoIcono() : 0;
  // Alignment 1 stacks icon and text: the width is the larger one and the heights add. Otherwise
  // they sit side by side with a 6-pixel gap when both exist. Text 40x14 with a 16x16 icon gives
  // 62x16, then 78x26 with the margin.
  if (m_reglas.Alineacion() == 1)
    tam = wxSize(std::max(tam.x, anchoIcono), tam.y + altoIcono);
  else
    tam = wxSize(tam.x + anchoIcono + (anchoIcono > 0 && tam.x > 0 ? 6 : 0), std::max(tam.y, altoIcono));
  return tam + wxSize(16, 10);
}

void CBotonBmp::Dibujar(wxDC& dc, SRectBoton item, SEstadoItem estado, const SColoresSistema& sistema) {
  const wxString etiqueta = GetLabel();
  // The rules are told whether an icon is loaded and whether there is a label, so they can lay out
  // only what exists.
  const SCaraBotonBmp cara = m_reglas.Cara(item, estado, m_icono1.IsOk(), !etiqueta.empty());
  const bool dentro = cara.colores == EColoresBoton::Dentro;

  // The black frame is drawn around the whole item; the interior and its border come after it.
  if (cara.marcoNegro) {
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(item.x, item.y, item.ancho, item.alto);
  }
  RellenarRect(dc, cara.interior, dentro ? DameColorFondoDentro() : DameColorFondoFuera());
  DibujarBordeBoton(dc, cara.interior, cara.borde, sistema);

  if (cara.conIcono) {
    // Picture 1 is the first icon; any other value picks the second, which equals the first when
    // no second was loaded.
    const wxBitmap& icono = cara.icono == 1 ? m_icono1 : m_icono2;
    // A disabled face shows the greyed conversion of the picture.
    const wxBitmap dibujo = cara.desactivado ? icono.ConvertToDisabled() : icono;
    dc.DrawBitmap(dibujo, cara.rectIcono.x, cara.rectIcono.y, true);
  }
  if (cara.conTexto) {
    DibujarTextoBoton(dc, etiqueta, cara.areaTexto, dentro ? DameColorTextoDentro() : DameColorTextoFuera(),
                      cara.desactivado, sistema);
  }
  if (cara.conFoco) {
    // A dotted rectangle in the system text colour marks the focus.
    dc.SetPen(wxPen(ColorWx(sistema.texto), 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(cara.rectFoco.x, cara.rectFoco.y, cara.rectFoco.ancho, cara.rectFoco.alto);
  }
}

}  // namespace marco
