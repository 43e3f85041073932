#!/usr/bin/env bash
# The desktop program in German and in Arabic as a user of each language meets it, read through
# the accessibility bus and a screenshot of each start (kept in the artifacts folder):
#   - German (de_DE): the time table on the 24-hour clock in Latin digits;
#   - Arabic (ar_SA), right to left: the time table in Arabic digits reading from the right (Fajr's
#     column rightmost, Isha's leftmost);
#   - in both, every title of the menu band (but the program's, which reaches under the outline's
#     edge by design) stands inside the outline: none under its bite.
# Right to left comes from the Arabic translation, as for a user.
# usage: languages_e2e.sh BIN_DIR ARTIFACTS_DIR
set -uo pipefail

bin=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
moment="2024-03-12 14:30"
export TZ=Asia/Karachi

source "$here/lib/e2e.sh"
e2e_need Xvfb openbox xdotool import convert faketime sqlite3 python3 dbus-daemon /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
session_start || exit 1
session_start_a11y || exit 1
session_start_wm || exit 1
mkdir -p "$artifacts"
e2e_make_city_current "$bin" Karachi || exit 1

# One line for each shown title of the menu band ("title LEFT TOP WIDTH HEIGHT NAME") and each
# time of the time table ("time LEFT TOP WIDTH HEIGHT MINUTE-OF-DAY DIGITS CLOCK TEXT", DIGITS
# latin or arabic, CLOCK 12 or 24), on the screen.
read_window() {
    /usr/bin/python3 - "$here/lib" <<'PY'
import collections, re, sys
sys.path.insert(0, sys.argv[1])
import a11y, pyatspi

arabic = "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"
latin = {ord(c): str(i) for i, c in enumerate(arabic)}
clock = re.compile(r"^(\d{1,2}):(\d{2})(?:\s*(\S+))?$")
times = []
for obj in a11y.shown_objects("nuvar"):
    try:
        role = obj.getRoleName()
        box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        where = (box.x, box.y, box.width, box.height)
        if role == "menu item" and obj.parent.getRoleName() == "menu bar":
            print("title %d %d %d %d" % where, obj.name)
        elif role == "label":
            text = a11y.text_of(obj).strip()
            match = clock.match(text.translate(latin))
            if match:
                hour, minute, mark = int(match.group(1)), int(match.group(2)), match.group(3)
                if mark in ("PM", "\u0645") and hour != 12:
                    hour += 12
                digits = "arabic" if any(c in arabic for c in text) else "latin"
                times.append((where, hour * 60 + minute, digits, 12 if mark else 24, text))
    except Exception:
        continue
# The table's row of times; the status bar's clock stands apart.
row = collections.Counter(where[1] for where, *_ in times).most_common(1)
for where, minute, digits, hours, text in times:
    if row and where[1] == row[0][0]:
        print("time %d %d %d %d" % where, minute, digits, hours, text)
PY
}

colour_at() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }

# Each title's middle and its two ends (3 pixels in) show the window, not the screen's black
# around the outline.
titles_inside() {
    local shot=$1 kind x y w h name point bad=0
    while read -r kind x y w h name; do
        [ "$kind" = title ] || continue
        [[ $name == nuvar* ]] && continue # the program's title
        for point in $((x + 3)) $((x + w / 2)) $((x + w - 4)); do
            if [ "$(colour_at "$shot" "$point" $((y + h / 2)))" = "0,0,0" ]; then
                echo "  title \"$name\" at $x..$((x + w)) is cut by the outline at $point"
                bad=1
            fi
        done
    done <"$shot.objects"
    [ "$bad" = 0 ] && grep -q '^title' "$shot.objects"
}

# The six times' columns, "LEFT MINUTE", in the order of the day.
times_by_minute() { awk '$1 == "time" { print $2, $6 }' "$1.objects" | sort -k2,2n; }

# Fajr (the earliest) first in the reading direction, Isha last: left edges rising with the time
# left to right, falling right to left.
reads() {
    local direction=$1 shot=$2 lefts
    lefts=$(times_by_minute "$shot" | awk '{ print $1 }' | tr '\n' ' ')
    echo "  column left edges in the order of the day: $lefts"
    [ "$(times_by_minute "$shot" | wc -l)" -eq 6 ] || return 1
    if [ "$direction" = rtl ]; then
        times_by_minute "$shot" | awk 'NR > 1 && $1 >= last { exit 1 } { last = $1 }'
    else
        times_by_minute "$shot" | awk 'NR > 1 && $1 <= last { exit 1 } { last = $1 }'
    fi
}

start_in() { # start_in NAME LANG [ARGUMENTS...]: one start, its screenshot and what the bus reads
    local name=$1 lang=$2
    shift 2
    LC_ALL= LANG=$lang LANGUAGE= session_start_at "$moment:00" "$bin/nuvar" -platform xcb "$@" \
        >"$artifacts/$name.log" 2>&1
    local pid=$session_last_pid
    check "$name: the window \"nuvar\" is shown" e2e_wait_for_window '^nuvar$' 30 || return 1
    a11y wait "/^/" --role "menu bar" --timeout 30 >/dev/null
    sleep 1.5 # let the first ticks paint
    import -window root "$artifacts/$name.png"
    read_window >"$artifacts/$name.png.objects"
    cat "$artifacts/$name.png.objects"
    session_stop "$pid"
}

start_in german de_DE.UTF-8
check "german: the times are on the 24-hour clock in Latin digits" \
    test "$(awk '$1 == "time" && $7 == "latin" && $8 == 24' "$artifacts/german.png.objects" | wc -l)" -eq 6
check "german: Fajr's column is leftmost, Isha's rightmost" reads ltr "$artifacts/german.png"
check "german: the menu band's titles stand inside the outline" titles_inside "$artifacts/german.png"

start_in arabic ar_SA.UTF-8
check "arabic: the times are in Arabic digits" \
    test "$(awk '$1 == "time" && $7 == "arabic"' "$artifacts/arabic.png.objects" | wc -l)" -eq 6
check "arabic: Fajr's column is rightmost, Isha's leftmost" reads rtl "$artifacts/arabic.png"
check "arabic: the menu band's titles stand inside the outline, none under the bite" \
    titles_inside "$artifacts/arabic.png"

e2e_finish
