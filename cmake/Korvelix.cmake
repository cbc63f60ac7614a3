# Helpers shared by every folder of the project.

find_package(PkgConfig REQUIRED)

# wxWidgets 3.2 (GTK 3): one imported target for the folders that open windows.
if(NOT TARGET korvelix::wx)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base adv)
  add_library(korvelix_wx INTERFACE)
  target_include_directories(korvelix_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(korvelix_wx INTERFACE ${wxWidgets_DEFINITIONS})
  target_compile_options(korvelix_wx INTERFACE ${wxWidgets_CXX_FLAGS})
  target_link_libraries(korvelix_wx INTERFACE ${wxWidgets_LIBRARIES})
  add_library(korvelix::wx ALIAS korvelix_wx)
endif()

# korvelix_pch_wx(target): precompiled wxWidgets headers for a window-heavy library, built once (korvelix_pch_wx, for
# an empty source) and used by every library that asks: each building its own took about 8 CPU-seconds apiece.
function(korvelix_pch_wx target)
  if(NOT TARGET korvelix_pch_wx)
    korvelix_fuente_vacia(korvelix_pch_wx vacio)
    add_library(korvelix_pch_wx OBJECT ${vacio})
    target_link_libraries(korvelix_pch_wx PRIVATE korvelix::wx)
    target_precompile_headers(korvelix_pch_wx PRIVATE <wx/wx.h>)
  endif()
  target_precompile_headers(${target} REUSE_FROM korvelix_pch_wx)
endfunction()

# korvelix_fuente_vacia(name variable): an empty source in the build folder, for a target that only builds a
# precompiled header.
function(korvelix_fuente_vacia nombre variable)
  set(vacio ${PROJECT_BINARY_DIR}/${nombre}.cpp)
  if(NOT EXISTS ${vacio})
    file(WRITE ${vacio} "// A precompiled header is built for this empty source.\n")
  endif()
  set(${variable} ${vacio} PARENT_SCOPE)
endfunction()

# korvelix_optimizacion_pruebas(target): a test binary's own sources are built for a quick build, not for speed
# (-Og: optimisations that keep it debuggable): a test source is mostly GoogleTest's macros, which cost at -O2 about
# half again what they cost here, while the code under test comes from the libraries, built as the program is.
function(korvelix_optimizacion_pruebas target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Og>)
endfunction()

# korvelix_pch_pruebas(target [WX]): a test binary's sources start from the headers nearly every one of them
# includes (GoogleTest, the standard containers and streams), precompiled once for every test binary: parsing them
# again in each test source was more than half of its build. The binaries built against the toolkit take their own
# copy (korvelix_pch_pruebas_wx), built with the toolkit's definitions, which a precompiled header must share with
# the sources that use it. The toolkit's headers stay out of it: GCC instantiates again in every source that uses a
# precompiled header the templates its headers' inline functions name, and for <wx/wx.h> that was some 5
# CPU-seconds a source, precompiled or not, more than parsing it; each test source now includes only the toolkit's
# headers it needs (docs/BUILDING.md, "How long CI takes"). Only system headers go there, so a change of ours never
# rebuilds them.
function(korvelix_pch_pruebas target)
  set(cabeceras <gtest/gtest.h> <algorithm> <array> <cstring> <filesystem> <fstream> <functional> <memory>
                <sstream> <string> <vector>)
  set(comun korvelix_pch_pruebas)
  if(ARGN STREQUAL "WX")
    set(comun korvelix_pch_pruebas_wx)
  endif()
  if(NOT TARGET ${comun})
    korvelix_fuente_vacia(${comun} vacio)
    add_library(${comun} OBJECT ${vacio})
    target_link_libraries(${comun} PRIVATE GTest::gtest)
    if(ARGN STREQUAL "WX")
      target_link_libraries(${comun} PRIVATE korvelix::wx)
    endif()
    korvelix_optimizacion_pruebas(${comun})
    target_precompile_headers(${comun} PRIVATE ${cabeceras})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${comun})
endfunction()

# The pool of virtual displays of this build's window tests (tools/aislado/Aislado.cpp).
set(KORVELIX_PANTALLAS ${CMAKE_BINARY_DIR}/pantallas)
# The launcher of every test process (target `aislado`, made in the top folder): `aislado [--pantalla] COMMAND...`.
set(KORVELIX_AISLADO ${PROJECT_BINARY_DIR}/aislado)

# korvelix_tests(name SOURCES ... LIBS ... [LABELS ...]): one GoogleTest binary for a folder, registered with ctest
# twice: each test alone (its own process, as gtest_discover_tests finds them) and the whole binary in one process
# (test `<name>.Entero`), so that a test that passes alone but not after the others (state left behind, a window
# outliving its document) fails too. Every test process runs in a setting of its own (`aislado`,
# tools/aislado/Aislado.cpp: a private temporary folder, the sanitizer options), so that the whole binary and its
# tests one by one never meet.
function(korvelix_tests name)
  cmake_parse_arguments(KT "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT KORVELIX_TESTS)
    return()
  endif()
  add_executable(${name} ${KT_SOURCES})
  target_link_libraries(${name} PRIVATE ${KT_LIBS} GTest::gtest GTest::gmock)
  korvelix_optimizacion_pruebas(${name})
  set(entorno)
  if(NOT KT_LIBS MATCHES "korvelix_pruebas_wx")
    korvelix_pch_pruebas(${name})
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    set(lanzador ${KORVELIX_AISLADO})
  else()
    korvelix_pch_pruebas(${name} WX)
    # Window tests: every test process gets a virtual display that no other running test shares, so tests running
    # side by side never share the screen, the keyboard focus or the clipboard. The displays come from the build's
    # pool (`aislado --pantalla`): one server per test running at a time, not one per test.
    set(lanzador ${KORVELIX_AISLADO} --pantalla)
    set(entorno "KORVELIX_PANTALLAS=${KORVELIX_PANTALLAS}")
  endif()
  # The launcher runs the listing of the tests at build time too.
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${lanzador})
  add_dependencies(${name} aislado)
  set(props)
  if(KT_LABELS)
    list(APPEND props LABELS "${KT_LABELS}")
  endif()
  if(entorno)
    list(APPEND props ENVIRONMENT "${entorno}")
  endif()
  if(props)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
  add_test(NAME ${name}.Entero COMMAND ${lanzador} $<TARGET_FILE:${name}>)
  # The longest test of the folder: started first, and given the time of the whole binary.
  set_tests_properties(${name}.Entero PROPERTIES LABELS "entero;${KT_LABELS}" COST 10000 TIMEOUT 3600)
  if(entorno)
    set_tests_properties(${name}.Entero PROPERTIES ENVIRONMENT "${entorno}")
  endif()
endfunction()
