// The chart of a parameter study: round ticks for the spans an axis meets, the bands the checks allow on their
// panels, the panels of the results that vary and the constants of those that do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ChartTicks.h"
#include "ChartedResults.h"
#include "DesignCalculation.h"
#include "ScreenAsBuilt.h"
#include "StudyChart.h"

namespace {

using M = DesignMember;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct TickCase {
    double low;
    double high;
    int intervals;
    bool whole;
    std::vector<double> values;
    std::vector<std::string> texts;
};

TEST(ChartTicks, RoundValuesForSpans) {
    const std::vector<TickCase> cases = {
        {0, 1, 8, false, {0, 0.2, 0.4, 0.6, 0.8, 1}, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
        {0.6,
         1.0,
         8,
         false,
         {0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0},
         {"0.6", "0.65", "0.7", "0.75", "0.8", "0.85", "0.9", "0.95", "1"}},
        {0.4, 1.2, 8, false, {0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2}, {}},
        {0.005, 0.05, 8, false, {0.01, 0.02, 0.03, 0.04, 0.05}, {"0.01", "0.02", "0.03", "0.04", "0.05"}},
        {-0.35, 0.15, 5, false, {-0.3, -0.2, -0.1, 0, 0.1}, {"-0.3", "-0.2", "-0.1", "0", "0.1"}},
        {0.99, 1.01, 4, false, {0.99, 0.995, 1, 1.005, 1.01}, {"0.99", "0.995", "1", "1.005", "1.01"}},
        {1e5, 3.5e5, 5, false, {1e5, 1.5e5, 2e5, 2.5e5, 3e5, 3.5e5}, {"100000", "150000", "200000"}},
        {17.3, 58.2, 4, true, {20, 40}, {"20", "40"}},
        {28, 31, 4, true, {28, 29, 30, 31}, {"28", "29", "30", "31"}},
        // A count's ticks are whole even where its span is under one.
        {29.2, 29.8, 4, true, {}, {}},
        {0.0001,
         0.00035,
         5,
         false,
         {0.0001, 0.00015, 0.0002, 0.00025, 0.0003, 0.00035},
         {"0.0001", "0.00015", "0.0002"}},
        {1, 1, 4, false, {}, {}},
        {0, kInf, 4, false, {}, {}},
        {std::numeric_limits<double>::quiet_NaN(), 1, 4, false, {}, {}},
    };
    for (const TickCase& c : cases) {
        const AxisTicks ticks = RoundTicks(c.low, c.high, c.intervals, c.whole);
        EXPECT_EQ(ticks.values, c.values) << c.low << " to " << c.high;
        for (std::size_t i = 0; i < c.texts.size() && i < ticks.values.size(); ++i)
            EXPECT_EQ(TickText(ticks.values[i], ticks.step), c.texts[i]) << c.low << " to " << c.high;
    }
}

ScreenDesign Calculated(double flow, double channelWidth = 0.65) {
    ScreenDesign d;
    d.m_flow = flow;
    d.m_channelWidth = channelWidth;
    CalculateDesign(d);
    return d;
}

const ChartedResult& Result(std::string_view symbol) {
    for (const ChartedResult& r : ChartedResults()) {
        if (r.Symbol() == symbol) return r;
    }
    throw std::logic_error("no charted result " + std::string(symbol));
}

TEST(ChartedResults, BandsAreTheChecksOwn) {
    struct Case {
        std::string_view symbol;
        std::optional<AllowedBand> band;
    };
    // V′ 0.6—1.0 m/s (§7.3.3), h1 at most 0.15 m, B not narrower than B1 = 0.8 m by more than the width's own
    // error.
    const ScreenDesign design = Calculated(0.2, 0.8);
    for (const Case& c : {Case{"V′", AllowedBand{0.6, 1.0}}, Case{"h1", AllowedBand{-kInf, 0.15}},
                          Case{"B", AllowedBand{0.8 - 1e-6, kInf}}, Case{"取n", std::nullopt},
                          Case{"H", std::nullopt}, Case{"L", std::nullopt}, Case{"W", std::nullopt}}) {
        const std::optional<AllowedBand> band = AllowedBandOf(Result(c.symbol), design);
        ASSERT_EQ(band.has_value(), c.band.has_value()) << c.symbol;
        if (!band) continue;
        EXPECT_EQ(band->low, c.band->low) << c.symbol;
        EXPECT_EQ(band->high, c.band->high) << c.symbol;
    }
    EXPECT_EQ(Result("V′").ValueIn(design), VelocityThroughGaps(design, design.m_gapCountTaken));
}

std::vector<std::string> TextsOf(const DrawingModel& model) {
    std::vector<std::string> texts;
    for (const DrawingText& t : model.texts) texts.push_back(t.text);
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::size_t Count(const DrawingModel& model, DrawingLayer layer) {
    return static_cast<std::size_t>(std::count_if(model.paths.begin(), model.paths.end(),
                                                  [&](const DrawingPath& p) { return p.layer == layer; }));
}

TEST(StudyChart, PanelsOfWhatVariesAndConstantsOfTheRest) {
    // Over V, the screenings W do not move; 取n, B, V′, h1, H and L do.
    const ScreenDesign design = Calculated(0.2);
    const ParameterStudy study = RunParameterStudy(design, M::ScreenVelocity, 0.4, 1.2);
    const DrawingModel chart = BuildStudyChart(study, 0.9);
    const std::vector<std::string> texts = TextsOf(chart);
    for (const char* title :
         {"取用间隙数 取n", "格栅宽度 B（m）", "按取n计的过栅流速 V′（m/s）", "过栅水头损失 h1（m）",
          "栅后槽总高度 H（m）", "栅槽总长度 L（m）", "过栅流速 V（m/s）"})
        EXPECT_TRUE(Has(texts, title)) << title;
    EXPECT_FALSE(Has(texts, "每日栅渣量 W（m³/d）"));
    EXPECT_TRUE(Has(texts, "不随 V 变化：每日栅渣量 W = 0.806 m³/d"));
    // The bands of B, V′ and h1; one feasible range; the current value.
    EXPECT_EQ(Count(chart, DrawingLayer::Allowed), 3u);
    EXPECT_EQ(Count(chart, DrawingLayer::Feasible), study.feasible.size());
    EXPECT_EQ(Count(chart, DrawingLayer::Current), 1u);
    EXPECT_EQ(Count(chart, DrawingLayer::Curve), 6u);
    for (const DrawingPath& p : chart.paths) {
        const bool shaded = p.layer == DrawingLayer::Allowed || p.layer == DrawingLayer::Feasible;
        EXPECT_EQ(p.filled, shaded);
    }
    EXPECT_GT(chart.extents.Width(), 0.2);
    EXPECT_EQ(chart.title, "参数分析");
}

TEST(StudyChart, TheVelocityBandSpansItsValuesOnThePanel) {
    // The band of V′ 0.6—1.0 m/s: a rectangle whose lower and upper edges lie where the panel's value axis,
    // read off the positions of its tick values, puts 0.6 and 1.0.
    const ParameterStudy study = RunParameterStudy(Calculated(0.2), M::ScreenVelocity, 0.4, 1.2);
    const DrawingModel chart = BuildStudyChart(study, 0.9);
    std::vector<const DrawingPath*> bands;
    for (const DrawingPath& p : chart.paths) {
        if (p.layer == DrawingLayer::Allowed) bands.push_back(&p);
    }
    ASSERT_EQ(bands.size(), 3u);
    // The panels from the top: B, V′ and h1 have bands; V′ is the second.
    const DrawingPath& velocity = *bands[1];
    ASSERT_EQ(velocity.points.size(), 4u);
    double low = kInf;
    double high = -kInf;
    for (DrawingPoint p : velocity.points) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    // The tick values between the panel's title and the next panel's, each centred on its tick.
    double titleY = 0;
    double nextTitleY = 0;
    for (const DrawingText& t : chart.texts) {
        if (t.text == "按取n计的过栅流速 V′（m/s）") titleY = t.at.y;
        if (t.text == "过栅水头损失 h1（m）") nextTitleY = t.at.y;
    }
    std::vector<std::pair<double, double>> ticks;  // value, height
    for (const DrawingText& t : chart.texts) {
        if (t.align != TextAlign::Right || t.at.y >= titleY || t.at.y <= nextTitleY) continue;
        ticks.emplace_back(std::stod(t.text), t.at.y + t.height / 2);
    }
    ASSERT_GE(ticks.size(), 2u);
    const std::pair<double, double> first = ticks.front();
    const std::pair<double, double> last = ticks.back();
    const auto height = [&](double v) {
        return first.second + (v - first.first) * (last.second - first.second) / (last.first - first.first);
    };
    EXPECT_NEAR(low, height(0.6), 1e-9);
    EXPECT_NEAR(high, height(1.0), 1e-9);
}

TEST(StudyChart, NoPointsNoChart) {
    const DrawingModel chart = BuildStudyChart(RunParameterStudy(Calculated(0.2), M::ScreenVelocity, 1, 0.6), 0.9);
    EXPECT_FALSE(chart.cannotDraw.empty());
    EXPECT_TRUE(chart.paths.empty());
}

}  // namespace
