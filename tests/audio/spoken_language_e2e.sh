#!/usr/bin/env bash
# The real nuvar in German, at a faked moment 30 seconds before the minute ten minutes ahead of
# Zuhr, in a private X session with a private PulseAudio null sink: the warning is spoken through
# speech-dispatcher (espeak-ng has the German voice) and reaches the sink in its minute. The
# speech-dispatcher that nuvar starts on demand is the test's own: it finds its socket in the
# session's runtime folder and plays on the session's sound server; it is ended by its pid.
# Skipped where speech-dispatcher, its espeak-ng module or Qt's plug-in for it is not installed.
# usage: spoken_language_e2e.sh BIN_DIR
set -uo pipefail

bin=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
day=2024-03-12
lead=30 # seconds from the program's start to the warning's minute
export TZ=Asia/Karachi

source "$here/../e2e/lib/e2e.sh"
source "$here/../e2e/lib/pulse_sink.sh"
e2e_need Xvfb xwininfo faketime pulseaudio pactl parec sox python3 speech-dispatcher
for part in /usr/lib/speech-dispatcher-modules/sd_espeak-ng \
    "$(dirname "$(ls /usr/lib/*/qt6/plugins/texttospeech/libqtexttospeech_flite.so 2>/dev/null | head -n 1)")/libqtexttospeech_speechd.so"; do
    [ -e "$part" ] || { echo "SKIP: $part is not installed"; exit 77; }
done

speechd_pid_file() { echo "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"; }
# The service outlives the program that started it; it goes before the session's folder does.
speechd_stop() {
    local pid
    pid=$(cat "$(speechd_pid_file)" 2>/dev/null) || return 0
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
}

session_start || exit 1
trap 'speechd_stop; session_cleanup' EXIT
pulse_start || exit 1

e2e_make_city_current "$bin" Karachi || exit 1
"$bin/nuvar-cli" settings set language de >/dev/null || exit 1
# No greeting: the sound found in the warning's minute is the warning.
"$bin/nuvar-cli" settings set speakgreeting 0 >/dev/null || exit 1

zuhr=$("$bin/nuvar-cli" times --at "$day 12:00" --json | python3 -c 'import json, sys; print(json.load(sys.stdin)["zuhr"])')
start=$(python3 - "$zuhr" "$lead" <<'PY'
import datetime, sys
text, lead = sys.argv[1], int(sys.argv[2])
zuhr = datetime.datetime.strptime("12:00 PM" if text.endswith("NOON") else text, "%I:%M %p")
print((zuhr - datetime.timedelta(minutes=10, seconds=lead)).strftime("%H:%M:%S"))
PY
)
echo "Zuhr on $day: $zuhr; nuvar starts at $start"

recording="$session_dir/warning.raw"
pulse_record_start "$recording" || exit 1
# The desktop's language too, through LANGUAGE: a LANG of a locale that is not installed here
# would keep speech-dispatcher from starting at all (as on such a desktop).
session_start_at "$day $start" env LANGUAGE=de "$bin/nuvar" >"$session_dir/nuvar.log" 2>&1
pid=$session_last_pid

silent_before_the_minute() { ! pulse_has_sound_between "$recording" 0 $((lead - 4)) 0.05; }
speechd_runs() { kill -0 "$(cat "$(speechd_pid_file)" 2>/dev/null)" 2>/dev/null; }
speechd_ended() { ! speechd_runs; }

check "the warning reaches the sound server in its minute" pulse_wait_for_sound_after "$recording" $((lead - 2)) 90 0.05
check "nothing was said before the warning's minute" silent_before_the_minute
check "the warning was spoken through the test's own speech-dispatcher" speechd_runs

session_stop "$pid"
pulse_record_stop
speechd_stop
check "speech-dispatcher has ended" speechd_ended
if [ "$e2e_failed" -ne 0 ]; then
    cat "$session_dir/nuvar.log"
    ls -lR "$XDG_RUNTIME_DIR"
fi
e2e_finish
