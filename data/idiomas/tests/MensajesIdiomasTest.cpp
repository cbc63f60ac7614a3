// Every coded message in the four languages: the source of the message tables (data/mensajes/Mensajes.txt) and
// the tables the build makes from it. A failure lists exactly the codes that lack a language.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/BaseDatos.h"
#include "framework/DlgMensaje.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/TextosVentana.h"
#include "platform/TablaTexto.h"
#include "platform/Texto.h"

#include "ComunIdiomas.h"

namespace prueba_mensajes_idiomas {

namespace {

using idiomas::Leer;
using idiomas::Lista;
namespace fs = std::filesystem;

// The rows of Mensajes.txt: code and the eleven values.
std::vector<std::vector<std::string>> FilasMensajes() {
  std::vector<std::vector<std::string>> filas;
  std::istringstream entrada(Leer(KORVELIX_FUENTE_MENSAJES));
  std::string linea;
  bool enFilas = false;
  while (std::getline(entrada, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (!enFilas) {
      enFilas = linea.rfind("FILAS", 0) == 0;
      continue;
    }
    if (linea.empty() || linea.front() == '#') continue;
    std::vector<std::string> valores;
    std::size_t desde = 0;
    while (true) {
      const std::size_t barra = linea.find('|', desde);
      valores.push_back(linea.substr(desde, barra - desde));
      if (barra == std::string::npos) break;
      desde = barra + 1;
    }
    filas.push_back(std::move(valores));
  }
  return filas;
}

constexpr std::array<char, 3> kOtrosIdiomas = {'C', 'G', 'V'};

TEST(Idiomas, CadaMensajeTieneTituloYTextoEnLosCuatroIdiomas) {
  const auto filas = FilasMensajes();
  ASSERT_GT(filas.size(), 100u);
  std::vector<std::string> faltan;
  for (const auto& f : filas) {
    if (f.size() != 11) {
      faltan.push_back(f.front() + ": la fila no tiene 11 valores");
      continue;
    }
    std::string letras;
    if (f[3].empty() || f[4].empty()) letras += " E";
    for (std::size_t k = 0; k < kOtrosIdiomas.size(); ++k) {
      if (f[5 + 2 * k].empty() || f[6 + 2 * k].empty()) letras += std::string(" ") + kOtrosIdiomas[k];
    }
    if (!letras.empty()) faltan.push_back(f.front() + ": falta" + letras + ": " + f[4]);
  }
  EXPECT_TRUE(faltan.empty()) << faltan.size() << " mensajes de data/mensajes/Mensajes.txt sin todos sus idiomas:\n"
                              << Lista(faltan);
}

// Mensajes.txt read as the build reads a table's source: the fields with their widths, every row's values as the
// table keeps them (Windows-1252, escapes undone).
plataforma::CFuenteTabla FuenteMensajes() {
  plataforma::CFuenteTabla fuente;
  std::string error;
  EXPECT_TRUE(plataforma::LeeFuenteTabla(Leer(KORVELIX_FUENTE_MENSAJES), fuente, error)) << error;
  return fuente;
}

// Every value of every message, in each of the four languages, fits the field of the message table that holds it:
// the table keeps a field's width and no more, so a longer text would be shown cut where the field ends (FAM005 was
// cut at "... o Cancelar p" in all four). A failure lists each value with its length and its field's width.
TEST(Idiomas, CadaMensajeCabeEnSusCamposEnLosCuatroIdiomas) {
  const plataforma::CFuenteTabla fuente = FuenteMensajes();
  ASSERT_EQ(fuente.campos.size(), 11u);
  ASSERT_GT(fuente.filas.size(), 100u);
  std::vector<std::string> largos;
  for (const plataforma::CFilaFuente& fila : fuente.filas) {
    ASSERT_EQ(fila.valores.size(), fuente.campos.size()) << "line " << fila.linea;
    for (std::size_t i = 0; i < fila.valores.size(); ++i) {
      const plataforma::CCampoTabla& campo = fuente.campos[i];
      if (campo.letra != 'C') continue;
      const std::size_t largo = plataforma::RecortaDerecha(fila.valores[i]).size();
      if (largo > static_cast<std::size_t>(campo.ancho)) {
        largos.push_back(fila.valores[0] + " " + campo.nombre + ": " + std::to_string(largo) + " characters, room for " +
                         std::to_string(campo.ancho) + ": " + plataforma::Cp1252AUtf8(fila.valores[i]));
      }
    }
  }
  EXPECT_TRUE(largos.empty()) << largos.size() << " texts of data/mensajes/Mensajes.txt longer than their field:\n"
                              << Lista(largos);
}

// Every code the program shows a coded message by (its pages, its checks, its dialogs and the rest of its code) has
// its row in Mensajes.txt with a title and a text in the four languages: a code without one shows only itself. The
// codes are found in the sources as the literals given to the message calls and to the constants of message codes,
// and every literal of the form's own code shape (three digits, a letter, three digits). A failure lists each code
// without its row, or without a language, and a source that uses it.
// The messages of the lists the program ships empty say why, and send no one to the empty list. MODU002 refuses a
// heading typed on page 5 while the activities under modules ship without a row (their figures' text could not be
// read): it may not ask to choose an activity from that list. LISTA03 keeps a key of the Canary Islands reserve
// that the program's list lacks: the form's keys are in a public text that could not be read here, so it may not
// say that no public source exists.
TEST(Idiomas, LosMensajesDeLasListasVaciasDicenLoQueEsCierto) {
  // The activities under modules: the table's rows, none while the figures could not be read.
  std::istringstream modulos(Leer(fs::path(KORVELIX_FUENTES) / "data" / "modulos" / "IAEMOD.txt"));
  bool enFilas = false;
  int actividades = 0;
  for (std::string linea; std::getline(modulos, linea);) {
    if (!enFilas) {
      enFilas = linea.rfind("FILAS", 0) == 0;
    } else if (!linea.empty() && linea.front() != '#') {
      ++actividades;
    }
  }
  const auto filas = FilasMensajes();
  const auto fila = [&](const std::string& codigo) -> const std::vector<std::string>* {
    for (const auto& f : filas) {
      if (!f.empty() && f.front() == codigo && f.size() == 11) return &f;
    }
    return nullptr;
  };
  const auto* modu002 = fila("MODU002");
  const auto* lista03 = fila("LISTA03");
  ASSERT_NE(modu002, nullptr);
  ASSERT_NE(lista03, nullptr);
  // Castilian, Catalan, Galician, Valencian: the text's column, and what each says of the list and of the source.
  struct SIdioma {
    std::size_t columna;
    const char* elijaDeLaLista;
    const char* ningunaActividad;
    const char* sinFuentePublica;
  };
  const SIdioma idiomas[] = {
      {4, "Elija la actividad de la lista", "no trae ninguna actividad", "falta de una fuente p"},
      {6, "Trieu l'activitat de la llista", "no porta cap activitat", "manca d'una font p"},
      {8, "Escolla a actividade da lista", "non trae ningunha actividade", "falta dunha fonte p"},
      {10, "Trieu l'activitat de la llista", "no porta cap activitat", "falta d'una font p"},
  };
  for (const SIdioma& i : idiomas) {
    SCOPED_TRACE(i.columna);
    const std::string& modulo = (*modu002)[i.columna];
    if (actividades == 0) {
      EXPECT_EQ(modulo.find(i.elijaDeLaLista), std::string::npos) << modulo;
      EXPECT_NE(modulo.find(i.ningunaActividad), std::string::npos) << modulo;
    } else {
      // Once activities ship, the message may no longer say that there is none.
      EXPECT_EQ(modulo.find(i.ningunaActividad), std::string::npos) << modulo;
    }
    EXPECT_EQ((*lista03)[i.columna].find(i.sinFuentePublica), std::string::npos) << (*lista03)[i.columna];
  }
}

// The closing messages of an export and of an import both say, in each language, how many declarations went
// (the program puts the count in place of "%s"), the plural ones and those for a single declaration.
TEST(Idiomas, ExportacionEImportacionDicenCuantasDeclaraciones) {
  const auto filas = FilasMensajes();
  for (const std::string codigo : {"INTER03", "INTER10", "INTER16", "INTER17"}) {
    const auto f = std::find_if(filas.begin(), filas.end(),
                                [&](const std::vector<std::string>& fila) { return !fila.empty() && fila[0] == codigo; });
    ASSERT_NE(f, filas.end()) << codigo;
    ASSERT_EQ(f->size(), 11u) << codigo;
    for (const std::size_t columna : {4u, 6u, 8u, 10u}) {
      EXPECT_NE((*f)[columna].find("%s"), std::string::npos) << codigo << ": " << (*f)[columna];
    }
  }
}

// A message that several windows show is titled for what it speaks of, never after one of those windows: the part
// of a payment on account passed on above the payment (100R135) comes up over the work-income window and over the
// prize windows, and is titled for the amount in every language (it was "TRABAJO" over a prize too).
TEST(Idiomas, UnMensajeDeVariasVentanasNoSeTitulaPorUnaDeEllas) {
  const auto filas = FilasMensajes();
  const auto f = std::find_if(filas.begin(), filas.end(),
                              [](const std::vector<std::string>& fila) { return !fila.empty() && fila[0] == "100R135"; });
  ASSERT_NE(f, filas.end());
  ASSERT_EQ(f->size(), 11u);
  // The title's column of each language and the title.
  for (const auto& [columna, titulo] : {std::pair{3u, "IMPORTE"}, std::pair{5u, "IMPORT"}, std::pair{7u, "IMPORTE"},
                                        std::pair{9u, "IMPORT"}}) {
    EXPECT_EQ((*f)[columna], titulo) << columna;
  }
}

TEST(Idiomas, CadaCodigoDeMensajeQueUsaElProgramaTieneSuTextoEnLosCuatroIdiomas) {
  std::map<std::string, std::vector<std::string>> filas;
  for (auto& f : FilasMensajes()) filas[f.front()] = f;
  const std::string literal = R"re("([^"\\\n]*)")re";
  const std::vector<std::regex> usos = {
      std::regex(R"re(\b(?:MostrarMensaje|Mensaje|AvisarError|falla)\(\s*)re" + literal),
      std::regex(R"re(\bk(?:Mensaje|Codigo)\w*\s*=\s*)re" + literal),
      std::regex(R"re("(\d{3}[A-Z]\d{3})")re"),
  };
  const std::regex forma(R"re([A-Z0-9]{4,7})re");
  const std::regex comentario(R"re(//[^\n]*)re");
  std::vector<fs::path> fuentes;
  for (const char* sala : {"framework", "income", "wealth", "dialogs", "activities", "shell", "output"}) {
    const fs::path dir = fs::path(KORVELIX_FUENTES) / sala;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      const std::string ruta = e.path().generic_string();
      if (ruta.find("/tests/") != std::string::npos) continue;
      if (e.path().extension() == ".cpp" || e.path().extension() == ".h") fuentes.push_back(e.path());
    }
  }
  std::sort(fuentes.begin(), fuentes.end());
  ASSERT_GT(fuentes.size(), 100u);
  std::map<std::string, std::string> usados;  // code -> a source that uses it
  for (const fs::path& fuente : fuentes) {
    const std::string codigo = std::regex_replace(Leer(fuente), comentario, "");
    for (const std::regex& uso : usos) {
      for (auto it = std::sregex_iterator(codigo.begin(), codigo.end(), uso); it != std::sregex_iterator(); ++it) {
        std::string c = (*it)[1].str();
        // A code padded to the table's field is the same code.
        c.erase(c.find_last_not_of(' ') + 1);
        if (!std::regex_match(c, forma) || std::none_of(c.begin(), c.end(), [](char x) { return x >= 'A' && x <= 'Z'; })) {
          continue;
        }
        usados.emplace(c, fs::relative(fuente, KORVELIX_FUENTES).generic_string());
      }
    }
  }
  EXPECT_GT(usados.size(), 150u);
  std::vector<std::string> faltan;
  for (const auto& [c, fuente] : usados) {
    const auto f = filas.find(c);
    if (f == filas.end()) {
      faltan.push_back(c + " (" + fuente + "): no tiene fila");
      continue;
    }
    const auto& v = f->second;
    std::string letras;
    for (std::size_t k = 0; k < 4; ++k) {
      if (v.size() != 11 || v[3 + 2 * k].empty() || v[4 + 2 * k].empty()) letras += std::string(" ") + "ECGV"[k];
    }
    if (!letras.empty()) faltan.push_back(c + " (" + fuente + "): falta" + letras);
  }
  EXPECT_TRUE(faltan.empty()) << faltan.size() << " códigos de mensaje sin su texto en data/mensajes/Mensajes.txt:\n"
                              << Lista(faltan);
}

// The tables the build makes: every code of the source is in the table of each language with a title and a text,
// and a language's text is the whole one its column writes, not a part of it.
TEST(Idiomas, LasTablasDeMensajesConstruidasDicenCadaMensajeEnSuIdioma) {
  const auto filas = FilasMensajes();
  const plataforma::CFuenteTabla fuente = FuenteMensajes();
  marco::CBaseDatos bd;
  ASSERT_EQ(bd.Abrir(KORVELIX_DATOS_LOCAL, false, 1, "DBF"), 1);
  std::vector<std::string> faltan;
  for (const char idioma : {'e', 'c', 'g', 'v'}) {
    marco::PonerIdiomaV(std::string(1, idioma));
    for (const auto& f : filas) {
      if (f.size() != 11) continue;
      marco::CDlgMensaje mensaje(nullptr, &bd);
      if (mensaje.BuscarMensaje(f[0]) != 1) {
        faltan.push_back(f[0] + ": no está en la tabla del idioma " + idioma);
        continue;
      }
      const std::size_t col = idioma == 'e' ? 4 : idioma == 'c' ? 6 : idioma == 'g' ? 8 : 10;
      // The text as the table's source gives it (escapes undone, in Windows-1252): the message shows it whole.
      const auto leida = std::find_if(fuente.filas.begin(), fuente.filas.end(), [&](const plataforma::CFilaFuente& r) {
        return r.valores.size() == 11 && plataforma::RecortaDerecha(r.valores[0]) == f[0];
      });
      if (mensaje.DameTitulo().empty() || mensaje.DameTexto().empty()) {
        faltan.push_back(f[0] + ": sin título o texto en el idioma " + idioma);
      } else if (!f[col].empty() && leida != fuente.filas.end() &&
                 mensaje.DameTexto() != plataforma::RecortaDerecha(leida->valores[col])) {
        faltan.push_back(f[0] + ": la tabla del idioma " + idioma + " no dice el texto entero de su columna: " +
                         plataforma::Cp1252AUtf8(mensaje.DameTexto()));
      }
    }
  }
  marco::PonerIdiomaV("e");
  EXPECT_TRUE(faltan.empty()) << Lista(faltan);
}

// A fixed text the program writes into a declaration (a supplementary sheet's printed title) comes from the message
// table of the interface language; without the table, the Castilian text.
TEST(Idiomas, ElTituloDeLaHojaComplementariaHablaElIdiomaDeLaInterfaz) {
  EXPECT_EQ(marco::TextoDeTabla("HOJACOM", "HOJA COMPLEMENTARIA"), "HOJA COMPLEMENTARIA");  // no database open
  const fs::path red = fs::temp_directory_path() / ("korvelix-idiomas-red-" + std::to_string(::getpid()));
  fs::create_directories(red);
  ASSERT_EQ(marco::AbrirBasesDatos(red.string(), KORVELIX_DATOS_LOCAL), 1);
  for (const auto& [idioma, titulo] : {std::pair{"e", "HOJA COMPLEMENTARIA"}, std::pair{"c", "FULL COMPLEMENTARI"},
                                       std::pair{"g", "FOLLA COMPLEMENTARIA"}, std::pair{"v", "FULL COMPLEMENTARI"}}) {
    marco::PonerIdiomaV(idioma);
    EXPECT_EQ(marco::TextoDeTabla("HOJACOM", "HOJA COMPLEMENTARIA"), titulo) << idioma;
  }
  EXPECT_EQ(marco::TextoDeTabla("NOHAY01", "Por defecto"), "Por defecto");
  marco::PonerIdiomaV("e");
  marco::CerrarBasesDatos();
  std::error_code ec;
  fs::remove_all(red, ec);
}

}  // namespace

}  // namespace prueba_mensajes_idiomas
