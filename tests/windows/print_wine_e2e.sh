#!/usr/bin/env bash
# 打印计算书 in Veltrum.exe under Wine, through the system's print dialog and xdotool's real keys: without a
# printer, Ctrl+P says so in the usual box; then, to a printer of Wine's PostScript driver whose port is a file,
# the dialog cancelled prints nothing, and its OK prints every page of the sheet as many times as its copies say,
# each printed page (read back with ps2pdf and pdftotext) with the words of the same page of the sheet saved as
# PDF from the same window.
# Usage: print_wine_e2e.sh VELTRUM_EXE WINDOW_PROBE_EXE PRINT_SHEET_PAGES_EXE WORK_DIR
set -euo pipefail
exe=$1
probe=$2
tool=$3
work=$4
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/wine.sh"
caption=${VELTRUM_CAPTION:?the window caption is not set}

start_wine_test "$work" print-prefix
work=$(cd "$work" && pwd)
out="$work/out"
rm -rf "$out"
mkdir -p "$out"
keys() { xdotool key --delay 80 "$@"; sleep 0.5; }
printed="$out/printed.ps"

# The fresh prefix has no Chinese fonts: the sheet is set in the Linux ones, through Wine's Z: drive.
export VELTRUM_BODY_FONT=Z:/usr/share/fonts/truetype/arphic/uming.ttc
export VELTRUM_HEADING_FONT=Z:/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc
start_exe "$caption"
xdotool type --delay 80 0.2
keys Return

# Ctrl+P with no printer in the system: the usual box says so, and no dialog opens.
keys ctrl+p
box=$(wine_run "$probe" texts "Veltrum" 20 --all | tr -d '\r') || fail "Ctrl+P without a printer showed no message"
grep -q "无法打印计算书：没有安装打印机" <<<"$box" || fail "the message without a printer: $box"
keys Return
wine_run "$probe" gone "Veltrum" 10 || fail "Return did not close the message"

wine_run "$tool" add-printer "$(windows_path "$out/printer.ppd")" "$printed" ||
    fail "no printer of Wine's PostScript driver could be added"

# The sheet as PDF, from the same window, for the comparison.
keys ctrl+e
wine_run "$probe" texts "保存计算书" 20 >/dev/null || fail "no file dialog titled 保存计算书"
sleep 0.5
keys ctrl+a
xdotool type --delay 40 "$(windows_path "$out/sheet.pdf")"
keys Return
for _ in $(seq 50); do [ -s "$out/sheet.pdf" ] && break; sleep 0.2; done
[ -s "$out/sheet.pdf" ] || fail "the sheet was not saved as PDF"
pages=$(pdfinfo "$out/sheet.pdf" | awk '/^Pages:/ {print $2}')

# Ctrl+P, the dialog cancelled: nothing printed.
keys ctrl+p
wine_run "$probe" texts "Print" 20 >/dev/null || fail "Ctrl+P opened no print dialog"
keys Escape
wine_run "$probe" gone "Print" 10 || fail "Escape did not close the print dialog"
sleep 3
[ ! -e "$printed" ] || fail "the cancelled print dialog printed $printed"

# Ctrl+P, two copies, OK. Wine's dialog does not report its Collate box ("Collate lppd not yet implemented as
# output", it says), so the copies come uncollated here, each page twice before the next; collated copies are
# printed in print_pages_wine.sh.
keys ctrl+p
wine_run "$probe" texts "Print" 20 >/dev/null || fail "Ctrl+P opened no print dialog"
keys alt+c
keys ctrl+a
xdotool type --delay 80 2
import -window root "$work/wine-print-dialog.png"
keys Return
for _ in $(seq 100); do
    [ -s "$printed" ] && grep -q '%%EOF' "$printed" && break
    sleep 0.2
done
grep -q '%%EOF' "$printed" || fail "nothing was printed to $printed"
ps2pdf "$printed" "$out/printed.pdf"
got=$(pdfinfo "$out/printed.pdf" | awk '/^Pages:/ {print $2}')
[ "$got" -eq $((2 * pages)) ] || fail "$got pages printed, not two copies of the sheet's $pages"
# A page's words as pdftotext finds them, in the order of their texts: two pages of the same words compare the
# same whatever order pdftotext reads a table's cells in.
page_words() {
    pdftotext -bbox -f "$1" -l "$1" "$2" - | grep -o '<word [^>]*>[^<]*</word>' | sed 's/<[^>]*>//g' | sort
}
for at in $(seq 1 "$got"); do
    page=$(((at + 1) / 2))
    [ "$(page_words "$at" "$out/printed.pdf")" = "$(page_words "$page" "$out/sheet.pdf")" ] ||
        fail "printed page $at has not the words of the sheet's page $page (pdftotext $out/printed.pdf)"
done
# Escape, and 不保存 for the typed flow: nothing else is open.
keys Escape
keys n
wait_for_end "$veltrum" "Escape and 不保存"
echo "PASS: the dialog cancelled printed nothing; two copies printed, $got pages, each with its PDF page's words"
