#!/usr/bin/env bash
# Installs what building and running need, builds the two programs and their data (not the
# tests), and starts nuvar. Without a display it prints today's prayer times for the
# current location through nuvar-cli instead, and says why.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${NUVAR_BUILD_DIR:-$root/build}
bash "$root/scripts/setup.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): showing today's prayer times"
  echo "through the command-line front instead of starting the window."
  echo
  if ! "$build_dir/bin/nuvar-cli" times; then
    echo
    echo "No current location yet: showing the times for Mecca. Choose yours with"
    echo "  $build_dir/bin/nuvar-cli city search NAME"
    echo "  $build_dir/bin/nuvar-cli location set --city-id ID"
    "$build_dir/bin/nuvar-cli" times --lat 21.4225 --lon 39.8262 --tz 3
  fi
  exit 0
fi
exec "$build_dir/bin/nuvar" "$@"
