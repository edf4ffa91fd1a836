#!/usr/bin/python3
"""The chamber drawing's files read by real clients: ezdxf, the reference DXF library, audits the DXF and reads
its layers, texts and coordinates back; Python's XML parser reads the SVG; LibreCAD renders the DXF to PDF.

Usage: drawing_files_test.py VELTRUM_CALC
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

# The layers with their AutoCAD colour and line type.
LAYERS = {"轮廓": (7, "Continuous"), "栅条": (1, "Continuous"), "水面": (5, "DASHED"),
          "尺寸": (3, "Continuous"), "文字": (7, "Continuous")}

# Q = 0.2 and the other defaults: B1 0.65, B 0.8, L1 0.20606, 0.5, H1/tanα 0.40415, 1.0, L2 0.10303, L 2.21324 m;
# h 0.4, h2 0.3, H1 0.7, h1 0.10301, H 0.80301 m. Each dimension in whole millimetres, as DXF DIMENSION entities.
Q02_DIMENSIONS = ["650", "650", "800", "206", "500", "404", "1000", "103", "2213",
                  "700", "400", "300", "103", "803", "400"]


def calc(args, cwd):
    done = subprocess.run([PROGRAM] + args, cwd=cwd, capture_output=True, timeout=60)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


class DrawingFiles(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.folder)

    def export(self, name, *settings):
        path = os.path.join(self.folder, name)
        args = [a for s in settings for a in ("--set", s)] + ["--drawing", path]
        status, _, err = calc(args, self.folder)
        self.assertEqual(status, 0, err)
        return path

    def test_dxf_is_sound_and_holds_the_design(self):
        doc = ezdxf.readfile(self.export("格栅间布置图.dxf", "Q=0.2"))
        auditor = doc.audit()
        self.assertEqual([str(e) for e in auditor.errors], [])
        self.assertEqual(doc.dxfversion, "AC1021")
        self.assertEqual(doc.header["$INSUNITS"], 4)
        for name, (colour, linetype) in LAYERS.items():
            layer = doc.layers.get(name)
            self.assertEqual((layer.dxf.color, layer.dxf.linetype), (colour, linetype), name)
        self.assertEqual(doc.styles.get("宋体").dxf.font, "simsun.ttc")

        msp = doc.modelspace()
        shown = {t.dxf.text for t in msp.query("TEXT")}
        for text in ["格栅间布置图  1:10", "平面图", "纵剖面图", "栅条 25 根", "尺寸单位：mm"]:
            self.assertIn(text, shown)
        for t in msp.query("TEXT"):
            self.assertEqual(t.dxf.style, "宋体")
        self.assertFalse(msp.query('TEXT[layer=="尺寸"]'), "a dimension's value as a loose text")

        # The plan's walls in millimetres: 800 wide at the screen, the chamber from x 0 to L = 2213.24.
        # A wall runs along the flow and ends where it began across it; a break mark runs across.
        walls = [p for p in msp.query('LWPOLYLINE[layer=="轮廓"]')
                 if len(p) == 6 and p.get_points("xy")[0][1] == p.get_points("xy")[-1][1]]
        ys = [y for p in walls for x, y in p.get_points("xy")]
        xs = [x for p in walls for x, y in p.get_points("xy")]
        self.assertAlmostEqual(max(ys) - min(ys), 800, delta=0.1)
        self.assertTrue(any(abs(x - 2213.236) < 0.1 for x in xs))
        self.assertTrue(any(abs(x - 206.061) < 0.1 for x in xs))
        bars = [p for p in msp.query('LWPOLYLINE[layer=="栅条"]') if p.closed and len(p) == 4]
        self.assertEqual(len(bars), 26, "25 bars in the plan and the screen in the section")
        extmin, extmax = doc.header["$EXTMIN"], doc.header["$EXTMAX"]
        for entity in msp.query("LWPOLYLINE"):
            for x, y in entity.get_points("xy"):
                self.assertTrue(extmin[0] - 0.01 <= x <= extmax[0] + 0.01 and extmin[1] - 0.01 <= y <= extmax[1] + 0.01)

    def test_dxf_dimensions_are_cad_dimensions(self):
        doc = ezdxf.readfile(self.export("尺寸.dxf", "Q=0.2"))
        self.assertEqual([str(e) for e in doc.audit().errors], [])
        # The style in millimetres of paper, scaled by the drawing's 1:10.
        style = doc.dimstyles.get("Veltrum")
        self.assertEqual((style.dxf.dimscale, style.dxf.dimtxt, style.dxf.dimtxsty), (10, 2.5, "宋体"))
        self.assertEqual((style.dxf.dimlunit, style.dxf.dimdec, style.dxf.dimtsz), (2, 0, 2.5))
        lengths, angles = [], {}
        for dimension in doc.modelspace().query("DIMENSION"):
            self.assertEqual((dimension.dxf.layer, dimension.dxf.dimstyle), ("尺寸", "Veltrum"))
            drawn = [t.dxf.text for t in dimension.get_geometry_block().query("TEXT")]
            measured = dimension.get_measurement()
            if dimension.dimtype == 2:
                angles[dimension.dxf.text] = (round(measured, 6), drawn)
                continue
            # The measured value as the style writes it, the same as the drawing shows, with no override.
            self.assertEqual(dimension.dimtype, 0)
            self.assertEqual(dimension.dxf.text, "")
            self.assertEqual(drawn, [str(round(measured))])
            lengths.append(str(round(measured)))
        self.assertEqual(sorted(lengths), sorted(Q02_DIMENSIONS))
        self.assertEqual(angles, {"α=<>": (60, ["α=60°"]), "α1=<>": (20, ["α1=20°"])})


    def test_svg_is_well_formed_and_its_extents_match_the_dxf(self):
        svg = ET.parse(self.export("a.svg", "Q=0.2")).getroot()
        ns = {"s": "http://www.w3.org/2000/svg"}
        self.assertEqual([g.get("id") for g in svg.findall("s:g", ns)], list(LAYERS))
        texts = [t.text for t in svg.iter("{http://www.w3.org/2000/svg}text")]
        self.assertIn("格栅间布置图  1:10", texts)
        doc = ezdxf.readfile(self.export("a.dxf", "Q=0.2"))
        extmin, extmax = doc.header["$EXTMIN"], doc.header["$EXTMAX"]
        left, top, width, height = map(float, svg.get("viewBox").split())
        margin = 5 * 10  # 5 mm of paper at 1:10
        self.assertAlmostEqual(left, extmin[0] - margin, delta=0.02)
        self.assertAlmostEqual(top, -extmax[1] - margin, delta=0.02)
        self.assertAlmostEqual(width, extmax[0] - extmin[0] + 2 * margin, delta=0.02)
        self.assertAlmostEqual(height, extmax[1] - extmin[1] + 2 * margin, delta=0.02)
        self.assertEqual(svg.get("width"), f"{width / 10:.2f}".rstrip("0").rstrip(".") + "mm")

    def test_a_field_of_500_bars_is_hatched_and_counted(self):
        doc = ezdxf.readfile(self.export("b.dxf", "Q=0.378", "e=0.003", "h=0.26"))
        self.assertEqual(doc.audit().errors, [])
        texts = {t.dxf.text for t in doc.modelspace().query("TEXT")}
        self.assertIn("栅条 500 根", texts)
        self.assertIn("格栅间布置图  1:100", texts)

    def test_a_design_that_cannot_be_drawn_writes_no_file(self):
        path = os.path.join(self.folder, "none.dxf")
        status, _, err = calc(["--drawing", path], self.folder)
        self.assertEqual(status, 2)
        self.assertIn("取用间隙数 取n 小于 1", err)
        self.assertFalse(os.path.exists(path))
        status, _, err = calc(["--set", "Q=0.2", "--drawing", os.path.join(self.folder, "x.dwg")], self.folder)
        self.assertEqual(status, 2)
        self.assertIn(".dxf、.svg 或 .pdf", err)

    @unittest.skipUnless(shutil.which("librecad"), "LibreCAD is not installed")
    def test_librecad_renders_the_dxf(self):
        path = self.export("c.dxf", "Q=0.2")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=self.folder, HOME=self.folder)
        done = subprocess.run(["librecad", "dxf2pdf", "-a", path], cwd=self.folder, env=env, capture_output=True,
                              timeout=120)
        self.assertEqual(done.returncode, 0, done.stderr.decode(errors="replace"))
        pdf = os.path.join(self.folder, "c.pdf")
        self.assertGreater(os.path.getsize(pdf), 5000, "LibreCAD drew nothing")
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True)
        self.assertRegex(info.stdout, r"Pages:\s+1\n")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
