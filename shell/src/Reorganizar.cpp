#include "shell/Reorganizar.h"

#include <memory>
#include <vector>

#include "framework/BaseDatos.h"
#include "framework/Tabla.h"
#include "platform/Registros.h"
#include "platform/Texto.h"
#include "shell/AlmacenDeclaraciones.h"

namespace shell {

SReorganizacion CReorganizacion::Ejecutar(bool declaracionAbierta, const FProgreso& progreso) const {
  SReorganizacion r;
  auto fin = [&r](EResultadoReorganizar resultado, std::string_view tabla = {}) {
    r.resultado = resultado;
    r.tabla = std::string(tabla);
    return r;
  };
  // The open declaration holds its row: the store is not rebuilt under it.
  if (declaracionAbierta) return fin(EResultadoReorganizar::DeclaracionAbierta);
  if (m_pRed == nullptr) return fin(EResultadoReorganizar::NoAbre);
  // A damaged store is only read: nothing is written into it, an index neither.
  for (std::string_view tabla : marco::kTablasAlmacen) {
    if (m_pRed->TablaDanada(tabla)) return fin(EResultadoReorganizar::AlmacenDanado, tabla);
  }

  // Every table is opened and held whole before anything is rebuilt: while one is rebuilt, no other user can
  // open a declaration or write, and if any user holds any of them nothing is done at all.
  std::vector<std::unique_ptr<marco::CTabla>> tablas;
  for (std::string_view nombre : marco::kTablasAlmacen) {
    auto tabla = std::make_unique<marco::CTabla>(m_pRed);
    if (tabla->Abrir(0, {}, nombre) == 0 || tabla->Registros() == nullptr) {
      return fin(EResultadoReorganizar::NoAbre, nombre);
    }
    if (tabla->Registros()->SoloLectura()) return fin(EResultadoReorganizar::AlmacenDanado, nombre);
    if (tabla->BloquearFichero() == 0) {
      return fin(tabla->UltimoFallo() == plataforma::EFallo::NoBloqueable ? EResultadoReorganizar::SinBloqueos
                                                                          : EResultadoReorganizar::EnUso,
                 nombre);
    }
    tablas.push_back(std::move(tabla));
  }

  const int total = static_cast<int>(tablas.size());
  for (std::size_t i = 0; i < tablas.size(); ++i) {
    marco::CTabla& tabla = *tablas[i];
    if (progreso) progreso(static_cast<int>(i), total, tabla.DameNombre());
    plataforma::CTablaRegistros& registros = *tabla.Registros();
    if (registros.Reindexar()) {
      ++r.reconstruidas;
      continue;
    }
    switch (registros.UltimoFallo()) {
      case plataforma::EFallo::Ocupado:
      case plataforma::EFallo::Bloqueado: return fin(EResultadoReorganizar::EnUso, tabla.DameNombre());
      case plataforma::EFallo::Escritura: return fin(EResultadoReorganizar::SinEspacio, tabla.DameNombre());
      default: break;
    }
    // The table's rows could not all be read, or the file does not hold together: it was left as it was, and
    // from now on it is only read, as any damaged table of the store (REORG04 says how to recover it).
    tablas.clear();
    m_pRed->MarcarTablaDanada(marco::kTablasAlmacen[i]);
    return fin(EResultadoReorganizar::Danada, marco::kTablasAlmacen[i]);
  }
  tablas.clear();
  if (progreso) progreso(total, total, {});
  r.declaraciones = CAlmacenDeclaraciones(m_pRed).Contar();
  return r;
}

SMensajeReorganizacion CReorganizacion::Mensaje(const SReorganizacion& r) const {
  const std::string fichero = m_pRed != nullptr && !r.tabla.empty() ? plataforma::Utf8ACp1252(m_pRed->RutaTabla(r.tabla))
                                                                    : std::string();
  switch (r.resultado) {
    case EResultadoReorganizar::Hecho: return {"REORG03", std::to_string(r.declaraciones)};
    case EResultadoReorganizar::DeclaracionAbierta: return {"REORG01", {}};
    case EResultadoReorganizar::EnUso: return {"REORG02", {}};
    case EResultadoReorganizar::SinBloqueos: return {"ALM003", {}};
    // A store in a folder that may not be written is not damaged: it says so with its own message. A damaged
    // findings table has its own message (the declarations are still written); the declarations' one makes the
    // whole store only read.
    case EResultadoReorganizar::AlmacenDanado:
      if (m_pRed != nullptr && m_pRed->SoloLectura()) return {marco::CodigoAlmacenSoloLectura(m_pRed), {}};
      return r.tabla == marco::kTablasAlmacen[1] ? SMensajeReorganizacion{"ALM009", fichero}
                                                 : SMensajeReorganizacion{"ALM008", {}};
    case EResultadoReorganizar::NoAbre: return {{}, {}};
    case EResultadoReorganizar::Danada: return {"REORG04", fichero};
    case EResultadoReorganizar::SinEspacio: return {"ALM005", {}};
  }
  return {{}, {}};
}

}  // namespace shell
