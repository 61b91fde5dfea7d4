#!/usr/bin/env bash
# The manual page as lintian and man(1) read it: mandoc's lint and groff
# with every warning on, through preconv for the Chinese captions. Any
# message fails. Then the page against the program it documents: every
# subcommand of the program's own table has an entry in the page's
# subcommands section, and every option of the program and of each
# subcommand is documented (the program lists them with its hidden
# --list-subcommands and --list-options), so none can be left out.
#
# usage: check_man_page.sh MANDOC GROFF PROGRAM PAGE [SECTION...]
# The sections default to the English page's; a translated page names its
# own, the fourth being its subcommands section.
set -uo pipefail

mandoc=$1 groff=$2 program=$3 page=$4
shift 4
sections=("$@")
[ ${#sections[@]} -gt 0 ] || sections=(NAME SYNOPSIS DESCRIPTION SUBCOMMANDS OPTIONS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES)
failures=0

lint=$("$mandoc" -T lint -W warning "$page" 2>&1)
status=$?
if [ "$status" -ne 0 ] || [ -n "$lint" ]; then
    echo "FAIL: mandoc -T lint (exit $status):" >&2
    echo "$lint" >&2
    failures=$((failures + 1))
fi

warnings=$("$groff" -k -ww -man -Tutf8 -z "$page" 2>&1)
status=$?
if [ "$status" -ne 0 ] || [ -n "$warnings" ]; then
    echo "FAIL: groff -ww (exit $status):" >&2
    echo "$warnings" >&2
    failures=$((failures + 1))
fi

# The page names the sections a reader looks for.
for section in "${sections[@]}"; do
    grep -q -x "\.SH \"\{0,1\}$section\"\{0,1\}" "$page" || { echo "FAIL: no section $section" >&2; failures=$((failures + 1)); }
done

# Every subcommand: an entry of its own (a tagged paragraph beginning with
# its name, its aliases after it) in the subcommands section.
subcommands=$("$program" --list-subcommands) || { echo "FAIL: $program --list-subcommands" >&2; exit 1; }
section=$(sed -n "/^\.SH \"\{0,1\}${sections[3]}\"\{0,1\}\$/,/^\.SH /p" "$page")
entries=$(grep -A1 -E '^\.(TP|TQ)$' <<<"$section")
while read -r name aliases; do
    entry=$(grep -E "^\.B[IR]? \"?$name([ \"]|\$)" <<<"$entries") \
        || { echo "FAIL: no entry for the subcommand $name in ${sections[3]}" >&2; failures=$((failures + 1)); }
    for alias in $aliases; do
        grep -E "[ \"]$alias([ \"]|\$)" >/dev/null <<<"$entry" \
            || { echo "FAIL: the entry for $name does not name $alias" >&2; failures=$((failures + 1)); }
    done
done <<<"$subcommands"

# Every option of the program and of every subcommand, as the page writes
# it in bold (\-\-growth).
options=$("$program" --list-options)
while read -r name aliases; do
    options+=$'\n'$("$program" "$name" --list-options | cut -d' ' -f1)
done <<<"$subcommands"
for option in $(sort -u <<<"$options"); do
    written=${option//-/\\\\-}
    grep -E "(^\.(B|BR|BI|RB|TP|IP) .*|\\\\fB)\"?$written([^a-z\\\\]|\\\\[^-]|\$)" "$page" >/dev/null \
        || { echo "FAIL: the page does not document $option" >&2; failures=$((failures + 1)); }
done

# Every JSON key, in every language.
for word in \
    address mask_length mask class subnet_bits subnet_count host_bits host_count remark warning \
    network broadcast first_host last_host bits host subnets octets report dotted \
    expanded zone prefix_length last_address address_count address_count_log2 count_64 ptr reverse_zones \
    type type_block type_rfc globally_reachable embedded_ipv4 kind ipv4 server port new_length total index \
    interface_id link_local solicited_node multicast_mac ipv6 global_id; do
    grep -q -E "^\.(B|BR|BI|TP) .*(^|[ \"])$word([ ,\"]|$)|^\.(B|BR|BI) $word\$" "$page" \
        || grep -q -E "^\.B[RI]? $word( |$)" "$page" \
        || { echo "FAIL: the page does not document $word" >&2; failures=$((failures + 1)); }
done

[ "$failures" -eq 0 ] && echo "$(basename "$page"): no warnings"
[ "$failures" -eq 0 ]
