target_sources(nuvar_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/numbers.cpp
)
