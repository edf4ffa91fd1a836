#!/usr/bin/env bash
# End to end: the design checks as a screen reader meets them. Runs the real executable on a virtual display
# with its own session bus and accessibility bus, types a flow of 0.2 and a velocity of 1.2 with real input,
# presses Calculate, then reads every field's name, text and description back through the accessibility bus
# and compares them with the expected reading. Saves a screenshot with the velocity field's tooltip shown.
# Usage: design_checks_e2e.sh PROGRAM SCREENSHOT_DIRECTORY
source "$(dirname "$0")/../support/preamble.sh" window accessibility
with_own_session_bus "$@"
program=$1
screenshots=$2
mkdir -p "$screenshots"
test_folder

start_accessible_display 1280x1024
start_veltrum "$program"

# Before the first calculation no field has a finding.
read_fields Veltrum >"$work/opening.txt" || fail "the fields cannot be read"
if cut -f3 "$work/opening.txt" | grep . >/dev/null; then fail "a field has a description before any calculation"; fi

calculate_flow 0.2
type_into_field IDC_SCREEN_VELOCITY 1.2
press_calculate
kill -0 "$VELTRUM_PID" || fail "the program ended on Calculate"

# The reading once the calculation has reached the bus.
expected=$VELTRUM_SOURCE/tests/e2e/expected/design-checks-flow-0.2-velocity-1.2.txt
reads_as_expected() { read_fields Veltrum >"$work/read.txt" && cmp -s "$expected" "$work/read.txt"; }
if ! wait_until "$VELTRUM_PATIENCE" reads_as_expected; then
    diff -u "$expected" "$work/read.txt"
    fail "the fields read through the accessibility bus differ from the expected reading"
fi

# The tooltip of the velocity field, as a user who points at it sees it.
read -r x y < <(control_point IDC_SCREEN_VELOCITY)
xdotool mousemove --window "$VELTRUM_WINDOW" "$x" "$y"
# The tooltip: a window of the program's beside its main window.
tooltip() { xdotool search --onlyvisible --class "$(basename "$program")" 2>/dev/null | grep -vx "$VELTRUM_WINDOW" | head -n 1; }
tooltip_shown() { [ -n "$(tooltip)" ]; }
wait_until "$VELTRUM_PATIENCE" tooltip_shown || fail "pointing at the velocity field shows no tooltip"
wait_for_paint "$(tooltip)"
eval "$(xdotool getwindowgeometry --shell "$VELTRUM_WINDOW")"
import -window root -crop "$((WIDTH + 40))x$((HEIGHT + 40))+$((X - 20))+$((Y - 20))" +repage \
    "$screenshots/e2e-design-checks.png"

# What was typed is asked about before it is lost.
close_without_saving
echo "PASS: screenshot $screenshots/e2e-design-checks.png"
