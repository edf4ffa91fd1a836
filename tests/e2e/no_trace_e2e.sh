#!/usr/bin/env bash
# The program leaves no trace: run under strace on a virtual display, in a fresh home and runtime directory as
# a desktop session gives it, with arguments on its command line, through a calculation to Escape. It writes
# no file and creates, renames or removes nothing (beyond the font system's own cache, should that be stale),
# opens no network socket and connects only to the display (and the name-service cache, and the session bus of
# the accessibility bridge where there is one), reads no settings of its own and never opens the files its
# command line names.
# Usage: no_trace_e2e.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/scripts/lib/xvfb.sh"
source "$here/scripts/lib/veltrum-window.sh"

work=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$work"' EXIT
mkdir -m 0700 "$work/home" "$work/runtime"
trace=$work/trace.txt

start_virtual_display 1280x1024
cd "$work"
HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
    strace -f -qq -o "$trace" -e trace=%file,%network,execve "$program" --flow=5 input.dat settings.ini 2>/dev/null &
VELTRUM_PID=$!
VELTRUM_WINDOW=$(wait_for_window "$VELTRUM_CAPTION")
[ -n "$VELTRUM_WINDOW" ] || fail "the window did not appear"
sleep 0.3
calculate_flow 0.2
xdotool windowfocus --sync "$VELTRUM_WINDOW" 2>/dev/null || true
xdotool key Escape
wait "$VELTRUM_PID" || fail "the program ended with an error"

# Qt's own caches, which the platform may fill; nothing else may be written.
allowed="^($work/home/\.cache/fontconfig/|$work/home/\.cache/qtshadercache|/dev/)"
writes=$(grep -E 'open(at)?\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC)' "$trace" | grep -v ' = -1 ' |
    sed -n 's/.*open[a-z]*([^"]*"\([^"]*\)".*/\1/p' | grep -Ev "$allowed" || true)
[ -z "$writes" ] || fail "files opened for writing: $writes"
changes=$(grep -E '^[0-9]+ +(mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|symlink|symlinkat|link|linkat|truncate|chmod|fchmodat)\(' "$trace" |
    grep -v ' = -1 ' | grep -Ev "\"$work/home/\.cache/fontconfig" || true)
[ -z "$changes" ] || fail "the file system was changed: $changes"

# Sockets: local ones only, connected to the display, the name-service cache or the session bus.
grep -Eq 'socket\(AF_INET6?,' "$trace" && fail "a network socket was opened: $(grep -E 'socket\(AF_INET' "$trace")"
peers=$(grep -E 'connect\(' "$trace" | sed -n 's/.*sun_path=@\?"\([^"]*\)".*/\1/p' | sort -u |
    grep -Ev '^(/tmp/\.X11-unix/X[0-9]+|/var/run/nscd/socket|/run/user/.*/bus|/run/dbus/system_bus_socket)$' || true)
[ -z "$peers" ] || fail "unexpected connections: $peers"

# No settings of its own, and the command line's files are never opened.
opened=$(sed -n 's/.*open[a-z]*([^"]*"\([^"]*\)".*/\1/p' "$trace")
grep -E 'input\.dat|settings\.ini|--flow' <<<"$opened" && fail "a file named on the command line was opened"
grep -Ei '(veltrum[^/]*\.(conf|ini|cfg|json)|/\.config/veltrum|\.HLP$)' <<<"$opened" && fail "settings were read"
programs=$(sed -n 's/^[0-9]* *execve("\([^"]*\)".*/\1/p' "$trace" | sort -u | grep -vx "$program" |
    grep -v '/dbus-launch$' || true)
[ -z "$programs" ] || fail "other programs were started: $programs"

echo "PASS: $(wc -l <"$trace") calls traced; nothing written, no network"
