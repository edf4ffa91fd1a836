#!/usr/bin/env bash
# Veltrum.exe under Wine at 96 and at 192 dpi (Wine's LogPixels), each in a fresh prefix on a virtual display
# large enough for the window at twice the size: the program runs aware of the monitor's density, as its
# manifest declares; the window's frame at 192 dpi is twice its size at 96 (give or take a few pixels); the
# sketch on the screen is, pixel for pixel, its rendering at twice the size at 192 dpi and its own at 96; the
# caption shows the small icon rendered for that density; the drawing window's slanted bars are antialiased
# (pixels between the bars' red and the white paper). A screenshot of each window at each density is kept.
# And the manifest in the executable, as the loader reads it: the awareness and the project's version.
# Usage: density_wine_e2e.sh VELTRUM_EXE WINDOW_PROBE_EXE RES_DIR VERSION WORK_DIR
source "$(dirname "$0")/../support/preamble.sh" wine
exe=$1
probe=$2
res=$3
version=$4
work=$5
caption=${VELTRUM_CAPTION:?the window caption is not set}
screen=2560x1600
mkdir -p "$work"
FAILURE_SCREENSHOT=$(cd "$work" && pwd)/wine-failure.png

# The window's small icon on the screen: the pixels of the icon's rendering (laid on the caption's colour where
# it is transparent) that differ from the best match in the caption's first pixels.
caption_icon_mismatch() {
    local shot=$1 x=$2 y=$3 icon=$4
    convert "$shot" -crop "96x64+$x+$y" +repage "$work/caption.png"
    local background
    background=$(convert "$work/caption.png" -crop 40x16+56+4 +repage -format %c histogram:info:- |
        sort -rn | head -n 1 | grep -o '#[0-9A-F]\{6\}')
    convert "$icon" -background "$background" -flatten "$work/icon-on-caption.png"
    compare -metric AE -fuzz 10% -subimage-search "$work/caption.png" "$work/icon-on-caption.png" null: 2>&1 |
        awk '{ print $1 }' || true
}

run_at() {
    local dpi=$1
    start_virtual_display "$screen"
    make_wine_prefix "$work/prefix-$dpi"
    wine_run reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d "$screen" /f >/dev/null 2>&1
    for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
        wine_run reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    done
    "$WINESERVER" -w
    # The manifest, as the loader finds it in the executable.
    probe manifest "$(windows_path "$exe")" >"$work/manifest.xml" || fail "Veltrum.exe carries no manifest"
    wine_run "$exe" >"$work/veltrum-$dpi.log" 2>&1 &
    local veltrum=$!
    probe texts "$caption" "$WINE_PATIENCE" >/dev/null || fail "the window did not open at $dpi dpi"
    xdotool windowfocus --sync "$(wine_desktop)"
    wait_active "$caption"
    read -r _ awareness < <(probe density "$caption")
    [ "$awareness" = per-monitor ] || [ "$awareness" = "per-monitor	v2" ] ||
        fail "at $dpi dpi the program runs $awareness, not aware of the monitor's density"
    read -r fx fy fw fh < <(probe frame "$caption")
    read -r cw ch < <(probe client "$caption")
    echo "$dpi $fw $fh $cw $ch" >>"$work/frames.txt"

    # The sketch as the screen shows it, centred in its control, against each rendering, and the small icon in
    # the caption: the 16-pixel image at 96 dpi, the 32-pixel image of the rendering at twice the size at 192.
    # Both read from one screenshot, once the window has painted them.
    local rendering=sketch.bmp
    [ "$dpi" -ge 144 ] && rendering=sketch@2x.bmp
    read -r _ px py pw ph _ < <(probe pictures "$caption")
    read -r bw bh <<<"$(identify -format "%w %h" "$res/$rendering")"
    local icon=Veltrum.ico index=1 size=16
    if [ "$dpi" -ge 144 ]; then icon=Veltrum@2x.ico; size=32; fi
    convert "$res/$icon[$index]" "$work/icon-${dpi}dpi.png"
    local differ=0 mismatch=0
    painted() {
        import -window root "$work/wine-main-${dpi}dpi.png"
        convert "$work/wine-main-${dpi}dpi.png" -crop "${pw}x${ph}+${px}+${py}" +repage "$work/sketch-${dpi}dpi.png"
        differ=$(compare -metric AE -subimage-search "$work/sketch-${dpi}dpi.png" "$res/$rendering" null: 2>&1 |
            awk '{ print $1 }' || true)
        mismatch=$(caption_icon_mismatch "$work/wine-main-${dpi}dpi.png" "$fx" "$fy" "$work/icon-${dpi}dpi.png")
        [ "${differ%%.*}" -le $((bw * bh / 100)) ] && [ "${mismatch%%.*}" -le $((size * size / 5)) ]
    }
    wait_until "$WINE_PATIENCE" painted || true
    [ "${differ%%.*}" -le $((bw * bh / 100)) ] ||
        fail "at $dpi dpi the sketch on the screen is not $rendering: $differ of $((bw * bh)) pixels differ"
    echo "sketch at $dpi dpi: $rendering (${bw}x${bh}), $differ pixels differ" >>"$work/pictures.txt"
    [ "${mismatch%%.*}" -le $((size * size / 5)) ] ||
        fail "at $dpi dpi the caption does not show the ${size}-pixel icon: $mismatch of $((size * size)) pixels differ"

    # A calculated design in the drawing window (Ctrl+D in the flow field, which has the focus).
    xdotool type --delay 80 0.2
    xdotool key Return
    xdotool key ctrl+d
    probe texts "格栅间布置图" "$WINE_PATIENCE" | grep DrawingCanvas >/dev/null ||
        fail "the drawing window did not open at $dpi dpi"
    wait_active "格栅间布置图"
    read -r dx dy dw dh < <(probe frame "格栅间布置图")
    # Its caption's icon, and pixels between the bars' red (#C00000) and white: only an antialiased edge makes
    # them, no text is red. Read once the window has painted the drawing.
    local blended=0
    drawn() {
        import -window root -crop "${dw}x${dh}+${dx}+${dy}" +repage "$work/wine-drawing-${dpi}dpi.png"
        mismatch=$(caption_icon_mismatch "$work/wine-drawing-${dpi}dpi.png" 0 0 "$work/icon-${dpi}dpi.png")
        blended=$(convert "$work/wine-drawing-${dpi}dpi.png" -depth 8 txt:- |
            sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
            awk '$1 > $2 + 40 && $2 > 30 && $2 < 225 && $2 - $3 < 12 && $3 - $2 < 12 { n++ } END { print n + 0 }')
        [ "${mismatch%%.*}" -le $((size * size / 5)) ] && [ "$blended" -ge 20 ]
    }
    wait_until "$WINE_PATIENCE" drawn || true
    [ "${mismatch%%.*}" -le $((size * size / 5)) ] ||
        fail "at $dpi dpi the drawing window's caption does not show the icon: $mismatch pixels differ"
    echo "drawing at $dpi dpi: $blended pixels between the bars' red and white" >>"$work/pictures.txt"
    [ "$blended" -ge 20 ] || fail "at $dpi dpi the drawing's bars are not antialiased ($blended blended pixels)"
    xdotool key Escape
    probe gone "格栅间布置图" "$WINE_PATIENCE" || fail "Escape did not close the drawing window"
    wait_active "$caption"
    xdotool key Escape
    probe texts Veltrum "$WINE_PATIENCE" >/dev/null || fail "Escape did not ask whether to save the typed flow"
    wait_active Veltrum
    xdotool key n
    wait_for_end "$veltrum" "Escape and 不保存"
    stop_wine
    stop_virtual_display
}

: >"$work/frames.txt"
: >"$work/pictures.txt"
run_at 96
run_at 192
# Twice the size: the client area, laid out in dialog units of a font twice as large, to a few pixels; the whole
# frame, whose caption, menu bar and borders the system sizes, to 1 %.
read -r _ w96 h96 cw96 ch96 < <(sed -n 1p "$work/frames.txt")
read -r _ w192 h192 cw192 ch192 < <(sed -n 2p "$work/frames.txt")
twice() {
    local small=$1 large=$2 slack=$3
    [ $((large - 2 * small)) -le "$slack" ] && [ $((2 * small - large)) -le "$slack" ]
}
twice "$cw96" "$cw192" 6 && twice "$ch96" "$ch192" 6 ||
    fail "the client area is ${cw96}x${ch96} at 96 dpi and ${cw192}x${ch192} at 192: not twice the size"
twice "$w96" "$w192" $((w192 / 100)) && twice "$h96" "$h192" $((h192 / 100)) ||
    fail "the window is ${w96}x${h96} at 96 dpi and ${w192}x${h192} at 192: not twice the size"

/usr/bin/python3 - "$work/manifest.xml" "$version" <<'PY' || fail "the manifest does not declare what it should"
import sys
import xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
asm = "{urn:schemas-microsoft-com:asm.v1}"
identity = root.find(asm + "assemblyIdentity")
assert identity.get("version") == sys.argv[2], identity.get("version")
aware = root.find(".//{http://schemas.microsoft.com/SMI/2005/WindowsSettings}dpiAware")
awareness = root.find(".//{http://schemas.microsoft.com/SMI/2016/WindowsSettings}dpiAwareness")
assert aware is not None and aware.text.strip() == "true/pm", aware
assert awareness is not None and awareness.text.split(",")[0].strip() == "PerMonitorV2", awareness
PY
echo "PASS: ${w96}x${h96} (client ${cw96}x${ch96}) at 96 dpi, ${w192}x${h192} (client ${cw192}x${ch192}) at 192 dpi; $(tr '\n' ';' <"$work/pictures.txt") screenshots in $work"
