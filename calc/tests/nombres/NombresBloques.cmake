# The list of the names the block headers give (calc/include/ximardol/bloques/), for the test that looks for a place
# named twice (calc/tests/Nombres.cpp): one line `KORVELIX_NOMBRE(Bloque, Nombre)` per field, column or set of rows
# declared at the level of its header's namespace, `KORVELIX_PARTE(Bloque, Nombre, Campo)` for a part of another
# field declared with `Parte` (the offsets inside a row a header names in a namespace of its
# own, `ApartadoD4::Modulo`, and its tables are not places of the block).
#   cmake -DCABECERAS=<calc/include/ximardol/bloques> -DSALIDA=<file.inc> -P NombresBloques.cmake

cmake_minimum_required(VERSION 3.20)
if(NOT CABECERAS OR NOT SALIDA)
  message(FATAL_ERROR "NombresBloques.cmake needs CABECERAS and SALIDA")
endif()

file(GLOB cabeceras ${CABECERAS}/Reg*.h)
list(SORT cabeceras)
set(salida "// Made by the build from the block headers (calc/tests/nombres/NombresBloques.cmake); do not edit.\n")
set(n 0)
foreach(cabecera IN LISTS cabeceras)
  file(STRINGS ${cabecera} lineas)
  set(bloque "")
  set(anidado FALSE)
  foreach(linea IN LISTS lineas)
    if(linea MATCHES "^namespace ximardol::([A-Za-z0-9_]+) {")
      set(bloque ${CMAKE_MATCH_1})
    elseif(linea MATCHES "^namespace [A-Za-z0-9_]+ {")
      set(anidado TRUE)
    elseif(linea MATCHES "^}  // namespace [A-Za-z0-9_]+$")
      set(anidado FALSE)
    elseif(NOT anidado AND NOT bloque STREQUAL ""
           AND linea MATCHES "^inline constexpr auto ([A-Za-z0-9_]+) = Parte<[0-9]+>\\(([A-Za-z0-9_]+),")
      # A part of another field's bytes, declared as such.
      string(APPEND salida "KORVELIX_PARTE(${bloque}, ${CMAKE_MATCH_1}, ${CMAKE_MATCH_2})\n")
      math(EXPR n "${n} + 1")
    elseif(NOT anidado AND NOT bloque STREQUAL ""
           AND linea MATCHES "^inline constexpr (auto|Campo[A-Za-z]*<[^>]*>|Columna<.*>|Filas<[A-Za-z0-9_]+>) ([A-Za-z0-9_]+) *[={]")
      string(APPEND salida "KORVELIX_NOMBRE(${bloque}, ${CMAKE_MATCH_2})\n")
      math(EXPR n "${n} + 1")
    endif()
  endforeach()
endforeach()
if(n EQUAL 0)
  message(FATAL_ERROR "${CABECERAS}: no field found")
endif()
file(WRITE ${SALIDA}.tmp "${salida}")
file(COPY_FILE ${SALIDA}.tmp ${SALIDA} ONLY_IF_DIFFERENT)
file(REMOVE ${SALIDA}.tmp)
