#!/usr/bin/env bash
# Installs what nuvar needs on Debian 12, then configures and builds it. Safe to run again:
# packages already present are skipped, the build is incremental.
#   setup.sh           what building and running need; builds the two programs and their data
#   setup.sh --tests   also the test and check tools; builds everything, tests and benchmarks too
#   NUVAR_BUILD_DIR  build folder (default: build)
#   NUVAR_WERROR     ON to treat compiler warnings as errors
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${NUVAR_BUILD_DIR:-$root/build}
with_tests=0
[ "${1:-}" = --tests ] && with_tests=1

packages=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-speech-dev qt6-svg-dev libqt6svg6
  libqt6sql6-sqlite libsqlite3-dev libicu-dev libgl-dev libxkbcommon-dev
  libgif-dev  # the Moon phase pictures are written as GIF files at build time
  libxcb1-dev  # where an X11 window really stands, asked of the X server
  qt6-declarative-dev  # Qt TextToSpeech's CMake package needs the QML integration files
  qt6-l10n-tools qt6-tools-dev  # lupdate and lrelease: the translations are compiled at build time
  # run: speech engine, audio back end, the world's time zones
  qt6-speech-flite-plugin gstreamer1.0-plugins-base tzdata
  # spoken warnings in the user's language: speech-dispatcher with espeak-ng's voices
  qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng
  qt6-wayland  # a Wayland session without Xwayland
  qt6-translations-l10n  # Qt's own dialogs and message box buttons in the user's language
  fonts-crosextra-carlito fonts-liberation  # metric stand-ins for Calibri and Arial
  fonts-lohit-beng-bengali fonts-hosny-amiri  # Bengali letters, and the Urdu letters DejaVu Sans lacks
)
test_packages=(
  # tests and benchmarks
  clang-format libgtest-dev libgmock-dev libbenchmark-dev sqlite3 python3
  python3-icalendar  # reads the calendar files of the report back in a test
  xvfb xauth x11-utils xdotool trayer pulseaudio pulseaudio-utils faketime imagemagick sox
  libsox-fmt-mp3  # sox writes the MP3 adhan of the own-adhan test
  openbox  # the window manager of the settings window's end-to-end test
  qt6ct  # a dark desktop theme for the dark-palette end-to-end test
  python3-pyatspi at-spi2-core  # end-to-end tests read and press windows by name (tests/e2e/lib/a11y.py)
  weston xwayland dbus-bin dbus-daemon  # a Wayland session with Xwayland; a private bus for the tray's host
  python3-dbus python3-gi  # the stand-in notification service of the notifications' end-to-end test
  # checks of the package and the desktop files
  lintian desktop-file-utils appstream dpkg-dev man-db
)
((with_tests)) && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ((with_tests)); then
  cmake -S "$root" -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUVAR_BUILD_TESTS=ON -DNUVAR_BUILD_BENCHMARKS=ON \
    -DNUVAR_WERROR="${NUVAR_WERROR:-OFF}" >/dev/null
  cmake --build "$build_dir" --parallel "$(nproc)"
else
  # A folder configured before keeps its settings (the tests' folder stays one). A new one is
  # made for running only: no tests, no debug information, and the common headers parsed once
  # per library (precompiled headers), which more than halves the compile time.
  options=()
  [ -f "$build_dir/CMakeCache.txt" ] || options=(-DNUVAR_BUILD_TESTS=OFF -DNUVAR_BUILD_BENCHMARKS=OFF
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DNUVAR_PRECOMPILED_HEADERS=ON)
  cmake -S "$root" -B "$build_dir" -G Ninja "${options[@]}" \
    -DNUVAR_WERROR="${NUVAR_WERROR:-OFF}" >/dev/null
  # The programs; their data (database, sounds, pictures, help, manuals) come with them.
  cmake --build "$build_dir" --parallel "$(nproc)" --target nuvar nuvar-cli
fi
