/*
 * Sets how each person of the declaration pays or is refunded, and binds the payment pages ORD017
 * and ORD018 to the declaration data. AplicarReglasPago reads the person's result after payments
 * and sets the marks and amounts of payment, split payment and refund. It also clears accounts
 * that no longer apply and returns the boxes to lock. CControlesORD017 binds each box to its place
 * in DatosRenta and keeps its own copy of the final differences. It reruns the rules on every bind
 * and field notice, and pairs the marks when one is set or cleared. CControlesORD018 binds the
 * same places under shifted box numbers without rules, and the view classes route page events to
 * these controls.
 */
#include "income/Pago.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "framework/Campo.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/Validador.h"
#include "income/IdentificacionComun.h"
#include "income/Liquidacion.h"
#include "income/RentaDoc.h"
#include "income/RentaReglas.h"
#include "income/SIM001.h"
#include "ximardol/bloques/RegResultados.h"

namespace renta {

namespace {

using M = SMarcasPago;

constexpr std::uint32_t kIdPago = offsetof(DatosRenta, Identificacion);
constexpr std::uint32_t kRSPago = offsetof(DatosRenta, Resultados);
// One amount box spans five doubles, one per person slot, which CPagoPersona::Doble reads 8 bytes
// apart.
constexpr std::uint32_t kMiembroPago = 5 * sizeof(double);

// Id places count from the identification block of DatosRenta; Rs and Importe count from the
// results block.
constexpr SLugarDatos Id(std::uint32_t desp, std::uint32_t tamano) { return {kIdPago + desp, tamano}; }
constexpr SLugarDatos Rs(std::uint32_t desp, std::uint32_t tamano) { return {kRSPago + desp, tamano}; }
constexpr SLugarDatos Importe(std::uint32_t desp) { return {kRSPago + desp, kMiembroPago}; }
constexpr std::uint32_t kSujetos = kNumeroSujetos;

// The places of ORD017's boxes (the header name, the declarant's tax number, the copy of the final differences and
// the copy label are bound apart: boxes 7, 19, 21 and 50).
constexpr SCasillaDatos kCasillasPago[] = {
    {1, Id(kDespNombreDelegacion, 18), {}},
    {2, Id(kDespNombreAdministracion, 18), {}},
    {3, Id(kDespCodigoDelegacion, 2), {}},
    {4, Id(kDespCodigoAdministracion, 3), {}},
    {5, Id(kDespReferencia, kAnchoReferencia * kSujetos), {}},
    {6, Id(kDespNif, kAnchoNif * kSujetos), {}},
    {8, Id(Desp(ximardol::Identificacion::TipoVia), 3 * kSujetos), {}},
    {9, Id(Desp(ximardol::Identificacion::NombreVia), 26 * kSujetos), {}},
    {10, Id(Desp(ximardol::Identificacion::NumeroVia), 4 * kSujetos), {}},
    {11, Id(Desp(ximardol::Identificacion::Escalera), 2 * kSujetos), {}},
    {12, Id(Desp(ximardol::Identificacion::Piso), 2 * kSujetos), {}},
    {13, Id(Desp(ximardol::Identificacion::Puerta), 2 * kSujetos), {}},
    {14, Id(Desp(ximardol::Identificacion::Telefono), 9 * kSujetos), {}},
    {15, Id(Desp(ximardol::Identificacion::Municipio), 15 * kSujetos), {}},
    {16, Id(Desp(ximardol::Identificacion::Provincia), 13 * kSujetos), {}},
    {17, Id(kDespCodigoPostal, 5 * kSujetos), {}},
    {18, Id(kDespNifConyuge, 9 * kSujetos), {}},
    {20, Importe(Desp(ximardol::Resultados::ResultadoTrasPagos)), {}},
    {22, Rs(M::kA1, kSujetos), {}},
    {23, Rs(M::kA2, kSujetos), {}},
    {24, Importe(M::kPrimerImporte), {}},
    {25, Rs(M::kB1, kSujetos), {}},
    {26, Rs(M::kB2, kSujetos), {}},
    {27, Rs(M::kPartesCuentas[0][0], 4 * kSujetos), {}},
    {28, Rs(M::kPartesCuentas[0][1], 4 * kSujetos), {}},
    {29, Rs(M::kPartesCuentas[0][2], 2 * kSujetos), {}},
    {30, Rs(M::kPartesCuentas[0][3], 10 * kSujetos), {}},
    {31, Rs(M::kC1, kSujetos), {}},
    {32, Rs(M::kC2, kSujetos), {}},
    {33, Importe(M::kSegundoImporte), {}},
    {34, Rs(M::kPartesCuentas[1][0], 4 * kSujetos), {}},
    {35, Rs(M::kPartesCuentas[1][1], 4 * kSujetos), {}},
    {36, Rs(M::kPartesCuentas[1][2], 2 * kSujetos), {}},
    {37, Rs(M::kPartesCuentas[1][3], 10 * kSujetos), {}},
    {38, Rs(M::kD1, kSujetos), {}},
    {39, Rs(M::kD2, kSujetos), {}},
    {40, Importe(M::kDevolucion), {}},
    {41, Rs(M::kPartesCuentas[2][0], 4 * kSujetos), {}},
    {42, Rs(M::kPartesCuentas[2][1], 4 * kSujetos), {}},
    {43, Rs(M::kPartesCuentas[2][2], 2 * kSujetos), {}},
    {44, Rs(M::kPartesCuentas[2][3], 10 * kSujetos), {}},
    {45, Id(kDespCuenta, 20), {}},
    {46, Id(kDespFecha, 2), {}},
    {47, Id(kDespMesFecha, 10), {}},
    {48, Id(kDespAnoFecha, 4), {}},
    {49, Id(kDespIdentificacion, kAnchoIdentificacion * kSujetos), {}},
};
constexpr int kCasillaNombre = 7;
constexpr int kCasillaNifDeclarante = 19;
constexpr int kCasillaCopia = 21;
constexpr int kCasillaEjemplar = 50;

// The first box of each account and the widths of its four parts (the places: SMarcasPago::kPartesCuentas).
constexpr int kPrimeraCasillaCuenta[3] = {27, 34, 41};
// The parts add up to 20 characters, the width bound to box 45.
constexpr std::size_t kAnchosCuenta[4] = {4, 4, 2, 10};

// The rules' view of the person's slots.
class CPagoPersona {
 public:
  // m_q is the zero-based person slot; AplicarReglasPago checks that sujeto is within
  // 1..kNumeroSujetos before building this.
  CPagoPersona(DatosRenta& datos, int sujeto) : m_r(datos.Resultados.octetos), m_q(static_cast<std::size_t>(sujeto - 1)) {}
  // Marks take one byte per person, so person q's mark sits at desp + q.
  unsigned char& Marca(std::size_t desp) { return m_r[desp + m_q]; }
  double Doble(std::size_t desp) const {
    double v = 0.0;
    std::memcpy(&v, m_r + desp + 8 * m_q, sizeof v);
    return v;
  }
  void PonerDoble(std::size_t desp, double v) { std::memcpy(m_r + desp + 8 * m_q, &v, sizeof v); }
  // Each part is laid out per person at its own width, so part p of person q starts at its base
  // plus width times q. For example, the 10-wide part of person 3 starts 20 bytes in.
  void BorrarCuenta(int cuenta) {
    for (int parte = 0; parte < 4; ++parte) {
      const std::size_t ancho = kAnchosCuenta[parte];
      std::memset(m_r + M::kPartesCuentas[cuenta][parte] + ancho * m_q, 0, ancho);
    }
  }

 private:
  unsigned char* m_r;
  std::size_t m_q;
};

void Bloquear(CasillasBloqueadas& b, std::initializer_list<int> casillas) {
  for (const int n : casillas) b.set(static_cast<std::size_t>(n));
}
// An account's four boxes are consecutive from its first box, so account 1 locks boxes 34 to 37.
void BloquearCuenta(CasillasBloqueadas& b, int cuenta) {
  for (int k = 0; k < 4; ++k) b.set(static_cast<std::size_t>(kPrimeraCasillaCuenta[cuenta] + k));
}

}  // namespace

// Rewrites one person's payment marks and amounts to agree with r and returns the boxes the page
// must lock; a person outside range changes and locks nothing. Without a difference mark, a
// negative r is a refund of -r and a positive r is a payment, while r of 0 clears both sides. With
// the mark, copia decides instead, and copia[q] may be zeroed.
CasillasBloqueadas AplicarReglasPago(DatosRenta& datos, int sujeto, std::array<double, 5>& copia) {
  CasillasBloqueadas bloqueadas;
  if (sujeto < 1 || sujeto > kNumeroSujetos) return bloqueadas;
  CPagoPersona p(datos, sujeto);
  const double r = p.Doble(Desp(ximardol::Resultados::ResultadoTrasPagos));
  if (!TieneMarcaDiferencia(datos, sujeto)) {
    // The refund.
    if (r >= 0) {
      p.Marca(M::kD1) = 0;
      p.Marca(M::kD2) = 0;
      p.PonerDoble(M::kDevolucion, 0.0);
      Bloquear(bloqueadas, {38, 39});
      BloquearCuenta(bloqueadas, 2);
      p.BorrarCuenta(2);
    } else {
      // With no refund mark chosen, D2 is the default. Anything but D1 equal to 1 ends as D2
      // alone, while D1 alone closes the refund account.
      if (p.Marca(M::kD1) == 0 && p.Marca(M::kD2) == 0) p.Marca(M::kD2) = 1;
      if (p.Marca(M::kD1) != 1) {
        p.Marca(M::kD1) = 0;
        p.Marca(M::kD2) = 1;
      } else {
        p.Marca(M::kD2) = 0;
        BloquearCuenta(bloqueadas, 2);
        p.BorrarCuenta(2);
      }
      p.PonerDoble(M::kDevolucion, -r);
    }
    // The payment.
    if (r <= 0) {
      for (const std::size_t m : {M::kA1, M::kA2, M::kB1, M::kB2, M::kC1, M::kC2}) p.Marca(m) = 0;
      p.PonerDoble(M::kPrimerImporte, 0.0);
      p.PonerDoble(M::kSegundoImporte, 0.0);
      Bloquear(bloqueadas, {31, 32, 22, 23, 25, 26});
      BloquearCuenta(bloqueadas, 0);
      p.BorrarCuenta(0);
      BloquearCuenta(bloqueadas, 1);
      p.BorrarCuenta(1);
    } else {
      // No way of paying chosen: the whole amount at once, in cash, is the choice the declaration holds (and the
      // page and the payment sheets show).
      if (p.Marca(M::kA1) == 0 && p.Marca(M::kA2) == 0) {
        p.Marca(M::kA1) = 1;
        p.Marca(M::kB1) = 1;
      }
      // Paying at once: the whole r is the first amount, and the second instalment with its marks
      // and account is cleared and locked.
      if (p.Marca(M::kA1) == 1) {
        p.PonerDoble(M::kPrimerImporte, r);
        p.Marca(M::kA2) = 0;
        p.Marca(M::kC1) = 0;
        p.Marca(M::kC2) = 0;
        p.PonerDoble(M::kSegundoImporte, 0.0);
        Bloquear(bloqueadas, {31, 32});
        BloquearCuenta(bloqueadas, 1);
        p.BorrarCuenta(1);
      } else {
        // With no C mark chosen, C1 is the default. The first instalment is kPartePrimerPlazo
        // times r, and the second holds the remainder only when C1 is unset. Example: r 1000 with
        // C2 gives 1000*kPartePrimerPlazo first and the rest second; C1 instead closes the second
        // account.
        if (p.Marca(M::kC1) == 0 && p.Marca(M::kC2) == 0) p.Marca(M::kC1) = 1;
        const double primero = kPartePrimerPlazo * r;
        p.PonerDoble(M::kPrimerImporte, primero);
        p.PonerDoble(M::kSegundoImporte, p.Marca(M::kC1) == 0 ? r - primero : 0.0);
        p.Marca(M::kA1) = 0;
        if (p.Marca(M::kC1) == 1) {
          BloquearCuenta(bloqueadas, 1);
          p.BorrarCuenta(1);
        }
      }
      // B1 closes the first account; any other value of B1 is set to 0, with B2 left as chosen.
      if (p.Marca(M::kB1) == 1) {
        p.Marca(M::kB2) = 0;
        BloquearCuenta(bloqueadas, 0);
        p.BorrarCuenta(0);
      } else {
        p.Marca(M::kB1) = 0;
      }
    }
    return bloqueadas;
  }

  // A person whose final difference is marked pays it at once, or has nothing to pay; never a refund.
  const std::size_t q = static_cast<std::size_t>(sujeto - 1);
  // The amount paid is the stored difference itself; copia only decides whether there is one to
  // pay.
  if (copia[q] > 0) {
    p.PonerDoble(M::kPrimerImporte, p.Doble(M::kDiferencia));
    p.Marca(M::kA1) = 1;
    p.Marca(M::kA2) = 0;
    Bloquear(bloqueadas, {22, 23});
    if (p.Marca(M::kB1) == 1) {
      p.Marca(M::kB2) = 0;
      BloquearCuenta(bloqueadas, 0);
      p.BorrarCuenta(0);
    } else {
      p.Marca(M::kB1) = 0;
    }
  } else {
    // copia is ORD017's m_copiaDiferencias, bound to box 21, so that box then shows 0.
    copia[q] = 0.0;
    p.PonerDoble(M::kPrimerImporte, 0.0);
    for (const std::size_t m : {M::kA1, M::kA2, M::kB1, M::kB2}) p.Marca(m) = 0;
    Bloquear(bloqueadas, {22, 23, 25, 26});
    BloquearCuenta(bloqueadas, 0);
    p.BorrarCuenta(0);
  }
  p.Marca(M::kC1) = 0;
  p.Marca(M::kC2) = 0;
  p.PonerDoble(M::kSegundoImporte, 0.0);
  // No second instalment: its account is closed with its marks (it would show what is typed and keep nothing).
  Bloquear(bloqueadas, {31, 32});
  BloquearCuenta(bloqueadas, 1);
  p.BorrarCuenta(1);
  p.Marca(M::kD1) = 0;
  p.Marca(M::kD2) = 0;
  p.PonerDoble(M::kDevolucion, 0.0);
  Bloquear(bloqueadas, {38, 39});
  BloquearCuenta(bloqueadas, 2);
  p.BorrarCuenta(2);
  return bloqueadas;
}

// Uses a local copy of the stored differences, so a zero the rules put into copia is not kept.
void AplicarReglasPago(DatosRenta& datos, int sujeto) {
  std::array<double, 5> copia{};
  std::memcpy(copia.data(), datos.Resultados.octetos + M::kDiferencia, sizeof copia);
  AplicarReglasPago(datos, sujeto, copia);
}

// Applies the rules to each present person and reports whether any byte of the results block
// changed, by comparing with the copy taken first.
bool AplicarReglasPagoPresentes(DatosRenta& datos) {
  const RegResultados antes = datos.Resultados;
  const SSujetos sujetos = DerivarSujetos(datos.DatosFamilia);
  for (int sujeto = 1; sujeto <= kNumeroSujetos; ++sujeto) {
    if (sujetos.presentes[static_cast<std::size_t>(sujeto - 1)] != 0) AplicarReglasPago(datos, sujeto);
  }
  return std::memcmp(&antes, &datos.Resultados, sizeof antes) != 0;
}

// ---- ORD017 ----

CControlesORD017::CControlesORD017() = default;
CControlesORD017::~CControlesORD017() = default;

void CControlesORD017::PonerDatos(DatosRenta* datos, SCabeceraPagina cabecera, marco::CValidador* validador) {
  m_pDatos = datos;
  m_cabecera = cabecera;
  m_pValidador = validador;
}

// When a renta document is found, its validator replaces the one given to PonerDatos; otherwise
// the given one stays.
void CControlesORD017::TomarDocumento() {
  if (CRentaDoc* documento = TomarDocumentoRenta(*this, m_pDatos, m_cabecera)) {
    m_pValidador = &documento->Validador();
  }
}

// A current person out of range falls back to the family unit.
int CControlesORD017::Sujeto() {
  const std::int32_t sujeto = marco::DameSujetoActual();
  return sujeto >= 1 && sujeto <= kNumeroSujetos ? sujeto : marco::kSujetoUnidadFamiliar;
}

unsigned char& CControlesORD017::Byte(std::size_t desp) {
  return m_pDatos->Resultados.octetos[desp + static_cast<std::size_t>(Sujeto() - 1)];
}

// Unbinds, finds the document and rebinds: the four header and copy boxes go to this object's
// storage, the rest to the data table. Box 21 is bound to m_copiaDiferencias, refreshed from the
// data on each bind, so edits there reach the rules but not the stored differences.
void CControlesORD017::Enlazar(int liberarAntes) {
  if (liberarAntes != 0) LiberarEnlaces();
  TomarDocumento();
  LiberarEnlaces();
  if (m_pDatos == nullptr) return;
  std::memcpy(m_copiaDiferencias.data(), m_pDatos->Resultados.octetos + M::kDiferencia, sizeof m_copiaDiferencias);
  EnlazarCasilla(CampoDeNumero(kCasillaNombre), m_cabecera.nombre, kAnchoCabeceraTexto);
  EnlazarCasilla(CampoDeNumero(kCasillaNifDeclarante), m_cabecera.nif, kAnchoCabeceraNif);
  EnlazarCasilla(CampoDeNumero(kCasillaCopia), m_copiaDiferencias.data(), sizeof m_copiaDiferencias);
  EnlazarCasilla(CampoDeNumero(kCasillaEjemplar), m_cabecera.ejemplar, kAnchoCabeceraTexto);
  EnlazarCasillasDatos(*this, kCasillasPago, *m_pDatos);
  // What the rules set as the page is bound (shown or printed) is what the declaration holds from then on: a
  // change they make is a change of the declaration, stored with it.
  const RegResultados antes = m_pDatos->Resultados;
  AvisoCampo(0);
  if (std::memcmp(&antes, &m_pDatos->Resultados, sizeof antes) != 0) {
    if (marco::CProg32Doc* documento = DameDocumento()) documento->Modify(true);
  }
}

void CControlesORD017::LiberarEnlaces() {
  for (int i = 0; i < NumeroCampos(); ++i) EnlazarCasilla(Campo(i), nullptr, 0);
}

void CControlesORD017::Refrescar() { Enlazar(0); }

// Reruns the rules for the current person on every notice, whatever the field, and makes each
// governed box read-only exactly when the rules lock it.
void CControlesORD017::AvisoCampo(int /*numero*/) {
  if (m_pDatos == nullptr) return;
  const CasillasBloqueadas bloqueadas = AplicarReglasPago(*m_pDatos, Sujeto(), m_copiaDiferencias);
  // The boxes the rules speak of: the marks, the accounts; the others keep the state of their layout.
  static constexpr int kGobernadas[] = {22, 23, 25, 26, 27, 28, 29, 30, 31, 32,
                                        34, 35, 36, 37, 38, 39, 41, 42, 43, 44};
  for (const int n : kGobernadas) PonerSoloLectura(CampoDeNumero(n), bloqueadas.test(static_cast<std::size_t>(n)));
}

bool CControlesORD017::SinFraccionarPorMarca() {
  return m_pDatos != nullptr && TieneMarcaDiferencia(*m_pDatos, Sujeto());
}

// With a difference mark, shows a message and returns 0; otherwise sets A1 to the opposite of A2
// and returns 1.
int CControlesORD017::ReglaSegundoPlazo() {
  if (m_pDatos == nullptr) return 0;
  if (TieneMarcaDiferencia(*m_pDatos, Sujeto())) {
    marco::CDlgMensaje().MostrarMensaje(kMensajeSinFraccionar, marco::IconoMano);
    return 0;
  }
  Byte(M::kA1) = Byte(M::kA2) == 1 ? 0 : 1;
  return 1;
}

// Keeps paired marks exclusive after box numero changes: par sets the other mark to 0 when its own
// is 1, else to 1. It returns 1 for mark boxes so the view marks the document modified.
int CControlesORD017::AplicarDependencia(int numero) {
  if (m_pDatos == nullptr) return 0;
  const auto par = [&](std::size_t propia, std::size_t otra) { Byte(otra) = Byte(propia) == 1 ? 0 : 1; };
  switch (numero) {
    // Setting box 22 (A1) clears A2. Clearing it asks ReglaSegundoPlazo, and A2 is set only when a
    // split is allowed.
    case 22:
      if (Byte(M::kA1) == 1) {
        Byte(M::kA2) = 0;
      } else if (ReglaSegundoPlazo() != 0) {
        Byte(M::kA2) = 1;
      }
      break;
    case 23: ReglaSegundoPlazo(); break;
    case 25: par(M::kB1, M::kB2); break;
    case 26: par(M::kB2, M::kB1); break;
    case 31: par(M::kC1, M::kC2); break;
    case 32: {
      par(M::kC2, M::kC1);
      if (Byte(M::kC2) == 1) {
        // Account 2 still empty: it takes account 1.
        const std::size_t q = static_cast<std::size_t>(Sujeto() - 1);
        unsigned char* r = m_pDatos->Resultados.octetos;
        bool vacia = true;
        // Only the first byte of each part is checked, and a zero or a space counts as empty.
        for (int parte = 0; parte < 4; ++parte) {
          const unsigned char c = r[M::kPartesCuentas[1][parte] + kAnchosCuenta[parte] * q];
          if (c != 0 && c != ' ') vacia = false;
        }
        if (vacia) {
          for (int parte = 0; parte < 4; ++parte) {
            const std::size_t ancho = kAnchosCuenta[parte];
            std::memcpy(r + M::kPartesCuentas[1][parte] + ancho * q, r + M::kPartesCuentas[0][parte] + ancho * q,
                        ancho);
          }
        }
      }
      break;
    }
    case 38: par(M::kD1, M::kD2); break;
    case 39: par(M::kD2, M::kD1); break;
    default: return 0;
  }
  return 1;
}

// Clearing one mark of a pair selects its partner; for example, clearing box 25 (B1) sets B2.
int CControlesORD017::MarcaBorrada(int numero) {
  if (m_pDatos == nullptr) return 0;
  switch (numero) {
    case 22:
      if (ReglaSegundoPlazo() != 0) Byte(M::kA2) = 1;
      break;
    case 23: Byte(M::kA1) = 1; break;
    case 25: Byte(M::kB2) = 1; break;
    case 26: Byte(M::kB1) = 1; break;
    case 31: Byte(M::kC2) = 1; break;
    case 32: Byte(M::kC1) = 1; break;
    case 38: Byte(M::kD2) = 1; break;
    case 39: Byte(M::kD1) = 1; break;
    default: return 0;
  }
  return 1;
}

// Finds the account and part of box numero; for example, box 36 is account 1, part 2, width 2. The
// four parts are joined, with NULs read as spaces, and validated as one. On failure only the
// checked part is blanked with spaces and 0 is returned. A non-account box, missing data or a
// missing validator counts as accepted.
int CControlesORD017::ComprobarCuenta(int numero) {
  if (m_pDatos == nullptr) return 1;
  int cuenta = -1;
  for (int k = 0; k < 3; ++k) {
    if (numero >= kPrimeraCasillaCuenta[k] && numero < kPrimeraCasillaCuenta[k] + 4) cuenta = k;
  }
  if (cuenta < 0 || m_pValidador == nullptr) return 1;
  const std::size_t q = static_cast<std::size_t>(Sujeto() - 1);
  unsigned char* r = m_pDatos->Resultados.octetos;
  std::string entera;
  for (int parte = 0; parte < 4; ++parte) {
    const std::size_t ancho = kAnchosCuenta[parte];
    entera.append(reinterpret_cast<const char*>(r + M::kPartesCuentas[cuenta][parte] + ancho * q), ancho);
  }
  for (char& c : entera) {
    if (c == '\0') c = ' ';
  }
  if (m_pValidador->ValidarCampo(10, entera.data()) != 0) return 1;
  const int parte = numero - kPrimeraCasillaCuenta[cuenta];
  const std::size_t ancho = kAnchosCuenta[parte];
  std::memset(r + M::kPartesCuentas[cuenta][parte] + ancho * q, ' ', ancho);
  return 0;
}

// ---- ORD018 ----

void CControlesORD018::PonerDatos(DatosRenta* datos, SCabeceraPagina cabecera) {
  m_pDatos = datos;
  m_cabecera = cabecera;
}

// Binds the ORD017 table one entry at a time, with box numbers shifted and box 23 left out. Box 21
// is bound straight to the stored differences, not to a copy, and no payment rules run.
void CControlesORD018::Enlazar(int liberarAntes) {
  if (liberarAntes != 0) LiberarEnlaces();
  TomarDocumentoRenta(*this, m_pDatos, m_cabecera);
  LiberarEnlaces();
  if (m_pDatos == nullptr) return;
  // ORD017's places: boxes 1-22 the same (21 the final differences themselves), then one less from ORD017's 24.
  const auto numero = [](int n) { return n <= 22 ? n : n - 1; };
  for (const SCasillaDatos& c : kCasillasPago) {
    if (c.numero == 23) continue;
    const SCasillaDatos propia{numero(c.numero), c.valor, c.enlace};
    EnlazarCasillasDatos(*this, std::span<const SCasillaDatos>(&propia, 1), *m_pDatos);
  }
  EnlazarCasilla(CampoDeNumero(kCasillaNombre), m_cabecera.nombre, kAnchoCabeceraTexto);
  EnlazarCasilla(CampoDeNumero(kCasillaNifDeclarante), m_cabecera.nif, kAnchoCabeceraNif);
  EnlazarCasilla(CampoDeNumero(kCasillaCopia), m_pDatos->Resultados.octetos + M::kDiferencia, kMiembroPago);
  EnlazarCasilla(CampoDeNumero(numero(kCasillaEjemplar)), m_cabecera.ejemplar, kAnchoCabeceraTexto);
}

void CControlesORD018::LiberarEnlaces() {
  for (int i = 0; i < NumeroCampos(); ++i) EnlazarCasilla(Campo(i), nullptr, 0);
}

void CControlesORD018::Refrescar() { Enlazar(0); }

// ---- views ----

wxIMPLEMENT_DYNAMIC_CLASS(ORD017, CRentaVista);
wxIMPLEMENT_DYNAMIC_CLASS(ORD018, CRentaVista);

ORD017::ORD017() { PonerControles(std::make_unique<CControlesORD017>()); }

CControlesORD017* ORD017::Controles() const { return static_cast<CControlesORD017*>(DameControles()); }

// Rebinding reruns the payment rules before the base view refreshes.
void ORD017::RefrescarControles() {
  Controles()->Refrescar();
  CRentaVista::RefrescarControles();
}

int ORD017::Recalcular(int /*numero*/) {
  MarcarDocumentoModificado();
  RefrescarControles();
  return 0;
}

// The document counts as modified only when clearing the box changed a paired mark.
int ORD017::CampoBorrado(int numero) {
  if (Controles()->MarcaBorrada(numero) != 0) MarcarDocumentoModificado();
  RefrescarControles();
  return 1;
}

int ORD017::AplicarDependencias(int numero) {
  if (Controles()->AplicarDependencia(numero) != 0) MarcarDocumentoModificado();
  RefrescarControles();
  return 1;
}

// The account check's result is not used; the page refreshes either way.
int ORD017::ComprobarCampo(int numero) {
  Controles()->ComprobarCuenta(numero);
  RefrescarControles();
  ActualizarVistasValores();
  return 1;
}

// When a difference mark locks boxes 22 and 23, a click on them explains why with a message.
void ORD017::CampoCerradoPulsado(int numero) {
  if ((numero == 22 || numero == 23) && Controles()->SinFraccionarPorMarca()) {
    marco::CDlgMensaje().MostrarMensaje(kMensajeSinFraccionar, marco::IconoMano);
  }
}

ORD018::ORD018() { PonerControles(std::make_unique<CControlesORD018>()); }

// Unlike ORD017, this marks the document modified without refreshing the page.
int ORD018::Recalcular(int /*numero*/) {
  MarcarDocumentoModificado();
  return 0;
}

int ORD018::CampoBorrado(int /*numero*/) { return 1; }

int ORD018::ComprobarCampo(int /*numero*/) {
  RefrescarControles();
  ActualizarVistasValores();
  return 1;
}

// ---- the printed identification page of D-101 ----

class SIM010 : public CVistaIdentificacion {
 public:
  SIM010() : CVistaIdentificacion(std::make_unique<CControlesSIM001>()) {}
  std::string_view DameNombrePagina() const override { return "SIM010"; }
  int DameNumeroPagina() override { return 110; }

 private:
  wxDECLARE_DYNAMIC_CLASS(SIM010);
};
wxIMPLEMENT_DYNAMIC_CLASS(SIM010, CVistaIdentificacion);

// The array is static, so the returned span stays valid for the whole run.
std::span<wxClassInfo* const> ClasesPaginasFinales() {
  static wxClassInfo* const kClases[] = {wxCLASSINFO(SIM005), wxCLASSINFO(SIM006), wxCLASSINFO(SIM007),
                                         wxCLASSINFO(SIM010), wxCLASSINFO(ORD017), wxCLASSINFO(ORD018)};
  return kClases;
}

}  // namespace renta
