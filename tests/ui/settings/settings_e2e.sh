#!/usr/bin/env bash
# The settings window in the real program, as a user opens it: nuvar in a private X session with
# a window manager, Tools > Options from the keyboard; the window "Settings" opens on its
# Calculation tab with the default twilight angle ready to type in; a new angle and Apply there
# are what "nuvar-cli settings" then shows. A method picked on the Method tab is stored by Enter
# (OK) on the Sounds tab. OK on the Startup tab keeps the login entry that the program made;
# Tools > Uninstall takes it away, and the next start leaves it away. Escape closes an unchanged
# window without a question. The Interface tab's "Desktop notifications" switch is stored by its
# Apply. In Edit City a latitude beyond the pole is refused with a message,
# the dialog stays open and the location is not changed.
# usage: settings_e2e.sh BIN_DIR ARTIFACTS_DIR
set -uo pipefail

bin=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/../../e2e/lib/e2e.sh"
e2e_need Xvfb openbox xwininfo xdotool import python3
session_start || exit 1
session_start_wm || exit 1
mkdir -p "$artifacts"

stored_setting() { "$bin/nuvar-cli" settings | awk -v name="$1" '$1 == name { print $2 }'; }
setting_is() { [ "$(stored_setting "$1")" = "$2" ]; }
autostart="$XDG_CONFIG_HOME/autostart/nuvar.desktop"
stored_latitude() {
    "$bin/nuvar-cli" location show --json | python3 -c 'import json, sys; print(json.load(sys.stdin)["latitude"])'
}
no_settings_window() { [ -z "$(e2e_visible_windows '^Settings$')" ]; }

activate() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }

start_nuvar() {
    session_run "$bin/nuvar" -platform xcb >>"$artifacts/settings_nuvar.log" 2>&1
    nuvar=$session_last_pid
    e2e_wait_for_window '^nuvar$' 30 || return 1
    main=$(e2e_visible_window '^nuvar$')
    sleep 1
    activate "$main"
}

open_options() {
    activate "$main"
    xdotool key --clearmodifiers alt+t
    sleep 0.5
    xdotool key o
    e2e_wait_for_window '^Settings$' 15 || return 1
    settings=$(e2e_visible_window '^Settings$')
    sleep 0.5
    activate "$settings"
}

e2e_make_city_current "$bin" Karachi || exit 1
"$bin/nuvar-cli" settings >/dev/null || exit 1 # the first run's defaults
check "the default twilight angle starts at 18" setting_is twilightangle 18
karachi_latitude=$(stored_latitude)

check "the window \"nuvar\" is shown" start_nuvar
check "the program registers itself to start at login" test -f "$autostart"
check "Tools > Options shows the window \"Settings\"" open_options
import -window root "$artifacts/settings_window.png"
echo "screenshot: $artifacts/settings_window.png"

# On the Calculation tab the default angle box has the focus; its Apply is Alt+A there.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 16
xdotool key --clearmodifiers alt+a
check "Apply on the Calculation tab is visible in nuvar-cli settings" session_wait_for 'setting_is twilightangle 16' 10

# The Method tab, four tabs on; Alt+M is its method list, where typing picks an entry. Two tabs
# further is the Sounds tab, whose OK Enter presses: it stores the Method tab's edit too.
check "the method starts as the classic one" setting_is method classic
xdotool key --clearmodifiers ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab
sleep 0.3
xdotool key --clearmodifiers alt+m
xdotool type --delay 50 Egyptian
import -window root "$artifacts/settings_method.png"
echo "screenshot: $artifacts/settings_method.png"
xdotool key --clearmodifiers ctrl+Tab ctrl+Tab
sleep 0.3
xdotool key Return
check "Enter (OK) on the Sounds tab closes the window" session_wait_for no_settings_window 10
check "... and stores the method picked on the Method tab" session_wait_for 'setting_is method egypt' 10

# The Startup tab opens as the login entry stands; OK there keeps it.
check "Tools > Options opens the window again" open_options
xdotool key --clearmodifiers ctrl+Tab ctrl+Tab ctrl+Tab
sleep 0.3
import -window root "$artifacts/settings_startup.png"
echo "screenshot: $artifacts/settings_startup.png"
xdotool key Return
check "OK on the Startup tab closes the window without a question" session_wait_for no_settings_window 10
check "... and the login entry is still there" test -f "$autostart"

# Escape on a window where nothing changed closes it without a question.
check "Tools > Options opens the window once more" open_options
xdotool key Escape
check "Escape on an unchanged window closes it without a question" session_wait_for no_settings_window 10

# The Interface tab, one tab on: its "Desktop notifications" switch (Alt+D) and Apply.
check "the desktop notifications start turned on" setting_is desktopnotifications true
check "Tools > Options opens the window for the Interface tab" open_options
xdotool key --clearmodifiers ctrl+Tab
sleep 0.3
xdotool key --clearmodifiers alt+d
xdotool key --clearmodifiers alt+a
check "turned off and applied there, nuvar-cli settings shows them off" \
    session_wait_for 'setting_is desktopnotifications false' 10
xdotool key Escape
check "Escape after Apply closes the window without a question" session_wait_for no_settings_window 10

# Uninstall lasts: the next start does not register the program again.
activate "$main"
xdotool key --clearmodifiers alt+t
sleep 0.5
xdotool key Down Return # the item below Options
sleep 1
import -window root "$artifacts/settings_uninstalled.png"
xdotool key Return # the message
check "Tools > Uninstall removes the login entry" session_wait_for "[ ! -e '$autostart' ]" 10
session_stop "$nuvar"
check "the window \"nuvar\" is shown after a restart" start_nuvar
sleep 2
check "... and the program did not register itself again" test ! -e "$autostart"

# Edit City (Ctrl+E): twelve Tabs from the city name to the latitude's decimal box.
activate "$main"
xdotool key --clearmodifiers ctrl+e
check "Ctrl+E shows the window \"Edit City\"" e2e_wait_for_window '^Edit City$' 15
edit=$(e2e_visible_window '^Edit City$')
activate "$edit"
sleep 0.3
for _ in $(seq 12); do xdotool key Tab; done
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 99999999999999999999
xdotool key Return
sleep 1
import -window root "$artifacts/settings_refused_latitude.png"
echo "screenshot: $artifacts/settings_refused_latitude.png"
check "a latitude beyond the pole is refused with a message" \
    session_wait_for '[ "$(e2e_visible_windows "^nuvar$" | wc -l)" -ge 2 ]' 10
xdotool key Return
check "... the dialog stays open" test -n "$(e2e_visible_windows '^Edit City$')"
check "... and the location keeps its latitude" test "$(stored_latitude)" = "$karachi_latitude"
activate "$edit"
xdotool key Escape
check "the program goes on running" kill -0 "$nuvar"
session_stop "$nuvar"

e2e_finish
