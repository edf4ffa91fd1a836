// Line breaking of Chinese, Latin and mixed texts as a table: each text at a width, with its lines as they must
// come out; the widest piece that no line may break, which a table's column may not be narrower than.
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
    for (const auto& c : cases) EXPECT_EQ(Broken(c.text, c.width), c.lines) << c.text << " at " << c.width;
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
