/*
 * Lays out a zoomable form page and decides how its boxes take the keyboard and the mouse. Free
 * functions compute the usable width, the view size, the scroll steps and the field font. They
 * also keep the scroll offset across a zoom, set where to scroll so a box shows, and pick which
 * boxes a repaint must redraw. CProg32ViewReglas keeps three box indexes: m_nCampoActivo, the box
 * with an edit; m_nCampoRaton, the box under the pointer and the start of the next activation; and
 * m_nCampoCerradoPulsado, the closed box clicked last. A changed value is committed by saving the
 * edit, forgetting any requested box, checking the field and then going to the box the check asked
 * for, with m_bEditTomado stopping a second commit.
 */
#include "framework/Prog32ViewReglas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/Campo.h"
#include "framework/EditEx.h"
#include "framework/TextosVentana.h"
#include "platform/Numeros.h"

namespace marco {

namespace {

// A size counts only when both sides are positive; callers fall back to kTamanoPaginaDefecto
// otherwise, so a missing picture never yields a zero divisor.
bool TieneTamano(plataforma::CTamano t) { return t.cx > 0 && t.cy > 0; }

// A double cut toward zero into an int, never past the int's range (an absurd zoom or size gives a bound).
int Truncar(double valor) {
  // NaN and infinities give 0, because converting them to int is undefined.
  if (!std::isfinite(valor)) return 0;
  if (valor >= 2147483647.0) return 2147483647;
  if (valor <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(valor);
}

// A null field is not editable, and any nonzero SoloLectur closes the box.
bool EsEditable(const CCampo* campo) { return campo != nullptr && campo->SoloLectur == 0; }

}  // namespace

// The scroll bar is subtracted only when its width is positive, and the result is never below 1.
// For example, 800 with a bar of 17 gives 783, and 10 with a bar of 20 gives 1.
int AnchoUtil(int anchoPantalla, int anchoBarraVertical) {
  const int ancho = anchoPantalla - (anchoBarraVertical > 0 ? anchoBarraVertical : 0);
  return ancho > 0 ? ancho : 1;
}

std::string TituloVentanaPagina(std::string_view tituloPagina, bool modificada) {
  std::string titulo(tituloPagina);
  if (modificada) titulo += " *";
  return titulo;
}

// The lower bound is min(kAnchoUtilMinimo, tope), so it never exceeds the upper bound and
// std::clamp keeps its precondition even on a screen narrower than the minimum.
int AnchoUtilVentana(int anchoVentana, int anchoBarraVertical, int anchoPantalla) {
  const int tope = AnchoUtil(anchoPantalla, anchoBarraVertical);
  const int ancho = AnchoUtil(anchoVentana, anchoBarraVertical);
  return std::clamp(ancho, std::min(kAnchoUtilMinimo, tope), tope);
}

// The font grows with the usable width relative to 1024 pixels and with the zoom, then with the
// page's height/width ratio times kFactorFuente. At a width of 1024 and zoom 1 the factor is 1, so
// the height is altoBase times the ratio alone.
SFuenteCampos CalcularFuenteCampos(int anchoUtil, plataforma::CTamano imagen, double zoom, double altoBase,
                                   double anchoBase) {
  const plataforma::CTamano pagina = TieneTamano(imagen) ? imagen : kTamanoPaginaDefecto;
  const double proporcion = static_cast<double>(pagina.cy) / pagina.cx * kFactorFuente;
  const double factor = anchoUtil / 1024.0 * zoom;
  return SFuenteCampos{Truncar(altoBase * factor * proporcion), Truncar(anchoBase * factor * proporcion)};
}

// For a 800x1000 page, a width of 1000 and zoom 1.5, the view is 1500 by 1000*1000/800*1.5 = 1875.
// The page step is then 300x375 and the line step 75x93.
SGeometriaPagina CalcularGeometria(int anchoUtil, plataforma::CTamano imagen, double zoom) {
  SGeometriaPagina g;
  // Without a picture the page keeps its default extent, so nothing is divided by a zero width.
  g.pagina = TieneTamano(imagen) ? imagen : kTamanoPaginaDefecto;
  // Converts field units, kUnidadesAnchoCampos across the page, into pixels at this width and
  // zoom.
  g.escalaCampos = anchoUtil * zoom / kUnidadesAnchoCampos;
  g.vista.cx = Truncar(std::floor(anchoUtil * zoom));
  g.vista.cy = Truncar(std::floor(static_cast<double>(g.pagina.cy) * anchoUtil / g.pagina.cx * zoom));
  // The page step is a fifth of the view and the line step a twentieth, both by integer division.
  g.pasoPagina = {g.vista.cx / 5, g.vista.cy / 5};
  g.pasoLinea = {g.vista.cx / 20, g.vista.cy / 20};
  g.fuente = CalcularFuenteCampos(anchoUtil, g.pagina, zoom);
  return g;
}

plataforma::CPunto DesplazamientoTrasZoom(plataforma::CPunto anterior, plataforma::CTamano vistaAnterior,
                                          plataforma::CTamano vistaNueva, double zoomNuevo) {
  // Zooms are compared with a tolerance because they are doubles. Returning to the minimum zoom
  // puts the view back at the origin.
  if (std::fabs(zoomNuevo - kZoomMinimo) < 1e-9) return {0, 0};
  return DesplazamientoTrasEscala(anterior, vistaAnterior, vistaNueva);
}

plataforma::CPunto DesplazamientoTrasEscala(plataforma::CPunto anterior, plataforma::CTamano vistaAnterior,
                                            plataforma::CTamano vistaNueva) {
  // Each axis keeps the same fraction of the view at its top-left: x 300 in a view 1000 wide
  // becomes 450 in a view 1500 wide. An empty old view gives 0.
  const auto llevar = [](int posicion, int antes, int despues) {
    if (antes <= 0) return 0;
    return Truncar(static_cast<double>(posicion) * despues / antes);
  };
  return {llevar(anterior.x, vistaAnterior.cx, vistaNueva.cx), llevar(anterior.y, vistaAnterior.cy, vistaNueva.cy)};
}

plataforma::CRectangulo LlevarSobreCampo(const plataforma::CRectangulo& r, const plataforma::CRectangulo& desde,
                                         const plataforma::CRectangulo& hasta) {
  // Maps r from desde's frame into hasta's, scaling each axis on its own and rounding to the
  // nearest pixel. A degenerate desde returns r unchanged. With desde (0,0,100,50) and hasta
  // (10,20,210,120) both scales are 2, so a left of 25 becomes 60.
  if (desde.Ancho() <= 0 || desde.Alto() <= 0) return r;
  const double ex = static_cast<double>(hasta.Ancho()) / desde.Ancho();
  const double ey = static_cast<double>(hasta.Alto()) / desde.Alto();
  const auto x = [&](int v) { return hasta.left + static_cast<int>(std::lround((v - desde.left) * ex)); };
  const auto y = [&](int v) { return hasta.top + static_cast<int>(std::lround((v - desde.top) * ey)); };
  return {x(r.left), y(r.top), x(r.right), y(r.bottom)};
}

int DesplazamientoEnPagina(int posicion, int ventana, int pagina) {
  // When the window is larger than the page, the upper bound is 0 and the offset is forced to 0.
  return std::clamp(posicion, 0, std::max(0, pagina - ventana));
}

int DesplazamientoParaVer(int actual, int inicio, int fin, int ventana, int pagina) {
  // The smallest move first brings the end into view, and then the start wins if both cannot fit.
  // With actual 0, a box from 900 to 950 and a window of 500, n becomes 450, which already shows
  // the start.
  int n = actual;
  if (fin > n + ventana) n = fin - ventana;
  if (inicio < n) n = inicio;
  return DesplazamientoEnPagina(n, ventana, pagina);
}

int DesplazamientoAlAbrir(int inicioPrimerCampo, int margen, int ventana, int pagina) {
  // A first box in the top third of the window needs no scroll. For example, with a window of 600
  // a box at 150 is within 200. Otherwise the box lands margen below the top edge, and a negative
  // margin counts as 0.
  if (inicioPrimerCampo <= ventana / 3) return 0;
  return DesplazamientoEnPagina(inicioPrimerCampo - std::max(0, margen), ventana, pagina);
}

double ZoomAcercado(double zoom) {
  // Zoom steps through three levels. Zooming in at the maximum, or from any value not among the
  // three, leaves the zoom unchanged.
  if (std::fabs(zoom - kZoomMinimo) < 1e-9) return kZoomMedio;
  if (std::fabs(zoom - kZoomMedio) < 1e-9) return kZoomMaximo;
  return zoom;
}

double ZoomAlejado(double zoom) {
  if (std::fabs(zoom - kZoomMaximo) < 1e-9) return kZoomMedio;
  if (std::fabs(zoom - kZoomMedio) < 1e-9) return kZoomMinimo;
  return zoom;
}

// Two decimal places.
std::string TextoZoom(double zoom) { return plataforma::FormateaFijo(zoom, 2); }

plataforma::CRectangulo RectanguloCampoEnVentana(const CCampo& campo, plataforma::CPunto desplazamiento) {
  // Coor_1..Coor_4 are used as left, top, right and bottom; the scroll offset moves them into
  // window coordinates.
  return {campo.Coor_1 - desplazamiento.x, campo.Coor_2 - desplazamiento.y, campo.Coor_3 - desplazamiento.x,
          campo.Coor_4 - desplazamiento.y};
}

plataforma::CRectangulo RectanguloEditCampo(const CCampo& campo, plataforma::CPunto desplazamiento) {
  plataforma::CRectangulo r = RectanguloCampoEnVentana(campo, desplazamiento);
  // The edit sits inside the box's frame: 4 pixels in on the left and 2 on the other sides.
  r.left += 4;
  r.top += 2;
  r.right -= 2;
  r.bottom -= 2;
  return r;
}

SAspectoCampo AspectoCampo(const CCampo& campo, bool activo) {
  SAspectoCampo a;
  a.texto = campo.Texto;
  a.soloLectura = campo.SoloLectur;
  a.pintarEn = campo.PintarEn;
  a.activo = activo;
  a.rect = {campo.Coor_1, campo.Coor_2, campo.Coor_3, campo.Coor_4};
  // Marks a snapshot taken from a real box; CamposCambiados treats any entry without this mark as
  // changed.
  a.conocido = true;
  return a;
}

std::optional<std::vector<int>> CamposCambiados(const std::vector<SAspectoCampo>& mostrado,
                                                const std::vector<SAspectoCampo>& ahora) {
  // A different count means boxes were added or removed, so an index-by-index comparison would be
  // meaningless and the caller gets nullopt. For shown [A,B,C] against now [A,B',C], the result is
  // {1}.
  if (mostrado.size() != ahora.size()) return std::nullopt;
  std::vector<int> cambiados;
  for (std::size_t i = 0; i < ahora.size(); ++i) {
    if (!mostrado[i].conocido || !(mostrado[i] == ahora[i])) cambiados.push_back(static_cast<int>(i));
  }
  return cambiados;
}

plataforma::CRectangulo ZonaDibujoCampo(const CCampo& campo, plataforma::CPunto desplazamiento) {
  plataforma::CRectangulo r = RectanguloCampoEnVentana(campo, desplazamiento);
  // Grown by one pixel on each side so that the frame drawn around the box is included.
  return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
}

namespace {

// The area two rectangles share (0 when they do not meet).
long long AreaComun(const plataforma::CRectangulo& a, const plataforma::CRectangulo& b) {
  const int ancho = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int alto = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  // The product is taken in long long so that large rectangles do not overflow int.
  return ancho > 0 && alto > 0 ? static_cast<long long>(ancho) * alto : 0;
}

}  // namespace

bool CampoEnZona(const CCampo& campo, plataforma::CPunto desplazamiento, const ZonaPintado* zona) {
  // A null zone means the whole window is repainted, so every box counts.
  if (zona == nullptr) return true;
  const plataforma::CRectangulo r = ZonaDibujoCampo(campo, desplazamiento);
  return std::any_of(zona->begin(), zona->end(), [&](const plataforma::CRectangulo& z) { return AreaComun(r, z) > 0; });
}

bool CampoEnteroEnZona(const CCampo& campo, plataforma::CPunto desplazamiento, const ZonaPintado* zona) {
  // True when the box's overlaps with the zone's rectangles add up to at least the area of its
  // frame; a null zone counts as everything.
  if (zona == nullptr) return true;
  const plataforma::CRectangulo r = ZonaDibujoCampo(campo, desplazamiento);
  long long cubierta = 0;
  for (const plataforma::CRectangulo& z : *zona) cubierta += AreaComun(r, z);
  return cubierta >= static_cast<long long>(r.Ancho()) * r.Alto();
}

bool DentroDe(const plataforma::CRectangulo& r, const plataforma::CRectangulo& visible) {
  // Edges are inclusive: a box touching the visible border still counts as inside.
  return r.left >= visible.left && r.top >= visible.top && r.right <= visible.right && r.bottom <= visible.bottom;
}

std::string TextoCampoCerrado(const CCampo& campo, std::string_view motivo) {
  std::string porque(motivo);
  // A reason given by the caller wins. Otherwise SoloLecturInicial picks between a box the program
  // fills itself and a box closed by other data.
  if (porque.empty()) {
    porque = TextoFijo1252(campo.SoloLecturInicial != 0
                               ? "No admite datos: la rellena el programa."
                               : "No admite datos: la cierran otros datos de la declaraci\xF3n.");
  }
  return campo.TextoDibuj.empty() ? porque : campo.TextoDibuj + " - " + porque;
}

std::string TextoCampoActivo(const CCampo& campo, std::string_view ayuda) {
  // The description and the help are joined with " - ", and either one stands alone when the other
  // is empty.
  if (ayuda.empty()) return campo.TextoDibuj;
  return campo.TextoDibuj.empty() ? std::string(ayuda) : campo.TextoDibuj + " - " + std::string(ayuda);
}

// ---- the rules ----

void CProg32ViewReglas::RearmarAviso() { RearmarAvisoDesborde(); }

void CProg32ViewReglas::RefrescarControles() {
  // Redraws every box's text, since a committed value can change other boxes through the page's
  // rules.
  for (int i = 0, n = NumeroCampos(); i < n; ++i) DibujarTextoCampo(i);
}

int CProg32ViewReglas::NumeroCampoActivo() {
  const CCampo* campo = m_nCampoActivo >= 0 ? DameCampo(m_nCampoActivo) : nullptr;
  // 0 when no box is active or its index has no field.
  return campo != nullptr ? campo->IndNumero : 0;
}

int CProg32ViewReglas::BuscarCampo(plataforma::CPunto punto) {
  // Returns the first box in index order that contains the point, with right and bottom exclusive;
  // -1 when none does.
  for (int i = 0, n = NumeroCampos(); i < n; ++i) {
    const CCampo* c = DameCampo(i);
    // A box the screen does not show is not under the pointer.
    if (c != nullptr && c->PintarEn != kPintarNoEnPantalla && punto.x >= c->Coor_1 && punto.x < c->Coor_3 && punto.y >= c->Coor_2 && punto.y < c->Coor_4) {
      return i;
    }
  }
  return -1;
}

int CProg32ViewReglas::SiguienteCampoEditable(int indice, int direccion) {
  const int n = NumeroCampos();
  if (n <= 0) return -1;
  const int paso = direccion == 1 ? 1 : -1;
  // Normalises any index, negative included, into [0,n): -1 with n 5 gives 4. The loop then checks
  // each other box once and the start box last. Any direction other than 1 steps backward.
  int i = ((indice % n) + n) % n;
  for (int k = 0; k < n; ++k) {
    i = (i + paso + n) % n;
    if (EsEditable(DameCampo(i))) return i;
  }
  return -1;
}

int CProg32ViewReglas::SiguienteCampoDibujado(int indice, int direccion) {
  const int n = NumeroCampos();
  if (n <= 0) return -1;
  std::vector<int> orden;
  orden.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    if (DameCampo(i) != nullptr) orden.push_back(i);
  }
  // Orders boxes by top and then by left. The sort is stable, so boxes at the same position keep
  // their index order.
  std::stable_sort(orden.begin(), orden.end(), [this](int a, int b) {
    const CCampo& x = *DameCampo(a);
    const CCampo& y = *DameCampo(b);
    return x.Coor_2 != y.Coor_2 ? x.Coor_2 < y.Coor_2 : x.Coor_1 < y.Coor_1;
  });
  const auto donde = std::find(orden.begin(), orden.end(), ((indice % n) + n) % n);
  // A start index with no field is not in the order, so stepping falls back to plain index order.
  if (donde == orden.end()) return SiguienteCampoEditable(indice, direccion);
  const int m = static_cast<int>(orden.size());
  const int paso = direccion == 1 ? 1 : -1;
  int k = static_cast<int>(donde - orden.begin());
  for (int j = 0; j < m; ++j) {
    k = (k + paso + m) % m;
    if (EsEditable(DameCampo(orden[static_cast<std::size_t>(k)]))) return orden[static_cast<std::size_t>(k)];
  }
  return -1;
}

bool CProg32ViewReglas::AlMoverRaton(plataforma::CPunto punto) {
  const int nuevo = BuscarCampo(punto);
  // Returns true only when the pointer crossed into a different box. The active box keeps its
  // highlighted frame in both branches.
  if (nuevo == m_nCampoRaton) return false;
  const int anterior = m_nCampoRaton;
  m_nCampoRaton = nuevo;
  // The old index is checked against the count, since boxes may have gone since it was stored.
  if (anterior >= 0 && anterior != m_nCampoActivo && anterior < NumeroCampos()) DibujarMarcoCampo(kMarcoNormal, anterior);
  if (nuevo >= 0 && nuevo != m_nCampoActivo) {
    // Only an editable box lights up under the pointer.
    DibujarMarcoCampo(EsEditable(DameCampo(nuevo)) ? kMarcoResaltado : kMarcoNormal, nuevo);
  }
  return true;
}

int CProg32ViewReglas::SoltarCampoActivo() {
  if (!HayEditActivo()) return 1;
  // Returns 1 with no edit at all. When a page rule took the value (m_bEditTomado), it is not
  // saved again.
  if (EditModificado() && !m_bEditTomado) {
    GuardarEditActivo();
    RearmarAviso();
    OlvidarCasillaPedida();
    const int comprobado = ComprobarCampo(NumeroCampoActivo());
    // Runs before the result is looked at, so a box that the check asked for is focused even when
    // the value is refused.
    EnfocarCasillaPedida();
    // A refused value returns 0 with the edit and the active box still in place.
    if (comprobado != 1) return 0;
    MarcarDocumentoModificado();
    RefrescarControles();
  }
  // The index is saved before the state is reset, so the box can be redrawn once its edit is gone.
  const int viejo = m_nCampoActivo;
  m_nCampoActivo = -1;
  m_bEditTomado = false;
  DestruirEdit();
  if (viejo >= 0 && viejo < NumeroCampos()) {
    // The frame is redrawn normal and then simple, and the text is redrawn, since no edit covers
    // the box any more.
    DibujarMarcoCampo(kMarcoNormal, viejo);
    DibujarMarcoCampo(kMarcoSimple, viejo);
    DibujarTextoCampo(viejo);
  }
  return 1;
}

int CProg32ViewReglas::ActivarCampo() {
  const int n = NumeroCampos();
  int inicio = m_nCampoRaton;
  // With no valid box under the pointer and an edit open, nothing changes. With no edit, the
  // search starts at box 0.
  if (inicio < 0 || inicio >= n) {
    if (HayEditActivo()) return 0;
    inicio = 0;
  }
  if (SoltarCampoActivo() == 0) return 0;
  if (n <= 0) return 0;
  // inicio-1 makes SiguienteCampoEditable check inicio itself first and then go forward
  // cyclically.
  const int elegido = SiguienteCampoEditable(inicio - 1, 1);
  if (elegido < 0) return 0;
  m_nCampoActivo = elegido;
  m_bEditTomado = false;
  m_nCampoCerradoPulsado = -1;
  CrearControlCampo(elegido);
  DibujarMarcoCampo(kMarcoResaltado, elegido);
  const CCampo* campo = DameCampo(elegido);
  // A Z box whose validation starts with "Z5" and that holds exactly two characters gets its caret
  // at the end. rfind(..., 0) == 0 is a prefix test.
  if (campo != nullptr && campo->Letra() == 'Z' && campo->StrValidac.rfind("Z5", 0) == 0 && campo->Texto.size() == 2) {
    CaretAlFinal();
  }
  HacerVisible(elegido);
  return 1;
}

int CProg32ViewReglas::PulsarCampo(int indice) {
  const CCampo* campo = indice >= 0 ? DameCampo(indice) : nullptr;
  m_nCampoRaton = campo != nullptr ? indice : -1;
  if (campo == nullptr) {
    // Outside the boxes: the box active keeps the keys, and none takes them after a click on a closed box.
    if (m_nCampoCerradoPulsado >= 0) return 0;
    return ActivarCampo();
  }
  if (EsEditable(campo)) return ActivarCampo();
  // A box that takes no input: the keys go to no box, never to the next one that takes input.
  if (SoltarCampoActivo() == 0) return 0;
  // Remembered so that SaltarCampo continues from this box and a click outside the boxes activates
  // nothing.
  m_nCampoCerradoPulsado = indice;
  TextoBarraEstado(TextoCampoCerrado(*campo, MotivoCampoCerrado(campo->IndNumero)));
  CampoCerradoPulsado(campo->IndNumero);
  return 0;
}

void CProg32ViewReglas::SaltarCampo(int direccion) {
  // Without an active box, from the closed box clicked last (Tab goes on to the next box after it).
  const int desde = m_nCampoActivo >= 0 ? m_nCampoActivo : m_nCampoCerradoPulsado >= 0 ? m_nCampoCerradoPulsado : 0;
  const int destino = CampoTrasTabulador(desde, direccion);
  if (destino < 0) return;
  if (destino == m_nCampoActivo) {
    // The only editable box: its value is checked where it is.
    if (HayEditActivo() && EditModificado() && !m_bEditTomado) {
      GuardarEditActivo();
      RearmarAviso();
      OlvidarCasillaPedida();
      ComprobarCampo(NumeroCampoActivo());
      MarcarDocumentoModificado();
      EnfocarCasillaPedida();
    }
    return;
  }
  // The value is committed first: the page's rules may open boxes (the amounts of a row whose kind was just given)
  // or close them, and Tab goes to the next box open after them. A check that refuses the value keeps the box.
  if (SoltarCampoActivo() == 0) return;
  // The target is looked up again after the commit, because the rules may have opened or closed
  // boxes.
  const int tras = CampoTrasTabulador(desde, direccion);
  const int raton = m_nCampoRaton;
  // ActivarCampo starts from m_nCampoRaton, so the target is put there for the call and the
  // pointer's box is restored afterwards.
  m_nCampoRaton = tras >= 0 ? tras : destino;
  ActivarCampo();
  m_nCampoRaton = raton;
}

int CProg32ViewReglas::ComprobarEditModificado() {
  // Returns 0 when there is nothing to check, and otherwise the check's result.
  if (!HayEditActivo() || !EditModificado() || m_bEditTomado) return 0;
  GuardarEditActivo();
  RearmarAviso();
  OlvidarCasillaPedida();
  const int resultado = ComprobarCampo(NumeroCampoActivo());
  // Clearing the modified flag keeps SoltarCampoActivo from checking the same value again when the
  // box is left.
  LimpiarEditModificado();
  MarcarDocumentoModificado();
  EnfocarCasillaPedida();
  return resultado;
}

void CProg32ViewReglas::EnfocarCasillaPedida() {
  const int numero = TomarCasillaPedida();
  // Requested box numbers are 1-based; a value of 0 or less means no box was asked for.
  if (numero <= 0) return;
  // What the active box showed was the rule's to take (its row deleted with it, rows moved up under it): it is not
  // committed again as the keyboard leaves the box, over the row that stands there now, whatever the box's edit
  // says of itself afterwards; the box asked for is activated afresh, with what it holds now.
  if (HayEditActivo()) m_bEditTomado = true;
  IrACampo(numero - 1);
}

void CProg32ViewReglas::IrACampo(int indice) {
  // A box the page does not have is nowhere to go.
  if (indice < 0 || indice >= NumeroCampos() || DameCampo(indice) == nullptr) return;
  // Going to a box cancels the closed-box click state, so Tab and clicks work from the new box.
  m_nCampoCerradoPulsado = -1;
  m_nCampoRaton = indice;
  HacerVisible(indice);
  AlMostrarCampo();
  ActivarMasTarde(indice);
}

void CProg32ViewReglas::EnfocarCampoInicial() {
  if (HayEditActivo()) {
    // CampoAEnfocar gives a 1-based box number, and below 1 the focus stays where it is.
    const int n = CampoAEnfocar();
    if (n >= 1) IrACampo(n - 1);
    return;
  }
  IrACampo(0);
}

int CProg32ViewReglas::MostrarTextoEstado(wxWindow* /*edit*/, int flag) {
  // Only flag 0 updates the status bar.
  if (flag != 0 || !HayEditActivo()) return 0;
  const CCampo* campo = DameCampo(m_nCampoActivo);
  TextoBarraEstado(campo != nullptr ? TextoCampoActivo(*campo, AyudaEditActivo()) : std::string());
  return 1;
}

int CProg32ViewReglas::DespacharAvisoCampo(std::uint32_t palabra, wxWindow* control) {
  if (control == nullptr) return 0;
  // The high 16 bits carry the event code and the low 16 bits the box number: 0x00030007 is code 3
  // for box 7.
  const int codigo = static_cast<int>(palabra >> 16);
  const int numero = static_cast<int>(palabra & 0xFFFF);
  int resultado = 0;
  // The events whose page operations may ask for a box (EnfocarCasillaPedida, below) start with nothing asked.
  if (codigo == kAvisoCampoBorrado || codigo == kAvisoValorFijado || codigo == kAvisoValorCambiado) {
    OlvidarCasillaPedida();
  }
  switch (codigo) {
    case kAvisoFocoGanado:
      MostrarTextoEstado(control, 0);
      // Focus and update events return at once and skip the requested-box and refresh steps below.
      return CampoRecibeFoco(numero);
    case kAvisoFocoPerdido:
      return CampoPierdeFoco(numero);
    case kAvisoTextoCambiara:
      return CampoActualizandose(numero);
    case kAvisoCampoBorrado:
      resultado = CampoBorrado(numero);
      break;
    case kAvisoValorFijado:
      resultado = Recalcular(numero);
      break;
    case kAvisoValorCambiado:
      resultado = AplicarDependencias(numero);
      break;
    case kAvisoTeclaRehusada:
      // The reason alone, in place of the box's description: it answers the key, and both would not fit the bar
      // (the description of a key box says to type it, which the reason then refuses).
      if (HayEditActivo() && DameCampo(m_nCampoActivo) != nullptr) {
        if (const std::string motivo = MotivoRehusoEditActivo(); !motivo.empty()) TextoBarraEstado(motivo);
      }
      return 0;
    default:
      return 0;
  }
  EnfocarCasillaPedida();
  // The value views are refreshed only when the page operation reports 1.
  if (resultado == 1) ActualizarVistasValores();
  return resultado;
}

}  // namespace marco
