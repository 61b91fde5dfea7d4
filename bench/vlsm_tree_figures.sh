#!/usr/bin/env bash
# The tree planner's figures beside their floor in the same run: a
# three-level IPv6 plan of 100,000 leaves (100 regions of 40 sites of 25
# LANs, each of 1 to 40 /64s) planned by `ipv4-toolkit vlsm` from its
# standard input, and its 100,000-row CSV read back by `vlsm --check`,
# each against `LC_ALL=C sort` of the same lines (goal: at most ten times
# as long). Each time is the best of three runs.
# Usage: vlsm_tree_figures.sh BUILD_DIR
set -euo pipefail

build=$1
program=$build/program/ipv4-toolkit
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk 'BEGIN { for (r = 0; r < 100; ++r) for (s = 0; s < 40; ++s) for (l = 0; l < 25; ++l)
    printf "区%d/站%d/网%d=%d\n", r, s, l, 1 + (r * 7 + s * 3 + l) % 40 }' >"$work/requirements.txt"
"$program" vlsm --csv 2001:db8::/24 <"$work/requirements.txt" >"$work/plan.csv"

source "$(dirname "${BASH_SOURCE[0]}")/timing.sh"

printf '%-58s %9s %9s %7s  %s\n' "VLSM trees" "time s" "floor s" "ratio" "goal"
ours=$(best_seconds 3 "$work/requirements.txt" "$program" vlsm 2001:db8::/24)
floor=$(best_seconds 3 "$work/requirements.txt" env LC_ALL=C sort)
printf '%-58s %9s %9s %7s  %s\n' "3-level IPv6 plan of 100,000 leaves vs sort" \
    "$ours" "$floor" "$(ratio "$ours" "$floor")" "<= 10"
ours=$(best_seconds 3 /dev/null "$program" vlsm --check "$work/plan.csv" 2001:db8::/24)
floor=$(best_seconds 3 "$work/plan.csv" env LC_ALL=C sort)
printf '%-58s %9s %9s %7s  %s\n' "--check of its 100,000-row CSV vs sort" \
    "$ours" "$floor" "$(ratio "$ours" "$floor")" "<= 10"
