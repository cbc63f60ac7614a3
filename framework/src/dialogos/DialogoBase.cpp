/*
 * Ties a dialog's controls, reached through m_pVentana (which may be null at any point), to
 * program data through bindings. Each binding maps a control id to a function that shows a value
 * as text, one that stores text back, an optional maximum, and the text last shown.
 * ActualizarDatos moves every binding one way or the other, and Notificar stores a single field
 * when it loses focus. Refused amounts bring up a message and keep the focus on the field.
 * Keyboard moves forward call AntesDeAvanzar first and then check the window again, since that
 * step may close it. The free functions at the end read and write amount texts, with ',' as the
 * decimal mark and '.' between groups of thousands.
 */
#include "framework/DialogoBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/Campo.h"
#include "framework/DlgMensaje.h"
#include "platform/Numeros.h"
#include "platform/Texto.h"

namespace marco {

CDialogoBase::CDialogoBase(int idRecurso) : m_nIdRecurso(idRecurso) {}

CDialogoBase::~CDialogoBase() = default;

// The dialog's own environment when one is set, otherwise the current one.
SEntornoDialogo CDialogoBase::Entorno() const { return m_entorno ? *m_entorno : EntornoDialogoActual(); }

// ---- bindings ----

void CDialogoBase::Enlazar(int id, SEnlaceControl enlace) { m_enlaces[id] = SEnlaceVivo{std::move(enlace), {}}; }

// The buffer is `n` bytes; the shown text loses its trailing blanks, and storing always reports
// success.
void CDialogoBase::EnlazarTexto(int id, char* campo, std::size_t n) {
  SEnlaceControl enlace;
  enlace.mostrar = [campo, n] { return std::string(plataforma::RecortaDerecha(plataforma::LeeFija(campo, n))); };
  enlace.guardar = [campo, n](std::string_view texto) {
    plataforma::CopiaFija(campo, n, texto);
    return true;
  };
  Enlazar(id, std::move(enlace));
}

void CDialogoBase::EnlazarImporte(int id, double* valor, const SReglaImporte& regla) {
  Enlazar(id, EnlaceImporte(valor, regla));
}

// Does nothing for an unbound id, a missing window or a missing control. The text shown is
// remembered so later saves can tell whether the person changed it; a binding without `mostrar`
// shows an empty text.
void CDialogoBase::MostrarEnlace(int id) {
  const auto it = m_enlaces.find(id);
  if (it == m_enlaces.end() || m_pVentana == nullptr || !m_pVentana->Existe(id)) return;
  it->second.mostrado = it->second.enlace.mostrar ? it->second.enlace.mostrar() : std::string();
  m_pVentana->PonerTexto(id, it->second.mostrado);
}

// Only text that reads as an amount whose whole part is above `maximo` overflows, and `maximo` of
// zero or less means no limit. With a maximum of 999, "999,99" fits and "1.000" does not.
// Unreadable text is left to the binding's own `guardar`.
bool DesbordaEnlace(std::string_view texto, double maximo) {
  if (maximo <= 0.0) return false;
  double valor = 0.0;
  if (!LeerImporteDialogo(texto, valor)) return false;
  return !std::isfinite(valor) || std::trunc(std::fabs(valor)) > maximo;
}

// A field counts as an amount when its binding has a maximum or its template control is marked
// kEdicionImporte.
bool CDialogoBase::EsCampoImporte(int id, const SEnlaceControl& enlace) const {
  const SControlDialogo* control = m_plantilla.Control(id);
  return enlace.maximo > 0.0 || (control != nullptr && (control->opciones & kEdicionImporte) != 0);
}

// The overflow check comes first, with its own message naming the maximum without decimals. Only
// then is the text stored. A refused amount gets the not-valid message, while a refused field of
// any other kind is refused silently.
bool CDialogoBase::GuardarTexto(int id, const SEnlaceVivo& vivo, std::string_view texto) {
  if (!vivo.enlace.guardar) return false;
  const bool importe = EsCampoImporte(id, vivo.enlace);
  if (DesbordaEnlace(texto, vivo.enlace.maximo)) {
    CDlgMensaje().MostrarMensaje(kMensajeImporteSinSitio, IconoExclamacion, FormatearImporte(vivo.enlace.maximo, 0));
    return false;
  }
  if (vivo.enlace.guardar(texto)) return true;
  if (importe) CDlgMensaje().MostrarMensaje(kMensajeImporteNoValido, IconoExclamacion);
  return false;
}

bool CDialogoBase::GuardarEnlace(int id) {
  const auto it = m_enlaces.find(id);
  if (it == m_enlaces.end() || m_pVentana == nullptr || !m_pVentana->Existe(id) || !it->second.enlace.guardar) {
    return false;
  }
  // Shown again whether stored or not, so the control holds the stored value in display form, or
  // the old value when the text was refused.
  const bool guardado = GuardarTexto(id, it->second, m_pVentana->Texto(id));
  MostrarEnlace(id);
  return guardado;
}

// `direccion` 1 moves control texts into data; any other value shows data in the controls. Saving
// does the own bindings before the children, and showing does the children first.
void CDialogoBase::ActualizarDatos(int direccion) {
  if (m_pVentana == nullptr) return;
  if (direccion == 1) {
    AntesDeGuardarDatos();
    // AntesDeGuardarDatos may have closed the window.
    if (m_pVentana == nullptr) return;
    for (auto& [id, vivo] : m_enlaces) {
      // Missing, read-only and store-less controls are left alone.
      if (!m_pVentana->Existe(id) || m_pVentana->SoloLectura(id) || !vivo.enlace.guardar) continue;
      // An amount field that still shows what its value showed keeps the value itself (a shown amount may be
      // rounded): only what was typed is read again.
      const std::string texto = m_pVentana->Texto(id);
      if (texto == vivo.mostrado && EsCampoImporte(id, vivo.enlace)) continue;
      // Refused text is replaced at once by the display of the value kept.
      if (!GuardarTexto(id, vivo, texto)) MostrarEnlace(id);
    }
    m_pVentana->IntercambiarDatosHijos(1);
  } else {
    m_pVentana->IntercambiarDatosHijos(0);
    for (auto& entrada : m_enlaces) MostrarEnlace(entrada.first);
  }
}

void ActualizarDatosHijos(CDialogoBase& dialogo, int direccion) { dialogo.ActualizarDatos(direccion); }

// ---- events ----

int CDialogoBase::Notificar(int id, int codigo) {
  // Only a focus loss stores, and only when the text differs from what was last shown, so an
  // untouched field keeps its exact value.
  if (codigo == kAvisoFocoPerdido && m_pVentana != nullptr) {
    const auto it = m_enlaces.find(id);
    if (it != m_enlaces.end() && m_pVentana->Existe(id) && !m_pVentana->SoloLectura(id)) {
      const std::string texto = m_pVentana->Texto(id);
      if (texto != it->second.mostrado && it->second.enlace.guardar) {
        const bool guardado = GuardarTexto(id, it->second, texto);
        // Shown again in its display form (or the old value, when the text was not one).
        MostrarEnlace(id);
        // A value refused (its message said why) keeps the keyboard on its field, for the person to type it again:
        // what is typed next never lands in the field the Tab or the click was going to. Not when the person goes
        // to Cancel, or out of the window.
        const std::optional<int> destino = m_pVentana != nullptr ? m_pVentana->Foco() : std::nullopt;
        if (!guardado && m_pVentana != nullptr && destino && *destino != kIdCancelar && m_pVentana->Existe(*destino)) {
          PonerFoco(id);
        }
      }
    }
  }
  // The event goes on whether or not the value was stored.
  return DespacharEvento(codigo, id);
}

// Each notification code goes to its hook; these hooks return 0 here, and unknown codes also give
// 0.
int CDialogoBase::Despachar(int codigo, int id) {
  switch (codigo) {
    case kAvisoFocoPerdido: return AlSalirDeCampo(id);
    case kAvisoCampoBorrado: return AlBorrarCampo(id);
    case kAvisoFocoGanado: return AlEntrarEnCampo(id);
    case kAvisoTextoCambiado: return AlCambiarTexto(id);
    case kAvisoValorFijado: return AlConfirmarCampo(id);
    case kAvisoValorCambiado: return AlCambiarValor(id);
    default: break;
  }
  return 0;
}

// Accept and Cancel are handled here and return 1; every other button goes to AlComando with 0.
int CDialogoBase::Pulsar(int id) {
  if (id == kIdAceptar) {
    OnOK();
    return 1;
  }
  if (id == kIdCancelar) {
    OnCancel();
    return 1;
  }
  return AlComando(id, 0);
}

// Returns 1 for a key it handles. Enter moves forward like Tab, and Escape cancels and then asks
// the window to close.
int CDialogoBase::OnChar(int caracter) {
  switch (caracter) {
    case kCaracterTab: return Tabular(false);
    case kCaracterIntro:
      if (m_pVentana != nullptr) {
        AntesDeAvanzar();
        if (m_pVentana != nullptr) MoverFocoTeclado(false);
      }
      return 1;
    case kCaracterEscape:
      OnCancel();
      if (m_pVentana != nullptr) m_pVentana->PedirCierre();
      return 1;
    default: return 0;
  }
}

// Up moves back without calling AntesDeAvanzar; Down moves forward after it, like Enter.
int CDialogoBase::OnKeyDown(int tecla) {
  switch (tecla) {
    case kTeclaArriba:
      if (m_pVentana != nullptr) MoverFocoTeclado(true);
      return 1;
    case kTeclaAbajo:
      if (m_pVentana != nullptr) {
        AntesDeAvanzar();
        if (m_pVentana != nullptr) MoverFocoTeclado(false);
      }
      return 1;
    case kTeclaTabulador: return Tabular(false);
    default: return 0;
  }
}

// Returns 1 even without a window, so the key always counts as handled. Only forward moves call
// AntesDeAvanzar.
int CDialogoBase::Tabular(bool atras) {
  if (m_pVentana == nullptr) return 1;
  if (!atras) AntesDeAvanzar();
  if (m_pVentana != nullptr) MoverFocoTeclado(atras);
  return 1;
}

void CDialogoBase::AntesDeAvanzar() {}

void CDialogoBase::MoverFocoTeclado(bool atras) {
  if (m_pVentana != nullptr) m_pVentana->MoverFoco(atras);
}

// 1 refuses the character. Only template controls marked as amounts are filtered; other and
// unknown ids accept everything. An amount field takes digits, ',', '.', a sign and backspace.
int CDialogoBase::ValidarCaracterCampo(int id, unsigned caracter) {
  const SControlDialogo* control = m_plantilla.Control(id);
  if (control == nullptr || (control->opciones & kEdicionImporte) == 0) return 0;
  const bool admitido = (caracter >= '0' && caracter <= '9') || caracter == ',' || caracter == '.' ||
                        caracter == '-' || caracter == '+' || caracter == kTeclaRetroceso;
  return admitido ? 0 : 1;
}

int CDialogoBase::AlSalirDeCampo(int) { return 0; }
int CDialogoBase::AlBorrarCampo(int) { return 0; }
int CDialogoBase::AlEntrarEnCampo(int) { return 0; }
int CDialogoBase::AlCambiarTexto(int) { return 0; }
int CDialogoBase::AlConfirmarCampo(int) { return 0; }
int CDialogoBase::AlCambiarValor(int) { return 0; }

void CDialogoBase::DoDataExchange(int) {}
int CDialogoBase::AlComando(int, int) { return 0; }

// Data is exchanged before the dialog ends; DoDataExchange does nothing here.
void CDialogoBase::OnOK() {
  DoDataExchange(1);
  Terminar(kIdAceptar);
}

void CDialogoBase::OnCancel() { Terminar(kIdCancelar); }

void CDialogoBase::Terminar(int resultado) {
  // The result is kept even when there is no window.
  m_nResultado = resultado;
  if (m_pVentana != nullptr) m_pVentana->Terminar(resultado);
}

// ---- helpers ----

std::string CDialogoBase::TextoControl(int id) const {
  if (m_pVentana == nullptr || !m_pVentana->Existe(id)) return {};
  return m_pVentana->Texto(id);
}

void CDialogoBase::PonerTextoControl(int id, std::string_view texto) {
  if (m_pVentana != nullptr && m_pVentana->Existe(id)) m_pVentana->PonerTexto(id, texto);
}

void CDialogoBase::HabilitarControl(int id, bool habilitar) {
  if (m_pVentana == nullptr || !m_pVentana->Existe(id)) return;
  m_pVentana->Habilitar(id, habilitar);
}

bool CDialogoBase::ControlMarcado(int id) const {
  return m_pVentana != nullptr && m_pVentana->Existe(id) && m_pVentana->Marcado(id);
}

void CDialogoBase::MarcarControl(int id, bool marcado) {
  if (m_pVentana != nullptr && m_pVentana->Existe(id)) m_pVentana->Marcar(id, marcado);
}

// Index of the first checked id in list order, or -1 when none is checked.
int CDialogoBase::IndiceOpcion(std::span<const int> ids) const {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ControlMarcado(ids[i])) return static_cast<int>(i);
  }
  return -1;
}

void CDialogoBase::PonerIndiceOpcion(std::span<const int> ids, int indice) {
  // Checks only the id at `indice`; an index outside the list unchecks them all.
  for (std::size_t i = 0; i < ids.size(); ++i) MarcarControl(ids[i], static_cast<int>(i) == indice);
}

void CDialogoBase::RellenarLista(int id, const std::vector<std::string>& elementos) {
  if (m_pVentana != nullptr && m_pVentana->Existe(id)) m_pVentana->PonerElementos(id, elementos);
}

// -1 when there is no window or no such control.
int CDialogoBase::SeleccionLista(int id) const {
  return m_pVentana != nullptr && m_pVentana->Existe(id) ? m_pVentana->Seleccion(id) : -1;
}

void CDialogoBase::PonerSeleccionLista(int id, int fila) {
  if (m_pVentana != nullptr && m_pVentana->Existe(id)) m_pVentana->PonerSeleccion(id, fila);
}

void CDialogoBase::PonerFoco(int id) {
  if (m_pVentana != nullptr && m_pVentana->Existe(id)) m_pVentana->PonerFoco(id);
}

void CDialogoBase::CursorAlFinal(int id) {
  if (m_pVentana != nullptr && m_pVentana->Existe(id)) m_pVentana->CursorAlFinal(id);
}

// True with no window. False when nothing has the focus or Cancel has it.
bool CDialogoBase::PermitirSalidaCampo() const {
  if (m_pVentana == nullptr) return true;
  const std::optional<int> foco = m_pVentana->Foco();
  return foco.has_value() && *foco != kIdCancelar;
}

// ---- amount texts ----

std::string TextoImporteDialogo(double valor, int decimales, bool mostrarCero) {
  // A non-finite value gives empty text, and zero gives empty text unless `mostrarCero` is set.
  if (!std::isfinite(valor)) return {};
  if (valor == 0.0 && !mostrarCero) return {};
  return FormatearImporte(valor, decimales);
}

// Blank text reads as 0. "1.234,5" gives 1234.5, and "1234.56" gives 1234.56, since a single '.'
// with one or two digits after it is the decimal mark. "1.234" gives 1234 because three digits
// make a group, and "12.3.4" fails. ",5" and "-,5" give 0.5 and -0.5, while a lone "-" fails.
// `valor` is written only on success.
bool LeerImporteDialogo(std::string_view texto, double& valor) {
  std::string_view t = plataforma::Recorta(texto);
  if (t.empty()) {
    valor = 0.0;
    return true;
  }
  std::string limpio;
  if (t.front() == '-' || t.front() == '+') {
    if (t.front() == '-') limpio.push_back('-');
    t.remove_prefix(1);
  }
  const auto esCifra = [](char c) { return c >= '0' && c <= '9'; };
  const std::size_t coma = t.find(',');
  std::string_view entera = t.substr(0, coma);
  std::string_view decimales = coma == std::string_view::npos ? std::string_view() : t.substr(coma + 1);
  if (coma == std::string_view::npos) {
    // A single "." with one or two digits after it, and no ",": the decimal separator.
    const std::size_t punto = entera.find('.');
    // `punto > 0` keeps ".5" from being decimal; the group loop then refuses its leading '.'.
    if (punto != std::string_view::npos && entera.find('.', punto + 1) == std::string_view::npos &&
        entera.size() - punto - 1 >= 1 && entera.size() - punto - 1 <= 2 && punto > 0) {
      decimales = entera.substr(punto + 1);
      entera = entera.substr(0, punto);
    }
  }
  if (entera.empty() && decimales.empty()) return false;
  // The whole part: digits, "." only between groups of three (the first group of any length).
  std::size_t grupo = 0;
  bool primero = true;
  for (const char c : entera) {
    if (c == '.') {
      // A '.' needs digits before it, and after the first group each group must have exactly three
      // digits.
      if (grupo == 0 || (!primero && grupo != 3)) return false;
      primero = false;
      grupo = 0;
      continue;
    }
    if (!esCifra(c)) return false;
    limpio.push_back(c);
    ++grupo;
  }
  if (!primero && grupo != 3) return false;
  if (!std::all_of(decimales.begin(), decimales.end(), esCifra)) return false;
  if (limpio.empty() || limpio == "-") limpio += "0";
  if (!decimales.empty()) {
    limpio.push_back('.');
    limpio.append(decimales);
  }
  double leido = 0.0;
  if (!plataforma::LeeDouble(limpio, leido) || !std::isfinite(leido)) return false;
  valor = leido;
  return true;
}

// Besides reading the text, applies the field's rule: sign, maximum whole part, and decimals. With
// 2 decimals the scale is 100, so 1.25 passes and 1.255 (125.5 scaled) is refused. The tolerance
// is relative, so binary rounding of values like 0.1 does not refuse them.
bool LeerImporteCampo(std::string_view texto, const SReglaImporte& regla, double& valor) {
  double leido = 0.0;
  if (!LeerImporteDialogo(texto, leido)) return false;
  if (leido < 0.0 && !regla.negativos) return false;
  if (regla.maximo > 0.0 && std::trunc(std::fabs(leido)) > regla.maximo) return false;
  // No more decimals than the field keeps.
  const double escala = std::pow(10.0, std::max(regla.decimales, 0));
  if (std::fabs(std::round(leido * escala) - leido * escala) > 1e-6 * std::max(1.0, std::fabs(leido * escala))) {
    return false;
  }
  // A negative zero is stored as 0.0.
  valor = leido == 0.0 ? 0.0 : leido;
  return true;
}

// The binding keeps the pointer and its own copy of the rule, so the pointed-to value must outlive
// the binding. A non-finite stored value is shown as zero.
SEnlaceControl EnlaceImporte(double* valor, const SReglaImporte& regla) {
  SEnlaceControl enlace;
  enlace.mostrar = [valor, regla] {
    return TextoImporteDialogo(std::isfinite(*valor) ? *valor : 0.0, regla.decimales, regla.mostrarCero);
  };
  enlace.guardar = [valor, regla](std::string_view texto) { return LeerImporteCampo(texto, regla, *valor); };
  enlace.maximo = regla.maximo;
  return enlace;
}

}  // namespace marco
