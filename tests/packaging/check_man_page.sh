#!/usr/bin/env bash
# The manual page as lintian and man(1) read it: mandoc's lint and groff
# with every warning on, through preconv for the Chinese captions. Any
# message fails.
#
# usage: check_man_page.sh MANDOC GROFF PAGE [SECTION...]
# The sections default to the English page's; a translated page names its
# own.
set -uo pipefail

mandoc=$1 groff=$2 page=$3
shift 3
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

# Every subcommand, option and JSON key, in every language.
for word in subnet wildcard decimal '\\-\\-json' '\\-\\-list' '\\-\\-from\\-menu' \
    address mask_length mask class subnet_bits subnet_count host_bits host_count remark warning \
    network broadcast first_host last_host bits host subnets octets report dotted; do
    grep -q -E "^\.(B|BR|BI|TP) .*(^|[ \"])$word([ ,\"]|$)|^\.(B|BR|BI) $word\$" "$page" \
        || grep -q -E "^\.B[RI]? $word( |$)" "$page" \
        || { echo "FAIL: the page does not document $word" >&2; failures=$((failures + 1)); }
done

[ "$failures" -eq 0 ] && echo "$(basename "$page"): no warnings"
[ "$failures" -eq 0 ]
