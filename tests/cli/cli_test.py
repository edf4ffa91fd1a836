#!/usr/bin/python3
"""veltrum-calc as a script calls it: a table of invocations with their exact standard output, standard error
and exit status, then batches read back by Python's csv module.

Usage: cli_test.py VELTRUM_CALC VERSION

With VELTRUM_WINE naming Wine's binary, the program is the Windows build, run through it with the same cases and
the same expected bytes; the cases about POSIX things (strace, ulimit) are skipped. How an output file keeps the
mode and the links of the file it replaces is the atomic write's, tested with it in tests/files.
"""
import csv
import io
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import unittest

# The program under test and the project's version, from the command line.
PROGRAM = os.path.abspath(sys.argv[1]) if len(sys.argv) > 2 else None
VERSION = sys.argv[2] if len(sys.argv) > 2 else None
WINE = os.environ.get("VELTRUM_WINE")
RUNNER = [WINE] if WINE else []
if WINE:
    # Wine's own diagnostics (no display driver for its desktop, devices it does not know) are not the program's:
    # silenced, so that the standard error compared is the program's alone.
    os.environ["WINEDEBUG"] = "-all"
POSIX_ONLY = unittest.skipIf(WINE, "about POSIX system calls or limits, not the Windows build")
HERE = os.path.dirname(os.path.abspath(__file__))
INPUTS = "Q Kz V e S alpha h h2 B1 alpha1 g k beta W1".split()
RESULTS = "n n_taken B h0 h1 H L1 L2 H1 L W".split()
HEADER = ",".join(INPUTS + RESULTS)
FLOW_02 = ("0.2,1.5,0.9,0.02,0.01,60,0.4,0.3,0.65,20,9.81,3,2.42,0.07,25.8501348417574,26,0.8,"
           "0.0343367112364251,0.103010133709275,0.803010133709275,0.206060826653,0.1030304133265,0.7,"
           "2.21323644508462,0.8064")
USAGE = "\n用法 / usage: veltrum-calc --help\n"


def expected(name):
    with open(os.path.join(HERE, "expected", name), encoding="utf-8", newline="") as f:
        return f.read()


def run(args, cwd):
    done = subprocess.run(RUNNER + [PROGRAM] + args, cwd=cwd, capture_output=True, timeout=60)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


# Files the invocations name, made in a scratch folder.
FILES = {
    "q03.veltrum": '{"format": "veltrum-design", "version": 1, "inputs": {"Q": "0.3", "V": "1.0"}}',
    "粗格栅.veltrum": '{"format": "veltrum-design", "version": 1, "inputs": {"Q": "0.2"}}',
    "titled.veltrum": ('{"format": "veltrum-design", "version": 1, "inputs": {"Q": "0.2"}, '
                       '"sheet": {"project": "某污水处理厂", "checked_by": "李四"}}'),
    "abc.veltrum": '{"format": "veltrum-design", "version": 1, "inputs": {"e": "abc"}}',
    "broken.veltrum": '{"format": "veltrum-design",\n "version": 1,,\n}',
    "designs.csv": '\ufeffV,Q\r\n0.9,0.2\r\n"1.2",0.2\r\n,\r\n',
    "unterminated.csv": 'Q,V\n0.2,"0.9\n0.3,1.0\n',
    "too-many.csv": "Q,V\n0.2,0.9\n0.3,1.0,5\n",
    "empty.csv": "",
    "header-only.csv": "Q,alpha\n",
    "unknown-column.csv": "Q,flow\n0.2,0.3\n",
    "result-column.csv": "Q,n\n0.2,3\n",
    "no-number.csv": "Q,V\n0.2,0.9\n0.3,fast\n",
    # 200 KB of brackets, inside the size limit: deeper than the 64 levels a design file may nest.
    "deep.veltrum": '{"format":"veltrum-design","version":1,"x":' + "[" * 100000 + "]" * 100000 + "}",
    "big-field.csv": "Q,V\n0.2," + "9" * (1024 * 1024 + 1) + "\n",
    "wide-row.csv": "Q" + ",V" * 1000 + "\n",
    "old-mac.csv": "Q,V\r0.2,0.9\r0.3,fast\r",
}

# name, arguments, exit status, standard output (text, or the name of an expected file), standard error.
CASES = [
    ("the defaults", [], 0, "@defaults.txt", ""),
    ("Q 0.2 as text", ["--set", "Q=0.2"], 0, "@flow-0.2.txt", ""),
    ("Q 0.2 as CSV", ["--set", "Q=0.2", "--format", "csv"], 0, HEADER + "\r\n" + FLOW_02 + "\r\n", ""),
    ("Q 0.2 as JSON", ["--set=Q=0.2", "--format=json"], 0, "@flow-0.2.json", ""),
    ("findings as text", ["--set", "Q=0.2", "--set", "V=1.2"], 0, "@flow-0.2-velocity-1.2.txt", ""),
    ("--set after a design file", ["q03.veltrum", "--set", "Q=0.2", "--set", "V=0.9", "--format", "csv"], 0,
     HEADER + "\r\n" + FLOW_02 + "\r\n", ""),
    ("a design file with a Chinese name", ["粗格栅.veltrum", "--format", "csv"], 0, HEADER + "\r\n" + FLOW_02 + "\r\n",
     ""),
    ("a missing file with a Chinese name", ["细格栅.veltrum"], 2, "", "veltrum-calc: 细格栅.veltrum: 无法读取该文件\n"),
    ("every input", ["--format", "csv"] + [f"--set={s}={v}" for s, v in zip(INPUTS, [
        "0.3", "1.4", "0.8", "0.025", "0.012", "70", "0.5", "0.25", "0.9", "25", "9.8", "2.5", "1.83", "0.05"])],
     0, "@every-input.csv", ""),
    ("a leading point", ["--set", "Q=.5", "--format", "csv"], 0, None, ""),
    ("a d exponent", ["--set", "Q=1d-3", "--format", "csv"], 0, None, ""),
    ("a leading blank", ["--set", "Q= 0.38", "--format", "csv"], 0, None, ""),
    ("no number", ["--set", "Q=abc"], 2, "", "veltrum-calc: --set Q=abc: 输入 Q 的“abc”不是数\n"),
    ("no number in a design file", ["abc.veltrum"], 2, "", "veltrum-calc: abc.veltrum: 输入 e 的“abc”不是数\n"),
    ("an infinite flow", ["--set", "Q=1e309", "--format", "csv"], 0, None, ""),
    ("an unknown symbol", ["--set", "X=1"], 2, "", "veltrum-calc: --set X=1: 未知的符号“X”" + USAGE),
    ("a result", ["--set", "n=26"], 2, "", "veltrum-calc: --set n=26: “n”是计算结果，不能设置" + USAGE),
    ("--set without =", ["--set", "Q"], 2, "", "veltrum-calc: --set Q: 应为 SYMBOL=TEXT" + USAGE),
    ("an unknown option", ["--pdf", "a.pdf"], 2, "",
     "veltrum-calc: --pdf: 未知的选项（--help 列出全部选项）" + USAGE),
    ("a sheet the calculator does not write", ["--sheet", "a.rtf"], 2, "",
     "veltrum-calc: --sheet a.rtf: 计算书文件应以 .pdf、.docx、.odt、.html 或 .txt 结尾" + USAGE),
    ("a drawing the calculator does not write", ["--drawing=a.png"], 2, "",
     "veltrum-calc: --drawing=a.png: 布置图文件应以 .dxf、.svg 或 .pdf 结尾" + USAGE),
    ("a sheet of a batch", ["--batch", "designs.csv", "--sheet", "s.html"], 2, "",
     "veltrum-calc: --sheet s.html: --batch 不与 --sheet 同用" + USAGE),
    ("an unknown format", ["--format", "xml"], 2, "",
     "veltrum-calc: --format xml: 未知的输出格式，应为 text、csv 或 json" + USAGE),
    ("two design files", ["a.veltrum", "b.veltrum"], 2, "", "veltrum-calc: b.veltrum: 只能给出一个设计文件" + USAGE),
    ("--output without --batch", ["--output", "o.csv"], 2, "",
     "veltrum-calc: --output o.csv: 只与 --batch 同用" + USAGE),
    ("a missing file", ["nothere.veltrum"], 2, "", "veltrum-calc: nothere.veltrum: 无法读取该文件\n"),
    ("a broken design file", ["broken.veltrum"], 2, "", "veltrum-calc: broken.veltrum:2:15: JSON 语法错误\n"),
    ("--version", ["--version"], 0, f"veltrum-calc {VERSION}\n", ""),
    ("a batch with a BOM, quotes and an empty row of cells", ["--batch", "designs.csv"], 0, None, ""),
    # Rows stream to standard output as they are calculated: what came before an error is there.
    ("an unterminated quote", ["--batch", "unterminated.csv"], 2, HEADER + ",findings\r\n",
     "veltrum-calc: unterminated.csv:2:5: 引号未闭合\n"),
    ("a row with too many fields", ["--batch", "too-many.csv"], 2, None,
     "veltrum-calc: too-many.csv:3:9: 该行有 3 个字段，表头有 2 个\n"),
    ("an empty file", ["--batch", "empty.csv"], 2, "", "veltrum-calc: empty.csv:1:1: 文件为空，缺少输入符号的表头\n"),
    ("a header only", ["--batch", "header-only.csv"], 0, HEADER + ",findings\r\n", ""),
    ("an unknown column", ["--batch", "unknown-column.csv"], 2, "",
     "veltrum-calc: unknown-column.csv:1:3: 未知的列“flow”，表头应为输入符号\n"),
    ("a result as a column", ["--batch", "result-column.csv"], 2, "",
     "veltrum-calc: result-column.csv:1:3: “n”是计算结果，不能作为输入\n"),
    ("a row that is no number", ["--batch", "no-number.csv"], 2, None,
     "veltrum-calc: no-number.csv:3:5: 列 V 的“fast”不是数\n"),
    ("a missing batch", ["--batch", "nothere.csv"], 2, "", "veltrum-calc: nothere.csv: 无法读取该文件\n"),
    ("a design file nested too deep", ["deep.veltrum"], 2, "", "veltrum-calc: deep.veltrum:1:107: 嵌套层数超过 64\n"),
    ("a field over 1 MB", ["--batch", "big-field.csv", "--output", "out.csv"], 2, "",
     "veltrum-calc: big-field.csv:2:5: 字段超过 1 MB\n"),
    ("a row of over 1,000 fields", ["--batch", "wide-row.csv", "--output", "out.csv"], 2, "",
     "veltrum-calc: wide-row.csv:1:2001: 该行超过 1000 个字段\n"),
    ("lines that end in a CR alone", ["--batch", "old-mac.csv"], 2, None,
     "veltrum-calc: old-mac.csv:3:5: 列 V 的“fast”不是数\n"),
    # A folder opens, but reading it fails: an error, not an empty file. (On Windows a folder does not open.)
    ("a batch that cannot be read", ["--batch", "."], 2, "", "veltrum-calc: .:1:1: 读取失败，文件未能读完\n"),
    # A sweep's errors: nothing on standard output.
    ("a sweep the wrong way", ["--sweep", "V=1.0:0.6"], 2, "", "veltrum-calc: --sweep V=1.0:0.6: FROM 应小于 TO" + USAGE),
    ("a sweep of a result", ["--sweep=n=1:2"], 2, "", "veltrum-calc: --sweep=n=1:2: “n”是计算结果，不能变化" + USAGE),
    ("a sweep of no number", ["--sweep", "V=0.6:fast"], 2, "", "veltrum-calc: --sweep V=0.6:fast: “fast”不是数" + USAGE),
    ("a sweep to infinity", ["--sweep", "V=0.6:1e309"], 2, "",
     "veltrum-calc: --sweep V=0.6:1e309: “1e309”不是有限的数" + USAGE),
    ("a sweep of one point", ["--sweep", "V=0.6:1:1"], 2, "",
     "veltrum-calc: --sweep V=0.6:1:1: POINTS 应为 2 到 100001 之间的整数" + USAGE),
    ("a sweep of too many points", ["--sweep", "V=0.6:1:100002"], 2, "",
     "veltrum-calc: --sweep V=0.6:1:100002: POINTS 应为 2 到 100001 之间的整数" + USAGE),
    ("a sweep without its span", ["--sweep", "V=0.6"], 2, "",
     "veltrum-calc: --sweep V=0.6: 应为 SYMBOL=FROM:TO[:POINTS]" + USAGE),
    ("a sweep without a value", ["--sweep"], 2, "", "veltrum-calc: --sweep: 缺少 SYMBOL=FROM:TO[:POINTS]" + USAGE),
    ("a sweep as JSON", ["--sweep", "V=0.6:1", "--format", "json"], 2, "",
     "veltrum-calc: --sweep V=0.6:1: --sweep 的输出为 csv 或 text" + USAGE),
    ("a sweep of a batch", ["--batch", "designs.csv", "--sweep", "V=0.6:1"], 2, "",
     "veltrum-calc: --sweep V=0.6:1: --sweep 不与 --batch 同用" + USAGE),
    ("a sweep of a broken design file", ["broken.veltrum", "--sweep", "V=0.6:1"], 2, "",
     "veltrum-calc: broken.veltrum:2:15: JSON 语法错误\n"),
    ("a sweep of a design file with no number", ["abc.veltrum", "--sweep", "V=0.6:1"], 2, "",
     "veltrum-calc: abc.veltrum: 输入 e 的“abc”不是数\n"),
    ("the feasible range in words", ["--set", "Q=0.2", "--sweep", "V=0.6:1.0", "--format", "text"], 0,
     "满足全部校核的范围：V = 0.6043—0.9184 m/s\n", ""),
    ("no feasible range", ["--sweep", "V=0.6:1.0", "--format", "text"], 0, "没有满足全部校核的取值。\n", ""),
    # The sheet is made in memory, then the drawing is found impossible: neither file is written.
    ("an impossible drawing beside a sheet", ["--set", "Q=0", "--sheet", "s.html", "--drawing", "d.dxf"], 2, "",
     "veltrum-calc: d.dxf: 取用间隙数 取n 小于 1，没有可以绘制的栅条。\n"),
]

# The cases about what only POSIX does, skipped for the Windows build, and why.
POSIX_CASES = {"a batch that cannot be read": "a folder opens as a file only on POSIX"}


class Invocations(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        for name, text in FILES.items():
            with open(os.path.join(self.folder.name, name), "w", encoding="utf-8", newline="") as f:
                f.write(text)

    def tearDown(self):
        self.folder.cleanup()

    def test_table(self):
        for name, args, status, stdout, stderr in CASES:
            with self.subTest(name):
                if WINE and name in POSIX_CASES:
                    self.skipTest(f"{name}: {POSIX_CASES[name]}")
                got_status, got_out, got_err = run(args, self.folder.name)
                self.assertEqual(got_err, stderr)
                self.assertEqual(got_status, status)
                if stdout is not None:
                    self.assertEqual(got_out, expected(stdout[1:]) if stdout.startswith("@") else stdout)

    def test_text_rules_are_the_windows(self):
        # What the window shows for these typed flows, and the results that follow from them.
        cases = {".5": "0.5", "1d-3": "0.001", " 0.38": "0.38", "1e309": "1.#INF"}
        for typed, shown in cases.items():
            with self.subTest(typed):
                _, out, _ = run(["--set", f"Q={typed}", "--format", "json"], self.folder.name)
                design = json.loads(out)
                self.assertEqual(design["inputs"]["Q"], shown)
        _, out, _ = run(["--set", "Q=1e309", "--format", "json"], self.folder.name)
        design = json.loads(out)
        self.assertEqual((design["results"]["n"], design["results"]["n_taken"], design["results"]["B"]),
                         ("1.#INF", "0", "0.1"))
        self.assertIn({"level": "warning", "symbols": ["n"], "text": "格栅间隙数 n 不是有限数值（由 Q = ∞ m³/s 引起）"},
                      design["findings"])

    def test_batch_rows_read_back(self):
        _, out, _ = run(["--batch", "designs.csv"], self.folder.name)
        rows = list(csv.DictReader(io.StringIO(out, newline="")))
        self.assertEqual(len(rows), 3)
        self.assertEqual(rows[0]["n_taken"], "26")
        self.assertEqual(rows[0]["findings"], "0")
        self.assertEqual(rows[1]["V"], "1.2")
        self.assertEqual(rows[1]["findings"], "5")  # V, V′ (on 取n), V″ (on B), h1, B ≤ B1
        self.assertEqual(rows[2]["Q"], "0")  # empty cells take the defaults
        self.assertEqual(rows[2]["findings"], "1")  # Q = 0

    def test_sweep_rows_read_back(self):
        status, out, err = run(["q03.veltrum", "--set", "Q=0.2", "--sweep", "V=0.4:1.2"], self.folder.name)
        self.assertEqual((status, err), (0, ""))
        rows = list(csv.DictReader(io.StringIO(out, newline="")))
        self.assertEqual(list(rows[0]), ["sweep_V"] + INPUTS + RESULTS + ["findings"])
        swept = [float(r["sweep_V"]) for r in rows]
        self.assertEqual((swept[0], swept[-1]), (0.4, 1.2))
        self.assertEqual(swept, sorted(set(swept)))
        # The 401 evenly spaced values, and both sides of every step of 取n or B, a billionth of the span apart.
        sides = [i for i in range(1, len(rows)) if swept[i] - swept[i - 1] <= 0.8e-9]
        self.assertEqual(len(rows), 401 + 2 * len(sides))
        for i in sides:
            before, after = rows[i - 1], rows[i]
            self.assertNotEqual((before["n_taken"], before["B"]), (after["n_taken"], after["B"]))
        # Between any other two neighbouring rows neither 取n nor B moves.
        for i in set(range(1, len(rows))) - set(sides):
            self.assertEqual((rows[i - 1]["n_taken"], rows[i - 1]["B"]), (rows[i]["n_taken"], rows[i]["B"]), swept[i])
        # Each row is the design calculated at its value, as the calculator gives one design.
        for row in rows[::97] + [rows[sides[0]]]:
            _, one, _ = run(["--set", "Q=0.2", "--set", "V=" + row["sweep_V"], "--format", "csv"], self.folder.name)
            values = list(csv.DictReader(io.StringIO(one, newline="")))[0]
            self.assertEqual({k: row[k] for k in values}, values)
        # The rows without a warning are those inside the range the text gives, and no others.
        _, text, _ = run(["--set", "Q=0.2", "--sweep", "V=0.4:1.2", "--format", "text"], self.folder.name)
        found = re.fullmatch(r"满足全部校核的范围：V = ([0-9.]+)—([0-9.]+) m/s\n", text)
        self.assertIsNotNone(found, text)
        low, high = float(found.group(1)), float(found.group(2))
        for value, row in zip(swept, rows):
            if low + 1e-4 < value < high - 1e-4:
                self.assertEqual(row["findings"], "0", value)
            elif value < low - 1e-4 or value > high + 1e-4:
                self.assertNotEqual(row["findings"], "0", value)

    def test_output_file_is_written_whole_or_not_at_all(self):
        out = os.path.join(self.folder.name, "out.csv")
        status, stdout, _ = run(["--batch", "designs.csv", "--output", "out.csv"], self.folder.name)
        self.assertEqual((status, stdout), (0, ""))
        with open(out, newline="", encoding="utf-8") as f:
            self.assertEqual(len(list(csv.reader(f))), 4)
        # An error half-way leaves the earlier file as it was, and no temporary file.
        status, _, _ = run(["--batch", "no-number.csv", "--output", "out.csv"], self.folder.name)
        self.assertEqual(status, 2)
        with open(out, newline="", encoding="utf-8") as f:
            self.assertEqual(len(list(csv.reader(f))), 4)
        self.assertEqual(sorted(set(os.listdir(self.folder.name)) - set(FILES) - {"out.csv"}), [])
        # A folder that takes no files: a failed write, status 1.
        status, _, err = run(["--batch", "designs.csv", "--output", "/proc/1/out.csv"], self.folder.name)
        self.assertEqual(status, 1)
        self.assertTrue(err.startswith("veltrum-calc: /proc/1/out.csv: 无法创建输出文件："), err)

    def test_outputs_are_written_all_or_none(self):
        # Nothing of a run that fails before its files are committed, not even the ones made first.
        status, _, _ = run(["--set", "Q=0", "--sheet", "s.html", "--drawing", "d.dxf"], self.folder.name)
        self.assertEqual(status, 2)
        self.assertEqual(sorted(set(os.listdir(self.folder.name)) - set(FILES)), [])
        status, _, _ = run(["--batch", "big-field.csv", "--output", "out.csv"], self.folder.name)
        self.assertEqual(status, 2)
        self.assertFalse(os.path.exists(os.path.join(self.folder.name, "out.csv")))
        # A commit that fails after another succeeded says which file was written.
        status, _, err = run(["--set", "Q=0.2", "--sheet", "s.html", "--drawing", "/proc/1/d.dxf"], self.folder.name)
        self.assertEqual(status, 1)
        self.assertTrue(err.startswith("veltrum-calc: /proc/1/d.dxf: 无法创建输出文件："), err)
        self.assertTrue(err.endswith("（已写入 s.html）\n"), err)
        self.assertTrue(os.path.exists(os.path.join(self.folder.name, "s.html")))

    def test_a_chinese_output_name(self):
        status, stdout, err = run(["--batch", "designs.csv", "--output", "格栅结果.csv"], self.folder.name)
        self.assertEqual((status, stdout, err), (0, "", ""))
        with open(os.path.join(self.folder.name, "格栅结果.csv"), newline="", encoding="utf-8") as f:
            self.assertEqual(len(list(csv.reader(f))), 4)
        self.assertEqual(sorted(set(os.listdir(self.folder.name)) - set(FILES)), ["格栅结果.csv"])

    @POSIX_ONLY
    def test_a_file_is_on_the_disk_before_its_rename(self):
        # As the system sees it: the temporary file synced before it is renamed over the target, the folder
        # after.
        trace = os.path.join(self.folder.name, "trace.txt")
        # (The leak checker of a sanitized build cannot run under ptrace.)
        done = subprocess.run(["strace", "-f", "-o", trace, "-e", "trace=openat,fsync,rename,renameat,renameat2",
                               PROGRAM, "--set", "Q=0.2", "--sheet", "s.html"], cwd=self.folder.name,
                              capture_output=True, timeout=60,
                              env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(trace) as f:
            calls = [line.split(None, 1)[1] for line in f if "fsync(" in line or "rename" in line]
        order = ["fsync" if c.startswith("fsync(") else "rename" for c in calls if not c.startswith("+++")]
        self.assertEqual(order, ["fsync", "rename", "fsync"], calls)

    @POSIX_ONLY
    def test_memory_stays_flat_for_any_line(self):
        # A 300 MB line and a row of a million commas, streamed through a pipe to a calculator that may use no
        # more than 200 MB: each ends at its limit with a message.
        if os.environ.get("VELTRUM_SANITIZED"):
            self.skipTest("the sanitizers reserve more address space than the limit allows")
        for name, make, says in [
            ("a 300 MB line", "head -c 300000000 /dev/zero | tr '\\0' 9", "/dev/stdin:1:1: 字段超过 1 MB"),
            ("a million commas", "head -c 1000000 /dev/zero | tr '\\0' ,", "/dev/stdin:1:1001: 该行超过 1000 个字段"),
        ]:
            with self.subTest(name):
                done = subprocess.run(["bash", "-c", f"ulimit -v 200000; {make} | \"$0\" --batch /dev/stdin",
                                       PROGRAM], capture_output=True, timeout=120)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stderr.decode("utf-8"), f"veltrum-calc: {says}\n")

    def test_sheet_files_read_back(self):
        # HTML, self-contained, as Python's HTML parser reads it; text as written. The title block comes from the
        # design file.
        import html.parser

        class Text(html.parser.HTMLParser):
            def __init__(self):
                super().__init__()
                self.parts, self.images = [], []

            def handle_data(self, data):
                self.parts.append(data)

            def handle_starttag(self, tag, attrs):
                if tag == "img":
                    self.images.append(dict(attrs)["src"][:26])

        for name in ("s.html", "s.txt"):
            status, _, err = run(["titled.veltrum", "--sheet", name], self.folder.name)
            self.assertEqual(status, 0, err)
        reader = Text()
        with open(os.path.join(self.folder.name, "s.html"), encoding="utf-8") as f:
            reader.feed(f.read())
        reader.close()
        html_text = "".join(reader.parts)
        with open(os.path.join(self.folder.name, "s.txt"), encoding="utf-8") as f:
            plain = f.read()
        for text in (html_text, plain):
            for words in ["格栅设计计算书", "某污水处理厂", "李四", "取 n = 26", "四、校核", "2.21323644508462"]:
                self.assertIn(words, text)
        self.assertEqual(reader.images, ["data:image/svg+xml;base64,"])

    def test_random_batches_read_back_by_a_csv_reader(self):
        rng = random.Random(20261216)
        rows = 500
        columns = rng.sample(INPUTS, 6)
        lines = [",".join(columns)]
        for _ in range(rows):
            lines.append(",".join(f"{rng.uniform(0.01, 2):.6g}" for _ in columns))
        with open(os.path.join(self.folder.name, "random.csv"), "w") as f:
            f.write("\n".join(lines) + "\n")
        status, out, err = run(["--batch", "random.csv"], self.folder.name)
        self.assertEqual((status, err), (0, ""))
        table = list(csv.reader(io.StringIO(out, newline="")))
        self.assertEqual(table[0], INPUTS + RESULTS + ["findings"])
        self.assertEqual(len(table), rows + 1)
        self.assertTrue(all(len(row) == 26 for row in table))

    def test_text_on_a_terminal(self):
        # To a terminal the same text, its Chinese intact: on Windows a console, written in UTF-16 through
        # WriteConsoleW (Wine's console shows it on the terminal it runs on, and adds a CR before each line feed).
        import fcntl
        import pty
        import struct
        import termios
        master, terminal = pty.openpty()
        # Wide enough that no console wraps a line: rows, columns.
        fcntl.ioctl(terminal, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 1000, 0, 0))
        done = subprocess.Popen(RUNNER + [PROGRAM, "--set", "Q=0.2", "--set", "V=1.2"], cwd=self.folder.name,
                                stdin=terminal, stdout=terminal, stderr=subprocess.PIPE)
        os.close(terminal)
        shown = b""
        while True:
            try:
                data = os.read(master, 65536)
            except OSError:  # the terminal's other side closed
                break
            if not data:
                break
            shown += data
        os.close(master)
        self.assertEqual(done.wait(timeout=60), 0, done.stderr.read())
        done.stderr.close()
        text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07]*\x07", "", shown.decode("utf-8")).replace("\r", "")
        self.assertEqual(text, expected("flow-0.2-velocity-1.2.txt"))

    def test_help_speaks_both_languages(self):
        status, out, err = run(["--help"], self.folder.name)
        self.assertEqual((status, err), (0, ""))
        for words in ["用法 / Usage:", "--batch 输入.csv", "standard output", "退出状态 / Exit status:",
                      "Q Kz V e S alpha h h2 B1 alpha1 g k beta W1", "FILE:LINE:COLUMN"]:
            self.assertIn(words, out)


if __name__ == "__main__":
    if PROGRAM is None:
        sys.exit(__doc__)
    del sys.argv[1:3]
    unittest.main(verbosity=2)
