#!/usr/bin/python3
"""The calculation sheet's Word document and OpenDocument text, as veltrum-calc writes them, read by real readers:
python-docx reads every heading, every cell of the tables and the footer's page fields of the DOCX, against the
same sheet's HTML read by Python's HTML parser; LibreOffice converts the DOCX and the ODT to PDF without error,
and pdftotext of each PDF gives the headings, the results, the checks and the footer; the drawing stands on its
page, in its colours, where the document puts it. The steps' typography in each: the exponents as superscript
runs (python-docx), spans of a raised text style (the ODT's XML) and <sup> (the HTML), smaller and raised in
LibreOffice's PDFs; each radical as Word's own equation, and as an overlined span after its sign in the ODT and
the HTML; the cells centred in their rows' height; and a no-break space between each number and its unit.

Usage: office_readers_test.py VELTRUM_CALC WORK_DIR
"""
import html.parser
import os
import re
import shutil
import subprocess
import sys
import unittest
import zipfile

import docx
from docx.oxml.ns import qn

PROGRAM = os.path.abspath(sys.argv[1]) if len(sys.argv) > 2 else None
WORK = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
DESIGN = ('{"format": "veltrum-design", "version": 1, "inputs": {"Q": "0.2"}, "sheet": {"project": '
          '"某污水处理厂一期工程", "structure": "粗格栅间", "calculated_by": "张三", "checked_by": "李四"}}')
# A fixed time (2026-12-17 04:00 UTC), so that the files are the same on every run.
ENVIRONMENT = dict(os.environ, SOURCE_DATE_EPOCH="1797480000")
TABLES = ("二、设计参数", "四、校核", "五、计算结果汇总", "附：窗口显示值")
CAPTION = "格栅间布置图（尺寸单位：mm）"


class SheetHtml(html.parser.HTMLParser):
    """The reference: the sheet's headings and tables as the HTML gives them, each table after its heading."""

    def __init__(self):
        super().__init__()
        self.headings, self.tables, self.text, self.cell = [], {}, None, None
        self.heading = None

    def handle_starttag(self, tag, attrs):
        if tag in ("h2", "th", "td"):
            self.text = ""
        if tag == "table":
            self.tables[self.heading] = []
        if tag == "tr":
            self.tables[self.heading].append([])

    def handle_endtag(self, tag):
        if tag == "h2":
            self.heading = self.text
            self.headings.append(self.text)
        if tag in ("th", "td"):
            self.tables[self.heading][-1].append(self.text)
        if tag in ("h2", "th", "td"):
            self.text = None

    def handle_data(self, data):
        if self.text is not None:
            self.text += data


def write_sheets(folder):
    with open(os.path.join(folder, "design.veltrum"), "w", encoding="utf-8") as f:
        f.write(DESIGN)
    for name in ("sheet.html", "sheet.docx", "sheet.odt"):
        done = subprocess.run([PROGRAM, "design.veltrum", "--sheet", name], cwd=folder, env=ENVIRONMENT,
                              capture_output=True, timeout=60)
        if done.returncode != 0:
            raise AssertionError(f"veltrum-calc --sheet {name}: {done.stderr.decode()}")
    reference = SheetHtml()
    with open(os.path.join(folder, "sheet.html"), encoding="utf-8") as f:
        reference.feed(f.read())
    return reference


def convert(folder, name):
    """LibreOffice's conversion to PDF, in a profile of its own; its PDF's path."""
    out = os.path.join(folder, name.replace(".", "-"))
    done = subprocess.run(["soffice", f"-env:UserInstallation=file://{folder}/profile", "--headless",
                           "--convert-to", "pdf", "--outdir", out, os.path.join(folder, name)],
                          capture_output=True, timeout=240)
    errors = [line for line in done.stderr.decode().splitlines() if "javaldx" not in line]
    if done.returncode != 0 or errors:
        raise AssertionError(f"soffice on {name}: status {done.returncode}, {errors}")
    pdf = os.path.join(out, name.rsplit(".", 1)[0] + ".pdf")
    if not os.path.exists(pdf):
        raise AssertionError(f"soffice wrote no PDF of {name}: {done.stdout.decode()}")
    return pdf


def pdftotext(pdf, *options):
    return subprocess.run(["pdftotext", *options, pdf, "-"], capture_output=True, check=True,
                          timeout=60).stdout.decode()


def page_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, check=True, timeout=60).stdout.decode()
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def read_ppm(path):
    """A binary PPM's width, height and RGB bytes."""
    with open(path, "rb") as f:
        data = f.read()
    fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    return int(fields.group(1)), int(fields.group(2)), data[fields.end():]


class Readers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(WORK, ignore_errors=True)
        os.makedirs(WORK)
        cls.reference = write_sheets(WORK)
        cls.pdfs = {name: convert(WORK, name) for name in ("sheet.docx", "sheet.odt")}

    def test_docx_through_python_docx(self):
        document = docx.Document(os.path.join(WORK, "sheet.docx"))
        styles = [(p.style.name, p.text) for p in document.paragraphs]
        self.assertEqual(styles[0], ("Title", "格栅设计计算书"))
        self.assertEqual([text for style, text in styles if style == "Heading 1"], self.reference.headings)
        # The tables in order: the title block, then the parameters, the checks and the summary.
        tables = [[[cell.text for cell in row.cells] for row in table.rows] for table in document.tables]
        self.assertEqual(tables[0], self.reference.tables[None])
        for heading in TABLES:
            self.assertIn(self.reference.tables[heading], tables, heading)
            table = document.tables[tables.index(self.reference.tables[heading])]
            header = table.rows[0]._tr
            self.assertIsNotNone(header.find(qn("w:trPr")).find(qn("w:tblHeader")), f"{heading}: no repeated header")
        # The footer: 第 PAGE 页 共 NUMPAGES 页 as fields, the header the project and the title.
        section = document.sections[0]
        footer = section.footer._element
        self.assertEqual([i.text.strip() for i in footer.iter(qn("w:instrText"))], ["PAGE", "NUMPAGES"])
        self.assertEqual(section.footer.paragraphs[0].text, "第 1 页 共 1 页")
        self.assertEqual(section.header.paragraphs[0].text, "某污水处理厂一期工程\t格栅设计计算书")
        self.assertEqual(round(section.page_width.mm), 210)
        self.assertEqual(round(section.left_margin.mm), 25)
        properties = document.core_properties
        self.assertEqual((properties.title, properties.author, properties.subject),
                         ("格栅设计计算书", "张三", "某污水处理厂一期工程 粗格栅间"))
        self.assertEqual(properties.created.isoformat(), "2026-12-17T04:00:00")
        # The body in 宋体 with the East Asian font set, the headings in 黑体.
        fonts = document.styles.element.find(qn("w:docDefaults")).find(qn("w:rPrDefault")).find(qn("w:rPr"))
        self.assertEqual(fonts.find(qn("w:rFonts")).get(qn("w:eastAsia")), "宋体")
        self.assertEqual(fonts.find(qn("w:sz")).get(qn("w:val")), "21")
        heading = document.styles["Heading 1"].element.find(qn("w:rPr")).find(qn("w:rFonts"))
        self.assertEqual(heading.get(qn("w:eastAsia")), "黑体")

    def test_odt_package(self):
        with zipfile.ZipFile(os.path.join(WORK, "sheet.odt")) as odt:
            first = odt.infolist()[0]
            self.assertEqual((first.filename, first.compress_type), ("mimetype", zipfile.ZIP_STORED))
            self.assertEqual(odt.read("mimetype"), b"application/vnd.oasis.opendocument.text")
            self.assertIsNone(odt.testzip())
            # Every entry dated the document's time (SOURCE_DATE_EPOCH, UTC), so that the bytes are the same.
            self.assertEqual({info.date_time for info in odt.infolist()}, {(2026, 12, 17, 4, 0, 0)})
            content = odt.read("content.xml").decode()
            self.assertEqual(content.count("<table:table-header-rows>"), len(TABLES))
            self.assertIn('xlink:href="Pictures/drawing.svg"', content)
            self.assertTrue(odt.read("Pictures/drawing.svg").startswith(b"<?xml"))
            styles = odt.read("styles.xml").decode()
            self.assertIn('style:font-name-asian="宋体"', styles)
            self.assertIn("<text:page-number", styles)
            self.assertIn("<text:page-count>", styles)
            meta = odt.read("meta.xml").decode()
            self.assertIn("<dc:creator>张三</dc:creator>", meta)

    def test_docx_typography(self):
        document = docx.Document(os.path.join(WORK, "sheet.docx"))
        formulas = [p for p in document.paragraphs if p.style.name == "Formula"]
        head_loss = next(p for p in formulas if p.text.startswith("h0 = "))
        self.assertEqual([r.text for r in head_loss.runs if r.font.superscript], ["4/3", "2", "4/3", "2"])
        self.assertIn("(S/e)", head_loss.runs[0].text)
        # The radicals of the first step as Word's equations: a radical sign without degree over each radicand.
        math = "{http://schemas.openxmlformats.org/officeDocument/2006/math}"
        radicals = formulas[0]._p.findall(f"{math}oMath/{math}rad")
        self.assertEqual(["".join(t.text for t in r.iter(f"{math}t")) for r in radicals], ["sinα", "sin60°"])
        for radical in radicals:
            self.assertEqual(radical.find(f"{math}radPr/{math}degHide").get(f"{math}val"), "1")
        # A number never parted from its unit, in a step and in a table's cell.
        self.assertTrue(any("= 0.8064\u00a0m³/d" in p.text for p in formulas))
        cells = [cell for table in document.tables for row in table.rows for cell in row.cells]
        self.assertIn("0.769\u00a0m/s", [cell.text for cell in cells])
        # Every cell's text in the middle of its row's height.
        for table in document.tables:
            for cell in table._tbl.iter(qn("w:tc")):
                self.assertEqual(cell.find(qn("w:tcPr")).find(qn("w:vAlign")).get(qn("w:val")), "center")

    def test_odt_and_html_typography(self):
        with zipfile.ZipFile(os.path.join(WORK, "sheet.odt")) as odt:
            content = odt.read("content.xml").decode()
        self.assertIn('(S/e)<text:span text:style-name="Exponent">4/3</text:span>·V'
                      '<text:span text:style-name="Exponent">2</text:span>', content)
        self.assertRegex(content, r'<style:style style:name="Exponent" style:family="text">'
                                  r'<style:text-properties style:text-position="[\d.]+% [\d.]+%"/>')
        self.assertIn('√<text:span text:style-name="Radicand">sin60°</text:span>', content)
        self.assertRegex(content, r'style:name="Radicand"[^>]*><style:text-properties '
                                  r'style:text-overline-style="solid"')
        self.assertEqual(content.count('style:vertical-align="middle"'), 2)  # the cells' two styles
        self.assertIn("0.8064\u00a0m³/d", content)
        with open(os.path.join(WORK, "sheet.html"), encoding="utf-8") as f:
            page = f.read()
        self.assertIn("(S/e)<sup>4/3</sup>·V<sup>2</sup>", page)
        self.assertIn('√<span style="text-decoration: overline">sinα</span>', page)

    def test_libreoffice_sets_the_exponents_and_the_radicals(self):
        for name, pdf in self.pdfs.items():
            with self.subTest(name):
                words = [(float(x0), float(y0), float(x1), float(y1), w) for x0, y0, x1, y1, w in re.findall(
                    r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                    pdftotext(pdf, "-bbox"))]
                exponent = next(i for i, w in enumerate(words) if w[4] == "4/3")
                base = words[exponent - 1]  # β·(S/e)
                self.assertLess(words[exponent][3] - words[exponent][1], 0.75 * (base[3] - base[1]))
                self.assertLess(words[exponent][3], base[3] - 2)
                # The radicands read on after their signs: Word's equations taken in by LibreOffice's Math.
                text = re.sub(r"\s+", "", pdftotext(pdf))
                self.assertIn("n=Qmax·√sinα/(e·h·V)=0.2×√sin60°/(0.02×0.4×0.9)=25.85", text)

    def test_libreoffice_pdf_text(self):
        summary = self.reference.tables["五、计算结果汇总"]
        checks = self.reference.tables["四、校核"]
        for name, pdf in self.pdfs.items():
            with self.subTest(name):
                text = re.sub(r"\s+", "", pdftotext(pdf))
                for heading in self.reference.headings:
                    self.assertIn(heading, text)
                # Each result with its symbol, value and unit, each check's value and verdict: the cells that
                # hold no line break, whose text therefore stands together in the PDF's.
                for row in summary[1:]:
                    self.assertIn(re.sub(r"\s+", "", "".join(row[1:])), text, f"{name}: {row}")
                for row in checks[1:]:
                    for cell in (row[1], row[3]):
                        self.assertIn(re.sub(r"\s+", "", cell), text, f"{name}: {row}")
                pages = page_count(pdf)
                raw = pdftotext(pdf, "-raw")
                self.assertIn(f"第 1 页 共 {pages} 页", raw)
                self.assertIn(f"第 {pages} 页 共 {pages} 页", raw)
                self.assertEqual(raw.count("某污水处理厂一期工程"), pages + 1, "the running header on every page")

    def test_drawing_on_its_page(self):
        """The drawing's area, above its caption, at the text width: not blank, and in the layers' colours (the
        bars' red and the dimensions' green)."""
        for name, pdf in self.pdfs.items():
            with self.subTest(name):
                pages = pdftotext(pdf).split("\f")
                page = next(i for i, text in enumerate(pages, 1) if CAPTION in text.replace(" ", ""))
                boxes = pdftotext(pdf, "-bbox", "-f", str(page), "-l", str(page))
                caption_top = min(float(m.group(1)) for m in re.finditer(
                    r'<word xMin="[\d.]+" yMin="([\d.]+)"[^>]*>([^<]*)</word>', boxes) if "尺寸单位" in m.group(2))
                resolution = 50
                stem = os.path.join(WORK, f"{name}-drawing")
                subprocess.run(["pdftoppm", "-r", str(resolution), "-f", str(page), "-l", str(page), "-singlefile",
                                pdf, stem], check=True, timeout=60)
                width, height, pixels = read_ppm(stem + ".ppm")
                scale = resolution / 72
                # The text width (25 mm to 20 mm from the edges) and the picture's height above the caption.
                left, right = int(25 / 25.4 * resolution), int((210 - 20) / 25.4 * resolution)
                bottom = int(caption_top * scale)
                top = max(0, bottom - int(100 / 25.4 * resolution))
                ink = red = green = 0
                for y in range(top, bottom):
                    for x in range(left, right):
                        r, g, b = pixels[3 * (y * width + x):3 * (y * width + x) + 3]
                        ink += r + g + b < 600
                        red += r > 140 and g < 90 and b < 90
                        green += g > 80 and r < 80 and b < 80
                area = (bottom - top) * (right - left)
                self.assertGreater(ink, area // 100, f"{name}: the drawing's area on page {page} is blank")
                self.assertGreater(red, 20, f"{name}: no bars in the drawing")
                self.assertGreater(green, 20, f"{name}: no dimensions in the drawing")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
