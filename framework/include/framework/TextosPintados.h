// A window that paints texts of its own (not through the toolkit's labels and buttons) says what a person reads of
// them, so that the checks of what a window shows can look at those texts as they look at a label: each text with
// the font it is painted in, where its line is drawn, and the part of the window that shows it. A text whose letters
// reach past that part is cut for the person who reads it.
#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

namespace marco {

struct STextoPintado {
  wxString texto;
  wxFont fuente;
  wxPoint origen;  // where the line is drawn (its top left, as a drawing surface's DrawText takes it), in the client
  wxRect visible;  // the part of the client that shows it as it rests
};

class ITextosPintados {
 public:
  virtual ~ITextosPintados() = default;
  // The texts as the window shows them when they rest (a text that moves, as it stands once it has come in).
  virtual std::vector<STextoPintado> TextosPintados() = 0;
};

}  // namespace marco
