// The correctly rounded sin, tan and pow against values rounded from 250-bit references (mpmath). The first
// cases are inputs where a C library's own function returns the neighbouring double: glibc's for these, and the
// test runs in the Windows build under Wine too, against MinGW's C library.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "RoundedMath.h"

namespace {

struct Case {
    std::string function;
    double x;
    double expected;
    double y = 1.33333333;  // pow's exponent: the bar shape term's unless given
};

double Evaluate(const Case& c) {
    if (c.function == "sin") return RoundedSin(c.x);
    if (c.function == "tan") return RoundedTan(c.x);
    return RoundedPow(c.x, c.y);
}

TEST(RoundedMathTest, AgreesWithTheCorrectlyRoundedValue) {
    const Case cases[] = {
        {"sin", 0x1.2be23f2d861fbp+1, 0x1.6ed72294dc1f5p-1},   // 0.7164851004327475458846
        {"sin", 0x1.d4a9659abb27fp+0, 0x1.eecd9527e932bp-1},   // 0.9664122210711856841951
        {"sin", 0x1.6fc89451a711ep+1, 0x1.0f7063ea10da3p-2},   // 0.2650771724331325852589
        {"sin", 0x1.6dd1853d80edfp+1, 0x1.1e908dc7cd293p-2},   // 0.2798483040999510670835
        {"sin", 0x1.29c3c0970c71cp-3, 0x1.28b778c3cf52dp-3},   // 0.1448811945682932228441
        {"tan", 0x1.36f750bf30381p-3, 0x1.3960cb47dc84bp-3},   // 0.1530166512780531535565
        {"tan", 0x1.bc84cac9e01bcp+0, -0x1.7eec2d44719ebp+2},  // -5.983165089454340902232
        {"tan", 0x1.ba2ca51229d9cp-4, 0x1.bbe66d7e2171fp-4},   // 0.1083740498598584274989
        {"tan", 0x1.7bf93bd3fbbb3p-3, 0x1.8064f5bdbfb09p-3},   // 0.1876925657779440343808
        {"tan", 0x1.582cb0b5d113fp+1, -0x1.f2196a701d18ep-2},  // -0.4864250784806011529192
        {"pow", 0x1.ad20c92a14908p-1, 0x1.94999b8ebaadfp-1},   // 0.7902344333391190800294
        {"pow", 0x1.e737911d98c74p+0, 0x1.2de4a8a442330p+1},   // 2.358540611462011105224
        {"pow", 0x1.c884b68b22976p+0, 0x1.14cd120b813f9p+1},   // 2.162508254640212567935
        {"pow", 0x1.45b7d54bc5ef8p+0, 0x1.60f25ed2703f8p+0},   // 1.378698278786258168825
        {"pow", 0x1.15fcc9a53a8b2p-1, 0x1.c590d5f484987p-2},   // 0.4429353170864022967879
        // The quadrants of sin and tan, and exact values.
        {"sin", -0x1.2be23f2d861fbp+1, -0x1.6ed72294dc1f5p-1},
        {"sin", 0x1.921fb54442d18p+0, 1},                     // the double nearest π/2
        {"tan", 0x1.921fb54442d18p-1, 0x1.fffffffffffffp-1},  // the double nearest π/4: 0.99999999999999994
        {"pow", 1, 1},
        // Bases whose products once overflowed the double-double splitting: S = 1d300 and e = 1d300.
        {"pow", 5e301, std::numeric_limits<double>::infinity()},
        {"pow", 1e-302, 0},
        {"pow", 0x1.fffffffffffffp+1023, std::numeric_limits<double>::infinity()},
        {"pow", 0x1p-1022, 0},
        // Powers just above the smallest normal double and just below the largest, once left to the C library
        // (MinGW's gives the neighbour of the first).
        {"pow", 0x1.c260cd13eee4ap+56, 0x1.17805911f6149p-1022, -0x1.1fc69240a8df2p+4},
        {"pow", 2, 0x1.fc769e9b9c396p+1023, 1023.99},
        // The fast paths' edges: the points of the turn's table where sin or cos is 0 or ±1, the first point off 0
        // and the ends of the range; for pow the logarithm's table at its rounding boundaries and its last entry,
        // which stands for the next power of two, a subnormal result's base, a base whose logarithm's parts
        // cancel (once answered from a wrong multiple of ln 2/64), and the largest exponents the fast path takes.
        {"sin", 0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53},  // the double nearest π
        {"tan", 0x1.921fb54442d18p+1, -0x1.1a62633145c07p-53},
        {"sin", -0x1.921fb54442d18p+1, -0x1.1a62633145c07p-53},
        {"sin", 0x1.921fb54442d18p+2, -0x1.1a62633145c07p-52},  // 2π
        {"tan", 0x1.921fb54442d18p+2, -0x1.1a62633145c07p-52},
        {"sin", 0x1.2d97c7f3321d2p+2, -1},  // 3π/2
        {"tan", 0x1.2d97c7f3321d2p+2, 0x1.3570efd768923p+52},
        {"sin", 0x1.921fb54442d18p-6, 0x1.92155f7a3667ep-6},  // π/128
        {"tan", 0x1.921fb54442d19p-6, 0x1.92346247a91f1p-6},
        {"sin", 1e5, 0x1.24daa9c527e96p-5},
        {"tan", 1e5, -0x1.250a9d503313dp-5},
        {"sin", -99999.5, -0x1.055f282f41bdap-1},
        {"tan", -99999.5, 0x1.2ff648174063dp-1},
        {"sin", 0x1.0000000000001p-26, 0x1.0000000000001p-26},
        {"pow", 0x1.ff8p-1, 0x1.ff555c723370cp-1},
        {"pow", 0x1.ff7ffffffffffp-1, 0x1.ff555c723370bp-1},
        {"pow", 0x1.008p+0, 0x1.00aab8e1f2d68p+0},
        {"pow", 0x1.007ffffffffffp+0, 0x1.feab7158c87aap-1, -1.33333333},
        {"pow", 0x1.8p-1022, 0x1.eab5536a3a356p-767, 0.75},
        {"pow", 0x1.fffffffffffffp-1, 0x1.fffffffffff38p-1, 200.5},
        {"pow", 0x1.fffffffffffffp-1, 0x1.ffffa2dab23ffp-1, 0x1.749558e46e4a0p+34},
        {"pow", 0x1.0000000000001p+0, 0x1.00000000001p+0, 255.9},
        {"pow", 3, 0x1.aea88d5cbe264p+405, 256},
        {"pow", 0.5, 0x1.6a09e667f3bcdp+255, -255.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Evaluate(c), c.expected) << c.function << "(" << std::hexfloat << c.x << ")";
    }
}

// Results that come closest to a midpoint between two doubles, where a rounding test needs the most bits (the
// count after the rounding bit that are its opposite): the hardest found near the arguments of designs
// (scripts/find-rounding-hard-cases.py), the hardest of a sample of the published worst cases of sin and tan over
// 0 … π (V. Lefèvre's testlibm data, 2020), and powers that are exactly midpoints, which no enclosure decides.
TEST(RoundedMathTest, DecidesTheHardCases) {
    const Case cases[] = {
        // Design angles in radians and bar ratios.
        {"sin", 0x1.db665655baeecp-1, 0x1.99f97604b66cfp-1},  // 12 bits, 53.2°
        {"sin", 0x1.1318eeed6c321p+0, 0x1.c240a39d192a8p-1},  // 12 bits, 61.57°
        {"tan", 0x1.1712eea399f52p-1, 0x1.3671da8823845p-1},  // 15 bits, 31.23°
        {"tan", 0x1.2a771b415f397p-2, 0x1.3336f7b71a136p-2},  // 10 bits, 16.7°
        {"pow", 0x1.34ff1a0c934ffp-2, 0x1.9e827e7953ff9p-3},  // 17 bits
        {"pow", 0x1.3e50d79435e51p+2, 0x1.0fad88710d768p+3},  // 17 bits
        // Published worst cases.
        {"sin", 0x1.3b727649b9393p+0, 0x1.e2eea3c28d13cp-1},    // 51 bits
        {"sin", 0x1.54b3504c6b4a3p-1, 0x1.3c1b936417dddp-1},    // 51 bits
        {"sin", 0x1.043e268ba402ap+1, 0x1.ca3e4da58b3bdp-1},    // 49 bits, in the second quadrant
        {"sin", 0x1.0aedf4dd4ccf8p-2, 0x1.07eab153a3ce1p-2},    // 48 bits
        {"tan", 0x1.67fffffffe845p-19, 0x1.6800000002398p-19},  // 63 bits: beyond the second path
        {"tan", 0x1.3a20addcadf74p-2, 0x1.445ded9b4c063p-2},    // 50 bits
        {"tan", 0x1.42fbbcfb8a2abp-2, 0x1.4e2360da6789dp-2},    // 50 bits
        {"tan", 0x1.0ba3ffadac42cp+0, 0x1.b9a47878b089dp+0},    // 49 bits
        // Next to the poles of tan, the doubles on either side of π/2: −cos r / sin r for r of 2^-54.
        {"tan", 0x1.921fb54442d18p+0, 0x1.d02967c31cdb5p+53},
        {"tan", 0x1.921fb54442d19p+0, -0x1.617a15494767ap+52},
        // Exact midpoints, rounded to the even neighbour: (2^27 − 1)² and c³ = (c²)^1.5 for c = 208065.
        {"pow", 0x1.ffffffcp+26, 0x1.ffffff8p+53, 2},
        {"pow", 0x1.428b1d302p+35, 0x1.00011add69b2p+53, 1.5},
        {"pow", 0x1.428b1d302p-5, 0x1.00011add69b2p-7, 1.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Evaluate(c), c.expected) << c.function << "(" << std::hexfloat << c.x << ", " << c.y << ")";
    }
}

// sin x, tan x and tan y together give the bits of the three functions, on every path and every pairing of two
// paths in the two lanes: design angles, the table's points, the hard cases, the arguments beyond the fast paths'
// range and the C library's.
TEST(RoundedMathTest, SinAndTansTogetherAgreeWithEach) {
    const double arguments[] = {0.17453292,
                                1.5707963,
                                0x1.921fb54442d18p+0,
                                0x1.921fb54442d19p+0,
                                -0x1.2be23f2d861fbp+1,
                                0x1.3b727649b9393p+0,
                                0x1.67fffffffe845p-19,
                                0x1.1712eea399f52p-1,
                                0x1.8p-27,
                                1e-300,
                                -0.0,
                                99999.5,
                                123456.75,
                                0x1p62,
                                0x1p70,
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
    const auto bits = [](double v) {
        return std::isnan(v) ? std::string("NaN") : (std::ostringstream() << std::hexfloat << v).str();
    };
    for (const double x : arguments) {
        for (const double y : arguments) {
            const SineAndTangents all = RoundedSinAndTans(x, y);
            EXPECT_EQ(bits(all.sine), bits(RoundedSin(x))) << std::hexfloat << x << ", " << y;
            EXPECT_EQ(bits(all.tangent), bits(RoundedTan(x))) << std::hexfloat << x << ", " << y;
            EXPECT_EQ(bits(all.otherTangent), bits(RoundedTan(y))) << std::hexfloat << x << ", " << y;
            EXPECT_EQ(std::signbit(all.sine), std::signbit(RoundedSin(x))) << std::hexfloat << x << ", " << y;
            EXPECT_EQ(std::signbit(all.otherTangent), std::signbit(RoundedTan(y)))
                << std::hexfloat << x << ", " << y;
        }
    }
}

TEST(RoundedMathTest, KeepsTheEdgesOfTheCLibrary) {
    EXPECT_TRUE(std::signbit(RoundedSin(-0.0)));
    EXPECT_TRUE(std::signbit(RoundedTan(-0.0)));
    EXPECT_TRUE(std::isnan(RoundedSin(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(RoundedPow(-2, 0.5)));
    EXPECT_EQ(RoundedPow(0, 1.33333333), 0);
    EXPECT_EQ(RoundedPow(2, 0), 1);
    EXPECT_EQ(RoundedPow(10, 400), std::numeric_limits<double>::infinity());
    EXPECT_EQ(RoundedPow(2, 10), 1024);
}

}  // namespace
