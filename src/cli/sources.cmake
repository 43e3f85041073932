target_sources(nuvar-cli PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/commands.h
  ${CMAKE_CURRENT_LIST_DIR}/commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options.h
  ${CMAKE_CURRENT_LIST_DIR}/options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/location_options.h
  ${CMAKE_CURRENT_LIST_DIR}/location_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cli_state.h
  ${CMAKE_CURRENT_LIST_DIR}/cli_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/json_writer.h
  ${CMAKE_CURRENT_LIST_DIR}/json_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/times_commands.h
  ${CMAKE_CURRENT_LIST_DIR}/times_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sky_commands.h
  ${CMAKE_CURRENT_LIST_DIR}/sky_commands.cpp
)
