// The boxes' font for a height in pixels is the toolkit's own font for that height (the largest whole point size
// whose characters are at most that high), found with fewer measures of text: every height a page's boxes take, from
// a page zoomed out to one zoomed in.
#include <gtest/gtest.h>
#include <wx/dcscreen.h>
#include <wx/font.h>

#include "PruebasWx.h"
#include "framework/Prog32View.h"

namespace marco::prueba_fuente_campos {
namespace {

TEST(FuenteCampos, CadaAlturaDaLaFuenteQueElToolkitHacePorEsaAltura) {
  REQUIERE_PANTALLA();
  wxScreenDC dc;
  for (int alto = 4; alto <= 48; ++alto) {
    SCOPED_TRACE(alto);
    const wxFont fuente = FuenteCamposDeAltura(alto);
    const wxFont toolkit(wxSize(0, alto), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial");
    ASSERT_TRUE(fuente.IsOk());
    EXPECT_EQ(fuente.GetPointSize(), toolkit.GetPointSize());
    EXPECT_EQ(fuente.GetFaceName(), toolkit.GetFaceName());
    EXPECT_EQ(fuente.GetWeight(), toolkit.GetWeight());
    dc.SetFont(fuente);
    EXPECT_LE(dc.GetCharHeight(), alto);
  }
}

}  // namespace
}  // namespace marco::prueba_fuente_campos
