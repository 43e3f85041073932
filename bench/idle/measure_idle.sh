#!/usr/bin/env bash
# Idle cost of the running desktop program in a private X session (Xvfb, openbox, trayer) with a
# private PulseAudio server on a null sink, in three states:
#   shown          the window and the star clock shown, the tray icon animating
#   hidden         started with "-m": window and clock hidden in the tray, the tray icon animating
#   hidden-still   hidden, with the tray animation switched off (setting animatetrayicon 0; skipped
#                  when this build does not know the setting)
# For each: CPU share of one core (user + system time of every thread, /proc/PID/stat), wake-ups a
# second (context switches of every thread, /proc/PID/task/*/status), the X server's CPU share and
# the peak resident memory, sampled once a second after the start has settled.
# usage: bench/idle/measure_idle.sh [BUILD_DIR] [SECONDS] [STATE...]   (defaults: build, 60, all)
# Targets: shown < 0.5 %, hidden < 0.3 %, hidden-still < 0.05 % of a core; at most 12 wake-ups a
# second while the icon animates; under 60 MB resident with the window shown.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
states=("$@")
[ ${#states[@]} -eq 0 ] && states=(shown hidden hidden-still)
bin=$build/bin

source "$root/tests/e2e/lib/session.sh"
source "$root/tests/e2e/lib/pulse_sink.sh"
session_start
xserver=${session_pids[0]}
session_start_wm
session_start_tray
pulse_start # a sound server, as on a desktop

city_id=$("$bin/nuvar-cli" city search Karachi --limit 1 --json |
    python3 -c 'import json, sys; print(json.load(sys.stdin)[0]["id"])')
"$bin/nuvar-cli" location set --city-id "$city_id" >/dev/null

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { n += $2 } END { print n }'; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

measure() { # measure STATE PROGRAM-ARGUMENTS...
    local state=$1
    shift
    "$bin/nuvar" "$@" >"$session_dir/nuvar-$state.log" 2>&1 &
    local pid=$!
    session_track "$pid"
    session_wait_for "xdotool search --name '^nuvar\$'" 30
    sleep 15 # start-up settles: fonts, icons, the spoken greeting
    local t0 c0 x0 s0 peak rss i
    t0=$(date +%s.%N) c0=$(cpu_ticks "$pid") x0=$(cpu_ticks "$xserver") s0=$(switches "$pid")
    peak=$(rss_kb "$pid")
    for ((i = 0; i < seconds; i++)); do
        sleep 1
        rss=$(rss_kb "$pid")
        ((rss > peak)) && peak=$rss
    done
    python3 - "$state" "$t0" "$(date +%s.%N)" "$c0" "$(cpu_ticks "$pid")" "$x0" "$(cpu_ticks "$xserver")" \
        "$s0" "$(switches "$pid")" "$peak" "$(getconf CLK_TCK)" <<'PY'
import sys
state = sys.argv[1]
t0, t1, c0, c1, x0, x1, s0, s1, rss, hz = (float(v) for v in sys.argv[2:])
span = t1 - t0
cpu = (c1 - c0) / hz / span * 100.0
x = (x1 - x0) / hz / span * 100.0
wakeups = (s1 - s0) / span
target = {"shown": 0.5, "hidden": 0.3, "hidden-still": 0.05}[state]
met = cpu < target and (state == "hidden-still" or wakeups <= 12) and (state != "shown" or rss / 1024 < 60)
print(f"{state:13} over {span:.0f} s: CPU {cpu:.3f} % of a core, {wakeups:.1f} wake-ups/s, "
      f"X server {x:.3f} %, peak resident {rss / 1024:.1f} MB; target CPU < {target} %: "
      + ("met" if met else "NOT met"))
PY
    session_stop "$pid" || true
}

for state in "${states[@]}"; do
    case $state in
    shown) measure shown ;;
    hidden) measure hidden -m ;;
    hidden-still)
        if "$bin/nuvar-cli" settings set animatetrayicon 0 >/dev/null 2>&1; then
            measure hidden-still -m
            "$bin/nuvar-cli" settings set animatetrayicon 1 >/dev/null
        else
            echo "hidden-still: skipped, this build has no animatetrayicon setting"
        fi
        ;;
    *) echo "unknown state: $state" >&2; exit 2 ;;
    esac
done
