// One database of the program: a folder of table files, their extension, whether several users share it and how
// many times a locked resource is tried before the user is asked.
//
// The program has two, both global objects that live for the whole run: the network database (the store of
// declarations and their findings, shared) and the local database (page layouts, messages, lookup tables, not
// shared). Start-up opens both (AbrirBasesDatos); only then do DameBaseDatosRed and DameBaseDatosLocal hand them
// out.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Hallazgos.h"

namespace marco {

class CBaseDatos {
 public:
  // Empty folder and extension, not shared, one attempt; applies the options of the record engine.
  CBaseDatos();

  // Keeps the folder (a separator is added when it lacks one) and the shared flag; attempts := the given count
  // when shared (at least 1), else 1. Extension: empty → "DBF"; starting with "." → the three characters after
  // the point; otherwise its first three characters. Always 1.
  int Abrir(std::string_view directorio, bool compartida, int intentos, std::string_view extension);

  bool EsCompartida() const { return m_bCompartida; }
  int DameIntentos() const { return m_nIntentos; }
  // How long each try of a record, table or append lock waits for another user to let go: a shared database's
  // users take turns instead of refusing each other; a database of one user never waits.
  int DameEsperaIntento() const { return m_bCompartida ? kEsperaIntentoCompartidaMs : 0; }
  static constexpr int kEsperaIntentoCompartidaMs = 150;
  // How long one try of a read or a write waits for another user's writing to end (the record engine's own wait).
  // Another user's save is a few milliseconds, but on a loaded machine writing to disk it was seen to take more than
  // a second: a try that gave up sooner refused a person's save because someone else was saving. Three tries (the
  // store's attempts) thus wait about 6 s before the person is asked; the window repaints between tries.
  static constexpr int kEsperaOcupadoMs = 2000;
  std::string DameDirectorio() const { return m_directorio; }
  std::string DameExtension() const { return m_extension; }
  // Whether the folder holds table `tabla` (its file with the database's extension, the name's case aside): what
  // CTabla::Abrir needs to find before it opens one.
  bool ExisteTabla(std::string_view tabla) const;
  // The path of table `tabla`'s file: directory + name + "." + extension.
  std::string RutaTabla(std::string_view tabla) const;

  // A damaged table of this database: from then on it opens for reading only (the record engine's rescue: the rows
  // that can still be read are read, nothing is written into the file) for the rest of the run.
  bool TablaDanada(std::string_view tabla) const;
  void MarcarTablaDanada(std::string_view tabla) const;
  // A store in a folder this process may not write (DeclararAlmacenSoloLectura): its tables are read only, as a
  // damaged table's, for the rest of the run, and what would write says so with its own message.
  bool SoloLectura() const { return m_bSoloLectura; }
  void MarcarSoloLectura() { m_bSoloLectura = true; }
  // The findings of such a store's declarations as the checks of this run left them (its findings table cannot be
  // written): by declaration key (trailing blanks aside), each list in code order. A key not held here has the
  // findings its table stores. Kept for the run, so a declaration checked again can still be printed and filed.
  std::map<std::string, std::vector<SHallazgo>>& HallazgosDeLaSesion() const { return m_hallazgosSesion; }
  // A quick check of the table's file (its structure, every page): true when sound or when it cannot be checked
  // now (another user keeps it busy); false when damaged (a file that does not open as a table is damaged too),
  // with what is wrong in `problema`. Says nothing to the user and marks nothing.
  bool ComprobarTabla(std::string_view tabla, std::string* problema = nullptr) const;

  // The options every table of the program is opened with: deleted records hidden, exact seeks.
  static void PonerOpcionesMotor();

  // What a reader made of some tables of a database no other user writes (the local one: page layouts and the
  // page catalogue), kept under a key of the reader's own while those tables' files stay as they were (the same
  // file, size and times of change): a page's boxes are read from the table once in a run, not at every page shown
  // or printed. A shared database keeps nothing. Recordado gives what was kept under the key, or nothing when it
  // was not kept or a file changed since.
  template <typename T>
  std::shared_ptr<const T> Recordado(const std::string& clave) const {
    return std::static_pointer_cast<const T>(RecuerdoValido(clave));
  }
  void Recordar(const std::string& clave, std::initializer_list<std::string_view> tablas,
                std::shared_ptr<const void> valor) const;

 private:
  // A table's file as it was when something was read from it: its numbers, size and times, and the writes this
  // process had committed to it (a write within one tick of the file system's clock changes no time).
  struct SFirmaFichero {
    std::string ruta;
    unsigned long long dispositivo = 0, nodo = 0, escrituras = 0;
    long long tamano = 0, cambioS = 0, cambioNs = 0, estadoS = 0, estadoNs = 0;
    bool operator==(const SFirmaFichero&) const = default;
  };
  struct SRecuerdo {
    std::vector<SFirmaFichero> firmas;
    std::shared_ptr<const void> valor;
  };
  static bool Firmar(const std::string& ruta, SFirmaFichero& firma);
  std::shared_ptr<const void> RecuerdoValido(const std::string& clave) const;

  mutable std::map<std::string, SRecuerdo> m_recuerdos;
  mutable std::map<std::string, std::vector<SHallazgo>> m_hallazgosSesion;
  int m_nIntentos = 1;
  bool m_bCompartida = false;
  bool m_bSoloLectura = false;
  std::string m_directorio;
  std::string m_extension;
};

// The extension as a database keeps it (see CBaseDatos::Abrir).
std::string NormalizarExtension(std::string_view extension);

// The program's two databases. They exist from first use to the end of the run; callers never delete them.
CBaseDatos& BaseDatosRedPrograma();
CBaseDatos& BaseDatosLocalPrograma();

// The open network or local database; none until both have been opened at start-up.
CBaseDatos* DameBaseDatosRed();
CBaseDatos* DameBaseDatosLocal();

// Hands the two databases out (after both opened) or stops handing them out.
void PublicarBasesDatos(bool abiertas);

// The tables of the store of declarations (the network database): the declarations', then the findings'.
inline constexpr std::string_view kTablasAlmacen[] = {"DatosDec", "Corregix"};
inline constexpr std::string_view kTablaHallazgosAlmacen = kTablasAlmacen[1];

// Checks the store's tables that are not known damaged yet; each one found damaged is marked so (it opens for
// reading only from then on) and said at once (see DeclararTablaDanada). A store this process may not write
// (AlmacenAdmiteEscritura) is made read-only first (DeclararAlmacenSoloLectura). 1 when every table of the store
// is sound and may be written, 0 otherwise. Without a store: 1.
int ComprobarAlmacen(CBaseDatos* red);
// A table of the store found damaged (at a check or at a write): marked so, and said once, naming the file and how
// to recover. The declarations' table: ALM006, the store is only read from then on. The findings' table: ALM009,
// the declarations are still written; only the findings are not, so printing and filing wait for the recovery.
void DeclararTablaDanada(CBaseDatos& base, std::string_view tabla);
// Whether the store of declarations can be written: false once its declarations' table is known damaged or the
// store read-only (without a store: true, and whatever writes finds there is none). A damaged findings' table does
// not stop it.
bool AlmacenEscribible(const CBaseDatos* red);
// What keeps this process from writing the store, as the system answers (a file made and taken away again in the
// folder; each table's file and its lock file opened for writing), when it refuses for want of permission or
// because the disk is read-only: nothing, the folder, or a file of the store (its path and its owner: the user's
// name, or the number when the system knows no name; whether that is this process's own user). Any other failure
// (a full disk) is not this one's to say.
struct SEscrituraAlmacen {
  enum class EImpide { Nada, Carpeta, Fichero };
  EImpide impide = EImpide::Nada;
  std::string fichero;
  std::string propietario;
  bool propio = true;
};
SEscrituraAlmacen ComprobarEscrituraAlmacen(const CBaseDatos& red);
// Whether this process may write the store's folder and its files (ComprobarEscrituraAlmacen finds nothing).
bool AlmacenAdmiteEscritura(const CBaseDatos& red);
// A store this process may not write: every table of it read only from now on, and said once at start, with what
// keeps it from writing and what the person can do: the folder (ALM010, naming it), files of another user (ALM012,
// naming that user), files of the person's own without the permission to write (ALM013, naming the folder). The
// declarations open, print and export; nothing is written.
void DeclararAlmacenSoloLectura(CBaseDatos& red,
                                const SEscrituraAlmacen& motivo = {SEscrituraAlmacen::EImpide::Carpeta, {}, {}, true});
// The message of a write the store refused because it is only read: ALM011 for a read-only store, else ALM008 (a
// damaged one).
std::string_view CodigoAlmacenSoloLectura(const CBaseDatos* red);

}  // namespace marco
