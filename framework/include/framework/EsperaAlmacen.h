// While the store is awaited: another user's write keeps it busy, and a read or a write of it waits for that user
// (each try as long as CBaseDatos::kEsperaOcupadoMs, three tries for the store). A wait that lasts brings a notice
// in front of the program's windows that says the store is awaited, with which the person may stop waiting; the
// windows go on drawing themselves meanwhile. Stopped, the wait gives up at once, as when its time runs out: what
// follows is what follows a busy store (ALM001, which offers to try again). Nothing else takes a key or a click
// during the wait (the program's other windows are disabled until it is over), so a key pressed then acts on
// nothing, and the coded messages take no key pressed before they were shown (framework/DlgMensajeVentana.h).
//
// The waits of ordinary work (another user's save takes a few milliseconds) show nothing and see to no window.
#pragma once

#include <chrono>

namespace marco {

// The rules of a wait, without a window.
class CEsperaAlmacen {
 public:
  using Reloj = std::chrono::steady_clock;

  // How long a wait lasts before its notice is shown.
  static constexpr std::chrono::milliseconds kRetrasoAviso{300};
  // How often the windows are seen to once the notice is up: about every frame of the screen.
  static constexpr std::chrono::milliseconds kPasoAtencion{15};

  struct SPaso {
    bool seguir = true;         // the wait goes on
    bool mostrarAviso = false;  // the notice is to be shown now
    bool atender = false;       // the windows are to be seen to now
  };

  // One look during a wait that began at `inicio`, at the moment `ahora`.
  SPaso Mirar(Reloj::time_point inicio, Reloj::time_point ahora);
  // Between two tries of a series: the next wait goes on at once (no delay before the notice, when it is up).
  SPaso EntreIntentos(Reloj::time_point ahora);

  // The person stops waiting: every wait gives up at once until Terminar.
  void Detener() { m_bDetenida = true; }
  bool Detenida() const { return m_bDetenida; }
  bool AvisoMostrado() const { return m_bAviso; }
  // The wait is over (the operation is back in the program's loop, or a message comes in its place): the notice is
  // gone, and the next wait waits again.
  void Terminar();

 private:
  bool m_bDetenida = false;
  bool m_bAviso = false;
  Reloj::time_point m_ultimaAtencion{};
};

// The program's one: the waits of the store are the program's, whichever table waits.
CEsperaAlmacen& EsperaAlmacen();

// What every table of the program does while it waits for another process (the record engine's FuncionEspera,
// set by CBaseDatos::PonerOpcionesMotor): the rules above, the notice shown and the windows seen to. False when the
// person stopped waiting.
bool AtenderEsperaAlmacen(std::chrono::steady_clock::time_point inicio);
// Between two tries of a series of tries at the store (CTabla): the windows repaint, and while the notice is up
// they are seen to as during a wait.
void AtenderEntreIntentos();
// The notice taken away at once (a coded message comes in its place).
void TerminarEsperaAlmacen();

}  // namespace marco
