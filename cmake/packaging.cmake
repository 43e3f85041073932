# What "cmake --install" lays out besides the programs and their data, and the Debian package
# that "cpack -G DEB" makes of it in the build folder:
#   share/applications/nuvar.desktop                   the menu entry
#   share/icons/hicolor/scalable/apps/nuvar.svg         the program's icon
#   share/icons/hicolor/symbolic/apps/nuvar-symbolic.svg
#   share/metainfo/io.github.brenlo.nuvar.metainfo.xml  what software centres show
#   share/doc/nuvar/copyright, changelog.gz
set(NUVAR_PACKAGE_DIR ${PROJECT_SOURCE_DIR}/assets/package)

# The screenshots the end-to-end tests take (build/tests/e2e/*.png) are published beside the
# program's web page; without one the metainfo names neither.
function(nuvar_metainfo_web address output)
  set(NUVAR_METAINFO_WEB "")
  if(address)
    string(CONCAT NUVAR_METAINFO_WEB
      "  <url type=\"homepage\">${address}</url>\n"
      "  <screenshots>\n"
      "    <screenshot type=\"default\">\n"
      "      <caption>The prayer times, the countdown and the Qibla</caption>\n"
      "      <image>${address}/screenshots/main_window.png</image>\n"
      "    </screenshot>\n"
      "    <screenshot>\n"
      "      <caption>Choosing a city</caption>\n"
      "      <image>${address}/screenshots/locations_grid.png</image>\n"
      "    </screenshot>\n"
      "  </screenshots>\n")
  endif()
  configure_file(${NUVAR_PACKAGE_DIR}/io.github.brenlo.nuvar.metainfo.xml.in ${output} @ONLY)
endfunction()
set(NUVAR_METAINFO ${PROJECT_BINARY_DIR}/package/io.github.brenlo.nuvar.metainfo.xml)
nuvar_metainfo_web("${NUVAR_WEB_ADDRESS}" ${NUVAR_METAINFO})
# The same with a web page, so the test suite checks the screenshots' markup as well.
nuvar_metainfo_web("https://example.org/nuvar" ${PROJECT_BINARY_DIR}/package/with-web/io.github.brenlo.nuvar.metainfo.xml)

set(NUVAR_CHANGELOG ${PROJECT_BINARY_DIR}/package/changelog.gz)
add_custom_command(OUTPUT ${NUVAR_CHANGELOG}
  COMMAND gzip -9nc ${NUVAR_PACKAGE_DIR}/changelog > ${NUVAR_CHANGELOG}
  DEPENDS ${NUVAR_PACKAGE_DIR}/changelog
  VERBATIM)
add_custom_target(nuvar_changelog ALL DEPENDS ${NUVAR_CHANGELOG})

install(FILES ${PROJECT_SOURCE_DIR}/assets/nuvar-symbolic.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps)
install(FILES ${NUVAR_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${NUVAR_PACKAGE_DIR}/copyright ${NUVAR_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(NUVAR_PACKAGE_MAINTAINER "Brenlo Software <nuvar@brenlo.invalid>" CACHE STRING
  "Maintainer of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nuvar)
set(CPACK_PACKAGE_VENDOR "Brenlo Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "prayer times, adhan and Qibla direction for the desktop")
set(CPACK_PACKAGE_DESCRIPTION
  "nuvar computes the five daily prayer times for your location and shows them\n"
  "in a small window with the Hijri date, a countdown to the next prayer and the\n"
  "direction of the Qibla. It plays the adhan, speaks a warning before each\n"
  "prayer and lives in the notification area. nuvar-cli gives the same times to\n"
  "scripts and status bars.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NUVAR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the programs link, found by dpkg-shlibdeps; then what they load at run
# time: the SQLite driver, SVG pictures, the sound back end, the speech engine, the time zones.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6sql6-sqlite, libqt6svg6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-speech-flite-plugin, tzdata")
# Qt's own dialogs (message box buttons, file and colour dialogs) in the user's language;
# speech-dispatcher with espeak-ng speaks the warnings in languages other than English; a font
# with Bengali letters and one with all of Urdu's show those translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-wayland, qt6-translations-l10n, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng, fonts-lohit-beng-bengali, fonts-hosny-amiri")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
