# Reading a program's fields as a screen reader does, through the accessibility bus; source this file after
# lib/xvfb.sh, in a script that runs under a session bus of its own (tests/support/preamble.sh).
#   start_accessibility_bus               starts the accessibility bus on that session bus, and has Qt
#                                         programs started after it expose their widgets on it; stopped when
#                                         the script ends
#   start_accessible_display SIZE         a virtual display (lib/xvfb.sh) and the accessibility bus
#   read_fields APPLICATION               prints every edit field of the application: name, tab, text, tab,
#                                         description (line breaks as " | ")
#   read_window APPLICATION WINDOW        prints the window's static texts, drop-down lists' choices and fields,
#                                         one a line (see read_window.py)
#   tab_order APPLICATION COUNT           presses Tab COUNT times with real input and prints, after each,
#                                         the name of the object that has the focus

start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    at_exit "kill $! 2>/dev/null"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

start_accessible_display() {
    start_virtual_display "$1"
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
