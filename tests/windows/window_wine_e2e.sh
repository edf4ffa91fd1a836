#!/usr/bin/env bash
# Veltrum.exe end to end under Wine on Xvfb, in a fresh Wine prefix, with xdotool's real keys and the texts read
# back from outside the program by window-probe.exe: the 25 texts at the start; Tab goes through the window in
# reading order; Q = 0.2 and Enter calculates;
# a flow that is not a number and the Calculate button give the message box, and nothing typed is lost; typing
# 0.2 and pressing Calculate gives the results; a velocity against the design checks tints its field and shows
# the check's remark as its tooltip; the About box from the window menu; Escape ends the program.
# Usage: window_wine_e2e.sh VELTRUM_EXE WINDOW_PROBE_EXE WORK_DIR
source "$(dirname "$0")/../support/preamble.sh" wine
exe=$1
probe=$2
work=$3
caption=${VELTRUM_CAPTION:?the window caption is not set}

start_wine_test "$work" prefix

# The texts of a window, as "id=text" for its edit fields, or every control's text with --all.
texts() {
    probe texts "$1" "$WINE_PATIENCE" >"$work/probe.txt" || return 1
    if [ "${2:-}" = --all ]; then cut -f3 "$work/probe.txt"; else awk -F '\t' '$2 == "Edit" {print $1 "=" $3}' "$work/probe.txt"; fi
}

start_exe "$caption"
texts "$caption" >"$work/start.txt" || fail "the window's texts cannot be read"

inputs="1001=0 1002=1.5 1003=0.9 1004=0.02 1005=60 1006=0.01 1007=0.4 1008=9.81 1009=3 1010=2.42 1011=20 1012=0.07
1013=0.3 1017=0.65"
inputs_q02=${inputs/1001=0/1001=0.2}
zero_results="1015=0 1016=0 1018=0 1019=0 1020=0 1021=0 1022=0 1023=0 1024=0 1025=0 1027=0"
results_q02="1015=25.8501348417574 1016=0.8 1018=0.0343367112364251 1019=0.103010133709275 1020=0.803010133709275
1021=0.206060826653 1022=0.1030304133265 1023=0.7 1024=2.21323644508462 1025=0.8064 1027=26"
same() { diff <(tr ' ' '\n' <<<"$1" | sort) <(sort "$2"); }
# The main window's fields once they show the texts $1, as the file $2; fails with what differs, $3, if they do
# not come to.
texts_become() {
    shows() { texts "$caption" >"$2" && same "$1" "$2" >/dev/null; }
    wait_until "$WINE_PATIENCE" shows "$1" "$2" || { same "$1" "$2" >&2; fail "$3"; }
}

same "$inputs $zero_results" "$work/start.txt" || fail "the 25 texts at the start are not the defaults"

# Tab, from the flow field that has the focus on opening: the inputs of the left column top to bottom, the
# Calculate button, the results top to bottom, and round to the flow again.
reading_order="1006 1008 1002 1007 1013 1011 1003 1004 1005 1009 1010 1012 1017 1014 1015 1027 1016 1018 1019
1020 1021 1022 1023 1024 1025 1001"
: >"$work/tab-order.txt"
focused=$(probe focus "$caption")
for _ in $reading_order; do
    before=$focused
    xdotool key Tab
    # The focus once it has moved on from where it was.
    moved() { focused=$(probe focus "$caption") && [ "$focused" != "$before" ]; }
    wait_until "$WINE_PATIENCE" moved || true
    echo "$focused" >>"$work/tab-order.txt"
done
diff <(tr -s ' \n' '\n' <<<"$reading_order") "$work/tab-order.txt" >&2 || fail "Tab does not go in reading order"

# The flow field has the focus with its text selected: typing replaces it, and Enter calculates.
xdotool type --delay 80 0.2
keys Return
texts_become "$inputs_q02 $results_q02" "$work/enter.txt" "Enter did not give the results of a flow of 0.2"
import -window root "$work/wine-after-calculate.png"

# Not a number: the message box, and the flow's text is kept as typed.
keys shift+Tab
keys Tab
xdotool type --delay 80 abc
for _ in $(seq 14); do keys Tab; done
keys space
texts Veltrum --all >"$work/message.txt" || fail "no message box titled Veltrum"
wait_active Veltrum
grep -qx "请键入一个数。" "$work/message.txt" || fail "the message box does not say 请键入一个数。"
import -window root "$work/wine-message-box.png"
keys Return
probe gone Veltrum "$WINE_PATIENCE" || fail "the message box did not close on Enter"
wait_active "$caption"
texts_become "${inputs_q02/1001=0.2/1001=abc} $results_q02" "$work/kept.txt" "a text was lost after the message box"

# The flow field is selected again: 0.2, then the Calculate button (the tab stop after the last input).
xdotool type --delay 80 0.2
for _ in $(seq 14); do keys Tab; done
keys space
texts_become "$inputs_q02 $results_q02" "$work/button.txt" "Calculate did not give the results of a flow of 0.2"

# A velocity of 1.2 m/s: the field is tinted amber and its tooltip gives the design check's remark. From the
# Calculate button, the velocity field is the seventh tab stop back.
for _ in $(seq 7); do keys shift+Tab; done
xdotool type --delay 80 1.2
keys Return
read -r fx fy fw fh < <(probe rect "$caption" 1003)
amber=0
tinted() {
    import -window root -crop "${fw}x${fh}+${fx}+${fy}" +repage "$work/wine-velocity-field.png"
    amber=$(convert "$work/wine-velocity-field.png" -fill black +opaque "#FFD870" -fill white -opaque "#FFD870" \
        -format "%[fx:mean*w*h]" info:)
    [ "${amber%%.*}" -gt $((fw * fh / 2)) ]
}
wait_until "$WINE_PATIENCE" tinted || fail "the velocity field is not tinted: $amber amber pixels"
xdotool mousemove $((fx + fw / 2)) $((fy + fh / 2))
probe tooltip "$WINE_PATIENCE" >"$work/tooltip.txt" || fail "the velocity field shows no tooltip"
grep -qF "过栅流速 V = 1.2 m/s，宜为 0.6—1.0 m/s" "$work/tooltip.txt" || fail "the tooltip is not the check's: $(cat "$work/tooltip.txt")"
import -window root "$work/wine-tooltip.png"
xdotool mousemove 5 5
# The remark as a screen reader hears it: the field's accessible description, read back through the system's
# accessibility API. Wine's oleacc keeps no annotations (IAccPropServices::SetHwndPropStr is a stub that answers
# E_NOTIMPL), so under Wine there is nothing to read back, and the test says so; where the system answers, the
# answer must be the remark.
if wine_run "$probe" description "$caption" 1003 >"$work/description.txt" 2>"$work/description.err"; then
    grep -qF "过栅流速 V = 1.2 m/s，宜为 0.6—1.0 m/s" "$work/description.txt" ||
        fail "the velocity field's accessible description is not the check's: $(cat "$work/description.txt")"
else
    echo "NOTE: the system gives no accessible description to read back: $(tr -d '\r' <"$work/description.err")"
fi

# The About box from the window menu, and Escape closes it.
# Its item is the menu's last: Up from the first reaches it (Wine's own About item also takes the letter A).
keys alt+space
keys Up
import -window root "$work/wine-window-menu.png"
keys Return
texts "关于 Veltrum" --all >"$work/about.txt" || fail "the About box did not open from the window menu"
grep -qx "格栅水力计算程序" "$work/about.txt" || fail "the About box lacks its text"
wait_active "关于 Veltrum"
import -window root "$work/wine-about.png"
keys Escape
probe gone "关于 Veltrum" "$WINE_PATIENCE" || fail "Escape did not close the About box"
wait_active "$caption"

# Escape ends the program, after the question whether to save what was typed, answered 不保存 by its key.
keys Escape
texts Veltrum --all | grep -F "设计已修改，是否保存对“未命名设计”的修改？" >/dev/null || fail "Escape did not ask about the typed design"
wait_active Veltrum
keys n
wait_for_end "$veltrum" "Escape and 不保存"
echo "PASS: screenshots in $work"
