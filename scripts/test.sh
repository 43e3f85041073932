#!/usr/bin/env bash
# Sets everything up, the test tools included, builds everything and runs the whole test suite
# through CTest. The end-to-end tests start their own X server, tray host and sound server, so no
# desktop is needed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${NUVAR_BUILD_DIR:-$root/build}
bash "$root/scripts/setup.sh" --tests
cd "$build_dir"
ctest --output-on-failure --timeout 600 --parallel "$(nproc)" "$@"
