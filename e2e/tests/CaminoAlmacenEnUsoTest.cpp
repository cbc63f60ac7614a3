// The roads of a store that another user, or the disk, changes under a running program.
//
// A busy store at start: another user's program is inside a write of the store that keeps everyone from reading it
// (held here by the road itself, through the database) when the program starts. The busy-store message comes in
// front of the index, with the keyboard; behind it the index offers nothing (no row to open, no "Alta"); once the
// other user lets go, the same index lists the declarations, one opens, and a new declaration is stored.
//
// A store damaged while the program runs: a page of the store's file overwritten with garbage after the program
// checked it at start. A new declaration ("Alta") is refused with the damaged-store message and nothing goes into
// the file; in another installation, a declaration being worked on is refused its save (Ctrl+G) the same way, and
// the person leaves without saving. The file is never written after the damage.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "platform/Registros.h"
#include "ximardol.h"

namespace prueba_camino_almacen_en_uso {

namespace {

using namespace std::chrono_literals;
using e2e::LeerFichero;
namespace titulos = e2e::titulos;

constexpr const char* kTituloAlmacen = "^ALMAC";  // the store's messages: busy (ALM001), damaged (ALM006)
constexpr int kPaginaIdentificacion = 101;
constexpr const char* kIdCasillaNif = "ZDNID";

const std::vector<std::string> kNombres = {"ANA OCUPADA", "BEA OCUPADA", "CARLOS OCUPADO"};
const std::vector<std::string> kNifs = {"11111111H", "22222222J", "33333333P"};

e2e::SDeclaracionGuardada Declaracion(std::size_t i) {
  return e2e::declaracion::ConNifYSalario(kNombres[i], kNifs[i], 1000000.0 * static_cast<double>(i + 1));
}

// Another user's write of the store, held through the database itself: nobody else may read or write the file
// until it ends.
class CEscrituraRetenida {
 public:
  ~CEscrituraRetenida() { Soltar(); }
  bool Tomar(const std::filesystem::path& fichero, std::string& error) {
    if (sqlite3_open(fichero.c_str(), &m_pBd) != SQLITE_OK ||
        sqlite3_exec(m_pBd, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      error = "the store could not be held: " + std::string(m_pBd != nullptr ? sqlite3_errmsg(m_pBd) : "");
      Soltar();
      return false;
    }
    return true;
  }
  void Soltar() {
    if (m_pBd == nullptr) return;
    sqlite3_exec(m_pBd, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_pBd);
    m_pBd = nullptr;
  }

 private:
  sqlite3* m_pBd = nullptr;
};

CEscrituraRetenida& Retenida() {
  static CEscrituraRetenida retenida;
  return retenida;
}

// A page in the middle of the file overwritten with random bytes in place, as a disk or another program might;
// the bytes the file holds afterwards. The damage is one the database's check finds.
std::string DanarAlmacen(const std::filesystem::path& fichero, unsigned semilla, std::string& problema) {
  std::string bytes = LeerFichero(fichero);
  const std::size_t pagina = bytes.size() / 4096 / 2;
  if (pagina < 2) {
    problema = "the store is too small to damage a page of its rows";
    return bytes;
  }
  std::mt19937 azar(semilla);
  for (std::size_t i = 0; i < 4096; ++i) bytes[pagina * 4096 + i] = static_cast<char>(azar());
  {
    std::fstream f(fichero, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(pagina * 4096));
    f.write(bytes.data() + pagina * 4096, 4096);
  }
  std::string error;
  auto t = plataforma::CTablaRegistros::Abrir(fichero, {}, 1, &error);
  if (t && t->Comprobar()) problema = "the garbage left a store the check finds sound";
  return bytes;
}

::testing::AssertionResult Igual(const std::string& antes, const std::filesystem::path& fichero) {
  if (LeerFichero(fichero) == antes) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << fichero << " was written";
}

// "&Archivo", "&Salir" from the main window: the process ends within 5 s, with status 0.
::testing::AssertionResult SalirTermina(e2e::CCamino& camino) {
  if (!camino.PrincipalActiva()) return ::testing::AssertionFailure() << "the main window is not in front";
  camino.OrdenDelMenu("a", "s");
  const std::optional<int> estado = camino.Programa().EsperarFin(5s);
  if (!estado) return ::testing::AssertionFailure() << "the program still runs 5 s after \"&Archivo\", \"&Salir\"";
  if (!WIFEXITED(*estado) || WEXITSTATUS(*estado) != 0) return ::testing::AssertionFailure() << "wait status " << *estado;
  return ::testing::AssertionSuccess();
}

// ---- a busy store at start ----

class CaminoAlmacenOcupado : public e2e::CPasoDe<CaminoAlmacenOcupado> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() {
    return [](const e2e::CKorvelix& programa) {
      std::string error;
      if (!programa.PrepararAlmacen({Declaracion(0), Declaracion(1), Declaracion(2)}, error) ||
          !Retenida().Tomar(programa.Almacen(), error)) {
        ADD_FAILURE() << error;
      }
    };
  }
  static void TearDownTestSuite() {
    Retenida().Soltar();
    e2e::CPasoDe<CaminoAlmacenOcupado>::TearDownTestSuite();
  }
};

TEST_F(CaminoAlmacenOcupado, ElAlmacenOcupadoSeDiceDelanteDelIndice) {
  // The busy-store message, in front with the keyboard, over the index the program opened.
  ASSERT_TRUE(C().VentanaDelante(kTituloAlmacen, "the busy-store message", 20s)) << "no busy-store message at start";
  EXPECT_FALSE(E().Ventanas(titulos::kIndice).empty()) << "the index is not up behind the message";
  // "&Cancelar": the store stays closed.
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarSinVentana(kTituloAlmacen)) << "Escape did not close the message";
  C().Alcanzado("avisado");
}

TEST_F(CaminoAlmacenOcupado, DetrasNoSeOfreceNada) {
  REQUIERE_PASO(C(), "avisado");
  ASSERT_TRUE(C().VentanaDelante(titulos::kIndice, "the declaration index"));
  // A name, "&Alta", "&Seleccionar" and Enter: with the store not open none of them makes or opens a declaration.
  E().Escribir("NUEVA");
  E().Tecla("alt+a");
  E().Tecla("alt+s");
  E().Tecla("Return");
  EXPECT_FALSE(E().EsperarVentana(titulos::kAsistente, 3s)) << "a new declaration was made on a store not open";
  EXPECT_FALSE(E().EsperarVentana(kTituloAlmacen, 1s)) << "a message came up again";
  EXPECT_FALSE(E().Ventanas(titulos::kIndice).empty()) << "the index closed: a declaration was opened";
  C().Alcanzado("nada");
}

TEST_F(CaminoAlmacenOcupado, AlSoltarseElIndiceAbreLasDeclaraciones) {
  REQUIERE_PASO(C(), "nada");
  Retenida().Soltar();
  // The index tries the store again by itself; once it has opened, "&Seleccionar" opens the first declaration.
  const bool abierta = e2e::EsperarHasta(
      [&] {
        E().Tecla("alt+s");
        return E().EsperarSinVentana(titulos::kIndice, 1s);
      },
      20s);
  ASSERT_TRUE(abierta) << "the index never opened a declaration after the store was let go";
  ASSERT_TRUE(C().PrincipalActiva());
  ASSERT_TRUE(C().IrACasilla(kPaginaIdentificacion, kIdCasillaNif));
  EXPECT_TRUE(C().CasillaActivaMuestra(kNifs[0], "the NIF box", e2e::Recortado));
  C().Alcanzado("abierta");
}

TEST_F(CaminoAlmacenOcupado, UnaDeclaracionNuevaSeGuarda) {
  REQUIERE_PASO(C(), "abierta");
  // "Nueva declaración" (Ctrl+N): the index with the name box; "&Alta" opens the wizard of the stored new row.
  ASSERT_TRUE(E().Tecla("ctrl+n"));
  ASSERT_TRUE(C().AltaDesdeIndice("NUEVA OCUPADA"));
  std::string motivo;
  EXPECT_TRUE(C().Programa().Declaracion("NUEVA OCUPADA", &motivo).has_value()) << motivo;
  ASSERT_TRUE(C().AsistenteDeclaranteSolo("12"));
  // Ctrl+G keeps it as the simplified form the wizard chose; the store holds it beside the others.
  ASSERT_TRUE(C().PrincipalActiva());
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  ASSERT_TRUE(C().EsperarGuardada("NUEVA OCUPADA", [](const e2e::SDeclaracionGuardada& d) { return d.tipodec == 1; },
                                  motivo))
      << motivo;
  std::vector<e2e::SDeclaracionGuardada> filas;
  ASSERT_TRUE(C().Programa().LeerAlmacen(filas, motivo)) << motivo;
  EXPECT_EQ(filas.size(), kNombres.size() + 1);
  C().Alcanzado("nueva");
}

TEST_F(CaminoAlmacenOcupado, SalirTerminaElProceso) {
  REQUIERE_PASO(C(), "nueva");
  EXPECT_TRUE(SalirTermina(C()));
}

// ---- a store damaged while the program runs ----

struct SDanado {
  std::string bytes;     // the store as the damage left it
  std::string problema;  // why the damage could not be made
};

SDanado& Danado() {
  static SDanado d;
  return d;
}

class CaminoAlmacenDanadoEnMarcha : public e2e::CPasoDe<CaminoAlmacenDanadoEnMarcha> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() {
    return e2e::ConAlmacen({Declaracion(0), Declaracion(1), Declaracion(2)});
  }
};

TEST_F(CaminoAlmacenDanadoEnMarcha, UnaDeclaracionNuevaNoEntraEnElAlmacenDanado) {
  // The program started on a sound store: no message, the index in front. It is left for the main window.
  ASSERT_TRUE(C().VentanaDelante(titulos::kIndice, "the declaration index"));
  EXPECT_TRUE(E().Ventanas(kTituloAlmacen).empty()) << "a sound store was said to be damaged or busy";
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kIndice));
  ASSERT_TRUE(C().PrincipalActiva());

  Danado().bytes = DanarAlmacen(C().Programa().Almacen(), 4747, Danado().problema);
  ASSERT_TRUE(Danado().problema.empty()) << Danado().problema;
  // "Nueva declaración" (Ctrl+N), a name, "&Alta": the damaged store is said in front, and no wizard follows.
  ASSERT_TRUE(E().Tecla("ctrl+n"));
  ASSERT_TRUE(C().VentanaDelante(titulos::kIndice, "the declaration index"));
  E().Escribir("NUEVA DANADA");
  E().Tecla("alt+a");
  ASSERT_TRUE(C().VentanaDelante(kTituloAlmacen, "the damaged-store message")) << "\"&Alta\" said nothing";
  E().Tecla("Return");
  ASSERT_TRUE(E().EsperarSinVentana(kTituloAlmacen));
  EXPECT_FALSE(E().EsperarVentana(titulos::kAsistente, 2s)) << "\"&Alta\" made a new declaration";
  EXPECT_TRUE(Igual(Danado().bytes, C().Programa().Almacen()));
  // "&Alta" is not offered any more.
  E().Tecla("alt+a");
  EXPECT_FALSE(E().EsperarVentana(titulos::kAsistente, 2s));
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kIndice));
  EXPECT_TRUE(Igual(Danado().bytes, C().Programa().Almacen()));
  C().Alcanzado("sin alta");
}

TEST_F(CaminoAlmacenDanadoEnMarcha, SalirTerminaElProceso) {
  REQUIERE_PASO(C(), "sin alta");
  ASSERT_TRUE(SalirTermina(C()));
  EXPECT_TRUE(Igual(Danado().bytes, C().Programa().Almacen()));
  C().Alcanzado("fin");
}

TEST_F(CaminoAlmacenDanadoEnMarcha, LaDeclaracionAbiertaNoSeGuardaEnElAlmacenDanado) {
  REQUIERE_PASO(C(), "fin");
  // Another installation: a new declaration made and saved, then its NIF typed; the store damaged meanwhile.
  ASSERT_TRUE(C().ArrancarOtraInstalacion("guardar"));
  ASSERT_TRUE(C().AltaDesdeIndice("GUARDADA"));
  ASSERT_TRUE(C().AsistenteDeclaranteSolo("12"));
  ASSERT_TRUE(C().PrincipalActiva());
  ASSERT_TRUE(C().IrACasilla(kPaginaIdentificacion, kIdCasillaNif));
  ASSERT_TRUE(E().Escribir(e2e::kNif));
  ASSERT_TRUE(E().Tecla("Tab"));
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  std::string motivo;
  ASSERT_TRUE(C().EsperarGuardada(
      "GUARDADA",
      [](const e2e::SDeclaracionGuardada& d) {
        return d.Texto(e2e::declaracion::kNifDeclarante, 9) == e2e::kNif;
      },
      motivo))
      << motivo;
  // Another NIF typed over it: the declaration is changed again.
  ASSERT_TRUE(E().Teclas({"shift+Tab", "Home", "shift+End"}));
  ASSERT_TRUE(E().Escribir(kNifs[1]));
  ASSERT_TRUE(E().Tecla("Tab"));

  std::string problema;
  const std::string danado = DanarAlmacen(C().Programa().Almacen(), 99, problema);
  ASSERT_TRUE(problema.empty()) << problema;
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  ASSERT_TRUE(C().VentanaDelante(kTituloAlmacen, "the damaged-store message")) << "Ctrl+G said nothing";
  E().Tecla("Return");
  ASSERT_TRUE(E().EsperarSinVentana(kTituloAlmacen));
  EXPECT_TRUE(Igual(danado, C().Programa().Almacen()));

  // "&Archivo", "&Salir": asked whether to save the changed declaration, the person says no, and the program ends
  // without writing.
  std::optional<int> estado;
  ASSERT_TRUE(e2e::SalirSinGuardar(C(), estado));
  EXPECT_TRUE(Igual(danado, C().Programa().Almacen()));
}

}  // namespace

}  // namespace prueba_camino_almacen_en_uso
