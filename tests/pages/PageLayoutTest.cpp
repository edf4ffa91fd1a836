// The page layout as data: a table's columns from its content; a long table split across pages with its header
// row repeated and no row split; the page count and every page's running header and footer; a heading kept
// with what follows it; a picture scaled to the text width; a character that the body font lacks taken from
// the heading font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FakeFont.h"
#include "PageLayout.h"
#include "PageTexts.h"
#include "TablePieces.h"

namespace {

const FakeFont kBody(U"⌊⌋");
const FakeFont kHeading;
const PageFonts kFonts{kBody, kHeading};

// An A4 page less the margins of 25 mm and 20 mm, pt.
const double kTextWidth = kA4WidthPoints - (25 + 20) * kPointsPerMillimetre;
// The text's top and bottom on the page, with the running header above and the footer below.
const double kTop = 25 * kPointsPerMillimetre;
const double kBottom = kA4HeightPoints - 20 * kPointsPerMillimetre;

FlowDocument Document(std::vector<FlowBlock> blocks) {
    FlowDocument flow;
    flow.frame.headerLeft = "某污水处理厂";
    flow.frame.headerRight = "格栅设计计算书";
    flow.frame.footer = "第 %1 页 共 %2 页";
    flow.blocks = std::move(blocks);
    return flow;
}

FlowBlock Paragraph(std::string text, bool keepWithNext = false) {
    FlowBlock block{FlowParagraph{std::move(text)}};
    block.keepWithNext = keepWithNext;
    return block;
}

TEST(PageLayout, TableColumnsFollowTheirContent) {
    const struct {
        std::vector<double> least;
        std::vector<double> most;
        double available;
        std::vector<double> widths;
    } cases[] = {
        {{10, 10}, {20, 40}, 120, {40, 80}},                       // all fits: the room left shared as they use it
        {{10, 20}, {30, 60}, 50, {10 + 20.0 / 3, 20 + 40.0 / 3}},  // between: above the least, as they would take
        {{30, 10}, {60, 10}, 40, {30, 10}},                        // exactly the least
        {{30, 10}, {60, 10}, 20, {15, 5}},                         // not even the least: shrunk
    };
    for (const auto& c : cases) {
        const std::vector<double> widths = ColumnWidths(c.least, c.most, c.available);
        ASSERT_EQ(widths.size(), c.widths.size());
        for (std::size_t i = 0; i < widths.size(); ++i) EXPECT_NEAR(widths[i], c.widths[i], 1e-9) << i;
    }
}

TEST(PageLayout, CellsWrapButNoColumnIsNarrowerThanItsLongestWord) {
    FlowTable table;
    table.header = {{"校核项目"}, {"要求"}, {"依据"}};
    table.rows = {{{"过栅流速"},
                   {"0.6—1.0 m/s"},
                   {"《室外排水设计标准》GB 50014—2021 第7.3.3条规定的过栅流速范围，按最大设计流量计算，"
                    "格栅前渠道内的水流速度宜为 0.4—0.9 m/s"}}};
    const PageDocument pages = LayOutPages(Document({FlowBlock{table}}), kFonts);
    ASSERT_EQ(pages.pages.size(), 1u);
    const std::vector<std::string> lines = LinesOf(pages.pages[0]);
    // The range stands whole on one line of its cell, and the long source wraps onto lines of its own.
    bool whole = false;
    int sourceLines = 0;
    for (const std::string& line : lines) {
        whole = whole || line.find("0.6—1.0 m/s") != std::string::npos;
        if (line.find("GB") != std::string::npos || line.find("0.4—0.9") != std::string::npos) ++sourceLines;
    }
    EXPECT_TRUE(whole);
    EXPECT_GE(sourceLines, 1);
    EXPECT_GT(lines.size(), 3u);  // header, footer and more than one line of the row
}

TEST(PageLayout, LongTableRepeatsItsHeaderAndNeverSplitsARow) {
    FlowTable table;
    table.header = {{"名称", FlowAlign::Centre, PageFont::Body, true}, {"数值"}};
    constexpr int kRows = 120;
    for (int i = 0; i < kRows; ++i) {
        // Every tenth row two lines high in a narrow column.
        std::string name = "第" + std::to_string(i) + "行";
        if (i % 10 == 0) name += std::string(60, 'x') + " " + std::string(60, 'y');
        table.rows.push_back({{name}, {std::to_string(i * 7)}});
    }
    const PageDocument pages = LayOutPages(Document({Paragraph("表"), FlowBlock{table}}), kFonts);
    ASSERT_GE(pages.pages.size(), 3u);
    const double bottom = kA4HeightPoints - 20 * kPointsPerMillimetre;
    std::vector<int> seen(kRows, 0);
    for (std::size_t p = 0; p < pages.pages.size(); ++p) {
        const std::vector<std::string> lines = LinesOf(pages.pages[p]);
        // The running header, then on the first page the paragraph, then the table's header row.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], "某污水处理厂 | 格栅设计计算书");
        EXPECT_EQ(lines[p == 0 ? 2 : 1], "名称 | 数值") << "page " << p + 1;
        EXPECT_EQ(lines.back(), FooterText("第 %1 页 共 %2 页", p + 1, pages.pages.size()));
        for (const std::string& line : lines) {
            for (int i = 0; i < kRows; ++i) {
                if (line.rfind("第" + std::to_string(i) + "行", 0) == 0) ++seen[static_cast<std::size_t>(i)];
            }
        }
        // Nothing but the footer below the text's bottom.
        for (const PageItem& item : pages.pages[p].items) {
            if (const auto* path = std::get_if<PagePath>(&item)) {
                for (const PagePoint& point : path->points) EXPECT_LE(point.y, bottom + 1e-9);
            }
        }
    }
    // Every row once: a row's first line is on the same page as its value, which is on the same baseline.
    for (int i = 0; i < kRows; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], 1) << "row " << i;
}

TEST(PageLayout, PageCountAndFooters) {
    // 10.5 pt lines at 1.5: 15.75 pt each, 45 to the 714.3 pt of an A4 page's text.
    const struct {
        int paragraphs;
        std::size_t pages;
    } cases[] = {{0, 1}, {1, 1}, {45, 1}, {46, 2}, {100, 3}};
    for (const auto& c : cases) {
        std::vector<FlowBlock> blocks;
        for (int i = 0; i < c.paragraphs; ++i) blocks.push_back(Paragraph("段落" + std::to_string(i + 1)));
        const PageDocument pages = LayOutPages(Document(std::move(blocks)), kFonts);
        ASSERT_EQ(pages.pages.size(), c.pages) << c.paragraphs;
        for (std::size_t p = 0; p < pages.pages.size(); ++p) {
            const std::vector<std::string> lines = LinesOf(pages.pages[p]);
            EXPECT_EQ(lines.front(), "某污水处理厂 | 格栅设计计算书");
            EXPECT_EQ(lines.back(), "第 " + std::to_string(p + 1) + " 页 共 " + std::to_string(c.pages) + " 页");
        }
    }
}

TEST(PageLayout, HeadingStaysWithWhatFollows) {
    std::vector<FlowBlock> blocks;
    for (int i = 0; i < 44; ++i) blocks.push_back(Paragraph("段落"));
    blocks.push_back(Paragraph("四、校核", true));  // would fit as the page's last line
    blocks.push_back(Paragraph("正文"));
    const PageDocument pages = LayOutPages(Document(std::move(blocks)), kFonts);
    ASSERT_EQ(pages.pages.size(), 2u);
    const std::vector<std::string> second = LinesOf(pages.pages[1]);
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second[1], "四、校核");
    EXPECT_EQ(second[2], "正文");
}

TEST(PageLayout, NoCellsTextComesNearerToABorderThanHalfAnEm) {
    FlowTable table;
    table.rows = {{{"过栅流速 V"}, {"0.9 m/s", FlowAlign::Right}, {"满足", FlowAlign::Centre}}};
    const PageDocument pages = LayOutPages(Document({FlowBlock{table}}), kFonts);
    std::vector<double> borders;  // the outline's sides and the rules between the cells
    std::vector<std::pair<double, double>> texts;
    for (const PageItem& item : pages.pages[0].items) {
        if (const auto* path = std::get_if<PagePath>(&item);
            path && path->lineWidth > 0 && path->points.size() >= 2) {
            for (const PagePoint& point : path->points) borders.push_back(point.x);
        } else if (const auto* text = std::get_if<PageText>(&item);
                   text && text->origin.y > kTop && text->origin.y < kBottom) {
            double end = text->origin.x;
            for (double advance : text->advances) end += advance;
            texts.emplace_back(text->origin.x, end);
        }
    }
    std::sort(borders.begin(), borders.end());
    borders.erase(std::unique(borders.begin(), borders.end()), borders.end());
    ASSERT_EQ(texts.size(), 3u);  // the running header and the footer aside
    for (const auto& [start, end] : texts) {
        const auto right = std::lower_bound(borders.begin(), borders.end(), end);
        ASSERT_NE(right, borders.begin());
        ASSERT_NE(right, borders.end());
        EXPECT_GE(start - *std::prev(right), 5.25 - 1e-9);
        EXPECT_GE(*right - end, 5.25 - 1e-9);
    }
}

TEST(PageLayout, PictureScaledToTheTextWidth) {
    FlowPicture picture;
    picture.width = 100;
    picture.height = 50;
    PagePath diagonal;
    diagonal.points = {{0, 0}, {100, 50}};
    diagonal.lineWidth = 1;
    picture.items.emplace_back(diagonal);
    PageText label;
    label.origin = {50, 25};
    label.size = 4;
    label.text = U"图";
    label.advances = {4};
    picture.items.emplace_back(label);
    const PageDocument pages = LayOutPages(Document({FlowBlock{picture}}), kFonts);
    ASSERT_EQ(pages.pages.size(), 1u);
    const double scale = kTextWidth / 100;
    const double left = 25 * kPointsPerMillimetre;
    const double top = 25 * kPointsPerMillimetre;
    const auto& path = std::get<PagePath>(pages.pages[0].items[0]);
    EXPECT_NEAR(path.points[0].x, left, 1e-9);
    EXPECT_NEAR(path.points[0].y, top, 1e-9);
    EXPECT_NEAR(path.points[1].x, left + kTextWidth, 1e-9);
    EXPECT_NEAR(path.points[1].y, top + 50 * scale, 1e-9);
    EXPECT_NEAR(path.lineWidth, scale, 1e-9);
    const auto& text = std::get<PageText>(pages.pages[0].items[1]);
    EXPECT_NEAR(text.size, 4 * scale, 1e-9);
    EXPECT_NEAR(text.advances[0], 4 * scale, 1e-9);
}

TEST(PageLayout, APictureTallerThanAPageShrinksToIt) {
    PagePath tall;
    tall.points = {{0, 0}, {10, 100}};
    const FlowPicture picture{10, 100, {tall}};
    const PageDocument pages = LayOutPages(Document({Paragraph("图"), FlowBlock{picture}}), kFonts);
    ASSERT_EQ(pages.pages.size(), 2u);
    const auto& path = std::get<PagePath>(pages.pages[1].items[0]);
    const double top = 25 * kPointsPerMillimetre;
    const double bottom = kA4HeightPoints - 20 * kPointsPerMillimetre;
    EXPECT_NEAR(path.points[0].y, top, 1e-9);
    EXPECT_NEAR(path.points[1].y, bottom, 1e-9);
    // Centred in the width.
    EXPECT_NEAR((path.points[0].x + path.points[1].x) / 2, 25 * kPointsPerMillimetre + kTextWidth / 2, 1e-9);
}

TEST(PageLayout, ACharacterNeitherFontHasIsSetAsItsStandIn) {
    const FakeFont lacking(U"−⌊⌋");
    const PageDocument pages =
        LayOutPages(Document({Paragraph("n″ − 1 = ⌊2.4⌋ − 1")}), PageFonts{lacking, lacking});
    EXPECT_EQ(LinesOf(pages.pages[0])[1], "n″ - 1 = [2.4] - 1");
}

TEST(PageLayout, ACharacterTheBodyFontLacksComesFromTheHeadingFont) {
    const PageDocument pages = LayOutPages(Document({Paragraph("n″ = ⌊2.4⌋")}), kFonts);
    std::vector<std::pair<PageFont, std::string>> runs;
    for (const PageItem& item : pages.pages[0].items) {
        const auto* text = std::get_if<PageText>(&item);
        if (text && text->origin.y > 25 * kPointsPerMillimetre && text->origin.y < 700)
            runs.emplace_back(text->font, Utf8Of(text->text));
    }
    const std::vector<std::pair<PageFont, std::string>> expected = {
        {PageFont::Body, "n″ = "}, {PageFont::Heading, "⌊"}, {PageFont::Body, "2.4"}, {PageFont::Heading, "⌋"}};
    EXPECT_EQ(runs, expected);
}

}  // namespace
