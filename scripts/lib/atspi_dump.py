"""Prints the AT-SPI tree of one window of a running program: for every
accessible object its role, its name, and what a screen reader can read
from it (text, value), indented by depth.

usage: atspi_dump.py TITLE [SECONDS]
Waits up to SECONDS (default 15) for a frame named TITLE on the desktop.
"""

import sys
import time

import pyatspi


def find_frame(title, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == title:
                    return window
        time.sleep(0.2)
    return None


def readable(node):
    parts = []
    try:
        text = node.queryText()
        parts.append("text=%r" % text.getText(0, text.characterCount))
    except NotImplementedError:
        pass
    try:
        parts.append("value=%g" % node.queryValue().currentValue)
    except NotImplementedError:
        pass
    states = node.getState()
    for state, word in (
        (pyatspi.STATE_FOCUSABLE, "focusable"),
        (pyatspi.STATE_EDITABLE, "editable"),
        (pyatspi.STATE_SELECTED, "selected"),
    ):
        if states.contains(state):
            parts.append(word)
    return " ".join(parts)


def dump(node, depth=0):
    line = "%s%s %r" % ("  " * depth, node.getRoleName(), node.name)
    extra = readable(node)
    print(line + (" " + extra if extra else ""))
    for child in node:
        if child is not None:
            dump(child, depth + 1)


def main():
    title = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 15
    frame = find_frame(title, seconds)
    if frame is None:
        print("no window %r on the accessibility bus" % title, file=sys.stderr)
        return 1
    dump(frame)
    return 0


if __name__ == "__main__":
    sys.exit(main())
