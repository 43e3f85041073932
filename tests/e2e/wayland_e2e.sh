#!/usr/bin/env bash
# The desktop program in a Wayland session (weston, headless), as on today's desktops:
#   - with Xwayland (WAYLAND_DISPLAY and DISPLAY both set, no platform chosen) it comes up on X11:
#     its main window is an X11 window of Xwayland, shaped, whole on the screen, and its time
#     table holds the times of nuvar-cli (a picture of the window is kept in the artifacts folder);
#   - without Xwayland it comes up natively on Wayland, maps its window and keeps running (a
#     screenshot is kept), and so it does when DISPLAY names an X server that does not answer.
# usage: wayland_e2e.sh BIN_DIR DISPLAY_CHECK ARTIFACTS_DIR
set -uo pipefail

bin=$1
display_check=$2
artifacts=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
moment="2024-03-12 14:30"
export TZ=Asia/Karachi

source "$here/lib/e2e.sh"
e2e_need weston Xwayland xwininfo xdotool import faketime sqlite3 python3
session_prepare || exit 1
mkdir -p "$artifacts"

# Whether a running program loaded the given Qt platform plugin.
uses_platform() { grep -q -E "libq$2[-.]" "/proc/$1/maps"; }

e2e_make_city_current "$bin" Karachi || exit 1
mapfile -t expected < <(e2e_expected_times "$bin" "$moment")

# With Xwayland.
session_start_weston || exit 1
session_start_at "$moment:00" "$bin/nuvar" >"$artifacts/wayland_xwayland.log" 2>&1
program=$session_last_pid
check "the window \"nuvar\" is an X11 window of Xwayland" e2e_wait_for_window '^nuvar$' 30
window=$(e2e_visible_window '^nuvar$')
check "the program runs on xcb, not natively" sh -c "grep -q -E 'libqxcb[-.]' /proc/$program/maps &&
    ! grep -q -E 'libqwayland[-.]' /proc/$program/maps"
check "the window has its outline" sh -c "xwininfo -shape -id '$window' | grep -q 'Window shape extents'"
# Where the window stands is weston's to decide: its X window manager places an X11 tool window
# itself once the window asked to be raised before being mapped (as Qt does), and keeps the X11
# coordinates apart from the screen's. So the place checked here is "whole on the screen"; the
# places the program gives its windows are checked under openbox (tests/clock/clock_window_e2e.sh).
eval "$(xdotool getwindowgeometry --shell "$window")"
screen=$(xwininfo -root | awk '/-geometry/ { print $2 }')
echo "window at $X,$Y, ${WIDTH}x$HEIGHT on a ${screen%%+*} screen"
check "the window stands whole on the screen" test "$X" -ge 0 -a "$Y" -ge 0 \
    -a $((X + WIDTH)) -le "${screen%%x*}" -a $((Y + HEIGHT)) -le "$(echo "${screen#*x}" | cut -d+ -f1)"
sleep 1 # let the first ticks paint
# Xwayland keeps no picture of its root window: the window's own is read, its corner at 0,0.
import -window "$window" "$artifacts/wayland_xwayland.png"
check "the time table holds the times of nuvar-cli" \
    "$display_check" "$bin/nuvar" "$artifacts/wayland_xwayland.png" 0 0 "$moment" "${expected[@]}"
session_stop "$program"

# Without Xwayland: a second weston on its own socket, no X display at all.
unset DISPLAY
session_start_weston native || exit 1
session_start_at "$moment:00" "$bin/nuvar" >"$artifacts/wayland_native.log" 2>&1
program=$session_last_pid
check "natively the program runs on wayland" session_wait_for "uses_platform $program wayland" 30
check "natively the main window is mapped" \
    session_wait_for "grep -q 'set_title(\"nuvar\")' '$session_weston_log'" 30
sleep 1 # let the first ticks paint
(cd "$artifacts" && rm -f wayland-screenshot*.png && timeout 20 weston-screenshooter &&
    mv wayland-screenshot*.png wayland_native.png) && echo "screenshot: $artifacts/wayland_native.png"
check "natively the program keeps running" kill -0 "$program"
session_stop "$program"

# An X display that does not answer (a stale DISPLAY): the program falls back to running natively.
dead=900
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done
titles=$(grep -c 'set_title("nuvar")' "$session_weston_log")
DISPLAY=":$dead" session_start_at "$moment:00" "$bin/nuvar" >"$artifacts/wayland_fallback.log" 2>&1
program=$session_last_pid
check "with a silent X display the program falls back to wayland" \
    session_wait_for "[ \$(grep -c 'set_title(\"nuvar\")' '$session_weston_log') -gt $titles ]" 30
check "after the fallback the program keeps running" kill -0 "$program"
session_stop "$program"

e2e_finish
