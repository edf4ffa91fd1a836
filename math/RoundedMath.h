#pragma once

// sin, tan and pow rounded correctly to the nearest double (ties to even), always, so that the calculation gives
// the same bits on every build and every C library: two libraries' own functions may differ in the last bit, and a
// shown 15-digit text can carry that bit. Nothing here depends on a C library's transcendental functions or on the
// compiler's contraction of products and sums (the build turns it off).
//
// Guaranteed: sin and tan for |x| ≤ 2^62; pow for a positive normal base whose power is a normal double or, just
// beyond the largest, rounds to ∞. Beyond these the C library's function answers: for larger arguments of sin and
// tan, for a base that is zero, negative, subnormal or not finite, and for powers far beyond the largest double
// (∞) or below the normal doubles (a subnormal or 0).
//
// Three paths (Ziv's strategy), each with a proven bound of its error, and a rounding test: a path returns only
// when every number within its bound rounds to the same double.
// - The fast path, in plain double arithmetic (no fused multiply-add: products made exact by heads of 26 bits),
//   for |x| ≤ 10^5 and for pow with |y| ≤ 2^8: sin and tan from x − k·π/128 (exact to 2^-100 with π/128 in three
//   parts) and a table of sin and cos over the whole turn, short series for the rest and one division for tan,
//   whose sin and cos are rotated together in the two lanes of the vector unit;
//   pow from ln of the mantissa with a table of 257 reciprocals of 26 bits and exp from a table of 2^(j/64).
//   Bounds near 2^-63 of the result for sin and tan (growing with |x| beyond some 100, through the reduction's
//   third part) and 2^-63.7 for the bar power: of 10^6 design arguments (scripts/count-design-slow-paths.py:
//   angles of two decimals in degrees, bar ratios to the exponent 1.33333333) the test leaves 2,162 to the next
//   path for sin, 4,133 for tan, 1,425 for pow.
// - The second path, DoubleDoublePaths.h: double-double arithmetic (Dekker's products), x − k·π/2 with π/2 in
//   three parts, sin and cos of i/128, bounds near 2^-66; of those 10^6 it left 269, 106 and 95 to the third.
// - The third path, PrecisePaths.h: an enclosure in fixed point of 128 bits (series for sin, cos, atanh, exp;
//   π and ln 2 from Machin's and atanh series), and for every |x| above 10^5; then 256, 512, … bits until one
//   decides. A sine or tangent of a double other than 0 is never a midpoint between two doubles, and the
//   published worst cases come within 2^-126, which 256 bits decide; a power that is exactly a midpoint is found
//   exactly and rounded to even (PowerMidpoint.h). How often each slow path ran: SlowPathCounts.h.
// sin(x) for |x| < 2^-26 and tan(x) for |x| < 2^-27 round to x itself, which is returned.

double RoundedSin(double x);
double RoundedTan(double x);
// sin x, tan x and tan y, the same bits as the three functions', for little more than sin x and tan x cost: the
// two angles are reduced, looked up and rotated side by side in the two lanes of the vector unit, one reduction,
// look-up and series serving both functions of x.
struct SineAndTangents {
    double sine;          // sin x
    double tangent;       // tan x
    double otherTangent;  // tan y
};
SineAndTangents RoundedSinAndTans(double x, double y);
double RoundedPow(double base, double exponent);
