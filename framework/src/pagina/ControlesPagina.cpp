/*
 * Loads the boxes of one page from the box table and the texts of each box from its language twin,
 * and keeps them as owned CCampo objects in an array where a box's position stays its number minus
 * one. CargarFilas takes rows the database remembers under a key of page, variant and twin, or
 * reads them with LeerFilasControles and remembers them only when complete. It then scales each
 * row's corners, gives each box its mask for the currency in use, and calls Enlazar and
 * AvisoPagina only on a complete page. The virtual operations here are empty or minimal defaults.
 * CasillasQueNoCaben walks the sheets AvisoGrupo accepts, calling CamposDerivados on each before
 * testing which values do not fit.
 */
#include "framework/ControlesPagina.h"
#include "framework/CasillasSinCabida.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "framework/BaseDatos.h"
#include "framework/DlgMensaje.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/Tabla.h"
#include "platform/Expresion.h"
#include "platform/Lienzo.h"
#include "platform/Nombres.h"
#include "platform/Numeros.h"
#include "platform/Registros.h"
#include "platform/Texto.h"

namespace marco {

namespace {

// Room for reading any text column of the box tables.
constexpr std::uint16_t kRoomTexto = 512;

// The text is cut to at most `maximo` characters and then trimmed on the right, so "AB  CD" with a
// maximum of 4 gives "AB". A failed read gives an empty string.
std::string LeerTextoCaja(CTabla& tabla, std::string_view campo, std::size_t maximo) {
  std::array<char, kRoomTexto> buffer{};
  if (tabla.LeerCampo(campo, buffer.data(), kCampoTexto, kRoomTexto) == 0) return {};
  const std::string_view texto = plataforma::LeeFija(buffer.data(), buffer.size());
  return std::string(plataforma::RecortaDerecha(texto.substr(0, std::min(texto.size(), maximo))));
}

// The key columns as stored, blanks included: the twin is sought by them.
std::string LeerClave(CTabla& tabla, std::string_view campo) {
  std::array<char, kRoomTexto> buffer{};
  // Unlike LeerTextoCaja, nothing is cut or trimmed, so keys keep their stored width when they are
  // joined.
  if (tabla.LeerCampo(campo, buffer.data(), kCampoTexto, kRoomTexto) == 0) return {};
  return std::string(plataforma::LeeFija(buffer.data(), buffer.size()));
}

std::int32_t LeerEnteroCaja(CTabla& tabla, std::string_view campo) {
  std::int32_t valor = 0;
  // A failed read gives 0, which cannot be told from a stored 0.
  if (tabla.LeerCampo(campo, &valor, kCampoEntero, sizeof valor) == 0) return 0;
  return valor;
}

std::int32_t LeerLogico(CTabla& tabla, std::string_view campo) {
  std::int32_t valor = 0;
  if (tabla.LeerCampo(campo, &valor, kCampoLogico, sizeof valor) == 0) return 0;
  // Any nonzero stored value becomes 1.
  return valor != 0 ? 1 : 0;
}

// A coordinate scaled as the page is shown: left and top down, right and bottom up, kept inside an int.
std::int32_t Escalar(std::int32_t valor, double escala, bool haciaArriba) {
  // With a value of 101 at scale 0.5 (50.5), left and top become 50 and right and bottom become
  // 51, so the scaled box never ends up inside its true edges.
  const double v = haciaArriba ? std::ceil(valor * escala) : std::floor(valor * escala);
  // A NaN or infinite product, for example from an infinite scale, gives 0.
  if (!std::isfinite(v)) return 0;
  constexpr double kMaximo = std::numeric_limits<std::int32_t>::max();
  constexpr double kMinimo = std::numeric_limits<std::int32_t>::min();
  // The value is clamped before the cast because converting an out-of-range double to int is
  // undefined.
  return static_cast<std::int32_t>(std::clamp(v, kMinimo, kMaximo));
}

// Reads the current row's corners with the same rounding CargarFilas uses.
void LeerCoordenadas(CTabla& tabla, CCampo& campo, double escala) {
  campo.Coor_1 = Escalar(LeerEnteroCaja(tabla, "Coor_1"), escala, false);
  campo.Coor_2 = Escalar(LeerEnteroCaja(tabla, "Coor_2"), escala, false);
  campo.Coor_3 = Escalar(LeerEnteroCaja(tabla, "Coor_3"), escala, true);
  campo.Coor_4 = Escalar(LeerEnteroCaja(tabla, "Coor_4"), escala, true);
}

void MostrarTexto(std::string_view texto, int icono) {
  CDlgMensaje(nullptr, nullptr).MostrarMensaje({}, icono, texto);
}

void PaginaImposible() { MostrarTexto(kTextoPaginaImposible, IconoNinguno); }

void ControlesDeteriorados() {
  MostrarTexto(kTextoControlesDeteriorados, IconoMano);
  // The damage message comes first, then the general one.
  PaginaImposible();
}

// A null database falls back to the local one.
CBaseDatos* BaseDatos(CBaseDatos* baseDatos) { return baseDatos != nullptr ? baseDatos : DameBaseDatosLocal(); }

// Identifiers that TieneDatos does not count, by set.
const std::array<std::vector<std::string_view>, kNumeroConjuntosTieneDatos>& IdentificadoresExcluidos() {
  // Indexed by the `conjunto` that TieneDatos has already range-checked.
  static const std::array<std::vector<std::string_view>, kNumeroConjuntosTieneDatos> kConjuntos{{
      {"ZDNID", "ZAPEND", "NIF1", "APELL1"},
      {"T035", "T038", "T040", "ZDNID", "ZAPEND"},
      {"T035", "T038", "T040", "T047", "ZDNID", "ZAPEND"},
      {"TBD", "NIF1", "APELL1"},
  }};
  return kConjuntos;
}

// One box as the box table and its language twin hold it, before it is scaled to the page and given its mask.
struct SFilaControl {
  std::int32_t indiceFich = 0, indNumero = 0, idinternet = 0, numeroDeCo = 0, soloLectur = 0, pintarEn = 0,
               admitNega = 0;
  // Kept unscaled, so remembered rows serve any scale.
  std::array<std::int32_t, 4> coordenadas{};
  std::string fminternet, identifica, strValidac, ficheroTab, nombreVent, tituloVent, textoDibuj;
};

constexpr int kFilasLeidas = 1;       // every box of the page, in sequence
constexpr int kFilasDeterioradas = 2; // the boxes before a row out of sequence, or none (the page is not there)
constexpr int kFilasImposibles = 0;   // a table did not open (said)

// Reads the boxes of page `idPagina` from the box table and their texts from its twin `gemela`, as far as they come
// in sequence.
int LeerFilasControles(CBaseDatos& bd, int idPagina, bool variante, const std::string& gemela,
                       std::vector<SFilaControl>& filas) {
  // If either table fails to open, the message is shown and kFilasImposibles is returned, so the
  // caller remembers nothing.
  CTabla controles(&bd);
  if (controles.Abrir(1, kOrdenControles, kTablaControles) == 0) {
    PaginaImposible();
    return kFilasImposibles;
  }
  CTabla textos(&bd);
  // The variant reads the twin in a different order.
  if (textos.Abrir(1, variante ? kOrdenControlesVariante : kOrdenControles, gemela) == 0) {
    PaginaImposible();
    return kFilasImposibles;
  }
  // Each box is a read of its row and one of its text: the two tables' locks are taken once for the page.
  const plataforma::CLecturaAgrupada lecturaControles(controles.Registros());
  const plataforma::CLecturaAgrupada lecturaTextos(textos.Registros());
  // The key is padded to four columns, so page 7 is sought as "   7".
  const std::string clave = ClaveIndiceFich(idPagina);
  if (controles.Buscar(clave, true, {}, false) == 0) return kFilasDeterioradas;
  const plataforma::CCondicion dePagina = plataforma::CCondicion::Campo("IndiceFich", plataforma::EComparacion::Igual, clave);
  int resultado = kFilasLeidas;
  while (controles.Cumple(dePagina) != 0) {
    SFilaControl fila;
    const std::string indice = LeerClave(controles, "IndiceFich");
    const std::string numero = LeerClave(controles, "IndNumero");
    fila.indiceFich = static_cast<std::int32_t>(plataforma::LeeEntero(indice));
    fila.indNumero = static_cast<std::int32_t>(plataforma::LeeEntero(numero));
    fila.fminternet = LeerTextoCaja(controles, "fminternet", kMaxFmInternet);
    fila.idinternet = LeerEnteroCaja(controles, "Idinternet");
    fila.coordenadas = {LeerEnteroCaja(controles, "Coor_1"), LeerEnteroCaja(controles, "Coor_2"),
                        LeerEnteroCaja(controles, "Coor_3"), LeerEnteroCaja(controles, "Coor_4")};
    fila.numeroDeCo = LeerEnteroCaja(controles, "NumeroDeCo");
    fila.soloLectur = LeerLogico(controles, "SoloLectur");
    fila.pintarEn = LeerEnteroCaja(controles, "PintarEn");
    fila.identifica = LeerTextoCaja(controles, "Identifica", kMaxIdentifica);
    fila.strValidac = LeerTextoCaja(controles, "StrValidac", kMaxStrValidac);
    fila.ficheroTab = LeerTextoCaja(controles, "FicheroTab", kMaxFicheroTab);
    fila.nombreVent = LeerTextoCaja(controles, "NombreVent", kMaxNombreVent);
    // Only the table read without the variant supplies AdmitNega.
    if (!variante) fila.admitNega = LeerLogico(controles, "AdmitNega");

    // A box without a row in the twin keeps empty texts.
    if (textos.Buscar(indice + numero, false, {}, false) != 0) {
      fila.tituloVent = LeerTextoCaja(textos, "TituloVent", kMaxTituloVent);
      fila.textoDibuj = LeerTextoCaja(textos, "TextoDibuj", kMaxTextoDibuj);
    }

    // Notifications carry the number and the array is indexed by position: a row out of sequence would send
    // every event after it to the wrong box.
    if (fila.indNumero != CControlesPagina::NumeroDePosicion(static_cast<int>(filas.size()))) {
      resultado = kFilasDeterioradas;
      break;
    }
    // Rows taken before a row out of sequence stay in `filas`, and the caller still builds boxes
    // from them.
    filas.push_back(std::move(fila));
    if (controles.Siguiente() == 0) break;
  }
  return resultado;
}

}  // namespace

// Numbers shorter than four characters are padded on the left with blanks: 42 gives "  42" and -5
// gives "  -5". Longer numbers such as 12345 stay as they are.
std::string ClaveIndiceFich(int idPagina) {
  std::string t = std::to_string(idPagina);
  if (t.size() < 4) t.insert(0, 4 - t.size(), ' ');
  return t;
}

CControlesPagina::~CControlesPagina() = default;

// A position out of range gives nullptr.
CCampo* CControlesPagina::Campo(int posicion) const {
  if (posicion < 0 || posicion >= NumeroCampos()) return nullptr;
  return m_campos[static_cast<std::size_t>(posicion)].get();
}

// Takes ownership of the box. The returned reference stays valid until Liberar, because the box
// lives on the heap.
CCampo& CControlesPagina::Anadir(std::unique_ptr<CCampo> campo) {
  m_campos.push_back(std::move(campo));
  return *m_campos.back();
}

// ---- virtual operations: the base behaviour ----

void CControlesPagina::Dibujar(plataforma::CLienzo& lienzo, int scrollX, int scrollY, int modo) {
  for (const auto& campo : m_campos) {
    // In text-only mode each box rebuilds its text before it is drawn.
    if (modo == kDibujoSoloTexto) campo->ActualizarTexto();
    campo->Dibujar(lienzo, scrollX, scrollY, modo);
  }
}

int CControlesPagina::Cargar(int idPagina, double escala, CBaseDatos* baseDatos) {
  return CargarFilas(idPagina, escala, baseDatos, false);
}

int CControlesPagina::CargarVariante(int idPagina, double escala, CBaseDatos* baseDatos) {
  return CargarFilas(idPagina, escala, baseDatos, true);
}

void CControlesPagina::Enlazar(int /*liberarAntes*/) {}

void CControlesPagina::LiberarEnlaces() {}

void CControlesPagina::Refrescar() {}

int CControlesPagina::NavegarGrupo(int /*grupo*/, int /*direccion*/, int /*accion*/, int /*extra*/) { return 0; }

void CControlesPagina::AvisoCampo(int /*posicion*/) {}

// The base class has only sheet 1. Any other sheet returns 0, which ends the sheet loop in
// CasillasQueNoCaben after the first sheet.
int CControlesPagina::AvisoGrupo(int hoja, int /*palabra*/) {
  if (hoja != 1) return 0;
  AvisoPagina(0);
  return 1;
}

void CControlesPagina::CamposDerivados(int /*hoja*/) {}

// A box that fails to fit on several sheets is listed once, and positions come back in ascending
// order.
std::vector<int> CasillasQueNoCaben(CControlesPagina& campos, const SEntornoCampo& entorno) {
  std::vector<bool> noCaben(static_cast<std::size_t>(campos.NumeroCampos()), false);
  for (int hoja = 1; hoja <= kMaximoHojasPagina && campos.AvisoGrupo(hoja, 0) == 1; ++hoja) {
    campos.CamposDerivados(hoja);
    // Boxes added after `noCaben` was sized are not tested.
    for (int i = 0; i < campos.NumeroCampos() && i < static_cast<int>(noCaben.size()); ++i) {
      if (const CCampo* campo = campos.Campo(i); campo != nullptr && ValorNoCabe(*campo, entorno)) {
        noCaben[static_cast<std::size_t>(i)] = true;
      }
    }
  }
  std::vector<int> posiciones;
  for (std::size_t i = 0; i < noCaben.size(); ++i) {
    if (noCaben[i]) posiciones.push_back(static_cast<int>(i));
  }
  return posiciones;
}

// The page number in the result is one-based. The first box that does not fit and is not read-only
// is returned at once. Otherwise the first read-only one is returned, or nothing if none is found.
std::optional<SCasillaFormulario> CasillaSinCabida(
    std::span<const int> idsPaginas, const SEntornoCampo& entorno,
    const std::function<std::shared_ptr<CControlesPagina>(int idPagina)>& crear) {
  std::optional<SCasillaFormulario> primera;
  for (std::size_t i = 0; i < idsPaginas.size(); ++i) {
    // When `crear` is empty, or returns null for a page, that page is skipped.
    const std::shared_ptr<CControlesPagina> campos = crear ? crear(idsPaginas[i]) : nullptr;
    if (!campos) continue;
    for (const int posicion : CasillasQueNoCaben(*campos, entorno)) {
      const SCasillaFormulario casilla{static_cast<int>(i) + 1, posicion};
      const CCampo* campo = campos->Campo(posicion);
      if (campo != nullptr && campo->SoloLectur == 0) return casilla;
      if (!primera) primera = casilla;
    }
  }
  return primera;
}

void CControlesPagina::AvisoPagina(int /*palabra*/) {}

// ---- loading ----

int CControlesPagina::CargarFilas(int idPagina, double escala, CBaseDatos* baseDatos, bool variante) {
  // A page is loaded into an empty array, so that a box's position stays its number - 1.
  if (!m_campos.empty()) Liberar();

  CBaseDatos* bd = BaseDatos(baseDatos);
  if (bd == nullptr) {
    PaginaImposible();
    return 0;
  }
  const std::string gemela = NombreTablaIdioma(kTablaControles, LetraIdiomaV());
  // For page 12 without the variant, the key is "controles 12 " followed by the twin's name, so
  // each language and each variant are remembered apart.
  const std::string recuerdo = std::string("controles ") + std::to_string(idPagina) + (variante ? " variante " : " ") +
                               gemela;
  std::shared_ptr<const std::vector<SFilaControl>> filas = bd->Recordado<std::vector<SFilaControl>>(recuerdo);
  bool correcta = true;
  if (!filas) {
    auto leidas = std::make_shared<std::vector<SFilaControl>>();
    const int leido = LeerFilasControles(*bd, idPagina, variante, gemela, *leidas);
    // The message has already been shown. The array stays empty, since it was released above.
    if (leido == kFilasImposibles) return 0;
    correcta = leido == kFilasLeidas;
    // Only a complete page is remembered, so a damaged read is read again on the next load.
    if (correcta) bd->Recordar(recuerdo, {kTablaControles, gemela}, leidas);
    filas = std::move(leidas);
  }

  // The currency is read once for every mask of the page.
  const char moneda = MonedaEnUso();
  for (const SFilaControl& fila : *filas) {
    auto campo = std::make_unique<CCampo>();
    campo->IndiceFich = fila.indiceFich;
    campo->IndNumero = fila.indNumero;
    campo->fminternet = fila.fminternet;
    campo->Idinternet = fila.idinternet;
    // The scale is applied on each load, because remembered rows hold unscaled corners.
    campo->Coor_1 = Escalar(fila.coordenadas[0], escala, false);
    campo->Coor_2 = Escalar(fila.coordenadas[1], escala, false);
    campo->Coor_3 = Escalar(fila.coordenadas[2], escala, true);
    campo->Coor_4 = Escalar(fila.coordenadas[3], escala, true);
    campo->NumeroDeCo = fila.numeroDeCo;
    campo->SoloLectur = fila.soloLectur;
    campo->PintarEn = fila.pintarEn;
    campo->Identifica = fila.identifica;
    campo->StrValidac = fila.strValidac;
    campo->FicheroTab = fila.ficheroTab;
    campo->NombreVent = fila.nombreVent;
    if (!variante) campo->AdmitNega = fila.admitNega;
    campo->TituloVent = fila.tituloVent;
    campo->TextoDibuj = fila.textoDibuj;
    campo->LeerMascara(moneda);
    // Copied after LeerMascara, so it holds whatever LeerMascara left in SoloLectur.
    campo->SoloLecturInicial = campo->SoloLectur;
    m_campos.push_back(std::move(campo));
  }

  // On a damaged page the boxes read so far stay in the array, but they are neither linked nor
  // notified, and 0 is returned.
  if (!correcta) {
    ControlesDeteriorados();
    return 0;
  }
  Enlazar(0);
  AvisoPagina(1);
  return 1;
}

// Re-reads only the corners, matching rows to boxes in order, without the twin or the remembered
// rows and without messages. It stops at the shorter of the rows and the array, and returns 1 even
// when fewer rows are found.
int CControlesPagina::LeerCoordenadasPagina(int idPagina, double escala, CBaseDatos* baseDatos) {
  CBaseDatos* bd = BaseDatos(baseDatos);
  CTabla controles(bd);
  if (bd == nullptr || controles.Abrir(1, kOrdenControles, kTablaControles) == 0) return 0;
  const std::string clave = ClaveIndiceFich(idPagina);
  if (controles.Buscar(clave, true, {}, false) == 0) return 0;
  const plataforma::CCondicion dePagina = plataforma::CCondicion::Campo("IndiceFich", plataforma::EComparacion::Igual, clave);
  for (std::size_t i = 0; i < m_campos.size() && controles.Cumple(dePagina) != 0; ++i) {
    LeerCoordenadas(controles, *m_campos[i], escala);
    if (controles.Siguiente() == 0) break;
  }
  return 1;
}

void CControlesPagina::Liberar() {
  // Links are released while the boxes still exist.
  LiberarEnlaces();
  m_campos.clear();
}

int CControlesPagina::TieneDatos(int conjunto) const { return TieneDatos(conjunto, EntornoCampoActual()); }

// Returns 1 when a box drawn always (kPintarSiempre) has a value and its identifier is not in the
// set. An out-of-range set gives 0.
int CControlesPagina::TieneDatos(int conjunto, const SEntornoCampo& entorno) const {
  if (conjunto < 0 || conjunto >= kNumeroConjuntosTieneDatos) return 0;
  const auto& excluidos = IdentificadoresExcluidos()[static_cast<std::size_t>(conjunto)];
  for (const auto& campo : m_campos) {
    if (campo->PintarEn != kPintarSiempre || campo->TieneValor(entorno) == 0) continue;
    bool excluido = false;
    for (std::string_view id : excluidos) {
      // An exact match is needed; identifiers were trimmed on the right when loaded.
      if (campo->Identifica == id) {
        excluido = true;
        break;
      }
    }
    if (!excluido) return 1;
  }
  return 0;
}

}  // namespace marco
