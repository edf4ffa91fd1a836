#include "Conversions.h"

#include <cmath>
#include <limits>

std::int32_t TruncateToInt32(double value) {
    constexpr double twoTo63 = 9223372036854775808.0;
    if (!(std::fabs(value) < twoTo63)) {  // NaN, infinity, or beyond the 64-bit range
        return 0;
    }
    const auto wide = static_cast<std::int64_t>(value);
    // Keeping the low 32 bits: the unsigned narrowing is modular, and the signed one is modular since C++20.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

float NarrowToFloat(double value) {
    constexpr auto largestFloat = static_cast<double>(std::numeric_limits<float>::max());
    // Halfway between the largest float and 2^128: from here on, rounding to nearest (ties to even, and the
    // largest float is odd) goes to infinity.
    constexpr double overflowThreshold = 340282356779733661637539395458142568448.0;  // 2^128 - 2^103
    if (std::isnan(value) || std::fabs(value) <= largestFloat) {
        return static_cast<float>(value);
    }
    const float magnitude = std::fabs(value) < overflowThreshold ? std::numeric_limits<float>::max()
                                                                 : std::numeric_limits<float>::infinity();
    return std::signbit(value) ? -magnitude : magnitude;
}
