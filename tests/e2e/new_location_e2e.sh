#!/usr/bin/env bash
# The recently used locations as a user reaches them: nuvar started in a private X session with a
# window manager and a tray, and then
#   - Ctrl+N in the main window shows "Recently Used Locations" (a screenshot is kept),
#   - Add New, the new place's names and coordinates typed into the boxes and Update store it as
#     the newest of the user's locations, which nuvar-cli then shows as the current one,
#   - Escape closes the window and nuvar keeps running.
# usage: new_location_e2e.sh BIN_DIR ARTIFACTS_DIR
set -uo pipefail

bin=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/lib/e2e.sh"
e2e_need Xvfb openbox trayer xwininfo xprop xdotool import python3
session_start || exit 1
session_start_wm || exit 1
session_start_tray || exit 1
mkdir -p "$artifacts"

# A current location, so the program starts without asking for one.
e2e_make_city_current "$bin" Karachi || exit 1
echo "current before: $("$bin/nuvar-cli" location show --json)"
# The id Add New is to propose: one above the largest of both tables.
largest=$(python3 -c '
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
print(max(db.execute("SELECT ifnull(max(CityId), 0) FROM " + table).fetchone()[0]
          for table in ("Locations", "CurrentLoc")))' "$NUVAR_DATA_DIR/nuvar.db") || exit 1

session_run "$bin/nuvar" -platform xcb
nuvar_pid=$session_last_pid
check "the window \"nuvar\" is shown" e2e_wait_for_window '^nuvar$' 30
window=$(e2e_visible_window '^nuvar$')
sleep 1

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --delay 150 ctrl+n
check "Ctrl+N shows \"Recently Used Locations\"" e2e_wait_for_window '^Recently Used Locations$' 20
editor=$(e2e_visible_window '^Recently Used Locations$')
if [ -n "$editor" ]; then
    sleep 1
    import -window root "$artifacts/new_location.png"
    xdotool windowactivate --sync "$editor" 2>/dev/null || xdotool windowfocus --sync "$editor"
    # Add New puts the caret into the city's box; Tab goes down the boxes: region, country,
    # latitude, longitude, time zone.
    xdotool key --delay 150 alt+a
    sleep 0.5
    for value in "E2E Town" "Hills" "Nowhere" "12.5" "-3.25" "0"; do
        xdotool type --delay 40 -- "$value"
        xdotool key Tab
    done
    import -window root "$artifacts/new_location_filled.png"
    xdotool key --delay 150 alt+u
    sleep 1
    import -window root "$artifacts/new_location_updated.png"
fi

shown=$("$bin/nuvar-cli" location show --json 2>&1)
echo "current after Update: $shown"
city_of() { python3 -c 'import json, sys; print(json.loads(sys.argv[1])["city"])' "$1" 2>/dev/null; }
id_of() { python3 -c 'import json, sys; print(json.loads(sys.argv[1])["id"])' "$1" 2>/dev/null; }
check "Update stores the row: nuvar-cli shows \"E2E Town\" as the newest location" \
    test "$(city_of "$shown")" = "E2E Town"
check "its id is one above the largest of both tables ($largest)" test "$(id_of "$shown")" = "$((largest + 1))"

if [ -n "$editor" ]; then
    xdotool windowactivate --sync "$editor" 2>/dev/null || xdotool windowfocus --sync "$editor"
    xdotool key Escape
fi
check "Escape closes the window" e2e_wait_for_no_window '^Recently Used Locations$' 10
check "nuvar keeps running" kill -0 "$nuvar_pid"
import -window root "$artifacts/after_new_location.png"

e2e_finish
