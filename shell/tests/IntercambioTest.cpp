// Exchange files: their bytes, the export through a temporary file, and the import that checks everything
// before it writes all or nothing into the store.
#include "shell/Intercambio.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "AlmacenPrueba.h"
#include "framework/DlgMensaje.h"
#include "framework/DlgMensajeReglas.h"
#include "framework/Hallazgos.h"
#include "framework/Imagen.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/Validador.h"
#include "platform/Texto.h"

namespace prueba_intercambio {

namespace {

namespace fs = std::filesystem;
using pruebasalmacen::AlmacenTest;
using shell::EClaseIntercambio;
using shell::EDecisionNombre;
using shell::NombreAlmacen;
using shell::SDecisionNombre;
using shell::SFicheroIntercambio;

std::string LeerBytes(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void EscribirBytes(const fs::path& ruta, const std::string& bytes) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(IntercambioFormato, CamposDeVersionYCuenta) {
  const auto cuenta = shell::CampoCuenta(7);
  EXPECT_EQ(std::string(cuenta.data(), cuenta.size()), std::string("7\0   ", 5));
  const auto grande = shell::CampoCuenta(9999);
  EXPECT_EQ(std::string(grande.data(), grande.size()), std::string("9999\0", 5));
  // A short version fills the rest with blanks; a long one is cut.
  const auto corta = shell::CampoVersion("1.2");
  EXPECT_EQ(std::string(corta.data(), corta.size()), "1.2        ");
  const auto larga = shell::CampoVersion("1999.1.0.12345");
  EXPECT_EQ(std::string(larga.data(), larga.size()), "1999.1.0.12");

  struct SCaso {
    std::string bytes;
    std::optional<int> cuenta;
  };
  for (const SCaso& c : {SCaso{std::string("7\0   ", 5), 7}, SCaso{std::string("12\0\0\0", 5), 12},
                         SCaso{"3    ", 3}, SCaso{std::string("\0    ", 5), std::nullopt},
                         SCaso{std::string("-1\0  ", 5), std::nullopt}, SCaso{std::string("1x\0  ", 5), std::nullopt},
                         SCaso{std::string("2\0 9 ", 5), std::nullopt}, SCaso{"     ", std::nullopt}}) {
    EXPECT_EQ(shell::LeerCampoCuenta(c.bytes.data()), c.cuenta) << c.bytes;
  }
}

class IntercambioTest : public AlmacenTest {
 protected:
  fs::path Fichero(const std::string& nombre) const { return m_dir / nombre; }

  // Exports straight from declarations (not through the store).
  fs::path Exportar(const std::string& nombre, const std::vector<shell::SDeclaracionAlmacen>& declaraciones,
                    std::string_view version = shell::VersionPrograma()) {
    const fs::path ruta = Fichero(nombre);
    EXPECT_TRUE(shell::EscribirIntercambio(ruta, version, declaraciones));
    return ruta;
  }
  std::string Analizar(const fs::path& ruta, EClaseIntercambio clase, SFicheroIntercambio& fichero) {
    return shell::AnalizarIntercambio(ruta, clase, fichero);
  }
  // Imports every declaration of a sound file, answering clashes from `respuestas` in turn.
  shell::SResultadoImportacion Importar(const fs::path& ruta, EClaseIntercambio clase,
                                        std::vector<SDecisionNombre> respuestas = {},
                                        std::vector<std::string>* preguntas = nullptr) {
    SFicheroIntercambio fichero;
    EXPECT_EQ(Analizar(ruta, clase, fichero), "");
    std::vector<std::size_t> todas;
    for (std::size_t i = 0; i < fichero.entradas.size(); ++i) todas.push_back(i);
    std::size_t siguiente = 0;
    return shell::ImportarDeclaraciones(Almacen(), fichero, todas, [&](const std::string& nombre, bool) {
      if (preguntas != nullptr) preguntas->push_back(std::string(plataforma::RecortaDerecha(nombre)));
      return siguiente < respuestas.size() ? respuestas[siguiente++] : SDecisionNombre{EDecisionNombre::Cancelar, ""};
    });
  }
  std::vector<char> DatosDe(const std::string& nombre) {
    shell::SDeclaracionAlmacen d;
    EXPECT_EQ(Almacen().Cargar(nombre, d), shell::EResultadoAlmacen::Hecho);
    return d.datos;
  }
};

// A path typed whole in the import dialog passes its file type by: the extension says what the file holds, the type
// shown only when the name has neither extension.
TEST(IntercambioFormato, LaClaseDeUnFicheroEsLaDeSuExtension) {
  using enum EClaseIntercambio;
  EXPECT_EQ(ClaseDeFichero("/tmp/a.pat", Renta), Patrimonio);
  EXPECT_EQ(ClaseDeFichero("/tmp/a.PAT", Renta), Patrimonio);
  EXPECT_EQ(ClaseDeFichero("/tmp/a.ren", Patrimonio), Renta);
  EXPECT_EQ(ClaseDeFichero("/tmp/a.Ren", Patrimonio), Renta);
  EXPECT_EQ(ClaseDeFichero("/tmp/a.txt", Patrimonio), Patrimonio);
  EXPECT_EQ(ClaseDeFichero("/tmp/pat", Renta), Renta);
  EXPECT_EQ(ClaseDeFichero("/tmp/a.", Renta), Renta);
}

TEST_F(IntercambioTest, ExportarEscribeElFormatoEntero) {
  Guardar({Declaracion("ORDINARIA", 2, 'o', "1"), Declaracion("BIENES", 3, 'b', "0")});
  const fs::path ruta = Fichero("mixto.ren");
  EXPECT_EQ(shell::ExportarDeclaraciones(Almacen(), ruta, {NombreAlmacen("ORDINARIA"), NombreAlmacen("BIENES")},
                                         "1999.1.0"),
            shell::kMsgExportadas);
  const std::string bytes = LeerBytes(ruta);
  ASSERT_EQ(bytes.size(), 84312u);  // 16 + (68 + 61,624) + (68 + 22,536)
  EXPECT_EQ(bytes.substr(0, 16), std::string("1999.1.0   2\0   ", 16));
  const std::string primera = bytes.substr(16, 68);
  EXPECT_EQ(primera.substr(0, 52), NombreAlmacen("ORDINARIA") + std::string(2, '\0'));
  EXPECT_EQ(primera.substr(52, 4), std::string("\x02\0\0\0", 4));
  EXPECT_EQ(primera.substr(56, 6), std::string(6, '\0'));
  EXPECT_EQ(primera[62], 'P');
  EXPECT_EQ(primera[63], '\0');
  EXPECT_EQ(primera.substr(64, 4), "1234");
  EXPECT_EQ(bytes[16 + 68], 'o');
  const std::string segunda = bytes.substr(16 + 68 + 61624, 68);
  EXPECT_EQ(segunda.substr(52, 4), std::string("\x03\0\0\0", 4));
  EXPECT_EQ(segunda[62], 'E');
  // Only the file itself is left in the folder.
  int ficheros = 0;
  for (const auto& e : fs::directory_iterator(m_dir)) ficheros += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(ficheros, 1);
}

// The closing message of an export or an import, as a person reads it in each language: one declaration is said
// in the singular ("1 declaraciones" read wrong), any other count in the plural; other messages go as they came.
TEST_F(IntercambioTest, ElMensajeFinalDiceUnaDeclaracionEnSingular) {
  struct SIdioma {
    const char* letra;
    const char* una;     // "1 " and the singular, Windows-1252
    const char* varias;  // the plural after the count
  };
  const SIdioma idiomas[] = {{"e", "1 declaraci\xF3n", " declaraciones"},
                             {"c", "1 declaraci\xF3", " declaracions"},
                             {"g", "1 declaraci\xF3n", " declaraci\xF3ns"},
                             {"v", "1 declaraci\xF3", " declaracions"}};
  for (const SIdioma& idioma : idiomas) {
    marco::PonerIdiomaV(idioma.letra);
    for (const std::string_view codigo : {shell::kMsgExportadas, shell::kMsgImportadas}) {
      for (const std::size_t cuenta : {std::size_t{1}, std::size_t{2}, std::size_t{50}}) {
        SCOPED_TRACE(std::string(idioma.letra) + " " + std::string(codigo) + " " + std::to_string(cuenta));
        const shell::SMensajeFinal final = shell::MensajeFinalIntercambio(codigo, cuenta);
        EXPECT_EQ(final.extra, std::to_string(cuenta));
        marco::CDlgMensaje mensaje(nullptr, &m_local);
        ASSERT_EQ(mensaje.BuscarMensaje(final.codigo), 1) << final.codigo;
        const std::string texto = marco::ComponerTexto(mensaje.DameTexto(), final.extra);
        if (cuenta == 1) {
          EXPECT_NE(texto.find(idioma.una), std::string::npos) << texto;
          EXPECT_EQ(texto.find(idioma.varias), std::string::npos) << texto;
        } else {
          EXPECT_NE(texto.find(std::to_string(cuenta) + idioma.varias), std::string::npos) << texto;
        }
      }
    }
  }
  marco::PonerIdiomaV("e");
  for (const std::string_view otro : {shell::kMsgNoSeEscribe, shell::kMsgDanado, std::string_view{}}) {
    const shell::SMensajeFinal final = shell::MensajeFinalIntercambio(otro, 1);
    EXPECT_EQ(final.codigo, otro);
    EXPECT_TRUE(final.extra.empty());
  }
}

TEST_F(IntercambioTest, UnaExportacionFallidaNoTocaElFicheroQueHabia) {
  Guardar({Declaracion("ANA", 1)});
  AnadirDirecto(NombreAlmacen("ROTA"), 1);  // a row without its data area
  const fs::path ruta = Fichero("antes.ren");
  EscribirBytes(ruta, "lo que habia");
  EXPECT_EQ(shell::ExportarDeclaraciones(Almacen(), ruta, {NombreAlmacen("ANA"), NombreAlmacen("ROTA")}),
            shell::kMsgAlmacenDanado);
  EXPECT_EQ(shell::ExportarDeclaraciones(Almacen(), ruta, {NombreAlmacen("NADIE")}), "MUES008");
  EXPECT_EQ(shell::ExportarDeclaraciones(Almacen(), m_dir / "no-existe" / "x.ren", {NombreAlmacen("ANA")}),
            shell::kMsgNoSeEscribe);
  EXPECT_EQ(LeerBytes(ruta), "lo que habia");
  EXPECT_EQ(shell::ExportarDeclaraciones(Almacen(), ruta, {}), shell::kMsgSinDeclaraciones);
}

TEST_F(IntercambioTest, LasExportablesSonLasDeSuImpuesto) {
  Guardar({Declaracion("B", 2), Declaracion("A", 1), Declaracion("C", 3)});
  AnadirDirecto(NombreAlmacen("NUEVA"), 0);
  std::vector<std::string> renta;
  for (const auto& f : shell::DeclaracionesExportables(Almacen(), EClaseIntercambio::Renta)) renta.push_back(f.clave);
  EXPECT_EQ(renta, (std::vector<std::string>{NombreAlmacen("A"), NombreAlmacen("B")}));
  EXPECT_EQ(shell::DeclaracionesExportables(Almacen(), EClaseIntercambio::Patrimonio).size(), 1u);
}

TEST_F(IntercambioTest, IdaYVueltaConservaCadaDeclaracion) {
  auto simplificada = Declaracion("SIMPLE", 1, 's', "1");
  simplificada.datos[0] = '\0';
  simplificada.datos.back() = '\xFF';
  const fs::path ruta = Exportar("ida.ren", {simplificada, Declaracion("ORDINARIA", 2, 'o')});
  const auto r = Importar(ruta, EClaseIntercambio::Renta);
  EXPECT_EQ(r.codigo, shell::kMsgImportadas);
  EXPECT_EQ(r.importadas, 2);
  EXPECT_EQ(Filas(), (std::vector<std::string>{"SIMPLE|1||61624", "ORDINARIA|2||61624"}));
  EXPECT_EQ(DatosDe("SIMPLE"), simplificada.datos);
  shell::SDeclaracionAlmacen leida;
  ASSERT_EQ(Almacen().Cargar("SIMPLE", leida), shell::EResultadoAlmacen::Hecho);
  // "1" is pesetas: 'P' in the file, and the import stores pesetas as the program's own declarations hold them.
  EXPECT_EQ(marco::LetraMoneda(leida.moneda), marco::kMonedaPesetas);
  EXPECT_EQ(std::string(leida.liqui311.data(), 4), "1234");
}

// The currency the documents show a declaration in goes through the file and comes back: a declaration the program
// made (its currency field blank) is in pesetas, 'P', and comes back blank; a declaration in euros ("0") is 'E' and
// comes back "0". Every field of the row the file carries comes back equal (name, type, currency, liqui311, data
// area); the interface language, which the file does not carry, comes back blank.
TEST_F(IntercambioTest, LaMonedaQueMuestraLaDeclaracionVaYVuelve) {
  struct SCaso {
    const char* nombre;
    std::string moneda;  // as stored
    char letra;          // in the file
  };
  const SCaso casos[] = {{"PESETAS", "", 'P'}, {"EUROS", "0", 'E'}};
  std::vector<shell::SDeclaracionAlmacen> originales;
  for (const SCaso& c : casos) originales.push_back(Declaracion(c.nombre, 1, 'm', c.moneda));
  Guardar(originales);
  std::vector<shell::SDeclaracionAlmacen> guardadas;
  for (const SCaso& c : casos) {
    shell::SDeclaracionAlmacen d;
    ASSERT_EQ(Almacen().Cargar(NombreAlmacen(c.nombre), d), shell::EResultadoAlmacen::Hecho);
    guardadas.push_back(std::move(d));
  }
  const fs::path ruta = Fichero("monedas.ren");
  ASSERT_EQ(shell::ExportarDeclaraciones(Almacen(), ruta, {NombreAlmacen("PESETAS"), NombreAlmacen("EUROS")},
                                         "1999.1.0"),
            shell::kMsgExportadas);
  const std::string bytes = LeerBytes(ruta);
  EXPECT_EQ(bytes[16 + 62], 'P');
  EXPECT_EQ(bytes[16 + 68 + 61624 + 62], 'E');
  // Into an empty store.
  for (const SCaso& c : casos) ASSERT_EQ(Almacen().Borrar(NombreAlmacen(c.nombre)), shell::EResultadoAlmacen::Hecho);
  const auto r = Importar(ruta, EClaseIntercambio::Renta);
  EXPECT_EQ(r.codigo, shell::kMsgImportadas);
  for (std::size_t i = 0; i < guardadas.size(); ++i) {
    SCOPED_TRACE(casos[i].nombre);
    shell::SDeclaracionAlmacen vuelta;
    ASSERT_EQ(Almacen().Cargar(guardadas[i].clave, vuelta), shell::EResultadoAlmacen::Hecho);
    EXPECT_EQ(vuelta.clave, guardadas[i].clave);
    EXPECT_EQ(vuelta.tipodec, guardadas[i].tipodec);
    EXPECT_EQ(vuelta.moneda, guardadas[i].moneda);
    EXPECT_EQ(marco::LetraMoneda(vuelta.moneda), casos[i].letra);
    EXPECT_EQ(vuelta.liqui311, guardadas[i].liqui311);
    EXPECT_TRUE(vuelta.datos == guardadas[i].datos);
  }
}

// What the file does not carry: the interface language the declaration was last saved in (the import writes it
// blank, also over a row that held another declaration) and the findings stored under its name (an import removes
// those of each name it writes: they were another declaration's, and the next check makes them again).
TEST_F(IntercambioTest, LoQueElFicheroNoLlevaQuedaComoEnUnaFilaNueva) {
  Guardar({Declaracion("ANA", 1)});
  // The row of the only declaration, its language set as a save in Catalan leaves it.
  {
    auto t = plataforma::CTablaRegistros::Abrir(DatosDec(), {}, 0);
    ASSERT_TRUE(t);
    t->Primero();
    ASSERT_FALSE(t->FinDeFichero());
    ASSERT_TRUE(t->BloquearRegistro(t->NumeroRegistro(), 1000));
    ASSERT_TRUE(t->PonerTexto("idioma", "c"));
    t->DesbloquearTodo();
  }
  marco::CValidador validador(NombreAlmacen("ANA"));
  validador.PonerBaseDatos(&m_red);
  ASSERT_EQ(validador.AnadirHallazgo("104R002", 1, 4, 1), 1);
  ASSERT_EQ(marco::LeerHallazgos(&m_red, NombreAlmacen("ANA")).size(), 1u);
  const fs::path ruta = Exportar("otra.ren", {Declaracion("ANA", 2, 'n')});
  const auto r = Importar(ruta, EClaseIntercambio::Renta, {{shell::EDecisionNombre::Sobrescribir, ""}});
  EXPECT_EQ(r.codigo, shell::kMsgImportadas);
  EXPECT_EQ(DatosDe("ANA"), Declaracion("ANA", 2, 'n').datos);
  EXPECT_EQ(Filas(), (std::vector<std::string>{"ANA|2||61624"}));
  auto t = plataforma::CTablaRegistros::Abrir(DatosDec());
  ASSERT_TRUE(t);
  t->Primero();
  EXPECT_EQ(plataforma::Recorta(t->LeerTexto("idioma")), "");
  EXPECT_TRUE(marco::LeerHallazgos(&m_red, NombreAlmacen("ANA")).empty());
}

TEST_F(IntercambioTest, UnFicheroMaloSeRechazaConSuCodigo) {
  Guardar({Declaracion("YA", 3)});
  const std::string buena = LeerBytes(Exportar("buena.ren", {Declaracion("ANA", 1), Declaracion("EVA", 2)}));
  const std::string pat = LeerBytes(Exportar("buena.pat", {Declaracion("CASA", 3)}));
  const std::string otraVersion = LeerBytes(Exportar("vieja.ren", {Declaracion("ANA", 1)}, "1998.2.0"));
  auto cambiar = [&buena](std::size_t posicion, std::string bytes) {
    std::string b = buena;
    b.replace(posicion, bytes.size(), bytes);
    return b;
  };
  const std::size_t segunda = 16 + 68 + 61624;
  struct SCaso {
    const char* que;
    std::string bytes;
    EClaseIntercambio clase;
    std::string_view codigo;
  };
  const std::vector<SCaso> casos{
      {"vacio", "", EClaseIntercambio::Renta, shell::kMsgDanado},
      {"solo cabecera", buena.substr(0, 10), EClaseIntercambio::Renta, shell::kMsgDanado},
      {"cortado en una cabecera", buena.substr(0, segunda + 30), EClaseIntercambio::Renta, shell::kMsgDanado},
      {"cortado en los datos", buena.substr(0, buena.size() - 1), EClaseIntercambio::Renta, shell::kMsgDanado},
      {"bytes de mas", buena + "x", EClaseIntercambio::Renta, shell::kMsgDanado},
      {"cuenta menor", cambiar(11, std::string("1\0", 2)), EClaseIntercambio::Renta, shell::kMsgDanado},
      {"cuenta mayor", cambiar(11, std::string("3\0", 2)), EClaseIntercambio::Renta, shell::kMsgDanado},
      {"cuenta ilegible", cambiar(11, "ab"), EClaseIntercambio::Renta, shell::kMsgDanado},
      {"cuenta cero", cambiar(11, std::string("0\0", 2)), EClaseIntercambio::Renta, shell::kMsgSinDeclaraciones},
      {"tipo desconocido", cambiar(16 + 52, std::string("\x07\0\0\0", 4)), EClaseIntercambio::Renta,
       shell::kMsgDanado},
      {"tipo negativo", cambiar(segunda + 52, "\xFF\xFF\xFF\xFF"), EClaseIntercambio::Renta, shell::kMsgDanado},
      {"moneda rara", cambiar(16 + 62, "X"), EClaseIntercambio::Renta, shell::kMsgDanado},
      {"nombre en blanco", cambiar(16, std::string(50, ' ')), EClaseIntercambio::Renta, shell::kMsgDanado},
      // Names the index would not take typed: control bytes, bytes the code page leaves undefined.
      {"nombre con BEL", cambiar(16, "AN\x07"), EClaseIntercambio::Renta, shell::kMsgNombreNoValido},
      {"nombre con ESC", cambiar(16, "\x1B[2J"), EClaseIntercambio::Renta, shell::kMsgNombreNoValido},
      {"nombre con salto de linea", cambiar(segunda, "EVA\nX"), EClaseIntercambio::Renta,
       shell::kMsgNombreNoValido},
      {"nombre con retorno", cambiar(16, "A\rB"), EClaseIntercambio::Renta, shell::kMsgNombreNoValido},
      {"nombre con DEL", cambiar(16, "A\x7F"), EClaseIntercambio::Renta, shell::kMsgNombreNoValido},
      {"nombre con tabulador", cambiar(16, "A\tB"), EClaseIntercambio::Renta, shell::kMsgNombreNoValido},
      {"nombre fuera de la pagina de codigos", cambiar(16, "A\x81\x8D\x9D"), EClaseIntercambio::Renta,
       shell::kMsgNombreNoValido},
      {"otra version", otraVersion, EClaseIntercambio::Renta, shell::kMsgOtraVersion},
      {"patrimonio como renta", pat, EClaseIntercambio::Renta, shell::kMsgOtraClase},
      {"renta como patrimonio", buena, EClaseIntercambio::Patrimonio, shell::kMsgOtraClase},
  };
  const auto antes = Filas();
  for (const SCaso& c : casos) {
    const fs::path ruta = Fichero("mala.ren");
    EscribirBytes(ruta, c.bytes);
    SFicheroIntercambio fichero;
    EXPECT_EQ(Analizar(ruta, c.clase, fichero), c.codigo) << c.que;
    EXPECT_TRUE(fichero.entradas.empty()) << c.que;
  }
  SFicheroIntercambio fichero;
  EXPECT_EQ(Analizar(Fichero("no-existe.ren"), EClaseIntercambio::Renta, fichero), shell::kMsgFicheroNoEncontrado);
  EXPECT_EQ(Filas(), antes);
}

// What a person may type into the index is taken from a file too: letters with accents, signs, a name that looks
// like a path (it stays a name: nothing makes it into one).
TEST_F(IntercambioTest, UnNombreQueSePuedeTeclearSeImporta) {
  const std::string raro = "../../../../tmp/x \xD1" "U\xD1O & C\xED" "A. 50%";
  const fs::path ruta = Exportar("nombres.ren", {Declaracion(raro, 1)});
  SFicheroIntercambio fichero;
  ASSERT_EQ(Analizar(ruta, EClaseIntercambio::Renta, fichero), "");
  ASSERT_EQ(fichero.entradas.size(), 1u);
  EXPECT_EQ(plataforma::RecortaDerecha(fichero.entradas[0].clave), raro);
  EXPECT_TRUE(shell::NombreAdmisible(raro));
  for (const std::string& malo : {std::string(), std::string("   "), std::string("A\x01"), std::string("A\x1F"),
                                  std::string("A\x7F"), std::string("A\x90"), std::string("A\x8F"), std::string("A\0B", 3)}) {
    EXPECT_FALSE(shell::NombreAdmisible(malo)) << malo;
  }
}

TEST_F(IntercambioTest, NombresRepetidosDeciden) {
  Guardar({Declaracion("ANA", 1, 'a'), Declaracion("EVA", 2, 'e'), Declaracion("LUIS", 1, 'l')});
  const fs::path ruta = Exportar(
      "choque.ren", {Declaracion("ANA", 2, 'A'), Declaracion("EVA", 1, 'E'), Declaracion("LUIS", 1, 'L'),
                     Declaracion("NUEVA", 1, 'N')});

  // Cancelling at the second question writes nothing at all.
  std::vector<std::string> preguntas;
  auto r = Importar(ruta, EClaseIntercambio::Renta, {{EDecisionNombre::Sobrescribir, ""}}, &preguntas);
  EXPECT_EQ(r.codigo, "");
  EXPECT_EQ(preguntas, (std::vector<std::string>{"ANA", "EVA"}));
  EXPECT_EQ(DatosDe("ANA")[0], 'a');
  EXPECT_EQ(Filas().size(), 3u);

  // Overwrite one, rename one (first to a stored name, which is asked again), skip one.
  preguntas.clear();
  r = Importar(ruta, EClaseIntercambio::Renta,
               {{EDecisionNombre::Sobrescribir, ""}, {EDecisionNombre::Renombrar, "LUIS"},
                {EDecisionNombre::Renombrar, "EVA2"}, {EDecisionNombre::Omitir, ""}},
               &preguntas);
  EXPECT_EQ(r.codigo, shell::kMsgImportadas);
  EXPECT_EQ(r.importadas, 3);
  EXPECT_EQ(preguntas, (std::vector<std::string>{"ANA", "EVA", "LUIS", "LUIS"}));
  EXPECT_EQ(DatosDe("ANA")[0], 'A');
  EXPECT_EQ(DatosDe("EVA")[0], 'e');
  EXPECT_EQ(DatosDe("EVA2")[0], 'E');
  EXPECT_EQ(DatosDe("LUIS")[0], 'l');
  EXPECT_EQ(DatosDe("NUEVA")[0], 'N');

  // Overwrite all asks once.
  preguntas.clear();
  r = Importar(ruta, EClaseIntercambio::Renta, {{EDecisionNombre::SobrescribirTodas, ""}}, &preguntas);
  EXPECT_EQ(r.importadas, 4);
  EXPECT_EQ(preguntas.size(), 1u);
  EXPECT_EQ(DatosDe("LUIS")[0], 'L');
  EXPECT_EQ(Filas().size(), 5u);
}

TEST_F(IntercambioTest, RenombrarANombreDeEstaImportacionNoSobrescribe) {
  Guardar({Declaracion("ANA", 1, 'a')});
  const fs::path ruta = Exportar("dos.ren", {Declaracion("NUEVA", 1, 'N'), Declaracion("ANA", 1, 'A')});
  SFicheroIntercambio fichero;
  ASSERT_EQ(Analizar(ruta, EClaseIntercambio::Renta, fichero), "");
  std::vector<std::pair<std::string, bool>> preguntas;
  std::vector<SDecisionNombre> respuestas{{EDecisionNombre::Renombrar, "NUEVA"},
                                          {EDecisionNombre::Sobrescribir, ""},
                                          {EDecisionNombre::Renombrar, "OTRA"}};
  std::size_t i = 0;
  const auto r = shell::ImportarDeclaraciones(Almacen(), fichero, {0, 1}, [&](const std::string& n, bool sobre) {
    preguntas.emplace_back(std::string(plataforma::RecortaDerecha(n)), sobre);
    return respuestas[i++];
  });
  EXPECT_EQ(r.importadas, 2);
  EXPECT_EQ(preguntas, (std::vector<std::pair<std::string, bool>>{{"ANA", true}, {"NUEVA", false}, {"NUEVA", false}}));
  EXPECT_EQ(DatosDe("NUEVA")[0], 'N');
  EXPECT_EQ(DatosDe("OTRA")[0], 'A');
  EXPECT_EQ(DatosDe("ANA")[0], 'a');
}

TEST_F(IntercambioTest, ElLimiteDeCincuentaSeCompruebaAntesDeEscribir) {
  std::vector<shell::SDeclaracionAlmacen> muchas;
  for (int i = 0; i < 49; ++i) muchas.push_back(Declaracion("D" + std::to_string(i), 1));
  Guardar(muchas);
  const fs::path ruta = Exportar("dos.ren", {Declaracion("D0", 1, 'z'), Declaracion("X1", 1), Declaracion("X2", 1)});
  auto r = Importar(ruta, EClaseIntercambio::Renta, {{EDecisionNombre::Sobrescribir, ""}});
  EXPECT_EQ(r.codigo, shell::kMsgLimite);
  EXPECT_EQ(Filas().size(), 49u);
  EXPECT_EQ(DatosDe("D0")[0], 'x');
  // Skipping one of the new ones leaves room: one overwritten, one new.
  SFicheroIntercambio fichero;
  ASSERT_EQ(Analizar(ruta, EClaseIntercambio::Renta, fichero), "");
  r = shell::ImportarDeclaraciones(Almacen(), fichero, {0, 2}, [](const std::string&, bool) {
    return SDecisionNombre{EDecisionNombre::Sobrescribir, ""};
  });
  EXPECT_EQ(r.importadas, 2);
  EXPECT_EQ(Filas().size(), 50u);
  EXPECT_EQ(DatosDe("D0")[0], 'z');
}

// The index makes a 51st declaration on a store of 50 ("Alta" is offered while no more than 50 are listed), here
// given its data by a write that only overwrites it: it is offered for export with the other 50. On that store an
// import that only overwrites is taken too; one that brings a new name is refused and changes nothing.
TEST_F(IntercambioTest, UnAlmacenDeCincuentaYUnaExportaTodasYSoloImportaLoQueSobrescribe) {
  std::vector<shell::SDeclaracionAlmacen> muchas;
  for (int i = 0; i < 50; ++i) muchas.push_back(Declaracion("D" + std::to_string(100 + i), 1));
  Guardar(muchas);
  ASSERT_EQ(Almacen().Anadir("ZULTIMA", 0), shell::EResultadoAlmacen::Hecho);
  ASSERT_EQ(Almacen().Guardar({Declaracion("ZULTIMA", 1, 'u')}, {NombreAlmacen("ZULTIMA")}),
            shell::EResultadoAlmacen::Hecho);
  ASSERT_EQ(Filas().size(), 51u);
  EXPECT_EQ(Almacen().Anadir("OTRA", 0), shell::EResultadoAlmacen::Lleno);

  const auto exportables = shell::DeclaracionesExportables(Almacen(), EClaseIntercambio::Renta);
  ASSERT_EQ(exportables.size(), 51u);
  EXPECT_EQ(exportables.back().clave, NombreAlmacen("ZULTIMA"));
  std::vector<std::string> nombres;
  for (const auto& f : exportables) nombres.push_back(f.clave);
  const fs::path todas = Fichero("todas.ren");
  ASSERT_EQ(shell::ExportarDeclaraciones(Almacen(), todas, nombres), shell::kMsgExportadas);
  SFicheroIntercambio fichero;
  ASSERT_EQ(Analizar(todas, EClaseIntercambio::Renta, fichero), "");
  EXPECT_EQ(fichero.entradas.size(), 51u);

  const fs::path una = Exportar("una.ren", {Declaracion("D100", 1, 'z')});
  auto r = Importar(una, EClaseIntercambio::Renta, {{EDecisionNombre::Sobrescribir, ""}});
  EXPECT_EQ(r.codigo, shell::kMsgImportadas);
  EXPECT_EQ(r.importadas, 1);
  EXPECT_EQ(DatosDe("D100")[0], 'z');

  const fs::path nueva = Exportar("nueva.ren", {Declaracion("NUEVA", 1)});
  r = Importar(nueva, EClaseIntercambio::Renta);
  EXPECT_EQ(r.codigo, shell::kMsgLimite);
  EXPECT_EQ(Filas().size(), 51u);
}

TEST_F(IntercambioTest, NadaSeEscribeSiAlgoFallaDespuesDeDecidir) {
  Guardar({Declaracion("YA", 1, 'y')});
  const fs::path ruta = Exportar("tres.ren", {Declaracion("PRIMERA", 1), Declaracion("YA", 1, 'n')});

  // The same name twice among those chosen.
  const fs::path repetida = Exportar("rep.ren", {Declaracion("PRIMERA", 1), Declaracion("PRIMERA", 2)});
  SFicheroIntercambio fichero;
  ASSERT_EQ(Analizar(repetida, EClaseIntercambio::Renta, fichero), "");
  EXPECT_EQ(shell::ImportarDeclaraciones(Almacen(), fichero, {0, 1}, nullptr).codigo, shell::kMsgNombreRepetido);

  // While the user decides, another user stores a declaration under a name planned as new.
  ASSERT_EQ(Analizar(ruta, EClaseIntercambio::Renta, fichero), "");
  auto r = shell::ImportarDeclaraciones(Almacen(), fichero, {0, 1}, [this](const std::string&, bool) {
    EXPECT_EQ(Almacen().Anadir("PRIMERA", 1), shell::EResultadoAlmacen::Hecho);
    return SDecisionNombre{EDecisionNombre::Sobrescribir, ""};
  });
  EXPECT_EQ(r.codigo, shell::kMsgAlmacenCambiado);
  EXPECT_EQ(DatosDe("YA")[0], 'y');
  ASSERT_EQ(Almacen().Borrar("PRIMERA"), shell::EResultadoAlmacen::Hecho);

  // The file is cut short after it was checked.
  ASSERT_EQ(Analizar(ruta, EClaseIntercambio::Renta, fichero), "");
  r = shell::ImportarDeclaraciones(Almacen(), fichero, {0, 1}, [&ruta](const std::string&, bool) {
    fs::resize_file(ruta, fs::file_size(ruta) - 100);
    return SDecisionNombre{EDecisionNombre::Sobrescribir, ""};
  });
  EXPECT_EQ(r.codigo, shell::kMsgDanado);
  EXPECT_EQ(Filas(), (std::vector<std::string>{"YA|1||61624", "PRIMERA|1|B|61624"}));
  EXPECT_EQ(DatosDe("YA")[0], 'y');
}

TEST_F(IntercambioTest, UnImporteQueNoEsUnNumeroSeRechazaYElAlmacenNoCambia) {
  Guardar({Declaracion("YA", 2, 'y')});
  const auto antes = Filas();
  struct SCaso {
    std::int32_t tipodec;
    std::size_t donde;
    double valor;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const SCaso& c : {SCaso{2, 0, nan}, SCaso{1, 54472, -inf}, SCaso{2, 61616, inf}, SCaso{3, 8, nan},
                         SCaso{3, 22528, -nan}}) {
    shell::SDeclaracionAlmacen mala = Declaracion("NUEVA", c.tipodec, 'n');
    std::memcpy(mala.datos.data() + c.donde, &c.valor, sizeof c.valor);
    const bool renta = c.tipodec != 3;
    const fs::path ruta = Exportar(renta ? "nan.ren" : "nan.pat", {Declaracion("OTRA", renta ? 1 : 3), mala});
    const auto r = Importar(ruta, renta ? EClaseIntercambio::Renta : EClaseIntercambio::Patrimonio);
    EXPECT_EQ(r.codigo, shell::kMsgImporteNoValido) << c.tipodec << " " << c.donde;
    EXPECT_EQ(r.importadas, 0);
    EXPECT_EQ(Filas(), antes);
    // The store itself takes no such area either, whoever hands it over.
    EXPECT_EQ(Almacen().Guardar({mala}, {}), shell::EResultadoAlmacen::Danado);
    EXPECT_EQ(Filas(), antes);
  }
}

}  // namespace

}  // namespace prueba_intercambio
