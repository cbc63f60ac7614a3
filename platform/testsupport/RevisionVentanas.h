// What a person reads in a window is whole: a window's controls looked over as the toolkit laid them out. An
// offender is a text its control cuts (a label, a button's or a mark's caption wider or taller than the control
// shows, with the ink of its letters: a label drawn at its top edge loses an accent that reaches above its first
// line unless it keeps room for it), a control over another one of the same window, or a control that runs past the
// window that holds it (the toolkit then lays it out with a negative size and complains on the error output).
#pragma once

#include <string>
#include <string_view>
#include <vector>

class wxFont;
class wxRect;
class wxString;
class wxWindow;

namespace pruebas {

// One line per offender: `donde` (the window's name for the reader), the control (its class, id and text) and what
// is wrong with the sizes in pixels. Hidden controls are not looked at; a group frame may hold the controls inside
// it.
std::vector<std::string> RevisarVentana(wxWindow& ventana, std::string_view donde);

// The rows and columns the ink of a line of text covers when a drawing surface draws it in `fuente` at (0, 0) (its
// letters, accents above and tails below included); empty for a line without ink.
wxRect CajaTinta(const wxFont& fuente, const wxString& linea);

}  // namespace pruebas
