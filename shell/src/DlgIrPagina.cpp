/*
 * Offers the "Go to page" dialog for a declaration document. CIrPagina holds the rules: pages
 * numbered 1 to N, titled from the form's sections, plus the initial page and the parsing of a
 * typed number. CDlgIrPagina keeps a number field and a page list in step with each other, and
 * Aceptar accepts only a number the rules can read. IrAPaginaDeclaracion registers the dialog on
 * the document while it is up, so a second request does nothing. Once the dialog has closed, it
 * sends the chosen page to the document as a menu command.
 */
#include "shell/DlgIrPagina.h"

#include <charconv>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "framework/BaseDatos.h"
#include "framework/ComandosDocumento.h"
#include "framework/Prog32Doc.h"
#include "framework/ServiciosAplicacion.h"
#include "framework/TextosVentana.h"
#include "platform/Texto.h"
#include "shell/Idiomas.h"

namespace shell {

namespace {

// std::to_chars writes no terminator, so the length comes from the returned pointer. Any int fits
// in the 16-byte buffer.
wxString Numero(int valor) {
  char texto[16];
  const auto r = std::to_chars(texto, texto + sizeof texto, valor);
  return wxString::FromAscii(texto, static_cast<size_t>(r.ptr - texto));
}

}  // namespace

// A page count of zero or less gives no pages at all. The personal-data page is allowed only for
// the simplified and ordinary declaration types.
CIrPagina::CIrPagina(const std::vector<SApartado>& apartados, int tipoDec, int paginas, int actual)
    : m_nUltima(paginas > 0 ? paginas : 0),
      m_bDatosPersonales(tipoDec == marco::kTipoDecSimplificada || tipoDec == marco::kTipoDecOrdinaria) {
  m_paginas.resize(static_cast<std::size_t>(m_nUltima));
  for (int n = 1; n <= m_nUltima; ++n) m_paginas[static_cast<std::size_t>(n - 1)].numero = n;
  // Each page of the form's catalogue names the place it takes in the list; the first title of a place stays.
  const int grupo = GrupoApartados(tipoDec);
  for (const SApartado& apartado : apartados) {
    if (!PaginaDelGrupo(apartado.idPagina, grupo)) continue;
    const int indice = marco::IndicePaginaDeVista(apartado.idPagina, tipoDec);
    // Sections whose page index falls outside 0 to N-1 are ignored.
    if (indice < 0 || indice >= m_nUltima) continue;
    SPaginaOfrecida& pagina = m_paginas[static_cast<std::size_t>(indice)];
    if (pagina.titulo.empty()) pagina.titulo = apartado.titulo;
  }
  // actual is zero-based, and the initial page is one-based. With 10 pages, actual 3 gives page 4,
  // and an actual outside 0 to 9 gives page 1.
  m_nInicial = actual >= 0 && actual < m_nUltima ? actual + 1 : 1;
}

// Turns a page number into a list row. For example, 4 gives row 3, while 0 or any number above N
// gives -1.
int CIrPagina::FilaDe(int numero) const { return numero >= 1 && numero <= m_nUltima ? numero - 1 : -1; }

std::optional<int> CIrPagina::Leer(std::string_view texto) const {
  texto = plataforma::Recorta(texto);
  int valor = 0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  // After trimming, the whole text must parse as an int, so "12a" and "" are rejected.
  if (texto.empty() || error != std::errc() || fin != texto.data() + texto.size()) return std::nullopt;
  // The personal-data page number is accepted outside 1 to N when the declaration type allows it.
  if (valor == marco::kPaginaDatosPersonales && m_bDatosPersonales) return valor;
  if (valor < 1 || valor > m_nUltima) return std::nullopt;
  return valor;
}

void EnviarPaginaElegida(marco::CProg32Doc& documento, int pagina) {
  wxCommandEvent orden(wxEVT_MENU, marco::ComandoAWx(marco::kComandoPaginaElegida));
  orden.SetInt(pagina);
  documento.ProcessEvent(orden);
}

CDlgIrPagina::CDlgIrPagina(wxWindow* padre, marco::CProg32Doc& documento, CIrPagina reglas)
    : wxDialog(padre, kIdDlgIrPagina, Traduce("Ir a página"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_documento(documento),
      m_reglas(std::move(reglas)) {
  auto* columna = new wxBoxSizer(wxVERTICAL);
  auto* fila = new wxBoxSizer(wxHORIZONTAL);
  fila->Add(new wxStaticText(this, wxID_ANY, Traduce("&Página:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_pNumero = new wxTextCtrl(this, wxID_ANY, Numero(m_reglas.Inicial()), wxDefaultPosition, wxSize(60, -1),
                             wxTE_PROCESS_ENTER);
  fila->Add(m_pNumero, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  fila->Add(new wxStaticText(this, wxID_ANY, Traduce("de") + " " + Numero(m_reglas.Ultima())), 0,
            wxALIGN_CENTER_VERTICAL);
  columna->Add(fila, 0, wxALL, 8);

  wxArrayString textos;
  for (const SPaginaOfrecida& pagina : m_reglas.Paginas()) {
    wxString texto = Numero(pagina.numero) + ". ";
    texto +=
        pagina.titulo.empty() ? Traduce("Página") + " " + Numero(pagina.numero) : marco::Texto1252AWx(pagina.titulo);
    textos.Add(texto);
  }
  m_pLista = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(380, 260), textos, wxLB_SINGLE);
  // The row is -1 when there are no pages, and then nothing is selected.
  if (const int filaInicial = m_reglas.FilaDe(m_reglas.Inicial()); filaInicial >= 0) {
    m_pLista->SetSelection(filaInicial);
    m_pLista->EnsureVisible(filaInicial);
  }
  columna->Add(m_pLista, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

  // The program's own texts, as in its other dialogs (the toolkit's stock ones read otherwise in some languages).
  auto* botones = new wxStdDialogButtonSizer;
  auto* aceptar = new wxButton(this, wxID_OK, Traduce("&Aceptar"));
  aceptar->SetDefault();
  botones->AddButton(aceptar);
  botones->AddButton(new wxButton(this, wxID_CANCEL, Traduce("&Cancelar")));
  botones->Realize();
  columna->Add(botones, 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(columna);

  m_pLista->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& evento) {
    const int seleccion = evento.GetSelection();
    if (seleccion >= 0 && static_cast<std::size_t>(seleccion) < m_reglas.Paginas().size()) {
      // ChangeValue does not raise wxEVT_TEXT, so choosing a row does not start the text handler
      // below.
      m_pNumero->ChangeValue(Numero(m_reglas.Paginas()[static_cast<std::size_t>(seleccion)].numero));
    }
  });
  m_pLista->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { Aceptar(); });
  m_pNumero->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { Aceptar(); });
  m_pNumero->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    const std::optional<int> numero = m_reglas.Leer(m_pNumero->GetValue().utf8_string());
    // Text that cannot be read leaves the list's selection as it was.
    if (numero.has_value()) m_pLista->SetSelection(m_reglas.FilaDe(*numero));
  });
  // The OK button goes through Aceptar, so a number that cannot be read keeps the dialog open.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Aceptar(); }, wxID_OK);

  if (padre != nullptr) CentreOnParent();
  m_pNumero->SetFocus();
  m_pNumero->SelectAll();
}

void CDlgIrPagina::Aceptar() {
  const std::optional<int> numero = m_reglas.Leer(m_pNumero->GetValue().utf8_string());
  if (!numero.has_value()) {
    // A rejected number rings the bell and leaves the text selected so it can be retyped.
    wxBell();
    m_pNumero->SetFocus();
    m_pNumero->SelectAll();
    return;
  }
  m_nPagina = *numero;
  // The dialog goes first: the page shown next takes the focus.
  EndModal(wxID_OK);
}

void IrAPaginaDeclaracion(wxWindow* padre, marco::CProg32Doc& documento) {
  // Only one at a time: the command of a dialog that is up does nothing more.
  if (documento.DameDlgIrPagina() != nullptr) return;
  CIrPagina reglas(LeerApartados(marco::DameBaseDatosLocal(), marco::LetraIdiomaV()), documento.DameTipoDec(),
                   static_cast<int>(documento.ListaPaginas().size()), documento.DamePaginaActual());
  int pagina = 0;
  {
    CDlgIrPagina dialogo(padre, documento, std::move(reglas));
    documento.PonerDlgIrPagina(&dialogo);
    const int resultado = dialogo.ShowModal();
    documento.PonerDlgIrPagina(nullptr);
    if (resultado != wxID_OK) return;
    pagina = dialogo.DamePagina();
  }
  // The page number travels in the event's integer field.
  EnviarPaginaElegida(documento, pagina);
}

}  // namespace shell
