target_sources(nuvar-cli PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/location_commands.h
  ${CMAKE_CURRENT_LIST_DIR}/location_commands.cpp
)
