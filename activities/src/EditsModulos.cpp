/*
 * Provides two page boxes that open a detail dialog from a linked record, one for a business
 * module's quantity and one for an agricultural product's figures, and registers both with the
 * edit factory. Each box reads the SEnlaceModulo its field links to and copies the entry into a
 * dialog from CrearDialogoModulo or CrearDialogoProducto. It runs the dialog through Ejecutar, and
 * on Aceptar writes the entry back, marks the declaration modified and notifies the page. A
 * weak_ptr taken before each modal step tells whether the box survived it, and no member is
 * touched once it has expired. The product box also owns a small help popup under it, shared
 * through SAyuda with callbacks that may outlive the box.
 */
#include "activities/EditsModulos.h"

#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "activities/DlgModulos.h"
#include "activities/DlgProductos.h"
#include "framework/Campo.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditExVentana.h"
#include "framework/FabricaEdit.h"
#include "framework/TemplateDlg.h"
#include "framework/TextosVentana.h"
#include "platform/Texto.h"

namespace actividades {

namespace {

// The modules with a number the boxes know.
constexpr std::array<int, 29> kModulosAceptados = {1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14, 15, 16, 17,
                                                   18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 56, 57};
// Control id of the popup's static text.
constexpr int kIdAyudaProducto = 1020;

// Copies the bytes out, so a value inside a record needs no alignment for T.
template <typename T>
T LeerEn(const unsigned char* p) {
  T v{};
  std::memcpy(&v, p, sizeof v);
  return v;
}

// A missing record, or a NaN or infinite value, reads as 0.
double LeerDoble(const unsigned char* registro, std::size_t desp) {
  if (registro == nullptr) return 0.0;
  const double v = LeerEn<double>(registro + desp);
  return std::isfinite(v) ? v : 0.0;
}

// A set ejecutor replaces DoModal; callers compare its result with kIdAceptar.
int Ejecutar(const FEjecutarDialogo& ejecutor, marco::CTemplateDlg& dialogo) {
  // The dialog of a box of the page: a click outside it takes it as "Aceptar" and goes where it fell.
  dialogo.PonerAceptarConClicFuera(true);
  return ejecutor ? ejecutor(dialogo) : dialogo.DoModal();
}

// True when the page shows a subject other than the family unit while a spouse or child is
// declared. In that case the product box's typing and Delete do nothing.
bool MiembroConFamilia() {
  return marco::DameSujetoActual() != marco::kSujetoUnidadFamiliar && marco::HayConyugeOHijo() == 1;
}

}  // namespace

// ---- the business module ----

CModsEmpreEdit::CModsEmpreEdit(marco::CCampo& campo) : CDoubleEdit(campo) {
  const SEnlaceModulo* enlace = Enlace();
  if (enlace == nullptr || enlace->entrada == nullptr) return;
  const SEntradaModulo entrada = LeerEntradaModulo(enlace->entrada);
  // A module not in kModulosAceptados becomes -1, which leaves the box with no button and no
  // dialog.
  m_nModuloLeido = ValidarModulo(entrada.Modulo());
  // The short name is the header's 15-byte field, trimmed.
  m_strNombreCorto = std::string(plataforma::LeeFijaRecortada(
      reinterpret_cast<const char*>(entrada.cabecera.data()) + ximardol::ApartadoD4::Modulo::NombreCorto, 15));
  m_dCantidad = entrada.cantidad;
  m_nModulo = m_nModuloLeido;
  // Only an accepted module keeps the field's window name.
  if (m_nModulo != -1) m_strVentana = campo.NombreVent;
}

int CModsEmpreEdit::ValidarModulo(int modulo) {
  return std::find(kModulosAceptados.begin(), kModulosAceptados.end(), modulo) != kModulosAceptados.end() ? modulo
                                                                                                           : -1;
}

SEnlaceModulo* CModsEmpreEdit::Enlace() const {
  const marco::CCampo* campo = DameCampo();
  return campo != nullptr ? static_cast<SEnlaceModulo*>(campo->Enlace) : nullptr;
}

// Returns 0 for modules 1, 2, 15, 16 and 21, whose quantity comes only from the dialog: any
// character opens it, and Delete clears the whole entry. Other modules also take typed quantities.
int CModsEmpreEdit::SoloPorDialogo() const {
  switch (m_nModulo) {
    case 1: case 2: case 15: case 16: case 21: return 0;
    default: return 1;
  }
}

void CModsEmpreEdit::AlCrearVentana() {
  CDoubleEdit::AlCrearVentana();
  if (m_nModulo == -1) return;
  // A read-only box gets no button (CDetalleBoton places none): its dialog never opens.
  m_boton.Situar(*this, [this] { AbrirDialogoModulo(); });
  m_nAnchoBoton = m_boton.Ancho();
}

// Reads, changes and writes back the whole entry. The detail figures are always zeroed; with
// cantidad, the quantity and valor168 are zeroed too.
void CModsEmpreEdit::LimpiarDetalle(bool cantidad) {
  SEnlaceModulo* enlace = Enlace();
  if (enlace == nullptr || enlace->entrada == nullptr) return;
  SEntradaModulo entrada = LeerEntradaModulo(enlace->entrada);
  entrada.detalle.fill(0.0);
  if (cantidad) {
    entrada.cantidad = 0.0;
    entrada.valor168 = 0.0;
  }
  EscribirEntradaModulo(entrada, enlace->entrada);
}

int CModsEmpreEdit::ValidarCaracter(unsigned caracter, int repeticiones, unsigned banderas, int llamada) {
  // Escape, and any key on an unknown module, are handled as in a plain number box.
  if (caracter == marco::kTeclaEscape || m_nModulo == -1) {
    return CDoubleEdit::ValidarCaracter(caracter, repeticiones, banderas, llamada);
  }
  if (SoloPorDialogo() == 0) {
    AbrirDialogoModulo();
    return 1;
  }
  const int r = CDoubleEdit::ValidarCaracter(caracter, repeticiones, banderas, llamada);
  // A quantity typed by hand: the dialog's facts no longer stand behind it.
  if (r != 1) LimpiarDetalle(false);
  return r;
}

int CModsEmpreEdit::ProcesarTecla(int tecla, int repeticiones, unsigned banderas) {
  // Only Delete on an accepted module in an unlocked box gets special handling here.
  if (tecla != marco::kTeclaSuprimir || m_nModulo == -1 || Bloqueado()) {
    return CDoubleEdit::ProcesarTecla(tecla, repeticiones, banderas);
  }
  if (SoloPorDialogo() == 0) {
    // The quantity only the dialog gives goes with its facts.
    LimpiarDetalle(true);
    MarcarDeclaracionModificada();
    MostrarValor(0);
    PonerModificado(false);
    Notificar(marco::kAvisoValorFijado);
    return 2;
  }
  // For modules that take typed quantities, Delete drops the dialog's details first and leaves the
  // quantity to the base handling.
  LimpiarDetalle(false);
  return CDoubleEdit::ProcesarTecla(tecla, repeticiones, banderas);
}

// Returns 1 when the dialog was accepted and its entry stored. Returns 2 otherwise, including when
// there is no module, no entry or no dialog, or when the dialog is cancelled.
int CModsEmpreEdit::AbrirDialogoModulo() {
  if (m_nModulo == -1) return 2;
  SEnlaceModulo* enlace = Enlace();
  if (enlace == nullptr || enlace->entrada == nullptr) {
    Mensaje(marco::kMensajeSinDetalle);
    return 2;
  }
  // What is typed in the box counts before the dialog opens.
  if (EstaModificado() && !Bloqueado()) {
    GuardarValor();
    PonerModificado(false);
  }
  const unsigned char* registro = enlace->registro;
  // A missing record gives a template increment of 0 and leaves m_nClaveActividad as it was.
  const std::uint8_t aumento = registro != nullptr ? registro[RegistroModulos::AumentoPlantilla] : 0;
  if (registro != nullptr) m_nClaveActividad = LeerEn<std::int32_t>(registro + RegistroModulos::ClaveActividad);
  std::unique_ptr<CDlgModulo> dialogo = CrearDialogoModulo(m_nModulo, aumento);
  if (!dialogo) {
    // A module with no dialog is set to -1, so later keys go to the plain number box.
    m_nModulo = -1;
    return 2;
  }
  dialogo->m_entrada = LeerEntradaModulo(enlace->entrada);
  // The dialog's days come from the record, not from the entry.
  dialogo->m_entrada.dias = LeerDoble(registro, RegistroModulos::DiasActividad);
  const double maximo = LeerDoble(registro, RegistroModulos::MaximoEmpleados);
  // Only the two employee dialogs take the maximum. The non-employee dialog also takes the share
  // and whether each of subjects 1 to 5 is present, stored as 1 or 0 at index p−1.
  if (auto* asalariados = dynamic_cast<CDlgModuloAsalariados*>(dialogo.get())) {
    asalariados->m_dMaximoEmpleados = maximo;
  } else if (auto* noAsalariados = dynamic_cast<CDlgModuloNoAsalariados*>(dialogo.get())) {
    noAsalariados->m_dParticipacion = LeerDoble(registro, RegistroModulos::Participacion);
    noAsalariados->m_dMaximoEmpleados = maximo;
    for (std::int32_t p = 1; p <= 5; ++p) {
      noAsalariados->m_presentes[static_cast<std::size_t>(p - 1)] = marco::DameSujetoPresente(p) != 0 ? 1 : 0;
    }
  }
  const marco::CCampo* campo = DameCampo();
  dialogo->PrepararDialogo(m_strNombreCorto, campo != nullptr ? campo->Repeticion : 0,
                           marco::DameSujetoActual() & 0xFF, marco::HayConyugeOHijo());
  const std::weak_ptr<bool> vivo = m_pVivo;
  const int resultado = Ejecutar(m_ejecutor, *dialogo);
  // If the box was destroyed while the dialog ran, nothing is written back and only the outcome is
  // reported.
  if (vivo.expired()) return resultado == marco::kIdAceptar ? 1 : 2;
  if (resultado != marco::kIdAceptar) return 2;
  EscribirEntradaModulo(dialogo->m_entrada, enlace->entrada);
  m_dCantidad = dialogo->m_entrada.cantidad;
  MarcarDeclaracionModificada();
  MostrarValor(0);
  // The quantity is in the declaration as the dialog gave it: leaving the box does not store its shorter text.
  PonerModificado(false);
  Notificar(marco::kAvisoValorFijado);
  return 1;
}

// ---- the agricultural product ----

struct CModsProductoEdit::SAyuda {
  // Null once the popup is gone, whether it was removed through Quitar or destroyed with its page.
  wxWindow* ventana = nullptr;
  wxStaticText* texto = nullptr;

  // The pointers are cleared before Destroy so the destroy handler and later calls see the popup
  // as gone. The page then repaints the popup's rectangle grown by 15 pixels on each side.
  void Quitar() {
    if (ventana == nullptr) return;
    wxWindow* v = ventana;
    ventana = nullptr;
    texto = nullptr;
    wxWindow* pagina = v->GetParent();
    const wxRect zona = v->GetRect().Inflate(15);
    v->Destroy();
    if (pagina != nullptr) pagina->RefreshRect(zona);
  }
};

// SAyuda is shared, so the button's callback and the destroy handler can still use it after the
// edit is gone.
CModsProductoEdit::CModsProductoEdit(marco::CCampo& campo)
    : CDoubleEdit(campo), m_pAyuda(std::make_shared<SAyuda>()) {}

// Removes the popup together with the box, unless its page has already destroyed it.
CModsProductoEdit::~CModsProductoEdit() { QuitarAyuda(); }

SEnlaceModulo* CModsProductoEdit::Enlace() const {
  const marco::CCampo* campo = DameCampo();
  return campo != nullptr ? static_cast<SEnlaceModulo*>(campo->Enlace) : nullptr;
}

wxWindow* CModsProductoEdit::Ayuda() const { return m_pAyuda->ventana; }

void CModsProductoEdit::QuitarAyuda() { m_pAyuda->Quitar(); }

int CModsProductoEdit::Producto() const {
  const SEnlaceModulo* enlace = Enlace();
  return enlace != nullptr ? enlace->producto : 0;
}

// Read from the linked record; 0 when there is no record.
std::int32_t CModsProductoEdit::CodigoActividad() const {
  const SEnlaceModulo* enlace = Enlace();
  if (enlace == nullptr || enlace->registro == nullptr) return 0;
  return LeerEn<std::int32_t>(enlace->registro + RegistroAgrario::CodigoActividad);
}

// The position handed to the dialog's PonerIndicesFijos.
int CModsProductoEdit::IndiceProducto() const { return actividades::IndiceProducto(Producto(), CodigoActividad()); }

void CModsProductoEdit::MostrarAyudaProducto(int producto) {
  const std::string_view texto = TextoAyudaProducto(producto);
  // Unknown products, and a box without a popup, leave the label as it is.
  if (texto.empty() || m_pAyuda->texto == nullptr) return;
  m_pAyuda->texto->SetLabel(marco::TextoFijoWx(texto));
}

void CModsProductoEdit::AlCrearVentana() {
  CDoubleEdit::AlCrearVentana();
  marco::CVentanaEdit* ventana = DameVentana();
  // Read-only boxes, and an edit with no parent window, get neither a button nor a popup.
  if (ventana == nullptr || EsSoloLectura() || ventana->GetParent() == nullptr) return;
  const std::shared_ptr<SAyuda> ayuda = m_pAyuda;
  // The button's second callback also takes the popup away.
  m_boton.Situar(*this, [this] { AbrirDialogoProducto(); }, [ayuda] { ayuda->Quitar(); });
  m_nAnchoBoton = m_boton.Ancho();

  // The popup that names the product, below the edit.
  wxWindow* pagina = ventana->GetParent();
  // The height of 10 is temporary; the panel is resized once the text has wrapped.
  auto* panel = new wxPanel(pagina, kRecursoAyudaProducto, wxDefaultPosition, wxSize(220, 10), wxBORDER_SIMPLE);
  auto* texto = new wxStaticText(panel, kIdAyudaProducto, wxString(), wxPoint(3, 2), wxSize(214, -1));
  panel->SetBackgroundColour(wxColour(255, 255, 225));
  m_pAyuda->ventana = panel;
  m_pAyuda->texto = texto;
  // Gone with the page: nothing is left to destroy afterwards.
  panel->Bind(wxEVT_DESTROY, [ayuda, panel](wxWindowDestroyEvent& evento) {
    evento.Skip();
    // Clears the pointers only when the destroyed window is still the popup this box holds.
    if (evento.GetEventObject() == panel && ayuda->ventana == panel) {
      ayuda->ventana = nullptr;
      ayuda->texto = nullptr;
    }
  });
  // It only names the product: a click on it is the page's, on the box it covers (the next groups' incomes), given
  // to the page once the popup's own event is over (the click takes the popup away with this box's edit).
  const auto pasarClic = [pagina = wxWeakRef<wxWindow>(pagina)](wxMouseEvent& evento) {
    auto* origen = dynamic_cast<wxWindow*>(evento.GetEventObject());
    if (origen == nullptr || pagina.get() == nullptr) return;
    // The click point goes through screen coordinates, from the clicked child into the page's
    // client area.
    const wxPoint punto = pagina->ScreenToClient(origen->ClientToScreen(evento.GetPosition()));
    const wxEventType tipo = evento.GetEventType();
    // Deferred so the page gets the click only after the popup's own handling, which may destroy
    // the popup.
    pagina->CallAfter([pagina, punto, tipo] {
      if (pagina.get() == nullptr) return;
      wxMouseEvent enPagina(tipo);
      enPagina.SetPosition(punto);
      // A down click or a double click is sent with the left button marked as held.
      enPagina.m_leftDown = tipo != wxEVT_LEFT_UP;
      enPagina.SetEventObject(pagina.get());
      enPagina.SetId(pagina->GetId());
      pagina->GetEventHandler()->ProcessEvent(enPagina);
    });
  };
  for (wxWindow* w : {static_cast<wxWindow*>(panel), static_cast<wxWindow*>(texto)}) {
    w->Bind(wxEVT_LEFT_DOWN, pasarClic);
    w->Bind(wxEVT_LEFT_DCLICK, pasarClic);
  }
  MostrarAyudaProducto(Producto());
  texto->Wrap(214);
  // Full width of 220, with the height of the wrapped text plus 6.
  const wxSize tamano(220, texto->GetBestSize().GetHeight() + 6);
  panel->SetSize(tamano);
  const wxRect edit = ventana->GetRect();
  // The reference for the right edge lies past the button, so a popup placed to the right never
  // covers the button.
  const int derecha = edit.GetRight() + 1 + m_nAnchoBoton;
  const SPuntoAyuda punto =
      SituarAyudaProducto(edit.GetLeft(), derecha, edit.GetBottom() + 1, tamano.GetWidth(), pagina->GetClientSize().GetWidth());
  panel->Move(punto.x, punto.y);
  panel->Show();
  panel->Raise();
  ventana->SetFocus();
}

void CModsProductoEdit::PasarContexto(marco::CTemplateDlg& dialogo) const {
  const marco::CCampo* campo = DameCampo();
  // The title is "PRODUCTO n" from the product number; only the low byte of the current subject is
  // passed.
  dialogo.PrepararDialogo("PRODUCTO " + std::to_string(Producto()), campo != nullptr ? campo->Repeticion : 0,
                          marco::DameSujetoActual() & 0xFF, marco::HayConyugeOHijo());
}

// Returns 1 when nothing was stored and 2 after the dialog's values were stored. A non-zero
// caracter is handed to the dialog as its first typed character.
int CModsProductoEdit::AbrirDialogoProducto(unsigned caracter) {
  SEnlaceModulo* enlace = Enlace();
  if (enlace == nullptr || enlace->entrada == nullptr) {
    Mensaje(marco::kMensajeSinDetalle);
    return 1;
  }
  const int producto = enlace->producto;
  // The record's class byte chooses between the two forms of products 3, 6, 8 and 10.
  const unsigned char clase = enlace->registro != nullptr ? enlace->registro[RegistroAgrario::Clase] : 0;
  std::unique_ptr<CDlgProducto> dialogo = CrearDialogoProducto(producto, clase);
  if (!dialogo) return 1;
  const std::weak_ptr<bool> vivo = m_pVivo;
  // A member's view of a joint declaration: the dialog opens read-only, and the user is told.
  if (MiembroConFamilia()) Mensaje(kMensajeProductoMiembro);
  if (vivo.expired()) return 1;
  // The entry is taken as Valores() doubles in the dialog's slot layout, copied both ways with the
  // same size.
  const std::size_t bytes = dialogo->Valores() * sizeof(double);
  std::memcpy(dialogo->m_valores.data(), enlace->entrada, bytes);
  // Set after the copy so the fixed indices replace whatever the entry held.
  dialogo->PonerIndicesFijos(IndiceProducto());
  dialogo->m_nProducto = producto;
  dialogo->m_nCodigoActividad = CodigoActividad();
  PasarContexto(*dialogo);
  dialogo->PonerCaracterInicial(caracter);
  const int resultado = Ejecutar(m_ejecutor, *dialogo);
  if (vivo.expired() || resultado != marco::kIdAceptar) return 1;
  std::memcpy(enlace->entrada, dialogo->m_valores.data(), bytes);
  MarcarDeclaracionModificada();
  PonerModificado(false);
  // The page stores the row and calculates its section, which adds up the volume the box shows (and may delete
  // this edit meanwhile); the box then shows it.
  Notificar(marco::kAvisoValorFijado);
  if (vivo.expired()) return 2;
  MostrarValor(0);
  return 2;
}

// Escape and the member views do nothing. Any other character opens the dialog, carrying printable
// ones in; control characters and DEL are passed as 0.
int CModsProductoEdit::ValidarCaracter(unsigned caracter, int, unsigned, int) {
  if (caracter == marco::kTeclaEscape) return 1;
  if (MiembroConFamilia()) return 1;
  // A character that writes something goes on into the dialog.
  return AbrirDialogoProducto(caracter >= 0x20 && caracter != 0x7F ? caracter : 0U);
}

int CModsProductoEdit::ProcesarTecla(int tecla, int repeticiones, unsigned banderas) {
  // Delete only opens the dialog (its key code is no character to type there).
  if (tecla == marco::kTeclaSuprimir) return MiembroConFamilia() ? 1 : AbrirDialogoProducto();
  // All keys other than Delete work as in the base box.
  return CEditEx::ProcesarTecla(tecla, repeticiones, banderas);
}

// ---- the factory ----

void RegistrarEditsModulos(marco::CFabricaEdit& fabrica) {
  // Neither box uses the database the factory passes.
  fabrica.Registrar(marco::EClaseEdit::ModsEmpreEdit,
                    [](marco::CCampo& campo, marco::CBaseDatos*) -> std::unique_ptr<marco::CEditEx> {
                      return std::make_unique<CModsEmpreEdit>(campo);
                    });
  fabrica.Registrar(marco::EClaseEdit::ModsProductoEdit,
                    [](marco::CCampo& campo, marco::CBaseDatos*) -> std::unique_ptr<marco::CEditEx> {
                      return std::make_unique<CModsProductoEdit>(campo);
                    });
}

}  // namespace actividades
