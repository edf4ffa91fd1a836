#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "DesignCalculation.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The results, addressed by their symbol.
enum class Result { n, nTaken, B, h0, h1, H, L1, L2, H1, L, W };

const char* Symbol(Result r) {
    static const char* const symbols[] = {"n", "取n", "B", "h0", "h1", "H", "L1", "L2", "H1", "L", "W"};
    return symbols[static_cast<int>(r)];
}

double Read(const ScreenDesign& d, Result r) {
    switch (r) {
        case Result::n:
            return d.m_gapCount;
        case Result::nTaken:
            return d.m_gapCountTaken;
        case Result::B:
            return static_cast<double>(d.m_screenWidth);
        case Result::h0:
            return d.m_cleanHeadLoss;
        case Result::h1:
            return d.m_headLoss;
        case Result::H:
            return d.m_depthAfter;
        case Result::L1:
            return d.m_inletLength;
        case Result::L2:
            return d.m_outletLength;
        case Result::H1:
            return d.m_depthBefore;
        case Result::L:
            return d.m_chamberLength;
        case Result::W:
            return d.m_dailyScreenings;
    }
    return 0;
}

// A result as the window shows it, to 15 significant digits (6 for the single-precision width), with the
// classes of the IEEE specials spelt inf, -inf and nan. C's %g rounds correctly from the exact value, which
// for the values below is the same as the window's rounding.
std::string Shown(const ScreenDesign& d, Result r) {
    const double v = Read(d, r);
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", r == Result::B ? 6 : 15, v);
    return text;
}

struct Input {
    double ScreenDesign::*member;
    double value;
};

struct Expected {
    Result result;
    const char* shown;
};

struct CalculationCase {
    const char* name;
    std::vector<Input> inputs;  // on top of the defaults
    std::vector<Expected> expected;
};

// A record whose gap count comes out as exactly the wanted value: the flow from the estimate, then a search
// of the neighbouring flows and velocities, a few units in the last place either way. Fails the test if none
// does.
ScreenDesign DesignWithGapCount(double gapCount) {
    ScreenDesign d;
    d.m_flow = 1;
    CalculateDesign(d);
    const double estimate = gapCount / d.m_gapCount;
    const double velocity = d.m_screenVelocity;
    for (int velocityStep = 0; velocityStep < 32; ++velocityStep) {
        d.m_screenVelocity = velocity;
        for (int i = 0; i < velocityStep; ++i) d.m_screenVelocity = std::nextafter(d.m_screenVelocity, kInf);
        double flow = estimate;
        for (int i = 0; i < 64; ++i) flow = std::nextafter(flow, -kInf);
        for (int flowStep = 0; flowStep < 128; ++flowStep, flow = std::nextafter(flow, kInf)) {
            d.m_flow = flow;
            CalculateDesign(d);
            if (d.m_gapCount == gapCount) return d;
        }
    }
    ADD_FAILURE() << "no flow and velocity near the estimate give a gap count of exactly " << gapCount;
    return d;
}

using R = Result;
using Record = ScreenDesign;

const CalculationCase kCases[] = {
    {"defaults with no flow",
     {},
     {{R::n, "0"},
      {R::nTaken, "0"},
      {R::B, "0"},
      {R::h0, "0.0343367112364251"},
      {R::h1, "0.103010133709275"},
      {R::H, "0.803010133709275"},
      {R::L1, "-0.892930177865954"},
      {R::L2, "-0.446465088932977"},
      {R::H1, "0.7"},
      {R::L, "0.564749938306187"},
      {R::W, "0"}}},
    {"flow 0.2",
     {{&Record::m_flow, 0.2}},
     {{R::n, "25.8501348417574"},
      {R::nTaken, "26"},
      {R::B, "0.8"},
      {R::h0, "0.0343367112364251"},
      {R::h1, "0.103010133709275"},
      {R::H, "0.803010133709275"},
      {R::L1, "0.206060826653"},
      {R::L2, "0.1030304133265"},
      {R::H1, "0.7"},
      {R::L, "2.21323644508462"},
      {R::W, "0.8064"}}},
    {"flow 0.1: fraction above one half rounds up",
     {{&Record::m_flow, 0.1}},
     {{R::n, "12.9250674208787"}, {R::nTaken, "13"}}},
    {"flow 0.15: fraction below one half rounds down",
     {{&Record::m_flow, 0.15}},
     {{R::n, "19.3876011313181"}, {R::nTaken, "19"}}},
    {"flow 0.19600156: an exact width of 0.75 goes down to 0.7",
     {{&Record::m_flow, 0.19600156}},
     {{R::n, "25.3333337759741"}, {R::nTaken, "25"}, {R::B, "0.7"}, {R::L1, "0.0686869203826777"}}},
    {"negative flow: the taken count and the width go toward zero",
     {{&Record::m_flow, -0.1}},
     {{R::n, "-12.9250674208787"}, {R::nTaken, "-12"}, {R::B, "-0.3"}}},
    {"no bar gap: infinite gaps and head losses, width from a NaN",
     {{&Record::m_flow, 0.2}, {&Record::m_barGap, 0}},
     {{R::n, "inf"},
      {R::nTaken, "0"},
      {R::B, "0.1"},
      {R::h0, "inf"},
      {R::h1, "inf"},
      {R::H, "inf"},
      {R::L1, "-0.755556302301085"}}},
    {"no bar gap and no flow: NaN gaps",
     {{&Record::m_barGap, 0}},
     {{R::n, "nan"}, {R::nTaken, "0"}, {R::B, "0.1"}, {R::h0, "inf"}}},
    {"no water depth",
     {{&Record::m_flow, 0.2}, {&Record::m_waterDepth, 0}},
     {{R::n, "inf"}, {R::nTaken, "0"}, {R::B, "0.1"}, {R::H, "0.403010133709275"}}},
    {"no velocity: infinite gaps, no head loss",
     {{&Record::m_flow, 0.2}, {&Record::m_screenVelocity, 0}},
     {{R::n, "inf"}, {R::nTaken, "0"}, {R::h0, "0"}, {R::h1, "0"}}},
    {"no velocity and no flow", {{&Record::m_screenVelocity, 0}}, {{R::n, "nan"}, {R::nTaken, "0"}}},
    {"negative bar width: head losses are NaN",
     {{&Record::m_flow, 0.2}, {&Record::m_barWidth, -0.01}},
     {{R::h0, "nan"}, {R::h1, "nan"}, {R::H, "nan"}, {R::H1, "0.7"}}},
    {"no widening angle: infinite lengths",
     {{&Record::m_flow, 0.2}, {&Record::m_expansionAngle, 0}},
     {{R::L1, "inf"}, {R::L2, "inf"}, {R::L, "inf"}, {R::B, "0.8"}}},
    {"no widening angle and no flow: lengths run to minus infinity",
     {{&Record::m_expansionAngle, 0}},
     {{R::L1, "-inf"}, {R::L2, "-inf"}, {R::L, "-inf"}}},
    {"no variation coefficient",
     {{&Record::m_flow, 0.2}, {&Record::m_peakFactor, 0}},
     {{R::W, "inf"}, {R::n, "25.8501348417574"}}},
    {"no variation coefficient and no flow", {{&Record::m_peakFactor, 0}}, {{R::W, "nan"}}},
    {"infinite flow: the width takes the round-up branch",
     {{&Record::m_flow, kInf}},
     {{R::n, "inf"}, {R::nTaken, "0"}, {R::B, "0.1"}, {R::W, "inf"}}},
    {"minus infinite flow: the width goes to zero",
     {{&Record::m_flow, -kInf}},
     {{R::n, "-inf"}, {R::nTaken, "0"}, {R::B, "0"}, {R::W, "-inf"}}},
    {"huge flow: beyond 2^63 the count is 0, beyond the float range the width is infinite",
     {{&Record::m_flow, 1e300}},
     {{R::nTaken, "0"}, {R::B, "0.1"}}},
    {"gap count beyond 2^31 wraps in 32 bits",
     {{&Record::m_flow, 2147483653.25 / 129.250674208787}},
     {{R::nTaken, "-2147483643"}}},
};

void PrintTo(const CalculationCase& c, std::ostream* out) {
    *out << c.name;
}

class CalculationCases : public ::testing::TestWithParam<CalculationCase> {};

TEST_P(CalculationCases, ResultsAsShown) {
    const CalculationCase& c = GetParam();
    ScreenDesign d;
    for (const Input& in : c.inputs) d.*in.member = in.value;
    CalculateDesign(d);
    for (const Expected& e : c.expected) {
        EXPECT_EQ(Shown(d, e.result), e.shown) << Symbol(e.result) << " in \"" << c.name << "\"";
    }
}

// A test name from the case's description, up to its colon: "no bar gap and no flow" becomes
// NoBarGapAndNoFlow.
std::string CaseName(const ::testing::TestParamInfo<CalculationCase>& row) {
    std::string name;
    bool wordStart = true;
    for (const char* c = row.param.name; *c != '\0' && *c != ':'; ++c) {
        const bool alnum = std::isalnum(static_cast<unsigned char>(*c)) != 0;
        if (alnum) name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        wordStart = !alnum;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, CalculationCases, ::testing::ValuesIn(kCases), CaseName);

TEST(CalculateDesign, WidthIsTheNearestFloatOfItsTenth) {
    ScreenDesign d;
    d.m_flow = 0.2;
    CalculateDesign(d);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(d.m_screenWidth), std::bit_cast<std::uint32_t>(0.8f));
    EXPECT_EQ(static_cast<double>(d.m_screenWidth), 0.800000011920929);
    // The inlet length carries the single-precision width: a double width of 0.8 would give 0.2060606...
    EXPECT_EQ(d.m_inletLength, (static_cast<double>(0.8f) - 0.65) / (2 * std::tan((20 * 3.1415926) / 180)));
    EXPECT_GT(std::fabs(d.m_inletLength - (0.8 - 0.65) / (2 * std::tan((20 * 3.1415926) / 180))), 1e-9);
}

TEST(CalculateDesign, ExactHalfGapCountRoundsDown) {
    struct TieCase {
        double gapCount;
        double taken;
    };
    const TieCase ties[] = {{12.5, 12}, {12.500001, 13}, {25.5, 25}, {25.51, 26}, {0.5, 0}, {-12.5, -12}};
    for (const TieCase& tie : ties) {
        const ScreenDesign d = DesignWithGapCount(tie.gapCount);
        EXPECT_EQ(d.m_gapCountTaken, tie.taken) << "gap count " << tie.gapCount;
    }
}

TEST(CalculateDesign, WidthComesFromTheFractionalGapCount) {
    const ScreenDesign d = DesignWithGapCount(25.4);
    EXPECT_EQ(d.m_gapCountTaken, 25);
    // 24.4 bars of 0.01 m and 25.4 gaps of 0.02 m make 0.752 m, which is 0.8; 25 gaps would make 0.74, 0.7.
    EXPECT_EQ(d.m_screenWidth, 0.8f);
}

TEST(CalculateDesign, SecondCallGivesTheSameRecord) {
    for (double flow : {0.0, 0.2, 0.19600156, -3.0, kInf, std::nan("")}) {
        ScreenDesign once;
        once.m_flow = flow;
        CalculateDesign(once);
        ScreenDesign twice = once;
        CalculateDesign(twice);
        EXPECT_EQ(std::memcmp(&once, &twice, sizeof once), 0) << "flow " << flow;
    }
}

// Random records over realistic and extreme inputs: whatever the inputs, the rounding rules hold.
class RandomDesigns : public ::testing::Test {
  protected:
    std::mt19937_64 random{20261216};

    double Pick(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }

    ScreenDesign Next() {
        ScreenDesign d;
        d.m_flow = Pick(0, 50);
        d.m_barGap = Pick(0.001, 0.2);
        d.m_barWidth = Pick(0.001, 0.05);
        d.m_waterDepth = Pick(0.05, 3);
        d.m_screenVelocity = Pick(0.1, 2);
        d.m_screenAngle = Pick(1, 90);
        d.m_expansionAngle = Pick(1, 60);
        CalculateDesign(d);
        return d;
    }
};

TEST_F(RandomDesigns, TakenGapCountIsWithinOneHalfOfTheComputedOne) {
    for (int i = 0; i < 200000; ++i) {
        const ScreenDesign d = Next();
        if (!(d.m_gapCount > 0 && d.m_gapCount < 2147483648.0)) continue;
        ASSERT_LE(std::fabs(d.m_gapCountTaken - d.m_gapCount), 0.5) << "gap count " << d.m_gapCount;
        ASSERT_EQ(d.m_gapCountTaken, std::trunc(d.m_gapCountTaken));
        // An exact half goes down, everything above it up.
        const double fraction = d.m_gapCount - std::trunc(d.m_gapCount);
        ASSERT_EQ(d.m_gapCountTaken, fraction > 0.5 ? std::trunc(d.m_gapCount) + 1 : std::trunc(d.m_gapCount));
    }
}

TEST_F(RandomDesigns, WidthIsAWholeNumberOfTenthsWithinHalfATenth) {
    for (int i = 0; i < 200000; ++i) {
        const ScreenDesign d = Next();
        const double unrounded = static_cast<double>(
            static_cast<float>(((d.m_gapCount - 1) * d.m_barWidth) + (d.m_barGap * d.m_gapCount)));
        const double tenths = std::round(static_cast<double>(d.m_screenWidth) * 10);
        ASSERT_EQ(d.m_screenWidth, static_cast<float>(tenths / 10)) << "width " << unrounded;
        ASSERT_LE(std::fabs(tenths / 10 - unrounded), 0.05 + 1e-6) << "width " << unrounded;
    }
}

}  // namespace
