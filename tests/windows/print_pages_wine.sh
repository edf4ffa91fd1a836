#!/usr/bin/env bash
# The Windows backend's print of the Q = 0.2 sheet under Wine, in a fresh prefix of its own (the test adds a
# printer to it), against the sheet's PDF from the same build and the same font files (Linux's, through Wine's
# Z: drive):
# - printed to a printer of Wine's PostScript driver whose output goes to a file, read back with ps2pdf and
#   pdftotext: the page count equals the PDF's, and every page has its PDF page's words at their places, for all
#   pages and for a page range with copies, collated and not;
# - painted by the same drawing code on bitmaps in memory, compared page for page with poppler's rendering of
#   the PDF at the same density: nearly every inked pixel of one has ink within a pixel of it in the other.
# Usage: print_pages_wine.sh PRINT_SHEET_PAGES_EXE WORK_DIR
source "$(dirname "$0")/../support/preamble.sh" wine
tool=$(realpath "$1")
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"
work=$PWD
make_wine_prefix "$work/prefix"
export VELTRUM_BODY_FONT=Z:/usr/share/fonts/truetype/arphic/uming.ttc VELTRUM_HEADING_FONT=Z:/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc
wine=$WINE
"$wine" "$tool" pdf sheet.pdf
pages=$(pdfinfo sheet.pdf | awk '/^Pages:/ {print $2}')
[ "$pages" -ge 3 ] || fail "the sheet's PDF has $pages pages"

# Whether page $2 of the PDF $1 has the words of page $4 of the PDF $3 at the same places, as pdftotext -bbox
# finds them: the same words, each along the page where the other has it to 0.5 pt (the printer's 600 dpi; the
# font's height rounded to the device, which the box of a word set upright measures across) and on the same
# line to 3 pt (the two files' fonts declare other ascents, which move the words' boxes, not the words; a line
# is 16 pt).
same_words() {
    /usr/bin/python3 - "$@" <<'PY'
import re, subprocess, sys
def words(pdf, page):
    out = subprocess.run(["pdftotext", "-bbox", "-f", page, "-l", page, pdf, "-"],
                         capture_output=True, text=True, check=True).stdout
    return [(m[3], float(m[0]), float(m[1]), float(m[2]))
            for m in re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>', out)]
printed, pdf = words(sys.argv[1], sys.argv[2]), words(sys.argv[3], sys.argv[4])
if len(printed) != len(pdf) or len(pdf) < 20:
    sys.exit(f"{len(printed)} words printed, {len(pdf)} in the PDF")
# Each printed word against the PDF's nearest one of the same text that no other printed word took.
for p in printed:
    same = [q for q in pdf if q[0] == p[0]]
    if not same:
        sys.exit(f"printed {p}, which the PDF does not have")
    q = min(same, key=lambda q: abs(p[1] - q[1]) + abs(p[2] - q[2]))
    pdf.remove(q)
    if abs(p[1] - q[1]) > 0.5 or abs(p[3] - q[3]) > 0.5 or abs(p[2] - q[2]) > 3:
        sys.exit(f"printed {p} where the PDF has {q}")
PY
}

"$wine" "$tool" add-printer "Z:$PWD/printer.ppd" FILE: || fail "no printer of Wine's PostScript driver could be added"
while read -r name first last copies collated expected; do
    rm -f printed.ps printed.pdf
    "$wine" "$tool" printer "Z:$PWD/printed.ps" "$first" "$last" "$copies" "$collated" ||
        fail "$name: the print failed"
    ps2pdf printed.ps printed.pdf
    [ "$expected" = all ] && expected=$(seq -s, 1 "$pages")
    IFS=, read -r -a order <<<"$expected"
    got=$(pdfinfo printed.pdf | awk '/^Pages:/ {print $2}')
    [ "$got" -eq "${#order[@]}" ] || fail "$name: $got pages printed, not ${#order[@]}"
    for at in $(seq 1 "$got"); do
        same_words printed.pdf "$at" sheet.pdf "${order[$((at - 1))]}" ||
            fail "$name: printed page $at is not the PDF's page ${order[$((at - 1))]} ($work/printed.pdf)"
    done
    echo "PASS: $name: $got pages, each with the words of the PDF's page ${order[*]} at their places"
done <<'CASES'
all-pages 0 0 1 0 all
pages-2-3-two-copies-collated 2 3 2 1 2,3,2,3
pages-1-2-two-copies-uncollated 1 2 2 0 1,1,2,2
CASES

# A printer whose output cannot be written (a folder that does not exist): the job fails with the reason the
# usual box shows, and no page is left anywhere.
status=0
message=$("$wine" "$tool" printer "Z:$PWD/no such folder/printed.ps" 0 0 1 0 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] && grep -q "打印" <<<"$message" ||
    fail "a print into a missing folder gave status $status: $message"
[ ! -e "no such folder" ] || fail "the failed print made a folder"
echo "PASS: a print into a missing folder fails: ${message##*: }"

# The same drawing code on bitmaps, against poppler's rendering of the PDF.
dpi=100
"$wine" "$tool" bitmap "$dpi" "Z:$PWD/painted"
pdftoppm -r "$dpi" -gray sheet.pdf rendered
for page in $(seq 1 "$pages"); do
    painted=painted-$page.ppm
    rendered=$(ls rendered-*"$page".pgm | head -n 1)
    [ -s "$painted" ] || fail "page $page was not painted"
    # Ink: any pixel visibly darker than the paper (two rasterizers shade thin strokes differently). A pixel of ink in one image that has no ink within one pixel in the other is a
    # miss; a page whose texts or lines moved or went missing misses thousands.
    read -r inked missed < <(/usr/bin/python3 - "$painted" "$rendered" <<'PY'
import sys
def read(path):
    data = open(path, 'rb').read()
    parts, at = [], 0
    while len(parts) < 4:
        while data[at:at + 1].isspace(): at += 1
        start = at
        while not data[at:at + 1].isspace(): at += 1
        parts.append(data[start:at])
    at += 1
    kind, w, h = parts[0], int(parts[1]), int(parts[2])
    step = 3 if kind == b'P6' else 1
    pixels = data[at:]
    return w, h, [pixels[i * step] < 224 for i in range(w * h)]
w, h, a = read(sys.argv[1])
w2, h2, b = read(sys.argv[2])
assert (w, h) == (w2, h2), f"{w}x{h} against {w2}x{h2}"
def near(img, x, y):
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            xx, yy = x + dx, y + dy
            if 0 <= xx < w and 0 <= yy < h and img[yy * w + xx]: return True
    return False
inked = missed = 0
for one, other in ((a, b), (b, a)):
    for y in range(h):
        for x in range(w):
            if one[y * w + x]:
                inked += 1
                if not near(other, x, y): missed += 1
print(inked, missed)
PY
)
    [ "$inked" -gt 1000 ] || fail "page $page has almost no ink ($inked pixels)"
    # Glyph outlines rasterized by two engines differ at their edges only.
    if [ $((missed * 100)) -gt $((inked * 2)) ]; then
        echo "FAIL: page $page: $missed of $inked inked pixels have no ink near them in the other image ($work/$painted against $work/$rendered)" >&2
        exit 1
    fi
    echo "PASS: page $page painted in memory: $missed of $inked inked pixels without ink near them in poppler's rendering"
done
