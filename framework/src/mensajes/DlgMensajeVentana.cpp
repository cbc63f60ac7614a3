#include "framework/DlgMensajeVentana.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <dlfcn.h>

#include <algorithm>
#include <vector>

#include "framework/BotonBmp.h"
#include "framework/TextosVentana.h"
#include "platform/Texto.h"

namespace marco {

namespace {

wxString TextoWx(const std::string& cp1252) { return wxString::FromUTF8(plataforma::Cp1252AUtf8(cp1252)); }

wxArtID ArteDeIcono(int icono) {
  switch (icono) {
    case IconoMano: return wxART_ERROR;
    case IconoPregunta: return wxART_QUESTION;
    case IconoExclamacion: return wxART_WARNING;
    case IconoAsterisco: return wxART_INFORMATION;
    default: return wxArtID();
  }
}

// The controls of the buttons, in the order the window keeps them.
constexpr std::array<int, 6> kControlesBotones = {kBotonConfirmar, kBotonContinuar, kBotonCorregir,
                                                  kBotonCancelar,  kBotonAceptar,   kBotonBorrar};

SRectBoton RectDe(const wxRect& r) { return {r.x, r.y, r.width, r.height}; }

// The X server's time now, the clock its key events carry, asked through the window (which must be on the screen);
// none on another display system. Reached through the toolkit's libraries, loaded.
std::optional<std::uint32_t> TiempoServidor(wxWindow& ventana) {
#ifdef __WXGTK3__
  if (wxGetDisplayInfo().type != wxDisplayX11 || ventana.GetHandle() == nullptr) return std::nullopt;
  using FVentanaGdk = void* (*)(void*);
  using FTiempo = std::uint32_t (*)(void*);
  static const auto ventanaGdk = reinterpret_cast<FVentanaGdk>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
  static const auto tiempo = reinterpret_cast<FTiempo>(dlsym(RTLD_DEFAULT, "gdk_x11_get_server_time"));
  if (ventanaGdk == nullptr || tiempo == nullptr) return std::nullopt;
  void* gdk = ventanaGdk(ventana.GetHandle());
  if (gdk == nullptr) return std::nullopt;
  return tiempo(gdk);
#else
  (void)ventana;
  return std::nullopt;
#endif
}

// The text broken into lines no wider than `ancho` pixels, as the window's font draws it: at its blanks, and a
// word wider than a line (a file's path) after a folder's separator, or else anywhere, so that nothing of it is
// drawn past the window's edge.
wxString Envolver(const wxWindow& ventana, const wxString& texto, int ancho) {
  ancho = std::max(ancho, 1);
  const auto anchoDe = [&](const wxString& t) { return ventana.GetTextExtent(t).x; };
  wxString resultado;
  for (const wxString& lineaEscrita : wxSplit(texto, '\n', '\0')) {
    wxString linea = lineaEscrita;
    linea.Replace("\r", "");
    if (!resultado.empty()) resultado += '\n';
    wxString actual;
    for (wxString palabra : wxSplit(linea, ' ', '\0')) {
      if (!actual.empty() && anchoDe(actual + ' ' + palabra) <= ancho) {
        actual += ' ' + palabra;
        continue;
      }
      if (!actual.empty()) {
        resultado += actual + '\n';
        actual.clear();
      }
      // A word wider than a line: as much of it as fits, cut after its last separator there when it has one.
      while (anchoDe(palabra) > ancho && palabra.length() > 1) {
        std::size_t cabe = 1;
        while (cabe < palabra.length() && anchoDe(palabra.Left(cabe + 1)) <= ancho) ++cabe;
        const std::size_t barra = palabra.Left(cabe).find_last_of("/\\");
        if (barra != wxString::npos && barra > 0) cabe = barra + 1;
        resultado += palabra.Left(cabe) + '\n';
        palabra = palabra.Mid(cabe);
      }
      actual = palabra;
    }
    resultado += actual;
  }
  return resultado;
}

class CContestadorVentana : public CContestadorMensajes {
 public:
  int Contestar(const SMensaje& mensaje) override {
    // Without a window system there is nobody to answer: as if the message were closed.
    if (wxTheApp == nullptr) return kBotonCancelar;
    wxWindow* padre = VentanaDelanteMensaje(mensaje.padre);
    int resultado;
    {
      CVentanaMensaje ventana(padre, mensaje);
      resultado = ventana.Ejecutar();
    }
    if (padre != nullptr) padre->Refresh(false);
    return resultado;
  }
};

}  // namespace

wxWindow* VentanaDelanteMensaje(wxWindow* pedida) {
  // A modal dialog takes every key and click: a message under it could not be answered. The innermost one (the
  // last made of those running) is the one in front.
  for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it) {
    auto* dialogo = dynamic_cast<wxDialog*>(*it);
    if (dialogo != nullptr && dialogo->IsModal() && !dialogo->IsBeingDeleted()) return dialogo;
  }
  if (pedida != nullptr) return pedida;
  if (wxWindow* activa = wxGetActiveWindow(); activa != nullptr) {
    if (wxWindow* ventana = wxGetTopLevelParent(activa); ventana != nullptr && ventana->IsShown()) return ventana;
  }
  return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
}

CVentanaMensaje::CVentanaMensaje(wxWindow* padre, const SMensaje& mensaje) {
  Create(padre, wxID_ANY, "ERROR", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
  SetClientSize(m_plantilla.anchoCliente, m_plantilla.altoCliente);

  const SRectBoton& ri = m_plantilla.icono;
  const wxArtID arte = ArteDeIcono(mensaje.icono);
  m_pIcono = new wxStaticBitmap(this, 1000,
                                arte.empty() ? wxBitmap() : wxArtProvider::GetBitmap(arte, wxART_MESSAGE_BOX,
                                                                                      wxSize(ri.ancho, ri.alto)),
                                wxPoint(ri.x, ri.y), wxSize(ri.ancho, ri.alto));

  const SRectBoton& rt = m_plantilla.texto;
  m_pTexto = new wxStaticText(this, 1002, wxString(), wxPoint(rt.x, rt.y), wxSize(rt.ancho, rt.alto),
                              wxST_NO_AUTORESIZE);

  const auto& tabla = TablaBotonesMensaje();
  for (std::size_t i = 0; i < m_botones.size(); ++i) {
    const int control = kControlesBotones[i];
    const auto fila = std::find_if(tabla.begin(), tabla.end(), [&](const auto& f) { return f.control == control; });
    auto* boton = new CBotonBmp(this, control, TextoFijoWx(fila->rotulo),
                                wxPoint(0, m_plantilla.arribaBotones),
                                wxSize(m_plantilla.anchoBoton, m_plantilla.altoBoton));
    boton->CambiarEstado(false);
    boton->CargarImagen(fila->icono, 0, 32, 32);
    boton->Hide();
    m_botones[i] = boton;
  }

  // The text, sized to the lines it needs.
  const wxString texto = TextoWx(mensaje.texto);
  int ancho = 0;
  int alto = 0;
  int descenso = 0;
  int interlineado = 0;
  m_pTexto->GetTextExtent("Xg", &ancho, &alto, &descenso, &interlineado);
  const int altoLinea = alto + interlineado;
  std::vector<int> anchos;
  for (const wxString& linea : wxSplit(texto, '\n', '\0')) {
    wxString l = linea;
    l.Replace("\r", "");
    anchos.push_back(m_pTexto->GetTextExtent(l).x);
  }
  m_ajuste = AjustarTexto(anchos, altoLinea, rt, m_plantilla.anchoCliente, m_plantilla.altoCliente);

  std::array<SRectBoton, kBotonesColocables> rects;
  for (std::size_t i = 0; i < kBotonesColocables; ++i) rects[i] = RectDe(Boton(tabla[i].control)->GetRect());
  m_colocacion = ColocarBotones(mensaje.botones, rects, m_ajuste.anchoCliente, m_ajuste.encogimiento,
                                m_plantilla.margen);

  for (const auto& b : m_colocacion.botones) {
    CBotonBmp* boton = Boton(b.control);
    boton->SetSize(b.rect.x, b.rect.y, b.rect.ancho, b.rect.alto);
    boton->Show();
  }
  SetClientSize(m_colocacion.anchoCliente, m_ajuste.altoCliente);
  const SRectBoton& nt = m_ajuste.texto;
  m_pTexto->SetSize(nt.x, nt.y, nt.ancho, nt.alto);
  m_pTexto->SetLabelText(texto);
  // Lines are broken only where a line of the text as written needs more than one.
  if (m_ajuste.lineas > static_cast<int>(anchos.size())) {
    m_pTexto->SetLabelText(Envolver(*m_pTexto, texto, nt.ancho));
    // Broken at words, a text can take more lines than its widths foretold (a long word, a file's path): the
    // window grows to show it whole, as the toolkit lays its lines out, its buttons moving down with it.
    const int lineas = static_cast<int>(wxSplit(m_pTexto->GetLabelText(), '\n', '\0').size());
    const int alto = std::max(lineas * altoLinea, m_pTexto->GetBestSize().y);
    if (alto > nt.alto) {
      const int mas = alto - nt.alto;
      m_pTexto->SetSize(nt.x, nt.y, nt.ancho, alto);
      for (const auto& b : m_colocacion.botones) {
        CBotonBmp* boton = Boton(b.control);
        boton->Move(boton->GetPosition().x, boton->GetPosition().y + mas);
      }
      SetClientSize(m_colocacion.anchoCliente, m_ajuste.altoCliente + mas);
    }
  }
  SetTitle(TextoWx(mensaje.titulo));
  if (const int porDefecto = BotonPorDefecto(mensaje.codigo, m_colocacion); porDefecto != 0) {
    Boton(porDefecto)->SetFocus();
  }
  if (padre != nullptr) {
    CentreOnParent();
  } else {
    Centre();
  }

  Bind(wxEVT_BUTTON, &CVentanaMensaje::AlBoton, this);
  Bind(wxEVT_CLOSE_WINDOW, &CVentanaMensaje::AlCerrar, this);
  // Once on the screen it comes to the front and takes the keyboard, over a window still being mapped too. From
  // then on it takes keys (the moment is taken before any key waiting for the window is handed to it).
  Bind(wxEVT_SHOW, [this](wxShowEvent& evento) {
    evento.Skip();
    if (!evento.IsShown()) return;
    if (!m_mostrada) m_mostrada = TiempoServidor(*this);
    CallAfter([this] { Raise(); });
  });
  Bind(wxEVT_CHAR_HOOK, &CVentanaMensaje::AlTecla, this);
}

CBotonBmp* CVentanaMensaje::Boton(int control) const {
  for (std::size_t i = 0; i < m_botones.size(); ++i) {
    if (kControlesBotones[i] == control) return m_botones[i];
  }
  return nullptr;
}

int CVentanaMensaje::Ejecutar() { return ShowModal(); }

void CVentanaMensaje::AlBoton(wxCommandEvent& evento) {
  const int control = evento.GetId();
  // Borrar can be named by a message but is never laid out and has no answer of its own.
  if (control == kBotonBorrar || Boton(control) == nullptr) return;
  if (IsModal()) {
    EndModal(control);
  } else {
    SetReturnCode(control);
    Hide();
  }
}

void CVentanaMensaje::AlCerrar(wxCloseEvent& evento) {
  if (IsModal()) {
    EndModal(kBotonCancelar);
  } else {
    evento.Skip();
  }
}

bool CVentanaMensaje::PulsadaAntes(const wxKeyEvent& evento) const {
  // The clock is the server's, in milliseconds, and wraps: the difference tells which came first.
  return m_mostrada && evento.GetTimestamp() != 0 &&
         static_cast<std::int32_t>(static_cast<std::uint32_t>(evento.GetTimestamp()) - *m_mostrada) < 0;
}

void CVentanaMensaje::AlTecla(wxKeyEvent& evento) {
  // Taken and dropped: it was pressed before the message was there to be read.
  if (PulsadaAntes(evento)) return;
  if (evento.GetKeyCode() == WXK_ESCAPE && IsModal()) {
    EndModal(kBotonCancelar);
    return;
  }
  // A button's mnemonic letter presses it, with Alt or alone: the window holds nothing but its buttons.
  if (!evento.ControlDown() && !evento.MetaDown() && PulsarBotonDeMnemonico(this, evento.GetKeyCode())) return;
  evento.Skip();
}

CContestadorMensajes& ContestadorVentana() {
  static CContestadorVentana contestador;
  return contestador;
}

}  // namespace marco
