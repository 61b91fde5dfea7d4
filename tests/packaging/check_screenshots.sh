#!/usr/bin/env bash
# Every screenshot the metainfo names is one of ours, in docs/screenshots,
# at the size the metainfo gives; and every picture there is named.
#
# usage: check_screenshots.sh METAINFO SCREENSHOT_DIR
set -uo pipefail

metainfo=$1 dir=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

images=$(grep -o '<image [^>]*>[^<]*</image>' "$metainfo")
[ -n "$images" ] || fail "the metainfo names no screenshot"
named=()
while read -r image; do
    [ -n "$image" ] || continue
    width=$(sed -n 's/.*width="\([0-9]*\)".*/\1/p' <<<"$image")
    height=$(sed -n 's/.*height="\([0-9]*\)".*/\1/p' <<<"$image")
    name=$(sed 's|.*/\([^/<]*\)</image>|\1|' <<<"$image")
    named+=("$name")
    png=$dir/$name
    if [ ! -f "$png" ]; then
        fail "the metainfo names $name, which is not in $dir"
        continue
    fi
    kind=$(file -b "$png")
    grep -q "PNG image data, $width x $height," <<<"$kind" \
        || fail "$name is $kind, the metainfo says ${width}x$height"
done <<<"$images"

for png in "$dir"/*.png; do
    case "$(basename "$png")" in *-1.5x.png) continue ;; esac # local renders, not kept
    grep -q -x -F "$(basename "$png")" <<<"$(printf '%s\n' "${named[@]}")" \
        || fail "the metainfo does not name $(basename "$png")"
done

[ "$failures" -eq 0 ] && echo "${#named[@]} screenshots named, at their sizes"
[ "$failures" -eq 0 ]
