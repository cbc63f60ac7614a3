// One road a person takes through the program: a private desktop, the program with its own folders, and the
// person's moves at the level the roads speak of (wait for a window, bring it forward, walk to a box, read a box's
// text through the clipboard). The steps of a road are GoogleTest tests of one suite that share one CCamino, built
// by the suite and torn down with it, so every process it started ends with the road, also when a step fails.
//
// Each step that fails leaves a picture of the screen, the list of windows and the program's output in the road's
// folder (<build>/e2e/salida/<road>/), and prints where they are.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Escritorio.h"
#include "Korvelix.h"
#include "Paginas.h"

namespace e2e {

// The NIF the roads give their declarant (a valid one).
inline constexpr const char* kNif = "12345678Z";
// The page ids (page sources) of page 1 of the two income-tax forms: the simplified one (D-101), where a new
// declaration starts, and the ordinary one (D-100).
inline constexpr int kPagina1Simplificada = 101;
inline constexpr int kPagina1Ordinaria = 201;

// Titles of the windows the roads wait for (extended regular expressions, matched without regard to case).
namespace titulos {
inline constexpr const char* kIntroduccion = "^INTRODUCCI.{1,2}N$";
inline constexpr const char* kPrincipal = "^Korvelix";
inline constexpr const char* kIndice = "ndice de Declaraciones";
inline constexpr const char* kAsistente = "^DATOS FAMILIARES AL 31/12/1999";
inline constexpr const char* kTrabajo = "RENDIMIENTOS DEL TRABAJO";
inline constexpr const char* kIrAPagina = "^Ir a p";
inline constexpr const char* kImprimir = "^Imprimir$";
inline constexpr const char* kAviso = "^ATENCI";
inline constexpr const char* kHallazgos = "^Avisos y errores";
inline constexpr const char* kDescendientes = "^HIJOS Y OTROS DESCENDIENTES SOLTEROS";
inline constexpr const char* kConfirmacionInternet = "^Presentaci.{1,2}n por Internet$";
inline constexpr const char* kFicheroInternet = "^Generar el fichero para Internet$";
inline constexpr const char* kInternetEscrito = "^INTERNET$";
inline constexpr const char* kExportacion = "^Exportaci.{1,2}n de declaraciones";
inline constexpr const char* kFicheroExportar = "^Exportar$";
inline constexpr const char* kImportacion = "^Importaci.{1,2}n de declaraciones";
inline constexpr const char* kFicheroImportar = "^Importar$";
// The notices an export and an import end with; the same patterns as their file dialogs' (case is not told apart),
// which are closed by then.
inline constexpr const char* kAvisoExportacion = "^EXPORTAR$";
inline constexpr const char* kAvisoImportacion = "^IMPORTAR$";
inline constexpr const char* kCalculadora = "^Calculadora$";
inline constexpr const char* kAyuda = "^AYUDA$";
}  // namespace titulos

// A person as page 1 of an income-tax declaration takes them: the office codes, the NIF, the surnames and the name.
struct SIdentificacion {
  std::string delegacion;
  std::string administracion;
  std::string nif;
  std::string apellido1;
  std::string apellido2;
  std::string nombre;
  // The name line the headers, the printed sheets and the bar-code record show (LineaNombre).
  std::string Linea() const;
};

class CCamino {
 public:
  // Starts the program as a person does (CKorvelix::Arrancar) and passes its introduction screen
  // (PasarIntroduccion); `antesDeArrancar`, when given, prepares the program's folders (e.g. a store of
  // declarations) before it starts; `sinPasarPermisos`: the program meets permissions as any user does
  // (CKorvelix::PonerSinPasarPermisos). What failed is in ErrorArranque.
  explicit CCamino(const std::string& nombre, std::function<void(const CKorvelix&)> antesDeArrancar = {},
                   bool sinPasarPermisos = false);
  ~CCamino();

  // Ends the program and starts it again with new, empty folders in `subcarpeta` of the road's folder (another
  // installation on the same desktop), as the one instance of them unless `unaInstancia` is false; `programa`, when
  // given, is the program started (an installed one) in place of the build's. A person's start (no further options
  // `otras`) has its introduction screen passed too; with options, what comes up is the caller's.
  ::testing::AssertionResult ArrancarOtraInstalacion(const std::string& subcarpeta, bool unaInstancia = true,
                                                     const std::vector<std::string>& otras = {},
                                                     const std::filesystem::path& programa = {});
  // Ends the program and starts it again on the same folders (its profile and store as they are now), as a person's
  // start, its introduction passed with Return held down for `returnSostenido` (PasarIntroduccion).
  ::testing::AssertionResult ArrancarDeNuevo(std::chrono::milliseconds returnSostenido = {});
  // The introduction screen of a start comes up in front with the focus, and Return (its "Continuar") closes it
  // before it would close by itself; with `returnSostenido`, Return is held down that long (a person who keeps it
  // down: past the repeat delay the key repeats into whatever comes next).
  ::testing::AssertionResult PasarIntroduccion(std::chrono::milliseconds returnSostenido = {});
  // Ctrl+Q in the main window (brought forward first) ends the process within `plazo`; it is then gone from the
  // process list.
  ::testing::AssertionResult SalirConCtrlQ(std::chrono::milliseconds plazo = std::chrono::seconds(5));

  CEscritorio& Escritorio() { return *m_pEscritorio; }
  CKorvelix& Programa() { return *m_pPrograma; }
  const std::filesystem::path& Carpeta() const { return m_carpeta; }
  // Empty when the desktop and the program are up; else why not.
  const std::string& ErrorArranque() const { return m_errorArranque; }

  // Marks a step as reached, and asks whether an earlier one was: later steps that need it fail at once, naming
  // it, instead of waiting for windows that cannot come.
  void Alcanzado(const std::string& paso) { m_pasos.insert(paso); }
  bool HaAlcanzado(const std::string& paso) const { return m_pasos.count(paso) != 0; }

  // Waits for the window and checks that it came to the front with the focus, as a person expects of a window that
  // opens for them. When it stayed behind, the failure is recorded (not fatal) and the window is brought forward
  // the way a person would, with a click on it, so that the road can go on.
  std::optional<SVentana> VentanaDelante(const std::string& patron, const std::string& queEs,
                                         std::chrono::milliseconds plazo = kPlazoVentana);

  // Presses Tab `veces` times.
  bool Tabular(int veces);
  // On page `pagina` (its source), from box `desde` with the focus to box `hasta`, with Tab.
  ::testing::AssertionResult TabularEntre(int pagina, int desde, int hasta);

  // ---- the clipboard ----
  // The text of the box that has the focus, as the box itself copies it (Home, Shift+End, Ctrl+C); none when
  // nothing reached the clipboard.
  std::optional<std::string> TextoCasillaActiva();
  // The box that has the focus (`queEs` names it in a failure) shows `esperado`: its text as it stands, or as
  // `lectura` reads it (Digitos: an amount's digits, without its thousands separators; Recortado: without the
  // blanks around it).
  ::testing::AssertionResult CasillaActivaMuestra(const std::string& esperado, const std::string& queEs,
                                                  const std::function<std::string(const std::string&)>& lectura = {});
  // The whole text of the control that has the focus (Ctrl+A, Ctrl+C: a list, a summary, a multi-line box); none
  // when nothing reached the clipboard.
  std::optional<std::string> TextoCompleto();
  // The whole text of the description box of the activity selection `seleccion` (the multi-line box above its
  // buttons, which a double click gives the focus); none when nothing reached the clipboard.
  std::optional<std::string> TextoDescripcionSeleccion(const SVentana& seleccion);
  // An amount typed into the box a holder box hands the focus on to, as a person who checks what the box took:
  // the holder's box hands the focus on when the program is free to, so digits typed ahead of that are refused
  // there; `cifras` is typed again over what the box holds until its text has those digits.
  ::testing::AssertionResult TeclearImporteTrasTitular(const std::string& cifras);
  // In the work-income dialog, the payer row that has the focus: its holder `titular` (a person's letter: D the
  // declarant, C the spouse), its money pay `cifras` (TeclearImporteTrasTitular) and, after Tab, its withholding
  // `retencion`; the focus stays on the withholding.
  ::testing::AssertionResult TeclearPagador(const std::string& titular, const std::string& cifras,
                                            const std::string& retencion);
  // In the work-income dialog, from the withholding of a payer whose holder takes no disability key: Tab along the
  // payer's own fields below it (the dialog walks a payer, one column of the layout, before the next one) to the
  // next payer's holder.
  bool SiguientePagador();

  // The page source of a page of the program.
  std::optional<CPaginaFuente> Pagina(int pagina) const;

  // ---- the moves the roads share ----
  // The main window up and with the focus.
  ::testing::AssertionResult PrincipalActiva();
  // A new declaration from the index: its name typed into "Declaración:", which has the focus, and "&Alta"; the
  // personal data wizard comes to the front.
  ::testing::AssertionResult AltaDesdeIndice(const std::string& clave);
  // A new wealth-tax declaration from the index: its name, "&Patrimonio", "&Alta"; the index closes and the main
  // window, with the declaration's first page, has the focus.
  ::testing::AssertionResult AltaPatrimonioDesdeIndice(const std::string& clave);
  // The personal data wizard of a new declaration answered for a declarant alone: single, no children, born in
  // 1960, community `comunidad` (its code); "Aplicar" closes it.
  ::testing::AssertionResult AsistenteDeclaranteSolo(const std::string& comunidad);
  // A stored declaration opened from the index: its name typed (none: the one selected), "&Seleccionar"; the
  // index closes and the main window has the focus.
  ::testing::AssertionResult AbrirDesdeIndice(const std::string& clave = {});
  // Goes to page `numero` of the open declaration with the go-to-page command (Ctrl+I).
  ::testing::AssertionResult IrAPagina(int numero);
  // From the box that has the focus when page `pagina` opens, walks to the box with identifier `id`; the boxes
  // before it for which `pasaDeLargo` holds take no focus now (e.g. those a rule has locked).
  ::testing::AssertionResult IrACasilla(int pagina, const std::string& id,
                                        const std::function<bool(const SCasillaPagina&)>& pasaDeLargo = {});
  // The same to box number `numero`.
  ::testing::AssertionResult IrACasilla(int pagina, int numero);
  // On page `pagina`, from the box it opens on, the office codes typed as a person does: `delegacion` into box
  // `casillaDelegacion`, `administracion` into box `casillaAdministracion` (after it), and Tab to leave it (each
  // office is looked up as its code box is left).
  ::testing::AssertionResult TeclearOficina(int pagina, int casillaDelegacion, const std::string& delegacion,
                                            int casillaAdministracion, const std::string& administracion);
  // A new declaration `clave` from the index in front (AltaDesdeIndice), its wizard answered for a declarant alone
  // of community `comunidad` (AsistenteDeclaranteSolo); the main window has the focus again, on page 1.
  ::testing::AssertionResult AltaDeclaranteSolo(const std::string& clave, const std::string& comunidad);
  // A person's identification on page 1 of declaration `clave` (Ctrl+I), whose page source is `pagina` (101 the
  // simplified form's, 201 the ordinary form's), from the box it opens on: the office codes into boxes 3 and 4
  // (TeclearOficina), then the NIF (checked as typed), the first and second surname and the name, the boxes that
  // follow them, each typed and left with Tab; Ctrl+G, and the stored row holds the NIF, the first surname and the
  // name.
  ::testing::AssertionResult TeclearIdentificacion(const std::string& clave, int pagina,
                                                   const SIdentificacion& persona);
  // "&Declaración", "&Ordinaria (D-100)": the open declaration passes to the ordinary form.
  void PasarAOrdinaria();
  // "&Declaración", "&Persona", then the person by its mnemonic ("u" the family unit, "d" the declarant, "c" the
  // spouse, "1" and "2" the children): the pages show that person.
  void ElegirPersona(const std::string& letra);
  // "&Declaración", "&Estado de la Declaración": the findings list comes up, the findings it stores for declaration
  // `clave` are read and hold no error (the failure names them) and Escape closes the list; `hallazgos`, when given,
  // gets the findings read.
  ::testing::AssertionResult EstadoSinErrores(const std::string& clave,
                                              std::vector<SHallazgoGuardado>* hallazgos = nullptr);
  // The main window brought forward, as a click on it does (a window that just closed may have left it behind).
  void TraerPrincipal();
  // An entry of the main window's menus by its keys: Alt and the menu's letter, then the entry's letter.
  void OrdenDelMenu(const std::string& menu, const std::string& entrada);
  // "&Declaración", "&Estado de la Declaración": the check runs and the findings list comes to the front.
  std::optional<SVentana> EstadoDeLaDeclaracion();
  // A double click on the first finding of the findings list in front, which takes the person to its box; the
  // pointer then rests in the screen's corner again. False when the list is not up or did not close.
  ::testing::AssertionResult IrAlPrimerHallazgo();
  // Waits (10 s) until the findings stored for declaration `clave` satisfy `condicion`; gives the last ones read,
  // and in `motivo` why none could be read.
  std::vector<SHallazgoGuardado> EsperarHallazgos(
      const std::string& clave, const std::function<bool(const std::vector<SHallazgoGuardado>&)>& condicion,
      std::string& motivo);
  // From the print dialog in front: "Fichero PDF:" with the path `pdf` typed, "Aceptar"; the notice after printing
  // closed with "&Aceptar"; the file waited for (30 s).
  ::testing::AssertionResult ImprimirEnPdf(const std::filesystem::path& pdf);
  // Prints the open declaration to the PDF file `pdf` (Ctrl+P): the findings the check shows first are passed with
  // "&Imprimir" when they are only warnings; in the print dialog the PDF output is chosen, its path typed and
  // "Aceptar" pressed; the notice after the run is closed; the file exists. `cerradaPorErrores`, when given, is set
  // when an error among the findings kept the print dialog closed (the findings list is closed then).
  ::testing::AssertionResult ImprimirDeclaracionEnPdf(const std::filesystem::path& pdf, bool* cerradaPorErrores = nullptr);
  // "&Archivo", "Generar &fichero para Internet...": the notice is accepted, `fichero` typed in the file dialog;
  // the file exists, and the notice that says where it was written comes up and is closed.
  ::testing::AssertionResult GenerarFicheroInternet(const std::filesystem::path& fichero);
  // The same into the file `nombre` of the folder "presentacion" of the road's folder (made first); `texto` gets the
  // file as written, whose first line, ended by CR LF, begins with `inicio` (the model and page 1: "10101 ").
  ::testing::AssertionResult GenerarFicheroInternet(const std::string& nombre, const std::string& inicio,
                                                    std::string& texto);
  // A file dialog titled `titulo` in front: the whole path `fichero` typed into it, and Enter (again, as a person
  // does, while the first only closed the completion of the path).
  ::testing::AssertionResult ElegirFichero(const char* titulo, const std::filesystem::path& fichero,
                                           const std::string& queEs);
  // The program's notice after an operation, if any: closed with Enter until the main window is in front. It does
  // not wait for a notice still to come: one that comes late takes the next keys (its "&Aceptar" is Alt+A).
  void CerrarAviso();
  // The notice an operation always ends with, titled `titulo` (`queEs` names it in a failure): waited for up to
  // `plazo`, then closed with "&Aceptar".
  ::testing::AssertionResult AceptarAviso(const char* titulo, const std::string& queEs,
                                          std::chrono::milliseconds plazo = std::chrono::seconds(20));
  // "&Archivo", "I&mportar...": the exchange file `fichero` chosen in the open dialog "Importar", then the
  // declarations it holds (every one comes ticked) taken with Enter; the notice after the import closed.
  ::testing::AssertionResult Importar(const std::filesystem::path& fichero);
  // "&Archivo", "&Exportar": income tax chosen, the declarations as the list offers them (with `marcarPrimera`,
  // the first ticked), the file `fichero`; waits for the file and closes the notice.
  ::testing::AssertionResult ExportarRenta(const std::filesystem::path& fichero, bool marcarPrimera);
  // The same for the tax `patrimonio` names (wealth tax, the second of the choice, or income tax), the first
  // `marcadas` declarations of the list alone ticked (all unticked with "&Desmarcar todas" first); 0 takes the list
  // as it opens.
  ::testing::AssertionResult Exportar(bool patrimonio, const std::filesystem::path& fichero, int marcadas);
  // Waits (10 s) until the stored row of declaration `clave` satisfies `condicion`; gives the last row read,
  // which the caller checks field by field, and in `motivo` why none could be read.
  std::optional<SDeclaracionGuardada> EsperarGuardada(const std::string& clave,
                                                      const std::function<bool(const SDeclaracionGuardada&)>& condicion,
                                                      std::string& motivo);
  // The open declaration `clave` saved (Ctrl+G in the main window, brought forward first) and its stored row waited
  // for, closed with "Abrir declaración" (Ctrl+O) and opened again from the index (AbrirDesdeIndice): gives the row
  // stored before closing; none, and in `motivo` why, when a move failed.
  std::optional<SDeclaracionGuardada> GuardarCerrarYAbrir(const std::string& clave, std::string& motivo);
  // The stored row of declaration `clave`, read now, has the form and the data area of `antes` (nothing changed them
  // since).
  ::testing::AssertionResult GuardadaComoAntes(const std::string& clave, const SDeclaracionGuardada& antes);
  // On page 2 of an income-tax declaration, its work-income box with the focus (where the page opens): the first
  // digit of `cifras` opens the work-income dialog, whose first payer takes the declarant "D", the money pay `cifras`
  // and the withholding `retencion` (TeclearPagador); "&Aceptar" closes it and the box shows `cifras`.
  ::testing::AssertionResult TeclearTrabajoDelDeclarante(const std::string& cifras, const std::string& retencion);

  // Keeps the screen, the windows and the program's output for a failed step; gives the picture's path.
  std::filesystem::path GuardarFallo(const std::string& paso);
  // The toolkit's warnings and criticals about the program's windows (Toolkit.h) written since the last call, by
  // the program and by those the road started before it; every step of a road fails on one (CPasoCamino).
  std::vector<std::string> AvisosToolkit();

 private:
  // The keys that copy a text (the last one Ctrl+C), then the clipboard's text once it has one (3 s).
  std::optional<std::string> Copiar(const std::vector<std::string>& teclas);

  std::filesystem::path m_carpeta;
  std::unique_ptr<CEscritorio> m_pEscritorio;
  std::unique_ptr<CKorvelix> m_pPrograma;
  bool m_bSinPasarPermisos = false;
  std::string m_errorArranque;
  std::set<std::string> m_pasos;
  // What an earlier program of the road wrote and no step has read yet.
  std::vector<std::string> m_avisosToolkit;
};

// A failure naming every line about the program's windows the toolkit wrote (CCamino::AvisosToolkit) `cuando`.
void ComprobarAvisosToolkit(CCamino& camino, const std::string& cuando);

// The base of the steps of a road: a step fails when the toolkit wrote a warning or a critical about the program's
// windows while it ran (the program's start-up in the first step); a failed step leaves its picture; a road whose
// desktop could not start fails every step with the reason.
class CPasoCamino : public ::testing::Test {
 protected:
  virtual CCamino* CaminoActual() = 0;
  void SetUp() override;
  void TearDown() override;
};

// The steps of road `Camino` (the suite's own class, which derives from this one): the road's CCamino, named after
// the suite, lives from the suite's SetUpTestSuite to its end. A road that prepares the program's folders before
// the program starts (a store of declarations: ConAlmacen) says how in its own static AntesDeArrancar(); one whose
// program must meet permissions as any user does (a store it may not write) says so in its static SinPasarPermisos().
template <typename Camino>
class CPasoDe : public CPasoCamino {
 public:
  static void SetUpTestSuite() {
    Estado() = std::make_unique<CCamino>(::testing::UnitTest::GetInstance()->current_test_suite()->name(),
                                         Camino::AntesDeArrancar(), Camino::SinPasarPermisos());
  }
  static void TearDownTestSuite() {
    if (Estado()) ComprobarAvisosToolkit(*Estado(), "after the last step");
    Estado().reset();
  }
  static std::function<void(const CKorvelix&)> AntesDeArrancar() { return {}; }
  static bool SinPasarPermisos() { return false; }

 protected:
  static std::unique_ptr<CCamino>& Estado() {
    static std::unique_ptr<CCamino> camino;
    return camino;
  }
  CCamino* CaminoActual() override { return Estado().get(); }
  CCamino& C() { return *Estado(); }
  CEscritorio& E() { return C().Escritorio(); }
};

// What a road that starts on a store of declarations gives CCamino: the store made with `declaraciones` before the
// program starts (a failure to make it fails the road).
std::function<void(const CKorvelix&)> ConAlmacen(std::vector<SDeclaracionGuardada> declaraciones);
// The whole of a file the program wrote (empty when it cannot be read).
std::string LeerFichero(const std::filesystem::path& ruta);
// The line of an Internet file `texto` that begins with `inicio` (the model, the page and the sheet mark: "10007 ")
// without its CR LF; none when no line ended by CR LF begins so.
std::optional<std::string> LineaInternet(const std::string& texto, const std::string& inicio);

// The digits of a box's text (amounts show thousands separators).
std::string Digitos(const std::string& texto);
// A stored or copied text without the blanks, line ends and zero bytes around it.
std::string Recortado(std::string texto);
// A whole amount as the boxes and the printed pages show it: "." between thousands, a minus sign in front of a
// negative one.
std::string ImporteComoSeVe(double importe);
// Whether a page's text shows an amount whole (not as the tail or the head of a longer figure).
bool MuestraImporte(const std::string& texto, const std::string& importe);
// The name line of a person as the headers, the printed sheets and the bar-code record show it: the surnames, then
// a comma and the name ("FERNANDEZ LOPEZ, XOAN"); a surname left blank is left out.
std::string LineaNombre(const std::string& apellido1, const std::string& apellido2, const std::string& nombre);
// Whether a page's text shows a name line whole, whatever the blanks the page's layout put between its words.
bool MuestraLineaNombre(const std::string& texto, const std::string& linea);

// The folder where roads keep what they leave (the build's e2e/salida unless KORVELIX_E2E_SALIDA says otherwise).
std::filesystem::path CarpetaSalida();

// The errors among stored findings, as " code (page, box)" each; empty when there is none.
std::string Errores(const std::vector<SHallazgoGuardado>& hallazgos);

// Pages of a PDF file (pdfinfo); none when it cannot be read.
std::optional<int> PaginasPdf(const std::filesystem::path& pdf);
// The text of one page of a PDF file as its reader lays it out (pdftotext -layout); none when it cannot be read.
std::optional<std::string> TextoPaginaPdf(const std::filesystem::path& pdf, int pagina);
// A word of a page of a PDF file and where it lies, as fractions of the page's width and height from its top left.
struct SPalabraPdf {
  std::string texto;
  double izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
};
// The words of one page of a PDF file with their places (pdftotext -bbox); none when it cannot be read.
std::optional<std::vector<SPalabraPdf>> PalabrasPaginaPdf(const std::filesystem::path& pdf, int pagina);
// Renders one page of a PDF file as a PNG (pdftoppm) at `ppp` dots per inch.
bool PaginaPdfComoPng(const std::filesystem::path& pdf, int pagina, int ppp, const std::filesystem::path& png);
// The PDF417 symbols of one page of a PDF file (rendered at 300 dots per inch into `png`), read by the independent
// reader of the tests and joined in their sequence's order; empty when there is none or the sequence is not whole.
std::vector<std::uint8_t> SimbolosPdf417(const std::filesystem::path& pdf, int pagina, const std::filesystem::path& png);

// "&Archivo", "&Salir" from the main window, over a changed declaration: the question whether to save it comes in
// front and "No" (Alt+N) answers it; `estado` takes the program's wait status once it ended. A failure when the
// main window was not active, no question came or the program still ran 10 s after the answer.
::testing::AssertionResult SalirSinGuardar(CCamino& camino, std::optional<int>& estado);

// ---- the ordinary form (D-100) of a whole declaration, as the roads of its kinds of taxpayer take it ----
// From the index in front: a new declaration `clave` of a declarant alone of community `comunidad`
// (CCamino::AltaDeclaranteSolo), the form switched to D-100 (CCamino::PasarAOrdinaria) and Ctrl+G, which stores it
// as a D-100 (waited for).
::testing::AssertionResult NuevaOrdinariaDeclaranteSolo(CCamino& camino, const std::string& clave,
                                                        const std::string& comunidad);

// On page 7 of D-100 (opened with Ctrl+I): the first entity of section E2, its tax number `nif`, kind 2 and option
// `opcion` typed into its row; the question of the holder's activities (a window without a caption, which a kind-2
// entity asks as its option is left) ticked with Space and accepted with "&Aceptar"; then the base it imputes,
// `base`, typed into the box after the option, which has the focus again, and left with Tab. With `rehusada`, that
// option is typed first and left: the refusal of an option naming a person the declaration does not have (OPCE001,
// titled "OPCIÓN") comes in front (the screen kept as opcion_<rehusada>_rehusada.png); Return closes it, and the
// option box, which keeps the focus and the option the row had (none), takes `opcion` typed over it.
::testing::AssertionResult TeclearEntidadImputada(CCamino& camino, const std::string& nif, const std::string& opcion,
                                                  const std::string& base, const std::string& rehusada = {});
// On page 9 of D-100, the element-type list in front (leaving a new holder of section F3 opens it): a double click
// on its kind `tipo` (1 to 4, its rows top to bottom) takes it and closes the list.
::testing::AssertionResult ElegirTipoDeElemento(CCamino& camino, int tipo);

// Prints to the PDF file `pdf` (Ctrl+P, the main window brought forward first) a declaration that holds nothing only
// the ordinary form has: the notice without a title that the simplified form is printed comes to the front and
// Return goes on to the print dialog (CCamino::ImprimirEnPdf).
::testing::AssertionResult ImprimirSimplificadaEnPdf(CCamino& camino, const std::filesystem::path& pdf);

}  // namespace e2e

// A step that needs an earlier one: fails at once, naming it, when that step was not reached.
#define REQUIERE_PASO(camino, paso)                                                               \
  do {                                                                                            \
    if (!(camino).HaAlcanzado(paso)) GTEST_FAIL() << "needs the step \"" << (paso) << "\", which failed"; \
  } while (0)
