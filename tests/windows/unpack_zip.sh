# Sourced by the tests of the zipped program: unpacks the zip into a
# temporary folder removed on exit and changes into the program's folder,
# leaving its path in $program; a zip that is not there skips the test.
unpack_zip() {
    [ -f "$1" ] || { echo "no $1 (cmake --build . --target windows_zip): skipped"; exit 77; }
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' EXIT
    (cd "$folder" && cmake -E tar xf "$1") || exit 1
    program=$(find "$folder" -name ipv4-toolkit.exe -print -quit)
    [ -n "$program" ] || { echo "FAIL: no ipv4-toolkit.exe in $1" >&2; exit 1; }
    cd "$(dirname "$program")" || exit 1
}
