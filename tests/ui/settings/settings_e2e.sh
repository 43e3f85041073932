#!/usr/bin/env bash
# The settings window in the real program, as a user opens it: nuvar in a private X session with
# a window manager, Tools > Options from the keyboard; the window "Settings" opens on its
# Calculation tab with the default twilight angle ready to type in; a new angle and Apply there
# are what "nuvar-cli settings" then shows, and so is a method chosen and applied on the Method
# tab; Escape closes the window without a question.
# usage: settings_e2e.sh BIN_DIR ARTIFACTS_DIR
set -uo pipefail

bin=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/../../e2e/lib/e2e.sh"
e2e_need Xvfb openbox xwininfo xdotool import python3
session_start || exit 1
session_start_wm || exit 1
mkdir -p "$artifacts"

stored_setting() { "$bin/nuvar-cli" settings | awk -v name="$1" '$1 == name { print $2 }'; }
setting_is() { [ "$(stored_setting "$1")" = "$2" ]; }

e2e_make_city_current "$bin" Karachi || exit 1
"$bin/nuvar-cli" settings >/dev/null || exit 1 # the first run's defaults
check "the default twilight angle starts at 18" setting_is twilightangle 18

session_run "$bin/nuvar" -platform xcb >"$artifacts/settings_nuvar.log" 2>&1
nuvar=$session_last_pid
check "the window \"nuvar\" is shown" e2e_wait_for_window '^nuvar$' 30
main=$(e2e_visible_window '^nuvar$')
sleep 1
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+t
sleep 0.5
xdotool key o
check "Tools > Options shows the window \"Settings\"" e2e_wait_for_window '^Settings$' 15
settings=$(e2e_visible_window '^Settings$')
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

# The Method tab, four tabs on; Alt+M is its method list, where typing picks an entry.
check "the method starts as the classic one" setting_is method classic
xdotool key --clearmodifiers ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab
sleep 0.3
xdotool key --clearmodifiers alt+m
xdotool type --delay 50 Egyptian
xdotool key --clearmodifiers alt+a
check "Apply on the Method tab is visible in nuvar-cli settings" session_wait_for 'setting_is method egypt' 10
import -window root "$artifacts/settings_method.png"
echo "screenshot: $artifacts/settings_method.png"

xdotool key Escape
check "Escape after an Apply closes the window without a question" \
    session_wait_for '[ -z "$(e2e_visible_windows "^Settings$")" ] && [ -z "$(e2e_visible_windows "^nuvar$" | grep -v "^$main$")" ]' 10
check "the program goes on running" kill -0 "$nuvar"
session_stop "$nuvar"

e2e_finish
