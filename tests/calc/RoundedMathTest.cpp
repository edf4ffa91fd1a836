// The correctly rounded sin, tan and pow against values rounded from 250-bit references (mpmath). The first
// cases are inputs where a C library's own function returns the neighbouring double: glibc's for these, and the
// test runs in the Windows build under Wine too, against MinGW's C library.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "RoundedMath.h"

namespace {

struct Case {
    std::string function;
    double x;
    double expected;
};

double Evaluate(const Case& c) {
    if (c.function == "sin") return RoundedSin(c.x);
    if (c.function == "tan") return RoundedTan(c.x);
    return RoundedPow(c.x, 1.33333333);  // the bar shape term's exponent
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Evaluate(c), c.expected) << c.function << "(" << std::hexfloat << c.x << ")";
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
