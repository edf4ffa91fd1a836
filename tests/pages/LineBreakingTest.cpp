// Line breaking of Chinese, Latin and mixed texts as a table: each text at a width, with its lines as they must
// come out, and the same with the no-break spaces that the word processors' texts get in its kept spaces; the
// widest piece that no line may break, which a table's column may not be narrower than.
#include <gtest/gtest.h>

#include <string>

#include "FakeFont.h"
#include "LineBreaking.h"
#include "PageTexts.h"
#include "SetText.h"

namespace {

// At 10 pt in the fake font: a Chinese character 10 pt, a Latin one 5 pt, a space 2.5 pt.
constexpr double kSize = 10;

SetText Set(const std::string& text) {
    static const FakeFont font;
    return SetIn(PageFonts{font, font}, PageFont::Body, kSize, text);
}

// The lines joined by "|".
std::string Broken(const std::string& text, double width) {
    const SetText set = Set(text);
    std::string out;
    for (const LineRange& line : BreakLines(set.text, set.advances, width)) {
        if (!out.empty()) out += "|";
        out += Utf8Of(std::u32string_view(set.text).substr(line.begin, line.end - line.begin));
    }
    return out;
}

// No-break spaces as spaces, and as "~".
std::string Spaced(std::string text, const char* as = " ") {
    for (std::size_t at; (at = text.find("\u00A0")) != std::string::npos;) text.replace(at, 2, as);
    return text;
}
std::string Marked(std::string text) {
    return Spaced(std::move(text), "~");
}

TEST(LineBreaking, BreaksWhereChineseAndLatinTextMayBreak) {
    const struct {
        const char* text;
        double width;  // pt
        const char* lines;
    } cases[] = {
        {"格栅设计计算书", 30, "格栅设|计计算|书"},                     // between any two Chinese characters
        {"一二，三四", 20, "一|二，|三四"},                             // no line starts with ，
        {"甲乙。丙", 20, "甲|乙。|丙"},                                 // nor with 。
        {"甲乙、丙；丁：戊？己！", 20, "甲|乙、|丙；|丁：|戊？|己！"},  // 、；：？！
        {"甲乙（丙丁）", 30, "甲乙|（丙|丁）"},                         // none ends with （, none starts with ）
        {"他说“好”。", 40, "他说|“好”。"},                              // “ ends none, ” and 。 start none
        {"甲乙《丙》", 40, "甲乙|《丙》"},                              // 》 starts none
        {"甲《乙丙", 20, "甲|《乙|丙"},                                 // 《 ends none
        {"flow velocity check", 60, "flow|velocity|check"},             // at spaces, the spaces dropped
        {"cross-section", 40, "cross-|section"},                        // after a hyphen inside a word
        {"-1.#INF", 20, "-1.#|INF"},         // a leading minus is no hyphen: broken as a word
        {"V = 0.9 m/s", 40, "V =|0.9 m/s"},  // a number keeps its unit
        {"h = 0.1030 m", 50, "h =|0.1030 m"},
        {"为 80 %", 20, "为|80 %"},
        {"共 24 个间隙", 30, "共|24 个|间隙"},                        // also a Chinese unit
        {"取 2台备用", 20, "取|2台|备用"},                            // with no space between them
        {"按 GB 50014—2021 校核", 65, "按|GB 50014—2021|校核"},       // a designation stays whole
        {"按第7.3.3条规定", 50, "按|第7.3.3条|规定"},                 // no break where Latin touches Chinese
        {"W = 0.806 m³/d，宜采用", 75, "W = 0.806 m³/d，|宜采用"},    // after a closing mark
        {"每日栅渣量W（设计手册）", 70, "每日栅渣量W|（设计手册）"},  // before an opening one
        {"速度 0.6—1.0 m/s", 55, "速度|0.6—1.0 m/s"},                 // the dash holds a range together
        {"abcdefgh", 20, "abcd|efgh"},                                // no break at all: between characters
        {"流速 V′ = 0.806 m/s（按取用间隙数）", 80, "流速 V′ =|0.806 m/s（按取|用间隙数）"},
        {"", 50, ""},
        {"  甲 ", 50, "甲"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Broken(c.text, c.width), c.lines) << c.text << " at " << c.width;
        // The spaces made no-break spaces hold the same words together, and the lines come out the same.
        EXPECT_EQ(Spaced(Broken(WithNoBreakSpaces(c.text), c.width)), c.lines) << c.text << " at " << c.width;
    }
}

TEST(LineBreaking, NoBreakSpacesWhereNoLineEndsAtTheSpace) {
    const struct {
        const char* text;
        const char* spaced;  // "~" for a no-break space
    } cases[] = {
        {"V = 0.9 m/s", "V = 0.9~m/s"},
        {"共 24 个间隙，26 根", "共 24~个间隙，26~根"},  // a Chinese unit too
        {"为 80 %", "为 80~%"},
        {"按 GB 50014—2021 校核", "按 GB~50014—2021 校核"},  // a standard's designation
        {"0.9  m/s", "0.9~~m/s"},                            // every space of the run
        {"取 n = 26，n ≤ 27", "取 n = 26，n ≤ 27"},          // between words and signs, none
        {"5 mmHg, 2 × 9.81", "5 mmHg, 2 × 9.81"},            // a unit ends its word
        {"1 台（其中备用 0 台）", "1~台（其中备用 0~台）"},
        {"m³/s 0.2 m³/s", "m³/s 0.2~m³/s"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Marked(WithNoBreakSpaces(c.text)), c.spaced) << c.text;
}

TEST(LineBreaking, NoLineEndsAtANoBreakSpace) {
    // Where a space would break, a no-break space holds on: the words are broken as one word would be.
    EXPECT_EQ(Broken("flow velocity", 40), "flow|velocity");
    EXPECT_EQ(Broken("flow\u00A0velocity", 40), "flow\u00A0vel|ocity");
    EXPECT_EQ(Broken("长度 2.213\u00A0m", 40), "长度|2.213\u00A0m");
}

TEST(LineBreaking, WidestUnbreakablePieceIsWhatATableColumnNeeds) {
    const struct {
        const char* text;
        double width;  // pt
    } cases[] = {
        {"0.6—1.0 m/s", 52.5},          // one piece: the number range and its unit
        {"格栅间隙", 10},               // any Chinese character alone
        {"（1）", 25},                  // brackets hold on to what they enclose
        {"不少于 2 台（含备用）", 20},  // "2 台" (17.5 with its space), "（含" and "用）"
        {"flow velocity", 40},
        {"", 0},
    };
    for (const auto& c : cases) {
        const SetText set = Set(c.text);
        EXPECT_DOUBLE_EQ(WidestUnbreakable(set.text, set.advances), c.width) << c.text;
    }
}

}  // namespace
