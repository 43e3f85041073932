#!/usr/bin/env bash
# The desktop program under a dark desktop theme (qt6ct's "darker" colours with the Fusion style),
# at 96 dots per inch and at two pixels per point on a 1280 x 1024 screen:
#   - the main window keeps its pale-green ground, and its time table shows the times of
#     nuvar-cli, drawn as the window draws them under that theme;
#   - at two pixels per point the star clock, which has no room beside the main window there,
#     stands whole on the screen and leaves the time table uncovered;
#   - the settings window and the menus take the theme's dark ground.
# Screenshots of each are kept in the artifacts folder.
# usage: dark_palette_e2e.sh BIN_DIR DISPLAY_CHECK ARTIFACTS_DIR
set -uo pipefail

bin=$1
display_check=$2
artifacts=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
moment="2024-03-12 14:30"
export TZ=Asia/Karachi
scheme=/usr/share/qt6ct/colors/darker.conf

source "$here/lib/e2e.sh"
e2e_need Xvfb openbox xwininfo xdotool import convert faketime sqlite3 python3
[ -f "$scheme" ] || { echo "SKIP: qt6ct is not installed"; exit 77; }
session_start || exit 1
session_start_wm || exit 1
mkdir -p "$artifacts"

# The theme as a desktop sets it: the platform theme and its configuration in the user's folder.
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$scheme
custom_palette=true
style=Fusion
CONF
export QT_QPA_PLATFORMTHEME=qt6ct

e2e_make_city_current "$bin" Karachi || exit 1
"$bin/nuvar-cli" settings set transparency 255 >/dev/null || exit 1
mapfile -t expected < <(e2e_expected_times "$bin" "$moment")

# "X Y WIDTH HEIGHT" of a window.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}
# The colour most pixels of a part of a screenshot have, as "R G B".
ground_of() { # ground_of PNG X Y WIDTH HEIGHT
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 -format %c histogram:info:- |
        sort -rn | head -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}
is_dark() { # is_dark R G B: a ground a dark theme paints
    echo "  ground $1,$2,$3"
    [ $(((299 * $1 + 587 * $2 + 114 * $3) / 1000)) -lt 90 ]
}
is_pale_green() { echo "  ground $1,$2,$3"; [ "$1 $2 $3" = "192 255 192" ]; }
# Whether the clock lies whole on the screen.
clock_on_screen() {
    local cx cy cw ch sw sh
    read -r cx cy cw ch < <(geometry "$(e2e_visible_window '^Nuvar Timings$')") || return 1
    read -r sw sh < <(xdotool getdisplaygeometry) || return 1
    echo "  clock ${cw}x$ch at $cx,$cy on a screen of ${sw}x$sh"
    [ "$cx" -ge 0 ] && [ "$cy" -ge 0 ] && [ $((cx + cw)) -le "$sw" ] && [ $((cy + ch)) -le "$sh" ]
}

run_at() { # run_at NAME: one start of the program, its screenshots and checks
    local name=$1 nuvar main settings
    session_start_at "$moment:00" "$bin/nuvar" -platform xcb >"$artifacts/$name.log" 2>&1
    nuvar=$session_last_pid
    check "$name: the window \"nuvar\" is shown" e2e_wait_for_window '^nuvar$' 30 || return 1
    check "$name: the star clock is shown" e2e_wait_for_window '^Nuvar Timings$' 10
    main=$(e2e_visible_window '^nuvar$')
    sleep 1.5 # let the first ticks paint
    read -r X Y WIDTH HEIGHT < <(geometry "$main")
    import -window root "$artifacts/$name.png"
    echo "screenshot: $artifacts/$name.png (window at $X,$Y, ${WIDTH}x$HEIGHT)"
    check "$name: the main window keeps its pale-green ground" \
        is_pale_green $(ground_of "$artifacts/$name.png" $((X + WIDTH * 15 / 100)) $((Y + HEIGHT * 60 / 100)) \
            $((WIDTH / 10)) $((HEIGHT / 20)))
    check "$name: the time table is whole, uncovered and holds the times of nuvar-cli" \
        "$display_check" "$bin/nuvar" "$artifacts/$name.png" "$X" "$Y" "$moment" "${expected[@]}"
    check "$name: the star clock is whole on the screen" clock_on_screen

    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    xdotool key --clearmodifiers alt+v
    sleep 1
    import -window root "$artifacts/${name}_view_menu.png"
    xdotool key Escape Escape
    xdotool key --clearmodifiers alt+t
    sleep 0.5
    xdotool key o
    if check "$name: Tools > Options shows the window \"Settings\"" e2e_wait_for_window '^Settings$' 15; then
        settings=$(e2e_visible_window '^Settings$')
        sleep 1
        import -window root "$artifacts/${name}_settings.png"
        read -r X Y WIDTH HEIGHT < <(geometry "$settings")
        check "$name: the settings window takes the theme's dark ground" \
            is_dark $(ground_of "$artifacts/${name}_settings.png" "$X" "$Y" "$WIDTH" "$HEIGHT")
    fi
    session_stop "$nuvar"
}

run_at dark_96dpi
export QT_SCALE_FACTOR=2
run_at dark_192dpi
e2e_finish
