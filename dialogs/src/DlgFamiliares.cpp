/*
 * Edits the two fixed-width family lists of the declaration, descendants and ascendants, as a grid
 * of boxes over a byte copy of the rows. A launcher registered for each list copies the caller's
 * block into m_recibido. The dialog works on m_filas, and each box is bound to a field of its row
 * through show and store lambdas. Leaving a box runs that field's check, which may blank the field
 * and return a message code. OK stores every box, writes the computed marks into each row, checks
 * every row up to the last one in use, and only then copies m_filas back into m_recibido, which
 * the launcher returns to the caller on acceptance.
 */
#include "dialogs/DlgFamiliares.h"

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "framework/DialogoPlantilla.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/EditSeleccion.h"
#include "framework/Mensajes.h"
#include "framework/Utilidades.h"
#include "framework/Validador.h"
#include "income/RentaDoc.h"
#include "income/RentaReglas.h"
#include "platform/Texto.h"
#include "ximardol/bloques/RegDatosFamilia.h"

namespace dialogos {

namespace D = descendiente;
namespace A = ascendiente;

namespace {

// Views n raw row bytes as characters; the view stays valid only while the row buffer does.
std::string_view Texto(const unsigned char* p, std::size_t n) { return {reinterpret_cast<const char*>(p), n}; }

bool CodigoVacio(unsigned char c) { return marco::EsBlanco(static_cast<char>(c)); }

// Reads an unaligned double from the row through memcpy; a NaN or infinite bit pattern reads as 0,
// so stray bytes never reach the checks or the display.
double LeerDobleFamiliares(const unsigned char* p) {
  double v = 0.0;
  std::memcpy(&v, p, sizeof v);
  return std::isfinite(v) ? v : 0.0;
}
// Writes the double's bytes at an unaligned offset; the counterpart of LeerDobleFamiliares, with
// no check of the value.
void PonerDoble(unsigned char* p, double v) { std::memcpy(p, &v, sizeof v); }

// A text field empty: its first character NUL or blank.
bool CampoVacio(const unsigned char* p) { return CodigoVacio(p[0]); }
// Check marks are stored as the byte 1 or 0 by the marca binding, so a blank or NUL counts as
// unmarked and any other byte as marked.
bool MarcaVacia(unsigned char c) { return c == 0 || c == ' '; }

// The name holds only characters a name may hold (the identification check with a fixed personal number, so
// that only the name counts).
bool NombreAdmisible(const unsigned char* fila) {
  // The name is taken at its full width, trailing blanks included.
  std::string nombre(Texto(fila + D::kNombre, kAnchoNombreFamiliar));
  return marco::CValidador::ValidarIdentificacion("00000001R", nombre) == 1;
}

// Empties the year with NULs rather than blanks; CampoVacio treats NUL as empty and AnioFila reads
// it as 0, so both callers see no year.
void VaciarAnio(unsigned char* fila) { std::memset(fila + D::kAnio, 0, kAnchoAnioFamiliar); }

// Shows the message for a code and returns the button pressed, which the ascendant check compares
// with marco::kBotonCorregir.
int Mensaje(std::string_view codigo, int icono) { return marco::CDlgMensaje().MostrarMensaje(codigo, icono); }

}  // namespace

// Gathers from the family record what the row checks need: the unit type, the joint widowed flag
// and the birth years of declarant and spouse.
SFamiliaListas LeerFamiliaListas(const RegDatosFamilia& familia) {
  SFamiliaListas f;
  f.tipoUnidad = renta::TipoUnidadFamiliar(familia);
  namespace F = ximardol::DatosFamilia;
  // The joint-computation byte, set for a widowed person filing jointly.
  f.conjuntaViudo = ximardol::Lee(&familia, F::IndicadorConjunta) == 1;
  // Four characters read as a number by the framework; the ascendant check compares row years
  // against these, e.g. a declarant born 1950 sets its threshold at 1936.
  f.anioDeclarante = marco::NumeroDeCadena(Texto(familia.octetos + Desp(F::AnioNacimientoDeclarante), 4), 4);
  f.anioConyuge = marco::NumeroDeCadena(Texto(familia.octetos + Desp(F::AnioNacimientoConyuge), 4), 4);
  return f;
}

// Reads the year digit by digit; any non-digit, blank or NUL included, makes the whole year 0,
// e.g. "1985" gives 1985 and "19 5" gives 0. Callers treat 0 as no year.
int AnioFila(const unsigned char* fila) {
  int anio = 0;
  for (std::size_t i = 0; i < kAnchoAnioFamiliar; ++i) {
    const unsigned char c = fila[D::kAnio + i];
    if (c < '0' || c > '9') return 0;
    anio = anio * 10 + (c - '0');
  }
  return anio;
}

// The disability grade, a double at kGrado of the row; unreadable bytes give 0.
double GradoFila(const unsigned char* fila) { return LeerDobleFamiliares(fila + D::kGrado); }
void PonerGradoFila(unsigned char* fila, double grado) { PonerDoble(fila + D::kGrado, grado); }

// ---- marks ----

void MarcarDescendiente(unsigned char* fila, const SFamiliaListas& familia) {
  // Computes the three mark bytes of a descendant row from its link code, situation code, year and
  // the two check marks; a row with any other link gets three blanks.
  const int y = AnioFila(fila);
  const unsigned char v = fila[D::kVinculo];
  const unsigned char o = fila[D::kSituacion];
  const bool r = fila[D::kIngresos] != 0;
  const bool d = fila[D::kDeclaracion] != 0;
  const bool unidad = familia.tipoUnidad == 1;
  // Links 'D' and 'C' set fixed '1'/'2' marks for declarant and spouse; only the unit mark of a
  // 'D' row depends on the other fields, turning blank when the situation is '3', the year is
  // before kAnioDescendienteMayor and neither check mark is set.
  switch (v) {
    case 'D':
      fila[D::kMarcaUnidad] = (o == '3' && y < kAnioDescendienteMayor && !r && !d) ? ' ' : '1';
      fila[D::kMarcaDeclarante] = o == '3' ? ' ' : '1';
      fila[D::kMarcaConyuge] = '2';
      break;
    case 'C':
      fila[D::kMarcaUnidad] = '2';
      fila[D::kMarcaDeclarante] = '2';
      fila[D::kMarcaConyuge] = '1';
      break;
    case 'O': {
      // An 'O' row earns its own unit mark when it is not situation '1' and either its year
      // reaches kAnioDescendienteMayor or its situation is '2', or when either check mark is set;
      // in a unit of type 1 it never gets one.
      const bool propio = ((y >= kAnioDescendienteMayor || o == '2') && o != '1') || r || d;
      fila[D::kMarcaUnidad] = !unidad && propio ? '1' : ' ';
      fila[D::kMarcaDeclarante] = ' ';
      fila[D::kMarcaConyuge] = ' ';
      break;
    }
    default:
      fila[D::kMarcaUnidad] = fila[D::kMarcaDeclarante] = fila[D::kMarcaConyuge] = ' ';
      break;
  }
}

// Sets the ascendant marks from the link alone, as for descendants but without any situation test.
void MarcarAscendiente(unsigned char* fila) {
  switch (fila[A::kVinculo]) {
    case 'D': fila[A::kMarcaUnidad] = '1'; fila[A::kMarcaDeclarante] = '1'; fila[A::kMarcaConyuge] = '2'; break;
    case 'C': fila[A::kMarcaUnidad] = '2'; fila[A::kMarcaDeclarante] = '2'; fila[A::kMarcaConyuge] = '1'; break;
    default: fila[A::kMarcaUnidad] = fila[A::kMarcaDeclarante] = fila[A::kMarcaConyuge] = ' '; break;
  }
  // A cohabitation figure under 2 is stored as 0, so 1 and fractions such as 1.5 do not survive
  // OK.
  if (LeerDobleFamiliares(fila + A::kConvivencia) < 2.0) PonerDoble(fila + A::kConvivencia, 0.0);
}

// ---- row helpers ----

bool DescendienteConDatos(const unsigned char* fila) {
  // A row counts as in use when any typed field holds something; the computed marks are ignored,
  // and the grade counts by its whole part only, so 0.4 alone leaves the row free.
  return !CampoVacio(fila + D::kAnio) || !CampoVacio(fila + D::kNombre) || !MarcaVacia(fila[D::kDeclaracion]) ||
         !CampoVacio(fila + D::kNif) || !CodigoVacio(fila[D::kSituacion]) || std::trunc(GradoFila(fila)) != 0.0 ||
         !MarcaVacia(fila[D::kIngresos]) || !CodigoVacio(fila[D::kVinculo]);
}

// The same test for ascendants, with the cohabitation figure, also by whole part, in place of
// situation and declaration.
bool AscendienteConDatos(const unsigned char* fila) {
  return !CampoVacio(fila + A::kAnio) || !CampoVacio(fila + A::kNombre) ||
         std::trunc(LeerDobleFamiliares(fila + A::kConvivencia)) != 0.0 || !CampoVacio(fila + A::kNif) ||
         std::trunc(GradoFila(fila)) != 0.0 || !MarcaVacia(fila[A::kIngresos]) || !CodigoVacio(fila[A::kVinculo]);
}

namespace {
// Resets the fields both row kinds share, at the descendant offsets, which ascendant rows also use
// for these fields; text fields get blanks and the grade 0.
void LimpiarComun(unsigned char* fila) {
  std::memset(fila + D::kNif, ' ', kAnchoNifFamiliar);
  std::memset(fila + D::kNombre, ' ', kAnchoNombreFamiliar);
  std::memset(fila + D::kAnio, ' ', kAnchoAnioFamiliar);
  PonerGradoFila(fila, 0.0);
  fila[D::kVinculo] = ' ';
}
// Copies the shared fields field by field; the mark bytes are not copied, and OK computes them
// again for every row.
void MoverComun(unsigned char* destino, const unsigned char* origen) {
  std::memcpy(destino + D::kNif, origen + D::kNif, kAnchoNifFamiliar);
  std::memcpy(destino + D::kNombre, origen + D::kNombre, kAnchoNombreFamiliar);
  std::memcpy(destino + D::kAnio, origen + D::kAnio, kAnchoAnioFamiliar);
  std::memcpy(destino + D::kGrado, origen + D::kGrado, sizeof(double));
  destino[D::kVinculo] = origen[D::kVinculo];
}
}  // namespace

// Blanks a descendant row: the shared fields, a blank situation code, and both check marks set to
// 0 as the marca binding stores them.
void LimpiarDescendiente(unsigned char* fila) {
  LimpiarComun(fila);
  fila[D::kSituacion] = ' ';
  fila[D::kIngresos] = 0;
  fila[D::kDeclaracion] = 0;
}

// Blanks an ascendant row: shared fields, cohabitation 0 and the income mark 0.
void LimpiarAscendiente(unsigned char* fila) {
  LimpiarComun(fila);
  PonerDoble(fila + A::kConvivencia, 0.0);
  fila[A::kIngresos] = 0;
}

// Copies every typed field of a descendant row, marks excepted.
void MoverDescendiente(unsigned char* destino, const unsigned char* origen) {
  MoverComun(destino, origen);
  destino[D::kSituacion] = origen[D::kSituacion];
  destino[D::kIngresos] = origen[D::kIngresos];
  destino[D::kDeclaracion] = origen[D::kDeclaracion];
}

void MoverAscendiente(unsigned char* destino, const unsigned char* origen) {
  MoverComun(destino, origen);
  std::memcpy(destino + A::kConvivencia, origen + A::kConvivencia, sizeof(double));
  destino[A::kIngresos] = origen[A::kIngresos];
}

// ---- checks ----

std::string_view ComprobarEdadDescendiente(unsigned char* fila) {
  // A year before kAnioDescendienteMinimo is refused only when the row has no grade; a year of 0
  // (empty or not numeric) passes. A refusal empties the year and returns the message code, an
  // empty view meaning no objection.
  const int y = AnioFila(fila);
  if (GradoFila(fila) == 0.0 && y > 0 && y < kAnioDescendienteMinimo) {
    VaciarAnio(fila);
    return "100R161";
  }
  return {};
}

std::string_view ComprobarEdadAscendiente(unsigned char* fila) {
  // An ascendant without a grade may not be born after kAnioAscendienteMaximo; an empty year reads
  // as 0 and passes.
  if (GradoFila(fila) == 0.0 && AnioFila(fila) > kAnioAscendienteMaximo) {
    VaciarAnio(fila);
    return "100R185";
  }
  return {};
}

std::string_view ComprobarGrado(unsigned char* fila) {
  // A grade above zero but below kGradoMinimo is reset to 0; a grade of 0 means none and passes.
  const double g = GradoFila(fila);
  if (g > 0.0 && g < kGradoMinimo) {
    PonerGradoFila(fila, 0.0);
    return "100R158";
  }
  return {};
}

std::string_view ComprobarVinculoDescendiente(unsigned char* fila, const SFamiliaListas& familia) {
  // Link 'C' on a descendant row is allowed only in a unit of type 1 or a widowed joint filing;
  // otherwise the link is blanked.
  if (fila[D::kVinculo] == 'C' && familia.tipoUnidad != 1 && !familia.conjuntaViudo) {
    fila[D::kVinculo] = ' ';
    return "100R189";
  }
  return {};
}

std::string_view ComprobarVinculoAscendiente(unsigned char* fila, const SFamiliaListas& familia) {
  // Ascendants allow 'C' only in a unit of type 1; the widowed flag does not count here.
  if (fila[A::kVinculo] == 'C' && familia.tipoUnidad != 1) {
    fila[A::kVinculo] = ' ';
    return "100R189";
  }
  return {};
}

std::string_view ComprobarSituacion(unsigned char* fila, const SFamiliaListas& familia) {
  // Situation '3' is refused in a unit of type 1 or a joint widowed filing; situation '2' needs a
  // year before kAnioDescendienteMayor and a grade other than 0. Each refusal blanks the situation
  // code.
  if ((familia.tipoUnidad == 1 || familia.conjuntaViudo) && fila[D::kSituacion] == '3') {
    fila[D::kSituacion] = ' ';
    return "100R188";
  }
  if (fila[D::kSituacion] == '2' && (AnioFila(fila) >= kAnioDescendienteMayor || GradoFila(fila) == 0.0)) {
    fila[D::kSituacion] = ' ';
    return "100R190";
  }
  return {};
}

// Checks a descendant row on OK, the first failure winning; the result names the message, icon and
// column to focus. The row may change: o is a reference, so situation '3' in a unit of type 1 is
// blanked without a message, and a refused '2' is blanked with one.
SFalloFila ComprobarDescendiente(unsigned char* fila, const SFamiliaListas& familia) {
  const int y = AnioFila(fila);
  unsigned char& o = fila[D::kSituacion];
  const bool casillas = fila[D::kIngresos] != 0 || fila[D::kDeclaracion] != 0;
  // Either check mark is refused on a row of situation '1', or on one born before
  // kAnioDescendienteMayor that is not situation '2'; the focus goes to the income column.
  if (((y < kAnioDescendienteMayor && o != '2') || o == '1') && casillas) {
    return {"100R182", marco::IconoMano, kColIngresos};
  }
  if (familia.tipoUnidad == 1 && o == '3') o = ' ';
  if (o == '2' && (y > kAnioDescendienteMayor - 1 || GradoFila(fila) == 0.0)) {
    o = ' ';
    return {"100R190", marco::IconoMano, kColSituacion};
  }
  // Link and year are both required; an empty one returns the same code with the column of the
  // missing box.
  if (CodigoVacio(fila[D::kVinculo])) return {"100R184", marco::IconoMano, kColVinculo};
  if (CampoVacio(fila + D::kAnio)) return {"100R184", marco::IconoMano, kColAnio};
  if (const std::string_view c = ComprobarEdadDescendiente(fila); !c.empty()) {
    return {c, marco::IconoMano, kColAnio};
  }
  if (marco::EsCadenaEnBlanco(Texto(fila + D::kNombre, kAnchoNombreFamiliar))) {
    return {"104R006", marco::IconoMano, kColNombre};
  }
  // A name of blanks has its own code just above; here the name's characters are checked.
  if (!NombreAdmisible(fila)) return {"NOME01", marco::IconoMano, kColNombre};
  return {};
}

// Checks an ascendant row on OK in the same first-failure manner; only the age question can return
// mostrado set.
SFalloFila ComprobarAscendiente(unsigned char* fila, const SFamiliaListas& familia) {
  if (CodigoVacio(fila[A::kVinculo])) return {"100R184", marco::IconoMano, kColVinculo};
  if (CampoVacio(fila + A::kAnio)) return {"100R184", marco::IconoMano, kColAnio};
  if (const std::string_view c = ComprobarEdadAscendiente(fila); !c.empty()) {
    return {c, marco::IconoMano, kColAnio};
  }
  const unsigned char v = fila[A::kVinculo];
  if (v == 'D' || v == 'C') {
    const int p = v == 'D' ? familia.anioDeclarante : familia.anioConyuge;
    // A parent row ('D' or 'C') born less than 14 years before that person asks a question, e.g.
    // declarant 1950 and row 1940: 1940 > 1936 asks. Only the answer kBotonCorregir stops OK, with
    // mostrado true so OnOK does not show the message twice; any other answer goes on to the
    // remaining checks.
    if (AnioFila(fila) > p - 14 && Mensaje("100V198", marco::IconoAsterisco) == marco::kBotonCorregir) {
      return {"100V198", marco::IconoAsterisco, kColAnio, true};
    }
  }
  // Income marked without a grade is refused; after that NIF and name must both be present, NIF
  // first.
  if (GradoFila(fila) == 0.0 && fila[A::kIngresos] != 0) return {"100R201", marco::IconoMano, kColIngresos};
  if (marco::EsCadenaEnBlanco(Texto(fila + A::kNif, kAnchoNifFamiliar))) {
    return {"104R009", marco::IconoMano, kColNif};
  }
  if (marco::EsCadenaEnBlanco(Texto(fila + A::kNombre, kAnchoNombreFamiliar))) {
    return {"104R010", marco::IconoMano, kColNombre};
  }
  if (!NombreAdmisible(fila)) return {"NOME01", marco::IconoMano, kColNombre};
  return {};
}

// ---- box ids ----

int IdDescendiente(int columna, int fila) {
  // Maps a grid cell to its control id, 0 for a cell outside the grid. Row 0 takes its ids from a
  // table; later rows run in blocks of eight, e.g. row 2, column 3 gives 1027 + 3 + 8 = 1038.
  if (columna < 0 || columna >= kColumnasDescendientes || fila < 0 || fila >= kFilasDescendientes) return 0;
  if (fila == 0) {
    constexpr int kFila0[kColumnasDescendientes] = {1017, 1018, 1019, 1020, 1021, 1023, 1024, 1026};
    return kFila0[columna];
  }
  return 1027 + columna + 8 * (fila - 1);
}

int IdAscendiente(int columna, int fila) {
  if (columna < 0 || columna >= kColumnasAscendientes || fila < 0 || fila >= kFilasAscendientes) return 0;
  // Ascendant ids step 4 per column and 1 per row, e.g. column 1, row 2 gives 1340 + 4 + 2 = 1346.
  return 1340 + 4 * columna + fila;
}

// ---- the dialog ----

namespace {

// One grid column: heading, width in dialog units, the box's character limit and the edit options
// given to the template.
struct SColumna {
  const char* titulo;
  int ancho;
  int longitud;
  unsigned opciones;
};

// Right-aligned amount editing, used by the grade and cohabitation columns.
constexpr unsigned kNum = marco::kEdicionDerecha | marco::kEdicionImporte;

// Descendant columns in grid order; the year box holds four characters and the grade two.
constexpr SColumna kColumnasD[kColumnasDescendientes] = {
    {"N.I.F. o D.N.I.", 48, 9, 0},          {"Apellidos y nombre", 132, 33, 0},
    {"A\xF1o\nnac.", 22, 4, marco::kEdicionDerecha}, {"Minus-\nval\xED" "a %", 24, 2, kNum},
    {"Vincu-\nlaci\xF3n", 22, 1, 0},        {"Otras\nsitua-\nciones", 22, 1, 0},
    {"Rentas\n> 1 mill.", 26, 1, 0},        {"Decla-\nraci\xF3n", 24, 1, 0},
};
constexpr SColumna kColumnasA[kColumnasAscendientes] = {
    {"N.I.F. o D.N.I.", 48, 9, 0},          {"Apellidos y nombre", 132, 33, 0},
    {"A\xF1o\nnac.", 22, 4, marco::kEdicionDerecha}, {"Minus-\nval\xED" "a %", 30, 5, kNum},
    {"Vincu-\nlaci\xF3n", 22, 1, 0},        {"Convi-\nvencia", 24, 1, kNum},
    {"Rentas\n969.780 a\n1.000.000", 38, 1, 0},
};

// A fixed field as text, trailing blanks removed.
std::string TextoFijo(const unsigned char* p, std::size_t n) {
  return std::string(plataforma::RecortaDerecha(plataforma::LeeFija(reinterpret_cast<const char*>(p), n)));
}

// A text typed into a fixed field of n bytes: blank-padded; false when longer.
bool GuardarFijo(unsigned char* p, std::size_t n, std::string_view texto) {
  // E.g. "ABC" in a field of 9 stores ABC and six blanks; a longer text is refused and the field
  // keeps its bytes.
  if (texto.size() > n) return false;
  std::memset(p, ' ', n);
  std::memcpy(p, texto.data(), texto.size());
  return true;
}

}  // namespace

CDlgListaFamiliar::CDlgListaFamiliar(bool ascendientes, wxWindow* padre)
    : marco::CTemplateDlgLista(ascendientes ? kRecursoAscendientes : kRecursoDescendientes, padre),
      m_bAscendientes(ascendientes) {
  // The id table runs column by column, every row of column 0 first; the template then lays out
  // headings, row numbers and boxes with the same ids.
  const int filas = Filas();
  const int columnas = ascendientes ? kColumnasAscendientes : kColumnasDescendientes;
  const SColumna* cols = ascendientes ? kColumnasA : kColumnasD;
  std::vector<int> ids;
  for (int c = 0; c < columnas; ++c) {
    for (int f = 0; f < filas; ++f) ids.push_back(IdCampo(c, f));
  }
  PonerTablaIds(filas, columnas, std::move(ids));

  constexpr int kX0 = 18;
  constexpr int kY0 = 34;
  constexpr int kAlto = 13;
  int ancho = kX0;
  // Width adds each column plus a 2-unit gap to the left margin, then 6: for descendants 18 + 320
  // + 16 + 6 = 360.
  for (int c = 0; c < columnas; ++c) ancho += cols[c].ancho + 2;
  ancho += 6;
  // Height: the heading band, 13 units per row, and 34 below, where the buttons sit 8 under the
  // last row.
  const int alto = kY0 + kAlto * filas + 34;
  marco::CPlantillaDialogo p(ancho, alto,
                             ascendientes ? "ASCENDIENTES MAYORES DE 65 A\xD1OS O DISCAPACITADOS"
                                          : "HIJOS Y OTROS DESCENDIENTES SOLTEROS");
  int x = kX0;
  for (int c = 0; c < columnas; ++c) {
    p.Estatico(-1, cols[c].titulo, {x, 6, cols[c].ancho, 26});
    x += cols[c].ancho + 2;
  }
  for (int f = 0; f < filas; ++f) {
    const int y = kY0 + kAlto * f;
    p.Estatico(-1, std::to_string(f + 1) + ".\xBA", {4, y + 2, 13, 10});
    x = kX0;
    for (int c = 0; c < columnas; ++c) {
      p.Edicion(IdCampo(c, f), {x, y, cols[c].ancho, 12}, cols[c].opciones, cols[c].longitud);
      x += cols[c].ancho + 2;
    }
  }
  const int yb = kY0 + kAlto * filas + 8;
  // Buttons are anchored to the right edge, OK, Cancel and Help from left to right.
  p.Aceptar({ancho - 196, yb, 60, 20}).Cancelar({ancho - 130, yb, 60, 20}).Ayuda({ancho - 64, yb, 58, 20});
  Plantilla() = p;
}

// Tells any caret move queued by AlEntrarEnCampo that the dialog is gone; the queued lambda checks
// this flag before touching the box.
CDlgListaFamiliar::~CDlgListaFamiliar() { *m_pVivo = false; }

int CDlgListaFamiliar::IdCampo(int columna, int fila) const {
  return m_bAscendientes ? IdAscendiente(columna, fila) : IdDescendiente(columna, fila);
}

int CDlgListaFamiliar::OnInitDialog() {
  marco::CTemplateDlgLista::OnInitDialog();
  // The rows are edited in m_filas; m_recibido keeps the received bytes until OK copies back.
  m_filas = m_recibido;
  // Row 0 starts as the remembered row, so the first move to another row checks row 0's age.
  m_nFilaRecordada = 0;
  // Every row's boxes are bound before Mostrar fills them.
  for (int f = 0; f < Filas(); ++f) Enlazar(f);
  // Only the person who edits the lists types into them: the others see them.
  if (!Editable()) HabilitarEdiciones(0);
  Mostrar();
  ActualizarEntradas();
  const int libre = EntradasAbiertas();
  // A printable first character (0x20 or above) that opened the dialog goes into the first free
  // row's NIF box, only when that row holds nothing; m_nIdCaretAlFinal then makes AlEntrarEnCampo
  // put the caret after it.
  if (m_nPrimerCaracter >= 0x20 && Editable() && !Bloqueado() && EntradaEnUso(libre) == 0) {
    // Typed over the first free row's identification number, as typing into a box does.
    const int id = IdCampo(kColNif, libre);
    PonerTextoControl(id, std::string(1, static_cast<char>(m_nPrimerCaracter)));
    m_nIdCaretAlFinal = id;
    PonerFoco(id);
  } else if (Editable() && !Bloqueado()) {
    // Opened otherwise, the keyboard goes to the first row without identification number or name: a free row, or
    // one the program proposed for the person to complete (the wizard's children), where a key typed replaces no
    // figure stored (the toolkit would give it to the first row's identification number, its text selected); with
    // every row named, to OK.
    int foco = marco::kIdAceptar;
    for (int f = 0; f < Filas(); ++f) {
      const int nif = IdCampo(kColNif, f);
      const bool sinNombre = marco::EsCadenaEnBlanco(TextoControl(IdCampo(kColNombre, f)));
      if (marco::EsCadenaEnBlanco(TextoControl(nif)) && sinNombre) {
        // Only an open box takes the focus; the loop stops at the first row without NIF or name
        // either way, leaving OK focused when that box is closed.
        if (CampoAbierto(nif)) foco = nif;
        break;
      }
    }
    PonerFoco(foco);
  }
  return 1;
}

// Direction 0: the rows are shown in the boxes.
void CDlgListaFamiliar::Mostrar() { marco::ActualizarDatosHijos(*this, 0); }

void CDlgListaFamiliar::Enlazar(int f) {
  // Binds every box of row f; each lambda looks the row up through Fila(f) when it runs, so it
  // reads and writes the current working bytes.
  const auto texto = [this, f](std::size_t desp, std::size_t n) {
    marco::SEnlaceControl e;
    e.mostrar = [this, f, desp, n] { return TextoFijo(Fila(f) + desp, n); };
    e.guardar = [this, f, desp, n](std::string_view t) {
      // Text is upper-cased before storing; a text longer than the field is refused and nothing is
      // stored.
      return GuardarFijo(Fila(f) + desp, n, plataforma::Mayusculas1252(t));
    };
    return e;
  };
  const auto codigo = [this, f](std::size_t desp) {
    marco::SEnlaceControl e;
    e.mostrar = [this, f, desp] {
      const unsigned char c = Fila(f)[desp];
      return CodigoVacio(c) ? std::string() : std::string(1, static_cast<char>(c));
    };
    e.guardar = [this, f, desp](std::string_view t) {
      const std::string_view limpio = plataforma::Recorta(t);
      // A code box holds one character: a longer trimmed text is refused, an empty one stores a
      // blank, and a-z are upper-cased, e.g. " d " stores 'D'.
      if (limpio.size() > 1) return false;
      const char c = limpio.empty() ? ' ' : limpio[0];
      Fila(f)[desp] = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
      return true;
    };
    return e;
  };
  const auto marca = [this, f](std::size_t desp) {
    marco::SEnlaceControl e;
    e.mostrar = [this, f, desp] { return Fila(f)[desp] == 1 ? std::string("X") : std::string(); };
    e.guardar = [this, f, desp](std::string_view t) {
      const std::string_view limpio = plataforma::Recorta(t);
      // Only a leading X or x after trimming marks the box, so "X1" marks it as well.
      Fila(f)[desp] = !limpio.empty() && (limpio[0] == 'X' || limpio[0] == 'x') ? 1 : 0;
      return true;
    };
    return e;
  };
  const auto numero = [this, f](std::size_t desp, int decimales, double maximo) {
    marco::SEnlaceControl e;
    e.mostrar = [this, f, desp, decimales] {
      return marco::TextoImporteDialogo(LeerDobleFamiliares(Fila(f) + desp), decimales, false);
    };
    e.guardar = [this, f, desp, maximo](std::string_view t) {
      double v = 0.0;
      // Accepts values from 0 up to, but not including, maximo: with 100, a grade of 100 is
      // refused and 99.5 is kept.
      if (!marco::LeerImporteDialogo(t, v) || !std::isfinite(v) || v < 0.0 || v >= maximo) return false;
      PonerDoble(Fila(f) + desp, v);
      return true;
    };
    return e;
  };
  marco::SEnlaceControl anio;
  anio.mostrar = [this, f] { return TextoFijo(Fila(f) + D::kAnio, kAnchoAnioFamiliar); };
  // The year takes up to kAnchoAnioFamiliar digits after trimming, blank-padded; any other
  // character is refused.
  anio.guardar = [this, f](std::string_view t) {
    const std::string_view limpio = plataforma::Recorta(t);
    if (limpio.size() > kAnchoAnioFamiliar) return false;
    for (char c : limpio) {
      if (c < '0' || c > '9') return false;
    }
    return GuardarFijo(Fila(f) + D::kAnio, kAnchoAnioFamiliar, limpio);
  };

  marco::CDialogoBase::Enlazar(IdCampo(kColNif, f), texto(D::kNif, kAnchoNifFamiliar));
  marco::CDialogoBase::Enlazar(IdCampo(kColNombre, f), texto(D::kNombre, kAnchoNombreFamiliar));
  marco::CDialogoBase::Enlazar(IdCampo(kColAnio, f), std::move(anio));
  // The descendant offsets address the shared fields of both lists; the grade shows two decimals
  // for ascendants and none for descendants, both below 100.
  marco::CDialogoBase::Enlazar(IdCampo(kColGrado, f), numero(D::kGrado, m_bAscendientes ? 2 : 0, 100.0));
  marco::CDialogoBase::Enlazar(IdCampo(kColVinculo, f), codigo(D::kVinculo));
  if (m_bAscendientes) {
    // Cohabitation accepts 0 up to below 10, shown without decimals.
    marco::CDialogoBase::Enlazar(IdCampo(kColConvivencia, f), numero(A::kConvivencia, 0, 10.0));
    marco::CDialogoBase::Enlazar(IdCampo(kColIngresos, f), marca(A::kIngresos));
  } else {
    marco::CDialogoBase::Enlazar(IdCampo(kColSituacion, f), codigo(D::kSituacion));
    marco::CDialogoBase::Enlazar(IdCampo(kColIngresos, f), marca(D::kIngresos));
    marco::CDialogoBase::Enlazar(IdCampo(kColDeclaracion, f), marca(D::kDeclaracion));
  }
}

// Rows out of range are ignored; otherwise the row is blanked by list kind.
void CDlgListaFamiliar::LimpiarEntrada(int entrada) {
  if (entrada < 0 || entrada >= Filas()) return;
  if (m_bAscendientes) {
    LimpiarAscendiente(Fila(entrada));
  } else {
    LimpiarDescendiente(Fila(entrada));
  }
}

// Copies row de over row a; out-of-range or equal rows are ignored.
void CDlgListaFamiliar::MoverEntrada(int a, int de) {
  if (a < 0 || a >= Filas() || de < 0 || de >= Filas() || a == de) return;
  if (m_bAscendientes) {
    MoverAscendiente(Fila(a), Fila(de));
  } else {
    MoverDescendiente(Fila(a), Fila(de));
  }
}

// Reads m_filas directly: 1 when the row holds any typed field, 0 otherwise or when out of range.
int CDlgListaFamiliar::EntradaEnUso(int entrada) const {
  if (entrada < 0 || entrada >= Filas()) return 0;
  const unsigned char* fila = m_filas.data() + AnchoFila() * static_cast<std::size_t>(entrada);
  return (m_bAscendientes ? AscendienteConDatos(fila) : DescendienteConDatos(fila)) ? 1 : 0;
}

// True when the age passes or the row is out of range; otherwise the year is already emptied, the
// message shown and the focus sent back to the year box.
bool CDlgListaFamiliar::ComprobarEdad(int f) {
  if (f < 0 || f >= Filas()) return true;
  const std::string_view codigo = m_bAscendientes ? ComprobarEdadAscendiente(Fila(f)) : ComprobarEdadDescendiente(Fila(f));
  if (codigo.empty()) return true;
  Mensaje(codigo, marco::IconoMano);
  Mostrar();
  PonerFoco(IdCampo(kColAnio, f));
  return false;
}

int CDlgListaFamiliar::AlEntrarEnCampo(int id) {
  if (id == m_nIdCaretAlFinal) {
    m_nIdCaretAlFinal = 0;
    // The typing goes on after the character already there: once the box has taken the focus (the toolkit
    // selects a box's whole text as it enters it), the caret goes to its end.
    if (auto* ventana = dynamic_cast<wxWindow*>(Ventana()); ventana != nullptr && wxTheApp != nullptr) {
      // Weak references let the queued call find whether the dialog and the box still exist when
      // it runs.
      const std::weak_ptr<bool> vivo = m_pVivo;
      wxWeakRef<wxWindow> campo(ventana->FindWindow(id));
      wxTheApp->CallAfter([vivo, campo] {
        if (vivo.expired() || !*vivo.lock() || !campo) return;
        if (auto* texto = dynamic_cast<wxTextCtrl*>(campo.get())) texto->SetInsertionPointEnd();
      });
    }
  }
  const int f = EntradaDeControl(id);
  // Nothing is checked while the dialog is busy or not editable, or for a box outside the grid.
  if (f < 0 || Ocupado() || !Editable()) return 1;
  if (f != m_nFilaRecordada) {
    const int anterior = m_nFilaRecordada;
    m_nFilaRecordada = f;
    // Moving to another row checks the age of the row just left; on refusal the remembered row
    // stays the old one, so the check runs again on the next move.
    if (!ComprobarEdad(anterior)) m_nFilaRecordada = anterior;
  }
  return 1;
}

int CDlgListaFamiliar::AlSalirDeCampo(int id) {
  if (marco::CTemplateDlgLista::AlSalirDeCampo(id) == 0) {
    // The toolkit does not always say which window takes the focus (a focus-lost event without it): unless the
    // focus is known to go to Cancel, or the dialog is closing, the rows are kept together and the next one is
    // opened all the same, as leaving a box within the list does.
    if (Ventana() == nullptr || Cerrando() || Ventana()->Foco().has_value() || !Editable()) return 0;
    const int e = EntradaDeControl(id);
    if (e < 0) return 1;
    // A row left empty is compacted away before the open rows are updated.
    if (EntradaEnUso(e) == 0) {
      CompactarEntradas();
      Mostrar();
    }
    ActualizarEntradas();
  }
  const int f = EntradaDeControl(id);
  if (f < 0 || !Editable()) return 1;
  unsigned char* fila = Fila(f);
  std::string_view codigo;
  // The NIF and year boxes go to the document's validator with codes 2 and 101; an empty year is
  // not sent.
  if (id == IdCampo(kColNif, f) || id == IdCampo(kColAnio, f)) {
    const bool enUso = EntradaEnUso(f) != 0;
    // The document's checks of an identification number and of a year, with their own messages.
    if (auto* doc = dynamic_cast<renta::CRentaDoc*>(marco::DameDocumentoActivo())) {
      if (id == IdCampo(kColNif, f)) {
        doc->Validador().ValidarCampo(2, fila + D::kNif);
      } else if (!CampoVacio(fila + D::kAnio)) {
        doc->Validador().ValidarCampo(101, fila + D::kAnio);
      }
    }
    Mostrar();
    // A check that refused the value emptied it: a row left with nothing goes, and the rows open follow, as when
    // the row is emptied by hand (the next row stays open only below a row in use).
    if (enUso && EntradaEnUso(f) == 0) {
      // The focus is read before compacting so the box that took it gets it back, unless it was
      // Cancel.
      const std::optional<int> foco = Ventana() != nullptr ? Ventana()->Foco() : std::nullopt;
      CompactarEntradas();
      Mostrar();
      ActualizarEntradas();
      if (foco && *foco != marco::kIdCancelar) PonerFoco(*foco);
    }
    return 1;
  }
  // Other boxes run this file's field checks; a refusal shows the message, redisplays the altered
  // row and keeps the focus on the box.
  if (id == IdCampo(kColGrado, f)) {
    codigo = ComprobarGrado(fila);
  } else if (id == IdCampo(kColVinculo, f)) {
    codigo = m_bAscendientes ? ComprobarVinculoAscendiente(fila, m_familia)
                             : ComprobarVinculoDescendiente(fila, m_familia);
  } else if (!m_bAscendientes && id == IdCampo(kColSituacion, f)) {
    codigo = ComprobarSituacion(fila, m_familia);
  }
  if (!codigo.empty()) {
    Mensaje(codigo, marco::IconoMano);
    Mostrar();
    PonerFoco(id);
  }
  return 1;
}

int CDlgListaFamiliar::AlComando(int id, int codigo) {
  if (id == marco::kIdBotonAyuda) {
    // Help shows the context of the list kind; other commands go to the list template.
    if (Ventana() != nullptr) Ventana()->MostrarAyuda(m_bAscendientes ? kAyudaAscendientes : kAyudaDescendientes);
    return 1;
  }
  return marco::CTemplateDlgLista::AlComando(id, codigo);
}

void CDlgListaFamiliar::OnOK() {
  if (!Editable() || Bloqueado()) {
    // Nothing typed here goes back.
    marco::CTemplateDlgLista::OnOK();
    return;
  }
  // Direction 1 stores every box into the rows before the marks and checks read them.
  marco::ActualizarDatosHijos(*this, 1);
  for (int f = 0; f < Filas(); ++f) {
    if (m_bAscendientes) {
      // Marks are written for every row, in use or not, from the values as stored; the checks that
      // follow may still change a row.
      MarcarAscendiente(Fila(f));
    } else {
      MarcarDescendiente(Fila(f), m_familia);
    }
  }
  int usadas = 0;
  for (int f = 0; f < Filas(); ++f) {
    // usadas ends one past the last row in use, so an empty row between used rows is checked too
    // and fails for its missing link.
    if (EntradaEnUso(f) != 0) usadas = f + 1;
  }
  for (int f = 0; f < usadas; ++f) {
    const SFalloFila fallo =
        m_bAscendientes ? ComprobarAscendiente(Fila(f), m_familia) : ComprobarDescendiente(Fila(f), m_familia);
    // The first failing row stops OK: its message unless already shown, the rows redisplayed, the
    // focus on the failing column, and the dialog stays open.
    if (fallo.codigo.empty()) continue;
    if (!fallo.mostrado) Mensaje(fallo.codigo, fallo.icono);
    Mostrar();
    if (fallo.columna >= 0) PonerFoco(IdCampo(fallo.columna, f));
    return;
  }
  Mostrar();
  // Only a fully checked list reaches m_recibido.
  std::memcpy(m_recibido.data(), m_filas.data(), AnchoFila() * static_cast<std::size_t>(Filas()));
  marco::CTemplateDlgLista::OnOK();
}

// ---- the launchers ----

namespace {

template <bool kAscendientes>
int AbrirListaFamiliar(const marco::SContextoSeleccion& c) {
  // With no block to edit the list is not opened.
  if (c.enlace == nullptr) return marco::kDialogoCancelado;
  CDlgListaFamiliar dlg(kAscendientes, c.padre);
  const std::size_t tamano = dlg.AnchoFila() * static_cast<std::size_t>(dlg.Filas());
  // The caller's block must hold Filas() rows of AnchoFila() bytes.
  std::memcpy(dlg.m_recibido.data(), c.enlace, tamano);
  if (const auto* doc = dynamic_cast<const renta::CRentaDoc*>(marco::DameDocumentoActivo())) {
    // Without an active renta document m_familia keeps its defaults.
    dlg.m_familia = LeerFamiliaListas(doc->Datos().DatosFamilia);
  }
  const int sujeto = marco::DameSujetoActual();
  // A current subject of 0 gives the family unit code.
  dlg.PonerCodigoSujeto(sujeto != 0 ? sujeto : marco::kSujetoUnidadFamiliar);
  dlg.PonerPrimerCaracter(c.caracter);
  const int r = dlg.DoModal();
  // The block is written back only when the dialog was accepted.
  if (r == marco::kDialogoAceptado) std::memcpy(c.enlace, dlg.m_recibido.data(), tamano);
  return r;
}

}  // namespace

void RegistrarDialogosFamiliares() {
  // Both lists open through the same template, its flag choosing the list kind.
  marco::RegistroSelecciones().Registrar(kVentanaDescendientes, AbrirListaFamiliar<false>);
  marco::RegistroSelecciones().Registrar(kVentanaAscendientes, AbrirListaFamiliar<true>);
}

}  // namespace dialogos
