#!/usr/bin/python3
"""Reads every edit field of a running program through the accessibility bus, as a screen reader does.

Usage: read_fields.py APPLICATION_NAME
Prints one line per field: its name, a tab, its text, a tab, its description with line breaks written as
" | ". Exits with 1 when the application or its fields cannot be found within ten seconds.
"""
import sys
import time

import pyatspi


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
    deadline = time.time() + 10
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == wanted:
                fields = fields_of(application)
                if fields:
                    for name, text, description in fields:
                        print(f"{name}\t{text}\t{description.replace(chr(10), ' | ')}")
                    return 0
        time.sleep(0.2)
    print(f"no application {wanted!r} with fields on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
