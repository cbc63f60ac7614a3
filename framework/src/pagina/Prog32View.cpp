#include "framework/Prog32View.h"

#include <dlfcn.h>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/docmdi.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/statusbr.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "framework/Campo.h"
#include "framework/ComandosDocumento.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditEx.h"
#include "framework/EditExVentana.h"
#include "framework/FabricaEdit.h"
#include "framework/BaseDatos.h"
#include "framework/Pista.h"
#include "framework/TextosVentana.h"
#include "platform/Texto.h"

namespace marco {

wxIMPLEMENT_DYNAMIC_CLASS(CProg32View, wxView);

namespace {

// Around the page, where the window is wider or taller than it.
constexpr plataforma::CColor kColorFueraDePagina = plataforma::Rgb(192, 192, 192);

}  // namespace

// The toolkit finds the size of a font made by a height in pixels trying sizes from 10 points by halves and
// doublings, text measured at each (its glyphs loaded for each size, some nine sizes: several milliseconds a page
// opened); here the size is estimated from the height at 10 points and moved a point at a time, text measured at
// three or four sizes.
wxFont FuenteCamposDeAltura(int alto) {
  wxFont fuente(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial");
  wxScreenDC dc;
  const auto altoDe = [&](int puntos) {
    fuente.SetPointSize(puntos);
    dc.SetFont(fuente);
    return dc.GetCharHeight();
  };
  const int alto10 = altoDe(10);
  int puntos = alto10 > 0 ? std::max(1, 10 * alto / alto10) : 1;
  if (altoDe(puntos) <= alto) {
    while (altoDe(puntos + 1) <= alto) ++puntos;
  } else {
    do {
      --puntos;
    } while (puntos >= 1 && altoDe(puntos) > alto);
  }
  // Not even one point fits: as the toolkit makes it.
  if (puntos < 1) {
    return wxFont(wxSize(0, alto), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial");
  }
  fuente.SetPointSize(puntos);
  return fuente;
}

// The frame of a page view whose document has no document manager (the document's frames of the framework need
// one): commands go to the view (and from it to the document), and closing the frame closes the view.
class CMarcoPagina : public wxFrame {
 public:
  CMarcoPagina(wxWindow* padre, wxView* vista, const wxSize& tamano)
      : wxFrame(padre, wxID_ANY, wxString(), wxDefaultPosition, tamano, wxDEFAULT_FRAME_STYLE | wxCLIP_CHILDREN),
        m_pVista(vista) {
    Bind(wxEVT_CLOSE_WINDOW, &CMarcoPagina::AlCerrar, this);
  }
  // The view is going away by itself.
  void Soltar() { m_pVista = nullptr; }

 protected:
  bool TryBefore(wxEvent& evento) override {
    if (m_pVista != nullptr && evento.IsCommandEvent() && m_pVista->ProcessEventLocally(evento)) return true;
    return wxFrame::TryBefore(evento);
  }

 private:
  void AlCerrar(wxCloseEvent& evento) {
    if (m_pVista != nullptr) {
      if (!m_pVista->Close(false) && evento.CanVeto()) {
        evento.Veto();
        return;
      }
      wxView* vista = m_pVista;
      m_pVista = nullptr;
      delete vista;
    }
    Destroy();
  }

  wxView* m_pVista;
};

// The window the page is drawn in. It forwards everything to its view, which it lets go of when the view goes
// first (the window itself goes at the next idle time).
class CLienzoPagina : public wxScrolledCanvas {
 public:
  // Made as large as its frame's area: at the toolkit's default size its scroll bars would be laid out, before the
  // frame first sizes it, in less room than they take (negative sizes, which the toolkit reports on the error
  // output).
  CLienzoPagina(wxWindow* padre, CProg32View* vista)
      : wxScrolledCanvas(padre, wxID_ANY, wxDefaultPosition, padre->GetClientSize(),
                         wxHSCROLL | wxVSCROLL | wxCLIP_CHILDREN | wxCLIP_SIBLINGS | wxWANTS_CHARS),
        m_pVista(vista) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(1, 1);
    Bind(wxEVT_PAINT, &CLienzoPagina::AlPintar, this);
    Bind(wxEVT_MOTION, &CLienzoPagina::AlMover, this);
    Bind(wxEVT_LEFT_DOWN, &CLienzoPagina::AlPulsar, this);
    // The second click of a quick pair comes as a double click alone: it is a click all the same.
    Bind(wxEVT_LEFT_DCLICK, &CLienzoPagina::AlPulsar, this);
    Bind(wxEVT_CHAR, &CLienzoPagina::AlCaracter, this);
    Bind(wxEVT_KEY_DOWN, &CLienzoPagina::AlTecla, this);
    Bind(wxEVT_SET_FOCUS, &CLienzoPagina::AlFoco, this);
    Bind(wxEVT_CONTEXT_MENU, &CLienzoPagina::AlMenuContextual, this);
    Bind(wxEVT_MOUSEWHEEL, &CLienzoPagina::AlRueda, this);
    Bind(EVT_AVISO_CAMPO, &CLienzoPagina::AlAviso, this);
    Bind(wxEVT_SIZE, &CLienzoPagina::AlCambiarTamano, this);
  }

  void Soltar() { m_pVista = nullptr; }

  // Values changed: the page (`entera`), or the parts of it already marked to draw again (the boxes that changed),
  // is drawn again as soon as the event that changed them is over, not at the toolkit's next frame (up to a frame
  // later). Several changes in one event are drawn once.
  void RepintarPronto(bool entera) {
    if (entera) {
      Refresh();
      m_bAsentarPendiente = true;
    }
    if (m_bRepintePendiente) return;
    m_bRepintePendiente = true;
    CallAfter([this] {
      m_bRepintePendiente = false;
      if (!IsShownOnScreen()) return;
      // Giving the windows their room lays out the whole main window again: only for a whole page drawn anew (a page
      // just shown may have windows the toolkit has not given room yet), never for a few boxes whose values changed.
      if (m_bAsentarPendiente) AsentarTamanos();
      m_bAsentarPendiente = false;
      Update();
    });
  }

  // A paint forced at once draws the whole main window as it stands, and the toolkit gives its windows their room
  // only at its next frame: what changed since (the tabs of the pages of a declaration just opened) would be drawn
  // with no room given yet, and the toolkit warns of a tab drawn with negative dimensions. The room is given first,
  // as that frame does; reached through the toolkit's library, loaded.
  void AsentarTamanos() {
#ifdef __WXGTK3__
    using FComprobar = void (*)(GtkWidget*);
    static const auto comprobar = reinterpret_cast<FComprobar>(dlsym(RTLD_DEFAULT, "gtk_container_check_resize"));
    wxWindow* marco = wxGetTopLevelParent(this);
    if (comprobar != nullptr && marco != nullptr && marco->GetHandle() != nullptr) comprobar(marco->GetHandle());
#endif
  }

  // The view brings its active box into sight itself (HacerVisible), in page units. The toolkit's own scrolling to a
  // child that takes the focus would act on the edit's place of the moment, before the view has set it, and leave
  // the page scrolled sideways.
  bool ShouldScrollToChildOnFocus(wxWindow*) override { return false; }

  // A page shown before its window had its size was scrolled for a small window: once the window has its size,
  // the page scrolls back as far as the active box allows (its head is not left above the window).
  // Scrolling the page moves its windows (the box's edit, the buttons) by the same amount and draws the page again.
  // The toolkit's own scroll of a window's contents also lays out the windows already hidden (an edit released a
  // moment before, which goes at the next idle time), and complains on the error output for each one.
  void ScrollWindow(int dx, int dy, const wxRect* /*zona*/) override {
    for (wxWindow* hijo : GetChildren()) {
      if (!hijo->IsTopLevel()) hijo->Move(hijo->GetPosition() + wxPoint(dx, dy));
    }
    Refresh();
  }

  void AlCambiarTamano(wxSizeEvent& evento) {
    evento.Skip();
    CallAfter([this] {
      if (m_pVista != nullptr) m_pVista->AjustarTrasTamano();
    });
  }

  // Activates a box after the event being handled is over; a key that reaches the page first finds it active
  // (ActivarPendiente), so that the keys a person types on at once after a page opens start from that box.
  void ActivarMasTarde(int indice) {
    m_nActivarPendiente = indice;
    CallAfter([this] { ActivarPendiente(); });
  }

  // The activation waiting, if any: a box of ActivarMasTarde, or the page's first box when it took the focus
  // without an active edit.
  void ActivarPendiente() {
    const int pendiente = m_nActivarPendiente;
    m_nActivarPendiente = kSinActivar;
    if (m_pVista == nullptr || pendiente == kSinActivar) return;
    if (pendiente >= 0) {
      m_pVista->PonerCampoRaton(pendiente);
      m_pVista->ActivarCampo();
      // A box that takes no input (a result) hands the focus on to the next one that does; the box asked for
      // stays in sight.
      if (m_pVista != nullptr && m_pVista->DameCampoActivo() != pendiente) m_pVista->HacerVisible(pendiente);
    } else {
      // (None after a click on a box that takes no input: the keys go to no box.)
      if (m_pVista->DameEditActivo() != nullptr || m_pVista->DameCampoCerradoPulsado() >= 0) return;
      if (m_pVista->NumeroCampos() > 0) m_pVista->ActivarCampo();
    }
    // A page without a box to type in: the status bar no longer speaks of the box of another page.
    if (m_pVista != nullptr && m_pVista->DameEditActivo() == nullptr) m_pVista->TextoBarraEstado(std::string());
  }

 private:
  void AlPintar(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (m_pVista == nullptr) return;
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    if (cr == nullptr) return;
    const wxSize tam = GetClientSize();
    plataforma::CLienzo lienzo(cr, tam.x, tam.y);
    // The part of the window to draw again: the boxes outside it are left as the screen shows them. The drawing's
    // own clip gives its rectangles (the toolkit's update region is only their bounding box, which two boxes far
    // apart make most of the page); the update region when the clip is no list of rectangles.
    ZonaPintado zona;
    if (cairo_rectangle_list_t* lista = cairo_copy_clip_rectangle_list(cr); lista != nullptr) {
      if (lista->status == CAIRO_STATUS_SUCCESS) {
        for (int i = 0; i < lista->num_rectangles; ++i) {
          const cairo_rectangle_t& z = lista->rectangles[i];
          zona.push_back({static_cast<int>(std::floor(z.x)), static_cast<int>(std::floor(z.y)),
                          static_cast<int>(std::ceil(z.x + z.width)), static_cast<int>(std::ceil(z.y + z.height))});
        }
      }
      cairo_rectangle_list_destroy(lista);
    }
    if (zona.empty()) {
      for (wxRegionIterator r(GetUpdateRegion()); r; ++r) {
        const wxRect z = r.GetRect();
        zona.push_back({z.GetLeft(), z.GetTop(), z.GetRight() + 1, z.GetBottom() + 1});
      }
    }
    const bool entera = zona.empty() || std::any_of(zona.begin(), zona.end(), [&](const plataforma::CRectangulo& z) {
                          return z.left <= 0 && z.top <= 0 && z.right >= tam.x && z.bottom >= tam.y;
                        });
    m_pVista->Pintar(lienzo, m_pVista->Desplazamiento(), entera ? nullptr : &zona);
  }

  void AlMover(wxMouseEvent& evento) {
    evento.Skip();
    if (m_pVista == nullptr) return;
    m_pVista->AlMoverRatonVentana({evento.GetX(), evento.GetY()});
    const int raton = m_pVista->DameCampoRaton();
    const CCampo* campo = raton >= 0 ? m_pVista->DameCampo(raton) : nullptr;
    SetCursor(campo != nullptr ? wxCursor(wxCURSOR_IBEAM) : wxNullCursor);
    const wxString texto = campo != nullptr ? Texto1252AWx(campo->TextoDibuj) : wxString();
    if (GetToolTipText() != texto) {
      if (texto.empty()) UnsetToolTip(); else SetToolTip(texto);
    }
  }

  void AlPulsar(wxMouseEvent& evento) {
    if (m_pVista == nullptr) return;
    if (FindFocus() != this && m_pVista->DameEditActivo() == nullptr) m_bSinActivarAlEnfocar = true;
    m_pVista->AlPulsarRaton({evento.GetX(), evento.GetY()});
    // No box active (a click on one that takes no input): the page holds the keys, and gives them to no box.
    if (m_pVista != nullptr && m_pVista->DameEditActivo() == nullptr) SetFocus();
  }

  void AlCaracter(wxKeyEvent& evento) {
    ActivarPendiente();
    // Control and a letter comes as the letter's control character (Ctrl+I as a Tab, Ctrl+M as an Enter): it is a
    // command of the menus, never a page key, or the page would take Ctrl+I for a Tab and the menu would not see it.
    const bool controlLetra = evento.ControlDown() && m_teclaAbajo >= 'A' && m_teclaAbajo <= 'Z';
    if (m_pVista != nullptr && !controlLetra &&
        m_pVista->AlTeclaPagina(evento.GetKeyCode(), evento.ShiftDown(), evento.ControlDown())) {
      return;
    }
    // A character with no box to take it (after a click on one that takes none) goes nowhere, and is heard so.
    if (m_pVista != nullptr && m_pVista->DameEditActivo() == nullptr && m_pVista->DameCampoCerradoPulsado() >= 0 &&
        !evento.ControlDown() && !evento.AltDown() && evento.GetUnicodeKey() >= 0x20) {
      Pitido();
      return;
    }
    evento.Skip();
  }

  void AlTecla(wxKeyEvent& evento) {
    ActivarPendiente();
    const int tecla = evento.GetKeyCode();
    m_teclaAbajo = tecla;
    // Tab and Enter come as characters; the rest of the page keys as key-downs.
    if (tecla == WXK_TAB || tecla == WXK_RETURN || tecla == WXK_NUMPAD_ENTER || m_pVista == nullptr ||
        !m_pVista->AlTeclaPagina(tecla, evento.ShiftDown(), evento.ControlDown())) {
      evento.Skip();
    }
  }

  // The page taking the focus without an active edit activates a box (a click does that itself); with one, the
  // focus goes on to it (a page brought forward hands the focus to its window, whatever box is active in it).
  void AlFoco(wxFocusEvent& evento) {
    evento.Skip();
    if (m_bSinActivarAlEnfocar) {
      m_bSinActivarAlEnfocar = false;
      return;
    }
    // The page holds the keys for no box since a click on one that takes none: it activates none by itself (the
    // window coming forward again after a message), until the person moves on.
    if (m_pVista != nullptr && m_pVista->DameEditActivo() == nullptr && m_pVista->DameCampoCerradoPulsado() >= 0) {
      return;
    }
    if (m_pVista != nullptr && m_pVista->DameEditActivo() != nullptr) {
      CallAfter([this] {
        CEditEx* edit = m_pVista != nullptr ? m_pVista->DameEditActivo() : nullptr;
        wxWindow* ventana = edit != nullptr ? edit->DameVentana() : nullptr;
        if (ventana != nullptr && FindFocus() == this) ventana->SetFocus();
      });
      return;
    }
    if (m_pVista != nullptr && m_pVista->DameEditActivo() == nullptr && m_nActivarPendiente == kSinActivar) {
      m_nActivarPendiente = kActivarPrimera;
      CallAfter([this] { ActivarPendiente(); });
      return;
    }
    // With a box active the keys are the box's: the focus goes on to its edit (the frame coming forward hands it
    // to the page, which would take the typed characters for nobody).
    if (m_pVista != nullptr && m_pVista->DameEditActivo() != nullptr) {
      CallAfter([this] {
        if (m_pVista == nullptr || FindFocus() != this) return;
        CEditEx* edit = m_pVista->DameEditActivo();
        if (edit != nullptr && edit->DameVentana() != nullptr) edit->DameVentana()->SetFocus();
      });
    }
  }

  void AlMenuContextual(wxContextMenuEvent& evento) {
    wxPoint punto = evento.GetPosition();
    punto = punto == wxDefaultPosition ? wxPoint(5, 5) : ScreenToClient(punto);
    wxMenu menu;
    for (const SOpcionMenuEdit& opcion : MenuContextualPagina()) {
      if (opcion.id == 0) {
        menu.AppendSeparator();
      } else {
        menu.Append(ComandoAWx(opcion.id), TextoFijoWx(opcion.texto));
      }
    }
    AnadirPersonasAlMenu(menu);
    PopupMenu(&menu, punto);
  }

  void AlRueda(wxMouseEvent& evento) {
    if (m_pVista == nullptr || evento.GetWheelRotation() == 0) return;
    const int paso = std::max(1, m_pVista->Geometria().pasoLinea.cy / 2);
    const wxPoint inicio = GetViewStart();
    Scroll(inicio.x, DesplazamientoEnPagina(inicio.y - (evento.GetWheelRotation() > 0 ? paso : -paso),
                                            GetClientSize().y, m_pVista->Geometria().vista.cy));
    m_pVista->AlMostrarCampo();
  }

  void AlAviso(wxCommandEvent& evento) {
    if (m_pVista == nullptr) {
      evento.Skip();
      return;
    }
    const auto palabra = (static_cast<std::uint32_t>(evento.GetInt() & 0xFFFF) << 16) |
                         static_cast<std::uint32_t>(evento.GetId() & 0xFFFF);
    auto* control = dynamic_cast<wxWindow*>(evento.GetEventObject());
    const int despachado = m_pVista->DespacharAvisoCampo(palabra, control);
    // The captions' changed mark follows what the box event changed (the page may have gone meanwhile).
    if (m_pVista != nullptr && m_pVista->DameDocumento() != nullptr) m_pVista->DameDocumento()->ActualizarMarcaCambios();
    if (despachado != 1) evento.Skip();
  }

  CProg32View* m_pVista;
  bool m_bSinActivarAlEnfocar = false;
  // The activation waiting: a box index, kActivarPrimera, or kSinActivar.
  static constexpr int kSinActivar = -2;
  static constexpr int kActivarPrimera = -1;
  int m_nActivarPendiente = kSinActivar;
  bool m_bRepintePendiente = false;
  bool m_bAsentarPendiente = true;
  // The key of the last key-down: the character event that follows it tells a Tab from Control and I only by it.
  int m_teclaAbajo = 0;
};

CProg32View::CProg32View() {
  Bind(wxEVT_MENU, &CProg32View::AlMenu, this);
  Bind(wxEVT_UPDATE_UI, &CProg32View::AlActualizarMenu, this);
}

CProg32View::~CProg32View() {
  m_pEdit.reset();
  if (m_pLienzo != nullptr) m_pLienzo->Soltar();
  // A frame of the framework goes with the view by itself; the view's own frame is destroyed here.
  if (auto* marco = dynamic_cast<CMarcoPagina*>(GetFrame())) {
    marco->Soltar();
    marco->Destroy();
  }
}

CProg32Doc* CProg32View::DameDocumento() const { return dynamic_cast<CProg32Doc*>(GetDocument()); }

wxWindow* CProg32View::DameVentana() const { return m_pLienzo; }

wxWindow* CProg32View::VentanaCampoActivo() const {
  return m_pEdit != nullptr ? m_pEdit->DameVentana() : nullptr;
}

bool CProg32View::OnCreate(wxDocument* documento, long /*banderas*/) {
  wxWindow* principal = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
  const wxSize tamano(800, 600);
  wxFrame* marco = nullptr;
  if (auto* mdi = dynamic_cast<wxDocMDIParentFrame*>(principal)) {
    marco = new wxDocMDIChildFrame(documento, this, mdi, wxID_ANY, wxString(), wxDefaultPosition, tamano,
                                   wxDEFAULT_FRAME_STYLE | wxCLIP_CHILDREN);
  } else if (documento != nullptr && documento->GetDocumentManager() != nullptr) {
    marco = new wxDocChildFrame(documento, this, dynamic_cast<wxFrame*>(principal), wxID_ANY, wxString(),
                                wxDefaultPosition, tamano, wxDEFAULT_FRAME_STYLE | wxCLIP_CHILDREN);
  } else {
    marco = new CMarcoPagina(principal, this, tamano);
  }
  SetFrame(marco);
  m_pLienzo = new CLienzoPagina(marco, this);
  if (PrepararPagina() == 0 || DevuelveUnoVista() == 0 || PrepararCampos() == 0) {
    // The caller deletes the view, and the frame goes with it.
    m_pLienzo->Soltar();
    m_pLienzo = nullptr;
    return false;
  }
  marco->Show(true);
  // A page of the main window comes in front at once, not when the toolkit is next idle: until then it is not on the
  // screen, and a key that reaches it (the release of the Enter that opened it) would go to a window the toolkit
  // has not made yet (it says so on the error output, and the key is lost).
  if (auto* pagina = dynamic_cast<wxMDIChildFrame*>(marco)) pagina->Activate();
  // The page was laid out for the size its window was made at, before the main window gave it its room (the
  // toolkit does that at its next frame, and would draw the page at the old width first, then again at the new one
  // a frame later: the page jumped sideways once). The room is given now, and the page laid out for it, before
  // anything is drawn. (Given first, before the page's layout, the page opened scrolled past where its opening rule
  // puts it.)
  m_pLienzo->AsentarTamanos();
  OnChangeFilename();
  AjustarTrasTamano();
  m_pLienzo->SetFocus();
  // A page whose top holds no box opens at its first box, not at a blank.
  if (const int apertura = DesplazamientoApertura(); apertura > 0) m_pLienzo->Scroll(0, apertura);
  EnfocarCampoInicial();
  return true;
}

void CProg32View::OnChangeFilename() {
  auto* marco = dynamic_cast<wxTopLevelWindow*>(GetFrame());
  if (marco == nullptr) return;
  const CProg32Doc* doc = DameDocumento();
  const wxString titulo =
      Texto1252AWx(TituloVentanaPagina(m_pagina.titulo, doc != nullptr && doc->CambiosPorGuardar()));
  if (marco->GetTitle() != titulo) marco->SetTitle(titulo);
}

plataforma::CPunto CProg32View::Desplazamiento() const {
  if (m_pLienzo == nullptr) return {};
  const wxPoint inicio = m_pLienzo->GetViewStart();
  return {inicio.x, inicio.y};
}

void CProg32View::ReconstruirFuente() {
  m_geometria.fuente = CalcularFuenteCampos(m_nAnchoUtil, m_geometria.pagina, DameDocumento() != nullptr
                                                                                   ? DameDocumento()->DameZoom()
                                                                                   : 1.0);
  const int alto = std::max(1, std::abs(m_geometria.fuente.alto));
  m_bReconstruirFuente = false;
  // A font of the height it has already is kept: finding the size for a height measures text (FuenteCamposDeAltura).
  if (m_fuente.IsOk() && alto == m_nAltoFuente) return;
  m_fuente = FuenteCamposDeAltura(alto);
  m_nAltoFuente = alto;
  if (m_pLienzo != nullptr) m_pLienzo->SetFont(m_fuente);
}

void CProg32View::AjustarDesplazamiento(plataforma::CPunto posicion) {
  if (m_pLienzo == nullptr) return;
  m_pLienzo->SetVirtualSize(m_geometria.vista.cx, m_geometria.vista.cy);
  m_pLienzo->Scroll(posicion.x, posicion.y);
}

int CProg32View::AnchoUtilVentanaActual() const {
  const int pantalla = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
  int barra = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_pLienzo);
  if (m_pLienzo == nullptr) return AnchoUtil(pantalla, barra);
  // The scroll bar the window shows now, when the platform's metric says less.
  barra = std::max(barra, m_pLienzo->GetSize().x - m_pLienzo->GetClientSize().x);
  return AnchoUtilVentana(m_pLienzo->GetSize().x, barra, pantalla);
}

int CProg32View::PrepararPagina() {
  m_nAnchoUtil = AnchoUtilVentanaActual();
  CProg32Doc* doc = DameDocumento();
  const double zoom = doc != nullptr ? doc->DameZoom() : 1.0;
  const int idPagina = DameNumeroPagina();
  PaginaInfo info;
  // A view of no page (a negative id) has no catalogue entry to read.
  if (doc != nullptr && idPagina >= 0 && doc->LeerPagina(idPagina, info) == 1) {
    m_pagina = info;
    if (m_imagen.Cargar(info.imagen) == 0) CDlgMensaje().MostrarMensaje("WIN025", IconoExclamacion, info.imagen);
  }
  m_geometria = CalcularGeometria(m_nAnchoUtil, m_imagen.DameTamano(), zoom);
  AjustarDesplazamiento({0, 0});
  ReconstruirFuente();
  return 1;
}

void CProg32View::Pintar(plataforma::CLienzo& lienzo, plataforma::CPunto d, const ZonaPintado* zona) {
  if (m_bReconstruirFuente) ReconstruirFuente();
  m_bZonaPintado = zona != nullptr;
  if (zona != nullptr) m_zonaPintado = *zona;
  lienzo.RellenarRectangulo({0, 0, lienzo.AnchoDispositivo(), lienzo.AltoDispositivo()}, kColorFueraDePagina);
  lienzo.RellenarRectangulo({-d.x, -d.y, m_geometria.vista.cx - d.x, m_geometria.vista.cy - d.y}, plataforma::kBlanco);
  lienzo.PonModoMapeo(plataforma::ModoMapeo::Anisotropico);
  lienzo.PonExtensionVentana(m_geometria.pagina);
  lienzo.PonExtensionVista(m_geometria.vista);
  if (!m_imagen.EstaVacio()) {
    lienzo.Guardar();
    lienzo.PonOrigenVista({-d.x, -d.y});
    // The frames and labels of the boxes filled on paper alone belong to the printed sheet, not to the screen.
    m_imagen.Dibujar(lienzo, {0, 0, m_geometria.pagina.cx, m_geometria.pagina.cy}, 0,
                     plataforma::EDestinoDibujo::Pantalla);
    lienzo.Restaurar();
  }
  // The box font in the page's units.
  plataforma::CFuente fuente;
  fuente.nombre = "Arial";
  fuente.peso = 700;
  fuente.alto = m_geometria.vista.cy > 0
                    ? static_cast<int>(std::lround(static_cast<double>(m_geometria.fuente.alto) * m_geometria.pagina.cy /
                                                   m_geometria.vista.cy))
                    : 0;
  lienzo.PonFuente(fuente);
  lienzo.PonModoFondo(plataforma::ModoFondo::Transparente);
  DibujarCampos(lienzo, d.x, d.y);
  AnotarMostrado(d, zona);
  m_bZonaPintado = false;
  // The box under the pointer keeps its highlight.
  const int raton = DameCampoRaton();
  if (raton >= 0 && raton != DameCampoActivo()) {
    if (const CCampo* campo = DameCampo(raton); campo != nullptr && campo->SoloLectur == 0) {
      campo->DibujarMarco(kMarcoResaltado, lienzo, d.x, d.y);
    }
  }
}

void CProg32View::OnDraw(wxDC* dc) {
  if (dc == nullptr) return;
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(*dc));
  auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
  if (cr == nullptr) return;
  const wxSize tam = dc->GetSize();
  plataforma::CLienzo lienzo(cr, tam.x, tam.y);
  Pintar(lienzo, Desplazamiento());
}

void CProg32View::OnUpdate(wxView* /*emisor*/, wxObject* pista) {
  switch (CodigoPista(pista)) {
    case kPistaValores:
      RefrescarControles();
      OnChangeFilename();
      break;
    case kPistaZoom:
      CambioZoom();
      break;
    case kPistaSujeto:
      ConfirmarCampoActivo();
      MostrarTextoEstado(nullptr, 1);
      break;
    case kPistaSinAccion:
      break;
    default:
      if (m_pLienzo != nullptr) m_pLienzo->Refresh();
      break;
  }
}

void CProg32View::AnotarMostrado(plataforma::CPunto d, const ZonaPintado* zona) {
  const int n = NumeroCampos();
  if (m_mostrado.size() != static_cast<std::size_t>(n)) m_mostrado.assign(static_cast<std::size_t>(n), {});
  const int activo = DameCampoActivo();
  for (int i = 0; i < n; ++i) {
    const CCampo* campo = DameCampo(i);
    SAspectoCampo& mostrado = m_mostrado[static_cast<std::size_t>(i)];
    if (campo == nullptr) {
      mostrado.conocido = false;
      continue;
    }
    if (!CampoEnZona(*campo, d, zona)) continue;
    // A box drawn only in part shows partly what it showed before: not known.
    if (CampoEnteroEnZona(*campo, d, zona)) {
      mostrado = AspectoCampo(*campo, i == activo);
    } else {
      mostrado.conocido = false;
    }
  }
}

void CProg32View::RefrescarControles() {
  if (m_pLienzo == nullptr) return;
  // Each box's text rebuilt as the page's drawing would, then compared with what the screen shows: only the boxes
  // that differ are drawn again.
  const int n = NumeroCampos();
  const int activo = DameCampoActivo();
  std::vector<SAspectoCampo> ahora;
  ahora.reserve(static_cast<std::size_t>(std::max(0, n)));
  for (int i = 0; i < n; ++i) {
    CCampo* campo = DameCampo(i);
    if (campo == nullptr) {
      ahora.emplace_back();
      continue;
    }
    campo->ActualizarTexto();
    ahora.push_back(AspectoCampo(*campo, i == activo));
  }
  const std::optional<std::vector<int>> cambiados = CamposCambiados(m_mostrado, ahora);
  if (!cambiados) {
    m_pLienzo->RepintarPronto(true);
    return;
  }
  if (cambiados->empty()) return;
  const plataforma::CPunto d = Desplazamiento();
  for (const int i : *cambiados) {
    const CCampo* campo = DameCampo(i);
    const SAspectoCampo& antes = m_mostrado[static_cast<std::size_t>(i)];
    if (campo == nullptr) {
      m_pLienzo->RepintarPronto(true);
      return;
    }
    const plataforma::CRectangulo r = ZonaDibujoCampo(*campo, d);
    m_pLienzo->RefreshRect(wxRect(r.left, r.top, r.Ancho(), r.Alto()), false);
    // A box that moved leaves its old place to draw again too.
    if (antes.conocido && !(antes.rect == ahora[static_cast<std::size_t>(i)].rect)) {
      m_pLienzo->RefreshRect(wxRect(antes.rect.left - d.x - 1, antes.rect.top - d.y - 1, antes.rect.Ancho() + 2,
                                    antes.rect.Alto() + 2),
                             false);
    }
  }
  m_pLienzo->RepintarPronto(false);
}

void CProg32View::CambioZoom() {
  CProg32Doc* doc = DameDocumento();
  const double zoom = doc != nullptr ? doc->DameZoom() : 1.0;
  Redistribuir(true);
  PonerZoomTexto(TextoZoom(zoom));
}

void CProg32View::Redistribuir(bool trasZoom) {
  CProg32Doc* doc = DameDocumento();
  const double zoom = doc != nullptr ? doc->DameZoom() : 1.0;
  const plataforma::CTamano antes = m_geometria.vista;
  const plataforma::CPunto desplazamiento = Desplazamiento();
  const SSobreCaja sobreCaja = TomarSobreCaja();
  m_geometria = CalcularGeometria(m_nAnchoUtil, m_imagen.DameTamano(), zoom);
  ReconstruirFuente();
  RecargarCoordenadas(m_geometria.escalaCampos);
  AjustarDesplazamiento(trasZoom ? DesplazamientoTrasZoom(desplazamiento, antes, m_geometria.vista, zoom)
                                 : DesplazamientoTrasEscala(desplazamiento, antes, m_geometria.vista));
  if (m_pEdit != nullptr && m_pEdit->DameVentana() != nullptr) m_pEdit->DameVentana()->SetFont(m_fuente);
  DevolverSobreCaja(sobreCaja);
  AlMostrarCampo();
  if (m_pLienzo != nullptr) m_pLienzo->Refresh();
}

CProg32View::SSobreCaja CProg32View::TomarSobreCaja() {
  SSobreCaja s;
  wxWindow* edit = m_pEdit != nullptr ? m_pEdit->DameVentana() : nullptr;
  const CCampo* campo = edit != nullptr ? DameCampo(DameCampoActivo()) : nullptr;
  if (campo == nullptr || m_pLienzo == nullptr) return s;
  // The edit's area as its own window places it (the page under it may have moved without it), as wide as the
  // box's edit: the buttons the edit put over its box lie in it.
  const wxPoint p = edit->GetPosition();
  const plataforma::CRectangulo area = RectanguloEditCampo(*campo, {});
  s.area = {p.x, p.y, p.x + area.Ancho(), p.y + area.Alto()};
  for (wxWindow* hijo : m_pLienzo->GetChildren()) {
    if (hijo->IsTopLevel() || !hijo->IsShown()) continue;
    const wxRect r = hijo->GetRect();
    const plataforma::CRectangulo rr{r.GetLeft(), r.GetTop(), r.GetLeft() + r.GetWidth(), r.GetTop() + r.GetHeight()};
    if (hijo == edit || DentroDe(rr, s.area)) s.ventanas.emplace_back(hijo, rr);
  }
  return s;
}

void CProg32View::DevolverSobreCaja(const SSobreCaja& s) {
  const CCampo* campo = m_pEdit != nullptr && m_pEdit->DameVentana() != nullptr ? DameCampo(DameCampoActivo()) : nullptr;
  if (campo == nullptr || s.ventanas.empty()) return;
  const plataforma::CRectangulo area = RectanguloEditCampo(*campo, Desplazamiento());
  for (const auto& [ventana, r] : s.ventanas) {
    const plataforma::CRectangulo n = LlevarSobreCampo(r, s.area, area);
    ventana->SetSize(n.left, n.top, std::max(1, n.Ancho()), std::max(1, n.Alto()));
  }
  HacerVisible(DameCampoActivo());
}

bool CProg32View::Acercar() {
  CProg32Doc* doc = DameDocumento();
  if (doc == nullptr) return false;
  doc->ConfirmarCampoActivo();
  const double zoom = doc->DameZoom();
  const double nuevo = ZoomAcercado(zoom);
  if (nuevo == zoom) return false;
  doc->PonerZoom(nuevo);
  PonerZoomTexto(TextoZoom(nuevo));
  doc->ActualizarVistas(kPistaZoom);
  return true;
}

bool CProg32View::Alejar() {
  CProg32Doc* doc = DameDocumento();
  if (doc == nullptr) return false;
  doc->ConfirmarCampoActivo();
  const double zoom = doc->DameZoom();
  const double nuevo = ZoomAlejado(zoom);
  if (nuevo == zoom) return false;
  doc->PonerZoom(nuevo);
  PonerZoomTexto(TextoZoom(nuevo));
  doc->ActualizarVistas(kPistaZoom);
  return true;
}

void CProg32View::PresentacionBorrador() {
  CProg32Doc* doc = DameDocumento();
  if (doc == nullptr) return;
  if (m_bBorradorPendiente) {
    m_bReconstruirFuente = true;
    doc->Imprimir();
    m_bBorradorPendiente = false;
  } else {
    doc->PresentarBorrador();
  }
}

bool CProg32View::EjecutarComandoVista(int comando) {
  switch (comando) {
    case kComandoCopiar:
      if (m_pEdit != nullptr) m_pEdit->Copiar();
      return true;
    case kComandoCortar:
      if (m_pEdit != nullptr) {
        m_pEdit->Cortar();
        m_pEdit->PonerModificado(true);
      }
      return true;
    case kComandoPegar:
      if (m_pEdit != nullptr) {
        m_pEdit->Pegar();
        m_pEdit->PonerModificado(true);
      }
      return true;
    case kComandoDeshacer:
      if (m_pEdit != nullptr) {
        m_pEdit->Deshacer();
        m_pEdit->PonerModificado(true);
      }
      return true;
    case kComandoZoomAcercar:
      Acercar();
      return true;
    case kComandoZoomAlejar:
      Alejar();
      return true;
    case kComandoCalculadora:
      if (m_pEdit != nullptr) {
        m_pEdit->Calculadora();
      } else if (ServiciosComandos().calculadora) {
        ServiciosComandos().calculadora(m_pLienzo);
      }
      return true;
    case kComandoImprimir:
    case kComandoImprimirDirecto:
      PresentacionBorrador();
      return true;
    default:
      return false;
  }
}

bool CProg32View::ActualizarComandoVista(int comando, bool& habilitado) {
  const CProg32Doc* doc = DameDocumento();
  const double zoom = doc != nullptr ? doc->DameZoom() : 1.0;
  switch (comando) {
    case kComandoCopiar:
    case kComandoCortar:
      habilitado = m_pEdit != nullptr && m_pEdit->HaySeleccion();
      return true;
    case kComandoPegar:
      habilitado = m_pEdit != nullptr && !m_pEdit->EsSoloLectura() && !m_pEdit->Superficie().Portapapeles().empty();
      return true;
    case kComandoDeshacer:
      habilitado = m_pEdit != nullptr && m_pEdit->PuedeDeshacer();
      return true;
    case kComandoZoomAcercar:
      habilitado = PuedeAcercar(zoom);
      return true;
    case kComandoZoomAlejar:
      habilitado = PuedeAlejar(zoom);
      return true;
    case kComandoCalculadora:
    case kComandoImprimir:
    case kComandoImprimirDirecto:
      habilitado = true;
      return true;
    default:
      return false;
  }
}

void CProg32View::AlMenu(wxCommandEvent& evento) {
  if (!EjecutarComandoVista(ComandoDeWx(evento.GetId()))) evento.Skip();
}

void CProg32View::AlActualizarMenu(wxUpdateUIEvent& evento) {
  bool habilitado = false;
  if (ActualizarComandoVista(ComandoDeWx(evento.GetId()), habilitado)) {
    evento.Enable(habilitado);
  } else {
    evento.Skip();
  }
}

bool CProg32View::AlTeclaPagina(int teclaWx, bool mayusculas, bool control) {
  switch (teclaWx) {
    case WXK_TAB:
      SaltarCampo(mayusculas ? 0 : 1);
      return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_DOWN:
      SaltarCampo(1);
      return true;
    case WXK_UP:
      SaltarCampo(0);
      return true;
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
      if (m_pLienzo != nullptr) {
        const plataforma::CPunto d = Desplazamiento();
        const int paso = m_geometria.pasoPagina.cy * (teclaWx == WXK_PAGEUP ? -1 : 1);
        m_pLienzo->Scroll(d.x, DesplazamientoEnPagina(d.y + paso, m_pLienzo->GetClientSize().y, m_geometria.vista.cy));
        AlMostrarCampo();
      }
      return true;
    case WXK_HOME:
    case WXK_END:
      if (!control) return false;
      if (m_pLienzo != nullptr) {
        m_pLienzo->Scroll(0, teclaWx == WXK_HOME ? 0
                                                 : DesplazamientoEnPagina(m_geometria.vista.cy,
                                                                          m_pLienzo->GetClientSize().y,
                                                                          m_geometria.vista.cy));
        AlMostrarCampo();
      }
      return true;
    case WXK_INSERT:
      return true;
    default:
      return false;
  }
}

void CProg32View::AlPulsarRaton(plataforma::CPunto enVentana) {
  const plataforma::CPunto d = Desplazamiento();
  PulsarCampo(BuscarCampo({enVentana.x + d.x, enVentana.y + d.y}));
}

void CProg32View::AlMoverRatonVentana(plataforma::CPunto enVentana) {
  const plataforma::CPunto d = Desplazamiento();
  AlMoverRaton({enVentana.x + d.x, enVentana.y + d.y});
}

// ---- the window side ----

bool CProg32View::HayEditActivo() const { return m_pEdit != nullptr && DameCampoActivo() >= 0; }

bool CProg32View::EditModificado() const { return m_pEdit != nullptr && m_pEdit->EstaModificado(); }

void CProg32View::LimpiarEditModificado() {
  if (m_pEdit != nullptr) m_pEdit->PonerModificado(false);
}

void CProg32View::GuardarEditActivo() {
  if (m_pEdit != nullptr) m_pEdit->IntercambiarDatos(1);
}

void CProg32View::CrearControlCampo(int indice) {
  m_pEdit.reset();
  CCampo* campo = DameCampo(indice);
  if (campo == nullptr) return;
  m_pEdit = FabricaEdit().Crear(*campo, DameBaseDatosLocal());
  if (m_pEdit == nullptr || m_pLienzo == nullptr) return;
  const plataforma::CPunto d = Desplazamiento();
  // Without a window the edit is active all the same.
  if (m_pEdit->CrearEnVista(m_pLienzo, d.x, d.y, &m_fuente) == 1 && m_pEdit->DameVentana() != nullptr) {
    m_pEdit->DameVentana()->SetFocus();
  }
}

void CProg32View::DestruirEdit() { m_pEdit.reset(); }

void CProg32View::DibujarMarcoCampo(int /*estado*/, int indice) {
  const CCampo* campo = DameCampo(indice);
  if (campo == nullptr || m_pLienzo == nullptr) return;
  const plataforma::CRectangulo r = RectanguloCampoEnVentana(*campo, Desplazamiento());
  m_pLienzo->RefreshRect(wxRect(r.left - 1, r.top - 1, r.Ancho() + 2, r.Alto() + 2), false);
}

void CProg32View::DibujarTextoCampo(int indice) { DibujarMarcoCampo(kMarcoNormal, indice); }

void CProg32View::HacerVisible(int indice) {
  const CCampo* campo = DameCampo(indice);
  if (campo == nullptr || m_pLienzo == nullptr) return;
  const plataforma::CPunto d = Desplazamiento();
  const wxSize cliente = m_pLienzo->GetClientSize();
  const plataforma::CPunto n{
      DesplazamientoParaVer(d.x, campo->Coor_1, campo->Coor_3, cliente.x, m_geometria.vista.cx),
      DesplazamientoParaVer(d.y, campo->Coor_2, campo->Coor_4, cliente.y, m_geometria.vista.cy)};
  if (n != d) {
    m_pLienzo->Scroll(n.x, n.y);
    m_pLienzo->Refresh();
  }
  // The active edit stays over its box whatever the window did with its children.
  if (m_pEdit != nullptr && m_pEdit->DameVentana() != nullptr && m_pEdit->DameCampo() != nullptr) {
    const plataforma::CRectangulo r = RectanguloEditCampo(*m_pEdit->DameCampo(), Desplazamiento());
    // An edit that gave up part of its box (to the detail button at its right) keeps its narrower width.
    const int ancho = std::min(m_pEdit->DameVentana()->GetSize().x, r.Ancho());
    m_pEdit->DameVentana()->SetSize(r.left, r.top, ancho, r.Alto());
  }
}

void CProg32View::AjustarTrasTamano() {
  if (m_pLienzo == nullptr) return;
  const SSobreCaja sobreCaja = TomarSobreCaja();
  // A new width: the page is laid out for it.
  if (const int ancho = AnchoUtilVentanaActual(); ancho != m_nAnchoUtil) {
    m_nAnchoUtil = ancho;
    Redistribuir(false);
  }
  const plataforma::CPunto d = Desplazamiento();
  const wxSize cliente = m_pLienzo->GetClientSize();
  const CCampo* campo = DameCampo(DameCampoActivo());
  // The least scroll either way that shows the active box (none without one), and never past the page's end; a
  // page whose top holds no box is not brought back above its first box unless a person scrolled it there.
  const int necesarioX = campo != nullptr ? std::max(0, campo->Coor_3 - cliente.x) : 0;
  const int necesarioY = std::max(campo != nullptr ? std::max(0, campo->Coor_4 - cliente.y) : 0,
                                  DesplazamientoApertura());
  const plataforma::CPunto n{DesplazamientoEnPagina(std::min(d.x, necesarioX), cliente.x, m_geometria.vista.cx),
                             DesplazamientoEnPagina(std::min(d.y, necesarioY), cliente.y, m_geometria.vista.cy)};
  if (n != d) {
    m_pLienzo->Scroll(n.x, n.y);
    m_pLienzo->Refresh();
  }
  // The window's new size may have moved the page under the windows over the active box (a scroll the window
  // gave up by itself): they are put back over it.
  if (campo != nullptr) DevolverSobreCaja(sobreCaja);
}

int CProg32View::DesplazamientoApertura() {
  if (m_pLienzo == nullptr) return 0;
  const CCampo* primero = nullptr;
  for (int i = 0; i < NumeroCampos(); ++i) {
    const CCampo* c = DameCampo(i);
    if (c == nullptr || c->Coor_4 <= c->Coor_2) continue;
    if (primero == nullptr || c->Coor_2 < primero->Coor_2) primero = c;
  }
  if (primero == nullptr) return 0;
  // Room above the box for its section's heading: twice the box's height.
  return DesplazamientoAlAbrir(primero->Coor_2, 2 * (primero->Coor_4 - primero->Coor_2), m_pLienzo->GetClientSize().y,
                               m_geometria.vista.cy);
}

void CProg32View::ActivarMasTarde(int indice) {
  if (m_pLienzo != nullptr) m_pLienzo->ActivarMasTarde(indice);
}

void CProg32View::CaretAlFinal() {
  if (m_pEdit == nullptr) return;
  const int largo = m_pEdit->LongitudTexto();
  m_pEdit->Superficie().PonerSeleccion(largo, largo);
}

void CProg32View::MarcarDocumentoModificado() {
  if (CProg32Doc* doc = DameDocumento()) doc->Modify(true);
}

void CProg32View::ActualizarVistasValores() {
  if (CProg32Doc* doc = DameDocumento()) doc->ActualizarVistas(kPistaValores);
}

std::string CProg32View::AyudaEditActivo() const { return m_pEdit != nullptr ? m_pEdit->AyudaTeclas() : std::string(); }

std::string CProg32View::MotivoRehusoEditActivo() const {
  return m_pEdit != nullptr ? m_pEdit->MotivoTeclaRehusada() : std::string();
}

void CProg32View::TextoBarraEstado(const std::string& texto1252) {
  auto* principal = wxTheApp != nullptr ? dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow()) : nullptr;
  wxStatusBar* barra = principal != nullptr ? principal->GetStatusBar() : nullptr;
  if (barra != nullptr) barra->SetStatusText(Texto1252AWx(texto1252), 0);
}

}  // namespace marco
