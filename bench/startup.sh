#!/usr/bin/env bash
# Start-up time and peak memory of Veltrum against a minimal Qt dialog of the same size, in one run on a virtual
# display; then against the same dialog with one line of Chinese text, which starts the font system too.
# Usage: bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/xvfb.sh
# The main window's caption, from the build's resource script.
caption_of_build() { sed -n 's/^CAPTION "\(.*\)"$/\1/p' "$1/res/Veltrum.rc" | head -n 1; }
build=build/default
start_virtual_display 1280x1024
for baseline in startup_baseline startup_baseline_text; do
    QT_QPA_PLATFORM=xcb "$build/bench/startup_probe" "${1:-20}" "$build/app/Veltrum" "$(caption_of_build "$build")" \
        "$build/bench/$baseline" Baseline
done
