// The program korvelix: one application object that hands its start and end to the shell's CProg32App.
#include <csignal>
#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <glib-object.h>
#include <glib-unix.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "PartesPrograma.h"
#include "platform/Memoria.h"
#include "shell/MainFrm.h"
#include "shell/Plantillas.h"
#include "shell/Prog32App.h"

namespace {

// Set when this start handed over to the instance already running: the program then ends normally.
bool gEntregadaAOtraInstancia = false;
// Set when start-up refused an option of the command line: the program ends with kSalidaOpcionDesconocida.
bool gOpcionDesconocida = false;

// How often a request to end looks again whether a menu or a dialog is still in the way (ms).
constexpr guint kPausaCierre = 100;

// A function of a library the program already runs on (the toolkit, the picture and font libraries), looked up by
// name; null when the library has none of that name.
template <typename F>
F Funcion(const char* nombre) {
  return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, nombre));
}

// What the toolkit under wxWidgets offers that wxWidgets does not: the widget that holds the pointer grab (an open
// menu holds it) and the closing of a menu. Looked up in the toolkit the program already runs on.
struct SMenusToolkit {
  void* (*grabActual)() = nullptr;  // gtk_grab_get_current
  GType (*tipoMenu)() = nullptr;    // gtk_menu_shell_get_type
  void (*cancelar)(void*) = nullptr;  // gtk_menu_shell_cancel
};

const SMenusToolkit& MenusToolkit() {
  static const SMenusToolkit funciones = [] {
    SMenusToolkit f;
    f.grabActual = Funcion<void* (*)()>("gtk_grab_get_current");
    f.tipoMenu = Funcion<GType (*)()>("gtk_menu_shell_get_type");
    f.cancelar = Funcion<void (*)(void*)>("gtk_menu_shell_cancel");
    return f;
  }();
  return funciones;
}

// Closes a menu that is open; true when there was one.
bool CerrarMenuAbierto() {
  const SMenusToolkit& f = MenusToolkit();
  if (f.grabActual == nullptr || f.tipoMenu == nullptr || f.cancelar == nullptr) return false;
  void* grab = f.grabActual();
  if (grab == nullptr || g_type_check_instance_is_a(static_cast<GTypeInstance*>(grab), f.tipoMenu()) == FALSE) {
    return false;
  }
  f.cancelar(grab);
  return true;
}

// Ends the program as a request from outside ends it (CProg32App::TerminarAPeticion: without the save question), once
// only the program's own loop runs (a menu or a dialog holding a loop of its own would be left running over a window
// that is gone). Tried again until it can be done.
gboolean CerrarCuandoSePueda(gpointer /*datos*/) {
  if (wxTheApp == nullptr) return G_SOURCE_REMOVE;
  const bool habiaMenu = CerrarMenuAbierto();
  const bool habiaDialogo = shell::TerminarDialogosModales();
  wxEventLoopBase* activo = wxEventLoopBase::GetActive();
  // Nor while the program repaints its windows in the middle of an operation (waiting for a busy store).
  if (habiaMenu || habiaDialogo || (activo != nullptr && (activo != wxTheApp->GetMainLoop() || activo->IsYielding()))) {
    return G_SOURCE_CONTINUE;
  }
  if (shell::CProg32App* aplicacion = shell::AplicacionPrograma()) {
    aplicacion->TerminarAPeticion();
  } else {
    wxTheApp->ExitMainLoop();
  }
  return G_SOURCE_REMOVE;
}

// A request to end (SIGTERM): open menus and dialogs are left, then the program ends without asking.
gboolean AlPedirFin(gpointer /*datos*/) {
  g_timeout_add(kPausaCierre, CerrarCuandoSePueda, nullptr);
  return G_SOURCE_CONTINUE;
}

// The font and picture libraries made ready on a thread of their own while the toolkit starts on this one:
// fontconfig reads its configuration and its lists of fonts, and the picture library loads its PNG reader (with the
// guess of a picture's type it makes on every load) and its SVG reader (the theme draws check marks and radio
// buttons with it). Each of them may be started from any thread, and the windows' first texts and pictures then find
// them ready: the main thread does some 10 ms less before the index is shown. Looked up in the libraries the program
// already runs on; where one is missing, the windows start it themselves, as before. Ends before the program does.
class CPreparacionBibliotecas {
 public:
  CPreparacionBibliotecas() {
    PrepararClases();
    m_hilo = std::jthread(&CPreparacionBibliotecas::Preparar);
  }

 private:
  // The picture library's own classes, made here before the thread starts. A class made on the thread while this
  // one makes a toolkit class that names it (the toolkit's class of icons names the picture's) would leave each
  // thread waiting for the other: the type system makes one class at a time and a type once.
  static void PrepararClases() {
    for (const char* tipo : {"gdk_pixbuf_get_type", "gdk_pixbuf_animation_get_type", "gdk_pixbuf_non_anim_get_type",
                             "gdk_pixbuf_loader_get_type"}) {
      if (auto* dameTipo = Funcion<GType (*)()>(tipo)) g_type_class_unref(g_type_class_ref(dameTipo()));
    }
  }

  static void Preparar() {
    if (auto* iniciarFuentes = Funcion<int (*)()>("FcInit")) iniciarFuentes();
    using FNuevo = void* (*)();
    using FNuevoTipo = void* (*)(const char*, void*);
    using FEscribir = int (*)(void*, const unsigned char*, std::size_t, void*);
    using FCerrar = int (*)(void*, void*);
    using FSoltar = void (*)(void*);
    auto* nuevo = Funcion<FNuevo>("gdk_pixbuf_loader_new");
    auto* nuevoTipo = Funcion<FNuevoTipo>("gdk_pixbuf_loader_new_with_type");
    auto* escribir = Funcion<FEscribir>("gdk_pixbuf_loader_write");
    auto* cerrar = Funcion<FCerrar>("gdk_pixbuf_loader_close");
    auto* soltar = Funcion<FSoltar>("g_object_unref");
    if (nuevo == nullptr || nuevoTipo == nullptr || escribir == nullptr || cerrar == nullptr || soltar == nullptr) {
      return;
    }
    const auto leer = [&](void* lector, std::string_view bytes) {
      if (lector == nullptr) return;
      escribir(lector, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr);
      cerrar(lector, nullptr);
      soltar(lector);
    };
    // A transparent point, read as the theme's pictures are: by a reader chosen from the bytes.
    static constexpr unsigned char kPng[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
        0x00, 0x00, 0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00,
        0x01, 0x7A, 0x5E, 0xAB, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    leer(nuevo(), std::string_view(reinterpret_cast<const char*>(kPng), sizeof kPng));
    leer(nuevoTipo("svg", nullptr),
         "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'><rect width='1' height='1'/></svg>");
  }

  std::jthread m_hilo;
};

class CAplicacionKorvelix : public wxApp {
 public:
  bool OnInit() override {
    std::vector<std::string> argumentos;
    for (int i = 0; i < argc; ++i) argumentos.push_back(argv[i].utf8_string());
    m_pAplicacion = std::make_unique<shell::CProg32App>(shell::LeerOpciones(argumentos));
    shell::PonerAplicacionPrograma(m_pAplicacion.get());
    if (m_pAplicacion->InitInstance() != 0) {
      g_unix_signal_add(SIGTERM, AlPedirFin, nullptr);
      return true;
    }
    gEntregadaAOtraInstancia = m_pAplicacion->DameOtraInstanciaActivada();
    gOpcionDesconocida = m_pAplicacion->DameOpcionDesconocida();
    m_pAplicacion.reset();
    return false;
  }

  int OnExit() override {
    int resultado = 0;
    if (m_pAplicacion) resultado = m_pAplicacion->ExitInstance();
    m_pAplicacion.reset();
    shell::PonerAplicacionPrograma(nullptr);
    return resultado != 0 ? resultado : wxApp::OnExit();
  }

 private:
  std::unique_ptr<shell::CProg32App> m_pAplicacion;
};

}  // namespace

int main(int argc, char** argv) {
  // The windowing toolkit aborts the process when there is no display; say so plainly instead.
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) {
    std::fputs("korvelix: no graphical display is available (DISPLAY is not set).\n", stderr);
    return 1;
  }
  plataforma::ConservarMemoriaLiberada();
  const CPreparacionBibliotecas preparacion;
  shell::RegistrarDeclaracionesPrograma(shell::RegistroDeclaraciones());
  wxApp::SetInstance(new CAplicacionKorvelix());  // wxWidgets owns it and deletes it at the end
  const int resultado = wxEntry(argc, argv);
  if (gOpcionDesconocida) return shell::kSalidaOpcionDesconocida;
  return gEntregadaAOtraInstancia ? 0 : resultado;
}
