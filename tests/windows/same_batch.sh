#!/usr/bin/env bash
# veltrum-calc on Linux and veltrum-calc.exe under Wine give the same CSV bytes for the same batch of random
# designs: every input given by the texts an engineer or a script would type (full precision, short forms,
# blank cells), the 25 values and the count of warnings per row. The Windows build writes once to a file
# through its safe save and once to a pipe, as a spreadsheet's script would take it.
# Usage: same_batch.sh LINUX_VELTRUM_CALC WINDOWS_VELTRUM_CALC_EXE COUNT WORK_DIR
source "$(dirname "$0")/../support/preamble.sh" wine
linux=$(linux_build "$1")
windows=$(realpath "$2")
count=$3
work=$4
mkdir -p "$work"
cd "$work"
rm -f linux.csv windows.csv
/usr/bin/python3 - "$count" >designs.csv <<'PY'
import random, sys
# The inputs over the range engineers use, as in the field-text comparison.
ranges = {"Q": (0.01, 2), "V": (0.5, 1.2), "e": (0.003, 0.1), "S": (0.005, 0.02), "alpha": (30, 90),
          "h": (0.2, 1.5), "h2": (0.2, 0.5), "B1": (0.3, 2), "alpha1": (10, 30), "Kz": (1.2, 2.5),
          "k": (2, 3), "W1": (0.01, 0.1), "beta": (0.64, 2.42), "g": (9.78, 9.83)}
rng = random.Random(20261217)
def text(low, high):
    value = rng.uniform(low, high)
    form = rng.random()
    if form < 0.05:
        return ""  # the input's default
    if form < 0.1:
        return f"{value:.3g}".lstrip("0")  # a leading point: .5
    if form < 0.15:
        return f"{value:.4e}".replace("e", "d")  # the d exponent
    return repr(value)  # every digit of the double
print(",".join(ranges) + "\r")
for _ in range(int(sys.argv[1])):
    print(",".join(text(*r) for r in ranges.values()) + "\r")
PY
"$linux" --batch designs.csv --output linux.csv
"${VELTRUM_WINE:?}" "$windows" --batch designs.csv --output windows.csv
"${VELTRUM_WINE:?}" "$windows" --batch designs.csv >windows-piped.csv
rows=$(($(wc -l <linux.csv) - 1))
[ "$rows" -eq "$count" ] || fail "the Linux build wrote $rows rows, not $count"
for output in windows.csv windows-piped.csv; do
    cmp linux.csv "$output" || fail "$output differs from the Linux build's (diff $work/*.csv)"
done
echo "PASS: the same CSV bytes for all $count designs, written to a file and to a pipe"
