#!/usr/bin/env bash
# Runs a Windows test program under Wine on a virtual display of its own, for a test that needs windows.
# Usage: on_virtual_display.sh WINE PROGRAM [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
wine=$1
shift
start_virtual_display
"$wine" "$@"
