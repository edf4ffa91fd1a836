#pragma once

#include "Enclosure.h"

// The functions behind the rounded sin, tan and pow to any precision, each with a proven bound of its error:
// fixed point of `fractionWords` 64-bit words, sums of series, no double arithmetic but in estimates that only
// choose a step. The bounds count every truncation, at most one unit of the last word each.

// π/2 and ln 2.
Enclosure HalfPi(int fractionWords);
Enclosure Ln2(int fractionWords);
// sin r and cos r of an exact |r| ≤ 1.
Enclosure SineOf(const FixedPoint& r);
Enclosure CosineOf(const FixedPoint& r);
// a / b for |a| < 2 and 2^-64·fraction < |b| < 2, both with exponent 0.
Enclosure Quotient(const Enclosure& a, const Enclosure& b);
// ln x of a positive normal double.
Enclosure LogOf(double x, int fractionWords);
// e^t for |t| < 746 with exponent 0: the value within [0.7, 1.42], times 2^exponent.
Enclosure ExpOf(const Enclosure& t);
