// What a person reads on every printed sheet of the three forms is whole: each form printed to a PDF file from the
// built tables and pictures, as the program prints it; its first page rendered by an outside tool and its bar codes
// read back by the independent reader, each symbol's rectangle kept off everything the page's picture draws
// (boxes with their numbers and labels, heading bars, notes, the page's heading); and every sheet, read by
// pdftotext, names its copy ("Ejemplar para ..."). A failure lists every offender.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CodigoBarrasLector.h"
#include "FuentePagina.h"
#include "ImpresionPrueba.h"
#include "d100/PaginasD100.h"
#include "framework/MensajeGuion.h"
#include "framework/ServiciosAplicacion.h"
#include "income/RentaDoc.h"
#include "income/RentaImpre.h"
#include "income/Pago.h"
#include "wealth/C714Doc.h"
#include "wealth/C714Impre.h"

namespace {

namespace fs = std::filesystem;

std::string Leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The laid-out page of a page source (its own file, no other page needed).
paginas::CPagina Pagina(const std::string& clase) {
  paginas::CPagina pagina;
  std::string error;
  const fs::path ruta = fs::path(KORVELIX_FUENTES_PAGINAS) / (clase + ".txt");
  EXPECT_TRUE(paginas::LeePagina(Leer(ruta), ruta.filename().string(), pagina, error)) << error;
  std::vector<paginas::CPagina> una{pagina};
  EXPECT_TRUE(paginas::PreparaPaginas(una, error)) << error;
  return una.front();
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
    marco::PonerDirBase(m_dirBase);
    marco::CerrarBasesDatos();
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }

  // The offenders of a printed PDF whose first sheet is the page `primera` (its page class).
  std::vector<std::string> Revisar(const fs::path& pdf, const std::string& primera) {
    std::vector<std::string> fallos;
    const std::string nombre = pdf.filename().string();
    // Every sheet names its copy.
    const std::string info = (m_dir / "info.txt").string();
    if (std::system(("pdfinfo '" + pdf.string() + "' > '" + info + "' 2>/dev/null").c_str()) != 0) {
      return {nombre + ": pdfinfo cannot read it"};
    }
    int hojas = 0;
    std::istringstream lineas(Leer(info));
    for (std::string l; std::getline(lineas, l);) {
      if (l.rfind("Pages:", 0) == 0) hojas = std::atoi(l.c_str() + 6);
    }
    if (hojas == 0) fallos.push_back(nombre + ": no sheet");
    for (int h = 1; h <= hojas; ++h) {
      const std::string texto = (m_dir / "hoja.txt").string();
      const std::string orden = "pdftotext -f " + std::to_string(h) + " -l " + std::to_string(h) + " '" +
                                pdf.string() + "' '" + texto + "' 2>/dev/null";
      const bool leida = std::system(orden.c_str()) == 0;
      // The label as the box writes it, in capitals or not.
      std::string leido = Leer(texto);
      for (char& c : leido) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (!leida || leido.find("ejemplar para") == std::string::npos) {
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

  fs::path m_dir;
  std::string m_dirBase;
  marco::CGuionMensajes m_mensajes;
};

std::string Lista(const std::vector<std::string>& fallos) {
  std::string r;
  for (const std::string& f : fallos) r += "\n  " + f;
  return r;
}

// A D-714 that prints every page: a value on each section page and a difference of 0 (the payment pages).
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
  std::unique_ptr<salida::CDestinoImagenes> destino;
  salida::CInfoImpresion dialogo;
  const fs::path pdf = m_dir / "d714.pdf";
  pruebas::CVistaAvisosContados<patrimonio::C714Impre> vista;
  vista.PonerDeclaracion(std::make_unique<patrimonio::CDeclaracion714Impresion>(doc));
  vista.PonerDocumentoImpresion(std::make_unique<pruebas::CDocumentoImpresionPrueba>(doc));
  auto interaccion = std::make_unique<pruebas::CInteraccionImagenes>(destino, dialogo, true, false);
  interaccion->rutaPdf = pdf.string();
  vista.PonerInteraccion(std::move(interaccion));
  ASSERT_EQ(vista.Imprimir(), salida::EResultadoImpresion::Completa);
  const std::vector<std::string> fallos = Revisar(pdf, "PAT001");
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << Lista(fallos);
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
    const fs::path pdf = m_dir / (formulario == 1 ? "d101.pdf" : "d100.pdf");
    pruebas::CVistaAvisosContados<renta::CRentaImpre> vista;
    vista.PonerDeclaracion(std::make_unique<CDeclaracionFormulario>(doc, formulario));
    vista.PonerDocumentoImpresion(std::make_unique<pruebas::CDocumentoImpresionPrueba>(doc));
    auto interaccion = std::make_unique<pruebas::CInteraccionImagenes>(destino, dialogo, true, false);
    interaccion->rutaPdf = pdf.string();
    vista.PonerInteraccion(std::move(interaccion));
    ASSERT_EQ(vista.Imprimir(), salida::EResultadoImpresion::Completa) << formulario;
    const std::vector<std::string> fallos = Revisar(pdf, "PAGPDF");
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " offenders:" << Lista(fallos);
  }
}

}  // namespace
