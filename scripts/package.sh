#!/usr/bin/env bash
# Builds the Debian package from the committed tree the way Debian builds
# it, and checks it: dpkg-buildpackage on an export of HEAD outside the
# working tree, the package's contents, lintian (no error, no warning) and
# the autopkgtest suite with the null runner, which installs the package on
# this machine (as root, through sudo otherwise) and tests the installed
# program. Only a package that passed everything lands in the output
# directory (default build-deb/).
#
#   bash scripts/package.sh [OUTPUT_DIR]
#
# IPV4_PACKAGE_NOCHECK=1 builds with Debian's nocheck, without the suite
# and its programs: the test command sets it, having just run the suite.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "${1:-$root/build-deb}" && cd "${1:-$root/build-deb}" && pwd)
jobs=$(nproc)
((jobs > 6)) && jobs=6

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo

step() { printf '== %s (%ds)\n' "$*" "$SECONDS"; }
die() { echo "package.sh: $*" >&2; exit 1; }

work=
finish() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -n "$work" ]; then
        echo "package.sh: FAILED (exit $status); no package in $out; logs and results kept in $work" >&2
    elif [ -n "$work" ]; then
        rm -rf "$work"
    fi
}
trap finish EXIT

step "tools"
bash "$root/scripts/install-packages.sh" --only git dpkg-dev lintian autopkgtest \
    || die "could not install git, dpkg-dev, lintian and autopkgtest (is the network or an apt mirror reachable?)"

# A package is built from a commit, so every change must be in one.
# A worktree's .git is a file, not a folder: ask git itself.
git -C "$root" rev-parse --git-dir >/dev/null 2>&1 || die "$root is not a git clone: the package is built from a commit"
dirty=$(git -C "$root" status --porcelain --untracked-files=normal)
if [ -n "$dirty" ]; then
    echo "$dirty" >&2
    die "the working tree has changes that are not committed (above): commit or stash them first"
fi

# An earlier package must not pass for this run's.
rm -f "$out"/ipv4-toolkit_* "$out"/ipv4-toolkit-dbgsym_*

version=$(sed -n '1s/^ipv4-toolkit (\([^)]*\)).*/\1/p' "$root/debian/changelog")
[ -n "$version" ] || die "no version in the first line of debian/changelog"
work=$(mktemp -d "${TMPDIR:-/tmp}/ipv4-toolkit-package.XXXXXX")
src=$work/ipv4-toolkit-$version
step "exporting $(git -C "$root" rev-parse --short HEAD) to $src"
git -C "$root" archive --format=tar --prefix="ipv4-toolkit-$version/" HEAD | tar -x -C "$work"

step "build dependencies"
if ! unmet=$(cd "$src" && dpkg-checkbuilddeps 2>&1); then
    echo "$unmet" >&2
    {
        $sudo apt-get update -qq &&
            (cd "$src" && DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq ./)
    } >"$work/build-deps.log" 2>&1 || {
        cat "$work/build-deps.log" >&2
        die "could not install the build dependencies above (is the network or an apt mirror reachable?)"
    }
    (cd "$src" && dpkg-checkbuilddeps) || die "the build dependencies are still not met after apt-get build-dep"
fi

step "dpkg-buildpackage (log: $work/build.log)"
(cd "$src" && DEB_BUILD_OPTIONS="parallel=$jobs${IPV4_PACKAGE_NOCHECK:+ nocheck}" dpkg-buildpackage -us -uc) >"$work/build.log" 2>&1 || {
    tail -n 80 "$work/build.log" >&2
    die "dpkg-buildpackage failed (last lines above)"
}
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
changes=$work/ipv4-toolkit_${version}_$arch.changes
deb=$work/ipv4-toolkit_${version}_$arch.deb
{ [ -f "$changes" ] && [ -f "$deb" ]; } || die "dpkg-buildpackage reported success but made no $(basename "$deb")"

step "contents"
bash "$root/tests/packaging/check_deb.sh" "$deb"

step "lintian"
# The .changes carries the source package and every binary package.
lintian --fail-on error,warning --info "$changes" || die "lintian reports errors or warnings (above)"
echo "lintian: no errors, no warnings"

step "autopkgtest (null runner, installs the package)"
installed_before=$(dpkg-query -W -f='${Status}' ipv4-toolkit 2>/dev/null || true)
status=0
$sudo autopkgtest --output-dir "$work/autopkgtest" "$changes" -- null || status=$?
# Leave the machine as it was: packages that only the test installed go again.
if ! grep -q 'install ok installed' <<<"$installed_before"; then
    # One name at a time: dpkg-query fails on a name it has never seen.
    installed=
    for package in ipv4-toolkit ipv4-toolkit-dbgsym; do
        package_status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) || package_status=
        if [[ $package_status == *'install ok installed'* ]]; then
            installed+=" $package"
        fi
    done
    if [ -n "$installed" ]; then
        # shellcheck disable=SC2086 # one package name a word
        DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq $installed >"$work/remove.log" 2>&1 \
            || { cat "$work/remove.log" >&2; echo "package.sh: could not remove $installed again" >&2; }
    fi
fi
[ "$status" -eq 0 ] || die "autopkgtest failed with exit status $status (summary: $work/autopkgtest/summary)"

cp "$work"/ipv4-toolkit_"$version"* "$work"/ipv4-toolkit-dbgsym_"$version"* "$out"/
step "done"
ls -1 "$out"/ipv4-toolkit*_"$version"*
