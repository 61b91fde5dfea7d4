#!/usr/bin/env bash
# End-to-end smoke test of the real program on an X server (Xvfb, Qt's xcb
# platform): it starts with the menu window, each menu button opens its
# calculator in place of the menu, the calculator's menu button brings the
# menu back, and the calculator's exit button ends the program with status 0.
#
# usage: smoke_test.sh [--on-display] PROGRAM
# With --on-display it runs on the X server DISPLAY names (under xvfb-run,
# as the package's autopkgtest does); otherwise on an Xvfb of its own.
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
set -uo pipefail

on_display=
if [ "${1:-}" = --on-display ]; then
    on_display=yes
    shift
fi
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../../scripts/lib/x_session.sh"
. "$here/window_designs.sh"

if ! x_tools_present; then
    echo "Xvfb or xdotool is not installed: skipped"
    exit 77
fi
if [ -n "$on_display" ]; then
    x_session_join || exit 1
else
    x_session_start || exit 1
fi
trap x_session_stop EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# click WINDOW_ID NAME BUTTON: clicks a button of the window called NAME.
click() {
    # shellcheck disable=SC2046 # the design fields are numbers, split on purpose
    x_click_control "$1" $(design "$2" client) $(design "$2" "$3")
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

# Started as the desktop entry starts it, in the home directory: the report
# goes into the program's own folder and a user's own temp.txt stays. A
# stand-in xdg-open notes what it was asked to open.
menu_start() {
    local home=$x_session_dir/home window before=$failures
    mkdir -p "$home/bin"
    printf 'mine\n' >"$home/temp.txt"
    printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/opened"\n' "$home" >"$home/bin/xdg-open"
    chmod +x "$home/bin/xdg-open"
    cd "$home" || return 1
    x_start_program env HOME="$home" XDG_CONFIG_HOME="$home/.config" PATH="$home/bin:$PATH" \
        "$program" --from-menu
    cd - >/dev/null || return 1
    window=$(open_from_menu Form1) || { fail "the menu start did not open Form1"; return 1; }
    click "$window" Form1 report_button
    local report="$home/Documents/IPv4 网络计算器/temp.txt" tries=$((x_wait_seconds * 10))
    while [ ! -s "$home/opened" ] && [ $((tries--)) -gt 0 ]; do sleep 0.1; done
    grep -q '^ipv4-toolkit 通配符掩码检测器' "$report" 2>/dev/null \
        || fail "a menu start wrote no report into $report"
    [ "$(cat "$home/temp.txt")" = mine ] || fail "a menu start replaced the user's own ~/temp.txt"
    [ "$(cat "$home/opened" 2>/dev/null)" = "$report" ] \
        || fail "a menu start opened \"$(cat "$home/opened" 2>/dev/null)\", not the report"
    click "$window" Form1 exit_button
    x_wait_program_end || fail "Form1's exit button did not end the menu start"
    [ "$failures" -eq "$before" ] \
        && echo "menu start: the report in the program's own folder, ~/temp.txt untouched"
}
# The desktop entry is the Linux build's: the Windows program run through a
# launcher (Wine) has none, and Wine takes neither HOME nor xdg-open from here.
if [ -z "${X_PROGRAM_LAUNCHER:-}" ]; then
    menu_start || x_stop_program
fi

if [ "$failures" -ne 0 ]; then
    echo "--- the program's output:" >&2
    cat "$x_session_dir/program.log" >&2
    exit 1
fi
