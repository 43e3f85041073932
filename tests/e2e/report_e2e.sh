#!/usr/bin/env bash
# The period report as a user makes it: nuvar started in a private X session with a tray, and then
#   - View > Reports shows the dialog "Create Nuvar Times for a year" (a screenshot is kept),
#   - a country, region and city typed into its lists, each confirmed with Return (which in the
#     city list also presses Select), writes the year's page into the report folder and closes
#     the dialog,
#   - the desktop is asked to open that page (a stub xdg-open on PATH records the call).
# usage: report_e2e.sh BIN_DIR ARTIFACTS_DIR
set -uo pipefail

bin=$1
artifacts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
moment="2024-03-12 14:30"

source "$here/lib/e2e.sh"
e2e_need Xvfb trayer xwininfo xdotool import faketime python3
session_start || exit 1
session_start_tray || exit 1
mkdir -p "$artifacts"

# A program folder of the test's own, so the report lands there and not in the build tree: the
# program's files are linked in, and the folder is writable.
program="$session_dir/program"
mkdir -p "$program"
for entry in "$bin"/*; do
    case "$(basename "$entry")" in nuvar | nuvar-cli) ;; *) ln -s "$entry" "$program/" ;; esac
done
export NUVAR_PROGRAM_DIR="$program"

# The desktop's opener, replaced by one that only writes down what it was asked to open.
opened="$session_dir/opened.txt"
mkdir -p "$session_dir/stubs"
cat >"$session_dir/stubs/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$opened"
STUB
chmod +x "$session_dir/stubs/xdg-open"
export PATH="$session_dir/stubs:$PATH"

# A current location, so the program starts without asking for one.
e2e_make_city_current "$bin" Karachi || exit 1
read -r country region city < <("$bin/nuvar-cli" location show --json | python3 -c '
import json, sys
place = json.load(sys.stdin)
print(place["country"].replace(" ", "\x1f"), place["region"].replace(" ", "\x1f"), place["city"].replace(" ", "\x1f"))')
country=${country//$'\x1f'/ }
region=${region//$'\x1f'/ }
city=${city//$'\x1f'/ }
echo "city: $city, $region, $country"

session_start_at "$moment:00" "$bin/nuvar" -platform xcb >"$artifacts/report.log" 2>&1
nuvar_pid=$session_last_pid
check "the window \"nuvar\" is shown" e2e_wait_for_window '^nuvar$' 30
window=$(e2e_visible_window '^nuvar$')
sleep 1

# View > Reports from the keyboard: Alt+V opens the menu on "Toolbar"; Reports is the fifth
# item (Toolbar, Status Bar, Refresh, Options, Reports).
xdotool windowfocus --sync "$window"
xdotool key --delay 150 alt+v Down Down Down Down Return
check "View > Reports shows \"Create Nuvar Times for a year\"" \
    e2e_wait_for_window '^Create Nuvar Times for a year$' 20
dialog=$(e2e_visible_window '^Create Nuvar Times for a year$')
if [ -n "$dialog" ]; then
    sleep 1
    import -window root "$artifacts/report_dialog.png"
    xdotool windowfocus --sync "$dialog"
    # The lists as a user fills them: each name typed and confirmed, then Tab to the next once
    # the list below has been filled (the lists fill row by row while the window stays live).
    xdotool key ctrl+a
    xdotool type --delay 40 "$country"
    xdotool key Return
    sleep 2
    xdotool key Tab
    xdotool key ctrl+a
    xdotool type --delay 150 "$region"
    xdotool key Return
    sleep 2
    xdotool key Tab
    xdotool key ctrl+a
    xdotool type --delay 40 "$city"
    sleep 1
    import -window root "$artifacts/report_dialog_filled.png"
    xdotool key Return # in the city list: the entry, then Select
fi

# Without a documents folder the reports go to a folder of their own in the home.
report="$HOME/nuvar-reports/Nuvar_Times_for_City_$city.html"
# The dialog opens on the current city; a completion list left open under the city box takes the
# Return, and one more selects.
session_wait_for "[ -s '$report' ]" 5 || xdotool key Return
check "Select writes the year's page into the report folder" session_wait_for "[ -s '$report' ]" 20
check "the page has the 366 days" \
    python3 -c 'import sys; sys.exit(open(sys.argv[1], "rb").read().count(b"<tr>\r\n") != 366)' "$report"
check "the dialog closes" e2e_wait_for_no_window '^Create Nuvar Times for a year$' 10
check "the desktop is asked to open the page" session_wait_for "grep -q 'Nuvar_Times_for_City_$city.html' '$opened'" 10
echo "asked to open: $(cat "$opened" 2>/dev/null)"
check "nuvar keeps running" kill -0 "$nuvar_pid"
import -window root "$artifacts/after_report.png"

e2e_finish
