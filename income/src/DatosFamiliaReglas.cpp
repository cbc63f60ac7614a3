/*
 * Reads, checks and rewrites the family-data record as raw bytes at fixed offsets: text fields of
 * fixed width with no terminator, and doubles copied in and out with memcpy. The checks return
 * their errors and warnings as a list instead of showing them, and the cleaning step drops the
 * answers that the unit type, marital status and children make irrelevant. The counter table
 * drives both the labels of the counts and the way the wizard's children are shared among the
 * joint declaration's columns. The personal data then go into the per-subject slots of the
 * identification record, and a separate step caps one person's pension contributions across two
 * other records. One process-wide string holds the autoload value.
 */
#include "income/DatosFamiliaReglas.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "framework/DocumentoServicios.h"
#include "framework/Utilidades.h"
#include "income/RentaReglas.h"
#include "platform/Texto.h"

namespace renta {

namespace rtrab = ximardol::RendTrabajo;
namespace plj = ximardol::ApartadoJ;

namespace {

// Written only by PonerValorAutocarga and read only by ValorAutocarga; it starts empty and is
// shared by every record.
std::string gAutocarga;

// The pointer is into the record itself, so callers always pass the field's width; nothing here
// stops at a terminator.
const char* Texto(const RegDatosFamilia& familia, std::size_t desp) {
  return reinterpret_cast<const char*>(familia.octetos + desp);
}
char* Texto(RegDatosFamilia& familia, std::size_t desp) { return reinterpret_cast<char*>(familia.octetos + desp); }

bool VacioFamilia(const RegDatosFamilia& familia, std::size_t desp, std::size_t ancho) {
  return marco::EsCadenaEnBlanco(std::string_view(Texto(familia, desp), ancho), static_cast<int>(ancho));
}

bool CodigoVacio(const RegDatosFamilia& familia, int miembro) {
  return VacioFamilia(familia, DespCodigoComunidad(miembro), kAnchoCodigoComunidad);
}

// Adds the doubles at the listed offsets; an empty list gives 0.
double Suma(const RegDatosFamilia& familia, std::initializer_list<std::size_t> desps) {
  double suma = 0.0;
  for (std::size_t d : desps) suma += LeerDoble(familia, d);
  return suma;
}

// Zero bytes, not spaces, are what a cleared field holds.
void Borrar(RegDatosFamilia& familia, std::size_t desp, std::size_t ancho) {
  std::memset(familia.octetos + desp, 0, ancho);
}

// memcpy makes the offset's alignment irrelevant. Any block with an octetos array works, so the
// work-income and section J records share these helpers.
template <class TBloque>
double LeerDobleEn(const TBloque& bloque, std::size_t desp) {
  double valor = 0.0;
  std::memcpy(&valor, bloque.octetos + desp, sizeof valor);
  return valor;
}
template <class TBloque>
void PonerDobleEn(TBloque& bloque, std::size_t desp, double valor) {
  std::memcpy(bloque.octetos + desp, &valor, sizeof valor);
}

}  // namespace

double LeerDoble(const RegDatosFamilia& familia, std::size_t desp) { return LeerDobleEn(familia, desp); }
void PonerDoble(RegDatosFamilia& familia, std::size_t desp, double valor) { PonerDobleEn(familia, desp, valor); }

std::string CodigoComunidad(const RegDatosFamilia& familia, int miembro) {
  return std::string(Texto(familia, DespCodigoComunidad(miembro)), kAnchoCodigoComunidad);
}

// A blank code clears kPasoComunidad bytes from the code's offset, the same span
// LimpiarNoAplicables clears. Otherwise the code and the name are each copied into their own fixed
// width.
void PonerComunidad(RegDatosFamilia& familia, int miembro, std::string_view codigo, std::string_view nombre) {
  if (marco::EsCadenaEnBlanco(codigo)) {
    Borrar(familia, DespCodigoComunidad(miembro), kPasoComunidad);
    return;
  }
  plataforma::CopiaFija(Texto(familia, DespCodigoComunidad(miembro)), kAnchoCodigoComunidad, codigo);
  plataforma::CopiaFija(Texto(familia, DespNombreComunidad(miembro)), kAnchoNombreComunidad, nombre);
}

// Callers treat a result of 0 as "no year", as the checks for 100R140 and 100R141 do.
int AnioNacimiento(const RegDatosFamilia& familia, std::size_t desp) {
  return marco::NumeroDeCadena(std::string_view(Texto(familia, desp), kAnchoAnio), static_cast<int>(kAnchoAnio));
}

// Built once on first call. Each row lists one counter index per column, and -1 marks a column
// that row lacks. The adjacent literals after a hex escape keep the next letter from being read as
// part of the escape.
const std::vector<SGrupoContadores>& GruposContadores() {
  static const std::vector<SGrupoContadores> grupos{
      {"Descendientes",
       {"Comunes", "Del declarante", "Del c\xF3nyuge"},
       {{"Hijos de la unidad familiar menores de 3 a\xF1os", {0, 6, 13}},
        {"Hijos de la unidad familiar de 3 a 16 a\xF1os", {1, 7, 14}},
        {"Hijos de la unidad familiar mayores de 16 a\xF1os", {2, 8, 15}},
        {"Otros descendientes menores de 3 a\xF1os", {3, 9, 16}},
        {"Otros descendientes de 3 a 16 a\xF1os", {4, 10, 17}},
        {"Otros descendientes mayores de 16 a\xF1os", {5, 11, 18}},
        {"Descendientes con minusval\xED" "a del 33 % al 65 %", {12, -1, -1}},
        {"Descendientes con minusval\xED" "a del 65 % o superior", {19, -1, -1}}}},
      {"Ascendientes",
       {"Comunes", "Del declarante", "Del c\xF3nyuge"},
       {{"Ascendientes mayores de 75 a\xF1os", {20, 21, 22}},
        {"Ascendientes de 65 a 75 a\xF1os", {23, 24, 25}}}},
      {"Perceptores de rentas exentas",
       {"Declarante", "C\xF3nyuge", ""},
       {{"Pensiones por incapacidad permanente absoluta o gran invalidez", {26, 27, -1}},
        {"Prestaciones por actos de terrorismo", {28, 29, -1}},
        {"Pensiones derivadas de la guerra civil", {30, 31, -1}},
        {"Becas p\xFA" "blicas para cursar estudios", {32, 33, -1}},
        {"Anualidades por alimentos percibidas de los padres", {34, 35, -1}},
        {"Premios literarios, art\xEDsticos o cient\xED" "ficos exentos", {36, 37, -1}}}},
  };
  return grupos;
}

// Counter 7, for example, is in row "3 a 16 años" of the first group, column 1. That row has three
// columns of 0 or more, so the column title is appended. Counter 12 has one column, so the row
// text stands alone. An index in no row gives an empty string.
std::string TextoContador(std::size_t i) {
  for (const SGrupoContadores& grupo : GruposContadores()) {
    for (const SFilaContadores& fila : grupo.filas) {
      const int columnas = static_cast<int>(std::count_if(fila.contadores.begin(), fila.contadores.end(),
                                                          [](int c) { return c >= 0; }));
      for (std::size_t c = 0; c < fila.contadores.size(); ++c) {
        if (fila.contadores[c] != static_cast<int>(i)) continue;
        std::string texto(fila.texto);
        if (columnas > 1) texto += " (" + std::string(grupo.columnas[c]) + ")";
        return texto;
      }
    }
  }
  return {};
}

// Fallos come in the order of the checks. Each holds the code, true for an error and false for a
// warning, and the offset of the field to point at.
std::vector<SFalloDatosFamilia> RevisarDatosFamilia(const RegDatosFamilia& f) {
  std::vector<SFalloDatosFamilia> fallos;
  auto error = [&](std::string_view codigo, std::size_t campo) { fallos.push_back({codigo, true, campo}); };
  auto aviso = [&](std::string_view codigo, std::size_t campo) { fallos.push_back({codigo, false, campo}); };
  // A sum of counts that is too big points at its first count that holds something.
  auto primero = [&](std::initializer_list<std::size_t> desps) {
    for (std::size_t d : desps) {
      if (LeerDoble(f, d) != 0.0) return d;
    }
    // When every count is zero it falls back to the first offset.
    return *desps.begin();
  };
  const bool conjunta = TipoUnidadFamiliar(f) == 1;
  const bool hijos = f.octetos[kDespHijos] == 1;
  const std::size_t codigoDeclarante = DespCodigoComunidad(kMiembroDeclarante);
  const std::size_t codigoConjunta = DespCodigoComunidad(kMiembroConjunta);

  // The communities of the members and of the joint declaration.
  if (!conjunta && CodigoVacio(f, kMiembroDeclarante)) error("100R129", codigoDeclarante);
  if (conjunta && CodigoVacio(f, kMiembroDeclarante) && CodigoVacio(f, kMiembroConyuge)) {
    error("100R129", codigoDeclarante);
  }
  if (conjunta && CodigoVacio(f, kMiembroConjunta)) error("100R129", codigoConjunta);
  if (hijos && CodigoVacio(f, kMiembroHijo1)) error("100R129", DespCodigoComunidad(kMiembroHijo1));
  // 100R131 fires when neither the declarant nor any non-blank member has the joint code. A blank
  // member always counts as different.
  if (conjunta || hijos) {
    const std::string comun = CodigoComunidad(f, kMiembroConjunta);
    auto distinto = [&](int miembro) { return CodigoVacio(f, miembro) || CodigoComunidad(f, miembro) != comun; };
    if (CodigoComunidad(f, kMiembroDeclarante) != comun && distinto(kMiembroConyuge) && distinto(kMiembroHijo1) &&
        distinto(kMiembroHijo2)) {
      error("100R131", codigoConjunta);
    }
  }

  // The counts of the family unit. The first group is the 18 counts from 208 to 352 but the one at 304, which
  // goes with the one at 360.
  double primerGrupo = 0.0;
  std::size_t primeroDelGrupo = 0;
  // From 208 to 352 in steps of 8 there are 19 offsets; skipping 304 leaves 18. The 0 sentinel is
  // safe because no offset in the range is 0. The field pointed at is the first nonzero count.
  for (std::size_t d = 208; d <= 352; d += 8) {
    if (d == 304) continue;
    primerGrupo += LeerDoble(f, d);
    if (primeroDelGrupo == 0 && LeerDoble(f, d) != 0.0) primeroDelGrupo = d;
  }
  if (primerGrupo > 6.0) aviso("100V120", primeroDelGrupo);
  // The comparison is strictly greater, so a sum equal to its limit passes.
  const auto suma = [&](std::string_view codigo, bool esError, double limite, std::initializer_list<std::size_t> d) {
    if (Suma(f, d) > limite) fallos.push_back({codigo, esError, primero(d)});
  };
  suma("100V133", false, 6.0, {368, 376, 384, 392, 400, 408});
  suma("100V121", false, 2.0, {304, 360});
  suma("100R132", true, 2.0, {208, 216, 224, 256, 264, 272});
  suma("100R133", true, 2.0, {208, 216, 224, 312, 320, 328});
  suma("100R134", true, 2.0, {368, 376, 384});
  suma("100V122", false, 3.0, {416, 424, 432, 440});
  // This shares 416 and 424 with the line above, so both warnings can fire with the same code for
  // one entry.
  suma("100V122", false, 3.0, {416, 424, 448, 456});
  suma("100V134", false, 3.0, {464, 472});
  suma("100V135", false, 2.0, {480, 488});
  suma("100V135", false, 2.0, {496, 504});

  // The years of birth.
  if (AnioNacimiento(f, kDespAnioDeclarante) == 0) error("100R140", kDespAnioDeclarante);
  if (conjunta && AnioNacimiento(f, kDespAnioConyuge) == 0) error("100R141", kDespAnioConyuge);
  return fallos;
}

// Clears the answers that no longer apply so that stale values don't survive, for example the
// deceased-spouse mark unless the status is widowed or divorced.
void LimpiarNoAplicables(RegDatosFamilia& f) {
  if (f.octetos[kDespEstadoCivil] != kEstadoViudoDivorciado) f.octetos[kDespConyugeFallecido] = 0;
  const bool conjunta = TipoUnidadFamiliar(f) == 1;
  const bool hijos = f.octetos[kDespHijos] == 1;
  if (!conjunta) {
    Borrar(f, kDespAnioConyuge, kAnchoAnio);
    PonerDoble(f, DespMinusvalia(kMiembroConyuge), 0.0);
    Borrar(f, DespCodigoComunidad(kMiembroConyuge), kPasoComunidad);
  }
  // The joint community code is kept whenever there are children, even in an individual
  // declaration, which matches the checks in RevisarDatosFamilia.
  if (!conjunta && !hijos) Borrar(f, DespCodigoComunidad(kMiembroConjunta), kPasoComunidad);
  if (!hijos) {
    for (int miembro : {kMiembroHijo1, kMiembroHijo2}) {
      PonerDoble(f, DespMinusvalia(miembro), 0.0);
      Borrar(f, DespCodigoComunidad(miembro), kPasoComunidad);
    }
  }
}

// Fills defaults only into empty fields; values already typed stay.
void AplicarAutocarga(RegDatosFamilia& f) {
  if (AnioNacimiento(f, kDespAnioDeclarante) == 0) plataforma::CopiaFija(Texto(f, kDespAnioDeclarante), kAnchoAnio, "1971");
  if (CodigoVacio(f, kMiembroDeclarante)) PonerComunidad(f, kMiembroDeclarante, "12", "MADRID");
}

// Child h's year is at subject slot kSujetoHijo1-1+h, kAnchoAnio bytes each, copied verbatim with
// no terminator added.
AniosHijos LeerAniosHijos(const RegIdentificacion& identificacion) {
  AniosHijos anios{};
  for (std::size_t h = 0; h < anios.size(); ++h) {
    const std::size_t k = static_cast<std::size_t>(marco::kSujetoHijo1 - 1) + h;
    std::memcpy(anios[h].data(), identificacion.octetos + kDespAnioNacimientoSujeto + kAnchoAnio * k, kAnchoAnio);
  }
  return anios;
}

// Outside a joint declaration every child is the declarant's. In a joint one each child takes the
// first column of its age band that still has a count of at least 1, using it up, or stays common.
// For example, with under-3 counts common 0 and declarant 1, two children born in 1998 become
// declarant's and then common.
std::vector<char> VinculosHijosAsistente(const RegDatosFamilia& familia, const std::vector<std::string>& anios) {
  std::vector<char> vinculos(anios.size(), kVinculoDeclarante);
  if (TipoUnidadFamiliar(familia) != 1) return vinculos;
  // The first group's first three rows: the children of the family unit under 3, from 3 to 16 and over 16 years
  // old at the end of 1999; their columns, common, the declarant's, the spouse's.
  const std::vector<SFilaContadores>& filas = GruposContadores().front().filas;
  std::array<std::array<double, 3>, 3> cuantos{};
  for (std::size_t edad = 0; edad < 3; ++edad) {
    for (std::size_t c = 0; c < 3; ++c) {
      const int contador = filas[edad].contadores[c];
      if (contador >= 0) cuantos[edad][c] = LeerDoble(familia, DespContador(static_cast<std::size_t>(contador)));
    }
  }
  constexpr char kDeColumna[3] = {kVinculoComun, kVinculoDeclarante, kVinculoConyuge};
  for (std::size_t h = 0; h < anios.size(); ++h) {
    vinculos[h] = kVinculoComun;
    const int anio = marco::NumeroDeCadena(anios[h], static_cast<int>(std::min(anios[h].size(), kAnchoAnio)));
    // An unreadable or zero year leaves the child common.
    if (anio <= 0) continue;
    // A year of 1997 or later goes to band 0, 1983 to 1996 to band 1, and anything earlier to band
    // 2.
    const std::size_t edad = anio >= 1997 ? 0 : anio >= 1983 ? 1 : 2;
    for (std::size_t c = 0; c < 3; ++c) {
      if (cuantos[edad][c] < 1.0) continue;
      cuantos[edad][c] -= 1.0;
      vinculos[h] = kDeColumna[c];
      break;
    }
  }
  return vinculos;
}

// Subject s's year goes to slot (s-1)*kAnchoAnio. The spouse's year is copied even without a
// spouse, when the wizard has cleared it, and the children's years are copied only when the
// children mark is 1.
void CopiarDatosPersonales(const RegDatosFamilia& f, const AniosHijos& hijos, RegIdentificacion& identificacion) {
  unsigned char* id = identificacion.octetos;
  auto anio = [&](const char* desde, int sujeto) {
    std::memcpy(id + kDespAnioNacimientoSujeto + kAnchoAnio * static_cast<std::size_t>(sujeto - 1), desde, kAnchoAnio);
  };
  anio(reinterpret_cast<const char*>(f.octetos + kDespAnioDeclarante), marco::kSujetoDeclarante);
  anio(reinterpret_cast<const char*>(f.octetos + kDespAnioConyuge), marco::kSujetoConyuge);
  const bool conHijos = f.octetos[kDespHijos] == 1;
  if (conHijos) {
    anio(hijos[0].data(), marco::kSujetoHijo1);
    anio(hijos[1].data(), marco::kSujetoHijo2);
  }

  // The marital status: the four marks of page 1 (single, widowed, married, divorced or separated).
  constexpr std::size_t kEstados[4] = {kDespEstadoCivil1, kDespEstadoCivil2, kDespEstadoCivil3, kDespEstadoCivil4};
  constexpr int kSoltero = 0;
  constexpr int kViudo = 1;
  constexpr int kCasado = 2;
  constexpr int kDivorciado = 3;
  // Exactly one of the four marks becomes 1 and the others become 0.
  auto marcar = [&](int sujeto, int marca) {
    const std::size_t k = static_cast<std::size_t>(sujeto - 1);
    for (int e = 0; e < 4; ++e) id[kEstados[e] + k] = e == marca ? 1 : 0;
  };
  auto estadoDe = [&](int sujeto) {
    const std::size_t k = static_cast<std::size_t>(sujeto - 1);
    switch (f.octetos[kDespEstadoCivil]) {
      case kEstadoCasado: return kCasado;
      case kEstadoViudoDivorciado:
        // The argument of marcar is evaluated before marcar writes, so this reads the page's old
        // marks. Divorced is kept only if the page had divorced and not widowed; otherwise the
        // subject is widowed.
        return id[kEstados[kDivorciado] + k] != 0 && id[kEstados[kViudo] + k] == 0 ? kDivorciado : kViudo;
      case kEstadoSeparado: return kDivorciado;
      default: return kSoltero;
    }
  };
  // Only the family unit and the declarant take their status from the wizard's answer.
  for (int sujeto : {marco::kSujetoUnidadFamiliar, marco::kSujetoDeclarante}) marcar(sujeto, estadoDe(sujeto));
  const SSujetos sujetos = DerivarSujetos(f);
  // The spouse section of page 1: the declarant's (and the family unit's) spouse, and the spouse's spouse; without
  // a spouse the wizard has no year (it cleared it), and neither has the page.
  const bool conConyuge = sujetos.presentes[marco::kSujetoConyuge - 1] != 0;
  auto anioConyuge = [&](int sujeto, std::size_t desde) {
    unsigned char* destino = id + kDespAnioDelConyuge + kAnchoAnio * static_cast<std::size_t>(sujeto - 1);
    if (conConyuge) {
      std::memcpy(destino, f.octetos + desde, kAnchoAnio);
    } else {
      std::memset(destino, 0, kAnchoAnio);
    }
  };
  anioConyuge(marco::kSujetoUnidadFamiliar, kDespAnioConyuge);
  anioConyuge(marco::kSujetoDeclarante, kDespAnioConyuge);
  if (conConyuge) {
    marcar(marco::kSujetoConyuge, kCasado);
    // The spouse's own spouse year is the declarant's year.
    anioConyuge(marco::kSujetoConyuge, kDespAnioDeclarante);
  }
  if (conHijos) {
    marcar(marco::kSujetoHijo1, kSoltero);
    marcar(marco::kSujetoHijo2, kSoltero);
  }

  // The taxation marks (individual, joint) of every member present.
  const bool conjunta = sujetos.presentes[marco::kSujetoUnidadFamiliar - 1] != 0;
  // Walks the subject numbers from the family unit to the second child. Absent subjects keep their
  // marks, and present ones get exactly one of the two marks.
  for (int sujeto = marco::kSujetoUnidadFamiliar; sujeto <= marco::kSujetoHijo2; ++sujeto) {
    const std::size_t k = static_cast<std::size_t>(sujeto - 1);
    if (sujetos.presentes[k] == 0) continue;
    id[kDespTributacion1 + k] = conjunta ? 0 : 1;
    id[kDespTributacion2 + k] = conjunta ? 1 : 0;
  }
}

// Returns false as soon as seguir declines. A cap already applied to the work-income rows then
// stays applied even though section J is untouched.
bool AjustarPlanesPensiones(RegRendTrabajo& trabajo, RegApartadoJ& j, int sujeto, double tope,
                            const std::function<bool()>& seguir) {
  const auto codigo = static_cast<unsigned char>(sujeto);

  // 1. The contributions of the work-income rows.
  double suma = 0.0;
  for (std::size_t fila = 0; fila < kFilasPlanes; ++fila) {
    if (trabajo.octetos[Desp(rtrab::CodigoMiembro, fila)] == codigo) {
      suma += LeerDobleEn(trabajo, Desp(rtrab::Importe6, fila));
    }
  }
  if (suma > tope) {
    if (!seguir()) return false;
    bool primera = true;
    for (std::size_t fila = 0; fila < kFilasPlanes; ++fila) {
      if (trabajo.octetos[Desp(rtrab::CodigoMiembro, fila)] != codigo) continue;
      // The first matching row takes the whole cap and the later ones become 0; rows of 3000 and
      // 5000 with a cap of 6000 end as 6000 and 0.
      PonerDobleEn(trabajo, Desp(rtrab::Importe6, fila), primera ? tope : 0.0);
      primera = false;
    }
  }

  // 2. The entries of section J: the second and the third contribution of each.
  std::vector<std::size_t> entradas;
  for (std::size_t e = 0; e < kEntradasJ; ++e) {
    if (j.octetos[Desp(plj::CodigoMiembroPrimeraClase, e)] == codigo) entradas.push_back(e);
  }
  auto importe1 = [](std::size_t e) { return Desp(plj::Aportacion2, e); };
  auto importe2 = [](std::size_t e) { return Desp(plj::Aportacion3, e); };
  double total = 0.0;
  for (std::size_t e : entradas) {
    // Each second contribution is lowered to the cap without asking seguir.
    if (LeerDobleEn(j, importe1(e)) > tope) PonerDobleEn(j, importe1(e), tope);
    total += LeerDobleEn(j, importe1(e)) + LeerDobleEn(j, importe2(e));
  }
  if (total > tope) {
    if (!seguir()) return false;
    // With a cap of 8000 and entries (5000, 2000) and (1000, 3000), libre is 2000. The first third
    // contribution keeps 2000 and the second drops to 0. The loop below then keeps 5000 and 1000,
    // totalling 8000.
    double libre = tope;
    for (std::size_t e : entradas) libre -= LeerDobleEn(j, importe1(e));
    for (std::size_t e : entradas) {
      const double cabe = std::max(libre, 0.0);
      const double importe = std::min(LeerDobleEn(j, importe2(e)), cabe);
      PonerDobleEn(j, importe2(e), importe);
      libre -= importe;
    }
    // The second contributions alone may still be above the cap (two entries of the person): the later ones give
    // way.
    double restante = tope;
    for (std::size_t e : entradas) {
      const double importe = std::min(LeerDobleEn(j, importe1(e)), std::max(restante, 0.0));
      PonerDobleEn(j, importe1(e), importe);
      restante -= importe + LeerDobleEn(j, importe2(e));
    }
  }
  return true;
}

// The reference stays valid, but a later PonerValorAutocarga changes what it shows.
const std::string& ValorAutocarga() { return gAutocarga; }
void PonerValorAutocarga(std::string_view valor) { gAutocarga = std::string(valor); }

}  // namespace renta
