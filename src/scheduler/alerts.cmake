target_sources(nuvar_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/alerts.h
  ${CMAKE_CURRENT_LIST_DIR}/alerts.cpp
)
