// Each detail dialog that a box of the pages opens for the first time, driven as a person drives it: the box of its
// page (the page's own binding over an open declaration) opens the registered dialog in a real window, a value is
// typed into it with the keyboard and accepted; the value lands where the calculation library reads it, and the
// whole recalculation then gives another result, for the regional deductions the exact figure their formula gives.
// One row per dialog and box (docs/DETALLES_CASILLAS.md gives the pairing and its evidence).
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DeclaracionAbierta.h"
#include "DeclaracionEjemplo.h"
#include "PaginasPrueba.h"
#include "PruebasWx.h"
#include "d100/ORD004.h"
#include "d100/ORD007.h"
#include "d100/ORD013.h"
#include "dialogs/DialogosDetalle.h"
#include "framework/Campo.h"
#include "framework/EditDetalle.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/EditSeleccion.h"
#include "framework/MensajeGuion.h"
#include "framework/TemplateDlgReglas.h"
#include "income/Liquidacion.h"

namespace prueba_detalles_casillas {

namespace {

using namespace ordinaria::pruebas::bloques;

constexpr std::size_t kMiembro = 5 * sizeof(double);

void Octeto(DatosRenta& d, std::size_t desp, unsigned char v) { reinterpret_cast<unsigned char*>(&d)[desp] = v; }
double Doble(const DatosRenta& d, std::size_t desp) {
  double v = 0;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&d) + desp, 8);
  return v;
}
// The community code of the family unit and of the declarant.
std::function<void(DatosRenta&)> Comunidad(const char* codigo) {
  return [codigo](DatosRenta& d) {
    for (const std::size_t desp : {48u, 80u}) std::memcpy(reinterpret_cast<unsigned char*>(&d) + kFam + desp, codigo, 2);
  };
}
// An entry's holder byte (the entries stand at `desp`, `paso` bytes apart).
std::function<void(DatosRenta&)> Titular(std::size_t desp, unsigned char titular) {
  return [desp, titular](DatosRenta& d) { Octeto(d, desp, titular); };
}

enum class EPagina { Fija, Grupos };

struct SFila {
  const char* dialogo;
  int pagina;
  int casilla;
  std::function<void(DatosRenta&)> preparar;
  std::vector<std::pair<int, const char*>> teclear;
  std::size_t campo;    // where the value typed lands, the place the calculation reads
  double valor;         // the value there (a mark byte is 1)
  bool octeto = false;  // the place is a mark byte
  std::size_t resultado = 0;  // a result the calculation computes from it
  std::size_t anchoResultado = kMiembro;  // a member array unless said
  // The declaration the row starts from: the filled example, or only the family data (the deductions limited by
  // the bases exist only for low bases).
  bool ejemplo = true;
};

// The rows: the page's box, what the declaration needs for the deduction to exist, what is typed (control id and
// text), where it lands and the result it moves.
std::vector<SFila> Filas() {
  return {
      // Page 13, the regional deductions (the declarant's community opens the group).
      {"IDD_MINUSAU1", 213, 6, Comunidad("04"), {{1826, "1"}}, kN + 168, 1.0, false, kN + 120, kMiembro, false},
      {"IDD_GCUSTODIA", 213, 7, Comunidad("04"), {{1311, "100000"}}, kN + 256, 100000.0, false, kN + 208, kMiembro,
       false},
      {"IDD_GESTUDUNIV", 213, 8,
       [](DatosRenta& d) {
         Comunidad("04")(d);
         Titular(kN + 312, 2)(d);
       },
       {{1584, "50000"}}, kN + 320, 50000.0, false, kN + 272, kMiembro, false},
      {"IDD_GASSUERUS", 213, 9,
       [](DatosRenta& d) {
         Comunidad("04")(d);
         Titular(kN + 432, 2)(d);
       },
       {{1293, "100000"}, {1291, "50000"}}, kN + 440, 100000.0, false, kN + 392},
      {"IDD_NACHIJOSPLUS", 213, 15, Comunidad("08"), {{1852, "1"}}, kN + 792, 1.0, false, kN + 712, kMiembro, false},
      {"IDD_NACHIJOS", 213, 21, Comunidad("09"), {{1836, "1"}}, kN + 1216, 1.0, false, kN + 1168, kMiembro, false},
      {"IDD_ACOGMAY", 213, 25, Comunidad("12"), {{1836, "1"}}, kN + 1520, 1.0, false, kN + 1472, kMiembro, false},
      {"IDD_NACHIJOS", 213, 27, Comunidad("12"), {{1836, "1"}}, kN + 1624, 1.0, false, kN + 1576, kMiembro, false},
      {"IDD_NACHIJOS", 213, 38, Comunidad("17"), {{1836, "1"}}, kN + 2376, 1.0, false, kN + 2328, kMiembro, false},
      // Page 15, the liquidation: the coded entries of the amount that counts for the rate only and of the part of the
      // base taxed apart.
      {"IDD_TIT3DAT1", 215, 3, Titular(kLQ + 360, 2), {{1282, "1000000"}}, kLQ + 368, 1000000.0, false, kLQ + 320},
      {"IDD_TIT2DAT1", 215, 11, Titular(kLQ + 448, 2), {{1282, "500000"}}, kLQ + 456, 500000.0, false, kLQ + 408},
      // Page 16, the results: the income of the first proportional deduction (returns of goods produced in the Canary
      // Islands), the allocation and returns of the second (the Canary Islands investment reserve), the entries of
      // the three quota increments, the amounts of the 10 % deduction (a declaration with low bases: the deduction
      // exists only there) and the three groups of payments on account.
      {"IDD_TIT2DAT1", 216, 7, Titular(kRS + 240, 2), {{1282, "1000000"}}, kRS + 248, 1000000.0, false, kRS + 200},
      {"IDD_RESINVCAN2", 216, 8, Titular(kRS + 312, 2), {{1305, "1000000"}, {1306, "2000000"}}, kRS + 320, 1000000.0,
       false, kRS + 272},
      {"IDD_TIT3DAT1", 216, 16, Titular(kRS + 840, 2), {{1282, "50000"}}, kRS + 848, 50000.0, false, kRS + 800},
      {"IDD_TIT3DAT1", 216, 18, Titular(kRS + 2216, 2), {{1282, "50000"}}, kRS + 2224, 50000.0, false, kRS + 2176},
      {"IDD_TIT3DAT1", 216, 20, Titular(kRS + 3592, 2), {{1282, "50000"}}, kRS + 3600, 50000.0, false, kRS + 3552},
      {"IDD_TIT3DAT1", 216, 29, Titular(kRS + 5384, 2), {{1282, "300000"}}, kRS + 5392, 300000.0, false, kRS + 5344,
       kMiembro, false},
      {"IDD_TIT2DAT1", 216, 35, Titular(kRS + 6008, 2), {{1282, "40000"}}, kRS + 6016, 40000.0, false, kRS + 5968},
      {"IDD_TIT2DAT1", 216, 36, Titular(kRS + 6080, 2), {{1282, "40000"}}, kRS + 6088, 40000.0, false, kRS + 6040},
      {"IDD_TIT2DAT1", 216, 41, Titular(kRS + 6312, 2), {{1282, "40000"}}, kRS + 6320, 40000.0, false, kRS + 6272},
      {"IDD_CEUTAMEL", 216, 9, Titular(kRS + 400, 2), {{1271, "300000"}}, kRS + 408, 300000.0, false, kRS + 360},
      {"IDD_IDEMORAP", 216, 17, Titular(kRS + 928, 2), {{1199, "1000"}}, kRS + 936, 1000.0, false, kRS + 888},
      {"IDD_RENOBGA", 216, 26, Titular(kRS + 5128, 2), {{1271, "500000"}, {1201, "60000"}}, kRS + 5136, 500000.0,
       false, kRS + 5088},
      {"IDD_TRANFISINT", 216, 27, Titular(kRS + 5264, 2), {{1282, "30000"}}, kRS + 5272, 30000.0, false, kRS + 5224},
      {"IDD_COMPADQ", 216, 30, Titular(kRS + 5472, 2), {{1278, "35000"}}, kRS + 5480, 35000.0, false, kRS + 5432},
      {"IDD_PGACUINM", 216, 34, Titular(kRS + 5848, 2), {{1283, "20000"}}, kRS + 5864, 20000.0, false, kRS + 5808},
      // Page 7, section E: the criterion (a selection box), an entity's double taxation and other concepts, a
      // collective-investment row.
      {"IDD_PERIMPO", 207, 5, {}, {{1383, "X"}}, kE2 + 5, 1.0, true, kE2 + 0, 1},
      {"IDD_DBLIMPTRA", 207, 14, {}, {{1397, "90000"}}, kE2 + 24 + 48, 90000.0, false, kE2 + 24 + 40, 8},
      {"IDD_IMPOTROC", 207, 18, {}, {{1397, "7000"}}, kE2 + 24 + 112, 7000.0, false, kE2 + 24 + 88, 8},
      {"IDD_RENDETIIV", 207, 77, Titular(kE5 + 24, 2),
       {{1397, "1000000"}, {1401, "900000"}, {1404, "135000"}}, kE5 + 56, 135000.0, false, kBI + 1040},
      // Page 4, the lines of section D3.
      {"IDD_CONVCOLA", 204, 99, {}, {{1759, "50000"}}, kD3 + 40, 50000.0, false, kD3 + 0},
  };
}

// The regional deductions as the calculation's formulas give them for the typed case, over a declaration of a
// declarant alone (not joint, no bases, so no limit on the bases applies), slot by slot: the family unit, the
// declarant, the spouse, the children. Community 04's disabled persons: slot 0 takes the joint count, which the
// dialog keeps at 0 for a declarant alone, and the declarant 10,000 a person; the expenses of custody of children
// of 3 to 6 years: 15 % of the declarant's amount; university studies: 10 %, at most 10,000 an entry; protected
// rustic land: 25 % of the expense within the larger of the hectares' cap and the property tax, slot 0 the sum of
// declarant and spouse; community 08's births in 1999: 10,000 the first child; community 09: 12,500 a child and
// parent; community 12: 25,450 a person taken in, 50,000 a third or later child; community 17: 25,000 a child and
// parent (docs/DETALLES_CASILLAS.md gives each pairing and its evidence).
const std::map<std::pair<int, int>, std::array<double, 5>>& CifrasEsperadas() {
  static const std::map<std::pair<int, int>, std::array<double, 5>> cifras = {
      {{213, 6}, {0.0, 10000.0, 0.0, 0.0, 0.0}},     {{213, 7}, {15000.0, 15000.0, 0.0, 0.0, 0.0}},
      {{213, 8}, {5000.0, 5000.0, 0.0, 0.0, 0.0}},   {{213, 9}, {25000.0, 25000.0, 0.0, 0.0, 0.0}},
      {{213, 15}, {10000.0, 10000.0, 0.0, 0.0, 0.0}}, {{213, 21}, {12500.0, 12500.0, 0.0, 0.0, 0.0}},
      {{213, 25}, {25450.0, 25450.0, 0.0, 0.0, 0.0}}, {{213, 27}, {50000.0, 50000.0, 0.0, 0.0, 0.0}},
      {{213, 38}, {25000.0, 25000.0, 0.0, 0.0, 0.0}},
  };
  return cifras;
}

class DetallesCasillas : public ordinaria::pruebas::CPaginasPrueba {
 protected:
  std::unique_ptr<marco::CControlesPagina> Pagina(int id, DatosRenta& d) {
    std::unique_ptr<marco::CControlesPagina> c;
    switch (id) {
      case 204: c = Con<ordinaria::CControlesORD004>(d); break;
      case 207: c = Con<ordinaria::CControlesORD007>(d); break;
      case 213: c = Con<renta::CControlesORD013>(d); break;
      case 215: c = Con<renta::CControlesLiquidacion>(d); break;
      default: c = Con<renta::CControlesResultados>(d); break;
    }
    EXPECT_EQ(c->Cargar(id, 1.0, &local), 1) << id;
    return c;
  }
  template <typename T>
  std::unique_ptr<marco::CControlesPagina> Con(DatosRenta& d) {
    auto c = std::make_unique<T>();
    c->PonerDatos(&d, {nif, nombre, ejemplar});
    return c;
  }
  // The page's own rule for a value set through the box's window: the row stored (page 7), the entries summed
  // (page 16, the final difference).
  static void Confirmar(marco::CControlesPagina& c, int id, int casilla) {
    if (id == 207) static_cast<ordinaria::CControlesORD007&>(c).CasillaConfirmada(casilla);
    if (id == 215) static_cast<renta::CControlesLiquidacion&>(c).CalcularCasilla(casilla);
    if (id == 216) static_cast<renta::CControlesResultados&>(c).CalcularCasilla(casilla);
  }
};

bool EsperarA(const std::function<bool()>& listo) {
  for (int i = 0; i < 300 && !listo(); ++i) {
    wxTheApp->Yield(true);
    wxMilliSleep(10);
  }
  return listo();
}

// Types the row's texts into the modal dialog in front (those of the regional deductions with the keyboard, as a
// person does: the pointer over the field gives it the keys, the display has no window manager) and accepts it; a dialog still open after that (OK
// refused) is closed, so the test fails instead of waiting.
void TeclearYAceptar(const SFila& f, bool& visto) {
  wxTheApp->CallAfter([&f, &visto] {
    wxDialog* dlg = nullptr;
    for (wxWindow* w : wxTopLevelWindows) {
      if (auto* d = dynamic_cast<wxDialog*>(w); d != nullptr && d->IsModal() && d->IsShown()) dlg = d;
    }
    if (dlg == nullptr) return;
    visto = true;
    dlg->Raise();
    wxUIActionSimulator teclado;
    for (const auto& [id, texto] : f.teclear) {
      auto* t = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(id, dlg));
      EXPECT_NE(t, nullptr) << f.dialogo << " control " << id;
      if (t == nullptr) continue;
      // The regional deductions' figures are typed key by key; the other rows put their text in place.
      if (f.pagina != 213) {
        t->ChangeValue(wxString::FromUTF8(texto));
        continue;
      }
      const wxRect r = t->GetScreenRect();
      teclado.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
      teclado.MouseClick();
      if (!EsperarA([t] { return wxWindow::FindFocus() == t; })) {
        ADD_FAILURE() << f.dialogo << " control " << id << " does not take the keys";
        continue;
      }
      t->SelectAll();
      teclado.Text(texto);
      EsperarA([t, &texto] {
        std::string cifras;
        for (const char c : t->GetValue().ToStdString()) {
          if (c >= '0' && c <= '9') cifras += c;
        }
        return cifras.rfind(texto, 0) == 0;
      });
    }
    if (wxWindow* aceptar = wxWindow::FindWindowById(marco::kIdAceptar, dlg)) {
      ::pruebas::EnviarTecla(aceptar, WXK_RETURN);
    }
    if (dlg->IsShown()) {
      ADD_FAILURE() << f.dialogo << " did not close on Aceptar";
      dlg->EndModal(marco::kIdCancelar);
    }
  });
}

TEST_F(DetallesCasillas, LoTecleadoEnElDialogoLlegaAlCalculoYCambiaElResultado) {
  REQUIERE_PANTALLA();
  // Every question is answered "Continuar": the entries are kept as typed.
  marco::CGuionMensajes guion({}, marco::kBotonContinuar);
  dialogos::RegistrarDialogosDetalle();
  for (const SFila& f : Filas()) {
    SCOPED_TRACE(std::string(f.dialogo) + ", page " + std::to_string(f.pagina) + " box " + std::to_string(f.casilla));
    renta::pruebas::CDeclaracionAbierta declaracion;
    declaracion.Doc().PonerTipoDec(2);
    declaracion.Doc().PonerSujetoActual(marco::kSujetoUnidadFamiliar);
    DatosRenta& d = declaracion.Datos();
    if (f.ejemplo) recalculo::ejemplo::RellenaDeclaracion(d);
    if (f.preparar) f.preparar(d);
    declaracion.Doc().Calcular(1);
    std::vector<unsigned char> antes(f.anchoResultado);
    std::memcpy(antes.data(), reinterpret_cast<unsigned char*>(&d) + f.resultado, antes.size());

    auto c = Pagina(f.pagina, d);
    marco::CCampo* campo = c->CampoDeNumero(f.casilla);
    ASSERT_NE(campo, nullptr);
    ASSERT_NE(campo->Enlace, nullptr) << "the box has no detail link";
    ASSERT_EQ(marco::AnalizarVentanaDetalle(campo->NombreVent).nombre, f.dialogo);
    bool visto = false;
    TeclearYAceptar(f, visto);
    if (marco::RegistroSelecciones().EstaRegistrado(f.dialogo)) {
      marco::CSelStrEdit edit;
      edit.Inicializar(*campo);
      EXPECT_EQ(edit.AbrirSeleccion(0), marco::kDialogoAceptado);
    } else {
      marco::CImporteDetalleEdit edit(*campo);
      EXPECT_EQ(edit.AbrirDetalle(), 2);
    }
    ASSERT_TRUE(visto) << "no dialog came up";
    Confirmar(*c, f.pagina, f.casilla);
    declaracion.Doc().Calcular(1);

    const auto* datos = reinterpret_cast<const unsigned char*>(&d);
    if (f.octeto) {
      EXPECT_EQ(datos[f.campo], static_cast<unsigned char>(f.valor));
    } else {
      EXPECT_EQ(Doble(d, f.campo), f.valor);
    }
    EXPECT_NE(std::memcmp(antes.data(), datos + f.resultado, antes.size()), 0) << "the calculation gave the same result";
    const auto esperada = CifrasEsperadas().find({f.pagina, f.casilla});
    if (esperada != CifrasEsperadas().end()) {
      for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(Doble(d, f.resultado + 8 * k), esperada->second[k]) << "slot " << k;
      }
    }
  }
}

}  // namespace

}  // namespace prueba_detalles_casillas
