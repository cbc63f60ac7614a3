// What a box the calculation fills says is what it holds. For every amount box of the pages of both income-tax forms,
// the place of the data area the box shows is found (the page made from its own class over a data area whose every
// byte says where it is), the calculation is asked whether it writes there (it is run over data areas of two
// fillings and every byte it changed is kept), and the library's own name of that place is read from its headers
// (calc/include/ximardol/bloques). A name that speaks of a gain or a loss (or of a positive or negative amount) gives
// the field its sign; a name that says neither gets the sign of the total of section F the library adds it into (the
// section's totals alone are run over it). The box's label and status-bar text, in the four languages, may not speak only of
// the opposite sign.
//
// docs/ETIQUETAS_CALCULO.md keeps the table of what was compared on the pages read by hand (pages 8 to 16 of D-100,
// pages 4 and 5 of D-101); every box compared there has its row, with the label and the field it has now.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "DeclaracionEjemplo.h"
#include "FicherosPrueba.h"
#include "FuentePagina.h"
#include "PaginasPrueba.h"
#include "TraduccionesPagina.h"
#include "d100/PaginasD100.h"
#include "framework/Campo.h"
#include "framework/ControlesPagina.h"
#include "framework/DocumentoServicios.h"
#include "framework/MensajeGuion.h"
#include "income/Pago.h"
#include "income/RentaDoc.h"
#include "income/RentaImpre.h"
#include "platform/Texto.h"
#include "recalculo/Recalculo.h"
#include "ximardol.h"

namespace prueba_etiquetas_calculo {

namespace {

namespace fs = std::filesystem;

using ::pruebas::LeerFichero;

// ---- the library's names of the places of the income-tax data area ----

struct SNombreCampo {
  std::string nombre;      // "ApartadoF3::GananciasParteGeneral", "ApartadoF3::BienPerdida[2]"
  std::string comentario;  // the header's note on the line, if any
};

// Every name the library's block headers give a place of DatosRenta, by its offset in the area: the fields, each
// row of a column, and the three arrays of each deduction group of section M4.
std::map<std::size_t, SNombreCampo> NombresBiblioteca() {
  std::map<std::string, std::size_t> bloques;  // "RegApartadoF3" -> its offset
  {
    const std::regex linea(R"(XIMARDOL_COMPRUEBA_BLOQUE\(DatosRenta, (Reg\w+), \w+, (\d+), \d+\))");
    const std::string cabecera = LeerFichero(fs::path(KORVELIX_FUENTES_CALCULO) / "include" / "ximardol.h");
    for (std::sregex_iterator i(cabecera.begin(), cabecera.end(), linea), fin; i != fin; ++i) {
      bloques[(*i)[1]] = std::stoul((*i)[2]);
    }
  }
  EXPECT_EQ(bloques.count("RegApartadoF3"), 1u) << "the blocks of the area were not read";
  std::map<std::size_t, SNombreCampo> nombres;
  const auto poner = [&](std::size_t desp, std::string nombre, std::string comentario) {
    nombres.emplace(desp, SNombreCampo{std::move(nombre), std::move(comentario)});
  };
  const std::regex campo(R"(inline constexpr (?:CampoMiembro|CampoDouble|CampoByte)<(Reg\w+)> (\w+)\{(\d+)\};)");
  const std::regex texto(R"(inline constexpr CampoTexto<(Reg\w+), \d+> (\w+)\{(\d+)\};)");
  const std::regex filas(R"(inline constexpr Filas<(Reg\w+)> (\w+)\{(\d+), (\d+), (\d+)\};)");
  const std::regex columnaFilas(R"(inline constexpr auto (\w+) = (\w+)\.Columna<.*>\((\d+)\);)");
  const std::regex columna(R"(inline constexpr Columna<(Reg\w+), .*> (\w+)\{(\d+), (\d+), (\d+)\};)");
  const std::regex grupoM4(R"(^\s*\{(\d+), \d+, \d+, \{.*\}, (\d+), (\d+|SinExceso), (\d)[,}])");
  const std::regex espacio(R"(namespace ximardol::(\w+) \{)");
  const fs::path carpetaBloques = fs::path(KORVELIX_FUENTES_CALCULO) / "include" / "ximardol" / "bloques";
  for (const auto& f : fs::directory_iterator(carpetaBloques)) {
    if (f.path().extension() != ".h" || f.path().filename().string().rfind("Reg", 0) != 0) continue;
    const std::string bloque = f.path().stem().string();
    if (bloques.count(bloque) == 0) continue;  // a block of the wealth tax
    const std::size_t base = bloques[bloque];
    std::string espacioNombres;
    struct SFilas {
      std::size_t inicio, paso, cuantas;
    };
    std::map<std::string, SFilas> tablas;
    int grupo = 0;
    std::istringstream lineas(LeerFichero(f.path()));
    for (std::string l; std::getline(lineas, l);) {
      std::smatch m;
      const auto nota = l.find("//");
      const auto inicioNota = nota == std::string::npos ? nota : l.find_first_not_of("/ ", nota);
      const std::string comentario = inicioNota == std::string::npos ? "" : l.substr(inicioNota);
      if (std::regex_search(l, m, espacio)) {
        espacioNombres = m[1];
      } else if (std::regex_search(l, m, campo) || std::regex_search(l, m, texto)) {
        poner(base + std::stoul(m[3]), espacioNombres + "::" + m[2].str(), comentario);
      } else if (std::regex_search(l, m, filas)) {
        tablas[m[2]] = {std::stoul(m[3]), std::stoul(m[4]), std::stoul(m[5])};
      } else if (std::regex_search(l, m, columnaFilas)) {
        const auto t = tablas.find(m[2]);
        EXPECT_NE(t, tablas.end()) << bloque << ": the rows of " << m[1] << " are not named before it";
        if (t == tablas.end()) continue;
        for (std::size_t r = 0; r < t->second.cuantas; ++r) {
          poner(base + t->second.inicio + r * t->second.paso + std::stoul(m[3]),
                espacioNombres + "::" + m[1].str() + "[" + std::to_string(r) + "]", comentario);
        }
      } else if (std::regex_search(l, m, columna)) {
        for (std::size_t r = 0; r < std::stoul(m[5]); ++r) {
          poner(base + std::stoul(m[3]) + r * std::stoul(m[4]),
                espacioNombres + "::" + m[2].str() + "[" + std::to_string(r) + "]", comentario);
        }
      } else if (bloque == "RegApartadoM4" && std::regex_search(l, m, grupoM4)) {
        const std::string g = espacioNombres + "::Grupos[" + std::to_string(grupo++) + "]";
        poner(base + std::stoul(m[1]), g + ".pedido", "asked, group of block " + m[4].str());
        poner(base + std::stoul(m[2]), g + ".admitido", "admitted, group of block " + m[4].str());
        if (m[3] != "SinExceso") poner(base + std::stoul(m[3]), g + ".exceso", "excess, group of block " + m[4].str());
      }
    }
  }
  return nombres;
}

// ---- signs ----

enum class ESigno { Ninguno, Ganancia, Perdida };

const char* Nombre(ESigno s) {
  switch (s) {
    case ESigno::Ganancia: return "gain";
    case ESigno::Perdida: return "loss";
    default: return "none";
  }
}

// The sign a library name gives its field: a word of it that speaks of gains (or of a positive amount) or of losses
// (or of a negative amount).
ESigno SignoDeNombre(std::string_view nombre) {
  const auto dos = nombre.find("::");
  const std::string_view propio = dos == std::string_view::npos ? nombre : nombre.substr(dos + 2);
  const bool ganancia = propio.find("Ganancia") != std::string_view::npos ||
                        propio.find("Positiv") != std::string_view::npos;
  const bool perdida = propio.find("Perdida") != std::string_view::npos ||
                       propio.find("Negativ") != std::string_view::npos;
  if (ganancia == perdida) return ESigno::Ninguno;
  return ganancia ? ESigno::Ganancia : ESigno::Perdida;
}

// The signs a text speaks of, in any of the four languages (Windows-1252, compared in lower case).
std::set<ESigno> SignosDeTexto(std::string_view texto1252) {
  std::string t = plataforma::Cp1252AUtf8(texto1252);
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::set<ESigno> signos;
  // Castilian and Galician "ganancia", Catalan and Valencian "guany"; "positiu", "positivo".
  for (const char* w : {"ganancia", "guany", "positiv", "positiu"}) {
    if (t.find(w) != std::string::npos) signos.insert(ESigno::Ganancia);
  }
  // "pérdida" (and written without its accent), Galician "perda", Catalan and Valencian "pèrdua", "pèrdues".
  for (const char* w : {"pérdida", "perdida", "perda", "pèrdu", "negativ", "negatiu"}) {
    if (t.find(w) != std::string::npos) signos.insert(ESigno::Perdida);
  }
  return signos;
}

// ---- the pages compared ----

// Every page of both income-tax forms whose boxes show places of the data area. The pages whose boxes the
// calculation fills most (pages 8 to 16 of D-100, pages 4 and 5 of D-101) were read by hand as well: their boxes have
// their rows in the table of docs/ETIQUETAS_CALCULO.md.
struct SPaginaComparada {
  int tipoDec;  // 1 D-101, 2 D-100
  int id;
  int numero;   // the page's number in its form
  bool enTabla;
};
constexpr SPaginaComparada kPaginas[] = {
    {2, 201, 1, false},  {2, 202, 2, false},  {2, 203, 3, false},  {2, 204, 4, false},  {2, 205, 5, false},
    {2, 206, 6, false},  {2, 207, 7, false},  {2, 208, 8, true},   {2, 209, 9, true},   {2, 210, 10, true},
    {2, 211, 11, true},  {2, 212, 12, true},  {2, 213, 13, true},  {2, 214, 14, true},  {2, 215, 15, true},
    {2, 216, 16, true},  {2, 217, 17, false}, {1, 101, 1, false},  {1, 102, 2, false},  {1, 103, 3, false},
    {1, 104, 4, true},   {1, 105, 5, true},   {1, 106, 6, false},  {1, 107, 7, false},
};

// What a box of a compared page shows and says.
struct SCasillaComparada {
  std::string pagina;  // "D-100 9"
  bool enTabla = false;
  int numero = 0;
  std::string impreso;  // the number printed beside it
  std::size_t desp = 0;  // the place of the data area it shows
  std::string campo;     // the library's name of that place
  std::string comentario;
  ESigno signo = ESigno::Ninguno;
  std::string origenSigno;  // where the sign comes from: the name, or the total of section F it is added into
  std::array<std::string, 4> etiquetas;     // in the four languages (Windows-1252)
  std::array<std::string, 4> descripciones;
};

class EtiquetasCalculo : public ordinaria::pruebas::CPaginasPrueba {
 protected:
  void SetUp() override {
    CPaginasPrueba::SetUp();
    ordinaria::ClasesPaginasD100();
    renta::ClasesPaginasFinales();
    presentes = {1, 1, 1, 1, 1};
  }

  // The page sources laid out, each language's texts given from its catalog.
  static const std::vector<paginas::CPagina>& Fuentes() {
    static const std::vector<paginas::CPagina> fuentes = [] {
      std::vector<paginas::CPagina> lista;
      std::string error;
      for (const auto& f : fs::directory_iterator(KORVELIX_FUENTES_PAGINAS)) {
        if (f.path().extension() != ".txt" || f.path().filename() == "CMakeLists.txt") continue;
        paginas::CPagina p;
        EXPECT_TRUE(paginas::LeePagina(LeerFichero(f.path()), f.path().filename().string(), p, error)) << error;
        lista.push_back(std::move(p));
      }
      EXPECT_TRUE(paginas::PreparaPaginas(lista, error)) << error;
      for (int idioma = 1; idioma < paginas::kNumIdiomas; ++idioma) {
        const char letra = paginas::kIdiomas[static_cast<std::size_t>(idioma)];
        const fs::path ruta = fs::path(KORVELIX_TRADUCCIONES_PAGINAS) / paginas::FicheroCatalogo(letra);
        paginas::CCatalogo catalogo;
        EXPECT_TRUE(paginas::LeeCatalogo(LeerFichero(ruta), ruta.filename().string(), catalogo, error)) << error;
        EXPECT_TRUE(paginas::AplicaCatalogo(lista, idioma, catalogo, error)) << error;
      }
      return lista;
    }();
    return fuentes;
  }
  static const paginas::CPagina* Fuente(int id) {
    for (const paginas::CPagina& p : Fuentes()) {
      if (p.id == id) return &p;
    }
    return nullptr;
  }

  // The box array of page `id` bound to the declaration `doc`, made as printing makes it and refreshed for the family
  // unit.
  std::shared_ptr<marco::CControlesPagina> Pagina(renta::CRentaDoc& doc, int id) {
    auto campos = renta::CrearControlesPaginaRenta(doc, id);
    if (!campos || campos->Cargar(id, 1.0, &local) == 0) return nullptr;
    campos->Refrescar();
    return campos;
  }

  // The place of the data area each amount box of page `id` shows (none for a box bound elsewhere): the page is made
  // over three fillings of the area, each byte saying where it is (its offset modulo 251, its offset divided by 251,
  // and a check), and the first byte a box shows tells the place, whether it is the area itself or a copy of a row.
  std::map<int, std::size_t> Lugares(int tipoDec, int id) {
    constexpr std::size_t n = sizeof(DatosRenta);
    const auto llenar = [](unsigned char* area, int relleno) {
      for (std::size_t a = 0; a < n; ++a) {
        const std::size_t v = relleno == 0 ? a % 251 : relleno == 1 ? (a / 251) % 251 : (a + 100) % 251;
        area[a] = static_cast<unsigned char>(1 + v);
      }
    };
    std::map<int, std::array<int, 3>> vistos;
    for (int relleno = 0; relleno < 3; ++relleno) {
      auto doc = std::make_unique<renta::CRentaDoc>();
      doc->PonerTipoDec(tipoDec);
      llenar(reinterpret_cast<unsigned char*>(&doc->Datos()), relleno);
      auto campos = Pagina(*doc, id);
      if (!campos) {
        ADD_FAILURE() << "page " << id << " cannot be made";
        return {};
      }
      for (int i = 0; i < campos->NumeroCampos(); ++i) {
        const marco::CCampo* c = campos->Campo(i);
        if (c == nullptr || c->Dato == nullptr || c->StrValidac.empty()) continue;
        if (std::string_view("FMR").find(c->StrValidac[0]) == std::string_view::npos) continue;
        auto& v = vistos.try_emplace(i + 1, std::array<int, 3>{-1, -1, -1}).first->second;
        v[static_cast<std::size_t>(relleno)] = *static_cast<const unsigned char*>(c->Dato);
      }
    }
    std::map<int, std::size_t> lugares;
    for (const auto& [numero, b] : vistos) {
      if (b[0] < 1 || b[1] < 1) continue;
      const std::size_t a = static_cast<std::size_t>(b[0] - 1) + 251 * static_cast<std::size_t>(b[1] - 1);
      if (a < n && b[2] == static_cast<int>(1 + (a + 100) % 251)) lugares[numero] = a;
    }
    return lugares;
  }

  // Whether the whole recalculation writes the value at `desp` (its first 8 bytes): over either of two fillings of
  // the area it changes them, or over the sample declaration, recalculated once, a value put there does not stay (a
  // section that stops on nonsense data still writes its fields for a sound declaration).
  class CEscrituras {
   public:
    CEscrituras() : m_escritos(sizeof(DatosRenta), false), m_ejemplo(std::make_unique<DatosRenta>()) {
      for (const unsigned char relleno : {0x5A, 0xA5}) {
        auto d = std::make_unique<DatosRenta>();
        auto* area = reinterpret_cast<unsigned char*>(d.get());
        std::memset(area, relleno, sizeof(DatosRenta));
        Recalcular(*d);
        for (std::size_t a = 0; a < sizeof(DatosRenta); ++a) {
          if (area[a] != relleno) m_escritos[a] = true;
        }
      }
      std::memset(m_ejemplo.get(), 0, sizeof(DatosRenta));
      recalculo::ejemplo::RellenaDeclaracion(*m_ejemplo);
      Recalcular(*m_ejemplo);
    }
    bool Escribe(std::size_t desp) const {
      if (desp + sizeof(double) > sizeof(DatosRenta)) return false;
      for (std::size_t k = 0; k < sizeof(double); ++k) {
        if (m_escritos[desp + k]) return true;
      }
      auto d = std::make_unique<DatosRenta>(*m_ejemplo);
      auto* area = reinterpret_cast<unsigned char*>(d.get());
      const double testigo = 123456789.25;
      std::memcpy(area + desp, &testigo, sizeof testigo);
      Recalcular(*d);
      return std::memcmp(area + desp, &testigo, sizeof testigo) != 0;
    }

   private:
    static void Recalcular(DatosRenta& d) {
      std::array<double, 5> importes{};
      recalculo::RecalcularRenta(d, importes);
    }
    std::vector<bool> m_escritos;
    std::unique_ptr<DatosRenta> m_ejemplo;
  };

  // The sign of the total of section F that the library adds a field into (its totals alone run over an area with
  // only that amount); none when it adds it into none, or into more than one.
  static std::optional<std::string> TotalF4(std::size_t desp) {
    constexpr std::size_t kF4 = offsetof(DatosRenta, ApartadoF4);
    static constexpr std::pair<std::size_t, const char*> kTotales[] = {{0, "ApartadoF4::GananciasGrupo1"},
                                                                       {40, "ApartadoF4::PerdidasGrupo1"},
                                                                       {120, "ApartadoF4::GananciasGrupo2"},
                                                                       {160, "ApartadoF4::PerdidasGrupo2"}};
    if (desp >= kF4 && desp < kF4 + sizeof(RegApartadoF4)) return std::nullopt;
    auto d = std::make_unique<DatosRenta>();
    std::memset(d.get(), 0, sizeof(DatosRenta));
    auto* area = reinterpret_cast<unsigned char*>(d.get());
    const double importe = 1000.0;
    std::memcpy(area + desp, &importe, sizeof importe);
    recalculo::FuncionesRentaBiblioteca().F4(&d->ApartadoF4, &d->ApartadoF1, &d->ApartadoF2, &d->ApartadoL,
                                              &d->BaseImponible, &d->RendCapMobiliario, &d->ApartadoF3, -1);
    std::optional<std::string> total;
    int cuantos = 0;
    for (const auto& [t, nombre] : kTotales) {
      double v = 0;
      std::memcpy(&v, area + kF4 + t, sizeof v);
      if (v == importe) {
        total = nombre;
        ++cuantos;
      }
    }
    return cuantos == 1 ? total : std::nullopt;
  }

  // Every amount box of the compared pages that shows a place the calculation writes.
  std::vector<SCasillaComparada> Comparadas() {
    const auto nombres = NombresBiblioteca();
    const CEscrituras escrituras;
    std::vector<SCasillaComparada> comparadas;
    for (const SPaginaComparada& p : kPaginas) {
      const paginas::CPagina* fuente = Fuente(p.id);
      if (fuente == nullptr) {
        ADD_FAILURE() << "no page source of page " << p.id;
        continue;
      }
      for (const auto& [numero, desp] : Lugares(p.tipoDec, p.id)) {
        if (!escrituras.Escribe(desp)) continue;
        SCasillaComparada c;
        c.pagina = std::string(p.tipoDec == 1 ? "D-101 " : "D-100 ") + std::to_string(p.numero);
        c.enTabla = p.enTabla;
        c.numero = numero;
        c.desp = desp;
        if (const auto n = nombres.find(desp); n != nombres.end()) {
          c.campo = n->second.nombre;
          c.comentario = n->second.comentario;
          c.signo = SignoDeNombre(c.campo);
          if (c.signo != ESigno::Ninguno) c.origenSigno = "its name";
        }
        if (c.signo == ESigno::Ninguno) {
          if (const auto total = TotalF4(desp)) {
            c.signo = SignoDeNombre(*total);
            c.origenSigno = "added into " + *total;
          }
        }
        const paginas::CCasilla* casilla = nullptr;
        for (const paginas::CCasilla& k : fuente->casillas) {
          if (k.numero == numero) casilla = &k;
        }
        if (casilla == nullptr) {
          ADD_FAILURE() << c.pagina << ": box " << numero << " has no source";
          continue;
        }
        c.impreso = casilla->numeroImpreso;
        for (int idioma = 0; idioma < paginas::kNumIdiomas; ++idioma) {
          c.etiquetas[static_cast<std::size_t>(idioma)] = paginas::TextoEn(casilla->etiqueta, idioma);
          c.descripciones[static_cast<std::size_t>(idioma)] = paginas::TextoEn(casilla->descripcion, idioma);
        }
        comparadas.push_back(std::move(c));
      }
    }
    return comparadas;
  }

  marco::CGuionMensajes guion;
};

// The row of the docs table of a box: page, box (and its printed number), label, bound field.
std::string Fila(const SCasillaComparada& c) {
  std::ostringstream r;
  r << "| " << c.pagina << " | " << c.numero;
  if (!c.impreso.empty()) r << " (" << c.impreso << ")";
  r << " | " << plataforma::Cp1252AUtf8(c.etiquetas[0]) << " | ";
  if (c.campo.empty()) {
    r << "(unnamed, " << c.desp << ")";
  } else {
    r << "`" << c.campo << "`";
  }
  r << " |";
  return r.str();
}

TEST_F(EtiquetasCalculo, CadaCasillaQueLlenaElCalculoNoDiceElSignoContrarioDeSuCampo) {
  const auto comparadas = Comparadas();
  // The pages have many such boxes; the search found them.
  ASSERT_GT(comparadas.size(), 200u);
  int conSigno = 0;
  for (const SCasillaComparada& c : comparadas) {
    if (c.signo == ESigno::Ninguno) continue;
    ++conSigno;
    for (int idioma = 0; idioma < paginas::kNumIdiomas; ++idioma) {
      const auto i = static_cast<std::size_t>(idioma);
      for (const std::string* texto : {&c.etiquetas[i], &c.descripciones[i]}) {
        const auto signos = SignosDeTexto(*texto);
        EXPECT_TRUE(signos.empty() || signos.count(c.signo) == 1)
            << c.pagina << " box " << c.numero << " (" << c.impreso << ") reads \"" << plataforma::Cp1252AUtf8(*texto)
            << "\" (" << paginas::kIdiomas[i] << ") but shows " << c.campo << ", a " << Nombre(c.signo) << " by "
            << c.origenSigno;
      }
    }
  }
  // Section F's totals on pages 8 to 10 and the bases and negative balances after them have their signs.
  EXPECT_GT(conSigno, 40);
  EXPECT_TRUE(guion.Codigos().empty());
}

// The table of docs/ETIQUETAS_CALCULO.md has a row for every box compared, with the label it has now and the field
// it shows, and no other. KORVELIX_ETIQUETAS_CALCULO=<file> writes the rows found there (the first four columns) to
// bring the table up to date.
TEST_F(EtiquetasCalculo, LaTablaDeLaDocumentacionEsLaDeLasPaginas) {
  const auto comparadas = Comparadas();
  std::vector<std::string> filas;
  std::ofstream escrita;
  if (const char* ruta = std::getenv("KORVELIX_ETIQUETAS_CALCULO"); ruta != nullptr && *ruta != '\0') escrita.open(ruta);
  for (const SCasillaComparada& c : comparadas) {
    if (!c.enTabla) continue;
    filas.push_back(Fila(c));
    if (escrita.is_open()) {
      escrita << filas.back() << " " << c.comentario
              << (c.origenSigno.empty() ? "" : " [" + std::string(Nombre(c.signo)) + ", by " + c.origenSigno + "]")
              << " |\n";
    }
  }
  std::multiset<std::string> enDocumento;
  std::istringstream lineas(LeerFichero(fs::path(KORVELIX_FUENTES_DOCS) / "ETIQUETAS_CALCULO.md"));
  for (std::string l; std::getline(lineas, l);) {
    if (l.rfind("| D-10", 0) != 0) continue;
    // The first four columns.
    std::size_t fin = 0;
    for (int k = 0; k < 4 && fin != std::string::npos; ++k) fin = l.find(" |", fin + 1);
    if (fin != std::string::npos) enDocumento.insert(l.substr(0, fin + 2));
  }
  for (const std::string& f : filas) {
    const auto i = enDocumento.find(f);
    EXPECT_NE(i, enDocumento.end()) << "docs/ETIQUETAS_CALCULO.md lacks the row " << f;
    if (i != enDocumento.end()) enDocumento.erase(i);
  }
  for (const std::string& f : enDocumento) ADD_FAILURE() << "docs/ETIQUETAS_CALCULO.md has a row of no box: " << f;
}

}  // namespace

}  // namespace prueba_etiquetas_calculo
