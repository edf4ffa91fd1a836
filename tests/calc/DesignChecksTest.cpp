// The design checks: which fields get which findings for the designs an engineer meets, where each range
// begins and ends, and what the texts say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "DesignCalculation.h"
#include "DesignChecks.h"
#include "ScreenAsBuilt.h"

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
    ScreenArrangement works = {};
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
    EXPECT_EQ(CuesOf(CheckDesign(CheckedDesign(design, c.works))), expected);
    const auto warnings =
        std::count_if(expected.begin(), expected.end(), [](const Cue& cue) { return cue.level == L::Warning; });
    EXPECT_EQ(CountDesignWarnings(CheckedDesign(design, c.works)), warnings);
}

const Inputs kSmallScreen45 = {{M::Flow, 0.04},        {M::ScreenVelocity, 0.65}, {M::WaterDepth, 0.2},
                               {M::ChannelWidth, 0.3}, {M::ScreenAngle, 45},      {M::Freeboard, 0.5}};

// Expected sets derived from the rules by hand: with Q = 0.2 the default design has n 25.85 (取n 26), B 0.8 m
// holding n″ = ⌊0.81/0.03⌋ = 27 gaps (V″ 0.862 m/s), h1 0.103 m, v1 = 0.2 / (0.65 × 0.4) = 0.769 m/s,
// W = 0.806 m³/d (cleaned mechanically) and h2 0.3 m, 0.2 m short of the platform's 0.5 m above the water.
const DesignCase kDesigns[] = {
    {"fresh window: no flow", {}, {{L::Warning, {M::Flow}}}},
    {"flow 0.2: the cleaning and the platform notes",
     {{M::Flow, 0.2}},
     {{L::Note, {M::DailyScreenings}}, {L::Note, {M::Freeboard}}}},
    {"flow 0.2, freeboard 0.5: only the cleaning note",
     {{M::Flow, 0.2}, {M::Freeboard, 0.5}},
     {{L::Note, {M::DailyScreenings}}}},
    // n 19.39 (取n 19, V′ = 1.224), B 0.6 ≤ B1 0.65 holding n″ = ⌊0.61/0.03⌋ = 20 (V″ 1.163), h1 0.183.
    {"flow 0.2, velocity 1.2",
     {{M::Flow, 0.2}, {M::ScreenVelocity, 1.2}},
     {{L::Warning, {M::ScreenVelocity}},
      {L::Warning, {M::GapCountTaken}},
      {L::Warning, {M::ScreenWidth}},
      {L::Warning, {M::OutletLength, M::InletLength, M::ScreenWidth}},
      {L::Warning, {M::HeadLoss}},
      {L::Note, {M::DailyScreenings}},
      {L::Note, {M::Freeboard}}}},
    // V 0.6 is met, but n 38.77 (取n 39, V′ 0.597) gives B 1.153 → 1.2 m, which holds n″ = ⌊1.21/0.03⌋ = 40
    // gaps: V″ 0.582.
    {"flow 0.2, velocity 0.6: the screen as built is too slow",
     {{M::Flow, 0.2}, {M::ScreenVelocity, 0.6}, {M::Freeboard, 0.5}},
     {{L::Warning, {M::GapCountTaken}}, {L::Warning, {M::ScreenWidth}}, {L::Note, {M::DailyScreenings}}}},
    {"flow 0.2, angle 45: mechanical cleaning wants 60 or more",
     {{M::Flow, 0.2}, {M::ScreenAngle, 45}},
     {{L::Warning, {M::ScreenAngle}}, {L::Note, {M::DailyScreenings}}, {L::Note, {M::Freeboard}}}},
    // W = 0.2 × 0.01 × 86400/1500 = 0.115 m³/d allows either method; at 45° the screen is cleaned by hand,
    // where a 20 mm gap is narrower than 25—40 mm, and 0.01 is less than a 20 mm gap retains (0.05—0.10).
    {"few screenings, angle 45: hand cleaning allows the angle, not the gap",
     {{M::Flow, 0.2}, {M::ScreeningsRate, 0.01}, {M::ScreenAngle, 45}, {M::Freeboard, 0.5}},
     {{L::Note, {M::BarGap}}, {L::Note, {M::ScreeningsRate}}}},
    // n 15.57 gives B 0.6 m, wider than a channel of 0.58 m (v1 0.862 m/s), holding 15 gaps (V″ 0.934 m/s).
    {"few screenings, gap 30 mm, angle 45: a screen cleaned by hand as the code asks",
     {{M::Flow, 0.2},
      {M::ScreeningsRate, 0.01},
      {M::ScreenAngle, 45},
      {M::BarGap, 0.03},
      {M::Freeboard, 0.5},
      {M::ChannelWidth, 0.58}},
     {}},
    {"square bars' 0.64 typed as the shape factor",
     {{M::Flow, 0.2}, {M::ShapeFactor, 0.64}, {M::Freeboard, 0.5}},
     {{L::Note, {M::ShapeFactor}}, {L::Note, {M::DailyScreenings}}}},
    // n infinite, h0, h1 and H infinite; 取n 0 and B 0.1 are numbers. The width and head-loss criteria are
    // formed of e and stand aside for its own warning.
    {"no bar gap",
     {{M::Flow, 0.2}, {M::BarGap, 0}},
     {{L::Warning, {M::BarGap}},
      {L::Warning, {M::GapCount}},
      {L::Warning, {M::CleanHeadLoss}},
      {L::Warning, {M::HeadLoss}},
      {L::Warning, {M::DepthAfter}},
      {L::Note, {M::DailyScreenings}},
      {L::Note, {M::Freeboard}}}},
    {"no widening angle: the lengths are infinite",
     {{M::Flow, 0.2}, {M::ExpansionAngle, 0}},
     {{L::Warning, {M::ExpansionAngle}},
      {L::Warning, {M::InletLength}},
      {L::Warning, {M::OutletLength}},
      {L::Warning, {M::ChamberLength}},
      {L::Note, {M::DailyScreenings}},
      {L::Note, {M::Freeboard}}}},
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
     {{L::Warning, {M::ScreenAngle}}, {L::Note, {M::DailyScreenings}}, {L::Note, {M::Freeboard}}}},
    // B is 0.8 m in single precision, 1.2e-8 m wider than B1: a straight channel without transitions, no
    // warning; a channel wider than the screen contracts to it and keeps its warning.
    {"flow 0.2, channel as wide as the screen",
     {{M::Flow, 0.2}, {M::ChannelWidth, 0.8}, {M::Freeboard, 0.5}},
     {{L::Note, {M::DailyScreenings}}}},
    // And the wider channel runs slower: 0.392 m/s at the mean flow.
    {"flow 0.2, channel wider than the screen",
     {{M::Flow, 0.2}, {M::ChannelWidth, 0.85}, {M::Freeboard, 0.5}},
     {{L::Warning, {M::OutletLength, M::InletLength, M::ScreenWidth}},
      {L::Note, {M::DailyScreenings}},
      {L::Note, {M::ChannelWidth}}}},
    // Each road of the automatic method, and each choice: the method's own angle and gap rows follow. A small
    // screen: Q 0.04, V 0.65, h 0.2 and B1 0.3 give 取n 13 (V′ 0.647), B 0.4 m, v1 0.667 m/s and W 0.161
    // m³/d at 45°; three screens at work take 0.484 m³/d together, more than is raked by hand.
    {"three screens of Q 0.04 at 45°: the works' screenings call for machines, and the angle is wrong",
     kSmallScreen45,
     {{L::Warning, {M::ScreenAngle}}, {L::Note, {M::DailyScreenings}}},
     {.screens = {3, 1}}},
    {"one screen of Q 0.04 at 45°: by hand, with a 20 mm gap narrower than a hand-cleaned one's",
     kSmallScreen45,
     {{L::Note, {M::BarGap}}}},
    {"one screen of Q 0.04 at 75°: mechanical by the angle, every rule met",
     {{M::Flow, 0.04},
      {M::ScreenVelocity, 0.65},
      {M::WaterDepth, 0.2},
      {M::ChannelWidth, 0.3},
      {M::ScreenAngle, 75},
      {M::Freeboard, 0.5}},
     {}},
    // e 5 mm with S 3 mm: 取n 52, B 0.4 m, h1 0.056 m.
    {"a 5 mm fine screen of Q 0.04 at 45°: fine screens are cleaned by machine, whose angle 45° is not",
     {{M::Flow, 0.04},
      {M::ScreenVelocity, 0.65},
      {M::WaterDepth, 0.2},
      {M::ChannelWidth, 0.3},
      {M::ScreenAngle, 45},
      {M::Freeboard, 0.5},
      {M::BarGap, 0.005},
      {M::BarWidth, 0.003},
      {M::ScreeningsRate, 0.08}},
     {{L::Warning, {M::ScreenAngle}}, {L::Note, {M::ScreeningsRate}}}},
    {"hand cleaning chosen against the works' screenings: a note citing the rule",
     {{M::Flow, 0.2},
      {M::ScreenAngle, 45},
      {M::BarGap, 0.03},
      {M::ScreeningsRate, 0.03},
      {M::Freeboard, 0.5},
      {M::ChannelWidth, 0.58}},
     {{L::Note, {M::DailyScreenings}}},
     {.cleaning = CleaningChoice::Manual}},
    {"mechanical cleaning chosen at 45°: the angle of a mechanical screen",
     kSmallScreen45,
     {{L::Warning, {M::ScreenAngle}}},
     {.cleaning = CleaningChoice::Mechanical}},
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
    // With K总 = 1 the mean flow is the design flow; with 1.5, v1 0.6 at the design flow is 0.4 at the mean.
    {"v1 0.4 at the mean",
     {{M::Flow, 0.1}, {M::WaterDepth, 0.5}, {M::ChannelWidth, 0.5}, {M::PeakFactor, 1}},
     M::ChannelWidth,
     0},
    {"v1 0.398 at the mean",
     {{M::Flow, 0.0995}, {M::WaterDepth, 0.5}, {M::ChannelWidth, 0.5}, {M::PeakFactor, 1}},
     M::ChannelWidth,
     1},
    {"v1 0.48, 0.4 at the mean",
     {{M::Flow, 0.12}, {M::WaterDepth, 0.5}, {M::ChannelWidth, 0.5}, {M::PeakFactor, 1.2}},
     M::ChannelWidth,
     0},
    {"v1 0.4, 0.267 at the mean",
     {{M::Flow, 0.1}, {M::WaterDepth, 0.5}, {M::ChannelWidth, 0.5}},
     M::ChannelWidth,
     1},
    {"v1 0.9", {{M::Flow, 0.225}, {M::WaterDepth, 0.5}, {M::ChannelWidth, 0.5}}, M::ChannelWidth, 0},
    {"v1 0.902", {{M::Flow, 0.2255}, {M::WaterDepth, 0.5}, {M::ChannelWidth, 0.5}}, M::ChannelWidth, 1},
    {"W 0.2", {{M::Flow, 2}, {M::ScreeningsRate, 1}, {M::PeakFactor, 864}}, M::DailyScreenings, 0},
    {"W 0.202", {{M::Flow, 2}, {M::ScreeningsRate, 1.01}, {M::PeakFactor, 864}}, M::DailyScreenings, 1},
    {"α 30 by hand", {{M::Flow, 0.2}, {M::ScreeningsRate, 0.01}, {M::ScreenAngle, 30}}, M::ScreenAngle, 0},
    {"α 29 by hand", {{M::Flow, 0.2}, {M::ScreeningsRate, 0.01}, {M::ScreenAngle, 29}}, M::ScreenAngle, 1},
    // Few screenings at 90°: the angle makes the method mechanical, whose range 90° belongs to.
    {"α 90 with few screenings",
     {{M::Flow, 0.2}, {M::ScreeningsRate, 0.01}, {M::ScreenAngle, 90}},
     M::ScreenAngle,
     0},
    {"α 60 mechanical", {{M::Flow, 0.2}, {M::ScreenAngle, 60}}, M::ScreenAngle, 0},
    {"α 59 mechanical", {{M::Flow, 0.2}, {M::ScreenAngle, 59}}, M::ScreenAngle, 1},
    {"α 90 mechanical", {{M::Flow, 0.2}, {M::ScreenAngle, 90}}, M::ScreenAngle, 0},
    {"α 90.5 is past the vertical", {{M::Flow, 0.2}, {M::ScreenAngle, 90.5}}, M::ScreenAngle, 1},
    {"e 1.5 mm", {{M::Flow, 0.2}, {M::BarGap, 0.0015}}, M::BarGap, 0},
    {"e 100 mm: special cases only", {{M::Flow, 0.2}, {M::BarGap, 0.1}}, M::BarGap, 1},
    {"e 1.4 mm", {{M::Flow, 0.2}, {M::BarGap, 0.0014}}, M::BarGap, 1},
    {"e 101 mm", {{M::Flow, 0.2}, {M::BarGap, 0.101}}, M::BarGap, 1},
    {"e 10 mm: a fine screen", {{M::Flow, 0.2}, {M::BarGap, 0.010}}, M::BarGap, 0},
    {"e 16 mm: a coarse screen", {{M::Flow, 0.2}, {M::BarGap, 0.016}}, M::BarGap, 0},
    {"e 12 mm: between the classes", {{M::Flow, 0.2}, {M::BarGap, 0.012}}, M::BarGap, 1},
    // h0 is 0.0343367 at the defaults, so k scales h1 across 0.15 m.
    {"h1 0.149", {{M::Flow, 0.2}, {M::CloggingFactor, 0.149 / 0.0343367112364251}}, M::HeadLoss, 0},
    {"h1 0.151", {{M::Flow, 0.2}, {M::CloggingFactor, 0.151 / 0.0343367112364251}}, M::HeadLoss, 1},
    {"B 0.8 = B1 0.8", {{M::Flow, 0.2}, {M::ChannelWidth, 0.8}}, M::ScreenWidth, 0},
    {"B 0.8 = B1 0.800001", {{M::Flow, 0.2}, {M::ChannelWidth, 0.800001}}, M::ScreenWidth, 0},
    {"B 0.8 < B1 0.801", {{M::Flow, 0.2}, {M::ChannelWidth, 0.801}}, M::ScreenWidth, 1},
    {"B 0.8 > B1 0.79", {{M::Flow, 0.2}, {M::ChannelWidth, 0.79}}, M::ScreenWidth, 0},
    {"α1 20", {{M::Flow, 0.2}, {M::ExpansionAngle, 20}}, M::ExpansionAngle, 0},
    {"α1 21", {{M::Flow, 0.2}, {M::ExpansionAngle, 21}}, M::ExpansionAngle, 1},
    {"α1 89.9", {{M::Flow, 0.2}, {M::ExpansionAngle, 89.9}}, M::ExpansionAngle, 1},
    {"α1 90: no widening at all", {{M::Flow, 0.2}, {M::ExpansionAngle, 90}}, M::ExpansionAngle, 1},
    {"k 1", {{M::Flow, 0.2}, {M::CloggingFactor, 1}}, M::CloggingFactor, 0},
    {"k 0.99", {{M::Flow, 0.2}, {M::CloggingFactor, 0.99}}, M::CloggingFactor, 1},
    // h2 0 is a usable input; the field carries the platform's note (§7.3.5), not the input's warning.
    {"h2 0", {{M::Flow, 0.2}, {M::Freeboard, 0}}, M::Freeboard, 1},
    // W1 0 is a usable input, but less than a 20 mm gap retains.
    {"W1 0", {{M::Flow, 0.2}, {M::ScreeningsRate, 0}}, M::ScreeningsRate, 1},
    {"W1 0.05 at 20 mm", {{M::Flow, 0.2}, {M::ScreeningsRate, 0.05}}, M::ScreeningsRate, 0},
    {"W1 0.07 at 5 mm", {{M::Flow, 0.2}, {M::BarGap, 0.005}}, M::ScreeningsRate, 1},
    {"W1 0.1 at 5 mm", {{M::Flow, 0.2}, {M::BarGap, 0.005}, {M::ScreeningsRate, 0.1}}, M::ScreeningsRate, 0},
    {"W1 0.01 at 30 mm", {{M::Flow, 0.2}, {M::BarGap, 0.03}, {M::ScreeningsRate, 0.01}}, M::ScreeningsRate, 0},
    {"W1 0.009 at 30 mm", {{M::Flow, 0.2}, {M::BarGap, 0.03}, {M::ScreeningsRate, 0.009}}, M::ScreeningsRate, 1},
};
INSTANTIATE_TEST_SUITE_P(Boundaries, RangeBoundary, testing::ValuesIn(kBoundaries));

// The rules of GB 50014—2021 §7.3 that depend on the cleaning method, the gap's classes and the platform, at
// the ends of every band, for both methods: the levels of the findings on the field, warnings first.
enum class Cleaning : std::uint8_t { Mechanical, ByHand };

struct RuleCase {
    const char* name;
    Cleaning cleaning;
    Inputs inputs;  // besides Q = 0.2
    M field;
    std::vector<L> levels;
};

std::ostream& operator<<(std::ostream& out, const RuleCase& c) {
    return out << c.name << (c.cleaning == Cleaning::Mechanical ? " (mechanical)" : " (by hand)");
}

class RuleBand : public testing::TestWithParam<RuleCase> {};

TEST_P(RuleBand, GivesTheFindingsOfTheBand) {
    const RuleCase& c = GetParam();
    // W = 0.806 m³/d with the default W1 0.07; W1 0.01 gives 0.115 m³/d.
    Inputs inputs = {{M::Flow, 0.2}, {M::ScreeningsRate, c.cleaning == Cleaning::Mechanical ? 0.07 : 0.01}};
    inputs.insert(inputs.end(), c.inputs.begin(), c.inputs.end());
    std::vector<L> levels;
    const ScreenArrangement works{.cleaning = c.cleaning == Cleaning::Mechanical ? CleaningChoice::Mechanical
                                                                                 : CleaningChoice::Manual};
    for (const Finding& f : CheckDesign(CheckedDesign(Calculated(inputs), works))) {
        if (std::find(f.members.begin(), f.members.end(), c.field) != f.members.end()) levels.push_back(f.level);
    }
    EXPECT_EQ(levels, c.levels);
}

constexpr auto Mech = Cleaning::Mechanical;
constexpr auto Hand = Cleaning::ByHand;
const RuleCase kRules[] = {
    {"α 60", Mech, {{M::ScreenAngle, 60}}, M::ScreenAngle, {}},
    {"α 59.9", Mech, {{M::ScreenAngle, 59.9}}, M::ScreenAngle, {L::Warning}},
    {"α 90", Mech, {{M::ScreenAngle, 90}}, M::ScreenAngle, {}},
    {"α 30", Hand, {{M::ScreenAngle, 30}}, M::ScreenAngle, {}},
    {"α 29.9", Hand, {{M::ScreenAngle, 29.9}}, M::ScreenAngle, {L::Warning}},
    {"α 60", Hand, {{M::ScreenAngle, 60}}, M::ScreenAngle, {}},
    {"α 60.1", Hand, {{M::ScreenAngle, 60.1}}, M::ScreenAngle, {L::Warning}},
    {"e 0.5 mm: superfine", Mech, {{M::BarGap, 0.0005}}, M::BarGap, {L::Note}},
    {"e 1 mm: superfine", Hand, {{M::BarGap, 0.001}}, M::BarGap, {L::Note}},
    {"e 1.1 mm: no class", Mech, {{M::BarGap, 0.0011}}, M::BarGap, {L::Warning}},
    {"e 1.5 mm: fine", Hand, {{M::BarGap, 0.0015}}, M::BarGap, {}},
    {"e 10 mm: fine", Mech, {{M::BarGap, 0.010}}, M::BarGap, {}},
    {"e 10.5 mm: no class", Hand, {{M::BarGap, 0.0105}}, M::BarGap, {L::Warning}},
    {"e 15.9 mm: no class", Mech, {{M::BarGap, 0.0159}}, M::BarGap, {L::Warning}},
    {"e 16 mm", Mech, {{M::BarGap, 0.016}}, M::BarGap, {}},
    {"e 16 mm", Hand, {{M::BarGap, 0.016}}, M::BarGap, {L::Note}},
    {"e 24.9 mm", Hand, {{M::BarGap, 0.0249}}, M::BarGap, {L::Note}},
    {"e 25 mm suits both", Mech, {{M::BarGap, 0.025}}, M::BarGap, {}},
    {"e 25 mm suits both", Hand, {{M::BarGap, 0.025}}, M::BarGap, {}},
    {"e 25.1 mm", Mech, {{M::BarGap, 0.0251}}, M::BarGap, {L::Note}},
    {"e 40 mm", Mech, {{M::BarGap, 0.040}}, M::BarGap, {L::Note}},
    {"e 40 mm", Hand, {{M::BarGap, 0.040}}, M::BarGap, {}},
    {"e 40.1 mm: special cases", Hand, {{M::BarGap, 0.0401}}, M::BarGap, {L::Note}},
    {"e 100 mm: special cases", Mech, {{M::BarGap, 0.100}}, M::BarGap, {L::Note}},
    {"e 100.1 mm", Hand, {{M::BarGap, 0.1001}}, M::BarGap, {L::Warning}},
    {"h2 0.5", Mech, {{M::Freeboard, 0.5}}, M::Freeboard, {}},
    {"h2 0.49", Hand, {{M::Freeboard, 0.49}}, M::Freeboard, {L::Note}},
    {"h2 0 is usable and far short", Mech, {{M::Freeboard, 0}}, M::Freeboard, {L::Note}},
    {"β 0.64", Hand, {{M::ShapeFactor, 0.64}}, M::ShapeFactor, {L::Note}},
    {"β 0.65", Mech, {{M::ShapeFactor, 0.65}}, M::ShapeFactor, {}},
    // B1 0.5 keeps the width's widening met, so that the field carries the built velocity alone.
    {"V 1.2: B 0.6 m holds 20 gaps, V″ 1.163",
     Mech,
     {{M::ScreenVelocity, 1.2}, {M::ChannelWidth, 0.5}},
     M::ScreenWidth,
     {L::Warning}},
    {"V 0.9: B 0.8 m holds 27 gaps, V″ 0.862", Hand, {}, M::ScreenWidth, {}},
    {"V 0.6: B 1.2 m holds 40 gaps, V″ 0.582", Mech, {{M::ScreenVelocity, 0.6}}, M::ScreenWidth, {L::Warning}},
};
INSTANTIATE_TEST_SUITE_P(Rules, RuleBand, testing::ValuesIn(kRules));

// n″ = ⌊(B + S)/(S + e)⌋ with B held in single precision: 0.7 m is 0.699999988 m, which must still hold the
// 20 gaps of 25.5 mm that 0.71 m divides into exactly.
TEST(BuiltScreen, CountsTheGapsThatTheRoundedWidthHolds) {
    const struct {
        Inputs inputs;
        double width;
        double gaps;
    } cases[] = {
        {{{M::Flow, 0.2}}, 0.8, 27},
        {{{M::Flow, 0.2}, {M::ScreenVelocity, 1.2}}, 0.6, 20},
        {{{M::Flow, 0.1973}, {M::BarGap, 0.0255}}, 0.7, 20},
        {{{M::Flow, 0.2}, {M::BarGap, 0}, {M::BarWidth, 0}}, 0.1, std::nan("")},
    };
    for (const auto& c : cases) {
        const ScreenDesign design = Calculated(c.inputs);
        EXPECT_FLOAT_EQ(design.m_screenWidth, static_cast<float>(c.width));
        if (std::isnan(c.gaps)) {
            EXPECT_TRUE(std::isnan(BuiltGapCount(design)));
        } else {
            EXPECT_EQ(BuiltGapCount(design), c.gaps) << c.width;
        }
    }
}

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
        "按 B 布置 n″ = 20 计的过栅流速 V″ = 1.163 m/s，宜为 0.6—1.0 m/s（GB 50014—2021 第7.3.3条）",
        "每日栅渣量 W = 0.806 m³/d，大于 0.2 m³/d，宜采用机械清渣（设计手册）",
        "过栅水头损失 h1 = 0.183 m，大于 0.15 m：栅后渠底须降低 h1，栅前壅水（设计手册：一般 0.08—0.15 m）",
        "格栅宽度 B = 0.6 m，小于栅前渠宽 B1 = 0.65 m：渐宽段成为收缩段（L1 < 0，L2 < 0），宜加大 B 或减小 B1",
        "栅前渠道超高 h2 = 0.3 m，工作平台应高出栅前最高设计水位 0.5 m（GB 50014—2021 第7.3.5条），"
        "即平台面应高出渠顶 0.2 m（或将 h2 加大至 0.5 m）",
    };
    EXPECT_EQ(texts, expected);
}

// The texts of a design, with the works' arrangement.
std::vector<std::string> TextsOf(const Inputs& inputs, ScreenArrangement works = {}) {
    return TextsOf(CheckDesign(CheckedDesign(Calculated(inputs), works)));
}

bool Says(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(FindingTexts, ShowTheBarGapInMillimetresAndNameTheCauseOfNoNumber) {
    EXPECT_TRUE(
        Says(TextsOf({{M::Flow, 0.2}, {M::BarGap, 0.012}}),
             "栅条间隙 e = 12 mm，不在 GB 50014—2021 第7.3.2条推荐的间隙范围内（细格栅宜 1.5—10 mm，粗格栅机械"
             "清除宜 16—25 mm）"));
    EXPECT_TRUE(
        Says(TextsOf({{M::Flow, 0.2}, {M::BarGap, 0.0012}}),
             "栅条间隙 e = 1.2 mm，不在 GB 50014—2021 第7.3.2条推荐的间隙范围内（细格栅宜 1.5—10 mm，粗格栅"
             "机械清除宜 16—25 mm）"));
    EXPECT_TRUE(
        Says(TextsOf({{M::Flow, 0.2}, {M::BarGap, 0.05}}),
             "栅条间隙 e = 50 mm，大于 40 mm，仅特殊情况下粗格栅的最大间隙可为 100 mm（GB 50014—2021 第7.3.2条"
             "第1款）；水泵前的格栅按水泵要求确定（GB 50014—2021 第7.3.2条第4款）"));
    // By hand (45° with few screenings), a 20 mm gap is narrower than the 25—40 mm of §7.3.2 item 1: the text
    // says which method it took and why.
    EXPECT_TRUE(Says(TextsOf(kSmallScreen45),
                     "栅条间隙 e = 20 mm，按人工清渣（α = 45° < 60°），人工清除的粗格栅宜为 "
                     "25—40 mm（GB 50014—2021 第7.3.2条第1款）"));
    EXPECT_TRUE(
        Says(TextsOf(kSmallScreen45, {.screens = {3, 0}}),
             "格栅倾角 α = 45°，按机械清渣（工作格栅合计每日栅渣量 3 × 0.161 = 0.484 m³/d > 0.2 m³/d），除转鼓"
             "式格栅除污机外，机械清除格栅的安装角度宜为 60°—90°（GB 50014—2021 第7.3.3条）"));
    EXPECT_TRUE(Says(TextsOf(kSmallScreen45, {.screens = {3, 0}}),
                     "工作格栅合计每日栅渣量 3 × W = 0.484 m³/d，大于 0.2 m³/d，宜采用机械清渣（设计手册）"));
    EXPECT_TRUE(Says(TextsOf(kSmallScreen45, {.cleaning = CleaningChoice::Mechanical}),
                     "格栅倾角 α = 45°，按设计人指定的机械清渣，除转鼓式格栅除污机外，机械清除格栅的安装角度宜为 "
                     "60°—90°（GB 50014—2021 第7.3.3条）"));
    EXPECT_TRUE(
        Says(TextsOf({{M::Flow, 0.2}}, {.cleaning = CleaningChoice::Manual}),
             "每日栅渣量 W = 0.806 m³/d，大于 0.2 m³/d，宜采用机械清渣（设计手册）；设计人指定人工清渣，应说明"
             "理由"));
    EXPECT_TRUE(Says(TextsOf({{M::Flow, 0.2}, {M::ChannelWidth, 0.85}}),
                     "平均流量时栅前渠道流速 v1 = 0.392 m/s，小于 0.4 m/s，渠内易沉积"));
    EXPECT_TRUE(
        Says(TextsOf({{M::Flow, 0.2}, {M::BarGap, 0.005}}),
             "栅渣量 W1 = 0.07 m³/10³m³，小于栅条间隙 16—25 mm 时的 0.05—0.10 m³/10³m³ 的上限 0.10 m³/10³m³："
             "细格栅截留的栅渣更多，宜按实测资料取值（设计手册）"));

    const std::vector<std::string> zero = TextsOf(CheckDesign(Calculated({{M::Flow, 0.2}, {M::BarGap, 0}})));
    EXPECT_NE(std::find(zero.begin(), zero.end(), "栅条间隙 e = 0 m，应大于 0"), zero.end());
    EXPECT_NE(std::find(zero.begin(), zero.end(), "格栅间隙数 n 不是有限数值（由 e = 0 m 引起）"), zero.end());

    const std::vector<std::string> angle =
        TextsOf(CheckDesign(Calculated({{M::Flow, 0.2}, {M::ScreenAngle, 45}})));
    EXPECT_NE(std::find(angle.begin(), angle.end(),
                        "格栅倾角 α = 45°，按机械清渣（W = 0.806 m³/d > 0.2 m³/d），除转鼓式格栅除污机外，"
                        "机械清除格栅的安装角度宜为 60°—90°（GB 50014—2021 第7.3.3条）"),
              angle.end());

    const std::vector<std::string> square =
        TextsOf(CheckDesign(Calculated({{M::Flow, 0.2}, {M::ShapeFactor, 0.64}})));
    EXPECT_NE(
        std::find(square.begin(), square.end(),
                  "栅条形状系数 β = 0.64，0.64 是正方形栅条的收缩系数 ε，不是形状系数 β：正方形栅条的阻力系数 "
                  "ξ = ((e + S)/(ε·e) − 1)²，h0 = ξ·V²/(2g)·sinα（设计手册）"),
        square.end());
}

TEST(DesignCriteria, ListEveryCriterionWithItsVerdict) {
    using V = CheckVerdict;
    const auto outcomeOf = [](const std::vector<CheckOutcome>& outcomes, CheckId check) -> const CheckOutcome* {
        for (const CheckOutcome& o : outcomes)
            if (o.check == check) return &o;
        return nullptr;
    };
    const auto verdictOf = [&](const std::vector<CheckOutcome>& outcomes, CheckId check) {
        const CheckOutcome* found = outcomeOf(outcomes, check);
        return found != nullptr ? std::optional<V>(found->verdict) : std::nullopt;
    };
    const std::vector<CheckOutcome> plain = EvaluateDesignCriteria(Calculated({{M::Flow, 0.2}}));
    EXPECT_EQ(verdictOf(plain, CheckId::ScreenVelocity), V::Met);
    EXPECT_EQ(verdictOf(plain, CheckId::MechanicalCleaning), V::Noted);
    // Only the rules of the method decided, mechanical for 0.806 m³/d, and of the gap's class apply.
    EXPECT_EQ(verdictOf(plain, CheckId::MechanicalScreenAngle), V::Met);
    EXPECT_EQ(verdictOf(plain, CheckId::HandScreenAngle), std::nullopt);
    EXPECT_EQ(verdictOf(plain, CheckId::MechanicalCoarseGap), V::Met);
    EXPECT_EQ(verdictOf(plain, CheckId::ScreenWiderThanChannel), V::Met);
    EXPECT_EQ(verdictOf(plain, CheckId::ScreenAsWideAsChannel), std::nullopt);
    for (const CheckOutcome& o : plain) EXPECT_FALSE(o.text.empty()) << o.quantity.zh;
    EXPECT_EQ(outcomeOf(plain, CheckId::MechanicalCleaning)->decision, "机械清渣");
    EXPECT_EQ(outcomeOf(plain, CheckId::MechanicalCoarseGap)->requirementText, "机械清除的粗格栅：16—25 mm");
    // The works' screens count for a mechanical screen: one screen is too few.
    EXPECT_EQ(verdictOf(plain, CheckId::MechanicalScreenCount), V::Noted);
    EXPECT_EQ(verdictOf(EvaluateDesignCriteria(CheckedDesign(Calculated({{M::Flow, 0.2}}), {.screens = {1, 1}})),
                        CheckId::MechanicalScreenCount),
              V::Met);

    const std::vector<CheckOutcome> byHand = EvaluateDesignCriteria(Calculated(kSmallScreen45));
    EXPECT_EQ(verdictOf(byHand, CheckId::EitherCleaning), V::Met);
    EXPECT_EQ(outcomeOf(byHand, CheckId::EitherCleaning)->decision, "人工清渣");
    EXPECT_EQ(outcomeOf(byHand, CheckId::EitherCleaning)->requirementText,
              "W ≤ 0.2 m³/d，可采用人工清渣，也可采用机械清渣");
    EXPECT_EQ(verdictOf(byHand, CheckId::HandCoarseGap), V::Noted);
    EXPECT_EQ(outcomeOf(byHand, CheckId::HandScreenAngle)->requirementText, "人工清除：30°—60°");
    EXPECT_EQ(verdictOf(byHand, CheckId::MechanicalScreenCount), std::nullopt);

    const std::vector<CheckOutcome> straight =
        EvaluateDesignCriteria(Calculated({{M::Flow, 0.2}, {M::ChannelWidth, 0.8}}));
    EXPECT_EQ(outcomeOf(straight, CheckId::ScreenAsWideAsChannel)->requirementText,
              "格栅宽度 B 等于栅前渠宽 B1，不设渐宽段（L1 = L2 = 0）");
    EXPECT_EQ(verdictOf(straight, CheckId::ScreenAsWideAsChannel), V::Met);

    const std::vector<CheckOutcome> fast =
        EvaluateDesignCriteria(Calculated({{M::Flow, 0.2}, {M::ScreenVelocity, 1.2}}));
    EXPECT_EQ(verdictOf(fast, CheckId::ScreenVelocity), V::NotMet);
    EXPECT_EQ(verdictOf(fast, CheckId::ChannelVelocity), V::Met);
    EXPECT_EQ(verdictOf(fast, CheckId::ScreenNarrowerThanChannel), V::NotMet);
}

// Whether a text holds a Chinese character (the CJK ideographs and the full-width punctuation).
bool HoldsChinese(std::string_view text) {
    for (std::size_t at = 0; at + 2 < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead == 0xE4 || lead == 0xE5 || lead == 0xE6 || lead == 0xE7 || lead == 0xE8 || lead == 0xE9)
            return true;
        if (lead == 0xEF && static_cast<unsigned char>(text[at + 1]) == 0xBC) return true;  // ，（）：；
        if (lead == 0xE3 && static_cast<unsigned char>(text[at + 1]) == 0x80) return true;  // 、。
    }
    return false;
}

TEST(FindingTexts, InEnglishSayTheSameWithoutAChineseCharacter) {
    ASSERT_TRUE(HoldsChinese("每日栅渣量") && HoldsChinese("a，b"));
    ASSERT_FALSE(HoldsChinese("W = 0.806 m³/d · α ≥ 60°, n′ — V″ √sin60° ⌊x⌋ –"));
    EXPECT_TRUE(
        Says(TextsOf(CheckDesign(CheckedDesign(Calculated({{M::Flow, 0.2}, {M::ScreenVelocity, 1.2}})),
                                 Language::English)),
             "Velocity through the screen V = 1.2 m/s, should be 0.6–1.0 m/s (GB 50014—2021, clause 7.3.3)"));
    EXPECT_TRUE(Says(
        TextsOf(CheckDesign(CheckedDesign(Calculated({{M::Flow, 0.2}, {M::ScreenAngle, 95}})), Language::English)),
        "Screen inclination α = 95°, must be greater than 0° and at most 90°"));
    EXPECT_TRUE(
        Says(TextsOf(CheckDesign(CheckedDesign(Calculated({{M::Flow, 0.2}, {M::BarGap, 0}})), Language::English)),
             "Number of gaps n is not a finite number (caused by e = 0 m)"));
    EXPECT_TRUE(Says(
        TextsOf(CheckDesign(CheckedDesign(Calculated(kSmallScreen45), {.screens = {3, 0}}), Language::English)),
        "Screen inclination α = 45°, by mechanical cleaning (daily screenings of the duty screens 3 × "
        "0.161 = 0.484 m³/d > 0.2 m³/d): a mechanically cleaned screen should be inclined at 60°–90° "
        "(drum screens excepted) (GB 50014—2021, clause 7.3.3)"));
    // Every finding and every criterion of the designs above, by each road of the cleaning method.
    const std::vector<std::pair<Inputs, ScreenArrangement>> designs = {
        {{{M::Flow, 0.2}, {M::ScreenVelocity, 1.2}}, {}},
        {kSmallScreen45, {}},
        {kSmallScreen45, {.screens = {3, 0}}},
        {{{M::Flow, 0.2}}, {.cleaning = CleaningChoice::Manual}},
        {{{M::Flow, 0.2}, {M::BarGap, 0.005}, {M::ChannelWidth, 0.85}}, {}},
        {{{M::Flow, 0.2}, {M::BarGap, 0.05}, {M::ShapeFactor, 0.64}, {M::ChannelWidth, 0.8}}, {}},
        {{{M::Flow, 0.2}, {M::BarGap, 0.0012}, {M::ExpansionAngle, 0}}, {}},
        {{{M::Flow, 0}}, {}},
    };
    for (const auto& [inputs, works] : designs) {
        const ScreenDesign design = Calculated(inputs);
        for (const Finding& f : CheckDesign(CheckedDesign(design, works), Language::English))
            EXPECT_FALSE(HoldsChinese(f.text)) << f.text;
        for (const CheckOutcome& o : EvaluateDesignCriteria(CheckedDesign(design, works), Language::English)) {
            for (const std::string& text :
                 {o.text, o.quantityText, o.valueText, o.requirementText, o.source, o.decision})
                EXPECT_FALSE(HoldsChinese(text)) << text;
        }
    }
}

}  // namespace
