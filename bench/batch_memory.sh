#!/usr/bin/env bash
# Peak memory of veltrum-calc --batch for a million rows against ten rows, in one run: the rows stream through,
# so the two should be the same. Usage: bash bench/batch_memory.sh [BUILD_DIRECTORY]
set -euo pipefail
build=${1:-build/default}
program=$build/app/veltrum-calc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rows() {
    awk -v n="$1" 'BEGIN { print "Q,V,e,alpha"; for (i = 0; i < n; ++i) printf "%.4f,%.3f,%.4f,%d\n",
        0.05 + (i % 200) * 0.01, 0.6 + (i % 5) * 0.1, 0.005 + (i % 9) * 0.005, 60 + (i % 4) * 10 }'
}
rows 10 >"$work/ten.csv"
rows 1000000 >"$work/million.csv"
peak() { /usr/bin/time -f '%M' "$program" --batch "$1" --output "$work/out.csv" 2>&1 >/dev/null | tail -n 1; }
ten=$(peak "$work/ten.csv")
million=$(peak "$work/million.csv")
echo "peak memory: ten rows ${ten} kB, a million rows ${million} kB ($(wc -l <"$work/out.csv") lines written)"
