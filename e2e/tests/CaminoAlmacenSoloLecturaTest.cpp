// The road of a store the person may not write (another user's folder, a read-only disk): the program starts on a
// store of two declarations whose folder and files are read-only for the person (the program meets permissions as
// any user does, also when the roads run as root). The start says so in front, before the index, every time (also
// when the Return that passed the introduction is held down); the index lists both and offers no new declaration; one opens with its data; a change is refused at Ctrl+G with its
// own message, which refers to the notice at start; "Salir" and "No" to saving end the program; the store is never
// written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Camino.h"
#include "DeclaracionRenta.h"

namespace prueba_camino_almacen_solo_lectura {

namespace {

using namespace std::chrono_literals;
using e2e::LeerFichero;
namespace titulos = e2e::titulos;

constexpr const char* kTituloAlmacen = "^ALMAC";  // the store's messages: ALM010 at start, ALM011 on a write
constexpr int kPaginaIdentificacion = 101;
constexpr const char* kIdCasillaNif = "ZDNID";

const std::vector<std::string> kNombres = {"ANA SOLO LECTURA", "BEA SOLO LECTURA"};
const std::vector<std::string> kNifs = {"11111111H", "22222222J"};

e2e::SDeclaracionGuardada Declaracion(std::size_t i) {
  return e2e::declaracion::ConNifYSalario(kNombres[i], kNifs[i], 1000000.0 * static_cast<double>(i + 1));
}

// The store as it was made read-only, to compare the file with at every step.
std::string& AlmacenAlArrancar() {
  static std::string bytes;
  return bytes;
}

// The store's folder and its files read-only for their owner.
void SoloLectura(const std::filesystem::path& carpeta) {
  namespace fs = std::filesystem;
  for (const auto& f : fs::directory_iterator(carpeta)) fs::permissions(f.path(), fs::perms::owner_read);
  fs::permissions(carpeta, fs::perms::owner_read | fs::perms::owner_exec);
}

class CaminoAlmacenSoloLectura : public e2e::CPasoDe<CaminoAlmacenSoloLectura> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() {
    return [](const e2e::CKorvelix& programa) {
      e2e::ConAlmacen({Declaracion(0), Declaracion(1)})(programa);
      std::string error;
      if (!programa.PrepararTablaHallazgos(error)) ADD_FAILURE() << error;
      AlmacenAlArrancar() = LeerFichero(programa.Almacen());
      SoloLectura(programa.Almacen().parent_path());
    };
  }
  static bool SinPasarPermisos() { return true; }

  static void TearDownTestSuite() {
    // The road's folder can be emptied by the next run.
    if (Estado()) {
      std::error_code ec;
      std::filesystem::permissions(Estado()->Programa().Almacen().parent_path(), std::filesystem::perms::owner_all,
                                   ec);
    }
    e2e::CPasoDe<CaminoAlmacenSoloLectura>::TearDownTestSuite();
  }

 protected:
  ::testing::AssertionResult AlmacenIntacto() {
    if (!AlmacenAlArrancar().empty() && LeerFichero(C().Programa().Almacen()) == AlmacenAlArrancar()) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the read-only store was written";
  }
};

TEST_F(CaminoAlmacenSoloLectura, ElAvisoDelAlmacenSeDiceDelanteAlArrancar) {
  ASSERT_FALSE(AlmacenAlArrancar().empty()) << "the store was not prepared";
  // Right after the introduction (passed with Return): the notice that the store may only be consulted, in front,
  // with the keyboard; Return closes it and the index follows.
  ASSERT_TRUE(C().VentanaDelante(kTituloAlmacen, "the read-only store's notice (ALM010)")) << "no notice at start";
  EXPECT_TRUE(E().Ventanas(titulos::kIndice).empty()) << "the index came before the notice";
  E().Tecla("Return");
  ASSERT_TRUE(E().EsperarSinVentana(kTituloAlmacen)) << "Enter did not close the notice";
  ASSERT_TRUE(C().VentanaDelante(titulos::kIndice, "the declaration index"));
  C().Alcanzado("avisado");
}

// Started again, its introduction passed with Return held down a little long (1.2 s: past the keyboard's repeat delay,
// the key repeats): the notice still comes in front and waits to be read, and the index after it opens nothing by
// itself. (The repeats answered the notice before it was seen.)
TEST_F(CaminoAlmacenSoloLectura, ElAvisoSeDiceAunqueReturnSigaPulsado) {
  REQUIERE_PASO(C(), "avisado");
  ASSERT_TRUE(C().ArrancarDeNuevo(1200ms));
  ASSERT_TRUE(C().VentanaDelante(kTituloAlmacen, "the read-only store's notice (ALM010)"))
      << "Return held over the introduction answered the notice before it was seen";
  // The repeats come some 0.7 s after the key went down: the notice is still there past them.
  ASSERT_FALSE(E().EsperarSinVentana(kTituloAlmacen, 1500ms)) << "the notice went before it was answered";
  EXPECT_TRUE(E().Ventanas(titulos::kIndice).empty()) << "the index came before the notice";
  E().Tecla("Return");
  ASSERT_TRUE(E().EsperarSinVentana(kTituloAlmacen)) << "Enter did not close the notice";
  ASSERT_TRUE(C().VentanaDelante(titulos::kIndice, "the declaration index"));
  EXPECT_FALSE(E().EsperarSinVentana(titulos::kIndice, 1s)) << "the index closed by itself";
  EXPECT_TRUE(AlmacenIntacto());
  C().Alcanzado("avisado otra vez");
}

TEST_F(CaminoAlmacenSoloLectura, NoSeOfreceUnaDeclaracionNueva) {
  REQUIERE_PASO(C(), "avisado otra vez");
  // The index lists the declarations; a new name and "&Alta" make nothing and say nothing more.
  E().Escribir("NUEVA");
  E().Tecla("alt+a");
  EXPECT_FALSE(E().EsperarVentana(titulos::kAsistente, 3s)) << "\"&Alta\" made a new declaration";
  EXPECT_TRUE(E().Ventanas(kTituloAlmacen).empty()) << "\"&Alta\" was offered and refused";
  EXPECT_FALSE(E().Ventanas(titulos::kIndice).empty()) << "\"&Alta\" closed the index";
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kIndice));
  EXPECT_TRUE(AlmacenIntacto());
  C().Alcanzado("sin alta");
}

TEST_F(CaminoAlmacenSoloLectura, UnaDeclaracionSeAbreConSusDatos) {
  REQUIERE_PASO(C(), "sin alta");
  ASSERT_TRUE(C().PrincipalActiva());
  ASSERT_TRUE(E().Tecla("ctrl+o"));
  ASSERT_TRUE(C().AbrirDesdeIndice(kNombres[1]));
  ASSERT_TRUE(C().IrACasilla(kPaginaIdentificacion, kIdCasillaNif));
  ASSERT_TRUE(C().CasillaActivaMuestra(kNifs[1], "the NIF box", e2e::Recortado));
  EXPECT_TRUE(AlmacenIntacto());
  C().Alcanzado("abierta");
}

TEST_F(CaminoAlmacenSoloLectura, UnCambioNoSeGuardaYSeDiceConSuMensaje) {
  REQUIERE_PASO(C(), "abierta");
  // Another NIF typed over the one stored, Ctrl+G: refused with the read-only store's message (ALM011), in front.
  ASSERT_TRUE(E().Teclas({"Home", "shift+End"}));
  ASSERT_TRUE(E().Escribir(kNifs[0]));
  ASSERT_TRUE(E().Tecla("Tab"));
  ASSERT_TRUE(E().Tecla("ctrl+g"));
  ASSERT_TRUE(C().VentanaDelante(kTituloAlmacen, "the read-only store's message (ALM011)")) << "Ctrl+G said nothing";
  E().Tecla("Return");
  ASSERT_TRUE(E().EsperarSinVentana(kTituloAlmacen));
  EXPECT_TRUE(AlmacenIntacto());
  C().Alcanzado("rechazado");
}

TEST_F(CaminoAlmacenSoloLectura, SalirSinGuardarTermina) {
  REQUIERE_PASO(C(), "rechazado");
  // "&Archivo", "&Salir": asked whether to save the changed declaration, "No"; the program ends without writing.
  std::optional<int> estado;
  ASSERT_TRUE(e2e::SalirSinGuardar(C(), estado));
  EXPECT_TRUE(WIFEXITED(*estado) && WEXITSTATUS(*estado) == 0) << "wait status " << *estado;
  EXPECT_TRUE(AlmacenIntacto());
}

}  // namespace

}  // namespace prueba_camino_almacen_solo_lectura
