#!/usr/bin/env bash
# Builds the benchmarks (the `bench` preset: Release, in build-bench/) and
# prints their table twice, at QT_SCALE_FACTOR=1 and 2: every figure beside
# the floor measured in the same run. Installs whatever is missing (with
# sudo when not root) and runs the windows on the real X11 platform under
# an Xvfb of its own, or offscreen where Xvfb cannot start.
#
# JOBS (default: every core) caps the parallel compiles; SCALES (default
# "1 2") names the scale factors. Arguments go to the driver: group names
# (startup keystroke resize list long-lists vlsm pure) run only those groups;
# cli alone runs only the command line's figures, which otherwise come first,
# summarise alone only the summarisation figures, which come next,
# route-diff alone only the route-table diff's figure, after them, sets
# alone only the set operations' figures, which follow, prefix-list alone
# only the prefix lists' figures, after them, and vlsm-tree alone only the
# tree planner's, after them.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-bench
jobs=${JOBS:-$(nproc)}
scales=${SCALES:-1 2}
. "$root/scripts/lib/x_session.sh"

# The build's output only when it fails, so the table stands alone.
build() {
    local log=$build/bench-build.log
    mkdir -p "$build"
    if ! (cd "$root" && cmake --preset bench && cmake --build --preset bench --parallel "$jobs") >"$log" 2>&1; then
        cat "$log" >&2
        exit 1
    fi
}

# ipcalc-ng, python3 and aggregate are the command line's peers.
bash "$root/scripts/install-packages.sh" libbenchmark-dev xvfb ipcalc-ng python3 aggregate
build

trap x_session_stop EXIT
export LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_LOGGING_RULES='qt.qpa.*=false'
# Room, at twice the scale, for the largest window at one and a half times
# its size beside the plain floor window of the resize figures. The server
# resets after each start-up probe, as the start-up goal was first
# measured; without the resets both probes come out some 25 ms faster and
# their ratio higher.
if x_session_start 3840x2400x24 reset; then
    export QT_QPA_PLATFORM=xcb
    echo "Benchmarks on xcb, Xvfb $DISPLAY ($(nproc) cores)" >&2
else
    export QT_QPA_PLATFORM=offscreen
    echo "Benchmarks offscreen: Xvfb could not start ($(nproc) cores)" >&2
fi
# The command line's figures do not depend on the scale: once, first.
if [ $# -eq 0 ] || [[ " $* " == *" cli "* ]]; then
    echo
    echo "The command line"
    echo
    "$build/bench/ipv4-bench-cli"
fi
[ "$*" = cli ] && exit 0
if [ $# -eq 0 ] || [[ " $* " == *" summarise "* ]]; then
    echo
    echo "Route summarisation"
    echo
    bash "$root/bench/summarise_figures.sh" "$build"
    [ "$*" != summarise ] || exit 0
fi
if [ $# -eq 0 ] || [[ " $* " == *" route-diff "* ]]; then
    echo
    echo "Route-table diff"
    echo
    bash "$root/bench/route_diff_figures.sh" "$build"
    [ "$*" != route-diff ] || exit 0
fi
if [ $# -eq 0 ] || [[ " $* " == *" sets "* ]]; then
    echo
    echo "Set operations"
    echo
    bash "$root/bench/sets_figures.sh" "$build"
    [ "$*" != sets ] || exit 0
fi
if [ $# -eq 0 ] || [[ " $* " == *" prefix-list "* ]]; then
    echo
    echo "Prefix lists"
    echo
    bash "$root/bench/prefix_list_figures.sh" "$build"
    [ "$*" != prefix-list ] || exit 0
fi
if [ $# -eq 0 ] || [[ " $* " == *" vlsm-tree "* ]]; then
    echo
    echo "VLSM trees"
    echo
    bash "$root/bench/vlsm_tree_figures.sh" "$build"
    [ "$*" != vlsm-tree ] || exit 0
fi
for scale in $scales; do
    echo
    echo "QT_SCALE_FACTOR=$scale"
    echo
    QT_SCALE_FACTOR=$scale "$build/bench/ipv4-bench" "$@"
done
