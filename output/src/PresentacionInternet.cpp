/*
 * Builds the file a declaration is filed with over the Internet. It supplies the fixed dialog
 * texts, checks the path the user picks, and proposes a starting path. PresentarPorInternet runs
 * the steps in a fixed order through the document and dialog interfaces: validate, save, confirm,
 * pick a file, create a writer, write. It returns at the first step that stops, so each
 * EPresentacion value tells where the flow ended.
 */
#include "output/PresentacionInternet.h"

#include <wx/app.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <system_error>

namespace salida {

namespace {

// The findings list's result that lets the file be written.
constexpr int kSeguirHallazgos = 6;

// The dialog's paragraphs in display order. The count handed out comes from std::size, so it
// follows any entry added or removed here.
constexpr std::string_view kTextosDlg[] = {
    "Se va a generar un fichero con los datos que contiene la declaraci\xF3n seleccionada, para su presentaci\xF3n "
    "v\xED" "a Internet.",
    "Confirme o modifique el nombre del fichero, teniendo en cuenta que deber\xE1 facilitarlo en el momento de "
    "realizar la presentaci\xF3n.",
    "Si la declaraci\xF3n resulta a INGRESAR deber\xE1 disponer, adem\xE1s, del NRC justificante del ingreso.",
    "El fichero podr\xE1 transmitirse despu\xE9s a la O.V.D.A. desde su p\xE1gina en Internet.",
    "Encontrar\xE1 m\xE1s informaci\xF3n en la p\xE1gina de la Agencia Tributaria en Internet.",
};

}  // namespace

std::string TextoConfirmacionInternet() {
  // The literal is split after each escape followed by a hex letter: written as one literal,
  // "\xEDa" would be read as a single escape \xEDa, which does not fit in a char.
  return "Este proceso genera un fichero que contiene la informaci\xF3n necesaria para presentar la declaraci\xF3n "
         "por v\xED" "a telem\xE1tica.\n\n"
         "El fichero se env\xED" "a despu\xE9s desde la p\xE1gina de la Agencia Tributaria en Internet, con una "
         "conexi\xF3n a Internet.";
}

// Sets cuantos to the array length (five here) and returns a pointer to the first element. The
// array has static storage, so the pointer stays valid for the whole program.
const std::string_view* TextosDlgInternet(std::size_t& cuantos) {
  cuantos = std::size(kTextosDlg);
  return kTextosDlg;
}

// For example, "" gives Vacia, "dir/" gives Carpeta because it has no filename, an existing
// "dir/x.txt" gives Reemplazar, and a new one gives Aceptada.
ERutaInternet ComprobarRutaInternet(const std::filesystem::path& ruta) {
  if (ruta.empty() || !ruta.has_filename()) return ruta.empty() ? ERutaInternet::Vacia : ERutaInternet::Carpeta;
  // The error_code overloads do not throw; on error they return false, so a path that cannot be
  // inspected falls through to Aceptada.
  std::error_code ec;
  if (std::filesystem::is_directory(ruta, ec)) return ERutaInternet::Carpeta;
  if (std::filesystem::exists(ruta, ec)) return ERutaInternet::Reemplazar;
  return ERutaInternet::Aceptada;
}

std::filesystem::path RutaInicialInternet(std::string_view nombre) {
  std::filesystem::path carpeta;
  // The documents folder is asked for only while an application object exists. A missing or
  // non-directory result falls back to the home folder, and nombre is appended as the file name.
  if (wxTheApp != nullptr) carpeta = wxStandardPaths::Get().GetDocumentsDir().utf8_string();
  std::error_code ec;
  if (carpeta.empty() || !std::filesystem::is_directory(carpeta, ec)) {
    carpeta = wxGetHomeDir().utf8_string();
  }
  return carpeta / std::string(nombre);
}

EPresentacion PresentarPorInternet(IDocumentoPresentacion& documento, IDialogosPresentacion& dialogos) {
  documento.ConfirmarCampoActivo();
  // The check in filing mode: an error keeps the file from being made; the list says which and where.
  if (documento.ValidarPresentacion() == 0 && dialogos.MostrarHallazgos() != kSeguirHallazgos) {
    // Only a validation result of 0 opens the findings list, and the flow stops unless the list
    // returns kSeguirHallazgos. Any other validation result goes straight on to saving.
    return EPresentacion::ConErrores;
  }
  // The file holds what is stored: the declaration is saved first.
  if (documento.GuardarDeclaracion() != 1) return EPresentacion::SinGuardar;
  if (!dialogos.ConfirmarPresentacion()) return EPresentacion::NoConfirmada;
  // The document's file name is the dialog's starting name. An empty optional means no file was
  // chosen.
  const std::optional<std::filesystem::path> fichero = dialogos.PedirFichero(documento.NombreFichero());
  if (!fichero) return EPresentacion::SinFichero;
  std::unique_ptr<CInetFichero> escritor = documento.CrearEscritor();
  if (!escritor) return EPresentacion::Fallida;
  // Only a return of 1 counts as written. On any other value, the writer is handed to
  // MostrarResultado before reporting Fallida.
  if (dialogos.Generar(*escritor, *fichero) != 1) {
    dialogos.MostrarResultado(*escritor);
    return EPresentacion::Fallida;
  }
  dialogos.MostrarEscrito(*fichero);
  return EPresentacion::Escrita;
}

}  // namespace salida
