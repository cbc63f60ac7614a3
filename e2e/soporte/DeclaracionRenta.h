// The income-tax data area as the roads fill and read it: the places they fill and read, taken from the program's
// own headers; the declarations they store by hand before the program starts (ConAlmacen), with the declarant they
// share, a single person named JUAN PEREZ, born in 1960 (SDeclaracionGuardada::Nueva makes the empty declaration;
// these fill it in); and the check that the figures a road finds stored are the library's.
//
// Only the roads include this header (the road support library is built without the program's headers).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Camino.h"
#include "ImpresoOficial.h"
#include "Korvelix.h"
#include "framework/DocumentoServicios.h"
#include "framework/Prog32DocReglas.h"
#include "income/IdentificacionComun.h"
#include "income/Pago.h"
#include "income/RentaReglas.h"
#include "income/ResumenResultados.h"
#include "output/RegistroRentaCampos.h"
#include "recalculo/Recalculo.h"
#include "ximardol.h"
#include "ximardol/bloques/RegApartadoF2.h"
#include "ximardol/bloques/RegApartadoJ.h"
#include "ximardol/bloques/RegIdentificacion.h"

namespace e2e::declaracion {

// The identification block and the declarant's slots in it: the NIF and the two name fields.
inline constexpr std::size_t kIdentificacion = offsetof(DatosRenta, Identificacion);
inline constexpr std::size_t kPersona = marco::kSujetoDeclarante - 1;
inline constexpr std::size_t kNifDeclarante = kIdentificacion + renta::kDespNif + renta::kAnchoNif * kPersona;
static_assert(kNifDeclarante == salida::registro_renta::kNif + salida::registro_renta::kPasoNif * kPersona,
              "the record's NIF is the identification block's");
inline constexpr std::size_t kNombre1 = kIdentificacion + renta::kDespNombre1 + renta::kAnchoNombre * kPersona;
inline constexpr std::size_t kNombre2 = kIdentificacion + renta::kDespNombre2 + renta::kAnchoNombre * kPersona;
// The declarant's year of birth, as the family block keeps it.
inline constexpr std::size_t kAnioNacimiento = offsetof(DatosRenta, DatosFamilia) + 4;
// What page 1 asks of a person besides the name, so that the check has nothing to warn of: a personal datum (one
// character, 9 per person, the slot of person p at 9p), the street of the address (26 per person) and the first
// of the two tax assignments (a byte per person).
inline constexpr std::size_t kDatoPersonal = kIdentificacion + 0x4af + 9 * marco::kSujetoDeclarante;
inline constexpr std::size_t kDomicilio = kIdentificacion + 0x302 + 26 * marco::kSujetoDeclarante;
inline constexpr std::size_t kAsignacion = kIdentificacion + 0x9a9 + marco::kSujetoDeclarante;
// The results block, where the payment page keeps its ways (renta::SMarcasPago).
inline constexpr std::size_t kResultados = offsetof(DatosRenta, Resultados);
// The declarant's figures of the results block (an amount per person, the family unit first): the quota after the
// deductions, the withholdings and payments on account, and the result of the declaration.
inline constexpr std::size_t kSlotDeclarante = sizeof(double) * kPersona;
inline constexpr std::size_t kCuotaTrasDeducciones = kResultados + 5688 + kSlotDeclarante;
inline constexpr std::size_t kRetencionesYPagos = kResultados + 6344 + kSlotDeclarante;
inline constexpr std::size_t kResultado = kResultados + 6384 + kSlotDeclarante;
static_assert(ximardol::Desp(ximardol::Resultados::ResultadoTrasPagos) == 6384,
              "one result, as the library and the payment page read it");
// The declarant's way of paying at once ("Ingreso de la totalidad", a byte per person) and the amount paid now, the
// whole amount or the first instalment (box 702, a double per person).
inline constexpr std::size_t kMarcaTotalidad = kResultados + renta::SMarcasPago::kA1 + kPersona;
inline constexpr std::size_t kImporteIngreso = kResultados + renta::SMarcasPago::kPrimerImporte + kSlotDeclarante;
// The delegation (2 characters, its name after them) and the administration (3 characters, its name after them).
inline constexpr std::size_t kDelegacion = salida::registro_renta::kCabecera1002;
inline constexpr std::size_t kAdministracion = salida::registro_renta::kCabecera1022;
// The first payer row of work income: its holder (a byte), the money pay and the withholding (doubles after it);
// the next rows follow it, each as wide.
inline constexpr std::size_t kPagador = offsetof(DatosRenta, RendTrabajo) + 40;
inline constexpr std::size_t kAnchoPagador = 104;
inline constexpr std::size_t kPaga = 8;
inline constexpr std::size_t kRetencion = 16;
// The list of descendants of page 1: 72-byte rows from byte 2496 of the identification block, each with its NIF
// (9 characters), its name (33) and its year of birth (4); and the minimum for descendants of section H (an amount
// per person, the family unit first).
inline constexpr std::size_t kDescendientes = kIdentificacion + 2496;
inline constexpr std::size_t kAnchoDescendiente = 72;
inline constexpr std::size_t kNifDescendiente = 0;
inline constexpr std::size_t kNombreDescendiente = 9;
inline constexpr std::size_t kAnioDescendiente = 42;
inline constexpr std::size_t kMinimoDescendientes = offsetof(DatosRenta, ApartadoH) + 40;
// Page 7 of D-100: the first entity row of section E2 (its tax number, 9 characters, then its option, the member code
// of whom the entity's base goes to, which the calculation reads, and the answers to the question of the holder's
// activities, the declarant's and the spouse's), and the imputed income of the section by member (box 048: the total,
// the declarant, ...; doubles).
inline constexpr std::size_t kFilaEntidad = offsetof(DatosRenta, ApartadoE2) + 24;
inline constexpr std::size_t kOpcionEntidad = kFilaEntidad + 10;
inline constexpr std::size_t kRespuestaEntidadDeclarante = kFilaEntidad + 24;
inline constexpr std::size_t kRespuestaEntidadConyuge = kFilaEntidad + 25;
inline constexpr std::size_t kBaseImputadaE2 = offsetof(DatosRenta, BaseImponible) + 920;
// The family block as the wizard leaves it: the married mark, the children's mark, and from its fifth byte the
// spouses' years of birth; and the year of birth of each person in the identification block.
inline constexpr std::size_t kFamilia = offsetof(DatosRenta, DatosFamilia);
constexpr std::size_t AnioDe(int sujeto) {
  return kIdentificacion + renta::kDespAnoNacimiento + 4 * static_cast<std::size_t>(sujeto - 1);
}

// The data area of a stored row; none when the row's area is not an income-tax declaration's.
inline std::optional<DatosRenta> Area(const SDeclaracionGuardada& fila) {
  if (fila.datos.size() != sizeof(DatosRenta)) return std::nullopt;
  DatosRenta d{};
  std::memcpy(&d, fila.datos.data(), sizeof d);
  return d;
}

// An amount of a data area at its offset.
inline double ImporteDe(const DatosRenta& d, std::size_t desplazamiento) {
  double importe = 0.0;
  std::memcpy(&importe, reinterpret_cast<const unsigned char*>(&d) + desplazamiento, sizeof importe);
  return importe;
}

// Whether the stored row holds, at each of `lugares`, the library's figure: the one the library's whole
// recalculation, run here on the stored declaration in the program's order, leaves there. The failure names every
// place that differs.
inline ::testing::AssertionResult CifrasDeLaBiblioteca(const SDeclaracionGuardada& fila,
                                                       std::initializer_list<std::size_t> lugares) {
  auto recalculada = Area(fila);
  if (!recalculada) {
    return ::testing::AssertionFailure() << "the stored area has " << fila.datos.size() << " bytes, not "
                                         << sizeof(DatosRenta);
  }
  std::array<double, 5> importes{};
  recalculo::RecalcularRenta(*recalculada, importes);
  bool iguales = true;
  std::string diferencias;
  for (const std::size_t lugar : lugares) {
    const double guardado = fila.Importe(lugar).value_or(-1.0);
    const double biblioteca = ImporteDe(*recalculada, lugar);
    if (guardado != biblioteca) {
      iguales = false;
      diferencias += "\n  at offset " + std::to_string(lugar) + " the store holds " + std::to_string(guardado) +
                     ", the library gives " + std::to_string(biblioteca);
    }
  }
  if (!iguales) return ::testing::AssertionFailure() << "not the library's figures:" << diferencias;
  return ::testing::AssertionSuccess();
}

// Whether the stored row holds, for the declarant's result to pay, the way of paying its payment sheets print when
// the person chose no other: "Ingreso de la totalidad" (the whole amount at once) and box 702, the amount paid, the
// whole result. The failure names what is missing.
inline ::testing::AssertionResult IngresoDeLaTotalidadGuardado(const SDeclaracionGuardada& fila) {
  const double resultado = fila.Importe(kResultado).value_or(0.0);
  if (resultado <= 0) return ::testing::AssertionFailure() << "no result to pay: " << resultado;
  if (fila.datos.size() <= kMarcaTotalidad || fila.datos[kMarcaTotalidad] != 1) {
    return ::testing::AssertionFailure() << "\"Ingreso de la totalidad\" is not stored";
  }
  const double ingreso = fila.Importe(kImporteIngreso).value_or(-1.0);
  if (ingreso != resultado) {
    return ::testing::AssertionFailure() << "box 702 holds " << ingreso << ", not the result " << resultado;
  }
  return ::testing::AssertionSuccess();
}

// The declarant: NIF `nif`, named JUAN PEREZ, born in 1960.
inline void PonerDeclarante(SDeclaracionGuardada& d, std::string_view nif = kNif) {
  d.PonerTexto(kNifDeclarante, nif);
  d.PonerTexto(kNombre1, "JUAN");
  d.PonerTexto(kNombre2, "PEREZ");
  d.PonerTexto(kAnioNacimiento, "1960");
}

// What the check asks of the declarant besides: the personal datum, the street and the tax assignment; and the
// payment page's two ways chosen (pay at once, refund without account), whichever the result turns out to be.
inline void PonerDatosComprobados(SDeclaracionGuardada& d) {
  d.PonerTexto(kDatoPersonal, "1");
  d.PonerTexto(kDomicilio, "CALLE MAYOR 1");
  d.datos[kAsignacion] = 1;
  d.datos[kResultados + renta::SMarcasPago::kA1 + kPersona] = 1;
  d.datos[kResultados + renta::SMarcasPago::kD1 + kPersona] = 1;
}

// The offices, each its code with its name after it ("28MADRID", "280MADRID CENTRO").
inline void PonerOficinas(SDeclaracionGuardada& d, std::string_view delegacion, std::string_view administracion) {
  d.PonerTexto(kDelegacion, delegacion);
  d.PonerTexto(kAdministracion, administracion);
}

// The declarant's salary and its withholding, in the first payer row.
inline void PonerSalario(SDeclaracionGuardada& d, double salario, double retencion = 0.0) {
  d.datos[kPagador] = static_cast<unsigned char>(marco::kSujetoDeclarante);
  d.PonerImporte(kPagador + 8, salario);
  d.PonerImporte(kPagador + 16, retencion);
}

// A simplified form (D-101) named `clave` whose declarant has NIF `nif` and a salary, so its data area is more than
// its NIF (the roads of the store tell declarations apart by both).
inline SDeclaracionGuardada ConNifYSalario(std::string clave, std::string_view nif, double salario) {
  auto d = SDeclaracionGuardada::Nueva(std::move(clave), 1, sizeof(DatosRenta));
  d.PonerTexto(kNifDeclarante, nif);
  PonerSalario(d, salario);
  return d;
}

// A spouse of a married couple as page 1 knows them (the family unit's own identification is the declarant's).
struct SPersona {
  const char* nif;
  const char* apellido1;
  const char* apellido2;
  const char* nombre;
};
inline constexpr SPersona kDeclarante{kNif, "PEREZ", "GOMEZ", "JUAN"};
inline constexpr SPersona kConyuge{"87654321X", "RUIZ", "SANZ", "ANA"};

// The name line a person's headers, printed sheets and bar-code record show.
inline std::string Linea(const SPersona& p) { return LineaNombre(p.apellido1, p.apellido2, p.nombre); }

// Page 1 of person `sujeto` (the family unit, the declarant or the spouse): `p`'s NIF and name, an address, a
// telephone and the tax assignment, and `otro`, the other spouse, as this person's page 1 names them.
inline void PonerPersona(SDeclaracionGuardada& d, int sujeto, const SPersona& p, const SPersona& otro) {
  namespace ident = ximardol::Identificacion;
  const auto q = static_cast<std::size_t>(sujeto - 1);
  d.PonerTexto(ximardol::EnArea(ident::Nif, q), p.nif);
  d.PonerTexto(ximardol::EnArea(ident::Nombre, q), p.nombre);
  d.PonerTexto(ximardol::EnArea(ident::Apellido1, q), p.apellido1);
  d.PonerTexto(ximardol::EnArea(ident::Apellido2, q), p.apellido2);
  d.PonerTexto(ximardol::EnArea(ident::NombreVia, q), "CALLE MAYOR 1");
  d.PonerTexto(ximardol::EnArea(ident::Telefono, q), "1");
  d.datos[ximardol::EnArea(ident::AsignacionIglesia, q)] = 1;
  d.PonerTexto(ximardol::EnArea(ident::NifConyuge, q), otro.nif);
  d.PonerTexto(ximardol::EnArea(ident::NombreConyuge, q), otro.nombre);
  d.PonerTexto(ximardol::EnArea(ident::Apellido1Conyuge, q), otro.apellido1);
}

// A joint ordinary declaration (D-100) named `clave` of the married couple kDeclarante and kConyuge, born in
// 1960 and 1962, with their offices and each person's page 1; no income yet.
inline SDeclaracionGuardada ParejaConjunta(std::string clave) {
  auto d = SDeclaracionGuardada::Nueva(std::move(clave), marco::kTipoDecOrdinaria, sizeof(DatosRenta));
  d.datos[kFamilia] = 1;  // married, filing jointly
  d.PonerTexto(kFamilia + 4, "19601962");
  d.PonerTexto(AnioDe(marco::kSujetoDeclarante), "1960");
  d.PonerTexto(AnioDe(marco::kSujetoConyuge), "1962");
  PonerOficinas(d, "28MADRID", "618HORTALEZA");
  PonerPersona(d, marco::kSujetoUnidadFamiliar, kDeclarante, kConyuge);
  PonerPersona(d, marco::kSujetoDeclarante, kDeclarante, kConyuge);
  PonerPersona(d, marco::kSujetoConyuge, kConyuge, kDeclarante);
  return d;
}

// Page 10's holders of the two rows of pension plans of the general regime ("Participe (1)", "Participe (2)").
inline constexpr int kCasillaParticipe[] = {28, 31};
// A row of those plans as typed: its holder (the letter typed, the name the box shows) and its figures, the excess of
// 1998 (box 324/326) and the contributions of the year (325/327).
struct SPlan {
  int titular;
  const char* letra;
  const char* nombre;
  double exceso;
  double aportaciones;
};

// The row of plans `r` stored as `plan` gives it: its holder, the excess and the contributions among its figures.
inline ::testing::AssertionResult PlanGuardado(const SDeclaracionGuardada& d, std::size_t r, const SPlan& plan) {
  namespace planes = ximardol::ApartadoJ;
  const std::size_t titular = ximardol::EnArea(planes::CodigoMiembroPrimeraClase, r);
  if (d.datos[titular] != plan.titular) {
    return ::testing::AssertionFailure() << "row " << r + 1 << " stored holder " << int(d.datos[titular]) << ", not "
                                         << plan.nombre;
  }
  std::vector<double> cifras;
  for (const std::size_t c : {ximardol::EnArea(planes::Aportacion1, r), ximardol::EnArea(planes::Aportacion2, r),
                              ximardol::EnArea(planes::Aportacion3, r),
                              ximardol::EnArea(planes::SumaAportaciones2y3, r)}) {
    cifras.push_back(d.Importe(c).value_or(-1.0));
  }
  const auto tiene = [&](double v) { return std::find(cifras.begin(), cifras.end(), v) != cifras.end(); };
  if (!tiene(plan.exceso) || !tiene(plan.aportaciones)) {
    auto f = ::testing::AssertionFailure() << "row " << r + 1 << " (" << plan.nombre << ") stored";
    for (double v : cifras) f << " " << v;
    return f << "; not " << plan.exceso << " and " << plan.aportaciones;
  }
  return ::testing::AssertionSuccess();
}

// A row of page 9's other gains of the general part: its holder (the name the box shows) and its amount.
struct SGanancia {
  int titular;
  const char* nombre;
  double importe;
};

// Page 9's row of other gains `r` stored as `g` gives it: its holder, the amount and the part integrated.
inline ::testing::AssertionResult GananciaGuardada(const SDeclaracionGuardada& d, std::size_t r, const SGanancia& g) {
  namespace ganancias = ximardol::ApartadoF2;
  const int titular = d.datos[ximardol::EnArea(ganancias::FilaInstancia3Miembro, r)];
  const double importe = d.Importe(ximardol::EnArea(ganancias::FilaInstancia3ImporteTotal, r)).value_or(-1.0);
  const double parte = d.Importe(ximardol::EnArea(ganancias::FilaInstancia3Importe, r)).value_or(-1.0);
  if (titular != g.titular || importe != g.importe || parte != g.importe) {
    return ::testing::AssertionFailure() << "page 9's row " << r + 1 << " stored holder " << titular << ", "
                                         << importe << " and " << parte << "; not " << g.nombre << ", " << g.importe;
  }
  return ::testing::AssertionSuccess();
}

// A figure a person's printed sheets show on a sheet of page `pagina` (the sheet that prints `titulo`) in the box
// labelled `etiqueta`; or, `ajena`, the other spouse's figure, which no such box of this person's sheets prints.
struct SCifraImpresa {
  int pagina;
  const char* titulo;
  double importe;
  const char* etiqueta;
  bool ajena = false;
};

// The declaration `clave` checked without errors and printed on official paper with `persona` shown, into
// `nombre`.pdf of the road's folder: every income-tax declaration's sheets for that person (RevisarHojasRenta), and
// each of `cifras` printed on a sheet of its page in the box of its label, the other spouse's in none.
inline ::testing::AssertionResult ImpresaConCifras(CCamino& camino, const std::string& clave, const std::string& nombre,
                                                   const SPersona& persona, const std::vector<SCifraImpresa>& cifras) {
  if (auto r = camino.EstadoSinErrores(clave); !r) return r;
  const std::filesystem::path pdf = camino.Carpeta() / (nombre + ".pdf");
  camino.TraerPrincipal();
  if (auto r = camino.ImprimirDeclaracionEnPdf(pdf); !r) return r;
  const auto hojas = RevisarHojasRenta(pdf, persona.nif, Linea(persona), camino.Carpeta() / (nombre + ".png"));
  for (const SCifraImpresa& c : cifras) {
    const std::string visto = ImporteComoSeVe(c.importe);
    bool impresa = false;
    bool hoja = false;
    std::string vistas;
    for (std::size_t h = 0; h < hojas.textos.size() && !impresa; ++h) {
      if (hojas.textos[h].find(c.titulo) == std::string::npos) continue;
      hoja = true;
      const auto etiquetas = EtiquetasDondeSeImprime(pdf, static_cast<int>(h) + 1, c.pagina, visto);
      if (!etiquetas) return ::testing::AssertionFailure() << nombre << ": sheet " << h + 1 << " cannot be read";
      impresa = std::find(etiquetas->begin(), etiquetas->end(), c.etiqueta) != etiquetas->end();
      for (const auto& e : *etiquetas) vistas += " [sheet " + std::to_string(h + 1) + ": " + e + "]";
    }
    if (!hoja && !c.ajena) return ::testing::AssertionFailure() << nombre << ": no sheet of \"" << c.titulo << "\"";
    if (impresa == c.ajena) {
      return ::testing::AssertionFailure() << nombre << ": " << (c.ajena ? "a" : "no") << " sheet of \"" << c.titulo
                                           << "\" prints " << visto << " in \"" << c.etiqueta
                                           << "\"; printed in:" << vistas;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace e2e::declaracion
