// The chamber drawing's model: where the walls, bars and floors are for designs an engineer meets, and what it
// says instead for designs that cannot be drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ChamberDrawing.h"
#include "ChamberGeometry.h"
#include "DesignCalculation.h"
#include "DesignMember.h"
#include "DrawingFormat.h"
#include "DrawingLayers.h"

namespace {

using M = DesignMember;
using Inputs = std::vector<std::pair<M, double>>;

constexpr double kTenthOfAMillimetre = 1e-4;

ScreenDesign Calculated(const Inputs& inputs) {
    ScreenDesign design;
    for (const auto& [member, value] : inputs) SetValue(design, member, value);
    CalculateDesign(design);
    return design;
}

struct DrawableCase {
    const char* name;
    Inputs inputs;
    long long bars;  // 取n − 1
    bool barsDrawn;  // one outline per bar, or the field hatched
    int scale;
};

std::ostream& operator<<(std::ostream& out, const DrawableCase& c) {
    return out << c.name;
}

class DrawableDesign : public testing::TestWithParam<DrawableCase> {};

// Every station and depth of the drawing is the calculation's own number, to 0.1 mm.
TEST_P(DrawableDesign, PutsTheResultsWhereTheyBelong) {
    const DrawableCase& c = GetParam();
    const ScreenDesign d = Calculated(c.inputs);
    const auto geometry = ChamberGeometryOf(d);
    ASSERT_TRUE(std::holds_alternative<ChamberGeometry>(geometry)) << std::get<std::string>(geometry);
    const ChamberGeometry& g = std::get<ChamberGeometry>(geometry);
    const double barField = d.m_depthBefore / std::tan(d.m_screenAngle * 3.1415926 / 180);
    EXPECT_NEAR(g.widenEnd, d.m_inletLength, kTenthOfAMillimetre);
    EXPECT_NEAR(g.barsStart - g.widenEnd, 0.5, kTenthOfAMillimetre);
    EXPECT_NEAR(g.barsEnd - g.barsStart, barField, kTenthOfAMillimetre);
    EXPECT_NEAR(g.narrowStart - g.barsEnd, 1.0, kTenthOfAMillimetre);
    EXPECT_NEAR(g.narrowEnd - g.narrowStart, d.m_outletLength, kTenthOfAMillimetre);
    EXPECT_NEAR(g.narrowEnd, d.m_chamberLength, kTenthOfAMillimetre);
    EXPECT_NEAR(g.screenWidth, static_cast<double>(d.m_screenWidth), kTenthOfAMillimetre);
    EXPECT_NEAR(g.channelWidth, d.m_channelWidth, kTenthOfAMillimetre);
    EXPECT_EQ(g.bars, c.bars);
    EXPECT_LE(g.barFieldWidth, g.screenWidth + kTenthOfAMillimetre);
    EXPECT_NEAR(g.depthBefore, d.m_waterDepth + d.m_freeboard, kTenthOfAMillimetre);
    EXPECT_NEAR(g.depthAfter, d.m_depthAfter, kTenthOfAMillimetre);
    EXPECT_NEAR(g.headLoss, d.m_headLoss, kTenthOfAMillimetre);

    const DrawingModel model = BuildChamberDrawing(d);
    ASSERT_TRUE(model.cannotDraw.empty()) << model.cannotDraw;
    EXPECT_EQ(model.scaleDenominator, c.scale);

    // The plan's walls: widest at ±B/2, the channels at ±B1/2, from the widening's start to the chamber's end.
    double widest = 0;
    std::vector<double> wallXs;
    for (const DrawingPath& path : model.paths) {
        // A wall runs along the flow and ends where it began across it; a break mark runs across.
        const bool wall = path.points.size() == 6 && path.points.front().y == path.points.back().y;
        if (path.layer != DrawingLayer::Outline || !wall) continue;
        for (const DrawingPoint& p : path.points) {
            widest = std::max(widest, std::abs(p.y));
            wallXs.push_back(p.x);
        }
    }
    EXPECT_NEAR(widest, g.screenWidth / 2, kTenthOfAMillimetre);
    for (double station : {0.0, g.widenEnd, g.narrowStart, g.narrowEnd}) {
        EXPECT_TRUE(std::any_of(wallXs.begin(), wallXs.end(),
                                [&](double x) { return std::abs(x - station) < kTenthOfAMillimetre; }))
            << "no wall corner at x = " << station;
    }

    // Bars of the screen in the plan: one closed outline each, at the pitch S + e, or one hatched field.
    std::vector<double> barBottoms;
    for (const DrawingPath& path : model.paths) {
        if (path.layer == DrawingLayer::Bars && path.closed && path.points.size() == 4 &&
            std::abs(path.points[0].y - path.points[1].y) < 1e-12) {
            barBottoms.push_back(path.points[0].y);
        }
    }
    std::sort(barBottoms.begin(), barBottoms.end());
    if (c.barsDrawn) {
        ASSERT_EQ(static_cast<long long>(barBottoms.size()), c.bars);
        for (std::size_t i = 1; i < barBottoms.size(); ++i) {
            EXPECT_NEAR(barBottoms[i] - barBottoms[i - 1], d.m_barWidth + d.m_barGap, kTenthOfAMillimetre);
        }
    } else {
        EXPECT_EQ(barBottoms.size(), 1u) << "the bar field's outline";
    }
    const std::string barText = "栅条 " + std::to_string(c.bars) + " 根";
    EXPECT_TRUE(std::any_of(model.texts.begin(), model.texts.end(),
                            [&](const DrawingText& t) { return t.text == barText; }));
}

// The defaults with Q = 0.2 give n 25.85, 取n 26, B 0.8 m, L 2.213 m; the others change one thing each.
const DrawableCase kDrawable[] = {
    {"Q 0.2", {{M::Flow, 0.2}}, 25, true, 10},
    // n 129.25, B 3.9 m, L 8.60 m: 9.6 m with the channel pieces, 193 mm long at 1:50.
    {"Q 1.0, wide", {{M::Flow, 1.0}}, 128, true, 50},
    // n 27.30; h1 0.115 m makes the two views 1.73 m high, a little more than 1:10 holds.
    {"Q 0.2, steep screen", {{M::Flow, 0.2}, {M::ScreenAngle, 75}}, 26, true, 20},
    // n 103.4, B 1.5 m, h1 0.654 m: at 1:25 a 5 mm gap is 0.2 mm on paper, finer than the bars' pen.
    {"Q 0.2, fine screen", {{M::Flow, 0.2}, {M::BarGap, 0.005}}, 102, false, 25},
    // n 501.1, B 6.5 m, h1 1.29 m: at 1:100 a 3 mm gap is 0.03 mm on paper.
    {"500 bars", {{M::Flow, 0.378}, {M::BarGap, 0.003}, {M::WaterDepth, 0.26}}, 500, false, 100},
};

INSTANTIATE_TEST_SUITE_P(Designs, DrawableDesign, testing::ValuesIn(kDrawable));

struct UndrawableCase {
    const char* name;
    Inputs inputs;
    const char* says;  // a part of the sentence
};

class UndrawableDesign : public testing::TestWithParam<UndrawableCase> {};

TEST_P(UndrawableDesign, SaysWhyAndDrawsNothing) {
    const UndrawableCase& c = GetParam();
    const DrawingModel model = BuildChamberDrawing(Calculated(c.inputs));
    EXPECT_NE(model.cannotDraw.find(c.says), std::string::npos) << model.cannotDraw;
    EXPECT_TRUE(model.paths.empty());
    EXPECT_TRUE(model.texts.empty());
}

const UndrawableCase kUndrawable[] = {
    {"the fresh window: no flow, no gaps", {}, "取用间隙数 取n 小于 1"},
    {"no gap: infinite n", {{M::Flow, 0.2}, {M::BarGap, 0}}, "不是有限的数"},
    {"no spreading: infinite L1", {{M::Flow, 0.2}, {M::ExpansionAngle, 0}}, "不是有限的数"},
    {"screen narrower than the channel", {{M::Flow, 0.05}}, "格栅宽度 B 不大于栅前渠宽 B1"},
    // B = 0.8 m held as 0.8000000119: wider than B1 by less than the checks' micrometre.
    {"screen as wide as the channel", {{M::Flow, 0.2}, {M::ChannelWidth, 0.8}}, "格栅宽度 B 不大于栅前渠宽 B1"},
    {"screen leaning back", {{M::Flow, 0.2}, {M::ScreenAngle, 120}}, "格栅倾角 α 为 120°"},
    {"negative freeboard", {{M::Flow, 0.2}, {M::Freeboard, -0.1}}, "栅前渠道超高 h2 为 -0.1 m"},
    {"a chamber a kilometre long", {{M::Flow, 200}, {M::ExpansionAngle, 0.01}}, "超出图纸"},
};

INSTANTIATE_TEST_SUITE_P(Designs, UndrawableDesign, testing::ValuesIn(kUndrawable));

TEST(DrawingScale, IsTheSmallestUsualScaleThatFitsThePaper) {
    constexpr DrawingPaperArea kHalfA3{240, 190};
    const struct {
        double width, height;  // m
        DrawingPaperArea paper;
        int scale;
    } cases[] = {
        {3.2, 1.7, kA3DrawingArea, 10},
        // 360 mm and the 45 mm around it are wider than 390 mm.
        {3.6, 1.7, kA3DrawingArea, 20},
        {30, 10, kA3DrawingArea, 100},
        {1e9, 1, kA3DrawingArea, 0},
        {3.2, 1.7, kHalfA3, 20},
        // 100 mm and the 95 mm around it are higher than 190 mm.
        {3.2, 2.0, kHalfA3, 25},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DrawingScaleFor(c.width, c.height, c.paper), c.scale)
            << c.width << " m × " << c.height << " m on " << c.paper.widthMillimetres << " mm";
    }
}

TEST(DrawingFormat, FollowsTheExtensionInAnyCase) {
    const std::pair<const char*, DrawingFormat> cases[] = {
        {"格栅间布置图.dxf", DrawingFormat::Dxf},
        {"/home/a/B.DXF", DrawingFormat::Dxf},
        {"a.svg", DrawingFormat::Svg},
        {"a.Pdf", DrawingFormat::Pdf},
        {"a.dwg", DrawingFormat::Unknown},
        {"dir.dxf/drawing", DrawingFormat::Unknown},
        {"dxf", DrawingFormat::Unknown},
    };
    for (const auto& [path, format] : cases) EXPECT_EQ(DrawingFormatOf(path), format) << path;
}

}  // namespace
