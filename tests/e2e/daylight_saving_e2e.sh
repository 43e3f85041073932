#!/usr/bin/env bash
# A server whose clock zone is UTC, a London location and a day in July, when London's clocks are an
# hour ahead of UTC. The real nuvar at a faked moment in a private X session with a private PulseAudio
# null sink:
#   - its time table shows London's wall-clock times (those of "nuvar-cli times", which follows the
#     zone), and not the times of London's fixed number (a screenshot is kept as an artifact);
#   - started 30 seconds before the minute after Zuhr on London's clock, the adhan reaches the sink
#     in that minute, and nothing is heard before it.
# usage: daylight_saving_e2e.sh BIN_DIR DISPLAY_CHECK ARTIFACTS_DIR
set -uo pipefail

bin=$1
display_check=$2
artifacts=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
day=2026-07-01
lead=30 # seconds from the program's start to the adhan's minute
export TZ=UTC

source "$here/lib/e2e.sh"
source "$here/lib/pulse_sink.sh"
e2e_need Xvfb xwininfo xdotool import faketime pulseaudio pactl parec sox python3
session_start || exit 1
pulse_start || exit 1
mkdir -p "$artifacts"

"$bin/nuvar-cli" location set --city "London, England" || exit 1
# The six times of the table (Asr: Shafi, London's school in the database) as nuvar-cli gives them.
table_times() {
    "$bin/nuvar-cli" times --date "$day" --json | python3 -c '
import json, sys
day = json.load(sys.stdin)
print(day["zone"], day["utc_offset"])
for key in ("fajr", "sunrise", "zuhr", "asr_shafi", "maghrib", "isha"):
    print(day[key])'
}
mapfile -t london < <(table_times)
echo "London on $day: ${london[*]}"
check "nuvar-cli follows Europe/London at UTC+1" test "${london[0]}" = "Europe/London 1"
check "Zuhr is 01:04 PM on London's clock" test "${london[3]}" = "01:04 PM"

# The UTC moment at which London's clock shows "$day HH:MM" plus some seconds.
utc_of_london() { # utc_of_london HH:MM SECONDS
    python3 - "$day $1" "$2" <<'EOF'
import datetime, sys, zoneinfo
local = datetime.datetime.strptime(sys.argv[1], "%Y-%m-%d %H:%M").replace(tzinfo=zoneinfo.ZoneInfo("Europe/London"))
moment = local + datetime.timedelta(seconds=int(sys.argv[2]))
print(moment.astimezone(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M:%S"))
EOF
}

# The window at London's noon: 11:00 on the machine's clock.
start=$(utc_of_london 12:00 0)
session_start_at "$start" "$bin/nuvar" >"$artifacts/window.log" 2>&1
pid=$session_last_pid
echo "nuvar started at $start UTC (12:00 in London)"
if check "the window \"nuvar\" is shown" e2e_wait_for_window '^nuvar$' 30; then
    window=$(e2e_visible_window '^nuvar$')
    sleep 2 # let the first ticks paint
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root "$artifacts/london_july.png"
    echo "screenshot: $artifacts/london_july.png (window at $X,$Y)"
    "$display_check" "$bin/nuvar" "$artifacts/london_july.png" "$X" "$Y" "$day 12:00" "${london[@]:1}" \
        >"$artifacts/london_check.log" 2>&1
    london_status=$?
    cat "$artifacts/london_check.log"
    check "the time table shows London's wall-clock times" test "$london_status" -eq 0
    # The same check against the times of London's fixed number tells them apart.
    "$bin/nuvar-cli" settings set followdaylightsaving 0
    mapfile -t fixed < <(table_times)
    echo "with London's fixed number: ${fixed[*]}"
    check "the fixed number's times are an hour earlier" test "${fixed[3]}" = "12:04 PM"
    "$display_check" "$bin/nuvar" "$artifacts/london_july.png" "$X" "$Y" "$day 12:00" "${fixed[@]:1}" \
        >"$artifacts/fixed_check.log" 2>&1
    "$bin/nuvar-cli" settings set followdaylightsaving 1
    cat "$artifacts/fixed_check.log"
    # The fixed number's table differs in a few digits only: it must differ clearly more than London's.
    differing() { sed -n 's/^time table: \([0-9]*\) of .*/\1/p' "$1"; }
    london_pixels=$(differing "$artifacts/london_check.log")
    fixed_pixels=$(differing "$artifacts/fixed_check.log")
    check "the screenshot does not pass for the fixed number's times" \
        test "${fixed_pixels:-0}" -gt $((10 * (${london_pixels:-0} + 10)))
fi
session_stop "$pid"

# The adhan: started $lead seconds before the minute after Zuhr on London's clock.
zuhr_hhmm=$(python3 -c 'import datetime, sys; print(datetime.datetime.strptime(sys.argv[1], "%I:%M %p").strftime("%H:%M"))' "${london[3]}")
start=$(utc_of_london "$zuhr_hhmm" $((60 - lead)))
recording="$session_dir/adhan.raw"
pulse_record_start "$recording" || exit 1
session_start_at "$start" "$bin/nuvar" >"$artifacts/adhan.log" 2>&1
pid=$session_last_pid
echo "nuvar started at $start UTC, $lead seconds before the minute after Zuhr in London"
check "the adhan reaches the sound server in the minute after London's Zuhr" \
    pulse_wait_for_sound_after "$recording" $((lead - 2)) 90 0.05
silent_before() { ! pulse_has_sound_between "$recording" $((lead - 14)) $((lead - 4)) 0.05; }
check "nothing is heard in the seconds before that minute" silent_before
session_stop "$pid"
pulse_record_stop

e2e_finish
