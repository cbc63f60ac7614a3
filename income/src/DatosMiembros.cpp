/*
 * Decides, from the raw bytes of a DatosRenta, which person each coded table row belongs to and
 * whether it holds data. kGrupos describes each table by its offset, row step, row count, the
 * offset of the member code inside a row, the bytes to check and, for tables only the ordinary
 * form has, its page; every query walks the rows it describes. PaginaSoloOrdinaria finds the
 * lowest such page holding a subject's data, and ModeloNecesarioDatos turns that into 2 when there
 * is one and 1 otherwise. TieneEntradasPropias looks for rows coded exactly to a subject, and
 * PasarEntradasAlDeclarante recodes them to the declarant. The per-line D3 amounts and the page-11
 * entities lie outside the table and are handled alongside it.
 */
#include "income/DatosMiembros.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "framework/DocumentoServicios.h"
#include "income/RentaValidacion.h"
#include "ximardol/bloques/RegApartadoD1.h"
#include "ximardol/bloques/RegApartadoD2.h"
#include "ximardol/bloques/RegApartadoD3.h"
#include "ximardol/bloques/RegApartadoD4.h"
#include "ximardol/bloques/RegApartadoD5.h"
#include "ximardol/bloques/RegApartadoE1.h"
#include "ximardol/bloques/RegApartadoE2.h"
#include "ximardol/bloques/RegApartadoE3.h"
#include "ximardol/bloques/RegApartadoE4.h"
#include "ximardol/bloques/RegApartadoE5.h"
#include "ximardol/bloques/RegApartadoF1.h"
#include "ximardol/bloques/RegApartadoF2.h"
#include "ximardol/bloques/RegApartadoF3.h"
#include "ximardol/bloques/RegApartadoF4.h"
#include "ximardol/bloques/RegApartadoJ.h"
#include "ximardol/bloques/RegApartadoM.h"
#include "ximardol/bloques/RegApartadoN.h"
#include "ximardol/bloques/RegBaseImponible.h"
#include "ximardol/bloques/RegRendCapInmobiliario.h"
#include "ximardol/bloques/RegRendCapMobiliario.h"
#include "ximardol/bloques/RegRendTrabajo.h"
#include "ximardol/bloques/RegResultados.h"

namespace renta {

namespace {

using C = EContenidoFila;

// Page numbers of the D-100 form.
constexpr int kPaginaEstimacionDirecta = 3;
constexpr int kPaginaDirectaSimplificada = 4;
constexpr int kPaginaModulos = 5;
constexpr int kPaginaAgrarias = 6;
constexpr int kPaginaImputaciones = 7;
constexpr int kPaginaGananciasF2 = 8;
constexpr int kPaginaGananciasF3 = 9;
constexpr int kPaginaBaseImponible = 10;
constexpr int kPaginaDeducciones = 11;
constexpr int kPaginaDeduccionesM4 = 12;

// A table of coded entries: a member code and an amount 8 bytes after it (`ancho` bytes in all).
constexpr SGrupoMiembro Entradas(std::string_view nombre, std::size_t desp, std::size_t ancho, std::size_t filas,
                                 int pagina = 0) {
  // The code sits at byte 0 and the whole step is checked. For example, in "C. Capital mobiliario
  // (1)" row f starts at the area offset plus 48·f, and bytes 1 to 47 decide whether it holds
  // data.
  return {nombre, desp, ancho, filas, 0, ancho, pagina};
}
// The same, for rows a block's header describes.
template <typename Bloque>
constexpr SGrupoMiembro Entradas(std::string_view nombre, ximardol::Filas<Bloque> filas, int pagina = 0) {
  // Takes the step and the row count from the block's row description, so the entry follows any
  // change there.
  return Entradas(nombre, EnArea(filas), filas.paso, filas.cuantas, pagina);
}

// Fields in order: name, area offset, row step, rows, member-code offset within the row, bytes to
// check, ordinary-only page, and optionally how to tell that a row has data. Page 0 means both
// forms have the table. Braced entries set a code offset other than 0 or a checked width other
// than the step. E3, for example, steps 56 bytes but checks only 24.
constexpr SGrupoMiembro kGrupos[] = {
    // Both forms.
    {"A. Rendimientos del trabajo", EnArea(ximardol::RendTrabajo::Pagadores), 104, 6, 0, 104, 0},
    {"B. Capital inmobiliario", EnArea(ximardol::RendCapInmobiliario::Inmuebles), 72, 6, 0, 72, 0},
    Entradas("C. Capital mobiliario (1)", EnArea(ximardol::RendCapMobiliario::Filas1), 48, 6),
    Entradas("C. Capital mobiliario (2)", EnArea(ximardol::RendCapMobiliario::Filas2), 24, 6),
    Entradas("C. Capital mobiliario (3)", EnArea(ximardol::RendCapMobiliario::Filas3), 32, 6),
    Entradas("C. Capital mobiliario (4)", EnArea(ximardol::RendCapMobiliario::Filas4), 24, 6),
    Entradas("C. Capital mobiliario (5)", EnArea(ximardol::RendCapMobiliario::Filas5), 32, 6),
    Entradas("C. Capital mobiliario (6)", EnArea(ximardol::RendCapMobiliario::Filas6), 16, 6),
    Entradas("C. Capital mobiliario (7)", EnArea(ximardol::RendCapMobiliario::Filas7), 16, 6),
    Entradas("C. Capital mobiliario (8)", EnArea(ximardol::RendCapMobiliario::Filas8), 16, 6),
    Entradas("E1. Rentas inmobiliarias imputadas", ximardol::ApartadoE1::Partidas),
    Entradas("F1. Ganancias y perdidas", ximardol::ApartadoF1::FilasImportes),
    Entradas("F1. Premios", EnArea(ximardol::ApartadoF1::FilasInstancia1), 24, 2),
    Entradas("F1. Ayudas y otras ganancias", EnArea(ximardol::ApartadoF1::FilasInstancia2), 32, 2),
    Entradas("F4. Saldos de otros ejercicios", EnArea(ximardol::ApartadoF4::FilaSaldos),
             ximardol::ApartadoF4::FilaSaldos.paso, ximardol::ApartadoF4::FilaSaldos.cuantas),
    Entradas("J. Planes de pensiones", ximardol::ApartadoJ::FilasPrimeraClase),
    Entradas("J. Planes de minusvalidos", EnArea(ximardol::ApartadoJ::FilasSegundaClase), 72, 2),
    Entradas("J. Otras aportaciones", EnArea(ximardol::ApartadoJ::CodigoMiembroTerceraClase), 40, 2),
    Entradas("M. Primer grupo", EnArea(ximardol::ApartadoM::CodigoPrimerGrupo), 16, 3),
    Entradas("M. Clases a, b y c", EnArea(ximardol::ApartadoM::EntradasClases), 32, 3),
    Entradas("M. Vivienda", EnArea(ximardol::ApartadoM::Entradas3), 80, 3),
    Entradas("Cuota: primera deduccion proporcional", EnArea(ximardol::Resultados::CodigoDeduccionProporcional1), 16,
             2),
    Entradas("Cuota: segunda deduccion proporcional", EnArea(ximardol::Resultados::CodigoDeduccionProporcional2), 24,
             2),
    Entradas("Cuota: tercera deduccion proporcional", EnArea(ximardol::Resultados::CodigoDeduccionProporcional3), 24,
             6),
    Entradas("Cuota: incrementos de la cuota estatal", EnArea(ximardol::Resultados::CodigoIncrementosCuota1), 16, 3),
    Entradas("Cuota: filas de la cuota estatal", EnArea(ximardol::Resultados::FilasIncrementosCuota1), 416, 3),
    Entradas("Cuota: incrementos de ambas cuotas", EnArea(ximardol::Resultados::CodigoIncrementosAmbasCuotas), 16, 3),
    Entradas("Cuota: filas de ambas cuotas", EnArea(ximardol::Resultados::FilasIncrementosAmbasCuotas), 416, 3),
    Entradas("Cuota: incrementos de la cuota autonomica", EnArea(ximardol::Resultados::CodigoIncrementosCuota2), 16, 3),
    Entradas("Cuota: filas de la cuota autonomica", EnArea(ximardol::Resultados::FilasIncrementosCuota2), 416, 3),
    Entradas("Cuota: deduccion tomada como se declara", EnArea(ximardol::Resultados::CodigoDeduccionComoEntrada), 16,
             2),
    Entradas("Cuota: deduccion del 10 por ciento", EnArea(ximardol::Resultados::CodigoDeduccion10PorCiento), 16, 3),
    Entradas("Cuota: filas de 72 octetos", EnArea(ximardol::Resultados::Filas72), 72, 3),
    Entradas("Pagos a cuenta", EnArea(ximardol::Resultados::CodigoPagosVarios), 24, 5),
    Entradas("Pagos a cuenta A", EnArea(ximardol::Resultados::CodigoPagosA), 16, 2),
    Entradas("Pagos a cuenta B", EnArea(ximardol::Resultados::CodigoPagosB), 16, 2),
    Entradas("Pagos a cuenta C", EnArea(ximardol::Resultados::CodigoPagosC), 16, 2),
    // The regional deductions: both forms enter them (page 13 of D-100, page 5 of D-101).
    Entradas("N. Comunidad 4", EnArea(ximardol::ApartadoN::Comunidad4CodigoEntrada), 16, 5),
    Entradas("N. Comunidad 4, bases", EnArea(ximardol::ApartadoN::Comunidad4CodigoBase), 32, 2),
    Entradas("N. Comunidad 8 (A)", EnArea(ximardol::ApartadoN::Comunidad8CodigoEntradaA), 16, 3),
    Entradas("N. Comunidad 8 (B)", EnArea(ximardol::ApartadoN::Comunidad8CodigoEntradaB), 16, 3),
    Entradas("N. Comunidad 12", EnArea(ximardol::ApartadoN::Comunidad12CodigoEntrada), 16, 3),
    Entradas("N. Comunidad 13 (T)", EnArea(ximardol::ApartadoN::Comunidad13CodigoEntradaT), 16, 3),
    Entradas("N. Comunidad 13 (S)", EnArea(ximardol::ApartadoN::Comunidad13CodigoEntradaS), 16, 3),
    Entradas("N. Comunidad 13 (V)", EnArea(ximardol::ApartadoN::Comunidad13CodigoEntradaV), 16, 3),
    Entradas("N. Comunidad 16 (Y)", EnArea(ximardol::ApartadoN::Comunidad16CodigoEntradaY), 16, 3),
    Entradas("N. Comunidad 16 (W)", EnArea(ximardol::ApartadoN::Comunidad16CodigoEntradaW), 16, 3),
    Entradas("N. Comunidad 17 (jovenes)", EnArea(ximardol::ApartadoN::Comunidad17CodigoEntradaJovenes), 16, 3),
    Entradas("N. Comunidad 17 (20 %)", EnArea(ximardol::ApartadoN::Comunidad17CodigoEntrada20), 16, 3),
    Entradas("N. Comunidad 17 (10 %)", EnArea(ximardol::ApartadoN::Comunidad17CodigoEntrada10), 16, 3),
    Entradas("N. Comunidad 17 (5 %)", EnArea(ximardol::ApartadoN::Comunidad17CodigoEntrada5), 16, 3),
    Entradas("N. Comunidad 17 (bases)", EnArea(ximardol::ApartadoN::Comunidad17CodigoEntradaBases), 16, 3),
    // Only the ordinary form.
    {"D. Estimacion directa", EnArea(ximardol::ApartadoD1::Actividades), 184, 6, 0, 184, kPaginaEstimacionDirecta},
    Entradas("D. Estimacion directa, otras filas", EnArea(ximardol::ApartadoD1::OtrasFilas), 40, 6,
             kPaginaEstimacionDirecta),
    {"D. Estimacion directa simplificada", EnArea(ximardol::ApartadoD2::Actividades), 184, 6, 0, 184,
     kPaginaDirectaSimplificada},
    Entradas("D. Estimacion directa simplificada, otras filas", EnArea(ximardol::ApartadoD2::OtrasFilas), 40, 6,
             kPaginaDirectaSimplificada),
    {"D. Estimacion objetiva (modulos)", EnArea(ximardol::ApartadoD4::Actividades),
     ximardol::ApartadoD4::Actividades.paso, ximardol::ApartadoD4::Actividades.cuantas,
     ximardol::EnFila(ximardol::ApartadoD4::Actividades, ximardol::ApartadoD4::CodigoMiembro),
     ximardol::ApartadoD4::Actividades.paso, kPaginaModulos, C::Modulos},
    {"D. Actividades agricolas", EnArea(ximardol::ApartadoD5::Actividades), 2064, 4, 8, 2064, kPaginaAgrarias,
     C::Agraria},
    {"E2. Transparencia fiscal", EnArea(ximardol::ApartadoE2::Deducciones), 160, 3, 10, 160, kPaginaImputaciones},
    // The last rows of E3 and E5 would run past their blocks: only the bytes the rows use.
    {"E3. Agrupaciones de interes economico", EnArea(ximardol::ApartadoE3::CodigoMiembro), 56, 3, 0, 24,
     kPaginaImputaciones},
    {"E4. Transparencia fiscal internacional", EnArea(ximardol::ApartadoE4::CodigoMiembro), sizeof(RegApartadoE4), 1,
     Desp(ximardol::ApartadoE4::CodigoMiembro), sizeof(RegApartadoE4), kPaginaImputaciones},
    {"E5. Cesion de derechos de imagen", EnArea(ximardol::ApartadoE5::CodigoMiembro), 80, 3, 0, 48,
     kPaginaImputaciones},
    {"F2. Elementos transmitidos", EnArea(ximardol::ApartadoF2::Bienes), ximardol::ApartadoF2::Bienes.paso,
     ximardol::ApartadoF2::Bienes.cuantas,
     ximardol::EnFila(ximardol::ApartadoF2::Bienes, ximardol::ApartadoF2::BienMiembro),
     ximardol::ApartadoF2::Bienes.paso, kPaginaGananciasF2},
    Entradas("F2. Filas de la segunda parte", EnArea(ximardol::ApartadoF2::FilasInstancia2), 24, 9, kPaginaGananciasF2),
    Entradas("F2. Filas de la segunda parte (2)", EnArea(ximardol::ApartadoF2::FilasInstancia2Segunda), 24, 9,
             kPaginaGananciasF2),
    Entradas("F2. Filas de la tercera parte", EnArea(ximardol::ApartadoF2::FilasInstancia3), 32, 9, kPaginaGananciasF2),
    {"F3. Elementos con importes anuales", EnArea(ximardol::ApartadoF3::Bienes), ximardol::ApartadoF3::Bienes.paso,
     ximardol::ApartadoF3::Bienes.cuantas,
     ximardol::EnFila(ximardol::ApartadoF3::Bienes, ximardol::ApartadoF3::BienMiembro),
     ximardol::ApartadoF3::Bienes.paso, kPaginaGananciasF3},
    Entradas("F3. Ganancias", EnArea(ximardol::ApartadoF3::FilasGanancias), 24, 9, kPaginaGananciasF3),
    Entradas("F3. Perdidas", EnArea(ximardol::ApartadoF3::FilasPerdidas), 24, 9, kPaginaGananciasF3),
    Entradas("Base imponible: segunda reduccion", EnArea(ximardol::BaseImponible::CodigoSegundaReduccion), 16, 2,
             kPaginaBaseImponible),
    Entradas("Base imponible: reduccion de la parte especial",
             EnArea(ximardol::BaseImponible::CodigoDeduccionBaseEspecial), 16, 2, kPaginaBaseImponible),
    Entradas("Base liquidable: tercera reduccion", EnArea(ximardol::BaseImponible::CodigoTerceraReduccion), 16, 2,
             kPaginaDeducciones),
    Entradas("M. Deducciones con tope", EnArea(ximardol::ApartadoM::Entradas4), 32, 6, kPaginaDeducciones),
    Entradas("M. Deducciones limitadas por la cuota", EnArea(ximardol::ApartadoM::CodigoEntrada5), 16, 6,
             kPaginaDeducciones),
};

// The other income of page 4 (the lines of section D3): the amounts typed for the declarant and the spouse.
constexpr auto kLineasOtrosRendimientos = ximardol::ApartadoD3::Lineas.cuantas;
// A nonzero amount in either column marks the line as used by that person.
constexpr auto kOtrosDeclarante = ximardol::ApartadoD3::ImporteDeclarante;
constexpr auto kOtrosConyuge = ximardol::ApartadoD3::ImporteConyuge;
// The two entities of page 11: a mark and a tax number per person each, and their texts, from the first mark up to
// the entries of instance 5.
constexpr std::size_t kEntidades = EnArea(ximardol::ApartadoM::MarcaEntidad1);
// Span of both entities, taken as the distance from the first mark to the instance-5 entries, so
// Entradas5 must lie after MarcaEntidad1.
constexpr std::size_t kAnchoEntidades = EnArea(ximardol::ApartadoM::Entradas5) - kEntidades;
// Start of each per-person slot array; a subject's slot lies at start + width·(sujeto − 1).
constexpr std::array<std::size_t, 4> kEntidadPersona = {
    EnArea(ximardol::ApartadoM::MarcaEntidad1), EnArea(ximardol::ApartadoM::NifEntidad1),
    EnArea(ximardol::ApartadoM::MarcaEntidad2), EnArea(ximardol::ApartadoM::NifEntidad2)};
// Width of one person's slot in each of the four arrays above, in the same order.
constexpr std::array<std::size_t, 4> kAnchoEntidadPersona = {
    ximardol::ApartadoM::MarcaEntidad1.paso, ximardol::ApartadoM::NifEntidad1.paso,
    ximardol::ApartadoM::MarcaEntidad2.paso, ximardol::ApartadoM::NifEntidad2.paso};

// Byte view of the whole record: every offset in kGrupos and in the constants above is added to
// the start of DatosRenta.
const unsigned char* Octetos(const DatosRenta& datos) { return reinterpret_cast<const unsigned char*>(&datos); }
unsigned char* Octetos(DatosRenta& datos) { return reinterpret_cast<unsigned char*>(&datos); }

// Copies the 8 bytes instead of dereferencing, so an amount at any byte offset can be read
// whatever its alignment.
double DobleMiembro(const unsigned char* p) {
  double v = 0.0;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Zero and space both count as empty, so rows padded with blanks read as unused.
bool VacioMiembro(unsigned char c) { return c == 0 || c == ' '; }

// Module and agrarian rows use their own tests. A byte row holds data when any checked byte other
// than the member code is neither zero nor space, so a row with only its code set counts as empty.
bool ConDatos(const unsigned char* fila, const SGrupoMiembro& g) {
  switch (g.contenido) {
    case C::Modulos: return ActividadModulosRellena(fila);
    case C::Agraria: return ActividadAgrariaRellena(fila);
    case C::Bytes: break;
  }
  for (std::size_t i = 0; i < g.ancho; ++i) {
    if (i != g.codigo && !VacioMiembro(fila[i])) return true;
  }
  return false;
}

// Accepts subject codes from kSujetoUnidadFamiliar through kSujetoHijo2 inclusive.
bool SujetoValido(int sujeto) { return sujeto >= marco::kSujetoUnidadFamiliar && sujeto <= marco::kSujetoHijo2; }

// True when some row of any kGrupos table passes the caller's test and holds data. The test runs
// first, so ConDatos runs only for matching rows. The page field is ignored, so tables of both
// forms are covered.
template <typename F>
bool AlgunaFila(const DatosRenta& datos, F&& criterio) {
  const unsigned char* base = Octetos(datos);
  for (const SGrupoMiembro& g : kGrupos) {
    for (std::size_t f = 0; f < g.filas; ++f) {
      const unsigned char* fila = base + g.desp + g.paso * f;
      if (criterio(g, fila) && ConDatos(fila, g)) return true;
    }
  }
  return false;
}

}  // namespace

// Exposes kGrupos read-only, in table order.
std::span<const SGrupoMiembro> GruposMiembro() { return kGrupos; }

// Codes out of range never count. The family unit takes every valid code; declarant and spouse
// take their own code plus family-unit rows; any other subject takes only its own. So a
// family-unit row counts for the spouse, but a spouse row does not count for the declarant.
bool FilaDelSujeto(unsigned char codigo, int sujeto) {
  if (codigo < marco::kSujetoUnidadFamiliar || codigo > marco::kSujetoHijo2) return false;
  if (sujeto == marco::kSujetoUnidadFamiliar) return true;
  if (sujeto == marco::kSujetoDeclarante || sujeto == marco::kSujetoConyuge) {
    return codigo == sujeto || codigo == marco::kSujetoUnidadFamiliar;
  }
  return codigo == sujeto;
}

// Returns the lowest ordinary-only page on which the subject has data, or 0 when there is none or
// the subject is invalid. Each source notes its page and anotar keeps the minimum: the kGrupos
// rows, the D3 lines, the page-11 entities and a positive importeM4. So data on pages 8 and 4
// gives 4.
int PaginaSoloOrdinaria(const DatosRenta& datos, int sujeto, double importeM4) {
  if (!SujetoValido(sujeto)) return 0;
  const unsigned char* base = Octetos(datos);
  // Zero-based slot of the subject in the per-person entity arrays; only the non-family-unit
  // branch reads it.
  const std::size_t k = static_cast<std::size_t>(sujeto - 1);
  int pagina = 0;
  const auto anotar = [&pagina](int p) {
    if (pagina == 0 || p < pagina) pagina = p;
  };
  for (const SGrupoMiembro& g : kGrupos) {
    // Tables with page 0 appear on both forms and so never force the ordinary one.
    if (g.paginaOrdinaria == 0) continue;
    for (std::size_t f = 0; f < g.filas; ++f) {
      const unsigned char* fila = base + g.desp + g.paso * f;
      if (FilaDelSujeto(fila[g.codigo], sujeto) && ConDatos(fila, g)) anotar(g.paginaOrdinaria);
    }
  }
  // The other income of page 4, typed per declarant and spouse.
  for (std::size_t l = 0; l < kLineasOtrosRendimientos; ++l) {
    const bool declarante = DobleMiembro(base + EnArea(kOtrosDeclarante, l)) != 0.0;
    const bool conyuge = DobleMiembro(base + EnArea(kOtrosConyuge, l)) != 0.0;
    // A declarant amount counts for every subject below kSujetoHijo1 except the spouse. A spouse
    // amount counts for every such subject except the declarant. Either one notes page 4.
    if ((declarante && sujeto != marco::kSujetoConyuge && sujeto < marco::kSujetoHijo1) ||
        (conyuge && sujeto != marco::kSujetoDeclarante && sujeto < marco::kSujetoHijo1)) {
      anotar(kPaginaDirectaSimplificada);
    }
  }
  // The entities of page 11.
  if (sujeto == marco::kSujetoUnidadFamiliar) {
    // The family unit sees the whole entity span, so any non-blank byte in it, for any person,
    // notes page 11.
    for (std::size_t i = 0; i < kAnchoEntidades; ++i) {
      if (!VacioMiembro(base[kEntidades + i])) anotar(kPaginaDeducciones);
    }
  } else {
    // Other subjects look only at their own slot of each mark and tax-number array.
    for (std::size_t e = 0; e < kEntidadPersona.size(); ++e) {
      for (std::size_t i = 0; i < kAnchoEntidadPersona[e]; ++i) {
        if (!VacioMiembro(base[kEntidadPersona[e] + kAnchoEntidadPersona[e] * k + i])) anotar(kPaginaDeducciones);
      }
    }
  }
  // Any positive M4 amount from the caller notes page 12.
  if (importeM4 > 0.0) anotar(kPaginaDeduccionesM4);
  return pagina;
}

// 2 when anything places the subject on an ordinary-only page, otherwise 1.
int ModeloNecesarioDatos(const DatosRenta& datos, int sujeto, double importeM4) {
  return PaginaSoloOrdinaria(datos, sujeto, importeM4) != 0 ? 2 : 1;
}

// True when the subject has data in rows coded exactly to itself; family-unit rows do not count
// here, unlike in FilaDelSujeto. Subjects below kSujetoDeclarante and invalid ones give false.
bool TieneEntradasPropias(const DatosRenta& datos, int sujeto) {
  if (sujeto < marco::kSujetoDeclarante || !SujetoValido(sujeto)) return false;
  const auto codigo = static_cast<unsigned char>(sujeto);
  if (AlgunaFila(datos, [codigo](const SGrupoMiembro& g, const unsigned char* fila) { return fila[g.codigo] == codigo; })) {
    return true;
  }
  // Only the spouse also owns D3 amounts outside the coded tables.
  if (sujeto != marco::kSujetoConyuge) return false;
  const unsigned char* base = Octetos(datos);
  for (std::size_t l = 0; l < kLineasOtrosRendimientos; ++l) {
    if (DobleMiembro(base + EnArea(kOtrosConyuge, l)) != 0.0) return true;
  }
  return false;
}

// For subjects from the spouse on, every row coded to the subject is recoded as a declarant row,
// whether or not it holds data. Lower and invalid subjects leave the record untouched.
void PasarEntradasAlDeclarante(DatosRenta& datos, int sujeto) {
  if (sujeto < marco::kSujetoConyuge || !SujetoValido(sujeto)) return;
  unsigned char* base = Octetos(datos);
  const auto codigo = static_cast<unsigned char>(sujeto);
  for (const SGrupoMiembro& g : kGrupos) {
    for (std::size_t f = 0; f < g.filas; ++f) {
      unsigned char* fila = base + g.desp + g.paso * f;
      if (fila[g.codigo] == codigo) fila[g.codigo] = static_cast<unsigned char>(marco::kSujetoDeclarante);
    }
  }
  // For the spouse, each D3 line's spouse amount is added into the declarant's and then zeroed, so
  // the line total stays the same: 300 and 200 become 500 and 0.
  if (sujeto != marco::kSujetoConyuge) return;
  for (std::size_t l = 0; l < kLineasOtrosRendimientos; ++l) {
    unsigned char* declarante = base + EnArea(kOtrosDeclarante, l);
    unsigned char* conyuge = base + EnArea(kOtrosConyuge, l);
    const double suma = DobleMiembro(declarante) + DobleMiembro(conyuge);
    const double cero = 0.0;
    std::memcpy(declarante, &suma, sizeof suma);
    std::memcpy(conyuge, &cero, sizeof cero);
  }
}

}  // namespace renta
