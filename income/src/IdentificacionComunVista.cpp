// The page view of both identification pages: the box events forwarded to the rules of IdentificacionComun.cpp.
#include <wx/window.h>

#include <algorithm>
#include <cstring>

#include "framework/Campo.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/Mensajes.h"
#include "framework/Pista.h"
#include "income/IdentificacionComun.h"
#include "income/RentaDoc.h"

namespace renta {

// Forwards the identification pages' box events to the identification rules and keeps the
// document's header texts in step with the committed values. Edits that go through Recalcular,
// AplicarDependencias and CampoBorrado reach TrasCambio, which marks the document modified,
// calculates, refreshes the boxes and notifies the other views. ComprobarCampo runs the page's
// checks through the document's validator, then may recompose the header and show a notice. The
// page kind in m_pagina, read from the controls when the view is built, picks which rules and
// checks apply.
wxIMPLEMENT_ABSTRACT_CLASS(CVistaIdentificacion, CRentaVista);

namespace {

// A text into a zero-terminated header member of `room` bytes: cut when longer, the rest of the member zeroed so
// that nothing of an earlier, longer text stays behind its end.
void PonerTexto(char* destino, std::size_t room, std::string_view texto) {
  std::memset(destino, 0, room);
  // `room` must be at least 1: with room 10 and a 12-character text, 9 bytes are copied and the
  // tenth stays zero as the terminator.
  std::memcpy(destino, texto.data(), std::min(texto.size(), room - 1));
}

}  // namespace

CVistaIdentificacion::CVistaIdentificacion(std::unique_ptr<CControlesIdentificacion> controles)
    : m_pagina(controles->DamePagina()) {
  PonerControles(std::move(controles));
}

bool CVistaIdentificacion::OnCreate(wxDocument* documento, long banderas) {
  // Controles() is null when the view holds no identification controls; the base creation runs
  // either way.
  if (CControlesIdentificacion* controles = Controles()) controles->PonerEnPantalla(true);
  return CRentaVista::OnCreate(documento, banderas);
}

CControlesIdentificacion* CVistaIdentificacion::Controles() const {
  // A dynamic cast, so callers get null rather than a wrong pointer and must check it.
  return dynamic_cast<CControlesIdentificacion*>(DameControles());
}

int CVistaIdentificacion::DameNumeroPagina() { return IdPaginaDeNombre(DameNombrePagina()); }

int CVistaIdentificacion::Sujeto() const {
  const CRentaDoc* doc = DameDocumentoRenta();
  // Without a document the subject is 0, which matches no real subject.
  return doc != nullptr ? doc->DameSujetoActual() : 0;
}

bool CVistaIdentificacion::HayConyugeOHijoDocumento() const {
  const CRentaDoc* doc = DameDocumentoRenta();
  if (doc == nullptr) return false;
  const auto presentes = doc->SujetosPresentes();
  // The presence array is indexed by subject minus one; a nonzero entry means that person is in
  // the declaration.
  return presentes[marco::kSujetoConyuge - 1] != 0 || presentes[marco::kSujetoHijo1 - 1] != 0;
}

// The order matters: the document is marked modified and calculated before this page rereads its
// boxes, and only then are the other views told that values changed.
void CVistaIdentificacion::TrasCambio() {
  CRentaDoc* doc = DameDocumentoRenta();
  if (doc == nullptr) return;
  doc->Modify(true);
  doc->Calcular(1);
  RefrescarControles();
  doc->ActualizarVistas(marco::kPistaValores);
}

int CVistaIdentificacion::Recalcular(int numero) {
  CRentaDoc* doc = DameDocumentoRenta();
  if (doc == nullptr) return 0;
  CControlesIdentificacion* controles = Controles();
  // Only the first box of the descendants or ascendants list can bring back a list copy, and it is
  // written only when the current subject may edit the lists.
  const bool lista = numero == kPrimeraDescendientes || numero == kPrimeraAscendientes;
  if (controles != nullptr && lista && ListasEditables(Sujeto(), HayConyugeOHijoDocumento())) {
    // The list dialog worked on the copy: it is the family unit's list now. The commit that follows binds the
    // boxes again, so the copy is taken first.
    unsigned char* id = doc->Datos().Identificacion.octetos;
    if (numero == kPrimeraDescendientes) {
      // The whole table is copied over the identification bytes at the list's offset, replacing
      // what was there.
      std::memcpy(id + kDespDescendientes, controles->CopiaDescendientes().data(), sizeof(TablaDescendientes));
    } else {
      std::memcpy(id + kDespAscendientes, controles->CopiaAscendientes().data(), sizeof(TablaAscendientes));
    }
    doc->Modify(true);
    ConfirmarCampoActivo();
  }
  TrasCambio();
  // Runs after TrasCambio, so the controls are told about the box once the recalculated values are
  // bound.
  if (controles != nullptr) controles->AvisoCampo(marco::CControlesPagina::PosicionDeNumero(numero));
  return 0;
}

int CVistaIdentificacion::CampoBorrado(int numero) {
  // A box number outside 1..NumeroCampos() is ignored and reports 0 without recalculating.
  if (DameDocumentoRenta() == nullptr || numero < 1 || numero > NumeroCampos()) return 0;
  TrasCambio();
  return 1;
}

int CVistaIdentificacion::AplicarDependencias(int numero) {
  CRentaDoc* doc = DameDocumentoRenta();
  if (doc == nullptr) return 0;
  // The rule reports whether it applied, which boxes to reread and whether a full recalculation is
  // needed; when it did not apply nothing else happens.
  const SEfectoRegla efecto = ReglaIdentificacion(m_pagina, doc->Datos().Identificacion, Sujeto(), numero);
  if (!efecto.aplicada) return 0;
  for (int n : efecto.refrescar) {
    if (marco::CCampo* campo = DameCampo(marco::CControlesPagina::PosicionDeNumero(n))) campo->ActualizarTexto();
  }
  // TrasCambio already refreshes every box, so the lighter refresh is only needed when boxes
  // changed without a recalculation.
  if (efecto.recalcular) {
    TrasCambio();
  } else if (!efecto.refrescar.empty()) {
    RefrescarControles();
  }
  return 0;
}

int CVistaIdentificacion::ComprobarCampo(int numero) {
  CRentaDoc* doc = DameDocumentoRenta();
  if (doc == nullptr) return 1;
  RegIdentificacion& id = doc->Datos().Identificacion;
  const int sujeto = Sujeto();
  // Checks run in order, each validating the identification bytes at its offset; the first that
  // returns 0 ends the method, skipping the header and the notice.
  for (const SComprobacion& c : ComprobacionesIdentificacion(m_pagina, numero, sujeto)) {
    if (doc->Validador().ValidarCampo(c.tipo, id.octetos + c.desplazamiento) == 0) {
      // The check repaired the value: the page shows what is kept.
      RefrescarControles();
      return 0;
    }
  }
  if (EfectoComprobacion(numero) != EEfectoComprobacion::Nada) ComponerCabecera();
  // Only the ORD001 page shows a notice, and only when the rule returns a nonempty text.
  if (m_pagina == EPaginaIdentificacion::ORD001) {
    const std::string_view aviso = AvisoComplementaria(id, sujeto, numero);
    if (!aviso.empty()) marco::CDlgMensaje().MostrarMensaje(aviso, marco::IconoExclamacion);
  }
  return 1;
}

void CVistaIdentificacion::ConfirmarCampoActivo() {
  // The base commits the active box first, so the header is built from the stored value.
  CRentaVista::ConfirmarCampoActivo();
  ComponerCabecera();
}

void CVistaIdentificacion::ComponerCabecera() {
  CRentaDoc* doc = DameDocumentoRenta();
  if (doc == nullptr) return;
  const bool conyuge = doc->SujetosPresentes()[marco::kSujetoConyuge - 1] != 0;
  const SCabeceraIdentificacion c = CabeceraIdentificacion(doc->Datos().Identificacion, Sujeto(), conyuge);
  // The widths are the header members' sizes, leaving 9 and 40 characters of text.
  PonerTexto(doc->NifDeclarante(), 10, c.nif);
  PonerTexto(doc->TextoCabecera1(), 41, c.nombre);
  // The second line stays empty only when both parts are empty; with only a name it starts with
  // the joining space, for example " " + name.
  const std::string segunda = c.nif2.empty() && c.nombre2.empty() ? std::string() : c.nif2 + " " + c.nombre2;
  PonerTexto(doc->TextoCabecera2(), 41, segunda);
  // The controls recompose the person shown after the header texts are written.
  if (CControlesIdentificacion* controles = Controles()) controles->ComponerPersonaMostrada();
}

}  // namespace renta
