// A text set for its page: an exponent smaller and raised; a radicand's bar from the end of the radical sign's
// top stroke to the end of the radicand, on each line it is set on, and at the face's ascent when the sign gives
// no end; the primes of a face that sets them full-width taken from the other face, or their plain-text
// stand-ins; a no-break space set as a space in the text's own face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExponentSetting.h"
#include "FakeFont.h"
#include "PageLayout.h"
#include "PageTexts.h"
#include "SetText.h"

namespace {

constexpr double kSize = 10;

// A face that sets the primes a full em wide and whose radical sign gives no end, as some Song faces do.
class OddFace final : public FontMetrics {
  public:
    explicit OddFace(std::u32string_view lacks = {}) : m_base(lacks) {}
    double AdvanceEm(char32_t c) const override { return c == U'′' || c == U'″' ? 1 : m_base.AdvanceEm(c); }
    bool HasGlyph(char32_t c) const override { return m_base.HasGlyph(c); }
    std::optional<GlyphRightEnd> RightEndEm(char32_t c) const override {
        return c == U'√' ? std::nullopt : m_base.RightEndEm(c);
    }
    double AscentEm() const override { return m_base.AscentEm(); }
    double DescentEm() const override { return m_base.DescentEm(); }

  private:
    FakeFont m_base;
};

const FakeFont kFake;

std::vector<PageText> Texts(const Page& page) {
    std::vector<PageText> texts;
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<PageText>(&item)) texts.push_back(*text);
    }
    return texts;
}

std::vector<PagePath> Paths(const Page& page) {
    std::vector<PagePath> paths;
    for (const PageItem& item : page.items) {
        if (const auto* path = std::get_if<PagePath>(&item)) paths.push_back(*path);
    }
    return paths;
}

Page Placed(const PageFonts& fonts, const std::string& text, const std::vector<FlowMark>& marks = {}) {
    const SetText set = SetIn(fonts, PageFont::Body, kSize, text, marks);
    Page page;
    set.Place(0, set.text.size(), {100, 200}, {}, page);
    return page;
}

TEST(SetText, AnExponentIsSmallerAndRaised) {
    // V², 4/3 after the bracket: "V2·(S/e)4/3" with its exponents marked.
    const Page page = Placed({kFake, kFake}, "V2·(S/e)4/3",
                             {{FlowMark::Kind::Exponent, 1, 2}, {FlowMark::Kind::Exponent, 8, 11}});
    const std::vector<PageText> texts = Texts(page);
    ASSERT_EQ(texts.size(), 4u);
    const double small = kSize * kExponentScale, raised = 200 - kSize * kExponentRise;
    const struct {
        const char* text;
        double size;
        double x;
        double y;
    } expected[] = {{"V", kSize, 100, 200},
                    {"2", small, 105, raised},
                    {"·(S/e)", kSize, 105 + 5 * kExponentScale, 200},
                    {"4/3", small, 135 + 5 * kExponentScale, raised}};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(Utf8Of(texts[i].text), expected[i].text);
        EXPECT_DOUBLE_EQ(texts[i].size, expected[i].size) << i;
        EXPECT_NEAR(texts[i].origin.x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(texts[i].origin.y, expected[i].y, 1e-9) << i;
    }
    // Each raised character advances by its smaller size.
    for (double advance : texts[3].advances) EXPECT_NEAR(advance, 5 * kExponentScale, 1e-9);
}

TEST(SetText, ARadicandsBarGoesOnFromTheSignsTopStroke) {
    // "Q·√sinα": the sign at 10 pt, its top stroke ending at its advance 0.75—0.8 em up; sinα to 40 pt.
    const Page page = Placed({kFake, kFake}, "Q·√sinα", {{FlowMark::Kind::Radicand, 3, 7}});
    const std::vector<PagePath> paths = Paths(page);
    ASSERT_EQ(paths.size(), 1u);
    const PagePath& bar = paths[0];
    ASSERT_EQ(bar.points.size(), 4u);
    EXPECT_TRUE(bar.closed && bar.fill && bar.lineWidth == 0);
    EXPECT_NEAR(bar.points[0].x, 100 + 15, 1e-9);               // after Q, · and the sign's 5 pt
    EXPECT_NEAR(bar.points[1].x, 100 + 35, 1e-9);               // to the end of α's outline
    EXPECT_NEAR(bar.points[0].y, 200 - 8, 1e-9);                // the stroke's top, 0.8 em
    EXPECT_NEAR(bar.points[2].y - bar.points[0].y, 0.5, 1e-9);  // and as thick as it, 0.05 em
    EXPECT_EQ(Utf8Of(Texts(page)[0].text), "Q·√sinα");          // the text itself is one run
}

TEST(SetText, ASignWithoutEndGetsItsBarAtTheAscent) {
    const OddFace odd;
    const Page page = Placed({odd, odd}, "√x", {{FlowMark::Kind::Radicand, 1, 2}});
    const std::vector<PagePath> paths = Paths(page);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_NEAR(paths[0].points[0].x, 105, 1e-9);  // from the sign's advance
    EXPECT_NEAR(paths[0].points[1].x, 110, 1e-9);
    EXPECT_NEAR(paths[0].points[0].y, 200 - 8, 1e-9);
    EXPECT_NEAR(paths[0].points[2].y - paths[0].points[0].y, 0.5, 1e-9);
}

TEST(SetText, ARadicandBrokenOverTwoLinesHasABarOnEach) {
    FlowDocument flow;
    // √甲乙丙丁 at 10.5 pt in a width of three characters and more: 甲乙丙 under the bar after the sign, 丁 on
    // the next line under a bar of its own.
    flow.frame.width = flow.frame.margins.left + flow.frame.margins.right + 3.75 * 10.5;
    flow.blocks.push_back(FlowBlock{
        FlowParagraph{"√甲乙丙丁", PageFont::Body, 10.5, FlowAlign::Left, 0, {{FlowMark::Kind::Radicand, 1, 5}}}});
    const PageDocument pages = LayOutPages(flow, {kFake, kFake});
    ASSERT_EQ(pages.pages.size(), 1u);
    std::vector<PagePath> bars = Paths(pages.pages[0]);
    ASSERT_EQ(bars.size(), 2u);
    const double left = flow.frame.margins.left;
    EXPECT_NEAR(bars[0].points[0].x, left + 5.25, 1e-9);
    EXPECT_NEAR(bars[0].points[1].x, left + 5.25 + 3 * 10.5, 1e-9);
    EXPECT_NEAR(bars[1].points[0].x, left, 1e-9);
    EXPECT_NEAR(bars[1].points[1].x, left + 10.5, 1e-9);
    EXPECT_GT(bars[1].points[0].y, bars[0].points[0].y);
}

TEST(SetText, APrimeSetFullWidthIsTakenFromTheOtherFaceOrItsStandIn) {
    const OddFace odd;
    const OddFace oddWithoutQuotes(U"'\"");
    const struct {
        const char* name;
        PageFonts fonts;
        std::vector<std::pair<PageFont, std::string>> runs;
    } cases[] = {
        {"the body's primes full-width: the heading's",
         {odd, kFake},
         {{PageFont::Body, "V"}, {PageFont::Heading, "′"}, {PageFont::Body, " n"}, {PageFont::Heading, "″"}}},
        {"both faces' narrow: the body's own", {kFake, kFake}, {{PageFont::Body, "V′ n″"}}},
        {"both faces' full-width: the apostrophe and the quotation mark",
         {odd, odd},
         {{PageFont::Body, "V' n\""}}},
        {"and without those, the face's own", {oddWithoutQuotes, oddWithoutQuotes}, {{PageFont::Body, "V′ n″"}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<PageFont, std::string>> runs;
        for (const PageText& text : Texts(Placed(c.fonts, "V′ n″")))
            runs.emplace_back(text.font, Utf8Of(text.text));
        EXPECT_EQ(runs, c.runs) << c.name;
    }
}

TEST(SetText, ANoBreakSpaceIsSetAsASpaceInTheTextsFace) {
    const FakeFont withoutNoBreakSpace(U"\u00A0");
    const SetText set = SetIn({kFake, withoutNoBreakSpace}, PageFont::Heading, kSize, "0.9\u00A0m/s");
    Page page;
    set.Place(0, set.text.size(), {0, 0}, {}, page);
    const std::vector<PageText> texts = Texts(page);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font, PageFont::Heading);
    EXPECT_EQ(Utf8Of(texts[0].text), "0.9 m/s");
    EXPECT_DOUBLE_EQ(texts[0].advances[3], 2.5);  // a space's quarter em
}

}  // namespace
