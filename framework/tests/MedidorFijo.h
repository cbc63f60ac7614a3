// For the grid tests without a display: a text measurer of fixed sizes, so that layouts are known in advance.
#pragma once

#include <string_view>

#include "framework/GridModelo.h"

namespace marco::pruebas_grid {

// Every character 7 pixels wide, every line 14 high.
class CMedidorFijo final : public IMedidorTexto {
 public:
  plataforma::CTamano Medir(std::string_view texto, const plataforma::CFuente&) override {
    return {static_cast<int>(texto.size()) * 7, 14};
  }
};

}  // namespace marco::pruebas_grid
