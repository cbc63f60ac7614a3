// The declaration index window (resource 121, "Índice de Declaraciones "): a modal dialog that shows a
// CIndiceDeclaraciones, forwards every click, change and grid notification to it and paints what it holds. Until
// the store has opened it offers nothing: a store that does not open (kept busy by another user, missing) is said
// in the window, and tried again every few seconds without a word; the list comes once it opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "shell/IndiceDeclaraciones.h"
#include "shell/Plantillas.h"

class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

namespace marco {
class CGridCtrl;
class CGridEvento;
}  // namespace marco

namespace shell {

// The text that says why "Alta" is not offered.
inline constexpr int kIdSinAlta = 1018;
// What that text says for the rules' state now (empty when "Alta" is offered), in the interface language.
wxString TextoSinAlta(const CIndiceDeclaraciones& indice);

// What the count beside "Total declaraciones:" says: the declarations listed, or that the store has not been read
// (while it is awaited, or when it did not open), in the interface language.
wxString TextoTotal(const CIndiceDeclaraciones& indice);

// The list's cells are drawn on RGB(255, 255, 224) (a COLORREF: 0x00BBGGRR) once the store has been read.
inline constexpr std::uint32_t kFondoCeldasIndice = 0x00E0FFFFu;

class CDlgIndiceDeclaraciones : public wxDialog {
 public:
  // The rules object must outlive the window; the caller sets its members (EsNueva) before ShowModal.
  CDlgIndiceDeclaraciones(wxWindow* padre, CIndiceDeclaraciones& indice);
  ~CDlgIndiceDeclaraciones() override;

  // Initialises the rules and paints them; ShowModal calls it through the init event.
  void Iniciar();
  CIndiceDeclaraciones& Indice() { return m_indice; }
  marco::CGridCtrl* Rejilla() const { return m_pRejilla; }

 private:
  void Crear();
  // The widths of the grid's columns for its width now.
  void AjustarColumnas();
  // Paints the rules' state; `enfocar` also moves the focus where the rules say.
  void Pintar(bool enfocar);
  // Says under the name why "Alta" is not offered (a full store, one that is only read), or nothing.
  void PintarSinAlta();
  void Despues(bool enfocar);

  void AlBoton(wxCommandEvent& evento);
  void AlTextoNombre(wxCommandEvent& evento);
  // A character typed while the list has the keyboard goes to the name edit (or, when the edit takes none, chooses
  // the next row that begins with it): it is never lost.
  void AlCaracterRejilla(wxKeyEvent& evento);
  void AlFiltro(wxCommandEvent& evento);
  void AlTipo(wxCommandEvent& evento);
  void AlNotificacionRejilla(marco::CGridEvento& evento);
  void AlDobleClicRejilla(marco::CGridEvento& evento);
  // Empties the declarations' rows of the grid.
  void VaciarRejilla();
  // While the store is not open, it is tried again now and then; once it opens the list is filled.
  void AlReintento(wxTimerEvent& evento);

  CIndiceDeclaraciones& m_indice;
  marco::CGridCtrl* m_pRejilla = nullptr;
  wxTextCtrl* m_pNombre = nullptr;
  wxTextCtrl* m_pNumeroFila = nullptr;
  wxStaticText* m_pTotal = nullptr;
  wxCheckBox* m_pVerRenta = nullptr;
  wxCheckBox* m_pVerPatrimonio = nullptr;
  wxRadioButton* m_pRenta = nullptr;
  wxRadioButton* m_pPatrimonio = nullptr;
  wxStaticText* m_pSinAlmacen = nullptr;
  wxStaticText* m_pSinAlta = nullptr;
  wxString m_textoSinAlta;
  wxTimer m_reintento;
  bool m_bPintando = false;
  bool m_bIniciado = false;
};

// The index dialog as the shell runs it for File New (nueva 1) and File Open (0), on the program's databases.
SDeclaracionElegida PedirDeclaracionIndice(wxWindow* padre, int nueva);

}  // namespace shell
