#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Conversions.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(TruncateToInt32, TruncatesTowardZeroAndWrapsInLow32Bits) {
    struct Case {
        double value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {25.999999, 25},
        {-25.999999, -25},
        {2147483647.9, 2147483647},
        {2147483648.0, -2147483647 - 1},  // 2^31 wraps
        {4294967296.0 + 7, 7},            // 2^32 + 7 keeps its low bits
        {-2147483649.0, 2147483647},
        {9223372036854774784.0, -1024},  // the largest double below 2^63, 2^63 - 1024: low bits FFFFFC00
        {9223372036854775808.0, 0},      // 2^63 is out of the 64-bit range
        {-9223372036854775808.0, 0},
        {1e300, 0},
        {kInf, 0},
        {-kInf, 0},
        {kNaN, 0},
        {-kNaN, 0},
        {std::numeric_limits<double>::denorm_min(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TruncateToInt32(c.value), c.expected) << c.value;
}

TEST(NarrowToFloat, RoundsToNearestAndOverflowsToInfinity) {
    constexpr float maxFloat = std::numeric_limits<float>::max();
    constexpr float infFloat = std::numeric_limits<float>::infinity();
    const double halfwayToOverflow = 340282356779733661637539395458142568448.0;  // 2^128 - 2^103
    struct Case {
        double value;
        float expected;
    };
    const Case cases[] = {
        {0.8, 0.8f},
        {1.2000000476837158, 1.2f},
        {static_cast<double>(maxFloat), maxFloat},
        {std::nextafter(halfwayToOverflow, 0.0), maxFloat},  // below the midpoint: still the largest float
        {halfwayToOverflow, infFloat},                       // the tie goes to the even neighbour, 2^128
        {-std::nextafter(halfwayToOverflow, 0.0), -maxFloat},
        {-halfwayToOverflow, -infFloat},
        {1e300, infFloat},
        {-1e300, -infFloat},
        {kInf, infFloat},
        {-kInf, -infFloat},
        {1e-50, 0.0f},
        {1e-40, 1e-40f},  // a subnormal float
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(NarrowToFloat(c.value)), std::bit_cast<std::uint32_t>(c.expected))
            << c.value;
    }
    EXPECT_TRUE(std::isnan(NarrowToFloat(kNaN)));
    EXPECT_TRUE(std::signbit(NarrowToFloat(-kNaN)));
    EXPECT_TRUE(std::signbit(NarrowToFloat(-1e-50)));
}

}  // namespace
