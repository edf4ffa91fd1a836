"""A running program as the accessibility bus shows it, for the helpers beside this file."""
import time

import pyatspi


def application_named(wanted, accept=lambda application: True, seconds=60):
    """The application called `wanted` that `accept` takes, waited for; None when none comes in time (a deadline
    that only bounds a failure: a loaded machine may take long to show it)."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == wanted and accept(application):
                return application
        time.sleep(0.2)
    return None
