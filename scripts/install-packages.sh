#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages of scripts/packages.txt, plus any
# named on the command line, that the machine lacks (with sudo when not
# root). Quick and silent when everything is there. With --only first, just
# the named ones.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
listed=$(grep -v -E '^\s*(#|$)' "$root/scripts/packages.txt")
if [ "${1:-}" = --only ]; then
    shift
    listed=
fi
missing=()
for package in $listed "$@"; do
    # The status is read whole before it is matched: a pipe into grep -q would
    # kill dpkg-query with SIGPIPE now and then, and pipefail would count it.
    package_status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) || package_status=
    [[ $package_status == *'install ok installed'* ]] || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
