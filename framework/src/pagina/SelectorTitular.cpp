/*
 * Edits one "holder" byte with a one-letter list box. The free functions decide which holder codes
 * a mode and the family's members offer. CTitularEdit stores the chosen code in the byte behind
 * its field (Dato). Typing a letter, picking from the drop-down, BackSpace and Delete each write
 * the byte and then raise kAvisoValorCambiado so page rules can react. After each notification the
 * weak pointer from m_pVivoLista shows whether the edit still exists and the byte is read back to
 * see whether a rule replaced it. BackSpace only blanks the text and sets m_bVaciarAlSalir, so the
 * byte is emptied later by VaciarPendiente. Outside the family-unit view only the declarant is
 * offered and is stored as the current subject's code.
 */
#include "framework/SelectorTitular.h"

#include <array>
#include <utility>

#include "framework/Campo.h"
#include "framework/DocumentoServicios.h"
#include "framework/TextosVentana.h"
#include "platform/Texto.h"

namespace marco {

namespace {

// Linear search of kTitulares by letter; null when no entry has it.
const STitular* TitularDeLetra(char letra) {
  for (const STitular& t : kTitulares) {
    if (t.letra == letra) return &t;
  }
  return nullptr;
}

// Same search by display text, which maps a drop-down entry back to its holder.
const STitular* TitularDeTexto(std::string_view texto) {
  for (const STitular& t : kTitulares) {
    if (t.texto == texto) return &t;
  }
  return nullptr;
}

constexpr std::string_view kTextoBlanco = " ";

}  // namespace

int CodigoTitularTecleado(std::string_view texto, int modo, bool conyuge, bool hijo1, bool hijo2) {
  const std::string_view t = plataforma::Recorta(texto);
  // Blank input after trimming gives 0. More than one character, an unknown letter, a code-0 entry
  // or a holder not offered gives -1.
  if (t.empty()) return 0;
  if (t.size() != 1) return -1;
  char letra = t[0];
  // Only ASCII lowercase is raised here, so "d" is looked up as 'D'.
  if (letra >= 'a' && letra <= 'z') letra = static_cast<char>(letra - 'a' + 'A');
  const STitular* titular = TitularDeLetra(letra);
  if (titular == nullptr || titular->codigo == 0) return -1;
  return TitularOfrecido(titular->codigo, modo, conyuge, hijo1, hijo2) ? titular->codigo : -1;
}

bool TitularOfrecido(int codigo, int modo, bool conyuge, bool hijo1, bool hijo2) {
  if (codigo < kSujetoUnidadFamiliar || codigo > kSujetoHijo2) return false;
  // kTitulares is indexed by code here, and the holder's letter must be among the mode's letters.
  if (LetrasModoTitular(modo).find(kTitulares[static_cast<std::size_t>(codigo)].letra) == std::string_view::npos) {
    return false;
  }
  switch (codigo) {
    case kSujetoUnidadFamiliar:
    // The family unit and the spouse need a spouse present, and each child code needs that child
    // present.
    case kSujetoConyuge: return conyuge;
    case kSujetoHijo1: return hijo1;
    case kSujetoHijo2: return hijo2;
    default: return true;
  }
}

std::string_view LetrasModoTitular(int modo) {
  static constexpr std::array<std::string_view, 6> kLetras{"ODC12", "D", "DC", "ODC", "DC12", "ODC12"};
  // An out-of-range mode gives an empty set, so no letter is offered. Mode 1, for example, offers
  // only "D".
  if (modo < 0 || modo >= static_cast<int>(kLetras.size())) return {};
  return kLetras[static_cast<std::size_t>(modo)];
}


// ---- construction ----

CTitularEdit::CTitularEdit(CCampo& campo, CBaseDatos* baseDatos)
    : CListaEdit(campo, baseDatos), m_nModo(campo.Repeticion) {
  // Exactly one letter fits.
  PonerLongitudMaxima(1);
}

// A standalone edit sets up its own field: validation "T1" and the mask read for kMonedaPesetas.
CTitularEdit::CTitularEdit(int modo, CBaseDatos* baseDatos) : CListaEdit(1, baseDatos), m_nModo(modo) {
  if (CCampo* campo = DameCampo()) {
    campo->StrValidac = "T1";
    campo->LeerMascara(kMonedaPesetas);
  }
  PonerLongitudMaxima(1);
}

// ---- the rules ----

bool CTitularEdit::VistaFamiliar() { return DameSujetoActual() == kSujetoUnidadFamiliar; }

bool CTitularEdit::LetraPermitida(char letra) const {
  // A null letter is refused outright, and 'O' also needs a spouse present.
  if (letra == '\0' || LetrasModoTitular(m_nModo).find(letra) == std::string_view::npos) return false;
  return letra != 'O' || DameSujetoPresente(kSujetoConyuge) != 0;
}

bool CTitularEdit::TitularAdmitido(char letra) const {
  // A blank is always admitted, since it means no holder.
  if (letra == ' ') return true;
  const STitular* titular = TitularDeLetra(letra);
  return titular != nullptr && titular->codigo >= 1 &&
         TitularOfrecido(titular->codigo, m_nModo, DameSujetoPresente(kSujetoConyuge) != 0,
                         DameSujetoPresente(kSujetoHijo1) != 0, DameSujetoPresente(kSujetoHijo2) != 0);
}

std::uint8_t* CTitularEdit::Byte() const {
  const CCampo* campo = DameCampo();
  // The field's data is read as one byte; without a field there is none and every operation is
  // skipped.
  return campo != nullptr ? static_cast<std::uint8_t*>(campo->Dato) : nullptr;
}

std::string_view CTitularEdit::TextoCodigo(int codigo) {
  // Codes outside 1..5 show blank. Outside the family view, any stored code shows as the
  // declarant, because it names the person on that page.
  if (codigo < 1 || codigo > 5) return kTextoBlanco;
  if (!VistaFamiliar()) return kTitulares[kSujetoDeclarante].texto;
  return kTitulares[static_cast<std::size_t>(codigo)].texto;
}

void CTitularEdit::MostrarTitular(std::string_view texto) {
  if (CCampo* campo = DameCampo()) campo->Texto = std::string(texto);
  PonerTexto(texto);
}

// ---- CEditEx ----

int CTitularEdit::AsignarDato(void* dato) {
  // The base's result is ignored and success is always reported.
  CListaEdit::AsignarDato(dato);
  return 1;
}

// Removes the read-only bit from the base's style.
unsigned CTitularEdit::DameEstilo() { return CListaEdit::DameEstilo() & ~kEstiloSoloLectura; }

int CTitularEdit::GuardarValor() {
  // A pending BackSpace clear is applied before saving; the result is 1 only when a byte exists.
  VaciarPendiente();
  return Byte() != nullptr ? 1 : 0;
}

int CTitularEdit::ValidarAlSalir(const std::string* texto) {
  const int r = CListaEdit::ValidarAlSalir(texto);
  // The pending clear also runs when the base's validation returns 0.
  if (r == 0) VaciarPendiente();
  return r;
}

void CTitularEdit::VaciarPendiente() {
  // std::exchange reads and resets the flag in one step, so a BackSpace empties the holder at most
  // once.
  if (!std::exchange(m_bVaciarAlSalir, false)) return;
  const std::uint8_t* byte = Byte();
  // A letter typed since, or the holder shown again: nothing to empty.
  if (byte == nullptr || *byte == 0 || !plataforma::Recorta(Texto()).empty()) return;
  VaciarTitular();
}

std::string CTitularEdit::AyudaTeclas() const {
  // No help without data or inside a dialog. kNombres is indexed by holder code.
  if (Byte() == nullptr || EnDialogo()) return {};
  // The holders the box takes, each with its letter, as the dialogs' holder cells list them.
  static constexpr std::string_view kNombres[] = {"", "C(o)m\xFAn", "(D)eclarante", "(C)\xF3nyuge", "Hijo(1)", "Hijo(2)"};
  std::string letras;
  for (const STitular& t : kTitulares) {
    if (t.codigo == 0 || (VistaFamiliar() ? !TitularAdmitido(t.letra) : t.codigo != kSujetoDeclarante)) continue;
    if (!letras.empty()) letras += ' ';
    letras += TextoFijo1252(kNombres[t.codigo]);
  }
  return letras + ". " +
         TextoFijo1252("Retroceso/Supr quitan el titular (con datos, pregunta).");
}

void CTitularEdit::MostrarValor(int) {
  std::uint8_t* byte = Byte();
  if (byte == nullptr) return;
  // The holder shown again: a blank left by BackSpace is no longer there to empty.
  m_bVaciarAlSalir = false;
  // A stored value above 5 is reset to 0 in the data itself.
  if (*byte > 5) *byte = 0;
  // The modified flag is saved and put back, so showing the stored value does not count as a
  // change.
  const bool modificado = EstaModificado();
  MostrarTitular(TextoCodigo(*byte));
  PonerModificado(modificado);
  PonerLongitudMaxima(1);
}

int CTitularEdit::ValidarCaracter(unsigned caracter, int repeticiones, unsigned banderas, int llamada) {
  if (caracter == kTeclaRetroceso && !EnDialogo() && Byte() != nullptr) {
    // The letter taken away; the holder goes when the box is left blank (a letter typed first replaces it).
    if (*Byte() == 0 || Bloqueado()) return *Byte() == 0 ? 2 : 1;
    PonerTexto(kTextoBlanco);
    m_bVaciarAlSalir = true;
    PonerModificado(true);
    return 2;
  }
  // Other keys go through the base first, and only its result of 1 goes on to set a holder.
  const int r = CListaEdit::ValidarCaracter(caracter, repeticiones, banderas, llamada);
  std::uint8_t* byte = Byte();
  if (r != 1 || byte == nullptr) return r;
  const char letra = plataforma::Mayusculas1252(std::string(1, static_cast<char>(caracter))).front();
  const STitular* titular = TitularDeLetra(letra);
  // A letter that is unknown, has code 0 or is not allowed in this mode returns 1 with the byte
  // unchanged.
  if (titular == nullptr || titular->codigo == 0 || !LetraPermitida(letra)) return 1;

  std::string_view texto;
  if (!VistaFamiliar()) {
    // On a member's page only the declarant is taken, and it means the person shown.
    if (letra != 'D') return 1;
    *byte = static_cast<std::uint8_t>(SujetoActual());
    texto = kTitulares[kSujetoDeclarante].texto;
  } else {
    if (!TitularAdmitido(letra)) return 1;
    *byte = static_cast<std::uint8_t>(titular->codigo);
    texto = titular->texto;
  }
  // The value is kept so that a change made by a rule during the notification can be seen.
  const std::uint8_t guardado = *byte;
  const std::weak_ptr<bool> vivo = m_pVivoLista;
  PonerModificado(true);
  Notificar(kAvisoValorCambiado);
  // The edit may be destroyed while the page handles the notification; an expired pointer returns
  // before any member is touched.
  if (vivo.expired()) return 2;
  if (*byte != guardado) {
    // The page changed the value in answer: its value is shown.
    texto = TextoCodigo(*byte);
    PonerModificado(false);
  } else {
    PonerModificado(true);
  }
  MostrarTitular(texto);
  return 2;
}

int CTitularEdit::ProcesarTecla(int tecla, int repeticiones, unsigned banderas) {
  switch (tecla) {
    case kTeclaArriba:
    case kTeclaAbajo:
      return 0;
    case kTeclaSuprimir: {
      // A member's box of the family unit keeps its holder (WINR007).
      if (CEditEx::ProcesarTecla(tecla, repeticiones, banderas) == 1 || Bloqueado()) return 1;
      if (Byte() == nullptr) return 1;
      m_bVaciarAlSalir = false;
      // Handled either way; erasing never beeps.
      return VaciarTitular();
    }
    default:
      return CEditEx::ProcesarTecla(tecla, repeticiones, banderas);
  }
}

int CTitularEdit::VaciarTitular() {
  std::uint8_t* byte = Byte();
  // Without a byte, 1 is returned and nothing changes.
  if (byte == nullptr) return 1;
  PonerTexto(kTextoBlanco);
  *byte = 0;
  const std::weak_ptr<bool> vivo = m_pVivoLista;
  Notificar(kAvisoValorCambiado);
  if (vivo.expired()) return 2;
  std::string_view texto = kTextoBlanco;
  // While the byte is still 0 after the first notification, the box is marked modified and
  // notified again.
  if (*byte == 0) {
    PonerModificado(true);
    Notificar(kAvisoValorCambiado);
    if (vivo.expired()) return 2;
  }
  if (*byte != 0) {
    // The page put a holder back (the person kept the row): it is shown, and nothing is pending.
    texto = TextoCodigo(*byte);
    PonerModificado(false);
  }
  MostrarTitular(texto);
  return 2;
}

// ---- CListaEdit ----

int CTitularEdit::LlenarDesplegable() {
  // In the family view every admitted holder is listed. Otherwise the list holds a clearing entry
  // and the declarant.
  if (VistaFamiliar()) {
    for (const STitular& t : kTitulares) {
      if (TitularAdmitido(t.letra)) AnadirEntrada(std::string(t.texto), {});
    }
  } else {
    AnadirEntrada(std::string(kTitularBorrar), {});
    AnadirEntrada(std::string(kTitulares[kSujetoDeclarante].texto), {});
  }
  int seleccion = -1;
  // The stored code's text selects the matching entry; with no match the selection is -1.
  if (const std::uint8_t* byte = Byte(); byte != nullptr && *byte <= 5) {
    const std::string_view buscado = kTitulares[*byte].texto;
    for (std::size_t i = 0; i < Entradas().size(); ++i) {
      if (Entradas()[i].texto == buscado) {
        seleccion = static_cast<int>(i);
        break;
      }
    }
  }
  SeleccionarEntrada(seleccion);
  return 1;
}

int CTitularEdit::AceptarSeleccion() {
  const int indice = EntradaSeleccionada();
  std::uint8_t* byte = Byte();
  if (indice < 0 || byte == nullptr) return 0;
  const STitular* titular = TitularDeTexto(Entradas()[static_cast<std::size_t>(indice)].texto);
  // Nothing to do when nothing is selected or the chosen holder is already stored.
  if (titular == nullptr || titular->codigo == *byte) return 0;
  std::string_view texto;
  if (titular->codigo == 0) {
    *byte = 0;
    texto = kTextoBlanco;
  } else if (VistaFamiliar()) {
    *byte = static_cast<std::uint8_t>(titular->codigo);
    texto = titular->texto;
  } else {
    *byte = static_cast<std::uint8_t>(SujetoActual());
    texto = kTitulares[kSujetoDeclarante].texto;
  }
  MostrarTitular(texto);
  PonerModificado(true);
  // The declaration is marked modified directly; unlike typing, a choice raises no
  // kAvisoValorCambiado.
  MarcarDeclaracionModificada();
  return 1;
}

}  // namespace marco
