#!/usr/bin/env bash
# The bash completion as bash runs it: the words it offers after the
# program's name, after each subcommand and after an operand.
#
# usage: check_bash_completion.sh COMPLETION
set -uo pipefail

# shellcheck source=/dev/null
. "$1"
failures=0

# complete WORDS... : what the completion offers for the last word.
offered() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _ipv4_toolkit
    echo "${COMPREPLY[*]}"
}
expect() {
    local wanted=$1
    shift
    local got
    got=$(offered "$@")
    [ "$got" = "$wanted" ] || { echo "FAIL: after \"$*\": \"$got\", not \"$wanted\"" >&2; failures=$((failures + 1)); }
}

expect "subnet wildcard decimal summarise summarize acl --help --version --from-menu" ipv4-toolkit ""
expect "subnet summarise summarize" ipv4-toolkit su
expect "--max" ipv4-toolkit summarise 10.0.0.0/8 --ma
expect "--mode" ipv4-toolkit acl 10.0.0.1 --mo
expect "--json --list --help" ipv4-toolkit subnet -
expect "--list" ipv4-toolkit subnet 10.0.0.1/8 --l
expect "--json --help" ipv4-toolkit decimal --
expect "" ipv4-toolkit wildcard 10.
expect "" ipv4-toolkit nosuch -

[ "$failures" -eq 0 ] && echo "bash completion: as documented"
[ "$failures" -eq 0 ]
