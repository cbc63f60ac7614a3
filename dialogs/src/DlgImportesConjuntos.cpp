/*
 * Builds four dialogs that each lay out amounts per holder in a grid and register them for launch.
 * Each dialog hands its base class CDlgImportesTitulares a block shape and a flat list of control
 * ids, then replaces the base template with one from PlantillaLineasTitulares. The refunds and
 * Ceuta/Melilla dialogs add joint-declaration amounts below the grid and bind them to slots in the
 * record's rest. The hooks AlAbrir, AlCambiarValor, AlCambiarTexto and AlSalirDeCampo then keep
 * holders, enabling and the joint sums consistent.
 */
#include "dialogs/DlgImportesConjuntos.h"

#include <vector>

#include "framework/DocumentoServicios.h"
#include "framework/Utilidades.h"

namespace dialogos {

namespace {

// Flattens the rows in the order given, so {{1,2},{3,4}} gives 1,2,3,4; each id's position in the
// result therefore follows its row and column in the grid.
std::vector<int> UnirImportesConjuntos(std::initializer_list<std::initializer_list<int>> filas) {
  std::vector<int> ids;
  for (const auto& fila : filas) ids.insert(ids.end(), fila.begin(), fila.end());
  return ids;
}

const std::vector<int> kIdsDoble =
    UnirImportesConjuntos({{1249, 1250, 1251, 1301, 1304}, {1662, 1690, 1432, 1303, 1306}});
constexpr SFormaBloque kFormaDoble{5, 1, 16, 96, false};
const std::vector<int> kIdsDevoluciones = UnirImportesConjuntos({{1314, 1288, 1300, 1301}, {1282, 1293, 1307, 1302}});
constexpr SFormaBloque kFormaDevoluciones{4, 1, 16, 72, false};
const std::vector<int> kIdsCeuta = UnirImportesConjuntos({{1273, 1284, 1295, 1309, 1319, 1325},
                                         {1271, 1272, 1274, 1275, 1276, 1277},
                                         {1200, 1207, 1215, 1221, 1225, 1229}});
constexpr SFormaBloque kFormaCeuta{6, 2, 24, 160, false};
const std::vector<int> kIdsExtranjero =
    UnirImportesConjuntos({{1273, 1284, 1295}, {1271, 1272, 1274}, {1200, 1207, 1215}, {1201, 1208, 1216}});
constexpr SFormaBloque kFormaExtranjero{3, 3, 32, 0, false};

constexpr int kContextoCeuta = 824;
constexpr int kContextoExtranjero = 253;

constexpr std::string_view kRentaGeneral = "Rentas incluidas en\nla parte general de\nla base imponible";
constexpr std::string_view kRentaEspecial = "Rentas incluidas en\nla parte especial de\nla base imponible";

}  // namespace

// ---- double taxation of dividends ----

CDlgDeduccionDobleImposicion::CDlgDeduccionDobleImposicion(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(1573, padre, segundoParametro, kFormaDoble, kIdsDoble, kIdAyudaTitularOtra, 0) {
  // This dialog keeps the base behaviour unchanged; only its template is replaced.
  Plantilla() = PlantillaLineasTitulares("DEDUCCI\xD3N DOBLE IMPOSICI\xD3N DIVIDENDOS", kIdsDoble,
                                         {"Titular", "Deducci\xF3n de 1998\npendiente de aplicar"}, {}, false, -1, 0,
                                         kIdAyudaTitularOtra);
}

// ---- refunds agreed ----

CDlgDevolucionesAcordadas::CDlgDevolucionesAcordadas(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(1596, padre, segundoParametro, kFormaDevoluciones, kIdsDevoluciones, kIdAyudaTitularLineas,
                            0) {
  const std::vector<std::string_view> cabeceras = {"Titular", "Para declaraciones\nindividuales: Importe"};
  marco::CPlantillaDialogo p = PlantillaLineasTitulares("DEVOLUCIONES ACORDADAS POR LA ADMON. DE 1999",
                                                        kIdsDevoluciones, cabeceras, {}, false, -1, 18);
  // The joint label and amount go in the band after the 4 entry lines, the same 4 as each id row's
  // length, and share the extra height of 18 reserved above.
  p.Estatico(-1, "Para la declaraci\xF3n conjunta: Importe", {6, YBandaLineas(4, cabeceras) + 2, 120, 10});
  p.Importe(kIdConjunta, {130, YBandaLineas(4, cabeceras), 64, 12}, 14);
  Plantilla() = p;
}

void CDlgDevolucionesAcordadas::AlAbrir() {
  // The joint control is bound before ActualizarDatos loads values, and the enabling runs last so
  // it sees the loaded holders and joint amount.
  Enlazar(kIdConjunta, EnlaceResto(0, false));
  ActualizarDatos(0);
  HabilitarIndividualOConjunta();
}

// Individual and joint amounts exclude each other: any entry with a nonzero holder disables the
// joint amount, and a nonzero joint amount disables every entry's row-0 control, which
// AlCambiarValor treats as the holder. Nothing changes while Bloqueado() holds.
void CDlgDevolucionesAcordadas::HabilitarIndividualOConjunta() {
  if (Bloqueado()) return;
  bool conTitular = false;
  // A holder of 0 means the entry has none, so all-zero holders leave the joint amount enabled.
  for (int e = 0; e < Forma().entradas; ++e) conTitular = conTitular || TitularDeEntrada(e) != 0;
  HabilitarControl(kIdConjunta, !conTitular);
  for (int e = 0; e < Forma().entradas; ++e) HabilitarControl(IdControl(0, e), Conjunta() == 0.0);
}

int CDlgDevolucionesAcordadas::AlCambiarValor(int id) {
  // Only a change in row 0 can repeat a holder; the loop runs only for a nonzero holder, so
  // clearing one is never undone.
  if (FilaDeControl(id) == 0) {
    const int e = EntradaDeControl(id);
    const std::uint8_t titular = TitularDeEntrada(e);
    for (int otra = 0; otra < Forma().entradas && titular != 0; ++otra) {
      if (otra != e && TitularDeEntrada(otra) == titular) {
        // One entry per holder: the repeated one is taken back at once.
        DeshacerTitular(e);
        // Returning here skips the base handler and the enabling refresh, since the change was
        // taken back.
        return 1;
      }
    }
  }
  const int resultado = CDlgImportesTitulares::AlCambiarValor(id);
  HabilitarIndividualOConjunta();
  return resultado;
}

int CDlgDevolucionesAcordadas::AlSalirDeCampo(int id) {
  const int resultado = CDlgImportesTitulares::AlSalirDeCampo(id);
  // A result of 0 from the base leaves the enabling as it was.
  if (resultado != 0) HabilitarIndividualOConjunta();
  return resultado;
}

// ---- Ceuta and Melilla ----

CDlgCeutaMelilla::CDlgCeutaMelilla(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(1576, padre, segundoParametro, kFormaCeuta, kIdsCeuta, kIdAyudaTitularLineas,
                            kContextoCeuta) {
  const std::vector<std::string_view> cabeceras = {"Titular", kRentaGeneral, kRentaEspecial};
  // The joint declaration's two amounts under the columns of the entries' two parts, their heading over them.
  constexpr int kAltoConjunta = 11 + 12 + 4;
  marco::CPlantillaDialogo p = PlantillaLineasTitulares(
      "RENTAS OBTENIDAS EN CEUTA Y MELILLA", kIdsCeuta, cabeceras,
      "Si entre las rentas obtenidas en Ceuta o Melilla hay rendimientos del trabajo personal, el importe a reflejar "
      "para la declaraci\xF3n conjunta puede diferir de la suma de las cantidades consignadas a efectos de las "
      "declaraciones individuales. Vea la ayuda",
      true, -1, kAltoConjunta);
  const int y = YBandaLineas(6, cabeceras);
  p.Estatico(-1, "Declaraci\xF3n Conjunta", {40, y, 124, 10});
  p.Importe(kIdConjuntaGeneral, {40, y + 11, 60, 12}, 14);
  p.Importe(kIdConjuntaEspecial, {104, y + 11, 60, 12}, 14);
  Plantilla() = p;
}

void CDlgCeutaMelilla::AlAbrir() {
  // Outside the family unit (or subject 0) the joint amounts at rest offsets 0 and 8 are zeroed,
  // and the general one is disabled below.
  if (SujetoActual() != marco::kSujetoUnidadFamiliar && SujetoActual() != 0) {
    PonerDobleResto(0, 0.0);
    PonerDobleResto(8, 0.0);
  }
  Enlazar(kIdConjuntaGeneral, EnlaceResto(0, true));
  Enlazar(kIdConjuntaEspecial, EnlaceResto(8, true));
  // The special joint amount is never typed; AlSalirDeCampo always rebuilds it as a sum.
  HabilitarControl(kIdConjuntaEspecial, false);
  if (SujetoActual() != marco::kSujetoUnidadFamiliar && SujetoActual() != 0) HabilitarControl(kIdConjuntaGeneral, false);
  // Snapshot of each entry's general amount, so AlSalirDeCampo can tell whether leaving the field
  // changed it.
  for (int e = 0; e < Forma().entradas; ++e) m_generales[static_cast<std::size_t>(e)] = Importe(e, kGeneral);
  ActualizarDatos(0);
}

int CDlgCeutaMelilla::AlSalirDeCampo(int id) {
  const int resultado = CDlgImportesTitulares::AlSalirDeCampo(id);
  if (resultado == 0) return resultado;
  const bool familia = SujetoActual() == marco::kSujetoUnidadFamiliar || SujetoActual() == 0;
  const int fila = FilaDeControl(id);
  const int e = EntradaDeControl(id);
  bool especial = fila == kEspecial;
  if (fila == kGeneral) {
    if (e < 0) return resultado;  // not one of the entries' controls
    // Only a real change overwrites the general joint amount, so a value typed into the enabled
    // joint control survives leaving unchanged entry fields. With generals 100 and 250 and the
    // rest zero, offset 0 becomes 350.
    if (Importe(e, kGeneral) != m_generales[static_cast<std::size_t>(e)]) {
      // Outside the family the snapshot is left stale, so each later exit from that field still
      // counts as a change.
      if (!familia) return resultado;
      m_generales[static_cast<std::size_t>(e)] = Importe(e, kGeneral);
      double suma = 0.0;
      for (int i = 0; i < Forma().entradas; ++i) suma += Importe(i, kGeneral);
      PonerDobleResto(0, suma);
      ActualizarDatos(0);
      return resultado;
    }
    // An unchanged general amount falls through to recompute the special joint sum.
    especial = true;
  }
  if (especial) {
    if (familia) {
      double suma = 0.0;
      for (int i = 0; i < Forma().entradas; ++i) suma += Importe(i, kEspecial);
      PonerDobleResto(8, suma);
      ActualizarDatos(0);
    }
  } else if (fila == 0) {
    ActualizarDatos(0);
  }
  return resultado;
}

// ---- income abroad ----

CDlgRentasExtranjero::CDlgRentasExtranjero(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(1577, padre, segundoParametro, kFormaExtranjero, kIdsExtranjero, kIdAyudaTitularLineas,
                            kContextoExtranjero) {
  Plantilla() = PlantillaLineasTitulares(
      "RENTAS OBTENIDAS Y GRAVADAS EN EL EXTRANJERO", kIdsExtranjero,
      {"Titular", kRentaGeneral, kRentaEspecial, "Impuesto satisfecho\nen el extranjero"},
      "Si las rentas obtenidas en el extranjero proceden del trabajo personal, el importe a consignar puede ser "
      "distinto para las declaraciones individuales que para la declaraci\xF3n conjunta. Vea la ayuda.",
      true);
}

void CDlgRentasExtranjero::ActualizarEntradas() {
  CDlgImportesTitulares::ActualizarEntradas();
  AplicarExclusion();
}

// An entry with a holder may have only one of the general and special amounts: each stays enabled
// only while the other is zero. Entries without a holder and states where TodasLasEntradas() is
// false are left alone.
void CDlgRentasExtranjero::AplicarExclusion() {
  if (!TodasLasEntradas()) return;
  for (int e = 0; e < Forma().entradas; ++e) {
    if (TitularDeEntrada(e) == 0) continue;
    HabilitarControl(IdControl(kGeneral, e), Importe(e, kEspecial) == 0.0);
    HabilitarControl(IdControl(kEspecial, e), Importe(e, kGeneral) == 0.0);
  }
}

int CDlgRentasExtranjero::AlCambiarTexto(int id) {
  const int fila = FilaDeControl(id);
  const int e = EntradaDeControl(id);
  if ((fila == kGeneral || fila == kEspecial) && TodasLasEntradas() && TitularDeEntrada(e) != 0 &&
      !marco::EsCadenaEnBlanco(TextoControl(id))) {
    // Typing anything non-blank disables the other part at once, before the field is left.
    HabilitarControl(IdControl(fila == kGeneral ? kEspecial : kGeneral, e), false);
  }
  // The result is always 0, whatever was typed.
  return 0;
}

int CDlgRentasExtranjero::AlSalirDeCampo(int id) {
  const int resultado = CDlgImportesTitulares::AlSalirDeCampo(id);
  if (resultado == 0) return resultado;
  const int fila = FilaDeControl(id);
  const int e = EntradaDeControl(id);
  if ((fila == kGeneral || fila == kEspecial) && TodasLasEntradas() && TitularDeEntrada(e) != 0 &&
      marco::EsCadenaEnBlanco(TextoControl(id))) {
    // Blanking one part on leaving re-enables the other, undoing the lock set while typing.
    HabilitarControl(IdControl(fila == kGeneral ? kEspecial : kGeneral, e), true);
  }
  return resultado;
}

// ---- the launch ----

void RegistrarDlgImportesConjuntos() {
  // Each window is registered with the block size of the same shape its dialog passes to the base
  // class, so the two must change together.
  RegistrarRejilla<CDlgDeduccionDobleImposicion>(kVentanaDobleImposicion, kFormaDoble.TamanoBloque());
  RegistrarRejilla<CDlgDevolucionesAcordadas>(kVentanaDevoluciones, kFormaDevoluciones.TamanoBloque());
  RegistrarRejilla<CDlgCeutaMelilla>(kVentanaCeutaMelilla, kFormaCeuta.TamanoBloque());
  RegistrarRejilla<CDlgRentasExtranjero>(kVentanaRentasExtranjero, kFormaExtranjero.TamanoBloque());
}

}  // namespace dialogos
