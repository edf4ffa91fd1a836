// The calculation sheet of the Q = 0.2 design against its reviewed plain text, the rounding of the steps'
// values, the checks section of a design with warnings, and a design whose results are infinite.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CalculationSheet.h"
#include "DesignCalculation.h"
#include "NumericText.h"
#include "SheetRendering.h"

namespace {

using M = DesignMember;

// The facts of a design as the window gives them: every field's text, a title block, a fixed date and program.
SheetFacts FactsOf(std::vector<std::pair<M, double>> inputs) {
    SheetFacts facts;
    for (const auto& [member, value] : inputs) SetValue(facts.design, member, value);
    CalculateDesign(facts.design);
    for (const DesignMemberInfo& info : DesignMembers()) {
        facts.shown[static_cast<std::size_t>(info.member)] =
            FormatNumber(ValueOf(facts.design, info.member), IsSinglePrecision(info.member) ? 6 : 15);
    }
    facts.titleBlock = {"某污水处理厂一期工程", "粗格栅间", "张三", "李四"};
    facts.date = "2026-12-16";
    facts.program = "Veltrum";
    facts.picture = {170, 100, "格栅间布置图（尺寸单位：mm）", ""};
    return facts;
}

std::string Expected(const std::string& name) {
    std::ifstream in(std::string(VELTRUM_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CalculationSheet, OfTheQ02DesignReadsAsReviewed) {
    const std::string text = RenderSheetText(BuildCalculationSheet(FactsOf({{M::Flow, 0.2}})));
    EXPECT_EQ(text, Expected("q02_sheet.txt"));
    if (const char* keep = std::getenv("VELTRUM_WRITE_SHEET")) std::ofstream(keep, std::ios::binary) << text;
}

TEST(CalculationSheet, StepsRoundForReading) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {25.8501348417574, 2, "25.85"},  // n
        {25.855, 2, "25.86"},            // above the half in binary: up
        {26, 2, "26"},                   // trailing zeros dropped
        {0.0343367112364251, 3, "0.034"},
        {0.8064, 3, "0.806"},
        {0.7, 3, "0.7"},
        {2.21323644508462, 3, "2.213"},
        {0.0004, 3, "0"},
        {-0.0004, 3, "0"},  // no "-0"
        {-0.206, 3, "-0.206"},
        {1e20, 3, "100000000000000000000"},
        {inf, 3, "1.#INF"},
        {-inf, 2, "-1.#INF"},
        {nan, 3, "1.#QNAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(StepNumber(c.value, c.decimals), c.text) << c.value;
    // The NaN of an invalid operation, as the window shows it.
    volatile double zero = 0;
    EXPECT_EQ(StepNumber(zero / zero, 3), "-1.#IND");
}

// The rows of 四、校核 as (quantity, verdict).
std::vector<std::pair<std::string, std::string>> CheckRows(const SheetDocument& sheet) {
    bool inChecks = false;
    for (const SheetBlock& block : sheet.blocks) {
        if (block.kind == SheetBlock::Kind::Heading) inChecks = block.text == "四、校核";
        if (!inChecks || block.kind != SheetBlock::Kind::Table) continue;
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& row : block.table.rows) rows.emplace_back(row[0] + " " + row[1], row[3]);
        return rows;
    }
    return {};
}

TEST(CalculationSheet, ChecksEveryCriterionWithItsVerdict) {
    // V 1.2: n 19.39, 取n 19 (V′ 1.224), B 0.6 ≤ B1 0.65, h1 0.183, W 0.806.
    const SheetDocument sheet = BuildCalculationSheet(FactsOf({{M::Flow, 0.2}, {M::ScreenVelocity, 1.2}}));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"过栅流速 V 1.2 m/s", "不满足"},
        {"按取 n = 19 计的过栅流速 V′ 1.224 m/s", "不满足"},
        {"栅前渠道流速 v1 = Q/(B1·h) 0.769 m/s", "满足"},
        {"每日栅渣量 W 0.806 m³/d", "提示"},
        {"格栅倾角 α 60°", "不适用"},  // cleaned mechanically: the row for cleaning by hand does not apply
        {"格栅倾角 α 60°", "满足"},
        {"栅条间隙 e 20 mm", "满足"},
        {"栅条间隙 e 20 mm", "满足"},
        {"过栅水头损失 h1 0.183 m", "不满足"},
        {"格栅宽度 B 0.6 m", "不满足"},
        {"进水渠道展开角 α1 20°", "满足"},
    };
    EXPECT_EQ(CheckRows(sheet), expected);
}

TEST(CalculationSheet, OfInfiniteResultsShowsThemAsTheWindowDoes) {
    // No gap: n, B and everything after it are infinite or no number.
    const SheetFacts facts = FactsOf({{M::Flow, 0.2}, {M::BarGap, 0}});
    const SheetDocument sheet = BuildCalculationSheet(facts);
    const std::string text = RenderSheetText(sheet);
    EXPECT_NE(text.find("= 1.#INF，取 n = "), std::string::npos) << text;
    EXPECT_NE(text.find("注意："), std::string::npos) << "the findings that no criterion holds";
    const std::string html = RenderSheetHtml(sheet, "drawing");
    EXPECT_NE(html.find("1.#INF"), std::string::npos);
    EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
}

TEST(SheetRendering, EscapesTextAndPlacesThePicture) {
    SheetFacts facts = FactsOf({{M::Flow, 0.2}});
    facts.titleBlock.project = "A<B & \"C\"";
    const SheetDocument sheet = BuildCalculationSheet(facts);
    const std::string html = RenderSheetHtml(sheet, "data:image/svg+xml;base64,AAAA");
    EXPECT_NE(html.find("A&lt;B &amp; &quot;C&quot;"), std::string::npos);
    EXPECT_NE(html.find("<img src=\"data:image/svg+xml;base64,AAAA\" width=\"643\" height=\"378\""),
              std::string::npos);
    facts.picture.missing = "取用间隙数 取n 小于 1，没有可以绘制的栅条。";
    const std::string without = RenderSheetHtml(BuildCalculationSheet(facts), "x");
    EXPECT_EQ(without.find("<img"), std::string::npos);
    EXPECT_NE(without.find(facts.picture.missing), std::string::npos);
}

}  // namespace
