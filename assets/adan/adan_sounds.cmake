# The default adhan sounds are made at build time by a small generator (no binary files in the
# repository), staged into the program folder's adan/ beside the executables and installed with
# the program's data.
add_executable(nuvar_make_adan_sounds ${CMAKE_CURRENT_LIST_DIR}/make_adan_sounds.cpp)
target_link_libraries(nuvar_make_adan_sounds PRIVATE nuvar_options)

set(NUVAR_SOUND_DIR ${NUVAR_PROGRAM_DIR}/adan)
set(NUVAR_DEFAULT_SOUNDS ${NUVAR_SOUND_DIR}/adan.wav ${NUVAR_SOUND_DIR}/fajradan.wav)
add_custom_command(
  OUTPUT ${NUVAR_DEFAULT_SOUNDS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NUVAR_SOUND_DIR}
  COMMAND nuvar_make_adan_sounds ${NUVAR_SOUND_DIR}
  DEPENDS nuvar_make_adan_sounds
  COMMENT "Making the default adhan sounds"
  VERBATIM)
add_custom_target(nuvar_default_sounds ALL DEPENDS ${NUVAR_DEFAULT_SOUNDS})
add_dependencies(nuvar nuvar_default_sounds)
install(FILES ${NUVAR_DEFAULT_SOUNDS} DESTINATION ${CMAKE_INSTALL_DATADIR}/nuvar/adan)
