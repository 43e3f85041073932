# The moon dialog's 28 phase pictures are drawn at build time by the routine the tray icon uses
# (no binary art in the repository), written as GIF files with giflib, staged into the program
# folder's moon/ beside the executables and installed with the program's data.

add_executable(nuvar_make_moon_pictures ${CMAKE_CURRENT_LIST_DIR}/make_moon_pictures.cpp)
target_link_libraries(nuvar_make_moon_pictures PRIVATE nuvar_moon_picture GIF::GIF nuvar_options)

set(NUVAR_MOON_DIR ${NUVAR_PROGRAM_DIR}/moon)
set(NUVAR_MOON_PICTURES "")
foreach(step RANGE 0 27)
  string(LENGTH "${step}" digits)
  if(digits EQUAL 1)
    set(step "0${step}")
  endif()
  list(APPEND NUVAR_MOON_PICTURES ${NUVAR_MOON_DIR}/moon${step}.gif)
endforeach()

add_custom_command(
  OUTPUT ${NUVAR_MOON_PICTURES}
  COMMAND nuvar_make_moon_pictures ${NUVAR_MOON_DIR}
  DEPENDS nuvar_make_moon_pictures
  COMMENT "Drawing the Moon phase pictures"
  VERBATIM)
add_custom_target(nuvar_moon_pictures ALL DEPENDS ${NUVAR_MOON_PICTURES})
add_dependencies(nuvar nuvar_moon_pictures)
install(FILES ${NUVAR_MOON_PICTURES} DESTINATION ${CMAKE_INSTALL_DATADIR}/nuvar/moon)
