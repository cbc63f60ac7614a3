# Installation as a Linux desktop program (`cmake --install <build> [--prefix <dir>]`), laid out as the program finds
# its files when it runs from <prefix>/bin (shell/PerfilPrograma.h, framework/BotonImagenes):
#   bin/korvelix                                   the program
#   lib/libximardol.so                             the calculation library (the program finds it through its RPATH)
#   share/korvelix/datos/local, red                the built tables and page pictures (the base folder, DirBase), and
#                                                  the empty store copied to a user's data folder on first run
#   share/korvelix/botones                         the pictures of the buttons and of the introduction's emblem
#   share/locale/<language>/LC_MESSAGES            the translations
#   share/applications/korvelix.desktop            the desktop entry (its Exec the installed program)
#   share/icons/hicolor/64x64/apps/korvelix.png    its icon
# The folders are fixed (the program looks for them beside itself), not the GNU variables a packager may change.
if(NOT TARGET korvelix)
  return()
endif()

# Installed without debug information, as if `--strip` were given: a person runs the program, nobody debugs the
# installed copy (the build tree keeps its own), and the information is most of its size.
install(CODE "if(NOT CMAKE_INSTALL_DO_STRIP)\n  set(CMAKE_INSTALL_DO_STRIP ON)\nendif()")
set_target_properties(korvelix PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
install(TARGETS korvelix RUNTIME DESTINATION bin)
install(TARGETS ximardol LIBRARY DESTINATION lib)
# The tables as the build made them, without the side files of the locks that runs in the build tree left there.
install(DIRECTORY ${PROJECT_BINARY_DIR}/datos/ DESTINATION share/korvelix/datos PATTERN "*.lck" EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/botones/ DESTINATION share/korvelix/botones FILES_MATCHING PATTERN "*.png")
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/locale/ DESTINATION share/locale)
install(FILES ${PROJECT_BINARY_DIR}/data/botones/korvelix.png DESTINATION share/icons/hicolor/64x64/apps)
# The desktop entry names the program where it is installed, the prefix given to `cmake --install` included.
install(CODE "
  file(READ \"${PROJECT_SOURCE_DIR}/data/escritorio/korvelix.desktop.in\" entrada)
  string(REPLACE \"@PROGRAMA@\" \"\${CMAKE_INSTALL_PREFIX}/bin/korvelix\" entrada \"\${entrada}\")
  set(destino \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications\")
  file(MAKE_DIRECTORY \"\${destino}\")
  message(STATUS \"Installing: \${destino}/korvelix.desktop\")
  file(WRITE \"\${destino}/korvelix.desktop\" \"\${entrada}\")
")
