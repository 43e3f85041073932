# The manual pages and the shell completions are written at build time from the programs' own
# help texts (src/cli/help_text.cpp), so they cannot disagree with --help. The pages are kept
# gzipped as installed manual pages are.
add_executable(nuvar_make_manuals ${CMAKE_CURRENT_LIST_DIR}/make_manuals.cpp)
target_link_libraries(nuvar_make_manuals PRIVATE nuvar_help nuvar_store ICU::i18n ICU::uc)
set_target_properties(nuvar_make_manuals PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

set(NUVAR_MANUAL_DIR ${PROJECT_BINARY_DIR}/manual)
set(NUVAR_MANUAL_PAGES ${NUVAR_MANUAL_DIR}/nuvar.1 ${NUVAR_MANUAL_DIR}/nuvar-cli.1)
set(NUVAR_COMPLETIONS ${NUVAR_MANUAL_DIR}/nuvar-cli.bash ${NUVAR_MANUAL_DIR}/_nuvar-cli
  ${NUVAR_MANUAL_DIR}/nuvar-cli.fish)
add_custom_command(
  OUTPUT ${NUVAR_MANUAL_PAGES} ${NUVAR_COMPLETIONS} ${NUVAR_MANUAL_DIR}/nuvar.1.gz ${NUVAR_MANUAL_DIR}/nuvar-cli.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NUVAR_MANUAL_DIR}
  COMMAND nuvar_make_manuals ${NUVAR_MANUAL_DIR}
  COMMAND gzip -9nkf ${NUVAR_MANUAL_PAGES}
  DEPENDS nuvar_make_manuals
  COMMENT "Writing the manual pages and shell completions"
  VERBATIM)
add_custom_target(nuvar_manuals ALL DEPENDS ${NUVAR_MANUAL_PAGES} ${NUVAR_COMPLETIONS})
add_dependencies(nuvar-cli nuvar_manuals)

install(FILES ${NUVAR_MANUAL_DIR}/nuvar.1.gz ${NUVAR_MANUAL_DIR}/nuvar-cli.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${NUVAR_MANUAL_DIR}/nuvar-cli.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
  RENAME nuvar-cli)
install(FILES ${NUVAR_MANUAL_DIR}/_nuvar-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES ${NUVAR_MANUAL_DIR}/nuvar-cli.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
