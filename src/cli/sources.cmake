target_sources(nuvar-cli PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
)
