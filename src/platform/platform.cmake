target_sources(nuvar_store PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/system_clock.h
  ${CMAKE_CURRENT_LIST_DIR}/system_clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stderr_failure_sink.h
  ${CMAKE_CURRENT_LIST_DIR}/stderr_failure_sink.cpp
)
