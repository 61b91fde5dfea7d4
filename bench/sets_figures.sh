#!/usr/bin/env bash
# The set operations' figures, each beside its floor in the same run: two
# files of 1,000,000 random CIDR lines each (the summarisation input, two
# seeds), A minus B and A xor B by `ipv4-toolkit sets`, from the text to
# the printed blocks, against `LC_ALL=C sort -u` of the two files together
# (goal: no slower). Each time is the best of three runs.
# Usage: sets_figures.sh BUILD_DIR
set -euo pipefail

build=$1
program=$build/program/ipv4-toolkit
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/ipv4-bench-summarise-input" 1000000 19 >"$work/a.txt"
"$build/bench/ipv4-bench-summarise-input" 1000000 23 >"$work/b.txt"

source "$(dirname "${BASH_SOURCE[0]}")/timing.sh"

printf '%-58s %9s %9s %7s  %s\n' "set operations" "time s" "floor s" "ratio" "goal"
floor=$(best_seconds 3 /dev/null env LC_ALL=C sort -u "$work/a.txt" "$work/b.txt")
for operation in minus xor; do
    ours=$(best_seconds 3 /dev/null "$program" sets "$work/a.txt" "$operation" "$work/b.txt")
    printf '%-58s %9s %9s %7s  %s\n' "A $operation B, 2 x 1,000,000 lines vs sort -u of both" "$ours" "$floor" \
        "$(ratio "$ours" "$floor")" "<= 1"
done
