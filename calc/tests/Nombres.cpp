// Every place of a block has one name. The build lists every field, column and set of rows the block headers declare
// (calc/tests/nombres/NombresBloques.cmake); the compiler gives each its block, its offset and its width, and a place
// named twice fails here: two names at one offset of one block, or one name inside the bytes of another (a field
// that says one amount where the pages read five, with the five's own names beside it). A set of rows is the rows'
// frame, not a place: its columns are. The one deliberate second name is a part of a text field declared with
// `Parte` (ximardol/Acceso.h), which the compiler keeps inside that field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <typeindex>
#include <vector>

#include "ximardol/Bloques.h"

namespace ximardol::prueba_nombres {
namespace {

struct SLugar {
  std::string nombre;
  std::type_index bloque;
  std::size_t desde;  // first byte
  std::size_t hasta;  // past the last byte
};

struct SNombres {
  std::vector<SLugar> lugares;
  std::size_t campos = 0;
  std::size_t filas = 0;

  template <typename Bloque, typename T>
  void Anotar(const char* nombre, Campo<Bloque, T> campo) {
    ++campos;
    lugares.push_back({nombre, typeid(Bloque), campo.desplazamiento, campo.desplazamiento + sizeof(T)});
  }
  template <typename Bloque, typename T>
  void Anotar(const char* nombre, Columna<Bloque, T> columna) {
    ++campos;
    for (std::size_t i = 0; i < columna.cuantos; ++i) {
      lugares.push_back({std::string(nombre) + "[" + std::to_string(i) + "]", typeid(Bloque), columna.Desplazamiento(i),
                         columna.Desplazamiento(i) + sizeof(T)});
    }
  }
  template <typename Bloque>
  void Anotar(const char*, Filas<Bloque>) {
    ++filas;
  }
  // A part of `entero`'s bytes: a view of that field, not a place of its own.
  template <typename Bloque, std::size_t N, std::size_t M>
  void AnotarParte(Campo<Bloque, Texto<N>> parte, Campo<Bloque, Texto<M>> entero) {
    ++partes;
    EXPECT_GE(parte.desplazamiento, entero.desplazamiento);
    EXPECT_LE(parte.desplazamiento + N, entero.desplazamiento + M);
  }
  std::size_t partes = 0;
};

SNombres TodosLosNombres() {
  SNombres n;
#define KORVELIX_NOMBRE(bloque, nombre) n.Anotar(#bloque "::" #nombre, bloque::nombre);
#define KORVELIX_PARTE(bloque, nombre, campo) n.AnotarParte(bloque::nombre, bloque::campo);
#include "NombresBloques.inc"
#undef KORVELIX_PARTE
#undef KORVELIX_NOMBRE
  return n;
}

// Two places of one block that share a byte.
std::vector<std::string> NombradosDosVeces(std::vector<SLugar> lugares) {
  std::stable_sort(lugares.begin(), lugares.end(), [](const SLugar& a, const SLugar& b) {
    if (a.bloque != b.bloque) return a.bloque < b.bloque;
    return a.desde != b.desde ? a.desde < b.desde : a.hasta > b.hasta;
  });
  std::vector<std::string> dobles;
  for (std::size_t i = 0; i < lugares.size(); ++i) {
    // Every later place that starts before this one ends overlaps it.
    for (std::size_t k = i + 1;
         k < lugares.size() && lugares[k].bloque == lugares[i].bloque && lugares[k].desde < lugares[i].hasta; ++k) {
      dobles.push_back(lugares[i].nombre + " (" + std::to_string(lugares[i].desde) + ", " +
                       std::to_string(lugares[i].hasta - lugares[i].desde) + " bytes) and " + lugares[k].nombre + " (" +
                       std::to_string(lugares[k].desde) + ", " + std::to_string(lugares[k].hasta - lugares[k].desde) +
                       " bytes)");
    }
  }
  return dobles;
}

TEST(BloquesConNombre, CadaLugarTieneUnSoloNombre) {
  const SNombres n = TodosLosNombres();
  ASSERT_GT(n.campos, 500u) << "the list of the headers' names was not made";
  const std::vector<std::string> dobles = NombradosDosVeces(n.lugares);
  EXPECT_TRUE(dobles.empty()) << dobles.size() << " places named twice, the first:\n"
                              << [&] {
                                   std::string texto;
                                   for (std::size_t i = 0; i < dobles.size() && i < 40; ++i)
                                     texto += "  " + dobles[i] + "\n";
                                   return texto;
                                 }();
}

// The test's own reading finds a place named twice, at one offset and inside another's bytes.
TEST(BloquesConNombre, UnLugarNombradoDosVecesSeVe) {
  constexpr CampoMiembro<RegApartadoJ> cinco{96};
  constexpr CampoDouble<RegApartadoJ> uno{104};
  constexpr CampoDouble<RegApartadoJ> despues{136};
  SNombres n;
  n.Anotar("Cinco", cinco);
  n.Anotar("Despues", despues);
  EXPECT_TRUE(NombradosDosVeces(n.lugares).empty());
  n.Anotar("Uno", uno);
  EXPECT_EQ(NombradosDosVeces(n.lugares), std::vector<std::string>{"Cinco (96, 40 bytes) and Uno (104, 8 bytes)"});
  SNombres m;
  m.Anotar("Primero", despues);
  m.Anotar("Segundo", despues);
  m.Anotar("Otro bloque", CampoDouble<RegApartadoM>{136});
  EXPECT_EQ(NombradosDosVeces(m.lugares),
            std::vector<std::string>{"Primero (136, 8 bytes) and Segundo (136, 8 bytes)"});
}

}  // namespace
}  // namespace ximardol::prueba_nombres
