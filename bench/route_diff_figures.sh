#!/usr/bin/env bash
# The route-table diff figure beside its floor in the same run: two
# Internet-size tables (1,000,000 IPv4 routes and 200,000 IPv6 routes, one
# in a hundred changed in the second) diffed by `ipv4-toolkit route-diff`,
# from the two files to the printed diff, against `LC_ALL=C sort -u` of the
# same two files (goal: at most twice as long). Each time is the best of
# three runs. Usage: route_diff_figures.sh BUILD_DIR
set -euo pipefail

build=$1
program=$build/program/ipv4-toolkit
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/ipv4-bench-route-tables" 1000000 200000 "$work/before.txt" "$work/after.txt"

source "$(dirname "${BASH_SOURCE[0]}")/timing.sh"

printf '%-58s %9s %9s %7s  %s\n' "route-table diff" "time s" "floor s" "ratio" "goal"
ours=$(best_seconds 3 /dev/null "$program" route-diff "$work/before.txt" "$work/after.txt")
floor=$(best_seconds 3 /dev/null env LC_ALL=C sort -u "$work/before.txt" "$work/after.txt")
printf '%-58s %9s %9s %7s  %s\n' "1,000,000 IPv4 + 200,000 IPv6 routes, 1 % changed vs sort -u" \
    "$ours" "$floor" "$(ratio "$ours" "$floor")" "<= 2"
