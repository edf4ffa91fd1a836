#include "DoubleDouble.h"

#include <cmath>

namespace {

// hi + lo for |a| ≥ |b|: the sum rounded, and its exact error.
DoubleDouble QuickSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

}  // namespace

DoubleDouble ExactSum(double a, double b) {
    const double s = a + b;
    const double v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

DoubleDouble ExactProduct(double a, double b) {
    // Veltkamp's split of each factor into two halves of 26 bits, whose products are exact.
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double ta = kSplitter * a;
    const double ah = ta - (ta - a);
    const double al = a - ah;
    const double tb = kSplitter * b;
    const double bh = tb - (tb - b);
    const double bl = b - bh;
    const double p = a * b;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble s = ExactSum(a.hi, b.hi);
    const DoubleDouble t = ExactSum(a.lo, b.lo);
    DoubleDouble r = QuickSum(s.hi, s.lo + t.hi);
    return QuickSum(r.hi, r.lo + t.lo);
}

DoubleDouble operator-(DoubleDouble a, DoubleDouble b) {
    return a + DoubleDouble{-b.hi, -b.lo};
}

DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble p = ExactProduct(a.hi, b.hi);
    return QuickSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

DoubleDouble operator*(DoubleDouble a, double b) {
    const DoubleDouble p = ExactProduct(a.hi, b);
    return QuickSum(p.hi, p.lo + a.lo * b);
}

DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
    // Long division in two steps of a double each, and a third for the last bits.
    const double q1 = a.hi / b.hi;
    DoubleDouble r = a - b * q1;
    const double q2 = r.hi / b.hi;
    r = r - b * q2;
    const double q3 = r.hi / b.hi;
    return QuickSum(q1, q2) + DoubleDouble{q3, 0};
}

DoubleDouble Scaled(DoubleDouble a, int exponent) {
    return {std::ldexp(a.hi, exponent), std::ldexp(a.lo, exponent)};
}
