#include "Recorrido.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/scrolwin.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <utility>
#include <sstream>

#include <X11/Xlib.h>

#include "Rafaga.h"
#include "Teclado.h"
#include "activities/DlgProductos.h"
#include "activities/EditsModulos.h"
#include "activities/EntradaModulo.h"
#include "framework/BaseDatos.h"
#include "framework/BotonDibujado.h"
#include "framework/Campo.h"
#include "framework/CodigoDescripcion.h"
#include "framework/DialogoVentana.h"
#include "framework/DlgMensajeReglas.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditDetalle.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/EditEx.h"
#include "framework/EditExVentana.h"
#include "framework/EditFecha.h"
#include "framework/EditLista.h"
#include "framework/EditNumerico.h"
#include "framework/EditSeleccion.h"
#include "framework/EditSiNo.h"
#include "framework/EditTexto.h"
#include "framework/ListasIncompletas.h"
#include "framework/MensajeGuion.h"
#include "framework/Mensajes.h"
#include "framework/Prog32Doc.h"
#include "framework/Prog32View.h"
#include "framework/Prog32ViewReglas.h"
#include "framework/SelectorTitular.h"
#include "framework/TemplateDlg.h"
#include "framework/TemplateDlgTitulares.h"
#include "income/RentaDoc.h"
#include "shell/AlmacenDeclaraciones.h"
#include "platform/Texto.h"
#include "wealth/C714Doc.h"

namespace recorrido {

namespace {

// How long the walk waits for what a person would see at once (a window coming up, the keyboard coming back): a
// loaded machine is slow, and every wait ends as soon as the thing is there.
constexpr int kPlazo = 8000;

// ---- the data area of the open declaration ----

std::span<unsigned char> Area(marco::CProg32Doc& documento) {
  if (auto* renta = dynamic_cast<renta::CRentaDoc*>(&documento)) {
    return {reinterpret_cast<unsigned char*>(&renta->Datos()), sizeof(DatosRenta)};
  }
  if (auto* patrimonio = dynamic_cast<patrimonio::C714Doc*>(&documento)) {
    return {reinterpret_cast<unsigned char*>(&patrimonio->Datos()), sizeof(DatosPatrimonio)};
  }
  return {};
}

using CFoto = std::vector<unsigned char>;

// The offsets where two pictures of the area differ, as "offset..offset" ranges (at most a few).
std::string Diferencias(const CFoto& antes, const CFoto& despues) {
  std::ostringstream s;
  int tramos = 0;
  for (std::size_t i = 0; i < antes.size() && i < despues.size(); ++i) {
    if (antes[i] == despues[i]) continue;
    std::size_t j = i;
    while (j + 1 < antes.size() && antes[j + 1] != despues[j + 1]) ++j;
    if (tramos++ < 4) {
      s << (tramos > 1 ? ", " : "") << i << ".." << j;
      // A short range of text shows what it held and holds.
      const auto texto = [&](const CFoto& f) {
        std::string t;
        for (std::size_t k = i; k <= j; ++k) t += (f[k] >= 0x20 && f[k] < 0x7F) ? static_cast<char>(f[k]) : '.';
        return t;
      };
      if (j - i < 24) s << " \"" << texto(antes) << "\"->\"" << texto(despues) << "\"";
    }
    i = j;
  }
  if (tramos > 4) s << " (" << tramos << " ranges)";
  return s.str();
}

// Whether `valor` stands in the area where it changed between the two pictures (a box bound to a working copy
// of rows reaches the area when its row is stored).
bool EnCambio(const CFoto& antes, std::span<const unsigned char> area, const std::vector<unsigned char>& valor) {
  if (valor.empty() || area.size() < valor.size()) return false;
  for (std::size_t i = 0; i + valor.size() <= area.size(); ++i) {
    if (std::memcmp(area.data() + i, valor.data(), valor.size()) != 0) continue;
    for (std::size_t k = i; k < i + valor.size(); ++k) {
      if (k < antes.size() && antes[k] != area[k]) return true;
    }
  }
  return false;
}

std::string Visible(std::string_view texto1252) { return plataforma::Cp1252AUtf8(texto1252); }

std::string Recortar(std::string t) {
  while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  return t.substr(i);
}

std::string SoloDigitos(std::string_view t) {
  std::string d;
  for (char c : t) {
    if (c >= '0' && c <= '9') d += c;
  }
  return d;
}

// ---- the coded messages shown while the walk runs ----

// Takes the place of the message window: records every message and answers as a person would at that step.
class CMensajesRecorrido : public marco::CContestadorMensajes {
 public:
  CMensajesRecorrido() : m_pAnterior(marco::PonerContestadorMensajes(this)) {}
  ~CMensajesRecorrido() override { marco::PonerContestadorMensajes(m_pAnterior); }
  CMensajesRecorrido(const CMensajesRecorrido&) = delete;
  CMensajesRecorrido& operator=(const CMensajesRecorrido&) = delete;

  // The person means to correct what was refused (Corregir when offered), or to go on (Continuar).
  void PonerCorregir(bool corregir) { m_bCorregir = corregir; }
  // The person answers with Enter, the button the message gives the keyboard: a question that takes something away
  // is answered with the button that keeps it.
  void PonerConIntro(bool intro) { m_bConIntro = intro; }

  int Contestar(const marco::SMensaje& mensaje) override {
    m_mensajes.push_back(mensaje);
    const unsigned b = mensaje.botones;
    if (m_bConIntro && marco::MensajeQueBorra(mensaje.codigo)) {
      if ((b & marco::kFlagCancelar) != 0) return marco::kBotonCancelar;
      if ((b & marco::kFlagCorregir) != 0) return marco::kBotonCorregir;
    }
    if (m_bCorregir && (b & marco::kFlagCorregir) != 0) return marco::kBotonCorregir;
    if ((b & marco::kFlagContinuar) != 0) return marco::kBotonContinuar;
    if ((b & marco::kFlagAceptar) != 0) return marco::kBotonAceptar;
    if ((b & marco::kFlagConfirmar) != 0) return marco::kBotonConfirmar;
    if ((b & marco::kFlagCorregir) != 0) return marco::kBotonCorregir;
    return marco::kBotonCancelar;
  }

  std::size_t Cuenta() const { return m_mensajes.size(); }
  std::vector<marco::SMensaje> Desde(std::size_t inicio) const {
    return {m_mensajes.begin() + static_cast<std::ptrdiff_t>(std::min(inicio, m_mensajes.size())), m_mensajes.end()};
  }

 private:
  std::vector<marco::SMensaje> m_mensajes;
  bool m_bCorregir = false;
  bool m_bConIntro = false;
  marco::CContestadorMensajes* m_pAnterior;
};

// "CODE (text)" for a report; a message shown without its text says so.
std::string Describir(const std::vector<marco::SMensaje>& mensajes) {
  std::string s;
  for (const marco::SMensaje& m : mensajes) {
    if (!s.empty()) s += "; ";
    s += m.codigo.empty() ? std::string("(no code)") : m.codigo;
    s += " \"" + Visible(m.texto.substr(0, 60)) + "\"";
  }
  return s;
}

// The messages that show no text of their own: a code missing from the message table shows only itself.
std::string SinTexto(const std::vector<marco::SMensaje>& mensajes) {
  std::string s;
  for (const marco::SMensaje& m : mensajes) {
    if (m.codigo.empty()) continue;
    if (m.encontrado && !Recortar(m.texto).empty() && Recortar(m.texto) != m.codigo) continue;
    if (!s.empty()) s += ", ";
    s += m.codigo;
  }
  return s;
}

// ---- dialogs ----

wxDialog* DialogoModal() {
  wxDialog* arriba = nullptr;
  for (wxWindow* w : wxTopLevelWindows) {
    auto* d = dynamic_cast<wxDialog*>(w);
    if (d != nullptr && d->IsShown() && d->IsModal()) arriba = d;
  }
  return arriba;
}

void Descendientes(wxWindow* w, std::vector<wxWindow*>& todos) {
  for (wxWindow* h : w->GetChildren()) {
    if (h->IsTopLevel()) continue;
    todos.push_back(h);
    Descendientes(h, todos);
  }
}

bool Utilizable(wxWindow* w) { return w->IsShownOnScreen() && w->IsEnabled(); }

marco::CEditEx* EditDe(wxWindow* w) {
  auto* v = dynamic_cast<marco::CVentanaEdit*>(w);
  return v != nullptr ? v->DameEdit() : nullptr;
}

// A field a person types into: a text control that is shown, open and editable (a box edit, or a plain control a
// dialog binds to its value).
bool EsCampo(wxWindow* w) {
  auto* t = dynamic_cast<wxTextCtrl*>(w);
  if (t == nullptr || !Utilizable(w) || !t->IsEditable()) return false;
  marco::CEditEx* e = EditDe(w);
  return e == nullptr || !e->EsSoloLectura();
}

// Its text, as it shows (UTF-8).
std::string TextoCampo(wxWindow* w) {
  auto* t = dynamic_cast<wxTextCtrl*>(w);
  return t != nullptr ? t->GetValue().utf8_string() : std::string();
}

// An amount field: an amount box edit, or a plain control aligned to the right as the dialogs' amounts are.
bool EsImporte(wxWindow* w) {
  if (marco::CEditEx* e = EditDe(w)) return dynamic_cast<marco::CDoubleEdit*>(e) != nullptr;
  return (w->GetWindowStyleFlag() & wxTE_RIGHT) != 0;
}

// The fields of a dialog a person fills in, in reading order: row by row from the top (fields whose heights overlap
// by more than half share a row), left to right in a row.
std::vector<wxWindow*> CeldasEnOrdenDeLectura(wxDialog* dlg) {
  std::vector<wxWindow*> todos;
  Descendientes(dlg, todos);
  std::vector<wxWindow*> celdas;
  for (wxWindow* w : todos) {
    if (EsCampo(w)) celdas.push_back(w);
  }
  std::sort(celdas.begin(), celdas.end(), [](wxWindow* a, wxWindow* b) {
    return a->GetScreenRect().y < b->GetScreenRect().y;
  });
  std::vector<std::vector<wxWindow*>> filas;
  for (wxWindow* w : celdas) {
    const wxRect r = w->GetScreenRect();
    if (!filas.empty()) {
      const wxRect p = filas.back().front()->GetScreenRect();
      const int solape = std::min(p.GetBottom(), r.GetBottom()) - std::max(p.y, r.y);
      if (solape * 2 > std::min(p.height, r.height)) {
        filas.back().push_back(w);
        continue;
      }
    }
    filas.push_back({w});
  }
  std::vector<wxWindow*> orden;
  for (auto& fila : filas) {
    std::sort(fila.begin(), fila.end(), [](wxWindow* a, wxWindow* b) {
      return a->GetScreenRect().x < b->GetScreenRect().x;
    });
    orden.insert(orden.end(), fila.begin(), fila.end());
  }
  return orden;
}

// The order Tab must visit a dialog's fields in: the reading order, except the fields of a row table (the dialog
// names the fields of each of its entries), which are visited entry after entry, each entry's fields in reading
// order, where the table's first field stands; so an entry typed by keyboard never runs into another's (the payers
// of work income are columns of the layout).
std::vector<wxWindow*> OrdenDelTeclado(wxDialog* dlg) {
  std::vector<wxWindow*> orden = CeldasEnOrdenDeLectura(dlg);
  const auto* plantilla = dynamic_cast<const marco::CTemplateDlg*>(marco::DialogoDeVentana(dlg));
  if (plantilla == nullptr) return orden;
  const std::vector<std::vector<int>> entradas = plantilla->CamposPorEntrada();
  const auto entradaDe = [&entradas](const wxWindow* w) {
    for (std::size_t e = 0; e < entradas.size(); ++e) {
      const std::vector<int>& campos = entradas[e];
      if (std::find(campos.begin(), campos.end(), w->GetId()) != campos.end()) return static_cast<int>(e);
    }
    return -1;
  };
  std::vector<wxWindow*> tabla;
  for (std::size_t e = 0; e < entradas.size(); ++e) {
    for (wxWindow* w : orden) {
      if (entradaDe(w) == static_cast<int>(e)) tabla.push_back(w);
    }
  }
  if (tabla.empty()) return orden;
  std::vector<wxWindow*> teclado;
  bool puesta = false;
  for (wxWindow* w : orden) {
    if (entradaDe(w) < 0) {
      teclado.push_back(w);
    } else if (!puesta) {
      teclado.insert(teclado.end(), tabla.begin(), tabla.end());
      puesta = true;
    }
  }
  return teclado;
}

// The fields and the tick boxes of a dialog open for input, in reading order of their tops.
std::vector<wxWindow*> CeldasYCasillas(wxDialog* dlg) {
  std::vector<wxWindow*> todos;
  Descendientes(dlg, todos);
  std::vector<wxWindow*> abiertos;
  for (wxWindow* w : todos) {
    if (EsCampo(w) || (dynamic_cast<wxCheckBox*>(w) != nullptr && Utilizable(w))) abiertos.push_back(w);
  }
  std::stable_sort(abiertos.begin(), abiertos.end(), [](wxWindow* a, wxWindow* b) {
    const wxRect ra = a->GetScreenRect();
    const wxRect rb = b->GetScreenRect();
    return ra.y != rb.y ? ra.y < rb.y : ra.x < rb.x;
  });
  return abiertos;
}

// A button of the dialog by its caption without the mnemonic ("Aceptar", "Cancelar").
wxWindow* Boton(wxDialog* dlg, const wxString& texto) {
  std::vector<wxWindow*> todos;
  Descendientes(dlg, todos);
  for (wxWindow* w : todos) {
    if ((dynamic_cast<wxAnyButton*>(w) == nullptr && dynamic_cast<marco::CBotonDibujado*>(w) == nullptr) ||
        !Utilizable(w)) {
      continue;
    }
    if (wxControl::GetLabelText(w->GetLabel()).Upper() == texto.Upper()) return w;
  }
  return nullptr;
}

// A click on a dialog's button; when the dialog is still there a moment later (the window manager may still have
// been placing it when the click was aimed), a second click at where the button is now.
void PulsarBoton(wxDialog* dlg, wxWindow* boton);

std::string Nombre(wxWindow* w) {
  if (w == nullptr) return "nothing";
  std::ostringstream s;
  if (dynamic_cast<wxTextCtrl*>(w) != nullptr) {
    s << "field " << w->GetId();
    if (!TextoCampo(w).empty()) s << " \"" << TextoCampo(w) << "\"";
  } else {
    s << wxString(w->GetClassInfo()->GetClassName()).utf8_string() << " \""
      << wxControl::GetLabelText(w->GetLabel()).utf8_string() << "\" (" << w->GetId() << ")";
  }
  return s.str();
}

wxDialog* DialogoModal();

void PulsarBoton(wxDialog* dlg, wxWindow* boton) {
  const wxWeakRef<wxWindow> b(boton);
  Clic(boton);
  if (DialogoModal() != dlg || !b) return;
  EsperarHasta([&] { return DialogoModal() != dlg; }, 300);
  if (DialogoModal() == dlg && b && b->IsShownOnScreen() && b->IsEnabled()) Clic(b.get());
}

// What the walk wants done with the next modal dialog, run from inside the dialog's own loop.
using FDialogo = std::function<void(wxDialog*)>;

// Watches for a modal dialog and runs the walk's handling of it inside the dialog's loop (a modal dialog that a
// key opened holds the key's processing until it closes). A dialog nobody asked for is walked and closed with
// Escape; what the walk did with each is noted.
class CVigilante : public wxTimer {
 public:
  explicit CVigilante(std::function<void(wxDialog*)> imprevisto) : m_imprevisto(std::move(imprevisto)) {
    Start(5);
  }
  ~CVigilante() override { Stop(); }

  // The next dialog that comes up gets `accion`.
  void Esperar(FDialogo accion) { m_accion = std::move(accion); }
  bool Pendiente() const { return static_cast<bool>(m_accion); }
  void Cancelar() { m_accion = nullptr; }
  int Abiertos() const { return m_nAbiertos; }
  // The titles of the dialogs that came up without the keyboard focus; emptied.
  std::vector<std::string> TomarSinFoco() { return std::exchange(m_sinFoco, {}); }

  void Notify() override {
    if (m_bDentro) return;
    wxDialog* dlg = DialogoModal();
    if (dlg == nullptr || m_tratados.count(dlg) != 0 || !dlg->IsShownOnScreen()) return;
    m_tratados.insert(dlg);
    ++m_nAbiertos;
    m_bDentro = true;
    // A dialog opened from inside this one is handled while this one waits.
    Start(5);
    FDialogo accion = std::move(m_accion);
    m_accion = nullptr;
    Asentar();
    // A dialog that came up has the keyboard (the window manager gives it the focus).
    if (!EsperarHasta([dlg] { return dlg->IsActive(); }, kPlazo)) {
      m_sinFoco.push_back(dlg->GetTitle().utf8_string());
      dlg->Raise();
      EsperarHasta([dlg] { return dlg->IsActive(); }, kPlazo);
    }
    if (accion) {
      accion(dlg);
    } else {
      m_imprevisto(dlg);
    }
    m_bDentro = false;
    // The same window object may serve a later dialog once this one has gone.
    wxTheApp->CallAfter([this, dlg] { m_tratados.erase(dlg); });
  }

 private:
  FDialogo m_accion;
  std::function<void(wxDialog*)> m_imprevisto;
  std::set<wxDialog*> m_tratados;
  std::vector<std::string> m_sinFoco;
  bool m_bDentro = false;
  int m_nAbiertos = 0;
};

// Watches a modal dialog while bursts are sent: from the dialog's own loop, every few milliseconds, it runs `accion`
// once the program has taken every event waiting for it (three quiet looks in a row), and processes nothing itself
// before that: the keys of a burst queued behind the one that opened the dialog reach it through its own loop, and
// those behind the key that closes it reach the page once the dialog's opener has gone on, as without the walk.
class CGuardiaRafaga : public wxTimer {
 public:
  explicit CGuardiaRafaga(std::function<void(wxDialog*)> accion) : m_accion(std::move(accion)) { Start(5); }
  ~CGuardiaRafaga() override { Stop(); }

  void Notify() override {
    if (m_bDentro) return;
    wxDialog* dlg = DialogoModal();
    Display* pantalla = wxGetX11Display();
    if (pantalla != nullptr) XSync(pantalla, False);
    const bool espera = (pantalla != nullptr && XPending(pantalla) > 0) || wxTheApp->Pending() ||
                        wxTheApp->HasPendingEvents();
    if (dlg == nullptr || !dlg->IsShownOnScreen() || espera || dlg != m_pUltimo) {
      m_nQuietas = 0;
      m_pUltimo = dlg;
      return;
    }
    if (++m_nQuietas < 3) return;
    m_nQuietas = 0;
    m_bDentro = true;
    m_accion(dlg);
    m_bDentro = false;
  }

 private:
  std::function<void(wxDialog*)> m_accion;
  wxDialog* m_pUltimo = nullptr;
  int m_nQuietas = 0;
  bool m_bDentro = false;
};

// The key that opens a box's dialog: a character typed, or Alt+Down for this marker.
constexpr const char* kAltAbajo = "Alt+Down";

void AbrirConTecla(const std::string& tecla) {
  if (tecla == kAltAbajo) {
    Pulsar(WXK_DOWN, wxMOD_ALT);
  } else {
    EscribirSeguido(tecla);
  }
}

// ---- the walk of one page ----

enum class EClase {
  Importe,
  Entero,
  Digitos,
  Letras,
  TextoLibre,
  Fecha,
  Marca,
  Titular,
  Lista,
  Codigo,
  Detalle,
  MarcaDialogo,
  Seleccion,
  Otra,
};

EClase ClaseDe(marco::CEditEx* e) {
  if (dynamic_cast<marco::CImporteDetalleEdit*>(e)) return EClase::Detalle;
  if (dynamic_cast<actividades::CModsProductoEdit*>(e)) return EClase::Detalle;
  if (dynamic_cast<marco::CEditDialogo*>(e)) return EClase::MarcaDialogo;
  if (dynamic_cast<marco::CCasillaEdit*>(e)) return EClase::Marca;
  if (dynamic_cast<marco::CFechaEdit*>(e)) return EClase::Fecha;
  if (dynamic_cast<marco::CTitularEdit*>(e)) return EClase::Titular;
  if (dynamic_cast<marco::CListaEdit*>(e)) return EClase::Lista;
  if (dynamic_cast<marco::CCodigoDescripcion*>(e)) return EClase::Codigo;
  if (dynamic_cast<marco::CSelStrEdit*>(e)) return EClase::Seleccion;
  if (dynamic_cast<marco::CDoubleEdit*>(e)) return EClase::Importe;
  if (dynamic_cast<marco::CEnteroEdit*>(e)) return EClase::Entero;
  if (dynamic_cast<marco::CANumEdit*>(e)) return EClase::Digitos;
  if (dynamic_cast<marco::CAlfaEdit*>(e)) return EClase::Letras;
  if (typeid(*e) == typeid(marco::CEditEx)) return EClase::TextoLibre;
  return EClase::Otra;
}

class CRecorrido {
 public:
  CRecorrido(const e2e::CPaginaFuente& fuente, std::string nombre, std::string clave, char tecla,
             std::set<std::string>& dialogosVistos)
      : m_sClave(std::move(clave)),
        m_cClave(tecla),
        m_fuente(fuente),
        m_dialogosVistos(dialogosVistos),
        m_vigilante([this](wxDialog* dlg) { Imprevisto(dlg); }) {
    m_r.pagina = std::move(nombre);
  }

  // Shows page `numero` of the document (Ctrl+I when it is not the one shown); false, with the reason in the
  // result, when it does not come up with its id.
  bool IrAPagina(int numero, int idPagina);
  // The walk (`pagina`: the page came up; otherwise only the counts of the source).
  SResultadoPagina Recorrer(bool pagina);
  // The rows the page shows itself, typed as people type them (RecorrerFilas; `pagina` as for Recorrer). With
  // `tecleadas`, each row typed is noted there with its keys.
  SResultadoPagina Filas(bool pagina, std::vector<SFilaTecleada>* tecleadas = nullptr);
  // The rows `filas` sent again, each as one burst (EnviarFilasEnRafaga); what is stored after Ctrl+G must equal
  // `despacio`, the data area stored after slow typing.
  SResultadoPagina FilasEnRafaga(bool pagina, const std::vector<SFilaTecleada>& filas,
                                 const std::vector<char>& despacio);

 private:
  // ---- the page ----
  int Activo() { return m_pVista->DameCampoActivo(); }
  marco::CEditEx* Edit() { return m_pVista->DameEditActivo(); }
  marco::CCampo* Campo(int indice) { return m_pVista->DameCampo(indice); }
  CFoto Foto() {
    const auto a = Area(Doc());
    return {a.begin(), a.end()};
  }
  int Sujeto() const { return std::max(1, static_cast<int>(marco::DameSujetoActual())); }

  // Waits until the keyboard is in the active box again (after a dialog closed), as a person sees before typing on.
  bool EsperarFocoEnCasilla() {
    return EsperarHasta([this] { return Edit() != nullptr && wxWindow::FindFocus() == Edit()->DameVentana(); }, kPlazo);
  }
  // What the person sees in the box: the edit's text while the box is active, else the text drawn on the page.
  std::string TextoVisible(int indice) {
    if (Activo() == indice && Edit() != nullptr) return Edit()->Texto();
    marco::CCampo* campo = Campo(indice);
    return campo != nullptr ? campo->Texto : std::string();
  }
  void Fallo(const e2e::SCasillaPagina& c, const std::string& visto) {
    m_r.fallos.push_back({c.numero, c.impreso, visto});
    if (HayTraza()) {
      std::cerr << "    failure at box " << c.numero << ": " << visto << " [active box " << Activo() + 1 << ", focus on "
                << Nombre(wxWindow::FindFocus()) << "]\n";
    }
  }
  void SinCubrir(const e2e::SCasillaPagina& c, const std::string& motivo) {
    m_r.sinCubrir.push_back({c.numero, motivo});
    if (HayTraza()) std::cerr << "    box " << c.numero << " not covered: " << motivo << "\n";
  }

  // The box walked now: its kind's values, then what it kept read again after the whole recalculation.
  void RecorrerCasilla(const e2e::SCasillaPagina& c);
  // Tab from the active box towards the next box of `pendientes` that is open for typing now (the one Tab reaches
  // first); false when none is. Tab passing such a box by is a failure, and the walk goes to it itself.
  bool Avanzar();
  // Tab went from box `desde` to box `hasta` (indexes; round the page when `hasta` is not further down): a box
  // between them that is open for typing and not yet walked was passed by, which is a failure (once a box). The
  // first such box (index), or -1.
  int NotarSalto(int desde, int hasta);
  std::set<int> m_saltadas;
  // The boxes of the page source the walk has still to walk.
  std::vector<const e2e::SCasillaPagina*> m_pendientes;
  // Tab from the active box; true when another box became active.
  bool Salir(int indice);
  // The box stays active after Tab: its text erased and Tab again, then the walk's own move as a last resort.
  void Despegar(const e2e::SCasillaPagina& c, int indice);
  // Whether the box is the only one of the page that takes input now (every other box read-only): Tab then wraps
  // round to the box itself and leaves the focus where it is.
  bool UnicaQueTomaEntrada(int indice);

  // The field of the box for the person shown, as bytes; none when unbound or outside the person's entries.
  std::optional<std::vector<unsigned char>> Valor(int indice);
  bool EnArea(int indice);
  // The stored value after a valid value was committed: at the box's field, and in the area.
  void ComprobarGuardado(const e2e::SCasillaPagina& c, int indice, const CFoto& antes,
                         const std::vector<unsigned char>& esperado, const std::string& queEs);
  // Messages since `desde` that show no text.
  void ComprobarTextos(const e2e::SCasillaPagina& c, std::size_t desde, const std::string& cuando);

  // ---- by kind ----
  void Numero(const e2e::SCasillaPagina& c, int indice, EClase clase);
  void Texto(const e2e::SCasillaPagina& c, int indice, EClase clase);
  // A postal code whose province comes before it: MADRID typed into the province and Tab, a click in the postal code
  // and 28001 typed; the box shows and keeps 28001, also where the province's rule writes its two digits ahead (they
  // give way to a whole code).
  void PostalTrasClic(const e2e::SCasillaPagina& c, int indice);
  void Fecha(const e2e::SCasillaPagina& c, int indice);
  void Marca(const e2e::SCasillaPagina& c, int indice);
  void Titular(const e2e::SCasillaPagina& c, int indice);
  void Lista(const e2e::SCasillaPagina& c, int indice);
  void Codigo(const e2e::SCasillaPagina& c, int indice);
  // `soloUno`: the 1 that opens the dialog is the whole amount (tried once more when the dialog kept what it had
  // because the amount the walk typed is past its field's room, a count).
  void Detalle(const e2e::SCasillaPagina& c, int indice, bool soloUno = false);
  // What a detail box opens, and the block its dialog works on, as its edit and its link say.
  struct SDetalleCasilla {
    bool abre = false;
    std::string ventana;  // the dialog's window name ("IDD_TIT2DAT1", "PRODUCTO 3")
    std::string titulo;
    const unsigned char* bloque = nullptr;
    std::size_t tamanoBloque = 0;
  };
  SDetalleCasilla DetalleDe(int indice);
  // Whether the box shows a value of the block its dialog edits (rather than one the calculation draws from it):
  // what the dialog's OK keeps then shows in the box.
  bool MuestraElBloque(int indice);
  void AbreDialogo(const e2e::SCasillaPagina& c, int indice, const char* tecla);
  // A selection box that also takes a key typed (an agricultural row's sector key) is given the walk's key; when
  // the page opens boxes for it, the result says so.
  void TeclearClave(const e2e::SCasillaPagina& c, int indice);

  // A valid value typed and committed: true when the box let go (Tab moved on).
  bool Teclear(int indice, const std::string& texto, bool seleccionar = true);
  // An invalid value typed into the box (after coming back with Shift+Tab): the area must not change, except to
  // the check's repair when a message came.
  void Invalido(const e2e::SCasillaPagina& c, int indice, const std::string& texto, const std::string& queEs,
                bool admiteReparacion);
  // Back to the box with Shift+Tab from the box after it.
  bool Volver(int indice);

  // ---- dialogs ----
  // The dialog's walk: Tab from the field with the focus must visit the fields in reading order.
  void RecorrerTabulador(const e2e::SCasillaPagina& c, wxDialog* dlg, const std::string& nombre);
  // The dialog of a box, opened by a typed character, walked once and closed with Escape, then with Cancelar;
  // neither may change the area.
  // `ventana`: the window name the dialog is counted under.
  void EscapeYCancelar(const e2e::SCasillaPagina& c, int indice, const std::string& tecla, const std::string& nombre,
                       const std::string& ventana);
  void Imprevisto(wxDialog* dlg);
  // A holder grid the box opens, typed as people type it: the holder's letter into a free entry, then Tab, an
  // amount, Tab, an amount; the same with Enter; Backspace over a letter and the letter again, then Tab. Each key
  // must take the keyboard where it leads from the holder (the entry's first field open, then the next one), each
  // amount must land there and nothing else may change; once "Aceptar" took them, the amounts are among what the
  // box kept, read again after the whole recalculation, Ctrl+G and the reopening.
  void TitularesTecleados(const e2e::SCasillaPagina& c, int indice, const std::string& nombre);
  // A click on each box of the page that takes no input, then a character typed: no box takes the keyboard, the
  // area does not change, and the box says why it takes none (the status bar, or the page's own message).
  void ClicEnCasillasCerradas();
  // A number past the room of the dialog's first amount field (10^12): the digits past it are refused, or the
  // overflow message says so and the field keeps what it held; it never just empties.
  void DigitosDeMas(const e2e::SCasillaPagina& c, wxDialog* dlg, const std::string& nombre);
  // Waits until the dialog the vigilant was told about came and went.
  bool EsperarDialogo(const e2e::SCasillaPagina& c, const std::string& queEs);

  // ---- what was kept ----
  // What the walk reads again of a box it walked: the box's field for the person shown and what it shows (when they
  // are what it kept), and the amounts the box's dialog put into the area.
  struct SLectura {
    std::optional<std::vector<unsigned char>> valor;
    std::string texto;
    std::vector<std::optional<double>> lugares;
    std::vector<int> octetos;
    bool operator==(const SLectura&) const = default;
  };
  struct SConservado {
    const e2e::SCasillaPagina* casilla = nullptr;
    std::string queEs;       // "1234 typed"
    bool conCampo = true;    // the box's field and text are what it kept, not a figure the calculation draws
    std::vector<std::size_t> lugares;  // where in the box's detail block the amount typed into its dialog stands
    std::size_t tamanoBloque = 0;      // the bytes of that block
    std::vector<std::size_t> octetos;  // the bytes of the block a tick box of its dialog changed
    double importe = 0.0;    // that amount
    SLectura esperado;       // what it held and showed once its value was committed
  };
  SLectura Leer(const SConservado& k);
  std::string DescribirLectura(const SConservado& k, const SLectura& l);
  // The box just walked kept what m_sConservado says: noted with what it holds and shows now.
  void Anotar(const e2e::SCasillaPagina& c);
  // The whole recalculation a commit runs (the document's Calcular, every view told), then every box walked on the
  // page read again: what changed without a message is a failure.
  void RecalcularYReleer(const e2e::SCasillaPagina& c);
  // Ctrl+G, the declaration closed and opened again from the index (Ctrl+O, its name, "Seleccionar"), the page
  // shown again; every box walked is read again against what it kept.
  void GuardarYReabrir();
  // The page drawn, so that its boxes show what it draws.
  void Pintar();
  // The boxes whose kept value differs from what is read now: a failure each, `cuando` saying after what.
  void Releer(const std::string& cuando, bool conMensajes);

  // ---- the rows of the page (Filas) ----
  // One line of the page as the person sees it: the boxes on it that take input, left to right, and its kind (the
  // kinds and columns of those boxes: the rows of one table of the page are lines of one kind).
  struct SLinea {
    std::vector<int> indices;
    std::string firma;
    bool conTitular = false;
  };
  std::vector<SLinea> LineasDeLaPagina();
  // What the person does, one step after another, without looking where the keyboard went: a click in the middle of
  // a box, characters typed (`casilla`: the box they are for, -1 none), a key pressed. A click checks that the
  // keyboard went to the box clicked; the last key of a row that it did not go back to a box the person typed into.
  struct SPaso {
    enum class ETipo { Clic, Texto, Tecla } tipo = ETipo::Tecla;
    int indice = -1;
    int fila = 0;
    std::vector<int> casillasFila;  // the boxes of the row the characters are for, or a last key ends
    std::string texto;
    int tecla = 0;
    std::string que;  // how a failure names the step ("the click on row 2's first box")
    bool finDeFila = false;
    bool inicioDeFila = false;  // the click on a row's first box
  };
  // Runs the steps from the next one: at the top, all of them; inside dialog `dentro` (which a step opened), until
  // that dialog is gone.
  void EjecutarPasos(wxDialog* dentro);
  void DarPaso(const SPaso& paso, wxDialog* dentro);
  // Until the keyboard is where the step before left it (the box it activated, or a field of dialog `dentro`).
  void EsperarTeclado(wxDialog* dentro);
  // The box on the screen: scrolled into sight, its middle (none when it cannot be clicked there).
  std::optional<wxPoint> PuntoDeCasilla(int indice);
  // The keyboard is in box `indice` (its edit has the focus, no dialog is up).
  bool TecladoEnCasilla(int indice);
  // A row typed: its boxes in order, each given what a person types into its kind, the key after each; `fila` 1 or 2.
  void TeclearFila(const SLinea& linea, int fila, int tecla, const std::string& como);
  // What a person types into a box of a row: its kind's value for row `fila` (box `k` of the row), or nothing.
  std::string ValorDeFila(int indice, int fila, int k);
  // Each box of the rows typed shows what was typed for it, unless the page refused it saying why.
  void ComprobarFilasTecleadas(const std::string& que);
  std::vector<SPaso> m_pasos;
  std::size_t m_nPaso = 0;
  // What the person does next, decided when the steps before it are done (the next row is the one open then), even
  // inside a dialog they left up.
  std::vector<std::function<void()>> m_fases;
  // A check the top level makes once the dialog a step closed is gone (the box a click went to).
  std::optional<std::pair<int, std::string>> m_focoPendiente;
  // What was typed for each box of the rows, with the messages shown while it was typed and left.
  struct STecleado {
    int indice = -1;
    int fila = 0;
    std::vector<int> casillasFila;  // the boxes of its row
    std::string texto;
    std::size_t mensajesAntes = 0;
  };
  std::vector<STecleado> m_tecleados;
  std::set<int> m_tecleadas;
  // The rows as typed, with the keys sent after each row's click (while m_bGrabando), and the button of a dialog
  // left up that was pressed before the next row's click.
  std::vector<SFilaTecleada>* m_pGrabadas = nullptr;
  bool m_bGrabando = false;
  std::string m_sBotonAntes;
  void Grabar(const std::vector<std::string>& teclas) {
    if (!m_bGrabando || m_pGrabadas == nullptr || m_pGrabadas->empty()) return;
    auto& destino = m_pGrabadas->back().teclas;
    destino.insert(destino.end(), teclas.begin(), teclas.end());
  }
  // The rows sent as bursts (FilasEnRafaga), each as one command of the display's events: at the top, the next
  // one whenever the program has taken the ones before; with dialog `dentro` up and every key taken (CGuardiaRafaga),
  // the next one (its click closes the dialog), the button slow typing closed it with, or "Aceptar" after the last.
  void EnviarRafagas(wxDialog* dentro);
  const std::vector<SFilaTecleada>* m_pRafagas = nullptr;
  std::size_t m_nRafaga = 0;
  std::size_t m_nBotonPulsado = static_cast<std::size_t>(-1);
  // The data area stored now against `despacio`: every range of bytes that differs is a failure, named by its
  // offsets, what each holds there, and the boxes of the page whose field lies there.
  void CompararConDespacio(const std::vector<char>& despacio);
  // Ctrl+G, as a person saves; false (a failure of the page) when the declaration stays unsaved.
  bool GuardarConTeclado();

  // The declaration open (another one once the walk has closed it and opened it again), and the name it is stored
  // under.
  marco::CProg32Doc& Doc() { return *marco::DameDocumentoActivo(); }
  std::string m_sClave;
  // The key typed into a selection box that takes one (0: none).
  char m_cClave = 0;
  marco::CProg32View* m_pVista = nullptr;
  const e2e::CPaginaFuente& m_fuente;
  std::set<std::string>& m_dialogosVistos;
  CMensajesRecorrido m_mensajes;
  CVigilante m_vigilante;
  SResultadoPagina m_r;
  std::chrono::steady_clock::time_point m_inicio = std::chrono::steady_clock::now();
  const e2e::SCasillaPagina* m_pActual = nullptr;
  std::set<std::string> m_dialogosRecorridos;
  // What the box being walked kept ("1234 typed"; empty: nothing), whether that is its field, and where the amount
  // its dialog took stands in the area.
  std::string m_sConservado;
  bool m_bConservaCampo = true;
  std::vector<std::size_t> m_lugaresConservados;
  std::size_t m_nTamanoBloqueConservado = 0;
  std::vector<std::size_t> m_octetosConservados;
  double m_dImporteConservado = 0.0;

  std::vector<SConservado> m_conservados;
  int m_nNumeroPagina = 0;
  int m_nIdPagina = 0;
};

// ---- moving between boxes ----

int CRecorrido::NotarSalto(int desde, int hasta) {
  const int n = m_pVista != nullptr ? m_pVista->NumeroCampos() : 0;
  if (desde < 0 || hasta < 0 || hasta == desde || n <= 0) return -1;
  // Along the page's own Tab order (the boxes' order, or the order a page draws a row in).
  int i = desde;
  for (int k = 1; k < n; ++k) {
    i = m_pVista->CampoTrasTabulador(i, 1);
    if (i < 0 || i == hasta || i == desde) break;
    const marco::CCampo* campo = Campo(i);
    if (campo == nullptr || campo->SoloLectur != 0) continue;
    for (const auto* p : m_pendientes) {
      if (p->numero - 1 != i) continue;
      if (m_saltadas.insert(i).second) {
        Fallo(*p, "open for typing, but Tab from box " + std::to_string(desde + 1) + " goes to box " +
                      std::to_string(hasta + 1) + ", past it");
      }
      return i;
    }
  }
  return -1;
}

bool CRecorrido::Avanzar() {
  const auto& pendientes = m_pendientes;
  const int n = m_pVista->NumeroCampos();
  const auto abierta = [&](int i) {
    const marco::CCampo* campo = i >= 0 && i < n ? Campo(i) : nullptr;
    return campo != nullptr && campo->SoloLectur == 0;
  };
  const auto pendiente = [&](int i) {
    return std::any_of(pendientes.begin(), pendientes.end(), [i](const auto* c) { return c->numero - 1 == i; });
  };
  // The boxes open now that the walk has still to give a value, in Tab order after the active one (the page's own
  // order from a box).
  const auto siguiente = [&](int desde) {
    if (desde >= 0) {
      int i = desde;
      for (int k = 1; k <= n; ++k) {
        i = m_pVista->CampoTrasTabulador(i, 1);
        if (i < 0) break;
        if (pendiente(i) && abierta(i)) return i;
      }
    }
    for (int k = 1; k <= n; ++k) {
      const int i = ((desde + k) % n + n) % n;
      if (pendiente(i) && abierta(i)) return i;
    }
    return -1;
  };
  const int activo = Activo();
  const int objetivo = siguiente(activo);
  if (objetivo < 0) return false;
  if (activo < 0 || Edit() == nullptr) {
    // No box is active (the page took it away): the walk's own move.
    m_pVista->IrACampo(objetivo);
    Asentar();
    return true;
  }
  Pulsar(WXK_TAB);
  const int ahora = Activo();
  if (ahora < 0) {
    m_pVista->IrACampo(objetivo);
    Asentar();
    return true;
  }
  if (ahora == activo) {
    const e2e::SCasillaPagina* c = nullptr;
    for (const auto* p : pendientes) {
      if (p->numero - 1 == objetivo) c = p;
    }
    if (c != nullptr) {
      Fallo(*c, "open for typing, but Tab does not leave box " + std::to_string(activo + 1) + " for it");
    }
    m_pVista->IrACampo(objetivo);
    Asentar();
    return true;
  }
  // Tab goes to the next box open for typing: a box it passes by that is open now is one a person does not reach
  // with it; the walk goes there itself.
  if (const int saltada = NotarSalto(activo, ahora); saltada >= 0) {
    m_pVista->IrACampo(saltada);
    Asentar();
  }
  return true;
}

bool CRecorrido::Salir(int indice) {
  Pulsar(WXK_TAB);
  // Tab goes down the page to the next box open for typing, also to one the value just committed opened.
  if (Activo() > indice) NotarSalto(indice, Activo());
  return Activo() != indice;
}

bool CRecorrido::UnicaQueTomaEntrada(int indice) {
  const marco::CCampo* propia = Campo(indice);
  if (propia == nullptr || propia->SoloLectur != 0) return false;
  for (int i = 0, n = m_pVista->NumeroCampos(); i < n; ++i) {
    const marco::CCampo* otra = Campo(i);
    if (i != indice && otra != nullptr && otra->SoloLectur == 0) return false;
  }
  return true;
}

void CRecorrido::Despegar(const e2e::SCasillaPagina& c, int indice) {
  if (Activo() != indice) return;
  // Tab from the only box that takes input comes back to it: staying is the rule, and the keys still reach it.
  if (UnicaQueTomaEntrada(indice)) {
    if (Edit() == nullptr || !EsperarFocoEnCasilla()) {
      Fallo(c, "the only box of the page that takes input is active, but the keyboard focus is on " +
                   Nombre(wxWindow::FindFocus()));
    }
    return;
  }
  SeleccionarTodo();
  Pulsar(WXK_DELETE);
  if (Salir(indice)) return;
  Fallo(c, "keeps the focus after its text was erased and Tab pressed (messages: " +
               Describir(m_mensajes.Desde(m_mensajes.Cuenta() > 3 ? m_mensajes.Cuenta() - 3 : 0)) + ")");
  m_pVista->IrACampo(m_pVista->SiguienteCampoEditable(indice, 1));
  Asentar();
}

bool CRecorrido::Volver(int indice) {
  Pulsar(WXK_TAB, wxMOD_SHIFT);
  if (Activo() == indice) return true;
  // A date box walks back through its fields first.
  for (int i = 0; i < 3 && Activo() != indice; ++i) Pulsar(WXK_TAB, wxMOD_SHIFT);
  return Activo() == indice;
}

// ---- values ----

std::optional<std::vector<unsigned char>> CRecorrido::Valor(int indice) {
  marco::CCampo* campo = Campo(indice);
  if (campo == nullptr) return std::nullopt;
  const unsigned char* p = campo->ValorSujeto(Sujeto());
  if (p == nullptr) return std::nullopt;
  return std::vector<unsigned char>(p, p + campo->TamanoValor());
}

bool CRecorrido::EnArea(int indice) {
  marco::CCampo* campo = Campo(indice);
  const auto area = Area(Doc());
  const auto* p = campo != nullptr ? static_cast<const unsigned char*>(campo->Dato) : nullptr;
  return p != nullptr && p >= area.data() && p < area.data() + area.size();
}

std::vector<unsigned char> Bytes(const std::string& texto, int largo) {
  std::string t = texto.substr(0, static_cast<std::size_t>(std::max(largo, 0)));
  t.resize(static_cast<std::size_t>(std::max(largo, 0)), ' ');
  return {t.begin(), t.end()};
}

std::vector<unsigned char> Bytes(double v) {
  std::vector<unsigned char> b(sizeof v);
  std::memcpy(b.data(), &v, sizeof v);
  return b;
}

std::vector<unsigned char> Bytes(std::int32_t v) {
  std::vector<unsigned char> b(sizeof v);
  std::memcpy(b.data(), &v, sizeof v);
  return b;
}

void CRecorrido::ComprobarGuardado(const e2e::SCasillaPagina& c, int indice, const CFoto& antes,
                                   const std::vector<unsigned char>& esperado, const std::string& queEs) {
  const auto valor = Valor(indice);
  if (!valor) {
    Fallo(c, queEs + ": the box is bound to nothing for the person shown");
    return;
  }
  if (*valor != esperado) {
    Fallo(c, queEs + ": its field holds something else after Tab");
    return;
  }
  const auto area = Area(Doc());
  if (!EnArea(indice) && !EnCambio(antes, area, esperado)) {
    Fallo(c, queEs + ": the value stays in the page's working copy; the declaration's data area did not receive it");
  }
}

void CRecorrido::ComprobarTextos(const e2e::SCasillaPagina& c, std::size_t desde, const std::string& cuando) {
  const std::string sin = SinTexto(m_mensajes.Desde(desde));
  if (!sin.empty()) Fallo(c, cuando + ": a message shows only its code, not its text: " + sin);
}

bool CRecorrido::Teclear(int indice, const std::string& texto, bool seleccionar) {
  m_mensajes.PonerCorregir(false);
  if (seleccionar) SeleccionarTodo();
  Escribir(texto);
  return Salir(indice);
}

void CRecorrido::Invalido(const e2e::SCasillaPagina& c, int indice, const std::string& texto,
                          const std::string& queEs, bool admiteReparacion) {
  // A page that moved the focus on elsewhere (a rule opening or closing boxes) leaves no way back to try it.
  if (!Volver(indice)) return;
  const CFoto antes = Foto();
  const auto previo = Valor(indice);
  const std::string textoPrevio = Campo(indice) != nullptr ? Campo(indice)->Texto : std::string();
  const std::size_t desde = m_mensajes.Cuenta();
  m_mensajes.PonerCorregir(true);
  const auto trazaValor = [&](const char* cuando) {
    if (!HayTraza()) return;
    const auto v = Valor(indice);
    std::cerr << "      (" << cuando << ": field";
    if (v) for (unsigned char b : *v) std::cerr << ' ' << std::hex << static_cast<int>(b) << std::dec;
    std::cerr << ", edit \"" << (Edit() != nullptr ? Visible(Edit()->Texto()) : std::string("-")) << "\")\n";
  };
  trazaValor("back in the box");
  SeleccionarTodo();
  trazaValor("selected");
  Escribir(texto);
  trazaValor("typed");
  const bool salio = Salir(indice);
  trazaValor("after Tab");
  m_mensajes.PonerCorregir(false);
  const auto mensajes = m_mensajes.Desde(desde);
  ComprobarTextos(c, desde, queEs);
  const auto ahora = Valor(indice);
  const CFoto despues = Foto();
  if (mensajes.empty()) {
    // Refused key by key: nothing of it may have reached the box or the area.
    if (ahora != previo || despues != antes) {
      Fallo(c, queEs + " was taken without a message (area changed at " + Diferencias(antes, despues) + ")");
    }
  } else {
    // A check refused it: the area keeps the previous value, or the check's repair (an empty value).
    bool vacio = ahora.has_value() && std::all_of(ahora->begin(), ahora->end(), [](unsigned char b) {
      return b == ' ' || b == 0;
    });
    if (ahora != previo && !(admiteReparacion && vacio)) {
      Fallo(c, queEs + " gave " + Describir(mensajes) + " but its field no longer holds the previous value");
    }
    marco::CCampo* campo = Campo(indice);
    if (campo != nullptr && ahora == previo && Recortar(campo->Texto) != Recortar(textoPrevio) && Activo() != indice) {
      Fallo(c, queEs + ": the box shows \"" + Visible(campo->Texto) + "\" while its field keeps \"" +
                   Visible(textoPrevio) + "\"");
    }
  }
  if (!salio) Despegar(c, indice);
}

// ---- the kinds ----

// A value the page refused: with a coded message that shows its text, the page's own rule (the box is then not
// covered, for the reason the message gives); without one, a value lost with no word.
struct SRechazos {
  std::string texto;
  bool sinMensaje = false;
  void Anotar(const std::string& valor, const std::vector<marco::SMensaje>& mensajes) {
    texto += (texto.empty() ? "" : ", ") + valor + " " + (mensajes.empty() ? std::string("(no message)") : Describir(mensajes));
    if (mensajes.empty() || !SinTexto(mensajes).empty()) sinMensaje = true;
  }
};

// Amounts and counts: the digits past the box's room are refused key by key; a valid amount is stored; letters
// are refused.
void CRecorrido::Numero(const e2e::SCasillaPagina& c, int indice, EClase clase) {
  marco::CCampo* campo = Campo(indice);
  const int n = std::max(1, campo->Longitud);
  // More digits than the box holds: the box keeps n.
  SeleccionarTodo();
  Escribir(std::string(static_cast<std::size_t>(n + 1), '9'));
  if (Edit() != nullptr && Activo() == indice) {
    const std::string digitos = SoloDigitos(Edit()->Texto());
    if (static_cast<int>(digitos.size()) > n) {
      Fallo(c, std::to_string(n + 1) + " digits typed into a box of " + std::to_string(n) + " all stayed (\"" +
                   Edit()->Texto() + "\")");
    }
  }
  // 1234 (its first n digits in a narrower box); a page whose rule refuses it (a percentage, a count) is given
  // 50, then 1, then 2 (a code that names a person, whose 1 the declaration walked may lack: both spouses).
  std::string valido;
  CFoto antes;
  SRechazos rechazos;
  bool salio = false;
  for (const std::string& candidato :
       {std::string("1234").substr(0, static_cast<std::size_t>(std::min(n, 4))), std::string("50").substr(0, static_cast<std::size_t>(n)), std::string("1"), std::string("2")}) {
    if (Activo() != indice && !Volver(indice)) break;
    antes = Foto();
    const std::size_t desde = m_mensajes.Cuenta();
    salio = Teclear(indice, candidato);
    ComprobarTextos(c, desde, candidato + " typed");
    if (salio) {
      valido = candidato;
      break;
    }
    rechazos.Anotar(candidato, m_mensajes.Desde(desde));
  }
  if (!salio) {
    if (rechazos.sinMensaje) {
      Fallo(c, "an amount typed is refused without a message: " + rechazos.texto);
    } else {
      SinCubrir(c, "the page refuses every amount the walk types: " + rechazos.texto);
    }
    Despegar(c, indice);
    return;
  }
  ++m_r.casillasCubiertas;
  m_sConservado = valido + " typed";
  const std::string mostrado = SoloDigitos(TextoVisible(indice));
  if (mostrado != valido) Fallo(c, valido + " typed and Tab: the box shows \"" + Visible(TextoVisible(indice)) + "\"");
  const std::int32_t entero = std::stoi(valido);
  ComprobarGuardado(c, indice, antes,
                    clase == EClase::Entero ? Bytes(entero) : Bytes(static_cast<double>(entero)), valido + " typed");
  // Back into the box: the edit shows the value in its editing form; letters are refused.
  Invalido(c, indice, "abc", "letters typed into the amount", false);
}

// The edit's value candidates for a text or digit box: what its picture and label call for.
std::vector<std::string> ValoresTexto(const e2e::SCasillaPagina& c, EClase clase, int n) {
  const std::string& et = c.etiqueta;
  const auto contiene = [&](const char* t) { return et.find(t) != std::string::npos; };
  std::vector<std::string> v;
  if (clase == EClase::Digitos) {
    if (n == 20) v.push_back("20852066623456789011");
    if (contiene("postal")) v.push_back("28001");
    if (contiene("Año") || contiene("año")) {
      v.push_back(n == 4 ? "1960" : "60");
      if (n == 4) v.push_back("2000");
    }
    if (contiene("día") || contiene("Fecha")) v.push_back("15");
    if (contiene("Entidad")) v.push_back("2085");
    if (contiene("Sucursal")) v.push_back("2066");
    if (contiene("D.C.")) v.push_back("62");
    if (contiene("cuenta")) v.push_back("3456789011");
    if (contiene("Teléfono")) v.push_back("912345678");
    v.push_back(std::string("123456789012345678901234567890").substr(0, static_cast<std::size_t>(n)));
    v.push_back(std::string(static_cast<std::size_t>(n), '1'));
    return v;
  }
  if (n == 9 && (contiene("NIF") || contiene("N.I.F.") || c.id.find("DNI") != std::string::npos)) {
    v.push_back("12345678Z");
    // Boxes that take an entity's number only (a payer, a company): one of the kinds each takes.
    v.push_back("A58818501");
    v.push_back("G58818501");
  }
  if (contiene("postal") && n >= 5) v.push_back("28001");
  // The month of a signature is written by its name.
  if (et == "Mes" && n >= 5) v.push_back("JUNIO");
  if (n <= 2) {
    for (const char* t : {"X", "A", "S", "N", "1", "B", "C", "D", "E", "U", "R", "2", "3"}) {
      if (clase == EClase::Letras && t[0] >= '0' && t[0] <= '9') continue;
      v.push_back(t);
    }
    return v;
  }
  v.push_back(std::string("PRUEBA").substr(0, static_cast<std::size_t>(n)));
  return v;
}

void CRecorrido::Texto(const e2e::SCasillaPagina& c, int indice, EClase clase) {
  marco::CCampo* campo = Campo(indice);
  const int n = std::max(1, campo->Longitud);
  SRechazos rechazos;
  for (const std::string& valor : ValoresTexto(c, clase, n)) {
    if (Activo() != indice && !Volver(indice)) break;
    const CFoto antes = Foto();
    const std::size_t desde = m_mensajes.Cuenta();
    const bool salio = Teclear(indice, valor);
    ComprobarTextos(c, desde, "\"" + valor + "\" typed");
    const auto mensajes = m_mensajes.Desde(desde);
    // Refused: the box keeps the focus, or the page's check let go of it but did not keep the value (its message
    // says why).
    if (!salio || (!mensajes.empty() && Valor(indice) != Bytes(valor, n))) {
      rechazos.Anotar("\"" + valor + "\"", mensajes);
      continue;
    }
    ++m_r.casillasCubiertas;
    m_sConservado = "\"" + valor + "\" typed";
    const std::string esperado = Recortar(valor.substr(0, static_cast<std::size_t>(n)));
    if (Recortar(TextoVisible(indice)) != esperado) {
      Fallo(c, "\"" + valor + "\" typed and Tab: the box shows \"" + Visible(TextoVisible(indice)) + "\"");
    }
    ComprobarGuardado(c, indice, antes, Bytes(valor, n), "\"" + valor + "\" typed");
    if (clase == EClase::Letras) {
      Invalido(c, indice, "7", "a digit typed into a name box", false);
    } else if (clase == EClase::Digitos) {
      Invalido(c, indice, "a", "a letter typed into a box of digits", false);
    }
    if (c.etiqueta.find("postal") != std::string::npos && n == 5) PostalTrasClic(c, indice);
    return;
  }
  if (rechazos.sinMensaje) {
    Fallo(c, "a value typed is refused without a message: " + rechazos.texto);
  } else {
    SinCubrir(c, "the page refuses every value the walk types: " + rechazos.texto);
  }
  Despegar(c, indice);
}

void CRecorrido::PostalTrasClic(const e2e::SCasillaPagina& c, int indice) {
  const int provincia = indice - 1;
  const auto* anterior = [&]() -> const e2e::SCasillaPagina* {
    for (const auto& otra : m_fuente.Casillas()) {
      if (otra.numero == c.numero - 1) return &otra;
    }
    return nullptr;
  }();
  marco::CCampo* campo = Campo(indice);
  if (anterior == nullptr || anterior->etiqueta != "Provincia" || campo == nullptr) return;
  // The province, from the postal code with Shift+Tab.
  if (Activo() != indice && !Volver(indice)) return;
  Pulsar(WXK_TAB, wxMOD_SHIFT);
  if (Activo() != provincia) {
    SinCubrir(c, "the postal code after a click: Shift+Tab does not reach its province");
    return;
  }
  std::size_t desde = m_mensajes.Cuenta();
  if (!Teclear(provincia, "MADRID") || Activo() != indice) {
    SinCubrir(c, "the postal code after a click: MADRID typed into its province and Tab did not reach it " +
                     Describir(m_mensajes.Desde(desde)));
    if (Activo() == provincia) Despegar(c, provincia);
    return;
  }
  ComprobarTextos(c, desde, "MADRID typed into the province");
  if (campo->Prefijo > 0) {
    // The province's rule writes its digits ahead in the postal code.
    if (Recortar(TextoVisible(indice)) != "28") {
      Fallo(c, "MADRID typed into the province: the postal code shows \"" + Visible(TextoVisible(indice)) +
                   "\", not the province's digits 28");
    }
  } else {
    // No rule writes into it: emptied, to type a code anew.
    SeleccionarTodo();
    Pulsar(WXK_DELETE);
  }
  // A click in the middle of the box: the caret goes where the click puts it, and what is typed goes there.
  if (Activo() != indice || Edit() == nullptr) {
    SinCubrir(c, "the postal code after a click: it lost the keyboard");
    return;
  }
  Clic(Edit()->DameVentana());
  RatonAlRincon();
  // A person types once the click is taken whole, as the caret shows: the toolkit ends a click in a text box after
  // its release, and a key typed at once may still meet the box before the click's end.
  wxMilliSleep(300);
  Asentar();
  if (HayTraza()) {
    std::cerr << "      after the click: active box " << Activo() + 1 << ", focus on " << Nombre(wxWindow::FindFocus())
              << "\n";
  }
  const auto enLaCasilla = [&] {
    return Activo() == indice && Edit() != nullptr && wxWindow::FindFocus() == Edit()->DameVentana();
  };
  if (!EsperarHasta(enLaCasilla, kPlazo)) {
    Fallo(c, "a click on the postal code took the keyboard from it (focus on " + Nombre(wxWindow::FindFocus()) + ")");
    return;
  }
  const CFoto antes = Foto();
  desde = m_mensajes.Cuenta();
  Escribir("28001");
  const std::string tecleado = TextoVisible(indice);
  const bool salio = Salir(indice);
  ComprobarTextos(c, desde, "28001 typed after a click");
  if (Recortar(tecleado) != "28001") {
    Fallo(c, "28001 typed after a click: the box shows \"" + Visible(tecleado) + "\"");
  }
  if (!salio) {
    Fallo(c, "28001 typed after a click and Tab: the box keeps the focus " + Describir(m_mensajes.Desde(desde)));
    Despegar(c, indice);
    return;
  }
  if (Recortar(TextoVisible(indice)) != "28001") {
    Fallo(c, "28001 typed after a click and Tab: the box shows \"" + Visible(TextoVisible(indice)) + "\"");
  }
  ComprobarGuardado(c, indice, antes, Bytes("28001", campo->Longitud), "28001 typed after a click");
}

void CRecorrido::Fecha(const e2e::SCasillaPagina& c, int indice) {
  // A date of 1999; where the page refuses it with its reason (a date its row wants before 1998), one of 1990.
  std::string fecha;
  CFoto antes;
  SRechazos rechazos;
  bool salio = false;
  for (const std::string candidata : {"15061999", "15061990"}) {
    if (Activo() != indice && !Volver(indice)) break;
    const std::string legible = candidata.substr(0, 2) + "/" + candidata.substr(2, 2) + "/" + candidata.substr(4);
    antes = Foto();
    const std::size_t desde = m_mensajes.Cuenta();
    // What a refused date left is erased first (a digit typed goes to the caret's place, which a full place
    // refuses).
    SeleccionarTodo();
    Pulsar(WXK_DELETE);
    Escribir(candidata);
    salio = false;
    // Tab walks day, month, year and then the next box.
    for (int i = 0; i < 4 && !salio; ++i) salio = Salir(indice);
    ComprobarTextos(c, desde, legible + " typed");
    const auto mensajes = m_mensajes.Desde(desde);
    const auto valor = Valor(indice);
    const bool guardada = valor && Campo(indice) != nullptr && *valor == Bytes(candidata, Campo(indice)->Longitud);
    if (salio && (mensajes.empty() || guardada)) {
      fecha = candidata;
      break;
    }
    // A message that shows its text is the page's own rule; a date lost without one is a failure.
    if (mensajes.empty() || !SinTexto(mensajes).empty()) {
      Fallo(c, legible + " was refused: " + (mensajes.empty() ? std::string("no message") : Describir(mensajes)));
      if (!salio) Despegar(c, indice);
      return;
    }
    rechazos.Anotar(legible, mensajes);
  }
  if (fecha.empty()) {
    SinCubrir(c, "the page refuses every date the walk types: " + rechazos.texto);
    if (Activo() == indice && !Salir(indice)) Despegar(c, indice);
    return;
  }
  const std::string legible = fecha.substr(0, 2) + "/" + fecha.substr(2, 2) + "/" + fecha.substr(4);
  marco::CCampo* campo = Campo(indice);
  ++m_r.casillasCubiertas;
  m_sConservado = legible + " typed";
  if (TextoVisible(indice) != legible) {
    Fallo(c, legible + " typed and Tab: the box shows \"" + Visible(TextoVisible(indice)) + "\"");
  }
  ComprobarGuardado(c, indice, antes, Bytes(fecha, campo->Longitud), legible + " typed");
  // A date that does not exist.
  if (!Volver(indice)) return;
  const CFoto antesInvalida = Foto();
  const auto previo = Valor(indice);
  const std::size_t desdeInvalida = m_mensajes.Cuenta();
  m_mensajes.PonerCorregir(true);
  // The whole date replaced as a person replaces it: selected and erased (a digit typed goes to the caret's place
  // and a full place refuses it, selection or not), then typed.
  SeleccionarTodo();
  Pulsar(WXK_DELETE);
  Escribir("31021999");
  salio = false;
  for (int i = 0; i < 4 && !salio; ++i) salio = Salir(indice);
  m_mensajes.PonerCorregir(false);
  const auto mensajes = m_mensajes.Desde(desdeInvalida);
  ComprobarTextos(c, desdeInvalida, "31/02/1999 typed");
  const auto ahora = Valor(indice);
  const std::string guardado = ahora ? std::string(ahora->begin(), ahora->end()) : std::string();
  const bool vacio = Recortar(guardado).empty() || guardado.find_first_not_of('0') == std::string::npos;
  if (mensajes.empty()) {
    Fallo(c, "31/02/1999 was taken without a message (its field holds \"" + guardado + "\")");
  } else if (ahora != previo && !vacio) {
    Fallo(c, "31/02/1999 gave " + Describir(mensajes) + " but its field holds \"" + guardado + "\"");
  }
  if (ahora == previo && Foto() != antesInvalida) {
    Fallo(c, "31/02/1999 refused, yet the area changed at " + Diferencias(antesInvalida, Foto()));
  }
  if (!salio) Despegar(c, indice);
}

void CRecorrido::Marca(const e2e::SCasillaPagina& c, int indice) {
  const CFoto antes = Foto();
  const auto previo = Valor(indice);
  const bool marcada = previo && !previo->empty() && (*previo)[0] != 0;
  const std::size_t desde = m_mensajes.Cuenta();
  Pulsar(' ');
  ComprobarTextos(c, desde, "the blank typed");
  const auto ahora = Valor(indice);
  const std::uint8_t esperado = marcada ? 0 : 1;
  if (marcada && ahora == previo && Foto() == antes && m_mensajes.Desde(desde).empty() &&
      Recortar(TextoVisible(indice)) == "X") {
    // The option chosen of a pair one of which the page requires (pay at once or in two instalments): the blank
    // leaves it, as a chosen option button stays chosen; the other box of the pair is the one to tick.
    SinCubrir(c, "the page keeps it ticked: the chosen option of a pair one of which it requires");
  } else if (!ahora || ahora->empty() || ((*ahora)[0] != 0) != (esperado != 0)) {
    Fallo(c, std::string("the blank did not ") + (marcada ? "clear" : "tick") + " the box's field");
  } else {
    ++m_r.casillasCubiertas;
    m_sConservado = marcada ? "the blank typed to clear it" : "the blank typed to tick it";
    const std::string visto = TextoVisible(indice);
    if (Recortar(visto) != (esperado != 0 ? "X" : "")) {
      Fallo(c, "the blank typed: the box shows \"" + Visible(visto) + "\"");
    }
    // A mark bound to a row's working copy reaches the area as the page stores it there (a mark of a pair of
    // exclusive options is the row's option byte, 1 or 2); the box's field, which the page reloads from the area
    // after the change, holds the tick.
    if (!EnArea(indice) && Foto() == antes) {
      Fallo(c, "the tick stays in the page's working copy; the declaration's data area did not receive it");
    }
  }
  // Another letter is refused.
  const CFoto antesLetra = Foto();
  Pulsar('Q');
  if (Foto() != antesLetra) Fallo(c, "Q typed into a tick box changed the area at " + Diferencias(antesLetra, Foto()));
  if (!Salir(indice)) Despegar(c, indice);
}

// A holder box takes the declarant by its letter; a page that takes each member once, or only some, may refuse it
// where the declaration has no other member to give.
void CRecorrido::Titular(const e2e::SCasillaPagina& c, int indice) {
  const CFoto antes = Foto();
  const std::size_t desde = m_mensajes.Cuenta();
  const bool salio = Teclear(indice, "D", false);
  ComprobarTextos(c, desde, "D typed");
  const auto valor = Valor(indice);
  const std::uint8_t esperado = static_cast<std::uint8_t>(Sujeto() == 1 ? 2 : Sujeto());
  const bool tomado = valor && !valor->empty() && (*valor)[0] == esperado;
  if (!tomado) {
    const auto mensajes = m_mensajes.Desde(desde);
    if (mensajes.empty()) {
      // A holder typed and undone without a word is lost, as any value is.
      Fallo(c, "D typed and Tab: the page did not keep the declarant as the holder, and said nothing");
    } else {
      SinCubrir(c, "the page does not take the declarant as its holder here (" + Describir(mensajes) + ")");
    }
    if (!salio || Activo() == indice) Despegar(c, indice);
    return;
  }
  if (!salio) {
    Fallo(c, "the holder D was taken but Tab does not leave the box: " + Describir(m_mensajes.Desde(desde)));
    Despegar(c, indice);
  }
  ++m_r.casillasCubiertas;
  m_sConservado = "D typed (the declarant)";
  if (Recortar(TextoVisible(indice)) != "DECLARANTE") {
    Fallo(c, "D typed and Tab: the box shows \"" + Visible(TextoVisible(indice)) + "\"");
  }
  if (!EnArea(indice) && !EnCambio(antes, Area(Doc()), {esperado})) {
    Fallo(c, "the holder stays in the page's working copy; the declaration's data area did not receive it");
  }
  // A holder the declaration does not have.
  Invalido(c, indice, "C", "the spouse's letter where there is no spouse", false);
}

void CRecorrido::Lista(const e2e::SCasillaPagina& c, int indice) {
  const CFoto antes = Foto();
  const std::size_t desde = m_mensajes.Cuenta();
  auto* lista = dynamic_cast<marco::CListaEdit*>(Edit());
  Pulsar(WXK_DOWN, wxMOD_ALT);
  // The list comes up in a window of its own, which takes the keyboard.
  const auto ventanaLista = [] {
    wxWindow* foco = wxWindow::FindFocus();
    return foco != nullptr && foco->GetId() == marco::kIdListaDesplegable ? wxGetTopLevelParent(foco) : nullptr;
  };
  // It opens, or the page says why it does not.
  EsperarHasta([&] { return ventanaLista() != nullptr || m_mensajes.Cuenta() > desde; }, kPlazo);
  if (ventanaLista() == nullptr || lista == nullptr) {
    ComprobarTextos(c, desde, "Alt+Down");
    const auto mensajes = m_mensajes.Desde(desde);
    if (!mensajes.empty() && SinTexto(mensajes).empty()) {
      // The page's rule, said in a message: the list waits for another box.
      SinCubrir(c, "its list does not open: " + Describir(mensajes));
    } else {
      Fallo(c, "Alt+Down did not open the box's list (" + Describir(mensajes) + ")");
    }
    if (Activo() == indice && !Salir(indice)) Despegar(c, indice);
    return;
  }
  EsperarHasta([&] {
    auto* tl = dynamic_cast<wxTopLevelWindow*>(ventanaLista());
    return tl != nullptr && tl->IsActive();
  }, kPlazo);
  if (auto* tl = dynamic_cast<wxTopLevelWindow*>(ventanaLista()); tl != nullptr && !tl->IsActive()) {
    Fallo(c, "Alt+Down opened the box's list, but the list did not get the keyboard (the page keeps it)");
  }
  // Down to the first entry that holds something (not the one that erases the box), Enter takes it.
  const std::string antesTexto = Recortar(TextoVisible(indice));
  std::string elegida;
  for (int i = 0; i < 40; ++i) {
    Pulsar(WXK_DOWN);
    auto* l = dynamic_cast<wxListBox*>(wxWindow::FindFocus());
    if (l == nullptr) break;
    elegida = Recortar(l->GetStringSelection().utf8_string());
    if (!elegida.empty() && elegida != marco::kEntradaBorrar && elegida != Visible(antesTexto)) break;
  }
  if (elegida.empty() || elegida == marco::kEntradaBorrar || elegida == Visible(antesTexto)) {
    Pulsar(WXK_ESCAPE);
    if (lista->Definicion().ConFiltro()) {
      // Nothing to take: the list shows the entries of the value the declaration filters it by (the
      // administrations of the delegation chosen), and it holds none for it.
      SinCubrir(c, "its list offers no entry to take (the page fills it from the declaration)");
    } else {
      // Nothing filters this list: it must offer its table's entries, and an empty one leaves the box without a
      // value a person could give it.
      Fallo(c, "its list offers no entry to take, and nothing filters it (table \"" + lista->NombreTabla() + "\")");
    }
    if (Activo() == indice && !Salir(indice)) Despegar(c, indice);
    return;
  }
  Pulsar(WXK_RETURN);
  ComprobarTextos(c, desde, "an entry of the list taken");
  const std::string mostrado = Recortar(TextoVisible(indice));
  const CFoto despues = Foto();
  if (despues == antes) {
    Fallo(c, "the entry \"" + elegida + "\" taken from the list with Down and Enter left the area unchanged (the "
             "box shows \"" + Visible(mostrado) + "\")");
  } else {
    ++m_r.casillasCubiertas;
    m_sConservado = "the entry \"" + elegida + "\" taken from its list";
    if (Visible(mostrado) != elegida && elegida.find(Visible(mostrado)) == std::string::npos) {
      Fallo(c, "the entry \"" + elegida + "\" taken from the list: the box shows \"" + Visible(mostrado) + "\"");
    }
  }
  if (Activo() == indice && !Salir(indice)) Despegar(c, indice);
}

void CRecorrido::Codigo(const e2e::SCasillaPagina& c, int indice) {
  marco::CCampo* campo = Campo(indice);
  const int n = std::max(1, campo->Longitud);
  // A delegation and an administration of the lists the program ships; for any other list its first codes.
  const bool delegaciones = marco::ListaIncompletaDe(c.tabla) == marco::EListaIncompleta::Delegaciones;
  const bool administraciones = marco::ListaIncompletaDe(c.tabla) == marco::EListaIncompleta::Administraciones;
  std::vector<std::string> valores;
  if (delegaciones) valores.push_back("28");
  if (administraciones) valores.push_back("618");
  for (const char* v : {"01", "001", "0001", "1"}) {
    if (static_cast<int>(std::strlen(v)) == n) valores.push_back(v);
  }
  SRechazos rechazos;
  for (const std::string& valor : valores) {
    if (Activo() != indice && !Volver(indice)) break;
    const CFoto antes = Foto();
    const std::size_t desde = m_mensajes.Cuenta();
    const bool salio = Teclear(indice, valor);
    ComprobarTextos(c, desde, valor + " typed");
    const auto v = Valor(indice);
    if (!salio || !v || Recortar(std::string(v->begin(), v->end())) != valor) {
      rechazos.Anotar(valor, m_mensajes.Desde(desde));
      continue;
    }
    ++m_r.casillasCubiertas;
    m_sConservado = valor + " typed";
    if (Recortar(TextoVisible(indice)) != valor) {
      Fallo(c, valor + " typed and Tab: the box shows \"" + Visible(TextoVisible(indice)) + "\"");
    }
    ComprobarGuardado(c, indice, antes, Bytes(valor, n), valor + " typed");
    // A code the list cannot have: its message, and the previous code back. (The lists the program cannot ship
    // whole keep a code of their form that they lack, so theirs is one not of the form.)
    const std::string invalido = delegaciones ? "99" : administraciones ? std::string(static_cast<std::size_t>(n), '0')
                                                                        : std::string(static_cast<std::size_t>(n), '9');
    Invalido(c, indice, invalido, "a code the list cannot hold", false);
    return;
  }
  if (rechazos.sinMensaje) {
    Fallo(c, "a code typed is refused without a message: " + rechazos.texto);
  } else {
    SinCubrir(c, "the page refuses every code the walk types: " + rechazos.texto);
  }
  Despegar(c, indice);
}

// ---- dialogs ----

bool CRecorrido::EsperarDialogo(const e2e::SCasillaPagina& c, const std::string& queEs) {
  if (m_vigilante.Pendiente()) {
    // The key was taken without a dialog coming up: give it a moment (the page may open it a little later).
    EsperarHasta([&] { return !m_vigilante.Pendiente(); }, 5000);
  }
  if (m_vigilante.Pendiente()) {
    m_vigilante.Cancelar();
    Fallo(c, queEs + ": no dialog came up");
    return false;
  }
  if (!EsperarHasta([] { return DialogoModal() == nullptr; }, 5000)) {
    Fallo(c, queEs + ": the dialog stayed open");
    return false;
  }
  Asentar();
  EsperarFocoEnCasilla();
  for (const std::string& titulo : m_vigilante.TomarSinFoco()) {
    Fallo(c, queEs + ": the dialog \"" + titulo + "\" came up without the keyboard focus");
  }
  return true;
}

void CRecorrido::RecorrerTabulador(const e2e::SCasillaPagina& c, wxDialog* dlg, const std::string& nombre) {
  const std::vector<wxWindow*> orden = OrdenDelTeclado(dlg);
  if (orden.size() < 2) return;
  std::vector<wxWindow*> todos;
  Descendientes(dlg, todos);
  const std::size_t pasos = todos.size() + 2;
  EsperarHasta([&] { return wxGetTopLevelParent(wxWindow::FindFocus()) == dlg; }, 1000);
  wxWindow* inicio = wxWindow::FindFocus();
  std::vector<wxWindow*> visitadas;
  const auto anotar = [&](wxWindow* w) {
    if (std::find(orden.begin(), orden.end(), w) != orden.end() &&
        std::find(visitadas.begin(), visitadas.end(), w) == visitadas.end()) {
      visitadas.push_back(w);
    }
  };
  anotar(inicio);
  wxWindow* anterior = inicio;
  int quieto = 0;
  for (std::size_t i = 0; i < pasos && DialogoModal() == dlg; ++i) {
    Pulsar(WXK_TAB);
    // The dialog may move the focus a moment later (after its own checks of the field left), and once more: the
    // field it settles on is the one Tab went to.
    EsperarHasta([&] { return wxWindow::FindFocus() != anterior; }, 1000);
    for (wxWindow* visto = nullptr; visto != wxWindow::FindFocus();) {
      visto = wxWindow::FindFocus();
      wxMilliSleep(20);
      Asentar();
    }
    wxWindow* foco = wxWindow::FindFocus();
    if (foco == anterior) {
      if (++quieto >= 2) {
        Fallo(c, nombre + ": Tab stays on " + Nombre(foco));
        break;
      }
    } else {
      quieto = 0;
    }
    anterior = foco;
    anotar(foco);
    if (visitadas.size() == orden.size()) break;
  }
  // What Tab visits, from the field it started on, against the keyboard's order from the same field.
  std::vector<wxWindow*> esperado;
  auto desde = std::find(orden.begin(), orden.end(), visitadas.empty() ? nullptr : visitadas.front());
  if (desde == orden.end()) desde = orden.begin();
  esperado.insert(esperado.end(), desde, orden.end());
  esperado.insert(esperado.end(), orden.begin(), desde);
  for (std::size_t i = 0; i < esperado.size(); ++i) {
    if (i >= visitadas.size()) {
      Fallo(c, nombre + ": Tab never reaches " + Nombre(esperado[i]));
      break;
    }
    if (visitadas[i] != esperado[i]) {
      Fallo(c, nombre + ": after " + (i > 0 ? Nombre(visitadas[i - 1]) : std::string("the first field")) +
                   " Tab goes to " + Nombre(visitadas[i]) + ", not to " + Nombre(esperado[i]) +
                   " (the next field in reading order, a row table entry by entry)");
      break;
    }
  }
}

void CRecorrido::DigitosDeMas(const e2e::SCasillaPagina& c, wxDialog* dlg, const std::string& nombre) {
  wxWindow* campo = nullptr;
  for (wxWindow* w : CeldasEnOrdenDeLectura(dlg)) {
    if (EsImporte(w)) {
      campo = w;
      break;
    }
  }
  if (campo == nullptr) return;
  Clic(campo);
  if (!EsperarHasta([&] { return wxWindow::FindFocus() == campo; }, 1000)) return;
  const std::string antes = TextoCampo(campo);
  const std::size_t desde = m_mensajes.Cuenta();
  m_mensajes.PonerCorregir(true);
  SeleccionarTodo();
  Escribir("1000000000000");
  const std::string tecleado = SoloDigitos(TextoCampo(campo));
  Pulsar(WXK_TAB);
  EsperarHasta([&] { return wxWindow::FindFocus() != campo || m_mensajes.Cuenta() > desde; }, 1000);
  if (m_mensajes.Cuenta() == desde && SoloDigitos(TextoCampo(campo)).size() > 12) {
    // The focus may have gone before the field's leave check ran (a loaded machine): its message, or its value
    // shown again, is waited for.
    EsperarHasta([&] { return m_mensajes.Cuenta() > desde || SoloDigitos(TextoCampo(campo)).size() <= 12; }, 2000);
  }
  m_mensajes.PonerCorregir(false);
  const auto mensajes = m_mensajes.Desde(desde);
  ComprobarTextos(c, desde, nombre + ": 10^12 typed into " + Nombre(campo));
  const std::string despues = SoloDigitos(TextoCampo(campo));
  if (mensajes.empty() && despues.empty()) {
    Fallo(c, nombre + ": 10^12 typed into " + Nombre(campo) + " (it showed \"" + tecleado +
                 "\"): the field emptied without a message");
  } else if (!mensajes.empty() && despues != SoloDigitos(antes) && despues.size() > 12) {
    Fallo(c, nombre + ": 10^12 typed into " + Nombre(campo) + " gave " + Describir(mensajes) +
                 " but the field holds \"" + despues + "\"");
  } else if (mensajes.empty() && despues.size() > 12) {
    Fallo(c, nombre + ": 10^12 typed into " + Nombre(campo) + " was taken whole (\"" + despues + "\")");
  }
  // Back where the dialog's walk starts, once the click has moved the focus there: the walk starts from the field
  // that has it.
  if (DialogoModal() == dlg) {
    Clic(campo);
    EsperarHasta([&] { return wxWindow::FindFocus() == campo || DialogoModal() != dlg; }, 1000);
  }
}

void CRecorrido::Imprevisto(wxDialog* dlg) {
  const std::string titulo = dlg->GetTitle().utf8_string();
  if (m_pActual != nullptr && m_dialogosVistos.insert("imprevisto " + titulo).second) {
    RecorrerTabulador(*m_pActual, dlg, "the dialog \"" + titulo + "\"");
  }
  if (DialogoModal() == dlg) Pulsar(WXK_ESCAPE);
}

void CRecorrido::EscapeYCancelar(const e2e::SCasillaPagina& c, int indice, const std::string& tecla,
                                 const std::string& nombre, const std::string& ventana) {
  if (!m_dialogosVistos.insert(nombre).second) return;
  m_dialogosRecorridos.insert(ventana);
  m_r.dialogos.insert(ventana);
  m_r.dialogosCubiertos = static_cast<int>(m_dialogosRecorridos.size());
  for (int vez = 0; vez < 2; ++vez) {
    const bool escape = vez == 0;
    if (Activo() != indice) {
      m_pVista->IrACampo(indice);
      Asentar();
    }
    EsperarFocoEnCasilla();
    const CFoto antes = Foto();
    const std::string textoAntes = TextoVisible(indice);
    std::string visto;
    m_vigilante.Esperar([&, escape](wxDialog* dlg) {
      if (escape) {
        DigitosDeMas(c, dlg, nombre);
        RecorrerTabulador(c, dlg, nombre);
      }
      if (escape) {
        wxWindow* foco = wxWindow::FindFocus();
        Pulsar(WXK_ESCAPE);
        EsperarHasta([dlg] { return DialogoModal() != dlg; }, 1000);
        if (DialogoModal() == dlg) {
          visto = "Escape with the focus on " + Nombre(foco) + " did not close it";
          Pulsar(WXK_ESCAPE);
          EsperarHasta([dlg] { return DialogoModal() != dlg; }, 1000);
          if (DialogoModal() != dlg) visto += " (a second Escape did)";
        }
      } else {
        wxWindow* cancelar = Boton(dlg, "Cancelar");
        if (cancelar == nullptr) {
          visto = "it has no \"Cancelar\"";
          Pulsar(WXK_ESCAPE);
        } else {
          PulsarBoton(dlg, cancelar);
          if (DialogoModal() == dlg) visto = "\"Cancelar\" did not close it";
        }
      }
      RatonAlRincon();
      if (DialogoModal() == dlg) dlg->EndModal(wxID_CANCEL);
    });
    AbrirConTecla(tecla);
    if (!EsperarDialogo(c, nombre + " opened with " + tecla)) return;
    if (!visto.empty()) Fallo(c, nombre + ": " + visto);
    // Closed without a change, it gives the keyboard back to the box that opened it.
    if (Activo() != indice) {
      Fallo(c, nombre + ": closed with " + (escape ? "Escape" : "\"Cancelar\"") +
                   ", it left the keyboard in box " + std::to_string(Activo() + 1) + ", not in the box");
      m_pVista->IrACampo(indice);
      Asentar();
    }
    if (Foto() != antes) {
      Fallo(c, nombre + ": " + (escape ? "Escape" : "\"Cancelar\"") + " changed the area at " +
                   Diferencias(antes, Foto()));
    }
    if (TextoVisible(indice) != textoAntes) {
      Fallo(c, nombre + ": " + (escape ? "Escape" : "\"Cancelar\"") + " changed what the box shows from \"" +
                   Visible(textoAntes) + "\" to \"" + Visible(TextoVisible(indice)) + "\"");
    }
  }
}

namespace {

// The digits a field of a dialog has room for: its box edit's, or the length its layout gives a plain field; 0 when
// none is known.
int Cabida(wxDialog* dlg, wxWindow* campo) {
  if (campo == nullptr) return 0;
  if (marco::CEditEx* e = EditDe(campo)) return e->DameCampo() != nullptr ? e->DameCampo()->Longitud : 0;
  if (const marco::CDialogoBase* plantilla = marco::DialogoDeVentana(dlg)) {
    for (const marco::SControlDialogo& control : plantilla->Plantilla().Controles()) {
      if (control.id == campo->GetId()) return control.longitud;
    }
  }
  return 0;
}

// Why no field of the dialog can take what is typed into the box, found from its windows: the box shows a field of
// a grid of entries (or the entries' amounts) and that field of the entry of the person shown is not open for
// typing (the dialog computes it, or a rule of its row closes it), or a dialog of plain fields has no amount field
// open. Empty when a field could take it.
std::string SinCampoAbierto(wxDialog* dlg, int sujeto) {
  const auto abierto = [dlg](int id) {
    wxWindow* w = id != 0 ? wxWindow::FindWindowById(id, dlg) : nullptr;
    return w != nullptr && EsCampo(w) && EsImporte(w);
  };
  std::vector<wxWindow*> todos;
  Descendientes(dlg, todos);
  if (std::none_of(todos.begin(), todos.end(), [](wxWindow* w) { return EsCampo(w); })) {
    return "the dialog keeps every field closed for the walk's declaration";
  }
  auto* rejilla = dynamic_cast<marco::CTemplateDlgTitulares*>(marco::DialogoDeVentana(dlg));
  if (rejilla == nullptr) {
    for (wxWindow* w : todos) {
      if (EsCampo(w) && EsImporte(w)) return {};
    }
    return "the dialog has no amount field open for typing";
  }
  int entrada = -1;
  for (int e = 0; e < rejilla->Entradas() && entrada < 0; ++e) {
    if (rejilla->TitularDeEntrada(e) == sujeto) entrada = e;
  }
  if (entrada < 0) return {};
  const int campo = rejilla->CampoCasilla();
  if (campo > 0 && campo < rejilla->Campos()) {
    return abierto(rejilla->IdControl(campo, entrada))
               ? std::string()
               : "the dialog keeps the field the box shows closed in the entry of the person shown";
  }
  for (int f = 1; f < rejilla->Campos(); ++f) {
    if (abierto(rejilla->IdControl(f, entrada))) return {};
  }
  return "the dialog keeps every amount of the entry of the person shown closed (it computes them)";
}

}  // namespace

void CRecorrido::TitularesTecleados(const e2e::SCasillaPagina& c, int indice, const std::string& nombre) {
  if (!m_dialogosVistos.insert("titulares " + nombre).second) return;
  if (Activo() != indice) {
    m_pVista->IrACampo(indice);
    Asentar();
  }
  if (!EsperarFocoEnCasilla()) return;
  const std::size_t tamanoBloque = DetalleDe(indice).tamanoBloque;
  const auto bloqueDe = [&]() -> CFoto {
    const unsigned char* bloque = DetalleDe(indice).bloque;
    return bloque != nullptr ? CFoto(bloque, bloque + tamanoBloque) : CFoto();
  };
  const CFoto antes = Foto();
  const CFoto bloqueAntes = bloqueDe();
  const std::size_t desde = m_mensajes.Cuenta();
  std::vector<std::string> vistos;
  // The amounts typed, and what was typed (for the note of what the box kept).
  std::vector<double> tecleados;
  std::string hecho;
  bool aceptado = false;
  m_vigilante.Esperar([&](wxDialog* dlg) {
    auto* rejilla = dynamic_cast<marco::CTemplateDlgTitulares*>(marco::DialogoDeVentana(dlg));
    // A dialog whose entries the person shown may not all edit takes no holder typed.
    if (rejilla == nullptr || !rejilla->TodasLasEntradas() || rejilla->Bloqueado()) {
      Pulsar(WXK_ESCAPE);
      EsperarHasta([dlg] { return DialogoModal() != dlg; }, 1000);
      if (DialogoModal() == dlg) dlg->EndModal(wxID_CANCEL);
      return;
    }
    const auto ventanaDe = [dlg](int id) { return id != 0 ? wxWindow::FindWindowById(id, dlg) : nullptr; };
    const auto titularDe = [&](int e) { return ventanaDe(rejilla->IdControl(0, e)); };
    // The fields of an entry after its holder that take input, in reading order (a column of the layout top to
    // bottom, a line left to right).
    const auto camposDe = [&](int e) {
      std::vector<wxWindow*> campos;
      for (wxWindow* w : CeldasEnOrdenDeLectura(dlg)) {
        if (rejilla->EntradaDeControl(w->GetId()) == e && rejilla->FilaDeControl(w->GetId()) > 0) campos.push_back(w);
      }
      return campos;
    };
    // The texts of every field before the keys: what may change is the holders typed and the fields typed into.
    std::vector<wxWindow*> todos;
    Descendientes(dlg, todos);
    std::map<wxWindow*, std::string> textos;
    for (wxWindow* w : todos) {
      if (dynamic_cast<wxTextCtrl*>(w) != nullptr) textos[w] = TextoCampo(w);
    }
    std::set<wxWindow*> tocados;
    // The amount for a field: `cifras`, cut to the field's room.
    const auto cabe = [dlg](wxWindow* campo, std::string cifras) {
      const int n = Cabida(dlg, campo);
      if (n > 0 && static_cast<std::size_t>(n) < cifras.size()) cifras.resize(static_cast<std::size_t>(n));
      return cifras;
    };
    struct STecleado {
      wxWindow* campo;
      std::string cifras;
      std::size_t mensajes;  // the messages shown before it was typed
      bool rehusado = false;  // the dialog's rule put another value there, saying so, as it was left
    };
    std::vector<STecleado> escritos;
    int primeraEntrada = -1;
    // Where the keyboard settles after a key that should take it to `esperado` (the display may hand the key to
    // the program a moment later): once there, it must stay.
    const auto focoTras = [](wxWindow* esperado) {
      EsperarHasta([esperado] { return wxWindow::FindFocus() == esperado; }, kPlazo / 2);
      Asentar();
      return wxWindow::FindFocus();
    };
    const auto secuencia = [&](int tecla, const char* queTecla, const std::string& a, const std::string& b) {
      int e = -1;
      for (int i = 0; i < rejilla->Entradas() && e < 0; ++i) {
        wxWindow* t = titularDe(i);
        if (rejilla->TitularDeEntrada(i) == 0 && t != nullptr && EsCampo(t)) e = i;
      }
      if (e < 0) return;
      // A click on the holder, unless the keyboard is there already (a click on the field that has it may reach the
      // program after the keys typed next, and take the keyboard back from where they led).
      wxWindow* titular = titularDe(e);
      if (wxWindow::FindFocus() != titular) Clic(titular);
      if (!EsperarHasta([&] { return wxWindow::FindFocus() == titular; }, kPlazo / 2)) return;
      Escribir("D");
      if (HayTraza()) {
        std::cerr << "      D typed into the holder of entry " << e + 1 << ": focus on " << Nombre(wxWindow::FindFocus())
                  << "\n";
      }
      // The dialog may not take the declarant in another entry: then there is nothing to type.
      EsperarHasta([&] { return rejilla->TitularDeEntrada(e) != 0; }, kPlazo / 4);
      if (rejilla->TitularDeEntrada(e) == 0 || Recortar(TextoCampo(titular)) != "D") return;
      tocados.insert(titular);
      if (primeraEntrada < 0) primeraEntrada = e;
      const std::string como = std::string("D, ") + queTecla + " in the holder of entry " + std::to_string(e + 1);
      std::vector<wxWindow*> campos = camposDe(e);
      if (campos.empty()) return;
      if (HayTraza()) std::cerr << "      before " << queTecla << ": focus on " << Nombre(wxWindow::FindFocus()) << "\n";
      Pulsar(tecla);
      wxWindow* primero = focoTras(campos.front());
      if (primero != campos.front()) {
        vistos.push_back(nombre + ": " + como + ": the keyboard is on " + Nombre(primero) + ", not on " +
                         Nombre(campos.front()) + ", the entry's first field");
        return;
      }
      hecho += (hecho.empty() ? "" : "; ") + como;
      const auto teclear = [&](wxWindow* campo, const std::string& cifras) {
        if (!EsImporte(campo)) return;
        const std::string puestas = cabe(campo, cifras);
        Escribir(puestas);
        escritos.push_back({campo, puestas, m_mensajes.Cuenta()});
        tocados.insert(campo);
        hecho += ", " + puestas;
      };
      // A field left whose value the dialog's rule changed with a message (days past a year): its rule.
      const auto dejado = [&] {
        if (!escritos.empty() && m_mensajes.Cuenta() > escritos.back().mensajes) escritos.back().rehusado = true;
      };
      teclear(primero, a);
      hecho += std::string(", ") + queTecla;
      Pulsar(tecla);
      dejado();
      campos = camposDe(e);
      const auto tras = std::find(campos.begin(), campos.end(), primero);
      wxWindow* siguiente = tras != campos.end() && tras + 1 != campos.end() ? *(tras + 1) : nullptr;
      wxWindow* segundo = siguiente != nullptr ? focoTras(siguiente) : wxWindow::FindFocus();
      if (tras != campos.end() && tras + 1 != campos.end()) {
        if (segundo != *(tras + 1)) {
          vistos.push_back(nombre + ": " + como + ", " + SoloDigitos(TextoCampo(primero)) + ", " + queTecla +
                           ": the keyboard is on " + Nombre(segundo) + ", not on " + Nombre(*(tras + 1)) +
                           ", the entry's next field");
          return;
        }
        teclear(segundo, b);
        Pulsar(tecla);
        dejado();
      }
    };
    secuencia(WXK_TAB, "Tab", "2468", "300");
    secuencia(WXK_RETURN, "Enter", "3579", "200");
    // Backspace over the letter of the first entry typed, and the letter again: Tab goes on to its first field,
    // and its amounts stay.
    if (primeraEntrada >= 0 && vistos.empty()) {
      wxWindow* titular = titularDe(primeraEntrada);
      if (wxWindow::FindFocus() != titular) Clic(titular);
      if (EsperarHasta([&] { return wxWindow::FindFocus() == titular; }, kPlazo / 2)) {
        Pulsar(WXK_BACK);
        Escribir("D");
        Pulsar(WXK_TAB);
        const std::vector<wxWindow*> campos = camposDe(primeraEntrada);
        if (!campos.empty() && focoTras(campos.front()) != campos.front()) {
          vistos.push_back(nombre + ": Backspace and D again in the holder of entry " +
                           std::to_string(primeraEntrada + 1) + ", then Tab: the keyboard is on " +
                           Nombre(wxWindow::FindFocus()) + ", not on " + Nombre(campos.front()) +
                           ", the entry's first field");
        }
        hecho += "; Backspace, D and Tab in the holder of entry " + std::to_string(primeraEntrada + 1);
      }
    }
    // Each amount where it was typed, and no other field changed (but those the dialog computes).
    for (const STecleado& t : escritos) {
      if (t.rehusado) continue;
      // (A field with decimals shows them as zeros after the comma.)
      const std::string cifras = SoloDigitos(TextoCampo(t.campo));
      const bool coma = TextoCampo(t.campo).find(',') != std::string::npos;
      if (cifras.rfind(t.cifras, 0) != 0 ||
          (cifras.size() > t.cifras.size() &&
           (!coma || cifras.find_first_not_of('0', t.cifras.size()) != std::string::npos))) {
        vistos.push_back(nombre + ": " + t.cifras + " typed into " + Nombre(t.campo) + ", which shows \"" +
                         TextoCampo(t.campo) + "\"");
      } else {
        tecleados.push_back(std::stod(t.cifras));
      }
    }
    for (const auto& [w, texto] : textos) {
      if (tocados.count(w) != 0 || !EsCampo(w) || TextoCampo(w) == texto) continue;
      vistos.push_back(nombre + ": after " + hecho + ", " + Nombre(w) + " changed from \"" + texto + "\"");
    }
    wxWindow* aceptar = Boton(dlg, "Aceptar");
    if (vistos.empty() && !tecleados.empty() && aceptar != nullptr) {
      PulsarBoton(dlg, aceptar);
      aceptado = DialogoModal() != dlg;
    }
    if (DialogoModal() == dlg) {
      if (wxWindow* cancelar = Boton(dlg, "Cancelar")) PulsarBoton(dlg, cancelar);
    }
    RatonAlRincon();
    if (DialogoModal() == dlg) dlg->EndModal(wxID_CANCEL);
  });
  // Backspace opens the box's dialog without typing into it.
  Pulsar(WXK_BACK);
  if (!EsperarDialogo(c, nombre + " opened with Backspace")) return;
  ComprobarTextos(c, desde, nombre + " typed holder by holder");
  for (const std::string& v : vistos) Fallo(c, v);
  if (!aceptado) {
    // Nothing typed is kept: closed with "Cancelar" (or refused on "Aceptar", saying why), the area is as it was.
    if (Foto() != antes) {
      Fallo(c, nombre + ": closed without taking what was typed, yet the area changed at " +
                   Diferencias(antes, Foto()));
    }
    return;
  }
  // What "Aceptar" took: each amount at a place of the box's block, read again with what the box kept.
  const CFoto bloqueDespues = bloqueDe();
  for (const double v : tecleados) {
    bool visto = false;
    for (std::size_t i = 0; i + sizeof(double) <= bloqueDespues.size() && i + sizeof(double) <= bloqueAntes.size();
         ++i) {
      double d = 0.0;
      std::memcpy(&d, bloqueDespues.data() + i, sizeof d);
      if (d != v || std::memcmp(bloqueDespues.data() + i, bloqueAntes.data() + i, sizeof d) == 0) continue;
      m_lugaresConservados.push_back(i);
      visto = true;
    }
    if (!visto) {
      Fallo(c, nombre + ": \"Aceptar\" after " + hecho + " took " + std::to_string(static_cast<long long>(v)) +
                   ", which stands nowhere in the box's detail block");
    }
  }
  if (m_sConservado.empty()) {
    m_bConservaCampo = MuestraElBloque(indice);
    m_nTamanoBloqueConservado = tamanoBloque;
  }
  m_sConservado += (m_sConservado.empty() ? "" : "; then ") + hecho + " typed into its dialog and accepted";
  if (Activo() != indice) {
    m_pVista->IrACampo(indice);
    Asentar();
  }
}

void CRecorrido::ClicEnCasillasCerradas() {
  wxWindow* lienzo = m_pVista != nullptr ? m_pVista->DameVentana() : nullptr;
  auto* desplazable = dynamic_cast<wxScrolledCanvas*>(lienzo);
  auto* principal = dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow());
  wxStatusBar* barra = principal != nullptr ? principal->GetStatusBar() : nullptr;
  if (desplazable == nullptr) return;
  // The program's signal for a key nobody takes, counted (and given as ever) while the boxes are clicked.
  int pitidos = 0;
  const marco::SServiciosEdit servicios = marco::ServiciosEdit();
  marco::SServiciosEdit contados = servicios;
  contados.pitido = [&pitidos, anterior = servicios.pitido] {
    ++pitidos;
    if (anterior) anterior();
  };
  marco::PonerServiciosEdit(contados);
  struct CRestaurar {
    const marco::SServiciosEdit& servicios;
    ~CRestaurar() { marco::PonerServiciosEdit(servicios); }
  } restaurar{servicios};
  // The clicks the page receives, counted (and handled by it as ever).
  int clics = 0;
  const auto contarClic = [&clics](wxMouseEvent& evento) {
    ++clics;
    evento.Skip();
  };
  lienzo->Bind(wxEVT_LEFT_DOWN, contarClic);
  lienzo->Bind(wxEVT_LEFT_DCLICK, contarClic);
  struct CSoltar {
    wxWindow* lienzo;
    const decltype(contarClic)& contar;
    ~CSoltar() {
      lienzo->Unbind(wxEVT_LEFT_DOWN, contar);
      lienzo->Unbind(wxEVT_LEFT_DCLICK, contar);
    }
  } soltar{lienzo, contarClic};
  // The keys of the walk's last box have all been taken (they may reach the program after a click made now).
  EsperarHasta([] { return false; }, 200);
  for (const auto& c : m_fuente.Casillas()) {
    if (!c.enPantalla || m_pVista == nullptr) continue;
    const int indice = c.numero - 1;
    const marco::CCampo* campo = Campo(indice);
    if (campo == nullptr || campo->SoloLectur == 0 || campo->Coor_3 <= campo->Coor_1 ||
        campo->Coor_4 <= campo->Coor_2) {
      continue;
    }
    // In sight, as a person scrolls to it.
    const wxSize cliente = lienzo->GetClientSize();
    const plataforma::CPunto d = m_pVista->Desplazamiento();
    const plataforma::CPunto n{
        marco::DesplazamientoParaVer(d.x, campo->Coor_1, campo->Coor_3, cliente.x, m_pVista->Geometria().vista.cx),
        marco::DesplazamientoParaVer(d.y, campo->Coor_2, campo->Coor_4, cliente.y, m_pVista->Geometria().vista.cy)};
    if (n != d) {
      desplazable->Scroll(n.x, n.y);
      Asentar();
    }
    const plataforma::CRectangulo r = marco::RectanguloCampoEnVentana(*campo, m_pVista->Desplazamiento());
    // A box another one covers is not the one under the pointer there.
    const plataforma::CPunto centro{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    const plataforma::CPunto enPagina{centro.x + m_pVista->Desplazamiento().x, centro.y + m_pVista->Desplazamiento().y};
    if (m_pVista->BuscarCampo(enPagina) != indice) continue;
    // Nor where a window of the page (a button beside a box) stands over it.
    const wxPoint pantalla = lienzo->ClientToScreen(wxPoint(centro.x, centro.y));
    if (wxFindWindowAtPoint(pantalla) != lienzo) continue;
    const CFoto antes = Foto();
    const std::size_t desde = m_mensajes.Cuenta();
    if (barra != nullptr) barra->SetStatusText(wxString(), 0);
    const int antesDelClic = Activo();
    const int clicsAntes = clics;
    ClicEn(pantalla);
    // The page takes the click in its time: it is waited for.
    EsperarHasta([&] { return clics > clicsAntes; }, kPlazo / 2);
    const std::string queEs = "a click on it, which takes no input";
    if (HayTraza()) {
      std::cerr << "    click on closed box " << c.numero << " (active before " << antesDelClic + 1 << ", after "
                << Activo() + 1 << ", closed clicked " << m_pVista->DameCampoCerradoPulsado() + 1 << "): status \""
                << (barra != nullptr ? barra->GetStatusText(0).utf8_string() : std::string()) << "\"\n";
    }
    if (Activo() >= 0) {
      Fallo(c, queEs + ", left the keyboard in box " + std::to_string(Activo() + 1));
    }
    const std::string estado = barra != nullptr ? barra->GetStatusText(0).utf8_string() : std::string();
    if (estado.empty() && m_mensajes.Cuenta() == desde) {
      Fallo(c, queEs + ", said nothing of why (the status bar empty, no message)");
    }
    const int pitidosAntes = pitidos;
    Escribir("1");
    // Taken by no box, the 1 is heard (and waited for: it reaches the program in its time).
    EsperarHasta([&] { return pitidos > pitidosAntes; }, kPlazo / 4);
    ComprobarTextos(c, desde, queEs);
    if (Activo() >= 0) {
      Fallo(c, queEs + ", and a 1 typed after it: box " + std::to_string(Activo() + 1) + " has the keyboard");
    }
    if (Foto() != antes) {
      Fallo(c, queEs + ", and a 1 typed after it, changed the area at " + Diferencias(antes, Foto()));
    }
  }
  RatonAlRincon();
}

CRecorrido::SDetalleCasilla CRecorrido::DetalleDe(int indice) {
  SDetalleCasilla d;
  marco::CCampo* campo = Campo(indice);
  if (campo == nullptr) return d;
  marco::CEditEx* edit = Activo() == indice ? Edit() : nullptr;
  if (auto* producto = dynamic_cast<actividades::CModsProductoEdit*>(edit);
      producto != nullptr || (campo->Letra() == 'M' && campo->Repeticion == 1)) {
    const auto* enlace = static_cast<const actividades::SEnlaceModulo*>(campo->Enlace);
    if (enlace == nullptr || enlace->entrada == nullptr) return d;
    const unsigned char clase = enlace->registro != nullptr ? enlace->registro[actividades::RegistroAgrario::Clase]
                                                            : static_cast<unsigned char>(0);
    const auto dialogo = actividades::CrearDialogoProducto(enlace->producto, clase);
    d.abre = dialogo != nullptr;
    d.ventana = "PRODUCTO " + std::to_string(enlace->producto);
    d.titulo = d.ventana;
    d.bloque = enlace->entrada;
    d.tamanoBloque = dialogo != nullptr ? dialogo->Valores() * sizeof(double) : 0;
    return d;
  }
  const marco::SVentanaDetalle ventana = marco::AnalizarVentanaDetalle(campo->NombreVent);
  const marco::SDialogoDetalle* registrado = marco::BuscarDialogoDetalle(ventana.nombre);
  d.abre = registrado != nullptr && static_cast<bool>(registrado->abrir);
  d.ventana = ventana.nombre;
  d.titulo = campo->TituloVent;
  d.bloque = static_cast<const unsigned char*>(campo->Enlace);
  d.tamanoBloque = registrado != nullptr ? registrado->tamanoBloque : 0;
  return d;
}

bool CRecorrido::MuestraElBloque(int indice) {
  const marco::CCampo* campo = Campo(indice);
  const SDetalleCasilla d = DetalleDe(indice);
  if (campo == nullptr || campo->Dato == nullptr || d.bloque == nullptr) return false;
  const auto* dato = static_cast<const unsigned char*>(campo->Dato);
  return dato >= d.bloque && dato < d.bloque + d.tamanoBloque;
}

void CRecorrido::Detalle(const e2e::SCasillaPagina& c, int indice, bool soloUno) {
  // The page may make a new edit for the box after OK: what is needed of this one is kept.
  const SDetalleCasilla detalle = DetalleDe(indice);
  const std::string ventana = detalle.ventana;
  const std::string nombre = "the dialog " + ventana + " (\"" + Visible(detalle.titulo) + "\")";
  // Whether the box opens a dialog is the program's to say: the window its page source names is registered with
  // the function that runs it (or the box is a product's, whose dialog its link chooses).
  if (!detalle.abre) {
    SinCubrir(c, ventana + " is not in the program's register of dialogs: the box opens none");
    if (!Salir(indice)) Despegar(c, indice);
    return;
  }
  // The digits typed reach the dialog's first amount field of the person shown; OK brings the total back. They are
  // a 1 and three digits of the box's own, fewer for each box further on (an amount of a row may not exceed the one
  // before it), so that a field an earlier box of the page filled still changes.
  std::string resto = soloUno ? std::string() : std::to_string(999 - (indice * 7) % 800);
  std::string importe = "1" + resto;
  const CFoto antes = Foto();
  const std::size_t tamanoBloque = detalle.tamanoBloque;
  const auto bloqueDe = [&]() -> CFoto {
    const unsigned char* bloque = DetalleDe(indice).bloque;
    return bloque != nullptr ? CFoto(bloque, bloque + tamanoBloque) : CFoto();
  };
  const CFoto bloqueAntes = bloqueDe();
  const std::size_t desde = m_mensajes.Cuenta();
  const std::string textoAntes = TextoVisible(indice);
  std::string visto;
  std::string vistoAceptar;
  std::vector<marco::SMensaje> rechazoAceptar;
  std::string vistoCancelar;
  std::string sinCampo;
  std::vector<marco::SMensaje> mensajesAceptar;
  bool aceptado = false;
  bool reintentar = false;
  // The dialog is a holder grid whose every entry the person shown may edit.
  bool esRejilla = false;
  // What the walk typed into a second field the dialog's check asked for; the tick it gave a dialog of tick boxes.
  std::string segundoCampo;
  std::string marcaDialogo;
  m_vigilante.Esperar([&](wxDialog* dlg) {
    std::vector<wxWindow*> todos;
    Descendientes(dlg, todos);
    // The field with those digits: the one with the focus first (a box showing another field of the same grid
    // leaves the digits of the box before it in the first one).
    const auto conDigitos = [&](std::string_view digitos) -> wxWindow* {
      if (wxWindow* f = wxWindow::FindFocus(); f != nullptr && std::find(todos.begin(), todos.end(), f) != todos.end() &&
                                                  EsCampo(f) && SoloDigitos(TextoCampo(f)) == digitos) {
        return f;
      }
      for (wxWindow* w : todos) {
        if (EsCampo(w) && SoloDigitos(TextoCampo(w)) == digitos) return w;
      }
      return nullptr;
    };
    const auto camposConDigitos = [&] {
      std::string partes;
      for (wxWindow* w : todos) {
        if (EsCampo(w) && !SoloDigitos(TextoCampo(w)).empty()) partes += (partes.empty() ? "" : ", ") + Nombre(w);
      }
      return partes.empty() ? std::string("none") : partes;
    };
    // The character that opened the dialog is in its first amount field of the person shown; the digits typed
    // after it follow it there.
    EsperarHasta([&] { return wxWindow::FindFocus() != nullptr && wxGetTopLevelParent(wxWindow::FindFocus()) == dlg; },
                 1000);
    wxWindow* primero = conDigitos("1");
    // A field with room for fewer digits (a count) takes as many as fit: the keys past its room are refused.
    if (const int cabe = Cabida(dlg, primero); cabe > 0 && static_cast<std::size_t>(cabe) < importe.size()) {
      resto = resto.substr(0, static_cast<std::size_t>(cabe - 1));
      importe = "1" + resto;
    }
    Escribir(resto);
    wxWindow* foco = wxWindow::FindFocus();
    wxWindow* donde = conDigitos(importe);
    auto* rejilla = dynamic_cast<marco::CTemplateDlgTitulares*>(marco::DialogoDeVentana(dlg));
    esRejilla = rejilla != nullptr && rejilla->TodasLasEntradas() && !rejilla->Bloqueado();
    const bool focoEnTitular = rejilla != nullptr && foco != nullptr && rejilla->FilaDeControl(foco->GetId()) == 0;
    if (primero == nullptr && donde == nullptr && !focoEnTitular &&
        !(sinCampo = SinCampoAbierto(dlg, Sujeto() == 1 ? 2 : Sujeto())).empty()) {
      // Nothing could take the character. A dialog of tick boxes takes a tick instead (the first one open, with a
      // click); one that has none is closed with "Cancelar" below.
      const bool deMarcas = marco::DialogoDeVentana(dlg) == nullptr ||
                            dynamic_cast<marco::CTemplateDlgTitulares*>(marco::DialogoDeVentana(dlg)) == nullptr;
      for (wxWindow* w : deMarcas ? CeldasYCasillas(dlg) : std::vector<wxWindow*>{}) {
        if (auto* casilla = dynamic_cast<wxCheckBox*>(w)) {
          Clic(w);
          marcaDialogo = "the tick box \"" + wxControl::GetLabelText(w->GetLabel()).utf8_string() +
                         "\" of its dialog " + (casilla->GetValue() ? "ticked" : "cleared");
        } else if (EsCampo(w) && Cabida(dlg, w) == 1) {
          // A mark of one character: an X typed.
          Clic(w);
          SeleccionarTodo();
          Escribir("X");
          marcaDialogo = "X typed into " + Nombre(w) + " of its dialog";
        } else {
          continue;
        }
        sinCampo.clear();
        break;
      }
    } else if (primero == nullptr && donde == nullptr) {
      visto = "1 typed into the box opened the dialog, and the 1 is in no field of it (fields with digits after " +
              resto + " was typed: " + camposConDigitos() + "; focus on " + Nombre(foco) + ")";
    } else if (donde == nullptr) {
      visto = "1 typed into the box reached " + Nombre(primero) + ", but " + resto + " typed after it did not follow "
              "(fields with digits: " + camposConDigitos() + "; focus on " + Nombre(foco) + ")";
    } else if (!EsImporte(donde)) {
      visto = importe + " typed into the box landed in " + Nombre(donde) + ", which is not an amount field";
    } else if (donde != foco) {
      visto = importe + " typed into the box landed in " + Nombre(donde) + " but the focus is on " + Nombre(foco);
    } else {
      // The holder of that row is the person shown.
      const wxRect r = donde->GetScreenRect();
      for (wxWindow* w : todos) {
        auto* titular = dynamic_cast<marco::CTitularEdit*>(EditDe(w));
        if (titular == nullptr) continue;
        const wxRect t = w->GetScreenRect();
        if (std::min(t.GetBottom(), r.GetBottom()) - std::max(t.y, r.y) <= std::min(t.height, r.height) / 2) continue;
        const std::string esperado(marco::NombreTitular(Sujeto() == 1 ? 2 : Sujeto(), 'e'));
        if (Recortar(titular->Texto()) != esperado) {
          visto = importe + " typed into the box: the holder of its row shows \"" + Visible(titular->Texto()) +
                  "\", not \"" + Visible(esperado) + "\"";
        }
      }
    }
    if (!visto.empty()) {
      // The total is still checked: the person clicks the dialog's first field, gives the holder when it asks for
      // one, and types the amount where the focus goes.
      const std::vector<wxWindow*> celdas = CeldasEnOrdenDeLectura(dlg);
      if (!celdas.empty()) {
        Clic(celdas.front());
        if (!EsImporte(celdas.front())) {
          Escribir("D");
          Pulsar(WXK_TAB);
        }
        if (!EsImporte(wxWindow::FindFocus())) {
          for (wxWindow* w : CeldasEnOrdenDeLectura(dlg)) {
            if (!EsImporte(w)) continue;
            Clic(w);
            break;
          }
        }
        SeleccionarTodo();
        Escribir(importe);
      }
    }
    wxWindow* aceptar = Boton(dlg, "Aceptar");
    if (!sinCampo.empty()) {
      wxWindow* cancelar = Boton(dlg, "Cancelar");
      if (cancelar != nullptr) {
        PulsarBoton(dlg, cancelar);
        EsperarHasta([&] { return DialogoModal() != dlg; }, 2000);
      }
      if (cancelar == nullptr || DialogoModal() == dlg) vistoCancelar = "\"Cancelar\" did not close the dialog";
    } else if (aceptar == nullptr) {
      if (visto.empty()) visto = "the dialog has no \"Aceptar\"";
      Pulsar(WXK_ESCAPE);
    } else {
      std::size_t desdeAceptar = m_mensajes.Cuenta();
      PulsarBoton(dlg, aceptar);
      aceptado = DialogoModal() != dlg;
      mensajesAceptar = m_mensajes.Desde(desdeAceptar);
      // The dialog's check refused the amount, saying why, and keeps the focus on the field at fault: a person
      // fills that field in too (with the same amount, else leaves it empty) and accepts again.
      for (const bool mismo : {true, false}) {
        if (aceptado || mensajesAceptar.empty() || !SinTexto(mensajesAceptar).empty()) break;
        // The dialog puts the focus there once its message is answered (on a loaded machine, a while later).
        EsperarHasta([&] {
          wxWindow* f = wxWindow::FindFocus();
          return f != nullptr && wxGetTopLevelParent(f) == dlg && EsCampo(f) && EsImporte(f);
        }, 3000);
        wxWindow* culpable = wxWindow::FindFocus();
        if (culpable == nullptr || wxGetTopLevelParent(culpable) != dlg || !EsCampo(culpable) || !EsImporte(culpable)) {
          break;
        }
        SeleccionarTodo();
        Pulsar(WXK_DELETE);
        if (mismo) Escribir(importe);
        segundoCampo = (mismo ? "the same amount typed into " : "emptied ") + Nombre(culpable) + " (" +
                       Describir(mensajesAceptar) + ")";
        desdeAceptar = m_mensajes.Cuenta();
        PulsarBoton(dlg, aceptar);
        aceptado = DialogoModal() != dlg;
        mensajesAceptar = m_mensajes.Desde(desdeAceptar);
      }
      if (!aceptado) {
        rechazoAceptar = m_mensajes.Desde(desdeAceptar);
        const std::string m = Describir(m_mensajes.Desde(desde));
        vistoAceptar = "\"Aceptar\" did not close the dialog (" + (m.empty() ? "no message" : m) + "; focus on " +
                       Nombre(wxWindow::FindFocus()) + ")";
        wxWindow* cancelar = Boton(dlg, "Cancelar");
        if (cancelar != nullptr) {
          PulsarBoton(dlg, cancelar);
          // Under load the dialog may take its time to go after the refusal's message.
          EsperarHasta([&] { return DialogoModal() != dlg; }, 2000);
        }
        if (cancelar == nullptr || DialogoModal() == dlg) {
          vistoCancelar = cancelar == nullptr ? "the dialog that refused the amount has no \"Cancelar\""
                                              : "\"Cancelar\" did not close the dialog that refused the amount";
        }
      }
    }
    RatonAlRincon();
    if (DialogoModal() == dlg) dlg->EndModal(wxID_CANCEL);
  });
  EscribirSeguido("1");
  if (!EsperarDialogo(c, "1 typed into the detail box")) {
    if (Activo() == indice && !Salir(indice)) Despegar(c, indice);
    return;
  }
  ComprobarTextos(c, desde, "the detail dialog");
  if (!visto.empty()) Fallo(c, visto);
  if (!sinCampo.empty()) {
    // Nothing in the dialog could take the character (the walk's declaration has what closes the field): the box
    // is not covered, and "Cancelar" changed nothing.
    SinCubrir(c, sinCampo + " (the digits typed into the box have nowhere to go)");
    if (!vistoCancelar.empty()) Fallo(c, vistoCancelar);
    if (Foto() != antes) {
      Fallo(c, "closed with \"Cancelar\", the dialog changed the area at " + Diferencias(antes, Foto()));
    }
    EscapeYCancelar(c, indice, "5", nombre, ventana);
    if (Activo() == indice && !Salir(indice)) Despegar(c, indice);
    return;
  }
  if (!aceptado && !rechazoAceptar.empty() && SinTexto(rechazoAceptar).empty()) {
    // The dialog's own check refused the amount, saying why: its rule, as a page's refusal is. Closed with
    // "Cancelar", it changed nothing.
    SinCubrir(c, "the dialog's own check refuses the amount the walk types: " + importe + " " + Describir(rechazoAceptar));
    if (!vistoCancelar.empty()) Fallo(c, vistoCancelar);
    if (Foto() != antes) {
      Fallo(c, "the dialog refused the amount and was closed with \"Cancelar\", yet the area changed at " +
                   Diferencias(antes, Foto()));
    }
    if (TextoVisible(indice) != textoAntes) {
      Fallo(c, "the dialog refused the amount and was closed with \"Cancelar\", yet the box shows \"" +
                   Visible(TextoVisible(indice)) + "\", not \"" + Visible(textoAntes) + "\"");
    }
    EscapeYCancelar(c, indice, "5", nombre, ventana);
    if (Activo() == indice && !Salir(indice)) Despegar(c, indice);
    return;
  }
  if (!vistoAceptar.empty()) Fallo(c, vistoAceptar);
  ++m_r.casillasCubiertas;
  if (aceptado) {
    const CFoto despues = Foto();
    marco::CCampo* campo = Campo(indice);
    const auto valor = Valor(indice);
    double total = 0.0;
    if (valor && valor->size() == sizeof(double)) std::memcpy(&total, valor->data(), sizeof total);
    const std::string ahora = TextoVisible(indice);
    const std::string tecleado = marcaDialogo.empty() ? importe + " typed" : marcaDialogo;
    if (despues == antes && !mensajesAceptar.empty() && SinTexto(mensajesAceptar).empty()) {
      // The dialog said why it kept what it had (an amount past its field's room): its rule, with its message. A
      // person then gives a smaller number: the 1 alone, once.
      --m_r.casillasCubiertas;
      if (resto.empty()) {
        SinCubrir(c, "the dialog keeps what it had when it takes the amount the walk types: " + importe + " " +
                         Describir(mensajesAceptar));
      } else {
        reintentar = true;
      }
    } else if (despues == antes) {
      Fallo(c, "\"Aceptar\" after " + tecleado + " brought nothing back: the area is unchanged");
    } else if (ahora == textoAntes && MuestraElBloque(indice)) {
      Fallo(c, "\"Aceptar\" after " + tecleado + " changed the area at " + Diferencias(antes, despues) +
                   ", yet the box still shows \"" + Visible(ahora) + "\": the digits went to a field it does not show");
    } else if (SoloDigitos(ahora) != SoloDigitos(total == 0.0 ? std::string() : marco::FormatearImporte(total, campo->Decimales))) {
      Fallo(c, "after \"Aceptar\" the box shows \"" + Visible(ahora) + "\" for a total of " +
                   marco::FormatearImporte(total, campo->Decimales));
    }
    if (despues != antes && !marcaDialogo.empty()) {
      // What it kept: the bytes of the block the tick changed.
      m_sConservado = marcaDialogo + " and accepted";
      m_bConservaCampo = MuestraElBloque(indice);
      m_nTamanoBloqueConservado = tamanoBloque;
      const CFoto bloqueDespues = bloqueDe();
      for (std::size_t i = 0; i < bloqueDespues.size() && i < bloqueAntes.size(); ++i) {
        if (bloqueDespues[i] != bloqueAntes[i]) m_octetosConservados.push_back(i);
      }
    } else if (despues != antes) {
      // What it kept: the amount where it landed in the area (the calculation draws the box's own value from the
      // block, unless the box shows a field of it).
      m_sConservado = importe + " typed into its dialog and accepted" +
                      (segundoCampo.empty() ? std::string() : ", with " + segundoCampo);
      m_bConservaCampo = MuestraElBloque(indice);
      m_dImporteConservado = std::stod(importe);
      m_nTamanoBloqueConservado = tamanoBloque;
      const CFoto bloqueDespues = bloqueDe();
      for (std::size_t i = 0; i + sizeof(double) <= bloqueDespues.size() && i + sizeof(double) <= bloqueAntes.size();
           ++i) {
        double d = 0.0;
        std::memcpy(&d, bloqueDespues.data() + i, sizeof d);
        if (d == m_dImporteConservado && std::memcmp(bloqueDespues.data() + i, bloqueAntes.data() + i, sizeof d) != 0) {
          m_lugaresConservados.push_back(i);
        }
      }
      if (m_lugaresConservados.empty() && !m_bConservaCampo) {
        Fallo(c, "\"Aceptar\" after " + importe + " typed changed the area at " + Diferencias(antes, despues) +
                     ", but the amount typed stands nowhere in the box's detail block");
      }
    }
  }
  // Escape and Cancelar change nothing; Tab walks the fields in reading order.
  EscapeYCancelar(c, indice, "5", nombre, ventana);
  // A holder grid takes holders and amounts typed as people type them.
  if (!reintentar && esRejilla) TitularesTecleados(c, indice, nombre);
  if (reintentar) {
    if (Activo() != indice) {
      m_pVista->IrACampo(indice);
      Asentar();
      EsperarHasta([&] { return Activo() == indice && Edit() != nullptr; }, kPlazo);
    }
    if (Activo() == indice) {
      Detalle(c, indice, true);
      return;
    }
    Fallo(c, "the dialog kept what it had, saying why, and the box did not take the keyboard back for a smaller "
             "amount");
  }
  if (Activo() == indice && !Salir(indice)) Despegar(c, indice);
}

void CRecorrido::AbreDialogo(const e2e::SCasillaPagina& c, int indice, const char* tecla) {
  std::string ventana = c.ventana;
  if (auto* sel = dynamic_cast<marco::CSelStrEdit*>(Edit())) ventana = sel->NombreDialogo();
  const std::string nombre = "the dialog " + ventana;
  // The dialog opens for a typed character (and the box is covered by it) the first time it is seen.
  if (m_dialogosVistos.count(nombre) == 0) {
    EscapeYCancelar(c, indice, tecla, nombre, marco::AnalizarVentanaDetalle(ventana).nombre);
  } else {
    const std::size_t desde = m_mensajes.Cuenta();
    m_vigilante.Esperar([](wxDialog* dlg) {
      Pulsar(WXK_ESCAPE);
      if (DialogoModal() == dlg) dlg->EndModal(wxID_CANCEL);
    });
    AbrirConTecla(tecla);
    EsperarDialogo(c, nombre + " opened with " + tecla);
    ComprobarTextos(c, desde, nombre);
    if (Activo() != indice) {
      Fallo(c, nombre + ": closed with Escape, it left the keyboard in box " + std::to_string(Activo() + 1) +
                   ", not in the box");
      m_pVista->IrACampo(indice);
      Asentar();
    }
  }
  ++m_r.casillasCubiertas;
  if (tecla == std::string(kAltAbajo)) TeclearClave(c, indice);
  if (Activo() == indice && !Salir(indice)) Despegar(c, indice);
}

void CRecorrido::TeclearClave(const e2e::SCasillaPagina& c, int indice) {
  if (m_cClave == 0 || Activo() != indice || Edit() == nullptr || !Recortar(Edit()->Texto()).empty()) return;
  EsperarFocoEnCasilla();
  const std::string clave(1, m_cClave);
  Escribir(clave);
  if (Edit() == nullptr || Activo() != indice || Edit()->Texto() != clave) return;  // it takes no key typed
  // The boxes the page keeps closed now: a key that opens some of them declares its row.
  std::vector<int> cerradas;
  for (int i = 0, n = m_pVista->NumeroCampos(); i < n; ++i) {
    if (Campo(i) != nullptr && Campo(i)->SoloLectur != 0) cerradas.push_back(i);
  }
  const std::size_t desde = m_mensajes.Cuenta();
  const CFoto antes = Foto();
  Salir(indice);
  ComprobarTextos(c, desde, clave + " typed");
  const auto mensajes = m_mensajes.Desde(desde);
  const auto valor = Valor(indice);
  const bool guardada = valor && !valor->empty() && (*valor)[0] == static_cast<unsigned char>(m_cClave);
  if (!guardada) {
    // A key the page refuses says why (a heading that no activity of the shipped catalogue has); lost without a
    // word it is a failure.
    if (mensajes.empty()) Fallo(c, clave + " typed and Tab: the box did not keep it, and nothing was said");
    return;
  }
  if (!mensajes.empty()) Fallo(c, clave + " typed, kept, yet the page said " + Describir(mensajes));
  if (Foto() == antes) Fallo(c, clave + " typed and kept, yet the declaration's data area did not receive it");
  m_sConservado = clave + " typed";
  m_r.claveTomada = std::any_of(cerradas.begin(), cerradas.end(),
                                [this](int i) { return Campo(i) != nullptr && Campo(i)->SoloLectur == 0; });
}

// ---- what was kept ----

namespace {

// What a box shows, as the walk compares it: the digits of a number (its edit shows them without the thousands
// points while the box is active), the text of anything else without the blanks around it.
std::string Normal(const std::string& texto, const std::string& mascara) {
  const char letra = mascara.empty() ? ' ' : mascara.front();
  if (std::string_view("FRMIC").find(letra) != std::string_view::npos) {
    std::string d = SoloDigitos(texto);
    if (texto.find('-') != std::string::npos && !d.empty()) d.insert(d.begin(), '-');
    return d;
  }
  return Recortar(texto);
}

std::string ValorLegible(const std::vector<unsigned char>& v) {
  std::ostringstream s;
  if (v.size() == sizeof(double)) {
    double d = 0.0;
    std::memcpy(&d, v.data(), sizeof d);
    s.precision(15);
    s << d;
  } else if (v.size() == sizeof(std::int32_t)) {
    std::int32_t i = 0;
    std::memcpy(&i, v.data(), sizeof i);
    s << i;
  } else {
    s << '"';
    for (unsigned char b : v) s << (b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '.');
    s << '"';
  }
  return s.str();
}

}  // namespace

CRecorrido::SLectura CRecorrido::Leer(const SConservado& k) {
  SLectura l;
  const int indice = k.casilla->numero - 1;
  if (k.conCampo && m_pVista != nullptr) {
    l.valor = Valor(indice);
    l.texto = Normal(TextoVisible(indice), k.casilla->mascara);
  }
  // The block the box's link designates now (the page binds it again after each calculation).
  const unsigned char* bloque = m_pVista != nullptr ? DetalleDe(indice).bloque : nullptr;
  for (const std::size_t lugar : k.lugares) {
    if (bloque == nullptr || lugar + sizeof(double) > k.tamanoBloque) {
      l.lugares.emplace_back();
      continue;
    }
    double d = 0.0;
    std::memcpy(&d, bloque + lugar, sizeof d);
    l.lugares.emplace_back(d);
  }
  for (const std::size_t octeto : k.octetos) {
    l.octetos.push_back(bloque != nullptr && octeto < k.tamanoBloque ? bloque[octeto] : -1);
  }
  return l;
}

std::string CRecorrido::DescribirLectura(const SConservado& k, const SLectura& l) {
  std::ostringstream s;
  if (k.conCampo) {
    s << (l.valor ? "its field " + ValorLegible(*l.valor) : std::string("no field")) << ", shown \""
      << Visible(l.texto) << "\"";
  }
  for (std::size_t i = 0; i < k.octetos.size() && i < l.octetos.size(); ++i) {
    s << (k.conCampo || i > 0 ? ", " : "") << "its dialog's block at +" << k.octetos[i] << " byte " << l.octetos[i];
  }
  for (std::size_t i = 0; i < k.lugares.size() && i < l.lugares.size(); ++i) {
    s << (k.conCampo || i > 0 ? ", " : "") << "its dialog's block at +" << k.lugares[i] << " ";
    if (l.lugares[i]) {
      s.precision(15);
      s << *l.lugares[i];
    } else {
      s << "nothing";
    }
  }
  return s.str();
}

void CRecorrido::Anotar(const e2e::SCasillaPagina& c) {
  SConservado k;
  k.casilla = &c;
  k.queEs = m_sConservado;
  k.conCampo = m_bConservaCampo;
  k.lugares = m_lugaresConservados;
  k.tamanoBloque = m_nTamanoBloqueConservado;
  k.octetos = m_octetosConservados;
  k.importe = m_dImporteConservado;
  if (!k.conCampo && k.lugares.empty() && k.octetos.empty()) return;
  k.esperado = Leer(k);
  std::erase_if(m_conservados, [&](const SConservado& o) { return o.casilla->numero == c.numero; });
  m_conservados.push_back(std::move(k));
}

void CRecorrido::Pintar() {
  wxWindow* ventana = m_pVista != nullptr ? m_pVista->DameVentana() : nullptr;
  if (ventana == nullptr || !ventana->IsShownOnScreen()) return;
  // Drawn in the toolkit's own next frame, as the display draws it a moment later: the frame lays the windows out
  // before it draws. A paint forced at once (wxWindow::Update) draws the whole main window as it stands, the tabs
  // of pages just opened among them before the toolkit has given them their place (a declaration opened again),
  // and the toolkit warns of a tab arrow drawn with a negative size.
  bool pintada = false;
  const auto alPintar = [&pintada](wxPaintEvent& evento) {
    pintada = true;
    evento.Skip();
  };
  ventana->Bind(wxEVT_PAINT, alPintar);
  ventana->Refresh();
  EsperarHasta([&pintada] { return pintada; }, 2000);
  ventana->Unbind(wxEVT_PAINT, alPintar);
}

void CRecorrido::Releer(const std::string& cuando, bool conMensajes) {
  // What the boxes show is what the page draws.
  Pintar();
  for (SConservado& k : m_conservados) {
    const SLectura l = Leer(k);
    if (l == k.esperado) continue;
    if (!conMensajes) {
      Fallo(*k.casilla, "what it kept (" + k.queEs + ") changed " + cuando + " without a message: " +
                            DescribirLectura(k, k.esperado) + " before, " + DescribirLectura(k, l) + " after");
    }
    k.esperado = l;
  }
}

void CRecorrido::RecalcularYReleer(const e2e::SCasillaPagina& c) {
  if (m_conservados.empty() || marco::DameDocumentoActivo() == nullptr) return;
  // What the page's own rules made of the boxes walked before, with the value just typed (a tick of one of a pair
  // clears the other), is what they keep from now on.
  Pintar();
  for (SConservado& k : m_conservados) {
    const SLectura l = Leer(k);
    if (l == k.esperado) continue;
    if (HayTraza()) {
      std::cerr << "    box " << k.casilla->numero << " (" << k.queEs << ") changed with box " << c.numero << ": "
                << DescribirLectura(k, k.esperado) << " -> " << DescribirLectura(k, l) << "\n";
    }
    k.esperado = l;
  }
  const std::size_t desde = m_mensajes.Cuenta();
  Doc().Calcular(1);
  Asentar();
  ComprobarTextos(c, desde, "the whole recalculation");
  Releer("by the whole recalculation after box " + std::to_string(c.numero), m_mensajes.Cuenta() > desde);
}

void CRecorrido::GuardarYReabrir() {
  if (m_pVista == nullptr || marco::DameDocumentoActivo() == nullptr) return;
  const auto pagina = [this](const std::string& visto) { m_r.fallos.push_back({0, "", visto}); };
  std::size_t desde = m_mensajes.Cuenta();
  GuardarConTeclado();
  Releer("by Ctrl+G (the declaration saved)", m_mensajes.Cuenta() > desde);
  // Closed and opened again from the index: Ctrl+O closes it and shows the index, where its name is typed and
  // "Seleccionar" opens it.
  std::string visto;
  m_vigilante.Esperar([&](wxDialog* dlg) {
    EsperarHasta([&] { return dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus()) != nullptr; }, 1000);
    Escribir(m_sClave);
    Pulsar('S', wxMOD_ALT);
    EsperarHasta([&] { return DialogoModal() != dlg; }, kPlazo);
    if (DialogoModal() == dlg) {
      visto = "the index stayed open after the declaration's name and \"Seleccionar\"";
      dlg->EndModal(wxID_CANCEL);
    }
  });
  m_pVista = nullptr;
  desde = m_mensajes.Cuenta();
  Pulsar('O', wxMOD_CONTROL);
  EsperarHasta([this] { return !m_vigilante.Pendiente(); }, kPlazo);
  if (m_vigilante.Pendiente()) {
    m_vigilante.Cancelar();
    visto = "Ctrl+O did not show the index (messages: " + Describir(m_mensajes.Desde(desde)) + ")";
  }
  if (visto.empty() && !EsperarHasta([] { return marco::DameDocumentoActivo() != nullptr; }, kPlazo)) {
    visto = "the declaration did not open again from the index";
  }
  if (!visto.empty()) {
    pagina(visto);
    return;
  }
  if (!IrAPagina(m_nNumeroPagina, m_nIdPagina)) return;
  if (m_pVista->SiguienteCampoEditable(-1, 1) >= 0) EsperarHasta([this] { return Edit() != nullptr; }, kPlazo);
  Asentar();
  Releer("once the declaration was saved with Ctrl+G, closed and opened again from the index", false);
}

bool CRecorrido::GuardarConTeclado() {
  // Saved as a person saves it.
  EsperarHasta([] { return wxWindow::FindFocus() != nullptr; }, kPlazo);
  const std::size_t desde = m_mensajes.Cuenta();
  Pulsar('G', wxMOD_CONTROL);
  if (EsperarHasta([this] { return !Doc().IsModified(); }, kPlazo)) return true;
  m_r.fallos.push_back(
      {0, "", "Ctrl+G left the declaration unsaved (messages: " + Describir(m_mensajes.Desde(desde)) + ")"});
  return false;
}

bool CRecorrido::IrAPagina(int numero, int idPagina) {
  m_nNumeroPagina = numero;
  m_nIdPagina = idPagina;
  const auto vista = [&]() -> marco::CProg32View* {
    const auto& lista = Doc().ListaPaginas();
    if (numero < 1 || numero > static_cast<int>(lista.size())) return nullptr;
    return dynamic_cast<marco::CProg32View*>(Doc().BuscarVista(lista[static_cast<std::size_t>(numero - 1)]));
  };
  if (Doc().DamePaginaActual() + 1 != numero || vista() == nullptr) {
    // The program is ready for the person: its main window has the keyboard.
    wxWindow* principal = wxTheApp->GetTopWindow();
    EsperarHasta([&] {
      auto* tl = dynamic_cast<wxTopLevelWindow*>(principal);
      return tl != nullptr && tl->IsActive() && wxWindow::FindFocus() != nullptr;
    }, 5000);
    std::string visto;
    m_vigilante.Esperar([&](wxDialog* dlg) {
      EsperarHasta([&] { return dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus()) != nullptr; }, 1000);
      Escribir(std::to_string(numero));
      Pulsar(WXK_RETURN);
      // The page is made before the dialog goes.
      EsperarHasta([&] { return DialogoModal() != dlg; }, kPlazo);
      if (DialogoModal() == dlg) {
        visto = "the go-to-page dialog stayed open after the page number and Enter";
        dlg->EndModal(wxID_CANCEL);
      }
    });
    // A loaded machine takes its time to bring the dialog up; a key lost on the way is pressed again.
    for (int vez = 0; vez < 2 && m_vigilante.Pendiente(); ++vez) {
      Pulsar('I', wxMOD_CONTROL);
      EsperarHasta([&] { return !m_vigilante.Pendiente(); }, kPlazo);
    }
    if (m_vigilante.Pendiente()) {
      m_vigilante.Cancelar();
      visto = "Ctrl+I did not open the go-to-page dialog (focus on " + Nombre(wxWindow::FindFocus()) + ")";
    }
    if (!visto.empty()) m_r.fallos.push_back({0, "", visto});
  }
  m_pVista = vista();
  if (m_pVista == nullptr || m_pVista->DameNumeroPagina() != idPagina) {
    m_r.fallos.push_back({0, "", "page " + std::to_string(numero) + " did not come up"});
    return false;
  }
  return true;
}

SResultadoPagina CRecorrido::Recorrer(bool pagina) {
  const std::vector<e2e::SCasillaPagina> casillas = CasillasDeEntrada(m_fuente);
  m_r.casillasFuente = static_cast<int>(casillas.size());
  std::set<std::string> ventanas;
  for (const auto& c : casillas) {
    if (!c.ventana.empty()) ventanas.insert(marco::AnalizarVentanaDetalle(c.ventana).nombre);
  }
  m_r.dialogosFuente = static_cast<int>(ventanas.size());
  if (!pagina) {
    for (const auto& c : casillas) SinCubrir(c, "its page did not come up");
    return m_r;
  }

  RatonAlRincon();
  if (HayTraza()) {
    std::cerr << "  page " << m_r.pagina << " up: active box " << Activo() + 1 << ", focus on " << Nombre(wxWindow::FindFocus())
              << ", mouse box " << m_pVista->DameCampoRaton() + 1 << "\n";
  }
  if (casillas.empty()) return m_r;
  const bool sinEntrada = m_pVista->SiguienteCampoEditable(-1, 1) < 0;
  const auto aSuTamano = [&] {
    return m_pVista->DameVentana() != nullptr &&
           m_pVista->DameVentana()->GetClientSize().x >= m_pVista->Geometria().vista.cx;
  };
  if (sinEntrada) {
    // Nothing becomes active to tell that the page is up: it is once its window has its size in the frame.
    EsperarHasta(aSuTamano, kPlazo);
    Asentar();
  } else if (!EsperarHasta([&] { return Edit() != nullptr; }, kPlazo)) {
    // The page activates its first box that takes input.
    m_r.fallos.push_back({0, "", "the page opened with no box active"});
    m_pVista->IrACampo(0);
    Asentar();
  }
  // The page opens no lower than its opening rule puts it (at its top, or past a blank band above its first box, at
  // its heading; a new width as the window comes to its size may leave it a little above), and at the window's size it is shown whole across (its labels beside their boxes), whether it has a
  // box to type into or not: once the window has come to its size.
  EsperarHasta(aSuTamano, kPlazo);
  if (m_pVista->DameVentana() != nullptr) {
    const wxSize cliente = m_pVista->DameVentana()->GetClientSize();
    // (Unless the first box open for typing lies below the window there: the page shows it.)
    const int apertura = m_pVista->DesplazamientoApertura();
    const marco::CCampo* primera = Activo() >= 0 ? Campo(Activo()) : nullptr;
    const bool primeraAbajo =
        primera != nullptr && marco::RectanguloCampoEnVentana(*primera, {0, apertura}).bottom > cliente.y;
    if (m_pVista->Desplazamiento().y > apertura && !primeraAbajo) {
      m_r.fallos.push_back({0, "", "the page opens scrolled " + std::to_string(m_pVista->Desplazamiento().y) +
                                        " pixels down, past " + std::to_string(apertura) +
                                        " where its opening rule puts it"});
    }
    if (m_pVista->Geometria().vista.cx > cliente.x) {
      m_r.fallos.push_back({0, "", "the page is " + std::to_string(m_pVista->Geometria().vista.cx) +
                                        " pixels wide in a window of " + std::to_string(cliente.x) +
                                        ": what lies on its right is cut off"});
    }
  }
  if (sinEntrada) {
    // Nothing to type into: the page holds its boxes for what this declaration does not have.
    for (const auto& c : casillas) SinCubrir(c, "the page keeps it read-only for the walk's declaration");
    return m_r;
  }
  // The keys go to the box that is active.
  const auto enfocada = [&] {
    if (Edit() == nullptr || wxWindow::FindFocus() != Edit()->DameVentana()) return false;
    auto* marco = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(Edit()->DameVentana()));
    return marco != nullptr && marco->IsActive();
  };
  if (!EsperarHasta(enfocada, kPlazo)) {
    m_r.fallos.push_back({0, "", "the page's first box is active but the keyboard focus is on " +
                                      Nombre(wxWindow::FindFocus())});
    if (Edit() != nullptr) Clic(Edit()->DameVentana());
    RatonAlRincon();
  }
  // The walk follows Tab: the box Tab brings up is walked when it has not been; when it has, Tab goes on to the next
  // box open for typing that has not. A box the page opens only once another holds a value is walked when it opens.
  auto& pendientes = m_pendientes;
  for (const auto& c : casillas) pendientes.push_back(&c);
  for (std::size_t vueltas = 0; vueltas < 4 * casillas.size() + 20 && !pendientes.empty(); ++vueltas) {
    const int activo = Activo();
    const auto esta = std::find_if(pendientes.begin(), pendientes.end(),
                                   [activo](const auto* c) { return c->numero - 1 == activo; });
    if (esta == pendientes.end()) {
      if (!Avanzar()) break;
      continue;
    }
    const e2e::SCasillaPagina& c = **esta;
    pendientes.erase(esta);
    RecorrerCasilla(c);
  }
  // A box whose every value the page refused, saying why, may take one once the other boxes of the page have theirs
  // (a payer's tax number before the payer's amounts): it is tried once more, gone to as a person goes back to it.
  std::vector<const e2e::SCasillaPagina*> rehusadas;
  for (const SSinCubrir& s : m_r.sinCubrir) {
    if (s.motivo.rfind("the page refuses every", 0) != 0) continue;
    for (const auto& c : casillas) {
      if (c.numero == s.casilla) rehusadas.push_back(&c);
    }
  }
  for (const e2e::SCasillaPagina* c : rehusadas) {
    const marco::CCampo* campo = Campo(c->numero - 1);
    if (campo == nullptr || campo->SoloLectur != 0) continue;
    std::erase_if(m_r.sinCubrir, [c](const SSinCubrir& s) { return s.casilla == c->numero; });
    m_pVista->IrACampo(c->numero - 1);
    Asentar();
    EsperarHasta([&] { return Activo() == c->numero - 1 && Edit() != nullptr; }, kPlazo);
    if (Activo() != c->numero - 1) {
      SinCubrir(*c, "the page refuses every value the walk types, and then does not take the keyboard back");
      continue;
    }
    RecorrerCasilla(*c);
    // Refused again: what the page refuses may be the value beside it (a row takes a gain or a loss of a part of
    // the base, not both), so the box before it is emptied, as a person empties it, and the value typed again.
    const bool rehusada = std::any_of(m_r.sinCubrir.begin(), m_r.sinCubrir.end(), [c](const SSinCubrir& s) {
      return s.casilla == c->numero && s.motivo.rfind("the page refuses every", 0) == 0;
    });
    const int anterior = m_pVista->SiguienteCampoEditable(c->numero - 1, 0);
    if (!rehusada || anterior < 0 || anterior == c->numero - 1 || ClaseDe(Edit()) == EClase::Otra) continue;
    m_pVista->IrACampo(anterior);
    Asentar();
    if (!EsperarHasta([&] { return Activo() == anterior && Edit() != nullptr; }, kPlazo)) continue;
    SeleccionarTodo();
    Pulsar(WXK_DELETE);
    Salir(anterior);
    std::erase_if(m_r.sinCubrir, [c](const SSinCubrir& s) { return s.casilla == c->numero; });
    m_r.cubiertas.erase(c->numero);
    m_pVista->IrACampo(c->numero - 1);
    Asentar();
    EsperarHasta([&] { return Activo() == c->numero - 1 && Edit() != nullptr; }, kPlazo);
    RecorrerCasilla(*c);
  }
  // What is left the page keeps read-only for the walk's declaration (its state says so), or it is a box open for
  // typing that the walk could not reach.
  for (const auto* c : pendientes) {
    const marco::CCampo* campo = Campo(c->numero - 1);
    if (campo != nullptr && campo->SoloLectur != 0) {
      SinCubrir(*c, "the page keeps it read-only for the walk's declaration");
    } else {
      Fallo(*c, "open for typing, but the walk did not reach it with Tab");
      SinCubrir(*c, "not reached");
    }
  }
  m_pActual = nullptr;
  // A click on a box that takes no input gives the keys to none.
  ClicEnCasillasCerradas();
  GuardarYReabrir();
  return m_r;
}

void CRecorrido::RecorrerCasilla(const e2e::SCasillaPagina& c) {
  m_pActual = &c;
  const int indice = c.numero - 1;
  // The active box is in view, whole (on a loaded machine the window may still be taking its size from the frame
  // when the box comes up: the page is given a moment to show it).
  if (wxWindow* ventana = m_pVista->DameVentana(); ventana != nullptr && Campo(indice) != nullptr) {
    const auto enVista = [&] {
      const plataforma::CRectangulo r = marco::RectanguloCampoEnVentana(*Campo(indice), m_pVista->Desplazamiento());
      const wxSize cliente = ventana->GetClientSize();
      return r.left >= 0 && r.top >= 0 && r.right <= cliente.x && r.bottom <= cliente.y;
    };
    if (!enVista() && !EsperarHasta(enVista, 1000)) {
      const plataforma::CRectangulo r = marco::RectanguloCampoEnVentana(*Campo(indice), m_pVista->Desplazamiento());
      const wxSize cliente = ventana->GetClientSize();
      Fallo(c, "active but not wholly in view (" + std::to_string(r.left) + "," + std::to_string(r.top) + " to " +
                   std::to_string(r.right) + "," + std::to_string(r.bottom) + " in a window of " +
                   std::to_string(cliente.x) + "x" + std::to_string(cliente.y) + ")");
    }
  }
  marco::CEditEx* edit = Edit();
  if (edit == nullptr) {
    SinCubrir(c, "active without an edit");
    return;
  }
  const int cubiertasAntes = m_r.casillasCubiertas;
  const std::size_t sinCubrirAntes = m_r.sinCubrir.size();
  const EClase clase = ClaseDe(edit);
  if (HayTraza()) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_inicio).count();
    std::cerr << "  [" << ms << " ms] box " << c.numero << " " << c.mascara << " kind " << static_cast<int>(clase)
              << " (" << typeid(*edit).name() << ") text \"" << Visible(edit->Texto()) << "\"\n";
  }
  m_sConservado.clear();
  m_bConservaCampo = true;
  m_lugaresConservados.clear();
  m_octetosConservados.clear();
  switch (clase) {
    case EClase::Importe:
    case EClase::Entero:
      Numero(c, indice, clase);
      break;
    case EClase::Digitos:
    case EClase::Letras:
    case EClase::TextoLibre:
      Texto(c, indice, clase);
      break;
    case EClase::Fecha:
      Fecha(c, indice);
      break;
    case EClase::Marca:
      Marca(c, indice);
      break;
    case EClase::Titular:
      Titular(c, indice);
      break;
    case EClase::Lista:
      Lista(c, indice);
      break;
    case EClase::Codigo:
      Codigo(c, indice);
      break;
    case EClase::Detalle:
      Detalle(c, indice);
      break;
    case EClase::MarcaDialogo:
      AbreDialogo(c, indice, " ");
      break;
    case EClase::Seleccion:
      // A selection opens its dialog with Alt+Down (a typed character is taken as a code of its list).
      AbreDialogo(c, indice, kAltAbajo);
      break;
    case EClase::Otra:
      SinCubrir(c, std::string("its edit (") + typeid(*edit).name() + ") is of no kind the walk knows");
      if (!Salir(indice)) Despegar(c, indice);
      break;
  }
  // A box the walk typed into counts as covered, whatever it saw there; one it could not give a value, not.
  if (m_r.sinCubrir.size() != sinCubrirAntes) {
    m_r.casillasCubiertas = cubiertasAntes;
  } else {
    m_r.casillasCubiertas = cubiertasAntes + 1;
    m_r.cubiertas.insert(c.numero);
    if (!m_sConservado.empty()) Anotar(c);
  }
  RecalcularYReleer(c);
}


// ---- the rows of the page ----

std::vector<CRecorrido::SLinea> CRecorrido::LineasDeLaPagina() {
  struct SCaja {
    int indice;
    int izquierda;
    int arriba;
    int abajo;
    std::string clase;
  };
  std::vector<SCaja> cajas;
  for (const auto& c : CasillasDeEntrada(m_fuente)) {
    const marco::CCampo* campo = Campo(c.numero - 1);
    if (campo == nullptr || campo->Coor_3 <= campo->Coor_1 || campo->Coor_4 <= campo->Coor_2) continue;
    // Its kind: the picture's letter, and whether it opens a window.
    std::string clase(1, c.mascara.empty() ? ' ' : c.mascara.front());
    if (!c.ventana.empty()) clase += '+';
    cajas.push_back({c.numero - 1, campo->Coor_1, campo->Coor_2, campo->Coor_4, clase});
  }
  std::sort(cajas.begin(), cajas.end(), [](const SCaja& a, const SCaja& b) {
    return a.arriba != b.arriba ? a.arriba < b.arriba : a.izquierda < b.izquierda;
  });
  // A box is on the line of the first box above it when its middle lies within that box's height.
  std::vector<std::vector<SCaja>> grupos;
  for (const SCaja& c : cajas) {
    const int medio = (c.arriba + c.abajo) / 2;
    if (!grupos.empty() && medio >= grupos.back().front().arriba && medio <= grupos.back().front().abajo) {
      grupos.back().push_back(c);
    } else {
      grupos.push_back({c});
    }
  }
  std::vector<SLinea> lineas;
  for (auto& g : grupos) {
    std::sort(g.begin(), g.end(), [](const SCaja& a, const SCaja& b) { return a.izquierda < b.izquierda; });
    SLinea l;
    for (const SCaja& c : g) {
      l.indices.push_back(c.indice);
      // The columns in steps of 8 view units: the rows of one table stand box under box.
      l.firma += c.clase + "@" + std::to_string(c.izquierda / 8) + ";";
      if (c.clase.front() == 'T') l.conTitular = true;
    }
    lineas.push_back(std::move(l));
  }
  return lineas;
}

std::optional<wxPoint> CRecorrido::PuntoDeCasilla(int indice) {
  wxWindow* lienzo = m_pVista != nullptr ? m_pVista->DameVentana() : nullptr;
  auto* desplazable = dynamic_cast<wxScrolledCanvas*>(lienzo);
  const marco::CCampo* campo = Campo(indice);
  if (desplazable == nullptr || campo == nullptr) return std::nullopt;
  // The middle of the box on the screen, where a click reaches it: on the page's window, under no other window (a
  // dialog up, a button of the page) and on no other box.
  const auto punto = [&]() -> std::optional<wxPoint> {
    const plataforma::CRectangulo r = marco::RectanguloCampoEnVentana(*campo, m_pVista->Desplazamiento());
    const wxPoint centro((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    const wxSize cliente = lienzo->GetClientSize();
    if (centro.x < 0 || centro.y < 0 || centro.x >= cliente.x || centro.y >= cliente.y) return std::nullopt;
    const wxPoint pantalla = lienzo->ClientToScreen(centro);
    // (The box that is active has its edit there.)
    wxWindow* debajo = wxFindWindowAtPoint(pantalla);
    const bool suEdit = Activo() == indice && Edit() != nullptr && debajo == Edit()->DameVentana();
    if (debajo != lienzo && !suEdit) return std::nullopt;
    const plataforma::CPunto enPagina{centro.x + m_pVista->Desplazamiento().x, centro.y + m_pVista->Desplazamiento().y};
    if (m_pVista->BuscarCampo(enPagina) != indice) return std::nullopt;
    return pantalla;
  };
  const auto desplazar = [&](plataforma::CPunto n) {
    if (n == m_pVista->Desplazamiento()) return;
    desplazable->Scroll(n.x, n.y);
    Asentar();
  };
  // In sight, as a person scrolls to it.
  const wxSize cliente = lienzo->GetClientSize();
  const plataforma::CPunto d = m_pVista->Desplazamiento();
  const plataforma::CPunto n{
      marco::DesplazamientoParaVer(d.x, campo->Coor_1, campo->Coor_3, cliente.x, m_pVista->Geometria().vista.cx),
      marco::DesplazamientoParaVer(d.y, campo->Coor_2, campo->Coor_4, cliente.y, m_pVista->Geometria().vista.cy)};
  desplazar(n);
  if (const auto p = punto()) return p;
  // A dialog up over it: scrolled clear of the dialog, above or below it, as a person scrolls the page beside it.
  wxDialog* dlg = DialogoModal();
  if (dlg == nullptr) return std::nullopt;
  const wxRect tapa = dlg->GetScreenRect();
  const int arribaLienzo = lienzo->GetScreenPosition().y;
  const int alto = campo->Coor_4 - campo->Coor_2;
  for (const int enPantalla : {arribaLienzo + alto, tapa.GetTop() - 2 * alto, tapa.GetBottom() + alto,
                               arribaLienzo + cliente.y - 2 * alto}) {
    const int y = campo->Coor_2 - (enPantalla - arribaLienzo);
    desplazar({n.x, std::max(0, y)});
    if (const auto p = punto()) return p;
  }
  return std::nullopt;
}

bool CRecorrido::TecladoEnCasilla(int indice) {
  return DialogoModal() == nullptr && Activo() == indice && Edit() != nullptr &&
         wxWindow::FindFocus() == Edit()->DameVentana();
}

std::string CRecorrido::ValorDeFila(int indice, int fila, int k) {
  const marco::CCampo* campo = Campo(indice);
  const e2e::SCasillaPagina* c = nullptr;
  for (const auto& casilla : m_fuente.Casillas()) {
    if (casilla.numero - 1 == indice) c = &casilla;
  }
  if (campo == nullptr || c == nullptr || c->mascara.empty()) return {};
  const std::size_t largo = static_cast<std::size_t>(std::max(campo->Longitud, 1));
  const auto cabe = [largo](std::string t) {
    if (t.size() > largo) t.resize(largo);
    return t;
  };
  switch (c->mascara.front()) {
    case 'T':
      // The declarant's row first, then the spouse's: each person once, as the pages that take a person once need.
      return fila == 1 || marco::DameSujetoPresente(marco::kSujetoConyuge) == 0 ? "D" : "C";
    case 'F':
    case 'R':
    case 'M':
    case 'I':
    case 'C': {
      // Each figure its own, the row's first the largest (a row whose second amount may not pass its first).
      const int base = fila == 1 ? 90000 : 60000;
      return cabe(std::to_string(std::max(base - 10000 * k, 1000 + k)));
    }
    case 'D':
      return k == 0 ? "15/06/1990" : "15/06/1999";
    case 'B':
      return " ";
    case 'S':
      // A sector key typed into its box (page 6), a heading into an activity's (page 5); other selections open
      // their window, and get nothing.
      if (c->ventana.rfind("IDD_SELCLAVE", 0) == 0) return "2";
      if (c->ventana.empty()) break;
      return c->ventana.rfind("IDD_SELIAE", 0) == 0 ? "659.4" : std::string();
    case 'L':
    case 'G':
      return {};
    default:
      break;
  }
  if (!c->ventana.empty()) return {};
  std::string etiqueta = c->etiqueta;
  std::transform(etiqueta.begin(), etiqueta.end(), etiqueta.begin(), [](unsigned char x) { return std::toupper(x); });
  if (etiqueta.find("NIF") != std::string::npos) return cabe("12345678Z");
  if (c->mascara.front() == 'Z') return cabe(fila == 1 ? "28001" : "08001");
  return cabe(fila == 1 ? "PRUEBA" : "OTRA");
}

void CRecorrido::TeclearFila(const SLinea& linea, int fila, int tecla, const std::string& como) {
  if (linea.indices.empty()) return;
  SPaso clic;
  clic.tipo = SPaso::ETipo::Clic;
  clic.indice = linea.indices.front();
  clic.que = "the click on the first box of row " + std::to_string(fila) + " " + como;
  clic.inicioDeFila = true;
  m_pasos.push_back(clic);
  int importes = 0;
  for (std::size_t i = 0; i < linea.indices.size(); ++i) {
    const int indice = linea.indices[i];
    const marco::CCampo* campo = Campo(indice);
    const char letra = campo != nullptr ? campo->Letra() : ' ';
    const bool importe = std::string_view("FRMIC").find(letra) != std::string_view::npos;
    const int k = importe ? importes++ : static_cast<int>(i);
    if (const std::string valor = ValorDeFila(indice, fila, k); !valor.empty()) {
      SPaso texto;
      texto.tipo = SPaso::ETipo::Texto;
      texto.indice = indice;
      texto.fila = fila;
      texto.casillasFila = linea.indices;
      texto.texto = valor;
      m_pasos.push_back(texto);
    }
    SPaso t;
    t.tipo = SPaso::ETipo::Tecla;
    t.tecla = tecla;
    t.finDeFila = i + 1 == linea.indices.size();
    if (t.finDeFila) t.casillasFila = linea.indices;
    t.que = std::string(tecla == WXK_TAB ? "Tab" : "Enter") + " after the last box of row " + std::to_string(fila) +
            " " + como;
    m_pasos.push_back(t);
  }
}

void CRecorrido::DarPaso(const SPaso& paso, wxDialog* dentro) {
  const auto describir = [this](int indice) {
    return "box " + std::to_string(indice + 1) + (Campo(indice) != nullptr && !Campo(indice)->TextoDibuj.empty()
                                                       ? " (" + Visible(Campo(indice)->TextoDibuj) + ")"
                                                       : std::string());
  };
  const auto fallo = [this](int indice, const std::string& visto) { m_r.fallos.push_back({indice + 1, "", visto}); };
  switch (paso.tipo) {
    case SPaso::ETipo::Clic: {
      const marco::CCampo* campo = Campo(paso.indice);
      const bool cerrada = campo != nullptr && campo->SoloLectur != 0;
      if (cerrada) {
        // The page keeps the box closed (what opens it is not there): nothing of this row can be typed.
        while (m_nPaso < m_pasos.size() && m_pasos[m_nPaso].tipo != SPaso::ETipo::Clic) ++m_nPaso;
        if (HayTraza()) std::cerr << "    " << paso.que << ": " << describir(paso.indice) << " is closed\n";
        if (dentro == nullptr) return;
      }
      const std::optional<wxPoint> punto = PuntoDeCasilla(paso.indice);
      if (!punto && dentro != nullptr) {
        // The dialog up stands over the box wherever the page is scrolled: the person presses its "Aceptar" first,
        // then clicks the box.
        if (HayTraza()) std::cerr << "    " << paso.que << ": under the dialog; \"Aceptar\" first\n";
        m_pasos.insert(m_pasos.begin() + static_cast<std::ptrdiff_t>(m_nPaso), paso);
        if (m_bGrabando) m_sBotonAntes = "Aceptar";
        if (wxWindow* aceptar = Boton(dentro, "Aceptar")) PulsarBoton(dentro, aceptar);
        EsperarHasta([dentro] { return DialogoModal() != dentro; }, kPlazo / 2);
        if (DialogoModal() == dentro) dentro->EndModal(wxID_CANCEL);
        return;
      }
      if (!punto) {
        fallo(paso.indice, paso.que + ": " + describir(paso.indice) + " cannot be clicked (another box or window "
                                                                     "stands over its middle)");
        return;
      }
      const std::size_t mensajes = m_mensajes.Cuenta();
      if (HayTraza()) {
        std::cerr << "    " << paso.que << ": a click at " << punto->x << "," << punto->y << " on "
                  << Nombre(wxFindWindowAtPoint(*punto)) << (dentro != nullptr ? " (a dialog up)" : "") << "\n";
      }
      ClicEn(*punto);
      if (paso.inicioDeFila && m_bGrabando && m_pGrabadas != nullptr) {
        m_pGrabadas->push_back({paso.indice, std::exchange(m_sBotonAntes, {}), {}});
      }
      if (dentro != nullptr) {
        // A dialog a box opened was up: the click is the person's, on the page.
        EsperarHasta([dentro] { return DialogoModal() != dentro; }, kPlazo / 2);
        if (DialogoModal() == dentro && m_mensajes.Cuenta() > mensajes) {
          // The dialog's check kept it open, saying why: its rule. The person cancels it and clicks again.
          if (HayTraza()) std::cerr << "    " << paso.que << ": " << Describir(m_mensajes.Desde(mensajes)) << "\n";
          SPaso otra = paso;
          m_pasos.insert(m_pasos.begin() + static_cast<std::ptrdiff_t>(m_nPaso), otra);
          // Typed again in one burst, the row is clicked once this dialog is cancelled.
          if (paso.inicioDeFila && m_pGrabadas != nullptr && !m_pGrabadas->empty() &&
              m_pGrabadas->back().teclas.empty()) {
            m_pGrabadas->pop_back();
          }
          if (m_bGrabando) m_sBotonAntes = "Cancelar";
          if (wxWindow* cancelar = Boton(dentro, "Cancelar")) PulsarBoton(dentro, cancelar);
          EsperarHasta([dentro] { return DialogoModal() != dentro; }, kPlazo / 2);
          if (DialogoModal() == dentro) dentro->EndModal(wxID_CANCEL);
          return;
        }
        if (DialogoModal() == dentro) {
          fallo(paso.indice, paso.que + ": it does not reach the page; the dialog \"" +
                                 dentro->GetTitle().utf8_string() + "\" stays up and keeps the keyboard");
          return;
        }
        if (!cerrada) m_focoPendiente = std::make_pair(paso.indice, paso.que);
        return;
      }
      if (!EsperarHasta([&] { return TecladoEnCasilla(paso.indice); }, kPlazo / 2)) {
        fallo(paso.indice, paso.que + ": the keyboard is not in " + describir(paso.indice) + " but on " +
                               Nombre(wxWindow::FindFocus()) + " (active box " + std::to_string(Activo() + 1) + ")");
      }
      return;
    }
    case SPaso::ETipo::Texto: {
      EsperarTeclado(dentro);
      Grabar(NombresDeTexto(paso.texto));
      if (paso.indice < 0) {
        EscribirSeguido(paso.texto);
        return;
      }
      STecleado t;
      t.indice = paso.indice;
      t.fila = paso.fila;
      t.casillasFila = paso.casillasFila;
      t.texto = paso.texto;
      t.mensajesAntes = m_mensajes.Cuenta();
      m_tecleados.push_back(t);
      m_tecleadas.insert(paso.indice);
      // As fast typing sends them: a digit that opens a box's dialog is followed there by the others.
      EscribirSeguido(paso.texto);
      return;
    }
    case SPaso::ETipo::Tecla: {
      EsperarTeclado(dentro);
      const int antes = Activo();
      Grabar({NombreDeTecla(paso.tecla)});
      Pulsar(paso.tecla);
      if (!paso.finDeFila || dentro != nullptr || DialogoModal() != nullptr) return;
      // After a row the keyboard goes on where the next digit changes nothing the person typed. On a loaded
      // machine the key may not have reached the program yet: the box it leaves is judged once it has had the time
      // a person waits (a key that keeps the keyboard there still fails).
      EsperarHasta([&] { return Activo() != antes || DialogoModal() != nullptr; }, kPlazo / 2);
      if (DialogoModal() != nullptr) return;
      Asentar();
      const int activo = Activo();
      const bool deLaFila =
          std::find(paso.casillasFila.begin(), paso.casillasFila.end(), activo) != paso.casillasFila.end();
      if (activo >= 0 && deLaFila && m_tecleadas.count(activo) != 0 && Campo(activo) != nullptr &&
          !Recortar(TextoVisible(activo)).empty()) {
        fallo(activo, paso.que + ": the keyboard is back on " + describir(activo) + ", which shows \"" +
                          Visible(TextoVisible(activo)) + "\" as typed a moment ago: the next key replaces it or is "
                          "refused");
      }
      return;
    }
  }
}

void CRecorrido::EsperarTeclado(wxDialog* dentro) {
  // A person sees where the caret went before typing on: the box a key activated, or a field of the dialog up.
  if (dentro != nullptr) {
    EsperarHasta([dentro] {
      wxWindow* foco = wxWindow::FindFocus();
      return foco != nullptr && wxGetTopLevelParent(foco) == dentro;
    }, kPlazo / 4);
    return;
  }
  if (DialogoModal() != nullptr || Activo() < 0) return;
  EsperarHasta([this] { return Edit() != nullptr && wxWindow::FindFocus() == Edit()->DameVentana(); }, kPlazo / 4);
}

void CRecorrido::EjecutarPasos(wxDialog* dentro) {
  while (true) {
    if (m_nPaso >= m_pasos.size()) {
      if (m_fases.empty()) break;
      const std::function<void()> fase = std::move(m_fases.front());
      m_fases.erase(m_fases.begin());
      fase();
      continue;
    }
    if (dentro != nullptr && DialogoModal() != dentro) return;
    if (dentro == nullptr && m_focoPendiente) {
      // The dialog a click closed is gone: the click reached the box it fell on.
      const auto [indice, que] = *std::exchange(m_focoPendiente, std::nullopt);
      if (!EsperarHasta([&] { return TecladoEnCasilla(indice); }, kPlazo / 2)) {
        m_r.fallos.push_back({indice + 1, "", que + ": once the dialog took it, the keyboard is not in box " +
                                                  std::to_string(indice + 1) + " but in box " +
                                                  std::to_string(Activo() + 1)});
      }
    }
    const SPaso paso = m_pasos[m_nPaso++];
    // A dialog a digit typed into a box of the page opens takes the keys after it: the steps go on inside it. One
    // the page opens by itself (the list of kinds after a holder) the person closes with Escape, as the walk closes
    // a dialog nobody asked for, and types on.
    // (A digit opens the dialog of the box the keyboard is in, whichever box the person meant: the box a click or a
    // key before it activated, once the keyboard is there.)
    if (paso.tipo == SPaso::ETipo::Texto) EsperarTeclado(dentro);
    const bool abreDialogo = paso.tipo == SPaso::ETipo::Texto && dentro == nullptr && Edit() != nullptr &&
                             (ClaseDe(Edit()) == EClase::Detalle || ClaseDe(Edit()) == EClase::MarcaDialogo);
    m_vigilante.Esperar([this, abreDialogo](wxDialog* dlg) {
      if (abreDialogo) {
        EjecutarPasos(dlg);
        return;
      }
      if (HayTraza()) std::cerr << "    a dialog nobody typed into a box for: " << dlg->GetTitle().utf8_string() << "\n";
      Grabar({NombreDeTecla(WXK_ESCAPE)});
      Pulsar(WXK_ESCAPE);
      EsperarHasta([dlg] { return DialogoModal() != dlg; }, kPlazo / 2);
      if (DialogoModal() == dlg) dlg->EndModal(wxID_CANCEL);
    });
    DarPaso(paso, dentro);
    Asentar();
    if (m_vigilante.Pendiente()) m_vigilante.Cancelar();
  }
  // No step left and a dialog still up: the person presses its "Aceptar" (before the next row's click, for the
  // rows noted).
  if (dentro != nullptr && DialogoModal() == dentro) {
    if (m_bGrabando) m_sBotonAntes = "Aceptar";
    if (wxWindow* aceptar = Boton(dentro, "Aceptar")) PulsarBoton(dentro, aceptar);
    EsperarHasta([dentro] { return DialogoModal() != dentro; }, kPlazo / 2);
    if (DialogoModal() == dentro) dentro->EndModal(wxID_CANCEL);
  }
  if (dentro == nullptr && m_focoPendiente) {
    const auto [indice, que] = *std::exchange(m_focoPendiente, std::nullopt);
    if (!EsperarHasta([&] { return TecladoEnCasilla(indice); }, kPlazo / 2)) {
      m_r.fallos.push_back({indice + 1, "", que + ": once the dialog took it, the keyboard is not in box " +
                                                std::to_string(indice + 1)});
    }
  }
}

void CRecorrido::ComprobarFilasTecleadas(const std::string& que) {
  Pintar();
  // A row the page said something of as it was typed or left (up to the next row's first value): what it refused or
  // changed saying why is its rule.
  const auto dijo = [this](int fila) {
    std::size_t desde = m_mensajes.Cuenta();
    std::size_t hasta = m_mensajes.Cuenta();
    for (const STecleado& t : m_tecleados) {
      if (t.fila == fila) desde = std::min(desde, t.mensajesAntes);
      if (t.fila > fila) hasta = std::min(hasta, t.mensajesAntes);
    }
    return hasta > desde ? m_mensajes.Desde(desde) : std::vector<marco::SMensaje>{};
  };
  for (const STecleado& t : m_tecleados) {
    const e2e::SCasillaPagina* c = nullptr;
    for (const auto& casilla : m_fuente.Casillas()) {
      if (casilla.numero - 1 == t.indice) c = &casilla;
    }
    const marco::CCampo* campo = Campo(t.indice);
    if (c == nullptr || campo == nullptr) continue;
    if (const std::vector<marco::SMensaje> dichos = dijo(t.fila); !dichos.empty()) {
      if (HayTraza()) std::cerr << "    box " << c->numero << ": " << t.texto << " typed; " << Describir(dichos) << "\n";
      continue;
    }
    const std::string visto = TextoVisible(t.indice);
    const char letra = c->mascara.front();
    bool bien = true;
    if (letra == 'B') continue;
    if (letra == 'T') {
      bien = false;
      for (const marco::STitular& ti : marco::kTitulares) {
        if (std::string(1, ti.letra) == t.texto) bien = Recortar(visto) == std::string(ti.texto);
      }
    } else if (std::string_view("FRMICD").find(letra) != std::string_view::npos) {
      bien = SoloDigitos(visto) == SoloDigitos(t.texto);
    } else {
      bien = Recortar(visto) == Recortar(t.texto);
    }
    // A box that shows what the calculation draws from its dialog's block, not the amount typed into the dialog:
    // the amount stands in that block, or in the block of a box before it in its row (whose dialog was up, and took
    // the digits typed for this one). Read again there from now on.
    SConservado k;
    k.casilla = c;
    k.queEs = "\"" + t.texto + "\" typed " + que;
    if (!bien && std::string_view("FRM").find(letra) != std::string_view::npos) {
      const double importe = std::stod(SoloDigitos(t.texto));
      for (const int otra : t.casillasFila) {
        const SDetalleCasilla detalle = DetalleDe(otra);
        const e2e::SCasillaPagina* suya = nullptr;
        for (const auto& casilla : m_fuente.Casillas()) {
          if (casilla.numero - 1 == otra) suya = &casilla;
        }
        for (std::size_t i = 0; suya != nullptr && detalle.bloque != nullptr && i + sizeof(double) <= detalle.tamanoBloque;
             ++i) {
          double d = 0.0;
          std::memcpy(&d, detalle.bloque + i, sizeof d);
          if (d != importe) continue;
          k.casilla = suya;
          k.conCampo = false;
          k.lugares = {i};
          k.tamanoBloque = detalle.tamanoBloque;
          bien = true;
          break;
        }
        if (bien || otra == t.indice) break;
      }
    }
    if (!bien) {
      m_r.fallos.push_back({c->numero, c->impreso, "\"" + t.texto + "\" typed for it " + que + ", it shows \"" +
                                                       Visible(visto) + "\""});
      continue;
    }
    // Read again from now on, with every box typed before: after each row, the whole recalculation, Ctrl+G and the
    // reopening.
    k.esperado = Leer(k);
    std::erase_if(m_conservados, [&](const SConservado& o) {
      return o.casilla->numero == k.casilla->numero && o.conCampo == k.conCampo && o.lugares == k.lugares;
    });
    m_conservados.push_back(std::move(k));
  }
  m_tecleados.clear();
}

SResultadoPagina CRecorrido::Filas(bool pagina, std::vector<SFilaTecleada>* tecleadas) {
  m_pGrabadas = tecleadas;
  if (!pagina) return m_r;
  RatonAlRincon();
  m_mensajes.PonerConIntro(true);
  const auto aSuTamano = [&] {
    return m_pVista->DameVentana() != nullptr &&
           m_pVista->DameVentana()->GetClientSize().x >= m_pVista->Geometria().vista.cx;
  };
  EsperarHasta(aSuTamano, kPlazo);
  EsperarHasta([&] { return Edit() != nullptr || m_pVista->SiguienteCampoEditable(-1, 1) < 0; }, kPlazo);
  Asentar();
  const std::vector<SLinea> lineas = LineasDeLaPagina();
  // The kinds of row of the page with two rows or more, those led by a holder first (they open the others).
  std::vector<std::string> firmas;
  for (const bool conTitular : {true, false}) {
    for (const SLinea& l : lineas) {
      if (l.conTitular != conTitular || std::find(firmas.begin(), firmas.end(), l.firma) != firmas.end()) continue;
      if (std::count_if(lineas.begin(), lineas.end(), [&](const SLinea& o) { return o.firma == l.firma; }) > 1) {
        firmas.push_back(l.firma);
      }
    }
  }
  const auto abierta = [this](const SLinea& l) {
    const marco::CCampo* campo = Campo(l.indices.front());
    return campo != nullptr && campo->SoloLectur == 0;
  };
  for (const std::string& firma : firmas) {
    std::vector<const SLinea*> deLaFirma;
    for (const SLinea& l : lineas) {
      if (l.firma == firma) deLaFirma.push_back(&l);
    }
    const auto primera = std::find_if(deLaFirma.begin(), deLaFirma.end(), [&](const SLinea* l) { return abierta(*l); });
    if (primera == deLaFirma.end()) {
      if (HayTraza()) std::cerr << "  rows of kind " << firma << ": the page keeps every one closed\n";
      continue;
    }
    const SLinea& fila1 = **primera;
    const std::string como = "(boxes " + std::to_string(fila1.indices.front() + 1) + " on)";
    m_r.cubiertas.insert(fila1.indices.front() + 1);
    // Row 1 with Tab, then a click on the first box of the next row of the kind the page opens, and that row with
    // Enter; the keys go on wherever the keyboard is, as a person types without looking.
    m_pasos.clear();
    m_nPaso = 0;
    TeclearFila(fila1, 1, WXK_TAB, como);
    // The next row, once the first one is typed (it may open only then, with the first one's holder), and wherever
    // the keyboard is then: a dialog the first row left up is where the person clicks from.
    const SLinea* fila2 = nullptr;
    m_fases.push_back([&] {
      for (auto it = primera + 1; it != deLaFirma.end() && fila2 == nullptr; ++it) {
        if (abierta(**it)) fila2 = *it;
      }
      if (fila2 == nullptr) return;
      m_r.cubiertas.insert(fila2->indices.front() + 1);
      TeclearFila(*fila2, 2, WXK_RETURN, "(boxes " + std::to_string(fila2->indices.front() + 1) + " on)");
    });
    m_bGrabando = true;
    EjecutarPasos(nullptr);
    m_bGrabando = false;
    ComprobarFilasTecleadas("in its row " + como + " and the next");
    Releer("by the rows " + como + " typed after it", false);
    if (fila2 == nullptr || !fila1.conTitular) continue;
    // Each row's holder emptied, then a digit at once and Tab: BackSpace in the first, Delete in the second. The
    // question before a row goes with its data is answered with Enter, which keeps the row: nothing may change.
    m_pasos.clear();
    m_nPaso = 0;
    for (const auto& [linea, tecla, nombre] : {std::tuple{&fila1, WXK_BACK, "BackSpace"},
                                               std::tuple{fila2, WXK_DELETE, "Delete"}}) {
      const auto titular = std::find_if(linea->indices.begin(), linea->indices.end(), [this](int i) {
        return Campo(i) != nullptr && Campo(i)->Letra() == 'T';
      });
      if (titular == linea->indices.end()) continue;
      SPaso clic;
      clic.tipo = SPaso::ETipo::Clic;
      clic.indice = *titular;
      clic.que = std::string("the click on a row's holder before ") + nombre;
      m_pasos.push_back(clic);
      SPaso borrar;
      borrar.tecla = tecla;
      m_pasos.push_back(borrar);
      SPaso cifra;
      cifra.tipo = SPaso::ETipo::Texto;
      cifra.texto = "5";
      m_pasos.push_back(cifra);
      SPaso tab;
      tab.tecla = WXK_TAB;
      m_pasos.push_back(tab);
    }
    const std::size_t desde = m_mensajes.Cuenta();
    EjecutarPasos(nullptr);
    m_tecleados.clear();
    m_tecleadas.clear();
    Releer("by BackSpace in the holder of row 1 " + como + " and Delete in the next row's, each followed by a 5 and "
           "Tab (the questions answered with Enter: " + Describir(m_mensajes.Desde(desde)) + ")", false);
  }
  m_tecleadas.clear();
  // What every row kept, after the whole recalculation, Ctrl+G and the reopening.
  if (marco::DameDocumentoActivo() != nullptr) {
    const std::size_t desde = m_mensajes.Cuenta();
    Doc().Calcular(1);
    Asentar();
    Releer("by the whole recalculation after the rows", m_mensajes.Cuenta() > desde);
  }
  GuardarYReabrir();
  m_r.casillasCubiertas = static_cast<int>(m_r.cubiertas.size());
  return m_r;
}

SResultadoPagina CRecorrido::FilasEnRafaga(bool pagina, const std::vector<SFilaTecleada>& filas,
                                           const std::vector<char>& despacio) {
  if (!pagina) return m_r;
  RatonAlRincon();
  m_mensajes.PonerConIntro(true);
  EsperarHasta([&] {
    return m_pVista->DameVentana() != nullptr &&
           m_pVista->DameVentana()->GetClientSize().x >= m_pVista->Geometria().vista.cx;
  }, kPlazo);
  EsperarHasta([&] { return Edit() != nullptr || m_pVista->SiguienteCampoEditable(-1, 1) < 0; }, kPlazo);
  Asentar();
  for (const SFilaTecleada& f : filas) m_r.cubiertas.insert(f.indice + 1);
  m_pRafagas = &filas;
  m_nRafaga = 0;
  // A dialog a key of a burst opened takes the keys queued behind it in its own loop; once it has them all and is
  // still up, the next row is sent from there (its click on the page), or it is closed as slow typing closed it.
  m_vigilante.Stop();
  {
    CGuardiaRafaga guardia([this](wxDialog* dlg) { EnviarRafagas(dlg); });
    EnviarRafagas(nullptr);
  }
  m_vigilante.Start(5);
  Asentar();
  // What the rows stored, after the whole recalculation and Ctrl+G, as slow typing was judged.
  if (marco::DameDocumentoActivo() == nullptr) {
    m_r.fallos.push_back({0, "", "no declaration is open after the bursts"});
    return m_r;
  }
  Doc().Calcular(1);
  Asentar();
  if (GuardarConTeclado()) CompararConDespacio(despacio);
  m_r.casillasCubiertas = static_cast<int>(m_r.cubiertas.size());
  return m_r;
}

void CRecorrido::EnviarRafagas(wxDialog* dentro) {
  // Row `fila` as one burst. From inside a dialog nothing is processed after it: the dialog's own loop takes the
  // click (which closes it) and the page the keys behind it, once the dialog's opener has gone on.
  const auto enviar = [this](const SFilaTecleada& fila) {
    const std::string que = "the burst of the row from box " + std::to_string(fila.indice + 1);
    const std::optional<wxPoint> punto = PuntoDeCasilla(fila.indice);
    if (!punto) {
      m_r.fallos.push_back({fila.indice + 1, "", que + ": its first box cannot be clicked (another box or window "
                                                       "stands over its middle)"});
      return;
    }
    e2e::CRafaga rafaga;
    rafaga.Clic({punto->x, punto->y}).Teclas(fila.teclas);
    if (HayTraza()) {
      std::cerr << "    " << que << ":";
      for (const std::string& parte : rafaga.Orden()) std::cerr << " " << parte;
      std::cerr << "\n";
    }
    // The program runs in this process: it takes nothing until the whole burst is sent.
    if (!rafaga.Enviar({})) m_r.fallos.push_back({fila.indice + 1, "", que + ": xdotool could not send it"});
  };
  const auto cerrarCon = [](wxDialog* dlg, const std::string& boton) {
    wxWindow* b = Boton(dlg, wxString::FromUTF8(boton));
    if (b != nullptr) PulsarBoton(dlg, b);
    EsperarHasta([dlg] { return DialogoModal() != dlg; }, kPlazo / 2);
    if (HayTraza()) {
      std::cerr << "    \"" << boton << "\" " << (b == nullptr ? "not found" : "pressed") << "; the dialog "
                << (DialogoModal() == dlg ? "stays up, cancelled" : "is gone") << "\n";
    }
    if (DialogoModal() == dlg) dlg->EndModal(wxID_CANCEL);
  };
  if (dentro != nullptr) {
    if (HayTraza()) {
      std::cerr << "    the dialog \"" << dentro->GetTitle().utf8_string() << "\" is up, its keys taken; focus on "
                << Nombre(wxWindow::FindFocus()) << "; fields:";
      for (wxWindow* w : CeldasYCasillas(dentro)) {
        if (!TextoCampo(w).empty()) std::cerr << " " << w->GetId() << "=\"" << TextoCampo(w) << "\"";
      }
      std::cerr << "\n";
    }
    if (m_nRafaga >= m_pRafagas->size()) {
      // No row left and the dialog still up: "Aceptar", as slow typing ends.
      cerrarCon(dentro, "Aceptar");
      return;
    }
    const SFilaTecleada& fila = (*m_pRafagas)[m_nRafaga];
    if (!fila.boton.empty() && m_nBotonPulsado != m_nRafaga) {
      // Closed with the button slow typing pressed before this row's click; the row goes once it is gone.
      m_nBotonPulsado = m_nRafaga;
      cerrarCon(dentro, fila.boton);
      return;
    }
    ++m_nRafaga;
    enviar(fila);
    return;
  }
  while (true) {
    // What the bursts sent so far reaches the program (a dialog a key opened takes the keys behind it in its loop).
    Asentar();
    if (m_nRafaga >= m_pRafagas->size()) break;
    enviar((*m_pRafagas)[m_nRafaga++]);
  }
}

void CRecorrido::CompararConDespacio(const std::vector<char>& despacio) {
  shell::SDeclaracionAlmacen guardada;
  if (shell::CAlmacenDeclaraciones(marco::DameBaseDatosRed()).Cargar(shell::NombreAlmacen(m_sClave), guardada) !=
      shell::EResultadoAlmacen::Hecho) {
    m_r.fallos.push_back({0, "", "the declaration saved after the bursts cannot be read from the store"});
    return;
  }
  if (guardada.datos.size() != despacio.size()) {
    m_r.fallos.push_back({0, "", "the stored data area holds " + std::to_string(guardada.datos.size()) +
                                     " bytes after the bursts, " + std::to_string(despacio.size()) +
                                     " after slow typing"});
    return;
  }
  const auto octeto = [](const std::vector<char>& v, std::size_t i) { return static_cast<unsigned char>(v[i]); };
  // The boxes of the page whose field (for either person) lies over offsets [i, j] of the area.
  const auto area = Area(Doc());
  const auto casillas = [&](std::size_t i, std::size_t j) {
    std::string nombres;
    for (const auto& c : CasillasDeEntrada(m_fuente)) {
      marco::CCampo* campo = Campo(c.numero - 1);
      if (campo == nullptr) continue;
      for (const int sujeto : {1, 2}) {
        const unsigned char* p = campo->ValorSujeto(sujeto);
        if (p == nullptr || p < area.data() || p >= area.data() + area.size()) continue;
        const auto desde = static_cast<std::size_t>(p - area.data());
        if (desde > j || desde + campo->TamanoValor() <= i) continue;
        nombres += std::string(nombres.empty() ? "" : ", ") + "box " + std::to_string(c.numero) +
                   (c.impreso.empty() ? std::string() : " (" + c.impreso + ")") + " of person " +
                   std::to_string(sujeto);
        break;
      }
    }
    return nombres;
  };
  // A range read as an amount where one fits over it: a whole number of either declaration.
  const auto importes = [&](std::size_t i, std::size_t j) -> std::string {
    for (std::size_t k = j + 1 >= sizeof(double) ? j + 1 - sizeof(double) : 0;
         k <= i && k + sizeof(double) <= despacio.size(); ++k) {
      double a = 0.0;
      double b = 0.0;
      std::memcpy(&a, despacio.data() + k, sizeof a);
      std::memcpy(&b, guardada.datos.data() + k, sizeof b);
      const auto entero = [](double d) { return std::isfinite(d) && std::fabs(d) < 1e13 && d == std::floor(d); };
      if (entero(a) && entero(b) && (a != 0.0 || b != 0.0)) {
        std::ostringstream t;
        t.precision(15);
        t << "; as the amount at " << k << ": " << a << " typed slowly, " << b << " in bursts";
        return t.str();
      }
    }
    return {};
  };
  for (std::size_t i = 0; i < despacio.size(); ++i) {
    if (octeto(despacio, i) == octeto(guardada.datos, i)) continue;
    std::size_t j = i;
    while (j + 1 < despacio.size() && octeto(despacio, j + 1) != octeto(guardada.datos, j + 1)) ++j;
    const auto bytes = [&](const std::vector<char>& v) {
      std::ostringstream t;
      t << std::hex;
      for (std::size_t k = i; k <= j && k < i + 16; ++k) t << (k > i ? " " : "") << static_cast<int>(octeto(v, k));
      if (j >= i + 16) t << " ...";
      return t.str();
    };
    const std::string donde = casillas(i, j);
    m_r.fallos.push_back(
        {0, "", "the stored data area differs at offsets " + std::to_string(i) + ".." + std::to_string(j) +
                    (donde.empty() ? std::string() : " (" + donde + ")") + ": [" + bytes(despacio) +
                    "] after slow typing, [" + bytes(guardada.datos) + "] after the bursts" + importes(i, j)});
    i = j;
  }
}

}  // namespace

std::vector<e2e::SCasillaPagina> CasillasDeEntrada(const e2e::CPaginaFuente& fuente) {
  std::vector<e2e::SCasillaPagina> casillas;
  for (const auto& c : fuente.Casillas()) {
    if (!c.lectura && c.enPantalla) casillas.push_back(c);
  }
  return casillas;
}

SResultadoPagina RecorrerPagina(int numero, int idPagina, const e2e::CPaginaFuente& fuente, const std::string& nombre,
                                const std::string& clave, char tecla, std::set<std::string>& dialogosVistos) {
  CRecorrido recorrido(fuente, nombre, clave, tecla, dialogosVistos);
  if (!recorrido.IrAPagina(numero, idPagina)) return recorrido.Recorrer(false);
  return recorrido.Recorrer(true);
}

SResultadoPagina RecorrerFilas(int numero, int idPagina, const e2e::CPaginaFuente& fuente, const std::string& nombre,
                               const std::string& clave, std::vector<SFilaTecleada>* tecleadas) {
  std::set<std::string> dialogos;
  CRecorrido recorrido(fuente, nombre, clave, 0, dialogos);
  if (!recorrido.IrAPagina(numero, idPagina)) return recorrido.Filas(false, tecleadas);
  return recorrido.Filas(true, tecleadas);
}

SResultadoPagina EnviarFilasEnRafaga(int numero, int idPagina, const e2e::CPaginaFuente& fuente,
                                     const std::string& nombre, const std::string& clave,
                                     const std::vector<SFilaTecleada>& filas, const std::vector<char>& despacio) {
  std::set<std::string> dialogos;
  CRecorrido recorrido(fuente, nombre, clave, 0, dialogos);
  if (!recorrido.IrAPagina(numero, idPagina)) return recorrido.FilasEnRafaga(false, filas, despacio);
  return recorrido.FilasEnRafaga(true, filas, despacio);
}

void JuntarResultados(SResultadoPagina& total, const SResultadoPagina& pasada, const std::string& queDeclaracion) {
  if (total.pagina.empty()) {
    total.pagina = pasada.pagina;
    total.casillasFuente = pasada.casillasFuente;
    total.dialogosFuente = pasada.dialogosFuente;
  }
  total.cubiertas.insert(pasada.cubiertas.begin(), pasada.cubiertas.end());
  total.dialogos.insert(pasada.dialogos.begin(), pasada.dialogos.end());
  for (SFallo f : pasada.fallos) {
    if (!queDeclaracion.empty()) f.visto = "(" + queDeclaracion + ") " + f.visto;
    total.fallos.push_back(std::move(f));
  }
  // Not covered: what no walk covered, for the reason the last one gave.
  for (const SSinCubrir& s : pasada.sinCubrir) {
    std::erase_if(total.sinCubrir, [&](const SSinCubrir& o) { return o.casilla == s.casilla; });
    total.sinCubrir.push_back(s);
  }
  std::erase_if(total.sinCubrir, [&](const SSinCubrir& o) { return total.cubiertas.count(o.casilla) != 0; });
  std::sort(total.sinCubrir.begin(), total.sinCubrir.end(),
            [](const SSinCubrir& a, const SSinCubrir& b) { return a.casilla < b.casilla; });
  total.claveTomada = pasada.claveTomada;
  total.casillasCubiertas = static_cast<int>(total.cubiertas.size());
  total.dialogosCubiertos = static_cast<int>(total.dialogos.size());
}

}  // namespace recorrido
