#!/bin/bash
# The default adhan and a spoken warning reach a sound server: both are played through the
# program's own player and speaker into a private PulseAudio null sink, whose monitor is recorded
# and searched for sound. Silence is checked first, so the search cannot pass on its own.
#
#   audio_sink_check.sh AUDIO_PROBE SOUND_FOLDER
set -u
probe=$1
sounds=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/lib/pulse_sink.sh"

passed=0
failed=0
check() {
    local name=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok: $name"
    else
        failed=$((failed + 1))
        echo "FAILED: $name"
    fi
}

export QT_QPA_PLATFORM=offscreen
pulse_start || exit 1
work=$pulse_dir

silence() {
    pulse_record_start "$work/silence.raw" && sleep 1 && pulse_record_stop && ! pulse_has_sound "$work/silence.raw"
}
sound_of() {
    local recording=$1
    shift
    pulse_record_start "$recording" || return 1
    "$probe" "$@" || { pulse_record_stop; return 1; }
    # The probe has ended; give the monitor a moment to hand over the last samples.
    sleep 0.5
    pulse_record_stop
    pulse_has_sound "$recording" 0.05
}

check "nothing playing records silence" silence
check "adan.wav reaches the sink" sound_of "$work/adan.raw" play "$sounds/adan.wav" 3000
check "fajradan.wav reaches the sink" sound_of "$work/fajradan.raw" play "$sounds/fajradan.wav" 3000
check "a spoken warning reaches the sink" sound_of "$work/speech.raw" say "10 minutes remain for Asr" 6000

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
