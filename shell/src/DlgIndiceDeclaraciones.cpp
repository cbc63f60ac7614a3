#include "shell/DlgIndiceDeclaraciones.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "framework/BaseDatos.h"
#include "framework/GridCtrl.h"
#include "framework/TextosVentana.h"
#include "platform/Texto.h"
#include "shell/BuscarDecl.h"
#include "shell/Idiomas.h"

namespace shell {

namespace {

constexpr int kColumnas = 3;
// Room beside a cell's text.
constexpr int kMargenCelda = 14;
// How often a store that did not open is tried again (ms).
constexpr int kPausaReintento = 2000;
// The controls that act on the store: none works before it has opened.
constexpr int kControlesAlmacen[] = {kIdAlta, kIdBaja, kIdSeleccionar, kIdBuscar, kIdRenta, kIdPatrimonio};
// The width the note of why "Alta" is not offered is wrapped at.
constexpr int kAnchoSinAlta = 440;

// What the note under the name says for `motivo`, the store holding `almacenadas`.
wxString TextoMotivoSinAlta(CIndiceDeclaraciones::ESinAlta motivo, long almacenadas) {
  switch (motivo) {
    case CIndiceDeclaraciones::ESinAlta::Lleno: {
      wxString texto = Traduce("No se puede dar de alta otra declaración: el almacén tiene %d y solo se da de alta una "
                               "nueva mientras tiene 50 o menos. Dé de baja alguna (antes puede exportarla) para dar de "
                               "alta otra.");
      texto.Replace("%d", wxString::Format("%ld", almacenadas));
      return texto;
    }
    case CIndiceDeclaraciones::ESinAlta::SoloConsulta:
      return Traduce("El almacén de declaraciones solo se puede consultar: no se puede dar de alta ni de baja "
                     "ninguna declaración.");
    default:
      return {};
  }
}

// The list's cells while the store has not been read: the window's own colour, not the list's, so that no empty
// list is shown where none was read.
std::uint32_t FondoRejillaSinLeer() {
  const wxColour c = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  return static_cast<std::uint32_t>(c.Red()) | static_cast<std::uint32_t>(c.Green()) << 8 |
         static_cast<std::uint32_t>(c.Blue()) << 16;
}

}  // namespace

CDlgIndiceDeclaraciones::CDlgIndiceDeclaraciones(wxWindow* padre, CIndiceDeclaraciones& indice)
    : wxDialog(padre, kIdIndiceDlg, Traduce("Índice de Declaraciones "), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      m_indice(indice) {
  m_indice.PonerPadre(this);
  Crear();
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { Iniciar(); });
  // Once on the screen it comes over the main window (which may still be being mapped at start-up).
  Bind(wxEVT_SHOW, [this](wxShowEvent& evento) {
    evento.Skip();
    if (evento.IsShown()) CallAfter([this] { Raise(); });
  });
}

void CDlgIndiceDeclaraciones::Crear() {
  auto* principal = new wxBoxSizer(wxVERTICAL);

  auto* filaNombre = new wxBoxSizer(wxHORIZONTAL);
  filaNombre->Add(new wxStaticText(this, wxID_ANY, Traduce("Declaración:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_pNombre = new wxTextCtrl(this, kIdNombre);
  m_pNombre->SetMaxLength(static_cast<unsigned long>(kAnchoNombreDeclaracion));
  filaNombre->Add(m_pNombre, 1, wxEXPAND);
  principal->Add(filaNombre, 0, wxEXPAND | wxALL, 8);

  auto* centro = new wxBoxSizer(wxHORIZONTAL);
  // The heading alone until the store has been read (Pintar gives the list its rows).
  m_pRejilla = new marco::CGridCtrl(this, kIdRejilla, wxDefaultPosition, wxSize(440, 300), m_indice.NumeroFilas() + 1,
                                    kColumnas, 1, 1);
  m_pRejilla->PonEditable(false);
  m_pRejilla->PonModoLista(true);
  // Until the store has been read no list is shown (Pintar gives it its colour once it has).
  m_pRejilla->PonColorFondoDefecto(FondoRejillaSinLeer());
  m_pRejilla->Enable(false);
  // Headings in Castilian: the grid shows them in the interface language.
  m_pRejilla->PonTextoCelda(0, 1, "Declaraciones");
  m_pRejilla->PonTextoCelda(0, 2, "Mod.");
  for (int c = 1; c < kColumnas; ++c) {
    m_pRejilla->PonFormatoCelda(0, c, marco::kDtCentro | marco::kDtCentroVertical | marco::kDtSaltoPalabra);
  }
  // One and a half rows high (of the default height: the list has no rows before the store is read).
  m_pRejilla->PonAltoFila(0, m_pRejilla->Modelo().DameAltoDefecto() * 3 / 2);
  AjustarColumnas();
  m_pRejilla->PonVentanaPadre(this);
  centro->Add(m_pRejilla, 1, wxEXPAND | wxRIGHT, 8);

  auto* botones = new wxBoxSizer(wxVERTICAL);
  for (const auto& [id, texto] : {std::pair{kIdSeleccionar, "&Seleccionar"}, std::pair{kIdCancelar, "&Cancelar"},
                                  std::pair{kIdAlta, "&Alta"}, std::pair{kIdBaja, "&Baja"},
                                  std::pair{kIdBuscar, "B&uscar..."}}) {
    auto* boton = new wxButton(this, id, Traduce(texto));
    botones->Add(boton, 0, wxEXPAND | wxBOTTOM, 4);
    boton->Bind(wxEVT_BUTTON, &CDlgIndiceDeclaraciones::AlBoton, this);
  }
  botones->AddSpacer(8);
  m_pTotal = new wxStaticText(this, kIdTotal, TextoTotal(m_indice));
  botones->Add(new wxStaticText(this, wxID_ANY, Traduce("Total \ndeclaraciones:")), 0);
  botones->Add(m_pTotal, 0, wxBOTTOM, 8);

  auto* ver = new wxStaticBoxSizer(wxVERTICAL, this, Traduce("Ver "));
  m_pVerRenta = new wxCheckBox(ver->GetStaticBox(), kIdVerRenta, Traduce("Renta"));
  m_pVerPatrimonio = new wxCheckBox(ver->GetStaticBox(), kIdVerPatrimonio, Traduce("Patrimonio"));
  ver->Add(m_pVerRenta);
  ver->Add(m_pVerPatrimonio);
  botones->Add(ver, 0, wxEXPAND | wxBOTTOM, 4);
  auto* tipo = new wxStaticBoxSizer(wxVERTICAL, this, wxString());
  m_pRenta = new wxRadioButton(tipo->GetStaticBox(), kIdRenta, Traduce("&Renta"), wxDefaultPosition, wxDefaultSize,
                               wxRB_GROUP);
  m_pPatrimonio = new wxRadioButton(tipo->GetStaticBox(), kIdPatrimonio, Traduce("&Patrimonio"));
  tipo->Add(m_pRenta);
  tipo->Add(m_pPatrimonio);
  botones->Add(tipo, 0, wxEXPAND);
  centro->Add(botones, 0, wxEXPAND);
  principal->Add(centro, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

  // The navigation buttons show their arrows as text, never narrower than the toolkit needs for them.
  auto* navegacion = new wxBoxSizer(wxHORIZONTAL);
  auto navegar = [&](int id, const char* texto) {
    auto* boton = new wxButton(this, id, texto, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    boton->SetMinSize(wxSize(std::max(36, boton->GetBestSize().GetWidth()), -1));
    boton->Bind(wxEVT_BUTTON, &CDlgIndiceDeclaraciones::AlBoton, this);
    navegacion->Add(boton, 0, wxRIGHT, 2);
  };
  navegar(kIdPaginaArriba, "<<");
  navegar(kIdFilaArriba, "<");
  m_pNumeroFila = new wxTextCtrl(this, kIdNumeroFila, "1", wxDefaultPosition, wxSize(48, -1), wxTE_READONLY);
  navegacion->Add(m_pNumeroFila, 0, wxRIGHT, 2);
  navegar(kIdFilaAbajo, ">");
  navegar(kIdPaginaAbajo, ">>");
  principal->Add(navegacion, 0, wxALL, 8);

  m_pSinAlmacen = new wxStaticText(
      this, wxID_ANY, Traduce("No se ha podido abrir el almacén de declaraciones: no se puede elegir ni dar de alta "
                              "ninguna declaración hasta que se abra."));
  m_pSinAlmacen->Wrap(440);
  m_pSinAlmacen->Hide();
  principal->Insert(1, m_pSinAlmacen, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
  // Why "Alta" is not offered, under the name it would be given: its text is set when it is known. Its room is
  // kept from the start, as high as its longest text takes: grown on the screen, the window was laid out at its
  // old height until the window manager gave it the new one, and the buttons of the list's column were squeezed.
  m_pSinAlta = new wxStaticText(this, kIdSinAlta, wxString());
  int altoSinAlta = 0;
  for (CIndiceDeclaraciones::ESinAlta motivo : {CIndiceDeclaraciones::ESinAlta::Lleno,
                                                CIndiceDeclaraciones::ESinAlta::SoloConsulta}) {
    m_pSinAlta->SetLabelText(TextoMotivoSinAlta(motivo, kMaximoDeclaraciones));
    m_pSinAlta->Wrap(kAnchoSinAlta);
    altoSinAlta = std::max(altoSinAlta, m_pSinAlta->GetBestSize().GetHeight());
  }
  m_pSinAlta->SetLabelText(wxString());
  m_pSinAlta->SetMinSize(wxSize(-1, altoSinAlta));
  principal->Insert(2, m_pSinAlta, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);

  SetSizerAndFit(principal);
  SetEscapeId(kIdCancelar);
  // Nothing acts on the store until it has been read (the window may be on the screen while it is tried).
  for (int id : kControlesAlmacen) FindWindow(id)->Enable(false);
  m_pNombre->SetEditable(false);
  m_pVerRenta->SetValue(m_indice.FiltroRenta());
  m_pVerPatrimonio->SetValue(m_indice.FiltroPatrimonio());
  m_reintento.Bind(wxEVT_TIMER, &CDlgIndiceDeclaraciones::AlReintento, this);

  m_pNombre->Bind(wxEVT_TEXT, &CDlgIndiceDeclaraciones::AlTextoNombre, this);
  m_pRejilla->Bind(wxEVT_CHAR, &CDlgIndiceDeclaraciones::AlCaracterRejilla, this);
  m_pVerRenta->Bind(wxEVT_CHECKBOX, &CDlgIndiceDeclaraciones::AlFiltro, this);
  m_pVerPatrimonio->Bind(wxEVT_CHECKBOX, &CDlgIndiceDeclaraciones::AlFiltro, this);
  m_pRenta->Bind(wxEVT_RADIOBUTTON, &CDlgIndiceDeclaraciones::AlTipo, this);
  m_pPatrimonio->Bind(wxEVT_RADIOBUTTON, &CDlgIndiceDeclaraciones::AlTipo, this);
  Bind(marco::EVT_GRID_NOTIFICACION, &CDlgIndiceDeclaraciones::AlNotificacionRejilla, this);
  Bind(marco::EVT_GRID_DOBLE_CLIC, &CDlgIndiceDeclaraciones::AlDobleClicRejilla, this);
}

CDlgIndiceDeclaraciones::~CDlgIndiceDeclaraciones() {
  m_reintento.Stop();
  // The grid is emptied before the window goes. Not on the dialog's own destroy event: that one comes from the
  // base window's destructor, when this object's members are already gone.
  VaciarRejilla();
}

void CDlgIndiceDeclaraciones::VaciarRejilla() {
  if (m_pRejilla == nullptr) return;
  // A cell's text changes neither the rows nor the scroll bars: the texts go into the grid's model, and the grid is
  // drawn again once (a change through the grid lays out its bars again for every cell).
  for (int f = 1; f < m_pRejilla->DameNumeroFilas(); ++f) {
    for (int c = 0; c < kColumnas; ++c) m_pRejilla->Modelo().PonTextoCelda(f, c, "");
  }
  m_pRejilla->Refresh();
}

void CDlgIndiceDeclaraciones::AjustarColumnas() {
  // A twelfth of the width for the number and the form, as long as that shows "Mod." and a row number of two
  // figures whole; the name takes the rest.
  const int ancho = m_pRejilla->GetClientSize().GetWidth();
  const int texto = std::max(m_pRejilla->GetTextExtent(Traduce("Mod.")).GetWidth(),
                             m_pRejilla->GetTextExtent("99999").GetWidth());
  const int estrecha = std::max(ancho / 12, texto + kMargenCelda);
  m_pRejilla->PonAnchoColumna(0, estrecha);
  m_pRejilla->PonAnchoColumna(2, estrecha);
  m_pRejilla->PonAnchoColumna(1, std::max(estrecha, ancho - 2 * estrecha - 10));
}

void CDlgIndiceDeclaraciones::Iniciar() {
  if (m_bIniciado) return;
  m_bIniciado = true;
  AjustarColumnas();
  if (GetParent() != nullptr) CentreOnParent();
  // When the store does not open the dialog stays empty, says so, and offers nothing but Cancel until it opens.
  if (!m_indice.OnInitDialog()) {
    Pintar(false);
    m_reintento.Start(kPausaReintento);
    return;
  }
  Pintar(true);
}

void CDlgIndiceDeclaraciones::AlReintento(wxTimerEvent& /*evento*/) {
  if (!m_indice.ReintentarAlmacen()) return;
  m_reintento.Stop();
  Pintar(true);
}

void CDlgIndiceDeclaraciones::Pintar(bool enfocar) {
  m_bPintando = true;
  const auto& filas = m_indice.Filas();
  if (m_pRejilla->DameNumeroFilas() != m_indice.NumeroFilas() + 1) m_pRejilla->PonNumeroFilas(m_indice.NumeroFilas() + 1);
  // The texts into the grid's model, and the grid drawn again once (VaciarRejilla).
  for (int f = 1; f <= m_indice.NumeroFilas(); ++f) {
    const auto& fila = filas[static_cast<std::size_t>(f - 1)];
    m_pRejilla->Modelo().PonTextoCelda(f, 0, fila.numero);
    m_pRejilla->Modelo().PonTextoCelda(f, 1, fila.nombre);
    m_pRejilla->Modelo().PonTextoCelda(f, 2, fila.modelo);
  }
  m_pRejilla->Refresh();
  if (const int fila = m_indice.FilaSeleccionada(); fila > 0) {
    m_pRejilla->PonCeldaFoco(fila, 1);
    m_pRejilla->PonRangoSeleccion(fila, 1, fila, 1);
    m_pRejilla->HacerVisible(fila, 1);
  } else {
    m_pRejilla->QuitarSeleccion();
  }
  const wxString nombre = marco::Texto1252AWx(m_indice.TextoNombre());
  if (m_pNombre->GetValue() != nombre) m_pNombre->ChangeValue(nombre);
  m_pNombre->SetEditable(m_indice.AlmacenAbierto() && !m_indice.NombreSoloLectura());
  if (m_pSinAlmacen->IsShown() == m_indice.AlmacenAbierto()) {
    m_pSinAlmacen->Show(!m_indice.AlmacenAbierto());
    GetSizer()->Fit(this);
  }
  PintarSinAlta();
  m_pTotal->SetLabel(TextoTotal(m_indice));
  // A store not read lists nothing, and the list says so by its look: no empty list is offered in its place.
  const bool leida = m_indice.AlmacenAbierto();
  if (m_pRejilla->IsEnabled() != leida) {
    m_pRejilla->PonColorFondoDefecto(leida ? kFondoCeldasIndice : FondoRejillaSinLeer());
    m_pRejilla->Enable(leida);
    m_pRejilla->Refresh();
  }
  m_pNumeroFila->ChangeValue(m_indice.TextoNumeroFila());
  m_pVerRenta->SetValue(m_indice.FiltroRenta());
  m_pVerPatrimonio->SetValue(m_indice.FiltroPatrimonio());
  (m_indice.TipoNueva() != 0 ? m_pPatrimonio : m_pRenta)->SetValue(true);
  for (int id : kControlesAlmacen) {
    if (wxWindow* control = FindWindow(id)) control->Enable(m_indice.Habilitado(id));
  }
  if (auto* defecto = dynamic_cast<wxButton*>(FindWindow(m_indice.BotonPorDefecto()))) defecto->SetDefault();
  if (enfocar) {
    if (m_indice.Foco() == CIndiceDeclaraciones::EFoco::Nombre) m_pNombre->SetFocus();
    if (m_indice.Foco() == CIndiceDeclaraciones::EFoco::Rejilla) m_pRejilla->SetFocus();
  }
  m_bPintando = false;
}

wxString TextoTotal(const CIndiceDeclaraciones& indice) {
  const std::string total = indice.TextoTotal();
  return total.empty() ? Traduce("sin leer") : wxString(total);
}

wxString TextoSinAlta(const CIndiceDeclaraciones& indice) {
  return TextoMotivoSinAlta(indice.MotivoSinAlta(), indice.Almacenadas());
}

void CDlgIndiceDeclaraciones::PintarSinAlta() {
  const wxString texto = m_indice.AlmacenAbierto() ? TextoSinAlta(m_indice) : wxString();
  if (texto == m_textoSinAlta) return;
  m_textoSinAlta = texto;
  m_pSinAlta->SetLabelText(texto);
  m_pSinAlta->Wrap(kAnchoSinAlta);
  // In its own room: nothing else moves.
  m_pSinAlta->GetContainingSizer()->Layout();
}

void CDlgIndiceDeclaraciones::Despues(bool enfocar) {
  if (m_indice.Resultado() != 0) {
    EndModal(m_indice.Resultado());
    return;
  }
  Pintar(enfocar);
}

void CDlgIndiceDeclaraciones::AlBoton(wxCommandEvent& evento) {
  bool enfocar = false;
  switch (evento.GetId()) {
    case kIdSeleccionar:
      m_indice.OnOK();
      break;
    case kIdCancelar:
      m_indice.OnCancel();
      break;
    case kIdAlta:
      m_indice.OnAlta();
      enfocar = true;
      break;
    case kIdBaja:
      m_indice.OnBaja();
      enfocar = true;
      break;
    case kIdBuscar:
      enfocar = m_indice.OnBuscar();
      break;
    default:
      m_indice.OnNavegar(evento.GetId());
      break;
  }
  Despues(enfocar);
}

void CDlgIndiceDeclaraciones::AlTextoNombre(wxCommandEvent& /*evento*/) {
  if (m_bPintando) return;
  m_indice.OnCambioNombre(plataforma::Utf8ACp1252(m_pNombre->GetValue().utf8_string()));
  Despues(false);
}

void CDlgIndiceDeclaraciones::AlCaracterRejilla(wxKeyEvent& evento) {
  // Return on the list does at once what the default button does ("&Seleccionar" on a row): the toolkit's own
  // press of the default button, from a control that is not a button, shows the button pressed for a quarter of a
  // second before it acts (the key's release goes to the list, not to the button), which the person waited for.
  const int tecla = evento.GetKeyCode();
  if ((tecla == WXK_RETURN || tecla == WXK_NUMPAD_ENTER) && !evento.HasAnyModifiers()) {
    const int defecto = m_indice.BotonPorDefecto();
    if (wxWindow* boton = FindWindow(defecto); boton != nullptr && boton->IsEnabled()) {
      wxCommandEvent pulsado(wxEVT_BUTTON, defecto);
      pulsado.SetEventObject(boton);
      AlBoton(pulsado);
    }
    return;
  }
  const wxChar unicode = evento.GetUnicodeKey();
  if (evento.ControlDown() || evento.AltDown() || unicode == WXK_NONE || unicode < 32 || unicode == WXK_DELETE) {
    evento.Skip();
    return;
  }
  const std::string letra = plataforma::Utf8ACp1252(wxString(unicode).utf8_string());
  if (letra.size() != 1) {
    evento.Skip();
    return;
  }
  if (m_pNombre->IsEditable()) {
    // A name typed on the list is a name for the name edit: the edit takes the keyboard and the name starts with
    // this character, in place of the name of the row that was chosen.
    m_pNombre->SetFocus();
    m_pNombre->SetValue(wxString(unicode));
    m_pNombre->SetInsertionPointEnd();
    return;
  }
  m_indice.OnInicialTecleada(letra.front());
  Despues(false);
}

void CDlgIndiceDeclaraciones::AlFiltro(wxCommandEvent& /*evento*/) {
  m_indice.CambiarFiltro(m_pVerRenta->GetValue(), m_pVerPatrimonio->GetValue());
  Despues(true);
  m_pRejilla->Refresh();
}

void CDlgIndiceDeclaraciones::AlTipo(wxCommandEvent& /*evento*/) {
  m_indice.PonerTipo(m_pPatrimonio->GetValue() ? 1 : 0);
}

void CDlgIndiceDeclaraciones::AlNotificacionRejilla(marco::CGridEvento& evento) {
  if (m_bPintando) return;
  if (evento.DameFila() >= 1 && evento.DameFila() <= m_indice.NumeroFilas()) {
    m_indice.OnSeleccionFila(evento.DameFila());
    Despues(false);
  }
}

void CDlgIndiceDeclaraciones::AlDobleClicRejilla(marco::CGridEvento& evento) {
  m_indice.OnDobleClic(evento.DameFila());
  Despues(false);
}

SDeclaracionElegida PedirDeclaracionIndice(wxWindow* padre, int nueva) {
  CIndiceDeclaraciones indice(marco::DameBaseDatosRed(), marco::DameBaseDatosLocal(), padre);
  indice.EsNueva = nueva;
  SDeclaracionElegida elegida;
  {
    CDlgIndiceDeclaraciones dialogo(padre, indice);
    indice.PonerBuscador([&dialogo](const CAlmacenDeclaraciones& almacen, bool renta, bool patrimonio) {
      return BuscarDeclaracionVentana(&dialogo, almacen, renta, patrimonio);
    });
    const int resultado = dialogo.ShowModal();
    indice.PonerBuscador(nullptr);
    if (resultado != kIdSeleccionar && indice.EsNueva != 1) return elegida;
  }
  elegida.tipo = indice.TipoDeclaracion > 0 ? 1 : 0;
  elegida.clave = indice.NombreDeclaracion;
  elegida.nueva = indice.EsNueva;
  return elegida;
}

}  // namespace shell
