#include "PruebasWx.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/init.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <vector>

namespace pruebas {
namespace {
bool gPantalla = false;

class CAppPruebas : public wxApp {
 public:
  bool OnInit() override { return true; }
  // A toolkit assertion fails the test that ran into it; its own dialog would wait for nobody, for ever.
  void OnAssertFailure(const wxChar* fichero, int linea, const wxChar* funcion, const wxChar* condicion,
                       const wxChar* mensaje) override {
    ADD_FAILURE() << "toolkit assertion in " << wxString(funcion).utf8_string() << " ("
                  << wxString(fichero).utf8_string() << ":" << linea << "): " << wxString(condicion).utf8_string()
                  << " " << wxString(mensaje).utf8_string();
  }
};
}  // namespace

bool HayPantalla() { return gPantalla; }

void Esperar(int vueltas) {
  for (int i = 0; i < vueltas; ++i) {
    if (wxTheApp != nullptr) wxTheApp->Yield(true);
    wxMilliSleep(10);
  }
}

namespace {
// The sizes of `ventana` and of its children shown, in the order the toolkit lists them.
void Tamanos(wxWindow* ventana, std::vector<wxSize>& tamanos) {
  tamanos.push_back(ventana->GetSize());
  for (wxWindow* hija : ventana->GetChildren()) {
    if (hija->IsShown() && !hija->IsTopLevel()) Tamanos(hija, tamanos);
  }
}
}  // namespace

bool EsperarEnPantalla(wxWindow* ventana) {
  // Reached through the toolkit's own library, already loaded.
  using FMapeada = int (*)(void*);
  static const auto mapeada = reinterpret_cast<FMapeada>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::vector<wxSize> antes;
  int iguales = 0;
  while (std::chrono::steady_clock::now() < limite) {
    Esperar(1);
    const bool visible =
        ventana->IsShownOnScreen() && (mapeada == nullptr || mapeada(static_cast<void*>(ventana->GetHandle())) != 0);
    std::vector<wxSize> tamanos;
    Tamanos(ventana, tamanos);
    const bool conTamano =
        std::all_of(tamanos.begin(), tamanos.end(), [](const wxSize& t) { return t.x > 1 && t.y > 1; });
    iguales = visible && conTamano && tamanos == antes ? iguales + 1 : 0;
    if (iguales >= 3) return true;
    antes = std::move(tamanos);
  }
  return false;
}

void CerrarModalAlVolver(bool& visto, std::string* titulo) {
  wxTheApp->CallAfter([&visto, titulo] {
    for (wxWindow* w : wxTopLevelWindows) {
      auto* dlg = dynamic_cast<wxDialog*>(w);
      if (dlg == nullptr || !dlg->IsModal()) continue;
      visto = true;
      if (titulo != nullptr) *titulo = dlg->GetTitle().ToStdString();
      dlg->Close();
    }
  });
}

namespace {
void Enviar(wxWindow* ventana, int codigo, wxEventType tipo) {
  wxKeyEvent tecla(tipo);
  tecla.m_keyCode = codigo;
  tecla.SetEventObject(ventana);
  ventana->GetEventHandler()->ProcessEvent(tecla);
}
}  // namespace

void EnviarTecla(wxWindow* ventana, int codigo) { Enviar(ventana, codigo, wxEVT_KEY_DOWN); }

void EnviarTeclaDialogo(wxWindow* ventana, int codigo) { Enviar(ventana, codigo, wxEVT_CHAR_HOOK); }

bool PulsarTeclaX(unsigned long keysym) { return PulsarTeclaX(keysym, 0); }

bool PulsarTeclaX(unsigned long keysym, unsigned long modificador) {
  // Reached through the toolkit's own libraries, already loaded: the test binaries link no X library themselves.
  using FPantalla = void* (*)();
  using FCodigo = unsigned char (*)(void*, unsigned long);
  using FTecla = int (*)(void*, unsigned, int, unsigned long);
  using FSync = int (*)(void*, int);
  static const auto pantalla = reinterpret_cast<FPantalla>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay"));
  static const auto codigo = reinterpret_cast<FCodigo>(dlsym(RTLD_DEFAULT, "XKeysymToKeycode"));
  static const auto tecla = reinterpret_cast<FTecla>(dlsym(RTLD_DEFAULT, "XTestFakeKeyEvent"));
  static const auto sync = reinterpret_cast<FSync>(dlsym(RTLD_DEFAULT, "XSync"));
  if (!gPantalla || wxGetDisplayInfo().type != wxDisplayX11 || pantalla == nullptr || codigo == nullptr ||
      tecla == nullptr || sync == nullptr) {
    return false;
  }
  void* x = pantalla();
  const unsigned letra = x != nullptr ? codigo(x, keysym) : 0;
  const unsigned mantenida = x != nullptr && modificador != 0 ? codigo(x, modificador) : 0;
  if (letra == 0 || (modificador != 0 && mantenida == 0)) return false;
  if (mantenida != 0) tecla(x, mantenida, 1, 0);
  tecla(x, letra, 1, 0);
  tecla(x, letra, 0, 0);
  if (mantenida != 0) tecla(x, mantenida, 0, 0);
  sync(x, 0);
  return true;
}

bool ExigirPantalla() {
  if (gPantalla) return true;
  // In CI a missing display is a failure, not a reason to skip.
  if (std::getenv("CI") != nullptr) ADD_FAILURE() << "no display: run the tests under xvfb-run";
  return false;
}

namespace {
// Every test starts with the pointer where a new display puts it, the middle of the screen, whatever the tests before
// it did with the mouse: where the pointer rests decides, on a display without a window manager, which window takes
// the keyboard when one comes up under it (a test that types into a dialog it opens failed after one that had left
// the pointer over that place). The same display also serves the tests run one by one after each other.
class CPunteroAlCentro : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& /*prueba*/) override {
    if (!gPantalla) return;
    const wxSize pantalla = wxGetDisplaySize();
    wxUIActionSimulator().MouseMove(pantalla.x / 2, pantalla.y / 2);
    wxTheApp->Yield(true);
  }
};
}  // namespace

}  // namespace pruebas

// The application object exists for the whole run; without a display, window tests skip themselves.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  int wxArgc = 1;
  char* wxArgv[] = {argv[0], nullptr};
  const bool hayDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (hayDisplay) {
    // wxWidgets owns the application object from here on and deletes it in wxEntryCleanup.
    wxApp::SetInstance(new pruebas::CAppPruebas());
    if (wxEntryStart(wxArgc, wxArgv)) pruebas::gPantalla = wxTheApp->CallOnInit();
  }
  if (pruebas::gPantalla) ::testing::UnitTest::GetInstance()->listeners().Append(new pruebas::CPunteroAlCentro);
  // wxWidgets sets the locale from the environment; numbers must never depend on it, so tests keep "C".
  std::setlocale(LC_NUMERIC, "C");
  const int resultado = RUN_ALL_TESTS();
  if (wxTheApp != nullptr) {
    if (pruebas::gPantalla) wxTheApp->OnExit();
    wxEntryCleanup();
  }
  return resultado;
}
