#!/usr/bin/env bash
# Start-up time of the desktop program against a bare Qt window, side by side in one private X
# session (Xvfb, openbox, trayer, a PulseAudio null sink): the time from starting the process to
# its window being mapped (found visible by xdotool, polled every few milliseconds), taken
# alternately for each, and the program's resident memory once its window shows.
# usage: bench/start/measure_start.sh [BUILD_DIR] [RUNS]   (defaults: build, 7)
# Targets: the program's median under 2 times the bare window's; under 60 MB resident.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-7}
bin=$build/bin

source "$root/tests/e2e/lib/session.sh"
source "$root/tests/e2e/lib/pulse_sink.sh"
session_start
session_start_wm
session_start_tray
pulse_start

city_id=$("$bin/nuvar-cli" city search Karachi --limit 1 --json |
    python3 -c 'import json, sys; print(json.load(sys.stdin)[0]["id"])')
"$bin/nuvar-cli" location set --city-id "$city_id" >/dev/null

# Sets $elapsed to the milliseconds from start to the window mapped; the process runs on as $started.
time_to_map() { # time_to_map TITLE PROGRAM...
    local title=$1
    shift
    local t0
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    started=$!
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do :; done
    elapsed=$((($(date +%s%N) - t0) / 1000000))
}
end() { session_stop "$1" || true; }

bare=() program=() rss=()
time_to_map bare "$build/bench/start/bench_bare_window" && end "$started" # warm-up
time_to_map nuvar "$bin/nuvar" && sleep 2 && end "$started"               # the first run copies the database
for ((i = 0; i < runs; i++)); do
    time_to_map bare "$build/bench/start/bench_bare_window"
    bare+=("$elapsed")
    end "$started"
    time_to_map nuvar "$bin/nuvar"
    program+=("$elapsed")
    sleep 3 # the window painted, the cycle running
    rss+=("$(awk '/^VmRSS:/ { print $2 }' "/proc/$started/status")")
    end "$started"
done

python3 - "${bare[*]}" "${program[*]}" "${rss[*]}" <<'PY'
import statistics, sys
bare, program, rss = ([float(v) for v in arg.split()] for arg in sys.argv[1:])
b, p, r = statistics.median(bare), statistics.median(program), statistics.median(rss) / 1024
print(f"bare window: {b:.0f} ms (runs: {' '.join(f'{v:.0f}' for v in bare)})")
print(f"nuvar:       {p:.0f} ms (runs: {' '.join(f'{v:.0f}' for v in program)}), {p / b:.2f} x the bare window")
print(f"nuvar resident after 3 s: {r:.1f} MB (median)")
print("targets: under 2 x the bare window, under 60 MB:", "met" if p / b < 2 and r < 60 else "NOT met")
PY
