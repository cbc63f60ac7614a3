# Places of the data areas written as numbers outside the library's block headers. Counted:
# - literal offsets: `Importe(kRS, 6384)`, `kBI + 1080`, `Resultados.octetos + 6384`, where kRS and kBI are a block's
#   offset in its area (`offsetof(DatosRenta, ...)`);
# - named constants defined by a plain number (decimal or hex: `constexpr std::size_t kDespNif = 40;`, `kX{0x28};`)
#   that are offsets: every one whose name starts with kDesp, and every other one used in one of the forms above in
#   place of the number (`Importe(kRS, kTotal)`, `kBI + kTotal`, `Resultados.octetos + renta::kTotal`). A constant
#   counts once, in the file that defines it; one a header defines, also for a use in a file that includes it.
# A place of DatosRenta or DatosPatrimonio is named once, in calc/include/ximardol/bloques/, and the rooms write it as
# `EnArea(ximardol::Resultados::ResultadoTrasPagos)` or `Importe(kRS, Desp(ximardol::Resultados::ResultadoTrasPagos))`.
# The files that still hold numbers are listed in a baseline with their count (both kinds together); a file may only
# hold fewer. Tests are left out: they write offsets as plain numbers on purpose, so that the test and the block
# header check each other.
#
#   cmake -DRAIZ=<source tree> -DLINEA_BASE=<baseline file> -P DesplazamientosLiterales.cmake
#
# The baseline: `# original <n>` (the literal offsets when the check was written, with those written beside a second
# name of a block's offset, which it missed then), `# original-constantes <n>` (the named constants when the check
# began to count them), then `<count> <path>` per file.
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

# A semicolon would split CMake's lists: definitions are sought in a copy of the text with this character in its
# place.
string(ASCII 1 punto_y_coma)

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
  string(REPLACE ";" "${punto_y_coma}" sin_punto_y_coma "${texto}")
  string(REGEX MATCHALL "k[A-Za-z0-9_]+ = k[A-Za-z0-9_]+${punto_y_coma}" alias "${sin_punto_y_coma}")
  foreach(a IN LISTS alias)
    if(a MATCHES "^(k[A-Za-z0-9_]+) = (k[A-Za-z0-9_]+)${punto_y_coma}$" AND CMAKE_MATCH_2 IN_LIST nombres)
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

# A constant defined by a plain number: `kDespNif = 40;`, `kDespNif{40};`, `kTope = 0x28u;`, each of
# `kA = 8, kB = 16;`.
set(constante "[^A-Za-z0-9_]k[A-Za-z0-9_]+ *(=|\\{) *(0[xX][0-9A-Fa-f]+|[0-9]+)[uUlL]* *}? *(${punto_y_coma}|,)")
# A name, perhaps qualified, in place of the number of a counted form.
set(nombre_usado "([A-Za-z_][A-Za-z0-9_]*::)*k[A-Za-z0-9_]+")

# Counted in each file: a call with a block's offset and a number (`Importe(kRS, 6384)`), a block's offset plus a
# number (`kBI + 1080`), a block's bytes plus a number (`Resultados.octetos + 6384`); the names written in those
# places instead of a number are gathered to count their constants below.
# A file by the ways an include may name it: `RegistroRentaCampos.h`, `output/RegistroRentaCampos.h`, ...
foreach(fichero IN LISTS ficheros)
  set(final "${fichero}")
  while(final MATCHES "/(.+)$")
    set(final "${CMAKE_MATCH_1}")
    set(incluido_${final} ${fichero})
  endwhile()
endforeach()

foreach(fichero IN LISTS ficheros)
  file(READ ${RAIZ}/${fichero} texto)
  nombres_de_bloque("${texto}" "${de_cabeceras}" nombres)
  string(REGEX MATCHALL "octetos *\\+ *[0-9]+" hallados "${texto}")
  list(LENGTH hallados cuenta)
  string(REGEX MATCHALL "octetos *\\+ *${nombre_usado}" usados "${texto}")
  foreach(nombre IN LISTS nombres)
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(${nombre}, *[0-9]+" hallados "${texto}")
    list(LENGTH hallados n)
    string(REGEX MATCHALL "[^A-Za-z0-9_]${nombre} *\\+ *[0-9]+" hallados "${texto}")
    list(LENGTH hallados m)
    math(EXPR cuenta "${cuenta} + ${n} + ${m}")
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(${nombre}, *${nombre_usado}" hallados "${texto}")
    list(APPEND usados ${hallados})
    string(REGEX MATCHALL "[^A-Za-z0-9_]${nombre} *\\+ *${nombre_usado}" hallados "${texto}")
    list(APPEND usados ${hallados})
  endforeach()
  list(TRANSFORM usados REPLACE ".*[^A-Za-z0-9_](k[A-Za-z0-9_]+)$" "\\1")
  list(REMOVE_DUPLICATES usados)
  set(usados_${fichero} ${usados})
  set(incluye_${fichero})
  string(REGEX MATCHALL "#include \"[^\"]+\"" inclusiones "${texto}")
  foreach(inclusion IN LISTS inclusiones)
    string(REGEX REPLACE "#include \"([^\"]+)\"" "\\1" incluido "${inclusion}")
    if(DEFINED incluido_${incluido})
      list(APPEND incluye_${fichero} ${incluido_${incluido}})
    endif()
  endforeach()
  set(literales_${fichero} ${cuenta})
  string(REPLACE ";" "${punto_y_coma}" sin_punto_y_coma "${texto}")
  string(REGEX MATCHALL "${constante}" definidas "${sin_punto_y_coma}")
  list(TRANSFORM definidas REPLACE "^[^A-Za-z0-9_](k[A-Za-z0-9_]+).*" "\\1")
  set(definidas_${fichero} ${definidas})
endforeach()

# The names a file uses count for the headers it includes, directly or through other headers of the rooms.
foreach(fichero IN LISTS ficheros)
  set(pendientes ${incluye_${fichero}})
  set(vistos)
  while(pendientes)
    list(POP_FRONT pendientes cabecera)
    if(NOT cabecera IN_LIST vistos)
      list(APPEND vistos ${cabecera})
      list(APPEND usados_al_incluir_${cabecera} ${usados_${fichero}})
      list(APPEND pendientes ${incluye_${cabecera}})
    endif()
  endwhile()
endforeach()

# The named constants of each file: a kDesp constant, or one used in a counted form in its own file or, for one a
# header defines, in a file that includes it (directly or through other headers of the rooms).
set(total 0)
set(total_literales 0)
set(total_constantes 0)
set(con_numeros)
foreach(fichero IN LISTS ficheros)
  set(usados ${usados_${fichero}} ${usados_al_incluir_${fichero}})
  set(constantes)
  foreach(nombre IN LISTS definidas_${fichero})
    if(nombre MATCHES "^kDesp" OR nombre IN_LIST usados)
      list(APPEND constantes ${nombre})
    endif()
  endforeach()
  list(LENGTH constantes n_constantes)
  set(literales ${literales_${fichero}})
  math(EXPR cuenta "${literales} + ${n_constantes}")
  if(cuenta GREATER 0)
    set(cuenta_${fichero} ${cuenta})
    set(detalle_${fichero} "${literales} literal offsets, ${n_constantes} named constants")
    if(n_constantes GREATER 0)
      list(JOIN constantes ", " lista)
      string(APPEND detalle_${fichero} " (${lista})")
    endif()
    list(APPEND con_numeros ${fichero})
    math(EXPR total "${total} + ${cuenta}")
    math(EXPR total_literales "${total_literales} + ${literales}")
    math(EXPR total_constantes "${total_constantes} + ${n_constantes}")
  endif()
endforeach()

# The baseline.
file(STRINGS ${LINEA_BASE} lineas)
set(original "")
set(original_constantes "")
set(en_base)
foreach(linea IN LISTS lineas)
  if(linea MATCHES "^# original ([0-9]+)$")
    set(original ${CMAKE_MATCH_1})
  elseif(linea MATCHES "^# original-constantes ([0-9]+)$")
    set(original_constantes ${CMAKE_MATCH_1})
  elseif(linea MATCHES "^([0-9]+) (.+)$")
    set(base_${CMAKE_MATCH_2} ${CMAKE_MATCH_1})
    list(APPEND en_base ${CMAKE_MATCH_2})
  endif()
endforeach()
if(original STREQUAL "" OR original_constantes STREQUAL "")
  message(FATAL_ERROR "${LINEA_BASE}: no '# original <n>' or no '# original-constantes <n>' line")
endif()

list(LENGTH con_numeros n_ficheros)
if(ESCRIBIR)
  set(salida "# Places of the data areas written as numbers, per file (cmake/DesplazamientosLiterales.cmake). ")
  string(APPEND salida "Only ever lower.\n")
  string(APPEND salida "# original ${original}\n")
  string(APPEND salida "# original-constantes ${original_constantes}\n")
  foreach(fichero IN LISTS con_numeros)
    string(APPEND salida "${cuenta_${fichero}} ${fichero}\n")
  endforeach()
  file(WRITE ${LINEA_BASE} "${salida}")
  message(STATUS "${LINEA_BASE} written: ${total_literales} literal offsets and ${total_constantes} named constants "
                 "in ${n_ficheros} files")
  return()
endif()

set(fallos 0)
foreach(fichero IN LISTS con_numeros)
  if(NOT DEFINED base_${fichero})
    message(SEND_ERROR "${fichero}: ${cuenta_${fichero}} places of the data areas written as numbers, "
                       "${detalle_${fichero}} (none allowed in a file the baseline does not list): name the places "
                       "with the fields of calc/include/ximardol/bloques/")
    math(EXPR fallos "${fallos} + 1")
  elseif(cuenta_${fichero} GREATER base_${fichero})
    message(SEND_ERROR "${fichero}: ${cuenta_${fichero}} places of the data areas written as numbers, "
                       "${detalle_${fichero}}, more than the ${base_${fichero}} of ${LINEA_BASE}: name the new "
                       "places with the fields of calc/include/ximardol/bloques/")
    math(EXPR fallos "${fallos} + 1")
  elseif(cuenta_${fichero} LESS base_${fichero})
    message(STATUS "${fichero}: ${cuenta_${fichero}} places written as numbers, fewer than the baseline's "
                   "${base_${fichero}}: lower it")
  endif()
endforeach()

math(EXPR literales_sustituidos "${original} - ${total_literales}")
math(EXPR constantes_sustituidas "${original_constantes} - ${total_constantes}")
message(STATUS "Literal offsets into the data areas: ${literales_sustituidos} of the original ${original} replaced by "
               "field names, ${total_literales} remain")
message(STATUS "Named constants that are offsets into the data areas: ${constantes_sustituidas} of the original "
               "${original_constantes} replaced by field names, ${total_constantes} remain")
message(STATUS "Places written as numbers: ${total} in ${n_ficheros} files")
if(fallos GREATER 0)
  message(FATAL_ERROR "${fallos} files hold more places written as numbers than the baseline allows")
endif()
