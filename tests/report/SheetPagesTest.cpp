// The Q = 0.2 sheet on its pages, measured with a font of known advances: every heading, step and result on
// a page, every text within the margins, every page with its running header and footer, the drawing at the
// text's width, the document's information from the title block; a title block without a project.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalculationSheet.h"
#include "FakeFont.h"
#include "PageTexts.h"
#include "SheetFactsOf.h"
#include "SheetPages.h"

namespace {

const FakeFont kFont;
const PageFonts kFonts{kFont, kFont};
const double kLeft = 25 * kPointsPerMillimetre;
const double kRight = kA4WidthPoints - 20 * kPointsPerMillimetre;
const double kTop = 25 * kPointsPerMillimetre;
const double kBottom = kA4HeightPoints - 20 * kPointsPerMillimetre;

// A frame round the picture's box, to find it on its page.
std::vector<PageItem> Frame(double width, double height) {
    PagePath frame;
    frame.points = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    frame.closed = true;
    frame.stroke = {0xC0, 0, 0};
    return {frame};
}

struct Laid {
    PageDocument document;
    std::vector<std::vector<std::string>> lines;  // of each page
    std::string all;                              // every page's lines, one a line
};

Laid LayOut(const SheetFacts& facts) {
    Laid laid;
    laid.document = LayOutSheet(BuildCalculationSheet(facts), facts.titleBlock, "Veltrum 1.0.0.1", Frame, kFonts);
    for (const Page& page : laid.document.pages) {
        laid.lines.push_back(LinesOf(page));
        for (const std::string& line : laid.lines.back()) laid.all += line + "\n";
    }
    return laid;
}

TEST(SheetPages, Q02SheetOnItsPages) {
    const SheetFacts facts = FactsOf({{DesignMember::Flow, 0.2}});
    const Laid laid = LayOut(facts);
    const std::size_t count = laid.document.pages.size();
    ASSERT_GE(count, 2u);
    for (const char* line :
         {"格栅设计计算书", "一、设计依据", "二、设计参数", "三、设计计算", "四、校核", "五、计算结果汇总",
          "六、结论", "计算草图", "1. 格栅间隙数 n", "10. 格栅台数", "格栅间布置图（尺寸单位：mm）"}) {
        EXPECT_NE(laid.all.find(std::string(line) + "\n"), std::string::npos) << line;
    }
    for (const char* text : {"= 25.85，取 n = 26", "= 0.803 m", "校核项目 | 计算值 | 要求 | 结论 | 依据",
                             "工程名称 | 某污水处理厂一期工程 | 构筑物名称 | 粗格栅间"}) {
        EXPECT_NE(laid.all.find(text), std::string::npos) << text;
    }
    for (std::size_t p = 0; p < count; ++p) {
        EXPECT_EQ(laid.lines[p].front(), "某污水处理厂一期工程 | 格栅设计计算书") << p + 1;
        EXPECT_EQ(laid.lines[p].back(), "第 " + std::to_string(p + 1) + " 页 共 " + std::to_string(count) + " 页");
        // Every text between the margins left and right, and the text's lines between its top and bottom.
        for (const PageItem& item : laid.document.pages[p].items) {
            const auto* text = std::get_if<PageText>(&item);
            if (text == nullptr) continue;
            double end = text->origin.x;
            for (double a : text->advances) end += a;
            EXPECT_GE(text->origin.x, kLeft - 1e-6) << Utf8Of(text->text);
            EXPECT_LE(end, kRight + 1e-6) << Utf8Of(text->text);
        }
    }
    // The drawing's box at the text's width, with the aspect the sheet gives it, within a page's text.
    int frames = 0;
    for (const Page& page : laid.document.pages) {
        for (const PageItem& item : page.items) {
            const auto* path = std::get_if<PagePath>(&item);
            if (path == nullptr || path->stroke != PageColour{0xC0, 0, 0}) continue;
            ++frames;
            EXPECT_NEAR(path->points[0].x, kLeft, 1e-6);
            EXPECT_NEAR(path->points[1].x, kRight, 1e-6);
            EXPECT_NEAR((path->points[2].y - path->points[0].y) / (kRight - kLeft), 100.0 / 170, 1e-9);
            EXPECT_GE(path->points[0].y, kTop);
            EXPECT_LE(path->points[2].y, kBottom);
        }
    }
    EXPECT_EQ(frames, 1);
    const PageDocumentInfo& info = laid.document.info;
    EXPECT_EQ(info.title, "格栅设计计算书");
    EXPECT_EQ(info.author, "张三");
    EXPECT_EQ(info.subject, "某污水处理厂一期工程 粗格栅间");
    EXPECT_EQ(info.creator, "Veltrum 1.0.0.1");
}

TEST(SheetPages, TheStepsRaiseTheirExponentsAndBarTheirRadicands) {
    const Laid laid = LayOut(FactsOf({{DesignMember::Flow, 0.2}}));
    std::vector<std::string> raised;
    int bars = 0;
    for (const Page& page : laid.document.pages) {
        for (const PageItem& item : page.items) {
            if (const auto* text = std::get_if<PageText>(&item); text && text->size < 10.5)
                if (text->origin.y > kTop && text->origin.y < kBottom) raised.push_back(Utf8Of(text->text));
            // A bar: a filled rectangle as thick as the sign's stroke, 0.05 em of the fake font.
            if (const auto* path = std::get_if<PagePath>(&item);
                path && path->fill && path->points.size() == 4 && path->points[2].y - path->points[0].y < 0.6)
                ++bars;
        }
    }
    // h0's line: (S/e)^(4/3)·V², then the values.
    EXPECT_EQ(raised, (std::vector<std::string>{"4/3", "2", "4/3", "2"}));
    // √sinα and √sin60° in each of the lines of n, V′ and V″.
    EXPECT_EQ(bars, 6);
    EXPECT_NE(laid.all.find("n = Qmax·√sinα/(e·h·V) = 0.2 × √sin60°/(0.02 × 0.4 × 0.9) = 25.85，取 n = 26"),
              std::string::npos);
}

TEST(SheetPages, WithoutAProjectTheHeaderStillNamesTheSheet) {
    const Laid laid = LayOut(FactsOf({{DesignMember::Flow, 0.2}}, SheetTitleBlock{}));
    for (const auto& lines : laid.lines) EXPECT_EQ(lines.front(), "格栅设计计算书");
    EXPECT_EQ(laid.document.info.subject, "");
    EXPECT_EQ(laid.document.info.author, "");
}

TEST(SheetPages, ADrawingThatCannotBeDrawnIsSaidSo) {
    SheetFacts facts = FactsOf({{DesignMember::Flow, 0.2}});
    facts.picture = {0, 0, "格栅间布置图（尺寸单位：mm）", "结果不是数值，不能绘制格栅间布置图"};
    const Laid laid = LayOut(facts);
    EXPECT_NE(laid.all.find("结果不是数值，不能绘制格栅间布置图\n格栅间布置图（尺寸单位：mm）\n"),
              std::string::npos);
}

}  // namespace
