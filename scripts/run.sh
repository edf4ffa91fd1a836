#!/usr/bin/env bash
# Installs what is missing, builds Veltrum and runs it. On a machine without a display, runs it on a virtual
# one instead, enters a flow of 0.2, presses Calculate and saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake --preset default >/dev/null
# The window script finds the controls where template_layout says the window has them.
cmake --build --preset default --target Veltrum template_layout

if [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1; then
    exec build/default/app/Veltrum
fi
if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/default/app/Veltrum
fi

echo "There is no display here, so Veltrum runs on a virtual one: a flow of 0.2, then Calculate."
screenshot=$(bash scripts/screenshot-window.sh build/default/screenshots/veltrum.png)
echo "Screenshot of the window after the calculation: $screenshot"
