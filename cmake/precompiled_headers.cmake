# A first build from nothing spends most of its time parsing the same Qt and standard headers
# for every source file. With NUVAR_PRECOMPILED_HEADERS those headers are parsed once per
# library into a precompiled header, which cuts a program-only build to well under half its
# compile time. scripts/start.sh turns it on for a new build folder; it stays off otherwise,
# because the compiler cache that incremental builds rely on does not store such compiles by
# default.
# A source still includes every header it uses, so a build without them stays correct.

set(NUVAR_STANDARD_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <limits> <memory>
  <optional> <string> <string_view> <utility> <vector>)
set(NUVAR_QT_CORE_HEADERS <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo>
  <QHash> <QList> <QObject> <QPointer> <QString> <QStringList> <QTimer> <QVariant>)
set(NUVAR_QT_SQL_HEADERS <QSqlDatabase> <QSqlError> <QSqlQuery> <QSqlRecord>)
set(NUVAR_QT_WIDGETS_HEADERS <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGroupBox>
  <QGuiApplication> <QKeyEvent> <QLabel> <QLineEdit> <QMouseEvent> <QPainter> <QPushButton>
  <QScreen> <QStyle> <QVBoxLayout> <QWidget>)

function(nuvar_precompile_headers)
  if(NOT NUVAR_PRECOMPILED_HEADERS)
    return()
  endif()
  target_precompile_headers(nuvar_core PRIVATE ${NUVAR_STANDARD_HEADERS})
  foreach(target nuvar_store nuvar-cli)
    target_precompile_headers(${target} PRIVATE
      ${NUVAR_STANDARD_HEADERS} ${NUVAR_QT_CORE_HEADERS} ${NUVAR_QT_SQL_HEADERS})
  endforeach()
  # Each has a header of its own: the compiler refuses one made with other Qt modules' defines.
  foreach(target nuvar_gui nuvar_app)
    target_precompile_headers(${target} PRIVATE ${NUVAR_STANDARD_HEADERS} ${NUVAR_QT_CORE_HEADERS}
      ${NUVAR_QT_SQL_HEADERS} ${NUVAR_QT_WIDGETS_HEADERS})
  endforeach()
  # GCC 12 warns wrongly of out-of-bounds copies in std::string concatenation once the Qt
  # headers come first (GCC bug 105329); the build without precompiled headers keeps the warning.
  foreach(target nuvar_core nuvar_store nuvar_gui nuvar_app nuvar-cli)
    target_compile_options(${target} PRIVATE "$<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds;-Wno-stringop-overflow>")
  endforeach()
endfunction()
