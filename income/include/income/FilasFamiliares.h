// The two family lists of page 1 (descendants and ascendants) as RegIdentificacion stores them: where they lie,
// the places inside a row, and the rows of both lists a person sees. The identification page shows them, the list
// dialog edits them and the whole-declaration check (RentaValidacion.h) reads them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ximardol.h"
#include "ximardol/bloques/RegIdentificacion.h"

namespace renta {

// ---- the family lists of RegIdentificacion ----
inline constexpr std::size_t kDespDescendientes = Desp(ximardol::Identificacion::Descendientes);
inline constexpr std::size_t kFilasDescendientes = ximardol::Identificacion::Descendientes.cuantas;
inline constexpr std::size_t kAnchoDescendiente = ximardol::Identificacion::Descendientes.paso;
inline constexpr std::size_t kDespAscendientes = Desp(ximardol::Identificacion::Ascendientes);
inline constexpr std::size_t kFilasAscendientes = ximardol::Identificacion::Ascendientes.cuantas;
inline constexpr std::size_t kAnchoAscendiente = ximardol::Identificacion::Ascendientes.paso;
// Places inside a row of either list.
inline constexpr std::size_t kFilaFamiliarFecha = 0;        // 6 characters
inline constexpr std::size_t kFilaFamiliarNif = 9;          // 4 characters tested
// Year of birth, 4 characters.
inline constexpr std::size_t kFilaFamiliarAno =
    ximardol::EnFila(ximardol::Identificacion::Descendientes, ximardol::Identificacion::DescendienteAnioNacimiento);
// The kinship typed in the list ('D', 'C', 'O').
inline constexpr std::size_t kFilaFamiliarVinculo =
    ximardol::EnFila(ximardol::Identificacion::Descendientes, ximardol::Identificacion::DescendienteVinculo);
// One mark per person, from the family unit's: the mark of person p at kFilaFamiliarMarcas + (p - 1).
inline constexpr std::size_t kFilaFamiliarMarcas =
    ximardol::EnFila(ximardol::Identificacion::Descendientes, ximardol::Identificacion::DescendienteVinculoUnidad);
static_assert(
    kFilaFamiliarAno ==
        ximardol::EnFila(ximardol::Identificacion::Ascendientes, ximardol::Identificacion::AscendienteAnioNacimiento) &&
    kFilaFamiliarVinculo ==
        ximardol::EnFila(ximardol::Identificacion::Ascendientes, ximardol::Identificacion::AscendienteVinculo) &&
    kFilaFamiliarMarcas ==
        ximardol::EnFila(ximardol::Identificacion::Ascendientes, ximardol::Identificacion::AscendienteVinculoUnidad) &&
    kFilaFamiliarMarcas + 1 ==
        ximardol::EnFila(ximardol::Identificacion::Descendientes,
                         ximardol::Identificacion::DescendienteVinculoDeclarante) &&
    kFilaFamiliarMarcas + 2 ==
        ximardol::EnFila(ximardol::Identificacion::Descendientes,
                         ximardol::Identificacion::DescendienteVinculoConyuge));
// A descendant's situation, and its two mark boxes.
inline constexpr std::size_t kFilaDescendienteSituacion =
    ximardol::EnFila(ximardol::Identificacion::Descendientes, ximardol::Identificacion::DescendienteClase);
inline constexpr std::size_t kFilaDescendienteCasillas =
    ximardol::EnFila(ximardol::Identificacion::Descendientes, ximardol::Identificacion::DescendienteExclusion1);
inline constexpr std::size_t kFilaDescendienteCasillas2 =
    ximardol::EnFila(ximardol::Identificacion::Descendientes, ximardol::Identificacion::DescendienteExclusion2);
// A descendant born this year or later is one whose parents share the minimum (see SeleccionarFilasFamiliares).
inline constexpr int kAnoDescendienteMenor = 1982;

using TablaDescendientes = std::array<unsigned char, kFilasDescendientes * kAnchoDescendiente>;
using TablaAscendientes = std::array<unsigned char, kFilasAscendientes * kAnchoAscendiente>;
static_assert(sizeof(TablaDescendientes) == 720 && sizeof(TablaAscendientes) == 320);

// Who asks for a person's family rows: the identification page (what it shows) or the whole-declaration check
// (what it checks for that person).
enum class EUsoFilasFamiliares : std::uint8_t { Pagina, Validacion };

// The rows of both family lists that the person shown sees, compacted in their stored order, the rest zeroed:
// - the family unit, and the declarant of a declaration with neither spouse nor first child: every row;
// - the declarant and the spouse otherwise: the ascendants whose mark for that person is '1'; the descendants:
//   - for the page, those whose mark for that person is '1' or blank and that are not a shared descendant with a
//     mark box set (a shared one is in situation '2' or born in 1982 or later; its mark boxes are the bytes at 63
//     and 64);
//   - for the check, only those marked '1' for that person: a row marked for the other spouse, or for nobody, is
//     not theirs, and a row marked '1' stays whatever its year, situation and mark boxes (being born in 1982 or
//     later, or in situation '2', is what keeps a shared descendant, never what drops it);
// - the children (and any other code): no row.
void SeleccionarFilasFamiliares(const RegIdentificacion& identificacion, int sujeto, bool hayConyugeOHijo,
                                TablaDescendientes& descendientes, TablaAscendientes& ascendientes,
                                EUsoFilasFamiliares uso = EUsoFilasFamiliares::Pagina);

}  // namespace renta
