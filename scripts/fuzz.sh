#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a bounded
# time on a fresh copy of its seed corpus. Any crash, sanitizer report or
# broken invariant fails the run; its input is kept under findings/.
#
#   bash scripts/fuzz.sh [seconds per target, default 20]
#
# The build is the `fuzz` preset's, in build-fuzz/. JOBS (default: every
# core) caps the parallel compiles and the targets run at once.
set -euo pipefail

seconds=${1:-20}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-fuzz
jobs=${JOBS:-$(nproc)}

(
    cd "$root"
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz --parallel "$jobs"
)

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

findings="$build/findings"
rm -rf "$findings" "$build/corpus"
mkdir -p "$findings" "$build/corpus" "$build/logs"

# One target a core at a time: each still gets its whole time on a core
# of its own, and a 2-core machine is done in half the time.
run_target() {
    local name=$1 corpus="$build/corpus/$1" log="$build/logs/$1.log" status=0
    cp -r "$root/fuzz/corpus/$name" "$corpus"
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$findings/$name-" "$corpus" >"$log" 2>&1 || status=$?
    echo "$status" >"$build/logs/$name.status"
}

names=()
for source in "$root"/fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    names+=("${name#fuzz_}")
done
running=0
for name in "${names[@]}"; do
    if ((running >= jobs)); then
        wait -n
        running=$((running - 1))
    fi
    run_target "$name" &
    running=$((running + 1))
done
wait

failed=()
for name in "${names[@]}"; do
    log="$build/logs/$name.log"
    status=$(cat "$build/logs/$name.status")
    runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
    seed=$(sed -n 's/^INFO: Seed: \([0-9]*\).*/\1/p' "$log" | head -n 1)
    if [ "$status" -eq 0 ]; then
        printf '%-24s %12s executions in %ss (seed %s)\n' "$name" "${runs:-?}" "$seconds" "$seed"
    else
        printf '%-24s FAILED (exit %s, seed %s); log %s\n' "$name" "$status" "$seed" "$log"
        grep -v -E '^(#[0-9]+|INFO:)' "$log" | tail -n 40 || true
        failed+=("$name")
    fi
done

if ((${#failed[@]} > 0)); then
    echo "Fuzzing found faults in: ${failed[*]} (inputs in $findings)" >&2
    exit 1
fi
echo "Fuzzing found nothing."
