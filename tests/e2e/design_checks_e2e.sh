#!/usr/bin/env bash
# End to end: the design checks as a screen reader meets them. Runs the real executable on a virtual display
# with its own session bus and accessibility bus, types a flow of 0.2 and a velocity of 1.2 with real input,
# presses Calculate, then reads every field's name, text and description back through the accessibility bus
# and compares them with the expected reading. Saves a screenshot with the velocity field's tooltip shown.
# Usage: design_checks_e2e.sh PROGRAM SCREENSHOT_DIRECTORY
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
if [ -z "${VELTRUM_OWN_BUS:-}" ]; then
    # A session bus of the test's own, gone when the test ends.
    VELTRUM_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$1
screenshots=$2
source "$here/scripts/lib/xvfb.sh"
source "$here/scripts/lib/veltrum-window.sh"
mkdir -p "$screenshots"
work=$(mktemp -d)
trap 'stop_virtual_display; [ -n "${BUS_PID:-}" ] && kill "$BUS_PID" 2>/dev/null; rm -rf "$work"' EXIT

start_virtual_display 1280x1024
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
BUS_PID=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_veltrum "$program"

# Before the first calculation no field has a finding.
/usr/bin/python3 "$here/tests/e2e/read_fields.py" Veltrum >"$work/opening.txt" || fail "the fields cannot be read"
if cut -f3 "$work/opening.txt" | grep -q .; then fail "a field has a description before any calculation"; fi

calculate_flow 0.2
# The velocity field: 110, 167, 40 x 14 dialog units, its centre at (228, 283) pixels.
type_into_field 228 283 1.2
press_calculate
kill -0 "$VELTRUM_PID" || fail "the program ended on Calculate"

/usr/bin/python3 "$here/tests/e2e/read_fields.py" Veltrum >"$work/read.txt" || fail "the fields cannot be read"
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

xdotool windowfocus --sync "$VELTRUM_WINDOW" 2>/dev/null || true
xdotool key Escape
wait_for_exit
echo "PASS: screenshot $screenshots/e2e-design-checks.png"
