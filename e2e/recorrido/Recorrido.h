// The walk over every box that takes input: for one page of an open declaration, each box its page source lists
// (not read-only, shown on screen) is reached with Tab and given, with real keys, what a person types into a box of
// its kind; what the box then shows and what the declaration's data area holds at the box's field are compared with
// what the box edits' rules promise. Detail boxes and the other boxes that open a dialog open it with a typed
// character; every dialog is walked with Tab and closed with Escape and with "Cancelar", which must change nothing.
// What each box kept is read again after the whole recalculation that follows it, and once more after the
// declaration was saved (Ctrl+G), closed and opened again from the index at the end of the page.
//
// What each kind of box is given and what is expected of it: docs/RECORRIDO.md.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "Paginas.h"

namespace recorrido {

// Something the walk saw that the rules do not allow.
struct SFallo {
  int casilla = 0;      // the box number on the page (0: the page itself)
  std::string impreso;  // the number printed beside the box, when it has one
  std::string visto;    // what was seen
};

// A box the walk could not give its value, and why.
struct SSinCubrir {
  int casilla = 0;
  std::string motivo;
};

struct SResultadoPagina {
  std::string pagina;         // the page class, "ORD009"
  int casillasFuente = 0;     // boxes that take input in the page source
  int casillasCubiertas = 0;  // of those, the boxes the walk typed its values into (whatever it saw there)
  int dialogosFuente = 0;     // distinct windows the page source's input boxes name
  int dialogosCubiertos = 0;  // distinct windows whose dialog a box of the page opened and the walk walked (Tab,
                              // 10^12, Escape, Cancelar)
  std::set<int> cubiertas;     // the numbers of the boxes covered
  std::set<std::string> dialogos;  // the windows whose dialog was walked
  bool claveTomada = false;        // a key typed into a selection box was kept and opened boxes of the page
  std::vector<SFallo> fallos;
  std::vector<SSinCubrir> sinCubrir;
};

// The walk over page `numero` (1 first) of the page list of the declaration open, stored under `clave` (the name
// typed into the index to open it again), whose source is `fuente` and whose page id is `idPagina`; `nombre` names
// it ("ORD009"). A page other than the one shown is reached as a person reaches it: Ctrl+I, its number and Enter.
// A selection box that also takes a key typed is given `tecla` (0: none). The dialogs in `dialogosVistos` (by
// window) were walked already and are not again. At the end the declaration is saved, closed and opened again from
// the index (so the document open afterwards is another one).
SResultadoPagina RecorrerPagina(int numero, int idPagina, const e2e::CPaginaFuente& fuente, const std::string& nombre,
                                const std::string& clave, char tecla, std::set<std::string>& dialogosVistos);

// A row the rows check typed, as it typed it: the box it clicked first (index), the button of a dialog the row
// before left up that was pressed before that click ("Aceptar", "Cancelar"; empty: none), and every key sent after
// the click, the keys that went on into a dialog a digit opened among them, as xdotool names them.
struct SFilaTecleada {
  int indice = -1;
  std::string boton;
  std::vector<std::string> teclas;
};

// The rows page `numero` shows itself (the same as for RecorrerPagina), typed as people type them: of each kind of row
// (lines of boxes alike, box under box), the first open row is clicked and typed box after box with Tab, then the
// next one with Enter after a click on its first box, digits that open a box's dialog going on into it; a row led by
// a holder then has its holder emptied, BackSpace in the first row and Delete in the second, a 5 typed at once and
// Tab, each question answered with Enter. A failure: a click that does not take the keyboard to the box clicked, a
// row's last key that takes it back to a box just typed into, a box that does not show what was typed for it
// (unless the page said why), and any figure typed before that changes, as the rows are typed, by the whole
// recalculation, by Ctrl+G, or once the declaration is closed and opened again. `cubiertas` in the result names the
// first box of each row typed. With `tecleadas`, every row typed (not the holders emptied after them) is noted there
// with its keys.
SResultadoPagina RecorrerFilas(int numero, int idPagina, const e2e::CPaginaFuente& fuente, const std::string& nombre,
                               const std::string& clave, std::vector<SFilaTecleada>* tecleadas = nullptr);

// The same rows sent again over the declaration open (stored under `clave` as the one RecorrerFilas typed into was
// before it): each row, its click and every key after it, as one burst of the display's events with no wait between
// them (one command of xdotool; the program takes none of them until all are sent), a dialog left up closed as slow
// typing closed it; then the whole recalculation and Ctrl+G. A failure: every range of the stored data area that
// differs from `despacio`, what slow typing stored (named by its offsets, what each holds there and the boxes whose
// field lies there), and a row whose first box cannot be clicked.
SResultadoPagina EnviarFilasEnRafaga(int numero, int idPagina, const e2e::CPaginaFuente& fuente,
                                     const std::string& nombre, const std::string& clave,
                                     const std::vector<SFilaTecleada>& filas, const std::vector<char>& despacio);

// The results of several walks over one page (each over another declaration) as one: a box is covered when some
// walk covered it, and not covered (for the reason the last walk gave) when none did.
void JuntarResultados(SResultadoPagina& total, const SResultadoPagina& pasada, const std::string& queDeclaracion);

// The boxes of a page source that take input: not read-only and drawn on screen.
std::vector<e2e::SCasillaPagina> CasillasDeEntrada(const e2e::CPaginaFuente& fuente);

}  // namespace recorrido
