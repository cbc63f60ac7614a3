/*
 * Shows groups of repeating rows on a page of boxes, each group being a window of rows over a row
 * table that the page's crearTabla makes. CControlesGrupos maps each box number to a group, a
 * window row and a table field, using the group's first-box numbers and offsets. It binds each box
 * to that field's address and locks boxes according to which rows have a holder. Any window move,
 * delete or reload must be followed by rebinding, because the boxes point into the rows then
 * shown. It also counts the extra sheets the rows need and pages the windows for them, while
 * CVistaGrupos routes box events to it, recalculates and places each group's next and previous
 * buttons.
 */
#include "d100/GruposPagina.h"

#include <wx/button.h>
#include <wx/window.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "d100/ValoresFila.h"
#include "framework/Campo.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/EditEx.h"
#include "framework/EditExVentana.h"
#include "framework/Mensajes.h"
#include "framework/Prog32ViewReglas.h"
#include "framework/TextosVentana.h"
#include "income/RentaDoc.h"
#include "income/RentaReglas.h"

namespace ordinaria {

// A row's box number comes from the row's own start: primeras[j] plus the box offset, or, once the
// offset reaches inicioCola and the row has a colas entry, colas[j] plus the offset past
// inicioCola. With primeras {10, 20}, colas {50, 60} and inicioCola 3, offset 2 of row 1 is box 22
// and offset 4 is box 61; a row past primeras gives 0.
int NumeroCasillaFila(const SGrupoPagina& grupo, std::size_t j, const SCasillaFila& casilla) {
  if (j < grupo.colas.size() && casilla.desp >= grupo.inicioCola) return grupo.colas[j] + casilla.desp - grupo.inicioCola;
  return j < grupo.primeras.size() ? grupo.primeras[j] + casilla.desp : 0;
}

// Builds a group whose rows each show three boxes, at offsets 0, 1 and 2, over the fields
// primerCampo to primerCampo + 2. The first box is one byte wide and the other two kD wide, and
// the members after the box list take primerCampo, true and 1 in SGrupoPagina's order.
SGrupoPagina GrupoParImportes(int id, std::vector<int> primeras, int primerCampo) {
  const int c = primerCampo;
  return {id, std::move(primeras), {{0, c, 1}, {1, c + 1, kD}, {2, c + 2, kD}}, c, true, 1};
}

// ---- the box array ----

CControlesGrupos::CControlesGrupos(const SPaginaGrupos& pagina) : m_pagina(pagina) {}
CControlesGrupos::~CControlesGrupos() = default;

// Only keeps the data and the header; nothing is bound until Enlazar, whose TomarDocumento passes
// them on.
void CControlesGrupos::PonerDatos(DatosRenta* datos, renta::SCabeceraPagina cabecera) {
  m_pDatos = datos;
  m_cabecera = cabecera;
}

void CControlesGrupos::TomarDocumento() { renta::TomarDocumentoRenta(*this, m_pDatos, m_cabecera); }

// Any subject outside 1 to kNumeroSujetos is shown as the family unit, so filters and sheet counts
// get one of those values.
int CControlesGrupos::SujetoMostrado() const {
  const std::int32_t sujeto = marco::DameSujetoActual();
  return sujeto >= 1 && sujeto <= renta::kNumeroSujetos ? sujeto : marco::kSujetoUnidadFamiliar;
}

// Position of a group id in Grupos(), which is also its index in m_aFilas and in the button list;
// -1 for an unknown id.
int CControlesGrupos::IndiceGrupo(int grupo) const {
  const auto grupos = Grupos();
  for (std::size_t g = 0; g < grupos.size(); ++g) {
    if (grupos[g].id == grupo) return static_cast<int>(g);
  }
  return -1;
}

// Null for an unknown id, and before CrearFilas has built the tables, which it does not do without
// data.
renta::CFilasApartadoF* CControlesGrupos::Filas(int grupo) const {
  const int g = IndiceGrupo(grupo);
  if (g < 0 || static_cast<std::size_t>(g) >= m_aFilas.size()) return nullptr;
  return m_aFilas[static_cast<std::size_t>(g)].get();
}

// A copy filtered to one person is never written back, so its boxes are not editable.
bool CControlesGrupos::GrupoEditable(int grupo) const {
  const renta::CFilasApartadoF* filas = Filas(grupo);
  return filas != nullptr && !filas->EsCopiaFiltrada();
}

// Linear search over every group, row and box for the box number, where the first match wins. With
// no match only numero is set and the rest keep SCasillaGrupo's defaults, which the three getters
// below pass on.
SCasillaGrupo CControlesGrupos::Situar(int numero) const {
  SCasillaGrupo casilla;
  casilla.numero = numero;
  for (const SGrupoPagina& g : Grupos()) {
    for (std::size_t j = 0; j < g.primeras.size(); ++j) {
      for (const SCasillaFila& c : g.casillas) {
        if (NumeroCasillaFila(g, j, c) != numero) continue;
        casilla.grupo = g.id;
        casilla.fila = static_cast<int>(j);
        casilla.campo = c.campo;
        casilla.editable = GrupoEditable(g.id);
        return casilla;
      }
    }
  }
  return casilla;
}

int CControlesGrupos::GrupoDeCasilla(int numero) const { return Situar(numero).grupo; }
int CControlesGrupos::FilaDeCasilla(int numero) const { return Situar(numero).fila; }
int CControlesGrupos::CampoDeCasilla(int numero) const { return Situar(numero).campo; }

// The inverse of Situar: 0 for an unknown group, a row outside primeras, or a field that no box of
// the group shows.
int CControlesGrupos::CasillaDeCampo(int grupo, int fila, int campo) const {
  const int g = IndiceGrupo(grupo);
  if (g < 0) return 0;
  const SGrupoPagina& gp = Grupos()[static_cast<std::size_t>(g)];
  if (fila < 0 || static_cast<std::size_t>(fila) >= gp.primeras.size()) return 0;
  for (const SCasillaFila& c : gp.casillas) {
    if (c.campo == campo) return NumeroCasillaFila(gp, static_cast<std::size_t>(fila), c);
  }
  return 0;
}

unsigned char* CControlesGrupos::FilaMostrada(int grupo, int fila) const {
  renta::CFilasApartadoF* filas = Filas(grupo);
  return filas != nullptr ? filas->FilaMostrada(fila) : nullptr;
}

// Address of the stored row behind window row fila, whose stored index is DamePrimera() + fila:
// with the window at 4, row 1 is stored row 5. Null for a filtered copy, without data, and for a
// row outside the window or past the table's rows.
unsigned char* CControlesGrupos::FilaGuardada(int grupo, int fila) const {
  renta::CFilasApartadoF* filas = Filas(grupo);
  if (filas == nullptr || filas->EsCopiaFiltrada() || m_pDatos == nullptr) return nullptr;
  const int i = filas->DamePrimera() + fila;
  if (fila < 0 || fila >= filas->DameMostradas() || i >= filas->DameFilas()) return nullptr;
  return filas->FilaEnDatos(i);
}

// A missing table or field reads as 0.0.
double CControlesGrupos::DameImporteFila(int grupo, int fila, int campo) const {
  renta::CFilasApartadoF* filas = Filas(grupo);
  const auto* p = filas != nullptr ? static_cast<const unsigned char*>(filas->DireccionCampo(fila, campo)) : nullptr;
  return p != nullptr ? Doble(p) : 0.0;
}

// The working holder of a window row, or 0 for a row outside the window or with no table; 0 is
// what the locking and the empty-row search take as no holder.
std::uint8_t CControlesGrupos::ClaveFila(int grupo, int fila) const {
  renta::CFilasApartadoF* filas = Filas(grupo);
  if (filas == nullptr) return 0;
  const int i = filas->DamePrimera() + fila;
  return fila >= 0 && fila < filas->DameMostradas() ? filas->TitularTrabajo(i) : 0;
}

// The user is asked only when the edited box is the group's holder box (letter 'T', the key field)
// of an editable row, and the holder is now cleared while the row still holds data. A refusal
// reverts the row from its stored copy and relocks the group, and the change never reaches
// AlCambiarCasilla.
void CControlesGrupos::CasillaCambiada(int numero) {
  const SCasillaGrupo c = Situar(numero);
  const int indice = IndiceGrupo(c.grupo);
  const marco::CCampo* campo = CampoDeNumero(numero);
  renta::CFilasApartadoF* filas = Filas(c.grupo);
  const bool titular = c.editable && indice >= 0 && campo != nullptr && campo->Letra() == 'T' &&
                       c.campo == Grupos()[static_cast<std::size_t>(indice)].campoClave;
  if (titular && filas != nullptr && ClaveFila(c.grupo, c.fila) == 0 && filas->FilaMostradaConDatos(c.fila) &&
      !renta::ConfirmarQuitarTitular()) {
    Recargar(c.grupo, c.fila);
    SoloLecturaGrupo(c.grupo);
    return;
  }
  AlCambiarCasilla(c);
}

void CControlesGrupos::Guardar(int grupo, int fila) {
  if (renta::CFilasApartadoF* filas = Filas(grupo)) filas->OrdenFila(fila, renta::kOrdenGuardarF, 0);
}

// Deletes only an editable window row with no holder, and returns 1 when it did. The group is
// rebound at once, since the rows behind the window shift and the boxes would still point at their
// old places.
int CControlesGrupos::SuprimirSiVacia(int grupo, int fila) {
  renta::CFilasApartadoF* filas = Filas(grupo);
  if (filas == nullptr || filas->EsCopiaFiltrada() || ClaveFila(grupo, fila) != 0) return 0;
  if (FilaMostrada(grupo, fila) == nullptr) return 0;
  filas->OrdenFila(fila, renta::kOrdenSuprimirF, 1);
  EnlazarGrupo(grupo);
  return 1;
}

// Takes and clears the box asked for. Every group's removed-row flag is taken, even after a match.
// Each group that had one replaces the answer with the key box of its first row without a holder,
// so a later group wins.
int CControlesGrupos::TomarCasillaAEnfocar() {
  int casilla = std::exchange(m_nCasillaAEnfocar, 0);
  for (const SGrupoPagina& g : Grupos()) {
    renta::CFilasApartadoF* filas = Filas(g.id);
    if (filas == nullptr || !filas->TomarFilaQuitada()) continue;
    if (const int vacia = CasillaPrimeraFilaVacia(g.id)) casilla = vacia;
  }
  return casilla;
}

// Drops the pending box and the removed-row flags without acting on them.
void CControlesGrupos::OlvidarCasillaAEnfocar() {
  m_nCasillaAEnfocar = 0;
  for (const SGrupoPagina& g : Grupos()) {
    if (renta::CFilasApartadoF* filas = Filas(g.id)) filas->TomarFilaQuitada();
  }
}

// Searches the window for a row without a holder and returns its key box. When the window has
// none, it moves forward one step and searches again, for up to DameFilas() + 1 rounds, and
// returns 0 when the window cannot move. The window is left where the row was found, and each move
// rebinds the group.
int CControlesGrupos::CasillaPrimeraFilaVacia(int grupo) {
  const int g = IndiceGrupo(grupo);
  renta::CFilasApartadoF* filas = Filas(grupo);
  if (g < 0 || filas == nullptr) return 0;
  const SGrupoPagina& gp = Grupos()[static_cast<std::size_t>(g)];
  // Only rows that both the window and the box numbering have are looked at.
  const int mostradas = std::min(filas->DameMostradas(), static_cast<int>(gp.primeras.size()));
  for (int vuelta = 0; vuelta <= filas->DameFilas(); ++vuelta) {
    for (int j = 0; j < mostradas; ++j) {
      if (ClaveFila(grupo, j) == 0) return CasillaDeCampo(grupo, j, gp.campoClave);
    }
    if (filas->PuedeMover(0) != 1) return 0;
    NavegarGrupo(grupo, 0, kAccionMover, 0);
  }
  return 0;
}

void CControlesGrupos::Recargar(int grupo, int fila) {
  if (renta::CFilasApartadoF* filas = Filas(grupo)) filas->OrdenFila(fila, renta::kOrdenRevertirF, 0);
}

// Tables are rebuilt from scratch; without data m_aFilas stays empty and every Filas call gives
// null. The index passed to crearTabla is the group's position, not its id.
void CControlesGrupos::CrearFilas() {
  m_aFilas.clear();
  if (m_pDatos == nullptr) return;
  const auto grupos = Grupos();
  for (std::size_t g = 0; g < grupos.size(); ++g) m_aFilas.push_back(m_pagina.crearTabla(static_cast<int>(g), *m_pDatos));
  FiltrarFilas();
}

// Remembers the subject it filtered for, which Refrescar compares to decide whether to filter
// again. Groups split by holder get a copy for that subject, while other groups reload from the
// data and rebuild their index.
void CControlesGrupos::FiltrarFilas() {
  m_nSujetoFiltro = SujetoMostrado();
  const auto grupos = Grupos();
  for (std::size_t g = 0; g < m_aFilas.size() && g < grupos.size(); ++g) {
    if (!m_aFilas[g]) continue;
    if (grupos[g].porTitular) {
      m_aFilas[g]->FiltrarPorTitular(m_nSujetoFiltro);
    } else {
      m_aFilas[g]->Recargar();
      m_aFilas[g]->ReconstruirIndice();
    }
  }
}

void* CControlesGrupos::LugarCasilla(int grupo, int fila, const SCasillaFila& casilla) {
  renta::CFilasApartadoF* filas = Filas(grupo);
  return filas != nullptr ? filas->DireccionCampo(fila, casilla.campo) : nullptr;
}

// Binds each box of each window row to its field. A box with a link field also gets its detail,
// module record and read links, but a failed bind or a missing link skips those. Locks are
// reapplied last, since they depend on the holders of the rows just bound.
void CControlesGrupos::EnlazarGrupo(int grupo) {
  const int g = IndiceGrupo(grupo);
  if (g < 0) return;
  const SGrupoPagina& gp = Grupos()[static_cast<std::size_t>(g)];
  renta::CFilasApartadoF* filas = Filas(grupo);
  for (std::size_t j = 0; j < gp.primeras.size(); ++j) {
    const int fila = static_cast<int>(j);
    for (const SCasillaFila& c : gp.casillas) {
      void* enlace = c.enlace >= 0 && filas != nullptr ? filas->DireccionCampo(fila, c.enlace) : nullptr;
      marco::CCampo* campo = CampoDeNumero(NumeroCasillaFila(gp, j, c));
      if (renta::EnlazarCasilla(campo, LugarCasilla(grupo, fila, c), c.tamano, enlace) == 0 || enlace == nullptr) {
        continue;
      }
      // A non-null link needs a table, so filas is non-null from here on.
      campo->CampoDetalle = c.campoDetalle;
      if (c.modulo >= 0) {
        // An 'M' box's edit reads its link as the record of its entry, its product and its row.
        marco::SEnlaceModulo& registro = m_enlacesModulo[campo];
        registro.entrada = static_cast<unsigned char*>(enlace) + c.despEntrada;
        registro.actividad = fila;
        registro.producto = c.modulo;
        registro.registro = FilaMostrada(grupo, fila);
        campo->Enlace = &registro;
      }
      // Each read-link slot with a non-negative field gets that field's address in the same row;
      // slots with negative fields are left as they were.
      for (std::size_t k = 0; k < c.lectura.size(); ++k) {
        if (c.lectura[k] >= 0) campo->EnlacesLectura[k] = filas->DireccionCampo(fila, c.lectura[k]);
      }
    }
  }
  SoloLecturaGrupo(grupo);
}

void CControlesGrupos::EnlazarFilas() {
  for (const SGrupoPagina& g : Grupos()) EnlazarGrupo(g.id);
}

void CControlesGrupos::Bloquear(int numero, bool bloqueada) { renta::PonerSoloLectura(CampoDeNumero(numero), bloqueada); }

// The whole group is locked when it is not editable. Otherwise a row's head boxes (offset below
// gp.cabeza) open only when the row before it has a holder, and its other boxes only when the row
// itself has one. With row 0 held and row 1 not, row 0 is all open, row 1 has its head open and
// the rest locked, and row 2 is locked throughout.
void CControlesGrupos::SoloLecturaGrupo(int grupo) {
  const int g = IndiceGrupo(grupo);
  if (g < 0) return;
  const SGrupoPagina& gp = Grupos()[static_cast<std::size_t>(g)];
  const bool editable = GrupoEditable(grupo);
  bool abierta = true;  // the first row's head is always open
  for (std::size_t j = 0; j < gp.primeras.size(); ++j) {
    const bool conClave = ClaveFila(grupo, static_cast<int>(j)) != 0;
    for (const SCasillaFila& c : gp.casillas) {
      const bool cabeza = c.desp < gp.cabeza;
      Bloquear(NumeroCasillaFila(gp, j, c), !editable || (cabeza ? !abierta : !conClave));
    }
    abierta = conClave;
  }
}

// Brings every window back to the data after a calculation, then rebinds. A filtered copy is
// filtered again, which puts its window on its first row, and is then stepped forward as many
// times as its first row index was. Other tables revert each shown row to its stored copy.
void CControlesGrupos::RecargarGrupos() {
  const auto grupos = Grupos();
  for (std::size_t g = 0; g < m_aFilas.size() && g < grupos.size(); ++g) {
    renta::CFilasApartadoF* filas = m_aFilas[g].get();
    if (filas == nullptr) continue;
    if (filas->EsCopiaFiltrada()) {
      const int primera = filas->DamePrimera();
      filas->FiltrarPorTitular(m_nSujetoFiltro);
      for (int k = 0; k < primera; ++k) filas->Navegar(0);
    } else {
      for (int j = 0; j < filas->DameMostradas(); ++j) filas->OrdenFila(j, renta::kOrdenRevertirF, 0);
    }
  }
  EnlazarFilas();
}

// Window moves and the can-move query are handled here; any other action goes to AccionFila, and a
// missing table gives 0. When the page has a sheet-mark box, the sheet count is redone after every
// action.
int CControlesGrupos::NavegarGrupo(int grupo, int fila, int accion, int extra) {
  renta::CFilasApartadoF* filas = Filas(grupo);
  if (filas == nullptr) return 0;
  int resultado = 0;
  if (!AccionVentana(*filas, grupo, fila, accion, resultado)) {
    resultado = AccionFila(*filas, grupo, fila, accion, extra);
  }
  if (CasillaMarcaHojas() != 0) ContarHojas();
  return resultado;
}

// Direction 0 is next and any other value is previous, as the button pairs use them. A move
// rebinds the group because the boxes point into the rows shown before.
bool CControlesGrupos::AccionVentana(renta::CFilasApartadoF& filas, int grupo, int fila, int accion, int& resultado) {
  switch (accion) {
    case kAccionPuedeMover:
      resultado = filas.PuedeMover(fila == 0 ? 0 : 1);
      return true;
    case kAccionMover:
      filas.Navegar(fila == 0 ? 0 : 1);
      EnlazarGrupo(grupo);
      return true;
    default:
      return false;
  }
}

// Only when an editable row's stored holder is set and differs from the working one is the stored
// row removed with order borrar and then saved with order guardar, in that order. The locks are
// redone in every case.
void CControlesGrupos::CambiarTitularFila(renta::CFilasApartadoF& filas, int grupo, int fila, int borrar, int guardar,
                                          int marcaGuardar) {
  const int i = filas.DamePrimera() + fila;
  const std::uint8_t guardado = filas.TitularGuardada(i);
  if (!filas.EsCopiaFiltrada() && guardado != 0 && guardado != filas.TitularTrabajo(i)) {
    filas.OrdenFila(fila, borrar, 1);
    filas.OrdenFila(fila, guardar, marcaGuardar);
  }
  SoloLecturaGrupo(grupo);
}

// Returns nullopt when no dialog has that name, the dialog has no opener, or its block size
// differs from bloque; otherwise it returns the dialog's own result.
std::optional<int> CControlesGrupos::AbrirDialogoFila(std::string_view ventana, std::span<unsigned char> bloque,
                                                      std::int32_t primerParametro, wxWindow* padre,
                                                      std::int32_t sujeto) {
  const marco::SDialogoDetalle* dialogo = marco::BuscarDialogoDetalle(ventana);
  if (dialogo == nullptr || !dialogo->abrir || dialogo->tamanoBloque != bloque.size()) return std::nullopt;
  marco::SPeticionDetalle peticion;
  peticion.padre = padre;
  peticion.primerParametro = primerParametro;
  peticion.sujeto = sujeto;
  peticion.conyugeOPrimerHijo = marco::HayConyugeOHijo();
  peticion.bloque = bloque;
  return dialogo->abrir(peticion);
}

// Numbers rows across a list of groups as one list, each group taking kMostradasGrupoF rows, so
// the second group's row 1 is kMostradasGrupoF + 1. Returns -1 for group 0 or a group not in the
// list.
int CControlesGrupos::FilaDePares(const SCasillaGrupo& casilla, std::initializer_list<int> grupos) {
  int primera = 0;
  for (int grupo : grupos) {
    if (casilla.grupo != 0 && casilla.grupo == grupo) return primera + casilla.fila;
    primera += renta::kMostradasGrupoF;
  }
  return -1;
}

// When the focus leaves a flattened row, the row it leaves is decoded back (quotient for the
// group, remainder for the row) and warned about if incomplete; foco then follows the new row. A
// negative foco warns nothing.
void CControlesGrupos::CambiarFilaPares(int& foco, int ahora, std::initializer_list<int> grupos) {
  if (ahora == foco) return;
  if (foco >= 0 && static_cast<std::size_t>(foco / renta::kMostradasGrupoF) < grupos.size()) {
    AvisarParIncompleto(grupos.begin()[foco / renta::kMostradasGrupoF], foco % renta::kMostradasGrupoF);
  }
  foco = ahora;
}

// A pair is incomplete when exactly one of the total and the part is zero; both zero or both set
// gives no message.
void CControlesGrupos::AvisarParIncompleto(int grupo, int fila) {
  const unsigned char* f = FilaMostrada(grupo, fila);
  if (f != nullptr &&
      (Doble(f + renta::kTotalFilaDosImportes) == 0) != (Doble(f + renta::kParteFilaDosImportes) == 0)) {
    marco::CDlgMensaje().MostrarMensaje("100R177", marco::IconoAsterisco);
  }
}

// The name box is taken as the box right after the tax number box.
void CControlesGrupos::EnlazarCabecera(int casillaEjemplar, int casillaNif) {
  renta::EnlazarCasilla(CampoDeNumero(casillaNif), m_cabecera.nif, renta::kAnchoCabeceraNif);
  renta::EnlazarCasilla(CampoDeNumero(casillaNif + 1), m_cabecera.nombre, renta::kAnchoCabeceraTexto);
  renta::EnlazarCasilla(CampoDeNumero(casillaEjemplar), m_cabecera.ejemplar, renta::kAnchoCabeceraTexto);
}

void CControlesGrupos::EnlazarFijas() { EnlazarCabecera(m_pagina.casillaEjemplar, m_pagina.casillaNif); }

// An index past m_aNotas is ignored. The buffer is zeroed before at most kAnchoNota bytes are
// copied, so a shorter text is padded with zeros.
void CControlesGrupos::EnlazarNota(int numero, std::string_view nota, std::size_t cual) {
  if (cual >= m_aNotas.size()) return;
  // The note speaks the interface's language, as the page's picture around it does.
  const std::string texto = marco::TextoFijo1252(nota);
  auto& destino = m_aNotas[cual];
  destino.fill('\0');
  std::memcpy(destino.data(), texto.data(), std::min(texto.size(), kAnchoNota));
  renta::EnlazarCasilla(CampoDeNumero(numero), destino.data(), kAnchoNota);
}

// Full rebinding. Every box is unbound first so that none keeps a place from an earlier binding.
// The tables must exist before EnlazarFilas, or the row boxes get null places, and the sheet count
// comes last since it reads the new tables.
void CControlesGrupos::Enlazar(int liberarAntes) {
  if (liberarAntes != 0) LiberarEnlaces();
  m_pTitulo.reset();
  TomarDocumento();
  for (int i = 0; i < NumeroCampos(); ++i) renta::EnlazarCasilla(Campo(i), nullptr, 0);
  CrearFilas();
  EnlazarFijas();
  if (m_pDatos != nullptr) renta::EnlazarCasillasDatos(*this, CasillasFijas(), *m_pDatos);
  if (const int marca = CasillaMarcaHojas()) renta::EnlazarCasilla(CampoDeNumero(marca), m_aMarcaHojas.data(), kAnchoMarcaHojas);
  EnlazarFilas();
  ContarHojas();
}

// Boxes are unbound before the tables and module records they point into are destroyed.
void CControlesGrupos::LiberarEnlaces() {
  for (int i = 0; i < NumeroCampos(); ++i) renta::EnlazarCasilla(Campo(i), nullptr, 0);
  m_enlacesModulo.clear();
  m_aFilas.clear();
  m_pTitulo.reset();
}

// Nothing to do before Enlazar has built the tables.
void CControlesGrupos::Refrescar() {
  if (m_pDatos == nullptr || m_aFilas.empty()) return;
  // Filtering reloads the rows and puts each window back on its first row: only when the person changed.
  if (SujetoMostrado() != m_nSujetoFiltro) FiltrarFilas();
  EnlazarFilas();
  ContarHojas();
}

// Counts, per group, the stored rows with a holder that belong to the shown subject, and keeps the
// largest count. The family unit view counts all of them, and a single person counts their own
// rows. The declarant and spouse also count rows held by the family unit, and groups not split by
// holder count every held row.
int CControlesGrupos::ContarHojas() {
  m_nHojasExtra = 0;
  if (m_pDatos == nullptr) return 0;
  const int sujeto = SujetoMostrado();
  int maximo = 0;
  for (const SGrupoPagina& g : Grupos()) {
    renta::CFilasApartadoF* filas = Filas(g.id);
    if (filas == nullptr) continue;
    int cuenta = 0;
    for (int i = 0; i < filas->DameFilas(); ++i) {
      const std::uint8_t titular = filas->TitularGuardada(i);
      if (titular == 0) continue;
      const bool suya = sujeto == marco::kSujetoUnidadFamiliar || titular == sujeto ||
                        (titular == marco::kSujetoUnidadFamiliar &&
                         (sujeto == marco::kSujetoDeclarante || sujeto == marco::kSujetoConyuge));
      if (suya || !g.porTitular) ++cuenta;
    }
    maximo = std::max(maximo, cuenta);
  }
  // The first sheet holds the first rows; each further sheet as many again.
  const int porHoja = std::max(FilasPorHoja(), 1);
  // Extra sheets are the rounded-up quotient minus the first sheet: 7 rows at 3 per sheet need 3
  // sheets, so 2 are extra. FilasPorHoja is floored at 1 so the division is never by zero.
  m_nHojasExtra = maximo == 0 ? 0 : (maximo + porHoja - 1) / porHoja - 1;
  return m_nHojasExtra;
}

// The same sheet count for one group, using the caller's test for which stored rows are shown and
// reading the holder as the row's byte at despTitular. The family unit counts every shown row, and
// 4 rows at 3 per sheet give 1 extra sheet.
int CControlesGrupos::ContarHojasFilas(int grupo, bool (*mostrada)(const unsigned char* fila),
                                       std::size_t despTitular) {
  int n = 0;
  const renta::CFilasApartadoF* filas = Filas(grupo);
  const int sujeto = SujetoMostrado();
  if (filas != nullptr && m_pDatos != nullptr) {
    for (int i = 0; i < filas->DameFilas(); ++i) {
      const unsigned char* f = filas->FilaEnDatos(i);
      if (f == nullptr || !mostrada(f)) continue;
      if (sujeto == marco::kSujetoUnidadFamiliar || f[despTitular] == sujeto) ++n;
    }
  }
  const int porHoja = std::max(FilasPorHoja(), 1);
  m_nHojasExtra = n == 0 ? 0 : (n + porHoja - 1) / porHoja - 1;
  return m_nHojasExtra;
}

// The sheet mark shows the extra sheet count on the first sheet only; every other sheet, and a
// page with no extra sheets, shows '0'.
void CControlesGrupos::CamposDerivados(int hoja) {
  const int marca = CasillaMarcaHojas();
  if (marca == 0) return;
  PonerMarcaHojas(hoja == 1 && m_nHojasExtra > 0 ? static_cast<char>('0' + m_nHojasExtra) : '0');
  EnlazarDerivada(marca, "S1*5.0", MarcaHojas(), kAnchoMarcaHojas);
}

void CControlesGrupos::PonerMarcaHojas(char valor) {
  std::fill(m_aMarcaHojas.begin(), m_aMarcaHojas.begin() + kAnchoMarcaHojas, valor);
}

// Unbinds and redraws so the box shows empty at once.
void CControlesGrupos::Vaciar(int numero) {
  renta::EnlazarCasilla(CampoDeNumero(numero), nullptr, 0);
  if (marco::CCampo* campo = CampoDeNumero(numero)) campo->ActualizarTexto();
}

// Turns a box into a derived one. The new mask is stored and marked unresolved so that LeerMascara
// reads it again, then the box is bound to valor and redrawn.
void CControlesGrupos::EnlazarDerivada(int numero, std::string_view mascara, char* valor, std::size_t tamano) {
  marco::CCampo* campo = CampoDeNumero(numero);
  if (campo == nullptr) return;
  campo->StrValidac = std::string(mascara);
  campo->MascaraResuelta = 0;
  campo->LeerMascara('P');
  campo->fminternet = "010X";
  renta::EnlazarCasilla(campo, valor, tamano);
  campo->ActualizarTexto();
}

// Prepares sheet hoja of the page. Sheet 1 or lower rebinds everything and shows the extra sheet
// count in the mark. A sheet past the count returns 0 and leaves the title box empty. Otherwise
// each window moves on, the total boxes are emptied and the sheet title is bound.
int CControlesGrupos::AvisoGrupo(int hoja, int palabra) {
  PonerMarcaHojas(' ');
  if (hoja <= 1) {
    Enlazar(1);
    Refrescar();
    if (m_nHojasExtra > 0) {
      PonerMarcaHojas(static_cast<char>('0' + m_nHojasExtra));
      if (const int marca = CasillaMarcaHojas()) {
        if (marco::CCampo* campo = CampoDeNumero(marca)) campo->ActualizarTexto();
      }
    }
    return 1;
  }
  // hoja - 1 is the extra sheet asked for, so with 2 extra sheets sheet 3 is served and sheet 4 is
  // not.
  if (hoja - 1 > m_nHojasExtra) {
    m_pTitulo.reset();
    if (const int titulo = CasillaTituloHoja()) Vaciar(titulo);
    return 0;
  }
  // Sheet 2 moves the windows one page on; sheet 3 once more, or twice at once for a caller that makes a new box
  // array for each sheet.
  const int paginas = hoja == 3 && palabra == 1 ? 2 : 1;
  for (auto& f : m_aFilas) {
    if (!f) continue;
    for (int p = 0; p < paginas; ++p) f->AvanzarPagina();
  }
  EnlazarFilas();
  for (int n : CasillasTotales()) Vaciar(n);
  // The title is kept in m_pTitulo so the box's place outlives this call. The buffer is one byte
  // longer than the width and zeroed, so a title cut at the width still ends in a zero.
  m_pTitulo = std::make_unique<std::array<char, kAnchoTituloGrupos + 1>>();
  m_pTitulo->fill('\0');
  const std::string titulo = marco::TextoDeTabla(kCodigoTituloHoja, kTituloHojaGrupos);
  std::memcpy(m_pTitulo->data(), titulo.data(), std::min(titulo.size(), kAnchoTituloGrupos));
  if (const int titulo = CasillaTituloHoja()) {
    renta::EnlazarCasilla(CampoDeNumero(titulo), m_pTitulo->data(), kAnchoTituloGrupos);
  }
  return 1;
}

// ---- the view ----

wxIMPLEMENT_ABSTRACT_CLASS(CVistaGrupos, renta::CRentaVista);

// The static_cast assumes the controls are a CControlesGrupos.
CControlesGrupos* CVistaGrupos::Grupos() const { return static_cast<CControlesGrupos*>(DameControles()); }

// After the declaration is recalculated, the windows are brought back from the data, so the boxes
// show what the calculation left there.
void CVistaGrupos::CalcularTodo() {
  if (renta::CRentaDoc* documento = DameDocumentoRenta()) documento->Calcular(1);
  Grupos()->RecargarGrupos();
  RefrescarControles();
}

void CVistaGrupos::ConfirmarCampoActivo() {
  renta::CRentaVista::ConfirmarCampoActivo();
  RefrescarControles();
  HabilitarBotonesGrupos();
}

// A pending box means rows may have moved, so the buttons and boxes are refreshed.
int CVistaGrupos::TomarCasillaPedida() {
  const int casilla = Grupos()->TomarCasillaAEnfocar();
  if (casilla != 0) {
    HabilitarBotonesGrupos();
    RefrescarControles();
  }
  return casilla;
}

// Returns 1 when other views were told of the change.
int CVistaGrupos::AplicarDependencias(int numero) {
  Grupos()->CasillaCambiada(numero);
  HabilitarBotonesGrupos();
  CalcularTodo();
  return AvisarOtrasVistas(numero) ? 1 : 0;
}

// Calculates only when the controls say the confirmed box needs it, but always asks to mark the
// document modified, which MarcarDocumentoModificado may skip.
int CVistaGrupos::Recalcular(int numero) {
  const int calcular = Grupos()->CasillaConfirmada(numero);
  HabilitarBotonesGrupos();
  if (calcular != 0) CalcularTodo();
  MarcarDocumentoModificado();
  return calcular;
}

int CVistaGrupos::ComprobarCampo(int numero) {
  const int resultado = Grupos()->ComprobarCasilla(numero);
  HabilitarBotonesGrupos();
  CalcularTodo();
  // Also after a refusal: a rule that refuses a value may change the declaration all the same (an amount above its
  // ceiling set to 0); one that puts back what the row had leaves it as it was, which is no change.
  MarcarDocumentoModificado();
  return resultado;
}

// Snapshots the whole declaration before the base saves the active edit, for
// MarcarDocumentoModificado to compare against.
void CVistaGrupos::GuardarEditActivo() {
  if (const renta::CRentaDoc* doc = DameDocumentoRenta()) m_pAntesDeGuardar = std::make_unique<DatosRenta>(doc->Datos());
  CRentaVista::GuardarEditActivo();
}

// Skips the modified mark when the data is byte for byte as it was at the last snapshot; with no
// snapshot or no document, it always marks.
void CVistaGrupos::MarcarDocumentoModificado() {
  const renta::CRentaDoc* doc = DameDocumentoRenta();
  if (m_pAntesDeGuardar && doc != nullptr &&
      std::memcmp(m_pAntesDeGuardar.get(), &doc->Datos(), sizeof(DatosRenta)) == 0) {
    return;
  }
  CRentaVista::MarcarDocumentoModificado();
}

void CVistaGrupos::AvisarInfoPersona() {
  // Warns only while a single person is shown and HayConyugeOHijo returns 1.
  if (marco::DameSujetoActual() != marco::kSujetoUnidadFamiliar && marco::HayConyugeOHijo() == 1) {
    marco::CDlgMensaje().MostrarMensaje("WINR007", marco::IconoExclamacion);
  }
}

void CVistaGrupos::TrasInfoFila(int casilla) {
  HabilitarBotonesGrupos();
  ActivarMasTarde(casilla);
}

// Deferred with CallAfter so the focus moves once the current event has been handled.
int CVistaGrupos::FocoMasTarde(int numero) {
  CallAfter([this, numero] { Grupos()->FocoEnCasilla(numero); });
  return 1;
}

// Buttons are kept two per group, next at 2g and previous at 2g + 1. Returns false for an unknown
// group, or before HabilitarBotonesGrupos has sized the list.
bool CVistaGrupos::BotonHabilitado(int grupo, int direccion) const {
  const int g = Grupos()->IndiceGrupo(grupo);
  const auto i = static_cast<std::size_t>(2 * g + (direccion == 0 ? 0 : 1));
  return g >= 0 && i < m_aHabilitado.size() && m_aHabilitado[i];
}

// Asks each group whether it can move each way and enables the matching button where one exists.
// Each query goes through NavegarGrupo, so it can also recount sheets.
void CVistaGrupos::HabilitarBotonesGrupos() {
  const auto grupos = Grupos()->Grupos();
  m_aHabilitado.resize(2 * grupos.size(), false);
  for (std::size_t g = 0; g < grupos.size(); ++g) {
    for (int direccion = 0; direccion < 2; ++direccion) {
      const std::size_t i = 2 * g + static_cast<std::size_t>(direccion);
      m_aHabilitado[i] = Grupos()->NavegarGrupo(grupos[g].id, direccion, kAccionPuedeMover, 0) > 0;
      if (i < m_aBotones.size() && m_aBotones[i] != nullptr) m_aBotones[i]->Enable(m_aHabilitado[i]);
    }
  }
}

// A refused confirmation leaves the window where it was and returns 0.
int CVistaGrupos::MoverGrupo(int direccion, int grupo) {
  if (!ConfirmarAntesDeMover()) return 0;
  Grupos()->NavegarGrupo(grupo, direccion, kAccionMover, 0);
  HabilitarBotonesGrupos();
  RefrescarControles();
  EnfocarTrasMover();
  return 1;
}

// Group buttons are created once, only with a window and only when the page names boxes for them.
// Their ids start at PrimerComando(), with even ids for next and odd ids for previous, which
// AlBoton decodes. Row buttons are also created once, and each lambda keeps its own row index.
int CVistaGrupos::PrepararCampos() {
  renta::CRentaVista::PrepararCampos();
  wxWindow* ventana = DameVentana();
  const auto grupos = Grupos()->Grupos();
  if (ventana != nullptr && m_aBotones.empty() && !CasillasBotones().empty()) {
    for (std::size_t i = 0; i < 2 * grupos.size(); ++i) {
      const bool siguiente = i % 2 == 0;
      wxButton* boton = CrearBotonPagina(PrimerComando() + static_cast<int>(i), siguiente ? ">" : "<",
                                         siguiente ? "Siguiente" : "Anterior");
      boton->Bind(wxEVT_BUTTON, &CVistaGrupos::AlBoton, this);
      m_aBotones.push_back(boton);
    }
    ColocarBotones();
  }
  HabilitarBotonesGrupos();
  const SBotonesFila botones = BotonesFila();
  if (ventana != nullptr && m_aBotonesFila.empty()) {
    for (int j = 0; j < botones.filas; ++j) {
      wxButton* boton = CrearBotonPagina(botones.primerComando + j, botones.texto, botones.ayuda);
      boton->Bind(wxEVT_BUTTON, [this, j](wxCommandEvent&) { PulsarBotonFila(j); });
      m_aBotonesFila.push_back(boton);
    }
  }
  ColocarBotonesFila();
  return 1;
}

void CVistaGrupos::AlMostrarCampo() {
  ColocarBotones();
  ColocarBotonesFila();
}

// Each row button is square, as tall as its box and at least 12 wide, and stands separacion away
// to the left or right of the box. Box numbers start at 1, hence casilla - 1.
void CVistaGrupos::ColocarBotonesFila() {
  const SBotonesFila botones = BotonesFila();
  const plataforma::CPunto desplazamiento = Desplazamiento();
  for (std::size_t j = 0; j < m_aBotonesFila.size(); ++j) {
    const int casilla = CasillaBotonFila(static_cast<int>(j));
    const marco::CCampo* campo = casilla > 0 ? DameCampo(casilla - 1) : nullptr;
    if (m_aBotonesFila[j] == nullptr || campo == nullptr) continue;
    const plataforma::CRectangulo r = marco::RectanguloCampoEnVentana(*campo, desplazamiento);
    const int lado = std::max(12, static_cast<int>(r.bottom - r.top));
    const int x = botones.izquierda ? r.left - botones.separacion - lado : r.right + botones.separacion;
    m_aBotonesFila[j]->SetSize(x, r.top, lado, lado);
  }
}

// The side is 20 page units scaled, at least 12, and the pair stands above the box with a gap of
// at least 3. With scale 1.5 the side is 30 and the gap 9, giving a top at r.top - 39, the
// previous button at r.right - 64 and the next at r.right - 30.
void CVistaGrupos::ColocarBotones() {
  constexpr double kLado = 20.0;  // page units
  const double escala = Geometria().escalaCampos > 0 ? Geometria().escalaCampos : 1.0;
  const int lado = std::max(12, static_cast<int>(kLado * escala));
  const plataforma::CPunto desplazamiento = Desplazamiento();
  const auto casillas = CasillasBotones();
  for (std::size_t g = 0; 2 * g + 1 < m_aBotones.size(); ++g) {
    const marco::CCampo* campo = g < casillas.size() ? DameCampo(casillas[g] - 1) : nullptr;
    if (campo == nullptr) continue;
    const plataforma::CRectangulo r = marco::RectanguloCampoEnVentana(*campo, desplazamiento);
    // The pair stands above the right end of the group's first row, on the group's heading: previous, then next.
    const int y = r.top - lado - std::max(3, static_cast<int>(6 * escala));
    if (wxButton* anterior = m_aBotones[2 * g + 1]) anterior->SetSize(r.right - 2 * lado - 4, y, lado, lado);
    if (wxButton* siguiente = m_aBotones[2 * g]) siguiente->SetSize(r.right - lado, y, lado, lado);
  }
}

// Ids outside this view's buttons are skipped on to other handlers; the rest are decoded to group
// i / 2 and direction i % 2.
void CVistaGrupos::AlBoton(wxCommandEvent& evento) {
  const int i = evento.GetId() - PrimerComando();
  const auto grupos = Grupos()->Grupos();
  if (i < 0 || static_cast<std::size_t>(i) >= 2 * grupos.size()) {
    evento.Skip();
    return;
  }
  MoverGrupo(i % 2, grupos[static_cast<std::size_t>(i / 2)].id);
}

}  // namespace ordinaria
