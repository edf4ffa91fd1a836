// The texts every writer shares: UTF-8 characters on valid and broken bytes, extensions, escapes, fixed
// decimals and values with their units. Each table groups the cases of one effect.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DecimalText.h"
#include "FileExtension.h"
#include "MarkupEscape.h"
#include "QuantityText.h"
#include "UserLanguage.h"
#include "Utf8.h"

namespace {

// The characters of a text as (code point, bytes) pairs, walked as every caller walks them.
std::vector<std::pair<char32_t, std::size_t>> Characters(std::string_view text) {
    std::vector<std::pair<char32_t, std::size_t>> characters;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = Utf8CharacterAt(text, at);
        characters.emplace_back(c.code, c.size);
        at += c.size;
    }
    return characters;
}

TEST(Utf8, DecodesEachLengthAndStaysInsideBrokenText) {
    using Chars = std::vector<std::pair<char32_t, std::size_t>>;
    const struct {
        std::string_view text;
        Chars expected;
    } cases[] = {
        {"a", {{U'a', 1}}},
        {"α", {{U'α', 2}}},
        {"栅", {{U'栅', 3}}},
        {"𝑄", {{U'𝑄', 4}}},
        {"m³/s", {{U'm', 1}, {U'³', 2}, {U'/', 1}, {U's', 1}}},
        // A stray continuation byte is a character of its own byte.
        {"\x80"
         "a",
         {{0x80, 1}, {U'a', 1}}},
        // A lead byte whose character the text cuts short takes only what is there.
        {"a\xE6\xA0", {{U'a', 1}, {0x6 << 6 | 0x20, 2}}},
        {"\xF0", {{0xF0, 1}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Characters(c.text), c.expected) << c.text;
}

TEST(Utf8, CountsTheBytesOfAnIncompleteLastCharacter) {
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"", 0},          {"abc", 0},          {"栅", 0}, {"\xE6", 1},         {"\xE6\xA0", 2},
        {"a\xF0\x9D", 2}, {"\xF0\x9D\x91", 3}, {"𝑄", 0},  {"\x80\x80\x80", 0},
    };
    for (const auto& [text, tail] : cases) EXPECT_EQ(IncompleteUtf8Tail(text), tail) << text;
}

TEST(FileExtension, TakesTheLastNamesPointInAnyCase) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"计算书.PDF", ".pdf"},
        {"/home/a/design.Veltrum", ".veltrum"},
        {"C:\\设计\\图.DxF", ".dxf"},
        {"archive.tar.txt", ".txt"},
        {"/home/a.b/README", ""},  // the point is the folder's
        {"C:\\a.b\\c", ""},
        {"noextension", ""},
        {".txt", ".txt"},
        {"ends.with.point.", "."},
        {"ÄÖ.ÉTXT", ".Étxt"},  // only ASCII letters change case
    };
    for (const auto& [path, extension] : cases) EXPECT_EQ(FileExtension(path), extension) << path;
    EXPECT_TRUE(HasFileExtension("a/b.TXT", ".txt"));
    EXPECT_FALSE(HasFileExtension("a.txt/b", ".txt"));
}

TEST(FileExtension, NamesTheFormatOfATable) {
    enum class Kind { Page, Web };
    constexpr ExtensionOf<Kind> kTable[] = {{".pdf", Kind::Page}, {".html", Kind::Web}, {".htm", Kind::Web}};
    EXPECT_EQ(FormatOfExtension<Kind>("x.HTM", kTable), Kind::Web);
    EXPECT_EQ(FormatOfExtension<Kind>("x.pdf", kTable), Kind::Page);
    EXPECT_EQ(FormatOfExtension<Kind>("x.pdf.odt", kTable), std::nullopt);
}

TEST(MarkupEscape, EscapesTheFourMarkupCharactersOnly) {
    EXPECT_EQ(EscapedMarkup(R"(<a href="x">Q & V</a>)"), "&lt;a href=&quot;x&quot;&gt;Q &amp; V&lt;/a&gt;");
    EXPECT_EQ(EscapedMarkup("栅前水深 h'"), "栅前水深 h'");
    EXPECT_EQ(EscapedMarkup("&amp;"), "&amp;amp;");
}

TEST(FixedDecimals, RoundsDropsTrailingZerosAndNeverWritesMinusZero) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.8064, 3, "0.806"}, {26, 3, "26"},          {1.5, 0, "2"},      {2.5, 0, "2"},  // ties to even
        {-0.0004, 3, "0"},    {-0.0, 2, "0"},         {-1.25, 1, "-1.2"}, {123.456789, 6, "123.456789"},
        {kInf, 3, "0"},       {std::nan(""), 3, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FixedDecimals(c.value, c.decimals), c.text) << c.value;
    // The longest doubles fit: the 301 digits of the value nearest 1e300, none after the point.
    const std::string longest = FixedDecimals(1e300, 2);
    EXPECT_EQ(longest.size(), 301u);
    EXPECT_EQ(longest.substr(0, 17), "10000000000000000");
}

TEST(QuantityText, ReadableNumberRoundsToThreeDecimalsAndDropsTrailingZeros) {
    const std::pair<double, const char*> cases[] = {
        {0.8064, "0.806"},
        {0.89481, "0.895"},
        {1.2, "1.2"},
        {26, "26"},
        {0.10301, "0.103"},
        {0.0004, "0"},
        {-0.0004, "0"},
        {-0.893, "-0.893"},
        {1e6, "1000000"},
        {0.9995, "1"},
        {-0.0, "0"},
        {std::numeric_limits<double>::infinity(), "∞"},
        {-std::numeric_limits<double>::infinity(), "-∞"},
        {std::nan(""), "1.#QNAN"},  // as the window's field shows it
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ReadableNumber(value), text) << value;
    volatile double zero = 0;
    EXPECT_EQ(ReadableNumber(zero / zero), "-1.#IND");
}

TEST(QuantityText, SignificantTextKeepsItsDigitsAndCarries) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0.71241, "0.7124"}, {0.95335, "0.9534"},    {60, "60.00"},      {0.6, "0.6000"}, {12345.6, "12346"},
        {9.99996, "10.00"},  {0.0099999, "0.01000"}, {-0.35, "-0.3500"}, {0, "0"},        {1e-5, "0.00001000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(SignificantText(value, 4), text) << value;
}

TEST(QuantityText, UnitsFollowTheValueAsTheyAreWritten) {
    EXPECT_EQ(ReadableQuantity(0.9, "m/s"), "0.9 m/s");
    EXPECT_EQ(ReadableQuantity(45, "°"), "45°");
    EXPECT_EQ(ReadableQuantity(3, ""), "3");
}

TEST(FixedPoint, KeepsItsTrailingZeros) {
    EXPECT_EQ(FixedPoint(0.8, 2), "0.80");
    EXPECT_EQ(FixedPoint(12.5, 0), "12");
    EXPECT_EQ(FixedPoint(std::nan(""), 2), "0");
}

// The user's language from the environment, as a Windows program chooses by the UI language: the first of the
// variables that is set and not empty decides; VELTRUM_LANGUAGE overrides them.
TEST(UserLanguage, FollowsTheEnvironmentInItsOrder) {
    using L = Language;
    const struct {
        std::vector<std::pair<const char*, const char*>> variables;
        Language language;
    } cases[] = {
        {{}, L::Chinese},
        {{{"LANG", "C"}}, L::Chinese},
        {{{"LANG", "POSIX"}}, L::Chinese},
        {{{"LANG", "C.UTF-8"}}, L::Chinese},
        {{{"LANG", "en_US.UTF-8"}}, L::English},
        {{{"LANG", "de_DE.UTF-8"}}, L::English},
        {{{"LANG", "zh_CN.UTF-8"}}, L::Chinese},
        {{{"LANG", "zh_TW.UTF-8"}}, L::Chinese},
        {{{"LANG", "zh_CN.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, L::English},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LC_ALL", "zh_CN.UTF-8"}}, L::Chinese},
        {{{"LC_ALL", "zh_CN.UTF-8"}, {"LANGUAGE", "en_GB:zh_CN"}}, L::English},
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, L::English},  // an empty variable is as if unset
        {{{"LANGUAGE", "zh_CN:en"}, {"LANG", "en_US.UTF-8"}}, L::Chinese},
        {{{"LANG", "en_US.UTF-8"}, {"VELTRUM_LANGUAGE", "zh"}}, L::Chinese},
        {{{"LANG", "zh_CN.UTF-8"}, {"VELTRUM_LANGUAGE", "en"}}, L::English},
        {{{"LANG", "zh_CN.UTF-8"}, {"VELTRUM_LANGUAGE", "fr"}}, L::Chinese},  // no such choice: the rule stands
    };
    for (const auto& c : cases) {
        const auto lookup = [&](const char* name) -> std::optional<std::string> {
            for (const auto& [key, value] : c.variables)
                if (std::string_view(key) == name) return std::string(value);
            return std::nullopt;
        };
        EXPECT_EQ(LanguageFromEnvironment(lookup), c.language) << c.variables.size();
    }
    EXPECT_EQ(LanguageNamed("en"), L::English);
    EXPECT_EQ(LanguageNamed("EN"), std::nullopt);
}

}  // namespace
