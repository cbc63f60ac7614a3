/*
 * Four dialogs of pending deduction balances share one holder grid. It shows a row of holder cells
 * across the top with one column per entry, then labelled lines: a line with a positive row number
 * carries one amount field per entry, and a line with row 0 is a heading only. CDlgSaldos builds
 * the base grid from the block's amount count and replaces its template with one laid out from the
 * line table. Each subclass supplies its resource, title, control ids and lines, and registration
 * pairs each dialog with its window and block size, with no grid adjustment.
 */
#include "dialogs/DlgSaldosPendientes.h"

#include <utility>

#include "framework/EditDetalleDialogos.h"

namespace dialogos {

namespace {

// ---- layout (dialog units) ----
constexpr int kXEtiquetaSaldosPendientes = 6;
constexpr int kAnchoEtiquetaSaldosPendientes = 150;
constexpr int kAnchoColumna = 66;
constexpr int kYTitulares = 8;
constexpr int kAltoLineaSaldosPendientes = 15;

// Entry columns start after the 150-wide label and a 4-unit gap, so column 0 is at 160 and each
// later column is 66 further right.
int XColumnaSaldosPendientes(int columna) {
  return kXEtiquetaSaldosPendientes + kAnchoEtiquetaSaldosPendientes + 4 + kAnchoColumna * columna;
}

marco::CPlantillaDialogo Plantilla(std::string_view titulo, const std::vector<int>& ids,
                                   std::span<const CDlgSaldos::SLineaSaldos> lineas, int idAyuda) {
  // The width ends one margin after the last entry column; for example, two entries give 160 + 132
  // + 6 = 298.
  const int ancho = XColumnaSaldosPendientes(kEntradasSaldos) + kXEtiquetaSaldosPendientes;
  // The first labelled line starts below the holder row plus a 4-unit gap, at 27.
  const int yPrimera = kYTitulares + kAltoLineaSaldosPendientes + 4;
  const int yAyuda = yPrimera + kAltoLineaSaldosPendientes * static_cast<int>(lineas.size()) + 4;
  const int yBotones = yAyuda + 24;
  marco::CPlantillaDialogo p(ancho, yBotones + 24, titulo);
  // Labels sit 2 units lower than the 12-high edits so their text lines up with the fields.
  p.Estatico(-1, "Titular", {kXEtiquetaSaldosPendientes, kYTitulares + 2, kAnchoEtiquetaSaldosPendientes, 10});
  for (int e = 0; e < kEntradasSaldos; ++e) {
    // The first kEntradasSaldos ids are the holder cells, one per entry.
    p.Edicion(ids[static_cast<std::size_t>(e)], {XColumnaSaldosPendientes(e), kYTitulares, 24, 12},
              marco::kEdicionMayusculas, 1);
  }
  for (std::size_t l = 0; l < lineas.size(); ++l) {
    const int y = yPrimera + kAltoLineaSaldosPendientes * static_cast<int>(l);
    p.Estatico(-1, lineas[l].texto, {kXEtiquetaSaldosPendientes, y + 2, kAnchoEtiquetaSaldosPendientes, 10});
    // Lines with row 0 or below are headings only and get no fields.
    if (lineas[l].fila <= 0) continue;
    for (int e = 0; e < kEntradasSaldos; ++e) {
      // Row r of entry e takes ids[r * kEntradasSaldos + e], so with two entries row 3 uses ids[6]
      // and ids[7].
      const std::size_t i = static_cast<std::size_t>(lineas[l].fila * kEntradasSaldos + e);
      // An index past the id list gets no field rather than reading out of range.
      if (i < ids.size()) p.Importe(ids[i], {XColumnaSaldosPendientes(e), y, kAnchoColumna - 4, 12}, 13);
    }
  }
  p.Estatico(idAyuda, "", {kXEtiquetaSaldosPendientes, yAyuda, ancho - 2 * kXEtiquetaSaldosPendientes, 18});
  // OK and Cancel are right-aligned, Cancel one 60-wide button plus a 4-unit gap from the margin
  // and OK the same distance further left.
  p.Aceptar({ancho - 2 * 64 - kXEtiquetaSaldosPendientes, yBotones, 60, 18})
      .Cancelar({ancho - 64 - kXEtiquetaSaldosPendientes, yBotones, 60, 18});
  return p;
}

constexpr std::string_view kFormacion = "- Formaci\xF3n profesional ...";
constexpr std::string_view kExportadoras = "- Actividades exportadoras ...";
constexpr std::string_view kOtras = "- Otras deducciones ...";

// Rows 1 to 6 fall in two groups under their own heading lines; the same three labels serve both
// groups.
constexpr CDlgSaldos::SLineaSaldos kLineas1994[] = {
    {"Saldos pendientes de 1994:", 0}, {"* Hasta el 7-7-94:", 0}, {kFormacion, 1}, {kExportadoras, 2},
    {kOtras, 3},                      {"* Desde el 8-7-94:", 0}, {kFormacion, 4}, {kExportadoras, 5},
    {kOtras, 6}};
constexpr CDlgSaldos::SLineaSaldos kLineasCartuja[] = {{"Deducci\xF3n pendiente 1995", 1},
                                                       {"Deducci\xF3n pendiente 1996", 2},
                                                       {"Deducci\xF3n pendiente 1997", 3},
                                                       {"Deducci\xF3n pendiente 1998", 4}};
constexpr CDlgSaldos::SLineaSaldos kLineas9798[] = {{"Deducci\xF3n pendiente 1997", 1},
                                                    {"Deducci\xF3n pendiente 1998", 2}};
constexpr CDlgSaldos::SLineaSaldos kLineasPendientes[] = {{kFormacion, 1}, {kExportadoras, 2}, {kOtras, 3}};

}  // namespace

// The amount count sets the block shape for the base grid, while the line table only decides where
// those amounts appear.
CDlgSaldos::CDlgSaldos(int idRecurso, wxWindow* padre, std::int32_t segundoParametro, std::string_view titulo,
                       int importes, std::vector<int> ids, std::span<const SLineaSaldos> lineas)
    : CDlgImportesTitulares(idRecurso, padre, segundoParametro, FormaSaldos(importes), ids, kIdAyudaTitularLineas,
                            0) {
  Plantilla() = dialogos::Plantilla(titulo, ids, lineas, kIdAyudaTitularLineas);
  PonerRefrescarAlSalir(true);
}

CDlgSaldos1994::CDlgSaldos1994(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgSaldos(118, padre, segundoParametro, "SALDOS PENDIENTES DE 1994", kImportesSaldos1994,
                 {1273, 1284, 1199, 1206, 1214, 1220, 1224, 1228, 1242, 1251, 1263, 1280, 1304, 1229}, kLineas1994) {}

CDlgSaldosCartuja::CDlgSaldosCartuja(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgSaldos(232, padre, segundoParametro, "SALDOS PENDIENTES DE 1995 A 1998 (CARTUJA)", kImportesSaldosCartuja,
                 {1779, 1780, 1771, 1772, 1773, 1774, 1775, 1776, 1777, 1778}, kLineasCartuja) {}

CDlgSaldos9798::CDlgSaldos9798(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgSaldos(246, padre, segundoParametro, "SALDOS PENDIENTES DE 1997 Y 1998", kImportesSaldos9798,
                 {1779, 1780, 1775, 1776, 1777, 1778}, kLineas9798) {}

CDlgSaldosPendientes::CDlgSaldosPendientes(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgSaldos(117, padre, segundoParametro, "SALDOS PENDIENTES DE DEDUCCIONES", kImportesSaldosPendientes,
                 {1273, 1284, 1199, 1206, 1214, 1220, 1224, 1228}, kLineasPendientes) {}

// Each block size comes from the same amount count that the dialog's constructor passes to
// FormaSaldos.
void RegistrarDlgSaldosPendientes() {
  RegistrarRejilla<CDlgSaldos1994>(kVentanaSaldos1994, TamanoBloqueSaldos(kImportesSaldos1994),
                                   EAjusteRejilla::kNinguno);
  RegistrarRejilla<CDlgSaldosCartuja>(kVentanaSaldosCartuja, TamanoBloqueSaldos(kImportesSaldosCartuja),
                                      EAjusteRejilla::kNinguno);
  RegistrarRejilla<CDlgSaldos9798>(kVentanaSaldos9798, TamanoBloqueSaldos(kImportesSaldos9798),
                                   EAjusteRejilla::kNinguno);
  RegistrarRejilla<CDlgSaldosPendientes>(kVentanaSaldosPendientes, TamanoBloqueSaldos(kImportesSaldosPendientes),
                                         EAjusteRejilla::kNinguno);
}

}  // namespace dialogos
