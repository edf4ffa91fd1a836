#!/usr/bin/env bash
# 打印计算书 in Veltrum.exe under Wine, through the system's print dialog and xdotool's real keys: without a
# printer, Ctrl+P says so in the usual box; then, to a printer of Wine's PostScript driver whose port is a file,
# the dialog cancelled prints nothing, and its OK prints every page of the sheet as many times as its copies say,
# each printed page (read back with ps2pdf and pdftotext) with the words of the same page of the sheet saved as
# PDF from the same window.
# Usage: print_wine_e2e.sh VELTRUM_EXE WINDOW_PROBE_EXE PRINT_SHEET_PAGES_EXE WORK_DIR
source "$(dirname "$0")/../support/preamble.sh" wine
exe=$1
probe=$2
tool=$3
work=$4
caption=${VELTRUM_CAPTION:?the window caption is not set}

start_wine_test "$work" print-prefix
work=$(cd "$work" && pwd)
out="$work/out"
rm -rf "$out"
mkdir -p "$out"
printed="$out/printed.ps"

# The fresh prefix has no Chinese fonts: the sheet is set in the Linux ones, through Wine's Z: drive.
export VELTRUM_BODY_FONT=Z:/usr/share/fonts/truetype/arphic/uming.ttc
export VELTRUM_HEADING_FONT=Z:/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc
start_exe "$caption"
xdotool type --delay 80 0.2
keys Return

# Ctrl+P with no printer in the system: the usual box says so, and no dialog opens.
keys ctrl+p
box=$(probe texts "Veltrum" "$WINE_PATIENCE" --all) || fail "Ctrl+P without a printer showed no message"
grep -q "无法打印计算书：没有安装打印机" <<<"$box" || fail "the message without a printer: $box"
wait_active Veltrum
keys Return
probe gone "Veltrum" "$WINE_PATIENCE" || fail "Return did not close the message"
wait_active "$caption"

wine_run "$tool" add-printer "$(windows_path "$out/printer.ppd")" "$printed" ||
    fail "no printer of Wine's PostScript driver could be added"

# The sheet as PDF, from the same window, for the comparison.
keys ctrl+e
answer_file_dialog "保存计算书" "$out/sheet.pdf"
wait_active "$caption"
pages=$(pdfinfo "$out/sheet.pdf" | awk '/^Pages:/ {print $2}')

# Ctrl+P, the dialog cancelled: nothing printed.
keys ctrl+p
probe texts "Print" "$WINE_PATIENCE" >/dev/null || fail "Ctrl+P opened no print dialog"
wait_active Print
keys Escape
probe gone "Print" "$WINE_PATIENCE" || fail "Escape did not close the print dialog"
# The command is over once the window answers again: its thread reads the probe's messages only after it.
probe texts "$caption" "$WINE_PATIENCE" >/dev/null || fail "the window does not answer after the cancelled print"
wait_active "$caption"
[ ! -e "$printed" ] || fail "the cancelled print dialog printed $printed"

# Ctrl+P, two copies, OK. Wine's dialog does not report its Collate box ("Collate lppd not yet implemented as
# output", it says), so the copies come uncollated here, each page twice before the next; collated copies are
# printed in print_pages_wine.sh.
keys ctrl+p
probe texts "Print" "$WINE_PATIENCE" >/dev/null || fail "Ctrl+P opened no print dialog"
wait_active Print
keys alt+c
keys ctrl+a
xdotool type --delay 80 2
import -window root "$work/wine-print-dialog.png"
keys Return
printed_whole() { [ -s "$printed" ] && grep -q '%%EOF' "$printed"; }
wait_until "$WINE_PATIENCE" printed_whole || fail "nothing was printed to $printed"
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
probe gone "Print" "$WINE_PATIENCE" || fail "the print dialog stayed open"
wait_active "$caption"
keys Escape
probe texts Veltrum "$WINE_PATIENCE" >/dev/null || fail "Escape did not ask whether to save what was typed"
wait_active Veltrum
keys n
wait_for_end "$veltrum" "Escape and 不保存"
echo "PASS: the dialog cancelled printed nothing; two copies printed, $got pages, each with its PDF page's words"
