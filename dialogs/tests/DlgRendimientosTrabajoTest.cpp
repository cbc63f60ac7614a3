// The work-income detail dialog on simulated controls: what it shows and opens per holder and degree, holder and
// key changes, the checks of OK with their coded messages, the one-person view, and the launch by window name in a
// real window.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "DialogoPrueba.h"
#include "PruebasWx.h"
#include "dialogs/DialogosDetalle.h"
#include "dialogs/DlgRendimientosTrabajo.h"
#include "framework/DialogoSimulado.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/MensajeGuion.h"
#include "framework/ReferenciaReglas.h"

namespace dialogos::prueba_dlg_rendimientos_trabajo {
namespace {

using marco::CControlesSimulados;
using marco::CGuionMensajes;

// Control ids used below (entry 1 and 2 of some rows).
constexpr int kTitular[] = {1175, 1176, 1177, 1178, 1179, 1180};
// Each array holds one column's control id for rows 0 to 5, so index i of every array lies on the
// same entry row. The tests mostly use rows 0 to 2: declarant, spouse and first child.
constexpr int kClave[] = {1155, 1156, 1157, 1158, 1160, 1161};
constexpr int kIntegroId[] = {1020, 1823, 1193, 1202, 1208, 1216};
constexpr int kContribGeneralId[] = {1817, 1818, 1819, 1820, 1821, 1822};
constexpr int kContribMinusId[] = {1824, 1825, 1826, 1827, 1828, 1829};
// Social Security field of the first entry: the tests focus it to commit text typed elsewhere, and
// it carries its own hint text.
constexpr int kSegSocialId = 1113;

// Subject 1 opens the whole family's entries. Familia(3) opens the spouse's locked view, in which
// TodasLasEntradas() is false.
marco::SEntornoDialogo Familia(int sujeto = 1) { return {sujeto, true, true, false}; }

// strncpy copies at most sizeof clave - 1 characters, so an overlong key is cut rather than
// overrunning the field. Only the holder, key and gross amount are set here; every other amount
// keeps the struct's own initial value.
SPerceptorTrabajo Entrada(std::uint8_t titular, const char* clave, double integro) {
  SPerceptorTrabajo e;
  e.titular = titular;
  std::strncpy(e.clave, clave, sizeof e.clave - 1);
  e.importes[kIntegro] = integro;
  return e;
}

// A dialog with the family of the fixture: declarant born 1940 of degree 50, spouse born 1947 of degree 0, first
// child of degree 70.
struct SDialogo : pruebas::SDialogoSimulado<CDlgRendimientosTrabajo> {
  explicit SDialogo(marco::SEntornoDialogo entorno = Familia())
      : pruebas::SDialogoSimulado<CDlgRendimientosTrabajo>(entorno) {
    dlg.m_personas.anioDeclarante = 1940;
    dlg.m_personas.anioConyuge = 1947;
    // Degrees by member: declarant, spouse, first child, second child. Tests vary the declarant's
    // degree by overwriting grados[0]. The 50/0/70 default opens the key for the declarant and the
    // child but not the spouse.
    dlg.m_personas.grados = {50.0, 0.0, 70.0, 0.0};
  }
};

TEST(DlgRendimientosTrabajo, AbreConLasEntradasYLasCeldasQueCorresponden) {
  SDialogo d;
  d.dlg.m_recibido[0] = Entrada(2, "1", 1500000.0);
  d.dlg.m_recibido[1] = Entrada(3, "", 900000.0);
  d.dlg.m_recibido[2] = Entrada(4, "", 10000.0);
  // An amount with holder 0 is an entry nobody owns; Abrir empties it, as the check on Copia()[3]
  // shows.
  d.dlg.m_recibido[3].importes[kIntegro] = 5.0;  // no holder: emptied
  d.Abrir();
  EXPECT_EQ(d.v.TituloVentana(), "");
  EXPECT_EQ(d.dlg.Plantilla().TituloPlantilla(), "(A)   RENDIMIENTOS DEL TRABAJO");
  EXPECT_EQ(d.v.Texto(kTitular[0]), "D");
  EXPECT_EQ(d.v.Texto(kTitular[1]), "C");
  EXPECT_EQ(d.v.Texto(kTitular[2]), "1");
  EXPECT_EQ(d.v.Texto(kClave[0]), "1");
  EXPECT_EQ(d.v.Texto(kIntegroId[0]), "1.500.000");
  EXPECT_DOUBLE_EQ(d.dlg.Copia()[3].importes[kIntegro], 0.0);
  // The key opens for members of degree 33 or more (the declarant, the child), not for the spouse.
  EXPECT_TRUE(d.v.Habilitado(kClave[0]));
  EXPECT_FALSE(d.v.Habilitado(kClave[1]));
  EXPECT_TRUE(d.v.Habilitado(kClave[2]));
  // The declarant's row, whose key is open, starts one field earlier than the spouse's, whose key
  // is closed.
  EXPECT_EQ(d.dlg.CampoInicialDeEntrada(0), 1);
  EXPECT_EQ(d.dlg.CampoInicialDeEntrada(1), 2);
  // Contributions: common, declarant and spouse only.
  EXPECT_TRUE(d.v.Habilitado(kContribGeneralId[1]));
  // Holder code 4 is the first child (shown as "1"); contribution cells stay closed for children.
  // Row 3 has no holder, so even its gross amount is closed.
  EXPECT_FALSE(d.v.Habilitado(kContribGeneralId[2]));
  EXPECT_FALSE(d.v.Habilitado(kContribMinusId[2]));
  EXPECT_FALSE(d.v.Habilitado(kIntegroId[3]));
  // Hints.
  d.v.Enfocar(kTitular[0]);
  EXPECT_FALSE(d.v.Texto(marco::kIdAyudaTitular).empty());
  d.v.Enfocar(kSegSocialId);
  // Focusing the Social Security field puts its fixed text in the holder hint slot; the gross
  // amount field clears that slot.
  EXPECT_EQ(d.v.Texto(marco::kIdAyudaTitular), kTextoSeguridadSocial);
  d.v.Enfocar(kIntegroId[0]);
  EXPECT_EQ(d.v.Texto(marco::kIdAyudaTitular), "");
  d.v.Pulsar(marco::kIdBotonAyuda);
  EXPECT_EQ(d.v.Ayudas(), std::vector<int>{kAyudaRendimientosTrabajo});
}

TEST(DlgRendimientosTrabajo, ElTitularCambiadoBorraLaClaveYUnHijoPierdeLasContribuciones) {
  SDialogo d;
  SPerceptorTrabajo e = Entrada(2, "1", 1000.0);
  e.importes[kContribucionGeneral] = 300.0;
  e.importes[kContribucionMinusvalidos] = 200.0;
  d.dlg.m_recibido[0] = e;
  d.Abrir();
  d.v.Enfocar(kTitular[0]);
  // "1" makes the first child (code 4) the holder, and the focus move commits it. Because the new
  // holder is a child, the key and both contributions are cleared, while the gross of 1000 stays.
  d.v.Escribir(kTitular[0], "1");
  d.v.Enfocar(kIntegroId[0]);
  const SPerceptorTrabajo& c = d.dlg.Copia()[0];
  EXPECT_EQ(c.titular, 4);
  EXPECT_FALSE(ClaveNoVacia(c));
  EXPECT_DOUBLE_EQ(c.importes[kContribucionGeneral], 0.0);
  EXPECT_DOUBLE_EQ(c.importes[kContribucionMinusvalidos], 0.0);
  EXPECT_DOUBLE_EQ(c.importes[kIntegro], 1000.0);
  EXPECT_FALSE(d.v.Habilitado(kContribGeneralId[0]));
  EXPECT_EQ(d.v.Texto(kContribGeneralId[0]), "");

  // The same through the holder pick notification.
  d.v.Escribir(kTitular[0], "D");
  // The value-changed notification commits "D" (code 2) at once, without a focus move, and reopens
  // the contribution cells.
  EXPECT_EQ(d.v.Notificar(kTitular[0], marco::kAvisoValorCambiado), 1);
  EXPECT_EQ(d.dlg.Copia()[0].titular, 2);
  EXPECT_TRUE(d.v.Habilitado(kContribGeneralId[0]));
  // The key lists' own notifications change nothing.
  EXPECT_EQ(d.v.Notificar(kClave[0], marco::kAvisoValorCambiado), 1);
}

TEST(DlgRendimientosTrabajo, QuitarUnTitularNoTocaLaClaveDeLaEntradaQueSube) {
  SDialogo d;
  d.dlg.m_recibido[0] = Entrada(3, "", 1000.0);
  d.dlg.m_recibido[1] = Entrada(2, "1", 2000.0);
  d.Abrir();
  d.v.Enfocar(kTitular[0]);
  // Emptying row 0 drops the spouse's entry. The declarant's entry moves up with its own key 1 and
  // its 2000, and row 1 is left empty.
  d.v.Escribir(kTitular[0], "");
  d.v.Enfocar(kIntegroId[0]);
  const SPerceptorTrabajo& c = d.dlg.Copia()[0];
  EXPECT_EQ(c.titular, 2);
  EXPECT_EQ(ClaveDeEntrada(c), 1);
  EXPECT_DOUBLE_EQ(c.importes[kIntegro], 2000.0);
  EXPECT_EQ(d.dlg.Copia()[1].titular, 0);
  EXPECT_EQ(d.v.Texto(kClave[0]), "1");
}

TEST(DlgRendimientosTrabajo, SoloSeGuardanTitularesPresentesYClavesDeLaTabla) {
  struct SCaso {
    int id;
    const char* texto;
    const char* mostrado;
  };
  // Spouse and first child present, no second child.
  const SCaso casos[] = {
      {kTitular[1], "2", ""}, {kTitular[1], "x", ""},  {kTitular[1], "c", "C"}, {kTitular[1], "O", "O"},
      {kClave[0], "5", "1"},  {kClave[0], "2", "2"},   {kClave[0], "", ""},     {kIntegroId[0], "12,5", "1.000"},
      {kIntegroId[0], "-3", "1.000"}, {kIntegroId[0], "99999999999", "1.000"}, {kIntegroId[0], "2500", "2.500"},
  };
  // Each case gets a fresh dialog with the declarant's entry (key 1, gross 1000) and a fresh
  // message script, so messages never carry over between cases.
  for (const SCaso& c : casos) {
    CGuionMensajes guion;
    SDialogo d;
    d.dlg.m_recibido[0] = Entrada(2, "1", 1000.0);
    d.Abrir();
    d.v.Enfocar(c.id);
    d.v.Escribir(c.id, c.texto);
    // Moving focus to the Social Security field commits what was typed, and a refused value
    // restores the old text. For example "5" as a key goes back to "1", and "2" as a holder is
    // refused because no second child is present.
    d.v.Enfocar(kSegSocialId);
    EXPECT_EQ(d.v.Texto(c.id), c.mostrado) << c.id << " " << c.texto;
    // Past the field's room its own message says so (IMPT01); an amount the field refuses otherwise, that it is
    // no amount of the field (IMPT02).
    const std::vector<std::string> codigos = guion.Codigos();
    // Every gross text except "2500" is refused: the comma decimal, the negative and the
    // overflowing one all leave "1.000" shown.
    const bool importeRechazado = c.id == kIntegroId[0] && std::string_view(c.texto) != "2500";
    EXPECT_EQ(std::count(codigos.begin(), codigos.end(), "IMPT01"),
              std::string_view(c.texto) == "99999999999" ? 1 : 0) << c.texto;
    EXPECT_EQ(std::count(codigos.begin(), codigos.end(), "IMPT02"),
              importeRechazado && std::string_view(c.texto) != "99999999999" ? 1 : 0) << c.texto;
  }
}

TEST(DlgRendimientosTrabajo, ClaveFrenteAlGrado) {
  struct SCaso {
    std::uint8_t titular;
    double grado;
    const char* clave;
    bool aviso;
  };
  // ClaveEsperada maps a degree under 33 to key 0, 33 up to under 65 to key 1, and 65 or more to
  // key 3. 100V136 appears with key 1 at 70, 32.9 or 10, with key 3 at 64.9, and with key 1 on
  // holder 1. Key 2, an empty key and key 0 at degree 10 pass.
  const SCaso casos[] = {
      {2, 50.0, "1", false}, {2, 70.0, "1", true},  {2, 40.0, "2", false}, {2, 70.0, "3", false},
      {2, 70.0, "", false},  {2, 10.0, "0", false}, {2, 10.0, "1", true},  {1, 70.0, "1", true},
      {2, 32.9, "1", true},  {2, 33.0, "1", false}, {2, 64.9, "3", true},
  };
  for (const SCaso& c : casos) {
    CGuionMensajes guion({}, marco::kBotonContinuar);
    SDialogo d;
    d.dlg.m_personas.grados[0] = c.grado;
    d.dlg.m_recibido[0] = Entrada(c.titular, c.clave, 1000.0);
    d.Abrir();
    // The script answers Continuar, so Comprobar still returns 1 when the 100V136 warning was
    // shown.
    EXPECT_EQ(d.dlg.Comprobar(), 1);
    EXPECT_EQ(guion.Veces("100V136"), c.aviso ? 1 : 0) << int(c.titular) << " " << c.grado << " " << c.clave;
    if (c.aviso) {
      EXPECT_EQ(guion.Mensajes()[0].icono, marco::IconoAsterisco);
    }
  }
}

TEST(DlgRendimientosTrabajo, CadaComprobacionDaSuMensaje) {
  struct SCaso {
    const char* codigo;  // nullptr: passes
    std::uint8_t titular;
    std::vector<std::pair<int, double>> importes;
    double grado = 50.0;
    std::vector<SPerceptorTrabajo> otras = {};
  };
  // Worked limits on a gross of 1000: 481 withheld warns and 480 passes; an irregular reduction of
  // 711 errs and 710 passes; 101 of Social Security warns and 100 passes. A general contribution
  // counts every entry of the same holder: 1,000,000 here plus 692,309 in the other declarant
  // entry makes 1,692,309, one over the 1,692,308 of a declarant born 1940.
  const std::vector<SCaso> casos = {
      {"100V123", 2, {{kIntegro, 1000.0}, {kRetencion, 481.0}}},
      {nullptr, 2, {{kIntegro, 1000.0}, {kRetencion, 480.0}, {kSeguridadSocial, 100.0}}},
      {"100V124", 2, {{kIntegro, 1000.0}, {kValoracion, 100.0}, {kIngresoCuenta, 49.0}}},
      {"100R135", 2, {{kIntegro, 1000.0}, {kValoracion, 100.0}, {kIngresoCuenta, 10.0}, {kIngresoRepercutido, 11.0}}},
      {"100R136", 2, {{kIntegro, 1000.0}, {kContribucionMinusvalidos, 1.0}}, 64.0},
      {nullptr, 2, {{kIntegro, 3000000.0}, {kContribucionMinusvalidos, 2200000.0}}, 65.0},
      {"100R139", 2, {{kIntegro, 3000000.0}, {kContribucionMinusvalidos, 2200001.0}}, 65.0},
      {"100R137", 2, {{kIntegro, 1000.0}, {kReduccionIrregular, 711.0}}},
      {nullptr, 2, {{kIntegro, 1000.0}, {kReduccionIrregular, 710.0}}},
      {"100V126", 2, {{kIntegro, 1000.0}, {kSeguridadSocial, 101.0}}},
      {"100V125", 2, {{kIntegro, 1000.0}, {kSeguridadSocial, 100.0}, {kCuotasSindicatos, 901.0}}},
      // Declarant born 1940: 1,692,308 a year; spouse born 1947: 1,100,000.
      {nullptr, 2, {{kIntegro, 3000000.0}, {kContribucionGeneral, 1692308.0}}},
      {"100R138", 2, {{kIntegro, 3000000.0}, {kContribucionGeneral, 1000000.0}}, 50.0,
       {[] {
         SPerceptorTrabajo e = Entrada(2, "1", 3000000.0);
         e.importes[kContribucionGeneral] = 692309.0;
         return e;
       }()}},
      {"100R138", 3, {{kIntegro, 3000000.0}, {kContribucionGeneral, 1100001.0}}},
      {"100R163", 2, {{kIntegro, 1000.0}}, 50.0, {Entrada(2, "1", 1000.0)}},
  };
  for (const SCaso& c : casos) {
    CGuionMensajes guion({}, marco::kBotonCorregir);
    SDialogo d;
    d.dlg.m_personas.grados[0] = c.grado;
    SPerceptorTrabajo e = Entrada(c.titular, "", 0.0);
    // Each listed pair sets one amount by its index; unlisted amounts stay as Entrada left them,
    // with gross 0.
    for (const auto& [i, valor] : c.importes) e.importes[i] = valor;
    d.dlg.m_recibido[0] = e;
    // Extra entries go from slot 1 on, after the entry under test.
    for (std::size_t i = 0; i < c.otras.size(); ++i) d.dlg.m_recibido[i + 1] = c.otras[i];
    d.Abrir();
    const std::string esperado = c.codigo != nullptr ? c.codigo : "";
    // With Corregir as the script's answer, every coded case, warnings included, keeps the dialog
    // open, so Aceptar returns 0.
    EXPECT_EQ(d.Aceptar(), c.codigo != nullptr ? 0 : marco::kIdAceptar) << esperado;
    EXPECT_EQ(guion.Codigos(), c.codigo != nullptr ? std::vector<std::string>{esperado} : std::vector<std::string>{})
        << esperado;
    if (c.codigo != nullptr) {
      // Warnings ("100V…") and 100R137 show the asterisk icon; the other errors show the hand.
      EXPECT_EQ(guion.Mensajes()[0].icono, esperado[3] == 'V' || esperado == "100R137" ? marco::IconoAsterisco
                                                                                        : marco::IconoMano);
      // The dialog stays open and the block received is unchanged.
      EXPECT_EQ(d.dlg.m_recibido[0].titular, c.titular);
      EXPECT_EQ(d.dlg.m_recibido[0].importes[kIntegro], e.importes[kIntegro]);
    }
  }
}

TEST(DlgRendimientosTrabajo, UnAvisoSigueConContinuarYUnErrorNo) {
  {
    CGuionMensajes guion({}, marco::kBotonContinuar);
    SDialogo d;
    SPerceptorTrabajo e = Entrada(2, "", 1000.0);
    e.importes[kRetencion] = 1000.0;
    d.dlg.m_recibido[0] = e;
    d.Abrir();
    d.v.Enfocar(kIntegroId[0]);
    // 1000 withheld on the 2000 typed is 50 %, still over the 480-in-1000 line, so 100V123 is
    // shown. The gross is still in the field being edited, yet OK reads it.
    d.v.Escribir(kIntegroId[0], "2000");
    EXPECT_EQ(d.Aceptar(), marco::kIdAceptar);
    EXPECT_EQ(guion.Codigos(), std::vector<std::string>{"100V123"});
    // OK stores what was typed (even in the field still being edited) and hands the entries back.
    EXPECT_DOUBLE_EQ(d.dlg.m_recibido[0].importes[kIntegro], 2000.0);
  }
  {
    CGuionMensajes guion({}, marco::kBotonContinuar);
    SDialogo d;
    SPerceptorTrabajo e = Entrada(2, "", 1000.0);
    e.importes[kIngresoRepercutido] = 5.0;
    d.dlg.m_recibido[0] = e;
    d.Abrir();
    // Repercussion of 5 above a payment on account of 0 is an error: Continuar does not let OK
    // through.
    EXPECT_EQ(d.Aceptar(), 0);
    EXPECT_EQ(guion.Codigos(), std::vector<std::string>{"100R135"});
  }
}

TEST(DlgRendimientosTrabajo, AceptarBorraClavesSinRetribucionYQuitaEntradasVacias) {
  CGuionMensajes guion;
  SDialogo d;
  d.dlg.m_personas.grados[0] = 70.0;
  // Key 3 with no gross amount is cleared on OK. The entry is then left with nothing and is
  // dropped.
  d.dlg.m_recibido[0] = Entrada(2, "3", 0.0);
  d.dlg.m_recibido[0].importes[kSeguridadSocial] = 0.0;
  d.dlg.m_recibido[1] = Entrada(3, "", 500.0);
  d.dlg.m_recibido[1].importes[kSeguridadSocial] = 50.0;
  d.dlg.m_recibido[2] = Entrada(4, "", 0.0);  // nothing but a holder
  d.Abrir();
  EXPECT_EQ(d.Aceptar(), marco::kIdAceptar);
  EXPECT_TRUE(guion.Codigos().empty());
  EXPECT_FALSE(ClaveNoVacia(d.dlg.m_recibido[0]));
  // The declarant's entry has nothing left: dropped; so is the child's.
  EXPECT_EQ(d.dlg.m_recibido[0].titular, 0);
  EXPECT_EQ(d.dlg.m_recibido[1].titular, 3);
  EXPECT_EQ(d.dlg.m_recibido[2].titular, 0);
}

TEST(DlgRendimientosTrabajo, ConElTecladoSeEligeElPerceptorYSeEscribenLosImportes) {
  CGuionMensajes guion;
  SDialogo d;
  d.Abrir();
  d.v.Enfocar(kTitular[0]);
  // Digits are no holder of this family (the second child is not present): refused, the cell stays empty.
  EXPECT_EQ(d.v.Teclear(kTitular[0], "3"), 1);
  EXPECT_EQ(d.v.Teclear(kTitular[0], "2"), 1);
  EXPECT_EQ(d.v.Texto(kTitular[0]), "");
  // "D" opens the entry at once; the declarant's degree of 50 takes the focus to the key first.
  EXPECT_EQ(d.v.Teclear(kTitular[0], "D"), 2);
  EXPECT_EQ(d.dlg.Copia()[0].titular, 2);
  EXPECT_TRUE(d.v.Habilitado(kIntegroId[0]));
  EXPECT_EQ(d.v.FocoActual(), kClave[0]);
  d.v.Enfocar(kIntegroId[0]);
  EXPECT_EQ(d.v.Teclear(kIntegroId[0], "3000000"), 0);
  EXPECT_EQ(d.v.Teclear(kIntegroId[0], "x"), 1);
  // The down arrow moves within the entry, from its gross amount to its retention (1794).
  d.v.Tecla(marco::kTeclaAbajo);
  EXPECT_EQ(d.v.FocoActual(), 1794);  // the retention of the same entry
  // 450,000 withheld on 3,000,000 is 15 %, under the 100V123 line, so OK gives no message.
  EXPECT_EQ(d.v.Teclear(1794, "450000"), 0);
  EXPECT_EQ(d.Aceptar(), marco::kIdAceptar);
  EXPECT_TRUE(guion.Codigos().empty());
  EXPECT_EQ(d.dlg.m_recibido[0].titular, 2);
  EXPECT_DOUBLE_EQ(d.dlg.m_recibido[0].importes[kIntegro], 3000000.0);
  EXPECT_DOUBLE_EQ(d.dlg.m_recibido[0].importes[kRetencion], 450000.0);
}

// A payer of the declarant with 4,200,000 of pay and 600,000 withheld: BackSpace on its "D" and "C" typed give it
// to the spouse, its amounts kept (its key goes, as at any change of holder); OK keeps it so.
TEST(DlgRendimientosTrabajo, RetrocesoYOtraLetraCambianElPerceptorSinBorrarSusImportes) {
  CGuionMensajes guion;
  SDialogo d;
  SPerceptorTrabajo e = Entrada(2, "", 4200000.0);
  e.importes[kRetencion] = 600000.0;
  d.dlg.m_recibido[0] = e;
  d.Abrir();
  d.v.Enfocar(kTitular[0]);
  // BackSpace only empties the cell while it keeps the focus; the payer's amounts survive until
  // the focus leaves the cell.
  EXPECT_EQ(d.v.Teclear(kTitular[0], "\b"), 2);
  EXPECT_EQ(d.v.Texto(kTitular[0]), "");
  EXPECT_DOUBLE_EQ(d.dlg.Copia()[0].importes[kIntegro], 4200000.0) << "BackSpace emptied the payer";
  EXPECT_EQ(d.v.Teclear(kTitular[0], "C"), 2);
  EXPECT_EQ(d.dlg.Copia()[0].titular, 3);
  EXPECT_DOUBLE_EQ(d.dlg.Copia()[0].importes[kIntegro], 4200000.0);
  EXPECT_DOUBLE_EQ(d.dlg.Copia()[0].importes[kRetencion], 600000.0);
  EXPECT_EQ(d.Aceptar(), marco::kIdAceptar);
  EXPECT_TRUE(guion.Codigos().empty());
  EXPECT_EQ(d.dlg.m_recibido[0].titular, 3);
  EXPECT_DOUBLE_EQ(d.dlg.m_recibido[0].importes[kIntegro], 4200000.0);
  EXPECT_DOUBLE_EQ(d.dlg.m_recibido[0].importes[kRetencion], 600000.0);

  // Left without a holder, the payer is emptied.
  SDialogo otro;
  otro.dlg.m_recibido[0] = e;
  otro.Abrir();
  otro.v.Enfocar(kTitular[0]);
  EXPECT_EQ(otro.v.Teclear(kTitular[0], "\b"), 2);
  // Leaving the holder cell empty is what drops the payer: holder 0 and gross 0.
  otro.v.Enfocar(kTitular[1]);
  EXPECT_EQ(otro.dlg.Copia()[0].titular, 0);
  EXPECT_DOUBLE_EQ(otro.dlg.Copia()[0].importes[kIntegro], 0.0);
}

TEST(DlgRendimientosTrabajo, CancelarNoCambiaNada) {
  SDialogo d;
  d.dlg.m_recibido[0] = Entrada(2, "1", 1000.0);
  const BloqueTrabajo antes = d.dlg.m_recibido;
  d.Abrir();
  d.v.Enfocar(kIntegroId[0]);
  d.v.Escribir(kIntegroId[0], "5000");
  d.v.Enfocar(kTitular[0]);
  d.v.Pulsar(marco::kIdCancelar);
  EXPECT_EQ(d.v.ResultadoVentana(), marco::kIdCancelar);
  // memcmp compares every byte of the block, so even a change that a field-by-field check would
  // miss fails here.
  EXPECT_EQ(std::memcmp(&antes, &d.dlg.m_recibido, sizeof antes), 0);
}

TEST(DlgRendimientosTrabajo, VistaDeUnMiembroBloqueadaYConSuPropioGrado) {
  CGuionMensajes guion;
  SDialogo d(Familia(3));
  d.dlg.m_personas.grados = {0.0, 70.0, 0.0, 0.0};
  d.dlg.m_recibido[0] = Entrada(2, "", 800.0);   // the declarant's: not shown
  // The spouse's degree is 70, so key 3 is the expected one and no 100V136 appears in this view.
  d.dlg.m_recibido[1] = Entrada(3, "3", 900.0);  // the spouse's own, degree 70
  d.dlg.m_recibido[2] = Entrada(1, "", 100.0);   // common: shown as the spouse's
  const BloqueTrabajo antes = d.dlg.m_recibido;
  d.Abrir();
  EXPECT_FALSE(d.dlg.TodasLasEntradas());
  EXPECT_EQ(d.dlg.Copia()[0].titular, 2);
  EXPECT_DOUBLE_EQ(d.dlg.Copia()[0].importes[kIntegro], 900.0);
  EXPECT_EQ(d.dlg.Copia()[1].titular, 2);
  EXPECT_DOUBLE_EQ(d.dlg.Copia()[1].importes[kIntegro], 100.0);
  // The declarant's entry is left out of the spouse's view; the spouse's own entry and the common
  // one fill rows 0 and 1, both shown with holder code 2.
  EXPECT_EQ(d.dlg.Copia()[2].titular, 0);
  EXPECT_FALSE(d.v.Habilitado(kIntegroId[0]));
  EXPECT_FALSE(d.v.Habilitado(kClave[0]));
  // The spouse's key 3 goes with the spouse's degree: no warning; OK ends as Cancel.
  EXPECT_EQ(d.Aceptar(), marco::kIdCancelar);
  EXPECT_TRUE(guion.Codigos().empty()) << guion.Codigos().front();
  EXPECT_EQ(std::memcmp(&antes, &d.dlg.m_recibido, sizeof antes), 0);
}

TEST(DlgRendimientosTrabajo, LeeLosDatosDeLaFamilia) {
  RegDatosFamilia familia{};
  std::memcpy(familia.octetos + 4, "1941", 4);
  // Years are read as text: "19 x" gives 19, the digits before the space. Degrees are four doubles
  // from byte 16; the NaN for the second child gives expected key 0.
  std::memcpy(familia.octetos + 8, "19 x", 4);
  const double grados[] = {33.0, 64.99, 65.0, std::nan("")};
  std::memcpy(familia.octetos + 16, grados, sizeof grados);
  const SDatosPersonas p = LeerDatosPersonas(familia);
  EXPECT_EQ(p.anioDeclarante, 1941);
  EXPECT_EQ(p.anioConyuge, 19);
  EXPECT_EQ(ClaveEsperada(2, p), 1);
  EXPECT_EQ(ClaveEsperada(3, p), 1);
  EXPECT_EQ(ClaveEsperada(4, p), 3);
  EXPECT_EQ(ClaveEsperada(5, p), 0);
  EXPECT_EQ(ClaveEsperada(1, p), 0);
  // Born 1941 gives 1,607,692, below the 1,692,308 used above for 1940; the unreadable year 19
  // gives 2,200,000.
  EXPECT_DOUBLE_EQ(CuantiaMaximaPlanPensiones(p.anioDeclarante), 1607692.0);
  EXPECT_DOUBLE_EQ(CuantiaMaximaPlanPensiones(p.anioConyuge), 2200000.0);
}

// ---- the launch, in a real window ----

TEST(DlgRendimientosTrabajoVentana, SeAbrePorSuNombreYDevuelveElBloque) {
  REQUIERE_PANTALLA();
  CGuionMensajes guion;
  RegistrarDialogosDetalle();
  const marco::SDialogoDetalle* dialogo = marco::BuscarDialogoDetalle(kVentanaRendimientosTrabajo);
  ASSERT_NE(dialogo, nullptr);
  EXPECT_EQ(dialogo->tamanoBloque, 624u);

  // Value-initialised, so every entry but the first is empty.
  BloqueTrabajo bloque{};
  bloque[0] = Entrada(2, "", 1000.0);
  std::vector<unsigned char> datos(sizeof bloque);
  std::memcpy(datos.data(), &bloque, sizeof bloque);
  marco::SPeticionDetalle p;
  p.titulo = "(A) Rendimientos del trabajo";
  p.sujeto = 1;
  p.bloque = datos;

  // Cleared first, so the check after OK shows that this launch set the recompose flag.
  marco::PonerRecomponerIdentificacion(false);
  // The user types a gross amount and a key, then presses OK.
  auto escribir = [](int id, const char* texto) {
    for (wxWindow* w : wxTopLevelWindows) {
      if (auto* t = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(id, w))) t->ChangeValue(texto);
    }
  };
  bool visto = false;
  // CallAfter queues the lambda on the event loop, so it runs while abrir shows the dialog modally
  // and the controls exist.
  wxTheApp->CallAfter([&] {
    wxWindow* aceptar = nullptr;
    for (wxWindow* w : wxTopLevelWindows) {
      if (w->GetLabel() == "(A) Rendimientos del trabajo") aceptar = wxWindow::FindWindowById(marco::kIdAceptar, w);
    }
    ASSERT_NE(aceptar, nullptr);
    visto = true;
    // ChangeValue sets the text without emitting a change event; OK still reads it from the
    // control.
    escribir(kIntegroId[0], "250000");
    escribir(kClave[0], "0");
    ::pruebas::EnviarTecla(aceptar, WXK_RETURN);
  });
  EXPECT_EQ(dialogo->abrir(p), marco::kDialogoAceptado);
  EXPECT_TRUE(visto);
  BloqueTrabajo vuelto{};
  std::memcpy(&vuelto, datos.data(), sizeof vuelto);
  EXPECT_EQ(vuelto[0].titular, 2);
  EXPECT_DOUBLE_EQ(vuelto[0].importes[kIntegro], 250000.0);
  // The key "0" typed in the real window comes back as key 0 in the returned block.
  EXPECT_EQ(ClaveDeEntrada(vuelto[0]), 0);
  // An accepted launch asks for the identification to be recomposed; the cancelled one below
  // leaves the flag false.
  EXPECT_TRUE(marco::RecomponerIdentificacion());
  marco::PonerRecomponerIdentificacion(false);

  // Esc: Cancel, and the block is left alone.
  wxTheApp->CallAfter([] {
    for (wxWindow* w : wxTopLevelWindows) {
      if (w->GetLabel() != "(A) Rendimientos del trabajo") continue;
      ::pruebas::EnviarTeclaDialogo(w, WXK_ESCAPE);
    }
  });
  // A copy taken before the cancelled launch, so the block can be shown to be untouched after Esc.
  const std::vector<unsigned char> antes = datos;
  EXPECT_EQ(dialogo->abrir(p), marco::kDialogoCancelado);
  EXPECT_EQ(datos, antes);
  EXPECT_FALSE(marco::RecomponerIdentificacion());
  EXPECT_TRUE(guion.Codigos().empty());
  // Undoes the registration made by RegistrarDialogosDetalle, so the window name is no longer
  // found.
  marco::QuitarDialogoDetalle(kVentanaRendimientosTrabajo);
}

}  // namespace
}  // namespace dialogos::prueba_dlg_rendimientos_trabajo
