#!/ usr / bin / python3
"""Searches the arguments a design meets for the hardest cases of the rounded sin, tan and pow: the results that
come closest to a midpoint between two doubles, where a rounding test needs the most bits. Prints, for each
function, the hardest found as rows for the hard-case table of tests/math/RoundedMathTest.cpp, with the number of
bits after the rounding bit that are its opposite, the measure of how close each comes to the midpoint.

The search: screen and expansion angles in degrees with two decimals, converted to radians as the calculation
does, and bar ratios of widths and gaps in metres with three and four decimals, to the bar exponent 1.33333333.
Given --arguments FILE, it rates the arguments listed there (one hexadecimal double a line; "x y" for pow)
instead, such as the published worst cases of sin and tan.
Usage: scripts/find-rounding-hard-cases.py [--best N] [--arguments sin|tan|pow FILE]
"""
import argparse

from mpmath import mp, mpf

mp.prec = 300
BAR_EXPONENT = 1.33333333


def identical_bits(value):
    """How many bits after the rounding bit of the value's 53-bit mantissa are its opposite (0111… or 1000…):
    how close the value comes to a midpoint between two doubles, where rounding to nearest is hardest."""
    m, _ = mp.frexp(abs(value))  # value = m·2^e, m in [1/2, 1)
    scaled = m * mpf(2) ** 53
    distance = abs(scaled - mp.floor(scaled) - mpf(1) / 2)  # from the midpoint, in units in the last place
    if distance == 0:
        return mp.prec
    return int(mp.floor(-mp.log(distance, 2))) - 1


def evaluate(function, x, y=None):
    if function == "sin":
        return mp.sin(mpf(x))
    if function == "tan":
        return mp.tan(mpf(x))
    return mp.power(mpf(x), mpf(y))


def design_arguments():
    for hundredths in range(1, 9000):
        x = hundredths / 100 * 3.1415926 / 180
        yield "sin", x, None
        yield "tan", x, None
    ratios = set()
    for digits in (3, 4):
        scale = 10**digits
        for width in range(5 * scale // 1000, 25 * scale // 1000 + 1):
            for gap in range(3 * scale // 1000, 50 * scale // 1000 + 1):
                ratios.add((width / scale) / (gap / scale))
    for ratio in sorted(ratios):
        yield "pow", ratio, BAR_EXPONENT


def listed_arguments(function, path):
    for line in open(path):
        words = line.split("#")[0].split()
        if words:
            yield function, float.fromhex(words[0]), float.fromhex(words[1]) if len(words) > 1 else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--best", type=int, default=5)
    parser.add_argument("--arguments", nargs=2, metavar=("FUNCTION", "FILE"))
    args = parser.parse_args()
    found = {}
    source = listed_arguments(*args.arguments) if args.arguments else design_arguments()
    for function, x, y in source:
        value = evaluate(function, x, y)
        found.setdefault(function, []).append((identical_bits(value), x, y, float(value)))
    for function, cases in found.items():
        cases.sort(key=lambda case: -case[0])
        for bits, x, y, value in cases[: args.best]:
            argument = x.hex() if y is None else f"{x.hex()}, {y.hex()}"
            print(f'{{"{function}", {argument}, {value.hex()}}},  // {bits} bits')


if __name__ == "__main__":
    main()
