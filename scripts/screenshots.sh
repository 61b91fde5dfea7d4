#!/usr/bin/env bash
# Renders the four windows of the real program as PNGs: under Xvfb with Qt's
# X11 platform, reached the way a person reaches them, by clicking the menu's
# buttons. Each window is captured at its design size (NAME.png, the ones
# the README shows) and at 1.5 times that size (NAME-1.5x.png), to check the
# captions and the layout when the controls are rescaled.
#
# usage: scripts/screenshots.sh [OUTDIR]   (default docs/screenshots)
# The program is built first with the `dev` preset, in build/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/docs/screenshots}
program=$root/build/program/ipv4-toolkit
. "$root/scripts/lib/x_session.sh"
. "$root/tests/smoke/window_designs.sh"

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: bash scripts/setup.sh installs it" >&2; exit 1; }
done

(
    cd "$root"
    cmake --preset dev >/dev/null
    cmake --build --preset dev --parallel "${JOBS:-$(nproc)}" --target ipv4-toolkit >/dev/null
)
mkdir -p "$out"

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

x_start_program "$program"
menu=$(x_wait_only_window "$menu_title")
capture_both_sizes "$menu" menu

for calculator in $calculators; do
    # shellcheck disable=SC2046 # the design fields are numbers, split on purpose
    x_click_control "$menu" $menu_client $(design "$calculator" opened_by)
    window=$(x_wait_only_window "$(design "$calculator" title)")
    capture_both_sizes "$window" "$calculator"
    # shellcheck disable=SC2046
    x_click_control "$window" $(design "$calculator" client) $(design "$calculator" menu_button)
    menu=$(x_wait_only_window "$menu_title")
done
