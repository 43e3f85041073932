#!/usr/bin/env bash
# Idle cost of the running desktop program in a private X session (Xvfb, openbox, trayer) with a
# private PulseAudio server on a null sink, in three states:
#   shown          the window and the star clock shown, the tray icon animating
#   hidden         started with "-m": window and clock hidden in the tray, the tray icon animating
#   hidden-still   hidden, with the tray animation switched off (setting animatetrayicon 0; skipped
#                  when this build does not know the setting)
# For each: CPU share of one core (the time on a core of every thread, /proc/PID/task/*/schedstat),
# wake-ups a second (voluntary context switches of every thread, /proc/PID/task/*/status: each is
# a thread going to sleep, to be woken again; the involuntary ones are the scheduler's
# preemptions, which grow with the machine's load, and are shown apart), which threads they come
# from, the X server's CPU share and the peak resident memory, sampled once a second after the
# start has settled.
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

# Nanoseconds on a core, all threads together (/proc/PID/task/*/schedstat): the clock ticks of
# /proc/PID/stat count in hundredths of a second, too coarse for a few milliseconds a second.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d\n", n }'; }
# One line per thread: its id, name, voluntary and involuntary switches.
thread_switches() {
    local task
    for task in /proc/"$1"/task/*; do
        awk -v id="${task##*/}" -v name="$(tr ' ' _ <"$task/comm" 2>/dev/null)" \
            '/^voluntary_ctxt/ { v = $2 } /^nonvoluntary_ctxt/ { n = $2 } END { print id, name, v, n }' \
            "$task/status" 2>/dev/null || true
    done
}
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

measure() { # measure STATE PROGRAM-ARGUMENTS...
    local state=$1
    shift
    "$bin/nuvar" "$@" >"$session_dir/nuvar-$state.log" 2>&1 &
    local pid=$!
    session_track "$pid"
    session_wait_for "xdotool search --name '^nuvar\$'" 30
    sleep 25 # start-up settles: fonts, icons, the spoken greeting (slow on a loaded machine)
    local t0 c0 x0 peak rss i
    thread_switches "$pid" >"$session_dir/switches-before"
    t0=$(date +%s.%N) c0=$(cpu_ns "$pid") x0=$(cpu_ns "$xserver")
    peak=$(rss_kb "$pid")
    for ((i = 0; i < seconds; i++)); do
        sleep 1
        rss=$(rss_kb "$pid")
        ((rss > peak)) && peak=$rss
    done
    local t1 c1 x1
    t1=$(date +%s.%N) c1=$(cpu_ns "$pid") x1=$(cpu_ns "$xserver")
    thread_switches "$pid" >"$session_dir/switches-after"
    python3 - "$state" "$t0" "$t1" "$c0" "$c1" "$x0" "$x1" "$peak" \
        "$session_dir/switches-before" "$session_dir/switches-after" <<'PY'
import sys
state = sys.argv[1]
t0, t1, c0, c1, x0, x1, rss = (float(v) for v in sys.argv[2:9])
def threads(path):
    with open(path) as lines:
        return {f[0]: (f[1], int(f[2]), int(f[3])) for f in (line.split() for line in lines) if len(f) == 4}
before, after = threads(sys.argv[9]), threads(sys.argv[10])
span = t1 - t0
cpu = (c1 - c0) / 1e9 / span * 100.0
x = (x1 - x0) / 1e9 / span * 100.0
# A thread that started during the span counts from zero; one that ended is left out.
per_thread = {}
for tid in set(before) | set(after):
    name, v1, n1 = after.get(tid, before.get(tid))
    _, v0, n0 = before.get(tid, (name, 0, 0))
    woken, preempted = per_thread.get(name, (0, 0))
    per_thread[name] = (woken + v1 - v0, preempted + n1 - n0)
wakeups = sum(v for v, _ in per_thread.values()) / span
preemptions = sum(n for _, n in per_thread.values()) / span
target = {"shown": 0.5, "hidden": 0.3, "hidden-still": 0.05}[state]
met = cpu < target and (state == "hidden-still" or wakeups <= 12) and (state != "shown" or rss / 1024 < 60)
print(f"{state:13} over {span:.0f} s: CPU {cpu:.3f} % of a core, {wakeups:.1f} wake-ups/s "
      f"({preemptions:.1f} preemptions/s), X server {x:.3f} %, peak resident {rss / 1024:.1f} MB; "
      f"target CPU < {target} %: " + ("met" if met else "NOT met"))
print("    wake-ups/s by thread: " + ", ".join(
    f"{name} {v / span:.1f}" for name, (v, _) in sorted(per_thread.items(), key=lambda t: -t[1][0]) if v))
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
