#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// What both fast paths of the rounded functions share: the rounding test, the nearest integer, ln 2 in parts, the
// bits of a double and the scaling by a power of two.

// Adding and then subtracting 1.5·2^52 rounds a double below 2^51 to the nearest integer; in between, the sum's
// low bits hold that integer in two's complement.
inline constexpr double kNearestInteger = 0x1.8p52;

// ln 2 = kLn2High + kLn2Low within 2^-101, the first of 42 bits (e times it exact for |e| < 2^11); ln 2 / 64 =
// kLn2By64High + kLn2By64Low within 2^-98, the first of 36 bits (k times it exact for |k| < 2^17).
inline constexpr double kLn2High = 0x1.62e42fefa38p-1;
inline constexpr double kLn2Low = 0x1.ef35793c7673p-45;
inline constexpr double kLn2By64High = 0x1.62e42fefap-7;
inline constexpr double kLn2By64Low = 0x1.cf79abc9e3b3ap-46;
inline constexpr double kSixtyFourOverLn2 = 0x1.71547652b82fep+6;

inline std::uint64_t BitsOf(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

inline double FromBits(std::uint64_t bits) {
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// Two doubles side by side in the vector unit's two lanes (a GNU vector extension): each operation on a pair is
// the IEEE operation on each lane, so that a lane holds the bits that the same steps on a double give.
using DoublePair = double __attribute__((vector_size(16)));
// The bits of a pair's two lanes, for masks and shuffles.
using DoublePairBits = std::int64_t __attribute__((vector_size(16)));

// x's first `bits` significant bits, truncated (for a normal x), lane by lane: x minus it is exact, below
// 2^(1 − bits)·|x| and of at most 53 − bits bits. A mask of the low bits of the mantissa, in the vector unit: a
// cycle, where Veltkamp's split takes three dependent operations and a move through an integer register two.
template <int kBits>
[[gnu::always_inline]] inline DoublePair HeadOf(DoublePair x) {
    constexpr std::int64_t kMask = -(std::int64_t{1} << (53 - kBits));
    const DoublePairBits mask = {kMask, kMask};
    return reinterpret_cast<DoublePair>(reinterpret_cast<DoublePairBits>(x) & mask);
}

template <int kBits>
[[gnu::always_inline]] inline double HeadOf(double x) {
    return HeadOf<kBits>(DoublePair{x, 0})[0];
}

// |x|, lane by lane.
[[gnu::always_inline]] inline double Magnitude(double x) {
    return std::fabs(x);
}

[[gnu::always_inline]] inline DoublePair Magnitude(DoublePair x) {
    constexpr std::int64_t kAllButSign = std::numeric_limits<std::int64_t>::max();
    const DoublePairBits mask = {kAllButSign, kAllButSign};
    return reinterpret_cast<DoublePair>(reinterpret_cast<DoublePairBits>(x) & mask);
}

// The double nearest to hi + lo if every number within `error` of it has that nearest double, else nothing.
// fl(lo − error) ≤ lo − error needs error to exceed half a unit of lo − error, which the callers' bounds provide
// for; rounding is monotonic, so both ends' nearest doubles enclose the value's.
// Lane by lane for pairs: the nearest doubles of both ends, which decide where they are equal.
template <typename V>
struct RoundedEnds {
    V below;
    V above;
};

template <typename V>
[[gnu::always_inline]] inline RoundedEnds<V> RoundedEndsOf(V hi, V lo, V error) {
    return {hi + (lo - error), hi + (lo + error)};
}

inline bool Decided(double hi, double lo, double error, double& result) {
    const RoundedEnds<double> ends = RoundedEndsOf(hi, lo, error);
    result = ends.below;
    return ends.below == ends.above;
}

// v·2^n for −1023 ≤ n ≤ 1024, in two steps at the ends so that each factor is a normal double: exact whenever the
// result is a normal double, an infinity when it overflows, and below 2^-1022 (rounded) when it is below.
inline double TimesPowerOfTwo(double v, int n) {
    const auto power = [](int e) { return FromBits(static_cast<std::uint64_t>(e + 1023) << 52); };
    if (n > 1023) return v * power(n - 1) * 2;
    if (n < -1022) return v * power(n + 1) * 0.5;
    return v * power(n);
}
