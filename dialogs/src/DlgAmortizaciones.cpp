/*
 * Edits one fixed-size byte row of depreciation amounts. The registered launcher copies the
 * caller's block into m_fila, and the dialog reads five doubles out of it at the offsets listed in
 * kImportes. It lets the user edit those that the row's usage and class bytes allow, writes the
 * bound ones back, and asks a question when an amount has no matching income. The block goes back
 * to the caller only when the dialog is accepted, so a cancel leaves it as it was. kImportes ties
 * each edit id to its offset and fixes the order of m_importes.
 */
#include "dialogs/DlgAmortizaciones.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "framework/DlgMensaje.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/Mensajes.h"

namespace dialogos {

namespace {

// The question OnOK asks when FaltanIngresos finds an amount with no matching income entries.
constexpr std::string_view kMensajeSinIngresos = "100V197";

// An amount takes seven digits, shown with the points between thousands: the room of its field is that of the
// text shown ("9.999.999"), which the window refuses whole when it is longer; an eighth digit gets the overflow
// message.
constexpr int kDigitosImporte = 7;
constexpr int kLargoImporte = 9;

// One edit box of the row: its control id and the byte offset of its double in m_fila.
struct SImporte {
  int id;
  std::size_t desplazamiento;
};
constexpr std::array<SImporte, 5> kImportes = {{
    {kIdAmortPropias, FilaAmortizaciones::Propias},
    {kIdAmortArrendadas, FilaAmortizaciones::Arrendadas},
    {kIdAmortAvicultura, FilaAmortizaciones::Avicultura},
    {kIdAmortGanaderas, FilaAmortizaciones::Ganaderas},
    {kIdAmortAccesorias, FilaAmortizaciones::Accesorias},
}};

// Reads the double stored at byte offset desp, so the row must hold eight bytes from there; a NaN
// or infinite value reads as 0, so a damaged row shows an empty amount.
double Leer(const std::array<unsigned char, kLargoFilaAmortizaciones>& fila, std::size_t desp) {
  double v = 0.0;
  std::memcpy(&v, fila.data() + desp, sizeof v);
  return std::isfinite(v) ? v : 0.0;
}

// True when every listed offset reads as zero (a non-finite value counts as zero through Leer); an
// empty list gives true.
bool TodosCero(const std::array<unsigned char, kLargoFilaAmortizaciones>& fila,
               std::initializer_list<std::size_t> desplazamientos) {
  for (const std::size_t d : desplazamientos) {
    if (Leer(fila, d) != 0.0) return false;
  }
  return true;
}

}  // namespace

CDlgAmortizaciones::CDlgAmortizaciones(wxWindow* padre, std::int32_t segundoParametro)
    : CTemplateDlg(kRecursoAmortizaciones, padre, segundoParametro) {
  constexpr int kAncho = 300;
  // The amount column sits 8 units from the right edge: 300 - 8 - 64 = 228, and each label stops
  // 20 units short of it.
  constexpr int kXCampo = kAncho - 8 - 64;
  marco::CPlantillaDialogo p(kAncho, 170, "AMORTIZACIONES");
  p.Estatico(-1, "Elementos utilizados en actividades agr\xED" "colas:", {8, 8, 220, 10});
  p.Estatico(-1, ". en Tierras Propias...........................", {16, 22, kXCampo - 20, 10});
  p.Importe(kIdAmortPropias, {kXCampo, 20, 64, 12}, kLargoImporte);
  p.Estatico(-1, ". en Tierras Arrendadas.....................", {16, 38, kXCampo - 20, 10});
  p.Importe(kIdAmortArrendadas, {kXCampo, 36, 64, 12}, kLargoImporte);
  p.Estatico(-1, "Elementos utilizados en actividades ganaderas:", {8, 56, 220, 10});
  p.Estatico(-1, ". avicultura y explotaci\xF3n intensiva de \n  porcino de carne...........................",
             {16, 68, kXCampo - 20, 20});
  p.Importe(kIdAmortAvicultura, {kXCampo, 72, 64, 12}, kLargoImporte);
  p.Estatico(-1, ". otras actividades ganaderas...........", {16, 92, kXCampo - 20, 10});
  p.Importe(kIdAmortGanaderas, {kXCampo, 90, 64, 12}, kLargoImporte);
  p.Estatico(-1,
             "Elementos utilizados en otros trabajos y servicios accesorios................................",
             {8, 110, kXCampo - 12, 20});
  p.Importe(kIdAmortAccesorias, {kXCampo, 112, 64, 12}, kLargoImporte);
  p.Aceptar({kAncho - 2 * 64 - 8, 144, 60, 18}).Cancelar({kAncho - 64 - 8, 144, 60, 18});
  Plantilla() = p;
}

// Whether an amount is bound for editing, decided by the usage byte: with usage '1' only the two
// livestock boxes are bound, with '2' the accessory box is dropped as well, and any other usage
// binds all five; unknown ids are never bound.
bool CDlgAmortizaciones::Enlazado(int id) const {
  const unsigned char uso = m_fila[FilaAmortizaciones::Uso];
  switch (id) {
    case kIdAmortPropias:
    case kIdAmortArrendadas: return uso != '1';
    case kIdAmortAccesorias: return uso != '1' && uso != '2';
    case kIdAmortAvicultura:
    case kIdAmortGanaderas: return true;
    default: return false;
  }
}

int CDlgAmortizaciones::OnInitDialog() {
  CTemplateDlg::OnInitDialog();
  const unsigned char clase = m_fila[FilaAmortizaciones::Clase];
  for (std::size_t i = 0; i < kImportes.size(); ++i) {
    const SImporte& imp = kImportes[i];
    // Every amount is loaded, bound or not, so m_importes stays in step with kImportes.
    m_importes[i] = Leer(m_fila, imp.desplazamiento);
    bool habilitar = Enlazado(imp.id);
    if (habilitar) {
      // The ceiling is 10^7 - 1 = 9,999,999, the largest seven-digit amount, with no decimals and
      // no negatives.
      EnlazarImporte(imp.id, &m_importes[i],
                     {.decimales = 0, .maximo = std::pow(10.0, kDigitosImporte) - 1.0, .negativos = false});
    }
    // An unbound box stays disabled: it has no value to edit.
    if (imp.id == kIdAmortAccesorias) habilitar = habilitar && clase == '1';
    // The class byte narrows this further: the accessory box stays enabled only under class '1',
    // and the leased-land box only under class '1' or '5'; a box can be bound yet disabled, and
    // its loaded value is then still written back on OK.
    if (imp.id == kIdAmortArrendadas) habilitar = habilitar && (clase == '1' || clase == '5');
    HabilitarControl(imp.id, habilitar);
  }
  marco::ActualizarDatosHijos(*this, 0);
  // A locked dialog shows the values but lets nothing be edited.
  if (Bloqueado()) HabilitarEdiciones(0);
  return 1;
}

bool CDlgAmortizaciones::FaltanIngresos(const std::array<unsigned char, kLargoFilaAmortizaciones>& f) {
  using namespace FilaAmortizaciones;
  // Each of these four amounts, when nonzero, needs at least one nonzero double among its own list
  // of row offsets; the first amount whose list is all zero makes the answer true.
  if (Leer(f, Arrendadas) != 0.0 &&
      TodosCero(f, {416, 440, 464, 816, 840, 864, 1112, 1136, 1160, 1408, 1432, 1456})) {
    return true;
  }
  if (Leer(f, Avicultura) != 0.0 && TodosCero(f, {112, 136, 160, 184})) return true;
  if (Leer(f, Ganaderas) != 0.0 &&
      TodosCero(f, {64, 88, 528, 552, 928, 952, 976, 1224, 1248, 1272, 1624, 1648, 1672})) {
    return true;
  }
  return Leer(f, Accesorias) != 0.0 && TodosCero(f, {1624, 1648, 1672, 1728, 1752, 1776});
}

void CDlgAmortizaciones::OnOK() {
  if (!Bloqueado()) {
    // Pulls the edits into m_importes before they are written into the row.
    ActualizarDatos(1);
    for (std::size_t i = 0; i < kImportes.size(); ++i) {
      // Unbound amounts keep the bytes the row came with.
      if (!Enlazado(kImportes[i].id)) continue;
      std::memcpy(m_fila.data() + kImportes[i].desplazamiento, &m_importes[i], sizeof(double));
    }
    // The check runs on the row after the write-back; answering Corregir returns with the dialog
    // still open, and any other answer closes it with the new row. A locked dialog skips both the
    // write-back and the check.
    if (FaltanIngresos(m_fila) &&
        marco::CDlgMensaje().MostrarMensaje(kMensajeSinIngresos, marco::IconoAsterisco) == marco::kBotonCorregir) {
      return;
    }
  }
  CTemplateDlg::OnOK();
}

void RegistrarDlgAmortizaciones() {
  marco::RegistrarDialogoDetalle(kVentanaAmortizaciones, kLargoFilaAmortizaciones, [](marco::SPeticionDetalle& p) {
    // A block of another size is refused without opening the dialog.
    if (p.bloque.size() != kLargoFilaAmortizaciones) return marco::kDialogoCancelado;
    CDlgAmortizaciones dlg(p.padre, p.segundoParametro);
    std::memcpy(dlg.m_fila.data(), p.bloque.data(), kLargoFilaAmortizaciones);
    marco::PrepararDialogoDetalle(dlg, p);
    const int resultado = dlg.DoModal();
    // Only an accepted dialog writes its row back into the caller's block.
    if (resultado == marco::kDialogoAceptado) std::memcpy(p.bloque.data(), dlg.m_fila.data(), kLargoFilaAmortizaciones);
    return resultado;
  });
}

}  // namespace dialogos
