target_sources(nuvar_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/clock_window_link.h
  ${CMAKE_CURRENT_LIST_DIR}/main_window.h
  ${CMAKE_CURRENT_LIST_DIR}/main_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_widgets.h
  ${CMAKE_CURRENT_LIST_DIR}/main_window_widgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/moon_icons.h
  ${CMAKE_CURRENT_LIST_DIR}/moon_icons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tray_text.h
  ${CMAKE_CURRENT_LIST_DIR}/tray_text.cpp
)

# Pictures that are part of the windows themselves: the compass dial, the splash logo, the icon.
qt_add_resources(nuvar_gui nuvar_pictures
  PREFIX /nuvar
  BASE ${PROJECT_SOURCE_DIR}/assets
  FILES
    ${PROJECT_SOURCE_DIR}/assets/compass.svg
    ${PROJECT_SOURCE_DIR}/assets/logo.svg
    ${PROJECT_SOURCE_DIR}/assets/icon.svg
)
