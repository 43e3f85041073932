target_sources(nuvar_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/records.h
  ${CMAKE_CURRENT_LIST_DIR}/checked_math.h
  ${CMAKE_CURRENT_LIST_DIR}/prayer_times.h
  ${CMAKE_CURRENT_LIST_DIR}/prayer_times.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hijri.h
  ${CMAKE_CURRENT_LIST_DIR}/hijri.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qibla.h
  ${CMAKE_CURRENT_LIST_DIR}/qibla.cpp
  ${CMAKE_CURRENT_LIST_DIR}/degrees.h
  ${CMAKE_CURRENT_LIST_DIR}/degrees.cpp
)
