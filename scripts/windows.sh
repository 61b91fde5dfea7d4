#!/usr/bin/env bash
# The Windows build, made and tested on this Debian machine with Debian's own
# packages: installs the mingw-w64 toolchain, Wine and Xvfb when missing,
# builds a minimal Qt for Windows from Debian's qt6-base source once (cached
# by version and options), cross-builds the toolkit, runs its test suite and
# the Windows-only tests under Wine and packs the portable zip.
#
# usage: bash scripts/windows.sh [all|qt|build|zip]
#   all (default)  Qt, the cross-build, the zip, then every test under Wine
#                  (the suite, the smoke test of the zipped program and the
#                  Windows-only behaviour)
#   qt             only make sure the cached Qt for Windows exists
#   build          Qt, then cross-build the toolkit into build-win/ (the
#                  `windows` preset)
#   zip            the build, then build-win/ipv4-toolkit-VERSION-win64.zip
#
# Environment: XDG_CACHE_HOME (the Qt cache lives in
# $XDG_CACHE_HOME/ipv4-toolkit), QT_JOBS (default 8) and JOBS (default 6)
# cap the parallel compile jobs so the machine stays usable.
set -euo pipefail

mode=${1:-all}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-win # the binaryDir of the windows preset
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/ipv4-toolkit
cores=$(nproc)
qt_jobs=${QT_JOBS:-$((cores < 8 ? cores : 8))}
jobs=${JOBS:-$((cores < 6 ? cores : 6))}
toolchain=$root/cmake/toolchains/mingw-w64-x86_64.cmake
here=$root/packaging/windows
. "$root/scripts/lib/x_session.sh"

# A failing step names itself on the way out; whatever the script started
# or half-built is cleaned up.
current_step=
cleanups=()
on_exit() {
    local status=$? cleanup
    for cleanup in "${cleanups[@]}"; do "$cleanup"; done
    if [ "$status" -ne 0 ] && [ -n "$current_step" ]; then
        echo "windows.sh: step \"$current_step\" failed (exit status $status)" >&2
    fi
}
trap on_exit EXIT
# Interrupted, it still cleans up and names the step.
trap 'exit 130' INT
trap 'exit 143' TERM
step() {
    current_step=$1
    echo "==> $1" >&2
}

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo

# ---------------------------------------------------------------- packages

install_packages() {
    # Beside the set-up's own list (Xvfb, xdotool, the icon renderer, the
    # CJK font that draws the Chinese captions, which Wine lacks): wine32 is
    # left out, the program and its tests being 64-bit only; fonts-wine,
    # only recommended by Wine, has the faces Wine draws its own frames with
    # (the caption buttons are Marlett glyphs); locales gives localedef for
    # the zh_CN locale of the tests; xz-utils unpacks Qt's source.
    bash "$root/scripts/install-packages.sh" \
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine \
        locales xz-utils
}

# ---------------------------------------------------------------- Qt

# The host's Qt provides moc, rcc and uic for the cross-build, so the Windows
# Qt is built from the very same Debian source version.
qt_debian_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev
}

# Everything that changes the built Qt goes into its cache key.
qt_configure_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    # Core, Gui, Widgets and Test: nothing else is linked.
    -DFEATURE_dbus=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_testlib=ON
    -DFEATURE_widgets=ON
    # The feature switch alone leaves OpenGL half on; the input switch is the
    # one that turns it off.
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_zstd=OFF
    # Debian's tarball has no wintab headers, which tablet events need.
    -DFEATURE_tabletevent=OFF
    # Direct2D stays on: without it the windows platform plugin of 6.4 does
    # not link.
    -DFEATURE_direct2d=ON
    # The third-party libraries Qt bundles, so the zip needs no others.
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_freetype=ON
    -DFEATURE_harfbuzz=ON
)

qt_patches() {
    find "$here/qt-patches" -name '*.patch' 2>/dev/null | LC_ALL=C sort
}

qt_cache_key() {
    {
        qt_debian_version
        printf '%s\n' "${qt_configure_options[@]}"
        cat "$toolchain"
        local patch
        for patch in $(qt_patches); do cat "$patch"; done
    } | sha256sum | cut -c1-12
}

qt_prefix() {
    local version
    version=$(qt_debian_version)
    echo "$cache_root/qt-${version%%+*}-win64-$(qt_cache_key)"
}

# A finished Qt has its stamp and the files the toolkit takes from it;
# anything else under the name is a leftover of an interrupted run (or a
# damaged cache) and is built again.
qt_is_complete() {
    local file
    [ -f "$1/.ipv4-toolkit-complete" ] || return 1
    for file in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll \
        plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll \
        plugins/styles/qwindowsvistastyle.dll lib/cmake/Qt6/Qt6Config.cmake; do
        [ -f "$1/$file" ] || { echo "Qt for Windows: $1 lacks $file: built again" >&2; return 1; }
    done
}

qt_work=
remove_qt_work() {
    [ -z "$qt_work" ] || rm -rf "$qt_work"
}

build_qt() {
    local prefix version
    prefix=$(qt_prefix)
    if qt_is_complete "$prefix"; then
        echo "Qt for Windows: cached in $prefix" >&2
        return 0
    fi
    version=$(qt_debian_version)
    mkdir -p "$cache_root"
    # The work folder sits beside the cache so the finished tree moves into
    # place in one rename.
    qt_work=$(mktemp -d "$cache_root/.qt-work.XXXXXX")
    cleanups+=(remove_qt_work)

    local sources
    sources=$(apt-cache showsrc qt6-base 2>/dev/null) || sources=
    if ! grep -q '^Package: qt6-base' <<<"$sources"; then
        add_debian_sources
    fi
    echo "Qt for Windows: fetching Debian's qt6-base $version" >&2
    (cd "$qt_work" && apt-get source -qq "qt6-base=$version" >/dev/null 2>"$qt_work/source.log") \
        || { cat "$qt_work/source.log" >&2; return 1; }
    local source
    source=$(find "$qt_work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$source" ] || { echo "no qt6-base source tree in $qt_work" >&2; return 1; }

    local patch
    for patch in $(qt_patches); do
        echo "Qt for Windows: applying $(basename "$patch")" >&2
        patch -d "$source" -p1 --forward --quiet <"$patch"
    done

    echo "Qt for Windows: configuring and building with $qt_jobs jobs (long; logs in $qt_work)" >&2
    local start=$SECONDS
    cmake -S "$source" -B "$qt_work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt_work/install" \
        "${qt_configure_options[@]}" >"$qt_work/configure.log" 2>&1 \
        || { tail -n 40 "$qt_work/configure.log" >&2; return 1; }
    cmake --build "$qt_work/build" --parallel "$qt_jobs" >"$qt_work/build.log" 2>&1 \
        || { grep -B2 -A12 -m3 'FAILED\|error:' "$qt_work/build.log" >&2; return 1; }
    cmake --install "$qt_work/build" >"$qt_work/install.log" 2>&1 \
        || { tail -n 20 "$qt_work/install.log" >&2; return 1; }

    echo "qt6-base $version, built in $((SECONDS - start)) s on $(date -u +%FT%TZ)" \
        >"$qt_work/install/.ipv4-toolkit-complete"
    rm -rf "$prefix"
    mv "$qt_work/install" "$prefix"
    echo "Qt for Windows: built in $((SECONDS - start)) s, cached in $prefix" >&2
}

# Qt's own Simplified Chinese texts, which the program loads from Qt's
# translations folder. They are data, the same on every platform, so the
# Windows Qt takes Debian's (qt6-translations-l10n, the same Qt version)
# rather than building them; copied again whenever they differ.
qt_translations() {
    local prefix file=qtbase_zh_CN.qm
    prefix=$(qt_prefix)
    cmp -s "/usr/share/qt6/translations/$file" "$prefix/translations/$file" && return 0
    mkdir -p "$prefix/translations"
    cp "/usr/share/qt6/translations/$file" "$prefix/translations/.$file.part"
    mv "$prefix/translations/.$file.part" "$prefix/translations/$file"
}

# Debian's archive for the installed release, as source lines beside the
# binary ones, so apt-get source can fetch Qt.
add_debian_sources() {
    local list=/etc/apt/sources.list.d/ipv4-toolkit-src.sources
    . /etc/os-release
    echo "Adding deb-src lines for $ID $VERSION_CODENAME in $list" >&2
    local uri=http://deb.debian.org/debian suites="$VERSION_CODENAME $VERSION_CODENAME-updates"
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    if [ "$ID" = ubuntu ]; then
        uri=http://archive.ubuntu.com/ubuntu
        keyring=/usr/share/keyrings/ubuntu-archive-keyring.gpg
    fi
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
        "$uri" "$suites" "$keyring" | $sudo tee "$list" >/dev/null
    $sudo apt-get update -qq
}

# ---------------------------------------------------------------- toolkit

cross_build() {
    local prefix
    prefix=$(qt_prefix)
    (
        cd "$root"
        cmake --preset windows -DIPV4_WINDOWS_QT="$prefix" \
            -DIPV4_WINDOWS_QT_VERSION="$(qt_debian_version)" \
            -DIPV4_WINDOWS_SYSTEM_DIR="$WINEPREFIX/drive_c/windows/system32" >/dev/null
        cmake --build --preset windows --parallel "$jobs"
    )
}

# ---------------------------------------------------------------- Wine

# The Chinese faces of a Chinese Windows, Wine's own faces, and the Windows
# default of opening .txt files in notepad. Wine links its caption and dialog faces to SimSun and
# Microsoft YaHei whenever the code page is 936 (and rewrites those links
# when the code page changes, so they are not ours to set); the faces are
# made to stand for the CJK font that Debian has.
wine_settings() {
    local face replacements='HKCU\Software\Wine\Fonts\Replacements'
    for face in SimSun NSimSun "Microsoft YaHei" "Microsoft YaHei UI"; do
        wine reg add "$replacements" /v "$face" /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
    done
    # Debian's Wine does not load the faces of fonts-wine from its own data
    # folder (its frames' buttons are Marlett glyphs); Windows keeps them in
    # its Fonts folder, where Wine does look.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    wine reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null 2>&1
    wine reg add 'HKCR\txtfile\shell\open\command' /ve /d 'notepad.exe "%1"' /f >/dev/null 2>&1
}

export WINEPREFIX=${WINEPREFIX:-$build/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko download prompts: nothing here needs .NET or a browser.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
locales=$build/locale

# A prefix of the build's own, with what Wine 8 lacks for the program: a
# program for .txt files (the subnet list's batch file starts the list by
# its extension) and the Chinese faces Wine draws its own window captions
# and dialogs with.
prepare_wine() {
    # The stamp holds the settings, so a prefix made with other ones is
    # made again.
    local stamp=$WINEPREFIX/.ipv4-toolkit-ready settings
    settings=$(declare -f wine_settings | sha256sum | cut -c1-12)
    if [ "$(cat "$stamp" 2>/dev/null)" != "$settings" ]; then
        rm -rf "$WINEPREFIX"
        mkdir -p "$(dirname "$WINEPREFIX")"
        wineboot --init >/dev/null 2>&1
        # Until wineboot's own defaults are in, they would overwrite ours.
        wineserver --wait
        wine_settings
        wineserver --wait
        echo "$settings" >"$stamp"
    fi
    # The behaviour tests run in Simplified Chinese, where Wine's ANSI code
    # page is 936; the Unix side stays UTF-8 so file names are readable.
    if [ ! -d "$locales/zh_CN.UTF-8" ]; then
        mkdir -p "$locales"
        localedef -i zh_CN -f UTF-8 "$locales/zh_CN.UTF-8"
    fi
}

start_display() {
    cleanups+=(stop_wine)
    x_session_start
    # Wine's services start now, detached from ctest: started by the first
    # test they would hold its output pipe open after it ends.
    wine cmd /c exit >/dev/null 2>&1 </dev/null
}

# Safe before anything started: both stops find nothing to stop.
stop_wine() {
    wineserver --kill 2>/dev/null || true
    x_session_stop
}

run_tests() {
    (cd "$root" && ctest --preset windows --parallel "$jobs" --timeout 600)
}

make_zip() {
    cmake --build "$build" --target windows_zip
}

# ---------------------------------------------------------------- main

# In a function, so bash has read the whole script before it runs: an edit
# during a long Qt build cannot change what the rest of the run does.
main() {
    case "$mode" in
    all | qt | build | zip) ;;
    *)
        echo "usage: $0 [all|qt|build|zip]" >&2
        exit 2
        ;;
    esac

    step "install packages"
    install_packages
    step "build Qt for Windows"
    build_qt
    qt_translations
    [ "$mode" = qt ] && exit 0

    step "prepare Wine"
    prepare_wine
    step "cross-build the toolkit"
    cross_build
    [ "$mode" = build ] && { echo "The Windows build is in $build" >&2; exit 0; }

    step "pack the zip"
    make_zip
    [ "$mode" = zip ] && exit 0

    step "start Xvfb and Wine"
    start_display
    step "run the tests under Wine"
    run_tests
    current_step=
    echo "windows.sh: every test passed under Wine; the zip is $(ls "$build"/ipv4-toolkit-*-win64.zip)" >&2
}

main
