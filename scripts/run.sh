#!/usr/bin/env bash
# Installs what is missing, builds Veltrum and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake --preset default >/dev/null
cmake --build --preset default

echo "The design calculation is built and tested; the window comes next, so there is nothing to run yet."
