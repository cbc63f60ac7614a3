/*
 * Reads and writes a fixed-layout byte block of holder entries, and runs a dialog that edits those
 * entries as a grid of holder and amount cells. Each entry in the block holds a holder code at
 * byte 0, its amounts as doubles from byte 8, and an opaque remainder at its end; bytes after the
 * last entry are kept unchanged. LeerEntradas and EscribirEntradas convert between the block and
 * EntradasTitulares, and PlantillaLineasTitulares builds the matching grid template. The dialog's
 * Recibir parses a block into the received state, OnInitDialog copies that into a working copy
 * bound to the controls, OnOK commits the copy back, and Devolver writes the received state into a
 * block. The checks run SPrueba tests over the working copy, either entry by entry or test by
 * test.
 */
#include "dialogs/DlgImportesTitulares.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/Mensajes.h"
#include "framework/SelectorTitular.h"
#include "framework/Utilidades.h"
#include "platform/Texto.h"

namespace dialogos {

namespace {

// Amounts start at byte 8 of each entry; bytes 0 to 7 hold the holder code at byte 0 and padding
// after it.
constexpr std::size_t kDespImportes = 8;

// The bytes may be unaligned, so they are read through memcpy; a NaN or an infinity reads as 0, so
// only finite amounts reach the dialog.
double LeerDobleSano(const unsigned char* p) {
  double valor = 0.0;
  std::memcpy(&valor, p, sizeof valor);
  return std::isfinite(valor) ? valor : 0.0;
}

}  // namespace

// ---- the stored block ----

bool SFormaBloque::Valida() const {
  // Entries must number 1 to kMaxEntradasTitulares and amounts 0 to kMaxImportesCapital. Each
  // entry must hold its 8-byte head plus 8 bytes per amount, so 3 amounts need an entry of at
  // least 32 bytes. The remainder must fit the fixed resto array, and the block must hold every
  // entry.
  return entradas > 0 && entradas <= kMaxEntradasTitulares && importes >= 0 && importes <= kMaxImportesCapital &&
         TamanoEntrada() >= 8 + 8 * static_cast<std::size_t>(importes) && TamanoRestoEntrada() <= kMaxRestoEntrada &&
         TamanoBloque() >= TamanoEntradas();
}

EntradasTitulares LeerEntradas(std::span<const unsigned char> bloque, const SFormaBloque& forma) {
  EntradasTitulares entradas{};
  // A bad shape or a block of another size yields default-initialised entries, which look the same
  // as a block that parsed to all zeros.
  if (!forma.Valida() || bloque.size() != forma.TamanoBloque()) return entradas;
  const std::size_t tamano = forma.TamanoEntrada();
  const std::size_t resto = forma.TamanoRestoEntrada();
  for (std::size_t e = 0; e < static_cast<std::size_t>(forma.entradas); ++e) {
    // Entries are contiguous: entry e starts at byte e times the entry size.
    const unsigned char* origen = bloque.data() + e * tamano;
    SEntradaTitular& entrada = entradas[e];
    // Any code above kSujetoHijo2 reads as 0, meaning no holder.
    entrada.titular = origen[0] <= marco::kSujetoHijo2 ? origen[0] : 0;
    for (int i = 0; i < forma.importes; ++i) {
      entrada.importes[static_cast<std::size_t>(i)] = LeerDobleSano(origen + kDespImportes + 8 * static_cast<std::size_t>(i));
    }
    // The remainder is the last TamanoRestoEntrada bytes of the entry, copied byte for byte.
    std::memcpy(entrada.resto.data(), origen + tamano - resto, resto);
  }
  return entradas;
}

void EscribirEntradas(const EntradasTitulares& entradas, const SFormaBloque& forma, std::span<unsigned char> bloque) {
  // A bad shape or a block of the wrong size leaves the block untouched, with no error reported.
  if (!forma.Valida() || bloque.size() != forma.TamanoBloque()) return;
  const std::size_t tamano = forma.TamanoEntrada();
  const std::size_t resto = forma.TamanoRestoEntrada();
  for (std::size_t e = 0; e < static_cast<std::size_t>(forma.entradas); ++e) {
    unsigned char* destino = bloque.data() + e * tamano;
    // Unless conservarRelleno is set, bytes 0 to 7 are cleared before the holder code goes in;
    // with it set, bytes 1 to 7 keep whatever the block already held.
    if (!forma.conservarRelleno) std::memset(destino, 0, kDespImportes);
    destino[0] = entradas[e].titular;
    for (int i = 0; i < forma.importes; ++i) {
      const double valor = entradas[e].importes[static_cast<std::size_t>(i)];
      std::memcpy(destino + kDespImportes + 8 * static_cast<std::size_t>(i), &valor, sizeof valor);
    }
    std::memcpy(destino + tamano - resto, entradas[e].resto.data(), resto);
  }
}

// Both of these overloads use kEntradasCapital entries; the other SFormaBloque members take their
// initialiser defaults.
EntradasTitulares LeerEntradas(std::span<const unsigned char> bloque, int importes) {
  return LeerEntradas(bloque, SFormaBloque{kEntradasCapital, importes});
}

void EscribirEntradas(const EntradasTitulares& entradas, int importes, std::span<unsigned char> bloque) {
  EscribirEntradas(entradas, SFormaBloque{kEntradasCapital, importes}, bloque);
}

// Code 0 maps to the empty string, and any code above kSujetoHijo2 also gives an empty view.
std::string_view LetraTitularCapital(std::uint8_t titular) {
  static constexpr std::string_view kLetras[] = {"", "O", "D", "C", "1", "2"};
  return titular <= marco::kSujetoHijo2 ? kLetras[titular] : std::string_view();
}

// ---- the layout of entries as lines ----

namespace {
// Layout of the grid in dialog units: left margin, top of the grid before extra heading lines, row
// pitch, and the widths of the holder and amount columns.
constexpr int kXLineas = 6;
constexpr int kYLineas = 28;
constexpr int kAltoLinea = 16;
constexpr int kAnchoTitular = 34;
constexpr int kAnchoImporte = 64;

// Field 0 is the holder column; every other field is an amount column.
int AnchoColumna(std::size_t campo) { return campo == 0 ? kAnchoTitular : kAnchoImporte; }

// The lines of the tallest heading in the interface language, broken to its column: two fit in the usual band, each
// one more pushes the grid down.
int LineasCabecera(const std::vector<std::string_view>& cabeceras) {
  // Starts at 1, so an empty heading list still counts one line.
  int lineas = 1;
  for (std::size_t campo = 0; campo < cabeceras.size(); ++campo) {
    // The width minus 2 matches the width of the heading static placed in
    // PlantillaLineasTitulares.
    lineas = std::max(lineas, marco::LineasTextoDialogo(cabeceras[campo], AnchoColumna(campo) - 2));
  }
  return lineas;
}

// Headings of 1 or 2 lines leave the grid at 28. A 3-line heading moves it down by one
// kAltoLineaDialogo.
int YRejilla(int lineasCabecera) { return kYLineas + marco::kAltoLineaDialogo * std::max(0, lineasCabecera - 2); }

}  // namespace

int YBandaLineas(int entradas, const std::vector<std::string_view>& cabeceras) {
  // The bottom of the grid: its top, plus 16 per entry row, plus a 4-unit gap.
  return YRejilla(LineasCabecera(cabeceras)) + kAltoLinea * entradas + 4;
}

// ids is column-major: all entries of field 0 first, then all entries of field 1, and so on, so
// cell (field, entry) is ids[field * entries + entry].
marco::CPlantillaDialogo PlantillaLineasTitulares(std::string_view titulo, const std::vector<int>& ids,
                                                  const std::vector<std::string_view>& cabeceras,
                                                  std::string_view nota, bool ayuda, int idUltimaCabecera,
                                                  int altoExtra, int idAyuda) {
  const int campos = static_cast<int>(cabeceras.size());
  // Integer division drops any ids left over after the last full column.
  const int entradas = campos > 0 ? static_cast<int>(ids.size()) / campos : 0;
  // The width never falls below 200. With 3 fields the sum is 12 + 34 + 128 = 174, so the dialog
  // is 200 wide.
  const int ancho = std::max(kXLineas * 2 + kAnchoTitular + kAnchoImporte * (campos - 1), 200);
  const int lineas = LineasCabecera(cabeceras);
  const int yRejilla = YRejilla(lineas);
  const int yPie = YBandaLineas(entradas, cabeceras) + altoExtra;
  // The note takes the lines its text takes in the language shown.
  const int altoNota =
      nota.empty() ? 0 : marco::LineasTextoDialogo(nota, ancho - 2 * kXLineas) * marco::kAltoLineaDialogo + 4;
  // Total height: the footer, 14 for the help line, the note, then 24 for the buttons.
  marco::CPlantillaDialogo p(ancho, yPie + 14 + altoNota + 24, titulo);
  for (int campo = 0; campo < campos; ++campo) {
    const int x = campo == 0 ? kXLineas : kXLineas + kAnchoTitular + kAnchoImporte * (campo - 1);
    const int w = AnchoColumna(static_cast<std::size_t>(campo));
    // Only the last heading gets an id, so it is the only heading that can be changed later; the
    // others get -1.
    const int id = campo == campos - 1 ? idUltimaCabecera : -1;
    p.Estatico(id, cabeceras[static_cast<std::size_t>(campo)], {x, 6, w - 2, yRejilla - 8});
    for (int e = 0; e < entradas; ++e) {
      const std::size_t i = static_cast<std::size_t>(campo * entradas + e);
      // Stops early when ids is shorter than fields times entries.
      if (i >= ids.size()) break;
      const marco::SRectDialogo celda{x, yRejilla + kAltoLinea * e, w - 4, 12};
      if (campo == 0) {
        // Holder cells are uppercase edit fields; amount columns use amount fields.
        p.Edicion(ids[i], celda, marco::kEdicionMayusculas, 1);
      } else {
        p.Importe(ids[i], celda, 14);
      }
    }
  }
  // The help static starts empty; AlEntrarEnCampo fills it when a holder cell takes focus.
  if (idAyuda > 0) p.Estatico(idAyuda, "", {kXLineas, yPie, ancho - 2 * kXLineas, 10});
  if (!nota.empty()) p.Estatico(kIdNotaLineas, nota, {kXLineas, yPie + 14, ancho - 2 * kXLineas, altoNota - 2});
  const int yBotones = yPie + 14 + altoNota;
  // The buttons are right-aligned. 188 fits three 60-wide buttons with 4-unit gaps; 124 fits two.
  const int xBotones = ancho - kXLineas - (ayuda ? 188 : 124);
  p.Aceptar({xBotones, yBotones, 60, 18}).Cancelar({xBotones + 64, yBotones, 60, 18});
  if (ayuda) p.Ayuda({xBotones + 128, yBotones, 60, 18});
  return p;
}

// ---- the dialog ----

CDlgImportesTitulares::CDlgImportesTitulares(int idRecurso, wxWindow* padre, std::int32_t segundoParametro,
                                             SFormaBloque forma, std::vector<int> ids, int idAyuda,
                                             int contextoAyuda)
    : CTemplateDlgTitulares(idRecurso, padre, segundoParametro),
      m_forma(forma),
      m_nIdAyuda(idAyuda),
      m_nContextoAyuda(contextoAyuda) {
  // Named filas, this is the number of fields per entry, because ids is column-major. For example,
  // 15 ids over 5 entries gives 3 fields.
  const std::size_t filas = forma.entradas > 0 ? ids.size() / static_cast<std::size_t>(forma.entradas) : 0;
  PonerTablaIds(forma.entradas, static_cast<int>(filas), std::move(ids));
  // The buffer for the bytes after the entries is zero-filled and sized to match the block, so
  // Devolver can copy it back even if Recibir never ran. It is empty when the shape is invalid.
  m_restoRecibido.assign(forma.Valida() ? forma.TamanoBloque() - forma.TamanoEntradas() : 0, 0);
}

CDlgImportesTitulares::CDlgImportesTitulares(int idRecurso, wxWindow* padre, std::int32_t segundoParametro,
                                             int importes, std::vector<int> ids, int idAyuda, int contextoAyuda)
    : CDlgImportesTitulares(idRecurso, padre, segundoParametro, SFormaBloque{kEntradasCapital, importes},
                            std::move(ids), idAyuda, contextoAyuda) {}

// Returns false for a block of the wrong size and keeps the state it already had.
bool CDlgImportesTitulares::Recibir(std::span<const unsigned char> bloque) {
  if (!m_forma.Valida() || bloque.size() != m_forma.TamanoBloque()) return false;
  m_recibido = LeerEntradas(bloque, m_forma);
  // The bytes after the last entry are kept byte for byte, to be written back by Devolver.
  m_restoRecibido.assign(bloque.begin() + static_cast<std::ptrdiff_t>(m_forma.TamanoEntradas()), bloque.end());
  return true;
}

void CDlgImportesTitulares::Devolver(std::span<unsigned char> bloque) const {
  if (!m_forma.Valida() || bloque.size() != m_forma.TamanoBloque()) return;
  EscribirEntradas(m_recibido, m_forma, bloque);
  // The trailing bytes are copied back only when the stored buffer is the same size as the block's
  // tail.
  if (m_restoRecibido.size() == bloque.size() - m_forma.TamanoEntradas()) {
    std::copy(m_restoRecibido.begin(), m_restoRecibido.end(),
              bloque.begin() + static_cast<std::ptrdiff_t>(m_forma.TamanoEntradas()));
  }
}

// campo is 1-based, because field 0 is the holder. The value comes from the working copy; an entry
// or field out of range gives 0.
double CDlgImportesTitulares::Importe(int entrada, int campo) const {
  if (!EntradaValida(entrada) || campo < 1 || campo > m_forma.importes) return 0.0;
  return m_copia[static_cast<std::size_t>(entrada)].importes[static_cast<std::size_t>(campo - 1)];
}

// desp is an offset into the working copy's trailing bytes. A read past the end gives 0, and so
// does a non-finite stored value.
double CDlgImportesTitulares::DobleResto(std::size_t desp) const {
  if (desp + sizeof(double) > m_restoCopia.size()) return 0.0;
  return LeerDobleSano(m_restoCopia.data() + desp);
}

// A write that would run past the end of the trailing bytes is ignored.
void CDlgImportesTitulares::PonerDobleResto(std::size_t desp, double valor) {
  if (desp + sizeof(double) > m_restoCopia.size()) return;
  std::memcpy(m_restoCopia.data() + desp, &valor, sizeof valor);
}

// Defaults for these hooks: no negative amounts, whole units, every amount halves in EntradaComun,
// and no computed rows. The holder mode is the second constructor parameter.
bool CDlgImportesTitulares::AdmiteNegativo(int) const { return false; }
int CDlgImportesTitulares::Decimales(int) const { return 0; }
bool CDlgImportesTitulares::SeDivide(int) const { return true; }
bool CDlgImportesTitulares::FilaCalculada(int) const { return false; }
int CDlgImportesTitulares::ModoTitular() const { return SegundoParametro(); }

namespace {

// A typed amount: at most ten whole digits and the field's decimals; a minus sign only where the field takes one.
bool LeerImporteCelda(std::string_view texto, int decimales, bool negativo, double& valor) {
  double leido = 0.0;
  if (!marco::LeerImporteDialogo(texto, leido)) return false;
  // The check on decimals rejects a value with more decimals than the field shows. With 0
  // decimals, 12.5 differs from its rounding 13 by 0.5, so it is refused.
  const double escala = std::pow(10.0, decimales);
  if (!std::isfinite(leido) || std::fabs(leido) > kImporteMaximoCapital ||
      std::fabs(std::round(leido * escala) - leido * escala) > 1e-6 || (leido < 0.0 && !negativo)) {
    return false;
  }
  // A typed -0.0 is stored as 0.0.
  valor = leido == 0.0 ? 0.0 : leido;
  return true;
}

}  // namespace

// The binding keeps the raw pointer, so valor must outlive the control's binding; here it always
// points into m_copia.
marco::SEnlaceControl CDlgImportesTitulares::EnlaceImporte(double* valor, int decimales, bool negativo) const {
  marco::SEnlaceControl importe;
  importe.mostrar = [valor, decimales] { return marco::TextoImporteDialogo(*valor, decimales, false); };
  importe.guardar = [valor, decimales, negativo](std::string_view texto) {
    return LeerImporteCelda(texto, decimales, negativo, *valor);
  };
  importe.maximo = kImporteMaximoCapital;
  return importe;
}

marco::SEnlaceControl CDlgImportesTitulares::EnlaceResto(std::size_t desp, bool negativo) {
  marco::SEnlaceControl importe;
  // Reads and writes the working copy's trailing bytes at desp, as whole units.
  importe.mostrar = [this, desp] { return marco::TextoImporteDialogo(DobleResto(desp), 0, false); };
  importe.guardar = [this, desp, negativo](std::string_view texto) {
    double valor = 0.0;
    if (!LeerImporteCelda(texto, 0, negativo, valor)) return false;
    PonerDobleResto(desp, valor);
    return true;
  };
  importe.maximo = kImporteMaximoCapital;
  return importe;
}

marco::SEnlaceControl CDlgImportesTitulares::EnlaceFila(int fila, SEntradaTitular& entrada) {
  // A field out of range gives an empty binding; its mostrar is empty, and OnInitDialog skips any
  // binding like that.
  if (fila < 1 || fila > m_forma.importes) return {};
  return EnlaceImporte(&entrada.importes[static_cast<std::size_t>(fila - 1)], Decimales(fila), AdmiteNegativo(fila));
}

int CDlgImportesTitulares::OnInitDialog() {
  CTemplateDlgTitulares::OnInitDialog();
  // Edits act on these copies only. m_recibido stays as received until OnOK commits, so Cancel
  // discards every change.
  m_copia = m_recibido;
  m_restoCopia = m_restoRecibido;
  AjustarEntradasAlSujeto();

  for (int e = 0; e < m_forma.entradas; ++e) {
    // The bindings below keep this pointer into m_copia for the life of the dialog.
    SEntradaTitular* entrada = &m_copia[static_cast<std::size_t>(e)];
    marco::SEnlaceControl titular;
    titular.mostrar = [entrada] { return std::string(LetraTitularCapital(entrada->titular)); };
    titular.guardar = [this, entrada](std::string_view texto) {
      const marco::SEntornoDialogo entorno = Entorno();
      const int codigo = marco::CodigoTitularTecleado(texto, ModoTitular(), entorno.conyuge, entorno.hijo1,
                                                      entorno.hijo2);
      // A negative code means the typed letter is not admitted for this holder mode and household.
      if (codigo < 0) {
        // Never a silent blank: the user is told why the letter does not stay.
        marco::CDlgMensaje().MostrarMensaje(kMensajeTitularNoAdmitido, marco::IconoExclamacion);
        return false;
      }
      entrada->titular = static_cast<std::uint8_t>(codigo);
      return true;
    };
    Enlazar(IdControl(0, e), std::move(titular));
    for (int fila = 1; fila < Campos(); ++fila) {
      marco::SEnlaceControl enlace = EnlaceFila(fila, *entrada);
      if (enlace.mostrar) Enlazar(IdControl(fila, e), std::move(enlace));
    }
  }

  // From here the order matters: refresh the entries, compact them if not all are shown, push the
  // values into the controls, snapshot the holders, then run AlAbrir.
  ActualizarEntradas();
  if (!TodasLasEntradas()) CompactarEntradas();
  marco::ActualizarDatosHijos(*this, 0);
  // The snapshot lets AlSalirDeCampo tell whether a holder cell really changed.
  RecordarTitulares();
  AlAbrir();
  // The keyboard where a digit changes nothing stored, among the fields still open once the dialog's own opening
  // closed what it closes (the holders of a dialog whose holders come from another).
  if (TodasLasEntradas() && !Bloqueado()) {
    // CampoTrasCambio returns 0 when there is no field to focus.
    if (const int foco = CampoTrasCambio(); foco != 0) PonerFoco(foco);
  }
  return 1;
}

void CDlgImportesTitulares::ActualizarEntradas() {
  CTemplateDlgTitulares::ActualizarEntradas();
  for (int fila = 1; fila < Campos(); ++fila) {
    if (!FilaCalculada(fila)) continue;
    // A computed row is closed for every entry.
    for (int e = 0; e < m_forma.entradas; ++e) HabilitarControl(IdControl(fila, e), false);
  }
}

void CDlgImportesTitulares::RecordarTitulares() {
  for (std::size_t e = 0; e < m_copia.size(); ++e) m_titularesMostrados[e] = m_copia[e].titular;
}

// Always passes here.
int CDlgImportesTitulares::ComprobarEntradas() { return 1; }

void CDlgImportesTitulares::OnOK() {
  // A locked view (one member's entries, the family unit's to change) changes nothing and keeps nothing: it is not
  // checked, since a check that stopped it would leave the person in front of fields none of which opens ("Corregir"
  // of a warning on a common entry), with only Cancel to leave.
  if (Bloqueado()) {
    marco::CTemplateDlg::OnOK();
    return;
  }
  // Pulls the controls' text into the bound values before they are checked.
  marco::ActualizarDatosHijos(*this, 1);
  // A failed check keeps the dialog open.
  if (ComprobarEntradas() == 0) return;
  if (TodasLasEntradas() && !Bloqueado()) {
    // The texts follow the values (a typed 0 shows empty) before the entries without amounts are looked for.
    marco::ActualizarDatosHijos(*this, 0);
    if (m_bQuitarVacias) QuitarEntradasVacias();
    // The commit happens only when every entry is shown; otherwise the dialog closes with
    // m_recibido as it was received.
    m_recibido = m_copia;
    m_restoRecibido = m_restoCopia;
  }
  marco::CTemplateDlg::OnOK();
}

int CDlgImportesTitulares::AlComando(int id, int) {
  // Only the help button is handled, and only with a positive help context; any other command
  // returns 0.
  if (id != marco::kIdBotonAyuda || m_nContextoAyuda <= 0) return 0;
  if (Ventana() != nullptr) Ventana()->MostrarAyuda(m_nContextoAyuda);
  return 1;
}

int CDlgImportesTitulares::AlSalirDeCampo(int id) {
  // A holder typed and left (its text was stored as the cell was left): the entries follow it.
  const int fila = FilaDeControl(id);
  if (fila == 0) {
    const int e = EntradaDeControl(id);
    if (EntradaValida(e) &&
        m_copia[static_cast<std::size_t>(e)].titular != m_titularesMostrados[static_cast<std::size_t>(e)]) {
      // AlCambiarValor leads to CambiarTitular, which refreshes the snapshot, so the same change
      // fires once only.
      AlCambiarValor(id);
    }
  }
  if (!PermitirSalidaCampo()) return 0;
  // The fields are refreshed after a recalculation, or after leaving an amount cell when
  // m_bRefrescarAlSalir is set.
  if (Recalcular() || (m_bRefrescarAlSalir && fila > 0)) ActualizarDatos(0);
  return 1;
}

int CDlgImportesTitulares::AlEntrarEnCampo(int id) {
  // With no help static, entering a field does nothing.
  if (m_nIdAyuda <= 0) return 1;
  if (FilaDeControl(id) == 0) {
    MostrarAyudaTitular(m_nIdAyuda);
  } else if (m_bVaciarAyuda) {
    // An amount cell clears the holder help only when m_bVaciarAyuda is set.
    PonerTextoControl(m_nIdAyuda, "");
  }
  return 1;
}

int CDlgImportesTitulares::AlCambiarValor(int id) {
  // Only a holder cell changes the entries.
  if (FilaDeControl(id) != 0) return 0;
  return CambiarTitular(id);
}

int CDlgImportesTitulares::CambiarTitular(int id) {
  const int resultado = CTemplateDlgTitulares::AlCambiarValor(id);
  // The snapshot is taken after the base handles the change, so leaving the cell does not handle
  // the same change again.
  RecordarTitulares();
  return resultado;
}

void CDlgImportesTitulares::DeshacerTitular(int entrada) {
  if (!EntradaValida(entrada)) return;
  // Both the copy and the snapshot are cleared, so AlSalirDeCampo sees no pending change.
  m_copia[static_cast<std::size_t>(entrada)].titular = 0;
  m_titularesMostrados[static_cast<std::size_t>(entrada)] = 0;
  ActualizarDatos(0);
}

void CDlgImportesTitulares::ExcluirFinanciacion() {
  constexpr int kAjenaDosAnios = 1;
  constexpr int kAjenaDespues = 2;
  constexpr int kSinFinanciacion = 3;
  // Nothing changes while the dialog is locked or when not every entry is shown.
  if (Bloqueado() || !TodasLasEntradas()) return;
  for (int e = 0; e < Forma().entradas; ++e) {
    if (TitularDeEntrada(e) == 0) {
      // An entry without a holder has all three financing fields closed.
      for (int fila : {kAjenaDosAnios, kAjenaDespues, kSinFinanciacion}) HabilitarControl(IdControl(fila, e), false);
      continue;
    }
    const auto conTexto = [&](int fila) { return !marco::EsCadenaEnBlanco(TextoControl(IdControl(fila, e))); };
    const bool ajena = conTexto(kAjenaDosAnios) || conTexto(kAjenaDespues);
    const bool sin = conTexto(kSinFinanciacion);
    // Fields 1 and 2 exclude field 3, and field 3 excludes fields 1 and 2. For example, text in
    // field 3 closes fields 1 and 2.
    HabilitarControl(IdControl(kAjenaDosAnios, e), !sin);
    HabilitarControl(IdControl(kAjenaDespues, e), !sin);
    HabilitarControl(IdControl(kSinFinanciacion, e), !ajena);
  }
}

// ---- entry operations ----

void CDlgImportesTitulares::LimpiarEntrada(int entrada) {
  if (!EntradaValida(entrada)) return;
  SEntradaTitular& e = m_copia[static_cast<std::size_t>(entrada)];
  // The holder code stays; only the amounts and the remainder are cleared.
  e.importes.fill(0.0);
  e.resto.fill(0);
}

void CDlgImportesTitulares::MoverEntrada(int a, int de) {
  if (!EntradaValida(a) || !EntradaValida(de) || a == de) return;
  // The whole entry is copied, holder included, and the source entry stays as it was.
  m_copia[static_cast<std::size_t>(a)] = m_copia[static_cast<std::size_t>(de)];
}

void CDlgImportesTitulares::QuitarEntrada(int entrada) {
  // Only the holder is cleared; the amounts stay in the copy.
  if (EntradaValida(entrada)) m_copia[static_cast<std::size_t>(entrada)].titular = 0;
}

std::uint8_t CDlgImportesTitulares::TitularDeEntrada(int entrada) const {
  return EntradaValida(entrada) ? m_copia[static_cast<std::size_t>(entrada)].titular : 0;
}

void CDlgImportesTitulares::EntradaComun(int entrada) {
  if (!EntradaValida(entrada)) return;
  auto& importes = m_copia[static_cast<std::size_t>(entrada)].importes;
  for (int i = 0; i < m_forma.importes; ++i) {
    // Only the amounts whose SeDivide returns true are halved.
    if (SeDivide(i)) importes[static_cast<std::size_t>(i)] *= 0.5;
  }
}

void CDlgImportesTitulares::EntradaPropia(int entrada) {
  if (EntradaValida(entrada)) m_copia[static_cast<std::size_t>(entrada)].titular = marco::kSujetoDeclarante;
}

// ---- checks ----

int CDlgImportesTitulares::Probar(const SPrueba& prueba, int entrada) {
  const SEntradaTitular& e = m_copia[static_cast<std::size_t>(entrada)];
  // An entry without a holder, or one the test does not fail, passes.
  if (e.titular == 0 || !prueba.falla(e)) return 1;
  const int boton =
      marco::CDlgMensaje().MostrarMensaje(prueba.codigo, prueba.error ? marco::IconoMano : marco::IconoAsterisco);
  // A warning passes unless the user picks Corregir. An error always stops, and focus moves to the
  // test's field in that entry.
  if (!prueba.error && boton != marco::kBotonCorregir) return 1;
  PonerFoco(IdControl(prueba.campo, entrada));
  return 0;
}

int CDlgImportesTitulares::ComprobarPorEntrada(std::span<const SPrueba> pruebas) {
  // Runs every test on entry 0, then every test on entry 1, and so on, stopping at the first test
  // that stops.
  for (int e = 0; e < m_forma.entradas; ++e) {
    for (const SPrueba& prueba : pruebas) {
      if (Probar(prueba, e) == 0) return 0;
    }
  }
  return 1;
}

int CDlgImportesTitulares::ComprobarPorPrueba(std::span<const SPrueba> pruebas) {
  // Runs each test over all entries before the next test, so the first stop is reported in test
  // order.
  for (const SPrueba& prueba : pruebas) {
    for (int e = 0; e < m_forma.entradas; ++e) {
      if (Probar(prueba, e) == 0) return 0;
    }
  }
  return 1;
}

}  // namespace dialogos
