#!/usr/bin/env bash
# Compares the field texts of the same 10,000 random designs from the Linux build and from the Windows build
# run under Wine, and says how many designs, and which fields, differ (none, since both calculate with the same
# correctly rounded sin, tan and pow; the test same_texts_as_linux holds them to it). Builds both presets first.
# Usage: scripts/compare-windows-texts.sh [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-10000}
for preset in default windows; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target design_texts >/dev/null
done
work=$(mktemp -d)
trap 'WINEPREFIX="$work/wine" /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
build/default/tests/crossplatform/design_texts "$count" >"$work/linux.txt"
WINEPREFIX="$work/wine" WINEDEBUG=-all /usr/lib/wine/wine64 build/windows/tests/crossplatform/design_texts.exe "$count" |
    tr -d '\r' >"$work/windows.txt"
/usr/bin/python3 - "$work/linux.txt" "$work/windows.txt" <<'PY'
import collections, sys
fields = "alpha alpha1 e g h2 h k Kz Q W1 V S W n L2 L1 L H1 h1 h0 H B1 B beta n_taken".split()
linux, windows = (open(p).read().splitlines() for p in sys.argv[1:3])
assert len(linux) == len(windows), "the builds wrote different numbers of designs"
differing, by_field = 0, collections.Counter()
for a, b in zip(linux, windows):
    if a != b:
        differing += 1
        by_field.update(f for f, x, y in zip(fields, a.split(","), b.split(",")) if x != y)
print(f"{differing} of {len(linux)} designs show a different text on Windows; by field: {dict(by_field)}")
PY
