#include "wealth/Enlace714.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "framework/Campo.h"
#include "framework/Prog32Doc.h"
#include "wealth/C714Doc.h"
#include "wealth/C714Reglas.h"
#include "wealth/CamposPatrimonio.h"
#include "wealth/PAT0Reglas.h"
#include "ximardol/bloques/RegPatA.h"
#include "ximardol/bloques/RegPatAjuste.h"
#include "ximardol/bloques/RegPatB.h"
#include "ximardol/bloques/RegPatC.h"
#include "ximardol/bloques/RegPatD.h"
#include "ximardol/bloques/RegPatDI.h"
#include "ximardol/bloques/RegPatDatosPersonales.h"
#include "ximardol/bloques/RegPatDeudas.h"
#include "ximardol/bloques/RegPatE.h"
#include "ximardol/bloques/RegPatF1.h"
#include "ximardol/bloques/RegPatF2.h"
#include "ximardol/bloques/RegPatG1.h"
#include "ximardol/bloques/RegPatG2.h"
#include "ximardol/bloques/RegPatG3.h"
#include "ximardol/bloques/RegPatG4.h"
#include "ximardol/bloques/RegPatH1.h"
#include "ximardol/bloques/RegPatH2.h"
#include "ximardol/bloques/RegPatI.h"
#include "ximardol/bloques/RegPatJ.h"
#include "ximardol/bloques/RegPatK.h"
#include "ximardol/bloques/RegPatL.h"
#include "ximardol/bloques/RegPatM.h"
#include "ximardol/bloques/RegPatN.h"
#include "ximardol/bloques/RegPatO.h"
#include "ximardol/bloques/RegPatP.h"
#include "ximardol/bloques/RegPatQ.h"
#include "ximardol/bloques/RegPatResumen.h"

namespace patrimonio {
namespace {

constexpr std::size_t kDouble = sizeof(double);

SCasilla714 EnDatos(std::size_t desplazamiento, std::size_t hueco) {
  return {EOrigen714::Datos, desplazamiento, hueco};
}
// A field of a block, or element i of a column, as wide as its value.
template <typename Bloque, typename T>
SCasilla714 EnDatos(ximardol::Campo<Bloque, T> campo) {
  return EnDatos(EnArea(campo), sizeof(T));
}
template <typename Bloque, typename T>
SCasilla714 EnDatos(ximardol::Columna<Bloque, T> columna, std::size_t i) {
  return EnDatos(EnArea(columna, i), sizeof(T));
}
SCasilla714 Personal(std::size_t desplazamiento, std::size_t hueco) {
  return EnDatos(kBloquePersonales + desplazamiento, hueco);
}
SCasilla714 Resumen(std::size_t desplazamiento) { return EnDatos(kBloqueResumen + desplazamiento, kDouble); }
SCasilla714 DI(std::size_t desplazamiento, std::size_t hueco) { return EnDatos(kBloqueDI + desplazamiento, hueco); }
// The declarant's tax number as its box binds it: the number and the byte after it.
SCasilla714 NifDeclarante() { return Personal(personales::NifCopia.desplazamiento, personales::NifCopia.ancho); }
SCasilla714 Nombre() { return {EOrigen714::TextoNombre, 0, kAnchoTextoNombre}; }
SCasilla714 Ejercicio() { return {EOrigen714::Ejercicio, 0, 4}; }
constexpr std::size_t kAnchoEjemplar = 40;

// The header every page starts with (tax number and name) and ends with (identification text and fiscal year).
void Cabecera(std::vector<SCasilla714>& m) {
  m.push_back(NifDeclarante());
  m.push_back(Nombre());
}
void Pie(std::vector<SCasilla714>& m) {
  m.push_back(Personal(personales::Identificacion.desplazamiento, personales::Identificacion.ancho));
  m.push_back(Ejercicio());
}

// The address of the declarant as pages 1, 11 and 12 show it: street kind, street, number, stair, floor, door,
// telephone, municipality, province, postal code.
void Domicilio(std::vector<SCasilla714>& m) {
  namespace P = ximardol::PatDatosPersonales;
  m.insert(m.end(), {EnDatos(P::TipoVia), EnDatos(P::NombreVia), EnDatos(P::NumeroVia), EnDatos(P::Escalera),
                     EnDatos(P::Piso), EnDatos(P::Puerta), EnDatos(P::Telefono), EnDatos(P::Municipio),
                     EnDatos(P::Provincia), EnDatos(P::CodigoPostal)});
}

// The bank account in its four parts (entity, office, check digits, number).
void Cuenta(std::vector<SCasilla714>& m) {
  // The entity is the account's first four characters.
  m.push_back(DI(Desp(ximardol::PatDI::TextoResultado), 4));
  m.push_back(EnDatos(ximardol::PatDI::CuentaOficina));
  m.push_back(EnDatos(ximardol::PatDI::CuentaDigitosControl));
  m.push_back(EnDatos(ximardol::PatDI::CuentaNumero));
}

// Place and date of signing.
void Firma(std::vector<SCasilla714>& m) {
  namespace P = ximardol::PatDatosPersonales;
  m.push_back(EnDatos(P::LugarFirma));
  m.push_back(EnDatos(P::DiaFirma));
  m.push_back(EnDatos(P::MesFirma));
  m.push_back(EnDatos(P::AnioFirma));
}

// A group of rows of a section block: its value column gives the row stride, its total the total's place. The room
// of a row's text fields runs to the next field; values are doubles.
template <typename Bloque>
SGrupoFilas714 Grupo(std::string_view seccion, int primera, int filas, std::vector<std::size_t> campos,
                     ximardol::Columna<Bloque, double> valores, std::size_t primeraFila, std::size_t valor,
                     ximardol::CampoDouble<Bloque> total) {
  SGrupoFilas714 r;
  r.seccion = seccion;
  r.bloque = ximardol::BloqueEnArea<Bloque>::inicio;
  r.primeraCasilla = primera;
  r.filas = filas;
  r.campos = std::move(campos);
  r.paso = valores.paso;
  r.primeraFila = primeraFila;
  r.valor = valor;
  // The row's amounts: the value, and in section M the amount before it.
  r.primerImporte = seccion == "M" ? 48 : valor;
  r.casillaTotal = primera + filas * static_cast<int>(r.campos.size());
  r.total = Desp(total);
  return r;
}

std::vector<SGrupoFilas714> Grupos(int pagina) {
  namespace X = ximardol;
  switch (pagina) {
    case 2:
      return {Grupo("A", 2, 28, {0, 1, 2, 23, 64}, X::PatA::Valores, 0, 64, X::PatA::Total),
              Grupo("B", 143, 23, {0, 1, 22, 64}, X::PatB::Valores, 0, 64, X::PatB::Total)};
    case 3:
      return {Grupo("C1", 2, 13, {0, 6, 35, 64}, X::PatC::ValoresC1, Desp(X::PatC::FilasC1), 64, X::PatC::TotalC1),
              Grupo("C2", 55, 12, {0, 6, 7, 28, 64}, X::PatC::ValoresC2, Desp(X::PatC::FilasC2), 64, X::PatC::TotalC2),
              Grupo("D", 117, 13, {0, 6, 7, 28, 64}, X::PatD::Valores, 0, 64, X::PatD::Total)};
    case 4:
      return {Grupo("E", 2, 15, {0, 42, 64}, X::PatE::Valores, 0, 64, X::PatE::Total),
              Grupo("F1", 48, 15, {0, 64}, X::PatF1::Valores, 0, 64, X::PatF1::Total),
              Grupo("F2", 79, 14, {0, 64}, X::PatF2::Valores, 0, 64, X::PatF2::Total)};
    case 5:
      return {Grupo("G1", 2, 12, {0, 64}, X::PatG1::Valores, 0, 64, X::PatG1::Total),
              Grupo("G2", 27, 18, {0, 64}, X::PatG2::Valores, 0, 64, X::PatG2::Total),
              Grupo("G3", 64, 13, {0, 64}, X::PatG3::Valores, 0, 64, X::PatG3::Total)};
    case 6:
      return {Grupo("G4", 2, 11, {0, 64}, X::PatG4::Valores, 0, 64, X::PatG4::Total),
              Grupo("H1", 25, 5, {0, 64}, X::PatH1::Valores, 0, 64, X::PatH1::Total),
              Grupo("H2", 36, 5, {0, 64}, X::PatH2::Valores, 0, 64, X::PatH2::Total),
              Grupo("I", 47, 5, {0, 64}, X::PatI::Valores, 0, 64, X::PatI::Total)};
    case 7:
      return {Grupo("K", 2, 13, {0, 64}, X::PatK::Valores, 0, 64, X::PatK::Total),
              Grupo("L", 29, 9, {0, 64}, X::PatL::Valores, 0, 64, X::PatL::Total),
              Grupo("M", 48, 8, {0, 1, 22, 48, 56}, X::PatM::Valores, 0, 56, X::PatM::Total),
              Grupo("N", 89, 6, {0, 64}, X::PatN::Valores, 0, 64, X::PatN::Total)};
    case 8:
      return {Grupo("O", 2, 5, {0, 64}, X::PatO::Valores, 0, 64, X::PatO::Total),
              Grupo("P", 13, 5, {0, 64}, X::PatP::Valores, 0, 64, X::PatP::Total),
              Grupo("Q", 24, 12, {0, 64}, X::PatQ::Valores, 0, 64, X::PatQ::Total),
              Grupo("DEUDAS", 50, 11, {0, 64}, X::PatDeudas::Valores, 0, 64, X::PatDeudas::Total)};
    default: return {};
  }
}

// Places a group's boxes into the map.
void Colocar(std::vector<SCasilla714>& m, const SGrupoFilas714& g) {
  const std::size_t n = g.campos.size();
  for (int fila = 0; fila < g.filas; ++fila) {
    const std::size_t inicio = g.bloque + g.primeraFila + static_cast<std::size_t>(fila) * g.paso;
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t desde = g.campos[k];
      // A double is 8 bytes; a text runs to the next field (the last text to the row's first double).
      const bool esImporte = desde >= g.primerImporte;
      const std::size_t hueco = esImporte ? kDouble : (k + 1 < n ? g.campos[k + 1] - desde : g.paso - desde);
      m[static_cast<std::size_t>(g.primeraCasilla) + static_cast<std::size_t>(fila) * n + k] = EnDatos(inicio + desde, hueco);
    }
  }
  m[static_cast<std::size_t>(g.casillaTotal)] = EnDatos(g.bloque + g.total, kDouble);
}

std::vector<SCasilla714> Mapa(int pagina) {
  std::vector<SCasilla714> m;
  switch (pagina) {
    case 1: {
      namespace P = ximardol::PatDatosPersonales;
      m = {EnDatos(P::NombreDelegacion),
           EnDatos(P::NombreAdministracion),
           EnDatos(P::CodigoDelegacion),
           EnDatos(P::CodigoAdministracion),
           EnDatos(P::SinMinimoExento),
           NifDeclarante(),
           Nombre()};
      Domicilio(m);
      m.insert(m.end(),
               {EnDatos(P::NifRepresentante), EnDatos(P::NombreRepresentante), EnDatos(P::TipoViaRepresentante),
                EnDatos(P::NombreViaRepresentante), EnDatos(P::NumeroViaRepresentante),
                EnDatos(P::EscaleraRepresentante), EnDatos(P::PisoRepresentante), EnDatos(P::PuertaRepresentante),
                EnDatos(P::TelefonoRepresentante), EnDatos(P::MunicipioRepresentante),
                EnDatos(P::ProvinciaRepresentante), EnDatos(P::CodigoPostalRepresentante)});
      for (std::size_t i = 0; i < P::ClaseSujetoPasivo.cuantos; ++i) {
        m.push_back(EnDatos(P::ClaseSujetoPasivo, i));
      }
      m.push_back(EnDatos(P::ComunidadResidencia));
      m.push_back(EnDatos(P::CalculoDI));
      Firma(m);
      Pie(m);
      return m;
    }
    case 2: case 3: case 4: case 5: case 7: case 8: {
      const std::vector<SGrupoFilas714> grupos = Grupos(pagina);
      // The header, the groups (each closed by its total), the identification text and the fiscal year.
      m.assign(static_cast<std::size_t>(grupos.back().casillaTotal) + 3, SCasilla714{});
      m[0] = NifDeclarante();
      m[1] = Nombre();
      for (const SGrupoFilas714& g : grupos) Colocar(m, g);
      // Page 3 shows the C1 + C2 total after the C2 total; page 8 the gross assets beside the debts.
      if (pagina == 3) m[116] = EnDatos(EnArea(ximardol::PatC::TotalC), kDouble);
      if (pagina == 8) m[49] = Resumen(Desp(ximardol::PatResumen::ActivoBruto));
      m[m.size() - 2] = Personal(personales::Identificacion.desplazamiento, personales::Identificacion.ancho);
      m[m.size() - 1] = Ejercicio();
      return m;
    }
    case 6: {
      m.assign(81, SCasilla714{});
      m[0] = NifDeclarante();
      m[1] = Nombre();
      for (const SGrupoFilas714& g : Grupos(6)) Colocar(m, g);
      // Section J: a text, then five rows of a 6-character text and three doubles (the fifth without its third),
      // the boxes of each row in the order of the row's fields (0: no box).
      namespace J = ximardol::PatJ;
      m[58] = EnDatos(J::Descripcion);
      constexpr std::array<std::array<int, 4>, 5> cajas{
          {{59, 60, 61, 62}, {67, 64, 65, 66}, {63, 68, 69, 70}, {71, 72, 73, 74}, {75, 76, 77, 0}}};
      for (std::size_t fila = 0; fila < cajas.size(); ++fila) {
        const auto& c = cajas[fila];
        m[static_cast<std::size_t>(c[0])] = EnDatos(J::TextoFila, fila);
        m[static_cast<std::size_t>(c[1])] = EnDatos(J::PrimerImporte, fila);
        m[static_cast<std::size_t>(c[2])] = EnDatos(J::Valores, fila);
        if (c[3] != 0) m[static_cast<std::size_t>(c[3])] = EnDatos(J::TercerImporte, fila);
      }
      m[78] = EnDatos(J::Total);
      m[79] = Personal(personales::Identificacion.desplazamiento, personales::Identificacion.ancho);
      m[80] = Ejercicio();
      return m;
    }
    case 9: {
      Cabecera(m);
      namespace R = ximardol::PatResumen;
      for (const auto total :
           {R::TotalPaginaA,      R::TotalPaginaB,   R::TotalPaginaC,  R::TotalPaginaE,  R::TotalPaginaF1,
            R::TotalPaginaF2,     R::TotalPaginaG1,  R::TotalPaginaG2, R::TotalPaginaG3, R::TotalPaginaG4,
            R::TotalPaginaI,      R::TotalPaginaJ,   R::TotalPaginaK,  R::TotalPaginaL,  R::TotalPaginaM,
            R::TotalPaginaN,      R::TotalPaginaO,   R::TotalPaginaP,  R::TotalPaginaQ,  R::ActivoBruto,
            R::TotalPaginaDeudas, R::PatrimonioNeto, R::MinimoExento,  R::BaseImponible, R::TotalPaginaD,
            R::TotalPaginaH1,     R::TotalPaginaH2}) {
        m.push_back(EnDatos(total));
      }
      Pie(m);
      return m;
    }
    case 10: {
      Cabecera(m);
      namespace R = ximardol::PatResumen;
      for (const auto importe : {R::BaseLiquidable,
                                 R::LimiteEscala,
                                 R::CuotaLimiteEscala,
                                 R::RestoBase,
                                 R::TipoMarginal,
                                 R::CuotaRestoBase,
                                 R::CuotaIntegra,
                                 R::CuotaIntegraLimite,
                                 R::CuotaRentaLimite,
                                 R::CuotaPatrimonioLimite,
                                 R::SumaCuotasLimite,
                                 R::Limite,
                                 R::Exceso,
                                 R::ReduccionMaxima,
                                 R::CuotaTrasLimite,
                                 R::TipoMedio,
                                 R::SumaImpuestosExtranjero,
                                 R::SumaBasesExtranjero,
                                 R::DeduccionExtranjero,
                                 R::ValorBonificado,
                                 R::CuotaBonificable,
                                 R::Bonificacion,
                                 R::CuotaResultante}) {
        m.push_back(EnDatos(importe));
      }
      Pie(m);
      return m;
    }
    case 11: {
      namespace P = ximardol::PatDatosPersonales;
      m = {EnDatos(P::CodigoDelegacion),
           EnDatos(P::CodigoAdministracion),
           EnDatos(P::NombreDelegacion),
           EnDatos(P::NombreAdministracion),
           NifDeclarante(),
           Nombre()};
      Domicilio(m);
      m.push_back(EnDatos(P::SinMinimoExento));
      m.push_back(Resumen(Desp(ximardol::PatResumen::CuotaResultante)));
      m.push_back(DI(Desp(ximardol::PatDI::Cuota), kDouble));
      m.push_back(DI(Desp(ximardol::PatDI::ImporteDeducido), kDouble));
      m.push_back(DI(Desp(ximardol::PatDI::Diferencia), kDouble));
      m.push_back(EnDatos(EnArea(ximardol::PatAjuste::SignoResultado), 1));
      m.push_back(DI(Desp(ximardol::PatDI::Marca1), 1));
      m.push_back(DI(Desp(ximardol::PatDI::Marca2), 1));
      m.push_back(DI(Desp(ximardol::PatDI::ImporteAIngresar), kDouble));
      Cuenta(m);
      Firma(m);
      Pie(m);
      m.push_back(Personal(personales::NumeroReferencia.desplazamiento, personales::NumeroReferencia.ancho));
      return m;
    }
    case 12: {
      namespace P = ximardol::PatDatosPersonales;
      m = {EnDatos(P::NombreDelegacion),
           EnDatos(P::NombreAdministracion),
           EnDatos(P::CodigoDelegacion),
           EnDatos(P::CodigoAdministracion),
           NifDeclarante(),
           Nombre()};
      Domicilio(m);
      m.push_back(EnDatos(P::SinMinimoExento));
      m.push_back(Resumen(Desp(ximardol::PatResumen::CuotaResultante)));
      m.push_back(DI(Desp(ximardol::PatDI::Diferencia), kDouble));
      m.push_back(EnDatos(EnArea(ximardol::PatAjuste::SignoResultado), 1));
      m.push_back(DI(Desp(ximardol::PatDI::Marca1), 1));
      m.push_back(DI(Desp(ximardol::PatDI::Marca2), 1));
      m.push_back(DI(Desp(ximardol::PatDI::ImporteAIngresar), kDouble));
      Cuenta(m);
      Firma(m);
      m.push_back(Ejercicio());
      m.push_back(Personal(personales::NumeroReferencia.desplazamiento, personales::NumeroReferencia.ancho));
      m.push_back(Personal(personales::Identificacion.desplazamiento, personales::Identificacion.ancho));
      return m;
    }
    default: return m;
  }
}

// The bytes a box's value takes as its picture lays it out.
std::size_t BytesValor(const marco::CCampo& campo) {
  return campo.TamanoValor() * static_cast<std::size_t>(std::max(campo.Repeticion, 1));
}

// The surnames, ", " and the first name, each without trailing blanks; the ", " only after surnames.
void ComponerNombre(const SAreaPatrimonio& area) {
  if (area.textoNombre == nullptr || area.datos == nullptr) return;
  const std::string texto = ComponerTextoNombre(area.datos->PatDatosPersonales);
  std::memset(area.textoNombre, 0, kAnchoTextoNombre + 1);
  std::memcpy(area.textoNombre, texto.data(), std::min(texto.size(), kAnchoTextoNombre));
}

}  // namespace

const std::vector<SCasilla714>& MapaCasillas714(int pagina) {
  static const std::array<std::vector<SCasilla714>, kPaginas714 + 1> mapas = [] {
    std::array<std::vector<SCasilla714>, kPaginas714 + 1> r;
    for (int p = 1; p <= kPaginas714; ++p) {
      r[static_cast<std::size_t>(p)] = Mapa(p);
      // Every printed sheet names its copy, as the income-tax pages do.
      r[static_cast<std::size_t>(p)].push_back({EOrigen714::Ejemplar, 0, kAnchoEjemplar});
    }
    return r;
  }();
  static const std::vector<SCasilla714> ninguno;
  return pagina >= 1 && pagina <= kPaginas714 ? mapas[static_cast<std::size_t>(pagina)] : ninguno;
}

const std::vector<SGrupoFilas714>& GruposFilas714(int pagina) {
  static const std::array<std::vector<SGrupoFilas714>, kPaginas714 + 1> grupos = [] {
    std::array<std::vector<SGrupoFilas714>, kPaginas714 + 1> r;
    for (int p = 1; p <= kPaginas714; ++p) r[static_cast<std::size_t>(p)] = Grupos(p);
    return r;
  }();
  static const std::vector<SGrupoFilas714> ninguno;
  return pagina >= 1 && pagina <= kPaginas714 ? grupos[static_cast<std::size_t>(pagina)] : ninguno;
}

// ---- CControlesPAT ----

CControlesPAT::CControlesPAT(int pagina) : m_nPagina(pagina) {}

CControlesPAT::~CControlesPAT() { Liberar(); }

SAreaPatrimonio CControlesPAT::Area() const {
  if (m_bAreaPropia) return m_area;
  SAreaPatrimonio area;
  if (auto* doc = dynamic_cast<C714Doc*>(DameDocumento())) {
    area.datos = &doc->Datos();
    area.textoNombre = doc->TextoNombre();
    area.ejercicio = doc->EjercicioFiscal();
    area.nifDeclarante = doc->NifDeclarante();
    area.ejemplar = doc->TextoEjemplar();
  }
  return area;
}

unsigned char* CControlesPAT::Lugar(std::size_t desplazamiento) const {
  DatosPatrimonio* datos = Datos();
  if (datos == nullptr || desplazamiento >= sizeof(DatosPatrimonio)) return nullptr;
  return reinterpret_cast<unsigned char*>(datos) + desplazamiento;
}

void CControlesPAT::Enlazar(int /*liberarAntes*/) {
  // The links belong to this array and a binding makes them all again: the earlier ones always go first, so a
  // rebind never leaves a link made twice.
  LiberarEnlaces();
  const SAreaPatrimonio area = Area();
  const std::vector<SCasilla714>& mapa = MapaCasillas714(m_nPagina);
  for (int i = 0; i < NumeroCampos(); ++i) {
    marco::CCampo* campo = Campo(i);
    if (campo == nullptr) continue;
    campo->Dato = nullptr;
    if (static_cast<std::size_t>(i) >= mapa.size()) continue;
    const SCasilla714& c = mapa[static_cast<std::size_t>(i)];
    void* lugar = nullptr;
    switch (c.origen) {
      case EOrigen714::Datos:
        if (area.datos != nullptr && c.desplazamiento + c.hueco <= sizeof(DatosPatrimonio)) {
          lugar = reinterpret_cast<unsigned char*>(area.datos) + c.desplazamiento;
        }
        break;
      case EOrigen714::TextoNombre: lugar = area.textoNombre; break;
      case EOrigen714::Ejercicio: lugar = area.ejercicio; break;
      case EOrigen714::Ejemplar: lugar = area.ejemplar; break;
      case EOrigen714::Ninguno: break;
    }
    // A box whose picture asks for more than its field holds is left unbound rather than written past the field.
    if (lugar != nullptr && BytesValor(*campo) <= c.hueco) campo->Dato = lugar;
  }
  EnlazarPagina(area);
}

void CControlesPAT::LiberarEnlaces() {
  for (int i = 0; i < NumeroCampos(); ++i) {
    if (marco::CCampo* campo = Campo(i)) campo->Enlace = nullptr;
  }
  m_enlaces.clear();
  m_enlacesDirectos = 0;
}

void CControlesPAT::EnlaceTabla(int indice, char* destino, std::size_t anchoDestino, const char* filtro,
                                std::size_t anchoFiltro, bool guardaClave) {
  marco::CCampo* campo = Campo(indice);
  if (campo == nullptr || destino == nullptr) return;
  auto enlace = std::make_unique<marco::SEnlaceTabla>();
  enlace->destino = destino;
  enlace->anchoDestino = anchoDestino;
  enlace->filtro = filtro;
  enlace->anchoFiltro = filtro != nullptr ? anchoFiltro : 0;
  enlace->guardaClave = guardaClave;
  campo->Enlace = enlace.get();
  m_enlaces.push_back(std::move(enlace));
}

void CControlesPAT::EnlaceDirecto(int indice, void* lugar) {
  marco::CCampo* campo = Campo(indice);
  if (campo == nullptr || lugar == nullptr) return;
  if (campo->Enlace == nullptr) ++m_enlacesDirectos;
  campo->Enlace = lugar;
}

void CControlesPAT::PonerSoloLectura(int numero, bool soloLectura) {
  if (marco::CCampo* campo = CampoDeNumero(numero)) campo->SoloLectur = soloLectura ? 1 : 0;
}

// ---- page 1 ----

void CControlesPAT001::EnlazarPagina(const SAreaPatrimonio& area) {
  if (area.datos == nullptr) return;
  auto* p = reinterpret_cast<char*>(area.datos->PatDatosPersonales.octetos);
  // The office lists and codes: the list writes its key into the code, the code its description into the list's
  // field; the office is filtered by (and its code prefixed with) the delegation code.
  namespace P = ximardol::PatDatosPersonales;
  constexpr SCampo delegacion = CampoDe(P::CodigoDelegacion);
  constexpr SCampo administracion = CampoDe(P::CodigoAdministracion);
  char* codigoDelegacion = p + delegacion.desplazamiento;
  EnlaceTabla(0, codigoDelegacion, delegacion.ancho, nullptr, 0);
  EnlaceTabla(1, p + administracion.desplazamiento, administracion.ancho, codigoDelegacion, delegacion.ancho);
  EnlaceTabla(2, p + personales::Identificacion1.desplazamiento, personales::Identificacion1.ancho, nullptr, 0);
  EnlaceTabla(3, p + personales::Identificacion2.desplazamiento, personales::Identificacion2.ancho, codigoDelegacion,
              delegacion.ancho);
  // The region list hands its key to the code box itself: the box keeps the region's code, typed or chosen.
  EnlaceTabla(32, p + personales::CodigoPagina1.desplazamiento, personales::CodigoPagina1.ancho, nullptr, 0, true);
  // The name box edits the surnames and the first name (47 bytes from the surnames) through the name dialog; it is a
  // text-selection box.
  EnlaceDirecto(6, p + personales::Apellidos.desplazamiento);
  if (marco::CCampo* nombre = Campo(6)) nombre->Decimales = -1;
  // The postal codes after the two provinces: the province typed writes its two digits ahead of the person.
  for (const int postal : {17, 29}) {
    if (marco::CCampo* campo = CampoDeNumero(postal)) campo->Prefijo = kAnchoPrefijoProvincia;
  }
  ComponerNombre(area);
  if (area.nifDeclarante != nullptr) {
    // The document keeps the number with its terminator inside its 10 bytes.
    std::memcpy(area.nifDeclarante, p + personales::Nif.desplazamiento, personales::Nif.ancho);
    area.nifDeclarante[personales::Nif.ancho] = '\0';
  }
}

void CControlesPAT001::AvisoCampo(int numero) {
  DatosPatrimonio* datos = Datos();
  if (datos == nullptr) return;
  RegPatDatosPersonales& dp = datos->PatDatosPersonales;
  // Boxes 30 to 32 are the three exclusive marks: setting one clears the other two.
  constexpr auto marcas = ximardol::PatDatosPersonales::ClaseSujetoPasivo;
  if (numero >= 30 && numero < 30 + static_cast<int>(marcas.cuantos)) {
    const std::size_t propia = static_cast<std::size_t>(numero - 30);
    if (ximardol::Lee(&dp, marcas, propia) == 1) {
      for (std::size_t otra = 0; otra < marcas.cuantos; ++otra) {
        if (otra == propia) continue;
        ximardol::Escribe(&dp, marcas, otra, std::uint8_t{0});
        if (marco::CCampo* campo = CampoDeNumero(30 + static_cast<int>(otra))) campo->ActualizarTexto();
      }
    }
  }
  PonerSoloLectura(33, MarcaActiva(LeeByte(dp, personales::SinMinimoExento.desplazamiento)));
}

void CControlesPAT001::AvisoPagina(int /*palabra*/) { AvisoCampo(0); }

namespace {

// A text a box reads as its value: the box reads as many characters as it is wide, so the text is padded with NULs
// to the box's width (the text itself ends at its first NUL).
void TextoParaCasilla(std::string& texto, const marco::CCampo& campo) {
  const std::size_t ancho = static_cast<std::size_t>(std::max(campo.Longitud, 0)) + 1;
  if (texto.size() < ancho) texto.resize(ancho, '\0');
}

}  // namespace

int CControlesPAT001::RellenaCabecera(char letraWindows) {
  DatosPatrimonio* datos = Datos();
  if (datos == nullptr) return 1;
  const RegPatDatosPersonales& dp = datos->PatDatosPersonales;
  // The first of the three exclusive marks that is set gives the class '3', '4' or '5'.
  constexpr auto marcas = ximardol::PatDatosPersonales::ClaseSujetoPasivo;
  char clase = ' ';
  for (std::size_t i = 0; i < marcas.cuantos; ++i) {
    if (ximardol::Lee(&dp, marcas, i) == 1) {
      clase = static_cast<char>('3' + i);
      break;
    }
  }
  m_sClase.assign(1, clase);
  m_sClase.push_back('\0');
  if (marco::CCampo* campo = Campo(29)) {
    TextoParaCasilla(m_sClase, *campo);
    campo->Dato = m_sClase.data();
    campo->StrValidac = "S1.0";
    campo->LeerMascara('P');
  }
  // The identification text without its six-character prefix and without points, right-aligned in 20.
  std::string resto;
  const std::string_view ident = LeeTexto(dp, personales::Identificacion);
  for (std::size_t i = 6; i < ident.size(); ++i) {
    if (ident[i] != '.') resto.push_back(ident[i]);
  }
  if (resto.size() > 20) resto.resize(20);
  std::string cabecera(20 - resto.size(), ' ');
  cabecera += resto;
  cabecera.push_back(letraWindows);
  cabecera.push_back('\0');
  m_sCabecera = cabecera;
  if (marco::CCampo* campo = Campo(38)) {
    TextoParaCasilla(m_sCabecera, *campo);
    campo->Dato = m_sCabecera.data();
    campo->fminternet = "210X";
  }
  return 1;
}

// ---- page 3 ----

void CControlesPAT003::EnlazarPagina(const SAreaPatrimonio& area) {
  if (area.datos == nullptr) return;
  // C1 takes four boxes a row from box 3: the heading is the first, the first field of the row's 72 bytes.
  auto* c1 = reinterpret_cast<char*>(area.datos->PatC.octetos);
  for (int r = 0; r < kFilasC1; ++r) {
    marco::SEnlaceEpigrafe& enlace = m_epigrafes[static_cast<std::size_t>(r)];
    enlace.codigo = c1 + Desp(ximardol::PatC::EpigrafeC1, static_cast<std::size_t>(r));
    enlace.grupo = &m_grupos[static_cast<std::size_t>(r)];
    EnlaceDirecto(2 + 4 * r, &enlace);
  }
}

// ---- page 10 ----

void CControlesPAT010::EnlazarPagina(const SAreaPatrimonio& area) {
  if (area.datos == nullptr) return;
  unsigned char* r = area.datos->PatResumen.octetos;
  // The quota-limit and the foreign-tax dialogs edit their blocks of the summary.
  EnlaceDirecto(10, r + resumen::ClaseLimite);
  EnlaceDirecto(18, r + resumen::Extranjero424);
  for (const int i : {9, 16, 24}) {
    if (marco::CCampo* campo = Campo(i)) campo->MostrarCero = 1;
  }
  // The average effective rate is stated with two decimals, and shows both.
  if (marco::CCampo* tipo = CampoDeNumero(18)) tipo->Opcion = tipo->Decimales;
  AplicarMarcaMinimo();
}

void CControlesPAT010::AplicarMarcaMinimo() {
  DatosPatrimonio* datos = Datos();
  if (datos == nullptr) return;
  const bool sinMinimo = LeeByte(datos->PatDatosPersonales, personales::SinMinimoExento.desplazamiento) != 0;
  PonerSoloLectura(11, sinMinimo);
  PonerSoloLectura(19, sinMinimo);
}

// ---- page 11 ----

void CControlesPAT011::EnlazarPagina(const SAreaPatrimonio& area) {
  if (area.datos == nullptr) return;
  const bool cuota = LeeByte(area.datos->PatDatosPersonales, personales::CalculoCuota.desplazamiento) != 0;
  const bool positivo = AplicarResultado714(*area.datos);
  PonerSoloLectura(20, !cuota);
  PonerSoloLectura(23, !positivo);
  PonerSoloLectura(24, !positivo);
  AplicarMarcasCuenta();
}

void CControlesPAT011::AplicarMarcasCuenta() {
  DatosPatrimonio* datos = Datos();
  if (datos == nullptr) return;
  const bool editable = CuentaEditable714(datos->PatDI);
  for (int numero = 26; numero <= 29; ++numero) PonerSoloLectura(numero, !editable);
}

// ---- page 12 ----

void CControlesPAT012::EnlazarPagina(const SAreaPatrimonio& area) {
  if (area.datos == nullptr) return;
  const double resultado = LeeDouble(area.datos->PatResumen, resumen::Resultado);
  EscribeByte(area.datos->PatAjuste, ajuste::SignoResultado, resultado <= 0.0 ? 1 : 0);
}

std::unique_ptr<CControlesPAT> CrearControles714(int pagina) {
  switch (pagina) {
    case 1: return std::make_unique<CControlesPAT001>();
    case 3: return std::make_unique<CControlesPAT003>();
    case 10: return std::make_unique<CControlesPAT010>();
    case 11: return std::make_unique<CControlesPAT011>();
    case 12: return std::make_unique<CControlesPAT012>();
    default:
      if (pagina >= 2 && pagina <= 9) return std::make_unique<CControlesPATSecciones>(pagina);
      return nullptr;
  }
}

// ---- result rules ----

bool AplicarResultado714(DatosPatrimonio& datos) {
  RegPatDI& di = datos.PatDI;
  const double resultado = LeeDouble(datos.PatResumen, resumen::Resultado);
  const bool cuota = LeeByte(datos.PatDatosPersonales, personales::CalculoCuota.desplazamiento) != 0;
  double diferencia = 0.0;
  if (cuota) {
    EscribeDouble(di, di::Cuota, resultado);
    diferencia = resultado - LeeDouble(di, di::ImporteDeducido);
  } else {
    EscribeDouble(di, di::Cuota, 0.0);
  }
  if (!cuota || diferencia < 0.0) diferencia = 0.0;
  EscribeDouble(di, di::Diferencia, diferencia);
  const bool positivo = resultado > 0.0;
  EscribeByte(datos.PatAjuste, ajuste::SignoResultado, positivo ? 0 : 1);
  if (!positivo) {
    EscribeByte(di, di::Marca1, 0);
    EscribeByte(di, di::Domiciliacion, 0);
  }
  return positivo;
}

bool CuentaEditable714(const RegPatDI& di) {
  return LeeByte(di, di::Marca1) == 0 && LeeByte(di, di::Domiciliacion) != 0;
}

namespace {
void BlanquearCuenta(RegPatDI& di) { EscribeTexto(di, di::Cuenta, std::string(di::Cuenta.ancho, ' ')); }
}  // namespace

bool AplicarMarcasPago714(RegPatDI& di, int numero) {
  if (numero == 23) {
    if (LeeByte(di, di::Marca1) == 0) {
      EscribeByte(di, di::Domiciliacion, 1);
    } else {
      EscribeByte(di, di::Domiciliacion, 0);
      BlanquearCuenta(di);
    }
  } else if (numero == 24) {
    if (LeeByte(di, di::Domiciliacion) == 0) {
      EscribeByte(di, di::Marca1, 1);
      BlanquearCuenta(di);
    } else {
      EscribeByte(di, di::Marca1, 0);
    }
  }
  return CuentaEditable714(di);
}

bool BorrarMarcaPago714(RegPatDI& di, int numero) {
  if (numero == 23) {
    EscribeByte(di, di::Domiciliacion, 1);
    return AplicarMarcasPago714(di, 24);
  }
  if (numero == 24) {
    EscribeByte(di, di::Marca1, 1);
    return AplicarMarcasPago714(di, 23);
  }
  return CuentaEditable714(di);
}

}  // namespace patrimonio
