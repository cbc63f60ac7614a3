/*
 * Ties the boxes of the work and capital income page to bytes of the tax document, and picks which
 * calculation sections to rerun when a box changes. kEnlaces gives, for each box by position, a
 * value place, a detail place and an optional detail column; a static_assert checks every place
 * against the size of its area. EnlazarTrabajoCapital turns those places into addresses through
 * DireccionLugar. PasosTrabajoCapital maps a box number to a step list,
 * CalcularSeccionesTrabajoCapital runs it, and the view's Recalcular then recalculates the whole
 * document, refreshes the boxes and marks the document modified.
 */
#include "income/SIM002.h"

#include <algorithm>
#include <array>
#include <memory>

#include "framework/Campo.h"
#include "framework/Pista.h"
#include "framework/Validador.h"
#include "income/RentaDoc.h"
#include "income/RentaReglas.h"
#include "ximardol/bloques/RegBaseImponible.h"
#include "ximardol/bloques/RegIdentificacion.h"
#include "ximardol/bloques/RegRendCapInmobiliario.h"
#include "ximardol/bloques/RegRendCapMobiliario.h"
#include "ximardol/bloques/RegRendTrabajo.h"

namespace renta {

wxIMPLEMENT_ABSTRACT_CLASS(CVistaTrabajoCapital, CRentaVista);
// Registers both classes with wxWidgets' run-time type information, so that ClasePaginaSIM002 can
// hand out the class info for creating the page.
wxIMPLEMENT_DYNAMIC_CLASS(SIM002, CVistaTrabajoCapital);

namespace {

using Z = EZonaCasilla;

namespace bi = ximardol::BaseImponible;
namespace rt = ximardol::RendTrabajo;
namespace rci = ximardol::RendCapInmobiliario;
namespace rcm = ximardol::RendCapMobiliario;

// Bytes of the places.
constexpr std::uint16_t kImporte = 5 * sizeof(double);  // an ImportesMiembro
// The composed identification text of each person, which the reference box prints (kLugarIdentificacionImpresa).
constexpr std::uint16_t kTextoReferencia = kLugarIdentificacionImpresa.tamano;

// A five-slot amount of a block.
template <typename Bloque>
constexpr SLugarCasilla Importe(Z zona, ximardol::CampoMiembro<Bloque> campo) {
  // The place covers the member's five doubles, 40 bytes.
  return {zona, static_cast<std::uint16_t>(Desp(campo)), kImporte};
}
// The rows of a block a detail box shows, all of them.
template <typename Bloque>
constexpr SLugarCasilla Detalle(Z zona, ximardol::Filas<Bloque> filas) {
  // The size covers every row, step times count. For example, 10 rows of 60 bytes give a 600-byte
  // detail.
  return {zona, static_cast<std::uint16_t>(Desp(filas)), static_cast<std::uint16_t>(filas.paso * filas.cuantas)};
}
// An empty place, with zero offset and size. It passes the bounds check in any area, and a detail
// built from it is left unbound.
constexpr SLugarCasilla Nada() { return {}; }

constexpr SLugarCasilla kDetalleTrabajo = Detalle(Z::RendTrabajo, rt::Pagadores);
constexpr SLugarCasilla kDetalleInmobiliario = Detalle(Z::RendCapInmobiliario, rci::Inmuebles);

// Position i holds box i+1, as the trailing numbers show, and EnlazarTrabajoCapital indexes this
// table by the field's position on the page, so entries must not be reordered. The optional third
// member is the detail column.
constexpr std::array<SEnlaceCasilla, kCasillasTrabajoCapital> kEnlaces{{
    {{Z::NifCabecera, 0, 9}, Nada()},                                                                        // 1
    {{Z::NombreCabecera, 0, 40}, Nada()},                                                                    // 2
    {Importe(Z::BaseImponible, bi::TrabajoIntegro), kDetalleTrabajo},                                        // 3
    {Importe(Z::RendTrabajo, rt::Importes3), kDetalleTrabajo},                                               // 4
    {Importe(Z::RendTrabajo, rt::Importes4), kDetalleTrabajo},                                               // 5
    {Importe(Z::RendTrabajo, rt::Importes5), kDetalleTrabajo},                                               // 6
    {Importe(Z::BaseImponible, bi::TrabajoImportes3Mas4Menos5), kDetalleTrabajo},                            // 7
    {Importe(Z::BaseImponible, bi::TrabajoImportes6Mas7), kDetalleTrabajo},                                  // 8
    {Importe(Z::BaseImponible, bi::TrabajoImporte8), kDetalleTrabajo},                                       // 9
    {Importe(Z::RendTrabajo, rt::Importes9), kDetalleTrabajo},                                               // 10
    {Importe(Z::RendTrabajo, rt::Importes10), kDetalleTrabajo},                                              // 11
    {Importe(Z::RendTrabajo, rt::Importes11), kDetalleTrabajo},                                              // 12
    {Importe(Z::RendTrabajo, rt::Importes12), kDetalleTrabajo},                                              // 13
    {Importe(Z::BaseImponible, bi::TrabajoGastosDeducibles), kDetalleTrabajo},                               // 14
    {Importe(Z::RendTrabajo, rt::RendimientoNeto), kDetalleTrabajo},                                         // 15
    {Importe(Z::BaseImponible, bi::TrabajoReduccion), kDetalleTrabajo},                                      // 16
    {Importe(Z::BaseImponible, bi::TrabajoNeto), kDetalleTrabajo},                                           // 17
    {Importe(Z::RendCapInmobiliario, rci::Importes1), kDetalleInmobiliario},                                 // 18
    {Importe(Z::RendCapInmobiliario, rci::Importes2), kDetalleInmobiliario, 2},                              // 19
    {Importe(Z::BaseImponible, bi::InmobiliarioIngresos), Nada()},                                           // 20
    {Importe(Z::RendCapInmobiliario, rci::Importes3), kDetalleInmobiliario, 3},                              // 21
    {Importe(Z::RendCapInmobiliario, rci::Importes4), kDetalleInmobiliario, 4},                              // 22
    {Importe(Z::RendCapInmobiliario, rci::Importes5), kDetalleInmobiliario, 5},                              // 23
    {Importe(Z::RendCapInmobiliario, rci::Importes6), kDetalleInmobiliario, 6},                              // 24
    {Importe(Z::BaseImponible, bi::InmobiliarioGastos), Nada()},                                             // 25
    {Importe(Z::RendCapInmobiliario, rci::RendimientoNetoPrevio), Nada()},                                   // 26
    {Importe(Z::BaseImponible, bi::InmobiliarioImporte7), Nada()},                                           // 27
    {Importe(Z::BaseImponible, bi::InmobiliarioNeto), Nada()},                                               // 28
    {Importe(Z::RendCapMobiliario, rcm::Ingresos1), Detalle(Z::RendCapMobiliario, rcm::Filas1)},             // 29
    {Importe(Z::RendCapMobiliario, rcm::Ingresos2), Detalle(Z::RendCapMobiliario, rcm::Filas2)},             // 30
    {Importe(Z::RendCapMobiliario, rcm::Ingresos3), Detalle(Z::RendCapMobiliario, rcm::Filas3)},             // 31
    {Importe(Z::RendCapMobiliario, rcm::Ingresos4), Detalle(Z::RendCapMobiliario, rcm::Filas4)},             // 32
    {Importe(Z::RendCapMobiliario, rcm::Ingresos5), Detalle(Z::RendCapMobiliario, rcm::Filas5)},             // 33
    {Importe(Z::BaseImponible, bi::MobiliarioIntegro), Nada()},                                              // 34
    {Importe(Z::RendCapMobiliario, rcm::Gastos1Y3), Nada()},                                                 // 35
    {Importe(Z::RendCapMobiliario, rcm::Gastos5), Nada()},                                                   // 36
    {Importe(Z::BaseImponible, bi::MobiliarioGastos), Nada()},                                               // 37
    {Importe(Z::RendCapMobiliario, rcm::RendimientoNeto), Nada()},                                           // 38
    {Importe(Z::BaseImponible, bi::MobiliarioSubapartado6), Detalle(Z::RendCapMobiliario, rcm::Filas6)},     // 39
    {Importe(Z::BaseImponible, bi::MobiliarioSubapartado7), Detalle(Z::RendCapMobiliario, rcm::Filas7)},     // 40
    {Importe(Z::BaseImponible, bi::MobiliarioNeto), Nada()},                                                 // 41
    {Importe(Z::RendCapMobiliario, rcm::Subapartado8Positivo), Detalle(Z::RendCapMobiliario, rcm::Filas8)},  // 42
    {Importe(Z::RendCapMobiliario, rcm::Subapartado8Negativo), Detalle(Z::RendCapMobiliario, rcm::Filas8)},  // 43
    {{Z::Identificacion, Desp(ximardol::Identificacion::IdentificacionImpresa), kTextoReferencia}, Nada()},  // 44
    {{Z::Ejemplar, 0, 40}, Nada()},                                                                          // 45
}};

// The bytes of each area, so that every place of the table is checked to lie inside its area.
constexpr std::size_t TamanoZona(Z zona) {
  // The header areas have the fixed text widths used in kEnlaces; the record areas are their full
  // record size. The final return covers values outside the listed enumerators.
  switch (zona) {
    case Z::Ninguna: return 0;
    case Z::NifCabecera: return 9;
    case Z::NombreCabecera: return 40;
    case Z::Ejemplar: return 40;
    case Z::Identificacion: return sizeof(RegIdentificacion);
    case Z::RendTrabajo: return sizeof(RegRendTrabajo);
    case Z::RendCapInmobiliario: return sizeof(RegRendCapInmobiliario);
    case Z::RendCapMobiliario: return sizeof(RegRendCapMobiliario);
    case Z::BaseImponible: return sizeof(RegBaseImponible);
  }
  return 0;
}

constexpr bool DentroDeSuZona(const SLugarCasilla& l) {
  // The sum is taken in size_t, so offset plus size is compared without any narrowing.
  return static_cast<std::size_t>(l.desplazamiento) + l.tamano <= TamanoZona(l.zona);
}

constexpr bool TablaDentroDeSusZonas() {
  for (const SEnlaceCasilla& e : kEnlaces) {
    if (!DentroDeSuZona(e.valor) || !DentroDeSuZona(e.detalle)) return false;
  }
  return true;
}
// A place that runs past its area stops the build instead of letting a box write past the record.
static_assert(TablaDentroDeSusZonas(), "a box place runs past its area");

// ---- the recalculation table ----

using P = EPasoCalculo;
// Each step carries a part argument; steps written without one get the member's default. Section A
// runs first, then the sums 203 and 204.
constexpr SPasoCalculo kPasosA[] = {{P::SeccionA, -1}, {P::Reparto203}, {P::Reparto204}};
constexpr SPasoCalculo kPasosB[] = {{P::Reparto205}, {P::SeccionB, -1}};
// Each of these one-step arrays runs one part of section C, parts 1 to 7, so a single box can get
// a span over exactly its own step.
constexpr SPasoCalculo kPasosC[][1] = {{{P::SeccionC, 1}}, {{P::SeccionC, 2}}, {{P::SeccionC, 3}}, {{P::SeccionC, 4}},
                                       {{P::SeccionC, 5}}, {{P::SeccionC, 6}}, {{P::SeccionC, 7}}};
// Part 8 of C, then the F totals, then section A again.
constexpr SPasoCalculo kPasosEspecial[] = {{P::SeccionC, 8}, {P::TotalesF, -1}, {P::SeccionA, -1}};

// Only record areas have bytes here; the header texts are resolved in DireccionLugar.
unsigned char* Octetos(DatosRenta& d, Z zona) {
  switch (zona) {
    case Z::Identificacion: return d.Identificacion.octetos;
    case Z::RendTrabajo: return d.RendTrabajo.octetos;
    case Z::RendCapInmobiliario: return d.RendCapInmobiliario.octetos;
    case Z::RendCapMobiliario: return d.RendCapMobiliario.octetos;
    case Z::BaseImponible: return d.BaseImponible.octetos;
    default: return nullptr;
  }
}

void SeccionA(DatosRenta& d, const recalculo::FuncionesRenta& f) {
  // The family data go eleventh: the section reads them from there.
  f.A(&d.RendTrabajo, &d.BaseImponible, &d.RendCapInmobiliario, &d.RendCapMobiliario, &d.ApartadoD1, &d.ApartadoD2,
      &d.ApartadoD4, &d.ApartadoD5, &d.ApartadoF4, &d.Resultados, &d.DatosFamilia, -1);
}

}  // namespace

// The whole table, in box order.
std::span<const SEnlaceCasilla, kCasillasTrabajoCapital> EnlacesTrabajoCapital() { return kEnlaces; }

// Header places point into the document's text buffers and record places into DatosRenta. The
// offset is added only when a base was found, so Ninguna and unknown areas give null.
unsigned char* DireccionLugar(const SLugarCasilla& lugar, CRentaDoc& documento) {
  unsigned char* base = nullptr;
  switch (lugar.zona) {
    case Z::Ninguna: return nullptr;
    case Z::NifCabecera: base = reinterpret_cast<unsigned char*>(documento.NifDeclarante()); break;
    case Z::NombreCabecera: base = reinterpret_cast<unsigned char*>(documento.TextoCabecera1()); break;
    case Z::Ejemplar: base = reinterpret_cast<unsigned char*>(documento.TextoEjemplar()); break;
    default: base = Octetos(documento.Datos(), lugar.zona); break;
  }
  return base != nullptr ? base + lugar.desplazamiento : nullptr;
}

void EnlazarTrabajoCapital(marco::CControlesPagina& controles, CRentaDoc* documento) {
  const auto enlaces = EnlacesTrabajoCapital();
  // Every field is cleared first. Fields beyond the table, or every field when there is no
  // document, end up with no value and no detail.
  for (int i = 0; i < controles.NumeroCampos(); ++i) {
    marco::CCampo* campo = controles.Campo(i);
    if (campo == nullptr) continue;
    campo->Dato = nullptr;
    campo->Enlace = nullptr;
    campo->CampoDetalle = 0;
    if (documento == nullptr || i >= kCasillasTrabajoCapital) continue;
    const SEnlaceCasilla& enlace = enlaces[static_cast<std::size_t>(i)];
    // A repetition of 0 or less counts as 1. For example, a double repeated five times needs 40
    // bytes and fits an amount place exactly; a field that does not fit gets no value address.
    const std::size_t ocupa = campo->TamanoValor() * static_cast<std::size_t>(std::max(1, campo->Repeticion));
    if (ocupa > 0 && ocupa <= enlace.valor.tamano) campo->Dato = DireccionLugar(enlace.valor, *documento);
    // The detail is bound even when the value did not fit.
    campo->Enlace = DireccionLugar(enlace.detalle, *documento);
    // The detail column is kept only when a detail address exists.
    campo->CampoDetalle = campo->Enlace != nullptr ? enlace.campoDetalle : 0;
  }
}

// Numbers are box numbers, one more than their index in kEnlaces. For example, box 40 maps to
// kPasosC[6], which is part 7 of section C. Boxes with no entry get an empty span and recalculate
// nothing.
std::span<const SPasoCalculo> PasosTrabajoCapital(int numero) {
  if (numero >= 3 && numero <= 13) return kPasosA;
  switch (numero) {
    case 18: case 19: case 21: case 22: case 23: case 24: return kPasosB;
    case 29: case 30: case 31: case 32: case 33: return kPasosC[numero - 29];
    case 39: case 40: return kPasosC[numero - 39 + 5];
    case 42: case 43: return kPasosEspecial;
    default: return {};
  }
}

int CalcularSeccionesTrabajoCapital(int numero, DatosRenta& d, marco::CValidador& validador,
                                    const recalculo::FuncionesRenta& f) {
  const std::span<const SPasoCalculo> pasos = PasosTrabajoCapital(numero);
  // Steps run in table order. For boxes 42 and 43, section A is rerun after the F totals.
  for (const SPasoCalculo& paso : pasos) {
    switch (paso.paso) {
      case P::SeccionA: SeccionA(d, f); break;
      case P::SeccionB: f.B1(&d.RendCapInmobiliario, &d.Resultados, &d.BaseImponible, paso.parte); break;
      case P::SeccionC: f.C(&d.RendCapMobiliario, &d.Resultados, &d.BaseImponible, paso.parte); break;
      case P::TotalesF:
        f.F4(&d.ApartadoF4, &d.ApartadoF1, &d.ApartadoF2, &d.ApartadoL, &d.BaseImponible, &d.RendCapMobiliario,
             &d.ApartadoF3, paso.parte);
        break;
      // The sums are not checks of a typed value: their answer means nothing here.
      case P::Reparto203: validador.ValidarCampo(203, d.RendTrabajo.octetos + Desp(ximardol::RendTrabajo::Pagadores)); break;
      case P::Reparto204: validador.ValidarCampo(204, d.RendTrabajo.octetos + Desp(ximardol::RendTrabajo::Pagadores)); break;
      case P::Reparto205: validador.ValidarCampo(205, d.RendCapInmobiliario.octetos + Desp(ximardol::RendCapInmobiliario::Inmuebles)); break;
    }
  }
  // Returns 1 whenever the box has steps, so the caller knows to run the full recalculation.
  return pasos.empty() ? 0 : 1;
}

// ---- the page classes ----

void CControlesTrabajoCapital::Enlazar(int /*liberarAntes*/) {
  // The header is filled before binding, so the header boxes point at current text. The
  // liberarAntes flag is ignored here, and a missing document still leaves every field cleared.
  auto* documento = dynamic_cast<CRentaDoc*>(DameDocumento());
  if (documento != nullptr) documento->RellenarCabecera();
  EnlazarTrabajoCapital(*this, documento);
}

void CControlesTrabajoCapital::Refrescar() {
  // The header follows the person shown: the view refreshes its boxes after every commit and person change.
  if (auto* documento = dynamic_cast<CRentaDoc*>(DameDocumento())) documento->RellenarCabecera();
}

// The page number is looked up from the page's name.
int CVistaTrabajoCapital::DameNumeroPagina() { return IdPaginaDeNombre(DameNombrePagina()); }

int CVistaTrabajoCapital::Recalcular(int numero) {
  CRentaDoc* documento = DameDocumentoRenta();
  // With no document nothing is calculated and the document is not marked modified.
  if (documento == nullptr) return 0;
  const int calculado =
      CalcularSeccionesTrabajoCapital(numero, documento->Datos(), documento->Validador(), *m_pFunciones);
  if (calculado != 0) {
    // The whole recalculation updates every view with hint 1.
    documento->Calcular(1);
    RefrescarControles();
  }
  // The document is marked modified even when the box has no steps.
  documento->Modify(true);
  return calculado;
}

// Every value is accepted. The page refreshes and the other views are told the values changed.
int CVistaTrabajoCapital::ComprobarCampo(int /*numero*/) {
  RefrescarControles();
  if (marco::CProg32Doc* documento = DameDocumento()) documento->ActualizarVistas(marco::kPistaValores);
  return 1;
}

void CVistaTrabajoCapital::ConfirmarCampoActivo() {
  // The base class commits the box first, then the page refreshes so that derived boxes show the
  // new figures.
  CRentaVista::ConfirmarCampoActivo();
  RefrescarControles();
}

int CVistaTrabajoCapital::NumeroAyudaEn(plataforma::CPunto punto) {
  const int indice = BuscarCampo(punto);
  const marco::CCampo* campo = indice >= 0 ? DameCampo(indice) : nullptr;
  // Where there is no box under the point, help number 1 is returned.
  return campo != nullptr ? campo->NumeroDeCo : 1;
}

// The view uses the controls class for this page.
SIM002::SIM002() { PonerControles(std::make_unique<CControlesSIM002>()); }

wxClassInfo* ClasePaginaSIM002() { return wxCLASSINFO(SIM002); }

}  // namespace renta
