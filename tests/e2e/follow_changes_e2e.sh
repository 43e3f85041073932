#!/usr/bin/env bash
# Changes made by another program show in the running window without a restart:
#   - nuvar-cli settings set transparency 200: the window's _NET_WM_WINDOW_OPACITY follows within 2 s;
#   - nuvar-cli settings set method mwl: the times on screen change within 2 s, to the MWL times;
#   - nuvar-cli location set --city-id N: the location text names the new city within 2 s.
# The windows are read by name through the accessibility bus.
# usage: follow_changes_e2e.sh BIN_DIR ARTIFACTS_DIR
set -uo pipefail

bin=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
moment="2024-03-12 14:30"
export TZ=Asia/Karachi

source "$here/lib/e2e.sh"
e2e_need Xvfb openbox xprop xdotool import faketime python3 dbus-daemon /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
session_start || exit 1
session_start_a11y || exit 1
session_start_wm || exit 1
mkdir -p "$artifacts"

e2e_make_city_current "$bin" Karachi || exit 1
session_start_at "$moment:00" "$bin/nuvar" -platform xcb >"$artifacts/nuvar.log" 2>&1
check "the window \"nuvar\" is shown" e2e_wait_for_window '^nuvar$' 30 || e2e_finish
window=$(e2e_visible_window '^nuvar$')
check "it shows Karachi" a11y wait "/Location: Karachi/" --role label --timeout 20

opacity() { xprop -id "$window" _NET_WM_WINDOW_OPACITY 2>/dev/null | sed -n 's/.* = //p'; }
# The opacity property of a setting from 0 to 255, as the window system is given it.
opacity_of() { python3 -c 'import sys; print(round(0xffffffff * int(sys.argv[1]) / 255))' "$1"; }
near() { python3 -c 'import sys; a, b = map(int, sys.argv[1:]); sys.exit(abs(a - b) > 0xffffff)' "$@"; }
check "the window opens with the stored opacity" session_wait_for "near \"\$(opacity)\" $(opacity_of 128)" 10
"$bin/nuvar-cli" settings set transparency 200
check "settings set transparency 200 reaches the window within 2 s" \
    session_wait_for "near \"\$(opacity)\" $(opacity_of 200)" 2

# The six times as the window shows them, in their order (the status bar's clock comes after them).
shown_times() {
    a11y dump | grep -Eo "\[label\] '[0-9]{2}:[0-9]{2} (AM|PM|NOON)'" | grep -Eo "[0-9]{2}:[0-9]{2} [A-Z]+" | head -6 |
        paste -sd' '
}
cli_times() {
    "$bin/nuvar-cli" times --at "$moment" --json | python3 -c '
import json, sys
day = json.load(sys.stdin)
print(" ".join(day[key] for key in ("fajr", "sunrise", "zuhr", "asr_shafi", "maghrib", "isha")))'
}
before=$(shown_times)
check "the times on screen are nuvar-cli's" test "$before" = "$(cli_times)"
"$bin/nuvar-cli" settings set method mwl
mwl=$(cli_times)
echo "classic: $before; mwl: $mwl"
check "MWL gives other times here" test "$before" != "$mwl"
check "settings set method mwl changes the times on screen within 2 s" \
    session_wait_for "[ \"\$(shown_times)\" = '$mwl' ]" 2

lahore=$("$bin/nuvar-cli" city search Lahore --limit 1 --json |
    python3 -c 'import json, sys; print(json.load(sys.stdin)[0]["id"])')
"$bin/nuvar-cli" location set --city-id "$lahore" >/dev/null
check "location set --city-id shows the city within 2 s" a11y wait "/Location: Lahore/" --role label --timeout 2
import -window root "$artifacts/followed.png"

e2e_finish
