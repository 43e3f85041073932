#!/usr/bin/env bash
# The desktop program on a screen of two pixels per point (QT_SCALE_FACTOR=2) under Xvfb: the
# main window comes up at twice its designed size in pixels, its time table whole and holding the
# times of nuvar-cli, its icon's Moon frame drawn at twice the pixels, and its outline (the
# ellipse with its bite) cut at the scaled size. The screenshot is kept in the artifacts folder.
# usage: hidpi_e2e.sh BIN_DIR DISPLAY_CHECK ARTIFACTS_DIR
set -uo pipefail

bin=$1
display_check=$2
artifacts=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
moment="2024-03-12 14:30"
export TZ=Asia/Karachi
# A screen of 1280 x 800 points.
export NUVAR_E2E_SCREEN=2560x1600

source "$here/lib/e2e.sh"
e2e_need Xvfb xwininfo xprop xdotool import convert faketime sqlite3 python3
session_start || exit 1
mkdir -p "$artifacts"

e2e_make_city_current "$bin" Karachi || exit 1
mapfile -t expected < <(e2e_expected_times "$bin" "$moment")

export QT_SCALE_FACTOR=2
session_start_at "$moment:00" "$bin/nuvar" >"$artifacts/hidpi.log" 2>&1
check "the window \"nuvar\" is shown" e2e_wait_for_window '^nuvar$' 30
window=$(e2e_visible_window '^nuvar$')
sleep 1 # let the first ticks paint
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root "$artifacts/hidpi.png"
echo "screenshot: $artifacts/hidpi.png (window at $X,$Y, ${WIDTH}x$HEIGHT)"

# The design is 6435 x 5805 twips: 429 x 387 points at 96 dots per inch.
check "the window is twice its designed size in pixels" test "$WIDTH" -eq 858 -a "$HEIGHT" -eq 774
check "the time table is whole and holds the times of nuvar-cli" \
    "$display_check" "$bin/nuvar" "$artifacts/hidpi.png" "$X" "$Y" "$moment" "${expected[@]}"

# The Moon frame of the window icon comes drawn at twice its size as well.
check "the window icon holds a Moon frame of 96 pixels" \
    sh -c "xprop -id '$window' _NET_WM_ICON | grep -q 'Icon (96 x 96)'"

# Outside the outline the screen's own black shows: the corners and the bite's middle; inside, the
# window's light green ground (beside the location text, left of the bite).
colour_at() { convert "$artifacts/hidpi.png" -format "%[pixel:p{$1,$2}]" info: 2>/dev/null; }
is_black() { [ "$(colour_at "$1" "$2")" = "black" ] || [ "$(colour_at "$1" "$2")" = "srgb(0,0,0)" ]; }
check "the top left corner is cut away" is_black $((X + 6)) $((Y + 6))
check "the bottom right corner is cut away" is_black $((X + WIDTH - 6)) $((Y + HEIGHT - 6))
check "the bite is cut away" is_black $((X + WIDTH * 775 / 1000)) $((Y + HEIGHT * 225 / 1000))
check "inside the outline the window shows" sh -c '! { [ "$1" = black ] || [ "$1" = "srgb(0,0,0)" ]; }' - \
    "$(colour_at $((X + WIDTH / 2)) $((Y + HEIGHT * 45 / 100)))"

e2e_finish
