/*
 * Runs one page of the income tax return: it binds the page's numbered boxes to places in
 * DatosRenta and keeps four row groups (one balances row and the plan groups C, D and E) in step
 * between the page and the stored data. CControlesORD010 owns the row objects, which Enlazar
 * builds after PonerDatos has supplied the data, header and validator, and which Refrescar rebinds
 * when the shown person changes or rows move. Box events reach the ORD010 view, which hands them
 * to CasillaConfirmada, CasillaCambiada or ComprobarCasilla. Those store the edited row, check tax
 * numbers, run the J calculation and reload the groups, and the view then recalculates the
 * document and refreshes. ActualizarSoloLectura and AvisoCampo then decide which boxes accept
 * typing, from the row holders and the promoter amounts.
 */
#include "d100/ORD010.h"

#include <cstddef>
#include <cstring>
#include <utility>
#include <tuple>

#include "framework/Campo.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/Validador.h"
#include "income/RentaDoc.h"
#include "income/RentaReglas.h"
#include "ximardol/bloques/RegApartadoG.h"
#include "ximardol/bloques/RegApartadoH.h"
#include "ximardol/bloques/RegApartadoI.h"
#include "ximardol/bloques/RegApartadoJ.h"
#include "ximardol/bloques/RegBaseImponible.h"

namespace ordinaria {

namespace {

using renta::SCasillaDatos;
using renta::SLugarDatos;

// Offsets of the blocks inside DatosRenta. A place is a block's offset plus the field's offset
// within that block, so every place in the table counts from the start of DatosRenta.
constexpr std::uint32_t kBI = offsetof(DatosRenta, BaseImponible);
constexpr std::uint32_t kG = offsetof(DatosRenta, ApartadoG);
constexpr std::uint32_t kH = offsetof(DatosRenta, ApartadoH);
constexpr std::uint32_t kI = offsetof(DatosRenta, ApartadoI);
constexpr std::uint32_t kJ = offsetof(DatosRenta, ApartadoJ);
// Every amount place in the fixed table spans five doubles (40 bytes where a double is 8 bytes).
constexpr std::uint32_t kMiembro = 5 * sizeof(double);

// Example: Importe(kBI, Desp(X)) gives the place at offset kBI + Desp(X) with width kMiembro.
constexpr SLugarDatos Importe(std::uint32_t bloque, std::uint32_t desp) { return {bloque + desp, kMiembro}; }

// The boxes bound to fixed places. The reductions of boxes 10 and 15 carry their two coded entries as detail.
constexpr SCasillaDatos kCasillasFijas[] = {
    {8, Importe(kBI, Desp(ximardol::BaseImponible::SumaPartesGenerales)), {}},
    {9, Importe(kBI, Desp(ximardol::BaseImponible::PrimeraReduccion)), {}},
    {10, Importe(kBI, Desp(ximardol::BaseImponible::SegundaReduccion)), {EnArea(ximardol::BaseImponible::CodigoSegundaReduccion), 2 * 16}},
    {11, Importe(kG, Desp(ximardol::ApartadoG::BaseGeneralTrasReducciones)), {}},
    {12, Importe(kBI, Desp(ximardol::BaseImponible::GananciasNetasGrupo1)), {}},
    {13, Importe(kG, Desp(ximardol::ApartadoG::BaseGeneralAntesMinimo)), {}},
    {14, Importe(kBI, Desp(ximardol::BaseImponible::GananciasNetasGrupo2)), {}},
    {15, Importe(kBI, Desp(ximardol::BaseImponible::DeduccionBaseEspecial)), {EnArea(ximardol::BaseImponible::CodigoDeduccionBaseEspecial), 2 * 16}},
    {16, Importe(kG, Desp(ximardol::ApartadoG::BaseEspecialAntesMinimo)), {}},
    {17, Importe(kH, Desp(ximardol::ApartadoH::MinimoPersonal)), {}},
    {18, Importe(kH, Desp(ximardol::ApartadoH::MinimoDescendientes)), {}},
    {19, Importe(kH, Desp(ximardol::ApartadoH::MinimoAscendientes)), {}},
    {20, Importe(kH, Desp(ximardol::ApartadoH::MinimoTotal)), {}},
    {21, Importe(kG, Desp(ximardol::ApartadoG::BaseGeneralAntesMinimo)), {}},
    {22, Importe(kG, Desp(ximardol::ApartadoG::BaseEspecialAntesMinimo)), {}},
    {23, Importe(kBI, Desp(ximardol::BaseImponible::MinimoBaseGeneral)), {}},
    {24, Importe(kBI, Desp(ximardol::BaseImponible::MinimoBaseEspecial)), {}},
    {25, Importe(kBI, Desp(ximardol::BaseImponible::BaseGeneralTrasMinimo)), {}},
    {26, Importe(kI, Desp(ximardol::ApartadoI::BaseEspecialTrasMinimo)), {}},
    {27, Importe(kI, Desp(ximardol::ApartadoI::BasesTrasMinimo)), {}},
    {34, Importe(kBI, Desp(ximardol::BaseImponible::PlanesPensionesPrimeraClase)), {}},
    {35, Importe(kJ, Desp(ximardol::ApartadoJ::ExcesoPrimeraClase)), {}},
    {44, Importe(kBI, Desp(ximardol::BaseImponible::PlanesPensionesSegundaClase)), {}},
    {53, Importe(kBI, Desp(ximardol::BaseImponible::PlanesPensionesTerceraClase)), {}},
    {54, renta::kLugarIdentificacionImpresa, {}},
};
// Box 55 is bound by EnlazarFijas to the header's ejemplar text, not to a DatosRenta place.
constexpr int kCasillaEjemplar = 55;

// The group boxes: the balances' holder (3) and amounts (4-7); the first box of each row of C, D and E.
constexpr int kCasillaSaldos = 3;
// Each row of group C takes three consecutive boxes starting at 28; each row of D and E takes
// four, starting at 36 and 45. GrupoDeCasilla, EnlazarFila and ActualizarSoloLectura all derive
// row and column from these numbers.
constexpr int kPrimeraCasillaC = 28;
constexpr int kPrimeraCasillaD = 36;
constexpr int kPrimeraCasillaE = 45;
constexpr int kCasillasFilaC = 3;
constexpr int kCasillasFilaDE = 4;
// The balances' row: the holder, then the five amounts.
constexpr std::size_t kSaldosTitular =
    ximardol::EnFila(ximardol::ApartadoF4::FilaSaldos, ximardol::ApartadoF4::CodigoMiembroSaldos);
// Offset of the first amount counted from the start of the balances row; AplicarSaldos clears from
// here to the row's end.
constexpr std::size_t kSaldosImportes =
    Desp(ximardol::ApartadoF4::SaldosAnteriores) - Desp(ximardol::ApartadoF4::FilaSaldos);

// Places of the groups in RegApartadoJ, and the fields the page reads there.
namespace AJ = ximardol::ApartadoJ;
// Row tables of the three plan groups: .paso is one row's width, and Desp(table, f) is the offset
// of row f inside ApartadoJ.
constexpr auto kFilasC = AJ::FilasPrimeraClase;
constexpr auto kFilasD = AJ::FilasSegundaClase;
constexpr auto kFilasE = AJ::FilasTerceraClase;
// The promoter's contributions of a C row and of a D row: their holder is locked.
constexpr std::size_t kPromotorC = EnFila(kFilasC, AJ::Aportacion2);
constexpr std::size_t kPromotorD = EnFila(kFilasD, AJ::ImporteGrupo1A);
constexpr std::size_t kNifD = EnFila(kFilasD, AJ::NifSegundaClase);
constexpr std::size_t kCopiaNifD = EnFila(kFilasD, AJ::NifDialogoSegundaClase);  // the disabled-person dialog's own
constexpr std::size_t kNifE = EnFila(kFilasE, AJ::NifTerceraClase);
// Width in bytes of a tax number. It is used both to bind the boxes and to test for blanks in
// IgualarNif.
constexpr std::size_t kAnchoNifORD010 = 9;

// A column's place in its row, as a row table's field list holds it.
template <typename Bloque, typename T>
consteval int CampoFila(ximardol::Filas<Bloque> filas, ximardol::Columna<Bloque, T> columna) {
  // consteval forces the column's offset to be computed at compile time; the int form matches the
  // campos lists of SFormatoFilas.
  return static_cast<int>(EnFila(filas, columna));
}
// Width of the relationship text box of an E row.
constexpr std::size_t kAnchoParentesco = 20;

// Copies the bytes out instead of casting the pointer, so a double stored at any alignment is read
// without aliasing a byte buffer as double.
double LeerDobleORD010(const unsigned char* p) {
  double v = 0;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Counts NUL and space alike as blank. With n == 0 the loop does not run, so the result is true.
bool EnBlanco(const unsigned char* p, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) {
    if (p[k] != 0 && p[k] != ' ') return false;
  }
  return true;
}

// A current subject outside 1..kNumeroSujetos, for example 0, is shown as the family unit.
int SujetoMostradoORD010() {
  const std::int32_t sujeto = marco::DameSujetoActual();
  return sujeto >= 1 && sujeto <= renta::kNumeroSujetos ? sujeto : marco::kSujetoUnidadFamiliar;
}

}  // namespace

// Describes each group's row layout: row width, the field number of the row's holder, the field
// offsets, and the offsets of its amounts. A box's field number is primerCampo plus the index in
// campos. For D, the holder is 6, the NIF 7, SumaGrupo1 8, the dialog's NIF 9 and CopiaGrupo2 10.
// An unknown letter returns a default-built format.
renta::SFormatoFilas FormatoGrupoORD010(char grupo) {
  renta::SFormatoFilas f;
  switch (grupo) {
    case 'F':
      return renta::FormatoSaldosF4();
    case 'C':
      f.ancho = kFilasC.paso;
      f.primerCampo = 0;
      f.campos = {CampoFila(kFilasC, AJ::CodigoMiembroPrimeraClase), CampoFila(kFilasC, AJ::CopiaAportacion1),
                  CampoFila(kFilasC, AJ::Aportacion1), CampoFila(kFilasC, AJ::SumaAportaciones2y3)};
      f.importes = {EnFila(kFilasC, AJ::CopiaAportacion1), EnFila(kFilasC, AJ::Aportacion1),
                    EnFila(kFilasC, AJ::Aportacion2), EnFila(kFilasC, AJ::Aportacion3),
                    EnFila(kFilasC, AJ::SumaAportaciones2y3)};
      break;
    case 'D':
      f.ancho = kFilasD.paso;
      f.primerCampo = 6;
      f.campos = {CampoFila(kFilasD, AJ::CodigoMiembroSegundaClase), static_cast<int>(kNifD),
                  CampoFila(kFilasD, AJ::SumaGrupo1), static_cast<int>(kCopiaNifD),
                  CampoFila(kFilasD, AJ::CopiaGrupo2)};
      f.importes = {EnFila(kFilasD, AJ::ImporteGrupo1A), EnFila(kFilasD, AJ::ImporteGrupo1B),
                    EnFila(kFilasD, AJ::ImporteGrupo2), EnFila(kFilasD, AJ::SumaGrupo1),
                    EnFila(kFilasD, AJ::CopiaGrupo2)};
      break;
    case 'E':
      f.ancho = kFilasE.paso;
      f.primerCampo = 11;
      f.campos = {CampoFila(kFilasE, AJ::CodigoMiembroTerceraClase), CampoFila(kFilasE, AJ::ParentescoTerceraClase),
                  static_cast<int>(kNifE), CampoFila(kFilasE, AJ::ImporteTerceraClase)};
      f.importes = {EnFila(kFilasE, AJ::ImporteTerceraClase)};
      break;
    default:
      break;
  }
  return f;
}

// The balances group is a single row read from ApartadoF4 at kDespSaldosF4.
CFilasORD010A::CFilasORD010A(DatosRenta& datos)
    : renta::CFilasPagina(datos.ApartadoF4.octetos + renta::kDespSaldosF4, 1, 1, FormatoGrupoORD010('F')) {}
// Group C has no tax-number argument, so only its holder keeps a row.
CFilasORD010B::CFilasORD010B(DatosRenta& datos)
    : renta::CFilasPagina(datos.ApartadoJ.octetos + Desp(kFilasC), kFilasGrupoJ, kFilasGrupoJ,
                          FormatoGrupoORD010('C')) {}
// A disabled-person row or another contribution stays while its tax number is written, even without holder.
CFilasORD010C::CFilasORD010C(DatosRenta& datos)
    : renta::CFilasPagina(datos.ApartadoJ.octetos + Desp(kFilasD), kFilasGrupoJ, kFilasGrupoJ, FormatoGrupoORD010('D'),
                          kNifD, kAnchoNifORD010) {}
// As with group D, an E row stays while its tax number is written.
CFilasORD010D::CFilasORD010D(DatosRenta& datos)
    : renta::CFilasPagina(datos.ApartadoJ.octetos + Desp(kFilasE), kFilasGrupoJ, kFilasGrupoJ, FormatoGrupoORD010('E'),
                          kNifE, kAnchoNifORD010) {}

// ---- the box array ----

CControlesORD010::CControlesORD010() = default;
CControlesORD010::~CControlesORD010() = default;

// Only stores the pointers. Nothing is bound until Enlazar runs.
void CControlesORD010::PonerDatos(DatosRenta* datos, renta::SCabeceraPagina cabecera, marco::CValidador* validador) {
  m_pDatos = datos;
  m_cabecera = cabecera;
  m_pValidador = validador;
}

// When a document is found, its validator replaces the one given to PonerDatos.
void CControlesORD010::TomarDocumento() {
  if (renta::CRentaDoc* documento = renta::TomarDocumentoRenta(*this, m_pDatos, m_cabecera)) {
    m_pValidador = &documento->Validador();
  }
}

// Returns null before Enlazar has built the rows, after LiberarEnlaces, and for any letter other
// than F, C, D or E.
renta::CFilasPagina* CControlesORD010::Filas(char grupo) const {
  switch (grupo) {
    case 'F': return m_pSaldos.get();
    case 'C': return m_pGeneral.get();
    case 'D': return m_pMinusvalidos.get();
    case 'E': return m_pOtras.get();
    default: return nullptr;
  }
}

// Points into the stored J block itself, not the page's copy of the row. Returns null for 'F', for
// rows outside 0..kFilasGrupoJ-1 and when there is no data. Example: ('D', 1) gives ApartadoJ +
// Desp(kFilasD, 1).
unsigned char* CControlesORD010::FilaGuardada(char grupo, int fila) const {
  if (m_pDatos == nullptr || fila < 0 || fila >= kFilasGrupoJ) return nullptr;
  const auto f = static_cast<std::size_t>(fila);
  unsigned char* j = m_pDatos->ApartadoJ.octetos;
  switch (grupo) {
    case 'C': return j + Desp(kFilasC, f);
    case 'D': return j + Desp(kFilasD, f);
    case 'E': return j + Desp(kFilasE, f);
    default: return nullptr;
  }
}

// Outputs are written only when the result is true. Example: box 33 is C, row (33-28)/3 = 1,
// column 2; box 43 is D, row (43-36)/4 = 1, column 3; box 46 is E, row 0, column 1. Boxes such as
// 34 or 44 fall between the ranges and return false.
bool CControlesORD010::GrupoDeCasilla(int numero, char& grupo, int& fila, int& columna) {
  if (numero >= kPrimeraCasillaC && numero < kPrimeraCasillaC + kFilasGrupoJ * kCasillasFilaC) {
    grupo = 'C';
    fila = (numero - kPrimeraCasillaC) / kCasillasFilaC;
    columna = (numero - kPrimeraCasillaC) % kCasillasFilaC;
    return true;
  }
  for (const auto& [letra, primera] : {std::pair{'D', kPrimeraCasillaD}, std::pair{'E', kPrimeraCasillaE}}) {
    if (numero >= primera && numero < primera + kFilasGrupoJ * kCasillasFilaDE) {
      grupo = letra;
      fila = (numero - primera) / kCasillasFilaDE;
      columna = (numero - primera) % kCasillasFilaDE;
      return true;
    }
  }
  return false;
}

// Order matters. Every box is unbound before new rows are made, and a page without data stays
// unbound. Filtering runs before binding because the rows' addresses depend on the person shown.
// The read-only marks come last because they read the holders just bound.
void CControlesORD010::Enlazar(int liberarAntes) {
  if (liberarAntes != 0) LiberarEnlaces();
  TomarDocumento();
  m_pSaldos.reset();
  m_pGeneral.reset();
  m_pMinusvalidos.reset();
  m_pOtras.reset();
  for (int i = 0; i < NumeroCampos(); ++i) renta::EnlazarCasilla(Campo(i), nullptr, 0);
  if (m_pDatos == nullptr) return;
  m_pSaldos = std::make_unique<CFilasORD010A>(*m_pDatos);
  m_pGeneral = std::make_unique<CFilasORD010B>(*m_pDatos);
  m_pMinusvalidos = std::make_unique<CFilasORD010C>(*m_pDatos);
  m_pOtras = std::make_unique<CFilasORD010D>(*m_pDatos);
  FiltrarFilas();
  EnlazarFijas();
  EnlazarSaldos();
  for (const char g : {'C', 'D', 'E'}) {
    for (int fila = 0; fila < kFilasGrupoJ; ++fila) EnlazarFila(g, fila);
  }
  ActualizarSoloLectura();
}

// Boxes are unbound before the row objects are freed, so no box keeps an address that those
// objects handed out.
void CControlesORD010::LiberarEnlaces() {
  for (int i = 0; i < NumeroCampos(); ++i) renta::EnlazarCasilla(Campo(i), nullptr, 0);
  m_pSaldos.reset();
  m_pGeneral.reset();
  m_pMinusvalidos.reset();
  m_pOtras.reset();
}

// Records the person shown so that Refrescar filters again only when it changes.
void CControlesORD010::FiltrarFilas() {
  m_nSujetoFiltro = SujetoMostradoORD010();
  for (const char g : {'F', 'C', 'D', 'E'}) {
    if (renta::CFilasPagina* filas = Filas(g)) filas->FiltrarPorTitular(m_nSujetoFiltro);
  }
}

// Returns the box each group proposes after a removed row, with later groups overriding earlier
// ones; 0 means none. If any group moved a row, the page is refreshed so the boxes follow.
int CControlesORD010::TomarCasillaAEnfocar() {
  int casilla = 0;
  bool movida = false;
  for (const auto& [letra, primera, casillasFila] :
       {std::tuple{'C', kPrimeraCasillaC, kCasillasFilaC}, std::tuple{'D', kPrimeraCasillaD, kCasillasFilaDE},
        std::tuple{'E', kPrimeraCasillaE, kCasillasFilaDE}}) {
    renta::CFilasPagina* filas = Filas(letra);
    if (filas == nullptr) continue;
    if (const int c = filas->CasillaTrasFilaQuitada(primera, casillasFila, movida)) casilla = c;
  }
  if (movida) Refrescar();
  return casilla;
}

// Takes each group's pending removed row without using it, so a later TomarCasillaAEnfocar finds
// none.
void CControlesORD010::OlvidarCasillaAEnfocar() {
  for (const char letra : {'C', 'D', 'E'}) {
    if (renta::CFilasPagina* filas = Filas(letra)) filas->TomarFilaQuitada();
  }
}

// Before Enlazar has built the rows, there is nothing to refresh. Rows are rebound every time,
// because filtering or moving can change the addresses a box must point to.
void CControlesORD010::Refrescar() {
  if (m_pDatos == nullptr || !m_pSaldos) return;
  // Filtering reloads the rows: only when the person changed.
  if (SujetoMostradoORD010() != m_nSujetoFiltro) FiltrarFilas();
  for (const char g : {'C', 'D', 'E'}) {
    for (int fila = 0; fila < kFilasGrupoJ; ++fila) EnlazarFila(g, fila);
  }
  EnlazarSaldos();
  ActualizarSoloLectura();
}

// Needs m_pDatos set; Enlazar calls it only after checking. Boxes 1 and 2 show the header's tax
// number and name.
void CControlesORD010::EnlazarFijas() {
  renta::EnlazarCasilla(CampoDeNumero(1), m_cabecera.nif, renta::kAnchoCabeceraNif);
  renta::EnlazarCasilla(CampoDeNumero(2), m_cabecera.nombre, renta::kAnchoCabeceraTexto);
  renta::EnlazarCasilla(CampoDeNumero(kCasillaEjemplar), m_cabecera.ejemplar, renta::kAnchoCabeceraTexto);
  renta::EnlazarCasillasDatos(*this, kCasillasFijas, *m_pDatos);
}

// Box 3 binds one byte, the holder (field 0), with field 5 as its link. Boxes 4 to 7 bind fields 1
// to 4 as doubles.
void CControlesORD010::EnlazarSaldos() {
  if (!m_pSaldos) return;
  renta::EnlazarCasilla(CampoDeNumero(kCasillaSaldos), m_pSaldos->DireccionCampo(0, 0), 1,
                        m_pSaldos->DireccionCampo(0, 5));
  for (int k = 1; k <= 4; ++k) {
    renta::EnlazarCasilla(CampoDeNumero(kCasillaSaldos + k), m_pSaldos->DireccionCampo(0, k), sizeof(double));
  }
}

// Example: row 1 of C gives k = 31 (holder 31, amounts 32 and 33); row 1 of D gives k = 40 (holder
// 40, NIF 41, amounts 42 and 43). C and D amount boxes get the holder's address as their link; E
// boxes get none.
void CControlesORD010::EnlazarFila(char grupo, int fila) {
  renta::CFilasPagina* filas = Filas(grupo);
  if (filas == nullptr || fila < 0 || fila >= kFilasGrupoJ) return;
  // The detail boxes open the plan dialogs on the working row, from its holder byte.
  void* inicio = filas->DireccionCampo(fila, FormatoGrupoORD010(grupo).primerCampo);
  const auto casilla = [&](int numero, int campo, std::size_t tamano, void* enlace = nullptr) {
    renta::EnlazarCasilla(CampoDeNumero(numero), filas->DireccionCampo(fila, campo), tamano, enlace);
  };
  switch (grupo) {
    case 'C': {
      const int k = kPrimeraCasillaC + kCasillasFilaC * fila;
      casilla(k, 0, 1);
      casilla(k + 1, 1, sizeof(double), inicio);
      casilla(k + 2, 3, sizeof(double), inicio);
      // What is typed into a box goes to the plan dialog's amount it shows: the excess of 1998 (its first), or the
      // year's payments of the participant (its third; the promoter's, between them, are not typed).
      for (const auto& [numero, rango] : {std::pair{k + 1, 1}, std::pair{k + 2, 3}}) {
        // Only a box actually bound with a link gets the dialog's amount number.
        if (marco::CCampo* campo = CampoDeNumero(numero); campo != nullptr && campo->Enlace != nullptr) {
          campo->CampoDetalle = rango;
        }
      }
      break;
    }
    case 'D': {
      const int k = kPrimeraCasillaD + kCasillasFilaDE * fila;
      casilla(k, 6, 1);
      casilla(k + 1, 7, kAnchoNifORD010);
      casilla(k + 2, 8, sizeof(double), inicio);
      casilla(k + 3, 10, sizeof(double), inicio);
      break;
    }
    case 'E': {
      const int k = kPrimeraCasillaE + kCasillasFilaDE * fila;
      casilla(k, 11, 1);
      casilla(k + 1, 12, kAnchoParentesco);
      casilla(k + 2, 13, kAnchoNifORD010);
      casilla(k + 3, 14, sizeof(double));
      break;
    }
    default:
      break;
  }
}

// The steps run in a fixed order: the generic row rules, then AvisoCampo's promoter rules over
// them, and last the lock on groups that cannot be edited, so nothing later reopens those boxes.
void CControlesORD010::ActualizarSoloLectura() {
  const auto marcar = [this](int desde, int hasta, bool soloLectura) {
    for (int n = desde; n <= hasta; ++n) renta::PonerSoloLectura(CampoDeNumero(n), soloLectura);
  };
  // The balances: their amounts wait for a holder; the children declare none.
  if (m_pSaldos) {
    const int sujeto = SujetoMostradoORD010();
    const bool editable = m_pSaldos->Editable();
    marcar(kCasillaSaldos, kCasillaSaldos,
           !editable || sujeto == marco::kSujetoHijo1 || sujeto == marco::kSujetoHijo2);
    marcar(kCasillaSaldos + 1, kCasillaSaldos + 4, !editable || m_pSaldos->TitularMostrada(0) == 0);
  }
  // A row's other boxes wait for its holder, and the second row for the first.
  const struct {
    char grupo;
    int primera;
    int casillas;
  } grupos[] = {{'C', kPrimeraCasillaC, kCasillasFilaC},
                {'D', kPrimeraCasillaD, kCasillasFilaDE},
                {'E', kPrimeraCasillaE, kCasillasFilaDE}};
  for (const auto& g : grupos) {
    renta::CFilasPagina* filas = Filas(g.grupo);
    if (filas == nullptr) continue;
    // The first row's holder box is always opened here; only the final loop can lock it again.
    marcar(g.primera, g.primera, false);
    for (int fila = 0; fila < kFilasGrupoJ; ++fila) {
      const int k = g.primera + g.casillas * fila;
      const bool vacia = filas->TitularMostrada(fila) == 0;
      // Example for C: when row 0 (k = 28) has no holder, box 31 (row 1's holder) and boxes 31 to
      // 33 are all locked.
      if (fila == 0) {
        marcar(k + g.casillas, k + g.casillas, vacia);
        if (vacia) marcar(k + g.casillas, k + 2 * g.casillas - 1, true);
      }
      // Row 1's other boxes stay locked while row 0 has no holder, even if row 1 has one.
      if (fila == 1 && filas->TitularMostrada(0) == 0) {
        marcar(k + 1, k + g.casillas - 1, true);
      } else {
        marcar(k + 1, k + g.casillas - 1, vacia);
      }
    }
  }
  // Called here so that its promoter rules override the generic marks just set.
  AvisoCampo(0);
  // One person's filtered rows are never written back: they are shown, not edited.
  for (const auto& g : grupos) {
    const renta::CFilasPagina* filas = Filas(g.grupo);
    // Example: a filtered C group locks boxes 28 through 28 + kFilasGrupoJ*3 - 1.
    if (filas != nullptr && !filas->Editable()) marcar(g.primera, g.primera + kFilasGrupoJ * g.casillas - 1, true);
  }
}

// Reads the stored rows, not the page copies, and covers C and D only. Row 0 of a group locks its
// holder while its promoter amount is nonzero, and locks its first two amounts while it has
// neither promoter amount nor holder. Row 1 has its holder locked but its amounts opened when its
// own promoter amount is nonzero. Otherwise, everything is locked while row 0 has no holder;
// failing that, the holder is open and the amounts wait for row 1's holder.
void CControlesORD010::AvisoCampo(int /*posicion*/) {
  if (m_pDatos == nullptr) return;
  const auto soloLectura = [this](int n, bool valor) { renta::PonerSoloLectura(CampoDeNumero(n), valor); };
  // A row whose promoter's contributions came from the work income keeps its holder.
  const struct {
    char grupo;
    std::size_t promotor;
    std::size_t titularFila;  // the row's holder
    int titular[2];
    int primeraImporte[2];
  } grupos[] = {{'C', kPromotorC, EnFila(kFilasC, AJ::CodigoMiembroPrimeraClase), {28, 31}, {29, 32}},
                {'D', kPromotorD, EnFila(kFilasD, AJ::CodigoMiembroSegundaClase), {36, 40}, {38, 42}}};
  for (const auto& g : grupos) {
    const unsigned char* f0 = FilaGuardada(g.grupo, 0);
    const unsigned char* f1 = FilaGuardada(g.grupo, 1);
    const double promotor0 = LeerDobleORD010(f0 + g.promotor);
    const double promotor1 = LeerDobleORD010(f1 + g.promotor);
    soloLectura(g.titular[0], promotor0 != 0);
    if (promotor0 == 0 && f0[g.titularFila] == 0) {
      soloLectura(g.primeraImporte[0], true);
      soloLectura(g.primeraImporte[0] + 1, true);
    }
    if (promotor1 != 0) {
      soloLectura(g.titular[1], true);
      soloLectura(g.primeraImporte[1], false);
      soloLectura(g.primeraImporte[1] + 1, false);
    } else if (f0[g.titularFila] == 0) {
      soloLectura(g.titular[1], true);
      soloLectura(g.primeraImporte[1], true);
      soloLectura(g.primeraImporte[1] + 1, true);
    } else {
      soloLectura(g.titular[1], false);
      soloLectura(g.primeraImporte[1], f1[g.titularFila] == 0);
      soloLectura(g.primeraImporte[1] + 1, f1[g.titularFila] == 0);
    }
  }
}

// Requires m_pDatos. It is reached only through GuardarFila, which needs rows that Enlazar builds
// only when data exists.
void CControlesORD010::CalcularJ() {
  DatosRenta& d = *m_pDatos;
  m_pFunciones->J(&d.ApartadoJ, &d.Resultados, &d.BaseImponible, &d.RendTrabajo, &d.ApartadoD1, &d.ApartadoD2,
                  &d.ApartadoD5, &d.ApartadoD4, &d.DatosFamilia, &d.ApartadoE2, 0);
}

// After CalcularJ has rewritten the stored J block, every C, D and E row gets the revert order,
// bringing the page rows back from the store.
void CControlesORD010::RecargarGrupos() {
  for (const char g : {'C', 'D', 'E'}) {
    renta::CFilasPagina* filas = Filas(g);
    if (filas == nullptr) continue;
    for (int fila = 0; fila < kFilasGrupoJ; ++fila) filas->OrdenFila(fila, renta::kOrdenRevertirFila, 0);
  }
}

// Returns 1 when the row was stored and recalculated, and 0 when the group cannot be edited or the
// holder repeats. The other row is found as 1 - fila, so row 0 is compared with row 1 and row 1
// with row 0. Example: both rows with holder 1 shows PLAN001 and reverts the edited row; holder 0
// never counts as a repeat.
int CControlesORD010::GuardarFila(char grupo, int fila) {
  renta::CFilasPagina* filas = Filas(grupo);
  if (filas == nullptr || !filas->Editable()) return 0;
  // Groups C and D hold one row per member: a holder that repeats the other row's is undone, and the user is told.
  if (grupo == 'C' || grupo == 'D') {
    const std::uint8_t titular = filas->TitularMostrada(fila);
    if (titular != 0 && titular == filas->TitularMostrada(1 - fila)) {
      marco::CDlgMensaje().MostrarMensaje("PLAN001", marco::IconoExclamacion);
      filas->OrdenFila(fila, renta::kOrdenRevertirFila, 0);
      EnlazarFila(grupo, fila);
      ActualizarSoloLectura();
      return 0;
    }
  }
  filas->OrdenFila(fila, renta::kOrdenGuardarFila, 0);
  CalcularJ();
  RecargarGrupos();
  ActualizarSoloLectura();
  return 1;
}

// The group arrives as a character code. Values outside 1..127 become '\0', which Filas rejects,
// and a bad group or row returns -1. The balances group has only row 0. The move actions take
// direction 1 for any nonzero row and 0 otherwise.
int CControlesORD010::NavegarGrupo(int grupo, int fila, int accion, int /*extra*/) {
  const char letra = grupo > 0 && grupo < 0x80 ? static_cast<char>(grupo) : '\0';
  renta::CFilasPagina* filas = Filas(letra);
  if (filas == nullptr || fila < 0 || fila >= (letra == 'F' ? 1 : kFilasGrupoJ)) return -1;
  switch (accion) {
    case kAccionGuardarGrupo:
      if (letra != 'F') GuardarFila(letra, fila);
      return 0;
    case kAccionFilaSinTitular:
      if (letra != 'F' && filas->TitularMostrada(fila) == 0) {
        // All rows are rebound, not just this one, since the order can change which stored row
        // each page row shows.
        filas->OrdenFila(fila, renta::kOrdenTitularBorrado, 1);
        for (int f = 0; f < kFilasGrupoJ; ++f) EnlazarFila(letra, f);
        ActualizarSoloLectura();
      }
      return 0;
    case kAccionGuardarSaldos:
      if (letra == 'F') filas->OrdenFila(0, renta::kOrdenGuardarFila, 0);
      return 0;
    case kAccionTrasNif:
      // For D and E, returns the revert order's own result; other groups return 0 unchanged.
      return letra == 'D' || letra == 'E' ? filas->OrdenFila(fila, renta::kOrdenRevertirFila, 1) : 0;
    case kAccionPuedeMover:
      return filas->PuedeMover(fila != 0 ? 1 : 0);
    case kAccionMover: {
      const int resultado = filas->Navegar(fila != 0 ? 1 : 0);
      for (int f = 0; f < kFilasGrupoJ; ++f) EnlazarFila(letra, f);
      ActualizarSoloLectura();
      return resultado;
    }
    case kAccionRecargarFila:
      if (letra == 'C' || letra == 'D') filas->OrdenFila(fila, renta::kOrdenRevertirFila, 0);
      return 0;
    case kAccionRecargarSaldos:
      if (letra == 'F') filas->OrdenFila(0, renta::kOrdenRevertirFila, 0);
      return 0;
    default:
      return 0;
  }
}

// Reached from the callers only for D column 1 and E column 2. The validator checks field 2
// against the stored row's tax number, and the page row is then reverted from the store.
void CControlesORD010::ComprobarNif(char grupo, int fila) {
  unsigned char* guardada = FilaGuardada(grupo, fila);
  renta::CFilasPagina* filas = Filas(grupo);
  if (guardada == nullptr || filas == nullptr || !filas->Editable() || m_pValidador == nullptr) return;
  // The stored row is checked, so that a refused number leaves neither the store nor the page.
  m_pValidador->ValidarCampo(2, guardada + (grupo == 'D' ? kNifD : kNifE));
  NavegarGrupo(grupo, fila, kAccionTrasNif, 0);
}

// Example: page number blank and dialog number set copies the dialog's nine bytes to the page;
// both blank changes nothing. The row is then reloaded from the store.
void CControlesORD010::IgualarNif(int fila) {
  unsigned char* guardada = FilaGuardada('D', fila);
  renta::CFilasPagina* filas = Filas('D');
  if (guardada == nullptr || filas == nullptr || !filas->Editable()) return;
  unsigned char* pagina = guardada + kNifD;
  unsigned char* dialogo = guardada + kCopiaNifD;
  // The page's number wins; one typed only in the dialog comes to the page instead of being blanked.
  if (!EnBlanco(pagina, kAnchoNifORD010)) {
    std::memcpy(dialogo, pagina, kAnchoNifORD010);
  } else if (!EnBlanco(dialogo, kAnchoNifORD010)) {
    std::memcpy(pagina, dialogo, kAnchoNifORD010);
  }
  NavegarGrupo('D', fila, kAccionRecargarFila, 0);
}

// The page's balances are stored first. If the stored holder byte is 0, the amounts from
// kSaldosImportes to kAnchoSaldosF4 are zeroed, and the page is reloaded so the cleared amounts
// show.
void CControlesORD010::AplicarSaldos() {
  if (!m_pSaldos || !m_pSaldos->Editable()) return;
  NavegarGrupo('F', 0, kAccionGuardarSaldos, 0);
  unsigned char* saldos = m_pDatos->ApartadoF4.octetos + renta::kDespSaldosF4;
  // Balances without their holder count for nobody: they are cleared.
  if (saldos[kSaldosTitular] == 0) std::memset(saldos + kSaldosImportes, 0, renta::kAnchoSaldosF4 - kSaldosImportes);
  NavegarGrupo('F', 0, kAccionRecargarSaldos, 0);
  ActualizarSoloLectura();
}

// Returns 1 when the view should recalculate. Boxes 10 and 15 return 1 without storing anything;
// other fixed boxes and unknown numbers return 0. In a group, the row is stored first. The tax
// number is checked for D column 1 (boxes 37 and 41) and E column 2 (boxes 47 and 51), and any D
// amount box also lines up the two tax-number copies.
int CControlesORD010::CasillaConfirmada(int numero) {
  if (m_pDatos == nullptr) return 0;
  if (numero == kCasillaSaldos) {
    AplicarSaldos();
    return 1;
  }
  if (numero == 10 || numero == 15) return 1;
  char grupo = 0;
  int fila = 0;
  int columna = 0;
  if (!GrupoDeCasilla(numero, grupo, fila, columna)) return 0;
  GuardarFila(grupo, fila);
  if ((grupo == 'D' && columna == 1) || (grupo == 'E' && columna == 2)) ComprobarNif(grupo, fila);
  if (grupo == 'D' && columna >= 2) IgualarNif(fila);
  return 1;
}

// A holder box emptied on a row that still has data asks for confirmation. If the user refuses,
// the row is reverted and nothing is stored; if the user accepts, or the row was empty, the row is
// stored and, for the holder column, the row-without-holder action follows.
void CControlesORD010::CasillaCambiada(int numero) {
  if (m_pDatos == nullptr) return;
  if (numero == kCasillaSaldos && m_pSaldos && m_pSaldos->Editable() && m_pSaldos->TitularMostrada(0) == 0 &&
      m_pSaldos->FilaMostradaConDatos(0) && !renta::ConfirmarQuitarTitular()) {
    NavegarGrupo('F', 0, kAccionRecargarSaldos, 0);
    EnlazarSaldos();
    ActualizarSoloLectura();
    return;
  }
  char grupo = 0;
  int fila = 0;
  int columna = 0;
  if (!GrupoDeCasilla(numero, grupo, fila, columna)) return;
  renta::CFilasPagina* filas = Filas(grupo);
  if (columna == 0 && filas != nullptr && filas->Editable() && filas->TitularMostrada(fila) == 0 &&
      filas->FilaMostradaConDatos(fila) && !renta::ConfirmarQuitarTitular()) {
    // The person keeps the row: its holder comes back, and nothing is stored.
    filas->OrdenFila(fila, renta::kOrdenRevertirFila, 0);
    EnlazarFila(grupo, fila);
    ActualizarSoloLectura();
    return;
  }
  GuardarFila(grupo, fila);
  if (columna == 0) NavegarGrupo(grupo, fila, kAccionFilaSinTitular, 0);
}

// Boxes 3 to 7 only store the balances row. Group boxes store their row and, for D column 1 or E
// column 2, check the tax number. The view does the recalculation.
void CControlesORD010::ComprobarCasilla(int numero) {
  if (m_pDatos == nullptr) return;
  if (numero >= kCasillaSaldos && numero <= kCasillaSaldos + 4) {
    NavegarGrupo('F', 0, kAccionGuardarSaldos, 0);
    return;
  }
  char grupo = 0;
  int fila = 0;
  int columna = 0;
  if (!GrupoDeCasilla(numero, grupo, fila, columna)) return;
  GuardarFila(grupo, fila);
  if ((grupo == 'D' && columna == 1) || (grupo == 'E' && columna == 2)) ComprobarNif(grupo, fila);
}

// ---- the view ----

wxIMPLEMENT_DYNAMIC_CLASS(ORD010, renta::CRentaVista);

// The controls must be a CControlesORD010; Controles relies on this for its static_cast.
ORD010::ORD010() { PonerControles(std::make_unique<CControlesORD010>()); }

CControlesORD010* ORD010::Controles() const { return static_cast<CControlesORD010*>(DameControles()); }

// The document is recalculated and refreshed only when the confirmed box asks for it; the document
// is marked modified either way.
int ORD010::Recalcular(int numero) {
  const int calcular = Controles()->CasillaConfirmada(numero);
  if (calcular != 0) {
    if (renta::CRentaDoc* documento = DameDocumentoRenta()) documento->Calcular(1);
    RefrescarControles();
  }
  MarcarDocumentoModificado();
  return calcular;
}

// Always returns 0, after the controls have reacted and both the controls and the value views are
// refreshed.
int ORD010::AplicarDependencias(int numero) {
  Controles()->CasillaCambiada(numero);
  RefrescarControles();
  ActualizarVistasValores();
  return 0;
}

// Unlike Recalcular, always recalculates the document and returns 1.
int ORD010::ComprobarCampo(int numero) {
  Controles()->ComprobarCasilla(numero);
  if (renta::CRentaDoc* documento = DameDocumentoRenta()) documento->Calcular(1);
  RefrescarControles();
  MarcarDocumentoModificado();
  return 1;
}

void ORD010::ConfirmarCampoActivo() {
  renta::CRentaVista::ConfirmarCampoActivo();
  RefrescarControles();
}

// The page's bindings and read-only marks are renewed before the base view refreshes, so it shows
// the current addresses.
void ORD010::RefrescarControles() {
  Controles()->Refrescar();
  renta::CRentaVista::RefrescarControles();
}

// Lets the page be created from wxWidgets' run-time class information.
wxClassInfo* ClasePaginaORD010() { return wxCLASSINFO(ORD010); }

}  // namespace ordinaria
