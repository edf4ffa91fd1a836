#!/usr/bin/env bash
# Start-up of Veltrum.exe to an idle, mapped window under Wine on Xvfb, alternately in one run against two
# baselines under the same Wine: a minimal Win32 dialog program of the same size and font (goal: within 1.1
# times), and the same minimal program showing Veltrum's own main window template, which is the dialog
# manager's share. Then the size of the statically linked Veltrum.exe (goal: under 3 MB). Builds the windows
# preset first.
# Usage: bench/windows/startup_wine.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
source scripts/lib/xvfb.sh
source scripts/lib/wine.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target Veltrum minimal_dialog bare_main_dialog startup-bench >/dev/null
build=build/windows
work=$(mktemp -d)
start_virtual_display
make_wine_prefix "$work/prefix"
trap 'stop_wine; stop_virtual_display; rm -rf "$work"' EXIT
# The main window's caption, as the configured resource script gives it.
caption=$(sed -n '0,/^CAPTION "\(.*\)"$/s//\1/p' "$build/res/Veltrum.rc")
wine_run "$build/bench/windows/startup-bench.exe" "$runs" "$(windows_path "$PWD/$build/app/Veltrum.exe")" "$caption" \
    "$(windows_path "$PWD/$build/bench/windows/minimal_dialog.exe")" MinimalDialog | tr -d '\r'
echo -n "against the bare dialog manager with the same template: "
wine_run "$build/bench/windows/startup-bench.exe" "$runs" "$(windows_path "$PWD/$build/app/Veltrum.exe")" "$caption" \
    "$(windows_path "$PWD/$build/bench/windows/bare_main_dialog.exe")" "$caption" | tr -d '\r'
size=$(stat -c %s "$build/app/Veltrum.exe")
echo "Veltrum.exe: $size bytes ($(awk -v s="$size" 'BEGIN { printf "%.2f", s / 1048576 }') MiB; goal under 3 MB)"
