#!/usr/bin/env bash
# End-to-end smoke test of the real program on an X server (Xvfb, Qt's xcb
# platform): it starts with the menu window, each menu button opens its
# calculator in place of the menu, the calculator's menu button brings the
# menu back, and the calculator's exit button ends the program with status 0.
#
# usage: smoke_test.sh PROGRAM
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
set -uo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../../scripts/lib/x_session.sh"
. "$here/window_designs.sh"

if ! x_tools_present; then
    echo "Xvfb or xdotool is not installed: skipped"
    exit 77
fi
x_session_start || exit 1
trap x_session_stop EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# click WINDOW_ID NAME BUTTON: clicks a button of the window called NAME.
click() {
    # shellcheck disable=SC2046 # the design fields are numbers, split on purpose
    x_click_control "$1" $(design "$2" client) $(design "$2" "$3")
}

open_from_menu() {
    local calculator=$1 menu
    menu=$(x_wait_only_window "$menu_title") || return 1
    # shellcheck disable=SC2046
    x_click_control "$menu" $menu_client $(design "$calculator" opened_by)
    x_wait_only_window "$(design "$calculator" title)"
}

# One run of the program for each calculator: there and back, there again
# (a fresh window), then out through the calculator's own exit button.
round_trip() {
    local calculator=$1 window
    window=$(open_from_menu "$calculator") || { fail "the menu did not open $calculator"; return 1; }
    click "$window" "$calculator" menu_button
    window=$(open_from_menu "$calculator") \
        || { fail "$calculator's menu button did not lead back to the menu and on to $calculator"; return 1; }
    click "$window" "$calculator" exit_button
    x_wait_program_end || { fail "$calculator's exit button did not end the program"; return 1; }
    [ "$program_status" -eq 0 ] \
        || { fail "the program ended with status $program_status after $calculator's exit button"; return 1; }
    echo "$calculator: opened, back to the menu, opened again, exit status 0"
}

for calculator in $calculators; do
    x_start_program "$program"
    round_trip "$calculator" || x_stop_program
done

if [ "$failures" -ne 0 ]; then
    echo "--- the program's output:" >&2
    cat "$x_session_dir/program.log" >&2
    exit 1
fi
