/*
 * Works out which sheets a draft of each form prints and draws those draft pages.
 * CPaginasBorrador::Calcular takes the form kind, the declaration's raw bytes, the person and the
 * view. Helper functions read those bytes at fixed offsets to count extra sheets, and Calcular
 * turns the counts into a list of (form page, sheet, page id) entries. CFuenteBorradorMarco
 * supplies those inputs and the page fields from one document. DibujarPaginaBorrador draws the
 * page image, then the fields with draft texts swapped in by CCamposBorrador for the length of the
 * drawing, then the draft mark on top.
 */
#include "output/BorradorReglas.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "framework/DocumentoServicios.h"
#include "output/ImpresionReglas.h"
#include "ximardol/bloques/RegApartadoF1.h"

namespace salida {

namespace {

// The persons: 1 is the family unit (or a common holder).
constexpr int kUnidadFamiliar = 1;

// An offset past the end reads as 0, so a short buffer counts as an empty holder rather than
// failing.
std::uint8_t Byte(std::span<const std::uint8_t> datos, std::size_t desplazamiento) {
  return desplazamiento < datos.size() ? datos[desplazamiento] : 0;
}

// memcpy lets the offset be unaligned; a value that does not fit in the buffer reads as 0, which
// callers treat as an empty row.
std::int32_t Entero32(std::span<const std::uint8_t> datos, std::size_t desplazamiento) {
  std::int32_t valor = 0;
  if (desplazamiento + sizeof valor <= datos.size()) std::memcpy(&valor, datos.data() + desplazamiento, sizeof valor);
  return valor;
}

// Same as Entero32 for a double: 0.0 when it does not fit, which counts as "no share".
double Doble(std::span<const std::uint8_t> datos, std::size_t desplazamiento) {
  double valor = 0.0;
  if (desplazamiento + sizeof valor <= datos.size()) std::memcpy(&valor, datos.data() + desplazamiento, sizeof valor);
  return valor;
}

// Pages 3 and 4 of the D-100: six holder bytes.
int HojaExtraTitulares(std::span<const std::uint8_t> datos, int sujeto, std::initializer_list<std::size_t> bytes) {
  // For the family unit any nonzero holder byte counts; for another person only an exact match
  // does. It returns at the first match, so a page gets at most one extra sheet: person 2 with
  // bytes 0, 3, 2 returns 1 at the third.
  for (const std::size_t d : bytes) {
    const int titular = Byte(datos, d);
    if ((sujeto == kUnidadFamiliar && titular != 0) || titular == sujeto) return 1;
  }
  return 0;
}

// Pages 5 and 6: the activities of the view, split by whether a share (or the double in its place) is set.
int HojaExtraActividades(std::span<const std::uint8_t> datos, int sujeto, std::size_t primera, std::size_t paso,
                         std::size_t clave, std::size_t titular, std::size_t porcentaje) {
  int sinParte = 0;
  int conParte = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t fila = primera + paso * i;
    // A key of zero or less marks an empty row, which is skipped.
    if (Entero32(datos, fila + clave) <= 0) continue;
    // The family unit counts every row that has a key, whoever holds it.
    if (sujeto != kUnidadFamiliar && Byte(datos, fila + titular) != sujeto) continue;
    if (Doble(datos, fila + porcentaje) == 0.0) {
      ++sinParte;
    } else {
      ++conParte;
    }
  }
  // One extra sheet once three of the four counted rows agree: 3 without a share and 1 with gives
  // 1; 2 and 2 gives 0.
  return std::max(sinParte, conParte) >= 3 ? 1 : 0;
}

// Pages 8 and 9: nine rows, each told by four bytes; three rows to a sheet.
struct SColumna {
  std::size_t inicio;
  std::size_t paso;
};
int HojasExtraFilas(std::span<const std::uint8_t> datos, int sujeto, const std::array<SColumna, 4>& columnas) {
  int filas = 0;
  for (std::size_t i = 0; i < 9; ++i) {
    bool cuenta = false;
    for (const SColumna& c : columnas) {
      const int valor = Byte(datos, c.inicio + c.paso * i);
      // A byte equal to 1 counts for every person, not only for the family unit.
      if ((sujeto == kUnidadFamiliar && valor != 0) || valor == sujeto || valor == 1) cuenta = true;
    }
    if (cuenta) ++filas;
  }
  // Three rows fill a sheet, so the extra sheets are ceil(rows/3) - 1: 1–3 rows give 0, 4–6 give
  // 1, 7–9 give 2.
  return filas == 0 ? 0 : (filas + 2) / 3 - 1;
}

}  // namespace

// ---- the source over any document ----

int CFuenteBorradorMarco::TipoFormulario() { return m_documento.DameTipoDec(); }

int CFuenteBorradorMarco::SujetoActual() {
  const int sujeto = marco::DameSujetoActual();
  // A person of zero or less falls back to the family unit.
  return sujeto > 0 ? sujeto : kUnidadFamiliar;
}

bool CFuenteBorradorMarco::VistaUnidadFamiliar() { return m_documento.DameVistaUnidadFamiliar() != 0; }

int CFuenteBorradorMarco::LeerPagina(int idPagina, marco::PaginaInfo& info) {
  return m_documento.LeerPagina(idPagina, info, false);
}

// The fields keep a raw pointer to m_documento, so they must not outlive this source.
std::shared_ptr<marco::CControlesPagina> CFuenteBorradorMarco::CrearCampos(int idPagina) {
  auto campos = std::make_shared<marco::CControlesPagina>();
  campos->PonerDocumento(&m_documento);
  // Returns null when loading fails; callers must check.
  if (campos->Cargar(idPagina, 1.0, nullptr) == 0) return nullptr;
  return campos;
}

// ---- extra sheets ----

int HojasExtraD101(std::span<const std::uint8_t> datos, int sujeto, bool vistaUnidadFamiliar) {
  int filas = 0;
  namespace F1 = ximardol::ApartadoF1;
  for (std::size_t i = 0; i < F1::FilasImportes.cuantas; ++i) {
    // The holder and the first byte of the payer's tax number.
    const int titular = Byte(datos, ximardol::EnArea(F1::FilaMiembro, i));
    const int segundo = Byte(datos, ximardol::EnArea(F1::FilaNifPagador, i));
    // A row counts as filled when the payer number's first byte is neither NUL nor a blank, or
    // when a holder is set.
    const bool llena = (segundo != 0 && segundo != ' ') || titular != 0;
    if (llena && (vistaUnidadFamiliar || titular == sujeto || titular == kUnidadFamiliar)) ++filas;
  }
  // 0–3 filled rows give no extra sheet, 4–6 give one, and 7 or more give two.
  return filas <= 3 ? 0 : (filas <= 6 ? 1 : 2);
}

std::array<int, 17> HojasExtraD100(std::span<const std::uint8_t> datos, int sujeto) {
  // Index is page minus one: hojas[2] is page 3. Pages not set here stay at zero extra sheets.
  std::array<int, 17> hojas{};
  hojas[2] = HojaExtraTitulares(datos, sujeto, {0x1E20, 0x1F90, 0x2100, 0x21E0, 0x2230, 0x2280});
  hojas[3] = HojaExtraTitulares(datos, sujeto, {0x2370, 0x24E0, 0x2650, 0x2730, 0x2780, 0x27D0});
  hojas[4] = HojaExtraActividades(datos, sujeto, 0x28A0, 1560, 8, 24, 32);
  hojas[5] = HojaExtraActividades(datos, sujeto, 0x4118, 2064, 4, 8, 16);
  hojas[7] = HojasExtraFilas(datos, sujeto, {{{0x6658, 56}, {0x6A3C, 328}, {0x7628, 24}, {0x7728, 24}}});
  hojas[8] = HojasExtraFilas(datos, sujeto, {{{0x7828, 32}, {0x7984, 640}, {0x9068, 24}, {0x9168, 24}}});
  return hojas;
}

CPaginasBorrador CPaginasBorrador::Calcular(int formulario, std::span<const std::uint8_t> datos, int sujeto,
                                            bool vistaUnidadFamiliar) {
  CPaginasBorrador r;
  switch (formulario) {
    case kFormularioD101: {
      r.m_nHojasExtra = HojasExtraD101(datos, sujeto, vistaUnidadFamiliar);
      for (int f = 1; f <= 8; ++f) {
        // Only page 3 repeats. With 2 extra sheets the list runs 1, 2, 3, 3, 3, 4 … 8, ten
        // entries; page 8 takes id 217.
        const int hojas = f == 3 ? 1 + r.m_nHojasExtra : 1;
        for (int h = 1; h <= hojas; ++h) r.m_paginas.push_back({f, h, f == 8 ? 217 : 100 + f});
      }
      break;
    }
    case kFormularioD100: {
      const std::array<int, 17> extra = HojasExtraD100(datos, sujeto);
      for (int f = 1; f <= 17; ++f) {
        const int hojas = 1 + extra[static_cast<std::size_t>(f - 1)];
        // m_nHojasExtra adds up the extra sheets of all seventeen pages.
        r.m_nHojasExtra += hojas - 1;
        for (int h = 1; h <= hojas; ++h) r.m_paginas.push_back({f, h, 200 + f});
      }
      break;
    }
    case kFormularioD714:
      for (int f = 1; f <= 11; ++f) r.m_paginas.push_back({f, 1, 300 + f});
      break;
    // An unknown form leaves the list empty and the extra count at zero.
    default:
      break;
  }
  return r;
}

// n counts from 1; anything outside 1..Total() gives nothing.
std::optional<SPaginaBorrador> CPaginasBorrador::Pagina(int n) const {
  if (n < 1 || n > Total()) return std::nullopt;
  return m_paginas[static_cast<std::size_t>(n - 1)];
}

// ---- the draft texts ----

CCamposBorrador::CCamposBorrador(marco::CControlesPagina& campos) : m_campos(campos) {
  for (int i = 0; i < campos.NumeroCampos(); ++i) {
    marco::CCampo* campo = campos.Campo(i);
    if (campo == nullptr) continue;
    // Only the first ten characters are compared, so JUSTIFICAN and REFERENCIA match as prefixes
    // while EJEMPLAR matches only an id of exactly that text.
    const std::string_view id = std::string_view(campo->Identifica).substr(0, 10);
    const bool justificante = id == "JUSTIFICAN";
    const bool borrador = id == "REFERENCIA" || id == "EJEMPLAR";
    if (!justificante && !borrador) continue;
    m_anteriores.emplace_back(i, campo->Dato);
    // Every matched field loses its data pointer; a field that gets no buffer below draws with
    // none until the destructor puts the old one back.
    campo->Dato = nullptr;
    // Only a text box takes the draft text, in a buffer as long as every value the box may read: each person's
    // value, the one the box prints for the person printed, begins with it.
    const std::size_t valor = campo->TamanoValor();
    if (!borrador || valor == 0 || valor != static_cast<std::size_t>(campo->Longitud)) continue;
    // A repeat count below 1 is taken as 1.
    const std::size_t valores = static_cast<std::size_t>(std::max(1, campo->Repeticion));
    const std::size_t largo = std::max(valor * valores, kLargoTextoBorrador);
    auto texto = std::make_unique<std::vector<char>>(largo, ' ');
    for (std::size_t i = 0; i < valores; ++i) {
      // Each value slot starts with the not-present text, cut to the room left. Value 20 with 3
      // repeats gives at least 60 bytes, with the text at 0, 20 and 40.
      const std::size_t cabe = std::min(kTextoNoPresenteBorrador.size(), largo - valor * i);
      std::copy_n(kTextoNoPresenteBorrador.begin(), cabe, texto->begin() + static_cast<std::ptrdiff_t>(valor * i));
    }
    campo->Dato = texto->data();
    // m_textos owns the buffers, keeping Dato valid until the destructor has restored the old
    // pointers.
    m_textos.push_back(std::move(texto));
  }
}

CCamposBorrador::~CCamposBorrador() {
  for (const auto& [posicion, dato] : m_anteriores) {
    // Restores by position, before the members and their buffers are destroyed.
    if (marco::CCampo* campo = m_campos.Campo(posicion)) campo->Dato = dato;
  }
}

// ---- drawing ----

void DibujarMarcaBorrador(plataforma::CLienzo& lienzo) {
  // Save and Restore keep the font, colour and alignment set here from reaching later drawing.
  lienzo.Guardar();
  plataforma::CFuente fuente{"Arial", -80, 400};
  fuente.escapamiento = -900;
  lienzo.PonFuente(fuente);
  lienzo.PonColorTexto(plataforma::kNegro);
  lienzo.PonModoFondo(plataforma::ModoFondo::Transparente);
  // The text turns clockwise about its reference point; with the point at the bottom of the letters they lie to
  // its right, on the page.
  lienzo.PonAlineacionTexto(plataforma::kAlineaIzquierda | plataforma::kAlineaAbajo);
  lienzo.Texto({50, 200}, kTextoMarcaBorrador);
  lienzo.Restaurar();
}

void DibujarPaginaBorrador(plataforma::CLienzo& lienzo, const plataforma::CMetaFile& imagen,
                           marco::CControlesPagina* campos) {
  const plataforma::CTamano pagina{lienzo.AnchoDispositivo(), lienzo.AltoDispositivo()};
  lienzo.Guardar();
  // Sets the print mapping before the image is placed in logical units converted from the device
  // size.
  PrepararMapeoImpresion(lienzo, pagina);
  if (!imagen.EstaVacio()) {
    imagen.Dibujar(lienzo, lienzo.DispositivoALogico(plataforma::CRectangulo{0, 0, pagina.cx, pagina.cy}), 0);
  }
  if (campos != nullptr) {
    // Scoped so the draft texts are in place only while the fields draw, and the original data
    // returns right after.
    const CCamposBorrador borrador(*campos);
    ColocarCampos(*campos, EscalasImpresion(pagina, imagen.DameTamano()), pagina);
    lienzo.PonFuente(FuenteImpresion());
    campos->Dibujar(lienzo, 0, 0, marco::kDibujoSoloTexto);
  }
  // Drawn last, so the mark lies over the image and the fields.
  DibujarMarcaBorrador(lienzo);
  lienzo.Restaurar();
}

}  // namespace salida
