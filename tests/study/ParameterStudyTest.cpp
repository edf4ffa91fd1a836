// The parameter study against the calculation and the checks themselves: every point is the calculated design,
// every step of 取n or B is found and located, and the feasible ranges are those a fine scan of the checks finds.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "DesignCalculation.h"
#include "DesignChecks.h"
#include "ParameterStudy.h"
#include "StudyTexts.h"

namespace {

using M = DesignMember;
using Inputs = std::vector<std::pair<M, double>>;

ScreenDesign WithInputs(const Inputs& inputs) {
    ScreenDesign design;
    for (const auto& [member, value] : inputs) SetValue(design, member, value);
    return design;
}

ScreenDesign CalculatedAt(ScreenDesign design, M input, double value) {
    SetValue(design, input, value);
    CalculateDesign(design);
    return design;
}

// Equal bit for bit, member by member.
bool SameRecord(const ScreenDesign& a, const ScreenDesign& b) {
    for (const DesignMemberInfo& info : DesignMembers()) {
        if (std::bit_cast<std::uint64_t>(ValueOf(a, info.member)) !=
            std::bit_cast<std::uint64_t>(ValueOf(b, info.member)))
            return false;
    }
    return true;
}

bool SameSteps(const ScreenDesign& a, const ScreenDesign& b) {
    return a.m_gapCountTaken == b.m_gapCountTaken && a.m_screenWidth == b.m_screenWidth;
}

struct StudyCase {
    std::string name;
    Inputs inputs;
    M input;
    double from;
    double to;
};

std::ostream& operator<<(std::ostream& out, const StudyCase& c) {
    return out << c.name;
}

// Designs an engineer studies: the usual screen over the velocity, the gap, the depth, the channel, the flow and
// the angle; a fine screen; and designs that no value of the input saves.
const std::vector<StudyCase> kCases = {
    {"velocity", {{M::Flow, 0.2}}, M::ScreenVelocity, 0.4, 1.2},
    {"velocity_wide_span", {{M::Flow, 0.2}}, M::ScreenVelocity, 0.1, 3},
    {"gap", {{M::Flow, 0.2}}, M::BarGap, 0.005, 0.05},
    {"depth", {{M::Flow, 0.5}}, M::WaterDepth, 0.2, 1.0},
    {"channel", {{M::Flow, 0.2}}, M::ChannelWidth, 0.3, 1.2},
    {"flow", {{M::Flow, 0.2}}, M::Flow, 0.02, 1.5},
    {"angle", {{M::Flow, 0.2}}, M::ScreenAngle, 20, 90},
    {"clogging", {{M::Flow, 0.3}, {M::ScreenVelocity, 1.0}}, M::CloggingFactor, 1, 6},
    {"shape_factor", {{M::Flow, 0.2}}, M::ShapeFactor, 1.0, 3.0},
    {"fine_screen", {{M::Flow, 0.1}, {M::BarGap, 0.006}, {M::BarWidth, 0.008}}, M::ScreenVelocity, 0.5, 1.1},
    {"no_flow", {}, M::ScreenVelocity, 0.6, 1.0},
    {"too_narrow", {{M::Flow, 0.2}, {M::ChannelWidth, 3}}, M::ScreenVelocity, 0.6, 1.0},
};

class ParameterStudyTest : public testing::TestWithParam<StudyCase> {};

TEST_P(ParameterStudyTest, EveryPointIsTheCalculatedDesign) {
    const StudyCase& c = GetParam();
    const ScreenDesign base = WithInputs(c.inputs);
    const ParameterStudy study = RunParameterStudy(base, c.input, c.from, c.to);
    ASSERT_GE(study.points.size(), static_cast<std::size_t>(kStudyPoints));
    EXPECT_EQ(study.points.front().value, c.from);
    EXPECT_EQ(study.points.back().value, c.to);
    std::size_t even = 0;
    for (std::size_t i = 0; i < study.points.size(); ++i) {
        const StudyPoint& p = study.points[i];
        const ScreenDesign expected = CalculatedAt(base, c.input, p.value);
        ASSERT_TRUE(SameRecord(p.design, expected)) << "at " << p.value;
        ASSERT_EQ(p.warnings, CountDesignWarnings(expected)) << "at " << p.value;
        if (i > 0) {
            ASSERT_LT(study.points[i - 1].value, p.value);
        }
        const double spaced = c.from + (c.to - c.from) * static_cast<double>(even) / (kStudyPoints - 1);
        if (even < kStudyPoints && std::abs(p.value - spaced) <= 1e-12 * (c.to - c.from)) ++even;
    }
    EXPECT_EQ(even, static_cast<std::size_t>(kStudyPoints)) << "the evenly spaced values are all there";
}

TEST_P(ParameterStudyTest, StepsAreFoundAndLocated) {
    const StudyCase& c = GetParam();
    const ScreenDesign base = WithInputs(c.inputs);
    const ParameterStudy study = RunParameterStudy(base, c.input, c.from, c.to);
    const double span = c.to - c.from;
    for (const StudyStep& step : study.steps) {
        EXPECT_LE(step.after - step.before, kStudyResolution * span);
        EXPECT_FALSE(SameSteps(CalculatedAt(base, c.input, step.before), CalculatedAt(base, c.input, step.after)))
            << "no step between " << step.before << " and " << step.after;
    }
    // Between neighbouring points that are not the sides of a step, neither 取n nor B changes.
    std::size_t stepPairs = 0;
    for (std::size_t i = 1; i < study.points.size(); ++i) {
        const StudyPoint& a = study.points[i - 1];
        const StudyPoint& b = study.points[i];
        if (b.value - a.value <= kStudyResolution * span) {
            ++stepPairs;
            continue;
        }
        EXPECT_TRUE(SameSteps(a.design, b.design)) << "a step between " << a.value << " and " << b.value;
    }
    EXPECT_EQ(stepPairs, study.steps.size());
    // A scan of 100,001 values counts the same steps.
    constexpr int kScan = 100'000;
    std::size_t scanned = 0;
    ScreenDesign previous = CalculatedAt(base, c.input, c.from);
    for (int i = 1; i <= kScan; ++i) {
        const ScreenDesign next = CalculatedAt(base, c.input, c.from + span * i / kScan);
        scanned += !SameSteps(previous, next);
        previous = next;
    }
    EXPECT_EQ(study.steps.size(), scanned);
}

// The feasible ranges of a scan of 100,001 values: from the first to the last value of each run without a
// warning.
std::vector<FeasibleRange> ScannedRanges(const ScreenDesign& base, M input, double from, double to) {
    constexpr int kScan = 100'000;
    std::vector<FeasibleRange> ranges;
    bool open = false;
    double last = from;
    for (int i = 0; i <= kScan; ++i) {
        const double value = i == kScan ? to : from + (to - from) * i / kScan;
        const bool feasible = CountDesignWarnings(CalculatedAt(base, input, value)) == 0;
        if (feasible && !open) ranges.push_back({value, value});
        if (!feasible && open) ranges.back().to = last;
        open = feasible;
        last = value;
    }
    if (open) ranges.back().to = to;
    return ranges;
}

TEST_P(ParameterStudyTest, FeasibleRangesAgreeWithAFineScan) {
    const StudyCase& c = GetParam();
    const ScreenDesign base = WithInputs(c.inputs);
    const ParameterStudy study = RunParameterStudy(base, c.input, c.from, c.to);
    const std::vector<FeasibleRange> scanned = ScannedRanges(base, c.input, c.from, c.to);
    const double scanStep = (c.to - c.from) / 100'000;
    ASSERT_EQ(study.feasible.size(), scanned.size());
    for (std::size_t i = 0; i < scanned.size(); ++i) {
        EXPECT_NEAR(study.feasible[i].from, scanned[i].from, scanStep) << "range " << i;
        EXPECT_NEAR(study.feasible[i].to, scanned[i].to, scanStep) << "range " << i;
        EXPECT_EQ(CountDesignWarnings(CalculatedAt(base, c.input, study.feasible[i].from)), 0);
        EXPECT_EQ(CountDesignWarnings(CalculatedAt(base, c.input, study.feasible[i].to)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, ParameterStudyTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StudyCase>& param) { return param.param.name; });

TEST(ParameterStudy, UsableSpansOnly) {
    const ScreenDesign base = WithInputs({{M::Flow, 0.2}});
    for (const auto& [from, to] :
         std::vector<std::pair<double, double>>{{1.0, 0.6},
                                                {0.6, 0.6},
                                                {std::numeric_limits<double>::quiet_NaN(), 1.0},
                                                {0.6, std::numeric_limits<double>::infinity()},
                                                {-1.7e308, 1.7e308}}) {
        EXPECT_TRUE(RunParameterStudy(base, M::ScreenVelocity, from, to).points.empty()) << from << " " << to;
    }
}

TEST(ParameterStudy, DefaultSpans) {
    const ScreenDesign base = [] {
        ScreenDesign d = WithInputs({{M::Flow, 0.2}});
        CalculateDesign(d);
        return d;
    }();
    struct Case {
        M input;
        double from;
        double to;
    };
    // The velocity's range; the angle for a mechanically cleaned screen (W = 0.806 m³/d); the coarse gap of a
    // mechanically cleaned screen; the flow from half to one and a half times its value; a flow of 0.
    for (const Case& c :
         {Case{M::ScreenVelocity, 0.6, 1.0}, Case{M::ScreenAngle, 60, 90}, Case{M::BarGap, 0.016, 0.025},
          Case{M::Flow, 0.1, 0.30000000000000004}, Case{M::WaterDepth, 0.2, 0.6000000000000001}}) {
        const StudySpan span = DefaultStudySpan(base, c.input);
        EXPECT_EQ(span.from, c.from) << InfoOf(c.input).key;
        EXPECT_EQ(span.to, c.to) << InfoOf(c.input).key;
    }
    const StudySpan none = DefaultStudySpan(ScreenDesign(), M::Flow);
    EXPECT_EQ(none.from, 0);
    EXPECT_EQ(none.to, 1);
}

TEST(StudyTexts, TheLineUnderTheChart) {
    ParameterStudy study;
    study.input = M::ScreenVelocity;
    EXPECT_EQ(FeasibleRangeText(study), "没有满足全部校核的取值。");
    study.feasible = {{0.71241, 0.95329}};
    EXPECT_EQ(FeasibleRangeText(study), "满足全部校核的范围：V = 0.7124—0.9533 m/s");
    study.feasible = {{0.6, 0.65}, {0.7, 0.7}};
    EXPECT_EQ(FeasibleRangeText(study), "满足全部校核的范围：V = 0.6000—0.6500 m/s；V = 0.7000 m/s");
    study.input = M::ScreenAngle;
    study.feasible = {{60, 90}};
    EXPECT_EQ(FeasibleRangeText(study), "满足全部校核的范围：α = 60.00—90.00°");
    study.input = M::CloggingFactor;
    study.feasible = {{1, 3.5}};
    EXPECT_EQ(FeasibleRangeText(study), "满足全部校核的范围：k = 1.000—3.500");
}

}  // namespace
