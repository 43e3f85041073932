target_sources(nuvar_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sound_player.h
  ${CMAKE_CURRENT_LIST_DIR}/sound_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_paths.h
  ${CMAKE_CURRENT_LIST_DIR}/sound_paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/speaker.h
  ${CMAKE_CURRENT_LIST_DIR}/speaker.cpp
)

include(${PROJECT_SOURCE_DIR}/assets/adan/adan_sounds.cmake)
