#include "RoundedMath.h"

#include <cmath>

#include "DoubleDouble.h"

namespace {

// π/2 as the sum of three doubles, 159 bits in all.
constexpr double kHalfPi1 = 1.5707963267948966;
constexpr double kHalfPi2 = 6.123233995736766e-17;
constexpr double kHalfPi3 = -1.4973849048591698e-33;
// ln 2 as a double-double.
constexpr DoubleDouble kLn2{0.6931471805599453, 2.3190468138462996e-17};

constexpr double kLargestReduced = 1e5;

double Rounded(DoubleDouble value) {
    return value.hi + value.lo;
}

// x − k·π/2, with k the nearest integer to x / (π/2), for |x| ≤ 10^5; k mod 4 in `quadrant`.
DoubleDouble Reduced(double x, int& quadrant) {
    const double k = std::nearbyint(x / kHalfPi1);
    quadrant = static_cast<int>(std::fmod(k, 4.0));
    if (quadrant < 0) quadrant += 4;
    // k·π/2 exactly enough: each part's product is exact in double-double, and k < 2^17.
    DoubleDouble r = ExactSum(x, 0) - ExactProduct(k, kHalfPi1);
    r = r - ExactProduct(k, kHalfPi2);
    return r - ExactProduct(k, kHalfPi3);
}

// 1/n! for n = 0 … 29, each a double-double, computed once.
const DoubleDouble& InverseFactorial(int n) {
    static const auto table = [] {
        constexpr int kCount = 30;
        struct Table {
            DoubleDouble value[kCount];
        } t;
        t.value[0] = DoubleDouble{1, 0};
        for (int i = 1; i < kCount; ++i) t.value[i] = t.value[i - 1] / DoubleDouble{static_cast<double>(i), 0};
        return t;
    }();
    return table.value[n];
}

// The alternating series Σ (−1)^n r2^n / (first + 2n)! for n = 0 … 14, by Horner's rule: the part of sin r
// over r (first = 1) or of cos r (first = 0), for |r| ≤ π/4, to 2^-110.
DoubleDouble AlternatingSeries(DoubleDouble r2, int first) {
    constexpr int kTerms = 14;
    DoubleDouble sum = InverseFactorial(first + 2 * kTerms);
    // c0 − t(c1 − t(c2 − …)): the alternation is the minus sign.
    for (int n = kTerms - 1; n >= 0; --n) sum = InverseFactorial(first + 2 * n) - r2 * sum;
    return sum;
}

void SinCos(DoubleDouble r, DoubleDouble& sine, DoubleDouble& cosine) {
    const DoubleDouble r2 = r * r;
    sine = r * AlternatingSeries(r2, 1);
    cosine = AlternatingSeries(r2, 0);
}

// e^a for |a| below the overflow threshold: a − k·ln 2 divided by 2^10, its Taylor series, squared ten times.
DoubleDouble Exp(DoubleDouble a) {
    const double k = std::nearbyint(a.hi / kLn2.hi);
    const DoubleDouble r = Scaled(a - kLn2 * k, -10);
    constexpr int kTerms = 12;
    DoubleDouble sum = InverseFactorial(kTerms);
    for (int n = kTerms - 1; n >= 0; --n) sum = InverseFactorial(n) + r * sum;
    for (int i = 0; i < 10; ++i) sum = sum * sum;
    return Scaled(sum, static_cast<int>(k));
}

// ln x for a positive, finite, normal x: x = m·2^e with m in [0.5, 1), so that no product below meets the
// ends of the doubles; ln m by the library's logarithm refined by two Newton steps on e^y = m.
DoubleDouble Log(double x) {
    int e = 0;
    const double m = std::frexp(x, &e);
    DoubleDouble y{std::log(m), 0};
    for (int i = 0; i < 2; ++i) {
        const DoubleDouble exp = Exp(DoubleDouble{-y.hi, -y.lo});
        y = y + (exp * m - DoubleDouble{1, 0});
    }
    return y + kLn2 * static_cast<double>(e);
}

}  // namespace

double RoundedSin(double x) {
    if (!std::isfinite(x) || std::fabs(x) > kLargestReduced) return std::sin(x);
    if (x == 0) return x;  // keeps the sign of zero
    int quadrant = 0;
    const DoubleDouble r = Reduced(x, quadrant);
    DoubleDouble sine;
    DoubleDouble cosine;
    SinCos(r, sine, cosine);
    switch (quadrant) {
        case 0:
            return Rounded(sine);
        case 1:
            return Rounded(cosine);
        case 2:
            return -Rounded(sine);
        default:
            return -Rounded(cosine);
    }
}

double RoundedTan(double x) {
    if (!std::isfinite(x) || std::fabs(x) > kLargestReduced) return std::tan(x);
    if (x == 0) return x;
    int quadrant = 0;
    const DoubleDouble r = Reduced(x, quadrant);
    DoubleDouble sine;
    DoubleDouble cosine;
    SinCos(r, sine, cosine);
    // tan(r + k·π/2) is tan r for even k and −1/tan r, that is −cos r / sin r, for odd k.
    if (quadrant % 2 == 0) return Rounded(sine / cosine);
    return -Rounded(cosine / sine);
}

double RoundedPow(double base, double exponent) {
    if (!(base > 0) || !std::isfinite(base) || !std::isfinite(exponent) || base < 0x1p-1022) {
        return std::pow(base, exponent);
    }
    if (exponent == 0 || base == 1) return 1;
    // An estimate first: a product too large for the double-double product's splitting is an overflow or an
    // underflow anyway.
    const double estimate = std::log2(base) * exponent;
    if (!(std::fabs(estimate) < 1030)) return std::pow(base, exponent);
    const DoubleDouble power = Log(base) * exponent;
    // Beyond the normal doubles the result is an overflow, or a subnormal that would be rounded twice here.
    if (power.hi > 709.7 || power.hi < -708.3) return std::pow(base, exponent);
    return Rounded(Exp(power));
}
