// What the toolkit says on the error output about the program's own windows while the walk runs (e2e/soporte's
// Toolkit.h says which messages count): one fails the page that met it, from the program's start on.
#pragma once

#include <string>
#include <vector>

namespace recorrido {

// From now on, the toolkit's warnings and criticals are kept (and still written to the error output). Once per run.
void VigilarAvisosToolkit();
// The messages kept since the last call, emptied.
std::vector<std::string> AvisosToolkit();

}  // namespace recorrido
