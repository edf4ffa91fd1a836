#!/usr/bin/env bash
# End to end: veltrum-calc and the window give the same texts. A few random designs go through
# veltrum-calc --batch, and each, as a design file, through the real window on a virtual display; the 25
# fields read back through the accessibility bus must equal the batch's row, text for text.
# Usage: calc_agrees_with_window_e2e.sh VELTRUM VELTRUM_CALC
source "$(dirname "$0")/../support/preamble.sh" window accessibility
with_own_session_bus "$@"
program=$1
calculator=$2
test_folder

# Random designs, each as a batch row and as a design file.
/usr/bin/python3 - "$work" <<'PYTHON'
import json, random, sys
work = sys.argv[1]
rng = random.Random(1216)
symbols = ["Q", "V", "e", "alpha", "B1", "W1", "beta"]
with open(f"{work}/designs.csv", "w") as batch:
    batch.write(",".join(symbols) + "\n")
    for i in range(3):
        values = [f"{rng.uniform(0.05, 1.5):.4g}", f"{rng.uniform(0.6, 1.0):.3g}", f"{rng.uniform(0.005, 0.05):.3g}",
                  f"{rng.uniform(45, 90):.3g}", f"{rng.uniform(0.3, 1.5):.3g}", f"{rng.uniform(0.01, 0.1):.3g}",
                  rng.choice(["2.42", "1.83", "1.79", "1.67"])]
        batch.write(",".join(values) + "\n")
        with open(f"{work}/design{i}.veltrum", "w") as design:
            json.dump({"format": "veltrum-design", "version": 1, "inputs": dict(zip(symbols, values))}, design)
PYTHON
"$calculator" --batch "$work/designs.csv" --output "$work/batch.csv"

start_accessible_display 1280x1024
for i in 0 1 2; do
    VELTRUM_CAPTION="$VELTRUM_BASE_CAPTION - design$i.veltrum"
    start_veltrum "$program" "$work/design$i.veltrum"
    read_fields Veltrum >"$work/window$i.txt" || fail "the fields cannot be read"
    xdotool windowfocus --sync "$VELTRUM_WINDOW" 2>/dev/null || true
    xdotool key Escape
    wait_for_exit
done

# The window's fields by their names, in the batch's column order.
/usr/bin/python3 - "$work" <<'PYTHON'
import csv, sys
work = sys.argv[1]
names = ["流量（Q）", "变化系数（Ｋ总）", "过栅流速（V）", "栅条间隙（ｅ）", "栅条宽度（Ｓ）", "格栅倾角（α）", "栅前水深（ｈ）",
         "栅前渠道超高（h2）", "栅前渠宽（B1）", "进水渠道展开角度（α１）", "重力加速度（ｇ）", "系数（ｋ）",
         "栅条形状系数（β）", "栅渣量（Ｗ１）", "格栅间隙数（n）", "取n=", "格栅宽度（B）", "h0=ζv2/2gsinα=", "h1=Kh0=",
         "H=h+h1+h2=", "进水渠道肩宽L1=", "渐宽部分长度L2=", "栅前槽高H1=", "栅槽总长度L=", "W="]
with open(f"{work}/batch.csv", newline="") as f:
    rows = list(csv.reader(f))[1:]
failed = False
for i, row in enumerate(rows):
    with open(f"{work}/window{i}.txt") as f:
        window = dict(line.rstrip("\n").split("\t")[:2] for line in f)
    for name, value in zip(names, row):
        if window.get(name) != value:
            print(f"FAIL: design {i}: {name} is {window.get(name)!r} in the window, {value!r} from veltrum-calc")
            failed = True
sys.exit(1 if failed else 0)
PYTHON
echo "PASS: three random designs, 25 texts each, the same in the window and from veltrum-calc"
