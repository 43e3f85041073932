#!/usr/bin/env bash
# The shell as a user handles it, under a window manager (openbox), a tray host (trayer) and a
# sound server (PulseAudio), as on a desktop:
#   - every menu title of the bar lies inside the outline and each menu opens under its title,
#   - dragging the caption band moves the window,
#   - a second start ends with status 0, ten times, while the first keeps running,
#   - hidden by a double click, a left click on the tray icon shows the window, ten times,
#   - a right double click on the tray icon hides it,
#   - the settings folder replaced by a file: the tray menu's "Start Minimized" is reported
#     in panel 1 and the program goes on,
#   - the database spoiled under the running program: a location command is reported and the
#     program goes on.
# Screenshots are kept in the artifacts folder.
# usage: shell_e2e.sh BIN_DIR ARTIFACTS_DIR
set -uo pipefail

bin=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/lib/e2e.sh"
source "$here/lib/pulse_sink.sh"
e2e_need Xvfb openbox trayer xwininfo xprop xdotool import compare pulseaudio pactl python3
session_start || exit 1
session_start_wm || exit 1
session_start_tray || exit 1
pulse_start || exit 1
mkdir -p "$artifacts"

main_window() { e2e_visible_window '^nuvar$'; }
geometry() { # geometry WINDOW: sets X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1")"
}
window_shown() { # not hidden, not iconic, mapped
    local w
    w=$(main_window)
    [ -n "$w" ] && ! xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN
}
window_gone() { [ -z "$(main_window)" ]; }
# Pop-up windows of the program other than the main window, the star clock and the tray icon.
popup_geometry() { # popup_geometry PID: "X Y" of the first shown pop-up, empty when none
    local w
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [ "$w" = "$(main_window)" ] && continue
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Nuvar Timings" ] && continue
        geometry "$w"
        [ "$HEIGHT" -gt 46 ] || continue # the tray icon
        echo "$X $Y"
        return 0
    done
}

e2e_make_city_current "$bin" Karachi || exit 1

session_run "$bin/nuvar" >"$artifacts/shell_first.log" 2>&1
first=$session_last_pid
check "the window is shown" session_wait_for '[ -n "$(main_window)" ]' 30
check "the tray icon is docked" session_wait_for 'e2e_tray_icon_centre' 20
window=$(main_window)
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null
import -window root "$artifacts/shell_window.png"

# Menus: each opens under its title, which lies inside the window's outline.
geometry "$window"
wx=$X wy=$Y ww=$WIDTH
# A click on the bare surface gives the window the keyboard.
xdotool mousemove $((wx + 300)) $((wy + 190)) click 1
sleep 0.5
for key in l v t h; do
    if [ "$key" = l ]; then
        # "Location" has no mnemonic: from the View menu one step to the left.
        xdotool key --window "$window" alt+v
        sleep 0.5
        xdotool key Left
    else
        xdotool key --window "$window" "alt+$key"
    fi
    session_wait_for "[ -n \"\$(popup_geometry $first)\" ]" 5
    read -r mx my <<<"$(popup_geometry "$first")"
    import -window root "$artifacts/shell_menu_$key.png"
    check "alt+$key opens its menu under the menu bar (at ${mx:-none},${my:-none}; window at $wx,$wy)" \
        test -n "${mx:-}" -a "${mx:-0}" -ge "$wx" -a "${mx:-0}" -lt $((wx + ww)) \
        -a "${my:-0}" -ge $((wy + 20)) -a "${my:-0}" -le $((wy + 80))
    xdotool key Escape
    session_wait_for "[ -z \"\$(popup_geometry $first)\" ]" 5
done

# Dragging the caption band moves the window.
geometry "$window"
x0=$X y0=$Y
xdotool mousemove $((x0 + WIDTH / 2)) $((y0 + 6)) mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((x0 + WIDTH / 2 + 10 * step)) $((y0 + 6 + 6 * step))
    sleep 0.05
done
xdotool mouseup 1
sleep 0.5
geometry "$window"
check "dragging the caption band moves the window by (100, 60) (from $x0,$y0 to $X,$Y)" \
    test $((X - x0)) -ge 90 -a $((X - x0)) -le 110 -a $((Y - y0)) -ge 50 -a $((Y - y0)) -le 70

# A second start ends quietly, ten times.
ok=0
for i in 1 2 3 4 5 6 7 8 9 10; do
    timeout 60 "$bin/nuvar" >"$artifacts/shell_second.log" 2>&1
    status=$?
    [ "$status" -eq 0 ] && ok=$((ok + 1)) || echo "second start $i ended with status $status"
done
check "a second start exits 0 in $ok of 10 tries" test "$ok" -eq 10
check "the first instance keeps running" kill -0 "$first"

# Hide by a double click on the window's surface, wait, left click on the tray icon: shown.
read -r tx ty <<<"$(e2e_tray_icon_centre)"
ok=0
for i in 1 2 3 4 5 6 7 8 9 10; do
    window=$(main_window)
    [ -n "$window" ] || break
    geometry "$window"
    xdotool mousemove $((X + 300)) $((Y + 190)) click --repeat 2 --delay 80 1
    session_wait_for window_gone 5 || { echo "try $i: the double click did not hide the window"; continue; }
    sleep "1.$((i % 3))"
    xdotool mousemove "$tx" "$ty" click 1
    if session_wait_for window_shown 5; then
        sleep 0.7 # a late iconify would land now
        window_shown && ok=$((ok + 1)) || echo "try $i: shown, then minimised again"
    else
        echo "try $i: the left click did not show the window"
    fi
done
check "a left click on the tray icon shows the hidden window in $ok of 10 tries" test "$ok" -eq 10

# A right double click on the tray icon hides the window; a single right click opens the menu.
session_wait_for window_shown 5
xdotool mousemove "$tx" "$ty" click --repeat 2 --delay 100 3
check "a right double click on the tray icon hides the window" session_wait_for window_gone 5
sleep 1
check "and opens no menu" test -z "$(popup_geometry "$first")"
xdotool mousemove "$tx" "$ty" click 1
session_wait_for window_shown 5
xdotool mousemove "$tx" "$ty" click 3
check "a right click opens the tray menu" session_wait_for "[ -n \"\$(popup_geometry $first)\" ]" 5
import -window root "$artifacts/shell_tray_menu.png"

# Whether two pictures differ; compare ends with 0 when they are alike, 1 when they differ and 2
# when it cannot read them (a screenshot that was not taken must not count as a change).
pictures_differ() { compare -metric AE "$1" "$2" null: 2>/dev/null; [ $? -eq 1 ]; }

# The settings folder replaced by a file, then the tray menu's "S&tart Minimized".
panel_crop() { # the status bar's first panel, cut out of a screenshot
    local w
    w=$(main_window)
    geometry "$w"
    import -window root -crop "$((WIDTH / 2))x16+$((X + WIDTH / 4))+$((Y + HEIGHT - 18))" "$1"
}
xdotool key Escape
session_wait_for "[ -z \"\$(popup_geometry $first)\" ]" 5
panel_crop "$artifacts/shell_panel_before.png"
rm -rf "$XDG_CONFIG_HOME/brenlo"
echo "not a folder" >"$XDG_CONFIG_HOME/brenlo"
xdotool mousemove "$tx" "$ty" click 3
session_wait_for "[ -n \"\$(popup_geometry $first)\" ]" 5
xdotool key t
sleep 1.5
check "the program goes on after Start Minimized fails" kill -0 "$first"
panel_crop "$artifacts/shell_panel_start_minimised.png"
import -window root "$artifacts/shell_start_minimised.png"
check "panel 1 reports the failure" \
    pictures_differ "$artifacts/shell_panel_before.png" "$artifacts/shell_panel_start_minimised.png"

# The database spoiled under the running program, then Location > Select.
python3 - "$NUVAR_DATA_DIR/nuvar.db" <<'PY'
import sys
with open(sys.argv[1], "r+b") as f:
    f.write(b"this is no database any more" * 200)
PY
panel_crop "$artifacts/shell_panel_before_db.png"
xdotool windowactivate --sync "$(main_window)" 2>/dev/null
xdotool key ctrl+s
sleep 3
check "the program goes on after the location command fails" kill -0 "$first"
import -window root "$artifacts/shell_database_spoiled.png"
xdotool key Escape
sleep 0.5
panel_crop "$artifacts/shell_panel_db.png"
check "panel 1 reports the database failure" \
    pictures_differ "$artifacts/shell_panel_before_db.png" "$artifacts/shell_panel_db.png"

session_stop "$first"
e2e_finish
