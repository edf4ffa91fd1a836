#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>

#include "ScreenDesign.h"

namespace {

TEST(ScreenDesign, FreshRecordHoldsTheDefaults) {
    const ScreenDesign d;
    struct Member {
        const char* name;
        double actual;
        double expected;
    };
    const Member members[] = {
        {"α", d.m_screenAngle, 60},       {"α1", d.m_expansionAngle, 20}, {"e", d.m_barGap, 0.02},
        {"g", d.m_gravity, 9.81},         {"h2", d.m_freeboard, 0.3},     {"h", d.m_waterDepth, 0.4},
        {"k", d.m_cloggingFactor, 3},     {"K总", d.m_peakFactor, 1.5},   {"Q", d.m_flow, 0},
        {"W1", d.m_screeningsRate, 0.07}, {"V", d.m_screenVelocity, 0.9}, {"S", d.m_barWidth, 0.01},
        {"W", d.m_dailyScreenings, 0},    {"n", d.m_gapCount, 0},         {"L2", d.m_outletLength, 0},
        {"L1", d.m_inletLength, 0},       {"L", d.m_chamberLength, 0},    {"H1", d.m_depthBefore, 0},
        {"h1", d.m_headLoss, 0},          {"h0", d.m_cleanHeadLoss, 0},   {"H", d.m_depthAfter, 0},
        {"B1", d.m_channelWidth, 0.65},   {"取n", d.m_gapCountTaken, 0},
    };
    for (const Member& m : members) {
        // Bit for bit: a default of -0 instead of 0 would show differently nowhere, but would be a different
        // record.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(m.actual), std::bit_cast<std::uint64_t>(m.expected)) << m.name;
    }
    EXPECT_EQ(std::bit_cast<std::uint32_t>(d.m_screenWidth), std::bit_cast<std::uint32_t>(0.0f));
    EXPECT_EQ(d.m_shapeFactor, 2.42f);
}

TEST(ScreenDesign, ShapeFactorIsHeldInSinglePrecision) {
    const ScreenDesign d;
    EXPECT_EQ(static_cast<double>(d.m_shapeFactor), 2.4200000762939453);
    EXPECT_NE(static_cast<double>(d.m_shapeFactor), 2.42);
}

// The field exchange and the window address members by name, but the declared order and the widths are part
// of the record: B and β are the only floats, and they sit between B1 and 取n.
static_assert(sizeof(ScreenDesign::m_screenWidth) == 4 && sizeof(ScreenDesign::m_shapeFactor) == 4);
static_assert(offsetof(ScreenDesign, m_screenAngle) == 0);
static_assert(offsetof(ScreenDesign, m_channelWidth) == 21 * sizeof(double));
static_assert(offsetof(ScreenDesign, m_screenWidth) == 22 * sizeof(double));
static_assert(offsetof(ScreenDesign, m_shapeFactor) == 22 * sizeof(double) + sizeof(float));
static_assert(offsetof(ScreenDesign, m_gapCountTaken) == 23 * sizeof(double));

}  // namespace
