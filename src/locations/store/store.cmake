target_sources(nuvar_store PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/city_row.h
  ${CMAKE_CURRENT_LIST_DIR}/city_row.cpp
  ${CMAKE_CURRENT_LIST_DIR}/city_search.h
  ${CMAKE_CURRENT_LIST_DIR}/city_search.cpp
  ${CMAKE_CURRENT_LIST_DIR}/location_store.h
  ${CMAKE_CURRENT_LIST_DIR}/location_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search_fold.h
  ${CMAKE_CURRENT_LIST_DIR}/search_fold.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search_schema.h
  ${CMAKE_CURRENT_LIST_DIR}/sql_failure.h
  ${CMAKE_CURRENT_LIST_DIR}/sql_failure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/store_messages.h
  ${CMAKE_CURRENT_LIST_DIR}/store_messages.cpp
)

include(${PROJECT_SOURCE_DIR}/data/database.cmake)
