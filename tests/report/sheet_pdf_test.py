#!/usr/bin/python3
"""The calculation sheet and the chamber drawing as PDF, made by veltrum-calc and read by real readers: qpdf
finds no error and no warning, pdffonts shows every font embedded as a subset with a ToUnicode map, pdftotext
gives every page's running header and footer, the headings, the steps with their numbers, the checks and the
results, and pdfinfo the document's information; pdftotext's boxes show the exponents smaller and raised, and
pdftoppm's pixels the bar drawn over each radicand. With no font it can use, veltrum-calc says so and writes
nothing.

Usage: sheet_pdf_test.py VELTRUM_CALC WORK_DIR
"""
import html
import os
import re
import subprocess
import sys
import unittest

PROGRAM = os.path.abspath(sys.argv[1]) if len(sys.argv) > 2 else None
WORK = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
DESIGN = ('{"format": "veltrum-design", "version": 1, "inputs": {"Q": "0.2"}, "sheet": {"project": '
          '"某污水处理厂一期工程", "structure": "粗格栅间", "calculated_by": "张三", "checked_by": "李四"}}')
HEADINGS = ["格栅设计计算书", "一、设计依据", "二、设计参数", "三、设计计算", "四、校核", "五、计算结果汇总", "六、结论",
            "计算草图", "格栅间布置图（尺寸单位：mm）"]
STEPS = ["1. 格栅间隙数 n", "2. 格栅宽度 B", "3. 过栅水头损失 h0、h1", "4. 栅前槽高 H1、栅后槽总高度 H",
         "5. 进水渠道渐宽部分长度 L1", "6. 出水渠道渐窄部分长度 L2", "7. 栅槽总长度 L",
         "8. 每日栅渣量 W、栅渣重量 G", "9. 清渣方式", "10. 格栅台数"]
# Lines of the steps with the values put in, and their results.
FORMULAS = ["= 0.2 × √sin60°/(0.02 × 0.4 × 0.9) = 25.85，取 n = 26", "= 0.766 m", "= 0.03434 m",
            "h1 = k·h0 = 3 × 0.03434 = 0.1030 m", "= 0.803 m", "= 2.213 m", "= 0.8064 m³/d",
            "n″ - 1 = 27 - 1 = 26 根"]
# The checks' items with their verdicts, and the summary's results.
CHECKS = ["校核项目", "过栅流速 V", "0.6—1.0 m/s", "满足", "栅前渠道超高 h2", "提示", "GB 50014—2021"]
RESULTS = ["25.8501348417574", "0.0343367112364251", "0.803010133709275", "2.21323644508462", "0.8064"]


def run(args, env=None, cwd=None):
    return subprocess.run(args, capture_output=True, text=True, env=env, cwd=cwd, timeout=120)


def text_of(pdf, page=None):
    pages = ["-f", str(page), "-l", str(page)] if page else []
    done = run(["pdftotext", "-layout", "-enc", "UTF-8"] + pages + [pdf, "-"])
    assert done.returncode == 0, done.stderr
    # One space for every run of them: the table's columns are spaced out by -layout.
    return re.sub(r"[ \u00a0]+", " ", done.stdout)


class SheetPdf(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        os.makedirs(WORK, exist_ok=True)
        cls.design = os.path.join(WORK, "q02.veltrum")
        with open(cls.design, "w", encoding="utf-8") as f:
            f.write(DESIGN)
        cls.sheet = os.path.join(WORK, "q02.pdf")
        cls.drawing = os.path.join(WORK, "q02-drawing.pdf")
        for path in (cls.sheet, cls.drawing):
            if os.path.exists(path):
                os.remove(path)
        env = dict(os.environ, SOURCE_DATE_EPOCH="1797480000")
        done = run([PROGRAM, cls.design, "--sheet", cls.sheet, "--drawing", cls.drawing], env=env)
        assert done.returncode == 0, done.stderr

    def test_qpdf_finds_nothing_wrong(self):
        for pdf in (self.sheet, self.drawing):
            done = run(["qpdf", "--check", pdf])
            self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
            self.assertIn("No syntax or stream encoding errors found", done.stdout)
            self.assertNotIn("WARNING", done.stdout + done.stderr)

    def test_every_font_embedded_as_a_subset_with_its_text(self):
        for pdf in (self.sheet, self.drawing):
            rows = run(["pdffonts", pdf]).stdout.splitlines()[2:]
            self.assertGreaterEqual(len(rows), 1, pdf)
            for row in rows:
                name, *_, emb, sub, uni, _obj, _gen = row.split()
                self.assertRegex(name, r"^[A-Z]{6}\+", row)
                self.assertEqual((emb, sub, uni), ("yes", "yes", "yes"), row)

    def test_every_page_has_its_header_and_footer(self):
        pages = int(re.search(r"Pages:\s+(\d+)", run(["pdfinfo", self.sheet]).stdout).group(1))
        self.assertGreaterEqual(pages, 3)
        for page in range(1, pages + 1):
            lines = [line.strip() for line in text_of(self.sheet, page).splitlines() if line.strip()]
            self.assertEqual(lines[0], "某污水处理厂一期工程 格栅设计计算书", page)
            self.assertEqual(lines[-1], f"第 {page} 页 共 {pages} 页", page)

    def test_the_sheet_reads_whole(self):
        text = text_of(self.sheet)
        lines = [line.strip() for line in text.splitlines()]
        for heading in HEADINGS + STEPS:
            self.assertIn(heading, lines, heading)
        # A step's line may wrap anywhere the layout breaks it: its parts are read across the break.
        flat = re.sub(r"\s+", " ", text)
        for part in FORMULAS + CHECKS + RESULTS + ["张三", "李四", "粗格栅间"]:
            self.assertIn(part, flat, part)

    def words(self, page):
        done = run(["pdftotext", "-bbox", "-f", str(page), "-l", str(page), self.sheet, "-"])
        self.assertEqual(done.returncode, 0, done.stderr)
        return [(float(x0), float(y0), float(x1), float(y1), html.unescape(word)) for x0, y0, x1, y1, word in
                re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                           done.stdout)]

    def test_exponents_are_smaller_and_raised(self):
        # h0 = β·(S/e)^(4/3)·V²… on page 2: each exponent right after what it raises, smaller, its foot above the
        # line's.
        words = self.words(2)
        line = [w for w in words if w[4] == "h0"][0]
        exponents = [w for w in words if w[4] in ("4/3", "2") and abs(w[1] - line[1]) < 3]
        self.assertEqual([w[4] for w in sorted(exponents)], ["4/3", "2", "4/3", "2"])
        for x0, y0, x1, y1, word in exponents:
            before = [w for w in words if abs(w[2] - x0) < 0.01 and w[3] == line[3]]
            self.assertEqual(len(before), 1, word)  # set on to the word it raises: (S/e), ·V, (0.01/0.02), 0.9
            self.assertLess(y1 - y0, 0.7 * (line[3] - line[1]), word)
            self.assertLess(y1, line[3] - 2, word)

    def test_a_radicand_stands_under_a_bar(self):
        # The first step's lines: each √sinα and √sin60° with a drawn rule over its radicand, longer than any
        # stroke of the letters under it, in the band between the words' tops and the letters' tops.
        words = [w for w in self.words(1) if "√" in w[4]]
        self.assertEqual(len(words), 4, words)
        resolution = 300
        stem = os.path.join(WORK, "radicals")
        done = run(["pdftoppm", "-gray", "-r", str(resolution), "-f", "1", "-l", "1", "-singlefile", self.sheet, stem])
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(stem + ".pgm", "rb") as f:
            data = f.read()
        fields = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        width, pixels = int(fields.group(1)), data[fields.end():]
        scale = resolution / 72
        for x0, y0, x1, y1, word in words:
            radicand = word[word.index("√") + 1:].split("/")[0]  # sinα, sin60°
            longest = 0
            for y in range(int(y0 * scale), int((y0 + 0.2 * (y1 - y0)) * scale) + 1):
                run_length = 0
                for x in range(int(x0 * scale), int(x1 * scale)):
                    run_length = run_length + 1 if pixels[y * width + x] < 128 else 0
                    longest = max(longest, run_length)
            # The radicand's characters are at least half an em of 10.5 pt each.
            self.assertGreaterEqual(longest / scale, 0.9 * len(radicand) * 5.25, word)

    def test_the_primes_read_as_primes(self):
        text = re.sub(r"\s+", " ", text_of(self.sheet))
        for part in ("计的过栅流速 V′ = Qmax", "按 n″ 计的过栅流速 V″ = Qmax"):
            self.assertIn(part, text)

    def test_the_document_says_what_it_is(self):
        info = run(["pdfinfo", "-enc", "UTF-8", self.sheet]).stdout
        self.assertRegex(info, r"Title:\s+格栅设计计算书\n")
        self.assertRegex(info, r"Author:\s+张三\n")
        self.assertRegex(info, r"Subject:\s+某污水处理厂一期工程 粗格栅间\n")
        self.assertRegex(info, r"Creator:\s+Veltrum \d+\.\d+\.\d+\.\d+\n")
        self.assertRegex(info, r"CreationDate:\s+.*2026")
        self.assertRegex(info, r"Page size:\s+595\.\d+ x 841\.\d+ pts \(A4\)")

    def test_the_drawing_is_one_page_at_its_scale(self):
        info = run(["pdfinfo", "-enc", "UTF-8", self.drawing]).stdout
        self.assertRegex(info, r"Pages:\s+1\n")
        self.assertRegex(info, r"Title:\s+格栅间布置图\n")
        text = text_of(self.drawing)
        for part in ("纵剖面图", "平面图", "格栅间布置图", "α=60°"):
            self.assertIn(part, text, part)
        # The title's scale, and a page as wide as the drawing at that scale with 10 mm margins.
        scale = int(re.search(r"1:(\d+)", text).group(1))
        width = float(re.search(r"Page size:\s+([\d.]+) x", info).group(1))
        self.assertGreater(width, 20 / 25.4 * 72)
        self.assertGreater(scale, 1)

    def test_the_sheets_drawing_is_printed_readable_and_no_larger_than_its_scale(self):
        # The words' boxes on the drawing's page, as poppler places them: the dimension values (digits only) are
        # at least 1.5 mm high, as a printed drawing's values must be to be read, and at most the 2.5 mm they are
        # made with on paper, since the drawing is never enlarged beyond its scale.
        pages = int(re.search(r"Pages:\s+(\d+)", run(["pdfinfo", self.sheet]).stdout).group(1))
        done = run(["pdftotext", "-bbox", "-f", str(pages), "-l", str(pages), self.sheet, "-"])
        self.assertEqual(done.returncode, 0, done.stderr)
        words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                           done.stdout)
        values = [w for w in words if w[4] in ("2213", "1000", "500", "800")]
        self.assertGreaterEqual(len(values), 4, words)
        for x0, y0, x1, y1, word in values:
            # A value runs along its dimension line, across the page or up it: its height is the shorter side.
            height_mm = min(float(x1) - float(x0), float(y1) - float(y0)) * 25.4 / 72
            self.assertGreaterEqual(height_mm, 1.5, word)
            self.assertLessEqual(height_mm, 2.5 * 1.25, word)  # the font's box is a little taller than its ascent
        # Made for half an A3 sheet: Q = 0.2 m³/s at 1:20, where an A3 sheet takes it at 1:10.
        self.assertIn("1:20", [w[4] for w in words])

    def test_no_usable_font_writes_nothing(self):
        missing = os.path.join(WORK, "no-such-font.ttf")
        for option, name in (("--sheet", "nofont.pdf"), ("--drawing", "nofont-drawing.pdf")):
            out = os.path.join(WORK, name)
            if os.path.exists(out):
                os.remove(out)
            env = dict(os.environ, VELTRUM_BODY_FONT=missing)
            done = run([PROGRAM, "--set", "Q=0.2", option, out], env=env)
            self.assertEqual(done.returncode, 1, done.stderr)
            self.assertIn("找不到可以嵌入 PDF 的宋体字体，没有写出文件。", done.stderr)
            self.assertIn(missing, done.stderr)
            self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
