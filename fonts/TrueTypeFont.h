#pragma once

// A TrueType font with glyf outlines, read from the bytes of a .ttf file or of one face of a .ttc collection:
// its character map (cmap formats 4 and 12), advance widths, units per em, ascent and descent, and the outline
// bytes of every glyph with the components of composite glyphs, all checked once on reading. A font with CFF
// outlines ('OTTO', no glyf table) is refused with that reason. The font keeps its file's bytes.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "FontError.h"
#include "FontMetrics.h"

using GlyphId = std::uint16_t;

// The font-wide numbers a PDF's font descriptor gives, in font units.
struct FontBox {
    std::int16_t xMin = 0;
    std::int16_t yMin = 0;
    std::int16_t xMax = 0;
    std::int16_t yMax = 0;
};

class TrueTypeFont : public FontMetrics {
  public:
    // Reads face `faceIndex` (0 for a single font file).
    static std::variant<TrueTypeFont, FontError> Read(std::shared_ptr<const std::string> file, unsigned faceIndex);

    // The glyph the font maps a code point to; 0, the missing glyph, when it maps none.
    GlyphId GlyphOf(char32_t codePoint) const;
    // Font units.
    std::uint16_t AdvanceUnits(GlyphId glyph) const;
    std::int16_t LeftBearingUnits(GlyphId glyph) const;
    std::uint16_t UnitsPerEm() const { return m_unitsPerEm; }
    std::uint16_t GlyphCount() const { return static_cast<std::uint16_t>(m_advances.size()); }
    std::int16_t AscentUnits() const { return m_ascent; }
    std::int16_t DescentUnits() const { return m_descent; }  // negative, below the baseline
    std::int16_t CapHeightUnits() const { return m_capHeight; }
    FontBox Box() const { return m_box; }
    bool Italic() const { return m_italic; }
    // The PostScript name from the name table, for a PDF's BaseFont; "" when it has none.
    const std::string& PostScriptName() const { return m_postScriptName; }
    // The family name (name 1) in UTF-8, the English one where the font has several, as a system selects the
    // font by; "" when it has none.
    const std::string& FamilyName() const { return m_familyName; }

    // The glyph's outline bytes as glyf holds them (empty for a glyph without outline).
    std::string_view GlyphData(GlyphId glyph) const;
    // The glyphs a composite glyph is made of, with the offset in its bytes of each component's glyph index;
    // none for a simple glyph.
    struct Component {
        GlyphId glyph;
        std::size_t indexOffset;
    };
    const std::vector<Component>& Components(GlyphId glyph) const;
    // A table's bytes, empty when the font has none: "cvt ", "fpgm", "prep", "head", "hhea", "maxp".
    std::string_view Table(std::string_view tag) const;
    // The tags of every table of the face, in the order of their tags.
    std::vector<std::string> TableTags() const;

    double AdvanceEm(char32_t codePoint) const override;
    bool HasGlyph(char32_t codePoint) const override;
    std::optional<GlyphRightEnd> RightEndEm(char32_t codePoint) const override;
    double AscentEm() const override;
    double DescentEm() const override;

    // A range of code points mapped either by a constant delta or through an array of glyphs.
    struct CmapRange {
        char32_t first;
        char32_t last;
        std::int64_t delta;       // added to the code point (format 12, format 4 without array)
        std::int64_t arrayStart;  // index in m_glyphArray of `first`'s glyph, or -1
        bool wrapsAt16Bits;       // format 4 adds its delta modulo 65536
    };

  private:
    TrueTypeFont() = default;

    std::shared_ptr<const std::string> m_file;
    std::map<std::string, std::string_view, std::less<>> m_tables;
    std::uint16_t m_unitsPerEm = 0;
    std::int16_t m_ascent = 0;
    std::int16_t m_descent = 0;
    std::int16_t m_capHeight = 0;
    FontBox m_box;
    bool m_italic = false;
    std::string m_postScriptName;
    std::string m_familyName;
    std::vector<std::uint16_t> m_advances;
    std::vector<std::int16_t> m_leftBearings;
    std::vector<std::string_view> m_glyphs;
    std::map<GlyphId, std::vector<Component>> m_composites;
    std::vector<CmapRange> m_cmap;  // sorted by `first`, not overlapping
    std::vector<std::uint16_t> m_glyphArray;

    friend class TrueTypeReader;
};
