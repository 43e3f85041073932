target_sources(nuvar_store PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/search_fold.h
  ${CMAKE_CURRENT_LIST_DIR}/search_fold.cpp
)

include(${PROJECT_SOURCE_DIR}/data/database.cmake)
