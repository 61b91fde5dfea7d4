#!/usr/bin/env bash
# The wildcard mask checker typed through a real Chinese input method: ibus
# with its libpinyin engine in Chinese, full-width mode, on an Xvfb and a
# D-Bus session of its own. Full-width mode commits the digits as U+FF10 to
# U+FF19 and the full-stop key as "。" or "．"; a full stop typed while a
# pinyin composition is shown commits it. The report the checker writes
# shows what its address boxes hold.
#
# usage: input_method_test.sh PROGRAM
# Exits 77 (skipped) when Xvfb, xdotool, dbus-launch, gsettings, ibus or its
# libpinyin engine is not installed.
set -uo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../../scripts/lib/x_session.sh"
. "$here/window_designs.sh"

for tool in ibus ibus-daemon dbus-launch gsettings; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
if ! x_tools_present || [ ! -x /usr/libexec/ibus-engine-libpinyin ]; then
    echo "Xvfb, xdotool or ibus-libpinyin is not installed: skipped"
    exit 77
fi

x_session_start || exit 1
stop_session() {
    x_stop_program
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && ibus exit >/dev/null 2>&1
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    x_session_stop
}
trap stop_session EXIT

# A home of its own: the engine's settings (a key file, no dconf needed),
# ibus's socket, and an xdg-open that opens nothing.
export HOME=$x_session_dir/home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache GSETTINGS_BACKEND=keyfile
mkdir -p "$HOME/bin" "$x_session_dir/work"
printf '#!/bin/sh\nexit 0\n' >"$HOME/bin/xdg-open"
chmod +x "$HOME/bin/xdg-open"
export PATH=$HOME/bin:$PATH

eval "$(dbus-launch --sh-syntax)" || { echo "no D-Bus session could be started" >&2; exit 1; }
gsettings set com.github.libpinyin.ibus-libpinyin.libpinyin init-chinese true
gsettings set com.github.libpinyin.ibus-libpinyin.libpinyin init-full true
gsettings set com.github.libpinyin.ibus-libpinyin.libpinyin init-full-punct true
ibus-daemon --daemonize --replace --panel=disable --emoji-extension=disable
tries=$((x_wait_seconds * 10))
until [ "$(ibus engine 2>/dev/null)" = libpinyin ]; do
    ibus engine libpinyin >/dev/null 2>&1
    [ $((tries--)) -gt 0 ] || { echo "ibus did not take the libpinyin engine" >&2; exit 1; }
    sleep 0.1
done
export QT_IM_MODULE=ibus

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# typed KEYS ADDRESS: types KEYS into the checker's first box, its text
# selected as the window opens, and expects the report's address line to
# read ADDRESS. The input method answers in its own time, so the report is
# written again until it shows the address or the wait runs out.
typed() {
    local keys=$1 expected="IP 地址:$2" window line tries=$((x_wait_seconds * 2))
    cd "$x_session_dir/work" || return 1
    x_start_program "$program"
    cd - >/dev/null || return 1
    window=$(open_from_menu Form1) || { fail "the menu did not open Form1"; return 1; }
    xdotool type --delay 60 "$keys"
    while :; do
        # shellcheck disable=SC2046 # the design fields are numbers, split on purpose
        x_click_control "$window" $(design Form1 client) $(design Form1 report_button)
        sleep 0.5
        line=$(grep '^IP 地址:' "$x_session_dir/work/temp.txt" 2>/dev/null | tr -d '\r')
        [ "$line" = "$expected" ] && break
        [ $((tries--)) -gt 0 ] || { fail "typing \"$keys\" gave \"$line\", not \"$expected\""; break; }
    done
    # shellcheck disable=SC2046
    x_click_control "$window" $(design Form1 client) $(design Form1 exit_button)
    x_wait_program_end || { fail "Form1's exit button did not end the program"; x_stop_program; }
    rm -f "$x_session_dir/work/temp.txt"
    [ "$line" = "$expected" ] && echo "typed \"$keys\": $expected"
}

# Full-width digits and "。" fill the four boxes.
typed 192.168.1.1 192.168.1.1
# "ni" is composed, the full stop commits it and moves on once.
typed ni.1 你.1.128.0

if [ "$failures" -ne 0 ]; then
    echo "--- the program's output:" >&2
    cat "$x_session_dir/program.log" >&2
    exit 1
fi
