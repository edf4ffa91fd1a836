#pragma once

// Double-double arithmetic: a number as the unevaluated sum of two doubles, hi + lo with |lo| ≤ ulp(hi) / 2,
// about 106 bits of precision, from plain IEEE additions and multiplications only (no fused multiply-add), so
// that every build computes the same bits. Inline: the rounded functions' second paths use them by the dozen.

// hi + lo of doubles, or of pairs of doubles in the vector unit's two lanes (RoundingTest.h's DoublePair), which
// the fast path of two angles side by side sums.
template <typename V>
struct TwoTerms {
    V hi{};
    V lo{};
};
using DoubleDouble = TwoTerms<double>;

// A double and its Veltkamp halves of 26 bits, whose products with another double's halves are exact: split once
// for the many products with a table's entry.
struct SplitDouble {
    double value = 0;
    double high = 0;
    double low = 0;
};

inline SplitDouble Split(double a) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double t = kSplitter * a;
    const double high = t - (t - a);
    return {a, high, a - high};
}

// The exact sum of two doubles (Knuth's two-sum), lane by lane for pairs.
template <typename V>
inline TwoTerms<V> ExactSum(V a, V b) {
    const V s = a + b;
    const V v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

// The exact product of two doubles (Dekker's), for |a|, |b| < 2^995.
inline DoubleDouble ExactProduct(const SplitDouble& a, const SplitDouble& b) {
    const double p = a.value * b.value;
    return {p, ((a.high * b.high - p) + a.high * b.low + a.low * b.high) + a.low * b.low};
}

inline DoubleDouble ExactProduct(double a, double b) {
    return ExactProduct(Split(a), Split(b));
}

// A double-double's product with another, within a relative 2^-104.
inline DoubleDouble operator*(const DoubleDouble& a, const DoubleDouble& b) {
    const DoubleDouble p = ExactProduct(a.hi, b.hi);
    return ExactSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}
