/*
 * Builds the content of the list of findings, errors and warnings alike: the fixed texts of its
 * statics and buttons, one grid row per finding, the verdict and button states, and the findings
 * and message texts read from the program's tables. A finding and its optional message become a
 * row through FilaDeAviso. PartirTextoAviso may then rewrap that row to the description column
 * before PonerFilaAviso writes it into a grid set up by PrepararListaAvisos. Line breaks inside a
 * row's text are the two characters backslash and n, not a newline byte, and ContarSaltosMarcados
 * and PartirTextoAviso both count and write them that way.
 */
#include "framework/DlgErroresReglas.h"

#include <algorithm>
#include <vector>

#include "framework/BaseDatos.h"
#include "framework/GridModelo.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/Tabla.h"
#include "platform/Texto.h"

namespace marco {

// Unknown ids give an empty view; every other result points into a string literal, so a caller may
// keep the view.
std::string_view TextoCadenaAvisos(int cadena) {
  switch (cadena) {
    case kCadenaPuedeImprimir:
      return "PUEDE IMPRIMIR SU DECLARACI\xD3N EN PAPEL OFICIAL PULSANDO EL BOT\xD3N (Imprimir)";
    case kCadenaRevisarAvisos: return "No obstante es conveniente que revise los avisos que se le presentan.";
    case kCadenaPuedeEscribir: return "PUEDE GENERAR EL FICHERO PULSANDO EL BOT\xD3N (Escribir)";
    case kCadenaNoPuedeEscribir:
      return "Su declaraci\xF3n es incorrecta o no est\xE1 completamente rellena por los motivos expresados en la "
             "lista. NO PUEDE GENERAR EL FICHERO";
    case kCadenaEscribir: return "Escribir";
    default: return {};
  }
}

// Ids with no case here, such as the note static's, start with empty text.
std::string_view TextoInicialAvisos(int id) {
  switch (id) {
    case kIdTextoSeleccion:
      return "Seleccione una situaci\xF3n de la lista y pulse el bot\xF3n (Revisar) para ir a la casilla que la "
             "origina.";
    case kIdTextoVeredicto:
      return "Su declaraci\xF3n es incorrecta o no est\xE1 completamente rellena por los motivos expresados en la "
             "lista. NO PUEDE IMPRIMIR SU DECLARACI\xD3N EN PAPEL OFICIAL.";
    case kIdTextoAvisos: return "Avisos";
    case kIdTextoErrores: return "Errores";
    case kIdRevisar: return "&Revisar";
    case kIdImprimirDeclaracion: return "&Imprimir";
    case kIdCancelarAvisos: return "&Cancelar";
    case kIdImprimirLista: return "Imprimir &Errores";
    case kIdValidacionDetallada: return "&Validaci\xF3n detallada";
    default: return {};
  }
}

// Counts the two-character markers, backslash then n; the extra ++i skips the n. For a\nb\nc
// written with literal backslashes the result is 2.
int ContarSaltosMarcados(std::string_view texto) {
  int saltos = 0;
  for (std::size_t i = 0; i + 1 < texto.size(); ++i) {
    if (texto[i] == '\\' && texto[i + 1] == 'n') {
      ++saltos;
      ++i;
    }
  }
  return saltos;
}

// Rewraps a row's text to a column ancho units wide, as medir measures it. The text is cut at its
// markers into paragraphs. A paragraph that fits stays whole, and a wider one is filled greedily
// word by word at single spaces. With medir counting characters and ancho 8, "uno dos tres" gives
// "uno dos" then "tres", since adding "tres" would make 12.
void PartirTextoAviso(SFilaAviso& fila, int ancho, const std::function<int(std::string_view)>& medir) {
  // No measure, a width of zero or less, or no text leaves the row unchanged.
  if (!medir || ancho <= 0 || fila.texto.empty()) return;
  constexpr std::string_view kMarca = "\\n";
  std::vector<std::string> lineas;
  bool partida = false;
  std::string_view resto = fila.texto;
  for (;;) {
    const std::size_t marca = resto.find(kMarca);
    const std::string_view parrafo = resto.substr(0, marca);
    if (medir(parrafo) <= ancho) {
      lineas.emplace_back(parrafo);
    } else {
      // Word by word; a word wider than the column keeps a line of its own.
      std::string actual;
      std::size_t desde = 0;
      while (desde <= parrafo.size()) {
        const std::size_t espacio = std::min(parrafo.find(' ', desde), parrafo.size());
        const std::string_view palabra = parrafo.substr(desde, espacio - desde);
        std::string candidata = actual.empty() ? std::string(palabra) : actual + " " + std::string(palabra);
        if (!actual.empty() && medir(candidata) > ancho) {
          lineas.push_back(std::move(actual));
          actual = std::string(palabra);
          partida = true;
        } else {
          actual = std::move(candidata);
        }
        desde = espacio + 1;
      }
      lineas.push_back(std::move(actual));
    }
    if (marca == std::string_view::npos) break;
    resto = resto.substr(marca + kMarca.size());
  }
  // Without a real wrap, the row keeps the text, line count and format that FilaDeAviso set from
  // its markers.
  if (!partida) return;
  std::string texto;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    if (i > 0) texto += kMarca;
    texto += lineas[i];
  }
  fila.texto = std::move(texto);
  // The count covers both the lines from the original markers and the new breaks.
  fila.lineas = static_cast<int>(lineas.size());
  fila.formato = kFormatoTextoVariasLineas;
}

// The code is trimmed at the right. A severity above zero gets the error picture, and zero or less
// the warning picture. Without a message the text stays empty and line count and format keep their
// defaults; a message with two markers gets 3 lines and the multi-line format.
SFilaAviso FilaDeAviso(const SHallazgo& hallazgo, const std::optional<std::string>& texto) {
  SFilaAviso fila;
  fila.codigo = std::string(plataforma::RecortaDerecha(hallazgo.codigo));
  fila.imagen = hallazgo.severidad > 0 ? kImagenError : kImagenAviso;
  if (texto) {
    fila.texto = std::string(plataforma::RecortaDerecha(*texto));
    const int saltos = ContarSaltosMarcados(fila.texto);
    if (saltos > 0) {
      fila.lineas = saltos + 1;
      fila.formato = kFormatoTextoVariasLineas;
    }
  }
  return fila;
}

// First fills the texts for a declaration that cannot be printed, or in file mode written, and
// replaces them only when the findings were read and none is an error. Both buttons also need
// navegacion, and Revisar needs at least one finding. With no findings at all, the selection hint,
// warning text and warning picture are cleared too.
SEstadoAvisos EstadoAvisos(int hallazgos, bool hayErrores, bool leidos, bool navegacion, bool modoFichero) {
  SEstadoAvisos e;
  e.textoSeleccion = std::string(TextoInicialAvisos(kIdTextoSeleccion));
  e.textoVeredicto = std::string(modoFichero ? TextoCadenaAvisos(kCadenaNoPuedeEscribir)
                                             : TextoInicialAvisos(kIdTextoVeredicto));
  e.textoAvisos = std::string(TextoInicialAvisos(kIdTextoAvisos));
  e.textoErrores = std::string(TextoInicialAvisos(kIdTextoErrores));
  e.leyendaImprimir = std::string(modoFichero ? TextoCadenaAvisos(kCadenaEscribir)
                                              : TextoInicialAvisos(kIdImprimirDeclaracion));
  e.imagenImprimir = modoFichero ? kImagenBotonEscribir : kImagenBotonImprimir;

  // Findings that could not be read say nothing in favour of printing.
  const bool sinErrores = leidos && !hayErrores;
  e.imprimirHabilitado = navegacion && sinErrores;
  e.revisarHabilitado = navegacion && hallazgos > 0;
  if (sinErrores) {
    e.textoVeredicto = std::string(TextoCadenaAvisos(modoFichero ? kCadenaPuedeEscribir : kCadenaPuedeImprimir));
    if (hallazgos == 0) {
      e.textoSeleccion.clear();
      e.textoAvisos.clear();
      e.imagenAvisosVisible = false;
    } else {
      e.textoNotaAvisos = std::string(TextoCadenaAvisos(kCadenaRevisarAvisos));
    }
    e.textoErrores.clear();
    e.imagenErroresVisible = false;
  }
  return e;
}

// A read-only list with one fixed header row, no fixed column and both columns at their default
// widths; the header item is reused for the second heading with only its column and text changed.
void PrepararListaAvisos(CGridModelo& grid) {
  grid.QuitarSeleccion();
  grid.PonEditable(false);
  grid.PonModoLista(false);
  grid.PonMarcarFoco(false);
  grid.QuitarSeleccion();
  grid.PonColorFondoDefecto(kFondoListaAvisos);
  grid.PonNumeroFilas(kFilasInicialesAvisos);
  grid.PonNumeroColumnas(kColumnasAvisos);
  grid.PonFilasFijas(1);
  grid.PonColumnasFijas(0);
  SGridItem cabecera;
  cabecera.mascara = kMascaraCabeceraAvisos;
  cabecera.formato = kFormatoCabeceraAvisos;
  cabecera.texto = std::string(kCabeceraCodigo);
  grid.PonCelda(cabecera);
  cabecera.columna = 1;
  cabecera.texto = std::string(kCabeceraDescripcion);
  grid.PonCelda(cabecera);
  grid.PonAnchoColumna(0, kAnchoColumnaCodigo);
  grid.PonAnchoColumna(1, kAnchoColumnaDescripcion);
}

// Widens the code column to its widest code cell, never below kAnchoColumnaCodigo, and takes as
// much from the description column, floored at zero. If the widest code is 30 units over the
// default, the description loses 30. The header is skipped because the loop starts after the fixed
// rows.
void AjustarColumnasAvisos(CGridModelo& grid, IMedidorTexto& medidor) {
  int codigo = kAnchoColumnaCodigo;
  for (int f = grid.DameFilasFijas(); f < grid.DameNumeroFilas(); ++f) {
    codigo = std::max(codigo, grid.ExtensionCelda(f, 0, medidor).cx);
  }
  grid.PonAnchoColumna(0, codigo);
  grid.PonAnchoColumna(1, std::max(0, kAnchoColumnaDescripcion - (codigo - kAnchoColumnaCodigo)));
}

// The picture shows only in the code column. The height is the line count times the default
// height, so a three-line message gets three default heights.
void PonerFilaAviso(CGridModelo& grid, int fila, const SFilaAviso& aviso) {
  grid.PonTextoCelda(fila, 0, aviso.codigo);
  grid.PonImagenCelda(fila, 0, aviso.imagen);
  // The code stands on its text's first line: in the middle of a row of one line, at the top of a taller one.
  grid.PonFormatoCelda(fila, 0, aviso.formato);
  grid.PonTextoCelda(fila, 1, aviso.texto);
  grid.PonImagenCelda(fila, 1, -1);
  grid.PonFormatoCelda(fila, 1, aviso.formato);
  grid.PonAltoFila(fila, aviso.lineas * grid.DameAltoDefecto());
}

// Prefers the first row of a valid selection over the focused cell; either counts only if it is a
// finding row, not the header or past the end; otherwise -1.
int FilaElegida(const CGridModelo& grid) {
  const int fijas = grid.DameFilasFijas();
  auto deAviso = [&](int fila) { return fila >= fijas && fila < grid.DameNumeroFilas(); };
  const SRangoCeldas seleccion = grid.DameRangoSeleccion();
  if (seleccion.Valido() && deAviso(seleccion.fila1)) return seleccion.fila1;
  const SCeldaId foco = grid.DameCeldaFoco();
  if (foco.Valida() && deAviso(foco.fila)) return foco.fila;
  return -1;
}

// Other controls move by the size change and keep their size. The grid keeps its place and changes
// size, each side only if the result stays at or above kMinimoGridAvisos; a shrink below that
// leaves that side unchanged rather than clamped.
SRectDialogo RecolocarControlAvisos(const SRectDialogo& rect, int dx, int dy, bool esGrid) {
  SRectDialogo r = rect;
  if (!esGrid) {
    r.x += dx;
    r.y += dy;
    return r;
  }
  if (r.ancho + dx >= kMinimoGridAvisos) r.ancho += dx;
  if (r.alto + dy >= kMinimoGridAvisos) r.alto += dy;
  return r;
}

// ---- the program's tables ----

CFuenteAvisosTablas::CFuenteAvisosTablas(CBaseDatos* red, CBaseDatos* local) : m_pRed(red), m_pLocal(local) {}

// A database given to the constructor wins; a null one falls back to what DameBaseDatosRed or
// DameBaseDatosLocal returns at each call.
CBaseDatos* CFuenteAvisosTablas::Red() const { return m_pRed != nullptr ? m_pRed : DameBaseDatosRed(); }
CBaseDatos* CFuenteAvisosTablas::Local() const { return m_pLocal != nullptr ? m_pLocal : DameBaseDatosLocal(); }

// Clears the output first, so every false return leaves it empty. The probe table lives in its own
// block and is destroyed before marco::LeerHallazgos reads.
bool CFuenteAvisosTablas::LeerHallazgos(std::string_view clave, std::vector<SHallazgo>& hallazgos) {
  hallazgos.clear();
  CBaseDatos* red = Red();
  if (red == nullptr) return false;
  {
    // A table that does not open is told to the user here, once; the list then knows it has read nothing.
    CTabla prueba(red);
    if (prueba.Abrir(0, kOrdenHallazgos, kTablaHallazgos) == 0) return false;
  }
  hallazgos = marco::LeerHallazgos(red, clave);
  return true;
}

// One entry per code, at the same index. An entry stays nullopt when the code is blank, the table
// does not open or the code is not found. It is an empty string when the code was found but its
// text could not be read.
std::vector<std::optional<std::string>> CFuenteAvisosTablas::TextosMensajes(const std::vector<std::string>& codigos) {
  std::vector<std::optional<std::string>> textos(codigos.size());
  CBaseDatos* local = Local();
  if (codigos.empty() || local == nullptr) return textos;
  CTabla tabla(local);
  if (tabla.Abrir(1, "CLAVE", NombreTablaIdioma("ERRORESX", LetraIdiomaV(), true)) == 0) return textos;
  const auto anchoCodigo = static_cast<std::size_t>(std::max(tabla.LongitudCampo("Coderror"), 0));
  const int anchoTexto = tabla.LongitudCampo("TextError");
  // One byte more than the text field, never under 256; zeroed before each read so no earlier
  // message shows through.
  std::vector<char> buffer(static_cast<std::size_t>(std::max(anchoTexto + 1, 256)), '\0');
  for (std::size_t i = 0; i < codigos.size(); ++i) {
    // Padded to the code field, so that "WIN100" never finds "WIN1001".
    std::string clave = codigos[i].substr(0, 7);
    if (clave.empty()) continue;
    if (clave.size() < anchoCodigo) clave.append(anchoCodigo - clave.size(), ' ');
    if (tabla.Buscar(clave, false, "CLAVE", false) == 0) continue;
    std::fill(buffer.begin(), buffer.end(), '\0');
    if (tabla.LeerCampo("TextError", buffer.data(), kCampoTexto, static_cast<std::uint16_t>(buffer.size())) == 0) {
      textos[i] = std::string();
      continue;
    }
    textos[i] = std::string(plataforma::RecortaDerecha(buffer.data()));
  }
  return textos;
}

int CFuenteAvisosTablas::BuscarHallazgo(std::string_view clave, std::string_view codigo, SHallazgo& hallazgo) {
  return marco::BuscarHallazgo(Red(), clave, codigo, hallazgo);
}

}  // namespace marco
