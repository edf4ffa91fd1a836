#!/usr/bin/python3
"""Reads every edit field of a running program through the accessibility bus, as a screen reader does.

Usage: read_fields.py APPLICATION_NAME
Prints one line per field: its name, a tab, its text, a tab, its description with line breaks written as
" | ". Exits with 1 when the application or its fields cannot be found within a minute.
"""
import sys

import pyatspi

from accessible_application import application_named


def fields_of(application):
    found = []

    def walk(node, depth=0):
        if node is None or depth > 12:
            return
        try:
            role = node.getRole()
        except Exception:
            return
        if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT):
            text_interface = node.queryText()
            text = text_interface.getText(0, text_interface.characterCount)
            found.append((node.name, text, node.description or ""))
            return
        for index in range(node.childCount):
            walk(node.getChildAtIndex(index), depth + 1)

    walk(application)
    return found


def main():
    wanted = sys.argv[1]
    application = application_named(wanted, lambda candidate: bool(fields_of(candidate)))
    if application is None:
        print(f"no application {wanted!r} with fields on the accessibility bus", file=sys.stderr)
        return 1
    for name, text, description in fields_of(application):
        print(f"{name}\t{text}\t{description.replace(chr(10), ' | ')}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
