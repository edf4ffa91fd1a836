#!/usr/bin/env bash
# The Linux build and the Windows build under Wine give the same 25 field texts for the same random designs, bit
# for bit: both calculate with the same correctly rounded sin, tan and pow, whatever their C libraries do.
# Usage: same_texts.sh LINUX_DESIGN_TEXTS WINDOWS_DESIGN_TEXTS_EXE COUNT WORK_DIR
source "$(dirname "$0")/../support/preamble.sh" wine
linux=$(linux_build "$1")
windows=$2
count=$3
work=$4
mkdir -p "$work"
"$linux" "$count" >"$work/texts-linux.txt"
"${VELTRUM_WINE:?}" "$windows" "$count" | tr -d '\r' >"$work/texts-windows.txt"
[ "$(wc -l <"$work/texts-linux.txt")" -eq "$count" ] || fail "the Linux build wrote no $count designs"
differing=$(diff "$work/texts-linux.txt" "$work/texts-windows.txt" | grep -c '^<' || true)
if [ "$differing" -ne 0 ]; then
    echo "FAIL: $differing of $count designs show different texts on Windows (diff $work/texts-*.txt)" >&2
    exit 1
fi
echo "PASS: the same texts for all $count designs"
