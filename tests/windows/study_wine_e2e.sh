#!/usr/bin/env bash
# The parameter study in Veltrum.exe under Wine on Xvfb, with xdotool's real keys and the window read from
# outside by window-probe.exe: Q = 0.2 typed and calculated; 查看 > 参数分析 by the menu's access keys opens the
# window on the velocity from 0.6 to 1, its line of text the same words as the Linux veltrum-calc gives for the
# same study; the list, reached by its label's access key, moves down to the gap, whose span comes from the
# checks; 分析 by its access key studies it, and the line says again what veltrum-calc says. Escape closes it.
# Usage: study_wine_e2e.sh VELTRUM_EXE WINDOW_PROBE_EXE LINUX_VELTRUM_CALC WORK_DIR
source "$(dirname "$0")/../support/preamble.sh" wine
exe=$1
probe=$2
calc=$3
work=$4
caption=${VELTRUM_CAPTION:?the window caption is not set}

start_wine_test "$work" study-prefix
# The text of the study window's control with this id, as the probe reads it.
control() {
    probe texts "参数分析" "$WINE_PATIENCE" | awk -F '\t' -v id="$1" '$1 == id {print $3}'
}
# IDC_STUDY_INPUT, IDC_STUDY_FROM, IDC_STUDY_TO and IDC_STUDY_RESULT of res/resource.h.
list=1051 from=1052 to=1053 line=1056

start_exe "$caption"
xdotool type --delay 80 0.2
keys Return
keys alt+v
keys p
probe texts "参数分析" "$WINE_PATIENCE" | grep "DrawingCanvas" >/dev/null || fail "the study window did not open"
wait_active "参数分析"
[ "$(control $list)" = "过栅流速（V）" ] || fail "the list opens on \"$(control $list)\", not the velocity"
[ "$(control $from)" = 0.6 ] && [ "$(control $to)" = 1 ] || fail "the span opens as $(control $from) to $(control $to)"
expected=$("$calc" --set Q=0.2 --sweep V=0.6:1 --format text)
[ "$(control $line)" = "$expected" ] || fail "the window says \"$(control $line)\", veltrum-calc \"$expected\""
import -window root "$work/wine-study-window.png"

keys alt+v
for _ in $(seq 14); do
    [ "$(control $list)" = "栅条间隙（e）" ] && break
    before=$(control $list)
    keys Down
    moved() { [ "$(control $list)" != "$before" ]; }
    wait_until "$WINE_PATIENCE" moved || fail "Down did not move the list on from $before"
done
[ "$(control $list)" = "栅条间隙（e）" ] || fail "the list never showed 栅条间隙（e）"
[ "$(control $from)" = 0.016 ] && [ "$(control $to)" = 0.025 ] ||
    fail "the gap's span is $(control $from) to $(control $to), not the checks' 0.016 to 0.025"
expected=$("$calc" --set Q=0.2 --sweep e=0.016:0.025 --format text)
keys alt+a
says_expected() { [ "$(control $line)" = "$expected" ]; }
wait_until "$WINE_PATIENCE" says_expected ||
    fail "after 分析 the window says \"$(control $line)\", veltrum-calc \"$expected\""
keys Escape
probe gone "参数分析" "$WINE_PATIENCE" || fail "Escape did not close the study window"
wait_active "$caption"
# What was typed is asked about before the program ends: 不保存, by its access key.
xdotool key Escape
probe texts Veltrum "$WINE_PATIENCE" >/dev/null || fail "Escape did not ask whether to save what was typed"
wait_active Veltrum
xdotool key n
wait_for_end "$veltrum" "Escape and 不保存"
echo "PASS: the study window under Wine says \"$expected\" for the gap, as veltrum-calc does"
