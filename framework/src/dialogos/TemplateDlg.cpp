/*
 * Extends CDialogoBase with a counter of live dialogs and one background brush shared by every
 * initialised dialog through a weak pointer. OnCommand unpacks each command into a notice code and
 * a control id and hands it to Notificar, Pulsar or AlComando. A pending first character goes to a
 * field picked by EntregarCaracterInicial, which subclasses steer through TomarCaracterInicial,
 * CampoParaCaracterInicial and SinCampoParaCaracter. MoverFocoTeclado walks the grid from
 * CamposPorEntrada one entry at a time. A locked dialog has its edits made read-only and its OK
 * treated as a cancel.
 */
#include "framework/TemplateDlg.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "framework/DialogoPlantilla.h"
#include "framework/DocumentoServicios.h"

namespace marco {

namespace {

// The dialogs alive, and the background the initialised ones share (user-interface thread only).
int gInstanciasDialogo = 0;

// A function-local static holding no ownership: the brush lives only while some dialog keeps it in
// m_pincel.
std::weak_ptr<const SPincelFondo>& PincelDialogos() {
  static std::weak_ptr<const SPincelFondo> pincel;
  return pincel;
}

// Ties one button flag bit to the control id and the image that OnInitDialog puts on that control.
struct SBotonImagen {
  unsigned flag;
  int id;
  int imagen;
};
constexpr SBotonImagen kBotonesImagen[] = {
    {kBotonesAceptar, kIdAceptar, kImagenAceptar},
    {kBotonesCancelar, kIdCancelar, kImagenCancelar},
    {kBotonesAyuda, kIdBotonAyuda, kImagenAyuda},
};

}  // namespace

CTemplateDlg::CTemplateDlg(int idRecurso, wxWindow* padre, std::int32_t segundoParametro)
    : CDialogoBase(idRecurso), m_pPadre(padre), m_nSegundoParametro(segundoParametro) {
  // Counted on construction, so Instancias includes dialogs not yet initialised.
  ++gInstanciasDialogo;
}

CTemplateDlg::~CTemplateDlg() { --gInstanciasDialogo; }

int CTemplateDlg::Instancias() { return gInstanciasDialogo; }

// Null when no initialised dialog still holds the background.
std::shared_ptr<const SPincelFondo> CTemplateDlg::PincelCompartido() { return PincelDialogos().lock(); }

void CTemplateDlg::PrepararDialogo(std::string_view titulo, std::int32_t repeticion, std::int32_t sujeto,
                                   std::int32_t conyugeOPrimerHijo) {
  PonerTitulo(titulo);
  m_nRepeticion = repeticion;
  PonerCodigoSujeto(sujeto);
  PonerColumnaConyuge(conyugeOPrimerHijo);
}

int CTemplateDlg::OnInitDialog() {
  CControlesDialogo* ventana = Ventana();
  if (ventana == nullptr) return 1;
  for (const SBotonImagen& b : kBotonesImagen) {
    // A button gets its image only when its bit is set in m_nFlagsBotones and the control exists;
    // the kBotonesDibujo bit is passed the same way to each.
    if ((m_nFlagsBotones & b.flag) != 0 && ventana->Existe(b.id)) {
      ventana->PonerImagenBoton(b.id, b.imagen, (m_nFlagsBotones & kBotonesDibujo) != 0);
    }
  }
  DoDataExchange(0);
  // An empty title leaves the window's own title in place.
  if (!Titulo().empty()) ventana->PonerTituloVentana(Titulo());
  ventana->AplicarFuente();
  CentrarEnVentanaPrincipal();
  // The first dialog initialised makes the background, every later one shares it, the last one to go takes it.
  m_pincel = PincelDialogos().lock();
  if (!m_pincel) {
    m_pincel = std::make_shared<const SPincelFondo>();
    PincelDialogos() = m_pincel;
  }
  // Locking before AplicarColores lets the colours show the read-only fields.
  if (Bloqueado()) HabilitarEdiciones(0);
  ventana->AplicarColores();
  // Returns 1 on every path, including when there is no window.
  return 1;
}

bool CTemplateDlg::Bloqueado() const {
  // Locked means the dialog shows a subject other than the family unit while the environment
  // reports a spouse or child.
  return CodigoSujeto() != kSujetoUnidadFamiliar && Entorno().HayConyugeOHijo();
}

int CTemplateDlg::OnCommand(std::uint32_t wParam, std::intptr_t lParam) {
  // A zero lParam is not dispatched and returns 0.
  if (lParam == 0) return 0;
  // The high 16 bits carry the notice code and the low 16 the control id: 0x00030007 gives code 3
  // and id 7.
  const int codigo = static_cast<int>((wParam >> 16) & 0xFFFF);
  const int id = static_cast<int>(wParam & 0xFFFF);
  switch (codigo) {
    case kAvisoFocoGanado:
    case kAvisoFocoPerdido:
    case kAvisoTextoCambiado:
    case kAvisoCampoBorrado:
    case kAvisoValorFijado:
    case kAvisoValorCambiado:
    case kAvisoTabulador: return Notificar(id, codigo);
    case 0: return Pulsar(id);
    default: return AlComando(id, codigo);
  }
}

int CTemplateDlg::DespacharEvento(int codigo, int id) {
  // Tab goes to AlTerminarCampo, which returns 0 here, and skips the general dispatch.
  if (codigo == kAvisoTabulador) return AlTerminarCampo(id);
  return Despachar(codigo, id);
}

int CTemplateDlg::AlTerminarCampo(int) { return 0; }

void CTemplateDlg::EntregarCaracterInicial() {
  // The pending character is cleared before anything else, so it is delivered at most once.
  const unsigned caracter = std::exchange(m_nCaracterInicial, 0U);
  if (caracter == 0 || Ventana() == nullptr || Bloqueado()) return;
  if (TomarCaracterInicial(caracter)) return;
  const int id = CampoParaCaracterInicial();
  // Checked again because the overridable hooks above run between the two checks.
  if (Ventana() == nullptr) return;
  if (id != 0 && CampoAbierto(id)) {
    Ventana()->TeclearCaracter(id, caracter);
  } else {
    SinCampoParaCaracter();
  }
}

void CTemplateDlg::SinCampoParaCaracter() {}

bool CTemplateDlg::TomarCaracterInicial(unsigned) { return false; }

int CTemplateDlg::CampoParaCaracterInicial() {
  const CControlesDialogo* ventana = Ventana();
  if (ventana == nullptr) return 0;
  // Subjects above the declarant up to kSujetoHijo2 use their own slot; every other code, the
  // family unit included, uses the declarant's.
  const std::int32_t sujeto = CodigoSujeto() > kSujetoDeclarante && CodigoSujeto() <= kSujetoHijo2
                                  ? CodigoSujeto()
                                  : kSujetoDeclarante;
  const int propio = m_camposDeSujeto[static_cast<std::size_t>(sujeto)];
  if (propio != 0 && ventana->EsImporte(propio) && CampoAbierto(propio)) return propio;
  const std::vector<SControlDialogo>& controles = Plantilla().Controles();
  if (CampoCasilla() > 0) {
    // The box shows one amount of the dialog: that one takes what was typed, when it is open.
    std::int32_t rango = 0;
    for (const std::size_t i : Plantilla().OrdenLectura()) {
      const int id = controles[i].id;
      // rango counts amount controls in reading order from 1; with CampoCasilla 2, the first
      // amount is skipped and the second is the only candidate, and if it is closed the search
      // falls through.
      if (id == -1 || !ventana->EsImporte(id) || ++rango < CampoCasilla()) continue;
      if (CampoAbierto(id)) return id;
      break;
    }
  }
  // Fallback: the first open amount in reading order, or 0 when there is none.
  for (const std::size_t i : Plantilla().OrdenLectura()) {
    const int id = controles[i].id;
    if (id != -1 && ventana->EsImporte(id) && CampoAbierto(id)) return id;
  }
  return 0;
}

void CTemplateDlg::PonerCampoDeSujeto(std::int32_t sujeto, int id) {
  // Codes outside the family unit to kSujetoHijo2 are ignored, which keeps the index inside
  // m_camposDeSujeto.
  if (sujeto < kSujetoUnidadFamiliar || sujeto > kSujetoHijo2) return;
  m_camposDeSujeto[static_cast<std::size_t>(sujeto)] = id;
}

bool CTemplateDlg::CampoAbierto(int id) const {
  const CControlesDialogo* ventana = Ventana();
  return ventana != nullptr && ventana->Existe(id) && ventana->EsEdicion(id) && ventana->Habilitado(id) &&
         !ventana->SoloLectura(id);
}

// ids are stored field by field (every entry of field 0, then of field 1), so entry e of field c
// sits at c*entradas+e; with 3 entries and 2 fields, entry 1 gets ids[1] and ids[4]. A negative
// count yields an empty table, and a short ids list leaves rows short.
std::vector<std::vector<int>> TablaPorEntradas(const std::vector<int>& ids, int entradas, int campos) {
  std::vector<std::vector<int>> tabla(static_cast<std::size_t>(std::max(entradas, 0)));
  for (int e = 0; e < entradas; ++e) {
    for (int campo = 0; campo < campos; ++campo) {
      const std::size_t i = static_cast<std::size_t>(campo) * static_cast<std::size_t>(entradas) +
                            static_cast<std::size_t>(e);
      if (i < ids.size()) tabla[static_cast<std::size_t>(e)].push_back(ids[i]);
    }
  }
  return tabla;
}

void CTemplateDlg::MoverFocoTeclado(bool atras) {
  CControlesDialogo* ventana = Ventana();
  const std::optional<int> foco = ventana != nullptr ? ventana->Foco() : std::nullopt;
  const std::vector<std::vector<int>> entradas = foco ? CamposPorEntrada() : std::vector<std::vector<int>>{};
  const auto enTabla = [&entradas](int id) {
    return std::any_of(entradas.begin(), entradas.end(),
                       [id](const std::vector<int>& e) { return std::find(e.begin(), e.end(), id) != e.end(); });
  };
  // Focus outside the grid keeps the base movement.
  if (!foco || !enTabla(*foco)) {
    CDialogoBase::MoverFocoTeclado(atras);
    return;
  }
  // The controls that take the keyboard in reading order; the table's fields laid entry by entry in it.
  const std::vector<SControlDialogo>& controles = Plantilla().Controles();
  std::vector<int> lectura;
  for (const std::size_t i : Plantilla().OrdenLectura()) lectura.push_back(controles[i].id);
  std::vector<int> celdas;
  // celdas lists the grid entry by entry, each entry's fields in reading order, so Tab crosses one
  // entry before starting the next.
  for (const std::vector<int>& entrada : entradas) {
    for (const int id : lectura) {
      if (std::find(entrada.begin(), entrada.end(), id) != entrada.end()) celdas.push_back(id);
    }
  }
  const auto actual = std::find(celdas.begin(), celdas.end(), *foco);
  if (!atras) {
    // Closed fields are skipped; a focus missing from celdas finds nothing going forward.
    for (auto it = actual == celdas.end() ? celdas.end() : std::next(actual); it != celdas.end(); ++it) {
      if (CampoAbierto(*it)) {
        PonerFoco(*it);
        return;
      }
    }
  } else {
    // The reverse iterator built from actual starts at the cell just before it.
    for (auto it = std::make_reverse_iterator(actual); it != celdas.rend(); ++it) {
      if (CampoAbierto(*it)) {
        PonerFoco(*it);
        return;
      }
    }
  }
  // Past the table: the first control after its last field in reading order (before its first one, going back)
  // that takes the keyboard; the reading order from the field when there is none.
  const auto fuera = [&](auto desde, auto hasta) {
    for (auto it = desde; it != hasta; ++it) {
      // Needs only existence and being enabled, so a button can take the focus here.
      if (!enTabla(*it) && ventana->Existe(*it) && ventana->Habilitado(*it)) return std::optional<int>(*it);
    }
    return std::optional<int>();
  };
  std::optional<int> destino;
  if (!atras) {
    // base() points just past the last grid control; when none is in the reading order, it is
    // begin and the whole order is searched.
    const auto ultima = std::find_if(lectura.rbegin(), lectura.rend(), enTabla);
    destino = fuera(ultima.base(), lectura.end());
  } else {
    const auto primera = std::find_if(lectura.begin(), lectura.end(), enTabla);
    destino = fuera(std::make_reverse_iterator(primera), lectura.rend());
  }
  if (destino) {
    PonerFoco(*destino);
  } else {
    CDialogoBase::MoverFocoTeclado(atras);
  }
}

void CTemplateDlg::OnOK() {
  // A locked dialog ends with the cancel id and skips the base OK handling.
  if (Bloqueado()) {
    Terminar(kIdCancelar);
    return;
  }
  CDialogoBase::OnOK();
}

void CTemplateDlg::OnClose() { OnCancel(); }

// Mode 1 opens every edit child; any other mode disables them and makes them read-only. Ids below
// 1 and the cancel control are left alone.
void CTemplateDlg::HabilitarEdiciones(int modo) {
  CControlesDialogo* ventana = Ventana();
  if (ventana == nullptr) return;
  for (int id : ventana->Hijos()) {
    if (id < 1 || id == kIdCancelar || !ventana->EsEdicion(id)) continue;
    const bool abrir = modo == 1;
    ventana->Habilitar(id, abrir);
    ventana->PonerSoloLectura(id, !abrir);
  }
  ventana->AplicarColores();
}

std::string CTemplateDlg::TextoAyudaTitular() const {
  return std::string(TextoCadenaTitular(CadenaAyudaTitular(m_nTipoTitular, ColumnaConyuge() == 1, Entorno())));
}

void CTemplateDlg::CentrarEnVentanaPrincipal() {
  CControlesDialogo* ventana = Ventana();
  if (ventana == nullptr) return;
  const std::optional<SRectDialogo> principal = ventana->RectanguloPrincipal();
  // Without a main window rectangle the dialog stays where it is.
  if (!principal) return;
  const SRectDialogo r = CentrarSobre(*principal, ventana->Rectangulo());
  ventana->Mover(r.x, r.y);
}

}  // namespace marco
