#!/usr/bin/env bash
# The settings window in the real program, as a user opens it: nuvar in a private X session with
# a window manager, Tools > Options from the keyboard; the window "Settings" opens on its
# Calculation tab with the default twilight angle ready to type in; a new angle and Apply there
# are what "nuvar-cli settings" then shows; Escape closes the window without a question.
# usage: settings_e2e.sh BIN_DIR ARTIFACTS_DIR
set -uo pipefail

bin=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

for tool in Xvfb openbox xwininfo xdotool import python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

source "$here/../../e2e/lib/session.sh"
session_start || exit 1
mkdir -p "$artifacts"
openbox >"$session_dir/openbox.log" 2>&1 &
session_track $!
session_wait_for "xprop -root _NET_SUPPORTING_WM_CHECK" 20 || true

failures=0
check() { # check DESCRIPTION COMMAND...
    local description=$1
    shift
    if "$@"; then
        echo "ok    $description"
    else
        echo "FAIL  $description"
        failures=$((failures + 1))
    fi
}

visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
stored_setting() { "$bin/nuvar-cli" settings | awk -v name="$1" '$1 == name { print $2 }'; }
setting_is() { [ "$(stored_setting "$1")" = "$2" ]; }

city_id=$("$bin/nuvar-cli" city search Karachi --limit 1 --json |
    python3 -c 'import json, sys; print(json.load(sys.stdin)[0]["id"])')
"$bin/nuvar-cli" location set --city-id "$city_id" >/dev/null || exit 1
"$bin/nuvar-cli" settings >/dev/null || exit 1 # the first run's defaults
check "the default twilight angle starts at 18" setting_is twilightangle 18

"$bin/nuvar" -platform xcb >"$artifacts/settings_nuvar.log" 2>&1 &
nuvar=$!
session_track "$nuvar"
check "the window \"nuvar\" is shown" session_wait_for '[ -n "$(visible_window "^nuvar$")" ]' 30
main=$(visible_window '^nuvar$')
sleep 1
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+t
sleep 0.5
xdotool key o
check "Tools > Options shows the window \"Settings\"" session_wait_for '[ -n "$(visible_window "^Settings$")" ]' 15
settings=$(visible_window '^Settings$')
sleep 0.5
import -window root "$artifacts/settings_window.png"
echo "screenshot: $artifacts/settings_window.png"

# On the Calculation tab the default angle box has the focus; its Apply is Alt+A there.
xdotool windowactivate --sync "$settings" 2>/dev/null || xdotool windowfocus --sync "$settings"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 16
xdotool key --clearmodifiers alt+a
check "Apply on the Calculation tab is visible in nuvar-cli settings" session_wait_for 'setting_is twilightangle 16' 10
import -window root "$artifacts/settings_applied.png"

xdotool key Escape
check "Escape after an Apply closes the window without a question" \
    session_wait_for '[ -z "$(visible_window "^Settings$")" ] && [ -z "$(visible_window "^nuvar$" | grep -v "^$main$")" ]' 10
check "the program goes on running" kill -0 "$nuvar"
kill "$nuvar" 2>/dev/null
wait "$nuvar" 2>/dev/null

exit $((failures > 0))
