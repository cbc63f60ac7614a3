#include "output/CodigoEan128.h"

#include <algorithm>
#include <cstdint>

#include "framework/DlgMensaje.h"
#include "platform/CodigoBarras.h"

namespace salida {

std::string TextoCodigoEan128(std::string_view referencia) {
  referencia = referencia.substr(0, referencia.find('\0'));
  std::string texto = "21011";
  texto.append(referencia.substr(0, 12));
  if (referencia.size() >= 14) texto.push_back(referencia[13]);
  return texto;
}

plataforma::CRectangulo RectanguloEan128(plataforma::CTamano pagina) {
  const auto parte = [](int total, int numerador, int denominador) {
    return static_cast<int>(static_cast<std::int64_t>(total) * numerador / denominador);
  };
  const int x = parte(pagina.cx, 500, 790);
  const int y = parte(pagina.cy, 175, 1100);
  // 300/790 from 500/790 would end 10/790 past the sheet's right edge, taking the bars' right quiet zone (and on a
  // printer that cannot print its last millimetres, the last bars) with it: the code ends 16/790 inside the edge
  // instead, some 4 mm of an A4 sheet, which no printer keeps blank by itself.
  const int derecha = std::min(x + parte(pagina.cx, 300, 790), pagina.cx - parte(pagina.cx, 16, 790));
  return plataforma::CRectangulo{x, y, derecha, y + parte(pagina.cy, 125, 1100)};
}

int ImprimirCodigoBarras(plataforma::CLienzo& lienzo, plataforma::CTamano pagina, std::string_view referencia) {
  referencia = referencia.substr(0, referencia.find('\0'));
  if (referencia.empty()) return 1;
  if (!plataforma::PintarCodigoBarras(lienzo, RectanguloEan128(pagina), TextoCodigoEan128(referencia))) {
    marco::CDlgMensaje().MostrarMensaje("PDF001", marco::IconoMano, "");
    return 1;
  }
  return 0;
}

}  // namespace salida
