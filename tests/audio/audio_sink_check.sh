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
source "$here/../e2e/lib/e2e.sh"
source "$here/../e2e/lib/pulse_sink.sh"

export QT_QPA_PLATFORM=offscreen
pulse_start || exit 1
work=$pulse_dir

check "nothing playing records silence" pulse_records_silence "$work/silence.raw"
check "adan.wav reaches the sink" pulse_sound_of "$work/adan.raw" "$probe" play "$sounds/adan.wav" 3000
check "fajradan.wav reaches the sink" pulse_sound_of "$work/fajradan.raw" "$probe" play "$sounds/fajradan.wav" 3000
check "a spoken warning reaches the sink" \
    pulse_sound_of "$work/speech.raw" "$probe" say "10 minutes remain for Asr" 6000

e2e_finish
