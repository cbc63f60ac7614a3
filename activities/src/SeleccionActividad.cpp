/*
 * Writes the activity chosen in the selection window into a fixed-layout row buffer: a modules row
 * for an epigraph, or an agricultural row for a sector key. SeleccionarEpigrafe and
 * SeleccionarSector set up a loader, run the window callback and, on acceptance, pass the result
 * to the writers. SeleccionarEpigrafe also loads a second module set from the reference tables,
 * whose amounts go into each slot beside the chosen ones. The writers tell whether the row is to
 * be cleared, left as it was, or has been written.
 */
#include "activities/SeleccionActividad.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace actividades {

namespace {

template <typename T>
T LeerSeleccionActividad(const unsigned char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <typename T>
void EscribirSeleccionActividad(unsigned char* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

// A text into a fixed field: at most `ancho` bytes, the rest zero.
void EscribirTexto(unsigned char* p, std::size_t ancho, const char* texto) {
  // Example: OTROS into 12 bytes leaves 5 letters and 7 zeros; a text longer than the field is cut
  // with no terminator.
  const std::size_t largo = std::min(std::strlen(texto), ancho);
  std::memset(p, 0, ancho);
  std::memcpy(p, texto, largo);
}

// The unit text of the activities whose module of units takes it from the activity itself.
const char* UnidadActividad(std::int32_t idIae) {
  switch (idIae) {
    case 85: return "POR TERCEROS";
    case 142: return "LIBRERIAS";
    case 143: return "QUIOSCOS";
    case 168: return "CALZADO";
    case 169: return "OTROS";
    default: return "";
  }
}

std::string CodigoDeFila(const unsigned char* fila) {
  // Takes the five code bytes and stops at the first NUL; c_str supplies a terminator even when
  // all five bytes are used.
  std::string codigo(reinterpret_cast<const char*>(fila), 5);
  codigo.resize(std::strlen(codigo.c_str()));
  return codigo;
}

bool TieneLetraODigito(std::string_view codigo) {
  return std::any_of(codigo.begin(), codigo.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

int EscribirEpigrafeElegido(std::span<unsigned char, kLargoFilaModulos> fila, std::size_t longitud,
                            const CDatosMod& elegida, const CDatosMod& referencia) {
  using namespace FilaModulos;
  std::string codigo;
  elegida.DameEpigrafeIae(&codigo);
  codigo.resize(std::min<std::size_t>(codigo.size(), 5));
  std::int32_t id = 0;
  elegida.DameIdIae(&id);
  // A code with no letter or digit, e.g. empty or all blanks, means nothing was chosen and the row
  // is to be cleared.
  if (!TieneLetraODigito(codigo)) return kSeleccionBorrar;
  // The same choice again keeps the row as it is (units, answers and amounts already entered).
  if (id == LeerSeleccionActividad<std::int32_t>(fila.data() + IdIae) && codigo == CodigoDeFila(fila.data())) {
    return kSeleccionSinCambios;
  }

  unsigned char* p = fila.data();
  // The code field takes at most the given length, capped at 5, and is padded with NULs.
  const std::size_t ancho = std::min<std::size_t>(longitud, 5);
  std::string conRelleno = codigo;
  conRelleno.resize(ancho, '\0');
  std::memcpy(p + Codigo, conRelleno.data(), ancho);
  EscribirSeleccionActividad(p + IdIae, id);
  EscribirTexto(p + Unidad, 12, UnidadActividad(id));

  // All slots are zeroed first, so a set with fewer modules leaves no earlier values in the unused
  // slots.
  std::memset(p + Modulos, 0, NumeroModulos * PasoModulo);
  double maximo = 0.0;
  elegida.DameMaxImporte(&maximo);
  EscribirSeleccionActividad(p + Maximo, maximo);
  // The row has seven slots: a set with more modules cannot be written past them.
  const int cuantos = std::min<int>(elegida.DameNumeroModulos(kTipoIrpf), static_cast<int>(NumeroModulos));
  for (int k = 0; k < cuantos; ++k) {
    unsigned char* slot = p + Modulos + static_cast<std::size_t>(k) * PasoModulo;
    const CModulo* m = elegida.DameModulo(kTipoIrpf, k);
    // Only the low byte of the module number fits the slot.
    slot[ModuloId] = static_cast<unsigned char>(m->id_modulo & 0xFF);
    EscribirTexto(slot + ModuloCorta, 24, m->des_corta);
    EscribirTexto(slot + Modulo15, 15, m->des_a_15);
    EscribirSeleccionActividad(slot + ModuloImporte, m->importe);
  }

  double maximoReferencia = 0.0;
  referencia.DameMaxImporte(&maximoReferencia);
  EscribirSeleccionActividad(p + MaximoReferencia, maximoReferencia);
  const int cuantosReferencia =
      std::min<int>(referencia.DameNumeroModulos(kTipoIrpf), static_cast<int>(NumeroModulos));
  // Slot k gets the reference set's k-th amount, paired by position with the chosen set's k-th
  // module.
  for (int k = 0; k < cuantosReferencia; ++k) {
    unsigned char* slot = p + Modulos + static_cast<std::size_t>(k) * PasoModulo;
    EscribirSeleccionActividad(slot + ModuloImporteReferencia, referencia.DameModulo(kTipoIrpf, k)->importe);
  }

  // The answers that depend on the activity start again: no percentage nor start year, every yes/no unanswered.
  for (const std::size_t o : {Participacion, AnioInicio}) EscribirSeleccionActividad<double>(p + o, 0.0);
  for (const std::size_t o : {IncrementoPlantilla, SelectorReduccion, PequenaEmpresa, MarcaCuentaP}) p[o] = 0xFF;
  return kSeleccionEscrita;
}

int EscribirSectorElegido(std::span<unsigned char, kLargoFilaAgraria> fila, const CDatosMod& elegida) {
  using namespace FilaAgraria;
  // No catalogue entry, or an empty sector code, means nothing was chosen.
  if (elegida.iae == nullptr) return kSeleccionBorrar;
  const char sector = elegida.iae->cod_sector[0];
  if (sector == '\0') return kSeleccionBorrar;
  unsigned char* p = fila.data();
  // A different sector replacing an existing key wipes the row and marks its answers unanswered;
  // the same key, or an empty row, keeps the answers and only refreshes key and number.
  if (p[Clave] != 0 && p[Clave] != static_cast<unsigned char>(sector)) {
    std::memset(p, 0, fila.size());
    p[Clave] = static_cast<unsigned char>(sector);
    EscribirSeleccionActividad(p + IdIae, elegida.iae->id_iae);
    for (const std::size_t o : Respuestas) p[o] = 0xFF;
  } else {
    p[Clave] = static_cast<unsigned char>(sector);
    EscribirSeleccionActividad(p + IdIae, elegida.iae->id_iae);
  }
  return kSeleccionEscrita;
}

int SeleccionarEpigrafe(std::span<unsigned char, kLargoFilaModulos> fila, std::size_t longitud,
                        marco::CBaseDatos* base, char letraIdioma, const FVentanaActividad& ventana) {
  if (!ventana) return kSeleccionSinCambios;
  const std::int32_t idInicial = LeerSeleccionActividad<std::int32_t>(fila.data() + FilaModulos::IdIae);
  CCargaModulos carga(base);
  carga.PonerTipoSeleccion(kTipoSeleccionEpigrafe);
  carga.PonerTablas(TablasIdioma(letraIdioma));
  // The row's code is given to the loader and its number to the window, so the current choice can
  // be shown as the starting one.
  carga.PonerEpigrafeInicial(CodigoDeFila(fila.data()));
  CDatosMod elegida;
  if (!ventana(carga, idInicial, elegida)) return kSeleccionSinCambios;

  std::string codigo;
  elegida.DameEpigrafeIae(&codigo);
  CDatosMod referencia;
  std::int32_t id = 0;
  // The reference set is loaded only when the choice carries an activity number; otherwise the
  // empty one is passed on.
  if (elegida.DameIdIae(&id) != nullptr) {
    CCargaModulos segunda(base);
    segunda.PonerTipoSeleccion(kTipoSeleccionEpigrafe);
    segunda.PonerTablas(TablasReferencia(letraIdioma));
    segunda.CargarDatosModulos(id, codigo, referencia);
  }
  return EscribirEpigrafeElegido(fila, longitud, elegida, referencia);
}

int SeleccionarSector(std::span<unsigned char, kLargoFilaAgraria> fila, marco::CBaseDatos* base, char letraIdioma,
                      const FVentanaActividad& ventana) {
  if (!ventana) return kSeleccionSinCambios;
  const std::int32_t idInicial = LeerSeleccionActividad<std::int32_t>(fila.data() + FilaAgraria::IdIae);
  CCargaModulos carga(base);
  carga.PonerTipoSeleccion(kTipoSeleccionClave);
  carga.PonerTablas(TablasIdioma(letraIdioma));
  // The key byte becomes a one-character C string; a zero key gives an empty initial epigraph.
  const char clave[2] = {static_cast<char>(fila[FilaAgraria::Clave]), '\0'};
  carga.PonerEpigrafeInicial(clave);
  CDatosMod elegida;
  if (!ventana(carga, idInicial, elegida)) return kSeleccionSinCambios;
  return EscribirSectorElegido(fila, elegida);
}

}  // namespace actividades
