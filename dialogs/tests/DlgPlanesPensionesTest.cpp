// The pension-plan detail dialogs on simulated controls: what they show and lock, the typed amounts they take,
// the checks of OK against the yearly maxima and the other table of section J, the disabled person's N.I.F., the
// one-person view, and the launch by window name in a real window.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DeclaracionAbierta.h"
#include "DialogoPrueba.h"
#include "PruebasWx.h"
#include "dialogs/DialogosDetalle.h"
#include "dialogs/DlgPlanesPensiones.h"
#include "framework/DialogoSimulado.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/MensajeGuion.h"
#include "framework/Utilidades.h"

namespace dialogos::prueba_dlg_planes_pensiones {
namespace {

using marco::CControlesSimulados;
using marco::CGuionMensajes;

// Builds the environment for the given person number with the three flags true, false, false; by
// default this is person 1.
marco::SEntornoDialogo Familia(int sujeto = 1) { return {sujeto, true, false, false}; }

// Fixture with default holder byte 2 and fixed persons. The declarant is born in 1934 and the
// spouse in 1947, with degrees 65 and 64. The checks below rely on these values, e.g. the spouse's
// 64 in the disabled-persons cases.
template <typename TDialogo>
struct SDialogo : pruebas::SDialogoSimulado<TDialogo> {
  explicit SDialogo(std::uint8_t titular = 2, marco::SEntornoDialogo entorno = Familia())
      : pruebas::SDialogoSimulado<TDialogo>(entorno) {
    this->dlg.m_titular = titular;
    this->dlg.m_personas.anioDeclarante = 1934;
    this->dlg.m_personas.anioConyuge = 1947;
    this->dlg.m_personas.grados = {65.0, 64.0, 0.0, 0.0};
  }
};
using SGeneral = SDialogo<CDlgPlanesPensiones>;
using SMinusvalidos = SDialogo<CDlgPlanesMinusvalidos>;

// strncpy copies at most 9 characters and zero-fills the rest of those 9. An empty string gives
// nine zeros, and a nine-character number leaves no terminator within the first 9 bytes.
void PonerNif(SBloquePlanMinusvalido& b, const char* nif) { std::strncpy(b.nif, nif, 9); }

TEST(DlgPlanesPensiones, AbreConElBloqueYElPromotorSoloVisible) {
  SGeneral d;
  d.dlg.m_recibido = {1000.0, 250000.0, std::nan("")};
  d.Abrir();
  EXPECT_EQ(d.dlg.Plantilla().TituloPlantilla(), "PLANES DE PENSIONES Y MUTUALIDADES. R\xC9GIMEN GENERAL");
  // Amounts are shown with "." as the thousands separator, so 1000.0 is shown as "1.000".
  EXPECT_EQ(d.v.Texto(kIdPlan1397), "1.000");
  EXPECT_EQ(d.v.Texto(kIdPlan1401), "250.000");
  // A damaged amount reads as nothing.
  EXPECT_EQ(d.v.Texto(kIdPlan1404), "");
  // The NaN is also read as 0.0 into the dialog's own copy, not only shown blank.
  EXPECT_DOUBLE_EQ(d.dlg.Copia().participe, 0.0);
  // The promoter's box (1401) is locked in the general regime, while the disabled-persons dialog
  // opens it and locks 1397 instead.
  EXPECT_FALSE(d.v.Habilitado(kIdPlan1401));
  EXPECT_TRUE(d.v.Habilitado(kIdPlan1404));
  EXPECT_TRUE(d.v.Habilitado(marco::kIdAceptar));
  d.v.Pulsar(marco::kIdBotonAyuda);
  EXPECT_EQ(d.v.Ayudas(), std::vector<int>{kAyudaPlanesPensiones});

  SMinusvalidos m;
  m.Abrir();
  EXPECT_FALSE(m.v.Habilitado(kIdPlan1397));
  EXPECT_TRUE(m.v.Habilitado(kIdPlan1401));
  m.v.Pulsar(marco::kIdBotonAyuda);
  EXPECT_EQ(m.v.Ayudas(), std::vector<int>{kAyudaPlanesMinusvalidos});
}

// Only whole positive amounts that fit the field replace the value. Decimals, negatives, letters
// and overflow put back the previous "1.000". An empty box stays empty and shows no message.
TEST(DlgPlanesPensiones, SoloTomaPesetasEnteras) {
  struct SCaso {
    const char* texto;
    const char* mostrado;
  };
  const SCaso casos[] = {{"2500", "2.500"}, {"12,5", "1.000"},       {"-3", "1.000"},
                         {"abc", "1.000"},  {"99999999999", "1.000"}, {"", ""}};
  for (const SCaso& c : casos) {
    CGuionMensajes guion;
    SGeneral d;
    d.dlg.m_recibido.participe = 1000.0;
    d.Abrir();
    d.v.Enfocar(kIdPlan1404);
    d.v.Escribir(kIdPlan1404, c.texto);
    d.v.Enfocar(kIdPlan1397);
    EXPECT_EQ(d.v.Texto(kIdPlan1404), c.mostrado) << c.texto;
    // Past the field's room its own message says so (IMPT01); any other text refused, that it is no amount of the
    // field (IMPT02).
    const std::string_view texto(c.texto);
    EXPECT_EQ(guion.Codigos(), texto == "99999999999"            ? std::vector<std::string>{"IMPT01"}
                               : texto == "2500" || texto.empty() ? std::vector<std::string>{}
                                                                  : std::vector<std::string>{"IMPT02"})
        << c.texto;
  }
}

// Worked limits from the cases: a 1934 holder may reach 2200000 and a 1947 holder 1100000. The
// promoter's 600000 plus 500001 gives 1100001, one over the limit. Other plans add in: 1000000 +
// 1200000 = 2200000 passes, and one more peseta fails. With holder 3, the declarant's other plans
// of 2200001 still fail, and so does the spouse's own 1000000 + 1200001.
TEST(DlgPlanesPensiones, MaximoPorAnioYPorPersona) {
  struct SCaso {
    std::uint8_t titular;
    int anio;  // of the holder
    double promotor;
    double participe;
    SPlanesPorPersona otros;
    bool falla;
  };
  const SCaso casos[] = {
      {2, 1934, 0.0, 2200000.0, {}, false},
      {2, 1947, 0.0, 1100000.0, {}, false},
      {2, 1947, 0.0, 1100001.0, {}, true},
      {3, 1947, 600000.0, 500001.0, {}, true},  // the promoter counts too
      {3, 1940, 0.0, 1692308.0, {}, false},
      {2, 1934, 0.0, 1000000.0, {1200000.0, 0.0}, false},
      {2, 1934, 0.0, 1000000.0, {1200001.0, 0.0}, true},
      {3, 1934, 0.0, 100.0, {2200001.0, 0.0}, true},  // either person's sum
      {3, 1934, 0.0, 1000000.0, {1200000.0, 1200001.0}, true},
  };
  for (const SCaso& c : casos) {
    CGuionMensajes guion;
    SGeneral d(c.titular);
    (c.titular == 2 ? d.dlg.m_personas.anioDeclarante : d.dlg.m_personas.anioConyuge) = c.anio;
    d.dlg.m_recibido = {0.0, c.promotor, c.participe};
    d.dlg.m_otrosPlanes = c.otros;
    d.Abrir();
    // A failed check returns 0, leaving the dialog open with the hand-icon message 100R147.
    EXPECT_EQ(d.Aceptar(), c.falla ? 0 : marco::kIdAceptar) << c.anio << " " << c.participe;
    EXPECT_EQ(guion.Codigos(), c.falla ? std::vector<std::string>{"100R147"} : std::vector<std::string>{});
    if (c.falla) {
      EXPECT_EQ(guion.Mensajes()[0].icono, marco::IconoMano);
    }
  }
}

TEST(DlgPlanesPensiones, OkDevuelveLoEscritoYCancelarNada) {
  {
    SGeneral d;
    d.dlg.m_recibido = {5.0, 10.0, 20.0};
    d.Abrir();
    d.v.Enfocar(kIdPlan1404);
    d.v.Escribir(kIdPlan1404, "300000");
    // OK stores the field still being edited.
    EXPECT_EQ(d.Aceptar(), marco::kIdAceptar);
    EXPECT_DOUBLE_EQ(d.dlg.m_recibido.participe, 300000.0);
    // OK leaves the locked promoter amount at its received 10.0.
    EXPECT_DOUBLE_EQ(d.dlg.m_recibido.promotor, 10.0);
  }
  {
    SGeneral d;
    d.dlg.m_recibido = {5.0, 10.0, 20.0};
    d.Abrir();
    d.v.Enfocar(kIdPlan1404);
    d.v.Escribir(kIdPlan1404, "300000");
    d.v.Enfocar(kIdPlan1397);
    // Even after the field was left, Cancel keeps the typed 300000 out of the received block.
    d.v.Pulsar(marco::kIdCancelar);
    EXPECT_EQ(d.v.ResultadoVentana(), marco::kIdCancelar);
    EXPECT_DOUBLE_EQ(d.dlg.m_recibido.participe, 20.0);
  }
}

// Each case gives the messages expected in order. respuesta is the button the scripted box answers
// with, and queda says whether the dialog stays open. Traces: 200000 + 2000001 = 2200001 fails
// against the 2200000 limit. Own payments beside relatives' payments first warn with 100V138; once
// continued, a relatives' sum of 1100001 still fails. With the spouse's degree of 64, any own or
// promoter amount gives 100R157. Relatives' payments without a number, empty or nine blanks, give
// 100R199.
TEST(DlgPlanesMinusvalidos, CadaComprobacionEnSuOrden) {
  struct SCaso {
    std::uint8_t titular;
    double promotor;
    double propias;
    double parientes;
    const char* nif;
    SPlanesPorPersona generales;
    std::vector<std::string> codigos;  // shown, in order; empty: passes
    int respuesta = marco::kBotonCorregir;
    bool queda = true;
  };
  const std::vector<SCaso> casos = {
      {2, 0.0, 2200000.0, 0.0, "", {}, {}},
      {2, 0.0, 2200001.0, 0.0, "", {}, {"100R147"}},
      {2, 200000.0, 2000001.0, 0.0, "", {}, {"100R147"}},
      {2, 0.0, 0.0, 1100001.0, "12345678Z", {}, {"100R147"}},
      {2, 0.0, 0.0, 1100000.0, "12345678Z", {}, {}},
      // Own payments beside relatives' payments: the warning first.
      {2, 0.0, 1.0, 1.0, "12345678Z", {}, {"100V138"}},
      {2, 0.0, 1.0, 1.0, "12345678Z", {}, {"100V138"}, marco::kBotonContinuar, false},
      {2, 0.0, 1.0, 1100001.0, "12345678Z", {}, {"100V138", "100R147"}, marco::kBotonContinuar},
      // The spouse's degree is 64.
      {3, 0.0, 1.0, 0.0, "", {}, {"100R157"}},
      {3, 1.0, 0.0, 0.0, "", {}, {"100R157"}},
      {3, 0.0, 0.0, 0.0, "", {}, {}},
      {2, 0.0, 200001.0, 0.0, "", {2000000.0, 0.0}, {"100R147"}},
      {2, 0.0, 200000.0, 0.0, "", {2000000.0, 0.0}, {}},
      {2, 0.0, 0.0, 1000.0, "", {}, {"100R199"}},
      {2, 0.0, 0.0, 1000.0, "         ", {}, {"100R199"}},
      {2, 0.0, 0.0, 1000.0, "", {}, {"100R199"}, marco::kBotonContinuar, false},
  };
  for (const SCaso& c : casos) {
    CGuionMensajes guion({}, c.respuesta);
    SMinusvalidos d(c.titular);
    d.dlg.m_recibido.promotor = c.promotor;
    d.dlg.m_recibido.propias = c.propias;
    d.dlg.m_recibido.parientes = c.parientes;
    PonerNif(d.dlg.m_recibido, c.nif);
    d.dlg.m_otrosPlanes = c.generales;
    d.Abrir();
    // The dialog accepts when no message is shown or when the last answer let it go on.
    const bool pasa = c.codigos.empty() || !c.queda;
    const std::string primero = c.codigos.empty() ? "" : c.codigos[0];
    EXPECT_EQ(d.Aceptar(), pasa ? marco::kIdAceptar : 0) << primero << " " << c.propias;
    // ASSERT_EQ ends the test on a mismatch, so the icon loop below never reads past the messages
    // shown.
    ASSERT_EQ(guion.Codigos(), c.codigos) << primero;
    for (std::size_t i = 0; i < c.codigos.size(); ++i) {
      // Only the warnings 100V138 and 100R199 carry the asterisk; every refusal carries the hand.
      const bool aviso = c.codigos[i] == "100V138" || c.codigos[i] == "100R199";
      EXPECT_EQ(guion.Mensajes()[i].icono, aviso ? marco::IconoAsterisco : marco::IconoMano) << c.codigos[i];
    }
    // After 100R199 is answered with Correct, the focus goes back to the number box.
    if (primero == "100R199" && c.queda) {
      EXPECT_EQ(d.v.FocoActual(), std::optional<int>(kIdPlanNif));
    }
  }
}

TEST(DlgPlanesMinusvalidos, ElNifSeCompruebaAlSalir) {
  {
    CGuionMensajes guion;
    SMinusvalidos d;
    d.Abrir();
    d.v.Enfocar(kIdPlanNif);
    // A lowercase check letter is accepted and shown uppercase, both in the box and in the
    // dialog's copy.
    d.v.Escribir(kIdPlanNif, "12345678z");
    d.v.Enfocar(kIdPlan1401);
    EXPECT_TRUE(guion.Codigos().empty());
    EXPECT_EQ(d.v.Texto(kIdPlanNif), "12345678Z");
    EXPECT_EQ(std::string(d.dlg.Copia().nif), "12345678Z");
  }
  {
    CGuionMensajes guion;
    SMinusvalidos d;
    d.Abrir();
    d.v.Enfocar(kIdPlanNif);
    d.v.Escribir(kIdPlanNif, "12345678A");
    d.v.Enfocar(kIdPlan1401);
    // A number whose check letter does not match raises DNIE001 on leaving the box.
    EXPECT_EQ(guion.Codigos(), std::vector<std::string>{"DNIE001"});
    // Cleared, and the focus is back in the box.
    EXPECT_EQ(d.v.Texto(kIdPlanNif), "");
    EXPECT_TRUE(marco::EsBlanco(d.dlg.Copia().nif[0]));
    EXPECT_EQ(d.v.FocoActual(), std::optional<int>(kIdPlanNif));
  }
  {
    // Towards Cancel nothing is checked.
    CGuionMensajes guion;
    SMinusvalidos d;
    d.Abrir();
    d.v.Enfocar(kIdPlanNif);
    d.v.Escribir(kIdPlanNif, "12345678A");
    // Moving the focus onto Cancel shows no message, even with a wrong number in the box.
    d.v.Enfocar(marco::kIdCancelar);
    EXPECT_TRUE(guion.Codigos().empty());
  }
  {
    // A received number without its terminator is read as nine characters and handed back terminated.
    CGuionMensajes guion;
    SMinusvalidos d;
    // The 'X' fill leaves no terminator anywhere in the array before the nine characters are
    // copied in.
    std::memset(d.dlg.m_recibido.nif, 'X', sizeof d.dlg.m_recibido.nif);
    std::memcpy(d.dlg.m_recibido.nif, "12345678Z", 9);
    d.Abrir();
    EXPECT_EQ(d.v.Texto(kIdPlanNif), "12345678Z");
    EXPECT_EQ(d.Aceptar(), marco::kIdAceptar);
    // After OK, the tenth byte of the handed-back number is the terminator.
    EXPECT_EQ(d.dlg.m_recibido.nif[9], '\0');
  }
}

// Even with the spouse's degree raised to 70, the member view locks every box. OK returns
// kIdCancelar without any message, and the received 1000.0 is untouched.
TEST(DlgPlanesMinusvalidos, VistaDeUnMiembroBloqueadaYSinDevolver) {
  CGuionMensajes guion;
  SMinusvalidos d(3, Familia(3));
  d.dlg.m_personas.grados[1] = 70.0;
  d.dlg.m_recibido.propias = 1000.0;
  d.Abrir();
  EXPECT_FALSE(d.v.Habilitado(kIdPlanNif));
  EXPECT_FALSE(d.v.Habilitado(kIdPlan1401));
  EXPECT_FALSE(d.v.Habilitado(kIdPlan1404));
  EXPECT_EQ(d.Aceptar(), marco::kIdCancelar);
  EXPECT_TRUE(guion.Codigos().empty());
  EXPECT_DOUBLE_EQ(d.dlg.m_recibido.propias, 1000.0);
}

// General rows are 48 bytes long, with the holder byte at the start. The amounts at +24 and +32
// add to the person, the one at +16 does not, and NaN counts as nothing. Disabled rows start at
// 136 in steps of 72, and only +32 and +40 are added. Traces: declarant 100 + 200 = 300, spouse 1.
// Disabled-persons declarant 10 + 20 = 30, while the common row's 5000 goes to nobody.
TEST(DlgPlanesPensiones, SumasDeLaOtraTabla) {
  RegApartadoJ j{};
  auto poner = [&j](std::size_t desp, double valor) { std::memcpy(j.octetos + desp, &valor, sizeof valor); };
  // General regime: row 0 the declarant's, row 1 the spouse's.
  j.octetos[0] = 2;
  poner(24, 100.0);
  poner(32, 200.0);
  poner(16, 99999.0);  // the 1998 excess does not count
  j.octetos[48] = 3;
  poner(48 + 24, 1.0);
  poner(48 + 32, std::nan(""));
  // Disabled persons: row 0 common (not a person), row 1 the declarant's.
  j.octetos[136] = 1;
  poner(136 + 32, 5000.0);
  j.octetos[208] = 2;
  poner(208 + 32, 10.0);
  poner(208 + 40, 20.0);
  poner(208 + 48, 77777.0);  // relatives' payments do not count
  const SPlanesPorPersona g = SumarPlanesGenerales(j);
  EXPECT_DOUBLE_EQ(g.declarante, 300.0);
  EXPECT_DOUBLE_EQ(g.conyuge, 1.0);
  const SPlanesPorPersona m = SumarPlanesMinusvalidos(j);
  EXPECT_DOUBLE_EQ(m.declarante, 30.0);
  EXPECT_DOUBLE_EQ(m.conyuge, 0.0);
}

// ---- the launch, in a real window ----

// Only over an open declaration.
TEST(DlgPlanesPensionesVentana, SeAbrePorSuNombreYSoloDevuelveElBloque) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  RegistrarDialogosDetalle();
  const marco::SDialogoDetalle* general = marco::BuscarDialogoDetalle(kVentanaPlanesPensiones);
  const marco::SDialogoDetalle* minus = marco::BuscarDialogoDetalle(kVentanaPlanesMinusvalidos);
  ASSERT_NE(general, nullptr);
  ASSERT_NE(minus, nullptr);
  EXPECT_EQ(general->tamanoBloque, 40u);
  EXPECT_EQ(minus->tamanoBloque, 56u);

  // The row from its holder byte: holder 2, a byte of the row before the block, then the block.
  std::vector<unsigned char> fila(kTamanoFilaPlanGeneral, 0);
  fila[0] = 2;
  fila[8] = 0x5A;
  const SBloquePlanGeneral bloque{0.0, 1000.0, 0.0};
  std::memcpy(fila.data() + kDespBloquePlan, &bloque, sizeof bloque);
  marco::SPeticionDetalle p;
  p.titulo = "Planes de pensiones";
  p.sujeto = 1;
  p.bloque = fila;

  // The limits take in the declaration's other plans: without an open declaration nothing opens.
  const std::vector<unsigned char> antes = fila;
  // With no open declaration, abrir cancels and leaves the row byte for byte as it was.
  EXPECT_EQ(general->abrir(p), marco::kDialogoCancelado);
  EXPECT_EQ(fila, antes);
  // The open declaration lives to the end of the test, covering the launch below.
  renta::pruebas::CDeclaracionAbierta declaracion;

  bool visto = false;
  // CallAfter runs once the dialog's own event loop is turning. It finds the window by its title
  // and sets 1404 through ChangeValue, which sends no text event. It then presses Return on OK. An
  // ASSERT failure here ends only the lambda, so visto stays false.
  wxTheApp->CallAfter([&] {
    wxWindow* aceptar = nullptr;
    for (wxWindow* w : wxTopLevelWindows) {
      if (w->GetLabel() != "Planes de pensiones") continue;
      aceptar = wxWindow::FindWindowById(marco::kIdAceptar, w);
      if (auto* t = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(kIdPlan1404, w))) t->ChangeValue("450000");
    }
    ASSERT_NE(aceptar, nullptr);
    visto = true;
    ::pruebas::EnviarTecla(aceptar, WXK_RETURN);
  });
  // The handed-back block holds the new 450000 beside the unchanged 1000.0 promoter amount. Bytes
  // 0 and 8 of the row are as they were, and no message was shown.
  EXPECT_EQ(general->abrir(p), marco::kDialogoAceptado);
  EXPECT_TRUE(visto);
  SBloquePlanGeneral vuelto{};
  std::memcpy(&vuelto, fila.data() + kDespBloquePlan, sizeof vuelto);
  EXPECT_DOUBLE_EQ(vuelto.participe, 450000.0);
  EXPECT_DOUBLE_EQ(vuelto.promotor, 1000.0);
  EXPECT_EQ(fila[0], 2);
  EXPECT_EQ(fila[8], 0x5A);
  EXPECT_TRUE(guion.Codigos().empty());

  // A block of another size opens nothing.
  std::vector<unsigned char> corto(10, 0);
  p.bloque = corto;
  // A 10-byte block is refused by the disabled-persons dialog without opening a window.
  EXPECT_EQ(minus->abrir(p), marco::kDialogoCancelado);
  // Removes the two entries this test looked up after registering.
  marco::QuitarDialogoDetalle(kVentanaPlanesPensiones);
  marco::QuitarDialogoDetalle(kVentanaPlanesMinusvalidos);
}

}  // namespace
}  // namespace dialogos::prueba_dlg_planes_pensiones
