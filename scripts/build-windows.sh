#!/usr/bin/env bash
# Builds Veltrum for 64-bit Windows on this Debian machine: installs what is missing (MinGW-w64, NSIS), cross-
# builds Veltrum.exe in build/windows, and makes its installer and its portable zip there with CPack.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh windows
cmake --preset windows >/dev/null
cmake --build --preset windows
(cd build/windows && cpack --config CPackConfig.cmake >/dev/null)
ls -l build/windows/app/Veltrum.exe build/windows/Veltrum-*-win64.exe build/windows/Veltrum-*-win64.zip
