# shellcheck shell=bash
# A private Xvfb display, and the real program driven on it with xdotool.
# Sourced by the smoke test, scripts/screenshots.sh and scripts/bench.sh
# (which needs only the server). Every wait is bounded, so a window that
# never comes cannot hang the caller.

x_wait_seconds=${X_WAIT_SECONDS:-15}

x_tools_present() {
    command -v Xvfb >/dev/null && command -v xdotool >/dev/null
}

# x_session_start [SCREEN [reset]]: starts Xvfb with one screen (default
# 1600x1200x24) on a display no one uses and exports DISPLAY, and a private
# XDG_RUNTIME_DIR, which stays set even when Xvfb fails to start. Xvfb
# writes the display's number to the descriptor it is given once it accepts
# clients. Unless told "reset", it runs with -noreset: otherwise it resets
# whenever its last client leaves, and a program started during the reset
# could not connect at once.
x_session_start() {
    local screen=${1:-1600x1200x24} reset=-noreset
    [ "${2:-}" = reset ] && reset=
    x_session_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR=$x_session_dir
    # shellcheck disable=SC2086 # no -noreset is no argument
    Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp $reset \
        3>"$x_session_dir/display" >"$x_session_dir/xvfb.log" 2>&1 &
    x_server_pid=$!
    local tries=$((x_wait_seconds * 10))
    while [ ! -s "$x_session_dir/display" ]; do
        if ! kill -0 "$x_server_pid" 2>/dev/null || [ $((tries--)) -le 0 ]; then
            echo "Xvfb did not start:" >&2
            cat "$x_session_dir/xvfb.log" >&2
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$x_session_dir/display")"
}

# x_session_join: a session on the X server that DISPLAY already names
# (xvfb-run's, say), with its own XDG_RUNTIME_DIR and logs but no server to
# start or stop. Fails with a message when that display cannot be reached.
x_session_join() {
    if [ -z "${DISPLAY:-}" ] || ! xdotool getdisplaygeometry >/dev/null 2>&1; then
        echo "no X display to join: DISPLAY is \"${DISPLAY:-}\"" >&2
        return 1
    fi
    x_session_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR=$x_session_dir
}

# x_split_monitors WIDTH_A WIDTH_B HEIGHT: makes the screen two RandR
# monitors side by side, "A" (WIDTH_A x HEIGHT at the left) and "B" (WIDTH_B
# x HEIGHT beside it), which Qt takes for two screens; start the session
# with a screen of at least (WIDTH_A + WIDTH_B) x HEIGHT. Needs xrandr.
x_split_monitors() {
    local a=$1 b=$2 height=$3
    # The sizes in millimetres only need to be plausible: 96 dpi.
    xrandr --setmonitor A "$a/$((a * 254 / 960))x$height/$((height * 254 / 960))+0+0" screen >/dev/null &&
        xrandr --setmonitor B "$b/$((b * 254 / 960))x$height/$((height * 254 / 960))+$a+0" none >/dev/null
}

# Starts openbox, so windows get frames and title bars as on a desktop, and
# waits until it manages the screen (it then names itself on the root).
x_start_window_manager() {
    openbox --sm-disable >>"$x_session_dir/wm.log" 2>&1 &
    x_wm_pid=$!
    local tries=$((x_wait_seconds * 10))
    local root_property
    while root_property=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)
        [[ $root_property != *'window id'* ]]; do
        if ! kill -0 "$x_wm_pid" 2>/dev/null || [ $((tries--)) -le 0 ]; then
            echo "openbox did not start:" >&2
            cat "$x_session_dir/wm.log" >&2
            return 1
        fi
        sleep 0.1
    done
}

# Safe in an EXIT trap of a script under set -e: nothing here fails.
x_session_stop() {
    x_stop_program
    if [ -n "${x_wm_pid:-}" ]; then
        kill "$x_wm_pid" 2>/dev/null || true
        wait "$x_wm_pid" 2>/dev/null || true
        x_wm_pid=
    fi
    if [ -n "${x_server_pid:-}" ]; then
        kill "$x_server_pid" 2>/dev/null || true
        wait "$x_server_pid" 2>/dev/null || true
        x_server_pid=
    fi
    if [ -n "${x_session_dir:-}" ]; then
        rm -rf "$x_session_dir"
        x_session_dir=
    fi
}

# The program on the display, for the smoke test and the screenshots.

# x_start_program PROGRAM [ARGUMENT...]: starts the program with Qt's X11
# platform; its pid is in app_pid. X_PROGRAM_LAUNCHER runs it through
# another program ("wine" for the Windows build, which then draws with its
# own platform).
x_start_program() {
    QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8 ${X_PROGRAM_LAUNCHER:-} "$@" \
        >>"$x_session_dir/program.log" 2>&1 &
    app_pid=$!
}

x_stop_program() {
    [ -n "${app_pid:-}" ] || return 0
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

# Waits for the program to end and puts its exit status in program_status;
# fails when the program is still running when the wait runs out. Call it
# from the shell that started the program, not from a $(...) subshell: only
# the parent can collect the status.
x_wait_program_end() {
    local tries=$((x_wait_seconds * 10))
    while kill -0 "$app_pid" 2>/dev/null; do
        [ $((tries--)) -gt 0 ] || return 1
        sleep 0.1
    done
    program_status=0
    wait "$app_pid" || program_status=$?
    app_pid=
}

# The titles of the visible windows, one a line, sorted. The root window,
# which has no title, is left out, and so is the window manager's own
# check window.
x_visible_titles() {
    local window check=
    [ -n "${x_wm_pid:-}" ] && check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*# //p')
    for window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        [ "$(printf '0x%x' "$window")" = "$check" ] && continue
        xdotool getwindowname "$window" 2>/dev/null
    done | grep -v '^$' | sort
}

# Waits until the window titled $1 is the only visible window and prints its
# id. Any other visible window (one that should have closed) keeps waiting.
x_wait_only_window() {
    local title=$1 tries=$((x_wait_seconds * 10)) window name
    while [ $((tries--)) -gt 0 ]; do
        if [ "$(x_visible_titles)" = "$title" ]; then
            for window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
                name=$(xdotool getwindowname "$window" 2>/dev/null) || continue
                [ "$name" = "$title" ] && { echo "$window"; return 0; }
            done
        fi
        sleep 0.1
    done
    echo "no window \"$title\" alone on the screen; visible: $(x_visible_titles | tr '\n' '|')" >&2
    return 1
}

# The window's size in pixels as "WIDTH HEIGHT".
x_window_size() {
    xdotool getwindowgeometry "$1" | awk '/Geometry:/ { sub("x", " ", $2); print $2 }'
}

# Clicks the middle of a control given by its designed rectangle in twips
# (left top width height) in a window designed at client_width x
# client_height twips, wherever the window's current size has scaled it.
# With X_FRAMED=1 the X window holds a frame around an unscaled client
# (Wine draws its own): the client sits one side border in from the left
# and from the bottom, below the title bar.
x_click_control() {
    local window=$1 client_width=$2 client_height=$3 left=$4 top=$5 width=$6 height=$7 size
    size=$(x_window_size "$window")
    local x y
    x=$(awk -v l="$left" -v w="$width" -v cw="$client_width" -v ch="$client_height" \
        -v t="$top" -v h="$height" -v pw="${size% *}" -v ph="${size#* }" -v framed="${X_FRAMED:-0}" '
        BEGIN {
            if (framed) { side = (pw - cw / 15) / 2; x0 = side; y0 = ph - side - ch / 15; sx = sy = 1 / 15 }
            else { x0 = y0 = 0; sx = pw / cw; sy = ph / ch }
            printf "%d %d", x0 + (l + w / 2) * sx, y0 + (t + h / 2) * sy
        }')
    y=${x#* }
    x=${x% *}
    xdotool mousemove --window "$window" "$x" "$y" click 1
}
