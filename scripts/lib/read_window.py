#!/usr/bin/python3
"""Reads one window of a running program through the accessibility bus, as a screen reader does: its static
texts, its drop-down lists and its edit fields.

Usage: read_window.py APPLICATION_NAME WINDOW_NAME
Prints one line per control, in the window's order: "label", a tab and the text; "list", a tab and the chosen
text (a list's name on the bus); "field", a tab, the field's name, a tab and its text. Exits with 1 when the
window cannot be found within a minute.
"""
import sys

import pyatspi

from accessible_application import application_named


def window_of(application, wanted):
    for index in range(application.childCount):
        window = application.getChildAtIndex(index)
        if window is not None and window.name == wanted:
            return window
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def controls_of(node, depth=0):
    if node is None or depth > 12:
        return []
    try:
        role = node.getRole()
    except Exception:
        return []
    if role == pyatspi.ROLE_LABEL:
        return [f"label\t{node.name}"]
    if role == pyatspi.ROLE_COMBO_BOX:
        return [f"list\t{node.name}"]
    if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
        return [f"field\t{node.name}\t{text_of(node)}"]
    found = []
    for index in range(node.childCount):
        found += controls_of(node.getChildAtIndex(index), depth + 1)
    return found


def main():
    application_name, window_name = sys.argv[1], sys.argv[2]
    application = application_named(application_name, lambda a: window_of(a, window_name) is not None)
    if application is None:
        print(f"no window {window_name!r} of {application_name!r} on the accessibility bus", file=sys.stderr)
        return 1
    for line in controls_of(window_of(application, window_name)):
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
