#include "DoubleDoublePaths.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "DoubleDouble.h"
#include "RoundedMathTables.h"
#include "RoundingTest.h"
#include "SlowPathCounts.h"

namespace {

// π/2 = kHalfPi1 + kHalfPi2 + kHalfPi3 within 2^-122: the first two of 33 bits, so that k times each is exact for
// |k| < 2^20.
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kHalfPi1 = 0x1.921fb544p+0;
constexpr double kHalfPi2 = 0x1.0b4611a6p-34;
constexpr double kHalfPi3 = 0x1.3198a2e037073p-69;
// x − k·π/2 as a double-double with k the integer nearest to x·2/π, |x| ≤ 10^5 (so |k| < 2^16): x − k·kHalfPi1 is
// exact (the two are within a factor of two, or k is 0), and so is the sum after it.
struct Reduction {
    DoubleDouble r;
    int quadrant;  // k mod 4
    double error;  // |r − (x − k·π/2)|
};

[[gnu::always_inline]] inline Reduction Reduced(double x) {
    const double k = (x * kTwoOverPi + kNearestInteger) - kNearestInteger;
    const DoubleDouble partial = ExactSum(x - k * kHalfPi1, -k * kHalfPi2);
    const double tail = partial.lo - k * kHalfPi3;
    const DoubleDouble r = ExactSum(partial.hi, tail);
    // π/2's rest beyond its three parts (2^-122) and k·kHalfPi3 (< 2^-68·|k|) rounded, and the tail rounded.
    const double error = std::fabs(k) * 0x1p-120 + std::fabs(tail) * 0x1p-52;
    return {r, static_cast<int>(static_cast<std::int64_t>(k) & 3), error};
}

// sin and cos of |r| = a + t, a = i/128 from the table and |t| ≤ 1/256 with t = th + tl:
//   sin(a + t) = sin a + cos a·t + [cos a·(sin t − t) − sin a·(1 − cos t)],
//   cos(a + t) = cos a − sin a·t − [sin a·(sin t − t) + cos a·(1 − cos t)],
// the table's values and the products with th in double-double, the brackets (below 2^-14 of the value) in
// double from th alone, and tl's part of them to first order.
struct Near {
    int i;
    SplitDouble th;
    double tl;
    double t2;
    double sinMinusT;    // sin th − th, within 2^-82·|th| of its series
    double oneMinusCos;  // 1 − cos th, within 2^-98
};

[[gnu::always_inline]] inline Near NearPoint(const DoubleDouble& r) {
    const bool negative = r.hi < 0;
    const double a = negative ? -r.hi : r.hi;
    const double steps = TrigonometricTable::kSteps;
    const double i = (a * steps + kNearestInteger) - kNearestInteger;
    const double th = a - i / steps;  // exact: within a factor of two of i/128, or i is 0
    const double t2 = th * th;
    const double sinMinusT = th * (t2 * (-1.0 / 6 + t2 * (1.0 / 120 - t2 * (1.0 / 5040))));
    const double oneMinusCos = t2 * (0.5 - t2 * (1.0 / 24 - t2 * (1.0 / 720 - t2 * (1.0 / 40320))));
    return {static_cast<int>(i), Split(th), negative ? -r.lo : r.lo, t2, sinMinusT, oneMinusCos};
}

// The value as hi + lo and its error: the brackets' terms computed in double to a relative 2^-49 of their sizes,
// the dropped second order of tl, the series' truncation, the table (2^-105) and the sums (2^-98 of the value).
struct Bounded {
    double hi;
    double lo;
    double error;
};

[[gnu::always_inline]] inline Bounded SineAt(const Near& n) {
    const TrigonometricTable& table = TrigonometricValues();
    const TableValue& s = table.sine[n.i];
    const TableValue& c = table.cosine[n.i];
    const DoubleDouble ct = ExactProduct(c.hi, n.th);
    const DoubleDouble sum = ExactSum(s.hi.value, ct.hi);
    const double u = c.hi.value * n.sinMinusT;
    const double v = s.hi.value * n.oneMinusCos;
    const double lo = sum.lo + ct.lo + s.lo + (c.lo * n.th.value + c.hi.value * n.tl) -
                      s.hi.value * (n.th.value * n.tl) + (u - v);
    const double error = (std::fabs(u) + std::fabs(v)) * 0x1p-48 + std::fabs(n.tl) * (n.t2 + 0x1p-50) +
                         std::fabs(n.th.value) * 0x1p-80 + std::fabs(sum.hi) * 0x1p-98;
    return {sum.hi, lo, error};
}

[[gnu::always_inline]] inline Bounded CosineAt(const Near& n) {
    const TrigonometricTable& table = TrigonometricValues();
    const TableValue& s = table.sine[n.i];
    const TableValue& c = table.cosine[n.i];
    const DoubleDouble st = ExactProduct(s.hi, n.th);
    const DoubleDouble sum = ExactSum(c.hi.value, -st.hi);
    const double u = s.hi.value * n.sinMinusT;
    const double v = c.hi.value * n.oneMinusCos;
    const double lo = sum.lo - st.lo + c.lo - (s.lo * n.th.value + s.hi.value * n.tl) -
                      c.hi.value * (n.th.value * n.tl) - (u + v);
    const double error = (std::fabs(u) + std::fabs(v)) * 0x1p-48 + std::fabs(n.tl) * (n.t2 + 0x1p-50) +
                         std::fabs(n.th.value) * 0x1p-80 + std::fabs(sum.hi) * 0x1p-98;
    return {sum.hi, lo, error};
}

Bounded Negated(Bounded b) {
    return {-b.hi, -b.lo, b.error};
}

// top / bottom within a relative 2^-100: q1 = top.hi / bottom.hi, and the rest (top − bottom·q1) / bottom.hi,
// top.hi − fl(bottom.hi·q1) exact (the two within 2^-52 of each other), the rest's relative error 2^-52 (bottom.lo
// left out, the division rounded), and the rest itself within 2^-51 of q.
DoubleDouble Quotient(const DoubleDouble& top, const DoubleDouble& bottom) {
    const double q1 = top.hi / bottom.hi;
    const DoubleDouble p = ExactProduct(bottom.hi, q1);
    const double rest = ((top.hi - p.hi) - p.lo) + (top.lo - bottom.lo * q1);
    return ExactSum(q1, rest / bottom.hi);
}

bool Sin(double x, double& result) {
    const Reduction reduction = Reduced(x);
    const Near n = NearPoint(reduction.r);
    // sin is odd and cos even in r; both have slopes of at most 1, so the reduction's error passes unchanged.
    Bounded value = reduction.quadrant % 2 == 0 ? SineAt(n) : CosineAt(n);
    if (reduction.quadrant % 2 == 0 && reduction.r.hi < 0) value = Negated(value);
    if (reduction.quadrant >= 2) value = Negated(value);
    return Decided(value.hi, value.lo, value.error + reduction.error, result);
}

bool Tan(double x, double& result) {
    const Reduction reduction = Reduced(x);
    const Near n = NearPoint(reduction.r);
    Bounded sine = SineAt(n);
    const Bounded cosine = CosineAt(n);
    if (reduction.r.hi < 0) sine = Negated(sine);
    // tan(r + k·π/2) is tan r for even k and −cos r / sin r for odd k; the quotient's relative error is the sum of
    // its parts' and the division's, 2^-100.
    const bool odd = reduction.quadrant % 2 == 1;
    const Bounded& top = odd ? cosine : sine;
    const Bounded& bottom = odd ? sine : cosine;
    const DoubleDouble q = Quotient(ExactSum(top.hi, top.lo), ExactSum(bottom.hi, bottom.lo));
    const double relative = (top.error + reduction.error) / std::fabs(top.hi) +
                            (bottom.error + reduction.error) / std::fabs(bottom.hi) + 0x1p-97;
    const double sign = odd ? -1 : 1;
    return Decided(sign * q.hi, sign * q.lo, std::fabs(q.hi) * relative, result);
}

// ln x as a double-double for a positive normal x: x = m·2^e with m within [√½, √2), then
//   ln x = e·ln 2 − ln c_i + ln(1 + z),  z = m·c_i − 1 exact as a double-double, |z| < 0.0056,
// ln(1 + z) = z − z²/2 + z³·(1/3 − z/4 + … + z⁶/9), the last part in double (within 2^-49 of itself, its
// truncation below 2^-55·|z|³).
DoubleDouble Log(double x, double& error) {
    // The exponent and the mantissa from the bits: x is normal. Mantissas from √2 on are halved.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const std::uint64_t mantissaBits = bits & ((std::uint64_t{1} << 52) - 1);
    const bool halved = mantissaBits > 0x6a09e667f3bcc;  // √2 = 1.6a09e667f3bcc9…
    int e = static_cast<int>(bits >> 52) - 1023 + (halved ? 1 : 0);
    const std::uint64_t mantissaExponent = halved ? 1022 : 1023;
    const std::uint64_t mBits = mantissaBits | (mantissaExponent << 52);
    double m = 0;
    std::memcpy(&m, &mBits, sizeof m);
    const LogarithmTable& table = LogarithmValues();
    const double steps = LogarithmTable::kSteps;
    const double i = ((m - 1) * steps + kNearestInteger) - kNearestInteger;
    const int index = static_cast<int>(i) - LogarithmTable::kFirst;
    const DoubleDouble product = ExactProduct(table.reciprocal[index], Split(m));
    const DoubleDouble z = ExactSum(product.hi - 1, product.lo);  // product.hi − 1 exact: within 2 of 1
    const DoubleDouble square = ExactProduct(z.hi, z.hi);
    const double zh = z.hi;
    // In pairs (Estrin's scheme), for a shorter chain of dependent operations than Horner's.
    const double z2 = zh * zh;
    const double tail =
        z2 * zh *
        ((1.0 / 3 - zh * 0.25) + z2 * ((0.2 - zh * (1.0 / 6)) + z2 * ((1.0 / 7 - zh * 0.125) + z2 * (1.0 / 9))));
    const double exponent = e;
    const DoubleDouble log2Part = ExactSum(exponent * kLn2High, table.minusLog[index].hi);
    const DoubleDouble withZ = ExactSum(log2Part.hi, z.hi);
    // −z²/2 with z² = square + 2·z.hi·z.lo, the rest of z's square below 2^-110; −square.hi/2 exact.
    const DoubleDouble withSquare = ExactSum(withZ.hi, -0.5 * square.hi);
    const double lo = log2Part.lo + withZ.lo + withSquare.lo + table.minusLog[index].lo + exponent * kLn2Low +
                      z.lo - 0.5 * (square.lo + 2 * z.hi * z.lo) + tail;
    const DoubleDouble log = ExactSum(withSquare.hi, lo);
    error = std::fabs(tail) * 0x1p-49 + std::fabs(zh) * zh * zh * 0x1p-55 + std::fabs(exponent) * 0x1p-95 +
            (std::fabs(log.hi) + std::fabs(table.minusLog[index].hi) + std::fabs(zh)) * 0x1p-98;
    return log;
}

// e^t = 2^(k/64)·e^r, r = t − k·ln 2/64, |r| ≤ 0.0055, e^r = 1 + r + r²·(1/2 + r/6 + … + r⁵/5040) with the last
// part in double (within 2^-49 of itself, its truncation 2^-75); the result scaled by 2^⌊k/64⌋ afterwards.
bool Pow(double base, double exponent, double& result) {
    double logError = 0;
    const DoubleDouble log = Log(base, logError);
    const DoubleDouble product = ExactProduct(exponent, log.hi);
    const DoubleDouble t = ExactSum(product.hi, product.lo + exponent * log.lo);
    // Beyond these the power overflows or is far below the normal doubles (ln 2^1024 = 709.78, ln 2^-1022 =
    // −708.40): the C library's pow answers.
    if (!(t.hi < 709.79 && t.hi > -708.45)) {
        result = std::pow(base, exponent);
        return true;
    }
    const double tError = std::fabs(exponent) * logError + std::fabs(t.hi) * 0x1p-100;
    const double k = (t.hi * kSixtyFourOverLn2 + kNearestInteger) - kNearestInteger;
    const DoubleDouble r0 = ExactSum(t.hi - k * kLn2By64High, -k * kLn2By64Low);  // the first difference exact
    const DoubleDouble r = ExactSum(r0.hi, r0.lo + t.lo);                         // the inner sum within 2^-95
    const double rh = r.hi;
    const double rl = r.lo;
    const double r2 = rh * rh;
    const double poly = r2 * ((0.5 + rh * (1.0 / 6)) +
                              r2 * ((1.0 / 24 + rh * (1.0 / 120)) + r2 * (1.0 / 720 + rh * (1.0 / 5040))));
    const DoubleDouble one = ExactSum(1.0, rh);
    const DoubleDouble exp = ExactSum(one.hi, one.lo + (rl + rh * rl + poly));
    const auto kInteger = static_cast<std::int64_t>(k);
    const TableValue& twoPower = ExponentialValues().power[kInteger & 63];
    const DoubleDouble leading = ExactProduct(twoPower.hi, Split(exp.hi));
    const DoubleDouble power =
        ExactSum(leading.hi, leading.lo + (twoPower.hi.value * exp.lo + twoPower.lo * exp.hi));
    // The reduction's rest (2^-98·|k|, k·kLn2By64Low rounded), t's error, the series, the table and the products.
    const double relative = tError + std::fabs(k) * 0x1p-96 + std::fabs(poly) * 0x1p-49 + 0x1p-74;
    double unscaled = 0;
    if (!Decided(power.hi, power.lo, std::fabs(power.hi) * relative, unscaled)) return false;
    result = TimesPowerOfTwo(unscaled, static_cast<int>(kInteger >> 6));
    // A result below the normal doubles was rounded twice: the C library's pow answers it.
    if (result < 0x1p-1022) result = std::pow(base, exponent);
    return true;
}

}  // namespace

bool DoubleDoubleSin(double x, double& result) {
    CountSlowPath(RoundedFunction::Sin, SlowPath::Second);
    return Sin(x, result);
}

bool DoubleDoubleTan(double x, double& result) {
    CountSlowPath(RoundedFunction::Tan, SlowPath::Second);
    return Tan(x, result);
}

bool DoubleDoublePow(double base, double exponent, double& result) {
    CountSlowPath(RoundedFunction::Pow, SlowPath::Second);
    return Pow(base, exponent, result);
}
