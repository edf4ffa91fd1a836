#!/usr/bin/env python3
"""The sample pages' PDF as real readers see it: qpdf finds no error and no warning, poppler's pdffonts lists
both fonts embedded and subset as CID TrueType fonts with a ToUnicode map, pdftotext gives back every page's
Chinese and Latin text, pdfinfo the document information, and the same inputs give the same bytes.

Usage: pdf_readers_test.py WRITE_SAMPLE_PDF WORK_DIR"""
import os
import re
import subprocess
import sys
import unittest

TOOL, WORK = sys.argv[1], sys.argv[2]
UMING = "/usr/share/fonts/truetype/arphic/uming.ttc"
ZENHEI = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"
EPOCH = "1797480000"  # 2026-12-17 04:00:00 UTC


def write(name, epoch=EPOCH):
    path = os.path.join(WORK, name)
    env = dict(os.environ, SOURCE_DATE_EPOCH=epoch)
    subprocess.run([TOOL, UMING, "0", ZENHEI, "0", path], check=True, env=env)
    return path


def run(*command):
    return subprocess.run(command, capture_output=True, text=True)


class PdfReaders(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        os.makedirs(WORK, exist_ok=True)
        cls.pdf = write("sample.pdf")

    def test_qpdf_finds_no_error_and_no_warning(self):
        result = run("qpdf", "--check", self.pdf)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("No syntax or stream encoding errors found", result.stdout)
        self.assertNotIn("WARNING", (result.stdout + result.stderr).upper())

    def test_both_fonts_embedded_and_subset_with_tounicode(self):
        result = run("pdffonts", self.pdf)
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = result.stdout.splitlines()[2:]
        self.assertEqual(len(rows), 2, result.stdout)
        names = []
        for row in rows:
            match = re.match(r"([A-Z]{6})\+(\S+)\s+CID TrueType\s+Identity-H\s+yes\s+yes\s+yes\s", row)
            self.assertTrue(match, row)
            names.append(match.group(2))
        self.assertEqual(sorted(names), ["UMingCN", "WenQuanYiZenHei"])

    def test_every_pages_text_comes_back(self):
        pages = {
            1: ["某污水处理厂", "格栅设计计算书", "一、设计参数", "设计流量 Q = 0.2 m³/s，过栅流速 V = 0.9 m/s。",
                "栅条间隙数 n = 32，栅槽宽度 B = 0.95 m", "校核项目", "过栅流速 0.6—1.0 m/s", "满足（GB 50014—2021）",
                "第 1 页 共 2 页"],
            2: ["二、格栅间布置图", "水流方向 B1 = 0.65 m", "计算结果汇总：h1 = 0.097 m，W = 0.93 m³/d", "第 2 页 共 2 页"],
        }
        for page, texts in pages.items():
            result = run("pdftotext", "-f", str(page), "-l", str(page), "-layout", self.pdf, "-")
            self.assertEqual(result.returncode, 0, result.stderr)
            for text in texts:
                self.assertIn(text, result.stdout, f"page {page}")

    def test_characters_stand_where_the_model_put_them(self):
        # The lines start at the 25 mm margin, and the table's cells 4 pt inside their rules.
        result = run("pdftotext", "-f", "1", "-l", "1", "-bbox", self.pdf, "-")
        words = re.findall(r'<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>',
                           result.stdout)
        margin = 25 * 72 / 25.4
        starts = {text: float(x_min) for x_min, _, text in words}
        for first, inset in [("某污水处理厂", 0), ("设计流量", 0), ("栅条间隙数", 0), ("格栅设计计算书", 0),
                             ("校核项目", 4), ("过栅流速", 4)]:
            self.assertAlmostEqual(starts[first], margin + inset, delta=0.01, msg=first)

    def test_document_information(self):
        result = run("pdfinfo", "-isodates", self.pdf)
        info = dict(line.split(":", 1) for line in result.stdout.splitlines() if ":" in line)
        info = {key: value.strip() for key, value in info.items()}
        self.assertEqual(info["Title"], "格栅设计计算书")
        self.assertEqual(info["Author"], "张工")
        self.assertEqual(info["Subject"], "某污水处理厂 · 粗格栅间")
        self.assertEqual(info["Creator"], "Veltrum 1.0")
        self.assertEqual(info["CreationDate"], "2026-12-17T04:00:00Z")
        self.assertEqual(info["Pages"], "2")
        self.assertTrue(info["Page size"].startswith("595.276 x 841.89"), info["Page size"])

    def test_the_same_inputs_give_the_same_bytes(self):
        with open(self.pdf, "rb") as first, open(write("again.pdf"), "rb") as second:
            self.assertEqual(first.read(), second.read())
        with open(write("later.pdf", "1797483600"), "rb") as later:
            self.assertIn(b"(D:20261217050000Z)", later.read())

    def test_without_source_date_epoch_the_date_is_now(self):
        path = os.path.join(WORK, "now.pdf")
        env = {key: value for key, value in os.environ.items() if key != "SOURCE_DATE_EPOCH"}
        subprocess.run([TOOL, UMING, "0", ZENHEI, "0", path], check=True, env=env)
        result = run("pdfinfo", "-isodates", path)
        year = re.search(r"CreationDate:\s+(\d{4})", result.stdout)
        self.assertTrue(year, result.stdout)
        import datetime
        self.assertEqual(int(year.group(1)), datetime.datetime.now(datetime.timezone.utc).year)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
