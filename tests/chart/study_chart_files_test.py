#!/usr/bin/python3
"""The study's chart as files read by real clients: Python's XML parser reads the SVG and finds its layers, its
shaded bands and the feasible range where the study put it; ezdxf audits the DXF of the same model; qpdf checks
its PDF, poppler's pdftotext reads its texts back and pdffonts finds the font embedded.

Usage: study_chart_files_test.py WRITE_STUDY_CHART
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

import ezdxf

PROGRAM = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else None
SVG = "{http://www.w3.org/2000/svg}"


def points(element):
    return [tuple(float(v) for v in p.split(",")) for p in element.get("points").split()]


class StudyChartFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        cls.svg = os.path.join(cls.folder, "chart.svg")
        cls.dxf = os.path.join(cls.folder, "chart.dxf")
        cls.pdf = os.path.join(cls.folder, "chart.pdf")
        done = subprocess.run([PROGRAM, cls.svg, cls.dxf, cls.pdf], capture_output=True, timeout=60, check=True)
        lines = [[float(v) for v in line.split()] for line in done.stdout.decode().splitlines()]
        cls.span, cls.ranges = lines[0], lines[1:]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def test_svg_is_xml_with_the_chart(self):
        root = ET.parse(self.svg).getroot()
        self.assertEqual(root.find(SVG + "title").text, "参数分析")
        groups = {g.get("id"): g for g in root.iter(SVG + "g")}
        self.assertEqual(set(groups), {"允许范围", "可行范围", "坐标", "曲线", "当前值"})
        texts = [t.text for t in root.iter(SVG + "text")]
        for label in ("过栅流速 V（m/s）", "按取n计的过栅流速 V′（m/s）", "过栅水头损失 h1（m）",
                      "不随 V 变化：每日栅渣量 W = 0.806 m³/d"):
            self.assertIn(label, texts)
        # The shaded areas are filled and not stroked; the bands of B, V′ and h1.
        bands = groups["允许范围"].findall(SVG + "polygon")
        self.assertEqual(len(bands), 3)
        for shaded in bands + groups["可行范围"].findall(SVG + "polygon"):
            self.assertEqual(shaded.get("stroke"), "none")
            self.assertTrue(shaded.get("fill").startswith("#"))
        self.assertEqual(len(groups["曲线"].findall(SVG + "polyline")), 6)

    def test_feasible_range_lies_where_the_study_found_it(self):
        root = ET.parse(self.svg).getroot()
        groups = {g.get("id"): g for g in root.iter(SVG + "g")}
        # The strip along the axis is the flattest frame of the axes' layer.
        frames = [points(p) for p in groups["坐标"].findall(SVG + "polygon")]
        strip = min(frames, key=lambda f: max(y for _, y in f) - min(y for _, y in f))
        left, right = min(x for x, _ in strip), max(x for x, _ in strip)
        low, high = self.span
        shaded = [points(p) for p in groups["可行范围"].findall(SVG + "polygon")]
        self.assertEqual(len(shaded), len(self.ranges))
        self.assertEqual(len(self.ranges), 1)
        for polygon, (start, end) in zip(shaded, self.ranges):
            to_x = lambda v: left + (v - low) / (high - low) * (right - left)
            self.assertAlmostEqual(min(x for x, _ in polygon), to_x(start), delta=0.01)
            self.assertAlmostEqual(max(x for x, _ in polygon), to_x(end), delta=0.01)

    def test_dxf_of_the_chart_is_sound(self):
        doc = ezdxf.readfile(self.dxf)
        self.assertEqual([str(e) for e in doc.audit().errors], [])
        msp = doc.modelspace()
        self.assertEqual(len(msp.query('LWPOLYLINE[layer=="允许范围"]')), 3)
        self.assertTrue(all(p.closed for p in msp.query('LWPOLYLINE[layer=="可行范围"]')))


    def test_pdf_is_sound_with_its_texts(self):
        check = subprocess.run(["qpdf", "--check", self.pdf], capture_output=True, timeout=60)
        self.assertEqual(check.returncode, 0, check.stdout.decode() + check.stderr.decode())
        text = subprocess.run(["pdftotext", "-layout", self.pdf, "-"], capture_output=True, timeout=60,
                              check=True).stdout.decode()
        for label in ("过栅流速 V（m/s）", "过栅水头损失 h1（m）", "不随 V 变化：每日栅渣量 W = 0.806 m³/d"):
            self.assertIn(label, text)
        fonts = subprocess.run(["pdffonts", self.pdf], capture_output=True, timeout=60, check=True).stdout.decode()
        self.assertRegex(fonts, r"CID TrueType\s+Identity-H\s+yes\s+yes\s+yes")
        info = subprocess.run(["pdfinfo", self.pdf], capture_output=True, timeout=60, check=True).stdout.decode()
        self.assertRegex(info, r"Title:\s+参数分析")
        self.assertRegex(info, r"Pages:\s+1\n")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
