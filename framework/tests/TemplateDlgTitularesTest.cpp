// The holder grid base: entries with a holder packed at the front, amounts open only for them, the per-person
// view of a joint declaration, the holder hint and the leave-field answer.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/DialogoSimulado.h"
#include "framework/TemplateDlgTitulares.h"

namespace marco::prueba_template_dlg_titulares {
namespace {

constexpr int kEntradas = 4;
constexpr int kCampos = 3;  // holder, two amounts

int Id(int campo, int entrada) { return 3000 + 10 * campo + entrada; }

struct SEntrada {
  std::uint8_t titular = 0;
  double importe[2] = {0.0, 0.0};
};

std::string LetraTitular(std::uint8_t t) {
  switch (t) {
    case 1: return "O";
    case 2: return "D";
    case 3: return "C";
    case 4: return "1";
    case 5: return "2";
    default: return "";
  }
}
std::uint8_t CodigoTitular(std::string_view t) {
  if (t == "O") return 1;
  if (t == "D") return 2;
  if (t == "C") return 3;
  if (t == "1") return 4;
  if (t == "2") return 5;
  return 0;
}

class CDlgImportes : public CTemplateDlgTitulares {
 public:
  explicit CDlgImportes(SEntornoDialogo entorno) : CTemplateDlgTitulares(142, nullptr) {
    FijarEntorno(entorno);
    PonerCodigoSujeto(entorno.sujetoActual);
    std::vector<int> ids;
    for (int f = 0; f < kCampos; ++f) {
      for (int e = 0; e < kEntradas; ++e) ids.push_back(Id(f, e));
    }
    PonerTablaIds(kEntradas, kCampos, ids);
    CPlantillaDialogo p(220, 120, "IMPORTES");
    p.Rejilla(ids, kEntradas, kCampos, 4, 4, 40, 12, 0);
    p.Estatico(kIdAyudaTitular, "", {4, 60, 200, 10});
    p.Aceptar({110, 100, 50, 16}).Cancelar({164, 100, 50, 16});
    Plantilla() = p;
  }

  int OnInitDialog() override {
    CTemplateDlgTitulares::OnInitDialog();
    AjustarEntradasAlSujeto();
    for (int e = 0; e < kEntradas; ++e) {
      SEnlaceControl titular;
      titular.mostrar = [this, e] { return LetraTitular(copia[e].titular); };
      titular.guardar = [this, e](std::string_view t) {
        // A letter that names no holder is not one.
        if (!t.empty() && CodigoTitular(t) == 0) return false;
        copia[e].titular = CodigoTitular(t);
        return true;
      };
      Enlazar(Id(0, e), titular);
      EnlazarImporte(Id(1, e), &copia[e].importe[0]);
      EnlazarImporte(Id(2, e), &copia[e].importe[1]);
    }
    ActualizarEntradas();
    if (!TodasLasEntradas()) CompactarEntradas();
    ActualizarDatosHijos(*this, 0);
    return 1;
  }
  void OnOK() override {
    if (TodasLasEntradas()) QuitarEntradasVacias();
    CTemplateDlgTitulares::OnOK();
  }

  void LimpiarEntrada(int e) override { copia[e].importe[0] = copia[e].importe[1] = 0.0; }
  void MoverEntrada(int a, int de) override { copia[a] = copia[de]; }
  void QuitarEntrada(int e) override { copia[e].titular = 0; }
  std::uint8_t TitularDeEntrada(int e) const override { return copia[e].titular; }
  void EntradaComun(int e) override {
    copia[e].importe[0] *= 0.5;
    copia[e].importe[1] *= 0.5;
  }
  void EntradaPropia(int e) override { copia[e].titular = 2; }
  // Every field the focus enters, in order.
  int AlEntrarEnCampo(int id) override {
    enfocados.push_back(id);
    return CTemplateDlgTitulares::AlEntrarEnCampo(id);
  }

  std::array<SEntrada, kEntradas> copia{};
  std::vector<int> enfocados;
};

SEntornoDialogo Familia(int sujeto) { return SEntornoDialogo{sujeto, true, false, false}; }

TEST(TemplateDlgTitulares, FilaYEntradaDeControl) {
  CDlgImportes dlg(Familia(1));
  EXPECT_EQ(dlg.FilaDeControl(Id(0, 3)), 0);
  EXPECT_EQ(dlg.FilaDeControl(Id(2, 1)), 2);
  EXPECT_EQ(dlg.EntradaDeControl(Id(2, 1)), 1);
  EXPECT_EQ(dlg.FilaDeControl(99), -1);
  EXPECT_EQ(dlg.EntradaDeControl(99), -1);
  EXPECT_EQ(dlg.IdControl(3, 0), 0);
  EXPECT_EQ(dlg.CampoInicialDeEntrada(0), 1);
  EXPECT_EQ(dlg.AlCambiarValor(99), 0);
}

TEST(TemplateDlgTitulares, QuitarElTitularVaciaLaEntradaYCompactaLasDemas) {
  CDlgImportes dlg(Familia(1));
  dlg.copia[0] = {2, {100.0, 10.0}};
  dlg.copia[1] = {3, {200.0, 20.0}};
  dlg.copia[2] = {1, {300.0, 30.0}};
  CControlesSimulados v(dlg.Plantilla());
  v.Abrir(dlg);
  EXPECT_TRUE(dlg.TodasLasEntradas());
  EXPECT_TRUE(v.Habilitado(Id(1, 2)));
  EXPECT_FALSE(v.Habilitado(Id(1, 3)));
  // The dialog opens on the holder of the first free entry, where a digit changes nothing.
  EXPECT_EQ(v.FocoActual(), Id(0, 3));

  v.Escribir(Id(0, 1), "");
  EXPECT_EQ(v.Notificar(Id(0, 1), kAvisoValorCambiado), 1);
  EXPECT_EQ(dlg.copia[0].titular, 2);
  EXPECT_EQ(dlg.copia[1].titular, 1);
  EXPECT_DOUBLE_EQ(dlg.copia[1].importe[0], 300.0);
  EXPECT_EQ(dlg.copia[2].titular, 0);
  EXPECT_DOUBLE_EQ(dlg.copia[2].importe[0], 0.0);
  EXPECT_EQ(v.Texto(Id(0, 1)), "O");
  EXPECT_EQ(v.Texto(Id(1, 1)), "300");
  EXPECT_EQ(v.Texto(Id(1, 2)), "");
  EXPECT_TRUE(v.Habilitado(Id(1, 1)));
  EXPECT_FALSE(v.Habilitado(Id(2, 2)));
  // The holder fields stay open to give a free entry a holder.
  EXPECT_TRUE(v.Habilitado(Id(0, 3)));

  // A new holder opens its amounts.
  v.Escribir(Id(0, 3), "C");
  v.Notificar(Id(0, 3), kAvisoValorCambiado);
  EXPECT_EQ(dlg.copia[2].titular, 3);
  EXPECT_TRUE(v.Habilitado(Id(1, 2)));
  EXPECT_EQ(v.FocoActual(), Id(1, 2));
}

TEST(TemplateDlgTitulares, UnTitularTecleadoAbreSuEntradaAlMomento) {
  CDlgImportes dlg(Familia(1));
  CControlesSimulados v(dlg.Plantilla());
  v.Abrir(dlg);
  v.Enfocar(Id(0, 0));
  EXPECT_FALSE(v.Habilitado(Id(1, 0)));
  // A digit or a letter that names no holder is refused and leaves the cell as it was.
  EXPECT_EQ(v.Teclear(Id(0, 0), "7"), 1);
  EXPECT_EQ(v.Teclear(Id(0, 0), "x"), 1);
  EXPECT_EQ(v.Texto(Id(0, 0)), "");
  EXPECT_EQ(dlg.copia[0].titular, 0);
  // A holder letter (either case) is the holder at once: the entry opens and its first amount takes the focus.
  EXPECT_EQ(v.Teclear(Id(0, 0), "d"), 2);
  EXPECT_EQ(dlg.copia[0].titular, 2);
  EXPECT_EQ(v.Texto(Id(0, 0)), "D");
  EXPECT_TRUE(v.Habilitado(Id(1, 0)));
  EXPECT_TRUE(v.Habilitado(Id(2, 0)));
  EXPECT_EQ(v.FocoActual(), Id(1, 0));
  EXPECT_EQ(v.Teclear(Id(1, 0), "3000000"), 0);
  v.Enfocar(Id(2, 0));
  EXPECT_EQ(v.Teclear(Id(2, 0), "450000"), 0);
  v.Enfocar(Id(0, 1));
  EXPECT_DOUBLE_EQ(dlg.copia[0].importe[0], 3000000.0);
  EXPECT_DOUBLE_EQ(dlg.copia[0].importe[1], 450000.0);
  // Another holder over it keeps the amounts; Backspace, and the cell left without a holder, drops the holder and
  // empties the entry.
  v.Enfocar(Id(0, 0));
  EXPECT_EQ(v.Teclear(Id(0, 0), "C"), 2);
  EXPECT_EQ(dlg.copia[0].titular, 3);
  EXPECT_DOUBLE_EQ(dlg.copia[0].importe[0], 3000000.0);
  v.Enfocar(Id(0, 0));
  EXPECT_EQ(v.Teclear(Id(0, 0), "\b"), 2);
  v.Enfocar(Id(0, 1));
  EXPECT_EQ(dlg.copia[0].titular, 0);
  EXPECT_DOUBLE_EQ(dlg.copia[0].importe[0], 0.0);
  EXPECT_FALSE(v.Habilitado(Id(1, 0)));
  EXPECT_EQ(v.Texto(Id(1, 0)), "");
}

// Changing a holder's letter is not emptying the entry: Backspace (or a blank) on the letter only empties the cell
// while the person edits it, and the letter typed next is the entry's new holder, its amounts kept. The entry is
// emptied only when it is left without a holder: its cell left so, or the dialog's OK with the cell still blank.
TEST(TemplateDlgTitulares, CambiarLaLetraDelTitularConservaLosImportes) {
  for (const char* borrar : {"\b", " "}) {
    SCOPED_TRACE(*borrar == ' ' ? "a blank" : "Backspace");
    CDlgImportes dlg(Familia(1));
    dlg.copia[0] = {2, {4200000.0, 600000.0}};
    dlg.copia[1] = {3, {100.0, 10.0}};
    CControlesSimulados v(dlg.Plantilla());
    v.Abrir(dlg);
    v.Enfocar(Id(0, 0));
    EXPECT_EQ(v.Teclear(Id(0, 0), borrar), 2);
    EXPECT_EQ(v.Texto(Id(0, 0)), "");
    EXPECT_EQ(dlg.copia[0].titular, 2) << "the holder went with the letter";
    EXPECT_EQ(v.Texto(Id(1, 0)), "4.200.000") << "the amounts went with the letter";
    EXPECT_EQ(v.Teclear(Id(0, 0), "C"), 2);
    EXPECT_EQ(dlg.copia[0].titular, 3);
    EXPECT_DOUBLE_EQ(dlg.copia[0].importe[0], 4200000.0);
    EXPECT_DOUBLE_EQ(dlg.copia[0].importe[1], 600000.0);
    // The same letter again after Backspace changes nothing either.
    v.Enfocar(Id(0, 0));
    EXPECT_EQ(v.Teclear(Id(0, 0), borrar), 2);
    EXPECT_EQ(v.Teclear(Id(0, 0), "C"), 2);
    v.Enfocar(Id(1, 1));
    EXPECT_EQ(dlg.copia[0].titular, 3);
    EXPECT_EQ(v.Texto(Id(1, 0)), "4.200.000");
    v.Pulsar(kIdAceptar);
    EXPECT_EQ(v.ResultadoVentana(), kIdAceptar);
    EXPECT_EQ(dlg.copia[0].titular, 3);
    EXPECT_DOUBLE_EQ(dlg.copia[0].importe[0], 4200000.0);
    EXPECT_DOUBLE_EQ(dlg.copia[0].importe[1], 600000.0);
    EXPECT_EQ(dlg.copia[1].titular, 3);
    EXPECT_DOUBLE_EQ(dlg.copia[1].importe[0], 100.0);
  }
  // Backspace, then OK with the cell still blank: the entry is left without a holder, emptied, the others packed.
  CDlgImportes dlg(Familia(1));
  dlg.copia[0] = {2, {4200000.0, 600000.0}};
  dlg.copia[1] = {3, {100.0, 10.0}};
  CControlesSimulados v(dlg.Plantilla());
  v.Abrir(dlg);
  v.Enfocar(Id(0, 0));
  EXPECT_EQ(v.Teclear(Id(0, 0), "\b"), 2);
  v.Pulsar(kIdAceptar);
  EXPECT_EQ(v.ResultadoVentana(), kIdAceptar);
  EXPECT_EQ(dlg.copia[0].titular, 3);
  EXPECT_DOUBLE_EQ(dlg.copia[0].importe[0], 100.0);
  EXPECT_EQ(dlg.copia[1].titular, 0);
  EXPECT_DOUBLE_EQ(dlg.copia[1].importe[0], 0.0);
}

TEST(TemplateDlgTitulares, ElFocoVaALaEntradaDelTitularTecleadoAunqueHayaOtrasAbiertas) {
  CDlgImportes dlg(Familia(1));
  dlg.copia[0] = {2, {100.0, 0.0}};
  dlg.copia[1] = {3, {200.0, 0.0}};
  CControlesSimulados v(dlg.Plantilla());
  v.Abrir(dlg);
  v.Enfocar(Id(0, 0));
  EXPECT_EQ(v.Teclear(Id(0, 0), "O"), 2);
  EXPECT_EQ(dlg.copia[0].titular, 1);
  EXPECT_EQ(v.FocoActual(), Id(1, 0));
  // A holder typed in the first free entry when an earlier one is free too lands packed, focus with it.
  v.Enfocar(Id(0, 3));
  EXPECT_EQ(v.Teclear(Id(0, 3), "C"), 2);
  EXPECT_EQ(dlg.copia[2].titular, 3);
  EXPECT_DOUBLE_EQ(dlg.copia[2].importe[0], 0.0);
  EXPECT_EQ(v.FocoActual(), Id(1, 2));
}

// The holder letter already took the focus to the entry's first amount: the Enter or Tab a person presses after
// it (as after any value) stays there; once something is typed there, they go on as ever.
TEST(TemplateDlgTitulares, IntroOTabTrasLaLetraDelTitularNoSaltanUnaCelda) {
  const struct {
    int caracter;
    const char* antes;  // typed into the first amount before the key
    bool sigue;         // the key takes the focus on from the first amount
  } casos[] = {
      {kCaracterIntro, "", false}, {kCaracterTab, "", false}, {kCaracterIntro, "5", true}, {kCaracterTab, "5", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.caracter) + " after \"" + c.antes + "\"");
    CDlgImportes dlg(Familia(1));
    CControlesSimulados v(dlg.Plantilla());
    v.Abrir(dlg);
    v.Enfocar(Id(0, 0));
    EXPECT_EQ(v.Teclear(Id(0, 0), "D"), 2);
    ASSERT_EQ(v.FocoActual(), Id(1, 0));
    if (*c.antes != '\0') v.Teclear(Id(1, 0), c.antes);
    v.Caracter(c.caracter);
    if (c.sigue) {
      EXPECT_NE(v.FocoActual(), Id(1, 0));
    } else {
      EXPECT_EQ(v.FocoActual(), Id(1, 0));
      // The next one goes on.
      v.Caracter(c.caracter);
      EXPECT_NE(v.FocoActual(), Id(1, 0));
    }
  }
  // Another key pressed there first (Home, End, a copy): the Tab after it is the person's own and goes on.
  {
    CDlgImportes dlg(Familia(1));
    CControlesSimulados v(dlg.Plantilla());
    v.Abrir(dlg);
    v.Enfocar(Id(0, 0));
    EXPECT_EQ(v.Teclear(Id(0, 0), "D"), 2);
    ASSERT_EQ(v.FocoActual(), Id(1, 0));
    dlg.AlPulsarTecla(Id(1, 0));
    v.Caracter(kCaracterTab);
    EXPECT_NE(v.FocoActual(), Id(1, 0));
  }
  // Left and come back to: the key is the field's own again.
  CDlgImportes dlg(Familia(1));
  CControlesSimulados v(dlg.Plantilla());
  v.Abrir(dlg);
  v.Enfocar(Id(0, 0));
  v.Teclear(Id(0, 0), "D");
  v.Enfocar(Id(2, 0));
  v.Enfocar(Id(1, 0));
  v.Caracter(kCaracterIntro);
  EXPECT_NE(v.FocoActual(), Id(1, 0));
}

// A holder letter typed into a free entry while earlier entries are open moves the focus once, to the first amount
// of the entry it was typed into: never through the first amount of each open entry, each a field left (where the
// entries may change again) and the last one where the keyboard would stay. In a real window those moves come
// after the letter's, and the Tab after the letter went from the wrong field: the spouse's salary became
// withholding.
TEST(TemplateDlgTitulares, UnaLetraDeTitularMueveElFocoUnaSolaVez) {
  CDlgImportes dlg(Familia(1));
  dlg.copia[0] = {2, {100.0, 10.0}};
  dlg.copia[1] = {2, {200.0, 20.0}};
  CControlesSimulados v(dlg.Plantilla());
  v.Abrir(dlg);
  v.Enfocar(Id(0, 2));
  dlg.enfocados.clear();
  EXPECT_EQ(v.Teclear(Id(0, 2), "C"), 2);
  EXPECT_EQ(dlg.copia[2].titular, 3);
  EXPECT_EQ(dlg.enfocados, (std::vector<int>{Id(1, 2)}));
  EXPECT_EQ(v.FocoActual(), Id(1, 2));
  // The Tab after the letter stays; the next one goes on to the entry's next field.
  v.Caracter(kCaracterTab);
  EXPECT_EQ(v.FocoActual(), Id(1, 2));
  v.Teclear(Id(1, 2), "1800000");
  v.Caracter(kCaracterTab);
  EXPECT_EQ(v.FocoActual(), Id(2, 2));
}

// The entries change as a field is left (a holder emptied with Backspace and the person clicking elsewhere): when
// the field the person went to is still open, the focus stays there, and the key typed next lands where the person
// put it.
TEST(TemplateDlgTitulares, ElFocoQueDaLaPersonaAlSalirSeQueda) {
  CDlgImportes dlg(Familia(1));
  dlg.copia[0] = {2, {100.0, 10.0}};
  dlg.copia[1] = {3, {200.0, 20.0}};
  dlg.copia[2] = {1, {300.0, 30.0}};
  CControlesSimulados v(dlg.Plantilla());
  v.Abrir(dlg);
  v.Enfocar(Id(0, 1));
  EXPECT_EQ(v.Teclear(Id(0, 1), "\b"), 2);
  v.Enfocar(Id(2, 0));
  // The entry left without holder is gone and the common one moved up.
  EXPECT_EQ(dlg.copia[1].titular, 1);
  EXPECT_EQ(dlg.copia[2].titular, 0);
  EXPECT_EQ(v.FocoActual(), Id(2, 0));
  // Left for a field the change closed: the focus goes to the holder of the entry just emptied, now the first
  // free one, never onto another entry's amount.
  v.Enfocar(Id(0, 1));
  EXPECT_EQ(v.Teclear(Id(0, 1), "\b"), 2);
  v.Enfocar(Id(1, 1));
  EXPECT_EQ(dlg.copia[1].titular, 0);
  EXPECT_EQ(v.FocoActual(), Id(0, 1));
}

// A holder emptied (Backspace, then the cell left by Tab, Shift+Tab or a click) drops its entry and packs the others;
// the keyboard then goes where a digit typed at once changes nothing: the holder field of the first free entry (the
// place just emptied, or the next one). Never onto another entry's amount, where the focus selects the text and the
// digit would take its place; a field the person went to stays only while it still shows the entry it showed.
TEST(TemplateDlgTitulares, TrasVaciarUnTitularUnDigitoNoCambiaNingunaCifra) {
  enum class EMovimiento { Tab, TabAtras, Clic };
  const struct {
    const char* nombre;
    int vaciada;            // the entry whose holder is emptied
    EMovimiento movimiento;
    int clic;               // the field clicked (EMovimiento::Clic)
    int foco;               // where the keyboard is then
  } casos[] = {
      {"the last entry, Tab", 3, EMovimiento::Tab, 0, Id(0, 3)},
      {"a middle entry, Tab", 1, EMovimiento::Tab, 0, Id(0, 3)},
      {"the first entry, Tab", 0, EMovimiento::Tab, 0, Id(0, 3)},
      {"the last entry, Shift+Tab: the previous entry's field, as it was", 3, EMovimiento::TabAtras, 0, Id(2, 2)},
      {"a middle entry, then a click on an earlier entry's amount", 2, EMovimiento::Clic, Id(1, 0), Id(1, 0)},
      {"a middle entry, then a click on a later entry's amount, which moved up", 1, EMovimiento::Clic, Id(1, 2),
       Id(0, 3)},
      {"a middle entry, then a click on OK's neighbour Cancel", 1, EMovimiento::Clic, kIdCancelar, kIdCancelar},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    CDlgImportes dlg(Familia(1));
    const std::array<SEntrada, kEntradas> antes = {
        SEntrada{2, {1000000.0, 100000.0}}, SEntrada{3, {2000000.0, 200000.0}},
        SEntrada{2, {3000000.0, 300000.0}}, SEntrada{3, {4000000.0, 400000.0}}};
    dlg.copia = antes;
    CControlesSimulados v(dlg.Plantilla());
    v.Abrir(dlg);
    v.Enfocar(Id(0, c.vaciada));
    ASSERT_EQ(v.Teclear(Id(0, c.vaciada), "\b"), 2);
    switch (c.movimiento) {
      case EMovimiento::Tab: v.Caracter(kCaracterTab); break;
      case EMovimiento::TabAtras: dlg.Tabular(true); break;
      case EMovimiento::Clic: v.Enfocar(c.clic); break;
    }
    EXPECT_EQ(v.FocoActual(), c.foco);
    // The entry is gone and the others moved up, their figures as they were.
    std::vector<SEntrada> quedan;
    for (int e = 0; e < kEntradas; ++e) {
      if (e != c.vaciada) quedan.push_back(antes[static_cast<std::size_t>(e)]);
    }
    const auto comprobar = [&] {
      for (std::size_t e = 0; e < quedan.size(); ++e) {
        EXPECT_EQ(dlg.copia[e].titular, quedan[e].titular) << e;
        EXPECT_DOUBLE_EQ(dlg.copia[e].importe[0], quedan[e].importe[0]) << e;
        EXPECT_DOUBLE_EQ(dlg.copia[e].importe[1], quedan[e].importe[1]) << e;
      }
      EXPECT_EQ(dlg.copia[3].titular, 0);
    };
    comprobar();
    // A digit where the keyboard stands: in a holder field it is no holder and changes nothing.
    if (c.foco == Id(0, 3)) {
      EXPECT_EQ(v.Teclear(c.foco, "5"), 1);
      v.Caracter(kCaracterTab);
      comprobar();
    }
  }
}

// The dialog opens where a digit changes nothing stored: the holder of the first free entry; with every entry in
// use, the OK button; never the last entry's amount.
TEST(TemplateDlgTitulares, AbreDondeUnDigitoNoCambiaNada) {
  for (int usadas = 0; usadas <= kEntradas; ++usadas) {
    SCOPED_TRACE(usadas);
    CDlgImportes dlg(Familia(1));
    for (int e = 0; e < usadas; ++e) dlg.copia[static_cast<std::size_t>(e)] = {2, {100.0 * (e + 1), 0.0}};
    CControlesSimulados v(dlg.Plantilla());
    v.Abrir(dlg);
    EXPECT_EQ(v.FocoActual(), usadas < kEntradas ? Id(0, usadas) : kIdAceptar);
  }
  // A per-person view, where nothing is typed, moves nothing.
  CDlgImportes persona(Familia(3));
  persona.copia[0] = {3, {100.0, 0.0}};
  CControlesSimulados v(persona.Plantilla());
  v.Abrir(persona);
  EXPECT_EQ(v.FocoActual(), std::nullopt);
}

TEST(TemplateDlgTitulares, EnLaVistaDeUnaPersonaElTitularNoSeTeclea) {
  CDlgImportes dlg(Familia(3));
  dlg.copia[0] = {3, {100.0, 10.0}};
  CControlesSimulados v(dlg.Plantilla());
  v.Abrir(dlg);
  EXPECT_EQ(v.Teclear(Id(0, 1), "D"), 1);
  EXPECT_EQ(dlg.copia[1].titular, 0);
}

TEST(TemplateDlgTitulares, ElConyugeVeSuParteYLasComunesComoPropias) {
  CDlgImportes dlg(Familia(3));
  dlg.copia[0] = {2, {100.0, 10.0}};  // the declarant's: dropped
  dlg.copia[1] = {1, {200.0, 20.0}};  // common: halved, the spouse's own
  dlg.copia[2] = {3, {300.0, 30.0}};  // the spouse's: kept as own
  dlg.copia[3] = {4, {400.0, 40.0}};  // a child's: dropped
  CControlesSimulados v(dlg.Plantilla());
  v.Abrir(dlg);
  EXPECT_FALSE(dlg.TodasLasEntradas());
  EXPECT_EQ(dlg.copia[0].titular, 2);
  EXPECT_DOUBLE_EQ(dlg.copia[0].importe[0], 100.0);
  EXPECT_DOUBLE_EQ(dlg.copia[0].importe[1], 10.0);
  EXPECT_EQ(dlg.copia[1].titular, 2);
  EXPECT_DOUBLE_EQ(dlg.copia[1].importe[0], 300.0);
  EXPECT_EQ(dlg.copia[2].titular, 0);
  EXPECT_EQ(dlg.copia[3].titular, 0);
  EXPECT_DOUBLE_EQ(dlg.copia[3].importe[0], 0.0);
  // Not editable and locked: every edit closed; OK is a Cancel.
  for (int e = 0; e < kEntradas; ++e) {
    EXPECT_FALSE(v.Habilitado(Id(1, e))) << e;
    EXPECT_FALSE(v.Habilitado(Id(0, e))) << e;
  }
  v.Pulsar(kIdAceptar);
  EXPECT_EQ(v.ResultadoVentana(), kIdCancelar);
}

TEST(TemplateDlgTitulares, ElDeclaranteConHijoVeLoComunPartido) {
  CDlgImportes dlg(SEntornoDialogo{2, false, true, false});
  dlg.copia[0] = {1, {50.0, 0.0}};
  dlg.copia[1] = {4, {70.0, 0.0}};
  EXPECT_EQ(dlg.AjustarEntradasAlSujeto(), 0);
  EXPECT_EQ(dlg.copia[0].titular, 2);
  EXPECT_DOUBLE_EQ(dlg.copia[0].importe[0], 25.0);
  EXPECT_EQ(dlg.copia[1].titular, 0);
  // A child sees no common entry as its own.
  CDlgImportes hijo(SEntornoDialogo{4, false, true, false});
  hijo.copia[0] = {1, {50.0, 0.0}};
  hijo.copia[1] = {4, {70.0, 0.0}};
  hijo.AjustarEntradasAlSujeto();
  EXPECT_EQ(hijo.copia[0].titular, 0);
  EXPECT_EQ(hijo.copia[1].titular, 2);
  // Without an open income-tax declaration every entry is shown.
  CDlgImportes sin(SEntornoDialogo{0, false, false, false});
  sin.copia[0] = {3, {1.0, 0.0}};
  EXPECT_EQ(sin.AjustarEntradasAlSujeto(), 1);
  EXPECT_EQ(sin.copia[0].titular, 3);
}

TEST(TemplateDlgTitulares, AyudaAlEntrarYSalidaHaciaCancelar) {
  CDlgImportes dlg(Familia(1));
  dlg.PonerTipoTitular(2);
  dlg.copia[0] = {2, {1.0, 0.0}};
  CControlesSimulados v(dlg.Plantilla());
  v.Abrir(dlg);
  v.Enfocar(Id(0, 0));
  EXPECT_EQ(v.Texto(kIdAyudaTitular), "(D)eclarante (C)\xF3nyuge");
  v.PonerTexto(kIdAyudaTitular, "");
  v.Enfocar(Id(1, 0));
  EXPECT_EQ(v.Texto(kIdAyudaTitular), "");
  EXPECT_EQ(v.Enfocar(Id(2, 0)), 1);
  EXPECT_EQ(v.Enfocar(kIdCancelar), 0);
}

TEST(TemplateDlgTitulares, OkQuitaLasEntradasSinImportes) {
  CDlgImportes dlg(Familia(1));
  dlg.copia[0] = {2, {100.0, 0.0}};
  dlg.copia[1] = {3, {0.0, 0.0}};
  CControlesSimulados v(dlg.Plantilla());
  v.Abrir(dlg);
  v.Pulsar(kIdAceptar);
  EXPECT_EQ(v.ResultadoVentana(), kIdAceptar);
  EXPECT_EQ(dlg.copia[0].titular, 2);
  EXPECT_EQ(dlg.copia[1].titular, 0);
}

}  // namespace
}  // namespace marco::prueba_template_dlg_titulares
