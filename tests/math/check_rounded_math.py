#!/usr/bin/python3
"""Checks the rounded sin, tan and pow against mpmath's values at 300 bits, rounded once to the nearest double.

Draws random arguments of the kinds a design meets and beyond, has the probe (RoundedMathProbe.cpp) evaluate them,
and fails on any result that differs from the correctly rounded one where the header guarantees it; prints how
often each slow path ran: the second (double-double), the third (128 bits) and the third's wider enclosures. Usage:
    check_rounded_math.py [--count N] [--seed S] [--jobs J] PROBE [EMULATOR …]
"""
import argparse
import math
import multiprocessing
import random
import struct
import subprocess
import sys

from mpmath import mp, mpf

mp.prec = 300
BAR_EXPONENT = 1.33333333
LARGEST_SIN_TAN = 2.0**62  # beyond it the C library's functions answer
SMALLEST_NORMAL = 2.0**-1022


def bits(x):
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def from_bits(b):
    return struct.unpack("<d", struct.pack("<Q", b))[0]


def nearest_double(value):
    """The double nearest to an mpmath number, ties to even (mpmath rounds to nearest by default)."""
    return float(value)


def design_angle(rng):
    # Degrees with two decimals, in radians as the calculation converts them.
    degrees = round(rng.uniform(0.5, 90), 2)
    return degrees * 3.1415926 / 180


def trigonometric_argument(rng):
    kind = rng.random()
    if kind < 0.4:
        return design_angle(rng)
    if kind < 0.7:  # every quadrant, several turns round
        return rng.uniform(-8 * math.pi, 8 * math.pi)
    # Binary exponents from -30 to 30, either sign.
    return rng.choice((-1, 1)) * math.ldexp(rng.uniform(1, 2), rng.randint(-30, 30))


def power_arguments(rng):
    kind = rng.random()
    if kind < 0.5:
        # Ratios of bar width to gap, in metres with three or four decimals.
        width = round(rng.uniform(0.005, 0.025), rng.choice((3, 4)))
        gap = round(rng.uniform(0.003, 0.05), rng.choice((3, 4)))
        return width / gap, BAR_EXPONENT
    if kind < 0.8:
        return math.ldexp(rng.uniform(1, 2), rng.randint(-60, 60)), rng.uniform(-20, 20)
    # Bases near 1 and large exponents, where y·ln x needs every bit of ln x.
    return 1 + rng.uniform(-1, 1) * 2.0 ** rng.randint(-52, -2), rng.uniform(-1, 1) * 2.0 ** rng.randint(0, 40)


def reference(request):
    function, x, y = request
    if function == "sin":
        return nearest_double(mp.sin(mpf(x)))
    if function == "tan":
        return nearest_double(mp.tan(mpf(x)))
    value = mp.power(mpf(x), mpf(y))
    if value > mpf(2) ** 1024:
        return math.inf
    return nearest_double(value)


def guaranteed(request, expected):
    """Whether the header guarantees the correctly rounded result (else the C library's function answers)."""
    function, x, _ = request
    if function in ("sin", "tan"):
        return abs(x) <= LARGEST_SIN_TAN
    return x > 0 and (math.isinf(expected) or abs(expected) >= SMALLEST_NORMAL or expected == 0)


def requests(count, seed):
    rng = random.Random(seed)
    out = []
    for _ in range(count):
        out.append(("sin", trigonometric_argument(rng), 0.0))
        out.append(("tan", trigonometric_argument(rng), 0.0))
        out.append(("pow",) + power_arguments(rng))
    return out


def references(chunk):
    return [reference(r) for r in chunk]


def check_block(probe_command, todo, jobs, pool):
    """Evaluates one block of requests with the probe and mpmath: the wrong results and the probe's path counts."""
    lines = "".join(
        f"{f} {bits(x):016x} {bits(y):016x}\n" if f == "pow" else f"{f} {bits(x):016x}\n" for f, x, y in todo)
    probe = subprocess.run(probe_command, input=lines, capture_output=True, text=True, check=True)
    results = [from_bits(int(word, 16)) for word in probe.stdout.split()]
    if len(results) != len(todo):
        sys.exit(f"the probe answered {len(results)} of {len(todo)} requests")
    size = max(1, len(todo) // (8 * jobs))
    chunks = [todo[i:i + size] for i in range(0, len(todo), size)]
    expected = [v for part in pool.map(references, chunks) for v in part]
    wrong, checked = [], 0
    for request, got, want in zip(todo, results, expected):
        if not guaranteed(request, want):
            continue
        checked += 1
        if bits(got) != bits(want):
            wrong.append((request, got, want))
    counts = {}
    for line in probe.stderr.split("\n"):
        words = line.split()
        if len(words) == 4 and words[0] in ("sin", "tan", "pow"):
            counts[words[0]] = tuple(int(w) for w in words[1:])
    return wrong, checked, counts


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--count", type=int, default=100000, help="random arguments per function")
    parser.add_argument("--block", type=int, default=100000, help="arguments per function for one run of the probe")
    parser.add_argument("--seed", type=int, default=26)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("probe", nargs="+", help="the probe, after the emulator that runs it if any")
    args = parser.parse_args()

    wrong, checked, total = [], 0, 0
    paths = {name: [0, 0, 0] for name in ("sin", "tan", "pow")}
    with multiprocessing.Pool(args.jobs) as pool:
        for start in range(0, args.count, args.block):
            todo = requests(min(args.block, args.count - start), args.seed + start)
            block_wrong, block_checked, counts = check_block(args.probe, todo, args.jobs, pool)
            wrong += block_wrong
            checked += block_checked
            total += len(todo)
            for name, taken in counts.items():
                for path, count in enumerate(taken):
                    paths[name][path] += count
            if args.count > args.block:
                print(f"{start + args.block} of {args.count}: {len(wrong)} differ so far", flush=True)
    print(f"{checked} of {total} results checked against mpmath at {mp.prec} bits; {len(wrong)} differ")
    for name, (second, third, wider) in paths.items():
        print(f"{name}: {args.count} calls, the second path {second} times, the third {third} times "
              f"(wider than 128 bits {wider} times)")
    for (function, x, y), got, want in wrong[:20]:
        arguments = f"{x.hex()}, {y.hex()}" if function == "pow" else x.hex()
        print(f"  {function}({arguments}) = {got.hex()}, correctly rounded {want.hex()}")
    sys.exit(1 if wrong else 0)


if __name__ == "__main__":
    main()
