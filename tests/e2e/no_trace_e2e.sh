#!/usr/bin/env bash
# The program leaves no trace but what the user saves. Runs it twice under strace on a virtual display, in a
# fresh home and runtime directory as a desktop session gives it:
#  1. with arguments it does not know on its command line: it names them in a message, then runs a calculation
#     to Escape and 不保存. It writes no file and creates, renames or removes nothing (beyond the font system's own cache,
#     should that be stale), and never opens the files its command line names.
#  2. with a design file on its command line: it opens it, the flow is changed and Ctrl+S saves it. The design
#     file, written through a temporary file beside it, is the only thing written.
# Both times it opens no network socket, connects only to the display (and the name-service cache, and the
# session bus of the accessibility bridge where there is one) and reads no settings of its own.
# The session bus is the test's own, as a desktop session gives one: with none, the program would start one
# (through dbus-x11, where that is installed), whose daemon outlives the program and so its trace.
# Usage: no_trace_e2e.sh PROGRAM
source "$(dirname "$0")/../support/preamble.sh" window
with_own_session_bus "$@"
program=$1
# The session bus's socket, as the program's connect names it.
session_bus=$(sed -n 's/^unix:\(abstract\|path\)=\([^,]*\).*/\2/p' <<<"$DBUS_SESSION_BUS_ADDRESS")
[ -n "$session_bus" ] || fail "no session bus of the test's own: $DBUS_SESSION_BUS_ADDRESS"

test_folder
mkdir -m 0700 "$work/home" "$work/runtime" "$work/designs"
start_virtual_display 1280x1024
cd "$work"

# Runs the program under strace into the trace file $1, with the arguments after it.
traced() {
    local trace=$1
    shift
    HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
        strace -f -qq -o "$trace" -e trace=%file,%network,execve "$program" "$@" 2>/dev/null &
    VELTRUM_PID=$!
}

# What a trace wrote, created, renamed or removed, outside Qt's and fontconfig's own caches and /dev.
changes_in() {
    local allowed="^($work/home/\.cache/fontconfig/|$work/home/\.cache/qtshadercache|/dev/)"
    grep -E 'open(at)?\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_TMPFILE)' "$1" | grep -v ' = -1 ' |
        sed -n 's/.*open[a-z]*([^"]*"\([^"]*\)".*/\1/p' | grep -Ev "$allowed" || true
    grep -E '^[0-9]+ +(mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|symlink|symlinkat|link|linkat|truncate|chmod|fchmodat)\(' "$1" |
        grep -v ' = -1 ' | grep -Ev "\"$work/home/\.cache/fontconfig" || true
}

check_quiet() {
    local trace=$1
    grep -Eq 'socket\(AF_INET6?,' "$trace" && fail "a network socket was opened: $(grep -E 'socket\(AF_INET' "$trace")"
    local peers
    peers=$(grep -E 'connect\(' "$trace" | sed -n 's/.*sun_path=@\?"\([^"]*\)".*/\1/p' | sort -u |
        grep -Ev "^(/tmp/\.X11-unix/X[0-9]+|/var/run/nscd/socket|/run/user/.*/bus|$session_bus|/run/dbus/system_bus_socket)\$" ||
        true)
    [ -z "$peers" ] || fail "unexpected connections: $peers"
    local opened programs
    opened=$(sed -n 's/.*open[a-z]*([^"]*"\([^"]*\)".*/\1/p' "$trace")
    grep -Ei '(veltrum[^/]*\.(conf|ini|cfg|json)|/\.config/veltrum|\.HLP$)' <<<"$opened" && fail "settings were read"
    programs=$(sed -n 's/^[0-9]* *execve("\([^"]*\)".*/\1/p' "$trace" | sort -u | grep -vx "$program" |
        grep -v '/dbus-launch$' || true)
    [ -z "$programs" ] || fail "other programs were started: $programs"
}

# 1. Unknown arguments: named in a message box (titled like the executable), then a calculation.
traced "$work/first.txt" --flow=5 input.dat settings.ini
box=$(wait_for_window "^$(basename "$program")\$")
[ -n "$box" ] || fail "no message named the unknown arguments"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
VELTRUM_WINDOW=$(wait_for_window "$VELTRUM_CAPTION" "$VELTRUM_PATIENCE")
[ -n "$VELTRUM_WINDOW" ] || fail "the window did not appear"
wait_for_paint "$VELTRUM_WINDOW"
calculate_flow 0.2
close_without_saving
changed=$(changes_in "$work/first.txt")
[ -z "$changed" ] || fail "the program wrote without a save: $changed"
opened=$(sed -n 's/.*open[a-z]*([^"]*"\([^"]*\)".*/\1/p' "$work/first.txt")
grep -E 'input\.dat|settings\.ini|--flow' <<<"$opened" && fail "a file named on the command line was opened"
check_quiet "$work/first.txt"

# 2. A design file, changed and saved with Ctrl+S: only that file, through its temporary sibling.
design=$work/designs/coarse-screen.veltrum
printf '{"format": "veltrum-design", "version": 1, "inputs": {"Q": "0.2"}}\n' >"$design"
traced "$work/second.txt" "$design"
VELTRUM_WINDOW=$(wait_for_window "$VELTRUM_CAPTION - coarse-screen.veltrum" "$VELTRUM_PATIENCE")
[ -n "$VELTRUM_WINDOW" ] || fail "the design file's window did not appear"
wait_for_paint "$VELTRUM_WINDOW"
type_into_field IDC_FLOW 0.3
xdotool key ctrl+s
# Saved once the design file holds the new flow: it is put in place whole, by a rename.
saved() { grep -q '"Q": "0.3"' "$design"; }
wait_until "$VELTRUM_PATIENCE" saved || fail "Ctrl+S did not save the design: $(cat "$design")"
xdotool windowfocus --sync "$VELTRUM_WINDOW" 2>/dev/null || true
xdotool key Escape
wait_for_exit
grep -q '"Q": "0.3"' "$design" || fail "the design was not saved: $(cat "$design")"
# Every path a change names is the folder (for an unnamed temporary file), the design file or its temporary
# sibling, or the temporary file's own descriptor.
allowed="^($work/designs|$design|$design\.[A-Za-z0-9]{6}|/proc/self/fd/[0-9]+)\$"
changed=$(changes_in "$work/second.txt" | grep -o '"[^"]*"\|^/[^ ]*$' | tr -d '"' | grep -Ev "$allowed" || true)
[ -z "$changed" ] || fail "the program wrote more than the design file: $changed"
changes_in "$work/second.txt" | grep "$design" >/dev/null || fail "the trace shows no write of the design file"
check_quiet "$work/second.txt"

echo "PASS: nothing written without a save, and a save writes only the design file"
