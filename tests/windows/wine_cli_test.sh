#!/usr/bin/env bash
# The subcommands of the zipped Windows program under Wine, a GUI
# executable: to a pipe and to a file they write UTF-8 bytes; on a console
# (a terminal that Wine makes the program's console) they write wide
# characters, which the console shows as the Chinese text; a bad operand
# gives its message and exit status 2.
#
# usage: wine_cli_test.sh ZIP WINEPREFIX
# Exits 77 (skipped) when the zip has not been packed.
set -uo pipefail

zip=$1
[ -f "$zip" ] || { echo "no $zip (cmake --build . --target windows_zip): skipped"; exit 77; }
export WINEPREFIX=${WINEPREFIX:-$2}
export WINEDEBUG=${WINEDEBUG:--all}
export LC_ALL=C.UTF-8
unset WINEPATH DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
(cd "$folder" && cmake -E tar xf "$zip") || exit 1
program=$(find "$folder" -name ipv4-toolkit.exe -print -quit)
[ -n "$program" ] || { echo "FAIL: no ipv4-toolkit.exe in $zip" >&2; exit 1; }
cd "$(dirname "$program")" || exit 1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

expected='{"dotted":"1.2.3.4","decimal":16909060}'
got=$(wine ./ipv4-toolkit.exe decimal --json 1.2.3.4 | cat)
[ "$got" = "$expected" ] || fail "to a pipe: \"$got\""

wine ./ipv4-toolkit.exe subnet 192.168.1.77/26 >"$folder/out.txt"
grep -q -x -F '地址类别        C 类地址' "$folder/out.txt" || fail "to a file: $(cat "$folder/out.txt")"

printf '10.0.0.1/8\n300.0.0.1\n' | wine ./ipv4-toolkit.exe subnet --json >"$folder/batch.txt" 2>"$folder/batch.err"
status=$?
[ "$status" -eq 1 ] || fail "a batch with a bad line: status $status"
grep -q -F '"class":"A 类地址"' "$folder/batch.txt" || fail "batch: $(cat "$folder/batch.txt")"
grep -q -F '第 2 行' "$folder/batch.err" || fail "batch errors: $(cat "$folder/batch.err")"

wine ./ipv4-toolkit.exe subnet 300.1.1.1 2>"$folder/bad.err" >/dev/null
status=$?
[ "$status" -eq 2 ] || fail "a bad operand: status $status"
grep -q -F '第 1 段 300 超出 0–255' "$folder/bad.err" || fail "a bad operand: $(cat "$folder/bad.err")"

# A terminal: Wine gives the program a console on it.
shown=$(script -q -e -c "wine ./ipv4-toolkit.exe subnet 192.168.1.77/26" /dev/null | tr -d '\r')
grep -q -F '当前主机范围    192.168.1.65  到 192.168.1.126' <<<"$shown" || fail "on a console: \"$shown\""

[ "$failures" -eq 0 ] && echo "the subcommands under Wine: pipes and files get UTF-8, a console its wide characters"
[ "$failures" -eq 0 ]
