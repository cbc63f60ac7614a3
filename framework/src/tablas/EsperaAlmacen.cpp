/*
 * During a wait for the store, it decides on each call whether to go on, show the notice or see to
 * the windows. One shared instance keeps this state until Terminar clears it.
 */
#include "framework/EsperaAlmacen.h"

namespace marco {

CEsperaAlmacen::SPaso CEsperaAlmacen::Mirar(Reloj::time_point inicio, Reloj::time_point ahora) {
  SPaso paso;
  if (m_bDetenida) {
    paso.seguir = false;
    return paso;
  }
  // The notice comes only once kRetrasoAviso has passed since inicio; after that, windows are seen
  // to at most once per kPasoAtencion.
  if (!m_bAviso) {
    if (ahora - inicio < kRetrasoAviso) return paso;
    m_bAviso = true;
    paso.mostrarAviso = true;
  } else if (ahora - m_ultimaAtencion < kPasoAtencion) {
    return paso;
  }
  paso.atender = true;
  m_ultimaAtencion = ahora;
  return paso;
}

CEsperaAlmacen::SPaso CEsperaAlmacen::EntreIntentos(Reloj::time_point ahora) {
  SPaso paso;
  paso.seguir = !m_bDetenida;
  paso.atender = true;
  m_ultimaAtencion = ahora;
  return paso;
}

void CEsperaAlmacen::Terminar() {
  m_bDetenida = false;
  m_bAviso = false;
}

CEsperaAlmacen& EsperaAlmacen() {
  static CEsperaAlmacen espera;
  return espera;
}

}  // namespace marco
