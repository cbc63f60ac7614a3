/*
 * Prints the D-714 pages through the shared print view, with an adapter that hands the view the
 * document's data, page catalogue and box arrays. For each page the view first asks
 * CrearCamposPagina whether it prints at all, by the page's rule from CuandoImprimir714: always,
 * only when a given identification set has data, or only when the difference of the DI block is
 * not negative. Page 1 gets the PDF417 symbol drawn before its boxes, and pages 11 and 12 take the
 * reference number as their bar-code text. EmpezarPagina puts the form type on the document before
 * each page.
 */
#include "wealth/C714Impre.h"

#include <wx/app.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "framework/DlgMensaje.h"
#include "framework/ReferenciaReglas.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/TextosVentana.h"
#include "output/CodigoBarrasDatos.h"
#include "output/ImpresionAvisos.h"
#include "output/ImpresionDestino.h"
#include "output/SimbolosPdf417.h"
#include "wealth/C714Doc.h"
#include "wealth/CamposPatrimonio.h"
#include "wealth/Enlace714.h"

namespace patrimonio {

namespace {

// The identification sets the data test of pages 2-7 and of page 8 leaves out.
constexpr int kConjuntoSecciones = 0;
constexpr int kConjuntoPagina8 = 3;

void Avisar(std::string_view codigo, int icono, std::string_view extra = {}) {
  marco::CDlgMensaje().MostrarMensaje(codigo, icono, extra);
}

// The whole array is zeroed first and at most N-1 characters are copied, so the text always ends
// in a null; a longer text is cut, e.g. N of 10 keeps 9 characters.
template <std::size_t N>
void CopiarCon0(std::array<char, N>& destino, std::string_view texto) {
  std::fill(destino.begin(), destino.end(), '\0');
  std::memcpy(destino.data(), texto.data(), std::min(texto.size(), N - 1));
}

}  // namespace

// The difference of the DI block, which decides whether pages 11 and 12 print; AjustaResultado
// writes it as zero or more.
double DatoDI(const DatosPatrimonio& datos) { return ximardol::Lee(&datos.PatDI, ximardol::PatDI::Diferencia); }

// The fixed-width field as stored, trailing blanks kept and not cut at a null.
std::string Nif714(const DatosPatrimonio& datos) {
  return std::string(reinterpret_cast<const char*>(datos.PatDatosPersonales.octetos) + personales::Nif.desplazamiento,
                     personales::Nif.ancho);
}

std::string Referencia714(const DatosPatrimonio& datos) {
  return std::string(
      reinterpret_cast<const char*>(datos.PatDatosPersonales.octetos) + personales::NumeroReferencia.desplazamiento,
      personales::NumeroReferencia.ancho);
}

// Pages 1, 9 and 10 always; 2 to 7 only with data in set 0; 8 only with data in set 3; 11 and 12
// only with a difference not below zero; any other number never.
ECuandoImprimir714 CuandoImprimir714(int pagina) {
  if (pagina == 1 || pagina == 9 || pagina == 10) return ECuandoImprimir714::Siempre;
  if (pagina >= 2 && pagina <= 7) return ECuandoImprimir714::ConDatos0;
  if (pagina == 8) return ECuandoImprimir714::ConDatos3;
  if (pagina == 11 || pagina == 12) return ECuandoImprimir714::ResultadoNoNegativo;
  return ECuandoImprimir714::Nunca;
}

// ---- the declaration of the program ----

DatosPatrimonio& CDeclaracion714Impresion::Datos() { return m_documento.Datos(); }

// The form code is narrowed to a byte, so it must lie in 0 to 255.
void CDeclaracion714Impresion::PonerTipoFormulario(int formulario) {
  m_documento.PonerTipoDec(static_cast<std::uint8_t>(formulario));
}

int CDeclaracion714Impresion::LeerPagina(int idPagina, marco::PaginaInfo& info) {
  return m_documento.LeerPagina(idPagina, info);
}

// The page's box array, bound to the document and loaded at id kBaseIdPagina714 plus the page at
// scale 1.0; null when no array exists for the page or loading fails.
std::unique_ptr<marco::CControlesPagina> CDeclaracion714Impresion::CrearCampos(int pagina) {
  std::unique_ptr<CControlesPAT> campos = CrearControles714(pagina);
  if (!campos) return nullptr;
  campos->PonerDocumento(&m_documento);
  if (campos->Cargar(kBaseIdPagina714 + pagina, 1.0, nullptr) == 0) return nullptr;
  return campos;
}

// The fiscal year is read from the document on each call and kept in m_ejercicio as well.
salida::SVistaRegistro714 CDeclaracion714Impresion::VistaRegistro() {
  m_ejercicio = m_documento.DameEjercicioFiscal();
  salida::SVistaRegistro714 v;
  v.ejercicioFiscal = m_ejercicio;
  v.letraWindows = marco::DameLetraWindows();
  v.letraIdioma = marco::LetraIdiomaV();
  return v;
}

// ---- the view ----

wxIMPLEMENT_DYNAMIC_CLASS(C714Impre, salida::CImpreVista);

C714Impre::C714Impre() = default;

C714Impre::~C714Impre() = default;

bool C714Impre::OnPreparePrinting(salida::CInfoImpresion& info) {
  if (Declaracion() == nullptr) return false;
  info.rango = salida::SRangoImpresion{1, kPaginasImpresas714, 1, kPaginasImpresas714};
  return PrepararImpresion(info);
}

// 0 skips the page, -1 means its boxes could not be made, otherwise 1 or what TieneDatos answers;
// m_pCampos is emptied first, so a skipped page keeps no array of the page before.
int C714Impre::CrearCamposPagina(int pagina) {
  m_pCampos.reset();
  IDeclaracion714Impresion* decl = Declaracion();
  const ECuandoImprimir714 cuando = CuandoImprimir714(pagina);
  if (decl == nullptr || cuando == ECuandoImprimir714::Nunca) return 0;
  // A difference of -0.01 skips page 11 or 12 before its boxes are built; 0.0 prints it.
  if (cuando == ECuandoImprimir714::ResultadoNoNegativo && DatoDI(decl->Datos()) < 0.0) return 0;
  m_pCampos = decl->CrearCampos(pagina);
  // A page that cannot be made is told after the run, which then ends incomplete.
  if (!m_pCampos) return -1;
  if (cuando == ECuandoImprimir714::ConDatos0) return m_pCampos->TieneDatos(kConjuntoSecciones);
  if (cuando == ECuandoImprimir714::ConDatos3) return m_pCampos->TieneDatos(kConjuntoPagina8);
  return 1;
}

// Builds the bar-code record from the data and the register view, compresses it into a frame and
// draws the symbol through a cache keyed by frame and resolution. It returns 0 only for an empty
// record, after its message; otherwise 1 or m_nSimbolos, which the drawing callback sets and which
// on a cached draw keeps the value of the earlier draw.
int C714Impre::ImprimirPdf417(plataforma::CLienzo& lienzo) {
  IDeclaracion714Impresion* decl = Declaracion();
  const DatosPatrimonio& datos = decl->Datos();
  const std::string registro = salida::DatosCodigoBarras714(datos, decl->VistaRegistro());
  // The identifier and NIF buffers are filled before the empty check, so they hold this
  // declaration's values even when no symbol is made.
  CopiarCon0(m_szIdentificador, salida::kPrefijoTrama714);
  CopiarCon0(m_szNif, Nif714(datos));
  if (registro.empty()) {
    Avisar("PDF002", marco::IconoMano);
    return 0;
  }
  salida::CCodigoBarrasDatos trama;
  salida::PrepararTrama714(trama, datos);
  // A frame that cannot be made has shown its message; the page prints without the symbol.
  if (trama.ComprimirCodigoBarras(registro) != 1) return 1;
  // One symbol of 14 columns at its own place; below 300 dots per inch the page prints without it, silently.
  // The copies of the page hold the same symbol: it is drawn once for the same frame and resolution.
  const std::span<const std::uint8_t> datosTrama = trama.DatosTrama();
  std::string clave(reinterpret_cast<const char*>(datosTrama.data()), datosTrama.size());
  // The key is the frame bytes, a null, then the resolution in decimal: the same frame at 300 and
  // at 600 dots per inch is drawn and cached twice.
  clave += '\0' + std::to_string(m_nPuntosPorPulgada);
  CodigoGrabado().Dibujar(lienzo, clave, [&](plataforma::CLienzo& destino) {
    const int pintado =
        salida::PintarPDF417Patrimonio(destino, m_nPuntosPorPulgada, datosTrama, salida::kFormularioD714);
    m_nSimbolos = pintado == salida::kSimboloPintado ? 1 : 0;
    return m_nSimbolos > 0;
  });
  return m_nSimbolos;
}

// The form type is set even for a page outside 1 to kPaginasImpresas714, which then returns false.
bool C714Impre::EmpezarPagina(int pagina) {
  IDeclaracion714Impresion* decl = Declaracion();
  if (decl == nullptr) return false;
  decl->PonerTipoFormulario(salida::kFormularioD714);
  return pagina >= 1 && pagina <= kPaginasImpresas714;
}

int C714Impre::LeerPaginaImpresa(int pagina, marco::PaginaInfo& catalogo) {
  return Declaracion()->LeerPagina(kBaseIdPagina714 + pagina, catalogo);
}

// Only page 1 draws before its boxes; for it a 0 from ImprimirPdf417 gives false.
bool C714Impre::DibujarAntesDeCampos(plataforma::CLienzo& lienzo, int pagina) {
  return pagina != 1 || ImprimirPdf417(lienzo) != 0;
}

std::optional<std::string> C714Impre::ReferenciaCodigoBarras(int pagina) {
  if (pagina != 11 && pagina != 12) return std::nullopt;
  return Referencia714(Declaracion()->Datos());
}

void C714Impre::OnEndPrinting(salida::CInfoImpresion& info) { TerminarConAviso(info); }

// The notice's parent is the application's top window, or none without an application object.
void C714Impre::MostrarAvisoFinal() {
  salida::CDlgAvisoSobrePatrimonio aviso(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr);
  aviso.DoModal();
}

}  // namespace patrimonio
