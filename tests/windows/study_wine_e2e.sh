#!/usr/bin/env bash
# The parameter study in Veltrum.exe under Wine on Xvfb, with xdotool's real keys and the window read from
# outside by window-probe.exe: Q = 0.2 typed and calculated; 查看 > 参数分析 by the menu's access keys opens the
# window on the velocity from 0.6 to 1, its line of text the same words as the Linux veltrum-calc gives for the
# same study; the list, reached by its label's access key, moves down to the gap, whose span comes from the
# checks; 分析 by its access key studies it, and the line says again what veltrum-calc says. Escape closes it.
# Usage: study_wine_e2e.sh VELTRUM_EXE WINDOW_PROBE_EXE LINUX_VELTRUM_CALC WORK_DIR
set -euo pipefail
exe=$1
probe=$2
calc=$3
work=$4
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/wine.sh"
caption=${VELTRUM_CAPTION:?the window caption is not set}

start_wine_test "$work" study-prefix
keys() { xdotool key --delay 80 "$@"; sleep 0.5; }
# The text of the study window's control with this id, as the probe reads it.
control() {
    wine_run "$probe" texts "参数分析" 20 | tr -d '\r' | awk -F '\t' -v id="$1" '$1 == id {print $3}'
}
# IDC_STUDY_INPUT, IDC_STUDY_FROM, IDC_STUDY_TO and IDC_STUDY_RESULT of res/resource.h.
list=1051 from=1052 to=1053 line=1056

start_exe "$caption"
xdotool type --delay 80 0.2
keys Return
keys alt+v
keys p
wine_run "$probe" texts "参数分析" 20 | grep "DrawingCanvas" >/dev/null || fail "the study window did not open"
[ "$(control $list)" = "过栅流速（V）" ] || fail "the list opens on \"$(control $list)\", not the velocity"
[ "$(control $from)" = 0.6 ] && [ "$(control $to)" = 1 ] || fail "the span opens as $(control $from) to $(control $to)"
expected=$("$calc" --set Q=0.2 --sweep V=0.6:1 --format text)
[ "$(control $line)" = "$expected" ] || fail "the window says \"$(control $line)\", veltrum-calc \"$expected\""
import -window root "$work/wine-study-window.png"

keys alt+v
for _ in $(seq 14); do
    [ "$(control $list)" = "栅条间隙（e）" ] && break
    keys Down
done
[ "$(control $list)" = "栅条间隙（e）" ] || fail "the list never showed 栅条间隙（e）"
[ "$(control $from)" = 0.016 ] && [ "$(control $to)" = 0.025 ] ||
    fail "the gap's span is $(control $from) to $(control $to), not the checks' 0.016 to 0.025"
keys alt+a
expected=$("$calc" --set Q=0.2 --sweep e=0.016:0.025 --format text)
[ "$(control $line)" = "$expected" ] || fail "after 分析 the window says \"$(control $line)\", veltrum-calc \"$expected\""
keys Escape
wine_run "$probe" gone "参数分析" 10 || fail "Escape did not close the study window"
# What was typed is asked about before the program ends: 不保存, by its access key.
xdotool key Escape
wine_run "$probe" texts Veltrum 20 >/dev/null || fail "Escape did not ask whether to save what was typed"
sleep 0.5
xdotool key n
wait_for_end "$veltrum" "Escape and 不保存"
echo "PASS: the study window under Wine says \"$expected\" for the gap, as veltrum-calc does"
