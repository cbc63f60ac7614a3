// The keys and clicks a person sends ahead, handled in the order they were sent and where the keyboard is when each
// one's turn comes, as if each had been sent once the program was done with the one before.
//
// The toolkit hands the program every key and click already waiting before it runs what the program left for later
// (a call deferred until the queue is empty: a box activated once a focus change is over, a field left, a dialog's
// first field given the keyboard): a key typed ahead would reach the box the keyboard was leaving, and the deferred
// call would then take the keyboard back from where the next key had moved it. While anything is left for later, or
// input is already held, each key press and release and each button press and release is held here instead; the held
// input is handed back one at a time, the oldest first, once what was left for later has run, each key to the window
// that then holds the keyboard. Nothing is dropped: a held key whose window is gone goes to the window that has the
// keyboard. A dialog opened by a held key takes the keys held after it, as it would take them typed later.
//
// One object for the program's whole run (the application makes it; a test that types ahead makes its own): it
// watches every event while it lives.
#pragma once

#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>

namespace marco {

class CTeclasEnOrden : public wxEventFilter {
 public:
  CTeclasEnOrden();
  ~CTeclasEnOrden() override;
  CTeclasEnOrden(const CTeclasEnOrden&) = delete;
  CTeclasEnOrden& operator=(const CTeclasEnOrden&) = delete;

  int FilterEvent(wxEvent& evento) override;

  // How many key or button events are held now.
  std::size_t Retenidas() const { return m_cola.size(); }
  // How many were held since this object was made (a test's measure of what it sent ahead).
  std::uint64_t RetenidasEnTotal() const { return m_nRetenidasEnTotal; }

 private:
  struct SSoltarEvento {
    void operator()(void* evento) const;
  };
  using PEventoNativo = std::unique_ptr<void, SSoltarEvento>;
  // What tells one event of the display from another: two presses of one key are told apart by their time, and a
  // press from its release by its type.
  struct SFirma {
    int tipo = -1;
    std::uint32_t tiempo = 0;
    unsigned tecla = 0;
    unsigned codigo = 0;
    unsigned boton = 0;
    unsigned estado = 0;
    double x = 0;
    double y = 0;
    bool operator==(const SFirma&) const = default;
  };
  static SFirma FirmaDe(const void* evento);

  // The next turn of the held input: when the program is next idle, or after `milisegundos`.
  void PedirEntrega(int milisegundos = 0);
  // True while the frame or dialog that is to hold the keyboard has not been given it by the display yet, for at
  // most kEsperaVentanaActiva a window.
  bool EsperarVentanaActiva();
  static int Entregar(void* yo);
  void EntregarSiguiente();
  void Reenviar(PEventoNativo evento);

  static constexpr std::chrono::milliseconds kEsperaVentanaActiva{400};
  static constexpr int kPasoEsperaVentana = 5;

  std::deque<PEventoNativo> m_cola;
  wxWeakRef<wxTopLevelWindow> m_esperada;
  std::chrono::steady_clock::time_point m_esperaDesde;
  wxWeakRef<wxTopLevelWindow> m_sinTeclado;
  // The last event of the display the filter judged (the first of the toolkit's events it makes is judged; the
  // others it makes of it, and those the program makes while handling it, pass).
  SFirma m_ultima;
  unsigned m_nFuente = 0;
  std::uint64_t m_nRetenidasEnTotal = 0;
};

}  // namespace marco
