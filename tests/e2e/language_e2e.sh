#!/usr/bin/env bash
# nuvar in the user's language, as a new user meets it, under a window manager (openbox), a tray
# host and the accessibility bus, the windows read and pressed by name:
#   - LANG=ar_SA.UTF-8: the menu bar's menus, the table's prayer names, the countdown and the
#     status texts are Arabic, the table reads from the right (Fajr's name right of Isha's), and
#     the report made from View > Reports is a right-to-left page in Arabic;
#   - LANG=tr_TR.UTF-8 and de_DE.UTF-8: the menus in that language and the times on the 24-hour
#     clock; en_US.UTF-8 and C.UTF-8: the times with AM/PM as they have always read;
#   - Interface > Language set to Urdu and Apply: the menus turn Urdu at once, stay so after a
#     restart, and the registry holds language=ur.
# The expected texts come from translations/*.ts. A text whose translation is not finished yet
# is not checked; a "skip" line names it. Screenshots are kept in the artifacts folder.
# usage: language_e2e.sh BIN_DIR ARTIFACTS_DIR
set -uo pipefail

bin=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ts_dir=$(cd "$here/../../translations" && pwd)
moment="2024-03-12 14:30"
# The machine's clock is Karachi's, so the faked moment is Karachi's wall clock too.
export TZ=Asia/Karachi

source "$here/lib/e2e.sh"
source "$here/lib/pulse_sink.sh"
e2e_need Xvfb openbox trayer xwininfo xdotool import faketime sqlite3 python3 dbus-daemon \
    /usr/libexec/at-spi-bus-launcher pulseaudio pactl
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
# The session's language is Arabic; each start names its locale, and the test's own tools run
# in C (no other locale need be installed for Qt to read the name).
export NUVAR_TEST_LANG=ar_SA.UTF-8
session_start || exit 1
export LANG=C.UTF-8 LC_ALL=C.UTF-8
session_start_a11y || exit 1
session_start_wm || exit 1
session_start_tray || exit 1
# A sound server, so the status bar shows its greeting rather than the lack of sound.
pulse_start || exit 1
mkdir -p "$artifacts"

# The desktop's opener, replaced by one that only writes down what it was asked to open.
opened="$session_dir/opened.txt"
mkdir -p "$session_dir/stubs"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$opened" >"$session_dir/stubs/xdg-open"
chmod +x "$session_dir/stubs/xdg-open"
export PATH="$session_dir/stubs:$PATH"

e2e_make_city_current "$bin" Karachi || exit 1

translated() { /usr/bin/python3 "$here/lib/translated.py" "$ts_dir" "$@"; }

# check_translated DESCRIPTION LANGUAGE COMMAND...: as check, with lib/translated.py; a text
# whose translation is not finished skips the check, saying so.
check_translated() {
    local description=$1 status
    shift
    translated "$@"
    status=$?
    if [ "$status" -eq 3 ]; then
        echo "skip  $description: not translated yet"
        return 0
    fi
    check "$description" test "$status" -eq 0
}

# A caption as shown in the language, or the English while it is not translated.
caption_in() { translated "$1" text "$2" "$3" 2>/dev/null || echo "$3" | sed 's/&\(.\)/\1/g'; }

main_window_shown() { e2e_wait_for_window '^nuvar$' 30 && a11y wait "/^/" --role "menu bar" --timeout 30 >/dev/null; }

# start_in NAME LOCALE: nuvar started in that locale; its pid in $pid.
start_in() {
    session_start_at "$moment:00" env LANG="$2" LC_ALL="$2" LANGUAGE= "$bin/nuvar" -platform xcb >"$artifacts/$1.log" 2>&1
    pid=$session_last_pid
    check "$1: the window \"nuvar\" is shown" main_window_shown || return 1
    sleep 1.5 # the first ticks paint
    import -window root "$artifacts/$1.png"
    a11y dump >"$artifacts/$1.tree.txt"
}

menus_in() { # menus_in NAME LANGUAGE
    local context source
    while read -r context source; do
        check_translated "$1: the menu \"${source//&/}\" is in the language" "$2" shown "$context" "$source" \
            --role "menu item"
    done <<'MENUS'
nuvar::MainWindow Location
Localisation &View
Localisation &Tools
Localisation &Help
MENUS
}

# The table's six times as nuvar-cli gives them (12-hour), or on the 24-hour clock.
mapfile -t times12 < <(e2e_expected_times "$bin" "$moment")
mapfile -t times24 < <(printf '%s\n' "${times12[@]}" | python3 -c '
import sys
for line in sys.stdin:
    clock, mark = line.split()
    hour, minute = map(int, clock.split(":"))
    hour = hour % 12 + (12 if mark in ("PM", "NOON") else 0)
    print("%02d:%02d" % (hour, minute))')
echo "the table at $moment: ${times12[*]} (${times24[*]})"
times_shown() { # times_shown TREE TIME...: each time a label of the window
    local tree=$1 time missing=0
    shift
    for time in "$@"; do
        grep -Eq "\[label\] '$time'$" "$tree" || { echo "  no label reads '$time'"; missing=1; }
    done
    return "$missing"
}
no_am_pm() { ! grep -Eq "\[label\] '[0-9]{1,2}:[0-9]{2} ?(AM|PM|NOON|am|pm)'" "$1"; }

# 1. Arabic from the desktop's locale.
start_in arabic "$NUVAR_TEST_LANG"
menus_in arabic ar
for name in Fajr "Sun Rise" Zuhr Asr Maghrib Isha; do
    check_translated "arabic: the table names $name in Arabic" ar shown PrayerWords "$name" --role label
done
countdown=$("$bin/nuvar-cli" next --at "$moment" --json | python3 -c 'import json, sys; print(json.load(sys.stdin)["text"])')
check_translated "arabic: the countdown (\"$countdown\") is in Arabic" ar countdown "$countdown"
check_translated "arabic: the status bar's text is in Arabic" ar shown nuvar::MainWindow \
    "Nuvar Timings Software Brenlo Software Zododurazid" --role label
check_translated "arabic: the location text is in Arabic" ar shown nuvar::MainWindow \
    $'Location: %1\n%2\nLatitude: %3\n Longitude: %4\nHijri Date: %5' --role label
check_translated "arabic: the Qibla text is in Arabic" ar shown PrayerWords \
    "Qibla Direction= %1 Degrees from North Anticlockwise" --role label
check "arabic: the table reads from the right (Fajr's name right of Isha's)" \
    translated ar right-of PrayerWords Fajr PrayerWords Isha

# The report, made as a user makes it: View > Reports, then Select on the current city.
session_run a11y press "$(caption_in ar nuvar::MainWindow Reports)" --role "menu item" --hidden >/dev/null 2>&1
check "arabic: View > Reports shows the report dialog" \
    a11y wait "$(caption_in ar nuvar::ReportDialog Select)" --role "push button" --timeout 20
import -window root "$artifacts/arabic_report_dialog.png"
a11y press "$(caption_in ar nuvar::ReportDialog Select)" --role "push button"
report="$HOME/nuvar-reports/Nuvar_Times_for_City_Karachi.html"
check "arabic: Select writes the report" session_wait_for "[ -s '$report' ]" 20
check "arabic: the desktop is asked to open it" session_wait_for "grep -q 'Nuvar_Times_for_City_Karachi' '$opened'" 10
html_root() { grep -aom1 '<html[^>]*>' "$report"; }
echo "  the page's root: $(html_root)"
# The page's language is the translation's own code.
if page_language=$(translated ar text ReportWriter en); then
    check "arabic: the page is in \"$page_language\", right to left" \
        python3 -c 'import re, sys; sys.exit(not re.fullmatch(r"<html lang=\"%s\" dir=\"rtl\">" % re.escape(sys.argv[2]), sys.argv[1]))' \
        "$(html_root)" "$page_language"
else
    echo "skip  arabic: the page's language: not translated yet"
fi
session_stop "$pid"

# 2. The clock of the locale: 24 hours in Turkish and German, AM/PM in English and in C.
for run in turkish:tr_TR.UTF-8:tr german:de_DE.UTF-8:de; do
    IFS=: read -r name locale language <<<"$run"
    start_in "$name" "$locale" || continue
    menus_in "$name" "$language"
    check "$name: the table's times are on the 24-hour clock" times_shown "$artifacts/$name.tree.txt" "${times24[@]}"
    check "$name: no AM/PM in the table" no_am_pm "$artifacts/$name.tree.txt"
    session_stop "$pid"
done
for run in english:en_US.UTF-8 c:C.UTF-8; do
    IFS=: read -r name locale <<<"$run"
    start_in "$name" "$locale" || continue
    check "$name: the table's times read with AM/PM as before" times_shown "$artifacts/$name.tree.txt" "${times12[@]}"
    session_stop "$pid"
done

# choose_language NAME: the Language list set to NAME from the keyboard (Alt+L, then the arrows),
# its place in the list read by name (each language is named in its own).
choose_language() {
    local index step
    index=$(/usr/bin/python3 - "$here/lib" "$1" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import a11y
for obj in a11y.shown_objects("nuvar"):
    if obj.getRoleName() == "combo box":
        names = [item.name for item, _ in a11y._walk(obj) if item.getRoleName() == "list item"]
        if sys.argv[2] in names:
            print(names.index(sys.argv[2]))
            sys.exit(0)
sys.exit(1)
PY
    ) || return 1
    xdotool key alt+l Home
    for ((step = 0; step < index; step++)); do xdotool key Down; done
    a11y wait "$1" --role "combo box" --timeout 5
}

# 3. Urdu chosen on the Interface tab, in a program started in English.
start_in before_urdu C.UTF-8
# A modal window's action answers only once the window is closed: pressed in the background.
session_run a11y press "Options..." --role "menu item" --hidden >/dev/null 2>&1
check "urdu: Tools > Options shows the Interface tab" a11y wait Interface --role "page tab" --timeout 20
a11y press Interface --role "page tab"
check "urdu: the Language list is set to Urdu" choose_language اردو
import -window root "$artifacts/urdu_chosen.png"
a11y press Apply --role "push button"
menus_in "urdu, after Apply" ur
import -window root "$artifacts/urdu_applied.png"
check "urdu: the registry holds language=ur" grep -Eq '^language="?ur"?$' "$NUVAR_REGISTRY_FILE"
session_stop "$pid"
start_in urdu_restarted C.UTF-8
menus_in "urdu, after a restart" ur
session_stop "$pid"

e2e_finish
