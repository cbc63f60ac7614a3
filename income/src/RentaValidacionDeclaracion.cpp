// The whole-declaration check after the identification, the children, the work income and the family lists: the
// family unit's region against its members (step 6), then the rules of the rest of the declaration by area, in
// the order their findings are written (step 7). docs/VALIDACION.md gives each rule's condition and where it
// comes from. The places read are the pages' own bindings; a finding names the page (its place in the page list of
// the declaration's form) and the box that show the field it speaks of, which tests check against the pages.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/CuentaBancaria.h"
#include "framework/DocumentoServicios.h"
#include "framework/DocumentosIdentidad.h"
#include "framework/SelectorTitular.h"
#include "framework/Utilidades.h"
#include "income/FilasSecciones.h"
#include "income/ModeloFilas.h"
#include "income/RentaReglas.h"
#include "income/RentaValidacion.h"
#include "ValidacionCampos.h"
#include "ximardol.h"
#include "ximardol/bloques/RegApartadoD4.h"
#include "ximardol/bloques/RegApartadoD5.h"
#include "ximardol/bloques/RegApartadoE2.h"
#include "ximardol/bloques/RegApartadoF2.h"
#include "ximardol/bloques/RegApartadoF3.h"
#include "ximardol/bloques/RegApartadoF4.h"
#include "ximardol/bloques/RegApartadoJ.h"
#include "ximardol/bloques/RegApartadoM4.h"
#include "ximardol/bloques/RegBaseImponible.h"
#include "ximardol/bloques/RegDatosFamilia.h"
#include "ximardol/bloques/RegIdentificacion.h"
#include "ximardol/bloques/RegRendTrabajo.h"
#include "ximardol/bloques/RegResultados.h"

namespace renta {

namespace {

using namespace validacion;

// ---- pages of the D-100 list ----
constexpr int kPaginaIdentificacion = 1;
constexpr int kPaginaActividades1 = 3;
constexpr int kPaginaActividades2 = 4;
constexpr int kPaginaModulosRentaValidacionDeclaracion = 5;
constexpr int kPaginaAgrariasRentaValidacionDeclaracion = 6;
constexpr int kPaginaImputacionesRentaValidacionDeclaracion = 7;
constexpr int kPaginaGanancias1 = 8;
constexpr int kPaginaGanancias2 = 9;
constexpr int kPaginaReducciones = 10;
constexpr int kPaginaResultados = 16;
constexpr int kPaginaIngresoDevolucion = 17;

constexpr int kAviso = 0;
constexpr int kError = 1;

// The blocks' fields, named in their headers.
namespace dfam = ximardol::DatosFamilia;
namespace ident = ximardol::Identificacion;
namespace rtrab = ximardol::RendTrabajo;
namespace bi = ximardol::BaseImponible;
namespace plj = ximardol::ApartadoJ;
namespace f4 = ximardol::ApartadoF4;
namespace res = ximardol::Resultados;
namespace d4 = ximardol::ApartadoD4;
namespace d5 = ximardol::ApartadoD5;
namespace e2 = ximardol::ApartadoE2;

// ---- RegBaseImponible, five-slot arrays ----
constexpr std::size_t kBaseReducciones[] = {Desp(bi::PrimeraReduccion),
                                            Desp(bi::SegundaReduccion),
                                            Desp(bi::PlanesPensionesPrimeraClase),
                                            Desp(bi::PlanesPensionesSegundaClase),
                                            Desp(bi::PlanesPensionesTerceraClase),
                                            Desp(bi::TerceraReduccion)};
constexpr std::size_t kBaseGeneralLiquidable = Desp(ximardol::BaseImponible::BaseGeneralTrasMinimo);
// The deduction of the special base as applied (box 311).
constexpr std::size_t kBaseDeduccionEspecial = Desp(ximardol::BaseImponible::DeduccionBaseEspecial);
constexpr std::size_t kBaseEspecialLiquidable = Desp(ximardol::BaseImponible::BaseEspecialLiquidable);

// ---- RegApartadoJ: pension plans ----
// The caps of the second kind per person, as section J of the calculation applies them.
constexpr double kTopePlanesGrupo1 = 2200000.0;
constexpr double kTopePlanesGrupo2 = 1100000.0;

// ---- RegResultados, five-slot arrays and per-person bytes ----
constexpr std::size_t kResCuotaLiquida1 = Desp(ximardol::Resultados::CuotaLiquida1);
constexpr std::size_t kResCuotaLiquida2 = Desp(ximardol::Resultados::CuotaLiquida2);
constexpr std::size_t kResDeducciones = Desp(ximardol::Resultados::SumaDeducciones);
constexpr std::size_t kResAdmitidosM4Bloque2 = Desp(ximardol::Resultados::AdmitidosM4Bloque2);
constexpr std::size_t kResResultadoCuota = Desp(ximardol::Resultados::ResultadoCuota);
constexpr std::size_t kResRestaDiferencia = Desp(ximardol::Resultados::RestaDiferenciaFinal);
constexpr std::size_t kResMarcaA1 = Desp(res::MarcaIngresoUnaVez), kResMarcaA2 = Desp(res::MarcaIngresoDosPlazos);
constexpr std::size_t kResMarcaB2 = Desp(res::MarcaPrimerImporteDomiciliado);
constexpr std::size_t kResMarcaC2 = Desp(res::MarcaSegundoPlazoDomiciliado);
constexpr std::size_t kResMarcaD1 = Desp(res::MarcaDevolucionSinCuenta), kResMarcaD2 = Desp(res::MarcaDevolucionCuenta);
// The three bank accounts: bank (4), branch (4), check digits (2) and number (10), each per person.
struct SCuenta {
  std::size_t banco, sucursal, control, numero;
};
constexpr SCuenta kCuentaIngreso{Desp(res::BancoCuentaIngreso), Desp(res::SucursalCuentaIngreso),
                                 Desp(res::ControlCuentaIngreso), Desp(res::NumeroCuentaIngreso)};
constexpr SCuenta kCuentaSegundoPlazo{Desp(res::BancoCuentaSegundoPlazo), Desp(res::SucursalCuentaSegundoPlazo),
                                      Desp(res::ControlCuentaSegundoPlazo), Desp(res::NumeroCuentaSegundoPlazo)};
constexpr SCuenta kCuentaDevolucion{Desp(res::BancoCuentaDevolucion), Desp(res::SucursalCuentaDevolucion),
                                    Desp(res::ControlCuentaDevolucion), Desp(res::NumeroCuentaDevolucion)};
// Payments on account of page 16 and the box (from 0) that shows each.
struct SPagoCuenta {
  std::size_t desp;
  int casilla;
};
constexpr SPagoCuenta kPagosCuenta[] = {{Desp(res::ImportesTrabajo), 31},
                                        {Desp(res::ImportesCapitalMobiliario), 32},
                                        {Desp(res::ImportesEntradas), 33},
                                        {Desp(res::PagosA), 34},
                                        {Desp(res::PagosB), 35},
                                        {Desp(res::RetencionesF1), 36},
                                        {Desp(res::LimitesApartadoE2), 37},
                                        {Desp(res::PagosApartadoE4), 39},
                                        {Desp(res::PagosC), 40}};
// The lists of entries of page 16 (holder byte, then amounts) and the box that shows each list.
struct SListaEntradas {
  std::size_t desp;
  std::size_t ancho;
  std::size_t entradas;
  std::size_t primerImporte;  // the entry's first amount; the others follow it
  std::size_t importes;
  int casilla;
};
constexpr SListaEntradas kListasEntradas[] = {
    {Desp(res::CodigoPagosVarios), res::CodigoPagosVarios.paso, res::CodigoPagosVarios.cuantos,
     Desp(res::PagosVariosImporte1), 2, 33},
    {Desp(res::CodigoPagosA), res::CodigoPagosA.paso, res::CodigoPagosA.cuantos, Desp(res::ImportePagosA), 1, 34},
    {Desp(res::CodigoPagosB), res::CodigoPagosB.paso, res::CodigoPagosB.cuantos, Desp(res::ImportePagosB), 1, 35},
    {Desp(res::CodigoPagosC), res::CodigoPagosC.paso, res::CodigoPagosC.cuantos, Desp(res::ImportePagosC), 1, 40}};

// ---- section D, pages 3 and 4: six groups of two rows (FilasSecciones.h) ----
// Boxes (from 0) of each group's holder and key; the pair of amounts of groups 4 to 6 and the tax number.
constexpr int kCasillaTitularGrupoD[6] = {5, 29, 54, 80, 87, 93};
constexpr int kCasillaClaveGrupoD[3] = {6, 30, 55};
constexpr int kCasillaNifGrupoD[6] = {0, 0, 0, 78, 84, 91};
// The places of a row of section D (FilasSecciones.h): the tax number, rate and two amounts of groups 4 to 6.
constexpr const std::size_t (&kNifGrupoD)[6] = kTextoFilaD;
constexpr std::size_t kPorcentajeFilaD = kTipoFilaD, kRendimientoFilaD = kImportePrevioFilaD,
                      kComputadoFilaD = kImporteFilaD;
constexpr int kCasillaPorcentajeGrupoD[6] = {0, 0, 0, 81, 88, 94};  // rendimiento and computado follow

// ---- the rows of two amounts of pages 8 and 9: holder, amounts at 8 and 16 ----
struct SGrupoDosImportes {
  int pagina;
  int casilla;
  int bloque;  // 2: RegApartadoF2, 3: RegApartadoF3
  std::size_t desp;
  std::size_t ancho;
  std::size_t filas;
};
template <typename Bloque>
constexpr SGrupoDosImportes GrupoDosImportes(int pagina, int casilla, int bloque, ximardol::Filas<Bloque> filas) {
  return {pagina, casilla, bloque, Desp(filas), filas.paso, filas.cuantas};
}
constexpr SGrupoDosImportes kGruposDosImportes[] = {
    GrupoDosImportes(kPaginaGanancias1, 50, 2, ximardol::ApartadoF2::FilasInstancia2),
    GrupoDosImportes(kPaginaGanancias1, 50, 2, ximardol::ApartadoF2::FilasInstancia2Segunda),
    GrupoDosImportes(kPaginaGanancias2, 4, 2, ximardol::ApartadoF2::FilasInstancia3),
    GrupoDosImportes(kPaginaGanancias2, 80, 3, ximardol::ApartadoF3::FilasGanancias),
    GrupoDosImportes(kPaginaGanancias2, 90, 3, ximardol::ApartadoF3::FilasPerdidas)};

// ---- absolute places in DatosRenta ----
constexpr std::uint32_t kAbsD1 = offsetof(DatosRenta, ApartadoD1);
constexpr std::uint32_t kAbsD2 = offsetof(DatosRenta, ApartadoD2);
constexpr std::uint32_t kAbsD4 = offsetof(DatosRenta, ApartadoD4);
constexpr std::uint32_t kAbsF2 = offsetof(DatosRenta, ApartadoF2);
constexpr std::uint32_t kAbsF3 = offsetof(DatosRenta, ApartadoF3);
constexpr std::uint32_t kAbsBI = offsetof(DatosRenta, BaseImponible);
constexpr std::uint32_t kAbsRS = offsetof(DatosRenta, Resultados);

// ---- boxes (from 0) the findings lead to ----
// Page 1 of both forms: the disability degree of the person shown and that of the spouse (RegIdentificacion +1168
// and +1904, per person), and on the ordinary form the split-payment mark (+2484, per person).
constexpr int kCasillaGradoPropio = 22;
constexpr int kCasillaGradoConyuge = 37;
constexpr int kCasillaFraccionamiento = 134;
// Page 10 of D-100 and its twins on D-101 (page 3 for the group of earlier balances and the general part of the
// base, page 4 for the pension plans).
constexpr int kCasillaSumaPartesGenerales = 7;           // RegBaseImponible +1080 (D-100 page 10)
constexpr int kCasillaSumaPartesGeneralesSimplificada = 46;  // the same on D-101 page 3
constexpr int kCasillaTitularSaldos = 2;                 // RegApartadoF4 +240, the row's holder (D-100 page 10)
constexpr int kCasillaTitularSaldosSimplificada = 42;    // the same on D-101 page 3
constexpr int kCasillaDeduccionEspecial = 14;            // RegBaseImponible +1584 (D-100 page 10, box 311)
constexpr int kCasillaExcesoPlanes = 34;                 // RegApartadoJ +96 per person (D-100 page 10)
constexpr int kCasillaExcesoPlanesSimplificada = 16;     // the same on D-101 page 4
// The pension-plan rows: the first box of shown row j and the amount boxes after it.
constexpr int kPrimeraCasillaPlanes1 = 27;  // D-100: holder, +8, +40
constexpr int kPrimeraCasillaPlanes1Simplificada = 9;  // D-101: holder, +16, +24
constexpr int kPrimeraCasillaPlanes2 = 35;  // D-100: holder, tax number, +56, +64
constexpr int kPrimeraCasillaPlanes2Simplificada = 17;  // D-101: holder, +32, +40, +48
// Page 17 (payment), the same page on both forms.
constexpr int kCasillaPagoUnaVez = 21;       // RegResultados +6688
constexpr int kCasillaDosPlazos = 22;        // +6693
constexpr int kCasillaCuentaIngreso = 26;    // +6708, the bank of account 1
constexpr int kCasillaSegundoDomiciliado = 31;  // +6853
constexpr int kCasillaCuentaSegundoPlazo = 33;  // +6858
constexpr int kCasillaDevolucionSinCuenta = 37;  // +7000
constexpr int kCasillaCuentaDevolucion = 40;  // +7010
// Page 16 of D-100 / 7 of D-101.
constexpr int kCasillaRestaDiferencia = 43;  // RegResultados +6424
constexpr int kCasillaAdmitidosM4Bloque2 = 3;  // +80
// Page 5 (activities under modules, two shown): the first module's quantity and the holder of shown row j.
constexpr int kCasillaModuloPersonal[2] = {8, 51};
constexpr int kCasillaTitularModulos[2] = {6, 49};
// The quantity of module slot 0 of a module record, from the record's start.
constexpr std::size_t kModulosCantidad = d4::Modulo::Inicio + d4::Modulo::Unidades;
// Page 6 (agricultural activities, two shown): the holder of shown row j.
constexpr int kCasillaTitularAgrarias[2] = {5, 65};
// Page 7, group A (the rows of RegApartadoE2, three shown): the kind (+9) and the option (+10) of row j.
constexpr int kCasillaClaseE2 = 9;
constexpr int kCasillaOpcionE2 = 10;
constexpr int kCasillasFilaE2 = 12;
// The rows of two amounts of pages 8 and 9: the box of the first amount of shown row j (the second follows).
struct SCasillasDosImportes {
  int primera;  // of row 0
  int paso;     // boxes per row
};
constexpr SCasillasDosImportes kCasillasDosImportes[] = {{90, 3}, {100, 3}, {4, 5}, {80, 3}, {90, 3}};
constexpr int kMostradasDosImportes = 3;
// The simplified form has no box for these: its page 3 shows the totals they add to.
constexpr int kCasillaGananciasGeneralSimplificada = 34;  // RegApartadoF4 +0
constexpr int kCasillaGananciasEspecialSimplificada = 38;  // RegApartadoF4 +120

// The warnings of the family unit whose member's own declaration would deduct more of the balances of earlier years
// than it holds: one code per member (declarant, spouse, first child, second child), so that the list names them.
constexpr const char* kCodigoSaldoDeclarante = "SALDO07";
constexpr const char* kCodigoSaldoConyuge = "SALDO08";
constexpr const char* kCodigoSaldoHijo1 = "SALDO09";
constexpr const char* kCodigoSaldoHijo2 = "SALDO10";
constexpr std::array<const char*, 4> kCodigosSaldoMiembro{kCodigoSaldoDeclarante, kCodigoSaldoConyuge,
                                                         kCodigoSaldoHijo1, kCodigoSaldoHijo2};

// Where a finding leads on one form and what that box shows.
struct SLugar {
  int vista = 0;
  int numcontr = 0;
  SDatoHallazgo dato;
};

SDatoHallazgo Lugar(std::uint32_t desp, std::uint32_t tamano) { return {desp, tamano, false, false}; }
SDatoHallazgo ListaDetras(std::uint32_t desp) { return {desp, 1, true, false}; }
SLugar Sustituto(int vista, int numcontr, SDatoHallazgo dato) {
  dato.sustituto = true;
  return {vista, numcontr, dato};
}

class CReglasDeclaracion {
 public:
  CReglasDeclaracion(const DatosRenta& datos, const SContextoValidacion& contexto,
                     std::vector<marco::SHallazgo>& hallazgos, std::vector<SDatoHallazgo>* datosHallazgos)
      : m_d(datos),
        m_ctx(contexto),
        m_p(contexto.sujeto),
        m_presentes(DerivarSujetos(datos.DatosFamilia).presentes),
        m_hallazgos(hallazgos),
        m_datosHallazgos(datosHallazgos) {}

  void Ejecutar() {
    RegionUnidadFamiliar();
    ClaveMinusvalidoTrabajo();
    CuotasResultados();
    for (int pagina : {kPaginaActividades1, kPaginaActividades2}) FilasActividad(pagina);
    AtribucionesPagina4();
    PagosCuentaPagina16();
    Reducciones();
    OpcionesImputacion();
    PlanesPensiones();
    Devolucion();
    Domiciliaciones();
    PersonalModulos();
    for (int pagina : {kPaginaActividades1, kPaginaActividades2}) ClavesYParejas(pagina);
    FormaIngresoDevolucion();
    if (m_ctx.presentacionInternet) Internet();
    FilasDosImportes();
  }

 private:
  // ---- helpers ----
  bool Simplificada() const { return m_ctx.tipoDec == 1; }
  // One finding: its place on the ordinary form and on the simplified one.
  void Anadir(const char* codigo, int severidad, const SLugar& ordinaria, const SLugar& simplificada) {
    const SLugar& l = Simplificada() ? simplificada : ordinaria;
    m_hallazgos.push_back({codigo, l.vista, l.numcontr, severidad});
    if (m_datosHallazgos != nullptr) m_datosHallazgos->push_back(l.dato);
  }
  // A finding whose place is the same on both forms.
  void Anadir(const char* codigo, int severidad, const SLugar& lugar) { Anadir(codigo, severidad, lugar, lugar); }
  // The page of the ordinary form's results (16) or payment (17) in the form's own list.
  int PaginaResultados() const { return Simplificada() ? kPaginaSimplificadaResultados : kPaginaResultados; }
  int PaginaIngreso() const { return Simplificada() ? kPaginaSimplificadaIngreso : kPaginaIngresoDevolucion; }
  // The value of the person shown in a five-element array (of doubles, or of `ancho` bytes each).
  SDatoHallazgo Importe(std::uint32_t base) const { return Lugar(static_cast<std::uint32_t>(Plaza(base, m_p)), 8); }
  SDatoHallazgo DePersona(std::uint32_t base, std::uint32_t ancho) const {
    return Lugar(static_cast<std::uint32_t>(Plaza(base, m_p, ancho)), ancho);
  }
  // The simplified form's stand-in for the activity sections and the imputations it lacks: the sum of the general
  // parts of the base (page 3), where their income ends.
  SLugar SustitutoBase() const {
    return Sustituto(kPaginaSimplificadaGanancias, kCasillaSumaPartesGeneralesSimplificada,
                     Importe(EnArea(ximardol::BaseImponible::SumaPartesGenerales)));
  }
  const unsigned char* Bloque(int n) const {
    switch (n) {
      case 2: return m_d.ApartadoF2.octetos;
      case 3: return m_d.ApartadoF3.octetos;
      default: return nullptr;
    }
  }
  std::uint32_t AbsBloque(int n) const { return n == 2 ? kAbsF2 : kAbsF3; }
  bool EsUnidad() const { return m_p == marco::kSujetoUnidadFamiliar; }
  // A row of holder `titular` is the shown person's: the family unit sees every row.
  bool DelSujeto(int titular) const { return EsUnidad() || titular == m_p; }
  bool Miembro(int codigo) const {
    return codigo >= marco::kSujetoDeclarante && codigo <= marco::kSujetoHijo2 &&
           m_presentes[static_cast<std::size_t>(codigo - 1)] == 1;
  }
  // A holder the family unit's holder lists offer (the boxes of the pages and the grids of page 16's lists, both of
  // every member): with a spouse the common holder too. What a list offers is never called wrong here.
  bool TitularDeLista(int codigo) const {
    return marco::TitularOfrecido(codigo, marco::kModoTitularTodos, Presente(marco::kSujetoConyuge),
                                  Presente(marco::kSujetoHijo1), Presente(marco::kSujetoHijo2));
  }
  bool Presente(int sujeto) const { return m_presentes[static_cast<std::size_t>(sujeto - 1)] == 1; }
  bool HayConyugeOHijo() const {
    return m_presentes[marco::kSujetoConyuge - 1] == 1 || m_presentes[marco::kSujetoHijo1 - 1] == 1;
  }
  // The place among the rows a page shows for the person shown of stored row `fila` of a table of rows of `ancho`
  // bytes whose holder byte is at `despTitular`, as the row tables filter them (ModeloFilas.h): the stored place
  // for the family unit and for a declarant with neither spouse nor children; otherwise its place among the
  // person's rows and, for the declarant and the spouse, the family unit's rows.
  int Mostrada(const unsigned char* tabla, std::size_t ancho, int fila, std::size_t despTitular = 0) const {
    if (VeTodasLasFilas(m_p, HayConyugeOHijo())) return fila;
    int j = 0;
    for (int s = 0; s < fila; ++s) {
      if (ParteDeFila(tabla[ancho * static_cast<std::size_t>(s) + despTitular], m_p, HayConyugeOHijo()) > 0) ++j;
    }
    return j;
  }
  // The person's element of a five-slot array of doubles.
  double Plazas(const unsigned char* bloque, std::size_t base) const { return Doble(bloque, Plaza(base, m_p)); }
  unsigned char Marca(const unsigned char* bloque, std::size_t base) const { return bloque[Plaza(base, m_p, 1)]; }
  bool CuentaIncorrecta(const SCuenta& c) const {
    const unsigned char* r = m_d.Resultados.octetos;
    std::string cuenta;
    cuenta += Campo(r, Plaza(c.banco, m_p, 4), 4);
    cuenta += Campo(r, Plaza(c.sucursal, m_p, 4), 4);
    cuenta += Campo(r, Plaza(c.control, m_p, 2), 2);
    cuenta += Campo(r, Plaza(c.numero, m_p, 10), 10);
    return marco::DigitosCuenta(cuenta) != marco::kCuentaCorrecta;
  }
  double Resultado() const { return Plazas(m_d.Resultados.octetos, Desp(ximardol::Resultados::ResultadoTrasPagos)); }
  bool ConMarcaDiferencia() const {
    const unsigned char* id = m_d.Identificacion.octetos;
    return id[Plaza(Desp(ident::MarcaDiferenciaA), m_p, 1)] == 1 ||
           id[Plaza(Desp(ident::MarcaDiferenciaB), m_p, 1)] == 1;
  }
  // A place on the payment page, the same on both forms.
  SLugar Pago(int casilla, SDatoHallazgo dato) const { return {PaginaIngreso(), casilla, dato}; }
  // A place on the results page, the same boxes on both forms.
  SLugar Resultados(int casilla, SDatoHallazgo dato) const { return {PaginaResultados(), casilla, dato}; }

  // ---- step 6: the region of a family unit whose members live in different regions ----
  // The region codes are kept by the personal and family data, not by a page: the finding leads to no box.
  void RegionUnidadFamiliar() {
    if (!EsUnidad()) return;
    const unsigned char* fam = m_d.DatosFamilia.octetos;
    const unsigned char* base = m_d.BaseImponible.octetos;
    auto comunidad = [&](std::size_t plaza) { return Campo(fam, Desp(dfam::CodigoComunidad, plaza), 2); };
    if (marco::EsCadenaEnBlanco(comunidad(0))) return;
    bool distintas = false;
    int mayor = -1;
    double baseMayor = 0;
    for (int codigo = marco::kSujetoDeclarante; codigo <= marco::kSujetoHijo2; ++codigo) {
      const auto plaza = static_cast<std::size_t>(codigo - 1);
      if (!Miembro(codigo) || marco::EsCadenaEnBlanco(comunidad(plaza))) continue;
      if (comunidad(plaza) != comunidad(1)) distintas = true;
      const double liquidable = Doble(base, kBaseGeneralLiquidable + 8 * plaza) +
                                Doble(base, kBaseEspecialLiquidable + 8 * plaza);
      if (mayor < 0 || liquidable > baseMayor) {
        mayor = codigo;
        baseMayor = liquidable;
      }
    }
    if (!distintas || mayor < 0) return;
    if (comunidad(static_cast<std::size_t>(mayor - 1)) != comunidad(0)) Anadir("100R154", kError, SLugar{});
  }

  // ---- step 7 ----

  // The key of the disabled worker of each work-income row against the holder's degree of disability. The finding
  // leads to the degree page 1 shows: the person's own, or the spouse's when the row is the spouse's and the page
  // is not the spouse's own (the identification page of both forms has the same boxes).
  void ClaveMinusvalidoTrabajo() {
    const unsigned char* trabajo = m_d.RendTrabajo.octetos;
    for (std::size_t f = 0; f < rtrab::Pagadores.cuantas; ++f) {
      const int titular = trabajo[Desp(rtrab::CodigoMiembro, f)];
      if (titular < marco::kSujetoDeclarante || titular > marco::kSujetoHijo2 || !DelSujeto(titular)) continue;
      const int clave = ClaveTrabajadorMinusvalido(trabajo[Desp(rtrab::GradoMinusvalia, f)]);
      if (clave == 0) continue;
      const double grado =
          Doble(m_d.DatosFamilia.octetos,
                Desp(dfam::GradoMinusvalia, static_cast<std::size_t>(titular - marco::kSujetoDeclarante)));
      if (clave != ClaveEsperadaMinusvalia(grado)) {
        const bool conyuge = titular == marco::kSujetoConyuge && m_p != marco::kSujetoConyuge;
        Anadir("100V136", kAviso,
               {kPaginaIdentificacion, conyuge ? kCasillaGradoConyuge : kCasillaGradoPropio,
                Importe(conyuge ? EnArea(ident::GradoMinusvaliaConyuge) : EnArea(ident::GradoMinusvalia))});
      }
    }
  }

  // The quotas of the results page of the person shown.
  void CuotasResultados() {
    const unsigned char* r = m_d.Resultados.octetos;
    if (Plazas(r, kResCuotaLiquida1) < 0) Anadir("100V157", kAviso, Resultados(12, Importe(kAbsRS + kResCuotaLiquida1)));
    if (Plazas(r, kResCuotaLiquida2) < 0) Anadir("100V158", kAviso, Resultados(13, Importe(kAbsRS + kResCuotaLiquida2)));
    if (Plazas(r, kResResultadoCuota) < 0) {
      Anadir("100V159", kAviso, Resultados(23, Importe(kAbsRS + kResResultadoCuota)));
    }
  }

  const unsigned char* BloqueActividad(int pagina) const {
    return pagina == kPaginaActividades1 ? m_d.ApartadoD1.octetos : m_d.ApartadoD2.octetos;
  }
  std::uint32_t AbsFilaD(int pagina, int grupo, int fila) const {
    const auto g = static_cast<std::size_t>(grupo);
    return static_cast<std::uint32_t>((pagina == kPaginaActividades1 ? kAbsD1 : kAbsD2) + kDespGruposD[g] +
                                      kAnchoGruposD[g] * static_cast<std::size_t>(fila));
  }
  static const unsigned char* FilaD(const unsigned char* bloque, int grupo, int fila) {
    const auto g = static_cast<std::size_t>(grupo);
    return bloque + kDespGruposD[g] + kAnchoGruposD[g] * static_cast<std::size_t>(fila);
  }
  // What keys an activity row from byte 1: the heading of the activity (five characters, "659.4"; three in group
  // 3, the professional and artistic headings, "731"), or in group 2 the option (1 or 2).
  static std::uint32_t AnchoClaveGrupoD(int grupo) { return grupo == 1 ? 1 : grupo == 2 ? 3 : 5; }
  static bool SinClave(const unsigned char* fila, int grupo) {
    if (grupo == 1) return fila[kClaveFilaD] == 0;
    // A heading erased in its box is left blank or empty.
    return marco::EsCadenaEnBlanco(
        std::string_view(reinterpret_cast<const char*>(fila + kClaveFilaD), AnchoClaveGrupoD(grupo)));
  }
  static bool FilaActividadConDatos(const unsigned char* fila) {
    if (fila[kClaveFilaD] != 0) return true;
    for (std::size_t desp = kPrimerImporteFilaD; desp <= kUltimoImporteFilaD; desp += sizeof(double)) {
      if (Doble(fila, desp) != 0) return true;
    }
    return false;
  }
  // A field of a row of section D on its page (the group shows one row: its boxes are the group's), and on the
  // simplified form, which has no section D, the stand-in.
  void AnadirFilaD(const char* codigo, int severidad, int pagina, int grupo, int fila, int casilla,
                   std::size_t desp, std::uint32_t tamano) {
    Anadir(codigo, severidad,
           {pagina, casilla, Lugar(AbsFilaD(pagina, grupo, fila) + static_cast<std::uint32_t>(desp), tamano)},
           SustitutoBase());
  }

  // The activity rows (groups 1 to 3) of pages 3 and 4: a holder that is not a member, a row without holder.
  void FilasActividad(int pagina) {
    if (!EsUnidad()) return;
    const unsigned char* bloque = BloqueActividad(pagina);
    for (int g = 0; g < 3; ++g) {
      for (int f = 0; f < kFilasGrupoD; ++f) {
        const int titular = FilaD(bloque, g, f)[kTitularFilaD];
        if (titular != 0 && !TitularDeLista(titular)) {
          AnadirFilaD("100R167", kAviso, pagina, g, f, kCasillaTitularGrupoD[g], kTitularFilaD, 1);
        }
      }
    }
    for (int g = 0; g < 3; ++g) {
      for (int f = 0; f < kFilasGrupoD; ++f) {
        const unsigned char* fila = FilaD(bloque, g, f);
        if (fila[kTitularFilaD] == 0 && FilaActividadConDatos(fila)) {
          AnadirFilaD("WIN045", kAviso, pagina, g, f, kCasillaTitularGrupoD[g], kTitularFilaD, 1);
        }
      }
    }
  }

  // The rows of income attributed by entities (groups 4 to 6 of page 4).
  void AtribucionesPagina4() {
    const unsigned char* bloque = m_d.ApartadoD2.octetos;
    const int v = kPaginaActividades2;
    struct SFila {
      int grupo;
      int fila;
      int titular;
      std::string_view nif;
      double porcentaje, rendimiento, computado;
    };
    std::vector<SFila> filas;
    for (int g = 3; g < 6; ++g) {
      for (int f = 0; f < kFilasGrupoD; ++f) {
        const unsigned char* p = FilaD(bloque, g, f);
        if (!DelSujeto(p[kTitularFilaD])) continue;
        filas.push_back({g, f, p[kTitularFilaD], Campo(p, kNifGrupoD[g], kAnchoNif), Doble(p, kPorcentajeFilaD),
                         Doble(p, kRendimientoFilaD), Doble(p, kComputadoFilaD)});
      }
    }
    auto conImportes = [](const SFila& f) { return f.porcentaje != 0 || f.rendimiento != 0 || f.computado != 0; };
    auto nifVacio = [](const SFila& f) { return marco::EsCadenaEnBlanco(f.nif); };
    auto anadir = [&](const char* codigo, int severidad, const SFila& f, int casilla, std::size_t desp,
                      std::uint32_t tamano) {
      AnadirFilaD(codigo, severidad, v, f.grupo, f.fila, casilla, desp, tamano);
    };
    const auto g = [](const SFila& f) { return static_cast<std::size_t>(f.grupo); };
    for (const SFila& f : filas) {
      if (f.titular == 0 && conImportes(f)) anadir("100I005", kAviso, f, kCasillaTitularGrupoD[g(f)], 0, 1);
    }
    for (const SFila& f : filas) {
      if (f.titular != 0 && !TitularDeLista(f.titular)) {
        anadir("100I006", kAviso, f, kCasillaTitularGrupoD[g(f)], 0, 1);
      }
    }
    for (std::size_t i = 0; i < filas.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        const SFila& a = filas[i];
        const SFila& b = filas[j];
        if (a.grupo == b.grupo && a.titular != 0 && a.titular == b.titular && !nifVacio(a) &&
            plataforma::RecortaDerecha(a.nif) == plataforma::RecortaDerecha(b.nif)) {
          // The first of the two rows: the one the group shows first.
          anadir("100I007", kAviso, b, kCasillaNifGrupoD[g(b)], kNifGrupoD[g(b)], kAnchoNif);
        }
      }
    }
    for (const SFila& f : filas) {
      if (f.porcentaje < 0) anadir("100I008", kAviso, f, kCasillaPorcentajeGrupoD[g(f)], kPorcentajeFilaD, 8);
    }
    for (const SFila& f : filas) {
      if (f.porcentaje > 100) anadir("100I009", kAviso, f, kCasillaPorcentajeGrupoD[g(f)], kPorcentajeFilaD, 8);
    }
    for (const SFila& f : filas) {
      if (std::fabs(f.computado) > std::fabs(f.rendimiento)) {
        anadir("100I010", kAviso, f, kCasillaPorcentajeGrupoD[g(f)] + 2, kComputadoFilaD, 8);
      }
    }
    for (const SFila& f : filas) {
      if (!nifVacio(f) && marco::ClasificarNIF(f.nif) < 0) {
        anadir("100I011", kError, f, kCasillaNifGrupoD[g(f)], kNifGrupoD[g(f)], kAnchoNif);
      }
    }
    for (const SFila& f : filas) {
      if (f.titular != 0 && !nifVacio(f) && !conImportes(f)) {
        anadir("100V171", kAviso, f, kCasillaPorcentajeGrupoD[g(f)] + 1, kRendimientoFilaD, 8);
      }
    }
  }

  // The payments on account and their lists of entries on the results page: a list leads to the amount box
  // that opens it.
  void PagosCuentaPagina16() {
    const unsigned char* r = m_d.Resultados.octetos;
    struct SEntrada {
      int casilla;
      int titular;
      bool conImporte;
      std::size_t lista;
    };
    std::vector<SEntrada> entradas;
    for (std::size_t l = 0; l < std::size(kListasEntradas); ++l) {
      const SListaEntradas& lista = kListasEntradas[l];
      for (std::size_t e = 0; e < lista.entradas; ++e) {
        const unsigned char codigo = r[lista.desp + lista.ancho * e];  // the entry's holder
        if (!DelSujeto(codigo)) continue;
        bool conImporte = false;
        const std::size_t importe = lista.primerImporte + lista.ancho * e;
        for (std::size_t k = 0; k < lista.importes; ++k) conImporte = conImporte || Doble(r, importe + 8 * k) != 0;
        entradas.push_back({lista.casilla, codigo, conImporte, l});
      }
    }
    auto lista = [&](const SEntrada& e) {
      return Resultados(e.casilla, ListaDetras(kAbsRS + static_cast<std::uint32_t>(kListasEntradas[e.lista].desp)));
    };
    for (const SEntrada& e : entradas) {
      if (e.titular == 0 && e.conImporte) Anadir("100I005", kAviso, lista(e));
    }
    for (const SEntrada& e : entradas) {
      if (e.titular != 0 && !TitularDeLista(e.titular)) Anadir("100I006", kAviso, lista(e));
    }
    for (std::size_t i = 0; i < entradas.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        if (entradas[i].lista == entradas[j].lista && entradas[i].titular != 0 &&
            entradas[i].titular == entradas[j].titular) {
          Anadir("100I007", kAviso, lista(entradas[i]));
        }
      }
    }
    for (const SPagoCuenta& pago : kPagosCuenta) {
      if (Plazas(r, pago.desp) < 0) {
        Anadir("100I008", kAviso, Resultados(pago.casilla, Importe(kAbsRS + static_cast<std::uint32_t>(pago.desp))));
      }
    }
    // The family unit's admitted amount of the second block of section M4 against what the block's entries ask for
    // the unit: the calculation admits each group up to its limits, which come from the unit's own quota, so it is
    // never more than is asked (and neither the members' admitted amounts nor their sum is the unit's: each member's
    // limits come from their own quota, and a common entry's halves are rounded each). More than is asked does not
    // come from the entries.
    if (EsUnidad()) {
      const double admitido = Doble(r, kResAdmitidosM4Bloque2);
      const double pedido = Doble(m_d.ApartadoM4.octetos, Desp(ximardol::ApartadoM4::PedidoBloque2));
      if (admitido > pedido + 0.5) {
        Anadir("100I010", kAviso, Resultados(kCasillaAdmitidosM4Bloque2, Importe(kAbsRS + kResAdmitidosM4Bloque2)));
      }
    }
    for (const SEntrada& e : entradas) {
      if (e.titular != 0 && !e.conImporte) Anadir("100V171", kAviso, lista(e));
    }
  }

  // The reductions of the base: the general part they exceed, the excess of the pension plans, the holder of the
  // row of earlier balances.
  void Reducciones() {
    const unsigned char* base = m_d.BaseImponible.octetos;
    const int v = kPaginaReducciones;
    double reducciones = 0;
    for (std::size_t desp : kBaseReducciones) reducciones += Plazas(base, desp);
    const double partes = Plazas(base, Desp(ximardol::BaseImponible::SumaPartesGenerales));
    if (reducciones > 0 && reducciones > std::max(partes, 0.0)) {
      const SDatoHallazgo general = Importe(EnArea(ximardol::BaseImponible::SumaPartesGenerales));
      Anadir("100V168", kAviso, {v, kCasillaSumaPartesGenerales, general},
             {kPaginaSimplificadaGanancias, kCasillaSumaPartesGeneralesSimplificada, general});
    }

    const unsigned char* j = m_d.ApartadoJ.octetos;
    const bool declarante = EsUnidad() || m_p == marco::kSujetoDeclarante;
    const bool conyuge = EsUnidad() || m_p == marco::kSujetoConyuge;
    if ((declarante && Doble(j, Plaza(Desp(plj::ExcesoPrimeraClase), marco::kSujetoDeclarante)) > 0) ||
        (conyuge && Doble(j, Plaza(Desp(plj::ExcesoPrimeraClase), marco::kSujetoConyuge)) > 0)) {
      // The excess of the person shown (the family unit's is both persons'), RegApartadoJ +96 per person.
      const SDatoHallazgo exceso = Importe(EnArea(plj::ExcesoPrimeraClase));
      Anadir("100V169", kAviso, {v, kCasillaExcesoPlanes, exceso},
             {kPaginaSimplificadaReducciones, kCasillaExcesoPlanesSimplificada, exceso});
    }

    if (EsUnidad()) {
      const unsigned char* f4b = m_d.ApartadoF4.octetos;
      const unsigned char titularSaldos = f4b[Desp(f4::CodigoMiembroSaldos)];
      bool importes = false;
      for (std::size_t k = 0; k < f4::SaldosAnteriores.cuantos; ++k) {
        importes = importes || Doble(f4b, Desp(f4::SaldosAnteriores, k)) != 0;
      }
      // Both lead to the row's holder, the box to write or to correct.
      const SDatoHallazgo titular = Lugar(EnArea(f4::CodigoMiembroSaldos), 1);
      const SLugar ordinaria{v, kCasillaTitularSaldos, titular};
      const SLugar simplificada{kPaginaSimplificadaGanancias, kCasillaTitularSaldosSimplificada, titular};
      if (titularSaldos == 0 && importes) Anadir("100R180", kAviso, ordinaria, simplificada);
      if (titularSaldos != 0 && !TitularDeLista(titularSaldos)) Anadir("100R181", kAviso, ordinaria, simplificada);
    }
    DeduccionBaseEspecial();
  }

  // The deduction of the special base (box 311) compensates the negative balances of earlier years that are still
  // pending: the row of page 10 (boxes 300 to 303), one row for the whole declaration. The calculation keeps each
  // person's deduction within that person's special part (box 310) and never reads the balances, so:
  // - what the declaration deducts above the balances would lower the tax by losses nobody declared: an error. The
  //   family unit's deduction, and its members' deductions together, are compared with the row's balances, whoever
  //   is shown;
  // - a member's own declaration (each spouse's, each child's) holds of the row what its page 10 shows: the whole row
  //   when it is the member's, half of a common row for each spouse, nothing of another's (ParteDeFila), as losses
  //   declared jointly go to each spouse when they later file apart. Its deduction above that part is an error of
  //   that declaration, which would print 311 above the balances it prints; the family unit, whose own total holds,
  //   is warned of it, member by member;
  // - an amount typed in the box's entries that the calculation does not apply, whole or in part (the person has no
  //   special part, or less), stays stored while the box shows what is applied: a warning says so and why.
  void DeduccionBaseEspecial() {
    const unsigned char* f4b = m_d.ApartadoF4.octetos;
    double saldos = 0;
    for (std::size_t k = 0; k < f4::SaldosAnteriores.cuantos; ++k) saldos += Doble(f4b, Desp(f4::SaldosAnteriores, k));
    const unsigned char* base = m_d.BaseImponible.octetos;
    // What the entries ask for each person, shared as the calculation shares them (a common entry half and half to
    // the spouses, each half rounded: the two may come to one peseta more than the entry).
    std::array<double, kNumeroSujetos> pedida{};
    double redondeo = 0.5;
    for (std::size_t e = 0; e < bi::CodigoDeduccionBaseEspecial.cuantos; ++e) {
      const int titular = base[Desp(bi::CodigoDeduccionBaseEspecial, e)];
      const double importe = Doble(base, Desp(bi::ImporteDeduccionBaseEspecial, e));
      if (titular < marco::kSujetoUnidadFamiliar || titular > marco::kSujetoHijo2) continue;
      pedida[0] += importe;
      if (titular == marco::kSujetoUnidadFamiliar) {
        const double mitad = std::floor(importe * 0.5 + 0.5);
        pedida[marco::kSujetoDeclarante - 1] += mitad;
        pedida[marco::kSujetoConyuge - 1] += mitad;
        redondeo += 1.0;
      } else {
        pedida[static_cast<std::size_t>(titular - 1)] += importe;
      }
    }
    auto aplicada = [&](int sujeto) { return Doble(base, Plaza(kBaseDeduccionEspecial, sujeto)); };
    double miembros = 0;
    for (int sujeto = marco::kSujetoDeclarante; sujeto <= marco::kSujetoHijo2; ++sujeto) miembros += aplicada(sujeto);
    // The simplified form has no box for the deduction: its page 3 shows the balances, from their holder.
    const SDatoHallazgo deduccion = Importe(kAbsBI + kBaseDeduccionEspecial);
    const SLugar casilla311{kPaginaReducciones, kCasillaDeduccionEspecial, deduccion};
    const SLugar simplificada = Sustituto(kPaginaSimplificadaGanancias, kCasillaTitularSaldosSimplificada,
                                          Lugar(EnArea(f4::CodigoMiembroSaldos), 1));
    if (aplicada(marco::kSujetoUnidadFamiliar) > saldos + 0.5 || miembros > saldos + redondeo) {
      Anadir("SALDO01", kError, casilla311, simplificada);
    }
    // A common row of an odd amount gives each spouse half a peseta: one more than the half is no excess.
    const unsigned char titularSaldos = f4b[Desp(f4::CodigoMiembroSaldos)];
    const bool hayConyugeOHijo = HayConyugeOHijo();
    auto saldosDe = [&](int sujeto) { return saldos * ParteDeFila(titularSaldos, sujeto, hayConyugeOHijo); };
    if (!EsUnidad()) {
      // The simplified form of a member: the member's special part (page 3), which the deduction compensates; the
      // row's boxes there show the member's part of it, never the stored row.
      const SLugar especialMiembro = Sustituto(kPaginaSimplificadaGanancias, kCasillaGananciasEspecialSimplificada,
                                               Importe(EnArea(f4::GananciasGrupo2)));
      if (!VeTodasLasFilas(m_p, hayConyugeOHijo) && aplicada(m_p) > saldosDe(m_p) + 0.5) {
        Anadir("SALDO06", kError, casilla311, especialMiembro);
      }
    } else {
      for (int sujeto = marco::kSujetoDeclarante; sujeto <= marco::kSujetoHijo2; ++sujeto) {
        if (!Presente(sujeto) || aplicada(sujeto) <= saldosDe(sujeto) + 0.5) continue;
        const char* codigo = kCodigosSaldoMiembro[static_cast<std::size_t>(sujeto - marco::kSujetoDeclarante)];
        Anadir(codigo, kAviso, casilla311, simplificada);
      }
    }
    for (int sujeto = marco::kSujetoUnidadFamiliar; sujeto <= marco::kSujetoHijo2; ++sujeto) {
      if (!DelSujeto(sujeto) || pedida[static_cast<std::size_t>(sujeto - 1)] <= aplicada(sujeto) + 0.5) continue;
      Anadir(kHallazgoCompensacionSinAplicar, kAviso, casilla311, simplificada);
      break;
    }
  }

  // The entities of page 7: an option that names a person the declaration does not have (both spouses or the
  // spouse, without a spouse) gives the entity's base, or half of it, to nobody. Its box is where it is corrected.
  // An option that is none of the page's (1 to 3) is said as such: a row kept by the builds that held the entity's
  // person apart gave the base to the person it named, a child among them (the option reads 4 or 5 since), and a
  // row of an exchange file may hold any number.
  void OpcionesImputacion() {
    for (std::size_t f = 0; f < e2::Deducciones.cuantas; ++f) {
      const unsigned char* fila = m_d.ApartadoE2.octetos + Desp(e2::Deducciones, f);
      const int opcion = OpcionFilaE2(fila);
      if (OpcionE2ConPersona(opcion, m_presentes)) continue;
      const auto desp = static_cast<std::uint32_t>(EnArea(e2::CodigoMiembro, f));
      const SLugar lugar{kPaginaImputacionesRentaValidacionDeclaracion,
                         kCasillaOpcionE2 + kCasillasFilaE2 * static_cast<int>(f), Lugar(desp, 1)};
      if (opcion < 0 || opcion > kE2OpcionConyuge) {
        Anadir("OPCE005", kError, lugar, SustitutoBase());
      } else {
        Anadir(kMensajeOpcionE2SinPersona, kError, lugar, SustitutoBase());
      }
    }
  }

  // The pension-plan contributions of the declarant and the spouse against the caps of section J. The finding
  // leads to the person's first row of that kind, to the amount that is over.
  void PlanesPensiones() {
    const unsigned char* j = m_d.ApartadoJ.octetos;
    const unsigned char* fam = m_d.DatosFamilia.octetos;
    for (int persona : {marco::kSujetoDeclarante, marco::kSujetoConyuge}) {
      if (!DelSujeto(persona)) continue;
      const std::size_t desp = persona == marco::kSujetoDeclarante ? Desp(dfam::AnioNacimientoDeclarante)
                                                                   : Desp(dfam::AnioNacimientoConyuge);
      const double maximo = DameCuantiaMaximaPlanPensiones(marco::NumeroDeCadena(Campo(fam, desp, 4), 4));
      double primera = 0;
      int filaPrimera = -1;
      for (std::size_t f = 0; f < plj::FilasPrimeraClase.cuantas; ++f) {
        if (j[Desp(plj::CodigoMiembroPrimeraClase, f)] != persona) continue;
        primera += Doble(j, Desp(plj::Aportacion1, f)) + Doble(j, Desp(plj::Aportacion2, f)) +
                   Doble(j, Desp(plj::Aportacion3, f));
        if (filaPrimera < 0) filaPrimera = static_cast<int>(f);
      }
      if (filaPrimera >= 0 && primera > maximo) {
        const int m = Mostrada(j + Desp(plj::FilasPrimeraClase), plj::FilasPrimeraClase.paso, filaPrimera);
        const auto f = static_cast<std::size_t>(filaPrimera);
        // The ordinary form shows the row's first contribution as its copy, the simplified form itself.
        Anadir("100R147", kError,
               {kPaginaReducciones, kPrimeraCasillaPlanes1 + 3 * m + 1, Lugar(EnArea(plj::CopiaAportacion1, f), 8)},
               {kPaginaSimplificadaReducciones, kPrimeraCasillaPlanes1Simplificada + 3 * m + 1,
                Lugar(EnArea(plj::Aportacion1, f), 8)});
      }
      double grupo1 = 0;
      double grupo2 = 0;
      int filaSegunda = -1;
      for (std::size_t f = 0; f < plj::FilasSegundaClase.cuantas; ++f) {
        if (j[Desp(plj::CodigoMiembroSegundaClase, f)] != persona) continue;
        grupo1 += Doble(j, Desp(plj::ImporteGrupo1A, f)) + Doble(j, Desp(plj::ImporteGrupo1B, f));
        grupo2 += Doble(j, Desp(plj::ImporteGrupo2, f));
        if (filaSegunda < 0) filaSegunda = static_cast<int>(f);
      }
      const bool sobre1 = grupo1 > kTopePlanesGrupo1;
      if (filaSegunda >= 0 && (sobre1 || grupo2 > kTopePlanesGrupo2)) {
        const int m = Mostrada(j + Desp(plj::FilasSegundaClase), plj::FilasSegundaClase.paso, filaSegunda);
        const auto f = static_cast<std::size_t>(filaSegunda);
        // The ordinary form shows the first group's sum and the second group (its copy); the simplified form the
        // first group's first amount and the second group.
        Anadir("100R147", kError,
               {kPaginaReducciones, kPrimeraCasillaPlanes2 + 4 * m + (sobre1 ? 2 : 3),
                Lugar(sobre1 ? EnArea(plj::SumaGrupo1, f) : EnArea(plj::CopiaGrupo2, f), 8)},
               {kPaginaSimplificadaReducciones, kPrimeraCasillaPlanes2Simplificada + 4 * m + (sobre1 ? 1 : 3),
                Lugar(sobre1 ? EnArea(plj::ImporteGrupo1A, f) : EnArea(plj::ImporteGrupo2, f), 8)});
      }
    }
  }

  // A place of an account of the person: its bank's four characters lead to it.
  SDatoHallazgo Banco(const SCuenta& c) const { return DePersona(kAbsRS + static_cast<std::uint32_t>(c.banco), 4); }

  // A refund by transfer needs the account it goes to.
  void Devolucion() {
    const unsigned char* r = m_d.Resultados.octetos;
    if (Resultado() < 0 && Marca(r, kResMarcaD2) == 1 && CuentaIncorrecta(kCuentaDevolucion)) {
      Anadir("100I001", kError, Pago(kCasillaCuentaDevolucion, Banco(kCuentaDevolucion)));
    }
  }

  // A payment debited to an account needs that account.
  void Domiciliaciones() {
    if (Resultado() <= 0) return;
    const unsigned char* r = m_d.Resultados.octetos;
    const bool unaVez = Marca(r, kResMarcaA1) == 1;
    const bool dosPlazos = Marca(r, kResMarcaA2) == 1;
    const bool primeroDomiciliado = Marca(r, kResMarcaB2) == 1;
    const bool segundoDomiciliado = Marca(r, kResMarcaC2) == 1;
    const SLugar cuenta1 = Pago(kCasillaCuentaIngreso, Banco(kCuentaIngreso));
    if (unaVez && primeroDomiciliado && CuentaIncorrecta(kCuentaIngreso)) Anadir("100I002", kAviso, cuenta1);
    if (dosPlazos && primeroDomiciliado && CuentaIncorrecta(kCuentaIngreso)) Anadir("100I002", kError, cuenta1);
    if (segundoDomiciliado && !dosPlazos) {
      Anadir("100I002", kError, Pago(kCasillaSegundoDomiciliado, DePersona(kAbsRS + kResMarcaC2, 1)));
    }
    if (dosPlazos && segundoDomiciliado && CuentaIncorrecta(kCuentaSegundoPlazo)) {
      Anadir("100I002", kError, Pago(kCasillaCuentaSegundoPlazo, Banco(kCuentaSegundoPlazo)));
    }
  }

  // The staff of an activity under modules against the personnel modules (page 5, as its own check): the first
  // module's quantity of the activity.
  void PersonalModulos() {
    const unsigned char* bloque = m_d.ApartadoD4.octetos;
    for (std::size_t f = 0; f < d4::Actividades.cuantas; ++f) {
      const unsigned char* fila = bloque + Desp(d4::Actividades, f);
      if (!ActividadModulosRellena(fila) || !DelSujeto(bloque[Desp(d4::CodigoMiembro, f)])) continue;
      const unsigned char* plaza0 = fila + d4::Modulo::Inicio;
      const unsigned char* plaza1 = plaza0 + d4::Modulo::Paso;
      double personal = std::trunc(Doble(plaza0, d4::Modulo::Entrada1) + Doble(plaza0, d4::Modulo::Entrada2));
      if (EsModuloPersonal(plaza1[d4::Modulo::Tipo])) {
        personal += std::trunc(Doble(plaza1, d4::Modulo::Entrada1) + Doble(plaza1, d4::Modulo::Entrada2));
      }
      const double empleados = Doble(bloque, Desp(d4::CuentaR, f));
      if ((empleados > 0 && personal == 0) || (empleados == 0 && personal > 0)) {
        const int m = Mostrada(bloque, d4::Actividades.paso, static_cast<int>(f), Desp(d4::CodigoMiembro)) % 2;
        const auto desp = kAbsD4 + static_cast<std::uint32_t>(Desp(d4::Actividades, f) + kModulosCantidad);
        Anadir("100M012", kError, {kPaginaModulosRentaValidacionDeclaracion, kCasillaModuloPersonal[m], Lugar(desp, 8)},
               SustitutoBase());
      }
    }
  }

  // Pages 3 and 4: an activity row without its key, a pair of amounts filled in half (the box of the empty one).
  void ClavesYParejas(int pagina) {
    const unsigned char* bloque = BloqueActividad(pagina);
    for (int g = 0; g < 3; ++g) {
      for (int f = 0; f < kFilasGrupoD; ++f) {
        const unsigned char* fila = FilaD(bloque, g, f);
        if (!DelSujeto(fila[kTitularFilaD]) || !SinClave(fila, g) || !FilaActividadConDatos(fila)) continue;
        AnadirFilaD("100V199", kError, pagina, g, f, kCasillaClaveGrupoD[g], kClaveFilaD, AnchoClaveGrupoD(g));
      }
    }
    for (int g = 3; g < 6; ++g) {
      for (int f = 0; f < kFilasGrupoD; ++f) {
        const unsigned char* fila = FilaD(bloque, g, f);
        if (!DelSujeto(fila[kTitularFilaD])) continue;
        const double x = Doble(fila, kRendimientoFilaD);
        const double y = Doble(fila, kComputadoFilaD);
        if ((x == 0) == (y == 0)) continue;
        AnadirFilaD("100R192", kError, pagina, g, f, kCasillaPorcentajeGrupoD[g] + (x == 0 ? 1 : 2),
                    x == 0 ? kRendimientoFilaD : kComputadoFilaD, 8);
      }
    }
  }

  // The payment page: how a positive result is paid and a negative one refunded.
  void FormaIngresoDevolucion() {
    const unsigned char* r = m_d.Resultados.octetos;
    const double resultado = Resultado();
    if (resultado < 0 && Marca(r, kResMarcaD1) != 1 && Marca(r, kResMarcaD2) != 1) {
      Anadir("100V202", kAviso, Pago(kCasillaDevolucionSinCuenta, DePersona(kAbsRS + kResMarcaD1, 1)));
    }
    if (resultado > 0 && Marca(r, kResMarcaA1) != 1 && Marca(r, kResMarcaA2) != 1) {
      Anadir("100V203", kAviso, Pago(kCasillaPagoUnaVez, DePersona(kAbsRS + kResMarcaA1, 1)));
    }
  }

  // What the Internet file cannot carry (only when the declaration is to be filed that way).
  void Internet() {
    const unsigned char* modulos = m_d.ApartadoD4.octetos;
    for (std::size_t f = 0; f < d4::Actividades.cuantas; ++f) {
      const unsigned char* fila = modulos + Desp(d4::Actividades, f);
      if (ActividadModulosRellena(fila) && modulos[Desp(d4::CodigoMiembro, f)] == 0) {
        const int m = Mostrada(modulos, d4::Actividades.paso, static_cast<int>(f), Desp(d4::CodigoMiembro)) % 2;
        const auto desp = static_cast<std::uint32_t>(EnArea(d4::CodigoMiembro, f));
        Anadir("INET002", kError, {kPaginaModulosRentaValidacionDeclaracion, kCasillaTitularModulos[m], Lugar(desp, 1)},
               SustitutoBase());
      }
    }
    const unsigned char* agrarias = m_d.ApartadoD5.octetos;
    for (std::size_t f = 0; f < d5::Actividades.cuantas; ++f) {
      const unsigned char* fila = agrarias + Desp(d5::Actividades, f);
      if (ActividadAgrariaRellena(fila) && agrarias[Desp(d5::CodigoMiembro, f)] == 0) {
        const int m = Mostrada(agrarias, d5::Actividades.paso, static_cast<int>(f), Desp(d5::CodigoMiembro)) % 2;
        const auto desp = static_cast<std::uint32_t>(EnArea(d5::CodigoMiembro, f));
        Anadir("INET002", kError,
               {kPaginaAgrariasRentaValidacionDeclaracion, kCasillaTitularAgrarias[m], Lugar(desp, 1)},
               SustitutoBase());
      }
    }
    const unsigned char* e2b = m_d.ApartadoE2.octetos;
    for (std::size_t f = 0; f < e2::Deducciones.cuantas; ++f) {
      const unsigned char* fila = e2b + Desp(e2::Deducciones, f);
      const char clase = static_cast<char>(e2b[Desp(e2::Clase, f)]);
      const bool claseValida = clase == '1' || clase == '2' || clase == '3';
      // A row without its option, the person the entity's base goes to.
      const bool sinTitular = OpcionFilaE2(fila) == 0;
      if (Doble(e2b, Desp(e2::Renta, f)) != 0 && (sinTitular || !claseValida)) {
        // The rows of this group are shown to every person, in their stored places.
        const int casilla = (sinTitular ? kCasillaOpcionE2 : kCasillaClaseE2) + kCasillasFilaE2 * static_cast<int>(f);
        const auto desp = static_cast<std::uint32_t>(sinTitular ? EnArea(e2::CodigoMiembro, f) : EnArea(e2::Clase, f));
        Anadir("INET003", kError, {kPaginaImputacionesRentaValidacionDeclaracion, casilla, Lugar(desp, 1)},
               SustitutoBase());
      }
    }
    const unsigned char* r = m_d.Resultados.octetos;
    if (Marca(r, kResMarcaA2) == 1 && ConMarcaDiferencia()) {
      // The simplified form's page 1 has no split-payment mark: its payment page shows the two instalments chosen.
      Anadir("INET004", kError,
             {kPaginaIdentificacion, kCasillaFraccionamiento, DePersona(EnArea(ident::MarcaDiferenciaA), 1)},
             Sustituto(kPaginaSimplificadaIngreso, kCasillaDosPlazos, DePersona(kAbsRS + kResMarcaA2, 1)));
    }
    if (!ConMarcaDiferencia() && Plazas(r, kResRestaDiferencia) != 0) {
      Anadir("INET004", kError, Resultados(kCasillaRestaDiferencia, Importe(kAbsRS + kResRestaDiferencia)));
    }
  }

  // Pages 8 and 9: a row of two amounts with only one of them; the box of the missing one, in the rows shown.
  void FilasDosImportes() {
    for (std::size_t k = 0; k < std::size(kGruposDosImportes); ++k) {
      const SGrupoDosImportes& g = kGruposDosImportes[k];
      const SCasillasDosImportes& c = kCasillasDosImportes[k];
      const unsigned char* bloque = Bloque(g.bloque);
      for (std::size_t f = 0; f < g.filas; ++f) {
        const unsigned char* fila = bloque + g.desp + g.ancho * f;
        if (!DelSujeto(fila[kTitularFilaDosImportes])) continue;
        const bool falta1 = Doble(fila, kTotalFilaDosImportes) == 0;
        if (falta1 == (Doble(fila, kParteFilaDosImportes) == 0)) continue;
        // A row past the three shown leads to the group's first row.
        int m = Mostrada(bloque + g.desp, g.ancho, static_cast<int>(f));
        if (m >= kMostradasDosImportes) m = 0;
        const auto desp =
            AbsBloque(g.bloque) +
            static_cast<std::uint32_t>(g.desp + g.ancho * f + (falta1 ? kTotalFilaDosImportes : kParteFilaDosImportes));
        const SLugar simplificada =
            g.bloque == 2 ? Sustituto(kPaginaSimplificadaGanancias, kCasillaGananciasGeneralSimplificada,
                                      Importe(EnArea(ximardol::ApartadoF4::GananciasGrupo1)))
                          : Sustituto(kPaginaSimplificadaGanancias, kCasillaGananciasEspecialSimplificada,
                                      Importe(EnArea(ximardol::ApartadoF4::GananciasGrupo2)));
        Anadir("100R177", kAviso, {g.pagina, c.primera + c.paso * m + (falta1 ? 0 : 1), Lugar(desp, 8)}, simplificada);
      }
    }
  }

  const DatosRenta& m_d;
  const SContextoValidacion& m_ctx;
  int m_p;
  std::array<std::int32_t, kNumeroSujetos> m_presentes;
  std::vector<marco::SHallazgo>& m_hallazgos;
  std::vector<SDatoHallazgo>* m_datosHallazgos;
};

}  // namespace

int ClaveTrabajadorMinusvalido(unsigned char clave) {
  switch (clave) {
    case '1':
    case 1:
    case '2':
    case 2: return 1;
    case '3':
    case 3: return 3;
    default: return 0;
  }
}

int ClaveEsperadaMinusvalia(double grado) {
  const double entero = std::trunc(grado);
  if (entero >= 65) return 3;
  if (entero >= 33) return 1;
  return 0;
}

bool ActividadModulosRellena(const unsigned char* fila) {
  for (std::size_t i = 1; i < 5; ++i) {
    const unsigned char c = fila[i];
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  }
  return false;
}

bool ActividadAgrariaRellena(const unsigned char* fila) {
  // The activity's key, read from its first character as a number of four.
  constexpr std::size_t kClave =
      ximardol::EnFila(ximardol::ApartadoD5::Actividades, ximardol::ApartadoD5::TipoActividad);
  return marco::NumeroDeCadena(Campo(fila, kClave, 4), 4) > 0;
}

bool EsModuloPersonal(unsigned char modulo) { return modulo == 1 || modulo == 15 || modulo == 16; }

const std::vector<std::string>& CodigosRestoDeclaracion() {
  static const std::vector<std::string> codigos = {
      "100R154", "100V136", "100V157", "100V158", "100V159", "100R167", "WIN045",  "100I005", "100I006",
      "100I007", "100I008", "100I009", "100I010", "100I011", "100V171", "100V168", "100V169", "100R180",
      "100R181", kMensajeOpcionE2SinPersona, "OPCE005", "SALDO01", "SALDO06", kCodigoSaldoDeclarante,
      kCodigoSaldoConyuge, kCodigoSaldoHijo1, kCodigoSaldoHijo2, kHallazgoCompensacionSinAplicar, "100R147",
      "100I001", "100I002", "100M012", "100V199", "100R192", "100V202", "100V203", "INET002", "INET003", "INET004",
      "100R177"};
  return codigos;
}

void ReglasRestoDeclaracion(const DatosRenta& datos, const SContextoValidacion& contexto,
                            std::vector<marco::SHallazgo>& hallazgos, std::vector<SDatoHallazgo>* datosHallazgos) {
  if (contexto.sujeto < marco::kSujetoUnidadFamiliar || contexto.sujeto > marco::kSujetoHijo2) return;
  CReglasDeclaracion(datos, contexto, hallazgos, datosHallazgos).Ejecutar();
}

}  // namespace renta
