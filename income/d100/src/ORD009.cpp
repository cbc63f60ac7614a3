/*
 * Runs a page of four row groups. Group A holds the instance rows of F2 with two key marks that
 * exclude each other, group B the element rows of F3 held more than two years, and groups C and D
 * paired amount rows. Constant tables bind the fixed boxes to areas of F2, F3, F4 and the taxable
 * base and list the recalculated totals. Group B's rules on the holder (field 10), the mark (11)
 * and the dates (12, 13) each save the shown row through NavegarGrupo, edit its bytes, and then
 * call Guardar and a reload. ReglaMarcaB and CasillaBorrada store the answer to 100V201 in
 * m_nRespuesta, and ConfirmarMarcaB reads it later to decide whether the general remainders stay.
 * The view adds element-type buttons on each row of B and recalculates after an accepted choice.
 */
#include "d100/ORD009.h"

#include <wx/button.h>
#include <wx/window.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "d100/ValoresFila.h"
#include "framework/BaseDatos.h"
#include "framework/Campo.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/EditEx.h"
#include "framework/Mensajes.h"
#include "framework/Prog32View.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/Utilidades.h"
#include "framework/Validador.h"
#include "income/FilasSecciones.h"
#include "income/RentaReglas.h"
#include "platform/Texto.h"
#include "ximardol/bloques/RegApartadoF2.h"
#include "ximardol/bloques/RegApartadoF3.h"
#include "ximardol/bloques/RegApartadoF4.h"
#include "ximardol/bloques/RegBaseImponible.h"

namespace ordinaria {

namespace {

namespace F2 = ximardol::ApartadoF2;
namespace F3 = ximardol::ApartadoF3;

// A place in a row of group B (the rows of F3, 640 bytes).
template <typename T>
consteval std::size_t EnFilaB(ximardol::Columna<RegApartadoF3, T> columna) {
  // Only RegApartadoF3 columns are accepted, and the offset is computed at compile time.
  return EnFila(F3::Bienes, columna);
}

// The rows of F3 (group B): the boxes from the eighth to the nineteenth are the calculation's; the two dates and
// their copies.
constexpr SElementosFechados kElementosORD009{kGrupoORD009B,
                                              kAccionGuardar9,
                                              18,
                                              EnFilaB(F3::BienFechaA),
                                              EnFilaB(F3::BienFechaB),
                                              EnFilaB(F3::BienCopiaFechaA),
                                              EnFilaB(F3::BienCopiaFechaB),
                                              EPlazoElemento::MasDeDosAnos,
                                              EnFilaB(F3::BienMiembro)};

// Group A has five fields per row, with shown rows starting at boxes 4, 9 and 14. The derived
// boxes 7, 12 and 17 in CamposDerivados keep the same five-box spacing.
const std::vector<SGrupoPagina> kGruposORD009 = GruposElementos(
    {kGrupoORD009A, {4, 9, 14}, {{0, 0, 1}, {1, 1, kD}, {2, 2, kD}, {3, 3, 1}, {4, 4, 1}}, 0, true, 1}, {20, 39, 58}, 9,
    kElementosORD009.ultimaCalculada, {80, 83, 86}, {90, 93, 96});

// The row table of each group.
constexpr auto kTablasORD009 =
    &TablaDeGrupo<renta::CFilasORD009A, renta::CFilasORD009B, renta::CFilasORD009C, renta::CFilasORD009D>;

// These match the boxes of kFijasORD009 except 108, the printed identification.
constexpr int kTotalesORD009[] = {19, 77, 78, 79, 89, 99, 100, 101, 102, 103, 104, 105, 106, 107};

// Fields of a row of group B.
constexpr std::size_t kTitularORD009 = EnFilaB(F3::BienMiembro);
// ReglaTitularB, ReglaMarcaB, ConfirmarMarcaB and CasillaBorrada treat the mark as set only when
// it is exactly 1.
constexpr std::size_t kMarcaORD009 = EnFilaB(F3::BienRegla);
constexpr std::size_t kReduceCoeficiente = EnFilaB(F3::BienReduceCoeficiente);
constexpr std::size_t kReducePorAno = EnFilaB(F3::BienReducePorAnio);
constexpr std::size_t kImporteProrrataORD009 = EnFilaB(F3::BienImporteProrrata);
constexpr std::size_t kValorAdquisicionORD009 = EnFilaB(F3::BienValorAdquisicion);
// These are the two general remainders. Nonzero values make a change of the mark ask 100V201, and
// an accepted answer (m_nRespuesta 0) lets ConfirmarMarcaB zero them.
constexpr std::size_t kRestaGeneral1 = EnFilaB(F3::BienRestaGeneral1);
constexpr std::size_t kRestaGeneral2 = EnFilaB(F3::BienRestaGeneral2);
constexpr std::size_t kRestaProrrataReducidaORD009 = EnFilaB(F3::BienRestaProrrataReducida);
// VaciarTrasFecha clears from here to the end of the row.
constexpr std::size_t kPrimerResultadoORD009 = EnFilaB(F3::BienPerdida);
// The two dated entries: a date and two doubles each, up to the next one.
constexpr std::size_t kEntradasFechadas[2] = {EnFilaB(F3::BienFechaC), EnFilaB(F3::BienFechaD)};
// This is the width of one dated entry, measured between the starts of C and D, so clearing it
// from an entry's start does not reach the next entry.
constexpr std::size_t kAnchoEntradaFechada = EnFilaB(F3::BienFechaD) - EnFilaB(F3::BienFechaC);
constexpr std::size_t kImportesEntradas[2] = {EnFilaB(F3::BienImporteC), EnFilaB(F3::BienImporteD)};
// The amounts of the years 1983 to 1993 (eleven, an amount and its updated value each), 1994 and 1995.
constexpr std::size_t kAnosPrimera = EnFilaB(F3::BienRestasAntiguas);
// This is the stride between the year amounts. Year y from 1983 to 1993 sits at kAnosPrimera +
// kPasoAnos * (y - 1983), so 1990 is seven strides in.
constexpr std::size_t kPasoAnos = sizeof(F3::ImporteActualizado);
constexpr std::size_t kAno1994 = EnFilaB(F3::BienRestaAntigua1994);
constexpr std::size_t kAno1995 = EnFilaB(F3::BienRestaAntigua1995);
// Four entries of a year (four characters) and its amount.
constexpr std::size_t kEntradasAno[4] = {EnFilaB(F3::BienImportesAnuales),
                                         EnFilaB(F3::BienImportesAnuales) + sizeof(F3::ImporteAnual),
                                         EnFilaB(F3::BienImportesAnuales) + 2 * sizeof(F3::ImporteAnual),
                                         EnFilaB(F3::BienImportesAnuales) + 3 * sizeof(F3::ImporteAnual)};
// Each annual entry keeps its amount at this offset, after the four year characters that
// ComprobarFechaAdquisicion reads and clears.
constexpr std::size_t kImporteEntradaAno = offsetof(F3::ImporteAnual, importe);
// The two key marks of a row of group A.
constexpr std::size_t kClave1A = EnFila(F2::FilasInstancia3, F2::FilaInstancia3Clave1);
// These are the two marks of a row of A. AlCambiarCasilla keeps at most one of them set, and
// CamposDerivados shows which one as '1' or '2'.
constexpr std::size_t kClave2A = EnFila(F2::FilasInstancia3, F2::FilaInstancia3Clave2);

// Both a stored 1 and a typed 'x' or 'X' count as set.
bool MarcadaORD009(unsigned char c) { return c == 1 || c == 'x' || c == 'X'; }

constexpr std::uint32_t kMORD009 = kImportesPersonas;
// Each fixed box is bound to a whole area rather than to a row. The areas come from F2, F3, F4 and
// the taxable base.
constexpr renta::SCasillaDatos kFijasORD009[] = {
    {19, {EnArea(ximardol::ApartadoF2::GrupoInstancia3), kMORD009}, {}},
    {77, {EnArea(ximardol::ApartadoF3::PerdidasParte), kMORD009}, {}},
    {78, {EnArea(ximardol::ApartadoF3::GananciasParteGeneral), kMORD009}, {}},
    {79, {EnArea(ximardol::ApartadoF3::GananciasParteAntigua), kMORD009}, {}},
    {89, {EnArea(ximardol::ApartadoF3::GrupoGanancias), kMORD009}, {}},
    {99, {EnArea(ximardol::ApartadoF3::GrupoPerdidas), kMORD009}, {}},
    {100, {EnArea(ximardol::ApartadoF4::GananciasGrupo1), kMORD009}, {}},
    {101, {EnArea(ximardol::ApartadoF4::PerdidasGrupo1), kMORD009}, {}},
    {102, {EnArea(ximardol::BaseImponible::GananciasNetasGrupo1), kMORD009}, {}},
    {103, {EnArea(ximardol::ApartadoF4::PerdidaNetaGrupo1), kMORD009}, {}},
    {104, {EnArea(ximardol::ApartadoF4::GananciasGrupo2), kMORD009}, {}},
    {105, {EnArea(ximardol::ApartadoF4::PerdidasGrupo2), kMORD009}, {}},
    {106, {EnArea(ximardol::BaseImponible::GananciasNetasGrupo2), kMORD009}, {}},
    {107, {EnArea(ximardol::ApartadoF4::PerdidaNetaGrupo2), kMORD009}, {}},
    {108, renta::kLugarIdentificacionImpresa, {}},
};

// Box 3 carries the sheet mark, and 109 and 110 the sheet title and copy.
const SPaginaGrupos kPaginaORD009{.grupos = kGruposORD009, .fijas = kFijasORD009, .totales = kTotalesORD009,
                                  .casillaMarcaHojas = 3, .casillaTituloHoja = 109, .casillaEjemplar = 110,
                                  .crearTabla = kTablasORD009};

}  // namespace

// The page and the dated-element descriptor both live at namespace scope for the whole program.
CControlesORD009::CControlesORD009() : CControlesElementos(kPaginaORD009, kElementosORD009) {}

// The data that follow the dates of a row of group B.
void CControlesORD009::VaciarTrasFecha(unsigned char* f) const {
  // The four clears rely on the field order: the reduction marks come before the acquisition
  // value, and the acquisition copy comes before the results. Everything from the first result up
  // to F3::Bienes.paso is zeroed.
  std::memset(f + kReduceCoeficiente, 0, kValorAdquisicionORD009 - kReduceCoeficiente);
  PonerDoble(f + kValorAdquisicionORD009, 0.0);
  std::memset(f + kElementosORD009.copiaAdquisicion, 0, kPrimerResultadoORD009 - kElementosORD009.copiaAdquisicion);
  std::memset(f + kPrimerResultadoORD009, 0, F3::Bienes.paso - kPrimerResultadoORD009);
}

// On a save, rows of A, C and D are also checked. When filas.ComprobarFila returns 0 for an
// editable, shown row, the part of the saved row is zeroed, the row is reloaded and the focus
// moves to the part's box. The result is always 0.
int CControlesORD009::AccionFila(renta::CFilasApartadoF& filas, int grupo, int fila, int accion, int /*extra*/) {
  if (accion == kAccionGuardar9) {
    Guardar(grupo, fila);
    SoloLecturaGrupo(grupo);
    if (grupo != kGrupoORD009B && GrupoEditable(grupo) && FilaMostrada(grupo, fila) != nullptr &&
        filas.ComprobarFila(fila) == 0) {
      // The part may not exceed the total: it goes, and the focus with it.
      if (unsigned char* guardada = FilaGuardada(grupo, fila)) {
        PonerDoble(guardada + renta::kParteFilaDosImportes, 0.0);
      }
      Recargar(grupo, fila);
      // The part's field is 2 in A, 32 in C and 35 otherwise, in D.
      const int campo = grupo == kGrupoORD009A ? 2 : grupo == kGrupoORD009C ? 32 : 35;
      PonerCasillaAEnfocar(CasillaDeCampo(grupo, fila, campo));
    }
  } else if (accion == kAccionSuprimir9) {
    SuprimirSiVacia(grupo, fila);
  } else if (accion == kAccionRecargar9) {
    Recargar(grupo, fila);
  }
  // A row of group B reloaded, or asked for: its read-only states.
  if ((accion == kAccionRecargar9 || accion == kAccionSoloLectura9) && grupo == kGrupoORD009B) SoloLecturaGrupo(grupo);
  return 0;
}

// For each of the three shown rows of A, the derived box shows kAnchoMarcaHojas copies of '1' when
// the first key is set, '2' when only the second is, and spaces otherwise, with a terminator after
// them. For example, a row 1 whose second key is 'x' fills box 12 with '2'.
void CControlesORD009::CamposDerivados(int hoja) {
  CControlesGrupos::CamposDerivados(hoja);
  for (int j = 0; j < 3; ++j) {
    // The text is kept in the member m_aMarcasA rather than on the stack, since EnlazarDerivada
    // receives only its pointer.
    auto& marca = m_aMarcasA[static_cast<std::size_t>(j)];
    const unsigned char* f = FilaMostrada(kGrupoORD009A, j);
    char c = ' ';
    if (f != nullptr && MarcadaORD009(f[kClave1A])) c = '1';
    else if (f != nullptr && MarcadaORD009(f[kClave2A])) c = '2';
    std::fill(marca.begin(), marca.begin() + kAnchoMarcaHojas, c);
    marca[kAnchoMarcaHojas] = '\0';
    EnlazarDerivada(7 + 5 * j, "S1*5.0", marca.data(), kAnchoMarcaHojas);
  }
}

// Runs when the holder changes. An empty row is dropped and the rule stops there. Otherwise the
// mark rules run, the row is saved and reloaded, and a new holder opens the element-type choice
// when the list of kinds exists.
void CControlesORD009::ReglaTitularB(int fila) {
  NavegarGrupo(kGrupoORD009B, fila, kAccionGuardar9, 0);
  if (SuprimirSiVacia(kGrupoORD009B, fila) != 0) return;
  unsigned char* f = FilaMostrada(kGrupoORD009B, fila);
  if (f == nullptr) return;
  bool elegir = false;
  if (f[kTitularORD009] == 4 || f[kTitularORD009] == 5) {
    // A child's element is never marked.
    f[kMarcaORD009] = 0;
  } else if (f[kTitularORD009] == marco::kSujetoUnidadFamiliar && f[kMarcaORD009] == 1 &&
             Doble(f + kImporteProrrataORD009) > 0) {
    // The family unit keeps the element but not its mark, as the mark's own rule does.
    marco::CDlgMensaje().MostrarMensaje("100V151", marco::IconoAsterisco);
    f[kMarcaORD009] = 0;
  } else {
    // A new holder: the kind of element is asked for next, once the program has the list of kinds (without it
    // the list would stop the typing at every holder only to say it is missing; its buttons still say so).
    elegir = renta::HayTablaTiposElemento(marco::DameBaseDatosLocal(), marco::LetraIdiomaV());
  }
  Guardar(kGrupoORD009B, fila);
  NavegarGrupo(kGrupoORD009B, fila, kAccionRecargar9, 0);
  // The choice comes after the reload, since ElegirTipoElemento reads the saved row, which now
  // holds the new holder.
  if (elegir) ElegirTipoElemento(fila);
}

// Edits a copy of the row's type block in a dialog, so cancelling leaves the row untouched. An
// accepted block is written back, and the reduction marks its type excludes are cleared. The
// result is 1 only when the dialog was accepted.
int CControlesORD009::ElegirTipoElemento(int fila) {
  unsigned char* f = FilaGuardada(kGrupoORD009B, fila);
  // A row with no holder (0) gets no choice.
  if (f == nullptr || f[kTitularORD009] == 0) return 0;
  std::array<unsigned char, renta::kTamanoTipoElementoB> bloque{};
  std::memcpy(bloque.data(), f + renta::kDespTipoElementoB, bloque.size());
  wxWindow* padre = DameVista() != nullptr ? DameVista()->DameVentana() : nullptr;
  if (AbrirDialogoFila(renta::kVentanaTipoElemento, bloque, 0, padre, marco::DameSujetoActual()) !=
      marco::kDialogoAceptado) {
    return 0;
  }
  // The first four bytes of the block are the type. They are read with memcpy because the bytes at
  // that offset need not be aligned for int32_t.
  std::int32_t antes = 0;
  std::int32_t tipo = 0;
  std::memcpy(&antes, f + renta::kDespTipoElementoB, sizeof antes);
  std::memcpy(&tipo, bloque.data(), sizeof tipo);
  // A type that differs from the stored one asks for the identification to be recomposed.
  if (tipo != antes) marco::PonerRecomponerIdentificacion(true);
  std::memcpy(f + renta::kDespTipoElementoB, bloque.data(), bloque.size());
  // Types 1 and 2 clear the coefficient reduction, and type 3 clears both reductions.
  if (tipo == 1 || tipo == 2) f[kReduceCoeficiente] = 0;
  if (tipo == 3) {
    f[kReduceCoeficiente] = 0;
    f[kReducePorAno] = 0;
  }
  // Every shown row of B is reloaded, not just the edited one.
  for (int j = 0; j < renta::kMostradasGrupoF; ++j) Recargar(kGrupoORD009B, j);
  SoloLecturaGrupo(kGrupoORD009B);
  return 1;
}

int CControlesORD009::BotonTipoElemento(int fila) {
  // When the shown subject is not the family unit and HayConyugeOHijo returns 1, the choice is
  // refused with a message and 0.
  if (SujetoMostrado() != marco::kSujetoUnidadFamiliar && marco::HayConyugeOHijo() == 1) {
    marco::CDlgMensaje().MostrarMensaje(marco::kMensajeMiembroBloqueado, marco::IconoExclamacion);
    return 0;
  }
  return ElegirTipoElemento(fila);
}

// Runs when the mark changes. If the row's amounts would be affected, 100V201 asks first. A marked
// row considers its dated entries and general remainders, an unmarked row only the remainders.
// Cancel flips the mark back and stores 1 in m_nRespuesta, any other answer stores 0, and no
// dialog leaves m_nRespuesta as it was.
void CControlesORD009::ReglaMarcaB(int fila) {
  NavegarGrupo(kGrupoORD009B, fila, kAccionGuardar9, 0);
  unsigned char* f = FilaMostrada(kGrupoORD009B, fila);
  if (f == nullptr) return;
  const bool marcada = f[kMarcaORD009] == 1;
  const bool conImportes = marcada ? Doble(f + kImportesEntradas[0]) != 0 || Doble(f + kImportesEntradas[1]) != 0 ||
                                         Doble(f + kRestaGeneral1) != 0 || Doble(f + kRestaGeneral2) != 0
                                   : Doble(f + kRestaGeneral1) != 0 || Doble(f + kRestaGeneral2) != 0;
  if (conImportes) {
    if (marco::CDlgMensaje().MostrarMensaje("100V201", marco::IconoAsterisco) == marco::kBotonCancelar) {
      f[kMarcaORD009] = marcada ? 0 : 1;
      m_nRespuesta = 1;
    } else {
      m_nRespuesta = 0;
    }
  }
  // The family-unit rule runs after the answer, so a mark kept through 100V201 can still be
  // cleared here.
  if (f[kTitularORD009] == marco::kSujetoUnidadFamiliar && f[kMarcaORD009] == 1 &&
      Doble(f + kImporteProrrataORD009) > 0) {
    marco::CDlgMensaje().MostrarMensaje("100V151", marco::IconoAsterisco);
    f[kMarcaORD009] = 0;
  }
  Guardar(kGrupoORD009B, fila);
  NavegarGrupo(kGrupoORD009B, fila, kAccionRecargar9, 0);
}

// Runs when the mark box is checked, and clears whatever the new mark state excludes. m_nRespuesta
// holds the last answer given in ReglaMarcaB or CasillaBorrada, and a 0 there also clears the two
// general remainders.
void CControlesORD009::ConfirmarMarcaB(int fila) {
  NavegarGrupo(kGrupoORD009B, fila, kAccionGuardar9, 0);
  unsigned char* f = FilaMostrada(kGrupoORD009B, fila);
  if (f == nullptr) return;
  if (f[kMarcaORD009] == 1) {
    f[kReducePorAno] = 0;
    // A marked row loses everything from the first dated entry up to the first general remainder.
    std::memset(f + kEntradasFechadas[0], 0, kRestaGeneral1 - kEntradasFechadas[0]);
  } else {
    f[kReduceCoeficiente] = 0;
    f[kReducePorAno] = 0;
    // For k from 0 to 10, this clears the eleven amounts of the years 1983 to 1993.
    for (std::size_t k = 0; k <= 10; ++k) PonerDoble(f + kAnosPrimera + kPasoAnos * k, 0.0);
  }
  if (m_nRespuesta == 0) {
    PonerDoble(f + kRestaGeneral1, 0.0);
    PonerDoble(f + kRestaGeneral2, 0.0);
  }
  // Only an unmarked row loses the 1994 and 1995 amounts and the reduced prorated remainder.
  if (f[kMarcaORD009] != 1) {
    PonerDoble(f + kAno1994, 0.0);
    PonerDoble(f + kAno1995, 0.0);
    PonerDoble(f + kRestaProrrataReducidaORD009, 0.0);
  }
  Guardar(kGrupoORD009B, fila);
  NavegarGrupo(kGrupoORD009B, fila, kAccionRecargar9, 0);
}

void CControlesORD009::AlCambiarCasilla(const SCasillaGrupo& c) {
  const int grupo = c.grupo;
  const int fila = c.fila;
  const int campo = c.campo;
  // Non-editable boxes do nothing on change.
  if (!c.editable) return;
  // In group B only the holder and the mark act on change, and other fields of B are not saved
  // here.
  if (grupo == kGrupoORD009B) {
    if (campo == 10) ReglaTitularB(fila);
    else if (campo == 11) ReglaMarcaB(fila);
    return;
  }
  NavegarGrupo(grupo, fila, kAccionGuardar9, 0);
  // The key fields go through NavegarGrupo with kAccionSuprimir9, so AccionFila drops an empty
  // row. These are field 0, fields 30 and 33, and field 1 on rows after the first.
  if (campo == 0 || campo == 30 || campo == 33 || (campo == 1 && fila > 0)) {
    NavegarGrupo(grupo, fila, kAccionSuprimir9, 0);
  } else if (grupo == kGrupoORD009A && (campo == 3 || campo == 4)) {
    // The two marks of a row exclude each other.
    unsigned char* f = FilaGuardada(grupo, fila);
    // For example, setting field 3 to 'x' zeroes the second key in the saved row and reloads it. A
    // field left unset clears nothing.
    if (f != nullptr && MarcadaORD009(f[campo == 3 ? kClave1A : kClave2A])) {
      f[campo == 3 ? kClave2A : kClave1A] = 0;
      Recargar(grupo, fila);
    }
  }
}

int CControlesORD009::AlConfirmarCasilla(const SCasillaGrupo& c) {
  // Only B's fields 14 and 16 save the row and return 1, and every other box returns 0.
  if (c.grupo != kGrupoORD009B || (c.campo != 14 && c.campo != 16)) return 0;
  NavegarGrupo(c.grupo, c.fila, kAccionGuardar9, 0);
  return 1;
}

// Called from ORD009::CampoBorrado. When the mark box of B is cleared while the saved row still
// has mark 1 and a nonzero general remainder, 100V201 asks whether to go on. Cancel restores the
// mark and reloads, and m_nRespuesta records the answer for ConfirmarMarcaB.
void CControlesORD009::CasillaBorrada(int numero) {
  const SCasillaGrupo c = Situar(numero);
  if (c.grupo != kGrupoORD009B || c.campo != 11) return;
  unsigned char* f = FilaGuardada(kGrupoORD009B, c.fila);
  if (f == nullptr || f[kMarcaORD009] != 1 || (Doble(f + kRestaGeneral1) == 0 && Doble(f + kRestaGeneral2) == 0))
    return;
  if (marco::CDlgMensaje().MostrarMensaje("100V201", marco::IconoAsterisco) == marco::kBotonCancelar) {
    f[kMarcaORD009] = 1;
    m_nRespuesta = 1;
    Recargar(kGrupoORD009B, c.fila);
  } else {
    m_nRespuesta = 0;
  }
}

// The check is always accepted (1). Group B's field 9 also drops an emptied row, and fields 11 to
// 13 run their own rules.
int CControlesORD009::AlComprobarCasilla(const SCasillaGrupo& c) {
  const int grupo = c.grupo;
  const int fila = c.fila;
  if (!c.editable) return 1;
  if (grupo != kGrupoORD009B) {
    NavegarGrupo(grupo, fila, kAccionGuardar9, 0);
    return 1;
  }
  switch (c.campo) {
    case 9:
      NavegarGrupo(grupo, fila, kAccionGuardar9, 0);
      SuprimirSiVacia(grupo, fila);
      break;
    case 11: ConfirmarMarcaB(fila); break;
    case 12: ComprobarFechaAdquisicion(fila); break;
    case 13: ComprobarFechaTransmision(fila); break;
    default: NavegarGrupo(grupo, fila, kAccionGuardar9, 0); break;
  }
  return 1;
}

// When both dates are present and valid, amounts for years before the acquisition are cleared, and
// dated entries outside the dates only get a warning here. When either date is missing, a lone
// acquisition that fails its check is cleared. The row is always reloaded at the end.
void CControlesORD009::ComprobarFechaAdquisicion(int fila) {
  const auto fechada = GuardarFilaFechada(fila);
  if (!fechada) return;
  unsigned char* f = fechada->fila;
  const std::string_view adquisicion = fechada->adquisicion;
  const std::string_view transmision = fechada->transmision;
  if (FechaPresente(adquisicion) && FechaPresente(transmision)) {
    const EProblemaFecha problema = ProblemaFechas(adquisicion, transmision, false, EPlazoElemento::MasDeDosAnos);
    if (problema != EProblemaFecha::Ninguno) {
      RechazarFecha(fila, false, problema);
    } else {
      // The years before the acquisition hold nothing.
      const int ano = AnoFecha(adquisicion);
      // The loop stops at the first year not before the acquisition. For example, an acquisition
      // in 1990 clears 1983 to 1989, and one in 1983 or earlier clears nothing.
      for (int y = 1983; y <= 1995; ++y) {
        if (y >= ano) break;
        const std::size_t desp = y <= 1993 ? kAnosPrimera + kPasoAnos * static_cast<std::size_t>(y - 1983)
                                           : y == 1994 ? kAno1994 : kAno1995;
        PonerDoble(f + desp, 0.0);
      }
      for (std::size_t e : kEntradasAno) {
        // The four stored characters are prefixed with "0000" before AnoFecha. A result of 0
        // leaves the entry alone.
        const int anoEntrada = AnoFecha(std::string("0000") + std::string(reinterpret_cast<const char*>(f + e), 4));
        if (anoEntrada != 0 && anoEntrada < ano) {
          std::memset(f + e, 0, 4);
          PonerDoble(f + e + kImporteEntradaAno, 0.0);
        }
      }
      for (std::size_t e : kEntradasFechadas) {
        const std::string_view fechaEntrada = Fecha(f + e);
        if (FechaPresente(fechaEntrada) &&
            marco::CValidador::FechaEnIntervalo(fechaEntrada, adquisicion, transmision) == 0) {
          marco::CDlgMensaje().MostrarMensaje(kMensajeFechaFueraVentana, marco::IconoAsterisco);
        }
      }
      Guardar(kGrupoORD009B, fila);
    }
  } else if (!ProblemaAdquisicionSola(adquisicion, EPlazoElemento::MasDeDosAnos).empty()) {
    marco::CDlgMensaje().MostrarMensaje(kMensajeAdquisicionSola, marco::IconoAsterisco);
    // Only the acquisition's 8 date bytes are cleared.
    std::memset(f + kElementosORD009.adquisicion, 0, 8);
    Guardar(kGrupoORD009B, fila);
  }
  NavegarGrupo(kGrupoORD009B, fila, kAccionRecargar9, 0);
}

// Acts only when a transmission date is present. A bad date goes to RechazarFecha. With both dates
// valid, the dated entries outside them are wiped and the row is saved. The row is always
// reloaded.
void CControlesORD009::ComprobarFechaTransmision(int fila) {
  const auto fechada = GuardarFilaFechada(fila);
  if (!fechada) return;
  unsigned char* f = fechada->fila;
  const std::string_view adquisicion = fechada->adquisicion;
  const std::string_view transmision = fechada->transmision;
  if (FechaPresente(transmision)) {
    const EProblemaFecha problema = ProblemaFechas(adquisicion, transmision, true, EPlazoElemento::MasDeDosAnos);
    if (problema != EProblemaFecha::Ninguno) {
      RechazarFecha(fila, true, problema);
    } else if (FechaPresente(adquisicion)) {
      // Held more than two years: the dated entries outside the holding period go.
      for (std::size_t e : kEntradasFechadas) {
        const std::string_view fechaEntrada = Fecha(f + e);
        if (FechaPresente(fechaEntrada) &&
            marco::CValidador::FechaEnIntervalo(fechaEntrada, adquisicion, transmision) == 0) {
          std::memset(f + e, 0, kAnchoEntradaFechada);
        }
      }
      Guardar(kGrupoORD009B, fila);
    }
  }
  NavegarGrupo(kGrupoORD009B, fila, kAccionRecargar9, 0);
}

// Tracks the focused row of A in m_nFilaFocoA for the holder and the two amounts, and the focused
// paired row of C and D in m_nFilaFocoCD when FilaDePares finds one (non-negative).
int CControlesORD009::FocoEnCasilla(int numero) {
  const SCasillaGrupo c = Situar(numero);
  // Group A: the boxes of the holder and the two amounts of a row.
  if (c.grupo == kGrupoORD009A && c.campo <= 2) CambiarFilaPares(m_nFilaFocoA, c.fila, {kGrupoORD009A});
  if (const int fila = FilaDePares(c, {kGrupoORD009C, kGrupoORD009D}); fila >= 0) {
    CambiarFilaPares(m_nFilaFocoCD, fila, {kGrupoORD009C, kGrupoORD009D});
  }
  return 1;
}

// ---- the view ----

class ORD009 : public CPaginaGrupos<CControlesORD009, kIdPaginaORD009, CVistaElementos> {
 public:
  // A cleared box may restore the mark through CasillaBorrada, so the whole page is recalculated
  // after it.
  int CampoBorrado(int numero) override;

 protected:
  // Where the group buttons stand: A, B, C, D.
  std::span<const int> CasillasBotones() const override {
    // These are the boxes of the group buttons, in the order A, B, C, D.
    static constexpr int kCasillas[] = {8, 22, 82, 92};
    return kCasillas;
  }
  // The element-type buttons beside each shown row's holder of group B (1020 + row): the list, then the
  // declaration recalculated when a type was chosen. They stand left of the holder: its right is taken by the
  // label "Afecto a actividad".
  SBotonesFila BotonesFila() const override;
  // The button of each row sits at the box of the row's holder, field 10 of group B.
  int CasillaBotonFila(int fila) const override;
  // Recalculates and marks the document modified only when a type was accepted. The controls are
  // refreshed in every case.
  void PulsarBotonFila(int fila) override;

 private:
  // Registered with wxWidgets with CVistaGrupos as the base, so the page can be created from its
  // class info.
  wxDECLARE_DYNAMIC_CLASS(ORD009);
};

wxIMPLEMENT_DYNAMIC_CLASS(ORD009, CVistaGrupos);

int ORD009::CampoBorrado(int numero) {
  Controles()->CasillaBorrada(numero);
  CalcularTodo();
  return 1;
}

CVistaGrupos::SBotonesFila ORD009::BotonesFila() const {
  // Every row gets the same descriptor: command kComandoTipoElemento, caption "..." and the
  // element-type text.
  return {3, kComandoTipoElemento, "...", "Tipo de elemento patrimonial", 1, true};
}

// Each button stands left of its row's holder box.
int ORD009::CasillaBotonFila(int fila) const { return Controles()->CasillaDeCampo(kGrupoORD009B, fila, 10); }

// BotonTipoElemento returns 0 on a refused member or a cancelled dialog, and then only the
// controls are refreshed.
void ORD009::PulsarBotonFila(int fila) {
  if (Controles()->BotonTipoElemento(fila) != 0) {
    CalcularTodo();
    MarcarDocumentoModificado();
  }
  RefrescarControles();
}

// Gives out the class info so other code can create this page without its declaration.
wxClassInfo* ClasePaginaORD009() { return wxCLASSINFO(ORD009); }

}  // namespace ordinaria
