# Shell helpers for running the Windows build under Wine on a virtual display; source this file after xvfb.sh.
#   make_wine_prefix DIR      makes a fresh Wine prefix in DIR and exports WINEPREFIX: Chinese fonts in place of
#                             the Windows ones, and one virtual desktop, drawn by Wine, for every program
#   start_wine_test DIR NAME  makes the test's folder DIR, starts a virtual display and makes a fresh prefix
#                             DIR/NAME (make_wine_prefix)
#   start_exe CAPTION ARGS... starts the test's $exe with ARGS, its output in $work/veltrum.log and its process
#                             in $veltrum; waits (through the test's window probe, $probe) for its window titled
#                             CAPTION, gives the Wine desktop the keyboard and waits until that window has it
#   probe ARGS...             runs the test's window probe, its line ends as Linux's
#   wait_active CAPTION       waits until the window titled CAPTION is the foreground window, which the keys
#                             pressed next reach; fails if it does not come
#   keys KEY...               presses the keys, one after the other, into the foreground window. Keys reach
#                             one window in the order pressed: a step waits only where a key opens or closes a
#                             window (wait_active, probe gone) or for what a key makes the program show
#   answer_file_dialog TITLE PATH  answers the file dialog titled TITLE with PATH (ASCII: xdotool types no
#                             other), as a user types it, and waits until PATH is written and the dialog gone
#   linux_build PATH          prints the absolute path of a program of the Linux build beside this one, or
#                             fails saying that it is not built
#   wine_run PROGRAM ARGS...  runs a Windows program in the prefix
#   windows_path PATH         prints an absolute Linux path as Wine's drive Z: names it
#   wine_desktop              prints the X window of the virtual desktop, once mapped
#   wait_for_end PID WHAT     waits for the program to end, which WHAT should have done, and fails if it
#                             does not, or ends with a failure
#   stop_wine                 ends every program of the prefix and its server (on exit also, and the prefix
#                             goes then)
# A failure (xvfb.sh's fail) keeps a screenshot of the display as $work/wine-failure.png once the test has made
# its folder with start_wine_test.

WINE=${WINE:-/usr/lib/wine/wine64}
WINESERVER=${WINESERVER:-/usr/lib/wine/wineserver}
export WINEDEBUG=-all
# Wine's Mono and Gecko installers would be downloaded on the first start: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# How long a step may wait for Wine and the program, in seconds: a deadline that only bounds a failure.
WINE_PATIENCE=${WINE_PATIENCE:-60}

make_wine_prefix() {
    export WINEPREFIX=$1
    # Wine's own messages kept beside the prefix, and shown when it cannot be made. Making a prefix once failed
    # within half a second on a busy machine, with no word; it is made a second time before the test gives up.
    local attempt
    for attempt in 1 2; do
        rm -rf "$WINEPREFIX"
        mkdir -p "$WINEPREFIX"
        "$WINE" wineboot --init </dev/null >"$WINEPREFIX.log" 2>&1 && break
        echo "making the Wine prefix $WINEPREFIX failed (attempt $attempt); Wine said:" >&2
        tail -n 20 "$WINEPREFIX.log" >&2
        "$WINESERVER" -k 2>/dev/null || true
        "$WINESERVER" -w 2>/dev/null || true
        [ "$attempt" -lt 2 ] || fail "Wine could not make the prefix $WINEPREFIX"
    done
    # The dialog fonts of the templates and the system's, as the Song face that Debian has.
    local reg="$WINEPREFIX/veltrum-test.reg"
    iconv -f UTF-8 -t UTF-16 >"$reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"新宋体"="AR PL UMing CN"
"宋体"="AR PL UMing CN"
"NSimSun"="AR PL UMing CN"
"SimSun"="AR PL UMing CN"
"MS Shell Dlg"="AR PL UMing CN"
"MS Shell Dlg 2"="AR PL UMing CN"

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1280x1024"
REG
    "$WINE" regedit /S "$reg" </dev/null >/dev/null 2>&1
    "$WINESERVER" -w
    at_exit "rm -rf '$WINEPREFIX'"
    at_exit stop_wine
}

start_wine_test() {
    mkdir -p "$1"
    FAILURE_SCREENSHOT=$(cd "$1" && pwd)/wine-failure.png
    start_virtual_display
    make_wine_prefix "$1/$2"
}

start_exe() {
    local want=$1
    shift
    wine_run "$exe" "$@" >"$work/veltrum.log" 2>&1 &
    veltrum=$!
    probe texts "$want" "$WINE_PATIENCE" >/dev/null || fail "no window with the caption $want"
    local desktop
    desktop=$(wine_desktop)
    [ -n "$desktop" ] || fail "no Wine desktop"
    xdotool windowfocus --sync "$desktop"
    wait_active "$want"
}

probe() {
    wine_run "$probe" "$@" | tr -d '\r'
}

wait_active() {
    wine_run "$probe" active "$1" "$WINE_PATIENCE" || fail "the window $1 did not come to the foreground"
}

keys() {
    xdotool key --delay 80 "$@"
}

answer_file_dialog() {
    probe texts "$1" "$WINE_PATIENCE" >/dev/null || fail "no file dialog titled $1"
    wait_active "$1"
    keys ctrl+a
    xdotool type --delay 40 "$(windows_path "$2")"
    keys Return
    written() { [ -s "$1" ]; }
    wait_until "$WINE_PATIENCE" written "$2" || fail "nothing was written to $2"
    probe gone "$1" "$WINE_PATIENCE" || fail "the file dialog $1 stayed open"
}

linux_build() {
    [ -x "$1" ] || fail "$1 is not built: build the default preset first"
    realpath "$1"
}

wine_run() {
    "$WINE" "$@"
}

windows_path() {
    local path=$1
    echo "Z:${path//\//\\}"
}

wine_desktop() {
    wait_for_window "Wine" "$WINE_PATIENCE"
}

stop_wine() {
    if [ -n "${WINEPREFIX:-}" ]; then
        "$WINESERVER" -k 2>/dev/null || true
        "$WINESERVER" -w 2>/dev/null || true
    fi
}

wait_for_end() {
    local pid=$1
    ended() { ! kill -0 "$pid" 2>/dev/null; }
    wait_until "$WINE_PATIENCE" ended || fail "$2 did not end the program"
    wait "$pid" || fail "the program ended with a failure"
}
