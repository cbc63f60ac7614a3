// What a person reads on every printed sheet of the three forms is whole: each form printed to a PDF file from the
// built tables and pictures, as the program prints it; its first page rendered by an outside tool and its bar codes
// read back by the independent reader, each symbol's rectangle kept off everything the page's picture draws
// (boxes with their numbers and labels, heading bars, notes, the page's heading); and every sheet, read by
// pdftotext, names its copy ("Ejemplar para ..."), in each of the four languages; every value a sheet of the three
// forms prints lies inside its box, clear of its top line; and the payment reference's EAN-128 code covers nothing of the pages that carry it. A
// failure lists every offender.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CodigoBarrasLector.h"
#include "FuentePagina.h"
#include "ImpresionPrueba.h"
#include "LecturaComun.h"
#include "output/CodigoEan128.h"
#include "d100/PaginasD100.h"
#include "framework/Campo.h"
#include "framework/DocumentoServicios.h"
#include "framework/MensajeGuion.h"
#include "framework/ServiciosAplicacion.h"
#include "income/RentaDoc.h"
#include "platform/Texto.h"
#include "shell/Idiomas.h"
#include "income/RentaImpre.h"
#include "income/IdentificacionComun.h"
#include "income/Pago.h"
#include "income/RentaReglas.h"
#include "wealth/C714Doc.h"
#include "wealth/C714Impre.h"
#include "ximardol/bloques/RegPatDatosPersonales.h"

namespace prueba_lectura_impresion {

namespace {

namespace fs = std::filesystem;

std::string Leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The laid-out page of a page source, read with every other (a page may have the boxes of another: COMO).
paginas::CPagina Pagina(const std::string& clase) {
  static const std::vector<paginas::CPagina> todas = [] {
    std::vector<paginas::CPagina> lista;
    std::vector<fs::path> rutas;
    for (const auto& f : fs::directory_iterator(KORVELIX_FUENTES_PAGINAS)) {
      if (f.path().extension() == ".txt" && f.path().filename() != "CMakeLists.txt") rutas.push_back(f.path());
    }
    std::sort(rutas.begin(), rutas.end());
    std::string error;
    for (const fs::path& ruta : rutas) {
      paginas::CPagina pagina;
      EXPECT_TRUE(paginas::LeePagina(Leer(ruta), ruta.filename().string(), pagina, error)) << error;
      lista.push_back(std::move(pagina));
    }
    EXPECT_TRUE(paginas::PreparaPaginas(lista, error)) << error;
    return lista;
  }();
  for (const paginas::CPagina& p : todas) {
    if (p.origen == clase + ".txt") return p;
  }
  ADD_FAILURE() << "no page source " << clase;
  return {};
}

// The page source whose catalogue id is `id` (its "PAGINA" line), by its class name; empty when none has it.
std::string ClaseDePagina(int id) {
  for (const auto& f : fs::directory_iterator(KORVELIX_FUENTES_PAGINAS)) {
    if (f.path().extension() != ".txt") continue;
    std::istringstream lineas(Leer(f.path()));
    for (std::string l; std::getline(lineas, l);) {
      if (l == "PAGINA " + std::to_string(id)) return f.path().stem().string();
    }
  }
  return {};
}

class LecturaImpresion : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / "lectura-impresion";
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    fs::copy(KORVELIX_DATOS "/red", m_dir / "red", fs::copy_options::recursive);
    ASSERT_EQ(marco::AbrirBasesDatos((m_dir / "red").string() + "/", KORVELIX_DATOS "/local/"), 1);
    marco::PonerIdiomaV("e");
    m_dirBase = marco::DirBase();
    marco::PonerDirBase(KORVELIX_DATOS "/local/");
    renta::ClasesPaginasFinales();
    ordinaria::ClasesPaginasD100();
  }
  void TearDown() override {
    shell::QuitarCatalogoIdioma();
    marco::PonerIdiomaV("e");
    marco::PonerIdiomaI("e");
    marco::PonerDirBase(m_dirBase);
    marco::CerrarBasesDatos();
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }

  // The interface and the printed sheets in the language of letter `letra` (Castilian needs no catalog).
  static void Idioma(char letra) {
    if (letra != 'e') {
      ASSERT_TRUE(shell::CargarCatalogoIdioma(letra, KORVELIX_CATALOGOS)) << letra;
    }
    marco::PonerIdiomaV(std::string(1, letra));
    marco::PonerIdiomaI(std::string(1, letra));
  }

  // The number of sheets of a PDF file, -1 when it cannot be read.
  int Hojas(const fs::path& pdf) {
    const std::string info = (m_dir / "info.txt").string();
    if (std::system(("pdfinfo '" + pdf.string() + "' > '" + info + "' 2>/dev/null").c_str()) != 0) return -1;
    int hojas = 0;
    std::istringstream lineas(Leer(info));
    for (std::string l; std::getline(lineas, l);) {
      if (l.rfind("Pages:", 0) == 0) hojas = std::atoi(l.c_str() + 6);
    }
    return hojas;
  }

  // The offenders of a printed PDF whose first sheet is the page `primera` (its page class).
  std::vector<std::string> Revisar(const fs::path& pdf, const std::string& primera) {
    // A person looks at it too, in the folder KORVELIX_LECTURA_GUARDAR names.
    if (const fs::path guardar = lectura::CarpetaGuardar(); !guardar.empty()) {
      std::error_code ec;
      fs::copy_file(pdf, guardar / pdf.filename(), fs::copy_options::overwrite_existing, ec);
    }
    std::vector<std::string> fallos;
    const std::string nombre = pdf.filename().string();
    // Every sheet names its copy.
    const int hojas = Hojas(pdf);
    if (hojas < 0) return {nombre + ": pdfinfo cannot read it"};
    if (hojas == 0) fallos.push_back(nombre + ": no sheet");
    for (int h = 1; h <= hojas; ++h) {
      const std::string texto = (m_dir / "hoja.txt").string();
      const std::string orden = "pdftotext -f " + std::to_string(h) + " -l " + std::to_string(h) + " '" +
                                pdf.string() + "' '" + texto + "' 2>/dev/null";
      const bool leida = std::system(orden.c_str()) == 0;
      // The label as the box writes it, in capitals or not.
      std::string leido = Leer(texto);
      for (char& c : leido) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // In the four languages: "Ejemplar para", "Exemplar per a" (Catalan, Valencian), "Exemplar para" (Galician).
      const bool nombra = leido.find("ejemplar para") != std::string::npos ||
                          leido.find("exemplar per a") != std::string::npos ||
                          leido.find("exemplar para") != std::string::npos;
      if (!leida || !nombra) {
        fallos.push_back(nombre + ": sheet " + std::to_string(h) + " names no copy: " + Leer(texto).substr(0, 200));
      }
    }
    // The first sheet: where each symbol lies, against what its picture draws.
    const std::string base = (m_dir / "primera").string();
    if (std::system(("pdftoppm -r 300 -f 1 -l 1 -singlefile -png '" + pdf.string() + "' '" + base + "' 2>/dev/null")
                        .c_str()) != 0) {
      fallos.push_back(nombre + ": its first sheet cannot be rendered");
      return fallos;
    }
    const std::string png = Leer(base + ".png");
    if (png.size() < 24) return {nombre + ": no picture of its first sheet"};
    const auto grande = [&](std::size_t i) {
      const auto b = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(png[i + k])); };
      return static_cast<double>((b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3));
    };
    const double ancho = grande(16);
    const double alto = grande(20);
    int simbolos = 0;
    const paginas::CPagina pagina = Pagina(primera);
    for (const pruebas::CCodigoLeido& c : pruebas::LeerCodigosPng(base + ".png")) {
      if (c.formato != "PDF417") continue;
      ++simbolos;
      // The symbol in page units (1004 across, 1420 down), with its quiet zone of two modules.
      const double x1 = c.izquierda * paginas::kAnchoPagina / ancho - 2;
      const double y1 = c.arriba * paginas::kAltoPagina / alto - 2;
      const double x2 = c.derecha * paginas::kAnchoPagina / ancho + 2;
      const double y2 = c.abajo * paginas::kAltoPagina / alto + 2;
      for (const paginas::CZonaDibujo& z : paginas::ZonasDibujo(pagina)) {
        const bool aparte = x2 <= z.rect.left || z.rect.right <= x1 || y2 <= z.rect.top || z.rect.bottom <= y1;
        if (!aparte) {
          std::ostringstream m;
          m << nombre << ": the symbol (" << int(x1) << "," << int(y1) << " to " << int(x2) << "," << int(y2)
            << ") covers " << z.que << " (" << z.rect.left << "," << z.rect.top << " to " << z.rect.right << ","
            << z.rect.bottom << ")";
          fallos.push_back(m.str());
        }
      }
    }
    if (simbolos == 0) fallos.push_back(nombre + ": no symbol read on its first sheet");
    return fallos;
  }

  // The page source a Castilian printed sheet shows: the one whose form line, title and sheet name (IMPRESO, TITULO,
  // HOJA) the sheet all writes, the longest such when several do; empty when none.
  std::string ClaseDeHoja(const fs::path& pdf, int hoja) {
    const std::string texto = (m_dir / "cabecera.txt").string();
    const std::string orden = "pdftotext -f " + std::to_string(hoja) + " -l " + std::to_string(hoja) + " '" +
                              pdf.string() + "' '" + texto + "' 2>/dev/null";
    if (std::system(orden.c_str()) != 0) return {};
    const std::string leido = Leer(texto);
    std::string clase;
    std::size_t largo = 0;
    for (const auto& f : fs::directory_iterator(KORVELIX_FUENTES_PAGINAS)) {
      if (f.path().extension() != ".txt") continue;
      std::size_t suyo = 0;
      bool escribe = true;
      std::istringstream lineas(Leer(f.path()));
      for (std::string l; std::getline(lineas, l) && escribe;) {
        for (const std::string clave : {"IMPRESO e ", "TITULO e ", "HOJA e "}) {
          if (l.rfind(clave, 0) != 0) continue;
          escribe = leido.find(l.substr(clave.size())) != std::string::npos;
          suyo += l.size() - clave.size();
        }
      }
      if (escribe && suyo > largo) {
        largo = suyo;
        clase = f.path().stem().string();
      }
    }
    return clase;
  }

  // Every value a Castilian printed PDF shows lies inside its box, on each sheet of the page that sheet shows.
  std::vector<std::string> ValoresFueraDeSusCasillas(const fs::path& pdf) {
    std::vector<std::string> fallos;
    for (int hoja = 1, hojas = Hojas(pdf); hoja <= hojas; ++hoja) {
      const std::string clase = ClaseDeHoja(pdf, hoja);
      if (clase.empty()) {
        fallos.push_back(pdf.filename().string() + ": sheet " + std::to_string(hoja) + " shows no page of the forms");
        continue;
      }
      for (std::string& f : ValoresFueraDeSuCasilla(pdf, hoja, clase)) fallos.push_back(std::move(f));
    }
    return fallos;
  }

  // A word of a printed sheet, read by pdftotext, and its place in page units: its letters' box (xMin to xMax, yMin
  // to yMax as the tool gives them).
  struct SPalabra {
    std::string texto;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };

  // The words of printed sheet `hoja`; empty when the tool cannot read it.
  std::vector<SPalabra> Palabras(const fs::path& pdf, int hoja) {
    const std::string html = (m_dir / "palabras.html").string();
    const std::string orden = "pdftotext -bbox -f " + std::to_string(hoja) + " -l " + std::to_string(hoja) + " '" +
                              pdf.string() + "' '" + html + "' 2>/dev/null";
    if (std::system(orden.c_str()) != 0) return {};
    const auto atributo = [](const std::string& linea, const std::string& nombre) {
      const auto i = linea.find(nombre + "=\"");
      return i == std::string::npos ? -1.0 : std::atof(linea.c_str() + i + nombre.size() + 2);
    };
    std::vector<SPalabra> palabras;
    double escalaX = 0;
    double escalaY = 0;
    std::istringstream lineas(Leer(html));
    for (std::string l; std::getline(lineas, l);) {
      if (l.find("<page ") != std::string::npos) {
        escalaX = paginas::kAnchoPagina / atributo(l, "width");
        escalaY = paginas::kAltoPagina / atributo(l, "height");
        continue;
      }
      if (l.find("<word ") == std::string::npos || escalaX <= 0) continue;
      const auto inicio = l.find('>') + 1;
      palabras.push_back({l.substr(inicio, l.find("</word>") - inicio), atributo(l, "xMin") * escalaX,
                          atributo(l, "yMin") * escalaY, atributo(l, "xMax") * escalaX, atributo(l, "yMax") * escalaY});
    }
    return palabras;
  }

  // The words of printed sheet `hoja` that cross the frame of a box of its page (`clase`): a value wider than its
  // box. The page's labels keep off the boxes (paginas_tests), so a word partly over a box is the box's value.
  std::vector<std::string> ValoresFueraDeSuCasilla(const fs::path& pdf, int hoja, const std::string& clase) {
    const std::vector<SPalabra> palabras = Palabras(pdf, hoja);
    if (palabras.empty()) return {clase + ": pdftotext cannot read sheet " + std::to_string(hoja)};
    std::vector<std::string> fallos;
    const std::vector<paginas::CZonaDibujo> zonas = paginas::ZonasDibujo(Pagina(clase));
    for (const SPalabra& p : palabras) {
      // The word's letters, a unit less on every side for the rounding of the outside tool.
      const double x1 = p.x1 + 1;
      const double y1 = p.y1 + 1;
      const double x2 = p.x2 - 1;
      const double y2 = p.y2 - 1;
      // Inside its box the word is read by its figures. Its top is the font's ascent, just above the figures and
      // the capitals: it keeps a unit from the box's top line, or the figures touch it. Its foot is the font's
      // descent, which hangs below the figures' foot by about a quarter of the word's height.
      const double arriba = p.y1 - 1;
      const double pie = y2 - (p.y2 - p.y1) / 4;
      for (const paginas::CZonaDibujo& z : zonas) {
        if (z.que.rfind("casilla ", 0) != 0) continue;
        const bool aparte = x2 <= z.rect.left || z.rect.right <= x1 || y2 <= z.rect.top || z.rect.bottom <= y1;
        const bool dentro = z.rect.left <= x1 && x2 <= z.rect.right && z.rect.top <= arriba && pie <= z.rect.bottom;
        if (!aparte && !dentro) {
          std::ostringstream m;
          m << clase << " (sheet " << hoja << "): \"" << p.texto << "\" (" << int(x1) << "," << int(arriba + 1)
            << " to " << int(x2) << "," << int(y2) << ") crosses or touches the frame of " << z.que << " ("
            << z.rect.left << "," << z.rect.top << " to " << z.rect.right << "," << z.rect.bottom << ")";
          fallos.push_back(m.str());
        }
      }
    }
    return fallos;
  }

  // The sheets of a Castilian printed PDF whose page's picture has the box of the declaration's reference (`ID
  // REFERENCIA`) and that do not print `referencia` in every such box; the page classes that have it are added to
  // `conCasilla`.
  std::vector<std::string> HojasSinSuReferencia(const fs::path& pdf, const std::string& referencia,
                                                std::set<std::string>& conCasilla) {
    std::vector<std::string> fallos;
    for (int hoja = 1, hojas = Hojas(pdf); hoja <= hojas; ++hoja) {
      const std::string clase = ClaseDeHoja(pdf, hoja);
      if (clase.empty()) {
        fallos.push_back(pdf.filename().string() + ": sheet " + std::to_string(hoja) + " shows no page of the forms");
        continue;
      }
      const std::vector<SPalabra> palabras = Palabras(pdf, hoja);
      for (const paginas::CCasilla& c : Pagina(clase).casillas) {
        if (c.identifica != "REFERENCIA") continue;
        conCasilla.insert(clase);
        // The words whose middle lies in the box, in the order they are read.
        std::string leido;
        for (const SPalabra& p : palabras) {
          const double x = (p.x1 + p.x2) / 2;
          const double y = (p.y1 + p.y2) / 2;
          if (x < c.rect.left || x > c.rect.right || y < c.rect.top || y > c.rect.bottom) continue;
          leido += (leido.empty() ? "" : " ") + p.texto;
          // Its letters inside the frame, a unit given for the rounding of the outside tool.
          if (p.x1 + 1 < c.rect.left || p.x2 - 1 > c.rect.right) {
            fallos.push_back(pdf.filename().string() + ": sheet " + std::to_string(hoja) + " (" + clase + ", box " +
                             std::to_string(c.numero) + "): \"" + p.texto + "\" runs past the box");
          }
        }
        if (leido != referencia) {
          fallos.push_back(pdf.filename().string() + ": sheet " + std::to_string(hoja) + " (" + clase + ", box " +
                           std::to_string(c.numero) + ") prints \"" + leido + "\", not \"" + referencia + "\"");
        }
      }
    }
    return fallos;
  }

  fs::path m_dir;
  std::string m_dirBase;
  marco::CGuionMensajes m_mensajes;
};

std::string Lista(const std::vector<std::string>& fallos) {
  std::string r;
  for (const std::string& f : fallos) r += "\n  " + f;
  return r;
}

// A D-714 that prints every page, in each of the four languages: a value on each section page and a difference of 0
// (the payment pages).
TEST_F(LecturaImpresion, UnaD714NoTapaNadaConSuSimboloYCadaHojaDiceSuEjemplar) {
  patrimonio::C714Doc doc;
  doc.PonerTipoDec(3);
  std::memcpy(doc.EjercicioFiscal(), "1999", 5);
  auto& p = doc.Datos().PatDatosPersonales.octetos;
  std::memcpy(p + 1, "71419990000000012345", 20);
  std::memcpy(p + 127, "12345678Z", 9);
  std::memcpy(p + 137, "GARCIA PEREZ", 12);
  // Amounts that do not repeat in the summary the record carries: the record compresses little and its symbol is
  // as large as a full declaration's.
  std::mt19937_64 azar(714);
  std::uniform_int_distribution<long long> cifras(1, 999999999LL);
  for (std::size_t d = 0; d + 8 <= sizeof doc.Datos().PatResumen.octetos; d += 8) {
    const double v = static_cast<double>(cifras(azar));
    std::memcpy(doc.Datos().PatResumen.octetos + d, &v, sizeof v);
  }
  const double di = 0.0;
  std::memcpy(doc.Datos().PatDI.octetos + 16, &di, sizeof di);
  // Every row of section A (page 2; the value of a 72-byte row at 64) with a value: its rows' boxes are little
  // taller than their figures, so a figure set high touches the box's top line.
  for (std::size_t fila = 0; fila < 28; ++fila) {
    const double v = 700000.0 + 500000.0 * static_cast<double>(fila);
    std::memcpy(doc.Datos().PatA.octetos + 72 * fila + 64, &v, sizeof v);
  }
  for (const char letra : {'e', 'c', 'g', 'v'}) {
    Idioma(letra);
    std::unique_ptr<salida::CDestinoImagenes> destino;
    salida::CInfoImpresion dialogo;
    const fs::path pdf = m_dir / (std::string("d714") + letra + ".pdf");
    pruebas::CVistaAvisosContados<patrimonio::C714Impre> vista;
    vista.PonerDeclaracion(std::make_unique<patrimonio::CDeclaracion714Impresion>(doc));
    vista.PonerDocumentoImpresion(std::make_unique<pruebas::CDocumentoImpresionPrueba>(doc));
    auto interaccion = std::make_unique<pruebas::CInteraccionImagenes>(destino, dialogo, true, false);
    interaccion->rutaPdf = pdf.string();
    vista.PonerInteraccion(std::move(interaccion));
    ASSERT_EQ(vista.Imprimir(), salida::EResultadoImpresion::Completa);
    std::vector<std::string> fallos = Revisar(pdf, "PAT001");
    // The values do not change with the language.
    if (letra == 'e') {
      for (std::string& f : ValoresFueraDeSusCasillas(pdf)) fallos.push_back(std::move(f));
    }
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << Lista(fallos);
  }
}

// A declaration that needs D-101 or D-100, printed in that form.
class CDeclaracionFormulario : public renta::CDeclaracionRentaImpresion {
 public:
  CDeclaracionFormulario(renta::CRentaDoc& doc, int formulario) : CDeclaracionRentaImpresion(doc), m_n(formulario) {}
  bool MuestraPagina() override { return true; }
  int ModeloNecesario(int) override { return m_n; }

 private:
  int m_n;
};

TEST_F(LecturaImpresion, LasDosFormasDeLaRentaNoTapanNadaConSusSimbolosYCadaHojaDiceSuEjemplar) {
  for (const char letra : {'e', 'c', 'g', 'v'}) {
    Idioma(letra);
    for (const int formulario : {1, 2}) {
      renta::CRentaDoc doc;
      std::memset(&doc.Datos(), 0, sizeof(DatosRenta));
      doc.PonerTipoDec(static_cast<std::uint8_t>(formulario));
      std::memcpy(doc.EjercicioFiscal(), "1999", 5);
      auto* d = reinterpret_cast<unsigned char*>(&doc.Datos());
      // The declarant, of community 01, with a salary of 3,000,000 and 450,000 withheld from one payer.
      const std::size_t id = offsetof(DatosRenta, Identificacion);
      std::memcpy(d + id + 511 + 9, "12345678Z", 9);
      std::memcpy(d + id + 5 + 20, "10019912345678901234", 20);
      std::memcpy(d + id + 556 + 15, "MARIA", 5);
      std::memcpy(d + id + 631 + 15, "GARCIA", 6);
      // A delegation and an administration the program's lists lack: their names are the list's words for it, as
      // the box stored them in the language it was typed in (the widest of the four, Valencian's), printed on the
      // first and the payment sheets.
      const std::string fueraDeLista = plataforma::Utf8ACp1252("NO ÉS EN LA LLISTA");
      std::memcpy(d + id + renta::kDespNombreDelegacion, fueraDeLista.data(), fueraDeLista.size());
      std::memcpy(d + id + renta::kDespNombreAdministracion, fueraDeLista.data(), fueraDeLista.size());
      const std::size_t trabajo = offsetof(DatosRenta, RendTrabajo);
      d[trabajo + 40] = 2;
      const double salario = 3000000.0;
      const double retenido = 450000.0;
      std::memcpy(d + trabajo + 48, &salario, 8);
      std::memcpy(d + trabajo + 56, &retenido, 8);
      std::memcpy(d + offsetof(DatosRenta, DatosFamilia) + 48, "01", 2);
      std::memcpy(d + offsetof(DatosRenta, DatosFamilia) + 80, "01", 2);
      doc.Calcular();
      std::unique_ptr<salida::CDestinoImagenes> destino;
      salida::CInfoImpresion dialogo;
      const fs::path pdf = m_dir / ((formulario == 1 ? std::string("d101") : std::string("d100")) + letra + ".pdf");
      pruebas::CVistaAvisosContados<renta::CRentaImpre> vista;
      vista.PonerDeclaracion(std::make_unique<CDeclaracionFormulario>(doc, formulario));
      vista.PonerDocumentoImpresion(std::make_unique<pruebas::CDocumentoImpresionPrueba>(doc));
      auto interaccion = std::make_unique<pruebas::CInteraccionImagenes>(destino, dialogo, true, false);
      interaccion->rutaPdf = pdf.string();
      vista.PonerInteraccion(std::move(interaccion));
      ASSERT_EQ(vista.Imprimir(), salida::EResultadoImpresion::Completa) << formulario;
        std::vector<std::string> fallos = Revisar(pdf, "PAGPDF");
      if (letra == 'e') {
        for (std::string& f : ValoresFueraDeSusCasillas(pdf)) fallos.push_back(std::move(f));
      }
      EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << Lista(fallos);
    }
  }
}

// An amount in every amount box of a page, for person `sujeto`: a page printed only with data then prints.
void ImporteEnCadaCasilla(marco::CControlesPagina& campos, int sujeto) {
  campos.Refrescar();
  for (int i = 0; i < campos.NumeroCampos(); ++i) {
    marco::CCampo* c = campos.Campo(i);
    if ((c->Letra() != 'F' && c->Letra() != 'M') || c->PintarEn != marco::kPintarSiempre) continue;
    if (unsigned char* valor = c->EntradaSujeto(sujeto)) {
      const double importe = 1000.0;
      std::memcpy(valor, &importe, sizeof importe);
    }
  }
}

// The same on every page of an income-tax form printed only with data.
void ImporteEnCadaPagina(renta::CRentaDoc& doc, int sujeto) {
  renta::CDeclaracionRentaImpresion declaracion(doc);
  for (int pagina = 1;; ++pagina) {
    const renta::SPaginaImpresaRenta impresa = renta::PaginaImpresaRenta(doc.DameTipoDec(), pagina);
    if (impresa.idPagina == 0) break;
    if (impresa.cuando != renta::ECuandoImprimir::ConDatos) continue;
    if (const std::shared_ptr<marco::CControlesPagina> campos = declaracion.CrearCampos(impresa.idPagina)) {
      ImporteEnCadaCasilla(*campos, sujeto);
    }
  }
}

// Every printed sheet whose page's picture has the box of the declaration's reference prints in it the reference
// of the declaration printed, the one the identification of the last sheets carries: a loose sheet says which
// declaration it belongs to. The income tax's person printed takes its own reference (the declarant's own
// declaration, the family unit's of a couple), on both forms; the wealth tax its one.
TEST_F(LecturaImpresion, CadaHojaConLaCasillaDeLaReferenciaLaImprime) {
  Idioma('e');
  const std::string unidad = "Ref.: 87654321.05.04321.1";
  const std::string declarante = "Ref.: 12345678.05.01234.6";
  std::vector<std::string> fallos;
  std::set<std::string> conCasilla;
  struct SCaso {
    int formulario;
    int sujeto;
  };
  for (const SCaso caso : {SCaso{1, marco::kSujetoDeclarante}, SCaso{2, marco::kSujetoDeclarante},
                           SCaso{2, marco::kSujetoUnidadFamiliar}}) {
    renta::CRentaDoc doc;
    std::memset(&doc.Datos(), 0, sizeof(DatosRenta));
    doc.PonerTipoDec(static_cast<std::uint8_t>(caso.formulario));
    doc.PonerSujetoActual(caso.sujeto);
    std::memcpy(doc.EjercicioFiscal(), "1999", 5);
    auto* d = reinterpret_cast<unsigned char*>(&doc.Datos());
    const std::size_t id = offsetof(DatosRenta, Identificacion);
    for (const int sujeto : {marco::kSujetoUnidadFamiliar, marco::kSujetoDeclarante}) {
      const auto k = static_cast<std::size_t>(sujeto - 1);
      std::memcpy(d + id + renta::kDespNif + renta::kAnchoNif * k, sujeto == 1 ? "87654321X" : "12345678Z", 9);
      std::memcpy(d + id + renta::kDespReferencia + renta::kAnchoReferencia * k,
                  sujeto == 1 ? "10019918765432109876" : "10019912345678901234", 20);
      const std::string texto = sujeto == 1 ? unidad : declarante;
      std::memset(d + id + renta::kDespIdentificacion + renta::kAnchoIdentificacion * k, ' ',
                  renta::kAnchoIdentificacion);
      std::memcpy(d + id + renta::kDespIdentificacion + renta::kAnchoIdentificacion * k, texto.data(), texto.size());
    }
    ImporteEnCadaPagina(doc, caso.sujeto);
    std::unique_ptr<salida::CDestinoImagenes> destino;
    salida::CInfoImpresion dialogo;
    const fs::path pdf =
        m_dir / ("referencia" + std::to_string(caso.formulario) + "_" + std::to_string(caso.sujeto) + ".pdf");
    pruebas::CVistaAvisosContados<renta::CRentaImpre> vista;
    vista.PonerDeclaracion(std::make_unique<CDeclaracionFormulario>(doc, caso.formulario));
    vista.PonerDocumentoImpresion(std::make_unique<pruebas::CDocumentoImpresionPrueba>(doc));
    auto interaccion = std::make_unique<pruebas::CInteraccionImagenes>(destino, dialogo, true, false);
    interaccion->rutaPdf = pdf.string();
    vista.PonerInteraccion(std::move(interaccion));
    ASSERT_EQ(vista.Imprimir(), salida::EResultadoImpresion::Completa) << pdf;
    if (const fs::path guardar = lectura::CarpetaGuardar(); !guardar.empty()) {
      std::error_code ec;
      fs::copy_file(pdf, guardar / pdf.filename(), fs::copy_options::overwrite_existing, ec);
    }
    for (std::string& f : HojasSinSuReferencia(pdf, caso.sujeto == 1 ? unidad : declarante, conCasilla)) {
      fallos.push_back(std::move(f));
    }
  }

  patrimonio::C714Doc doc;
  doc.PonerTipoDec(3);
  std::memcpy(doc.EjercicioFiscal(), "1999", 5);
  const std::string referencia714 = "Ref.: 12345678.05.01234.6";
  auto& p = doc.Datos().PatDatosPersonales.octetos;
  std::memcpy(p + ximardol::Desp(ximardol::PatDatosPersonales::NumeroReferencia), "71419990000000012345", 20);
  std::memset(p + ximardol::Desp(ximardol::PatDatosPersonales::Identificacion), ' ', 60);
  std::memcpy(p + ximardol::Desp(ximardol::PatDatosPersonales::Identificacion), referencia714.data(), referencia714.size());
  const double di = 0.0;
  std::memcpy(doc.Datos().PatDI.octetos + 16, &di, sizeof di);
  patrimonio::CDeclaracion714Impresion declaracion(doc);
  for (int pagina = 1; pagina <= 12; ++pagina) {
    if (const std::unique_ptr<marco::CControlesPagina> campos = declaracion.CrearCampos(pagina)) {
      ImporteEnCadaCasilla(*campos, marco::kSujetoUnidadFamiliar);
    }
  }
  std::unique_ptr<salida::CDestinoImagenes> destino;
  salida::CInfoImpresion dialogo;
  const fs::path pdf = m_dir / "referencia714.pdf";
  pruebas::CVistaAvisosContados<patrimonio::C714Impre> vista;
  vista.PonerDeclaracion(std::make_unique<patrimonio::CDeclaracion714Impresion>(doc));
  vista.PonerDocumentoImpresion(std::make_unique<pruebas::CDocumentoImpresionPrueba>(doc));
  auto interaccion = std::make_unique<pruebas::CInteraccionImagenes>(destino, dialogo, true, false);
  interaccion->rutaPdf = pdf.string();
  vista.PonerInteraccion(std::move(interaccion));
  ASSERT_EQ(vista.Imprimir(), salida::EResultadoImpresion::Completa);
  for (std::string& f : HojasSinSuReferencia(pdf, referencia714, conCasilla)) fallos.push_back(std::move(f));

  // Every page whose picture has the box printed: D-100 pages 2 to 14, their D-101 twins, the D-714 pages.
  std::vector<std::string> conSuCasilla;
  for (const auto& f : fs::directory_iterator(KORVELIX_FUENTES_PAGINAS)) {
    if (f.path().extension() != ".txt" || f.path().filename() == "CMakeLists.txt") continue;
    for (const paginas::CCasilla& c : Pagina(f.path().stem().string()).casillas) {
      if (c.identifica == "REFERENCIA") {
        conSuCasilla.push_back(f.path().stem().string());
        break;
      }
    }
  }
  for (const std::string& clase : conSuCasilla) {
    if (conCasilla.count(clase) == 0) fallos.push_back(clase + ": has the reference box but printed no sheet");
  }
  EXPECT_GE(conSuCasilla.size(), 15u);
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << Lista(fallos);
}

// The sheets that carry the payment reference's EAN-128 code (the income tax's payment pages, the D-714 pages the
// wealth tax's printing gives a reference for) keep its place clear: the code, painted where the printing puts it
// on every such sheet (the page's picture fills the sheet), covers nothing the page's picture draws.
TEST_F(LecturaImpresion, ElCodigoDeLaReferenciaNoTapaNadaDeSuPagina) {
  std::vector<std::string> clases{ClaseDePagina(renta::kIdPaginaPago1), ClaseDePagina(renta::kIdPaginaPago2)};
  patrimonio::C714Doc doc;
  doc.PonerTipoDec(3);
  std::memcpy(doc.Datos().PatDatosPersonales.octetos + 1, "71419990000000012345", 20);
  pruebas::CVistaAvisosContados<patrimonio::C714Impre> vista;
  vista.PonerDeclaracion(std::make_unique<patrimonio::CDeclaracion714Impresion>(doc));
  for (int p = 1; p <= 12; ++p) {
    if (vista.ReferenciaCodigoBarras(p)) clases.push_back(ClaseDePagina(300 + p));
  }
  ASSERT_EQ(clases.size(), 4u);
  const plataforma::CRectangulo codigo =
      salida::RectanguloEan128(plataforma::CTamano{paginas::kAnchoPagina, paginas::kAltoPagina});
  std::vector<std::string> fallos;
  for (const std::string& clase : clases) {
    ASSERT_FALSE(clase.empty());
    for (const paginas::CZonaDibujo& z : paginas::ZonasDibujo(Pagina(clase))) {
      const bool aparte = codigo.right <= z.rect.left || z.rect.right <= codigo.left ||
                          codigo.bottom <= z.rect.top || z.rect.bottom <= codigo.top;
      if (!aparte) {
        std::ostringstream m;
        m << clase << ": the code (" << codigo.left << "," << codigo.top << " to " << codigo.right << ","
          << codigo.bottom << ") covers " << z.que << " (" << z.rect.left << "," << z.rect.top << " to "
          << z.rect.right << "," << z.rect.bottom << ")";
        fallos.push_back(m.str());
      }
    }
  }
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << Lista(fallos);
}

}  // namespace

}  // namespace prueba_lectura_impresion
