#!/usr/bin/env bash
# The bash completion as bash runs it, against the program it completes:
# what it offers after the program's name, after each subcommand, after an
# option that takes listed values and after an operand. The subcommands
# and options come from the program's own table (its hidden
# --list-subcommands and --list-options), so none can be left out.
#
# usage: check_bash_completion.sh COMPLETION PROGRAM
set -uo pipefail

# shellcheck source=/dev/null
. "$1"
program=$2
failures=0

# offered WORDS... : what the completion offers for the last word, sorted.
offered() {
    COMP_WORDS=("$program" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _ipv4_toolkit
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}
sorted() { printf '%s\n' "$@" | sort | tr '\n' ' '; }
expect() {
    local wanted got
    wanted=$(sorted $1)
    shift
    got=$(offered "$@")
    [ "$got" = "$wanted" ] || { echo "FAIL: after \"$*\": \"$got\", not \"$wanted\"" >&2; failures=$((failures + 1)); }
}

subcommands=$("$program" --list-subcommands) || { echo "FAIL: $program --list-subcommands" >&2; exit 1; }
program_options=$("$program" --list-options) || { echo "FAIL: $program --list-options" >&2; exit 1; }
for known in subnet wildcard decimal vlsm summarise summarize acl; do
    [[ " $(echo $subcommands) " == *" $known "* ]] || { echo "FAIL: the program lists no $known" >&2; failures=$((failures + 1)); }
done

expect "$(echo $subcommands $program_options)" ""
expect "subnet summarise summarize" su
expect "vlsm" vl
while read -r name aliases; do
    options=$("$program" "$name" --list-options)
    for word in $name $aliases; do
        expect "$(while read -r option values; do echo "$option"; done <<<"$options")" "$word" 10.0.0.1 -
    done
    while read -r option values; do
        [ -z "$values" ] || expect "$values" "$name" "$option" ""
    done <<<"$options"
done <<<"$subcommands"

expect "--max" summarise 10.0.0.0/8 --ma
expect "--mode" acl 10.0.0.1 --mo
expect "fewest" acl --mode f
expect "cisco cisco-named" acl --syntax cis
expect "--json --list --help" subnet -
expect "--list" subnet 10.0.0.1/8 --l
expect "--growth" vlsm 10.0.0.0/24 --g
expect "" wildcard 10.
expect "" nosuch -

[ "$failures" -eq 0 ] && echo "bash completion: as documented"
[ "$failures" -eq 0 ]
