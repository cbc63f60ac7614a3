// What the toolkit says on the error output about the program's own windows while the walk runs: a warning or a
// critical of GTK, GDK or GObject (a control laid out with a negative size, an event for a window not yet made)
// fails the page that met it. Messages of the machine's own set-up (the settings store, the accessibility bus) are
// not the program's and are left out.
#pragma once

#include <string>
#include <vector>

namespace recorrido {

// From now on, the toolkit's warnings and criticals are kept (and still written to the error output). Once per run.
void VigilarAvisosToolkit();
// The messages kept since the last call, emptied.
std::vector<std::string> AvisosToolkit();

}  // namespace recorrido
