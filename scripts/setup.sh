#!/usr/bin/env bash
# Installs what a Debian or Ubuntu machine lacks, builds the toolkit, then
# starts it ("run", the default) or runs every test ("test"): the suite, a
# bounded run of every fuzz target, the suite again under AddressSanitizer
# and UndefinedBehaviorSanitizer, and the Debian package built from the
# last commit, checked by lintian and autopkgtest.
set -euo pipefail

mode=${1:-run}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}

build() {
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --parallel "$(nproc)"
}

case "$mode" in
run)
    bash "$root/scripts/install-packages.sh"
    build
    exec "$build/program/ipv4-toolkit"
    ;;
test)
    bash "$root/scripts/install-packages.sh"
    build
    (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")
    bash "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"
    QT_QPA_PLATFORM=offscreen bash "$root/scripts/sanitize.sh"
    bash "$root/scripts/package.sh"
    ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
