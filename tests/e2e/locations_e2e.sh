#!/usr/bin/env bash
# The locations grid and the edit city dialog as a user opens them from the keyboard in the real
# nuvar, in a private X session with a window manager:
#   - Ctrl+O shows "Select Location"; typing a city's name without its accent, Down, "&Select City"
#     and Yes make that city the current location, which nuvar-cli then shows,
#   - Ctrl+S shows "Select your city"; country, region and city typed in part, each completion
#     taken with Down and Enter, and one Enter on the city makes it the current location,
#   - Ctrl+E shows "Edit City" for it.
# Screenshots of both windows are kept in the artifacts folder.
# usage: locations_e2e.sh BIN_DIR ARTIFACTS_DIR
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

focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; sleep 0.3; }

# A current location to start from, so the program starts without asking for one.
e2e_make_city_current "$bin" Karachi || exit 1

session_run "$bin/nuvar" >"$artifacts/locations.log" 2>&1
check "the window \"nuvar\" is shown" e2e_wait_for_window '^nuvar$' 30
main=$(e2e_visible_window '^nuvar$')
sleep 1

focus "$main"
xdotool key ctrl+o
check "Ctrl+O shows \"Select Location\"" e2e_wait_for_window '^Select Location$' 15
grid=$(e2e_visible_window '^Select Location$')
if [ -n "$grid" ]; then
    focus "$grid"
    # The find box has the focus: the name as typed on any keyboard, accent left out.
    xdotool type --delay 80 reykjavik
    sleep 0.5
    import -window "$grid" "$artifacts/locations_grid.png"
    xdotool key Down
    sleep 0.3
    xdotool key alt+s
    check "Select City asks \"Current Location Changed!!\"" \
        e2e_wait_for_window '^Current Location Changed!!$' 10
    question=$(e2e_visible_window '^Current Location Changed!!$')
    [ -n "$question" ] && focus "$question"
    xdotool key alt+y
    check "the grid closes after Yes" e2e_wait_for_no_window '^Select Location$' 10
fi
shown=$("$bin/nuvar-cli" location show 2>&1)
echo "nuvar-cli location show: $shown"
check "the chosen city is the current location" grep -q 'Reykjavík' <<<"$shown"

# The city selection dialog typed into as a user types, the lists of completions open: Enter
# takes each completion, and one Enter on the completed city selects it.
focus "$main"
xdotool key ctrl+s
check "Ctrl+S shows \"Select your city\"" e2e_wait_for_window '^Select your city$' 15
select=$(e2e_visible_window '^Select your city$')
if [ -n "$select" ]; then
    focus "$select"
    for typed in pakis sind karach; do
        [ "$typed" = pakis ] || xdotool key Tab
        xdotool key ctrl+a
        xdotool type --delay 80 "$typed"
        sleep 0.5
        xdotool key Down
        sleep 0.3
        xdotool key Return
        sleep 0.5
    done
    check "one Enter on the completed city closes the dialog" e2e_wait_for_no_window '^Select your city$' 10
fi
shown=$("$bin/nuvar-cli" location show 2>&1)
echo "nuvar-cli location show: $shown"
check "and makes it the current location" grep -q 'Karachi' <<<"$shown"

focus "$main"
xdotool key ctrl+e
check "Ctrl+E shows \"Edit City\"" e2e_wait_for_window '^Edit City$' 15
edit=$(e2e_visible_window '^Edit City$')
[ -n "$edit" ] && import -window "$edit" "$artifacts/edit_city.png"

e2e_finish
