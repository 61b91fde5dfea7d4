#!/usr/bin/env bash
# Stages the portable Windows program and packs it into a zip: the program
# and the modules it loads beside it (the windows' DLL), the Qt plugins it loads (the windows platform and the styles), Qt's
# translations, and every DLL these import, followed through the DLLs' own
# imports. The DLLs are found from the import tables, so the list cannot
# drift from what the program really links. An import found in none of the given folders must
# be a part of Windows; with --system-dir each such name (but the API sets)
# is checked against a Windows system folder (Wine's), and an unknown one
# fails the packing.
#
# Beside them: the project's licence, a short Chinese 说明.txt, and for
# every part it bundles the licence texts and copyright files of the Debian
# packages it comes from, taken from this machine at packing time, with
# THIRD-PARTY-NOTICES.txt saying which file is under which terms and where
# the exact source is: the Qt DLLs are built from Debian's qt6-base source
# of --qt-version, whose copyright file the host's own Qt has.
#
# usage: make_zip.sh --objdump OBJDUMP --qt QT_PREFIX --dll-path DIR:DIR...
#                    --stage DIR --zip FILE [--strip STRIP]
#                    --license FILE --readme FILE --qt-version VERSION
#                    [--qt-patches DIR] [--system-dir DIR] [--module MODULE.dll]...
#                    PROGRAM.exe
set -euo pipefail

objdump='' qt='' dll_path='' stage='' zip='' strip='' system_dir='' program=''
license='' readme='' qt_version='' qt_patches=''
modules=()
while [ $# -gt 0 ]; do
    case "$1" in
    --objdump) objdump=$2; shift 2 ;;
    --qt) qt=$2; shift 2 ;;
    --dll-path) dll_path=$2; shift 2 ;;
    --stage) stage=$2; shift 2 ;;
    --zip) zip=$2; shift 2 ;;
    --strip) strip=$2; shift 2 ;;
    --system-dir) system_dir=$2; shift 2 ;;
    --license) license=$2; shift 2 ;;
    --readme) readme=$2; shift 2 ;;
    --qt-version) qt_version=$2; shift 2 ;;
    --qt-patches) qt_patches=$2; shift 2 ;;
    --module) modules+=("$2"); shift 2 ;;
    -*) echo "make_zip.sh: unknown option $1" >&2; exit 2 ;;
    *) program=$1; shift ;;
    esac
done
for value in objdump qt dll_path stage zip program license readme qt_version; do
    [ -n "${!value}" ] || { echo "make_zip.sh: --${value//_/-} is missing" >&2; exit 2; }
done
: "${strip:=${objdump%objdump}strip}"
[ "$qt_version" != unknown ] || { echo "make_zip.sh: the Windows Qt's Debian version is unknown" >&2; exit 2; }

rm -rf "$stage" "$zip"
mkdir -p "$stage/platforms"
cp "$program" "$stage/ipv4-toolkit.exe"
for module in "${modules[@]}"; do
    cp "$module" "$stage/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
# The style plugin draws the native look; without it Qt falls back to its
# plain Windows style.
if compgen -G "$qt/plugins/styles/*.dll" >/dev/null; then
    mkdir -p "$stage/styles"
    cp "$qt/plugins/styles/"*.dll "$stage/styles/"
fi
# Qt's own texts in the interface's language, where the program looks for
# them (the translations folder under the prefix of qt.conf).
if compgen -G "$qt/translations/*.qm" >/dev/null; then
    mkdir -p "$stage/translations"
    cp "$qt/translations/"*.qm "$stage/translations/"
fi
# Plugins come from beside the program, wherever the folder is put, never
# from a Qt installed elsewhere on the machine.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\n' >"$stage/qt.conf"

imports() {
    "$objdump" -p "$1" | awk '/DLL Name:/ { print $3 }'
}

# find_dll NAME: the first file of that name (any case) on the DLL path.
find_dll() {
    local dir found
    IFS=: read -r -a dirs <<<"$dll_path"
    for dir in "${dirs[@]}"; do
        [ -d "$dir" ] || continue
        found=$(find "$dir" -maxdepth 1 -type f -iname "$1" -print -quit)
        [ -n "$found" ] && { echo "$found"; return 0; }
    done
    return 1
}

declare -A seen=()
system_dlls=()
packed_dlls=() # the DLLs taken from the toolchain, by their path there
queue=("$stage/ipv4-toolkit.exe" "$stage"/platforms/*.dll)
# A loaded module's imports are followed like the program's.
for module in "${modules[@]}"; do
    queue+=("$stage/$(basename "$module")")
    seen[$(basename "${module,,}")]=1
done
[ -d "$stage/styles" ] && queue+=("$stage"/styles/*.dll)
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for name in $(imports "$file"); do
        key=${name,,}
        [ -z "${seen[$key]:-}" ] || continue
        seen[$key]=1
        if dll=$(find_dll "$name"); then
            cp "$dll" "$stage/"
            queue+=("$stage/$(basename "$dll")")
            [[ $dll == "$qt"/* ]] || packed_dlls+=("$dll")
        else
            system_dlls+=("$name")
        fi
    done
done

if [ -n "$system_dir" ]; then
    unknown=()
    for name in "${system_dlls[@]}"; do
        # API sets are names the Windows loader maps onto its own DLLs;
        # there need be no file of that name.
        [[ ${name,,} == api-ms-win-* || ${name,,} == ext-ms-* ]] && continue
        [ -n "$(find "$system_dir" -maxdepth 1 -iname "$name" -print -quit)" ] || unknown+=("$name")
    done
    if [ ${#unknown[@]} -gt 0 ]; then
        echo "make_zip.sh: imported but neither found nor part of Windows: ${unknown[*]}" >&2
        exit 1
    fi
fi

# ---------------------------------------------------------------- licences

# What Windows users open is UTF-8 with a byte order mark and CR LF line
# ends: every Notepad reads such a file as UTF-8, while one without the
# mark is read in the ANSI code page by the Notepad of Windows 10 before
# 1903; GBK would read right only where the system locale is Chinese, and
# cannot hold every name of the copyright files.
windows_text() {
    # The last line ends too, where the source's does not.
    { printf '\xef\xbb\xbf'; sed -e '$a\' "$1" | sed -e 's/\r$//' -e 's/$/\r/'; } >"$2"
}

die() {
    echo "make_zip.sh: $*" >&2
    exit 1
}

# The Debian package that installed FILE, and "PACKAGE VERSION (source
# SOURCE VERSION)" for the notices.
package_of() {
    dpkg -S "$(readlink -f "$1")" 2>/dev/null | head -n 1 | sed 's/[:,].*//'
}
package_text() {
    dpkg-query -W -f='Debian package ${Package} ${Version} (source package ${source:Package} ${source:Version})' "$1"
}
source_version() {
    dpkg-query -W -f='${source:Package}=${source:Version}' "$1"
}

licenses=$stage/licenses
mkdir -p "$licenses"
windows_text "$license" "$stage/LICENSE.txt"
windows_text "$readme" "$stage/说明.txt"
for text in LGPL-3 GPL-3; do
    [ -f "/usr/share/common-licenses/$text" ] || die "no /usr/share/common-licenses/$text"
    windows_text "/usr/share/common-licenses/$text" "$licenses/$text.txt"
done

# Qt: the host's Qt is built from the same Debian source, so its copyright
# file is the Windows Qt's.
qt_core=$(compgen -G '/usr/lib/*/libQt6Core.so.6' | head -n 1 || true)
[ -n "$qt_core" ] || die "no host Qt (libQt6Core.so.6) whose copyright file the Windows Qt shares"
qt_package=$(package_of "$qt_core")
[ -n "$qt_package" ] && [ -f "/usr/share/doc/$qt_package/copyright" ] || die "no copyright file of the host's Qt"
windows_text "/usr/share/doc/$qt_package/copyright" "$licenses/qt6-base.copyright.txt"
qt_files=$(cd "$stage" && find . -iname 'qt6*.dll' -o -path './platforms/*' -o -path './styles/*' | sed 's|^\./||' \
    | LC_ALL=C sort | tr '\n' ' ')
qt_patch_list=()
if [ -n "$qt_patches" ] && compgen -G "$qt_patches/*.patch" >/dev/null; then
    mkdir -p "$licenses/qt-patches"
    for patch in "$qt_patches"/*.patch; do
        windows_text "$patch" "$licenses/qt-patches/$(basename "$patch")"
        qt_patch_list+=("$(basename "$patch")")
    done
fi

# Every other bundled file by the Debian package it came from: the
# toolchain's DLLs, and Qt's translations, which are Debian's own.
declare -A package_files=()
for dll in "${packed_dlls[@]}"; do
    package=$(package_of "$dll")
    [ -n "$package" ] || die "$dll belongs to no Debian package: its licence is unknown"
    package_files[$package]+="$(basename "$dll") "
done
for qm in "$stage"/translations/*.qm; do
    [ -f "$qm" ] || continue
    debian=/usr/share/qt6/translations/$(basename "$qm")
    cmp -s "$qm" "$debian" || die "$(basename "$qm") is not Debian's: its licence is unknown"
    package_files[$(package_of "$debian")]+="translations/$(basename "$qm") "
done

exception=$licenses/GCC-RUNTIME-LIBRARY-EXCEPTION.txt
notices=$(mktemp)
trap 'rm -f "$notices"' EXIT
{
    echo "ipv4-toolkit 的 Windows 版随附以下第三方组件，各按其许可发布。"
    echo "This Windows build of ipv4-toolkit bundles these third-party parts, each under its own licence."
    own=$(for module in ipv4-toolkit.exe "${modules[@]}"; do basename "$module"; done | tr '\n' ' ')
    echo "ipv4-toolkit itself (${own% }): LICENSE.txt (MIT)."
    echo
    echo "Qt ${qt_version%%+*}: $qt_files"
    echo "  Licence: the GNU Lesser General Public License version 3, licenses/LGPL-3.txt, which adds to"
    echo "  licenses/GPL-3.txt. Copyright holders, and the licences of the libraries Qt bundles"
    echo "  (zlib, libpng, FreeType, HarfBuzz, PCRE2 and others): licenses/qt6-base.copyright.txt."
    if [ ${#qt_patch_list[@]} -gt 0 ]; then
        echo "  Source: Debian's source package qt6-base, version $qt_version, with the patches in"
        echo "  licenses/qt-patches/ (${qt_patch_list[*]}):"
    else
        echo "  Source: Debian's source package qt6-base, version $qt_version, built without changes:"
    fi
    echo "      apt-get source qt6-base=$qt_version"
    echo "      https://snapshot.debian.org/package/qt6-base/$qt_version/"
    echo "  The configure options are in scripts/windows.sh of ipv4-toolkit's source. The Qt DLLs"
    echo "  may be replaced with another build of Qt ${qt_version%%+*} of your own."
    for package in $(printf '%s\n' "${!package_files[@]}" | LC_ALL=C sort); do
        copyright=$(readlink -f "/usr/share/doc/$package/copyright")
        [ -f "$copyright" ] || die "no copyright file of $package"
        windows_text "$copyright" "$licenses/$package.copyright.txt"
        echo
        echo "${package_files[$package]% }"
        echo "  From $(package_text "$package")."
        echo "  Copyright and licence: licenses/$package.copyright.txt."
        if grep -q '^GCC RUNTIME LIBRARY EXCEPTION' "$copyright"; then
            awk '/^GCC RUNTIME LIBRARY EXCEPTION/ { on = 1 } on { print } on && /requirements of the license of GCC\./ { exit }' \
                "$copyright" >"$exception.part"
            grep -q 'requirements of the license of GCC\.' "$exception.part" \
                || die "the GCC Runtime Library Exception in $copyright has no end"
            windows_text "$exception.part" "$exception"
            rm -f "$exception.part"
            echo "  The GCC runtime libraries are under the GNU General Public License version 3"
            echo "  (licenses/GPL-3.txt) with the GCC Runtime Library Exception, version 3.1"
            echo "  (licenses/GCC-RUNTIME-LIBRARY-EXCEPTION.txt), which lets them go with this program."
        fi
        echo "  Source: apt-get source $(source_version "$package")"
    done
} >"$notices"
windows_text "$notices" "$stage/THIRD-PARTY-NOTICES.txt"

# Debug information stays in the build tree.
find "$stage" -iname '*.exe' -o -iname '*.dll' | while read -r file; do
    "$strip" --strip-unneeded "$file"
done

parent=$(dirname "$stage")
(cd "$parent" && cmake -E tar cf "$zip" --format=zip "$(basename "$stage")")
echo "$(basename "$zip"): $(du -k "$zip" | cut -f1) KiB; from Windows: $(printf '%s ' "${system_dlls[@]}" | tr '[:upper:]' '[:lower:]')"
(cd "$stage" && find . -type f | LC_ALL=C sort | sed 's|^\./|  |')
