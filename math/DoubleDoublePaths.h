#pragma once

// The second path of the rounded sin, tan and pow, taken when the fast path's bound cannot decide the rounding:
// double-double arithmetic (Dekker's products, no fused multiply-add) with bounds near 2^-66 of the result, and
// the same rounding test. Each returns false when its bound cannot decide either, for the third path
// (PrecisePaths.h). Each call is counted (SlowPathCounts.h).

// For 2^-26 ≤ |x| ≤ 10^5 (2^-27 for tan).
bool DoubleDoubleSin(double x, double& result);
bool DoubleDoubleTan(double x, double& result);
// For a positive normal base, an exponent with |y| < 2^900, and −708.45 < y·ln x < 709.79; a power below the
// normal doubles is left to the C library's pow.
bool DoubleDoublePow(double base, double exponent, double& result);
