/*
 * Defines, as constant tables, the shell's menu bar, its toolbar and the commands that need an
 * open declaration, and translates between the program's command numbers and wxWidgets ids. A menu
 * is a list of SOpcionMenu entries in which a submenu entry points at another list, and
 * OrdenesDelMenu flattens one menu into its plain commands. IdWxComando and ComandoDeIdWx are
 * inverses over the same three sources, tried in the same order: the standard ids, a consecutive
 * block from kPrimerIdWx for kNumerosAltos, and the framework's own mapping for the rest.
 */
#include "shell/Comandos.h"

#include <array>
#include <utility>

#include <wx/defs.h>

#include "framework/ComandosDocumento.h"
#include "shell/Idiomas.h"

namespace shell {

namespace {

// Commands with a standard wxWidgets id.
constexpr std::array<std::pair<int, int>, 3> kEstandar{
    {{kComandoAcercaDe, wxID_ABOUT}, {kComandoSalir, wxID_EXIT}, {kComandoTemasAyuda, wxID_HELP_CONTENTS}}};
// The shell's numbers above what wxWidgets takes, each given an id of its own from kPrimerIdWx on (a range no
// number of the program uses).
// The document's and the pages' commands take the framework's ids (marco::ComandoAWx), so a menu entry and the
// document that answers it agree.
constexpr std::array<int, 9> kNumerosAltos{kComandoNuevo, kComandoAbrir, kComandoBarraHerramientas, kComandoBarraEstado,
                                          kIdiomasInterfaz[0].comando, kIdiomasInterfaz[1].comando,
                                          kIdiomasInterfaz[2].comando, kIdiomasInterfaz[3].comando,
                                          kComandoReorganizar};
// kNumerosAltos[i] gets kPrimerIdWx + i, so its nine entries take 0x7000 to 0x7008; reordering the
// array changes the id of every entry that moves.
constexpr int kPrimerIdWx = 0x7000;

using ETipo = ETipoOpcion;
// Command 0 and empty text: only its type matters, and AnadirOrdenes drops it.
constexpr SOpcionMenu kSeparador{0, "", ETipo::Separador};

// In each label & marks the mnemonic and the text after the tab is the accelerator, as wxWidgets
// menu labels take them.
constexpr SOpcionMenu kMenuArchivo[] = {
    {kComandoNuevo, "&Nueva declaración...\tCtrl+N"},
    {kComandoAbrir, "&Abrir declaración...\tCtrl+O"},
    {marco::kComandoCerrar, "&Cerrar"},
    {marco::kComandoGuardar, "&Guardar\tCtrl+G"},
    kSeparador,
    {marco::kComandoBorrador, "&Presentación borrador"},
    {marco::kComandoImprimir, "&Imprimir...\tCtrl+P"},
    {marco::kComandoPresentacionInternet, "Generar &fichero para Internet..."},
    kSeparador,
    {marco::kComandoImportar, "I&mportar"},
    {marco::kComandoExportar, "&Exportar"},
    // The application's commands on the whole store, with the exchange files.
    {kComandoReorganizar, "&Reorganizar Datos"},
    kSeparador,
    {kComandoSalir, "&Salir"},
};
constexpr SOpcionMenu kMenuVer[] = {
    {kComandoBarraHerramientas, "Barra de &herramientas", ETipo::Marca},
    {kComandoBarraEstado, "Barra de &estado", ETipo::Marca},
    {kComandoApartados, "&Apartados de la Declaración", ETipo::Marca},
    kSeparador,
    // The page's command: with a box active its figure goes into the box, else the calculator is alone.
    {marco::kComandoCalculadora, "&Calculadora\tF5"},
};
// The person shown: each has its mnemonic and an accelerator of its own (docs/FAMILIA.md).
constexpr SOpcionMenu kMenuPersona[] = {
    {marco::kComandoUnidadFamiliar, "&Unidad Familiar\tCtrl+F", ETipo::Marca},
    {marco::kComandoDeclarante, "&Declarante\tCtrl+D", ETipo::Marca},
    {marco::kComandoConyuge, "&Cónyuge\tCtrl+Y", ETipo::Marca},
    {marco::kComandoHijo1, "Hijo &1\tCtrl+J", ETipo::Marca},
    {marco::kComandoHijo2, "Hijo &2\tCtrl+K", ETipo::Marca},
};
// The Persona entry has command 0 and carries kMenuPersona as its submenu, whose five entries
// OrdenesDelMenu lists in its place, between Estado de la Declaración and Datos personales.
constexpr SOpcionMenu kMenuDeclaracion[] = {
    {marco::kComandoIrAPaginaMenu, "&Ir a página... \tCtrl+I"},
    kSeparador,
    {marco::kComandoPrimeraPagina, "Página &1"},
    {marco::kComandoPaginaAnterior, "&Anterior"},
    {marco::kComandoPaginaSiguiente, "&Siguiente"},
    {marco::kComandoUltimaPagina, "&Ultima Página"},
    kSeparador,
    {marco::kComandoEstadoDeclaracion, "&Estado de la Declaración"},
    kSeparador,
    {0, "&Persona", ETipo::Submenu, kMenuPersona},
    {marco::kComandoDatosPersonales, "&Datos personales y familiares"},
    {marco::kComandoResumenResultados, "&Resumen de resultados"},
    kSeparador,
    {marco::kComandoSimplificada, "Si&mplificada (D-101)", ETipo::Marca},
    {marco::kComandoOrdinaria, "&Ordinaria (D-100)", ETipo::Marca},
};
constexpr SOpcionMenu kMenuAyuda[] = {
    {kComandoTemasAyuda, "&Temas de Ayuda\tF1"},
    kSeparador,
    {kComandoAcercaDe, "&Acerca de Korvelix..."},
};
constexpr SMenuPrincipal kMenus[] = {
    {"&Archivo", kMenuArchivo},
    {"&Ver", kMenuVer},
    {"&Declaración", kMenuDeclaracion},
    {"A&yuda", kMenuAyuda},
};

// Buttons use the same command numbers as the menus, so a button and its menu entry get the same
// id from IdWxComando; separator rows carry command 0 and empty texts.
constexpr SBotonHerramienta kBotones[] = {
    {kComandoNuevo, "Nueva", "Nueva declaración"},
    {kComandoAbrir, "Abrir", "Abrir declaración"},
    {marco::kComandoGuardar, "Guardar", "Guardar la declaración"},
    {0, "", "", ETipo::Separador},
    {marco::kComandoBorrador, "Borrador", "Presentación borrador"},
    {marco::kComandoImprimir, "Imprimir", "Imprimir la declaración"},
    {marco::kComandoEstadoDeclaracion, "Estado", "Estado de la Declaración"},
    {0, "", "", ETipo::Separador},
    {marco::kComandoPrimeraPagina, "Página 1", "Página 1"},
    {marco::kComandoPaginaAnterior, "Anterior", "Página anterior"},
    {marco::kComandoPaginaSiguiente, "Siguiente", "Página siguiente"},
    {marco::kComandoUltimaPagina, "Última", "Ultima Página"},
    {0, "", "", ETipo::Separador},
    {0, "", "", ETipo::Separador},
    {marco::kComandoUnidadFamiliar, "U.Familiar", "Unidad Familiar", ETipo::Marca},
    {marco::kComandoDeclarante, "Declarante", "Declarante", ETipo::Marca},
    {marco::kComandoConyuge, "Cónyuge", "Cónyuge", ETipo::Marca},
    {marco::kComandoHijo1, "Hijo 1", "Hijo 1", ETipo::Marca},
    {marco::kComandoHijo2, "Hijo 2", "Hijo 2", ETipo::Marca},
    {0, "", "", ETipo::Separador},
    {kComandoApartados, "Apartados", "Apartados de la Declaración", ETipo::Marca},
    {kComandoAcercaDe, "Acerca de", "Acerca de Korvelix"},
};

// The commands of the open declaration.
constexpr int kComandosDeclaracion[] = {
    marco::kComandoCerrar,           marco::kComandoGuardar,        marco::kComandoBorrador,
    marco::kComandoImprimir,         marco::kComandoIrAPaginaMenu,  marco::kComandoPrimeraPagina,
    marco::kComandoPaginaAnterior,   marco::kComandoPaginaSiguiente, marco::kComandoUltimaPagina,
    marco::kComandoEstadoDeclaracion, marco::kComandoSimplificada,  marco::kComandoOrdinaria,
    marco::kComandoPresentacionInternet,
    marco::kComandoUnidadFamiliar,   marco::kComandoDeclarante,     marco::kComandoConyuge,
    marco::kComandoHijo1,            marco::kComandoHijo2,          marco::kComandoDatosPersonales,
    marco::kComandoResumenResultados,
};

// Depth first: separators and the submenu entry itself are dropped and the submenu's commands take
// its place, so kMenuAyuda, with three entries, yields two: Temas de Ayuda and Acerca de.
void AnadirOrdenes(std::span<const SOpcionMenu> opciones, std::vector<SOpcionMenu>& ordenes) {
  for (const SOpcionMenu& opcion : opciones) {
    if (opcion.tipo == ETipoOpcion::Submenu) {
      AnadirOrdenes(opcion.submenu, ordenes);
    } else if (opcion.tipo != ETipoOpcion::Separador) {
      ordenes.push_back(opcion);
    }
  }
}

}  // namespace

std::span<const SMenuPrincipal> MenusPrincipales() { return kMenus; }

std::vector<SOpcionMenu> OrdenesDelMenu(const SMenuPrincipal& menu) {
  std::vector<SOpcionMenu> ordenes;
  AnadirOrdenes(menu.opciones, ordenes);
  return ordenes;
}
std::span<const SBotonHerramienta> BotonesHerramientas() { return kBotones; }

// The short tag of each of the five person commands; any other command gives an empty view.
std::string_view LetrasPersona(int comando) {
  switch (comando) {
    case marco::kComandoUnidadFamiliar: return "UF";
    case marco::kComandoDeclarante: return "D";
    case marco::kComandoConyuge: return "C";
    case marco::kComandoHijo1: return "H1";
    case marco::kComandoHijo2: return "H2";
    default: return {};
  }
}

// A linear look through kComandosDeclaracion; a command not listed there, such as Nuevo, Abrir,
// Importar or Calculadora, gives false.
bool NecesitaDeclaracion(int comando) {
  for (int c : kComandosDeclaracion) {
    if (c == comando) return true;
  }
  return false;
}

// Standard ids are tried first, then the high block: kComandoSalir gives wxID_EXIT, and
// kComandoAbrir, second in kNumerosAltos, gives 0x7001.
int IdWxComando(int comando) {
  for (const auto& [propio, wx] : kEstandar) {
    if (propio == comando) return wx;
  }
  for (std::size_t i = 0; i < kNumerosAltos.size(); ++i) {
    if (kNumerosAltos[i] == comando) return kPrimerIdWx + static_cast<int>(i);
  }
  // Every other command keeps the framework's mapping.
  return marco::ComandoAWx(comando);
}

int ComandoDeIdWx(int idWx) {
  for (const auto& [propio, wx] : kEstandar) {
    if (wx == idWx) return propio;
  }
  // An id below kPrimerIdWx gives a negative index, and one past 0x7008 an index of 9 or more;
  // both fall through to the framework, while 0x7008 itself gives back kComandoReorganizar.
  const int indice = idWx - kPrimerIdWx;
  if (indice >= 0 && static_cast<std::size_t>(indice) < kNumerosAltos.size()) {
    return kNumerosAltos[static_cast<std::size_t>(indice)];
  }
  return marco::ComandoDeWx(idWx);
}

}  // namespace shell
