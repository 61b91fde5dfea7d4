#!/usr/bin/env bash
# Builds the toolkit and its whole test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer (the `asan` preset, in build-asan/), then runs
# the suite offscreen. Any report (memory error, undefined behaviour, leak)
# fails the run; the sanitizers' options are the test preset's.
#
# JOBS (default: every core) caps the parallel compiles and tests.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

cd "$root"
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$jobs"
ctest --preset asan --parallel "$jobs"
