#!/usr/bin/env bash
# The main window as a window manager (IceWM, which honours the window's decoration hints) sees it: the
# caption, no minimize and no maximize, a fixed size, centred in the work area, listed for the taskbar and
# the pager, and the window manager's close button ending the program.
# Usage: window_manager_e2e.sh PROGRAM SCREENSHOT_DIRECTORY
source "$(dirname "$0")/../support/preamble.sh" window
with_own_session_bus "$@"
program=$1
screenshots=$2
mkdir -p "$screenshots"

start_virtual_display 1280x1024
icewm >/dev/null 2>&1 &
at_exit "kill $! 2>/dev/null"
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null; }
wait_until "$VELTRUM_PATIENCE" managed || fail "IceWM did not start"
# The desktop settles before the program starts, as a user's has: the taskbar reserves its strip, and the work
# area that the window is centred in is there and stops changing (the same for five looks in a row).
previous=
steady=0
settled() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p')
    if [ -n "$area" ] && [ "$area" = "$previous" ]; then steady=$((steady + 1)); else steady=0; fi
    previous=$area
    [ "$steady" -ge 5 ]
}
wait_until "$VELTRUM_PATIENCE" settled || fail "the work area did not settle: $previous"
start_veltrum "$program"
# Framed: the window manager has put its frame round the window and said how wide.
framed() { xprop -id "$VELTRUM_WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' >/dev/null; }
wait_until "$VELTRUM_PATIENCE" framed || fail "IceWM did not frame the window"

# The caption bar's text, in the window manager's list.
wmctrl -l | awk -v caption="$VELTRUM_BASE_CAPTION" 'substr($0, length($0) - length(caption) + 1) == caption { found = 1 }
    END { exit !found }' || fail "wmctrl does not list $VELTRUM_BASE_CAPTION: $(wmctrl -l)"

# No minimize and no maximize: the window asks for neither, and the window manager offers neither.
motif=$(xprop -id "$VELTRUM_WINDOW" _MOTIF_WM_HINTS | sed 's/.*= //')
IFS=', ' read -r flags functions decorations _ <<<"$motif"
(( (functions & 0x19) == 0 )) || fail "the window asks for minimize or maximize functions: $motif"
(( (decorations & 0x61) == 0 )) || fail "the window asks for minimize or maximize buttons: $motif"
actions=$(xprop -id "$VELTRUM_WINDOW" _NET_WM_ALLOWED_ACTIONS)
for action in _NET_WM_ACTION_MINIMIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
    [[ "$actions" != *"$action"* ]] || fail "the window manager offers $action"
done

# Centred in the work area: the frame's centre is the work area's, to a pixel, once the window manager has
# placed the framed window.
read -r left right top bottom < <(xprop -id "$VELTRUM_WINDOW" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
windowHeight=$((549 + VELTRUM_CLIENT_TOP))
client_position() {
    xwininfo -id "$VELTRUM_WINDOW" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} END {print x, y}'
}
centred() {
    read -r clientX clientY < <(client_position)
    read -r areaX areaY areaWidth areaHeight < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}')
    frameCentreX=$(( (clientX - left) * 2 + left + 1052 + right ))
    frameCentreY=$(( (clientY - top) * 2 + top + windowHeight + bottom ))
    areaCentreX=$(( areaX * 2 + areaWidth ))
    areaCentreY=$(( areaY * 2 + areaHeight ))
    # (Twice the centres, to stay in whole pixels.)
    (( frameCentreX - areaCentreX <= 2 && areaCentreX - frameCentreX <= 2 )) &&
        (( frameCentreY - areaCentreY <= 2 && areaCentreY - frameCentreY <= 2 ))
}
wait_until "$VELTRUM_PATIENCE" centred ||
    fail "not centred: frame at $((clientX - left)),$((clientY - top)) in the work area $areaX,$areaY ${areaWidth}x$areaHeight"

# A fixed size: the size hints pin it, and dragging the frame's corner changes nothing. The client area's 549
# pixels lie below the menu bar.
hints=$(xprop -id "$VELTRUM_WINDOW" WM_NORMAL_HINTS)
grep -q "minimum size: 1052 by $windowHeight" <<<"$hints" && grep -q "maximum size: 1052 by $windowHeight" <<<"$hints" ||
    fail "size hints: $hints"
cornerX=$((clientX + 1052 + right / 2))
cornerY=$((clientY + windowHeight + bottom / 2))
xdotool mousemove "$cornerX" "$cornerY" mousedown 1 mousemove $((cornerX - 300)) $((cornerY - 200)) \
    mousemove $((cornerX - 350)) $((cornerY - 250)) mouseup 1
# A move asked of the window manager after the drag: once it is carried out, so is whatever the drag did.
xdotool windowmove --sync "$VELTRUM_WINDOW" $((clientX - left + 20)) $((clientY - top + 20)) 2>/dev/null ||
    fail "the window manager did not move the window"
read -r clientX clientY < <(client_position)
size=$(xwininfo -id "$VELTRUM_WINDOW" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
[ "$size" = "1052x$windowHeight" ] || fail "dragging the frame resized the window to $size"

# Listed: among the window manager's clients, and not kept off the taskbar or the pager.
xprop -root _NET_CLIENT_LIST | grep -q "$(printf '0x%x' "$VELTRUM_WINDOW")" || fail "not in _NET_CLIENT_LIST"
state=$(xprop -id "$VELTRUM_WINDOW" _NET_WM_STATE)
[[ "$state" != *SKIP_TASKBAR* && "$state" != *SKIP_PAGER* ]] || fail "kept off the taskbar or pager: $state"

import -window root "$screenshots/e2e-window-manager.png"

# The close button at the right end of the title bar ends the program.
xdotool mousemove $((clientX + 1052 + right - 12)) $((clientY - top / 2)) click 1
wait_for_exit
echo "PASS: screenshot $screenshots/e2e-window-manager.png"
