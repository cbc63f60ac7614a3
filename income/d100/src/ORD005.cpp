/*
 * Builds the page of activities in objective estimation, where each row holds an activity code, up
 * to seven module slots and their typed amounts. The constant page description passes the box
 * layout, fixed boxes, totals, row actions and checks to CControlesActividades. CControlesORD005
 * adds rules on which boxes are reachable or editable, a limit on the amount subtracted from net
 * income, a personnel check and the flow of the activity's information dialog. The ORD005 view
 * stores, reloads and recalculates a row once that dialog is accepted.
 */
#include "d100/ORD005.h"

#include <wx/button.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "d100/ValoresFila.h"
#include "framework/Campo.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/Mensajes.h"
#include "framework/Prog32ViewReglas.h"
#include "framework/TemplateDlgLista.h"
#include "income/RentaReglas.h"
#include "income/RentaVista.h"
#include "ximardol/bloques/RegApartadoD4.h"
#include "ximardol/bloques/RegBaseImponible.h"

namespace ordinaria {

namespace {

// Fields of a row (numbered as the boxes from the row's first, see renta::FormatoActividadesModulos).
constexpr int kCampoTexto = 1;
// For example, the last module, j = 6, uses fields 21, 22 and 23, so the modules fill fields 3 to
// 23 and field 24 is the first free one.
constexpr int kPrimerModulo = 3;       // module j: text 3+3j, quantity 4+3j, result 5+3j
constexpr int kCampoInicioModulo = 49;  // 49+j: the start of module slot j (the quantity's link)
constexpr int kCampoMinoracion = 26;   // +1368, entered
constexpr int kCampoMinoracionLimitado = 36;  // +1464, entered
constexpr int kCampoSumar = 39;        // +1488, entered: A of 100V194
constexpr int kCampoNeto = 40;         // +1496: B of 100V194
constexpr int kCampoRestarNeto = 41;   // +1504, entered: C of 100V194
// The amounts EsTecleado counts as typed, besides the module quantities.
constexpr int kCamposTecleados[] = {kCampoMinoracion, kCampoMinoracionLimitado, kCampoSumar, kCampoRestarNeto};
namespace D4 = ximardol::ApartadoD4;
// Byte offset of the member code in a row; ActividadRepetida only compares rows with the same
// member.
constexpr std::size_t kDespTitular = EnFila(D4::Actividades, D4::CodigoMiembro);

// Byte offsets of the activity id and of the first module slot in a row, and the stride from one
// slot to the next.
constexpr std::size_t kIdActividad = EnFila(D4::Actividades, D4::CodigoActividad);
constexpr std::size_t kModulos = D4::Modulo::Inicio;
constexpr std::size_t kPasoModulo = D4::Modulo::Paso;

// True for the three module type numbers whose units also count as persons employed in
// ComprobarPersonal.
bool ModuloPersonal(std::uint8_t numero) { return numero == 1 || numero == 15 || numero == 16; }
// Quantity fields are 4, 7, ..., 22: for 7, (7 - 3) % 3 = 1 is true; for 5 the remainder is 2, so
// false.
bool EsCantidadModulo(int campo) { return campo >= kPrimerModulo && campo < kPrimerModulo + 21 && (campo - kPrimerModulo) % 3 == 1; }
// Slot index of a module field: 4 gives 0 and 7 gives 1.
int ModuloDeCampo(int campo) { return (campo - kPrimerModulo) / 3; }
// The quantities and the amounts the user enters.
bool EsTecleado(int campo) {
  return EsCantidadModulo(campo) || std::find(std::begin(kCamposTecleados), std::end(kCamposTecleados), campo) !=
                                        std::end(kCamposTecleados);
}

// Runs at static initialisation to fill kGruposORD005, because the box list grows by push_back and
// cannot be constexpr.
SGrupoPagina GrupoActividades() {
  SGrupoPagina g{.id = kGrupoActividades, .primeras = {5, 48},
                 .casillas = {{0, 0, 5, 0}, {1, kCampoTexto, 12}, {2, 2, 1}}, .campoClave = 2, .cabeza = 1,
                 .colas = {91, 97}, .inicioCola = 43};
  // Three boxes per module slot (text, quantity, result); for j = 0 these are boxes 3, 4 and 5,
  // each on the field of the same number.
  for (int j = 0; j < 7; ++j) {
    const int c = kPrimerModulo + 3 * j;
    g.casillas.push_back({c, c, 24});
    // The units link the module's entry (the start of its slot) through the record of an 'M' box.
    g.casillas.push_back({c + 1, c + 1, kD, kCampoInicioModulo + j, {-1, -1}, 0, 0});
    g.casillas.push_back({c + 2, c + 2, kD});
  }
  // Boxes 24 to 42 map one to one onto the row's amount fields.
  for (int c = 24; c <= 42; ++c) g.casillas.push_back({c, c, kD});
  // Apart from the rest: the figures of an activity carried on through an entity.
  g.casillas.insert(g.casillas.end(),
                    {{43, 43, 9}, {44, 44, 5}, {45, 45, 1}, {46, 46, kD}, {47, 47, kD}, {48, 48, kD}});
  return g;
}

// Box 103 is the page's only total.
constexpr int kTotalesORD005[] = {103};

// Box 1 carries the printed identification and box 103 the activity base from the taxable base
// area, split by person.
constexpr renta::SCasillaDatos kFijasORD005[] = {
    {1, renta::kLugarIdentificacionImpresa, {}},
    {103, {EnArea(ximardol::BaseImponible::ActividadD4), kImportesPersonas}, {}},
};

// The note under the page's heading.
constexpr std::string_view kNota =
    "Actividades en estimaci\xF3n objetiva: consigne las unidades de cada m\xF3" "dulo de la actividad.";

// A non-constexpr array; kPaginaORD005 only takes its address, so it may be filled later than the
// constant.
const SGrupoPagina kGruposORD005[] = {GrupoActividades()};

// Module quantities are both recalculated and confirmed on entry; parametroInfo hands the dialog
// the row's activity id.
constexpr SPaginaActividades kPaginaORD005{
    .composicion = {.grupos = kGruposORD005, .fijas = kFijasORD005, .totales = kTotalesORD005,
                    .casillaMarcaHojas = 4, .casillaTituloHoja = 104, .casillaEjemplar = 105, .casillaNif = 2,
                    .crearTabla = &TablaDeGrupo<renta::CFilasORD005A>},
    .casillaNota = 106, .nota = kNota,
    .grupo = kGrupoActividades, .seccion = &recalculo::FuncionesRenta::D, .instancia = 4,
    // A code chosen or emptied shows or hides the rest of its row.
    .accionGuardar = kAccionGuardar5, .accionSuprimir = kAccionSuprimir5, .accionRecargar = kAccionRecargar5,
    .accionTitular = kAccionTitular5, .borrarTitular = kAccionBorrarModulos5, .marcaGuardarTitular = 1,
    .enlazarTrasGuardar = true,
    .campoCodigo = 0, .campoCalcula = EsCantidadModulo, .campoConfirma = EsCantidadModulo, .campoTecleado = EsTecleado,
    .filaRellena = renta::CodigoModulosRelleno, .despTitular = kDespTitular,
    .ventanaInfo = kVentanaInfoActividad5, .inicioInfo = kInicioInfo5, .largoInfo = kLargoInfo5,
    .parametroInfo = [](const unsigned char* fila) { return Entero(fila + kIdActividad); },
    .casillaBotonesGrupo = 7, .casillasBotonInfo = {7, 50}, .casillasTrasInfo = {4, 47},
    .botonInfoIzquierda = true};

}  // namespace

// All of the page's behaviour comes from kPaginaORD005 handed to the base.
CControlesORD005::CControlesORD005() : CControlesActividades(kPaginaORD005) {}

renta::CFilasORD005A* CControlesORD005::Actividades() const {
  // The static cast holds because crearTabla builds this group's table as CFilasORD005A.
  return static_cast<renta::CFilasORD005A*>(Filas(kGrupoActividades));
}

// Gives the address a box reads and writes, or nullptr so the box stays empty.
void* CControlesORD005::LugarCasilla(int grupo, int fila, const SCasillaFila& casilla) {
  renta::CFilasApartadoF* filas = Filas(grupo);
  if (filas == nullptr) return nullptr;
  // Every field but the code (field 0) is reachable only when the shown row's code counts as
  // filled under CodigoModulosRelleno.
  if (casilla.campo != 0 && !renta::CodigoModulosRelleno(FilaMostrada(grupo, fila))) return nullptr;
  return filas->DireccionCampo(fila, casilla.campo);
}

// The code may be entered when the row before opens this one or the row is already filled; field 2
// needs a filled row.
bool CControlesORD005::CasillaLibre(const SFilaActividad& fila, int campo, int /*numero*/) {
  if (campo == 0) return fila.anteriorAbre || fila.rellena;
  if (campo == 2) return fila.rellena;
  if (EsCantidadModulo(campo)) {
    if (fila.datos == nullptr) return false;
    // A module quantity is editable only on an open row whose slot has a letter or digit in its
    // 15-byte short name, so unused slots stay locked.
    const unsigned char* modulo = fila.datos + kModulos + kPasoModulo * static_cast<std::size_t>(ModuloDeCampo(campo));
    return fila.abierta &&
           marco::HayAlfanumerico(std::string_view(reinterpret_cast<const char*>(modulo + D4::Modulo::NombreCorto), 15),
                                  15) != 0;
  }
  // Other fields are editable only on an open row and only when typed by the user.
  return fila.abierta && EsTecleado(campo);
}

// Only the module-clearing action is handled, by forwarding it as an order on the rows with its
// extra value; the result is 0 in every case.
int CControlesORD005::AccionPropia(renta::CFilasApartadoF& filas, int fila, int accion, int extra) {
  if (accion == kAccionBorrarModulos5) filas.OrdenFila(fila, renta::kOrdenBorrarModulos5, extra);
  return 0;
}

int CControlesORD005::AlConfirmarCasilla(const SCasillaGrupo& c) {
  // A zero from the base stops the checks and is returned unchanged.
  if (CControlesActividades::AlConfirmarCasilla(c) == 0) return 0;
  // The units of the first two modules are the persons employed: checked against the activity's employees (the
  // second only when it is a personnel module).
  if (c.campo == kPrimerModulo + 1) ComprobarPersonal(c.fila);
  if (c.campo == kPrimerModulo + 4) {
    const unsigned char* w = FilaMostrada(kGrupoActividades, c.fila);
    // The second slot's quantity (field 7) is checked only when the first byte of that slot is a
    // personnel type.
    if (w != nullptr && ModuloPersonal(w[kModulos + kPasoModulo])) ComprobarPersonal(c.fila);
  }
  return 1;
}

// A, B and C are read before GuardarYCalcular, so the limit is judged on the figures shown before
// recalculation.
int CControlesORD005::ComprobarTecleado(const SCasillaGrupo& c) {
  const double a = DameImporteFila(kGrupoActividades, c.fila, kCampoSumar);
  const double b = DameImporteFila(kGrupoActividades, c.fila, kCampoNeto);
  const double restar = DameImporteFila(kGrupoActividades, c.fila, kCampoRestarNeto);
  GuardarYCalcular(c.fila);
  // What is taken off the net income may not exceed 30 per cent of what is added plus 100.
  if (c.campo == kCampoRestarNeto && b > 0 && a * 0.3 + 100.0 < restar) return AvisarMinoracion(kMensajeMinoracion5);
  return 1;
}

// ---- the activity information ----

namespace {

constexpr std::size_t kDespNif = EnFila(D4::Actividades, D4::TextoIdentificacion);  // the entity's tax id
constexpr std::size_t kDespDias = EnFila(D4::Actividades, D4::DiasTemporada);
constexpr std::size_t kDespIncremento = EnFila(D4::Actividades, D4::IncrementoPlantilla);  // staff increased (yes 1)
constexpr std::size_t kDespEmpleados = EnFila(D4::Actividades, D4::CuentaR);  // maximum number of employees

}  // namespace

// Returns 0 when AbrirInfoFila gives no answer, otherwise whether the new information was applied.
int CControlesORD005::AbrirInfoActividad(int fila, int extra, wxWindow* padre) {
  std::vector<unsigned char> copia;
  const std::optional<int> respuesta = AbrirInfoFila(fila, padre, copia);
  if (!respuesta) return 0;
  // One person's view in a declaration with a spouse or children never writes the family's rows.
  const bool soloLectura = !GrupoEditable(kGrupoActividades) ||
                           (SujetoMostrado() != marco::kSujetoUnidadFamiliar && marco::HayConyugeOHijo() == 1);
  // A read-only view turns any answer into a cancellation, so nothing from the copy is written.
  const int resultado = soloLectura ? marco::kDialogoCancelado : *respuesta;
  if (resultado != marco::kDialogoAceptado) return resultado;
  // The span assumes AbrirInfoFila left at least kLargoInfo5 bytes in copia.
  const std::span<const unsigned char, kLargoInfo5> datos(copia.data(), kLargoInfo5);
  return AplicarInfoActividad(fila, datos, extra, padre) != 0 ? marco::kDialogoAceptado : marco::kDialogoCancelado;
}

// Checks each pair of rows; rows with no positive activity id are skipped.
bool CControlesORD005::ActividadRepetida() const {
  const renta::CFilasORD005A* filas = Actividades();
  if (filas == nullptr) return false;
  for (int a = 0; a < filas->DameFilas(); ++a) {
    const unsigned char* fa = filas->FilaEnDatos(a);
    if (fa == nullptr || Entero(fa + kIdActividad) <= 0) continue;
    for (int b = a + 1; b < filas->DameFilas(); ++b) {
      const unsigned char* fb = filas->FilaEnDatos(b);
      if (fb == nullptr || Entero(fb + kIdActividad) != Entero(fa + kIdActividad)) continue;
      if (fa[kDespTitular] != fb[kDespTitular]) continue;
      const double pa = Doble(fa + kInicioInfo5);
      const double pb = Doble(fb + kInicioInfo5);
      // Same activity and member: a duplicate when neither row is carried on through an entity
      // (first figure of the information zero), or both are and their 9-byte entity tax ids match;
      // one zero and one positive never clash.
      if (pa == 0.0 && pb == 0.0) return true;
      if (pa > 0.0 && pb > 0.0 && std::memcmp(fa + kDespNif, fb + kDespNif, 9) == 0) return true;
    }
  }
  return false;
}

// Writes the dialog's block into the shown row, keeping the old block to compare; returns 0 only
// when the row was removed as a duplicate.
int CControlesORD005::AplicarInfoActividad(int fila, std::span<const unsigned char, kLargoInfo5> datos, int extra,
                                           wxWindow* padre) {
  unsigned char* w = FilaMostrada(kGrupoActividades, fila);
  renta::CFilasORD005A* filas = Actividades();
  if (w == nullptr || filas == nullptr) return 0;
  std::array<unsigned char, kLargoInfo5> antes{};
  std::memcpy(antes.data(), w + kInicioInfo5, kLargoInfo5);
  std::memcpy(w + kInicioInfo5, datos.data(), kLargoInfo5);
  const double porcentajeAntes = Doble(antes.data());
  // The days and staff flag are read from the old copy by their offset inside the information
  // block.
  const double diasAntes = Doble(antes.data() + (kDespDias - kInicioInfo5));
  const std::uint8_t incrementoAntes = antes[kDespIncremento - kInicioInfo5];

  // The row stored, then the four activities compared.
  NavegarGrupo(kGrupoActividades, fila, kAccionGuardar5, 1);
  if (ActividadRepetida()) {
    marco::CDlgMensaje().MostrarMensaje(kMensajeActividadRepetida, marco::IconoMano);
    if (unsigned char* f = FilaMostrada(kGrupoActividades, fila)) {
      // The cleared row is stored first so the delete that follows acts on an empty code.
      std::memset(f, 0, 5);  // the code emptied: the row goes
      NavegarGrupo(kGrupoActividades, fila, kAccionGuardar5, 1);
    }
    NavegarGrupo(kGrupoActividades, fila, kAccionSuprimir5, 0);
    CalcularSeccion();
    return 0;
  }
  // The shown and stored rows are read again so the checks see the row as it now stands.
  w = FilaMostrada(kGrupoActividades, fila);
  const unsigned char* d = FilaGuardada(kGrupoActividades, fila);
  if (w == nullptr || d == nullptr) return 1;
  bool seguir = true;
  const double dias = Doble(w + kDespDias);
  // Days are compared by whole part: 30.2 and 30.8 both give 30, so no change is seen; extra
  // non-zero skips every question.
  if (static_cast<long long>(dias) != static_cast<long long>(diasAntes) && extra == 0) {
    // Days of a season change the activity's calculation: confirmed, or put back and asked again.
    if (Doble(d + EnFila(D4::Actividades, D4::RendimientoFinal)) != 0.0 ||
        Doble(d + EnFila(D4::Actividades, D4::RendimientoFinalAtribuido)) != 0.0) {
      seguir = false;
      if (marco::CDlgMensaje().MostrarMensaje(kMensajeTemporada, marco::IconoAsterisco) == marco::kBotonAceptar) {
        NavegarGrupo(kGrupoActividades, fila, kAccionGuardar5, 1);
        NavegarGrupo(kGrupoActividades, fila, kAccionBorrarModulos5, 0);
        GuardarYCalcular(fila);
      } else {
        PonerDoble(w + kDespDias, diasAntes);
        NavegarGrupo(kGrupoActividades, fila, kAccionGuardar5, 1);
        // Puts the old days back and opens the dialog again with extra 0.
        AbrirInfoActividad(fila, 0, padre);
      }
    }
  } else if (extra == 0 && w[kDespIncremento] == 1 && incrementoAntes != 1) {
    if (marco::CDlgMensaje().MostrarMensaje(kMensajeIncrementoPersonal, marco::IconoPregunta) == marco::kBotonCancelar) {
      w[kDespIncremento] = incrementoAntes;
    } else {
      filas->BorrarModulos(filas->DamePrimera() + fila, true);
    }
    NavegarGrupo(kGrupoActividades, fila, kAccionGuardar5, 1);
  }
  w = FilaMostrada(kGrupoActividades, fila);
  if (w == nullptr) return 1;
  // Runs when the first figure of the information went from non-zero to zero and no season
  // question diverted the flow.
  if (seguir && porcentajeAntes != 0.0 && Doble(w + kInicioInfo5) == 0.0) {
    // No longer through an entity: the quantities of module number 2 of the second or third slot go.
    marco::CDlgMensaje().MostrarMensaje(kMensajeSinEntidad, marco::IconoExclamacion);
    // Only the first of the second and third slots whose first byte is 2 has its three entries
    // zeroed.
    for (std::size_t j : {1u, 2u}) {
      unsigned char* modulo = w + kModulos + kPasoModulo * j;
      if (modulo[0] != 2) continue;
      for (std::size_t desp : {D4::Modulo::Entrada1, D4::Modulo::Entrada2, D4::Modulo::Entrada3}) {
        PonerDoble(modulo + desp, 0.0);
      }
      NavegarGrupo(kGrupoActividades, fila, kAccionGuardar5, 1);
      CalcularSeccion();
      break;
    }
    NavegarGrupo(kGrupoActividades, fila, kAccionRecargar5, 0);
  }
  // The personnel check is skipped after a season question and when extra is non-zero.
  if (seguir && extra == 0) ComprobarPersonal(fila);
  return 1;
}

// Warns when the activity's employee count and the module units disagree on being zero; two
// non-zero values never warn, whatever their size.
void CControlesORD005::ComprobarPersonal(int fila) {
  const unsigned char* w = FilaMostrada(kGrupoActividades, fila);
  if (w == nullptr) return;
  const unsigned char* m0 = w + kModulos;
  const unsigned char* m1 = w + kModulos + kPasoModulo;
  constexpr std::size_t kHoras = D4::Modulo::Entrada1;
  constexpr std::size_t kHorasParciales = D4::Modulo::Entrada2;
  // Each slot's two entries are summed, then truncated: 0.5 + 0.4 gives 0.
  long long total = static_cast<long long>(Doble(m0 + kHoras) + Doble(m0 + kHorasParciales));
  if (ModuloPersonal(m1[D4::Modulo::Tipo])) {
    total += static_cast<long long>(Doble(m1 + kHoras) + Doble(m1 + kHorasParciales));
  }
  const double empleados = Doble(w + kDespEmpleados);
  if ((empleados > 0.0 && total == 0) || (empleados == 0.0 && total > 0)) {
    marco::CDlgMensaje().MostrarMensaje(kMensajePersonal, marco::IconoExclamacion);
  }
}

// ---- the view ----

class ORD005 : public CPaginaGrupos<CControlesORD005, kIdPaginaORD005, CVistaActividades> {
 protected:
  // After the dialog the row is stored and loaded again, then the whole declaration calculated.
  void TrasInfoAceptada(int fila) override {
    // Storing comes before reloading, so the reload shows the stored row; CalcularTodo then
    // recalculates the whole declaration.
    Controles()->NavegarGrupo(kGrupoActividades, fila, kAccionGuardar5, 1);
    Controles()->NavegarGrupo(kGrupoActividades, fila, kAccionRecargar5, 0);
    CalcularTodo();
  }

 private:
  wxDECLARE_DYNAMIC_CLASS(ORD005);
};

// Registers ORD005 with wxWidgets' runtime class information under CVistaGrupos, which is what
// ClasePaginaORD005 returns.
wxIMPLEMENT_DYNAMIC_CLASS(ORD005, CVistaGrupos);

wxClassInfo* ClasePaginaORD005() { return wxCLASSINFO(ORD005); }

}  // namespace ordinaria
