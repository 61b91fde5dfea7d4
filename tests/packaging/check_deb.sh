#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks its control fields
# and contents, and unpacks it into a throwaway root to validate the desktop
# entry and the metainfo as they would be installed. Nothing is installed on
# the system.
#
# usage: check_deb.sh BUILD_DIR APP_ID ICON_NAME ICON_SIZE...
set -euo pipefail

build=$1 app_id=$2 icon=$3
shift 3
sizes=$*
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; echo "FAIL: cpack could not build the package" >&2; exit 1; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one .deb, found: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}

dpkg-deb --info "$deb"
[ "$(dpkg-deb --field "$deb" Package)" = ipv4-toolkit ] || fail "package name"

# Depends: what dpkg-shlibdeps found, plus what the program needs at run time
# without linking it.
depends=$(dpkg-deb --field "$deb" Depends)
for wanted in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-wqy-microhei qt6-translations-l10n xdg-utils; do
    grep -q -E "(^|, )$wanted( |,|$)" <<<"$depends" || fail "Depends lacks $wanted: $depends"
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|')
expected=(
    /usr/bin/ipv4-toolkit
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
for size in $sizes; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || continue
    file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size x $size PNG: $(file -b "$png")"
done

entry=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the installed entry"
grep -q -x "Icon=$icon" "$entry" || fail "the entry does not name the icon $icon"
grep -q -x "Exec=ipv4-toolkit" "$entry" || fail "the entry does not start ipv4-toolkit"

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
