/*
 * Keeps a process-wide registry of detail dialogs keyed by name, each entry holding a block size
 * and an opener callback. Registering an empty opener removes the name, and lookups give a pointer
 * into the map or null. PrepararDialogoDetalle copies a request's fields into a template dialog.
 */
#include "framework/EditDetalleDialogos.h"

#include <map>

#include "framework/TemplateDlg.h"

namespace marco {

namespace {

// A function-local static builds the map on first use; std::less<> lets string_view keys be found
// without building a string.
std::map<std::string, SDialogoDetalle, std::less<>>& Dialogos() {
  static std::map<std::string, SDialogoDetalle, std::less<>> dialogos;
  return dialogos;
}

}  // namespace

void RegistrarDialogoDetalle(std::string_view nombre, std::size_t tamanoBloque, FAbrirDialogoDetalle abrir) {
  if (!abrir) {
    QuitarDialogoDetalle(nombre);
    return;
  }
  // Registering a name that already exists replaces its entry.
  Dialogos()[std::string(nombre)] = SDialogoDetalle{tamanoBloque, std::move(abrir)};
}

void QuitarDialogoDetalle(std::string_view nombre) {
  auto& dialogos = Dialogos();
  const auto it = dialogos.find(nombre);
  if (it != dialogos.end()) dialogos.erase(it);
}

const SDialogoDetalle* BuscarDialogoDetalle(std::string_view nombre) {
  const auto& dialogos = Dialogos();
  const auto it = dialogos.find(nombre);
  // The pointer stays usable until that name is removed.
  return it != dialogos.end() ? &it->second : nullptr;
}

std::vector<std::string> NombresDialogosDetalle() {
  std::vector<std::string> nombres;
  // Names come out in the map's sorted key order.
  for (const auto& [nombre, dialogo] : Dialogos()) nombres.push_back(nombre);
  return nombres;
}

void PrepararDialogoDetalle(CTemplateDlg& dialogo, const SPeticionDetalle& peticion) {
  dialogo.PrepararDialogo(peticion.titulo, peticion.repeticion, peticion.sujeto, peticion.conyugeOPrimerHijo);
  dialogo.PonerParametro(peticion.primerParametro);
  dialogo.PonerCaracterInicial(peticion.caracter);
  dialogo.PonerCampoCasilla(peticion.campoCasilla);
  // Opened from a box of a page (its edit's window), it is the box's editor there.
  dialogo.PonerAceptarConClicFuera(peticion.padre != nullptr);
}

}  // namespace marco
