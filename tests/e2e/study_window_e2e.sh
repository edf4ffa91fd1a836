#!/usr/bin/env bash
# End to end: the parameter study with the real executable and real input on a virtual display, read as a
# screen reader reads it. Calculates Q = 0.2, opens 查看 > 参数分析 by its menu's access keys, chooses
# 栅条间隙（e） in the list with the keyboard, types a span into 从 and 到, presses 分析 by its access key, and
# reads the line under the chart through the accessibility bus: it must be the one the study gives for that
# design on the command line (veltrum-calc --sweep, in the same words). A text in 从 that is no number is
# refused with the platform's message. Saves a screenshot of the window, as the README shows it.
# Usage: study_window_e2e.sh PROGRAM VELTRUM_CALC SCREENSHOT_DIRECTORY
source "$(dirname "$0")/../support/preamble.sh" window accessibility
with_own_session_bus "$@"
program=$1
calc=$2
screenshots=$3
mkdir -p "$screenshots"
test_folder
start_accessible_display 1600x1300
export HOME=$work

start_veltrum "$program"
calculate_flow 0.2
xdotool key alt+v
xdotool key p
study=$(wait_for_window "^参数分析$")
[ -n "$study" ] || fail "the study window did not appear"
wait_for_paint "$study"
focus_study() { xdotool windowactivate --sync "$study" 2>/dev/null || xdotool windowfocus --sync "$study"; }
focus_study

read_study() { read_window Veltrum 参数分析 >"$work/window.txt" || fail "the study window cannot be read"; }
result_line() { grep -E "^label	(满足全部校核|没有满足)" "$work/window.txt" | cut -f2; }
chosen() { grep "^list	" "$work/window.txt" | cut -f2; }
field() { awk -F'\t' -v name="$1" '$1 == "field" && $2 == name { print $3 }' "$work/window.txt"; }

# Opened on the velocity, from 0.6 to 1.0, and studied at once: read once the line under the chart is there.
studied() { read_study && [ -n "$(result_line)" ]; }
wait_until "$VELTRUM_PATIENCE" studied || fail "the study window shows no line under its chart"
[ "$(chosen)" = "过栅流速（V）" ] || fail "the list opens on \"$(chosen)\", not the velocity"
[ "$(field '从(F)：')" = 0.6 ] && [ "$(field '到(T)：')" = 1 ] ||
    fail "the span opens as $(field '从(F)：') to $(field '到(T)：'), not 0.6 to 1"
expected=$("$calc" --set Q=0.2 --sweep V=0.6:1.0 --format text)
[ "$(result_line)" = "$expected" ] || fail "on opening the window says \"$(result_line)\", the study \"$expected\""

# The list by its label's access key, then down until it shows the gap, each step once the list has taken
# the one before.
xdotool key alt+v
read_study
for _ in $(seq 14); do
    [ "$(chosen)" = "栅条间隙（e）" ] && break
    before=$(chosen)
    xdotool key Down
    moved() { read_study && [ "$(chosen)" != "$before" ]; }
    wait_until "$VELTRUM_PATIENCE" moved || fail "Down did not move the list on from $before"
done
[ "$(chosen)" = "栅条间隙（e）" ] || fail "the list never showed 栅条间隙（e）"
# Its span from the checks: the coarse gap of a screen cleaned mechanically, 16—25 mm.
[ "$(field '从(F)：')" = 0.016 ] && [ "$(field '到(T)：')" = 0.025 ] ||
    fail "the gap's span is $(field '从(F)：') to $(field '到(T)：'), not the checks' 0.016 to 0.025"

# A span typed over it, and 分析.
xdotool key alt+f ctrl+a
xdotool type --delay 20 0.005
xdotool key alt+t ctrl+a
xdotool type --delay 20 0.05
xdotool key alt+a
expected=$("$calc" --set Q=0.2 --sweep e=0.005:0.05 --format text)
says_expected() { read_study && [ "$(result_line)" = "$expected" ]; }
wait_until "$VELTRUM_PATIENCE" says_expected ||
    fail "after 分析 the window says \"$(result_line)\", the study \"$expected\""
case "$expected" in 满足全部校核的范围：e\ =\ *) ;; *) fail "the study of the gap finds no range: $expected" ;; esac
shot="$screenshots/study-window.png"
import -window "$study" "$shot"

# A text that is no number in 从: the platform's message, titled with the program's name.
focus_study
xdotool key alt+f ctrl+a
xdotool type --delay 20 abc
xdotool key alt+a
box=$(wait_for_window "^Veltrum$")
[ -n "$box" ] || fail "a 从 that is no number was not refused"
read_window Veltrum Veltrum | grep "请键入一个数。" >/dev/null || fail "the refusal does not say 请键入一个数。"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
kill "$VELTRUM_PID"
echo "PASS: the study window chose the gap by keys and says \"$expected\"; screenshot $shot"
