# Literal offsets into the data areas outside the library's block headers: `Importe(kRS, 6384)`, `kBI + 1080`,
# `Resultados.octetos + 6384`, where kRS and kBI are a block's offset in its area (`offsetof(DatosRenta, ...)`). A
# place of DatosRenta or DatosPatrimonio is named once, in calc/include/ximardol/bloques/, and the rooms write it as
# `EnArea(ximardol::Resultados::ResultadoTrasPagos)` or `Importe(kRS, Desp(ximardol::Resultados::ResultadoTrasPagos))`.
# The files that still hold numbers are listed in a baseline with their count; a file may only hold fewer. Tests are
# left out: they write offsets as plain numbers on purpose, so that the test and the block header check each other.
#
#   cmake -DRAIZ=<source tree> -DLINEA_BASE=<baseline file> -P DesplazamientosLiterales.cmake
#
# The baseline: `# original <n>` (the count when the check was written), then `<count> <path>` per file.
# With -DESCRIBIR=ON the baseline is written again from the tree as it is (only ever to lower it).

cmake_minimum_required(VERSION 3.20)

if(NOT RAIZ OR NOT LINEA_BASE)
  message(FATAL_ERROR "usage: cmake -DRAIZ=<tree> -DLINEA_BASE=<file> -P DesplazamientosLiterales.cmake")
endif()

# The rooms that address the data areas (the library itself names its fields and is not scanned).
set(carpetas income wealth output dialogs activities shell)

set(ficheros)
foreach(carpeta IN LISTS carpetas)
  file(GLOB_RECURSE encontrados RELATIVE ${RAIZ} ${RAIZ}/${carpeta}/*.cpp ${RAIZ}/${carpeta}/*.h)
  list(APPEND ficheros ${encontrados})
endforeach()
list(FILTER ficheros EXCLUDE REGEX "/tests/")
list(SORT ficheros)

# The names of a block's offset in its area: `kBI = offsetof(DatosRenta, BaseImponible)`, and a name given to one
# of those (`kBI = kDespBaseImponible`). The ones a header defines count in every file, the others in their own file.
set(definicion "k[A-Za-z0-9_]+ = offsetof\\((DatosRenta|DatosPatrimonio|D), *[A-Za-z0-9_]+\\)")
function(nombres_de_bloque texto conocidos salida)
  string(REGEX MATCHALL "${definicion}" defs "${texto}")
  set(nombres ${conocidos})
  foreach(d IN LISTS defs)
    string(REGEX REPLACE " = .*" "" nombre "${d}")
    list(APPEND nombres ${nombre})
  endforeach()
  string(REGEX MATCHALL "k[A-Za-z0-9_]+ = k[A-Za-z0-9_]+;" alias "${texto}")
  foreach(a IN LISTS alias)
    if(a MATCHES "^(k[A-Za-z0-9_]+) = (k[A-Za-z0-9_]+);$" AND CMAKE_MATCH_2 IN_LIST nombres)
      list(APPEND nombres ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES nombres)
  set(${salida} ${nombres} PARENT_SCOPE)
endfunction()

set(de_cabeceras)
foreach(fichero IN LISTS ficheros)
  if(fichero MATCHES "/include/")
    file(READ ${RAIZ}/${fichero} texto)
    nombres_de_bloque("${texto}" "${de_cabeceras}" de_cabeceras)
  endif()
endforeach()

# Counted now: a call with a block's offset and a number (`Importe(kRS, 6384)`), a block's offset plus a number
# (`kBI + 1080`), a block's bytes plus a number (`Resultados.octetos + 6384`).
set(total 0)
set(con_numeros)
foreach(fichero IN LISTS ficheros)
  file(READ ${RAIZ}/${fichero} texto)
  nombres_de_bloque("${texto}" "${de_cabeceras}" nombres)
  string(REGEX MATCHALL "octetos *\\+ *[0-9]+" hallados "${texto}")
  list(LENGTH hallados cuenta)
  foreach(nombre IN LISTS nombres)
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(${nombre}, *[0-9]+" hallados "${texto}")
    list(LENGTH hallados n)
    string(REGEX MATCHALL "[^A-Za-z0-9_]${nombre} *\\+ *[0-9]+" hallados "${texto}")
    list(LENGTH hallados m)
    math(EXPR cuenta "${cuenta} + ${n} + ${m}")
  endforeach()
  if(cuenta GREATER 0)
    set(cuenta_${fichero} ${cuenta})
    list(APPEND con_numeros ${fichero})
    math(EXPR total "${total} + ${cuenta}")
  endif()
endforeach()

# The baseline.
file(STRINGS ${LINEA_BASE} lineas)
set(original "")
set(en_base)
foreach(linea IN LISTS lineas)
  if(linea MATCHES "^# original ([0-9]+)$")
    set(original ${CMAKE_MATCH_1})
  elseif(linea MATCHES "^([0-9]+) (.+)$")
    set(base_${CMAKE_MATCH_2} ${CMAKE_MATCH_1})
    list(APPEND en_base ${CMAKE_MATCH_2})
  endif()
endforeach()
if(original STREQUAL "")
  message(FATAL_ERROR "${LINEA_BASE}: no '# original <n>' line")
endif()

list(LENGTH con_numeros n_ficheros)
if(ESCRIBIR)
  set(salida "# Literal offsets into the data areas, per file (cmake/DesplazamientosLiterales.cmake). Only ever lower.\n")
  string(APPEND salida "# original ${original}\n")
  foreach(fichero IN LISTS con_numeros)
    string(APPEND salida "${cuenta_${fichero}} ${fichero}\n")
  endforeach()
  file(WRITE ${LINEA_BASE} "${salida}")
  message(STATUS "${LINEA_BASE} written: ${total} literal offsets in ${n_ficheros} files")
  return()
endif()

set(fallos 0)
foreach(fichero IN LISTS con_numeros)
  if(NOT DEFINED base_${fichero})
    message(SEND_ERROR "${fichero}: ${cuenta_${fichero}} literal offsets into the data areas (none allowed in a new "
                       "file): name the places with the fields of calc/include/ximardol/bloques/")
    math(EXPR fallos "${fallos} + 1")
  elseif(cuenta_${fichero} GREATER base_${fichero})
    message(SEND_ERROR "${fichero}: ${cuenta_${fichero}} literal offsets into the data areas, more than the "
                       "${base_${fichero}} of ${LINEA_BASE}: name the new places with the fields of "
                       "calc/include/ximardol/bloques/")
    math(EXPR fallos "${fallos} + 1")
  elseif(cuenta_${fichero} LESS base_${fichero})
    message(STATUS "${fichero}: ${cuenta_${fichero}} literal offsets, fewer than the baseline's ${base_${fichero}}: "
                   "lower it")
  endif()
endforeach()

math(EXPR sustituidos "${original} - ${total}")
message(STATUS "Literal offsets into the data areas: ${sustituidos} of the original ${original} replaced by field "
               "names, ${total} remain in ${n_ficheros} files")
if(fallos GREATER 0)
  message(FATAL_ERROR "${fallos} files hold more literal offsets than the baseline allows")
endif()
