#!/usr/bin/python3
"""How often the rounded functions leave their fast path for the arguments a design meets.

Feeds the probe (tests/math/RoundedMathProbe.cpp) N screen angles of two decimals in degrees, 10° to 90°, in
radians as the calculation converts them, for sin and tan, and N bar ratios (widths 5 to 25 mm and gaps 3 to
50 mm in tenths of a millimetre) to the exponent 1.33333333 for pow; prints the probe's counts of the second
path, the third and the third's wider enclosures. Usage:
    count-design-slow-paths.py [--count N] [--seed S] PROBE
"""
import argparse
import random
import struct
import subprocess

CALCULATION_PI = 3.1415926
BAR_EXPONENT = 1.33333333


def bits(x):
    return "%016x" % struct.unpack("<Q", struct.pack("<d", x))[0]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--count", type=int, default=10**6)
    parser.add_argument("--seed", type=int, default=2026)
    parser.add_argument("probe")
    options = parser.parse_args()
    rng = random.Random(options.seed)
    lines = []
    for _ in range(options.count):
        angle = (rng.randint(1000, 9000) / 100 * CALCULATION_PI) / 180
        ratio = rng.randint(50, 250) / rng.randint(30, 500)
        lines += ["sin " + bits(angle), "tan " + bits(angle), "pow %s %s" % (bits(ratio), bits(BAR_EXPONENT))]
    done = subprocess.run([options.probe], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
    print(f"{options.count} design arguments per function; second path, third, wider:")
    print(done.stderr, end="")


if __name__ == "__main__":
    main()
