// What the detail-dialog tests share: a dialog on simulated controls made from its own template and told the
// environment it opens in, the moves a person makes on it (open, type into a field, OK), and an entry of a holder
// grid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "dialogs/DlgImportesTitulares.h"
#include "framework/DialogoSimulado.h"
#include "framework/Mensajes.h"

namespace dialogos::pruebas {

// With no current person (sujetoActual 0, the environment by default) the dialog keeps the person code it was made
// with.
template <typename TDialogo>
struct SDialogoSimulado {
  explicit SDialogoSimulado(marco::SEntornoDialogo entorno = {0, false, false, false})
      : dlg(nullptr), v(dlg.Plantilla()) {
    dlg.FijarEntorno(entorno);
    if (entorno.sujetoActual != 0) dlg.PonerCodigoSujeto(entorno.sujetoActual);
  }
  void Abrir() { v.Abrir(dlg); }
  int Aceptar() {
    v.Pulsar(marco::kIdAceptar);
    return v.ResultadoVentana();
  }
  void Teclear(int id, std::string_view texto) {
    v.Enfocar(id);
    v.Escribir(id, texto);
  }
  // Types into a box and leaves it for `siguiente`.
  void Teclear(int id, std::string_view texto, int siguiente) {
    Teclear(id, texto);
    v.Enfocar(siguiente);
  }
  TDialogo dlg;
  marco::CControlesSimulados v;
};

// The family unit shown, with spouse and children, person `sujeto` the current one: where the holders' detail dialogs
// open.
inline marco::SEntornoDialogo Familia(int sujeto = 1) { return {sujeto, true, true, true}; }

// A holders' detail dialog (a column a person): the spouse's column is there when the family has a spouse or a child.
template <typename TDialogo>
struct SDialogoTitulares : SDialogoSimulado<TDialogo> {
  explicit SDialogoTitulares(marco::SEntornoDialogo entorno = Familia()) : SDialogoSimulado<TDialogo>(entorno) {
    this->dlg.PonerColumnaConyuge(entorno.HayConyugeOHijo() ? 1 : 0);
  }
};

// An amount of a block, as the block keeps it (a double at `p`).
inline void PonerDoble(unsigned char* p, double v) { std::memcpy(p, &v, sizeof v); }
inline double LeerDoble(const unsigned char* p) {
  double v = 0;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// An entry of a holder grid: its holder and its first amounts.
inline SEntradaTitular Entrada(std::uint8_t titular, std::initializer_list<double> importes) {
  SEntradaTitular e;
  e.titular = titular;
  std::size_t i = 0;
  for (double v : importes) e.importes[i++] = v;
  return e;
}

}  // namespace dialogos::pruebas
