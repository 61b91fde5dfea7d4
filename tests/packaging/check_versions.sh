#!/usr/bin/env bash
# One version everywhere: the project's, the Debian changelog's newest
# entry, a release in the metainfo (software centres show it) and the
# manual pages' footers.
#
# usage: check_versions.sh VERSION CHANGELOG METAINFO MAN_PAGE...
set -uo pipefail

version=$1 changelog=$2 metainfo=$3
shift 3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The newest entry's first line: "ipv4-toolkit (VERSION) DISTRIBUTION; ...".
debian=$(sed -n '1s/^ipv4-toolkit (\([^)]*\)).*/\1/p' "$changelog")
[ "$debian" = "$version" ] || fail "debian/changelog is at \"$debian\", the project at $version"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo lists no release $version"
for page in "$@"; do
    grep -q "^\.TH .*\"ipv4-toolkit $version\"" "$page" || fail "the manual page $page is not for version $version"
done

[ "$failures" -eq 0 ] && echo "version $version throughout"
[ "$failures" -eq 0 ]
