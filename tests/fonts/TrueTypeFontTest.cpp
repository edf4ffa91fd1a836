// The font reader on a small font built in the test, whole and broken one fault at a time: every fault gives an
// error with its reason, never a read outside the bytes (the sanitizer build runs these too).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "SmallFont.h"
#include "TrueTypeFont.h"

namespace {

std::variant<TrueTypeFont, FontError> ReadBytes(std::string bytes, unsigned face = 0) {
    return TrueTypeFont::Read(std::make_shared<const std::string>(std::move(bytes)), face);
}

TrueTypeFont ReadWhole(const SmallFont& font) {
    auto read = ReadBytes(font.Bytes());
    if (const auto* error = std::get_if<FontError>(&read)) ADD_FAILURE() << error->reason;
    return std::get<TrueTypeFont>(std::move(read));
}

// A collection of one face: the small font behind a ttcf header.
std::string Collection(const SmallFont& font) {
    std::string bytes;
    PutU32(bytes, 0x74746366);  // 'ttcf'
    PutU32(bytes, 0x00010000);
    PutU32(bytes, 1);
    PutU32(bytes, 16);
    std::string face = font.Bytes();
    // The face's table offsets count from the start of the collection.
    const std::size_t tables = GetU16(face, 4);
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t at = 12 + 16 * i + 8;
        SetU32(face, at, GetU32(face, at) + 16);
    }
    return bytes + face;
}

}  // namespace

TEST(TrueTypeFont, ReadsTheSmallFontsTables) {
    for (const bool format12 : {false, true}) {
        SCOPED_TRACE(format12 ? "format 12" : "format 4");
        const TrueTypeFont font = ReadWhole(MakeSmallFont(format12));
        EXPECT_EQ(font.UnitsPerEm(), 1000);
        EXPECT_EQ(font.GlyphCount(), 4);
        EXPECT_EQ(font.GlyphOf('A'), 1);
        EXPECT_EQ(font.GlyphOf('C'), 3);
        EXPECT_EQ(font.GlyphOf('D'), 0);
        EXPECT_EQ(font.GlyphOf(0x20000), format12 ? 3 : 0);
        EXPECT_FALSE(font.HasGlyph('@'));
        // Glyph 3 has no metric of its own and takes the last advance, its own left bearing.
        EXPECT_EQ(font.AdvanceUnits(3), 700);
        EXPECT_EQ(font.LeftBearingUnits(3), 20);
        EXPECT_DOUBLE_EQ(font.AdvanceEm('A'), 0.6);
        EXPECT_DOUBLE_EQ(font.AdvanceEm('Z'), 0.5);  // the missing glyph's
        EXPECT_DOUBLE_EQ(font.AscentEm(), 0.8);
        EXPECT_DOUBLE_EQ(font.DescentEm(), 0.2);
        ASSERT_EQ(font.Components(3).size(), 2u);
        EXPECT_EQ(font.Components(3)[1].glyph, 2);
        EXPECT_TRUE(font.Components(2).empty());
    }
}

TEST(TrueTypeFont, GivesWhereAGlyphsOutlineEndsOnTheRight) {
    SmallFont small = MakeSmallFont();
    const TrueTypeFont font = ReadWhole(small);
    const struct {
        char32_t code;
        std::optional<GlyphRightEnd> end;
    } cases[] = {
        // Each as renderers set it, at its left bearing of 10 units where its box begins at 0.
        {'B', GlyphRightEnd{0.11, 0, 0.7}},  // the bar: its right side
        {'A', GlyphRightEnd{0.51, 0, 0}},    // the triangle: a corner
        {'@', GlyphRightEnd{0.41, 0, 0.7}},  // the missing glyph's, as its advance is
        {'C', std::nullopt},                 // made of other glyphs
    };
    for (const auto& c : cases) {
        const std::optional<GlyphRightEnd> end = font.RightEndEm(c.code);
        ASSERT_EQ(end.has_value(), c.end.has_value()) << static_cast<char>(c.code);
        if (!end) continue;
        EXPECT_DOUBLE_EQ(end->x, c.end->x) << static_cast<char>(c.code);
        EXPECT_DOUBLE_EQ(end->bottom, c.end->bottom) << static_cast<char>(c.code);
        EXPECT_DOUBLE_EQ(end->top, c.end->top) << static_cast<char>(c.code);
    }
    // A glyph whose points the bytes do not hold: its instructions said to run past its end.
    const std::size_t bar = 2 * GetU16(small.tables["loca"], 2 * 2);
    SetU16(small.tables["glyf"], bar + 12, 0x100);
    EXPECT_FALSE(ReadWhole(small).RightEndEm('B').has_value());
}

TEST(TrueTypeFont, ReadsAFaceOfACollection) {
    auto read = ReadBytes(Collection(MakeSmallFont()), 0);
    ASSERT_TRUE(std::holds_alternative<TrueTypeFont>(read)) << std::get<FontError>(read).reason;
    EXPECT_EQ(std::get<TrueTypeFont>(read).GlyphOf('B'), 2);
}

TEST(TrueTypeFont, ABrokenFontGivesItsReason) {
    using Change = std::function<void(SmallFont&)>;
    struct Case {
        const char* name;
        Change change;
        const char* reason;
    };
    const auto table = [](const char* tag, std::function<void(std::string&)> edit) -> Change {
        return [tag, edit](SmallFont& font) { edit(font.tables[tag]); };
    };
    const std::vector<Case> cases{
        {"offset past the end", [](SmallFont& font) { font.offsetOverride["glyf"] = 0xFFFFFF00; }, "文件只有"},
        {"CFF outlines", [](SmallFont& font) { font.version = 0x4F54544F; }, "CFF"},
        {"CFF table without glyf",
         [](SmallFont& font) {
             font.tables.erase("glyf");
             font.tables["CFF "] = "1234";
         },
         "CFF"},
        {"no TrueType font", [](SmallFont& font) { font.version = 0x47494638; }, "该文件以“GIF8”开头"},
        {"no cmap", [](SmallFont& font) { font.tables.erase("cmap"); }, "字体没有 cmap 表"},
        {"head truncated", table("head", [](std::string& t) { t.resize(40); }), "head 表只有 40 字节"},
        {"head's magic", table("head", [](std::string& t) { SetU32(t, 12, 0); }), "标识数"},
        {"zero units per em", table("head", [](std::string& t) { SetU16(t, 18, 0); }), "每 em 0 个单位"},
        {"loca format 2", table("head", [](std::string& t) { SetU16(t, 50, 2); }), "loca 格式 2"},
        {"no glyphs", table("maxp", [](std::string& t) { SetU16(t, 4, 0); }), "字形数为 0"},
        {"no metrics", table("hhea", [](std::string& t) { SetU16(t, 34, 0); }), "给出 0 个宽度"},
        {"more metrics than glyphs", table("hhea", [](std::string& t) { SetU16(t, 34, 9); }), "给出 9 个宽度"},
        {"hmtx truncated", table("hmtx", [](std::string& t) { t.resize(12); }), "hmtx 表只有 12 字节"},
        {"loca truncated", table("loca", [](std::string& t) { t.resize(6); }), "loca 表只有 6 字节"},
        {"loca runs backwards", table("loca", [](std::string& t) { SetU16(t, 4, 2); }),
         "loca 表在第 1 号字形处倒退"},
        {"loca past glyf", table("loca", [](std::string& t) { SetU16(t, 8, 0x7000); }),
         "第 3 号字形处指向 glyf 表的末尾之后"},
        {"glyph shorter than its header", table("loca", [](std::string& t) { SetU16(t, 2, 2); }),
         "第 0 号字形只有 4 字节"},
        {"component not in the font",
         table("glyf",
               [](std::string& t) {
                   const std::size_t composite = t.size() - 26;
                   SetU16(t, composite + 12, 99);
               }),
         "第 3 号字形由第 99 号字形组成"},
        {"composite cut short",
         [](SmallFont& font) {
             std::string& glyf = font.tables["glyf"];
             SetU16(glyf, glyf.size() - 8, 0x0001 | 0x0002 | 0x0020);  // the last component says more follow
         },
         "第 3 号字形只有 26 字节"},
        {"cmap of another format",
         [](SmallFont& font) { font.tables["cmap"] = CmapWith(1, std::string("\0\6\0\0", 4)); },
         "没有格式 4 或 12"},
        {"format 4 past the cmap", table("cmap", [](std::string& t) { SetU16(t, 12 + 2, 0x4000); }),
         "cmap 表只有"},
        {"format 4 odd segments", table("cmap", [](std::string& t) { SetU16(t, 12 + 6, 3); }), "段数为奇数"},
        {"format 4 segment backwards",
         [](SmallFont& font) {
             font.tables["cmap"] = CmapWith(1, Format4({{'C', 'A', 0}}));
         },
         "第 0 段的起点在终点之后"},
        {"format 4 segments out of order",
         [](SmallFont& font) {
             font.tables["cmap"] = CmapWith(1, Format4({{'D', 'E', 0}, {'A', 'B', 0}}));
         },
         "第 1 段顺序错乱"},
        {"format 4 glyph array missing", table("cmap", [](std::string& t) { SetU16(t, t.size() - 4, 2); }),
         "第 0 段指向其字形数组之外"},
        {"format 12 groups past the end",
         [](SmallFont& font) {
             font = MakeSmallFont(true);
             SetU32(font.tables["cmap"], 12 + 12, 1000);
         },
         "cmap 的格式 12 子表只有"},
        {"format 12 beyond the last code point",
         [](SmallFont& font) {
             font = MakeSmallFont(true);
             SetU32(font.tables["cmap"], 12 + 16 + 12 + 4, 0x110000);
         },
         "第 1 组顺序错乱或超出最后一个码位"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallFont font = MakeSmallFont();
        c.change(font);
        const auto read = ReadBytes(font.Bytes());
        ASSERT_TRUE(std::holds_alternative<FontError>(read));
        EXPECT_NE(std::get<FontError>(read).reason.find(c.reason), std::string::npos)
            << std::get<FontError>(read).reason;
    }
}

TEST(TrueTypeFont, AFaceThatIsNotThereGivesItsReason) {
    struct Case {
        const char* name;
        std::string bytes;
        unsigned face;
        const char* reason;
    };
    const std::string whole = MakeSmallFont().Bytes();
    const std::vector<Case> cases{
        {"face 1 of a single font", whole, 1, "该文件只含一个字体"},
        {"face 3 of a collection of one", Collection(MakeSmallFont()), 3, "字体集只含 1 个字体，没有第 3 号"},
        {"an empty file", "", 0, "文件只有 0 字节"},
        {"a truncated file", whole.substr(0, 100), 0, "文件只有 100 字节"},
        {"a truncated collection", Collection(MakeSmallFont()).substr(0, 14), 0, "文件只有 14 字节"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = ReadBytes(c.bytes, c.face);
        ASSERT_TRUE(std::holds_alternative<FontError>(read));
        EXPECT_NE(std::get<FontError>(read).reason.find(c.reason), std::string::npos)
            << std::get<FontError>(read).reason;
    }
}
