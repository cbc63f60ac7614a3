/*
 * Checks a six-entry holder/amount list against the movable-capital figures of the open
 * declaration before it is accepted. Registration opens the dialog only when a declaration is
 * open, fills it from the request block and copies the declaration's movable-capital record into
 * m_capital. It then sets the variant from the request and writes the block back only on
 * acceptance. ComprobarEntradas splits the amounts per person and, for variant 1 or 2, compares
 * them with the figures read at fixed offsets of that record.
 */
#include "dialogs/DlgReduccionesTransitorias.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "framework/DlgMensaje.h"
#include "dialogs/DatosPersonas.h"
#include "framework/DocumentoServicios.h"
#include "framework/Mensajes.h"
#include "framework/Utilidades.h"

namespace dialogos {

namespace {

// Twelve control ids for the six entries, passed both to the base dialog and to the line template.
const std::vector<int> kIdsReduccionesTransitorias = {1273, 1284, 1295, 1309, 1319, 1325,
                                                      1199, 1206, 1214, 1220, 1224, 1228};
// The block shape shared by the base dialog and the registered block size (kForma.TamanoBloque()).
constexpr SFormaBloque kForma{6, 1, 16, 0, false};
constexpr int kContexto = 1;

// Where the per-person figures lie in the movable-capital block: kind 1 (no total) and kind 2 (total first).
constexpr std::size_t kFiguras1 = 1248;
// Kind 2 keeps its total eight bytes before the first per-person figure, so the four figures start
// at kFiguras2.
constexpr std::size_t kTotal2 = 744;
constexpr std::size_t kFiguras2 = 752;

// Reads a double at a byte offset through memcpy, so the offset need not be aligned; a NaN or
// infinity reads as 0, which makes the checks treat it as no figure.
double LeerDoble(const RegRendCapMobiliario& c, std::size_t desp) {
  double v = 0.0;
  std::memcpy(&v, c.octetos + desp, sizeof v);
  return std::isfinite(v) ? v : 0.0;
}

// A failed rule: the message; true when the user chose to correct.
bool Corregir(std::string_view codigo) {
  // Any answer other than the correct button counts as carrying on.
  return marco::CDlgMensaje().MostrarMensaje(codigo, marco::IconoAsterisco) == marco::kBotonCorregir;
}

}  // namespace

// The base takes the shape, the ids, the holder help control and the context; the template then
// lays out the two columns.
CDlgReduccionesTransitorias::CDlgReduccionesTransitorias(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(kRecursoReduccionesTransitorias, padre, segundoParametro, kForma,
                            kIdsReduccionesTransitorias, kIdAyudaTitularLineas, kContexto) {
  Plantilla() = PlantillaLineasTitulares("(C1) REDUCCIONES DISPOSICI\xD3N TRANSITORIA LEY 40/1998",
                                         kIdsReduccionesTransitorias, {"Titular", "Importe"}, {}, true);
  // Called with false, after the template is set.
  PonerVaciarAyuda(false);
}

// Returns 0 to keep the dialog open for correction and 1 to accept; any variant other than 1 or 2
// accepts with no check.
int CDlgReduccionesTransitorias::ComprobarEntradas() {
  const int p = Variante();
  if (p != 1 && p != 2) return 1;
  // The amounts per person: a common entry half the declarant's, half the spouse's.
  double total = 0.0;
  // Indexed by holder code, so slot 0 stays unused; entries whose holder is outside 1 to 5 count
  // only in the total.
  std::array<double, 6> porTitular{};
  for (int e = 0; e < Forma().entradas; ++e) {
    const double importe = Importe(e, 1);
    total += importe;
    const std::uint8_t titular = TitularDeEntrada(e);
    if (titular >= 1 && titular <= 5) porTitular[titular] += importe;
  }
  // Order: declarant, spouse, codes 4 and 5; e.g. a common 1000 and a declarant's 300 give the
  // declarant 800 and the spouse 500.
  const std::array<double, 4> personas = {porTitular[2] + porTitular[1] * 0.5, porTitular[3] + porTitular[1] * 0.5,
                                          porTitular[4], porTitular[5]};
  std::array<double, 4> cifras{};
  const std::size_t inicio = p == 1 ? kFiguras1 : kFiguras2;
  // Four consecutive doubles, eight bytes apart, one per person in the same order as personas.
  for (std::size_t i = 0; i < cifras.size(); ++i) cifras[i] = LeerDoble(m_capital, inicio + 8 * i);

  if (p == 1) {
    for (std::size_t i = 0; i < personas.size(); ++i) {
      const double a = personas[i];
      const double v = cifras[i];
      // For v = 1000 the limit is Redondear(710) = 710, so an amount of 800 fails; an amount with
      // no figure also fails, and so does a negative one against a positive figure.
      const bool falla = (v > 0.0 && a > marco::Redondear(v * 0.7 + 10.0)) || (a > 0.0 && v <= 0.0) ||
                         (a < 0.0 && v > 0.0);
      // Only the first failing person is reported; carrying on accepts at once, without looking at
      // the others.
      if (falla) return Corregir("100V137") ? 0 : 1;
    }
    return 1;
  }

  const double cifraTotal = LeerDoble(m_capital, kTotal2);
  // First round: a positive amount where the matching figure is zero or less.
  bool falla = total > 0.0 && cifraTotal <= 0.0;
  for (std::size_t i = 0; i < personas.size() && !falla; ++i) falla = personas[i] > 0.0 && cifras[i] <= 0.0;
  // Carrying on past this message still runs the second round, which can show the same message
  // again.
  if (falla && Corregir("100V145")) return 0;
  // Second round: a positive figure smaller than the amount it covers, e.g. a total figure of 500
  // against a total of 600.
  falla = cifraTotal > 0.0 && cifraTotal < total;
  for (std::size_t i = 0; i < personas.size() && !falla; ++i) falla = cifras[i] > 0.0 && cifras[i] < personas[i];
  if (falla && Corregir("100V145")) return 0;
  return 1;
}

void RegistrarDlgReduccionesTransitorias() {
  marco::RegistrarDialogoDetalle(kVentanaReduccionesTransitorias, kForma.TamanoBloque(), [](marco::SPeticionDetalle& p) {
    // The amounts are checked against the declaration's movable-capital figures: without it, nothing opens.
    const DatosRenta* datos = DatosRentaAbierta();
    // Cancelled before the dialog is built, so the block is left untouched.
    if (datos == nullptr) return marco::kDialogoCancelado;
    CDlgReduccionesTransitorias dlg(p.padre, p.segundoParametro);
    if (!dlg.Recibir(p.bloque)) return marco::kDialogoCancelado;
    // Set after Recibir, so whatever Recibir does cannot replace it.
    dlg.m_capital = datos->RendCapMobiliario;
    marco::PrepararDialogoDetalle(dlg, p);
    // The request's first parameter picks the variant that ComprobarEntradas reads.
    dlg.PonerVariante(p.primerParametro);
    const int resultado = dlg.DoModal();
    // Only an accepted dialog writes back into the block.
    if (resultado == marco::kDialogoAceptado) dlg.Devolver(p.bloque);
    return resultado;
  });
}

}  // namespace dialogos
