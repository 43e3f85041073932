#!/usr/bin/env bash
# The first hour of a new user, under a window manager (openbox), a tray host (trayer), a sound
# server (PulseAudio) and the accessibility bus, the windows read and pressed by name:
#   - a fresh home, the first city choice turned down: the window says "Select a City from
#     database", shows no times and offers the choice again; nothing is heard over the minute
#     in which an adhan for latitude 0, longitude 0 would come;
#   - Karachi with the warning 1 minute ahead: the warning is spoken once, and the adhan plays
#     once in its minute;
#   - hidden in the tray, a second start shows the window within 2 seconds and ends with 0; a
#     second start with -m shows nothing;
#   - Always on top survives a round trip through the tray, and with the main window's place and
#     the star clock turned off it is there again at the next start.
# Screenshots and recordings are kept in the artifacts folder.
# usage: first_hour_e2e.sh BIN_DIR ARTIFACTS_DIR
set -uo pipefail

bin=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
day=2026-03-12
export TZ=UTC

source "$here/lib/e2e.sh"
source "$here/lib/pulse_sink.sh"
e2e_need Xvfb openbox trayer xwininfo xprop xdotool import faketime pulseaudio pactl parec sox python3 \
    dbus-daemon /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
session_start || exit 1
session_start_a11y || exit 1
session_start_wm || exit 1
session_start_tray || exit 1
pulse_start || exit 1
mkdir -p "$artifacts"

main_window() { e2e_visible_window '^nuvar$'; }
window_shown() { [ -n "$(main_window)" ]; }
window_gone() { [ -z "$(main_window)" ]; }
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; } # sets X Y WIDTH HEIGHT
above() { xprop -id "$(main_window)" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE; }
hide_by_double_click() {
    local w
    w=$(main_window)
    geometry "$w"
    xdotool mousemove $((X + 300)) $((Y + 190)) click --repeat 2 --delay 80 1
    session_wait_for window_gone 5
}
# The UTC moment at which a place UTC_OFFSET hours east shows $day HH:MM, plus or minus seconds:
# moment HH:MM SECONDS [UTC_OFFSET]
moment() {
    python3 -c 'import datetime, sys
local = datetime.datetime.strptime(sys.argv[1], "%Y-%m-%d %H:%M")
print((local + datetime.timedelta(seconds=int(sys.argv[2]), hours=-float(sys.argv[3]))).strftime("%Y-%m-%d %H:%M:%S"))' \
        "$day $1" "$2" "${3:-0}"
}
hhmm() { date -u -d "$day $1" '+%H:%M'; } # "01:05 PM" -> "13:05"
silent_between() { ! pulse_has_sound_between "$@"; }
wait_until() { local left=$(($1 - SECONDS)); [ "$left" -gt 0 ] && sleep "$left"; } # wait_until SECONDS
time_of() { # time_of KEY nuvar-cli-arguments...: a time of $day as nuvar-cli gives it
    local key=$1 first
    shift
    # Computed again at that time of the day: the program computes for the moment it runs, and
    # the equation of time moves a time by a minute now and then over the day.
    first=$("$bin/nuvar-cli" times "$@" --date "$day" --json | python3 -c 'import json, sys; print(json.load(sys.stdin)[sys.argv[1]])' "$key")
    case $first in
    *M) "$bin/nuvar-cli" times "$@" --at "$day $(hhmm "$first")" --json |
        python3 -c 'import json, sys; print(json.load(sys.stdin)[sys.argv[1]])' "$key" ;;
    *) echo "$first" ;;
    esac
}

# 1. A fresh home: the first city choice turned down.
zuhr0=$(hhmm "$(time_of zuhr --lat 0 --lon 0 --tz 0)")
lead=40 # seconds from the start to the minute after Zuhr at latitude 0, longitude 0
recording="$artifacts/no_city.raw"
pulse_record_start "$recording" || exit 1
session_start_at "$(moment "$zuhr0" $((60 - lead)))" "$bin/nuvar" >"$artifacts/no_city.log" 2>&1
pid=$session_last_pid
t0=$SECONDS
check "the first start asks for a city" a11y wait "Select a City from database" --role "label" --timeout 30 ||
    a11y dump >"$artifacts/no_city_tree.txt"
a11y press OK --role "push button"
check "the city choice opens" a11y wait "/Select your city/" --timeout 30
xdotool key Escape
check "turned down, it closes" a11y gone "/Select your city/" --timeout 10
check "the window is shown" session_wait_for window_shown 20
check "its location text says what to do" a11y wait "Select a City from database" --role "label" --timeout 10
check "the choice is offered again" a11y wait "Select Country, Region, City" --role "push button" --timeout 10
# The status bar's clock is the one time a window without a place shows.
no_times() {
    local tree
    tree=$(a11y dump)
    ! grep -Eq "for (FAJR|SUNRISE|ZUHR|ASR|MAGRIB|ISHA)" <<<"$tree" &&
        [ "$(grep -Ec "'[0-9]{2}:[0-9]{2} (AM|PM|NOON)'" <<<"$tree")" -le 1 ]
}
check "no times and no countdown are shown" no_times
import -window root "$artifacts/no_city.png"
wait_until $((t0 + lead + 65))
pulse_record_stop
# The greeting is spoken at the start; the minute after Zuhr is silent.
check "no adhan is heard over the minute after Zuhr at 0, 0" silent_between "$recording" $((lead - 2)) $((lead + 62)) 0.05
session_stop "$pid"

# 2. Karachi, the warning 1 minute ahead of Asr: one warning, and one adhan in its minute.
e2e_make_city_current "$bin" Karachi || exit 1
"$bin/nuvar-cli" settings set warningminutes 1 >/dev/null || exit 1
"$bin/nuvar-cli" settings set speakgreeting 0 >/dev/null || exit 1
asr=$(hhmm "$(time_of asr_shafi)")
offset=$(time_of utc_offset)
warning_at=$(date -u -d "$day $asr UTC -1 minutes" '+%H:%M')
lead=5 # seconds from the start to the warning's minute
recording="$artifacts/karachi_asr.raw"
pulse_record_start "$recording" || exit 1
session_start_at "$(moment "$warning_at" $((-lead)) "$offset")" "$bin/nuvar" >"$artifacts/karachi.log" 2>&1
pid=$session_last_pid
t0=$SECONDS
check "the window is shown" session_wait_for window_shown 30
# The warning's minute begins at $lead s, Asr's at lead + 60, the adhan's at lead + 120; the adhan
# lasts about 20 s. The recording started a moment before the program.
wait_until $((t0 + lead + 185))
pulse_record_stop
check "the warning is spoken at its minute" pulse_has_sound_between "$recording" $((lead - 1)) $((lead + 15)) 0.02
check "and not again" silent_between "$recording" $((lead + 25)) $((lead + 118)) 0.02
check "the adhan plays in the minute after Asr" pulse_has_sound_between "$recording" $((lead + 119)) $((lead + 140)) 0.05
check "once" silent_between "$recording" $((lead + 150)) $((lead + 180)) 0.05

# 3. Hidden in the tray, a second start shows the window and ends with 0.
check "a double click hides the window" hide_by_double_click
started=$(date +%s.%N)
"$bin/nuvar" >"$artifacts/second.log" 2>&1
status=$?
check "the second start ends with status 0" test "$status" -eq 0
check "the running program shows its window" session_wait_for window_shown 2
echo "shown $(python3 -c "import sys, time; print(round(time.time() - float(sys.argv[1]), 2))" "$started") s after the second start"
check "the window is hidden again" hide_by_double_click
"$bin/nuvar" -m >"$artifacts/second_minimised.log" 2>&1
check "a second start with -m ends with status 0" test $? -eq 0
sleep 2
check "and shows nothing" window_gone
check "the first program runs on" kill -0 "$pid"
read -r tx ty <<<"$(e2e_tray_icon_centre)"
xdotool mousemove "$tx" "$ty" click 1
check "a left click on the tray icon shows the window" session_wait_for window_shown 5

# 4. Always on top through the tray; the places and the clock's visibility at the next start.
a11y press "Always on top" --hidden
check "Always on top puts the window above the others" session_wait_for above 5
check "the star clock is shown" e2e_wait_for_window '^Nuvar Timings$' 5
a11y press "Star Clock" --hidden
check "View > Star Clock takes the clock away" e2e_wait_for_no_window '^Nuvar Timings$' 5
window=$(main_window)
xdotool windowmove "$window" 60 80
sleep 1
geometry "$window"
placed_x=$X placed_y=$Y
hide_by_double_click
xdotool mousemove "$tx" "$ty" click 1
session_wait_for window_shown 5
sleep 1
check "after a round trip through the tray it is still above the others" above
import -window root "$artifacts/always_on_top.png"
hide_by_double_click
session_stop "$pid"

session_start_at "$(moment "$asr" 300 "$offset")" "$bin/nuvar" >"$artifacts/restart.log" 2>&1
pid=$session_last_pid
check "the next start shows the window" session_wait_for window_shown 30
sleep 1
geometry "$(main_window)"
check "where it was ($placed_x,$placed_y; now $X,$Y)" test "$X" -eq "$placed_x" -a "$Y" -eq "$placed_y"
check "above the others" session_wait_for above 5
sleep 1
check "the star clock stays away" test -z "$(e2e_visible_window '^Nuvar Timings$')"
import -window root "$artifacts/restarted.png"
session_stop "$pid"

e2e_finish
