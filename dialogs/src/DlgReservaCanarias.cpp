/*
 * Three holder-grid dialogs for the Canary Islands investment reserve share one base that extends
 * the generic holders-and-amounts grid with up to two extra fields. These fields live in the bytes
 * after each entry's amounts: a one-character key and a pending amount kept as a raw double. The
 * base builds its template from the headings and control ids it is given and binds the extra rows
 * to those bytes through EnlaceFila. It also disables the key column in one variant, halves the
 * pending amount in EntradaComun, and on OK checks every entry with EntradaCorrecta, which the
 * endowment dialog overrides to count the pending amount as well. Registration ties each dialog to
 * its window name and the block size of its entry shape.
 */
#include "dialogs/DlgReservaCanarias.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "framework/BaseDatos.h"
#include "framework/CatalogoTablas.h"
#include "framework/CodigoDescripcion.h"
#include "framework/DlgMensaje.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/ListasIncompletas.h"
#include "framework/Mensajes.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/Tabla.h"
#include "platform/Texto.h"

namespace dialogos {

namespace {

// Where the key and the amount still to invest lie in the bytes after an entry's two amounts.
constexpr std::size_t kRestoClave = 0;
// The key takes one byte at the start; the pending amount is a full double eight bytes further on.
constexpr std::size_t kRestoPendiente = 8;

// A zero byte and a space both count as no key, so zeroed and blank-padded bytes read alike.
bool ClaveVacia(unsigned char c) { return c == 0 || c == ' '; }

// Copied out with memcpy because the bytes need not be aligned for a double.
double LeerDobleReservaCanarias(const unsigned char* p) {
  double valor = 0.0;
  std::memcpy(&valor, p, sizeof valor);
  // A stored NaN or infinity reads as 0, so it never shows in a field or enters a check.
  return std::isfinite(valor) ? valor : 0.0;
}

void EscribirDobleReservaCanarias(unsigned char* p, double valor) { std::memcpy(p, &valor, sizeof valor); }

// ---- layout (dialog units): one line per entry, one column per field ----
constexpr int kX = 6;
constexpr int kYCabeceraReservaCanarias = 6;
constexpr int kAltoCabeceraReservaCanarias = 20;
constexpr int kAltoLineaReservaCanarias = 16;
constexpr int kAnchoTitularReservaCanarias = 34;
constexpr int kAnchoClave = 30;
constexpr int kAnchoImporteReservaCanarias = 66;

// Columns run left to right: the holder column is 34 wide, the key column 30 and every other
// column 66. For example, a holder column and two amount columns place x at 6, 40 and 106 and end
// at 172, so the 260 minimum sets the width.
marco::CPlantillaDialogo Plantilla(std::string_view titulo, const std::vector<int>& ids,
                                   const std::vector<std::string_view>& cabeceras, std::string_view nota) {
  const int campos = static_cast<int>(cabeceras.size());
  std::vector<int> xs;
  int x = kX;
  for (int c = 0; c < campos; ++c) {
    xs.push_back(x);
    x += c == 0 ? kAnchoTitularReservaCanarias : c == kClaveCanarias ? kAnchoClave : kAnchoImporteReservaCanarias;
  }
  const int ancho = std::max(x + kX, 260);
  // The headings take the lines their texts take in the language shown, two at least.
  int lineas = 2;
  for (int c = 0; c < campos; ++c) {
    const int w = (c == 0                ? kAnchoTitularReservaCanarias
                   : c == kClaveCanarias ? kAnchoClave
                                         : kAnchoImporteReservaCanarias) -
                  4;
    // Each heading is measured in its own column width less the 4-unit gap between cells.
    lineas = std::max(lineas, marco::LineasTextoDialogo(cabeceras[static_cast<std::size_t>(c)], w));
  }
  // Every heading line beyond two adds one dialog text line to the 20-unit heading band.
  const int altoCabecera = kAltoCabeceraReservaCanarias + marco::kAltoLineaDialogo * (lineas - 2);
  const int yRejilla = kYCabeceraReservaCanarias + altoCabecera + 2;
  // The help text sits below the last entry row, with 4 units of gap.
  const int yAyuda = yRejilla + kAltoLineaReservaCanarias * kEntradasCanarias + 4;
  const int yNota = yAyuda + 14;
  // Without a note, its line takes no height and the buttons move up.
  const int altoNota = nota.empty() ? 0 : 14;
  const int yBotones = yNota + altoNota + 4;
  marco::CPlantillaDialogo p(ancho, yBotones + 24, titulo);
  for (int c = 0; c < campos; ++c) {
    const int w = (c == 0                ? kAnchoTitularReservaCanarias
                   : c == kClaveCanarias ? kAnchoClave
                                         : kAnchoImporteReservaCanarias) -
                  4;
    p.Estatico(-1, cabeceras[static_cast<std::size_t>(c)],
               {xs[static_cast<std::size_t>(c)], kYCabeceraReservaCanarias, w, altoCabecera});
    for (int e = 0; e < kEntradasCanarias; ++e) {
      // Ids are grouped by column: column c, entry e takes ids[c * kEntradasCanarias + e]. The
      // list must therefore hold that many ids for every heading.
      const int id = ids[static_cast<std::size_t>(c * kEntradasCanarias + e)];
      const marco::SRectDialogo celda{xs[static_cast<std::size_t>(c)], yRejilla + kAltoLineaReservaCanarias * e, w, 12};
      // Holder and key cells are upper-case text edits, and all other columns are amount fields.
      if (c == 0 || c == kClaveCanarias) {
        p.Edicion(id, celda, marco::kEdicionMayusculas, 1);
      } else {
        p.Importe(id, celda, 13);
      }
    }
  }
  p.Estatico(kIdAyudaTitularLineas, "", {kX, yAyuda, ancho - 2 * kX, 10});
  if (!nota.empty()) p.Estatico(kIdNotaLineas, nota, {kX, yNota, ancho - 2 * kX, 10});
  // The three 60-wide buttons with two 4-unit gaps take 188 units, so this right-aligns them
  // against the margin.
  const int xBotones = ancho - kX - 188;
  p.Aceptar({xBotones, yBotones, 60, 18}).Cancelar({xBotones + 64, yBotones, 60, 18});
  p.Ayuda({xBotones + 128, yBotones, 60, 18});
  return p;
}

// Headings shared by the dialogs; a '\n' breaks a heading over lines, which LineasTextoDialogo
// counts when sizing the heading band.
constexpr std::string_view kTitularCabecera = "Titular";
constexpr std::string_view kDotacionCabecera = "Importe de la\ndotaci\xF3n";
constexpr std::string_view kMaterializadoCabecera = "Materializado\nen 1999";
constexpr std::string_view kClaveCabecera = "Clave";

}  // namespace

// campos counts the columns after the holder, so two of them means no extra fields, three means a
// key, and four means a key and a pending amount. m_mensaje holds the code shown when an entry
// fails its check; when it is empty, no check is made.
CDlgReservaCanarias::CDlgReservaCanarias(int idRecurso, wxWindow* padre, std::int32_t segundoParametro,
                                         std::string_view titulo, std::size_t tamanoEntrada, int campos,
                                         std::vector<int> ids, const std::vector<std::string_view>& cabeceras,
                                         std::string_view nota, std::string_view mensaje)
    : CDlgImportesTitulares(idRecurso, padre, segundoParametro, FormaCanarias(tamanoEntrada), ids,
                            kIdAyudaTitularLineas, kContextoAyudaCanarias),
      m_nCamposExtra(campos - 2),
      m_mensaje(mensaje) {
  // The base gets its own template first; it is replaced here because the layout needs the
  // headings and note passed in.
  Plantilla() = dialogos::Plantilla(titulo, ids, cabeceras, nota);
  PonerRefrescarAlSalir(true);
}

char CDlgReservaCanarias::Clave(int entrada) const {
  // Returns 0 when this dialog has no key column, the entry is out of range or no key is stored.
  if (m_nCamposExtra < 1 || entrada < 0 || entrada >= kEntradasCanarias) return 0;
  const unsigned char c = Copia()[static_cast<std::size_t>(entrada)].resto[kRestoClave];
  return ClaveVacia(c) ? 0 : static_cast<char>(c);
}

double CDlgReservaCanarias::Pendiente(int entrada) const {
  // Needs both extra fields; otherwise, or for an entry out of range, the result is 0.
  if (m_nCamposExtra < 2 || entrada < 0 || entrada >= kEntradasCanarias) return 0.0;
  return LeerDobleReservaCanarias(Copia()[static_cast<std::size_t>(entrada)].resto.data() + kRestoPendiente);
}

bool CDlgReservaCanarias::ClaveAdmitida(char clave) const {
  // Any failure to reach the local database or open the lookup table makes the key count as not
  // admitted.
  marco::CBaseDatos* base = marco::DameBaseDatosLocal();
  if (base == nullptr) return false;
  marco::CTabla tabla(base);
  // The table's name depends on the language letter, so the lookup follows the language shown.
  const std::string nombre = marco::NombreTablaConsulta(kTablaClaveCanarias, marco::LetraIdiomaV());
  if (tabla.Abrir(1, "CLAVE", nombre) == 0) return false;
  // An exact search on the CLAVE index for the single character; 1 means found.
  const bool hallada = tabla.Buscar(std::string(1, clave), false, "CLAVE", false) == 1;
  // Closed before returning so each check leaves no table open.
  tabla.Cerrar();
  return hallada;
}

marco::SEnlaceControl CDlgReservaCanarias::EnlaceFila(int fila, SEntradaTitular& entrada) {
  // The key row exists only when the dialog has at least one extra field; otherwise the base binds
  // the row.
  if (fila == kClaveCanarias && m_nCamposExtra >= 1) {
    // Both lambdas hold this pointer into the entry's bytes, so the binding is valid only while
    // that entry lives.
    unsigned char* clave = entrada.resto.data() + kRestoClave;
    marco::SEnlaceControl enlace;
    enlace.mostrar = [clave] { return ClaveVacia(*clave) ? std::string() : std::string(1, static_cast<char>(*clave)); };
    enlace.guardar = [this, clave](std::string_view texto) {
      const std::string_view limpio = plataforma::Recorta(texto);
      if (limpio.empty()) {
        *clave = 0;
        return true;
      }
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(limpio[0])));
      // Saving the key already stored skips the lookup, so leaving an unchanged key does not
      // repeat the out-of-list notice.
      if (limpio.size() == 1 && static_cast<unsigned char>(c) == *clave) return true;
      // The program's key list is not whole (docs/TABLAS_CONSULTA.md): a key of its form (one letter or digit)
      // that the list lacks is kept, and the user is told so; anything else is refused with the form's message.
      if (!marco::TieneFormaDeLista(marco::EListaIncompleta::ClavesCanarias, limpio)) {
        marco::CDlgMensaje().MostrarMensaje(
            marco::MensajeFormaLista(marco::EListaIncompleta::ClavesCanarias), marco::IconoExclamacion);
        return false;
      }
      // Reached only for a key of the right form: a key missing from the table is still stored,
      // after an informational message.
      if (!ClaveAdmitida(c)) {
        marco::CDlgMensaje().MostrarMensaje(
            marco::AvisoFueraDeLista(marco::EListaIncompleta::ClavesCanarias), marco::IconoAsterisco);
      }
      *clave = static_cast<unsigned char>(c);
      return true;
    };
    return enlace;
  }
  if (fila == kPendienteCanarias && m_nCamposExtra >= 2) {
    // A double inside the entry's stored bytes: read and written through memcpy.
    unsigned char* pendiente = entrada.resto.data() + kRestoPendiente;
    marco::SEnlaceControl enlace;
    enlace.mostrar = [pendiente] { return marco::TextoImporteDialogo(LeerDobleReservaCanarias(pendiente), 0, false); };
    // Parsing goes through the base amount binding, so the pending amount is checked and refused
    // exactly like the other amounts. The stored bytes change only when that parse succeeds.
    enlace.guardar = [this, pendiente](std::string_view texto) {
      double leido = 0.0;
      marco::SEnlaceControl importe = EnlaceImporte(&leido, 0, false);
      if (!importe.guardar(texto)) return false;
      EscribirDobleReservaCanarias(pendiente, leido);
      return true;
    };
    return enlace;
  }
  return CDlgImportesTitulares::EnlaceFila(fila, entrada);
}

void CDlgReservaCanarias::ActualizarEntradas() {
  // The base runs first so that its enabling of the row cannot undo the disabling below.
  CDlgImportesTitulares::ActualizarEntradas();
  // In the fixed-key variant, the key column is read-only for every entry.
  if (m_nCamposExtra >= 1 && Variante() == kVarianteClaveFija) {
    for (int e = 0; e < kEntradasCanarias; ++e) HabilitarControl(IdControl(kClaveCanarias, e), false);
  }
}

void CDlgReservaCanarias::EntradaComun(int entrada) {
  CDlgImportesTitulares::EntradaComun(entrada);
  if (m_nCamposExtra >= 2 && entrada >= 0 && entrada < kEntradasCanarias) {
    unsigned char* pendiente = Copia()[static_cast<std::size_t>(entrada)].resto.data() + kRestoPendiente;
    // After the base's handling, the entry's pending amount is halved; for example, 400,000
    // becomes 200,000, and a non-finite value becomes 0.
    EscribirDobleReservaCanarias(pendiente, LeerDobleReservaCanarias(pendiente) * 0.5);
  }
}

bool CDlgReservaCanarias::EntradaCorrecta(const SEntradaTitular& entrada) const {
  // The importes indexes are one-based constants, hence the minus one. For example, an endowment
  // of 500,000 with 600,000 in the second amount fails.
  return entrada.importes[kSegundoImporteCanarias - 1] <= entrada.importes[kDotacionCanarias - 1];
}

int CDlgReservaCanarias::ComprobarEntradas() {
  // Dialogs built without a message skip the check entirely and always accept.
  if (m_mensaje.empty()) return 1;
  for (int e = 0; e < kEntradasCanarias; ++e) {
    // The check stops at the first failing entry; later entries are not checked until that one is
    // corrected.
    if (EntradaCorrecta(Copia()[static_cast<std::size_t>(e)])) continue;
    // The entries stay as typed, so the user corrects the figure at fault instead of typing both again.
    marco::CDlgMensaje().MostrarMensaje(m_mensaje, marco::IconoAsterisco);
    PonerFoco(IdControl(kSegundoImporteCanarias, e));
    return 0;
  }
  return 1;
}

// ---- the three dialogs ----

CDlgReservaCanariasRendimientos::CDlgReservaCanariasRendimientos(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgReservaCanarias(204, padre, segundoParametro, "RESERVA INVERSION CANARIAS (SALDO ANTERIOR)",
                          kEntradaCanariasRendimientos, 2, {1195, 1209, 1305, 1307, 1306, 1308},
                          {kTitularCabecera, kDotacionCabecera, "Rendimientos obtenidos\nen Canarias"},
                          "No es aplicable a actividades profesionales", {}) {}

// Four fields after the holder give this dialog both the key and the pending amount.
CDlgDotacionCanarias::CDlgDotacionCanarias(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgReservaCanarias(1602, padre, segundoParametro, "DOTACI\xD3N RESERVA INVERSI\xD3N CANARIAS 1997 Y 1998",
                          kEntradaDotacionCanarias, 4,
                          {1195, 1209, 1305, 1307, 1306, 1308, 1309, 1310, 1311, 1312},
                          {kTitularCabecera, kDotacionCabecera, "Invertido\nen 1999", kClaveCabecera,
                           "Pendiente de\ninvertir"},
                          {}, "100R195") {}

bool CDlgDotacionCanarias::EntradaCorrecta(const SEntradaTitular& entrada) const {
  const double pendiente = LeerDobleReservaCanarias(entrada.resto.data() + kRestoPendiente);
  // The invested amount plus the pending amount must fit in the endowment. For example, 1,000,000
  // endowed with 700,000 invested and 400,000 pending makes 1,100,000 and fails.
  return entrada.importes[kSegundoImporteCanarias - 1] + pendiente <= entrada.importes[kDotacionCanarias - 1];
}

// Three fields after the holder give this dialog a key column but no pending amount.
CDlgReservaCanariasMaterializada::CDlgReservaCanariasMaterializada(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgReservaCanarias(202, padre, segundoParametro, "RESERVA INVERSION CANARIAS (SALDO ANTERIOR)",
                          kEntradaCanariasMaterializada, 3, {1195, 1209, 1305, 1307, 1306, 1308, 1309, 1310},
                          {kTitularCabecera, kDotacionCabecera, kMaterializadoCabecera, kClaveCabecera}, {},
                          "100R194") {}

// Each block size comes from the same FormaCanarias entry shape that the dialog's constructor
// passes, so registration and dialog agree on the block's length.
void RegistrarDlgReservaCanarias() {
  RegistrarRejilla<CDlgReservaCanariasRendimientos>(kVentanaCanariasRendimientos,
                                                    FormaCanarias(kEntradaCanariasRendimientos).TamanoBloque());
  RegistrarRejilla<CDlgDotacionCanarias>(kVentanaDotacionCanarias,
                                         FormaCanarias(kEntradaDotacionCanarias).TamanoBloque());
  RegistrarRejilla<CDlgReservaCanariasMaterializada>(kVentanaCanariasMaterializada,
                                                     FormaCanarias(kEntradaCanariasMaterializada).TamanoBloque());
}

}  // namespace dialogos
