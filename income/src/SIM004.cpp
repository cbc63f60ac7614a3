/*
 * Binds the boxes of one return page to the tax data: fixed boxes to amounts in sections G to M,
 * the base and the settlement, header boxes to the page header, and three tables of rows in
 * section J to row sets that filter by the subject shown. CControlesSIM004 gets its data through
 * PonerDatos, then Enlazar builds the row sets, binds the boxes and sets which are read-only;
 * Refrescar repeats that binding after any change. Edits come back through AplicarReglas,
 * CalcularCasilla and ComprobarValor, which update rows or rerun a section M calculation. The
 * SIM004 view passes their result on to recalculate the whole document and mark it modified.
 */
#include "income/SIM004.h"

#include <cstddef>
#include <cstring>

#include "framework/Campo.h"
#include "framework/DocumentoServicios.h"
#include "framework/Validador.h"
#include "income/RentaDoc.h"
#include "income/RentaReglas.h"
#include "ximardol/bloques/RegApartadoG.h"
#include "ximardol/bloques/RegApartadoI.h"
#include "ximardol/bloques/RegApartadoJ.h"
#include "ximardol/bloques/RegApartadoK.h"
#include "ximardol/bloques/RegApartadoL.h"
#include "ximardol/bloques/RegApartadoM.h"
#include "ximardol/bloques/RegBaseImponible.h"
#include "ximardol/bloques/RegLiquidacion.h"

namespace renta {

namespace {

// Byte offsets of each block inside DatosRenta; a box's place is one of these plus the member's
// offset within the block.
constexpr std::uint32_t kGSIM004 = offsetof(DatosRenta, ApartadoG);
constexpr std::uint32_t kI = offsetof(DatosRenta, ApartadoI);
constexpr std::uint32_t kJSIM004 = offsetof(DatosRenta, ApartadoJ);
constexpr std::uint32_t kK = offsetof(DatosRenta, ApartadoK);
constexpr std::uint32_t kL = offsetof(DatosRenta, ApartadoL);
constexpr std::uint32_t kM = offsetof(DatosRenta, ApartadoM);
constexpr std::uint32_t kBISIM004 = offsetof(DatosRenta, BaseImponible);
constexpr std::uint32_t kLQSIM004 = offsetof(DatosRenta, Liquidacion);
// Every amount box binds five doubles' worth of bytes, starting at the member.
constexpr std::uint32_t kMiembroSIM004 = 5 * sizeof(double);

// Place of an amount box: block offset plus member offset, with the fixed width; e.g. kM plus
// Desp(ApartadoM::Limite) for box 52.
constexpr SLugarDatos ImporteSIM004(std::uint32_t bloque, std::uint32_t desp) {
  return {bloque + desp, kMiembroSIM004};
}

// The rows that the deduction boxes of section M open in their detail windows.
constexpr SLugarDatos kEntradasPrimerGrupo{
    EnArea(ximardol::ApartadoM::CodigoPrimerGrupo),
    ximardol::ApartadoM::CodigoPrimerGrupo.cuantos * ximardol::ApartadoM::CodigoPrimerGrupo.paso};
// Like the first group, each area spans its entry count times its step, from where its entries
// start.
constexpr SLugarDatos kEntradasClases{EnArea(ximardol::ApartadoM::EntradasClases),
                                      ximardol::ApartadoM::EntradasClases.cuantas *
                                          ximardol::ApartadoM::EntradasClases.paso};
// Boxes 53, 55, 58 and 60 all open this one area.
constexpr SLugarDatos kEntradasConTope{EnArea(ximardol::ApartadoM::Entradas3),
                                       ximardol::ApartadoM::Entradas3.cuantas * ximardol::ApartadoM::Entradas3.paso};

// Each entry gives a box number, its place, the detail area it opens (empty for none) and, for 55,
// 58 and 60, a further value of 2, 3 or 4. Boxes 7 and 36 share one place, as do 8 and 37, so each
// pair shows the same amount. The unlisted numbers between 10 and 35 are left to the section J
// tables bound in EnlazarCasillas, and 1, 2 and 63 to the header.
constexpr SCasillaDatos kCasillasFijasSIM004[] = {
    {3, ImporteSIM004(kGSIM004, Desp(ximardol::ApartadoG::BaseGeneralAntesMinimo)), {}},
    {4, ImporteSIM004(kGSIM004, Desp(ximardol::ApartadoG::BaseEspecialAntesMinimo)), {}},
    {5, ImporteSIM004(kBISIM004, Desp(ximardol::BaseImponible::MinimoBaseGeneral)), {}},
    {6, ImporteSIM004(kBISIM004, Desp(ximardol::BaseImponible::MinimoBaseEspecial)), {}},
    {7, ImporteSIM004(kBISIM004, Desp(ximardol::BaseImponible::BaseGeneralTrasMinimo)), {}},
    {8, ImporteSIM004(kI, Desp(ximardol::ApartadoI::BaseEspecialTrasMinimo)), {}},
    {9, ImporteSIM004(kI, Desp(ximardol::ApartadoI::BasesTrasMinimo)), {}},
    {16, ImporteSIM004(kBISIM004, Desp(ximardol::BaseImponible::PlanesPensionesPrimeraClase)), {}},
    {17, ImporteSIM004(kJSIM004, Desp(ximardol::ApartadoJ::ExcesoPrimeraClase)), {}},
    {26, ImporteSIM004(kBISIM004, Desp(ximardol::BaseImponible::PlanesPensionesSegundaClase)), {}},
    {35, ImporteSIM004(kBISIM004, Desp(ximardol::BaseImponible::PlanesPensionesTerceraClase)), {}},
    {36, ImporteSIM004(kBISIM004, Desp(ximardol::BaseImponible::BaseGeneralTrasMinimo)), {}},
    {37, ImporteSIM004(kI, Desp(ximardol::ApartadoI::BaseEspecialTrasMinimo)), {}},
    {38, ImporteSIM004(kK, Desp(ximardol::ApartadoK::ReduccionesPlanesPensiones)), {}},
    {39, ImporteSIM004(kLQSIM004, Desp(ximardol::Liquidacion::BaseLiquidableGeneral)), {}},
    {40, ImporteSIM004(kBISIM004, Desp(ximardol::BaseImponible::BaseEspecialLiquidable)), {}},
    {41, ImporteSIM004(kK, Desp(ximardol::ApartadoK::SumaBasesLiquidables)), {}},
    {42, ImporteSIM004(kL, Desp(ximardol::ApartadoL::ExcesoPrimeraReduccion)), {}},
    {43, ImporteSIM004(kL, Desp(ximardol::ApartadoL::PerdidaNetaGrupo2)), {}},
    {44, ImporteSIM004(kL, Desp(ximardol::ApartadoL::BaseLiquidableNegativa)), {}},
    {45, ImporteSIM004(kM, Desp(ximardol::ApartadoM::PrimerGrupo)), kEntradasPrimerGrupo},
    {46, ImporteSIM004(kM, Desp(ximardol::ApartadoM::PrimerGrupoAdmitido)), {}},
    {47, ImporteSIM004(kLQSIM004, Desp(ximardol::Liquidacion::DeduccionGrupo1M)), {}},
    {48, ImporteSIM004(kM, Desp(ximardol::ApartadoM::ClasesABC)), kEntradasClases},
    {49, ImporteSIM004(kM, Desp(ximardol::ApartadoM::ClasesAdmitidas)), {}},
    {50, ImporteSIM004(kLQSIM004, Desp(ximardol::Liquidacion::DeduccionClasesABCM)), {}},
    {51, ImporteSIM004(kM, Desp(ximardol::ApartadoM::SumaGrupoYClases)), {}},
    {52, ImporteSIM004(kM, Desp(ximardol::ApartadoM::Limite)), {}},
    {53, ImporteSIM004(kM, Desp(ximardol::ApartadoM::PrimerosImportes3)), kEntradasConTope},
    {54, ImporteSIM004(kM, Desp(ximardol::ApartadoM::DeduccionPrimeros3)), {}},
    {55, ImporteSIM004(kM, Desp(ximardol::ApartadoM::SegundosImportes3)), kEntradasConTope, 2},
    {56, ImporteSIM004(kM, Desp(ximardol::ApartadoM::DeduccionSegundos3)), {}},
    {57, ImporteSIM004(kLQSIM004, Desp(ximardol::Liquidacion::DeduccionImportes12M3)), {}},
    {58, ImporteSIM004(kM, Desp(ximardol::ApartadoM::TercerosImportes3)), kEntradasConTope, 3},
    {59, ImporteSIM004(kLQSIM004, Desp(ximardol::Liquidacion::DeduccionImportes3M3)), {}},
    {60, ImporteSIM004(kM, Desp(ximardol::ApartadoM::CuartosImportes3)), kEntradasConTope, 4},
    {61, ImporteSIM004(kLQSIM004, Desp(ximardol::Liquidacion::DeduccionImportes4M3)), {}},
    {62, kLugarIdentificacionImpresa, {}},
};

// When box 11 is calculated, the validator is also run on section M.
constexpr int kCasillaReparto = 11;
// Box bound to the header's ejemplar text.
constexpr int kCasillaEjemplarSIM004 = 63;

// The stored place, row size, the fields' offsets and sizes of each table.
struct SDisenoJ {
  // Offset of the table's rows inside ApartadoJ.
  std::size_t desp;
  // Bytes per stored row.
  std::size_t ancho;
  // Offsets within a row of the shown fields, in box order; only the first numeroCampos are used.
  int campos[4];
  // Bytes bound for each field, indexed like campos.
  std::size_t tamanos[4];
  int numeroCampos;
  // Key offset and width handed to CFilasPagina; both are zero for the first two tables.
  std::size_t despClave;
  std::size_t anchoClave;
};
// One design per table, in the order of kTablasJ: the first shows three fields (the holder byte,
// then doubles at 16 and 24), the second four (the holder, then doubles at 32, 40 and 48).
constexpr SDisenoJ kDisenos[3] = {
    {Desp(ximardol::ApartadoJ::FilasPrimeraClase), ximardol::ApartadoJ::FilasPrimeraClase.paso, {0, 16, 24, 0},
     {1, 8, 8, 0}, 3, 0, 0},
    {Desp(ximardol::ApartadoJ::FilasSegundaClase), ximardol::ApartadoJ::FilasSegundaClase.paso, {0, 32, 40, 48},
     {1, 8, 8, 8}, 4, 0, 0},
    // The same row as page 10 of D-100 shows it: the relationship (20 characters at 1), then the tax number at 21.
    {Desp(ximardol::ApartadoJ::CodigoMiembroTerceraClase), ximardol::ApartadoJ::CodigoMiembroTerceraClase.paso,
     {0, 21, 1, 32}, {1, 9, 20, 8}, 4, 21, 9},
};

// Position of a table letter in kTablasJ, or -1 when it is none of its three letters; that
// position indexes kDisenos and m_aFilas.
int IndiceTabla(char tabla) {
  for (int k = 0; k < 3; ++k) {
    if (kTablasJ[k] == tabla) return k;
  }
  return -1;
}

// The subject currently chosen, when it lies from 1 to kNumeroSujetos; any other value falls back
// to the family unit, so the filter always gets a defined subject.
int SujetoMostradoSIM004() {
  const std::int32_t sujeto = marco::DameSujetoActual();
  return sujeto >= 1 && sujeto <= kNumeroSujetos ? sujeto : marco::kSujetoUnidadFamiliar;
}

}  // namespace

// Builds the row layout for a table letter; an unknown letter gets a default SFormatoFilas.
SFormatoFilas FormatoFilasJ(char tabla) {
  SFormatoFilas f;
  const int k = IndiceTabla(tabla);
  if (k < 0) return f;
  const SDisenoJ& d = kDisenos[k];
  namespace AJ = ximardol::ApartadoJ;
  // The holder opens the rows of the three tables.
  static_assert(EnFila(AJ::FilasPrimeraClase, AJ::CodigoMiembroPrimeraClase) ==
                    EnFila(AJ::FilasSegundaClase, AJ::CodigoMiembroSegundaClase) &&
                EnFila(AJ::FilasPrimeraClase, AJ::CodigoMiembroPrimeraClase) ==
                    EnFila(AJ::FilasTerceraClase, AJ::CodigoMiembroTerceraClase));
  // The assertion above checks that all three tables keep the holder at the same offset within a
  // row, so the first table's position serves for all of them.
  f.ancho = d.ancho;
  f.despTitular = EnFila(AJ::FilasPrimeraClase, AJ::CodigoMiembroPrimeraClase);
  f.primerCampo = 0;
  f.campos.assign(d.campos, d.campos + d.numeroCampos);
  // The amounts a halved row halves: the row's doubles, those the calculation derives included.
  static constexpr std::size_t kImportes[3][5] = {{8, 16, 24, 32, 40}, {32, 40, 48, 56, 64}, {32, 0, 0, 0, 0}};
  // Zero marks an unused slot and is skipped, so the third table halves only the double at 32.
  for (std::size_t desp : kImportes[k]) {
    if (desp != 0) f.importes.push_back(desp);
  }
  return f;
}

CControlesSIM004::CControlesSIM004() = default;
CControlesSIM004::~CControlesSIM004() = default;

// Stores the data pointer, a copy of the header and the validator; nothing is bound until Enlazar
// runs.
void CControlesSIM004::PonerDatos(DatosRenta* datos, SCabeceraPagina cabecera, marco::CValidador* validador) {
  m_pDatos = datos;
  m_cabecera = cabecera;
  m_pValidador = validador;
}

// When a return document is found, its validator replaces the one given to PonerDatos; otherwise
// that one stays.
void CControlesSIM004::TomarDocumento() {
  if (CRentaDoc* documento = TomarDocumentoRenta(*this, m_pDatos, m_cabecera)) {
    m_pValidador = &documento->Validador();
  }
}

// Finds the table that holds a box number: each table starts at primeraCasilla with casillasFila
// boxes per row over kFilasJ rows, and the tables are tried in the order C, D, E. E.g. 21 in D is
// 3 past 18, so row 0, field 3. Returns null for a box outside every table.
const CControlesSIM004::STablaJ* CControlesSIM004::TablaDeCasilla(int numero) {
  static constexpr STablaJ kTablas[3] = {{'C', 10, 3}, {'D', 18, 4}, {'E', 27, 4}};
  for (const STablaJ& t : kTablas) {
    if (numero >= t.primeraCasilla && numero < t.primeraCasilla + kFilasJ * t.casillasFila) return &t;
  }
  return nullptr;
}

// Row set of a table letter, still owned by m_aFilas; null for an unknown letter or before Enlazar
// has built it.
CFilasPagina* CControlesSIM004::FilasJ(char tabla) const {
  const int k = IndiceTabla(tabla);
  return k >= 0 ? m_aFilas[k].get() : nullptr;
}

// Order matters. The document's data is taken before the row sets are rebuilt, since they point
// into ApartadoJ of m_pDatos. The filter is applied before binding, so the boxes address the rows
// of the shown subject. Without data no row set exists, and EnlazarCasillas leaves every box
// unbound.
void CControlesSIM004::Enlazar(int liberarAntes) {
  if (liberarAntes != 0) LiberarEnlaces();
  TomarDocumento();
  for (auto& filas : m_aFilas) filas.reset();
  if (m_pDatos != nullptr) {
    for (int k = 0; k < 3; ++k) {
      const SDisenoJ& d = kDisenos[k];
      // Each row set covers its table with kFilasJ passed for both row counts, plus the table's
      // layout and key.
      m_aFilas[k] = std::make_unique<CFilasPagina>(m_pDatos->ApartadoJ.octetos + d.desp, kFilasJ, kFilasJ,
                                                   FormatoFilasJ(kTablasJ[k]), d.despClave, d.anchoClave);
    }
    FiltrarFilas();
  }
  EnlazarCasillas();
  MarcarSoloLectura();
}

// The subject is kept so Refrescar can tell when the choice has changed.
void CControlesSIM004::FiltrarFilas() {
  m_nSujetoFiltro = SujetoMostradoSIM004();
  for (auto& filas : m_aFilas) {
    if (filas) filas->FiltrarPorTitular(m_nSujetoFiltro);
  }
}

// The boxes are unbound before the row sets go, so no box keeps an address the row sets handed
// out.
void CControlesSIM004::LiberarEnlaces() {
  for (int i = 0; i < NumeroCampos(); ++i) EnlazarCasilla(Campo(i), nullptr, 0);
  for (auto& filas : m_aFilas) filas.reset();
}

// Asks each table for the box to focus after a removed row; a later table's answer overrides an
// earlier one. movida is shared across the calls and triggers a single refresh when any set moved.
// Returns 0 when no table has a box to report.
int CControlesSIM004::TomarCasillaAEnfocar() {
  int casilla = 0;
  bool movida = false;
  for (std::size_t k = 0; k < std::size(m_aFilas); ++k) {
    // Maps the table position to its first box: 10, 18 or 27.
    const STablaJ* t = TablaDeCasilla(k == 0 ? 10 : (k == 1 ? 18 : 27));
    if (t == nullptr || !m_aFilas[k]) continue;
    if (const int c = m_aFilas[k]->CasillaTrasFilaQuitada(t->primeraCasilla, t->casillasFila, movida)) casilla = c;
  }
  if (movida) Refrescar();
  return casilla;
}

// Lets each row set drop its record of a removed row, so TomarCasillaAEnfocar has nothing left to
// report.
void CControlesSIM004::OlvidarCasillaAEnfocar() {
  for (const auto& filas : m_aFilas) {
    if (filas) filas->TomarFilaQuitada();
  }
}

// Does nothing before Enlazar has built the row sets. The filter is redone only when the shown
// subject changed. The boxes are always rebound, since moving or filtering changes which stored
// row each box shows.
void CControlesSIM004::Refrescar() {
  if (m_pDatos == nullptr || !m_aFilas[0]) return;
  if (SujetoMostradoSIM004() != m_nSujetoFiltro) FiltrarFilas();
  EnlazarCasillas();
  MarcarSoloLectura();
}

void CControlesSIM004::EnlazarCasillas() {
  // Every box is cleared first, so any box not bound below ends up unbound.
  for (int i = 0; i < NumeroCampos(); ++i) EnlazarCasilla(Campo(i), nullptr, 0);
  if (m_pDatos == nullptr) return;
  EnlazarCasilla(CampoDeNumero(1), m_cabecera.nif, kAnchoCabeceraNif);
  EnlazarCasilla(CampoDeNumero(2), m_cabecera.nombre, kAnchoCabeceraTexto);
  EnlazarCasilla(CampoDeNumero(kCasillaEjemplarSIM004), m_cabecera.ejemplar, kAnchoCabeceraTexto);
  EnlazarCasillasDatos(*this, kCasillasFijasSIM004, *m_pDatos);
  // Table boxes are bound row by row: box = first box + row × boxes per row + field. E.g. table D,
  // row 1, field 2 is 18 + 4 + 2 = 24, bound to 8 bytes (tamanos[2]).
  for (int k = 0; k < 3; ++k) {
    CFilasPagina* filas = m_aFilas[k].get();
    const STablaJ* t = TablaDeCasilla(k == 0 ? 10 : (k == 1 ? 18 : 27));
    if (filas == nullptr || t == nullptr) continue;
    for (int fila = 0; fila < kFilasJ; ++fila) {
      for (int campo = 0; campo < t->casillasFila; ++campo) {
        EnlazarCasilla(CampoDeNumero(t->primeraCasilla + fila * t->casillasFila + campo),
                       filas->DireccionCampo(fila, campo), kDisenos[k].tamanos[campo]);
      }
    }
  }
}

// A row's holder box is locked only when the table is not editable; its other fields are also
// locked while the row shows no holder, so amounts can only be typed once a holder is set.
void CControlesSIM004::MarcarSoloLectura() {
  for (int k = 0; k < 3; ++k) {
    CFilasPagina* filas = m_aFilas[k].get();
    const STablaJ* t = TablaDeCasilla(k == 0 ? 10 : (k == 1 ? 18 : 27));
    if (filas == nullptr || t == nullptr) continue;
    for (int fila = 0; fila < kFilasJ; ++fila) {
      const int primera = t->primeraCasilla + fila * t->casillasFila;
      PonerSoloLectura(CampoDeNumero(primera), !filas->Editable());
      const bool conTitular = filas->TitularMostrada(fila) != 0;
      for (int campo = 1; campo < t->casillasFila; ++campo) {
        PonerSoloLectura(CampoDeNumero(primera + campo), !filas->Editable() || !conTitular);
      }
    }
  }
}

// grupo is a table letter; values outside 0 to 0x7F are refused before the char cast. accion -2
// only asks whether a move in that direction is possible, and -1 moves and refreshes when
// something moved; any other accion returns 0.
int CControlesSIM004::NavegarGrupo(int grupo, int direccion, int accion, int /*extra*/) {
  CFilasPagina* filas = grupo >= 0 && grupo <= 0x7F ? FilasJ(static_cast<char>(grupo)) : nullptr;
  if (filas == nullptr) return 0;
  if (accion == -2) return filas->PuedeMover(direccion);
  if (accion == -1) {
    const int movido = filas->Mover(direccion);
    if (movido != 0) Refrescar();
    return movido;
  }
  return 0;
}

// Only a row's holder box is checked here; e.g. box 13 in table C is 3 past 10, a multiple of 3,
// so row 1. If the holder was just cleared on an editable row that still holds data and the user
// declines, the row is reverted and refreshed, and 0 is returned with no calculation. Every other
// case goes on to CalcularCasilla.
int CControlesSIM004::AplicarReglas(int numero) {
  if (const STablaJ* t = TablaDeCasilla(numero); t != nullptr && (numero - t->primeraCasilla) % t->casillasFila == 0) {
    const int fila = (numero - t->primeraCasilla) / t->casillasFila;
    CFilasPagina* filas = FilasJ(t->letra);
    if (filas != nullptr && filas->Editable() && filas->TitularMostrada(fila) == 0 &&
        filas->FilaMostradaConDatos(fila) && !ConfirmarQuitarTitular()) {
      filas->OrdenFila(fila, kOrdenRevertirFila, 0);
      Refrescar();
      return 0;
    }
  }
  return CalcularCasilla(numero);
}

// Returns 1 when something changed and the boxes were refreshed, and 0 otherwise, including when
// no data is set.
int CControlesSIM004::CalcularCasilla(int numero) {
  if (m_pDatos == nullptr) return 0;
  DatosRenta& d = *m_pDatos;
  int calculado = 0;
  if (const STablaJ* t = TablaDeCasilla(numero); t != nullptr) {
    const int desde = numero - t->primeraCasilla;
    const int fila = desde / t->casillasFila;
    // The holder box clears the holder of its row; any other field saves the row. Either one
    // counts as calculated.
    const int orden = desde % t->casillasFila == 0 ? kOrdenTitularBorrado : kOrdenGuardarFila;
    if (CFilasPagina* filas = FilasJ(t->letra)) filas->OrdenFila(fila, orden, 0);
    calculado = 1;
  }
  // The section M check runs only for box 11, and is skipped when there is no validator.
  if (numero == kCasillaReparto && m_pValidador != nullptr) m_pValidador->ValidarCampo(206, &d.ApartadoM);
  // caso is 1 for boxes 45 and 48, the boxes that open the first group and class areas, and 3 for
  // the four boxes that open the capped area; other boxes skip the call.
  int caso = 0;
  if (numero == 45 || numero == 48) caso = 1;
  if (numero == 53 || numero == 55 || numero == 58 || numero == 60) caso = 3;
  if (caso != 0) {
    m_pFunciones->M(&d.ApartadoM, &d.ApartadoK, &d.Liquidacion, &d.Resultados, &d.RendCapMobiliario, &d.ApartadoE2,
                    caso);
    calculado = 1;
  }
  if (calculado != 0) Refrescar();
  return calculado;
}

// Only boxes 28 and 32 are checked: the second field of rows 0 and 1 of the table at 27 (27 + 1,
// and 27 + 4 + 1). Any other box, an unbound box or a missing validator passes with 1.
int CControlesSIM004::ComprobarValor(int numero) {
  if (numero != 28 && numero != 32) return 1;
  marco::CCampo* campo = CampoDeNumero(numero);
  if (campo == nullptr || campo->Dato == nullptr || m_pValidador == nullptr) return 1;
  return m_pValidador->ValidarCampo(21, campo->Dato) != 0 ? 1 : 0;
}

// ---- the view ----

wxIMPLEMENT_DYNAMIC_CLASS(SIM004, CRentaVista);

// The view owns its controls from construction on, which the cast in Controles relies on.
SIM004::SIM004() { PonerControles(std::make_unique<CControlesSIM004>()); }

CControlesSIM004* SIM004::Controles() const { return static_cast<CControlesSIM004*>(DameControles()); }

// After a change the whole document is recalculated and the boxes are refreshed; the document is
// marked modified even when nothing was calculated.
void SIM004::TrasCalcular(int calculado) {
  if (calculado != 0) {
    if (CRentaDoc* documento = DameDocumentoRenta()) documento->Calcular();
    RefrescarControles();
  }
  MarcarDocumentoModificado();
}

int SIM004::Recalcular(int numero) {
  const int calculado = Controles()->CalcularCasilla(numero);
  TrasCalcular(calculado);
  return calculado;
}

int SIM004::AplicarDependencias(int numero) {
  const int calculado = Controles()->AplicarReglas(numero);
  TrasCalcular(calculado);
  return calculado;
}

// A refused value skips the calculation and refreshes the boxes so they show what is stored; an
// accepted one is calculated as in Recalcular.
int SIM004::ComprobarCampo(int numero) {
  if (Controles()->ComprobarValor(numero) != 1) {
    RefrescarControles();
    return 0;
  }
  TrasCalcular(Controles()->CalcularCasilla(numero));
  return 1;
}

// The controls rebind first, so the base refresh shows the current rows.
void SIM004::RefrescarControles() {
  Controles()->Refrescar();
  CRentaVista::RefrescarControles();
}

// Class info used to create this page by its type.
wxClassInfo* ClasePaginaSIM004() { return wxCLASSINFO(SIM004); }

}  // namespace renta
