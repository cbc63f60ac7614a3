/*
 * Maps each printed page of the two forms to a catalogue page and a printing condition, wraps the
 * income document behind the print interface, and drives the print view over it. ImprimirRenta
 * builds a CRentaImpre with a CDeclaracionRentaImpresion over the document and sends it the print
 * command. OnPreparePrinting switches the document to the form the current person needs and
 * remembers the stored one. The stored form is put back by OnEndPrinting, or at once when
 * preparation fails. For each page, DebeImprimirse and CrearCamposPagina decide whether it prints
 * and build its box array, and page 1 draws the PDF417 symbols and the marital-status mark before
 * its boxes.
 */
#include "income/RentaImpre.h"

#include <wx/app.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/ReferenciaReglas.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/TextosVentana.h"
#include "income/Pago.h"
#include "income/RentaDoc.h"
#include "income/RentaReglas.h"
#include "income/RentaVista.h"
#include "output/CodigoBarrasDatos.h"
#include "output/ImpresionAvisos.h"
#include "output/ImpresionDestino.h"
#include "output/InternetRenta.h"
#include "output/SimbolosPdf417.h"

namespace renta {

namespace {

// The boxes of page 1 that the taxpayer's copy prints, and the box that goes with the mark.
constexpr int kCasillaCopiaInteresado1 = 8;
constexpr int kCasillaCopiaInteresado2 = 9;
constexpr int kCasillaMarca = 20;
// The class ClaseDeclaracion returns when the third marital-status mark is the last one set; only
// that class draws the cross and forces box 20 on page 1.
constexpr int kClaseConMarca = 3;

// Persons are numbered from 1, so person n reads byte n-1 of each per-person table in the
// identification area.
bool PersonaValidaRentaImpre(int sujeto) { return sujeto >= 1 && sujeto <= kNumeroSujetos; }

// The four marital-status marks of RegIdentificacion, one byte per person each.
constexpr std::size_t kEstadosCiviles[4] = {kDespEstadoCivil1, kDespEstadoCivil2, kDespEstadoCivil3, kDespEstadoCivil4};

// Copies exactly `ancho` bytes, zero bytes included, so the caller must keep desde + ancho inside
// the area.
std::string Tramo(const unsigned char* base, std::size_t desde, std::size_t ancho) {
  return std::string(reinterpret_cast<const char*>(base) + desde, ancho);
}

void Avisar(std::string_view codigo, int icono, std::string_view extra = {}) {
  marco::CDlgMensaje().MostrarMensaje(codigo, icono, extra);
}

}  // namespace

// ---- the printed pages ----

SPaginaImpresaRenta PaginaImpresaRenta(int formulario, int pagina) {
  using E = ECuandoImprimir;
  // For D101, page 2 reads catalogue page 110, and page 5 reads 104, printed only when it holds
  // data. Page 8 reads 107 and always prints, while pages 9 and 10 are payment pages.
  if (formulario == salida::kFormularioD101) {
    if (pagina == 1) return {kIdPaginaPdf, E::Siempre};
    if (pagina == 2) return {110, E::ConDatos};
    if (pagina >= 3 && pagina <= 7) return {99 + pagina, E::ConDatos};
    if (pagina == 8) return {99 + pagina, E::Siempre};
    if (pagina == 9) return {kIdPaginaPago1, E::Pago};
    if (pagina == 10) return {kIdPaginaPago2, E::Pago};
  } else if (formulario == salida::kFormularioD100) {
    // D100 runs the same way over 19 pages: page 3 reads 202, page 17 reads 216, and pages 18 and
    // 19 are the payment pages.
    if (pagina == 1) return {kIdPaginaPdf, E::Siempre};
    if (pagina == 2) return {220, E::ConDatos};
    if (pagina >= 3 && pagina <= 16) return {199 + pagina, E::ConDatos};
    if (pagina == 17) return {199 + pagina, E::Siempre};
    if (pagina == 18) return {kIdPaginaPago1, E::Pago};
    if (pagina == 19) return {kIdPaginaPago2, E::Pago};
  }
  // An unknown form or page number gets the structure's default values.
  return {};
}

// Builds the view class name from the catalogue id's last two digits: 104 gives "SIM004", 110
// gives "SIM010" and 216 gives "ORD016". The PDF page and ids outside 101–299 (or exactly 200)
// give an empty name.
std::string NombreClasePagina(int idPagina) {
  if (idPagina == kIdPaginaPdf) return {};
  std::array<char, 6> nombre{'S', 'I', 'M', '0', '0', '0'};
  if (idPagina >= 201 && idPagina <= 299) {
    nombre = {'O', 'R', 'D', '0', '0', '0'};
  } else if (idPagina < 101 || idPagina > 199) {
    return {};
  }
  const int numero = idPagina % 100;
  nombre[4] = static_cast<char>('0' + numero / 10);
  nombre[5] = static_cast<char>('0' + numero % 10);
  return std::string(nombre.data(), nombre.size());
}

std::string ReferenciaSujeto(const DatosRenta& datos, int sujeto) {
  if (!PersonaValidaRentaImpre(sujeto)) return {};
  // Person n's reference starts kAnchoReferencia * (n - 1) bytes past kDespReferencia, a
  // fixed-width slice that is not trimmed.
  return Tramo(datos.Identificacion.octetos, kDespReferencia + kAnchoReferencia * (sujeto - 1), kAnchoReferencia);
}

std::string NifSujeto(const DatosRenta& datos, int sujeto) {
  if (!PersonaValidaRentaImpre(sujeto)) return {};
  return Tramo(datos.Identificacion.octetos, kDespNif + kAnchoNif * (sujeto - 1), kAnchoNif);
}

std::string TextoCambioFormulario(int formulario) {
  std::string texto = marco::TextoFijo1252("Se va a imprimir una declaraci\xF3n ");
  texto += ' ';
  texto += marco::TextoFijo1252(formulario == salida::kFormularioD100 ? "ORDINARIA" : "SIMPLIFICADA");
  return texto;
}

// Looks through the four marks in order and keeps the last one equal to 1: with marks 2 and 4 both
// set the class is 4, and with none set it is 0.
int ClaseDeclaracion(const DatosRenta& datos, int sujeto) {
  if (!PersonaValidaRentaImpre(sujeto)) return 0;
  int clase = 0;
  for (int k = 0; k < 4; ++k) {
    const std::size_t d = kEstadosCiviles[k] + static_cast<std::size_t>(sujeto - 1);
    if (datos.Identificacion.octetos[d] == 1) clase = k + 1;
  }
  return clase;
}

void DibujarMarcaPagina1(plataforma::CLienzo& lienzo) {
  // Saving and restoring the canvas keeps the mapping change from reaching the boxes drawn after
  // the mark.
  lienzo.Guardar();
  // Tenths of a millimetre from the top-left corner, y upwards.
  lienzo.PonModoMapeo(plataforma::ModoMapeo::MetricoBajo);
  lienzo.PonOrigenVentana({0, 0});
  lienzo.PonOrigenVista({0, 0});
  lienzo.PonPluma(plataforma::CPluma{plataforma::EstiloPluma::Solida, 4, plataforma::kNegro});
  // The four strokes cross at (190, -560), 19 mm from the left and 56 mm down, each reaching 1 mm
  // from that centre.
  lienzo.Linea({184, -554}, {196, -566});
  lienzo.Linea({190, -550}, {190, -570});
  lienzo.Linea({180, -560}, {200, -560});
  lienzo.Linea({184, -566}, {196, -554});
  lienzo.Restaurar();
}

// ---- the declaration of the program ----

DatosRenta& CDeclaracionRentaImpresion::Datos() { return m_documento.Datos(); }

int CDeclaracionRentaImpresion::SujetoActual() { return m_documento.DameSujetoActual(); }

int CDeclaracionRentaImpresion::ModeloNecesario(int sujeto) { return m_documento.ModeloNecesario(sujeto); }

int CDeclaracionRentaImpresion::TipoFormulario() { return m_documento.DameTipoDec(); }

// Unlike the document's PonerFormulario, this neither rebuilds the page list nor calls Modify, so
// the switch made for printing goes no further than the form number.
void CDeclaracionRentaImpresion::PonerTipoFormulario(int formulario) {
  m_documento.PonerTipoDec(static_cast<std::uint8_t>(formulario));
}

bool CDeclaracionRentaImpresion::MuestraPagina() { return m_documento.DamePaginaMostrada(); }

int CDeclaracionRentaImpresion::LeerPagina(int idPagina, marco::PaginaInfo& info) {
  // A page missing from the catalogue is told once, with the others the run could not make.
  return m_documento.LeerPagina(idPagina, info, false);
}

std::shared_ptr<marco::CControlesPagina> CrearControlesPaginaRenta(CRentaDoc& documento, int idPagina) {
  std::shared_ptr<marco::CControlesPagina> campos;
  if (idPagina == kIdPaginaPdf) {
    campos = std::make_shared<CControlesPAGPDF>();
  } else {
    // The page's own box array, made by its view class; the view object (never shown) lives as long as the array.
    const std::string nombre = NombreClasePagina(idPagina);
    // A name with no registered class, an object that is not a CRentaVista, or a view without
    // boxes gives null. The object is freed in each case, by the delete or by the owning pointer
    // on return.
    wxClassInfo* clase = nombre.empty() ? nullptr : wxClassInfo::FindClass(wxString::FromUTF8(nombre));
    wxObject* objeto = clase != nullptr ? clase->CreateObject() : nullptr;
    auto* vista = dynamic_cast<CRentaVista*>(objeto);
    if (vista == nullptr) {
      delete objeto;
      return nullptr;
    }
    std::shared_ptr<CRentaVista> propietario(vista);
    if (vista->DameControles() == nullptr) return nullptr;
    // Aliasing constructor: the pointer hands out the view's box array while sharing ownership of
    // the view, so the view lives exactly as long as the boxes.
    campos = std::shared_ptr<marco::CControlesPagina>(propietario, vista->DameControles());
  }
  campos->PonerDocumento(&documento);
  return campos;
}

std::shared_ptr<marco::CControlesPagina> CDeclaracionRentaImpresion::CrearCampos(int idPagina) {
  std::shared_ptr<marco::CControlesPagina> campos = CrearControlesPaginaRenta(m_documento, idPagina);
  // A page whose boxes cannot be loaded at scale 1.0 gives null, which CrearCamposPagina reports
  // as -1.
  if (!campos || campos->Cargar(idPagina, 1.0, nullptr) == 0) return nullptr;
  return campos;
}

salida::SVistaRegistroRenta CDeclaracionRentaImpresion::VistaRegistro() {
  salida::SVistaRegistroRenta v;
  v.sujeto = m_documento.DameSujetoActual();
  v.tipoDeclaracion = m_documento.DameTipoDec();
  v.modeloNecesario = m_documento.ModeloNecesario(v.sujeto);
  const auto presentes = m_documento.SujetosPresentes();
  // Presence is indexed from 0, so the spouse and first child are read at their person numbers
  // minus one.
  v.hayConyugeOHijo = presentes[marco::kSujetoConyuge - 1] != 0 || presentes[marco::kSujetoHijo1 - 1] != 0;
  // The record reads the texts while it is built: the view keeps them for as long.
  m_ejercicio = m_documento.DameEjercicioFiscal();
  // Takes 40 bytes from each header, the room RellenarCabecera fills before its terminator,
  // including any zero bytes after a shorter text.
  m_cabecera1.assign(m_documento.TextoCabecera1(), 40);
  m_cabecera2.assign(m_documento.TextoCabecera2(), 40);
  v.ejercicioFiscal = m_ejercicio;
  v.textoCabecera1 = m_cabecera1;
  v.textoCabecera2 = m_cabecera2;
  v.letraWindows = marco::DameLetraWindows();
  v.letraIdioma = marco::LetraIdiomaI();
  return v;
}

// ---- the view ----

wxIMPLEMENT_DYNAMIC_CLASS(CRentaImpre, salida::CImpreVista);

CRentaImpre::CRentaImpre() = default;

CRentaImpre::~CRentaImpre() = default;

bool CRentaImpre::OnPreparePrinting(salida::CInfoImpresion& info) {
  IDeclaracionRentaImpresion* decl = Declaracion();
  if (decl == nullptr) return false;
  m_nFormularioGuardado = decl->TipoFormulario();
  m_bFormularioCambiado = false;
  // Anything the document does not answer as D100 is printed on D101.
  const int necesario =
      decl->ModeloNecesario(decl->SujetoActual()) == salida::kFormularioD100 ? salida::kFormularioD100
                                                                              : salida::kFormularioD101;
  if (necesario != m_nFormularioGuardado) {
    Avisar({}, marco::IconoAsterisco, TextoCambioFormulario(necesario));
    decl->PonerTipoFormulario(necesario);
    m_bFormularioCambiado = true;
  }
  // Each failure path returns through this, so a form switched above never outlives a run that did
  // not start.
  const auto devolver = [&] {
    if (m_bFormularioCambiado) decl->PonerTipoFormulario(m_nFormularioGuardado);
    m_bFormularioCambiado = false;
    return false;
  };
  // With no page shown there is nothing to print from, and the form is restored.
  if (!decl->MuestraPagina()) return devolver();
  // The payment page's box array sets the payment and refund choices from the result when it is bound for
  // printing; set them before the run, so that the first page's data record carries what the payment page prints.
  if (salida::CondicionPagoInternet(decl->Datos(), decl->SujetoActual())) {
    AplicarReglasPago(decl->Datos(), decl->SujetoActual());
  }
  const int ultima = salida::UltimaPaginaFormulario(necesario);
  // Offers and selects the whole form, from page 1 to its last page.
  info.rango = salida::SRangoImpresion{1, ultima, 1, ultima};
  if (!PrepararImpresion(info)) return devolver();
  return true;
}

bool CRentaImpre::DebeImprimirse(int pagina) {
  IDeclaracionRentaImpresion* decl = Declaracion();
  if (decl == nullptr) return false;
  const SPaginaImpresaRenta impresa = PaginaImpresaRenta(decl->TipoFormulario(), pagina);
  if (impresa.cuando == ECuandoImprimir::Nunca) return false;
  // Payment pages print only when the internet payment condition holds for the current person;
  // every other page that is not Nunca passes.
  return impresa.cuando != ECuandoImprimir::Pago || salida::CondicionPagoInternet(decl->Datos(), decl->SujetoActual());
}

bool CRentaImpre::EmpezarPagina(int pagina) { return DebeImprimirse(pagina); }

int CRentaImpre::LeerPaginaImpresa(int pagina, marco::PaginaInfo& catalogo) {
  IDeclaracionRentaImpresion* decl = Declaracion();
  return decl->LeerPagina(PaginaImpresaRenta(decl->TipoFormulario(), pagina).idPagina, catalogo);
}

// Returns 0 for a page skipped, -1 when its boxes cannot be made, the TieneDatos answer for pages
// printed only with data, and 1 otherwise.
int CRentaImpre::CrearCamposPagina(int pagina) {
  // Cleared first so that a skipped or failed page never keeps the previous page's boxes.
  m_pCampos.reset();
  if (!DebeImprimirse(pagina)) return 0;
  IDeclaracionRentaImpresion* decl = Declaracion();
  const SPaginaImpresaRenta impresa = PaginaImpresaRenta(decl->TipoFormulario(), pagina);
  const int sujeto = decl->SujetoActual();
  m_pCampos = decl->CrearCampos(impresa.idPagina);
  if (!m_pCampos) return -1;
  m_pCampos->Refrescar();
  if (impresa.cuando == ECuandoImprimir::ConDatos) {
    return m_pCampos->TieneDatos(0, marco::SEntornoCampo{sujeto, marco::LetraIdiomaI()});
  }
  // Worked out once, on page 1, for DibujarAntesDeCampos on the same page.
  if (pagina == 1) m_nClaseDeclaracion = ClaseDeclaracion(decl->Datos(), sujeto);
  return 1;
}

bool CRentaImpre::DibujarAntesDeCampos(plataforma::CLienzo& lienzo, int pagina) {
  if (pagina != 1) return true;
  // Drawn before the boxes on page 1. The page's answer is whether the symbols came out, and every
  // other page answers true.
  const bool simbolos = ImprimirPdf417(lienzo) != 0;
  if (m_nClaseDeclaracion == kClaseConMarca) {
    if (marco::CCampo* c = m_pCampos->CampoDeNumero(kCasillaMarca)) c->PintarEn = marco::kPintarSiempre;
    DibujarMarcaPagina1(lienzo);
  }
  // The taxpayer's copy also forces boxes 8 and 9 to be painted.
  if (m_nTipoEjemplar == salida::kEjemplarInteresado) {
    for (const int numero : {kCasillaCopiaInteresado1, kCasillaCopiaInteresado2}) {
      if (marco::CCampo* c = m_pCampos->CampoDeNumero(numero)) c->PintarEn = marco::kPintarSiempre;
    }
  }
  return simbolos;
}

std::optional<std::string> CRentaImpre::ReferenciaCodigoBarras(int pagina) {
  IDeclaracionRentaImpresion* decl = Declaracion();
  const int idPagina = PaginaImpresaRenta(decl->TipoFormulario(), pagina).idPagina;
  // Only the two payment pages carry the person's reference under their barcode; other pages get
  // none.
  if (idPagina != kIdPaginaPago1 && idPagina != kIdPaginaPago2) return std::nullopt;
  return ReferenciaSujeto(decl->Datos(), decl->SujetoActual());
}

int CRentaImpre::ImprimirPdf417(plataforma::CLienzo& lienzo) {
  IDeclaracionRentaImpresion* decl = Declaracion();
  const DatosRenta& datos = decl->Datos();
  const int sujeto = decl->SujetoActual();
  const std::string registro = m_registro.DatosCodigoBarras(datos, decl->VistaRegistro());
  std::memcpy(m_szCabecera.data(), salida::kPrefijoTramaRenta.data(), salida::kPrefijoTramaRenta.size());
  m_szCabecera.back() = '\0';
  const std::string nif = NifSujeto(datos, sujeto);
  std::fill(m_szNif.begin(), m_szNif.end(), '\0');
  // The tax id is cut to one byte less than the buffer, which was zero-filled, so it stays
  // terminated.
  std::memcpy(m_szNif.data(), nif.data(), std::min(nif.size(), m_szNif.size() - 1));
  // An empty record stops before any frame is made, with its own message.
  if (registro.empty()) {
    Avisar("PDF002", marco::IconoMano);
    return 0;
  }
  salida::CCodigoBarrasDatos trama;
  salida::PrepararTramaRenta(trama, datos, sujeto);
  // A frame that cannot be made has shown its message; the page prints without the symbols, as a page that failed
  // (the declaration cannot be read from it).
  if (trama.ComprimirCodigoBarras(registro) != 1) return 0;
  // The copies of the page hold the same symbols: they are drawn once for the same frame, form and resolution.
  const std::span<const std::uint8_t> datosTrama = trama.DatosTrama();
  std::string clave(reinterpret_cast<const char*>(datosTrama.data()), datosTrama.size());
  // The key is the frame's bytes, a zero byte, then the resolution and form: at 300 dpi on form 2
  // it ends in "\0300 2", so a change of either draws anew.
  clave += '\0' + std::to_string(m_nPuntosPorPulgada) + ' ' + std::to_string(decl->TipoFormulario());
  CodigoGrabado().Dibujar(lienzo, clave, [&](plataforma::CLienzo& destino) {
    salida::CSimbolosPdf417 simbolos;
    simbolos.PintarPDF417(destino, m_nPuntosPorPulgada, datosTrama, decl->TipoFormulario());
    m_nSimbolos = simbolos.SimbolosPintados();
    return m_nSimbolos > 0;
  });
  return m_nSimbolos > 0 ? 1 : 0;
}

// Restores the form the document had before OnPreparePrinting switched it, then finishes with the
// closing notice.
void CRentaImpre::OnEndPrinting(salida::CInfoImpresion& info) {
  if (m_bFormularioCambiado) {
    if (IDeclaracionRentaImpresion* decl = Declaracion()) decl->PonerTipoFormulario(m_nFormularioGuardado);
    m_bFormularioCambiado = false;
  }
  TerminarConAviso(info);
}

void CRentaImpre::MostrarAvisoFinal() {
  salida::CDlgAvisoSobreRenta aviso(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr);
  aviso.DoModal();
}

// ---- the document's print command ----

void ImprimirRenta(CRentaDoc& documento) {
  // The view reaches the declaration directly: it never joins the document's views, so its leaving cannot close
  // the declaration.
  auto vista = std::make_unique<CRentaImpre>();
  vista->PonerDeclaracion(std::make_unique<CDeclaracionRentaImpresion>(documento));
  vista->PonerDocumentoImpresion(std::make_unique<salida::CDocumentoImpresionMarco>(documento));
  // When the view cannot be created the message is shown and the view is freed on return.
  if (!vista->OnCreate(&documento, 0)) {
    Avisar({}, marco::IconoExclamacion, marco::TextoFijo1252("No se ha podido crear el FRAME de impresi\xF3n"));
    return;
  }
  // The view is destroyed when this function returns, so whatever the print command needs from it
  // must be done inside ProcessEvent.
  wxCommandEvent orden(wxEVT_MENU, salida::kComandoImprimirVista);
  vista->ProcessEvent(orden);
}

void CRentaDoc::Imprimir() { ImprimirRenta(*this); }

}  // namespace renta
