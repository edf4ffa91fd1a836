#pragma once

// Double-double arithmetic: a number as the unevaluated sum of two doubles, hi + lo with |lo| ≤ ulp(hi) / 2,
// about 106 bits of precision, from plain IEEE additions and multiplications only (no fused multiply-add), so
// that every build computes the same bits.

struct DoubleDouble {
    double hi = 0;
    double lo = 0;
};

// The exact sum and product of two doubles (Knuth's two-sum, Dekker's product with Veltkamp's split).
DoubleDouble ExactSum(double a, double b);
DoubleDouble ExactProduct(double a, double b);

DoubleDouble operator+(DoubleDouble a, DoubleDouble b);
DoubleDouble operator-(DoubleDouble a, DoubleDouble b);
DoubleDouble operator*(DoubleDouble a, DoubleDouble b);
DoubleDouble operator/(DoubleDouble a, DoubleDouble b);
DoubleDouble operator*(DoubleDouble a, double b);
// Multiplies by a power of two, exactly.
DoubleDouble Scaled(DoubleDouble a, int exponent);
