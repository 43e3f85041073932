target_sources(nuvar-cli PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/settings_command.h
  ${CMAKE_CURRENT_LIST_DIR}/settings_command.cpp
)
