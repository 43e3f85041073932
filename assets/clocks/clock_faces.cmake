# The clock faces are drawn at build time by a small generator (no binary art in the
# repository): the faces of the clock folder are staged into the program folder's clocks/ beside
# the executables and installed with the program's data; the built-in face is compiled into the
# program as a resource, shown when a face file is missing.
add_executable(nuvar_make_clock_faces ${CMAKE_CURRENT_LIST_DIR}/make_clock_faces.cpp)
target_link_libraries(nuvar_make_clock_faces PRIVATE Qt6::Gui nuvar_options)
set_target_properties(nuvar_make_clock_faces PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

set(NUVAR_CLOCK_DIR ${NUVAR_PROGRAM_DIR}/clocks)
set(NUVAR_CLOCK_FACES)
foreach(face EWHIT140 ECREM140 EMINT140 ESKY140 EROSE140 ESILV140)
  list(APPEND NUVAR_CLOCK_FACES ${NUVAR_CLOCK_DIR}/${face}.BMP)
endforeach()
set(NUVAR_BUILT_IN_FACE_DIR ${CMAKE_CURRENT_BINARY_DIR}/built_in_face)
set(NUVAR_BUILT_IN_FACE ${NUVAR_BUILT_IN_FACE_DIR}/face101.bmp)

add_custom_command(
  OUTPUT ${NUVAR_CLOCK_FACES} ${NUVAR_BUILT_IN_FACE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NUVAR_CLOCK_DIR} ${NUVAR_BUILT_IN_FACE_DIR}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:nuvar_make_clock_faces> ${NUVAR_CLOCK_DIR} ${NUVAR_BUILT_IN_FACE}
  DEPENDS nuvar_make_clock_faces
  COMMENT "Drawing the clock faces"
  VERBATIM)
add_custom_target(nuvar_clock_faces ALL DEPENDS ${NUVAR_CLOCK_FACES} ${NUVAR_BUILT_IN_FACE})
add_dependencies(nuvar nuvar_clock_faces)

qt_add_resources(nuvar_gui nuvar_built_in_clock_face
  PREFIX /nuvar/clocks
  BASE ${NUVAR_BUILT_IN_FACE_DIR}
  FILES ${NUVAR_BUILT_IN_FACE})

install(FILES ${NUVAR_CLOCK_FACES} DESTINATION ${CMAKE_INSTALL_DATADIR}/nuvar/clocks)
