/*
 * Tests the activity selection window on real wxWidgets controls. Modal runs are driven by a
 * callback queued with CallAfter: it finds the shown window, checks it, and presses a button. The
 * test then checks what SeleccionarEpigrafe wrote into a modules row kept as raw bytes. Other
 * tests build the window directly on a catalogue from the fixture's Carga to check how the lists
 * reorder, the key-only form, the consultation windows and the amount text.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include "ModulosPrueba.h"
#include "PruebasWx.h"
#include "activities/DlgSeleccionarActividad.h"

namespace actividades::pruebas::prueba_dlg_seleccionar_actividad {
namespace {

// While the modal loop runs, the shown selection window among the top-level windows is the one the
// test opened.
CDlgSeleccionarActividad* VentanaAbierta() {
  for (wxWindow* w : wxTopLevelWindows) {
    if (auto* d = dynamic_cast<CDlgSeleccionarActividad*>(w); d != nullptr && d->IsShown()) return d;
  }
  return nullptr;
}

// Sends the click straight to the button's handler, so the modal loop ends with that button's id,
// as a real click would.
void Pulsar(wxWindow* boton) {
  wxCommandEvent e(wxEVT_BUTTON, boton->GetId());
  e.SetEventObject(boton);
  boton->GetEventHandler()->ProcessEvent(e);
}

// While the window runs modally: looks at it, then presses the button of `id`.
void AlAbrir(std::function<void(CDlgSeleccionarActividad&)> mirar, int id, bool* visto) {
  // CallAfter runs the lambda only once the event loop is idle, that is, after the modal window is
  // up. The captures are copies because the lambda outlives this call. `visto` lets the test prove
  // that the check ran at all.
  wxTheApp->CallAfter([mirar, id, visto] {
    CDlgSeleccionarActividad* d = VentanaAbierta();
    ASSERT_NE(d, nullptr);
    if (mirar) mirar(*d);
    *visto = true;
    Pulsar(wxWindow::FindWindowById(id, d));
  });
}

// The row's fields sit at byte offsets with no alignment, so each value is copied out with memcpy
// rather than read through a cast pointer.
template <typename T>
T LeerEn(const unsigned char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

using DlgSeleccionarActividad = CPruebaModulos;

TEST_F(DlgSeleccionarActividad, Elegir6594EnLaVentanaLlenaLaFila) {
  REQUIERE_PANTALLA();
  std::array<unsigned char, kLargoFilaModulos> fila{};
  // Five bytes with no terminator: the epigraph field of the row is exactly that wide.
  std::memcpy(fila.data(), "659.4", 5);  // typed by hand: the window opens on it
  bool visto = false;
  AlAbrir(
      [](CDlgSeleccionarActividad& d) {
        EXPECT_EQ(d.GetTitle(), "Seleccionar Actividad");
        EXPECT_EQ(d.ListaSector()->GetCount(), 2u);
        EXPECT_EQ(d.ListaSector()->GetStringSelection(), "659.4");
        EXPECT_EQ(d.ListaActividad()->GetSelection(), d.ListaSector()->GetSelection());
        EXPECT_EQ(d.ListaEpigrafe()->GetStringSelection(), "659.4");
        EXPECT_TRUE(d.BotonConsultar()->IsEnabled());
      },
      wxID_OK, &visto);
  // AlAbrir has to be queued first, because SeleccionarEpigrafe blocks inside the modal loop until
  // a button closes it.
  EXPECT_EQ(SeleccionarEpigrafe(fila, 5, &base_, 'e', VentanaSeleccionActividad(nullptr)), kSeleccionEscrita);
  EXPECT_TRUE(visto);
  // The offsets of a module's fields are relative to the start of its entry, which begins at
  // Modulos.
  const unsigned char* primero = fila.data() + FilaModulos::Modulos;
  EXPECT_EQ(LeerEn<std::int32_t>(fila.data() + FilaModulos::IdIae), 20);
  EXPECT_EQ(primero[FilaModulos::ModuloId], 1);
  EXPECT_EQ(LeerEn<double>(primero + FilaModulos::ModuloImporte), 111.5);
  EXPECT_EQ(LeerEn<double>(primero + FilaModulos::ModuloImporteReferencia), 11.25);
  EXPECT_EQ(LeerEn<double>(fila.data() + FilaModulos::Maximo), 2000.0);
  EXPECT_TRUE(guion_.Codigos().empty());
}

TEST_F(DlgSeleccionarActividad, CancelarEnLaVentanaNoEscribeNada) {
  REQUIERE_PANTALLA();
  std::array<unsigned char, kLargoFilaModulos> fila{};
  std::memcpy(fila.data(), "659.4", 5);
  const auto antes = fila;
  bool visto = false;
  // A row is chosen in the window and then Cancel is pressed, so the byte array must stay exactly
  // as it was copied.
  AlAbrir([](CDlgSeleccionarActividad& d) { d.AlElegirFila(kIdListaSector, 0); }, wxID_CANCEL, &visto);
  EXPECT_EQ(SeleccionarEpigrafe(fila, 5, &base_, 'e', VentanaSeleccionActividad(nullptr)), kSeleccionSinCambios);
  EXPECT_TRUE(visto);
  EXPECT_EQ(fila, antes);
}

TEST_F(DlgSeleccionarActividad, LaListaDeActividadReordenaAmbasListas) {
  REQUIERE_PANTALLA();
  CCargaModulos& carga = Carga(0);
  CDatosMod datos;
  CDlgSeleccionarActividad d(nullptr, carga, 10, datos);
  EXPECT_EQ(d.ListaSector()->GetStringSelection(), "659.1");
  // With the activity list focused, choosing sorts it by name. The sector list still selects the
  // same index, so both selections stay paired.
  d.AlEnfocarLista(kIdListaActividad);
  d.AlElegirFila(kIdListaActividad, 2);  // "COMERCIO DE PRUEBA UNO" while still in sector order
  EXPECT_EQ(d.ListaActividad()->GetString(0), "AGRARIA DE PRUEBA");
  EXPECT_EQ(d.ListaActividad()->GetString(1), wxString::FromUTF8("ALBAÑILERIA DE PRUEBA"));
  EXPECT_EQ(d.ListaActividad()->GetStringSelection(), "COMERCIO DE PRUEBA UNO");
  EXPECT_EQ(d.ListaSector()->GetStringSelection(), "659.1");
  EXPECT_EQ(d.ListaSector()->GetSelection(), d.ListaActividad()->GetSelection());
}

TEST_F(DlgSeleccionarActividad, SeleccionDeClaveSinEpigrafesNiConsulta) {
  REQUIERE_PANTALLA();
  CDatosMod datos;
  CDlgSeleccionarActividad d(nullptr, Carga(5), 0, datos);
  // The label sits three ids past the sector list, counted from the window's base id.
  auto* etiqueta = dynamic_cast<wxStaticText*>(wxWindow::FindWindowById(kBaseIdVentana + kIdListaSector + 3, &d));
  ASSERT_NE(etiqueta, nullptr);
  EXPECT_EQ(etiqueta->GetLabel(), "Clave:");
  EXPECT_FALSE(d.ListaEpigrafe()->IsShown());
  EXPECT_FALSE(d.BotonConsultar()->IsEnabled());
}

TEST_F(DlgSeleccionarActividad, VentanasDeConsulta) {
  REQUIERE_PANTALLA();
  CDatosMod datos;
  Carga(2).CargarDatosModulos(20, "659.4", datos);
  const CDlgModulos ambos(nullptr, EConsulta::Actividad, datos);
  ASSERT_EQ(ambos.FilasIrpf().size(), 2u);
  // Past column 40, the row holds the amount right-aligned, with a decimal comma.
  EXPECT_EQ(ambos.FilasIrpf()[0].substr(40), "          111,5");
  EXPECT_EQ(ambos.FilasIva().size(), 1u);
  EXPECT_EQ(ambos.TextoMaximo(), "     2.000");
  EXPECT_EQ(ambos.TextoCuota(), "       777");
  // The VAT window leaves the minimum quota of seven epigraphs blank, 659.4 among them.
  const CDlgModulos iva(nullptr, EConsulta::Iva, datos);
  EXPECT_EQ(iva.TextoCuota(), " ");
  EXPECT_TRUE(iva.FilasIrpf().empty());
  EXPECT_TRUE(CuotaMinimaEnBlanco(EConsulta::Iva, "652.2"));
  EXPECT_FALSE(CuotaMinimaEnBlanco(EConsulta::Actividad, "652.2"));
}

TEST(CuantiaConsulta, ConSeparadoresAlineadaADerechaEnSuAncho) {
  // Amounts are shown ten characters wide, with dots between thousands and padded on the left.
  EXPECT_EQ(TextoCuantiaConsulta(1500000), " 1.500.000");
  EXPECT_EQ(TextoCuantiaConsulta(0), "         0");
}

}  // namespace
}  // namespace actividades::pruebas::prueba_dlg_seleccionar_actividad
