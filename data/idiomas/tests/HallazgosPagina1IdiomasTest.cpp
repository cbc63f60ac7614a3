// The findings of page 1 whose field each person keeps on a page 1 of their own: the N.I.F., the surnames and name,
// the spouse's N.I.F. and names, the address. A joint declaration whose page 1 was typed in the family unit's view
// only (the view a joint declaration opens on), checked for each person: the family unit passes, and the declarant
// and the spouse are each told, in the four languages, where to type what their own page 1 lacks: the person shown,
// page 1 and the box the finding leads to, by the label page 1 shows in that language.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FuentePagina.h"
#include "TraduccionesPagina.h"
#include "framework/BaseDatos.h"
#include "framework/DlgErroresReglas.h"
#include "framework/DocumentoServicios.h"
#include "framework/ServiciosAplicacion.h"
#include "income/IdentificacionComun.h"
#include "income/RentaValidacion.h"
#include "ximardol.h"

#include "ComunIdiomas.h"

namespace prueba_hallazgos_pagina1_idiomas {

namespace {

using idiomas::Leer;
namespace fs = std::filesystem;
using namespace renta;

// The codes of the fields each person keeps for themselves on page 1.
const std::set<std::string> kPropios = {"104R002", "104R003", "104R004", "104R005", "104V001"};

// A married couple filing jointly whose page 1 was typed with the family unit shown: each value written where the
// box shows it for the family unit.
DatosRenta TecleadaEnLaUnidad() {
  DatosRenta d{};
  d.DatosFamilia.octetos[0] = 1;
  const std::vector<std::pair<int, std::string>> tecleado = {
      {3, "28"},        {1, "MADRID"},    {4, "618"},       {2, "CENTRO"},     {5, "12345678Z"},
      {6, "GARCIA"},    {7, "LOPEZ"},     {8, "JUAN"},      {9, "MAYOR"},      {10, "1"},
      {14, "MADRID"},   {15, "MADRID"},   {16, "28001"},    {24, "910000000"}, {25, "87654321X"},
      {26, "PEREZ"},    {27, "RUIZ"},     {28, "ANA"}};
  for (const auto& [casilla, texto] : tecleado) {
    unsigned char* destino = DireccionCasilla(EPaginaIdentificacion::ORD001, d.Identificacion, casilla,
                                              marco::kSujetoUnidadFamiliar);
    EXPECT_NE(destino, nullptr) << "box " << casilla;
    if (destino != nullptr) std::memcpy(destino, texto.data(), texto.size());
  }
  d.Identificacion.octetos[Desp(ximardol::Identificacion::AsignacionIglesia, 0)] = 1;
  return d;
}

// The text a language gives a Castilian text of the pages (the catalog of data/idiomas/paginas), Windows-1252.
std::string Traducido(const std::array<paginas::CCatalogo, 3>& catalogos, int idioma, const std::string& castellano) {
  if (idioma == 0) return castellano;
  const auto& catalogo = catalogos[static_cast<std::size_t>(idioma - 1)];
  const auto t = catalogo.find(castellano);
  return t == catalogo.end() ? castellano : t->second;
}

// The first letter of a Windows-1252 text in lower case (the labels start with a capital without accent).
std::string Minuscula(std::string texto) {
  if (!texto.empty() && texto[0] >= 'A' && texto[0] <= 'Z') texto[0] = static_cast<char>(texto[0] - 'A' + 'a');
  return texto;
}

TEST(Idiomas, CadaHallazgoDeUnDatoPropioDeLaPagina1DiceEnQueVistaYCasillaSeEscribe) {
  // Page 1 of the ordinary form as its source lays it out: each box's label, the heading of the page.
  paginas::CPagina pagina;
  std::string error;
  const fs::path fuente = fs::path(KORVELIX_FUENTES_PAGINAS) / "ORD001.txt";
  ASSERT_TRUE(paginas::LeePagina(Leer(fuente), fuente.string(), pagina, error)) << error;
  std::array<paginas::CCatalogo, 3> catalogos;
  for (int k = 1; k < paginas::kNumIdiomas; ++k) {
    const fs::path ruta = fs::path(KORVELIX_TRADUCCIONES_PAGINAS) /
                          paginas::FicheroCatalogo(paginas::kIdiomas[static_cast<std::size_t>(k)]);
    ASSERT_TRUE(paginas::LeeCatalogo(Leer(ruta), ruta.string(), catalogos[static_cast<std::size_t>(k - 1)], error))
        << error;
  }
  const auto etiqueta = [&](int numero) -> std::string {
    for (const paginas::CCasilla& c : pagina.casillas) {
      if (c.numero == numero && c.etiqueta[0].has_value()) return *c.etiqueta[0];
    }
    return {};
  };
  ASSERT_TRUE(pagina.hoja[0].has_value());
  const std::string hoja = *pagina.hoja[0];                          // "Página 1"
  const std::string personaMostrada = etiqueta(kCasillasORD001);     // "Persona que se muestra"
  ASSERT_FALSE(personaMostrada.empty());

  // The texts of the findings list, from the message tables the build makes, in the four languages.
  marco::CBaseDatos local;
  ASSERT_NE(local.Abrir(std::string(KORVELIX_DATOS_LOCAL), true, 3, "DBF"), 0);
  marco::CFuenteAvisosTablas avisos(nullptr, &local);
  const std::vector<std::string> codigos(kPropios.begin(), kPropios.end());
  std::array<std::vector<std::optional<std::string>>, paginas::kNumIdiomas> textos;
  for (int l = 0; l < paginas::kNumIdiomas; ++l) {
    marco::PonerIdiomaV(std::string(1, paginas::kIdiomas[static_cast<std::size_t>(l)]));
    textos[static_cast<std::size_t>(l)] = avisos.TextosMensajes(codigos);
  }
  marco::PonerIdiomaV("e");

  const DatosRenta d = TecleadaEnLaUnidad();
  for (int sujeto : {marco::kSujetoUnidadFamiliar, marco::kSujetoDeclarante, marco::kSujetoConyuge}) {
    SCOPED_TRACE("person " + std::to_string(sujeto));
    SContextoValidacion contexto;
    contexto.sujeto = sujeto;
    std::set<std::string> vistos;
    for (const marco::SHallazgo& h : ReglasDeclaracion(d, contexto)) {
      if (kPropios.count(h.codigo) == 0) continue;
      vistos.insert(h.codigo);
      EXPECT_EQ(h.vista, 1) << h.codigo;
      const std::string casilla = etiqueta(h.numcontr + 1);
      ASSERT_FALSE(casilla.empty()) << h.codigo << " leads to box " << h.numcontr + 1 << ", which has no label";
      const auto c = static_cast<std::size_t>(std::find(codigos.begin(), codigos.end(), h.codigo) - codigos.begin());
      for (int l = 0; l < paginas::kNumIdiomas; ++l) {
        SCOPED_TRACE(std::string(h.codigo) + " in language " + paginas::kIdiomas[static_cast<std::size_t>(l)]);
        const auto& texto = textos[static_cast<std::size_t>(l)][c];
        ASSERT_TRUE(texto.has_value());
        const std::string caja = "\xAB" + Traducido(catalogos, l, casilla) + "\xBB";
        EXPECT_NE(texto->find(caja), std::string::npos) << "the box the finding leads to, " << caja << ": " << *texto;
        const std::string enHoja = Minuscula(Traducido(catalogos, l, hoja));
        EXPECT_NE(texto->find(enHoja), std::string::npos) << enHoja << ": " << *texto;
        const std::string persona = Minuscula(Traducido(catalogos, l, personaMostrada));
        EXPECT_NE(texto->find(persona), std::string::npos) << persona << ": " << *texto;
      }
    }
    // The family unit's own page 1 holds what was typed; each member's is still to be typed, as the form keeps it.
    if (sujeto == marco::kSujetoUnidadFamiliar) {
      EXPECT_TRUE(vistos.empty());
    } else {
      EXPECT_EQ(vistos, kPropios);
    }
  }
}

}  // namespace

}  // namespace prueba_hallazgos_pagina1_idiomas
