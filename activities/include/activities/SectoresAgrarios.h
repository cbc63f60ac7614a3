// The sector keys of an agricultural, livestock or forestry activity under the module regime (the key box of the
// ordinary form's page 6, the first byte of its row of RegApartadoD5): the seven keys the program has, '1' to '7',
// and the product groups (1 to 13) whose volumes of income each opens on the page. Every figure such an activity
// needs ships with the program (docs/MODULOS.md), so these keys are what the sector selection offers while the
// activity catalogue of the module tables offers no agricultural activity. The program knows no other name of a
// key than what it opens: each is named by its product groups, and described by what each group holds.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace actividades {

struct SSectorAgrario {
  char clave;
  std::string_view grupos;  // the product groups it opens, one byte each (1 to 13), in their order
};

inline constexpr std::array<SSectorAgrario, 7> kSectoresAgrarios{{
    {'1', "\x01\x03\x04\x06\x07\x08\x09\x0a\x0c\x0d"},
    {'2', "\x01\x04\x07\x09\x0c"},
    {'3', "\x0c\x0d"},
    {'4', "\x0b\x0d"},
    {'5', "\x01\x03\x04\x06\x07\x08\x09\x0a\x0c"},
    {'6', "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0c"},
    {'7', "\x02\x05"},
}};

// The sector of a key; none for any other character.
const SSectorAgrario* SectorAgrario(unsigned char clave);
// Whether the sector of a key opens product group `grupo` (false for a character that is no key).
bool SectorAbreGrupo(unsigned char clave, int grupo);

// What the sector selection shows of a sector, in the interface language (Windows-1252): its name, the product
// groups it opens ("Grupos de productos: 12, 13"), and its description, one line per group with its number and
// what the group holds (the text the group's volume box shows beside it).
std::string NombreSectorAgrario(const SSectorAgrario& sector);
std::string DescripcionSectorAgrario(const SSectorAgrario& sector);

}  // namespace actividades
