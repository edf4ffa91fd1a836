#!/usr/bin/python3
"""Walks a running program's window with the Tab key and reads, through the accessibility bus, what a screen
reader announces at each stop.

Usage: tab_order.py APPLICATION_NAME COUNT
Presses Tab COUNT times with xdotool's real input into the window that has the focus and prints, after each
press, the focused object's name (its role when it has none). Exits with 1 when the application cannot be found
within a minute or no object has the focus after a press.
"""
import subprocess
import sys
import time

import pyatspi

from accessible_application import application_named


def focused(node, depth=0):
    if node is None or depth > 12:
        return None
    try:
        states = node.getState()
    except Exception:
        return None
    if states.contains(pyatspi.STATE_FOCUSED) and node.getRole() != pyatspi.ROLE_FRAME:
        return node
    for index in range(node.childCount):
        found = focused(node.getChildAtIndex(index), depth + 1)
        if found is not None:
            return found
    return None


def main():
    application = application_named(sys.argv[1])
    if application is None:
        print(f"no application {sys.argv[1]!r} on the accessibility bus", file=sys.stderr)
        return 1
    previous = focused(application)
    for _ in range(int(sys.argv[2])):
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        # The focus reaches the bus after the key: read until it has moved, for half a minute at most (a
        # deadline that only bounds a failure).
        node = None
        deadline = time.time() + 30
        while time.time() < deadline:
            node = focused(application)
            if node is not None and node != previous:
                break
            time.sleep(0.05)
        if node is None:
            print("no object has the focus", file=sys.stderr)
            return 1
        previous = node
        print(node.name or node.getRoleName(), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
