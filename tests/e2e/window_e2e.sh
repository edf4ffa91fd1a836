#!/usr/bin/env bash
# End to end: the real executable on a virtual display, driven with real keyboard and mouse input. Types a flow
# of 0.2 into the flow field, presses Calculate, checks that the program lives on with its window mapped and
# its caption, that the results changed on the screen, that the window and the sketch have their sizes in the
# screen's scale (the sketch pixel for pixel at 1 and 2), and that Escape ends it without error.
# Usage: window_e2e.sh PROGRAM SCREENSHOT_DIRECTORY [SCALE]
set -euo pipefail
program=$1
screenshots=$2
scale=${3:-1}
export QT_SCALE_FACTOR=$scale
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/scripts/lib/xvfb.sh"
source "$here/scripts/lib/veltrum-window.sh"
mkdir -p "$screenshots"

case "$scale" in
    1) screen=1280x1024 ;;
    1.5) screen=1800x1100 ;;
    2) screen=2400x1300 ;;
    *) fail "no screen size for the scale $scale" ;;
esac
start_virtual_display "$screen"
start_veltrum "$program"

kill -0 "$VELTRUM_PID" || fail "the program is not running"
xwininfo -id "$VELTRUM_WINDOW" | grep -q 'Map State: IsViewable' || fail "the window is not mapped"
caption=$(xprop -id "$VELTRUM_WINDOW" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p')
[ "$caption" = "VeltrumV1.0.0" ] || fail "the caption is \"$caption\""

# The window keeps its layout in proportion: a client area of 1052 x 549 pixels at scale 1, below a menu bar
# of one line of text.
read -r width height < <(xwininfo -id "$VELTRUM_WINDOW" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
read -r wantWidth wantHeight < <(client_size 1052 549)
read -r _ lineMin < <(client_size 0 12)
read -r _ lineMax < <(client_size 0 40)
[ $((width - wantWidth)) -le 1 ] && [ $((wantWidth - width)) -le 1 ] ||
    fail "the window is ${width} pixels wide, not ${wantWidth}"
[ "$VELTRUM_CLIENT_TOP" -ge "$lineMin" ] && [ "$VELTRUM_CLIENT_TOP" -le "$lineMax" ] ||
    fail "the menu bar is ${VELTRUM_CLIENT_TOP} pixels high (the window ${height}, its client area ${wantHeight})"

# The sketch is shown unscaled, centred in its picture control: at (396, 19) pixels at scale 1. At the scales
# that have a rendering of their own, it is that rendering, pixel for pixel.
sketch=
[ "$scale" = 1 ] && sketch=$here/res/sketch.bmp
[ "$scale" = 2 ] && sketch=$here/res/sketch@2x.bmp
if [ -n "$sketch" ]; then
    read -r sx sy < <(client_point 396 19)
    read -r sw sh < <(client_size 317 195)
    import -window "$VELTRUM_WINDOW" -crop "${sw}x${sh}+${sx}+${sy}" +repage "$screenshots/e2e-sketch-${scale}x.png"
    differing=$(compare -metric AE "$screenshots/e2e-sketch-${scale}x.png" "$sketch" null: 2>&1 || true)
    [ "${differing%%.*}" = 0 ] || fail "the sketch on the screen differs from $sketch in $differing pixels"
fi

# The taken gap count's field, in the window's pixels (498, 76, 61 x 14 dialog units).
read -r gx gy < <(client_point 872 124)
read -r gw gh < <(client_size 107 23)
field_pixels() { import -window "$VELTRUM_WINDOW" -crop "${gw}x${gh}+${gx}+${gy}" +repage "$1"; }

field_pixels "$screenshots/e2e-gap-count-before-${scale}x.png"
calculate_flow 0.2
kill -0 "$VELTRUM_PID" || fail "the program ended on Calculate"
field_pixels "$screenshots/e2e-gap-count-after-${scale}x.png"
import -window "$VELTRUM_WINDOW" "$screenshots/e2e-after-calculate-${scale}x.png"
difference=$(compare -metric AE "$screenshots/e2e-gap-count-before-${scale}x.png" \
    "$screenshots/e2e-gap-count-after-${scale}x.png" null: 2>&1 || true)
[ "${difference%%.*}" -gt 0 ] || fail "the taken gap count's field did not change on Calculate"

xdotool windowfocus --sync "$VELTRUM_WINDOW" 2>/dev/null || true
xdotool key Escape
wait_for_exit
echo "PASS: screenshot $screenshots/e2e-after-calculate-${scale}x.png"
