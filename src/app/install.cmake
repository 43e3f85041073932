# The desktop program's own files: staged beside the executables in the build tree, so a build
# runs like an installed copy, and laid out by "cmake --install":
#   bin/nuvar, bin/nuvar-cli
#   share/nuvar/nuvarhelp.html            (the program folder's help page)
#   share/applications/nuvar.desktop
#   share/icons/hicolor/scalable/apps/nuvar.svg
set(NUVAR_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets)

add_custom_target(nuvar_program_files ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NUVAR_PROGRAM_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${NUVAR_ASSETS_DIR}/nuvarhelp.html ${NUVAR_PROGRAM_DIR}/nuvarhelp.html
  DEPENDS ${NUVAR_ASSETS_DIR}/nuvarhelp.html
  COMMENT "Staging the help page into ${NUVAR_PROGRAM_DIR}"
  VERBATIM)
add_dependencies(nuvar nuvar_program_files)

install(TARGETS nuvar nuvar-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${NUVAR_ASSETS_DIR}/nuvarhelp.html DESTINATION ${CMAKE_INSTALL_DATADIR}/nuvar)
install(FILES ${NUVAR_ASSETS_DIR}/nuvar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${NUVAR_ASSETS_DIR}/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME nuvar.svg)
