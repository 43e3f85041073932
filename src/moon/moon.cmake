target_sources(nuvar_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/moon_calc.h
  ${CMAKE_CURRENT_LIST_DIR}/moon_calc.cpp
)
