/*
 * Reads the plain-text page sources of a folder into page headings and box lists, then answers
 * what a test needs about Tab order and the Internet filing line. LeerFuente parses one file, one
 * keyword per line: indented lines after a CASILLA line fill that box, and any unindented keyword
 * closes it. Leer finds the file that names a page, follows its COMO link to the page it copies,
 * and sorts the boxes by number. Tabulaciones, PrimeraEditable, CampoInternet and NumeroDe all
 * walk that sorted array. A box counts as editable only when it is neither read-only nor hidden.
 */
#include "Paginas.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

namespace e2e {

namespace {

// Everything one source file holds: its heading values and its boxes in file order; each field
// keeps 0 or empty when its keyword is absent.
struct SFuente {
  int pagina = 0;
  int como = 0;
  int tipodec = 0;
  std::string nombre;
  std::vector<SCasillaPagina> casillas;
};

// The rest of the line after the keyword and the language letter `e` ("ETIQUETA e Saldo de 1995").
std::string TextoCastellano(std::istringstream& palabras) {
  std::string letra;
  // Only the Castilian text counts: a line whose second word is any other letter yields empty.
  if (!(palabras >> letra) || letra != "e") return {};
  std::string resto;
  std::getline(palabras, resto);
  const std::size_t inicio = resto.find_first_not_of(" \t");
  if (inicio == std::string::npos) return {};
  // Trailing spaces, tabs and a carriage return are trimmed next, so "ETIQUETA e  Saldo \r" gives
  // "Saldo".
  resto.erase(0, inicio);
  while (!resto.empty() && (resto.back() == ' ' || resto.back() == '\r' || resto.back() == '\t')) resto.pop_back();
  return resto;
}

// A file that cannot be opened yields page 0 and no boxes, which Listar skips.
SFuente LeerFuente(const std::filesystem::path& ruta) {
  SFuente f;
  std::ifstream in(ruta);
  std::string linea;
  // Points at the box being filled; it is taken again from back() after each push_back, since
  // growing the vector may move its elements.
  SCasillaPagina* actual = nullptr;
  while (std::getline(in, linea)) {
    std::istringstream palabras(linea);
    std::string clave;
    // Blank and # lines are skipped before the indentation check, so they do not close the current
    // box.
    if (!(palabras >> clave) || clave.front() == '#') continue;
    const bool sangrada = !linea.empty() && (linea.front() == ' ' || linea.front() == '\t');
    // An unindented keyword closes the box, so a box property written at the start of a line is
    // ignored.
    if (!sangrada) actual = nullptr;
    if (clave == "PAGINA") {
      palabras >> f.pagina;
    } else if (clave == "NOMBRE") {
      palabras >> f.nombre;
    } else if (clave == "TIPODEC") {
      palabras >> f.tipodec;
    } else if (clave == "COMO") {
      palabras >> f.como;
    } else if (clave == "CASILLA") {
      SCasillaPagina c;
      palabras >> c.numero;
      f.casillas.push_back(c);
      actual = &f.casillas.back();
    } else if (actual != nullptr) {
      if (clave == "ID") palabras >> actual->id;
      if (clave == "LECTURA") actual->lectura = true;
      if (clave == "MASCARA") palabras >> actual->mascara;
      if (clave == "TABLA") palabras >> actual->tabla;
      if (clave == "NUMERO") palabras >> actual->impreso;
      if (clave == "ETIQUETA") {
        const std::string texto = TextoCastellano(palabras);
        // ETIQUETA replaces an earlier DESCRIPCION only with non-empty text, and DESCRIPCION fills
        // only an empty label, so the label wins in either order.
        if (!texto.empty()) actual->etiqueta = texto;
      }
      if (clave == "DESCRIPCION" && actual->etiqueta.empty()) actual->etiqueta = TextoCastellano(palabras);
      if (clave == "VENTANA") palabras >> actual->ventana;
      // Two words: the filing format, then the place among the filed fields.
      if (clave == "INTERNET") palabras >> actual->internet >> actual->ordenInternet;
      if (clave == "PINTAR") {
        int donde = 0;
        palabras >> donde;
        // Any value but 2 keeps the box on screen; PINTAR 2 hides it and so makes it non-editable.
        actual->enPantalla = donde != 2;
      }
    }
  }
  return f;
}

// Parses each .txt file in directory order until one names the page; a missing folder gives no
// entries through the error_code, and of two files naming the same page the one listed first wins.
std::optional<SFuente> BuscarFuente(const std::filesystem::path& carpeta, int pagina) {
  std::error_code e;
  for (const auto& entrada : std::filesystem::directory_iterator(carpeta, e)) {
    if (entrada.path().extension() != ".txt") continue;
    SFuente f = LeerFuente(entrada.path());
    if (f.pagina == pagina) return f;
  }
  return std::nullopt;
}

}  // namespace

std::optional<CPaginaFuente> CPaginaFuente::Leer(const std::filesystem::path& carpeta, int pagina) {
  std::optional<SFuente> f = BuscarFuente(carpeta, pagina);
  // A twin page takes its boxes from the page it is written like.
  for (int vueltas = 0; f && f->como != 0 && vueltas < 4; ++vueltas) f = BuscarFuente(carpeta, f->como);
  // A COMO pointing at a page no file names gives none; after four hops the boxes of the page
  // reached are used even if it has a COMO of its own.
  if (!f) return std::nullopt;
  CPaginaFuente p;
  p.m_casillas = std::move(f->casillas);
  // Tab order and PrimeraEditable follow array order; std::sort is not stable, so boxes sharing a
  // number may come in either order.
  std::sort(p.m_casillas.begin(), p.m_casillas.end(),
            [](const SCasillaPagina& a, const SCasillaPagina& b) { return a.numero < b.numero; });
  return p;
}

std::vector<SPaginaFuente> CPaginaFuente::Listar(const std::filesystem::path& carpeta) {
  std::vector<SPaginaFuente> paginas;
  std::error_code e;
  for (const auto& entrada : std::filesystem::directory_iterator(carpeta, e)) {
    if (entrada.path().extension() != ".txt") continue;
    const SFuente f = LeerFuente(entrada.path());
    // Every file with a nonzero PAGINA is listed, so two files naming one page both appear.
    if (f.pagina != 0) paginas.push_back({f.pagina, f.nombre, f.tipodec, f.como});
  }
  std::sort(paginas.begin(), paginas.end(),
            [](const SPaginaFuente& a, const SPaginaFuente& b) { return a.pagina < b.pagina; });
  return paginas;
}

int CPaginaFuente::PrimeraEditable() const {
  for (const auto& c : m_casillas) {
    if (Editable(c)) return c.numero;
  }
  return 0;
}

// Example: boxes 1, 2 (read-only), 3 and 4; from 3 to 1 the walk counts 4, then 1, giving 2. From
// a box to itself gives 0.
std::optional<int> CPaginaFuente::Tabulaciones(int desde, int hasta) const {
  const auto destino = std::find_if(m_casillas.begin(), m_casillas.end(),
                                    [&](const SCasillaPagina& c) { return c.numero == hasta; });
  if (destino == m_casillas.end() || !Editable(*destino)) return std::nullopt;
  const auto origen = std::find_if(m_casillas.begin(), m_casillas.end(),
                                   [&](const SCasillaPagina& c) { return c.numero == desde; });
  if (origen == m_casillas.end()) return std::nullopt;
  // Forward from the box left, wrapping at the end of the array.
  int pasos = 0;
  const std::size_t n = m_casillas.size();
  std::size_t i = static_cast<std::size_t>(origen - m_casillas.begin());
  // Starting at the origin, each of the n indices is checked once, so the target, already found
  // above, is reached; read-only and hidden boxes are passed without a count.
  for (std::size_t vuelta = 0; vuelta < n; ++vuelta) {
    if (m_casillas[i].numero == hasta) return pasos;
    i = (i + 1) % n;
    if (Editable(m_casillas[i])) ++pasos;
  }
  return std::nullopt;
}

std::optional<SCampoInternet> CPaginaFuente::CampoInternet(int numero) const {
  // The first two digits give the width, and for a numeric kind the third digit is added: "120A"
  // gives 12, "1221" gives 12+2 = 14; any length but 4 gives 0.
  const auto ancho = [](const std::string& formato) -> std::size_t {
    if (formato.size() != 4) return 0;
    const bool numerico = std::string_view("19GMNZ").find(formato[3]) != std::string_view::npos;
    return static_cast<std::size_t>((formato[0] - '0') * 10 + (formato[1] - '0') + (numerico ? formato[2] - '0' : 0));
  };
  const auto archivado = [](const SCasillaPagina& c) { return c.ordenInternet > 0 && c.ordenInternet != 999; };
  const auto caja = std::find_if(m_casillas.begin(), m_casillas.end(),
                                 [&](const SCasillaPagina& c) { return c.numero == numero; });
  if (caja == m_casillas.end() || !archivado(*caja)) return std::nullopt;
  SCampoInternet r;
  // Fields start after the six-character lead; with filed boxes of order 1 (width 12) and 2 (width
  // 14), the box of order 3 starts at 6+12+14 = 32.
  r.inicio = 6;
  for (const SCasillaPagina& c : m_casillas) {
    if (archivado(c) && c.ordenInternet < caja->ordenInternet) r.inicio += ancho(c.internet);
  }
  r.ancho = ancho(caja->internet);
  return r;
}

std::string CPaginaFuente::CampoEnLinea(int numero, const std::string& linea) const {
  const auto c = CampoInternet(numero);
  // The whole field must fit, so a short line gives the marker rather than part of a value.
  if (!c || c->inicio + c->ancho > linea.size()) return "(no field)";
  return linea.substr(c->inicio, c->ancho);
}

// Returns the first box in number order whose id matches exactly.
int CPaginaFuente::NumeroDe(const std::string& id) const {
  for (const auto& c : m_casillas) {
    if (c.id == id) return c.numero;
  }
  return 0;
}

}  // namespace e2e
