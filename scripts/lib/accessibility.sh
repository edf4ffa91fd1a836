# Reading a program's fields as a screen reader does, through the accessibility bus; source this file.
#   with_own_session_bus SCRIPT ARGS...   re-runs the calling script under a session bus of its own, gone
#                                         with it (call it first: "with_own_session_bus "$0" "$@"")
#   start_accessibility_bus               starts the accessibility bus on that session bus, and has Qt
#                                         programs started after it expose their widgets on it
#   start_accessible_display SIZE [DIR]   a virtual display (lib/xvfb.sh) and the accessibility bus, both
#                                         stopped, and DIR removed, when the script ends
#   read_fields APPLICATION               prints every edit field of the application: name, tab, text, tab,
#                                         description (line breaks as " | ")
#   read_window APPLICATION WINDOW        prints the window's static texts, drop-down lists' choices and fields,
#                                         one a line (see read_window.py)
#   tab_order APPLICATION COUNT           presses Tab COUNT times with real input and prints, after each,
#                                         the name of the object that has the focus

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

start_accessible_display() {
    ACCESSIBLE_WORK=${2:-}
    start_virtual_display "$1"
    trap 'stop_virtual_display; [ -n "${ACCESSIBILITY_BUS_PID:-}" ] && kill "$ACCESSIBILITY_BUS_PID" 2>/dev/null;
        [ -n "$ACCESSIBLE_WORK" ] && rm -rf "$ACCESSIBLE_WORK"' EXIT
    start_accessibility_bus
}

read_fields() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/read_fields.py" "$1"
}

read_window() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/read_window.py" "$1" "$2"
}

tab_order() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/tab_order.py" "$1" "$2"
}
