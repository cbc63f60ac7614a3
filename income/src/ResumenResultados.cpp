/*
 * Compares separate tax declarations with a joint one and prints the comparison as a small table.
 * CifrasDeSlot reads three figures for one slot out of the raw results record.
 * ResumirDeclaraciones collects the figures of each person flagged present and adds them up, reads
 * the joint figures from slot 0, and picks the cheaper option from the difference in cents.
 * LineasResumen turns that summary into aligned text lines, passing every fixed phrase through the
 * caller's `texto` callback before it is placed.
 */
#include "income/ResumenResultados.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "framework/Campo.h"
#include "framework/DocumentoServicios.h"
#include "platform/Texto.h"
#include "ximardol/bloques/RegResultados.h"

namespace renta {

namespace {

// Each result field holds one double per slot, stored one after another from `desp`. For example,
// slot 2 of a field at byte 40 is read from bytes 56 to 63. memcpy keeps the read valid at any
// alignment of the byte buffer.
double Slot(const RegResultados& resultados, std::size_t desp, int slot) {
  double valor = 0.0;
  std::memcpy(&valor, resultados.octetos + desp + sizeof(double) * static_cast<std::size_t>(slot), sizeof valor);
  return valor;
}

// An unknown person gives an empty label, which still goes through the translation callback.
std::string_view NombreFila(int sujeto) {
  switch (sujeto) {
    case marco::kSujetoDeclarante: return "Declarante";
    case marco::kSujetoConyuge: return "C\xF3nyuge";
    case marco::kSujetoHijo1: return "Hijo 1";
    case marco::kSujetoHijo2: return "Hijo 2";
    default: return {};
  }
}

// Pads with blanks on the left when `derecha` is set and on the right otherwise, and never cuts a
// longer text. For example, "12,00" at width 8 right-aligned becomes "   12,00".
std::string Relleno(std::string texto, std::size_t ancho, bool derecha) {
  if (texto.size() >= ancho) return texto;
  const std::string blancos(ancho - texto.size(), ' ');
  return derecha ? blancos + texto : texto + blancos;
}

// The text of a sentence with "%s" replaced by `valor` (after it when the text has none).
std::string Sustituir(std::string texto, const std::string& valor) {
  const std::size_t pos = texto.find("%s");
  // The value is still shown when a translation has dropped the placeholder.
  if (pos == std::string::npos) return texto + " " + valor;
  return texto.replace(pos, 2, valor);
}

}  // namespace

// A slot outside 0..kNumeroSujetos-1 gives value-initialised (zero) figures instead of reading
// past the record.
SCifrasDeclaracion CifrasDeSlot(const RegResultados& resultados, int slot) {
  if (slot < 0 || slot >= kNumeroSujetos) return {};
  namespace R = ximardol::Resultados;
  return {Slot(resultados, Desp(R::TotalTrasDeducciones), slot), Slot(resultados, Desp(R::TotalPagos), slot),
          Slot(resultados, Desp(R::ResultadoTrasPagos), slot)};
}

// Person `sujeto` uses flag `presentes[sujeto-1]` and results slot `sujeto-1`. Absent persons add
// neither a row nor anything to the sum.
SResumenDeclaraciones ResumirDeclaraciones(const DatosRenta& datos,
                                           std::span<const std::int32_t, kNumeroSujetos> presentes) {
  SResumenDeclaraciones r;
  for (int sujeto = marco::kSujetoDeclarante; sujeto <= marco::kSujetoHijo2; ++sujeto) {
    if (presentes[static_cast<std::size_t>(sujeto - 1)] == 0) continue;
    const SCifrasDeclaracion cifras = CifrasDeSlot(datos.Resultados, sujeto - 1);
    r.individuales.push_back({sujeto, cifras});
    r.sumaIndividuales.cuota += cifras.cuota;
    r.sumaIndividuales.pagos += cifras.pagos;
    r.sumaIndividuales.resultado += cifras.resultado;
  }
  // The joint figures are always read from slot 0, whoever is present.
  r.conjunta = CifrasDeSlot(datos.Resultados, 0);
  // Results in whole cents, so that the sum of the individual ones compares without the dust of the doubles.
  const double diferencia = std::round((r.conjunta.resultado - r.sumaIndividuales.resultado) * 100.0) / 100.0;
  // A positive difference means the joint result is higher than the sum of the separate ones, so
  // the separate ones are cheaper. For example, joint 1200.004 and sum 1150 round to 50.00, which
  // gives Individuales. A leftover of 0.0000001 rounds to 0, and masBarata keeps its initial
  // value.
  if (diferencia > 0.0) {
    r.masBarata = EOpcionMasBarata::Individuales;
  } else if (diferencia < 0.0) {
    r.masBarata = EOpcionMasBarata::Conjunta;
  }
  // Only the size of the difference is kept; which side it favours is carried by masBarata.
  r.diferencia = std::fabs(diferencia);
  return r;
}

// Rows are a column header with an empty name, one row per present person, the sum, and the joint
// declaration, in that order. Each column is as wide as its longest text, measured with size().
std::vector<std::string> LineasResumen(const SResumenDeclaraciones& resumen, int decimales, bool euros,
                                       const std::function<std::string(std::string_view)>& texto) {
  const auto importe = [decimales](double valor) { return marco::FormatearImporte(valor, decimales, decimales); };
  struct SFila {
    std::string nombre;
    std::array<std::string, 3> columnas;
  };
  const auto fila = [&](std::string_view nombre, const SCifrasDeclaracion& c) {
    return SFila{texto(nombre), {importe(c.cuota), importe(c.pagos), importe(c.resultado)}};
  };
  std::vector<SFila> filas;
  filas.push_back({std::string(), {texto("Cuota"), texto("Retenciones y pagos"), texto("Resultado")}});
  for (const SFilaResumen& f : resumen.individuales) filas.push_back(fila(NombreFila(f.sujeto), f.cifras));
  filas.push_back(fila("Suma de las declaraciones individuales", resumen.sumaIndividuales));
  filas.push_back(fila("Declaraci\xF3n conjunta", resumen.conjunta));

  std::size_t anchoNombre = 0;
  std::array<std::size_t, 3> anchos{};
  for (const SFila& f : filas) {
    anchoNombre = std::max(anchoNombre, f.nombre.size());
    for (std::size_t c = 0; c < anchos.size(); ++c) anchos[c] = std::max(anchos[c], f.columnas[c].size());
  }
  std::vector<std::string> lineas;
  lineas.push_back(texto(euros ? "Importes en euros" : "Importes en pesetas"));
  lineas.emplace_back();
  for (std::size_t i = 0; i < filas.size(); ++i) {
    // A rule under the members, before their sum.
    if (i == filas.size() - 2) lineas.push_back(std::string(anchoNombre + anchos[0] + anchos[1] + anchos[2] + 9, '-'));
    std::string linea = Relleno(filas[i].nombre, anchoNombre, false);
    for (std::size_t c = 0; c < anchos.size(); ++c) linea += "   " + Relleno(filas[i].columnas[c], anchos[c], true);
    // Trailing blanks are trimmed, but the leading blanks of the header row's empty name stay so
    // its titles line up.
    lineas.emplace_back(plataforma::RecortaDerecha(linea));
  }
  lineas.emplace_back();
  // The phrase is translated before `%s` is replaced, so a translation may move the amount
  // anywhere in the sentence.
  switch (resumen.masBarata) {
    case EOpcionMasBarata::Individuales:
      lineas.push_back(Sustituir(texto("Las declaraciones individuales cuestan %s menos que la conjunta."),
                                 importe(resumen.diferencia)));
      break;
    case EOpcionMasBarata::Conjunta:
      lineas.push_back(Sustituir(texto("La declaraci\xF3n conjunta cuesta %s menos que las individuales."),
                                 importe(resumen.diferencia)));
      break;
    case EOpcionMasBarata::Igual:
      lineas.push_back(texto("Las declaraciones individuales y la conjunta dan el mismo resultado."));
      break;
  }
  return lineas;
}

}  // namespace renta
