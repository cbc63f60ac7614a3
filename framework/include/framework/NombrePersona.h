// A person's name as every header, printed sheet and bar code of the three forms shows it.
#pragma once

#include <string>
#include <string_view>

namespace marco {

// The surnames, ", " and the name, each without its trailing blanks (a NUL ends it); the ", " only when both are
// there: "FERNANDEZ LOPEZ, XOAN".
std::string ComponerApellidosNombre(std::string_view apellidos, std::string_view nombre);

}  // namespace marco
