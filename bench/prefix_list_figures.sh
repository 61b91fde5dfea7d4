#!/usr/bin/env bash
# The prefix lists' figures, each beside its floor in the same run:
#   - `ipv4-toolkit prefix-list` for 100,000 random routes (the
#     summarisation input: lengths 20 to 32, a fixed seed), from the text to
#     the printed lines, against `LC_ALL=C sort -u` of the same file, and
#     against one second (goal: under it);
#   - the modes that rest on ORTC growing in proportion to their input:
#     `prefix-list` and `acl --mode contiguous-deny` on 10,000, 100,000 and
#     1,000,000 of those lines, each time against the time for a tenth of
#     them (goal: ten times the routes in at most twelve times the time);
# then the line counts side by side on a few sets, each read as routes by
# `prefix-list` and as addresses by `acl` in the modes contiguous,
# contiguous-deny and deny, "*" marking a count proven the fewest, and the
# share of the sets each one proved (the proof rate). Each time is the best
# of three runs. Usage: prefix_list_figures.sh BUILD_DIR
set -euo pipefail

build=$1
program=$build/program/ipv4-toolkit
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/ipv4-bench-summarise-input" 1000000 >"$work/1000000.txt"
head -n 100000 "$work/1000000.txt" >"$work/100000.txt"
head -n 10000 "$work/1000000.txt" >"$work/10000.txt"

source "$(dirname "${BASH_SOURCE[0]}")/timing.sh"

printf '%-58s %9s %9s %7s  %s\n' "prefix lists" "time s" "floor s" "ratio" "goal"
ours=$(best_seconds 3 "$work/100000.txt" "$program" prefix-list)
floor=$(best_seconds 3 "$work/100000.txt" env LC_ALL=C sort -u)
printf '%-58s %9s %9s %7s  %s\n' "prefix-list, 100,000 routes vs sort -u" "$ours" "$floor" \
    "$(ratio "$ours" "$floor")" "-"
printf '%-58s %9s %9s %7s  %s\n' "prefix-list, 100,000 routes vs one second" "$ours" "1.000" \
    "$(ratio "$ours" 1)" "< 1"

for mode in prefix-list contiguous-deny; do
    if [ "$mode" = prefix-list ]; then command=("$program" prefix-list); else command=("$program" acl --mode "$mode"); fi
    before=""
    for lines in 10000 100000 1000000; do
        took=$(best_seconds 3 "$work/$lines.txt" "${command[@]}")
        if [ -n "$before" ]; then
            printf '%-58s %9s %9s %7s  %s\n' "${command[*]:1}, $lines lines vs $((lines / 10))" "$took" "$before" \
                "$(ratio "$took" "$before")" "<= 12"
        fi
        before=$took
    done
done

# The sets of the line counts, one file each, one item a line.
sets=$work/sets
mkdir -p "$sets"
python3 - "$sets" <<'EOF'
import ipaddress, random, sys

out = sys.argv[1]

# Each set is NN.txt, its caption NN.caption.
def write(name, items):
    number, caption = name.split(" ", 1)
    with open(f"{out}/{number}.txt", "w") as f:
        f.write("".join(f"{item}\n" for item in items))
    with open(f"{out}/{number}.caption", "w") as f:
        f.write(caption)

write("01 10.0.0.1-10.0.0.254 as host routes", (f"10.0.0.{i}/32" for i in range(1, 255)))
write("02 every /24 of 10.0.0.0/16 but 10.0.5.0/24", (f"10.0.{i}.0/24" for i in range(256) if i != 5))
random.seed(28)
scattered = random.sample(range(1 << 16), 20)
write("03 twenty scattered /24s, each but one host",
      (f"10.{s >> 8}.{s & 255}.{h}/32" for s in scattered for h in range(256) if h != 7))
network = ipaddress.ip_network("2001:db8:0:100::/56")
write("04 254 of the 256 /64s of an IPv6 /56",
      (str(n) for i, n in enumerate(network.subnets(new_prefix=64)) if i not in (0, 2)))
write("05 10,000 random /24s", sorted({f"{random.randrange(256)}.{random.randrange(256)}.{random.randrange(256)}.0/24"
                                       for _ in range(10000)}))
write("06 every /25 and /26 of 10.0.0.0/24 but one /26",
      [f"10.0.0.{i * 128}/25" for i in range(2)] + [f"10.0.0.{i * 64}/26" for i in range(4) if i != 2])
EOF
cp "$work/100000.txt" "$sets/07.txt"
echo "100,000 random routes of lengths 20-32" >"$sets/07.caption"

# counts PROGRAM ARGS... < SET: "lines" or "lines*" (proven) from the JSON
# objects written (one per family), "-" where a line was refused.
counts() {
    local json
    json=$("$@" --json 2>/dev/null || true)
    printf '%s\n' "$json" | python3 -c '
import json, sys
objects = [json.loads(line) for line in sys.stdin if line.strip()]
if not objects or any(o.get("bad_lines") for o in objects):
    print("-")
else:
    lines = sum(len(o["lines"]) for o in objects)
    print(f"{lines}*" if all(o["proven_minimal"] for o in objects) else str(lines))'
}

echo
printf '%-50s %12s %16s %10s %12s\n' "lines for the set (* proven the fewest)" contiguous contiguous-deny deny prefix-list
declare -A proven=() shown=()
for set in "$sets"/*.txt; do
    row=()
    for mode in contiguous contiguous-deny deny prefix-list; do
        if [ "$mode" = prefix-list ]; then
            count=$(counts "$program" prefix-list <"$set")
        else
            count=$(counts "$program" acl --mode "$mode" <"$set")
        fi
        row+=("$count")
        if [ "$count" != - ]; then
            shown[$mode]=$(( ${shown[$mode]:-0} + 1 ))
            [[ $count != *\* ]] || proven[$mode]=$(( ${proven[$mode]:-0} + 1 ))
        fi
    done
    printf '%-50s %12s %16s %10s %12s\n' "$(cat "${set%.txt}.caption")" "${row[@]}"
done
rates=()
for mode in contiguous contiguous-deny deny prefix-list; do
    rates+=("${proven[$mode]:-0}/${shown[$mode]:-0}")
done
printf '%-50s %12s %16s %10s %12s\n' "proven" "${rates[@]}"
