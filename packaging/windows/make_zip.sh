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
# usage: make_zip.sh --objdump OBJDUMP --qt QT_PREFIX --dll-path DIR:DIR...
#                    --stage DIR --zip FILE [--strip STRIP]
#                    [--system-dir DIR] [--module MODULE.dll]... PROGRAM.exe
set -euo pipefail

objdump='' qt='' dll_path='' stage='' zip='' strip='' system_dir='' program=''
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
    --module) modules+=("$2"); shift 2 ;;
    -*) echo "make_zip.sh: unknown option $1" >&2; exit 2 ;;
    *) program=$1; shift ;;
    esac
done
for value in objdump qt dll_path stage zip program; do
    [ -n "${!value}" ] || { echo "make_zip.sh: --${value//_/-} is missing" >&2; exit 2; }
done
: "${strip:=${objdump%objdump}strip}"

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

# Debug information stays in the build tree.
find "$stage" -iname '*.exe' -o -iname '*.dll' | while read -r file; do
    "$strip" --strip-unneeded "$file"
done

parent=$(dirname "$stage")
(cd "$parent" && cmake -E tar cf "$zip" --format=zip "$(basename "$stage")")
echo "$(basename "$zip"): $(du -k "$zip" | cut -f1) KiB; from Windows: $(printf '%s ' "${system_dlls[@]}" | tr '[:upper:]' '[:lower:]')"
(cd "$stage" && find . -type f | LC_ALL=C sort | sed 's|^\./|  |')
