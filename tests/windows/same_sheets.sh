#!/usr/bin/env bash
# veltrum-calc on Linux and veltrum-calc.exe under Wine write the same DOCX and ODT bytes of the calculation
# sheet for the same design and date: the Q = 0.2 design with its title block, and designs whose drawing
# changes shape or cannot be drawn, each at two fixed dates (SOURCE_DATE_EPOCH).
# Usage: same_sheets.sh LINUX_VELTRUM_CALC WINDOWS_VELTRUM_CALC_EXE WORK_DIR
source "$(dirname "$0")/../support/preamble.sh" wine
linux=$(linux_build "$1")
windows=$(realpath "$2")
work=$3
mkdir -p "$work"
cd "$work"
cat >titled.veltrum <<'JSON'
{"format": "veltrum-design", "version": 1, "inputs": {"Q": "0.2"},
 "sheet": {"project": "某污水处理厂一期工程", "structure": "粗格栅间", "calculated_by": "张三", "checked_by": "李四"}}
JSON
# The design, then the settings over it: the Q = 0.2 sheet, a wide screen, a steep one, one that cannot be drawn.
designs=("titled.veltrum" "titled.veltrum --set Q=1.5 --set B1=1.8" "titled.veltrum --set alpha=75 --set e=0.005"
         "titled.veltrum --set Q=0")
compared=0
for epoch in 1797480000 1800000000; do
    for i in "${!designs[@]}"; do
        for format in docx odt; do
            rm -f "linux.$format" "windows.$format"
            # shellcheck disable=SC2086 # the settings are separate arguments
            SOURCE_DATE_EPOCH=$epoch "$linux" ${designs[$i]} --sheet "linux.$format" >/dev/null || true
            # shellcheck disable=SC2086
            SOURCE_DATE_EPOCH=$epoch "${VELTRUM_WINE:?}" "$windows" ${designs[$i]} --sheet "windows.$format" \
                >/dev/null 2>&1 || true
            [ -s "linux.$format" ] || fail "the Linux build wrote no $format for ${designs[$i]}"
            cmp "linux.$format" "windows.$format" || {
                echo "FAIL: ${designs[$i]} at $epoch: the Windows $format differs (see $work)" >&2
                exit 1
            }
            compared=$((compared + 1))
        done
    done
done
echo "PASS: the same bytes in all $compared DOCX and ODT files"
