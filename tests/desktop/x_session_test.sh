#!/usr/bin/env bash
# The program on a desktop-like X session: Xvfb split into two monitors,
# "A" at scale 1 and "B" at scale 2, with openbox framing the windows. It
# checks that the window class of the real program is the desktop entry's
# StartupWMClass however the binary is named, and, under a headless weston
# where one starts, that its Wayland app id is the entry's name; then it
# runs the Qt test of screens and colours (TEST) on the X display.
#
# usage: x_session_test.sh PROGRAM TEST DESKTOP_ENTRY
# Exits 77 (skipped) when Xvfb, xdotool, xrandr, xprop or openbox is missing.
set -uo pipefail

program=$1 test=$2 entry=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../../scripts/lib/x_session.sh"
. "$here/../smoke/window_designs.sh"

for tool in Xvfb xdotool xrandr xprop openbox; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
x_session_start 3200x1080x24 || exit 1
trap 'x_session_stop; [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null' EXIT
x_split_monitors 1280 1920 1080 || { echo "xrandr could not make two monitors" >&2; exit 1; }
x_start_window_manager || exit 1
export QT_SCREEN_SCALE_FACTORS="A=1;B=2"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# X11: docks match WM_CLASS's class (its second string) to StartupWMClass.
wanted_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted_class" ] || fail "the desktop entry has no StartupWMClass"
ln -s "$program" "$x_session_dir/another-name"
for binary in "$program" "$x_session_dir/another-name"; do
    x_start_program "$binary"
    if menu=$(x_wait_only_window "$menu_title"); then
        class=$(xprop -id "$menu" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
        if [ "$class" = "$wanted_class" ]; then
            echo "started as $(basename "$binary"): WM_CLASS class \"$class\""
        else
            fail "started as $(basename "$binary"), the window class is \"$class\", not \"$wanted_class\""
        fi
    else
        fail "the menu did not open"
    fi
    x_stop_program
done

# Wayland: the compositor matches the app id to the entry's file name.
if command -v weston >/dev/null; then
    wanted_id=$(basename "$entry" .desktop)
    weston --backend=headless-backend.so --socket=wayland-x-session-test --idle-time=0 \
        >"$x_session_dir/weston.log" 2>&1 &
    weston_pid=$!
    tries=$((x_wait_seconds * 10))
    until [ -S "$XDG_RUNTIME_DIR/wayland-x-session-test" ] || [ $((tries--)) -le 0 ]; do sleep 0.1; done
    if [ -S "$XDG_RUNTIME_DIR/wayland-x-session-test" ]; then
        WAYLAND_DISPLAY=wayland-x-session-test WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland \
            "$program" >"$x_session_dir/wayland.log" 2>&1 &
        wayland_pid=$!
        tries=$((x_wait_seconds * 10))
        # The window is up once its first frame is committed.
        until grep -q 'wl_surface@[0-9]*\.commit' "$x_session_dir/wayland.log" || [ $((tries--)) -le 0 ]; do
            sleep 0.1
        done
        kill "$wayland_pid" 2>/dev/null
        wait "$wayland_pid" 2>/dev/null
        app_id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)").*/\1/p' "$x_session_dir/wayland.log" | head -n 1)
        if [ "$app_id" = "$wanted_id" ]; then
            echo "on Wayland: app id \"$app_id\""
        else
            fail "on Wayland the app id is \"$app_id\", not \"$wanted_id\""
        fi
    else
        echo "weston did not start here: the Wayland app id is not checked"
    fi
fi

# Bad input stays harmless: whatever style, platform theme or scale factor
# the user passes, the menu opens at a usable size. Each case is a
# variable (VAR=VALUE, or none as "-") and the program's arguments.
harmless_cases=(
    "- -style no-such-style"
    "QT_STYLE_OVERRIDE=no-such-style"
    "QT_QPA_PLATFORMTHEME=no-such-theme"
    "QT_SCALE_FACTOR=0"
    "QT_SCALE_FACTOR=-1"
    "QT_SCALE_FACTOR=nan"
    "QT_SCALE_FACTOR=1e308"
    "QT_SCALE_FACTOR=0.01"
    "QT_SCALE_FACTOR=abc"
    "QT_SCREEN_SCALE_FACTORS=A=inf;B=0"
    "QT_SCREEN_SCALE_FACTORS=1e308;nan"
)
menu_size=$(awk -v c="$menu_client" 'BEGIN { split(c, t, " "); printf "%d %d", t[1] / 15, t[2] / 15 }')
for case in "${harmless_cases[@]}"; do
    read -r variable arguments <<<"$case"
    # shellcheck disable=SC2086 # the arguments are words on purpose
    if [ "$variable" = - ]; then
        x_start_program "$program" $arguments
    else
        x_start_program env "$variable" "$program" $arguments
    fi
    if menu=$(x_wait_only_window "$menu_title"); then
        size=$(x_window_size "$menu")
        # At least half the designed size in each direction.
        if awk -v s="$size" -v d="$menu_size" \
            'BEGIN { split(s, a, " "); split(d, b, " "); exit !(a[1] * 2 >= b[1] && a[2] * 2 >= b[2]) }'; then
            echo "$case: the menu opens at $size"
        else
            fail "$case: the menu is $size, designed $menu_size"
        fi
    else
        fail "$case: no menu"
    fi
    x_stop_program
done

QT_QPA_PLATFORM=xcb "$test" || fail "the Qt test on X11 failed"
exit $((failures != 0))
