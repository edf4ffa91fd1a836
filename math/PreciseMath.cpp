#include "PreciseMath.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// atan(1/n) or atanh(1/n) by their series Σ ±1/((2k+1)·n^(2k+1)), alternating for atan: each power loses under a
// unit and keeps its error below two (the division shrinks it), each term under three.
Enclosure InverseSeries(std::uint64_t n, bool alternating, int words) {
    FixedPoint power = FixedPoint(1, words).DividedBy(n);
    Enclosure sum{FixedPoint(words), 0, 0};
    for (std::uint64_t k = 0; power.Approximation() != 0; ++k) {
        const FixedPoint term = power.DividedBy(2 * k + 1);
        sum.value = (alternating && k % 2 == 1) ? sum.value - term : sum.value + term;
        sum.error += 3;
        power = power.DividedBy(n * n);
    }
    sum.error += 1;  // the tail beyond the last power that is not zero
    return sum;
}

Enclosure Scaled(Enclosure e, std::uint64_t factor) {
    e.value = e.value.Times(factor);
    e.error *= static_cast<double>(factor);
    return e;
}

Enclosure Difference(const Enclosure& a, const Enclosure& b) {
    return {a.value - b.value, a.error + b.error, 0};
}

// 1/d for 1/2 ≤ d ≤ 2, d exact: Newton's steps z ← z + z·(1 − d·z) from the double estimate, each squaring the
// relative error ε (z within ε²/d + 3 units after it); so many steps that the last ε² is below a unit.
Enclosure Reciprocal(const FixedPoint& d) {
    const int words = d.FractionWords();
    const FixedPoint one(1, words);
    FixedPoint z(1 / d.Approximation(), words);  // within 2^-50
    int steps = 1;
    for (int bits = 50; bits < 64 * words + 2; bits *= 2) ++steps;
    for (int i = 0; i < steps; ++i) z = z + z * (one - d * z);
    return {z, 4, 0};
}

// Σ (−1)^n r^(first + 2n) / (first + 2n)! for |r| ≤ 1: each term from the last by r² and a division by at least
// 2, so its error e becomes at most (e + 2)/2 + 1, never above four units.
Enclosure TrigonometricSeries(const FixedPoint& r, int first) {
    const int words = r.FractionWords();
    const FixedPoint square = r * r;
    FixedPoint term = first == 1 ? r : FixedPoint(1, words);
    Enclosure sum{term, 1, 0};
    for (std::uint64_t n = static_cast<std::uint64_t>(first) + 1; term.Approximation() != 0; n += 2) {
        term = (term * square).DividedBy(n * (n + 1));
        sum.value = sum.value - term;
        term = -term;
        sum.error += 4;
    }
    return sum;
}

Enclosure ComputedHalfPi(int fractionWords) {
    // Machin: π/4 = 4·atan(1/5) − atan(1/239).
    const Enclosure quarter =
        Difference(Scaled(InverseSeries(5, true, fractionWords), 4), InverseSeries(239, true, fractionWords));
    return Scaled(quarter, 2);
}

Enclosure ComputedLn2(int fractionWords) {
    // ln 2 = 2·atanh(1/3).
    return Scaled(InverseSeries(3, false, fractionWords), 2);
}

// The constant kept for the widths that the paths use most, 2 and 4 words; computed for the others.
Enclosure KeptOrComputed(Enclosure (*compute)(int), int words) {
    if (words == 2) {
        static const Enclosure kept[2] = {ComputedHalfPi(2), ComputedLn2(2)};
        return kept[compute == ComputedHalfPi ? 0 : 1];
    }
    if (words == 4) {
        static const Enclosure kept[2] = {ComputedHalfPi(4), ComputedLn2(4)};
        return kept[compute == ComputedHalfPi ? 0 : 1];
    }
    return compute(words);
}

}  // namespace

Enclosure HalfPi(int fractionWords) {
    return KeptOrComputed(ComputedHalfPi, fractionWords);
}

Enclosure Ln2(int fractionWords) {
    return KeptOrComputed(ComputedLn2, fractionWords);
}

Enclosure SineOf(const FixedPoint& r) {
    return TrigonometricSeries(r, 1);
}

Enclosure CosineOf(const FixedPoint& r) {
    return TrigonometricSeries(r, 0);
}

Enclosure Quotient(const Enclosure& a, const Enclosure& b) {
    // b·2^shift within [1/2, 2): the shift is exact, and so the quotient's value times 2^shift is a / b.
    int shift = 0;
    const double estimate = std::fabs(b.value.Approximation());
    // A divisor below the last word's unit: no bound at this width, a wider one decides.
    if (estimate == 0) return {a.value, std::numeric_limits<double>::infinity(), 0};
    while (std::ldexp(estimate, shift) < 0.5) ++shift;
    const FixedPoint divisor = b.value.Shifted(shift);
    const double divisorError = std::ldexp(b.error, shift);
    const Enclosure inverse = Reciprocal(divisor.IsNegative() ? -divisor : divisor);
    FixedPoint q = a.value * inverse.value;
    if (divisor.IsNegative()) q = -q;
    // |1/d| ≤ 2 and its derivative 1/d² ≤ 4: the divisor's error costs four times itself, the dividend's twice.
    const double error = 1 + 2 * (inverse.error + 4 * divisorError) + 2 * a.error;
    return {q, error, a.exponent - b.exponent + shift};
}

Enclosure LogOf(double x, int fractionWords) {
    // x = m·2^e with m within [√½, √2); ln m = 2·atanh(u), u = (m − 1)/(m + 1) within ±0.172.
    int e = 0;
    double m = std::frexp(x, &e) * 2;
    --e;
    if (m > 1.4142135623730951) {
        m /= 2;
        ++e;
    }
    const int words = fractionWords;
    const FixedPoint mantissa(m, words);  // exact: 53 bits from 2^-53 up
    const FixedPoint one(1, words);
    const Enclosure inverse = Reciprocal((mantissa + one).DividedBy(2));  // exact halving
    const FixedPoint u = ((mantissa - one) * inverse.value).DividedBy(2);
    // |m − 1| ≤ 0.42: u within (0.42·4 + 1)/2 + 1 < 3 units; atanh's slope below 1.03 keeps that.
    const FixedPoint square = u * u;
    FixedPoint power = u;
    Enclosure atanh{u, 3.1, 0};
    for (std::uint64_t k = 1; power.Approximation() != 0; ++k) {
        power = power * square;  // under two units: |u²| < 0.03
        atanh.value = atanh.value + power.DividedBy(2 * k + 1);
        atanh.error += 2;
    }
    Enclosure log = Scaled(atanh, 2);
    const Enclosure ln2 = Ln2(words);
    const Enclosure multiple = Scaled(ln2, static_cast<std::uint64_t>(std::abs(e)));
    log.value = e < 0 ? log.value - multiple.value : log.value + multiple.value;
    log.error += multiple.error;
    return log;
}

Enclosure ExpOf(const Enclosure& t) {
    // t = k·ln 2 + r, |r| ≤ 0.35 and a little; e^r by its Taylor series, each term under two units.
    const int words = t.value.FractionWords();
    const Enclosure ln2 = Ln2(words);
    const double k = std::nearbyint(t.value.Approximation() / 0.6931471805599453);
    const Enclosure multiple = Scaled(ln2, static_cast<std::uint64_t>(std::fabs(k)));
    const FixedPoint r = k < 0 ? t.value + multiple.value : t.value - multiple.value;
    FixedPoint term(1, words);
    Enclosure sum{term, 0, static_cast<int>(k)};
    for (std::uint64_t n = 1; term.Approximation() != 0; ++n) {
        term = (term * r).DividedBy(n);
        sum.value = sum.value + term;
        sum.error += 2;
    }
    // The argument's error, times e^r ≤ 1.42 and a little.
    sum.error += 1.5 * (t.error + multiple.error) + 1;
    return sum;
}
