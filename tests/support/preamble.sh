# The start of every end-to-end and Wine test script, sourced before anything else runs:
#   source "$(dirname "$0")/../support/preamble.sh" [window] [wine] [accessibility]
# Sets the strict mode and VELTRUM_SOURCE (the repository's folder), loads the display helpers (scripts/lib/xvfb.sh:
# the virtual display, wait_for_window, wait_until, at_exit, fail) and the helpers named: window
# (scripts/lib/veltrum-window.sh), wine (scripts/lib/wine.sh), accessibility (scripts/lib/accessibility.sh). And:
#   with_own_session_bus "$@"   re-runs the script under a session bus of its own, gone with it; call it first. A
#                               Qt program finds that bus and so never starts one of its own, which a desktop's
#                               D-Bus (dbus-x11) would, and which outlives the program
#   test_folder [DIR]           the test's folder, as $work: DIR, made if missing and kept, or a fresh
#                               temporary one, removed when the script ends
set -euo pipefail
VELTRUM_SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$VELTRUM_SOURCE/scripts/lib/xvfb.sh"
for helpers in "$@"; do
    case "$helpers" in
        window) source "$VELTRUM_SOURCE/scripts/lib/veltrum-window.sh" ;;
        wine) source "$VELTRUM_SOURCE/scripts/lib/wine.sh" ;;
        accessibility) source "$VELTRUM_SOURCE/scripts/lib/accessibility.sh" ;;
        *) fail "no helpers called $helpers" ;;
    esac
done
unset helpers

with_own_session_bus() {
    if [ -z "${OWN_SESSION_BUS:-}" ]; then
        OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
    fi
}

test_folder() {
    if [ $# -gt 0 ]; then
        mkdir -p "$1"
        work=$(cd "$1" && pwd)
    else
        work=$(mktemp -d)
        at_exit "rm -rf '$work'"
    fi
}
