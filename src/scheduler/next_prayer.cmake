target_sources(nuvar_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/next_prayer.h
  ${CMAKE_CURRENT_LIST_DIR}/next_prayer.cpp
)
