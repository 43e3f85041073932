# The database the program ships, built from the committed city list. Its only inputs are
# cities.tar.xz (cities.csv, unpacked into the build folder), country_names.csv and the builder;
# the network is never needed.

add_executable(nuvar-dbbuild
  ${PROJECT_SOURCE_DIR}/data/build_database.cpp
  ${PROJECT_SOURCE_DIR}/src/locations/store/search_fold.cpp
  ${PROJECT_SOURCE_DIR}/src/locations/store/name_collation.cpp)
target_include_directories(nuvar-dbbuild PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(nuvar-dbbuild PRIVATE nuvar_options Qt6::Core Qt6::Sql SQLite::SQLite3 ICU::i18n ICU::uc)
set_target_properties(nuvar-dbbuild PROPERTIES
  AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
  RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)

set(NUVAR_SHIPPED_DATABASE ${NUVAR_PROGRAM_DIR}/nuvar.db CACHE INTERNAL "The database the build ships")

set(NUVAR_CITIES_ARCHIVE ${PROJECT_SOURCE_DIR}/data/cities.tar.xz)
set(NUVAR_CITIES_CSV ${PROJECT_BINARY_DIR}/data/cities.csv)
add_custom_command(
  OUTPUT ${NUVAR_CITIES_CSV}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/data
  COMMAND ${CMAKE_COMMAND} -E tar xf ${NUVAR_CITIES_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E touch_nocreate ${NUVAR_CITIES_CSV}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/data
  DEPENDS ${NUVAR_CITIES_ARCHIVE}
  COMMENT "Unpacking the city list"
  VERBATIM)

add_custom_command(
  OUTPUT ${NUVAR_SHIPPED_DATABASE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NUVAR_PROGRAM_DIR}
  COMMAND nuvar-dbbuild ${NUVAR_CITIES_CSV} ${PROJECT_SOURCE_DIR}/data/country_names.csv ${NUVAR_SHIPPED_DATABASE}
  DEPENDS ${NUVAR_CITIES_CSV} ${PROJECT_SOURCE_DIR}/data/country_names.csv nuvar-dbbuild
  COMMENT "Building the city database nuvar.db"
  VERBATIM)
add_custom_target(nuvar_database ALL DEPENDS ${NUVAR_SHIPPED_DATABASE})
add_dependencies(nuvar nuvar_database)
add_dependencies(nuvar-cli nuvar_database)

install(FILES ${NUVAR_SHIPPED_DATABASE} DESTINATION ${CMAKE_INSTALL_DATADIR}/nuvar)
