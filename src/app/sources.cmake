target_sources(nuvar PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program.h
  ${CMAKE_CURRENT_LIST_DIR}/program.cpp
  ${CMAKE_CURRENT_LIST_DIR}/splash_window.h
  ${CMAKE_CURRENT_LIST_DIR}/splash_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_line.h
  ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instance_lock.h
  ${CMAKE_CURRENT_LIST_DIR}/instance_lock.cpp
)
set_target_properties(nuvar PROPERTIES AUTOMOC ON)

# The maker's web page for View > Web Browser; the item stays disabled while none is set.
set(NUVAR_WEB_ADDRESS "" CACHE STRING "Web address that the Web Browser command opens")
target_compile_definitions(nuvar PRIVATE NUVAR_WEB_ADDRESS="${NUVAR_WEB_ADDRESS}")
