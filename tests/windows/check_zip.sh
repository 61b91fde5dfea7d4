#!/usr/bin/env bash
# The portable zip's texts: the project's licence, the Chinese 说明.txt and
# the notices with the licence texts of what it bundles, every text as
# Windows users open it (UTF-8 with a byte order mark, CR LF line ends), and
# every bundled DLL named in the notices with the terms it comes under.
#
# usage: check_zip.sh ZIP
# Exits 77 (skipped) when the zip has not been packed.
set -uo pipefail

zip=$1
[ -f "$zip" ] || { echo "no $zip (cmake --build . --target windows_zip): skipped"; exit 77; }
zip=$(cd "$(dirname "$zip")" && pwd)/$(basename "$zip")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
(cd "$folder" && cmake -E tar xf "$zip") || exit 1
top=$(find "$folder" -mindepth 1 -maxdepth 1 -type d -print -quit)

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# has FILE TEXT: the file holds the text.
has() {
    grep -qF -- "$2" "$top/$1" || fail "$1 lacks \"$2\""
}

for text in LICENSE.txt 说明.txt THIRD-PARTY-NOTICES.txt licenses/LGPL-3.txt licenses/GPL-3.txt \
    licenses/GCC-RUNTIME-LIBRARY-EXCEPTION.txt licenses/qt6-base.copyright.txt; do
    [ -s "$top/$text" ] || { fail "no $text"; continue; }
done
while IFS= read -r -d '' text; do
    name=${text#"$top/"}
    [ "$(head -c 3 "$text" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$name has no UTF-8 byte order mark"
    # Every line ends in CR LF: no LF without its CR, and the last line ends.
    if [ "$(tr -cd '\n' <"$text" | wc -c)" != "$(grep -c $'\r$' "$text")" ] || [ "$(tail -c 1 "$text")" != "" ]; then
        fail "$name has line ends other than CR LF"
    fi
    iconv -f UTF-8 -t UTF-8 "$text" >/dev/null 2>&1 || fail "$name is no UTF-8"
done < <(find "$top" -name '*.txt' -print0)

has LICENSE.txt "MIT License"
has 说明.txt "ipv4-toolkit.exe"
has 说明.txt "temp.txt"
has 说明.txt "删除"
has licenses/LGPL-3.txt "GNU LESSER GENERAL PUBLIC LICENSE"
has licenses/LGPL-3.txt "Version 3, 29 June 2007"
has licenses/GPL-3.txt "GNU GENERAL PUBLIC LICENSE"
has licenses/GCC-RUNTIME-LIBRARY-EXCEPTION.txt "GCC RUNTIME LIBRARY EXCEPTION"
has licenses/GCC-RUNTIME-LIBRARY-EXCEPTION.txt "Version 3.1, 31 March 2009"
has licenses/GCC-RUNTIME-LIBRARY-EXCEPTION.txt "requirements of the license of GCC."
has THIRD-PARTY-NOTICES.txt "Debian's source package qt6-base, version"
has THIRD-PARTY-NOTICES.txt "apt-get source qt6-base="
has THIRD-PARTY-NOTICES.txt "GCC Runtime Library Exception"
qt_version=$(sed -n 's/.*apt-get source qt6-base=\([^[:space:]]*\).*/\1/p' "$top/THIRD-PARTY-NOTICES.txt" | head -n 1)
[[ $qt_version =~ ^[0-9]+\.[0-9]+\.[0-9]+ ]] || fail "the notices name no version of qt6-base: \"$qt_version\""
# Every DLL and translation the zip bundles is named in the notices, and
# every licence file they name is there.
while IFS= read -r -d '' part; do
    name=${part#"$top/"}
    grep -qF -- "$name" "$top/THIRD-PARTY-NOTICES.txt" || fail "the notices do not name $name"
done < <(find "$top" \( -iname '*.dll' -o -name '*.qm' \) -print0)
for named in $(grep -o 'licenses/[^ ,)]*\.txt' "$top/THIRD-PARTY-NOTICES.txt" | sort -u); do
    [ -s "$top/$named" ] || fail "the notices name $named, which is not there"
done

[ "$failures" -eq 0 ] || exit 1
echo "the zip's licences, notices and 说明.txt are all there"
