#!/bin/bash
# Runs a command beside a private PulseAudio server with a null sink, as a desktop has a sound
# server; exits 77 (skipped) when PulseAudio is not installed.
#
#   with_sound_server.sh COMMAND...
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/lib/e2e.sh"
source "$here/../e2e/lib/pulse_sink.sh"
e2e_need pulseaudio pactl
pulse_start || exit 1
"$@"
