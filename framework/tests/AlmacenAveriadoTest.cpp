// The store of declarations under faults, as a declaration document meets them: a store another user keeps busy
// (said within seconds, as a busy store), a full disk (its own message, nothing half written) and a damaged store
// (said once, then only read: the intact declarations open, the damaged one is named, nothing is written).
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "CarpetaNueva.h"
#include "DiscoLleno.h"
#include "GestorVentanas.h"
#include "ProcesoAyudante.h"
#include "PruebasWx.h"
#include "SinPermisoDeEscritura.h"
#include "TablasPrueba.h"
#include "framework/BaseDatos.h"
#include "framework/DlgMensajeVentana.h"
#include "framework/EsperaAlmacen.h"
#include "framework/Hallazgos.h"
#include "framework/MensajeGuion.h"
#include "framework/Prog32Doc.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/Tabla.h"
#include "framework/Validador.h"
#include "platform/Registros.h"
#include "platform/TablaTexto.h"
#include "platform/Texto.h"

namespace fs = std::filesystem;

namespace marco::prueba_almacen_averiado {
namespace {

constexpr int kDeclaraciones = 8;
constexpr std::size_t kLargoDatos = 61624;

std::string NombreDe(int i) { return "DECLARACION " + std::to_string(i); }
std::vector<char> DatosDe(int i) { return std::vector<char>(kLargoDatos, static_cast<char>('a' + i)); }

std::string Contenido(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A declaration document that keeps a data area of the stored length, and writes it with the row.
class CDocDatos : public CProg32Doc {
 public:
  int CargarDeclaracion() override {
    if (CProg32Doc::CargarDeclaracion() != 1) return 0;
    datos.assign(kLargoDatos, '\0');
    TablaDatosDec().LeerCampo("datos", datos.data(), kCampoBinario, static_cast<std::uint16_t>(datos.size()));
    return 1;
  }
  int GrabarCamposDeclaracion(CTabla& tabla) override {
    return tabla.GrabarCampo("datos", datos.data(), kCampoBinario, static_cast<std::uint16_t>(datos.size()));
  }
  std::vector<char> datos;
};

class AlmacenAveriado : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = ::pruebas::CarpetaNueva("korvelix-averiado", {"red", "local"});
    for (const char* tabla : {"DatosDec", "Corregix"}) {
      std::ifstream f(fs::path(KORVELIX_FUENTES_RED) / (std::string(tabla) + ".txt"), std::ios::binary);
      std::stringstream texto;
      texto << f.rdbuf();
      plataforma::CFuenteTabla fuente;
      std::string error;
      ASSERT_TRUE(plataforma::LeeFuenteTabla(texto.str(), fuente, error)) << error;
      ASSERT_TRUE(plataforma::CreaTablaDeFuente(fuente, m_dir / "red" / (std::string(tabla) + ".DBF"), error))
          << error;
    }
    auto t = plataforma::CTablaRegistros::Abrir(DatosDec());
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->EmpezarLote());
    for (int i = 0; i < kDeclaraciones; ++i) {
      ASSERT_EQ(t->Anadir(), plataforma::kAnadido);
      ASSERT_TRUE(t->PonerTexto("clave", NombreDe(i)));
      ASSERT_TRUE(t->PonerEntero("tipodec", 2));
      const std::vector<char> datos = DatosDe(i);
      ASSERT_EQ(t->EscribirBinario("datos", datos), static_cast<long>(datos.size()));
    }
    ASSERT_TRUE(t->TerminarLote(true));
    t.reset();
    pruebas::CopiarTablasMensajes(m_dir / "local");
    ASSERT_EQ(AbrirBasesDatos((m_dir / "red").string(), (m_dir / "local").string()), 1);
    PonerIdiomaV("e");
  }
  void TearDown() override {
    // The record engine is the process's: what this test marked damaged is forgotten with the test's folder.
    for (const char* tabla : {"DatosDec.DBF", "Corregix.DBF"}) {
      MotorRegistros().MarcarRescate(m_dir / "red" / tabla, false);
    }
    CerrarBasesDatos();
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }

  fs::path DatosDec() const { return m_dir / "red" / "DatosDec.DBF"; }
  fs::path Corregix() const { return m_dir / "red" / "Corregix.DBF"; }

  // Declaration 1 opened into `doc` with no message and changed (its data area all 'Z'), not yet saved.
  static void AbrirYCambiar(CDocDatos& doc) {
    doc.PonerClave(NombreDe(1));
    {
      CGuionMensajes sinMensajes;
      ASSERT_EQ(doc.CargarDeclaracion(), 1);
    }
    doc.datos.assign(kLargoDatos, 'Z');
    doc.Modify(true);
  }

  // Declaration `i` opened, its data area filled with `relleno` and saved: the save goes through and the store
  // holds it.
  void GuardarCambiada(int i, char relleno) {
    CDocDatos doc;
    doc.PonerClave(NombreDe(i));
    ASSERT_EQ(doc.CargarDeclaracion(), 1);
    doc.datos.assign(kLargoDatos, relleno);
    doc.Modify(true);
    EXPECT_EQ(doc.GuardarDeclaracion(), 1);
    EXPECT_EQ(Guardados(i), std::vector<char>(kLargoDatos, relleno));
  }

  // A page in the middle of the file overwritten with random bytes, in place (whoever has the file open keeps it
  // open); the bytes the file holds afterwards.
  static std::string DanarPagina(const fs::path& ruta, unsigned semilla) {
    std::string bytes = Contenido(ruta);
    std::mt19937 azar(semilla);
    const std::size_t pagina = bytes.size() / 4096 / 2;
    for (std::size_t i = 0; i < 4096; ++i) bytes[pagina * 4096 + i] = static_cast<char>(azar());
    std::fstream f(ruta, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(pagina * 4096));
    f.write(bytes.data() + pagina * 4096, 4096);
    return bytes;
  }

  // The data area stored for declaration `i`, read past the program.
  std::vector<char> Guardados(int i) {
    auto t = plataforma::CTablaRegistros::Abrir(DatosDec());
    EXPECT_TRUE(t);
    if (!t || !t->PonerOrden(t->NumeroOrden("CLAVE")) || !t->Buscar(NombreDe(i))) return {};
    std::vector<char> datos(kLargoDatos + 1);
    datos.resize(static_cast<std::size_t>(std::max(0L, t->LeerBinario("datos", datos))));
    return datos;
  }

  fs::path m_dir;
};

// Another user holds a write transaction of the store (one that still lets others read, and one that does not):
// the save says so within seconds, with the busy-store message that offers to try again; declined, nothing
// is saved and the declaration stays changed. Once the other user is done, the save goes through.
TEST_F(AlmacenAveriado, GuardarConElAlmacenOcupadoLoDiceEnSegundos) {
  using Reloj = std::chrono::steady_clock;
  const struct {
    const char* como;
    int declaracion;
  } casos[] = {{"inmediato", 1}, {"exclusivo", 3}};
  for (const auto& [como, i] : casos) {
    SCOPED_TRACE(como);
    CDocDatos doc;
    doc.PonerClave(NombreDe(i));
    {
      CGuionMensajes sinMensajes;
      ASSERT_EQ(doc.CargarDeclaracion(), 1);
      ASSERT_TRUE(sinMensajes.Codigos().empty());
    }
    doc.datos.assign(kLargoDatos, 'Z');
    doc.Modify(true);
    {
      ::pruebas::CAyudante otro({"retener", DatosDec().string(), como});
      ASSERT_EQ(otro.Linea(), "LISTO");
      CGuionMensajes guion({kBotonCancelar}, kBotonCancelar);
      Reloj::time_point primero{};
      guion.AlMostrar([&](const SMensaje&) {
        if (primero == Reloj::time_point{}) primero = Reloj::now();
      });
      const auto inicio = Reloj::now();
      EXPECT_EQ(doc.GuardarDeclaracion(), 0);
      ASSERT_FALSE(guion.Codigos().empty());
      EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{"ALM001"}));
      // Said once the store's tries have waited for the other user (each try as long as the store waits for a
      // write; a store held from reads too is waited for when the row is read and again when it is written),
      // not after the engine's own, longer wait, nor never.
      EXPECT_LT(primero - inicio, 2 * 3 * std::chrono::milliseconds(CBaseDatos::kEsperaOcupadoMs) +
                                      std::chrono::seconds(3));
      EXPECT_TRUE(doc.IsModified());
      otro.Terminar();
    }
    EXPECT_EQ(Guardados(i), DatosDe(i));
    CGuionMensajes sinMensajes;
    EXPECT_EQ(doc.GuardarDeclaracion(), 1);
    EXPECT_TRUE(sinMensajes.Codigos().empty());
    EXPECT_EQ(Guardados(i), std::vector<char>(kLargoDatos, 'Z'));
  }
}

// The program's windows while the save waits for another user's write, as a person meets them: the notice that
// says the store is awaited comes up in front and is drawn during the wait (the windows answer), the keys pressed
// meanwhile (Return on the main window as the save begins, left waiting for the program; Return and "a" on the
// notice; each would press "Aceptar" of the busy-store message and start the whole wait again) stop nothing and
// answer nothing, and once the tries are over the busy-store message comes as before, once,
// and stays up until it is answered. Its notice is gone by then, and the main window is enabled again.
TEST_F(AlmacenAveriado, MientrasSeEsperaLasVentanasRespondenYNingunaTeclaContestaPorAdelantado) {
  REQUIERE_PANTALLA();
  // A desktop's window manager: the keyboard goes to the window in front, as for a person.
  ::pruebas::CGestorVentanas gestor;
  if (!gestor.Listo()) GTEST_SKIP() << "no window manager (openbox) for the display";
  const wxString kTituloAviso = wxString::FromUTF8("Esperando al almacén");
  // The program's main window, in front with the keyboard; gone with the test however it ends.
  std::unique_ptr<wxFrame, void (*)(wxFrame*)> principal(new wxFrame(nullptr, wxID_ANY, "Declaracion"),
                                                          [](wxFrame* f) {
                                                            f->Destroy();
                                                            wxTheApp->ProcessIdle();
                                                            for (int i = 0; i < 10; ++i) wxTheApp->Yield(true);
                                                          });
  principal->Show();
  for (int i = 0; i < 200 && !principal->IsActive(); ++i) {
    if (i % 20 == 0) principal->Raise();
    wxTheApp->Yield(true), wxMilliSleep(10);
  }
  ASSERT_TRUE(principal->IsActive());
  CDocDatos doc;
  ASSERT_NO_FATAL_FAILURE(AbrirYCambiar(doc));

  // What the person sees, noted as the windows handle their events during the save.
  struct CMirador : wxEventFilter {
    wxString titulo;
    bool avisoPintado = false;  // the notice drawn while the save waited
    int teclas = 0;
    bool mensajeSeguia = false;  // the busy-store message still up a while after it came
    wxTimer reloj;
    CMirador() {
      wxEvtHandler::AddFilter(this);
      reloj.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        for (wxWindow* w : wxTopLevelWindows) {
          if (auto* v = dynamic_cast<CVentanaMensaje*>(w); v != nullptr && v->IsModal()) {
            mensajeSeguia = true;
            v->EndModal(kBotonCancelar);
          }
        }
      });
    }
    ~CMirador() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& evento) override {
      if (evento.GetEventType() != wxEVT_PAINT) return Event_Skip;
      auto* ventana = dynamic_cast<wxWindow*>(evento.GetEventObject());
      auto* marco = ventana != nullptr ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(ventana)) : nullptr;
      if (marco == nullptr) return Event_Skip;
      if (marco->GetTitle() == titulo && !avisoPintado) {
        avisoPintado = true;
        // The person, at the keyboard of the notice in front: Return and "a", as the window takes them.
        for (const int tecla : {static_cast<int>(WXK_RETURN), static_cast<int>('A')}) {
          ::pruebas::EnviarTeclaDialogo(marco, tecla);
          ++teclas;
        }
      }
      if (auto* mensaje = dynamic_cast<wxDialog*>(marco);
          mensaje != nullptr && mensaje->IsModal() && mensaje->GetTitle().StartsWith("ALMAC") && !reloj.IsRunning() &&
          !mensajeSeguia) {
        reloj.StartOnce(1500);
      }
      return Event_Skip;
    }
  } mirador;
  mirador.titulo = kTituloAviso;

  // The program's own answerer, the message window, behind a note of the codes shown.
  struct CNotario : CContestadorMensajes {
    std::vector<std::string> codigos;
    int Contestar(const SMensaje& mensaje) override {
      codigos.push_back(mensaje.codigo);
      return ContestadorVentana().Contestar(mensaje);
    }
  } notario;
  CContestadorMensajes* anterior = PonerContestadorMensajes(&notario);
  int guardada = -1;
  bool pulsadaEnEspera = false;
  {
    ::pruebas::CAyudante otro({"retener", DatosDec().string(), "inmediato"});
    ASSERT_EQ(otro.Linea(), "LISTO");
    // Ctrl+G, handled in the program's loop as a command is.
    wxGUIEventLoop bucle;
    wxTheApp->CallAfter([&] {
      // Return pressed on the main window as the save begins: it waits for the program, which handles no event
      // until the wait has lasted long enough to say so.
      pulsadaEnEspera = ::pruebas::PulsarTeclaX(0xFF0D);
      guardada = doc.GuardarDeclaracion();
      bucle.Exit();
    });
    bucle.Run();
    EXPECT_EQ(mirador.teclas, 2) << "the keys were not pressed during the wait";
    otro.Terminar();
  }
  PonerContestadorMensajes(anterior);
  EXPECT_EQ(guardada, 0);
  EXPECT_TRUE(pulsadaEnEspera) << "Return was not pressed on the display's keyboard";
  EXPECT_EQ(notario.codigos, (std::vector<std::string>{"ALM001"}));
  EXPECT_TRUE(mirador.avisoPintado) << "the windows were not drawn while the store was awaited";
  EXPECT_TRUE(mirador.mensajeSeguia) << "a key pressed during the wait answered the busy-store message";
  EXPECT_TRUE(doc.IsModified());
  bool avisoQueda = false;
  for (wxWindow* w : wxTopLevelWindows) {
    if (auto* t = dynamic_cast<wxTopLevelWindow*>(w); t != nullptr && t->IsShown() && t->GetTitle() == kTituloAviso) {
      avisoQueda = true;
    }
  }
  EXPECT_FALSE(avisoQueda);
  EXPECT_TRUE(principal->IsEnabled());
  principal.reset();
  // Once the other user is done, the save goes through.
  CGuionMensajes sinMensajes;
  EXPECT_EQ(doc.GuardarDeclaracion(), 1);
  EXPECT_TRUE(sinMensajes.Codigos().empty());
}

// "Dejar de esperar" on the notice: the person stops waiting, and the save gives up at once, as when its tries run
// out (well before the first try's 2 s have passed): the busy-store message comes as it comes then, the notice is
// gone, and the declaration stays changed to be saved later. The next wait waits again. Both as a command run in
// the program's loop (a click on the button) and before the program's loop runs, as the start's check of the store
// waits (Escape pressed on the display's keyboard, taken by the notice through the loop made for the moment).
TEST_F(AlmacenAveriado, DejarDeEsperarTerminaLaEsperaEnSeguidaConElMismoMensaje) {
  REQUIERE_PANTALLA();
  ::pruebas::CGestorVentanas gestor;
  if (!gestor.Listo()) GTEST_SKIP() << "no window manager (openbox) for the display";
  const wxString kTituloAviso = wxString::FromUTF8("Esperando al almacén");
  const struct {
    const char* caso;
    bool enElBucle;
    bool escape;  // Escape on the keyboard, else a click on the button
  } casos[] = {{"a click, in the program's loop", true, false}, {"Escape, before the program's loop", false, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    CDocDatos doc;
    ASSERT_NO_FATAL_FAILURE(AbrirYCambiar(doc));

    // Stops the wait the first time the notice is drawn.
    struct CPersona : wxEventFilter {
      wxString titulo;
      bool escape = false;
      bool pulsado = false;
      CPersona() { wxEvtHandler::AddFilter(this); }
      ~CPersona() override { wxEvtHandler::RemoveFilter(this); }
      int FilterEvent(wxEvent& evento) override {
        if (pulsado || evento.GetEventType() != wxEVT_PAINT) return Event_Skip;
        auto* ventana = dynamic_cast<wxWindow*>(evento.GetEventObject());
        auto* marco = ventana != nullptr ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(ventana)) : nullptr;
        if (marco == nullptr || marco->GetTitle() != titulo) return Event_Skip;
        if (escape) {
          pulsado = marco->IsActive() && ::pruebas::PulsarTeclaX(0xFF1B);
        } else if (wxWindow* boton = marco->FindWindow(wxID_CANCEL); boton != nullptr) {
          pulsado = true;
          wxCommandEvent clic(wxEVT_BUTTON, wxID_CANCEL);
          clic.SetEventObject(boton);
          boton->GetEventHandler()->ProcessEvent(clic);
        }
        return Event_Skip;
      }
    } persona;
    persona.titulo = kTituloAviso;
    persona.escape = c.escape;

    // The message answered "Cancelar" (stop trying), and what was on the screen when it came.
    struct CNotario : CContestadorMensajes {
      wxString titulo;
      std::vector<std::string> codigos;
      bool avisoVisible = false;
      int Contestar(const SMensaje& mensaje) override {
        codigos.push_back(mensaje.codigo);
        for (wxWindow* w : wxTopLevelWindows) {
          if (auto* t = dynamic_cast<wxTopLevelWindow*>(w); t != nullptr && t->IsShown() && t->GetTitle() == titulo) {
            avisoVisible = true;
          }
        }
        return kBotonCancelar;
      }
    } notario;
    notario.titulo = kTituloAviso;
    CContestadorMensajes* anterior = PonerContestadorMensajes(&notario);
    int guardada = -1;
    std::chrono::steady_clock::duration duracion{};
    {
      ::pruebas::CAyudante otro({"retener", DatosDec().string(), "inmediato"});
      ASSERT_EQ(otro.Linea(), "LISTO");
      const auto guardar = [&] {
        const auto inicio = std::chrono::steady_clock::now();
        guardada = doc.GuardarDeclaracion();
        duracion = std::chrono::steady_clock::now() - inicio;
      };
      if (c.enElBucle) {
        wxGUIEventLoop bucle;
        wxTheApp->CallAfter([&] {
          guardar();
          bucle.Exit();
        });
        bucle.Run();
      } else {
        ASSERT_EQ(wxEventLoopBase::GetActive(), nullptr);
        guardar();
      }
      otro.Terminar();
    }
    PonerContestadorMensajes(anterior);
    EXPECT_TRUE(persona.pulsado) << "the notice was not drawn, or had not the keyboard";
    EXPECT_EQ(guardada, 0);
    EXPECT_EQ(notario.codigos, (std::vector<std::string>{"ALM001"}));
    EXPECT_FALSE(notario.avisoVisible);
    EXPECT_LT(duracion, std::chrono::milliseconds(CBaseDatos::kEsperaOcupadoMs)) << "the wait was not stopped";
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(EsperaAlmacen().Detenida()) << "the next wait would give up at once";
    wxTheApp->ProcessIdle();
    for (int i = 0; i < 10; ++i) wxTheApp->Yield(true);
    CGuionMensajes sinMensajes;
    EXPECT_EQ(doc.GuardarDeclaracion(), 1);
    EXPECT_TRUE(sinMensajes.Codigos().empty());
  }
}

// A disk with no room left: the save says so with its own message (not as a missing or damaged declaration), the
// stored declaration is as it was, and the declaration stays changed so it can be saved once there is room.
TEST_F(AlmacenAveriado, GuardarEnUnDiscoLlenoLoDiceYNoDejaNadaAMedias) {
  CDocDatos doc;
  doc.PonerClave(NombreDe(2));
  ASSERT_EQ(doc.CargarDeclaracion(), 1);
  doc.datos.assign(kLargoDatos, 'Q');
  doc.Modify(true);
  {
    CGuionMensajes guion({}, kBotonCancelar);
    ::pruebas::CDiscoLleno lleno(4096);
    ASSERT_TRUE(lleno.Puesto());
    EXPECT_EQ(doc.GuardarDeclaracion(), 0);
    EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{"ALM005"}));
  }
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(Guardados(2), DatosDe(2));
  CGuionMensajes sinMensajes;
  EXPECT_EQ(doc.GuardarDeclaracion(), 1);
  EXPECT_EQ(Guardados(2), std::vector<char>(kLargoDatos, 'Q'));
}

// A page of the store overwritten with garbage: opening a declaration checks the store and says it is damaged, once,
// naming its file; from then on it is only read. The intact declarations open with their data, the one whose data
// was on that page is named and not opened; an unchanged declaration "saves" without writing (so it can be printed),
// a changed one is refused with its own message; the file is never written.
TEST_F(AlmacenAveriado, UnAlmacenDanadoSoloSeLeeYNombraLaDeclaracionDanada) {
  std::string bytes = Contenido(DatosDec());
  std::mt19937 azar(4747);
  const std::size_t pagina = bytes.size() / 4096 / 2;
  for (std::size_t i = 0; i < 4096; ++i) bytes[pagina * 4096 + i] = static_cast<char>(azar());
  { std::ofstream(DatosDec(), std::ios::binary | std::ios::trunc) << bytes; }

  CGuionMensajes guion({}, kBotonAceptar);
  int abiertas = 0;
  std::vector<int> cerradas;
  for (int i = 0; i < kDeclaraciones; ++i) {
    CDocDatos doc;
    doc.PonerClave(NombreDe(i));
    if (doc.CargarDeclaracion() != 1) {
      cerradas.push_back(i);
      continue;
    }
    ++abiertas;
    EXPECT_EQ(doc.datos, DatosDe(i)) << NombreDe(i);
    EXPECT_EQ(doc.GuardarDeclaracion(), 1) << "nothing changed: nothing to save";
    doc.Modify(true);
    EXPECT_EQ(doc.GuardarDeclaracion(), 0);
    EXPECT_TRUE(doc.IsModified());
  }
  EXPECT_EQ(abiertas, kDeclaraciones - 1);
  ASSERT_EQ(cerradas.size(), 1u);
  std::vector<std::string> esperados = {"ALM006"};
  for (int i = 0; i < abiertas; ++i) esperados.push_back("ALM008");
  esperados.insert(esperados.begin() + 1 + cerradas[0], "ALM007");
  EXPECT_EQ(guion.Codigos(), esperados);
  ASSERT_GE(guion.Mensajes().size(), 2u);
  EXPECT_EQ(guion.Mensajes()[0].extra, DatosDec().string());
  for (const SMensaje& m : guion.Mensajes()) {
    if (m.codigo == "ALM007") {
      EXPECT_EQ(m.extra, NombreDe(cerradas[0]));
    }
  }
  EXPECT_EQ(ComprobarAlmacen(DameBaseDatosRed()), 0);
  EXPECT_EQ(guion.Veces("ALM006"), 1) << "said once";
  EXPECT_TRUE(Contenido(DatosDec()) == bytes) << "the damaged store was written";
}

// A store damaged while a declaration is open (a page of it overwritten after the start's check and after the
// declaration was read): the save checks the file before it writes, says the store is damaged (once, naming the
// file), writes nothing, and keeps the declaration changed; from then on the store is only read. The findings
// written meanwhile go into their own table, which is sound.
TEST_F(AlmacenAveriado, UnAlmacenDanadoConLaDeclaracionAbiertaNoSeEscribe) {
  CGuionMensajes guion({}, kBotonAceptar);
  ASSERT_EQ(ComprobarAlmacen(DameBaseDatosRed()), 1);
  // The last declaration: its data lie at the end of the file, away from the page the garbage falls on.
  CDocDatos doc;
  doc.PonerClave(NombreDe(kDeclaraciones - 1));
  ASSERT_EQ(doc.CargarDeclaracion(), 1);
  ASSERT_TRUE(guion.Codigos().empty());
  const std::string danado = DanarPagina(DatosDec(), 99);

  doc.datos.assign(kLargoDatos, 'W');
  doc.Modify(true);
  EXPECT_EQ(doc.GuardarDeclaracion(), 0);
  EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{"ALM006"}));
  ASSERT_FALSE(guion.Mensajes().empty());
  EXPECT_EQ(guion.Mensajes()[0].extra, DatosDec().string());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_FALSE(AlmacenEscribible(DameBaseDatosRed()));
  EXPECT_EQ(doc.GuardarDeclaracion(), 0);
  EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{"ALM006", "ALM008"}));
  EXPECT_TRUE(Contenido(DatosDec()) == danado) << "the damaged store was written";

  CValidador validador(NombreDe(kDeclaraciones - 1));
  EXPECT_EQ(validador.AnadirHallazgo("WIN001", 1, 2, 1), 1);
  EXPECT_EQ(guion.Codigos().size(), 2u);
}

// The findings' table damaged while the program runs: a finding is refused and the damage said once (ALM009, which
// names the file and says the declarations are still saved); nothing is written into that file, and the
// declaration is saved.
TEST_F(AlmacenAveriado, UnaTablaDeHallazgosDanadaEnUsoNoSeEscribe) {
  CGuionMensajes guion({}, kBotonAceptar);
  {
    CValidador validador(NombreDe(1));
    for (int i = 0; i < 200; ++i) ASSERT_EQ(validador.AnadirHallazgo("C" + std::to_string(i), 1, i, 0), 1);
  }
  const std::string danado = DanarPagina(Corregix(), 7);
  CValidador validador(NombreDe(1));
  EXPECT_EQ(validador.AnadirHallazgo("WIN001", 1, 2, 1), 0);
  EXPECT_EQ(validador.AnadirHallazgo("WIN002", 1, 3, 1), 0);
  EXPECT_EQ(guion.Codigos(), (std::vector<std::string>{"ALM009"}));
  EXPECT_TRUE(Contenido(Corregix()) == danado) << "the damaged findings were written";
  GuardarCambiada(1, 'V');
  EXPECT_EQ(guion.Codigos().size(), 1u);
}

// A findings' table of 0 bytes found at start: what is said agrees with what is done. The declarations stay
// writable (a new one is added, a changed one saved) and the message says so, and that only the findings are not
// kept (so printing and filing wait for the recovery); it never promises that nothing will be saved.
TEST_F(AlmacenAveriado, UnaTablaDeHallazgosVaciaDejaGuardarYLoDice) {
  fs::resize_file(Corregix(), 0);
  CGuionMensajes guion({}, kBotonAceptar);
  EXPECT_EQ(ComprobarAlmacen(DameBaseDatosRed()), 0);
  ASSERT_EQ(guion.Codigos(), (std::vector<std::string>{"ALM009"}));
  const SMensaje& aviso = guion.Mensajes()[0];
  EXPECT_EQ(aviso.extra, Corregix().string());
  EXPECT_NE(aviso.texto.find(plataforma::Utf8ACp1252("Las declaraciones sí se guardan")), std::string::npos)
      << aviso.texto;
  EXPECT_EQ(aviso.texto.find(plataforma::Utf8ACp1252("no se guardará nada")), std::string::npos) << aviso.texto;
  EXPECT_TRUE(AlmacenEscribible(DameBaseDatosRed()));
  GuardarCambiada(5, 'U');
  CValidador validador(NombreDe(5));
  EXPECT_EQ(validador.AnadirHallazgo("WIN001", 1, 2, 1), 0);
  EXPECT_EQ(ComprobarAlmacen(DameBaseDatosRed()), 0);
  EXPECT_EQ(guion.Codigos().size(), 1u) << "said once";
  EXPECT_EQ(fs::file_size(Corregix()), 0u);
}

// A store in a folder this process may not write (another user's, a read-only disk). It takes no lock either, so
// opening a declaration must not ask for one. Said once at start (ALM010); every declaration opens with its data;
// one left unchanged has nothing to save; a changed one is refused with ALM011 (not the lock's message) and stays
// changed; the checks of this run keep their findings for the run (the stored ones until the first check), so the
// findings list, printing and filing read what the last check found. The files are never written. The user is a
// child process, the folder and its files made read-only; run as root, the child first gives up root's way past
// permissions.
TEST_F(AlmacenAveriado, UnAlmacenQueNoSePuedeEscribirAbreLasDeclaracionesYNoEscribeNada) {
  {
    CValidador validador(NombreDe(0));
    ASSERT_EQ(validador.AnadirHallazgo("WIN009", 1, 4, 1), 1);
  }
  const std::string datosAntes = Contenido(DatosDec());
  const std::string hallazgosAntes = Contenido(Corregix());
  CerrarBasesDatos();
  const fs::path carpeta = m_dir / "red";
  ::pruebas::CarpetaSoloLectura(carpeta, true);
  const std::string fallos = ::pruebas::FallosEnUnHijoSinPrivilegios([&](const ::pruebas::FComprobar& comprobar) {
    if (AbrirBasesDatos(carpeta.string(), (m_dir / "local").string()) != 1) {
      comprobar(false, "the databases did not open");
      return;
    }
    CGuionMensajes guion({}, kBotonAceptar);
    comprobar(ComprobarAlmacen(DameBaseDatosRed()) == 0, "the start's check found nothing");
    comprobar(guion.Codigos() == std::vector<std::string>{"ALM010"}, "not said once with ALM010 at start");
    for (int i = 0; i < kDeclaraciones; ++i) {
      CDocDatos doc;
      doc.PonerClave(NombreDe(i));
      if (doc.CargarDeclaracion() != 1) {
        comprobar(false, NombreDe(i) + " did not open");
        continue;
      }
      comprobar(doc.datos == DatosDe(i), NombreDe(i) + " opened without its data");
      comprobar(doc.GuardarDeclaracion() == 1, NombreDe(i) + ": nothing changed, yet the save failed");
    }
    CDocDatos doc;
    doc.PonerClave(NombreDe(2));
    comprobar(doc.CargarDeclaracion() == 1, "a declaration did not open again");
    doc.datos.assign(kLargoDatos, 'Z');
    doc.Modify(true);
    comprobar(doc.GuardarDeclaracion() == 0, "a changed declaration was taken as saved");
    comprobar(doc.IsModified(), "the refused declaration is no longer changed");
    std::string dichos;
    for (const auto& c : guion.Codigos()) dichos += " " + c;
    comprobar(guion.Codigos() == std::vector<std::string>{"ALM010", "ALM011"},
              "the refused save did not say ALM011 alone: said" + dichos);

    const auto codigos = [](const std::vector<SHallazgo>& hallazgos) {
      std::string r;
      for (const SHallazgo& h : hallazgos) r += h.codigo + "/" + std::to_string(h.severidad) + " ";
      return r;
    };
    comprobar(codigos(LeerHallazgos(DameBaseDatosRed(), NombreDe(0))) == "WIN009/1 ",
              "the stored findings are not read before a check");
    CValidador validador(NombreDe(0));
    comprobar(validador.BorrarHallazgos() == 1, "the findings were not erased for the run");
    comprobar(validador.AnadirHallazgo("WIN002", 3, 7, 0) == 1 && validador.AnadirHallazgo("WIN001", 1, 2, 1) == 1,
              "a finding was refused");
    const std::string vistos = codigos(LeerHallazgos(DameBaseDatosRed(), NombreDe(0)));
    comprobar(vistos == "WIN001/1 WIN002/0 ", "the findings of the run read " + vistos);
    SHallazgo h;
    comprobar(BuscarHallazgo(DameBaseDatosRed(), NombreDe(0), "WIN002", h) == 1 && h.vista == 3 && h.numcontr == 7,
              "a finding of the run is not found by its code");
    comprobar(BuscarHallazgo(DameBaseDatosRed(), NombreDe(0), "WIN009", h) == 0, "an erased finding is found");
    comprobar(LeerHallazgos(DameBaseDatosRed(), NombreDe(1)).empty(), "another declaration got findings");
    comprobar(guion.Codigos().size() == 2, "the findings of the run were said as a failure");
    CerrarBasesDatos();
  });
  ::pruebas::CarpetaSoloLectura(carpeta, false);
  EXPECT_EQ(fallos, "");
  EXPECT_TRUE(Contenido(DatosDec()) == datosAntes) << "the read-only store was written";
  EXPECT_TRUE(Contenido(Corregix()) == hallazgosAntes) << "the read-only findings were written";
  ASSERT_EQ(AbrirBasesDatos(carpeta.string(), (m_dir / "local").string()), 1);
}

// What keeps the store from being written is said as it is, with what the person can do: its folder (ALM010, naming
// the folder), its files while the folder may be written: the person's own without the permission to write (ALM013,
// naming the folder), another user's (ALM012, naming that user; only when the tests may give a file away, as root).
// Every save is then refused with ALM011, which says only what holds in each case: the store is only read. The
// child process meets permissions as any user does.
TEST_F(AlmacenAveriado, LoQueImpideEscribirElAlmacenSeDiceComoEsYQueHacer) {
  CerrarBasesDatos();
  const fs::path carpeta = m_dir / "red";
  const std::vector<fs::path> ficheros = {carpeta / "DatosDec.DBF", carpeta / "Corregix.DBF",
                                          carpeta / "DatosDec.DBF.lck", carpeta / "Corregix.DBF.lck"};
  struct passwd* otro = ::getpwnam("nobody");
  enum class EComo { Carpeta, FicherosPropios, FicherosAjenos };
  for (const EComo como : {EComo::Carpeta, EComo::FicherosPropios, EComo::FicherosAjenos}) {
    std::string codigo;
    std::string extra;
    switch (como) {
      case EComo::Carpeta:
        ::pruebas::CarpetaSoloLectura(carpeta, true);
        codigo = "ALM010";
        extra = carpeta.string() + "/";
        break;
      case EComo::FicherosPropios:
        for (const fs::path& f : ficheros) {
          if (fs::exists(f)) fs::permissions(f, fs::perms::owner_read);
        }
        codigo = "ALM013";
        extra = carpeta.string() + "/";
        break;
      case EComo::FicherosAjenos: {
        bool dados = otro != nullptr && ::geteuid() == 0;
        // Another user's files that every user may read, as a store copied from another account is.
        for (const fs::path& f : ficheros) {
          if (!dados || !fs::exists(f)) continue;
          dados = ::chown(f.c_str(), otro->pw_uid, otro->pw_gid) == 0;
          fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::others_read);
        }
        if (!dados) {
          std::cout << "[ SKIPPED  ] files of another user: this process cannot give a file away\n";
          continue;
        }
        codigo = "ALM012";
        extra = otro->pw_name;
        break;
      }
    }
    const std::string datosAntes = Contenido(DatosDec());
    const std::string fallos = ::pruebas::FallosEnUnHijoSinPrivilegios([&](const ::pruebas::FComprobar& comprobar) {
      if (AbrirBasesDatos(carpeta.string(), (m_dir / "local").string()) != 1) {
        comprobar(false, "the databases did not open");
        return;
      }
      CGuionMensajes guion({}, kBotonAceptar);
      comprobar(ComprobarAlmacen(DameBaseDatosRed()) == 0, "the start's check found nothing");
      comprobar(guion.Codigos() == std::vector<std::string>{codigo}, "not said once with " + codigo + " at start");
      comprobar(!guion.Mensajes().empty() && guion.Mensajes()[0].extra == extra,
                "the message does not name " + extra);
      CDocDatos doc;
      doc.PonerClave(NombreDe(2));
      comprobar(doc.CargarDeclaracion() == 1, "a declaration did not open");
      doc.datos.assign(kLargoDatos, 'Z');
      doc.Modify(true);
      comprobar(doc.GuardarDeclaracion() == 0, "a changed declaration was taken as saved");
      comprobar(guion.Codigos() == std::vector<std::string>{codigo, "ALM011"}, "the refused save did not say ALM011");
      // The refusal claims nothing of the folder, which may be written in two of the three cases.
      comprobar(guion.Mensajes().size() == 2 &&
                    guion.Mensajes()[1].texto.find(plataforma::Utf8ACp1252("carpeta")) == std::string::npos,
                "the refused save speaks of the folder");
      CerrarBasesDatos();
    });
    ::pruebas::CarpetaSoloLectura(carpeta, false);
    for (const fs::path& f : ficheros) {
      if (!fs::exists(f)) continue;
      if (::geteuid() == 0) {
        EXPECT_EQ(::chown(f.c_str(), ::geteuid(), ::getegid()), 0) << f;
      }
      fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(fallos, "") << codigo;
    EXPECT_TRUE(Contenido(DatosDec()) == datosAntes) << codigo << ": the store was written";
  }
  ASSERT_EQ(AbrirBasesDatos(carpeta.string(), (m_dir / "local").string()), 1);
}

}  // namespace
}  // namespace marco::prueba_almacen_averiado
