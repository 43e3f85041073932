#!/usr/bin/env bash
# The desktop program as a user meets it: a city made current through nuvar-cli, nuvar started at
# a fixed moment under faketime in a private X session with a tray, and then
#   - the window "nuvar" is shown (a screenshot is kept in the artifacts folder),
#   - its time table holds what "nuvar-cli times" gives for that moment,
#   - the tray icon is docked,
#   - a second instance ends by itself and the first keeps running,
#   - started with -m the window stays hidden while the tray icon is there.
# usage: main_window_e2e.sh BIN_DIR DISPLAY_CHECK ARTIFACTS_DIR
set -uo pipefail

bin=$1
display_check=$2
artifacts=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
moment="2024-03-12 14:30"
# The machine's clock is Karachi's, so the faked moment reads as Karachi's wall clock, the clock
# the program follows for a city with a zone.
export TZ=Asia/Karachi

source "$here/lib/e2e.sh"
e2e_need Xvfb trayer xwininfo xdotool import faketime sqlite3 python3
session_start || exit 1
session_start_tray || exit 1
mkdir -p "$artifacts"

tray_holds_nuvar() { xwininfo -tree -id "$(session_tray_window)" | grep -q '"nuvar"'; }

# A current location, chosen as a user would.
e2e_make_city_current "$bin" Karachi || exit 1
mapfile -t expected < <(e2e_expected_times "$bin" "$moment")
echo "nuvar-cli times at $moment: ${expected[*]}"

# A normal start; Qt's own "-platform" holds an "m" and must not count as the switch.
session_start_at "$moment:00" "$bin/nuvar" -platform xcb >"$artifacts/first.log" 2>&1
first=$session_last_pid
check "the window \"nuvar\" is shown" e2e_wait_for_window '^nuvar$' 30
window=$(e2e_visible_window '^nuvar$')
sleep 1 # let the first ticks paint
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root "$artifacts/main_window.png"
echo "screenshot: $artifacts/main_window.png (window at $X,$Y, ${WIDTH}x$HEIGHT)"
check "the time table holds the times of nuvar-cli" \
    "$display_check" "$bin/nuvar" "$artifacts/main_window.png" "$X" "$Y" "$moment" "${expected[@]}"
check "the tray icon is docked" session_wait_for tray_holds_nuvar 20

# A second instance does its start-up, then ends by itself; the first goes on.
library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
check "a second instance ends by itself" \
    timeout 60 env LD_PRELOAD="$library" FAKETIME="@$moment:00" "$bin/nuvar" -platform xcb
check "the first instance keeps running" kill -0 "$first"
check "the first instance keeps its window" e2e_wait_for_window '^nuvar$' 5
session_stop "$first"
check "the tray icon goes with the program" session_wait_for '! tray_holds_nuvar' 10

# Started with -m: only the tray icon.
session_start_at "$moment:00" "$bin/nuvar" -m >"$artifacts/minimised.log" 2>&1
check "started with -m the tray icon is docked" session_wait_for tray_holds_nuvar 30
sleep 2
check "started with -m no window is shown" test -z "$(e2e_visible_window '^nuvar$')"
import -window root "$artifacts/minimised.png"
session_stop "$session_last_pid"

e2e_finish
