#!/usr/bin/env bash
# The warning's tint in Veltrum.exe under Wine with a high-contrast colour scheme (High Contrast Black: white
# text on black fields): a velocity of 1.2 m/s tints its field dark amber (#5C4000), which the white text reads
# on, not the light amber of the usual scheme, under which white text would vanish. Read back from a screenshot.
# Usage: high_contrast_wine_e2e.sh VELTRUM_EXE WINDOW_PROBE_EXE WORK_DIR
source "$(dirname "$0")/../support/preamble.sh" wine
exe=$1
probe=$2
work=$3
caption=${VELTRUM_CAPTION:?the window caption is not set}

start_wine_test "$work" high-contrast-prefix
# The scheme's colours, as Windows keeps them for the user: light text on black windows, fields and buttons.
while read -r name rgb; do
    wine_run reg add 'HKCU\Control Panel\Colors' /v "$name" /t REG_SZ /d "$rgb" /f >/dev/null 2>&1
done <<'COLORS'
Window 0 0 0
WindowText 255 255 255
ButtonFace 0 0 0
ButtonText 255 255 255
Background 0 0 0
COLORS
"$WINESERVER" -w

start_exe "$caption"
read -r fx fy fw fh < <(probe rect "$caption" 1003)
xdotool mousemove $((fx + fw / 2)) $((fy + fh / 2)) click 1
xdotool key ctrl+a
xdotool type --delay 80 1.2
xdotool key Return
xdotool mousemove 5 5
count() {
    convert "$work/wine-high-contrast-field.png" -fill black +opaque "$1" -fill white -opaque "$1" \
        -format "%[fx:mean*w*h]" info:
}
# The field as the screen shows it once the calculation has tinted it.
dark=0 light=0 white=0
tinted() {
    import -window root -crop "${fw}x${fh}+${fx}+${fy}" +repage "$work/wine-high-contrast-field.png"
    dark=$(count "#5C4000")
    light=$(count "#FFD870")
    white=$(count "#FFFFFF")
    [ "${dark%%.*}" -gt $((fw * fh / 2)) ] && [ "${light%%.*}" -eq 0 ] && [ "${white%%.*}" -gt 0 ]
}
wait_until "$WINE_PATIENCE" tinted || true
[ "${dark%%.*}" -gt $((fw * fh / 2)) ] ||
    fail "the velocity field is not tinted dark amber: $dark of $((fw * fh)) pixels ($light light amber)"
[ "${light%%.*}" -eq 0 ] || fail "the velocity field shows the light amber under white text: $light pixels"
[ "${white%%.*}" -gt 0 ] || fail "the velocity field shows no white text on its tint"

xdotool key Escape
probe texts Veltrum "$WINE_PATIENCE" >/dev/null || fail "Escape did not ask whether to save what was typed"
wait_active Veltrum
xdotool key n
wait_for_end "$veltrum" "Escape and 不保存"
echo "PASS: dark amber under white text in High Contrast, $dark pixels; screenshot $work/wine-high-contrast-field.png"
