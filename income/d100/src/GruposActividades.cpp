/*
 * Shared rules of the activity pages: a box array driven by an SPaginaActividades description (its
 * group, row actions, special fields, section calculation and instance) and a view that forwards
 * box events to it. A changed or committed box stores its row through NavegarGrupo, which comes
 * back to AccionFila. The section calculation then runs and the row is reloaded, so the shown
 * boxes pick up the calculated figures. Read-only states are worked out row by row, each row's
 * openness depending on the row above. The view adds the tab order between the code and holder
 * boxes and each row's information button.
 */
#include "d100/GruposActividades.h"

#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/Mensajes.h"

namespace ordinaria {

// ---- the box array ----

CControlesActividades::CControlesActividades(const SPaginaActividades& pagina)
    : CControlesGrupos(pagina.composicion), m_pagina(pagina) {}

void CControlesActividades::EnlazarFijas() {
  CControlesGrupos::EnlazarFijas();
  EnlazarNota(Pagina().casillaNota, Pagina().nota);
  if (Pagina().casillaNotaIndices != 0) EnlazarNota(Pagina().casillaNotaIndices, Pagina().notaIndices, 1);
}

// Runs the page's section calculation over the D1 to D5 areas and the taxable base with the page's
// instance; nothing happens without a data area.
void CControlesActividades::CalcularSeccion() {
  if (m_pDatos == nullptr) return;
  DatosRenta& d = *m_pDatos;
  (m_pFunciones->*Pagina().seccion)(&d.ApartadoD1, &d.ApartadoD2, &d.ApartadoD3, &d.BaseImponible, &d.ApartadoD4,
                                    &d.ApartadoD5, Pagina().instancia);
}

int CControlesActividades::ContarHojas() {
  const SPaginaActividades& p = Pagina();
  return ContarHojasFilas(p.grupo, p.filaRellena, p.despTitular);
}

// A nonzero answer from the store stops before the calculation, so the section is only worked out
// after a successful store; the reload then shows the calculated values.
void CControlesActividades::GuardarYCalcular(int fila) {
  const SPaginaActividades& p = Pagina();
  if (NavegarGrupo(p.grupo, fila, p.accionGuardar, 0) != 0) return;
  CalcularSeccion();
  NavegarGrupo(p.grupo, fila, p.accionRecargar, 0);
}

// Store and reload pass the row table's order on; with enlazarTrasGuardar the whole group is bound
// again, otherwise only its read-only states are set. A reload always answers 0.
int CControlesActividades::AccionFila(renta::CFilasApartadoF& filas, int grupo, int fila, int accion, int extra) {
  const SPaginaActividades& p = Pagina();
  if (accion == p.accionGuardar || accion == p.accionRecargar) {
    const bool guardar = accion == p.accionGuardar;
    const int respuesta = filas.OrdenFila(fila, accion, 0);
    if (!p.enlazarTrasGuardar) {
      SoloLecturaGrupo(grupo);
      return 0;
    }
    EnlazarGrupo(grupo);
    return guardar ? respuesta : 0;
  }
  // The group is bound again only when the table answers 1 to the delete, and that answer is
  // returned.
  if (accion == p.accionSuprimir) {
    const int suprimida = filas.OrdenFila(fila, accion, 1);
    if (suprimida == 1) EnlazarGrupo(grupo);
    return suprimida;
  }
  if (accion == p.accionTitular) {
    CambiarTitularFila(filas, grupo, fila, p.borrarTitular, p.accionGuardar, p.marcaGuardarTitular);
    return 0;
  }
  return AccionPropia(filas, fila, accion, extra);
}

void CControlesActividades::AlCambiarCasilla(const SCasillaGrupo& c) {
  const SPaginaActividades& p = Pagina();
  if (!c.editable) return;
  // For the code box the delete is tried after the store, so a row whose key was emptied goes.
  // Only a row that survived is reloaded after the calculation.
  if (c.campo == p.campoCodigo) {
    if (NavegarGrupo(p.grupo, c.fila, p.accionGuardar, 0) != 0) return;
    const bool suprimida = NavegarGrupo(p.grupo, c.fila, p.accionSuprimir, 0) != 0;
    CalcularSeccion();
    if (!suprimida) NavegarGrupo(p.grupo, c.fila, p.accionRecargar, 0);
    return;
  }
  // The holder box (the group's key field) runs the holder-change action before the store and
  // calculation.
  if (c.campo == Grupos().front().campoClave) {
    NavegarGrupo(p.grupo, c.fila, p.accionTitular, 0);
    GuardarYCalcular(c.fila);
    return;
  }
  if (p.campoCalcula(c.campo)) GuardarYCalcular(c.fila);
}

int CControlesActividades::CasillaBorrada(int numero) {
  const SCasillaGrupo c = Situar(numero);
  // Only the activity group's code box counts as cleared; answering 1 tells the view to
  // recalculate.
  if (c.grupo != Pagina().grupo || c.campo != Pagina().campoCodigo) return 0;
  AlCambiarCasilla(c);
  return 1;
}

int CControlesActividades::AlConfirmarCasilla(const SCasillaGrupo& c) {
  if (!c.editable || (c.campo != Pagina().campoCodigo && !Pagina().campoConfirma(c.campo))) return 0;
  GuardarYCalcular(c.fila);
  return 1;
}

int CControlesActividades::AlComprobarCasilla(const SCasillaGrupo& c) {
  const SPaginaActividades& p = Pagina();
  if (!c.editable) return 1;
  // The code and holder boxes are always accepted, after a store; typed amounts go to the page's
  // own check.
  if (c.campo == p.campoCodigo || c.campo == Grupos().front().campoClave) {
    NavegarGrupo(p.grupo, c.fila, p.accionGuardar, 0);
    return 1;
  }
  return p.campoTecleado(c.campo) ? ComprobarTecleado(c) : 1;
}

int CControlesActividades::AvisarMinoracion(std::string_view codigo) {
  return marco::CDlgMensaje().MostrarMensaje(codigo, marco::IconoAsterisco) == marco::kBotonCorregir ? 0 : 1;
}

void CControlesActividades::SoloLecturaGrupo(int grupo) {
  const SPaginaActividades& p = Pagina();
  if (grupo != p.grupo) return;
  const SGrupoPagina& g = Grupos().front();
  const bool editable = GrupoEditable(grupo);
  // The first row has nothing above it, so it starts as opening. Each later row takes whether the
  // previous one was filled and had a key.
  bool anteriorAbre = true;
  for (std::size_t j = 0; j < g.primeras.size(); ++j) {
    SFilaActividad fila;
    fila.fila = static_cast<int>(j);
    fila.datos = FilaMostrada(grupo, fila.fila);
    fila.rellena = p.filaRellena(fila.datos);
    fila.abierta = fila.rellena && ClaveFila(grupo, fila.fila) != 0;
    fila.anteriorAbre = anteriorAbre;
    for (const SCasillaFila& c : g.casillas) {
      const int numero = NumeroCasillaFila(g, j, c);
      Bloquear(numero, !editable || !CasillaLibre(fila, c.campo, numero));
    }
    anteriorAbre = fila.abierta;
  }
}

std::optional<int> CControlesActividades::AbrirInfoFila(int fila, wxWindow* padre, std::vector<unsigned char>& copia) {
  const SPaginaActividades& p = Pagina();
  const unsigned char* w = FilaMostrada(p.grupo, fila);
  // Nothing opens for an absent or unfilled row or one whose holder byte is 0. The dialog works on
  // a copy of largoInfo bytes from inicioInfo.
  if (w == nullptr || !p.filaRellena(w) || w[p.despTitular] == 0) return std::nullopt;
  copia.assign(w + p.inicioInfo, w + p.inicioInfo + p.largoInfo);
  return AbrirDialogoFila(p.ventanaInfo, copia, p.parametroInfo(w), padre, SujetoMostrado());
}

// ---- the view ----

CControlesActividades* CVistaActividades::Actividades() const {
  return static_cast<CControlesActividades*>(Grupos());
}

int CVistaActividades::CampoBorrado(int numero) {
  if (Actividades()->CasillaBorrada(numero) == 0) return 0;
  HabilitarBotonesGrupos();
  CalcularTodo();
  return 1;
}

int CVistaActividades::CampoTrasTabulador(int desde, int direccion) {
  const SPaginaActividades& p = Actividades()->Pagina();
  const SGrupoPagina& g = Actividades()->Grupos().front();
  const auto casilla = [&](int campo) -> const SCasillaFila* {
    for (const SCasillaFila& c : g.casillas) {
      if (c.campo == campo) return &c;
    }
    return nullptr;
  };
  const SCasillaFila* codigo = casilla(p.campoCodigo);
  const SCasillaFila* titular = casilla(g.campoClave);
  const auto abierta = [this](int indice) {
    const marco::CCampo* campo = DameCampo(indice);
    return campo != nullptr && campo->SoloLectur == 0;
  };
  if (codigo != nullptr && titular != nullptr) {
    for (std::size_t j = 0; j < g.primeras.size(); ++j) {
      // Box numbers are 1-based and campo indices 0-based, hence the minus one.
      const int c = NumeroCasillaFila(g, j, *codigo) - 1;
      const int t = NumeroCasillaFila(g, j, *titular) - 1;
      // Only where the numbers run against the drawn order: the holder numbered before the code.
      if (t >= c) break;
      if (direccion == 1 && desde == t) return SiguienteCampoEditable(c, 1);
      if (direccion == 1 && desde == c && abierta(t)) return t;
      if (direccion != 1 && desde == c) return SiguienteCampoEditable(t, 0);
      if (direccion != 1 && desde == t && abierta(c)) return c;
    }
  }
  return CVistaGrupos::CampoTrasTabulador(desde, direccion);
}

std::span<const int> CVistaActividades::CasillasBotones() const {
  return {&Actividades()->Pagina().casillaBotonesGrupo, 1};
}

CVistaGrupos::SBotonesFila CVistaActividades::BotonesFila() const {
  return {2, kComandoInfoActividad, "i", "Informaci\xF3n Adicional", 2, Actividades()->Pagina().botonInfoIzquierda};
}

int CVistaActividades::CasillaBotonFila(int fila) const {
  return Actividades()->Pagina().casillasBotonInfo[fila == 0 ? 0 : 1];
}

void CVistaActividades::PulsarBotonFila(int fila) {
  AvisarInfoPersona();
  // Only an accepted dialog marks the declaration modified; TrasInfoFila runs either way.
  if (Actividades()->AbrirInfo(fila, DameVentana()) == marco::kDialogoAceptado) {
    MarcarDocumentoModificado();
    TrasInfoAceptada(fila);
  }
  TrasInfoFila(Actividades()->Pagina().casillasTrasInfo[fila == 0 ? 0 : 1]);
}

}  // namespace ordinaria
