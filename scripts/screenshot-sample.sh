#!/usr/bin/env bash
# Shows the dialog platform's sample dialog (one control of each kind) on a virtual display and saves a
# screenshot of it: build/default/screenshots/platform-sample.png, or the path given.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/xvfb.sh

output=${1:-build/default/screenshots/platform-sample.png}
program=build/default/tests/platform/platform_sample
[ -x "$program" ] || { echo "build the default preset first: cmake --build --preset default" >&2; exit 1; }
mkdir -p "$(dirname "$output")"

start_virtual_display 800x600
QT_QPA_PLATFORM=xcb "$program" &
sample=$!
window=$(wait_for_window "样例对话框")
[ -n "$window" ] || { echo "the sample dialog did not appear" >&2; kill "$sample"; exit 1; }
sleep 0.3  # let the first paint land
import -window "$window" "$output"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Escape
wait "$sample"
echo "screenshot: $output"
