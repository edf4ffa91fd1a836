#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite three times: the release build (GCC) with
# every unit, window, end-to-end and package test; the sanitizer build (clang: address, undefined behaviour,
# float-cast overflow) with the unit and window tests and bounded fuzzing runs; and the Windows cross-build
# (MinGW-w64) of the plain C++ layers with their unit tests under Wine. Ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test

for preset in default sanitize windows; do
    echo "=== $preset: configure and build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    echo "=== $preset: tests"
    ctest --preset "$preset"
done
