/*
 * Maps each numbered box of the two identification pages, ORD001 and SIM001, to a place in the
 * identification record's bytes, and binds the page's fields to those places for the person being
 * shown. The box tables are built at compile time from shared pieces; the ordinary page has two
 * extra split-payment boxes, which move the closing date and account boxes two numbers later.
 * Enlazar clears every field, composes the displayed-person text, binds each box through
 * EnlazarCasilla, binds the family lists to private copies, and then derives the header values;
 * boxes with a chooser list get a link entry kept in m_enlaces. Free functions supply the rules
 * run after a box changes, the checks for a box, a warning and header texts, all keyed by the
 * 1-based person number.
 */
#include "income/IdentificacionComun.h"

#include <algorithm>
#include <cstring>

#include "framework/Campo.h"
#include "framework/DocumentoServicios.h"
#include "framework/TextosVentana.h"
#include "framework/Utilidades.h"
#include "income/RentaDoc.h"
#include "income/RentaReglas.h"
#include "income/RentaValidacion.h"
#include "platform/Texto.h"

namespace renta {

namespace {

using L = SLugarIdentificacion;
namespace ident = ximardol::Identificacion;

// A place of one value for the whole declaration; an array of one value per person, `ancho` bytes each.
constexpr L UnicoIdentificacionComun(std::uint16_t desp, std::uint16_t tamano, SParLugar par = {}) {
  // A single value: elemento is 0, so every person resolves to the same address, and tamano alone
  // bounds the field.
  return {EClaseLugar::Fijo, desp, tamano, 0, par, false};
}
// A per-person array: tamano covers all persons and elemento is one person's stride, so person 3
// of a 9-byte tax id sits at desp + 18.
constexpr L PersonaIdentificacionComun(std::uint16_t desp, std::uint16_t ancho, bool enlacePropio = false) {
  return {EClaseLugar::Fijo, desp, static_cast<std::uint16_t>(ancho * kNumeroSujetos), ancho, {}, enlacePropio};
}
// A list cell placeholder with zero offset and size; EnlazarCasilla leaves it unbound, and
// EnlazarListasFamiliares binds it to its copy instead.
constexpr L Lista(EClaseLugar clase) { return {clase, 0, 0, 0, {}, false}; }

// The boxes both pages bind the same: 1-40 and 125-134; the tails follow.
constexpr std::array<L, 40> kComunes{
    // 1 delegation, chosen from its list; 2 administration, its list filtered by the delegation; 3 and 4 their codes
    UnicoIdentificacionComun(Desp(ident::NombreDelegacion), 18, {Desp(ident::CodigoDelegacion), 2, 0, 0}),
    UnicoIdentificacionComun(Desp(ident::NombreAdministracion), 18,
          {Desp(ident::CodigoAdministracion), 3, Desp(ident::CodigoDelegacion), 2}),
    UnicoIdentificacionComun(Desp(ident::CodigoDelegacion), 2, {Desp(ident::NombreDelegacion), 18, 0, 0}),
    UnicoIdentificacionComun(Desp(ident::CodigoAdministracion), 3,
          {Desp(ident::NombreAdministracion), 18, Desp(ident::CodigoDelegacion), 2}),
    PersonaIdentificacionComun(Desp(ident::Nif), 9),         // 5 tax id
    PersonaIdentificacionComun(Desp(ident::Apellido1), 15),  // 6-8 first surname, second surname, name
    PersonaIdentificacionComun(Desp(ident::Apellido2), 15),
    PersonaIdentificacionComun(Desp(ident::Nombre), 15),
    PersonaIdentificacionComun(Desp(ident::NombreVia), 26),  // 9-16 address
    PersonaIdentificacionComun(Desp(ident::NumeroVia), 4),
    PersonaIdentificacionComun(Desp(ident::Escalera), 2),
    PersonaIdentificacionComun(Desp(ident::Piso), 2),
    PersonaIdentificacionComun(Desp(ident::Puerta), 2),
    PersonaIdentificacionComun(Desp(ident::Municipio), 15),
    PersonaIdentificacionComun(Desp(ident::Provincia), 13),
    PersonaIdentificacionComun(Desp(ident::CodigoPostal), 5),
    {EClaseLugar::PorPersona, Desp(ident::CodigoPersona), 9, 9, {}, false},  // 17 the person's code, read-only
    PersonaIdentificacionComun(Desp(ident::EstadoCivilSoltero), 1),                             // 18-21 marital status
    PersonaIdentificacionComun(Desp(ident::EstadoCivilViudo), 1),
    PersonaIdentificacionComun(Desp(ident::EstadoCivilCasado), 1),
    PersonaIdentificacionComun(Desp(ident::EstadoCivilDivorciado), 1),
    PersonaIdentificacionComun(Desp(ident::AnioNacimiento), 4),     // 22 year of birth
    PersonaIdentificacionComun(Desp(ident::GradoMinusvalia), 8),    // 23 disability degree
    PersonaIdentificacionComun(Desp(ident::Telefono), 9),           // 24 telephone
    PersonaIdentificacionComun(Desp(ident::NifConyuge), 9),         // 25 spouse's tax id
    PersonaIdentificacionComun(Desp(ident::Apellido1Conyuge), 15),  // 26-28 spouse's surnames and name
    PersonaIdentificacionComun(Desp(ident::Apellido2Conyuge), 15),
    PersonaIdentificacionComun(Desp(ident::NombreConyuge), 15),
    PersonaIdentificacionComun(Desp(ident::NombreViaConyuge), 26),  // 29-36 spouse's address
    PersonaIdentificacionComun(Desp(ident::NumeroViaConyuge), 4),
    PersonaIdentificacionComun(Desp(ident::EscaleraConyuge), 2),
    PersonaIdentificacionComun(Desp(ident::PisoConyuge), 2),
    PersonaIdentificacionComun(Desp(ident::PuertaConyuge), 2),
    PersonaIdentificacionComun(Desp(ident::MunicipioConyuge), 15),
    PersonaIdentificacionComun(Desp(ident::ProvinciaConyuge), 13),
    PersonaIdentificacionComun(Desp(ident::CodigoPostalConyuge), 5),
    PersonaIdentificacionComun(Desp(ident::AnioNacimientoConyuge), 4),   // 37 spouse's year of birth
    PersonaIdentificacionComun(Desp(ident::GradoMinusvaliaConyuge), 8),  // 38 spouse's disability degree
    PersonaIdentificacionComun(Desp(ident::TributacionIndividual), 1),   // 39, 40 kind of taxation
    PersonaIdentificacionComun(Desp(ident::TributacionConjunta), 1),
};

// Boxes 125-134, shared by both pages and placed after the two lists.
constexpr std::array<L, 10> kRepresentante{
    PersonaIdentificacionComun(Desp(ident::CodigoRepresentacion), 2),  // 125 representation code
    PersonaIdentificacionComun(Desp(ident::NifRepresentante), 9),      // 126-132 representative
    PersonaIdentificacionComun(Desp(ident::NombreRepresentante), 32),
    PersonaIdentificacionComun(Desp(ident::NombreViaRepresentante), 26),
    PersonaIdentificacionComun(Desp(ident::NumeroViaRepresentante), 4),
    PersonaIdentificacionComun(Desp(ident::MunicipioRepresentante), 15),
    PersonaIdentificacionComun(Desp(ident::ProvinciaRepresentante), 13),
    PersonaIdentificacionComun(Desp(ident::CodigoPostalRepresentante), 5),
    PersonaIdentificacionComun(Desp(ident::AsignacionIglesia), 1, true),  // 133, 134 tax allocation, whose dialog works
                                                                          // on the box's own marks
    PersonaIdentificacionComun(Desp(ident::AsignacionFinesSociales), 1, true),
};

// The closing boxes of both pages: they start at box 135 on the simplified page and at box 137 on
// the ordinary one, and the last is the 40-byte header name.
constexpr std::array<L, 6> kFecha{
    UnicoIdentificacionComun(Desp(ident::Cuenta), 20),   // account
    UnicoIdentificacionComun(Desp(ident::DiaFecha), 2),  // day
    UnicoIdentificacionComun(Desp(ident::MesFecha), 10,
          {Desp(ident::MesFecha), 10, 0, 0}),         // month, chosen from its list into its own place
    UnicoIdentificacionComun(Desp(ident::AnioFecha), 4),                 // year
    PersonaIdentificacionComun(Desp(ident::IdentificacionImpresa), 60),  // identification printed with the declaration
    {EClaseLugar::CabeceraNombre, 0, 40, 0, {}, false},
};

// Fills N entries in box order, so index i is box i + 1: 40 common, 60 descendant cells, 24
// ascendant cells, 10 representative, the 2 ordinary-only boxes, then 6 closing. Writing past N
// fails constant evaluation.
template <std::size_t N>
constexpr std::array<L, N> Construir(bool ordinaria) {
  std::array<L, N> t{};
  std::size_t i = 0;
  for (const L& l : kComunes) t[i++] = l;
  for (int n = 0; n < 60; ++n) t[i++] = Lista(EClaseLugar::Descendientes);
  for (int n = 0; n < 24; ++n) t[i++] = Lista(EClaseLugar::Ascendientes);
  for (const L& l : kRepresentante) t[i++] = l;
  // Only the ordinary page has boxes 135 and 136, which is why Desfase shifts the later boxes by
  // two there.
  if (ordinaria) {
    t[i++] = PersonaIdentificacionComun(Desp(ident::MarcaDiferenciaA),
                                        1);  // 135 split payment, 136 second instalment debited
    t[i++] = PersonaIdentificacionComun(Desp(ident::MarcaDiferenciaB), 1);
  }
  for (const L& l : kFecha) t[i++] = l;
  return t;
}

constexpr auto kLugaresORD001 = Construir<kCasillasORD001>(true);
constexpr auto kLugaresSIM001 = Construir<kCasillasSIM001>(false);
// Ties each count to its table: the header name must land in the last slot.
static_assert(kLugaresORD001[kCasillasORD001 - 1].clase == EClaseLugar::CabeceraNombre);
static_assert(kLugaresSIM001[kCasillasSIM001 - 1].clase == EClaseLugar::CabeceraNombre);
// The lists must start at boxes 41 and 101, and box 125 must sit at byte 1944 of the record.
static_assert(kLugaresORD001[40].clase == EClaseLugar::Descendientes &&
              kLugaresORD001[100].clase == EClaseLugar::Ascendientes &&
              kLugaresORD001[124].desplazamiento == 1944);

// Persons are numbered 1 to kNumeroSujetos, and Indice turns that number into the 0-based slot
// used as a stride multiplier.
bool PersonaValida(int sujeto) { return sujeto >= 1 && sujeto <= kNumeroSujetos; }
std::size_t Indice(int sujeto) { return static_cast<std::size_t>(sujeto - 1); }

// The box number of a field that both pages place differently: the date and account boxes come two later on the
// ordinary form, which has the two split-payment boxes before them.
int Desfase(EPaginaIdentificacion pagina) { return pagina == EPaginaIdentificacion::ORD001 ? 2 : 0; }

}  // namespace

int NumeroCasillasIdentificacion(EPaginaIdentificacion pagina) {
  return pagina == EPaginaIdentificacion::ORD001 ? kCasillasORD001 : kCasillasSIM001;
}

std::span<const SLugarIdentificacion> LugaresIdentificacion(EPaginaIdentificacion pagina) {
  if (pagina == EPaginaIdentificacion::ORD001) return kLugaresORD001;
  return kLugaresSIM001;
}

// Returns the bytes of box numero for one person. It returns nullptr for an out-of-range box or
// person, and also for list cells and the header.
unsigned char* DireccionCasilla(EPaginaIdentificacion pagina, RegIdentificacion& identificacion, int numero,
                                int sujeto) {
  const auto lugares = LugaresIdentificacion(pagina);
  if (numero < 1 || numero > static_cast<int>(lugares.size()) || !PersonaValida(sujeto)) return nullptr;
  const SLugarIdentificacion& l = lugares[static_cast<std::size_t>(numero - 1)];
  // The read-only person code steps by tamano (9 bytes) rather than by elemento.
  if (l.clase == EClaseLugar::PorPersona) return identificacion.octetos + l.desplazamiento + l.tamano * Indice(sujeto);
  if (l.clase != EClaseLugar::Fijo) return nullptr;
  // Single values have elemento 0 and give the same address for every person, while arrays step by
  // one person's width.
  return identificacion.octetos + l.desplazamiento + l.elemento * Indice(sujeto);
}

// The lists can be edited for the family unit, or for the declarant only when neither a spouse nor
// a first child is present. EnlazarListasFamiliares uses this result to make the first cell of
// each list read-only.
bool ListasEditables(int sujeto, bool hayConyugeOHijo) {
  return sujeto == marco::kSujetoUnidadFamiliar || (sujeto == marco::kSujetoDeclarante && !hayConyugeOHijo);
}

// ---- rules ----

SEfectoRegla ReglaIdentificacion(EPaginaIdentificacion pagina, RegIdentificacion& identificacion, int sujeto,
                                 int numero) {
  // An empty effect, with nothing applied or refreshed, goes back for an invalid person and for
  // boxes without a rule.
  SEfectoRegla e;
  if (!PersonaValida(sujeto)) return e;
  unsigned char* id = identificacion.octetos;
  const std::size_t k = Indice(sujeto);
  const bool ordinaria = pagina == EPaginaIdentificacion::ORD001;
  switch (numero) {
    case 1:
      // A new delegation: its administrations are others, the one chosen goes.
      std::memset(id + kDespCodigoAdministracion, ' ', kAnchoAdministracion);
      // Boxes 3, 1, 2 and 4 are redisplayed, so the cleared code and the lists that depend on the
      // delegation show the change.
      e.refrescar = {3, 1, 2, 4};
      break;
    case 2:
      // Choosing an administration writes its code through the link, so only box 4 needs
      // redisplay.
      e.refrescar = {4};
      break;
    case 18:
      // Boxes 18 and 20 exclude each other: a 1 in this person's first marital mark clears the
      // third, and box 20 does the reverse.
      if (id[kDespEstadoCivil1 + k] == 1) id[kDespEstadoCivil3 + k] = 0;
      break;
    case 20:
      if (id[kDespEstadoCivil3 + k] == 1) id[kDespEstadoCivil1 + k] = 0;
      break;
    case 133:
      if (!ordinaria) {
        e.aplicada = true;  // the tax allocation: stored as it is, nothing to recalculate
        return e;
      }
      [[fallthrough]];
    case 135:
      // Boxes 135 and 136 are split-payment marks only on the ordinary page; on the simplified
      // page those numbers belong to closing boxes and get no rule.
      if (!ordinaria) return e;
      // The second mark depends on the first, so a first mark of 0 also clears the second.
      if (id[kDespComplementaria + k] == 0) id[kDespComplementariaSobrevenida + k] = 0;
      break;
    case 134:
      e.aplicada = true;  // the tax allocation: stored as it is, nothing to recalculate
      return e;
    case 136:
      if (!ordinaria) return e;
      // Setting the second mark to 1 sets the first as well, so the second is never set without
      // the first.
      if (id[kDespComplementariaSobrevenida + k] == 1) id[kDespComplementaria + k] = 1;
      break;
    default:
      return e;
  }
  // Every box that reaches this point both applied its rule and asks for a recalculation.
  e.aplicada = true;
  e.recalcular = true;
  return e;
}

// ---- checks ----

std::vector<SComprobacion> ComprobacionesIdentificacion(EPaginaIdentificacion pagina, int numero, int sujeto) {
  // Each check pairs a check code with the byte offset of this person's value, stepping by the
  // field width; for example, person 2's postal code is at kDespCodigoPostal + 5.
  if (!PersonaValida(sujeto)) return {};
  const std::size_t k = Indice(sujeto);
  switch (numero) {
    case 5: return {{21, kDespNif + kAnchoNif * k}};
    case 16: return {{8, kDespCodigoPostal + 5 * k}};
    case 22: return {{101, kDespAnoNacimiento + 4 * k}};
    case 23: return {{20, kDespMinusvaliaDeclarante + 8 * k}};
    case 25: return {{21, kDespNifConyuge + kAnchoNif * k}};
    case 36: return {{8, kDespCodigoPostalConyuge + 5 * k}};
    case 37: return {{101, kDespAnioDelConyuge + 4 * k}};
    case 38: return {{20, kDespMinusvaliaConyuge + 8 * k}};
    case 126: return {{22, kDespNifRepresentante + kAnchoNif * k}};
    case 132: return {{8, kDespCodigoPostalRepresentante + 5 * k}};
    default: break;
  }
  // The closing boxes move with the page. With d = 2 on the ordinary page, the account is box 137
  // and the year is box 140; on the simplified page they are boxes 135 and 138.
  const int d = Desfase(pagina);
  if (numero == 135 + d) return {{10, kDespCuenta}};
  if (numero == 136 + d || numero == 137 + d) return {{6, kDespFecha}};
  // The year box runs two checks: the year check first, then the same date check used for the day
  // and month.
  if (numero == 138 + d) return {{16, kDespAnoFecha}, {6, kDespFecha}};
  return {};
}

// Tells the caller which header value a box feeds: box 5 feeds the tax id, and the name boxes of
// the person and the spouse feed the name.
EEfectoComprobacion EfectoComprobacion(int numero) {
  if (numero == 5) return EEfectoComprobacion::CabeceraNif;
  if ((numero >= 6 && numero <= 8) || (numero >= 26 && numero <= 28)) return EEfectoComprobacion::CabeceraNombre;
  return EEfectoComprobacion::Nada;
}

// Looks only at boxes 135 and 136. The warning key comes back only when the first mark is blank
// and the second is not, as judged by marco::EsBlanco; otherwise the result is an empty view.
std::string_view AvisoComplementaria(const RegIdentificacion& identificacion, int sujeto, int numero) {
  if (!PersonaValida(sujeto) || (numero != 135 && numero != 136)) return {};
  const std::size_t k = Indice(sujeto);
  const char primera = static_cast<char>(identificacion.octetos[kDespComplementaria + k]);
  const char segunda = static_cast<char>(identificacion.octetos[kDespComplementariaSobrevenida + k]);
  if (marco::EsBlanco(primera) && !marco::EsBlanco(segunda)) return "100V166";
  return {};
}

// ---- the header ----

SCabeceraIdentificacion CabeceraIdentificacion(const RegIdentificacion& identificacion, int sujeto,
                                               bool conyugePresente) {
  SCabeceraIdentificacion c;
  if (!PersonaValida(sujeto)) return c;
  // Reads one person's fixed-width tax id and drops its trailing padding.
  auto nif = [&](int persona) {
    const char* p = reinterpret_cast<const char*>(identificacion.octetos) + kDespNif + kAnchoNif * Indice(persona);
    return std::string(plataforma::RecortaDerecha(plataforma::LeeFija(p, kAnchoNif)));
  };
  c.nif = nif(sujeto);
  c.nombre = NombreCompuesto(identificacion, sujeto);
  // The family unit's header carries a second tax id and name, taken from the spouse, only when
  // the caller says a spouse is present.
  if (sujeto == marco::kSujetoUnidadFamiliar && conyugePresente) {
    c.nif2 = nif(marco::kSujetoConyuge);
    c.nombre2 = NombreCompuesto(identificacion, marco::kSujetoConyuge);
  }
  return c;
}

// Builds the label of the shown person, upper-cased in code page 1252, followed by ": " and the
// composed name when there is one.
std::string TextoPersonaMostrada(const RegIdentificacion& identificacion, int sujeto) {
  static constexpr std::array<std::string_view, kNumeroSujetos> kPersonas{
      "Unidad Familiar", "Declarante", "C\xF3nyuge", "Primer hijo", "Segundo hijo"};
  if (!PersonaValida(sujeto)) return {};
  std::string texto = plataforma::Mayusculas1252(marco::TextoFijo1252(kPersonas[Indice(sujeto)]));
  const std::string nombre = NombreCompuesto(identificacion, sujeto);
  if (!nombre.empty()) texto += ": " + nombre;
  // Cut to 40 bytes, the width of the header name place.
  if (texto.size() > 40) texto.resize(40);
  return texto;
}

SCamposCabecera CamposCabeceraIdentificacion(const RegIdentificacion& identificacion, int sujeto) {
  SCamposCabecera c;
  if (!PersonaValida(sujeto)) {
    // An invalid person still gets a 20-character blank tax id, so the field always has its full
    // width.
    c.nif20.assign(20, ' ');
    return c;
  }
  const std::size_t k = Indice(sujeto);
  const unsigned char* id = identificacion.octetos;
  const std::string_view nif = plataforma::LeeFija(reinterpret_cast<const char*>(id) + kDespNif + kAnchoNif * k,
                                                   kAnchoNif);
  // Right-aligns the tax id in 20 characters; for example, a 9-character id gets 11 leading
  // spaces.
  c.nif20 = std::string(20 - nif.size(), ' ') + std::string(nif);
  constexpr std::size_t kEstados[4] = {kDespEstadoCivil1, kDespEstadoCivil2, kDespEstadoCivil3, kDespEstadoCivil4};
  // The first of the four marks that holds 1 gives a value from '1' to '4'; when none is set,
  // estadoCivil keeps its default.
  for (int i = 0; i < 4; ++i) {
    if (id[kEstados[i] + k] == 1) {
      c.estadoCivil = static_cast<char>('1' + i);
      break;
    }
  }
  const unsigned char t = id[kDespTributacion1 + k];
  // The individual-taxation mark counts as set when it is 1 or a typed x or X; any other value
  // gives '2'.
  c.tributacion = t == 1 || t == 'x' || t == 'X' ? '1' : '2';
  return c;
}

// Points every field named EJEMPLAR at the document's copy text, but only when the field's value
// fits in 40 bytes; other fields are left untouched.
void EnlazarEjemplar(marco::CControlesPagina& controles, CRentaDoc& documento) {
  constexpr std::size_t kAnchoEjemplar = 40;
  for (int i = 0; i < controles.NumeroCampos(); ++i) {
    marco::CCampo* campo = controles.Campo(i);
    if (campo == nullptr || campo->Identifica != "EJEMPLAR") continue;
    if (campo->TamanoValor() <= kAnchoEjemplar) campo->Dato = documento.TextoEjemplar();
  }
}

// ---- the box array ----

CControlesIdentificacion::CControlesIdentificacion(EPaginaIdentificacion pagina)
    : m_pagina(pagina), m_enlaces(static_cast<std::size_t>(NumeroCasillasIdentificacion(pagina))) {}

// Null when the page has no document or the document is not a CRentaDoc.
CRentaDoc* CControlesIdentificacion::DameDocumentoRenta() const {
  return dynamic_cast<CRentaDoc*>(DameDocumento());
}

// Drops the links of boxes that have a chooser pair, whose Enlace points into m_enlaces.
void CControlesIdentificacion::LiberarEnlaces() {
  const auto lugares = LugaresIdentificacion(m_pagina);
  for (int i = 0; i < NumeroCampos() && i < static_cast<int>(lugares.size()); ++i) {
    marco::CCampo* campo = Campo(i);
    if (campo != nullptr && lugares[static_cast<std::size_t>(i)].par.anchoDestino > 0) campo->Enlace = nullptr;
  }
}

// Rebinds everything, releasing the chooser links first.
void CControlesIdentificacion::Refrescar() { Enlazar(1); }

// Binds all boxes for the document's current person. Afterwards every Dato points into the record,
// into this object's buffers or at the document's texts.
void CControlesIdentificacion::Enlazar(int liberarAntes) {
  if (liberarAntes != 0) LiberarEnlaces();
  CRentaDoc* doc = DameDocumentoRenta();
  // Clearing first leaves any box without a usable place unbound, instead of still pointing at an
  // earlier person's bytes.
  for (int i = 0; i < NumeroCampos(); ++i) {
    if (marco::CCampo* campo = Campo(i)) {
      campo->Dato = nullptr;
      campo->Enlace = nullptr;
    }
  }
  // Without a document, every field stays unbound.
  if (doc == nullptr) return;
  RegIdentificacion& id = doc->Datos().Identificacion;
  const int sujeto = doc->DameSujetoActual();
  // Composed before binding, because the header box on screen points at m_personaMostrada.
  ComponerPersonaMostrada();
  const auto lugares = LugaresIdentificacion(m_pagina);
  for (int i = 0; i < NumeroCampos() && i < static_cast<int>(lugares.size()); ++i) {
    EnlazarCasilla(i + 1, lugares[static_cast<std::size_t>(i)], id, sujeto);
  }
  EnlazarEjemplar(*this, *doc);
  const auto presentes = doc->SujetosPresentes();
  const bool hayConyugeOHijo =
      presentes[marco::kSujetoConyuge - 1] != 0 || presentes[marco::kSujetoHijo1 - 1] != 0;
  EnlazarListasFamiliares(id, sujeto, hayConyugeOHijo);
  // Without a spouse there is nobody to describe in the spouse's boxes.
  const bool conyuge = presentes[marco::kSujetoConyuge - 1] != 0;
  for (int n = 25; n <= 38; ++n) {
    // Boxes 25-38 become read-only without a spouse; with a spouse, each one returns to its
    // initial read-only state.
    if (marco::CCampo* campo = CampoDeNumero(n)) campo->SoloLectur = conyuge ? campo->SoloLecturInicial : 1;
  }
  // Refreshes m_cabecera from the record that was just bound.
  CamposDerivados(1);
}

// Binds a box only when the field's whole value, its size times its repetitions, fits in the
// place; otherwise Dato stays null from Enlazar's clearing.
void CControlesIdentificacion::EnlazarCasilla(int numero, const SLugarIdentificacion& lugar, RegIdentificacion& id,
                                              int sujeto) {
  marco::CCampo* campo = CampoDeNumero(numero);
  if (campo == nullptr) return;
  unsigned char* base = nullptr;
  std::size_t tamano = lugar.tamano;
  switch (lugar.clase) {
    // A Fijo place binds from the start of its block, so a per-person field covers every person's
    // value. Its limit is the whole block, for example 9 × kNumeroSujetos bytes for the tax id.
    case EClaseLugar::Fijo:
      base = id.octetos + lugar.desplazamiento;
      break;
    // The read-only code binds only the current person's 9 bytes.
    case EClaseLugar::PorPersona:
      if (!PersonaValida(sujeto)) return;
      base = id.octetos + lugar.desplazamiento + lugar.tamano * Indice(sujeto);
      break;
    case EClaseLugar::CabeceraNombre: {
      CRentaDoc* doc = DameDocumentoRenta();
      // On screen the header shows the composed person text, otherwise the document's first header
      // text; both are taken as 40 bytes.
      base = m_bEnPantalla ? reinterpret_cast<unsigned char*>(m_personaMostrada.data())
                           : reinterpret_cast<unsigned char*>(doc->TextoCabecera1());
      tamano = 40;
      break;
    }
    default:
      return;  // the lists are bound with their copies
  }
  const std::size_t valor = campo->TamanoValor() * static_cast<std::size_t>(std::max(campo->Repeticion, 1));
  if (valor == 0 || valor > tamano) return;
  campo->Dato = base;
  // The tax allocation boxes link to their own bytes, so their dialog edits the marks in place.
  if (lugar.enlacePropio) {
    campo->Enlace = base;
  } else if (lugar.par.anchoDestino > 0) {
    // m_enlaces is sized to the page's box count in the constructor, so numero - 1 indexes it for
    // every box in the table.
    marco::SEnlaceTabla& enlace = m_enlaces[static_cast<std::size_t>(numero - 1)];
    enlace.destino = reinterpret_cast<char*>(id.octetos + lugar.par.destino);
    enlace.anchoDestino = lugar.par.anchoDestino;
    enlace.filtro = lugar.par.anchoFiltro > 0 ? reinterpret_cast<const char*>(id.octetos + lugar.par.filtro) : nullptr;
    enlace.anchoFiltro = lugar.par.anchoFiltro;
    campo->Enlace = &enlace;
  }
}

// Binds the kColumnasLista fields of one list row, starting at box primera; a column whose value
// does not fit its width is left unbound.
void CControlesIdentificacion::EnlazarFila(int primera, unsigned char* fila,
                                           const std::array<std::size_t, kColumnasLista>& columnas,
                                           const std::array<std::size_t, kColumnasLista>& anchos, int sujeto) {
  for (int c = 0; c < kColumnasLista; ++c) {
    marco::CCampo* campo = CampoDeNumero(primera + c);
    if (campo == nullptr) continue;
    std::size_t desp = columnas[static_cast<std::size_t>(c)];
    // The person number is clamped into 1..kNumeroSujetos before it becomes the offset of the
    // person's mark.
    if (c == 4) {
      // On screen the kinship typed in the list; printed and filed, the person's own mark.
      desp = m_bEnPantalla ? kFilaFamiliarVinculo
                           : desp + static_cast<std::size_t>(std::clamp(sujeto, 1, kNumeroSujetos) - 1);
    }
    const std::size_t valor = campo->TamanoValor() * static_cast<std::size_t>(std::max(campo->Repeticion, 1));
    campo->Dato = valor > 0 && valor <= anchos[static_cast<std::size_t>(c)] ? fila + desp : nullptr;
  }
}

// The lists are bound to copies, not to the record: SeleccionarFilasFamiliares fills
// m_descendientes and m_ascendientes for this person, and row r starts at box kPrimera… +
// kColumnasLista × r.
void CControlesIdentificacion::EnlazarListasFamiliares(const RegIdentificacion& identificacion, int sujeto,
                                                       bool hayConyugeOHijo) {
  SeleccionarFilasFamiliares(identificacion, sujeto, hayConyugeOHijo, m_descendientes, m_ascendientes);
  for (std::size_t r = 0; r < kFilasDescendientes; ++r) {
    EnlazarFila(kPrimeraDescendientes + kColumnasLista * static_cast<int>(r),
                m_descendientes.data() + r * kAnchoDescendiente, kColumnasDescendiente, kAnchosDescendiente, sujeto);
  }
  for (std::size_t r = 0; r < kFilasAscendientes; ++r) {
    EnlazarFila(kPrimeraAscendientes + kColumnasLista * static_cast<int>(r),
                m_ascendientes.data() + r * kAnchoAscendiente, kColumnasAscendiente, kAnchosAscendiente, sujeto);
  }
  const bool editables = ListasEditables(sujeto, hayConyugeOHijo);
  // The first cell of each list takes the whole copy as its link, is taken out of any group (Grupo
  // -1), and is editable only where ListasEditables allows.
  auto primera = [&](int numero, void* copia) {
    marco::CCampo* campo = CampoDeNumero(numero);
    if (campo == nullptr) return;
    campo->Enlace = copia;
    campo->Grupo = -1;
    campo->SoloLectur = editables ? 0 : 1;
  };
  primera(kPrimeraDescendientes, m_descendientes.data());
  primera(kPrimeraAscendientes, m_ascendientes.data());
}

// Blank-filled with a closing NUL, so the buffer stays terminated whether the text is empty or
// cut.
void CControlesIdentificacion::ComponerPersonaMostrada() {
  m_personaMostrada.fill(' ');
  m_personaMostrada.back() = '\0';
  const CRentaDoc* doc = DameDocumentoRenta();
  if (doc == nullptr) return;
  const std::string persona = TextoPersonaMostrada(doc->Datos().Identificacion, doc->DameSujetoActual());
  // Copies at most size - 1 bytes, so the closing NUL is kept.
  std::copy_n(persona.begin(), std::min(persona.size(), m_personaMostrada.size() - 1), m_personaMostrada.begin());
}

// The sheet argument is unused, and the header values always come from the current person.
void CControlesIdentificacion::CamposDerivados(int /*hoja*/) {
  CRentaDoc* doc = DameDocumentoRenta();
  if (doc == nullptr) return;
  m_cabecera = CamposCabeceraIdentificacion(doc->Datos().Identificacion, doc->DameSujetoActual());
}

}  // namespace renta
