#!/usr/bin/env bash
# End to end: design files with the real executable, the real file dialog and real input on a virtual display.
# Starts Veltrum with a design file on its command line and reads the fields and results back through the
# accessibility bus; then changes the flow and saves under a new name with Ctrl+Shift+S, typing the name into
# the file dialog, and compares the file written with the one expected.
# Usage: design_file_e2e.sh PROGRAM SCREENSHOT_DIRECTORY
source "$(dirname "$0")/../support/preamble.sh" window accessibility
with_own_session_bus "$@"
program=$1
screenshots=$2
mkdir -p "$screenshots"
test_folder

start_accessible_display 1280x1024
export HOME=$work

cat >"$work/一期粗格栅.veltrum" <<'DESIGN'
{"format": "veltrum-design", "version": 1, "comment": "kept",
 "inputs": {"Q": ".2", "V": "1.0", "g": "9.8", "B1": "0.45", "W1": "0.05"}}
DESIGN
VELTRUM_CAPTION="$VELTRUM_BASE_CAPTION - 一期粗格栅.veltrum"
start_veltrum "$program" "$work/一期粗格栅.veltrum"

# The fields as opened and calculated: the inputs in canonical form, the results of that design.
read_fields Veltrum | cut -f1,2 >"$work/read.txt" ||
    fail "the fields cannot be read"
expect_field() {
    grep -qxF "$1	$2" "$work/read.txt" || fail "field $1 is not $2: $(grep -F "$1" "$work/read.txt")"
}
expect_field "流量（Q）" 0.2
expect_field "过栅流速（V）" 1
expect_field "格栅间隙数（n）" 23.2651213575817
expect_field "取n=" 23
expect_field "h1=Kh0=" 0.127302772951372

# A new flow, then save under a new name through the file dialog: its name field has the focus.
type_into_field IDC_FLOW 0.25
xdotool key ctrl+shift+s
dialog=$(wait_for_window "设计另存为")
[ -n "$dialog" ] || fail "the save dialog did not appear"
wait_for_paint "$dialog"
import -window root "$screenshots/e2e-save-dialog.png"
save_through_dialog "$dialog" "$work/stage-2.veltrum" || true
[ -s "$work/stage-2.veltrum" ] || { import -window root "$screenshots/e2e-save-failed.png"; fail "nothing was saved"; }

cat >"$work/expected.veltrum" <<'DESIGN'
{
  "format": "veltrum-design",
  "version": 1,
  "comment": "kept",
  "inputs": {
    "Q": "0.25",
    "Kz": "1.5",
    "V": "1.0",
    "e": "0.02",
    "S": "0.01",
    "alpha": "60",
    "h": "0.4",
    "h2": "0.3",
    "B1": "0.45",
    "alpha1": "20",
    "g": "9.8",
    "k": "3",
    "beta": "2.42",
    "W1": "0.05"
  },
  "sheet": {
    "project": "",
    "structure": "",
    "calculated_by": "",
    "checked_by": "",
    "working_screens": "1",
    "standby_screens": "0",
    "cleaning_method": "auto"
  }
}
DESIGN
diff -u "$work/expected.veltrum" "$work/stage-2.veltrum" || fail "the saved design differs"
caption=$(xprop -id "$VELTRUM_WINDOW" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p')
[ "$caption" = "$VELTRUM_BASE_CAPTION - stage-2.veltrum" ] || fail "the caption is \"$caption\""
cmp -s "$work/一期粗格栅.veltrum" - <<'DESIGN' || fail "the opened file was changed"
{"format": "veltrum-design", "version": 1, "comment": "kept",
 "inputs": {"Q": ".2", "V": "1.0", "g": "9.8", "B1": "0.45", "W1": "0.05"}}
DESIGN

xdotool windowfocus --sync "$VELTRUM_WINDOW" 2>/dev/null || true
xdotool key Escape
wait_for_exit
echo "PASS: screenshot $screenshots/e2e-save-dialog.png"
