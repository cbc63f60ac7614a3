#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "ModulosPrueba.h"
#include "activities/EditsActividad.h"
#include "activities/SeleccionarActividadReglas.h"
#include "framework/Campo.h"
#include "framework/FabricaEdit.h"

namespace actividades::pruebas::prueba_edits_actividad {
namespace {

// A window that accepts activity 20 with epigraph 659.4 (or cancels) and records the preset it was opened on.
struct SVentana {
  bool aceptar = true;
  int veces = 0;
  std::string epigrafeInicial;
  FVentanaActividad Funcion() {
    return [this](CCargaModulos& carga, std::int32_t, CDatosMod& datos) {
      ++veces;
      epigrafeInicial = carga.EpigrafeInicial();
      if (aceptar) carga.CargarDatosModulos(20, "659.4", datos);
      return aceptar;
    };
  }
};

class EditsActividad : public CPruebaModulos {
 protected:
  void SetUp() override {
    CPruebaModulos::SetUp();
    campo_.StrValidac = "X5";
    campo_.LeerMascara(marco::kMonedaPesetas);
    campo_.Dato = fila_.data();
    campo_.Enlace = fila_.data();
    campo_.Longitud = 5;
  }
  // The box of an agricultural row's sector key (one character), over `fila`.
  void CajaClave(std::array<unsigned char, kLargoFilaAgraria>& fila) {
    campo_.StrValidac = "X1";
    campo_.LeerMascara(marco::kMonedaPesetas);
    campo_.Dato = fila.data();
    campo_.Enlace = fila.data();
    campo_.Longitud = 1;
  }
  void Teclear(marco::CEditEx& edit, std::string_view texto) {
    for (const char c : texto) edit.AlCaracter(static_cast<unsigned char>(c));
  }
  std::array<unsigned char, kLargoFilaModulos> fila_{};
  marco::CCampo campo_;
};

TEST_F(EditsActividad, ElCodigoSeTecleaConElPuntoEnCuartoLugar) {
  CSelIAEEdit edit(campo_, &base_);
  Teclear(edit, "6.59x.4");
  EXPECT_EQ(edit.Texto(), "659.4");
  EXPECT_TRUE(edit.Tecleado());
}

TEST_F(EditsActividad, AlSalirSeConfirmaLoTecleadoEnLaVentana) {
  CSelIAEEdit edit(campo_, &base_);
  SVentana ventana;
  edit.PonerVentana(ventana.Funcion());
  Teclear(edit, "659.4");
  const std::string texto = edit.Texto();
  edit.ValidarAlSalir(&texto);
  EXPECT_EQ(ventana.veces, 1);
  EXPECT_EQ(ventana.epigrafeInicial, "659.4");
  std::int32_t id = 0;
  std::memcpy(&id, fila_.data() + FilaModulos::IdIae, sizeof id);
  EXPECT_EQ(id, 20);
  EXPECT_EQ(fila_[FilaModulos::Modulos + FilaModulos::ModuloId], 1);
  EXPECT_EQ(edit.Texto(), "659.4");
  EXPECT_FALSE(edit.Tecleado());
  // Once chosen, nothing more is typed into it; leaving again opens nothing.
  Teclear(edit, "1");
  EXPECT_EQ(edit.Texto(), "659.4");
  edit.ValidarAlSalir(&texto);
  EXPECT_EQ(ventana.veces, 1);
}

// A heading typed that no activity of the catalogue lists is refused before any window opens: its message names
// it, nothing of it stays in the row (no code without its activity) and the page is told the box was erased.
TEST_F(EditsActividad, UnEpigrafeTecleadoQueNingunaActividadTieneSeRechaza) {
  for (const char* tecleado : {"721.2", "659.3", "501.3"}) {  // 501.3 is listed, but its activity is not income tax
    fila_.fill(0);
    CSelIAEEdit edit(campo_, &base_);
    SVentana ventana;
    edit.PonerVentana(ventana.Funcion());
    Teclear(edit, tecleado);
    const std::string texto = edit.Texto();
    edit.ValidarAlSalir(&texto);
    EXPECT_EQ(ventana.veces, 0) << tecleado;
    EXPECT_EQ(guion_.Codigos().back(), kMensajeEpigrafeSinActividad) << tecleado;
    EXPECT_EQ(guion_.Mensajes().back().extra, tecleado);
    EXPECT_EQ(fila_[0], 0) << tecleado;
    std::int32_t id = 0;
    std::memcpy(&id, fila_.data() + FilaModulos::IdIae, sizeof id);
    EXPECT_EQ(id, 0) << tecleado;
    EXPECT_EQ(edit.Texto(), "") << tecleado;
    EXPECT_FALSE(edit.Tecleado());
  }
  EXPECT_EQ(guion_.Veces(std::string(kMensajeEpigrafeSinActividad)), 3);
  // A heading the catalogue lists goes on to the window.
  fila_.fill(0);
  CSelIAEEdit edit(campo_, &base_);
  SVentana ventana;
  edit.PonerVentana(ventana.Funcion());
  Teclear(edit, "659.2");
  const std::string texto = edit.Texto();
  edit.ValidarAlSalir(&texto);
  EXPECT_EQ(ventana.veces, 1);
  EXPECT_TRUE(Carga(3).OfreceEpigrafe("659.2"));
  EXPECT_FALSE(Carga(3).OfreceEpigrafe("501.3"));
  EXPECT_TRUE(Carga(2).OfreceEpigrafe("501.3"));
  EXPECT_FALSE(Carga(3).OfreceEpigrafe(""));
}

TEST_F(EditsActividad, CancelarEnLaVentanaDejaLaFilaComoEstaba) {
  std::memcpy(fila_.data(), "659.1", 5);
  const auto antes = fila_;
  CSelIAEEdit edit(campo_, &base_);
  SVentana ventana;
  ventana.aceptar = false;
  edit.PonerVentana(ventana.Funcion());
  EXPECT_EQ(edit.AbrirSeleccion(0), kSeleccionSinCambios);
  EXPECT_EQ(fila_, antes);
  EXPECT_EQ(edit.Texto(), "659.1");
}

TEST_F(EditsActividad, BorrarPreguntaPrimero) {
  std::memcpy(fila_.data(), "659.4", 5);
  CSelIAEEdit edit(campo_, &base_);
  guion_.Responder(marco::kBotonCancelar);
  EXPECT_EQ(edit.BorrarSeleccion(), 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(fila_.data()), 5), "659.4");
  guion_.Responder(marco::kBotonAceptar);
  EXPECT_EQ(edit.BorrarSeleccion(), 2);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(fila_.data()), 5), "     ");
  EXPECT_EQ(guion_.Veces("390E013"), 2);
}

TEST_F(EditsActividad, SinEnlaceAvisaYNoAbre) {
  campo_.Enlace = nullptr;
  CSelIAEEdit edit(campo_, &base_);
  SVentana ventana;
  edit.PonerVentana(ventana.Funcion());
  EXPECT_EQ(edit.AbrirSeleccion(0), kSeleccionBorrar);
  EXPECT_EQ(ventana.veces, 0);
  EXPECT_EQ(guion_.Veces("WIN019"), 1);
}

TEST_F(EditsActividad, LaClaveDeSectorSoloAdmiteDeUnoASiete) {
  std::array<unsigned char, kLargoFilaAgraria> fila{};
  CajaClave(fila);
  CSelClaveEdit edit(campo_, &base_);
  Teclear(edit, "089");
  EXPECT_EQ(edit.Texto(), "");
  Teclear(edit, "7");
  EXPECT_EQ(edit.Texto(), "7");
}

// An agricultural row is declared by its sector key typed: every figure it needs (the net-yield index of each
// product, the reduced index, the calculation's own reference and corrective indexes) comes with the program, so the
// key is kept as typed and the page is told, without the selection window (whose list of sectors, from the module
// tables, is empty) and without its message.
TEST_F(EditsActividad, LaClaveDeSectorTecleadaDeclaraLaFilaSinAbrirLaSeleccion) {
  for (const char clave : {'1', '2', '3', '4', '5', '6', '7'}) {
    SCOPED_TRACE(clave);
    std::array<unsigned char, kLargoFilaAgraria> fila{};
    CajaClave(fila);
    CSelClaveEdit edit(campo_, &base_);
    SVentana ventana;
    edit.PonerVentana(ventana.Funcion());
    const std::size_t mensajes = guion_.Mensajes().size();
    Teclear(edit, std::string(1, clave));
    const std::string texto = edit.Texto();
    edit.ValidarAlSalir(&texto);
    EXPECT_EQ(ventana.veces, 0);
    EXPECT_EQ(guion_.Mensajes().size(), mensajes);
    EXPECT_EQ(fila[FilaAgraria::Clave], static_cast<unsigned char>(clave));
    EXPECT_EQ(edit.Texto(), std::string(1, clave));
    EXPECT_FALSE(edit.Tecleado());
  }
}

// BackSpace over a key or a code typed and not yet in the row takes it back, as in any box, without a question; one
// the row holds goes as with Delete, after the question (its row's figures go with it): Cancelar keeps it, Aceptar
// erases it.
TEST_F(EditsActividad, RetrocesoCorrigeLoTecleadoYPreguntaAntesDeBorrarLoGuardado) {
  std::array<unsigned char, kLargoFilaAgraria> fila{};
  CajaClave(fila);
  CSelClaveEdit clave(campo_, &base_);
  Teclear(clave, "3");
  ASSERT_EQ(clave.Texto(), "3");
  clave.AlCaracter(marco::kTeclaRetroceso);
  EXPECT_EQ(clave.Texto(), "") << "BackSpace did not take back the key typed";
  EXPECT_EQ(guion_.Veces("390E013"), 0);
  Teclear(clave, "5");
  const std::string texto = clave.Texto();
  clave.ValidarAlSalir(&texto);
  ASSERT_EQ(fila[FilaAgraria::Clave], '5');

  // Nor is another key typed over it (entered with Tab, its text selected): the figures of the groups it opens
  // would stay under a key that closes them.
  clave.Superficie().PonerSeleccion(0, 1);
  Teclear(clave, "3");
  EXPECT_EQ(clave.Texto(), "5");
  EXPECT_EQ(fila[FilaAgraria::Clave], '5');

  guion_.Responder(marco::kBotonCancelar);
  clave.AlCaracter(marco::kTeclaRetroceso);
  EXPECT_EQ(guion_.Veces("390E013"), 1) << "a key the row holds goes only after the question";
  EXPECT_EQ(fila[FilaAgraria::Clave], '5');
  EXPECT_EQ(clave.Texto(), "5");
  guion_.Responder(marco::kBotonAceptar);
  clave.AlCaracter(marco::kTeclaRetroceso);
  EXPECT_EQ(guion_.Veces("390E013"), 2);
  EXPECT_EQ(fila[FilaAgraria::Clave], ' ');
  EXPECT_EQ(clave.Texto(), "");
  EXPECT_TRUE(clave.EstaModificado()) << "erased as Delete erases: committed when the box is left";

  // The heading of an activity of page 5, typed: one character back at a time.
  campo_.StrValidac = "X5";
  campo_.LeerMascara(marco::kMonedaPesetas);
  campo_.Dato = fila_.data();
  campo_.Enlace = fila_.data();
  campo_.Longitud = 5;
  CSelIAEEdit epigrafe(campo_, &base_);
  Teclear(epigrafe, "659.4");
  epigrafe.AlCaracter(marco::kTeclaRetroceso);
  epigrafe.AlCaracter(marco::kTeclaRetroceso);
  EXPECT_EQ(epigrafe.Texto(), "659");
  Teclear(epigrafe, ".1");
  EXPECT_EQ(epigrafe.Texto(), "659.1");
  EXPECT_EQ(guion_.Veces("390E013"), 2);
}

// A key typed over the key the row holds is refused, and the box says why and how it changes (its reason goes to the
// page, which puts it in the status bar); a key refused while nothing is held is a plain refusal.
TEST_F(EditsActividad, UnaClaveTecleadaSobreLaGuardadaDiceComoSeCambia) {
  std::array<unsigned char, kLargoFilaAgraria> fila{};
  CajaClave(fila);
  CSelClaveEdit clave(campo_, &base_);
  const auto rehusadas = [&clave] {
    const std::vector<int> avisos = clave.SuperficieMemoria().CodigosAvisos();
    return std::count(avisos.begin(), avisos.end(), marco::kAvisoTeclaRehusada);
  };
  Teclear(clave, "9");
  EXPECT_EQ(rehusadas(), 0);
  EXPECT_TRUE(clave.MotivoTeclaRehusada().empty());
  Teclear(clave, "2");
  const std::string texto = clave.Texto();
  clave.ValidarAlSalir(&texto);
  ASSERT_EQ(fila[FilaAgraria::Clave], '2');
  clave.Superficie().PonerSeleccion(0, 1);
  Teclear(clave, "1");
  EXPECT_EQ(fila[FilaAgraria::Clave], '2');
  EXPECT_EQ(rehusadas(), 1);
  EXPECT_EQ(clave.MotivoTeclaRehusada(), "La clave elegida no se cambia tecleando otra: Supr la borra con su fila y "
                                         "Alt+Flecha abajo elige otra en la lista.");
}

// Alt+Down on the sector key opens the sector selection, which offers the program's keys while the catalogue has
// no agricultural activity (the module tables ship without rows): the key chosen goes to the row and the box.
TEST_F(EditsActividad, LaSeleccionDeSectorOfreceLasClavesDelPrograma) {
  CrearTabla("IAEMOD_E", FuenteModulos("IAEMOD"));  // the catalogue as the build ships it
  std::array<unsigned char, kLargoFilaAgraria> fila{};
  CajaClave(fila);
  CSelClaveEdit edit(campo_, &base_);
  std::vector<std::string> ofrecidas;
  edit.PonerVentana([&](CCargaModulos& carga, std::int32_t id, CDatosMod& datos) {
    CSeleccionarActividadReglas reglas(carga, id);
    reglas.Iniciar();
    for (const SEntradaActividad& e : reglas.Actividades()) ofrecidas.push_back(e.sector);
    reglas.ElegirFila(kIdListaSector, 3);
    reglas.Aceptar(datos);
    return true;
  });
  edit.AlPulsarTeclaSistema(marco::kTeclaAbajo);
  EXPECT_EQ(ofrecidas, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(fila[FilaAgraria::Clave], '4');
  EXPECT_EQ(edit.Texto(), "4");
  EXPECT_EQ(guion_.Veces("MODU001"), 0);
}

TEST(FabricaActividades, LasCajasDeActividadTomanSusEdits) {
  marco::CFabricaEdit fabrica;
  RegistrarEditsActividad(fabrica);
  EXPECT_TRUE(fabrica.EstaRegistrada(marco::EClaseEdit::SelIAEEdit));
  EXPECT_TRUE(fabrica.EstaRegistrada(marco::EClaseEdit::SelClaveEdit));
}

}  // namespace
}  // namespace actividades::pruebas::prueba_edits_actividad
