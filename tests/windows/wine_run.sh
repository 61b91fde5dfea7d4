#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine the way the tests run a
# Linux one: ctest's environment reaches it and its QtTest output reaches
# ctest. The build uses it as the emulator of every test program.
#
# usage: wine_run.sh WINEPREFIX DLL_DIR[:DLL_DIR...] PROGRAM.exe [ARGUMENT...]
#
# Wine gives the program none of our QT_* variables, but passes each WINEQT_*
# on as QT_*. A WINEPREFIX in the environment wins over the build's own.
set -euo pipefail

export WINEPREFIX=${WINEPREFIX:-$1}
dll_path=$2
shift 2

winepath=
IFS=: read -r -a dirs <<<"$dll_path"
for dir in "${dirs[@]}"; do
    winepath+="${winepath:+;}Z:${dir//\//\\}"
done
export WINEPATH=$winepath

while IFS= read -r variable; do
    export "WINE$variable=${!variable}"
done < <(compgen -e | grep '^QT_' || true)
# QtTest writes to the debugger channel on Windows unless told otherwise.
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
