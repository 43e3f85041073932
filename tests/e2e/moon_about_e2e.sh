#!/usr/bin/env bash
# The Moon phase dialog and the About box as a user opens them from the menus of the real nuvar,
# started at the full Moon of 10 December 2011 under faketime in a private X session:
#   - Tools > Moon Phase shows "Moon Phase Calculation" with that day's picture (a screenshot is
#     kept in the artifacts folder), and Escape hides it,
#   - Help > About shows "About nuvar".
# usage: moon_about_e2e.sh BIN_DIR ARTIFACTS_DIR
set -uo pipefail

bin=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
moment="2011-12-10 12:00"

source "$here/lib/e2e.sh"
e2e_need Xvfb trayer xwininfo xdotool import convert faketime python3
session_start || exit 1
session_start_tray || exit 1
mkdir -p "$artifacts"

# Gives the X focus to a window; without a window manager nothing else would.
focus() { xdotool windowfocus --sync "$1" && sleep 0.3; }

# The full Moon's lit side at the centre of the dialog's picture (4680,120 twips, 3000 wide, in a
# dialog 8010 by 5835 twips), wherever the screen's DPI puts it.
picture_is_lit() {
    local window=$1 shot=$2 WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window "$window" "$shot" || return 1
    local x=$((WIDTH * 6180 / 8010)) y=$((HEIGHT * 1620 / 5835)) colour
    colour=$(convert "$shot" -format "%[fx:int(255*p{$x,$y}.r)] %[fx:int(255*p{$x,$y}.g)] %[fx:int(255*p{$x,$y}.b)]" info:)
    echo "picture centre ($x,$y): $colour"
    read -r r g b <<<"$colour"
    [ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 150 ] && [ "$b" -lt "$r" ]
}

# A current location, so the program starts without asking for one.
e2e_make_city_current "$bin" Karachi || exit 1

session_start_at "$moment:00" "$bin/nuvar" >"$artifacts/moon_about.log" 2>&1
check "the window \"nuvar\" is shown" e2e_wait_for_window '^nuvar$' 30
main=$(e2e_visible_window '^nuvar$')
sleep 1

# Tools > Moon Phase: the last item of the Tools menu.
focus "$main"
xdotool key alt+t
sleep 0.5
xdotool key Up Return
check "Tools > Moon Phase shows \"Moon Phase Calculation\"" \
    e2e_wait_for_window '^Moon Phase Calculation$' 15
moon=$(e2e_visible_window '^Moon Phase Calculation$')
if [ -n "$moon" ]; then
    sleep 0.5
    check "the dialog shows the full Moon's picture" picture_is_lit "$moon" "$artifacts/moon_dialog.png"
    focus "$moon"
    xdotool key Escape
    check "Escape hides the dialog" e2e_wait_for_no_window '^Moon Phase Calculation$' 10
fi

# Help > About.
focus "$main"
xdotool key alt+h
sleep 0.5
xdotool key a
check "Help > About shows \"About nuvar\"" e2e_wait_for_window '^About nuvar$' 15
about=$(e2e_visible_window '^About nuvar$')
[ -n "$about" ] && import -window "$about" "$artifacts/about.png"

e2e_finish
