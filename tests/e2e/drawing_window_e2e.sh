#!/usr/bin/env bash
# End to end: the chamber drawing with the real executable, the real file dialog and real input on a virtual
# display, at a screen scale. Calculates Q = 0.2, opens 查看 > 格栅间布置图 by its shortcut Ctrl+D pressed in a
# field (beside the main window where the screen has room, else offset from it, with the program's icon),
# screenshots it,
# calculates Q = 1.0 in the main window and checks that the drawing has followed; then exports it as PDF
# through 文件 > 导出布置图 and renders the PDF's page, as the README shows them.
# Usage: drawing_window_e2e.sh PROGRAM SCREENSHOT_DIRECTORY SCALE
source "$(dirname "$0")/../support/preamble.sh" window
with_own_session_bus "$@"
program=$1
screenshots=$2
export QT_SCALE_FACTOR=${3:-1}
mkdir -p "$screenshots"
test_folder
at_exit 'kill "${VELTRUM_PID:-}" 2>/dev/null'
export HOME=$work

start_virtual_display 2200x2400
start_veltrum "$program"
calculate_flow 0.2
# The main window at the left of the screen: at scale 1 the drawing window has room beside it, at scale 2 not.
xdotool windowmove --sync "$VELTRUM_WINDOW" 0 0 2>/dev/null || true
xdotool windowactivate --sync "$VELTRUM_WINDOW" 2>/dev/null || xdotool windowfocus --sync "$VELTRUM_WINDOW"
click_control IDC_FLOW
xdotool key ctrl+d
drawing=$(wait_for_window "^格栅间布置图$")
[ -n "$drawing" ] || fail "the drawing window did not appear"
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} END {print x, y, w}'; }
placed() {
    read -r mx my mw < <(geometry "$VELTRUM_WINDOW")
    read -r dx dy _ < <(geometry "$drawing")
    if [ "$QT_SCALE_FACTOR" = 1 ]; then [ "$dx" -ge $((mx + mw)) ]; else [ "$dx" -gt "$mx" ] && [ "$dy" -gt "$my" ]; fi
}
# Placed as the window is shown, which a loaded machine (the sanitizers beside the fuzzers) may take seconds
# to carry out.
wait_until "$VELTRUM_PATIENCE" placed ||
    fail "the drawing window at $dx,$dy is neither beside nor offset from the main window at $mx,$my ($mw wide)"
# The icon reaches the window's properties a moment after the window is mapped. grep reads all of xprop's
# output, the icons' pixels too: with -q it would stop at the first line and leave xprop to die writing the rest
# (SIGPIPE), which under pipefail reads as no icon.
has_icon() { xprop -id "$drawing" _NET_WM_ICON 2>/dev/null | grep "Icon (" >/dev/null; }
wait_until "$VELTRUM_PATIENCE" has_icon || fail "the drawing window has no icon"
# Moved below the main window, as a user would, to reach the fields.
xdotool windowmove --sync "$drawing" 0 "$(client_size 0 640 | cut -d' ' -f2)" 2>/dev/null || true
shot="$screenshots/drawing-window-${QT_SCALE_FACTOR}x.png"

# Red ink is the bars; an empty or unpainted window has none.
red_pixels() {
    # red minus green above a quarter: only the bars' red and its blends are that red
    convert "$1" -sample "${drawing_width}x${drawing_height}!" \( -clone 0 -channel R -separate +channel \) \
        \( -clone 0 -channel G -separate +channel \) -delete 0 -compose minus_src -composite -threshold 25% \
        -format '%[fx:mean*w*h]' info:
}
read -r drawing_width drawing_height < <(client_area IDD_DRAWING)
# The bars, once the window has painted them (moving it may repaint it).
first=0
shows_bars() { import -window "$drawing" "$shot" && first=$(red_pixels "$shot") && awk -v n="$first" 'BEGIN { exit !(n > 1000) }'; }
wait_until "$VELTRUM_PATIENCE" shows_bars || fail "the drawing shows no bars ($first red pixels)"
read -r width height < <(xwininfo -id "$drawing" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r expected_width expected_height < <(client_size "$drawing_width" "$drawing_height")
[ "$width" = "$expected_width" ] && [ "$height" = "$expected_height" ] ||
    fail "the drawing window is $width x $height, not $expected_width x $expected_height"

# A calculation in the main window redraws the open drawing: Q = 1.0 has five times the bars.
xdotool windowactivate --sync "$VELTRUM_WINDOW" 2>/dev/null || xdotool windowfocus --sync "$VELTRUM_WINDOW"
type_into_field IDC_FLOW 1.0
press_calculate
second=0
followed() {
    import -window "$drawing" "$work/after.png" && second=$(red_pixels "$work/after.png") &&
        awk -v a="$first" -v b="$second" 'BEGIN { exit !(b > 1.2 * a) }'
}
wait_until "$VELTRUM_PATIENCE" followed || fail "the drawing did not follow the calculation ($first then $second red pixels)"

# Export as PDF, typing the name into the file dialog (ASCII: see design_file_e2e.sh).
type_into_field IDC_FLOW 0.2
press_calculate
xdotool windowactivate --sync "$VELTRUM_WINDOW" 2>/dev/null || true
# 文件 > 导出布置图 by its access keys, the second once the menu is open.
xdotool key alt+f
menu_open() { xdotool search --onlyvisible --class "$(basename "$program")" 2>/dev/null | grep -vx "$VELTRUM_WINDOW" | grep -vx "$drawing" >/dev/null; }
wait_until "$VELTRUM_PATIENCE" menu_open || fail "Alt+F opened no menu"
xdotool key x
dialog=$(wait_for_window "导出布置图")
[ -n "$dialog" ] || fail "the export dialog did not appear"
save_through_dialog "$dialog" "$work/chamber.pdf" || true
[ -s "$work/chamber.pdf" ] || fail "nothing was exported"
pdftotext "$work/chamber.pdf" - | grep "格栅间布置图" >/dev/null || fail "the PDF has no selectable title"
if [ "$QT_SCALE_FACTOR" = 1 ]; then
    pdftoppm -r 60 -png -singlefile "$work/chamber.pdf" "$screenshots/drawing-pdf"
fi
kill "$VELTRUM_PID"
echo "PASS: the drawing window at scale $QT_SCALE_FACTOR ($first red pixels, $second after Q = 1.0), and its PDF"
