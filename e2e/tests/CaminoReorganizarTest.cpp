// The road of the store's re-indexing: the program starts on a store of four declarations whose index has lost
// every row but the first (its tree damaged as a failing disk can leave it; the file otherwise sound, so nothing is
// said at start). The index lists one declaration; with it open, "&Archivo", "&Reorganizar Datos" asks to close it
// first; with it closed, the command rebuilds the index and says so; the index then lists the four again, the one
// that was lost opens with its NIF in its box, and every row is still stored whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Camino.h"
#include "DeclaracionRenta.h"
#include "IndiceDanado.h"
#include "ximardol.h"

namespace prueba_camino_reorganizar {

namespace {

using namespace std::chrono_literals;
namespace titulos = e2e::titulos;

constexpr const char* kTituloReorganizar = "^REORGANIZAR$";  // the outcome's message (REORG01, REORG03)
// The D-101 page 1 and its NIF box.
constexpr int kPaginaIdentificacion = 101;
constexpr const char* kIdCasillaNif = "ZDNID";

const std::vector<std::string> kNombres = {"ANA E2E", "BEA E2E", "CARLOS E2E", "DAVID E2E"};
const std::vector<std::string> kNifs = {"11111111H", "22222222J", "33333333P", "44444444A"};

std::vector<e2e::SDeclaracionGuardada> Declaraciones() {
  std::vector<e2e::SDeclaracionGuardada> d;
  for (std::size_t i = 0; i < kNombres.size(); ++i) {
    d.push_back(e2e::SDeclaracionGuardada::Nueva(kNombres[i], 1, sizeof(DatosRenta)));
    d.back().PonerTexto(e2e::declaracion::kNifDeclarante, kNifs[i]);
  }
  return d;
}

// The names a copy of the index's list holds, in its order.
std::vector<std::string> Listados(const std::string& copia) {
  std::vector<std::string> nombres;
  for (const std::string& n : kNombres) {
    const auto donde = copia.find(n);
    if (donde != std::string::npos) nombres.push_back(n);
  }
  std::sort(nombres.begin(), nombres.end(),
            [&copia](const std::string& a, const std::string& b) { return copia.find(a) < copia.find(b); });
  return nombres;
}

class CaminoReorganizar : public e2e::CPasoDe<CaminoReorganizar> {
 public:
  static std::function<void(const e2e::CKorvelix&)> AntesDeArrancar() {
    return [](const e2e::CKorvelix& programa) {
      e2e::ConAlmacen(Declaraciones())(programa);
      std::string error;
      if (!pruebas::PerderFilasDelIndice(programa.Almacen(), 1, 2, &error)) ADD_FAILURE() << error;
    };
  }

 protected:
  // The whole list of the index in front (its grid has the focus).
  std::vector<std::string> ListaDelIndice() {
    const auto copia = C().TextoCompleto();
    return copia ? Listados(*copia) : std::vector<std::string>{};
  }
  ::testing::AssertionResult Reorganizar() {
    C().OrdenDelMenu("a", "r");
    if (!C().VentanaDelante(kTituloReorganizar, "the message of \"&Reorganizar Datos\"")) {
      return ::testing::AssertionFailure() << "\"&Reorganizar Datos\" said nothing";
    }
    E().Tecla("Return");
    if (!E().EsperarSinVentana(kTituloReorganizar)) return ::testing::AssertionFailure() << "the message stayed";
    return C().PrincipalActiva();
  }
};

TEST_F(CaminoReorganizar, ElIndiceDanadoListaUnaSola) {
  ASSERT_TRUE(C().VentanaDelante(titulos::kIndice, "the declaration index"));
  EXPECT_EQ(ListaDelIndice(), std::vector<std::string>{kNombres[0]});
  C().Alcanzado("danado");
}

TEST_F(CaminoReorganizar, ConUnaDeclaracionAbiertaPideCerrarla) {
  REQUIERE_PASO(C(), "danado");
  ASSERT_TRUE(C().AbrirDesdeIndice());
  ASSERT_TRUE(Reorganizar());
  // Nothing was rebuilt: the declaration closed ("&Archivo", "&Cerrar"), the index still lists one.
  C().OrdenDelMenu("a", "c");
  ASSERT_TRUE(E().Tecla("ctrl+o"));
  ASSERT_TRUE(C().VentanaDelante(titulos::kIndice, "the declaration index"));
  EXPECT_EQ(ListaDelIndice(), std::vector<std::string>{kNombres[0]});
  E().Tecla("Escape");
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kIndice));
  C().Alcanzado("rechazado");
}

TEST_F(CaminoReorganizar, ReorganizarDatosReconstruyeElIndice) {
  REQUIERE_PASO(C(), "rechazado");
  ASSERT_TRUE(C().PrincipalActiva());
  ASSERT_TRUE(Reorganizar());
  ASSERT_TRUE(E().Tecla("ctrl+o"));
  ASSERT_TRUE(C().VentanaDelante(titulos::kIndice, "the declaration index"));
  EXPECT_EQ(ListaDelIndice(), kNombres);
  C().Alcanzado("reconstruido");
}

TEST_F(CaminoReorganizar, LaDeclaracionPerdidaSeAbreConSusDatos) {
  REQUIERE_PASO(C(), "reconstruido");
  // The third row of the list (the index's grid has the focus on the first), "&Seleccionar".
  E().Teclas({"Down", "Down", "alt+s"});
  ASSERT_TRUE(E().EsperarSinVentana(titulos::kIndice)) << "the index did not open the declaration";
  ASSERT_TRUE(C().PrincipalActiva());
  ASSERT_TRUE(C().IrACasilla(kPaginaIdentificacion, kIdCasillaNif));
  EXPECT_TRUE(C().CasillaActivaMuestra(kNifs[2], "the NIF box", e2e::Recortado));
  // Every row is stored whole, as it was.
  std::vector<e2e::SDeclaracionGuardada> filas;
  std::string error;
  ASSERT_TRUE(C().Programa().LeerAlmacen(filas, error)) << error;
  ASSERT_EQ(filas.size(), kNombres.size());
  const auto esperadas = Declaraciones();
  for (std::size_t i = 0; i < filas.size(); ++i) {
    EXPECT_EQ(filas[i].clave, esperadas[i].clave);
    EXPECT_EQ(filas[i].Texto(e2e::declaracion::kNifDeclarante, 9), kNifs[i]);
  }
}

TEST_F(CaminoReorganizar, CtrlQTerminaElProceso) { EXPECT_TRUE(C().SalirConCtrlQ()); }

}  // namespace

}  // namespace prueba_camino_reorganizar
