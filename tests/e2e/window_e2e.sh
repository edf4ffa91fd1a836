#!/usr/bin/env bash
# End to end: the real executable on a virtual display, driven with real keyboard and mouse input. Types a flow
# of 0.2 into the flow field, presses Calculate, checks that the program lives on with its window mapped and
# its caption, that the results changed on the screen and read back through the accessibility bus as a screen
# reader reads them, that the window and the sketch have their sizes in the screen's scale (the sketch pixel
# for pixel at 1 and 2), and that Escape ends it without error.
# Usage: window_e2e.sh PROGRAM SCREENSHOT_DIRECTORY [SCALE]
source "$(dirname "$0")/../support/preamble.sh" window accessibility
with_own_session_bus "$@"
program=$1
screenshots=$2
scale=${3:-1}
export QT_SCALE_FACTOR=$scale
mkdir -p "$screenshots"

case "$scale" in
    1) screen=1280x1024 ;;
    1.5) screen=1800x1100 ;;
    2) screen=2400x1300 ;;
    *) fail "no screen size for the scale $scale" ;;
esac
start_accessible_display "$screen"
start_veltrum "$program"

kill -0 "$VELTRUM_PID" || fail "the program is not running"
xwininfo -id "$VELTRUM_WINDOW" | grep 'Map State: IsViewable' >/dev/null || fail "the window is not mapped"
caption=$(xprop -id "$VELTRUM_WINDOW" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p')
[ "$caption" = "$VELTRUM_BASE_CAPTION" ] || fail "the caption is \"$caption\""

# The window keeps its layout in proportion: a client area of 1052 x 549 pixels at scale 1, below a menu bar
# of one line of text.
read -r width height < <(xwininfo -id "$VELTRUM_WINDOW" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
read -r wantWidth wantHeight < <(client_size 1052 549)
read -r _ lineMin < <(client_size 0 12)
read -r _ lineMax < <(client_size 0 40)
[ $((width - wantWidth)) -le 1 ] && [ $((wantWidth - width)) -le 1 ] ||
    fail "the window is ${width} pixels wide, not ${wantWidth}"
[ "$VELTRUM_CLIENT_TOP" -ge "$lineMin" ] && [ "$VELTRUM_CLIENT_TOP" -le "$lineMax" ] ||
    fail "the menu bar is ${VELTRUM_CLIENT_TOP} pixels high (the window ${height}, its client area ${wantHeight})"

# The sketch is shown unscaled, centred in its picture control. At the scales that have a rendering of their own,
# it is that rendering, pixel for pixel.
sketch=
[ "$scale" = 1 ] && sketch=$VELTRUM_SOURCE/res/sketch.bmp
[ "$scale" = 2 ] && sketch=$VELTRUM_SOURCE/res/sketch@2x.bmp
if [ -n "$sketch" ]; then
    read -r px py pw ph < <(template_pixels | awk -F '\t' '$6 == "picture" { print $2, $3, $4, $5; exit }')
    read -r bw bh < <(identify -format '%w %h\n' "$VELTRUM_SOURCE/res/sketch.bmp")
    read -r sx sy < <(client_point $((px + (pw - bw) / 2)) $((py + (ph - bh) / 2)))
    read -r sw sh < <(client_size "$bw" "$bh")
    import -window "$VELTRUM_WINDOW" -crop "${sw}x${sh}+${sx}+${sy}" +repage "$screenshots/e2e-sketch-${scale}x.png"
    differing=$(compare -metric AE "$screenshots/e2e-sketch-${scale}x.png" "$sketch" null: 2>&1 || true)
    [ "${differing%%.*}" = 0 ] || fail "the sketch on the screen differs from $sketch in $differing pixels"
fi

# The taken gap count's field, in the window's pixels.
read -r gx gy gw gh < <(control_rect IDC_GAP_COUNT_TAKEN)
read -r gx gy < <(client_point "$gx" "$gy")
read -r gw gh < <(client_size "$gw" "$gh")
field_pixels() { import -window "$VELTRUM_WINDOW" -crop "${gw}x${gh}+${gx}+${gy}" +repage "$1"; }

field_pixels "$screenshots/e2e-gap-count-before-${scale}x.png"
calculate_flow 0.2
kill -0 "$VELTRUM_PID" || fail "the program ended on Calculate"
difference=0
field_changed() {
    field_pixels "$screenshots/e2e-gap-count-after-${scale}x.png"
    difference=$(compare -metric AE "$screenshots/e2e-gap-count-before-${scale}x.png" \
        "$screenshots/e2e-gap-count-after-${scale}x.png" null: 2>&1 || true)
    [ "${difference%%.*}" -gt 0 ]
}
wait_until "$VELTRUM_PATIENCE" field_changed || fail "the taken gap count's field did not change on Calculate"
import -window "$VELTRUM_WINDOW" "$screenshots/e2e-after-calculate-${scale}x.png"

# Every field as a screen reader reads it: the inputs as typed, the results of a flow of 0.2.
expected="流量（Q）=0.2 栅条宽度（Ｓ）=0.01 重力加速度（ｇ）=9.81 变化系数（Ｋ总）=1.5 栅前水深（ｈ）=0.4
栅前渠道超高（h2）=0.3 进水渠道展开角度（α１）=20 过栅流速（V）=0.9 栅条间隙（ｅ）=0.02 格栅倾角（α）=60 系数（ｋ）=3
栅条形状系数（β）=2.42 栅渣量（Ｗ１）=0.07 栅前渠宽（B1）=0.65 格栅间隙数（n）=25.8501348417574 取n==26 格栅宽度（B）=0.8
h0=ζv2/2gsinα==0.0343367112364251 h1=Kh0==0.103010133709275 H=h+h1+h2==0.803010133709275
进水渠道肩宽L1==0.206060826653 渐宽部分长度L2==0.1030304133265 栅前槽高H1==0.7 栅槽总长度L==2.21323644508462
W==0.8064"
read_sorted() {
    read_fields Veltrum | awk -F '\t' '{print $1 "=" $2}' | sort >"$screenshots/e2e-fields-${scale}x.txt" ||
        fail "the fields cannot be read through the accessibility bus"
    cmp -s <(tr ' ' '\n' <<<"$expected" | sort) "$screenshots/e2e-fields-${scale}x.txt"
}
if ! wait_until "$VELTRUM_PATIENCE" read_sorted; then
    diff <(tr ' ' '\n' <<<"$expected" | sort) "$screenshots/e2e-fields-${scale}x.txt"
    fail "the fields read through the accessibility bus are not those of a flow of 0.2"
fi

# What was typed is asked about before it is lost.
close_without_saving
echo "PASS: screenshot $screenshots/e2e-after-calculate-${scale}x.png"
