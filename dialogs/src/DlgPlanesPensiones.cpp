/*
 * Two detail dialogs for pension-plan contributions, one for the general regime and one for
 * persons with a disability of at least 65%. Each is opened by AbrirPlan from a registered detail
 * request. AbrirPlan checks the request block's size and needs an open declaration, then loads the
 * holder byte, the plan block, the family data and the section J sums of the other kind of plan
 * into the dialog. The dialog edits m_copia, which OnInitDialog fills from m_recibido and clears
 * of non-finite amounts before binding it to the controls. OnOK pulls the typed values, runs
 * Comprobar against the ceilings, and copies m_copia back unless the dialog is locked. After an
 * accepted modal run, AbrirPlan writes m_recibido back into the request block.
 */
#include "dialogs/DlgPlanesPensiones.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>

#include "dialogs/DatosPersonas.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/Mensajes.h"
#include "framework/Utilidades.h"
#include "framework/Validador.h"
#include "platform/Texto.h"
#include "ximardol/bloques/RegApartadoJ.h"

namespace dialogos {

namespace {

// The widest amount: ten whole digits.
constexpr double kImporteMaximoPlanesPensiones = 9999999999.0;
constexpr int kLongitudImportePlanesPensiones = 13;  // "9.999.999.999"
// Width of the fixed N.I.F. field; the stored array has one more byte for its terminator.
constexpr std::size_t kAnchoNif = 9;
// The person check of a N.I.F. typed in a dialog.
constexpr int kValidacionNifPersona = 2;

// Reads an amount from a byte offset with memcpy, so the address needs no double alignment.
double LeerDoblePlanesPensiones(const unsigned char* p) {
  double valor = 0.0;
  std::memcpy(&valor, p, sizeof valor);
  // A damaged amount counts as nothing rather than slipping through every comparison.
  return std::isfinite(valor) ? valor : 0.0;
}

// Gives the bound fields a finite start value, so the controls never show NaN or infinity.
void Sanear(double& valor) {
  if (!std::isfinite(valor)) valor = 0.0;
}

// The promoter's and the person's own contributions of the rows of section J, added up by the row's holder.
SPlanesPorPersona SumarFilas(const RegApartadoJ& apartado, ximardol::Columna<RegApartadoJ, std::uint8_t> titular,
                             ximardol::Columna<RegApartadoJ, double> promotor,
                             ximardol::Columna<RegApartadoJ, double> propias) {
  // Both sums start at zero; a row whose holder is neither declarant nor spouse gets a null
  // pointer from De and adds nothing.
  SPlanesPorPersona sumas;
  // The holder column's row count bounds the loop for all three columns.
  for (std::size_t f = 0; f < titular.cuantos; ++f) {
    if (double* suma = sumas.De(ximardol::Lee(&apartado, titular, f))) {
      *suma += LeerDoblePlanesPensiones(apartado.octetos + Desp(promotor, f)) +
               LeerDoblePlanesPensiones(apartado.octetos + Desp(propias, f));
    }
  }
  return sumas;
}

void Error(std::string_view codigo) { marco::CDlgMensaje().MostrarMensaje(codigo, marco::IconoMano); }

// A warning: true when the user chose to correct.
bool Aviso(std::string_view codigo) {
  // Any other button, such as accepting the warning, returns false and lets the check go on.
  return marco::CDlgMensaje().MostrarMensaje(codigo, marco::IconoAsterisco) == marco::kBotonCorregir;
}

// Either person's contributions to both kinds of plan above the ceiling, once this dialog's own amount is added to
// the sum of its holder.
bool SuperaMaximoPersonas(SPlanesPorPersona sumas, std::uint8_t titular, double propio) {
  // The sums arrive by value, so adding this dialog's amount never changes the caller's stored
  // totals.
  if (double* suma = sumas.De(titular)) *suma += propio;
  return sumas.declarante > kMaximoPlanesPersona || sumas.conyuge > kMaximoPlanesPersona;
}

// ---- layout (dialog units) ----
constexpr int kXEtiqueta = 8;
constexpr int kAnchoEtiqueta = 200;
constexpr int kXImporte = 212;
constexpr int kAnchoImportePlanesPensiones = 64;
constexpr int kAltoFilaPlanesPensiones = 20;
constexpr int kYPrimera = 12;

marco::SRectDialogo Etiqueta(int fila) {
  // The label sits 2 units below its field's top: row 1 gives a label at 34 and a field at 32.
  return {kXEtiqueta, kYPrimera + kAltoFilaPlanesPensiones * fila + 2, kAnchoEtiqueta, 10};
}
marco::SRectDialogo Campo(int fila) {
  return {kXImporte, kYPrimera + kAltoFilaPlanesPensiones * fila, kAnchoImportePlanesPensiones, 13};
}

void Botones(marco::CPlantillaDialogo& p, int filas) {
  // With 3 rows the buttons start at 12 + 60 + 6 = 78; AltoDialogo(3) is 104, leaving 8 below the
  // 18-high buttons.
  const int y = kYPrimera + kAltoFilaPlanesPensiones * filas + 6;
  // Buttons 60 wide at 88, 152 and 216 leave 4-unit gaps and end at 276, 8 short of the 284-unit
  // width.
  p.Aceptar({88, y, 60, 18}).Cancelar({152, y, 60, 18}).Ayuda({216, y, 60, 18});
}

int AltoDialogo(int filas) { return kYPrimera + kAltoFilaPlanesPensiones * filas + 32; }

void MostrarAyuda(const marco::CTemplateDlg& dlg, int contexto) {
  // Help is shown only while the dialog has a window.
  if (dlg.Ventana() != nullptr) dlg.Ventana()->MostrarAyuda(contexto);
}

}  // namespace

// ---- shared pieces ----

double* SPlanesPorPersona::De(std::uint8_t titular) {
  // Maps a holder code to its running sum; any other code yields null, which callers use to skip
  // the amount.
  if (titular == marco::kSujetoDeclarante) return &declarante;
  if (titular == marco::kSujetoConyuge) return &conyuge;
  return nullptr;
}

SPlanesPorPersona SumarPlanesGenerales(const RegApartadoJ& apartado) {
  namespace J = ximardol::ApartadoJ;
  // General plans key their rows by the first-class member code and add Aportacion2 and
  // Aportacion3.
  return SumarFilas(apartado, J::CodigoMiembroPrimeraClase, J::Aportacion2, J::Aportacion3);
}

SPlanesPorPersona SumarPlanesMinusvalidos(const RegApartadoJ& apartado) {
  namespace J = ximardol::ApartadoJ;
  // Disabled persons' plans key their rows by the second-class member code and add ImporteGrupo1A
  // and ImporteGrupo1B.
  return SumarFilas(apartado, J::CodigoMiembroSegundaClase, J::ImporteGrupo1A, J::ImporteGrupo1B);
}

marco::SEnlaceControl EnlaceImportePesetas(double* valor) {
  marco::SEnlaceControl enlace;
  // Shows the amount with no decimals.
  enlace.mostrar = [valor] { return marco::TextoImporteDialogo(*valor, 0, false); };
  enlace.guardar = [valor](std::string_view texto) {
    double leido = 0.0;
    // A rejected text returns false and leaves the bound value as it was.
    if (!marco::LeerImporteDialogo(texto, leido)) return false;
    // Keeps only finite, whole amounts from 0 to 9999999999; for example 12.5 fails because trunc
    // gives 12.
    if (!std::isfinite(leido) || leido < 0.0 || leido > kImporteMaximoPlanesPensiones || std::trunc(leido) != leido)
      return false;
    *valor = leido;
    return true;
  };
  enlace.maximo = kImporteMaximoPlanesPensiones;
  return enlace;
}

// ---- general regime ----

CDlgPlanesPensiones::CDlgPlanesPensiones(wxWindow* padre, std::int32_t segundoParametro)
    : CTemplateDlg(kRecursoPlanesPensiones, padre, segundoParametro) {
  // Three label and amount rows; the dialog height follows from the row count.
  marco::CPlantillaDialogo p(284, AltoDialogo(3),
                             "PLANES DE PENSIONES Y MUTUALIDADES. R\xC9GIMEN GENERAL");
  p.Estatico(-1, "Exceso de aportaciones realizadas en 1998 y no deducidas", Etiqueta(0));
  p.Importe(kIdPlan1397, Campo(0), kLongitudImportePlanesPensiones);
  p.Estatico(-1, "Contribuciones del promotor", Etiqueta(1));
  p.Importe(kIdPlan1401, Campo(1), kLongitudImportePlanesPensiones);
  p.Estatico(-1, "Aportaciones del part\xED" "cipe y/o del mutualista", Etiqueta(2));
  p.Importe(kIdPlan1404, Campo(2), kLongitudImportePlanesPensiones);
  Botones(p, 3);
  Plantilla() = p;
}

int CDlgPlanesPensiones::OnInitDialog() {
  CTemplateDlg::OnInitDialog();
  // The controls edit only the copy, so a cancelled dialog leaves m_recibido untouched.
  m_copia = m_recibido;
  Sanear(m_copia.exceso1998);
  Sanear(m_copia.promotor);
  Sanear(m_copia.participe);
  Enlazar(kIdPlan1404, EnlaceImportePesetas(&m_copia.participe));
  Enlazar(kIdPlan1401, EnlaceImportePesetas(&m_copia.promotor));
  Enlazar(kIdPlan1397, EnlaceImportePesetas(&m_copia.exceso1998));
  HabilitarControl(marco::kIdAceptar, true);
  // The promoter's contributions come from the work-income detail.
  HabilitarControl(kIdPlan1401, false);
  if (Ventana() != nullptr) Ventana()->AplicarColores();
  // OnOK calls this with 1 before checking m_copia, so the typed values are pulled in before the
  // checks read them.
  marco::ActualizarDatosHijos(*this, 0);
  return 1;
}

void CDlgPlanesPensiones::OnOK() {
  marco::ActualizarDatosHijos(*this, 1);
  // A failed check keeps the dialog open with the typed values.
  if (Comprobar() == 0) return;
  // A locked dialog still closes as accepted, but its edits are not kept.
  if (!Bloqueado()) m_recibido = m_copia;
  marco::CTemplateDlg::OnOK();
}

int CDlgPlanesPensiones::AlComando(int id, int) {
  // Returning 0 leaves every other command to the default handling.
  if (id != marco::kIdBotonAyuda) return 0;
  MostrarAyuda(*this, kAyudaPlanesPensiones);
  return 1;
}

int CDlgPlanesPensiones::Comprobar() {
  // Any holder other than the declarant takes the spouse's year.
  const int anio = m_titular == marco::kSujetoDeclarante ? m_personas.anioDeclarante : m_personas.anioConyuge;
  const double maximo = CuantiaMaximaPlanPensiones(anio);
  // The carried-over 1998 excess is not counted against either ceiling.
  const double propio = m_copia.promotor + m_copia.participe;
  // Both the yearly ceiling for this plan and the per-person ceiling across both kinds of plan
  // report the same message.
  if (propio > maximo || SuperaMaximoPersonas(m_otrosPlanes, m_titular, propio)) {
    Error("100R147");
    return 0;
  }
  return 1;
}

// ---- disabled persons ----

CDlgPlanesMinusvalidos::CDlgPlanesMinusvalidos(wxWindow* padre, std::int32_t segundoParametro)
    : CTemplateDlg(kRecursoPlanesMinusvalidos, padre, segundoParametro) {
  // Four rows; the N.I.F. comes first.
  marco::CPlantillaDialogo p(284, AltoDialogo(4),
                             "PLANES DE PENSIONES Y MUTUALIDADES (MINUSV\xC1LIDOS EN GRADO >= 65%)");
  p.Estatico(-1, "N.I.F. del minusv\xE1lido part\xED" "cipe o mutualista", Etiqueta(0));
  p.Edicion(kIdPlanNif, Campo(0), marco::kEdicionMayusculas, static_cast<int>(kAnchoNif));
  p.Estatico(-1, "Contribuciones del promotor", Etiqueta(1));
  // In this dialog the ids 1397, 1401 and 1404 hold the promoter's, the person's own and the
  // relatives' amounts, an order unlike the general dialog.
  p.Importe(kIdPlan1397, Campo(1), kLongitudImportePlanesPensiones);
  p.Estatico(-1, "Aportaciones del propio minusv\xE1lido", Etiqueta(2));
  p.Importe(kIdPlan1401, Campo(2), kLongitudImportePlanesPensiones);
  p.Estatico(-1, "Aportaciones de parientes en favor del minusv\xE1lido", Etiqueta(3));
  p.Importe(kIdPlan1404, Campo(3), kLongitudImportePlanesPensiones);
  Botones(p, 4);
  Plantilla() = p;
}

int CDlgPlanesMinusvalidos::OnInitDialog() {
  CTemplateDlg::OnInitDialog();
  m_copia = m_recibido;
  // The number is 9 characters and its terminator, whatever the received block held after them.
  m_copia.nif[kAnchoNif] = '\0';
  Sanear(m_copia.promotor);
  Sanear(m_copia.propias);
  Sanear(m_copia.parientes);

  marco::SEnlaceControl nif;
  // Shows the fixed field with its padding trimmed.
  nif.mostrar = [this] { return std::string(plataforma::LeeFijaRecortada(m_copia.nif, kAnchoNif)); };
  nif.guardar = [this](std::string_view texto) {
    // Trailing spaces are dropped before the length check, so 9 characters followed by spaces
    // still fit.
    const std::string_view t = plataforma::RecortaDerecha(texto);
    if (t.size() > kAnchoNif) return false;
    // An all-blank entry zeroes all 10 bytes, terminator included.
    if (plataforma::Recorta(t).empty()) {
      std::memset(m_copia.nif, 0, kAnchoNif + 1);
    } else {
      plataforma::CopiaFija(m_copia.nif, kAnchoNif, t);
      m_copia.nif[kAnchoNif] = '\0';
    }
    return true;
  };
  Enlazar(kIdPlanNif, std::move(nif));
  Enlazar(kIdPlan1404, EnlaceImportePesetas(&m_copia.parientes));
  Enlazar(kIdPlan1401, EnlaceImportePesetas(&m_copia.propias));
  Enlazar(kIdPlan1397, EnlaceImportePesetas(&m_copia.promotor));
  HabilitarControl(marco::kIdAceptar, true);
  // The promoter's amount is shown but cannot be typed here.
  HabilitarControl(kIdPlan1397, false);
  if (Ventana() != nullptr) Ventana()->AplicarColores();
  marco::ActualizarDatosHijos(*this, 0);
  return 1;
}

void CDlgPlanesMinusvalidos::OnOK() {
  marco::ActualizarDatosHijos(*this, 1);
  if (Comprobar() == 0) return;
  if (!Bloqueado()) m_recibido = m_copia;
  marco::CTemplateDlg::OnOK();
}

int CDlgPlanesMinusvalidos::AlComando(int id, int) {
  if (id != marco::kIdBotonAyuda) return 0;
  MostrarAyuda(*this, kAyudaPlanesMinusvalidos);
  return 1;
}

int CDlgPlanesMinusvalidos::AlSalirDeCampo(int id) {
  // Only leaving the N.I.F. field, and only when leaving is allowed, runs the check.
  if (!PermitirSalidaCampo() || id != kIdPlanNif) return 0;
  // The check normalises a good number and clears a bad one, on a terminated copy of the field.
  char nif[kAnchoNif + 1] = {};
  std::memcpy(nif, m_copia.nif, kAnchoNif);
  marco::CValidador validador;
  const int bueno = validador.ValidarCampo(kValidacionNifPersona, nif);
  // When the check blanked the number, the field goes back to all zeros instead of keeping the
  // spaces.
  if (plataforma::Recorta(plataforma::LeeFija(nif, kAnchoNif)).empty()) {
    std::memset(m_copia.nif, 0, kAnchoNif + 1);
  } else {
    std::memcpy(m_copia.nif, nif, kAnchoNif);
    m_copia.nif[kAnchoNif] = '\0';
  }
  // Refreshes the control from the copy so it shows the normalised or cleared number.
  ActualizarDatos(0);
  // A bad number keeps the focus in the field and refuses the exit.
  if (bueno == 0) {
    PonerFoco(kIdPlanNif);
    return 0;
  }
  return 1;
}

int CDlgPlanesMinusvalidos::Comprobar() {
  const double propio = m_copia.promotor + m_copia.propias;
  // When both the person's own contributions and the relatives' contributions are present, the
  // user is warned and stops only by choosing to correct.
  if (propio != 0.0 && m_copia.parientes != 0.0 && Aviso("100V138")) return 0;
  // The person's own contributions and the relatives' contributions have separate ceilings.
  if (propio > kMaximoPlanMinusvalido || m_copia.parientes > kMaximoParientesMinusvalido) {
    Error("100R147");
    return 0;
  }
  // The grade check applies only to the declarant or spouse: own contributions need a holder
  // graded at least 65.
  if (propio > 0.0 && (m_titular == marco::kSujetoDeclarante || m_titular == marco::kSujetoConyuge) &&
      m_personas.Grado(m_titular) < 65.0) {
    Error("100R157");
    return 0;
  }
  if (SuperaMaximoPersonas(m_otrosPlanes, m_titular, propio)) {
    Error("100R147");
    return 0;
  }
  // Relatives' contributions with a blank first N.I.F. character raise a warning; choosing to
  // correct moves the focus to the N.I.F.
  if (m_copia.parientes > 0.0 && marco::EsBlanco(m_copia.nif[0]) && Aviso("100R199")) {
    PonerFoco(kIdPlanNif);
    return 0;
  }
  return 1;
}

// ---- the launch ----

namespace {

template <typename TDialogo, typename TBloque>
int AbrirPlan(marco::SPeticionDetalle& p, bool planesGenerales) {
  // The block is the row head up to kDespBloquePlan followed by exactly one TBloque; any other
  // size cancels without opening.
  if (p.bloque.size() != kDespBloquePlan + sizeof(TBloque)) return marco::kDialogoCancelado;
  // The limits take in the declaration's other plans: nothing to compare with, nothing opens.
  const DatosRenta* datos = DatosRentaAbierta();
  if (datos == nullptr) return marco::kDialogoCancelado;
  TDialogo dlg(p.padre, p.segundoParametro);
  // The holder code is the row's first byte.
  dlg.m_titular = p.bloque[0];
  std::memcpy(&dlg.m_recibido, p.bloque.data() + kDespBloquePlan, sizeof(TBloque));
  dlg.m_personas = LeerDatosPersonas(datos->DatosFamilia);
  // Each dialog is compared with the other kind of plan, so true (general) takes the disabled
  // persons' sums.
  dlg.m_otrosPlanes =
      planesGenerales ? SumarPlanesMinusvalidos(datos->ApartadoJ) : SumarPlanesGenerales(datos->ApartadoJ);
  marco::PrepararDialogoDetalle(dlg, p);
  const int resultado = dlg.DoModal();
  if (resultado == marco::kDialogoAceptado) {
    // The block only: the holder and the rest of the row stay as they were.
    std::memcpy(p.bloque.data() + kDespBloquePlan, &dlg.m_recibido, sizeof(TBloque));
  }
  return resultado;
}

}  // namespace

void RegistrarDlgPlanesPensiones() {
  // Each window is registered with its row size; the launch functions re-check the block against
  // that layout.
  marco::RegistrarDialogoDetalle(kVentanaPlanesPensiones, kTamanoFilaPlanGeneral, [](marco::SPeticionDetalle& p) {
    return AbrirPlan<CDlgPlanesPensiones, SBloquePlanGeneral>(p, true);
  });
  marco::RegistrarDialogoDetalle(kVentanaPlanesMinusvalidos, kTamanoFilaPlanMinusvalido,
                                 [](marco::SPeticionDetalle& p) {
                                   return AbrirPlan<CDlgPlanesMinusvalidos, SBloquePlanMinusvalido>(p, false);
                                 });
}

}  // namespace dialogos
