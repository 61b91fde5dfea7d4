#!/usr/bin/env bash
# Builds the benchmarks in Release and prints their table: every figure
# beside the floor measured in the same run. Installs whatever is missing
# (with sudo when not root) and runs the windows on the real X11 platform
# under an Xvfb of its own, or offscreen where Xvfb cannot start.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-bench

build() {
    local log=$build/bench-build.log
    mkdir -p "$build"
    if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
               -DIPV4_BENCHMARKS=ON -DBUILD_TESTING=OFF \
           && cmake --build "$build" --parallel "$(nproc)" --target ipv4-bench; } >"$log" 2>&1; then
        cat "$log" >&2
        exit 1
    fi
}

xvfb_pid=
runtime_dir=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    [ -n "$runtime_dir" ] && rm -rf "$runtime_dir"
}
trap cleanup EXIT

# Starts Xvfb on the first free display from :90 on and sets `display`.
# It runs in this shell, not a subshell, so the EXIT trap knows its pid.
display=
start_xvfb() {
    command -v Xvfb >/dev/null || return 1
    local candidate
    for candidate in $(seq 90 160); do
        [ -e "/tmp/.X11-unix/X$candidate" ] || [ -e "/tmp/.X$candidate-lock" ] && continue
        Xvfb ":$candidate" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            if [ -e "/tmp/.X11-unix/X$candidate" ]; then
                display=$candidate
                return 0
            fi
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    return 1
}

bash "$root/scripts/install-packages.sh" libbenchmark-dev xvfb
build

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$runtime_dir QT_LOGGING_RULES='qt.qpa.*=false'
if start_xvfb; then
    export QT_QPA_PLATFORM=xcb DISPLAY=":$display"
    echo "Benchmarks on xcb, Xvfb :$display ($(nproc) cores)" >&2
else
    export QT_QPA_PLATFORM=offscreen
    echo "Benchmarks offscreen: Xvfb could not start ($(nproc) cores)" >&2
fi
"$build/bench/ipv4-bench"
