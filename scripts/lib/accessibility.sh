# Reading a program's fields as a screen reader does, through the accessibility bus; source this file.
#   with_own_session_bus SCRIPT ARGS...   re-runs the calling script under a session bus of its own, gone
#                                         with it (call it first: "with_own_session_bus "$0" "$@"")
#   start_accessibility_bus               starts the accessibility bus on that session bus, and has Qt
#                                         programs started after it expose their widgets on it
#   read_fields APPLICATION               prints every edit field of the application: name, tab, text, tab,
#                                         description (line breaks as " | ")

with_own_session_bus() {
    if [ -z "${OWN_SESSION_BUS:-}" ]; then
        OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$@"
    fi
}

start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    ACCESSIBILITY_BUS_PID=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

read_fields() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/read_fields.py" "$1"
}
