#!/usr/bin/env bash
# The calculation sheet's and the chamber drawing's PDFs of a table of designs, from veltrum-calc on Linux and
# veltrum-calc.exe under Wine, set in the same font files (named by VELTRUM_BODY_FONT and VELTRUM_HEADING_FONT;
# the Windows build reads Linux's through Wine's Z: drive) and dated by the same SOURCE_DATE_EPOCH: the same
# bytes, design by design.
# Usage: same_sheet_pdf.sh LINUX_VELTRUM_CALC WINDOWS_VELTRUM_CALC_EXE WORK_DIR
source "$(dirname "$0")/../support/preamble.sh" wine
linux=$(linux_build "$1")
windows=$(realpath "$2")
work=$3
mkdir -p "$work"
cd "$work"
uming=/usr/share/fonts/truetype/arphic/uming.ttc
zenhei=/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc
export SOURCE_DATE_EPOCH=1797480000
# name: the inputs set; a design that cannot be drawn makes its sheet only.
designs=(
    "q02:Q=0.2"
    "hand:Q=0.1 W1=0.02 B1=0.3"
    "warnings:Q=1.2 V=1.2 alpha=75"
    "fine:e=0.005 S=0.008 Q=0.1"
    "nodrawing:Q=0"
)
for entry in "${designs[@]}"; do
    name=${entry%%:*}
    sets=()
    for setting in ${entry#*:}; do sets+=(--set "$setting"); done
    outputs=(--sheet "$name-sheet.pdf")
    [ "$name" = nodrawing ] || outputs+=(--drawing "$name-drawing.pdf")
    rm -rf linux windows && mkdir linux windows
    (cd linux && VELTRUM_BODY_FONT=$uming VELTRUM_HEADING_FONT=$zenhei "$linux" "${sets[@]}" "${outputs[@]}" >/dev/null)
    (cd windows && VELTRUM_BODY_FONT=Z:$uming VELTRUM_HEADING_FONT=Z:$zenhei WINEDEBUG=-all \
        "${VELTRUM_WINE:?}" "$windows" "${sets[@]}" "${outputs[@]}" >/dev/null)
    for file in linux/*.pdf; do
        other=windows/$(basename "$file")
        [ -s "$file" ] || fail "the Linux build wrote an empty $file"
        cmp "$file" "$other" || { echo "FAIL: $name: the Windows build's $(basename "$file") differs (in $work)" >&2; exit 1; }
        echo "PASS: $name: the same $(stat -c %s "$file") bytes of $(basename "$file") from both builds"
    done
    [ "$(ls windows | wc -l)" = "$(ls linux | wc -l)" ] || fail "$name: not the same files"
done
