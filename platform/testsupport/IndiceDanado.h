// Damage to a table file's tags as a failing disk or a crashed tool can leave it, made with SQLite directly (nothing
// of the program ever writes it), for the tests of re-indexing. The file's structure stays sound (its quick check
// passes), so the program opens it as usual and meets the damage only in the orders of the tag.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace pruebas {

namespace detalle {

inline bool EjecutarEn(const std::filesystem::path& fichero, const std::string& sql, std::string* error) {
  sqlite3* bd = nullptr;
  bool bien = sqlite3_open_v2(fichero.c_str(), &bd, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  char* mensaje = nullptr;
  if (bien && sqlite3_exec(bd, sql.c_str(), nullptr, nullptr, &mensaje) != SQLITE_OK) bien = false;
  if (!bien && error != nullptr) *error = mensaje != nullptr ? mensaje : (bd != nullptr ? sqlite3_errmsg(bd) : "open");
  sqlite3_free(mensaje);
  sqlite3_close(bd);
  return bien;
}

}  // namespace detalle

// The tree of tag `etiqueta` (1 = the first tag) keeps only the rows whose record number is below `hasta`: every
// order by that tag skips the others. False with the reason when it could not be made.
inline bool PerderFilasDelIndice(const std::filesystem::path& fichero, int etiqueta, long hasta,
                                 std::string* error = nullptr) {
  const std::string k = "k" + std::to_string(etiqueta);
  const std::string indice = "ix_" + k;
  const std::string entero = "CREATE INDEX " + indice + " ON filas(" + k + ", recno)";
  // Told for a moment that the tree holds only some rows, SQLite builds it so; told again that it holds all of
  // them, it believes the tree.
  return detalle::EjecutarEn(fichero,
                             "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql='" + entero + " WHERE recno < " +
                                 std::to_string(hasta) + "' WHERE name='" + indice + "';",
                             error) &&
         detalle::EjecutarEn(fichero, "REINDEX " + indice + ";", error) &&
         detalle::EjecutarEn(fichero,
                             "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql='" + entero + "' WHERE name='" +
                                 indice + "';",
                             error);
}

// The key of tag `etiqueta` of row `recno` made `clave` (a key that no longer matches its row). False with the
// reason when it could not be made.
inline bool CambiarClaveDelIndice(const std::filesystem::path& fichero, int etiqueta, long recno,
                                  const std::string& clave, std::string* error = nullptr) {
  std::string hex;
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const unsigned char c : clave) {
    hex += kHex[c >> 4];
    hex += kHex[c & 15];
  }
  return detalle::EjecutarEn(fichero,
                             "UPDATE filas SET k" + std::to_string(etiqueta) + " = x'" + hex + "' WHERE recno = " +
                                 std::to_string(recno) + ";",
                             error);
}

}  // namespace pruebas
