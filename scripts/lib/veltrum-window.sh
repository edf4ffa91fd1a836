# Driving Veltrum's real window with real input on an X display; source after lib/xvfb.sh.
#   start_veltrum PROGRAM [ARG]   starts it, sets VELTRUM_PID, VELTRUM_WINDOW (the main window's id) and
#                                 VELTRUM_CLIENT_TOP (the height of the menu bar above the client area), and
#                                 waits for the window's first paint
#   calculate_flow FLOW           types FLOW into the flow field (which has the focus on opening), clicks
#                                 Calculate and waits until the window shows the results
#   type_into_field ID TEXT       clicks the field ID (IDC_FLOW, or its number), selects its text and types TEXT
#                                 over it
#   click_control ID              clicks the middle of the main window's control ID
#   press_calculate               clicks Calculate
#   control_rect ID [TEMPLATE]    the control's x, y, width and height in pixels of the client area at scale 1,
#                                 as the Qt backend lays the template (IDD_MAIN unless named) out
#   client_area [TEMPLATE]        the template's client area, width and height in pixels at scale 1
#   client_size W H               a size in pixels at scale 1, scaled for QT_SCALE_FACTOR
#   client_point X Y              a point of the client area in its own pixels at scale 1, as a point of the
#                                 window scaled for QT_SCALE_FACTOR
#   wait_for_paint WINDOW         waits until the window shows more than a plain background
#   save_through_dialog ID PATH   types PATH into the file dialog ID and presses Enter until PATH is written
#   wait_for_exit                 waits for the program to end; fails if it does not, or ends with a failure
#   close_without_saving          presses Escape, answers the question whether to save what was typed with
#                                 不保存 (its access key N), and waits for the end; fails if nothing is asked
# The layout comes from the build's template_layout (VELTRUM_TEMPLATE_LAYOUT, as CMake passes it to the tests,
# or the default build's), the ids from res/resource.h.

VELTRUM_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The main window's caption: as CMake passes it to the tests, or as the build's resource script says.
VELTRUM_BASE_CAPTION=${VELTRUM_CAPTION:-$(sed -n 's/^CAPTION "\(.*\)"$/\1/p' \
    "$VELTRUM_LIB/../../build/default/res/Veltrum.rc" 2>/dev/null | head -n 1)}
VELTRUM_CAPTION=$VELTRUM_BASE_CAPTION
VELTRUM_TEMPLATE_LAYOUT=${VELTRUM_TEMPLATE_LAYOUT:-$VELTRUM_LIB/../../build/default/tests/ui/template_layout}
# How long the program may take for what a step waits for, in seconds: a deadline that only bounds a failure.
VELTRUM_PATIENCE=${VELTRUM_PATIENCE:-60}
declare -gA VELTRUM_LAYOUTS=()

# A resource name of res/resource.h as its number; a number as itself.
resource_id() {
    case "$1" in
        -1 | [0-9]*) echo "$1" ;;
        *) sed -n "s/^#define $1 \([0-9]*\)\$/\1/p" "$VELTRUM_LIB/../../res/resource.h" | grep . ||
            fail "no resource $1 in res/resource.h" ;;
    esac
}

template_pixels() {
    local template
    template=$(resource_id "${1:-IDD_MAIN}")
    if [ -z "${VELTRUM_LAYOUTS[$template]:-}" ]; then
        VELTRUM_LAYOUTS[$template]=$(QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 "$VELTRUM_TEMPLATE_LAYOUT" \
            --pixels "$template" 2>/dev/null) || fail "$VELTRUM_TEMPLATE_LAYOUT cannot lay out the template $1"
    fi
    echo "${VELTRUM_LAYOUTS[$template]}"
}

control_rect() {
    local id found
    id=$(resource_id "$1")
    found=$(template_pixels "${2:-IDD_MAIN}" | awk -F '\t' -v id="$id" '$1 == id { print $2, $3, $4, $5; exit }')
    [ -n "$found" ] || fail "the template ${2:-IDD_MAIN} has no control $1"
    echo "$found"
}

client_area() {
    template_pixels "${1:-IDD_MAIN}" | awk -F '\t' '$1 == "client" { print $2, $3 }'
}

start_veltrum() {
    QT_QPA_PLATFORM=xcb "$@" &
    VELTRUM_PID=$!
    VELTRUM_WINDOW=$(wait_for_window "$VELTRUM_CAPTION" "$VELTRUM_PATIENCE")
    if [ -z "$VELTRUM_WINDOW" ]; then
        echo "the Veltrum window did not appear" >&2
        kill "$VELTRUM_PID" 2>/dev/null || true
        return 1
    fi
    # The menu bar takes the window's height above the template's client area.
    local height _ client_height
    read -r _ client_height < <(client_area)
    height=$(xwininfo -id "$VELTRUM_WINDOW" | awk '/Height:/ {print $2}')
    VELTRUM_CLIENT_TOP=$(awk -v h="$height" -v c="$client_height" -v s="${QT_SCALE_FACTOR:-1}" \
        'BEGIN { printf "%d\n", h - int(c * s + 0.5) }')
    wait_for_paint "$VELTRUM_WINDOW"
}

wait_for_paint() {
    painted() {
        local colours
        colours=$(import -window "$1" -format '%k' info: 2>/dev/null) || return 1
        [ "${colours:-0}" -gt 2 ]
    }
    wait_until "$VELTRUM_PATIENCE" painted "$1" || fail "the window $1 shows nothing"
}

client_size() {
    local scale=${QT_SCALE_FACTOR:-1}
    awk -v w="$1" -v h="$2" -v s="$scale" 'BEGIN { printf "%d %d\n", w * s, h * s }'
}

client_point() {
    local scale=${QT_SCALE_FACTOR:-1}
    awk -v x="$1" -v y="$2" -v s="$scale" -v top="${VELTRUM_CLIENT_TOP:-0}" \
        'BEGIN { printf "%d %d\n", x * s, y * s + top }'
}

# The middle of a control, as a point of the window.
control_point() {
    local x y w h
    read -r x y w h < <(control_rect "$@")
    client_point $((x + w / 2)) $((y + h / 2))
}

click_control() {
    local x y
    read -r x y < <(control_point "$1")
    xdotool mousemove --window "$VELTRUM_WINDOW" "$x" "$y" click 1
}

calculate_flow() {
    xdotool windowfocus --sync "$VELTRUM_WINDOW" 2>/dev/null || true
    local before="${TMPDIR:-/tmp}/veltrum-before-$$.png"
    import -window "$VELTRUM_WINDOW" "$before"
    # The flow field has the focus with its text selected: typing replaces it.
    xdotool type --delay 20 "$1"
    press_calculate
    # compare says 0 differing pixels with status 0.
    changed_window() {
        import -window "$VELTRUM_WINDOW" "$before.now.png" 2>/dev/null &&
            ! compare -metric AE "$before" "$before.now.png" null: >/dev/null 2>&1
    }
    wait_until "$VELTRUM_PATIENCE" changed_window || fail "Calculate with a flow of $1 changed nothing in the window"
    rm -f "$before" "$before.now.png"
}

type_into_field() {
    click_control "$1"
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
}

press_calculate() {
    click_control IDC_CALCULATE
}

save_through_dialog() {
    local dialog=$1 path=$2 _
    # The name is typed over what the dialog proposes, in ASCII: xdotool types other characters by remapping a
    # key for a moment, which a slow program may read after the remapping is gone. On a loaded machine the first
    # keys may come before the dialog takes them, so the name is typed again while the dialog is still up.
    written() { [ -s "$path" ]; }
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$dialog" 2>/dev/null || true
        xdotool key ctrl+a
        xdotool type --delay 10 "$path"
        xdotool key Return
        wait_until 10 written && return 0
        xwininfo -id "$dialog" 2>/dev/null | grep 'IsViewable' >/dev/null || break
    done
    [ -s "$path" ]
}

wait_for_exit() {
    ended() { ! kill -0 "$VELTRUM_PID" 2>/dev/null; }
    wait_until "$VELTRUM_PATIENCE" ended || fail "the program did not end"
    local status=0
    wait "$VELTRUM_PID" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

close_without_saving() {
    xdotool windowfocus --sync "$VELTRUM_WINDOW" 2>/dev/null || true
    xdotool key Escape
    # The question is titled with the program's name, as all its message boxes are.
    local box
    box=$(wait_for_window "^Veltrum$" "$VELTRUM_PATIENCE")
    [ -n "$box" ] || fail "Escape did not ask whether to save what was typed"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key n
    wait_for_exit
}
