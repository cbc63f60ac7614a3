// The store of declarations under faults, as the index and the exchange files meet them: a new declaration on a
// full disk, a store cut short or with a page of garbage, a store whose key nests without end.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "AlmacenPrueba.h"
#include "DiscoLleno.h"
#include "SinPermisoDeEscritura.h"
#include "framework/Tabla.h"
#include "shell/IndiceDeclaraciones.h"
#include "shell/Intercambio.h"
#include "shell/Reorganizar.h"
#include "ximardol.h"

namespace prueba_almacen_averiado {

namespace {

namespace fs = std::filesystem;
using marco::CGuionMensajes;
using pruebasalmacen::AlmacenTest;
using shell::CIndiceDeclaraciones;
using shell::NombreAlmacen;

constexpr int kDeclaraciones = 12;

std::string Contenido(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class AlmacenAveriadoTest : public AlmacenTest {
 protected:
  void TearDown() override {
    for (const char* tabla : {"DatosDec.DBF", "Corregix.DBF"}) {
      marco::MotorRegistros().MarcarRescate(m_dir / "red" / tabla, false);
    }
    AlmacenTest::TearDown();
  }

  static std::string NombreDe(int i) { return NombreAlmacen("DECLARACION " + std::to_string(10 + i)); }
  static char RellenoDe(int i) { return static_cast<char>('A' + i); }

  // A store of twelve D-100 declarations, each with its data area filled with its own letter.
  void LlenarAlmacen() {
    std::vector<shell::SDeclaracionAlmacen> declaraciones;
    for (int i = 0; i < kDeclaraciones; ++i) {
      declaraciones.push_back(Declaracion(NombreDe(i), 2, RellenoDe(i)));
      declaraciones.back().clave = NombreDe(i);
    }
    Guardar(declaraciones);
  }
};

// A new declaration on a disk with no room for its data: it is refused with the disk's own message and leaves no
// row behind (a row without its data would later open as a missing or damaged declaration). With room again, the
// row comes with a whole blank data area of its tax.
TEST_F(AlmacenAveriadoTest, UnaAltaEnUnDiscoLlenoNoDejaUnaFilaSinDatos) {
  CGuionMensajes guion;
  CIndiceDeclaraciones indice(&m_red, &m_local);
  ASSERT_TRUE(indice.OnInitDialog());
  indice.OnCambioNombre("NUEVA");
  {
    pruebas::CDiscoLleno lleno(fs::file_size(DatosDec()));
    ASSERT_TRUE(lleno.Puesto());
    indice.OnAlta();
  }
  EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{"ALM005"}));
  EXPECT_EQ(indice.EsNueva, 0);
  EXPECT_TRUE(Filas().empty());

  indice.OnCambioNombre("NUEVA");
  indice.OnAlta();
  indice.PonerTipo(1);
  indice.OnCambioNombre("BIENES");
  indice.OnAlta();
  EXPECT_EQ(Filas(), (std::vector<std::string>{"NUEVA|0||" + std::to_string(sizeof(DatosRenta)),
                                               "BIENES|3||" + std::to_string(sizeof(DatosPatrimonio))}));
  EXPECT_EQ(guion.Codigos().size(), 1u);
}

// A store cut short (its last sixth lost: the rows whose data lay there go with it), and one with a page of garbage
// in the middle: the check says so once, naming the file; the
// index lists what can be read and offers no new declaration and no deletion; every declaration that can be read
// exports whole; nothing is imported; the file is never written.
TEST_F(AlmacenAveriadoTest, UnAlmacenDanadoSeListaYExportaSinEscribirNada) {
  LlenarAlmacen();
  const std::string limpio = Contenido(DatosDec());
  std::mt19937 azar(47);
  const struct {
    const char* que;
    std::string bytes;
  } danos[] = {
      {"cut short", limpio.substr(0, limpio.size() / 6 * 5)},
      {"a page of garbage", [&] {
         std::string b = limpio;
         const std::size_t pagina = b.size() / 4096 / 2;
         for (std::size_t i = 0; i < 4096; ++i) b[pagina * 4096 + i] = static_cast<char>(azar());
         return b;
       }()},
  };
  for (const auto& dano : danos) {
    SCOPED_TRACE(dano.que);
    { std::ofstream(DatosDec(), std::ios::binary | std::ios::trunc) << dano.bytes; }
    marco::MotorRegistros().MarcarRescate(DatosDec(), false);
    CGuionMensajes guion({}, marco::kBotonAceptar);

    EXPECT_EQ(marco::ComprobarAlmacen(&m_red), 0);
    ASSERT_EQ(guion.Codigos(), (std::vector<std::string>{"ALM006"}));
    EXPECT_EQ(guion.Mensajes()[0].extra, (m_red.DameDirectorio() + "DatosDec.DBF"));
    EXPECT_FALSE(Almacen().Escribible());

    CIndiceDeclaraciones indice(&m_red, &m_local);
    ASSERT_TRUE(indice.OnInitDialog());
    EXPECT_GE(indice.Listadas(), kDeclaraciones / 3);
    EXPECT_TRUE(indice.Habilitado(shell::kIdSeleccionar));
    EXPECT_FALSE(indice.Habilitado(shell::kIdBaja));
    indice.OnCambioNombre("OTRA");
    EXPECT_FALSE(indice.Habilitado(shell::kIdAlta));
    EXPECT_EQ(indice.AnadirDeclaracion(NombreAlmacen("OTRA")), 0);

    // Every declaration offered for export exports whole.
    const auto exportables = shell::DeclaracionesExportables(Almacen(), shell::EClaseIntercambio::Renta);
    EXPECT_GE(exportables.size(), static_cast<std::size_t>(kDeclaraciones / 3));
    std::vector<std::string> nombres;
    for (const auto& f : exportables) nombres.push_back(f.clave);
    const fs::path fichero = m_dir / "rescatadas.ren";
    EXPECT_EQ(shell::ExportarDeclaraciones(Almacen(), fichero, nombres), shell::kMsgExportadas);
    shell::SFicheroIntercambio leido;
    EXPECT_EQ(shell::AnalizarIntercambio(fichero, shell::EClaseIntercambio::Renta, leido), "");
    std::vector<std::size_t> todas;
    for (std::size_t i = 0; i < leido.entradas.size(); ++i) todas.push_back(i);
    std::vector<shell::SDeclaracionAlmacen> traidas;
    ASSERT_TRUE(shell::LeerDeclaracionesIntercambio(leido, todas, traidas));
    ASSERT_EQ(traidas.size(), nombres.size());
    for (const auto& d : traidas) {
      const int i = std::stoi(std::string(d.clave.substr(12, 2))) - 10;
      EXPECT_EQ(d.clave, NombreDe(i));
      EXPECT_EQ(d.datos, std::vector<char>(sizeof(DatosRenta), RellenoDe(i))) << d.clave;
    }

    // Nothing goes in.
    EXPECT_EQ(Almacen().Guardar({Declaracion("OTRA", 2)}, {}), shell::EResultadoAlmacen::SoloLectura);
    EXPECT_EQ(Almacen().Borrar(NombreDe(kDeclaraciones - 1)), shell::EResultadoAlmacen::SoloLectura);
    EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{"ALM006", "ALM008"}));
    EXPECT_TRUE(Contenido(DatosDec()) == dano.bytes) << "the damaged store was written";
  }
}

// A store in a folder the user may not write (another user's, a read-only disk): said once at start (ALM010, naming
// the folder), then read as a damaged one is: the index lists every declaration and offers no new one, each one
// loads whole and exports; a write is refused with its own message (ALM011); the file is never written. The user
// is a child process, the folder and its files made read-only; run as root, the child first gives up root's way
// past permissions.
TEST_F(AlmacenAveriadoTest, UnAlmacenQueNoSePuedeEscribirSeConsultaSinEscribir) {
  LlenarAlmacen();
  const std::string antes = Contenido(DatosDec());
  EXPECT_TRUE(marco::AlmacenAdmiteEscritura(m_red)) << "this process may write its own store";
  const fs::path carpeta = m_dir / "red";
  // The export goes to a folder of the test's own that the child may write.
  const fs::path salida = m_dir / "salida";
  fs::create_directories(salida);
  fs::permissions(salida, fs::perms::all);
  const fs::path exportado = salida / "sololectura.ren";
  pruebas::CarpetaSoloLectura(carpeta, true);
  const std::string fallos = pruebas::FallosEnUnHijoSinPrivilegios([&](const pruebas::FComprobar& comprobar) {
    comprobar(!marco::AlmacenAdmiteEscritura(m_red), "the store was taken as writable");
    CGuionMensajes guion({}, marco::kBotonAceptar);
    comprobar(marco::ComprobarAlmacen(&m_red) == 0, "the start's check found nothing");
    comprobar(guion.Codigos() == std::vector<std::string>{"ALM010"}, "not said once with ALM010 at start");
    comprobar(!guion.Mensajes().empty() && guion.Mensajes()[0].extra == m_red.DameDirectorio(),
              "the message does not name the folder");
    comprobar(!Almacen().Escribible(), "the store was left writable after the check");
    CIndiceDeclaraciones indice(&m_red, &m_local);
    comprobar(indice.OnInitDialog(), "the index did not open");
    comprobar(indice.Listadas() == kDeclaraciones, "not every declaration is listed");
    comprobar(indice.Habilitado(shell::kIdSeleccionar), "no declaration can be opened");
    indice.OnCambioNombre("OTRA");
    comprobar(!indice.Habilitado(shell::kIdAlta), "a new declaration is offered");
    comprobar(indice.AnadirDeclaracion(NombreAlmacen("OTRA")) == 0, "a new declaration was added");
    std::vector<std::string> nombres;
    for (int i = 0; i < kDeclaraciones; ++i) {
      shell::SDeclaracionAlmacen d;
      comprobar(Almacen().Cargar(NombreDe(i), d) == shell::EResultadoAlmacen::Hecho &&
                    d.datos == std::vector<char>(sizeof(DatosRenta), RellenoDe(i)),
                NombreDe(i) + " does not load whole");
      nombres.push_back(NombreDe(i));
    }
    comprobar(shell::ExportarDeclaraciones(Almacen(), exportado, nombres) == shell::kMsgExportadas,
              "the declarations did not export");
    comprobar(Almacen().Guardar({Declaracion("OTRA", 2)}, {}) == shell::EResultadoAlmacen::SoloLectura,
              "a new declaration was not refused as read-only");
    comprobar(Almacen().Borrar(NombreDe(0)) == shell::EResultadoAlmacen::SoloLectura,
              "a deletion was not refused as read-only");
    // Reorganising writes too: refused with the same message, not taken for a damaged store.
    const shell::CReorganizacion reorganizacion(&m_red);
    const shell::SReorganizacion reorganizada = reorganizacion.Ejecutar(false);
    comprobar(reorganizada.resultado == shell::EResultadoReorganizar::AlmacenDanado &&
                  reorganizacion.Mensaje(reorganizada).codigo == "ALM011",
              "the reorganisation was not refused with ALM011");
    std::string dichos;
    for (const auto& c : guion.Codigos()) dichos += " " + c;
    comprobar(guion.Codigos() == std::vector<std::string>{"ALM010", "ALM011"},
              "the refused new declaration did not say ALM011 (once): said" + dichos);
  });
  pruebas::CarpetaSoloLectura(carpeta, false);
  EXPECT_EQ(fallos, "");
  shell::SFicheroIntercambio leido;
  EXPECT_EQ(shell::AnalizarIntercambio(exportado, shell::EClaseIntercambio::Renta, leido), "");
  EXPECT_EQ(leido.entradas.size(), static_cast<std::size_t>(kDeclaraciones));
  EXPECT_TRUE(Contenido(DatosDec()) == antes) << "the read-only store was written";
  fs::remove(exportado);
}

// A store whose key nests 20,000 deep is a damaged store: said once; its rescue keeps the keys the declarations
// were stored with, so the index lists every one of them (and offers no new one), each opens by its name, and
// they export whole, which is the recovery the message advises. Nothing runs out of stack, nothing is written.
TEST_F(AlmacenAveriadoTest, UnaClaveAnidadaSinFinListaYAbreLasDeclaracionesIntactas) {
  constexpr int kMuchas = 18;
  std::vector<shell::SDeclaracionAlmacen> declaraciones;
  for (int i = 0; i < kMuchas; ++i) declaraciones.push_back(Declaracion(NombreDe(i), 2, RellenoDe(i)));
  Guardar(declaraciones);
  sqlite3* bd = nullptr;
  ASSERT_EQ(sqlite3_open(DatosDec().c_str(), &bd), SQLITE_OK);
  const std::string sql = "UPDATE etiquetas SET expresion = '" + std::string(20000, '(') + "clave" +
                          std::string(20000, ')') + "'";
  ASSERT_EQ(sqlite3_exec(bd, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(bd);
  const std::string danado = Contenido(DatosDec());

  CGuionMensajes guion({}, marco::kBotonAceptar);
  EXPECT_EQ(marco::ComprobarAlmacen(&m_red), 0);
  CIndiceDeclaraciones indice(&m_red, &m_local);
  ASSERT_TRUE(indice.OnInitDialog());
  EXPECT_EQ(indice.Listadas(), kMuchas);
  for (int i = 0; i < kMuchas; ++i) EXPECT_EQ(indice.Filas()[static_cast<std::size_t>(i)].nombre, NombreDe(i));
  EXPECT_TRUE(indice.Habilitado(shell::kIdSeleccionar));
  EXPECT_FALSE(indice.Habilitado(shell::kIdBaja));
  indice.OnCambioNombre("OTRA");
  EXPECT_FALSE(indice.Habilitado(shell::kIdAlta));

  std::vector<std::string> nombres;
  for (int i = 0; i < kMuchas; ++i) {
    EXPECT_EQ(Almacen().Existe(NombreDe(i)), 1) << NombreDe(i);
    shell::SDeclaracionAlmacen d;
    ASSERT_EQ(Almacen().Cargar(NombreDe(i), d), shell::EResultadoAlmacen::Hecho) << NombreDe(i);
    EXPECT_EQ(d.datos, std::vector<char>(sizeof(DatosRenta), RellenoDe(i)));
    nombres.push_back(NombreDe(i));
  }
  EXPECT_EQ(shell::DeclaracionesExportables(Almacen(), shell::EClaseIntercambio::Renta).size(),
            static_cast<std::size_t>(kMuchas));
  const fs::path fichero = m_dir / "rescatadas.ren";
  EXPECT_EQ(shell::ExportarDeclaraciones(Almacen(), fichero, nombres), shell::kMsgExportadas);
  shell::SFicheroIntercambio leido;
  EXPECT_EQ(shell::AnalizarIntercambio(fichero, shell::EClaseIntercambio::Renta, leido), "");
  EXPECT_EQ(leido.entradas.size(), static_cast<std::size_t>(kMuchas));
  EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{"ALM006"}));
  EXPECT_TRUE(Contenido(DatosDec()) == danado) << "the damaged store was written";
}

// A store damaged while the program runs (after its start's check: a page overwritten with garbage): a new
// declaration, an import and a deletion each check the file before writing, say the store is damaged (once,
// naming the file; then that it is only read), and write nothing into it.
TEST_F(AlmacenAveriadoTest, UnAlmacenDanadoDespuesDeArrancarNoRecibeNada) {
  LlenarAlmacen();
  const fs::path fichero = m_dir / "nuevas.ren";
  ASSERT_TRUE(shell::EscribirIntercambio(fichero, shell::VersionPrograma(), {Declaracion("IMPORTADA", 1, 'i')}));
  CGuionMensajes guion({}, marco::kBotonAceptar);
  ASSERT_EQ(marco::ComprobarAlmacen(&m_red), 1);
  CIndiceDeclaraciones indice(&m_red, &m_local);
  ASSERT_TRUE(indice.OnInitDialog());
  indice.OnCambioNombre("NUEVA");
  ASSERT_TRUE(indice.Habilitado(shell::kIdAlta));

  std::string bytes = Contenido(DatosDec());
  std::mt19937 azar(1234);
  const std::size_t pagina = bytes.size() / 4096 / 2;
  for (std::size_t i = 0; i < 4096; ++i) bytes[pagina * 4096 + i] = static_cast<char>(azar());
  {
    std::fstream f(DatosDec(), std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(pagina * 4096));
    f.write(bytes.data() + pagina * 4096, 4096);
  }

  indice.OnAlta();
  EXPECT_EQ(indice.EsNueva, 0);
  EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{"ALM006"}));
  ASSERT_FALSE(guion.Mensajes().empty());
  EXPECT_EQ(guion.Mensajes()[0].extra, m_red.DameDirectorio() + "DatosDec.DBF");
  EXPECT_FALSE(indice.Habilitado(shell::kIdAlta)) << "a new declaration is still offered";
  EXPECT_FALSE(Almacen().Escribible());

  shell::SFicheroIntercambio analizado;
  ASSERT_EQ(shell::AnalizarIntercambio(fichero, shell::EClaseIntercambio::Renta, analizado), "");
  EXPECT_EQ(shell::ImportarDeclaraciones(Almacen(), analizado, {0}, {}).codigo, shell::kMsgSoloLectura);
  EXPECT_EQ(Almacen().Borrar(NombreDe(0)), shell::EResultadoAlmacen::SoloLectura);
  EXPECT_EQ(guion.Veces("ALM006"), 1);
  EXPECT_TRUE(Contenido(DatosDec()) == bytes) << "the damaged store was written";

  // The same damage found by the import, and by a deletion, as the first write after it.
  for (const bool importar : {true, false}) {
    SCOPED_TRACE(importar ? "import" : "deletion");
    marco::MotorRegistros().MarcarRescate(DatosDec(), false);
    CGuionMensajes otro({}, marco::kBotonAceptar);
    if (importar) {
      EXPECT_EQ(shell::ImportarDeclaraciones(Almacen(), analizado, {0}, {}).codigo, "ALM006");
      EXPECT_TRUE(otro.Codigos().empty());
    } else {
      EXPECT_EQ(Almacen().Borrar(NombreDe(1)), shell::EResultadoAlmacen::Avisado);
      EXPECT_EQ(otro.Codigos(), (std::vector<std::string>{"ALM006"}));
    }
    EXPECT_TRUE(Contenido(DatosDec()) == bytes) << "the damaged store was written";
  }
}

// A disk with no room: the import says so as a full disk (ALM005), as the other writers do, whether the system
// refuses the first page the store's journal needs or only the store's own growth; nothing is imported.
TEST_F(AlmacenAveriadoTest, UnaImportacionEnUnDiscoLlenoLoDiceComoDiscoLleno) {
  Guardar({Declaracion("YA", 2, 'y')});
  const fs::path fichero = m_dir / "nuevas.ren";
  ASSERT_TRUE(shell::EscribirIntercambio(fichero, shell::VersionPrograma(),
                                         {Declaracion("UNA", 1, 'u'), Declaracion("OTRA", 2, 'o')}));
  shell::SFicheroIntercambio analizado;
  ASSERT_EQ(shell::AnalizarIntercambio(fichero, shell::EClaseIntercambio::Renta, analizado), "");
  const std::vector<std::string> antes = Filas();
  for (const std::uintmax_t limite : {std::uintmax_t{4096}, fs::file_size(DatosDec())}) {
    SCOPED_TRACE("files limited to " + std::to_string(limite) + " bytes");
    shell::SResultadoImportacion resultado;
    {
      pruebas::CDiscoLleno lleno(limite);
      ASSERT_TRUE(lleno.Puesto());
      resultado = shell::ImportarDeclaraciones(Almacen(), analizado, {0, 1}, {});
    }
    EXPECT_EQ(resultado.codigo, shell::kMsgSinEspacio);
    EXPECT_EQ(resultado.importadas, 0);
    EXPECT_EQ(Filas(), antes);
  }
  // And a new declaration from the index, the same.
  CGuionMensajes guion;
  CIndiceDeclaraciones indice(&m_red, &m_local);
  ASSERT_TRUE(indice.OnInitDialog());
  indice.OnCambioNombre("NUEVA");
  {
    pruebas::CDiscoLleno lleno(4096);
    ASSERT_TRUE(lleno.Puesto());
    indice.OnAlta();
  }
  EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{"ALM005"}));
  EXPECT_EQ(Filas(), antes);
  // With room again, the import goes through.
  EXPECT_EQ(shell::ImportarDeclaraciones(Almacen(), analizado, {0, 1}, {}).codigo, shell::kMsgImportadas);
}

// The index opened while another user holds a write transaction that keeps everyone from reading: the busy
// store's message (answered "Cancelar"), and an index that offers nothing (no row, no "Alta", no choice) and says
// the store is not open; tried again meanwhile, it stays so without a word. Once the other user lets go, the next
// try fills the list and a new declaration is offered again.
TEST_F(AlmacenAveriadoTest, UnAlmacenOcupadoAlAbrirElIndiceNoOfreceNadaHastaQueSeAbre) {
  LlenarAlmacen();
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open(DatosDec().c_str(), &otro), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  CGuionMensajes guion({marco::kBotonCancelar}, marco::kBotonCancelar);
  CIndiceDeclaraciones indice(&m_red, &m_local);
  EXPECT_FALSE(indice.OnInitDialog());
  EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{"ALM001"}));
  EXPECT_FALSE(indice.AlmacenAbierto());
  EXPECT_EQ(indice.Listadas(), 0);
  EXPECT_EQ(indice.TextoTotal(), "") << "a store not read is counted as an empty one";
  EXPECT_EQ(indice.NumeroFilas(), 0) << "a store not read is listed as empty rows";
  indice.OnCambioNombre("NUEVA");
  indice.CambiarFiltro(true, false);
  for (int id : {shell::kIdAlta, shell::kIdBaja, shell::kIdSeleccionar, shell::kIdBuscar, shell::kIdRenta}) {
    EXPECT_FALSE(indice.Habilitado(id)) << id;
  }
  EXPECT_FALSE(indice.ReintentarAlmacen());
  EXPECT_EQ(guion.Codigos().size(), 1u);

  ASSERT_EQ(sqlite3_exec(otro, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(otro);
  EXPECT_TRUE(indice.ReintentarAlmacen());
  EXPECT_TRUE(indice.AlmacenAbierto());
  EXPECT_EQ(indice.Listadas(), kDeclaraciones);
  EXPECT_EQ(indice.TextoTotal(), std::to_string(kDeclaraciones));
  EXPECT_TRUE(indice.Habilitado(shell::kIdBuscar));
  EXPECT_FALSE(indice.FiltroPatrimonio()) << "the filter chosen meanwhile was lost";
  indice.OnCambioNombre("NUEVA");
  EXPECT_TRUE(indice.Habilitado(shell::kIdAlta));
  EXPECT_EQ(guion.Codigos().size(), 1u);
}

}  // namespace

}  // namespace prueba_almacen_averiado
