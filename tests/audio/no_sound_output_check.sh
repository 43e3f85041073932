#!/bin/bash
# The program's own player and speaker where the sound server cannot be reached: Qt's back end
# and its flite engine would write into an output that never opened and take the program down.
#   - with no sound server at all, the adhan and a spoken text play nothing, the player says
#     "No sound" once, and the probe ends normally;
#   - beside a sound server but under an address-space limit too tight for its shared buffers,
#     the adhan either reaches the sink or is refused with that one line, never a crash.
#
#   no_sound_output_check.sh AUDIO_PROBE SOUND_FOLDER
set -u
probe=$1
sounds=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/lib/e2e.sh"
source "$here/../e2e/lib/pulse_sink.sh"
e2e_need pulseaudio pactl parec sox

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d "${TMPDIR:-/tmp}/nuvar-no-output.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Runs the probe; its status in $status, the "No sound" lines it printed in $notices.
run_probe() {
    "$probe" "$@" 2>"$work/stderr"
    status=$?
    notices=$(grep -c '^No sound: ' "$work/stderr")
}

# No server: a socket that is not there, and no server started for the client on its own.
without_server() {
    PULSE_SERVER="unix:$work/no-server" PULSE_RUNTIME_PATH="$work" run_probe "$@"
    [ "$status" -eq 1 ] && [ "$notices" -eq 1 ] ||
        { echo "status $status, $notices notices:"; cat "$work/stderr"; return 1; }
}
check "no sound server: the adhan is refused once, no crash" without_server play "$sounds/adan.wav" 2000
if grep -q flite < <(ls /usr/lib/*/qt6/plugins/texttospeech/ 2>/dev/null); then
    check "no sound server: flite speaks nothing, said once, no crash" \
        without_server say "10 minutes remain for Asr" 2000
fi

pulse_start || exit 1
# 800 MB: the back end loads, but the sound server's buffers cannot be mapped beside it.
under_limit() {
    (ulimit -v 800000 && run_probe play "$sounds/adan.wav" 3000; exit "$status")
    status=$?
    notices=$(grep -c '^No sound: ' "$work/stderr")
    case "$status" in
    0) return 0 ;;
    1) [ "$notices" -eq 1 ] ;;
    *) echo "ended by status $status:"; grep -v 'mmap\|memfd' "$work/stderr" | tail -5; return 1 ;;
    esac
}
check "an address-space limit: the adhan plays or is refused once, no crash" under_limit

e2e_finish
