/*
 * Registers a run-time class for each of the twelve 714 pages, PAT001 to PAT012, and implements
 * the per-page reactions to box edits. A page view gets its controls from CrearControles714 when
 * it is built. Its handlers then read and write the document's DatosPatrimonio, check boxes with
 * the document's validator, redraw the boxes they touch and recalculate the liquidation. Page 1
 * also keeps the document's name text and tax number copy in step with the personal data. Page 10
 * ties the minimum-exempt mark to its detail boxes, and page 11 ties the payment marks to the bank
 * account parts.
 */
#include "wealth/PAT0Paginas.h"

#include <cstring>
#include <string>

#include "framework/Campo.h"
#include "framework/Mensajes.h"
#include "framework/Pista.h"
#include "framework/ReferenciaReglas.h"
#include "framework/Validador.h"
#include "wealth/C714Doc.h"
#include "wealth/C714Reglas.h"
#include "wealth/CamposPatrimonio.h"
#include "wealth/PAT0Reglas.h"

namespace patrimonio {

// Each page's run-time class is made (and so registered) the first time it is asked for.
#define KORVELIX_IMPLEMENTA_PAGINA_714(clase)                                                                  \
  wxClassInfo* clase::ClaseInfo() {                                                                          \
    static wxClassInfo info(wxT(#clase), wxCLASSINFO(C714Vista), nullptr, static_cast<int>(sizeof(clase)),   \
                            +[]() -> wxObject* { return new clase; });                                       \
    return &info;                                                                                            \
  }
// Each expansion gives one page class a ClaseInfo with C714Vista as its base, the class's own size
// and a lambda that builds a new instance.
KORVELIX_IMPLEMENTA_PAGINA_714(PAT001)
KORVELIX_IMPLEMENTA_PAGINA_714(PAT002)
KORVELIX_IMPLEMENTA_PAGINA_714(PAT003)
KORVELIX_IMPLEMENTA_PAGINA_714(PAT004)
KORVELIX_IMPLEMENTA_PAGINA_714(PAT005)
KORVELIX_IMPLEMENTA_PAGINA_714(PAT006)
KORVELIX_IMPLEMENTA_PAGINA_714(PAT007)
KORVELIX_IMPLEMENTA_PAGINA_714(PAT008)
KORVELIX_IMPLEMENTA_PAGINA_714(PAT009)
KORVELIX_IMPLEMENTA_PAGINA_714(PAT010)
KORVELIX_IMPLEMENTA_PAGINA_714(PAT011)
KORVELIX_IMPLEMENTA_PAGINA_714(PAT012)
#undef KORVELIX_IMPLEMENTA_PAGINA_714

namespace {

// Indexed by page number minus one, so entry 0 names page 1; NombrePagina depends on this order.
constexpr std::array<std::string_view, kPaginas714> kNombres{"PAT001", "PAT002", "PAT003", "PAT004",
                                                             "PAT005", "PAT006", "PAT007", "PAT008",
                                                             "PAT009", "PAT010", "PAT011", "PAT012"};

// Check types of the box checks.
constexpr int kValidarNif = 2;
constexpr int kValidarFechaFirma = 6;
constexpr int kValidarCodigoPostal = 8;
constexpr int kValidarCuenta = 10;
constexpr int kValidarAno = 16;
constexpr int kValidarNifEntidad = 22;

// If desde + n would run past the personal block, nothing is cleared at all; the range is not
// clipped.
void ZeroBytes(RegPatDatosPersonales& dp, std::size_t desde, std::size_t n) {
  if (desde + n <= sizeof dp.octetos) std::memset(dp.octetos + desde, 0, n);
}

}  // namespace

// Calling every ClaseInfo here registers all twelve pages at once; the array is filled on the
// first call and the same array is returned afterwards.
const std::array<wxClassInfo*, kPaginas714>& RegistrarPaginas714() {
  static const std::array<wxClassInfo*, kPaginas714> clases{
      PAT001::ClaseInfo(), PAT002::ClaseInfo(), PAT003::ClaseInfo(), PAT004::ClaseInfo(),
      PAT005::ClaseInfo(), PAT006::ClaseInfo(), PAT007::ClaseInfo(), PAT008::ClaseInfo(),
      PAT009::ClaseInfo(), PAT010::ClaseInfo(), PAT011::ClaseInfo(), PAT012::ClaseInfo()};
  return clases;
}

// Pages 2 to 9 get the section controls, pages 1, 10, 11 and 12 their own, and any other number a
// null pointer.
C714VistaPagina::C714VistaPagina(int pagina) : m_nPagina(pagina) { PonerControles(CrearControles714(pagina)); }

std::string_view C714VistaPagina::NombrePagina() const {
  // A number outside 1..kPaginas714 gives an empty name instead of reading past the array.
  return m_nPagina >= 1 && m_nPagina <= kPaginas714 ? kNombres[static_cast<std::size_t>(m_nPagina - 1)]
                                                    : std::string_view{};
}

// ---- pages 2 to 8 ----

int C714VistaSeccion::ComprobarCampo(int numero) {
  DatosPatrimonio* datos = Datos();
  // The liquidation is recalculated only when RecalcularSeccion714 returns true; the box is
  // accepted either way.
  if (datos != nullptr && RecalcularSeccion714(*datos, NumeroPagina714(), numero)) RecalcularLiquidacion();
  return 1;
}

// ---- page 1 ----

void PAT001::Cola() {
  // The personal block is recalculated first, but the liquidation is recalculated even when there
  // is no data.
  if (DatosPatrimonio* datos = Datos()) Calculos714DP(&datos->PatDatosPersonales);
  RecalcularLiquidacion();
}

// Unlike Cola it skips the personal calculations, and it asks the document to refresh its views
// with the values hint.
void PAT001::ColaCodigo() {
  RecalcularLiquidacion();
  if (C714Doc* doc = DameDocumento714()) doc->ActualizarVistas(marco::kPistaValores);
}

// Clearing kAnchoTextoNombre + 1 bytes and copying at most kAnchoTextoNombre keeps the last byte
// NUL even when a long name is cut.
void PAT001::ComponerNombre() {
  C714Doc* doc = DameDocumento714();
  DatosPatrimonio* datos = Datos();
  if (doc == nullptr || datos == nullptr) return;
  const std::string texto = ComponerTextoNombre(datos->PatDatosPersonales);
  char* destino = doc->TextoNombre();
  std::memset(destino, 0, kAnchoTextoNombre + 1);
  std::memcpy(destino, texto.data(), std::min(texto.size(), kAnchoTextoNombre));
}

int PAT001::AplicarDependencias(int numero) {
  DatosPatrimonio* datos = Datos();
  if (datos == nullptr) return 0;
  RegPatDatosPersonales& dp = datos->PatDatosPersonales;
  switch (numero) {
    case 1:
      // Another delegation: its office no longer holds.
      BlanquearAdministracion714(dp);
      RedibujarCampo(3);
      RedibujarCampo(2);
      RedibujarCampo(4);
      Cola();
      return 1;
    case 2:
      RedibujarCampo(4);
      Cola();
      return 1;
    // Number 0 is none of the mark boxes, so AvisoCampo only reapplies what it does for every box.
    case 5:
      ZeroBytes(dp, personales::CodigoPagina1.desplazamiento, personales::CodigoPagina1.ancho);
      if (Controles() != nullptr) Controles()->AvisoCampo(0);
      marco::PonerRecomponerIdentificacion(true);
      Cola();
      return 1;
    // The controls clear the other two marks when one is set, before the identification is
    // recomposed.
    case 30:
    case 31:
    case 32:
      if (Controles() != nullptr) Controles()->AvisoCampo(numero);
      marco::PonerRecomponerIdentificacion(true);
      Cola();
      return 1;
    // These only flag the identification; they return 0 as an unhandled box does.
    case 33:
    case 34:
      marco::PonerRecomponerIdentificacion(true);
      return 0;
    default: return 0;
  }
}

// Returns 1 to accept the box and 0 to reject it; with no document or data every box is accepted.
int PAT001::ComprobarCampo(int numero) {
  C714Doc* doc = DameDocumento714();
  DatosPatrimonio* datos = Datos();
  if (doc == nullptr || datos == nullptr) return 1;
  RegPatDatosPersonales& dp = datos->PatDatosPersonales;
  auto* p = reinterpret_cast<char*>(dp.octetos);
  marco::CValidador& validador = doc->Validador();
  // The date of signing: the day, the month and the year.
  constexpr SCampo dia = CampoDe(ximardol::PatDatosPersonales::DiaFirma);
  constexpr SCampo mes = CampoDe(ximardol::PatDatosPersonales::MesFirma);
  constexpr SCampo anio = CampoDe(ximardol::PatDatosPersonales::AnioFirma);
  switch (numero) {
    case 3:
      BlanquearAdministracion714(dp);
      RedibujarCampo(2);
      RedibujarCampo(4);
      ColaCodigo();
      return 1;
    case 4:
      RedibujarCampo(2);
      ColaCodigo();
      return 1;
    case 5:
      if (Controles() != nullptr) Controles()->AvisoCampo(0);
      marco::PonerRecomponerIdentificacion(true);
      Calculos714DP(&dp);
      ColaCodigo();
      return 1;
    // Only a valid number is copied into the document's copy, with its terminator; an invalid one
    // runs ColaCodigo and is rejected.
    case 6:
      if (validador.ValidarCampo(kValidarNif, p + personales::Nif.desplazamiento) == 1) {
        std::memcpy(doc->NifDeclarante(), p + personales::Nif.desplazamiento, personales::Nif.ancho);
        doc->NifDeclarante()[personales::Nif.ancho] = '\0';
        return 1;
      }
      ColaCodigo();
      return 0;
    case 15:
      CopiarLugarFirma714(dp);
      return 1;
    case 16:
    // A province name that PrefijoProvincia714 recognises writes its postal code into the next box
    // and moves the input there; an unrecognised one leaves the postal code alone. The controls
    // are refreshed in both cases.
    case 28: {
      namespace P = ximardol::PatDatosPersonales;
      const SCampo nombre = numero == 16 ? CampoDe(P::Provincia) : CampoDe(P::ProvinciaRepresentante);
      const SCampo postal = numero == 16 ? CampoDe(P::CodigoPostal) : CampoDe(P::CodigoPostalRepresentante);
      if (const auto prefijo = PrefijoProvincia714(nullptr, LeeTexto(dp, nombre))) {
        EscribeTexto(dp, postal, CodigoPostalDeProvincia714(*prefijo));
        RedibujarCampo(numero + 1);
        IrACampo(marco::CControlesPagina::PosicionDeNumero(numero + 1));
      }
      RefrescarControles();
      return 1;
    }
    case 17:
    case 29:
    case 18: {
      // Box 18 is the representative's tax number, checked as an entity number; 17 and 29 are the
      // two postal codes.
      const int tipo = numero == 18 ? kValidarNifEntidad : kValidarCodigoPostal;
      namespace P = ximardol::PatDatosPersonales;
      const std::size_t desde = numero == 17   ? Desp(P::CodigoPostal)
                                : numero == 29 ? Desp(P::CodigoPostalRepresentante)
                                               : Desp(P::NifRepresentante);
      if (validador.ValidarCampo(tipo, p + desde) == 1) return 1;
      ColaCodigo();
      return 0;
    }
    // Boxes 36 and 37 both check the whole date from the day on, but a failure clears only the
    // box's own part: the day for 36, the month for 37.
    case 36:
      if (validador.ValidarCampo(kValidarFechaFirma, p + dia.desplazamiento) == 1) return 1;
      ZeroBytes(dp, dia.desplazamiento, dia.ancho);
      return 0;
    case 37:
      if (validador.ValidarCampo(kValidarFechaFirma, p + dia.desplazamiento) == 1) return 1;
      ZeroBytes(dp, mes.desplazamiento, mes.ancho);
      return 0;
    case 38:
      // The year must pass both the year check and the full-date check; a failure clears only the
      // year.
      if (validador.ValidarCampo(kValidarAno, p + anio.desplazamiento) == 1 &&
          validador.ValidarCampo(kValidarFechaFirma, p + dia.desplazamiento) == 1) {
        return 1;
      }
      ZeroBytes(dp, anio.desplazamiento, anio.ancho);
      return 0;
    default: return 1;
  }
}

int PAT001::Recalcular(int numero) {
  // Only box 7 rebuilds the name text; 0 is returned for every box.
  if (numero == 7) ComponerNombre();
  return 0;
}

void PAT001::ConfirmarCampoActivo() {
  C714Vista::ConfirmarCampoActivo();
  // The name text is rebuilt after the base class confirms the active box, so it picks up an edit
  // just confirmed.
  ComponerNombre();
}

// ---- page 10 ----

int PAT010::ComprobarCampo(int numero) {
  DatosPatrimonio* datos = Datos();
  if (datos == nullptr) return 1;
  // A rejected value on box 22 is zeroed in the summary, and the box is refused after a warning.
  if (numero == 22 && !CeutaMelillaAdmitido714(datos->PatResumen)) {
    marco::AvisarError(kMensajeCeutaMelilla, marco::IconoMano, kTextoCeutaMelilla);
    EscribeDouble(datos->PatResumen, Desp(ximardol::PatResumen::ValorBonificado), 0.0);
    RefrescarControles();
    return 0;
  }
  if (numero == 11 || numero == 19 || numero == 22) {
    // The summary calculation runs twice, with -1 and then 0, before the liquidation.
    Calculos714LI(&datos->PatResumen, -1);
    Calculos714LI(&datos->PatResumen, 0);
    RecalcularLiquidacion();
  }
  return 1;
}

int PAT010::Recalcular(int numero) {
  DatosPatrimonio* datos = Datos();
  if (datos != nullptr && (numero == 11 || numero == 19)) {
    // Box 11 passes 1 and box 19 passes 2; every box still marks the document modified and returns
    // 1.
    Calculos714LI(&datos->PatResumen, numero == 11 ? 1 : 2);
    RecalcularLiquidacion();
  }
  MarcarDocumentoModificado();
  return 1;
}

void PAT010::RefrescarControles() {
  auto* controles = static_cast<CControlesPAT010*>(DameControles());
  if (controles != nullptr) {
    controles->AplicarMarcaMinimo();
    // The input leaves a detail box that has just become read-only.
    const int activo = NumeroCampoActivo();
    const marco::CCampo* campo = controles->CampoDeNumero(activo);
    // Only boxes 11 and 19 follow the minimum mark, so only they can need the input moved away.
    if ((activo == 11 || activo == 19) && campo != nullptr && campo->SoloLectur != 0) SaltarCampo(1);
  }
  C714Vista::RefrescarControles();
}

// ---- page 11 ----

void PAT011::CuentaSegunMarcas() {
  auto* controles = static_cast<CControlesPAT011*>(DameControles());
  if (controles == nullptr) return;
  controles->AplicarMarcasCuenta();
  // Boxes 26 to 29 get their read-only state first, then 23 to 29 are redrawn so the marks and the
  // account show the new state.
  for (int numero = 23; numero <= 29; ++numero) RedibujarCampo(numero);
}

int PAT011::AplicarDependencias(int numero) {
  DatosPatrimonio* datos = Datos();
  if (datos == nullptr || (numero != 23 && numero != 24)) return 0;
  AplicarMarcasPago714(datos->PatDI, numero);
  CuentaSegunMarcas();
  return 1;
}

int PAT011::CampoBorrado(int numero) {
  DatosPatrimonio* datos = Datos();
  if (datos == nullptr || (numero != 23 && numero != 24)) return 0;
  // Clearing box 23 ends with Marca1 0 and the direct-debit byte 1, so the account is editable.
  // Clearing box 24 ends with Marca1 1 and the direct-debit byte 0, and the account is blanked.
  BorrarMarcaPago714(datos->PatDI, numero);
  CuentaSegunMarcas();
  return 1;
}

int PAT011::ComprobarCampo(int numero) {
  C714Doc* doc = DameDocumento714();
  DatosPatrimonio* datos = Datos();
  if (doc == nullptr || datos == nullptr) return 1;
  RegPatDI& di = datos->PatDI;
  auto* controles = DameControles();
  if (numero == 20) {
    marco::PonerRecomponerIdentificacion(true);
    // If the quota is 100 and the deducted amount 150, the difference is -50: both marks are
    // cleared, the account is blanked and boxes 23 and 24 become read-only.
    const bool negativo = LeeDouble(di, di::Cuota) - LeeDouble(di, di::ImporteDeducido) < 0.0;
    if (negativo) {
      EscribeByte(di, di::Marca1, 0);
      EscribeByte(di, di::Domiciliacion, 0);
      EscribeTexto(di, di::Cuenta, std::string(di::Cuenta.ancho, ' '));
    }
    if (controles != nullptr) {
      controles->PonerSoloLectura(23, negativo);
      controles->PonerSoloLectura(24, negativo);
    }
    CuentaSegunMarcas();
  } else if (numero >= 26 && numero <= 29) {
    // The whole account is checked from its start, but a failure clears only the part typed, at
    // index numero - 26; after box 29 the input stays put.
    if (doc->Validador().ValidarCampo(kValidarCuenta,
                                      reinterpret_cast<char*>(di.octetos + di::Cuenta.desplazamiento)) != 1) {
      // The part just typed is cleared and the input goes on to the part after it: the entity (the account's first
      // four characters), the office, the check digits, the number.
      static constexpr std::array<SCampo, 4> kPartes{
          SCampo{di::Cuenta.desplazamiento, 4}, CampoDe(ximardol::PatDI::CuentaOficina),
          CampoDe(ximardol::PatDI::CuentaDigitosControl), CampoDe(ximardol::PatDI::CuentaNumero)};
      const SCampo parte = kPartes[static_cast<std::size_t>(numero - 26)];
      std::memset(di.octetos + parte.desplazamiento, 0, parte.ancho);
      RedibujarCampo(numero);
      if (numero < 29) IrACampo(marco::CControlesPagina::PosicionDeNumero(numero + 1));
    }
  }
  // Every check ends with a document calculation and a refresh, and it accepts the box.
  doc->Calcular(1);
  RefrescarControles();
  return 1;
}

void PAT011::RefrescarControles() {
  auto* controles = static_cast<CControlesPAT011*>(DameControles());
  DatosPatrimonio* datos = Datos();
  if (controles != nullptr && datos != nullptr) {
    const bool cuota = LeeByte(datos->PatDatosPersonales, personales::CalculoCuota.desplazamiento) != 0;
    // AplicarResultado714 writes the quota, the difference and the result's sign into the data, so
    // a refresh changes data as well as read-only states.
    const bool positivo = AplicarResultado714(*datos);
    controles->PonerSoloLectura(20, !cuota);
    controles->PonerSoloLectura(23, !positivo);
    controles->PonerSoloLectura(24, !positivo);
    controles->AplicarMarcasCuenta();
  }
  C714Vista::RefrescarControles();
}

}  // namespace patrimonio
