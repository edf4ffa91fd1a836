#!/usr/bin/env bash
# End to end: the design checks as a screen reader meets them. Runs the real executable on a virtual display
# with its own session bus and accessibility bus, types a flow of 0.2 and a velocity of 1.2 with real input,
# presses Calculate, then reads every field's name, text and description back through the accessibility bus
# and compares them with the expected reading. Saves a screenshot with the velocity field's tooltip shown.
# Usage: design_checks_e2e.sh PROGRAM SCREENSHOT_DIRECTORY
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/scripts/lib/accessibility.sh"
with_own_session_bus "$0" "$@"
program=$1
screenshots=$2
source "$here/scripts/lib/xvfb.sh"
source "$here/scripts/lib/veltrum-window.sh"
mkdir -p "$screenshots"
work=$(mktemp -d)

start_accessible_display 1280x1024 "$work"
start_veltrum "$program"

# Before the first calculation no field has a finding.
read_fields Veltrum >"$work/opening.txt" || fail "the fields cannot be read"
if cut -f3 "$work/opening.txt" | grep . >/dev/null; then fail "a field has a description before any calculation"; fi

calculate_flow 0.2
# The velocity field: 110, 167, 40 x 14 dialog units, its centre at (228, 283) pixels.
type_into_field 228 283 1.2
press_calculate
kill -0 "$VELTRUM_PID" || fail "the program ended on Calculate"

read_fields Veltrum >"$work/read.txt" || fail "the fields cannot be read"
if ! diff -u "$here/tests/e2e/expected/design-checks-flow-0.2-velocity-1.2.txt" "$work/read.txt"; then
    fail "the fields read through the accessibility bus differ from the expected reading"
fi

# The tooltip of the velocity field, as a user who points at it sees it.
read -r x y < <(client_point 228 283)
xdotool mousemove --window "$VELTRUM_WINDOW" "$x" "$y"
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$VELTRUM_WINDOW")"
import -window root -crop "$((WIDTH + 40))x$((HEIGHT + 40))+$((X - 20))+$((Y - 20))" +repage \
    "$screenshots/e2e-design-checks.png"

# What was typed is asked about before it is lost.
close_without_saving
echo "PASS: screenshot $screenshots/e2e-design-checks.png"
