// The notice of a wait for the store, and the program's windows seen to while it lasts (framework/EsperaAlmacen.h).
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/thread.h>
#include <wx/utils.h>

#include <memory>

#include "framework/BotonDibujado.h"
#include "framework/DlgMensajeVentana.h"
#include "framework/EsperaAlmacen.h"
#include "framework/TextosVentana.h"

namespace marco {

namespace {

// The notice: what is awaited, and the button that stops waiting (a click, Escape, or Alt and its letter). It takes
// no other key: a key pressed while the program waits acts on nothing.
class CAvisoEspera : public wxDialog {
 public:
  explicit CAvisoEspera(wxWindow* padre)
      : wxDialog(padre, wxID_ANY, TextoFijoWx("Esperando al almac\xE9n"), wxDefaultPosition, wxDefaultSize,
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    auto* columna = new wxBoxSizer(wxVERTICAL);
    auto* texto = new wxStaticText(this, wxID_ANY, TextoFijoWx(
        "Otro usuario est\xE1 guardando datos en el almac\xE9n de declaraciones. Se espera a que termine."));
    texto->Wrap(FromDIP(360));
    columna->Add(texto, 0, wxALL, FromDIP(12));
    auto* dejar = new wxButton(this, wxID_CANCEL, TextoFijoWx("&Dejar de esperar"));
    columna->Add(dejar, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
    SetSizerAndFit(columna);
    if (padre != nullptr) {
      CentreOnParent();
    } else {
      Centre();
    }
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) { EsperaAlmacen().Detener(); });
    Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& evento) {
      EsperaAlmacen().Detener();
      evento.Veto();
    });
    // Escape, or Alt and the button's letter; any other key is taken and dropped (Return would press the button).
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& evento) {
      if (evento.GetKeyCode() == WXK_ESCAPE) {
        EsperaAlmacen().Detener();
      } else if (evento.AltDown()) {
        PulsarBotonDeMnemonico(this, evento.GetKeyCode());
      }
    });
  }
};

// The notice on the screen, and the program's other windows disabled while it is.
struct SAvisoEnPantalla {
  CAvisoEspera* ventana = nullptr;
  std::unique_ptr<wxWindowDisabler> desactivadas;
  bool retiradaPedida = false;
};

SAvisoEnPantalla& AvisoEnPantalla() {
  static SAvisoEnPantalla aviso;
  return aviso;
}

void QuitarAviso() {
  SAvisoEnPantalla& aviso = AvisoEnPantalla();
  aviso.desactivadas.reset();
  if (aviso.ventana != nullptr) {
    // Gone at once, not at the next idle time: a window left for later would still be there, hidden, when the
    // message that follows or the next window takes the keyboard.
    aviso.ventana->Hide();
    delete aviso.ventana;
    aviso.ventana = nullptr;
  }
  EsperaAlmacen().Terminar();
}

bool HayVentanas() { return wxTheApp != nullptr && wxThread::IsMain(); }

void MostrarAviso() {
  SAvisoEnPantalla& aviso = AvisoEnPantalla();
  if (aviso.ventana != nullptr) return;
  aviso.ventana = new CAvisoEspera(VentanaDelanteMensaje(nullptr));
  aviso.desactivadas = std::make_unique<wxWindowDisabler>(aviso.ventana);
  aviso.ventana->Show();
  // Gone once the program is back in a loop of its own: the operation that waited is over by then.
  if (!aviso.retiradaPedida) {
    aviso.retiradaPedida = true;
    wxTheApp->CallAfter([] {
      AvisoEnPantalla().retiradaPedida = false;
      QuitarAviso();
    });
  }
}

// The windows draw what is pending; with the notice up they also take the keys and clicks of the person (only
// the notice is enabled then). The events of other kinds (timers, calls left for later) wait until the operation is
// over. Before the program's loop runs (a wait at start-up: the store checked before the index) the same is done
// through a loop made for the moment, so that the notice stops the start's wait too.
void Atender(bool entrada) {
  const long categorias = entrada ? (wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT) : wxEVT_CATEGORY_UI;
  wxEventLoopBase* bucle = wxEventLoopBase::GetActive();
  if (bucle == nullptr) {
    wxGUIEventLoop propio;
    propio.YieldFor(categorias);
    return;
  }
  if (bucle->IsYielding()) return;
  bucle->YieldFor(categorias);
}

}  // namespace

bool AtenderEsperaAlmacen(std::chrono::steady_clock::time_point inicio) {
  const CEsperaAlmacen::SPaso paso = EsperaAlmacen().Mirar(inicio, CEsperaAlmacen::Reloj::now());
  if (!paso.seguir) return false;
  if (!HayVentanas()) return true;
  if (paso.mostrarAviso) MostrarAviso();
  if (paso.atender) Atender(AvisoEnPantalla().ventana != nullptr);
  return !EsperaAlmacen().Detenida();
}

void AtenderEntreIntentos() {
  const CEsperaAlmacen::SPaso paso = EsperaAlmacen().EntreIntentos(CEsperaAlmacen::Reloj::now());
  if (paso.atender && HayVentanas()) Atender(AvisoEnPantalla().ventana != nullptr);
}

void TerminarEsperaAlmacen() {
  if (AvisoEnPantalla().ventana != nullptr || EsperaAlmacen().AvisoMostrado() || EsperaAlmacen().Detenida()) {
    QuitarAviso();
  }
}

}  // namespace marco
