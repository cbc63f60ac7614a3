/*
 * Computes late-payment interest on eight yearly amounts held in one fixed-layout byte buffer, and
 * provides the two dialogs that edit that buffer. The buffer holds an 8-character computation date
 * at offset 0, eight 48-byte rows from offset 8 and the total as a double at 392;
 * LeerFilaIntereses and EscribirFilaIntereses convert a row to and from SFilaIntereses.
 * CalcularIntereses walks the rows, picks each row's start date and sums CalcularInteresFila over
 * the rate periods of kPeriodos: refund rows use the date typed in, and 'I' rows use the
 * finPresentacion of their year's kPlazos entry. CDlgCalculoIntereses edits m_copia, a working
 * copy of m_recibido, through per-control bindings and recomputes as fields are left; it copies
 * the result back only on OK. CDlgInteresesDemora lists holder entries, and each entry's Prop.
 * button opens the computation dialog on the buffer stored in that entry, then stores the accepted
 * buffer and its total.
 */
#include "dialogs/DlgInteresesDemora.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "framework/CodigoDescripcion.h"
#include "framework/DlgMensaje.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/Mensajes.h"
#include "framework/ReferenciaReglas.h"
#include "framework/Validador.h"
#include "platform/Texto.h"

namespace dialogos {

namespace {

// ---- the fixed tables ----

constexpr SPlazoDeclaracion kPlazos[] = {
    {1988, "30111989", "01121989"}, {1989, "20061990", "21061990"}, {1990, "20061991", "21061991"},
    {1991, "22061992", "23061992"}, {1992, "21061993", "22061993"}, {1993, "20061994", "21061994"},
    {1994, "20061995", "21061995"}, {1995, "20061996", "21061996"}, {1996, "20061997", "21061997"},
    {1997, "22061998", "01051998"}, {1998, "21061999", "02051999"},
};

// The legal rate of each period, the days of the year it is divided by and the days of the whole period.
struct SPeriodoInteres {
  std::string_view desde;
  std::string_view hasta;
  double tipo;
  double diasAno;
  double diasPeriodo;
};
// The periods are contiguous and ascending. CalcularInteresFila counts the last one only up to the
// computation day, and counts every earlier period after the one holding the start date as a whole
// period.
constexpr SPeriodoInteres kPeriodos[] = {
    {"01011988", "31121988", 0.115, 365, 366}, {"01011989", "29061990", 0.11, 365, 545},
    {"30061990", "31121991", 0.12, 365, 550},  {"01011992", "31121992", 0.12, 366, 366},
    {"01011993", "31121993", 0.12, 365, 365},  {"01011994", "31121995", 0.11, 365, 730},
    {"01011996", "31121996", 0.11, 366, 366},  {"01011997", "31121997", 0.095, 365, 365},
    {"01011998", "31121998", 0.075, 365, 365}, {"01011999", "31121999", 0.055, 365, 365},
    {"01012000", "31122000", 0.055, 366, 366},
};
// Index of that last, open-ended period.
constexpr std::size_t kUltimoPeriodo = std::size(kPeriodos) - 1;

bool DentroDe(std::string_view fecha, std::string_view desde, std::string_view hasta) {
  const int trasDesde = marco::CompararFechasOchoCifras(fecha, desde);
  const int antesHasta = marco::CompararFechasOchoCifras(fecha, hasta);
  // Both ends are inclusive. A result of -2 from the comparison against hasta is rejected, even
  // though it is below 0.
  return trasDesde >= 0 && antesHasta != -2 && antesHasta <= 0;
}

// ---- the stored computation ----

constexpr std::size_t kDespFecha = 0;
constexpr std::size_t kAnchoFechaInteresesDemora = 8;
// Layout of each of the eight rows: the year text at 0 (4 chars), the amount double at 8, the
// direction char at 16, the start date at 17 (8 chars), the days double at 32 and the interest
// double at 40. 8 + 8 * 48 = 392, so the total sits right after the last row.
constexpr std::size_t kDespFilas = 8;
constexpr std::size_t kTamanoFila = 48;
constexpr std::size_t kDespTotal = 392;
constexpr std::size_t kFilaAno = 0;
constexpr std::size_t kAnchoAnoInteresesDemora = 4;
constexpr std::size_t kFilaImporte = 8;
constexpr std::size_t kFilaSentido = 16;
constexpr std::size_t kFilaInicio = 17;
constexpr std::size_t kFilaDias = 32;
constexpr std::size_t kFilaInteres = 40;

// A stored NaN or infinity reads as 0, so a damaged buffer adds nothing to the totals.
double LeerDobleInteresesDemora(const unsigned char* p) {
  double valor = 0.0;
  std::memcpy(&valor, p, sizeof valor);
  return std::isfinite(valor) ? valor : 0.0;
}
void EscribirDoble(unsigned char* p, double valor) { std::memcpy(p, &valor, sizeof valor); }

std::string LeerTexto(const unsigned char* p, std::size_t n) { return std::string(reinterpret_cast<const char*>(p), n); }
// Pads with blanks up to n characters; text longer than n is cut.
void EscribirTexto(unsigned char* p, std::string_view texto, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) p[i] = i < texto.size() ? static_cast<unsigned char>(texto[i]) : ' ';
}

// There is no bounds check here. LeerFilaIntereses and EscribirFilaIntereses check the row first,
// and the dialog's loops stay within 0 to kFilasIntereses - 1.
unsigned char* Fila(CalculoIntereses& c, int fila) { return c.data() + kDespFilas + kTamanoFila * static_cast<std::size_t>(fila); }
const unsigned char* Fila(const CalculoIntereses& c, int fila) {
  return c.data() + kDespFilas + kTamanoFila * static_cast<std::size_t>(fila);
}

// No value: the first character is NUL or blank.
bool Vacio(std::string_view texto) { return texto.empty() || texto[0] == '\0' || texto[0] == ' '; }

// Accepts exactly four digits and returns 0 otherwise: "1998" gives 1998, while "98" or "19a8"
// give 0. No kPlazos entry has year 0, so callers treat 0 as no year.
int NumeroAno(std::string_view ano) {
  if (ano.size() != kAnchoAnoInteresesDemora) return 0;
  int valor = 0;
  for (char c : ano) {
    if (c < '0' || c > '9') return 0;
    valor = valor * 10 + (c - '0');
  }
  return valor;
}

// 'D' and 'T' both mark a refund row that has a typed start date. CalcularIntereses handles 'I'
// separately, and any other char gives no interest.
bool EsDevolucion(char sentido) { return sentido == 'D' || sentido == 'T'; }

// A date as the box shows it: dd/mm/aaaa, or nothing.
std::string FechaVisible(std::string_view fecha) {
  // "02052000" becomes "02/05/2000". A blank field or one of the wrong length shows as empty text.
  if (Vacio(fecha) || fecha.size() != kAnchoFechaInteresesDemora) return {};
  return std::string(fecha.substr(0, 2)) + "/" + std::string(fecha.substr(2, 2)) + "/" + std::string(fecha.substr(4));
}

// A typed date (dd/mm/aaaa or ddmmaaaa) as 8 digits; empty for a blank text; nothing for anything else.
std::optional<std::string> FechaTecleada(std::string_view texto) {
  std::string cifras;
  // Keeps the digits and drops '/' and blanks, so "02/05/2000" and "02052000" both give
  // "02052000". "2/5/2000" yields six digits and is refused. Whether the date exists is checked by
  // the callers, not here.
  for (char c : plataforma::Recorta(texto)) {
    if (c >= '0' && c <= '9') {
      cifras += c;
    } else if (c != '/' && c != ' ') {
      return std::nullopt;
    }
  }
  // Eight blanks, which Vacio treats as no date.
  if (cifras.empty()) return std::string(kAnchoFechaInteresesDemora, ' ');
  if (cifras.size() != kAnchoFechaInteresesDemora) return std::nullopt;
  return cifras;
}

}  // namespace

// ---- the computation ----

const SPlazoDeclaracion* PlazoDeclaracion(int ano) {
  for (const SPlazoDeclaracion& p : kPlazos) {
    if (p.ano == ano) return &p;
  }
  return nullptr;
}

// The year must first be in kPlazos, which runs from 1988 to 1998. The mode then narrows it, and
// any mode other than 1 to 3 admits every listed year.
bool AnoAdmitidoIntereses(int modo, int ano) {
  if (PlazoDeclaracion(ano) == nullptr) return false;
  switch (modo) {
    case 1: return ano <= 1996;
    case 2: return ano >= 1997;
    case 3: return ano == 1998;
    default: return true;
  }
}

SInteresFila CalcularInteresFila(double importe, std::string_view inicio, std::string_view calculo) {
  SInteresFila r;
  // The result stays at zero days and zero interest when either date is invalid or blank, or when
  // the start is after the computation day.
  if (!marco::FechaOchoCifrasValida(inicio) || !marco::FechaOchoCifrasValida(calculo) || Vacio(inicio) ||
      Vacio(calculo) || marco::CompararFechasOchoCifras(inicio, calculo) > 0) {
    return r;
  }
  // hallado is set at the period holding the start date. Every later period except the last is
  // then added whole, with its own diasPeriodo and rate.
  bool hallado = false;
  for (std::size_t i = 0; i < kUltimoPeriodo; ++i) {
    const SPeriodoInteres& p = kPeriodos[i];
    if (!hallado) {
      if (!DentroDe(inicio, p.desde, p.hasta)) continue;
      hallado = true;
      // The periods end before the computation day (from 2000 on); a start within one counts to its end.
      const double d = static_cast<double>(marco::DiasEntreFechasOchoCifras(inicio, p.hasta));
      r.dias = d;
      r.interes = d * importe * p.tipo / p.diasAno;
    } else {
      // With an amount of 1000, a start in 1998 adds the whole 1999 period as 365 * 1000 * 0.055 /
      // 365 = 55.
      r.interes += p.diasPeriodo * importe * p.tipo / p.diasAno;
      r.dias += p.diasPeriodo;
    }
  }
  const SPeriodoInteres& ultimo = kPeriodos[kUltimoPeriodo];
  double d = 0.0;
  // In the last period, a start inside it counts from the start to the computation day. A start in
  // an earlier period counts the days between 01012000 and the computation day plus 1. A start
  // outside every period, or a computation day before 2000, adds nothing.
  if (DentroDe(inicio, ultimo.desde, calculo)) {
    d = static_cast<double>(marco::DiasEntreFechasOchoCifras(inicio, calculo));
  } else if (hallado && marco::CompararFechasOchoCifras(calculo, ultimo.desde) >= 0) {
    d = static_cast<double>(marco::DiasEntreFechasOchoCifras(ultimo.desde, calculo)) + 1.0;
  }
  r.interes += d * importe * ultimo.tipo / ultimo.diasAno;
  r.dias += d;
  return r;
}

SFilaIntereses LeerFilaIntereses(const CalculoIntereses& calculo, int fila) {
  SFilaIntereses f;
  // An out-of-range row gives a default SFilaIntereses.
  if (fila < 0 || fila >= kFilasIntereses) return f;
  const unsigned char* p = Fila(calculo, fila);
  f.ano = LeerTexto(p + kFilaAno, kAnchoAnoInteresesDemora);
  f.importe = LeerDobleInteresesDemora(p + kFilaImporte);
  f.sentido = static_cast<char>(p[kFilaSentido]);
  f.inicio = LeerTexto(p + kFilaInicio, kAnchoFechaInteresesDemora);
  f.dias = LeerDobleInteresesDemora(p + kFilaDias);
  f.interes = LeerDobleInteresesDemora(p + kFilaInteres);
  return f;
}

void EscribirFilaIntereses(CalculoIntereses& calculo, int fila, const SFilaIntereses& v) {
  if (fila < 0 || fila >= kFilasIntereses) return;
  unsigned char* p = Fila(calculo, fila);
  std::memset(p + kFilaAno, 0, kAnchoAnoInteresesDemora);
  // The field is zero-filled first, so a shorter year leaves NULs that Vacio treats as empty, and
  // a longer one is cut to four chars.
  std::memcpy(p + kFilaAno, v.ano.data(), std::min(v.ano.size(), kAnchoAnoInteresesDemora));
  EscribirDoble(p + kFilaImporte, v.importe);
  p[kFilaSentido] = static_cast<unsigned char>(v.sentido);
  std::memset(p + kFilaInicio, 0, kAnchoFechaInteresesDemora);
  std::memcpy(p + kFilaInicio, v.inicio.data(), std::min(v.inicio.size(), kAnchoFechaInteresesDemora));
  EscribirDoble(p + kFilaDias, v.dias);
  EscribirDoble(p + kFilaInteres, v.interes);
}

std::string FechaCalculoIntereses(const CalculoIntereses& calculo) {
  return LeerTexto(calculo.data() + kDespFecha, kAnchoFechaInteresesDemora);
}

void PonerFechaCalculoIntereses(CalculoIntereses& calculo, std::string_view fecha) {
  EscribirTexto(calculo.data() + kDespFecha, fecha, kAnchoFechaInteresesDemora);
}

double TotalIntereses(const CalculoIntereses& calculo) { return LeerDobleInteresesDemora(calculo.data() + kDespTotal); }

void CalcularIntereses(CalculoIntereses& calculo) {
  const std::string fecha = FechaCalculoIntereses(calculo);
  double total = 0.0;
  // Each row's days and interest are rewritten on every run, so a row that no longer qualifies is
  // reset to the zeros of a default SInteresFila.
  for (int r = 0; r < kFilasIntereses; ++r) {
    SFilaIntereses f = LeerFilaIntereses(calculo, r);
    SInteresFila resultado;
    // Nothing is computed without a computation date, a year and a nonzero amount.
    if (!Vacio(fecha) && !Vacio(f.ano) && f.importe != 0.0) {
      if (EsDevolucion(f.sentido) && !Vacio(f.inicio) && marco::FechaOchoCifrasValida(f.inicio)) {
        resultado = CalcularInteresFila(f.importe, f.inicio, fecha);
      } else if (f.sentido == 'I') {
        // The start of an 'I' row is written back into the row, so the dialog shows the date used.
        // A year not in kPlazos gives no interest.
        if (const SPlazoDeclaracion* plazo = PlazoDeclaracion(NumeroAno(f.ano))) {
          f.inicio = std::string(plazo->finPresentacion);
          resultado = CalcularInteresFila(f.importe, f.inicio, fecha);
        }
      }
    }
    f.dias = resultado.dias;
    f.interes = resultado.interes;
    total += resultado.interes;
    EscribirFilaIntereses(calculo, r, f);
  }
  // The total is the sum of the row interests just written.
  EscribirDoble(calculo.data() + kDespTotal, total);
}

// ---- the computation dialog ----

namespace {

constexpr int kRecursoCalculo = 179;
constexpr int kIdFechaCalculo = 1159;
constexpr int kIdTotal = 1472;
constexpr int kIdAyuda = 1268;
// The column ids of the eight rows, in row order; FilaDe maps a control id back to its row.
constexpr int kIdsAno[] = {1517, 1518, 1521, 1522, 1523, 1525, 1527, 1529};
constexpr int kIdsImporte[] = {1397, 1401, 1404, 1408, 1413, 1417, 1420, 1423};
constexpr int kIdsSentido[] = {1530, 1531, 1533, 1535, 1537, 1541, 1545, 1565};
constexpr int kIdsInicio[] = {1568, 1571, 1574, 1576, 1578, 1579, 1580, 1582};
constexpr int kIdsDias[] = {1520, 1550, 1552, 1554, 1556, 1558, 1560, 1562};
constexpr int kIdsInteres[] = {1440, 1442, 1445, 1449, 1453, 1457, 1462, 1467};

int FilaDe(const int (&ids)[kFilasIntereses], int id) {
  for (int r = 0; r < kFilasIntereses; ++r) {
    if (ids[r] == id) return r;
  }
  // Returns -1 when the id is not in that column.
  return -1;
}

constexpr std::string_view kTituloCalculo = "CALCULO DE INTERESES DE DEMORA:";

marco::CPlantillaDialogo PlantillaCalculo() {
  constexpr int kX = 6;
  constexpr int kAncho = 420;
  constexpr int kYCabecera = 26;
  constexpr int kYPrimera = 46;
  constexpr int kAltoFila = 15;
  constexpr int xs[] = {kX, 44, 118, 150, 210, 250};
  constexpr int ws[] = {34, 70, 28, 56, 36, 70};
  constexpr std::string_view cabeceras[] = {"Ejercicio", "Importe", "I=Ingresar\nD=Devolver", "Fecha inicio",
                                            "D\xED" "as", "Intereses"};
  // The height is 46 + 15 * 8 + 80 = 246; the total line sits at y 170, the help text at 188 and
  // the buttons at 204.
  marco::CPlantillaDialogo p(kAncho, kYPrimera + kAltoFila * kFilasIntereses + 80, kTituloCalculo);
  p.Estatico(-1, "Fecha de c\xE1lculo:", {kX, 8, 70, 10});
  p.Edicion(kIdFechaCalculo, {80, 6, 56, 12}, 0, 10);
  for (int c = 0; c < 6; ++c) p.Estatico(-1, cabeceras[c], {xs[c], kYCabecera, ws[c], 18});
  for (int r = 0; r < kFilasIntereses; ++r) {
    const int y = kYPrimera + kAltoFila * r;
    p.Edicion(kIdsAno[r], {xs[0], y, ws[0], 12}, 0, 4);
    p.Importe(kIdsImporte[r], {xs[1], y, ws[1], 12}, 13);
    p.Edicion(kIdsSentido[r], {xs[2], y, ws[2] - 8, 12}, marco::kEdicionMayusculas, 1);
    p.Edicion(kIdsInicio[r], {xs[3], y, ws[3], 12}, 0, 10);
    p.Importe(kIdsDias[r], {xs[4], y, ws[4], 12}, 6);
    p.Importe(kIdsInteres[r], {xs[5], y, ws[5], 12}, 13);
  }
  const int yTotal = kYPrimera + kAltoFila * kFilasIntereses + 4;
  p.Estatico(-1, "Total intereses", {xs[4] - 30, yTotal + 2, 64, 10});
  p.Importe(kIdTotal, {xs[5], yTotal, ws[5], 12}, 13);
  p.Estatico(kIdAyuda, "", {kX, yTotal + 18, kAncho - 2 * kX, 10});
  const int yBotones = yTotal + 34;
  p.Aceptar({kAncho - 194, yBotones, 60, 18}).Cancelar({kAncho - 130, yBotones, 60, 18});
  p.Ayuda({kAncho - 66, yBotones, 60, 18});
  return p;
}

}  // namespace

CDlgCalculoIntereses::CDlgCalculoIntereses(wxWindow* padre)
    : marco::CTemplateDlg(kRecursoCalculo, padre), m_strTituloBase(kTituloCalculo) {
  Plantilla() = PlantillaCalculo();
}

void CDlgCalculoIntereses::PonerTitular(std::uint8_t titular) {
  std::string_view nombre;
  switch (titular) {
    case 1: nombre = "CONJUNTA"; break;
    case 2: nombre = "DECLARANTE"; break;
    case 3: nombre = "C\xD3NYUGE"; break;
    default: break;
  }
  // Holders 1, 2 and 3 append a name to the base title; any other value sets the base title alone.
  Plantilla().Titulo(nombre.empty() ? m_strTituloBase : m_strTituloBase + " " + std::string(nombre));
}

// Every binding works on m_copia: the row lambdas capture a pointer into their own row, and the
// date and total lambdas capture this. m_recibido therefore stays untouched until OnOK.
void CDlgCalculoIntereses::EnlazarCampos() {
  marco::SEnlaceControl fecha;
  fecha.mostrar = [this] { return FechaVisible(FechaCalculoIntereses(m_copia)); };
  fecha.guardar = [this](std::string_view texto) {
    const std::optional<std::string> f = FechaTecleada(texto);
    // A date that FechaTecleada refuses shows the message and is not stored.
    if (!f) {
      marco::CDlgMensaje().MostrarMensaje("FECHAM", marco::IconoMano);
      return false;
    }
    PonerFechaCalculoIntereses(m_copia, *f);
    return true;
  };
  CDialogoBase::Enlazar(kIdFechaCalculo, std::move(fecha));

  for (int r = 0; r < kFilasIntereses; ++r) {
    unsigned char* fila = Fila(m_copia, r);
    marco::SEnlaceControl ano;
    ano.mostrar = [fila] {
      const std::string t = LeerTexto(fila + kFilaAno, kAnchoAnoInteresesDemora);
      return Vacio(t) ? std::string() : std::string(plataforma::RecortaDerecha(t));
    };
    ano.guardar = [fila](std::string_view texto) {
      const std::string_view limpio = plataforma::Recorta(texto);
      // An empty year is stored as four NULs.
      if (limpio.empty()) {
        std::memset(fila + kFilaAno, 0, kAnchoAnoInteresesDemora);
        return true;
      }
      // Only the format is checked here. Whether the mode admits the year is decided in CambiarAno
      // once the field is left.
      if (NumeroAno(limpio) == 0) {
        marco::CDlgMensaje().MostrarMensaje("CVANO1", marco::IconoAsterisco);
        return false;
      }
      // A nonzero NumeroAno guarantees that limpio has exactly four chars.
      std::memcpy(fila + kFilaAno, limpio.data(), kAnchoAnoInteresesDemora);
      return true;
    };
    CDialogoBase::Enlazar(kIdsAno[r], std::move(ano));

    marco::SEnlaceControl importe;
    importe.mostrar = [fila] {
      return marco::TextoImporteDialogo(LeerDobleInteresesDemora(fila + kFilaImporte), 0, false);
    };
    importe.guardar = [fila](std::string_view texto) {
      double valor = 0.0;
      // Refused without a message: unreadable text, a value that is not finite, a negative value,
      // a value over kImporteMaximoCapital, or one with a fractional part such as 1000.5.
      if (!marco::LeerImporteDialogo(texto, valor) || !std::isfinite(valor) || valor < 0.0 ||
          valor > kImporteMaximoCapital || std::trunc(valor) != valor) {
        return false;
      }
      EscribirDoble(fila + kFilaImporte, valor);
      return true;
    };
    importe.maximo = kImporteMaximoCapital;
    CDialogoBase::Enlazar(kIdsImporte[r], std::move(importe));

    marco::SEnlaceControl sentido;
    sentido.mostrar = [fila] {
      const char c = static_cast<char>(fila[kFilaSentido]);
      return Vacio(std::string_view(&c, 1)) ? std::string() : std::string(1, c);
    };
    sentido.guardar = [fila](std::string_view texto) {
      const std::string_view limpio = plataforma::Recorta(texto);
      // A cleared direction is stored as NUL.
      if (limpio.empty()) {
        fila[kFilaSentido] = 0;
        return true;
      }
      // Only the first char is uppercased, so "d" becomes 'D', while "DI" fails the length test.
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(limpio[0])));
      if (limpio.size() != 1 || (c != 'I' && !EsDevolucion(c))) {
        marco::CDlgMensaje().MostrarMensaje(marco::kMensajeCodigoNoExiste, marco::IconoExclamacion);
        return false;
      }
      fila[kFilaSentido] = static_cast<unsigned char>(c);
      return true;
    };
    CDialogoBase::Enlazar(kIdsSentido[r], std::move(sentido));

    marco::SEnlaceControl inicio;
    inicio.mostrar = [fila] { return FechaVisible(LeerTexto(fila + kFilaInicio, kAnchoFechaInteresesDemora)); };
    inicio.guardar = [fila](std::string_view texto) {
      const std::optional<std::string> f = FechaTecleada(texto);
      if (!f) {
        marco::CDlgMensaje().MostrarMensaje("FECHAM", marco::IconoMano);
        return false;
      }
      // f holds either eight digits or eight blanks, so copying exactly eight bytes always fits.
      std::memcpy(fila + kFilaInicio, f->data(), kAnchoFechaInteresesDemora);
      return true;
    };
    CDialogoBase::Enlazar(kIdsInicio[r], std::move(inicio));

    marco::SEnlaceControl dias;
    dias.mostrar = [fila] { return marco::TextoImporteDialogo(LeerDobleInteresesDemora(fila + kFilaDias), 0, false); };
    // Days, interest and total are output only: HabilitarFilas disables their controls, and their
    // guardar accepts anything without storing it.
    dias.guardar = [](std::string_view) { return true; };
    CDialogoBase::Enlazar(kIdsDias[r], std::move(dias));
    marco::SEnlaceControl interes;
    interes.mostrar = [fila] {
      return marco::TextoImporteDialogo(LeerDobleInteresesDemora(fila + kFilaInteres), 0, false);
    };
    interes.guardar = [](std::string_view) { return true; };
    CDialogoBase::Enlazar(kIdsInteres[r], std::move(interes));
  }
  marco::SEnlaceControl total;
  total.mostrar = [this] { return marco::TextoImporteDialogo(TotalIntereses(m_copia), 0, false); };
  total.guardar = [](std::string_view) { return true; };
  CDialogoBase::Enlazar(kIdTotal, std::move(total));
}

int CDlgCalculoIntereses::OnInitDialog() {
  marco::CTemplateDlg::OnInitDialog();
  // m_copia is filled before EnlazarCampos and before ActualizarDatos(0) displays it.
  m_copia = m_recibido;
  EnlazarCampos();
  HabilitarFilas();
  ActualizarDatos(0);
  return 1;
}

// A row's direction opens only once the row has a year, and its start date only for a refund
// direction, since 'I' rows take their start from kPlazos.
void CDlgCalculoIntereses::HabilitarFilas() {
  for (int r = 0; r < kFilasIntereses; ++r) {
    const SFilaIntereses f = LeerFilaIntereses(m_copia, r);
    const bool ano = !Vacio(f.ano);
    HabilitarControl(kIdsSentido[r], ano);
    HabilitarControl(kIdsInicio[r], ano && EsDevolucion(f.sentido));
    HabilitarControl(kIdsDias[r], false);
    HabilitarControl(kIdsInteres[r], false);
  }
  HabilitarControl(kIdTotal, false);
}

bool CDlgCalculoIntereses::ComprobarFechaInicio(int fila) {
  const SFilaIntereses f = LeerFilaIntereses(m_copia, fila);
  const SPlazoDeclaracion* plazo = PlazoDeclaracion(NumeroAno(f.ano));
  const std::string calculo = FechaCalculoIntereses(m_copia);
  // A start date is a valid date within [first refund day of its year, computation day] (no computation day yet:
  // no upper bound); an empty one waits.
  if (Vacio(f.inicio)) return true;
  // A date typed in a row whose year is not in kPlazos fails, because there is no first refund day
  // to compare with.
  return plazo != nullptr && marco::FechaOchoCifrasValida(f.inicio) &&
         marco::CValidador::ValidarFechaCampo(f.inicio, plazo->primerDiaDevolucion, calculo, 1, 0) != 0;
}

bool CDlgCalculoIntereses::ComprobarFechasDevolucion() {
  bool correctas = true;
  for (int r = 0; r < kFilasIntereses; ++r) {
    SFilaIntereses f = LeerFilaIntereses(m_copia, r);
    // Only refund rows with a year and an amount are checked. A bad start date is blanked rather
    // than refused, and one message covers all the rows.
    if (Vacio(f.ano) || f.importe == 0.0 || !EsDevolucion(f.sentido) || ComprobarFechaInicio(r)) continue;
    f.inicio = std::string(kAnchoFechaInteresesDemora, ' ');
    EscribirFilaIntereses(m_copia, r, f);
    correctas = false;
  }
  if (!correctas) {
    // The display is refreshed before the message, so the blanked dates are already showing when
    // it appears.
    ActualizarDatos(0);
    marco::CDlgMensaje().MostrarMensaje("FECHAM", marco::IconoMano);
  }
  return correctas;
}

void CDlgCalculoIntereses::Recalcular() {
  CalcularTodo();
  HabilitarFilas();
  ActualizarDatos(0);
}

void CDlgCalculoIntereses::CambiarAno(int fila) {
  SFilaIntereses f = LeerFilaIntereses(m_copia, fila);
  // An emptied year resets the whole row. A year the mode does not admit is cleared on its own,
  // keeping the amount and the direction, and nothing is recomputed until a valid year is given.
  if (Vacio(f.ano)) {
    f = SFilaIntereses{};
    EscribirFilaIntereses(m_copia, fila, f);
  } else if (!AnoAdmitidoIntereses(m_nModo, NumeroAno(f.ano))) {
    f.ano.clear();
    EscribirFilaIntereses(m_copia, fila, f);
    ActualizarDatos(0);
    marco::CDlgMensaje().MostrarMensaje("CVANO1", marco::IconoAsterisco);
    return;
  }
  // A new year changes the first refund day taken from kPlazos, so the start dates are checked
  // again before the recomputation.
  ComprobarFechasDevolucion();
  Recalcular();
}

int CDlgCalculoIntereses::AlSalirDeCampo(int id) {
  if (!PermitirSalidaCampo()) return 1;
  if (id == kIdFechaCalculo) {
    std::array<char, kAnchoFechaInteresesDemora> fecha{};
    std::memcpy(fecha.data(), m_copia.data() + kDespFecha, kAnchoFechaInteresesDemora);
    // A typed date that ValidarCampo(19, …) refuses is blanked, the start dates are rechecked
    // against no upper bound, and focus returns to the date with a result of 0.
    if (!Vacio(std::string_view(fecha.data(), kAnchoFechaInteresesDemora)) &&
        marco::CValidador().ValidarCampo(19, fecha.data()) == 0) {
      PonerFechaCalculoIntereses(m_copia, std::string(kAnchoFechaInteresesDemora, ' '));
      ComprobarFechasDevolucion();
      ActualizarDatos(0);
      PonerFoco(kIdFechaCalculo);
      return 0;
    }
    ComprobarFechasDevolucion();
    Recalcular();
    return 1;
  }
  if (const int r = FilaDe(kIdsAno, id); r >= 0) {
    // m_anoAlEntrar is set in AlEntrarEnCampo, so the row is reworked only when the year text
    // changed during this visit to the field.
    if (LeerTexto(Fila(m_copia, r) + kFilaAno, kAnchoAnoInteresesDemora) != m_anoAlEntrar) CambiarAno(r);
    return 1;
  }
  // A new amount or direction can turn a row into a refund row with a start date not yet checked,
  // so the dates are rechecked before the recomputation.
  if (FilaDe(kIdsImporte, id) >= 0 || FilaDe(kIdsSentido, id) >= 0) {
    ComprobarFechasDevolucion();
    Recalcular();
    return 1;
  }
  if (const int r = FilaDe(kIdsInicio, id); r >= 0) {
    // A bad start date is blanked, the message is shown and focus returns to that date.
    if (!ComprobarFechaInicio(r)) {
      SFilaIntereses f = LeerFilaIntereses(m_copia, r);
      f.inicio = std::string(kAnchoFechaInteresesDemora, ' ');
      EscribirFilaIntereses(m_copia, r, f);
      ActualizarDatos(0);
      marco::CDlgMensaje().MostrarMensaje("FECHAM", marco::IconoMano);
      PonerFoco(id);
      return 0;
    }
    Recalcular();
    return 1;
  }
  return 1;
}

int CDlgCalculoIntereses::AlEntrarEnCampo(int id) {
  std::string_view ayuda;
  if (id == kIdFechaCalculo) {
    ayuda = "Fechas v\xE1lidas: De 02/05/2000 a 31/12/2000";
  } else if (const int r = FilaDe(kIdsAno, id); r >= 0) {
    // Snapshot compared in AlSalirDeCampo to detect a changed year.
    m_anoAlEntrar = LeerTexto(Fila(m_copia, r) + kFilaAno, kAnchoAnoInteresesDemora);
    switch (m_nModo) {
      case 1: ayuda = "Ejercicios v\xE1lidos: De 1988 a 1996"; break;
      case 2: ayuda = "Ejercicios v\xE1lidos: 1997 y 1998"; break;
      case 3: ayuda = "Ejercicio v\xE1lido: 1998"; break;
      default: break;
    }
  }
  // Fields other than the date and the years clear the help line.
  PonerTextoControl(kIdAyuda, ayuda);
  return 1;
}

int CDlgCalculoIntereses::AlComando(int id, int) {
  // Only the help button is handled; every other command returns 0.
  if (id != marco::kIdBotonAyuda) return 0;
  if (Ventana() != nullptr) Ventana()->MostrarAyuda(kContextoAyudaIntereses);
  return 1;
}

void CDlgCalculoIntereses::OnOK() {
  ActualizarDatos(1);
  // The figures shown are the ones kept: the computation is run once more on what was typed last.
  CalcularTodo();
  m_recibido = m_copia;
  marco::CTemplateDlg::OnOK();
}

// ---- the holder entries ----

namespace {

constexpr int kRecursoIntereses = 207;
constexpr int kIdsTitular[] = {1273, 1284, 1295};
constexpr int kIdsTotal[] = {1199, 1206, 1214};
constexpr int kIdsDesglose[] = {1373, 1374, 1375};

constexpr SFormaBloque kFormaIntereses{kEntradasIntereses, 1, kTamanoEntradaIntereses, 0, true};

marco::CPlantillaDialogo PlantillaIntereses() {
  constexpr int kX = 6;
  constexpr int kAncho = 200;
  constexpr int kYPrimera = 26;
  constexpr int kAltoFila = 18;
  marco::CPlantillaDialogo p(kAncho, kYPrimera + kAltoFila * kEntradasIntereses + 60, "INTERESES DE DEMORA");
  p.Estatico(-1, "Titular", {kX, 8, 34, 16});
  p.Estatico(-1, "Intereses", {44, 8, 70, 16});
  p.Estatico(-1, "Desglose", {120, 8, kAncho - 120 - kX, 16});
  for (int e = 0; e < kEntradasIntereses; ++e) {
    const int y = kYPrimera + kAltoFila * e;
    p.Edicion(kIdsTitular[e], {kX, y, 30, 12}, marco::kEdicionMayusculas, 1);
    p.Importe(kIdsTotal[e], {44, y, 70, 12}, 13);
    p.Boton(kIdsDesglose[e], "Prop.", {120, y - 1, 36, 14});
  }
  const int yAyuda = kYPrimera + kAltoFila * kEntradasIntereses + 4;
  p.Estatico(kIdAyudaTitularLineas, "", {kX, yAyuda, kAncho - 2 * kX, 18});
  const int yBotones = yAyuda + 24;
  p.Aceptar({kAncho - 194, yBotones, 60, 18}).Cancelar({kAncho - 130, yBotones, 60, 18});
  p.Ayuda({kAncho - 66, yBotones, 60, 18});
  return p;
}

}  // namespace

CDlgInteresesDemora::CDlgInteresesDemora(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgImportesTitulares(kRecursoIntereses, padre, segundoParametro, kFormaIntereses,
                            {kIdsTitular[0], kIdsTitular[1], kIdsTitular[2], kIdsTotal[0], kIdsTotal[1], kIdsTotal[2]},
                            kIdAyudaTitularLineas, kContextoAyudaIntereses) {
  Plantilla() = PlantillaIntereses();
}

CalculoIntereses CDlgInteresesDemora::Calculo(int entrada) const {
  CalculoIntereses c{};
  // An out-of-range entry gives a zeroed buffer. Otherwise the first kTamanoCalculoIntereses bytes
  // of the entry's resto are copied.
  if (entrada < 0 || entrada >= kEntradasIntereses) return c;
  const auto& resto = Copia()[static_cast<std::size_t>(entrada)].resto;
  std::copy_n(resto.begin(), kTamanoCalculoIntereses, c.begin());
  return c;
}

void CDlgInteresesDemora::PonerCalculo(int entrada, const CalculoIntereses& calculo) {
  if (entrada < 0 || entrada >= kEntradasIntereses) return;
  SEntradaTitular& e = Copia()[static_cast<std::size_t>(entrada)];
  std::copy(calculo.begin(), calculo.end(), e.resto.begin());
  // importes[0] mirrors the computation total, so the entry's amount follows its breakdown.
  e.importes[0] = TotalIntereses(calculo);
}

// The only place where the computation dialog runs modally.
int CDlgInteresesDemora::EjecutarCalculo(CDlgCalculoIntereses& dlg) { return dlg.DoModal(); }

void CDlgInteresesDemora::Desglose(int entrada) {
  if (entrada < 0 || entrada >= kEntradasIntereses) return;
  const std::uint8_t titular = TitularDeEntrada(entrada);
  // An entry with no holder opens nothing.
  if (titular == 0) return;
  CDlgCalculoIntereses dlg(Padre());
  dlg.m_recibido = Calculo(entrada);
  dlg.PonerTitular(titular);
  // Variante() becomes the mode that decides the admitted years in AnoAdmitidoIntereses and the
  // help text for the years.
  dlg.PonerModo(Variante());
  dlg.FijarEntorno(Entorno());
  dlg.PonerCodigoSujeto(CodigoSujeto());
  if (EjecutarCalculo(dlg) != marco::kDialogoAceptado) return;
  // A person's share seen alone is not stored: only an editable entry takes the new computation.
  if (!TodasLasEntradas() || Bloqueado()) return;
  PonerCalculo(entrada, dlg.m_recibido);
  ActualizarDatos(0);
}

int CDlgInteresesDemora::AlComando(int id, int codigo) {
  // The Prop. buttons open their entry's breakdown; other commands go to the base.
  for (int e = 0; e < kEntradasIntereses; ++e) {
    if (kIdsDesglose[e] == id) {
      Desglose(e);
      return 1;
    }
  }
  return CDlgImportesTitulares::AlComando(id, codigo);
}

void RegistrarDlgInteresesDemora() {
  // Registers this dialog with the block size of its entries.
  RegistrarRejilla<CDlgInteresesDemora>(kVentanaInteresesDemora, kFormaIntereses.TamanoBloque());
}

}  // namespace dialogos
