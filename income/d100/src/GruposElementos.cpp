/*
 * Builds the column layouts of the element pages' groups and adds the rules of their dated group.
 * A page's four groups take consecutive ids from the first: the given group, the dated group, and
 * two groups of paired amounts. CControlesElementos keeps the dated group's boxes locked until
 * their inputs exist, and stores or rejects a row's dates.
 */
#include "d100/GruposElementos.h"

#include <utility>

#include "d100/ValoresFila.h"

namespace ordinaria {

SGrupoPagina GrupoElementosFechados(int grupo, std::vector<int> primeras, int primerCampo, int ultimaCalculada) {
  const int c = primerCampo;
  // Fields 0 to 6 are fixed: a 20-character field, the holder (the key), the mark, two 8-character
  // dates and two amounts, each amount with a second box.
  SGrupoPagina g{.id = grupo, .primeras = std::move(primeras),
                 .casillas = {{0, c, 20}, {1, c + 1, 1}, {2, c + 2, 1}, {3, c + 3, 8}, {4, c + 4, 8},
                              {5, c + 5, kD, c + 6}, {6, c + 7, kD, c + 8}},
                 .campoClave = c + 1, .cabeza = 2};
  // Each calculated field n sits at c + n + 2, after those extra boxes: with c = 10 and
  // ultimaCalculada 9, fields 7, 8 and 9 take 19, 20 and 21.
  for (int casilla = 7; casilla <= ultimaCalculada; ++casilla) g.casillas.push_back({casilla, c + casilla + 2, kD});
  return g;
}

CControlesElementos::CControlesElementos(const SPaginaGrupos& grupos, const SElementosFechados& elementos)
    : CControlesGrupos(grupos), m_elementos(elementos) {}

std::vector<SGrupoPagina> GruposElementos(SGrupoPagina a, std::vector<int> primerasB, int primerCampoB,
                                          int ultimaCalculadaB, std::vector<int> primerasC,
                                          std::vector<int> primerasD) {
  const int id = a.id;
  std::vector<SGrupoPagina> grupos;
  grupos.push_back(std::move(a));
  grupos.push_back(GrupoElementosFechados(id + 1, std::move(primerasB), primerCampoB, ultimaCalculadaB));
  grupos.push_back(GrupoParImportes(id + 2, std::move(primerasC), 30));
  grupos.push_back(GrupoParImportes(id + 3, std::move(primerasD), 33));
  return grupos;
}

void CControlesElementos::SoloLecturaGrupo(int grupo) {
  CControlesGrupos::SoloLecturaGrupo(grupo);
  const SElementosFechados& e = Elementos();
  const int indice = IndiceGrupo(grupo);
  if (grupo != e.grupo || indice < 0 || !GrupoEditable(grupo)) return;
  const SGrupoPagina& g = Grupos()[static_cast<std::size_t>(indice)];
  for (std::size_t j = 0; j < g.primeras.size(); ++j) {
    const unsigned char* f = FilaMostrada(grupo, static_cast<int>(j));
    const int k = g.primeras[j];
    // Boxes k + 7 through k + ultimaCalculada stay locked in every shown row, whether or not it
    // has a holder.
    for (int n = k + 7; n <= k + e.ultimaCalculada; ++n) Bloquear(n, true);
    if (f == nullptr || f[e.titular] == 0) continue;
    // A child's element has no mark; the values wait for both dates.
    Bloquear(k + 2, f[e.titular] == 4 || f[e.titular] == 5);
    const bool fechas = FechaPresente(Fecha(f + e.adquisicion)) && FechaPresente(Fecha(f + e.transmision));
    Bloquear(k + 5, !fechas);
    Bloquear(k + 6, !fechas);
  }
}

std::optional<CControlesElementos::SFilaFechada> CControlesElementos::GuardarFilaFechada(int fila) {
  const SElementosFechados& e = Elementos();
  // The row is stored even when nullopt comes back, which happens for a row not shown or a
  // read-only group.
  NavegarGrupo(e.grupo, fila, e.accionGuardar, 0);
  unsigned char* f = FilaMostrada(e.grupo, fila);
  if (f == nullptr || !GrupoEditable(e.grupo)) return std::nullopt;
  return SFilaFechada{f, Fecha(f + e.adquisicion), Fecha(f + e.transmision)};
}

void CControlesElementos::RechazarFecha(int fila, bool transmision, EProblemaFecha problema) {
  const SElementosFechados& e = Elementos();
  unsigned char* f = FilaMostrada(e.grupo, fila);
  if (f == nullptr) return;
  // The failed date and its kept copy are chosen by which date failed; VaciarTrasFecha clears what
  // depends on the date, and the row is stored afterwards.
  RechazarFechaFila(f + (transmision ? e.transmision : e.adquisicion),
                    f + (transmision ? e.copiaTransmision : e.copiaAdquisicion), problema, e.plazo,
                    [this, f] { VaciarTrasFecha(f); });
  Guardar(e.grupo, fila);
}

}  // namespace ordinaria
