#!/usr/bin/env bash
# The real nuvar on a desktop with a notification service (a stand-in on a private session bus),
# a London location on a winter day (London's clock is UTC's) and a PulseAudio null sink:
#   - at Zuhr's adhan it sends one notification with a "Stop adhan" action; pressing the action
#     stops the sound and takes the notification away;
#   - a clock that jumps six hours forward, landing after the adhan's minute began, plays no adhan
#     late and notifies nothing.
# usage: desktop_e2e.sh BIN_DIR ARTIFACTS_DIR
set -uo pipefail

bin=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
day=2026-01-15
lead=30 # seconds from the program's start to the adhan's minute
export TZ=UTC

source "$here/lib/e2e.sh"
source "$here/lib/pulse_sink.sh"
e2e_need Xvfb xwininfo faketime pulseaudio pactl parec sox dbus-daemon /usr/bin/python3
/usr/bin/python3 -c 'import dbus, gi' 2>/dev/null || { echo "SKIP: python3-dbus or python3-gi is not installed"; exit 77; }
library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$library" ] || { echo "SKIP: libfaketime is not installed"; exit 77; }
session_start || exit 1
pulse_start || exit 1
mkdir -p "$artifacts"

dbus-daemon --session --nofork --print-address=3 3>"$session_dir/bus" >/dev/null 2>&1 &
session_track $!
session_wait_for "[ -s '$session_dir/bus' ]" 10 || exit 1
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$session_dir/bus")
log=$artifacts/notifications.log
: >"$log"
session_run /usr/bin/python3 "$here/notification_service.py" "$log"
service=$session_last_pid
session_wait_for "grep -q ready '$log'" 20 || { echo "the notification service did not start"; exit 1; }

"$bin/nuvar-cli" location set --city "London, England" >/dev/null || exit 1
zuhr=$("$bin/nuvar-cli" times --date "$day" --json | python3 -c 'import json, sys; print(json.load(sys.stdin)["zuhr"])')
# A moment some seconds from the start of the adhan's minute, the minute after Zuhr.
adhan_at() {
    python3 - "$day $zuhr" "$1" <<'PY'
import datetime, sys
minute = datetime.datetime.strptime(sys.argv[1], "%Y-%m-%d %I:%M %p") + datetime.timedelta(minutes=1)
print((minute + datetime.timedelta(seconds=int(sys.argv[2]))).strftime("%Y-%m-%d %H:%M:%S"))
PY
}
echo "Zuhr in London on $day: $zuhr"
notifications() { grep -c '"call": "Notify"' "$log"; }

# 1. The adhan, its notification and the action.
recording="$session_dir/adhan.raw"
pulse_record_start "$recording" || exit 1
session_start_at "$(adhan_at -$lead)" "$bin/nuvar" >"$artifacts/adhan.log" 2>&1
pid=$session_last_pid
check "the adhan reaches the sound server in the minute after Zuhr" \
    pulse_wait_for_sound_after "$recording" $((lead - 2)) 90 0.05
check "a notification with a \"Stop adhan\" action comes with it" \
    session_wait_for "grep -q '\"Stop adhan\"' '$log'" 10
ids=$(grep '"Stop adhan"' "$log" | python3 -c 'import json, sys; print(len({json.loads(l)["id"] for l in sys.stdin}))')
check "one notification, not several" test "$ids" = 1
pulse_record_stop
kill -USR1 "$service"
check "the service pressed the action" session_wait_for "grep -q '\"call\": \"pressed\"' '$log'" 10
sleep 1
check "pressing \"Stop adhan\" stops the sound" pulse_records_silence "$session_dir/after.raw"
check "the notification goes with the sound" session_wait_for "grep -q CloseNotification '$log'" 10
session_stop "$pid"

# 2. Six hours forward into the adhan's minute, 19 seconds after it began, once the greeting has
# been spoken. The wall clock comes
# from a file that libfaketime reads again on every call; the monotonic clock stays real.
clock_file="$session_dir/clock"
offset_to() { python3 -c 'import datetime, sys, time
target = datetime.datetime.strptime(sys.argv[1], "%Y-%m-%d %H:%M:%S").replace(tzinfo=datetime.timezone.utc)
print(int(target.timestamp() - time.time()))' "$1"; }
# Offsets in seconds from the real clock, always signed ("+0" and not "0").
printf '%+d\n' "$(offset_to "$(adhan_at $((5 - 6 * 3600)))")" >"$clock_file"
before=$(notifications)
recording="$session_dir/jump.raw"
pulse_record_start "$recording" || exit 1
session_run env LD_PRELOAD="$library" FAKETIME_TIMESTAMP_FILE="$clock_file" FAKETIME_NO_CACHE=1 \
    FAKETIME_DONT_FAKE_MONOTONIC=1 "$bin/nuvar" >"$artifacts/jump.log" 2>&1
pid=$session_last_pid
sleep 14
printf '%+d\n' "$(($(cat "$clock_file") + 6 * 3600))" >"$clock_file"
echo "the clock jumped six hours forward at second 14"
sleep 15
pulse_record_stop
quiet_after_jump() { ! pulse_has_sound_between "$recording" 15 29 0.05; }
check "no adhan is played late after the jump" quiet_after_jump
check "and nothing is notified" test "$(notifications)" = "$before"
session_stop "$pid"
session_stop "$service"

e2e_finish
