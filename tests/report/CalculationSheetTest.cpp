// The calculation sheet of the Q = 0.2 design against its reviewed plain text, the rounding of the steps'
// values, the checks section of a design with warnings, and a design whose results are infinite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CalculationSheet.h"
#include "SheetFactsOf.h"
#include "SheetRendering.h"

namespace {

using M = DesignMember;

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
    // V 1.2: n 19.39, 取n 19 (V′ 1.224), B 0.6 ≤ B1 0.65 holding 20 gaps (V″ 1.163), h1 0.183, W 0.806.
    const SheetDocument sheet = BuildCalculationSheet(FactsOf({{M::Flow, 0.2}, {M::ScreenVelocity, 1.2}}));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"过栅流速 V 1.2 m/s", "不满足"},
        {"按取 n = 19 计的过栅流速 V′ 1.224 m/s", "不满足"},
        {"按 B 布置 n″ = 20 计的过栅流速 V″ 1.163 m/s", "不满足"},
        {"栅前渠道流速 v1 = Q/(B1·h) 0.769 m/s", "满足"},
        {"每日栅渣量 W 0.806 m³/d", "机械清渣"},
        {"格栅倾角 α 60°", "满足"},    // the rule of mechanical cleaning only
        {"栅条间隙 e 20 mm", "满足"},  // 16—25 mm, a coarse screen cleaned mechanically
        {"过栅水头损失 h1 0.183 m", "不满足"},
        {"格栅宽度 B 0.6 m", "不满足"},
        {"进水渠道展开角 α1 20°", "满足"},
        {"栅前渠道超高 h2 0.3 m", "提示"},
        {"格栅台数 1 台", "提示"},
    };
    EXPECT_EQ(CheckRows(sheet), expected);
}

// The paragraphs of a section, from its heading to the next.
std::vector<std::string> SectionParagraphs(const SheetDocument& sheet, const std::string& heading) {
    std::vector<std::string> paragraphs;
    bool inSection = false;
    for (const SheetBlock& block : sheet.blocks) {
        if (block.kind == SheetBlock::Kind::Heading) inSection = block.text == heading;
        if (inSection && block.kind == SheetBlock::Kind::Paragraph) paragraphs.push_back(block.text);
    }
    return paragraphs;
}

TEST(CalculationSheet, StatesTheDecisionsForScreensCleanedByHandInParallel) {
    // W1 0.01: W = 0.115 m³/d, cleaned by hand, where a 20 mm gap is narrower than 25—40 mm; three screens at
    // work and one standby, so 0.6 m³/s through the works. By hand: √sin45° = 0.8409, n = 17.52, B 0.5156 → 0.5 m
    // holding ⌊0.51/0.03⌋ = 17 gaps; h0 = 2.42 × 0.5^(4/3) × 1.44/19.62 × sin45° = 0.04984, h1 0.1495, H 0.85;
    // L1 = −0.15/(2 tan20°) = −0.2061, L = −0.3091 + 1.5 + 0.7/tan45° = 1.891.
    const SheetDocument sheet = BuildCalculationSheet(
        FactsOf({{M::Flow, 0.2}, {M::ScreeningsRate, 0.01}, {M::ScreenAngle, 45}, {M::ScreenVelocity, 1.2}},
                {"", "", "", "", "3", "1"}));
    const std::string text = RenderSheetText(sheet);
    for (const char* words : {"W = 0.1152 m³/d ≤ 0.2 m³/d，可采用人工清渣（设计手册）：本设计采用人工清渣",
                              "共 4 台（其中备用 1 台），单台设计流量 Qmax = 0.2 m³/s",
                              "工作格栅合计最大设计流量 = 工作台数 × Qmax = 3 × 0.2 = 0.6 m³/s",
                              "工作格栅合计每日栅渣量 = 工作台数 × W = 3 × 0.1152 = 0.346 m³/d"}) {
        EXPECT_NE(text.find(words), std::string::npos) << words;
    }
    EXPECT_EQ(text.find("机械格栅不宜少于 2 台"), std::string::npos) << "a rule of mechanical screens";
    const std::vector<std::pair<std::string, std::string>> rows = CheckRows(sheet);
    EXPECT_NE(std::find(rows.begin(), rows.end(), std::pair<std::string, std::string>{"格栅倾角 α 45°", "满足"}),
              rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), std::pair<std::string, std::string>{"栅条间隙 e 20 mm", "提示"}),
              rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        std::pair<std::string, std::string>{"每日栅渣量 W 0.115 m³/d", "人工清渣"}),
              rows.end());
    const std::vector<std::string> conclusion = SectionParagraphs(sheet, "六、结论");
    ASSERT_GE(conclusion.size(), 5U);
    EXPECT_EQ(conclusion[0], "1. 清渣方式：人工清渣（每日栅渣量 W = 0.115 m³/d ≤ 0.2 m³/d）。");
    EXPECT_EQ(conclusion[1],
              "2. 主要尺寸：格栅宽度 B = 0.5 m（17 个间隙、16 根栅条），栅槽总长度 L = 1.891 m，"
              "栅后槽总高度 H = 0.85 m。");
    EXPECT_EQ(conclusion[2], "3. 格栅台数：共 4 台（其中备用 1 台），单台设计流量 Qmax = 0.2 m³/s。");
    // V, V′ (18 gaps, 1.168 m/s), V″ (17 gaps, 1.237 m/s) and B ≤ B1 are not met, each item with its text.
    EXPECT_EQ(conclusion[3], "4. 校核：以下 4 项不满足，应修改设计：");
    EXPECT_EQ(conclusion[4], "（1）过栅流速 V = 1.2 m/s，宜为 0.6—1.0 m/s（GB 50014—2021 第7.3.3条）");
}

TEST(CalculationSheet, SaysWhichScreenCountTextItCouldNotRead) {
    const SheetDocument sheet = BuildCalculationSheet(FactsOf({{M::Flow, 0.2}}, {"", "", "", "", "两台", "0"}));
    const std::string text = RenderSheetText(sheet);
    EXPECT_NE(text.find("注意：工作台数“两台”不是 1—99 的整数，按 1 台计。"), std::string::npos) << text;
    EXPECT_NE(text.find("共 1 台（其中备用 0 台）"), std::string::npos);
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
