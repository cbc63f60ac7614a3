/*
 * A modal picker of element types reads the rows of a per-language lookup table, each a
 * description and a value. It shows them in a three-column grid whose first column marks the
 * chosen row. The choice is kept as a one-based row number, with 0 for none, together with that
 * row's value. A click marks a row and takes its value, a double click on the marked row confirms,
 * and OK will not close without a choice. The registered detail handler reads the previous row
 * number and value from the caller's block, runs the dialog, and writes both back only when it is
 * accepted.
 */
#include "dialogs/DlgTipoElemento.h"


#include <wx/window.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/BaseDatos.h"
#include "framework/DialogoPlantilla.h"
#include "framework/DlgMensaje.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/GridCtrl.h"
#include "framework/Mensajes.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/Tabla.h"
#include "income/FilasSecciones.h"
#include "platform/Texto.h"

namespace dialogos {

namespace {

constexpr std::size_t kAnchoDescripcion = 100;
constexpr std::size_t kAnchoValor = 10;
// The mark column is 30 wide; the description width is replaced on opening by the rest of the
// grid, and the value column has no width, so its text is held but not seen.
constexpr int kAnchosColumnas[] = {30, 530, 0};

}  // namespace

std::string NombreTablaTipoElemento(char letra) {
  std::string nombre(kTablaTipoElemento);
  // The language letter replaces the eighth character of the base name; this requires that name to
  // be at least eight characters long. A zero letter keeps the base name.
  if (letra != '\0') nombre[7] = letra;
  return nombre;
}

std::vector<SFilaTipoElemento> LeerTiposElemento(marco::CBaseDatos* base, char letra) {
  std::vector<SFilaTipoElemento> filas;
  if (base == nullptr) return filas;
  marco::CTabla tabla(base, NombreTablaTipoElemento(letra));
  // A null base, a table that does not open, or no first row on the clave index all give an empty
  // list.
  if (tabla.EstaAbierta() == 0 || tabla.IrAlPrincipio("clave") == 0) return filas;
  // Moving on from the last row lands on the end of the file, which is no row.
  for (; tabla.Cumple(std::string_view()) != 0; tabla.Siguiente("clave")) {
    SFilaTipoElemento fila;
    // The buffer is zero-filled with room for a terminator, so a description that fills the field
    // still ends properly before trimming.
    char texto[kAnchoDescripcion + 1] = {};
    if (tabla.LeerCampo("descripcio", texto, marco::kCampoTexto, sizeof(texto)) == 1) {
      fila.descripcion = std::string(plataforma::Recorta(texto));
    }
    double valor = 0.0;
    // A field that cannot be read leaves that part of the row as an empty string.
    if (tabla.LeerCampo("valor", &valor, marco::kCampoDouble, sizeof(valor)) == 1) {
      char formado[64] = {};
      // The value is kept as text with six decimals; for example, 0.5 becomes "0.500000".
      std::snprintf(formado, sizeof(formado), "%f", valor);
      fila.valor = formado;
    }
    filas.push_back(std::move(fila));
  }
  return filas;
}

double ValorTipoElemento(std::string_view texto) {
  // Only the first ten characters are parsed; for example, "12345.678901" is cut to "12345.6789".
  const std::string corto(texto.substr(0, kAnchoValor));
  char* fin = nullptr;
  const double valor = std::strtod(corto.c_str(), &fin);
  // Text with no leading number gives 0, not whatever strtod returned.
  return fin == corto.c_str() ? 0.0 : valor;
}

CDlgTipoElemento::CDlgTipoElemento(wxWindow* padre) : CTemplateDlg(kRecursoTipoElemento, padre) {
  // Wide enough for the longest kind of element in every language (about ninety characters).
  marco::CPlantillaDialogo p(420, 170, "TIPO DE ELEMENTO PATRIMONIAL");
  // The grid is created by this callback when the template builds the dialog, which is when
  // m_pRejilla is set; until then it stays null.
  p.Propio(kIdRejillaTipoElemento, {6, 6, 408, 132}, [this](wxWindow* padre, int id, const marco::SRectDialogo& r) {
    // The grid draws the lines under and beside each cell; its frame draws the first row's top and the first
    // column's left edge (it has no heading row of its own).
    auto* rejilla = new marco::CGridCtrl();
    rejilla->Create(padre, id, wxPoint(r.x, r.y), wxSize(r.ancho, r.alto), wxBORDER_SIMPLE);
    m_pRejilla = rejilla;
    rejilla->Bind(wxEVT_DESTROY, [this, rejilla](wxWindowDestroyEvent& evento) {
      evento.Skip();
      // Clearing the pointer on destruction keeps Repintar and OnInitDialog from touching a
      // destroyed grid.
      if (evento.GetEventObject() == rejilla) m_pRejilla = nullptr;
    });
    // The grid sends its clicks to its parent window, not to itself.
    padre->Bind(marco::EVT_GRID_CLIC, [this, rejilla](marco::CGridEvento& evento) {
      // The handlers are bound on the shared parent, so the event object filter keeps clicks from
      // any other grid there from changing the selection.
      if (evento.GetEventObject() == rejilla) SeleccionarFila(evento.DameFila());
    });
    padre->Bind(marco::EVT_GRID_DOBLE_CLIC, [this, rejilla](marco::CGridEvento& evento) {
      if (evento.GetEventObject() == rejilla) ActivarFila(evento.DameFila());
    });
    return rejilla;
  });
  p.Aceptar({290, 146, 60, 18}).Cancelar({354, 146, 60, 18});
  Plantilla() = p;
}

// Rows given here are used instead of reading the table when the dialog opens.
void CDlgTipoElemento::PonerFilas(std::vector<SFilaTipoElemento> filas) {
  m_filas = std::move(filas);
  m_bFilasPuestas = true;
}

std::string CDlgTipoElemento::Marca(int fila) const {
  // A row out of range has no mark.
  return fila >= 0 && static_cast<std::size_t>(fila) < m_marcas.size() ? m_marcas[static_cast<std::size_t>(fila)]
                                                                        : std::string();
}

int CDlgTipoElemento::OnInitDialog() {
  CTemplateDlg::OnInitDialog();
  // The table is read only when no rows were supplied through PonerFilas.
  if (!m_bFilasPuestas) m_filas = LeerTiposElemento(marco::DameBaseDatosLocal(), marco::LetraIdiomaV());
  // There is one mark per row, all empty until the preselected row is marked.
  m_marcas.assign(m_filas.size(), std::string());
  // A preselected row outside the list is no selection.
  if (m_nFilaSeleccionada < 0 || static_cast<std::size_t>(m_nFilaSeleccionada) > m_filas.size()) {
    m_nFilaSeleccionada = 0;
  }
  if (m_nFilaSeleccionada > 0) m_marcas[static_cast<std::size_t>(m_nFilaSeleccionada - 1)] = kMarcaTipoElemento;
  if (m_pRejilla != nullptr) {
    m_pRejilla->PonNumeroFilas(static_cast<int>(m_filas.size()));
    m_pRejilla->PonNumeroColumnas(3);
    m_pRejilla->PonFilasFijas(0);
    m_pRejilla->PonColumnasFijas(0);
    for (int c = 0; c < 3; ++c) m_pRejilla->PonAnchoColumna(c, kAnchosColumnas[c]);
    // The descriptions take the rest of the grid, so none runs past its right edge.
    const int resto = m_pRejilla->GetClientSize().GetWidth() - kAnchosColumnas[0];
    if (resto > 0) m_pRejilla->PonAnchoColumna(1, resto);
  }
  Repintar();
  return 1;
}

void CDlgTipoElemento::Repintar() {
  if (m_pRejilla == nullptr) return;
  for (std::size_t f = 0; f < m_filas.size(); ++f) {
    const int fila = static_cast<int>(f);
    m_pRejilla->PonTextoCelda(fila, 0, m_marcas[f]);
    // The description is cut to the table field's 100 characters before being shown.
    m_pRejilla->PonTextoCelda(fila, 1, m_filas[f].descripcion.substr(0, kAnchoDescripcion));
    m_pRejilla->PonTextoCelda(fila, 2, m_filas[f].valor);
  }
  m_pRejilla->Refresh();
}

void CDlgTipoElemento::SeleccionarFila(int fila) {
  // The row here is zero-based, as the grid reports it; the stored selection is one more.
  if (fila < 0 || static_cast<std::size_t>(fila) >= m_filas.size()) return;
  if (m_nFilaSeleccionada > 0) m_marcas[static_cast<std::size_t>(m_nFilaSeleccionada - 1)].clear();
  m_marcas[static_cast<std::size_t>(fila)] = kMarcaTipoElemento;
  m_nFilaSeleccionada = fila + 1;
  // The chosen row's value is taken on the click, so OK returns the value of the marked row.
  m_dValor = ValorTipoElemento(m_filas[static_cast<std::size_t>(fila)].valor);
  Repintar();
}

void CDlgTipoElemento::ActivarFila(int fila) {
  // Only a double click on the row already marked confirms; a double click on any other row does
  // nothing.
  if (fila < 0 || Marca(fila) != kMarcaTipoElemento) return;
  OnOK();
}

void CDlgTipoElemento::OnOK() {
  // Without a marked row the dialog stays open after the message.
  if (m_nFilaSeleccionada == 0) {
    marco::CDlgMensaje().MostrarMensaje(kMensajeSinTipoElemento, marco::IconoExclamacion);
    return;
  }
  CTemplateDlg::OnOK();
}

// Cancel is never refused: without a row nothing is chosen, and the caller keeps what it had.
void CDlgTipoElemento::OnCancel() { CTemplateDlg::OnCancel(); }

void RegistrarDlgTipoElemento() {
  marco::RegistrarDialogoDetalle(renta::kVentanaTipoElemento, renta::kTamanoTipoElementoB,
                                 [](marco::SPeticionDetalle& p) {
                                   // A block of any other size cancels without opening the dialog
                                   // or touching the block.
                                   if (p.bloque.size() != renta::kTamanoTipoElementoB) return marco::kDialogoCancelado;
                                   // Without the list of element types there is nothing to choose from: the
                                   // window says so and nothing changes.
                                   if (!renta::HayTablaTiposElemento(marco::DameBaseDatosLocal(), marco::LetraIdiomaV())) {
                                     marco::CDlgMensaje().MostrarMensaje("WIN071", marco::IconoExclamacion);
                                     return marco::kDialogoCancelado;
                                   }
                                   CDlgTipoElemento dlg(p.padre);
                                   std::int32_t tipo = 0;
                                   // The block holds the one-based row number as a 32-bit integer
                                   // at offset 0 and the value as a double at offset 8.
                                   std::memcpy(&tipo, p.bloque.data(), sizeof tipo);
                                   // The old value is loaded first, so accepting without clicking
                                   // a row writes back the value that was already there.
                                   std::memcpy(&dlg.m_dValor, p.bloque.data() + 8, sizeof dlg.m_dValor);
                                   dlg.m_nFilaSeleccionada = tipo;
                                   dlg.m_nModo = 1;
                                   const int resultado = dlg.DoModal();
                                   // Any result other than acceptance returns with the block
                                   // unchanged.
                                   if (resultado != marco::kDialogoAceptado) return resultado;
                                   tipo = dlg.m_nFilaSeleccionada;
                                   std::memcpy(p.bloque.data(), &tipo, sizeof tipo);
                                   std::memcpy(p.bloque.data() + 8, &dlg.m_dValor, sizeof dlg.m_dValor);
                                   return resultado;
                                 });
}

}  // namespace dialogos
