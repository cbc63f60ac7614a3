/*
 * Builds and runs the dialogs where an agricultural product's incomes are entered line by line. On
 * each line, income times index gives a net yield, and totals add up the yields over ranges of
 * lines. Each dialog works on one flat array of doubles. A line keeps its income, index and yield
 * in three consecutive slots from its offset, and each total keeps one slot of its own. The
 * constructors choose the lines, the totals and the lines with a fixed index, and lay out the
 * controls with Plantilla. OnInitDialog binds each control to its slot, and Calcular refreshes the
 * yields and totals when a field is left and on OK. The free functions pick the dialog, the
 * fixed-index slot and the help text for a product number.
 */
#include "activities/DlgProductos.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/Utilidades.h"

namespace actividades {

namespace {

// Layout in dialog units: row labels start at x 8, fields are 12 high, and rows are 16 apart.
constexpr int kXEtiquetaProductos = 8;
constexpr int kAnchoImporte = 60;
constexpr int kAnchoIndice = 36;
constexpr int kAltoCampoProductos = 12;
constexpr int kAltoFilaProductos = 16;
// An income takes nine digits, shown with the points between thousands ("999.999.999"): the room of its field is
// that of the text shown, which the window refuses whole when it is longer. A yield or a total gets the room of one
// more group ("9.999.999.999"). A typed index takes one digit and three decimals.
constexpr int kDigitosImporte = 9;
constexpr int kDigitosRendimiento = 10;
// Nine digits plus two thousands points give 11 characters; the yield's ten digits plus three
// points give 13.
constexpr int kLargoImporte = 11;
constexpr int kLargoRendimiento = 13;
constexpr int kEnterosIndice = 1;
constexpr int kDecimalesIndice = 3;
constexpr int kLargoIndice = kEnterosIndice + 1 + kDecimalesIndice;  // one digit, the comma and three decimals

// The three control ids of each of the three lines of the short form.
constexpr int kIdsResto[3][3] = {{1584, 1042, 1100}, {1585, 1051, 1120}, {1588, 1065, 1133}};

// A line's values start at primera + 3*l. With primera 0 the lines fill slots 0 to 8 and the total
// takes 9; with primera 10 they fill 10 to 18 and the total takes 20.
std::vector<SLineaProducto> LineasResto(std::size_t primera) {
  std::vector<SLineaProducto> lineas;
  for (std::size_t l = 0; l < 3; ++l) {
    lineas.push_back({kIdsResto[l][0], kIdsResto[l][1], kIdsResto[l][2], primera + 3 * l});
  }
  return lineas;
}

// Six lines packed back to back, at 0, 3, … 15, fill all 18 slots; this form has no totals.
std::vector<SLineaProducto> LineasProducto1() {
  constexpr int kIds[6][3] = {{1073, 1021, 1030}, {1386, 1067, 1103}, {1640, 1207, 1061},
                              {1641, 1221, 1109}, {1060, 1078, 1118}, {1064, 1087, 1122}};
  std::vector<SLineaProducto> lineas;
  for (std::size_t l = 0; l < 6; ++l) lineas.push_back({kIds[l][0], kIds[l][1], kIds[l][2], 3 * l});
  return lineas;
}

// The first three lines (own land) start at 0, 3 and 6, and the last three (leased land) at 10, 13
// and 16. This leaves slot 9 for the own-land total and slots 19 and 20 for the leased-land and
// overall totals.
std::vector<SLineaProducto> LineasTierras() {
  constexpr int kIds[6][3] = {{1328, 1331, 1334}, {1329, 1332, 1335}, {1330, 1333, 1336},
                              {1586, 1043, 1101}, {1587, 1052, 1121}, {1589, 1066, 1134}};
  std::vector<SLineaProducto> lineas;
  for (std::size_t l = 0; l < 6; ++l) lineas.push_back({kIds[l][0], kIds[l][1], kIds[l][2], (l < 3 ? std::size_t{0} : std::size_t{10}) + 3 * (l % 3)});
  return lineas;
}

// The layout: a heading row, one row a line (with a row label when given), then the totals, note and buttons.
marco::CPlantillaDialogo Plantilla(std::string_view titulo, const std::vector<SLineaProducto>& lineas,
                                   const std::vector<std::string_view>& etiquetas,
                                   const std::vector<std::pair<int, std::string_view>>& totales,
                                   const std::vector<std::size_t>& indicesFijos, bool tierras) {
  // Column x positions chain left to right with 6 units between columns: 158, 224 and 266, for a
  // dialog width of 334.
  constexpr int kXColumnas = kXEtiquetaProductos + 150;
  constexpr int kXIndice = kXColumnas + kAnchoImporte + 6;
  constexpr int kXRendimiento = kXIndice + kAnchoIndice + 6;
  constexpr int kAncho = kXRendimiento + kAnchoImporte + kXEtiquetaProductos;
  const int filas = static_cast<int>(lineas.size()) + (tierras ? 2 : 0);
  // Rows start at y 22, under the heading. For example, three lines put the totals at 22+48+4 =
  // 74; with one total, the note goes at 74+16+4 = 94 and the height is 144.
  const int yTotales = 22 + filas * kAltoFilaProductos + 4;
  const int yNota = yTotales + static_cast<int>(totales.size()) * kAltoFilaProductos + 4;
  marco::CPlantillaDialogo p(kAncho, yNota + 50, titulo);
  p.Estatico(-1, "INGRESOS", {kXColumnas, 8, kAnchoImporte, 10});
  // Both index headings take the same spot; the land dialog's PonerNota blanks one of them.
  if (tierras) {
    p.Estatico(kIdEtiquetaIndice, "INDICE", {kXIndice, 8, kAnchoIndice + 8, 10});
    p.Estatico(kIdEtiquetaIndiceReducido, "INDICE (*)", {kXIndice, 8, kAnchoIndice + 8, 10});
  } else {
    p.Estatico(-1, "INDICE", {kXIndice, 8, kAnchoIndice, 10});
  }
  p.Estatico(1210, "RDTO. NETO", {kXRendimiento, 8, kAnchoImporte, 10});
  int y = 22;
  for (std::size_t l = 0; l < lineas.size(); ++l) {
    if (tierras && (l == 0 || l == 3)) {
      p.Estatico(-1, l == 0 ? "TIERRAS PROPIAS" : "TIERRAS ARRENDADAS", {kXEtiquetaProductos, y, 140, 10});
      y += kAltoFilaProductos;
    }
    // Lines past the end of etiquetas get no label, and an empty string gives a blank one.
    if (l < etiquetas.size()) p.Estatico(-1, etiquetas[l], {kXEtiquetaProductos, y + 1, 140, 10});
    // A fixed line's index is read-only here and is disabled again in OnInitDialog; its value
    // comes from PonerIndicesFijos.
    const bool fijo = std::find(indicesFijos.begin(), indicesFijos.end(), l) != indicesFijos.end();
    p.Importe(lineas[l].idIngresos, {kXColumnas, y, kAnchoImporte, kAltoCampoProductos}, kLargoImporte);
    p.Edicion(lineas[l].idIndice, {kXIndice, y, kAnchoIndice, kAltoCampoProductos},
              marco::kEdicionDerecha | marco::kEdicionImporte | (fijo ? marco::kEdicionSoloLectura : 0u), kLargoIndice);
    // The yield is always read-only because Calcular fills it.
    p.Edicion(lineas[l].idRendimiento, {kXRendimiento, y, kAnchoImporte, kAltoCampoProductos},
              marco::kEdicionDerecha | marco::kEdicionImporte | marco::kEdicionSoloLectura, kLargoRendimiento);
    y += kAltoFilaProductos;
  }
  y = yTotales;
  for (const auto& [id, texto] : totales) {
    // A total's label spans from the left margin to 4 units short of the yield column.
    p.Estatico(-1, texto, {kXEtiquetaProductos, y + 1, kXRendimiento - kXEtiquetaProductos - 4, 10});
    p.Edicion(id, {kXRendimiento, y, kAnchoImporte, kAltoCampoProductos},
              marco::kEdicionDerecha | marco::kEdicionImporte | marco::kEdicionSoloLectura, kLargoRendimiento);
    y += kAltoFilaProductos;
  }
  // Starts empty; each dialog's PonerNota sets its text.
  p.Estatico(kIdNotaProducto, "", {kXEtiquetaProductos, yNota, kAncho - 2 * kXEtiquetaProductos, 20});
  // Both buttons are right-aligned 26 units below the note, 64 apart; with a width of 334 they sit
  // at x 198 and 262.
  p.Aceptar({kAncho - 2 * 64 - kXEtiquetaProductos, yNota + 26, 60, 18})
      .Cancelar({kAncho - 64 - kXEtiquetaProductos, yNota + 26, 60, 18});
  return p;
}

}  // namespace

// ---- what every product dialog shares ----

CDlgProducto::CDlgProducto(int idRecurso, wxWindow* padre, std::size_t valores, std::vector<SLineaProducto> lineas,
                           std::vector<STotalProducto> totales, std::vector<std::size_t> indicesFijos)
    : CTemplateDlg(idRecurso, padre),
      m_nValores(valores),
      m_lineas(std::move(lineas)),
      m_totales(std::move(totales)),
      m_indicesFijos(std::move(indicesFijos)) {}

// The bound has enteros nines: 9 digits allow up to 999.999.999, and the index's single digit caps
// it at 9. Negative values are refused.
void CDlgProducto::EnlazarValor(int id, double* valor, int enteros, int decimales) {
  EnlazarImporte(id, valor, {.decimales = decimales, .maximo = std::pow(10.0, enteros) - 1.0, .negativos = false});
}

// Non-finite slots (NaN or infinity) are set to 0 before binding, so no control starts from them.
int CDlgProducto::OnInitDialog() {
  CTemplateDlg::OnInitDialog();
  for (double& v : m_valores) {
    if (!std::isfinite(v)) v = 0.0;
  }
  // Each line binds three consecutive slots from its offset. The yield control is always disabled,
  // and the index control only on fixed lines.
  for (std::size_t l = 0; l < m_lineas.size(); ++l) {
    const SLineaProducto& linea = m_lineas[l];
    EnlazarValor(linea.idIngresos, &m_valores[linea.ingresos], kDigitosImporte, 0);
    EnlazarValor(linea.idIndice, &m_valores[linea.ingresos + 1], kEnterosIndice, kDecimalesIndice);
    EnlazarValor(linea.idRendimiento, &m_valores[linea.ingresos + 2], kDigitosRendimiento, 0);
    HabilitarControl(linea.idRendimiento, false);
    const bool fijo = std::find(m_indicesFijos.begin(), m_indicesFijos.end(), l) != m_indicesFijos.end();
    if (fijo) HabilitarControl(linea.idIndice, false);
  }
  // Each total binds its own slot and stays disabled, since Calcular writes it.
  for (const STotalProducto& t : m_totales) {
    EnlazarValor(t.id, &m_valores[t.valor], kDigitosRendimiento, 0);
    HabilitarControl(t.id, false);
  }
  PonerNota();
  marco::ActualizarDatosHijos(*this, 0);
  if (Bloqueado()) HabilitarEdiciones(0);
  return 1;
}

// Yield = Redondear(income × index); for example, 1000 × 1,250 gives 1250. Each total then adds
// the yields of lines primeraLinea to primeraLinea+lineas−1, so it must run after the yields just
// written.
void CDlgProducto::Calcular() {
  for (const SLineaProducto& l : m_lineas) {
    m_valores[l.ingresos + 2] = marco::Redondear(m_valores[l.ingresos] * m_valores[l.ingresos + 1]);
  }
  for (const STotalProducto& t : m_totales) {
    double suma = 0.0;
    for (std::size_t l = t.primeraLinea; l < t.primeraLinea + t.lineas; ++l) suma += m_valores[m_lineas[l].ingresos + 2];
    m_valores[t.valor] = suma;
  }
}

// Recomputes whenever a field is left, so yields and totals follow each typed value. The field id
// is ignored.
int CDlgProducto::AlSalirDeCampo(int) {
  Calcular();
  marco::ActualizarDatosHijos(*this, 0);
  return 0;
}

// Only an unlocked dialog reads back its controls. Lines whose yield comes out 0 (no income or a
// zero index) also get their index cleared through Indice(l). The base OnOK runs either way.
void CDlgProducto::OnOK() {
  if (!Bloqueado()) {
    ActualizarDatos(1);
    Calcular();
    for (std::size_t l = 0; l < m_lineas.size(); ++l) {
      if (m_valores[m_lineas[l].ingresos + 2] == 0.0) Indice(l) = 0.0;
    }
    marco::ActualizarDatosHijos(*this, 0);
  }
  CTemplateDlg::OnOK();
}

// ---- IDD 1591 ----

CDlgRestoProductos::CDlgRestoProductos(wxWindow* padre)
    : CDlgProducto(kRecursoRestoProductos, padre, 10, LineasResto(0), {{kIdTotalProducto, 9, 0, 3}}, {0}) {
  // The layout is built after the base constructor, from the same lines, with one TOTAL row for
  // the total kept in slot 9.
  Plantilla() = actividades::Plantilla("resto productos", Lineas(), {}, {{kIdTotalProducto, "TOTAL"}}, {0}, false);
}

void CDlgRestoProductos::PonerIndicesFijos(int slot) {
  m_valores[1] = kIndicesRendimiento[static_cast<std::size_t>(slot)];
}

void CDlgRestoProductos::PonerNota() {
  // The note shows only for product 7 when the activity code is not 7.
  PonerTextoControl(kIdNotaProducto, m_nProducto == 7 && m_nCodigoActividad != 7 ? kNotaPorcinoCria : "");
}

// ---- IDD 125 ----

CDlgProducto1::CDlgProducto1(wxWindow* padre)
    : CDlgProducto(kRecursoProducto1, padre, 18, LineasProducto1(), {}, {0, 2, 4}) {
  // The even lines are labelled with the three product pairs; the odd lines get empty labels.
  Plantilla() = actividades::Plantilla(
      "PRODUCTO 1", Lineas(),
      {"Ganado porcino de carne, explotaci\xF3n extensiva", "", "Ganado porcino de carne, explotaci\xF3n intensiva", "",
       "Avicultura", ""},
      {}, {0, 2, 4}, false);
}

void CDlgProducto1::PonerIndicesFijos(int slot) {
  const double indice = kIndicesRendimiento[static_cast<std::size_t>(slot)];
  // For slot 0, lines A and C take kIndiceReducido instead of the table value; line E always takes
  // the table value.
  const double reducido = slot == 0 ? kIndiceReducido : indice;
  m_valores[1] = reducido;  // line A
  m_valores[7] = reducido;  // line C
  m_valores[13] = indice;   // line E
}

void CDlgProducto1::PonerNota() {
  PonerTextoControl(kIdNotaProducto, m_nCodigoActividad != 7 ? kNotaIndicesReducidos : "");
}

// ---- IDD 129 ----

CDlgRestoProductosTierras::CDlgRestoProductosTierras(wxWindow* padre)
    : CDlgProducto(kRecursoProductosTierras, padre, 21, LineasTierras(),
                   {{1337, 9, 0, 3}, {1145, 19, 3, 3}, {kIdTotalProducto, 20, 0, 6}}, {0, 3}) {
  // Three totals: own land (slot 9), leased land (slot 19) and all six lines (slot 20).
  Plantilla() = actividades::Plantilla("resto productos", Lineas(), {},
                                       {{1337, "TOTAL (T. PROPIAS)"},
                                        {1145, "TOTAL (T. ARRENDADAS)"},
                                        {kIdTotalProducto, "TOTAL RENDIMIENTO"}},
                                       {0, 3}, true);
}

void CDlgRestoProductosTierras::PonerIndicesFijos(int slot) {
  const double indice = kIndicesRendimiento[static_cast<std::size_t>(slot)];
  m_valores[1] = indice;
  m_valores[11] = indice;
}

void CDlgRestoProductosTierras::PonerNota() {
  // The reduced heading and the note apply only to product 8 with an activity code other than 7.
  const bool reducido = m_nProducto == 8 && m_nCodigoActividad != 7;
  PonerTextoControl(kIdNotaProducto, reducido ? kNotaArrozPatata : "");
  // One of the two index headings is shown (the other left blank).
  PonerTextoControl(kIdEtiquetaIndice, reducido ? "" : "INDICE");
  PonerTextoControl(kIdEtiquetaIndiceReducido, reducido ? "INDICE (*)" : "");
}

// ---- IDD 1591, one-part form ----

CDlgRestoProductosB::CDlgRestoProductosB(wxWindow* padre)
    : CDlgProducto(kRecursoRestoProductos, padre, 21, LineasResto(10), {{kIdTotalProducto, 20, 0, 3}}, {0}) {
  // Same layout as the short form, but the lines start at slot 10 in a 21-slot array, with the
  // total in slot 20.
  Plantilla() = actividades::Plantilla("resto productos", Lineas(), {}, {{kIdTotalProducto, "TOTAL"}}, {0}, false);
}

void CDlgRestoProductosB::PonerIndicesFijos(int slot) {
  const double indice = kIndicesRendimiento[static_cast<std::size_t>(slot)];
  m_valores[1] = indice;
  m_valores[11] = indice;
}

// ---- the choices ----

int IndiceProducto(int producto, std::int32_t codigo) {
  // Gives the position in kIndicesRendimiento that PonerIndicesFijos reads. Activity code 7 moves
  // most products to another position; for example, product 6 gives 4, or 6 with code 7.
  const bool siete = codigo == 7;
  switch (producto) {
    case 1: return siete ? 1 : 0;
    // Product 2 depends on code 222 instead of 7.
    case 2: return codigo != 222 ? 1 : 0;
    case 3: case 4: case 5: return siete ? 3 : 2;
    case 6: case 7: return siete ? 6 : 4;
    case 8: case 9: return siete ? 7 : 5;
    case 10: case 12: return siete ? 8 : 6;
    case 11: return 6;
    case 13: return 9;
    // Unknown products fall back to position 0.
    default: return 0;
  }
}

// Products 3, 6, 8 and 10 get the land form unless the class byte is '6', which selects the
// one-part form. Any number outside 1 to 13 gives nullptr, and AbrirDialogoProducto then opens
// nothing.
std::unique_ptr<CDlgProducto> CrearDialogoProducto(int producto, unsigned char claseActividad) {
  switch (producto) {
    case 1: return std::make_unique<CDlgProducto1>();
    case 3: case 6: case 8: case 10:
      if (claseActividad == '6') return std::make_unique<CDlgRestoProductosB>();
      return std::make_unique<CDlgRestoProductosTierras>();
    case 2: case 4: case 5: case 7: case 9: case 11: case 12: case 13:
      return std::make_unique<CDlgRestoProductos>();
    default: return nullptr;
  }
}

std::string_view TextoAyudaProducto(int producto) {
  static constexpr std::array<std::string_view, 13> kAyudas = {
      "Ganado porcino de carne y avicultura.",
      "Actividades forestales accesorias con un per\xEDodo medio de corta superior a 30 a\xF1os.",
      "Cereales, leguminosas y hongos para el consumo humano.",
      "Ganado bovino de carne y cunicultura.",
      "Actividades forestales accesorias con un per\xEDodo medio de corta igual o inferior a 30 a\xF1os.",
      "Uva para vino de mesa, frutos secos, oleaginosos, citricos y productos del olivo.",
      "Ganado porcino de cr\xED" "a, bovino de cr\xED" "a y otras especies ganaderas no comprendidas expresamente en otros "
      "n\xFAmeros.",
      "Ra\xED" "ces, tub\xE9rculos, forrajes, arroz, uva para vino con denominaci\xF3n de origen, frutos no c\xEDtricos, "
      "horticultura y otros productos agr\xED" "colas no comprendidos expresamente en otros n\xFAmeros.",
      "Ganado ovino de leche y caprino de leche.",
      "Plantas textiles, tabaco y uva de mesa.",
      "Actividades accesorias realizadas por agricultores y ganaderos.",
      "Ganado bovino de leche, ovino de carne y caprino de carne y servicios de cr\xED" "a, guarde y engorde de aves.",
      "Otros trabajos y servicios accesorios realizados por agricultores y ganaderos y servicios de cr\xED" "a, guarda y "
      "engorde de ganado, excepto aves.",
  };
  // Outside 1 to 13 the view is empty, which MostrarAyudaProducto treats as no text to show.
  if (producto < 1 || producto > 13) return {};
  return kAyudas[static_cast<std::size_t>(producto - 1)];
}

SPuntoAyuda SituarAyudaProducto(int izquierdaEdit, int derechaEdit, int abajoEdit, int anchoAyuda, int anchoPagina) {
  // The popup goes right of the edit when it fits within the page; otherwise it ends at the edit's
  // left edge. For example, a right edge of 500 with width 220 on a 600-wide page puts it at left
  // − 220. Its top is always the edit's bottom.
  if (derechaEdit + anchoAyuda > anchoPagina) return {izquierdaEdit - anchoAyuda, abajoEdit};
  return {derechaEdit, abajoEdit};
}

}  // namespace actividades
