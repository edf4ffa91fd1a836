#!/usr/bin/env bash
# Runs a Windows test program under Wine on a virtual display of its own, in a fresh Wine prefix of its own
# (whose desktop then has that display), for a test that needs windows.
# Usage: on_virtual_display.sh WORK_DIR PROGRAM [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/wine.sh"
work=$1
shift
mkdir -p "$work"
start_virtual_display
make_wine_prefix "$work/prefix"
wine_run "$@"
