// Where a point of a page is on the screen: the page's frame found on a picture of the screen, as the program draws
// it, whatever width the section bar and the page take. For a click on a box at its place in the page's layout
// (the page sources' layout, in page units: the frame runs from 20 to 984 across and starts at 14 down).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "Escritorio.h"

namespace e2e {

// A point of the tree of sections of the main window below its entries (the window's own coordinates), where a click
// takes the focus from the page and opens nothing.
inline constexpr int kXArbolLibre = 60;
inline constexpr int kYArbolLibre = 880;

// Where a point of the page shown (page units) is on the screen (its own coordinates), found on the screen as the
// page is drawn there, whatever the width the section bar and the page take: on the row of the tree below its
// entries, the page's frame is the first black line right of the tree and the last one before the window's right
// edge; its top is where its right line, followed up, meets its top line. None when the screen does not show the
// page's frame so (the page scrolled away from its top).
std::optional<std::pair<int, int>> PuntoDeLaPagina(const CEscritorio& escritorio, const std::string& ventana,
                                                   const std::filesystem::path& png, int x, int y);

}  // namespace e2e
