// What the identification pages of both income-tax forms share: page 1 of the ordinary form (ORD001, id 201) and
// page 1 of the simplified form (SIM001, id 101) show the identification of the person shown and of the spouse,
// the lists of descendants and ascendants of the family unit, the representative, the tax allocation and the date.
// Both bind their boxes to fixed places of RegIdentificacion, most of them arrays with one element per person
// (family unit, declarant, spouse, first child, second child) of which the box shows the person's element.
//
// The family lists are bound to working copies kept by the box array, filtered for the person shown
// (SeleccionarFilasFamiliares); only the family unit, and a declarant with neither spouse nor first child, edit the
// lists, and only their copies go back into the declaration when the list box is committed.
//
// What needs no window is here as tables and free functions: where every box is bound (LugaresIdentificacion),
// the rules between boxes (ReglaIdentificacion), the checks of a box (ComprobacionesIdentificacion), the page
// header (CabeceraIdentificacion, CamposCabeceraIdentificacion). The box array CControlesIdentificacion binds from
// the table; the page view CVistaIdentificacion forwards the box events to the rules.
#pragma once

#include <array>
#include <memory>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/CatalogoTablas.h"
#include "framework/ControlesPagina.h"
#include "income/FilasFamiliares.h"
#include "income/RentaVista.h"
#include "ximardol.h"
#include "ximardol/bloques/RegIdentificacion.h"

namespace renta {

class CRentaDoc;

// ---- places inside RegIdentificacion (offsets within the block; the widths are the fields') ----
inline constexpr std::size_t kDespIdentificacionImpresa = Desp(ximardol::Identificacion::IdentificacionImpresa);
inline constexpr std::size_t kDespCodigoPersona = Desp(ximardol::Identificacion::CodigoPersona);
inline constexpr std::size_t kDespCodigoDelegacion = Desp(ximardol::Identificacion::CodigoDelegacion);
inline constexpr std::size_t kDespNombreDelegacion = Desp(ximardol::Identificacion::NombreDelegacion);
inline constexpr std::size_t kDespCodigoAdministracion = Desp(ximardol::Identificacion::CodigoAdministracion);
inline constexpr std::size_t kDespNombreAdministracion = Desp(ximardol::Identificacion::NombreAdministracion);
inline constexpr std::size_t kAnchoAdministracion = 21;         // code and name of the administration
inline constexpr std::size_t kDespAnoNacimiento = Desp(ximardol::Identificacion::AnioNacimiento);
inline constexpr std::size_t kDespMinusvaliaDeclarante = Desp(ximardol::Identificacion::GradoMinusvalia);
inline constexpr std::size_t kDespNifConyuge = Desp(ximardol::Identificacion::NifConyuge);
inline constexpr std::size_t kDespMinusvaliaConyuge = Desp(ximardol::Identificacion::GradoMinusvaliaConyuge);
inline constexpr std::size_t kDespNifRepresentante = Desp(ximardol::Identificacion::NifRepresentante);
inline constexpr std::size_t kDespCodigoPostal = Desp(ximardol::Identificacion::CodigoPostal);
inline constexpr std::size_t kDespCodigoPostalConyuge = Desp(ximardol::Identificacion::CodigoPostalConyuge);
inline constexpr std::size_t kDespCodigoPostalRepresentante = Desp(ximardol::Identificacion::CodigoPostalRepresentante);
inline constexpr std::size_t kDespAsignacionIglesia = Desp(ximardol::Identificacion::AsignacionIglesia);
inline constexpr std::size_t kDespAsignacionOtros = Desp(ximardol::Identificacion::AsignacionFinesSociales);
// The two marks of a complementary declaration (one byte per person): either makes the final difference count
// (pages 16 and 17); the second needs the first.
inline constexpr std::size_t kDespComplementaria = Desp(ximardol::Identificacion::MarcaDiferenciaA);
inline constexpr std::size_t kDespComplementariaSobrevenida = Desp(ximardol::Identificacion::MarcaDiferenciaB);
inline constexpr std::size_t kDespCuenta = Desp(ximardol::Identificacion::Cuenta);
inline constexpr std::size_t kDespFecha = Desp(ximardol::Identificacion::DiaFecha);
inline constexpr std::size_t kDespMesFecha = Desp(ximardol::Identificacion::MesFecha);
inline constexpr std::size_t kAnchoMesFecha = 10;
inline constexpr std::size_t kDespAnoFecha = Desp(ximardol::Identificacion::AnioFecha);

// ---- the two pages ----
enum class EPaginaIdentificacion : std::uint8_t { ORD001, SIM001 };

inline constexpr int kCasillasORD001 = 142;
inline constexpr int kCasillasSIM001 = 140;
int NumeroCasillasIdentificacion(EPaginaIdentificacion pagina);

// The family-list boxes, the same on both pages: descendants 41-100 (ten rows of six), ascendants 101-124 (four
// rows of six). The first box of each list opens the list's dialog on the whole working copy.
inline constexpr int kPrimeraDescendientes = 41;
inline constexpr int kPrimeraAscendientes = 101;
inline constexpr int kColumnasLista = 6;
// The row offsets of the six boxes of a row; the fifth is the person's mark, at kFilaFamiliarMarcas + person - 1.
inline constexpr std::array<std::size_t, kColumnasLista> kColumnasDescendiente{0, 9, 42, 48, kFilaFamiliarMarcas, 62};
inline constexpr std::array<std::size_t, kColumnasLista> kColumnasAscendiente{0, 9, 42, 48, kFilaFamiliarMarcas, 64};
// The bytes each column holds (the identification number, the name, the year, the degree, a mark, the other
// situation or the living-together count).
inline constexpr std::array<std::size_t, kColumnasLista> kAnchosDescendiente{9, 33, 4, 8, 1, 1};
inline constexpr std::array<std::size_t, kColumnasLista> kAnchosAscendiente{9, 33, 4, 8, 1, 8};

// ---- where a box is bound ----
enum class EClaseLugar : std::uint8_t {
  Ninguno,
  Fijo,             // RegIdentificacion + desplazamiento, `tamano` bytes (one element per person when `elemento`)
  PorPersona,       // RegIdentificacion + desplazamiento + tamano x (person - 1), `tamano` bytes
  Descendientes,    // a box of the descendants' working copy
  Ascendientes,     // a box of the ascendants' working copy
  CabeceraNombre,   // the document's page header: the name of the person shown, 40 characters
};

// The link of a list or code box: where the chosen key (or the description found) goes, and the text that
// filters the list or prefixes the code; no destination width means no link, no filter width no filter.
struct SParLugar {
  std::uint16_t destino = 0;
  std::uint16_t anchoDestino = 0;
  std::uint16_t filtro = 0;
  std::uint16_t anchoFiltro = 0;
};

struct SLugarIdentificacion {
  EClaseLugar clase = EClaseLugar::Ninguno;
  std::uint16_t desplazamiento = 0;
  std::uint16_t tamano = 0;  // bytes of the place
  std::uint16_t elemento = 0;  // bytes of the person's element of a per-person array; 0: one value for all
  SParLugar par{};           // destino 0: no table link
  bool enlacePropio = false;  // the detail link is the box's own place (the tax allocation marks)
};

// The places of boxes 1 to N of a page: element n - 1 is box n.
std::span<const SLugarIdentificacion> LugaresIdentificacion(EPaginaIdentificacion pagina);

// The first byte of a box's value for a person (1 to 5) in RegIdentificacion; none for a box that is not bound
// into the block, for a number outside the page or for a person outside 1 to 5.
unsigned char* DireccionCasilla(EPaginaIdentificacion pagina, RegIdentificacion& identificacion, int numero,
                                int sujeto);

// ---- who sees and edits the family lists ----
// The family unit and a declarant with neither spouse nor first child see every row, edit the lists and have
// their copies written back; the declarant and the spouse otherwise see their own rows and cannot edit them; the
// children see nothing.
bool ListasEditables(int sujeto, bool hayConyugeOHijo);

// ---- rules between boxes ----
struct SEfectoRegla {
  bool aplicada = false;          // the number has a rule on this page
  bool recalcular = false;        // the declaration is recalculated and the page refreshed after it
  std::vector<int> refrescar;     // boxes whose display text is rebuilt, in order
};
// Applies the rule of box `numero` on the person's elements:
// - 1 (delegation chosen): the administration (code and name, 21 bytes) is blanked; boxes 3, 1, 2 and 4 show it;
// - 2 (administration chosen): box 4 shows its code;
// - 18 / 20: the two marks exclude each other for the person (the other one is cleared when this one is 1);
// - ORD001 133 and 135: the second-instalment mark is cleared while the split-payment mark is not set; 136: a
//   second-instalment mark sets the split-payment mark;
// - ORD001 134, SIM001 133 and 134 (the tax allocation): nothing is recalculated;
// every other handled case recalculates. Other numbers and persons outside 1 to 5 do nothing.
SEfectoRegla ReglaIdentificacion(EPaginaIdentificacion pagina, RegIdentificacion& identificacion, int sujeto,
                                 int numero);

// ---- checks of a box ----
// The checks a box's value goes through, in order (check type of CValidador::ValidarCampo and the offset of the
// value in RegIdentificacion, the person's element already chosen). Empty for a box without checks.
struct SComprobacion {
  int tipo = 0;
  std::size_t desplazamiento = 0;
  friend bool operator==(const SComprobacion&, const SComprobacion&) = default;
};
std::vector<SComprobacion> ComprobacionesIdentificacion(EPaginaIdentificacion pagina, int numero, int sujeto);

// What a check that passed leaves to do besides.
enum class EEfectoComprobacion : std::uint8_t { Nada, CabeceraNif, CabeceraNombre };
EEfectoComprobacion EfectoComprobacion(int numero);

// The complementary declaration's boxes of ORD001 (135, 136): the second mark without the first gives "100V166" (a
// warning; the value stays). Empty when nothing is to be said.
std::string_view AvisoComplementaria(const RegIdentificacion& identificacion, int sujeto, int numero);

// ---- the page header ----
// The header of the person shown: the tax id (9 characters, trailing blanks removed) and the name as the header
// writes it (NombreCompuesto); for the family unit with the spouse present, the spouse's tax id and name in the
// second line, which is otherwise empty.
struct SCabeceraIdentificacion {
  std::string nif;
  std::string nombre;
  std::string nif2;
  std::string nombre2;
};
SCabeceraIdentificacion CabeceraIdentificacion(const RegIdentificacion& identificacion, int sujeto,
                                               bool conyugePresente);

// The derived display and print fields of the page header: the tax id right-aligned in 20 characters, the
// marital status digit '1'-'4' (the first of the four marks that is 1; blank when none), and the kind of taxation
// digit ('1' when the person's first taxation mark is 1, 'x' or 'X'; '2' otherwise).
struct SCamposCabecera {
  std::string nif20;
  char estadoCivil = ' ';
  char tributacion = '2';
};
SCamposCabecera CamposCabeceraIdentificacion(const RegIdentificacion& identificacion, int sujeto);
// The text of the box of the person shown on the screen: which person it is, in the interface language and in
// capitals ("DECLARANTE", "UNIDAD FAMILIAR"...), then ": " and the person's name as the page header writes it
// (NombreCompuesto) when the declaration holds one; at most 40 characters.
std::string TextoPersonaMostrada(const RegIdentificacion& identificacion, int sujeto);

// The box of a printed page that names the copy (identifier "EJEMPLAR"), bound to the copy label the print run
// writes into the document; nothing when the page has no such box or its picture asks for more than the label.
void EnlazarEjemplar(marco::CControlesPagina& controles, CRentaDoc& documento);

// ---- the box array ----
class CControlesIdentificacion : public marco::CControlesPagina {
 public:
  explicit CControlesIdentificacion(EPaginaIdentificacion pagina);

  EPaginaIdentificacion DamePagina() const { return m_pagina; }
  // The document boxes are bound to: the one the array was given, when it is an income-tax document.
  CRentaDoc* DameDocumentoRenta() const;

  // Binds every box from the page's table for the document's person shown; a box gets its place only when its
  // value, laid out by its picture, fits the place (a damaged box table never makes a box read or write past
  // it), else it stays unbound. The list and code boxes get their table links, the family lists are bound to
  // their working copies (EnlazarListasFamiliares). Without an income-tax document every box is left unbound.
  void Enlazar(int liberarAntes) override;
  // Takes the table links away from the boxes.
  void LiberarEnlaces() override;
  // Binds again (the person or the lists may have changed).
  void Refrescar() override;
  // The header fields (CamposCabeceraIdentificacion) for the person shown, kept here, and the text of the box of
  // the person shown (TextoPersonaMostrada).
  void CamposDerivados(int hoja) override;

  // The array of the page a person sees (its view shown in a window): its kinship column shows the kinship typed
  // in the list ('D', 'C', 'O') rather than the person's mark the printed page and the Internet file carry, and its
  // box of the person shown says which person is shown, with the person's name. Off for the arrays printing and
  // filing make. Takes effect at the next binding.
  void PonerEnPantalla(bool enPantalla) { m_bEnPantalla = enPantalla; }
  bool EnPantalla() const { return m_bEnPantalla; }
  // The text of the box of the person shown, again (a name was typed).
  void ComponerPersonaMostrada();

  // Fills both working copies for the person (SeleccionarFilasFamiliares), binds the six boxes of every row to
  // their copy and gives the first box of each list the whole copy as its link, -1 as its group (a list) and the
  // read-only state of ListasEditables.
  void EnlazarListasFamiliares(const RegIdentificacion& identificacion, int sujeto, bool hayConyugeOHijo);
  TablaDescendientes& CopiaDescendientes() { return m_descendientes; }
  TablaAscendientes& CopiaAscendientes() { return m_ascendientes; }

 private:
  void EnlazarCasilla(int numero, const SLugarIdentificacion& lugar, RegIdentificacion& id, int sujeto);
  void EnlazarFila(int primera, unsigned char* fila, const std::array<std::size_t, kColumnasLista>& columnas,
                   const std::array<std::size_t, kColumnasLista>& anchos, int sujeto);

  EPaginaIdentificacion m_pagina;
  TablaDescendientes m_descendientes{};
  TablaAscendientes m_ascendientes{};
  // One table link per box, kept for the array's life so that an edit holding one never sees it go.
  std::vector<marco::SEnlaceTabla> m_enlaces;
  SCamposCabecera m_cabecera;
  bool m_bEnPantalla = false;
  // The text of the box of the person shown on screen, 40 characters and a terminator.
  std::array<char, 41> m_personaMostrada{};
};

// ---- the page view ----
// The view of either identification page. A committed value (0x402) of a list box writes the working copy back
// when the person edits the lists; every committed value then recalculates the declaration, redraws the page and
// updates the views. The rules between boxes, the checks and the page header follow the functions above.
class CVistaIdentificacion : public CRentaVista {
 public:
  EPaginaIdentificacion DamePagina() const { return m_pagina; }
  virtual std::string_view DameNombrePagina() const = 0;
  int DameNumeroPagina() override;

  int Recalcular(int numero) override;
  int CampoBorrado(int numero) override;
  int AplicarDependencias(int numero) override;
  // The box's checks on the person's element: 1 accepted, 0 refused (the check repaired the value and said why).
  int ComprobarCampo(int numero) override;
  // The base commit of the focused box, then the page header of the person shown composed into the document.
  void ConfirmarCampoActivo() override;
  // Composes the page header of the person shown into the document's header members.
  void ComponerCabecera();
  // The page shown in a window: its box array is the one a person sees (CControlesIdentificacion::PonerEnPantalla).
  bool OnCreate(wxDocument* documento, long banderas) override;

 protected:
  explicit CVistaIdentificacion(std::unique_ptr<CControlesIdentificacion> controles);
  CControlesIdentificacion* Controles() const;

 private:
  // The person shown and whether the spouse or first child is present, from the document.
  int Sujeto() const;
  bool HayConyugeOHijoDocumento() const;
  void TrasCambio();

  EPaginaIdentificacion m_pagina;

  wxDECLARE_ABSTRACT_CLASS(CVistaIdentificacion);
};

}  // namespace renta
