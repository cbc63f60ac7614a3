/*
 * Imports and exports tax declarations between the network store and exchange files through a
 * chain of modal dialogs. Export asks for the tax class, then for declarations among the store's
 * exportable rows, then for a destination file, and writes the chosen rows in list order. Import
 * stops at once when the store is not writable, then analyses the chosen file and lets the user
 * pick its entries, all checked at first. It then imports them, calling PreguntarNombreExistente
 * on each name clash. The helpers in the anonymous namespace adjust the toolkit's dialogs, and
 * Mostrar reports each outcome.
 */
#include "shell/DlgIntercambio.h"

#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <memory>

#include "framework/BaseDatos.h"
#include "framework/DlgMensaje.h"
#include "framework/TextosVentana.h"
#include "platform/Texto.h"
#include "shell/Idiomas.h"

namespace shell {

namespace {

// Room for the window manager's buttons and borders beside a title.
constexpr int kMargenTitulo = 160;

// An empty code means there is nothing to report. Only the four success codes get the asterisk
// icon, and any other code gets the exclamation icon; the extra text goes with either.
void Mostrar(wxWindow* padre, std::string_view codigo, std::string_view extra = {}) {
  if (codigo.empty()) return;
  const bool exito = codigo == kMsgExportadas || codigo == kMsgImportadas || codigo == kMsgExportadaUna ||
                     codigo == kMsgImportadaUna;
  marco::CDlgMensaje(padre, nullptr)
      .MostrarMensaje(codigo, exito ? marco::IconoAsterisco : marco::IconoExclamacion, extra);
}

// Both letter cases of the extension are listed. OnImportar joins the Renta filter and then the
// Patrimonio filter, so filter index 0 means Renta and index 1 means Patrimonio.
wxString FiltroDeClase(EClaseIntercambio clase) {
  return clase == EClaseIntercambio::Patrimonio ? Traduce("Declaraciones de Patrimonio") + "|*.pat;*.PAT"
                                                : Traduce("Declaraciones de Renta") + "|*.ren;*.REN";
}

// A dialog never narrower than its title needs (the window manager cuts a title longer than the window).
void AnchoParaTitulo(wxDialog& dialogo) {
  // For example, a title 200 px wide needs 360 px. A dialog 300 px wide grows to 360 px and is
  // centred again, while a dialog that is already wider is left as it is. The height is always
  // kept.
  const int anchoTitulo = dialogo.GetTextExtent(dialogo.GetTitle()).GetWidth() + kMargenTitulo;
  const wxSize tamano = dialogo.GetSize();
  if (tamano.GetWidth() < anchoTitulo) {
    dialogo.SetMinSize(wxSize(anchoTitulo, -1));
    dialogo.SetSize(wxSize(anchoTitulo, tamano.GetHeight()));
    dialogo.CentreOnParent();
  }
}

// The OK and Cancel buttons a dialog of the toolkit makes carry the program's own texts, as its other dialogs write
// them (the toolkit's stock labels read otherwise in some languages: "D'acord", "Cancel·la").
void BotonesPropios(wxWindow& ventana) {
  // Recursion finds buttons nested inside panels or sizer children. Top-level children are
  // separate windows, so they are skipped.
  for (wxWindow* hijo : ventana.GetChildren()) {
    if (hijo->IsTopLevel()) continue;
    BotonesPropios(*hijo);
    auto* boton = dynamic_cast<wxButton*>(hijo);
    if (boton == nullptr) continue;
    if (boton->GetId() == wxID_OK) boton->SetLabel(Traduce("&Aceptar"));
    if (boton->GetId() == wxID_CANCEL) boton->SetLabel(Traduce("&Cancelar"));
  }
  auto* dialogo = dynamic_cast<wxDialog*>(&ventana);
  // The new labels can change the buttons' widths, so the sizer works out the dialog's least size
  // again.
  if (dialogo != nullptr && dialogo->GetSizer() != nullptr) dialogo->GetSizer()->SetSizeHints(dialogo);
}

// The list of a choice among a few entries is tall enough for the scroll bar the toolkit always shows beside it
// (its arrows and its thumb): sized to its two rows it left the bar less than its least height, and the toolkit
// complained about the bar's negative size on the error output.
void AltoParaBarra(wxDialog& dialogo) {
  for (wxWindow* hijo : dialogo.GetChildren()) {
    auto* lista = dynamic_cast<wxListBox*>(hijo);
    if (lista == nullptr) continue;
    // The list is at least five character rows tall, even when the toolkit's best height is lower.
    // For example, a character height of 15 px gives 75 px.
    const int alto = std::max(lista->GetBestSize().GetHeight(), 5 * lista->GetCharHeight());
    if (lista->GetSize().GetHeight() >= alto) continue;
    lista->SetMinSize(wxSize(-1, alto));
    // Only the dialog's direct children are searched.
    if (dialogo.GetSizer() != nullptr) dialogo.GetSizer()->SetSizeHints(&dialogo);
  }
}

// Button ids of the name prompt.
enum : int { kIdSobrescribir = 100, kIdSobrescribirTodas, kIdRenombrar, kIdOmitir, kIdCancelarImportacion };

}  // namespace

// Each of the five buttons ends the modal loop with its own id, which the switch below turns into
// a decision. When sePuedeSobrescribir is false, the clash is with another entry of the same
// import: the text says so and both overwrite buttons are disabled.
SDecisionNombre PreguntarNombreExistente(wxWindow* padre, const std::string& nombre, bool sePuedeSobrescribir) {
  wxDialog dialogo(padre, wxID_ANY, Traduce("Declaración ya existente"));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  const wxString texto = sePuedeSobrescribir
                             ? Traduce("Ya existe una declaración con el nombre:")
                             : Traduce("Otra declaración de esta importación se guarda ya con el nombre:");
  sizer->Add(new wxStaticText(&dialogo, wxID_ANY, texto), 0, wxALL, 8);
  sizer->Add(new wxStaticText(&dialogo, wxID_ANY, marco::Texto1252AWx(plataforma::RecortaDerecha(nombre))), 0,
             wxLEFT | wxRIGHT | wxBOTTOM, 8);
  auto* botones = new wxBoxSizer(wxHORIZONTAL);
  wxButton* omitir = nullptr;
  for (const auto& [id, etiqueta] :
       {std::pair{kIdSobrescribir, "&Sobrescribir"}, std::pair{kIdSobrescribirTodas, "Sobrescribir &todas"},
        std::pair{kIdRenombrar, "&Renombrar..."}, std::pair{kIdOmitir, "&Omitir"},
        std::pair{kIdCancelarImportacion, "&Cancelar"}}) {
    auto* boton = new wxButton(&dialogo, id, Traduce(etiqueta));
    boton->Bind(wxEVT_BUTTON, [&dialogo, id = id](wxCommandEvent&) { dialogo.EndModal(id); });
    if (!sePuedeSobrescribir && (id == kIdSobrescribir || id == kIdSobrescribirTodas)) boton->Enable(false);
    if (id == kIdOmitir) omitir = boton;
    botones->Add(boton, 0, wxRIGHT, 4);
  }
  sizer->Add(botones, 0, wxALL, 8);
  dialogo.SetSizerAndFit(sizer);
  // Escape ends the dialog with the cancel-import id, so it falls into the default case and
  // becomes Cancelar.
  dialogo.SetEscapeId(kIdCancelarImportacion);
  // Return answers what keeps the stored declaration: this one is not imported, the others go on.
  omitir->SetDefault();
  omitir->SetFocus();
  dialogo.CentreOnParent();

  SDecisionNombre decision;
  switch (dialogo.ShowModal()) {
    case kIdSobrescribir:
      decision.decision = EDecisionNombre::Sobrescribir;
      break;
    case kIdSobrescribirTodas:
      decision.decision = EDecisionNombre::SobrescribirTodas;
      break;
    case kIdRenombrar: {
      // The new name is capped at kAnchoNombreDeclaracion characters. Cancelling this prompt skips
      // only this declaration and does not stop the import. A typed name is turned from UTF-8 into
      // code page 1252.
      wxTextEntryDialog nuevo(padre, Traduce("Nuevo nombre de la declaración:"), Traduce("Renombrar"));
      BotonesPropios(nuevo);
      nuevo.SetMaxLength(static_cast<unsigned long>(kAnchoNombreDeclaracion));
      if (nuevo.ShowModal() != wxID_OK) {
        decision.decision = EDecisionNombre::Omitir;
        break;
      }
      decision.decision = EDecisionNombre::Renombrar;
      decision.nombreNuevo = plataforma::Utf8ACp1252(nuevo.GetValue().utf8_string());
      break;
    }
    case kIdOmitir:
      decision.decision = EDecisionNombre::Omitir;
      break;
    // This covers the cancel-import button, Escape and any other way the dialog is closed.
    default:
      decision.decision = EDecisionNombre::Cancelar;
      break;
  }
  return decision;
}

// Returns the indices of the rows to check at first. With no initial selection, every row is
// returned. Otherwise only rows whose key equals the initial key, ignoring trailing blanks, are
// returned: keys "ANA  " and "LUIS" with initial "ANA" give {0}. The result is empty when nothing
// matches.
std::vector<int> MarcadasAlExportar(const std::vector<SFilaAlmacen>& filas, const SSeleccionExportacion* inicial) {
  std::vector<int> marcadas;
  for (std::size_t i = 0; i < filas.size(); ++i) {
    if (inicial == nullptr ||
        plataforma::RecortaDerecha(filas[i].clave) == plataforma::RecortaDerecha(inicial->clave)) {
      marcadas.push_back(static_cast<int>(i));
    }
  }
  return marcadas;
}

// cuantas must equal the number of list entries. "Mark all" sets the selections 0 to cuantas-1,
// and "Unmark all" sets an empty selection.
void AnadirMarcarTodas(wxMultiChoiceDialog& dialogo, std::size_t cuantas) {
  auto* fila = new wxBoxSizer(wxHORIZONTAL);
  for (const bool marcar : {true, false}) {
    auto* boton = new wxButton(&dialogo, marcar ? kIdMarcarTodas : kIdDesmarcarTodas,
                               Traduce(marcar ? "&Marcar todas" : "&Desmarcar todas"));
    boton->Bind(wxEVT_BUTTON, [&dialogo, cuantas, marcar](wxCommandEvent&) {
      wxArrayInt todas;
      if (marcar) {
        for (std::size_t i = 0; i < cuantas; ++i) todas.Add(static_cast<int>(i));
      }
      dialogo.SetSelections(todas);
    });
    fila->Add(boton, 0, wxRIGHT, 6);
  }
  wxSizer* sizer = dialogo.GetSizer();
  if (sizer == nullptr) return;
  // Under the list, above the dialog's own buttons.
  const std::size_t antesDeBotones = sizer->GetItemCount() > 0 ? sizer->GetItemCount() - 1 : 0;
  sizer->Insert(antesDeBotones, fila, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  sizer->SetSizeHints(&dialogo);
}

// The order of steps matters: relabelling and the extra row change the dialog's size, so the width
// check against the title runs last. The caller owns the returned dialog and shows it modally.
std::unique_ptr<wxMultiChoiceDialog> CrearListaDeclaraciones(wxWindow* padre, const wxString& titulo,
                                                             const std::vector<wxString>& nombres,
                                                             const std::vector<int>& marcadas) {
  wxArrayString lista;
  for (const wxString& nombre : nombres) lista.Add(nombre);
  auto eleccion = std::make_unique<wxMultiChoiceDialog>(padre, Traduce("Elija las declaraciones:"), titulo, lista);
  wxArrayInt iniciales;
  for (const int i : marcadas) iniciales.Add(i);
  eleccion->SetSelections(iniciales);
  BotonesPropios(*eleccion);
  AnadirMarcarTodas(*eleccion, nombres.size());
  AnchoParaTitulo(*eleccion);
  return eleccion;
}

void OnExportar(wxWindow* padre, const SSeleccionExportacion* inicial) {
  const CAlmacenDeclaraciones almacen(marco::DameBaseDatosRed());
  // Without a network database, the function returns without showing any message.
  if (almacen.DameBaseDatos() == nullptr) return;
  const wxString titulo = Traduce("Exportación de declaraciones");
  const wxString impuestos[] = {Traduce("Renta"), Traduce("Patrimonio")};
  wxSingleChoiceDialog tipo(padre, Traduce("Declaraciones que se exportan:"), titulo, 2, impuestos);
  // An initial selection preselects its tax class: 1 for Patrimonio, 0 for Renta.
  if (inicial != nullptr) tipo.SetSelection(inicial->clase == EClaseIntercambio::Patrimonio ? 1 : 0);
  BotonesPropios(tipo);
  AltoParaBarra(tipo);
  AnchoParaTitulo(tipo);
  if (tipo.ShowModal() != wxID_OK) return;
  const EClaseIntercambio clase = tipo.GetSelection() == 1 ? EClaseIntercambio::Patrimonio : EClaseIntercambio::Renta;

  const std::vector<SFilaAlmacen> filas = DeclaracionesExportables(almacen, clase);
  if (filas.empty()) {
    Mostrar(padre, kMsgSinDeclaraciones);
    return;
  }
  std::vector<wxString> nombres;
  for (const SFilaAlmacen& f : filas) nombres.push_back(marco::Texto1252AWx(plataforma::RecortaDerecha(f.clave)));
  const std::unique_ptr<wxMultiChoiceDialog> eleccion =
      CrearListaDeclaraciones(padre, titulo, nombres, MarcadasAlExportar(filas, inicial));
  if (eleccion->ShowModal() != wxID_OK) return;
  const wxArrayInt marcadas = eleccion->GetSelections();
  // When nothing is checked, nothing is written and no message is shown.
  if (marcadas.empty()) return;
  // The chosen names in list order.
  std::vector<std::string> elegidas;
  // Walking the rows, rather than the selections, keeps the store's order whatever order the
  // selections come back in.
  for (std::size_t i = 0; i < filas.size(); ++i) {
    if (marcadas.Index(static_cast<int>(i)) != wxNOT_FOUND) elegidas.push_back(filas[i].clave);
  }

  wxFileDialog fichero(padre, Traduce("Exportar"), wxString(), wxString(), FiltroDeClase(clase),
                       wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (fichero.ShowModal() != wxID_OK) return;
  wxFileName ruta(fichero.GetPath());
  // The class's extension is added only when the user typed none. For example, "copia" becomes
  // "copia" with the Renta extension.
  if (!ruta.HasExt()) ruta.SetExt(wxString::FromUTF8(ExtensionDeClase(clase).data(), ExtensionDeClase(clase).size()));
  const std::string codigo =
      ExportarDeclaraciones(almacen, std::filesystem::path(ruta.GetFullPath().utf8_string()), elegidas);
  // Success says how many were written, as the import says how many it took.
  const SMensajeFinal final = MensajeFinalIntercambio(codigo, elegidas.size());
  Mostrar(padre, final.codigo, final.extra);
}

void OnImportar(wxWindow* padre) {
  const CAlmacenDeclaraciones almacen(marco::DameBaseDatosRed());
  if (almacen.DameBaseDatos() == nullptr) return;
  // Nothing is imported into a damaged store: the user is told before choosing a file.
  if (!almacen.Escribible()) {
    Mostrar(padre, marco::CodigoAlmacenSoloLectura(almacen.DameBaseDatos()));
    return;
  }
  wxFileDialog fichero(padre, Traduce("Importar"), wxString(), wxString(),
                       FiltroDeClase(EClaseIntercambio::Renta) + "|" + FiltroDeClase(EClaseIntercambio::Patrimonio),
                       wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (fichero.ShowModal() != wxID_OK) return;
  // ClaseDeFichero receives the filter index as the class to use when the file does not decide it:
  // index 1 is the Patrimonio filter, and any other index means Renta.
  const EClaseIntercambio clase =
      ClaseDeFichero(std::filesystem::path(fichero.GetPath().utf8_string()),
                     fichero.GetFilterIndex() == 1 ? EClaseIntercambio::Patrimonio : EClaseIntercambio::Renta);

  SFicheroIntercambio analizado;
  const std::string codigo =
      AnalizarIntercambio(std::filesystem::path(fichero.GetPath().utf8_string()), clase, analizado);
  // A non-empty code from the analysis is shown, and nothing more happens.
  if (!codigo.empty()) {
    Mostrar(padre, codigo);
    return;
  }
  std::vector<wxString> nombres;
  std::vector<int> todas;
  for (const SEntradaIntercambio& e : analizado.entradas) {
    // Every index is collected, so all entries of the file start checked.
    todas.push_back(static_cast<int>(nombres.size()));
    nombres.push_back(marco::Texto1252AWx(plataforma::RecortaDerecha(e.clave)));
  }
  const std::unique_ptr<wxMultiChoiceDialog> eleccion =
      CrearListaDeclaraciones(padre, Traduce("Importación de declaraciones"), nombres, todas);
  if (eleccion->ShowModal() != wxID_OK) return;
  std::vector<std::size_t> elegidas;
  for (int i : eleccion->GetSelections()) elegidas.push_back(static_cast<std::size_t>(i));
  // Sorting the indices passes the chosen entries to ImportarDeclaraciones in ascending file
  // order.
  std::sort(elegidas.begin(), elegidas.end());

  const SResultadoImportacion resultado =
      ImportarDeclaraciones(almacen, analizado, elegidas, [padre](const std::string& nombre, bool sobrescribible) {
        return PreguntarNombreExistente(padre, nombre, sobrescribible);
      });
  if (resultado.codigo == kMsgAlmacenDanadoAlGuardar) {
    // The store was found damaged as the declarations were about to go in: said once, and only read from now on.
    marco::DeclararTablaDanada(*almacen.DameBaseDatos(), kTablaAlmacen);
    return;
  }
  const SMensajeFinal final =
      MensajeFinalIntercambio(resultado.codigo, static_cast<std::size_t>(std::max(0, resultado.importadas)));
  Mostrar(padre, final.codigo, final.extra);
}

}  // namespace shell
