#!/usr/bin/env bash
# The star clock as a user meets it: nuvar started in a private X session with a window manager
# and a tray, and then
#   - the clock window "Nuvar Timings" is shown beside the main window, whole on the screen and
#     over no part of the main window (its caption band and menus stay free to use),
#   - a double click on the main window hides both,
#   - a left click on the tray icon brings both back, the clock where it stood,
#   - its hands move: two screenshots a few seconds apart differ inside the clock,
#   - started with -m the clock stays hidden until the tray icon restores both windows.
# Screenshots are kept in the artifacts folder.
# usage: clock_window_e2e.sh BIN_DIR ARTIFACTS_DIR
set -uo pipefail

bin=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/../e2e/lib/e2e.sh"
e2e_need Xvfb trayer xwininfo xdotool import compare python3
session_start || exit 1
if command -v openbox >/dev/null; then
    session_start_wm || true
fi
session_start_tray || exit 1
mkdir -p "$artifacts"

visible() { e2e_visible_window "^$1\$"; }
# Map states of windows known by id: a hidden window still exists, so an X query that fails
# never counts as "hidden".
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
unmapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsUnMapped'; }
# The main window among the windows called "nuvar" (the tray icon carries the name too).
main_window() {
    local id
    for id in $(xdotool search --onlyvisible --name '^nuvar$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        [ "$WIDTH" -ge 300 ] && { echo "$id"; return 0; }
    done
    return 1
}
# "X Y WIDTH HEIGHT" of a window.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}
# Whether the clock lies whole on the screen and over no part of the main window.
clock_beside() {
    local clock main screen
    clock=$(geometry "$(visible 'Nuvar Timings')") || return 1
    main=$(geometry "$(main_window)") || return 1
    screen=$(xdotool getdisplaygeometry) || return 1
    python3 - $main $clock $screen <<'PY'
import sys
mx, my, mw, mh, cx, cy, cw, ch, sw, sh = (int(v) for v in sys.argv[1:])
print(f"  main {mw}x{mh} at {mx},{my}; clock {cw}x{ch} at {cx},{cy}; screen {sw}x{sh}")
overlaps = cx < mx + mw and mx < cx + cw and cy < my + mh and my < cy + ch
on_screen = cx >= 0 and cy >= 0 and cx + cw <= sw and cy + ch <= sh
sys.exit(0 if on_screen and not overlaps else 1)
PY
}
# Whether the clock stands where it stood (within a pixel).
clock_still_at() { # clock_still_at X Y
    local x y _
    read -r x y _ _ < <(geometry "$(visible 'Nuvar Timings')") || return 1
    echo "  clock at $x,$y; it stood at $1,$2"
    [ $((x - $1)) -ge -1 ] && [ $((x - $1)) -le 1 ] && [ $((y - $2)) -ge -1 ] && [ $((y - $2)) -le 1 ]
}
tray_icon() { # the id of nuvar's icon in the tray; fails when there is no tray
    local panel
    panel=$(session_tray_window)
    [ -n "$panel" ] || return 1
    xwininfo -tree -id "$panel" | awk '/"nuvar"/ { print $1; exit }'
}

e2e_make_city_current "$bin" Karachi || exit 1
# Fully opaque, so the screenshots show the faces as they are.
"$bin/nuvar-cli" settings set transparency 255 >/dev/null || exit 1

session_run "$bin/nuvar" -platform xcb >"$artifacts/nuvar.log" 2>&1
nuvar_pid=$session_last_pid

check "the main window is shown" session_wait_for main_window 30
check "the clock window \"Nuvar Timings\" is shown" session_wait_for '[ -n "$(visible "Nuvar Timings")" ]' 10
sleep 1
main_id=$(main_window)
clock_id=$(visible 'Nuvar Timings')
read -r _ _ mw mh < <(geometry "$main_id")
check "the clock stands beside the main window" clock_beside
import -window root "$artifacts/clock_at_start.png"
read -r cx cy cw ch < <(geometry "$clock_id")
sleep 2
import -window root "$artifacts/clock_later.png"
moved=$(compare -metric AE -crop "${cw}x${ch}+${cx}+${cy}" "$artifacts/clock_at_start.png" \
    "$artifacts/clock_later.png" null: 2>&1)
check "the hands move ($moved pixels changed)" test "${moved%% *}" -gt 0

# A double click on the main window's surface minimises both into the tray.
read -r mx my mw mh < <(geometry "$main_id")
xdotool mousemove $((mx + mw / 2)) $((my + mh * 3 / 4)) click --repeat 2 --delay 80 1
check "the main window hides on its double click" session_wait_for 'unmapped $main_id' 15
check "the clock window hides with it" session_wait_for 'unmapped $clock_id' 15
import -window root "$artifacts/minimised.png"

# A left click on the tray icon restores both.
icon=$(tray_icon)
check "the tray icon is docked" test -n "$icon"
if [ -n "$icon" ]; then
    read -r ix iy iw ih < <(geometry "$icon")
    xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
fi
check "the main window comes back" session_wait_for 'viewable $main_id' 15
check "the clock window comes back with it" session_wait_for 'viewable $clock_id' 15
# A busy window manager may place the clock by its own rule first; the program puts it back.
session_wait_for 'clock_still_at "$cx" "$cy"' 5
check "the clock stands where it stood" clock_still_at "$cx" "$cy"
import -window root "$artifacts/restored.png"

check "nuvar is still running" kill -0 "$nuvar_pid"
session_stop "$nuvar_pid"
session_wait_for '[ -z "$(tray_icon)" ]' 20
check "the tray is still there" test -n "$(session_tray_window)"

# Started with -m the clock stays hidden with the main window until the tray icon restores both.
session_run "$bin/nuvar" -platform xcb -m >"$artifacts/nuvar_minimised.log" 2>&1
nuvar_pid=$session_last_pid
check "started with -m the tray icon is docked" session_wait_for '[ -n "$(tray_icon)" ]' 30
sleep 2
check "started with -m the clock window is not shown" test -z "$(visible 'Nuvar Timings')"
icon=$(tray_icon)
if [ -n "$icon" ]; then
    read -r ix iy iw ih < <(geometry "$icon")
    xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
fi
check "the tray icon brings the main window" session_wait_for main_window 15
check "and the clock window with it" session_wait_for '[ -n "$(visible "Nuvar Timings")" ]' 15
sleep 1
check "the clock stands beside the main window" clock_beside
import -window root "$artifacts/restored_after_minimised_start.png"
e2e_finish
