# The steps every end-to-end script takes, one function each, so a script reads as its checks.
# Sources session.sh beside it.
#
#   source tests/e2e/lib/e2e.sh
#   e2e_need TOOL...                   # exits 77 (the test is skipped) when one is not installed
#   check DESCRIPTION COMMAND...       # runs a check, says ok or FAIL, counts it; its status
#   e2e_finish                         # prints the counts, exits 1 when a check failed, else 0
#   e2e_make_city_current BIN CITY     # the first city nuvar-cli finds for CITY made current
#   e2e_expected_times BIN MOMENT      # the current city's six times at MOMENT, as the window shows them
#   e2e_visible_windows TITLE_REGEX    # the ids of the shown windows whose name matches
#   e2e_visible_window TITLE_REGEX     # the first of them
#   e2e_wait_for_window TITLE_REGEX [SECONDS]      # until such a window is shown (default 20)
#   e2e_wait_for_no_window TITLE_REGEX [SECONDS]   # until none is
#   e2e_tray_icon_centre               # "X Y": the centre of nuvar's icon in trayer's panel

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

e2e_passed=0
e2e_failed=0

e2e_need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
}

check() {
    local description=$1
    shift
    if "$@"; then
        echo "ok    $description"
        e2e_passed=$((e2e_passed + 1))
    else
        echo "FAIL  $description"
        e2e_failed=$((e2e_failed + 1))
        return 1
    fi
}

e2e_finish() {
    echo "$e2e_passed passed, $e2e_failed failed"
    exit $((e2e_failed > 0))
}

# Through nuvar-cli, as a user would choose it; needs the HOME of session_start (or NUVAR_DATA_DIR
# and NUVAR_REGISTRY_FILE) so the developer's own location stays as it is.
e2e_make_city_current() {
    local bin=$1 city=$2 city_id
    city_id=$("$bin/nuvar-cli" city search "$city" --limit 1 --json |
        python3 -c 'import json, sys; print(json.load(sys.stdin)[0]["id"])') || return 1
    "$bin/nuvar-cli" location set --city-id "$city_id" >/dev/null
}

# One a line, in the time table's order: Fajr, sunrise, Zuhr, Asr (in the city's reckoning),
# Maghrib, Isha; MOMENT is "YYYY-MM-DD HH:MM".
e2e_expected_times() {
    local bin=$1 moment=$2 hanafi
    hanafi=$(sqlite3 "$NUVAR_DATA_DIR/nuvar.db" "select coalesce(isHanafi, 0) from CurrentLoc order by ID desc limit 1")
    "$bin/nuvar-cli" times --at "$moment" --json | python3 -c '
import json, sys
day = json.load(sys.stdin)
asr = "asr_hanafi" if sys.argv[1] not in ("", "0") else "asr_shafi"
for key in ("fajr", "sunrise", "zuhr", asr, "maghrib", "isha"):
    print(day[key])' "$hanafi"
}

e2e_visible_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
e2e_visible_window() { e2e_visible_windows "$1" | head -n 1; }

e2e_wait_for_window() {
    session_wait_for "[ -n \"\$(e2e_visible_window $(printf '%q' "$1"))\" ]" "${2:-20}"
}

e2e_wait_for_no_window() {
    session_wait_for "[ -z \"\$(e2e_visible_window $(printf '%q' "$1"))\" ]" "${2:-20}"
}

e2e_tray_icon_centre() {
    local line
    line=$(xwininfo -tree -id "$(session_tray_window)" | grep '"nuvar"' | head -n 1)
    # ... 22x46+0+0  +1257+977
    python3 -c 'import re, sys
m = re.search(r"(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)", sys.argv[1])
w, h, x, y = map(int, m.groups()); print(x + w // 2, y + h // 2)' "$line"
}
