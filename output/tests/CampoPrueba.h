// What the printing tests that lay out a page of their own share: a box added to the page's box array.
#pragma once

#include <array>
#include <memory>

#include "framework/Campo.h"
#include "framework/ControlesPagina.h"
#include "framework/Imagen.h"

namespace pruebasimpresion {

// A box `id` of mask `mascara` (in pesetas) over `dato`, in the rectangle `r` (left, top, right, bottom), numbered
// after the boxes `campos` already holds.
inline void AnadirCampo(marco::CControlesPagina& campos, const char* id, const char* mascara, void* dato,
                        std::array<int, 4> r) {
  auto c = std::make_unique<marco::CCampo>();
  c->IndNumero = campos.NumeroCampos() + 1;
  c->Identifica = id;
  c->StrValidac = mascara;
  c->LeerMascara(marco::kMonedaPesetas);
  c->Dato = dato;
  c->Coor_1 = r[0];
  c->Coor_2 = r[1];
  c->Coor_3 = r[2];
  c->Coor_4 = r[3];
  campos.Anadir(std::move(c));
}

}  // namespace pruebasimpresion
