// The income-tax document's side of the family-data wizard: showing it on a copy of RegDatosFamilia, taking the
// copy back when it finished (and offering the children it gave to page 1's list of descendants), and deleting the
// stored row of a new declaration whose family data were cancelled.
#include <wx/app.h>
#include <wx/window.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/BaseDatos.h"
#include "framework/DlgMensaje.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/EditSeleccion.h"
#include "framework/Mensajes.h"
#include "framework/Pista.h"
#include "framework/Prog32DocReglas.h"
#include "framework/ReferenciaReglas.h"
#include "framework/Tabla.h"
#include "income/DatosFamilia.h"
#include "income/DatosFamiliaReglas.h"
#include "income/DatosMiembros.h"
#include "income/RentaDoc.h"
#include "income/RentaReglas.h"
#include "income/RentaValidacion.h"

namespace renta {

void CRentaDoc::EditarRegDatosFamilia() {
  wxWindow* padre = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
  CDatosFam asistente(kTituloDatosFamilia, padre);
  asistente.PonerDocumento(this);
  asistente.PonerNuevaDeclaracion(m_bEditandoNueva);
  asistente.Registro() = m_datos.DatosFamilia;
  asistente.AniosDeHijos() = LeerAniosHijos(m_datos.Identificacion);
  if (asistente.DoModal() != kAsistenteTerminado) return;
  // The entries of a member who left become the declarant's, as the user chose when the wizard asked.
  for (int sujeto : asistente.MiembrosQueSalen()) PasarEntradasAlDeclarante(m_datos, sujeto);
  TomarDatosFamilia(asistente.Registro(), asistente.AniosDeHijos());
  OfrecerHijosEnLista();
}

int CRentaDoc::OfrecerHijosEnLista() {
  const SHijosFueraDeLista fuera = HijosFueraDeLista(m_datos);
  if (fuera.anios.empty()) return 0;
  std::string anios;
  for (const std::string& anio : fuera.anios) anios += (anios.empty() ? "" : ", ") + anio;
  marco::CDlgMensaje().MostrarMensaje(kMensajeHijosALaLista, marco::IconoAsterisco, anios);
  // The list with a row for each such child, its year and whose child it is as the wizard's answers say (a common
  // child of a joint declaration stays common); the person completes and confirms it. Only "Aceptar" takes it: the
  // minimum for descendants comes from the list.
  TablaDescendientes filas{};
  unsigned char* lista = m_datos.Identificacion.octetos + kDespDescendientes;
  std::memcpy(filas.data(), lista, filas.size());
  // A row is free when nothing was typed into it (its identification, name and year, its degree and kinship).
  const auto ocupada = [](const unsigned char* fila) {
    return std::any_of(fila, fila + kFilaFamiliarMarcas, [](unsigned char c) { return c != 0 && c != ' '; });
  };
  const std::vector<char> vinculos = VinculosHijosAsistente(m_datos.DatosFamilia, fuera.anios);
  std::size_t libre = 0;
  for (std::size_t h = 0; h < fuera.anios.size(); ++h) {
    while (libre < kFilasDescendientes && ocupada(filas.data() + libre * kAnchoDescendiente)) ++libre;
    if (libre == kFilasDescendientes) break;
    unsigned char* fila = filas.data() + libre * kAnchoDescendiente;
    const std::string& anio = fuera.anios[h];
    std::memcpy(fila + kFilaFamiliarAno, anio.data(), std::min<std::size_t>(anio.size(), 4));
    fila[kFilaFamiliarVinculo] = static_cast<unsigned char>(vinculos[h]);
  }
  const marco::FDialogoSeleccion* dialogo = marco::RegistroSelecciones().Buscar(kVentanaListaDescendientes);
  if (dialogo == nullptr) return 0;
  // The list is the family unit's while the family unit is shown (a member's page shows it read-only).
  const std::int32_t antes = m_nSujetoActual;
  if (m_aSujetosPresentes[marco::kSujetoUnidadFamiliar - 1] != 0) m_nSujetoActual = marco::kSujetoUnidadFamiliar;
  marco::SContextoSeleccion contexto;
  contexto.padre = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
  contexto.enlace = filas.data();
  contexto.nombre = std::string(kVentanaListaDescendientes);
  const int r = (*dialogo)(contexto);
  m_nSujetoActual = antes;
  if (r != marco::kDialogoAceptado) return 0;
  std::memcpy(lista, filas.data(), filas.size());
  marco::PonerRecomponerIdentificacion(true);
  Modify(true);
  if (!m_bEditandoNueva) {
    ActualizarVistas(marco::kPistaSujeto);
    Calcular(1);
  }
  return 1;
}

void CRentaDoc::TomarDatosFamilia(const RegDatosFamilia& familia, const AniosHijos& hijos) {
  m_datos.DatosFamilia = familia;
  marco::PonerRecomponerIdentificacion(true);
  ActualizarSujetos();
  CopiarDatosPersonales(m_datos.DatosFamilia, hijos, m_datos.Identificacion);
  Modify(true);
  // A new declaration goes on to its form, which shows it; an open one is shown again for its persons.
  if (m_bEditandoNueva) return;
  RefrescarPanelesEstado();
  ActualizarVistas(marco::kPistaSujeto);
  Calcular(1);
}

int CRentaDoc::BorrarDeclaracionGuardada() {
  // The document's own lock on the row goes first, as when a declaration never saved is closed.
  SoltarDeclaracion();
  int borrada = 0;
  {
    marco::CTabla tabla(marco::DameBaseDatosRed());
    if (tabla.Abrir(0, marco::kOrdenClave, marco::kTablaDatosDec) != 0) {
      borrada = tabla.BorrarClave(marco::ClaveBusquedaDeclaracion(DameClave(), tabla.LongitudCampo("clave")), false,
                                  marco::kOrdenClave);
    }
    tabla.Cerrar();
  }
  if (wxTheApp != nullptr && wxTheApp->GetTopWindow() != nullptr) wxTheApp->GetTopWindow()->Refresh();
  if (borrada == 0) {
    // The row stays: the document holds it again.
    CProg32Doc::CargarDeclaracion();
    return 0;
  }
  m_bDeclaracionBorrada = true;
  PonerNoGuardada(false);
  Modify(false);
  return 1;
}

}  // namespace renta
