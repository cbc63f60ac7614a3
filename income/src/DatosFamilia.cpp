/*
 * Runs the family-data wizard: a "Datos Personales" page and a "Percepción de Rentas Exentas" page
 * that edit the wizard's RegDatosFamilia record, and the wizard logic that checks the record and
 * applies it to the open declaration. Page 1 binds its edits straight to byte offsets in the
 * record, and keeps the civil-status and children groups in mirror flag arrays that Refrescar
 * rebuilds from the record. Community codes are looked up in the local database. ComprobarDatos
 * gathers the pages, cleans and reviews the record, and prepares any pension-plan adjustment on
 * copies. OnBoton(Aplicar) then asks about members who leave before anything is written to the
 * document.
 */
#include "income/DatosFamilia.h"

#include <wx/defs.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "framework/BaseDatos.h"
#include "framework/CodigoDescripcion.h"
#include "framework/ComandosDocumento.h"
#include "framework/DialogoPlantilla.h"
#include "framework/DlgMensaje.h"
#include "framework/DocumentoServicios.h"
#include "framework/Mensajes.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/Tabla.h"
#include "framework/Utilidades.h"
#include "framework/TextosVentana.h"
#include "income/DatosMiembros.h"
#include "income/RentaDoc.h"
#include "income/RentaReglas.h"
#include "platform/Texto.h"

namespace renta {

namespace {

constexpr int kRecursoDatosPersonales = 130;
constexpr int kRecursoRentasExentas = 1588;

// Labels of the four civil-status boxes; box e stands for the stored value e (see Refrescar and
// ElegirEnGrupo), so this order must match the record's codes.
const char* const kEstados[] = {"Soltero/a", "Casado/a", "Viudo/a o divorciado/a", "Separado/a legalmente"};
// Row labels indexed by member code from kMiembroConjunta to kMiembroHijo2; the layout loop
// indexes this array by member, so the order must follow those constants.
const char* const kMiembros[] = {"Declaraci\xF3n conjunta", "Declarante", "C\xF3nyuge", "Primer hijo",
                                 "Segundo hijo"};

// Shows a message by code and returns the button pressed; callers compare the result with
// kBotonCorregir to decide whether to stop.
int Mensaje(std::string_view codigo, int icono) { return marco::CDlgMensaje().MostrarMensaje(codigo, icono); }

// Pointer to byte `desp` of the family record; edits and table links write through it, so the
// record must outlive the page's bindings.
char* CampoFamilia(RegDatosFamilia& familia, std::size_t desp) {
  return reinterpret_cast<char*>(familia.octetos + desp);
}

}  // namespace

// ---- page "Datos Personales" ----

CDatosFam1::CDatosFam1(CDatosFam& asistente)
    : marco::CTemplatePropPg(kRecursoDatosPersonales, "Datos Personales"), m_asistente(asistente) {
  for (auto& casilla : m_casillasEstado) casilla = std::make_unique<marco::CCasillaEdit>(1);
  for (auto& edit : m_minusvalia) edit = std::make_unique<marco::CDoubleEdit>(2, 0);
  for (auto& nombre : m_nombres) {
    // Each name edit is a list over the local database's communities table, as wide as the stored
    // name.
    nombre = std::make_unique<marco::CListaEdit>(static_cast<int>(kAnchoNombreComunidad), marco::DameBaseDatosLocal());
    nombre->PonerTabla(kTablaComunidades);
  }

  // Member rows start at y 84 and step 14: the joint row sits at 84 and the second child's at 84 +
  // 14·4 = 140, inside the 160-unit page.
  marco::CPlantillaDialogo p(330, 160, "Datos Personales");
  p.Marco("Estado civil", {6, 4, 150, 62});
  for (int e = 0; e < 4; ++e) {
    const int y = 16 + 12 * e;
    p.CampoEdit(kIdEstadoCivil + e, {12, y, 10, 10}, *m_casillasEstado[static_cast<std::size_t>(e)]);
    p.Estatico(-1, kEstados[e], {26, y + 1, 120, 9});
  }
  p.CampoEdit(kIdConyugeFallecido, {162, 10, 10, 10}, m_fallecido);
  p.Estatico(-1, "C\xF3nyuge fallecido en 1999 (declaraci\xF3n conjunta)", {176, 11, 150, 18});
  p.Marco("Hijos", {162, 34, 160, 32});
  p.CampoEdit(kIdHijosNo, {170, 48, 10, 10}, m_hijosNo);
  p.Estatico(-1, "&No", {184, 49, 30, 9});
  p.CampoEdit(kIdHijosSi, {220, 48, 10, 10}, m_hijosSi);
  p.Estatico(-1, "&Si", {234, 49, 30, 9});

  // Headings of two lines where the column is narrow.
  p.Estatico(-1, "A\xF1o de nacimiento", {84, 67, 40, 17});
  // As wide as the room up to the next column: the word of the degree is long in every language.
  p.Estatico(-1, "Minusval\xED" "a %", {126, 67, 46, 17});
  p.Estatico(-1, "Comunidad aut\xF3noma", {172, 75, 150, 9});
  for (int m = kMiembroConjunta; m <= kMiembroHijo2; ++m) {
    const int y = 84 + 14 * m;
    p.Estatico(-1, kMiembros[m], {6, y + 2, 78, 9});
    if (m == kMiembroDeclarante) p.CampoEdit(kIdAnioDeclarante, {90, y, 30, 12}, m_anioDeclarante);
    if (m == kMiembroConyuge) p.CampoEdit(kIdAnioConyuge, {90, y, 30, 12}, m_anioConyuge);
    if (m == kMiembroHijo1) p.CampoEdit(kIdAnioHijo1, {90, y, 30, 12}, m_anioHijo1);
    if (m == kMiembroHijo2) p.CampoEdit(kIdAnioHijo2, {90, y, 30, 12}, m_anioHijo2);
    // The joint row has no disability degree; its ids exist only for the four persons.
    if (m != kMiembroConjunta) p.CampoEdit(kIdMinusvalia + m, {134, y, 24, 12}, Minusvalia(m));
    // The code is a plain edit; OnInitDialog gives it show and store functions instead of a bound
    // field.
    p.Edicion(kIdCodigoComunidad + m, {172, y, 16, 12}, 0, static_cast<int>(kAnchoCodigoComunidad));
    p.CampoEdit(kIdNombreComunidad + m, {192, y, 132, 12}, NombreComunidad(m));
  }
  Plantilla() = p;
}

CDatosFam1::~CDatosFam1() = default;

int CDatosFam1::OnInitDialog() {
  RegDatosFamilia& f = m_asistente.Registro();

  // The family data belong to the family unit: the wizard's edits are never locked to a member.
  for (int e = 0; e < 4; ++e) {
    marco::CCasillaEdit& casilla = CasillaEstado(e);
    casilla.PonerMarca(1);
    // State boxes bind to m_aEstado, not the record: the record holds a single state value that
    // Refrescar spreads into four 0/1 flags.
    casilla.AsignarDato(&m_aEstado[static_cast<std::size_t>(e)]);
  }
  m_fallecido.PonerMarca(1);
  m_fallecido.AsignarDato(CampoFamilia(f, kDespConyugeFallecido));
  m_hijosNo.PonerMarca(1);
  // The same for the children pair: m_aHijos[0] backs "No" and m_aHijos[1] backs "Sí".
  m_hijosNo.AsignarDato(&m_aHijos[0]);
  m_hijosSi.PonerMarca(1);
  m_hijosSi.AsignarDato(&m_aHijos[1]);
  m_anioDeclarante.PonerMarca(1);
  m_anioDeclarante.AsignarDato(CampoFamilia(f, kDespAnioDeclarante));
  m_anioConyuge.PonerMarca(1);
  m_anioConyuge.AsignarDato(CampoFamilia(f, kDespAnioConyuge));
  for (int hijo : {1, 2}) {
    AnioHijo(hijo).PonerMarca(1);
    // Children's birth years live in the wizard's own arrays, not the record; LimpiarNoAplicables
    // empties them when there are no children.
    AnioHijo(hijo).AsignarDato(m_asistente.AniosDeHijos()[static_cast<std::size_t>(hijo - 1)].data());
  }
  for (int m = kMiembroDeclarante; m <= kMiembroHijo2; ++m) {
    Minusvalia(m).PonerMarca(1);
    Minusvalia(m).AsignarDato(CampoFamilia(f, DespMinusvalia(m)));
  }
  for (int m = kMiembroConjunta; m <= kMiembroHijo2; ++m) {
    marco::CListaEdit& nombre = NombreComunidad(m);
    marco::SEnlaceTabla& enlace = m_enlaces[static_cast<std::size_t>(m)];
    // Choosing a row of the list writes its code into the record's code field as well,
    // kAnchoCodigoComunidad bytes wide.
    enlace.destino = CampoFamilia(f, DespCodigoComunidad(m));
    enlace.anchoDestino = kAnchoCodigoComunidad;
    nombre.PonerMarca(1);
    nombre.AsignarDato(CampoFamilia(f, DespNombreComunidad(m)));
    nombre.AsignarEnlaceDetalle(&enlace);

    // The code edit: a code of the table writes its name; an empty one empties the community; any other is
    // refused and the old code comes back.
    marco::SEnlaceControl codigo;
    // Shows the stored code with trailing blanks removed.
    codigo.mostrar = [this, m] {
      return std::string(plataforma::RecortaDerecha(
          plataforma::LeeFija(CampoFamilia(m_asistente.Registro(), DespCodigoComunidad(m)), kAnchoCodigoComunidad)));
    };
    // Returning false refuses the text, and the edit shows the stored code again.
    codigo.guardar = [this, m](std::string_view texto) {
      const std::string_view limpio = plataforma::Recorta(texto);
      if (limpio.empty()) {
        // An empty code clears both code and name of that member's community.
        PonerComunidad(m_asistente.Registro(), m, {}, {});
        return true;
      }
      // The code already there needs no look-up (the pages store every field when they are left).
      const std::string_view actual = plataforma::Recorta(
          plataforma::LeeFija(CampoFamilia(m_asistente.Registro(), DespCodigoComunidad(m)), kAnchoCodigoComunidad));
      if (limpio == actual) return true;
      const std::optional<std::string> nombre = BuscarComunidad(limpio);
      if (!nombre) {
        Mensaje(marco::kMensajeCodigoNoExiste, marco::IconoExclamacion);
        return false;
      }
      PonerComunidad(m_asistente.Registro(), m, limpio, *nombre);
      return true;
    };
    Enlazar(kIdCodigoComunidad + m, std::move(codigo));
  }

  // Autoload runs first so that the names of loaded codes are completed just below.
  if (ValorAutocarga() == "1") AplicarAutocarga(f);
  CompletarNombresComunidades();
  // Taken after the autoload, so these are the years the comparison in ComprobarDatos starts from.
  m_asistente.TomarAniosIniciales();
  marco::CTemplatePropPg::OnInitDialog();
  Refrescar();
  return 1;
}

void CDatosFam1::Refrescar() {
  const RegDatosFamilia& f = m_asistente.Registro();
  const int estado = f.octetos[kDespEstadoCivil];
  for (int e = 0; e < 4; ++e) m_aEstado[static_cast<std::size_t>(e)] = estado == e ? 1 : 0;
  // Only value 1 means children; 0 or any other value ticks "No". Example: a stored 1 gives
  // m_aHijos {0, 1}.
  m_aHijos[0] = f.octetos[kDespHijos] == 1 ? 0 : 1;
  m_aHijos[1] = f.octetos[kDespHijos] == 1 ? 1 : 0;
  ActualizarDatos(0);
  // The box edits show their values whatever window they have (the clearing may have emptied some).
  for (int e = 0; e < 4; ++e) CasillaEstado(e).IntercambiarDatos(0);
  for (marco::CEditEx* edit : std::initializer_list<marco::CEditEx*>{&m_fallecido, &m_hijosNo, &m_hijosSi,
                                                                       &m_anioDeclarante, &m_anioConyuge,
                                                                       &m_anioHijo1, &m_anioHijo2}) {
    edit->IntercambiarDatos(0);
  }
  for (int m = kMiembroDeclarante; m <= kMiembroHijo2; ++m) Minusvalia(m).IntercambiarDatos(0);
  for (int m = kMiembroConjunta; m <= kMiembroHijo2; ++m) NombreComunidad(m).IntercambiarDatos(0);
  // Enabling comes last, after the values it depends on are shown.
  ActualizarHabilitados();
}

void CDatosFam1::ActualizarHabilitados() {
  const RegDatosFamilia& f = m_asistente.Registro();
  const bool conjunta = TipoUnidadFamiliar(f) == 1;
  const bool hijos = f.octetos[kDespHijos] == 1;
  HabilitarControl(kIdConyugeFallecido, f.octetos[kDespEstadoCivil] == kEstadoViudoDivorciado);
  for (int id : {kIdAnioConyuge, kIdMinusvalia + kMiembroConyuge, kIdCodigoComunidad + kMiembroConyuge,
                 kIdNombreComunidad + kMiembroConyuge}) {
    HabilitarControl(id, conjunta);
  }
  HabilitarControl(kIdCodigoComunidad + kMiembroConjunta, conjunta || hijos);
  HabilitarControl(kIdNombreComunidad + kMiembroConjunta, conjunta || hijos);
  for (int m : {kMiembroHijo1, kMiembroHijo2}) {
    for (int id : {kIdMinusvalia + m, kIdCodigoComunidad + m, kIdNombreComunidad + m}) HabilitarControl(id, hijos);
  }
  HabilitarControl(kIdAnioHijo1, hijos);
  HabilitarControl(kIdAnioHijo2, hijos);
  // Colours are reapplied only once the page has a window.
  if (Ventana() != nullptr) Ventana()->AplicarColores();
}

// Fills in the name of each stored code; a code not found keeps whatever name is already stored.
void CDatosFam1::CompletarNombresComunidades() {
  RegDatosFamilia& f = m_asistente.Registro();
  for (int m = kMiembroConjunta; m <= kMiembroHijo2; ++m) {
    const std::string codigo(
        plataforma::Recorta(plataforma::LeeFija(CampoFamilia(f, DespCodigoComunidad(m)), kAnchoCodigoComunidad)));
    if (codigo.empty()) continue;
    if (const std::optional<std::string> nombre = BuscarComunidad(codigo)) PonerComunidad(f, m, codigo, *nombre);
    NombreComunidad(m).IntercambiarDatos(0);
  }
}

std::optional<std::string> CDatosFam1::BuscarComunidad(std::string_view codigo) const {
  // A code of any other length, or no local database, counts as not found.
  if (codigo.size() != kAnchoCodigoComunidad || marco::DameBaseDatosLocal() == nullptr) return std::nullopt;
  marco::CTabla tabla(marco::DameBaseDatosLocal());
  // The table's name depends on the interface language letter.
  const std::string nombreTabla = marco::NombreTablaConsulta(kTablaComunidades, marco::LetraIdiomaV());
  if (tabla.Abrir(1, "CLAVE", nombreTabla) == 0) return std::nullopt;
  std::optional<std::string> nombre;
  if (tabla.Buscar(codigo, false, "CLAVE", false) == 1) {
    // Two bytes beyond the name width, so the read of width + 1 characters still ends inside the
    // buffer.
    std::array<char, kAnchoNombreComunidad + 2> texto{};
    if (tabla.LeerCampo("descripc", texto.data(), marco::kCampoTexto, kAnchoNombreComunidad + 1) == 1) {
      nombre = std::string(plataforma::RecortaDerecha(plataforma::LeeFija(texto.data(), kAnchoNombreComunidad)));
    }
  }
  // The table is closed whether or not the code was found; a missing row leaves the result empty.
  tabla.Cerrar();
  return nombre;
}

// Example: ticking state box 2 stores 2 at kDespEstadoCivil. Unticking the box already ticked
// leaves its flag 0, so nothing is stored and Refrescar ticks it again.
void CDatosFam1::ElegirEnGrupo(int id, int primerId, int cuantos, std::size_t desp) {
  RegDatosFamilia& f = m_asistente.Registro();
  const int elegido = id - primerId;
  const bool marcada = (primerId == kIdEstadoCivil ? m_aEstado[static_cast<std::size_t>(elegido)]
                                                   : m_aHijos[static_cast<std::size_t>(elegido)]) != 0;
  // Exactly one box of the group stays ticked: unticking the ticked one ticks it again.
  if (marcada && elegido < cuantos) f.octetos[desp] = static_cast<std::uint8_t>(elegido);
  // A new state or children choice can make fields inapplicable; they are cleared before the page
  // is redrawn.
  m_asistente.LimpiarNoAplicables();
  Refrescar();
}

int CDatosFam1::AlCambiarValor(int id) {
  if (id >= kIdEstadoCivil && id < kIdEstadoCivil + 4) {
    ElegirEnGrupo(id, kIdEstadoCivil, 4, kDespEstadoCivil);
  } else if (id == kIdHijosNo || id == kIdHijosSi) {
    ElegirEnGrupo(id, kIdHijosNo, 2, kDespHijos);
  } else if (id == kIdConyugeFallecido) {
    m_asistente.LimpiarNoAplicables();
    Refrescar();
  } else if (id >= kIdNombreComunidad && id <= kIdNombreComunidad + kMiembroHijo2) {
    // A community taken from the list: its code was written beside it.
    MostrarEnlace(id - kIdNombreComunidad + kIdCodigoComunidad);
  }
  // Every change is handled here; 0 is always returned.
  return 0;
}

// Leaving a code edit redraws its name, which the store function may have written into the record.
int CDatosFam1::AlSalirDeCampo(int id) {
  if (id >= kIdCodigoComunidad && id <= kIdCodigoComunidad + kMiembroHijo2) {
    NombreComunidad(id - kIdCodigoComunidad).IntercambiarDatos(0);
  }
  return 0;
}

// ---- page "Percepción de Rentas Exentas" ----

CDatosFam4::CDatosFam4(CDatosFam& asistente)
    : marco::CTemplatePropPg(kRecursoRentasExentas, "Percepci\xF3n de Rentas Exentas"), m_asistente(asistente) {
  // One frame per group of counts: a row per kind of person or income, a column per holder.
  constexpr int kFila = 11;
  // Width of the row text column and of each count column; count column c starts at kAnchoTexto +
  // 8 + 42·c.
  constexpr int kAnchoTexto = 196;
  constexpr int kAnchoColumna = 42;
  // The column headings take two lines; a row whose text takes two lines in the language shown is as high.
  constexpr int kAltoCabeceras = 2 * marco::kAltoLineaDialogo;
  const auto lineasFila = [](const SFilaContadores& f) { return marco::LineasTextoDialogo(f.texto, kAnchoTexto - 6); };
  const auto altoFila = [&](const SFilaContadores& f) {
    // A row is at least 11 units high; a two-line text needs 2·kAltoLineaDialogo + 2.
    return std::max(kFila, lineasFila(f) * marco::kAltoLineaDialogo + 2);
  };
  const auto altoGrupo = [&](const SGrupoContadores& grupo) {
    // Headings, a 2-unit gap and 8 for the frame's top; 2 more below the last row.
    int alto = kAltoCabeceras + 2 + 8;
    for (const SFilaContadores& f : grupo.filas) alto += altoFila(f);
    return alto + 2;
  };
  int altoPagina = 4;
  for (const SGrupoContadores& grupo : GruposContadores()) altoPagina += altoGrupo(grupo) + 3;
  marco::CPlantillaDialogo p(340, altoPagina, "Percepci\xF3n de Rentas Exentas");
  int y = 4;
  for (const SGrupoContadores& grupo : GruposContadores()) {
    const int alto = altoGrupo(grupo);
    p.Marco(grupo.titulo, {4, y, 332, alto});
    for (std::size_t c = 0; c < grupo.columnas.size(); ++c) {
      if (grupo.columnas[c].empty()) continue;
      p.Estatico(-1, grupo.columnas[c],
                 {kAnchoTexto + 8 + kAnchoColumna * static_cast<int>(c), y + 9, kAnchoColumna - 2, kAltoCabeceras});
    }
    int fila = y + 9 + kAltoCabeceras + 2;
    for (const SFilaContadores& f : grupo.filas) {
      // The text ends before the first column of counts.
      p.Estatico(-1, f.texto, {10, fila + 1, kAnchoTexto - 6, lineasFila(f) * marco::kAltoLineaDialogo});
      for (std::size_t c = 0; c < f.contadores.size(); ++c) {
        // A negative counter index leaves that column empty in this row.
        if (f.contadores[c] < 0) continue;
        // Box id is kIdContador plus the counter index, which ControlDeDato reverses from the
        // offset.
        p.Importe(kIdContador + f.contadores[c], {kAnchoTexto + 8 + kAnchoColumna * static_cast<int>(c), fila, kAnchoColumna - 6, 10}, 8);
      }
      fila += altoFila(f);
    }
    y += alto + 3;
  }
  Plantilla() = p;
}

int CDatosFam4::OnInitDialog() {
  for (std::size_t i = 0; i < kNumeroContadores; ++i) {
    // Counters are doubles placed in the record at DespContador(i); ControlDeDato assumes an
    // 8-byte step.
    auto* valor = reinterpret_cast<double*>(m_asistente.Registro().octetos + DespContador(i));
    // As many whole digits as the field's eight characters hold.
    EnlazarImporte(kIdContador + static_cast<int>(i), valor, {.decimales = 2, .maximo = 99999999.0});
  }
  marco::CTemplatePropPg::OnInitDialog();
  ActualizarDatos(0);
  return 1;
}

// ---- the wizard ----

CDatosFam::CDatosFam(std::string_view titulo, wxWindow* padre)
    : CAsistente(titulo, padre), m_pagina1(*this), m_pagina4(*this) {
  // Page order fixes the page indexes: 0 for personal data, 1 for exempt income, as ControlDeDato
  // returns them.
  AnadirPagina(m_pagina1);
  AnadirPagina(m_pagina4);
}

CDatosFam::~CDatosFam() = default;

CRentaDoc* CDatosFam::Documento() const {
  if (m_pDocumento != nullptr) return m_pDocumento;
  // With no document given, the active document, or null when it is not an income-tax document.
  return dynamic_cast<CRentaDoc*>(marco::DameDocumentoActivo());
}

void CDatosFam::TomarAniosIniciales() {
  // Taken once per wizard, and never for a new declaration, whose years have nothing to compare
  // with.
  if (m_bNuevaDeclaracion != 0 || m_bAniosTomados) return;
  std::memcpy(m_anioDeclarante.data(), m_registro.octetos + kDespAnioDeclarante, kAnchoAnio);
  std::memcpy(m_anioConyuge.data(), m_registro.octetos + kDespAnioConyuge, kAnchoAnio);
  m_bAniosTomados = true;
}

void CDatosFam::LimpiarNoAplicables() {
  renta::LimpiarNoAplicables(m_registro);
  if (m_registro.octetos[kDespHijos] != 1) m_aniosHijos = {};
}

void CDatosFam::AlMostrarPagina(int indice) {
  // Page 0's flags and enabled states are rebuilt from the record each time it is shown again.
  if (indice == 0) m_pagina1.Refrescar();
}

// Maps a record offset from a check to (page, control id); {-1, 0} when no control shows it.
// Example: kDespContadores + 16 gives page 1, kIdContador + 2.
std::pair<int, int> CDatosFam::ControlDeDato(std::size_t desp) {
  if (desp == kDespAnioDeclarante) return {0, kIdAnioDeclarante};
  if (desp == kDespAnioConyuge) return {0, kIdAnioConyuge};
  if (desp == kDatoAnioHijo1) return {0, kIdAnioHijo1};
  if (desp == kDatoAnioHijo2) return {0, kIdAnioHijo2};
  for (int m = kMiembroConjunta; m <= kMiembroHijo2; ++m) {
    if (desp == DespCodigoComunidad(m)) return {0, kIdCodigoComunidad + m};
  }
  if (desp >= kDespContadores && desp < DespContador(kNumeroContadores) && (desp - kDespContadores) % 8 == 0) {
    return {1, kIdContador + static_cast<int>((desp - kDespContadores) / 8)};
  }
  return {-1, 0};
}

void CDatosFam::SenalarDato(std::size_t desp) {
  const auto [pagina, id] = ControlDeDato(desp);
  if (pagina >= 0) SenalarCampo(pagina, id);
}

int CDatosFam::ComprobarDatos() {
  // Cleared first so that a failed check never leaves an earlier adjustment to apply.
  m_ajuste.reset();
  RecogerPaginas();
  // A code typed and not yet left has written its name; the name's box, gathered too, may have put back the one
  // it showed before.
  m_pagina1.CompletarNombresComunidades();
  LimpiarNoAplicables();
  for (const SFalloDatosFamilia& fallo : RevisarDatosFamilia(m_registro)) {
    // An error stops with its field selected; a warning stops only when the user answers Corregir.
    if (fallo.error) {
      Mensaje(fallo.codigo, marco::IconoMano);
      SenalarDato(fallo.campo);
      return 0;
    }
    if (Mensaje(fallo.codigo, marco::IconoAsterisco) == marco::kBotonCorregir) {
      SenalarDato(fallo.campo);
      return 0;
    }
  }

  CRentaDoc* documento = Documento();
  // The plan adjustment applies only to an existing declaration whose initial years were taken.
  if (m_bNuevaDeclaracion != 0 || !m_bAniosTomados || documento == nullptr) return 1;
  // The adjustment is prepared on copies: the declaration changes only when the wizard finishes.
  SAjustePlanes ajuste{documento->Datos().RendTrabajo, documento->Datos().ApartadoJ};
  // Any answer but Corregir lets the adjustment go on.
  const auto seguir = [] { return Mensaje("100V143", marco::IconoAsterisco) != marco::kBotonCorregir; };
  const struct {
    int sujeto;
    std::size_t desp;
    const std::array<char, kAnchoAnio>& inicial;
  } personas[] = {{marco::kSujetoDeclarante, kDespAnioDeclarante, m_anioDeclarante},
                  {marco::kSujetoConyuge, kDespAnioConyuge, m_anioConyuge}};
  for (const auto& persona : personas) {
    // A person whose birth year did not change keeps the current cap.
    if (std::memcmp(m_registro.octetos + persona.desp, persona.inicial.data(), kAnchoAnio) == 0) continue;
    // A spouse who no longer files (year cleared) has no cap to keep.
    const int anio = AnioNacimiento(m_registro, persona.desp);
    if (anio == 0) continue;
    // The cap is looked up from the new birth year.
    const double tope = DameCuantiaMaximaPlanPensiones(anio);
    // A refusal returns 0 without storing the adjustment, so the wizard stays open.
    if (!AjustarPlanesPensiones(ajuste.trabajo, ajuste.apartadoJ, persona.sujeto, tope, seguir)) return 0;
  }
  m_ajuste = ajuste;
  return 1;
}

int CDatosFam::OnBoton(int boton) {
  switch (boton) {
    case kBotonAtras: return MoverPagina(kMoverAtras, 1);
    case kBotonAplicar: {
      // Only while the wizard is open, so a second press cannot apply twice.
      if (Resultado() != kAsistenteAbierto) return 0;
      // Returning without calling the base class keeps the wizard open after a failed check or a
      // refused question.
      if (ComprobarDatos() == 0) return 1;
      if (!PreguntarMiembrosQueSalen()) return 1;
      CRentaDoc* documento = Documento();
      if (documento != nullptr) {
        // The prepared copies reach the document only here.
        if (m_ajuste) {
          documento->Datos().RendTrabajo = m_ajuste->trabajo;
          documento->Datos().ApartadoJ = m_ajuste->apartadoJ;
        }
        // Starting anew zeroes the whole data area after the copies were written, so it overrides
        // them.
        if (m_bEmpezarDeNuevo != 0) std::memset(&documento->Datos(), 0, sizeof(DatosRenta));
      }
      return CAsistente::OnBoton(boton);
    }
    case kBotonCancelarAsistente:
      if (Resultado() != kAsistenteAbierto) return 0;
      // Cancelling a new declaration removes the declaration already stored for it.
      if (m_bNuevaDeclaracion != 0) BorrarDeclaracion();
      return CAsistente::OnBoton(boton);
    default: return CAsistente::OnBoton(boton);
  }
}

// Asks for each person from spouse to second child who was present, is absent after the change and
// has entries of their own; the list records those confirmed.
bool CDatosFam::PreguntarMiembrosQueSalen() {
  m_aMiembrosQueSalen.clear();
  CRentaDoc* documento = Documento();
  if (documento == nullptr || m_bNuevaDeclaracion != 0) return true;
  const auto antes = documento->SujetosPresentes();
  const SSujetos despues = DerivarSujetos(m_registro);
  for (int sujeto = marco::kSujetoConyuge; sujeto <= marco::kSujetoHijo2; ++sujeto) {
    // Slot k of the presence arrays belongs to person k + 1.
    const std::size_t k = static_cast<std::size_t>(sujeto - 1);
    if (antes[k] == 0 || despues.presentes[k] != 0 || !TieneEntradasPropias(documento->Datos(), sujeto)) continue;
    const std::string quien = marco::TextoFijo1252(TextoEstadoSujeto(sujeto));
    if (marco::CDlgMensaje().MostrarMensaje(kMensajeMiembroQueSale, marco::IconoPregunta, quien) ==
        marco::kBotonCorregir) {
      // Corregir empties the list and stops Aplicar.
      m_aMiembrosQueSalen.clear();
      return false;
    }
    m_aMiembrosQueSalen.push_back(sujeto);
  }
  return true;
}

void CDatosFam::BorrarDeclaracion() {
  // Without an open declaration there is no row to delete.
  CRentaDoc* documento = Documento();
  if (documento == nullptr) return;
  // A return of 0 means the stored declaration was not deleted, and the user is told so.
  if (documento->BorrarDeclaracionGuardada() == 0) {
    documento->PreguntarUsuario(std::string(marco::kTextoNoSeBorraDeclaracion), wxOK | wxICON_EXCLAMATION);
  }
}

}  // namespace renta
