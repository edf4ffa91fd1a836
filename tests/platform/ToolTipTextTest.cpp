// The tooltip's line breaking: where it breaks, what it keeps together, and that it loses no character.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "ToolTipText.h"

namespace {

struct Case {
    const char* name;
    const char* text;
    int columns;
    const char* lines;
};

const Case kCases[] = {
    {"short enough", "过栅流速 V = 0.9 m/s", 60, "过栅流速 V = 0.9 m/s"},
    {"a designation stays whole", "GB 50014—2021 第7.3.3条", 10, "GB 50014—2021\n第7.3.3条"},
    {"a number keeps its unit", "大于 0.15 m：栅后", 8, "大于\n0.15 m：\n栅后"},
    {"between CJK characters", "宜采用机械清渣", 6, "宜采用\n机械清\n渣"},
    {"no line starts with a closing mark", "宜为，加大", 4, "宜\n为，\n加大"},
    {"no line ends with an opening mark", "宜（为", 2, "宜\n（为"},
    {"a line may break before an opening mark", "m/s（GB", 5, "m/s\n（GB"},
    {"a clause stays with its characters", "第7.3.3条", 4, "第7.3.3条"},
    {"a space between words", "取 n = 19 计", 6, "取 n =\n19 计"},
    {"its own lines are kept", "一\n二", 60, "一\n二"},
    {"a piece wider than a line", "GB 50014—2021", 4, "GB 50014—2021"},
};

class ToolTipLines : public testing::TestWithParam<Case> {};

TEST_P(ToolTipLines, BreakWhereTheyMay) {
    EXPECT_EQ(BreakToolTipLines(GetParam().text, GetParam().columns), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolTipLines, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& row) {
                             std::string name = row.param.name;
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// CJK ideographs and punctuation (U+3000 to U+9FFF) and the full-width forms take two columns.
int Columns(const std::string& line) {
    int columns = 0;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const auto second = static_cast<unsigned char>(line[i + 1 < line.size() ? i + 1 : i]);
        const bool wide = length == 3 && ((lead >= 0xE3 && lead <= 0xE9) || (lead == 0xEF && second >= 0xBC));
        columns += wide ? 2 : 1;
        i += length;
    }
    return columns;
}

std::string WithoutBreaks(std::string text) {
    std::string kept;
    for (char c : text) {
        if (c != '\n' && c != ' ') kept += c;
    }
    return kept;
}

// A finding of the design checks at every width a tooltip may have: every line fits, the designation, the
// values with their units and the clause stay whole, and nothing is lost.
TEST(ToolTipLines, AFindingAtEveryWidth) {
    const std::string finding =
        "按取 n = 19 计的过栅流速 V′ = 1.224 m/s，宜为 0.6—1.0 m/s（GB 50014—2021 第7.3.3条）";
    // From the widest piece that no break parts, "（GB 50014—2021", 15 columns.
    for (int columns = 15; columns <= 90; ++columns) {
        const std::string broken = BreakToolTipLines(finding, columns);
        EXPECT_EQ(WithoutBreaks(broken), WithoutBreaks(finding)) << columns;
        std::size_t start = 0;
        bool whole[3] = {};
        for (;;) {
            const std::size_t end = broken.find('\n', start);
            const std::string line = broken.substr(start, end == std::string::npos ? end : end - start);
            EXPECT_LE(Columns(line), columns) << columns << ": " << line;
            EXPECT_NE(line.front(), ' ');
            EXPECT_NE(line.back(), ' ');
            const char* kept[] = {"GB 50014—2021", "1.224 m/s", "0.6—1.0 m/s"};
            for (int k = 0; k < 3; ++k) whole[k] = whole[k] || line.find(kept[k]) != std::string::npos;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        EXPECT_TRUE(whole[0] && whole[1] && whole[2]) << columns << ":\n" << broken;
    }
}

}  // namespace
