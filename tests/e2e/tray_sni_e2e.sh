#!/usr/bin/env bash
# The tray icon in a StatusNotifier host (KDE, GNOME's AppIndicator extension) instead of an XEmbed
# tray: on a private session bus a small watcher and host (sni_host.cpp) starts nuvar at a fixed
# moment and checks that
#   - the item registers with the watcher,
#   - its tooltip carries the countdown that nuvar-cli gives for that moment,
#   - its icon changes with the Moon frames, announced by NewIcon signals,
#   - the host's secondary activate (a middle click) hides the window, its activate shows it again,
#   - "Exit" of its menu, clicked through the host, ends the program.
# usage: tray_sni_e2e.sh BIN_DIR SNI_HOST ARTIFACTS_DIR
set -uo pipefail

bin=$1
host=$2
artifacts=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
moment="2024-03-12 14:30"
export TZ=Asia/Karachi

source "$here/lib/e2e.sh"
e2e_need Xvfb dbus-run-session xdotool faketime python3
session_start || exit 1
mkdir -p "$artifacts"

e2e_make_city_current "$bin" Karachi || exit 1
# The faked clock starts at the moment and runs on: the countdown of that minute or the next.
countdown_now=$("$bin/nuvar-cli" next --at "$moment")
countdown_next=$("$bin/nuvar-cli" next --at "${moment%:*}:$((10#${moment##*:} + 1))")
echo "nuvar-cli next at $moment: $countdown_now"

library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
findings="$artifacts/sni_host.txt"
timeout 200 dbus-run-session -- "$host" \
    env LD_PRELOAD="$library" FAKETIME="@$moment:00" "$bin/nuvar" >"$findings" 2>"$artifacts/sni_nuvar.log"
echo "host ended with $?; its findings:"
cat "$findings"

finding() { sed -n "s/^$1: //p" "$findings" | head -n 1; }
tooltip=$(finding tooltip)
read -r _ _ _ pictures _ <<<"$(finding icons)"

check "the item registers with the watcher" test -n "$(finding registered)"
check "the tooltip carries the countdown" \
    sh -c '[ -n "$1" ] && { [ "${1#*"$2"}" != "$1" ] || [ "${1#*"$3"}" != "$1" ]; }' - "$tooltip" \
    "$countdown_now" "$countdown_next"
check "the icon changes with the Moon frames" test "${pictures:-0}" -ge 5
check "a middle click (secondary activate) hides the window" \
    test "$(finding 'secondary activate')" = "hides the window"
check "a left click (activate) shows it again" test "$(finding activate)" = "shows the window"
check "the menu has its Exit item" sh -c "finding() { sed -n \"s/^\$1: //p\" '$findings'; }; finding 'exit item' | grep -qv none"
check "Exit through the host ends the program" test "$(finding exit)" = 0

e2e_finish
