#!/usr/bin/env bash
# Builds the toolkit and its whole test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build directory of its own, then runs the
# suite. Any report (memory error, undefined behaviour, leak) fails the run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SANITIZE_BUILD_DIR:-$root/build-asan}
jobs=${JOBS:-$(nproc)}

# Debug keeps Qt's and the project's assertions on alongside the sanitizers.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DIPV4_SANITIZE=ON >/dev/null
cmake --build "$build" --parallel "$jobs"

# No strict_string_checks: libxkbcommon-x11 rightly passes strndup names that
# are not NUL-terminated, which that check reports.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

cd "$build"
ctest --output-on-failure --parallel "$jobs"
