/*
 * Reads the table of headings from the database into memory, then runs a modal window where the
 * user picks a group with radio buttons and a heading from a list limited to that group's section,
 * or searches by code. The selection state lives in m_reglas, which looks up titles through a
 * lambda holding a reference to the table, so the table must outlive the window. AbrirDlgEpigrafes
 * unpacks the caller's link, runs the window and writes the chosen code and group back into the
 * caller's fixed-width buffers. RegistrarDlgEpigrafes registers an opener that reads the table
 * fresh on each opening.
 */
#include "activities/DlgEpigrafes.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "framework/BaseDatos.h"
#include "framework/CatalogoTablas.h"
#include "framework/DlgMensaje.h"
#include "framework/EditSeleccion.h"
#include "framework/Mensajes.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/Tabla.h"
#include "platform/Texto.h"

namespace actividades {

namespace {

std::string Recortado(std::string_view texto) { return std::string(plataforma::RecortaDerecha(texto)); }

// The group a radio button stands for (-1 for any other control).
int GrupoDeControl(int id) {
  for (std::size_t i = 0; i < kIdsGrupos.size(); ++i) {
    if (kIdsGrupos[i] == id) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// ---- the heading table ----

CTablaEpigrafes CTablaEpigrafes::Leer(marco::CBaseDatos* base, char idioma) {
  // An empty table is returned when there is no database, no such table, or the table cannot be
  // opened. The window then still opens, with an empty list.
  if (base == nullptr) return {};
  const std::string nombre = marco::NombreTablaConsulta(kTablaEpigrafes, idioma);
  if (!base->ExisteTabla(nombre)) return {};
  // The columns the catalogue names; the heading table's own names without a catalogue or a row in it.
  const marco::SDefinicionTabla def = base->ExisteTabla(marco::kTablaCatalogo)
                                          ? marco::LeerDefinicionTabla(base, kTablaEpigrafes, false)
                                          : marco::SDefinicionTabla{};
  // The fallback names are used whenever the catalogue is missing, has no row for this table, or
  // leaves that column blank.
  const std::string clave = def.encontrada && !def.ColumnaClave().empty() ? def.ColumnaClave() : "clave";
  const std::string descripcion = def.encontrada && !def.CamDescr.empty() ? def.CamDescr : "descripc";
  const std::string seccion = def.encontrada && !def.CamFiltro.empty() ? def.CamFiltro : "seccion";

  marco::CTabla tabla(base);
  if (tabla.Abrir(1, {}, nombre) == 0) return {};
  plataforma::CTablaRegistros* filas = tabla.Registros();
  std::vector<SEpigrafe> epigrafes;
  if (filas != nullptr) {
    for (filas->Primero(); !filas->FinDeFichero(); filas->Saltar(1)) {
      SEpigrafe e;
      e.codigo = CEpigrafesReglas::QuitarPunto(Recortado(marco::LeerValorTabla(*filas, clave)));
      // The whole title: the field is as wide as the longest of the tariffs.
      e.descripcion = Recortado(marco::LeerValorTabla(*filas, descripcion, kRoomDescripcionEpigrafe));
      e.seccion = Recortado(marco::LeerValorTabla(*filas, seccion));
      // Rows whose code is empty after trimming are dropped, so every kept row has a code that
      // Buscar and Mostrar can match.
      if (!e.codigo.empty()) epigrafes.push_back(std::move(e));
    }
  }
  tabla.Cerrar();
  return CTablaEpigrafes(std::move(epigrafes));
}

// Returns copies of the rows in table order. The position of a row in the result is the list row
// that AlComando and Mostrar use.
std::vector<SEpigrafe> CTablaEpigrafes::DeSeccion(std::string_view seccion) const {
  std::vector<SEpigrafe> r;
  for (const SEpigrafe& e : m_filas) {
    if (e.seccion == seccion) r.push_back(e);
  }
  return r;
}

// The key is trimmed before comparing. An empty key, or a code not found in that section, gives
// kLargoDescripcionEpigrafe spaces, a blank title of fixed width rather than an empty string.
std::string CTablaEpigrafes::Buscar(std::string_view seccion, std::string_view clave) const {
  const std::string buscada = Recortado(clave);
  if (!buscada.empty()) {
    for (const SEpigrafe& e : m_filas) {
      if (e.seccion == seccion && e.codigo == buscada) return e.descripcion;
    }
  }
  return std::string(kLargoDescripcionEpigrafe, ' ');
}

// ---- the window ----

CDlgEpigrafes::CDlgEpigrafes(wxWindow* padre, int tipo, std::string_view codigo, std::uint8_t grupo,
                             const CTablaEpigrafes& tabla)
    : CTemplateDlg(kIdDialogoEpigrafes, padre),
      m_reglas(tipo, codigo, grupo,
               [&tabla](std::string_view seccion, std::string_view clave) { return tabla.Buscar(seccion, clave); }),
      m_tabla(tabla) {
  // The heading search has no help button.
  PonerFlagsBotones(marco::kBotonesAceptar | marco::kBotonesCancelar | marco::kBotonesDibujo);
  marco::CPlantillaDialogo p(262, 220, "EP\xCDGRAFES");
  p.Marco("Grupo", {6, 4, 250, 46});
  p.Opcion(kIdArtistas, "&Artistas y Deportistas", {14, 13, 110, 12}, true);
  p.Opcion(kIdProfesionales, "&Profesionales", {14, 25, 110, 12});
  p.Opcion(kIdMercantil, "De car\xE1" "cter &Mercantil", {14, 37, 110, 12});
  p.Estatico(-1, "Ep\xEDgrafe:", {6, 58, 40, 10});
  p.Edicion(kIdCodigoEpigrafe, {48, 56, 34, 12}, marco::kEdicionSoloLectura, 5);
  p.Lista(kIdListaEpigrafes, {}, {6, 74, 250, 14});
  // The chosen heading's whole title, which the list shows only as far as its width goes: seven lines, those of the
  // longest title of the tariffs (642.3, 442 characters).
  p.Edicion(kIdDescripcionEpigrafe, {6, 92, 250, 64}, marco::kEdicionMultilinea | marco::kEdicionSoloLectura);
  p.Marco("Buscar ep\xEDgrafe ", {6, 162, 136, 50});
  p.Edicion(kIdTextoBuscar, {14, 180, 40, 12}, 0, 5);
  p.Boton(kIdBuscarEpigrafe, "&Buscar", {70, 172, 64, 32});
  p.Aceptar({152, 172, 50, 32}).Cancelar({206, 172, 50, 32});
  Plantilla() = p;
}

int CDlgEpigrafes::OnInitDialog() {
  CTemplateDlg::OnInitDialog();
  if (Ventana() != nullptr) Ventana()->PonerImagenBoton(kIdBuscarEpigrafe, kImagenBuscar, true);
  // The search button stays off until AlCambiarTexto finds text it accepts. The code box is only a
  // display.
  HabilitarControl(kIdBuscarEpigrafe, false);
  HabilitarControl(kIdCodigoEpigrafe, false);
  // Iniciar decides whether the window works at all. Every later handler checks m_bIniciado before
  // touching m_reglas.
  m_bIniciado = m_reglas.Iniciar();
  if (!m_bIniciado) {
    // No list and no group: only Cancel means anything.
    for (const int id : kIdsGrupos) HabilitarControl(id, false);
    HabilitarControl(kIdListaEpigrafes, false);
    HabilitarControl(kIdTextoBuscar, false);
    return 1;
  }
  // Rellenar must run before Mostrar, because Mostrar looks up the current code among the rows
  // m_filas holds.
  Rellenar();
  PonerIndiceOpcion(kIdsGrupos, m_reglas.Grupo());
  HabilitarGrupos();
  Mostrar();
  if (Bloqueado()) HabilitarEdiciones(0);
  // The character that opened the window starts the search.
  if (m_nPrimerCaracter != 0 && !Bloqueado()) {
    const std::string primero =
        CEpigrafesReglas::FiltrarBusqueda(std::string(1, static_cast<char>(m_nPrimerCaracter)));
    if (!primero.empty()) {
      PonerTextoControl(kIdTextoBuscar, primero);
      // Called directly so the preset text goes through the same filter and the Buscar button is
      // enabled just as if the user had typed it.
      AlCambiarTexto(kIdTextoBuscar);
      PonerFoco(kIdTextoBuscar);
      // What is typed next goes after it, as it would in the box the character was typed into.
      CursorAlFinal(kIdTextoBuscar);
    }
  }
  Colocar();
  return 1;
}

void CDlgEpigrafes::Rellenar() {
  m_filas = m_tabla.DeSeccion(m_reglas.Seccion());
  std::vector<std::string> textos;
  textos.reserve(m_filas.size());
  for (const SEpigrafe& e : m_filas) textos.push_back(e.descripcion);
  RellenarLista(kIdListaEpigrafes, textos);
}

void CDlgEpigrafes::Mostrar() {
  PonerTextoControl(kIdCodigoEpigrafe, m_reglas.Codigo());
  PonerTextoControl(kIdDescripcionEpigrafe, m_reglas.Descripcion());
  int fila = -1;
  // The row stays -1 when the code is empty or not in the current section, so no list row is shown
  // as chosen.
  for (std::size_t i = 0; i < m_filas.size() && !m_reglas.Codigo().empty(); ++i) {
    if (m_filas[i].codigo == m_reglas.Codigo()) {
      fila = static_cast<int>(i);
      break;
    }
  }
  PonerSeleccionLista(kIdListaEpigrafes, fila);
}

void CDlgEpigrafes::HabilitarGrupos() {
  for (std::size_t i = 0; i < kIdsGrupos.size(); ++i) {
    HabilitarControl(kIdsGrupos[i], m_reglas.GrupoHabilitado(static_cast<int>(i)));
  }
}

void CDlgEpigrafes::Colocar() {
  marco::CControlesDialogo* ventana = Ventana();
  if (ventana == nullptr) return;
  const std::optional<marco::SRectDialogo> principal = ventana->RectanguloPrincipal();
  if (!principal) return;
  // For example, a main window at x 100 and 800 wide with this window 500 wide gives x = 100 + 150
  // = 250. A negative result is clamped to 0.
  const marco::SRectDialogo propio = ventana->Rectangulo();
  // Centred across the main window, near the top of the screen, where the list can open downwards.
  ventana->Mover(std::max(principal->x + (principal->ancho - propio.ancho) / 2, 0), 10);
}

void CDlgEpigrafes::CambiarGrupo() {
  const int grupo = IndiceOpcion(kIdsGrupos);
  // A click on the group already chosen, or no radio chosen, changes nothing.
  if (grupo < 0 || grupo == m_reglas.Grupo()) return;
  if (!m_reglas.GrupoHabilitado(grupo)) {
    // A disabled group puts the radio back on the current group, so the buttons never disagree
    // with m_reglas.
    PonerIndiceOpcion(kIdsGrupos, m_reglas.Grupo());
    return;
  }
  // The list is refilled for the new group's section, and Mostrar then reselects the current code
  // if it is there.
  m_reglas.CambiarGrupo(grupo);
  Rellenar();
  Mostrar();
}

void CDlgEpigrafes::OnBuscar() {
  if (!m_bIniciado) return;
  // A non-empty message means the search failed. It is shown and focus returns to the search box,
  // with nothing else changed.
  const std::string mensaje = m_reglas.Buscar(TextoControl(kIdTextoBuscar));
  if (!mensaje.empty()) {
    marco::CDlgMensaje().MostrarMensaje(mensaje, marco::IconoExclamacion);
    PonerFoco(kIdTextoBuscar);
    return;
  }
  Mostrar();
}

int CDlgEpigrafes::OnChar(int caracter) {
  // Enter runs the search only when the search box has focus and holds acceptable text. In that
  // case the key is consumed, and otherwise it goes to the base class.
  if (caracter == marco::kCaracterIntro && m_bIniciado && Ventana() != nullptr &&
      Ventana()->Foco() == kIdTextoBuscar && CEpigrafesReglas::BusquedaHabilitada(TextoControl(kIdTextoBuscar))) {
    OnBuscar();
    return 1;
  }
  return CTemplateDlg::OnChar(caracter);
}

void CDlgEpigrafes::OnOK() {
  // A locked window, or one opened for a box kind without groups, gives nothing back.
  if (!m_bIniciado) {
    Terminar(marco::kIdCancelar);
    return;
  }
  CTemplateDlg::OnOK();
}

int CDlgEpigrafes::AlBorrarCampo(int id) {
  if (id != kIdListaEpigrafes || !m_bIniciado) return 0;
  // Clearing the list clears the chosen heading in m_reglas (empty code and title), and the boxes
  // show that.
  m_reglas.ElegirDeLista({}, {});
  Mostrar();
  return 1;
}

int CDlgEpigrafes::AlCambiarTexto(int id) {
  if (id != kIdTextoBuscar) return 0;
  const std::string texto = TextoControl(kIdTextoBuscar);
  const std::string filtrado = CEpigrafesReglas::FiltrarBusqueda(texto);
  // The text is written back only when the filter changed it.
  if (filtrado != texto) PonerTextoControl(kIdTextoBuscar, filtrado);
  HabilitarControl(kIdBuscarEpigrafe, m_bIniciado && CEpigrafesReglas::BusquedaHabilitada(filtrado));
  return 1;
}

int CDlgEpigrafes::AlCambiarValor(int id) {
  if (id != kIdListaEpigrafes) return 0;
  Mostrar();
  return 1;
}

int CDlgEpigrafes::AlComando(int id, int codigo) {
  if (GrupoDeControl(id) >= 0) {
    if (m_bIniciado) CambiarGrupo();
    return 1;
  }
  if (id == kIdBuscarEpigrafe) {
    OnBuscar();
    return 1;
  }
  if (id == kIdListaEpigrafes) {
    const int fila = SeleccionLista(kIdListaEpigrafes);
    // The row is checked against m_filas, so a selection of -1 or one past the rows is ignored.
    if (m_bIniciado && fila >= 0 && static_cast<std::size_t>(fila) < m_filas.size()) {
      const SEpigrafe& e = m_filas[static_cast<std::size_t>(fila)];
      m_reglas.ElegirDeLista(e.codigo, e.descripcion);
      AlCambiarValor(kIdListaEpigrafes);
    }
    return 1;
  }
  return CTemplateDlg::AlComando(id, codigo);
}

int CDlgEpigrafes::ValidarCaracterCampo(int id, unsigned caracter) {
  // Backspace and every other control go to the base class. In the search box the method returns 0
  // for digits and '.', and 1 for any other character.
  if (id != kIdTextoBuscar || caracter == marco::kTeclaRetroceso) return CTemplateDlg::ValidarCaracterCampo(id, caracter);
  return (caracter >= '0' && caracter <= '9') || caracter == '.' ? 0 : 1;
}

// ---- the opener ----

int AbrirDlgEpigrafes(const marco::SContextoSeleccion& contexto, const CTablaEpigrafes& tabla,
                      const FCorrerEpigrafes& correr) {
  // contexto.enlace is taken as an SEnlaceEpigrafe, and numero1 as the box kind, which must be 1,
  // 2 or 3.
  const auto* enlace = static_cast<const SEnlaceEpigrafe*>(contexto.enlace);
  const int tipo = contexto.numero1;
  if (enlace == nullptr || enlace->codigo == nullptr || enlace->grupo == nullptr) return marco::kIdCancelar;
  if (tipo < 1 || tipo > 3) return marco::kIdCancelar;
  // Kind 2 uses a 3-character code and kinds 1 and 3 use 5. The buffer is read as exactly that
  // many characters, with no terminator needed.
  const std::size_t ancho = tipo == 2 ? 3 : 5;
  CDlgEpigrafes dlg(contexto.padre, tipo, std::string_view(enlace->codigo, ancho), *enlace->grupo, tabla);
  dlg.PonerPrimerCaracter(contexto.caracter);
  // When correr is set it runs the window in place of DoModal. Any result other than kIdAceptar
  // leaves the caller's buffers untouched.
  const int resultado = correr ? correr(dlg) : dlg.DoModal();
  if (resultado != marco::kIdAceptar) return marco::kIdCancelar;
  const std::string codigo = dlg.CodigoDevuelto();
  // The buffer is zero-filled first, then the code is copied up to the width. A 4-character code
  // with width 3 keeps only its first 3 characters, and a shorter one is followed by zeros.
  std::memset(enlace->codigo, 0, ancho);
  std::memcpy(enlace->codigo, codigo.data(), std::min(ancho, codigo.size()));
  *enlace->grupo = dlg.GrupoDevuelto();
  return marco::kIdAceptar;
}

void RegistrarDlgEpigrafes() {
  marco::RegistroSelecciones().Registrar(kVentanaEpigrafe, [](const marco::SContextoSeleccion& contexto) {
    // The table is a local of the lambda and lives until AbrirDlgEpigrafes returns, which covers
    // the window's lifetime as its lookup lambda needs.
    const CTablaEpigrafes tabla = CTablaEpigrafes::Leer(marco::DameBaseDatosLocal(), marco::LetraIdiomaV());
    return AbrirDlgEpigrafes(contexto, tabla);
  });
}

}  // namespace actividades
