// The expression language of the tables (keys stored in a table's file, filters, conditions): any text is compiled
// against a table's fields; a valid expression is evaluated on a row and gives a value of the type it was compiled
// to. Nothing may crash or recurse past the nesting limit, whatever the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Comprobar.h"
#include "platform/Expresion.h"

using namespace plataforma;

namespace {

const std::vector<CCampoTabla>& Campos() {
  static const std::vector<CCampoTabla> campos = {
      {"clave", 'C', 50, 0}, {"tipodec", 'N', 3, 0}, {"importe", 'N', 14, 2}, {"tasa", 'F', 10, 4},
      {"cuenta", 'I', 0, 0}, {"activo", 'L', 0, 0},  {"fecha", 'D', 8, 0},    {"nota", 'M', 0, 0},
      {"datos", 'B', 0, 0},
  };
  return campos;
}

// One row of that table, with values that reach the corners: blanks, a negative amount, a date, bytes of any value.
class CFila : public CFuenteValores {
 public:
  CValor ValorCampo(std::size_t indice) const override {
    switch (indice) {
      case 0: return CValor::DeTexto("ANA O'NEILL \xD1" + std::string(37, ' '));
      case 1: return CValor::DeNumero(3);
      case 2: return CValor::DeNumero(-1234567.89);
      case 3: return CValor::DeNumero(1e300);
      case 4: return CValor::DeNumero(-2147483648.0);
      case 5: return CValor::DeLogico(true);
      case 6: return CValor::DeTexto("31121999");
      case 7: return CValor::DeTexto("una nota\r\ncon l\xEDneas");
      default: return CValor::DeTexto(std::string("\0\xFF\x80 ", 4));
    }
  }
  bool Borrada() const override { return false; }
  long NumeroRegistro() const override { return 7; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
  const CExpresion e = CExpresion::Compilar(texto, Campos());
  if (!e.Valida()) {
    FUZZ_COMPROBAR(e.Tipo() == ETipoValor::Ninguno);
    return 0;
  }
  const CFila fila;
  const CValor v = e.Evaluar(fila);
  FUZZ_COMPROBAR(v.tipo == e.Tipo());
  const bool cumple = e.Cumple(fila);
  FUZZ_COMPROBAR(!cumple || (e.Tipo() == ETipoValor::Logico && v.logico));
  // The literal of any text reads back as that text.
  const CExpresion literal = CExpresion::Compilar(LiteralTexto(texto), Campos());
  FUZZ_COMPROBAR(literal.Valida() && literal.Evaluar(fila).texto == texto);
  return 0;
}
