#pragma once

#include "SlowPathCounts.h"

// The third path of the rounded sin, tan and pow, taken when neither the fast path's error bound nor the second
// path's can decide the rounding: an enclosure of 128 bits, then of 256, 512, … bits until one decides it. An
// enclosure fails only for a result within its width of a midpoint between two doubles: a sine or a tangent of a
// double other than 0 is never one (it is transcendental), and the published worst cases of both come within
// 2^-126 at the closest, which 256 bits decide; a power that is exactly a midpoint is found exactly
// (PowerMidpoint.h) and every other one is decided at some width.

// For 2^-26 ≤ |x| ≤ 2^62 (2^-27 for tan), the range the rounded functions guarantee.
double PreciseSin(double x);
double PreciseTan(double x);
// For a positive normal base with −708.45 < y·ln x < 709.79: a power below the normal doubles comes back rounded
// twice, still below 2^-1022, for the caller to leave to the C library.
double PrecisePow(double base, double exponent);
