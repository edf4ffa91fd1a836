#!/usr/bin/env bash
# Runs a Windows test program under Wine on a virtual display of its own, in a fresh Wine prefix of its own
# (whose desktop then has that display), for a test that needs windows.
# Usage: on_virtual_display.sh WORK_DIR PROGRAM [ARGS...]
source "$(dirname "$0")/../support/preamble.sh" wine
work=$1
shift
mkdir -p "$work"
start_virtual_display
make_wine_prefix "$work/prefix"
wine_run "$@"
