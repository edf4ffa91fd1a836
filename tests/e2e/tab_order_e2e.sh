#!/usr/bin/env bash
# End to end: the main window's tab order as a keyboard user and a screen reader meet it. Runs the real
# executable on a virtual display with its own session bus and accessibility bus, presses Tab with real input
# from the flow field (which has the focus on opening) once round the window, and reads the name of the
# focused object after each press through the accessibility bus: the inputs of the left column top to bottom,
# the Calculate button, the results top to bottom, and the flow field again.
# Usage: tab_order_e2e.sh PROGRAM
source "$(dirname "$0")/../support/preamble.sh" window accessibility
with_own_session_bus "$@"
program=$1
test_folder
expected="$VELTRUM_SOURCE/tests/e2e/expected/tab-order.txt"

start_accessible_display 1280x1024
start_veltrum "$program"
xdotool windowfocus --sync "$VELTRUM_WINDOW" 2>/dev/null || true

tab_order Veltrum "$(wc -l <"$expected")" >"$work/order.txt" || fail "the focus cannot be read"
diff -u "$expected" "$work/order.txt" || fail "Tab does not go through the window in reading order"

xdotool key Escape
wait_for_exit
echo "PASS: Tab goes through the window in reading order"
