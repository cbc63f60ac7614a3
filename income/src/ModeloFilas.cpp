/*
 * Keeps a working copy of a table of fixed-width rows whose stored bytes live in an outside array,
 * shows a window of it, and writes rows back as they are finished. CModeloFilas holds the row
 * counts and the per-row decision of OrdenFila: remove an emptied row, place a new one, or store a
 * changed one. CModeloFilasDoc adds the window start m_nPrimera and a packed view of one person's
 * rows. CFilasSeccion supplies the bytes: m_aTrabajo for working rows, m_pGuardadas for stored
 * ones, and m_aIndice pointing at the shown rows. Any change of m_nPrimera is followed by
 * ReconstruirIndice, which recomputes the shown pointers and re-reads the marks.
 */
#include "income/ModeloFilas.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"

namespace renta {

// True only when the user answers the question message with the accept button.
bool ConfirmarQuitarTitular() {
  return marco::CDlgMensaje().MostrarMensaje(kMensajeQuitarTitular, marco::IconoPregunta) == marco::kBotonAceptar;
}

bool VeTodasLasFilas(int sujeto, bool hayConyugeOHijo) {
  return sujeto == marco::kSujetoUnidadFamiliar || (sujeto == marco::kSujetoDeclarante && !hayConyugeOHijo);
}

// Gives the share of a row that person sujeto sees. It is 1 for a whole-view person or for the
// row's own holder, and 0 for a row with no holder or another person's row. It is 0.5 for a
// family-unit row seen by the declarant or the spouse; for example, holder family unit and sujeto
// spouse gives 0.5.
double ParteDeFila(std::uint8_t titular, int sujeto, bool hayConyugeOHijo) {
  if (VeTodasLasFilas(sujeto, hayConyugeOHijo)) return 1.0;
  if (titular == 0) return 0.0;
  if (titular == sujeto) return 1.0;
  const bool mitadComun = sujeto == marco::kSujetoDeclarante || sujeto == marco::kSujetoConyuge;
  return titular == marco::kSujetoUnidadFamiliar && mitadComun ? 0.5 : 0.0;
}

// ---- root ----

CModeloFilas::CModeloFilas(int filas) : m_nFilas(std::max(filas, 0)) {}

// The base model has no row bytes, so every row reads as having no holder.
std::uint8_t CModeloFilas::TitularGuardada(int /*i*/) const { return 0; }
std::uint8_t CModeloFilas::TitularTrabajo(int /*i*/) const { return 0; }

// Clears the filtered state and reloads every row from its own stored place, dropping any
// one-person view.
void CModeloFilas::Recargar() {
  m_nCargadas = 0;
  m_bFiltrada = false;
  Limpiar();
  CargarFilas();
}

// m_nCargadas counts only the unbroken run of rows loaded from row 0; the first Cargar that does
// not return 1 ends the load.
void CModeloFilas::CargarFilas() {
  for (int i = 0; i < m_nFilas; ++i) {
    if (Cargar(i, i) != 1) break;
    ++m_nCargadas;
  }
}

// Only a valid row whose working holder is empty is removed; that case returns 1 and lowers
// m_nCargadas by one, and every other case returns 0.
int CModeloFilas::BorrarFilaVacia(int i) {
  if (!FilaValida(i) || TitularTrabajo(i) != 0) return 0;
  BorrarFila(i);
  --m_nCargadas;
  return 1;
}

// With orden 0, an emptied row is removed and the table reloaded, a new row (no stored holder)
// goes through InsertarFila, and an existing row is stored only if its holder changed. With any
// other orden, an empty row is refused; otherwise marca 1 restores the stored bytes and any other
// marca stores the working ones. Refusal or a failed insertion returns -1.
int CModeloFilas::OrdenFila(int fila, int orden, int marca) {
  if (!FilaValida(fila)) return -1;
  const std::uint8_t trabajo = TitularTrabajo(fila);
  if (orden == 0) {
    if (trabajo == 0) {
      BorrarFilaVacia(fila);
      Recargar();
      return 0;
    }
    const std::uint8_t guardado = TitularGuardada(fila);
    if (guardado == 0) {
      const int n = InsertarFila(fila);
      if (n < 0) return -1;
      // A move of n rows reports the range from fila-n to fila; for example, n 3 at row 8 reports
      // rows 5 to 8.
      if (n > 0) FilasMovidas(fila - n, fila);
      // A row that took no other place is stored where it stands, so that a new row is never lost.
      GuardarFila(fila);
      return n;
    }
    if (guardado != trabajo) GuardarFila(fila);
    return 0;
  }
  if (trabajo == 0) {
    marco::CDlgMensaje().MostrarMensaje("WIN045", marco::IconoExclamacion);
    AvisoFilaVacia(fila);
    return -1;
  }
  if (marca == 1) {
    RevertirFila(fila);
  } else {
    GuardarFila(fila);
  }
  return 0;
}

// ---- window over a document array ----

CModeloFilasDoc::CModeloFilasDoc(int filas, int mostradas) : CModeloFilas(filas), m_nMostradas(std::max(mostradas, 0)) {}

// fila counts from the window start and i from the whole table, so fila 2 with m_nPrimera 10 is
// row 12. Here orden 0 stores at once, and orden 1 with marca 1 also stores. Any other orden goes
// to the base rules with the absolute row.
int CModeloFilasDoc::OrdenFila(int fila, int orden, int marca) {
  const int i = m_nPrimera + fila;
  if (fila < 0 || !FilaValida(i)) return -1;
  if (orden == 0) {
    GuardarFila(i);
    return 0;
  }
  if (orden != 1) return CModeloFilas::OrdenFila(i, orden, marca);
  if (marca == 1) {
    GuardarFila(i);
    return 0;
  }
  const std::uint8_t trabajo = TitularTrabajo(i);
  if (trabajo == 0) {
    BorrarFilaVacia(i);
    // A person's own view stays that person's.
    if (m_bFiltrada) {
      FiltrarPorTitular(m_nFiltro);
    } else {
      // The index is rebuilt after the load so that the marks are read from the freshly loaded
      // first shown row.
      Recargar();
      ReconstruirIndice();
    }
    return 0;
  }
  const std::uint8_t guardado = TitularGuardada(i);
  if (guardado == 0) {
    const int n = InsertarFila(i);
    if (n < 0) return -1;
    // Unlike the base rules, a row placed elsewhere is not also stored at its own index.
    if (n > 0) {
      FilasMovidas(i - n, i);
    } else {
      GuardarFila(i);
    }
    return n;
  }
  if (guardado != trabajo) GuardarFila(i);
  return 0;
}

// Closes the gap at row i among the loaded rows: each later row moves up one and is stored, then
// the last loaded row is announced empty and stored. Example: limite 5 and i 2 copies row 3 to 2
// and row 4 to 3, then calls AvisoFilaVacia(4).
void CModeloFilasDoc::BorrarFila(int i) {
  const int limite = std::min(m_nCargadas, m_nFilas);
  if (i < 0 || i >= limite) return;
  m_bFilaQuitada = true;
  int k = i;
  for (; k + 1 < limite; ++k) {
    CopiarFila(k + 1, k);
    GuardarFila(k);
  }
  // The row that was last is now free.
  AvisoFilaVacia(k);
  GuardarFila(k);
}

// No free place (-1) leaves the row where it is and returns 0. Otherwise the row goes to that
// place, one more row counts as loaded, and the distance moved is returned: row 9 placed at 6
// returns 3. A place after i gives a negative result, which OrdenFila turns into -1.
int CModeloFilasDoc::InsertarFila(int i) {
  const int posicion = PosicionLibre(1);
  if (posicion == -1) return 0;
  ColocarFila(i, posicion);
  ++m_nCargadas;
  return i - posicion;
}

// direccion 0 moves the window one row down while its end is before the last row; 1 moves it up
// while it is not at the top. Any other value, or a move at the limit, changes nothing.
int CModeloFilasDoc::Navegar(int direccion) {
  if (direccion == 0 && m_nPrimera + m_nMostradas < m_nFilas) {
    ++m_nPrimera;
    ReconstruirIndice();
  } else if (direccion == 1 && m_nPrimera > 0) {
    --m_nPrimera;
    ReconstruirIndice();
  }
  return 0;
}

// Up is allowed whenever the window is not at the top. Down needs every shown row valid and
// holding a holder, and the window end before the limit. The limit is the loaded count when the
// filter is not the family unit and a spouse or child exists, else the whole table. Example:
// m_nPrimera 2, 4 shown, limit 6 gives 6 >= 6, so 0.
int CModeloFilasDoc::PuedeMover(int direccion) {
  if (direccion == 1) return m_nPrimera != 0 ? 1 : 0;
  if (direccion != 0) return 0;
  for (int j = 0; j < m_nMostradas; ++j) {
    const int i = m_nPrimera + j;
    if (!FilaValida(i) || TitularTrabajo(i) == 0) return 0;
  }
  const int limite = m_nFiltro != marco::kSujetoUnidadFamiliar && marco::HayConyugeOHijo() != 0 ? m_nCargadas : m_nFilas;
  return m_nPrimera + m_nMostradas >= limite ? 0 : 1;
}

// A whole view just reloads. Otherwise stored rows are packed from working row 0 in stored order,
// whole or halved per ParteDeFila, and share-0 rows are left out. Example: stored holders
// declarant, none, family unit, with a spouse present and sujeto the declarant: row 0 loads whole
// into 0 and row 2 halved into 1, so m_nCargadas is 2.
int CModeloFilasDoc::FiltrarPorTitular(int sujeto) {
  m_nFiltro = static_cast<std::uint8_t>(sujeto);
  const bool hayConyugeOHijo = marco::HayConyugeOHijo() != 0;
  if (VeTodasLasFilas(sujeto, hayConyugeOHijo)) {
    Recargar();
  } else {
    m_nCargadas = 0;
    Limpiar();
    int w = 0;
    for (int s = 0; s < m_nFilas; ++s) {
      const double parte = ParteDeFila(TitularGuardada(s), sujeto, hayConyugeOHijo);
      if (parte == 0.0) continue;
      if (parte == 1.0) {
        Cargar(w, s);
      } else {
        CargarMitad(w, s);
      }
      ++w;
      ++m_nCargadas;
    }
    m_bFiltrada = true;
    TrasFiltrar();
  }
  ReconstruirIndice();
  return 1;
}

// Moves the window a whole page forward; the rebuilt index then points at rows from the new start.
int CModeloFilasDoc::AvanzarPagina() {
  m_nPrimera += m_nMostradas;
  ReconstruirIndice();
  return 0;
}

// ---- a section over one stored array ----

CFilasSeccion::CFilasSeccion(unsigned char* guardadas, int filas, int mostradas, SFormatoFilas formato,
                             int capacidad)
    : CModeloFilasDoc(std::min(filas, capacidad), mostradas),
      m_pGuardadas(guardadas),
      m_formato(std::move(formato)),
      m_aTrabajo(static_cast<std::size_t>(m_nFilas) * m_formato.ancho, 0),
      m_aIndice(static_cast<std::size_t>(m_nMostradas), nullptr) {
  // The row count is already capped at capacidad and m_aTrabajo sized to rows times row width, all
  // zero; this first load fills it and maps the shown slots.
  Recargar();
  ReconstruirIndice();
}

unsigned char* CFilasSeccion::FilaTrabajo(int i) {
  if (!FilaValida(i)) return nullptr;
  return m_aTrabajo.data() + static_cast<std::size_t>(i) * m_formato.ancho;
}

const unsigned char* CFilasSeccion::FilaTrabajo(int i) const {
  if (!FilaValida(i)) return nullptr;
  return m_aTrabajo.data() + static_cast<std::size_t>(i) * m_formato.ancho;
}

// Null for a slot outside the window, or for a slot whose row lies past the table.
unsigned char* CFilasSeccion::FilaMostrada(int j) {
  if (j < 0 || j >= m_nMostradas) return nullptr;
  return m_aIndice[static_cast<std::size_t>(j)];
}

// A shown row has data when any byte other than its holder byte is neither zero nor a space.
bool CFilasSeccion::FilaMostradaConDatos(int j) {
  const unsigned char* fila = FilaMostrada(j);
  if (fila == nullptr) return false;
  for (std::size_t k = 0; k < m_formato.ancho; ++k) {
    if (k != m_formato.despTitular && fila[k] != 0 && fila[k] != ' ') return true;
  }
  return false;
}

unsigned char* CFilasSeccion::FilaEnDatos(int i) const {
  if (m_pGuardadas == nullptr || !FilaValida(i)) return nullptr;
  return m_pGuardadas + static_cast<std::size_t>(i) * m_formato.ancho;
}

std::uint8_t CFilasSeccion::TitularGuardada(int i) const {
  if (m_pGuardadas == nullptr || !FilaValida(i)) return 0;
  return m_pGuardadas[static_cast<std::size_t>(i) * m_formato.ancho + m_formato.despTitular];
}

std::uint8_t CFilasSeccion::TitularTrabajo(int i) const {
  const unsigned char* fila = FilaTrabajo(i);
  return fila != nullptr ? fila[m_formato.despTitular] : 0;
}

// In a packed one-person view, every row that has a holder is relabelled as the declarant's, so
// TitularTrabajo stays non-zero for it.
void CFilasSeccion::TrasFiltrar() {
  for (int i = 0; i < m_nFilas; ++i) {
    unsigned char* fila = FilaTrabajo(i);
    if (fila[m_formato.despTitular] != 0) fila[m_formato.despTitular] = marco::kSujetoDeclarante;
  }
}

// Field k maps through m_formato.campos, counted from primerCampo, to an offset within shown row
// j. The two mark sentinels resolve to m_nMarca1 and m_nMarca2, and only for slot 0. An
// out-of-range field or an empty slot gives null.
void* CFilasSeccion::DireccionCampo(int j, int k) {
  unsigned char* fila = FilaMostrada(j);
  const int n = k - m_formato.primerCampo;
  if (fila == nullptr || n < 0 || static_cast<std::size_t>(n) >= m_formato.campos.size()) return nullptr;
  const int desp = m_formato.campos[static_cast<std::size_t>(n)];
  if (desp == kCampoMarca1) return j == 0 ? &m_nMarca1 : nullptr;
  if (desp == kCampoMarca2) return j == 0 ? &m_nMarca2 : nullptr;
  return fila + desp;
}

// Returns 0 without copying when there is no stored array or either row is out of range, which
// also ends CargarFilas.
int CFilasSeccion::Cargar(int w, int s) {
  if (m_pGuardadas == nullptr || !FilaValida(s) || !FilaValida(w)) return 0;
  std::memcpy(FilaTrabajo(w), m_pGuardadas + static_cast<std::size_t>(s) * m_formato.ancho, m_formato.ancho);
  return 1;
}

// Empties the working rows, puts the window at row 0 and points the index at the zeroed rows.
void CFilasSeccion::Limpiar() {
  std::fill(m_aIndice.begin(), m_aIndice.end(), nullptr);
  std::fill(m_aTrabajo.begin(), m_aTrabajo.end(), 0);
  m_nPrimera = 0;
  ReconstruirIndice();
}

// A row with no stored holder is not loaded. Otherwise each amount at an importes offset is read
// as a double through memcpy, since offsets need not be aligned, and halved: 250.0 becomes 125.0.
void CFilasSeccion::CargarMitad(int w, int s) {
  if (TitularGuardada(s) == 0 || Cargar(w, s) != 1) return;
  unsigned char* fila = FilaTrabajo(w);
  for (std::size_t desp : m_formato.importes) {
    double valor = 0;
    std::memcpy(&valor, fila + desp, sizeof valor);
    valor *= 0.5;
    std::memcpy(fila + desp, &valor, sizeof valor);
  }
}

void CFilasSeccion::GuardarFila(int i) {
  // Rows of one person's compacted copy do not stand at their stored place; writing them would overwrite others.
  if (m_pGuardadas == nullptr || !FilaValida(i) || m_bFiltrada) return;
  std::memcpy(m_pGuardadas + static_cast<std::size_t>(i) * m_formato.ancho, FilaTrabajo(i), m_formato.ancho);
}

// Uses memmove since the two rows may be the same; a missing source leaves the destination all
// zero.
void CFilasSeccion::CopiarFila(int desde, int hasta) {
  unsigned char* destino = FilaTrabajo(hasta);
  if (destino == nullptr) return;
  const unsigned char* origen = FilaTrabajo(desde);
  if (origen == nullptr) {
    std::memset(destino, 0, m_formato.ancho);
  } else {
    std::memmove(destino, origen, m_formato.ancho);
  }
}

void CFilasSeccion::RevertirFila(int i) {
  Cargar(i, i);
  LeerMarcas();
}

int CFilasSeccion::Navegar(int direccion) {
  // A mark chosen on the shown row stays with its working row.
  EscribirMarcas();
  return CModeloFilasDoc::Navegar(direccion);
}

void CFilasSeccion::ReconstruirIndice() {
  for (int j = 0; j < m_nMostradas; ++j) m_aIndice[static_cast<std::size_t>(j)] = FilaTrabajo(m_nPrimera + j);
  LeerMarcas();
}

// Unlike BorrarFila, this shifts across the whole table, not only the loaded rows, storing each
// row moved. Example: with 4 rows and i 1, rows 2 and 3 move up, then row 3 is emptied and stored.
void CFilasSeccion::EliminarFila(int i) {
  if (!FilaValida(i)) return;
  m_bFilaQuitada = true;
  VaciarFila(i, false);
  GuardarFila(i);
  int k = i;
  for (; k + 1 < m_nFilas; ++k) {
    CopiarFila(k + 1, k);
    GuardarFila(k);
  }
  VaciarFila(k, false);
  GuardarFila(k);
  ReconstruirIndice();
}

// Zeroes the whole row; with conservarTitular, the holder byte is put back.
void CFilasSeccion::VaciarFila(int i, bool conservarTitular) {
  unsigned char* fila = FilaTrabajo(i);
  if (fila == nullptr) return;
  const unsigned char titular = fila[m_formato.despTitular];
  std::memset(fila, 0, m_formato.ancho);
  if (conservarTitular) fila[m_formato.despTitular] = titular;
}

// The option byte of shown slot 0 drives both marks: 1 sets m_nMarca1, 2 sets m_nMarca2, and any
// other value or no row clears both.
void CFilasSeccion::LeerMarcas() {
  if (!m_formato.marcasOpcion) return;
  const unsigned char* fila = FilaMostrada(0);
  const unsigned char opcion = fila != nullptr ? fila[m_formato.despOpcion] : 0;
  m_nMarca1 = opcion == 1 ? 1 : 0;
  m_nMarca2 = opcion == 2 ? 1 : 0;
}

// m_nMarca1 takes precedence. With neither mark set, only an option of 1 or 2 is cleared, and any
// other value is kept.
void CFilasSeccion::EscribirMarcas() {
  if (!m_formato.marcasOpcion) return;
  unsigned char* fila = FilaMostrada(0);
  if (fila == nullptr) return;
  if (m_nMarca1 != 0) {
    fila[m_formato.despOpcion] = 1;
  } else if (m_nMarca2 != 0) {
    fila[m_formato.despOpcion] = 2;
  } else if (fila[m_formato.despOpcion] == 1 || fila[m_formato.despOpcion] == 2) {
    fila[m_formato.despOpcion] = 0;
  }
}

}  // namespace renta
