#!/usr/bin/env bash
# Idle cost of the running desktop program: its CPU share of one core and its resident memory
# over a minute, with the window and the star clock shown and the tray icon animating, in a
# private X session.
# usage: bench/idle/measure_idle.sh [BUILD_DIR] [SECONDS]   (defaults: build, 60)
# Targets: under 1 % of one core and under 80 MB resident. A private PulseAudio server with a
# null sink stands in for the desktop's sound server.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
seconds=${2:-60}
bin=$build/bin

source "$root/tests/e2e/lib/session.sh"
source "$root/tests/e2e/lib/pulse_sink.sh"
session_start
session_start_tray
pulse_start # a sound server, as on a desktop

city_id=$("$bin/nuvar-cli" city search Karachi --limit 1 --json |
    python3 -c 'import json, sys; print(json.load(sys.stdin)[0]["id"])')
"$bin/nuvar-cli" location set --city-id "$city_id" >/dev/null
"$bin/nuvar" >"$session_dir/nuvar.log" 2>&1 &
pid=$!
session_track "$pid"
session_wait_for "xdotool search --onlyvisible --name '^nuvar\$'" 30
sleep 15 # start-up settles: fonts, icons, the spoken greeting

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }

start_ticks=$(cpu_ticks)
start_time=$(date +%s.%N)
peak_rss=$(rss_kb)
for ((i = 0; i < seconds; i++)); do
    sleep 1
    rss=$(rss_kb)
    ((rss > peak_rss)) && peak_rss=$rss
done
end_ticks=$(cpu_ticks)
end_time=$(date +%s.%N)

python3 - "$start_ticks" "$end_ticks" "$start_time" "$end_time" "$ticks_per_second" "$peak_rss" <<'PY'
import sys
start, end, t0, t1, hz, rss = (float(v) for v in sys.argv[1:])
cpu = (end - start) / hz / (t1 - t0) * 100.0
print(f"idle over {t1 - t0:.0f} s: CPU {cpu:.2f} % of one core, peak resident memory {rss / 1024:.1f} MB")
print("targets: CPU under 1 %, memory under 80 MB:", "met" if cpu < 1.0 and rss / 1024 < 80 else "NOT met")
PY
