// What choosing an activity writes into its row of the declaration. Two boxes of the activity pages open the
// activity selection: the epigraph code of an activity under the module regime (a row of RegApartadoD4, 1560
// bytes) and the sector key of an agricultural activity (a row of RegApartadoD5, 2064 bytes). Both box edits
// hand the row to these routines, which build the selection, run it through the window they are given and write
// the choice.
//
// Results: kSeleccionEscrita (the row holds the new choice), kSeleccionBorrar (nothing written; the caller is to
// erase the box, as for a choice without a code), kSeleccionSinCambios (nothing written and nothing to erase:
// the window was cancelled, or the same activity and code were chosen again).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "activities/CargaModulos.h"
#include "activities/DatosMod.h"
#include "ximardol/bloques/RegApartadoD4.h"
#include "ximardol/bloques/RegApartadoD5.h"

namespace actividades {

inline constexpr std::size_t kLargoFilaModulos = ximardol::ApartadoD4::Actividades.paso;  // one activity of D4
inline constexpr std::size_t kLargoFilaAgraria = ximardol::ApartadoD5::Actividades.paso;  // one activity of D5

inline constexpr int kSeleccionSinCambios = 0;
inline constexpr int kSeleccionEscrita = 1;
inline constexpr int kSeleccionBorrar = 2;

// Selection kinds as the two boxes give them (high byte: what is offered and loaded; low byte 1).
inline constexpr std::uint16_t kTipoSeleccionEpigrafe = 0x0301;
inline constexpr std::uint16_t kTipoSeleccionClave = 0x0501;

// The places of an activity row of RegApartadoD4 that the selection writes.
namespace FilaModulos {
namespace D4 = ximardol::ApartadoD4;
inline constexpr std::size_t Codigo = ximardol::EnFila(D4::Actividades, D4::TextoActividad);  // 5 characters
inline constexpr std::size_t IdIae = ximardol::EnFila(D4::Actividades, D4::CodigoActividad);  // 32-bit number
inline constexpr std::size_t Unidad = ximardol::EnFila(D4::Actividades, D4::TextoUnidad);     // 12 characters
inline constexpr std::size_t Participacion = ximardol::EnFila(D4::Actividades, D4::Porcentaje);
inline constexpr std::size_t AnioInicio = ximardol::EnFila(D4::Actividades, D4::AnioInicio);
// The answers of the activity's information (1 yes, 0 no, 255 not answered).
inline constexpr std::size_t IncrementoPlantilla = ximardol::EnFila(D4::Actividades, D4::IncrementoPlantilla);
inline constexpr std::size_t SelectorReduccion = ximardol::EnFila(D4::Actividades, D4::SelectorReduccion);
inline constexpr std::size_t PequenaEmpresa = ximardol::EnFila(D4::Actividades, D4::PequenaEmpresa);
inline constexpr std::size_t MarcaCuentaP = ximardol::EnFila(D4::Actividades, D4::MarcaCuentaP);
// The seven module slots and, in each, its number's low byte, its two texts (24 and 15 characters) and its two
// amounts per unit (the activity's and the reference one).
inline constexpr std::size_t Modulos = D4::Modulo::Inicio;
inline constexpr std::size_t PasoModulo = D4::Modulo::Paso;
inline constexpr std::size_t NumeroModulos = D4::Modulo::Cuantos;
inline constexpr std::size_t ModuloId = D4::Modulo::Tipo;
inline constexpr std::size_t ModuloCorta = D4::Modulo::Texto;
inline constexpr std::size_t Modulo15 = D4::Modulo::NombreCorto;
inline constexpr std::size_t ModuloImporte = D4::Modulo::ImportePorUnidad;
inline constexpr std::size_t ModuloImporteReferencia = D4::Modulo::ImporteReferencia;
// The amounts for the excess correction index: the activity's and the reference one.
inline constexpr std::size_t Maximo = ximardol::EnFila(D4::Actividades, D4::UmbralExceso);
inline constexpr std::size_t MaximoReferencia = ximardol::EnFila(D4::Actividades, D4::UmbralExcesoReferencia);
}  // namespace FilaModulos

// The places of an activity row of RegApartadoD5 that the selection reads.
namespace FilaAgraria {
// the sector key character
inline constexpr std::size_t Clave =
    ximardol::EnFila(ximardol::ApartadoD5::Actividades, ximardol::ApartadoD5::TipoActividad);
// 32-bit activity number
inline constexpr std::size_t IdIae =
    ximardol::EnFila(ximardol::ApartadoD5::Actividades, ximardol::ApartadoD5::CodigoActividad);
// The answers of the activity's information (1 yes, 0 no, 255 not answered).
inline constexpr std::size_t Respuestas[] = {
    ximardol::EnFila(ximardol::ApartadoD5::Actividades, ximardol::ApartadoD5::SelectorReduccion),
    ximardol::EnFila(ximardol::ApartadoD5::Actividades, ximardol::ApartadoD5::IndicadorMediosAjenos),
    ximardol::EnFila(ximardol::ApartadoD5::Actividades, ximardol::ApartadoD5::IndicadorPiensos),
    ximardol::EnFila(ximardol::ApartadoD5::Actividades, ximardol::ApartadoD5::IndicadorReduccion25)};
}  // namespace FilaAgraria

// Runs the selection window on the loader (kind, table names and preset epigraph set) with the preset activity
// number: true when accepted, with `datos` holding the choice; false when cancelled.
using FVentanaActividad = std::function<bool(CCargaModulos& carga, std::int32_t idInicial, CDatosMod& datos)>;

// Writes an accepted epigraph choice (`elegida`, and `referencia` from the reference tables) into the row;
// `longitud` is the box's length (the code's characters written). kSeleccionBorrar when the chosen code has no
// letter or digit; kSeleccionSinCambios when the same activity and code are chosen again.
int EscribirEpigrafeElegido(std::span<unsigned char, kLargoFilaModulos> fila, std::size_t longitud,
                            const CDatosMod& elegida, const CDatosMod& referencia);

// Writes an accepted sector choice into the row: a different sector than the row's clears the whole row first.
// kSeleccionBorrar when the choice holds no activity.
int EscribirSectorElegido(std::span<unsigned char, kLargoFilaAgraria> fila, const CDatosMod& elegida);

// The whole epigraph selection: the window opens on the row's activity and code; on acceptance the module data is
// loaded again from the reference tables and everything is written.
int SeleccionarEpigrafe(std::span<unsigned char, kLargoFilaModulos> fila, std::size_t longitud,
                        marco::CBaseDatos* base, char letraIdioma, const FVentanaActividad& ventana);

// The whole sector selection.
int SeleccionarSector(std::span<unsigned char, kLargoFilaAgraria> fila, marco::CBaseDatos* base, char letraIdioma,
                      const FVentanaActividad& ventana);

}  // namespace actividades
