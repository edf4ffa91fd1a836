#!/usr/bin/env bash
# The landed features in Veltrum.exe under Wine, through its menus, the system's file dialogs and xdotool's real
# keys, each result read by the client a user would use: a design saved (read back as JSON) and opened again
# from the command line; the drawing window opened with Ctrl+D in a field; the drawing exported as DXF (read by
# ezdxf) and as PDF; the calculation sheet saved as HTML with Ctrl+E in a field (read by Python's HTML parser)
# and as PDF (read by pdftotext and pdffonts, set in the Linux font files named, which the fresh prefix lacks);
# F1's help topic handed to the browser (a stand-in that Wine's browser launcher runs, which keeps the address
# it is given); the save question of a changed design answered with its access keys; a log-off asking about a changed
# design, its 取消 refusing it; a clipboard held by another program reported.
# Usage: features_wine_e2e.sh VELTRUM_EXE WINDOW_PROBE_EXE WORK_DIR
source "$(dirname "$0")/../support/preamble.sh" wine
exe=$1
probe=$2
work=$3
caption=${VELTRUM_CAPTION:?the window caption is not set}

start_wine_test "$work" features-prefix
out="$work/out"
rm -rf "$out"
mkdir -p "$out"
field() { probe texts "$1" "$WINE_PATIENCE" | awk -F '\t' -v id="$2" '$1 == id {print $3}'; }
save_as() { answer_file_dialog "$@"; }
finish() {
    keys Escape
    wait_for_end "$veltrum" Escape
}

# The browser that Wine's launcher starts for a page: ours, which keeps the address it is given.
browser="$work/browser.sh"
cat >"$browser" <<BROWSER
#!/bin/sh
echo "\$1" >>"$out/browsed.txt"
BROWSER
chmod +x "$browser"
wine_run reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$browser" /f >/dev/null 2>&1
# A fresh prefix has the page type but not yet the extension that names it, as Windows has from the start.
wine_run reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1

# The fresh prefix has no Chinese fonts: the PDFs are set in the Linux ones, through Wine's Z: drive.
export VELTRUM_BODY_FONT=Z:/usr/share/fonts/truetype/arphic/uming.ttc
export VELTRUM_HEADING_FONT=Z:/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc
start_exe "$caption"

# F1: the help topic, as a page that the browser opens, once for each press: with the focus in a field, on the
# Calculate button (the fifteenth tab stop), and from 帮助 > 使用说明.
opened() { [ -s "$out/browsed.txt" ] && wc -l <"$out/browsed.txt" || echo 0; }
help_once() {
    local before
    before=$(opened)
    keys "$@"
    handed() { [ "$(opened)" -gt "$before" ]; }
    wait_until "$WINE_PATIENCE" handed || true
    # The command is over once the window answers again (its thread reads the probe's messages only after it);
    # a second page would have been handed to the browser by then.
    probe texts "$caption" "$WINE_PATIENCE" >/dev/null || fail "the window does not answer after $*"
    [ "$(opened)" -eq $((before + 1)) ] || fail "$* handed $(($(opened) - before)) pages to the browser, not one"
}
help_once F1
page=$(head -n 1 "$out/browsed.txt" | sed 's|^file://||')
grep -q "<title>Veltrum 使用说明</title>" "$page" || fail "the browser was not given the help topic: $(cat "$out/browsed.txt")"
grep -q "<tr><td>栅渣量</td><td>W1</td>" "$page" || fail "the help topic's table of inputs was not made from the member table"
for _ in $(seq 14); do keys Tab; done
help_once F1
help_once alt+h h
for _ in $(seq 14); do keys shift+Tab; done

xdotool type --delay 80 0.2
keys Return

# 文件 > 保存设计 (Ctrl+S) for a design that has no file yet asks for a name.
keys ctrl+s
save_as "设计另存为" "$out/design.veltrum"
/usr/bin/python3 - "$out/design.veltrum" <<'PY' || fail "the saved design is not the typed one"
import json, sys
design = json.load(open(sys.argv[1], encoding="utf-8"))
text = json.dumps(design, ensure_ascii=False)
assert "0.2" in text, text
PY

# 查看 > 格栅间布置图 (Ctrl+D, pressed in the flow field, which has the focus): the drawing's own window.
keys ctrl+d
probe texts "格栅间布置图" "$WINE_PATIENCE" | grep "DrawingCanvas" >/dev/null || fail "the drawing window did not open"
wait_active "格栅间布置图"
# Beside the main window where the desktop has room, else offset from it.
read -r mx my mw _ < <(probe frame "$caption - design.veltrum")
read -r dx dy _ < <(probe frame "格栅间布置图")
[ "$dx" -ge $((mx + mw)) ] || [ $((dx + mw)) -le "$mx" ] || { [ "$dx" -gt "$mx" ] && [ "$dy" -gt "$my" ]; } ||
    fail "the drawing window at $dx,$dy hides the main window at $mx,$my"
import -window root "$work/wine-drawing-window.png"
keys Escape
probe gone "格栅间布置图" "$WINE_PATIENCE" || fail "Escape did not close the drawing window"
wait_active "$caption - design.veltrum"

# 文件 > 导出布置图 as DXF, read by ezdxf.
keys alt+f
keys x
save_as "导出布置图" "$out/drawing.dxf"
/usr/bin/python3 - "$out/drawing.dxf" <<'PY' || fail "ezdxf cannot read the exported drawing"
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
texts = [e.dxf.text for e in doc.modelspace().query("TEXT")]
assert any(t.startswith("格栅间布置图") for t in texts), texts
assert doc.layers.has_entry("栅条")
PY

# 文件 > 保存计算书 (Ctrl+E, in the field) as HTML, read by Python's HTML parser.
keys ctrl+e
save_as "保存计算书" "$out/sheet.html"
/usr/bin/python3 - "$out/sheet.html" <<'PY' || fail "the saved sheet is not the calculation sheet"
import sys
from html.parser import HTMLParser
class Text(HTMLParser):
    def __init__(self):
        super().__init__(); self.text = []; self.images = []
    def handle_data(self, data): self.text.append(data)
    def handle_starttag(self, tag, attrs):
        if tag == "img": self.images.append(dict(attrs).get("src", ""))
page = Text(); page.feed(open(sys.argv[1], encoding="utf-8").read())
text = "".join(page.text)
assert "格栅设计计算书" in text and "25.8501348417574" in text, text[:400]
assert page.images and page.images[0].startswith("data:image/svg+xml;base64,"), page.images
PY

# The same as a Word document, which Veltrum writes itself on Windows too, read by python-docx.
keys ctrl+e
save_as "保存计算书" "$out/sheet.docx"
/usr/bin/python3 - "$out/sheet.docx" <<'PY' || fail "python-docx cannot read the saved Word sheet"
import sys, docx
document = docx.Document(sys.argv[1])
headings = [p.text for p in document.paragraphs if p.style.name == "Heading 1"]
assert headings[:2] == ["一、设计依据", "二、设计参数"], headings
cells = [c.text for t in document.tables for r in t.rows for c in r.cells]
assert "25.8501348417574" in cells, cells
assert document.inline_shapes and document.sections[0].footer.paragraphs[0].text.startswith("第 "), "drawing, footer"
PY

# The sheet and the drawing as PDF, laid out and written by Veltrum as on Linux.
keys ctrl+e
save_as "保存计算书" "$out/sheet.pdf"
pdftotext -layout "$out/sheet.pdf" "$out/sheet.txt" || fail "pdftotext cannot read the saved sheet"
for words in "格栅设计计算书" "四、校核" "25.8501348417574" "10. 格栅台数" "第 1 页 共"; do
    grep -qF "$words" "$out/sheet.txt" || fail "the sheet's PDF lacks $words"
done
[ "$(pdffonts "$out/sheet.pdf" | tail -n +3 | grep -c " yes yes yes ")" = 2 ] ||
    fail "the sheet's PDF does not embed both fonts as subsets: $(pdffonts "$out/sheet.pdf")"
keys alt+f
keys x
save_as "导出布置图" "$out/drawing.pdf"
pdftotext "$out/drawing.pdf" - | grep -F "格栅间布置图" >/dev/null || fail "the drawing's PDF lacks its title"

# A clipboard that another program holds open: 复制计算书 says so, and what to do.
wine_run "$probe" holdclipboard 8 >"$work/clipboard.txt" &
holder=$!
held() { grep -q held "$work/clipboard.txt" 2>/dev/null; }
wait_until "$WINE_PATIENCE" held || fail "the probe could not hold the clipboard"
keys ctrl+shift+c
probe texts Veltrum "$WINE_PATIENCE" >"$work/clipboard-box.txt" || fail "no message when the clipboard is held"
wait_active Veltrum
grep -qF "无法复制计算书：剪贴板正被另一个程序使用，请稍后再试" "$work/clipboard-box.txt" ||
    fail "the clipboard message is not ours: $(cat "$work/clipboard-box.txt")"
keys Return
probe gone Veltrum "$WINE_PATIENCE" || fail "Return did not close the message"
wait "$holder" || true

# A log-off with a changed design asks as closing does: 取消 refuses the end of the session, 不保存 allows it.
keys ctrl+a
xdotool type --delay 80 0.3
for answer in Escape n; do
    wine_run "$probe" endsession "$caption - design.veltrum*" >"$work/session.txt" &
    asker=$!
    probe texts Veltrum "$WINE_PATIENCE" >"$work/session-box.txt" || fail "a log-off asked nothing"
    grep -qF "设计已修改，是否保存对“design.veltrum”的修改？" "$work/session-box.txt" ||
        fail "a log-off asked something else: $(cat "$work/session-box.txt")"
    wait_active Veltrum
    keys "$answer"
    wait "$asker" || fail "the window did not answer the log-off"
    expected=$([ "$answer" = Escape ] && echo refused || echo allowed)
    [ "$(tr -d '\r' <"$work/session.txt")" = "$expected" ] || fail "$answer gave $(cat "$work/session.txt"), not $expected"
done
keys Escape
probe texts Veltrum "$WINE_PATIENCE" >/dev/null || fail "Escape did not ask whether to save the change"
wait_active Veltrum
keys n
wait_for_end "$veltrum" "Escape and 不保存"

# The saved design, opened from the command line.
start_exe "$caption - design.veltrum" "$(windows_path "$out/design.veltrum")"
[ "$(field "$caption - design.veltrum" 1001)" = 0.2 ] || fail "the design opened from the command line lacks its flow"

# A change, then Escape: the save question, answered with its keys. Escape cancels it, N (不保存) ends the
# program and leaves the file as it was; S (保存) saves the change and ends it.
question() {
    probe texts Veltrum "$WINE_PATIENCE" | cut -f3 >"$work/question.txt" || fail "no save question"
    grep -qx "设计已修改，是否保存对“design.veltrum”的修改？" "$work/question.txt" || fail "not the save question"
    wait_active Veltrum
}
for answer in n s; do
    keys ctrl+a
    xdotool type --delay 80 0.3
    keys Escape
    question
    [ "$answer" = n ] && import -window root "$work/wine-save-question.png"
    keys Escape
    probe gone Veltrum "$WINE_PATIENCE" || fail "Escape did not cancel the save question"
    wait_active "$caption - design.veltrum*"
    [ "$(field "$caption - design.veltrum*" 1001)" = 0.3 ] || fail "cancelling the question lost the change"
    keys Escape
    question
    keys "alt+$answer"
    wait_for_end "$veltrum" "the save question's $answer"
    flow=$(/usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["inputs"]["Q"])' \
        "$out/design.veltrum")
    [ "$flow" = "$([ "$answer" = n ] && echo 0.2 || echo 0.3)" ] || fail "after $answer the file's flow is $flow"
    [ "$answer" = n ] && start_exe "$caption - design.veltrum" "$(windows_path "$out/design.veltrum")"
done
echo "PASS: files in $out, screenshots in $work"
