# A private desktop session for end-to-end tests: an X server on a free display, a tray host, a
# fresh HOME and runtime folder, all removed again when the test script exits.
#
#   source tests/e2e/lib/session.sh
#   session_start            # exports HOME, XDG_*, DISPLAY, NUVAR_DATA_DIR, NUVAR_REGISTRY_FILE
#   session_prepare          # the same without an X server (then session_start_weston)
#   session_start_weston [native]   # weston (headless) with Xwayland, or without it
#   session_start_wm         # openbox, the window manager (some faults show only under one)
#   session_start_tray       # trayer docked at the bottom edge
#   session_start_a11y       # a private session bus with the accessibility bus (for lib/a11y.py)
#   session_track PID        # a process to end on exit
#   session_run COMMAND...   # a program in the background, ended on exit; its pid in $session_last_pid
#   session_stop PID         # ends a program now and waits for it
#
# The programs speak English; NUVAR_TEST_LANG=ar_SA.UTF-8 (set before session_start) runs them in
# that locale instead.
#
# Needs Xvfb, xwininfo, openbox and trayer (Debian: xvfb x11-utils openbox trayer).

session_pids=()
session_dir=""
session_lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

session_log() { echo "[session] $*" >&2; }

session_cleanup() {
    # Safe under "set -e": a process that already ended must not stop the cleanup.
    local pid i
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        pid=${session_pids[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    session_pids=()
    [ -n "$session_dir" ] && rm -rf "$session_dir"
    session_dir=""
}

session_track() { session_pids+=("$1"); }

session_run() {
    "$@" &
    session_last_pid=$!
    session_track "$session_last_pid"
}

session_stop() {
    kill "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

# Waits up to $2 seconds (default 20) for a command to succeed.
session_wait_for() {
    local command=$1 limit=${2:-20} waited=0
    until eval "$command" >/dev/null 2>&1; do
        sleep 0.2
        waited=$((waited + 1))
        if [ "$waited" -ge $((limit * 5)) ]; then
            session_log "timed out waiting for: $command"
            return 1
        fi
    done
}

# The private HOME and runtime folder alone, without a display server.
session_prepare() {
    trap session_cleanup EXIT
    trap 'exit 130' INT TERM
    session_dir=$(mktemp -d "${TMPDIR:-/tmp}/nuvar-e2e.XXXXXX")
    export HOME="$session_dir/home"
    export XDG_RUNTIME_DIR="$session_dir/runtime"
    export XDG_CONFIG_HOME="$HOME/.config"
    export XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache"
    export NUVAR_DATA_DIR="$XDG_DATA_HOME/nuvar"
    export NUVAR_REGISTRY_FILE="$XDG_CONFIG_HOME/brenlo/registry.ini"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    # The program speaks English, whatever the machine's locale, unless the test asks for a
    # language: NUVAR_TEST_LANG=ar_SA.UTF-8 (a locale name, as LANG takes it).
    if [ -n "${NUVAR_TEST_LANG:-}" ]; then
        export LANG=$NUVAR_TEST_LANG LC_ALL=$NUVAR_TEST_LANG LANGUAGE=
    else
        export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
    fi
    # Nothing of the developer's desktop may leak in.
    unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER DISPLAY
}

session_start() {
    session_prepare
    export QT_QPA_PLATFORM=xcb

    # The server picks its display itself and says which: two sessions started at the same moment
    # could otherwise both choose the same free number, and the second would test on the first's
    # server.
    local display_file="$session_dir/display"
    Xvfb -displayfd 3 -screen 0 "${NUVAR_E2E_SCREEN:-1280x1024}x24" -nolisten tcp -noreset 3>"$display_file" >"$session_dir/xvfb.log" 2>&1 &
    session_track $!
    session_wait_for "[ -s '$display_file' ]" 20 || { cat "$session_dir/xvfb.log" >&2; return 1; }
    export DISPLAY=":$(tr -dc '0-9' <"$display_file")"
    session_wait_for "xwininfo -root" 20 || { cat "$session_dir/xvfb.log" >&2; return 1; }
    session_log "X server on $DISPLAY, HOME=$HOME"
}

session_start_wm() {
    # Its own configuration folder is the session's HOME: none of the developer's settings apply.
    openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
    session_track $!
    session_wait_for "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" 20 ||
        { cat "$session_dir/openbox.log" >&2; return 1; }
}

session_start_tray() {
    # A trayer that never shows its panel (seen once in a run of the whole suite, with nothing in
    # its log) is ended and started once more.
    local attempt
    for attempt in 1 2; do
        trayer --edge bottom --align right --widthtype pixel --width 160 --height 48 --heighttype pixel \
            --transparent false --SetDockType true >"$session_dir/trayer.log" 2>&1 &
        session_last_tray=$!
        session_track "$session_last_tray"
        # grep reads the whole tree: with -q it would stop at the match, and xwininfo, still
        # writing, would end on SIGPIPE, which pipefail in the calling script counts as not found.
        session_wait_for "xwininfo -root -tree | grep '\"panel\"' >/dev/null" 20 && return 0
        cat "$session_dir/trayer.log" >&2
        session_stop "$session_last_tray" 2>/dev/null || true
    done
    return 1
}

# A Wayland session instead of Xvfb: weston on its headless back end, with Xwayland unless
# "native" is given. Exports WAYLAND_DISPLAY, and DISPLAY when Xwayland is there; Qt is left to
# choose its platform. Its log is $session_weston_log (natively with the protocol's messages).
# Call after session_prepare. Needs weston (and xwayland).
session_start_weston() {
    local socket="nuvar-e2e-$$-${#session_pids[@]}" options=(--xwayland)
    local log="$session_dir/$socket.log"
    session_weston_log=$log
    # Natively the screen can only be read through weston's debugging protocol, and the windows
    # are known from the protocol messages in its log.
    [ "${1:-}" = native ] && options=(--debug --logger-scopes=log,proto)
    weston --backend=headless-backend.so --use-pixman --socket="$socket" --width=1280 --height=1024 --idle-time=0 \
        "${options[@]}" --log="$log" >/dev/null 2>&1 &
    session_track $!
    session_wait_for "[ -S '$XDG_RUNTIME_DIR/$socket' ]" 30 || { cat "$log" >&2; return 1; }
    export WAYLAND_DISPLAY=$socket
    unset QT_QPA_PLATFORM
    [ "${1:-}" = native ] && { session_log "weston on $WAYLAND_DISPLAY, no X display"; return 0; }
    # Xwayland starts on the first X client; weston says which display it listens on.
    session_wait_for "grep -q 'xserver listening on display' '$log'" 30 || { cat "$log" >&2; return 1; }
    export DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
    session_log "weston on $WAYLAND_DISPLAY, Xwayland on $DISPLAY, HOME=$HOME"
}

# A private session bus and, on it, the accessibility bus, so that programs started afterwards
# publish their windows and lib/a11y.py can read and press them by name. Call after session_start.
# Needs dbus-daemon and at-spi2-core.
session_start_a11y() {
    local address_file="$session_dir/bus-address" launcher=/usr/libexec/at-spi-bus-launcher
    [ -x "$launcher" ] || { session_log "at-spi-bus-launcher is missing"; return 1; }
    dbus-daemon --session --nofork --print-address=3 3>"$address_file" >"$session_dir/dbus.log" 2>&1 &
    session_track $!
    session_wait_for "[ -s '$address_file' ]" 20 || { cat "$session_dir/dbus.log" >&2; return 1; }
    export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
    "$launcher" --launch-immediately >"$session_dir/at-spi.log" 2>&1 &
    session_track $!
    session_wait_for "dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress" 20 ||
        { cat "$session_dir/at-spi.log" >&2; return 1; }
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
    # The helper needs the system's Python, which carries the pyatspi module.
    a11y() { /usr/bin/python3 "$session_lib_dir/a11y.py" "$@"; }
}

# The id of trayer's panel window.
session_tray_window() {
    xwininfo -root -tree | awk '/"panel"/ { print $1; exit }'
}

# Runs a program in the background with its clock starting at a fixed moment ("YYYY-MM-DD HH:MM:SS")
# through libfaketime; the program itself (no wrapper process) gets the pid in $session_last_pid.
session_start_at() {
    local moment=$1
    shift
    local library
    library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
    [ -n "$library" ] || { session_log "libfaketime is missing"; return 1; }
    session_run env LD_PRELOAD="$library" FAKETIME="@$moment" "$@"
}
