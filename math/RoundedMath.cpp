#include "RoundedMath.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "DoubleDouble.h"
#include "DoubleDoublePaths.h"
#include "PrecisePaths.h"
#include "RoundedMathTables.h"
#include "RoundingTest.h"

namespace {

// π/128 = kStep1 + kStep2 + kStep3 within 2^-125, the first two of at most 31 bits, so that k times each is exact
// for |k| < 2^22.
constexpr double kStepsPerPi = 0x1.45f306dc9c883p+5;  // 128/π
constexpr double kStep1 = 0x1.921fb544p-6;
constexpr double kStep2 = 0x1.0b4611a8p-40;
constexpr double kStep3 = -0x1.d9cceba3f91f2p-72;
// The fast and the second path reduce exactly below 10^5 (|k| < 2^22 here); the precise paths, up to 2^62.
constexpr double kLargestReduced = 1e5;
constexpr double kLargestPrecise = 0x1p62;
// Below these sin x and tan x round to x.
constexpr double kSmallestSin = 0x1p-26;
constexpr double kSmallestTan = 0x1p-27;
constexpr double kLargestExponent = 0x1p900;
// The fast path of pow takes exponents up to this.
constexpr double kLargestFastExponent = 0x1p8;

// The sine and tangent paths are templates of a double or a DoublePair: the pair reduces, looks up and rotates two
// angles side by side for the cost of about one, each lane with the bits of the same steps on a double.

// The exact sum of two doubles for |a| ≥ |b| or a = 0 (Dekker's fast two-sum).
template <typename V>
[[gnu::always_inline]] inline TwoTerms<V> FastSum(V a, V b) {
    const V s = a + b;
    return {s, b - (s - a)};
}

// x = k·π/128 + u, k the integer nearest to x·128/π and |u| ≤ π/256·(1 + 2^-40) < 2^-6.3, for |x| ≤ 10^5:
// x − k·kStep1 is exact (the two are within a factor of two, or k is 0), its sum with −k·kStep2 is taken exactly,
// and u = v + tail. For the fast path u is split again, u = head + rest with head = v's first 26 bits and
// rest = (v − head) + tail, below 2^-25·|v|.
template <typename V>
struct TurnReduction {
    V shifted;  // x·128/π + 1.5·2^52, whose low bits hold k
    V v;        // u rounded, the series' argument
    V head;     // 26 bits
    V rest;     // head + rest = u
    V error;    // |head + rest − (x − k·π/128)|, and the series' first order in the tail
};

template <typename V>
[[gnu::always_inline]] inline TurnReduction<V> ReducedByTurnSteps(V x) {
    const V shifted = x * kStepsPerPi + kNearestInteger;
    const V k = shifted - kNearestInteger;
    const TwoTerms<V> r = ExactSum<V>(x - k * kStep1, -k * kStep2);
    const V tail = r.lo - k * kStep3;  // below 2^-53·|v| + |k|·2^-71
    const V head = HeadOf<26>(r.hi);
    const V rest = (r.hi - head) + tail;
    // π/128's rest beyond its three parts (2^-125.3·|k|) and k·kStep3 rounded (|k|·2^-124), below 2^-100 for
    // |k| < 2^22; tail rounded (2^-53·|tail|); the series taken at v instead of u, whose first order is below
    // (|P|·|v| + |Q|·v²/2)·|tail| < 2^-6.2·|tail| (its second below 2^-100). Rest's rounding, below
    // 2^-53·(2^-25·|v| + |tail|), the evaluation's bound takes in.
    const V error = Magnitude(tail) * 0x1.8p-6 + 0x1p-99;
    return {shifted, r.hi, head, rest, error};
}

// The series of the rest of u: sin v − v to v⁷ (its truncation below v⁹/9! < 2^-69.2·|v|) and 1 − cos v to v⁶
// (below v⁸/8! < 2^-66.09), with v² < 2^-12.68.
template <typename V>
struct TurnSeries {
    V sinMinusV;
    V oneMinusCos;
};

template <typename V>
[[gnu::always_inline]] inline TurnSeries<V> SeriesOf(V v) {
    const V v2 = v * v;
    const V v4 = v2 * v2;
    const V sinMinusV = v * v2 * ((-1.0 / 6 + v2 * (1.0 / 120)) - v4 * (1.0 / 5040));
    const V oneMinusCos = v2 * ((0.5 - v2 * (1.0 / 24)) + v4 * (1.0 / 720));
    return {sinMinusV, oneMinusCos};
}

// sin and cos of k·π/128 as short heads, for each lane's k (k mod 256 in the shifted value's low bits).
template <typename V>
struct TurnPoint {
    V sineHead, sineRest, cosineHead, cosineRest;
};

[[gnu::always_inline]] inline const TurnTable::Point& PointAt(const TurnTable& turn, double shifted) {
    return turn.point[BitsOf(shifted) & (TurnTable::kSteps - 1)];
}

[[gnu::always_inline]] inline TurnPoint<double> TurnPointAt(const TurnTable& turn, double shifted) {
    const TurnTable::Point& a = PointAt(turn, shifted);
    return {a.heads[0], a.rests[0], a.heads[1], a.rests[1]};
}

// A shuffle (__builtin_shufflevector, which GCC and Clang both have) numbers the lanes of its first pair 0 and 1
// and those of its second 2 and 3.

// The sine heads of both lanes are the first lanes of the two points, the cosine heads their second ones.
[[gnu::always_inline]] inline TurnPoint<DoublePair> TurnPointAt(const TurnTable& turn, DoublePair shifted) {
    const TurnTable::Point& a = PointAt(turn, shifted[0]);
    const TurnTable::Point& b = PointAt(turn, shifted[1]);
    return {__builtin_shufflevector(a.heads, b.heads, 0, 2), __builtin_shufflevector(a.rests, b.rests, 0, 2),
            __builtin_shufflevector(a.heads, b.heads, 1, 3), __builtin_shufflevector(a.rests, b.rests, 1, 3)};
}

// (cos a, −sin a) from a point's (sin a, cos a): the lanes swapped, the second one's sign turned.
[[gnu::always_inline]] inline DoublePair QuarterTurned(DoublePair v) {
    const auto swapped = reinterpret_cast<DoublePairBits>(__builtin_shufflevector(v, v, 1, 0));
    return reinterpret_cast<DoublePair>(swapped ^ DoublePairBits{0, std::numeric_limits<std::int64_t>::min()});
}

// sin(a + u) = P·cos u + Q·sin u for a = k·π/128, with (P, Q) = (sin a, cos a), and cos(a + u) with
// (P, Q) = (cos a, −sin a), as
//   P + Q·head + [Q·rest + P's rest + Q's rest·v] + [Q·(sin v − v) − P·(1 − cos v)],
// the series at v = u − tail (the reduction's error counts their first order in the tail). The first sum is exact
// as hi + its rest: Q's head times head has 52 bits, and |P| ≥ sin(π/128) > 2·|Q·head| unless P is 0. Every other
// term is below 2^-13.68·|P| + 2^-15.26·|v|, and lo sums them in double, the products with the reduction's rest
// last: the rest comes last from the reduction, and a sum that waits for it alone keeps the path short.
//
// The error, in units of |P| and of |v| (|u| ≤ |v|·(1 + 2^-50)): the table's heads and rests (2^-78 each); P and
// Q rounded to doubles for the brackets (2^-66.68·|P|, 2^-68.26·|v|); 1 − cos v evaluated to a relative 2^-51.4
// and sin v − v to 2^-50.7 (2^-65.08·|P|, 2^-65.96·|v|) and their truncation (2^-66.09·|P|, 2^-69.2·|v|); their
// products, the subtraction of the bracket, the two sums of lo after it and the half unit of lo ± error the
// rounding test needs (five times 2^-66.68·|P| and 2^-68.26·|v|); Q's rest times v instead of u and the rounding
// of the reduction's rest (2^-77·|v|). In all less than 2^-63.28·|P| and 2^-64.7·|v|: the bound
// 2^-63·(|P| + |v|), plus the reduction's error, which passes with a slope of at most 1.
template <typename V>
struct Bounded {
    V hi;
    V lo;
    V error;
};

template <typename V>
[[gnu::always_inline]] inline Bounded<V> Rotated(V pHead, V pRest, V qHead, V qRest, const TurnReduction<V>& u,
                                                 const TurnSeries<V>& s) {
    const V pd = pHead + pRest;
    const V qd = qHead + qRest;
    const TwoTerms<V> sum = FastSum<V>(pHead, qHead * u.head);
    const V bracket = qd * s.sinMinusV - pd * s.oneMinusCos;
    const V lo = ((sum.lo + pRest) + bracket) + (qHead * u.rest + qRest * u.v);
    return {sum.hi, lo, (Magnitude(pd) + Magnitude(u.v)) * 0x1p-63 + u.error};
}

// Whether the bound decides the rounding of each lane, and the rounded values.
[[gnu::always_inline]] inline bool Decided(const Bounded<double>& value, double& result) {
    return ::Decided(value.hi, value.lo, value.error, result);
}

// The pair's lanes each decided or not: bit 0 for the first lane, bit 1 for the second.
[[gnu::always_inline]] inline int DecidedLanes(const Bounded<DoublePair>& value, DoublePair& result) {
    const RoundedEnds<DoublePair> ends = RoundedEndsOf(value.hi, value.lo, value.error);
    result = ends.below;
    return (ends.below[0] == ends.above[0] ? 1 : 0) | (ends.below[1] == ends.above[1] ? 2 : 0);
}

// sin x and cos x at x's reduction, for tan: of one angle, or of two, one in each lane.
template <typename V>
struct SineCosine {
    Bounded<V> sine;
    Bounded<V> cosine;
};

[[gnu::always_inline]] inline SineCosine<DoublePair> SineCosineAt(DoublePair x, const TurnTable& turn) {
    const TurnReduction<DoublePair> u = ReducedByTurnSteps(x);
    const TurnPoint<DoublePair> a = TurnPointAt(turn, u.shifted);
    const TurnSeries<DoublePair> s = SeriesOf(u.v);
    return {Rotated(a.sineHead, a.sineRest, a.cosineHead, a.cosineRest, u, s),
            Rotated(a.cosineHead, a.cosineRest, -a.sineHead, -a.sineRest, u, s)};
}

// For one angle, sin and cos side by side in the two lanes: the reduction and the series of x in both, then one
// rotation of the pair (sin a, cos a) by u, each lane with the steps that the template takes for it on its own.
[[gnu::always_inline]] inline SineCosine<double> SineCosineAt(double x, const TurnTable& turn) {
    const TurnReduction<DoublePair> u = ReducedByTurnSteps(DoublePair{x, x});
    const TurnTable::Point& a = PointAt(turn, u.shifted[0]);
    const Bounded<DoublePair> r =
        Rotated(a.heads, a.rests, QuarterTurned(a.heads), QuarterTurned(a.rests), u, SeriesOf(u.v));
    return {{r.hi[0], r.lo[0], r.error[0]}, {r.hi[1], r.lo[1], r.error[1]}};
}

// The fast path of sin: false when its bound does not decide the rounding.
[[gnu::always_inline]] inline bool FastSin(double x, const TurnTable& turn, double& result) {
    const TurnReduction<double> u = ReducedByTurnSteps(x);
    const TurnPoint<double> a = TurnPointAt(turn, u.shifted);
    return Decided(Rotated(a.sineHead, a.sineRest, a.cosineHead, a.cosineRest, u, SeriesOf(u.v)), result);
}

// tan = N/D with N = sin x and D = cos x from the same reduction, in one division: y = 1/(D's hi + lo rounded),
// q1 = N·y's first 26 bits and the remainder N − q1·D, so that tan = q1 + remainder·y:
// - q1 times D's hi's first 27 bits is exact, and its difference from N's hi too (the two within a factor of
//   two); adding N's lo (below 2^-13.6·|N|) and subtracting q1 times the rest of D's hi (exact: 26 bits times 26)
//   and times D's lo leave the remainder, below 2^-24.4·|N|, within 3·2^-66.6·|N| (the first two rounded at
//   2^-13·|N|, the product);
// - y is within 2^-52 of 1/D, so remainder·y is within 2^-74·|tan| of remainder/D.
// With N's and D's bounds eN and eD, |N/D − tan| ≤ (eN + |tan|·eD)/|D|, taken with |y| and |q1| for 1/|D| and
// |tan| (each within 2^-24 of it, which the slack of both bounds, more than a relative 2^-0.4, takes in), and
// 2^-64·|q1| for the quotient and the rounding test's half unit of lo.
template <typename V>
[[gnu::always_inline]] inline Bounded<V> Tangent(const SineCosine<V>& value) {
    const Bounded<V>& n = value.sine;
    const Bounded<V>& d = value.cosine;
    const V y = 1.0 / (d.hi + d.lo);
    const V q1 = HeadOf<26>((n.hi + n.lo) * y);
    const V dHead = HeadOf<27>(d.hi);
    const V remainder = (((n.hi - q1 * dHead) + n.lo) - q1 * (d.hi - dHead)) - q1 * d.lo;
    const V lo = remainder * y;
    const V error = (n.error + Magnitude(q1) * d.error) * Magnitude(y) + Magnitude(q1) * 0x1p-64;
    return {q1, lo, error};
}

[[gnu::always_inline]] inline bool FastTan(double x, const TurnTable& turn, double& result) {
    return Decided(Tangent(SineCosineAt(x, turn)), result);
}

// x^y = e^t with t = y·ln x, for a positive normal x, |y| ≤ 2^8 and a normal power.
//
// ln x: x = 2^e·m with m within [1, 2), j the nearest of 256ths to m − 1 (j = 256 stands for m/2 with e + 1), c
// the table's reciprocal of 26 bits:
//   ln x = e·ln 2 − ln c + z + p(z),  z = m·c − 1 = zh + zl, p(z) = ln(1 + z) − z,
// zh = mh·c − 1 and zl = ml·c both exact for m's head mh of 26 bits and its rest ml of 27 (|z| < 2^-8.99), and p
// to z⁷ at w = zh + zl rounded. s = (e·ln 2's head + −ln c's hi) + zh in two fast two-sums: |e·ln 2| > ln 2 > −ln
// c unless e is 0, and the first sum exceeds |zh| unless it is 0 (for e = −1, ln 2 − ln(1/c) > (2 − c)/2 ≥ 2^-9 ≥
// |z|·c); then hi + lo = s + the rest in a third, for zh and zl may nearly cancel: the rest is below s unless s is
// 0, as for c = 1 and c = 1/2 zh is a multiple of 2^-25 larger than |zl| unless 0. Its error, absolute: p's
// truncation (|z|⁸/8 < 2^-74.9) and evaluation (a relative 2^-50.7 of |p| < 2^-19: 2^-69.7), w's rounding through
// p's slope |z| (2^-71), the sums of the rest (2^-72), ln 2's and the table's parts (2^-86): 2^-68.9, taken as
// 2^-67.
//
// t = y·hi + y·lo = yh·hh + yl·hh + y·(hl + lo) for y's head yh of 26 bits and rest yl of 27, and hi's head hh of
// 26 bits and rest hl: the first two products exact, the third below 2^-24.9·|t| and rounded twice
// (2^-77.9·|t|). So t = P1 + P2 + P3 within |y|·2^-67 + 2^-77·|P1|.
//
// e^t = 2^(k/64)·e^r, k the integer nearest to y·s·64/ln 2, an estimate of t known before p (within
// |y|·2^-16.9 + 2^-24·|t| < 0.0022 of it: |k| < 2^17 in range), r = r0 + q with r0 = P1 − k·kLn2By64High exact
// (|r0| < 0.00757 < 2^-7, and for k ≠ 0 |P1| > 2^-9, so both are multiples of 2^-60) and q = P2 + P3 −
// k·kLn2By64Low (within 2^-76·|P1| + |k|·2^-96 with ln 2/64's rest), |r| < 0.0076:
//   2^(k/64)·e^r = T + T·r0 + T's rest·(1 + r0) + T·(q + (e^r − 1 − r)),
// T's head times r0's head of 26 bits exact, their sum with T's head a fast two-sum (T ≥ 1), e^r − 1 − r to r⁷ at
// v = r0 + q rounded. Its error relative to the result: the table (2^-78); the last term (below 2^-14.24·T) with
// q + (e^r − 1 − r), T and the product rounded, lo's last sum and the rounding test's half unit (five times
// 2^-67.24); the series' evaluation (2^-65.8), its truncation (2^-71.6) and v's rounding through its slope
// (2^-67.1); and t's error. In all 2^-64.1 + |y|·2^-67 + |P1|·2^-75, and |P1| < 710: 1.3·2^-64 + |y|·2^-67. A
// tiny y whose products underflow loses at most 2^-1074 in each, far inside the bound of a result near 1.
// What the fast path of pow found: the power, no decision, or a power beyond the normal doubles.
enum class FastPower { Decided, Undecided, Beyond };

[[gnu::always_inline]] inline FastPower FastPow(double base, double exponent, const FastPathTables& tables,
                                                double& result) {
    const ShortLogarithmTable& logs = tables.logarithm;
    const std::uint64_t bits = BitsOf(base);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t j = (fraction + (std::uint64_t{1} << 43)) >> 44;
    const ShortLogarithmTable::Entry& c = logs.entry[j];
    const int e = static_cast<int>(bits >> 52) - 1023 + static_cast<int>(j >> 8);
    const std::uint64_t mBits = fraction | (std::uint64_t{1023} << 52);
    const double m = FromBits(mBits);
    const double mh = HeadOf<26>(m);
    const double zh = mh * c.reciprocal - 1;
    const double zl = (m - mh) * c.reciprocal;
    const double w = zh + zl;
    const double w2 = w * w;
    const double w4 = w2 * w2;
    const double p = w2 * ((-0.5 + w * (1.0 / 3)) + w2 * (-0.25 + w * 0.2) + w4 * (-1.0 / 6 + w * (1.0 / 7)));
    const double exponentOfTwo = e;
    const DoubleDouble s1 = FastSum(exponentOfTwo * kLn2High, c.minusLogHi);
    const DoubleDouble s2 = FastSum(s1.hi, zh);
    const DoubleDouble log =
        FastSum(s2.hi, ((s1.lo + s2.lo) + (zl + (exponentOfTwo * kLn2Low + c.minusLogLo))) + p);
    const double hi = log.hi;
    const double lo = log.lo;

    const double estimate = exponent * s2.hi;
    // Beyond these the power overflows or is far below the normal doubles (ln 2^1024 = 709.78, ln 2^-1022 =
    // −708.40, and the estimate within 0.0022 of t): the C library's pow answers.
    if (!(estimate < 709.79 && estimate > -708.45)) return FastPower::Beyond;
    const double shifted = estimate * kSixtyFourOverLn2 + kNearestInteger;
    const double hh = HeadOf<26>(hi);
    const double yh = HeadOf<26>(exponent);
    const double p1 = yh * hh;
    const double p2 = (exponent - yh) * hh;
    const double p3 = exponent * ((hi - hh) + lo);
    const double k = shifted - kNearestInteger;
    const auto kBits = static_cast<std::int64_t>(BitsOf(shifted) << 32) >> 32;  // k itself, from the low bits
    const double r0 = p1 - k * kLn2By64High;
    const double q = (p2 + p3) - k * kLn2By64Low;
    const double v = r0 + q;
    const double v2 = v * v;
    const double v4 = v2 * v2;
    const double series =
        v2 * (((0.5 + v * (1.0 / 6)) + v2 * (1.0 / 24 + v * (1.0 / 120))) + v4 * (1.0 / 720 + v * (1.0 / 5040)));
    const ShortHead& t = tables.exponential.power[kBits & (ShortExponentialTable::kSteps - 1)];
    const double r0Head = HeadOf<26>(r0);
    const DoubleDouble sum = FastSum(t.head, t.head * r0Head);
    const double tFull = t.head + t.rest;
    const double powerLo = (sum.lo + (t.rest * (1 + r0) + t.head * (r0 - r0Head))) + tFull * (q + series);
    const double relative = 0x1.5p-64 + std::fabs(exponent) * 0x1p-67;
    double unscaled = 0;
    if (!::Decided(sum.hi, powerLo, sum.hi * relative, unscaled)) return FastPower::Undecided;
    result = TimesPowerOfTwo(unscaled, static_cast<int>(kBits >> 6));
    // A result below the normal doubles was rounded twice: the C library's pow answers it.
    return result < 0x1p-1022 ? FastPower::Beyond : FastPower::Decided;
}

// The rest of each function, out of line so that the fast path keeps a small frame: the arguments beyond its
// range, and the slow paths.
[[gnu::noinline]] double RestOfSin(double x) {
    PublishFastPathTables();
    if (!std::isfinite(x) || std::fabs(x) > kLargestPrecise) return std::sin(x);
    // sin x = x·(1 − x²/6 + …) rounds to x below 2^-26: x²/6 < 2^-54.5, under half a unit below even a power of
    // two.
    if (std::fabs(x) < kSmallestSin) return x;
    double result = 0;
    if (std::fabs(x) <= kLargestReduced && DoubleDoubleSin(x, result)) return result;
    return PreciseSin(x);
}

[[gnu::noinline]] double RestOfTan(double x) {
    PublishFastPathTables();
    if (!std::isfinite(x) || std::fabs(x) > kLargestPrecise) return std::tan(x);
    // tan x = x·(1 + x²/3 + …) rounds to x below 2^-27: x²/3 < 2^-55.5.
    if (std::fabs(x) < kSmallestTan) return x;
    double result = 0;
    if (std::fabs(x) <= kLargestReduced && DoubleDoubleTan(x, result)) return result;
    return PreciseTan(x);
}

[[gnu::noinline]] double RestOfPow(double base, double exponent) {
    PublishFastPathTables();
    if (!(base > 0) || !std::isfinite(base) || !std::isfinite(exponent) || base < 0x1p-1022) {
        return std::pow(base, exponent);
    }
    // |ln x| ≥ 2^-53 for x ≠ 1, so beyond 2^900 the power overflows or underflows, and below it y·ln x stays far
    // inside the doubles.
    if (!(std::fabs(exponent) < kLargestExponent)) return std::pow(base, exponent);
    // The fast path's bound grows with |y|, even for a base of 1.
    if (base == 1) return 1;
    double result = 0;
    if (DoubleDoublePow(base, exponent, result)) return result;
    const double precise = PrecisePow(base, exponent);
    return precise < 0x1p-1022 ? std::pow(base, exponent) : precise;
}

}  // namespace

double RoundedSin(double x) {
    const double size = std::fabs(x);
    const FastPathTables* tables = PublishedFastPathTables();
    double result = 0;
    if (tables && size >= kSmallestSin && size <= kLargestReduced && FastSin(x, tables->turn, result))
        return result;
    return RestOfSin(x);
}

double RoundedTan(double x) {
    const double size = std::fabs(x);
    const FastPathTables* tables = PublishedFastPathTables();
    double result = 0;
    if (tables && size >= kSmallestTan && size <= kLargestReduced && FastTan(x, tables->turn, result))
        return result;
    return RestOfTan(x);
}

SineAndTangents RoundedSinAndTans(double x, double other) {
    const FastPathTables* tables = PublishedFastPathTables();
    const double size = std::fabs(x);
    const double otherSize = std::fabs(other);
    if (tables && size >= kSmallestSin && size <= kLargestReduced && otherSize >= kSmallestTan &&
        otherSize <= kLargestReduced) {
        const SineCosine<DoublePair> value = SineCosineAt(DoublePair{x, other}, tables->turn);
        DoublePair sine{};
        DoublePair tangent{};
        const bool sineDecided = (DecidedLanes(value.sine, sine) & 1) != 0;
        const int tangentsDecided = DecidedLanes(Tangent(value), tangent);
        if (sineDecided && tangentsDecided == 3) return {sine[0], tangent[0], tangent[1]};
        return {sineDecided ? sine[0] : RestOfSin(x), (tangentsDecided & 1) != 0 ? tangent[0] : RestOfTan(x),
                (tangentsDecided & 2) != 0 ? tangent[1] : RestOfTan(other)};
    }
    return {RoundedSin(x), RoundedTan(x), RoundedTan(other)};
}

double RoundedPow(double base, double exponent) {
    // A positive normal base, and an exponent up to 2^8 (0 and 1 need no exception: ln 1 and 0·ln x come out
    // exactly 0, and the power 1).
    constexpr std::uint64_t kSmallestNormal = std::uint64_t{1} << 52;
    constexpr std::uint64_t kInfinity = std::uint64_t{0x7ff} << 52;
    const bool normalBase = BitsOf(base) - kSmallestNormal < kInfinity - kSmallestNormal;
    const FastPathTables* tables = PublishedFastPathTables();
    if (tables && normalBase && std::fabs(exponent) <= kLargestFastExponent) {
        double result = 0;
        const FastPower power = FastPow(base, exponent, *tables, result);
        if (power == FastPower::Decided) return result;
        if (power == FastPower::Beyond) return std::pow(base, exponent);
    }
    return RestOfPow(base, exponent);
}
