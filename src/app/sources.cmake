target_sources(nuvar PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
)
