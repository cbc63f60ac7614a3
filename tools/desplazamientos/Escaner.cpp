#include "Escaner.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace desplazamientos {

namespace {

using Piezas = std::vector<SPieza>;

bool EsLetra(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool EsDigito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool EsAlfanumerico(char c) { return EsLetra(c) || EsDigito(c); }

// The punctuators of more than one character, longest first.
constexpr std::array<std::string_view, 27> kSignosLargos = {
    "->*", "<<=", ">>=", "<=>", "...", "::", "->", "<<", ">>", "<=", ">=", "==", "!=", "&&",
    "||",  "++",  "--",  "+=",  "-=",  "*=", "/=", "%=", "&=", "|=", "^=", "##", ".*"};

// Words that never name a type in front of a declared name, nor a value.
const std::set<std::string, std::less<>> kPalabrasClave = {
    "return",      "case",          "goto",     "new",     "delete",    "throw",     "sizeof",    "typename",
    "class",       "struct",        "union",    "enum",    "namespace", "using",     "else",      "if",
    "while",       "for",           "switch",   "do",      "template",  "operator",  "co_return", "co_await",
    "co_yield",    "static_assert", "public",   "private", "protected", "friend",    "typedef",   "alignof",
    "decltype",    "noexcept",      "requires", "concept", "export",    "import",    "module",    "default",
    "break",       "continue",      "try",      "catch",   "const",     "constexpr", "consteval", "constinit",
    "static",      "inline",        "extern",   "virtual", "explicit",  "mutable",   "volatile",  "register",
    "thread_local"};

bool EsSigno(const SPieza& p, std::string_view s) { return p.tipo == ETipoPieza::Signo && p.texto == s; }
bool EsNombre(const SPieza& p) { return p.tipo == ETipoPieza::Identificador; }
bool EsNombre(const SPieza& p, std::string_view s) { return p.tipo == ETipoPieza::Identificador && p.texto == s; }

// A whole number (decimal, hexadecimal, octal, binary; digit separators and u/l suffixes allowed), not a float.
bool EsEntero(const SPieza& p) {
  if (p.tipo != ETipoPieza::Numero) return false;
  const std::string& t = p.texto;
  const bool hexadecimal = t.size() > 1 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
  for (char c : t) {
    if (c == '.') return false;
    if (!hexadecimal && (c == 'e' || c == 'E' || c == 'f' || c == 'F')) return false;
    if (hexadecimal && (c == 'p' || c == 'P')) return false;
  }
  return true;
}

// The index of the token that closes the bracket at `i` ((, [, {), or piezas.size() when it is not closed.
std::size_t Cierre(const Piezas& piezas, std::size_t i) {
  int nivel = 0;
  for (std::size_t j = i; j < piezas.size(); ++j) {
    const SPieza& p = piezas[j];
    if (p.tipo != ETipoPieza::Signo) continue;
    if (p.texto == "(" || p.texto == "[" || p.texto == "{") ++nivel;
    if (p.texto == ")" || p.texto == "]" || p.texto == "}") {
      if (--nivel == 0) return j;
    }
  }
  return piezas.size();
}

// The index of the token that opens the bracket closed at `i`, or piezas.size() when none does.
std::size_t Apertura(const Piezas& piezas, std::size_t i) {
  int nivel = 0;
  for (std::size_t j = i + 1; j-- > 0;) {
    const SPieza& p = piezas[j];
    if (p.tipo != ETipoPieza::Signo) continue;
    if (p.texto == ")" || p.texto == "]" || p.texto == "}") ++nivel;
    if (p.texto == "(" || p.texto == "[" || p.texto == "{") {
      if (--nivel == 0) return j;
    }
  }
  return piezas.size();
}

// The index past the `>` that closes the template arguments opened by the `<` at `i` (a `>>` closes two).
std::size_t FinPlantilla(const Piezas& piezas, std::size_t i) {
  int nivel = 0;
  for (std::size_t j = i; j < piezas.size(); ++j) {
    const SPieza& p = piezas[j];
    if (p.tipo != ETipoPieza::Signo) continue;
    if (p.texto == "(" || p.texto == "[" || p.texto == "{") {
      j = Cierre(piezas, j);
      continue;
    }
    if (p.texto == "<") ++nivel;
    if (p.texto == ">") --nivel;
    if (p.texto == ">>") nivel -= 2;
    if (p.texto == ";" || p.texto == ")" || p.texto == "]" || p.texto == "}") return j;
    if (nivel <= 0) return j + 1;
  }
  return piezas.size();
}

// The index of the `<` that opens the template arguments closed by the `>` at `i`, or piezas.size().
std::size_t InicioPlantilla(const Piezas& piezas, std::size_t i) {
  int nivel = 0;
  for (std::size_t j = i + 1; j-- > 0;) {
    const SPieza& p = piezas[j];
    if (p.tipo != ETipoPieza::Signo) continue;
    if (p.texto == ")" || p.texto == "]") {
      j = Apertura(piezas, j);
      if (j >= piezas.size()) return piezas.size();
      continue;
    }
    if (p.texto == ">") ++nivel;
    if (p.texto == ">>") nivel += 2;
    if (p.texto == "<" && --nivel == 0) return j;
    if (p.texto == ";" || p.texto == "{" || p.texto == "}" || p.texto == "(") return piezas.size();
  }
  return piezas.size();
}

// The arguments of the call or parameter list whose `(` is at `i`: [first, last) of each, split at the commas of
// its own level.
std::vector<std::pair<std::size_t, std::size_t>> Argumentos(const Piezas& piezas, std::size_t i) {
  std::vector<std::pair<std::size_t, std::size_t>> argumentos;
  const std::size_t fin = Cierre(piezas, i);
  if (fin >= piezas.size() || fin == i + 1) return argumentos;
  std::size_t inicio = i + 1;
  for (std::size_t j = i + 1; j < fin; ++j) {
    const SPieza& p = piezas[j];
    if (EsSigno(p, "(") || EsSigno(p, "[") || EsSigno(p, "{")) {
      j = Cierre(piezas, j);
    } else if (EsSigno(p, "<") && j > i + 1 && EsNombre(piezas[j - 1]) &&
               (piezas[j - 1].texto.ends_with("_cast") || piezas[j - 1].texto == "array" ||
                piezas[j - 1].texto == "span" || piezas[j - 1].texto == "vector")) {
      j = FinPlantilla(piezas, j) - 1;
    } else if (EsSigno(p, ",")) {
      argumentos.emplace_back(inicio, j);
      inicio = j + 1;
    }
  }
  argumentos.emplace_back(inicio, fin);
  return argumentos;
}

// The byte types: `unsigned char`, `std::uint8_t`, `uint8_t`, `std::byte`, ending at `i`.
bool TerminaTipoOcteto(const Piezas& piezas, std::size_t i) {
  if (i >= piezas.size()) return false;
  const SPieza& p = piezas[i];
  if (EsNombre(p, "char")) return i > 0 && EsNombre(piezas[i - 1], "unsigned");
  if (EsNombre(p, "uint8_t")) return true;
  if (EsNombre(p, "byte")) return i > 1 && EsSigno(piezas[i - 1], "::") && EsNombre(piezas[i - 2], "std");
  return false;
}

// `std::span<...>`, `std::array<...>`, `std::vector<...>` of bytes whose closing `>` is at `i`.
bool CierraVistaDeOctetos(const Piezas& piezas, std::size_t i) {
  const std::size_t abre = InicioPlantilla(piezas, i);
  if (abre >= piezas.size() || abre == 0) return false;
  const SPieza& plantilla = piezas[abre - 1];
  if (!EsNombre(plantilla, "span") && !EsNombre(plantilla, "array") && !EsNombre(plantilla, "vector")) return false;
  // The element type is the first argument.
  std::size_t j = abre + 1;
  if (j < piezas.size() && EsNombre(piezas[j], "const")) ++j;
  std::size_t fin = j;
  while (fin < i && !EsSigno(piezas[fin], ",")) ++fin;
  return fin > j && TerminaTipoOcteto(piezas, fin - 1);
}

enum class EClaseAmbito { Fichero, Espacio, Clase, Bloque };

struct SAmbito {
  EClaseAmbito clase;
  std::string nombre;                   // a class's name
  std::map<std::string, bool> nombres;  // declared here: true for a byte pointer or view
  std::map<std::string, int> numeros;   // loop names over plain numbers (`for (auto o : {32u, 36u})`), by loop
};

// What a walk over one source finds: its declarations that other sources see, and its places written as numbers.
class CLector {
 public:
  CLector(const Piezas& piezas, const SDeclaraciones* visibles) : m_piezas(piezas), m_visibles(visibles) {
    m_ambitos.push_back({EClaseAmbito::Fichero, {}, {}, {}});
    if (m_visibles != nullptr) {
      m_propias.bloques = m_visibles->bloques;
      m_propias.funcionesOctetos = m_visibles->funcionesOctetos;
      m_propias.accesores = m_visibles->accesores;
      m_propias.constantes = m_visibles->constantes;
      for (const std::string& n : m_visibles->octetos) m_ambitos.front().nombres[n] = true;
    }
  }

  void Leer();

  SDeclaraciones m_declaradas;  // what this source declares for the sources that include it
  SRecuento m_recuento;

 private:
  const Piezas& m_piezas;
  const SDeclaraciones* m_visibles;
  SDeclaraciones m_propias;  // what this source sees so far: the visible declarations and its own
  std::vector<SAmbito> m_ambitos;
  std::map<std::string, bool> m_pendientes;        // parameters, waiting for the body that opens next
  std::map<std::string, int> m_numerosPendientes;  // a loop's name over plain numbers, waiting for its body
  int m_bucles = 0;
  std::set<int> m_buclesContados;
  int m_nivelParentesis = 0;
  std::vector<std::size_t> m_abiertos;  // the `(` not yet closed
  std::vector<int> m_parentesisDeAmbito{0};
  std::set<std::size_t> m_contados;       // number tokens already counted
  std::set<std::size_t> m_declaraciones;  // identifiers that are being declared, not used

  bool Contando() const { return m_visibles != nullptr; }
  const SPieza& P(std::size_t i) const { return m_piezas[i]; }
  bool Hay(std::size_t i) const { return i < m_piezas.size(); }
  bool Signo(std::size_t i, std::string_view s) const { return Hay(i) && EsSigno(P(i), s); }
  bool Nombre(std::size_t i, std::string_view s) const { return Hay(i) && EsNombre(P(i), s); }

  bool AmbitoQueExporta() const {
    const EClaseAmbito c = m_ambitos.back().clase;
    return c != EClaseAmbito::Bloque && m_nivelParentesis == m_parentesisDeAmbito.back();
  }
  bool EnParametros() const { return m_nivelParentesis > m_parentesisDeAmbito.back(); }

  // A name declared between parentheses (a parameter, a condition's or a loop's name) is seen up to the body it
  // opens, or to the end of the statement that follows without braces (`if (unsigned char* f = F()) f[0] = 0;`).
  std::optional<bool> Buscar(const std::string& nombre) const {
    auto pendiente = m_pendientes.find(nombre);
    if (pendiente != m_pendientes.end()) return pendiente->second;
    for (auto a = m_ambitos.rbegin(); a != m_ambitos.rend(); ++a) {
      auto n = a->nombres.find(nombre);
      if (n != a->nombres.end()) return n->second;
    }
    return std::nullopt;
  }
  bool EsOcteto(const std::string& nombre) const { return Buscar(nombre).value_or(false); }

  void Declarar(const std::string& nombre, bool octeto);
  void AbrirLlave(std::size_t i);
  void CerrarLlave();
  void Declaracion(std::size_t i);
  void Accesor(std::size_t i);
  void Constante(std::size_t i);
  void Bloque(std::size_t i);

  // The forms.
  void Formas(std::size_t i);
  std::size_t InicioCadena(std::size_t i) const;
  void Terminos(std::size_t a, std::size_t b, const std::string& forma);
  bool TieneTerminoNumerico(std::size_t a, std::size_t b);
  bool EsExpresionConstante(std::size_t a, std::size_t b) const;
  void ContextoAditivo(std::size_t inicio, std::size_t fin, const std::string& forma);
  std::size_t FinDerecho(std::size_t desde) const;
  std::size_t InicioIzquierdo(std::size_t hasta) const;
  std::string Texto(std::size_t a, std::size_t b) const;
};

void CLector::Declarar(const std::string& nombre, bool octeto) {
  if (EnParametros()) {
    m_pendientes[nombre] = octeto;
    return;
  }
  m_ambitos.back().nombres[nombre] = octeto;
  if (octeto && AmbitoQueExporta()) m_declaradas.octetos.insert(nombre);
}

void CLector::AbrirLlave(std::size_t i) {
  // What opens: a namespace or a class (their declarations hold for the whole source and its includers), or a body
  // or block (its declarations end with it).
  EClaseAmbito clase = EClaseAmbito::Bloque;
  std::string nombreClase;
  for (std::size_t j = i; j-- > 0;) {
    const SPieza& p = P(j);
    if (EsSigno(p, ";") || EsSigno(p, "{") || EsSigno(p, "}")) break;
    if (EsSigno(p, ")")) {
      j = Apertura(m_piezas, j);
      if (j >= m_piezas.size()) break;
      continue;
    }
    if (EsNombre(p, "namespace") || (EsNombre(p, "extern") && Hay(j + 1) && P(j + 1).tipo == ETipoPieza::Texto)) {
      clase = EClaseAmbito::Espacio;
      break;
    }
    if (EsNombre(p, "class") || EsNombre(p, "struct") || EsNombre(p, "union")) {
      clase = EClaseAmbito::Clase;
      if (Hay(j + 1) && EsNombre(P(j + 1))) nombreClase = P(j + 1).texto;
      break;
    }
    if (EsSigno(p, "=") || EsSigno(p, "(")) break;
  }
  m_ambitos.push_back({clase, nombreClase, {}, {}});
  // A body takes the names declared between the parentheses before it; an initializer's braces (`= {0, 8}`,
  // `kX{40}`, a loop's `: {32u, 36u}`) leave them to the statement they are in.
  const bool cuerpo = i > 0 && (Signo(i - 1, ")") || Nombre(i - 1, "const") || Nombre(i - 1, "override") ||
                                Nombre(i - 1, "noexcept") || Nombre(i - 1, "mutable") || Nombre(i - 1, "final") ||
                                Nombre(i - 1, "else") || Nombre(i - 1, "do") || Nombre(i - 1, "try"));
  if (!cuerpo) {
    m_parentesisDeAmbito.push_back(m_nivelParentesis);
    return;
  }
  if (clase == EClaseAmbito::Bloque) {
    m_ambitos.back().nombres = std::move(m_pendientes);
    m_ambitos.back().numeros = std::move(m_numerosPendientes);
  }
  m_pendientes.clear();
  m_numerosPendientes.clear();
  m_parentesisDeAmbito.push_back(m_nivelParentesis);
}

void CLector::CerrarLlave() {
  if (m_ambitos.size() > 1) {
    const SAmbito cerrado = std::move(m_ambitos.back());
    m_ambitos.pop_back();
    m_parentesisDeAmbito.pop_back();
    // A class's and a namespace's names stay seen by the rest of the source (a member function defined later).
    if (cerrado.clase != EClaseAmbito::Bloque) {
      for (const auto& [nombre, octeto] : cerrado.nombres) {
        if (octeto) m_ambitos.front().nombres[nombre] = true;
      }
    }
  }
}

// The identifier at `i` being declared: a byte pointer or view, a byte function, or another name that hides one.
void CLector::Declaracion(std::size_t i) {
  const SPieza& p = P(i);
  if (kPalabrasClave.contains(p.texto) || i == 0) return;
  const std::size_t sigue = i + 1;
  const bool funcion = Signo(sigue, "(");
  std::size_t j = i - 1;
  bool puntero = false;
  bool referencia = false;
  while (Signo(j, "*") || Signo(j, "&") || Signo(j, "&&") || Nombre(j, "const")) {
    if (Signo(j, "*")) puntero = true;
    if (Signo(j, "&") || Signo(j, "&&")) referencia = true;
    if (j == 0) return;
    --j;
  }
  if (j == i - 1 && !EsNombre(P(j)) && !Signo(j, ">")) return;
  // The token before is the type's last one.
  bool octeto = false;
  bool declaracion = false;
  if (TerminaTipoOcteto(m_piezas, j)) {
    // A byte pointer or array; a single byte (`std::uint8_t codigo`, `unsigned char& marca`) is a value.
    declaracion = true;
    // An array of byte pointers (`unsigned char* e[2]`) is indexed by entry, not by byte.
    octeto = puntero ? !Signo(sigue, "[") : (!referencia && Signo(sigue, "["));
  } else if (Signo(j, ">")) {
    // A span, array or vector of bytes; another template type is not read (`a > b` looks the same).
    if (!CierraVistaDeOctetos(m_piezas, j)) return;
    const std::size_t abre = InicioPlantilla(m_piezas, j);
    if (P(abre - 1).texto.ends_with("_cast")) return;  // a cast's result, not a type
    declaracion = true;
    octeto = true;
  } else if (Nombre(j, "auto")) {
    // `auto p = ...`, `auto* p = ...`: a byte pointer when what it is given is one.
    declaracion = true;
    if (Signo(sigue, "=")) {
      std::size_t fin = sigue + 1;
      while (Hay(fin) && !Signo(fin, ";") && !Signo(fin, ",") && !Signo(fin, ")")) {
        if (Signo(fin, "(") || Signo(fin, "[") || Signo(fin, "{")) fin = Cierre(m_piezas, fin);
        ++fin;
      }
      for (std::size_t k = sigue + 1; k < fin && Hay(k); ++k) {
        const SPieza& q = P(k);
        if (TerminaTipoOcteto(m_piezas, k)) {
          // A cast: to a byte pointer, or to a byte.
          octeto = Signo(k + 1, "*");
          break;
        }
        if (EsNombre(q, "octetos") || (EsNombre(q) && EsOcteto(q.texto)) ||
            (EsNombre(q) && m_propias.funcionesOctetos.contains(q.texto) && Signo(k + 1, "("))) {
          // The pointer itself, or one of its bytes.
          octeto = !Signo(k + 1, "[") || puntero;
          break;
        }
      }
    }
  } else if (puntero || referencia) {
    // `Tipo* nombre` reads the same as `a * b`: only byte pointers are taken.
    return;
  } else if (EsNombre(P(j)) && !kPalabrasClave.contains(P(j).texto)) {
    // Two names in a row: the second is declared (`int fila`), unless the first is a word like return.
    declaracion = true;
  }
  if (!declaracion) return;
  if (funcion) {
    // A function: it gives a byte pointer or view, or something else.
    if (octeto && AmbitoQueExporta()) {
      m_declaradas.funcionesOctetos.insert(p.texto);
      m_propias.funcionesOctetos.insert(p.texto);
    }
    return;
  }
  if (!Signo(sigue, "=") && !Signo(sigue, ";") && !Signo(sigue, ",") && !Signo(sigue, ")") && !Signo(sigue, "{") &&
      !Signo(sigue, "[") && !Signo(sigue, ":")) {
    return;
  }
  m_declaraciones.insert(i);
  Declarar(p.texto, octeto);
}

// A function declared with an offset parameter: `double Doble(const unsigned char* b, std::size_t desp)`.
void CLector::Accesor(std::size_t i) {
  if (!Signo(i + 1, "(")) return;
  // A class's constructor (`Campo(std::size_t desplazamientoCampo)` of the library's field types) is no accessor.
  if (m_ambitos.back().clase == EClaseAmbito::Clase && m_ambitos.back().nombre == P(i).texto) return;
  const auto argumentos = Argumentos(m_piezas, i + 1);
  std::size_t conValorPorDefecto = 0;
  std::optional<std::size_t> posicion;
  for (std::size_t k = 0; k < argumentos.size(); ++k) {
    auto [a, b] = argumentos[k];
    bool porDefecto = false;
    std::size_t finTipo = b;
    for (std::size_t j = a; j < b; ++j) {
      if (Signo(j, "=")) {
        porDefecto = true;
        finTipo = j;
        break;
      }
    }
    if (porDefecto) ++conValorPorDefecto;
    // [const] [std::]size_t|uint32_t name
    if (finTipo < a + 2) continue;
    const SPieza& nombre = P(finTipo - 1);
    const SPieza& tipo = P(finTipo - 2);
    if (!EsNombre(nombre) || !EsNombre(tipo)) continue;
    if (tipo.texto != "size_t" && tipo.texto != "uint32_t") continue;
    if (nombre.texto.rfind("desp", 0) != 0) continue;
    posicion = k;
  }
  if (!posicion) return;
  SAccesor acceso{argumentos.size() - conValorPorDefecto, argumentos.size(), *posicion};
  m_propias.accesores[P(i).texto].insert(acceso);
  if (AmbitoQueExporta()) m_declaradas.accesores[P(i).texto].insert(acceso);
}

// A constant defined by plain numbers: `kDespNif = 40`, `kX{40u}`, `kColumnas[] = {0, 8}`, `kA = 8, kB = 16`.
void CLector::Constante(std::size_t i) {
  const std::string& nombre = P(i).texto;
  // A loop over plain numbers: `for (std::size_t o : {32u, 36u}) ... p + o`.
  if (Signo(i + 1, ":") && Signo(i + 2, "{")) {
    const std::size_t fin = Cierre(m_piezas, i + 2);
    bool numeros = Hay(fin) && fin > i + 3;
    for (std::size_t k = i + 3; k < fin && numeros; ++k) {
      numeros = EsSigno(P(k), ",") || EsEntero(P(k));
    }
    // Its numbers are places only where the loop's body uses the name in a form.
    if (numeros) m_numerosPendientes[nombre] = ++m_bucles;
    return;
  }
  // A constant: declared constexpr or const, or named as the rooms name them (kNombre: an enumerator too).
  bool constante = nombre.size() >= 2 && nombre[0] == 'k' && std::isupper(static_cast<unsigned char>(nombre[1]));
  for (std::size_t j = i; !constante && j-- > 0;) {
    if (Signo(j, ";") || Signo(j, "{") || Signo(j, "}") || Signo(j, "(") || Signo(j, ")") || Signo(j, "=")) break;
    if (Nombre(j, "constexpr") || Nombre(j, "const")) constante = true;
  }
  if (!constante) return;
  std::size_t j = i + 1;
  if (Signo(j, "[")) {
    j = Cierre(m_piezas, j);
    if (!Hay(j)) return;
    ++j;
  }
  if (Signo(j, "=")) ++j;
  bool numero = false;
  if (Signo(j, "{")) {
    // Every element a plain number, in one or two levels of braces (a std::array's `{{...}}`).
    const std::size_t fin = Cierre(m_piezas, j);
    if (!Hay(fin)) return;
    for (std::size_t k = j + 1; k < fin; ++k) {
      if (Signo(k, "{") || Signo(k, "}") || Signo(k, ",")) continue;
      if (!EsEntero(P(k))) return;
      numero = true;
    }
    if (!numero) return;
  } else if (Hay(j) && EsEntero(P(j)) && (Signo(j + 1, ";") || Signo(j + 1, ",") || Signo(j + 1, "}"))) {
    numero = j > i + 1;  // `kX = 40` or `kX{40}` handled above; a bare `kX 40` is nothing
  } else if (j > i + 1 && Signo(j - 1, "=")) {
    // An expression with a number among its terms: `const std::size_t fila = 0x6658 + 56 * i;`.
    std::size_t fin = j;
    while (Hay(fin) && !Signo(fin, ";") && !Signo(fin, ",") && !Signo(fin, ")") && !Signo(fin, "}")) {
      if (Signo(fin, "(") || Signo(fin, "[") || Signo(fin, "{")) fin = Cierre(m_piezas, fin);
      ++fin;
    }
    // (A parameter's default is no constant.)
    numero = TieneTerminoNumerico(j, fin) || (!EnParametros() && EsExpresionConstante(j, fin));
  } else {
    return;
  }
  if (!numero) return;
  m_propias.constantes.emplace(nombre, P(i).linea);
  m_declaradas.constantes.emplace(nombre, P(i).linea);
}

// A block's offset in its area: `kBI = offsetof(DatosRenta, BaseImponible)`, `kJ = BloqueEnArea<RegApartadoJ>::inicio`,
// or another name of one (`kBase = kBI`).
void CLector::Bloque(std::size_t i) {
  const std::string& nombre = P(i).texto;
  std::size_t j = i + 1;
  if (!Signo(j, "=") && !Signo(j, "{")) return;
  const bool llave = Signo(j, "{");
  ++j;
  bool bloque = false;
  std::size_t fin = j;
  if (Nombre(j, "offsetof") && Signo(j + 1, "(")) {
    fin = Cierre(m_piezas, j + 1) + 1;
    bloque = Nombre(j + 2, "DatosRenta") || Nombre(j + 2, "DatosPatrimonio") || Nombre(j + 2, "D");
  } else {
    // [ximardol::]BloqueEnArea<...>::inicio, or a name of a block.
    std::size_t k = j;
    while (Nombre(k, "ximardol") || Signo(k, "::")) ++k;
    if (Nombre(k, "BloqueEnArea") && Signo(k + 1, "<")) {
      fin = FinPlantilla(m_piezas, k + 1);
      if (Signo(fin, "::") && Nombre(fin + 1, "inicio")) {
        bloque = true;
        fin += 2;
      }
    } else if (Hay(k) && EsNombre(P(k)) && m_propias.bloques.contains(P(k).texto)) {
      bloque = true;
      fin = k + 1;
    }
  }
  if (!bloque) return;
  if (!(llave ? Signo(fin, "}") : (Signo(fin, ";") || Signo(fin, ",")))) return;
  m_propias.bloques.insert(nombre);
  m_declaradas.bloques.insert(nombre);
}

std::string CLector::Texto(std::size_t a, std::size_t b) const {
  std::string texto;
  for (std::size_t j = a; j < b && Hay(j); ++j) {
    const SPieza& p = P(j);
    const bool pegado = j == a || EsSigno(p, "(") || EsSigno(p, ")") || EsSigno(p, "[") || EsSigno(p, "]") ||
                        EsSigno(p, ",") || EsSigno(p, ".") || EsSigno(p, "->") || EsSigno(p, "::") ||
                        EsSigno(P(j - 1), "(") || EsSigno(P(j - 1), "[") || EsSigno(P(j - 1), ".") ||
                        EsSigno(P(j - 1), "->") || EsSigno(P(j - 1), "::") || EsSigno(p, "<") ||
                        EsSigno(P(j - 1), "<") || EsSigno(p, ">");
    if (!pegado) texto += ' ';
    if (EsSigno(p, ",")) {
      texto += ", ";
      continue;
    }
    texto += p.texto;
  }
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  return texto;
}

// Whether [a, b) is worked out from numbers alone: integer literals, `sizeof(...)`, casts of such (`static_cast<
// std::size_t>(104)`, `std::size_t{104}`) joined by arithmetic operators and parentheses. At least one number (a
// size alone, `sizeof(RegPatDatosPersonales)`, is a length).
bool CLector::EsExpresionConstante(std::size_t a, std::size_t b) const {
  static const std::set<std::string, std::less<>> kOperadores = {"+", "-", "*", "/", "%", "<<", ">>", "(", ")", "{", "}"};
  static const std::set<std::string, std::less<>> kTipos = {"std",     "size_t", "uint32_t", "uint16_t", "uint8_t",
                                                            "int",     "long",   "unsigned", "short",    "ptrdiff_t",
                                                            "int32_t", "int64_t", "uint64_t"};
  bool numero = false;
  for (std::size_t k = a; k < b; ++k) {
    const SPieza& p = P(k);
    if (EsEntero(p)) {
      numero = true;
    } else if (EsNombre(p, "sizeof") && Signo(k + 1, "(")) {
      k = Cierre(m_piezas, k + 1);
      if (k >= b) return false;
    } else if (EsNombre(p) && p.texto.ends_with("_cast") && Signo(k + 1, "<")) {
      k = FinPlantilla(m_piezas, k + 1) - 1;
      if (k >= b) return false;
    } else if (EsNombre(p) && kTipos.contains(p.texto)) {
      continue;
    } else if (p.tipo != ETipoPieza::Signo || (!kOperadores.contains(p.texto) && p.texto != "::")) {
      return false;
    }
  }
  return numero;
}

// The terms of an offset written in [a, b), split at its own level by + and - (and the branches of ?:). A term that is
// a number counts (not `- 1`: a person or row counted from 1 turned into an index), and so does one worked out from
// numbers alone (`52 * 2`, `sizeof(double) * 13`); a term that multiplies by something else (`8 * i`: a row's width),
// a call's result or a value compared is no place. A term in parentheses, or cast, is read inside. A name standing as
// a term is noted for the constants.
void CLector::Terminos(std::size_t a, std::size_t b, const std::string& forma) {
  struct STermino {
    std::size_t inicio;
    std::size_t fin;
    std::string antes;  // the operator before it ("" for the first)
  };
  std::vector<STermino> terminos;
  std::size_t inicio = a;
  std::string operador;
  for (std::size_t k = a; k < b; ++k) {
    const SPieza& p = P(k);
    if (EsSigno(p, "(") || EsSigno(p, "[") || EsSigno(p, "{")) {
      k = std::min(Cierre(m_piezas, k), b);
    } else if (EsNombre(p) && p.texto.ends_with("_cast") && Signo(k + 1, "<")) {
      k = FinPlantilla(m_piezas, k + 1) - 1;
    } else if (EsSigno(p, "+") || EsSigno(p, "-") || EsSigno(p, "?") || EsSigno(p, ":")) {
      terminos.push_back({inicio, k, operador});
      operador = p.texto;
      inicio = k + 1;
    }
  }
  terminos.push_back({inicio, std::min(b, m_piezas.size()), operador});

  auto esUno = [&](const STermino& t) {
    return t.fin == t.inicio + 1 && (P(t.inicio).texto == "1" || P(t.inicio).texto == "1u");
  };
  for (std::size_t n = 0; n < terminos.size(); ++n) {
    const STermino& t = terminos[n];
    if (t.inicio >= t.fin) continue;
    // A number counted from 1 turned into an index (`kSujetoDeclarante - 1`, `fila - 1`) is no place.
    const bool menosUno = n + 1 < terminos.size() && terminos[n + 1].antes == "-" && esUno(terminos[n + 1]);
    const SPieza& primera = P(t.inicio);

    if (t.fin == t.inicio + 1 && EsEntero(primera)) {
      if (t.antes == "-" && esUno(t)) continue;
      if (m_contados.insert(t.inicio).second) m_recuento.literales.push_back({primera.linea, forma, primera.texto});
      continue;
    }

    // A name, perhaps qualified, perhaps indexed, standing as the term.
    if (EsNombre(primera) && !kPalabrasClave.contains(primera.texto)) {
      std::size_t fin = t.inicio;
      while (fin + 2 < t.fin && EsSigno(P(fin + 1), "::") && EsNombre(P(fin + 2))) fin += 2;
      std::size_t tras = fin + 1;
      if (tras < t.fin && EsSigno(P(tras), "[")) tras = Cierre(m_piezas, tras) + 1;
      if (tras == t.fin) {
        if (!menosUno) {
          m_recuento.nombresUsados.insert(P(fin).texto);
          // A loop's name over plain numbers: those numbers are the places, counted once for the loop.
          std::optional<int> bucle;
          if (auto l = m_numerosPendientes.find(primera.texto); fin == t.inicio && l != m_numerosPendientes.end()) {
            bucle = l->second;
          }
          for (auto am = m_ambitos.rbegin(); fin == t.inicio && !bucle && am != m_ambitos.rend(); ++am) {
            if (auto l = am->numeros.find(primera.texto); l != am->numeros.end()) bucle = l->second;
          }
          if (bucle && m_buclesContados.insert(*bucle).second) {
            m_recuento.literales.push_back({primera.linea, forma, primera.texto + " (a loop over numbers)"});
          }
        }
        continue;
      }
    }

    // Worked out from numbers alone: one place, written as a product or a size.
    bool producto = false;
    for (std::size_t k = t.inicio; k < t.fin; ++k) {
      if (Signo(k, "(") || Signo(k, "[") || Signo(k, "{")) {
        k = Cierre(m_piezas, k);
        continue;
      }
      if (Signo(k, "*") || Signo(k, "/") || Signo(k, "%") || Signo(k, "<<")) producto = true;
    }
    if (producto && EsExpresionConstante(t.inicio, t.fin)) {
      if (m_contados.insert(t.inicio).second) {
        m_recuento.literales.push_back({primera.linea, forma, Texto(t.inicio, t.fin)});
      }
      continue;
    }

    // A term in parentheses, cast (`static_cast<std::size_t>(...)`) or made a size (`std::size_t(...)`,
    // `std::size_t{...}`): read inside.
    std::size_t abre = t.inicio;
    if (EsNombre(primera) && primera.texto.ends_with("_cast") && Signo(abre + 1, "<")) {
      abre = FinPlantilla(m_piezas, abre + 1);
    } else {
      while (abre + 1 < t.fin && (Nombre(abre, "std") || Signo(abre, "::"))) ++abre;
      if (Nombre(abre, "size_t") || Nombre(abre, "uint32_t") || Nombre(abre, "ptrdiff_t")) ++abre;
    }
    if ((Signo(abre, "(") || Signo(abre, "{")) && Cierre(m_piezas, abre) + 1 == t.fin) {
      Terminos(abre + 1, t.fin - 1, forma);
    }
  }
}

// Whether [a, b) adds a number to something (`0x6658 + 56 * i`), at its own level: not a choice between numbers
// (`c ? x : 0`), not `- 1`.
bool CLector::TieneTerminoNumerico(std::size_t a, std::size_t b) {
  for (std::size_t k = a; k < b; ++k) {
    if (Signo(k, "(") || Signo(k, "[") || Signo(k, "{")) {
      k = std::min(Cierre(m_piezas, k), b);
      continue;
    }
    if (!EsEntero(P(k))) continue;
    const std::string antes = k > a ? P(k - 1).texto : std::string();
    const std::string despues = k + 1 < b ? P(k + 1).texto : std::string();
    if (despues == "*" || despues == "/" || despues == "%" || antes == "*" || antes == "/") continue;
    if (antes == "-" && P(k).texto == "1") continue;
    if (antes == "+" || antes == "-" || despues == "+" || despues == "-") return true;
  }
  return false;
}

// Where a sum that goes on right from `desde` ends: at a separator or an operator weaker than + and -.
std::size_t CLector::FinDerecho(std::size_t desde) const {
  static const std::set<std::string, std::less<>> kCorta = {
      ",",  ";",  ")", "]", "}", "<<", ">>", "<",  ">",  "<=", ">=", "==", "!=", "&",   "^",   "|",
      "&&", "||", "?", ":", "=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=", "<=>"};
  std::size_t j = desde;
  while (Hay(j)) {
    const SPieza& p = P(j);
    if (EsSigno(p, "(") || EsSigno(p, "[") || EsSigno(p, "{")) {
      j = Cierre(m_piezas, j) + 1;
      continue;
    }
    if (EsNombre(p) && p.texto.ends_with("_cast") && Signo(j + 1, "<")) {
      j = FinPlantilla(m_piezas, j + 1);
      continue;
    }
    if (p.tipo == ETipoPieza::Signo && kCorta.contains(p.texto)) break;
    ++j;
  }
  return j;
}

// Where a sum that goes on left from `hasta` (exclusive) starts.
std::size_t CLector::InicioIzquierdo(std::size_t hasta) const {
  static const std::set<std::string, std::less<>> kCorta = {
      ",",  ";", "(", "[", "{",  "<<", ">>", "<",  ">",  "<=", ">=", "==", "!=",  "&",   "^",   "|", "&&",
      "||", "?", ":", "=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=", "<=>", "}", "return"};
  std::size_t j = hasta;
  while (j > 0) {
    const SPieza& p = P(j - 1);
    if (EsSigno(p, ")") || EsSigno(p, "]")) {
      const std::size_t abre = Apertura(m_piezas, j - 1);
      if (abre >= m_piezas.size()) break;
      j = abre;
      continue;
    }
    if ((p.tipo == ETipoPieza::Signo || EsNombre(p, "return")) && kCorta.contains(p.texto)) break;
    --j;
  }
  return j;
}

// A place moved by a sum: the terms added to it on its right and on its left.
void CLector::ContextoAditivo(std::size_t inicio, std::size_t fin, const std::string& forma) {
  if (Signo(fin, "+") || Signo(fin, "-") || Signo(fin, "+=") || Signo(fin, "-=")) {
    const std::size_t hasta = FinDerecho(fin + 1);
    // The operator is read with the terms so that `- 1` is seen as such.
    if (Signo(fin, "+=")) {
      Terminos(fin + 1, hasta, forma);
    } else if (Signo(fin, "-=")) {
      if (!(hasta == fin + 2 && (P(fin + 1).texto == "1"))) Terminos(fin + 1, hasta, forma);
    } else {
      Terminos(fin, hasta, forma);
    }
  }
  if (inicio > 0 && Signo(inicio - 1, "+")) {
    const std::size_t desde = InicioIzquierdo(inicio - 1);
    Terminos(desde, inicio, forma);
  }
}

// Where the expression that ends at `i` (a name, a member, a call or an index) starts: `datos.Identificacion.octetos`,
// `m_pDatos->Resultados.octetos`, `Bloque(g).octetos`.
std::size_t CLector::InicioCadena(std::size_t i) const {
  std::size_t j = i;
  while (j >= 2 && (Signo(j - 1, ".") || Signo(j - 1, "->") || Signo(j - 1, "::"))) {
    std::size_t k = j - 2;
    if (Signo(k, ")") || Signo(k, "]")) {
      k = Apertura(m_piezas, k);
      if (k >= m_piezas.size() || k == 0) return j;
      if (EsNombre(P(k - 1))) --k;
    }
    j = k;
  }
  return j;
}

void CLector::Formas(std::size_t i) {
  const SPieza& p = P(i);
  if (!EsNombre(p)) return;
  const std::string& n = p.texto;
  const bool miembro = i > 0 && (Signo(i - 1, ".") || Signo(i - 1, "->"));
  const bool calificado = i > 0 && Signo(i - 1, "::");

  // A block's bytes.
  if (n == "octetos" && miembro) {
    const std::size_t inicio = InicioCadena(i);
    const std::string forma = Texto(inicio, i + 1);
    if (Signo(i + 1, "[")) {
      const std::size_t fin = Cierre(m_piezas, i + 1);
      Terminos(i + 2, fin, forma + "[]");
      ContextoAditivo(inicio, fin + 1, forma + "[] +");
    } else {
      ContextoAditivo(inicio, i + 1, forma + " +");
    }
    return;
  }

  // A block's offset in its area.
  if (!miembro && m_propias.bloques.contains(n) && !m_declaraciones.contains(i) && !Signo(i + 1, "=") &&
      !Signo(i + 1, "{")) {
    std::size_t inicio = i;
    while (inicio >= 2 && Signo(inicio - 1, "::") && EsNombre(P(inicio - 2))) inicio -= 2;
    ContextoAditivo(inicio, i + 1, n + " +");
    // Handed to a call with the place beside it: `Importe(kRS, 6384)`.
    if (inicio > 0 && (Signo(inicio - 1, "(") || Signo(inicio - 1, ",")) && Signo(i + 1, ",")) {
      const std::size_t desde = i + 2;
      std::size_t hasta = desde;
      while (Hay(hasta) && !Signo(hasta, ",") && !Signo(hasta, ")")) {
        if (Signo(hasta, "(") || Signo(hasta, "[") || Signo(hasta, "{")) hasta = Cierre(m_piezas, hasta);
        ++hasta;
      }
      Terminos(desde, hasta, "(" + n + ", ...)");
    }
    return;
  }

  // offsetof(DatosRenta, Bloque) and BloqueEnArea<Bloque>::inicio moved by a number.
  if (n == "offsetof" && Signo(i + 1, "(") && (Nombre(i + 2, "DatosRenta") || Nombre(i + 2, "DatosPatrimonio"))) {
    const std::size_t fin = Cierre(m_piezas, i + 1);
    ContextoAditivo(i, fin + 1, Texto(i, fin + 1) + " +");
    return;
  }
  if (n == "BloqueEnArea" && Signo(i + 1, "<")) {
    const std::size_t fin = FinPlantilla(m_piezas, i + 1);
    if (Signo(fin, "::") && Nombre(fin + 1, "inicio")) {
      std::size_t inicio = i;
      while (inicio >= 2 && Signo(inicio - 1, "::") && EsNombre(P(inicio - 2))) inicio -= 2;
      ContextoAditivo(inicio, fin + 2, "BloqueEnArea<...>::inicio +");
    }
    return;
  }

  // A field declared in a room by its offset instead of in its block's header:
  // `ximardol::CampoDouble<RegApartadoJ> kExceso{96}`, `Filas<RegApartadoJ>{0, 48, 2}` (its first row).
  if ((n == "Campo" || n == "CampoDouble" || n == "CampoByte" || n == "CampoMiembro" || n == "CampoTexto" ||
       n == "Columna" || n == "Filas") &&
      Signo(i + 1, "<") && !m_declaraciones.contains(i)) {
    std::size_t j = FinPlantilla(m_piezas, i + 1);
    if (Hay(j) && EsNombre(P(j))) ++j;
    if (Signo(j, "{") || Signo(j, "(")) {
      const auto argumentos = Argumentos(m_piezas, j);
      if (!argumentos.empty()) Terminos(argumentos[0].first, argumentos[0].second, n + "<...>{...}");
    }
    return;
  }

  // A name that says it holds an offset (desp, despTitular, ...) given a number: `f.despTitular = 24`,
  // `.despEntrada = 16` in a table, `std::size_t desp = 40;`. A constant of that kind is counted as a constant; a
  // member's default (`std::size_t despTitular = 0;` in its struct) and a default argument are not read; a loop's
  // start is (`for (int desp = 1896; ...)`). (`desplazamiento` names a text's scroll too, and is left to the other
  // forms.)
  const bool nombreDeDesplazamiento =
      n == "desp" || (n.size() > 4 && n.rfind("desp", 0) == 0 && std::isupper(static_cast<unsigned char>(n[4])));
  const bool enFor = !m_abiertos.empty() && m_abiertos.back() > 0 && Nombre(m_abiertos.back() - 1, "for");
  if (nombreDeDesplazamiento && !m_propias.constantes.contains(n) && (!EnParametros() || enFor) &&
      !(m_ambitos.back().clase == EClaseAmbito::Clase && m_declaraciones.contains(i)) &&
      (Signo(i + 1, "=") || Signo(i + 1, "{"))) {
    const std::size_t desde = i + 2;
    std::size_t hasta = desde;
    if (Signo(i + 1, "{")) {
      hasta = Cierre(m_piezas, i + 1);
    } else {
      while (Hay(hasta) && !Signo(hasta, ";") && !Signo(hasta, ",") && !Signo(hasta, ")") && !Signo(hasta, "}")) {
        if (Signo(hasta, "(") || Signo(hasta, "[") || Signo(hasta, "{")) hasta = Cierre(m_piezas, hasta);
        ++hasta;
      }
    }
    Terminos(desde, hasta, n + " =");
    return;
  }

  // A named place moved by a number.
  if ((n == "Desp" || n == "EnArea" || n == "EnFila" || (n == "Desplazamiento" && miembro)) && Signo(i + 1, "(")) {
    const std::size_t fin = Cierre(m_piezas, i + 1);
    std::size_t inicio = miembro ? InicioCadena(i) : i;
    while (!miembro && inicio >= 2 && Signo(inicio - 1, "::") && EsNombre(P(inicio - 2))) inicio -= 2;
    ContextoAditivo(inicio, fin + 1, n + "(...) +");
    return;
  }

  // A byte pointer moved by the standard library: `std::next(fila, 8)`, `std::prev(fila, 8)`.
  if ((n == "next" || n == "prev") && calificado && Signo(i + 1, "(")) {
    const auto argumentos = Argumentos(m_piezas, i + 1);
    if (argumentos.size() == 2) {
      bool octetos = false;
      for (std::size_t k = argumentos[0].first; k < argumentos[0].second; ++k) {
        if (EsNombre(P(k), "octetos") || (EsNombre(P(k)) && EsOcteto(P(k).texto))) octetos = true;
      }
      if (octetos) Terminos(argumentos[1].first, argumentos[1].second, "std::" + n + "(...)");
    }
    return;
  }

  // A cast pointer moved by a number.
  if (n == "reinterpret_cast" && Signo(i + 1, "<")) {
    const std::size_t abre = FinPlantilla(m_piezas, i + 1);
    if (!Signo(abre, "(")) return;
    const std::size_t fin = Cierre(m_piezas, abre);
    bool area = false;
    for (std::size_t k = abre + 1; k < fin; ++k) {
      if (EsNombre(P(k), "octetos") || (EsNombre(P(k)) && EsOcteto(P(k).texto)) ||
          (EsNombre(P(k)) && m_propias.funcionesOctetos.contains(P(k).texto))) {
        area = true;
      }
    }
    if (Signo(abre + 1, "&")) area = true;
    if (!area) return;
    if (Signo(fin + 1, "[")) Terminos(fin + 2, Cierre(m_piezas, fin + 1), "reinterpret_cast<...>(...)[]");
    ContextoAditivo(i, fin + 1, "reinterpret_cast<...>(...) +");
    return;
  }

  // A call: an accessor's offset argument (`LeeEn<double>(b, 104)` too); a byte function's result.
  std::size_t parentesis = i + 1;
  if (Signo(parentesis, "<") && m_propias.accesores.contains(n)) parentesis = FinPlantilla(m_piezas, parentesis);
  if (Signo(parentesis, "(") && !m_declaraciones.contains(i)) {
    const std::size_t fin = Cierre(m_piezas, parentesis);
    auto acceso = m_propias.accesores.find(n);
    if (acceso != m_propias.accesores.end()) {
      const auto argumentos = Argumentos(m_piezas, parentesis);
      std::set<std::size_t> posiciones;
      for (const SAccesor& a : acceso->second) {
        if (argumentos.size() >= a.minimo && argumentos.size() <= a.maximo) posiciones.insert(a.posicion);
      }
      for (std::size_t k : posiciones) {
        auto [a, b] = argumentos[k];
        // A declaration's parameter (`std::size_t desp = 0`) is not an argument.
        if (b > a + 1 && EsNombre(P(a)) && EsNombre(P(a + 1))) continue;
        // Nor is one of a declaration with a type (`std::size_t desp`); a cast to the type is an argument.
        bool tipo = false;
        for (std::size_t j = a; j + 1 < b; ++j) {
          if ((Nombre(j, "size_t") || Nombre(j, "uint32_t")) && EsNombre(P(j + 1))) tipo = true;
        }
        if (tipo) continue;
        Terminos(a, b, n + "(...)");
      }
    }
    if (m_propias.funcionesOctetos.contains(n) && !calificado && parentesis == i + 1) {
      std::size_t inicio = miembro ? InicioCadena(i) : i;
      if (Signo(fin + 1, "[")) {
        Terminos(fin + 2, Cierre(m_piezas, fin + 1), n + "(...)[]");
      } else {
        ContextoAditivo(inicio, fin + 1, n + "(...) +");
      }
    }
    return;
  }

  // A byte pointer, span, array or vector.
  if (!m_declaraciones.contains(i) && EsOcteto(n) && !calificado) {
    const std::size_t inicio = miembro ? InicioCadena(i) : i;
    std::size_t fin = i + 1;
    if (Signo(fin, ".") && Nombre(fin + 1, "data") && Signo(fin + 2, "(") && Signo(fin + 3, ")")) fin += 4;
    if (Signo(fin, ".") && Nombre(fin + 1, "subspan") && Signo(fin + 2, "(")) {
      const auto argumentos = Argumentos(m_piezas, fin + 2);
      if (!argumentos.empty()) Terminos(argumentos[0].first, argumentos[0].second, n + ".subspan(...)");
      return;
    }
    if (Signo(fin, "[")) {
      const std::size_t cierre = Cierre(m_piezas, fin);
      Terminos(fin + 1, cierre, n + "[]");
      return;
    }
    ContextoAditivo(inicio, fin, n + " +");
  }
}

void CLector::Leer() {
  for (std::size_t i = 0; i < m_piezas.size(); ++i) {
    const SPieza& p = P(i);
    if (p.tipo == ETipoPieza::Signo) {
      if (p.texto == "{") {
        AbrirLlave(i);
      } else if (p.texto == "}") {
        CerrarLlave();
      } else if (p.texto == "(") {
        ++m_nivelParentesis;
        m_abiertos.push_back(i);
      } else if (p.texto == ")") {
        --m_nivelParentesis;
        if (!m_abiertos.empty()) m_abiertos.pop_back();
      } else if (p.texto == ";" && !EnParametros()) {
        m_pendientes.clear();
        m_numerosPendientes.clear();
      }
      continue;
    }
    if (p.tipo == ETipoPieza::Texto && i >= 2 && EsNombre(P(i - 1), "include") && EsSigno(P(i - 2), "#")) {
      if (p.texto.size() >= 2 && p.texto.front() == '"') {
        m_declaradas.inclusiones.push_back(p.texto.substr(1, p.texto.size() - 2));
      }
      continue;
    }
    if (!EsNombre(p)) continue;
    Declaracion(i);
    Accesor(i);
    Constante(i);
    Bloque(i);
    if (Contando()) Formas(i);
  }
}

}  // namespace

std::vector<SPieza> Trocear(std::string_view f) {
  std::vector<SPieza> piezas;
  int linea = 1;
  std::size_t i = 0;
  auto avanzar = [&](std::size_t hasta) {
    for (; i < hasta && i < f.size(); ++i) {
      if (f[i] == '\n') ++linea;
    }
  };
  while (i < f.size()) {
    const char c = f[i];
    if (c == '\n' || std::isspace(static_cast<unsigned char>(c)) != 0) {
      avanzar(i + 1);
      continue;
    }
    if (c == '\\' && i + 1 < f.size() && f[i + 1] == '\n') {
      avanzar(i + 2);
      continue;
    }
    if (f.substr(i, 2) == "//") {
      const std::size_t fin = f.find('\n', i);
      avanzar(fin == std::string_view::npos ? f.size() : fin);
      continue;
    }
    if (f.substr(i, 2) == "/*") {
      const std::size_t fin = f.find("*/", i + 2);
      avanzar(fin == std::string_view::npos ? f.size() : fin + 2);
      continue;
    }
    const int inicioLinea = linea;
    if (EsLetra(c)) {
      std::size_t fin = i;
      while (fin < f.size() && EsAlfanumerico(f[fin])) ++fin;
      const std::string_view nombre = f.substr(i, fin - i);
      const bool prefijo = nombre == "u8" || nombre == "u" || nombre == "U" || nombre == "L";
      const bool crudo = nombre == "R" || nombre == "u8R" || nombre == "uR" || nombre == "UR" || nombre == "LR";
      if (fin < f.size() && f[fin] == '"' && crudo) {
        // R"delimiter( ... )delimiter"
        const std::size_t abre = f.find('(', fin);
        const std::string cierre = ")" + std::string(f.substr(fin + 1, abre - fin - 1)) + "\"";
        const std::size_t termina = f.find(cierre, abre);
        const std::size_t hasta = termina == std::string_view::npos ? f.size() : termina + cierre.size();
        piezas.push_back({ETipoPieza::Texto, std::string(f.substr(i, hasta - i)), inicioLinea});
        avanzar(hasta);
        continue;
      }
      if (fin < f.size() && (f[fin] == '"' || f[fin] == '\'') && prefijo) {
        avanzar(fin);  // the prefix goes with the literal that follows
        continue;
      }
      piezas.push_back({ETipoPieza::Identificador, std::string(nombre), inicioLinea});
      avanzar(fin);
      continue;
    }
    if (EsDigito(c) || (c == '.' && i + 1 < f.size() && EsDigito(f[i + 1]))) {
      std::size_t fin = i;
      while (fin < f.size()) {
        const char d = f[fin];
        if (EsAlfanumerico(d) || d == '.' || d == '\'') {
          ++fin;
        } else if ((d == '+' || d == '-') && fin > i &&
                   (f[fin - 1] == 'e' || f[fin - 1] == 'E' || f[fin - 1] == 'p' || f[fin - 1] == 'P') &&
                   !(f.substr(i, 2) == "0x" || f.substr(i, 2) == "0X")) {
          ++fin;
        } else if ((d == '+' || d == '-') && fin > i && (f[fin - 1] == 'p' || f[fin - 1] == 'P')) {
          ++fin;
        } else {
          break;
        }
      }
      std::string numero(f.substr(i, fin - i));
      std::erase(numero, '\'');
      piezas.push_back({ETipoPieza::Numero, numero, inicioLinea});
      avanzar(fin);
      continue;
    }
    if (c == '"' || c == '\'') {
      std::size_t fin = i + 1;
      while (fin < f.size() && f[fin] != c && f[fin] != '\n') {
        if (f[fin] == '\\') ++fin;
        ++fin;
      }
      if (fin < f.size() && f[fin] == c) ++fin;
      piezas.push_back({ETipoPieza::Texto, std::string(f.substr(i, fin - i)), inicioLinea});
      avanzar(fin);
      continue;
    }
    std::string_view signo = f.substr(i, 1);
    for (std::string_view largo : kSignosLargos) {
      if (f.substr(i, largo.size()) == largo) {
        signo = largo;
        break;
      }
    }
    piezas.push_back({ETipoPieza::Signo, std::string(signo), inicioLinea});
    avanzar(i + signo.size());
  }
  return piezas;
}

void SDeclaraciones::Anadir(const SDeclaraciones& otras) {
  bloques.insert(otras.bloques.begin(), otras.bloques.end());
  octetos.insert(otras.octetos.begin(), otras.octetos.end());
  funcionesOctetos.insert(otras.funcionesOctetos.begin(), otras.funcionesOctetos.end());
  for (const auto& [nombre, accesos] : otras.accesores) accesores[nombre].insert(accesos.begin(), accesos.end());
  constantes.insert(otras.constantes.begin(), otras.constantes.end());
}

SDeclaraciones Declaraciones(const std::vector<SPieza>& piezas) {
  CLector lector(piezas, nullptr);
  lector.Leer();
  return lector.m_declaradas;
}

SRecuento Contar(const std::vector<SPieza>& piezas, const SDeclaraciones& visibles) {
  CLector lector(piezas, &visibles);
  lector.Leer();
  return lector.m_recuento;
}

std::map<std::string, std::set<std::string>> NombresDeCabecera(const std::vector<SPieza>& piezas) {
  std::map<std::string, std::set<std::string>> nombres;
  std::string espacio;
  for (std::size_t i = 0; i + 1 < piezas.size(); ++i) {
    if (EsNombre(piezas[i], "namespace") && EsNombre(piezas[i + 1], "ximardol")) {
      // namespace ximardol::Bloque {
      std::size_t j = i + 2;
      while (j + 1 < piezas.size() && EsSigno(piezas[j], "::") && EsNombre(piezas[j + 1])) {
        espacio = piezas[j + 1].texto;
        j += 2;
      }
      continue;
    }
    if (!EsNombre(piezas[i], "inline") || !EsNombre(piezas[i + 1], "constexpr") || espacio.empty()) continue;
    // The declared name is the last identifier before `=` or `{`, outside template arguments.
    std::size_t j = i + 2;
    std::string nombre;
    while (j < piezas.size() && !EsSigno(piezas[j], "=") && !EsSigno(piezas[j], "{") && !EsSigno(piezas[j], ";")) {
      if (EsSigno(piezas[j], "<")) {
        j = FinPlantilla(piezas, j);
        continue;
      }
      if (EsNombre(piezas[j])) nombre = piezas[j].texto;
      ++j;
    }
    if (!nombre.empty()) nombres[espacio].insert(nombre);
  }
  return nombres;
}

std::size_t UsosPorNombre(const std::vector<SPieza>& piezas,
                          const std::map<std::string, std::set<std::string>>& nombres) {
  // The names a source gives the header namespaces: their own, an alias, or none after `using namespace`.
  std::map<std::string, std::string> alias;
  for (const auto& [espacio, _] : nombres) alias[espacio] = espacio;
  std::set<std::string> abiertos;
  for (std::size_t i = 0; i + 3 < piezas.size(); ++i) {
    if (EsNombre(piezas[i], "namespace") && EsNombre(piezas[i + 1]) && EsSigno(piezas[i + 2], "=")) {
      std::size_t j = i + 3;
      std::string ultimo;
      while (j < piezas.size() && !EsSigno(piezas[j], ";")) {
        if (EsNombre(piezas[j])) ultimo = piezas[j].texto;
        ++j;
      }
      if (nombres.contains(ultimo)) alias[piezas[i + 1].texto] = ultimo;
    }
    if (EsNombre(piezas[i], "using") && EsNombre(piezas[i + 1], "namespace")) {
      std::size_t j = i + 2;
      std::string ultimo;
      while (j < piezas.size() && !EsSigno(piezas[j], ";")) {
        if (EsNombre(piezas[j])) ultimo = piezas[j].texto;
        ++j;
      }
      if (nombres.contains(ultimo)) abiertos.insert(ultimo);
    }
  }
  std::size_t usos = 0;
  for (std::size_t i = 0; i < piezas.size(); ++i) {
    if (!EsNombre(piezas[i])) continue;
    const std::string& n = piezas[i].texto;
    if (i >= 2 && EsSigno(piezas[i - 1], "::") && EsNombre(piezas[i - 2])) {
      auto a = alias.find(piezas[i - 2].texto);
      if (a != alias.end() && nombres.at(a->second).contains(n)) ++usos;
      continue;
    }
    if (i >= 1 && (EsSigno(piezas[i - 1], ".") || EsSigno(piezas[i - 1], "->"))) continue;
    for (const std::string& espacio : abiertos) {
      if (nombres.at(espacio).contains(n)) {
        ++usos;
        break;
      }
    }
  }
  return usos;
}

}  // namespace desplazamientos
