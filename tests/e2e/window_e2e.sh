#!/usr/bin/env bash
# End to end: the real executable on a virtual display, driven with real keyboard and mouse input. Types a flow
# of 0.2 into the flow field, presses Calculate, checks that the program lives on with its window mapped and
# its caption, that the results changed on the screen, and that Escape ends it without error.
# Usage: window_e2e.sh PROGRAM SCREENSHOT_DIRECTORY
set -euo pipefail
program=$1
screenshots=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/scripts/lib/xvfb.sh"
source "$here/scripts/lib/veltrum-window.sh"
mkdir -p "$screenshots"

fail() { echo "FAIL: $*" >&2; exit 1; }

start_virtual_display 1280x1024
start_veltrum "$program"

kill -0 "$VELTRUM_PID" || fail "the program is not running"
xwininfo -id "$VELTRUM_WINDOW" | grep -q 'Map State: IsViewable' || fail "the window is not mapped"
caption=$(xprop -id "$VELTRUM_WINDOW" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p')
[ "$caption" = "VeltrumV1.0.0" ] || fail "the caption is \"$caption\""

# The taken gap count's field, in the window's pixels (498, 76, 61 x 14 dialog units).
read -r gx gy < <(client_point 872 124)
read -r gw gh < <(client_point 107 23)
field_pixels() { import -window "$VELTRUM_WINDOW" -crop "${gw}x${gh}+${gx}+${gy}" +repage "$1"; }

field_pixels "$screenshots/e2e-gap-count-before.png"
calculate_flow 0.2
kill -0 "$VELTRUM_PID" || fail "the program ended on Calculate"
field_pixels "$screenshots/e2e-gap-count-after.png"
import -window "$VELTRUM_WINDOW" "$screenshots/e2e-after-calculate.png"
difference=$(compare -metric AE "$screenshots/e2e-gap-count-before.png" "$screenshots/e2e-gap-count-after.png" null: 2>&1 || true)
[ "${difference%%.*}" -gt 0 ] || fail "the taken gap count's field did not change on Calculate"

xdotool windowfocus --sync "$VELTRUM_WINDOW" 2>/dev/null || true
xdotool key Escape
for _ in $(seq 1 100); do
    kill -0 "$VELTRUM_PID" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$VELTRUM_PID" 2>/dev/null && fail "Escape did not end the program"
status=0
wait "$VELTRUM_PID" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: screenshots in $screenshots"
