/*
 * Per-holder deduction grids built on CDlgImportesTitulares. Each dialog hands its base a block
 * shape, the control ids of its grid and its help and context codes, and builds its template from
 * headers that match those ids line for line. The dialogs with a computed column override
 * Recalcular and fill that column from each entry's other amounts, according to Variante(). The
 * housing-account dialog edits text pieces stored in each entry's resto; the dwelling-investment
 * dialog opens it through a serialised block and takes back only the account amount and resto. The
 * compensation dialog caps its deductions using the declaration's liquidation and checks its
 * amounts against the declaration's ApartadoM entries before accepting.
 */
#include "dialogs/DlgDeduccionesTitulares.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/DatosPersonas.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/Mensajes.h"
#include "framework/Utilidades.h"
#include "framework/Validador.h"
#include "income/RentaReglas.h"
#include "platform/Texto.h"
#include "ximardol/bloques/RegApartadoM.h"
#include "ximardol/bloques/RegDatosFamilia.h"
#include "ximardol/bloques/RegLiquidacion.h"

namespace dialogos {

namespace {

// Flattens the nested lists in order: {{1, 2}, {3, 4}} gives 1, 2, 3, 4. Each inner list used here
// is one line of a grid, matching the header at the same position, with one id per entry; the
// first line is the one headed Titular or Hijo.
std::vector<int> Unir(std::initializer_list<std::initializer_list<int>> filas) {
  std::vector<int> ids;
  for (const auto& fila : filas) ids.insert(ids.end(), fila.begin(), fila.end());
  return ids;
}

// Field numbers count from 1, so field 1 is importes[0], and campo must be at least 1.
double& ImpDeduccionesTitulares(SEntradaTitular& e, int campo) {
  return e.importes[static_cast<std::size_t>(campo - 1)];
}
double ImpDeduccionesTitulares(const SEntradaTitular& e, int campo) {
  return e.importes[static_cast<std::size_t>(campo - 1)];
}

// The same read as in the depreciation row: a NaN or infinite double reads as 0.
double LeerDoble(const unsigned char* p) {
  double v = 0.0;
  std::memcpy(&v, p, sizeof v);
  return std::isfinite(v) ? v : 0.0;
}

// ---- research and development, training ----
const std::vector<int> kIdsGasto = Unir({{1783, 1784}, {1785, 1786}, {1787, 1788}, {1781, 1782}});
constexpr SFormaBloque kFormaGasto{2, 3, 32, 0, false};

// ---- investments ----
const std::vector<int> kIdsProduccion = Unir({{1273, 1284}, {1218, 1221}, {1371, 1372}, {1219, 1222}, {1224, 1310}});
constexpr SFormaBloque kFormaProduccion{2, 4, 40, 0, false};
const std::vector<int> kIdsInversion = Unir({{1273, 1284}, {1218, 1221}, {1224, 1310}});
constexpr SFormaBloque kFormaInversion{2, 2, 24, 0, false};
// Investment rates by variant, 0 to 13; TasaInversion gives no rate for any other variant.
constexpr std::array<double, 14> kTasasInversion = {0.10, 0.05, 0.10, 0.25, 0.15, 0.15, 0.30,
                                                     0.25, 0.30, 0.45, 0.25, 0.075, 0.05, 0.05};

// ---- amounts only ----
const std::vector<int> kIdsSuelo = Unir({{1273, 1284}, {1293, 1294}, {1295, 1296}, {1291, 1292}});
constexpr SFormaBloque kFormaSuelo{2, 3, 32, 0, false};
const std::vector<int> kIdsFundaciones =
    Unir({{1273, 1284, 1295}, {1252, 1253, 1254}, {1434, 1436, 1438}, {1422, 1425, 1427}});
constexpr SFormaBloque kFormaFundaciones{3, 3, 32, 0, false};
const std::vector<int> kIdsEstudios = Unir({{1273, 1284, 1295, 1309, 1319}, {1584, 1585, 1588, 1836, 1838}});
constexpr SFormaBloque kFormaEstudios{5, 1, 16, 0, false};

// ---- the dwelling ----
const std::vector<int> kIdsCuentas = Unir({{1273, 1284, 1295},
                                           {1397, 1401, 1404},
                                           {1577, 1581, 1583},
                                           {1586, 1590, 1608},
                                           {1587, 1591, 1612},
                                           {1589, 1600, 1615},
                                           {1603, 1606, 1616}});
const std::vector<int> kIdsVivienda = Unir({{1273, 1284, 1295},
                                            {1258, 1259, 1260},
                                            {1261, 1262, 1263},
                                            {1264, 1265, 1255},
                                            {1267, 1250, 1256},
                                            {1251, 1252, 1297}});
const std::vector<int> kIdsCompensacion = Unir({{1273, 1284, 1295},
                                                {1278, 1279, 1280},
                                                {1281, 1282, 1283},
                                                {1285, 1286, 1287},
                                                {1293, 1294, 1296},
                                                {1288, 1289, 1290},
                                                {1297, 1298, 1299},
                                                {1291, 1292, 1257}});
constexpr SFormaBloque kFormaCompensacion{3, 8, 72, 0, false};
constexpr int kImporteDeduccionCompensacion = 7;  // the amount at 64: the deduction, outside the grid

constexpr int kContextoFundaciones = 187;
constexpr int kContextoVivienda = 707;
constexpr int kContextoCompensacion = 255;

constexpr std::string_view kTituloCuentas = "CUENTAS VIVIENDA";

// A row of amount edits under a label in the free band of a layout of lines.
void FilaExtra(marco::CPlantillaDialogo& p, int y, std::string_view etiqueta, std::initializer_list<int> ids,
               std::initializer_list<std::string_view> textos) {
  // The label sits at x 6 and the edits start at x 104, one every 64 units, each under its
  // caption; once the captions run out, the remaining edits get none. Each edit takes 14
  // characters.
  p.Estatico(-1, etiqueta, {6, y + 2, 96, 20});
  int x = 104;
  auto texto = textos.begin();
  for (int id : ids) {
    if (texto != textos.end()) p.Estatico(-1, *texto++, {x, y, 60, 9});
    p.Importe(id, {x, y + 10, 60, 12}, 14);
    x += 64;
  }
}

}  // namespace

// ---- the computations ----

std::optional<STasasGasto> TasasGasto(bool formacion, int tipo) {
  // Variants 1 and 2 each have a base rate and an excess rate, which differ between training and
  // research; any other variant has none, which makes Recalcular refuse.
  if (tipo == 1) return formacion ? STasasGasto{0.05, 0.10} : STasasGasto{0.20, 0.40};
  if (tipo == 2) return formacion ? STasasGasto{0.25, 0.30} : STasasGasto{0.40, 0.72};
  return std::nullopt;
}

// x is the year's spending and y the average of the two previous years. Up to the average only the
// base rate applies, and the part above it gets the excess rate. With rates 0.20/0.40, x 1000 and
// y 600: 0.40 × 400 + 0.20 × 600 = 280, which then passes through marco::Redondear.
double DeduccionGasto(STasasGasto tasas, double x, double y) {
  return marco::Redondear(x <= y ? tasas.base * x : tasas.exceso * (x - y) + tasas.base * y);
}

// The producer's investment p at 20% (variant 1) or 40% (variant 2), plus the smaller of a share
// of c and 5% of r. Variant 1 with p 1000, c 200, r 300: 200 + min(10, 15) = 210; variant 2 with
// the same values: 400 + min(50, 15) = 415.
std::optional<double> DeduccionProduccion(int tipo, double p, double c, double r) {
  if (tipo == 1) return marco::Redondear(0.20 * p + std::min(0.05 * c, 0.05 * r));
  if (tipo == 2) return marco::Redondear(0.40 * p + std::min(0.25 * c, 0.05 * r));
  return std::nullopt;
}

// For example, variant 3 gives 0.25, so an investment of 1000 deducts 250.
std::optional<double> TasaInversion(int tipo) {
  if (tipo < 0 || tipo >= static_cast<int>(kTasasInversion.size())) return std::nullopt;
  return kTasasInversion[static_cast<std::size_t>(tipo)];
}

// ---- research and development, training ----

CDlgGastosDeduccion::CDlgGastosDeduccion(int idRecurso, wxWindow* padre, std::int32_t segundoParametro,
                                         bool formacion, std::string_view titulo, std::string_view cabeceraGasto)
    : CDlgImportesTitulares(idRecurso, padre, segundoParametro, kFormaGasto, kIdsGasto, kIdAyudaTitularLineas, 0),
      m_bFormacion(formacion) {
  Plantilla() = PlantillaLineasTitulares(
      titulo, kIdsGasto, {"Titular", cabeceraGasto, "Media gastos 2 a\xF1os anteriores", "Deducci\xF3n"}, {}, false);
}

bool CDlgGastosDeduccion::Recalcular() {
  const std::optional<STasasGasto> tasas = TasasGasto(m_bFormacion, Variante());
  // Without rates for the variant, false is returned before any entry is touched.
  if (!tasas) return false;
  for (int e = 0; e < Forma().entradas; ++e) {
    SEntradaTitular& entrada = Copia()[static_cast<std::size_t>(e)];
    ImpDeduccionesTitulares(entrada, kGastoDeduccion) = DeduccionGasto(
        *tasas, ImpDeduccionesTitulares(entrada, kGastoAnio), ImpDeduccionesTitulares(entrada, kGastoMedia));
  }
  return true;
}

CDlgInvestigacionDesarrollo::CDlgInvestigacionDesarrollo(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgGastosDeduccion(1584, padre, segundoParametro, false, "GASTOS EN INVESTIGACION Y DESARROLLO",
                          "Gastos en I + D") {}

CDlgFormacionProfesional::CDlgFormacionProfesional(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgGastosDeduccion(256, padre, segundoParametro, true, "FORMACI\xD3N PROFESIONAL", "Gastos en el a\xF1o") {}

// ---- investments ----

CDlgInversionProduccion::CDlgInversionProduccion(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(1600, padre, segundoParametro, kFormaProduccion, kIdsProduccion, kIdAyudaTitularLineas,
                            0) {
  Plantilla() = PlantillaLineasTitulares("", kIdsProduccion,
                                         {"Titular", "Inversi\xF3n\ndel Productor", "Inversi\xF3n coproductor\nfinanciero",
                                          "Renta de la\ninversi\xF3n", "Deducci\xF3n"},
                                         {}, false);
}

bool CDlgInversionProduccion::Recalcular() {
  // A call with zeros only tests whether the variant is known, so an unknown one returns false
  // before any entry changes, and the dereference below never meets an empty result.
  if (!DeduccionProduccion(Variante(), 0, 0, 0)) return false;
  for (int e = 0; e < Forma().entradas; ++e) {
    SEntradaTitular& entrada = Copia()[static_cast<std::size_t>(e)];
    ImpDeduccionesTitulares(entrada, kDeduccionProduccion) =
        *DeduccionProduccion(Variante(), ImpDeduccionesTitulares(entrada, kProductor),
                             ImpDeduccionesTitulares(entrada, kCoproductor), ImpDeduccionesTitulares(entrada, kRenta));
  }
  return true;
}

CDlgInversionTitular::CDlgInversionTitular(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(119, padre, segundoParametro, kFormaInversion, kIdsInversion, kIdAyudaTitularLineas, 0) {
  Plantilla() =
      PlantillaLineasTitulares("", kIdsInversion, {"Titular", "Inversi\xF3n", "Deducci\xF3n"}, {}, false);
}

bool CDlgInversionTitular::Recalcular() {
  const std::optional<double> tasa = TasaInversion(Variante());
  if (!tasa) return false;
  for (int e = 0; e < Forma().entradas; ++e) {
    SEntradaTitular& entrada = Copia()[static_cast<std::size_t>(e)];
    ImpDeduccionesTitulares(entrada, kDeduccionInversion) =
        marco::Redondear(ImpDeduccionesTitulares(entrada, kInversion) * *tasa);
  }
  return true;
}

// ---- amounts only ----

CDlgSueloRustico::CDlgSueloRustico(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(1580, padre, segundoParametro, kFormaSuelo, kIdsSuelo, kIdAyudaTitularOtra, 0) {
  Plantilla() = PlantillaLineasTitulares(
      "GASTOS EN \xC1REAS DE SUELO R\xDASTICO PROTEGIDO", kIdsSuelo,
      {"Titular", "Importe del gasto", "N\xFAmero de hect\xE1reas", "Impuesto Bienes Inmuebles"}, {}, false, -1, 0,
      kIdAyudaTitularOtra);
  PonerVaciarAyuda(false);
}

CDlgFundaciones::CDlgFundaciones(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(170, padre, segundoParametro, kFormaFundaciones, kIdsFundaciones, kIdAyudaTitularLineas,
                            kContextoFundaciones) {
  Plantilla() = PlantillaLineasTitulares(
      "FUNDACIONES Y ASOCIACIONES DE UTILIDAD P\xDA" "BLICA", kIdsFundaciones,
      {"Titular", "Ley fundaciones:\nDonaciones en general", "Ley fundaciones:\nProgramas prioritarios",
       "A otras entidades"},
      {}, true);
  PonerVaciarAyuda(false);
}

CDlgEstudiosUniversitarios::CDlgEstudiosUniversitarios(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(211, padre, segundoParametro, kFormaEstudios, kIdsEstudios, kIdAyudaTitularLineas, 0) {
  Plantilla() = PlantillaLineasTitulares("Gastos de estudios universitarios", kIdsEstudios, {"Hijo", "Importe"}, {},
                                         false);
}

// ---- housing accounts ----

CDlgCuentasVivienda::CDlgCuentasVivienda(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(191, padre, segundoParametro, kFormaVivienda, kIdsCuentas, 0, 0) {
  const std::vector<std::string_view> cabeceras = {"Titular", "Importe", "Fecha apertura", "Entidad",
                                                   "Oficina", "D.C.", "N\xFAmero de cuenta"};
  // Built on kFormaVivienda, the dwelling investment's shape, so both dialogs read and write the
  // same block; the date note goes in the band below the lines.
  marco::CPlantillaDialogo p = PlantillaLineasTitulares(kTituloCuentas, kIdsCuentas, cabeceras, {}, false, -1, 14, 0);
  p.Estatico(1278, "Debe estar comprendida entre 02/01/1994 y  31/12/1999", {6, YBandaLineas(3, cabeceras), 300, 10});
  Plantilla() = p;
  // The holders are those of the housing investment; an entry without account data is not dropped.
  PonerQuitarVacias(false);
}

marco::SEnlaceControl CDlgCuentasVivienda::EnlaceFila(int fila, SEntradaTitular& entrada) {
  // The amount line edits importes[4], the slot the dwelling dialog shows under "Cuentas
  // vivienda", in whole units.
  if (fila == kImporteCuenta) return EnlaceImporte(&entrada.importes[4], 0, false);
  struct STrozo {
    std::size_t desp;
    std::size_t ancho;
  };
  // One piece of resto per line, from the date to the account number, in that order; the account
  // code's pieces add up to 4 + 4 + 2 + 10 = 20 bytes from kDespCodigoCuenta. Lines kFechaApertura
  // to kNumeroCuenta must be consecutive for the index below.
  static constexpr STrozo kTrozos[] = {{kDespFechaCuenta, kAnchoFechaCuenta},
                                       {kDespCodigoCuenta, 4},
                                       {kDespCodigoCuenta + 4, 4},
                                       {kDespCodigoCuenta + 8, 2},
                                       {kDespCodigoCuenta + 10, 10}};
  // Any other line gets an empty binding.
  if (fila < kFechaApertura || fila > kNumeroCuenta) return {};
  const STrozo trozo = kTrozos[fila - kFechaApertura];
  unsigned char* destino = entrada.resto.data() + trozo.desp;
  marco::SEnlaceControl enlace;
  enlace.mostrar = [destino, trozo] {
    // NUL bytes are shown as spaces and trailing blanks are dropped, so a piece that was never
    // filled shows empty.
    std::string texto(reinterpret_cast<const char*>(destino), trozo.ancho);
    for (char& c : texto) {
      if (c == '\0') c = ' ';
    }
    return std::string(plataforma::RecortaDerecha(texto));
  };
  enlace.guardar = [destino, trozo](std::string_view texto) {
    const std::string_view t = plataforma::Recorta(texto);
    // Digits only, at most the part's width.
    if (t.size() > trozo.ancho || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return false;
    }
    // An empty text zeroes the piece; otherwise the piece is filled with spaces and the digits are
    // copied to its left, so "12" in the four-byte office piece becomes "12" plus two spaces.
    std::memset(destino, t.empty() ? 0 : ' ', trozo.ancho);
    std::memcpy(destino, t.data(), t.size());
    return true;
  };
  return enlace;
}

void CDlgCuentasVivienda::AlAbrir() {
  // The holder line (0) is read-only for every entry, because the holders come in with the block.
  for (int e = 0; e < Forma().entradas; ++e) HabilitarControl(IdControl(0, e), false);
}

int CDlgCuentasVivienda::AlSalirDeCampo(int id) {
  // The base's check runs first, and a result of 0 is passed back without the account checks.
  const int resultado = CDlgImportesTitulares::AlSalirDeCampo(id);
  // m_bComprobando stops a nested call from checking again while a check below is running.
  if (resultado == 0 || m_bComprobando) return resultado;
  const int fila = FilaDeControl(id);
  const int e = EntradaDeControl(id);
  if (e < 0 || fila < kFechaApertura) return resultado;
  m_bComprobando = true;
  unsigned char* resto = Copia()[static_cast<std::size_t>(e)].resto.data();
  marco::CValidador validador;
  if (fila == kFechaApertura) {
    char fecha[kAnchoFechaCuenta + 1] = {};
    std::memcpy(fecha, resto + kDespFechaCuenta, kAnchoFechaCuenta);
    // The date is copied into a NUL-terminated buffer; it counts as empty when blank or when its
    // first byte is NUL, and an empty date is not validated.
    const bool vacia = plataforma::Recorta(std::string_view(fecha, kAnchoFechaCuenta)).empty() || fecha[0] == '\0';
    // If either validator fails, the whole date is cleared to NUL bytes and the controls are
    // refreshed.
    if (!vacia && (validador.ValidarCampo(5, fecha) == 0 || validador.ValidarCampo(11, fecha) == 0)) {
      std::memset(resto + kDespFechaCuenta, 0, kAnchoFechaCuenta);
      ActualizarDatos(0);
    }
  } else {
    char cuenta[kAnchoCodigoCuenta + 1] = {};
    std::memcpy(cuenta, resto + kDespCodigoCuenta, kAnchoCodigoCuenta);
    for (std::size_t i = 0; i < kAnchoCodigoCuenta; ++i) {
      // NULs become spaces so the 20 characters are checked as one string.
      if (cuenta[i] == '\0') cuenta[i] = ' ';
    }
    if (validador.ValidarCampo(10, cuenta) == 0) {
      // The part just edited is blanked.
      static constexpr std::size_t kDesp[] = {0, 4, 8, 10};
      static constexpr std::size_t kAncho[] = {4, 4, 2, 10};
      // parte counts from the entity line (entity 0, office 1, control digits 2, number 3), and
      // the offsets and widths repeat those of kTrozos.
      const std::size_t parte = static_cast<std::size_t>(fila - kEntidad);
      std::memset(resto + kDespCodigoCuenta + kDesp[parte], ' ', kAncho[parte]);
      ActualizarDatos(0);
    }
  }
  m_bComprobando = false;
  return resultado;
}

// ---- investment in the habitual dwelling ----

CDlgInversionVivienda::CDlgInversionVivienda(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(1575, padre, segundoParametro, kFormaVivienda, kIdsVivienda, kIdAyudaTitularOtra,
                            kContextoVivienda) {
  const std::vector<std::string_view> cabeceras = {
      "Titular", "Financiaci\xF3n ajena:\nen los dos a\xF1os\nsiguientes", "Financiaci\xF3n ajena:\ndespu\xE9s de los\ndos a\xF1os",
      "Sin financiaci\xF3n\najena: inversi\xF3n\ndel ejercicio", "Construcci\xF3n o\nampliaci\xF3n", "Cuentas vivienda"};
  marco::CPlantillaDialogo p = PlantillaLineasTitulares("INVERSI\xD3N EN VIVIENDA HABITUAL", kIdsVivienda, cabeceras, {},
                                                        true, -1, 22, kIdAyudaTitularOtra);
  p.Boton(kIdCuentas, "Cuen&tas vivienda...", {6, YBandaLineas(3, cabeceras), 100, 16});
  Plantilla() = p;
  PonerVaciarAyuda(false);
}

// ExcluirFinanciacion runs after each base update, so it applies to the entries as they now stand.
void CDlgInversionVivienda::ActualizarEntradas() {
  CDlgImportesTitulares::ActualizarEntradas();
  ExcluirFinanciacion();
}

int CDlgInversionVivienda::AlCambiarTexto(int id) {
  const int fila = FilaDeControl(id);
  if (fila >= 0 && fila <= kSinFinanciacion) ExcluirFinanciacion();
  return 0;
}

int CDlgInversionVivienda::AlComando(int id, int codigo) {
  // Every other command goes to the base.
  if (id != kIdCuentas) return CDlgImportesTitulares::AlComando(id, codigo);
  AbrirCuentas();
  return 1;
}

bool CDlgInversionVivienda::AbrirCuentas() {
  // The edits are pulled into Copia() before it is serialised into a zeroed block of the shared
  // shape.
  marco::ActualizarDatosHijos(*this, 1);
  std::vector<unsigned char> bloque(kFormaVivienda.TamanoBloque(), 0);
  EscribirEntradas(Copia(), kFormaVivienda, bloque);
  // The sub-dialog gets second parameter 3, the same title, repetition and subject code, holder
  // type 1, and a flag set when the spouse or the first child is present.
  CDlgCuentasVivienda cuentas(Padre(), 3);
  cuentas.Recibir(bloque);
  cuentas.PrepararDialogo(kTituloCuentas, Repeticion(), CodigoSujeto(), Entorno().conyuge || Entorno().hijo1);
  cuentas.PonerTipoTitular(1);
  // A cancel returns false and leaves Copia() as it was.
  if (cuentas.DoModal() != marco::kDialogoAceptado) return false;
  cuentas.Devolver(bloque);
  const EntradasTitulares vueltas = LeerEntradas(bloque, kFormaVivienda);
  // Only what the accounts dialog edits comes back: the amount deposited, the date and the account.
  for (int e = 0; e < kFormaVivienda.entradas; ++e) {
    SEntradaTitular& entrada = Copia()[static_cast<std::size_t>(e)];
    entrada.importes[4] = vueltas[static_cast<std::size_t>(e)].importes[4];
    entrada.resto = vueltas[static_cast<std::size_t>(e)].resto;
  }
  // The controls are refreshed with the returned account amounts.
  ActualizarDatos(0);
  return true;
}

// ---- compensation of the buyers of a dwelling ----

CDlgCompensacionVivienda::CDlgCompensacionVivienda(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(1578, padre, segundoParametro, kFormaCompensacion, kIdsCompensacion, kIdAyudaTitularOtra,
                            kContextoCompensacion) {
  const std::vector<std::string_view> cabeceras = {
      "Titular", "Intereses\nsatisfechos en 1999", "Inversi\xF3n en\nvivienda en 1999", "Valor catastral\nrevisado",
      "N\xBA" " de d\xED" "as de\npropiedad", "Valor catastral\nno revisado", "N\xBA" " de d\xED" "as de\npropiedad",
      "Impuesto sobre\nbienes inmuebles"};
  marco::CPlantillaDialogo p = PlantillaLineasTitulares("COMPENSACI\xD3N ADQUIRIENTES VIVIENDA HABITUAL",
                                                        kIdsCompensacion, cabeceras, {}, true, -1, 26,
                                                        kIdAyudaTitularOtra);
  // The three deduction edits sit in the band under the grid; by their captions, entry 0 is the
  // joint one, then the declarant and the spouse.
  FilaExtra(p, YBandaLineas(3, cabeceras), "Deducci\xF3n por la adquisici\xF3n\nde la vivienda en 1999",
            {kIdsDeduccion[0], kIdsDeduccion[1], kIdsDeduccion[2]}, {"Conjunta", "Declarante", "C\xF3nyuge"});
  Plantilla() = p;
}

void CDlgCompensacionVivienda::AlAbrir() {
  for (int e = 0; e < 3; ++e) {
    // Each edit is bound to importes[7] of entry e and left disabled: its value is set by Topes,
    // not typed.
    Enlazar(kIdsDeduccion[e],
            EnlaceImporte(&Copia()[static_cast<std::size_t>(e)].importes[kImporteDeduccionCompensacion], 0, false));
    HabilitarControl(kIdsDeduccion[e], false);
  }
  // The caps are applied before the first display, and the revised and unrevised pairs are then
  // enabled unless the dialog is locked.
  Topes();
  ActualizarDatos(0);
  if (!Bloqueado()) Habilitar();
}

void CDlgCompensacionVivienda::ActualizarEntradas() {
  CDlgImportesTitulares::ActualizarEntradas();
  // After an update the pairs are re-enabled only when TodasLasEntradas() holds.
  if (!Bloqueado() && TodasLasEntradas()) Habilitar();
}

void CDlgCompensacionVivienda::Topes() {
  const auto tope = [this](int slot) {
    namespace L = ximardol::Liquidacion;
    // Each slot's cap is the sum of two doubles of the liquidation record, read at their offsets
    // plus eight bytes per slot.
    const unsigned char* l = m_liquidacion.octetos + sizeof(double) * static_cast<std::size_t>(slot);
    return LeerDoble(l + Desp(L::DeduccionImportes3M3)) + LeerDoble(l + Desp(L::DeduccionImportes12M3));
  };
  // A deduction that is not allowed becomes 0; one that is 0 or over the cap takes the cap; any
  // other is kept. With a cap of 500: 0 gives 500, 700 gives 500, and 300 stays 300.
  const auto acotar = [](double& deduccion, double maximo, bool cabe) {
    if (!cabe) {
      deduccion = 0.0;
    } else if (deduccion == 0.0 || deduccion > maximo) {
      deduccion = maximo;
    }
  };
  // Entries 0 and 1 are allowed for a joint unit (type 1) or with the children indicator; entry 2
  // only for a joint unit.
  const bool conjunta = m_nTipoUnidad == 1 || m_bHijos;
  acotar(Copia()[0].importes[kImporteDeduccionCompensacion], tope(0), conjunta);
  acotar(Copia()[1].importes[kImporteDeduccionCompensacion], tope(1), conjunta);
  acotar(Copia()[2].importes[kImporteDeduccionCompensacion], tope(2), m_nTipoUnidad == 1);
}

bool CDlgCompensacionVivienda::Recalcular() {
  // The caps are reapplied on every recalculation.
  Topes();
  for (int e = 0; e < 3; ++e) {
    SEntradaTitular& entrada = Copia()[static_cast<std::size_t>(e)];
    for (const auto& [importe, dias] : {std::pair{kRevisado, kDiasRevisado}, std::pair{kNoRevisado, kDiasNoRevisado}}) {
      // A value with no days is taken as owned all year, 365 days.
      if (ImpDeduccionesTitulares(entrada, importe) != 0.0 && ImpDeduccionesTitulares(entrada, dias) == 0.0)
        ImpDeduccionesTitulares(entrada, dias) = 365.0;
      // More than 365 days is passed to validator 104 together with the address of the days
      // amount.
      if (ImpDeduccionesTitulares(entrada, dias) > 365.0) {
        marco::CValidador validador;
        validador.ValidarCampo(104, &ImpDeduccionesTitulares(entrada, dias));
      }
    }
  }
  if (!Bloqueado() && TodasLasEntradas()) Habilitar();
  // Always true: nothing here refuses a variant.
  return true;
}

void CDlgCompensacionVivienda::Habilitar() {
  for (int e = 0; e < 3; ++e) {
    const SEntradaTitular& entrada = Copia()[static_cast<std::size_t>(e)];
    // Entries without a holder keep their enable state.
    if (entrada.titular == 0) continue;
    const bool primera =
        ImpDeduccionesTitulares(entrada, kRevisado) != 0.0 || ImpDeduccionesTitulares(entrada, kDiasRevisado) != 0.0;
    const bool segunda = ImpDeduccionesTitulares(entrada, kNoRevisado) != 0.0 ||
                         ImpDeduccionesTitulares(entrada, kDiasNoRevisado) != 0.0;
    // Revised and unrevised values exclude each other: once one pair holds data the other pair is
    // disabled, and when both are empty both stay enabled. For example, revised 0/0 with unrevised
    // 1000 disables the revised pair.
    HabilitarControl(IdControl(kRevisado, e), primera || !segunda);
    HabilitarControl(IdControl(kDiasRevisado, e), primera || !segunda);
    HabilitarControl(IdControl(kNoRevisado, e), !primera);
    HabilitarControl(IdControl(kDiasNoRevisado, e), !primera);
  }
}

int CDlgCompensacionVivienda::ComprobarEntradas() {
  std::array<double, 4> s{};  // by holder code 1, 2, 3
  namespace M = ximardol::ApartadoM;
  // Sums the three amounts of each ApartadoM entry by its holder code; codes outside 1 to 3 are
  // skipped, and index 0 stays 0.
  for (std::size_t f = 0; f < M::Entradas3.cuantas; ++f) {
    const std::uint8_t titular = ximardol::Lee(&m_apartadoM, M::CodigoEntrada3, f);
    if (titular >= 1 && titular <= 3) {
      const unsigned char* m = m_apartadoM.octetos;
      s[titular] += LeerDoble(m + Desp(M::Importe1Entrada3, f)) + LeerDoble(m + Desp(M::Importe2Entrada3, f)) +
                    LeerDoble(m + Desp(M::Importe3Entrada3, f));
    }
  }
  std::array<double, 4> t{};
  // Likewise sums the interest paid and the year's investment of each grid entry by its holder
  // code.
  for (int e = 0; e < 3; ++e) {
    const SEntradaTitular& entrada = Copia()[static_cast<std::size_t>(e)];
    if (entrada.titular >= 1 && entrada.titular <= 3) {
      t[entrada.titular] +=
          ImpDeduccionesTitulares(entrada, kIntereses) + ImpDeduccionesTitulares(entrada, kInversionAnio);
    }
  }
  // Code 1 amounts are split half to each side: on each side, the grid total (its own code plus
  // half of code 1) may not exceed the ApartadoM total counted the same way. With s[1] 1000 and
  // the rest 0, t[1] 1000 gives 500 ≤ 500 on both sides and passes; t[1] 1200 gives 600 > 500, so
  // the message shows and 0 is returned.
  if (t[3] + t[1] / 2 <= s[1] / 2 + s[3] && t[1] / 2 + t[2] <= s[1] / 2 + s[2]) return 1;
  marco::CDlgMensaje().MostrarMensaje("100V146", marco::IconoMano);
  return 0;
}

// ---- the launch ----

namespace {

// Hands the dialog the declaration's liquidation and ApartadoM records, the unit type and the
// children indicator, which Topes, Habilitar and ComprobarEntradas read.
void AbrirCompensacionDatos(CDlgCompensacionVivienda& dlg, const DatosRenta& datos) {
  dlg.m_liquidacion = datos.Liquidacion;
  dlg.m_apartadoM = datos.ApartadoM;
  dlg.m_nTipoUnidad = renta::TipoUnidadFamiliar(datos.DatosFamilia);
  dlg.m_bHijos = ximardol::Lee(&datos.DatosFamilia, ximardol::DatosFamilia::IndicadorHijos) == 1;
}

}  // namespace

void RegistrarDlgDeducciones() {
  // Each grid is registered with its shape's block size; the accounts and dwelling dialogs share
  // kFormaVivienda's size.
  RegistrarRejilla<CDlgInvestigacionDesarrollo>(kVentanaInvestigacion, kFormaGasto.TamanoBloque());
  RegistrarRejilla<CDlgFormacionProfesional>(kVentanaFormacion, kFormaGasto.TamanoBloque());
  RegistrarRejilla<CDlgInversionProduccion>(kVentanaInversionProduccion, kFormaProduccion.TamanoBloque());
  RegistrarRejilla<CDlgInversionTitular>(kVentanaInversionTitular, kFormaInversion.TamanoBloque());
  RegistrarRejilla<CDlgSueloRustico>(kVentanaSueloRustico, kFormaSuelo.TamanoBloque());
  RegistrarRejilla<CDlgFundaciones>(kVentanaFundaciones, kFormaFundaciones.TamanoBloque());
  RegistrarRejilla<CDlgEstudiosUniversitarios>(kVentanaEstudios, kFormaEstudios.TamanoBloque());
  RegistrarRejilla<CDlgCuentasVivienda>(kVentanaCuentasVivienda, kFormaVivienda.TamanoBloque());
  RegistrarRejilla<CDlgInversionVivienda>(kVentanaInversionVivienda, kFormaVivienda.TamanoBloque());
  marco::RegistrarDialogoDetalle(kVentanaCompensacionVivienda, kFormaCompensacion.TamanoBloque(),
                                 [](marco::SPeticionDetalle& p) {
                                   // It caps and checks with the declaration's liquidation and housing rows:
                                   // without the declaration, nothing opens.
                                   const DatosRenta* datos = DatosRentaAbierta();
                                   if (datos == nullptr) return marco::kDialogoCancelado;
                                   CDlgCompensacionVivienda dlg(p.padre, p.segundoParametro);
                                   // A block that Recibir rejects cancels the request before the
                                   // declaration data is loaded.
                                   if (!dlg.Recibir(p.bloque)) return marco::kDialogoCancelado;
                                   AbrirCompensacionDatos(dlg, *datos);
                                   marco::PrepararDialogoDetalle(dlg, p);
                                   // The variant comes from the request's first parameter.
                                   dlg.PonerVariante(p.primerParametro);
                                   const int resultado = dlg.DoModal();
                                   // The caller's block is rewritten only on accept.
                                   if (resultado == marco::kDialogoAceptado) dlg.Devolver(p.bloque);
                                   return resultado;
                                 });
}

}  // namespace dialogos
