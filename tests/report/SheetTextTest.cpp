// The steps' markup read into runs and written back as plain text; the sheet's no-break spaces, between each
// number and its unit and in a standard's designation, in every kind of text the sheet holds, and written as
// spaces in its plain text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalculationSheet.h"
#include "SheetFactsOf.h"
#include "SheetRendering.h"
#include "SheetText.h"

namespace {

using Kind = SheetRun::Kind;

TEST(SheetText, ReadsTheMarkupAndWritesItPlain) {
    const struct {
        const char* markup;
        SheetLine runs;
        const char* plain;
    } cases[] = {
        {"h0 = β·(S/e)^{4/3}·V^{2}",
         {{Kind::Plain, "h0 = β·(S/e)"}, {Kind::Exponent, "4/3"}, {Kind::Plain, "·V"}, {Kind::Exponent, "2"}},
         "h0 = β·(S/e)^(4/3)·V²"},
        {"0.2 × √{sin60°}/(0.02)",
         {{Kind::Plain, "0.2 × "}, {Kind::Radical, "sin60°"}, {Kind::Plain, "/(0.02)"}},
         "0.2 × √sin60°/(0.02)"},
        {"x^{10}", {{Kind::Plain, "x"}, {Kind::Exponent, "10"}}, "x¹⁰"},  // every digit raised
        {"x^{−1}", {{Kind::Plain, "x"}, {Kind::Exponent, "−1"}}, "x^(−1)"},
        {"√{x}^{2}", {{Kind::Radical, "x"}, {Kind::Exponent, "2"}}, "√x²"},
        // What is no markup stays text: a brace alone, an opening without its close, an empty exponent.
        {"{a} ^{b", {{Kind::Plain, "{a} ^{b"}}, "{a} ^{b"},
        {"a^{}b", {{Kind::Plain, "a"}, {Kind::Exponent, ""}, {Kind::Plain, "b"}}, "a^()b"},
        {"0.8064\u00A0m³/d", {{Kind::Plain, "0.8064\u00A0m³/d"}}, "0.8064 m³/d"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseSheetLine(c.markup), c.runs) << c.markup;
        EXPECT_EQ(PlainText(ParseSheetLine(c.markup)), c.plain) << c.markup;
    }
}

// Every text of the sheet in one list, as its document holds it.
std::vector<std::string> TextsOf(const SheetDocument& sheet) {
    std::vector<std::string> texts{sheet.title};
    for (const SheetBlock& block : sheet.blocks) {
        texts.push_back(block.text);
        for (const SheetLine& line : block.lines) {
            for (const SheetRun& run : line) texts.push_back(run.text);
        }
        for (const auto& row : block.table.rows) texts.insert(texts.end(), row.begin(), row.end());
    }
    return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& words) {
    for (const std::string& text : texts) {
        if (text.find(words) != std::string::npos) return true;
    }
    return false;
}

TEST(SheetText, EveryNumberHoldsOnToItsUnit) {
    const SheetDocument sheet = BuildCalculationSheet(FactsOf({{DesignMember::Flow, 0.2}}));
    const std::vector<std::string> texts = TextsOf(sheet);
    // In a step's line, a check's value and requirement, a paragraph, a standard's designation.
    for (const char* words :
         {"= 0.8064\u00A0m³/d", "= 0.774\u00A0t/d", "= 27\u00A0个", "0.769\u00A0m/s", "0.6—1.0\u00A0m/s",
          "约 80\u00A0%", "共 1\u00A0台", "GB\u00A050014—2021", "按 0.1\u00A0m 取整"}) {
        EXPECT_TRUE(Holds(texts, words)) << words;
    }
    // Between words and signs the spaces stay.
    for (const char* words : {"取 n = 26", "0.2 × ", "h1 = k·h0 = 3 × 0.03434"}) EXPECT_TRUE(Holds(texts, words));
    // The plain text has none.
    EXPECT_EQ(RenderSheetText(sheet).find("\u00A0"), std::string::npos);
}

}  // namespace
