/*
 * Reads gettext .po catalogues of page translations, fills the page texts of one language from
 * them, lists the texts still lacking a language, and writes a .po template of the Castilian
 * texts. The catalogue maps a Castilian text to its translation, both converted from UTF-8 to
 * Windows-1252 so that keys match the page texts as stored. RecorreTextos visits the same set of
 * texts for applying, listing and the template, so the three agree on what counts as translatable.
 * LeeCatalogo fills the map that AplicaCatalogo then uses for one language index.
 */
#include "TraduccionesPagina.h"

#include <filesystem>
#include <set>

#include "platform/Texto.h"

namespace paginas {
namespace {

// Calls f(texts, line, longest text of its column or 0, keyword) for every text of a page.
template <class P, class F>
void RecorreTextos(P& p, F&& f) {
  // The third argument is the length limit that AplicaCatalogo enforces; zero means no limit is
  // checked.
  f(p.titulo, 0, kMaxTituloPagina, "TITULO");
  f(p.impreso, 0, std::size_t{0}, "IMPRESO");
  f(p.hoja, 0, std::size_t{0}, "HOJA");
  for (auto& e : p.elementos) {
    if (e.tipo == CElemento::Tipo::Seccion) f(e.texto, e.linea, std::size_t{0}, "SECCION");
    if (e.tipo == CElemento::Tipo::Nota) f(e.texto, e.linea, std::size_t{0}, "NOTA");
    // A screen text is visited for any element type, but only when its Castilian slot is set.
    if (e.pantalla[0]) f(e.pantalla, e.linea, std::size_t{0}, "PANTALLA");
  }
  for (auto& c : p.casillas) {
    f(c.etiqueta, c.linea, std::size_t{0}, "ETIQUETA");
    f(c.tituloVentana, c.linea, kMaxTituloVentana, "TITULOVENTANA");
    f(c.descripcion, c.linea, kMaxDescripcion, "DESCRIPCION");
  }
}

// Drops the directories, so messages and template references show only the file name, e.g.
// "data/paginas/ORD002.txt" becomes "ORD002.txt".
std::string NombreFuente(const std::string& origen) { return std::filesystem::path(origen).filename().string(); }

// The value of a quoted .po string: "...", with its escapes.
bool CadenaPo(std::string_view t, std::string& valor) {
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  // Trailing blanks were trimmed, so a line needs a quote at each end; `""` gives an empty value
  // and succeeds.
  if (t.size() < 2 || t.front() != '"' || t.back() != '"') return false;
  t = t.substr(1, t.size() - 2);
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '\\') {
      // An unescaped quote inside means more than one string, or text after the string, on the
      // line.
      if (t[i] == '"') return false;
      valor += t[i];
      continue;
    }
    // A backslash as the last character has nothing to escape.
    if (++i == t.size()) return false;
    switch (t[i]) {
      case 'n': valor += '\n'; break;
      case 't': valor += '\t'; break;
      case '"': valor += '"'; break;
      case '\\': valor += '\\'; break;
      default: return false;
    }
  }
  // The value is appended to valor, so callers pass a fresh string for each line.
  return true;
}

std::string_view SinBlancosIzquierda(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  return t;
}

// Escapes only '"' and '\\'; other characters, newlines included, are copied unchanged.
std::string EscapaPo(std::string_view t) {
  std::string r;
  for (const char c : t) {
    if (c == '"' || c == '\\') r += '\\';
    r += c;
  }
  return r;
}

}  // namespace

// Any letter other than c, g or v, the Castilian 'e' among them, gives an empty name.
std::string FicheroCatalogo(char idioma) {
  switch (idioma) {
    case 'c': return "ca.po";
    case 'g': return "gl.po";
    case 'v': return "ca@valencia.po";
    default: return {};
  }
}

bool LeeCatalogo(std::string_view utf8, const std::string& origen, CCatalogo& catalogo, std::string& error) {
  // The map is cleared first; after a failure it keeps whatever entries were closed before the
  // offending line.
  catalogo.clear();
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  enum class EParte { Nada, Id, Str };
  EParte parte = EParte::Nada;
  std::string id;
  std::string str;
  // difusa records a "fuzzy" flag for the current entry; hay records that the entry has a msgid.
  bool difusa = false;
  bool hay = false;
  int n = 0;
  // The message uses n, the 1-based number of the line just read, and the lambda returns false so
  // callers can write `return falla(...)`.
  auto falla = [&](const std::string& que) {
    error = origen + ": línea " + std::to_string(n) + ": " + que;
    return false;
  };
  auto cierra = [&]() -> bool {
    // Entries whose msgid or msgstr is empty, which includes the header entry, and fuzzy entries
    // are dropped without an error.
    if (hay && !id.empty() && !str.empty() && !difusa) {
      // '\0' is the replacement for any character Windows-1252 lacks, so finding a NUL in the
      // result flags such a character.
      const std::string id1252 = plataforma::Utf8ACp1252(id, '\0');
      const std::string str1252 = plataforma::Utf8ACp1252(str, '\0');
      if (id1252.find('\0') != std::string::npos || str1252.find('\0') != std::string::npos) {
        return falla("\"" + str + "\" tiene caracteres que Windows-1252 no tiene");
      }
      // A msgid that appears twice, compared after conversion, fails.
      if (!catalogo.emplace(id1252, str1252).second) return falla("\"" + id + "\" está dos veces");
    }
    // The state is reset even when the entry was dropped, so nothing carries over into the next
    // one.
    id.clear();
    str.clear();
    difusa = false;
    hay = false;
    parte = EParte::Nada;
    return true;
  };
  // After the last line the loop runs once more with fin set, so the final entry is closed even
  // without a trailing blank line.
  while (true) {
    const bool fin = utf8.empty();
    std::string_view linea;
    if (!fin) {
      ++n;
      const std::size_t salto = utf8.find('\n');
      linea = utf8.substr(0, salto);
      utf8 = salto == std::string_view::npos ? std::string_view{} : utf8.substr(salto + 1);
      // Strips the CR of CRLF line ends.
      if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
      linea = SinBlancosIzquierda(linea);
    }
    // A blank line ends the current entry.
    if (fin || linea.empty()) {
      if (!cierra()) return false;
      if (fin) break;
      continue;
    }
    if (linea.rfind("#,", 0) == 0) {
      // A flag line that follows a msgstr closes that entry first, so the flag applies to the
      // entry that comes next.
      if (parte == EParte::Str && !cierra()) return false;
      if (linea.find("fuzzy") != std::string_view::npos) difusa = true;
      continue;
    }
    // All other comments, "#:" references among them, are ignored.
    if (linea.front() == '#') continue;
    std::string* destino = nullptr;
    std::string_view cadena;
    // msgctxt and msgid_plural are checked before msgid, because both also start with the letters
    // "msgid" or would otherwise reach the fallback error.
    if (linea.rfind("msgctxt", 0) == 0) {
      return falla("msgctxt no se usa en estos catálogos: escriba el texto propio en la página");
    } else if (linea.rfind("msgid_plural", 0) == 0) {
      return falla("msgid_plural no se usa en estos catálogos");
    } else if (linea.rfind("msgid", 0) == 0) {
      if (parte == EParte::Str && !cierra()) return false;
      if (parte == EParte::Id) return falla("msgid sin msgstr");
      parte = EParte::Id;
      hay = true;
      destino = &id;
      // substr(5) skips the keyword; the quoted string must follow it on the same line.
      cadena = SinBlancosIzquierda(linea.substr(5));
    } else if (linea.rfind("msgstr", 0) == 0) {
      if (parte != EParte::Id) return falla("msgstr sin msgid");
      parte = EParte::Str;
      destino = &str;
      cadena = SinBlancosIzquierda(linea.substr(6));
    } else if (linea.front() == '"') {
      if (parte == EParte::Nada) return falla("cadena suelta");
      destino = parte == EParte::Id ? &id : &str;
      cadena = linea;
    } else {
      return falla("línea que no se entiende: " + std::string(linea));
    }
    std::string valor;
    if (!CadenaPo(cadena, valor)) return falla("cadena mal escrita: " + std::string(cadena));
    *destino += valor;
  }
  return true;
}

bool AplicaCatalogo(std::vector<CPagina>& paginas, int idioma, const CCatalogo& catalogo, std::string& error) {
  // Index 0 is the Castilian source itself, so it and out-of-range indices are no-ops that
  // succeed.
  if (idioma <= 0 || idioma >= kNumIdiomas) return true;
  const auto k = static_cast<std::size_t>(idioma);
  for (CPagina& p : paginas) {
    bool bien = true;
    RecorreTextos(p, [&](CTextos& textos, int linea, std::size_t maximo, const char* que) {
      // A text the source already gives in this language keeps it, because the catalogue only
      // fills empty slots.
      if (!bien || textos[k] || !textos[0]) return;
      const auto it = catalogo.find(*textos[0]);
      if (it == catalogo.end()) return;
      // Sizes are counted in Windows-1252 bytes, one per character; e.g. a 60-character
      // description against kMaxDescripcion.
      if (maximo > 0 && it->second.size() > maximo) {
        error = p.origen + ": línea " + std::to_string(linea) + ": " + que + " (idioma " + kIdiomas[k] +
                ", del catálogo " + FicheroCatalogo(kIdiomas[k]) + ") de " + std::to_string(it->second.size()) +
                " caracteres (como mucho " + std::to_string(maximo) + "): " + plataforma::Cp1252AUtf8(it->second);
        bien = false;
        return;
      }
      // Pages before the failing one are already filled when an error stops the loop.
      textos[k] = it->second;
    });
    if (!bien) return false;
  }
  return true;
}

// Lists one entry per text lacking any language, e.g. "ORD002.txt: línea 12: ETIQUETA: falta c g:
// ...", with the text shown as UTF-8.
std::vector<std::string> TextosSinTraducir(const std::vector<CPagina>& paginas) {
  std::vector<std::string> faltan;
  for (const CPagina& p : paginas) {
    RecorreTextos(p, [&](const CTextos& textos, int linea, std::size_t, const char* que) {
      if (!textos[0]) return;
      std::string letras;
      for (int k = 1; k < kNumIdiomas; ++k) {
        if (!textos[static_cast<std::size_t>(k)]) {
          letras += letras.empty() ? "" : " ";
          letras += kIdiomas[static_cast<std::size_t>(k)];
        }
      }
      if (letras.empty()) return;
      const std::string donde = linea > 0 ? ": línea " + std::to_string(linea) : std::string();
      faltan.push_back(NombreFuente(p.origen) + donde + ": " + que + ": falta " + letras + ": " +
                       plataforma::Cp1252AUtf8(*textos[0]));
    });
  }
  return faltan;
}

std::string PlantillaTextos(const std::vector<CPagina>& paginas) {
  // The entry with an empty msgid declares the template's charset as UTF-8.
  std::string r =
      "# Castilian texts of the page sources (data/paginas); made by `paginas textos`.\n"
      "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Content-Transfer-Encoding: 8bit\\n\"\n";
  std::set<std::string> vistos;
  for (const CPagina& p : paginas) {
    RecorreTextos(p, [&](const CTextos& textos, int linea, std::size_t, const char*) {
      // Empty and already-seen texts are skipped, so each text appears once, with the reference of
      // its first place.
      if (!textos[0] || textos[0]->empty() || !vistos.insert(*textos[0]).second) return;
      r += "\n#: " + NombreFuente(p.origen) + (linea > 0 ? ":" + std::to_string(linea) : std::string()) + "\nmsgid \"" +
           EscapaPo(plataforma::Cp1252AUtf8(*textos[0])) + "\"\nmsgstr \"\"\n";
    });
  }
  return r;
}

}  // namespace paginas
