#!/usr/bin/env bash
# The real nuvar, at a faked moment in a private X session with a private PulseAudio null sink:
#   - started 30 seconds before the minute after Zuhr, the adhan reaches the sink at that minute;
#   - started 30 seconds before the minute ten minutes ahead of Zuhr, the spoken warning does.
# The greeting that the program speaks at start-up is over well before the event, and the
# stretch between them must be silent, so the sound found is the event's own.
# usage: adhan_e2e.sh BIN_DIR
set -uo pipefail

bin=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
day=2024-03-12
lead=30  # seconds from the program's start to the event's minute
# The machine's clock is Karachi's, so the faked moments read as Karachi's wall clock, the clock
# the program follows for a city with a zone.
export TZ=Asia/Karachi

source "$here/../e2e/lib/e2e.sh"
source "$here/../e2e/lib/pulse_sink.sh"
e2e_need Xvfb xwininfo faketime pulseaudio pactl parec sox python3
session_start || exit 1
pulse_start || exit 1

e2e_make_city_current "$bin" Karachi || exit 1
zuhr=$("$bin/nuvar-cli" times --at "$day 12:00" --json | python3 -c 'import json, sys; print(json.load(sys.stdin)["zuhr"])')
echo "Zuhr on $day: $zuhr"

# "HH:MM:SS", $lead seconds before the minute that lies $1 minutes from Zuhr.
start_time() {
    python3 - "$zuhr" "$1" "$lead" <<'EOF'
import datetime, sys
text, minutes, lead = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
zuhr = datetime.datetime.strptime("12:00 PM" if text.endswith("NOON") else text, "%I:%M %p")
print((zuhr + datetime.timedelta(minutes=minutes, seconds=-lead)).strftime("%H:%M:%S"))
EOF
}

# Runs nuvar from $lead seconds before an event and records the sink: silence a few seconds
# before the event's minute, and sound from it on within 90 seconds of the start.
event_reaches_sink() { # event_reaches_sink NAME MINUTES_FROM_ZUHR
    local name=$1 start recording pid ok=0
    start=$(start_time "$2")
    recording="$session_dir/$name.raw"
    pulse_record_start "$recording" || return 1
    session_start_at "$day $start" "$bin/nuvar" >"$session_dir/$name.log" 2>&1
    pid=$session_last_pid
    echo "nuvar started at $day $start for the $name"
    pulse_wait_for_sound_after "$recording" $((lead - 2)) 90 0.05 || ok=1
    if [ "$ok" -eq 0 ] && pulse_has_sound_between "$recording" $((lead - 14)) $((lead - 4)) 0.05; then
        echo "sound before the $name's minute: the greeting ran long or the event came early"
        ok=1
    fi
    session_stop "$pid"
    pulse_record_stop
    return $ok
}

check "the adhan reaches the sound server in the minute after Zuhr" event_reaches_sink adhan 1
check "the warning is spoken ten minutes before Zuhr" event_reaches_sink warning -10

e2e_finish
