target_sources(nuvar_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/window_helpers.h
  ${CMAKE_CURRENT_LIST_DIR}/window_helpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/localisation.h
  ${CMAKE_CURRENT_LIST_DIR}/localisation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_box.h
  ${CMAKE_CURRENT_LIST_DIR}/message_box.cpp
)
