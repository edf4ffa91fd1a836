#!/usr/bin/env bash
# The dialog templates laid out by the Win32 dialog manager (Wine's, through window-probe.exe) and by the Qt
# backend (the Linux build's template_layout) put every control at the same rectangle in dialog units. An icon
# is sized in pixels by both, so only its place is compared.
# Usage: layout_matches_qt.sh VELTRUM_EXE WINDOW_PROBE_EXE TEMPLATE_LAYOUT WORK_DIR TEMPLATE...
source "$(dirname "$0")/../support/preamble.sh" wine
exe=$1
probe=$2
qt_layout=$3
work=$4
shift 4

qt_layout=$(linux_build "$qt_layout")
mkdir -p "$work"
QT_QPA_PLATFORM=offscreen "$qt_layout" "$@" >"$work/layout-qt.txt"
start_virtual_display
make_wine_prefix "$work/layout-prefix"
wine_run "$probe" layout "$(windows_path "$exe")" "$@" | tr -d '\r' >"$work/layout-win32.txt"
# An icon's width and height are the icon's pixels in the template font's units: left out.
comparable() { awk -F '\t' -v OFS='\t' '$7 == "icon" {$5 = "-"; $6 = "-"} {print}' "$1"; }
if ! diff <(comparable "$work/layout-qt.txt") <(comparable "$work/layout-win32.txt"); then
    echo "FAIL: the two backends lay the templates out differently (< Qt, > Win32)" >&2
    exit 1
fi
echo "PASS: $(wc -l <"$work/layout-qt.txt") controls of templates $* agree"
