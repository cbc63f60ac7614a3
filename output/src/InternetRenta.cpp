#include "output/InternetRenta.h"

#include "framework/ControlesPagina.h"
#include "framework/ServiciosAplicacion.h"
#include "ximardol/bloques/RegIdentificacion.h"
#include "ximardol/bloques/RegResultados.h"

namespace salida {

namespace {

constexpr int kFormularioSimplificado = 1;
constexpr int kFormularioOrdinario = 2;
constexpr int kModeloSimplificado = 101;
constexpr int kModeloOrdinario = 100;
constexpr int kPaginasSimplificado = 9;
constexpr int kPaginasOrdinario = 18;
// The payment page of the printed form: its boxes fill page 8 of D-101 and page 17 of D-100.
constexpr int kIdPaginaPago = 217;

int PersonaValida(int sujeto) { return sujeto >= 1 && sujeto <= 5 ? sujeto : 1; }

}  // namespace

bool CondicionPagoInternet(const DatosRenta& datos, int sujeto) {
  // The payment condition reads the person's slot, p = code - 1, of the two marks and of the final difference.
  const std::size_t p = static_cast<std::size_t>(PersonaValida(sujeto) - 1);
  namespace I = ximardol::Identificacion;
  if (ximardol::Lee(&datos.Identificacion, I::MarcaDiferenciaA, p) == 0 &&
      ximardol::Lee(&datos.Identificacion, I::MarcaDiferenciaB, p) == 0) {
    return true;
  }
  return ximardol::Lee(&datos.Resultados, ximardol::Resultados::DiferenciaFinal)[p] > 0.0;
}

void CRentaInet::PrepararPaginas() {
  // The form is settled once for the run: every page of the file belongs to the same model.
  m_pRenta = dynamic_cast<IDeclaracionRentaInternet*>(DameDocumento());
  m_nFormulario = 0;
  if (m_pRenta == nullptr) return;
  const int formulario = m_pRenta->ModeloNecesario();
  if (formulario == kFormularioSimplificado || formulario == kFormularioOrdinario) m_nFormulario = formulario;
}

int CRentaInet::NumeroPaginas() const {
  switch (m_nFormulario) {
    case kFormularioSimplificado:
      return kPaginasSimplificado;
    case kFormularioOrdinario:
      return kPaginasOrdinario;
    default:
      return 0;
  }
}

std::string_view CRentaInet::TituloPaginas() const {
  return m_nFormulario == kFormularioSimplificado ? kTituloSimplificada : kTituloOrdinaria;
}

int CRentaInet::NumeroModelo() const {
  return m_nFormulario == kFormularioSimplificado ? kModeloSimplificado : kModeloOrdinario;
}

int CRentaInet::IdCatalogo(int pagina) const {
  if (m_nFormulario == kFormularioSimplificado) {
    if (pagina >= 1 && pagina <= 7) return 100 + pagina;
    if (pagina == 8) return kIdPaginaPago;
  } else if (m_nFormulario == kFormularioOrdinario) {
    if (pagina >= 1 && pagina <= 16) return 200 + pagina;
    if (pagina == 17) return kIdPaginaPago;
  }
  return 0;
}

marco::SEntornoCampo CRentaInet::Entorno() const {
  marco::SEntornoCampo entorno = CInetFichero::Entorno();
  if (m_pRenta != nullptr) entorno.sujeto = m_pRenta->DameSujetoActual();
  return entorno;
}

int CRentaInet::CrearCamposPagina(int pagina) {
  if (m_pRenta == nullptr) return 0;
  enum class ECuando { Nunca, Siempre, ConDatos, Pago };
  ECuando cuando = ECuando::Nunca;
  const int id = IdCatalogo(pagina);
  // A page none of whose boxes holds a value is not written, except the identification (page 1), the result
  // (7 of D-101, 16 of D-100) and the payment page.
  if (m_nFormulario == kFormularioSimplificado) {
    if (pagina == 1 || pagina == 7) {
      cuando = ECuando::Siempre;
    } else if (pagina >= 2 && pagina <= 6) {
      cuando = ECuando::ConDatos;
    } else if (pagina == 8) {
      cuando = ECuando::Pago;
    }
  } else if (m_nFormulario == kFormularioOrdinario) {
    if (pagina == 1 || pagina == 16 || pagina == 17) {
      cuando = ECuando::Siempre;
    } else if (pagina >= 2 && pagina <= 15) {
      cuando = ECuando::ConDatos;
    }
  }
  if (cuando == ECuando::Nunca) return 0;
  if (cuando == ECuando::Pago && !CondicionPagoInternet(m_pRenta->DameDatosRenta(), m_pRenta->DameSujetoActual())) {
    return 0;
  }

  const int cargado = CargarCamposPagina(id);
  if (cargado != 1) return cargado;
  if (cuando == ECuando::ConDatos) return m_pCampos->TieneDatos(0, Entorno());
  return 1;
}

}  // namespace salida
