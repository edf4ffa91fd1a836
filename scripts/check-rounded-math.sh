#!/usr/bin/env bash
# The long run of the rounded functions against mpmath: 10^7 random arguments per function (or COUNT), checked in
# blocks of 10^5 on both cores, with how often each path of the functions ran. Takes some seven minutes or
# more; the test command runs 10^5 of them (the test rounded_math_against_mpmath). Builds the probe of the
# default preset first.
# Usage: scripts/check-rounded-math.sh [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-10000000}
cmake --preset default >/dev/null
cmake --build --preset default --target rounded_math_probe >/dev/null
exec /usr/bin/python3 tests/math/check_rounded_math.py --count "$count" --seed 2026 --jobs 2 \
    build/default/tests/math/rounded_math_probe
