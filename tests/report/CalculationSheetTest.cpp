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
        for (const auto& row : block.table.rows) rows.emplace_back(PlainText(row[0] + " " + row[1]), row[3]);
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
        {"平均流量时栅前渠道流速 v1 0.513 m/s", "满足"},
        {"每日栅渣量 W 0.806 m³/d", "机械清渣"},
        {"格栅倾角 α 60°", "满足"},    // the rule of mechanical cleaning only
        {"栅条间隙 e 20 mm", "满足"},  // 16—25 mm, a coarse screen cleaned mechanically
        {"栅渣量 W1 0.07 m³/10³m³", "满足"},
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
        if (inSection && block.kind == SheetBlock::Kind::Paragraph) paragraphs.push_back(PlainText(block.text));
    }
    return paragraphs;
}

// A small works: three screens of Q 0.04 at work and one standby, 45°, few screenings each (W 0.1613 m³/d), so
// 0.484 m³/d together: more than is raked by hand, so the works cleans by machine, and a 45° screen is no
// mechanical one. √sin45° = 0.8409, n = 0.04 × 0.8409/(0.02 × 0.2 × 0.65) = 12.94, B 0.3782 → 0.4 m.
TEST(CalculationSheet, DecidesTheCleaningByTheWorksScreenings) {
    const SheetDocument sheet = BuildCalculationSheet(FactsOf({{M::Flow, 0.04},
                                                               {M::ScreenVelocity, 0.65},
                                                               {M::WaterDepth, 0.2},
                                                               {M::ChannelWidth, 0.3},
                                                               {M::ScreenAngle, 45},
                                                               {M::Freeboard, 0.5}},
                                                              {"", "", "", "", "3", "1"}));
    const std::string text = RenderSheetText(sheet);
    for (const char* words : {"工作格栅合计每日栅渣量 3 × 0.1613 = 0.484 m³/d > 0.2 "
                              "m³/d，宜采用机械清渣（设计手册）：本设计采用机械清渣",
                              "共 4 台（其中备用 1 台），单台设计流量 Qmax = 0.04 m³/s",

                              "工作格栅合计最大设计流量 = 工作台数 × Qmax = 3 × 0.04 = 0.12 m³/s",
                              "工作格栅合计每日栅渣量 = 工作台数 × W = 3 × 0.1613 = 0.484 m³/d"}) {
        EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
    }
    EXPECT_EQ(text.find("如为 1 台时"), std::string::npos) << "four screens are not too few";
    // The parameters' flow is each screen's, with the works' beside it.
    const auto parameters = std::find_if(sheet.blocks.begin(), sheet.blocks.end(), [](const SheetBlock& block) {
        return block.kind == SheetBlock::Kind::Table && !block.table.header.empty() &&
               block.table.header[0] == "名称";
    });
    ASSERT_NE(parameters, sheet.blocks.end());
    EXPECT_EQ(parameters->table.rows[0], (std::vector<std::string>{"单台最大设计流量", "Qmax", "0.04", "m³/s"}));
    EXPECT_EQ(parameters->table.rows[1],
              (std::vector<std::string>{"工作格栅合计最大设计流量", "N·Qmax", "0.12", "m³/s"}));
    const std::vector<std::pair<std::string, std::string>> rows = CheckRows(sheet);
    for (const auto& row : {std::pair<std::string, std::string>{"格栅倾角 α 45°", "不满足"},
                            {"工作格栅合计每日栅渣量 3 × W 0.484 m³/d", "机械清渣"},
                            {"格栅台数 4 台", "满足"}}) {
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row.first;
    }
    const std::vector<std::string> conclusion = SectionParagraphs(sheet, "六、结论");
    ASSERT_GE(conclusion.size(), 5U);
    EXPECT_EQ(conclusion[0],
              "1. 清渣方式：机械清渣（工作格栅合计每日栅渣量 3 × 0.1613 = 0.484 m³/d > 0.2 m³/d）。");
    EXPECT_EQ(conclusion[2], "3. 格栅台数：共 4 台（其中备用 1 台），单台设计流量 Qmax = 0.04 m³/s。");
    EXPECT_EQ(conclusion[3], "4. 校核：以下 1 项不符合推荐值，应修改设计或说明理由：");
}

// The cleaning step by each road, and the conclusion's words: 45° by hand with few screenings; 75° by
// machine; a 5 mm fine screen; a choice against the screenings; a vertical mechanical screen.
TEST(CalculationSheet, SaysWhichCleaningMethodAndWhy) {
    const std::vector<std::pair<M, double>> small = {{M::Flow, 0.04},
                                                     {M::ScreenVelocity, 0.65},
                                                     {M::WaterDepth, 0.2},
                                                     {M::ChannelWidth, 0.3},
                                                     {M::Freeboard, 0.5}};
    const auto with = [&](std::vector<std::pair<M, double>> more) {
        more.insert(more.begin(), small.begin(), small.end());
        return more;
    };
    const struct {
        std::vector<std::pair<M, double>> inputs;
        SheetTitleBlock titleBlock;
        const char* step;
        const char* conclusion;
    } cases[] = {
        {with({{M::ScreenAngle, 45}}),
         {},
         "W = 0.1613 m³/d ≤ 0.2 m³/d，可采用人工清渣，也可采用机械清渣；按 α = 45° 取人工清除：本设计采用人工清渣",
         "1. 清渣方式：人工清渣（W = 0.1613 m³/d ≤ 0.2 m³/d，格栅倾角 α = 45°）。"},
        {with({{M::ScreenAngle, 75}}),
         {},
         "W = 0.1613 m³/d ≤ 0.2 m³/d，可采用人工清渣，也可采用机械清渣；按 α = 75° 取机械清除：本设计采用机械清渣",
         "1. 清渣方式：机械清渣（W = 0.1613 m³/d ≤ 0.2 m³/d，格栅倾角 α = 75°）。"},
        {with({{M::ScreenAngle, 45}, {M::BarGap, 0.005}, {M::BarWidth, 0.003}, {M::ScreeningsRate, 0.08}}),
         {},
         "W = 0.1843 m³/d ≤ 0.2 m³/d，可采用人工清渣，也可采用机械清渣；细格栅（e = 5 mm ≤ 10 mm）取机械清除",
         "1. 清渣方式：机械清渣（W = 0.1843 m³/d ≤ 0.2 m³/d，细格栅 e = 5 mm）。"},
        {{{M::Flow, 0.2}, {M::ScreenAngle, 45}},
         {.cleaningMethod = "manual"},
         "设计人指定：人工清除（W = 0.8064 m³/d > 0.2 "
         "m³/d，宜采用机械清渣（设计手册），应说明理由）：本设计采用人工清渣",
         "1. 清渣方式：人工清渣（设计人指定）。"},
        {{{M::Flow, 0.2}, {M::ScreenAngle, 90}},
         {},
         "W = 0.8064 m³/d > 0.2 m³/d，宜采用机械清渣（设计手册）",
         "1. 清渣方式：机械清渣（W = 0.8064 m³/d > 0.2 m³/d）。"},
    };
    for (const auto& c : cases) {
        const SheetDocument sheet = BuildCalculationSheet(FactsOf(c.inputs, c.titleBlock));
        EXPECT_NE(RenderSheetText(sheet).find(c.step), std::string::npos) << c.step;
        const std::vector<std::string> conclusion = SectionParagraphs(sheet, "六、结论");
        ASSERT_FALSE(conclusion.empty());
        EXPECT_EQ(conclusion[0], c.conclusion);
    }
}

// What the second checker sent back, each in the sheet's own words.
TEST(CalculationSheet, WritesWhatAScreenAsBuiltAndItsChecksNeed) {
    // Q 0.35, V 0.8, B1 1.0: 取n 51, but B 1.5 m holds 50 gaps.
    const std::string wide = RenderSheetText(
        BuildCalculationSheet(FactsOf({{M::Flow, 0.35}, {M::ScreenVelocity, 0.8}, {M::ChannelWidth, 1.0}})));
    for (const char* words :
         {"按取 n = 51 个间隙布置需 B ≥ 1.52 m，建议施工取 B = 1.6 m",
          "格栅宽度 B = 1.5 m（50 个间隙、49 根栅条），按取 n = 51 个间隙施工取 B = 1.6 m",
          "GB 50014—2021 "
          "第7.3.1、7.3.4、7.3.6、7.3.7、7.3.8条（格栅设置，除污机前净距，边道与正面过道，栅渣输送，通风"
          "与有毒有害气体检测）不在本计算书校核范围内，由工艺布置落实。",
          "按机械清除，工作平台两侧边道宜为 0.7—1.0 m，正面过道不应小于 1.5 m（GB 50014—2021 第7.3.6条）。",
          "附：窗口显示值", "  格栅间隙数        n       50.89  —"}) {
        EXPECT_NE(wide.find(words), std::string::npos) << words;
    }
    // A channel as wide as the screen: no warning, and the row says there is no widening.
    const std::vector<std::pair<std::string, std::string>> straight =
        CheckRows(BuildCalculationSheet(FactsOf({{M::Flow, 0.2}, {M::ChannelWidth, 0.8}})));
    EXPECT_NE(std::find(straight.begin(), straight.end(),
                        std::pair<std::string, std::string>{"格栅宽度 B 0.8 m", "满足"}),
              straight.end());
    const std::string straightText =
        RenderSheetText(BuildCalculationSheet(FactsOf({{M::Flow, 0.2}, {M::ChannelWidth, 0.8}})));
    EXPECT_NE(straightText.find("格栅宽度 B 等于栅前渠宽 B1，不设渐宽段（L1 = L2 = 0）"), std::string::npos);
    // A fine screen: the head loss is the bar formula's, the supplier's for other kinds.
    const std::string fine = RenderSheetText(BuildCalculationSheet(FactsOf({{M::Flow, 0.2}, {M::BarGap, 0.005}})));
    EXPECT_NE(fine.find("（h0、h1 按栅条式格栅计算；转鼓、孔板、网板等细格栅的水头损失按设备厂家资料）"),
              std::string::npos);
    EXPECT_EQ(wide.find("转鼓、孔板"), std::string::npos) << "a coarse screen's head loss is the bar formula's";
    // Negative operands in parentheses, with the minus sign.
    const std::string narrow = RenderSheetText(
        BuildCalculationSheet(FactsOf({{M::Flow, 0.2}, {M::ScreenVelocity, 1.2}, {M::ChannelWidth, 0.8}})));
    EXPECT_NE(narrow.find("L = L1 + L2 + 0.5 + 1.0 + H1/tanα = (−0.2747) + (−0.1374) + 0.5 + 1.0 + 0.7/tan60° = "),
              std::string::npos)
        << narrow;
}

// No flow: no gap at all, so the sheet draws no conclusion; not-a-number is written as the window writes it.
TEST(CalculationSheet, DrawsNoConclusionOfAnImpossibleDesign) {
    const SheetDocument sheet = BuildCalculationSheet(FactsOf({{M::Flow, 0}}));
    EXPECT_EQ(SectionParagraphs(sheet, "六、结论"), std::vector<std::string>{"输入无效，不作结论。"});
    const std::string text = RenderSheetText(sheet);
    EXPECT_EQ(text.find("NaN"), std::string::npos);
    EXPECT_EQ(text.find("-1 根栅条"), std::string::npos);
    // Infinite results likewise.
    EXPECT_EQ(
        SectionParagraphs(BuildCalculationSheet(FactsOf({{M::Flow, 0.2}, {M::ExpansionAngle, 0}})), "六、结论"),
        std::vector<std::string>{"输入无效，不作结论。"});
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
