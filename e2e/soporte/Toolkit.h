// What the toolkit says on the error output about the program's own windows: a warning or a critical of GTK, GDK,
// GObject, GLib or Pango (a control laid out with a negative size, an event for a window already gone) is a fault of
// the program's windows, which the roads and the walk fail on. Messages of the machine's own set-up (the settings
// store, the accessibility bus, the virtual file system) are not the program's and are left out.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// The log domains whose warnings and criticals speak of the program's windows.
inline constexpr std::array<const char*, 5> kDominiosToolkit = {"Gtk", "Gdk", "GLib-GObject", "GLib", "Pango"};

// Whether a message of log domain `dominio` with text `texto` comes from the machine's set-up, not from the
// program's windows.
bool AvisoDelEntorno(std::string_view dominio, std::string_view texto);

// The toolkit's warnings and criticals about the program's windows among the lines of a program's output, as the
// toolkit writes them ("(korvelix:123): Gtk-WARNING **: 10:20:30.405: text"), each as "Gtk-WARNING: text".
std::vector<std::string> AvisosToolkitEnSalida(std::string_view salida);

}  // namespace e2e
