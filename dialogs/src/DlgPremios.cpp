/*
 * Two grid dialogs for prizes, in kind with three amounts per entry and in cash with two, entered
 * per holder. CDlgPremios passes the amount count to CDlgImportesTitulares as the entry shape and
 * replaces its template with one built by Plantilla. The template has a one-letter holder column
 * and one column per amount. Each subclass's ComprobarEntradas hands a table of per-entry tests to
 * ComprobarPorEntrada. The stored-form helpers read and write entries only for amount counts from
 * 1 to kMaxImportesPremio.
 */
#include "dialogs/DlgPremios.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/DlgPlanesPensiones.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/EditDetalleDialogos.h"
#include "framework/Mensajes.h"
#include "framework/SelectorTitular.h"
#include "framework/Utilidades.h"
#include "platform/Texto.h"

namespace dialogos {

namespace {

constexpr int kImportesEspecie = 3;
constexpr int kImportesMetalico = 2;

// Control ids column by column, kEntradasPremio per column, holder column first; Plantilla indexes
// them as c * kEntradasPremio + e.
constexpr int kIdsEspecie[] = {1269, 1270, 1428, 1430, 1871, 1872, 1873, 1874};
// One header per column, holder first; the newline splits the last header over two lines.
constexpr std::string_view kCabecerasEspecie[] = {"Titular", "Valoraci\xF3n", "Ingresos a cuenta",
                                                  "Ingreso a cuenta\nrepercutido"};
constexpr int kIdsMetalico[] = {1195, 1209, 1640, 1641, 1647, 1648};
constexpr std::string_view kCabecerasMetalico[] = {"Titular", "Importe \xEDntegro", "Retenci\xF3n"};

// A payment passes the limit when it exceeds 20% of the prize plus a margin of 100.
constexpr double kPorcentajePremio = 0.2;
constexpr double kMargenPremio = 100.0;

// ---- layout (dialog units) ----
constexpr int kXPrimera = 8;
constexpr int kAnchoTitularPremios = 36;
constexpr int kAnchoImportePremios = 72;
constexpr int kYCabecera = 8;
constexpr int kAltoCabecera = 18;
constexpr int kAltoFilaPremios = 16;

int XColumna(int columna) {
  // Column 0 starts at 8 and is 36 wide; column 1 starts at 48, and later columns follow every 76
  // units (124, 200).
  return columna == 0 ? kXPrimera : kXPrimera + kAnchoTitularPremios + 4 + (kAnchoImportePremios + 4) * (columna - 1);
}
int AnchoColumna(int columna) { return columna == 0 ? kAnchoTitularPremios : kAnchoImportePremios; }
// The first entry row is at 8 + 18 + 2 = 28, and each further row is 16 lower.
int YEntrada(int entrada) { return kYCabecera + kAltoCabecera + 2 + kAltoFilaPremios * entrada; }

marco::CPlantillaDialogo Plantilla(std::string_view titulo, int importes, std::span<const int> ids,
                                   std::span<const std::string_view> cabeceras) {
  const int columnas = importes + 1;
  // The in-kind dialog has 4 columns, giving 200 + 72 + 8 = 280; the cash dialog has 3, giving 124
  // + 72 + 8 = 204.
  const int ancho = XColumna(columnas - 1) + AnchoColumna(columnas - 1) + kXPrimera;
  const int yHint = YEntrada(kEntradasPremio) + 4;
  const int yBotones = yHint + 24;
  marco::CPlantillaDialogo p(ancho, yBotones + 26, titulo);
  for (int c = 0; c < columnas; ++c) {
    p.Estatico(-1, cabeceras[static_cast<std::size_t>(c)], {XColumna(c), kYCabecera, AnchoColumna(c), kAltoCabecera});
    for (int e = 0; e < kEntradasPremio; ++e) {
      const int id = ids[static_cast<std::size_t>(c * kEntradasPremio + e)];
      const marco::SRectDialogo celda{XColumna(c), YEntrada(e), AnchoColumna(c), 13};
      if (c == 0) {
        // The holder cell takes one uppercase character.
        p.Edicion(id, celda, marco::kEdicionMayusculas, 1);
      } else {
        p.Importe(id, celda, 13);
      }
    }
  }
  // An empty label below the grid, which the base dialog gets by its id kIdAyudaTitularPremios.
  p.Estatico(kIdAyudaTitularPremios, "", {kXPrimera, yHint, ancho - 2 * kXPrimera, 20});
  // Right-aligned buttons: for a width of 280 they sit at 144 and 208.
  p.Aceptar({ancho - 2 * 64 - kXPrimera, yBotones, 60, 18}).Cancelar({ancho - 64 - kXPrimera, yBotones, 60, 18});
  return p;
}

}  // namespace

// ---- stored form ----

EntradasPremio LeerEntradasPremio(std::span<const unsigned char> bloque, int importes) {
  // An amount count outside the allowed range reads as no entries.
  if (importes < 1 || importes > kMaxImportesPremio) return {};
  return LeerEntradas(bloque, FormaPremio(importes));
}

void EscribirEntradasPremio(const EntradasPremio& entradas, int importes, std::span<unsigned char> bloque) {
  // An amount count outside the allowed range leaves the block untouched.
  if (importes < 1 || importes > kMaxImportesPremio) return;
  EscribirEntradas(entradas, FormaPremio(importes), bloque);
}

// ---- the dialog ----

CDlgPremios::CDlgPremios(int idRecurso, wxWindow* padre, std::int32_t segundoParametro, std::string_view titulo,
                         int importes, std::span<const int> ids, std::span<const std::string_view> cabeceras)
    : CDlgImportesTitulares(idRecurso, padre, segundoParametro, FormaPremio(importes),
                            std::vector<int>(ids.begin(), ids.end()), kIdAyudaTitularPremios, 0) {
  // Qualified so the call reaches the free template builder instead of the member Plantilla()
  // being assigned.
  Plantilla() = dialogos::Plantilla(titulo, importes, ids, cabeceras);
  // The typed amount is shown formatted as its field is left.
  PonerRefrescarAlSalir(true);
}

bool CDlgPremios::PasaDelVeintePorCiento(double premio, double pagado) {
  // For example, a prize of 1000 gives 1000 * 0.2 + 100 = 300, so a payment of 301 passes the
  // limit and 300 does not.
  return marco::Redondear(premio * kPorcentajePremio + kMargenPremio) < pagado;
}

// ---- prizes in kind ----

CDlgPremiosEspecie::CDlgPremiosEspecie(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgPremios(kRecursoPremiosEspecie, padre, segundoParametro, "PREMIOS EN ESPECIE", kImportesEspecie,
                  kIdsEspecie, kCabecerasEspecie) {}

int CDlgPremiosEspecie::ComprobarEntradas() {
  // Entry by entry; "Corregir" (or the error) leaves the focus in the amount at fault. Rows of the grid: the
  // amount's index plus one.
  static constexpr SPrueba kPruebas[] = {
      // The part passed on cannot exceed the payment on account.
      {[](const SEntradaTitular& e) { return e.importes[kIngresosCuentaPremio] < e.importes[kRepercutidoPremio]; },
       "100R135", true, kRepercutidoPremio + 1},
      {[](const SEntradaTitular& e) {
         // A payment on account above 20% of the valuation plus 100 raises warning 100V127 on that
         // amount's row.
         return PasaDelVeintePorCiento(e.importes[kValoracionPremio], e.importes[kIngresosCuentaPremio]);
       },
       "100V127", false, kIngresosCuentaPremio + 1},
  };
  return ComprobarPorEntrada(kPruebas);
}

// ---- prizes in cash ----

CDlgPremiosMetalico::CDlgPremiosMetalico(wxWindow* padre, std::int32_t segundoParametro)
    : CDlgPremios(kRecursoPremiosMetalico, padre, segundoParametro, "PREMIOS EN MET\xC1LICO", kImportesMetalico,
                  kIdsMetalico, kCabecerasMetalico) {}

int CDlgPremiosMetalico::ComprobarEntradas() {
  static constexpr SPrueba kPruebas[] = {
      {[](const SEntradaTitular& e) {
         // A retention above 20% of the gross amount plus 100 raises warning 100V127 on the
         // retention's row.
         return PasaDelVeintePorCiento(e.importes[kIntegroPremio], e.importes[kRetencionPremio]);
       },
       "100V127", false, kRetencionPremio + 1},
  };
  return ComprobarPorEntrada(kPruebas);
}

// ---- the launch ----

void RegistrarDlgPremios() {
  // Block sizes follow from each dialog's amount count: 3 in kind, 2 in cash.
  RegistrarRejilla<CDlgPremiosEspecie>(kVentanaPremiosEspecie, TamanoBloquePremio(kImportesEspecie),
                                       EAjusteRejilla::kNinguno);
  RegistrarRejilla<CDlgPremiosMetalico>(kVentanaPremiosMetalico, TamanoBloquePremio(kImportesMetalico),
                                        EAjusteRejilla::kNinguno);
}

}  // namespace dialogos
