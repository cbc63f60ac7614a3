// What a person checks on a declaration printed on official paper. On an income-tax declaration, the same for every
// kind of taxpayer: every sheet names its copy, the first sheets carry the declarant's name line, and the PDF417
// symbols of the first page give back the declaration's record, with the NIF and the name line in it; the sheet of
// the result shows it; every payment sheet carries the amount to pay and its way of paying. The symbols of a
// wealth-tax declaration's first page are read the same way.
//
// Only the roads include this header (the road support library is built without the program's headers).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "Camino.h"
#include "FuentePagina.h"
#include "output/CodigoBarrasDatos.h"
#include "output/RegistroRenta.h"
#include "platform/Texto.h"

namespace e2e {

// The record the PDF417 symbols of page 1 of the PDF `pdf` carry (the page rendered into `png` for the bar-code
// reader): their frame has the prefix `prefijo` and the identifier `nif`. None, with a failure recorded, when the
// symbols carry no record.
inline std::optional<std::string> RegistroPdf417(const std::filesystem::path& pdf, std::string_view prefijo,
                                                 const std::string& nif, const std::filesystem::path& png) {
  const std::vector<std::uint8_t> trama = SimbolosPdf417(pdf, 1, png);
  if (trama.empty()) {
    ADD_FAILURE() << "no whole sequence of PDF417 symbols on page 1";
    return std::nullopt;
  }
  const auto leida = salida::LeerTrama(trama);
  if (!leida) {
    ADD_FAILURE() << "the symbols do not hold a frame";
    return std::nullopt;
  }
  EXPECT_EQ(leida->prefijo, prefijo);
  EXPECT_EQ(leida->identificador, nif);
  auto registro = salida::RecuperarRegistro(trama);
  if (!registro) ADD_FAILURE() << "the frame does not give back a record";
  return registro;
}

// What the sheets of an income-tax declaration printed on official paper gave.
struct SHojasRenta {
  // Each sheet's text (pdftotext), the first sheet at index 0; empty for a sheet that could not be read.
  std::vector<std::string> textos;
  // The record of page 1's symbols; none when they carry none.
  std::optional<std::string> registro;
};

// The sheets of the PDF `pdf` as above, for the declarant with NIF `nif` and name line `lineaNombre`; `png` is where
// page 1 is rendered for the bar-code reader. Every fault is recorded as a failure.
inline SHojasRenta RevisarHojasRenta(const std::filesystem::path& pdf, const std::string& nif,
                                     const std::string& lineaNombre, const std::filesystem::path& png) {
  SHojasRenta hojas;
  const auto paginas = PaginasPdf(pdf);
  if (!paginas) {
    ADD_FAILURE() << "pdfinfo cannot read " << pdf;
    return hojas;
  }
  for (int p = 1; p <= *paginas; ++p) {
    const auto texto = TextoPaginaPdf(pdf, p);
    hojas.textos.push_back(texto.value_or(""));
    if (!texto) {
      ADD_FAILURE() << "pdftotext cannot read sheet " << p;
      continue;
    }
    EXPECT_NE(texto->find("Ejemplar para"), std::string::npos) << "sheet " << p << " names no copy";
    // Page 1 comes first, in its copies for the Administration and for the interested party.
    if (p <= 2) {
      EXPECT_TRUE(MuestraLineaNombre(*texto, lineaNombre))
          << "sheet " << p << " does not show the name line \"" << lineaNombre << "\":\n" << *texto;
    }
  }
  hojas.registro = RegistroPdf417(pdf, salida::kPrefijoTramaRenta, nif, png);
  if (hojas.registro) {
    EXPECT_NE(hojas.registro->find(nif), std::string::npos) << "the record does not carry the NIF";
    EXPECT_NE(hojas.registro->find(lineaNombre), std::string::npos)
        << "the record does not carry the name line \"" << lineaNombre << "\": " << *hojas.registro;
  }
  return hojas;
}

// Whether the printed sheets `textos` show the result `resultado` as the pages show it (ImporteComoSeVe), whole,
// on every sheet of the result ("Resultado de la declaración"), and there is one.
inline ::testing::AssertionResult HojasMuestranElResultado(const std::vector<std::string>& textos, double resultado) {
  const std::string importe = ImporteComoSeVe(resultado);
  bool vista = false;
  for (std::size_t i = 0; i < textos.size(); ++i) {
    if (textos[i].find("Resultado de la declaraci") == std::string::npos) continue;
    vista = true;
    if (!MuestraImporte(textos[i], importe)) {
      return ::testing::AssertionFailure() << "the printed result sheet " << i + 1 << " does not show the result "
                                           << importe << ":\n" << textos[i];
    }
  }
  if (!vista) return ::testing::AssertionFailure() << "no printed sheet of the result";
  return ::testing::AssertionSuccess();
}

// Whether every payment sheet of the printed `textos` (the sheets of the payment document, the bank's copy among
// them: those that print box 702, "Importe del ingreso o del primer plazo") shows the amount to pay `resultado`
// (as the pages show it, whole) in box 702 and "Ingreso de la totalidad" ticked ("X" after its label), and there is
// one. The failure names the sheet and what it lacks, with its text.
inline ::testing::AssertionResult HojasDePagoMuestranElIngreso(const std::vector<std::string>& textos,
                                                               double resultado) {
  if (resultado <= 0) return ::testing::AssertionFailure() << "no amount to pay: " << resultado;
  const std::string importe = ImporteComoSeVe(resultado);
  const std::regex totalidad("Ingreso de la totalidad\\s+X\\s");
  std::size_t hojas = 0;
  for (std::size_t i = 0; i < textos.size(); ++i) {
    const std::string& texto = textos[i];
    const std::size_t etiqueta = texto.find("Importe del ingreso o del primer plazo");
    if (etiqueta == std::string::npos) continue;
    ++hojas;
    if (!std::regex_search(texto, totalidad)) {
      return ::testing::AssertionFailure() << "payment sheet " << i + 1
                                           << " does not show \"Ingreso de la totalidad\" ticked:\n" << texto;
    }
    // The box's line: its label, its number and its value.
    const std::size_t fin = texto.find('\n', etiqueta);
    const std::string linea = texto.substr(etiqueta, fin == std::string::npos ? std::string::npos : fin - etiqueta);
    if (!MuestraImporte(linea, importe)) {
      return ::testing::AssertionFailure() << "payment sheet " << i + 1 << " does not show the amount to pay " << importe
                                           << " in box 702 (\"" << linea << "\"):\n" << texto;
    }
  }
  if (hojas == 0) return ::testing::AssertionFailure() << "no printed payment sheet";
  return ::testing::AssertionSuccess();
}

// The page of id `pagina` as the program's page sources lay it out (docs/PAGINAS.md): its boxes' places on the sheet
// and their labels. Every source is read, since a page may take the boxes of another (COMO).
inline std::optional<paginas::CPagina> PaginaDispuesta(int pagina) {
  std::vector<paginas::CPagina> todas;
  std::string error;
  for (const auto& f : std::filesystem::directory_iterator(KORVELIX_FUENTES_PAGINAS)) {
    if (f.path().extension() != ".txt" || f.path().filename() == "CMakeLists.txt") continue;
    std::ifstream in(f.path(), std::ios::binary);
    const std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    paginas::CPagina p;
    if (!paginas::LeePagina(texto, f.path().filename().string(), p, error)) {
      ADD_FAILURE() << error;
      return std::nullopt;
    }
    todas.push_back(std::move(p));
  }
  if (!paginas::PreparaPaginas(todas, error)) {
    ADD_FAILURE() << error;
    return std::nullopt;
  }
  for (paginas::CPagina& p : todas) {
    if (p.id == pagina) return std::move(p);
  }
  ADD_FAILURE() << "no page source of page " << pagina;
  return std::nullopt;
}

// What a person reads beside an amount printed on sheet `hoja` of `pdf`, a sheet of the page of id `pagina`: for
// each time the sheet prints `importe` (as the pages show it, ImporteComoSeVe), the label of the box it is printed in
// (its Castilian label, UTF-8), or "(no box)". None when the sheet cannot be read.
inline std::optional<std::vector<std::string>> EtiquetasDondeSeImprime(const std::filesystem::path& pdf, int hoja,
                                                                       int pagina, const std::string& importe) {
  const auto palabras = PalabrasPaginaPdf(pdf, hoja);
  const auto dispuesta = PaginaDispuesta(pagina);
  if (!palabras || !dispuesta) return std::nullopt;
  std::vector<std::string> etiquetas;
  for (const SPalabraPdf& p : *palabras) {
    if (p.texto != importe) continue;
    // The middle of the figure, in page units.
    const double x = (p.izquierda + p.derecha) / 2 * paginas::kAnchoPagina;
    const double y = (p.arriba + p.abajo) / 2 * paginas::kAltoPagina;
    std::string etiqueta = "(no box)";
    for (const paginas::CCasilla& c : dispuesta->casillas) {
      if (x < c.rect.left || x > c.rect.right || y < c.rect.top || y > c.rect.bottom) continue;
      const std::string& texto = paginas::TextoEn(c.etiqueta, 0);
      etiqueta = plataforma::Cp1252AUtf8(texto.empty() ? paginas::TextoEn(c.descripcion, 0) : texto);
    }
    etiquetas.push_back(etiqueta);
  }
  return etiquetas;
}

}  // namespace e2e
