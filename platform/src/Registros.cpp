/*
 * Keeps tables of typed fields in an SQLite file, using three tables: esquema for the fields,
 * etiquetas for named key expressions, and filas with one column per field plus one key column per
 * tag. CTablaRegistros moves a current row through the file in record-number order or in a tag's
 * (key, recno) order. It reads and writes that row's fields, each write in its own transaction
 * unless a batch holds one open. A lock file beside the table orders writers and record locks
 * between processes. A table opened for rescue reads a damaged file into memory once.
 * CMotorRegistros keeps open tables by work area and hands them its options.
 */
#include "platform/Registros.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

#include "RegistrosBloqueos.h"
#include "platform/Nombres.h"
#include "platform/Numeros.h"
#include "platform/Texto.h"

namespace fs = std::filesystem;

namespace plataforma {
namespace {

// Marks a file as a table of this engine ("KRX1") and the version of its layout.
constexpr int kIdAplicacion = 0x4B525831;
// Abrir refuses any file whose user_version differs from this.
constexpr int kVersionFormato = 1;
// The pages of cache a check of the whole file reads through (see ComprobarFichero).
constexpr int kPaginasCacheComprobacion = 16;

std::string N(std::size_t n) { return std::to_string(n); }
// Field columns are c1, c2… from index 0, and tag key columns are k1, k2… from tag number 1. Both
// match the numbers stored in esquema and etiquetas.
std::string Columna(std::size_t indice) { return "c" + N(indice + 1); }
std::string ColumnaClave(int etiqueta) { return "k" + std::to_string(etiqueta); }

// These two letters are left out of whole-row reads and loaded one field at a time when asked for
// (see Columnas and ValorDe).
bool Grande(char letra) { return letra == 'M' || letra == 'B'; }

// Copies a column's bytes whatever its storage class; NULL and empty values both give an empty
// string.
std::string Bytes(sqlite3_stmt* s, int col) {
  const void* p = sqlite3_column_blob(s, col);
  const int n = sqlite3_column_bytes(s, col);
  if (p == nullptr || n <= 0) return {};
  return std::string(static_cast<const char*>(p), static_cast<std::size_t>(n));
}

// Gives exactly ancho bytes, starting as spaces, into which CopiaFija puts the text.
std::string Ajusta(std::string texto, std::size_t ancho) {
  std::string r(ancho, ' ');
  CopiaFija(r.data(), ancho, texto);
  return r;
}

CValor Vacio(const CCampoTabla& c) {
  switch (c.letra) {
    case 'C': case 'D': return CValor::DeTexto(std::string(static_cast<std::size_t>(c.ancho), ' '));
    case 'N': case 'F': case 'I': return CValor::DeNumero(0);
    case 'L': return CValor::DeLogico(false);
    default: return CValor::DeTexto({});
  }
}

// Reads column `col` as the value of field `c`; a cell of the wrong kind (a damaged file) gives the blank value.
CValor ValorColumna(sqlite3_stmt* s, int col, const CCampoTabla& c) {
  const int tipo = sqlite3_column_type(s, col);
  switch (c.letra) {
    case 'C':
    case 'D':
      if (tipo != SQLITE_BLOB && tipo != SQLITE_TEXT) return Vacio(c);
      return CValor::DeTexto(Ajusta(Bytes(s, col), static_cast<std::size_t>(c.ancho)));
    case 'N':
    case 'F':
    case 'I': {
      // Integers are read as doubles as well; a stored value that is not finite reads as 0.
      if (tipo != SQLITE_INTEGER && tipo != SQLITE_FLOAT) return Vacio(c);
      const double v = sqlite3_column_double(s, col);
      return CValor::DeNumero(std::isfinite(v) ? v : 0);
    }
    // True only for a nonzero integer; any other storage, NULL included, reads as false.
    case 'L': return CValor::DeLogico(tipo == SQLITE_INTEGER && sqlite3_column_int64(s, col) != 0);
    default:
      if (tipo != SQLITE_BLOB && tipo != SQLITE_TEXT) return Vacio(c);
      return CValor::DeTexto(Bytes(s, col));
  }
}

// Texts are bound as blobs, so their bytes go in unchanged, with no text encoding.
// SQLITE_TRANSIENT makes SQLite copy them, so v need not outlive the call.
int Enlaza(sqlite3_stmt* s, int i, const CValor& v) {
  switch (v.tipo) {
    case ETipoValor::Texto:
      return sqlite3_bind_blob64(s, i, v.texto.data(), v.texto.size(), SQLITE_TRANSIENT);
    case ETipoValor::Numero: return sqlite3_bind_double(s, i, v.numero);
    case ETipoValor::Logico: return sqlite3_bind_int(s, i, v.logico ? 1 : 0);
    default: return sqlite3_bind_null(s, i);
  }
}

// Stores a field value in the kind its letter keeps.
int EnlazaCampo(sqlite3_stmt* s, int i, const CValor& v, const CCampoTabla& c) {
  // The cast truncates toward zero; PonerDouble has already truncated and range-checked such
  // values.
  if (c.letra == 'I') return sqlite3_bind_int64(s, i, static_cast<sqlite3_int64>(v.numero));
  return Enlaza(s, i, v);
}

// Resets a statement when the scope ends, so no read stays open between calls.
class CUso {
 public:
  explicit CUso(sqlite3_stmt* s) : s_(s) {}
  // Bindings are cleared as well, so a cached statement never carries one call's values into the
  // next.
  ~CUso() {
    if (s_ != nullptr) {
      sqlite3_reset(s_);
      sqlite3_clear_bindings(s_);
    }
  }
  CUso(const CUso&) = delete;
  CUso& operator=(const CUso&) = delete;

 private:
  sqlite3_stmt* s_;
};

// Whether a number can be stored in field c. Nothing non-finite fits anywhere. For letter N, the
// number as printed with the field's decimals must fit the width: a width of 5 refuses a value
// printed as 123.45. For letter I, the value must fit in 32 bits.
bool CabeEnCampo(double v, const CCampoTabla& c) {
  if (!std::isfinite(v)) return false;
  if (c.letra == 'N') return FormateaFijo(v, c.decimales).size() <= static_cast<std::size_t>(c.ancho);
  if (c.letra == 'I') return v >= INT32_MIN && v <= INT32_MAX;
  return true;
}

EFallo FalloDeCodigo(int codigo) {
  // The low byte, SQLite's primary code, chooses the kind; the full extended code is looked at
  // only for I/O errors.
  switch (codigo & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return EFallo::Ocupado;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT: return EFallo::Danado;
    case SQLITE_IOERR:
      // A file shorter than its own pages say is damaged; any other failure of the system is one of writing.
      return codigo == SQLITE_IOERR_SHORT_READ || codigo == SQLITE_IOERR_READ ? EFallo::Danado : EFallo::Escritura;
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY: return EFallo::Escritura;
    default: return EFallo::Otro;
  }
}

// Keys in the order the tags keep them: numbers before texts, numbers by value, texts byte by byte as unsigned (a
// text that is the start of another goes first).
int ComparaClaves(const CValor& a, const CValor& b) {
  const bool na = a.tipo == ETipoValor::Numero;
  const bool nb = b.tipo == ETipoValor::Numero;
  if (na != nb) return na ? -1 : 1;
  if (na) return a.numero < b.numero ? -1 : (a.numero > b.numero ? 1 : 0);
  // memcmp covers only the common length, and ties are broken by length below. So "AB" comes
  // before "ABC", and the texts "10" before "2", while the numbers 2 and 10 go by value.
  const int c = std::memcmp(a.texto.data(), b.texto.data(), std::min(a.texto.size(), b.texto.size()));
  if (c != 0) return c < 0 ? -1 : 1;
  return a.texto.size() < b.texto.size() ? -1 : (a.texto.size() > b.texto.size() ? 1 : 0);
}

// The highest record number a rescue looks for row by row.
constexpr long kTopeRescate = 100000;

// The file behind a path, its name matched without regard to case: the key of the files marked for rescue.
std::optional<fs::path> FicheroReal(const fs::path& fichero) {
  // A bare file name is looked up in the current folder.
  const fs::path carpeta = fichero.has_parent_path() ? fichero.parent_path() : fs::path(".");
  const auto real = BuscaFicheroSinCaso(carpeta, fichero.filename().string());
  if (!real) return std::nullopt;
  std::error_code ec;
  // weakly_canonical turns different spellings of one path into one key. When it fails, the path
  // as found is used instead.
  const fs::path canonico = fs::weakly_canonical(*real, ec);
  return ec ? *real : canonico;
}

using Reloj = std::chrono::steady_clock;

// A negative wait counts as 0, so the deadline is now.
Reloj::time_point Limite(int esperaMs) { return Reloj::now() + std::chrono::milliseconds(std::max(0, esperaMs)); }

// Tag names are 1 to 32 ASCII letters, digits or underscores.
bool NombreEtiquetaValido(std::string_view n) {
  if (n.empty() || n.size() > 32) return false;
  return std::all_of(n.begin(), n.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The writes this process committed to each table file (by device and node): what a reader that kept something it
// read asks to know whether the file was written since, even within one tick of the file system's clock.
std::map<std::pair<std::uint64_t, std::uint64_t>, std::uint64_t>& EscriturasPorFichero() {
  // Counts are only ever increased, never removed, for the life of the process.
  static std::map<std::pair<std::uint64_t, std::uint64_t>, std::uint64_t> escrituras;
  return escrituras;
}

// A path that cannot be stat'ed gives {0, 0}, a key that every such path shares.
std::pair<std::uint64_t, std::uint64_t> NodoDe(const fs::path& fichero) {
  struct stat datos {};
  if (::stat(fichero.c_str(), &datos) != 0) return {};
  return {static_cast<std::uint64_t>(datos.st_dev), static_cast<std::uint64_t>(datos.st_ino)};
}

// SQLite's commit hook: one more write of the file (0 lets the commit go on).
int AlConfirmar(void* nodo) {
  // nodo points at the table's own nodo_, which lives as long as the connection the hook is set
  // on.
  ++EscriturasPorFichero()[*static_cast<const std::pair<std::uint64_t, std::uint64_t>*>(nodo)];
  return 0;
}

}  // namespace

// Zero for a file that no commit of this process has touched.
std::uint64_t CTablaRegistros::EscriturasConfirmadas(std::uint64_t dispositivo, std::uint64_t nodo) {
  const auto it = EscriturasPorFichero().find({dispositivo, nodo});
  return it != EscriturasPorFichero().end() ? it->second : 0;
}

// The name is used as given, with no search by case.
fs::path RutaTabla(const fs::path& directorio, std::string_view alias, std::string_view extension) {
  return directorio / (std::string(alias) + "." + std::string(extension));
}

// The values of one row as expressions read them; big fields are read only when asked for.
class CTablaRegistros::CFuenteFila : public CFuenteValores {
 public:
  // Holds references only, so the table and the row must outlive it. Reading a big field through
  // it loads that value into the row.
  CFuenteFila(CTablaRegistros& tabla, CFila& fila) : tabla_(tabla), fila_(fila) {}
  CValor ValorCampo(std::size_t indice) const override { return tabla_.ValorDe(fila_, indice); }
  bool Borrada() const override { return fila_.borrado; }
  long NumeroRegistro() const override { return fila_.numero; }

 private:
  CTablaRegistros& tabla_;
  CFila& fila_;
};

// --- creating and opening ---

bool CTablaRegistros::Crear(const fs::path& fichero, std::vector<CCampoTabla> campos,
                            const std::vector<CEtiquetaTabla>& etiquetas, std::string* error) {
  // Everything that can be checked without the file is checked first. There must be at least one
  // field, and each field must normalize and be unique ignoring case. Each tag needs a valid,
  // unique name and a key expression of the fields that is not logical. Only then is the file
  // made; a failure after that removes the half-made file.
  auto falla = [&](std::string que) {
    if (error != nullptr) *error = std::move(que);
    return false;
  };
  if (campos.empty()) return falla("una tabla necesita al menos un campo");
  for (std::size_t i = 0; i < campos.size(); ++i) {
    std::string e = NormalizaCampo(campos[i]);
    if (!e.empty()) return falla(e);
    for (std::size_t j = 0; j < i; ++j) {
      if (IgualesSinCaso(campos[i].nombre, campos[j].nombre)) return falla("campo repetido " + campos[i].nombre);
    }
  }
  for (std::size_t i = 0; i < etiquetas.size(); ++i) {
    if (!NombreEtiquetaValido(etiquetas[i].nombre)) return falla("nombre de etiqueta no válido");
    for (std::size_t j = 0; j < i; ++j) {
      if (IgualesSinCaso(etiquetas[i].nombre, etiquetas[j].nombre)) return falla("etiqueta repetida");
    }
    const CExpresion e = CExpresion::Compilar(etiquetas[i].expresion, campos);
    if (!e.Valida() || e.Tipo() == ETipoValor::Logico) {
      return falla("clave de " + etiquetas[i].nombre + " no válida: " + e.Error());
    }
  }
  std::error_code ec;
  // An existing file is never written over.
  if (fs::exists(fichero, ec)) return falla("el fichero " + fichero.string() + " ya existe");

  sqlite3* bd = nullptr;
  if (sqlite3_open_v2(fichero.c_str(), &bd, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    std::string e = bd != nullptr ? sqlite3_errmsg(bd) : "sin memoria";
    sqlite3_close_v2(bd);
    return falla("no se puede crear " + fichero.string() + ": " + e);
  }
  // The id and version are set outside the transaction; the three tables are made inside it.
  // AUTOINCREMENT keeps a record number from being given twice, even after the last row is
  // removed.
  std::string sql = "PRAGMA application_id = " + std::to_string(kIdAplicacion) + ";" +
                    "PRAGMA user_version = " + std::to_string(kVersionFormato) + ";" +
                    "BEGIN;"
                    "CREATE TABLE esquema(numero INTEGER PRIMARY KEY, nombre BLOB NOT NULL, letra BLOB NOT NULL,"
                    " ancho INTEGER NOT NULL, decimales INTEGER NOT NULL);"
                    "CREATE TABLE etiquetas(numero INTEGER PRIMARY KEY, nombre BLOB NOT NULL,"
                    " expresion BLOB NOT NULL, opcion INTEGER NOT NULL);"
                    "CREATE TABLE filas(recno INTEGER PRIMARY KEY AUTOINCREMENT, borrado INTEGER NOT NULL DEFAULT 0";
  // One BLOB column per field; the key columns come later, one per tag, from CrearIndice.
  for (std::size_t i = 0; i < campos.size(); ++i) sql += ", " + Columna(i) + " BLOB";
  sql += ");";
  char* msg = nullptr;
  bool bien = sqlite3_exec(bd, sql.c_str(), nullptr, nullptr, &msg) == SQLITE_OK;
  std::string problema = msg != nullptr ? msg : "";
  sqlite3_free(msg);
  sqlite3_stmt* s = nullptr;
  if (bien && sqlite3_prepare_v2(bd, "INSERT INTO esquema VALUES(?1, ?2, ?3, ?4, ?5)", -1, &s, nullptr) == SQLITE_OK) {
    for (std::size_t i = 0; bien && i < campos.size(); ++i) {
      const auto& c = campos[i];
      sqlite3_bind_int64(s, 1, static_cast<sqlite3_int64>(i + 1));
      sqlite3_bind_blob(s, 2, c.nombre.data(), static_cast<int>(c.nombre.size()), SQLITE_TRANSIENT);
      // The letter goes in as a 1-byte blob. LeerEsquema reads any other length back as '?' and
      // passes it to NormalizaCampo.
      sqlite3_bind_blob(s, 3, &c.letra, 1, SQLITE_TRANSIENT);
      sqlite3_bind_int(s, 4, c.ancho);
      sqlite3_bind_int(s, 5, c.decimales);
      bien = sqlite3_step(s) == SQLITE_DONE;
      sqlite3_reset(s);
    }
  } else {
    bien = false;
  }
  sqlite3_finalize(s);
  if (bien) bien = sqlite3_exec(bd, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!bien && problema.empty()) problema = sqlite3_errmsg(bd);
  sqlite3_close_v2(bd);
  // The new file counts as one write of its node.
  if (bien) ++EscriturasPorFichero()[NodoDe(fichero)];
  if (!bien) {
    fs::remove(fichero, ec);
    return falla("no se puede crear " + fichero.string() + ": " + problema);
  }
  if (etiquetas.empty()) return true;
  std::string e;
  // Tags are made through an ordinary open, one CrearIndice each. The first that fails removes the
  // whole file, so the table exists only with every tag asked for.
  auto tabla = Abrir(fichero, {}, 1, &e);
  for (const auto& et : etiquetas) {
    if (!tabla || !tabla->CrearIndice(et.nombre, et.expresion, et.opcion)) {
      if (tabla) e = tabla->UltimoError();
      tabla.reset();
      fs::remove(fichero, ec);
      return falla(e);
    }
  }
  return true;
}

// Opens a table file found by its name regardless of case. It checks the engine's id and layout
// version and reads the schema, then joins the lock file and places the current row at the first
// record. Failures return null with a message and a kind. A missing file is Otro. Once the
// connection exists, SQLite's last code turning out busy makes any failure Ocupado.
std::unique_ptr<CTablaRegistros> CTablaRegistros::Abrir(const fs::path& fichero, std::string_view alias, int modo,
                                                        std::string* error, EFallo* fallo, int esperaOcupadoMs,
                                                        EApertura apertura, FuncionEspera alEsperar) {
  (void)modo;  // every table object reads and writes; the mode is only a hint
  std::unique_ptr<CTablaRegistros> t;
  // A file that does not read as a table is damaged, unless it could not be read because another process was
  // writing it.
  auto falla = [&](std::string que, EFallo tipo = EFallo::Danado) -> std::unique_ptr<CTablaRegistros> {
    if (t && t->bd_ != nullptr) {
      const EFallo sql = FalloDeCodigo(sqlite3_extended_errcode(t->bd_));
      if (sql == EFallo::Ocupado) tipo = sql;
    }
    if (error != nullptr) *error = std::move(que);
    if (fallo != nullptr) *fallo = tipo;
    return nullptr;
  };
  const fs::path carpeta = fichero.has_parent_path() ? fichero.parent_path() : fs::path(".");
  const auto real = BuscaFicheroSinCaso(carpeta, fichero.filename().string());
  std::error_code ec;
  if (!real || !fs::is_regular_file(*real, ec)) {
    return falla("el fichero " + fichero.string() + " no existe", EFallo::Otro);
  }

  t.reset(new CTablaRegistros());
  t->fichero_ = *real;
  // Without an alias, the file name without its extension names the table.
  t->alias_ = alias.empty() ? real->stem().string() : std::string(alias);
  t->rescate_ = apertura == EApertura::Rescate;
  if (sqlite3_open_v2(real->c_str(), &t->bd_, t->rescate_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE,
                      nullptr) != SQLITE_OK) {
    return falla("no se puede abrir " + real->string() + ": " + (t->bd_ ? sqlite3_errmsg(t->bd_) : "sin memoria"),
                 EFallo::Otro);
  }
  // Extended codes let FalloDeCodigo tell a short read, which is damage, from other I/O errors.
  sqlite3_extended_result_codes(t->bd_, 1);
  t->PonerEsperaOcupado(esperaOcupadoMs);
  t->PonerAlEsperar(std::move(alEsperar));
  // Every wait for another connection's lock goes through EsperaOcupado, bounded by this table's
  // wait.
  sqlite3_busy_handler(t->bd_, &CTablaRegistros::EsperaOcupado, t.get());
  if (t->rescate_) {
    // A damaged file is read as far as it makes sense: a file shorter than its header says is read up to its end
    // (instead of being refused whole), and every page is checked as it is read. Nothing is ever written.
    sqlite3_exec(t->bd_, "PRAGMA query_only = 1; PRAGMA writable_schema = 1; PRAGMA cell_size_check = 1", nullptr,
                 nullptr, nullptr);
  } else {
    // Every write reaches the disk before the call returns; the rollback journal also works on shared folders.
    sqlite3_exec(t->bd_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  }
  sqlite3_stmt* s = t->Sentencia("PRAGMA application_id");
  int id = 0;
  if (s != nullptr) {
    CUso uso(s);
    if (sqlite3_step(s) == SQLITE_ROW) id = sqlite3_column_int(s, 0);
  }
  // An id that does not match is told apart. A busy file is Ocupado; anything else, such as an
  // empty file or some other database, is not a table.
  if (s == nullptr || id != kIdAplicacion) {
    if (s != nullptr && FalloDeCodigo(sqlite3_extended_errcode(t->bd_)) == EFallo::Ocupado) {
      return falla(real->string() + " está ocupado por otro proceso", EFallo::Ocupado);
    }
    return falla(real->string() + " no es una tabla");
  }
  s = t->Sentencia("PRAGMA user_version");
  int version = 0;
  if (s != nullptr) {
    CUso uso(s);
    if (sqlite3_step(s) == SQLITE_ROW) version = sqlite3_column_int(s, 0);
  }
  if (version != kVersionFormato) return falla(real->string() + ": versión de tabla desconocida");
  if (!t->LeerEsquema()) return falla(real->string() + ": " + t->error_, t->fallo_);
  // The lock file sits beside the real file, under its name with .lck added.
  t->bloqueos_ = CFicheroBloqueos::De(fs::path(real->string() + ".lck"));
  t->nodo_ = NodoDe(*real);
  // Only tables that can write count their commits. The hook gets the address of nodo_, filled in
  // just above.
  if (!t->rescate_) sqlite3_commit_hook(t->bd_, &AlConfirmar, &t->nodo_);
  // Rescue reads every row it can find right away. Later moves work from memory; only big fields
  // go back to the file when asked for.
  if (t->rescate_) t->CargarRescate();
  t->Primero();
  // Errors met while placing the first row are not the open's.
  t->error_.clear();
  t->fallo_ = EFallo::Ninguno;
  return t;
}

// Statements are finalized before the close. An open transaction, such as a batch never ended, is
// rolled back. The writers' turn and every lock this object holds are given back, the locks keyed
// by this object's address.
CTablaRegistros::~CTablaRegistros() {
  for (auto& [sql, s] : sentencias_) sqlite3_finalize(s);
  if (bd_ != nullptr && sqlite3_get_autocommit(bd_) == 0) sqlite3_exec(bd_, "ROLLBACK", nullptr, nullptr, nullptr);
  if (bloqueos_) {
    if (conTurno_) bloqueos_->SoltarTurno();
    bloqueos_->SoltarTodo(reinterpret_cast<std::uintptr_t>(this));
  }
  sqlite3_close_v2(bd_);
}

void CTablaRegistros::PonerEsperaOcupado(int milisegundos) { esperaOcupadoMs_ = std::max(0, milisegundos); }

// The database's wait for another connection's transaction: short naps until this table's wait is over, so that
// a file freed for a moment is taken at once rather than after a long sleep.
int CTablaRegistros::EsperaOcupado(void* tabla, int veces) {
  auto* t = static_cast<CTablaRegistros*>(tabla);
  // veces is 0 on the first call of each wait, and the deadline is set then. While Empezar's
  // plazo_ is set, the deadline is cut to it, so the turn and the transaction share one budget.
  if (veces == 0) {
    t->limiteOcupado_ = Limite(t->esperaOcupadoMs_);
    t->inicioOcupado_ = Reloj::now();
    if (t->plazo_ && *t->plazo_ < t->limiteOcupado_) t->limiteOcupado_ = *t->plazo_;
    // A write's wait began when it began to wait for its turn.
    if (t->plazo_) t->inicioOcupado_ = t->inicioPlazo_;
  }
  // Returning 0 makes SQLite give up with a busy error; returning 1 makes it call again.
  if (Reloj::now() >= t->limiteOcupado_) return 0;
  // alEsperar_ gets the moment the wait began, and returning false stops the wait at once.
  if (t->alEsperar_ && !t->alEsperar_(t->inicioOcupado_)) return 0;
  // 200 µs for each of the first 20 tries, about 4 ms in all, then 1 ms a try.
  std::this_thread::sleep_for(std::chrono::microseconds(veces < 20 ? 200 : 1000));
  return 1;
}

bool CTablaRegistros::Fallo(std::string que, EFallo tipo) {
  error_ = std::move(que);
  fallo_ = tipo;
  return false;
}

bool CTablaRegistros::FalloSql(const char* que) {
  Fallo(std::string(que) + ": " + sqlite3_errmsg(bd_), FalloDeCodigo(sqlite3_extended_errcode(bd_)));
  // The database undid the batch's whole transaction (a full disk, an error of the system): that failure is the
  // batch's from now on.
  if (lote_ && falloLote_ == EFallo::Ninguno && sqlite3_get_autocommit(bd_) != 0) {
    errorLote_ = error_;
    falloLote_ = fallo_;
  }
  return false;
}

// A batch keeps its transaction open, so autocommit being back on while lote_ is set means SQLite
// rolled it back by itself. The batch's first recorded failure, or a general one if none was
// recorded, becomes the current error again. Every later write in the batch is refused with it.
bool CTablaRegistros::LoteDeshecho() {
  if (!lote_ || sqlite3_get_autocommit(bd_) == 0) return false;
  if (falloLote_ == EFallo::Ninguno) {
    errorLote_ = "la base de datos deshizo el lote";
    falloLote_ = EFallo::Otro;
  }
  error_ = errorLote_;
  fallo_ = falloLote_;
  return true;
}

void CTablaRegistros::OlvidarFallo() {
  error_.clear();
  fallo_ = EFallo::Ninguno;
}

// Runs SQLite's quick check, up to 20 problems, and joins its rows with newlines in dicho; only a
// single "ok" row is healthy. A check that cannot run or stops early records the SQL failure and
// puts its message in dicho. A finished check that found problems is Danado.
bool CTablaRegistros::ComprobarFichero(std::string& dicho) {
  dicho.clear();
  // The pages this connection keeps may be older than a change made to the file past the database (a file damaged
  // while it was open): they are let go, so every page is checked as the disk holds it now.
  sqlite3_db_release_memory(bd_);
  // The check reads every page of the file once, and none of them again: it goes through a cache of a few pages.
  // Through the connection's own cache (2,000 pages) every check of a store of 50 declarations took 3 MB of new
  // memory, page by page, which was most of its time. The connection's cache is as it was afterwards.
  int paginasCache = 0;
  if (sqlite3_stmt* tamano = Sentencia("PRAGMA cache_size"); tamano != nullptr) {
    CUso uso(tamano);
    if (sqlite3_step(tamano) == SQLITE_ROW) paginasCache = sqlite3_column_int(tamano, 0);
  }
  // A size of 0, when the read failed, leaves the cache alone, since there would be nothing to put
  // back.
  const bool cacheReducida =
      paginasCache != 0 &&
      sqlite3_exec(bd_, ("PRAGMA cache_size = " + std::to_string(kPaginasCacheComprobacion)).c_str(), nullptr,
                   nullptr, nullptr) == SQLITE_OK;
  sqlite3_stmt* s = nullptr;
  bool sano = false;
  if (sqlite3_prepare_v2(bd_, "PRAGMA quick_check(20)", -1, &s, nullptr) != SQLITE_OK) {
    FalloSql("comprobar");
    dicho = error_;
  } else {
    int r;
    while ((r = sqlite3_step(s)) == SQLITE_ROW) {
      if (!dicho.empty()) dicho += "\n";
      dicho += Bytes(s, 0);
    }
    sano = r == SQLITE_DONE && dicho == "ok";
    if (r != SQLITE_DONE) {
      FalloSql("comprobar");
      dicho = error_;
    } else if (!sano) {
      Fallo("fichero dañado: " + dicho, EFallo::Danado);
    }
  }
  sqlite3_finalize(s);
  if (cacheReducida) {
    sqlite3_exec(bd_, ("PRAGMA cache_size = " + std::to_string(paginasCache)).c_str(), nullptr, nullptr, nullptr);
  }
  return sano;
}

// A table open for rescue never passes, even over a file that checks as healthy.
bool CTablaRegistros::Comprobar(std::string* problemas) {
  std::string dicho;
  bool sano = ComprobarFichero(dicho);
  if (sano && rescate_) {
    sano = false;
    dicho = "abierta para rescate";
    Fallo(dicho, EFallo::Danado);
  }
  if (problemas != nullptr) *problemas = sano ? std::string() : dicho;
  return sano;
}

// Takes the writers' turn in the lock file first, then BEGIN IMMEDIATE, which takes SQLite's write
// lock at once. Both waits share one deadline. Example: with a wait of 2000 ms and 1500 spent on
// the turn, SQLite gets the last 500.
bool CTablaRegistros::Empezar(bool comprobar) {
  if (rescate_) return Fallo("la tabla está abierta solo para leer lo que se pueda de ella", EFallo::SoloLectura);
  // The turn among the writers and the transaction wait for other processes within one limit together.
  const auto inicio = Reloj::now();
  const auto limite = Limite(esperaOcupadoMs_);
  if (bloqueos_ && !conTurno_) {
    if (bloqueos_->TomarTurno(limite, &alEsperar_) != EBloqueo::Hecho) {
      return Fallo("otro proceso está escribiendo en la tabla", EFallo::Ocupado);
    }
    conTurno_ = true;
  }
  plazo_ = limite;
  inicioPlazo_ = inicio;
  const int empezado = sqlite3_exec(bd_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  // plazo_ bounds only this BEGIN; later waits use the full wait again.
  plazo_.reset();
  if (empezado != SQLITE_OK) {
    FalloSql("empezar");
    // A failed BEGIN gives the turn back, so no other process waits on a writer that never
    // started.
    if (conTurno_) bloqueos_->SoltarTurno();
    conTurno_ = false;
    return false;
  }
  // Nothing is written into a damaged file, whenever and however the damage came: the file is checked inside the
  // transaction, where no other writer can change it before this one ends.
  std::string dicho;
  if (comprobar && !ComprobarFichero(dicho)) {
    const std::string error = error_;
    const EFallo fallo = fallo_;
    Terminar(false);
    return Fallo(error, fallo);
  }
  return true;
}

// Commits or rolls back, then gives the turn back. A failed COMMIT that leaves the transaction
// open is rolled back too. Returns true only for a commit that went through.
bool CTablaRegistros::Terminar(bool confirmar) {
  bool bien = true;
  if (confirmar && sqlite3_exec(bd_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) bien = FalloSql("confirmar");
  if (sqlite3_get_autocommit(bd_) == 0) sqlite3_exec(bd_, "ROLLBACK", nullptr, nullptr, nullptr);
  if (conTurno_) bloqueos_->SoltarTurno();
  conTurno_ = false;
  return bien && confirmar;
}

bool CTablaRegistros::Ejecutar(const char* sql) {
  if (sqlite3_exec(bd_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return FalloSql(sql);
  return true;
}

// Prepared statements are kept by their SQL text for the connection's life and finalized in the
// destructor. Callers reset them through CUso and never finalize them. SQL that fails to prepare
// is not kept, so it is tried again next time.
sqlite3_stmt* CTablaRegistros::Sentencia(const std::string& sql) {
  auto it = sentencias_.find(sql);
  if (it != sentencias_.end()) return it->second;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(bd_, sql.c_str(), static_cast<int>(sql.size()), &s, nullptr) != SQLITE_OK) {
    FalloSql("consulta");
    sqlite3_finalize(s);
    return nullptr;
  }
  sentencias_.emplace(sql, s);
  return s;
}

// Reads fields and tags afresh. campos_ and etiquetas_ are replaced only when both read whole, the
// row table has every column they name, and the schema version reads; otherwise the table keeps
// what it had. A reread that changes the number of fields is refused.
bool CTablaRegistros::LeerEsquema() {
  std::vector<CCampoTabla> campos;
  sqlite3_stmt* s = Sentencia("SELECT nombre, letra, ancho, decimales FROM esquema ORDER BY numero");
  if (s == nullptr) return false;
  {
    CUso uso(s);
    int r;
    while ((r = sqlite3_step(s)) == SQLITE_ROW) {
      CCampoTabla c;
      c.nombre = Bytes(s, 0);
      const std::string letra = Bytes(s, 1);
      c.letra = letra.size() == 1 ? letra[0] : '?';
      c.ancho = sqlite3_column_int(s, 2);
      c.decimales = sqlite3_column_int(s, 3);
      const std::string e = NormalizaCampo(c);
      if (!e.empty()) return Fallo("esquema dañado: " + e, EFallo::Danado);
      campos.push_back(std::move(c));
    }
    if (r != SQLITE_DONE) return FalloSql("esquema");
  }
  if (campos.empty()) return Fallo("esquema dañado: sin campos", EFallo::Danado);
  if (!campos_.empty() && campos.size() != campos_.size()) return Fallo("esquema cambiado");
  std::vector<CEtiqueta> etiquetas;
  s = Sentencia("SELECT numero, nombre, expresion, opcion FROM etiquetas ORDER BY numero");
  if (s == nullptr) return false;
  {
    CUso uso(s);
    int r;
    while ((r = sqlite3_step(s)) == SQLITE_ROW) {
      // Tags must run 1, 2, 3… with no gap, since tag n's keys live in column kn and orden_ counts
      // from 1.
      if (sqlite3_column_int64(s, 0) != static_cast<sqlite3_int64>(etiquetas.size() + 1)) {
        return Fallo("etiquetas dañadas", EFallo::Danado);
      }
      CEtiqueta e;
      e.definicion.nombre = Bytes(s, 1);
      e.definicion.expresion = Bytes(s, 2);
      e.definicion.opcion = sqlite3_column_int(s, 3);
      e.expresion = CExpresion::Compilar(e.definicion.expresion, campos);
      if (!e.expresion.Valida()) {
        // A key expression that no longer compiles is damage; in rescue the tag keeps the keys its rows were
        // stored with, so the rows can still be found by them.
        if (!rescate_) return Fallo("clave dañada en " + e.definicion.nombre, EFallo::Danado);
        e.claveGuardada = true;
      }
      etiquetas.push_back(std::move(e));
    }
    if (r != SQLITE_DONE) return FalloSql("etiquetas");
  }
  // The row table must have every column the schema names.
  std::string prueba = "SELECT recno, borrado";
  for (std::size_t i = 0; i < campos.size(); ++i) prueba += ", " + Columna(i);
  for (std::size_t i = 0; i < etiquetas.size(); ++i) prueba += ", " + ColumnaClave(static_cast<int>(i + 1));
  prueba += " FROM filas LIMIT 0";
  // LIMIT 0 reads no rows; preparing the statement alone fails on a missing column.
  if (Sentencia(prueba) == nullptr) return Fallo("filas dañadas: " + error_, EFallo::Danado);
  s = Sentencia("PRAGMA schema_version");
  if (s == nullptr) return false;
  {
    CUso uso(s);
    if (sqlite3_step(s) != SQLITE_ROW) return FalloSql("versión del esquema");
    // EsquemaAlDia compares against this number to notice another connection changing the schema.
    versionEsquema_ = sqlite3_column_int64(s, 0);
  }
  campos_ = std::move(campos);
  etiquetas_ = std::move(etiquetas);
  // Compiled expressions named the old fields. An order past the new tags falls back to record
  // order.
  compiladas_.clear();
  if (orden_ > static_cast<int>(etiquetas_.size())) orden_ = 0;
  return true;
}

// SQLite changes schema_version whenever any connection alters the schema, for example a tag added
// by another process. Only then are fields and tags read again.
bool CTablaRegistros::EsquemaAlDia() {
  // A file in rescue is never written, by this table or by any other user who knows it is damaged.
  if (rescate_) return true;
  sqlite3_stmt* s = Sentencia("PRAGMA schema_version");
  if (s == nullptr) return false;
  long long v = -1;
  {
    CUso uso(s);
    if (sqlite3_step(s) != SQLITE_ROW) return FalloSql("versión del esquema");
    v = sqlite3_column_int64(s, 0);
  }
  return v == versionEsquema_ || LeerEsquema();
}

std::vector<CEtiquetaTabla> CTablaRegistros::Etiquetas() const {
  std::vector<CEtiquetaTabla> r;
  for (const auto& e : etiquetas_) r.push_back(e.definicion);
  return r;
}

// --- orders ---

int CTablaRegistros::NumeroOrden(std::string_view etiqueta) const {
  for (std::size_t i = 0; i < etiquetas_.size(); ++i) {
    if (IgualesSinCaso(etiquetas_[i].definicion.nombre, etiqueta)) return static_cast<int>(i + 1);
  }
  return 0;
}

// Order 0 is record number order, and n is tag n. The current row is read again so its key fits
// the new order for the next move.
bool CTablaRegistros::PonerOrden(int numero) {
  if (numero < 0 || numero > static_cast<int>(etiquetas_.size())) return Fallo("no hay orden " + std::to_string(numero));
  orden_ = numero;
  if (fila_.numero != 0) CargarFila(fila_.numero, fila_);
  return true;
}

// Adds a tag, or redefines the tag of that name, then computes its key for every row. All of it
// happens in one transaction, unless a batch already holds one. A new tag gets the next number, a
// new column kn and an index on (kn, recno), which ordered moves walk. Any failure rolls back and
// rereads the schema, so campos_ and etiquetas_ match the file again.
bool CTablaRegistros::CrearIndice(std::string_view etiqueta, std::string_view expresion, int opcion) {
  if (!NombreEtiquetaValido(etiqueta)) return Fallo("nombre de etiqueta no válido");
  if (!EsquemaAlDia()) return false;
  CExpresion e = CExpresion::Compilar(expresion, campos_);
  if (!e.Valida()) return Fallo("clave no válida: " + e.Error());
  if (e.Tipo() == ETipoValor::Logico) return Fallo("una clave no puede ser lógica");
  if (LoteDeshecho()) return false;
  const bool propia = sqlite3_get_autocommit(bd_) != 0;
  if (propia && !Empezar(false)) return false;
  auto deshaz = [&](bool r) {
    if (propia) Terminar(false);
    EsquemaAlDia();
    return r;
  };
  // Checked again inside the transaction: another writer may have changed the schema before the
  // lock was taken.
  if (!EsquemaAlDia()) return deshaz(false);
  int numero = NumeroOrden(etiqueta);
  std::string sql;
  const std::string nombre(etiqueta);
  const std::string texto(expresion);
  if (numero == 0) {
    numero = static_cast<int>(etiquetas_.size() + 1);
    sql = "INSERT INTO etiquetas(nombre, expresion, opcion, numero) VALUES(?1, ?2, ?3, ?4)";
  } else {
    sql = "UPDATE etiquetas SET nombre = ?1, expresion = ?2, opcion = ?3 WHERE numero = ?4";
  }
  {
    sqlite3_stmt* s = Sentencia(sql);
    if (s == nullptr) return deshaz(false);
    CUso uso(s);
    sqlite3_bind_blob(s, 1, nombre.data(), static_cast<int>(nombre.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(s, 2, texto.data(), static_cast<int>(texto.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 3, opcion);
    sqlite3_bind_int(s, 4, numero);
    if (sqlite3_step(s) != SQLITE_DONE) return deshaz(FalloSql("etiqueta"));
  }
  const std::string k = ColumnaClave(numero);
  // A redefined tag keeps its column and index; only its values are recomputed.
  if (numero > static_cast<int>(etiquetas_.size())) {
    const std::string alta = "ALTER TABLE filas ADD COLUMN " + k + " BLOB;"
                             "CREATE INDEX ix_" + k + " ON filas(" + k + ", recno);";
    if (!Ejecutar(alta.c_str())) return deshaz(false);
  }
  // The key of every row.
  std::vector<long> numeros;
  {
    sqlite3_stmt* s = Sentencia("SELECT recno FROM filas ORDER BY recno");
    if (s == nullptr) return deshaz(false);
    CUso uso(s);
    while (sqlite3_step(s) == SQLITE_ROW) numeros.push_back(static_cast<long>(sqlite3_column_int64(s, 0)));
  }
  sqlite3_stmt* u = Sentencia("UPDATE filas SET " + k + " = ?1 WHERE recno = ?2");
  if (u == nullptr) return deshaz(false);
  for (long n : numeros) {
    CFila f;
    // Each row is loaded so the key sees its current fields; big fields are fetched as the
    // expression asks for them.
    if (!CargarFila(n, f)) return deshaz(false);
    CUso uso(u);
    Enlaza(u, 1, e.Evaluar(CFuenteFila(*this, f)));
    sqlite3_bind_int64(u, 2, n);
    if (sqlite3_step(u) != SQLITE_DONE) return deshaz(FalloSql("clave"));
  }
  if (propia && !Terminar(true)) return deshaz(false);
  // The new tag exists in etiquetas_ only after this reread.
  if (!LeerEsquema()) return false;
  if (fila_.numero != 0) CargarFila(fila_.numero, fila_);
  return true;
}

// Rebuilds the index trees, recomputes every tag's key for every row, then runs a full integrity
// check. All of it is one transaction, so any failure leaves the file as it was.
bool CTablaRegistros::Reindexar() {
  if (LoteDeshecho()) return false;
  const bool propia = sqlite3_get_autocommit(bd_) != 0;
  if (propia && !Empezar(false)) return false;
  auto deshaz = [&](bool r) {
    if (propia) Terminar(false);
    return r;
  };
  if (!EsquemaAlDia()) return deshaz(false);
  if (etiquetas_.empty()) return deshaz(true);
  // The tags' trees are made again from the rows first: a tree that lost rows (or keeps rows that are gone) would
  // hide them from every order by its tag, and would stand in the way of the keys' update below.
  if (!Ejecutar("REINDEX filas")) return deshaz(false);
  std::vector<long> numeros;
  {
    sqlite3_stmt* s = Sentencia("SELECT recno FROM filas ORDER BY recno");
    if (s == nullptr) return deshaz(false);
    CUso uso(s);
    while (sqlite3_step(s) == SQLITE_ROW) numeros.push_back(static_cast<long>(sqlite3_column_int64(s, 0)));
  }
  // One UPDATE sets all keys: ?1 to ?n are the keys in tag order, and ?n+1 the record number.
  // Example: with 2 tags the statement is SET k1 = ?1, k2 = ?2 WHERE recno = ?3.
  std::string sql = "UPDATE filas SET ";
  for (std::size_t i = 0; i < etiquetas_.size(); ++i) {
    sql += (i ? ", " : "") + ColumnaClave(static_cast<int>(i + 1)) + " = ?" + N(i + 1);
  }
  sql += " WHERE recno = ?" + N(etiquetas_.size() + 1);
  sqlite3_stmt* u = Sentencia(sql);
  if (u == nullptr) return deshaz(false);
  for (long n : numeros) {
    CFila f;
    std::vector<CValor> claves;
    if (!CargarFila(n, f) || !ClavesDe(f, claves)) return deshaz(false);
    CUso uso(u);
    for (std::size_t i = 0; i < claves.size(); ++i) Enlaza(u, static_cast<int>(i + 1), claves[i]);
    sqlite3_bind_int64(u, static_cast<int>(claves.size() + 1), n);
    if (sqlite3_step(u) != SQLITE_DONE) return deshaz(FalloSql("clave"));
  }
  // What was made again is checked whole, the trees against the rows: a file that still does not hold together is
  // left as it was.
  if (std::string problemas; !ComprobarEntera(problemas)) return deshaz(Fallo("fichero dañado: " + problemas, EFallo::Danado));
  if (propia && !Terminar(true)) return deshaz(false);
  if (fila_.numero != 0) CargarFila(fila_.numero, fila_);
  return true;
}

// Unlike the quick check, this also compares every index with its rows, which is what a rebuild
// needs checked. Up to 20 problems, joined by newlines.
bool CTablaRegistros::ComprobarEntera(std::string& problemas) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(bd_, "PRAGMA integrity_check(20)", -1, &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    problemas = sqlite3_errmsg(bd_);
    return false;
  }
  problemas.clear();
  int r;
  while ((r = sqlite3_step(s)) == SQLITE_ROW) {
    if (!problemas.empty()) problemas += "\n";
    problemas += Bytes(s, 0);
  }
  if (r != SQLITE_DONE) problemas = sqlite3_errmsg(bd_);
  sqlite3_finalize(s);
  return r == SQLITE_DONE && problemas == "ok";
}

// --- rows and moving ---

std::string CTablaRegistros::Columnas() const {
  // The select list every whole-row read uses. LeerFila depends on its positions: field i at
  // column i + 2, then the key at the number of fields + 2. Big fields appear as NULL, so they are
  // not read here.
  std::string c = "recno, borrado";
  for (std::size_t i = 0; i < campos_.size(); ++i) c += Grande(campos_[i].letra) ? ", NULL" : ", " + Columna(i);
  c += orden_ > 0 ? ", " + ColumnaClave(orden_) : ", NULL";
  return c;
}

void CTablaRegistros::LeerFila(sqlite3_stmt* s, CFila& fila) const {
  fila.numero = static_cast<long>(sqlite3_column_int64(s, 0));
  fila.borrado = sqlite3_column_int64(s, 1) != 0;
  fila.valores.resize(campos_.size());
  fila.cargados.assign(campos_.size(), 0);
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    if (Grande(campos_[i].letra)) continue;
    fila.valores[i] = ValorColumna(s, static_cast<int>(i + 2), campos_[i]);
    fila.cargados[i] = 1;
  }
  const int k = static_cast<int>(campos_.size() + 2);
  // The key keeps the kind it was stored with; with no order, the NULL reads as an empty text.
  switch (sqlite3_column_type(s, k)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: fila.clave = CValor::DeNumero(sqlite3_column_double(s, k)); break;
    default: fila.clave = CValor::DeTexto(Bytes(s, k)); break;
  }
}

// Gives field indice of a row, reading it from the file the first time and keeping it in the row.
// This is how big fields, left out of whole-row reads, are loaded. A row numbered 0 gets the blank
// value, and an index past the fields gets an empty value.
CValor CTablaRegistros::ValorDe(CFila& fila, std::size_t indice) {
  if (indice >= campos_.size()) return {};
  if (fila.valores.size() != campos_.size()) {
    fila.valores.resize(campos_.size());
    fila.cargados.assign(campos_.size(), 0);
  }
  if (!fila.cargados[indice]) {
    CValor v = Vacio(campos_[indice]);
    if (fila.numero != 0) {
      sqlite3_stmt* s = Sentencia("SELECT " + Columna(indice) + " FROM filas WHERE recno = ?1");
      if (s != nullptr) {
        CUso uso(s);
        sqlite3_bind_int64(s, 1, fila.numero);
        const int r = sqlite3_step(s);
        if (r == SQLITE_ROW) {
          v = ValorColumna(s, 0, campos_[indice]);
        } else if (r != SQLITE_DONE) {
          // A field that cannot be read (a damaged page, a file busy with another process's writing) reads as
          // blank, and says why.
          FalloSql("lectura");
          if (fallo_ == EFallo::Danado) fila.danada = true;
          if (fallo_ == EFallo::Ocupado) return v;  // read again next time
        }
      }
    }
    fila.valores[indice] = std::move(v);
    fila.cargados[indice] = 1;
  }
  return fila.valores[indice];
}

// In rescue the row is copied from memory, with its key for the current order. Otherwise it is
// read from the file through Columnas.
bool CTablaRegistros::CargarFila(long numero, CFila& fila) {
  if (rescate_) {
    const CFilaRescate* f = FilaRescate(numero);
    if (f == nullptr) return Fallo("no existe el registro " + std::to_string(numero));
    fila = f->fila;
    fila.clave = orden_ > 0 ? f->claves[static_cast<std::size_t>(orden_ - 1)] : CValor();
    return true;
  }
  sqlite3_stmt* s = Sentencia("SELECT " + Columnas() + " FROM filas WHERE recno = ?1");
  if (s == nullptr) return false;
  CUso uso(s);
  sqlite3_bind_int64(s, 1, numero);
  const int r = sqlite3_step(s);
  if (r != SQLITE_ROW) return r == SQLITE_DONE ? Fallo("no existe el registro " + std::to_string(numero))
                                                : FalloSql("lectura");
  LeerFila(s, fila);
  return true;
}

// A failed move leaves no current row rather than the old one.
bool CTablaRegistros::IrA(long numero) {
  principio_ = false;
  CFila f;
  if (!CargarFila(numero, f)) {
    fila_ = CFila{};
    return false;
  }
  fila_ = std::move(f);
  return true;
}

// The filter may load big fields into the row while it judges it.
bool CTablaRegistros::Visible(CFila& fila) {
  if (ocultarBorrados_ && fila.borrado) return false;
  return !filtro_ || filtro_->Cumple(CFuenteFila(*this, fila));
}

// Finds the first visible row in one direction with one query. In a tag's order rows sort by (key,
// recno); otherwise by recno alone. Siguiente and Anterior compare the pair with the current
// row's, so rows with equal keys still step one by one in record order. Rows the filter rejects
// are passed over while stepping through the same query. Buscar takes the first key not below the
// one given.
bool CTablaRegistros::Mover(EMovimiento m, const CValor* clave) {
  if (rescate_) return MoverRescate(m, clave);
  const bool indice = orden_ > 0;
  const std::string k = indice ? ColumnaClave(orden_) : std::string();
  std::string donde;
  bool atras = false;
  switch (m) {
    case EMovimiento::Primero: break;
    case EMovimiento::Ultimo: atras = true; break;
    case EMovimiento::Siguiente: donde = indice ? "(" + k + ", recno) > (?1, ?2)" : "recno > ?2"; break;
    case EMovimiento::Anterior:
      donde = indice ? "(" + k + ", recno) < (?1, ?2)" : "recno < ?2";
      atras = true;
      break;
    // Buscar reaches here only with an order set; the public Buscar refuses without one.
    case EMovimiento::Buscar: donde = k + " >= ?1"; break;
  }
  if (ocultarBorrados_) donde += donde.empty() ? "borrado = 0" : " AND borrado = 0";
  const char* sentido = atras ? " DESC" : " ASC";
  std::string sql = "SELECT " + Columnas() + " FROM filas";
  if (!donde.empty()) sql += " WHERE " + donde;
  sql += " ORDER BY " + (indice ? k + sentido + ", " : std::string()) + "recno" + sentido;
  sqlite3_stmt* s = Sentencia(sql);
  CFila hallada;
  bool hay = false;
  if (s != nullptr) {
    CUso uso(s);
    if (m == EMovimiento::Buscar && clave != nullptr) Enlaza(s, 1, *clave);
    if (m == EMovimiento::Siguiente || m == EMovimiento::Anterior) {
      if (indice) Enlaza(s, 1, fila_.clave);
      sqlite3_bind_int64(s, 2, fila_.numero);
    }
    int r;
    while ((r = sqlite3_step(s)) == SQLITE_ROW) {
      CFila f;
      LeerFila(s, f);
      if (Visible(f)) {
        hallada = std::move(f);
        hay = true;
        break;
      }
    }
    if (!hay && r != SQLITE_DONE) FalloSql("lectura");
  }
  // Moving back past the first row lands on the first visible row and sets principio_, rather than
  // leaving no row.
  if (!hay && m == EMovimiento::Anterior) {
    const bool r = Mover(EMovimiento::Primero, nullptr);
    principio_ = true;
    return r;
  }
  // Any other move that finds nothing leaves no current row, the end of the table.
  fila_ = hay ? std::move(hallada) : CFila{};
  return hay;
}

bool CTablaRegistros::Primero() {
  principio_ = false;
  return Mover(EMovimiento::Primero, nullptr);
}

bool CTablaRegistros::Ultimo() {
  principio_ = false;
  return Mover(EMovimiento::Ultimo, nullptr);
}

// Steps one row at a time, and zero rereads the current row. Going backward from no current row
// starts at the last row; reaching the start stops with the first row current. Example: Saltar(-3)
// from row 2 in record order lands on row 1, with principio_ set, and returns true.
bool CTablaRegistros::Saltar(long cuantos) {
  principio_ = false;
  if (cuantos == 0) return fila_.numero != 0 && IrA(fila_.numero);
  for (long i = 0; i < std::labs(cuantos); ++i) {
    if (cuantos > 0) {
      if (fila_.numero == 0 || !Mover(EMovimiento::Siguiente, nullptr)) return false;
    } else if (fila_.numero == 0) {
      if (!Mover(EMovimiento::Ultimo, nullptr)) return false;
    } else {
      Mover(EMovimiento::Anterior, nullptr);
      if (principio_) return fila_.numero != 0;
    }
  }
  return fila_.numero != 0;
}

// Looks up a key in the current order. A numeric tag parses the text as a number and needs an
// equal key. A text tag matches when the key found starts with the text given, so "SMI" finds
// "SMITH". On a miss, the row found stays current only when near search is on.
bool CTablaRegistros::Buscar(std::string_view clave) {
  principio_ = false;
  encontrado_ = false;
  // A miss says nothing more; a read refused says why (a file busy with another process's writing).
  error_.clear();
  fallo_ = EFallo::Ninguno;
  if (orden_ == 0) {
    fila_ = CFila{};
    return Fallo("buscar necesita un orden");
  }
  const CEtiqueta& etiqueta = etiquetas_[static_cast<std::size_t>(orden_ - 1)];
  // A tag restored from stored keys in rescue uses the kind CargarRescate found in those keys.
  const bool numerica =
      (etiqueta.claveGuardada ? etiqueta.tipoGuardado : etiqueta.expresion.Tipo()) == ETipoValor::Numero;
  CValor buscada;
  if (numerica) {
    double v = 0;
    if (!LeeDouble(Recorta(clave), v)) {
      fila_ = CFila{};
      return Fallo("clave numérica no válida");
    }
    buscada = CValor::DeNumero(v);
  } else {
    buscada = CValor::DeTexto(std::string(clave));
  }
  if (Mover(EMovimiento::Buscar, &buscada)) {
    if (numerica) {
      encontrado_ = fila_.clave.tipo == ETipoValor::Numero && fila_.clave.numero == buscada.numero;
    } else {
      encontrado_ = fila_.clave.tipo == ETipoValor::Texto && fila_.clave.texto.starts_with(buscada.texto);
    }
  }
  if (!encontrado_ && !cercana_) fila_ = CFila{};
  return encontrado_;
}

// At 64 entries the whole cache is dropped, so a pointer handed out stays good only until a new
// text is compiled. LeerEsquema also clears it.
const CExpresion* CTablaRegistros::Compilada(std::string_view expresion) {
  const std::string texto(expresion);
  auto it = compiladas_.find(texto);
  if (it == compiladas_.end()) {
    if (compiladas_.size() >= 64) compiladas_.clear();
    it = compiladas_.emplace(texto, CExpresion::Compilar(texto, campos_)).first;
  }
  return &it->second;
}

// A blank expression removes the filter. A bad one leaves no filter either, since the old one is
// dropped first.
bool CTablaRegistros::PonerFiltro(std::string_view expresion) {
  filtro_.reset();
  if (Recorta(expresion).empty()) return true;
  const CExpresion* e = Compilada(expresion);
  if (!e->Valida() || e->Tipo() != ETipoValor::Logico) {
    return Fallo("filtro no válido: " + (e->Valida() ? std::string("no es lógico") : e->Error()));
  }
  // The filter is a copy, so the cache may drop its entry later.
  filtro_ = *e;
  return true;
}

bool CTablaRegistros::PonerFiltro(const CCondicion& condicion) {
  if (!condicion.Valida()) {
    // A condition that cannot be built shows nothing rather than everything.
    filtro_ = CExpresion::Compilar(".F.", campos_);
    return Fallo("condición no válida");
  }
  return PonerFiltro(condicion.Texto());
}

// Scans for the first row the condition holds for: from the first row, or from the row after the
// current one when siguiente is set. It follows the current order, filter and hidden deletes. The
// condition is kept, so the next call goes on from the row found.
bool CTablaRegistros::Localizar(std::string_view expresion, bool siguiente) {
  if (!siguiente) {
    const CExpresion* e = Compilada(expresion);
    if (!e->Valida() || e->Tipo() != ETipoValor::Logico) {
      localizar_.reset();
      return Fallo("condición no válida: " + e->Error());
    }
    localizar_ = *e;
    Primero();
  } else {
    if (!localizar_ || localizar_->Texto() != expresion) {
      const CExpresion* e = Compilada(expresion);
      if (!e->Valida() || e->Tipo() != ETipoValor::Logico) return Fallo("condición no válida: " + e->Error());
      localizar_ = *e;
    }
    Saltar(1);
  }
  while (fila_.numero != 0) {
    if (localizar_->Cumple(CFuenteFila(*this, fila_))) return true;
    Saltar(1);
  }
  return false;
}

bool CTablaRegistros::Localizar(const CCondicion& condicion, bool siguiente) {
  if (!condicion.Valida()) return Fallo("condición no válida");
  return Localizar(condicion.Texto(), siguiente);
}

ETipoValor CTablaRegistros::TipoExpresion(std::string_view expresion) { return Compilada(expresion)->Tipo(); }

CValor CTablaRegistros::EvaluarValor(std::string_view expresion) {
  const CExpresion* e = Compilada(expresion);
  if (!e->Valida()) {
    Fallo("expresión no válida: " + e->Error());
    return {};
  }
  return e->Evaluar(CFuenteFila(*this, fila_));
}

// 1 or 0 for a logical expression on the current row; any other kind gives 0.
int CTablaRegistros::Evaluar(std::string_view expresion) {
  const CExpresion* e = Compilada(expresion);
  if (e->Tipo() != ETipoValor::Logico) return 0;
  return e->Cumple(CFuenteFila(*this, fila_)) ? 1 : 0;
}

bool CTablaRegistros::Cumple(const CCondicion& condicion) {
  return condicion.Valida() && Evaluar(condicion.Texto()) != 0;
}

// --- fields ---

int CTablaRegistros::Indice(std::string_view campo) const { return IndiceCampo(campos_, campo); }

bool CTablaRegistros::CampoConocido(std::string_view campo) const { return Indice(campo) >= 0; }

char CTablaRegistros::TipoCampo(std::string_view campo) const {
  const int i = Indice(campo);
  return i < 0 ? '\0' : campos_[static_cast<std::size_t>(i)].letra;
}

int CTablaRegistros::AnchoCampo(std::string_view campo) const {
  const int i = Indice(campo);
  return i < 0 ? 0 : campos_[static_cast<std::size_t>(i)].ancho;
}

// Values outside long's range, and NaN, fail the negated test and read as 0; the rest are
// truncated toward zero.
long CTablaRegistros::LeerEntero(std::string_view campo) {
  const double v = LeerDouble(campo);
  if (!(v > static_cast<double>(LONG_MIN) && v < static_cast<double>(LONG_MAX))) return 0;
  return static_cast<long>(v);
}

// Texts are parsed after trimming; a text that does not parse reads as 0, and so do B fields.
double CTablaRegistros::LeerDouble(std::string_view campo) {
  const int i = Indice(campo);
  if (i < 0) {
    Fallo("campo desconocido " + std::string(campo));
    return 0;
  }
  const CValor v = ValorDe(fila_, static_cast<std::size_t>(i));
  switch (campos_[static_cast<std::size_t>(i)].letra) {
    case 'N': case 'F': case 'I': return v.numero;
    case 'L': return v.logico ? 1 : 0;
    case 'B': return 0;
    default: {
      double d = 0;
      return LeeDouble(Recorta(v.texto), d) ? d : 0;
    }
  }
}

bool CTablaRegistros::LeerLogico(std::string_view campo) {
  const int i = Indice(campo);
  if (i < 0) return Fallo("campo desconocido " + std::string(campo));
  const CValor v = ValorDe(fila_, static_cast<std::size_t>(i));
  switch (campos_[static_cast<std::size_t>(i)].letra) {
    case 'L': return v.logico;
    case 'N': case 'F': case 'I': return v.numero != 0;
    case 'B': return false;
    default: {
      const auto t = Recorta(v.texto);
      // A text is true when it starts with T, Y or S, in either case.
      return !t.empty() && std::strchr("TtYySs", t.front()) != nullptr;
    }
  }
}

std::string CTablaRegistros::LeerTexto(std::string_view campo) {
  const int i = Indice(campo);
  if (i < 0) {
    Fallo("campo desconocido " + std::string(campo));
    return {};
  }
  const CCampoTabla& c = campos_[static_cast<std::size_t>(i)];
  const CValor v = ValorDe(fila_, static_cast<std::size_t>(i));
  switch (c.letra) {
    case 'N':
    case 'F': {
      // Printed with the field's decimals and right-aligned to its width with spaces. A number
      // wider than the field is not cut.
      std::string s = FormateaFijo(v.numero, c.decimales);
      if (s.size() < static_cast<std::size_t>(c.ancho)) s.insert(0, static_cast<std::size_t>(c.ancho) - s.size(), ' ');
      return s;
    }
    case 'I': {
      char buf[32];
      // The cast truncates, and 32 bytes hold any long long.
      const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v.numero));
      return std::string(buf, r.ptr);
    }
    case 'L': return v.logico ? "T" : "F";
    default: return v.texto;
  }
}

std::optional<std::string> CTablaRegistros::LeerMemo(std::string_view campo) {
  const int i = Indice(campo);
  if (i < 0 || campos_[static_cast<std::size_t>(i)].letra != 'M') {
    Fallo("no es un campo memo: " + std::string(campo));
    return std::nullopt;
  }
  return ValorDe(fila_, static_cast<std::size_t>(i)).texto;
}

long CTablaRegistros::LongitudBinario(std::string_view campo) {
  const int i = Indice(campo);
  if (i < 0 || !Grande(campos_[static_cast<std::size_t>(i)].letra)) {
    Fallo("no es un campo binario: " + std::string(campo));
    return -1;
  }
  return static_cast<long>(ValorDe(fila_, static_cast<std::size_t>(i)).texto.size());
}

long CTablaRegistros::LeerBinario(std::string_view campo, std::span<char> destino) {
  const int i = Indice(campo);
  if (i < 0 || !Grande(campos_[static_cast<std::size_t>(i)].letra)) {
    Fallo("no es un campo binario: " + std::string(campo));
    return -1;
  }
  const CValor v = ValorDe(fila_, static_cast<std::size_t>(i));
  // A destination too small gets nothing, and the answer is 0 rather than −1.
  if (destino.size() < v.texto.size()) {
    Fallo("el contenido no cabe en el destino");
    return 0;
  }
  std::copy(v.texto.begin(), v.texto.end(), destino.begin());
  return static_cast<long>(v.texto.size());
}

long CTablaRegistros::EscribirBinario(std::string_view campo, std::span<const char> datos) {
  const int i = Indice(campo);
  if (i < 0 || !Grande(campos_[static_cast<std::size_t>(i)].letra)) {
    Fallo("no es un campo binario: " + std::string(campo));
    return -1;
  }
  if (!Escribir(static_cast<std::size_t>(i), CValor::DeTexto(std::string(datos.begin(), datos.end())))) return -1;
  return static_cast<long>(datos.size());
}

bool CTablaRegistros::PonerDouble(std::string_view campo, double valor) {
  const int i = Indice(campo);
  if (i < 0) return Fallo("campo desconocido " + std::string(campo));
  const CCampoTabla& c = campos_[static_cast<std::size_t>(i)];
  switch (c.letra) {
    case 'N':
    case 'F':
    case 'I': {
      double v = c.letra == 'N' ? RedondeaDecimales(valor, c.decimales) : valor;
      if (c.letra == 'I') v = std::trunc(v);
      if (!CabeEnCampo(v, c)) return Fallo("el valor no cabe en " + c.nombre);
      // Turns −0 into +0.
      return Escribir(static_cast<std::size_t>(i), CValor::DeNumero(v == 0 ? 0 : v));
    }
    case 'L': return Escribir(static_cast<std::size_t>(i), CValor::DeLogico(valor != 0));
    default: return Fallo("el campo " + c.nombre + " no es numérico");
  }
}

bool CTablaRegistros::PonerEntero(std::string_view campo, long valor) {
  return PonerDouble(campo, static_cast<double>(valor));
}

bool CTablaRegistros::PonerLogico(std::string_view campo, bool valor) { return PonerDouble(campo, valor ? 1 : 0); }

bool CTablaRegistros::PonerTexto(std::string_view campo, std::string_view valor) {
  const int i = Indice(campo);
  if (i < 0) return Fallo("campo desconocido " + std::string(campo));
  const CCampoTabla& c = campos_[static_cast<std::size_t>(i)];
  switch (c.letra) {
    case 'C':
    case 'D': return Escribir(static_cast<std::size_t>(i), CValor::DeTexto(Ajusta(std::string(valor),
                                                                                   static_cast<std::size_t>(c.ancho))));
    case 'M':
    case 'B': return Escribir(static_cast<std::size_t>(i), CValor::DeTexto(std::string(valor)));
    case 'L': {
      const auto t = Recorta(valor);
      // Three characters between dots keep only the middle one: ".t." reads as "t".
      const std::string_view limpio = t.size() == 3 && t.front() == '.' && t.back() == '.' ? t.substr(1, 1) : t;
      if (limpio.size() > 1) return Fallo("valor lógico no válido para " + c.nombre);
      // Blank, F, N or 0 gives false, and T, Y, S or 1 gives true, in either case; anything else
      // is refused.
      if (limpio.empty() || std::strchr("FfNn0", limpio.front()) != nullptr) return PonerLogico(campo, false);
      if (std::strchr("TtYySs1", limpio.front()) != nullptr) return PonerLogico(campo, true);
      return Fallo("valor lógico no válido para " + c.nombre);
    }
    default: {
      const auto t = Recorta(valor);
      double v = 0;
      // A blank text writes 0; a text that does not parse is refused.
      if (!t.empty() && !LeeDouble(t, v)) return Fallo("número no válido para " + c.nombre);
      return PonerDouble(campo, v);
    }
  }
}

// One key per tag, in tag order, computed from the row's current values; the result is always
// true.
bool CTablaRegistros::ClavesDe(CFila& fila, std::vector<CValor>& claves) {
  claves.clear();
  for (const auto& e : etiquetas_) claves.push_back(e.expresion.Evaluar(CFuenteFila(*this, fila)));
  return true;
}

bool CTablaRegistros::BloqueadoFuera(long numero) const { return bloqueos_ && bloqueos_->BloqueadoFuera(numero); }

// Writes one field of the current row together with every tag key in one UPDATE, so the keys agree
// with the fields they come from. Inside the transaction the row is reloaded, the new value put
// in, and the keys computed from that. After the commit the current row is read again.
bool CTablaRegistros::Escribir(std::size_t indice, CValor valor) {
  const long numero = fila_.numero;
  if (numero == 0) return Fallo("no hay registro actual");
  if (BloqueadoFuera(numero)) return Fallo("registro bloqueado por otro proceso", EFallo::Bloqueado);
  if (LoteDeshecho()) return false;
  const bool propia = sqlite3_get_autocommit(bd_) != 0;
  if (propia && !Empezar()) return false;
  auto deshaz = [&]() {
    if (propia) Terminar(false);
    return false;
  };
  if (!EsquemaAlDia()) return deshaz();
  CFila f;
  if (!CargarFila(numero, f)) return deshaz();
  f.valores[indice] = valor;
  f.cargados[indice] = 1;
  std::vector<CValor> claves;
  ClavesDe(f, claves);
  // ?1 is the value, ?2 the record number, and ?3 onward the keys in tag order.
  std::string sql = "UPDATE filas SET " + Columna(indice) + " = ?1";
  for (std::size_t i = 0; i < claves.size(); ++i) {
    sql += ", " + ColumnaClave(static_cast<int>(i + 1)) + " = ?" + N(i + 3);
  }
  sql += " WHERE recno = ?2";
  sqlite3_stmt* s = Sentencia(sql);
  if (s == nullptr) return deshaz();
  {
    CUso uso(s);
    EnlazaCampo(s, 1, valor, campos_[indice]);
    sqlite3_bind_int64(s, 2, numero);
    for (std::size_t i = 0; i < claves.size(); ++i) Enlaza(s, static_cast<int>(i + 3), claves[i]);
    if (sqlite3_step(s) != SQLITE_DONE) {
      FalloSql("escritura");
      return deshaz();
    }
  }
  if (propia && !Terminar(true)) return deshaz();
  CargarFila(numero, fila_);
  // CargarFila leaves big fields unread, so the value just written is kept as loaded, sparing a
  // read.
  if (Grande(campos_[indice].letra)) {
    fila_.valores[indice] = std::move(valor);
    fila_.cargados[indice] = 1;
  }
  return true;
}

// Only the deleted mark changes; fields and keys stay, so a deleted row keeps its place in every
// order.
bool CTablaRegistros::PonerBorrado(bool borrado) {
  const long numero = fila_.numero;
  if (numero == 0) return Fallo("no hay registro actual");
  if (BloqueadoFuera(numero)) return Fallo("registro bloqueado por otro proceso", EFallo::Bloqueado);
  if (LoteDeshecho()) return false;
  sqlite3_stmt* s = Sentencia("UPDATE filas SET borrado = ?1 WHERE recno = ?2");
  if (s == nullptr) return false;
  const bool propia = sqlite3_get_autocommit(bd_) != 0;
  if (propia && !Empezar()) return false;
  {
    CUso uso(s);
    sqlite3_bind_int(s, 1, borrado ? 1 : 0);
    sqlite3_bind_int64(s, 2, numero);
    if (sqlite3_step(s) != SQLITE_DONE) {
      FalloSql("borrado");
      if (propia) Terminar(false);
      return false;
    }
  }
  if (propia && !Terminar(true)) return false;
  fila_.borrado = borrado;
  return true;
}

bool CTablaRegistros::Borrar() { return PonerBorrado(true); }
bool CTablaRegistros::Recuperar() { return PonerBorrado(false); }

// Groups reads under one shared lock, so a run of reads sees one state of the file. Refused in
// rescue, in a batch, inside any open transaction, or when already grouping.
bool CTablaRegistros::EmpezarLectura() {
  if (rescate_ || lote_ || lectura_ || sqlite3_get_autocommit(bd_) == 0) return false;
  // A deferred transaction takes the file's shared lock at the first read and keeps it to the end.
  if (sqlite3_exec(bd_, "BEGIN DEFERRED", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  lectura_ = true;
  return true;
}

void CTablaRegistros::TerminarLectura() {
  if (!lectura_) return;
  lectura_ = false;
  // Committing a transaction that only read just lets the shared lock go.
  if (sqlite3_get_autocommit(bd_) == 0) sqlite3_exec(bd_, "COMMIT", nullptr, nullptr, nullptr);
}

// A table that could not start grouping is not kept, so the destructor ends only what this object
// began.
CLecturaAgrupada::CLecturaAgrupada(CTablaRegistros* tabla)
    : tabla_(tabla != nullptr && tabla->EmpezarLectura() ? tabla : nullptr) {}

CLecturaAgrupada::~CLecturaAgrupada() {
  if (tabla_ != nullptr) tabla_->TerminarLectura();
}

// Opens one transaction that every later write joins until TerminarLote. The writes see autocommit
// off and neither start nor end one of their own.
bool CTablaRegistros::EmpezarLote() {
  if (lectura_) return Fallo("hay una lectura agrupada abierta");
  if (lote_ || sqlite3_get_autocommit(bd_) == 0) return Fallo("ya hay un lote abierto");
  if (!Empezar()) return false;
  // What failed before the batch says nothing about it.
  error_.clear();
  fallo_ = EFallo::Ninguno;
  lote_ = true;
  errorLote_.clear();
  falloLote_ = EFallo::Ninguno;
  return true;
}

// Ends the batch with a commit or a rollback, as asked. True when the result matches the request:
// a rollback always answers true, a commit only when it was kept. A batch SQLite had already
// undone answers false to a commit, with the failure that undid it.
bool CTablaRegistros::TerminarLote(bool confirmar) {
  if (!lote_) return Fallo("no hay lote abierto");
  const bool deshecho = LoteDeshecho();
  lote_ = false;
  if (deshecho) {
    // The database undid the transaction already: nothing of the batch was kept, the turn is given back, and the
    // failure that undid it stays the one said.
    const std::string error = error_;
    const EFallo fallo = fallo_;
    Terminar(false);
    if (fila_.numero != 0 && !CargarFila(fila_.numero, fila_)) fila_ = CFila{};
    error_ = error;
    fallo_ = fallo;
    return !confirmar;
  }
  if (Terminar(confirmar)) return true;
  // Nothing of the batch was kept: the current row is read again as the file holds it (a row appended in the
  // batch is gone), keeping what made the batch fail.
  const std::string error = error_;
  const EFallo fallo = fallo_;
  if (fila_.numero != 0 && !CargarFila(fila_.numero, fila_)) fila_ = CFila{};
  error_ = error;
  fallo_ = fallo;
  return !confirmar;
}


// Appends a row of blank values, with the keys those blanks give. Returns kAnadido, or
// kAnadirOcupado when the file or a lock is held elsewhere, or kAnadirImposible for any other
// failure. The new row becomes current.
int CTablaRegistros::Anadir() {
  if (BloqueadoFuera(0)) {
    Fallo("tabla bloqueada por otro proceso", EFallo::Bloqueado);
    return kAnadirOcupado;
  }
  if (LoteDeshecho()) return fallo_ == EFallo::Ocupado ? kAnadirOcupado : kAnadirImposible;
  const bool propia = sqlite3_get_autocommit(bd_) != 0;
  auto resultado = [&](int codigo) {
    // The step's own code or the connection's last code decides whether the failure was a busy
    // file.
    const int base = sqlite3_extended_errcode(bd_) & 0xff;
    return (codigo == SQLITE_BUSY || codigo == SQLITE_LOCKED || base == SQLITE_BUSY || base == SQLITE_LOCKED)
               ? kAnadirOcupado
               : kAnadirImposible;
  };
  if (propia && !Empezar()) return fallo_ == EFallo::Ocupado ? kAnadirOcupado : kAnadirImposible;
  auto deshaz = [&](int codigo) {
    FalloSql("añadir");
    const int r = resultado(codigo);
    if (propia) Terminar(false);
    return r;
  };
  if (!EsquemaAlDia()) return deshaz(SQLITE_CORRUPT);
  CFila f;
  for (const auto& c : campos_) {
    f.valores.push_back(Vacio(c));
    f.cargados.push_back(1);
  }
  std::vector<CValor> claves;
  ClavesDe(f, claves);
  std::string sql = "INSERT INTO filas(borrado";
  std::string valores = "VALUES(0";
  int n = 0;
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    sql += ", " + Columna(i);
    valores += ", ?" + std::to_string(++n);
  }
  for (std::size_t i = 0; i < claves.size(); ++i) {
    sql += ", " + ColumnaClave(static_cast<int>(i + 1));
    valores += ", ?" + std::to_string(++n);
  }
  sqlite3_stmt* s = Sentencia(sql + ") " + valores + ")");
  if (s == nullptr) return deshaz(SQLITE_ERROR);
  long numero = 0;
  {
    CUso uso(s);
    n = 0;
    for (std::size_t i = 0; i < campos_.size(); ++i) EnlazaCampo(s, ++n, f.valores[i], campos_[i]);
    for (const auto& c : claves) Enlaza(s, ++n, c);
    const int r = sqlite3_step(s);
    if (r != SQLITE_DONE) return deshaz(r);
    numero = static_cast<long>(sqlite3_last_insert_rowid(bd_));
  }
  if (propia && !Terminar(true)) return fallo_ == EFallo::Ocupado ? kAnadirOcupado : kAnadirImposible;
  // A row nobody else can know of yet: its lock is free.
  if (bloqueos_) bloqueos_->BloquearRegistro(reinterpret_cast<std::uintptr_t>(this), numero, Reloj::now());
  principio_ = false;
  if (!CargarFila(numero, fila_)) fila_ = CFila{};
  return kAnadido;
}

// A set of bits. A missing row gives kEstadoNoExiste alone; otherwise deleted and locked-elsewhere
// bits, and in rescue the damaged bit too.
int CTablaRegistros::EstadoRegistro(long numero) {
  if (rescate_) {
    const CFilaRescate* f = FilaRescate(numero);
    if (f == nullptr) return kEstadoNoExiste;
    int estado = f->fila.borrado ? kEstadoBorrado : 0;
    if (f->fila.danada) estado |= kEstadoDanado;
    if (BloqueadoFuera(numero)) estado |= kEstadoBloqueadoFuera;
    return estado;
  }
  sqlite3_stmt* s = Sentencia("SELECT borrado FROM filas WHERE recno = ?1");
  if (s == nullptr) return kEstadoNoExiste;
  int estado = 0;
  {
    CUso uso(s);
    sqlite3_bind_int64(s, 1, numero);
    if (sqlite3_step(s) != SQLITE_ROW) return kEstadoNoExiste;
    if (sqlite3_column_int64(s, 0) != 0) estado |= kEstadoBorrado;
  }
  if (BloqueadoFuera(numero)) estado |= kEstadoBloqueadoFuera;
  return estado;
}

// Leaves out deleted rows only when they are hidden; the filter is not applied.
long CTablaRegistros::NumeroRegistros() {
  if (rescate_) {
    return static_cast<long>(std::count_if(filasRescate_.begin(), filasRescate_.end(), [this](const CFilaRescate& f) {
      return !ocultarBorrados_ || !f.fila.borrado;
    }));
  }
  sqlite3_stmt* s = Sentencia(ocultarBorrados_ ? "SELECT count(*) FROM filas WHERE borrado = 0"
                                               : "SELECT count(*) FROM filas");
  if (s == nullptr) return 0;
  CUso uso(s);
  return sqlite3_step(s) == SQLITE_ROW ? static_cast<long>(sqlite3_column_int64(s, 0)) : 0;
}

// Rescue rows are kept sorted by number, so the last is the highest.
long CTablaRegistros::UltimoNumero() {
  if (rescate_) return filasRescate_.empty() ? 0 : filasRescate_.back().fila.numero;
  sqlite3_stmt* s = Sentencia("SELECT max(recno) FROM filas");
  if (s == nullptr) return 0;
  CUso uso(s);
  return sqlite3_step(s) == SQLITE_ROW ? static_cast<long>(sqlite3_column_int64(s, 0)) : 0;
}

// --- rescue ---

const CTablaRegistros::CFilaRescate* CTablaRegistros::FilaRescate(long numero) const {
  // filasRescate_ is filled from an ordered set, so it is sorted by record number, as lower_bound
  // needs.
  const auto it = std::lower_bound(filasRescate_.begin(), filasRescate_.end(), numero,
                                   [](const CFilaRescate& f, long n) { return f.fila.numero < n; });
  return it != filasRescate_.end() && it->fila.numero == numero ? &*it : nullptr;
}

// Reads one row as far as the damage allows. Returns false only when the row is not there: the
// joint read finds none, or, after that read failed, neither borrado nor any small field can be
// read.
bool CTablaRegistros::LeerFilaRescate(long numero, CFilaRescate& leida) {
  CFila& f = leida.fila;
  f = CFila{};
  f.numero = numero;
  f.valores.resize(campos_.size());
  f.cargados.assign(campos_.size(), 0);
  // The small fields together; when that read fails, each one on its own, so that a damaged field costs only itself.
  std::string sql = "SELECT borrado";
  std::vector<std::size_t> pequenos;
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    if (Grande(campos_[i].letra)) continue;
    sql += ", " + Columna(i);
    pequenos.push_back(i);
  }
  sqlite3_stmt* s = Sentencia(sql + " FROM filas WHERE recno = ?1");
  bool entera = false;
  if (s != nullptr) {
    CUso uso(s);
    sqlite3_bind_int64(s, 1, numero);
    const int r = sqlite3_step(s);
    if (r == SQLITE_DONE) return false;
    if (r == SQLITE_ROW) {
      entera = true;
      f.borrado = sqlite3_column_int64(s, 0) != 0;
      for (std::size_t k = 0; k < pequenos.size(); ++k) {
        f.valores[pequenos[k]] = ValorColumna(s, static_cast<int>(k + 1), campos_[pequenos[k]]);
        f.cargados[pequenos[k]] = 1;
      }
    }
  }
  if (!entera) {
    f.danada = true;
    auto una = [&](const std::string& columna, auto&& tomar) {
      sqlite3_stmt* u = Sentencia("SELECT " + columna + " FROM filas WHERE recno = ?1");
      if (u == nullptr) return false;
      CUso uso(u);
      sqlite3_bind_int64(u, 1, numero);
      if (sqlite3_step(u) != SQLITE_ROW) return false;
      tomar(u);
      return true;
    };
    bool existe = una("borrado", [&](sqlite3_stmt* u) { f.borrado = sqlite3_column_int64(u, 0) != 0; });
    for (std::size_t i : pequenos) {
      f.cargados[i] = 1;
      f.valores[i] = Vacio(campos_[i]);
      // Every field is tried, even once the row is known to exist, so one damaged cell leaves the
      // rest readable. A field that cannot be read stays blank.
      existe = una(Columna(i), [&](sqlite3_stmt* u) { f.valores[i] = ValorColumna(u, 0, campos_[i]); }) || existe;
    }
    if (!existe) return false;
  }
  // The big fields are read through to know whether they can be; they are read again when asked for.
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    if (!Grande(campos_[i].letra)) continue;
    sqlite3_stmt* u = Sentencia("SELECT length(" + Columna(i) + "), " + Columna(i) + " FROM filas WHERE recno = ?1");
    if (u == nullptr) {
      f.danada = true;
      continue;
    }
    CUso uso(u);
    sqlite3_bind_int64(u, 1, numero);
    // A big field that cannot be read, or whose byte count differs from what length() reports,
    // marks the row damaged.
    if (sqlite3_step(u) != SQLITE_ROW ||
        sqlite3_column_bytes(u, 1) != sqlite3_column_int(u, 0)) {
      f.danada = true;
    }
  }
  leida.claves.clear();
  for (std::size_t k = 0; k < etiquetas_.size(); ++k) {
    const CEtiqueta& e = etiquetas_[k];
    // Tags whose expression no longer compiles take the key stored with the row; the others
    // compute it from the values just read.
    leida.claves.push_back(e.claveGuardada ? ClaveGuardada(numero, static_cast<int>(k + 1))
                                           : e.expresion.Evaluar(CFuenteFila(*this, f)));
  }
  return true;
}

// Reads key column kn of one row as it was written: numbers as numbers, blobs and texts as bytes.
CValor CTablaRegistros::ClaveGuardada(long numero, int etiqueta) {
  sqlite3_stmt* s = Sentencia("SELECT " + ColumnaClave(etiqueta) + " FROM filas WHERE recno = ?1");
  if (s != nullptr) {
    CUso uso(s);
    sqlite3_bind_int64(s, 1, numero);
    if (sqlite3_step(s) == SQLITE_ROW) {
      switch (sqlite3_column_type(s, 0)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: return CValor::DeNumero(sqlite3_column_double(s, 0));
        case SQLITE_BLOB:
        case SQLITE_TEXT: return CValor::DeTexto(Bytes(s, 0));
        default: break;
      }
    }
  }
  // A key that cannot be read: the row goes by its record number, before every key of text.
  return CValor::DeNumero(static_cast<double>(numero));
}

void CTablaRegistros::CargarRescate() {
  filasRescate_.clear();
  // Every record number that can be found: walking the row tree as far as it goes, then each number up to the
  // highest one given (a damaged page of the tree hides the rows under it from the walk, not from a look each).
  std::set<long> numeros;
  long tope = 0;
  // Each read goes as far as it can; what it found until it failed still counts.
  auto leer = [&](const char* sql, bool sonFilas) {
    sqlite3_stmt* s = Sentencia(sql);
    if (s == nullptr) return;
    CUso uso(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
      const long n = static_cast<long>(sqlite3_column_int64(s, 0));
      if (sonFilas) numeros.insert(n);
      tope = std::max(tope, n);
    }
  };
  leer("SELECT recno FROM filas ORDER BY recno", true);
  leer("SELECT max(recno) FROM filas", false);
  // sqlite_sequence holds the highest number ever given, so rows past a max(recno) that a damaged
  // tree hides are still sought.
  leer("SELECT seq FROM sqlite_sequence WHERE name = 'filas'", false);
  tope = std::min(tope, kTopeRescate);
  // Each number up to tope that the walk missed is looked up on its own, at most kTopeRescate
  // lookups.
  if (sqlite3_stmt* s = Sentencia("SELECT recno FROM filas WHERE recno = ?1")) {
    for (long n = 1; n <= tope; ++n) {
      if (numeros.count(n) != 0) continue;
      CUso uso(s);
      sqlite3_bind_int64(s, 1, n);
      if (sqlite3_step(s) == SQLITE_ROW) numeros.insert(n);
    }
  }
  for (long n : numeros) {
    CFilaRescate f;
    if (LeerFilaRescate(n, f)) filasRescate_.push_back(std::move(f));
  }
  // A tag whose keys are the stored ones is sought as texts unless its rows hold numbers.
  for (std::size_t k = 0; k < etiquetas_.size(); ++k) {
    if (!etiquetas_[k].claveGuardada) continue;
    const bool numeros = !filasRescate_.empty() && std::all_of(filasRescate_.begin(), filasRescate_.end(),
                                                               [k](const CFilaRescate& f) {
                                                                 return f.claves[k].tipo == ETipoValor::Numero;
                                                               });
    // Only all-numeric keys, with at least one row, make the tag numeric; otherwise Buscar treats
    // its keys as text.
    etiquetas_[k].tipoGuardado = numeros ? ETipoValor::Numero : ETipoValor::Texto;
  }
  // The reads above were expected to fail in places, and their failures are not the table's error.
  OlvidarFallo();
}

// The same moves as Mover, over the rows in memory. Rows past the current one in (key, recno)
// order are gathered, sorted forward or backward, and the first visible one is taken. Without an
// order only record numbers decide. Buscar keeps rows whose key is not below the one given, and
// needs an order.
bool CTablaRegistros::MoverRescate(EMovimiento m, const CValor* clave) {
  const std::size_t etiqueta = orden_ > 0 ? static_cast<std::size_t>(orden_ - 1) : 0;
  // -1, 0, 1: where row `f` stands against the key and number given, in the current order.
  auto compara = [&](const CFilaRescate& f, const CValor& k, long numero) {
    if (orden_ > 0) {
      const int c = ComparaClaves(f.claves[etiqueta], k);
      if (c != 0) return c;
    }
    return f.fila.numero < numero ? -1 : (f.fila.numero > numero ? 1 : 0);
  };
  std::vector<const CFilaRescate*> orden;
  for (const CFilaRescate& f : filasRescate_) {
    if (ocultarBorrados_ && f.fila.borrado) continue;
    bool entra = true;
    switch (m) {
      case EMovimiento::Primero:
      case EMovimiento::Ultimo: break;
      case EMovimiento::Siguiente: entra = compara(f, fila_.clave, fila_.numero) > 0; break;
      case EMovimiento::Anterior: entra = compara(f, fila_.clave, fila_.numero) < 0; break;
      case EMovimiento::Buscar:
        entra = clave != nullptr && orden_ > 0 && ComparaClaves(f.claves[etiqueta], *clave) >= 0;
        break;
    }
    if (entra) orden.push_back(&f);
  }
  const bool atras = m == EMovimiento::Ultimo || m == EMovimiento::Anterior;
  std::sort(orden.begin(), orden.end(), [&](const CFilaRescate* a, const CFilaRescate* b) {
    // With no order, the key passed is an empty value that compara never looks at.
    const int c = compara(*a, orden_ > 0 ? b->claves[etiqueta] : CValor(), b->fila.numero);
    return atras ? c > 0 : c < 0;
  });
  for (const CFilaRescate* f : orden) {
    CFila candidata = f->fila;
    candidata.clave = orden_ > 0 ? f->claves[etiqueta] : CValor();
    if (Visible(candidata)) {
      fila_ = std::move(candidata);
      return true;
    }
  }
  if (m == EMovimiento::Anterior) {
    const bool r = MoverRescate(EMovimiento::Primero, nullptr);
    principio_ = true;
    return r;
  }
  fila_ = CFila{};
  return false;
}

// --- locks ---

namespace {

// Imposible means the lock file takes no locks at all (NoBloqueable); any other result counts as
// held elsewhere.
bool FalloBloqueo(EBloqueo r, const std::function<bool(std::string, EFallo)>& fallo, const char* que) {
  if (r == EBloqueo::Imposible) {
    return fallo(std::string("no se puede bloquear ") + que + ": el fichero de bloqueos no admite bloqueos",
                 EFallo::NoBloqueable);
  }
  return fallo(std::string(que) + " bloqueado por otro proceso", EFallo::Bloqueado);
}

}  // namespace

// Locks one existing record for this object, waiting up to esperaMs, with alEsperar_ able to stop
// the wait.
bool CTablaRegistros::BloquearRegistro(long numero, int esperaMs) {
  if (numero <= 0 || (EstadoRegistro(numero) & kEstadoNoExiste) != 0) {
    return Fallo("no existe el registro " + std::to_string(numero));
  }
  const EBloqueo r = bloqueos_->BloquearRegistro(reinterpret_cast<std::uintptr_t>(this), numero,
                                                Limite(esperaMs), &alEsperar_);
  if (r != EBloqueo::Hecho) {
    return FalloBloqueo(r, [this](std::string q, EFallo f) { return Fallo(std::move(q), f); }, "registro");
  }
  // The row as it is now, after whatever the last holder wrote.
  if (fila_.numero == numero) CargarFila(numero, fila_);
  return true;
}

void CTablaRegistros::DesbloquearRegistro(long numero) {
  bloqueos_->DesbloquearRegistro(reinterpret_cast<std::uintptr_t>(this), numero);
}

// Gives back every lock this object holds, as the destructor also does.
void CTablaRegistros::DesbloquearTodo() { bloqueos_->SoltarTodo(reinterpret_cast<std::uintptr_t>(this)); }

bool CTablaRegistros::BloquearFichero(int esperaMs) {
  const EBloqueo r = bloqueos_->BloquearFichero(reinterpret_cast<std::uintptr_t>(this),
                                                Limite(esperaMs), &alEsperar_);
  if (r != EBloqueo::Hecho) {
    return FalloBloqueo(r, [this](std::string q, EFallo f) { return Fallo(std::move(q), f); }, "tabla");
  }
  return true;
}

void CTablaRegistros::DesbloquearFichero() {
  bloqueos_->DesbloquearFichero(reinterpret_cast<std::uintptr_t>(this));
}

bool CTablaRegistros::BloquearAltas(int esperaMs) {
  const EBloqueo r = bloqueos_->BloquearAltas(reinterpret_cast<std::uintptr_t>(this),
                                                Limite(esperaMs), &alEsperar_);
  if (r != EBloqueo::Hecho) {
    return FalloBloqueo(r, [this](std::string q, EFallo f) { return Fallo(std::move(q), f); }, "tabla");
  }
  return true;
}

void CTablaRegistros::DesbloquearAltas() { bloqueos_->DesbloquearAltas(reinterpret_cast<std::uintptr_t>(this)); }

bool CTablaRegistros::RegistroBloqueado(long numero) const {
  return bloqueos_->TieneRegistro(reinterpret_cast<std::uintptr_t>(this), numero);
}

// --- work areas ---

void CMotorRegistros::PonerOpciones(const COpcionesMotor& opciones) {
  // New options reach every open table at once; tables opened later get them in Abrir.
  opciones_ = opciones;
  for (auto& [area, t] : areas_) {
    t->OcultarBorrados(opciones_.ocultarBorrados);
    t->PonerBusquedaCercana(opciones_.busquedaCercana);
    t->PonerEsperaOcupado(opciones_.esperaOcupadoMs);
    t->PonerAlEsperar(opciones_.alEsperar);
  }
}

// Goes through PonerOpciones, so open tables follow the change.
void CMotorRegistros::OcultarBorrados(bool ocultar) {
  COpcionesMotor o = opciones_;
  o.ocultarBorrados = ocultar;
  PonerOpciones(o);
}

void CMotorRegistros::PonerBusquedaCercana(bool cercana) {
  COpcionesMotor o = opciones_;
  o.busquedaCercana = cercana;
  PonerOpciones(o);
}

// Marks are kept by the real file's canonical path, so any spelling finds them. A file that does
// not exist cannot be marked. Only tables opened after the mark open for rescue.
void CMotorRegistros::MarcarRescate(const fs::path& fichero, bool rescate) {
  const auto real = FicheroReal(fichero);
  if (!real) return;
  if (rescate) {
    rescate_.insert(*real);
  } else {
    rescate_.erase(*real);
  }
}

bool CMotorRegistros::EnRescate(const fs::path& fichero) const {
  if (rescate_.empty()) return false;
  const auto real = FicheroReal(fichero);
  return real && rescate_.count(*real) != 0;
}

// Opens a table in the lowest free work area, counting from 1, and makes it current; 0 means the
// open failed.
int CMotorRegistros::Abrir(const fs::path& fichero, std::string_view alias, int modo, std::string* error,
                           EFallo* fallo) {
  const EApertura apertura = EnRescate(fichero) ? EApertura::Rescate : EApertura::Normal;
  auto t = CTablaRegistros::Abrir(fichero, alias, modo, error, fallo, opciones_.esperaOcupadoMs, apertura,
                                  opciones_.alEsperar);
  if (!t) return 0;
  t->OcultarBorrados(opciones_.ocultarBorrados);
  t->PonerBusquedaCercana(opciones_.busquedaCercana);
  t->PonerEsperaOcupado(opciones_.esperaOcupadoMs);
  // Abrir placed the first row before deleted rows were hidden, so the first visible row is found
  // again.
  if (opciones_.ocultarBorrados) t->Primero();
  int area = 1;
  while (areas_.count(area) != 0) ++area;
  areas_.emplace(area, std::move(t));
  actual_ = area;
  return area;
}

int CMotorRegistros::AreaDeAlias(std::string_view alias) const {
  // An empty alias names the current area, or 0 when that area is closed.
  if (alias.empty()) return areas_.count(actual_) != 0 ? actual_ : 0;
  for (const auto& [area, t] : areas_) {
    if (IgualesSinCaso(t->Alias(), alias)) return area;
  }
  return 0;
}

bool CMotorRegistros::Seleccionar(int area) {
  if (areas_.count(area) == 0) return false;
  actual_ = area;
  return true;
}

void CMotorRegistros::Cerrar(int area) {
  areas_.erase(area);
  // Closing the current area makes the lowest open one current, or none.
  if (actual_ == area) actual_ = areas_.empty() ? 0 : areas_.begin()->first;
}

CTablaRegistros* CMotorRegistros::Tabla(int area) {
  auto it = areas_.find(area);
  return it == areas_.end() ? nullptr : it->second.get();
}

}  // namespace plataforma
