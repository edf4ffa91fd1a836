# Driving Veltrum's real window with real input on an X display; source after lib/xvfb.sh.
#   start_veltrum PROGRAM [ARG]   starts it, sets VELTRUM_PID, VELTRUM_WINDOW (the main window's id) and
#                                 VELTRUM_CLIENT_TOP (the height of the menu bar above the client area)
#   calculate_flow FLOW           types FLOW into the flow field (which has the focus on opening) and
#                                 clicks Calculate
#   type_into_field X Y TEXT      clicks the field whose centre is at X Y (window pixels at scale 1), selects
#                                 its text and types TEXT over it
#   press_calculate               clicks Calculate
#   client_size W H               a size in pixels at scale 1, scaled for QT_SCALE_FACTOR
#   client_point X Y              a point of the client area in its own pixels at scale 1, as a point of the
#                                 window scaled for QT_SCALE_FACTOR
#   save_through_dialog ID PATH   types PATH into the file dialog ID and presses Enter until PATH is written
#   wait_for_exit                 waits up to 5 s for the program to end; its status, or fails
#   close_without_saving          presses Escape, answers the question whether to save what was typed with
#                                 不保存 (its access key N), and waits for the end; fails if nothing is asked
#   fail MESSAGE                  ends a test script with FAIL: MESSAGE

# The main window's caption: as CMake passes it to the tests, or as the build's resource script says.
VELTRUM_BASE_CAPTION=${VELTRUM_CAPTION:-$(sed -n 's/^CAPTION "\(.*\)"$/\1/p' \
    "$(dirname "${BASH_SOURCE[0]}")/../../build/default/res/Veltrum.rc" 2>/dev/null | head -n 1)}
VELTRUM_CAPTION=$VELTRUM_BASE_CAPTION

start_veltrum() {
    QT_QPA_PLATFORM=xcb "$@" &
    VELTRUM_PID=$!
    VELTRUM_WINDOW=$(wait_for_window "$VELTRUM_CAPTION")
    if [ -z "$VELTRUM_WINDOW" ]; then
        echo "the Veltrum window did not appear" >&2
        kill "$VELTRUM_PID" 2>/dev/null || true
        return 1
    fi
    sleep 0.3  # the first paint
    # The client area is 549 pixels high at scale 1; the menu bar takes the rest of the window's height.
    local height
    height=$(xwininfo -id "$VELTRUM_WINDOW" | awk '/Height:/ {print $2}')
    VELTRUM_CLIENT_TOP=$(awk -v h="$height" -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%d\n", h - int(549 * s + 0.5) }')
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

calculate_flow() {
    xdotool windowfocus --sync "$VELTRUM_WINDOW" 2>/dev/null || true
    # The flow field has the focus with its text selected: typing replaces it.
    xdotool type --delay 20 "$1"
    press_calculate
}

type_into_field() {
    local x y
    read -r x y < <(client_point "$1" "$2")
    xdotool mousemove --window "$VELTRUM_WINDOW" "$x" "$y" click 1
    xdotool key ctrl+a
    xdotool type --delay 20 "$3"
}

press_calculate() {
    local x y
    # The Calculate button: 91, 303, 72 x 21 dialog units, its centre at (222, 509) pixels of the window.
    read -r x y < <(client_point 222 509)
    xdotool mousemove --window "$VELTRUM_WINDOW" "$x" "$y" click 1
    sleep 0.3
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

save_through_dialog() {
    local dialog=$1 path=$2 _
    # The name is typed over what the dialog proposes, in ASCII: xdotool types other characters by remapping a
    # key for a moment, which a slow program may read after the remapping is gone. On a loaded machine the first
    # keys may come before the dialog takes them, so the name is typed again while the dialog is still up.
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$dialog" 2>/dev/null || true
        xdotool key ctrl+a
        xdotool type --delay 10 "$path"
        xdotool key Return
        for _ in $(seq 1 50); do [ -s "$path" ] && return 0; sleep 0.1; done
        xwininfo -id "$dialog" 2>/dev/null | grep 'IsViewable' >/dev/null || break
    done
    [ -s "$path" ]
}

wait_for_exit() {
    local _
    for _ in $(seq 1 100); do
        kill -0 "$VELTRUM_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$VELTRUM_PID" 2>/dev/null && fail "the program did not end"
    local status=0
    wait "$VELTRUM_PID" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

close_without_saving() {
    xdotool windowfocus --sync "$VELTRUM_WINDOW" 2>/dev/null || true
    xdotool key Escape
    # The question is titled with the program's name, as all its message boxes are.
    local box
    box=$(wait_for_window "^Veltrum$")
    [ -n "$box" ] || fail "Escape did not ask whether to save what was typed"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key n
    wait_for_exit
}
