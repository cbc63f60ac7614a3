/*
 * Drives the program through a private desktop by typing named keys and double clicks into its
 * windows, then judges each step from window titles, focus, the clipboard, files written and the
 * program's stored rows. CCamino owns a CEscritorio and a CKorvelix built on it: the constructor
 * wipes the road's folder, starts both and passes the introduction screen, and the destructor
 * quits with Ctrl+Q. Its methods chain walks through the index, wizards, pages, printing, filing,
 * import and export, each returning an AssertionResult that names the step that failed.
 * CPasoCamino turns a failed start into a failure of every step and saves the screen when a step
 * fails. Free helpers read PDFs with the poppler tools and format amounts and names as the program
 * shows them.
 */
#include "Camino.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <thread>

#include "CodigoBarrasLector.h"

namespace e2e {

// The environment variable wins only when it is set and not empty; an empty value falls back to
// the built-in default folder.
std::filesystem::path CarpetaSalida() {
  const char* propia = std::getenv("KORVELIX_E2E_SALIDA");
  if (propia != nullptr && *propia != '\0') return propia;
  return KORVELIX_E2E_SALIDA_DEFECTO;
}

// Each failure stores its message in m_errorArranque and returns at once, so no exception leaves
// the constructor. When the desktop fails, m_pPrograma stays null and the later calls that check
// it refuse to run.
CCamino::CCamino(const std::string& nombre, std::function<void(const CKorvelix&)> antesDeArrancar,
                 bool sinPasarPermisos)
    : m_carpeta(CarpetaSalida() / nombre) {
  // The road's folder starts empty, so a PDF or filing file left by an earlier run cannot satisfy
  // the file-exists waits below before the program writes its own.
  std::filesystem::remove_all(m_carpeta);
  std::filesystem::create_directories(m_carpeta);
  m_pEscritorio = std::make_unique<CEscritorio>(m_carpeta / "escritorio");
  if (!m_pEscritorio->Listo()) {
    m_errorArranque = "the private desktop did not start: " + m_pEscritorio->Error();
    return;
  }
  m_pPrograma = std::make_unique<CKorvelix>(*m_pEscritorio, m_carpeta / "programa");
  // Kept so that ArrancarOtraInstalacion gives a replacement program the same setting.
  m_bSinPasarPermisos = sinPasarPermisos;
  m_pPrograma->PonerSinPasarPermisos(sinPasarPermisos);
  // The hook runs once the program object exists but before it starts, so it can lay down the
  // store the program opens (ConAlmacen is built for this).
  if (antesDeArrancar) antesDeArrancar(*m_pPrograma);
  if (!m_pPrograma->Arrancar()) {
    m_errorArranque = "the program did not start (see " + m_pPrograma->Salida().string() + ")";
    return;
  }
  // Even a started program counts as a failed start when the introduction screen cannot be passed,
  // since every later step expects the main window.
  if (const ::testing::AssertionResult pasada = PasarIntroduccion(); !pasada) {
    m_errorArranque = std::string("the start went wrong: ") + pasada.message();
  }
}

::testing::AssertionResult CCamino::ArrancarDeNuevo(std::chrono::milliseconds returnSostenido) {
  // Only after a successful construction: the old process is killed, and the toolkit warnings it
  // wrote are moved into m_avisosToolkit so AvisosToolkit still reports them after the restart.
  if (!m_pEscritorio || !m_pEscritorio->Listo() || !m_pPrograma) return ::testing::AssertionFailure() << "no desktop";
  m_pPrograma->Matar();
  for (std::string& a : m_pPrograma->AvisosToolkitNuevos()) m_avisosToolkit.push_back(std::move(a));
  if (!m_pPrograma->Arrancar()) {
    return ::testing::AssertionFailure() << "the program did not start again (see " << m_pPrograma->Salida() << ")";
  }
  // A positive returnSostenido holds Return down for that long instead of tapping it once.
  return PasarIntroduccion(returnSostenido);
}

::testing::AssertionResult CCamino::PasarIntroduccion(std::chrono::milliseconds returnSostenido) {
  // The screen closes by itself after a few seconds: it is waited for no longer than that.
  const auto introduccion = m_pEscritorio->EsperarVentana(titulos::kIntroduccion, std::chrono::seconds(6));
  // The introduction must be the active window before Return is sent; otherwise the key would go
  // to whatever holds the focus.
  if (!introduccion) return ::testing::AssertionFailure() << "the introduction screen did not come up";
  if (!m_pEscritorio->EsperarActiva(introduccion->id, std::chrono::seconds(3))) {
    return ::testing::AssertionFailure() << "the introduction screen came up without the focus";
  }
  // A count of zero or less taps Return once; a positive one holds it for that long.
  const bool pulsada = returnSostenido.count() > 0 ? m_pEscritorio->TeclaSostenida("Return", returnSostenido)
                                                  : m_pEscritorio->Tecla("Return");
  // Success needs that very window id to close within 3 seconds, not just some window with the
  // same title.
  if (!pulsada || !m_pEscritorio->EsperarCerrada(introduccion->id, std::chrono::seconds(3))) {
    return ::testing::AssertionFailure() << "Return did not close the introduction screen";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CCamino::SalirConCtrlQ(std::chrono::milliseconds plazo) {
  // The main window is brought forward first so the Ctrl+Q keys reach it rather than a dialog left
  // in front.
  TraerPrincipal();
  if (!m_pEscritorio->Tecla("ctrl+q")) return ::testing::AssertionFailure() << "the keys could not be sent";
  // EsperarFin gives the wait status, or nothing when the process still runs once the wait is
  // over.
  const std::optional<int> estado = m_pPrograma->EsperarFin(plazo);
  if (!estado) {
    return ::testing::AssertionFailure() << "the program still runs " << plazo.count() << " ms after Ctrl+Q";
  }
  // Both a death by signal and a non-zero exit code fail; for example a process that called
  // exit(1) has WIFEXITED true and WEXITSTATUS 1.
  if (!WIFEXITED(*estado) || WEXITSTATUS(*estado) != 0) {
    return ::testing::AssertionFailure() << "the program ended with wait status " << *estado;
  }
  // The process must also be gone from the process list, not only report an exit status.
  if (m_pPrograma->EnListaDeProcesos()) return ::testing::AssertionFailure() << "the process is still listed";
  return ::testing::AssertionSuccess();
}

// The program is built on a reference to the desktop, so it is released before the desktop.
// EXPECT_TRUE here records the failure against the test that is running when the road is
// destroyed.
CCamino::~CCamino() {
  // A road ends the program as a person does: a program still running at the end is asked to quit with Ctrl+Q
  // (a road that leaves it unable to, a question unanswered or a change unsaved, fails here). Then the desktop.
  if (m_pPrograma && m_pEscritorio && m_pPrograma->Vivo()) {
    EXPECT_TRUE(SalirConCtrlQ()) << "the road's end: the program must end with Ctrl+Q";
  }
  m_pPrograma.reset();
  m_pEscritorio.reset();
}

::testing::AssertionResult CCamino::ArrancarOtraInstalacion(const std::string& subcarpeta, bool unaInstancia,
                                                            const std::vector<std::string>& otras,
                                                            const std::filesystem::path& programa) {
  // Replaces the running program with a new one in its own subfolder of the road; the desktop is
  // kept.
  if (!m_pEscritorio || !m_pEscritorio->Listo()) return ::testing::AssertionFailure() << "no desktop";
  if (m_pPrograma) {
    // The warnings of the killed run are collected first, as ArrancarDeNuevo does, because that
    // program object is about to be destroyed.
    m_pPrograma->Matar();
    for (std::string& a : m_pPrograma->AvisosToolkitNuevos()) m_avisosToolkit.push_back(std::move(a));
  }
  m_pPrograma.reset();
  m_pPrograma = std::make_unique<CKorvelix>(*m_pEscritorio, m_carpeta / subcarpeta);
  // The permission setting of the road's start is carried over to the new installation.
  m_pPrograma->PonerSinPasarPermisos(m_bSinPasarPermisos);
  // An empty path keeps the executable CKorvelix picks by default.
  if (!programa.empty()) m_pPrograma->PonerPrograma(programa);
  if (!m_pPrograma->Arrancar(unaInstancia, otras)) {
    return ::testing::AssertionFailure() << "the program did not start (see " << m_pPrograma->Salida() << ")";
  }
  // With extra arguments the introduction screen is not waited for, and success is returned
  // straight after the start.
  return otras.empty() ? PasarIntroduccion() : ::testing::AssertionSuccess();
}

// Returns nothing only when no window matches within `plazo` or a window without the focus cannot
// be activated. A window that came up without the focus is still recorded as a failure even when
// Activar then brings it forward.
std::optional<SVentana> CCamino::VentanaDelante(const std::string& patron, const std::string& queEs,
                                                std::chrono::milliseconds plazo) {
  const std::optional<SVentana> v = m_pEscritorio->EsperarVentana(patron, plazo);
  if (!v) {
    ADD_FAILURE() << queEs << " (a window titled /" << patron << "/) did not appear";
    return std::nullopt;
  }
  if (!m_pEscritorio->EsperarActiva(v->id, std::chrono::seconds(3))) {
    const auto activa = m_pEscritorio->VentanaActiva();
    ADD_FAILURE() << queEs << " (\"" << v->titulo << "\") appeared without the focus; the focus is on \""
                  << (activa ? activa->titulo : std::string("nothing")) << "\"";
    if (!m_pEscritorio->Activar(v->id)) {
      ADD_FAILURE() << queEs << " could not be brought to the front either";
      return std::nullopt;
    }
  }
  // A window that has just come up takes a moment to hand the keyboard to its first control; a person never types
  // that fast.
  Dormir(std::chrono::milliseconds(300));
  return v;
}

// Zero or a negative count sends nothing and succeeds; 3 sends {"Tab", "Tab", "Tab"} in a single
// call.
bool CCamino::Tabular(int veces) {
  if (veces <= 0) return true;
  return m_pEscritorio->Teclas(std::vector<std::string>(static_cast<std::size_t>(veces), "Tab"));
}

::testing::AssertionResult CCamino::TeclearImporteTrasTitular(const std::string& cifras) {
  // Types the amount, reads the box back through the clipboard and compares digits only, so "1234"
  // typed and "1.234" shown match. On a mismatch the whole box is selected and the digits typed
  // over it, up to five times; the fifth retyping is not read back, and the loop then reports
  // failure.
  m_pEscritorio->Escribir(cifras);
  for (int intento = 0; intento < 5; ++intento) {
    const auto texto = TextoCasillaActiva();
    if (texto && Digitos(*texto) == cifras) return ::testing::AssertionSuccess();
    m_pEscritorio->Teclas({"Home", "shift+End"});
    m_pEscritorio->Escribir(cifras);
  }
  return ::testing::AssertionFailure() << "the box after the holder does not take " << cifras;
}

::testing::AssertionResult CCamino::TeclearPagador(const std::string& titular, const std::string& cifras,
                                                   const std::string& retencion) {
  // Holder, then the amount in the box after it (with its read-back retries), then one Tab to the
  // withholding.
  if (!m_pEscritorio->Escribir(titular)) return ::testing::AssertionFailure() << "the keys could not be sent";
  if (auto tecleado = TeclearImporteTrasTitular(cifras); !tecleado) return tecleado;
  if (!m_pEscritorio->Tecla("Tab") || !m_pEscritorio->Escribir(retencion)) {
    return ::testing::AssertionFailure() << "the keys could not be sent";
  }
  return ::testing::AssertionSuccess();
}

bool CCamino::SiguientePagador() {
  // The payer's rows: holder, disability key (closed here), money pay, withholding, then ten more amounts; after
  // the withholding, ten Tabs walk those amounts and the eleventh reaches the next payer's holder.
  constexpr int kImportesTrasRetencion = 10;
  // 10 + 1 = 11 Tabs from the withholding box to the next payer's holder.
  return Tabular(kImportesTrasRetencion + 1);
}

// Returns nothing when the clipboard cannot be emptied, the keys cannot be sent or no text shows
// up within 3 seconds.
std::optional<std::string> CCamino::Copiar(const std::vector<std::string>& teclas) {
  // The clipboard is emptied first: the text read is the one this copy put there, or none.
  if (!m_pEscritorio->VaciarPortapapeles() || !m_pEscritorio->Teclas(teclas)) return std::nullopt;
  std::optional<std::string> texto;
  // The program answers the clipboard request from its event loop: give it a moment to take the copy.
  EsperarHasta(
      [&] {
        // Each try reads the clipboard afresh; an empty answer keeps the wait going.
        texto = m_pEscritorio->Portapapeles();
        return texto.has_value();
      },
      std::chrono::seconds(3), std::chrono::milliseconds(100));
  return texto;
}

// Home then Shift+End selects the box's whole line, which Ctrl+C copies.
std::optional<std::string> CCamino::TextoCasillaActiva() {
  const auto texto = Copiar({"Home", "shift+End", "ctrl+c"});
  // The box's own selection is left as it was found: the caret at the end, nothing selected.
  m_pEscritorio->Tecla("End");
  return texto;
}

::testing::AssertionResult CCamino::CasillaActivaMuestra(const std::string& esperado, const std::string& queEs,
                                                         const std::function<std::string(const std::string&)>& lectura) {
  // `lectura` turns the raw text into the form compared (Digitos turns "1.234,00" into "123400");
  // the failure message shows the raw text.
  const auto texto = TextoCasillaActiva();
  if (!texto) return ::testing::AssertionFailure() << queEs << " gave nothing to the clipboard";
  if ((lectura ? lectura(*texto) : *texto) != esperado) {
    return ::testing::AssertionFailure() << queEs << " shows \"" << *texto << "\", not \"" << esperado << "\"";
  }
  return ::testing::AssertionSuccess();
}

// Ctrl+A selects all the text of the control with the focus before copying it.
std::optional<std::string> CCamino::TextoCompleto() { return Copiar({"ctrl+a", "ctrl+c"}); }

// Reads the window size from xdotool's --shell lines (WIDTH=..., HEIGHT=...) and double clicks
// centred, 90 pixels above the bottom edge: a 400 by 300 window is clicked at (200, 210). A
// missing key or a failed tool gives nothing.
std::optional<std::string> CCamino::TextoDescripcionSeleccion(const SVentana& seleccion) {
  const auto geometria = m_pEscritorio->Herramienta({"xdotool", "getwindowgeometry", "--shell", seleccion.id});
  if (!geometria.Bien()) return std::nullopt;
  int ancho = 0;
  int alto = 0;
  // One pass for each key; std::atoi reads the number right after the "=".
  for (const char* clave : {"WIDTH=", "HEIGHT="}) {
    const std::size_t i = geometria.salida.find(clave);
    if (i == std::string::npos) return std::nullopt;
    (std::string(clave) == "WIDTH=" ? ancho : alto) = std::atoi(geometria.salida.c_str() + i + std::strlen(clave));
  }
  if (!m_pEscritorio->DobleClic(seleccion.id, ancho / 2, alto - 90)) return std::nullopt;
  return TextoCompleto();
}

::testing::AssertionResult CCamino::TabularEntre(int pagina, int desde, int hasta) {
  // The page source counts the Tabs between two boxes; no count means box `hasta` never takes the
  // focus.
  const auto p = Pagina(pagina);
  if (!p) return ::testing::AssertionFailure() << "no page source for page " << pagina;
  const auto tabs = p->Tabulaciones(desde, hasta);
  if (!tabs) return ::testing::AssertionFailure() << "box " << hasta << " of page " << pagina << " takes no focus";
  if (!Tabular(*tabs)) return ::testing::AssertionFailure() << "the Tab keys could not be sent";
  return ::testing::AssertionSuccess();
}

// The page source is read from the built-in folder anew on each call.
std::optional<CPaginaFuente> CCamino::Pagina(int pagina) const {
  return CPaginaFuente::Leer(KORVELIX_FUENTES_PAGINAS, pagina);
}

::testing::AssertionResult CCamino::PrincipalActiva() {
  // Waits for the main window and then for it to become active; either wait failing is reported
  // separately.
  const auto principal = m_pEscritorio->EsperarVentana(titulos::kPrincipal);
  if (!principal) return ::testing::AssertionFailure() << "no main window";
  if (!m_pEscritorio->EsperarActiva(principal->id)) {
    return ::testing::AssertionFailure() << "the main window did not get the focus";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CCamino::AltaDesdeIndice(const std::string& clave) {
  // The key typed into the index picks the declaration's key before Alt+A asks for a new one.
  if (!VentanaDelante(titulos::kIndice, "the declaration index")) {
    return ::testing::AssertionFailure() << "no declaration index";
  }
  if (!m_pEscritorio->Escribir(clave) || !m_pEscritorio->Tecla("alt+a")) {
    return ::testing::AssertionFailure() << "the keys could not be sent";
  }
  if (!VentanaDelante(titulos::kAsistente, "the personal data wizard")) {
    return ::testing::AssertionFailure() << "\"&Alta\" did not open the personal data wizard";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CCamino::AltaPatrimonioDesdeIndice(const std::string& clave) {
  // Alt+P then Alt+A; success is the index gone and the main window active, with no wizard in
  // between.
  if (!VentanaDelante(titulos::kIndice, "the declaration index")) {
    return ::testing::AssertionFailure() << "no declaration index";
  }
  if (!m_pEscritorio->Escribir(clave) || !m_pEscritorio->Tecla("alt+p") || !m_pEscritorio->Tecla("alt+a")) {
    return ::testing::AssertionFailure() << "the keys could not be sent";
  }
  if (!m_pEscritorio->EsperarSinVentana(titulos::kIndice)) {
    return ::testing::AssertionFailure() << "the index did not create the declaration";
  }
  return PrincipalActiva();
}

::testing::AssertionResult CCamino::AsistenteDeclaranteSolo(const std::string& comunidad) {
  // "Soltero/a" has the focus: tick it, say "No" children, give the year of birth and the community.
  m_pEscritorio->Tecla("space");
  Tabular(4);  // Casado/a, Viudo/a, Separado/a; "Cónyuge fallecido" is disabled for a single person
  m_pEscritorio->Tecla("space");
  Tabular(2);  // "Si"; the joint declaration's community is disabled
  m_pEscritorio->Escribir("1960");
  Tabular(2);  // the disability degree
  m_pEscritorio->Escribir(comunidad);
  Tabular(1);  // the community's name comes from its code
  // "Aplicar" finishes the wizard: the next control after the community that takes the focus (the rows of the
  // spouse and the children are disabled).
  Tabular(1);
  // The space bar presses "Aplicar", which the Tab before reached.
  m_pEscritorio->Tecla("space");
  if (!m_pEscritorio->EsperarSinVentana(titulos::kAsistente)) {
    return ::testing::AssertionFailure() << "the wizard is still open after its data were typed and \"Aplicar\" was "
                                            "pressed";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CCamino::AbrirDesdeIndice(const std::string& clave) {
  // An empty key types nothing, so Alt+S opens whatever row the index has selected.
  if (!VentanaDelante(titulos::kIndice, "the declaration index")) {
    return ::testing::AssertionFailure() << "no declaration index";
  }
  if (!clave.empty()) m_pEscritorio->Escribir(clave);
  m_pEscritorio->Tecla("alt+s");
  if (!m_pEscritorio->EsperarSinVentana(titulos::kIndice)) {
    return ::testing::AssertionFailure() << "the index did not open the declaration";
  }
  return PrincipalActiva();
}

::testing::AssertionResult CCamino::IrAPagina(int numero) {
  // The page number is typed as digits and Return accepts it; the dialog must close for the step
  // to pass.
  m_pEscritorio->Tecla("ctrl+i");
  if (!VentanaDelante(titulos::kIrAPagina, "the go-to-page dialog")) {
    return ::testing::AssertionFailure() << "Ctrl+I did not open the go-to-page dialog";
  }
  m_pEscritorio->Escribir(std::to_string(numero));
  m_pEscritorio->Tecla("Return");
  if (!m_pEscritorio->EsperarSinVentana(titulos::kIrAPagina)) {
    return ::testing::AssertionFailure() << "the go-to-page dialog did not close on Enter";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CCamino::ImprimirDeclaracionEnPdf(const std::filesystem::path& pdf, bool* cerradaPorErrores) {
  using namespace std::chrono_literals;
  // Cleared first so the caller reads false on every path but the one where the findings' errors
  // keep printing closed.
  if (cerradaPorErrores != nullptr) *cerradaPorErrores = false;
  m_pEscritorio->Tecla("ctrl+p");
  // The two titles joined by "|" form one pattern, so whichever window comes first is found.
  const auto dialogo = m_pEscritorio->EsperarVentana(std::string(titulos::kImprimir) + "|" + titulos::kHallazgos);
  if (!dialogo) return ::testing::AssertionFailure() << "Ctrl+P opened neither the print dialog nor the findings";
  if (dialogo->titulo != "Imprimir") {
    m_pEscritorio->Tecla("alt+i");
    if (!m_pEscritorio->EsperarVentana(titulos::kImprimir, 5s)) {
      // An error among the findings keeps printing closed.
      m_pEscritorio->Tecla("Escape");
      m_pEscritorio->EsperarSinVentana(titulos::kHallazgos);
      if (cerradaPorErrores != nullptr) *cerradaPorErrores = true;
      return ::testing::AssertionFailure() << "printing is closed by errors of the findings list";
    }
  }
  return ImprimirEnPdf(pdf);
}

::testing::AssertionResult CCamino::GenerarFicheroInternet(const std::filesystem::path& fichero) {
  using namespace std::chrono_literals;
  // The main window is activated when found; Alt+A then "f" picks the filing command from its
  // menu.
  const auto principal = m_pEscritorio->EsperarVentana(titulos::kPrincipal);
  if (principal) m_pEscritorio->Activar(principal->id);
  m_pEscritorio->Tecla("alt+a");
  m_pEscritorio->Tecla("f");
  // No error among the findings: the notice comes at once; "Aceptar" goes on.
  if (!VentanaDelante(titulos::kConfirmacionInternet, "the notice before filing")) {
    return ::testing::AssertionFailure() << "the filing command did not show its notice (is the findings list up?)";
  }
  m_pEscritorio->Tecla("Return");
  // The file dialog offers "KVXINET"; the whole path is typed over it and Enter accepts it.
  if (!VentanaDelante(titulos::kFicheroInternet, "the file dialog of the filing")) {
    return ::testing::AssertionFailure() << "no file dialog";
  }
  // Ctrl+A then BackSpace clears the offered name before the full path is typed.
  m_pEscritorio->Teclas({"ctrl+a", "BackSpace"});
  m_pEscritorio->Escribir(fichero.string());
  m_pEscritorio->Tecla("Return");
  if (!m_pEscritorio->EsperarSinVentana(titulos::kFicheroInternet)) {
    return ::testing::AssertionFailure() << "the file dialog did not take the path";
  }
  // Up to 20 seconds for the file; the road's folder was emptied at the start, so only this run's
  // file counts.
  if (!EsperarHasta([&] { return std::filesystem::exists(fichero); }, 20s)) {
    return ::testing::AssertionFailure() << "no file " << fichero;
  }
  // The notice that says where the file was written, closed with "&Aceptar".
  if (!VentanaDelante(titulos::kInternetEscrito, "the notice of the file written")) {
    return ::testing::AssertionFailure() << "the file was written without a word";
  }
  m_pEscritorio->Tecla("Return");
  if (!m_pEscritorio->EsperarSinVentana(titulos::kInternetEscrito)) {
    return ::testing::AssertionFailure() << "the notice of the file written did not close";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CCamino::GenerarFicheroInternet(const std::string& nombre, const std::string& inicio,
                                                          std::string& texto) {
  // The file goes under the road's folder, in "presentacion", whose folders are created first.
  const std::filesystem::path fichero = m_carpeta / "presentacion" / nombre;
  std::filesystem::create_directories(fichero.parent_path());
  if (auto r = GenerarFicheroInternet(fichero); !r) return r;
  texto = LeerFichero(fichero);
  // LeerFichero reads in binary, so the CR LF is kept. Any text without one fails, and the message
  // shows its first 40 characters.
  const std::size_t fin = texto.find("\r\n");
  if (fin == std::string::npos) {
    return ::testing::AssertionFailure() << "the first line has no CR LF: \"" << texto.substr(0, 40) << "\"";
  }
  // The prefix is compared at offset 0; with inicio "ABC" and a first line "ABC123", it passes.
  if (texto.compare(0, inicio.size(), inicio) != 0) {
    return ::testing::AssertionFailure() << "the first line does not begin with \"" << inicio << "\": \""
                                         << texto.substr(0, std::min<std::size_t>(fin, 40)) << "\"";
  }
  return ::testing::AssertionSuccess();
}

// Ctrl+G, then the stored row is read with a condition that takes any row. Ctrl+O brings the index
// back and AbrirDesdeIndice reopens the same key. The row read before the reopening is returned
// for GuardadaComoAntes; on failure `motivo` says which step went wrong.
std::optional<SDeclaracionGuardada> CCamino::GuardarCerrarYAbrir(const std::string& clave, std::string& motivo) {
  TraerPrincipal();
  if (!m_pEscritorio->Tecla("ctrl+g")) {
    motivo = "the keys could not be sent";
    return std::nullopt;
  }
  auto antes = EsperarGuardada(clave, [](const auto&) { return true; }, motivo);
  if (!antes) return std::nullopt;
  if (!m_pEscritorio->Tecla("ctrl+o")) {
    motivo = "the keys could not be sent";
    return std::nullopt;
  }
  if (auto abierta = AbrirDesdeIndice(clave); !abierta) {
    motivo = abierta.message();
    return std::nullopt;
  }
  return antes;
}

::testing::AssertionResult CCamino::GuardadaComoAntes(const std::string& clave, const SDeclaracionGuardada& antes) {
  // The row is read once, with no wait: the form type and the data area must equal the ones saved
  // before.
  std::string motivo;
  const auto ahora = m_pPrograma->Declaracion(clave, &motivo);
  if (!ahora) return ::testing::AssertionFailure() << "the stored row cannot be read: " << motivo;
  if (ahora->tipodec != antes.tipodec) {
    return ::testing::AssertionFailure() << "the stored form changed from " << antes.tipodec << " to " << ahora->tipodec;
  }
  if (ahora->datos != antes.datos) {
    return ::testing::AssertionFailure() << "the stored data area changed by closing and opening";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CCamino::TeclearTrabajoDelDeclarante(const std::string& cifras,
                                                                const std::string& retencion) {
  // Only the first character is typed into the box, and that alone must open the work-income
  // dialog; the full amount is then typed there as payer "D".
  if (!m_pEscritorio->Escribir(cifras.substr(0, 1))) return ::testing::AssertionFailure() << "the keys could not be sent";
  if (!VentanaDelante(titulos::kTrabajo, "the work-income dialog")) {
    return ::testing::AssertionFailure() << "a digit typed into the work-income box did not open its dialog";
  }
  if (auto r = TeclearPagador("D", cifras, retencion); !r) return r;
  m_pEscritorio->Tecla("Tab");
  m_pEscritorio->Tecla("alt+a");
  if (!m_pEscritorio->EsperarSinVentana(titulos::kTrabajo)) {
    return ::testing::AssertionFailure() << "the work-income dialog did not close with \"&Aceptar\"";
  }
  return CasillaActivaMuestra(cifras, "the work-income box", Digitos);
}

::testing::AssertionResult CCamino::IrACasilla(int pagina, const std::string& id,
                                               const std::function<bool(const SCasillaPagina&)>& pasaDeLargo) {
  // Counts the Tabs from the page's first editable box to the box with this id. Each earlier box
  // that is editable, on screen and that `pasaDeLargo` says the focus skips takes one Tab off: 5
  // Tabs with two such boxes become 3.
  const auto p = Pagina(pagina);
  if (!p) return ::testing::AssertionFailure() << "no page source for page " << pagina;
  const int destino = p->NumeroDe(id);
  auto tabs = p->Tabulaciones(p->PrimeraEditable(), destino);
  if (!tabs) return ::testing::AssertionFailure() << "box " << id << " of page " << pagina << " takes no focus";
  if (pasaDeLargo) {
    for (const SCasillaPagina& c : p->Casillas()) {
      if (c.numero < destino && !c.lectura && c.enPantalla && pasaDeLargo(c)) --*tabs;
    }
  }
  if (!Tabular(*tabs)) return ::testing::AssertionFailure() << "the Tab keys could not be sent";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CCamino::IrACasilla(int pagina, int numero) {
  // Starts from the page's first editable box, where the focus is taken to stand.
  const auto p = Pagina(pagina);
  if (!p) return ::testing::AssertionFailure() << "no page source for page " << pagina;
  return TabularEntre(pagina, p->PrimeraEditable(), numero);
}

::testing::AssertionResult CCamino::TeclearOficina(int pagina, int casillaDelegacion, const std::string& delegacion,
                                                   int casillaAdministracion, const std::string& administracion) {
  // After the administration is typed, one Tab moves the focus on so the value is taken.
  if (auto ido = IrACasilla(pagina, casillaDelegacion); !ido) return ido;
  if (!m_pEscritorio->Escribir(delegacion)) return ::testing::AssertionFailure() << "the keys could not be sent";
  if (auto ido = TabularEntre(pagina, casillaDelegacion, casillaAdministracion); !ido) return ido;
  if (!m_pEscritorio->Escribir(administracion) || !m_pEscritorio->Tecla("Tab")) {
    return ::testing::AssertionFailure() << "the keys could not be sent";
  }
  return ::testing::AssertionSuccess();
}

// The line a name shows as, built by LineaNombre from the two surnames and the name.
std::string SIdentificacion::Linea() const { return LineaNombre(apellido1, apellido2, nombre); }

::testing::AssertionResult CCamino::AltaDeclaranteSolo(const std::string& clave, const std::string& comunidad) {
  // Index, wizard, then the main window must be active.
  if (auto r = AltaDesdeIndice(clave); !r) return r;
  if (auto r = AsistenteDeclaranteSolo(comunidad); !r) return r;
  return PrincipalActiva();
}

::testing::AssertionResult CCamino::TeclearIdentificacion(const std::string& clave, int pagina,
                                                          const SIdentificacion& persona) {
  // The offices' box numbers on page 1; the NIF and the surnames are found by their ids in the
  // page source.
  constexpr int kCasillaDelegacion = 3;
  constexpr int kCasillaAdministracion = 4;
  if (auto r = IrAPagina(1); !r) return r;
  // The office's Tab leaves the focus on the box after it, the NIF; the surnames and the name follow it.
  const auto p = Pagina(pagina);
  if (!p) return ::testing::AssertionFailure() << "no page source of page " << pagina;
  const int casillaNif = p->NumeroDe("ZDNID");
  // The typing below relies on exactly one Tab from the administration to the NIF and one from the
  // NIF to the first surname; any other count in the page source stops the walk here.
  if (p->Tabulaciones(kCasillaAdministracion, casillaNif) != 1 ||
      p->Tabulaciones(casillaNif, p->NumeroDe("ZAPED1")) != 1) {
    return ::testing::AssertionFailure() << "the NIF and the surnames no longer follow the offices on page " << pagina;
  }
  if (auto r = TeclearOficina(pagina, kCasillaDelegacion, persona.delegacion, kCasillaAdministracion,
                              persona.administracion);
      !r) {
    return r;
  }
  if (!m_pEscritorio->Escribir(persona.nif)) return ::testing::AssertionFailure() << "the keys could not be sent";
  // The NIF box is read back before moving on, so a wrong NIF is reported apart from the name.
  if (auto r = CasillaActivaMuestra(persona.nif, "the NIF box"); !r) return r;
  // Each of the two surnames and the name is reached with one Tab and typed.
  for (const std::string* parte : {&persona.apellido1, &persona.apellido2, &persona.nombre}) {
    if (!m_pEscritorio->Tecla("Tab") || !m_pEscritorio->Escribir(*parte)) {
      return ::testing::AssertionFailure() << "the keys could not be sent";
    }
  }
  // The last Tab leaves the name's box so its value is taken before Ctrl+G saves.
  if (!m_pEscritorio->Tecla("Tab") || !m_pEscritorio->Tecla("ctrl+g")) {
    return ::testing::AssertionFailure() << "the keys could not be sent";
  }
  // The stored row must hold the NIF, the first surname and the name; the second surname is not
  // checked.
  const auto guardada = [&](const SDeclaracionGuardada& f) {
    return f.Contiene(persona.nif) && f.Contiene(persona.apellido1) && f.Contiene(persona.nombre);
  };
  std::string motivo;
  const auto fila = EsperarGuardada(clave, guardada, motivo);
  // A row without the NIF and a row without the name give different messages.
  if (!fila || !fila->Contiene(persona.nif)) {
    return ::testing::AssertionFailure() << "Ctrl+G did not store the NIF typed on page 1 " << motivo;
  }
  if (!guardada(*fila)) return ::testing::AssertionFailure() << "Ctrl+G did not store the name typed on page 1";
  return ::testing::AssertionSuccess();
}

// Alt+D then "o" from the main window's menu.
void CCamino::PasarAOrdinaria() { OrdenDelMenu("d", "o"); }

// Alt+D then "p" opens the choice of person; the letter picks one.
void CCamino::ElegirPersona(const std::string& letra) {
  OrdenDelMenu("d", "p");
  m_pEscritorio->Tecla(letra);
}

::testing::AssertionResult CCamino::EstadoSinErrores(const std::string& clave,
                                                     std::vector<SHallazgoGuardado>* hallazgos) {
  // The findings are read from the program's stored rows, not from the list's window. The list is
  // closed with Escape before anything is judged, so a failed step leaves no window open.
  if (!EstadoDeLaDeclaracion()) {
    return ::testing::AssertionFailure() << "\"Estado de la Declaraci\xC3\xB3n\" did not show the findings list";
  }
  std::string motivo;
  const auto leidos = EsperarHallazgos(clave, [](const auto&) { return true; }, motivo);
  if (hallazgos != nullptr) *hallazgos = leidos;
  // Errores keeps only findings of severity 1 or more.
  const std::string errores = Errores(leidos);
  m_pEscritorio->Tecla("Escape");
  if (!m_pEscritorio->EsperarSinVentana(titulos::kHallazgos)) {
    return ::testing::AssertionFailure() << "the findings list did not close with Escape";
  }
  if (!motivo.empty()) return ::testing::AssertionFailure() << "no findings read: " << motivo;
  if (!errores.empty()) return ::testing::AssertionFailure() << "errors left:" << errores;
  return ::testing::AssertionSuccess();
}

// Does nothing when no main window appears within EsperarVentana's default wait.
void CCamino::TraerPrincipal() {
  if (const auto principal = m_pEscritorio->EsperarVentana(titulos::kPrincipal)) m_pEscritorio->Activar(principal->id);
}

// Alt plus the menu's letter opens it and the entry's letter picks the item; both go to the main
// window.
void CCamino::OrdenDelMenu(const std::string& menu, const std::string& entrada) {
  TraerPrincipal();
  m_pEscritorio->Tecla("alt+" + menu);
  m_pEscritorio->Tecla(entrada);
}

std::optional<SVentana> CCamino::EstadoDeLaDeclaracion() {
  OrdenDelMenu("d", "e");
  return VentanaDelante(titulos::kHallazgos, "the findings list");
}

::testing::AssertionResult CCamino::IrAlPrimerHallazgo() {
  // The grid starts at (8, 8) of the list's client area; its heading row is one and a half default rows high, so the
  // first finding's row runs from 1.5 to 2.5 default rows down (the default row is the list font's height plus a
  // blank's width above and below it). 46 pixels down lies in that row for any default row of 19 to 30 pixels; the
  // code column is 80 pixels wide.
  constexpr int kX = 8 + 40;
  // 46 pixels down lies in the first finding's row under the reckoning above; kX, 40 pixels in, is
  // the middle of the 80-pixel code column.
  constexpr int kY = 8 + 46;
  const auto lista = m_pEscritorio->EsperarVentana(titulos::kHallazgos);
  if (!lista) return ::testing::AssertionFailure() << "the findings list is not up";
  if (!m_pEscritorio->DobleClic(lista->id, kX, kY)) return ::testing::AssertionFailure() << "no double click";
  if (!m_pEscritorio->EsperarSinVentana(titulos::kHallazgos)) {
    return ::testing::AssertionFailure() << "the double click on the finding did not close the list";
  }
  // The pointer goes back to its corner, off the page's boxes.
  m_pEscritorio->MoverRaton(0, 0);
  return ::testing::AssertionSuccess();
}

// Each try replaces the rows with the latest successful read, even when the condition fails. After
// 10 seconds the last rows read are returned, empty when none were ever read, with `motivo` from
// the last try.
std::vector<SHallazgoGuardado> CCamino::EsperarHallazgos(
    const std::string& clave, const std::function<bool(const std::vector<SHallazgoGuardado>&)>& condicion,
    std::string& motivo) {
  std::vector<SHallazgoGuardado> filas;
  EsperarHasta(
      [&] {
        const auto leidas = m_pPrograma->Hallazgos(clave, &motivo);
        if (leidas) filas = *leidas;
        return leidas && condicion(filas);
      },
      std::chrono::seconds(10), std::chrono::milliseconds(200));
  return filas;
}

::testing::AssertionResult CCamino::ImprimirEnPdf(const std::filesystem::path& pdf) {
  // The print dialog must come forward before the keys that fill it are sent.
  if (!VentanaDelante(titulos::kImprimir, "the print dialog")) return ::testing::AssertionFailure() << "no print dialog";
  // "Impresora:" has the focus; the arrow moves to "Fichero PDF:", Tab to its path.
  m_pEscritorio->Tecla("Down");
  m_pEscritorio->Tecla("Tab");
  m_pEscritorio->Teclas({"ctrl+a", "BackSpace"});
  m_pEscritorio->Escribir(pdf.string());
  // Past "...", "Todo" and the extra copy, to "Aceptar".
  Tabular(4);
  m_pEscritorio->Tecla("space");
  // After the run the notice for the taxpayer.
  const auto aceptado = AceptarAviso(titulos::kAviso, "the notice after printing", std::chrono::seconds(60));
  if (!aceptado) return aceptado;
  // The PDF may be written after the notice, so its existence is waited for apart, up to 30
  // seconds.
  if (!EsperarHasta([&] { return std::filesystem::exists(pdf); }, std::chrono::seconds(30))) {
    return ::testing::AssertionFailure() << "no PDF at " << pdf;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CCamino::ElegirFichero(const char* titulo, const std::filesystem::path& fichero,
                                                 const std::string& queEs) {
  // Ctrl+A selects the offered name so the typed path replaces it.
  const auto dialogo = VentanaDelante(titulo, queEs);
  if (!dialogo) return ::testing::AssertionFailure() << queEs << " did not open";
  m_pEscritorio->Teclas({"ctrl+a"});
  m_pEscritorio->Escribir(fichero.string());
  // The dialog itself, by its window: the notice that may follow it bears the same word as its title.
  for (int vez = 0; vez < 3; ++vez) {
    m_pEscritorio->Tecla("Return");
    // Return is sent up to three times, each followed by a 2-second wait for that window id to
    // close.
    if (m_pEscritorio->EsperarCerrada(dialogo->id, std::chrono::seconds(2))) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << queEs << " did not take the path";
}

::testing::AssertionResult CCamino::AceptarAviso(const char* titulo, const std::string& queEs,
                                                 std::chrono::milliseconds plazo) {
  // The notice is closed with Alt+A and judged by its window id.
  const auto aviso = VentanaDelante(titulo, queEs, plazo);
  if (!aviso) return ::testing::AssertionFailure() << queEs << " did not appear";
  m_pEscritorio->Tecla("alt+a");
  if (!m_pEscritorio->EsperarCerrada(aviso->id)) {
    return ::testing::AssertionFailure() << queEs << " did not close";
  }
  return ::testing::AssertionSuccess();
}

// Returns once the main window is active or no window is. Until then it presses Return on whatever
// window is in front, for up to 5 seconds; without a main window no key is sent, and the result is
// not reported.
void CCamino::CerrarAviso() {
  const auto principal = m_pEscritorio->EsperarVentana(titulos::kPrincipal);
  EsperarHasta(
      [&] {
        const auto activa = m_pEscritorio->VentanaActiva();
        if (activa && principal && activa->id != principal->id) {
          m_pEscritorio->Tecla("Return");
          return false;
        }
        return true;
      },
      std::chrono::seconds(5), std::chrono::milliseconds(300));
}

::testing::AssertionResult CCamino::Importar(const std::filesystem::path& fichero) {
  // Alt+A then "m" asks for the file to import.
  OrdenDelMenu("a", "m");
  if (auto elegido = ElegirFichero(titulos::kFicheroImportar, fichero, "the open dialog \"Importar\""); !elegido) {
    return elegido;
  }
  if (!VentanaDelante(titulos::kImportacion, "the choice of declarations to import")) {
    return ::testing::AssertionFailure() << "no choice of declarations to import from " << fichero;
  }
  m_pEscritorio->Tecla("Return");
  if (!m_pEscritorio->EsperarSinVentana(titulos::kImportacion)) {
    return ::testing::AssertionFailure() << "the choice stayed up";
  }
  return AceptarAviso(titulos::kAvisoImportacion, "the notice after the import");
}

::testing::AssertionResult CCamino::ExportarRenta(const std::filesystem::path& fichero, bool marcarPrimera) {
  // Renta's export: marcarPrimera ticks only the first declaration, false leaves the list's own
  // ticks.
  return Exportar(false, fichero, marcarPrimera ? 1 : 0);
}

::testing::AssertionResult CCamino::Exportar(bool patrimonio, const std::filesystem::path& fichero, int marcadas) {
  // Alt+A then "e" opens the export, which first asks for the tax.
  OrdenDelMenu("a", "e");
  const auto impuesto = VentanaDelante(titulos::kExportacion, "the choice of tax to export");
  if (!impuesto) return ::testing::AssertionFailure() << "\"&Exportar\" did not ask for the tax";
  // Renta is the first, Patrimonio the second.
  if (patrimonio) m_pEscritorio->Tecla("Down");
  m_pEscritorio->Tecla("Return");
  if (!m_pEscritorio->EsperarCerrada(impuesto->id)) return ::testing::AssertionFailure() << "the tax was not taken";
  if (!VentanaDelante(titulos::kExportacion, "the choice of declarations to export")) {
    return ::testing::AssertionFailure() << "no list of declarations to export";
  }
  // The list opens with every declaration ticked (the open one alone when one is open). To tick the first
  // `marcadas`: "&Desmarcar todas" (Alt+D), back to the list (before "&Marcar todas" and that button), then the
  // arrows put the cursor on the first row, the space bar ticks it; Down and the space bar the next ones.
  if (marcadas > 0) m_pEscritorio->Teclas({"alt+d", "shift+Tab", "shift+Tab", "Down", "Up", "space"});
  // The first row was ticked above, so the loop starts at 1: `marcadas` 3 sends Down and the space
  // bar twice more.
  for (int i = 1; i < marcadas; ++i) m_pEscritorio->Teclas({"Down", "space"});
  m_pEscritorio->Tecla("Return");
  if (auto elegido = ElegirFichero(titulos::kFicheroExportar, fichero, "the save dialog \"Exportar\""); !elegido) {
    return elegido;
  }
  // The exported file is waited for up to 10 seconds before its notice is looked for.
  if (!EsperarHasta([&] { return std::filesystem::exists(fichero); }, std::chrono::seconds(10))) {
    return ::testing::AssertionFailure() << "no file " << fichero;
  }
  return AceptarAviso(titulos::kAvisoExportacion, "the notice after the export");
}

// The row is replaced on each try, so the one returned is the last read: nothing when that read
// failed, a row that fails the condition when time ran out. Callers check the condition again.
std::optional<SDeclaracionGuardada> CCamino::EsperarGuardada(
    const std::string& clave, const std::function<bool(const SDeclaracionGuardada&)>& condicion, std::string& motivo) {
  std::optional<SDeclaracionGuardada> fila;
  EsperarHasta(
      [&] {
        fila = m_pPrograma->Declaracion(clave, &motivo);
        return fila && condicion(*fila);
      },
      std::chrono::seconds(10), std::chrono::milliseconds(200));
  return fila;
}

// The screenshot's path is returned even when no desktop could take it. The window list and the
// focused title go beside it, in a text file named after the step.
std::filesystem::path CCamino::GuardarFallo(const std::string& paso) {
  const std::filesystem::path png = m_carpeta / (paso + ".png");
  if (m_pEscritorio && m_pEscritorio->Listo()) {
    m_pEscritorio->Capturar(png);
    std::ofstream ventanas(m_carpeta / (paso + ".ventanas.txt"));
    for (const SVentana& v : m_pEscritorio->Ventanas(".")) ventanas << v.id << "\t" << v.titulo << "\n";
    const auto activa = m_pEscritorio->VentanaActiva();
    ventanas << "focus: " << (activa ? activa->titulo : std::string("(none)")) << "\n";
  }
  return png;
}

// A fatal failure in SetUp stops googletest from running the step's body, so a road that did not
// start fails every step with its reason.
void CPasoCamino::SetUp() {
  CCamino* camino = CaminoActual();
  if (camino == nullptr) GTEST_FAIL() << "the road was not set up";
  if (!camino->ErrorArranque().empty()) GTEST_FAIL() << camino->ErrorArranque();
}

// Drains the warnings: the ones kept from killed runs are moved out, the vector is cleared for
// reuse, and the program's new ones are appended, so each warning is returned once.
std::vector<std::string> CCamino::AvisosToolkit() {
  std::vector<std::string> avisos = std::move(m_avisosToolkit);
  m_avisosToolkit.clear();
  if (m_pPrograma) {
    for (std::string& a : m_pPrograma->AvisosToolkitNuevos()) avisos.push_back(std::move(a));
  }
  return avisos;
}

// Skipped after a failed start, whose steps already fail in SetUp.
void ComprobarAvisosToolkit(CCamino& camino, const std::string& cuando) {
  if (!camino.ErrorArranque().empty()) return;
  const std::vector<std::string> avisos = camino.AvisosToolkit();
  if (avisos.empty()) return;
  std::string lista;
  for (const std::string& a : avisos) lista += "\n  " + a;
  ADD_FAILURE() << "the toolkit wrote " << avisos.size() << " lines about the program's windows on its error output "
                << cuando << " (" << camino.Programa().Salida().string() << "):" << lista;
}

// The warnings are checked after every step, whether it passed or not.
void CPasoCamino::TearDown() {
  CCamino* camino = CaminoActual();
  if (camino != nullptr) ComprobarAvisosToolkit(*camino, "during this step");
  if (!HasFailure() || camino == nullptr) return;
  // The screenshot is named after the step's test name.
  const std::string paso = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::filesystem::path png = camino->GuardarFallo(paso);
  // After a failed start only the files are saved; SetUp's message has already given the reason.
  if (!camino->ErrorArranque().empty()) return;
  std::cout << "[ e2e ] step " << paso << " failed; the screen is in " << png.string() << ", the program's output in "
            << camino->Programa().Salida().string() << std::endl;
}

// The declarations move into the lambda, which is meant to be passed as antesDeArrancar. A store
// that cannot be prepared records a failure but does not stop the start.
std::function<void(const CKorvelix&)> ConAlmacen(std::vector<SDeclaracionGuardada> declaraciones) {
  return [declaraciones = std::move(declaraciones)](const CKorvelix& programa) {
    std::string error;
    if (!programa.PrepararAlmacen(declaraciones, error)) ADD_FAILURE() << error;
  };
}

// Read in binary so CR LF pairs stay as they are; a file that cannot be opened gives an empty
// string.
std::string LeerFichero(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Lines end in CR LF; text after the last CR LF is never returned. With "AB\r\nCD12\r\n" and
// inicio "CD", the first line fails the prefix, desde moves to 4 and "CD12" is returned.
std::optional<std::string> LineaInternet(const std::string& texto, const std::string& inicio) {
  for (std::size_t desde = 0; desde < texto.size();) {
    const std::size_t fin = texto.find("\r\n", desde);
    if (fin == std::string::npos) return std::nullopt;
    // The length check keeps the prefix inside the line: a line shorter than inicio cannot match
    // across its CR LF.
    if (texto.compare(desde, inicio.size(), inicio) == 0 && fin - desde >= inicio.size()) {
      return texto.substr(desde, fin - desde);
    }
    desde = fin + 2;
  }
  return std::nullopt;
}

// Keeps only the characters 0 to 9: "1.234,56" gives "123456".
std::string Digitos(const std::string& texto) {
  std::string d;
  for (char c : texto) {
    if (c >= '0' && c <= '9') d += c;
  }
  return d;
}

// The end loses blanks, newlines and NUL characters, the front only blanks: "  ANA\0\0" gives
// "ANA".
std::string Recortado(std::string texto) {
  while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\n' || texto.back() == '\0')) texto.pop_back();
  while (!texto.empty() && texto.front() == ' ') texto.erase(texto.begin());
  return texto;
}

// Reads the "Pages:" line of pdfinfo's output; std::atoi skips the blanks after the colon, so
// "Pages:          3" gives 3.
std::optional<int> PaginasPdf(const std::filesystem::path& pdf) {
  const SResultado r = Ejecutar({"pdfinfo", pdf.string()});
  if (!r.Bien()) return std::nullopt;
  std::istringstream in(r.salida);
  std::string linea;
  while (std::getline(in, linea)) {
    if (linea.rfind("Pages:", 0) == 0) return std::atoi(linea.c_str() + 6);
  }
  return std::nullopt;
}

// The fraction is dropped and dots group the digits in threes from the right: -1234567.89 gives
// "-1.234.567" (7 digits, dots before the 2nd and the 5th).
std::string ImporteComoSeVe(double importe) {
  const long long entero = static_cast<long long>(importe < 0 ? -importe : importe);
  const std::string digitos = std::to_string(entero);
  std::string texto = importe < 0 ? "-" : "";
  for (std::size_t i = 0; i < digitos.size(); ++i) {
    if (i > 0 && (digitos.size() - i) % 3 == 0) texto += '.';
    texto += digitos[i];
  }
  return texto;
}

// ("GARCIA ", "LOPEZ", "ANA") gives "GARCIA LOPEZ, ANA"; an empty second surname gives "GARCIA,
// ANA", and an empty first one "LOPEZ, ANA".
std::string LineaNombre(const std::string& apellido1, const std::string& apellido2, const std::string& nombre) {
  std::string apellidos = Recortado(apellido1);
  const std::string segundo = Recortado(apellido2);
  if (!segundo.empty()) apellidos += (apellidos.empty() ? "" : " ") + segundo;
  return apellidos + ", " + Recortado(nombre);
}

// A blank before any other character is dropped, and a blank at the end stays; "GARCIA
// LOPEZ,\nANA" then contains "GARCIA LOPEZ, ANA".
bool MuestraLineaNombre(const std::string& texto, const std::string& linea) {
  // Both texts with every run of blanks as one blank.
  const auto compacto = [](const std::string& t) {
    std::string r;
    for (const char c : t) {
      const bool blanco = c == ' ' || c == '\t' || c == '\n' || c == '\r';
      if (blanco) {
        if (!r.empty() && r.back() != ' ') r += ' ';
      } else {
        r += c;
      }
    }
    return r;
  };
  return compacto(texto).find(compacto(linea)) != std::string::npos;
}

// Each occurrence is tried in turn until one stands alone: no digit, dot, comma or minus sign
// before it, and no digit, dot or comma after it. "1.234" is found in "Total 1.234 €" but not in
// "11.234" or "-1.234".
bool MuestraImporte(const std::string& texto, const std::string& importe) {
  const auto esCifra = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; };
  for (std::size_t i = texto.find(importe); i != std::string::npos; i = texto.find(importe, i + 1)) {
    const bool antes = i > 0 && (esCifra(texto[i - 1]) || texto[i - 1] == '-');
    const bool despues = i + importe.size() < texto.size() && esCifra(texto[i + importe.size()]);
    if (!antes && !despues) return true;
  }
  return false;
}

// -f and -l with the same number give just that page; -layout keeps the columns, and "-" sends the
// text to the standard output.
std::optional<std::string> TextoPaginaPdf(const std::filesystem::path& pdf, int pagina) {
  const std::string n = std::to_string(pagina);
  const SResultado r = Ejecutar({"pdftotext", "-layout", "-f", n, "-l", n, pdf.string(), "-"});
  if (!r.Bien()) return std::nullopt;
  return r.salida;
}

// pdftotext -bbox writes a <page width= height=> line followed by one <word xMin= yMin= xMax=
// yMax=>text</word> line per word. Coordinates are divided by the page's size, so xMin 150 on a
// page 600 wide becomes 0.25. Words before a page line, or on a page of zero size, are skipped.
std::optional<std::vector<SPalabraPdf>> PalabrasPaginaPdf(const std::filesystem::path& pdf, int pagina) {
  const std::string n = std::to_string(pagina);
  const SResultado r = Ejecutar({"pdftotext", "-bbox", "-f", n, "-l", n, pdf.string(), "-"});
  if (!r.Bien()) return std::nullopt;
  const auto atributo = [](const std::string& linea, const std::string& nombre) {
    const auto i = linea.find(nombre + "=\"");
    return i == std::string::npos ? -1.0 : std::atof(linea.c_str() + i + nombre.size() + 2);
  };
  std::vector<SPalabraPdf> palabras;
  double ancho = 0;
  double alto = 0;
  std::istringstream in(r.salida);
  for (std::string l; std::getline(in, l);) {
    if (l.find("<page ") != std::string::npos) {
      ancho = atributo(l, "width");
      alto = atributo(l, "height");
      continue;
    }
    if (l.find("<word ") == std::string::npos || ancho <= 0 || alto <= 0) continue;
    const auto inicio = l.find('>') + 1;
    const auto fin = l.find("</word>");
    if (fin == std::string::npos || fin < inicio) continue;
    palabras.push_back({l.substr(inicio, fin - inicio), atributo(l, "xMin") / ancho, atributo(l, "yMin") / alto,
                        atributo(l, "xMax") / ancho, atributo(l, "yMax") / alto});
  }
  return palabras;
}

// Each finding of severity 1 or more adds " CODE (vista, numcontr)"; an empty string means no
// errors.
std::string Errores(const std::vector<SHallazgoGuardado>& hallazgos) {
  std::string texto;
  for (const auto& h : hallazgos) {
    if (h.severidad >= 1) {
      texto += " " + h.codigo + " (" + std::to_string(h.vista) + ", " + std::to_string(h.numcontr) + ")";
    }
  }
  return texto;
}

// The page is rendered at 300 dots per inch, only the PDF417 symbols found are kept, and
// UnirSecuencia joins them into one byte sequence. A failed render or no symbol gives an empty
// vector.
std::vector<std::uint8_t> SimbolosPdf417(const std::filesystem::path& pdf, int pagina, const std::filesystem::path& png) {
  if (!PaginaPdfComoPng(pdf, pagina, 300, png)) return {};
  std::vector<pruebas::CCodigoLeido> simbolos;
  for (const auto& c : pruebas::LeerCodigosPng(png.string())) {
    if (c.formato == "PDF417") simbolos.push_back(c);
  }
  if (simbolos.empty()) return {};
  return pruebas::UnirSecuencia(simbolos);
}

// With -singlefile pdftoppm writes the base name plus ".png", so `png` must end in ".png" for the
// check: "out/p.png" gives base "out/p" and the file "out/p.png". The tool has 60 seconds.
bool PaginaPdfComoPng(const std::filesystem::path& pdf, int pagina, int ppp, const std::filesystem::path& png) {
  std::filesystem::path base = png;
  base.replace_extension();
  const std::string n = std::to_string(pagina);
  const SResultado r = Ejecutar({"pdftoppm", "-f", n, "-l", n, "-r", std::to_string(ppp), "-png",
                                 "-singlefile", pdf.string(), base.string()},
                                {}, std::chrono::seconds(60));
  return r.Bien() && std::filesystem::exists(png);
}

::testing::AssertionResult SalirSinGuardar(CCamino& camino, std::optional<int>& estado) {
  using namespace std::chrono_literals;
  // The main window's id is remembered so the question is recognised as any other window becoming
  // active.
  if (auto r = camino.PrincipalActiva(); !r) return r;
  CEscritorio& e = camino.Escritorio();
  const auto principal = e.VentanaActiva();
  if (!principal) return ::testing::AssertionFailure() << "no window has the focus";
  // Alt+A then "s" asks to quit; the changed declaration must bring a question within 10 seconds.
  camino.OrdenDelMenu("a", "s");
  if (!EsperarHasta([&] { return e.VentanaActiva() && e.VentanaActiva()->id != principal->id; }, 10s)) {
    return ::testing::AssertionFailure() << "no question about the changed declaration";
  }
  // Alt+N answers "No"; the exit status is handed to the caller unjudged, and nothing when the
  // program still runs after 10 seconds.
  e.Tecla("alt+n");
  estado = camino.Programa().EsperarFin(10s);
  if (!estado.has_value()) {
    return ::testing::AssertionFailure() << "the program still runs after the question was answered";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult NuevaOrdinariaDeclaranteSolo(CCamino& camino, const std::string& clave,
                                                        const std::string& comunidad) {
  // After the new declaration, the menu's ordinary form and Ctrl+G must leave a stored row whose
  // tipodec is 2.
  if (auto r = camino.AltaDeclaranteSolo(clave, comunidad); !r) return r;
  camino.PasarAOrdinaria();
  camino.Escritorio().Tecla("ctrl+g");
  std::string motivo;
  const auto fila = camino.EsperarGuardada(
      clave, [](const SDeclaracionGuardada& f) { return f.tipodec == 2; }, motivo);
  if (!fila || fila->tipodec != 2) {
    return ::testing::AssertionFailure() << "the declaration was not stored as a D-100 " << motivo;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TeclearEntidadImputada(CCamino& camino, const std::string& nif, const std::string& opcion,
                                                  const std::string& base, const std::string& rehusada) {
  using namespace std::chrono_literals;
  // The dialog is reached as page 7, while its boxes are counted from the page source numbered
  // 207.
  constexpr int kPagina = 207;
  constexpr int kCasillaNifEntidad = 9;
  if (auto r = camino.IrAPagina(7); !r) return r;
  if (auto r = camino.IrACasilla(kPagina, kCasillaNifEntidad); !r) return r;
  auto& e = camino.Escritorio();
  // NIF, one Tab, "2" in the next box, one Tab.
  e.Escribir(nif);
  camino.Tabular(1);
  e.Escribir("2");
  camino.Tabular(1);
  if (!rehusada.empty()) {
    e.Escribir(rehusada);
    camino.Tabular(1);
    // The message of the option's code is titled "OPCIÓN".
    const auto mensaje = camino.VentanaDelante("^OPCI\u00d3N$", "the refusal of option " + rehusada + " (OPCE001)");
    if (!mensaje) return ::testing::AssertionFailure() << "option " << rehusada << " was not refused";
    e.Capturar(camino.Carpeta() / ("opcion_" + rehusada + "_rehusada.png"));
    e.Tecla("Return");
    if (!e.EsperarCerrada(mensaje->id)) return ::testing::AssertionFailure() << "the refusal did not close with Enter";
    if (auto r = camino.PrincipalActiva(); !r) return r;
    // The option box keeps the focus, the option the row had (none) in it: what is typed next goes there.
    e.Teclas({"Home", "shift+End"});
  }
  // The option is typed into the box that kept the focus, over the selected text when an option
  // was refused.
  e.Escribir(opcion);
  camino.Tabular(1);
  // The question has no caption to wait for: it is given the time to come up.
  std::this_thread::sleep_for(1500ms);
  e.Tecla("space");
  std::this_thread::sleep_for(300ms);
  e.Tecla("alt+a");
  if (auto r = camino.PrincipalActiva(); !r) {
    return ::testing::AssertionFailure() << "the question of the holder's activities did not close with \"Aceptar\"";
  }
  // The base is typed into the box that has the focus once the question closes, and one Tab leaves
  // it.
  e.Escribir(base);
  camino.Tabular(1);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ElegirTipoDeElemento(CCamino& camino, int tipo) {
  // The list's grid starts 6 dialog units into its client area and has no heading row, so 22 pixels down lies in its
  // first row; the description column starts 20 pixels in.
  constexpr int kX = 120;
  constexpr int kYPrimera = 22;
  constexpr int kAltoFilaTipoElemento = 22;
  const auto tipos = camino.VentanaDelante("^TIPO DE ELEMENTO PATRIMONIAL", "the element-type list");
  if (!tipos) return ::testing::AssertionFailure() << "the element-type list did not open";
  auto& e = camino.Escritorio();
  e.Capturar(camino.Carpeta() / "tipo_elemento.png");
  // Row `tipo`, counted from 1, is double clicked at 22 + (tipo - 1) * 22 pixels down: kind 3 at
  // 66.
  if (!e.DobleClic(tipos->id, kX, kYPrimera + (tipo - 1) * kAltoFilaTipoElemento)) {
    return ::testing::AssertionFailure() << "no double click";
  }
  if (!e.EsperarCerrada(tipos->id)) {
    return ::testing::AssertionFailure() << "the double click on kind " << tipo << " did not take it";
  }
  return ::testing::AssertionSuccess();
}


::testing::AssertionResult ImprimirSimplificadaEnPdf(CCamino& camino, const std::filesystem::path& pdf) {
  camino.TraerPrincipal();
  auto& e = camino.Escritorio();
  e.Tecla("ctrl+p");
  // The notice is known as an active window with an empty title, waited for up to 20 seconds.
  const bool aviso = EsperarHasta(
      [&] {
        const auto activa = e.VentanaActiva();
        return activa && activa->titulo.empty();
      },
      std::chrono::seconds(20));
  if (!aviso) return ::testing::AssertionFailure() << "Ctrl+P brought no notice of the form printed to the front";
  // Return closes the notice, after which the print dialog is filled as for the full declaration.
  e.Tecla("Return");
  return camino.ImprimirEnPdf(pdf);
}

}  // namespace e2e
