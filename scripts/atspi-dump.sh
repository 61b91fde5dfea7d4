#!/usr/bin/env bash
# Prints what a screen reader learns of the real program: the AT-SPI tree
# of each window, with every control's role, name, text and value. For a
# look by hand; the suite checks the same through Qt's own interfaces.
# The program runs under an Xvfb of its own, on a private D-Bus session
# with its own accessibility bus, reached by clicking the menu's buttons.
#
# usage: scripts/atspi-dump.sh [WINDOW...]
# WINDOW: menu or one of the calculators tests/smoke/window_designs.sh
# lists (default: every one). The program is built first with the `dev`
# preset, in build/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Everything below runs on a session bus of its own, never the user's.
if [ -z "${IPV4_ATSPI_SESSION:-}" ]; then
    bash "$root/scripts/install-packages.sh" python3-pyatspi at-spi2-core dbus
    (
        cd "$root"
        cmake --preset dev >/dev/null
        cmake --build --preset dev --parallel "${JOBS:-$(nproc)}" --target ipv4-toolkit >/dev/null
    )
    IPV4_ATSPI_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

program=$root/build/program/ipv4-toolkit
. "$root/scripts/lib/x_session.sh"
. "$root/tests/smoke/window_designs.sh"

x_session_start
trap x_session_stop EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

windows=("$@")
[ ${#windows[@]} -gt 0 ] || windows=(menu $calculators)

for window in "${windows[@]}"; do
    case " menu $calculators " in
    *" $window "*) ;;
    *) echo "no window $window: one of menu $calculators" >&2; exit 2 ;;
    esac
    x_start_program "$program"
    if [ "$window" = menu ]; then
        x_wait_only_window "$menu_title" >/dev/null
    else
        open_from_menu "$window" >/dev/null
    fi
    echo "== $window"
    # Debian's own interpreter, which python3-pyatspi serves.
    /usr/bin/python3 "$root/scripts/lib/atspi_dump.py" "$(design "$window" title)" "$x_wait_seconds"
    x_stop_program
done
