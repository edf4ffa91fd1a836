#!/usr/bin/env bash
# Runs Veltrum on a virtual display, enters a flow of 0.2, presses Calculate and saves a screenshot of the
# window: build/default/screenshots/veltrum.png, or the path given.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/xvfb.sh
source scripts/lib/veltrum-window.sh

output=${1:-build/default/screenshots/veltrum.png}
program=${VELTRUM_PROGRAM:-build/default/app/Veltrum}
[ -x "$program" ] || { echo "build the default preset first: cmake --build --preset default" >&2; exit 1; }
mkdir -p "$(dirname "$output")"

start_virtual_display "${VIRTUAL_SCREEN:-1280x1024}"
start_veltrum "$program"
calculate_flow 0.2
import -window "$VELTRUM_WINDOW" "$output"
close_without_saving
echo "$output"
