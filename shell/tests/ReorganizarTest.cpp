// "&Reorganizar Datos" on a store of its own: the indexes of both store tables rebuilt from their rows (a tree that
// lost rows, a key that no longer matches its row), the progress told table by table, and the outcome's message;
// refused, with nothing changed, while a declaration is open here or another user holds the store; a table that
// cannot be rebuilt is said, left as it was, and only read from then on.
#include "shell/Reorganizar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "AlmacenPrueba.h"
#include "IndiceDanado.h"
#include "ProcesoAyudante.h"
#include "framework/MensajeGuion.h"
#include "platform/Registros.h"
#include "platform/Texto.h"

namespace prueba_reorganizar {

namespace {

namespace fs = std::filesystem;
using pruebasalmacen::AlmacenTest;
using shell::EResultadoReorganizar;

std::string Contenido(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class Reorganizar : public AlmacenTest {
 protected:
  // Six declarations, and two findings of each, stored as the program stores them.
  void Llenar() {
    std::vector<shell::SDeclaracionAlmacen> declaraciones;
    for (const char* nombre : {"FERNANDO", "ANA", "DOLORES", "CARLOS", "ELENA", "BEATRIZ"}) {
      declaraciones.push_back(Declaracion(nombre, 2));
    }
    Guardar(declaraciones);
    auto t = plataforma::CTablaRegistros::Abrir(Corregix(), {}, 0);
    ASSERT_TRUE(t);
    for (const auto& d : declaraciones) {
      for (const char* codigo : {"100R129", "104R002"}) {
        ASSERT_EQ(t->Anadir(), plataforma::kAnadido);
        ASSERT_TRUE(t->PonerTexto("clave", d.clave));
        ASSERT_TRUE(t->PonerTexto("coderror", codigo));
        t->DesbloquearTodo();
      }
    }
  }
  fs::path Corregix() const { return m_dir / "red" / "Corregix.DBF"; }
  // The rows an order by the table's first tag visits.
  static long EnOrden(const fs::path& tabla) {
    auto t = plataforma::CTablaRegistros::Abrir(tabla);
    if (!t || !t->PonerOrden(1)) return -1;
    long n = 0;
    for (bool hay = t->Primero(); hay; hay = t->Saltar(1)) ++n;
    return n;
  }
  // Both tables' first tag loses every row but the first from its tree, and DatosDec's third row gets a key that
  // is not its own: the store lists one declaration and finds the third by no name.
  void DanarIndices() {
    std::string error;
    ASSERT_TRUE(pruebas::CambiarClaveDelIndice(DatosDec(), 1, 3, "ZZZ", &error)) << error;
    ASSERT_TRUE(pruebas::PerderFilasDelIndice(DatosDec(), 1, 2, &error)) << error;
    ASSERT_TRUE(pruebas::PerderFilasDelIndice(Corregix(), 1, 2, &error)) << error;
    ASSERT_EQ(EnOrden(DatosDec()), 1);
    ASSERT_EQ(EnOrden(Corregix()), 1);
  }
  std::vector<shell::SFilaAlmacen> Lista() {
    std::vector<shell::SFilaAlmacen> filas;
    EXPECT_TRUE(Almacen().Listar(true, true, filas));
    return filas;
  }
};

TEST_F(Reorganizar, ReconstruyeLosIndicesDeLasDosTablasYLoDice) {
  Llenar();
  DanarIndices();
  ASSERT_EQ(Lista().size(), 1u);
  EXPECT_EQ(Almacen().Existe(shell::NombreAlmacen("DOLORES")), 0);

  marco::CGuionMensajes guion;
  std::vector<std::tuple<int, int, std::string>> progreso;
  const shell::CReorganizacion reorganizacion(&m_red);
  const shell::SReorganizacion r = reorganizacion.Ejecutar(
      false, [&](int hechas, int total, std::string_view tabla) { progreso.emplace_back(hechas, total, tabla); });
  EXPECT_EQ(r.resultado, EResultadoReorganizar::Hecho);
  EXPECT_EQ(r.reconstruidas, 2);
  EXPECT_EQ(r.declaraciones, 6);
  EXPECT_EQ(progreso, (std::vector<std::tuple<int, int, std::string>>{
                          {0, 2, "DatosDec"}, {1, 2, "Corregix"}, {2, 2, ""}}));
  // Every declaration is listed again, in name order, and found by its name; every finding is in its order.
  const auto filas = Lista();
  ASSERT_EQ(filas.size(), 6u);
  EXPECT_EQ(filas.front().clave, shell::NombreAlmacen("ANA"));
  EXPECT_EQ(filas.back().clave, shell::NombreAlmacen("FERNANDO"));
  EXPECT_EQ(Almacen().Existe(shell::NombreAlmacen("DOLORES")), 1);
  EXPECT_EQ(EnOrden(Corregix()), 12);
  // The findings' tag is "CLAVE" on "clave+coderror".
  auto hallazgos = plataforma::CTablaRegistros::Abrir(Corregix());
  ASSERT_TRUE(hallazgos);
  ASSERT_TRUE(hallazgos->PonerOrden(hallazgos->NumeroOrden("CLAVE")));
  EXPECT_TRUE(hallazgos->Buscar(shell::NombreAlmacen("DOLORES") + "104R002"));
  EXPECT_TRUE(guion.Mensajes().empty());
  const shell::SMensajeReorganizacion mensaje = reorganizacion.Mensaje(r);
  EXPECT_EQ(mensaje.codigo, "REORG03");
  EXPECT_EQ(mensaje.extra, "6");
}

TEST_F(Reorganizar, ConUnaDeclaracionAbiertaOUsadaPorOtroNoHaceNada) {
  Llenar();
  DanarIndices();
  const std::string antes = Contenido(DatosDec());
  const shell::CReorganizacion reorganizacion(&m_red);
  int llamadas = 0;
  auto progreso = [&llamadas](int, int, std::string_view) { ++llamadas; };

  // Open in this program.
  shell::SReorganizacion r = reorganizacion.Ejecutar(true, progreso);
  EXPECT_EQ(r.resultado, EResultadoReorganizar::DeclaracionAbierta);
  EXPECT_EQ(reorganizacion.Mensaje(r).codigo, "REORG01");

  // Open by another user of the store (the one declaration the damaged index still finds).
  {
    pruebas::CAyudante otro(KORVELIX_AYUDANTE_ALMACEN,
                            {"abierta", (m_dir / "red").string(), (m_dir / "local").string(), "FERNANDO"});
    ASSERT_EQ(otro.Linea(), "ABIERTA");
    marco::CGuionMensajes guion;
    r = reorganizacion.Ejecutar(false, progreso);
    EXPECT_EQ(r.resultado, EResultadoReorganizar::EnUso);
    EXPECT_EQ(reorganizacion.Mensaje(r).codigo, "REORG02");
    EXPECT_TRUE(guion.Mensajes().empty());
    otro.Terminar();
  }
  EXPECT_EQ(llamadas, 0);
  EXPECT_TRUE(Contenido(DatosDec()) == antes) << "the store was written";
  EXPECT_EQ(Lista().size(), 1u);

  // Once the other user has gone, it is done.
  EXPECT_EQ(reorganizacion.Ejecutar(false, progreso).resultado, EResultadoReorganizar::Hecho);
  EXPECT_EQ(Lista().size(), 6u);
}

TEST_F(Reorganizar, UnaTablaQueNoSePuedeReconstruirSeDiceYSeQuedaComoEstaba) {
  Llenar();
  // A page of the declarations' data filled with garbage: the file opens, its rows cannot all be read.
  std::string danado = Contenido(DatosDec());
  const std::size_t paginas = danado.size() / 4096;
  ASSERT_GT(paginas, 6u);
  std::mt19937 azar(58);
  for (std::size_t i = 0; i < 4096; ++i) danado[(paginas / 2) * 4096 + i] = static_cast<char>(azar());
  {
    std::ofstream f(DatosDec(), std::ios::binary | std::ios::trunc);
    f << danado;
  }
  const std::string hallazgos = Contenido(Corregix());
  marco::CGuionMensajes guion;
  const shell::CReorganizacion reorganizacion(&m_red);
  const shell::SReorganizacion r = reorganizacion.Ejecutar(false);
  EXPECT_EQ(r.resultado, EResultadoReorganizar::Danada);
  EXPECT_EQ(r.tabla, "DatosDec");
  EXPECT_TRUE(Contenido(DatosDec()) == danado) << "the damaged table was written";
  EXPECT_TRUE(Contenido(Corregix()) == hallazgos) << "the findings were written after the failure";
  const shell::SMensajeReorganizacion mensaje = reorganizacion.Mensaje(r);
  EXPECT_EQ(mensaje.codigo, "REORG04");
  EXPECT_EQ(mensaje.extra, plataforma::Utf8ACp1252(m_red.RutaTabla("DatosDec")));
  // From now on the store is only read; a second try says so and touches nothing.
  EXPECT_TRUE(m_red.TablaDanada("DatosDec"));
  const shell::SReorganizacion otra = reorganizacion.Ejecutar(false);
  EXPECT_EQ(otra.resultado, EResultadoReorganizar::AlmacenDanado);
  EXPECT_EQ(reorganizacion.Mensaje(otra).codigo, "ALM008");
  EXPECT_TRUE(Contenido(DatosDec()) == danado);
}

}  // namespace

}  // namespace prueba_reorganizar
