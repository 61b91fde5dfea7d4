#!/usr/bin/env bash
# The summarisation figures, each beside its floor in the same run:
#   - a million random CIDR lines summarised exactly by `ipv4-toolkit
#     summarise`, from the text to the printed blocks, against
#     `LC_ALL=C sort -u` of the same file (goal: no slower);
#   - a million random IPv6 prefix lines (lengths 32 to 64 in 2000::/3)
#     summarised exactly the same way, against `LC_ALL=C sort -u` of their
#     file (goal: no slower);
#   - the same on 100,000 of those lines against Python's
#     ipaddress.collapse_addresses and Debian's aggregate (ratios, no goal);
#   - the best cover by at most 1,000 blocks of the million (goal: under a
#     second);
#   - the best cover by at most N blocks of 300,000 and of the million
#     lines, N from 1,000 to one below the exact count E, against the exact
#     summary of the same lines (goal: at most three times as long).
# Each time is the best of three runs (one for aggregate, which takes
# minutes). Usage: summarise_figures.sh BUILD_DIR
set -euo pipefail

build=$1
program=$build/program/ipv4-toolkit
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/ipv4-bench-summarise-input" 1000000 >"$work/million.txt"
head -n 100000 "$work/million.txt" >"$work/hundred-thousand.txt"
head -n 300000 "$work/million.txt" >"$work/three-hundred-thousand.txt"
"$build/bench/ipv4-bench-summarise-input" 1000000 19 6 >"$work/million6.txt"

source "$(dirname "${BASH_SOURCE[0]}")/timing.sh"

collapse='import ipaddress, sys
nets = [ipaddress.ip_network(line.strip()) for line in sys.stdin if line.strip()]
for net in ipaddress.collapse_addresses(nets):
    print(net)'

printf '%-58s %9s %9s %7s  %s\n' "summarisation" "time s" "floor s" "ratio" "goal"
ours=$(best_seconds 3 "$work/million.txt" "$program" summarise)
floor=$(best_seconds 3 "$work/million.txt" env LC_ALL=C sort -u)
printf '%-58s %9s %9s %7s  %s\n' "exact, 1,000,000 lines, text to blocks vs sort -u" "$ours" "$floor" \
    "$(ratio "$ours" "$floor")" "<= 1"
ours=$(best_seconds 3 "$work/million6.txt" "$program" summarise)
floor=$(best_seconds 3 "$work/million6.txt" env LC_ALL=C sort -u)
printf '%-58s %9s %9s %7s  %s\n' "exact, 1,000,000 IPv6 prefix lines vs sort -u" "$ours" "$floor" \
    "$(ratio "$ours" "$floor")" "<= 1"
ours=$(best_seconds 3 "$work/hundred-thousand.txt" "$program" summarise)
if command -v python3 >/dev/null; then
    peer=$(best_seconds 3 "$work/hundred-thousand.txt" python3 -c "$collapse")
    printf '%-58s %9s %9s %7s  %s\n' "exact, 100,000 lines vs Python collapse_addresses" "$ours" "$peer" \
        "$(ratio "$ours" "$peer")" "-"
fi
if command -v aggregate >/dev/null; then
    peer=$(best_seconds 1 "$work/hundred-thousand.txt" aggregate -q)
    printf '%-58s %9s %9s %7s  %s\n' "exact, 100,000 lines vs aggregate" "$ours" "$peer" \
        "$(ratio "$ours" "$peer")" "-"
fi
ours=$(best_seconds 3 "$work/million.txt" "$program" summarise --max 1000)
printf '%-58s %9s %9s %7s  %s\n' "at most 1,000 blocks, 1,000,000 lines" "$ours" "1.000" \
    "$(ratio "$ours" 1)" "< 1"

# The exact count E of a file's summary, from its closing line.
exact_count() {
    local text
    text=$("$program" summarise <"$1")
    printf '%s\n' "$text" | tail -n 1 | sed -n 's/.*汇总为 \([0-9]*\) 条.*/\1/p'
}

for lines in 300000 1000000; do
    case $lines in
        300000) input=$work/three-hundred-thousand.txt label=300,000 ;;
        *) input=$work/million.txt label=1,000,000 ;;
    esac
    count=$(exact_count "$input")
    floor=$(best_seconds 3 "$input" "$program" summarise)
    for budget in 1000 100000 $((count / 2)) $((count - 1000)) $((count - 1)); do
        ours=$(best_seconds 3 "$input" "$program" summarise --max "$budget")
        printf '%-58s %9s %9s %7s  %s\n' "at most $budget of E = $count, $label lines vs exact" \
            "$ours" "$floor" "$(ratio "$ours" "$floor")" "<= 3"
    done
done
