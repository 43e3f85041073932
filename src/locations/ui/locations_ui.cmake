target_sources(nuvar_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/get_field.h
  ${CMAKE_CURRENT_LIST_DIR}/get_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/city_selection_frame.h
  ${CMAKE_CURRENT_LIST_DIR}/city_selection_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/select_city_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/select_city_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/city_selection_factory.h
  ${CMAKE_CURRENT_LIST_DIR}/city_selection_factory.cpp
)
