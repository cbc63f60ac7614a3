#include "PruebasWx.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <dlfcn.h>

#include <clocale>
#include <cstdlib>

namespace pruebas {
namespace {
bool gPantalla = false;

class CAppPruebas : public wxApp {
 public:
  bool OnInit() override { return true; }
};
}  // namespace

bool HayPantalla() { return gPantalla; }

void Esperar(int vueltas) {
  for (int i = 0; i < vueltas; ++i) {
    if (wxTheApp != nullptr) wxTheApp->Yield(true);
    wxMilliSleep(10);
  }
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
  // wxWidgets sets the locale from the environment; numbers must never depend on it, so tests keep "C".
  std::setlocale(LC_NUMERIC, "C");
  const int resultado = RUN_ALL_TESTS();
  if (wxTheApp != nullptr) {
    if (pruebas::gPantalla) wxTheApp->OnExit();
    wxEntryCleanup();
  }
  return resultado;
}
