/*
 * Runs a page of four row groups over the declaration data. Group A holds rows of F1, group B the
 * dated element rows of F2 held up to two years, and groups C and D the paired amount rows of F2.
 * The constant tables in the unnamed namespace describe the groups, the fixed boxes bound to whole
 * areas, and the boxes recalculated as totals, and they are handed to CControlesElementos. The
 * change, check and confirm handlers branch on group and field. Each one saves the shown row
 * through NavegarGrupo with kAccionGuardar8, edits the row's bytes, then calls Guardar and a
 * reload so the view shows the result. The change and check handlers always end with FinF1, and
 * the confirm handler does so once data is loaded.
 */
#include "d100/ORD008.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "d100/ValoresFila.h"
#include "framework/Campo.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/Mensajes.h"
#include "framework/TextosVentana.h"
#include "framework/Utilidades.h"
#include "framework/Validador.h"
#include "income/RentaReglas.h"
#include "platform/Texto.h"
#include "ximardol/bloques/RegApartadoF1.h"
#include "ximardol/bloques/RegApartadoF2.h"

namespace ordinaria {

namespace {

namespace F1 = ximardol::ApartadoF1;
namespace F2 = ximardol::ApartadoF2;

// A place in a row of group B (the dated rows of F2, 328 bytes).
template <typename T>
consteval std::size_t EnFilaB(ximardol::Columna<RegApartadoF2, T> columna) {
  // The parameter type only accepts columns of RegApartadoF2, and consteval forces the offset to
  // be computed at compile time, so every row constant below is fixed in the build.
  return EnFila(F2::Bienes, columna);
}

// The dated rows of F2: the boxes from the eighth to the seventeenth are the calculation's; the two dates and their
// copies.
constexpr SElementosFechados kElementosORD008{kGrupoORD008B,
                                              kAccionGuardar8,
                                              16,
                                              EnFilaB(F2::BienFechaA),
                                              EnFilaB(F2::BienFechaB),
                                              EnFilaB(F2::BienCopiaFechaA),
                                              EnFilaB(F2::BienCopiaFechaB),
                                              EPlazoElemento::HastaDosAnos,
                                              EnFilaB(F2::BienMiembro)};

// Group rows: the first box of each shown row and the boxes of a row (offset from its first, field, size, link).
const std::vector<SGrupoPagina> kGruposORD008 = GruposElementos(
    {kGrupoORD008A, {4, 11, 18}, {{0, 0, 9}, {1, 1, 1}, {2, 3, kD}, {3, 4, kD}, {4, 5, kD}, {5, 6, kD}, {6, 2, kD}}, 1,
     true, 2},
    {36, 53, 70}, 11, kElementosORD008.ultimaCalculada, {90, 93, 96}, {100, 103, 106});

// The row table of each group.
constexpr auto kTablasORD008 =
    &TablaDeGrupo<renta::CFilasORD008A, renta::CFilasORD008B, renta::CFilasORD008C, renta::CFilasORD008D>;

// These are the same box numbers as kFijasORD008 minus 110, the printed identification. Box 29 is
// in neither list because EnlazarFijas binds it as text.
constexpr int kTotalesORD008[] = {25, 26, 27, 28, 30, 31, 32, 33, 34, 87, 88, 89, 99, 109};

// Fields of a dated row of F2.
constexpr std::size_t kTitular = EnFilaB(F2::BienMiembro);
// The holder, the mark and the prorated amount are the three bytes and values that the 100V151
// rule in ReglaFilaB and CambioEnGrupo reads together.
constexpr std::size_t kMarcaORD008 = EnFilaB(F2::BienRegla);
constexpr std::size_t kAplicaReduccion = EnFilaB(F2::BienAplicaReduccion);
constexpr std::size_t kImporteProrrata = EnFilaB(F2::BienImporteProrrata);
constexpr std::size_t kValorAdquisicion = EnFilaB(F2::BienValorAdquisicion);
// ComprobarEnGrupo clears this together with kAplicaReduccion when the mark is removed.
constexpr std::size_t kRestaProrrataReducida = EnFilaB(F2::BienRestaProrrataReducida);
// The two dated entries: a date and two doubles each, up to the next one.
constexpr std::size_t kSubentradas[2] = {EnFilaB(F2::BienFechaC), EnFilaB(F2::BienFechaD)};
// One entry's width is the distance between the starts of the two entries. Clearing this many
// bytes from an entry's start therefore wipes its date and amounts and stops at the next entry.
constexpr std::size_t kAnchoSubentrada = EnFilaB(F2::BienFechaD) - EnFilaB(F2::BienFechaC);
constexpr std::size_t kImportesSubentradas[2] = {EnFilaB(F2::BienImporteC), EnFilaB(F2::BienImporteD)};
// The computed results, from the first to the last.
constexpr std::size_t kPrimerResultado = EnFilaB(F2::BienPerdida);
// VaciarTrasFecha steps from the first result to this one in strides of kD, so the results in
// between are taken to be consecutive kD-sized values.
constexpr std::size_t kUltimoResultado = EnFilaB(F2::BienGananciaParteAntigua);
// The payer's tax number of a row of group A (the rows of F1).
constexpr std::size_t kNifPagadorA = EnFila(F1::FilasImportes, F1::FilaNifPagador);
// The amount and the part of it integrated of a row of groups C and D.
constexpr std::size_t kImporteC = EnFila(F2::FilasInstancia2, F2::FilaInstancia2ImporteTotal);
// ComprobarEnGrupo rejects a row of C whose part is greater than this total.
constexpr std::size_t kParteC = EnFila(F2::FilasInstancia2, F2::FilaInstancia2Importe);
constexpr std::size_t kImporteD = EnFila(F2::FilasInstancia2Segunda, F2::FilaInstancia2SegundaImporteTotal);
// These are the same pair for group D, picked in place of kImporteC and kParteC by group.
constexpr std::size_t kParteD = EnFila(F2::FilasInstancia2Segunda, F2::FilaInstancia2SegundaImporte);

// This is the one mask applied to every fixed box of the page.
constexpr std::uint32_t kMORD008 = kImportesPersonas;
// Each fixed box is bound to a whole area of the data rather than to a row. Boxes 30 to 33 also
// name the instance rows of F1 as a second area, with sizes 2 * 24 and 2 * 32, and 32 and 33 carry
// a trailing 2 and 3.
constexpr renta::SCasillaDatos kFijasORD008[] = {
    {25, {EnArea(ximardol::ApartadoF1::GananciasGrupo1), kMORD008}, {}},
    {26, {EnArea(ximardol::ApartadoF1::PerdidasGrupo1), kMORD008}, {}},
    {27, {EnArea(ximardol::ApartadoF1::GananciasGrupo2), kMORD008}, {}},
    {28, {EnArea(ximardol::ApartadoF1::PerdidasGrupo2), kMORD008}, {}},
    {30,
     {EnArea(ximardol::ApartadoF1::GrupoInstancia1), kMORD008},
     {EnArea(ximardol::ApartadoF1::FilasInstancia1), 2 * 24}},
    {31,
     {EnArea(ximardol::ApartadoF1::GrupoInstancia2Importe1), kMORD008},
     {EnArea(ximardol::ApartadoF1::FilasInstancia2), 2 * 32}},
    {32,
     {EnArea(ximardol::ApartadoF1::GrupoInstancia2Importe2), kMORD008},
     {EnArea(ximardol::ApartadoF1::FilasInstancia2), 2 * 32},
     2},
    {33,
     {EnArea(ximardol::ApartadoF1::GrupoInstancia2Importe3), kMORD008},
     {EnArea(ximardol::ApartadoF1::FilasInstancia2), 2 * 32},
     3},
    {34, {EnArea(ximardol::ApartadoF1::GrupoInstancia2Neto), kMORD008}, {}},
    {87, {EnArea(ximardol::ApartadoF2::PerdidasParte), kMORD008}, {}},
    {88, {EnArea(ximardol::ApartadoF2::GananciasParteGeneral), kMORD008}, {}},
    {89, {EnArea(ximardol::ApartadoF2::GananciasParteAntigua), kMORD008}, {}},
    {99, {EnArea(ximardol::ApartadoF2::GrupoInstancia2), kMORD008}, {}},
    {109, {EnArea(ximardol::ApartadoF2::GrupoInstancia2Segunda), kMORD008}, {}},
    {110, renta::kLugarIdentificacionImpresa, {}},
};

// Box 3 carries the sheet mark, and 111 and 112 the sheet title and copy.
const SPaginaGrupos kPaginaORD008{.grupos = kGruposORD008, .fijas = kFijasORD008, .totales = kTotalesORD008,
                                  .casillaMarcaHojas = 3, .casillaTituloHoja = 111, .casillaEjemplar = 112,
                                  .crearTabla = kTablasORD008};

}  // namespace

// Both descriptors are namespace-scope constants, so the base holds data that lives as long as the
// program.
CControlesORD008::CControlesORD008() : CControlesElementos(kPaginaORD008, kElementosORD008) {}

// The base's bindings run first, and box 29 is then bound to text instead of a number.
void CControlesORD008::EnlazarFijas() {
  CControlesGrupos::EnlazarFijas();
  // In the interface's language, as the page's picture around it.
  const std::string retencion = marco::TextoFijo1252("Retenci\xF3n ==>");
  // Zeroing the whole buffer first keeps a terminator after the text even when a shorter text
  // follows a longer one.
  m_aRetencion.fill('\0');
  // At most size - 1 bytes are copied, so a text longer than the buffer is cut and the last byte
  // stays '\0'.
  std::memcpy(m_aRetencion.data(), retencion.data(), std::min(retencion.size(), m_aRetencion.size() - 1));
  // The bound length excludes the terminator.
  renta::EnlazarCasilla(CampoDeNumero(29), m_aRetencion.data(), m_aRetencion.size() - 1);
}

// Clears the acquisition value and every computed result from BienPerdida to
// BienGananciaParteAntigua. The dates themselves are left alone.
void CControlesORD008::VaciarTrasFecha(unsigned char* f) const {
  PonerDoble(f + kValorAdquisicion, 0.0);
  for (std::size_t d = kPrimerResultado; d <= kUltimoResultado; d += kD) PonerDoble(f + d, 0.0);
}

// Several actions can apply to one call. A save stores the row and then refreshes the group's
// read-only states. A reload only acts on group B. kAccionSoloLectura8 only refreshes the states.
// The result is always 0.
int CControlesORD008::AccionFila(renta::CFilasApartadoF& /*filas*/, int grupo, int fila, int accion, int /*extra*/) {
  if (accion == kAccionGuardar8) Guardar(grupo, fila);
  if (accion == kAccionSuprimir8) SuprimirSiVacia(grupo, fila);
  if (accion == kAccionRecargar8 && grupo == kGrupoORD008B) Recargar(grupo, fila);
  if (accion == kAccionGuardar8 || accion == kAccionRecargar8 || accion == kAccionSoloLectura8) SoloLecturaGrupo(grupo);
  return 0;
}

// Reruns F1 on ApartadoF1 with -1. Nothing happens when no data is loaded.
void CControlesORD008::FinF1() {
  if (m_pDatos != nullptr) m_pFunciones->F1(&m_pDatos->ApartadoF1, -1);
}

// The row check of group B: a common row with its mark set and an amount that prorates the gain shows 100V151.
void CControlesORD008::ReglaFilaB(int fila) {
  // A null shown row means there is nothing to check and no message.
  const unsigned char* f = FilaMostrada(kGrupoORD008B, fila);
  if (f != nullptr && f[kTitular] == marco::kSujetoUnidadFamiliar && f[kMarcaORD008] == 1 &&
      Doble(f + kImporteProrrata) > 0) {
    marco::CDlgMensaje().MostrarMensaje("100V151", marco::IconoAsterisco);
  }
}

// Field 12 of group B is the holder, field 13 the mark, and other fields only save and, for key
// fields, drop an empty row.
void CControlesORD008::CambioEnGrupo(const SCasillaGrupo& c) {
  const int grupo = c.grupo;
  const int fila = c.fila;
  if (grupo == kGrupoORD008B && c.campo == 12) {
    // The previous holder is read from the saved row before NavegarGrupo saves the shown one, so a
    // rejected holder can be put back.
    const unsigned char* guardada = FilaGuardada(grupo, fila);
    // When there is no saved row, a rejected holder is reset to 0.
    const unsigned char anterior = guardada != nullptr ? guardada[kTitular] : 0;
    NavegarGrupo(grupo, fila, kAccionGuardar8, 0);
    // The holder rule only runs when SuprimirSiVacia returns 0. On any other result the row gets
    // no further save or reload.
    if (SuprimirSiVacia(grupo, fila) == 0) {
      unsigned char* f = FilaMostrada(grupo, fila);
      // Holders 4 and 5 always lose the mark.
      if (f != nullptr && (f[kTitular] == 4 || f[kTitular] == 5)) {
        f[kMarcaORD008] = 0;
      } else if (f != nullptr && f[kTitular] == marco::kSujetoUnidadFamiliar && f[kMarcaORD008] == 1 &&
                 Doble(f + kImporteProrrata) > 0) {
        // The family unit cannot hold a marked element with that amount: the holder goes back.
        marco::CDlgMensaje().MostrarMensaje("100V151", marco::IconoAsterisco);
        f[kTitular] = anterior;
      }
      // The row is saved and then reloaded so the view shows the cleared mark or the restored
      // holder.
      Guardar(grupo, fila);
      NavegarGrupo(grupo, fila, kAccionRecargar8, 0);
    }
  } else if (grupo == kGrupoORD008B && c.campo == 13) {
    // The mark's own rules run in order. Cancelling 100V201 clears the mark first, and a mark kept
    // there can still be cleared by the 100V151 check that follows.
    NavegarGrupo(grupo, fila, kAccionGuardar8, 0);
    unsigned char* f = FilaMostrada(grupo, fila);
    // Short-circuiting means 100V201 only appears when the row is marked and at least one dated
    // entry has a nonzero amount.
    if (f != nullptr && f[kMarcaORD008] == 1 &&
        (Doble(f + kImportesSubentradas[0]) != 0 || Doble(f + kImportesSubentradas[1]) != 0) &&
        marco::CDlgMensaje().MostrarMensaje("100V201", marco::IconoAsterisco) == marco::kBotonCancelar) {
      f[kMarcaORD008] = 0;
    }
    if (f != nullptr && f[kTitular] == marco::kSujetoUnidadFamiliar && f[kMarcaORD008] == 1 &&
        Doble(f + kImporteProrrata) > 0) {
      marco::CDlgMensaje().MostrarMensaje("100V151", marco::IconoAsterisco);
      f[kMarcaORD008] = 0;
    }
    Guardar(grupo, fila);
    NavegarGrupo(grupo, fila, kAccionRecargar8, 0);
  } else {
    // Key fields are group A's fields 0 and 1, fields 30 and 33 of any group, and B's field 11.
    // Only those can drop an emptied row.
    NavegarGrupo(grupo, fila, kAccionGuardar8, 0);
    const bool clave = (grupo == kGrupoORD008A && c.campo <= 1) || c.campo == 30 || c.campo == 33 ||
                       (grupo == kGrupoORD008B && c.campo == 11);
    if (clave) SuprimirSiVacia(grupo, fila);
  }
}

// Non-editable boxes skip the rules, but FinF1 still reruns.
void CControlesORD008::AlCambiarCasilla(const SCasillaGrupo& c) {
  if (c.editable) CambioEnGrupo(c);
  FinF1();
}

// The result is 1 when the box asks for recalculation. For example, confirming box 32 runs F1 with
// 2, then FinF1 runs it with -1, and the call returns 1.
int CControlesORD008::AlConfirmarCasilla(const SCasillaGrupo& c) {
  if (m_pDatos == nullptr) return 0;
  int calcular = 0;
  if (c.numero == 30) {
    m_pFunciones->F1(&m_pDatos->ApartadoF1, 1);
    calcular = 1;
  } else if (c.numero >= 31 && c.numero <= 33) {
    m_pFunciones->F1(&m_pDatos->ApartadoF1, 2);
    calcular = 1;
  } else if (c.grupo == kGrupoORD008B && (c.campo == 16 || c.campo == 18)) {
    NavegarGrupo(kGrupoORD008B, c.fila, kAccionGuardar8, 0);
    calcular = 1;
  }
  FinF1();
  return calcular;
}

// transmision is true when the transmission date, field 15, was checked, and false for the
// acquisition date, field 14. Every path after a dated row is found ends in Guardar and a
// read-only refresh.
void CControlesORD008::ComprobarFecha(int fila, bool transmision) {
  const auto fechada = GuardarFilaFechada(fila);
  if (!fechada) return;
  unsigned char* f = fechada->fila;
  const std::string_view adquisicion = fechada->adquisicion;
  const std::string_view transmite = fechada->transmision;
  const EProblemaFecha problema = ProblemaFechas(adquisicion, transmite, transmision, EPlazoElemento::HastaDosAnos);
  if (problema != EProblemaFecha::Ninguno) {
    // A bad date goes to RechazarFecha, and the row is still saved below.
    RechazarFecha(fila, transmision, problema);
  } else if (FechaPresente(adquisicion) && FechaPresente(transmite)) {
    if (!transmision) {
      const int ano = AnoFecha(adquisicion);
      // For example, an acquisition in 1998 clears only the first remainder pair, while one in
      // 1999 clears both pairs.
      if (ano > 1997) {
        PonerDoble(f + EnFilaB(F2::BienResta1), 0.0);
        PonerDoble(f + EnFilaB(F2::BienResta1Actualizada), 0.0);
      }
      if (ano > 1998) {
        PonerDoble(f + EnFilaB(F2::BienResta2), 0.0);
        PonerDoble(f + EnFilaB(F2::BienResta2Actualizada), 0.0);
      }
    }
    // The dated entries outside the holding period go.
    for (std::size_t s : kSubentradas) {
      const std::string_view fechaEntrada = Fecha(f + s);
      if (FechaPresente(fechaEntrada) &&
          marco::CValidador::FechaEnIntervalo(fechaEntrada, adquisicion, transmite) == 0) {
        // The whole entry, its date and its amounts, is cleared when the date falls outside the
        // two dates.
        std::memset(f + s, 0, kAnchoSubentrada);
      }
    }
  } else if (!transmision && !ProblemaAdquisicionSola(adquisicion, EPlazoElemento::HastaDosAnos).empty()) {
    marco::CDlgMensaje().MostrarMensaje(kMensajeAdquisicionSola, marco::IconoAsterisco);
    // Only the acquisition's 8 date bytes are cleared, and the transmission is kept.
    std::memset(f + kElementosORD008.adquisicion, 0, 8);
  }
  Guardar(kGrupoORD008B, fila);
  SoloLecturaGrupo(kGrupoORD008B);
}

// Field 0 of group A is the payer, field 13 of group B the mark, and fields 14 and 15 the dates.
// For C and D, every field except 30 and 33 is compared part against total.
void CControlesORD008::ComprobarEnGrupo(const SCasillaGrupo& c) {
  const int grupo = c.grupo;
  const int fila = c.fila;
  const int campo = c.campo;
  if (grupo == kGrupoORD008A && campo == 0) {
    NavegarGrupo(grupo, fila, kAccionGuardar8, 0);
    if (unsigned char* f = FilaMostrada(grupo, fila)) {
      char* nif = reinterpret_cast<char*>(f + kNifPagadorA);
      // A blank tax number of 9 fixed characters is not checked.
      if (!marco::EsCadenaEnBlanco(plataforma::LeeFija(nif, 9))) {
        std::string normalizado;
        const int clase = marco::CValidador::ComprobarNIF(nif, normalizado);
        // Classes 20 to 22 are accepted. The normalized form is padded with spaces or cut to 9
        // characters before it is written back.
        if (clase >= 20 && clase <= 22) {
          normalizado.resize(9, ' ');
          std::memcpy(nif, normalizado.data(), 9);
        } else {
          // Only an entity pays these amounts.
          marco::CDlgMensaje().MostrarMensaje("CIFE001", marco::IconoMano);
          std::memset(nif, 0, 9);
        }
      }
    }
    // The row is saved again so the rewritten or cleared number is stored. A row left empty by the
    // cleared number is then dropped.
    NavegarGrupo(grupo, fila, kAccionGuardar8, 0);
    SuprimirSiVacia(grupo, fila);
  } else if (grupo == kGrupoORD008B && campo == 13) {
    NavegarGrupo(grupo, fila, kAccionGuardar8, 0);
    if (unsigned char* f = FilaMostrada(grupo, fila)) {
      // A marked row loses both dated entries, while an unmarked one loses the reduction flag and
      // the reduced prorated remainder.
      if (f[kMarcaORD008] == 1) {
        for (std::size_t s : kSubentradas) std::memset(f + s, 0, kAnchoSubentrada);
      } else {
        f[kAplicaReduccion] = 0;
        PonerDoble(f + kRestaProrrataReducida, 0.0);
      }
      Guardar(grupo, fila);
    }
    NavegarGrupo(grupo, fila, kAccionRecargar8, 0);
    // The 100V151 check runs after the reload and reads the row as stored.
    ReglaFilaB(fila);
  } else if (grupo == kGrupoORD008B && (campo == 14 || campo == 15)) {
    ComprobarFecha(fila, campo == 15);
  } else if (grupo == kGrupoORD008C || grupo == kGrupoORD008D) {
    NavegarGrupo(grupo, fila, kAccionGuardar8, 0);
    if (campo != 30 && campo != 33) {
      const std::size_t importe = grupo == kGrupoORD008C ? kImporteC : kImporteD;
      const std::size_t parte = grupo == kGrupoORD008C ? kParteC : kParteD;
      // For example, in a row of C with a total of 100, typing 150 into the part, field 32, shows
      // 100R174 and sets the part to 0. Typing into fields 31 or 34 zeroes the total instead.
      if (unsigned char* f = FilaMostrada(grupo, fila); f != nullptr && Doble(f + parte) > Doble(f + importe)) {
        marco::CDlgMensaje().MostrarMensaje("100R174", marco::IconoMano);
        // The amount just typed goes.
        PonerDoble(f + (campo == 31 || campo == 34 ? importe : parte), 0.0);
        Guardar(grupo, fila);
      }
    }
  } else {
    NavegarGrupo(grupo, fila, kAccionGuardar8, 0);
    // Field 11 and A's field 1 are the remaining keys that can drop an emptied row.
    if (campo == 11 || (grupo == kGrupoORD008A && campo == 1)) SuprimirSiVacia(grupo, fila);
  }
}

// The check is always accepted (1). Problems are resolved by clearing values rather than by
// refusing the box.
int CControlesORD008::AlComprobarCasilla(const SCasillaGrupo& c) {
  if (c.editable) ComprobarEnGrupo(c);
  FinF1();
  return 1;
}

// Tracks in m_nFilaFocoCD the paired row of groups C and D that holds the focused box.
int CControlesORD008::FocoEnCasilla(int numero) {
  CambiarFilaPares(m_nFilaFocoCD, FilaDePares(Situar(numero), {kGrupoORD008C, kGrupoORD008D}),
                   {kGrupoORD008C, kGrupoORD008D});
  return 1;
}

// ---- the view ----

class ORD008 : public CPaginaGrupos<CControlesORD008, kIdPaginaORD008, CVistaElementos> {
 protected:
  // Where the group buttons stand: A, B, C, D.
  std::span<const int> CasillasBotones() const override {
    // These are the boxes of the group buttons, in the order A, B, C, D.
    static constexpr int kCasillas[] = {9, 38, 92, 102};
    return kCasillas;
  }

 private:
  // Together with wxIMPLEMENT_DYNAMIC_CLASS, this lets wxWidgets create the page by its class
  // info, with CVistaGrupos named as the base.
  wxDECLARE_DYNAMIC_CLASS(ORD008);
};

wxIMPLEMENT_DYNAMIC_CLASS(ORD008, CVistaGrupos);

// Gives out the class info so other code can create this page without its declaration.
wxClassInfo* ClasePaginaORD008() { return wxCLASSINFO(ORD008); }

}  // namespace ordinaria
