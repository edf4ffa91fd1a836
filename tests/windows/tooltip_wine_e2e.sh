#!/usr/bin/env bash
# A finding's tooltip in Veltrum.exe under Wine at 144 dpi: a velocity of 1.2 m/s gives the velocity field a
# finding that names GB 50014—2021; its tooltip shows the lines the program broke it into and no more (the
# system breaks none again, which would part the designation), counted as bands of text on the screen.
# Usage: tooltip_wine_e2e.sh VELTRUM_EXE WINDOW_PROBE_EXE WORK_DIR
source "$(dirname "$0")/../support/preamble.sh" wine
exe=$1
probe=$2
work=$3
caption=${VELTRUM_CAPTION:?the window caption is not set}

start_wine_test "$work" tooltip-prefix
for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
    wine_run reg add "$key" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
done
"$WINESERVER" -w

start_exe "$caption"
read -r fx fy fw fh < <(probe rect "$caption" 1003)
xdotool mousemove $((fx + fw / 2)) $((fy + fh / 2)) click 1
xdotool key ctrl+a
xdotool type --delay 80 1.2
xdotool key Return
# Pointing at the field once the calculation has given it its finding (which tints it).
tinted() {
    import -window root -crop "${fw}x${fh}+${fx}+${fy}" +repage "$work/velocity-field.png" &&
        [ "$(convert "$work/velocity-field.png" -fill black +opaque "#FFD870" -fill white -opaque "#FFD870" \
            -format "%[fx:mean*w*h>w*h/2]" info:)" = 1 ]
}
wait_until "$WINE_PATIENCE" tinted || fail "the velocity of 1.2 did not tint its field"
xdotool mousemove $((fx + fw / 2 + 1)) $((fy + fh / 2))
probe tooltip-rect "$WINE_PATIENCE" >"$work/tooltip.txt" || fail "the velocity field shows no tooltip"
read -r tx ty tw th <"$work/tooltip.txt"
tail -n +2 "$work/tooltip.txt" >"$work/tooltip-text.txt"
lines=$(wc -l <"$work/tooltip-text.txt")
grep -qF "GB 50014—2021" "$work/tooltip-text.txt" || fail "the tooltip parts the designation: $(cat "$work/tooltip-text.txt")"
[ "$lines" -ge 2 ] || fail "the tooltip's text is one line of $(wc -m <"$work/tooltip-text.txt") characters"
# Bands of rows that hold text (dark pixels), a few pixels in from the tooltip's border; a row without ink
# inside a line of CJK text (between the strokes of a character) does not part it. Counted once the tooltip on
# the screen has painted its lines.
bands=0
shows_lines() {
    import -window root -crop "${tw}x${th}+${tx}+${ty}" +repage "$work/wine-tooltip-144dpi.png"
    bands=$(convert "$work/wine-tooltip-144dpi.png" -shave 3x3 -colorspace Gray -threshold 50% -negate \
        -scale "1x$((th - 6))!" -threshold 0 txt:- | awk 'NR > 1 { ink[n++] = ($0 ~ /#FFFFFF/) }
        END { for (i = 1; i + 1 < n; i++) if (!ink[i] && ink[i - 1] && ink[i + 1]) ink[i] = 1
              for (i = 0; i < n; i++) { if (ink[i] && (i == 0 || !ink[i - 1])) bands++ } print bands + 0 }')
    [ "$bands" -eq "$lines" ]
}
wait_until "$WINE_PATIENCE" shows_lines || fail "the tooltip shows $bands lines of text for the $lines it was given"

xdotool mousemove 5 5
# What was typed is asked about before the program ends: 不保存, by its access key.
xdotool key Escape
probe texts Veltrum "$WINE_PATIENCE" >/dev/null || fail "Escape did not ask whether to save what was typed"
wait_active Veltrum
xdotool key n
wait_for_end "$veltrum" "Escape and 不保存"
echo "PASS: $lines lines in the tooltip at 144 dpi, screenshot $work/wine-tooltip-144dpi.png"
