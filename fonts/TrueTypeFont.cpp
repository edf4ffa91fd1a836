#include "TrueTypeFont.h"

#include <algorithm>
#include <cstdint>

#include "GlyphPoints.h"

GlyphId TrueTypeFont::GlyphOf(char32_t codePoint) const {
    const auto range = std::upper_bound(m_cmap.begin(), m_cmap.end(), codePoint,
                                        [](char32_t code, const CmapRange& r) { return code < r.first; });
    if (range == m_cmap.begin()) return 0;
    const CmapRange& found = *std::prev(range);
    if (codePoint > found.last) return 0;
    std::int64_t glyph = 0;
    if (found.arrayStart < 0) {
        glyph = codePoint + found.delta;
    } else {
        glyph = m_glyphArray[static_cast<std::size_t>(found.arrayStart) + (codePoint - found.first)];
        if (glyph == 0) return 0;
        glyph += found.delta;
    }
    if (found.wrapsAt16Bits) glyph &= 0xFFFF;
    return glyph > 0 && glyph < static_cast<std::int64_t>(m_advances.size()) ? static_cast<GlyphId>(glyph) : 0;
}

std::uint16_t TrueTypeFont::AdvanceUnits(GlyphId glyph) const {
    return glyph < m_advances.size() ? m_advances[glyph] : m_advances[0];
}

std::int16_t TrueTypeFont::LeftBearingUnits(GlyphId glyph) const {
    return glyph < m_leftBearings.size() ? m_leftBearings[glyph] : m_leftBearings[0];
}

std::string_view TrueTypeFont::GlyphData(GlyphId glyph) const {
    return glyph < m_glyphs.size() ? m_glyphs[glyph] : std::string_view();
}

const std::vector<TrueTypeFont::Component>& TrueTypeFont::Components(GlyphId glyph) const {
    static const std::vector<Component> none;
    const auto found = m_composites.find(glyph);
    return found == m_composites.end() ? none : found->second;
}

std::string_view TrueTypeFont::Table(std::string_view tag) const {
    const auto found = m_tables.find(tag);
    return found == m_tables.end() ? std::string_view() : found->second;
}

std::vector<std::string> TrueTypeFont::TableTags() const {
    std::vector<std::string> tags;
    for (const auto& [tag, bytes] : m_tables) tags.push_back(tag);
    return tags;
}

double TrueTypeFont::AdvanceEm(char32_t codePoint) const {
    return static_cast<double>(AdvanceUnits(GlyphOf(codePoint))) / m_unitsPerEm;
}

bool TrueTypeFont::HasGlyph(char32_t codePoint) const {
    return GlyphOf(codePoint) != 0;
}

double TrueTypeFont::AscentEm() const {
    return static_cast<double>(m_ascent) / m_unitsPerEm;
}

double TrueTypeFont::DescentEm() const {
    return -static_cast<double>(m_descent) / m_unitsPerEm;
}

std::optional<GlyphRightEnd> TrueTypeFont::RightEndEm(char32_t codePoint) const {
    const GlyphId glyph = GlyphOf(codePoint);
    const std::string_view data = GlyphData(glyph);
    const std::optional<std::vector<GlyphPoint>> points = SimpleGlyphPoints(data);
    if (!points || points->empty()) return std::nullopt;
    // Set as renderers set it: its left side at the left bearing that hmtx gives, where the box in its header
    // (checked when read) may say otherwise.
    const auto xMin = static_cast<std::int16_t>(static_cast<unsigned>(static_cast<unsigned char>(data[2])) << 8 |
                                                static_cast<unsigned char>(data[3]));
    const std::int32_t shift = LeftBearingUnits(glyph) - xMin;
    std::int32_t right = points->front().x;
    for (const GlyphPoint& point : *points) right = std::max(right, point.x);
    std::int32_t bottom = INT32_MAX, top = INT32_MIN;
    for (const GlyphPoint& point : *points) {
        if (point.x != right) continue;
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    const double em = m_unitsPerEm;
    return GlyphRightEnd{(right + shift) / em, bottom / em, top / em};
}
