target_sources(nuvar_store PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/program_paths.h
  ${CMAKE_CURRENT_LIST_DIR}/program_paths.cpp
)
