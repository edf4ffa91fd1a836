// The numbers that the design rules state: each text gives exactly the double its literal would, in the
// record's unit, and a band writes itself as the rules' texts write it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "DesignRules.h"
#include "StatedNumber.h"

namespace {

TEST(StatedNumber, IsTheDoubleOfItsLiteralInTheRecordsUnit) {
    const struct {
        StatedNumber stated;
        double literal;
    } cases[] = {
        {Stated("0.6", kMetresPerSecond), 0.6},   {Stated("1.0", kMetresPerSecond), 1.0},
        {Stated("1.5", kMillimetres), 0.0015},    {Stated("16", kMillimetres), 0.016},
        {Stated("10", kMillimetres), 0.010},      {Stated("100", kMillimetres), 0.1},
        {Stated("0.15", kMetres), 0.15},          {Stated("0.64"), 0.64},
        {Stated("0.2", kCubicMetresPerDay), 0.2}, {Stated("25.5", kMillimetres), 0.0255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(c.stated.value), std::bit_cast<std::uint64_t>(c.literal))
            << c.stated.text;
    }
}

TEST(StatedNumber, WritesItselfWithItsUnit) {
    EXPECT_EQ(rule::kMostScreeningsByHand.Text(), "0.2 m³/d");
    EXPECT_EQ(rule::kLeastMechanicalAngle.Text(), "60°");
    EXPECT_EQ(rule::kLeastMechanicalScreens.Text(), "2 台");
    EXPECT_EQ(rule::kSquareBarContraction.Text(), "0.64");
}

TEST(StatedRange, WritesItselfAsTheRulesDo) {
    const struct {
        StatedRange range;
        const char* text;
        const char* requirement;
    } cases[] = {
        {rule::kScreenVelocity, "0.6—1.0 m/s", "应不小于 0.6 m/s 且不大于 1.0 m/s"},
        {rule::kMechanicalAngle, "60°—90°", "应不小于 60° 且不大于 90°"},
        {rule::kHandCoarseGap, "25—40 mm", "应不小于 25 mm 且不大于 40 mm"},
        {AtMost(rule::kMostHeadLoss), "不大于 0.15 m", "应不大于 0.15 m"},
        {Above(Stated("0")), "大于 0", "应大于 0"},
        {AtLeast(Stated("1")), "不小于 1", "应不小于 1"},
        {{Stated("0", kDegrees), Stated("90", kDegrees), true, false},
         "大于 0° 且不大于 90°",
         "应大于 0° 且不大于 90°"},
        {{Stated("0", kDegrees), Stated("90", kDegrees), true, true},
         "大于 0° 且小于 90°",
         "应大于 0° 且小于 90°"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.range.Text(), c.text);
        EXPECT_EQ(c.range.Requirement(), c.requirement);
    }
}

TEST(StatedRange, HoldsItsEndsAsMarked) {
    const StatedRange special = rule::kSpecialCoarseGap;  // (40, 100] mm
    EXPECT_FALSE(special.Contains(0.040));
    EXPECT_TRUE(special.Contains(0.0401));
    EXPECT_TRUE(special.Contains(0.100));
    EXPECT_FALSE(special.Contains(0.1001));
    EXPECT_TRUE(kAnyValue.Contains(-1e300));
}

}  // namespace
