// The message window under Xvfb: where its buttons go, what a screenshot shows, and the answers of its buttons,
// Esc and the close box.
#include "framework/DlgMensajeVentana.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CapturasPrueba.h"
#include "GestorVentanas.h"
#include "PruebasWx.h"
#include "framework/BotonBmp.h"
#include "framework/DlgMensaje.h"

namespace marco::prueba_dlg_mensaje_ventana {
namespace {

SMensaje MensajeDosBotones() {
  SMensaje m;
  m.codigo = "DOS";
  m.icono = IconoPregunta;
  m.titulo = "PREGUNTA";
  m.texto = "\xBF" "Desea guardar los cambios de la declaraci\xF3n antes de salir?";
  m.botones = kFlagCancelar | kFlagAceptar;
  return m;
}

void Esperar(wxWindow* ventana) {
  for (int i = 0; i < 20; ++i) {
    ventana->Update();
    wxTheApp->Yield(true);
    wxMilliSleep(10);
  }
}

using ::pruebas::Captura;

bool Igual(const wxImage& img, int x, int y, const wxColour& c) {
  return img.GetRed(x, y) == c.Red() && img.GetGreen(x, y) == c.Green() && img.GetBlue(x, y) == c.Blue();
}

// Two captures of one window, its colour changed between them: the second shows the new colour, not the screen as
// the process's first capture read it (which the capture below would otherwise see whenever an earlier test of the
// binary had captured: the page test's page, drawn where the message window now is).
TEST(CapturaPantalla, CadaCapturaLeeLaPantallaDeEseMomento) {
  REQUIERE_PANTALLA();
  auto* marco = new wxFrame(nullptr, wxID_ANY, "CAPTURA", wxPoint(40, 40), wxSize(200, 120));
  marco->SetBackgroundColour(wxColour(200, 30, 30));
  marco->Show();
  Esperar(marco);
  const wxImage rojo = Captura(marco);
  ASSERT_TRUE(rojo.IsOk());
  EXPECT_TRUE(Igual(rojo, 20, 20, wxColour(200, 30, 30)));
  marco->SetBackgroundColour(wxColour(30, 30, 200));
  marco->Refresh();
  Esperar(marco);
  const wxImage azul = Captura(marco);
  ASSERT_TRUE(azul.IsOk());
  EXPECT_TRUE(Igual(azul, 20, 20, wxColour(30, 30, 200)))
      << static_cast<int>(azul.GetRed(20, 20)) << "," << static_cast<int>(azul.GetGreen(20, 20)) << ","
      << static_cast<int>(azul.GetBlue(20, 20));
  marco->Destroy();
  wxTheApp->Yield(true);
}

TEST(VentanaMensaje, DosBotonesCentradosEnLaCaptura) {
  REQUIERE_PANTALLA();
  auto* ventana = new CVentanaMensaje(nullptr, MensajeDosBotones());
  ventana->Move(40, 40);
  ventana->Show();
  Esperar(ventana);

  const SColocacionBotones& c = ventana->Colocacion();
  ASSERT_EQ(c.botones.size(), 2u);
  EXPECT_EQ(c.botones[0].control, kBotonAceptar);  // table order, whatever order the words came in
  EXPECT_EQ(c.botones[1].control, kBotonCancelar);
  EXPECT_EQ(ventana->GetClientSize().x, c.anchoCliente);
  for (const auto& b : c.botones) {
    // Where the toolkit needs more room for the text's lines than its widths foretold, the row moves down with
    // the window's growth; it keeps its place across and its size.
    const wxRect r = ventana->Boton(b.control)->GetRect();
    EXPECT_EQ(r.x, b.rect.x);
    EXPECT_GE(r.y, b.rect.y);
    EXPECT_EQ(r.GetSize(), wxSize(b.rect.ancho, b.rect.alto));
    EXPECT_TRUE(ventana->Boton(b.control)->IsShown());
  }
  for (int otro : {kBotonContinuar, kBotonCorregir, kBotonConfirmar, kBotonBorrar}) {
    EXPECT_FALSE(ventana->Boton(otro)->IsShown()) << otro;
  }
  const SRectBoton& primero = c.botones.front().rect;
  const SRectBoton& ultimo = c.botones.back().rect;
  EXPECT_EQ(ultimo.x - primero.x, primero.ancho + 10);
  const int izquierda = primero.x;
  const int derecha = c.anchoCliente - (ultimo.x + ultimo.ancho);
  EXPECT_LE(std::abs(izquierda - derecha), 1);
  EXPECT_EQ(ventana->GetTitle(), "PREGUNTA");
  EXPECT_EQ(primero.y, ventana->Plantilla().arribaBotones - ventana->Ajuste().encogimiento);

  // The screenshot: along the middle of the row, the first column that is not background is the first button's
  // left edge and the last one the second button's right edge; the gap between them is background.
  const wxImage captura = Captura(ventana);
  ASSERT_TRUE(captura.IsOk());
  const int y = primero.y + primero.alto / 2;
  const wxColour fondo(captura.GetRed(1, y), captura.GetGreen(1, y), captura.GetBlue(1, y));
  int primeraColumna = -1;
  int ultimaColumna = -1;
  for (int x = 0; x < captura.GetWidth(); ++x) {
    if (!Igual(captura, x, y, fondo)) {
      if (primeraColumna < 0) primeraColumna = x;
      ultimaColumna = x;
    }
  }
  EXPECT_EQ(primeraColumna, primero.x);
  EXPECT_EQ(ultimaColumna, ultimo.x + ultimo.ancho - 1);
  for (int x = primero.x + primero.ancho; x < ultimo.x; ++x) EXPECT_TRUE(Igual(captura, x, y, fondo)) << x;
  if (::testing::Test::HasFailure()) {
    ::pruebas::Guardar(captura, "mensaje-dos-botones.png");
  }

  ventana->Destroy();
  wxTheApp->Yield(true);
}

TEST(VentanaMensaje, TextoLargoEnVariasLineas) {
  REQUIERE_PANTALLA();
  SMensaje m = MensajeDosBotones();
  m.texto = std::string(400, 'x');
  m.botones = kFlagAceptar;
  CVentanaMensaje ventana(nullptr, m);
  EXPECT_GT(ventana.Ajuste().lineas, 1);
  EXPECT_LT(ventana.Ajuste().encogimiento, 64 - 2 * 10);
  const wxRect boton = ventana.Boton(kBotonAceptar)->GetRect();
  EXPECT_GE(boton.y, ventana.FindWindow(1002)->GetRect().GetBottom());
  EXPECT_LE(std::abs(boton.x - (ventana.GetClientSize().x - boton.GetRight() - 1)), 1);
}

// A message that names a file's path, as the damaged-store messages do: every line of it is on the window, however
// long the path, one with folders or one without a single separator, and the button stays below the text.
TEST(VentanaMensaje, UnaRutaLargaNoCortaNingunaLinea) {
  REQUIERE_PANTALLA();
  std::string honda = "/home/persona";
  for (int i = 0; i < 12; ++i) honda += "/carpeta-de-declaraciones-" + std::to_string(i);
  honda += "/red/DatosDec.DBF";
  const std::string seguida = "/" + std::string(260, 'r') + ".DBF";
  for (const std::string& ruta : {honda, seguida}) {
    SCOPED_TRACE(ruta);
    SMensaje m;
    m.codigo = "ALM006";
    m.icono = IconoMano;
    m.titulo = "ALMAC\xC9N";
    m.texto = "El almac\xE9n de declaraciones est\xE1 da\xF1" "ado (" + ruta +
              "). Solo se puede consultar: abra, imprima o exporte las declaraciones legibles; no se guardar\xE1 "
              "nada. Para recuperarlo, exp\xF3rtelas, cierre el programa, retire ese fichero e imp\xF3rtelas en el "
              "almac\xE9n nuevo.";
    m.botones = kFlagAceptar;
    auto* ventana = new CVentanaMensaje(nullptr, m);
    ventana->Show();
    Esperar(ventana);
    auto* texto = static_cast<wxStaticText*>(ventana->FindWindow(1002));
    ASSERT_NE(texto, nullptr);
    // The lines as the toolkit lays them out fit the text's place, and the place fits the window.
    const wxSize necesario = texto->GetBestSize();
    const wxRect sitio = texto->GetRect();
    EXPECT_LE(necesario.y, sitio.height) << "the last lines are cut";
    for (const wxString& linea : wxSplit(texto->GetLabelText(), '\n', '\0')) {
      EXPECT_LE(texto->GetTextExtent(linea).x, sitio.width) << "a line runs past the text's right edge";
    }
    EXPECT_LE(sitio.GetRight(), ventana->GetClientSize().x);
    // Nothing of the text was lost in the breaking: the last words are there, and the whole path.
    wxString palabras = texto->GetLabelText();
    wxString letras = palabras;
    palabras.Replace("\n", " ");
    letras.Replace("\n", "");
    EXPECT_NE(palabras.utf8_string().find("almac\xC3\xA9n nuevo."), std::string::npos);
    EXPECT_NE(letras.utf8_string().find(ruta), std::string::npos);
    const wxRect boton = ventana->Boton(kBotonAceptar)->GetRect();
    EXPECT_GT(boton.y, sitio.GetBottom());
    EXPECT_LE(boton.GetBottom(), ventana->GetClientSize().y);
    ventana->Destroy();
    wxTheApp->Yield(true);
  }
}

// Runs the message through the program's answerer and presses a key or a button once it is up.
// `antes`, when given, runs right before the message is shown, with no event handled in between.
int Responder(const SMensaje& mensaje, std::function<void(CVentanaMensaje&)> accion,
              const std::function<void()>& antes = {}) {
  wxTheApp->CallAfter([accion] {
    for (wxWindow* w : wxTopLevelWindows) {
      if (auto* v = dynamic_cast<CVentanaMensaje*>(w); v != nullptr && v->IsModal()) accion(*v);
    }
  });
  if (antes) antes();
  return ContestadorVentana().Contestar(mensaje);
}

// Return in a question that takes something away gives the answer that keeps it: the deletion of a declaration
// (Aceptar, Cancelar) and a date deleted with its amounts (Continuar, Corregir) come up with the keeping button
// under the keyboard; any other message with its first button.
TEST(VentanaMensaje, IntroEnUnaPreguntaQueBorraConserva) {
  REQUIERE_PANTALLA();
  ::pruebas::CGestorVentanas gestor;
  if (!gestor.Listo()) GTEST_SKIP() << "no window manager (openbox) for the display";
  const struct {
    const char* codigo;
    unsigned botones;
    int esperado;
  } casos[] = {{"WIN011", kFlagAceptar | kFlagCancelar, kBotonCancelar},
               {"100V153", kFlagContinuar | kFlagCorregir, kBotonCorregir},
               {"100V201", kFlagAceptar | kFlagCancelar, kBotonCancelar},
               {"WIN046", kFlagAceptar | kFlagCancelar, kBotonAceptar}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    SMensaje m = MensajeDosBotones();
    m.codigo = c.codigo;
    m.botones = c.botones;
    int conTeclado = 0;
    const int respuesta = Responder(m, [&conTeclado](CVentanaMensaje& v) {
      for (int i = 0; i < 50 && wxWindow::FindFocus() == nullptr; ++i) Esperar(&v);
      wxWindow* foco = wxWindow::FindFocus();
      conTeclado = foco != nullptr ? foco->GetId() : 0;
      // Return on the button with the keyboard presses it.
      wxCommandEvent evento(wxEVT_BUTTON, conTeclado);
      if (foco != nullptr) foco->GetEventHandler()->ProcessEvent(evento);
    });
    EXPECT_EQ(conTeclado, c.esperado);
    EXPECT_EQ(respuesta, c.esperado);
  }
}

// A key pressed while the program could take none (busy: it waited for the store, say) is not an answer to the
// message that comes up afterwards: "a" (Aceptar's letter) pressed before the message was shown, by the clock of the
// key events (the X server's), leaves it up; pressed once it is there, it answers it. Left to the toolkit, the keys
// waiting for the program went to the message as soon as it took the keyboard, and pressed "Aceptar" of a message
// nobody had read.
TEST(VentanaMensaje, UnaTeclaPulsadaAntesDeMostrarseNoLaContesta) {
  REQUIERE_PANTALLA();
  using FVentanaGdk = void* (*)(void*);
  using FTiempo = std::uint32_t (*)(void*);
  const auto ventanaGdk = reinterpret_cast<FVentanaGdk>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
  const auto tiempo = reinterpret_cast<FTiempo>(dlsym(RTLD_DEFAULT, "gdk_x11_get_server_time"));
  if (wxGetDisplayInfo().type != wxDisplayX11 || ventanaGdk == nullptr || tiempo == nullptr) {
    GTEST_SKIP() << "not an X display";
  }
  SMensaje m = MensajeDosBotones();
  m.codigo = "ALM001";
  std::vector<std::string> vistos;
  const int respuesta = Responder(m, [&](CVentanaMensaje& v) {
    // The X server's time now: the message is on the screen since before it.
    const std::uint32_t ahora = tiempo(ventanaGdk(v.GetHandle()));
    const auto letra = [&v](std::uint32_t cuando) {
      wxKeyEvent tecla(wxEVT_CHAR_HOOK);
      tecla.m_keyCode = 'A';
      tecla.SetTimestamp(cuando);
      tecla.SetEventObject(&v);
      v.GetEventHandler()->ProcessEvent(tecla);
    };
    letra(ahora - 2000);  // pressed two seconds before: while the program was busy
    vistos.push_back(v.IsModal() ? "arriba" : "contestado");
    letra(ahora + 50);  // pressed once the message is there
    vistos.push_back(v.IsModal() ? "arriba" : "contestado");
    if (v.IsModal()) v.EndModal(-2);
  });
  EXPECT_EQ(vistos, (std::vector<std::string>{"arriba", "contestado"}));
  EXPECT_EQ(respuesta, kBotonAceptar);
}

// The same with a key the X server took: "a" pressed on the program's window while the program handled no event (it
// waited for the store), the message shown right after. The key, still waiting for the program when the message
// comes, is handed by the toolkit to the modal message; it is dropped there, and the message stays up until a key
// pressed while it is on the screen answers it.
TEST(VentanaMensaje, UnaTeclaQueEsperabaAlProgramaNoContestaElMensajeQueLlega) {
  REQUIERE_PANTALLA();
  ::pruebas::CGestorVentanas gestor;
  if (!gestor.Listo()) GTEST_SKIP() << "no window manager (openbox) for the display";
  // The program's main window, in front with the keyboard; gone with the test however it ends.
  std::unique_ptr<wxFrame, void (*)(wxFrame*)> principal(new wxFrame(nullptr, wxID_ANY, "Declaracion"),
                                                          [](wxFrame* f) {
                                                            f->Destroy();
                                                            wxTheApp->Yield(true);
                                                          });
  principal->Show();
  for (int i = 0; i < 200 && !principal->IsActive(); ++i) {
    if (i % 20 == 0) principal->Raise();
    wxTheApp->Yield(true), wxMilliSleep(10);
  }
  ASSERT_TRUE(principal->IsActive());
  if (!::pruebas::PulsarTeclaX('a')) GTEST_SKIP() << "not an X display with its test extension";
  ::pruebas::Esperar();  // that one answers nothing: no message is up
  const auto pulsar = [] { ::pruebas::PulsarTeclaX('a'); };
  SMensaje m = MensajeDosBotones();
  m.codigo = "ALM001";
  std::vector<std::string> vistos;
  const int respuesta = Responder(m, [&](CVentanaMensaje& v) {
    Esperar(&v);  // the key waiting for the program is handed out meanwhile
    vistos.push_back(v.IsModal() ? "arriba" : "contestado");
    if (!v.IsModal()) return;
    pulsar();  // pressed once the message is there
    for (int i = 0; i < 100 && v.IsModal(); ++i) wxTheApp->Yield(true), wxMilliSleep(10);
    vistos.push_back(v.IsModal() ? "arriba" : "contestado");
    if (v.IsModal()) v.EndModal(-2);
  }, pulsar);
  EXPECT_EQ(vistos, (std::vector<std::string>{"arriba", "contestado"}));
  EXPECT_EQ(respuesta, kBotonAceptar);
}

TEST(VentanaMensaje, RespuestasDeBotonesEscYCierre) {
  REQUIERE_PANTALLA();
  SMensaje m = MensajeDosBotones();
  m.botones = kFlagContinuar | kFlagCorregir | kFlagCancelar;
  auto pulsar = [](int control) {
    return [control](CVentanaMensaje& v) {
      wxCommandEvent evento(wxEVT_BUTTON, control);
      evento.SetEventObject(v.Boton(control));
      v.Boton(control)->GetEventHandler()->ProcessEvent(evento);
    };
  };
  EXPECT_EQ(Responder(m, pulsar(kBotonContinuar)), kBotonContinuar);
  EXPECT_EQ(Responder(m, pulsar(kBotonCorregir)), kBotonCorregir);
  EXPECT_EQ(Responder(m, [](CVentanaMensaje& v) {
              wxKeyEvent tecla(wxEVT_CHAR_HOOK);
              tecla.m_keyCode = WXK_ESCAPE;
              v.GetEventHandler()->ProcessEvent(tecla);
            }),
            kBotonCancelar);
  EXPECT_EQ(Responder(m, [](CVentanaMensaje& v) { v.Close(); }), kBotonCancelar);
}

// The buttons show their mnemonic letter, and that letter presses them, with Alt or alone.
TEST(VentanaMensaje, LasLetrasDeLosBotonesLosPulsan) {
  REQUIERE_PANTALLA();
  SMensaje m = MensajeDosBotones();
  m.botones = kFlagAceptar | kFlagContinuar | kFlagCorregir | kFlagConfirmar | kFlagCancelar;
  {
    CVentanaMensaje ventana(nullptr, m);
    const struct {
      int control;
      const char* rotulo;
    } rotulos[] = {{kBotonAceptar, "&Aceptar"},     {kBotonCancelar, "&Cancelar"},   {kBotonContinuar, "Con&tinuar"},
                   {kBotonCorregir, "C&orregir"},   {kBotonConfirmar, "Con&firmar"}};
    for (const auto& r : rotulos) EXPECT_EQ(ventana.Boton(r.control)->GetLabel(), r.rotulo) << r.control;
  }
  const struct {
    int tecla;
    bool alt;
    int respuesta;
  } casos[] = {
      {'T', true, kBotonContinuar}, {'O', true, kBotonCorregir}, {'t', false, kBotonContinuar},
      {'O', false, kBotonCorregir}, {'F', true, kBotonConfirmar}, {'A', false, kBotonAceptar},
      {'C', true, kBotonCancelar},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Responder(m,
                        [&c](CVentanaMensaje& v) {
                          wxKeyEvent tecla(wxEVT_CHAR_HOOK);
                          tecla.m_keyCode = c.tecla;
                          tecla.m_altDown = c.alt;
                          tecla.SetEventObject(&v);
                          v.GetEventHandler()->ProcessEvent(tecla);
                          // A letter that names no button leaves the message up: close it as Esc does.
                          if (v.IsModal()) v.EndModal(-2);
                        }),
              c.respuesta)
        << static_cast<char>(c.tecla) << (c.alt ? " with Alt" : "");
  }
}

TEST(VentanaMensaje, MostrarMensajeConLaVentana) {
  REQUIERE_PANTALLA();
  wxTheApp->CallAfter([] {
    for (wxWindow* w : wxTopLevelWindows) {
      if (auto* v = dynamic_cast<CVentanaMensaje*>(w); v != nullptr && v->IsModal()) {
        EXPECT_TRUE(HayMensajeEnPantalla());
        EXPECT_EQ(CDlgMensaje().MostrarMensaje("OTRO", IconoMano), -1);
        auto* texto = dynamic_cast<wxStaticText*>(v->FindWindow(1002));
        EXPECT_NE(texto, nullptr);
        if (texto != nullptr) {
          EXPECT_EQ(texto->GetLabelText(), wxString::FromUTF8("Dato: NIF — revíselo"));
        }
        wxCommandEvent evento(wxEVT_BUTTON, kBotonAceptar);
        v->GetEventHandler()->ProcessEvent(evento);
      }
    }
  });
  EXPECT_EQ(CDlgMensaje().MostrarMensaje("", IconoAsterisco, "Dato: NIF \x97 rev\xEDselo"), kBotonAceptar);
  EXPECT_FALSE(HayMensajeEnPantalla());
}

}  // namespace
}  // namespace marco::prueba_dlg_mensaje_ventana
