// Values no box can show: a box whose value is too large for its picture shows ### on the page and on paper (and the
// Internet file cannot carry it). A value typed in never gets there (IMPT01 refuses it as it is typed); one that came
// otherwise (an exchange file, a calculation of such amounts) is found here, without a word and without changing
// anything, so that the declaration's check stops it before official paper.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/Campo.h"
#include "framework/ControlesPagina.h"

namespace marco {

// The finding of such a value: an error of the declaration's check, on the box.
inline constexpr std::string_view kMensajeImporteSinCabida = "IMPT05";

// No page has more sheets than this (CControlesPagina::AvisoGrupo); a box array that keeps answering for more is
// damaged.
inline constexpr int kMaximoHojasPagina = 999;

// Whether the value of `campo`, as the box shows it for `entorno`, is too large for the box: the page and the paper
// show kMarcaDesborde in its place (CCampo::ActualizarTexto). Only amounts and counts ('C', 'I', 'F', 'M', 'R') can
// be; an unbound box never is.
bool ValorNoCabe(const CCampo& campo, const SEntornoCampo& entorno);

// The positions of the boxes of `campos` whose value does not fit them for `entorno`, over every sheet the page
// prints (AvisoGrupo and CamposDerivados, as printing and the Internet file run them), each once, in box order.
std::vector<int> CasillasQueNoCaben(CControlesPagina& campos, const SEntornoCampo& entorno);

// A box of a form: the page's place in the form's page list (from 1) and the box's position in the page's array.
struct SCasillaFormulario {
  int pagina = 0;
  int posicion = -1;
};
// The box the check leads to for a value that does not fit its box, over the pages of a form in their order
// (`idsPaginas`, the page ids of the form's page list): the first box that takes input (not read-only) whose value
// does not fit, where the person corrects it; else the first box whose value does not fit. `crear` gives a page's
// box array loaded and bound to the declaration; a page it does not give is passed over. None when every value fits.
std::optional<SCasillaFormulario> CasillaSinCabida(
    std::span<const int> idsPaginas, const SEntornoCampo& entorno,
    const std::function<std::shared_ptr<CControlesPagina>(int idPagina)>& crear);

}  // namespace marco
