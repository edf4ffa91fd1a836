# Shell helpers for running windows on a virtual display; source this file.
#   start_virtual_display [WIDTHxHEIGHT]   starts Xvfb on a free display and exports DISPLAY
#   stop_virtual_display                    stops it (also on exit)
#   wait_for_window NAME [SECONDS]          prints the id of the first visible window whose name matches NAME,
#                                           waiting up to SECONDS (60) for it; prints nothing if none came
#   wait_until SECONDS COMMAND...           runs COMMAND until it succeeds, and fails (status 1) if it has not
#                                           within SECONDS: a deadline that only bounds a failure
#   at_exit COMMAND                         runs the shell text COMMAND when the script ends, however it ends;
#                                           the last one added runs first
#   fail MESSAGE                            ends the script with FAIL: MESSAGE on the error stream, and keeps a
#                                           screenshot of the display as $FAILURE_SCREENSHOT where that is set

# A test script that stops on a failed command (set -e) says which, where and with what status, also from inside
# these helpers' functions: a failure of a tool whose own messages are kept quiet would otherwise end the test
# with no word.
set -E
trap 'echo "FAIL: ${BASH_SOURCE[0]##*/}:$LINENO: $BASH_COMMAND (status $?)" >&2' ERR

# One exit trap for every helper and the script: each adds what it leaves behind.
AT_EXIT=()
at_exit() {
    AT_EXIT=("$1" "${AT_EXIT[@]}")
}
run_at_exit() {
    local command
    for command in "${AT_EXIT[@]}"; do eval "$command" || true; done
}
trap run_at_exit EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && [ -n "${FAILURE_SCREENSHOT:-}" ]; then
        import -window root "$FAILURE_SCREENSHOT" 2>/dev/null || true
    fi
    exit 1
}

wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

start_virtual_display() {
    local size=${1:-1280x1024}
    # Xvfb takes the first free display number itself and says which once it accepts connections: two tests
    # starting at once can never both pick the same one, as they could by looking for a free lock file first.
    local number
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    at_exit stop_virtual_display
    local tries
    for tries in $(seq 1 200); do
        if [ -s "$number" ]; then
            export DISPLAY=":$(tr -d '[:space:]' <"$number")"
            rm -f "$number"
            return 0
        fi
        kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$number"
    echo "Xvfb did not start" >&2
    return 1
}

stop_virtual_display() {
    if [ -n "${VIRTUAL_DISPLAY_PID:-}" ]; then
        kill "${VIRTUAL_DISPLAY_PID}" 2>/dev/null || true
        wait "${VIRTUAL_DISPLAY_PID}" 2>/dev/null || true
        VIRTUAL_DISPLAY_PID=
    fi
}

wait_for_window() {
    local deadline=$((SECONDS + ${2:-60})) found
    # This xdotool stops with an X error, and status 1, when a window it is looking at is destroyed during the
    # search (a tooltip going, a box replacing another): such a search is tried again, never taken as the end.
    while :; do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        [ "$SECONDS" -lt "$deadline" ] || return 0
        sleep 0.1
    done
}
