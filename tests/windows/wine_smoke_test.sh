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
export WINEPREFIX=${WINEPREFIX:-$2}
export WINEDEBUG=${WINEDEBUG:--all}
unset WINEPATH

# shellcheck source=unpack_zip.sh
source "$(dirname "${BASH_SOURCE[0]}")/unpack_zip.sh"
unpack_zip "$zip"
X_PROGRAM_LAUNCHER=wine bash "$here/../smoke/smoke_test.sh" "$program"
