#!/usr/bin/env bash
# Renders the sketch and the icons into res/ from their drawings in tools/art.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --build --preset default --target veltrum_art
build/default/tools/art/veltrum_art res
echo "rendered into res/: sketch.bmp, sketch@2x.bmp, Veltrum.ico, Veltrum@2x.ico, icons/"
