/*
 * Builds the holder-entry detail dialogs and registers them. The first six classes are built on
 * CDlgImportesTitulares. Each is set up by an SFormaBloque shape, whose first member is the entry
 * count, and by an id list joined field by field, one id per entry. CDlgImporteEstudios instead
 * edits a single double in a raw byte block. RegistrarDlgDetallesTitular links each window to its
 * block size. Conservation and study expenses use their own launchers, which fill the dialog
 * before DoModal and copy the block back only when the dialog is accepted.
 */
#include "dialogs/DlgDetallesTitular.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/CamposDetalle.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/Mensajes.h"
#include "framework/Utilidades.h"
#include "income/RentaDoc.h"

namespace dialogos {

namespace {

// Concatenates the rows in order, so {{1314, 1288}, {1282, 1293}} gives 1314, 1288, 1282, 1293;
// each inner row is one field and holds one id per entry.
std::vector<int> UnirDetallesTitular(std::initializer_list<std::initializer_list<int>> filas) {
  std::vector<int> ids;
  for (const auto& fila : filas) ids.insert(ids.end(), fila.begin(), fila.end());
  return ids;
}

// Two entries: the holder row, then three amount rows, matching the four column headers in the
// constructor.
const std::vector<int> kIdsModalidad = UnirDetallesTitular({{1783, 1784}, {1785, 1786}, {1787, 1788}, {1781, 1782}});
constexpr SFormaBloque kFormaModalidad{2, 3, 32, 0, false};
// Three entries, each with a holder and three amounts.
const std::vector<int> kIdsObras =
    UnirDetallesTitular({{1238, 1239, 1240}, {1242, 1243, 1244}, {1241, 1245, 1246}, {1247, 1248, 1249}});
// The entries take the first 96 bytes; the other 96 are kept as they are.
constexpr SFormaBloque kFormaObras{3, 3, 32, 192, false};
// One entry; the holder row, then the amount row.
const std::vector<int> kIdsUno = UnirDetallesTitular({{1273}, {1199}});
constexpr SFormaBloque kFormaUno{1, 1, 16, 0, false};
// Entry 0 uses 1314 and 1282, entry 1 uses 1288 and 1293.
const std::vector<int> kIdsDos = UnirDetallesTitular({{1314, 1288}, {1282, 1293}});
constexpr SFormaBloque kFormaDos{2, 1, 16, 0, false};
const std::vector<int> kIdsTres = UnirDetallesTitular({{1314, 1288, 1300}, {1282, 1293, 1307}});
constexpr SFormaBloque kFormaTres{3, 1, 16, 0, false};
const std::vector<int> kIdsCuatro = UnirDetallesTitular({{1314, 1288, 1300, 1301}, {1282, 1293, 1307, 1302}});
// Four entries of 16 bytes fill 64 of the 72 bytes.
constexpr SFormaBloque kFormaCuatro{4, 1, 16, 72, false};
// Two entries, then the joint amount at byte 32.
constexpr SFormaBloque kFormaTransparencia2{2, 1, 16, 40, false};

constexpr int kContextoGeneral = 1;
constexpr int kContextoObras = 907;
constexpr int kContextoCantidades = 225;

// The box parameters of the conservation of the cultural heritage: owners born before 1968 or before 1964, and the
// amounts paid.
constexpr int kVarianteAntes1968 = 7;
constexpr int kVarianteAntes1964 = 8;
constexpr int kVarianteSatisfechas = 9;
// The box parameter of international fiscal transparency that shows income obtained in the Canary Islands.
constexpr int kVarianteCanarias = 20;

// Reads four ASCII digits starting at desp, so the bytes "1960" give 1960. Any non-digit, such as
// a blank, makes the whole year 0.
int AnioFamilia(const RegDatosFamilia& familia, std::size_t desp) {
  int anio = 0;
  for (std::size_t i = desp; i < desp + 4; ++i) {
    const unsigned char c = familia.octetos[i];
    if (c < '0' || c > '9') return 0;
    anio = anio * 10 + (c - '0');
  }
  return anio;
}

}  // namespace

// Takes 45% of fixed assets plus 30% of intangibles and rounds the sum: 1000 and 200 give 450 + 60
// = 510.
double DeduccionModalidadID(double activosFijos, double intangibles) {
  return marco::Redondear(activosFijos * 0.45 + intangibles * 0.30);
}

// ---- research and development ----

CDlgModalidadID::CDlgModalidadID(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(1549, padre, segundoParametro, kFormaModalidad, kIdsModalidad, kIdAyudaTitularLineas,
                            kContextoGeneral) {
  // The header order matches the rows of kIdsModalidad: holder, intangibles, fixed assets,
  // deduction.
  Plantilla() = PlantillaLineasTitulares("MODALIDAD I+D. DEDUCCIONES DE 1999", kIdsModalidad,
                                         {"Titular", "Gastos en\nintangibles", "Activos fijos", "Deducci\xF3n"}, {},
                                         true);
}

// Recalcular returns at once while m_bAbriendo is set, so the base class opening cannot lock the
// first deduction.
int CDlgModalidadID::OnInitDialog() {
  // The focus set on the open entries while the dialog opens is no field left by the user.
  m_bAbriendo = true;
  const int resultado = CDlgImportesTitulares::OnInitDialog();
  m_bAbriendo = false;
  return resultado;
}

// The base refresh may enable the controls again, so the locks are applied again after it.
void CDlgModalidadID::ActualizarEntradas() {
  CDlgImportesTitulares::ActualizarEntradas();
  // The second entry's deduction is never typed; the first one's until a field is left.
  HabilitarControl(IdControl(kDeduccion, 1), false);
  if (m_bDeduccionCerrada) HabilitarControl(IdControl(kDeduccion, 0), false);
}

// The first call after opening locks both deduction fields for the rest of the dialog's life. Only
// variant 1 then recomputes the deductions and returns true. importes is indexed by field minus
// one, because field 0 is the holder.
bool CDlgModalidadID::Recalcular() {
  if (m_bAbriendo) return false;
  m_bDeduccionCerrada = true;
  HabilitarControl(IdControl(kDeduccion, 0), false);
  HabilitarControl(IdControl(kDeduccion, 1), false);
  if (Variante() != 1) return false;
  // Copia() is taken by reference, so each entry's deduction is written in place; an entry with
  // holder 0 gets 0.
  for (SEntradaTitular& entrada : Copia()) {
    entrada.importes[kDeduccion - 1] =
        entrada.titular == 0 ? 0.0 : DeduccionModalidadID(entrada.importes[kActivosFijos - 1],
                                                          entrada.importes[kIntangibles - 1]);
  }
  return true;
}

// ---- adaptation works of the dwelling of disabled persons ----

CDlgObrasMinusvalidos::CDlgObrasMinusvalidos(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(1574, padre, segundoParametro, kFormaObras, kIdsObras, kIdAyudaTitularOtra,
                            kContextoObras) {
  // Three entries, each with a holder and three amounts: two with outside financing and one
  // without.
  Plantilla() = PlantillaLineasTitulares(
      "OBRAS DE ADECUACI\xD3N DE LA VIVIENDA HABITUAL DE MINUSV\xC1LIDOS", kIdsObras,
      {"Titular", "Con financiaci\xF3n\najena: en los dos\na\xF1os siguientes",
       "Con financiaci\xF3n\najena: despu\xE9s de\nlos dos a\xF1os", "Sin financiaci\xF3n\najena: inversi\xF3n\ndel ejercicio"},
      {}, true, -1, 0, kIdAyudaTitularOtra);
  PonerVaciarAyuda(false);
}

// ExcluirFinanciacion runs after every refresh, after any text change in an amount row (rows above
// 0), and after every value change.
void CDlgObrasMinusvalidos::ActualizarEntradas() {
  CDlgImportesTitulares::ActualizarEntradas();
  ExcluirFinanciacion();
}

int CDlgObrasMinusvalidos::AlCambiarTexto(int id) {
  if (FilaDeControl(id) > 0) ExcluirFinanciacion();
  return 0;
}

int CDlgObrasMinusvalidos::AlCambiarValor(int id) {
  const int resultado = CDlgImportesTitulares::AlCambiarValor(id);
  ExcluirFinanciacion();
  return resultado;
}

// ---- one to four holders with one amount ----

CDlgImportesTitular::CDlgImportesTitular(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(142, padre, segundoParametro, kFormaUno, kIdsUno, kIdAyudaTitularLineas,
                            kContextoGeneral) {
  // A single entry with a holder and one amount.
  Plantilla() = PlantillaLineasTitulares("Dialog", kIdsUno, {"Titular", "Importe"}, {}, true);
  PonerVaciarAyuda(false);
}

CDlgTransparenciaFiscal::CDlgTransparenciaFiscal(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(166, padre, segundoParametro, kFormaDos, kIdsDos, kIdAyudaTitularLineas,
                            kContextoGeneral) {
  Plantilla() = PlantillaLineasTitulares("TRANSPARENCIA FISCAL INTERNACIONAL", kIdsDos, {"Titular", "Importe"}, {},
                                         true, kIdCabeceraImporte);
  PonerVaciarAyuda(false);
}

// Variant 20 relabels the amount header for Canary Islands income; any other nonzero variant shows
// it as a deduction amount; variant 0 keeps the template header.
void CDlgTransparenciaFiscal::AlAbrir() {
  if (Variante() == kVarianteCanarias) {
    PonerTextoControl(kIdCabeceraImporte, "Rendimientos\nen Canarias");
  } else if (Variante() != 0) {
    PonerTextoControl(kIdCabeceraImporte, "Importe\nDeducci\xF3n");
  }
}

CDlgConservacionPatrimonio::CDlgConservacionPatrimonio(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(165, padre, segundoParametro, kFormaTres, kIdsTres, kIdAyudaTitularLineas,
                            kContextoGeneral) {
  Plantilla() = PlantillaLineasTitulares("CONSER. DEL PATR. CULTURAL VALENCIANO POR SUS TITULARES", kIdsTres,
                                         {"Titular", "Importe"}, {}, true, kIdCabeceraImporte);
}

void CDlgConservacionPatrimonio::AlAbrir() {
  if (Variante() == kVarianteSatisfechas) PonerTextoControl(kIdCabeceraImporte, "Cantidades\nSatisfechas");
}

// Only variants 7 and 8 are checked; any other variant is accepted with 1. Holder code 1 matches
// both the declarant and the spouse, 2 only the declarant, and 3 only the spouse. Example with
// limit 1968, declarant 1970 and spouse 1960: an entry with holder 3 shows 100R151, focuses that
// entry's holder control and returns 0. The first matching entry stops the check.
int CDlgConservacionPatrimonio::ComprobarEntradas() {
  int limite = 0;
  std::string_view codigo;
  if (Variante() == kVarianteAntes1968) {
    limite = 1968;
    codigo = "100R151";
  } else if (Variante() == kVarianteAntes1964) {
    limite = 1964;
    codigo = "100R153";
  } else {
    return 1;
  }
  // A year not given (0) is not a year before the limit.
  const bool declarante = m_nAnioDeclarante > 0 && m_nAnioDeclarante < limite;
  const bool conyuge = m_nAnioConyuge > 0 && m_nAnioConyuge < limite;
  for (int e = 0; e < Forma().entradas; ++e) {
    const std::uint8_t t = TitularDeEntrada(e);
    if ((declarante && (t == 1 || t == 2)) || (conyuge && (t == 1 || t == 3))) {
      marco::CDlgMensaje().MostrarMensaje(codigo, marco::IconoMano);
      PonerFoco(IdControl(0, e));
      return 0;
    }
  }
  return 1;
}

// Four entries, each with a holder and one amount.
CDlgCantidadesTitular::CDlgCantidadesTitular(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(1586, padre, segundoParametro, kFormaCuatro, kIdsCuatro, kIdAyudaTitularLineas,
                            kContextoCantidades) {
  Plantilla() = PlantillaLineasTitulares("Dialog", kIdsCuatro, {"Titular", "Cantidad"}, {}, true);
}

// ---- international fiscal transparency with the joint amount ----

CDlgTransparenciaFiscal2::CDlgTransparenciaFiscal2(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(1595, padre, segundoParametro, kFormaTransparencia2, kIdsDos, kIdAyudaTitularLineas, 0) {
  // Two entries without the extra flag, with the joint amount line added below the entry rows.
  const std::vector<std::string_view> cabeceras = {"Titular", "Declaraciones\nindividuales:\nImporte"};
  marco::CPlantillaDialogo p = PlantillaLineasTitulares("TRANSPARENCIA FISCAL INTERNACIONAL", kIdsDos, cabeceras, {},
                                                        false, -1, 18);
  // The label sits 2 units below the top of the band, so it lines up with the 12-high amount field
  // beside it.
  p.Estatico(-1, "Declaraci\xF3n conjunta: Importe", {6, YBandaLineas(2, cabeceras) + 2, 100, 10});
  p.Importe(kIdConjunta, {110, YBandaLineas(2, cabeceras), 64, 12}, 14);
  Plantilla() = p;
  PonerVaciarAyuda(false);
}

// Subject code 0 is treated like the family unit.
bool CDlgTransparenciaFiscal2::VistaFamiliar() const {
  return SujetoActual() == marco::kSujetoUnidadFamiliar || SujetoActual() == 0;
}

// Stores the amounts now shown for both entries, so AlSalirDeCampo changes the joint amount only
// when an individual amount has really changed.
void CDlgTransparenciaFiscal2::AlAbrir() {
  // Only the family unit has a joint amount.
  if (!VistaFamiliar()) PonerDobleResto(0, 0.0);
  Enlazar(kIdConjunta, EnlaceResto(0, false));
  HabilitarControl(kIdConjunta, VistaFamiliar() && !Bloqueado());
  for (int e = 0; e < 2; ++e) m_vistos[static_cast<std::size_t>(e)] = Importe(e, 1);
  m_conjuntaVista = Conjunta();
  ActualizarDatos(0);
}

// A 0 from the base class rejects leaving the field and is returned before anything else. In the
// amount row, a changed amount in the family view sets the joint amount to the sum of both,
// overwriting any typed value: 100 and 250 give 350. In the holder row, the joint amount is
// cleared when both amounts are 0.
int CDlgTransparenciaFiscal2::AlSalirDeCampo(int id) {
  const int resultado = CDlgImportesTitulares::AlSalirDeCampo(id);
  if (resultado == 0) return resultado;
  const int fila = FilaDeControl(id);
  const int e = EntradaDeControl(id);
  if (fila == 1) {
    if (Importe(e, 1) != m_vistos[static_cast<std::size_t>(e)] && VistaFamiliar()) {
      m_vistos[static_cast<std::size_t>(e)] = Importe(e, 1);
      PonerDobleResto(0, Importe(0, 1) + Importe(1, 1));
      m_conjuntaVista = Conjunta();
      ActualizarDatos(0);
    } else {
      m_conjuntaVista = Conjunta();
    }
  } else if (fila == 0) {
    if (Importe(0, 1) + Importe(1, 1) == 0.0) PonerDobleResto(0, 0.0);
    ActualizarDatos(0);
  } else if (id == kIdConjunta) {
    m_conjuntaVista = Conjunta();
  }
  return resultado;
}

// ---- university study expenses ----

CDlgImporteEstudios::CDlgImporteEstudios(wxWindow* padre, std::int32_t segundoParametro)
    : CTemplateDlg(1585, padre, segundoParametro) {
  // A 200 by 62 template holding one amount field and the OK and Cancel buttons.
  marco::CPlantillaDialogo p(200, 62, "Gastos de estudios universitarios");
  LineaCampo(p, kIdImporte, "Importe", 10, 90, 70);
  p.Aceptar({70, 36, 60, 18}).Cancelar({134, 36, 60, 18});
  Plantilla() = p;
}

// The first sizeof(double) bytes of the received block become m_importe; a non-finite or negative
// value is read as 0.
int CDlgImporteEstudios::OnInitDialog() {
  CTemplateDlg::OnInitDialog();
  std::memcpy(&m_importe, m_recibido.data(), sizeof m_importe);
  if (!std::isfinite(m_importe) || m_importe < 0.0) m_importe = 0.0;
  Enlazar(kIdImporte, EnlaceImporteCampo(&m_importe, 10, 0));
  // The launcher's flag: the spouse or the first child is present.
  if (CodigoSujeto() != marco::kSujetoUnidadFamiliar && ColumnaConyuge() == 1) HabilitarEdiciones(0);
  marco::ActualizarDatosHijos(*this, 0);
  return 1;
}

int CDlgImporteEstudios::AlSalirDeCampo(int) { return PermitirSalidaCampo() ? 1 : 0; }

// The write-back uses the same condition as the one that disables editing, so a field that cannot
// be edited never overwrites the block.
void CDlgImporteEstudios::OnOK() {
  marco::ActualizarDatosHijos(*this, 1);
  if (!Bloqueado() && !(CodigoSujeto() != marco::kSujetoUnidadFamiliar && ColumnaConyuge() == 1)) {
    std::memcpy(m_recibido.data(), &m_importe, sizeof m_importe);
  }
  CTemplateDlg::OnOK();
}

// ---- the launch ----

namespace {

// Returns cancelled without showing anything if the block cannot be received. The birth years are
// read only when the active document is a CRentaDoc; family data offsets 4 and 8 hold the
// declarant's and the spouse's years. The variant is taken from the first parameter.
int AbrirConservacion(marco::SPeticionDetalle& p) {
  CDlgConservacionPatrimonio dlg(p.padre, p.segundoParametro);
  if (!dlg.Recibir(p.bloque)) return marco::kDialogoCancelado;
  if (const auto* documento = dynamic_cast<const renta::CRentaDoc*>(marco::DameDocumentoActivo())) {
    dlg.m_nAnioDeclarante = AnioFamilia(documento->Datos().DatosFamilia, 4);
    dlg.m_nAnioConyuge = AnioFamilia(documento->Datos().DatosFamilia, 8);
  }
  marco::PrepararDialogoDetalle(dlg, p);
  dlg.PonerVariante(p.primerParametro);
  const int resultado = dlg.DoModal();
  if (resultado == marco::kDialogoAceptado) dlg.Devolver(p.bloque);
  return resultado;
}

// The block must be exactly kTamanoBloque bytes; any other size cancels without opening the
// dialog.
int AbrirImporteEstudios(marco::SPeticionDetalle& p) {
  if (p.bloque.size() != CDlgImporteEstudios::kTamanoBloque) return marco::kDialogoCancelado;
  CDlgImporteEstudios dlg(p.padre, p.segundoParametro);
  std::memcpy(dlg.m_recibido.data(), p.bloque.data(), dlg.m_recibido.size());
  marco::PrepararDialogoDetalle(dlg, p);
  const int resultado = dlg.DoModal();
  if (resultado == marco::kDialogoAceptado) std::memcpy(p.bloque.data(), dlg.m_recibido.data(), dlg.m_recibido.size());
  return resultado;
}

}  // namespace

// The block sizes come from the same shapes the dialogs use, so a registered size cannot drift
// from a dialog's layout.
void RegistrarDlgDetallesTitular() {
  RegistrarRejilla<CDlgModalidadID>(kVentanaModalidadID, kFormaModalidad.TamanoBloque());
  RegistrarRejilla<CDlgObrasMinusvalidos>(kVentanaObrasMinusvalidos, kFormaObras.TamanoBloque());
  RegistrarRejilla<CDlgImportesTitular>(kVentanaImportesTitular, kFormaUno.TamanoBloque());
  RegistrarRejilla<CDlgTransparenciaFiscal>(kVentanaTransparenciaFiscal, kFormaDos.TamanoBloque());
  marco::RegistrarDialogoDetalle(kVentanaConservacionPatrimonio, kFormaTres.TamanoBloque(), AbrirConservacion);
  RegistrarRejilla<CDlgCantidadesTitular>(kVentanaCantidadesTitular, kFormaCuatro.TamanoBloque());
  RegistrarRejilla<CDlgTransparenciaFiscal2>(kVentanaTransparenciaFiscal2, kFormaTransparencia2.TamanoBloque());
  marco::RegistrarDialogoDetalle(kVentanaImporteEstudios, CDlgImporteEstudios::kTamanoBloque, AbrirImporteEstudios);
}

}  // namespace dialogos
