/*
 * Builds the field layouts of the paged row grids for sections D, E and F, and binds each grid
 * class to its byte area inside DatosRenta. Each Formato* function fills an SFormatoFilas with the
 * row width, the row offsets of the fields in order (campos), the offsets of the amounts
 * (importes) and, where set, the holder byte. The constructors pass that format to CFilasSeccion,
 * together with a start pointer, a row count, the rows shown and a capacity. OrdenFila maps a
 * shown row to its absolute index and dispatches the grid's orders; the D4 and D5 grids hand
 * unknown orders on to CFilasApartadoF::OrdenFila. ComprobarFila and the E4 checks reject rows
 * whose part exceeds their total.
 */
#include "income/FilasSecciones.h"

#include <system_error>

#include "framework/BaseDatos.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/TemplateDlgLista.h"
#include "framework/Utilidades.h"
#include "platform/Texto.h"
#include "ximardol/bloques/RegApartadoE4.h"

namespace renta {

namespace {

// Offsets of `n` doubles from `desde`, one every 8 bytes.
void AnadirDobles(std::vector<int>& campos, std::vector<std::size_t>& importes, int desde, int n) {
  for (int i = 0; i < n; ++i) {
    campos.push_back(desde + 8 * i);
    importes.push_back(static_cast<std::size_t>(desde + 8 * i));
  }
}

// Reads through memcpy, so an amount at any row offset works whatever its alignment.
double DobleFila(const unsigned char* fila, std::size_t desp) {
  double valor = 0;
  std::memcpy(&valor, fila + desp, sizeof valor);
  return valor;
}

}  // namespace

// ---- section D ----

SFormatoFilas FormatoGrupoD(int grupo) {
  // A group outside 1 to 6 gets a default-constructed format; otherwise the width comes from
  // kAnchoGruposD[grupo − 1].
  SFormatoFilas f;
  if (grupo < 1 || grupo > 6) return f;
  f.ancho = kAnchoGruposD[grupo - 1];
  // Groups 2 and 5 show two option marks where the other groups show the byte at offset 1.
  f.marcasOpcion = grupo == 2 || grupo == 5;
  f.despOpcion = kClaveFilaD;
  f.campos.push_back(0);
  if (f.marcasOpcion) {
    f.campos.push_back(kCampoMarca1);
    f.campos.push_back(kCampoMarca2);
  } else {
    f.campos.push_back(1);
  }
  // Groups 1 to 3 carry 22 doubles at 8, 16, …, 176, ending at byte 184; group 3 then adds offset
  // 4 after them.
  if (grupo <= 3) {
    AnadirDobles(f.campos, f.importes, 8, 22);
    if (grupo == 3) f.campos.push_back(4);
    return f;
  }
  // Groups 4 to 6 add their extra fields first, then 3 doubles at 16, 24 and 32.
  if (grupo == 4) f.campos.push_back(6);
  if (grupo == 5) f.campos.push_back(2);
  if (grupo == 6) {
    f.campos.push_back(6);
    f.campos.push_back(7);
  }
  AnadirDobles(f.campos, f.importes, 16, 3);
  return f;
}

CFilasApartadoD::CFilasApartadoD(unsigned char* guardadas, int filas, int mostradas, int grupo)
    : CFilasSeccion(guardadas, filas, mostradas, FormatoGrupoD(grupo), kFilasGrupoD) {}

// A negative or invalid row gives -1. Every other case returns 0, unknown orders included.
int CFilasApartadoD::OrdenFila(int fila, int orden, int /*marca*/) {
  const int i = m_nPrimera + fila;
  if (fila < 0 || !FilaValida(i)) return -1;
  switch (orden) {
    // When TitularTrabajo gives 0 the row is removed. Otherwise VaciarFila runs and the index is
    // rebuilt, so the row keeps its place.
    case 500:
      if (TitularTrabajo(i) == 0) {
        EliminarFila(i);
      } else {
        VaciarFila(i, true);
        ReconstruirIndice();
      }
      break;
    // The marks are written only when the first shown row is saved, before the row itself.
    case 501:
      if (fila == 0) EscribirMarcas();
      GuardarFila(i);
      break;
    case 502:
      RevertirFila(i);
      break;
    default:
      break;
  }
  return 0;
}

namespace {

// Start of group `grupo` inside a D1 or D2 block; the group must be 1 to 6, since it is not
// checked here.
unsigned char* GrupoD(RegApartadoD1& bloque, int grupo) { return bloque.octetos + kDespGruposD[grupo - 1]; }
unsigned char* GrupoD(RegApartadoD2& bloque, int grupo) { return bloque.octetos + kDespGruposD[grupo - 1]; }

}  // namespace

// The ORD003 grids cover the six groups of D1 and the ORD004 grids the same six groups of D2, all
// with the same row and shown counts.
CFilasORD003A::CFilasORD003A(DatosRenta& d) : CFilasORD003A(GrupoD(d.ApartadoD1, 1), kFilasGrupoD, kMostradasGrupoD) {}
CFilasORD003B::CFilasORD003B(DatosRenta& d) : CFilasORD003B(GrupoD(d.ApartadoD1, 2), kFilasGrupoD, kMostradasGrupoD) {}
CFilasORD003C::CFilasORD003C(DatosRenta& d) : CFilasORD003C(GrupoD(d.ApartadoD1, 3), kFilasGrupoD, kMostradasGrupoD) {}
CFilasORD003D::CFilasORD003D(DatosRenta& d) : CFilasORD003D(GrupoD(d.ApartadoD1, 4), kFilasGrupoD, kMostradasGrupoD) {}
CFilasORD003E::CFilasORD003E(DatosRenta& d) : CFilasORD003E(GrupoD(d.ApartadoD1, 5), kFilasGrupoD, kMostradasGrupoD) {}
CFilasORD003F::CFilasORD003F(DatosRenta& d) : CFilasORD003F(GrupoD(d.ApartadoD1, 6), kFilasGrupoD, kMostradasGrupoD) {}
CFilasORD004A::CFilasORD004A(DatosRenta& d) : CFilasORD004A(GrupoD(d.ApartadoD2, 1), kFilasGrupoD, kMostradasGrupoD) {}
CFilasORD004B::CFilasORD004B(DatosRenta& d) : CFilasORD004B(GrupoD(d.ApartadoD2, 2), kFilasGrupoD, kMostradasGrupoD) {}
CFilasORD004C::CFilasORD004C(DatosRenta& d) : CFilasORD004C(GrupoD(d.ApartadoD2, 3), kFilasGrupoD, kMostradasGrupoD) {}
CFilasORD004D::CFilasORD004D(DatosRenta& d) : CFilasORD004D(GrupoD(d.ApartadoD2, 4), kFilasGrupoD, kMostradasGrupoD) {}
CFilasORD004E::CFilasORD004E(DatosRenta& d) : CFilasORD004E(GrupoD(d.ApartadoD2, 5), kFilasGrupoD, kMostradasGrupoD) {}
CFilasORD004F::CFilasORD004F(DatosRenta& d) : CFilasORD004F(GrupoD(d.ApartadoD2, 6), kFilasGrupoD, kMostradasGrupoD) {}

// ---- sections F2 and F3 ----

SFormatoFilas FormatoGrupoF(char grupo) {
  SFormatoFilas f;
  switch (grupo) {
    case 'A':
      // 32-byte row: field 0, doubles at 8 and 16, then the bytes at 24 and 25.
      f.ancho = 32;
      f.campos = {0};
      AnadirDobles(f.campos, f.importes, 8, 2);
      f.campos.push_back(24);
      f.campos.push_back(25);
      break;
    case 'B':
      // The 12 doubles start at 544 and end exactly at 640, the row width; 56 and 120 are amounts
      // besides them.
      f.ancho = 640;
      f.despTitular = ximardol::EnFila(ximardol::ApartadoF3::Bienes, ximardol::ApartadoF3::BienMiembro);
      f.primerCampo = 9;
      f.campos = {0, 20, 21, 40, 48, 56, 0, 120, 0};
      f.importes = {56, 120};
      AnadirDobles(f.campos, f.importes, 544, 12);
      break;
    case 'C':
    case 'D':
      // C and D share a 24-byte layout with doubles at 8 and 16 and differ only in primerCampo.
      f.ancho = 24;
      f.primerCampo = grupo == 'C' ? 30 : 33;
      f.campos = {0};
      AnadirDobles(f.campos, f.importes, 8, 2);
      break;
    // Unknown letters give the default format.
    default:
      break;
  }
  return f;
}

// Grids built from a letter get the kFilasGrupoF capacity. The second constructor takes any format
// and capacity; the E, F1/F2 and D4/D5 grids use it.
CFilasApartadoF::CFilasApartadoF(unsigned char* guardadas, int filas, int mostradas, char grupo)
    : CFilasSeccion(guardadas, filas, mostradas, FormatoGrupoF(grupo), kFilasGrupoF) {}

CFilasApartadoF::CFilasApartadoF(unsigned char* guardadas, int filas, int mostradas, SFormatoFilas formato,
                                 int capacidad)
    : CFilasSeccion(guardadas, filas, mostradas, std::move(formato), capacidad) {}

// Same index and return rules as CFilasApartadoD::OrdenFila; orders other than save, delete and
// revert are ignored.
int CFilasApartadoF::OrdenFila(int fila, int orden, int /*marca*/) {
  const int i = m_nPrimera + fila;
  if (fila < 0 || !FilaValida(i)) return -1;
  switch (orden) {
    case kOrdenGuardarF:
      GuardarFila(i);
      break;
    case kOrdenSuprimirF:
      SuprimirFila(i);
      break;
    case kOrdenRevertirF:
      RevertirFila(i);
      break;
    default:
      break;
  }
  return 0;
}

// A row with nothing shown is accepted. Otherwise a part greater than the total shows a message
// and returns 0: a part of 150 against a total of 100 is rejected, while an equal part passes.
int CFilasApartadoF::ComprobarFila(int fila) {
  const unsigned char* f = FilaMostrada(fila);
  if (f == nullptr) return 1;
  if (DobleFila(f, kParteFilaDosImportes) > DobleFila(f, kTotalFilaDosImportes)) {
    marco::CDlgMensaje().MostrarMensaje("100R174", marco::IconoAsterisco);
    return 0;
  }
  return 1;
}

// Rows of this grid are never rejected.
int CFilasORD009B::ComprobarFila(int /*fila*/) { return 1; }

// Deletes row i but keeps the `ancho` bytes at `desp` when they hold non-blank text: everything
// before and after them is zeroed, the row saved and the index rebuilt. A blank text, or a range
// past the row width, deletes the whole row. With a 640-byte row, desp 20 and ancho 20, bytes 0–19
// and 40–639 are cleared.
void CFilasApartadoF::SuprimirConservandoTexto(int i, std::size_t desp, std::size_t ancho) {
  unsigned char* fila = FilaTrabajo(i);
  if (fila == nullptr) return;
  const std::size_t largo = Formato().ancho;
  if (desp + ancho > largo ||
      marco::EsCadenaEnBlanco(plataforma::LeeFija(reinterpret_cast<const char*>(fila + desp), ancho))) {
    EliminarFila(i);
    return;
  }
  std::memset(fila, 0, desp);
  std::memset(fila + desp + ancho, 0, largo - desp - ancho);
  GuardarFila(i);
  ReconstruirIndice();
}

// Deleting an F3 item keeps its ximardol::Texto<20> description and clears the rest of the row.
void CFilasORD009B::SuprimirFila(int i) {
  SuprimirConservandoTexto(i, ximardol::EnFila(ximardol::ApartadoF3::Bienes, ximardol::ApartadoF3::BienTexto),
                           sizeof(ximardol::Texto<20>));
}

// The ORD009A grid starts kDespORD009A into the F2 block; the other three start at their own
// offsets in the F3 block.
CFilasORD009A::CFilasORD009A(DatosRenta& d)
    : CFilasORD009A(d.ApartadoF2.octetos + kDespORD009A, kFilasGrupoF, kMostradasGrupoF) {}
CFilasORD009B::CFilasORD009B(DatosRenta& d)
    : CFilasORD009B(d.ApartadoF3.octetos + kDespORD009B, kFilasGrupoF, kMostradasGrupoF) {}
CFilasORD009C::CFilasORD009C(DatosRenta& d)
    : CFilasORD009C(d.ApartadoF3.octetos + kDespORD009C, kFilasGrupoF, kMostradasGrupoF) {}
CFilasORD009D::CFilasORD009D(DatosRenta& d)
    : CFilasORD009D(d.ApartadoF3.octetos + kDespORD009D, kFilasGrupoF, kMostradasGrupoF) {}

// ---- section E ----

SFormatoFilas FormatoGrupoE(char grupo) {
  SFormatoFilas f;
  switch (grupo) {
    case 'A':
      // The holder of an E2 row is read at the option offset, which is also one of its fields.
      f.ancho = kAnchoORD007A;
      f.despTitular = kE2Opcion;
      f.campos = {0, 9, kE2Opcion, 16, 24, 25, 32, 40, 48, 64, 72, 80, 88, 96, 104, 144, 152};
      f.importes = {16, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 144, 152};
      break;
    case 'B':
      f.ancho = kAnchoORD007B;
      f.despTitular = ximardol::EnFila(ximardol::ApartadoE3::Agrupaciones, ximardol::ApartadoE3::CodigoMiembro);
      f.campos = {0, 24, 25, 26, 32, 40, 48};
      f.importes = {32, 40, 48};
      break;
    case 'C':
      f.ancho = kAnchoORD007C;
      f.campos = {0, 1, 26, 56, 64, 72};
      f.importes = {56, 64, 72};
      break;
    case 'D':
      f.ancho = kAnchoORD007D;
      f.despTitular = Desp(ximardol::ApartadoE5::CodigoMiembro);  // the page's rows start at the block's start
      f.campos = {0, 24, 32, 64, 72, 40};
      f.importes = {32, 40, 64, 72};
      break;
    default:
      break;
  }
  return f;
}

// Fixed counts: three rows shown of three for E2, E3 and E5, and a single row for E4. E3, E4 and
// E5 start at their block's start.
CFilasORD007A::CFilasORD007A(DatosRenta& d)
    : CFilasApartadoF(d.ApartadoE2.octetos + kDespORD007A, 3, 3, FormatoGrupoE('A'), 3) {}
CFilasORD007B::CFilasORD007B(DatosRenta& d) : CFilasApartadoF(d.ApartadoE3.octetos, 3, 3, FormatoGrupoE('B'), 3) {}
CFilasORD007C::CFilasORD007C(DatosRenta& d) : CFilasApartadoF(d.ApartadoE4.octetos, 1, 1, FormatoGrupoE('C'), 1) {}
CFilasORD007D::CFilasORD007D(DatosRenta& d) : CFilasApartadoF(d.ApartadoE5.octetos, 3, 3, FormatoGrupoE('D'), 3) {}

namespace {

// Accepts when the amount at desp does not exceed the yield. Otherwise it shows the message,
// zeroes that amount and returns 0, so a deduction of 500 against a yield of 300 becomes 0.
int ComprobarTopeE4(RegApartadoE4& fila, std::size_t desp, std::string_view codigo) {
  if (DobleFila(fila.octetos, desp) <= DobleFila(fila.octetos, Desp(ximardol::ApartadoE4::Rendimiento))) return 1;
  marco::CDlgMensaje().MostrarMensaje(codigo, marco::IconoMano);
  const double cero = 0.0;
  std::memcpy(fila.octetos + desp, &cero, sizeof cero);
  return 0;
}

}  // namespace

// The option is a 4-byte integer at kE2Opcion, copied in and out with memcpy whatever the row's
// alignment.
int OpcionFilaE2(const unsigned char* fila) {
  std::int32_t opcion = 0;
  std::memcpy(&opcion, fila + kE2Opcion, sizeof opcion);
  return opcion;
}

void PonerOpcionFilaE2(unsigned char* fila, int opcion) {
  const std::int32_t valor = opcion;
  std::memcpy(fila + kE2Opcion, &valor, sizeof valor);
}

// Only the spouse option selects the spouse's answer offset; every other option, 0 included, gives
// the declarant's.
std::size_t RespuestaFilaE2(const unsigned char* fila) {
  return OpcionFilaE2(fila) == kE2OpcionConyuge ? kE2RespuestaConyuge : kE2RespuestaDeclarante;
}

// Option 0 and the declarant option are always allowed. Both-persons and spouse options are
// allowed only when the spouse entry of `presentes` (index kSujetoConyuge − 1) is nonzero. Any
// other value is refused.
bool OpcionE2ConPersona(int opcion, std::span<const std::int32_t, 5> presentes) {
  const bool conyuge = presentes[marco::kSujetoConyuge - 1] != 0;
  switch (opcion) {
    case 0:
    case kE2OpcionDeclarante:
      return true;
    case kE2OpcionAmbos:
    case kE2OpcionConyuge:
      return conyuge;
    default:
      return false;
  }
}

// Clears the old option of each of the three E2 rows when it is 1 to 3, the person byte is 1 to 5
// and the filler byte is 0. Returns whether any row changed; rows failing any check keep their
// bytes.
bool LeerFilasE2Apartadas(RegApartadoE2& e2) {
  // The option of those builds, a 4-byte number after the person's byte.
  constexpr std::size_t kOpcionApartada =
      ximardol::EnFila(ximardol::ApartadoE2::Deducciones, ximardol::ApartadoE2::OpcionAnterior);
  constexpr std::size_t kRellenoApartado =
      ximardol::EnFila(ximardol::ApartadoE2::Deducciones, ximardol::ApartadoE2::RellenoAnterior);
  bool cambiada = false;
  for (std::size_t r = 0; r < 3; ++r) {
    unsigned char* f = e2.octetos + kDespORD007A + kAnchoORD007A * r;
    std::int32_t apartada = 0;
    std::memcpy(&apartada, f + kOpcionApartada, sizeof apartada);
    const unsigned char persona = f[kE2Opcion];
    if (apartada < 1 || apartada > 3 || persona < 1 || persona > 5 || f[kRellenoApartado] != 0) continue;
    std::memset(f + kOpcionApartada, 0, sizeof apartada);
    cambiada = true;
  }
  return cambiada;
}

// The E4 deduction and the E4 payments are each capped by the yield, each with its own message.
int ComprobarGrupoORD007A(RegApartadoE4& fila) {
  return ComprobarTopeE4(fila, Desp(ximardol::ApartadoE4::Deduccion), "100R171");
}
int ComprobarGrupoORD007B(RegApartadoE4& fila) {
  return ComprobarTopeE4(fila, Desp(ximardol::ApartadoE4::Pagos), "100R172");
}

// ---- sections F1 and F2 ----

SFormatoFilas FormatoGrupoF2(char grupo) {
  // Same letter scheme as FormatoGrupoF, for the F1 and F2 layouts; C and D repeat its 24-byte
  // rows.
  SFormatoFilas f;
  switch (grupo) {
    case 'A':
      f.ancho = kAnchoORD008A;
      // Offset 1 comes before offset 0 in the field order; the five doubles run from 16 to 48.
      f.campos = {1, 0};
      AnadirDobles(f.campos, f.importes, 16, 5);
      break;
    case 'B':
      f.ancho = kAnchoORD008B;
      f.despTitular = ximardol::EnFila(ximardol::ApartadoF2::Bienes, ximardol::ApartadoF2::BienMiembro);
      f.primerCampo = 11;
      // The 10 doubles from 248 end at byte 328; 40 and 104 are the other amounts.
      f.campos = {0, 20, 21, 22, 30, 40, 0, 104, 0};
      f.importes = {40, 104};
      AnadirDobles(f.campos, f.importes, 248, 10);
      break;
    case 'C':
    case 'D':
      f.ancho = 24;
      f.primerCampo = grupo == 'C' ? 30 : 33;
      f.campos = {0};
      AnadirDobles(f.campos, f.importes, 8, 2);
      break;
    default:
      break;
  }
  return f;
}

// The F1 grid starts at its block's start; the F2 grids start at offset 0 and at kDespORD008C and
// kDespORD008D.
CFilasORD008A::CFilasORD008A(DatosRenta& d)
    : CFilasApartadoF(d.ApartadoF1.octetos, kFilasGrupoF, kMostradasGrupoF, FormatoGrupoF2('A'), kFilasGrupoF) {}
CFilasORD008B::CFilasORD008B(DatosRenta& d)
    : CFilasApartadoF(d.ApartadoF2.octetos, kFilasGrupoF, kMostradasGrupoF, FormatoGrupoF2('B'), kFilasGrupoF) {}
CFilasORD008C::CFilasORD008C(DatosRenta& d)
    : CFilasApartadoF(d.ApartadoF2.octetos + kDespORD008C, kFilasGrupoF, kMostradasGrupoF, FormatoGrupoF2('C'),
                      kFilasGrupoF) {}
CFilasORD008D::CFilasORD008D(DatosRenta& d)
    : CFilasApartadoF(d.ApartadoF2.octetos + kDespORD008D, kFilasGrupoF, kMostradasGrupoF, FormatoGrupoF2('D'),
                      kFilasGrupoF) {}

}  // namespace renta

// ---- section D, blocks 4 and 5 ----

namespace renta {

namespace {

// The module entries of an activity row of RegApartadoD4, from the row's start (rows from the block's start: the
// first row's places are the row's own).
constexpr std::size_t kModulos = ximardol::ApartadoD4::Modulo::Inicio;
constexpr std::size_t kPasoModulo = ximardol::ApartadoD4::Modulo::Paso;
constexpr std::size_t kNumeroModulos = ximardol::ApartadoD4::Modulo::Cuantos;
constexpr std::size_t kIdActividad = Desp(ximardol::ApartadoD4::CodigoActividad);
// Row offsets from EnFila equal block offsets for the first row only because the activity rows
// start at offset 0, which this check keeps true.
static_assert(Desp(ximardol::ApartadoD4::Actividades) == 0);

// Reads a 4-byte integer at any row offset through memcpy.
std::int32_t Entero32(const unsigned char* fila, std::size_t desp) {
  std::int32_t valor = 0;
  std::memcpy(&valor, fila + desp, sizeof valor);
  return valor;
}

}  // namespace

// Field order: activity text, unit text and member code; then each module's text, units and
// result; then the results and copies; then each module's start. The amounts are each module's
// result plus the money figures listed below.
SFormatoFilas FormatoActividadesModulos() {
  SFormatoFilas f;
  namespace D4 = ximardol::ApartadoD4;
  // `en` runs at compile time and gives a column's offset inside the first activity row.
  auto en = [](auto columna) consteval { return static_cast<int>(ximardol::EnFila(D4::Actividades, columna)); };
  f.ancho = kAnchoORD005;
  f.despTitular = ximardol::EnFila(D4::Actividades, D4::CodigoMiembro);
  f.campos = {en(D4::TextoActividad), en(D4::TextoUnidad), en(D4::CodigoMiembro)};
  for (std::size_t j = 0; j < kNumeroModulos; ++j) {
    const int modulo = static_cast<int>(kModulos + kPasoModulo * j);
    f.campos.push_back(modulo + static_cast<int>(D4::Modulo::Texto));
    f.campos.push_back(modulo + static_cast<int>(D4::Modulo::Unidades));
    f.campos.push_back(modulo + static_cast<int>(D4::Modulo::Resultado));
    f.importes.push_back(static_cast<std::size_t>(modulo) + D4::Modulo::Resultado);
  }
  // The results, up to the indices; then from the yield after the indices to the final yield; then the copies.
  for (int c : {en(D4::SumaModulos),
                en(D4::ReduccionEmpleo),
                en(D4::ImporteRestarModulos),
                en(D4::RendimientoPrevio),
                en(D4::IndiceEspecial),
                en(D4::IndicePequenaEmpresa),
                en(D4::IndiceTemporada),
                en(D4::IndiceExceso),
                en(D4::IndiceInicio),
                en(D4::RendimientoIndices),
                en(D4::ExcesoLimite),
                en(D4::RendimientoLimitado),
                en(D4::ImporteRestarLimitado),
                en(D4::RendimientoAntesReduccion),
                en(D4::ReduccionGeneral),
                en(D4::ImporteSumar),
                en(D4::RendimientoNeto),
                en(D4::ImporteRestarNeto),
                en(D4::RendimientoFinal),
                en(D4::CopiaIdentificacion),
                en(D4::CopiaActividad),
                en(D4::CopiaCodigoMiembro),
                en(D4::CopiaPorcentaje),
                en(D4::RendimientoNetoAtribuido),
                en(D4::RendimientoFinalAtribuido)}) {
    f.campos.push_back(c);
  }
  for (std::size_t j = 0; j < kNumeroModulos; ++j) f.campos.push_back(static_cast<int>(kModulos + kPasoModulo * j));
  // The amounts a family-unit row shows halved: the money figures, not the indices nor the percentage.
  for (int c : {en(D4::SumaModulos), en(D4::ReduccionEmpleo), en(D4::ImporteRestarModulos), en(D4::RendimientoPrevio),
                en(D4::RendimientoIndices), en(D4::ExcesoLimite), en(D4::RendimientoLimitado),
                en(D4::ImporteRestarLimitado), en(D4::RendimientoAntesReduccion), en(D4::ReduccionGeneral),
                en(D4::ImporteSumar), en(D4::RendimientoNeto), en(D4::ImporteRestarNeto), en(D4::RendimientoFinal),
                en(D4::RendimientoNetoAtribuido), en(D4::RendimientoFinalAtribuido)}) {
    f.importes.push_back(static_cast<std::size_t>(c));
  }
  return f;
}

SFormatoFilas FormatoActividadesAgrarias() {
  namespace D5 = ximardol::ApartadoD5;
  auto en = [](auto columna) consteval { return static_cast<int>(ximardol::EnFila(D5::Actividades, columna)); };
  // Fields run member code and activity type, then volume, index text and yield for each product
  // group in turn, then the totals, the results, the entity and the copies.
  SFormatoFilas f;
  f.ancho = kAnchoORD006;
  f.despTitular = ximardol::EnFila(D5::Actividades, D5::CodigoMiembro);
  const int primerVolumen = static_cast<int>(D5::GruposProductos[0].volumen);
  f.campos = {en(D5::CodigoMiembro), en(D5::TipoActividad), primerVolumen};
  // Each product group's index text and yield, then the next group's volume.
  constexpr auto kTexto = [] {
    std::array<int, D5::GruposProductos.size()> texto{};
    for (std::size_t k = 0; k < texto.size(); ++k) texto[k] = static_cast<int>(D5::GruposProductos[k].textoIndice);
    return texto;
  }();
  // Each group adds its index text and yield, and every group but the last adds the next group's
  // volume, so only the first volume comes from the list above.
  for (std::size_t k = 0; k < D5::GruposProductos.size(); ++k) {
    f.campos.push_back(static_cast<int>(D5::GruposProductos[k].textoIndice));
    f.campos.push_back(static_cast<int>(D5::GruposProductos[k].rendimiento));
    if (k + 1 < D5::GruposProductos.size()) f.campos.push_back(static_cast<int>(D5::GruposProductos[k + 1].volumen));
  }
  // The totals, the results from the yield less deductions to the final yield, the entity and the copies.
  for (int c : {en(D5::VolumenIngresos),
                en(D5::RendimientoTotal),
                en(D5::TotalDeducciones),
                en(D5::RendimientoMenosDeducciones),
                en(D5::IndiceMediosAjenos),
                en(D5::IndicePersonal),
                en(D5::IndiceTierrasArrendadas),
                en(D5::IndicePiensos),
                en(D5::IndiceRendimientosReducidos),
                en(D5::RendimientoTrasIndices),
                en(D5::ExcesoReferencia),
                en(D5::RendimientoLimitado),
                en(D5::ImporteRestarLimitado),
                en(D5::RendimientoPrevioReducciones),
                en(D5::ReduccionGeneral),
                en(D5::Reduccion25),
                en(D5::RendimientoNeto),
                en(D5::ImporteRestarNeto),
                en(D5::RendimientoFinal),
                en(D5::IdentificacionEntidad),
                en(D5::CopiaCodigoMiembro),
                en(D5::CopiaPorcentaje),
                en(D5::RendimientoNetoAtribuido),
                en(D5::RendimientoFinalAtribuido)}) {
    f.campos.push_back(c);
  }
  // The amounts a family-unit row shows halved: from the products on, not the texts, the indices, the entity nor
  // the copies of the holder and the percentage.
  for (int c : f.campos) {
    if (c >= primerVolumen && c != en(D5::IdentificacionEntidad) && c != en(D5::CopiaCodigoMiembro) &&
        c != en(D5::CopiaPorcentaje)) {
      const bool texto = std::find(std::begin(kTexto), std::end(kTexto), c) != std::end(kTexto);
      // The index test takes every offset from IndiceMediosAjenos to IndiceRendimientosReducidos,
      // so any field lying between them is skipped too.
      const bool indice = c >= en(D5::IndiceMediosAjenos) && c <= en(D5::IndiceRendimientosReducidos);
      if (!texto && !indice) f.importes.push_back(static_cast<std::size_t>(c));
    }
  }
  return f;
}

// A null row counts as empty; otherwise the row is filled when its first five bytes hold an
// alphanumeric character.
bool CodigoModulosRelleno(const unsigned char* fila) {
  return fila != nullptr && marco::HayAlfanumerico(std::string_view(reinterpret_cast<const char*>(fila), 5), 5) != 0;
}

// Filled when the activity-type byte is a digit from '1' to '9'; any other byte, or a null row, is
// empty.
bool ClaveAgrariaRellena(const unsigned char* fila) {
  constexpr std::size_t kClave =
      ximardol::EnFila(ximardol::ApartadoD5::Actividades, ximardol::ApartadoD5::TipoActividad);
  return fila != nullptr && fila[kClave] >= '1' && fila[kClave] <= '9';
}

CFilasORD005A::CFilasORD005A(unsigned char* guardadas, int filas, int mostradas)
    : CFilasApartadoF(guardadas, filas, mostradas, FormatoActividadesModulos(), kFilasActividades) {}
CFilasORD005A::CFilasORD005A(DatosRenta& d)
    : CFilasORD005A(d.ApartadoD4.octetos, kFilasActividades, kMostradasActividades) {}

// Clears each module's bytes from Unidades up to ImportePorUnidad, plus its result double. With
// soloPersonal, only modules whose type byte is 1, 15 or 16 are touched. A null working row is
// ignored.
void CFilasORD005A::BorrarModulos(int i, bool soloPersonal) {
  unsigned char* fila = FilaTrabajo(i);
  if (fila == nullptr) return;
  for (std::size_t j = 0; j < kNumeroModulos; ++j) {
    namespace M = ximardol::ApartadoD4::Modulo;
    unsigned char* modulo = fila + kModulos + kPasoModulo * j;
    const bool personal = modulo[M::Tipo] == 1 || modulo[M::Tipo] == 15 || modulo[M::Tipo] == 16;
    if (soloPersonal && !personal) continue;
    // The quantity and the working data (up to the amounts per unit) and the result; the module's number, texts
    // and unit amounts stay, as the activity gives them.
    std::memset(modulo + M::Unidades, 0, M::ImportePorUnidad - M::Unidades);
    std::memset(modulo + M::Resultado, 0, sizeof(double));
  }
}

// Saving skips filtered copies. When the saved row had a nonzero activity id and the working row's
// differs, the user must confirm. Refusing reverts the row and returns 1; accepting clears every
// module and the holder byte before saving.
int CFilasORD005A::OrdenFila(int fila, int orden, int marca) {
  const int i = m_nPrimera + fila;
  if (fila < 0 || !FilaValida(i)) return -1;
  switch (orden) {
    case kOrdenGuardar5: {
      if (EsCopiaFiltrada()) return 0;
      unsigned char* trabajo = FilaTrabajo(i);
      const unsigned char* guardada = FilaEnDatos(i);
      if (trabajo == nullptr || guardada == nullptr) return 0;
      const std::int32_t antes = Entero32(guardada, kIdActividad);
      if (antes != 0 && Entero32(trabajo, kIdActividad) != antes) {
        if (marco::CDlgMensaje().MostrarMensaje(kMensajeCambioActividad, marco::IconoPregunta) != marco::kBotonAceptar) {
          RevertirFila(i);
          return 1;
        }
        BorrarModulos(i, false);
        trabajo[Formato().despTitular] = 0;
      }
      GuardarFila(i);
      return 0;
    }
    // Deletion is refused (0) for filtered copies and rows whose code is filled; otherwise the row
    // goes and 1 is returned.
    case kOrdenSuprimir5:
      if (EsCopiaFiltrada() || CodigoModulosRelleno(FilaTrabajo(i))) return 0;
      EliminarFila(i);
      return 1;
    // Mark 2 limits clearing to personal modules.
    case kOrdenBorrarModulos5:
      BorrarModulos(i, marca == 2);
      return 0;
    case kOrdenRecargar5:
      RevertirFila(i);
      return 0;
    // Any other order goes to CFilasApartadoF::OrdenFila.
    default:
      return CFilasApartadoF::OrdenFila(fila, orden, marca);
  }
}

CFilasORD006A::CFilasORD006A(unsigned char* guardadas, int filas, int mostradas)
    : CFilasApartadoF(guardadas, filas, mostradas, FormatoActividadesAgrarias(), kFilasActividades) {}
CFilasORD006A::CFilasORD006A(DatosRenta& d)
    : CFilasORD006A(d.ApartadoD5.octetos + kDespORD006, kFilasActividades, kMostradasActividades) {}

// Same pattern as the modules grid, without the activity check: saving skips filtered copies, and
// deletion is refused while the activity type is set.
int CFilasORD006A::OrdenFila(int fila, int orden, int marca) {
  const int i = m_nPrimera + fila;
  if (fila < 0 || !FilaValida(i)) return -1;
  switch (orden) {
    case kOrdenGuardar6:
      if (!EsCopiaFiltrada()) GuardarFila(i);
      return 0;
    case kOrdenSuprimir6:
      if (EsCopiaFiltrada() || ClaveAgrariaRellena(FilaTrabajo(i))) return 0;
      EliminarFila(i);
      return 1;
    case kOrdenRecargar6:
      RevertirFila(i);
      return 0;
    case kOrdenBorrarImportes6:
      // Everything after the activity information (56 on) goes.
      if (unsigned char* f = FilaTrabajo(i)) {
        constexpr std::size_t kTrasInformacion = ximardol::ApartadoD5::GruposProductos[0].volumen;
        std::memset(f + kTrasInformacion, 0, kAnchoORD006 - kTrasInformacion);
      }
      return 0;
    default:
      return CFilasApartadoF::OrdenFila(fila, orden, marca);
  }
}

// A null database gives false. Unless the letter is '\0', it replaces the character at index 7 of
// kTablaTipoElemento before asking whether that table exists.
bool HayTablaTiposElemento(const marco::CBaseDatos* base, char letra) {
  if (base == nullptr) return false;
  std::string nombre(kTablaTipoElemento);
  if (letra != '\0') nombre[7] = letra;
  return base->ExisteTabla(nombre);
}

}  // namespace renta
