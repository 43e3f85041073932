# A private PulseAudio server whose only output is a null sink, so a test can record what the
# program plays from the sink's monitor and check that sound arrived.
#
#   source tests/e2e/lib/pulse_sink.sh
#   pulse_start                      # exports PULSE_SERVER, PULSE_SINK, PULSE_RUNTIME_PATH, ...
#   pulse_record_start "$dir/out.raw"
#   ... let the program play ...
#   pulse_wait_for_sound "$dir/out.raw" 90 || fail
#   pulse_wait_for_sound_after "$dir/out.raw" 28 90 || fail   # sound from second 28 on
#   pulse_record_stop
#   pulse_sound_of "$dir/out.raw" COMMAND... || fail     # recorded while COMMAND runs
#   pulse_records_silence "$dir/silence.raw" || fail     # nothing playing: no sound found
#   pulse_stop                       # also done on exit
#
# Works beside session.sh (its folder and clean-up are used when session_start ran first) or on
# its own (a temporary folder, removed on exit). Recordings are raw: signed 16-bit little-endian,
# mono, 22050 Hz. Needs pulseaudio, pulseaudio-utils (pactl, parec) and sox.

pulse_sink_name=nuvar_sink
pulse_dir=""
pulse_own_dir=""
pulse_pid=""
pulse_record_pid=""

pulse_log() { echo "[pulse] $*" >&2; }

pulse_stop() {
    pulse_record_stop
    if [ -n "$pulse_pid" ]; then
        kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null
        pulse_pid=""
    fi
    if [ -n "$pulse_own_dir" ]; then
        rm -rf "$pulse_own_dir"
        pulse_own_dir=""
    fi
}

pulse_start() {
    if [ -n "${session_dir:-}" ]; then
        pulse_dir="$session_dir/pulse"
    else
        pulse_own_dir=$(mktemp -d "${TMPDIR:-/tmp}/nuvar-pulse.XXXXXX")
        pulse_dir="$pulse_own_dir"
        trap pulse_stop EXIT
    fi
    mkdir -p "$pulse_dir/runtime" "$pulse_dir/state"
    chmod 700 "$pulse_dir/runtime"

    # Everything the server and its clients look for stays in the folder: nothing of a desktop
    # session that may be running is used or changed.
    export PULSE_RUNTIME_PATH="$pulse_dir/runtime"
    export PULSE_STATE_PATH="$pulse_dir/state"
    export PULSE_COOKIE="$pulse_dir/state/cookie"
    export PULSE_SERVER="unix:$pulse_dir/runtime/native"
    export PULSE_SINK="$pulse_sink_name"
    unset PULSE_SOURCE

    # -n: no default configuration (no hardware, no session modules). As root the server warns
    # that it is meant for a user session; it runs all the same in this mode.
    pulseaudio -n --daemonize=no --use-pid-file=false --exit-idle-time=-1 --disallow-exit --log-target=stderr \
        --load="module-null-sink sink_name=$pulse_sink_name rate=22050 channels=1" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$pulse_dir/runtime/native" \
        >"$pulse_dir/server.log" 2>&1 &
    pulse_pid=$!
    if declare -F session_track >/dev/null && [ -z "$pulse_own_dir" ]; then
        session_track "$pulse_pid"
    fi

    local tries=0
    until pactl info >/dev/null 2>&1; do
        if ! kill -0 "$pulse_pid" 2>/dev/null || [ "$tries" -ge 100 ]; then
            pulse_log "the server did not start:"
            cat "$pulse_dir/server.log" >&2
            return 1
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
    pactl set-default-sink "$pulse_sink_name" || return 1
    pulse_log "server $PULSE_SERVER, default sink $pulse_sink_name"
}

# Records the sink's monitor into a raw file until pulse_record_stop. Returns once samples flow.
pulse_record_start() {
    local file=$1 tries=0
    : >"$file"
    parec -d "$pulse_sink_name.monitor" --raw --format=s16le --channels=1 --rate=22050 \
        --latency-msec=50 >"$file" 2>"$file.log" &
    pulse_record_pid=$!
    until [ -s "$file" ]; do
        if ! kill -0 "$pulse_record_pid" 2>/dev/null || [ "$tries" -ge 100 ]; then
            pulse_log "recording did not start:"
            cat "$file.log" >&2
            return 1
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
}

pulse_record_stop() {
    if [ -n "$pulse_record_pid" ]; then
        kill "$pulse_record_pid" 2>/dev/null && wait "$pulse_record_pid" 2>/dev/null
        pulse_record_pid=""
    fi
}

# The largest absolute sample of a recording, from 0 (silence) to 1 (full scale); with a start
# and an end second, of that stretch only (0 when the recording is not that long yet).
pulse_peak() {
    local file=$1 from=${2:-} to=${3:-} trim=()
    [ -n "$from" ] && trim=(trim "$from")
    [ -n "$to" ] && trim+=("=$to")
    sox -t raw -e signed-integer -b 16 -c 1 -r 22050 "$file" -n "${trim[@]}" stat 2>&1 |
        awk -F: '/^Maximum amplitude/ { max = $2 } /^Minimum amplitude/ { min = -$2 }
                 END { if (min > max) max = min; printf "%.6f\n", max + 0 }'
}

# Whether a recording holds sound above a threshold (default 0.01 of full scale, about -40 dB).
pulse_has_sound() {
    pulse_has_sound_between "$1" "" "" "${2:-0.01}"
}

# Whether the stretch from second $2 to second $3 of a recording holds sound above $4 (0.01).
pulse_has_sound_between() {
    local peak
    peak=$(pulse_peak "$1" "$2" "$3")
    awk -v peak="$peak" -v limit="${4:-0.01}" 'BEGIN { exit !(peak > limit) }'
}

# Waits up to $2 seconds for sound to arrive in a recording that is still being made.
pulse_wait_for_sound() {
    local file=$1 limit=$2 threshold=${3:-0.01} waited=0
    until pulse_has_sound "$file" "$threshold"; do
        if [ "$waited" -ge "$limit" ]; then
            pulse_log "no sound in $file after $limit s (peak $(pulse_peak "$file"))"
            return 1
        fi
        sleep 1
        waited=$((waited + 1))
    done
    pulse_log "sound in $file after about $waited s (peak $(pulse_peak "$file"))"
}

# Waits until second $3 of a recording that is still being made for sound from its second $2 on
# (what came before, a greeting say, does not count).
pulse_wait_for_sound_after() {
    local file=$1 from=$2 until=$3 threshold=${4:-0.01} recorded
    while :; do
        if pulse_has_sound_between "$file" "$from" "" "$threshold"; then
            pulse_log "sound in $file from second $from on (peak $(pulse_peak "$file" "$from"))"
            return 0
        fi
        recorded=$(($(stat -c %s "$file") / 44100))
        if [ "$recorded" -ge "$until" ]; then
            pulse_log "no sound in $file between second $from and $until"
            return 1
        fi
        sleep 1
    done
}

# Records the sink while a command runs; whether sound (above 0.05 of full scale) arrived.
pulse_sound_of() { # pulse_sound_of RECORDING COMMAND...
    local recording=$1
    shift
    pulse_record_start "$recording" || return 1
    "$@" || { pulse_record_stop; return 1; }
    # The command has ended; give the monitor a moment to hand over the last samples.
    sleep 0.5
    pulse_record_stop
    pulse_has_sound "$recording" 0.05
}

# A second recorded with nothing playing holds no sound, so a search for sound cannot pass on
# its own.
pulse_records_silence() {
    pulse_record_start "$1" && sleep 1 && pulse_record_stop && ! pulse_has_sound "$1"
}
