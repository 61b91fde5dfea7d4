#!/usr/bin/env bash
# Installs what a Debian or Ubuntu machine lacks, builds the toolkit (the
# `dev` preset, in build/), then starts it ("run", the default) or runs
# every test ("test"): the suite, a bounded run of every fuzz target, the
# suite again under AddressSanitizer and UndefinedBehaviorSanitizer, the
# Debian package built from the last commit, checked by lintian and
# autopkgtest, and the Windows build with its tests under Wine
# (scripts/windows.sh; its first run builds and caches a Qt for Windows).
#
# JOBS (default: every core) caps the parallel compiles and tests;
# FUZZ_SECONDS (default 20) is each fuzz target's time in the test run.
set -euo pipefail

mode=${1:-run}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export JOBS=${JOBS:-$(nproc)}

# In a subshell: the program starts in the caller's directory, where its
# calculators write their files.
build() {
    (
        cd "$root"
        cmake --preset dev >/dev/null
        cmake --build --preset dev --parallel "$JOBS"
    )
}

case "$mode" in
run)
    bash "$root/scripts/install-packages.sh"
    build
    exec "$root/build/program/ipv4-toolkit"
    ;;
test)
    bash "$root/scripts/install-packages.sh"
    # The Windows build (with a Qt for Windows to build first on a machine
    # without one cached, the longest step) starts now, in a session of its
    # own at the lowest priority, and fills the time the Linux steps leave
    # the cores idle (waiting on Xvfb, the fuzzers' clocks, lintian,
    # autopkgtest). Where the kernel groups processes by session it gets a
    # fair share of the cores instead; the total time is the same either
    # way. The Windows step waits for it, then packs and tests.
    windows_log=$(mktemp)
    setsid nice -n 19 bash "$root/scripts/windows.sh" build >"$windows_log" 2>&1 &
    windows_build=$!
    trap 'kill -- -"$windows_build" 2>/dev/null || true; rm -f "$windows_log"' EXIT
    build
    (cd "$root" && ctest --preset dev --parallel "$JOBS")
    bash "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"
    bash "$root/scripts/sanitize.sh"
    # The suite has just run on these sources: the package's build skips
    # its own run (Debian's nocheck); its autopkgtests still test the
    # installed program.
    IPV4_PACKAGE_NOCHECK=1 bash "$root/scripts/package.sh"
    if ! wait "$windows_build"; then
        cat "$windows_log" >&2
        exit 1
    fi
    cat "$windows_log"
    bash "$root/scripts/windows.sh"
    ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
