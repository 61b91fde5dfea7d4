#!/usr/bin/env bash
# Renders the windows of the real program as PNGs: under Xvfb with Qt's
# X11 platform, reached the way a person reaches them, by clicking the menu's
# buttons. Each window is captured at its design size (NAME.png, the ones
# the README shows) and at 1.5 times that size (NAME-1.5x.png), to check the
# captions and the layout when the controls are rescaled; the set operations
# window also with a route-table diff (sets-route-diff.png).
#
# Then, in OUTDIR/desktop/, the program as desktops other than the plain
# one show it: a dark colour scheme (qt6ct's "darker"), the Adwaita style,
# twice the scale (QT_SCALE_FACTOR=2), the Adwaita-Dark and HighContrast
# styles, the box borders at the scales 1.25, 1.5 and 1.75 (cropped to the
# boxes) and the menu filling the whole screen,
# the subnet calculator each time with an address typed, the ACL
# generator (NAME-acl.png) and route summarisation with a result
# (NAME-summarise.png); the ACL generator also at 1.25 times, and the VLSM
# planner with a three-level IPv6 plan, as in vlsm.png, on the dark scheme
# (dark-vlsm.png); last the menu at
# twice the scale filling the screen (scale-2x-maximised-menu.png). With the
# Windows build present (bash scripts/windows.sh zip), the subnet calculator
# and the six newer calculators are captured once more as the Windows
# program draws them under Wine, in Simplified Chinese: wine-NAME.png.
#
# usage: scripts/screenshots.sh [OUTDIR [PROGRAM]]   (default docs/screenshots)
# Without PROGRAM the program is built first with the `dev` preset, in
# build/; with one (another revision's build, say) that program is shown.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/docs/screenshots}
program=${2:-$root/build/program/ipv4-toolkit}
. "$root/scripts/lib/x_session.sh"
. "$root/tests/smoke/window_designs.sh"

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: bash scripts/setup.sh installs it" >&2; exit 1; }
done

if [ $# -lt 2 ]; then
    (
        cd "$root"
        cmake --preset dev >/dev/null
        cmake --build --preset dev --parallel "${JOBS:-$(nproc)}" --target ipv4-toolkit >/dev/null
    )
fi
mkdir -p "$out" "$out/desktop"

x_session_start
trap x_session_stop EXIT

# The pointer waits in the far corner, so no control is shown hovered.
park_pointer() {
    xdotool mousemove 1599 1199
}

capture() {
    local window=$1 file=$2
    park_pointer
    sleep 0.5 # the repaint after the last event
    import -window "$window" "$file"
    echo "wrote $file"
}

# Resizes the window to a factor of its design size and waits until the X
# server has the new size.
scale_window() {
    local window=$1 name=$2 factor=$3 client width height tries=50
    client=$(design "$name" client)
    width=$(awk -v t="${client% *}" -v f="$factor" 'BEGIN { printf "%d", t / 15 * f + 0.5 }')
    height=$(awk -v t="${client#* }" -v f="$factor" 'BEGIN { printf "%d", t / 15 * f + 0.5 }')
    xdotool windowsize "$window" "$width" "$height"
    while [ "$(x_window_size "$window")" != "$width $height" ] && [ $((tries--)) -gt 0 ]; do
        sleep 0.1
    done
}

capture_both_sizes() {
    local window=$1 name=$2
    capture "$window" "$out/$name.png"
    scale_window "$window" "$name" 1.5
    capture "$window" "$out/$name-1.5x.png"
}

# A few routes typed into route summarisation's input box (which has the
# focus), and at most 3 of them chosen, so the table, the added addresses
# and the commands show.
fill_summarise() {
    local window=$1 line
    for line in 10.1.0.0/24 10.1.1.0/24 '10.1.3.0 255.255.255.0' 10.1.4.1-10.1.4.254 172.16.8.0/22 \
        172.16.13.0/24 router1; do
        xdotool type --delay 2 "$line"
        xdotool key Return
    done
    # shellcheck disable=SC2046 # the design fields are numbers, split on purpose
    x_click_control "$window" $(design summarise client) $(design summarise budget_box)
    xdotool key ctrl+a
    xdotool type 3
    # shellcheck disable=SC2046
    x_click_control "$window" $(design summarise client) $(design summarise at_most_option)
    sleep 1
}

# Routes of both families typed into the prefix lists' route box (which
# has the focus) in place of its example, one of them unreadable, so the
# deny lines, both families' commands and a bad line show.
fill_prefixlist() {
    local line
    xdotool key ctrl+a
    for line in 10.1.0.0/24 10.1.1.0/24 10.1.3.0/24 2001:db8:0:100::/64 2001:db8:0:101::/64 \
        2001:db8:0:103::/64 router1; do
        xdotool type --delay 2 "$line"
        xdotool key Return
    done
    sleep 1
}

# A three-level IPv6 plan typed into the planner in place of its example:
# the pool (which has the focus), then the requirements five Tabs on (the
# /31 box, for IPv4 pools only, is disabled by then and takes no focus), so
# the tree's table, the strip's bands and the nibble alignment show.
fill_vlsm() {
    local line
    xdotool key ctrl+a
    xdotool type --delay 2 2001:db8::/32
    for _ in 1 2 3 4 5; do
        xdotool key Tab
    done
    xdotool key ctrl+a
    # Slowly: xdotool types a Chinese character by remapping a key, which
    # a quicker pace loses.
    while IFS= read -r line; do
        xdotool type --delay 80 "$line"
        xdotool key Return
    done <<'PLAN'
北京 /48
    一号楼
        销售部 12
        人事部 /60
        机房 /62
    二号楼 /56
上海 /48
    研发中心 200
广州 3
PLAN
    sleep 1
}

# The set operations window's own example (everything but the private
# ranges) written as a WireGuard AllowedIPs line: the third format.
fill_sets() {
    local window=$1
    # shellcheck disable=SC2046 # the design fields are numbers, split on purpose
    x_click_control "$window" $(design sets client) $(design sets format_box)
    xdotool key Down Down Return
    sleep 1
}

# type_lines TEXT: types each line of TEXT, Return after each but the last.
type_lines() {
    local line first=1
    while IFS= read -r line; do
        [ $first = 1 ] || xdotool key Return
        first=0
        xdotool type --delay 2 "$line"
    done <<<"$1"
}

# A route-table diff: the job chosen, a Huawei table before and after a
# change typed into the two boxes.
fill_route_diff() {
    local window=$1
    # shellcheck disable=SC2046 # the design fields are numbers, split on purpose
    x_click_control "$window" $(design sets client) $(design sets diff_option)
    # shellcheck disable=SC2046
    x_click_control "$window" $(design sets client) $(design sets first_box)
    type_lines '<HUAWEI> display ip routing-table
Destination/Mask    Proto   Pre  Cost      Flags NextHop         Interface
     172.16.0.0/16  Static  60   0          RD   10.1.1.254      Vlanif10
       10.2.0.0/16  OSPF    10   2           D   10.1.1.2        Vlanif10
                    OSPF    10   2           D   10.1.2.2        Vlanif20
       10.3.0.0/16  OSPF    10   3           D   10.1.1.2        Vlanif10'
    # shellcheck disable=SC2046
    x_click_control "$window" $(design sets client) $(design sets second_box)
    type_lines '<HUAWEI> display ip routing-table
Destination/Mask    Proto   Pre  Cost      Flags NextHop         Interface
       10.2.0.0/16  OSPF    10   2           D   10.1.1.2        Vlanif10
       10.3.0.0/16  OSPF    10   3           D   10.1.1.2        Vlanif10
       10.3.8.0/22  Static  60   0          RD   10.1.2.9        Vlanif20'
    sleep 1
}

x_start_program "$program"
menu=$(x_wait_only_window "$menu_title")
capture_both_sizes "$menu" menu

for calculator in $calculators; do
    window=$(open_from_menu "$calculator")
    [ "$calculator" != summarise ] || fill_summarise "$window"
    [ "$calculator" != prefixlist ] || fill_prefixlist
    [ "$calculator" != vlsm ] || fill_vlsm
    [ "$calculator" != sets ] || fill_sets "$window"
    capture_both_sizes "$window" "$calculator"
    if [ "$calculator" = sets ]; then
        scale_window "$window" sets 1
        fill_route_diff "$window"
        capture "$window" "$out/sets-route-diff.png"
    fi
    # shellcheck disable=SC2046 # the design fields are numbers, split on purpose
    x_click_control "$window" $(design "$calculator" client) $(design "$calculator" menu_button)
done
x_stop_program

# The subnet calculator with an address in its boxes, so every result and
# bit string shows: its first box has the focus when it opens.
open_subnetter_with_address() {
    local window octet
    window=$(open_from_menu subnetter)
    xdotool type 192
    for octet in 168 200 130; do
        xdotool key Tab
        xdotool type "$octet"
    done
    echo "$window"
}

# desktop_shot NAME "VARIABLE=VALUE ..." [ARGUMENT...]: the menu and the
# subnet calculator of one program run with those variables (none: "") and
# those arguments.
desktop_shot() {
    local name=$1 variables=$2 window
    shift 2
    # shellcheck disable=SC2086 # the assignments are words on purpose
    x_start_program env $variables "$program" "$@"
    capture "$(x_wait_only_window "$menu_title")" "$out/desktop/$name-menu.png"
    window=$(open_subnetter_with_address)
    capture "$window" "$out/desktop/$name-subnetter.png"
    # And the ACL generator, with its table and scrolling command box, and
    # route summarisation with a result, its captioned frame and options.
    # shellcheck disable=SC2046 # the design fields are numbers, split on purpose
    x_click_control "$window" $(design subnetter client) $(design subnetter menu_button)
    window=$(open_from_menu acl)
    capture "$window" "$out/desktop/$name-acl.png"
    # shellcheck disable=SC2046
    x_click_control "$window" $(design acl client) $(design acl menu_button)
    window=$(open_from_menu summarise)
    fill_summarise "$window"
    capture "$window" "$out/desktop/$name-summarise.png"
    x_stop_program
}

# A dark desktop: qt6ct's "darker" colour scheme, as a user sets it up.
dark_config=$x_session_dir/config
mkdir -p "$dark_config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$dark_config/qt6ct/qt6ct.conf"
desktop_shot dark "QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$dark_config"
# The planner on the dark scheme too: its table, strip and summary.
x_start_program env QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$dark_config" "$program"
window=$(open_from_menu vlsm)
fill_vlsm
capture "$window" "$out/desktop/dark-vlsm.png"
x_stop_program
desktop_shot adwaita "" -style Adwaita
desktop_shot scale-2x "QT_SCALE_FACTOR=2"

# Styles that pad buttons generously, whose captions must still show
# whole; then, at fractional scales, where box borders land on fractions
# of device pixels, 当前主机范围 and the checker's match lists with a
# little of what is around them.
desktop_shot adwaita-dark "" -style Adwaita-Dark
desktop_shot highcontrast "" -style HighContrast

# crop_twips FILE OUT SCALE LEFT TOP WIDTH HEIGHT: the part of a window's
# picture at that scale that a rectangle in twips covers.
crop_twips() {
    local geometry
    geometry=$(awk -v s="$3" -v l="$4" -v t="$5" -v w="$6" -v h="$7" \
        'BEGIN { f = s / 15; printf "%dx%d+%d+%d", w * f + 0.5, h * f + 0.5, l * f, t * f }')
    convert "$1" -crop "$geometry" +repage "$2"
    echo "wrote $2"
}
for scale in 1.25 1.5 1.75; do
    x_start_program env "QT_SCALE_FACTOR=$scale" "$program"
    window=$(open_subnetter_with_address)
    capture "$window" "$x_session_dir/subnetter.png"
    crop_twips "$x_session_dir/subnetter.png" "$out/desktop/scale-${scale}x-host-range.png" "$scale" 1920 2460 4215 420
    # shellcheck disable=SC2046 # the design fields are numbers, split on purpose
    x_click_control "$window" $(design subnetter client) $(design subnetter menu_button)
    capture "$(open_from_menu Form1)" "$x_session_dir/Form1.png"
    crop_twips "$x_session_dir/Form1.png" "$out/desktop/scale-${scale}x-match-lists.png" "$scale" 2040 4800 3975 600
    x_stop_program
done
# The ACL generator at the first fractional scale.
x_start_program env QT_SCALE_FACTOR=1.25 "$program"
capture "$(open_from_menu acl)" "$out/desktop/scale-1.25x-acl.png"
x_stop_program

# fill_screen WINDOW: moves it to the top left corner and sizes it to the
# whole screen, as maximising does, and waits until the server has done so.
fill_screen() {
    local tries=50
    xdotool windowmove "$1" 0 0 windowsize "$1" 1600 1200
    while [ "$(x_window_size "$1")" != "1600 1200" ] && [ $((tries--)) -gt 0 ]; do
        sleep 0.1
    done
}

x_start_program "$program"
menu=$(x_wait_only_window "$menu_title")
fill_screen "$menu"
capture "$menu" "$out/desktop/maximised-menu.png"
x_stop_program

# The launcher at twice the scale, filling the screen as a maximised window
# does: its pictures drawn at the pixels they cover.
export QT_SCALE_FACTOR=2
x_start_program "$program"
unset QT_SCALE_FACTOR
menu=$(x_wait_only_window "$menu_title")
fill_screen "$menu"
capture "$menu" "$out/desktop/scale-2x-maximised-menu.png"
x_stop_program

# The Windows program from the staged zip folder, in a Wine desktop of its
# own a little larger than the calculator, so Wine draws the window's frame
# itself as Windows would; the picture is cropped to the window.
windows_build=$root/build-win
windows_program=$(find "$windows_build" -maxdepth 2 -path '*-win64/ipv4-toolkit.exe' -print -quit 2>/dev/null || true)
if [ -z "$windows_program" ] || [ ! -d "$windows_build/wine" ]; then
    echo "no Windows build (bash scripts/windows.sh zip makes it): the wine-*.png pictures left as they are"
    exit 0
fi
export WINEPREFIX=$windows_build/wine WINEDEBUG=-all
stop_wine() {
    wineserver --kill 2>/dev/null || true
    x_session_stop
}
trap stop_wine EXIT
# Waits for the visible window titled $1 and prints its id. The Wine
# desktop is visible beside it, so x_wait_only_window cannot serve.
wine_window() {
    local tries=$((x_wait_seconds * 10)) window
    while [ $((tries--)) -gt 0 ]; do
        for window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ] && { echo "$window"; return 0; }
        done
        sleep 0.1
    done
    echo "no window \"$1\" in the Wine desktop" >&2
    return 1
}
# wine_capture NAME: the calculator NAME opened from the menu in a Wine
# desktop of its own, captured as desktop/wine-NAME.png, then closed by its
# exit button.
wine_capture() {
    local name=$1 client desktop_size menu window desktop background
    client=$(design "$name" client)
    desktop_size=$(awk -v w="${client% *}" -v h="${client#* }" 'BEGIN { printf "%dx%d", w / 15 + 60, h / 15 + 60 }')
    (
        cd "$(dirname "$windows_program")"
        LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 LOCPATH=$windows_build/locale \
            wine explorer /desktop=ipv4-toolkit,"$desktop_size" ipv4-toolkit.exe >>"$x_session_dir/program.log" 2>&1 &
    )
    menu=$(wine_window "$menu_title")
    # shellcheck disable=SC2046
    X_FRAMED=1 x_click_control "$menu" $menu_client $(design "$name" opened_by)
    window=$(wine_window "$(design "$name" title)")
    desktop=$(wine_window "ipv4-toolkit - Wine desktop")
    xdotool mousemove --window "$desktop" $((${desktop_size%x*} - 1)) $((${desktop_size#*x} - 1))
    sleep 0.5
    import -window "$desktop" "$x_session_dir/desktop.png"
    # The calculator opens at the desktop's top left corner; the desktop's
    # colour shows at its far corner.
    background=$(convert "$x_session_dir/desktop.png" -format "%[pixel:p{$((${desktop_size%x*} - 1)),$((${desktop_size#*x} - 1))}]" info:)
    convert "$x_session_dir/desktop.png" -bordercolor "$background" -border 1 -trim +repage "$out/desktop/wine-$name.png"
    echo "wrote $out/desktop/wine-$name.png"
    # shellcheck disable=SC2046
    X_FRAMED=1 x_click_control "$window" $(design "$name" client) $(design "$name" exit_button)
    timeout "$x_wait_seconds" wineserver --wait \
        || echo "the Windows program did not end on its exit button; stopped" >&2
}
for name in subnetter vlsm summarise acl ipv6 prefixlist sets; do
    wine_capture "$name"
done
