/*
 * Runs the page of section F1 rows and F4 balances. It binds fixed boxes to offsets inside
 * DatosRenta, shows a scrolling window of F1 rows and a one-row block of F4 balances through
 * CFilasPagina, and handles edits by saving rows, running the E1, F1 and F4 section functions and
 * then the document's full calculation. Enlazar takes the data and header pointers from the
 * document and rebuilds both row views; Refrescar and MarcarSoloLectura do nothing until both
 * views exist. After a box changes, rows are confirmed first, then the sections run, then
 * TotalesF, then the boxes are rebound. Shared helpers here bind single boxes, read-only flags and
 * row windows.
 */
#include "income/SIM003.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "framework/Campo.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "income/RentaDoc.h"
#include "income/RentaReglas.h"
#include "ximardol/bloques/RegApartadoF1.h"
#include "ximardol/bloques/RegApartadoF4.h"
#include "ximardol/bloques/RegApartadoG.h"
#include "ximardol/bloques/RegApartadoH.h"
#include "ximardol/bloques/RegBaseImponible.h"

namespace renta {

// ---- shared by pages 3 and 4 ----

int EnlazarCasilla(marco::CCampo* campo, void* lugar, std::size_t tamano, void* enlace) {
  // Every binding is cleared first, so a null place or one too small leaves the box unbound, and 1
  // is returned only when it is bound. For example, a double repeated five times needs 40 bytes
  // and fits a five-double amount.
  if (campo == nullptr) return 0;
  campo->Dato = nullptr;
  campo->Enlace = nullptr;
  campo->EnlacesLectura = {};
  campo->CampoDetalle = 0;
  if (lugar == nullptr) return 0;
  const std::size_t necesario = campo->TamanoValor() * static_cast<std::size_t>(std::max(campo->Repeticion, 1));
  if (necesario == 0 || necesario > tamano) return 0;
  campo->Dato = lugar;
  campo->Enlace = enlace;
  return 1;
}

void EnlazarCasillasDatos(marco::CControlesPagina& controles, std::span<const SCasillaDatos> casillas,
                          DatosRenta& datos) {
  // Places are offsets from the start of DatosRenta. A place of size zero, or one running past the
  // end of the struct, gives null and so no binding.
  auto* base = reinterpret_cast<unsigned char*>(&datos);
  const auto lugar = [&](const SLugarDatos& l) -> unsigned char* {
    if (l.tamano == 0 || l.desp + l.tamano > sizeof(DatosRenta)) return nullptr;
    return base + l.desp;
  };
  for (const SCasillaDatos& c : casillas) {
    marco::CCampo* campo = controles.CampoDeNumero(c.numero);
    // The detail column is set only when the value was bound and a detail address exists. Box
    // numbers the page lacks give a null field, which binds nothing.
    if (EnlazarCasilla(campo, lugar(c.valor), c.valor.tamano, lugar(c.enlace)) != 0 && campo->Enlace != nullptr) {
      campo->CampoDetalle = c.campoDetalle;
    }
  }
}

CRentaDoc* TomarDocumentoRenta(const marco::CControlesPagina& controles, DatosRenta*& datos,
                               SCabeceraPagina& cabecera) {
  // Without a CRentaDoc, null is returned and `datos` and `cabecera` keep whatever they held.
  auto* documento = dynamic_cast<CRentaDoc*>(controles.DameDocumento());
  if (documento == nullptr) return nullptr;
  // The header is filled before its buffers are handed out, so the header boxes show current text.
  documento->RellenarCabecera();
  datos = &documento->Datos();
  cabecera = {documento->NifDeclarante(), documento->TextoCabecera1(), documento->TextoEjemplar()};
  return documento;
}

void PonerSoloLectura(marco::CCampo* campo, bool soloLectura) {
  // A box that starts read-only stays read-only; the others follow the flag.
  if (campo != nullptr) campo->SoloLectur = (campo->SoloLecturInicial != 0 || soloLectura) ? 1 : 0;
}

// The key offset is clamped to the row width, and the key width to what remains, so ClaveEscrita
// never reads past a row. For example, width 60 with offset 70 gives offset 60 and width 0: no key
// is ever written.
CFilasPagina::CFilasPagina(unsigned char* guardadas, int filas, int mostradas, SFormatoFilas formato,
                           std::size_t despClave, std::size_t anchoClave)
    : CFilasSeccion(guardadas, filas, mostradas, formato, filas),
      m_nDespClave(std::min(despClave, formato.ancho)),
      m_nAnchoClave(std::min(anchoClave, formato.ancho - std::min(despClave, formato.ancho))) {}

bool CFilasPagina::ClaveEscrita(int fila) {
  const unsigned char* f = FilaMostrada(fila);
  if (f == nullptr) return false;
  for (std::size_t k = 0; k < m_nAnchoClave; ++k) {
    const unsigned char c = f[m_nDespClave + k];
    // Only zero and blank bytes count as empty.
    if (c != 0 && c != ' ') return true;
  }
  return false;
}

std::uint8_t CFilasPagina::TitularMostrada(int fila) {
  const unsigned char* f = FilaMostrada(fila);
  // Without a shown row, the holder reads as 0.
  return f != nullptr ? f[Formato().despTitular] : 0;
}

// `fila` counts from the first shown row. Invalid rows give -1, and anything else returns 0,
// whether or not the row could be edited.
int CFilasPagina::OrdenFila(int fila, int orden, int /*marca*/) {
  const int i = m_nPrimera + fila;
  if (fila < 0 || !FilaValida(i)) return -1;
  if (!Editable()) return 0;
  switch (orden) {
    case kOrdenTitularBorrado:
      // When the holder is still set, the row is just saved. When the holder is cleared and no key
      // was typed, the row is removed. Otherwise the key is kept and the amounts are zeroed.
      if (TitularTrabajo(i) != 0) {
        GuardarFila(i);
      } else if (!ClaveEscrita(fila)) {
        EliminarFila(i);
      } else {
        // The key stays where it is; amounts without a holder would count for nobody.
        unsigned char* f = FilaTrabajo(i);
        for (std::size_t desp : Formato().importes) std::memset(f + desp, 0, sizeof(double));
        GuardarFila(i);
      }
      break;
    case kOrdenGuardarFila:
      GuardarFila(i);
      break;
    case kOrdenRevertirFila:
      RevertirFila(i);
      break;
    default:
      break;
  }
  return 0;
}

int CFilasPagina::Mover(int direccion) {
  // Only directions 0 and 1 are accepted, and only when PuedeMover returns exactly 1.
  if ((direccion != 0 && direccion != 1) || PuedeMover(direccion) != 1) return 0;
  Navegar(direccion);
  return 1;
}

// Acts only when TomarFilaQuitada reports a removed row. It returns the first box of the first
// shown row without a holder. For example, with first box B and n boxes per row, an empty row 2
// gives B+2n. If no row is empty it moves in direction 0 and looks again, at most filas+1 times,
// and sets `movida` so the caller rebinds.
int CFilasPagina::CasillaTrasFilaQuitada(int primeraCasilla, int casillasFila, bool& movida) {
  if (!TomarFilaQuitada()) return 0;
  for (int vuelta = 0; vuelta <= DameFilas(); ++vuelta) {
    for (int j = 0; j < DameMostradas(); ++j) {
      if (TitularMostrada(j) == 0) return primeraCasilla + j * casillasFila;
    }
    if (Mover(0) == 0) return 0;
    movida = true;
  }
  return 0;
}

// ---- page 3 ----

namespace {

// Blocks are placed by their offset in DatosRenta; each box place adds the member's offset inside
// its block.
constexpr std::uint32_t kE1SIM003 = offsetof(DatosRenta, ApartadoE1);
constexpr std::uint32_t kF1SIM003 = offsetof(DatosRenta, ApartadoF1);
constexpr std::uint32_t kF4 = offsetof(DatosRenta, ApartadoF4);
constexpr std::uint32_t kG = offsetof(DatosRenta, ApartadoG);
constexpr std::uint32_t kH = offsetof(DatosRenta, ApartadoH);
constexpr std::uint32_t kBI = offsetof(DatosRenta, BaseImponible);
// The five doubles of a per-person amount.
constexpr std::uint32_t kMiembroSIM003 = 5 * sizeof(double);

// A per-person amount spans five doubles from the given member.
constexpr SLugarDatos ImporteSIM003(std::uint32_t bloque, std::uint32_t desp) {
  return {bloque + desp, kMiembroSIM003};
}
// The rows of an instance of section F1, all of them, as the detail of a box.
template <typename Bloque>
constexpr SLugarDatos Filas(ximardol::Filas<Bloque> filas) {
  return {static_cast<std::uint32_t>(EnArea(filas)), static_cast<std::uint32_t>(filas.paso * filas.cuantas)};
}
constexpr SLugarDatos kFilasInstancia1 = Filas(ximardol::ApartadoF1::FilasInstancia1);
constexpr SLugarDatos kFilasInstancia2 = Filas(ximardol::ApartadoF1::FilasInstancia2);

// The boxes bound to fixed places (the header texts and the rows are bound apart). Boxes 4 and 56 show the
// general part after the reductions and the part of the minimum taken by the general base.
constexpr SCasillaDatos kCasillasFijas[] = {
    {3, ImporteSIM003(kBI, Desp(ximardol::BaseImponible::ApartadoE1)), {kE1SIM003, sizeof(RegApartadoE1)}},
    {4, ImporteSIM003(kG, Desp(ximardol::ApartadoG::BaseGeneralTrasReducciones)), {}},
    {26, ImporteSIM003(kF1SIM003, Desp(ximardol::ApartadoF1::GananciasGrupo1)), {}},
    {27, ImporteSIM003(kF1SIM003, Desp(ximardol::ApartadoF1::PerdidasGrupo1)), {}},
    {28, ImporteSIM003(kF1SIM003, Desp(ximardol::ApartadoF1::GananciasGrupo2)), {}},
    {29, ImporteSIM003(kF1SIM003, Desp(ximardol::ApartadoF1::PerdidasGrupo2)), {}},
    {30, ImporteSIM003(kF1SIM003, Desp(ximardol::ApartadoF1::GrupoInstancia1)), kFilasInstancia1},
    {31, ImporteSIM003(kF1SIM003, Desp(ximardol::ApartadoF1::GrupoInstancia2Importe1)), kFilasInstancia2},
    {32, ImporteSIM003(kF1SIM003, Desp(ximardol::ApartadoF1::GrupoInstancia2Importe2)), kFilasInstancia2, 2},
    {33, ImporteSIM003(kF1SIM003, Desp(ximardol::ApartadoF1::GrupoInstancia2Importe3)), kFilasInstancia2, 3},
    {34, ImporteSIM003(kF1SIM003, Desp(ximardol::ApartadoF1::GrupoInstancia2Neto)), {}},
    {35, ImporteSIM003(kF4, Desp(ximardol::ApartadoF4::GananciasGrupo1)), {}},
    {36, ImporteSIM003(kF4, Desp(ximardol::ApartadoF4::PerdidasGrupo1)), {}},
    {37, ImporteSIM003(kBI, Desp(ximardol::BaseImponible::GananciasNetasGrupo1)), {}},
    {38, ImporteSIM003(kF4, Desp(ximardol::ApartadoF4::PerdidaNetaGrupo1)), {}},
    {39, ImporteSIM003(kF4, Desp(ximardol::ApartadoF4::GananciasGrupo2)), {}},
    {40, ImporteSIM003(kF4, Desp(ximardol::ApartadoF4::PerdidasGrupo2)), {}},
    {41, ImporteSIM003(kBI, Desp(ximardol::BaseImponible::GananciasNetasGrupo2)), {}},
    {42, ImporteSIM003(kF4, Desp(ximardol::ApartadoF4::PerdidaNetaGrupo2)), {}},
    {47, ImporteSIM003(kBI, Desp(ximardol::BaseImponible::SumaPartesGenerales)), {}},
    {48, ImporteSIM003(kBI, Desp(ximardol::BaseImponible::PrimeraReduccion)), {}},
    {49, ImporteSIM003(kBI, Desp(ximardol::BaseImponible::GananciasNetasGrupo1)), {}},
    {50, ImporteSIM003(kG, Desp(ximardol::ApartadoG::BaseGeneralAntesMinimo)), {}},
    {51, ImporteSIM003(kG, Desp(ximardol::ApartadoG::BaseEspecialAntesMinimo)), {}},
    {52, ImporteSIM003(kH, Desp(ximardol::ApartadoH::MinimoPersonal)), {}},
    {53, ImporteSIM003(kH, Desp(ximardol::ApartadoH::MinimoDescendientes)), {}},
    {54, ImporteSIM003(kH, Desp(ximardol::ApartadoH::MinimoAscendientes)), {}},
    {55, ImporteSIM003(kH, Desp(ximardol::ApartadoH::MinimoTotal)), {}},
    {56, ImporteSIM003(kBI, Desp(ximardol::BaseImponible::MinimoBaseGeneral)), {}},
    {58, kLugarIdentificacionImpresa, {}},
};

// Box 43 is the balances' mark, and boxes 44 to 46 show three of the balances.
constexpr int kCasillaSaldosMarca = 43;
constexpr int kPrimeraCasillaSaldos = 44;
constexpr int kUltimaCasillaSaldos = 46;

// Offsets inside an F1 row by column.
namespace F1 = ximardol::ApartadoF1;
// Evaluated at compile time: the byte offset of one F1 column inside a row.
consteval int EnFilaF1(auto columna) { return static_cast<int>(ximardol::EnFila(F1::FilasImportes, columna)); }
// Column order here is the one used everywhere in this file. Index 0 is the holder, 1 the payer
// key, 2 the withholding, and 3 to 6 the gains and losses of the two groups.
constexpr int kCamposF1[kCasillasFilaF1] = {EnFilaF1(F1::FilaMiembro),       EnFilaF1(F1::FilaNifPagador),
                                            EnFilaF1(F1::FilaRetencion),     EnFilaF1(F1::FilaGananciaGrupo1),
                                            EnFilaF1(F1::FilaPerdidaGrupo1), EnFilaF1(F1::FilaGananciaGrupo2),
                                            EnFilaF1(F1::FilaPerdidaGrupo2)};
constexpr std::size_t kAnchoConceptoF1 = 7;

// The holder is one byte, the key kAnchoConceptoF1 bytes, and every other column a double.
std::size_t TamanoCampoF1(int columna) {
  if (columna == 0) return 1;
  if (columna == 1) return kAnchoConceptoF1;
  return sizeof(double);
}

// memcpy reads a double at any alignment inside the byte rows.
void LeerDoble(const unsigned char* p, double& valor) { std::memcpy(&valor, p, sizeof valor); }

int SujetoMostrado() {
  const std::int32_t sujeto = marco::DameSujetoActual();
  // Any person outside 1..kNumeroSujetos is treated as the family unit.
  return sujeto >= 1 && sujeto <= kNumeroSujetos ? sujeto : marco::kSujetoUnidadFamiliar;
}

}  // namespace

SFormatoFilas FormatoFilasF1() {
  SFormatoFilas f;
  f.ancho = kAnchoFilaF1;
  f.despTitular = static_cast<std::size_t>(EnFilaF1(F1::FilaMiembro));
  f.primerCampo = 0;
  f.campos.assign(std::begin(kCamposF1), std::end(kCamposF1));
  // The doubles: every column from the withholding on.
  for (std::size_t c = 2; c < std::size(kCamposF1); ++c) f.importes.push_back(static_cast<std::size_t>(kCamposF1[c]));
  return f;
}

SFormatoFilas FormatoSaldosF4() {
  SFormatoFilas f;
  namespace F4 = ximardol::ApartadoF4;
  f.ancho = kAnchoSaldosF4;
  f.despTitular = ximardol::EnFila(F4::FilaSaldos, F4::CodigoMiembroSaldos);
  f.primerCampo = 0;
  f.campos = {static_cast<int>(f.despTitular)};
  // The five balances follow the holder in the row.
  for (std::size_t k = 0; k < F4::SaldosAnteriores.cuantos; ++k) {
    // Offsets are taken relative to the start of the balances row. Column 0 is the holder mark,
    // and columns 1 onwards are the balances in storage order.
    const std::size_t importe = Desp(F4::SaldosAnteriores, k) - Desp(F4::FilaSaldos);
    f.campos.push_back(static_cast<int>(importe));
    f.importes.push_back(importe);
  }
  return f;
}

CControlesSIM003::CControlesSIM003() = default;
CControlesSIM003::~CControlesSIM003() = default;

void CControlesSIM003::PonerDatos(DatosRenta* datos, SCabeceraPagina cabecera) {
  m_pDatos = datos;
  m_cabecera = cabecera;
}

void CControlesSIM003::TomarDocumento() { TomarDocumentoRenta(*this, m_pDatos, m_cabecera); }

int CControlesSIM003::FilaDeCasillaF1(int numero) {
  // Box k places after the first F1 box is in row k / kCasillasFilaF1. Boxes outside the shown
  // window give -1.
  const int k = numero - kPrimeraCasillaF1;
  if (k < 0 || k >= kMostradasF1 * kCasillasFilaF1) return -1;
  return k / kCasillasFilaF1;
}

int CControlesSIM003::ColumnaDeCasillaF1(int numero) {
  const int k = numero - kPrimeraCasillaF1;
  if (k < 0 || k >= kMostradasF1 * kCasillasFilaF1) return -1;
  // The column comes from kColumnasCasillasF1, so box order inside a row need not match column
  // order.
  return kColumnasCasillasF1[k % kCasillasFilaF1];
}

void CControlesSIM003::Enlazar(int liberarAntes) {
  // Both row views are rebuilt on every bind, so rows shown earlier do not survive it. The F1 key
  // is read from row offset 1, over kAnchoConceptoF1 bytes. The balances are a single stored and
  // shown row starting kDespSaldosF4 bytes into F4.
  if (liberarAntes != 0) LiberarEnlaces();
  TomarDocumento();
  m_pFilasF1.reset();
  m_pSaldos.reset();
  if (m_pDatos != nullptr) {
    m_pFilasF1 = std::make_unique<CFilasPagina>(m_pDatos->ApartadoF1.octetos, kFilasF1, kMostradasF1,
                                                FormatoFilasF1(), 1, kAnchoConceptoF1);
    m_pSaldos = std::make_unique<CFilasPagina>(m_pDatos->ApartadoF4.octetos + kDespSaldosF4, 1, 1,
                                               FormatoSaldosF4());
    FiltrarFilas();
  }
  EnlazarCasillas();
  MarcarSoloLectura();
}

void CControlesSIM003::FiltrarFilas() {
  // The person is remembered so that Refrescar can tell when the shown person changes.
  m_nSujetoFiltro = SujetoMostrado();
  if (m_pFilasF1) m_pFilasF1->FiltrarPorTitular(m_nSujetoFiltro);
  if (m_pSaldos) m_pSaldos->FiltrarPorTitular(m_nSujetoFiltro);
}

void CControlesSIM003::LiberarEnlaces() {
  // Unbinds every box, then drops both row views; Refrescar stays inert until the next Enlazar.
  for (int i = 0; i < NumeroCampos(); ++i) EnlazarCasilla(Campo(i), nullptr, 0);
  m_pFilasF1.reset();
  m_pSaldos.reset();
}

void CControlesSIM003::Refrescar() {
  if (m_pDatos == nullptr || !m_pFilasF1 || !m_pSaldos) return;
  // Rows are filtered again only when the person shown has changed; otherwise the current window
  // is kept.
  if (SujetoMostrado() != m_nSujetoFiltro) FiltrarFilas();
  EnlazarCasillas();
  MarcarSoloLectura();
}

void CControlesSIM003::EnlazarCasillas() {
  // Every box is unbound first, so only the boxes listed below end up bound.
  for (int i = 0; i < NumeroCampos(); ++i) EnlazarCasilla(Campo(i), nullptr, 0);
  if (m_pDatos == nullptr) return;
  EnlazarCasilla(CampoDeNumero(1), m_cabecera.nif, kAnchoCabeceraNif);
  EnlazarCasilla(CampoDeNumero(2), m_cabecera.nombre, kAnchoCabeceraTexto);
  EnlazarCasilla(CampoDeNumero(57), m_cabecera.ejemplar, kAnchoCabeceraTexto);
  EnlazarCasillasDatos(*this, kCasillasFijas, *m_pDatos);
  if (m_pFilasF1) {
    for (int numero = kPrimeraCasillaF1; numero < kPrimeraCasillaF1 + kMostradasF1 * kCasillasFilaF1; ++numero) {
      const int columna = ColumnaDeCasillaF1(numero);
      // Each F1 box points at its column in the shown row. A row beyond the stored ones leaves its
      // boxes unbound.
      EnlazarCasilla(CampoDeNumero(numero), m_pFilasF1->DireccionCampo(FilaDeCasillaF1(numero), columna),
                     TamanoCampoF1(columna));
    }
  }
  if (m_pSaldos) {
    // The mark box gets balance column 5 as its detail. Boxes 44 to 46 bind to columns 2 to 4; for
    // example, box 45 binds to column 3.
    EnlazarCasilla(CampoDeNumero(kCasillaSaldosMarca), m_pSaldos->DireccionCampo(0, 0), 1,
                   m_pSaldos->DireccionCampo(0, 5));
    for (int numero = kPrimeraCasillaSaldos; numero <= kUltimaCasillaSaldos; ++numero) {
      EnlazarCasilla(CampoDeNumero(numero), m_pSaldos->DireccionCampo(0, numero - kPrimeraCasillaSaldos + 2),
                     sizeof(double));
    }
  }
}

void CControlesSIM003::MarcarSoloLectura() {
  if (!m_pFilasF1 || !m_pSaldos) return;
  const bool filasEditables = m_pFilasF1->Editable();
  auto casillaF1 = [this](int fila, int indice) { return CampoDeNumero(kPrimeraCasillaF1 + fila * kCasillasFilaF1 + indice); };
  // The first two boxes of the first shown row are always open; the rest follows from the row above.
  for (int indice = 0; indice < 2; ++indice) PonerSoloLectura(casillaF1(0, indice), !filasEditables);
  for (int fila = 0; fila < kMostradasF1; ++fila) {
    // A row's amounts open only once it has a holder.
    const bool conTitular = m_pFilasF1->TitularMostrada(fila) != 0;
    for (int indice = 2; indice < kCasillasFilaF1; ++indice) {
      PonerSoloLectura(casillaF1(fila, indice), !filasEditables || !conTitular);
    }
    if (fila + 1 < kMostradasF1) {
      // The next row opens when this one has a holder or a typed key, so rows fill from the top
      // down.
      const bool abre = conTitular || m_pFilasF1->ClaveEscrita(fila);
      for (int indice = 0; indice < 2; ++indice) PonerSoloLectura(casillaF1(fila + 1, indice), !filasEditables || !abre);
    }
  }
  const bool saldosEditables = m_pSaldos->Editable();
  PonerSoloLectura(CampoDeNumero(kCasillaSaldosMarca), !saldosEditables);
  const bool conMarca = m_pSaldos->TitularMostrada(0) != 0;
  // The balances stay closed until their mark is set.
  for (int numero = kPrimeraCasillaSaldos; numero <= kUltimaCasillaSaldos; ++numero) {
    PonerSoloLectura(CampoDeNumero(numero), !saldosEditables || !conMarca);
  }
}

// For the F1 rows, action -2 asks whether the window can move and -1 moves it. The balances accept
// save and revert only while editable, and return 1 when the row order succeeded.
int CControlesSIM003::NavegarGrupo(int grupo, int direccion, int accion, int /*extra*/) {
  if (grupo == kGrupoFilasF1 && m_pFilasF1) {
    if (accion == -2) return m_pFilasF1->PuedeMover(direccion);
    if (accion == -1) return m_pFilasF1->Mover(direccion);
    return 0;
  }
  if (grupo == kGrupoSaldosF4 && m_pSaldos && m_pSaldos->Editable()) {
    if (accion == kAccionGuardarSaldos) return m_pSaldos->OrdenFila(0, kOrdenGuardarFila, 0) == 0 ? 1 : 0;
    if (accion == kOrdenRevertirFila) return m_pSaldos->OrdenFila(0, kOrdenRevertirFila, 0) == 0 ? 1 : 0;
  }
  return 0;
}

int CControlesSIM003::TomarCasillaAEnfocar() {
  if (!m_pFilasF1) return 0;
  bool movida = false;
  const int casilla = m_pFilasF1->CasillaTrasFilaQuitada(kPrimeraCasillaF1, kCasillasFilaF1, movida);
  // The window moved, so the boxes are rebound to the rows now shown.
  if (movida) Refrescar();
  return casilla;
}

void CControlesSIM003::OlvidarCasillaAEnfocar() {
  // Takes the pending removal and discards it, so no focus move follows.
  if (m_pFilasF1) m_pFilasF1->TomarFilaQuitada();
}

void CControlesSIM003::TotalesF() {
  // F1 runs first, so F4 is handed the F1 block with its new totals.
  m_pFunciones->F1(&m_pDatos->ApartadoF1, -1);
  m_pFunciones->F4(&m_pDatos->ApartadoF4, &m_pDatos->ApartadoF1, &m_pDatos->ApartadoF2, &m_pDatos->ApartadoL,
                   &m_pDatos->BaseImponible, &m_pDatos->RendCapMobiliario, &m_pDatos->ApartadoF3, -1);
}

void CControlesSIM003::AplicarMarcaSaldos() {
  // Sequence: save the shown balances, clear the stored balances when the mark is zero, then
  // revert the shown row so it reloads from the stored bytes.
  if (!m_pSaldos || !m_pSaldos->Editable()) return;
  NavegarGrupo(kGrupoSaldosF4, 0, kAccionGuardarSaldos, 0);
  unsigned char* saldos = m_pDatos->ApartadoF4.octetos + kDespSaldosF4;
  // Balances without their mark are cleared, so that nothing unmarked stays stored.
  if (saldos[ximardol::EnFila(ximardol::ApartadoF4::FilaSaldos, ximardol::ApartadoF4::CodigoMiembroSaldos)] == 0) {
    std::memset(m_pDatos->ApartadoF4.octetos + Desp(ximardol::ApartadoF4::SaldosAnteriores), 0,
                ximardol::ApartadoF4::SaldosAnteriores.cuantos * sizeof(double));
  }
  NavegarGrupo(kGrupoSaldosF4, 0, kOrdenRevertirFila, 0);
}

int CControlesSIM003::ConfirmarFila(int numero) {
  const int fila = FilaDeCasillaF1(numero);
  if (fila >= 0 && m_pFilasF1) {
    // The holder and key columns use the holder-cleared order, which saves, removes or clears the
    // row's amounts. Amount columns just save.
    const int orden = ColumnaDeCasillaF1(numero) <= 1 ? kOrdenTitularBorrado : kOrdenGuardarFila;
    m_pFilasF1->OrdenFila(fila, orden, 0);
    return 1;
  }
  if (numero >= kPrimeraCasillaSaldos && numero <= kUltimaCasillaSaldos && m_pSaldos) {
    m_pSaldos->OrdenFila(0, kOrdenGuardarFila, 0);
    return 1;
  }
  // The mark box is not a row box, so it returns 0 here.
  return 0;
}

// Row boxes count as calculated from their confirmation alone. Box 3 runs E1 for instance 1 and
// then for -1; box 30 runs F1 part 1, and boxes 31 to 33 run F1 part 2. Anything calculated is
// followed by the F totals and a refresh.
int CControlesSIM003::CalcularCasilla(int numero) {
  if (m_pDatos == nullptr) return 0;
  DatosRenta& d = *m_pDatos;
  int calculado = ConfirmarFila(numero);
  if (numero == 3) {
    for (int instancia : {1, -1}) {
      m_pFunciones->E1(&d.ApartadoE1, &d.ApartadoE2, &d.ApartadoE3, &d.ApartadoE4, &d.ApartadoE5, &d.BaseImponible,
                       &d.Resultados, &d.Liquidacion, instancia);
    }
    calculado = 1;
  } else if (numero == 30) {
    m_pFunciones->F1(&d.ApartadoF1, 1);
    calculado = 1;
  } else if (numero >= 31 && numero <= 33) {
    m_pFunciones->F1(&d.ApartadoF1, 2);
    calculado = 1;
  } else if (numero == kCasillaSaldosMarca) {
    AplicarMarcaSaldos();
    calculado = 1;
  }
  if (calculado == 0) return 0;
  TotalesF();
  Refrescar();
  return 1;
}

int CControlesSIM003::AplicarReglas(int numero) {
  if (m_pDatos == nullptr) return 0;
  // A row's holder (or the balances' mark) taken away while the row holds data asks first: the person who keeps
  // the row gets its holder back, and nothing is calculated.
  const int fila = ColumnaDeCasillaF1(numero) == 0 ? FilaDeCasillaF1(numero) : numero == kCasillaSaldosMarca ? 0 : -1;
  CFilasPagina* filas = numero == kCasillaSaldosMarca ? m_pSaldos.get() : m_pFilasF1.get();
  // Reverting restores the holder and cancels the edit, so nothing else runs.
  if (fila >= 0 && filas != nullptr && filas->Editable() && filas->TitularMostrada(fila) == 0 &&
      filas->FilaMostradaConDatos(fila) && !ConfirmarQuitarTitular()) {
    filas->OrdenFila(fila, kOrdenRevertirFila, 0);
    Refrescar();
    return 0;
  }
  int calculado = 0;
  // Only F1 row boxes and the mark trigger a calculation, but the F1 totals are recomputed after
  // every box.
  if (FilaDeCasillaF1(numero) >= 0 || numero == kCasillaSaldosMarca) calculado = CalcularCasilla(numero);
  m_pFunciones->F1(&m_pDatos->ApartadoF1, -1);
  return calculado;
}

int CControlesSIM003::ComprobarValor(int numero) {
  const int fila = FilaDeCasillaF1(numero);
  const int columna = ColumnaDeCasillaF1(numero);
  // Only the gain and loss columns, 3 to 6, of a shown row are checked.
  if (fila < 0 || columna < 3 || !m_pFilasF1) return 1;
  const unsigned char* f = m_pFilasF1->FilaMostrada(fila);
  if (f == nullptr) return 1;
  // Columns 3 and 4 are the general part's gain and loss, 5 and 6 the special part's.
  const int primera = columna <= 4 ? 3 : 5;
  double ganancia = 0;
  double perdida = 0;
  LeerDoble(f + kCamposF1[primera], ganancia);
  LeerDoble(f + kCamposF1[primera + 1], perdida);
  // For example, an edit in column 4 reads columns 3 and 4. When both are nonzero, the message is
  // shown, the box just typed is zeroed and 0 is returned.
  if (ganancia == 0 || perdida == 0) return 1;
  marco::CDlgMensaje().MostrarMensaje("CIFE001", marco::IconoExclamacion);
  if (marco::CCampo* campo = CampoDeNumero(numero); campo != nullptr && campo->Dato != nullptr) {
    std::memset(campo->Dato, 0, sizeof(double));
  }
  return 0;
}

int CControlesSIM003::MoverFilasF1(int direccion) {
  if (!m_pFilasF1) return 0;
  if (m_pFilasF1->Mover(direccion) == 0) {
    bool vacia = false;
    // The warning appears only when moving in direction 0 fails while some shown row still has no
    // holder.
    for (int fila = 0; fila < kMostradasF1; ++fila) vacia = vacia || m_pFilasF1->TitularMostrada(fila) == 0;
    if (direccion == 0 && vacia) marco::CDlgMensaje().MostrarMensaje("WIN045", marco::IconoExclamacion);
    return 0;
  }
  // After a move, the boxes are rebound to the newly shown rows.
  EnlazarCasillas();
  MarcarSoloLectura();
  return 1;
}

// ---- the view ----

wxIMPLEMENT_DYNAMIC_CLASS(SIM003, CRentaVista);

SIM003::SIM003() { PonerControles(std::make_unique<CControlesSIM003>()); }

// The cast relies on the constructor having installed a CControlesSIM003.
CControlesSIM003* SIM003::Controles() const { return static_cast<CControlesSIM003*>(DameControles()); }

void SIM003::TrasCalcular(int calculado) {
  // The full document calculation runs only when the page calculated something, but the document
  // is marked modified after every edit.
  if (calculado != 0) {
    if (CRentaDoc* documento = DameDocumentoRenta()) documento->Calcular();
    RefrescarControles();
  }
  MarcarDocumentoModificado();
}

int SIM003::Recalcular(int numero) {
  // Rows are confirmed and sections run by the controls; the view then finishes the update.
  const int calculado = Controles()->CalcularCasilla(numero);
  TrasCalcular(calculado);
  return calculado;
}

int SIM003::AplicarDependencias(int numero) {
  const int calculado = Controles()->AplicarReglas(numero);
  TrasCalcular(calculado);
  return calculado;
}

int SIM003::ComprobarCampo(int numero) {
  // A rejected value is only redisplayed, already zeroed, and nothing is calculated.
  if (Controles()->ComprobarValor(numero) != 1) {
    RefrescarControles();
    return 0;
  }
  TrasCalcular(Controles()->CalcularCasilla(numero));
  return 1;
}

void SIM003::RefrescarControles() {
  // The page's bindings are refreshed before the base class redraws the boxes.
  Controles()->Refrescar();
  CRentaVista::RefrescarControles();
}

wxClassInfo* ClasePaginaSIM003() { return wxCLASSINFO(SIM003); }

}  // namespace renta
