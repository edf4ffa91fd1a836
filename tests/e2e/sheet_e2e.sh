#!/usr/bin/env bash
# End to end: the calculation sheet with the real executable and real input on a virtual display. Calculates
# Q = 0.2, copies the sheet with Ctrl+Shift+C and reads the clipboard with xclip, as another program on the
# display does, while Veltrum still runs and owns it, and has LibreOffice read the copied HTML with its drawing;
# then saves the sheet as PDF with Ctrl+E from a field and the real file dialog, reads it back with pdftotext
# (the arithmetic with four significant digits, the cleaning method, the screens, the conclusion) and pdffonts
# and renders its first and third pages.
# Usage: sheet_e2e.sh PROGRAM SCREENSHOT_DIRECTORY
source "$(dirname "$0")/../support/preamble.sh" window
with_own_session_bus "$@"
program=$1
screenshots=$2
mkdir -p "$screenshots"
test_folder
at_exit 'kill "${VELTRUM_PID:-}" 2>/dev/null'
export HOME=$work

start_virtual_display 1400x1000
start_veltrum "$program"
calculate_flow 0.2
xdotool key ctrl+shift+c
html=""
copied() { html=$(timeout 5 xclip -o -selection clipboard -t text/html 2>/dev/null) && [ -n "$html" ]; }
wait_until "$VELTRUM_PATIENCE" copied || fail "the clipboard holds no HTML"
for words in "<table" "格栅设计计算书" "取 n = 26" "四、校核" "2.21323644508462" "data:image/svg+xml;base64,"; do
    grep -qF -- "$words" <<<"$html" || fail "the clipboard's HTML lacks $words"
done
# A word processor pasting it: LibreOffice reads the copied HTML, the drawing's picture with it, whose texts are
# in the PDF it makes.
printf '%s' "$html" >"$work/copied.html"
soffice "-env:UserInstallation=file://$work/office" --headless --convert-to pdf --outdir "$work/office-pdf" \
    "$work/copied.html" >/dev/null 2>&1 || fail "LibreOffice cannot read the copied HTML"
pasted=$(pdftotext "$work/office-pdf/copied.pdf" -)
for words in "取 n = 26" "纵剖面图" "平面图" "格栅间布置图 1:20"; do
    grep -qF -- "$words" <<<"$pasted" || fail "LibreOffice's reading of the copied HTML lacks $words"
done
text=""
copied_text() { text=$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null) && [ -n "$text" ]; }
wait_until "$VELTRUM_PATIENCE" copied_text || fail "the clipboard holds no text"
grep -qF "取 n = 26" <<<"$text" || fail "the clipboard's text lacks 取 n = 26"

# 保存计算书 by its shortcut, with the focus in a field.
click_control IDC_FLOW
xdotool key ctrl+e
dialog=$(wait_for_window "保存计算书")
[ -n "$dialog" ] || fail "the save dialog did not appear"
save_through_dialog "$dialog" "$work/sheet.pdf" || true
[ -s "$work/sheet.pdf" ] || fail "no sheet was saved"
pdftotext -layout "$work/sheet.pdf" "$work/sheet.txt"
for words in "格栅设计计算书" "一、设计依据" "二、设计参数" "取 n = 26" "四、校核" "五、计算结果汇总" "第 1 页 共" \
    "最大设计流量" "h1 = k·h0 = 3 × 0.03434 = 0.1030 m" "L2 = L1/2 = 0.2061/2 = 0.1030 m" "9. 清渣方式" \
    "本设计采用机械清渣" "10. 格栅台数" "共 1 台（其中备用 0 台）" "第7.3.5条" "机械清除的粗格" "六、结论" \
    "机械格栅不宜少于 2 台"; do
    grep -qF "$words" "$work/sheet.txt" || fail "the PDF's text lacks $words"
done
# The checks list the rules of the method chosen, mechanical for 0.806 m³/d, and not those of the other.
grep -qE "人工清除：30°—60°|人工清除的粗格栅" "$work/sheet.txt" && fail "the PDF lists a rule of cleaning by hand for a screen cleaned mechanically"
pdffonts "$work/sheet.pdf" | grep -E "(UMing|CJK).* yes " >/dev/null || fail "no embedded Chinese font"
pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$work/sheet.pdf" "$screenshots/sheet-page-1"
pdftoppm -r 60 -png -f 3 -l 3 -singlefile "$work/sheet.pdf" "$screenshots/sheet-page-3"
kill "$VELTRUM_PID"
echo "PASS: the sheet on the clipboard as HTML and text, and saved as PDF"
