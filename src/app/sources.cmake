# The program's start-up and composition live in a library of their own so tests can run them.
add_library(nuvar_app STATIC
  ${CMAKE_CURRENT_LIST_DIR}/program.h
  ${CMAKE_CURRENT_LIST_DIR}/program.cpp
  ${CMAKE_CURRENT_LIST_DIR}/splash_window.h
  ${CMAKE_CURRENT_LIST_DIR}/splash_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_line.h
  ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instance_lock.h
  ${CMAKE_CURRENT_LIST_DIR}/instance_lock.cpp
)
target_link_libraries(nuvar_app PUBLIC nuvar_gui)

# The maker's web page for View > Web Browser; the item stays disabled while none is set.
set(NUVAR_WEB_ADDRESS "" CACHE STRING "Web address that the Web Browser command opens")
target_compile_definitions(nuvar_app PRIVATE NUVAR_WEB_ADDRESS="${NUVAR_WEB_ADDRESS}")

target_sources(nuvar PRIVATE ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(nuvar PRIVATE nuvar_app)
