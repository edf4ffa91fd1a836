#!/usr/bin/env bash
# The Linux build and the Windows build under Wine give the same 25 field texts for the same random designs, bit
# for bit: both calculate with the same correctly rounded sin, tan and pow, whatever their C libraries do.
# Usage: same_texts.sh LINUX_DESIGN_TEXTS WINDOWS_DESIGN_TEXTS_EXE COUNT WORK_DIR
set -euo pipefail
linux=$1
windows=$2
count=$3
work=$4
[ -x "$linux" ] || { echo "FAIL: $linux is not built: build the default preset first" >&2; exit 1; }
mkdir -p "$work"
"$linux" "$count" >"$work/texts-linux.txt"
"${VELTRUM_WINE:?}" "$windows" "$count" | tr -d '\r' >"$work/texts-windows.txt"
[ "$(wc -l <"$work/texts-linux.txt")" -eq "$count" ] || { echo "FAIL: the Linux build wrote no $count designs" >&2; exit 1; }
differing=$(diff "$work/texts-linux.txt" "$work/texts-windows.txt" | grep -c '^<' || true)
if [ "$differing" -ne 0 ]; then
    echo "FAIL: $differing of $count designs show different texts on Windows (diff $work/texts-*.txt)" >&2
    exit 1
fi
echo "PASS: the same texts for all $count designs"
