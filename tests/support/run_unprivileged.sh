#!/usr/bin/env bash
# Runs a test program with the rights of an ordinary user, so that the
# tests of what permissions forbid check the reason instead of skipping:
# root may write anywhere. Run as root, the program runs as `nobody`
# (setpriv, from util-linux), copied into a folder of that user's own with
# HOME, TMPDIR and XDG_RUNTIME_DIR there, since the build tree may lie
# where nobody can reach it; run as anyone else, it runs as it is.
#
#   run_unprivileged.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

program=$1
shift
if [ "$(id -u)" != 0 ]; then
    exec "$program" "$@"
fi
command -v setpriv >/dev/null || { echo "run_unprivileged.sh: setpriv (util-linux) is missing" >&2; exit 1; }

user=nobody
uid=$(id -u "$user")
gid=$(id -g "$user")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/tmp" "$work/runtime"
cp "$program" "$work/"
# LeakSanitizer's suppressions, which the sanitizer build names, must be
# readable by that user too.
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
    cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
    export LSAN_OPTIONS=${LSAN_OPTIONS/"suppressions=${BASH_REMATCH[1]}"/suppressions=$work/lsan.supp}
fi
chown -R "$uid:$gid" "$work"
chmod 700 "$work/runtime"
cd "$work/home"
setpriv --reuid="$uid" --regid="$gid" --clear-groups \
    env HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config" \
    "$work/$(basename "$program")" "$@"
