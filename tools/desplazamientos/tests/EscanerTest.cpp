// The reading behind ximardol.DesplazamientosLiterales: each form by which a number reaches a byte of an area, and
// the look-alikes that are not places (a row's width, a row of a named column, a person counted from 1).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Escaner.h"

namespace desplazamientos::prueba_escaner {

namespace fs = std::filesystem;

namespace {

// What a header of the rooms declares for the case below (a page's helpers, as the rooms write them).
constexpr const char* kCabecera = R"(
#include "ximardol/Acceso.h"
namespace renta {
inline constexpr std::size_t kRS = offsetof(DatosRenta, Resultados);
inline constexpr std::size_t kTotal = 6384;
inline constexpr std::size_t kDespNif = Desp(ximardol::Identificacion::Nif);
double Doble(const unsigned char* bloque, std::size_t desp);
std::uint8_t Octeto(std::size_t desp);
const unsigned char* FilaMostrada(int grupo, int fila);
class CVista {
  std::array<unsigned char, 40> m_copia{};
  unsigned char* m_fila = nullptr;
};
}  // namespace renta
)";

// The numbers a source (inside a function, after kCabecera's declarations) writes for places.
std::vector<std::string> Numeros(const std::string& cuerpo) {
  SDeclaraciones visibles = Declaraciones(Trocear(kCabecera));
  visibles.Anadir(Declaraciones(
      Trocear("template <ValorDeCampo T, typename Bloque> T LeeEn(const Bloque* bloque, std::size_t desplazamiento);\n"
              "template <typename Bloque, typename T> struct Campo {\n"
              "  consteval Campo(std::size_t desplazamientoCampo) : desplazamiento(desplazamientoCampo) {}\n"
              "  std::size_t desplazamiento;\n"
              "};")));
  const std::string fuente =
      "void F(DatosRenta& datos, const unsigned char* fila, std::span<const std::uint8_t> b,\n"
      "       int sujeto, std::size_t i) {\n" +
      cuerpo + "\n}\n";
  const SRecuento r = Contar(Trocear(fuente), visibles);
  std::vector<std::string> numeros;
  for (const SLugarNumerico& l : r.literales) numeros.push_back(l.texto);
  return numeros;
}

std::set<std::string> Nombres(const std::string& cuerpo) {
  SDeclaraciones visibles = Declaraciones(Trocear(kCabecera));
  const SRecuento r =
      Contar(Trocear("void F(DatosRenta& datos, const unsigned char* fila) {\n" + cuerpo + "\n}\n"), visibles);
  return r.nombresUsados;
}

using V = std::vector<std::string>;

struct SCaso {
  const char* fuente;
  V numeros;
};

TEST(Escaner, CadaFormaPorLaQueUnNumeroLlegaAlArea) {
  const SCaso casos[] = {
      // A block's bytes indexed or moved.
      {"x = datos.Identificacion.octetos[104];", {"104"}},
      {"x = datos.Identificacion.octetos[kDespNif + 2];", {"2"}},
      {"p = datos.Resultados.octetos + 6384;", {"6384"}},
      {"p = 16 + datos.Resultados.octetos;", {"16"}},
      {"std::memcpy(&v, m_pDatos->ApartadoJ.octetos + 96, 8);", {"96"}},
      // A block's offset moved, or handed to a call with the place beside it.
      {"d = kRS + 1080;", {"1080"}},
      {"d = renta::kRS + 8;", {"8"}},
      {"b = Importe(kRS, 6384);", {"6384"}},
      {"d = offsetof(DatosRenta, Resultados) + 40;", {"40"}},
      {"d = ximardol::BloqueEnArea<RegApartadoJ>::inicio + 96;", {"96"}},
      // A named place moved.
      {"d = Desp(ximardol::ApartadoJ::Aportacion1) + 8;", {"8"}},
      {"d = EnArea(ximardol::ApartadoJ::Aportacion1) - 16;", {"16"}},
      {"d = EnFila(E2::Deducciones, E2::Renta) + 1;", {"1"}},
      {"d = E2::Deducciones.Desplazamiento(i) + 24;", {"24"}},
      // The offset argument of an accessor: the library's, the rooms'.
      {"v = Doble(fila, 104);", {"104"}},
      {"v = Doble(datos.ApartadoJ.octetos, 8 + kDespNif);", {"8"}},
      {"v = Octeto(0);", {"0"}},
      {"v = ximardol::LeeEn<double>(&datos.ApartadoJ, 104);", {"104"}},
      {"v = Doble(fila, c ? 8 : 16);", {"8", "16"}},
      // A byte pointer, span or array: indexed, moved, cut.
      {"c = fila[0];", {"0"}},
      {"c = fila[3] + fila[1];", {"3", "1"}},
      {"std::memcpy(&v, fila + 8, 8);", {"8"}},
      {"p = fila + (falta ? 8 : 16);", {"8", "16"}},
      {"p = fila + static_cast<std::size_t>(i + 24);", {"24"}},
      {"q = b.data() + 5;", {"5"}},
      {"s = b.subspan(8, 9);", {"8"}},
      {"m_copia[2] = 1;", {"2"}},
      {"c = FilaMostrada(0, 1)[9];", {"9"}},
      {"const unsigned char* g = FilaMostrada(0, 1); c = g[4];", {"4"}},
      {"auto* h = datos.Identificacion.octetos; c = h[7];", {"7"}},
      {"unsigned char* p = m_fila; p += 16;", {"16"}},
      {"if (unsigned char* g = m_fila) g[3] = 0;", {"3"}},
      // A loop over numbers: the places are its numbers, counted once for the loop; not another name `o`.
      {"for (const std::size_t o : {32u, 36u}) fila[o] = 0;", {"o (a loop over numbers)"}},
      {"for (const std::size_t o : {32u, 36u}) { c = fila[o]; d = fila[o]; }", {"o (a loop over numbers)"}},
      {"for (const std::size_t o : {32u, 36u}) n += o; c = fila[o];", {}},
      {"for (const unsigned char* g = m_fila; g != nullptr;) c = g[5];", {"5"}},
      // A name that says it holds an offset, given a number.
      {"f.despTitular = 24;", {"24"}},
      {"SFormato f{.ancho = 40, .despTitular = 8};", {"8"}},
      {"std::size_t desp = 16;", {"16"}},
      {"std::size_t desp = c ? 8 : 16;", {"8", "16"}},
      {"for (int desp = 1896; desp <= n; desp += 8) v.push_back(desp);", {"1896"}},
      // A field declared in a room by its offset.
      {"constexpr ximardol::CampoDouble<RegApartadoJ> kExceso{96};", {"96"}},
      {"constexpr ximardol::Filas<RegApartadoJ> kFilas{136, 72, 2};", {"136"}},
      // A cast pointer moved.
      {"t = reinterpret_cast<const char*>(fila) + 24;", {"24"}},
      {"t = reinterpret_cast<const char*>(&datos) + 552;", {"552"}},
      // An offset computed from numbers alone, or a number cast: the same place written otherwise.
      {"p = datos.ApartadoJ.octetos + 52 * 2;", {"52 * 2"}},
      {"p = datos.ApartadoJ.octetos + (52 * 2);", {"52 * 2"}},
      {"p = fila + 2 * 52 + 8 * i;", {"2 * 52"}},
      {"p = fila + 208 / 2;", {"208 / 2"}},
      {"p = fila + sizeof(double) * 13;", {"sizeof(double) * 13"}},
      {"v = Doble(fila, static_cast<std::size_t>(104));", {"104"}},
      {"v = Doble(fila, 96 + 8 * static_cast<std::size_t>(p - 1));", {"96"}},
      {"v = Doble(fila, std::size_t(104));", {"104"}},
      {"v = Doble(fila, std::size_t{104});", {"104"}},
      {"v = ximardol::LeeEn<double>(&datos.ApartadoJ, static_cast<std::size_t>(13 * 8));", {"13 * 8"}},
      {"c = fila[static_cast<std::size_t>(4)];", {"4"}},
      {"std::size_t desp = static_cast<std::size_t>(40);", {"40"}},
      // A byte pointer moved by the standard library.
      {"p = std::next(fila, 8);", {"8"}},
  };
  for (const SCaso& c : casos) EXPECT_EQ(Numeros(c.fuente), c.numeros) << c.fuente;
}

TEST(Escaner, LoQueNoEsUnLugar) {
  const char* casos[] = {
      // A row's width, a row of a named column, a person or row counted from 1.
      "p = fila + 56 * i;",
      "p = fila + i * 56;",
      "p = fila + kPaso * static_cast<std::size_t>(y - 1983);",
      "p = fila + (i + 2) * 8;",
      "d = Desp(ximardol::ApartadoJ::CodigoMiembroPrimeraClase, 1);",
      "c = datos.Identificacion.octetos[kDespNif + static_cast<std::size_t>(sujeto - 1)];",
      "c = fila[sujeto - 1];",
      // A value read from a place, compared or computed with.
      "ok = fila[kDespNif] == 1;",
      "n = fila[kDespNif] + 1;",
      "v = Doble(fila, kDespNif) * 0.15;",
      "v = Doble(fila, Desp(ximardol::ApartadoJ::Aportacion1)) + 8;",
      // Numbers that are not offsets: a width, a size, a count, a float.
      "std::memcpy(&v, fila + kDespNif, 8);",
      "s = b.subspan(kDespNif, 9);",
      "x = b.first(8);",
      "PonerDoble(fila, 0.0);",
      // Comments and texts.
      "// fila[104] and Doble(fila, 104) in a comment\n x = 1;",
      "const char* t = \"octetos[104]\";",
      // A box of the page by its place, a field's type as a parameter.
      "if (marco::CCampo* c = Campo(29)) c->Dato = nullptr;",
      "auto f = [](ximardol::Filas<RegApartadoJ> filas) { return filas.paso; };",
      "std::size_t desp = kDespNif + 8 * i;",
      "struct SFormato { std::size_t despTitular = 0; };",
      "desplazamiento = 0;  // a text's scroll",
      "desp += 8;",
      // A row's width by a person counted from 1, cast; a size computed from numbers beside a place.
      "v = Doble(fila, kDespNif + 8 * static_cast<std::size_t>(sujeto - 1));",
      "std::memcpy(&v, fila + kDespNif, 2 * 4);",
      "b = Tramo(kRS, sizeof(RegPatDatosPersonales));",
      // An int that hides a byte pointer of the same name.
      "{ int fila = 3; n = fila + 8; }",
      // A byte value (not a pointer): arithmetic on it is no place.
      "std::uint8_t codigo = fila[kDespNif]; n = codigo + 1;",
      "unsigned char* e[2] = {m_fila, m_fila}; e[0][kDespNif] = 2;",
      "unsigned char& marca = datos.Identificacion.octetos[kDespNif]; marca = marca + 1;",
  };
  for (const char* c : casos) EXPECT_EQ(Numeros(c), V{}) << c;
}

TEST(Escaner, UnNombreEnLugarDelNumeroSeAnotaParaLasConstantes) {
  EXPECT_EQ(Nombres("v = Doble(fila, kPrimero);"), (std::set<std::string>{"kPrimero"}));
  EXPECT_EQ(Nombres("p = fila + renta::kTotal;"), (std::set<std::string>{"kTotal"}));
  EXPECT_EQ(Nombres("c = fila[kColumnas[2]];"), (std::set<std::string>{"kColumnas"}));
  EXPECT_EQ(Nombres("v = Doble(fila, kAncho * i);"), (std::set<std::string>{}));
  EXPECT_EQ(Nombres("c = fila[marco::kSujetoDeclarante - 1];"), (std::set<std::string>{}));
  EXPECT_EQ(Nombres("std::size_t desp = p == marco::kSujetoDeclarante ? kA : kB;"),
            (std::set<std::string>{"kA", "kB"}));
  EXPECT_EQ(Nombres("v = Doble(fila, static_cast<std::size_t>(kPrimero));"), (std::set<std::string>{"kPrimero"}));
}

TEST(Escaner, ConstantesDefinidasPorUnNumero) {
  const SDeclaraciones d = Declaraciones(Trocear(R"(
    constexpr std::size_t kDespNif = 40;
    constexpr std::size_t kTope{0x28u};
    constexpr std::size_t kA = 8, kB = 16;
    constexpr std::size_t kColumnas[] = {0, 8, 16};
    constexpr std::array<std::size_t, 2> kPar = {{1043, 1048}};
    constexpr std::size_t kNombrado = Desp(ximardol::ApartadoJ::Aportacion1);
    constexpr double kTipo = 0.15;
    constexpr std::size_t kSuma = 8 + 16;
    constexpr std::size_t kProducto = 52 * 2;
    constexpr std::size_t kMolde = static_cast<std::size_t>(104);
    constexpr std::size_t kTamano = sizeof(double) * 13;
    constexpr std::size_t kPorNombre = kProducto * 2;
    constexpr std::size_t kLargo = sizeof(double);
    int Mostrada(const unsigned char* tabla, std::size_t ancho, std::size_t despTitular = 0) const;
    namespace RegistroModulos { inline constexpr std::size_t ClaveActividad = 0x08; }
    void F(int i) { const std::size_t fila = 0x6658 + 56 * i; const std::size_t paso = 56 * i; }
    void G(bool c, std::size_t x) { const std::size_t d = c ? x : 0; const std::size_t j = x - 1; }
    int contador = 0;
  )"));
  std::set<std::string> nombres;
  for (const auto& [n, linea] : d.constantes) nombres.insert(n);
  EXPECT_EQ(nombres, (std::set<std::string>{"kDespNif", "kTope", "kA", "kB", "kColumnas", "kPar", "ClaveActividad",
                                            "fila", "kSuma", "kProducto", "kMolde", "kTamano"}));
}

TEST(Escaner, DeclaracionesQueVeQuienIncluye) {
  const SDeclaraciones d = Declaraciones(Trocear(kCabecera));
  EXPECT_TRUE(d.bloques.contains("kRS"));
  EXPECT_TRUE(d.octetos.contains("m_copia"));
  EXPECT_TRUE(d.octetos.contains("m_fila"));
  EXPECT_TRUE(d.funcionesOctetos.contains("FilaMostrada"));
  ASSERT_TRUE(d.accesores.contains("Doble"));
  EXPECT_EQ(d.accesores.at("Doble").begin()->posicion, 1u);
  EXPECT_EQ(d.inclusiones, std::vector<std::string>{"ximardol/Acceso.h"});
  // A function's parameters and locals are its own.
  const SDeclaraciones f = Declaraciones(Trocear("void G(const unsigned char* fila) { unsigned char* p = 0; }"));
  EXPECT_TRUE(f.octetos.empty());
}

TEST(Escaner, NombresDeLasCabecerasYSusUsos) {
  const auto nombres = NombresDeCabecera(Trocear(R"(
    namespace ximardol::ApartadoJ {
    inline constexpr Filas<RegApartadoJ> FilasPrimeraClase{0, 48, 2};
    inline constexpr auto Aportacion1 = FilasPrimeraClase.Columna<double>(16);
    inline constexpr CampoMiembro<RegApartadoJ> ExcesoPrimeraClase{96};
    }
  )"));
  ASSERT_TRUE(nombres.contains("ApartadoJ"));
  EXPECT_EQ(nombres.at("ApartadoJ"), (std::set<std::string>{"FilasPrimeraClase", "Aportacion1", "ExcesoPrimeraClase"}));
  EXPECT_EQ(UsosPorNombre(Trocear(R"(
    namespace AJ = ximardol::ApartadoJ;
    a = Desp(ximardol::ApartadoJ::Aportacion1, 1) + Desp(AJ::ExcesoPrimeraClase);
    b = x.Aportacion1;  // a member of something else
  )"),
                          nombres),
            2u);
}

// ---- the program over a tree of its own ----

class Programa : public ::testing::Test {
 protected:
  void SetUp() override {
    m_raiz = fs::path(::testing::TempDir()) / ("desplazamientos-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_raiz);
    fs::create_directories(m_raiz / "calc/include/ximardol/bloques");
    fs::copy_file(fs::path(KORVELIX_FUENTES) / "calc/include/ximardol/Acceso.h",
                  m_raiz / "calc/include/ximardol/Acceso.h");
    fs::copy_file(fs::path(KORVELIX_FUENTES) / "calc/include/ximardol/bloques/RegApartadoJ.h",
                  m_raiz / "calc/include/ximardol/bloques/RegApartadoJ.h");
    Escribir("income/src/Pagina.cpp",
             "#include \"ximardol/bloques/RegApartadoJ.h\"\n"
             "double A(const DatosRenta& d) { return Lee(&d.ApartadoJ, ximardol::ApartadoJ::Aportacion1, 0); }\n");
    Escribir("LineaBase.txt", "# original 7\n");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(m_raiz, ec);
  }
  void Escribir(const std::string& ruta, const std::string& texto) {
    fs::create_directories((m_raiz / ruta).parent_path());
    std::ofstream(m_raiz / ruta) << texto;
  }
  void Anadir(const std::string& ruta, const std::string& texto) {
    std::ofstream(m_raiz / ruta, std::ios::app) << texto;
  }
  // Runs the program from `carpeta` with its two paths as given; its exit status and what it wrote.
  int Ejecutar(std::string* salida, const std::string& raiz = "", const std::string& opcion = "") {
    const fs::path texto = m_raiz / "salida.txt";
    const std::string orden = "cd '" + m_raiz.string() + "' && '" KORVELIX_PROGRAMA_DESPLAZAMIENTOS "' '" +
                              (raiz.empty() ? m_raiz.string() : raiz) + "' LineaBase.txt " + opcion + " >'" +
                              texto.string() + "' 2>&1";
    const int estado = std::system(orden.c_str());
    std::ifstream entrada(texto);
    std::ostringstream leido;
    leido << entrada.rdbuf();
    *salida = leido.str();
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  }
  fs::path m_raiz;
};

TEST_F(Programa, UnaPaginaQueEscribeUnLugarComoNumeroFalla) {
  std::string salida;
  ASSERT_EQ(Ejecutar(&salida), 0) << salida;
  EXPECT_NE(salida.find("0 literal offsets and 0 named constants in 0 files"), std::string::npos) << salida;
  EXPECT_NE(salida.find("the rooms write them 1 times"), std::string::npos) << salida;

  Anadir("income/src/Pagina.cpp",
         "double B(const DatosRenta& d) { return d.ApartadoJ.octetos[104]; }\n"
         "double Doble(const unsigned char* b, std::size_t desp);\n"
         "double C(const DatosRenta& d) { return Doble(d.ApartadoJ.octetos, 104); }\n");
  EXPECT_EQ(Ejecutar(&salida), 1) << salida;
  EXPECT_NE(salida.find("income/src/Pagina.cpp: 2 places of the data areas written as numbers (none allowed"),
            std::string::npos)
      << salida;
  EXPECT_NE(salida.find("income/src/Pagina.cpp:3: 104 in `d.ApartadoJ.octetos[]`"), std::string::npos) << salida;
  EXPECT_NE(salida.find("income/src/Pagina.cpp:5: 104 in `Doble(...)`"), std::string::npos) << salida;

  // Listed in the baseline with its count, the file passes; one more fails.
  Anadir("LineaBase.txt", "2 income/src/Pagina.cpp\n");
  EXPECT_EQ(Ejecutar(&salida), 0) << salida;
  Anadir("income/src/Pagina.cpp", "constexpr std::size_t kDespExceso = 96;\n");
  EXPECT_EQ(Ejecutar(&salida), 1) << salida;
  EXPECT_NE(salida.find("the constant kDespExceso, defined by a number"), std::string::npos) << salida;
}

// The baseline is the count itself: a file that holds fewer places than its line says fails too, so that the change
// that names a place lowers the line, and a number that comes back (or one that takes another's place) is seen.
TEST_F(Programa, LaLineaBaseEsElRecuentoExacto) {
  Anadir("income/src/Pagina.cpp", "double B(const DatosRenta& d) { return d.ApartadoJ.octetos[104]; }\n");
  Anadir("LineaBase.txt", "2 income/src/Pagina.cpp\n");
  std::string salida;
  EXPECT_EQ(Ejecutar(&salida), 1) << salida;
  EXPECT_NE(salida.find("income/src/Pagina.cpp: 1 places of the data areas written as numbers, fewer than the 2 of"),
            std::string::npos)
      << salida;
  // A file the baseline lists that holds none fails the same way.
  Escribir("LineaBase.txt", "# original 7\n1 income/src/Pagina.cpp\n1 income/src/Otra.cpp\n");
  EXPECT_EQ(Ejecutar(&salida), 1) << salida;
  EXPECT_NE(salida.find("income/src/Otra.cpp: 0 places of the data areas written as numbers, fewer than the 1 of"),
            std::string::npos)
      << salida;
  Escribir("LineaBase.txt", "# original 7\n1 income/src/Pagina.cpp\n");
  EXPECT_EQ(Ejecutar(&salida), 0) << salida;
}

TEST_F(Programa, EscribirLaLineaBaseLaDejaComoEstaElArbol) {
  Anadir("income/src/Pagina.cpp", "double B(const DatosRenta& d) { return d.ApartadoJ.octetos[104]; }\n");
  std::string salida;
  ASSERT_EQ(Ejecutar(&salida, "", "--escribir"), 0) << salida;
  std::ifstream base(m_raiz / "LineaBase.txt");
  std::ostringstream leido;
  leido << base.rdbuf();
  EXPECT_NE(leido.str().find("# original 7\n1 income/src/Pagina.cpp\n"), std::string::npos) << leido.str();
  EXPECT_EQ(Ejecutar(&salida), 0) << salida;
}

// A tree named by a relative path is read as well (the check once found nothing there and passed).
TEST_F(Programa, UnaRaizRelativaSeLeeIgual) {
  Anadir("income/src/Pagina.cpp", "double B(const DatosRenta& d) { return d.ApartadoJ.octetos[104]; }\n");
  std::string salida;
  EXPECT_EQ(Ejecutar(&salida, "."), 1) << salida;
  // A folder that is not the source tree is refused, not passed.
  EXPECT_EQ(Ejecutar(&salida, "income"), 2) << salida;
}

}  // namespace
}  // namespace desplazamientos::prueba_escaner
