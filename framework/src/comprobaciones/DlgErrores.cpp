/*
 * Runs the list of findings left by a declaration's check. LlenarLista reads the findings from a
 * source, either given or made on demand over the tables, and joins the notes the document adds.
 * It fills a read-only grid, opens it on the first error, and sets buttons and texts from the
 * resulting state. Buttons reach their handlers through Pulsar, and a chosen finding can take the
 * user to its box through m_destinoIrA. Every method acts through m_pVentana and does nothing, or
 * returns early, without it.
 */
#include "framework/DlgErrores.h"

#include <filesystem>
#include <new>
#include <system_error>

#include "framework/DlgMensaje.h"
#include "framework/GridCtrl.h"
#include "framework/GridModelo.h"
#include "framework/Prog32Doc.h"
#include "platform/Lienzo.h"
#include "platform/Texto.h"

namespace marco {

namespace {

struct SBotonAvisos {
  int id;
  int imagen;
};
// Each button with its picture. In file mode the print-declaration button takes the writing
// picture instead.
constexpr SBotonAvisos kBotonesAvisos[] = {
    {kIdCancelarAvisos, kImagenBotonCancelarAvisos}, {kIdImprimirDeclaracion, kImagenBotonImprimir},
    {kIdImprimirLista, kImagenBotonImprimirLista},   {kIdRevisar, kImagenBotonRevisar},
    {kIdValidacionDetallada, kImagenBotonValidacion},
};

// A4 in points.
constexpr double kAnchoA4 = 595.276;
constexpr double kAltoA4 = 841.89;
// Passed to the PDF canvas with the A4 page size.
constexpr int kPuntosImpresion = 300;

}  // namespace

CDlgErrores::CDlgErrores(wxWindow* padre) : m_pPadre(padre) {}

CDlgErrores::~CDlgErrores() = default;

CFuenteAvisos& CDlgErrores::Fuente() {
  // A source set from outside wins. Otherwise a table-backed source is made on first use and kept.
  if (m_pFuente != nullptr) return *m_pFuente;
  if (!m_pFuenteTablas) m_pFuenteTablas = std::make_unique<CFuenteAvisosTablas>();
  return *m_pFuenteTablas;
}

void CDlgErrores::AvisarUsuario(std::string_view texto) {
  // Messages open over the window's message parent, or over the constructor's parent when there is
  // no window.
  CDlgMensaje(m_pVentana != nullptr ? m_pVentana->VentanaMensajes() : m_pPadre)
      .MostrarMensaje({}, IconoExclamacion, texto);
}

int CDlgErrores::OnInitDialog() {
  if (m_pVentana == nullptr) return 1;
  for (const SBotonAvisos& b : kBotonesAvisos) {
    const int imagen = b.id == kIdImprimirDeclaracion && m_bModoFichero ? kImagenBotonEscribir : b.imagen;
    m_pVentana->PonerImagenBoton(b.id, imagen);
  }
  // Detailed validation starts disabled. Outside navigation, printing and review start disabled
  // too, and LlenarLista's state may then enable them again.
  m_pVentana->Habilitar(kIdValidacionDetallada, false);
  if (!m_bNavegacion) {
    m_pVentana->Habilitar(kIdImprimirDeclaracion, false);
    m_pVentana->Habilitar(kIdRevisar, false);
  }
  CGridModelo& grid = m_pVentana->Grid();
  PrepararListaAvisos(grid);
  LlenarLista();
  // The first row grows by half: a height of 20 becomes 30.
  grid.PonAltoFila(0, grid.DameAltoFila(0) * 3 / 2);
  m_pVentana->GridCambiado();
  return 1;
}

void CDlgErrores::AplicarEstado(const SEstadoAvisos& e) {
  CVentanaAvisos& v = *m_pVentana;
  v.Habilitar(kIdImprimirDeclaracion, e.imprimirHabilitado);
  v.Habilitar(kIdRevisar, e.revisarHabilitado);
  v.PonerTexto(kIdTextoSeleccion, e.textoSeleccion);
  v.PonerTexto(kIdTextoVeredicto, e.textoVeredicto);
  v.PonerTexto(kIdTextoNotaAvisos, e.textoNotaAvisos);
  v.PonerTexto(kIdTextoAvisos, e.textoAvisos);
  v.PonerTexto(kIdTextoErrores, e.textoErrores);
  v.Mostrar(kIdImagenAvisos, e.imagenAvisosVisible);
  v.Mostrar(kIdImagenErrores, e.imagenErroresVisible);
  v.PonerTexto(kIdImprimirDeclaracion, e.leyendaImprimir);
}

int CDlgErrores::LlenarLista() {
  if (m_pVentana == nullptr) return 0;
  CGridModelo& grid = m_pVentana->Grid();
  // Reset before reading, so a failed read leaves no stale error flag.
  m_bHayErrores = false;
  try {
    std::vector<SHallazgo> hallazgos;
    // Findings the last check could not store are missing from the table: the list cannot vouch for printing.
    const bool leidos = Fuente().LeerHallazgos(m_clave, hallazgos) &&
                        (m_pDocumento == nullptr || !m_pDocumento->HallazgosIncompletos());
    // Each finding's message, then the notes the document adds to some of them (read in the same pass).
    std::vector<std::string> codigos;
    // Codes hold every finding's message first, then the notes. notas[i] is the note's index, and
    // 0 means none; 0 is always a finding's own code. Three findings with a note on the second
    // give codigos [c0,c1,c2,n1] and notas [0,3,0].
    codigos.reserve(2 * hallazgos.size());
    for (const SHallazgo& h : hallazgos) codigos.push_back(h.codigo);
    std::vector<std::size_t> notas(hallazgos.size(), 0);
    for (std::size_t i = 0; i < hallazgos.size(); ++i) {
      const std::string nota = m_pDocumento != nullptr ? m_pDocumento->NotaHallazgo(hallazgos[i]) : std::string();
      if (nota.empty()) continue;
      notas[i] = codigos.size();
      codigos.push_back(nota);
    }
    std::vector<std::optional<std::string>> textos = Fuente().TextosMensajes(codigos);
    for (std::size_t i = 0; i < hallazgos.size() && i < textos.size(); ++i) {
      // A note is joined only when both texts were found: the message without trailing blanks, a
      // space, then the note.
      if (notas[i] == 0 || notas[i] >= textos.size() || !textos[i] || !textos[notas[i]]) continue;
      *textos[i] = std::string(plataforma::RecortaDerecha(*textos[i])) + " " + *textos[notas[i]];
    }

    grid.QuitarSeleccion();
    grid.PonCeldaFoco(-1, -1);
    // Rows 1..n hold the findings. The grid grows by kFilasAnadidasAvisos whenever n reaches the
    // row count and is cut to n+1 once all are placed.
    grid.PonNumeroFilas(kFilasInicialesAvisos);
    int n = 0;
    int primerError = 0;
    std::vector<SFilaAviso> filas;
    filas.reserve(hallazgos.size());
    for (std::size_t i = 0; i < hallazgos.size(); ++i) {
      ++n;
      if (n >= grid.DameNumeroFilas()) grid.PonNumeroFilas(grid.DameNumeroFilas() + kFilasAnadidasAvisos);
      // A severity above 0 is an error, and the grid row of the first error is remembered.
      if (hallazgos[i].severidad > 0) {
        m_bHayErrores = true;
        if (primerError == 0) primerError = n;
      }
      filas.push_back(FilaDeAviso(hallazgos[i], i < textos.size() ? textos[i] : std::nullopt));
      PonerFilaAviso(grid, n, filas.back());
    }
    // Every code shows whole beside its picture, in the grid's font: the code column widens as far as the widest
    // code needs, and the texts are broken to what is left for them.
    CMedidorLienzo medidor;
    AjustarColumnasAvisos(grid, medidor);
    // The text width is column 1 minus what the grid places beside the text in that column.
    const int anchoTexto = grid.DameAnchoColumna(1) - grid.AnchoJuntoAlTexto(grid.DameFilasFijas(), 1);
    // Second pass, once the column widths are known: each row is broken again and written back to
    // the same grid row.
    for (std::size_t i = 0; i < filas.size(); ++i) {
      // A text wider than its column takes as many lines as it needs: no finding is cut to one line.
      PartirTextoAviso(filas[i], anchoTexto,
                       [this](std::string_view linea) { return m_pVentana->AnchoTextoCelda(linea); });
      PonerFilaAviso(grid, static_cast<int>(i) + 1, filas[i]);
    }
    grid.PonNumeroFilas(n + 1);
    for (int f = 0; f < grid.DameNumeroFilas(); ++f) {
      for (int c = 0; c < grid.DameNumeroColumnas(); ++c) {
        // Read-only is added to each cell's existing state bits, keeping the others.
        grid.PonEstadoCelda(f, c, grid.DameEstadoCelda(f, c) | kGvisSoloLectura);
      }
    }
    // The list opens on the first error, chosen and in sight: "&Revisar" (or Enter on it) goes straight to the
    // box that keeps the declaration from being printed or filed.
    if (primerError > 0) {
      grid.PonCeldaFoco(primerError, 0);
      grid.PonRangoSeleccion(primerError, 0, primerError, grid.DameNumeroColumnas() - 1);
      grid.HacerVisible(primerError, 0);
    }
    // The state follows the count, the errors, whether the read could vouch for the list, and both
    // modes.
    AplicarEstado(EstadoAvisos(n, m_bHayErrores, leidos, m_bNavegacion, m_bModoFichero));
    m_pVentana->GridCambiado();
    return n;
  } catch (const std::bad_alloc&) {
    // Nothing of a list half made is shown, and nothing says the declaration may be printed.
    grid.PonNumeroFilas(1);
    m_bHayErrores = false;
    // The recovery itself may run out of memory. Then only the print button is disabled, so
    // printing stays impossible.
    try {
      AplicarEstado(EstadoAvisos(0, false, false, m_bNavegacion, m_bModoFichero));
      m_pVentana->GridCambiado();
      AvisarUsuario(kTextoSinMemoria);
    } catch (const std::bad_alloc&) {
      m_pVentana->Habilitar(kIdImprimirDeclaracion, false);
    }
    // -1 on lack of memory. Otherwise the count of findings, and 0 without a window.
    return -1;
  }
}

int CDlgErrores::IrAlAviso(int fila, int /*columna*/) {
  // Gives 0 outside navigation, without a window, on a fixed or missing row, or on an empty code.
  // Otherwise 1, even when no finding matches.
  if (!m_bNavegacion || m_pVentana == nullptr) return 0;
  const CGridModelo& grid = m_pVentana->Grid();
  if (fila < grid.DameFilasFijas() || fila >= grid.DameNumeroFilas()) return 0;
  const std::string codigo(plataforma::RecortaDerecha(grid.DameTextoCelda(fila, 0)));
  if (codigo.empty()) return 0;
  SHallazgo hallazgo;
  // Only a result of 1 calls the destination, when one is set, and closes the window with
  // kResultadoIrAAviso.
  if (Fuente().BuscarHallazgo(m_clave, codigo, hallazgo) == 1) {
    if (m_destinoIrA) m_destinoIrA(hallazgo.vista, hallazgo.numcontr);
    m_pVentana->Terminar(kResultadoIrAAviso);
  }
  return 1;
}

void CDlgErrores::OnRevisar() {
  if (m_pVentana == nullptr) return;
  const int fila = FilaElegida(m_pVentana->Grid());
  // A negative row means nothing is chosen, and the user is asked to choose a finding.
  if (fila < 0) {
    AvisarUsuario(kTextoSeleccioneAviso);
    return;
  }
  IrAlAviso(fila);
}

void CDlgErrores::OnValidacionDetallada() {
  if (m_pVentana == nullptr) return;
  // The wait ends in the destructor, so it ends even if the check or the refill throws.
  struct CEspera {
    CVentanaAvisos& v;
    explicit CEspera(CVentanaAvisos& ventana) : v(ventana) { v.EmpezarEspera(); }
    ~CEspera() { v.TerminarEspera(); }
    CEspera(const CEspera&) = delete;
    CEspera& operator=(const CEspera&) = delete;
  } espera(*m_pVentana);
  if (m_pDocumento != nullptr) m_pDocumento->ComprobarDeclaracion();
  LlenarLista();
}

void CDlgErrores::OnImprimir() {
  // The enabled state is checked again because this handler can be called directly, not only
  // through Pulsar.
  if (m_pVentana == nullptr || !m_pVentana->Habilitado(kIdImprimirDeclaracion)) return;
  if (m_bModoFichero) {
    // In file mode nothing is printed here; the window ends with kResultadoEscribir.
    m_pVentana->Terminar(kResultadoEscribir);
    return;
  }
  // Without a document there is nothing to print: the list stays.
  if (m_pDocumento == nullptr) return;
  m_pDocumento->Imprimir();
  // After printing, the window ends with the same result as a jump to a finding.
  m_pVentana->Terminar(kResultadoIrAAviso);
}

void CDlgErrores::OnImprimirLista() {
  if (m_pVentana != nullptr) m_pVentana->ImprimirLista();
}

void CDlgErrores::OnCancel() {
  if (m_pVentana != nullptr) m_pVentana->Terminar(kResultadoCancelar);
}

void CDlgErrores::Pulsar(int id) {
  // A disabled button is ignored. Without a window, each handler returns at its own check.
  if (m_pVentana != nullptr && !m_pVentana->Habilitado(id)) return;
  switch (id) {
    case kIdImprimirDeclaracion: OnImprimir(); break;
    case kIdImprimirLista: OnImprimirLista(); break;
    case kIdRevisar: OnRevisar(); break;
    case kIdValidacionDetallada: OnValidacionDetallada(); break;
    case kIdCancelarAvisos: OnCancel(); break;
    default: break;
  }
}

int ImprimirListaEnPdf(const CGridCtrl& grid, const std::string& ruta) {
  int paginas = 0;
  {
    // The canvas lives in its own block, so it is gone before the file may be removed.
    plataforma::CLienzo lienzo = plataforma::CLienzo::Pdf(ruta, kAnchoA4, kAltoA4, kPuntosImpresion);
    if (!lienzo.Correcto()) return 0;
    paginas = grid.Imprimir(lienzo);
  }
  // A list that printed no pages leaves no file. The error_code form keeps a failed removal from
  // throwing.
  if (paginas == 0) {
    std::error_code error;
    std::filesystem::remove(ruta, error);
  }
  // 0 also when the canvas could not be opened.
  return paginas;
}

}  // namespace marco
