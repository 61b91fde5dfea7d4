#!/usr/bin/env bash
# Checks a built Debian package: its control fields and contents, then,
# unpacked into a throwaway root, the desktop entry, the metainfo and the
# icons as they would be installed. Nothing is installed on the system.
# scripts/package.sh runs it on the package dpkg-buildpackage made.
#
# usage: check_deb.sh DEB
set -euo pipefail

deb=$1
app_id=io.github.ipv4_toolkit
icon=ipv4-toolkit
sizes='16 32 48 64 128 256' # the sizes desktops ask for, rendered from the SVG
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ "$(dpkg-deb --field "$deb" Package)" = ipv4-toolkit ] || fail "package name"

# Depends: what dpkg-shlibdeps found, plus what the program needs at run time
# without linking it.
depends=$(dpkg-deb --field "$deb" Depends)
for wanted in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation2 fonts-wqy-microhei qt6-translations-l10n xdg-utils; do
    grep -q -E "(^|, )$wanted( |,|$)" <<<"$depends" || fail "Depends lacks $wanted: $depends"
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|')
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
windows_module=/usr/lib/$multiarch/ipv4-toolkit/ipv4-toolkit-windows.so
expected=(
    /usr/bin/ipv4-toolkit
    "$windows_module"
    /usr/share/man/man1/ipv4-toolkit.1.gz
    /usr/share/man/zh_CN/man1/ipv4-toolkit.1.gz
    /usr/share/bash-completion/completions/ipv4-toolkit
    /usr/share/doc/ipv4-toolkit/copyright
    /usr/share/doc/ipv4-toolkit/changelog.gz
    "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    "/usr/share/icons/hicolor/scalable/apps/$icon.svg"
)
for size in $sizes; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png")
done
for path in "${expected[@]}"; do
    grep -q -x -F "$path" <<<"$contents" || fail "package lacks $path"
done

root=$work/root
dpkg-deb -x "$deb" "$root"

[ -x "$root/usr/bin/ipv4-toolkit" ] || fail "the program is not executable"
# The program links Qt Core alone; Qt Gui and Widgets are the module's.
# Each header is read whole before it is matched: objdump piped into grep -q
# dies of SIGPIPE when grep stops early, and pipefail counts that as a miss.
program_header=$(objdump -p "$root/usr/bin/ipv4-toolkit")
module_header=$(objdump -p "$root$windows_module")
grep -q 'NEEDED *libQt6\(Gui\|Widgets\)' <<<"$program_header" && fail "the program links a Qt GUI library itself"
grep -q 'NEEDED *libQt6Widgets' <<<"$module_header" || fail "the windows' module does not link Qt Widgets"
for size in $sizes; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || continue
    kind=$(file -b "$png")
    grep -q "PNG image data, $size x $size," <<<"$kind" || fail "$png is not a $size x $size PNG: $kind"
done

entry=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the installed entry"
grep -q -x "Icon=$icon" "$entry" || fail "the entry does not name the icon $icon"
grep -q -x "Exec=ipv4-toolkit --from-menu" "$entry" || fail "the entry does not start ipv4-toolkit as started from the menu"

# A software centre shows the metainfo's releases: the package's own version
# must be among them.
version=$(dpkg-deb --field "$deb" Version)
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" \
    || fail "the metainfo lists no release $version"

# The tree as a software centre reads it: the metainfo, the desktop entry it
# launches and the icon, together.
appstreamcli validate-tree --no-net --pedantic "$root" || fail "appstreamcli rejects the installed tree"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package $(basename "$deb") is complete"
