/*
 * Looks up the program's agricultural sectors by key and builds their display texts. Each sector's
 * grupos string holds group numbers as raw char values, not digits, so they are printed through
 * their int value.
 */
#include "activities/SectoresAgrarios.h"

#include "activities/DlgProductos.h"
#include "framework/TextosVentana.h"

namespace actividades {

const SSectorAgrario* SectorAgrario(unsigned char clave) {
  for (const SSectorAgrario& s : kSectoresAgrarios) {
    if (static_cast<unsigned char>(s.clave) == clave) return &s;
  }
  return nullptr;
}

bool SectorAbreGrupo(unsigned char clave, int grupo) {
  const SSectorAgrario* s = SectorAgrario(clave);
  // Unknown keys, and groups outside 1 to 13, return false before any search.
  if (s == nullptr || grupo < 1 || grupo > 13) return false;
  return s->grupos.find(static_cast<char>(grupo)) != std::string_view::npos;
}

std::string NombreSectorAgrario(const SSectorAgrario& sector) {
  std::string nombre = marco::TextoFijo1252("Grupos de productos:");
  for (std::size_t i = 0; i < sector.grupos.size(); ++i) {
    // Example: groups 1 and 4 give the heading followed by " 1, 4".
    nombre += i == 0 ? " " : ", ";
    nombre += std::to_string(static_cast<int>(sector.grupos[i]));
  }
  return nombre;
}

std::string DescripcionSectorAgrario(const SSectorAgrario& sector) {
  std::string descripcion;
  for (const char g : sector.grupos) {
    if (!descripcion.empty()) descripcion += "\n";
    descripcion += std::to_string(static_cast<int>(g)) + ". " + marco::TextoFijo1252(TextoAyudaProducto(g));
  }
  return descripcion;
}

}  // namespace actividades
