#!/usr/bin/env bash
# The smoke test of the Linux build (tests/smoke/smoke_test.sh), run on the
# portable zip: unpacked into a folder of its own, started under Wine with
# Qt's windows platform and nothing but the zip's own DLLs, on an Xvfb of
# its own. Every calculator opens from the menu and goes back, and the exit
# button ends the program with status 0.
#
# usage: wine_smoke_test.sh ZIP WINEPREFIX
# Exits 77 (skipped) when the zip has not been packed.
set -uo pipefail

zip=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[ -f "$zip" ] || { echo "no $zip (cmake --build . --target windows_zip): skipped"; exit 77; }
export WINEPREFIX=${WINEPREFIX:-$2}
export WINEDEBUG=${WINEDEBUG:--all}
unset WINEPATH

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
(cd "$folder" && cmake -E tar xf "$zip") || exit 1
program=$(find "$folder" -name ipv4-toolkit.exe -print -quit)
[ -n "$program" ] || { echo "FAIL: no ipv4-toolkit.exe in $zip" >&2; exit 1; }
cd "$(dirname "$program")" || exit 1
X_PROGRAM_LAUNCHER=wine bash "$here/../smoke/smoke_test.sh" "$program"
