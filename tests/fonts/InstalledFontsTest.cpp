// The font reader and the subsetter on the fonts the program embeds, judged by FreeType: the same glyph for
// every character of the tested ranges, the same advances, units per em and composite components, and a subset
// that FreeType loads with the same outlines and advances as the original's glyphs.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "DocumentFonts.h"
#include "FontSubset.h"
#include "TrueTypeFont.h"

namespace {

struct InstalledFont {
    const char* path;
    unsigned face;
    const char* family;
};

// The Song and Hei faces the program takes on Linux, and another face of the Song collection.
const std::vector<InstalledFont> kFonts{
    {"/usr/share/fonts/truetype/arphic/uming.ttc", 0, "AR PL UMing CN"},
    {"/usr/share/fonts/truetype/arphic/uming.ttc", 2, "AR PL UMing TW"},
    {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0, "WenQuanYi Zen Hei"},
};

// Latin, the CJK punctuation, the unified ideographs, the full-width forms and the ideographs beyond the BMP.
const std::vector<std::pair<char32_t, char32_t>> kRanges{{0x20, 0x7E},      {0xA0, 0x2FF},    {0x2000, 0x206F},
                                                         {0x3000, 0x303F},  {0x4E00, 0x9FFF}, {0xFF00, 0xFFEF},
                                                         {0x20000, 0x2A6DF}};

class FreeTypeFace {
  public:
    FreeTypeFace(const std::string& bytes, unsigned face) {
        FT_Init_FreeType(&m_library);
        if (FT_New_Memory_Face(m_library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                               static_cast<FT_Long>(bytes.size()), static_cast<FT_Long>(face), &m_face) != 0) {
            m_face = nullptr;
        }
    }
    ~FreeTypeFace() {
        if (m_face) FT_Done_Face(m_face);
        FT_Done_FreeType(m_library);
    }
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;
    FT_Face operator->() const { return m_face; }
    FT_Face Get() const { return m_face; }

    FT_GlyphSlot Load(unsigned glyph, FT_Int32 flags) {
        return FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | flags) == 0 ? m_face->glyph
                                                                                                : nullptr;
    }

  private:
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

std::string FileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(InstalledFonts, ReadAsFreeTypeReadsThem) {
    for (const InstalledFont& installed : kFonts) {
        SCOPED_TRACE(installed.family);
        const auto file = std::make_shared<const std::string>(FileBytes(installed.path));
        ASSERT_FALSE(file->empty()) << installed.path << " is not installed";
        const auto read = TrueTypeFont::Read(file, installed.face);
        ASSERT_TRUE(std::holds_alternative<TrueTypeFont>(read)) << std::get<FontError>(read).reason;
        const TrueTypeFont& font = std::get<TrueTypeFont>(read);
        FreeTypeFace reference(*file, installed.face);
        ASSERT_TRUE(reference.Get());
        EXPECT_STREQ(reference->family_name, installed.family);
        EXPECT_EQ(font.UnitsPerEm(), reference->units_per_EM);
        EXPECT_EQ(font.GlyphCount(), reference->num_glyphs);
        EXPECT_EQ(font.AscentUnits(), reference->ascender);
        EXPECT_EQ(font.DescentUnits(), reference->descender);
        for (const char32_t code : {U'宋', U'黑', U'A', U'0'})
            EXPECT_TRUE(font.HasGlyph(code)) << std::hex << static_cast<unsigned>(code);
        EXPECT_DOUBLE_EQ(font.AdvanceEm(U'宋'), 1.0);

        std::size_t mismatches = 0;
        for (const auto& [first, last] : kRanges) {
            for (char32_t code = first; code <= last; ++code) {
                if (font.GlyphOf(code) != FT_Get_Char_Index(reference.Get(), code) && ++mismatches < 5) {
                    ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(code) << ": " << font.GlyphOf(code)
                                  << " against FreeType's " << FT_Get_Char_Index(reference.Get(), code);
                }
            }
        }
        EXPECT_EQ(mismatches, 0u);

        std::size_t composites = 0;
        for (unsigned glyph = 0; glyph < font.GlyphCount(); glyph += 7) {
            const FT_GlyphSlot slot = reference.Load(glyph, FT_LOAD_NO_RECURSE);
            ASSERT_TRUE(slot);
            ASSERT_EQ(font.AdvanceUnits(static_cast<GlyphId>(glyph)), slot->advance.x) << "glyph " << glyph;
            const auto& components = font.Components(static_cast<GlyphId>(glyph));
            ASSERT_EQ(components.size(), slot->format == FT_GLYPH_FORMAT_COMPOSITE ? slot->num_subglyphs : 0u)
                << "glyph " << glyph;
            for (std::size_t i = 0; i < components.size(); ++i) {
                FT_Int index = 0, arg1 = 0, arg2 = 0;
                FT_UInt flags = 0;
                FT_Matrix transform;
                FT_Get_SubGlyph_Info(slot, static_cast<FT_UInt>(i), &index, &flags, &arg1, &arg2, &transform);
                EXPECT_EQ(components[i].glyph, index) << "glyph " << glyph;
            }
            composites += components.empty() ? 0u : 1u;
        }
        RecordProperty(std::string(installed.family) + " composites", static_cast<int>(composites));
    }
}

// Where a glyph's outline ends on the right, against FreeType's outline in font units: the points furthest
// right and how far up and down they reach. The radical sign's is where the sheet's bar over a radicand starts.
TEST(InstalledFonts, AGlyphsRightEndIsWhereFreeTypesOutlineEnds) {
    for (const InstalledFont& installed : kFonts) {
        SCOPED_TRACE(installed.family);
        const auto file = std::make_shared<const std::string>(FileBytes(installed.path));
        ASSERT_FALSE(file->empty()) << installed.path << " is not installed";
        const auto read = TrueTypeFont::Read(file, installed.face);
        ASSERT_TRUE(std::holds_alternative<TrueTypeFont>(read)) << std::get<FontError>(read).reason;
        const TrueTypeFont& font = std::get<TrueTypeFont>(read);
        FreeTypeFace reference(*file, installed.face);
        ASSERT_TRUE(reference.Get());
        std::u32string codes = U"√′″α°";
        for (char32_t code = 0x21; code <= 0x7E; ++code) codes += code;
        for (char32_t code = 0x4E00; code <= 0x9FFF; code += 97) codes += code;
        int compared = 0;
        for (const char32_t code : codes) {
            const FT_GlyphSlot slot = reference.Load(font.GlyphOf(code), FT_LOAD_NO_RECURSE);
            ASSERT_TRUE(slot);
            const std::optional<GlyphRightEnd> end = font.RightEndEm(code);
            if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) {
                EXPECT_FALSE(end) << std::hex << static_cast<unsigned>(code);
                continue;
            }
            ASSERT_TRUE(end) << std::hex << static_cast<unsigned>(code);
            FT_Pos right = slot->outline.points[0].x, bottom = 0, top = 0;
            for (short i = 0; i < slot->outline.n_points; ++i) right = std::max(right, slot->outline.points[i].x);
            bool first = true;
            for (short i = 0; i < slot->outline.n_points; ++i) {
                const FT_Vector& p = slot->outline.points[i];
                if (p.x != right) continue;
                bottom = first ? p.y : std::min(bottom, p.y);
                top = first ? p.y : std::max(top, p.y);
                first = false;
            }
            const double em = font.UnitsPerEm();
            EXPECT_DOUBLE_EQ(end->x, static_cast<double>(right) / em) << std::hex << static_cast<unsigned>(code);
            EXPECT_DOUBLE_EQ(end->bottom, static_cast<double>(bottom) / em)
                << std::hex << static_cast<unsigned>(code);
            EXPECT_DOUBLE_EQ(end->top, static_cast<double>(top) / em) << std::hex << static_cast<unsigned>(code);
            ++compared;
        }
        EXPECT_GT(compared, 100);
        // The radical sign ends in a stroke, not a point: the bar has a thickness to take.
        const std::optional<GlyphRightEnd> sign = font.RightEndEm(U'√');
        ASSERT_TRUE(sign);
        EXPECT_GT(sign->top - sign->bottom, 0.02);
        EXPECT_LT(sign->top - sign->bottom, 0.1);
    }
}

TEST(InstalledFonts, ASubsetLoadsInFreeTypeWithTheOriginalGlyphs) {
    for (const InstalledFont& installed : kFonts) {
        SCOPED_TRACE(installed.family);
        const auto file = std::make_shared<const std::string>(FileBytes(installed.path));
        const auto read = TrueTypeFont::Read(file, installed.face);
        ASSERT_TRUE(std::holds_alternative<TrueTypeFont>(read));
        const TrueTypeFont& font = std::get<TrueTypeFont>(read);
        std::vector<GlyphId> used;
        for (const char32_t code : std::u32string(U"格栅设计计算书，过栅流速 V = 0.9 m/s（GB 50014—2021）")) {
            used.push_back(font.GlyphOf(code));
        }
        // Every composite among the first glyphs, so that components are carried and renumbered.
        for (GlyphId glyph = 1; glyph < 2000; ++glyph) {
            if (!font.Components(glyph).empty()) used.push_back(glyph);
        }
        const FontSubset subset = SubsetFont(font, used);
        for (const GlyphId glyph : used) EXPECT_NE(subset.NewGlyph(glyph), 0) << glyph;

        FreeTypeFace original(*file, installed.face), cut(subset.file, 0);
        ASSERT_TRUE(cut.Get()) << "FreeType refuses the subset";
        ASSERT_EQ(cut->num_glyphs, static_cast<FT_Long>(subset.glyphs.size()));
        for (std::size_t glyph = 0; glyph < subset.glyphs.size(); ++glyph) {
            SCOPED_TRACE("subset glyph " + std::to_string(glyph));
            const FT_GlyphSlot was = original.Load(subset.glyphs[glyph], 0);
            ASSERT_TRUE(was);
            const FT_Pos advance = was->advance.x;
            const std::vector<FT_Vector> points(was->outline.points, was->outline.points + was->outline.n_points);
            const FT_GlyphSlot now = cut.Load(static_cast<unsigned>(glyph), 0);
            ASSERT_TRUE(now);
            EXPECT_EQ(now->advance.x, advance);
            ASSERT_EQ(now->outline.n_points, static_cast<short>(points.size()));
            for (std::size_t i = 0; i < points.size(); ++i) {
                ASSERT_EQ(now->outline.points[i].x, points[i].x);
                ASSERT_EQ(now->outline.points[i].y, points[i].y);
            }
        }
    }
}

// A face alone, as the printers load it (the third face of a collection too): FreeType reads it as a font of
// its own with the face's family, glyphs and character map, and the reader names the family as FreeType does.
TEST(InstalledFonts, OneFaceAsAFileOfItsOwn) {
    for (const InstalledFont& installed : kFonts) {
        SCOPED_TRACE(installed.family);
        const auto file = std::make_shared<const std::string>(FileBytes(installed.path));
        ASSERT_FALSE(file->empty()) << installed.path << " is not installed";
        const auto read = TrueTypeFont::Read(file, installed.face);
        ASSERT_TRUE(std::holds_alternative<TrueTypeFont>(read)) << std::get<FontError>(read).reason;
        const TrueTypeFont& font = std::get<TrueTypeFont>(read);
        EXPECT_EQ(font.FamilyName(), installed.family);

        const std::string alone = FaceFile(font);
        FreeTypeFace face(alone, 0);
        ASSERT_TRUE(face.Get()) << "FreeType refuses the face's file";
        EXPECT_EQ(face->num_faces, 1);
        EXPECT_STREQ(face->family_name, installed.family);
        EXPECT_EQ(face->num_glyphs, static_cast<FT_Long>(font.GlyphCount()));
        for (char32_t code = 0x4E00; code < 0x5200; ++code)
            ASSERT_EQ(FT_Get_Char_Index(face.Get(), code), font.GlyphOf(code))
                << std::hex << static_cast<std::uint32_t>(code);
        const auto again = TrueTypeFont::Read(std::make_shared<const std::string>(alone), 0);
        ASSERT_TRUE(std::holds_alternative<TrueTypeFont>(again)) << std::get<FontError>(again).reason;
        EXPECT_EQ(std::get<TrueTypeFont>(again).FamilyName(), installed.family);
    }
}

TEST(DocumentFonts, TheSystemsSongAndHeiFonts) {
    const auto fonts = LoadDocumentFonts();
    ASSERT_TRUE(std::holds_alternative<DocumentFonts>(fonts)) << std::get<std::string>(fonts);
    const DocumentFonts& found = std::get<DocumentFonts>(fonts);
    EXPECT_EQ(found.body.source.family, "AR PL UMing CN");
    EXPECT_EQ(found.body.source.path, kFonts[0].path);
    EXPECT_EQ(found.body.source.faceIndex, 0u);
    EXPECT_EQ(found.heading.source.family, "WenQuanYi Zen Hei");
    EXPECT_EQ(found.heading.source.path, kFonts[2].path);
    EXPECT_TRUE(found.passedOver.empty());
    RecordProperty("body", found.body.source.path + " " + std::to_string(found.body.source.faceIndex));
    RecordProperty("heading", found.heading.source.path + " " + std::to_string(found.heading.source.faceIndex));
}

TEST(DocumentFonts, ACffFontIsPassedOverWithItsReason) {
    const FontCandidate cff{"/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "Noto Serif CJK SC"};
    if (!std::filesystem::exists(cff.path)) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    const FontCandidate song{kFonts[0].path, 0, kFonts[0].family}, hei{kFonts[2].path, 0, kFonts[2].family};
    const auto fonts = LoadDocumentFonts({cff, song}, {hei});
    ASSERT_TRUE(std::holds_alternative<DocumentFonts>(fonts)) << std::get<std::string>(fonts);
    const DocumentFonts& found = std::get<DocumentFonts>(fonts);
    EXPECT_EQ(found.body.source.family, "AR PL UMing CN");
    ASSERT_EQ(found.passedOver.size(), 1u);
    EXPECT_NE(found.passedOver[0].find(cff.path), std::string::npos);
    EXPECT_NE(found.passedOver[0].find("CFF"), std::string::npos) << found.passedOver[0];

    const auto none = LoadDocumentFonts({song}, {cff, {"/nonexistent/simhei.ttf", 0, "SimHei"}});
    ASSERT_TRUE(std::holds_alternative<std::string>(none));
    const std::string& message = std::get<std::string>(none);
    EXPECT_NE(message.find("找不到可以嵌入 PDF 的黑体字体"), std::string::npos) << message;
    EXPECT_NE(message.find("CFF"), std::string::npos) << message;
    EXPECT_NE(message.find("/nonexistent/simhei.ttf：无法打开该文件"), std::string::npos) << message;
    EXPECT_NE(message.find("fonts-wqy-zenhei"), std::string::npos) << message;
}
