// The design checks: which fields get which findings for the designs an engineer meets, where each range
// begins and ends, and what the texts say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "DesignCalculation.h"
#include "DesignChecks.h"

namespace {

using M = DesignMember;
using L = FindingLevel;
using Inputs = std::vector<std::pair<M, double>>;

ScreenDesign Calculated(const Inputs& inputs) {
    ScreenDesign design;
    for (const auto& [member, value] : inputs) SetValue(design, member, value);
    CalculateDesign(design);
    return design;
}

// A finding reduced to what decides where it shows: its level and its fields.
struct Cue {
    L level;
    std::vector<M> members;
    auto operator<=>(const Cue&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cue& cue) {
    out << (cue.level == L::Warning ? "warning on" : "note on");
    for (M m : cue.members) out << ' ' << InfoOf(m).key;
    return out;
}

std::vector<Cue> CuesOf(const std::vector<Finding>& findings) {
    std::vector<Cue> cues;
    for (const Finding& f : findings) cues.push_back(Cue{f.level, f.members});
    std::sort(cues.begin(), cues.end());
    return cues;
}

struct DesignCase {
    const char* name;
    Inputs inputs;
    std::vector<Cue> expected;
};

std::ostream& operator<<(std::ostream& out, const DesignCase& c) {
    return out << c.name;
}

class FindingsOfADesign : public testing::TestWithParam<DesignCase> {};

TEST_P(FindingsOfADesign, AreOnTheExpectedFields) {
    const DesignCase& c = GetParam();
    std::vector<Cue> expected = c.expected;
    std::sort(expected.begin(), expected.end());
    const ScreenDesign design = Calculated(c.inputs);
    EXPECT_EQ(CuesOf(CheckDesign(design)), expected);
    const auto warnings =
        std::count_if(expected.begin(), expected.end(), [](const Cue& cue) { return cue.level == L::Warning; });
    EXPECT_EQ(CountDesignWarnings(design), warnings);
}

// Expected sets derived from the rules by hand: with Q = 0.2 the default design has n 25.85 (取n 26), B 0.8 m,
// h1 0.103 m, v1 = 0.2 / (0.65 × 0.4) = 0.769 m/s and W = 0.806 m³/d.
const DesignCase kDesigns[] = {
    {"fresh window: no flow", {}, {{L::Warning, {M::Flow}}}},
    {"flow 0.2: only the cleaning note", {{M::Flow, 0.2}}, {{L::Note, {M::DailyScreenings}}}},
    // n 19.39 (取n 19, V′ = 1.224), B 0.6 ≤ B1 0.65, h1 0.183.
    {"flow 0.2, velocity 1.2",
     {{M::Flow, 0.2}, {M::ScreenVelocity, 1.2}},
     {{L::Warning, {M::ScreenVelocity}},
      {L::Warning, {M::GapCountTaken}},
      {L::Warning, {M::OutletLength, M::InletLength, M::ScreenWidth}},
      {L::Warning, {M::HeadLoss}},
      {L::Note, {M::DailyScreenings}}}},
    {"flow 0.2, angle 45: mechanical cleaning wants 60 or more",
     {{M::Flow, 0.2}, {M::ScreenAngle, 45}},
     {{L::Warning, {M::ScreenAngle}}, {L::Note, {M::DailyScreenings}}}},
    {"few screenings, angle 45: hand cleaning allows it",
     {{M::Flow, 0.2}, {M::ScreeningsRate, 0.01}, {M::ScreenAngle, 45}},
     {}},
    // n infinite, h0, h1 and H infinite; 取n 0 and B 0.1 are numbers. The width and head-loss criteria are
    // formed of e and stand aside for its own warning.
    {"no bar gap",
     {{M::Flow, 0.2}, {M::BarGap, 0}},
     {{L::Warning, {M::BarGap}},
      {L::Warning, {M::GapCount}},
      {L::Warning, {M::CleanHeadLoss}},
      {L::Warning, {M::HeadLoss}},
      {L::Warning, {M::DepthAfter}},
      {L::Note, {M::DailyScreenings}}}},
    {"no widening angle: the lengths are infinite",
     {{M::Flow, 0.2}, {M::ExpansionAngle, 0}},
     {{L::Warning, {M::ExpansionAngle}},
      {L::Warning, {M::InletLength}},
      {L::Warning, {M::OutletLength}},
      {L::Warning, {M::ChamberLength}},
      {L::Note, {M::DailyScreenings}}}},
    {"every input that must be positive, at zero",
     {{M::Flow, 0.2},
      {M::PeakFactor, 0},
      {M::ScreenVelocity, 0},
      {M::BarWidth, 0},
      {M::WaterDepth, 0},
      {M::Gravity, 0},
      {M::ChannelWidth, 0},
      {M::ShapeFactor, 0}},
     {{L::Warning, {M::PeakFactor}},
      {L::Warning, {M::ScreenVelocity}},
      {L::Warning, {M::BarWidth}},
      {L::Warning, {M::WaterDepth}},
      {L::Warning, {M::Gravity}},
      {L::Warning, {M::ChannelWidth}},
      {L::Warning, {M::ShapeFactor}},
      // Q / (e·h·V) with h = V = 0; W = Q·W1·86400 / (0·1000); h0 = 0·V²/(2·0) = 0/0.
      {L::Warning, {M::GapCount}},
      {L::Warning, {M::CleanHeadLoss}},
      {L::Warning, {M::HeadLoss}},
      {L::Warning, {M::DepthAfter}},
      {L::Warning, {M::DailyScreenings}}}},
    {"negative inputs that may be zero",
     {{M::Flow, 0.2}, {M::CloggingFactor, 0.5}, {M::ScreeningsRate, -0.01}, {M::Freeboard, -0.1}},
     {{L::Warning, {M::CloggingFactor}}, {L::Warning, {M::ScreeningsRate}}, {L::Warning, {M::Freeboard}}}},
    {"an angle past the vertical is one warning, not two",
     {{M::Flow, 0.2}, {M::ScreenAngle, 95}},
     {{L::Warning, {M::ScreenAngle}}, {L::Note, {M::DailyScreenings}}}},
    // B is 0.8 m in single precision, 1.2e-8 m wider than B1: no widening, as the drawing sees it too.
    {"flow 0.2, channel as wide as the screen",
     {{M::Flow, 0.2}, {M::ChannelWidth, 0.8}},
     {{L::Warning, {M::OutletLength, M::InletLength, M::ScreenWidth}}, {L::Note, {M::DailyScreenings}}}},
    {"a huge flow is infinite",
     {{M::Flow, std::numeric_limits<double>::infinity()}},
     {{L::Warning, {M::GapCount}}, {L::Warning, {M::DailyScreenings}}}},
};
INSTANTIATE_TEST_SUITE_P(Designs, FindingsOfADesign, testing::ValuesIn(kDesigns));

// One criterion at the ends of its range: the ends belong to the range, just past them does not.
struct BoundaryCase {
    const char* name;
    Inputs inputs;
    M field;
    int expectedOnField;  // findings on that field
};

std::ostream& operator<<(std::ostream& out, const BoundaryCase& c) {
    return out << c.name;
}

class RangeBoundary : public testing::TestWithParam<BoundaryCase> {};

TEST_P(RangeBoundary, FindsOnlyOutsideTheRange) {
    const BoundaryCase& c = GetParam();
    const std::vector<Finding> findings = CheckDesign(Calculated(c.inputs));
    const auto onField = std::count_if(findings.begin(), findings.end(), [&](const Finding& f) {
        return std::find(f.members.begin(), f.members.end(), c.field) != f.members.end();
    });
    EXPECT_EQ(onField, c.expectedOnField);
}

// For the channel velocity, h = B1 = 0.5 makes v1 = 4Q exactly; for the screenings, K总 = 864 makes W = Q·W1/10.
const BoundaryCase kBoundaries[] = {
    {"V 0.6", {{M::Flow, 0.2}, {M::ScreenVelocity, 0.6}}, M::ScreenVelocity, 0},
    {"V 1.0", {{M::Flow, 0.2}, {M::ScreenVelocity, 1.0}}, M::ScreenVelocity, 0},
    {"V 0.59", {{M::Flow, 0.2}, {M::ScreenVelocity, 0.59}}, M::ScreenVelocity, 1},
    {"V 1.01", {{M::Flow, 0.2}, {M::ScreenVelocity, 1.01}}, M::ScreenVelocity, 1},
    {"v1 0.4", {{M::Flow, 0.1}, {M::WaterDepth, 0.5}, {M::ChannelWidth, 0.5}}, M::ChannelWidth, 0},
    {"v1 0.9", {{M::Flow, 0.225}, {M::WaterDepth, 0.5}, {M::ChannelWidth, 0.5}}, M::ChannelWidth, 0},
    {"v1 0.398", {{M::Flow, 0.0995}, {M::WaterDepth, 0.5}, {M::ChannelWidth, 0.5}}, M::ChannelWidth, 1},
    {"v1 0.902", {{M::Flow, 0.2255}, {M::WaterDepth, 0.5}, {M::ChannelWidth, 0.5}}, M::ChannelWidth, 1},
    {"W 0.2", {{M::Flow, 2}, {M::ScreeningsRate, 1}, {M::PeakFactor, 864}}, M::DailyScreenings, 0},
    {"W 0.202", {{M::Flow, 2}, {M::ScreeningsRate, 1.01}, {M::PeakFactor, 864}}, M::DailyScreenings, 1},
    {"α 30 by hand", {{M::Flow, 0.2}, {M::ScreeningsRate, 0.01}, {M::ScreenAngle, 30}}, M::ScreenAngle, 0},
    {"α 29 by hand", {{M::Flow, 0.2}, {M::ScreeningsRate, 0.01}, {M::ScreenAngle, 29}}, M::ScreenAngle, 1},
    {"α 90 by hand", {{M::Flow, 0.2}, {M::ScreeningsRate, 0.01}, {M::ScreenAngle, 90}}, M::ScreenAngle, 0},
    {"α 60 mechanical", {{M::Flow, 0.2}, {M::ScreenAngle, 60}}, M::ScreenAngle, 0},
    {"α 59 mechanical", {{M::Flow, 0.2}, {M::ScreenAngle, 59}}, M::ScreenAngle, 1},
    {"α 90 mechanical", {{M::Flow, 0.2}, {M::ScreenAngle, 90}}, M::ScreenAngle, 0},
    {"α 90.5 is past the vertical", {{M::Flow, 0.2}, {M::ScreenAngle, 90.5}}, M::ScreenAngle, 1},
    {"e 1.5 mm", {{M::Flow, 0.2}, {M::BarGap, 0.0015}}, M::BarGap, 0},
    {"e 100 mm", {{M::Flow, 0.2}, {M::BarGap, 0.1}}, M::BarGap, 0},
    {"e 1.4 mm", {{M::Flow, 0.2}, {M::BarGap, 0.0014}}, M::BarGap, 1},
    {"e 101 mm", {{M::Flow, 0.2}, {M::BarGap, 0.101}}, M::BarGap, 1},
    {"e 10 mm: a fine screen", {{M::Flow, 0.2}, {M::BarGap, 0.010}}, M::BarGap, 0},
    {"e 16 mm: a coarse screen", {{M::Flow, 0.2}, {M::BarGap, 0.016}}, M::BarGap, 0},
    {"e 12 mm: between the classes", {{M::Flow, 0.2}, {M::BarGap, 0.012}}, M::BarGap, 1},
    // h0 is 0.0343367 at the defaults, so k scales h1 across 0.15 m.
    {"h1 0.149", {{M::Flow, 0.2}, {M::CloggingFactor, 0.149 / 0.0343367112364251}}, M::HeadLoss, 0},
    {"h1 0.151", {{M::Flow, 0.2}, {M::CloggingFactor, 0.151 / 0.0343367112364251}}, M::HeadLoss, 1},
    {"B 0.8 = B1 0.8", {{M::Flow, 0.2}, {M::ChannelWidth, 0.8}}, M::ScreenWidth, 1},
    {"B 0.8 > B1 0.79", {{M::Flow, 0.2}, {M::ChannelWidth, 0.79}}, M::ScreenWidth, 0},
    {"α1 20", {{M::Flow, 0.2}, {M::ExpansionAngle, 20}}, M::ExpansionAngle, 0},
    {"α1 21", {{M::Flow, 0.2}, {M::ExpansionAngle, 21}}, M::ExpansionAngle, 1},
    {"α1 89.9", {{M::Flow, 0.2}, {M::ExpansionAngle, 89.9}}, M::ExpansionAngle, 1},
    {"α1 90: no widening at all", {{M::Flow, 0.2}, {M::ExpansionAngle, 90}}, M::ExpansionAngle, 1},
    {"k 1", {{M::Flow, 0.2}, {M::CloggingFactor, 1}}, M::CloggingFactor, 0},
    {"k 0.99", {{M::Flow, 0.2}, {M::CloggingFactor, 0.99}}, M::CloggingFactor, 1},
    {"h2 0", {{M::Flow, 0.2}, {M::Freeboard, 0}}, M::Freeboard, 0},
    {"W1 0", {{M::Flow, 0.2}, {M::ScreeningsRate, 0}}, M::ScreeningsRate, 0},
};
INSTANTIATE_TEST_SUITE_P(Boundaries, RangeBoundary, testing::ValuesIn(kBoundaries));

std::vector<std::string> TextsOf(const std::vector<Finding>& findings) {
    std::vector<std::string> texts;
    for (const Finding& f : findings) texts.push_back(f.text);
    return texts;
}

TEST(FindingTexts, GiveTheQuantityItsValueTheRuleAndTheSource) {
    const std::vector<std::string> texts =
        TextsOf(CheckDesign(Calculated({{M::Flow, 0.2}, {M::ScreenVelocity, 1.2}})));
    const std::vector<std::string> expected = {
        "过栅流速 V = 1.2 m/s，宜为 0.6—1.0 m/s（GB 50014—2021 第7.3.3条）",
        "按取 n = 19 计的过栅流速 V′ = 1.224 m/s，宜为 0.6—1.0 m/s（GB 50014—2021 第7.3.3条）",
        "每日栅渣量 W = 0.806 m³/d，大于 0.2 m³/d，宜采用机械清渣（设计手册）",
        "过栅水头损失 h1 = 0.183 m，大于 0.15 m：栅后渠底须降低 h1，栅前壅水（设计手册：一般 0.08—0.15 m）",
        "格栅宽度 B = 0.6 m，不大于栅前渠宽 B1 = 0.65 m：渐宽段成为收缩段（L1 ≤ 0，L2 ≤ 0），宜加大 B 或减小 B1",
    };
    EXPECT_EQ(texts, expected);
}

TEST(FindingTexts, ShowTheBarGapInMillimetresAndNameTheCauseOfNoNumber) {
    const std::vector<std::string> gap = TextsOf(CheckDesign(Calculated({{M::Flow, 0.2}, {M::BarGap, 0.012}})));
    EXPECT_NE(std::find(gap.begin(), gap.end(),
                        "栅条间隙 e = 12 mm，介于细格栅（1.5—10 mm）与粗格栅（不小于 16 mm）的间隙之间，"
                        "请确认格栅类别（GB 50014—2021 第7.3.2条）"),
              gap.end());

    const std::vector<std::string> zero = TextsOf(CheckDesign(Calculated({{M::Flow, 0.2}, {M::BarGap, 0}})));
    EXPECT_NE(std::find(zero.begin(), zero.end(), "栅条间隙 e = 0 m，应大于 0"), zero.end());
    EXPECT_NE(std::find(zero.begin(), zero.end(), "格栅间隙数 n 不是有限数值（由 e = 0 m 引起）"), zero.end());

    const std::vector<std::string> angle =
        TextsOf(CheckDesign(Calculated({{M::Flow, 0.2}, {M::ScreenAngle, 45}})));
    EXPECT_NE(std::find(angle.begin(), angle.end(),
                        "格栅倾角 α = 45°，每日栅渣量 W = 0.806 m³/d，宜机械清渣，机械清除时宜为 60°—90°"
                        "（GB 50014—2021 第7.3.3条）"),
              angle.end());
}

TEST(DesignCriteria, ListEveryCriterionWithItsVerdict) {
    const auto verdictOf = [](const std::vector<CheckOutcome>& outcomes, std::string_view quantity) {
        std::vector<CheckVerdict> verdicts;
        for (const CheckOutcome& o : outcomes) {
            if (o.quantity == quantity) verdicts.push_back(o.verdict);
        }
        return verdicts;
    };
    using V = CheckVerdict;
    const std::vector<CheckOutcome> plain = EvaluateDesignCriteria(Calculated({{M::Flow, 0.2}}));
    EXPECT_EQ(verdictOf(plain, "过栅流速 V"), std::vector<V>{V::Met});
    EXPECT_EQ(verdictOf(plain, "每日栅渣量 W"), std::vector<V>{V::Noted});
    // The two rules of the angle: by hand does not apply to 0.806 m³/d a day.
    EXPECT_EQ(verdictOf(plain, "格栅倾角 α"), (std::vector<V>{V::NotApplicable, V::Met}));
    for (const CheckOutcome& o : plain) EXPECT_FALSE(o.text.empty()) << o.quantity;

    const std::vector<CheckOutcome> fast =
        EvaluateDesignCriteria(Calculated({{M::Flow, 0.2}, {M::ScreenVelocity, 1.2}}));
    EXPECT_EQ(verdictOf(fast, "过栅流速 V"), std::vector<V>{V::NotMet});
    EXPECT_EQ(verdictOf(fast, "栅前渠道流速 v1 = Q/(B1·h)"), std::vector<V>{V::Met});
}

TEST(ReadableNumber, RoundsToThreeDecimalsAndDropsTrailingZeros) {
    const std::pair<double, const char*> cases[] = {
        {0.8064, "0.806"},
        {0.89481, "0.895"},
        {1.2, "1.2"},
        {26, "26"},
        {0.10301, "0.103"},
        {0.0004, "0"},
        {-0.0004, "0"},
        {-0.893, "-0.893"},
        {1e6, "1000000"},
        {0.9995, "1"},
        {-0.0, "0"},
        {std::numeric_limits<double>::infinity(), "∞"},
        {-std::numeric_limits<double>::infinity(), "-∞"},
        {std::nan(""), "NaN"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ReadableNumber(value), text) << value;
}

}  // namespace
