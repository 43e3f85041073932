#!/bin/bash
# A user's own adhan in MP3 and in Ogg Vorbis, chosen through the settings window's
# "Other file...", reaches a private PulseAudio null sink: played by the play button beside the
# list and as the adhan plays the stored setting. The files are made here with sox; silence is
# checked first, so the search for sound cannot pass on its own.
#
#   own_adhan_e2e.sh OWN_ADHAN_PROBE
set -u
probe=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/../../e2e/lib/e2e.sh"
source "$here/../../e2e/lib/pulse_sink.sh"
e2e_need sox
sox -h 2>&1 | grep -q 'AUDIO FILE FORMATS:.* mp3' || { echo "SKIP: sox cannot write MP3 (libsox-fmt-mp3)"; exit 77; }

export QT_QPA_PLATFORM=offscreen
pulse_start || exit 1
work=$pulse_dir
export NUVAR_PROGRAM_DIR="$work/program" NUVAR_DATA_DIR="$work/data" NUVAR_REGISTRY_FILE="$work/registry.ini"
mkdir -p "$NUVAR_PROGRAM_DIR/adan" "$work/music"
# Two seconds of a falling tone, in each format.
for format in mp3 ogg; do
    sox -n -r 44100 -c 2 "$work/music/my adhan.$format" synth 2 sine 660-330 vol 0.5 || exit 1
done

check "nothing playing records silence" pulse_records_silence "$work/silence.raw"
for format in mp3 ogg; do
    for way in preview adhan; do
        rm -f "$NUVAR_REGISTRY_FILE"
        check "an $format adhan chosen through Other file... reaches the sink ($way)" \
            pulse_sound_of "$work/$format-$way.raw" "$probe" "$work/music/my adhan.$format" "$way" 3000
    done
done

e2e_finish
